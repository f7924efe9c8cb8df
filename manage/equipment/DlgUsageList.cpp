/*
 * Handles the list notifications that both usage editors share and leaves filling, texts and
 * buttons to them. Texts come on demand from RowText, given each row record's pointer. Selection
 * changes, once settled, go to KeepRow and OnSelectionChanged. A left-button header click updates
 * the sort and refills the list.
 */
#include "manage/equipment/DlgUsageList.h"

#include "manage/equipment/UsageIds.h"

BEGIN_MESSAGE_MAP(DlgUsageList, CKiroDialog)
    ON_BN_CLICKED(IDC_USAGE_ADD, OnAdd)
    ON_BN_CLICKED(IDC_USAGE_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_USAGE_DELETE_ALL, OnDeleteAll)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_USAGE_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_USAGE_LIST, OnItemChanged)
    ON_NOTIFY(HDN_ITEMCLICK, 0, OnHeaderClick)
END_MESSAGE_MAP()

DlgUsageList::DlgUsageList(UINT templateId, CWnd* parent) : CKiroDialog(templateId, parent) {}

void DlgUsageList::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_USAGE_LIST, m_list);
    DDX_Control(pDX, IDC_USAGE_COUNT, m_status);
}

BOOL DlgUsageList::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_status.SetFontUnderline(TRUE).SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    return TRUE;
}

void DlgUsageList::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    // Rows without a record get no text. The string is handed to the list to hold, since the
    // pointer returned must stay valid after this handler returns.
    if ((info->item.mask & LVIF_TEXT) && info->item.lParam)
        info->item.pszText = m_list.KeepDisplayText(RowText((const void*)info->item.lParam, info->item.iSubItem));
}

void DlgUsageList::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    // Nothing is reported until the selection settles. KeepRow is called only when rows are
    // selected; OnSelectionChanged is called every time.
    if (m_list.IsSelecting())
        return;
    if (const void* row = m_list.GetFocusedObject(); row && m_list.GetSelectedCount() > 0)
        KeepRow(row);
    OnSelectionChanged();
}

void DlgUsageList::OnHeaderClick(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const auto* click = reinterpret_cast<const NMHEADER*>(header);
    // Only a left-button header click (button 0) changes the sort.
    if (click->iButton != 0)
        return;
    m_sort.Click(click->iItem);
    FillList();
}
