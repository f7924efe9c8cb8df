/*
 * Lists image-list pictures by giving each list-box item a heap record (image index and user data)
 * as its real item data. The message handlers translate item-data get and set requests, so code
 * outside sees only the user data. OnChildNotify hands the owner-draw hooks the user data in place
 * of the record and frees the record when an item is deleted. Raw operations go through
 * CListBox::DefWindowProc to reach the list box underneath without passing through these handlers.
 * The item height is held at no less than the image height plus 3.
 */
#include "ui/CImageListBox.h"

#include <algorithm>

IMPLEMENT_DYNAMIC(CImageListBox, CListBox)

BEGIN_MESSAGE_MAP(CImageListBox, CListBox)
    ON_WM_CREATE()
    ON_MESSAGE(LB_ADDSTRING, OnStringMessage)
    ON_MESSAGE(LB_INSERTSTRING, OnStringMessage)
    ON_MESSAGE(LB_FINDSTRING, OnStringMessage)
    ON_MESSAGE(LB_FINDSTRINGEXACT, OnStringMessage)
    ON_MESSAGE(LB_SELECTSTRING, OnStringMessage)
    ON_MESSAGE(LB_GETTEXT, OnStringMessage)
    ON_MESSAGE(LB_GETITEMDATA, OnGetItemData)
    ON_MESSAGE(LB_SETITEMDATA, OnSetItemData)
    ON_MESSAGE(LB_SETITEMHEIGHT, OnSetItemHeight)
END_MESSAGE_MAP()

CImageListBox::~CImageListBox()
{
    // A box that goes before its window frees its records now; the window's end would tell an
    // object that is no longer there.
    if (GetSafeHwnd())
        SendMessage(LB_RESETCONTENT);
}

CImageList* CImageListBox::SetImageList(CImageList* pImageList)
{
    CImageList* previous = m_pImageList;
    m_pImageList = pImageList;
    IMAGEINFO info = {};
    // The height comes from image 0. A null or empty list gives 0, so items are at least 3 pixels
    // high.
    if (pImageList && pImageList->GetImageInfo(0, &info)) {
        m_nImageWidth = info.rcImage.right - info.rcImage.left;
        m_nImageHeight = info.rcImage.bottom - info.rcImage.top;
    } else {
        m_nImageWidth = m_nImageHeight = 0;
    }
    if (GetSafeHwnd())
        CListBox::DefWindowProc(LB_SETITEMHEIGHT, 0, MinimumItemHeight());
    return previous;
}

int CImageListBox::AddItem(int nImage, DWORD dwUserData)
{
    // A null image list rejects every image.
    if (nImage >= (m_pImageList ? m_pImageList->GetImageCount() : 0))
        return LB_ERR;
    // Sent underneath because the string handler refuses LB_ADDSTRING. In a box without strings,
    // the 0 is only the item's placeholder data until the record replaces it.
    int index = (int)CListBox::DefWindowProc(LB_ADDSTRING, 0, 0);
    if (index == LB_ERR || index == LB_ERRSPACE)
        return index;
    auto* record = new ImageListItemData{nImage, dwUserData};
    // If the record cannot be stored, the item keeps data 0, which RecordOf reads as having no
    // record.
    if (CListBox::DefWindowProc(LB_SETITEMDATA, (WPARAM)index, (LPARAM)record) == LB_ERR)
        delete record;
    return index;
}

ImageListItemData* CImageListBox::RecordOf(int index)
{
    LRESULT data = CListBox::DefWindowProc(LB_GETITEMDATA, (WPARAM)index, 0);
    // LB_ERR is -1, which can never be a record address.
    return data == LB_ERR ? nullptr : reinterpret_cast<ImageListItemData*>(data);
}

int CImageListBox::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CListBox::OnCreate(lpCreateStruct) == -1)
        return -1;
    DWORD style = GetStyle();
    // SetItemHeight passes through OnSetItemHeight, which raises the height to the minimum.
    if ((style & LBS_OWNERDRAWFIXED) && (style & LBS_HASSTRINGS))
        SetItemHeight(0, (UINT)MinimumItemHeight());
    return 0;
}

// Refuses every string message, so items can come only through AddItem.
LRESULT CImageListBox::OnStringMessage(WPARAM, LPARAM) { return LB_ERR; }

LRESULT CImageListBox::OnGetItemData(WPARAM wParam, LPARAM)
{
    // An item without a record reads as 0.
    if ((int)wParam < 0 || (int)wParam >= GetCount())
        return LB_ERR;
    ImageListItemData* record = RecordOf((int)wParam);
    return record ? (LRESULT)record->dwUserData : 0;
}

