/*
 * Edits a list of sort criteria in m_aCriteria. Each list row holds its array index as item data,
 * and its text is supplied on demand through LVN_GETDISPINFO. OnEdit copies a criterion into the
 * key combo, radio buttons and priority edit, and records it in m_nEditing. OnAdd then either
 * replaces that criterion or appends a new one and rebuilds the list. Edit and Delete stay
 * disabled while an edit is open, and the first Cancel only closes the edit. The list's sort
 * column, direction and column widths are stored in the value list on both OK and Cancel.
 */
#include "report/edit/DlgSortCriteria.h"

#include "core/KiroServices.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "core/VValueList.h"
#include "gui/afxcmn.h"
#include "report/edit/ReportPageIds.h"
#include "ui/UiStringIds.h"

IMPLEMENT_DYNAMIC(DlgSortCriteria, CDialog)

namespace sort_criteria_detail {

enum SortColumn : int { colKey = 0, colPriority = 1, colOrder = 2 };

const ListColumnInfo kSortColumns[] = {
    {"Sort on", LVCFMT_LEFT, 150, "What data to sort on"},
    {"Priority", LVCFMT_RIGHT, 80, "Sort priority"},
    {"Order", LVCFMT_LEFT, 80, "Sort order"},
    {nullptr, 0, 0, nullptr},
};

// Gives the integer a row is compared on for the given column. Any unknown column falls back to
// the key.
int ColumnValue(const VSortCriteria& criterion, int column)
{
    switch (column) {
    case colPriority: return criterion.GetPriority();
    case colOrder: return criterion.IsAscending();
    default: return criterion.GetKey();
    }
}

} // namespace sort_criteria_detail

using namespace sort_criteria_detail;

BEGIN_MESSAGE_MAP(DlgSortCriteria, CDialog)
    ON_BN_CLICKED(IDC_SORT_ADD, OnAdd)
    ON_BN_CLICKED(IDC_SORT_EDIT, OnEdit)
    ON_BN_CLICKED(IDC_SORT_DELETE, OnDelete)
    ON_CBN_SELCHANGE(IDC_SORT_KEY, OnKeyChanged)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_SORT_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_SORT_LIST, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_SORT_LIST, OnDoubleClick)
    ON_NOTIFY(LVN_KEYDOWN, IDC_SORT_LIST, OnListKey)
    ON_NOTIFY(HDN_ITEMCLICK, 0, OnHeaderClick)
END_MESSAGE_MAP()

DlgSortCriteria::DlgSortCriteria(CWnd* parent) : CDialog(IDD_SORT_CRITERIA, parent)
{
    // Rows sort by priority until OnInitDialog reads a saved column from the value list.
    m_sort.column = colPriority;
}

void DlgSortCriteria::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SORT_LIST, m_list);
    DDX_Control(pDX, IDC_SORT_KEY, m_keys);
    DDX_Control(pDX, IDC_SORT_PRIORITY, m_priority);
    DDX_Check(pDX, IDC_SORT_SHOW_INFO, m_bShowSortInfo);
}

BOOL DlgSortCriteria::OnInitDialog()
{
    CDialog::OnInitDialog();
    VStringTbl keys(IDS_TBL_ENTRY_SORT_KEYS);
    for (int key = VSortCriteria::keyExerciseTime; key <= VSortCriteria::keyLast; ++key)
        if (LPCTSTR name = keys.GetItem(key))
            m_keys.SetItemData(m_keys.AddString(name), (DWORD_PTR)key);
    CheckRadioButton(IDC_SORT_ASCENDING, IDC_SORT_DESCENDING, IDC_SORT_ASCENDING);
    static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_SORT_PRIORITY_SPIN))->SetRange(kMinPriority, kMaxPriority);
    m_priority.SetRange(kMinPriority, kMaxPriority, TRUE);
    if (m_pValueList) {
        // Slots 1 and 2 under kValueKey hold the direction and the column. Without a value list,
        // the list sorts ascending by priority.
        m_sort.ascending = m_pValueList->GetBool(kValueKey, 1, TRUE);
        m_sort.column = m_pValueList->GetInt(kValueKey, 2, colPriority);
    }
    // The static Compare reaches the array only through this pointer, which travels as SortItems'
    // info argument.
    m_sort.criteria = &m_aCriteria;
    m_list.SetupColumns(kSortColumns, m_pValueList, kValueKey, LIST_WIDTH_KEY);
    FillList();
    UpdateButtons();
    return TRUE;
}

