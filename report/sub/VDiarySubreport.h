// The base of the sub-reports that list dated diary records of one week or day inside the weekly
// (48) and daily (61) reports (general notes, events, maintenance entries): the run that selects
// every record for its length (or the members of the parent's select group) and gives the user's
// selection back afterwards, failures included; the walk over the period; and the rows, whose
// date columns the date-cell writer fills.
#pragma once

#include <vector>

#include "document/CKiroDoc.h"
#include "log/VSelectList.h"
#include "report/engine/VSubreport.h"
#include "report/engine/report_scope.h"
#include "report/entry/EntryReportSupport.h"
#include "report/sub/VPeriodSubreport.h"

class VDiarySubreport : public VSubreport<VColumnReport> {
protected:
    // Where a run fails: the ids of codes 9 and 11, the code of a column id the rows do not know,
    // and the word of the no-entries line.
    struct XFailures {
        int missingDocument;
        int wrongParent;
        int notARecord;
        int notAColumn;        // extra: the column index
        int unknownColumn;     // id: the column id
        LPCTSTR kind;
    };

    explicit VDiarySubreport(int type) : VSubreport(type) {}
    VDiarySubreport(const VDiarySubreport& other) : VSubreport(other) {}

    // The records of the list that listOf takes from the document, dated in the parent's period
    // from the start date: every one, or with a group id that names a group of the document's
    // diary groups its members. cellOf(record, column id) gives each cell. Headings and table
    // only when a record is written; else, with a leading text, the no-entries line.
    template <class Record, class ListOf, class CellOf>
    void RunPeriod(VReport& parent, const VDate& start, WORD groupId, const XFailures& failures, ListOf&& listOf,
                   CellOf&& cellOf)
    {
        RunInParent(parent, [&] {
            CKiroDoc& document = entry_report::KiroDocumentOf(*this, failures.missingDocument);
            VBaseDateList& records = listOf(document);
            VKeptSelection kept(records, TRUE);
            if (groupId != 0)
                if (VSelectGroup* group = document.GetSelectDataList().GetByID(groupId))
                    group->SelectMembers(records, FALSE);
            WritePeriod<Record>(records, start, failures, cellOf);
            if (GetRowCount() == 0 && !GetPlacement().GetLeadingText().IsEmpty())
                WriteNoEntries(failures.kind, TRUE);
        });
    }

private:
    template <class Record, class CellOf>
    void WritePeriod(VBaseDateList& records, const VDate& start, const XFailures& failures, CellOf&& cellOf)
    {
        const VDate end = period_subreport::PeriodEnd(GetParentType(), start, failures.wrongParent);
        std::vector<Record*> written;
        for (POSITION pos = records.FindPositionByDate(VDateTime(start, 0), TRUE); pos;) {
            auto* record = dynamic_cast<Record*>(records.GetNext(pos));
            if (!record)
                throw VReportException(VReportException::codeMissingObject, failures.notARecord);
            if (record->GetDateTime().IsAfter(end))
                break;
            if (record->IsSelected())
                written.push_back(record);
        }
        if (written.empty())
            return;
        // A page break among the rows repeats the headings.
        VReportScopedValue<int> repeat(m_bRepeatHeadings, 1);
        WriteTable([&] {
            for (Record* record : written) {
                CountRow();
                WriteDatedRow(record->GetDateTime(), failures, [&](int id) { return cellOf(*record, id); });
            }
        });
    }

    template <class CellOf>
    void WriteDatedRow(const VDate& date, const XFailures& failures, CellOf&& cellOf)
    {
        const BOOL html = IsHtmlOutput();
        if (html)
            Write("<TR>");
        for (int i = 0; i < GetColumnCount(); ++i) {
            const VColumn* column = GetColumn(i);
            if (!column)
                throw VReportException(VReportException::codeMissingObject, failures.notAColumn, i);
            if (WriteDateCell(date, i))
                continue;
            const VSubreportCell cell = cellOf((int)column->GetId());
            if (cell.failureCode == 0)
                throw VReportException(failures.unknownColumn, column->GetId());
            if (!WriteCell(*column, cell.text))
                throw VReportException(cell.failureCode, column->GetId());
        }
        if (html)
            Write("</TR>");
        NewLine(1);
    }
};
