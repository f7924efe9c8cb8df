// Running shoes and skis: catalogue objects of one sport with the maker's brand, model and size.
#pragma once

#include "core/VKiroObjectList.h"

// The fields that shoes and skis share; not a stored class of its own.
class VBrandedObject : public VKiroObject {
public:
    ~VBrandedObject() override = default;

    const CString& GetBrand() const { return m_strBrand; }
    void SetBrand(const CString& brand) { m_strBrand = brand; }
    const CString& GetModel() const { return m_strModel; }
    void SetModel(const CString& model) { m_strModel = model; }
    float GetSize() const { return m_fSize; }
    void SetSize(float size) { m_fSize = size; }

    void ImportObject3x(CFile& file) override;
    void Serialize(CArchive& ar) override;

protected:
    VBrandedObject(int objectType, int sport);
    VBrandedObject(LPCTSTR name, int objectType, int sport);
    VBrandedObject(const VBrandedObject& other) = default;

    // The object part of the other, then brand, model and size.
    void CopyBranded(const VBrandedObject& other);
    // The object's element: the object part, then brand, model and size.
    void ExportBrandedXml(LPCTSTR element, VXmlWriter& writer) const;

private:
    CString m_strBrand;
    CString m_strModel;
    float m_fSize = 0;
};

class VShoe : public VBrandedObject {
    DECLARE_SERIAL(VShoe)
public:
    VShoe() : VBrandedObject(ObjectTypeShoe, kSportRunning) {}
    explicit VShoe(LPCTSTR name) : VBrandedObject(name, ObjectTypeShoe, kSportRunning) {}
    VShoe(const VShoe& other) = default;
    ~VShoe() override = default;

    // The other object must be a shoe (std::bad_cast otherwise, before anything changes).
    void Copy(const VKiroObject& other) override;
    void ExportXml(VXmlWriter& writer) const override;

private:
    static constexpr int kSportRunning = 2;
};

class VSki : public VBrandedObject {
    DECLARE_SERIAL(VSki)
public:
    VSki() : VBrandedObject(ObjectTypeSki, kSportSkiing) {}
    explicit VSki(LPCTSTR name) : VBrandedObject(name, ObjectTypeSki, kSportSkiing) {}
    VSki(const VSki& other) = default;
    ~VSki() override = default;

    // The other object must be a ski (std::bad_cast otherwise, before anything changes).
    void Copy(const VKiroObject& other) override;
    void ExportXml(VXmlWriter& writer) const override;

private:
    static constexpr int kSportSkiing = 3;
};

class VShoeList : public VKiroObjectList {
    DECLARE_SERIAL(VShoeList)
public:
    VShoeList();
    ~VShoeList() override = default;

    VShoe* GetByID(WORD id) const { return static_cast<VShoe*>(FindByID(id)); }

    void ExportXml(VXmlWriter& writer, CWaitProgress* wait) const override;
    virtual void ImportList3x(CFile& file);
};

class VSkiList : public VKiroObjectList {
    DECLARE_SERIAL(VSkiList)
public:
    VSkiList();
    ~VSkiList() override = default;

    VSki* GetByID(WORD id) const { return static_cast<VSki*>(FindByID(id)); }

    void ExportXml(VXmlWriter& writer, CWaitProgress* wait) const override;
    virtual void ImportList3x(CFile& file);
};
