/*
 * Backs the data fields page of the template editor on top of DlgPageReportItems. The base drives
 * the available and included lists and calls back GetItemCount, GetItemAt, IsListed, ItemText,
 * AddItem, RemoveSelected and the others for the fields of m_pReport. Each field carries an
 * offered flag that decides whether the included list shows it: goal analysis reports set it per
 * field from the goal kind filter, and other reports set it on every field at start. Adding,
 * rechoosing or removing a sub-report field adjusts its template's reference count at once.
 * Templates the user agrees to delete wait in m_pendingDeletions until RunPendingDeletions.
 */
#include "report/edit/DlgPageReportFields.h"

#include <memory>

#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "log/VGoal.h"
#include "report/edit/DlgReportFieldFormat.h"
#include "report/edit/DlgSelectSubreport.h"
#include "report/edit/ReportTemplateIds.h"
#include "report/edit/VFieldAutoFormat.h"
#include "report/engine/VFullReport.h"
#include "report/engine/VReportData.h"
#include "report/engine/VReportFactory.h"
#include "report/engine/VReportList.h"
#include "report/engine/VReportSubdata.h"
#include "ui/DlgText.h"

// Only the auto format button and the goal filter combo are routed here; messages not listed fall
// through to the DlgPageReportItems map.
BEGIN_MESSAGE_MAP(DlgPageReportFields, DlgPageReportItems)
    ON_BN_CLICKED(IDC_FIELDS_AUTO_FORMAT, OnAutoFormat)
    ON_CBN_SELCHANGE(IDC_FIELDS_GOAL_FILTER, OnGoalFilterChange)
END_MESSAGE_MAP()

namespace report_fields_detail {

constexpr WORD kWidthKey = 2001;
// Sub-item indexes of the included list, in the same order as kColumns; ItemText switches on them.
enum Column : int { colField, colValueWidth, colText, colTextWidth, colProperties };

// Header, alignment, default width and tooltip of each column; the all-null row closes the table.
const ListColumnInfo kColumns[] = {
    {"Field", LVCFMT_LEFT, 90, "The name of the datafield"},
    {"Data width", LVCFMT_LEFT, 70, "Width of the datafield"},
    {"Leading text", LVCFMT_LEFT, 100, "Leading text used in the report"},
    {"Text width", LVCFMT_LEFT, 65, "Width of the leading text"},
    {"Properties", LVCFMT_LEFT, 65, "Datafield properties"},
    {nullptr, 0, 0, nullptr},
};

// Report type that IsGoalReport compares with; only that type shows the goal filter combo.
constexpr int kGoalReportType = 30;
// Id of the field whose text is asked for with DlgText when it is added.
constexpr WORD kStaticTextId = 12;
// Fields with lower ids have no format dialog: CanFormat is FALSE for them, so the static text
// field (12) cannot be formatted.
constexpr WORD kFirstFormattedId = 20;
// The rule lines and the page escape, which HTML writes otherwise.
const WORD kHtmlHiddenIds[] = {2, 3, 5, 6, 7, 8, 9};

// Which goal kinds offer a field of the goal analysis report: bit k for kind k, bit 0 for all.
struct XGoalFilter {
    WORD id;
    // ApplyGoalFilter tests bit number kind of this mask; for example 0x0005 offers the field for
    // kind 0 and kind 2.
    WORD kinds;
};
// A field id with no row here is never offered in a goal report; if an id had two rows, the later
// row would win.
const XGoalFilter kGoalFilters[] = {
    {300, 0xffff}, {208, 0xffff}, {20, 0xffff},   {319, 0xffff},  {24, 0xffff},   {200, 0xffff},
    {203, 0xffff}, {275, 0xffff}, {3, 0xffff},    {4, 0xffff},    {5, 0xffff},    {6, 0xffff},
    {7, 0xffff},   {8, 0xffff},   {9, 0xffff},    {13, 0xffff},   {314, 0x0043},  {315, 0x0085},
    {316, 0x0141}, {140, 0x0043}, {317, 0x0003},  {102, 0x0085},  {206, 0x0085},  {148, 0x0109},
    {322, 0x0109}, {320, 0x000f}, {1007, 0x014f}, {1006, 0x00b1}, {1008, 0x017f},
};

} // namespace report_fields_detail

