#include "report/edit/DlgPageReportColumns.h"

#include <cmath>

#include "core/KiroServices.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "report/edit/DlgReportColumnFormat.h"
#include "report/edit/ReportTemplateIds.h"
#include "report/edit/VReportDefinitions.h"
#include "report/engine/VColumnReport.h"
#include "report/engine/VReportSubdata.h"

BEGIN_MESSAGE_MAP(DlgPageReportColumns, CPropertyPage)
    ON_LBN_SELCHANGE(IDC_TEMPLATE_AVAILABLE, OnAvailableChange)
    ON_LBN_DBLCLK(IDC_TEMPLATE_AVAILABLE, OnAvailableDoubleClick)
    ON_BN_CLICKED(IDC_TEMPLATE_ADD, OnAdd)
    ON_BN_CLICKED(IDC_TEMPLATE_REMOVE, OnRemove)
    ON_BN_CLICKED(IDC_TEMPLATE_UP, OnUp)
    ON_BN_CLICKED(IDC_TEMPLATE_DOWN, OnDown)
    ON_BN_CLICKED(IDC_TEMPLATE_FORMAT, OnFormat)
    ON_COMMAND_RANGE(ID_COLUMN_ALIGN_LEFT, ID_COLUMN_ALIGN_RIGHT, OnAlign)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_TEMPLATE_INCLUDED, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_TEMPLATE_INCLUDED, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_TEMPLATE_INCLUDED, OnListDoubleClick)
    ON_NOTIFY(NM_RCLICK, IDC_TEMPLATE_INCLUDED, OnListRightClick)
    ON_NOTIFY(LVN_KEYDOWN, IDC_TEMPLATE_INCLUDED, OnListKey)
END_MESSAGE_MAP()

namespace report_columns_detail {

constexpr WORD kWidthKey = 2000;
enum Column : int { colNumber, colField, colHeading, colWidth, colAlign, colFlags };

const ListColumnInfo kColumns[] = {
    {"#", LVCFMT_LEFT, 25, "The column number"},
    {"Field", LVCFMT_LEFT, 100, "The name of the data field"},
    {"Text", LVCFMT_LEFT, 130, "The column header text used in the report"},
    {"Width", LVCFMT_RIGHT, 50, "The column width in no. of characters."},
    {"Align", LVCFMT_LEFT, 45, "Column alignment (right, center or left)"},
    {"Flags", LVCFMT_RIGHT, 38, "Formatting flags (Bold, Italic, Underline and apply HTML Rules)"},
    {nullptr, 0, 0, nullptr},
};

// The letters of the HTML format flags, in the order the column shows them.
struct XFlagLetter {
    int flag;
    char letter;
};
const XFlagLetter kFlagLetters[] = {
    {VColumn::flagBold, 'B'},
    {VColumn::flagItalic, 'I'},
    {VColumn::flagUnderline, 'U'},
    {VColumn::flagHtmlRules, 'R'},
};

constexpr int kMaxBorder = 6;
constexpr int kHtmlWidth = 100;

// The report types whose HTML columns may follow the colouring rules' formats.
bool AllowsHtmlRules(int type)
{
    return type == 5 || type == 8 || type == 10 || type == 12 || type == 34;
}

} // namespace report_columns_detail

namespace rcd = report_columns_detail;

DlgPageReportColumns::DlgPageReportColumns() : CPropertyPage(IDD_REPORT_COLUMNS) {}

DlgPageReportColumns::~DlgPageReportColumns() = default;

BOOL DlgPageReportColumns::IsHtml() const { return m_pReport && m_pReport->IsFlagSet(VReport::flagHtml); }

BOOL DlgPageReportColumns::IsDelimited() const { return m_pReport && m_pReport->IsFlagSet(VReport::flagDelimited); }

int DlgPageReportColumns::GetAvailableWidth() const
{
    if (IsHtml())
        return rcd::kHtmlWidth;
    int width = m_pReport ? m_pReport->GetLineLength() - m_pReport->GetLeftMargin() : 0;
    if (m_pSubdata)
        width -= m_pSubdata->GetIndent();
    return width;
}

