/*
 * Keeps, for each column, a text vector parallel to the combo box's items, while the box's own
 * string holds only the bound column. DrawItem paints either the single field text or the full
 * grid row from those vectors and the column widths. OnCtlColor records the drop-down list window
 * that DrawItem falls back on. InitColumns must run before rows are added or drawn, because it
 * sizes the per-column vectors that DrawItem indexes.
 */
#include "ui/CMultiColumnComboBox.h"

#include <algorithm>

BEGIN_MESSAGE_MAP(CMultiColumnComboBox, CComboBox)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CMultiColumnComboBox::CMultiColumnComboBox() { m_gridPen.CreatePen(PS_SOLID, 1, GetSysColor(COLOR_3DLIGHT)); }

void CMultiColumnComboBox::InitColumns(UINT columnCount, UINT boundColumn)
{
    m_nColumnCount = columnCount;
    // A bound column out of range falls back to column 0.
    m_nBoundColumn = boundColumn < columnCount ? boundColumn : 0;
    m_widths.assign(columnCount, 0);
    m_formats.assign(columnCount, 0);
    m_texts.assign(columnCount, {});
    if (!IsSimple()) {
        int width = GetDroppedWidth();
        // Each column first takes the list's width less 4; with a width of 100 and 3 columns, each
        // column is 96 and the list 6 + 3 × 97 = 297 pixels wide.
        std::fill(m_widths.begin(), m_widths.end(), width - 4);
        SetDroppedWidth((UINT)(6 + (int)columnCount * (width - 3)));
    }
    CWindowDC dc(this);
    // The item height comes from the height of a space in the window's DC, less 1.
    m_nItemHeight = dc.GetTextExtent(" ").cy - 1;
    SetItemHeight(-1, (UINT)m_nItemHeight);
}

void CMultiColumnComboBox::SetColumnWidthList(const std::vector<int>& widths)
{
    for (size_t i = 0; i < widths.size() && i < m_widths.size(); ++i)
        m_widths[i] = widths[i];
    if (m_widths.empty())
        return;
    // The width counts 7 pixels beside the first column and 1 per grid line beside each shown
    // later column; widths 50, 0 and 30 give 57 + 31 = 88.
    int total = m_widths[0] + 7;
    for (size_t i = 1; i < m_widths.size(); ++i) {
        if (m_widths[i] != 0)
            total += m_widths[i] + 1;
    }
    if (!IsSimple()) {
        SetDroppedWidth((UINT)total);
    } else {
        CRect rect;
        GetWindowRect(&rect);
        // A simple box has no separate list, so the box itself is widened instead.
        SetWindowPos(nullptr, 0, 0, total, rect.Height(), SWP_NOMOVE | SWP_NOZORDER);
    }
}

int CMultiColumnComboBox::AddRowTexts(const std::vector<CString>& texts)
{
    auto textOf = [&texts](UINT column) { return column < texts.size() ? texts[column] : CString(); };
    int row = AddString(textOf(m_nBoundColumn));
    if (row < 0)
        return row;
    for (UINT column = 0; column < m_nColumnCount; ++column) {
        std::vector<CString>& list = m_texts[column];
        // A sorted box may put the row in the middle; inserting at the same index in every column
        // keeps the texts lined up with the items, and min clamps an index past the end.
        list.insert(list.begin() + std::min((size_t)row, list.size()), textOf(column));
    }
    return row;
}

void CMultiColumnComboBox::ResetContent()
{
    CComboBox::ResetContent();
    // The per-column texts are cleared together with the items, so indexes stay in step.
    for (std::vector<CString>& list : m_texts)
        list.clear();
}

CString CMultiColumnComboBox::GetColumnText(int row, UINT column) const
{
    if (column >= m_texts.size() || row < 0 || (size_t)row >= m_texts[column].size())
        return CString();
    return m_texts[column][(size_t)row];
}

int CMultiColumnComboBox::GetColumnWidth(UINT column) const { return column < m_widths.size() ? m_widths[column] : 0; }

HBRUSH CMultiColumnComboBox::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
{
    // The list sends CTLCOLOR_LISTBOX before it paints, which is how the box learns the list's
    // window.
    if (nCtlColor == CTLCOLOR_LISTBOX && pWnd)
        m_hListWnd = pWnd->m_hWnd;
    return CComboBox::OnCtlColor(pDC, pWnd, nCtlColor);
}

void CMultiColumnComboBox::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    lpMeasureItemStruct->itemHeight = (UINT)m_nItemHeight;
}

void CMultiColumnComboBox::DrawColumnText(CDC* pDC, const CRect& rect, UINT column, int row) const
{
    CRect r = rect;
    pDC->DrawText(GetColumnText(row, column), &r,
                  (UINT)m_formats[column] | DT_SINGLELINE | DT_VCENTER | DT_NOCLIP | DT_NOPREFIX);
}