LRESULT CImageListBox::OnSetItemData(WPARAM wParam, LPARAM lParam)
{
    if ((int)wParam < 0 || (int)wParam >= GetCount())
        return LB_ERR;
    // An existing record is changed in place. An item without one gets a new record whose image is
    // -1.
    if (ImageListItemData* record = RecordOf((int)wParam)) {
        record->dwUserData = (DWORD)lParam;
        return 0;
    }
    auto* record = new ImageListItemData{-1, (DWORD)lParam};
    LRESULT result = CListBox::DefWindowProc(LB_SETITEMDATA, wParam, (LPARAM)record);
    if (result == LB_ERR)
        delete record;
    return result;
}

LRESULT CImageListBox::OnSetItemHeight(WPARAM wParam, LPARAM lParam)
{
    // The requested height can only be raised: asking for 10 with 16-pixel images gives 19.
    return CListBox::DefWindowProc(LB_SETITEMHEIGHT, wParam, std::max((int)lParam, MinimumItemHeight()));
}

// The hooks here do nothing; derived boxes override them and receive the user data.
void CImageListBox::MeasureItem(LPMEASUREITEMSTRUCT) {}

int CImageListBox::CompareItem(LPCOMPAREITEMSTRUCT) { return 0; }

void CImageListBox::DeleteItem(LPDELETEITEMSTRUCT) {}

void CImageListBox::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    CDC* pDC = CDC::FromHandle(lpDrawItemStruct->hDC);
    CRect rect(lpDrawItemStruct->rcItem);
    if ((int)lpDrawItemStruct->itemID < 0)
        return;
    // Only full and selection redraws repaint the item; a focus-only action just toggles the focus
    // rectangle below.
    if (lpDrawItemStruct->itemAction & (ODA_DRAWENTIRE | ODA_SELECT)) {
        int itemHeight = GetItemHeight((int)lpDrawItemStruct->itemID);
        // A disabled box shows no highlight.
        bool highlight = (lpDrawItemStruct->itemState & ODS_SELECTED) && IsWindowEnabled();
        pDC->FillSolidRect(&rect, GetSysColor(highlight ? COLOR_HIGHLIGHT : COLOR_WINDOW));
        auto* record = reinterpret_cast<const ImageListItemData*>(lpDrawItemStruct->itemData);
        if (record && m_pImageList) {
            // For an item at left 0 that is 40 wide and 19 high, with 16-pixel images, the image
            // lands at (13, 2); an image larger than the item is pinned to the top-left plus one
            // pixel.
            CPoint at(rect.left + std::max(0, (rect.right - m_nImageWidth) / 2) + 1,
                      rect.top + std::max(0, (itemHeight - m_nImageHeight) / 2) + 1);
            m_pImageList->Draw(pDC, record->nImage, at, ILD_NORMAL);
        }
    }
    if (lpDrawItemStruct->itemAction & ODA_FOCUS)
        pDC->DrawFocusRect(&rect);
}

// The owner-draw messages carry the records; the hooks get the user data in their place.
BOOL CImageListBox::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    // Converts a record address into its user data, with 0 for an item that has no record.
    auto userData = [](ULONG_PTR data) {
        auto* record = reinterpret_cast<const ImageListItemData*>(data);
        return record ? (ULONG_PTR)record->dwUserData : 0;
    };
    switch (message) {
    case WM_MEASUREITEM: {
        auto* mis = reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam);
        // Fixed-height boxes keep the minimum height; only a variable-height box consults the
        // hook, and its answer can only raise the height.
        mis->itemHeight = (UINT)MinimumItemHeight();
        if (GetStyle() & LBS_OWNERDRAWVARIABLE) {
            MEASUREITEMSTRUCT asked = *mis;
            asked.itemData = userData(mis->itemData);
            MeasureItem(&asked);
            mis->itemHeight = std::max(mis->itemHeight, asked.itemHeight);
        }
        return TRUE;
    }
    case WM_DRAWITEM:
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        return TRUE;
    case WM_COMPAREITEM: {
        COMPAREITEMSTRUCT compared = *reinterpret_cast<LPCOMPAREITEMSTRUCT>(lParam);
        compared.itemData1 = userData(compared.itemData1);
        compared.itemData2 = userData(compared.itemData2);
        int order = CompareItem(&compared);
        // The hook's order becomes the message result when a result slot is given.
        if (pResult)
            *pResult = order;
        return TRUE;
    }
    case WM_DELETEITEM: {
        DELETEITEMSTRUCT deleted = *reinterpret_cast<LPDELETEITEMSTRUCT>(lParam);
        // The pointer is taken before the copy is rewritten, so the record can be freed; the hook
        // then sees only the user data.
        auto* record = reinterpret_cast<ImageListItemData*>(deleted.itemData);
        deleted.itemData = userData(deleted.itemData);
        delete record;
        DeleteItem(&deleted);
        return TRUE;
    }
    default:
        // Every other notification goes to the base class unchanged.
        return CListBox::OnChildNotify(message, wParam, lParam, pResult);
    }
}
