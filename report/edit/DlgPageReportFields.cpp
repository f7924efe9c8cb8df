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

BEGIN_MESSAGE_MAP(DlgPageReportFields, CPropertyPage)
    ON_LBN_SELCHANGE(IDC_TEMPLATE_AVAILABLE, OnAvailableChange)
    ON_LBN_DBLCLK(IDC_TEMPLATE_AVAILABLE, OnAvailableDoubleClick)
    ON_BN_CLICKED(IDC_TEMPLATE_ADD, OnAdd)
    ON_BN_CLICKED(IDC_TEMPLATE_REMOVE, OnRemove)
    ON_BN_CLICKED(IDC_TEMPLATE_UP, OnUp)
    ON_BN_CLICKED(IDC_TEMPLATE_DOWN, OnDown)
    ON_BN_CLICKED(IDC_TEMPLATE_FORMAT, OnFormat)
    ON_BN_CLICKED(IDC_FIELDS_AUTO_FORMAT, OnAutoFormat)
    ON_CBN_SELCHANGE(IDC_FIELDS_GOAL_FILTER, OnGoalFilterChange)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_TEMPLATE_INCLUDED, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_TEMPLATE_INCLUDED, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_TEMPLATE_INCLUDED, OnListDoubleClick)
    ON_NOTIFY(LVN_KEYDOWN, IDC_TEMPLATE_INCLUDED, OnListKey)
END_MESSAGE_MAP()

namespace report_fields_detail {

constexpr WORD kWidthKey = 2001;
enum Column : int { colField, colValueWidth, colText, colTextWidth, colProperties };

const ListColumnInfo kColumns[] = {
    {"Field", LVCFMT_LEFT, 90, "The name of the datafield"},
    {"Data width", LVCFMT_LEFT, 70, "Width of the datafield"},
    {"Leading text", LVCFMT_LEFT, 100, "Leading text used in the report"},
    {"Text width", LVCFMT_LEFT, 65, "Width of the leading text"},
    {"Properties", LVCFMT_LEFT, 65, "Datafield properties"},
    {nullptr, 0, 0, nullptr},
};

constexpr int kGoalReportType = 30;
constexpr WORD kStaticTextId = 12;
constexpr WORD kFirstFormattedId = 20;
// The rule lines and the page escape, which HTML writes otherwise.
const WORD kHtmlHiddenIds[] = {2, 3, 5, 6, 7, 8, 9};

// Which goal kinds offer a field of the goal analysis report: bit k for kind k, bit 0 for all.
struct XGoalFilter {
    WORD id;
    WORD kinds;
};
const XGoalFilter kGoalFilters[] = {
    {300, 0xffff}, {208, 0xffff}, {20, 0xffff},   {319, 0xffff},  {24, 0xffff},   {200, 0xffff},
    {203, 0xffff}, {275, 0xffff}, {3, 0xffff},    {4, 0xffff},    {5, 0xffff},    {6, 0xffff},
    {7, 0xffff},   {8, 0xffff},   {9, 0xffff},    {13, 0xffff},   {314, 0x0043},  {315, 0x0085},
    {316, 0x0141}, {140, 0x0043}, {317, 0x0003},  {102, 0x0085},  {206, 0x0085},  {148, 0x0109},
    {322, 0x0109}, {320, 0x000f}, {1007, 0x014f}, {1006, 0x00b1}, {1008, 0x017f},
};

} // namespace report_fields_detail

namespace rfd = report_fields_detail;

DlgPageReportFields::DlgPageReportFields() : CPropertyPage(IDD_REPORT_FIELDS) {}

DlgPageReportFields::~DlgPageReportFields() = default;

BOOL DlgPageReportFields::IsHtml() const { return m_pReport && m_pReport->IsFlagSet(VReport::flagHtml); }

BOOL DlgPageReportFields::IsGoalReport() const
{
    return m_pReport && m_pReport->GetReportType() == rfd::kGoalReportType;
}

