/*
 * Writes the select rule report. Run checks that there are columns and a document, then
 * WriteGroups walks the document's select groups forwards or backwards. It takes the groups whose
 * ids are stored or, when none are stored, every rule-based group, and writes a header and a rule
 * table for each. A rule table has one row per rule and, after each set's last rule, a
 * default-action row. WriteRule records the rule-type column in m_nTypeColumn and WriteDetailRow
 * reads it, so detail rows must follow their own rule row. The group ids are saved with the report
 * and pruned when a group is deleted.
 */
#include "report/other/VShortRuleReport.h"

#include "document/CKiroDoc.h"
#include "core/VFormat.h"
#include "core/VStringTbl.h"
#include "log/VRule.h"
#include "log/VRuleSet.h"
#include "log/VSelectGroup.h"
#include "log/VSelectList.h"
#include "report/engine/VReportException.h"
#include "report/engine/VReportFactory.h"
#include "report/engine/VReportList.h"
#include "report/entry/EntryReportSupport.h"
#include "report/engine/report_ids.h"

IMPLEMENT_SERIAL(VShortRuleReport, VColumnReport, 1)

namespace rule_report_detail {

const VReportTypeRegistration g_registration(VShortRuleReport::kType, RUNTIME_CLASS(VShortRuleReport));

// String table of the action texts, looked up by the rule's action.
constexpr UINT kActionTable = 24008;
constexpr UINT kWheelClassTable = 24011;
// Wheel class ids 0 to 3 are tested against a class rule.
constexpr int kWheelClasses = 4;
// The 16-colour table's white text on its navy background.
constexpr WORD kDefaultTextColor = 15;
constexpr WORD kDefaultBackColor = 9;

// Criteria 200 to 222 inclusive list their values as ranges.
bool IsRangeCriterion(int code) { return code >= 200 && code <= 222; }

} // namespace rule_report_detail

namespace rrd = rule_report_detail;

VShortRuleReport::VShortRuleReport() { m_nType = kType; }

VShortRuleReport::VShortRuleReport(const VShortRuleReport& other)
    : VColumnReport(other), m_nCriterionDetails(other.m_nCriterionDetails)
{
    // CWordArray is filled with Copy, because MFC arrays have no copy constructor.
    m_groupIds.Copy(other.m_groupIds);
}

void VShortRuleReport::CopyFrom(const VReport& other)
{
    VColumnReport::CopyFrom(other);
    // Only another rule report passes on its ids and detail flag, and copying onto itself is
    // skipped. Any other report leaves these fields as they were.
    if (const auto* rules = dynamic_cast<const VShortRuleReport*>(&other); rules && rules != this) {
        m_groupIds.Copy(rules->m_groupIds);
        m_nCriterionDetails = rules->m_nCriterionDetails;
    }
}

void VShortRuleReport::Serialize(CArchive& ar)
{
    VColumnReport::Serialize(ar);
    // The detail flag comes before the group ids, and loading must read them in this same order.
    if (ar.IsStoring())
        ar << m_nCriterionDetails;
    else
        ar >> m_nCriterionDetails;
    m_groupIds.Serialize(ar);
}

BOOL VShortRuleReport::OnDeleteObject(int kind, WORD id)
{
    // Only kind 108 (select groups) is looked at, and the result is whatever RemoveFirstId
    // reports.
    return kind == kSelectGroupKind && RemoveFirstId(m_groupIds, id);
}

int VShortRuleReport::CountGroupRefs(int kind, WORD id) const
{
    int count = 0;
    // Every matching entry counts, so a duplicated id counts twice. Other kinds count 0.
    if (kind == VReportList::groupAny)
        for (INT_PTR i = 0; i < m_groupIds.GetSize(); ++i)
            count += m_groupIds[i] == id ? 1 : 0;
    return count;
}

// ---- the run

BOOL VShortRuleReport::Run(LPCTSTR fileName)
{
    // Fails with 915 before VReport::Run opens the file, so a report without columns or a document
    // writes nothing.
    if (GetColumnCount() == 0 || !GetDocument())
        throw VReportException(915, 0);
    if (!VReport::Run(fileName))
        return FALSE;
    WriteGroups(entry_report::KiroDocumentOf(*this, missingDocument));
    Close(FALSE);
    return TRUE;
}

