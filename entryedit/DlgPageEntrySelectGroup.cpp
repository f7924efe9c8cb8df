/*
 * Lists the select groups of the entry's sport that are not rule based, each row with a tick,
 * sorted by the column that the stored sort state or a header click picks. Inactive or archived
 * groups appear only when they already hold the entry. The status label counts the sport's active
 * groups and how many of them are selected, and it is refreshed after a tick or a new group. The
 * Create button adds a group to the shared list and sets the modified flag. For an entry that is
 * already stored, a box reads the shared apply flag on activation and writes it on leaving.
 */
#include "entryedit/DlgPageEntrySelectGroup.h"

#include "core/VSetup.h"
#include "core/VValueList.h"
#include "log/VEntry.h"
#include "log/VSelectGroup.h"
#include "log/VSelectList.h"
#include "select/DlgSelectGroup.h"

IMPLEMENT_DYNAMIC(DlgPageEntrySelectGroup, CEntryPropertyPage)

BEGIN_MESSAGE_MAP(DlgPageEntrySelectGroup, CEntryPropertyPage)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_GROUPS_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_GROUPS_LIST, OnItemChanged)
    ON_NOTIFY(TLN_TICKED, IDC_GROUPS_LIST, OnTicked)
    ON_NOTIFY(HDN_ITEMCLICK, 0, OnHeaderClick)
    ON_BN_CLICKED(IDC_GROUPS_CREATE, OnCreateGroup)
END_MESSAGE_MAP()

namespace entry_group_page_detail {

// The sort state in the value store (read only: the page never writes it).
constexpr WORD kGroupStateKey = 1011;
// Item keys under kGroupStateKey.
enum : WORD { itemGroupAscending = 1, itemGroupColumn = 2 };
enum Column : int { colGroupName, colGroupCount, colGroupCreated };

// Columns in the order of the Column enum; the null row ends the table.
const ListColumnInfo kGroupColumns[] = {
    {"Name", LVCFMT_LEFT, 250, "The select group name"},
    {"Count", LVCFMT_RIGHT, 50, "The number of training entries in the group"},
    {"Created", LVCFMT_RIGHT, 70, "The creation date for the select group"},
    {nullptr, 0, 0, nullptr},
};

} // namespace entry_group_page_detail

using namespace entry_group_page_detail;

DlgPageEntrySelectGroup::DlgPageEntrySelectGroup() : CEntryPropertyPage(IDD_ENTRY_SELECT_GROUPS) {}

void DlgPageEntrySelectGroup::DoDataExchange(CDataExchange* pDX)
{
    CEntryPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GROUPS_LIST, m_list);
    DDX_Control(pDX, IDC_GROUPS_STATUS, m_label);
}

// ID 0 marks an entry not yet stored; only a stored entry shows and uses the clear box.
BOOL DlgPageEntrySelectGroup::IsStored() const { return m_pEntry->GetID() != 0; }

BOOL DlgPageEntrySelectGroup::OnInitDialog()
{
    CEntryPropertyPage::OnInitDialog();
    m_helpButton.Attach(this, IDD_ENTRY_SELECT_GROUPS);
    m_list.SetupTicks();
    m_label.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    if (IsStored())
        GetDlgItem(IDC_GROUPS_CLEAR_OLD)->ShowWindow(SW_SHOW);
    // Without a value store the sort state keeps its defaults; missing items fall back to
    // ascending by name.
    if (m_pValues) {
        m_sort.ascending = m_pValues->GetBool(kGroupStateKey, itemGroupAscending, TRUE);
        m_sort.column = m_pValues->GetInt(kGroupStateKey, itemGroupColumn, colGroupName);
    }
    m_list.SetupColumns(kGroupColumns, nullptr, 0, 0);
    FillList();
    return TRUE;
}

void DlgPageEntrySelectGroup::FillList()
{
    m_list.DeleteAllItems();
    const int sport = m_pEntry->GetSportType();
    const WORD id = m_pEntry->GetID();
    int row = 0;
    for (POSITION pos = m_pGroups->GetHeadPosition(); pos;) {
        VSelectGroup* group = VSelectList::GroupAt(m_pGroups->GetNext(pos));
        if (group->GetSportType() != sport || group->TestFlag(VSelectGroup::flagRuleBased))
            continue;
        // Groups the user has put aside still show where they hold the entry.
        const BOOL aside = !group->TestFlag(VSelectGroup::flagActive) || group->TestFlag(VSelectGroup::flagArchived);
        // Example: an archived group without the entry is skipped, while an archived group holding
        // it is listed.
        if (aside && !group->IsMember(id))
            continue;
        m_list.InsertRecord(row++, group);
    }
    // Sorted after every fill, since rows are inserted in list order.
    m_list.SortItems(CompareSelectGroups, &m_sort);
    UpdateLabel();
}