BOOL DlgPageReportFields::IsHiddenId(WORD id) const
{
    if (!IsHtml())
        return FALSE;
    for (WORD hidden : rfd::kHtmlHiddenIds)
        if (id == hidden)
            return TRUE;
    return FALSE;
}

BOOL DlgPageReportFields::IsListed(const VReportData& field) const
{
    return field.IsFlagSet(VReportData::flagOffered) && !IsHiddenId(field.GetId());
}

const VFieldDefinition* DlgPageReportFields::FindDefinition(WORD id) const
{
    if (!m_pFieldDefs)
        return nullptr;
    const int row = report_definitions::FindRow(m_pFieldDefs, id);
    return row >= 0 ? &m_pFieldDefs[row] : nullptr;
}

CString DlgPageReportFields::SubreportName(const VReportData& field) const
{
    const VReport* subreport = m_pReportList ? m_pReportList->FindReportById(field.GetSubreportId()) : nullptr;
    return subreport ? subreport->GetName() : CString();
}

BOOL DlgPageReportFields::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_help.Attach(this, IDD_REPORT_FIELDS);
    m_list.SubclassDlgItem(IDC_TEMPLATE_INCLUDED, this);
    m_available.SubclassDlgItem(IDC_TEMPLATE_AVAILABLE, this);
    m_goalFilter.SubclassDlgItem(IDC_FIELDS_GOAL_FILTER, this);
    m_count.SubclassDlgItem(IDC_FIELDS_COUNT, this);
    m_tips.Create(this);
    m_tips.AddTool(GetDlgItem(IDC_TEMPLATE_ADD), "Add the field to the template");
    m_tips.AddTool(GetDlgItem(IDC_TEMPLATE_REMOVE), "Delete the field from the template");
    if (IsGoalReport()) {
        m_goalFilter.ShowWindow(SW_SHOW);
        m_goalFilter.SetDroppedWidth(m_goalFilter.GetDroppedWidth() * 3);
        m_tips.AddTool(&m_goalFilter, "Apply goal type filter");
        m_goalFilter.SetItemData(m_goalFilter.AddString("<all goals>"), 0);
        for (int kind = VGoal::kindDistance; kind <= VGoal::kindLast; ++kind)
            m_goalFilter.SetItemData(m_goalFilter.AddString(VGoal::FormatKindText(kind, VGoal::NoReferenceKind)), kind);
        m_goalFilter.SetCurSel(0);
        ApplyGoalFilter();
    } else if (m_pReport) {
        for (int i = 0; i < m_pReport->GetFieldCount(); ++i)
            m_pReport->GetField(i)->SetFlag(VReportData::flagOffered, TRUE);
    }
    m_list.SetupColumns(rfd::kColumns, m_pValueList, rfd::kWidthKey, LIST_WIDTH_KEY);
    m_count.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    return TRUE;
}

BOOL DlgPageReportFields::PreTranslateMessage(MSG* pMsg)
{
    m_tips.RelayEvent(pMsg);
    return CPropertyPage::PreTranslateMessage(pMsg);
}

void DlgPageReportFields::FillAvailable()
{
    m_available.ResetContent();
    m_pSelDef = nullptr;
    if (!m_pFieldDefs)
        return;
    const report_definitions::XFieldUse use{m_pFieldDefs, m_wKinds, m_nSubreportContext};
    for (const VFieldDefinition* row = m_pFieldDefs; row->caption; ++row) {
        if (!report_definitions::IsOffered(*row, use) || IsHiddenId(row->id))
            continue;
        if (m_wRequired && (row->GetVariants() & m_wRequired) != m_wRequired)
            continue;
        m_available.SetItemDataPtr(m_available.AddString(row->caption), (void*)row);
    }
}

BOOL DlgPageReportFields::OnSetActive()
{
    FillAvailable();
    FillList();
    UpdateCountLabel();
    UpdateButtons();
    if (m_pEmptyAccepted)
        *m_pEmptyAccepted = 0;
    return CPropertyPage::OnSetActive();
}

