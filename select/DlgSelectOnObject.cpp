/*
 * Lets the user pick objects from a report-style list whose cell texts are supplied on demand.
 * OnInitDialog builds the caption and label from the object name, restores the sort and column
 * widths from the value store, and calls Fill. Fill lists each object that IsListed accepts, with
 * the object's pointer as item data. The filter box refills the list and header clicks resort it.
 * OnOK collects the ids of the selected rows and stores the sort and widths.
 */
#include "select/DlgSelectOnObject.h"

#include "core/VKiroObjectList.h"
#include "core/VSetup.h"
#include "core/VValueList.h"
#include "select/SelectCriteriaIds.h"
#include "ui/CKiroTickListCtrl.h"

namespace select_object_detail {

constexpr WORD kObjectKey = 1039;
enum : WORD { itemObjectAscending = 1, itemObjectColumn = 2 };
// The columns sort as the tick lists' records do.
enum ObjectColumn : int {
    colObjectName = CKiroTickListCtrl::sortName,
    colObjectCreated = CKiroTickListCtrl::sortCreated,
    colObjectStatus = CKiroTickListCtrl::sortStatus,
};
const ListColumnInfo kObjectColumns[] = {
    {"Name", LVCFMT_LEFT, 250, "The name of the object"},
    {"Created", LVCFMT_LEFT, 80, "The creation date for the object"},
    {"Status", LVCFMT_LEFT, 60, "The object enable status"},
    {nullptr, 0, 0, nullptr},
};
const LPCTSTR kObjectStates[] = {"Usable", "Disabled", "Unusable"};
constexpr int kObjectImageWidth = 12;
constexpr int kObjectImageGrowth = 14;

} // namespace select_object_detail

using namespace select_object_detail;

IMPLEMENT_DYNAMIC(DlgSelectOnObject, CDialog)

BEGIN_MESSAGE_MAP(DlgSelectOnObject, CDialog)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_OBJECT_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_OBJECT_LIST, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_OBJECT_LIST, OnDoubleClick)
    ON_NOTIFY(HDN_ITEMCLICK, 0, OnHeaderClick)
    ON_BN_CLICKED(IDC_OBJECT_FILTER, OnFilter)
END_MESSAGE_MAP()

DlgSelectOnObject::DlgSelectOnObject(CWnd* parent) : CDialog(IDD_SELECT_ON_OBJECT, parent)
{
    m_undefined.SetName("<Undefined ref.>");
}

DlgSelectOnObject::~DlgSelectOnObject()
{
    delete[] m_pIds;
}

void DlgSelectOnObject::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OBJECT_LIST, m_list);
    DDX_Check(pDX, IDC_OBJECT_FILTER, m_bFilter);
}

BOOL DlgSelectOnObject::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Fill picks each row's image by its object's sport number, and the undefined row uses image
    // 0.
    m_images.Create(IDB_OBJECT_SPORTS, kObjectImageWidth, kObjectImageGrowth, RGB(255, 255, 255));
    m_list.SetImageList(&m_images, LVSIL_SMALL);
    m_strName.MakeLower();
    CString caption;
    if (m_bAppendName) {
        GetWindowText(caption);
        caption += " " + m_strName;
    } else {
        caption = "Select " + m_strName;
    }
    SetWindowText(caption);
    CString rest = m_strName.Mid(1);
    CString first = m_strName.Left(1);
    first.MakeUpper();
    CString label;
    // The label gets an access key and a plural: "bike" becomes "&Bikes:", while a name ending in
    // s, such as "class", becomes "&Class':".
    label.Format("&%s%s%s", first.GetString(), rest.GetString(), m_strName.Right(1) == "s" ? "':" : "s:");
    SetDlgItemText(IDC_OBJECT_LABEL, label);
    GetDlgItem(IDC_OBJECT_FILTER)->ShowWindow(m_bShowFilter ? SW_SHOW : SW_HIDE);
    if (m_pValueList) {
        // The sort is read before SetupColumns and Fill so that the first fill already sorts by
        // the remembered column.
        m_sort.column = m_pValueList->GetInt(kObjectKey, itemObjectColumn, colObjectName);
        m_sort.ascending = m_pValueList->GetBool(kObjectKey, itemObjectAscending, TRUE);
    }
    m_list.SetupColumns(kObjectColumns, m_pValueList, kObjectKey, LIST_WIDTH_KEY);
    Fill();
    return TRUE;
}

