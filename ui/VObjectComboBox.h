// The drop-down list of catalogue objects (bikes, trails, shoes ...): each name in its object's
// colour, a marker before the current item, and a tooltip with the selected object's
// description. The dialog control is owner-drawn with fixed item height and has strings.
//
// An item holds its object by id in the object's list and finds it again whenever it is drawn
// or read, since a dialog opened over the box (the objects manager over the entry sheet) may
// delete the object while the box can still be painted: a deleted object reads and draws as
// none. The item data is the box's own; ObjectAt gives an item's object.
#pragma once

#include <memory>
#include <vector>

#include "core/VRecordRef.h"
#include "gui/afxcmn.h"
#include "gui/afxwin.h"

class VKiroObject;

class VObjectComboBox : public CComboBox {
    DECLARE_DYNAMIC(VObjectComboBox)
public:
    // Throws CResourceException* when the marker picture is missing.
    VObjectComboBox();
    ~VObjectComboBox() override;

    // Each returns the item's index, or CB_ERR/CB_ERRSPACE.
    // An object of the list, under its name.
    int AddObject(VKiroObject& object, const VBaseList& list);
    // A stand-in that is in no list (such as "no bike"), under its name; the caller keeps it as
    // long as the box holds it.
    int AddStandIn(VKiroObject& standIn);
    // An item without object, with its text.
    int AddNone(LPCTSTR text);
    // The item's object; null for an item without one, one whose object is gone, or no item.
    VKiroObject* ObjectAt(int index) const;
    // Makes the first item whose object has the id the current one; FALSE when there is none.
    BOOL SelectById(WORD id);

    DWORD_PTR GetItemData(int) const = delete;
    void* GetItemDataPtr(int) const = delete;
    int SetItemData(int, DWORD_PTR) = delete;
    int SetItemDataPtr(int, void*) = delete;

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    void DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct) override;
    // One tool for the whole box; its text is asked for (TTN_NEEDTEXT).
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override;

protected:
    void PreSubclassWindow() override;
    // The selected object's description, wherever the mouse is over the box.
    afx_msg BOOL OnNeedToolText(UINT id, NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    struct XItem {
        VRecordRef<VKiroObject> object;
        VKiroObject* standIn = nullptr;
    };
    int AddItem(LPCTSTR text, std::unique_ptr<XItem> item);
    static VKiroObject* ItemObject(ULONG_PTR data);

    CBitmap m_bmMarker;
    // The items' data, until the box lets the item go.
    std::vector<std::unique_ptr<XItem>> m_items;
};
