// Sort criteria and sorted entry lists. A report template may carry its own sort order: a short
// list of sort keys, each with a priority and a direction. While the report runs it hands them to
// a VEntrySortedList and adds the entries it covers; the list puts each entry at its place. The
// sorted list refers to entries that another list owns and never deletes them.
#pragma once

#include "afx/CArchive.h"
#include "afx/afx_coll.h"
#include "log/VEntryList.h"

class VSortCriteria : public CObject {
public:
    // The entry value a criterion compares (display texts in string table 24020).
    enum Key : int {
        keyUndefined = 0,
        keyExerciseTime = 1,
        keyTotalTime = 2,
        keyHrmTime = 3,
        keyStartTime = 4,
        keySleepTime = 5,
        keyDate = 6,
        keyDistance = 7,
        keyAverageSpeed = 8,
        keyAltitude = 9,
        keyCalories = 10,
        keyRecoveryTime = 11,
        keyRecoveryRate = 12,
        keyMaxHeartRate = 13,
        keyEndHeartRate = 14,
        keyAverageHeartRate = 15,
        keyHeartRatePerSpeed = 16,
        keyMaxTemperature = 17,
        keyMinTemperature = 18,
        keyLast = keyMinTemperature,
    };

    VSortCriteria() = default;
    VSortCriteria(int key, int priority, int ascending) : m_nKey(key), m_nPriority(priority), m_nAscending(ascending) {}
    VSortCriteria(const VSortCriteria& other)
        : CObject(), m_nKey(other.m_nKey), m_nPriority(other.m_nPriority), m_nAscending(other.m_nAscending)
    {
    }
    VSortCriteria& operator=(const VSortCriteria& other);
    ~VSortCriteria() override = default;

    bool operator==(const VSortCriteria& other) const;
    // By priority, then by key.
    bool operator<(const VSortCriteria& other) const;

    int GetKey() const { return m_nKey; }
    // 1 highest ... 100 lowest.
    int GetPriority() const { return m_nPriority; }
    // Shown as "Ascending" when set: smaller values first.
    int IsAscending() const { return m_nAscending; }

    // The key as 2 bytes, priority and direction as 4 bytes each.
    void Serialize(CArchive& ar) override;

private:
    int m_nKey = keyUndefined;
    int m_nPriority = 1;
    int m_nAscending = 1;
};

// Arrays of criteria (CArray<VSortCriteria>) store each element field by field.
template <>
inline constexpr UINT kAfxMinStoredElementSize<VSortCriteria> = 10;
template <>
void SerializeElements<VSortCriteria>(CArchive& ar, VSortCriteria* criteria, INT_PTR count);

typedef CArray<VSortCriteria, const VSortCriteria&> VSortCriteriaArray;

// From the head, the list is in the order its criteria name: one shown "Ascending" puts smaller
// values first, one shown "Descending" larger ones; a report writes its rows in that order.
class VEntrySortedList : public VEntryList {
public:
    VEntrySortedList() = default;
    // The entries belong to another list.
    ~VEntrySortedList() override = default;

    // Adds the criteria one by one and orders them. 0 at the first one refused (the ones added
    // before it stay): the caller then discards the list.
    int SetCriteria(const VSortCriteriaArray& criteria);
    // Refuses (0) key 0 and a criterion equal to one present.
    int AddCriterion(const VSortCriteria& criterion);
    // The index of an equal criterion, or -1.
    int FindCriterion(const VSortCriteria& criterion) const;
    int GetCriteriaCount() const { return (int)m_criteria.GetSize(); }
    // A copy of criterion i in one shared object that the next call overwrites; null when i is
    // out of range.
    const VSortCriteria* GetCriterion(int i) const;

    // Offers every entry (or every selected one) of the other list; returns how many were taken.
    int AddEntries(const VEntryList& entries, BOOL selectedOnly);
    // 1 when the entry was inserted at its place (it keeps its id), 0 when refused: no criteria
    // yet, the same entry already present, or an entry of another sport than the first one taken.
    WORD AddEntry(VEntry* entry) override;

private:
    // Orders the criteria by priority, then key, keeping equal ones in their order.
    void SortCriteria();
    // Whether the new entry goes before the existing one.
    bool Compare(const VEntry& existing, const VEntry& added) const;
    bool Contains(const VEntry& entry) const;

    VSortCriteriaArray m_criteria;
    BOOL m_bCriteriaOrdered = TRUE;
    int m_nSport = 0;   // 0: taken from the first entry added
};
