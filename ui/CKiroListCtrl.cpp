/*
 * Implements the sort-aware header and the report list that owns it. PreSubclassWindow subclasses
 * the list's header into m_header and creates m_headerTips, whose tools are keyed by column index
 * plus one; SetupColumns, AddHeaderTip and UpdateHeaderTips all keep to that key. SortItems hands
 * the sort column to the header, and DrawItem and MeasureItem read it to place the arrow.
 * SelectItemByData, TrackSelection and DeleteAllItems keep the selected count and focused item,
 * with m_bSelecting muting the notifications the list raises for its own changes.
 */
#include "ui/CKiroListCtrl.h"

#include <cstring>

#include "core/VKiroObject.h"
#include "core/VValueList.h"

namespace kiro_list_detail {

// Column titles are read for header tips up to this length.
constexpr int kMaxTipTitle = 80;
// Header texts are read up to this length for drawing.
constexpr int kMaxHeaderText = 255;
// The empty list's text stands this far below the header.
constexpr int kEmptyTextGap = 10;
const char kEmptyText[] = "No items to display";

} // namespace kiro_list_detail

using namespace kiro_list_detail;

IMPLEMENT_DYNAMIC(CKiroHeaderCtrl, CHeaderCtrl)
IMPLEMENT_DYNAMIC(CKiroListCtrl, CListCtrl)
IMPLEMENT_DYNAMIC(CKiroObjectListCtrl, CKiroListCtrl)

// ---- CKiroHeaderCtrl

int CKiroHeaderCtrl::SetSortColumn(int column, BOOL ascending)
{
    // Only the new column is switched to owner drawing. The previous one keeps HDF_OWNERDRAW, so
    // DrawItem still paints it, without the arrow.
    int previous = m_nSortColumn;
    m_nSortColumn = column;
    m_bSortAscending = ascending;
    HDITEM item = {};
    item.mask = HDI_FORMAT;
    if (GetItem(column, &item)) {
        item.fmt |= HDF_OWNERDRAW;
        SetItem(column, &item);
    }
    // Erasing and repainting the whole header takes the arrow off the old column too.
    RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE);
    return previous;
}

void CKiroHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* dc = CDC::FromHandle(lpDrawItemStruct->hDC);
    const CRect item(lpDrawItemStruct->rcItem);
    int saved = dc->SaveDC();
    dc->IntersectClipRect(item);
    dc->FillRect(item, CBrush::FromHandle(GetSysColorBrush(COLOR_BTNFACE)));
    dc->SetBkMode(TRANSPARENT);

    // The margins and the arrow scale with the header's font.
    const int m = dc->GetTextExtent(" ", 1).cx * 2;

    char text[kMaxHeaderText + 1] = {0};
    HDITEM hdi = {};
    hdi.mask = HDI_TEXT | HDI_FORMAT;
    hdi.pszText = text;
    hdi.cchTextMax = kMaxHeaderText;
    GetItem((int)lpDrawItemStruct->itemID, &hdi);
    UINT format = DT_SINGLELINE | DT_VCENTER | DT_NOCLIP | DT_NOPREFIX | DT_END_ELLIPSIS;
    if (hdi.fmt & HDF_CENTER)
        format |= DT_CENTER;
    else if (hdi.fmt & HDF_RIGHT)
        format |= DT_RIGHT;

    CRect textRect = item;
    // A pressed item's text moves 1 px right and 2 px down to look pushed in.
    if (lpDrawItemStruct->itemState == ODS_SELECTED) {
        textRect.left += 1;
        textRect.top += 2;
        textRect.right += 1;
    }
    const bool sorted = (int)lpDrawItemStruct->itemID == m_nSortColumn;
    // The sorted column gives up 3m at its right for the arrow, then both sides lose the margin m.
    // With a 4 px space, m is 8, so 32 px go from the right and 8 from the left.
    if (sorted)
        textRect.right -= 3 * m;
    textRect.left += m;
    textRect.right -= m;
    // The sorted column's title and its mark stand out from the header's face, whatever the
    // desktop's colours make of the highlighted text and of the light and shadow edges.
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // A column narrower than its margins gets no text at all.
    if (textRect.left < textRect.right) {
        if (sorted)
            dc->SetTextColor(AfxReadableTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT), face));
        dc->DrawText(text, &textRect, format);
    }

    if (sorted) {
        CPen light(PS_SOLID, 1, AfxReadableTextColor(GetSysColor(COLOR_BTNHIGHLIGHT), face));
        CPen shadow(PS_SOLID, 1, AfxReadableTextColor(GetSysColor(COLOR_BTNSHADOW), face));
        const int r = item.right, b = item.bottom;
        CPen* old = dc->SelectObject(&light);
        // This is the up-pointing triangle, with its apex at (r-2m, m-1) and its base along y b-m.
        // With r 100, b 20 and m 8, the apex is at (84,7) and the base runs from 88 to 78 at y 12.
        // The light pen draws the right side and the base, the shadow pen the left side.
        if (m_bSortAscending) {
            dc->MoveTo(r - 2 * m, m - 1);
            dc->LineTo(r - 3 * m / 2, b - m);
            dc->LineTo(r - 5 * m / 2 - 2, b - m);
            dc->SelectObject(&shadow);
            dc->MoveTo(r - 5 * m / 2 - 1, b - m);
            dc->LineTo(r - 2 * m, m - 2);
        } else {
            // This is the down-pointing triangle, with its top edge at y m-1 from r-5m/2-1 to
            // r-3m/2 and its apex at (r-2m-1, b-m). The light pen draws the right side, the shadow
            // pen the left side and the top.
            dc->MoveTo(r - 3 * m / 2, m - 1);
            dc->LineTo(r - 2 * m - 1, b - m);
            dc->SelectObject(&shadow);
            dc->MoveTo(r - 2 * m - 1, b - m);
            dc->LineTo(r - 5 * m / 2 - 1, m - 1);
            dc->LineTo(r - 3 * m / 2, m - 1);
        }
        dc->SelectObject(old);
    }
    dc->RestoreDC(saved);
}

