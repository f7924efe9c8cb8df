/*
 * Picks, per sport or per record kind, which select group a report uses, and lets the user create
 * a group. In sport mode each tab carries a sport number, otherwise a record-kind index. The
 * current tab decides which groups Fill lists and which slot of m_pGroupIds holds the choice.
 * While a tab is shown, the choice lives in m_pSelGroup; it is written to its slot on a tab change
 * and when the page is left, and Fill restores it from the slot. In sport mode each sport also has
 * a mode in m_pModes, shown by three radio buttons, and group mode needs a selected group before
 * the tab can change.
 */
#include "report/edit/DlgPageReportSelectGroups.h"

#include <cstring>

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "core/VValueList.h"
#include "entryedit/DlgPageEntrySelectGroup.h"
#include "log/VEntryOptions.h"
#include "log/VRuleSet.h"
#include "log/VSelectGroup.h"
#include "log/VSelectList.h"
#include "log/VUserSport.h"
#include "report/edit/ReportChoicePageIds.h"
#include "report/edit/ReportPageIds.h"
#include "select/SelectEntriesIds.h"
#include "ui/UiStringIds.h"

IMPLEMENT_DYNCREATE(DlgPageReportSelectGroups, CPropertyPage)

namespace select_groups_page_detail {

// Column indexes of kGroupListColumns; only colFlags is handled here, and the others go to the
// entry page's shared helpers.
enum GroupColumn : int { colName = 0, colCount = 1, colCreated = 2, colFlags = 3 };

const ListColumnInfo kGroupListColumns[] = {
    {"Name", LVCFMT_LEFT, 300, "The name of the select group"},
    {"Entries", LVCFMT_LEFT, 80, "No. of entries in the group"},
    {"Created", LVCFMT_LEFT, 80, "The creation date for the group"},
    {"Flags", LVCFMT_LEFT, 40, "A: Active, D: Default"},
    {nullptr, 0, 0, nullptr},
};

// Tab names in record-kind mode; each index is the kind that Fill compares with a group's
// GetRecordKind.
const LPCTSTR kRecordKinds[] = {"Accounting", "Fitness", "Maintenance", "General notes"};

// The flags column: active, default, archived, in that order.
const struct {
    int flag;
    char letter;
} kFlagLetters[] = {{VSelectGroup::flagActive, 'A'}, {VSelectGroup::flagDefault, 'D'}, {VSelectGroup::flagArchived, 'x'}};

// E.g. an active, archived group reads "Ax"; a group with none of the three flags gets an empty
// cell.
CString FlagText(const VSelectGroup& group)
{
    CString text;
    for (const auto& letter : kFlagLetters)
        if (group.TestFlag(letter.flag))
            text += letter.letter;
    return text;
}

// Width in pixels of each image in IDB_SELECT_GROUP_KINDS; Fill uses image 1 for rule-based groups
// and image 0 for the others.
constexpr int kGroupImageWidth = 15;

} // namespace select_groups_page_detail

namespace sgp = select_groups_page_detail;

BEGIN_MESSAGE_MAP(DlgPageReportSelectGroups, CPropertyPage)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_SELGROUPS_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_SELGROUPS_LIST, OnItemChanged)
    ON_NOTIFY(HDN_ITEMCLICK, 0, OnHeaderClick)
    ON_NOTIFY(TCN_SELCHANGE, IDC_SELGROUPS_TABS, OnTabChanged)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_SELGROUPS_ALL, IDC_SELGROUPS_GROUP, OnMode)
    ON_BN_CLICKED(IDC_SELGROUPS_NEW, OnNewGroup)
    ON_BN_CLICKED(IDC_SELGROUPS_INCLUDE_ALL, OnIncludeAll)
END_MESSAGE_MAP()

DlgPageReportSelectGroups::DlgPageReportSelectGroups()
    : CPropertyPage(IDD_REPORT_PAGE_SELECT_GROUPS), m_pNewSelectGroup(&CKiroDoc::AskNewSelectGroup)
{
}

void DlgPageReportSelectGroups::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SELGROUPS_TABS, m_tabs);
    DDX_Control(pDX, IDC_SELGROUPS_LIST, m_list);
    DDX_Control(pDX, IDC_SELGROUPS_COUNT, m_count);
}