namespace rfd = report_fields_detail;

// Hands the base the dialog template, the count label, the column table, the width key and the
// tooltips of the add and delete buttons.
DlgPageReportFields::DlgPageReportFields()
    : DlgPageReportItems(IDD_REPORT_FIELDS, {IDC_FIELDS_COUNT, rfd::kColumns, rfd::kWidthKey,
                                             "Add the field to the template", "Delete the field from the template"})
{
}

DlgPageReportFields::~DlgPageReportFields() = default;

// Both tests read m_pReport, so they are FALSE until the sheet sets it.
BOOL DlgPageReportFields::IsHtml() const { return m_pReport && m_pReport->IsFlagSet(VReport::flagHtml); }

BOOL DlgPageReportFields::IsGoalReport() const
{
    return m_pReport && m_pReport->GetReportType() == rfd::kGoalReportType;
}

// Only HTML templates hide any id; for other styles every id passes.
BOOL DlgPageReportFields::IsHiddenId(WORD id) const
{
    if (!IsHtml())
        return FALSE;
    for (WORD hidden : rfd::kHtmlHiddenIds)
        if (id == hidden)
            return TRUE;
    return FALSE;
}

// Counts every field, listed or not; GetItemAt and IsListed take indexes in this range.
int DlgPageReportFields::GetItemCount() const { return m_pReport ? m_pReport->GetFieldCount() : 0; }

void* DlgPageReportFields::GetItemAt(int index) const { return m_pReport->GetField(index); }

// A field shows in the included list only when it is offered and HTML does not hide its id.
BOOL DlgPageReportFields::IsListed(int index) const
{
    const VReportData& field = *m_pReport->GetField(index);
    return field.IsFlagSet(VReportData::flagOffered) && !IsHiddenId(field.GetId());
}

// Reordering swaps the two fields in the report, and the base gets SwapFields' answer.
BOOL DlgPageReportFields::MoveItem(int from, int to) { return m_pReport->SwapFields(from, to); }

BOOL DlgPageReportFields::CanFormat() const { return Selected() && Selected()->GetId() >= rfd::kFirstFormattedId; }

// Returns nullptr when there is no table or no row, so callers fall back to an empty caption or
// leave the Allows flags unset.
const VFieldDefinition* DlgPageReportFields::FindDefinition(WORD id) const
{
    if (!m_pFieldDefs)
        return nullptr;
    const int row = report_definitions::FindRow(m_pFieldDefs, id);
    return row >= 0 ? &m_pFieldDefs[row] : nullptr;
}

// Also empty when no report list is set.
CString DlgPageReportFields::SubreportName(const VReportData& field) const
{
    const VReport* subreport = m_pReportList ? m_pReportList->FindReportById(field.GetSubreportId()) : nullptr;
    return subreport ? subreport->GetName() : CString();
}

// The base sets up its lists first; after that the combo is bound and the offered flags are set
// for the first fill.
BOOL DlgPageReportFields::OnInitDialog()
{
    DlgPageReportItems::OnInitDialog();
    m_goalFilter.SubclassDlgItem(IDC_FIELDS_GOAL_FILTER, this);
    if (IsGoalReport()) {
        m_goalFilter.ShowWindow(SW_SHOW);
        m_goalFilter.SetDroppedWidth(m_goalFilter.GetDroppedWidth() * 3);
        m_tips.AddTool(&m_goalFilter, "Apply goal type filter");
        // '<all goals>' carries data 0 and each goal kind carries its kind number, so the selected
        // item's data is the bit number ApplyGoalFilter tests.
        m_goalFilter.SetItemData(m_goalFilter.AddString("<all goals>"), 0);
        for (int kind = VGoal::kindDistance; kind <= VGoal::kindLast; ++kind)
            m_goalFilter.SetItemData(m_goalFilter.AddString(VGoal::FormatKindText(kind, VGoal::NoReferenceKind)), kind);
        m_goalFilter.SetCurSel(0);
        // Sets the offered flags before OnSetActive first fills the included list.
        ApplyGoalFilter();
    } else if (m_pReport) {
        // Without the goal filter every field is offered; otherwise IsListed would hide fields
        // whose flag was never set.
        for (int i = 0; i < m_pReport->GetFieldCount(); ++i)
            m_pReport->GetField(i)->SetFlag(VReportData::flagOffered, TRUE);
    }
    return TRUE;
}

