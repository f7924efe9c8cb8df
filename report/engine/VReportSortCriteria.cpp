/*
 * Builds the entry order an entry report writes in and writes its "Sort criteria" table into the
 * report's open file. VReportEntrySort::SortEntries builds a VEntrySortedList from the template's
 * criteria when the sort flag is set. WriteSortCriteria later hands that list to a
 * VReportSortCriteria created for the call. The section attaches to the parent report, sets its
 * three columns, writes a heading, one row per criterion and a closing rule, then detaches. Its
 * line length is shortened while it writes and restored on every path out of Run.
 */
#include "report/engine/VReportSortCriteria.h"

#include "core/VStringTblIds.h"
#include "report/engine/report_ostream.h"
#include "report/engine/report_scope.h"

namespace sort_criteria_detail {
// The id the section takes: AttachToParent refuses a parent with the section's own id.
constexpr WORD kSectionId = 0xFFFF;
} // namespace sort_criteria_detail

// ---- the section

VReportSortCriteria::VReportSortCriteria() : m_keyNames(IDS_TBL_ENTRY_SORT_KEYS)
{
    m_nType = typeSortInfo;
}

// The section writes through the parent's open file between AttachToParent and DetachFromParent,
// with its line shortened by kLineReduction while it writes.
int VReportSortCriteria::Run(VReport& parent, const VEntrySortedList& list)
{
    // A template that is not in a list (a copy, a new one) has id 0 like a fresh section.
    SetID(parent.GetID() == sort_criteria_detail::kSectionId ? sort_criteria_detail::kSectionId - 1
                                                              : sort_criteria_detail::kSectionId);
    if (!AttachToParent(parent))
        throw VReportException(30, 0);
    m_pList = &list;
    const WORD lineLength = m_wLineLength;
    // A line of 80 becomes 60; a line of 20 or less becomes 0.
    m_wLineLength = lineLength > kLineReduction ? (WORD)(lineLength - kLineReduction) : 0;
    try {
        AddColumns();
        WriteCriteria();
    } catch (...) {
        m_wLineLength = lineLength;
        if (!DetachFromParent())
            throw VReportException(32, 0);
        throw;
    }
    m_wLineLength = lineLength;
    if (!DetachFromParent())
        throw VReportException(31, 0);
    return 1;
}

void VReportSortCriteria::AddColumns()
{
    // The old columns are deleted first, so running the section again does not add them twice.
    DeleteColumns();
    const VColumn columns[] = {{idPriority, "Priority", 8}, {idSortOn, "Sort on", 15}, {idDirection, "Direction", 10}};
    for (const VColumn& column : columns) {
        // A line too short for a column leaves it out rather than failing the report.
        auto* added = new VColumn(column);
        if (AddColumn(added) < 0)
            delete added;
    }
}

void VReportSortCriteria::WriteCriteria()
{
    const BOOL html = IsHtmlOutput();
    if (html)
        Write("<P><H2 class=sort>");
    NewLine(1);
    Write("Sort criteria");
    if (html) {
        Write("</H2>\n");
    } else {
        Write(":");
        NewLine(1);
        Write(CString('-', 14));
        NewLine(1);
    }
    WriteHeadings(nullptr);
    for (int i = 0; i < m_pList->GetCriteriaCount(); ++i) {
        const VSortCriteria* criterion = m_pList->GetCriterion(i);
        // A criterion missing from the list throws with its index as extra data.
        if (!criterion)
            throw VReportException(VReportException::codeMissingObject, missingCriterion, i);
        try {
            WriteCriterionRow(*criterion);
        } catch (const VReportException&) {
            // HTML output closes the open row and table before the failure goes on.
            if (html)
                Write("</TR></TABLE><P>\n");
            throw;
        }
    }
    if (html)
        Write("</TABLE><P>\n");
    WriteSeparatorLine('=', FALSE, TRUE);
}

void VReportSortCriteria::WriteCriterionRow(const VSortCriteria& criterion)
{
    if (IsHtmlOutput())
        Write("<TR>");
    for (int i = 0; i < GetColumnCount(); ++i) {
        const VColumn& column = *GetColumn(i);
        CString text;
        switch (column.GetId()) {
        case idPriority: text.Format("%d", criterion.GetPriority()); break;
        case idSortOn: text = KeyName(criterion.GetKey()); break;
        case idDirection: text = criterion.IsAscending() ? "Ascending" : "Descending"; break;
        // Any column id other than the three added here throws with the column index.
        default: throw VReportException(codeUnknownColumn, i);
        }
        if (!WriteCell(column, text))
            throw VReportException(codeCellRefused, i);
    }
    if (IsHtmlOutput())
        Write("</TR>");
    NewLine(1);
}

CString VReportSortCriteria::KeyName(int key)
{
    LPCTSTR name = m_keyNames.GetItem(key);
    // An unknown key gives an empty cell, not a failure.
    return name ? CString(name) : CString();
}

// ---- the sort data of a template

VReportEntrySort::~VReportEntrySort() = default;

VEntryList& VReportEntrySort::SortEntries(const VReport& report, VEntryList& entries, int failureCode)
{
    // Without custom sorting, the caller's list is returned unchanged and no sorted list is built.
    if (!report.IsFlagSet(VReport::flagSortCriteria))
        return entries;
    m_pSorted = std::make_unique<VEntrySortedList>();
    if (!m_pSorted->SetCriteria(m_criteria)) {
        // Resetting the pointer leaves GetSortedList null, so WriteSortCriteria writes nothing
        // after a refused run.
        m_pSorted.reset();
        throw VReportException(failureCode, 0);
    }
    m_pSorted->AddEntries(entries, TRUE);
    return *m_pSorted;
}

void VReportEntrySort::WriteSortCriteria(VReport& report)
{
    // The section needs both flags and a sorted list from SortEntries in the same run.
    if (!report.IsFlagSet(VReport::flagSortCriteria) || !report.IsFlagSet(VReport::flagSortInfo) || !m_pSorted)
        return;
    // The section's rule lines and headings have no place among a data file's rows.
    if (report.GetOutputKind() == VReport::outputDelimited)
        return;
    VReportSortCriteria section;
    section.Run(report, *m_pSorted);
}

// Only the criteria are stored; the sorted list belongs to a single run.
void VReportEntrySort::Serialize(CArchive& ar) { m_criteria.Serialize(ar); }
