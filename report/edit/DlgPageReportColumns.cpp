/*
 * Edits the ordered columns of a column report through the item list of DlgPageReportItems. The
 * base calls the overrides here to count, fetch, move, add and remove columns and to draw their
 * text, and it offers the catalogue rows that OnInitDialog passes to Offer. Widths are shown as
 * "total/available" characters, or as percentages that must total 100 for HTML; on leaving, the
 * page offers to spread HTML widths to 100. The HTML border controls are shown only for HTML, and
 * the width label is hidden for delimited output. A right-click opens an alignment menu whose
 * commands reach OnAlign.
 */
#include "report/edit/DlgPageReportColumns.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/KiroServices.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "report/edit/DlgReportColumnFormat.h"
#include "report/edit/ReportTemplateIds.h"
#include "report/edit/VReportDefinitions.h"
#include "report/engine/VColumnReport.h"
#include "report/engine/VReportSubdata.h"

BEGIN_MESSAGE_MAP(DlgPageReportColumns, DlgPageReportItems)
    ON_COMMAND_RANGE(ID_COLUMN_ALIGN_LEFT, ID_COLUMN_ALIGN_RIGHT, OnAlign)
    ON_NOTIFY(NM_RCLICK, IDC_TEMPLATE_INCLUDED, OnListRightClick)
END_MESSAGE_MAP()

namespace report_columns_detail {

constexpr WORD kWidthKey = 2000;
// The enum values are the indexes of the kColumns rows, in the same order.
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
// The Flags column shows the letters of the set flags in this order; for example, bold plus
// underline shows "BU".
const XFlagLetter kFlagLetters[] = {
    {VColumn::flagBold, 'B'},
    {VColumn::flagItalic, 'I'},
    {VColumn::flagUnderline, 'U'},
    {VColumn::flagHtmlRules, 'R'},
};

// This upper limit bounds both the border spin and the border edit; the lower limit is 0.
constexpr int kMaxBorder = 6;
constexpr int kHtmlWidth = 100;

// The report types whose HTML columns may follow the colouring rules' formats.
bool AllowsHtmlRules(int type)
{
    return type == 5 || type == 8 || type == 10 || type == 12 || type == 34;
}

} // namespace report_columns_detail

namespace rcd = report_columns_detail;

DlgPageReportColumns::DlgPageReportColumns()
    : DlgPageReportItems(IDD_REPORT_COLUMNS, {IDC_COLUMNS_COUNT, rcd::kColumns, rcd::kWidthKey,
                                              "Add the column to the template", "Delete the column from the template"})
{
}

DlgPageReportColumns::~DlgPageReportColumns() = default;

BOOL DlgPageReportColumns::IsHtml() const { return m_pReport && m_pReport->IsFlagSet(VReport::flagHtml); }

BOOL DlgPageReportColumns::IsDelimited() const { return m_pReport && m_pReport->IsFlagSet(VReport::flagDelimited); }

int DlgPageReportColumns::GetAvailableWidth() const
{
    // In HTML the answer is 100 percent, whatever the line length.
    if (IsHtml())
        return rcd::kHtmlWidth;
    // For example, a line length of 80, a left margin of 5 and a sub-report indent of 4 leave 71.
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
    // The step is the shortfall from 100 shared evenly, and can be fractional or negative. For
    // example, widths 30, 30 and 30 give a step of 3.333. The first two columns become 33, with
    // their fractions carried to 0.667, and the last takes the rest, 34.
    const double step = (rcd::kHtmlWidth - widths) / (double)count;
    double carry = 0;
    int total = 0;
    std::vector<int> adjusted(count);
    for (int i = 0; i < count - 1; ++i) {
        double x = report.GetColumn(i)->GetWidth() + step;
        carry += x - std::trunc(x);
        // Each whole unit of carried fraction goes into the current column.
        while (carry >= 1) {
            x += 1;
            carry -= 1;
        }
        adjusted[i] = (int)std::trunc(x);
        total += adjusted[i];
    }
    // The last column takes whatever remains, so the sum is exactly 100 before the minimum-width
    // pass.
    adjusted[count - 1] = rcd::kHtmlWidth - total;
    // Narrow columns can come out at no width or less, which no cell takes: each keeps at least
    // one percent, paid for by the widest columns.
    int excess = 0;
    for (int& width : adjusted)
        if (width < 1) {
            excess += 1 - width;
            width = 1;
        }
    while (excess > 0) {
        int& widest = *std::max_element(adjusted.begin(), adjusted.end());
        // With more than 100 columns, every column reaches 1 before the excess is paid, and the
        // total stays above 100.
        if (widest <= 1)
            break;   // more columns than percents
        --widest;
        --excess;
    }
    for (int i = 0; i < count; ++i)
        report.GetColumn(i)->SetWidth((WORD)adjusted[i]);
}