void DlgPageReportFields::FillList()
{
    m_list.DeleteAllItems();
    int row = 0;
    int selectedIndex = -1;
    const int count = m_pReport ? m_pReport->GetFieldCount() : 0;
    for (int i = 0; i < count; ++i) {
        VReportData* field = m_pReport->GetField(i);
        if (!IsListed(*field))
            continue;
        m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, row++, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)field);
        if (field == m_pSelField)
            selectedIndex = i;
    }
    if (selectedIndex >= 0 && m_list.SelectItemByData(m_pSelField) >= 0) {
        m_nSelField = selectedIndex;
        m_bSubreportSel = m_pSelField->IsSubreportField();
    } else {
        m_pSelField = nullptr;
        m_nSelField = -1;
        m_bSubreportSel = FALSE;
    }
}

void DlgPageReportFields::UpdateCountLabel()
{
    if (!m_pReport)
        return;
    int listed = 0;
    int position = -1;
    for (int i = 0; i < m_pReport->GetFieldCount(); ++i)
        if (IsListed(*m_pReport->GetField(i))) {
            if (i == m_nSelField)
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
    if (m_pSelField && position >= 0) {
        more.Format(", #%d selected", position + 1);
        text += more;
    }
    m_count.SetText(text);
}

void DlgPageReportFields::UpdateButtons()
{
    const int count = m_pReport ? m_pReport->GetFieldCount() : 0;
    const BOOL selected = m_pSelField != nullptr;
    GetDlgItem(IDC_TEMPLATE_ADD)->EnableWindow(m_pSelDef != nullptr);
    GetDlgItem(IDC_TEMPLATE_REMOVE)->EnableWindow(selected);
    GetDlgItem(IDC_TEMPLATE_UP)->EnableWindow(selected && m_nSelField > 0 && count > 1);
    GetDlgItem(IDC_TEMPLATE_DOWN)->EnableWindow(selected && m_nSelField < count - 1);
    GetDlgItem(IDC_TEMPLATE_FORMAT)->EnableWindow(selected && m_pSelField->GetId() >= rfd::kFirstFormattedId);
    GetDlgItem(IDC_FIELDS_AUTO_FORMAT)->EnableWindow(count > 1);
}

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

void DlgPageReportFields::OnGoalFilterChange()
{
    ApplyGoalFilter();
    FillList();
    UpdateCountLabel();
    UpdateButtons();
}

BOOL DlgPageReportFields::OnKillActive()
{
    if (m_pReport && m_pSetup && m_pSetup->IsOption(VSetup::OptNoviceUser) && m_pReport->GetFieldCount() == 0) {
        if (KiroApp().MessageBox1(IDS_NOTHING_INCLUDED, "fields", MB_YESNO | MB_ICONQUESTION) != IDYES)
            return FALSE;
        if (m_pEmptyAccepted)
            *m_pEmptyAccepted = 1;
    }
    m_list.SaveColumnWidths(m_pValueList, rfd::kWidthKey, LIST_WIDTH_KEY);
    return CPropertyPage::OnKillActive();
}

void DlgPageReportFields::OnAvailableChange()
{
    const int index = m_available.GetCurSel();
    m_pSelDef = index >= 0 ? static_cast<const VFieldDefinition*>(m_available.GetItemDataPtr(index)) : nullptr;
    UpdateButtons();
}

void DlgPageReportFields::OnAvailableDoubleClick()
{
    OnAvailableChange();
    if (m_pSelDef)
        OnAdd();
}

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
    if (dialog.m_pChosen != old) {
        if (old)
            old->AdjustRefCount(FALSE);
        dialog.m_pChosen->AdjustRefCount(TRUE);
        m_bRefsChanged = TRUE;
    }
    return TRUE;
}