// Rebuilds the available list from the definition table, which ends at the first row without a
// caption; the previous selected definition is dropped with the old content.
void DlgPageReportFields::FillAvailable()
{
    m_available.ResetContent();
    m_pSelDef = nullptr;
    if (!m_pFieldDefs)
        return;
    // Bundles the table, the report kinds and the sub-report context that IsOffered checks each
    // row against.
    const report_definitions::XFieldUse use{m_pFieldDefs, m_wKinds, m_nSubreportContext};
    for (const VFieldDefinition* row = m_pFieldDefs; row->caption; ++row) {
        if (!report_definitions::IsOffered(*row, use) || IsHiddenId(row->id))
            continue;
        // A row must carry every required variant: with m_wRequired 0x6, variants 0x7 pass ((0x7 &
        // 0x6) == 0x6) and 0x2 do not.
        if (m_wRequired && (row->GetVariants() & m_wRequired) != m_wRequired)
            continue;
        Offer(row->caption, row);
    }
}

// Refilled on each activation, because the style chosen on another page changes what HTML hides.
BOOL DlgPageReportFields::OnSetActive()
{
    FillAvailable();
    FillList();
    Refresh();
    return DlgPageReportItems::OnSetActive();
}

// Counts the listed fields and finds the selection's 1-based place among them; with fields 0 to 4,
// field 1 hidden and field 3 selected, the label reads "4 field(s), 1 hidden, #3 selected".
void DlgPageReportFields::UpdateLabels()
{
    if (!m_pReport)
        return;
    int listed = 0;
    int position = -1;
    for (int i = 0; i < m_pReport->GetFieldCount(); ++i)
        if (IsListed(i)) {
            if (i == m_nSelItem)
                position = listed;
            ++listed;
        }
    CString text;
    text.Format("%d field(s)", listed);
    CString more;
    if (m_pReport->GetFieldCount() > listed) {
        more.Format(", %d hidden", m_pReport->GetFieldCount() - listed);
        text += more;
    }
    // position stays -1 when the selected field is itself hidden, so no number is shown.
    if (Selected() && position >= 0) {
        more.Format(", #%d selected", position + 1);
        text += more;
    }
    m_count.SetText(text);
}

void DlgPageReportFields::UpdateOwnButtons()
{
    // Auto format needs at least two fields.
    GetDlgItem(IDC_FIELDS_AUTO_FORMAT)->EnableWindow(GetItemCount() > 1);
}

// Each field's offered flag becomes bit number kind of its table row's mask, or FALSE when its id
// has no row; no selection counts as kind 0.
void DlgPageReportFields::ApplyGoalFilter()
{
    if (!m_pReport)
        return;
    const int sel = m_goalFilter.GetCurSel();
    const int kind = sel >= 0 ? (int)m_goalFilter.GetItemData(sel) : 0;
    for (int i = 0; i < m_pReport->GetFieldCount(); ++i) {
        VReportData& field = *m_pReport->GetField(i);
        BOOL offered = FALSE;
        for (const rfd::XGoalFilter& filter : rfd::kGoalFilters)
            if (filter.id == field.GetId())
                offered = (filter.kinds >> kind) & 1;
        field.SetFlag(VReportData::flagOffered, offered);
    }
}

// The filter changes which fields are listed, so the list and the labels are rebuilt after it.
void DlgPageReportFields::OnGoalFilterChange()
{
    ApplyGoalFilter();
    FillList();
    Refresh();
}

// ConfirmNotEmpty gets whether the novice user option is on; a FALSE answer keeps the page active.
BOOL DlgPageReportFields::OnKillActive()
{
    if (m_pReport && !ConfirmNotEmpty(m_pSetup && m_pSetup->IsOption(VSetup::OptNoviceUser), "fields"))
        return FALSE;
    return DlgPageReportItems::OnKillActive();
}