BOOL DlgPageReportSelectGroups::OffersSport(int sport) const
{
    // A sport outside m_dwSportSet is never offered, whatever its options say.
    if (!(m_dwSportSet & SportBit(sport)))
        return FALSE;
    const VEntryOptions* options = m_pEntryOptions ? m_pEntryOptions->GetByID((WORD)sport) : nullptr;
    // Built-in sports 1 to 5 are offered unless their options exist and are disabled; missing
    // options count as enabled.
    if (sport <= 5)
        return !options || !options->TestFlag(VEntryOptions::FlagDisabled);
    // User sports 6 and up need their user record, an icon, options that are not disabled and,
    // when m_bTrailSportsOnly is set, the trail flag. Here, missing options mean the sport is not
    // offered.
    const VUserSport* user = m_pUserSports[sport - 6];
    return user && user->GetIcon() != VUserSport::NoIcon && options && !options->TestFlag(VEntryOptions::FlagDisabled) &&
           (!m_bTrailSportsOnly || user->TestFlag(VUserSport::fieldTrail));
}

CString DlgPageReportSelectGroups::SportName(int sport) const
{
    // Built-in names come from the sports table at index sport-1; user sport names come from
    // m_pUserSports at sport-6 and are empty when that slot is null.
    if (sport <= 5)
        return VStringTbl::ItemText(IDS_TBL_SPORTS, sport - 1, "");
    return m_pUserSports[sport - 6] ? m_pUserSports[sport - 6]->GetName() : CString();
}

void DlgPageReportSelectGroups::AddTabs()
{
    if (m_bSportMode) {
        // Tabs follow sport order, but only offered sports get one, so a tab index is not a sport
        // number.
        for (int sport = 1; sport <= kSports; ++sport)
            if (OffersSport(sport))
                m_tabs.InsertItem(TCIF_TEXT | TCIF_PARAM, m_tabs.GetItemCount(), SportName(sport), 0, (LPARAM)sport);
    } else {
        for (int kind = 0; kind < kRecordKinds; ++kind)
            m_tabs.InsertItem(TCIF_TEXT | TCIF_PARAM, kind, sgp::kRecordKinds[kind], 0, (LPARAM)kind);
    }
    TCITEM first{};
    first.mask = TCIF_PARAM;
    // The first tab becomes current; with no tabs the current sport or kind keeps its earlier
    // value.
    if (m_tabs.GetItemCount() > 0 && m_tabs.GetItem(0, &first)) {
        m_tabs.SetCurSel(0);
        (m_bSportMode ? m_nCurSport : m_nCurKind) = (int)first.lParam;
    }
}

int DlgPageReportSelectGroups::TabIndexOf(int value) const
{
    // Searches the tabs by stored value; returns -1 when no tab carries it.
    for (int i = 0; i < m_tabs.GetItemCount(); ++i) {
        TCITEM item{};
        item.mask = TCIF_PARAM;
        if (m_tabs.GetItem(i, &item) && (int)item.lParam == value)
            return i;
    }
    return -1;
}

BOOL DlgPageReportSelectGroups::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    // Tabs are added first so that m_nCurSport or m_nCurKind is set before Fill and ShowMode read
    // them.
    AddTabs();
    m_images.Create(IDB_SELECT_GROUP_KINDS, sgp::kGroupImageWidth, 1, RGB(255, 255, 255));
    m_list.SetImageList(&m_images, LVSIL_SMALL);
    m_list.SetupColumns(sgp::kGroupListColumns, m_pValueList, kValueKey, LIST_WIDTH_KEY);
    m_count.SetTextColor(::GetSysColor(COLOR_HIGHLIGHTTEXT));
    m_count.SetFontUnderline(TRUE);
    Fill();
    if (m_bSportMode) {
        ShowMode();
    } else {
        // Record-kind mode has no per-kind mode: the radios stay disabled, and Include all clears
        // the kind's group instead.
        for (UINT id : {IDC_SELGROUPS_ALL, IDC_SELGROUPS_NONE, IDC_SELGROUPS_GROUP})
            GetDlgItem(id)->EnableWindow(FALSE);
        GetDlgItem(IDC_SELGROUPS_INCLUDE_ALL)->ShowWindow(SW_SHOW);
    }
    UpdateCount();
    return TRUE;
}

WORD& DlgPageReportSelectGroups::CurrentGroupId()
{
    // Sport s uses slot s-1 and kind k uses slot k. The reference lets callers write the slot.
    return m_pGroupIds[m_bSportMode ? m_nCurSport - 1 : m_nCurKind];
}

