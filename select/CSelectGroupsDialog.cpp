/*
 * Drives the group list and the group commands of the selection dialogs. SetupGroups hands over
 * the store that holds the sort and the column widths; FillGroups makes one row per listed group,
 * with the group pointer as the row's data and its text requested later through OnGroupDispInfo.
 * Selecting a row makes it the working selection's list group. Each command calls the working
 * VRecordSelection and then tells the dialog through SelectionChanged or GroupsChanged. Header
 * clicks re-sort and store the sort, and OnDestroy stores the widths.
 */
#include "select/CSelectGroupsDialog.h"

#include "core/KiroServices.h"
#include "core/VValueList.h"
#include "log/VRecordSelection.h"
#include "select/SelectEntriesIds.h"
#include "select/SelectGroupList.h"
#include "ui/DlgGotoYear.h"

IMPLEMENT_DYNAMIC(CSelectGroupsDialog, CKiroDialog)

BEGIN_MESSAGE_MAP(CSelectGroupsDialog, CKiroDialog)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_SELECT_GROUPS, OnGroupDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_SELECT_GROUPS, OnGroupChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_SELECT_GROUPS, OnGroupDoubleClick)
    ON_NOTIFY(HDN_ITEMCLICK, 0, OnHeaderClick)
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_SELECT_YEAR, OnSelectYear)
    ON_BN_CLICKED(IDC_SELECT_LOAD_GROUP, OnLoadGroup)
    ON_BN_CLICKED(IDC_SELECT_APPEND_GROUP, OnAppendGroup)
    ON_BN_CLICKED(IDC_SELECT_CHANGE_TO_GROUP, OnChangeToGroup)
    ON_BN_CLICKED(IDC_SELECT_RESTORE_GROUP, OnRestoreGroup)
    ON_BN_CLICKED(IDC_SELECT_UPDATE_GROUP, OnUpdateGroup)
    ON_BN_CLICKED(IDC_SELECT_ACTIVE, OnToggleActive)
    ON_BN_CLICKED(IDC_SELECT_DEFAULT, OnToggleDefault)
END_MESSAGE_MAP()

void CSelectGroupsDialog::SetupGroups(const ListColumnInfo* columns, VValueList& store, WORD key, WORD ascendingItem,
                                      WORD columnItem, BOOL ascendingDefault)
{
    // Kept as a raw pointer for header clicks and OnDestroy, so the store must outlive the dialog;
    // while it is null, neither the sort nor the widths are saved.
    m_pStore = &store;
    m_wKey = key;
    m_wAscendingItem = ascendingItem;
    m_wColumnItem = columnItem;
    m_sort.ascending = store.GetBool(key, ascendingItem, ascendingDefault);
    // A store without these items gives ascendingDefault and the name column.
    m_sort.column = store.GetInt(key, columnItem, select_group_list::colName);
    m_groups.SetupColumns(columns, &store, key, LIST_WIDTH_KEY);
}

int CSelectGroupsDialog::FillGroups()
{
    // The list is rebuilt from nothing on every call.
    m_groups.DeleteAllItems();
    VRecordSelection& working = Working();
    VSelectList& groups = GroupList();
    BOOL listGroupShown = FALSE;
    int row = 0;
    for (POSITION pos = groups.GetHeadPosition(); pos;) {
        VSelectGroup* group = VSelectList::GroupAt(groups.GetNext(pos));
        if (!Lists(*group))
            continue;
        // The text is left to LVN_GETDISPINFO, and the row's data is the group pointer, so each
        // group must outlive its row; rows go in at the end and are sorted afterwards.
        m_groups.InsertItem(LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM, row++, LPSTR_TEXTCALLBACK, 0, 0, GroupImage(*group),
                            reinterpret_cast<LPARAM>(group));
        listGroupShown = listGroupShown || group == working.GetListGroup();
    }
    m_groups.SortItems(select_group_list::Compare, &m_sort);
    // A list group that Lists no longer accepts is cleared, so no hidden group stays the one the
    // commands act on.
    if (!listGroupShown)
        working.SetListGroup(nullptr);
    else
        m_groups.SelectItemByData(working.GetListGroup());
    SetDlgItemInt(IDC_SELECT_GROUP_COUNT, row);
    return row;
}

void CSelectGroupsDialog::RedrawGroup(const VSelectGroup& group)
{
    // A group without a row (a negative index) is skipped.
    const int item = m_groups.FindItemByData(&group);
    if (item >= 0)
        m_groups.RedrawItems(item, item);
}

void CSelectGroupsDialog::ShowGroupFlags()
{
    const VSelectGroup* group = Working().GetListGroup();
    CheckDlgButton(IDC_SELECT_ACTIVE, group && group->TestFlag(VSelectGroup::flagActive));
    CheckDlgButton(IDC_SELECT_DEFAULT, group && group->TestFlag(VSelectGroup::flagDefault));
}