// Returns FALSE without a dialog when the field maps to no sub-report type or there is no report
// list. The dialog opens on the current template, and the field takes the choice only on OK with a
// template chosen.
BOOL DlgPageReportFields::SelectSubreport(VReportData& field)
{
    const int type = report_definitions::SubreportTypeOfField(field.GetId());
    if (type < 0 || !m_pReportList)
        return FALSE;
    DlgSelectSubreport dialog(this);
    dialog.m_nType = type;
    dialog.m_pParent = m_pReport;
    dialog.m_pReportList = m_pReportList;
    dialog.m_pSetup = m_pSetup;
    dialog.m_pValues = m_pValueList;
    dialog.m_pDoc = m_pDoc;
    dialog.m_pColumnDefs = VReportFactory::GetColumnCatalogue(type);
    dialog.m_nKinds = report_definitions::SubreportKindsOfField(field.GetId(), m_nSubreportContext);
    dialog.m_strLeadingText = field.GetText();
    dialog.m_bUseRules = field.IsFlagSet(VReportData::flagColorRows);
    dialog.m_pChanged = m_pSelectListChanged;
    VReport* old = field.GetSubreportId() ? m_pReportList->FindReportById(field.GetSubreportId()) : nullptr;
    dialog.m_pChosen = old;
    if (dialog.DoModal() != IDOK || !dialog.m_pChosen)
        return FALSE;
    field.SetSubreportId(dialog.m_pChosen->GetID());
    field.SetFlag(VReportData::flagColorRows, dialog.m_bUseRules);
    // Counts change only when the template changed: the old template loses a reference, the new
    // one gains one, and m_bRefsChanged tells the sheet. Picking the same template again leaves
    // the counts as they were.
    if (dialog.m_pChosen != old) {
        if (old)
            old->AdjustRefCount(FALSE);
        dialog.m_pChosen->AdjustRefCount(TRUE);
        m_bRefsChanged = TRUE;
    }
    return TRUE;
}

// The unique_ptr owns the new field until the report takes it, so a cancelled sub-report or text
// dialog frees it. A sub-report field starts without a template and must get one; the static text
// field must get its text.
BOOL DlgPageReportFields::AddItem(const void* definition)
{
    if (!m_pReport)
        return FALSE;
    std::unique_ptr<VReportData> field(
        report_definitions::CreateField(*static_cast<const VFieldDefinition*>(definition)));
    field->SetSubreportId(0);
    if (field->IsSubreportField()) {
        if (!SelectSubreport(*field))
            return FALSE;
    } else if (field->GetId() == rfd::kStaticTextId) {
        DlgText text(this);
        text.m_strCaption = "Static text";
        if (text.DoModal() != IDOK)
            return FALSE;
        field->SetText(text.m_strText);
    }
    VReportData* added = field.release();
    m_pReport->AddField(added);
    // A new sub-report field is selected, so that its template can be chosen again at once.
    if (added->IsSubreportField())
        m_pSelItem = added;
    // Gives the new field an offered flag for the goal kind now selected.
    if (IsGoalReport())
        ApplyGoalFilter();
    return TRUE;
}

