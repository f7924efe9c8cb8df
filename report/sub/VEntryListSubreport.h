// The base of the sub-reports that list the selected training entries of one list in the entry
// columns (the goal-entries and the value usage sub-reports): the table with its statistics, the
// rows in the order of the ascending flag, and the row of entry cells.
#pragma once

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
        SetRepeatHeadings(TRUE);
        BeginEntryTable(entries);
        const BOOL ascending = IsFlagSet(flagAscending);
        WriteTableRows([&] {
            for (POSITION pos = ascending ? entries.GetHeadPosition() : entries.GetTailPosition(); pos;) {
                CObject* element = ascending ? entries.GetNext(pos) : entries.GetPrev(pos);
                // The run-time class answers as a cast would, at a fraction of its cost: the
                // goal reports pass over the entries once per goal.
                auto* entry = DYNAMIC_DOWNCAST(VEntry, element);
                if (!entry)
                    throw VReportException(VReportException::codeMissingObject, notAnEntryId);
                if (!entry->IsSelected())
                    continue;
                AddToRunningTotals(*entry);
                WriteEntryRow(*entry);
            }
        });
        SetRepeatHeadings(FALSE);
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
};
