// A report template's own sort order. An entry report whose template asks for custom sorting
// (flag 17) writes its entries in the order of the template's sort criteria instead of by date:
// VReportEntrySort builds the sorted list for the run and, when the template also asks to show
// the sort information (flag 18), writes the "Sort criteria" section at the end of the report
// through VReportSortCriteria, a small table that borrows the report's open file.
#pragma once

#include <memory>

#include "core/VStringTbl.h"
#include "log/VEntrySortedList.h"
#include "report/engine/VColumnReport.h"

// The "Sort criteria" section: one row per criterion with its priority, key and direction.
class VReportSortCriteria : public VColumnReport {
public:
    // Data ids of the section's columns.
    enum Column : int { idSortOn = 990, idDirection = 991, idPriority = 992 };
    // Failures; the id is the column index.
    enum Failure : int { codeUnknownColumn = 28000, codeCellRefused = 28001 };
    // Id of VReportException::codeMissingObject: the sorted list lacks a criterion (extra: its
    // index).
    enum MissingObject : int { missingCriterion = 27050 };
    // The section's columns are narrower than the parent's line by this much.
    static constexpr WORD kLineReduction = 20;

    VReportSortCriteria();

    // Writes the section of the list's criteria into the parent's open file; returns 1. Throws
    // 30 when the parent's file cannot be borrowed, 31 when it cannot be given back, 32 when it
    // cannot be given back after another failure (which is lost then).
    int Run(VReport& parent, const VEntrySortedList& list);
    using VColumnReport::Run;

private:
    void AddColumns();
    void WriteCriteria();
    void WriteCriterionRow(const VSortCriteria& criterion);
    CString KeyName(int key);

    const VEntrySortedList* m_pList = nullptr;
    VStringTbl m_keyNames;
};

// The custom sort data of an entry report template: its criteria, stored with the template while
// flag 17 is set, and the sorted list of one run.
class VReportEntrySort {
public:
    VReportEntrySort() = default;
    VReportEntrySort(const VReportEntrySort&) = delete;
    VReportEntrySort& operator=(const VReportEntrySort&) = delete;
    ~VReportEntrySort();

    VSortCriteriaArray& GetCriteria() { return m_criteria; }
    const VSortCriteriaArray& GetCriteria() const { return m_criteria; }

    // The entries the report writes: without flag 17 the given list, else a list of its selected
    // entries in the order of the criteria, which lives until DeleteSortedList. Criteria that
    // the sorted list refuses (key 0, the same criterion twice) throw the failure code.
    VEntryList& SortEntries(const VReport& report, VEntryList& entries, int failureCode);
    // Null outside a run with custom sort.
    VEntrySortedList* GetSortedList() const { return m_pSorted.get(); }
    // Whether the rows go from the head of the entries to their tail: a sorted list is in the
    // order its criteria name; the date-order flag orders the unsorted list only.
    BOOL RowsFromHead(const VReport& report) const
    {
        return m_pSorted || report.IsFlagSet(VReport::flagAscending);
    }
    void DeleteSortedList() { m_pSorted.reset(); }
    // With flags 17 and 18 and a sorted list: the "Sort criteria" section in the report's file;
    // never in a data file.
    void WriteSortCriteria(VReport& report);

    // The criteria: a count, then key, priority and direction of each. A count larger than the
    // data left is a damaged file.
    void Serialize(CArchive& ar);

private:
    VSortCriteriaArray m_criteria;
    std::unique_ptr<VEntrySortedList> m_pSorted;
};