void VShortRuleReport::WriteGroups(CKiroDoc& document)
{
    VSelectList& groups = document.GetSelectList();
    const BOOL ascending = IsFlagSet(flagAscending);
    BOOL first = TRUE;
    // GetNext and GetPrev advance pos themselves, so the loop has no increment and ends when pos
    // becomes null.
    for (POSITION pos = ascending ? groups.GetHeadPosition() : groups.GetTailPosition(); pos;) {
        auto* group = dynamic_cast<VSelectGroup*>(ascending ? groups.GetNext(pos) : groups.GetPrev(pos));
        if (!group)
            throw VReportException(VReportException::codeMissingObject, notAGroup);
        // A group counts as rule-based only when it has the rule-based flag and also a rule list.
        const BOOL hasRules = group->TestFlag(VSelectGroup::flagRuleBased) && group->GetRuleList();
        BOOL listed = FALSE;
        for (INT_PTR i = 0; i < m_groupIds.GetSize() && !listed; ++i)
            listed = m_groupIds[i] == group->GetID();
        // With no stored ids, groups without rules are skipped without a word. With stored ids,
        // unlisted groups are skipped, but a listed group without rules fails with codeNoRules.
        if (m_groupIds.IsEmpty() ? !hasRules : !listed)
            continue;
        if (!hasRules)
            throw VReportException(codeNoRules, group->GetID());
        // first stops the three blank lines from being written before the first header in text
        // output.
        WriteGroupHeader(*group, first);
        first = FALSE;
        WriteRuleTable(document, *group->GetRuleList());
    }
}

void VShortRuleReport::WriteGroupHeader(const VSelectGroup& group, BOOL first)
{
    const CString& format = m_setup.GetDisplayDateFormat();
    const CString created = group.GetCreated().Format(format);
    const CString modified = group.GetUpdated().Format(format);
    const CString count = IntegerText(group.GetRevisionCount());
    // HTML output puts the four values into a two-column table, and the return skips the text
    // layout.
    if (IsHtmlOutput()) {
        BeginTable(0, 2, 50);
        SetTableColumnWidths(30, 70);
        AddTableRow("Select group", group.GetName());
        AddTableRow("Created", created);
        AddTableRow("Last modified", modified);
        AddTableRow("Modification count", count);
        WriteTable(TRUE);
        return;
    }
    if (!first)
        NewLine(3);
    NeedLines(5);
    Write("Select group   : " + group.GetName());
    NewLine(1);
    Write("Created        : " + created);
    NewLine(1);
    Write("Last modified  : " + modified);
    NewLine(1);
    Write("Mod. count     : " + count);
    NewLine(2);
}

void VShortRuleReport::WriteRuleTable(CKiroDoc& document, VRuleSetList& sets)
{
    WriteHeadings();
    for (int s = 0; s < sets.GetCount(); ++s) {
        const VRuleSet* set = sets.GetRuleSet(s);
        if (!set)
            continue;
        // The default action is written after a set's last rule, so a set with no rules gets no
        // default-action row.
        for (int r = 0; r < set->GetCount(); ++r) {
            WriteRule(document, *set->GetRule(r), s, r);
            if (r == set->GetCount() - 1)
                WriteDefaultAction(set->GetDefaultAction());
        }
    }
    WriteSeparatorLine('=', TRUE, TRUE);
    if (IsHtmlOutput())
        Write("</TABLE>\n");
}

const VColumn& VShortRuleReport::ColumnOf(int index) const
{
    const VColumn* column = GetColumn(index);
    if (!column)
        throw VReportException(VReportException::codeMissingObject, notAColumn, index);
    return *column;
}

void VShortRuleReport::WriteRule(CKiroDoc& document, const VRule& rule, int set, int index)
{
    const int criterion = rule.GetCriterion();
    Details details = Details::none;
    // Reset for each rule, so detail rows are skipped when no column shows the rule type.
    m_nTypeColumn = -1;
    if (IsHtmlOutput())
        Write("<TR>");
    for (int c = 0; c < GetColumnCount(); ++c) {
        const VColumn& column = ColumnOf(c);
        CString text;
        int code;
        switch (column.GetId()) {
        // Column ids choose the cell, and code is the failure code used if the cell can't be
        // written. The number is one-based "set.rule": set 0, rule 2 gives "1.3".
        case 355:
            text.Format("%d.%d", set + 1, index + 1);
            code = 15011;
            break;
        case 300:
            text = rule.GetTypeText();
            code = 15012;
            m_nTypeColumn = c;
            // Criteria 0 to 16 list records, 17 to 19 list wheel classes, 200 to 222 list ranges
            // and critTexts lists texts. Any other criterion has no details.
            if (criterion >= 0 && criterion <= 16)
                details = Details::list;
            else if (criterion >= 17 && criterion <= 19)
                details = Details::classes;
            else if (rrd::IsRangeCriterion(criterion))
                details = Details::ranges;
            else if (criterion == VRule::critTexts)
                details = Details::texts;
            break;
        case 356: text = VStringTbl::ItemText(rrd::kActionTable, rule.GetAction(), ""); code = 15013; break;
        case 275: text = rule.IsEnabled() ? "Enabled" : "Disabled"; code = 15014; break;
        case 200: text = rule.GetNotes(); code = 15015; break;
        // A column this report doesn't know fails with 15009 and the column id.
        default: throw VReportException(15009, column.GetId());
        }
        if (!WriteCell(column, text))
            throw VReportException(code, c);
    }
    if (IsHtmlOutput())
        Write("</TR>");
    NewLine(1);
    // Details are written only when the report wants them and a type column exists to place them
    // under.
    if (!IsCriterionDetails() || m_nTypeColumn < 0)
        return;
    switch (details) {
    case Details::list: WriteListDetails(document, rule); break;
    case Details::classes: WriteClassDetails(rule); break;
    case Details::ranges: WriteRangeDetails(rule); break;
    case Details::texts: WriteTextDetails(rule); break;
    case Details::none: break;
    }
}