const VCatalogueColumn* DlgPageReportColumns::FindDefinition(WORD id) const
{
    // Null when no definition table is set or no row has this id.
    if (!m_pColumnDefs)
        return nullptr;
    const int row = report_definitions::FindRow(m_pColumnDefs, id);
    return row >= 0 ? &m_pColumnDefs[row] : nullptr;
}

BOOL DlgPageReportColumns::OnInitDialog()
{
    DlgPageReportItems::OnInitDialog();
    m_border.SubclassDlgItem(IDC_COLUMNS_BORDER, this);
    m_width.SubclassDlgItem(IDC_COLUMNS_WIDTH, this);
    if (IsHtml()) {
        // These controls are made visible only for HTML templates.
        for (UINT id : {IDC_COLUMNS_BORDER_LABEL, IDC_COLUMNS_BORDER, IDC_COLUMNS_BORDER_SPIN})
            GetDlgItem(id)->ShowWindow(SW_SHOW);
        if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_COLUMNS_BORDER_SPIN)))
            spin->SetRange(0, rcd::kMaxBorder);
        m_border.SetRange(0, rcd::kMaxBorder);
        // IsHtml being true means m_pReport is set, so it can be used without a check here.
        m_border.SetValue(m_pReport->GetBorder());
    }
    if (IsDelimited())
        m_width.ShowWindow(SW_HIDE);
    FillList();

    const int type = m_pReport ? m_pReport->GetReportType() : 0;
    // The definition table ends at a row with a null title. Each offered row pointer is what
    // AddItem later receives as its definition.
    if (m_pColumnDefs)
        for (const VCatalogueColumn* row = m_pColumnDefs; row->title; ++row)
            if (report_definitions::IsColumnOffered(*row, type, m_wKinds, m_wRequired))
                Offer(row->title, row);
    CheckDlgButton(IDC_COLUMNS_UNITS, m_pReport && m_pReport->IsFlagSet(VReport::flagUnitsRow) ? BST_CHECKED : BST_UNCHECKED);
    UpdateButtons();
    return TRUE;
}

int DlgPageReportColumns::GetItemCount() const { return m_pReport ? m_pReport->GetColumnCount() : 0; }

// Unlike GetItemCount, these two use m_pReport without a check, so they need it set.
void* DlgPageReportColumns::GetItemAt(int index) const { return m_pReport->GetColumn(index); }

BOOL DlgPageReportColumns::MoveItem(int from, int to) { return m_pReport->MoveColumn(from, to); }

void DlgPageReportColumns::UpdateLabels()
{
    if (!m_pReport)
        return;
    if (!IsDelimited()) {
        const int total = GetTotalWidth();
        const int available = GetAvailableWidth();
        CString text;
        text.Format("%d/%d", total, available);
        // When the columns are too wide, for example "85/71", the label uses the highlight-text
        // colour.
        m_width.SetTextColor(GetSysColor(total > available ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT));
        m_width.SetText(text);
    }
    CString count;
    count.Format("%d field(s) included", m_pReport->GetColumnCount());
    if (Selected()) {
        CString selected;
        // The selected column is shown one-based, matching the "#" column.
        selected.Format(", #%d selected", m_nSelItem + 1);
        count += selected;
    }
    m_count.SetText(count);
}

BOOL DlgPageReportColumns::OnSetActive()
{
    UpdateLabels();
    return DlgPageReportItems::OnSetActive();
}

