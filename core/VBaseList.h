// The owning lists of records: ids handed out by the list, the list's own change stamp, the
// stored and 3.x list headers, the XML export of all records and the selection-flag operations.
// Name lists keep their records in name order, date lists in date order.
#pragma once

#include <vector>

#include "afx/afx_coll.h"
#include "core/VBase.h"

class CWaitProgress;

class VBaseList : public CObList {
    DECLARE_SERIAL(VBaseList)
public:
    VBaseList();
    // The records are not deleted here: the document empties its lists with DeleteAll first.
    ~VBaseList() override = default;

    void SetListName(LPCTSTR name) { m_strListName = name; }
    const CString& GetListName() const { return m_strListName; }
    WORD GetLastID() const { return m_wLastID; }
    BOOL IsSortAscending() const { return m_bSortAscending; }
    int GetChangeCount() const { return m_nChangeCount; }
    // How many times in this run the list let records go (unlinked or destroyed); never stored.
    // What keeps a record of the list between two reads (VRecordRef) learns from it whether the
    // record may be gone.
    unsigned GetReleaseCount() const { return m_nReleases; }
    const VDate& GetCreated() const { return m_created; }
    const VDate& GetChanged() const { return m_changed; }

    // Keeps the record's id when no other record has it (raising the last id when it is
    // higher); otherwise gives it the next id never handed out, or a free one once the ids are
    // used up. Returns the record's id.
    WORD CheckAndSetID(VBase* record);
    // Stamps a change of membership.
    void Touch();

    // Unlinks the record (found by pointer) without deleting it. FALSE when absent.
    BOOL Remove(VBase* record);
    // Unlinks and destroys the record. FALSE when absent.
    BOOL Delete(VBase* record);

    VBase* FindByID(WORD id) const;
    // Concrete lists hide this with a finder of their own record type.
    VBase* GetByID(WORD id) const { return FindByID(id); }
    BOOL ContainsID(WORD id) const { return FindByID(id) != nullptr; }

    // Sets every selection flag; returns the number of records.
    int SelectAll(BYTE value);
    int CountSelected(BYTE value) const;

    // Destroys every record; the last id stays.
    virtual void DeleteAll();
    // TRUE when some record is the same object (same id and creation day) as the given one.
    virtual BOOL Contains(const VBase* record) const;
    // The ids of the selected records in list order; with set, every flag then becomes value.
    virtual int GetSelectedIDs(CWordArray& ids, BOOL set, BYTE value);
    // Clears every flag, then selects the records the array names. Returns their number.
    virtual int SelectByIDs(const CWordArray& ids);
    // The records SelectByIDs would select, in list order, with every flag left as it is.
    std::vector<VBase*> FindByIDs(const CWordArray& ids) const;

    void Serialize(CArchive& ar) override;
    // The 3.x list header; the concrete list reads its records after it.
    virtual void Import3x(CFile& file);
    // Every record's element; with a wait window and more than 100 records, progress every ten.
    virtual void ExportXml(VXmlWriter& writer, CWaitProgress* wait) const;

    // The record at a position (the list holds only records of its record class).
    static VBase* RecordAt(const CObject* element) { return static_cast<VBase*>(const_cast<CObject*>(element)); }

protected:
    // The class every stored element must be of; loading refuses anything else.
    void SetRecordClass(const CRuntimeClass* recordClass) { m_pRecordClass = recordClass; }
    // The internal error of a damaged id counter, which ends the program.
    void CheckLastID(LPCTSTR routine) const;
    void ReportIDFailure(LPCTSTR routine) const;

private:
    WORD NextFreeID() const;
    void SetLastID(WORD id);

    WORD m_wLastID = 0;
    BYTE m_bSortAscending = 1;
    VDate m_created;
    VDate m_changed;
    int m_nIDArraySize = 20;
    int m_nIDArrayGrowth = 20;
    int m_nChangeCount = 0;
    CString m_strListName = "List";
    WORD m_wReserved = 0;
    WORD m_wLastIDCheck = 0;   // never stored
    unsigned m_nReleases = 0;  // never stored
    const CRuntimeClass* m_pRecordClass;
};

class VBaseNameList : public VBaseList {
    DECLARE_SERIAL(VBaseNameList)
public:
    VBaseNameList();
    ~VBaseNameList() override = default;

    // Gives the record its id and links it in name order; returns the id.
    virtual WORD Insert(VBaseName* record);
    // Moves a renamed record to its place, keeping its id. FALSE when absent.
    virtual BOOL Reposition(VBaseName* record);
    virtual BOOL Delete(VBaseName* record) { return VBaseList::Delete(record); }

    VBaseName* FindByName(LPCTSTR name) const;
    // TRUE when another record (an id other than the given one; only selected ones when asked)
    // has exactly this name.
    BOOL IsNameUsed(WORD id, LPCTSTR name, BOOL selectedOnly) const;

    static VBaseName* NameAt(const CObject* element) { return static_cast<VBaseName*>(RecordAt(element)); }
};

class VBaseDateList : public VBaseList {
    DECLARE_SERIAL(VBaseDateList)
public:
    VBaseDateList();
    ~VBaseDateList() override = default;

    // Gives the record its id and links it in date order; returns the id.
    virtual WORD Insert(VBaseDate* record);
    // Shares (does not copy) the records of another list, in its order, keeping their ids. The
    // receiving list is a sorted view, emptied with RemoveAll, never with DeleteAll.
    virtual void AddFromList(VBaseDateList* list, BOOL selectedOnly);
    // Moves a record whose date changed to its place, keeping its id. FALSE when absent.
    virtual BOOL Reposition(VBaseDate* record);
    virtual BOOL Delete(VBaseDate* record) { return VBaseList::Delete(record); }

    // The first selected record from the head (the earliest) or from the tail (the latest).
    VBaseDate* GetFirstSelected(BOOL fromHead) const;
    // The earliest or latest date-time of all (or the selected) records; today when none
    // qualifies. One shared value that the next call overwrites.
    const VDateTime& GetLimitDate(BOOL earliest, BOOL selectedOnly) const;
    // Forward: the first record at or after the moment; backward: from the tail, the first
    // record before it.
    POSITION FindPositionByDate(const VDateTime& dateTime, BOOL forward) const;
    // The first record on the date; the scan stops at the first later record.
    POSITION FindFirstOnDate(const VDate& date) const;

    static VBaseDate* DateAt(const CObject* element) { return static_cast<VBaseDate*>(RecordAt(element)); }

private:
    // Links the record before the first record from the position on that it precedes (at the
    // tail when none does); returns its position.
    POSITION LinkInOrder(VBaseDate* record, POSITION from);
};
