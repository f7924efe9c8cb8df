// The column report's record: its columns, copying and storage. The output is in
// VColumnReportOutput.cpp.
#include "report/engine/VColumnReport.h"

#include "core/KiroOwnedObjects.h"
#include "core/VRevisionLevel.h"
#include "log/VRuleSet.h"

IMPLEMENT_SERIAL(VColumnReport, VReport, 1)

namespace column_report_detail {
// Files before this revision keep no rules switch: only the flag says whether rules follow.
constexpr WORD kRevisionRulesSwitch = 109;
} // namespace column_report_detail

// Only the stored settings come from other; the run state (saved widths, cell style, heading row)
// starts from the member defaults.
VColumnReport::VColumnReport(const VColumnReport& other)
    : VReport(other),
      m_wBorder(other.m_wBorder),
      m_strSeparator(other.m_strSeparator),
      m_bLeadingHeader(other.m_bLeadingHeader)
{
    CopyColumns(other);
    CopyRules(other);
}

VColumnReport::~VColumnReport()
{
    DeleteColumns();
    delete m_pRules;
}

void VColumnReport::CopyFrom(const VReport& other)
{
    VReport::CopyFrom(other);
    const auto* columnReport = dynamic_cast<const VColumnReport*>(&other);
    // Another report type gets only the base settings. Copying from itself is skipped because
    // DeleteColumns would free the very columns that CopyColumns then reads.
    if (!columnReport || columnReport == this)
        return;
    // This also drops the saved widths, which belonged to the old columns.
    DeleteColumns();
    m_wBorder = columnReport->m_wBorder;
    m_strSeparator = columnReport->m_strSeparator;
    m_bLeadingHeader = columnReport->m_bLeadingHeader;
    CopyColumns(*columnReport);
    CopyRules(*columnReport);
}

void VColumnReport::CopyColumns(const VColumnReport& other)
{
    // Each column is copied so the two reports never share a VColumn; the copies keep the source's
    // marks and spans.
    for (INT_PTR i = 0; i < other.m_columns.GetSize(); ++i)
        m_columns.Add(new VColumn(*ColumnAt(other.m_columns[i])));
}

void VColumnReport::CopyRules(const VColumnReport& other)
{
    VRuleSetList::AssignOwned(m_pRules, other.m_pRules);
}

void VColumnReport::SetRuleSets(VRuleSetList* rules)
{
    // Deleting the same pointer it is about to keep would leave m_pRules dangling.
    if (rules == m_pRules)
        return;
    delete m_pRules;
    m_pRules = rules;
}

// ---- the columns

VColumn* VColumnReport::GetColumn(int index) const
{
    return index >= 0 && index < m_columns.GetSize() ? ColumnAt(m_columns[index]) : nullptr;
}

int VColumnReport::FindById(int dataId) const
{
    // The first column with the id wins when ids repeat; -1 when no column has it.
    for (int i = 0; i < GetColumnCount(); ++i)
        if (GetColumn(i)->GetId() == dataId)
            return i;
    return -1;
}

int VColumnReport::AddColumn(VColumn* column)
{
    // The insert appends at the old count, so with 3 columns the new one sits at index 3 =
    // GetColumnCount() - 1.
    return InsertColumn(column, GetColumnCount()) ? GetColumnCount() - 1 : -1;
}

BOOL VColumnReport::InsertColumn(VColumn* column, int index)
{
    // When a column is refused, nothing is stored and the caller still holds it.
    if (!column || column->GetTitle().IsEmpty() || column->GetWidth() == 0 || column->GetWidth() > m_wLineLength)
        return FALSE;
    // An index equal to the count appends.
    if (index < 0 || index > GetColumnCount())
        return FALSE;
    m_columns.InsertAt(index, column);
    FixColumnMarks();
    return TRUE;
}

VColumn* VColumnReport::RemoveColumn(int index)
{
    VColumn* column = GetColumn(index);
    if (!column)
        return nullptr;
    // The column leaves the array without being deleted; the marks of the rest are renumbered.
    m_columns.RemoveAt(index);
    FixColumnMarks();
    return column;
}