void VShortRuleReport::WriteDefaultAction(int action)
{
    // One cell spans every column, bold, in the 16-colour table's white on navy.
    VColumn row = MergeColumns(0);
    row.SetFlag(VColumn::flagBold, TRUE);
    row.SetColor(rrd::kDefaultTextColor);
    row.SetBackColor(rrd::kDefaultBackColor);
    row.SetFlag(VColumn::flagBackground, TRUE);
    const CString text = "Default action: " + VStringTbl::ItemText(rrd::kActionTable, action, "");
    if (IsHtmlOutput())
        Write("<TR>");
    if (!WriteCell(row, text))
        throw VReportException(15007, 0);
    if (IsHtmlOutput())
        Write("</TR>");
    NewLine(1);
}

VColumn VShortRuleReport::MergeColumns(int index) const
{
    // The copy grows by joining every later column, so the cell spans from index to the last
    // column.
    VColumn merged(ColumnOf(index));
    for (int c = index + 1; c < GetColumnCount(); ++c)
        merged.Join(ColumnOf(c));
    return merged;
}

// ---- the detail rows

void VShortRuleReport::WriteDetailRow(const CString& text)
{
    if (IsHtmlOutput())
        Write("<TR>");
    // Blank cells before the type column keep the detail text lined up under the rule type.
    for (int c = 0; c < m_nTypeColumn; ++c)
        if (!WriteCell(ColumnOf(c), " "))
            throw VReportException(15000, c);
    if (!WriteCell(MergeColumns(m_nTypeColumn), text))
        throw VReportException(15001, m_nTypeColumn);
    NewLine(1);
    if (IsHtmlOutput())
        Write("</TR>\n");
}

void VShortRuleReport::WriteListDetails(CKiroDoc& document, const VRule& rule)
{
    const int criterion = rule.GetCriterion();
    VBaseList* records = nullptr;
    switch (criterion) {
    case VRule::critTires:
    case VRule::critFrontTires:
    case VRule::critBackTires: records = &document.GetTireList(); break;
    case VRule::critWheels: records = &document.GetWheelList(); break;
    case VRule::critMonitors: records = &document.GetMonitorList(); break;
    case VRule::critComputers: records = &document.GetComputerList(); break;
    case VRule::critEquipment: records = &document.GetEquipmentList(); break;
    case VRule::critSelectGroups: records = &document.GetSelectList(); break;
    default:
        // Other criteria index the document's object lists directly, but only from 0 up to
        // critUserObjects. Anything outside that fails with 15099.
        if (criterion < 0 || criterion > VRule::critUserObjects)
            throw VReportException(15099, criterion);
        records = document.GetObjectList(criterion);
        break;
    }
    if (!records)
        throw VReportException(VReportException::codeMissingObject, missingListDocument);
    for (POSITION pos = records->GetHeadPosition(); pos;) {
        auto* record = dynamic_cast<VBaseName*>(records->GetNext(pos));
        if (!record)
            throw VReportException(VReportException::codeMissingObject, notARecord);
        // Records come out in the list's order, and only those whose id the rule holds are
        // written.
        if (rule.HasId(record->GetID()))
            WriteDetailRow(record->GetName());
    }
}

void VShortRuleReport::WriteClassDetails(const VRule& rule)
{
    for (int n = 0; n < rrd::kWheelClasses; ++n)
        if (rule.HasId((WORD)n))
            WriteDetailRow(VStringTbl::ItemText(rrd::kWheelClassTable, n, ""));
}

void VShortRuleReport::WriteRangeDetails(const VRule& rule)
{
    // Each item gives one row: its bound text for TRUE, then " - ", then its bound text for FALSE.
    for (int i = 0; i < rule.GetItemCount(); ++i)
        WriteDetailRow(rule.GetBoundText(i, TRUE, m_setup) + " - " + rule.GetBoundText(i, FALSE, m_setup));
}

void VShortRuleReport::WriteTextDetails(const VRule& rule)
{
    // One detail row for each text the rule holds.
    for (int i = 0; i < rule.GetItemCount(); ++i)
        WriteDetailRow(rule.GetText(i));
}
