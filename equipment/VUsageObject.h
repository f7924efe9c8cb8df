// The equipment whose use by biking entries is recorded (cyclo-computers, wheels, free-form
// equipment): a named record with the set of the ids of the biking entries that used it, and
// the base of their lists, which marks or clears one entry across the whole list.
#pragma once

#include "core/VBaseList.h"
#include "core/VBitArray.h"

class VUsageObject : public VBaseName {
    DECLARE_SERIAL(VUsageObject)
public:
    VUsageObject() = default;
    explicit VUsageObject(LPCTSTR name) : VBaseName(name) {}
    // The name part of the other (no id); the copy starts unused.
    VUsageObject(const VUsageObject& other) : VBaseName(other) {}
    ~VUsageObject() override = default;

    BOOL IsUsedBy(WORD entryId) const { return m_usage.IsSet(entryId); }
    // Entry id 0 is ignored; clearing an id beyond the set changes nothing.
    void SetUsage(WORD entryId, BOOL used) { m_usage.SetAt(entryId, used); }
    // The usage dialogs edit the set in place, then stamp the object.
    VBitArray& GetUsage() { return m_usage; }
    const VBitArray& GetUsage() const { return m_usage; }

    void Serialize(CArchive& ar) override;
    // The name part and "usage" with the ids below 20000; the derived class opens its element
    // around them.
    void ExportXml(VXmlWriter& writer) const override;

private:
    VBitArray m_usage;
};

class VUsageObjectList : public VBaseNameList {
    DECLARE_SERIAL(VUsageObjectList)
public:
    VUsageObjectList();
    ~VUsageObjectList() override = default;

    VUsageObject* GetByID(WORD id) const { return static_cast<VUsageObject*>(FindByID(id)); }
    static VUsageObject* UsageAt(const CObject* element) { return static_cast<VUsageObject*>(RecordAt(element)); }

    // Marks the entry on that object and clears it on every other. FALSE (nothing changes) when
    // the list has no such object.
    virtual BOOL SetUsedBy(WORD entryId, WORD objectId);
    // Clears the entry on every object; returns how many held it.
    virtual int ClearUsage(WORD entryId);

    BOOL IsUsedBy(WORD entryId, WORD objectId) const;
    // The n-th object (from 0, in list order) that the entry used; null when fewer did.
    VUsageObject* FindUsedByEntry(WORD entryId, int n) const;
};
