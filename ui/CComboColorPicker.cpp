/*
 * Fills a combo box with the 16 table colours, using each colour as its item's data, and draws
 * every item as a swatch. Filling happens on OnCreate or PreSubclassWindow, whichever applies, and
 * m_bFilled ensures it happens only once. The selection getters map the selected position straight
 * onto the table, so they rely on the items staying in table order.
 */
#include "ui/CComboColorPicker.h"

BEGIN_MESSAGE_MAP(CComboColorPicker, CComboBox)
    ON_WM_CREATE()
END_MESSAGE_MAP()

const COLORREF CComboColorPicker::kColors[kColorCount] = {
    RGB(0, 0, 0),       RGB(128, 0, 0),   RGB(0, 128, 0),   RGB(128, 128, 0), RGB(0, 0, 128),   RGB(128, 0, 128),
    RGB(0, 128, 128),   RGB(192, 192, 192), RGB(128, 128, 128), RGB(255, 0, 0), RGB(0, 255, 0),   RGB(255, 255, 0),
    RGB(0, 0, 255),     RGB(255, 0, 255), RGB(0, 255, 255), RGB(255, 255, 255),
};

int CComboColorPicker::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CComboBox::OnCreate(lpCreateStruct) == -1)
        return -1;
    FillList();
    return 0;
}

void CComboColorPicker::PreSubclassWindow()
{
    CComboBox::PreSubclassWindow();
    FillList();
}

void CComboColorPicker::FillList()
{
    // Guards against a second fill when both paths run for the same window.
    if (m_bFilled)
        return;
    for (COLORREF color : kColors) {
        // Without strings an item is its data.
        int item = AddString(reinterpret_cast<LPCTSTR>((DWORD_PTR)color));
        // If the list runs out of space, it stops filling, and the items already added remain.
        if (item == CB_ERRSPACE)
            break;
        // SelectColor reads this value back when searching for a colour.
        SetItemData(item, color);
    }
    m_bFilled = 1;
}

COLORREF CComboColorPicker::GetSelectedColor() const
{
    int selected = GetCurSel();
    // The selected position is used directly as the table index: item 9 gives RGB(255, 0, 0), and
    // no selection (-1) gives black.
    return selected >= 0 && selected < kColorCount ? kColors[selected] : RGB(0, 0, 0);
}

int CComboColorPicker::GetSelectedIndex() const
{
    // Goes through the colour, and the table colours are distinct, so this returns the selected
    // position. With no selection the colour is black, which makes the result 0.
    COLORREF color = GetSelectedColor();
    for (int i = 0; i < kColorCount; ++i) {
        if (kColors[i] == color)
            return i;
    }
    return -1;
}

void CComboColorPicker::SelectColor(COLORREF color)
{
    // Searches the item data, not the table, and stops at the first match.
    for (int i = 0; i < GetCount(); ++i) {
        if ((COLORREF)GetItemData(i) == color) {
            SetCurSel(i);
            return;
        }
    }
}

void CComboColorPicker::SelectIndex(int index)
{
    if (index >= 0 && index < kColorCount)
        SelectColor(kColors[index]);
}

void CComboColorPicker::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    COLORREF oldText = pDC->GetTextColor();
    COLORREF oldBack = pDC->GetBkColor();
    CRect rect(lpDrawItemStruct->rcItem);
    // DrawFocusRect works by XOR, so a focus-only action toggles the rectangle on or off.
    if (lpDrawItemStruct->itemAction & ODA_FOCUS) {
        pDC->DrawFocusRect(&rect);
    } else if (lpDrawItemStruct->itemAction & ODA_DRAWENTIRE) {
        if (lpDrawItemStruct->itemState & ODS_FOCUS)
            pDC->DrawFocusRect(&rect);
        else
            pDC->ExtTextOut(0, 0, ETO_OPAQUE, &rect, CString());
    }
    // itemID is -1 when there is no item to draw, as with an empty list; only the focus handling
    // above applies then.
    if ((int)lpDrawItemStruct->itemID >= 0) {
        CRect swatch = rect;
        // The swatch sits 2 pixels inside the item and gets a black frame.
        swatch.DeflateRect(2, 2);
        CBrush brush((COLORREF)lpDrawItemStruct->itemData);
        pDC->FillRect(&swatch, &brush);
        pDC->FrameRect(&swatch, CBrush::FromHandle((HBRUSH)GetStockObject(BLACK_BRUSH)));
    }
    // The DC's colours are put back as they were found.
    pDC->SetTextColor(oldText);
    pDC->SetBkColor(oldBack);
}