BOOL DlgPageReportColumns::OnKillActive()
{
    if (!m_pReport)
        return DlgPageReportItems::OnKillActive();
    // An empty list may be refused here, depending on m_bConfirmEmpty.
    if (!ConfirmNotEmpty(m_bConfirmEmpty, "columns"))
        return FALSE;
    const int total = GetTotalWidth();
    // Without columns there is nothing to spread to 100 percent.
    if (IsHtml() && total != rcd::kHtmlWidth && m_pReport->GetColumnCount() > 0) {
        // Answering No keeps the widths, and the page still closes.
        if (KiroApp().MessageBox1(IDS_HTML_WIDTH_NOT_100, total < rcd::kHtmlWidth ? "less" : "more",
                                  MB_YESNO | MB_ICONQUESTION) == IDYES) {
            AdjustWidthsTo100(*m_pReport);
            m_list.Invalidate();
        }
    } else if (!IsHtml() && !IsDelimited() && GetAvailableWidth() < total) {
        KiroApp().MessageBoxCaptioned(CString(KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_LINE_SHORTER_THAN_COLUMNS)),
                                      MB_ICONWARNING);
    }
    // The border is stored only for HTML templates.
    if (IsHtml())
        m_pReport->SetBorder((WORD)m_border.GetValue());
    m_pReport->SetFlag(VReport::flagUnitsRow, IsDlgButtonChecked(IDC_COLUMNS_UNITS) == BST_CHECKED);
    return DlgPageReportItems::OnKillActive();
}

BOOL DlgPageReportColumns::AddItem(const void* definition)
{
    if (!m_pReport)
        return FALSE;
    VColumn* column = CreateCatalogueColumn(*static_cast<const VCatalogueColumn*>(definition));
    // When the report does not take the new column, the page deletes it. TRUE is returned either
    // way.
    if (m_pReport->AddColumn(column) < 0)
        delete column;
    return TRUE;
}

BOOL DlgPageReportColumns::RemoveSelected()
{
    m_pReport->DeleteColumn(m_nSelItem);
    return TRUE;
}

void DlgPageReportColumns::OnFormat()
{
    if (!Selected())
        return;
    // The catalogue row supplies the field's title and its minimum width. Without a row, the
    // format dialog keeps its own minimum.
    const VCatalogueColumn* row = FindDefinition(Selected()->GetId());
    DlgReportColumnFormat dialog(this);
    dialog.m_pColumn = Selected();
    dialog.m_pszTitle = row ? row->title : nullptr;
    if (row)
        dialog.m_wMinWidth = row->width;
    // The maximum width is the line length, even for HTML.
    dialog.m_wMaxWidth = m_pReport->GetLineLength();
    dialog.m_bHtml = IsHtml();
    dialog.m_bRulesAllowed = rcd::AllowsHtmlRules(m_pReport->GetReportType());
    if (dialog.DoModal() == IDOK) {
        m_list.RedrawItems(m_nSelItem, m_nSelItem);
        UpdateLabels();
    }
}

void DlgPageReportColumns::OnAlign(UINT id)
{
    // The alignment value is the command's offset from ID_COLUMN_ALIGN_LEFT, so left gives 0. An
    // unchanged alignment causes no redraw.
    const int alignment = (int)(id - ID_COLUMN_ALIGN_LEFT);
    if (!Selected() || Selected()->GetAlignment() == alignment)
        return;
    Selected()->SetAlignment(alignment);
    m_list.RedrawItems(m_nSelItem, m_nSelItem);
}

CString DlgPageReportColumns::ItemText(const void* data, int index, int subItem) const
{
    const auto* column = static_cast<const VColumn*>(data);
    CString text;
    switch (subItem) {
    case rcd::colNumber: text.Format("%d", index + 1); break;
    case rcd::colField:
        if (const VCatalogueColumn* row = FindDefinition(column->GetId()))
            text = row->title;
        break;
    case rcd::colHeading: text = column->GetTitle(); break;
    case rcd::colWidth: text.Format("%d", column->GetWidth()); break;
    case rcd::colAlign: {
        VStringTbl alignments(IDS_TBL_ALIGNMENTS);
        // The alignment number indexes the alignments string table; a missing entry leaves the
        // cell empty.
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
            // Outside HTML the format flags do not apply, so the cell shows only "-".
            text = "-";
        }
        break;
    }
    return text;
}

void DlgPageReportColumns::OnListRightClick(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    if (!Selected())
        return;
    CMenu menu;
    if (!menu.LoadMenu(IDR_COLUMN_ALIGNMENT))
        return;
    CPoint point;
    GetCursorPos(&point);
    // The menu's commands go to this page, where ON_COMMAND_RANGE sends them to OnAlign. A result
    // of 1 marks the click as handled.
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
    *pResult = 1;
}