void DlgPageEntrySelectGroup::UpdateLabel()
{
    const int sport = m_pEntry->GetSportType();
    int active = 0, marked = 0;
    for (POSITION pos = m_pGroups->GetHeadPosition(); pos;) {
        const VSelectGroup* group = VSelectList::GroupAt(m_pGroups->GetNext(pos));
        // Counts every active group of the sport, including rule-based and archived ones, so the
        // count can exceed the rows shown.
        if (group->GetSportType() != sport || !group->TestFlag(VSelectGroup::flagActive))
            continue;
        ++active;
        if (group->IsSelected())
            ++marked;
    }
    CString text;
    text.Format("%d active select group(s), %d selected", active, marked);
    m_label.SetText(text);
}

int CALLBACK DlgPageEntrySelectGroup::CompareSelectGroups(LPARAM left, LPARAM right, LPARAM infoParam)
{
    // Each row's item data is its VSelectGroup, the same pointer OnGetDispInfo reads from lParam.
    const auto* info = reinterpret_cast<const ListSortInfo*>(infoParam);
    const auto* a = reinterpret_cast<const VSelectGroup*>(left);
    const auto* b = reinterpret_cast<const VSelectGroup*>(right);
    const int direction = info->ascending ? 1 : -1;
    switch (info->column) {
    // strcmp's sign is compared with 0, giving case-sensitive byte order that ListOrder then turns
    // by the direction.
    case colGroupName: return ListOrder(strcmp(a->GetName(), b->GetName()), 0, direction);
    case colGroupCount: return ListOrder(a->GetMemberCount(), b->GetMemberCount(), direction);
    case colGroupCreated: return ListOrder(a->GetCreated(), b->GetCreated(), direction);
    default: return 0;
    }
}

CString DlgPageEntrySelectGroup::SelectGroupText(const VSelectGroup& group, int column, const VSetup* setup)
{
    CString text;
    switch (column) {
    case colGroupName: text = group.GetName(); break;
    case colGroupCount: text.Format("%d", (int)group.GetMemberCount()); break;
    case colGroupCreated:
        text = group.GetCreated().Format(setup ? setup->GetDateFormatString().GetString() : nullptr);
        break;
    default: break;
    }
    return text;
}

void DlgPageEntrySelectGroup::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    const auto* group = reinterpret_cast<const VSelectGroup*>(info->item.lParam);
    if (!(info->item.mask & LVIF_TEXT) || !group)
        return;
    // The list keeps the text, since pszText must stay valid after this handler returns.
    info->item.pszText = m_list.KeepDisplayText(SelectGroupText(*group, info->item.iSubItem, m_pSetup));
}

void DlgPageEntrySelectGroup::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
}

void DlgPageEntrySelectGroup::OnTicked(NMHDR*, LRESULT* result)
{
    *result = 0;
    UpdateLabel();
}

void DlgPageEntrySelectGroup::OnHeaderClick(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* click = reinterpret_cast<NMHEADER*>(header);
    // Only left-button clicks re-sort.
    if (click->iButton != 0)
        return;
    // The new sort is not written to the value store, so the next opening starts again from the
    // stored state.
    m_sort.Click(click->iItem);
    m_list.SortItems(CompareSelectGroups, &m_sort);
}

void DlgPageEntrySelectGroup::OnCreateGroup()
{
    DlgSelectGroup dialog;
    if (dialog.DoModal() != IDOK)
        return;
    auto* group = new VSelectGroup;
    group->SetSportType(m_pEntry->GetSportType());
    group->SetName(dialog.m_strName);
    group->SetDescription(dialog.m_strNotes);
    // A record starts selected; the user ticks the new group like any other.
    group->SetSelected(FALSE);
    m_pGroups->Insert(group);
    // The flag is optional and, when given, tells the owner that the group list changed.
    if (m_pModified)
        *m_pModified = TRUE;
    FillList();
}

BOOL DlgPageEntrySelectGroup::OnSetActive()
{
    // The box is touched only for a stored entry with a shared flag; otherwise it keeps its dialog
    // state.
    if (IsStored() && m_pApply)
        CheckDlgButton(IDC_GROUPS_CLEAR_OLD, *m_pApply ? BST_CHECKED : BST_UNCHECKED);
    return CEntryPropertyPage::OnSetActive();
}

BOOL DlgPageEntrySelectGroup::OnKillActive()
{
    if (IsStored() && m_pApply)
        *m_pApply = IsDlgButtonChecked(IDC_GROUPS_CLEAR_OLD) == BST_CHECKED;
    return CEntryPropertyPage::OnKillActive();
}
