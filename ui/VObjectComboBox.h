// The drop-down list of catalogue objects (bikes, trails, shoes ...): each name in its object's
// colour, a marker before the current item, and a tooltip with the selected object's
// description. The dialog control is owner-drawn with fixed item height and has strings; the
// item data is the object shown (not owned), or null for an item without object.
#pragma once

#include "gui/afxcmn.h"
#include "gui/afxwin.h"

class VKiroObject;

class VObjectComboBox : public CComboBox {
    DECLARE_DYNAMIC(VObjectComboBox)
public:
    // Throws CResourceException* when the marker picture is missing.
    VObjectComboBox();
    ~VObjectComboBox() override;

    // Appends the object's name with the object as item data; the index, or CB_ERR/CB_ERRSPACE.
    int AddObject(VKiroObject* object);

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // One tool for the whole box; its text is asked for (TTN_NEEDTEXT).
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

protected:
    void PreSubclassWindow() override;
    // The selected object's description, wherever the mouse is over the box.
    afx_msg BOOL OnNeedToolText(UINT id, NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    CBitmap m_bmMarker;
};
