/*
 * Lists the defined user object types of a VUserObjectList with each type's object count and the
 * number of the given user-sport definitions using it, and renames the selected type through
 * DlgConfigUserdefinedObject. Rows are filled by callback and keep the type's index as item data,
 * while m_nSelected carries the selection across refills. The caller sets the inputs before
 * DoModal and reads IsChanged afterwards.
 */
#include "manage/objects/DlgCtrlUserObjects.h"

#include "core/VKiroObject.h"
#include "equipment/VUserObject.h"
#include "log/VUserSport.h"
#include "manage/objects/DlgConfigUserdefinedObject.h"
#include "manage/objects/UserObjectTypesIds.h"

BEGIN_MESSAGE_MAP(DlgCtrlUserObjects, CDialog)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_USER_TYPES_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_USER_TYPES_LIST, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_USER_TYPES_LIST, OnDoubleClick)
    ON_BN_CLICKED(IDC_USER_TYPES_EDIT, OnEdit)
END_MESSAGE_MAP()

namespace user_object_types_detail {

enum Column : int { colName, colCount, colReferences };

const ListColumnInfo kColumns[] = {
    {"Name", LVCFMT_LEFT, 150, "The object types name"},
    {"Count", LVCFMT_RIGHT, 60, "No. of objects in the database"},
    {"Ref.", LVCFMT_RIGHT, 60, "Reference count"},
    {nullptr, 0, 0, nullptr},
};

} // namespace user_object_types_detail

namespace uotd = user_object_types_detail;

DlgCtrlUserObjects::DlgCtrlUserObjects(CWnd* parent) : CDialog(IDD_USER_OBJECT_TYPES, parent) {}

void DlgCtrlUserObjects::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_USER_TYPES_LIST, m_list);
}

BOOL DlgCtrlUserObjects::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_list.SetupColumns(uotd::kColumns, m_pValues, kStoreKey, LIST_WIDTH_KEY);
    FillList();
    UpdateButtons();
    return TRUE;
}

void DlgCtrlUserObjects::FillList()
{
    m_list.DeleteAllItems();
    int row = 0;
    // Item data is the index 0 to UserTypeCount-1, so the type is ObjectTypeFirstUser plus it;
    // without m_pUserObjects the list stays empty.
    for (int index = 0; index < VUserObjectList::UserTypeCount; ++index)
        if (m_pUserObjects && m_pUserObjects->IsTypeDefined(ObjectTypeFirstUser + index))
            m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, row++, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)index);
    // After a refill the row holding the selected index is selected and focused again.
    for (int i = 0; i < row; ++i)
        if ((int)m_list.GetItemData(i) == m_nSelected)
            m_list.SetItemState(i, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void DlgCtrlUserObjects::UpdateButtons() { GetDlgItem(IDC_USER_TYPES_EDIT)->EnableWindow(m_nSelected >= 0); }

void DlgCtrlUserObjects::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    if (!(info->item.mask & LVIF_TEXT) || !m_pUserObjects)
        return;
    const int type = ObjectTypeFirstUser + (int)info->item.lParam;
    CString text;
    switch (info->item.iSubItem) {
    case uotd::colName: text = m_pUserObjects->GetTypeName(type); break;
    case uotd::colCount: text.Format("%d", m_pUserObjects->CountObjectsOfType(type)); break;
    case uotd::colReferences: text.Format("%d", CountSportsOfType(type)); break;
    default: break;
    }
    // The text goes through KeepDisplayText instead of pointing at the local string, which ends
    // with the handler.
    info->item.pszText = m_list.KeepDisplayText(text);
}

int DlgCtrlUserObjects::CountSportsOfType(int objectType) const
{
    int count = 0;
    // Null entries count as not using the type.
    for (const VUserSport* sport : m_pUserSports)
        count += sport && sport->UsesObjectType(objectType) ? 1 : 0;
    return count;
}

void DlgCtrlUserObjects::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    // Notifications arriving while IsSelecting reports TRUE change nothing.
    if (m_list.IsSelecting())
        return;
    const int row = m_list.GetFocusItem();
    // -1 when nothing is selected.
    m_nSelected = row >= 0 && m_list.GetSelectedCount() > 0 ? (int)m_list.GetItemData(row) : -1;
    UpdateButtons();
}

void DlgCtrlUserObjects::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (m_nSelected >= 0)
        OnEdit();
}

void DlgCtrlUserObjects::OnEdit()
{
    if (m_nSelected < 0 || !m_pUserObjects)
        return;
    const int type = ObjectTypeFirstUser + m_nSelected;
    const CString old = m_pUserObjects->GetTypeName(type);
    DlgConfigUserdefinedObject dialog(this);
    dialog.m_pUserObjects = m_pUserObjects;
    dialog.m_strName = old;
    // Cancel or an unchanged name leaves the type and m_bChanged as they were.
    if (dialog.DoModal() != IDOK || dialog.m_strName == old)
        return;
    m_pUserObjects->SetTypeName(type, dialog.m_strName);
    m_bChanged = TRUE;
    FillList();
    UpdateButtons();
}

void DlgCtrlUserObjects::OnOK()
{
    // Column widths are saved only through OK.
    m_list.SaveColumnWidths(m_pValues, kStoreKey, LIST_WIDTH_KEY);
    CDialog::OnOK();
}
