/*
 * Keeps each row tied to a record through its item data and shows the record's IsSelected flag as
 * the row's tick image. A click or Space reaches ToggleRow, which first sends the owner
 * TLN_TICKING (a nonzero answer vetoes), then flips the flag, redraws the row's box and sends
 * TLN_TICKED. The static helpers give owners the count line, the column texts and the SortItems
 * order for the same records. SetupTicks has to run once the control is attached and before rows
 * are inserted, since their image indexes point into its image list.
 */
#include "ui/CKiroTickListCtrl.h"

#include <cstring>
#include <iterator>

#include "core/VBaseList.h"
#include "core/VKiroObject.h"
#include "core/VSetup.h"
#include "ui/UiResourceIds.h"

IMPLEMENT_DYNAMIC(CKiroTickListCtrl, CKiroListCtrl)

BEGIN_MESSAGE_MAP(CKiroTickListCtrl, CKiroListCtrl)
    ON_NOTIFY_REFLECT_EX(NM_CLICK, OnClick)
    ON_NOTIFY_REFLECT_EX(LVN_KEYDOWN, OnKeyDown)
END_MESSAGE_MAP()

namespace tick_list_detail {

constexpr int kTickWidth = 12;

} // namespace tick_list_detail

void CKiroTickListCtrl::SetupTicks()
{
    // The image list is created only once, so a second SetupTicks call reuses it; white is the
    // mask colour, so the bitmap's white pixels paint transparent.
    if (!m_ticks.GetSafeHandle())
        m_ticks.Create(IDB_GROUP_CHECKS, tick_list_detail::kTickWidth, 0, RGB(255, 255, 255));
    SetImageList(&m_ticks, LVSIL_SMALL);
}

int CKiroTickListCtrl::TickImage(const VBase& record) { return record.IsSelected() ? imageTicked : imageUnticked; }

int CKiroTickListCtrl::InsertRecord(int row, VBase* record, int image)
{
    // Text is left to LVN_GETDISPINFO; the record pointer goes into lParam, where UpdateTick,
    // ToggleRow and CompareRecords read it back, so each record must stay alive as long as its
    // row.
    return InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, row, LPSTR_TEXTCALLBACK, 0, 0,
                      image >= 0 ? image : TickImage(*record), reinterpret_cast<LPARAM>(record));
}

void CKiroTickListCtrl::UpdateTick(int row)
{
    const auto* record = reinterpret_cast<const VBase*>(GetItemData(row));
    if (!record)
        return;
    // Only the image is written (LVIF_IMAGE); the row's text and item data stay as they are.
    SetItem(row, 0, LVIF_IMAGE, nullptr, TickImage(*record), 0, 0, 0);
    Update(row);
}

LRESULT CKiroTickListCtrl::NotifyOwner(UINT code, int row, VBase* record)
{
    CWnd* owner = GetParent();
    if (!owner)
        return 0;
    // Zero-initialised, so the NMLISTVIEW fields not set below reach the owner as 0.
    NMLISTVIEW note = {};
    note.hdr.hwndFrom = GetSafeHwnd();
    note.hdr.idFrom = (UINT_PTR)GetDlgCtrlID();
    note.hdr.code = code;
    note.iItem = row;
    note.lParam = reinterpret_cast<LPARAM>(record);
    // wParam and idFrom both carry the control id, so the owner's ON_NOTIFY entries for this id
    // match; the handler's *pResult comes back as the result.
    return owner->SendMessage(WM_NOTIFY, (WPARAM)GetDlgCtrlID(), reinterpret_cast<LPARAM>(&note));
}

BOOL CKiroTickListCtrl::ToggleRow(int row)
{
    // A row outside the list, such as -1 from a click beside the rows or from no focused item,
    // yields no record and nothing happens.
    auto* record = row >= 0 && row < GetItemCount() ? reinterpret_cast<VBase*>(GetItemData(row)) : nullptr;
    if (!record || NotifyOwner(TLN_TICKING, row, record) != 0)
        return FALSE;
    // The flag turns before TLN_TICKED goes out, so the owner's handler already counts the new
    // state.
    record->ToggleSelected();
    UpdateTick(row);
    NotifyOwner(TLN_TICKED, row, record);
    return TRUE;
}

