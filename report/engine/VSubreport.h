// What every sub-report template shares, whatever table report it is built on: the placement record
// (VReportSubdata) that it copies and stores after the base's record, the run protocol inside the
// parent's file, and the table and row skeletons of its writers.
//
// A sub-report class derives from VSubreport<its base> and gives its type to the constructor. Its
// non-virtual Run takes the parent and the run's object, returns at once when there is nothing to
// list, and hands the rest to RunInParent:
//
//     void VSubReportThings::Run(VReport& parent, VThingList& things)
//     {
//         if (things.IsEmpty())
//             return;
//         RunInParent(parent, [&] {
//             m_pThings = &things;            // and what it takes from GetDocument()
//             WriteTable([&] {
//                 for each thing: CountRow(); WriteRowCells(codeUnknownColumn, cell text of the thing);
//             });
//         });
//     }
//
// The parent places the run with VFullReport::RunSubreport.
#pragma once

#include <type_traits>
#include <utility>

#include "report/engine/VColumnReport.h"
#include "report/engine/VReportSubdata.h"

// The text of one cell and the code thrown, with the column index, when the cell writer refuses
// it. A code of 0 says that the sub-report does not serve the column's id.
struct VSubreportCell {
    CString text;
    int failureCode = 0;
};

template <class Base>
class VSubreport : public Base {
    static_assert(std::is_base_of_v<VColumnReport, Base>, "sub-reports write column tables");

public:
    VReportSubdata* GetSubdata() override { return &m_subdata; }
    const VReportSubdata& GetPlacement() const { return m_subdata; }

    // The base's settings and, from another sub-report, its placement record.
    void CopyFrom(const VReport& other) override
    {
        Base::CopyFrom(other);
        if (const auto* subreport = dynamic_cast<const VSubreport*>(&other))
            m_subdata = subreport->m_subdata;
    }

    void Serialize(CArchive& ar) override
    {
        Base::Serialize(ar);
        SerializeOwnSettings(ar);
        m_subdata.Serialize(ar);
    }

protected:
    explicit VSubreport(int type) { this->m_nType = type; }
    // The base's copy with the placement record; what a run works on starts afresh.
    VSubreport(const VSubreport& other) : Base(other), m_subdata(other.m_subdata) {}

    // The stored settings of a class of its own, between the base's record and the placement.
    virtual void SerializeOwnSettings(CArchive& ar) {}

    // Writes into the parent's open file: attaches (code 30 when refused), narrows the columns to
    // the parent's line when the placement asks, runs the work (what the run takes from the
    // document, then the body), gives the widths back and detaches (code 31 when refused). A
    // failure of the work also restores the widths and detaches before it passes on; a refused
    // detach then throws code 32 in its place. So a failure never leaves the template bound to
    // the parent's stream, where every later run would be refused.
    template <class Work>
    void RunInParent(VReport& parent, Work&& work)
    {
        if (!this->AttachToParent(parent))
            throw VReportException(VReportException::codeAttachRefused, 0);
        BOOL adjusted = FALSE;
        try {
            adjusted = m_subdata.IsFlagSet(VReportSubdata::flagAdjustWidth) && this->AdjustWidthsToParent();
            work();
        } catch (...) {
            if (adjusted)
                this->RestoreWidths();
            if (!this->DetachFromParent())
                throw VReportException(VReportException::codeDetachRefusedOnFailure, 0);
            throw;
        }
        if (adjusted)
            this->RestoreWidths();
        if (!this->DetachFromParent())
            throw VReportException(VReportException::codeDetachRefused, 0);
    }

    // The table of a run: the headings, the rows the function writes and the end of the table
    // ('=' under the columns in text output, left open for the parent's next line). A failure
    // among the rows closes the HTML table before it passes on.
    template <class Rows>
    void WriteTable(Rows&& rows)
    {
        this->WriteHeadings(nullptr);
        WriteTableRows(std::forward<Rows>(rows));
    }

    // The same under headings the sub-report wrote itself (the entry tables write them with their
    // statistics).
    template <class Rows>
    void WriteTableRows(Rows&& rows)
    {
        const BOOL html = this->IsHtmlOutput();
        try {
            rows();
        } catch (...) {
            if (html)
                this->Write("</TR></TABLE><P>\n");
            throw;
        }
        if (html)
            this->Write("</TABLE><P>\n");
        this->WriteSeparatorLine('=', FALSE, TRUE);
    }

    // One row: each column's cell as the function gives it for the column's id.
    template <class CellOf>
    void WriteRowCells(int unknownColumnCode, CellOf&& cellOf)
    {
        const BOOL html = this->IsHtmlOutput();
        if (html)
            this->Write("<TR>");
        for (int i = 0; i < this->GetColumnCount(); ++i) {
            const VColumn& column = *this->GetColumn(i);
            const VSubreportCell cell = cellOf((int)column.GetId());
            if (cell.failureCode == 0)
                throw VReportException(unknownColumnCode, i);
            if (!this->WriteCell(column, cell.text))
                throw VReportException(cell.failureCode, i);
        }
        if (html)
            this->Write("</TR>");
        this->NewLine(1);
    }

private:
    VReportSubdata m_subdata;
};