void CSelectGroupsDialog::AskToUpdateCurrent()
{
    // The answer decides only whether the current group is refilled; the load that follows goes
    // ahead either way.
    if (KiroApp().MessageBox1(IDS_GROUP_CHANGED, "", MB_YESNO | MB_ICONQUESTION) == IDYES)
        Working().FillCurrentGroup();
}

void CSelectGroupsDialog::OnGroupDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    const auto* group = reinterpret_cast<const VSelectGroup*>(info->item.lParam);
    // Only text requests are answered; the image was set when the row was inserted.
    if ((info->item.mask & LVIF_TEXT) && group)
        info->item.pszText =
            m_groups.KeepDisplayText(select_group_list::CellText(*group, info->item.iSubItem, Settings()));
}

void CSelectGroupsDialog::OnGroupChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_groups.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    // While IsSelecting reports true the notification is ignored, and only a later one moves the
    // list group.
    if (m_groups.IsSelecting())
        return;
    // With no focused row this sets the list group to null, which unchecks both flags.
    Working().SetListGroup(static_cast<VSelectGroup*>(m_groups.GetFocusedObject()));
    ShowGroupFlags();
    GroupsChanged(FALSE);
}

void CSelectGroupsDialog::OnGroupDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    // Without a list group a double click does nothing; otherwise it acts like the Load button,
    // question included.
    if (Working().GetListGroup())
        OnLoadGroup();
}

void CSelectGroupsDialog::OnHeaderClick(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* click = reinterpret_cast<NMHEADER*>(header);
    // Only the left button re-sorts; without a store the click is ignored, sort included.
    if (click->iButton != 0 || !m_pStore)
        return;
    m_sort.Click(click->iItem);
    m_groups.SortItems(select_group_list::Compare, &m_sort);
    // The new pair is written back on every click.
    m_pStore->SetBool(m_wKey, m_wAscendingItem, m_sort.ascending);
    m_pStore->SetInt(m_wKey, m_wColumnItem, m_sort.column);
}

void CSelectGroupsDialog::OnDestroy()
{
    // The widths are saved before the base class destroys the window, while the columns still
    // exist.
    if (m_pStore)
        m_groups.SaveColumnWidths(m_pStore, m_wKey, LIST_WIDTH_KEY);
    CKiroDialog::OnDestroy();
}

// A list without records has no years to offer.
void CSelectGroupsDialog::OnSelectYear()
{
    int first, last;
    if (!Working().GetYearRange(first, last))
        return;
    DlgGotoYear dialog(this);
    dialog.m_nFirstYear = first;
    dialog.m_nLastYear = last;
    // The picker starts at the last year that has records.
    dialog.m_nYear = last;
    if (dialog.DoModal() != IDOK)
        return;
    Working().SelectYear(dialog.m_nYear);
    SelectionChanged();
}

void CSelectGroupsDialog::OnLoadGroup()
{
    if (Working().ShouldAskBeforeLoading())
        AskToUpdateCurrent();
    Working().LoadListGroup();
    SelectionChanged();
}

void CSelectGroupsDialog::OnAppendGroup()
{
    Working().AppendListGroup();
    SelectionChanged();
}

void CSelectGroupsDialog::OnChangeToGroup()
{
    Working().ChangeToListGroup();
    // Only which group is current changes, so GroupsChanged is called, with the focus moving on,
    // rather than SelectionChanged.
    GroupsChanged(TRUE);
}

void CSelectGroupsDialog::OnRestoreGroup()
{
    Working().RestoreToCurrentGroup();
    SelectionChanged();
}

void CSelectGroupsDialog::OnUpdateGroup()
{
    Working().UpdateCurrentGroup();
    // Updating can change the group's cells and whether it is listed, so the rows are rebuilt,
    // which also reselects the list group.
    FillGroups();
    GroupsChanged(TRUE);
}

void CSelectGroupsDialog::ToggleFlag(int bit)
{
    VSelectGroup* group = Working().GetListGroup();
    if (!group)
        return;
    // Flips the bit, then updates the check boxes, the row and the modified state before telling
    // the dialog.
    group->SetFlag(bit, !group->TestFlag(bit));
    ShowGroupFlags();
    RedrawGroup(*group);
    Working().SetModified();
    GroupsChanged(TRUE);
}

// Flips the Active flag of the list group, if there is one.
void CSelectGroupsDialog::OnToggleActive() { ToggleFlag(VSelectGroup::flagActive); }

// Flips the Default flag of the list group, if there is one.
void CSelectGroupsDialog::OnToggleDefault() { ToggleFlag(VSelectGroup::flagDefault); }