// A click ticks the row under the mouse; one beside the rows ticks nothing.
BOOL CKiroTickListCtrl::OnClick(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    ToggleRow(reinterpret_cast<NMITEMACTIVATE*>(pNMHDR)->iItem);
    // FALSE lets the parent receive NM_CLICK as well, after the reflected handler.
    return FALSE;
}

BOOL CKiroTickListCtrl::OnKeyDown(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    // GetNextItem returns -1 when no row has the focus, and ToggleRow turns that down.
    if (reinterpret_cast<NMLVKEYDOWN*>(pNMHDR)->wVKey == VK_SPACE)
        ToggleRow(GetNextItem(-1, LVNI_FOCUSED));
    return FALSE;
}

CString CKiroTickListCtrl::CountText(const VBaseList& list)
{
    int selected = 0;
    // Counts by walking the whole list; with 3 of 5 records selected, the text is "3 selected out
    // of 5".
    for (POSITION pos = list.GetHeadPosition(); pos;)
        if (VBaseList::RecordAt(list.GetNext(pos))->IsSelected())
            ++selected;
    CString text;
    text.Format("%d selected out of %d", selected, (int)list.GetCount());
    return text;
}

CString CKiroTickListCtrl::RecordText(const VBase& record, int column, const VSetup* setup)
{
    static const LPCTSTR kStates[] = {"Enabled", "Disabled", "Unusable"};
    auto* object = dynamic_cast<VKiroObject*>(const_cast<VBase*>(&record));
    switch (column) {
    case sortName: {
        const auto* named = dynamic_cast<const VBaseName*>(&record);
        return named ? named->GetName() : CString();
    }
    case sortCreated: return record.GetCreated().Format(setup ? setup->GetDateFormatString().GetString() : nullptr);
    case sortStatus: {
        // A record that is not a VKiroObject gets state -1, which, like any value past the table,
        // gives an empty text.
        const int state = object ? object->GetStatus() : -1;
        return state >= 0 && state < (int)std::size(kStates) ? CString(kStates[state]) : CString();
    }
    case sortSport: return object ? object->GetSportName() : CString();
    default: return CString();
    }
}

int CALLBACK CKiroTickListCtrl::CompareRecords(LPARAM left, LPARAM right, LPARAM infoParam)
{
    const auto* info = reinterpret_cast<const ListSortInfo*>(infoParam);
    auto* a = reinterpret_cast<VBase*>(left);
    auto* b = reinterpret_cast<VBase*>(right);
    // A descending sort multiplies by -1, turning each ascending answer around.
    const int direction = info->ascending ? 1 : -1;
    if (info->column == sortCreated)
        return ListOrder(a->GetCreated(), b->GetCreated(), direction);
    if (info->column == sortName) {
        const auto* nameA = dynamic_cast<const VBaseName*>(a);
        const auto* nameB = dynamic_cast<const VBaseName*>(b);
        // The strcmp result is compared against 0; when either record lacks a name, the two count
        // as equal.
        return nameA && nameB ? ListOrder(std::strcmp(nameA->GetName(), nameB->GetName()), 0, direction) : 0;
    }
    auto* objectA = dynamic_cast<VKiroObject*>(a);
    auto* objectB = dynamic_cast<VKiroObject*>(b);
    // Status and sport compare only two VKiroObjects; any other pair counts as equal, so those
    // records keep no fixed order among themselves.
    if (!objectA || !objectB)
        return 0;
    switch (info->column) {
    case sortStatus: return ListOrder(objectA->GetStatus(), objectB->GetStatus(), direction);
    case sortSport: {
        // The sport name lives in one shared text, so the first is kept before the second.
        const CString sportA = objectA->GetSportName();
        return ListOrder(std::strcmp(sportA, objectB->GetSportName()), 0, direction);
    }
    default: return 0;
    }
}