int DlgPageReportColumns::GetTotalWidth() const
{
    const int count = m_pReport ? m_pReport->GetColumnCount() : 0;
    int total = 0;
    for (int i = 0; i < count; ++i)
        total += m_pReport->GetColumn(i)->GetWidth();
    // Text output puts one blank between columns; HTML widths are bare percentages.
    if (count > 1 && !IsHtml())
        total += count - 1;
    return total;
}

void DlgPageReportColumns::AdjustWidthsTo100(VColumnReport& report)
{
    const int count = report.GetColumnCount();
    if (count == 0)
        return;
    int widths = 0;
    for (int i = 0; i < count; ++i)
        widths += report.GetColumn(i)->GetWidth();
    const double step = (rcd::kHtmlWidth - widths) / (double)count;
    double carry = 0;
    int total = 0;
    for (int i = 0; i < count - 1; ++i) {
        VColumn* column = report.GetColumn(i);
        double x = column->GetWidth() + step;
        carry += x - std::trunc(x);
        while (carry >= 1) {
            x += 1;
            carry -= 1;
        }
        column->SetWidth((WORD)std::trunc(x));
        total += column->GetWidth();
    }
    VColumn* last = report.GetColumn(count - 1);
    last->SetWidth((WORD)(rcd::kHtmlWidth - total));
}

const VCatalogueColumn* DlgPageReportColumns::FindDefinition(WORD id) const
{
    if (!m_pColumnDefs)
        return nullptr;
    const int row = report_definitions::FindRow(m_pColumnDefs, id);
    return row >= 0 ? &m_pColumnDefs[row] : nullptr;
}

BOOL DlgPageReportColumns::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_help.Attach(this, IDD_REPORT_COLUMNS);
    m_list.SubclassDlgItem(IDC_TEMPLATE_INCLUDED, this);
    m_available.SubclassDlgItem(IDC_TEMPLATE_AVAILABLE, this);
    m_border.SubclassDlgItem(IDC_COLUMNS_BORDER, this);
    m_width.SubclassDlgItem(IDC_COLUMNS_WIDTH, this);
    m_count.SubclassDlgItem(IDC_COLUMNS_COUNT, this);
    if (IsHtml()) {
        for (UINT id : {IDC_COLUMNS_BORDER_LABEL, IDC_COLUMNS_BORDER, IDC_COLUMNS_BORDER_SPIN})
            GetDlgItem(id)->ShowWindow(SW_SHOW);
        if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_COLUMNS_BORDER_SPIN)))
            spin->SetRange(0, rcd::kMaxBorder);
        m_border.SetRange(0, rcd::kMaxBorder);
        m_border.SetValue(m_pReport->GetBorder());
    }
    if (IsDelimited())
        m_width.ShowWindow(SW_HIDE);
    m_tips.Create(this);
    m_tips.AddTool(GetDlgItem(IDC_TEMPLATE_ADD), "Add the column to the template");
    m_tips.AddTool(GetDlgItem(IDC_TEMPLATE_REMOVE), "Delete the column from the template");
    m_list.SetupColumns(rcd::kColumns, m_pValueList, rcd::kWidthKey, LIST_WIDTH_KEY);
    FillList();
    m_count.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));

    const int type = m_pReport ? m_pReport->GetReportType() : 0;
    if (m_pColumnDefs)
        for (const VCatalogueColumn* row = m_pColumnDefs; row->title; ++row)
            if (report_definitions::IsColumnOffered(*row, type, m_wKinds, m_wRequired)) {
                const int index = m_available.AddString(row->title);
                m_available.SetItemDataPtr(index, (void*)row);
            }
    CheckDlgButton(IDC_COLUMNS_UNITS, m_pReport && m_pReport->IsFlagSet(VReport::flagUnitsRow) ? BST_CHECKED : BST_UNCHECKED);
    UpdateButtons();
    return TRUE;
}

BOOL DlgPageReportColumns::PreTranslateMessage(MSG* pMsg)
{
    m_tips.RelayEvent(pMsg);
    return CPropertyPage::PreTranslateMessage(pMsg);
}

void DlgPageReportColumns::FillList()
{
    m_list.DeleteAllItems();
    m_nSelColumn = -1;
    const int count = m_pReport ? m_pReport->GetColumnCount() : 0;
    for (int i = 0; i < count; ++i)
        m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, i, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)m_pReport->GetColumn(i));
    if (m_pSelColumn) {
        m_nSelColumn = m_list.SelectItemByData(m_pSelColumn);
        if (m_nSelColumn < 0)
            m_pSelColumn = nullptr;
    }
}

