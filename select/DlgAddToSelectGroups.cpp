/*
 * Runs a modal tick list over a borrowed VSelectList, filtered to one record kind. FillList
 * rebuilds the rows from the active groups of that kind and sorts them by m_sort, which starts
 * afresh at each opening. UpdateCountLabel recounts the kind after filling and after every tick.
 * OnCreateNew adds a selected group to the list and refills. Run reports only whether a group was
 * made, because every other change is already in the groups themselves.
 */
#include "select/DlgAddToSelectGroups.h"

#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "log/VSelectList.h"
#include "select/DlgSelectGroup.h"
#include "select/SelectGroupList.h"

IMPLEMENT_DYNAMIC(DlgAddToSelectGroups, CKiroDialog)

BEGIN_MESSAGE_MAP(DlgAddToSelectGroups, CKiroDialog)
    ON_BN_CLICKED(IDC_ADD_GROUPS_CREATE, OnCreateNew)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_ADD_GROUPS_LIST, OnDispInfo)
    ON_NOTIFY(TLN_TICKED, IDC_ADD_GROUPS_LIST, OnTicked)
    ON_NOTIFY(HDN_ITEMCLICK, 0, OnHeaderClick)
END_MESSAGE_MAP()

namespace add_groups_detail {

// GroupAt gives the group of a list element, and dynamic_cast turns any group that is not a
// VSelectData into null, so callers skip such groups.
const VSelectData* DiaryGroup(const CObject* element)
{
    return dynamic_cast<const VSelectData*>(VSelectList::GroupAt(element));
}

} // namespace add_groups_detail

DlgAddToSelectGroups::DlgAddToSelectGroups(CWnd* parent) : CKiroDialog(IDD_ADD_TO_SELECT_GROUPS, parent) {}

int DlgAddToSelectGroups::MarkGroups(VSelectList& groups, WORD recordId, int recordKind)
{
    // A zero id is a record without memberships of its own, so the kind's default groups are
    // marked instead.
    return recordId ? groups.SelectGroupsOf(recordId, recordKind) : groups.SelectDefaultGroups(recordKind);
}

BOOL DlgAddToSelectGroups::Run(CWnd* parent, VSelectList* groups, int recordKind)
{
    DlgAddToSelectGroups dialog(parent);
    dialog.m_pGroups = groups;
    dialog.m_nRecordKind = recordKind;
    // OK or Cancel, the ticks stay as they were left.
    dialog.DoModal();
    // The DoModal result is dropped: the groups were changed in place either way, and a TRUE here
    // tells the caller that the list gained a group.
    return dialog.IsGroupCreated();
}

void DlgAddToSelectGroups::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ADD_GROUPS_LIST, m_list);
    DDX_Control(pDX, IDC_ADD_GROUPS_COUNT, m_count);
}

BOOL DlgAddToSelectGroups::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_list.SetupTicks();
    // The widths are not remembered: every opening starts from the table.
    m_list.SetupColumns(select_group_list::kDiaryGroupColumns, nullptr, 0, 0);
    m_count.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    FillList();
    return TRUE;
}

// Inactive groups are not offered, though a mark they carry (an inactive default group) still
// counts and still makes the record a member.
void DlgAddToSelectGroups::FillList()
{
    // Every call rebuilds from scratch, so a group inserted by OnCreateNew shows up. OnDispInfo
    // expects each row's lParam to be a VSelectGroup.
    m_list.DeleteAllItems();
    if (m_pGroups) {
        int row = 0;
        for (POSITION pos = m_pGroups->GetHeadPosition(); pos;) {
            const CObject* element = m_pGroups->GetNext(pos);
            const VSelectData* group = add_groups_detail::DiaryGroup(element);
            // Groups of other kinds, groups that are not VSelectData and inactive groups get no
            // row.
            if (group && group->GetRecordKind() == m_nRecordKind && group->TestFlag(VSelectGroup::flagActive))
                m_list.InsertRecord(row++, VSelectList::GroupAt(element));
        }
    }
    // Sorting after every fill keeps the order of the header column last clicked, including after
    // a group is created.
    m_list.SortItems(select_group_list::Compare, &m_sort);
    UpdateCountLabel();
}

// Counts every group of the kind, inactive ones included, so the label can exceed the rows: three
// groups with one inactive marked default show two rows and "3 select group(s), 1 selected".
void DlgAddToSelectGroups::UpdateCountLabel()
{
    int groups = 0;
    int marked = 0;
    if (m_pGroups)
        for (POSITION pos = m_pGroups->GetHeadPosition(); pos;) {
            const VSelectData* group = add_groups_detail::DiaryGroup(m_pGroups->GetNext(pos));
            if (!group || group->GetRecordKind() != m_nRecordKind)
                continue;
            ++groups;
            marked += group->IsSelected() ? 1 : 0;
        }
    CString text;
    text.Format("%d select group(s), %d selected", groups, marked);
    m_count.SetText(text);
}

void DlgAddToSelectGroups::OnDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    const auto* group = reinterpret_cast<const VSelectGroup*>(info->item.lParam);
    if (!(info->item.mask & LVIF_TEXT) || !group)
        return;
    // Function-local static, built on first use, so cells can still be formatted when the app has
    // no setup.
    static const VSetup kDefaults;
    const VSetup* setup = KiroApp().GetSetup();
    // pszText must point to text that outlives this handler, which a local CString's buffer would
    // not, so the text goes through m_list.KeepDisplayText.
    info->item.pszText = m_list.KeepDisplayText(select_group_list::CellText(*group, info->item.iSubItem,
                                                                           setup ? *setup : kDefaults));
}

void DlgAddToSelectGroups::OnTicked(NMHDR*, LRESULT* result)
{
    *result = 0;
    // A tick flips a group's selection, so the selected count is recomputed.
    UpdateCountLabel();
}

void DlgAddToSelectGroups::OnHeaderClick(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* click = reinterpret_cast<NMHEADER*>(header);
    // HDN_ITEMCLICK is mapped with id 0 and could come from any header, so only left-button clicks
    // on this list's own header re-sort.
    if (click->iButton != 0 || header->hwndFrom != m_list.GetHeaderWnd())
        return;
    m_sort.Click(click->iItem);
    m_list.SortItems(select_group_list::Compare, &m_sort);
}

void DlgAddToSelectGroups::OnCreateNew()
{
    // With no list there is nothing to insert the group into.
    if (!m_pGroups)
        return;
    DlgSelectGroup dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    // The new group takes the dialog's kind and starts selected, so the edited record joins it
    // when the editor's caller turns selection into membership.
    auto* group = new VSelectData(m_nRecordKind);
    group->SetName(dialog.m_strName);
    group->SetDescription(dialog.m_strNotes);
    group->SetSelected(1);
    m_pGroups->Insert(group);
    // Stays TRUE even if the record editor is later cancelled, since the group remains in the
    // list.
    m_bCreated = TRUE;
    FillList();
}
