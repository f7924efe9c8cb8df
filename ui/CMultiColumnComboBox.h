// A drop-down combo box whose list shows several text columns with grid lines while its
// selection field shows one of them, the bound column, which is also the box's own string (a
// sorted box sorts, and searches find, by it). The date options page lists date formats with
// examples in it, the gearing calculator its tables. The dialog control must be an owner-drawn
// combo box of fixed height with strings.
#pragma once

#include <vector>

#include "gui/afxwin.h"

class CMultiColumnComboBox : public CComboBox {
public:
    CMultiColumnComboBox();

    // Sets the columns up, each as wide as the list (later SetColumnWidths sets them).
    void InitColumns(UINT columnCount, UINT boundColumn);
    // Column widths in pixels from column 0 on; a width of 0 hides its column. Columns left
    // out keep their width.
    template <typename... Widths>
    void SetColumnWidths(int width0, Widths... widths)
    {
        SetColumnWidthList({width0, (int)widths...});
    }
    // A row of texts from column 0 on (columns left out stay empty); returns its index in the
    // box, which a sorted box chooses by the bound column's text.
    template <typename... Texts>
    int AddRow(LPCTSTR text0, const Texts&... texts)
    {
        return AddRowTexts({CString(text0), CString(texts)...});
    }
    void ResetContent();
    // The text of a row in a column (empty outside the rows and columns).
    CString GetColumnText(int row, UINT column) const;
    UINT GetColumnCount() const { return m_nColumnCount; }
    int GetColumnWidth(UINT column) const;
    // The drop-down list window the box learnt when its list first showed; null before.
    CWnd* GetDroppedListWindow() const { return m_hListWnd ? CWnd::FromHandle(m_hListWnd) : nullptr; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

protected:
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor);
    DECLARE_MESSAGE_MAP()

private:
    void SetColumnWidthList(const std::vector<int>& widths);
    int AddRowTexts(const std::vector<CString>& texts);
    BOOL IsSimple() const { return (GetStyle() & 3) == CBS_SIMPLE; }
    void DrawColumnText(CDC* pDC, const CRect& rect, UINT column, int row) const;
    // Moves a drop-down list that reaches beyond the right screen edge back inside.
    static void KeepOnScreen(CWnd* list);

    UINT m_nColumnCount = 0;
    UINT m_nBoundColumn = 0;
    int m_nItemHeight = 12;
    CPen m_gridPen;
    std::vector<int> m_widths;
    std::vector<int> m_formats;
    // Per column, the texts in the order of the box's items.
    std::vector<std::vector<CString>> m_texts;
    HWND m_hListWnd = nullptr;
};