// Removing a sub-report field asks first, and No keeps the field. After Yes the template loses a
// reference; if that leaves it at 0, the user may queue it for deletion after OK.
BOOL DlgPageReportFields::RemoveSelected()
{
    if (!m_pReport)
        return FALSE;
    if (Selected()->IsSubreportField() && m_pReportList) {
        // A field whose template is gone has nothing to ask about.
        if (VReport* subreport = m_pReportList->FindReportById(Selected()->GetSubreportId())) {
            if (KiroApp().MessageBox1(IDS_REMOVE_SUBREPORT, subreport->GetName(),
                                      MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
                return FALSE;
            m_bRefsChanged = TRUE;
            if (subreport->AdjustRefCount(FALSE) == 0 &&
                KiroApp().MessageBox1(IDS_SUBREPORT_UNUSED, subreport->GetName(),
                                      MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES)
                m_pendingDeletions.Add(subreport->GetID());
        }
    }
    // The report hands the field back, and the page deletes it.
    delete m_pReport->RemoveField(m_nSelItem);
    return TRUE;
}

// A queued id is deleted only when the template still exists, is a counted sub-report and has no
// references left; the queue is emptied either way.
void DlgPageReportFields::RunPendingDeletions()
{
    for (INT_PTR i = 0; m_pReportList && i < m_pendingDeletions.GetSize(); ++i) {
        VReport* subreport = m_pReportList->FindReportById(m_pendingDeletions[i]);
        // A field may have chosen the template again meanwhile.
        if (subreport && VReportList::IsCountedSubreport(subreport) && subreport->GetRefCount() == 0)
            m_pReportList->Delete(subreport);
    }
    m_pendingDeletions.RemoveAll();
}

// Sub-report fields reopen the template choice instead of the format dialog. The Allows flags keep
// the dialog's own values when the id has no definition row.
void DlgPageReportFields::OnFormat()
{
    if (!Selected())
        return;
    if (Selected()->IsSubreportField()) {
        SelectSubreport(*Selected());
    } else {
        const VFieldDefinition* row = FindDefinition(Selected()->GetId());
        DlgReportFieldFormat dialog(this);
        dialog.m_pField = Selected();
        dialog.m_bHtml = IsHtml();
        if (row) {
            dialog.m_bAllowWidth = row->Allows(VFieldDefinition::allowWidth);
            dialog.m_bAllowLineFeed = row->Allows(VFieldDefinition::allowLineFeed);
            dialog.m_bAllowColon = row->Allows(VFieldDefinition::allowColon);
            dialog.m_bAllowUnit = row->Allows(VFieldDefinition::allowUnit);
        }
        if (dialog.DoModal() == IDOK)
            FillList();
    }
    // All rows are redrawn after either dialog, since a new sub-report choice changes the text and
    // properties columns.
    m_list.RedrawItems(0, m_list.GetItemCount() - 1);
    Refresh();
}

// AutoFormat works on every field of the report with the setup; the list is then refilled and
// redrawn to show the new values.
void DlgPageReportFields::OnAutoFormat()
{
    if (!m_pReport)
        return;
    field_auto_format::AutoFormat(*m_pReport, m_pSetup);
    FillList();
    m_list.RedrawItems(0, m_list.GetItemCount() - 1);
}

// Cell text of one column; the row argument is not used. For a sub-report field the data width
// reads "n/a", the leading text comes from its template's sub-data when there is any, and
// Properties names the template.
CString DlgPageReportFields::ItemText(const void* data, int, int subItem) const
{
    const auto* field = static_cast<const VReportData*>(data);
    const BOOL subreport = field->IsSubreportField();
    CString text;
    switch (subItem) {
    case rfd::colField:
        if (const VFieldDefinition* row = FindDefinition(field->GetId()))
            text = row->caption;
        break;
    // A width of 0 is shown as "sufficient".
    case rfd::colValueWidth:
        if (subreport)
            text = "n/a";
        else if (field->GetValueWidth())
            text.Format("%d", field->GetValueWidth());
        else
            text = "sufficient";
        break;
    case rfd::colText:
        text = field->GetText();
        if (subreport && m_pReportList)
            if (VReport* sub = m_pReportList->FindReportById(field->GetSubreportId()))
                if (VReportSubdata* subdata = sub->GetSubdata())
                    text = subdata->GetLeadingText();
        break;
    case rfd::colTextWidth:
        if (!subreport && field->GetTextWidth())
            text.Format("%d", field->GetTextWidth());
        else
            text = "sufficient";
        break;
    // Lists the set flags in the fixed order Colon, Unit, LF, joined by commas; a field with colon
    // and new line shows "Colon, LF".
    case rfd::colProperties:
        if (subreport) {
            text = "Subreport: " + SubreportName(*field);
        } else {
            const struct {
                int flag;
                const char* name;
            } properties[] = {{VReportData::flagColon, "Colon"},
                              {VReportData::flagUnit, "Unit"},
                              {VReportData::flagNewLine, "LF"}};
            for (const auto& property : properties)
                if (field->IsFlagSet(property.flag)) {
                    if (!text.IsEmpty())
                        text += ", ";
                    text += property.name;
                }
        }
        break;
    }
    return text;
}
