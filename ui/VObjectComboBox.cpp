/*
 * Keeps an owner-drawn combo box of objects. Each Add call stores a heap XItem's pointer as the
 * item data while m_items owns it, and DeleteItem frees the XItem when the box drops the item.
 * DrawItem, ObjectAt and SelectById turn item data back into an object through ItemObject, which
 * asks the record reference again each time. OnToolHitTest reports one callback tool for the whole
 * box, and OnNeedToolText answers it with the selected object's description.
 */
#include "ui/VObjectComboBox.h"

#include <algorithm>
#include <cstring>

#include "core/VKiroObject.h"
#include "ui/UiResourceIds.h"

namespace object_combo_detail {

constexpr int kMarkerSize = 10;
constexpr int kMarkerLeft = 4;
constexpr int kTextIndent = 12;
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr UINT_PTR kToolId = 1;

// One white brush for every box of the program.
CBrush& WhiteBrush()
{
    // Built on first use and shared by every box.
    static CBrush brush(kWhite);
    return brush;
}

// The text cut on a character boundary to fit the buffer with its terminator.
void CopyText(const CString& text, char* buffer, int size)
{
    CString cut = text;
    // Drops one character at a time until the bytes fit in size - 1: a 100-byte text in an 80-byte
    // buffer shrinks to at most 79 bytes.
    for (int chars = text.CharCount(); cut.GetLength() > size - 1 && chars > 0;)
        cut = text.CharLeft(--chars);
    std::memcpy(buffer, cut.GetString(), (size_t)cut.GetLength() + 1);
}

} // namespace object_combo_detail

using namespace object_combo_detail;

IMPLEMENT_DYNAMIC(VObjectComboBox, CComboBox)

BEGIN_MESSAGE_MAP(VObjectComboBox, CComboBox)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXTA, 0, 0xFFFF, OnNeedToolText)
END_MESSAGE_MAP()

VObjectComboBox::VObjectComboBox()
{
    // A missing picture fails construction, so DrawItem can always select m_bmMarker.
    if (!m_bmMarker.LoadBitmap(IDB_OBJECT_MARKER))
        AfxThrowResourceException();
}

VObjectComboBox::~VObjectComboBox() = default;

void VObjectComboBox::PreSubclassWindow()
{
    CComboBox::PreSubclassWindow();
    EnableToolTips(TRUE);
}

int VObjectComboBox::AddItem(LPCTSTR text, std::unique_ptr<XItem> item)
{
    const int index = AddString(text);
    // The pointer is stored only for a real index and a non-null item. Otherwise the unique_ptr
    // frees the item, and AddNone items keep data 0.
    if (index != CB_ERR && index != CB_ERRSPACE && item) {
        // Calls the base version by name because this class deletes its own SetItemDataPtr, so no
        // caller can replace the pointer that m_items owns.
        CComboBox::SetItemDataPtr(index, item.get());
        m_items.push_back(std::move(item));
    }
    return index;
}

int VObjectComboBox::AddObject(VKiroObject& object, const VBaseList& list)
{
    auto item = std::make_unique<XItem>();
    item->object = VRecordRef<VKiroObject>(list, &object);
    return AddItem(object.GetName(), std::move(item));
}

int VObjectComboBox::AddStandIn(VKiroObject& standIn)
{
    auto item = std::make_unique<XItem>();
    item->standIn = &standIn;
    return AddItem(standIn.GetName(), std::move(item));
}

int VObjectComboBox::AddNone(LPCTSTR text) { return AddItem(text, nullptr); }

VKiroObject* VObjectComboBox::ItemObject(ULONG_PTR data)
{
    const auto* item = reinterpret_cast<const XItem*>(data);
    return !item ? nullptr : item->standIn ? item->standIn : item->object.Get();
}

VKiroObject* VObjectComboBox::ObjectAt(int index) const
{
    if (index < 0 || index >= GetCount())
        return nullptr;
    return ItemObject(CComboBox::GetItemData(index));
}

BOOL VObjectComboBox::SelectById(WORD id)
{
    for (int i = 0; i < GetCount(); ++i) {
        const VKiroObject* object = ObjectAt(i);
        if (object && object->GetID() == id) {
            SetCurSel(i);
            return TRUE;
        }
    }
    return FALSE;
}

void VObjectComboBox::DeleteItem(LPDELETEITEMSTRUCT lpDeleteItemStruct)
{
    const auto* gone = reinterpret_cast<const XItem*>(lpDeleteItemStruct->itemData);
    // Sent for each item removed and for each item left when the box is destroyed. Erasing the
    // owning unique_ptr frees the XItem, and unmatched data such as 0 is ignored.
    auto found = std::find_if(m_items.begin(), m_items.end(), [gone](const auto& item) { return item.get() == gone; });
    if (found != m_items.end())
        m_items.erase(found);
}

void VObjectComboBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect rect(lpDrawItemStruct->rcItem);
    dc->FillRect(rect, &WhiteBrush());
    const UINT state = lpDrawItemStruct->itemState;
    if ((state & ODS_FOCUS) && (state & ODS_SELECTED)) {
        dc->DrawFocusRect(rect);
        CDC memory;
        memory.CreateCompatibleDC(dc);
        CBitmap* old = memory.SelectObject(&m_bmMarker);
        // The marker is centred vertically: in a 16-pixel row its top is 8 - 5 = 3 pixels down.
        dc->BitBlt(rect.left + kMarkerLeft, rect.top + rect.Height() / 2 - kMarkerSize / 2, kMarkerSize, kMarkerSize,
                   &memory, 0, 0, SRCCOPY);
        memory.SelectObject(old);
    }
    // itemID -1 is the edit part with no selection, which stays blank white.
    if ((int)lpDrawItemStruct->itemID == -1)
        return;
    const VKiroObject* object = ItemObject(lpDrawItemStruct->itemData);
    dc->SetTextColor(object ? (COLORREF)object->GetColor() : kBlack);
    dc->SetBkColor(kWhite);
    CRect text = rect;
    text.top += 1;
    text.left += kTextIndent;
    dc->DrawText(object ? object->GetName() : CString("<none>"), &text,
                 DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX | DT_NOCLIP);
}

INT_PTR VObjectComboBox::OnToolHitTest(CPoint, TOOLINFO* pTI) const
{
    CRect rect;
    GetWindowRect(&rect);
    ScreenToClient(&rect);
    pTI->hwnd = m_hWnd;
    pTI->uId = kToolId;
    pTI->rect = rect;
    pTI->lpszText = LPSTR_TEXTCALLBACK;
    return 1;
}

BOOL VObjectComboBox::OnNeedToolText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* tip = reinterpret_cast<TOOLTIPTEXT*>(pNMHDR);
    int selected = GetCurSel();
    // Returning FALSE leaves notifications from tool id 0 to other handlers, and does the same
    // when nothing is selected.
    if (pNMHDR->idFrom == 0 || selected == CB_ERR)
        return FALSE;
    const VKiroObject* object = ObjectAt(selected);
    CString description = object ? object->GetDescription() : CString();
    if (description.IsEmpty())
        description = "No description";
    CopyText(description, tip->szText, (int)sizeof(tip->szText));
    *pResult = 0;
    return TRUE;
}