void DlgPageReportSelectGroups::ShowMode()
{
    // Without a modes array every sport shows as "all", and a stored value outside the three modes
    // also shows as "all".
    const int mode = m_pModes ? m_pModes[m_nCurSport - 1] : modeAll;
    const UINT ids[] = {IDC_SELGROUPS_ALL, IDC_SELGROUPS_NONE, IDC_SELGROUPS_GROUP};
    CheckRadioButton(IDC_SELGROUPS_ALL, IDC_SELGROUPS_GROUP, ids[mode >= modeAll && mode <= modeGroup ? mode : modeAll]);
    // The list only takes a choice in group mode.
    m_list.EnableWindow(mode == modeGroup);
}

void DlgPageReportSelectGroups::Fill()
{
    m_list.DeleteAllItems();
    // The previous pointer is dropped; only a listed group whose ID matches the slot becomes the
    // choice again.
    m_pSelGroup = nullptr;
    if (!m_pSelectList)
        return;
    // ID 0 means no group is stored, so nothing is reselected.
    const WORD stored = m_pGroupIds ? CurrentGroupId() : 0;
    int row = 0;
    for (POSITION pos = m_pSelectList->GetHeadPosition(); pos;) {
        auto* group = dynamic_cast<VSelectGroup*>(m_pSelectList->GetNext(pos));
        if (!group)
            continue;
        bool listed;
        if (m_bSportMode) {
            // Sport mode lists the current sport's groups. Record-kind mode lists only VSelectData
            // groups of the current kind, so a plain VSelectGroup never shows there.
            listed = group->GetSportType() == m_nCurSport;
        } else {
            const auto* records = dynamic_cast<const VSelectData*>(group);
            listed = records && records->GetRecordKind() == m_nCurKind;
        }
        if (!listed)
            continue;
        m_list.InsertItem(LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE, row++, LPSTR_TEXTCALLBACK,
                          group->TestFlag(VSelectGroup::flagRuleBased) ? 1 : 0, 0, 0, (LPARAM)group);
        if (stored != 0 && group->GetID() == stored)
            m_pSelGroup = group;
    }
    m_list.SortItems(Compare, &m_sort);
    // If the stored group cannot be selected in the list, the choice is cleared, so the count does
    // not name a group that is not shown selected.
    if (m_pSelGroup && m_list.SelectItemByData(m_pSelGroup) < 0)
        m_pSelGroup = nullptr;
}

int CALLBACK DlgPageReportSelectGroups::Compare(LPARAM left, LPARAM right, LPARAM infoParam)
{
    const auto* info = reinterpret_cast<const ListSortInfo*>(infoParam);
    // Other columns use the entry page's select group comparison.
    if (info->column != sgp::colFlags)
        return DlgPageEntrySelectGroup::CompareSelectGroups(left, right, infoParam);
    const auto* a = reinterpret_cast<const VSelectGroup*>(left);
    const auto* b = reinterpret_cast<const VSelectGroup*>(right);
    // Flags compare in the order active, default, archived, and the first flag on which the groups
    // differ decides; e.g. two active groups where only one is default are ordered by the default
    // flag.
    for (const auto& letter : sgp::kFlagLetters)
        if (const int order = ListOrder(a->TestFlag(letter.flag), b->TestFlag(letter.flag), info->ascending ? 1 : -1))
            return order;
    return 0;
}

void DlgPageReportSelectGroups::UpdateCount()
{
    CString text;
    // E.g. 12 rows and no choice read "12 select groups. No group selected".
    text.Format("%d select groups", m_list.GetItemCount());
    if (m_pSelGroup)
        text += ". " + m_pSelGroup->GetName() + " selected";
    else
        text += ". No group selected";
    m_count.SetText(text);
}

void DlgPageReportSelectGroups::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    const auto* group = reinterpret_cast<const VSelectGroup*>(info->item.lParam);
    if (!(info->item.mask & LVIF_TEXT) || !group)
        return;
    const CString text = info->item.iSubItem == sgp::colFlags
                             ? sgp::FlagText(*group)
                             : DlgPageEntrySelectGroup::SelectGroupText(*group, info->item.iSubItem, m_pSetup);
    info->item.pszText = m_list.KeepDisplayText(text);
}

void DlgPageReportSelectGroups::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const auto* change = reinterpret_cast<const NMLISTVIEW*>(header);
    m_list.TrackSelection(change);
    // Skipped while m_list reports a selection in progress, and for changes other than state.
    if (m_list.IsSelecting() || !(change->uChanged & LVIF_STATE))
        return;
    const int item = m_list.GetNextItem(-1, LVNI_SELECTED);
    // The first selected row becomes the choice; when no row is selected, the choice is cleared.
    m_pSelGroup = item < 0 ? nullptr : reinterpret_cast<VSelectGroup*>(m_list.GetItemData(item));
    UpdateCount();
}

