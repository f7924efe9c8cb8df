// The base of the sub-reports that list the selected training entries of one list in the entry
// columns (the goal-entries and the value usage sub-reports): the table with its statistics, the
// rows in the order of the ascending flag, and the row of entry cells.
#pragma once

#include <algorithm>
#include <vector>

#include "log/VEntryList.h"
#include "report/engine/VEntryColumnReport.h"
#include "report/engine/VSubreport.h"

class VEntryListSubreport : public VSubreport<VEntryColumnReport> {
public:
    // A column that the entry cells do not serve (id: the column index).
    static constexpr int codeUnknownColumn = 2000;

protected:
    explicit VEntryListSubreport(int type) : VSubreport(type) {}
    VEntryListSubreport(const VEntryListSubreport& other) : VSubreport(other) {}

    // The headings (repeated after a page break) and statistics of the list's selected entries,
    // then a row for each, added to the running totals first. An element that is no training
    // entry fails with code 9 and the id.
    void WriteEntryList(VEntryList& entries, int notAnEntryId)
    {
        std::vector<VEntry*> selected;
        for (POSITION pos = entries.GetHeadPosition(); pos;) {
            // The run-time class answers as a cast would, at a fraction of its cost.
            auto* entry = DYNAMIC_DOWNCAST(VEntry, entries.GetNext(pos));
            if (!entry)
                throw VReportException(VReportException::codeMissingObject, notAnEntryId);
            if (entry->IsSelected())
                selected.push_back(entry);
        }
        WriteEntryTable(selected);
    }

    // The same for the entries of the ids, as the list would select them, with the list's marks
    // left alone: the goal reports list entries once per goal, and keeping and restoring every
    // mark of the list for each would cost more than the table.
    void WriteEntryList(VEntryList& entries, const CWordArray& ids, int notAnEntryId)
    {
        std::vector<VEntry*> chosen;
        for (VBase* record : entries.FindByIDs(ids)) {
            auto* entry = DYNAMIC_DOWNCAST(VEntry, record);
            if (!entry)
                throw VReportException(VReportException::codeMissingObject, notAnEntryId);
            chosen.push_back(entry);
        }
        WriteEntryTable(chosen);
    }

    // Each column's cell through WriteEntryCell.
    virtual void WriteEntryRow(VEntry& entry)
    {
        const BOOL html = IsHtmlOutput();
        if (html)
            Write("<TR>");
        for (int i = 0; i < GetColumnCount(); ++i)
            if (!WriteEntryCell(entry, i))
                throw VReportException(codeUnknownColumn, i);
        if (html)
            Write("</TR>");
        NewLine(1);
    }

private:
    // The table of the entries in list order: rows in the order of the ascending flag.
    void WriteEntryTable(const std::vector<VEntry*>& chosen)
    {
        SetRepeatHeadings(TRUE);
        BeginEntryTable(chosen);
        const BOOL ascending = IsFlagSet(flagAscending);
        WriteTableRows([&] {
            const auto write = [this](VEntry* entry) {
                AddToRunningTotals(*entry);
                WriteEntryRow(*entry);
            };
            if (ascending)
                std::for_each(chosen.begin(), chosen.end(), write);
            else
                std::for_each(chosen.rbegin(), chosen.rend(), write);
        });
        SetRepeatHeadings(FALSE);
    }
};
