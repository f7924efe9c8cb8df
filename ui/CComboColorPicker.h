// A drop-down list of the 16 standard colours drawn as swatches, for choosing an object's or a
// report's colour. The dialog control must be an owner-drawn drop-down list of fixed item height
// without strings; the list fills itself however the control is attached (created or subclassed).
#pragma once

#include "gui/afxwin.h"

class CComboColorPicker : public CComboBox {
public:
    static constexpr int kColorCount = 16;
    // The colours in item order: black, the dark colours, the greys, the bright colours, white.
    static const COLORREF kColors[kColorCount];

    CComboColorPicker() = default;

    // The table colour of the selected item; black without a selection.
    COLORREF GetSelectedColor() const;
    // The table index of the selected colour; -1 when it is not in the table.
    int GetSelectedIndex() const;
    // Selects the first item of the colour; an unknown colour changes nothing.
    void SelectColor(COLORREF color);
    // Selects the colour of table index 0 to 15; other indexes change nothing.
    void SelectIndex(int index);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    void PreSubclassWindow() override;
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    DECLARE_MESSAGE_MAP()

private:
    void FillList();

    int m_bFilled = 0;
};