BOOL VColumnReport::DeleteColumn(int index)
{
    // For a bad index RemoveColumn gives null, deleting null does nothing, and the answer is
    // FALSE.
    VColumn* column = RemoveColumn(index);
    delete column;
    return column != nullptr;
}

BOOL VColumnReport::MoveColumn(int from, int to)
{
    const int count = GetColumnCount();
    if (from < 0 || from >= count || to < 0 || to >= count)
        return FALSE;
    // The target index is counted in the final order: moving 0 to 2 in [A, B, C] gives [B, C, A].
    CObject* column = m_columns[from];
    m_columns.RemoveAt(from);
    m_columns.InsertAt(to, column);
    FixColumnMarks();
    return TRUE;
}

void VColumnReport::DeleteColumns()
{
    for (INT_PTR i = 0; i < m_columns.GetSize(); ++i)
        delete m_columns[i];
    m_columns.RemoveAll();
    // Saved widths left over would later be restored onto columns they were never taken from.
    m_savedWidths.RemoveAll();
}

void VColumnReport::FixColumnMarks()
{
    const int count = GetColumnCount();
    // Example: 4 columns get marks 0, 1, 2 and then -3 for the last.
    for (int i = 0; i < count; ++i)
        GetColumn(i)->SetMark(i);
    // A single column is the last one too: its mark 0 must become negative.
    if (count > 0)
        GetColumn(count - 1)->SetMark(count > 1 ? -(count - 1) : -1);
}

WORD VColumnReport::GetTotalWidth() const
{
    const int count = GetColumnCount();
    int total = 0;
    for (int i = 0; i < count; ++i)
        total += GetColumn(i)->GetWidth();
    // Example: widths 10, 8 and 5 give 23 in HTML and 25 in text, with two separator blanks.
    if (count > 1 && !IsHtmlOutput())
        total += count - 1;
    return (WORD)total;
}

// ---- storage

void VColumnReport::Serialize(CArchive& ar)
{
    VReport::Serialize(ar);
    // VReport::Serialize has already written or restored the flags, so storing and reading agree
    // on whether the separator and leading header are present.
    const BOOL delimited = IsFlagSet(flagDelimited);
    if (ar.IsStoring()) {
        ar << m_wBorder;
        if (delimited)
            ar << m_strSeparator << m_bLeadingHeader;
        // Sub-report templates keep their rules whatever their flags; the parent's flags decide.
        const DWORD rulesSwitch = m_nType >= typeFirstSubreport && m_pRules ? 1 : 0;
        // The switch is always written; readers of revision 109 and later expect it.
        ar << rulesSwitch;
        SerializeRules(ar, rulesSwitch);
        m_columns.Serialize(ar);
        return;
    }
    ar >> m_wBorder;
    if (delimited)
        ar >> m_strSeparator >> m_bLeadingHeader;
    // Old rules are dropped first, so a template whose file holds none does not keep those of the
    // previous contents.
    SetRuleSets(nullptr);
    DWORD rulesSwitch = 0;
    // For older files the switch stays 0, and only flagColorRules decides whether rules follow.
    if (VRevisionLevel::GetRevision(ar) >= column_report_detail::kRevisionRulesSwitch)
        ar >> rulesSwitch;
    SerializeRules(ar, rulesSwitch);
    DeleteColumns();
    KiroReadOwnedObjects(ar, m_columns, RUNTIME_CLASS(VColumn));
    // Marks are not stored, so they are worked out again for the columns just read.
    FixColumnMarks();
}

void VColumnReport::SerializeRules(CArchive& ar, DWORD rulesSwitch)
{
    // With neither the flag nor the switch, the file has no rules section in either direction.
    if (!IsFlagSet(flagColorRules) && rulesSwitch == 0)
        return;
    if (ar.IsStoring()) {
        // The flag promises rules: a template without any stores an empty list.
        VRuleSetList none(VRuleSetList::kindValue);
        (m_pRules ? m_pRules : &none)->Serialize(ar);
        return;
    }
    // Reading always replaces the rules with a fresh list, which the report then owns.
    SetRuleSets(new VRuleSetList(VRuleSetList::kindValue));
    m_pRules->Serialize(ar);
}