void CKiroHeaderCtrl::MeasureItem(LPMEASUREITEMSTRUCT lpMeasureItemStruct)
{
    char text[kMaxHeaderText + 1] = {0};
    HDITEM hdi = {};
    hdi.mask = HDI_TEXT;
    hdi.pszText = text;
    hdi.cchTextMax = kMaxHeaderText;
    if (!GetItem((int)lpMeasureItemStruct->itemID, &hdi))
        return;
    CClientDC dc(this);
    const int m = dc.GetTextExtent(" ", 1).cx * 2;
    const int arrow = (int)lpMeasureItemStruct->itemID == m_nSortColumn ? 3 * m : 0;
    // For example, a 60 px title with m 8 needs 60+16 px, plus 24 more on the sorted column.
    lpMeasureItemStruct->itemWidth = (UINT)(dc.GetTextExtent(text, (int)strlen(text)).cx + 2 * m + arrow);
}

// ---- CKiroListCtrl

BEGIN_MESSAGE_MAP(CKiroListCtrl, CListCtrl)
    ON_WM_LBUTTONDOWN()
    ON_WM_PAINT()
END_MESSAGE_MAP()

CKiroListCtrl::CKiroListCtrl() = default;
CKiroListCtrl::~CKiroListCtrl() = default;

void CKiroListCtrl::PreSubclassWindow()
{
    CListCtrl::PreSubclassWindow();
    m_headerTips.Create(this);
    // Subclassing the header routes its owner-draw calls to CKiroHeaderCtrl's DrawItem and
    // MeasureItem.
    if (CHeaderCtrl* header = CListCtrl::GetHeaderCtrl())
        m_header.SubclassWindow(header->m_hWnd);
    SetExtendedStyle(GetExtendedStyle() | LVS_EX_FULLROWSELECT);
}

BOOL CKiroListCtrl::PreTranslateMessage(MSG* pMsg)
{
    // Relaying each message lets the tip control see the mouse over the header.
    if (m_headerTips.GetSafeHwnd())
        m_headerTips.SendMessage(TTM_RELAYEVENT, 0, (LPARAM)pMsg);
    return CListCtrl::PreTranslateMessage(pMsg);
}

int CKiroListCtrl::HeaderItemCount() const { return m_header.GetSafeHwnd() ? m_header.GetItemCount() : 0; }

