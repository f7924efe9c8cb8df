// What the entry reports of this folder share beyond the engine's bases: the program's document
// of a run, the texts of their cells and the count lines per sport.
#pragma once

#include <functional>

#include "afx/CString.h"
#include "core/VBaseList.h"
#include "log/VEntryList.h"
#include "report/engine/VEntryColumnReport.h"

class CKiroDoc;
class VAccount;

namespace entry_report {

// The report's document as the program's document class; code 9 with the id when the run has
// none or another kind.
CKiroDoc& KiroDocumentOf(const VReport& report, int missingId);

// The catalogue object's name, " " when the id names none.
CString ObjectName(CKiroDoc& document, int objectType, WORD id);

// Distance per hour of the seconds with one decimal; "n/a" when the seconds are not above 0.
CString SpeedText(float distance, float seconds);

// The number with one or two decimals.
CString OneDecimal(float value);
CString TwoDecimals(float value);

CString LowerCase(const CString& text);

// An account record's amount with exactly its currency's digits (at most six).
CString AccountAmountText(const VAccount& record);

// "Total of n <sport> entries written." for every sport (1 to 14) that the totals counted; the
// function names the sport.
void AddSportCountLines(VReport& report, const VEntrySummary& totals, const std::function<CString(int sport)>& nameOf);

// Calls visit(entry) for every entry of the list, from the first to the last when ascending, else
// from the last to the first; each must be of the class, else code 9 with the id.
template <class Entry, class Visit>
void ForEachEntry(VEntryList& entries, BOOL ascending, const CRuntimeClass* entryClass, int wrongClassId, Visit visit)
{
    for (POSITION pos = ascending ? entries.GetHeadPosition() : entries.GetTailPosition(); pos;) {
        CObject* element = ascending ? entries.GetNext(pos) : entries.GetPrev(pos);
        if (!element->IsKindOf(entryClass))
            throw VReportException(VReportException::codeMissingObject, wrongClassId);
        visit(*static_cast<Entry*>(element));
    }
}

// One row of the entry: the HTML row tags (the row styled by the colouring rules when the entry
// to style by is given), every column's cell through the writer, which answers FALSE for a
// column it cannot write (the failure code with the column index), and the line end.
template <class WriteCell>
void WriteEntryCells(VEntryColumnReport& report, VEntry* styleEntry, int failure, WriteCell writeCell)
{
    report.BeginEntryRow(styleEntry);
    for (int i = 0; i < report.GetColumnCount(); ++i)
        if (!writeCell(i))
            throw VReportException(failure, i);
    report.EndEntryRow();
    report.NewLine(1);
}

// Empties a run's list when the scope ends, also when a failure leaves it: a list that shares the
// entries of the document's lists lets go of them, a list of copies deletes them.
class XListEmptier {
public:
    enum Entries { sharedEntries, ownedEntries };

    XListEmptier(VBaseList& list, Entries entries) : m_list(list), m_entries(entries) {}
    ~XListEmptier()
    {
        if (m_entries == ownedEntries)
            m_list.DeleteAll();
        else
            m_list.RemoveAll();
    }
    XListEmptier(const XListEmptier&) = delete;
    XListEmptier& operator=(const XListEmptier&) = delete;

private:
    VBaseList& m_list;
    Entries m_entries;
};

} // namespace entry_report
