// A list box whose items are pictures of an image list (no text), each with a user data value;
// the sport editor chooses an icon with it, a goal page a symbol. The dialog control must be an
// owner-drawn list box of fixed height. Items come only through AddItem: the string messages are
// refused. Outside the box, item data is the user data.
#pragma once

#include "gui/afxcmn.h"
#include "gui/afxctrl.h"

// What the box keeps per item, as the item data of the list box underneath.
struct ImageListItemData {
    int nImage = -1;
    DWORD dwUserData = 0;
};

class CImageListBox : public CListBox {
    DECLARE_DYNAMIC(CImageListBox)
public:
    CImageListBox() = default;
    ~CImageListBox() override;

    // The images to draw (not owned); items get the height of image 0 and 3 pixels. Returns the
    // previous list.
    CImageList* SetImageList(CImageList* pImageList);
    CImageList* GetImageList() const { return m_pImageList; }
    // The new item's index; LB_ERR for an image the list does not have.
    int AddItem(int nImage, DWORD dwUserData = 0);

    // Hooks of derived boxes; they see the user data where the structures carry item data.
    // MeasureItem may only raise the height of a variable-height box.
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;
    int CompareItem(LPCOMPAREITEMSTRUCT lpCompareItemStruct) override;
    void DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct) override;
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    BOOL OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;

protected:
    afx_msg int OnCreate(LPCREATESTRUCT lpCreateStruct);
    afx_msg LRESULT OnStringMessage(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnGetItemData(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetItemData(WPARAM wParam, LPARAM lParam);
    afx_msg LRESULT OnSetItemHeight(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    // The record of an item, from the list box underneath; null for none.
    ImageListItemData* RecordOf(int index);
    int MinimumItemHeight() const { return m_nImageHeight + 3; }

    CImageList* m_pImageList = nullptr;
    int m_nImageWidth = 0;
    int m_nImageHeight = 0;
};