void CKiroListCtrl::SetupColumns(const ListColumnInfo* columns, VValueList* store, WORD dialogKey, int subKeyBase)
{
    // Tips are removed under ids 1..count, the column+1 ids AddHeaderTip gave them, before the
    // columns go.
    for (int i = HeaderItemCount(); i > 0; --i)
        m_headerTips.DelTool(&m_header, (UINT_PTR)i);
    while (DeleteColumn(0)) {
    }
    for (int i = 0; columns && columns[i].width > 0; ++i) {
        const ListColumnInfo& row = columns[i];
        // Widths pass through WORD both from the table and from the store, so they stay within
        // 0..65535.
        int width = (WORD)row.width;
        if (store)
            width = (WORD)store->GetInt(dialogKey, (WORD)(subKeyBase + i), row.width);
        InsertColumn(i, row.title, row.format, width, i);
        if (row.tooltip)
            AddHeaderTip(i, row.tooltip);
    }
}

void CKiroListCtrl::SaveColumnWidths(VValueList* store, WORD dialogKey, int subKeyBase)
{
    if (!store)
        return;
    int count = HeaderItemCount();
    // Column i goes under sub-key subKeyBase+i, the same key SetupColumns reads it back from.
    for (int i = 0; i < count; ++i)
        store->SetInt(dialogKey, (WORD)(subKeyBase + i), GetColumnGivenWidth(i));
}

int CKiroListCtrl::SortItems(PFNLVCOMPARE compare, ListSortInfo* info)
{
    // LVM_SORTITEMS hands info to compare as its third argument, with the two items' data as the
    // first two.
    int result = (int)SendMessage(LVM_SORTITEMS, (WPARAM)info, (LPARAM)compare);
    // A null info sorts without moving the arrow.
    if (info)
        m_header.SetSortColumn(info->column, info->ascending);
    return result;
}

LPTSTR CKiroListCtrl::KeepDisplayText(const CString& text)
{
    // Three buffers are used in turn, so the fourth call overwrites the first call's text.
    CString& buffer = m_displayTexts[m_nNextDisplayText];
    buffer = text;
    // Locking and then unlocking the buffer yields its pointer without leaving it locked.
    m_pDisplayTexts[m_nNextDisplayText] = buffer.LockBuffer();
    buffer.UnlockBuffer();
    LPTSTR kept = m_pDisplayTexts[m_nNextDisplayText];
    m_nNextDisplayText = (m_nNextDisplayText + 1) % kDisplayTexts;
    return kept;
}