void DlgPageReportColumns::UpdateButtons()
{
    const int count = m_pReport ? m_pReport->GetColumnCount() : 0;
    const BOOL selected = m_pSelColumn != nullptr;
    GetDlgItem(IDC_TEMPLATE_ADD)->EnableWindow(m_pSelDef != nullptr);
    GetDlgItem(IDC_TEMPLATE_REMOVE)->EnableWindow(selected);
    GetDlgItem(IDC_TEMPLATE_FORMAT)->EnableWindow(selected);
    GetDlgItem(IDC_TEMPLATE_UP)->EnableWindow(selected && m_nSelColumn > 0 && count > 1);
    GetDlgItem(IDC_TEMPLATE_DOWN)->EnableWindow(selected && m_nSelColumn < count - 1);
}

void DlgPageReportColumns::UpdateLabels()
{
    if (!m_pReport)
        return;
    if (!IsDelimited()) {
        const int total = GetTotalWidth();
        const int available = GetAvailableWidth();
        CString text;
        text.Format("%d/%d", total, available);
        m_width.SetTextColor(GetSysColor(total > available ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        m_width.SetText(text);
    }
    CString count;
    count.Format("%d field(s) included", m_pReport->GetColumnCount());
    if (m_pSelColumn) {
        CString selected;
        selected.Format(", #%d selected", m_nSelColumn + 1);
        count += selected;
    }
    m_count.SetText(count);
}

BOOL DlgPageReportColumns::OnSetActive()
{
    if (m_pEmptyAccepted)
        *m_pEmptyAccepted = 0;
    UpdateLabels();
    return CPropertyPage::OnSetActive();
}

BOOL DlgPageReportColumns::OnKillActive()
{
    if (!m_pReport)
        return CPropertyPage::OnKillActive();
    if (m_bConfirmEmpty && m_pReport->GetColumnCount() == 0) {
        if (KiroApp().MessageBox1(IDS_NOTHING_INCLUDED, "columns", MB_YESNO | MB_ICONQUESTION) != IDYES)
            return FALSE;
        if (m_pEmptyAccepted)
            *m_pEmptyAccepted = 1;
    }
    const int total = GetTotalWidth();
    // Without columns there is nothing to spread to 100 percent.
    if (IsHtml() && total != rcd::kHtmlWidth && m_pReport->GetColumnCount() > 0) {
        if (KiroApp().MessageBox1(IDS_HTML_WIDTH_NOT_100, total < rcd::kHtmlWidth ? "less" : "more",
                                  MB_YESNO | MB_ICONQUESTION) == IDYES) {
            AdjustWidthsTo100(*m_pReport);
            m_list.Invalidate();
        }
    } else if (!IsHtml() && !IsDelimited() && GetAvailableWidth() < total) {
        KiroApp().MessageBoxCaptioned(CString(KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_LINE_SHORTER_THAN_COLUMNS)),
                                      MB_ICONWARNING);
    }
    if (IsHtml())
        m_pReport->SetBorder((WORD)m_border.GetValue());
    m_list.SaveColumnWidths(m_pValueList, rcd::kWidthKey, LIST_WIDTH_KEY);
    m_pReport->SetFlag(VReport::flagUnitsRow, IsDlgButtonChecked(IDC_COLUMNS_UNITS) == BST_CHECKED);
    return CPropertyPage::OnKillActive();
}

void DlgPageReportColumns::OnAvailableChange()
{
    const int index = m_available.GetCurSel();
    m_pSelDef = index >= 0 ? static_cast<const VCatalogueColumn*>(m_available.GetItemDataPtr(index)) : nullptr;
    UpdateButtons();
}

void DlgPageReportColumns::OnAvailableDoubleClick()
{
    OnAvailableChange();
    if (m_pSelDef)
        OnAdd();
}

void DlgPageReportColumns::OnAdd()
{
    if (!m_pSelDef || !m_pReport)
        return;
    VColumn* column = CreateCatalogueColumn(*m_pSelDef);
    if (m_pReport->AddColumn(column) < 0)
        delete column;
    m_pSelDef = nullptr;
    m_available.SetCurSel(-1);
    FillList();
    UpdateButtons();
    UpdateLabels();
}

void DlgPageReportColumns::OnRemove()
{
    if (!m_pSelColumn)
        return;
    m_pReport->DeleteColumn(m_nSelColumn);
    m_pSelColumn = nullptr;
    m_nSelColumn = -1;
    FillList();
    UpdateButtons();
    UpdateLabels();
}

void DlgPageReportColumns::Move(int step)
{
    if (!m_pSelColumn || !m_pReport->MoveColumn(m_nSelColumn, m_nSelColumn + step))
        return;
    FillList();
    UpdateButtons();
    UpdateLabels();
}

void DlgPageReportColumns::OnUp() { Move(-1); }

void DlgPageReportColumns::OnDown() { Move(1); }

void DlgPageReportColumns::OnFormat()
{
    if (!m_pSelColumn)
        return;
    const VCatalogueColumn* row = FindDefinition(m_pSelColumn->GetId());
    DlgReportColumnFormat dialog(this);
    dialog.m_pColumn = m_pSelColumn;
    dialog.m_pszTitle = row ? row->title : nullptr;
    if (row)
        dialog.m_wMinWidth = row->width;
    dialog.m_wMaxWidth = m_pReport->GetLineLength();
    dialog.m_bHtml = IsHtml();
    dialog.m_bRulesAllowed = rcd::AllowsHtmlRules(m_pReport->GetReportType());
    if (dialog.DoModal() == IDOK) {
        m_list.RedrawItems(m_nSelColumn, m_nSelColumn);
        UpdateLabels();
    }
}

void DlgPageReportColumns::OnAlign(UINT id)
{
    const int alignment = (int)(id - ID_COLUMN_ALIGN_LEFT);
    if (!m_pSelColumn || m_pSelColumn->GetAlignment() == alignment)
        return;
    m_pSelColumn->SetAlignment(alignment);
    m_list.RedrawItems(m_nSelColumn, m_nSelColumn);
}

void DlgPageReportColumns::OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
    if (!(info->item.mask & LVIF_TEXT))
        return;
    const auto* column = reinterpret_cast<const VColumn*>(info->item.lParam);
    if (!column)
        return;
    CString text;
    switch (info->item.iSubItem) {
    case rcd::colNumber: text.Format("%d", info->item.iItem + 1); break;
    case rcd::colField:
        if (const VCatalogueColumn* row = FindDefinition(column->GetId()))
            text = row->title;
        break;
    case rcd::colHeading: text = column->GetTitle(); break;
    case rcd::colWidth: text.Format("%d", column->GetWidth()); break;
    case rcd::colAlign: {
        VStringTbl alignments(IDS_TBL_ALIGNMENTS);
        if (LPCTSTR item = alignments.GetItem(column->GetAlignment()))
            text = item;
        break;
    }
    case rcd::colFlags:
        if (IsHtml()) {
            for (const rcd::XFlagLetter& letter : rcd::kFlagLetters)
                if (column->IsFlagSet(letter.flag))
                    text += letter.letter;
        } else {
            text = "-";
        }
        break;
    }
    info->item.pszText = m_list.KeepDisplayText(text);
}

void DlgPageReportColumns::OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(pNMHDR));
    if (m_list.IsSelecting())
        return;
    const int focus = m_list.GetSelectedCount() > 0 ? m_list.GetFocusItem() : -1;
    m_nSelColumn = focus;
    m_pSelColumn = focus >= 0 ? reinterpret_cast<VColumn*>(m_list.GetItemData(focus)) : nullptr;
    UpdateButtons();
    UpdateLabels();
}

void DlgPageReportColumns::OnListDoubleClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    if (m_pSelColumn)
        OnFormat();
}

void DlgPageReportColumns::OnListRightClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    if (!m_pSelColumn)
        return;
    CMenu menu;
    if (!menu.LoadMenu(IDR_COLUMN_ALIGNMENT))
        return;
    CPoint point;
    GetCursorPos(&point);
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
    *pResult = 1;
}

void DlgPageReportColumns::OnListKey(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    if (reinterpret_cast<NMLVKEYDOWN*>(pNMHDR)->wVKey == VK_DELETE && m_pSelColumn)
        OnRemove();
}
