// The report list of the program's dialogs: one row per record (the item data points at it, the
// texts come on demand), columns from a static table with their widths kept in the document's
// value store, header tooltips, a sort arrow in the header, the selection tracked for the owner
// and "No items to display" while the list is empty.
//
// Owners follow one pattern: construct the list as a member, subclass the dialog's control
// (DDX_Control), SetupColumns, read the sort state, fill (DeleteAllItems, InsertItem with
// LPSTR_TEXTCALLBACK and the record as data), SortItems, SelectItemByData with the remembered
// record; answer LVN_GETDISPINFO with KeepDisplayText, call TrackSelection first in every
// LVN_ITEMCHANGED handler (and do nothing more while IsSelecting), sort on HDN_ITEMCLICK
// (ascending for a new column, the other direction for the same one), and on closing save the
// widths and the sort state.
#pragma once

#include "gui/afxcmn.h"
#include "gui/afxwin.h"

class VValueList;
class VKiroObject;

// One row of a column table. A table ends at the first row whose width is 0 or less.
struct ListColumnInfo {
    const char* title;
    int format;             // LVCFMT_LEFT or LVCFMT_RIGHT
    int width;              // pixels
    const char* tooltip;    // the header tip, or null
};

// What an owner sorts by; it hands it to SortItems, which passes it to the compare function.
// Owners whose compare function needs more derive from it.
struct ListSortInfo {
    int column = 0;
    BOOL ascending = TRUE;

    // A header click: the sorted column turns round, another one sorts ascending.
    void Click(int clicked)
    {
        ascending = clicked != column ? TRUE : !ascending;
        column = clicked;
    }
};

// Where a goes against b in a list sorted one way (direction 1) or the other (-1).
template <typename T>
int ListOrder(const T& a, const T& b, int direction)
{
    return a == b ? 0 : (a > b ? direction : -direction);
}

// Owners keep column widths under these sub-keys of their dialog key (a second list of the same
// dialog under the second).
constexpr int LIST_WIDTH_KEY = 32000;
constexpr int LIST_WIDTH_KEY_SECOND = 31000;

// The list's header: the sorted column's item is drawn by the header itself, with an arrow.
class CKiroHeaderCtrl : public CHeaderCtrl {
    DECLARE_DYNAMIC(CKiroHeaderCtrl)
public:
    CKiroHeaderCtrl() = default;

    // Moves the arrow to the column (-1: none) pointing up for ascending; returns the column that
    // had it. A column once sorted stays drawn by the header, without the arrow.
    int SetSortColumn(int column, BOOL ascending);
    int GetSortColumn() const { return m_nSortColumn; }
    BOOL IsSortAscending() const { return m_bSortAscending; }

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;
    // The width DrawItem needs for an item's whole title: its margins, and the arrow's room on the
    // sorted column.
    void MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct) override;

private:
    int m_nSortColumn = -1;
    BOOL m_bSortAscending = TRUE;
};

class CKiroListCtrl : public CListCtrl {
    DECLARE_DYNAMIC(CKiroListCtrl)
public:
    CKiroListCtrl();
    ~CKiroListCtrl() override;

    // Deletes every column, then inserts one per table row; with a store each width comes from
    // (dialog key, sub-key base + column), the table's width by default; widths are 16 bits.
    void SetupColumns(const ListColumnInfo* columns, VValueList* store, WORD dialogKey, int subKeyBase);
    // Stores the width of every header column; nothing without a store.
    void SaveColumnWidths(VValueList* store, WORD dialogKey, int subKeyBase);
    // Sorts with the owner's compare function (it gets the items' data and the info) and puts the
    // header's arrow on the info's column. Returns the sort's result.
    int SortItems(PFNLVCOMPARE compare, ListSortInfo* info);
    // A copy of the text for an LVN_GETDISPINFO answer; it stays valid until three more texts
    // were asked of this list.
    LPTSTR KeepDisplayText(const CString& text);

    // Selects, focuses and shows the item with this data and deselects every other; its index,
    // or -1 when no item has it. Owners ignore the item changes meanwhile (IsSelecting).
    int SelectItemByData(const void* data);
    int SelectItemByDataWorker(const void* data) { return SelectItemByData(data); }
    // The first item with this data, -1 for none.
    int FindItemByData(const void* data) const;
    // Counts the selection and follows the focus from an LVN_ITEMCHANGED notification; returns
    // the selected count. While the list selects by itself it changes nothing.
    int TrackSelection(const NMLISTVIEW* change);
    // Every item goes and the selected count becomes 0 (the focused item is kept until the next
    // selection or focus change).
    BOOL DeleteAllItems();

    // A header tip for a column (its title when the text is null); FALSE outside report view,
    // for a column the header does not have, or when the title cannot be read.
    BOOL AddHeaderTip(int column, LPCTSTR text);
    // The row at a client point and, through column, its column; -1 when no visible row is there.
    int HitTestEx(CPoint point, int* column) const;

    int GetFocusItem() const { return m_nFocusItem; }
    void* GetFocusedObject() const { return m_pFocusData; }
    BOOL IsSelecting() const { return m_bSelecting; }
    // The selected count as TrackSelection keeps it.
    int GetSelectedCount() const { return m_nSelectedCount; }
    // Row and column of the last left-button press (-1 row: none).
    int GetClickedItem() const { return m_nClickedItem; }
    int GetClickedColumn() const { return m_nClickedColumn; }
    CKiroHeaderCtrl& GetSortHeader() { return m_header; }
    // To tell which list a header notification comes from.
    HWND GetHeaderWnd() const { return m_header.GetSafeHwnd(); }
    // Whether the owner's notification is a click on an item of this list's header; the column
    // goes to leftClicked for the left button, -1 for another one.
    BOOL IsHeaderClick(const NMHDR* notification, int* leftClicked) const;

    // While FALSE the user cannot resize column 0.
    BOOL m_bFirstColumnResizable = TRUE;

    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void PreSubclassWindow() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnPaint();
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kDisplayTexts = 3;

    // A column's header rectangle as the tips use it (scrolled with the list).
    CRect HeaderTipRect(int column) const;
    void UpdateHeaderTips();
    int HeaderItemCount() const;

    CToolTipCtrl m_headerTips;
    CKiroHeaderCtrl m_header;
    int m_nClickedItem = -1;
    int m_nClickedColumn = 0;
    int m_nSelectedCount = 0;
    int m_nFocusItem = -1;
    void* m_pFocusData = nullptr;
    BOOL m_bSelecting = FALSE;
    CString m_displayTexts[kDisplayTexts];
    LPTSTR m_pDisplayTexts[kDisplayTexts] = {};
    int m_nNextDisplayText = 0;
};

// A list of catalogue objects, each row in its object's colour. Every item's data is a
// VKiroObject.
class CKiroObjectListCtrl : public CKiroListCtrl {
    DECLARE_DYNAMIC(CKiroObjectListCtrl)
public:
    CKiroObjectListCtrl() = default;
    // The focused item's object, null when there is none.
    VKiroObject* GetFocusedKiroObject() const;
    // The custom drawing of a list whose items' data are VKiroObjects: each row in its object's
    // colour. For owners whose list is a plain CKiroListCtrl.
    static void DrawInObjectColours(NMHDR* pNMHDR, LRESULT* pResult);

protected:
    afx_msg void OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()
};