void DlgPageReportSelectGroups::OnHeaderClick(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_sort.Click(reinterpret_cast<const NMHEADER*>(header)->iItem);
    m_list.SortItems(Compare, &m_sort);
}

void DlgPageReportSelectGroups::OnMode(UINT id)
{
    if (!m_bSportMode)
        return;
    // The mode is the clicked button's offset from IDC_SELGROUPS_ALL, the same index ShowMode uses
    // into its button array, so the three ids must stay in that order.
    const int mode = (int)(id - IDC_SELGROUPS_ALL);
    if (m_pModes)
        m_pModes[m_nCurSport - 1] = mode;
    m_list.EnableWindow(mode == modeGroup);
}

void DlgPageReportSelectGroups::OnTabChanged(NMHDR*, LRESULT* result)
{
    *result = 0;
    TCITEM item{};
    item.mask = TCIF_PARAM;
    if (!m_tabs.GetItem(m_tabs.GetCurSel(), &item))
        return;
    const int chosen = (int)item.lParam;
    if (chosen == GetCurrent())
        return;
    // Group mode with no group picked keeps the user on the current tab.
    if (m_bSportMode && m_pModes && m_pModes[m_nCurSport - 1] == modeGroup && !m_pSelGroup) {
        KiroApp().MessageBox1(IDS_NONE_SELECTED, "select group", MB_OK | MB_ICONWARNING);
        // Going back is no new choice: the check does not run for it.
        m_tabs.SetCurSel(TabIndexOf(m_nCurSport));
        return;
    }
    // The old tab's choice goes into its slot before the current sport or kind changes, since
    // CurrentGroupId reads them.
    if (m_pGroupIds)
        CurrentGroupId() = m_pSelGroup ? m_pSelGroup->GetID() : 0;
    m_pSelGroup = nullptr;
    if (m_bSportMode) {
        m_nCurSport = chosen;
        ShowMode();
    } else {
        m_nCurKind = chosen;
    }
    Fill();
    UpdateCount();
}

void DlgPageReportSelectGroups::OnNewGroup()
{
    if (!m_pSelectList || !m_pNewSelectGroup)
        return;
    CString name;
    CString notes;
    BOOL ruleBased = FALSE;
    // The second argument is true only for built-in sports; record-kind mode and user sports pass
    // false. A refusal leaves the list untouched.
    if (!m_pNewSelectGroup(m_pDoc, m_bSportMode && m_nCurSport <= 5, name, notes, ruleBased))
        return;
    VSelectGroup* group;
    // The group's type follows the mode: VSelectData for a record kind, a rule-set group for a
    // rule-based choice in sport mode, and a plain group otherwise.
    if (!m_bSportMode)
        group = new VSelectData(m_nCurKind);
    else if (ruleBased)
        group = new VSelectGroup((int)VRuleSetList::kindSelection);
    else
        group = new VSelectGroup;
    if (m_bSportMode)
        group->SetSportType(m_nCurSport);
    group->SetName(name);
    group->SetDescription(notes);
    m_pSelectList->Insert(group);
    // The flag tells the caller that the select list changed.
    if (m_pSelectListChanged)
        *m_pSelectListChanged = 1;
    // The stored choice stays: the new group is listed, not chosen.
    VSelectGroup* chosen = m_pSelGroup;
    // Fill reselects from the slot, not from the in-page pick, so the pick is saved before the
    // refill and selected again after it.
    Fill();
    if (chosen && m_list.SelectItemByData(chosen) >= 0)
        m_pSelGroup = chosen;
    UpdateCount();
}

void DlgPageReportSelectGroups::OnIncludeAll()
{
    // ID 0 means no group, so the refill selects none and the count reads "No group selected".
    if (m_pGroupIds)
        CurrentGroupId() = 0;
    m_pSelGroup = nullptr;
    Fill();
    UpdateCount();
}

BOOL DlgPageReportSelectGroups::OnKillActive()
{
    if (!CPropertyPage::OnKillActive())
        return FALSE;
    // Stores the shown tab's choice; every other tab was stored when it was left.
    if (m_pGroupIds)
        CurrentGroupId() = m_pSelGroup ? m_pSelGroup->GetID() : 0;
    // Column widths are saved under the value key each time the page is left.
    m_list.SaveColumnWidths(m_pValueList, kValueKey, LIST_WIDTH_KEY);
    return TRUE;
}