void DlgSortCriteria::FillList()
{
    m_list.DeleteAllItems();
    for (int i = 0; i < (int)m_aCriteria.GetSize(); ++i)
        m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, i, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)i);
    m_list.SortItems(Compare, &m_sort);
    // The rebuilt rows carry no selection, so Edit and Delete are disabled until a row is picked
    // again.
    m_nSelected = -1;
}

int CALLBACK DlgSortCriteria::Compare(LPARAM left, LPARAM right, LPARAM info)
{
    const auto* sort = reinterpret_cast<const SortInfo*>(info);
    const VSortCriteriaArray& criteria = *sort->criteria;
    // Both rows are looked up by their array index. A direction of -1 reverses ListOrder's result,
    // which makes the sort descending.
    return ListOrder(ColumnValue(criteria[(INT_PTR)left], sort->column),
                     ColumnValue(criteria[(INT_PTR)right], sort->column), sort->ascending ? 1 : -1);
}

void DlgSortCriteria::UpdateButtons()
{
    // While an edit is open, Add acts as Update. Edit and Delete stay off then, so the criterion
    // being edited cannot be removed or swapped.
    SetDlgItemText(IDC_SORT_ADD, m_nEditing >= 0 ? "&Update" : "&Add");
    GetDlgItem(IDC_SORT_ADD)->EnableWindow(m_bCanAdd);
    const BOOL canChange = m_nSelected >= 0 && m_nEditing < 0;
    GetDlgItem(IDC_SORT_EDIT)->EnableWindow(canChange);
    GetDlgItem(IDC_SORT_DELETE)->EnableWindow(canChange);
}

void DlgSortCriteria::OnKeyChanged()
{
    m_bCanAdd = m_keys.GetCurSel() != CB_ERR;
    UpdateButtons();
}

void DlgSortCriteria::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    const INT_PTR index = (INT_PTR)info->item.lParam;
    // Requests without a text mask, or with an index outside the array, are left unanswered.
    if (!(info->item.mask & LVIF_TEXT) || index < 0 || index >= m_aCriteria.GetSize())
        return;
    const VSortCriteria& criterion = m_aCriteria[index];
    CString text;
    switch (info->item.iSubItem) {
    case colKey: text = VStringTbl::ItemText(IDS_TBL_ENTRY_SORT_KEYS, criterion.GetKey(), ""); break;
    case colPriority: text.Format("%d", criterion.GetPriority()); break;
    case colOrder: text = criterion.IsAscending() ? "Ascending" : "Descending"; break;
    default: break;
    }
    // The local CString ends with this handler, so the text is handed over through
    // KeepDisplayText.
    info->item.pszText = m_list.KeepDisplayText(text);
}

void DlgSortCriteria::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    m_list.TrackSelection(change);
    if (m_list.IsSelecting() || !(change->uChanged & LVIF_STATE))
        return;
    const int focus = m_list.GetNextItem(-1, LVNI_SELECTED);
    // Display order differs from array order after sorting, so the row's item data is used, not
    // its position. For example, sorted by priority descending, row 0 may hold index 2.
    m_nSelected = focus < 0 ? -1 : (int)m_list.GetItemData(focus);
    UpdateButtons();
}

void DlgSortCriteria::OnHeaderClick(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_sort.Click(reinterpret_cast<const NMHEADER*>(header)->iItem);
    m_list.SortItems(Compare, &m_sort);
}

void DlgSortCriteria::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (m_nSelected >= 0 && m_nEditing < 0)
        OnEdit();
}