void DlgPageReportFields::OnAdd()
{
    if (!m_pSelDef || !m_pReport)
        return;
    std::unique_ptr<VReportData> field(report_definitions::CreateField(*m_pSelDef));
    field->SetSubreportId(0);
    if (field->IsSubreportField()) {
        if (!SelectSubreport(*field))
            return;
    } else if (field->GetId() == rfd::kStaticTextId) {
        DlgText text(this);
        text.m_strCaption = "Static text";
        if (text.DoModal() != IDOK)
            return;
        field->SetText(text.m_strText);
    }
    VReportData* added = field.release();
    m_pReport->AddField(added);
    if (added->IsSubreportField())
        m_pSelField = added;
    if (IsGoalReport())
        ApplyGoalFilter();
    m_pSelDef = nullptr;
    m_available.SetCurSel(-1);
    FillList();
    UpdateCountLabel();
    UpdateButtons();
}

void DlgPageReportFields::OnRemove()
{
    if (!m_pSelField || !m_pReport)
        return;
    if (m_pSelField->IsSubreportField() && m_pReportList) {
        // A field whose template is gone has nothing to ask about.
        if (VReport* subreport = m_pReportList->FindReportById(m_pSelField->GetSubreportId())) {
            if (KiroApp().MessageBox1(IDS_REMOVE_SUBREPORT, subreport->GetName(),
                                      MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
                return;
            m_bRefsChanged = TRUE;
            if (subreport->AdjustRefCount(FALSE) == 0 &&
                KiroApp().MessageBox1(IDS_SUBREPORT_UNUSED, subreport->GetName(),
                                      MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES)
                m_pendingDeletions.Add(subreport->GetID());
        }
    }
    delete m_pReport->RemoveField(m_nSelField);
    m_pSelField = nullptr;
    m_nSelField = -1;
    FillList();
    UpdateCountLabel();
    UpdateButtons();
}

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

void DlgPageReportFields::Move(int step)
{
    if (!m_pSelField || !m_pReport->SwapFields(m_nSelField, m_nSelField + step))
        return;
    FillList();
    UpdateCountLabel();
    UpdateButtons();
}

void DlgPageReportFields::OnUp() { Move(-1); }

void DlgPageReportFields::OnDown() { Move(1); }

void DlgPageReportFields::OnFormat()
{
    if (!m_pSelField)
        return;
    if (m_pSelField->IsSubreportField()) {
        SelectSubreport(*m_pSelField);
    } else {
        const VFieldDefinition* row = FindDefinition(m_pSelField->GetId());
        DlgReportFieldFormat dialog(this);
        dialog.m_pField = m_pSelField;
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
    m_list.RedrawItems(0, m_list.GetItemCount() - 1);
    UpdateCountLabel();
    UpdateButtons();
}

void DlgPageReportFields::OnAutoFormat()
{
    if (!m_pReport)
        return;
    field_auto_format::AutoFormat(*m_pReport, m_pSetup);
    FillList();
    m_list.RedrawItems(0, m_list.GetItemCount() - 1);
}

void DlgPageReportFields::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    if (!(info->item.mask & LVIF_TEXT))
        return;
    const auto* field = reinterpret_cast<const VReportData*>(info->item.lParam);
    if (!field)
        return;
    const BOOL subreport = field->IsSubreportField();
    CString text;
    switch (info->item.iSubItem) {
    case rfd::colField:
        if (const VFieldDefinition* row = FindDefinition(field->GetId()))
            text = row->caption;
        break;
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
    info->item.pszText = m_list.KeepDisplayText(text);
}

void DlgPageReportFields::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(pNMHDR));
    if (m_list.IsSelecting())
        return;
    m_pSelField = m_list.GetSelectedCount() > 0 ? static_cast<VReportData*>(m_list.GetFocusedObject()) : nullptr;
    m_nSelField = -1;
    for (int i = 0; m_pSelField && i < m_pReport->GetFieldCount(); ++i)
        if (m_pReport->GetField(i) == m_pSelField)
            m_nSelField = i;
    m_bSubreportSel = m_pSelField && m_pSelField->IsSubreportField();
    UpdateButtons();
    UpdateCountLabel();
}

void DlgPageReportFields::OnListDoubleClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    if (m_pSelField)
        OnRemove();
}

void DlgPageReportFields::OnListKey(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (reinterpret_cast<NMLVKEYDOWN*>(pNMHDR)->wVKey == VK_DELETE && m_pSelField)
        OnRemove();
}
