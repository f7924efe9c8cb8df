// Tire types (a model of tire), tires (one physical tire of a type, mounted on a wheel) and the
// punctures a tire had. Lookups by id never fail: an unknown id gives a placeholder record.
#pragma once

#include "afx/afx_coll.h"
#include "core/VBaseList.h"

class CFile;
class VXmlWriter;

// One puncture: the biking entry in which it happened and the odometer reading then.
class VFailure : public CObject {
    DECLARE_SERIAL(VFailure)
public:
    // The stored size: entry id and distance.
    static constexpr UINT StoredSize = 6;

    VFailure() = default;
    VFailure(WORD entryID, float odo) : m_wEntryID(entryID), m_fOdo(odo) {}
    VFailure(const VFailure& other) = default;
    VFailure& operator=(const VFailure& other) = default;
    ~VFailure() override = default;

    WORD GetEntryID() const { return m_wEntryID; }
    void SetEntryID(WORD entryID) { m_wEntryID = entryID; }
    float GetOdo() const { return m_fOdo; }
    void SetOdo(float odo) { m_fOdo = odo; }

    void Serialize(CArchive& ar) override;

private:
    WORD m_wEntryID = 0;
    float m_fOdo = 0;
};

// Punctures are stored one by one through their own Serialize.
template <>
inline constexpr UINT kAfxMinStoredElementSize<VFailure> = VFailure::StoredSize;
template <>
void SerializeElements<VFailure>(CArchive& ar, VFailure* failures, INT_PTR count);

class VTireType : public VBaseName {
    DECLARE_SERIAL(VTireType)
public:
    VTireType() = default;
    explicit VTireType(LPCTSTR name) : VBaseName(name) {}
    ~VTireType() override = default;

    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& description) { m_strDescription = description; }
    float GetWidth() const { return m_fWidth; }
    void SetWidth(float width) { m_fWidth = width; }
    // 1 when the width is metric.
    int GetWidthUnit() const { return m_bMetric; }
    void SetWidthUnit(int metric) { m_bMetric = (BYTE)metric; }
    // An item of string table 24011; bikes take tires of class 0 or their own.
    int GetClass() const { return m_nWheelClass; }
    void SetClass(int wheelClass) { m_nWheelClass = wheelClass; }

    void Serialize(CArchive& ar) override;
    void ExportXml(VXmlWriter& writer) const override;

private:
    CString m_strDescription;
    float m_fWidth = 0;
    BYTE m_bMetric = 1;
    int m_nWheelClass = 0;
};

class VTireTypeList : public VBaseNameList {
    DECLARE_SERIAL(VTireTypeList)
public:
    VTireTypeList();
    ~VTireTypeList() override = default;

    // Never null: an id that no type has gives the "unknown tiretype" placeholder, which is in
    // no list and never stored.
    VTireType* GetByID(WORD id) const;

    // The 3.x list: the header, then the types with their names only, in file order.
    void Import3x(CFile& file) override;
    void ExportXml(VXmlWriter& writer, CWaitProgress* wait) const override;
};

class VTire : public VBaseName {
    DECLARE_SERIAL(VTire)
public:
    VTire() = default;
    explicit VTire(LPCTSTR name) : VBaseName(name) {}
    // Name, type, description and disabled state, as a new tire: no id and no punctures.
    VTire(const VTire& other);
    ~VTire() override = default;

    BOOL IsActive() const override { return m_bDisabled == 0; }
    BOOL IsEnabled() const { return m_bDisabled == 0; }
    BYTE IsDisabled() const { return m_bDisabled; }
    void SetDisabled(BYTE disabled) { m_bDisabled = disabled; }
    WORD GetTypeID() const { return m_wTypeID; }
    void SetTypeID(WORD typeID) { m_wTypeID = typeID; }
    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& description) { m_strDescription = description; }

    // Punctures in the order they were added; none of these stamps the tire.
    CArray<VFailure>& GetPunctures() { return m_punctures; }
    const CArray<VFailure>& GetPunctures() const { return m_punctures; }
    BOOL AddPuncture(WORD entryID, float odo);
    // The distance of the first puncture of the entry; -1.0 when there is none.
    float GetPunctureOdo(WORD entryID) const;
    // Removes the first puncture of the entry; TRUE when there was one.
    BOOL RemovePuncture(WORD entryID);

    virtual void ImportObject3x(CFile& file);
    void Serialize(CArchive& ar) override;
    void ExportXml(VXmlWriter& writer) const override;

private:
    INT_PTR FindPunctureIndex(WORD entryID) const;

    WORD m_wTypeID = 0;
    CString m_strDescription;
    BYTE m_bDisabled = 0;
    CArray<VFailure> m_punctures;
};

class VTireList : public VBaseNameList {
    DECLARE_SERIAL(VTireList)
public:
    VTireList();
    ~VTireList() override = default;

    // Never null: an id that no tire has gives the "unknown tire" placeholder, which is in no
    // list and never stored.
    VTire* GetByID(WORD id) const;
    static VTire* TireAt(const CObject* element) { return static_cast<VTire*>(RecordAt(element)); }

    // The number of tires of a tire type (a type in use may not be deleted).
    int CountOfType(WORD tireTypeID) const;
    // Removes the entry's puncture from every tire, when its entry is deleted; returns how many
    // were removed.
    int RemovePunctures(WORD entryID);

    void ExportXml(VXmlWriter& writer, CWaitProgress* wait) const override;
    virtual void ImportList3x(CFile& file);
};
