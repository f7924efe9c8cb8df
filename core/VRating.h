// Ratings: catalogue objects of no sport with a value, by which entries are graded.
#pragma once

#include "core/VKiroObjectList.h"

class VRating : public VKiroObject {
    DECLARE_SERIAL(VRating)
public:
    static constexpr float DefaultValue = 1.0f;

    VRating() { SetUp(); }
    // Ratings belong to no sport, whatever sport is given.
    explicit VRating(int sport) : VKiroObject(sport) { SetUp(); }
    explicit VRating(LPCTSTR name) : VKiroObject(name) { SetUp(); }
    VRating(const VRating& other) : VKiroObject(other) { SetUp(other.m_fValue); }
    ~VRating() override = default;

    // The other object must be a rating (std::bad_cast otherwise, before anything changes).
    void Copy(const VKiroObject& other) override;
    void ImportObject3x(CFile& file) override;

    float GetValue() const { return m_fValue; }
    void SetValue(float value) { m_fValue = value; }

    void Serialize(CArchive& ar) override;
    void ExportXml(VXmlWriter& writer) const override;

private:
    void SetUp(float value = DefaultValue);

    float m_fValue = DefaultValue;
};

// One default rating for every sport.
class VRatingList : public VKiroObjectList {
    DECLARE_SERIAL(VRatingList)
public:
    VRatingList();
    ~VRatingList() override = default;

    VRating* GetByID(WORD id) const { return static_cast<VRating*>(FindByID(id)); }

    void ExportXml(VXmlWriter& writer, CWaitProgress* wait) const override;
    virtual void ImportList3x(CFile& file);
};
