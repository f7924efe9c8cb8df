// Maintenance types and maintenance entries. A type names a kind of service for one kind of
// object ("Computer-data changes", "Gearing-data changes" are built in); an entry records one
// service done on one object on a date: the types of work done, the object's odometer and time
// readings, an optional linked account record and a note.
#pragma once

#include <vector>

#include "afx/afx_coll.h"
#include "core/VBase.h"
#include "core/VBaseList.h"

class CFile;
class CWaitProgress;
class VEntryBikingList;
class VXmlWriter;

// The kinds of object a maintenance type, entry or schedule refers to (string table 24016).
enum MaintObjectKind : int {
    MaintKindGeneral = 0,
    MaintKindBike = 1,
    MaintKindWheel = 2,
    MaintKindTire = 3,
    MaintKindComputer = 4,
    MaintKindMonitor = 5,
    MaintKindSki = 6,
    MaintKindEquipment = 7,
};

class VMaintType : public VBaseName {
    DECLARE_SERIAL(VMaintType)
public:
    enum Flag : int {
        flagProtected = 0,          // built in
        flagShowDistanceInterval = 1,
        flagDisabled = 2,
    };

    // General, showing the distance interval.
    VMaintType() = default;
    // A built-in type is protected.
    VMaintType(LPCTSTR name, BOOL isProtected, int objectKind);
    VMaintType(const VMaintType& other) = default;
    ~VMaintType() override = default;

    BOOL TestFlag(int bit) const { return (m_bFlags >> bit) & 1; }
    void SetFlag(int bit, BOOL on);

    // ---- the objects of the type's kind the type is associated with, without duplicates
    BOOL HasObject(WORD id) const;
    // FALSE when the id is there already.
    BOOL AddObject(WORD id);
    // Removes the last occurrence; FALSE when absent.
    BOOL RemoveObject(WORD id);
    const CWordArray& GetObjectIDs() const { return m_objectIds; }

    // The class of the account records made for entries of this type; 0 for none.
    WORD GetAccountClassID() const { return m_wAccountClassId; }
    void SetAccountClassID(WORD id) { m_wAccountClassId = id; }
    int GetObjectKind() const { return m_nObjectKind; }
    void SetObjectKind(int kind) { m_nObjectKind = kind; }
    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& description) { m_strDescription = description; }

    void Serialize(CArchive& ar) override;
    void ExportXml(VXmlWriter& writer) const override;
    // The whole 3.x type, which has no associated objects.
    virtual void ImportObject3x(CFile& file);

private:
    BYTE m_bFlags = 1 << flagShowDistanceInterval;
    WORD m_wAccountClassId = 0;
    int m_nObjectKind = MaintKindGeneral;
    CWordArray m_objectIds;
    CString m_strDescription;
};

class VMaintTypeList : public VBaseNameList {
    DECLARE_SERIAL(VMaintTypeList)
public:
    VMaintTypeList();
    ~VMaintTypeList() override = default;

    VMaintType* GetByID(WORD id) const { return static_cast<VMaintType*>(FindByID(id)); }
    static VMaintType* TypeAt(const CObject* element) { return static_cast<VMaintType*>(RecordAt(element)); }

    // A deleted object leaves the types of its kind. Returns how many types held it.
    int RemoveObjectAll(WORD objectId, int objectKind);
    // Another type (another id) of the same object kind has exactly this name.
    BOOL IsNameTaken(const VMaintType& type, const CString& name) const;

    void ExportXml(VXmlWriter& writer, CWaitProgress* wait) const override;
    // The list header, a 16-bit count and the types in name order.
    virtual void ImportList3x(CFile& file);
};

class VMaintEntry : public VBaseDate {
    DECLARE_SERIAL(VMaintEntry)
public:
    // A bike's service with no types, readings or note.
    VMaintEntry() = default;
    // A new entry of the same service: the date, types and object; no id, readings, note or
    // account record.
    VMaintEntry(const VMaintEntry& other);
    VMaintEntry& operator=(const VMaintEntry&) = delete;
    ~VMaintEntry() override = default;

    // ---- the type slots; an id of 0 is an empty slot
    // 0 at or beyond the count.
    WORD GetTypeID(int index) const;
    // Grows the slots in steps of four up to the index and raises the count to cover it. Nothing
    // for an index outside what the stored count can hold.
    void SetTypeID(WORD id, int index);
    void ClearTypes();
    int GetTypeCount() const { return m_wTypeCount; }
    int GetTypeCapacity() const { return (int)m_typeIds.size(); }
    // The non-empty slots within the count.
    int CountTypes() const;
    // Whether a slot within the count holds the type; an empty slot is no type.
    BOOL HasType(WORD typeId) const;

    // The odometer reading in km (TRUE) or miles.
    float GetOdo(BOOL km) const;
    float GetRawOdo() const { return m_fOdo; }
    void SetOdo(float odo) { m_fOdo = odo; }
    BYTE IsMetric() const { return m_bMetric; }
    void SetMetric(BYTE metric) { m_bMetric = metric; }
    int GetObjectKind() const { return m_nObjectKind; }
    void SetObjectKind(int kind) { m_nObjectKind = kind; }
    WORD GetObjectID() const { return m_wObjectId; }
    void SetObjectID(WORD id) { m_wObjectId = id; }
    // Seconds.
    float GetTime() const { return m_fTime; }
    void SetTime(float seconds) { m_fTime = seconds; }
    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& description) { m_strDescription = description; }
    // The linked account record; 0 for none.
    WORD GetAccountID() const { return m_wAccountId; }
    void SetAccountID(WORD id) { m_wAccountId = id; }

    // Storing drops the empty slots first.
    void Serialize(CArchive& ar) override;
    void ExportXml(VXmlWriter& writer) const override;
    virtual void ImportObject3x(CFile& file);

private:
    void CompactTypes();

    int m_nObjectKind = MaintKindBike;
    WORD m_wTypeCount = 0;
    std::vector<WORD> m_typeIds;   // the slots; their number is the capacity
    WORD m_wObjectId = 0;
    float m_fOdo = 0;
    float m_fTime = 0;
    BYTE m_bMetric = 1;
    CString m_strDescription;
    WORD m_wAccountId = 0;
};

class VMaintEntryList : public VBaseDateList {
    DECLARE_SERIAL(VMaintEntryList)
public:
    VMaintEntryList();
    ~VMaintEntryList() override = default;

    VMaintEntry* GetByID(WORD id) const { return static_cast<VMaintEntry*>(FindByID(id)); }
    static VMaintEntry* EntryAt(const CObject* element) { return static_cast<VMaintEntry*>(RecordAt(element)); }

    // The entries that include the type.
    int CountByType(const VMaintType& type) const;
    // The latest entry of the object (of its kind: a wheel may have a bike's id) that includes
    // the type; null when none.
    VMaintEntry* FindLast(int objectKind, WORD objectId, WORD typeId) const;
    // The entry before the given one of the same object (kind and id) that includes the given
    // entry's type at the index; null when none.
    VMaintEntry* FindPrevious(const VMaintEntry& entry, int typeIndex) const;
    // How far the bike was ridden since the type was last logged on it: the rides of the bike
    // that start at or after that entry, in km (TRUE) or miles; 0 when it never was.
    float GetDistanceSince(WORD bikeId, WORD typeId, const VEntryBikingList& rides, BOOL km) const;

    void ExportXml(VXmlWriter& writer, CWaitProgress* wait) const override;
    // The list header, a 16-bit count and the entries, appended as read.
    virtual void ImportList3x(CFile& file);
};