BOOL DlgSelectOnObject::IsListed(VKiroObject& object) const
{
    // Sport 0 accepts every sport. The other tests each drop an object that lacks the attribute,
    // that is not selected when only selected objects are wanted, or that is not active while the
    // filter is on.
    if (m_nSport != 0 && m_nSport != object.GetSport())
        return FALSE;
    if (!object.GetAttribute(m_nAttribute))
        return FALSE;
    if (m_bSelectedOnly && !object.IsSelected())
        return FALSE;
    return !m_bFilter || object.GetAttribute(VAttribute::kindActive);
}

void DlgSelectOnObject::Fill()
{
    m_list.DeleteAllItems();
    int rows = 0;
    auto insert = [this, &rows](VKiroObject* object, int image) {
        LVITEM item = {};
        item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM;
        item.iItem = rows++;
        // LPSTR_TEXTCALLBACK makes the list ask OnGetDispInfo for every cell, which reaches the
        // object through lParam, so the objects must outlive the list.
        item.pszText = LPSTR_TEXTCALLBACK;
        item.iImage = image;
        item.lParam = reinterpret_cast<LPARAM>(object);
        m_list.InsertItem(&item);
    };
    if (m_bUndefinedRow)
        insert(&m_undefined, 0);
    // A null list leaves only the undefined row, if there is one.
    for (POSITION pos = m_pList ? m_pList->GetHeadPosition() : nullptr; pos;) {
        VKiroObject* object = VKiroObjectList::ObjectAt(m_pList->GetNext(pos));
        if (IsListed(*object))
            insert(object, object->GetSport());
    }
    m_list.SortItems(CKiroTickListCtrl::CompareRecords, &m_sort);
    CString text;
    // The plural appears only from two rows up, so 0 and 1 rows both read "object".
    text.Format("%d object%s", rows, rows >= 2 ? "s" : "");
    SetDlgItemText(IDC_OBJECT_COUNT, text);
}

CString DlgSelectOnObject::CellText(VKiroObject& object, int column) const
{
    switch (column) {
    case colObjectName: return object.GetName();
    case colObjectCreated:
        return object.GetCreated().Format(m_pSetup ? m_pSetup->GetDateFormatString().GetString() : nullptr);
    case colObjectStatus: {
        const int state = object.GetStatus();
        // A status outside the three names gives an empty cell.
        return state >= 0 && state < (int)std::size(kObjectStates) ? CString(kObjectStates[state]) : CString();
    }
    default: return CString();
    }
}

void DlgSelectOnObject::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    auto* object = reinterpret_cast<VKiroObject*>(info->item.lParam);
    if ((info->item.mask & LVIF_TEXT) && object)
        info->item.pszText = m_list.KeepDisplayText(CellText(*object, info->item.iSubItem));
}

void DlgSelectOnObject::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
}

void DlgSelectOnObject::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    OnOK();
}

void DlgSelectOnObject::OnFilter()
{
    m_bFilter = IsDlgButtonChecked(IDC_OBJECT_FILTER);
    Fill();
}

void DlgSelectOnObject::OnHeaderClick(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* click = reinterpret_cast<NMHEADER*>(header);
    // Only a left-button click on a header item resorts.
    if (click->iButton != 0)
        return;
    m_sort.Click(click->iItem);
    m_list.SortItems(CKiroTickListCtrl::CompareRecords, &m_sort);
}

// Nothing chosen is a valid answer: it matches nothing.
void DlgSelectOnObject::OnOK()
{
    if (!UpdateData(TRUE))
        return;
    delete[] m_pIds;
    const int rows = m_list.GetItemCount();
    // At least one element is allocated, so an empty list still leaves a valid array with a count
    // of 0.
    m_pIds = new WORD[rows > 0 ? rows : 1];
    m_nCount = 0;
    // Walks the selected rows from top to bottom, so the ids come in the order shown.
    for (int row = m_list.GetNextItem(-1, LVNI_SELECTED); row >= 0; row = m_list.GetNextItem(row, LVNI_SELECTED))
        m_pIds[m_nCount++] = reinterpret_cast<VKiroObject*>(m_list.GetItemData(row))->GetID();
    if (m_pValueList) {
        m_pValueList->SetInt(kObjectKey, itemObjectColumn, m_sort.column);
        m_pValueList->SetBool(kObjectKey, itemObjectAscending, m_sort.ascending);
        // The sort and widths are stored only on OK; a cancel keeps the previous ones.
        m_list.SaveColumnWidths(m_pValueList, kObjectKey, LIST_WIDTH_KEY);
    }
    EndDialog(IDOK);
}