int CKiroListCtrl::SelectItemByData(const void* data)
{
    m_nSelectedCount = 0;
    m_nFocusItem = -1;
    m_pFocusData = nullptr;
    // SetItemState below raises LVN_ITEMCHANGED. While this flag is set, TrackSelection leaves the
    // count and focus as they are set here.
    m_bSelecting = TRUE;
    int found = -1;
    int count = GetItemCount();
    for (int i = 0; i < count; ++i) {
        BOOL selected = (GetItemState(i, LVIS_SELECTED) & LVIS_SELECTED) != 0;
        void* itemData = (void*)GetItemData(i);
        if (itemData == data) {
            SetItemState(i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
            m_nSelectedCount = 1;
            m_nFocusItem = i;
            m_pFocusData = itemData;
            EnsureVisible(i, FALSE);
            found = i;
        } else if (selected) {
            SetItemState(i, 0, LVIS_SELECTED);
        }
    }
    m_bSelecting = FALSE;
    return found;
}

int CKiroListCtrl::FindItemByData(const void* data) const
{
    int count = GetItemCount();
    for (int i = 0; i < count; ++i)
        if ((const void*)GetItemData(i) == data)
            return i;
    return -1;
}

int CKiroListCtrl::TrackSelection(const NMLISTVIEW* change)
{
    // The list's own selection changes come as notifications too; SelectItemByData counts them.
    if (m_bSelecting || !change)
        return m_nSelectedCount;
    const UINT before = change->uOldState, after = change->uNewState;
    // Only a change of the selected bit counts. A 0-to-1 change adds one, a 1-to-0 change takes
    // one away, and anything else leaves the count alone.
    if (!(before & LVIS_SELECTED) && (after & LVIS_SELECTED))
        ++m_nSelectedCount;
    else if ((before & LVIS_SELECTED) && !(after & LVIS_SELECTED))
        --m_nSelectedCount;
    // Losing the focus clears it. Gaining or keeping the focus points it at the item and at its
    // data, which arrives in lParam.
    if ((before & LVIS_FOCUSED) && !(after & LVIS_FOCUSED)) {
        m_nFocusItem = -1;
        m_pFocusData = nullptr;
    } else if (after & LVIS_FOCUSED) {
        m_nFocusItem = change->iItem;
        m_pFocusData = (void*)change->lParam;
    }
    return m_nSelectedCount;
}

BOOL CKiroListCtrl::DeleteAllItems()
{
    BOOL deleted = CListCtrl::DeleteAllItems();
    m_nSelectedCount = 0;
    return deleted;
}

CRect CKiroListCtrl::HeaderTipRect(int column) const
{
    // Tip rectangles scroll with the list. With the list scrolled 30 px and columns 100 and 80
    // wide, column 2 starts at 150.
    int left = -GetScrollPos(SB_HORZ);
    for (int i = 0; i < column; ++i)
        left += GetColumnWidth(i);
    CRect client;
    m_header.GetClientRect(&client);
    return CRect(left, 0, left + GetColumnWidth(column), client.bottom);
}

BOOL CKiroListCtrl::AddHeaderTip(int column, LPCTSTR text)
{
    // Only report view has a header to put tips on.
    if (column < 0 || column >= HeaderItemCount() || (GetStyle() & LVS_TYPEMASK) != LVS_REPORT)
        return FALSE;
    CRect rect = HeaderTipRect(column);
    char title[kMaxTipTitle + 1] = {0};
    if (!text) {
        LVCOLUMN lvc = {};
        lvc.mask = LVCF_TEXT;
        lvc.pszText = title;
        lvc.cchTextMax = kMaxTipTitle;
        // The title is read into an 80-character buffer, so a longer title is cut short.
        if (!SendMessage(LVM_GETCOLUMN, (WPARAM)column, (LPARAM)&lvc))
            return FALSE;
        text = title;
    }
    // A column set up again gets its new text.
    m_headerTips.DelTool(&m_header, (UINT_PTR)column + 1);
    return m_headerTips.AddTool(&m_header, text, &rect, (UINT_PTR)column + 1);
}

void CKiroListCtrl::UpdateHeaderTips()
{
    int count = HeaderItemCount();
    for (int i = 0; i < count; ++i) {
        TOOLINFO ti = {};
        if (!m_headerTips.GetToolInfo(&ti, &m_header, (UINT_PTR)i + 1))
            continue;
        ti.rect = HeaderTipRect(i);
        ti.lpszText = nullptr;   // the text stays
        m_headerTips.SendMessage(TTM_SETTOOLINFO, 0, (LPARAM)&ti);
    }
}

BOOL CKiroListCtrl::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (hdr->code == HDN_ITEMCHANGINGA || hdr->code == HDN_ITEMCHANGINGW) {
        // Refusing HDN_ITEMCHANGING with 1 blocks every change to column 0, including the width
        // change a drag would make.
        if (!m_bFirstColumnResizable && reinterpret_cast<NMHEADER*>(hdr)->iItem == 0) {
            *pResult = 1;
            return TRUE;
        }
    } else if (hdr->code == HDN_ENDTRACKA || hdr->code == HDN_ENDTRACKW) {
        // The base runs first so that the drag's new width is in place before the tip rectangles
        // are measured again.
        BOOL handled = CListCtrl::OnNotify(wParam, lParam, pResult);
        UpdateHeaderTips();
        return handled;
    }
    return CListCtrl::OnNotify(wParam, lParam, pResult);
}

BOOL CKiroListCtrl::IsHeaderClick(const NMHDR* notification, int* leftClicked) const
{
    // Only HDN_ITEMCLICK from this list's own header qualifies, which lets an owner with two lists
    // tell them apart.
    if (!GetSafeHwnd() || notification->hwndFrom != GetHeaderWnd() ||
        (notification->code != HDN_ITEMCLICKA && notification->code != HDN_ITEMCLICKW))
        return FALSE;
    const auto* click = reinterpret_cast<const NMHEADER*>(notification);
    *leftClicked = click->iButton == 0 ? click->iItem : -1;
    return TRUE;
}