void CMultiColumnComboBox::KeepOnScreen(CWnd* list)
{
    CRect rect;
    list->GetWindowRect(&rect);
    int screenRight = GetSystemMetrics(SM_CXSCREEN);
    if (rect.right > screenRight)
        list->MoveWindow(rect.left - (rect.right - screenRight), rect.top, rect.Width(), rect.Height());
}

namespace multi_column_detail {

bool IsBlank(CString text)
{
    text.TrimLeft();
    return text.IsEmpty();
}

} // namespace multi_column_detail

using multi_column_detail::IsBlank;

void CMultiColumnComboBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect rect(lpDrawItemStruct->rcItem);
    int row = (int)lpDrawItemStruct->itemID;
    // ODA_FOCUS also counts as selected, so the focus rectangle is drawn in highlight colours.
    bool selected = (lpDrawItemStruct->itemAction & ODA_FOCUS) || (lpDrawItemStruct->itemState & ODS_SELECTED);
    bool enabled = IsWindowEnabled();
    COLORREF text = GetSysColor(selected && enabled ? COLOR_HIGHLIGHTTEXT : COLOR_WINDOWTEXT);
    COLORREF back = GetSysColor(selected && enabled ? COLOR_HIGHLIGHT : enabled ? COLOR_WINDOW : COLOR_BTNFACE);
    pDC->FillSolidRect(&rect, back);
    pDC->SetTextColor(text);
    pDC->SetBkColor(back);

    // The window drawn into: the DC's own (the box's selection field or its list), else the list
    // the box learnt.
    CWnd* window = pDC->GetWindow();
    if (!window && m_hListWnd)
        window = CWnd::FromHandle(m_hListWnd);
    if (!window) {
        AfxMessageBox("DropDownWindowPointer == NULL", MB_OK);
        return;
    }
    if (selected)
        pDC->DrawFocusRect(&rect);
    if (row < 0 || m_nColumnCount == 0)
        return;

    if (window == this || (lpDrawItemStruct->itemState & ODS_COMBOBOXEDIT)) {
        // The selection field: the bound column, or the first column that shows.
        UINT column = m_nBoundColumn;
        if (m_widths[column] == 0) {
            column = 0;
            while (column < m_nColumnCount && m_widths[column] == 0)
                ++column;
        }
        // A blank text (the space separator) would leave the field looking empty: the row's
        // first shown column with something to read stands in for it ("Space").
        if (column < m_nColumnCount && IsBlank(GetColumnText(row, column))) {
            for (UINT other = 0; other < m_nColumnCount; ++other)
                if (m_widths[other] != 0 && !IsBlank(GetColumnText(row, other))) {
                    column = other;
                    break;
                }
        }
        if (column < m_nColumnCount) {
            CRect field = rect;
            field.left += 1;
            DrawColumnText(pDC, field, column, row);
        }
        return;
    }

    // The row at the top of the list prompts the check that the dropped list fits on the screen.
    if (rect.top == 0 && !IsSimple())
        KeepOnScreen(window);
    CPen* oldPen = pDC->SelectObject(&m_gridPen);
    if (!selected) {
        pDC->MoveTo(rect.left, rect.bottom - 1);
        pDC->LineTo(rect.right, rect.bottom - 1);
    }
    // Only one hidden column at the end is stepped past, for the scroll-bar trim below.
    UINT last = m_nColumnCount - 1;
    if (last > 0 && m_widths[last] == 0)
        --last;
    bool scrolls = (window->GetStyle() & WS_VSCROLL) != 0;
    int x = rect.left + 2;
    for (UINT column = 0; column < m_nColumnCount; ++column) {
        if (m_widths[column] == 0)
            continue;
        int start = x;
        // The separator comes before every shown column except column 0 and column 1 when column 0
        // is hidden; with widths 40 and 60, the texts start 3 and 44 pixels right of the row's
        // left edge, with a line at 43.
        if (column >= 2 || (column == 1 && m_widths[0] != 0)) {
            start = x + 1;
            if (!selected) {
                pDC->MoveTo(start, rect.top);
                pDC->LineTo(start, rect.bottom);
            }
        }
        int end = start + m_widths[column];
        // In a scrolling list, the last shown column's text stops a scroll-bar width short, so the
        // bar does not cover it.
        int textRight = column == last && scrolls ? end - GetSystemMetrics(SM_CXVSCROLL) : end;
        DrawColumnText(pDC, CRect(start + 1, rect.top, textRight, rect.bottom), column, row);
        x = end;
    }
    pDC->SelectObject(oldPen);
}