void DlgSortCriteria::OnListKey(NMHDR* header, LRESULT* result)
{
    *result = 0;
    if (reinterpret_cast<const NMLVKEYDOWN*>(header)->wVKey == VK_DELETE && m_nSelected >= 0 && m_nEditing < 0)
        OnDelete();
}

void DlgSortCriteria::OnAdd()
{
    const int item = m_keys.GetCurSel();
    if (item == CB_ERR) {
        KiroApp().MessageBox1(IDS_NONE_SELECTED, "\"sort on\"", MB_OK | MB_ICONWARNING);
        m_keys.SetFocus();
        return;
    }
    const int key = (int)m_keys.GetItemData(item);
    for (int i = 0; i < (int)m_aCriteria.GetSize(); ++i) {
        // The criterion under edit may keep its own key. For example, editing index 1 with key 5
        // may keep key 5, but choosing a key held by index 0 is refused.
        if (m_aCriteria[i].GetKey() == key && i != m_nEditing) {
            KiroApp().MessageBox1(IDS_DUPLICATE_SORT, "", MB_OK | MB_ICONWARNING);
            m_keys.SetFocus();
            return;
        }
    }
    const VSortCriteria criterion(key, m_priority.GetValue(), IsDlgButtonChecked(IDC_SORT_ASCENDING) ? 1 : 0);
    // The criterion in edit is replaced, whichever row is selected now.
    if (m_nEditing >= 0 && m_nEditing < m_aCriteria.GetSize()) {
        m_aCriteria[m_nEditing] = criterion;
        m_nEditing = -1;
    } else {
        m_aCriteria.Add(criterion);
    }
    m_bChanged = TRUE;
    // Clearing the combo disables Add, so a second click cannot add the same criterion twice.
    m_keys.SetCurSel(-1);
    m_bCanAdd = FALSE;
    FillList();
    UpdateButtons();
}

void DlgSortCriteria::OnEdit()
{
    if (m_nSelected < 0 || m_nSelected >= m_aCriteria.GetSize())
        return;
    const VSortCriteria& criterion = m_aCriteria[m_nSelected];
    m_keys.SetCurSel(criterion.GetKey() - 1);
    CheckRadioButton(IDC_SORT_ASCENDING, IDC_SORT_DESCENDING,
                     criterion.IsAscending() ? IDC_SORT_ASCENDING : IDC_SORT_DESCENDING);
    m_priority.SetValue(criterion.GetPriority());
    // The edit target is fixed here, so moving the selection afterwards does not change which
    // criterion Update replaces.
    m_nEditing = m_nSelected;
    m_bCanAdd = TRUE;
    UpdateButtons();
}

void DlgSortCriteria::OnDelete()
{
    if (m_nSelected < 0 || m_nSelected >= m_aCriteria.GetSize())
        return;
    m_aCriteria.RemoveAt(m_nSelected);
    m_bChanged = TRUE;
    FillList();
    UpdateButtons();
}

void DlgSortCriteria::SaveListState()
{
    if (!m_pValueList)
        return;
    m_pValueList->SetBool(kValueKey, 1, m_sort.ascending);
    m_pValueList->SetInt(kValueKey, 2, m_sort.column);
    m_list.SaveColumnWidths(m_pValueList, kValueKey, LIST_WIDTH_KEY);
}

void DlgSortCriteria::OnOK()
{
    SaveListState();
    // CDialog::OnOK runs DoDataExchange, which stores the "show sort info" check in
    // m_bShowSortInfo.
    CDialog::OnOK();
}

void DlgSortCriteria::OnCancel()
{
    // The first Cancel only ends an edit in progress.
    if (m_nEditing >= 0) {
        m_nEditing = -1;
        m_bCanAdd = FALSE;
        UpdateButtons();
        return;
    }
    // When the criteria changed and the answer is not Yes, the dialog stays open.
    if (m_bChanged && KiroApp().MessageBox1(IDS_CANCEL_CHANGES, "sort criteria", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    // The list layout is kept on Cancel as well.
    SaveListState();
    CDialog::OnCancel();
}