int CKiroListCtrl::HitTestEx(CPoint point, int* column) const
{
    if (column)
        *column = 0;
    // Outside report view the plain hit test is enough, and column stays at 0.
    if ((GetStyle() & LVS_TYPEMASK) != LVS_REPORT)
        return HitTest(point);
    const int columns = HeaderItemCount();
    const int top = GetTopIndex();
    // Only the rows on screen are searched, from the top row to the end of the page or the last
    // item.
    const int bottom = std::min(top + GetCountPerPage(), GetItemCount());
    for (int row = top; row < bottom; ++row) {
        CRect bounds;
        GetItemRect(row, &bounds, LVIR_BOUNDS);
        if (!bounds.PtInRect(point))
            continue;
        int x = bounds.left;
        for (int c = 0; c < columns; ++c) {
            int width = GetColumnWidth(c);
            // Both edges are inclusive, so a point on a column border goes to the left column.
            if (point.x >= x && point.x <= x + width) {
                if (column)
                    *column = c;
                return row;
            }
            x += width;
        }
    }
    return -1;
}

void CKiroListCtrl::OnLButtonDown(UINT nFlags, CPoint point)
{
    // The press is recorded before the list handles it, and the hit row is then selected and
    // focused explicitly.
    m_nClickedItem = HitTestEx(point, &m_nClickedColumn);
    CListCtrl::OnLButtonDown(nFlags, point);
    if (m_nClickedItem != -1)
        SetItemState(m_nClickedItem, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void CKiroListCtrl::OnPaint()
{
    // The list paints itself first, and only an empty list gets the text drawn over it.
    Default();
    if (GetItemCount() != 0)
        return;
    CPaintDC dc(this);
    CRect rect;
    GetWindowRect(&rect);
    ScreenToClient(&rect);
    CRect headerItem;
    // The text starts below the header's first item, 10 px further down, and is centred across the
    // window's width.
    if (m_header.GetSafeHwnd() && m_header.GetItemRect(0, &headerItem))
        rect.top += headerItem.bottom;
    rect.top += kEmptyTextGap;
    dc.FillRect(rect, CBrush::FromHandle(GetSysColorBrush(COLOR_WINDOW)));
    dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
    dc.SetBkColor(GetSysColor(COLOR_WINDOW));
    dc.SelectStockObject(ANSI_VAR_FONT);
    dc.DrawText(kEmptyText, &rect, DT_CENTER | DT_WORDBREAK | DT_NOCLIP | DT_NOPREFIX);
}

// ---- CKiroObjectListCtrl

BEGIN_MESSAGE_MAP(CKiroObjectListCtrl, CKiroListCtrl)
    ON_NOTIFY_REFLECT(NM_CUSTOMDRAW, OnCustomDraw)
END_MESSAGE_MAP()

VKiroObject* CKiroObjectListCtrl::GetFocusedKiroObject() const
{
    auto* object = static_cast<CObject*>(GetFocusedObject());
    // Item data that is no VKiroObject gives null rather than a wrong cast.
    return object && object->IsKindOf(RUNTIME_CLASS(VKiroObject)) ? static_cast<VKiroObject*>(object) : nullptr;
}

void CKiroObjectListCtrl::OnCustomDraw(NMHDR* pNMHDR, LRESULT* pResult) { DrawInObjectColours(pNMHDR, pResult); }

void CKiroObjectListCtrl::DrawInObjectColours(NMHDR* pNMHDR, LRESULT* pResult)
{
    auto* draw = reinterpret_cast<NMLVCUSTOMDRAW*>(pNMHDR);
    *pResult = CDRF_DODEFAULT;
    // At prepaint it asks for a notification per item. At each item it takes the text colour from
    // the object in the item's lParam, and everything else is drawn as usual.
    if (draw->nmcd.dwDrawStage == CDDS_PREPAINT) {
        *pResult = CDRF_NOTIFYITEMDRAW;
    } else if (draw->nmcd.dwDrawStage == CDDS_ITEMPREPAINT) {
        // An item with null data keeps the default colour.
        if (auto* object = reinterpret_cast<VKiroObject*>(draw->nmcd.lItemlParam))
            draw->clrText = object->GetColor();
    }
}
