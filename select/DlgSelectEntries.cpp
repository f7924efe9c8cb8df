/*
 * A dialog for choosing which training entries of one sport are selected, and for keeping those
 * choices in named select groups. OnInitDialog builds a VEntrySelection over the document's entry
 * table and select list, shows the starting sport and takes snapshots; every handler after that
 * works through m_pSelection. Each criterion button opens a modal sub-dialog, turns its answer
 * into an entry_criteria match and combines that match into the selection. SmallRefresh then
 * updates the count, the dates, the buttons and the current-group label, while a sport tab change
 * calls FullRefresh. While the current group is rule-driven, the first three buttons edit, run and
 * copy its rules. OnOK stores the sport's group, and OnCancel restores the snapshots.
 */
#include "select/DlgSelectEntries.h"

#include <cstring>
#include <iterator>
#include <utility>
#include <vector>

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "log/VEntryCriteria.h"
#include "log/VEntrySelection.h"
#include "equipment/VEquipment.h"
#include "equipment/VWheel.h"
#include "log/VRuleStringIds.h"
#include "select/DlgCtrlEntryRules.h"
#include "select/DlgSelectGroup.h"
#include "select/DlgSelectIndividualEntries.h"
#include "select/DlgSelectOnDate.h"
#include "select/DlgSelectOnDistance.h"
#include "select/DlgSelectOnEquipment.h"
#include "select/DlgSelectOnHrm.h"
#include "select/DlgSelectOnObject.h"
#include "select/DlgSelectOnString.h"
#include "select/DlgSelectOnTemperature.h"
#include "select/DlgSelectOnText.h"
#include "select/DlgSelectOnTime.h"
#include "select/DlgSelectOnTire.h"
#include "select/DlgSelectOnValue.h"
#include "select/DlgSelectOnWheel.h"
#include "select/SelectGroupList.h"
#include "select/SelectOnListIds.h"
#include "ui/DlgGotoYear.h"

namespace select_entries_detail {

// The dialog's items in the value store.
constexpr WORD kStateKey = 101;
// Items under kStateKey in the value store. PickIndividual keeps the individual list's date order
// here, SelectOnObject keeps the "&Filter" box, and SetupGroups receives the two items for the
// group list's sort direction and sort column.
enum : WORD { itemDateOrder = 1, itemFilter = 3, itemAscending = 11, itemColumn = 13 };

using namespace select_group_list;
// The group list's columns: the title, the alignment, the width and the tooltip text, with an
// all-null row at the end.
const ListColumnInfo kGroupColumns[] = {
    {"Name", LVCFMT_LEFT, 170, "The name of the select group"},
    {"Count", LVCFMT_LEFT, 50, "No. of entries in the group"},
    {"Flags", LVCFMT_LEFT, 40, "A: Active, D: Default"},
    {"Created", LVCFMT_LEFT, 75, "Creation date"},
    {nullptr, 0, 0, nullptr},
};
// Positions in the IDB_SELECT_GROUP_KINDS strip, which is cut into images kGroupImageWidth wide.
// GroupImage returns imageRuleGroup for rule-based groups and imagePlainGroup for all others.
enum : int { imagePlainGroup, imageRuleGroup };
constexpr int kGroupImageWidth = 15;

// The criterion buttons and their pictures (the pressed picture follows each normal one).
constexpr UINT kButtons[DlgSelectEntries::kCriterionButtons] = {
    1013, 1014, 1015, 1016, 1017, 1018, 1019, 1020, 1021, 1022, 1023, 1024, 1025, 1026, 1027, 1028, 1029,
    IDC_SELECT_TEMPERATURE};
// Indexed like kButtons. SetButtonBitmap loads bitmap + 1 as the pressed picture, so each ID
// listed here needs the next resource ID to be its pressed version.
constexpr UINT kBitmaps[DlgSelectEntries::kCriterionButtons] = {
    IDB_SELECT_BIKE,     IDB_SELECT_TRAIL,    IDB_SELECT_TRAIN,    IDB_SELECT_RATE,     IDB_SELECT_ROAD,
    IDB_SELECT_WEATHER,  IDB_SELECT_TIME,     IDB_SELECT_DATE,     IDB_SELECT_DISTANCE, IDB_SELECT_ALTITUDE,
    IDB_SELECT_AVERAGE,  IDB_SELECT_HRM,      IDB_SELECT_WEEKDAY,  IDB_SELECT_TEXT,     IDB_SELECT_EQUIPMENT,
    IDB_SELECT_WHEEL,    IDB_SELECT_TIRE,     IDB_SELECT_TEMPERATURE};
// The three buttons whose pictures UpdateBitmaps swaps for the rule pictures, and which
// OnCriterion sends to EditRules, RunRules and CopyRuleGroup while the selection is rule-driven.
enum : int { buttonBike = 0, buttonTrail = 1, buttonTraining = 2 };
// OnCriterion switches on a button's index as an entry_criteria value, and IsAvailable takes that
// same index. The button tables and the criterion numbering must therefore stay the same length
// and in the same order.
static_assert(entry_criteria::CriterionCount == DlgSelectEntries::kCriterionButtons);

// What an object criterion offers: the object kind, the name (null: the list's item label),
// whether objects of the shown sport only, the "&Filter" box and the "<Undefined ref.>" row.
struct XObjectCriterion {
    // SelectOnObject replaces this with SportObjectKind for the Object criterion, so the first
    // row's kind only counts for sports that have no object kind of their own.
    int kind;
    LPCTSTR name;
    bool sportOnly;
    bool filter;
    bool undefinedRow;
};
// SelectOnObject indexes this table directly by criterion number, so its rows follow the first six
// buttons: bike, trail, training, rating, road and weather. For example, the road row limits
// objects to the shown sport, offers the filter box and adds the undefined row, while the rating
// row does none of these.
const XObjectCriterion kObjectCriteria[] = {
    {ObjectTypeBike, nullptr, true, true, false},
    {ObjectTypeTrail, "trail", true, true, false},
    {ObjectTypeTraining, "training type", true, true, false},
    {ObjectTypeRating, "rating", false, false, false},
    {ObjectTypeRoadCondition, "road condition", true, true, true},
    {ObjectTypeWeather, "weather type", false, true, true},
};

// The sport's own object kind for the object criterion.
int SportObjectKind(int sport)
{
    // Running uses shoes and skiing uses skis. Every other sport, including biking and the user
    // sports, falls through to the bike kind.
    switch (sport) {
    case VEntry::SportRunning: return ObjectTypeShoe;
    case VEntry::SportSkiing: return ObjectTypeSki;
    default: return ObjectTypeBike;
    }
}

// Where the focus goes after a change: the first of these that is enabled.
constexpr UINT kFocusOrder[] = {IDC_SELECT_LOAD_GROUP,  IDC_SELECT_APPEND_GROUP, IDC_SELECT_CHANGE_TO_GROUP,
                                IDC_SELECT_RESTORE_GROUP, IDC_SELECT_UPDATE_GROUP, IDC_SELECT_ALL,
                                IDC_SELECT_CLEAR,       IDC_SELECT_INVERT,       IDC_SELECT_INDIVIDUAL,
                                IDC_DESELECT_INDIVIDUAL, IDC_SELECT_EDIT_GROUP,  IDC_SELECT_DELETE_GROUP,
                                IDC_SELECT_CREATE_GROUP};

// The two objects that describe an entry of the sport in the individual-entry list.
struct XDescribing {
    int kind1;
    int kind2;
};
// Swimming and weight training are described by training type and rating. Any other sport gets
// kNoKind twice, and PickIndividual then leaves the dialog's two object lists unset.
XDescribing DescribingKinds(int sport)
{
    switch (sport) {
    case VEntry::SportBiking: return {ObjectTypeTrail, ObjectTypeBike};
    case VEntry::SportRunning: return {ObjectTypeTrail, ObjectTypeShoe};
    case VEntry::SportSkiing: return {ObjectTypeTrail, ObjectTypeSki};
    case VEntry::SportSwimming:
    case VEntry::SportWeight: return {ObjectTypeTraining, ObjectTypeRating};
    default: return {DlgSelectIndividualEntries::kNoKind, DlgSelectIndividualEntries::kNoKind};
    }
}

// The usage sets of the equipment items or wheels the user chose.
std::vector<const VBitArray*> UsagesChosen(const VUsageObjectList& list, const DlgSelectOnRecords& dialog)
{
    // The dialog returns m_nCount IDs in m_pIds. An ID with no match in the list is skipped, so
    // the vector can be shorter than the count, or even empty. Each pointer refers to the usage
    // set held by an object of the list.
    std::vector<const VBitArray*> usages;
    for (int i = 0; i < dialog.m_nCount; ++i)
        if (const VUsageObject* object = list.GetByID(dialog.m_pIds[i]))
            usages.push_back(&object->GetUsage());
    return usages;
}

} // namespace select_entries_detail

using namespace select_entries_detail;

// In the message map below, criterion clicks go through OnCriterion by range, and the temperature
// button has an entry of its own. The special commands take two IDs per row, set and clear, which
// OnSpecialCommand splits again.
IMPLEMENT_DYNAMIC(DlgSelectEntries, CSelectGroupsDialog)

BEGIN_MESSAGE_MAP(DlgSelectEntries, CSelectGroupsDialog)
    ON_NOTIFY(TCN_SELCHANGE, IDC_SELECT_TABS, OnTabChange)
    ON_BN_CLICKED(IDC_SELECT_ALL, OnSelectAll)
    ON_BN_CLICKED(IDC_SELECT_CLEAR, OnClear)
    ON_BN_CLICKED(IDC_SELECT_INVERT, OnInvert)
    ON_BN_CLICKED(IDC_SELECT_INDIVIDUAL, OnSelectIndividual)
    ON_BN_CLICKED(IDC_DESELECT_INDIVIDUAL, OnDeselectIndividual)
    ON_BN_CLICKED(IDC_SELECT_RESET, OnReset)
    ON_BN_CLICKED(IDC_SELECT_OR_MODE, OnOrMode)
    ON_BN_CLICKED(IDC_SELECT_AND_MODE, OnAndMode)
    ON_BN_CLICKED(IDC_SELECT_CREATE_GROUP, OnCreateGroup)
    ON_BN_CLICKED(IDC_SELECT_EDIT_GROUP, OnEditGroup)
    ON_BN_CLICKED(IDC_SELECT_DELETE_GROUP, OnDeleteGroup)
    ON_NOTIFY(NM_RCLICK, IDC_SELECT_GROUPS, OnGroupRightClick)
    ON_COMMAND_RANGE(ID_GROUP_RENAME, ID_GROUP_RUN_RULES, OnGroupCommand)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_SELECT_CRITERION_FIRST, IDC_SELECT_CRITERION_LAST, OnCriterion)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_SELECT_TEMPERATURE, IDC_SELECT_TEMPERATURE, OnCriterion)
    ON_BN_CLICKED(IDC_SELECT_SPECIAL, OnSpecialSelection)
    ON_COMMAND_RANGE(entry_criteria::kSpecialFirstCommand,
                     entry_criteria::kSpecialFirstCommand + 2 * entry_criteria::kSpecialRows - 1, OnSpecialCommand)
END_MESSAGE_MAP()

DlgSelectEntries::DlgSelectEntries(CWnd* parent) : CSelectGroupsDialog(IDD_SELECT_ENTRIES, parent)
{
    // The pictures are loaded before the window exists. OnInitDialog later attaches each
    // CBitmapButton to its control and sizes it to the picture.
    for (int i = 0; i < kCriterionButtons; ++i)
        SetButtonBitmap(i, kBitmaps[i]);
}

DlgSelectEntries::~DlgSelectEntries() = default;

void DlgSelectEntries::DoDataExchange(CDataExchange* pDX)
{
    // The base call runs first, and its DDX_Control calls attach the tab control, the group list
    // and the three labels to their controls.
    CSelectGroupsDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SELECT_TABS, m_tabs);
    DDX_Control(pDX, IDC_SELECT_GROUPS, m_groups);
    DDX_Control(pDX, IDC_SELECT_CURRENT_GROUP, m_currentLabel);
    DDX_Control(pDX, IDC_SELECT_FIRST_DATE, m_firstDate);
    DDX_Control(pDX, IDC_SELECT_LAST_DATE, m_lastDate);
}

// Finds the button by its control ID with a linear search and returns the normal picture it has
// loaded. A control that is not a criterion button gets 0.
UINT DlgSelectEntries::GetButtonBitmap(UINT control) const
{
    for (int i = 0; i < kCriterionButtons; ++i)
        if (kButtons[i] == control)
            return m_loaded[i];
    return 0;
}

void DlgSelectEntries::SetButtonBitmap(int button, UINT bitmap)
{
    // This skips reloading the same picture, which UpdateBitmaps asks for on every refresh.
    // m_loaded is also how UpdateBitmaps keeps the picture for sports that need no swap.
    if (m_loaded[button] == bitmap)
        return;
    // Normal picture, pressed picture at bitmap + 1, no focus picture, and the shared disabled
    // picture.
    m_buttons[button].LoadBitmaps(bitmap, bitmap + 1, 0, IDB_SELECT_DISABLED);
    m_loaded[button] = bitmap;
}

// ---- initialisation

BOOL DlgSelectEntries::OnInitDialog()
{
    // Must come first: the base call runs DoDataExchange, which attaches the controls that the
    // code below uses.
    CSelectGroupsDialog::OnInitDialog();
    // The caption is saved once with ": " added, so FullRefresh can append the shown sport's name
    // on every refresh without the names piling up.
    GetWindowText(m_strCaption);
    m_strCaption += ": ";
    for (int i = 0; i < kCriterionButtons; ++i) {
        m_buttons[i].SubclassDlgItem(kButtons[i], this);
        // Resizes each button to the size of its loaded picture.
        m_buttons[i].SizeToContent();
    }
    // The tooltips only show because PreTranslateMessage relays mouse messages to them.
    m_tooltip.Create(this);
    m_tooltip.AddTool(GetDlgItem(IDC_SELECT_ACTIVE), "Group is active when adding new training entries");
    m_tooltip.AddTool(GetDlgItem(IDC_SELECT_DEFAULT), "New training entries are by default added to this group");

    // The tabs must exist before the loop below looks for the tab of m_nSport.
    BuildTabs();
    // White in the strip is treated as transparent.
    m_groupImages.Create(IDB_SELECT_GROUP_KINDS, kGroupImageWidth, 1, RGB(255, 255, 255));
    m_groups.SetImageList(&m_groupImages, LVSIL_SMALL);
    SetupGroups(kGroupColumns, m_pDoc->GetValueList(), kStateKey, itemAscending, itemColumn, FALSE);
    for (CLabel* label : {&m_currentLabel, &m_firstDate, &m_lastDate})
        label->SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));

    // The tab of the sport shown is chosen, also without the lock, so that the tab and the
    // entries shown always agree.
    for (int tab = 0; tab < m_tabs.GetItemCount(); ++tab) {
        // BuildTabs stored each tab's sport number in lParam. If m_nSport has no tab, for example
        // because it is disabled, no tab gets selected here.
        TCITEM item = {};
        item.mask = TCIF_PARAM;
        m_tabs.GetItem(tab, &item);
        if ((int)item.lParam == m_nSport)
            m_tabs.SetCurSel(tab);
    }
    // With the sport locked, the tabs are disabled, so OnTabChange can never switch the sport.
    if (m_bLockSport)
        m_tabs.EnableWindow(FALSE);

    // Every handler uses m_pSelection, so it must be created before FullRefresh and before any
    // message can arrive. The counts are kept in m_aCounts.
    m_pSelection = std::make_unique<VEntrySelection>(m_pDoc->GetEntryListTable(), m_pDoc->GetSelectList(), m_aCounts);
    m_pSelection->ShowSport(m_nSport, TRUE);
    // Taken after the starting sport is shown and before any change, so that OnCancel's
    // RestoreSnapshots and OnReset's ResetToSnapshot return to the state the dialog opened with.
    m_pSelection->TakeSnapshots();
    m_pSelection->SetAndMode(m_bAndMode);
    // The radio buttons copy the mode the selection was given on the line above.
    CheckRadioButton(IDC_SELECT_OR_MODE, IDC_SELECT_AND_MODE, m_bAndMode ? IDC_SELECT_AND_MODE : IDC_SELECT_OR_MODE);
    FullRefresh();
    return TRUE;
}

void DlgSelectEntries::BuildTabs()
{
    // The tab position is counted apart from the sport number, because skipped sports leave no
    // tab; the tab's lParam carries the sport.
    int count = 0;
    // Slot 0 is never offered. A built-in sport is only skipped when its options exist and mark it
    // disabled. A user sport also needs options, must not be disabled and must have an icon of 0
    // or more.
    for (int sport = 1; sport < kSlots; ++sport) {
        const VEntryOptions* options = m_pDoc->GetEntryOptionList().GetByID((WORD)sport);
        CString name;
        if (sport < CKiroDoc::kFirstUserSport) {
            if (options && options->TestFlag(VEntryOptions::FlagDisabled))
                continue;
            // Built-in sport names come from the sports table at index sport - 1, for example
            // index 0 for sport 1.
            name = VStringTbl::ItemText(IDS_TBL_SPORTS, sport - 1, "");
        } else {
            // User sports are numbered from kFirstUserSport, so sport kFirstUserSport + 2 reads
            // user sport list 2.
            const VUserSport& user = m_pDoc->GetUserSportList(sport - CKiroDoc::kFirstUserSport).GetSport();
            if (!options || options->TestFlag(VEntryOptions::FlagDisabled) || user.GetIcon() < 0)
                continue;
            name = user.GetName();
        }
        m_tabs.InsertItem(TCIF_TEXT | TCIF_PARAM, count++, name, 0, sport);
    }
}

BOOL DlgSelectEntries::PreTranslateMessage(MSG* pMsg)
{
    // Tooltip controls need the mouse messages relayed to them before the dialog handles them.
    m_tooltip.RelayEvent(pMsg);
    return CSelectGroupsDialog::PreTranslateMessage(pMsg);
}

// ---- refreshing

void DlgSelectEntries::FullRefresh()
{
    // The caption becomes the saved caption followed by the sport's name from the sports table.
    SetWindowText(m_strCaption + VStringTbl::ItemText(IDS_TBL_SPORTS, m_pSelection->GetSport() - 1, ""));
    UpdateBitmaps();
    CString outOf;
    VEntryList* list = m_pSelection->GetList();
    // The "out of" figure is every entry in the shown list, or 0 when the sport has no list.
    outOf.Format("%d", list ? (int)list->GetCount() : 0);
    SetDlgItemText(IDC_SELECT_OUT_OF, outOf);
    // Resets the group list's choice to the current group, which the group buttons then compare
    // against.
    m_pSelection->SetListGroup(m_pSelection->GetCurrentGroup());
    RefreshCount();
    FillGroups();
    UpdateButtons(TRUE);
    UpdateCurrentLabel();
}

// Used after the selection changes. Unlike FullRefresh, it leaves the caption, the pictures' sport
// and the group list's contents untouched.
void DlgSelectEntries::SmallRefresh()
{
    RefreshCount();
    UpdateButtons(TRUE);
    UpdateCurrentLabel();
}

void DlgSelectEntries::RefreshCount()
{
    // The selection recounts the selected entries and returns the number.
    const int count = m_pSelection->RefreshCount();
    SetDlgItemInt(IDC_SELECT_SELECTED, count);
    CString first, last;
    // The first and last dates are only read when something is selected; with a count of 0 both
    // labels are cleared.
    if (count) {
        VEntryList* list = m_pSelection->GetList();
        const CString& format = m_pDoc->GetSetup().GetDisplayDateFormat();
        first = list->GetLimitDate(TRUE, TRUE).Format(format);
        last = list->GetLimitDate(FALSE, TRUE).Format(format);
    }
    m_firstDate.SetText(first);
    m_lastDate.SetText(last);
    ShowGroupFlags();
}

// Working, GroupList and Settings give CSelectGroupsDialog the selection, the document's select
// list and the setup.
VRecordSelection& DlgSelectEntries::Working() { return *m_pSelection; }

VSelectList& DlgSelectEntries::GroupList() { return m_pDoc->GetSelectList(); }

const VSetup& DlgSelectEntries::Settings() const { return m_pDoc->GetSetup(); }

// Archived groups are never listed.
bool DlgSelectEntries::Lists(const VSelectGroup& group) const
{
    // A group is listed only when it belongs to the shown sport and is not archived.
    return group.GetSportType() == m_pSelection->GetSport() && !group.TestFlag(VSelectGroup::flagArchived);
}

int DlgSelectEntries::GroupImage(const VSelectGroup& group) const
{
    return group.TestFlag(VSelectGroup::flagRuleBased) ? imageRuleGroup : imagePlainGroup;
}

// The base calls this after a group change. It updates the buttons and the label, but not the
// count.
void DlgSelectEntries::GroupsChanged(BOOL focus)
{
    UpdateButtons(focus);
    UpdateCurrentLabel();
}

void DlgSelectEntries::UpdateBitmaps()
{
    const BOOL rules = m_pSelection->IsRuleDriven();
    // Swimming and weight training keep whichever picture the first button already has, because
    // their case leaves bike unchanged.
    UINT bike = m_loaded[buttonBike];
    switch (m_pSelection->GetSport()) {
    case VEntry::SportBiking: bike = IDB_SELECT_BIKE; break;
    case VEntry::SportRunning: bike = IDB_SELECT_SHOE; break;
    case VEntry::SportSkiing: bike = IDB_SELECT_SKI; break;
    case VEntry::SportSwimming:
    case VEntry::SportWeight: break;
    default: bike = IDB_SELECT_USER; break;
    }
    SetButtonBitmap(buttonBike, rules ? IDB_SELECT_RULE_EDIT : bike);
    SetButtonBitmap(buttonTrail, rules ? IDB_SELECT_RULE_TRAIL : IDB_SELECT_TRAIL);
    SetButtonBitmap(buttonTraining, rules ? IDB_SELECT_RULE_COPY : IDB_SELECT_TRAIN);
    // While a rule-driven group is current the criteria are off and the first three buttons edit,
    // run and copy its rules (the copy as the training-type criterion would be offered).
    const int sport = m_pSelection->GetSport();
    // Which object lists have items, so that criteria with nothing to choose from stay disabled.
    const entry_criteria::XCatalogue catalogue = Catalogue();
    for (int i = 0; i < kCriterionButtons; ++i) {
        const BOOL available = entry_criteria::IsAvailable(i, sport, catalogue);
        // While rule-driven, buttons 0 and 1 are always enabled and button 2 only when training
        // types are available; every other button is off. For example, with no training types,
        // only edit and run are enabled.
        m_buttons[i].EnableWindow(rules ? i < buttonTraining || (i == buttonTraining && available) : available);
    }
}

entry_criteria::XCatalogue DlgSelectEntries::Catalogue() const
{
    entry_criteria::XCatalogue catalogue;
    CKiroDoc& doc = *m_pDoc;
    const VEntryList* list = m_pSelection->GetList();
    // Road conditions are counted for the shown list's sport only, and count as absent when there
    // is no list. The other lists count items of every sport.
    catalogue.trainingTypes = doc.GetTrainingList().GetCount() > 0;
    catalogue.ratings = doc.GetRatingList().GetCount() > 0;
    catalogue.roadConditions = list && doc.GetRoadConditionList().CountBySport((WORD)list->GetSportTypeId()) > 0;
    catalogue.weatherTypes = doc.GetWeatherList().GetCount() > 0;
    catalogue.equipment = doc.GetEquipmentList().GetCount() > 0;
    catalogue.wheels = doc.GetWheelList().GetCount() > 0;
    catalogue.tires = doc.GetTireList().GetCount() > 0;
    return catalogue;
}

void DlgSelectEntries::UpdateButtons(BOOL focus)
{
    UpdateBitmaps();
    const VSelectGroup* current = m_pSelection->GetCurrentGroup();
    const VSelectGroup* listGroup = m_pSelection->GetListGroup();
    // Load, append and change-to need a group chosen in the list that is not already the current
    // group.
    const BOOL other = listGroup && listGroup != current;
    for (UINT id : {IDC_SELECT_LOAD_GROUP, IDC_SELECT_APPEND_GROUP, IDC_SELECT_CHANGE_TO_GROUP})
        GetDlgItem(id)->EnableWindow(other);
    // Update and restore only make sense when there is a current group and the selection has
    // changed since it was set.
    const BOOL changed = current && m_pSelection->IsChanged();
    GetDlgItem(IDC_SELECT_UPDATE_GROUP)->EnableWindow(changed);
    GetDlgItem(IDC_SELECT_RESTORE_GROUP)->EnableWindow(changed);
    GetDlgItem(IDC_SELECT_EDIT_GROUP)->EnableWindow(listGroup != nullptr);
    GetDlgItem(IDC_SELECT_DELETE_GROUP)->EnableWindow(listGroup != nullptr);
    // Only regular groups take the active and default flags.
    const BOOL plain = listGroup && !listGroup->TestFlag(VSelectGroup::flagRuleBased);
    GetDlgItem(IDC_SELECT_ACTIVE)->EnableWindow(plain);
    GetDlgItem(IDC_SELECT_DEFAULT)->EnableWindow(plain);
    // While a rule-based group is current the two keep their state.
    if (!m_pSelection->IsRuleDriven()) {
        VEntryList* list = m_pSelection->GetList();
        // With no list, total and selected are both 0, so both individual buttons end up disabled.
        const int total = list ? (int)list->GetCount() : 0;
        const int selected = list ? list->CountSelected(TRUE) : 0;
        // Picking more entries one by one is offered only in OR mode, and only while some entry is
        // not yet selected.
        GetDlgItem(IDC_SELECT_INDIVIDUAL)->EnableWindow(!m_pSelection->IsAndMode() && selected < total);
        GetDlgItem(IDC_DESELECT_INDIVIDUAL)->EnableWindow(selected > 0);
    }
    if (!focus)
        return;
    // The focus goes to the first enabled control in kFocusOrder; if none is enabled, it stays
    // where it is.
    for (UINT id : kFocusOrder)
        if (CWnd* control = GetDlgItem(id); control && control->IsWindowEnabled()) {
            control->SetFocus();
            break;
        }
}

void DlgSelectEntries::UpdateCurrentLabel()
{
    const VSelectGroup* current = m_pSelection->GetCurrentGroup();
    // The label shows "[none]" without a current group, and adds " (*)" when the selection has
    // changed since the group was set.
    CString text = current ? CString(current->GetName()) : CString("[none]");
    if (current && m_pSelection->IsChanged())
        text += " (*)";
    m_currentLabel.SetText(text);
}

// ---- the sport tabs and the group list

void DlgSelectEntries::OnTabChange(NMHDR*, LRESULT* result)
{
    *result = 0;
    TCITEM item = {};
    item.mask = TCIF_PARAM;
    // Nothing happens when no tab is selected, because GetItem fails, or when the tab chosen is
    // already the shown sport.
    if (!m_tabs.GetItem(m_tabs.GetCurSel(), &item) || (int)item.lParam == m_pSelection->GetSport())
        return;
    // The sport is switched and the whole dialog refreshed, since the list, the groups and the
    // pictures all depend on the sport.
    m_pSelection->ShowSport((int)item.lParam, FALSE);
    FullRefresh();
}

// ---- the whole list

void DlgSelectEntries::OnSelectAll()
{
    m_pSelection->SelectAll(TRUE);
    SmallRefresh();
}

void DlgSelectEntries::OnClear()
{
    m_pSelection->SelectAll(FALSE);
    SmallRefresh();
}

void DlgSelectEntries::OnInvert()
{
    m_pSelection->Invert();
    SmallRefresh();
}

// ---- the criteria

void DlgSelectEntries::OnCriterion(UINT control)
{
    // Maps the control ID to its button index. An unknown ID ends at kCriterionButtons and is
    // ignored, as is any click while the sport has no list.
    int criterion = 0;
    while (criterion < kCriterionButtons && kButtons[criterion] != control)
        ++criterion;
    if (!m_pSelection->GetList() || criterion == kCriterionButtons)
        return;
    // This relies on the selection having a current group whenever it is rule-driven; that group
    // is dereferenced without a check.
    if (m_pSelection->IsRuleDriven() && criterion <= buttonTraining) {
        VSelectGroup& group = *m_pSelection->GetCurrentGroup();
        if (criterion == buttonBike)
            EditRules(group);
        else if (criterion == buttonTrail)
            RunRules(group);
        else
            CopyRuleGroup();
        return;
    }
    using namespace entry_criteria;
    // done stays FALSE when a sub-dialog is cancelled or refused, and then nothing is refreshed.
    BOOL done = FALSE;
    switch (criterion) {
    case Text: done = SelectOnText(); break;
    case Equipment: done = SelectOnEquipment(); break;
    case Wheel: done = SelectOnWheel(); break;
    case Tire: done = SelectOnTire(); break;
    case Object:
    case Trail:
    case Training:
    case Rating:
    case Road:
    case Weather: done = SelectOnObject(criterion); break;
    case Altitude:
    case Speed: done = SelectOnValue(criterion); break;
    case Time: done = SelectOnTime(); break;
    case Date: done = SelectOnDate(); break;
    case Distance: done = SelectOnDistance(); break;
    case Weekday: done = SelectOnWeekday(); break;
    case Hrm: done = SelectOnHrm(); break;
    case Temperature: done = SelectOnTemperature(); break;
    default: break;
    }
    if (done)
        SmallRefresh();
}

// A text that is no valid expression is refused before the selection is touched.
BOOL DlgSelectEntries::SelectOnText()
{
    DlgSelectOnText dialog(this);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    // An empty match means the text could not be parsed.
    entry_criteria::Match match = entry_criteria::DescriptionMatches(dialog.m_strText);
    if (!match) {
        KiroApp().MessageBox1(IDS_RULE_EXPRESSION_ERROR, "", MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    m_pSelection->CombineThroughGroups(match);
    return TRUE;
}

// The rides that used one of the items chosen.
BOOL DlgSelectEntries::SelectOnEquipment()
{
    VEquipmentList& equipment = m_pDoc->GetEquipmentList();
    DlgSelectOnEquipment dialog(this);
    // The dialog also gets the type, bike, wheel and tire lists, for showing the items; only the
    // equipment list turns the chosen IDs into usage sets.
    dialog.m_pEquipment = &equipment;
    dialog.m_pEquipmentTypes = &m_pDoc->GetEquipmentTypeList();
    dialog.m_pBikes = &m_pDoc->GetBikeList();
    dialog.m_pWheels = &m_pDoc->GetWheelList();
    dialog.m_pTires = &m_pDoc->GetTireList();
    if (dialog.DoModal() != IDOK)
        return FALSE;
    // Chosen IDs with no item in the list are dropped before the match is built.
    m_pSelection->CombineThroughGroups(entry_criteria::UsedByAny(UsagesChosen(equipment, dialog)));
    return TRUE;
}

// The entries that used one of the wheels chosen.
BOOL DlgSelectEntries::SelectOnWheel()
{
    VWheelList& wheels = m_pDoc->GetWheelList();
    DlgSelectOnWheel dialog(this);
    dialog.m_pWheels = &wheels;
    dialog.m_pBikes = &m_pDoc->GetBikeList();
    if (dialog.DoModal() != IDOK)
        return FALSE;
    // Like SelectOnEquipment, but the chosen IDs are looked up in the wheel list.
    m_pSelection->CombineThroughGroups(entry_criteria::UsedByAny(UsagesChosen(wheels, dialog)));
    return TRUE;
}

// The rides with one of the tires chosen at the front or the back.
BOOL DlgSelectEntries::SelectOnTire()
{
    DlgSelectOnTire dialog(this);
    dialog.m_pTires = &m_pDoc->GetTireList();
    if (dialog.DoModal() != IDOK)
        return FALSE;
    // The chosen tire IDs are copied into the match, so it does not depend on the dialog's buffer
    // once the dialog is gone.
    m_pSelection->CombineThroughGroups(
        entry_criteria::TireIn(std::vector<WORD>(dialog.m_pIds, dialog.m_pIds + dialog.m_nCount)));
    return TRUE;
}

// The flags worth choosing by: those set on some, but not all, entries shown. The menu opens at the
// button's lower left corner; an empty one offers nothing to choose.
void DlgSelectEntries::OnSpecialSelection()
{
    const VEntryList* list = m_pSelection->GetList();
    CMenu menu;
    // Nothing is offered when the sport has no list or the menu resource fails to load.
    if (!list || !menu.LoadMenu(IDR_SPECIAL_SELECTION))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    // Removes the resource's placeholder item; the entries below are built from the offered rows.
    popup->DeleteMenu(0, MF_BYPOSITION);
    bool first = true;
    for (int row : entry_criteria::OfferedSpecialRows(*list)) {
        // The separators go between rows only, never before the first.
        if (!first)
            popup->AppendMenu(MF_SEPARATOR);
        first = false;
        // Each row takes two consecutive IDs. For example, row 2 gives set at kSpecialFirstCommand
        // + 4 and clear at + 5, which OnSpecialCommand splits back into a row and a direction.
        const UINT command = entry_criteria::kSpecialFirstCommand + 2 * row;
        popup->AppendMenu(MF_STRING, command, entry_criteria::kSpecial[row].setText);
        popup->AppendMenu(MF_STRING, command + 1, entry_criteria::kSpecial[row].clearText);
    }
    CRect button;
    GetDlgItem(IDC_SELECT_SPECIAL)->GetWindowRect(&button);
    // The menu opens at the button's lower left corner, so it sits just under the button.
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, button.left, button.bottom, this);
}

// An even command selects by the row's bit set, an odd one by the bit clear.
void DlgSelectEntries::OnSpecialCommand(UINT id)
{
    if (!m_pSelection->GetList())
        return;
    // For example, kSpecialFirstCommand + 5 gives offset 5: row 5 / 2 = 2, and since 5 is odd, the
    // row's bit must be clear.
    const int offset = (int)(id - entry_criteria::kSpecialFirstCommand);
    m_pSelection->CombineThroughGroups(
        entry_criteria::FlagIs(entry_criteria::kSpecial[offset / 2].bit, offset % 2 == 0));
    SmallRefresh();
}

BOOL DlgSelectEntries::SelectOnObject(int criterion)
{
    // The list is not checked here, because OnCriterion returns before this call when the sport
    // has no list.
    VEntryList* list = m_pSelection->GetList();
    XObjectCriterion object = kObjectCriteria[criterion];
    if (criterion == entry_criteria::Object)
        object.kind = SportObjectKind(m_pSelection->GetSport());
    // A kind with no object list in the document ends the criterion without opening the dialog.
    VKiroObjectList* objects = m_pDoc->GetObjectList(object.kind);
    if (!objects)
        return FALSE;
    VValueList& store = m_pDoc->GetValueList();
    DlgSelectOnObject dialog(this);
    dialog.m_pList = objects;
    dialog.m_strName = object.name ? CString(object.name) : objects->GetItemLabel();
    // A sport of 0 offers objects of every sport, as for ratings and weather types.
    dialog.m_nSport = object.sportOnly ? list->GetSportTypeId() : 0;
    dialog.m_nAttribute = VAttribute::kindSelectable;
    dialog.m_bShowFilter = object.filter;
    // The filter box starts from the stored state only when it is shown; otherwise it starts off.
    dialog.m_bFilter = object.filter && store.GetBool(kStateKey, itemFilter, FALSE);
    dialog.m_bUndefinedRow = object.undefinedRow;
    dialog.m_pSetup = &m_pDoc->GetSetup();
    dialog.m_pValueList = &store;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    // The state is saved only after OK and only for criteria that show the box, so a cancel or a
    // rating choice leaves it unchanged.
    if (object.filter)
        store.SetBool(kStateKey, itemFilter, dialog.m_bFilter);
    m_pSelection->CombineThroughGroups(
        entry_criteria::ObjectIs(object.kind, std::vector<WORD>(dialog.m_pIds, dialog.m_pIds + dialog.m_nCount)));
    return TRUE;
}

// Gained altitude (matches gathered in a group) or average speed (entry by entry), in the
// setup's unit.
BOOL DlgSelectEntries::SelectOnValue(int criterion)
{
    // The altitude criterion uses the height unit and every other criterion passed in uses the
    // speed unit. Both show the setup's unit name in the dialog.
    const BOOL altitude = criterion == entry_criteria::Altitude;
    const int unit = altitude ? VSetup::UnitHeight : VSetup::UnitSpeed;
    const VSetup& setup = m_pDoc->GetSetup();
    DlgSelectOnValue dialog(this);
    dialog.m_pszName = altitude ? "Accumulated alt" : "Avg. speed";
    dialog.m_pszUnit = setup.GetUnitName(unit);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    // The setup's unit choice for that quantity is passed on, so the criterion reads the typed
    // limits in the unit the user saw.
    const BOOL metric = setup.GetUnit(unit);
    if (altitude)
        m_pSelection->CombineThroughGroups(entry_criteria::AltitudeWithin(dialog.m_fMin, dialog.m_fMax, metric));
    else
        m_pSelection->CombineDirect(entry_criteria::SpeedWithin(dialog.m_fMin, dialog.m_fMax, metric));
    return TRUE;
}

BOOL DlgSelectEntries::SelectOnTime()
{
    DlgSelectOnTime dialog(this);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    // The third argument is the dialog's m_bExerciseTime choice.
    m_pSelection->CombineDirect(entry_criteria::TimeWithin(dialog.m_fMin, dialog.m_fMax, dialog.m_bExerciseTime));
    return TRUE;
}

BOOL DlgSelectEntries::SelectOnDate()
{
    DlgSelectOnDate dialog(this);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    m_pSelection->CombineDirect(entry_criteria::DateWithin(dialog.m_dateFrom, dialog.m_dateTo));
    return TRUE;
}

// In the setup's distance unit; only rides offer the odometer difference.
BOOL DlgSelectEntries::SelectOnDistance()
{
    const VSetup& setup = m_pDoc->GetSetup();
    DlgSelectOnDistance dialog(this);
    dialog.m_pszUnit = setup.GetUnitName(VSetup::UnitDistance);
    // The odometer option is offered only for biking; for other sports the dialog just leaves it
    // out.
    dialog.m_bOfferOdo = m_pSelection->GetSport() == VEntry::SportBiking;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    // The last argument is the inverse of the dialog's distance-field choice.
    m_pSelection->CombineDirect(entry_criteria::DistanceWithin(
        dialog.m_fMin, dialog.m_fMax, setup.GetUnit(VSetup::UnitDistance), !dialog.m_bUseDistanceField));
    return TRUE;
}

// In the setup's temperature unit, entry by entry.
BOOL DlgSelectEntries::SelectOnTemperature()
{
    DlgSelectOnTemperature dialog(this);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    // The four limits and the within flag are passed on together with the setup's temperature
    // unit.
    entry_criteria::XTemperatureRanges ranges;
    ranges.maxLow = dialog.m_fMaxLow;
    ranges.maxHigh = dialog.m_fMaxHigh;
    ranges.minLow = dialog.m_fMinLow;
    ranges.minHigh = dialog.m_fMinHigh;
    m_pSelection->CombineDirect(entry_criteria::TemperatureIs(
        dialog.m_bWithin, ranges, m_pDoc->GetSetup().GetUnit(VSetup::UnitTemperature)));
    return TRUE;
}

// The limits start from the last ones confirmed, kept in the value store.
BOOL DlgSelectEntries::SelectOnHrm()
{
    DlgSelectOnHrm dialog(this);
    // The sub-dialog reads its starting limits from the document's value store.
    dialog.LoadSettings(&m_pDoc->GetValueList());
    if (dialog.DoModal() != IDOK)
        return FALSE;
    entry_criteria::XHrmLimits limits;
    limits.avgMin = dialog.m_nAvgMin;
    limits.avgMax = dialog.m_nAvgMax;
    limits.recMin = dialog.m_nRecMin;
    limits.recMax = dialog.m_nRecMax;
    limits.overMin = dialog.m_fOverMin;
    limits.overMax = dialog.m_fOverMax;
    limits.withinMin = dialog.m_fWithinMin;
    limits.withinMax = dialog.m_fWithinMax;
    limits.underMin = dialog.m_fUnderMin;
    limits.underMax = dialog.m_fUnderMax;
    limits.irregular = dialog.m_bIrregular;
    limits.noZones = dialog.m_bNoZones;
    limits.percent = dialog.m_bPercent;
    m_pSelection->CombineThroughGroups(entry_criteria::HrmWithin(limits));
    return TRUE;
}

BOOL DlgSelectEntries::SelectOnWeekday()
{
    DlgSelectOnString dialog(this);
    // The weekday names come from the weekdays string table, and the dialog returns the positions
    // picked in it.
    dialog.m_nStringTable = IDS_TBL_WEEKDAYS;
    dialog.m_pszName = "Weekdays";
    if (dialog.DoModal() != IDOK)
        return FALSE;
    m_pSelection->CombineThroughGroups(
        entry_criteria::WeekdayIn(std::vector<int>(dialog.m_pIndexes, dialog.m_pIndexes + dialog.m_nCount)));
    return TRUE;
}

void DlgSelectEntries::PickIndividual(BOOL select)
{
    // Nothing happens while the sport has no list.
    VEntryList* list = m_pSelection->GetList();
    if (!list)
        return;
    const int sport = m_pSelection->GetSport();
    const XDescribing kinds = DescribingKinds(sport);
    VValueList& store = m_pDoc->GetValueList();
    DlgSelectIndividualEntries dialog(this);
    dialog.m_pEntries = list;
    dialog.m_nSport = sport;
    dialog.m_pSetup = &m_pDoc->GetSetup();
    dialog.m_nKind1 = kinds.kind1;
    dialog.m_nKind2 = kinds.kind2;
    // The object lists are filled only for sports with describing kinds; user sports get neither
    // list.
    if (kinds.kind1 != DlgSelectIndividualEntries::kNoKind) {
        dialog.m_pList1 = m_pDoc->GetObjectList(kinds.kind1);
        dialog.m_pList2 = m_pDoc->GetObjectList(kinds.kind2);
    }
    // Selecting shows only the entries not yet selected, and deselecting shows only the selected
    // ones.
    dialog.m_nShow = select ? DlgSelectIndividualEntries::showNotSelected : DlgSelectIndividualEntries::showSelected;
    dialog.m_bAscending = store.GetBool(kStateKey, itemDateOrder, TRUE);
    const INT_PTR result = dialog.DoModal();
    // The date order is stored before the result is checked, so it is kept even after Cancel.
    store.SetBool(kStateKey, itemDateOrder, dialog.m_bAscending);
    if (result != IDOK || dialog.m_nCount == 0)
        return;
    // Chosen IDs with no entry in the list are skipped.
    for (INT_PTR i = 0; i < dialog.m_pIds.GetSize(); ++i)
        if (VEntry* entry = list->GetByID(dialog.m_pIds[i]))
            entry->SetSelected(select ? 1 : 0);
    // The entries were changed directly, so the selection is marked as changed by hand.
    m_pSelection->SetChanged(TRUE);
    SmallRefresh();
}

void DlgSelectEntries::OnSelectIndividual() { PickIndividual(TRUE); }

void DlgSelectEntries::OnDeselectIndividual() { PickIndividual(FALSE); }

void DlgSelectEntries::OnReset()
{
    // Returns to the snapshot taken when the dialog opened, then rewrites the count, the buttons
    // and the label.
    m_pSelection->ResetToSnapshot();
    SetDlgItemInt(IDC_SELECT_SELECTED, m_pSelection->RefreshCount());
    UpdateButtons(TRUE);
    UpdateCurrentLabel();
}

void DlgSelectEntries::OnOrMode()
{
    // The mode affects how later criteria combine. The buttons are updated because individual
    // selection is only offered in OR mode.
    m_pSelection->SetAndMode(FALSE);
    UpdateButtons(TRUE);
}

void DlgSelectEntries::OnAndMode()
{
    m_pSelection->SetAndMode(TRUE);
    UpdateButtons(TRUE);
}

// ---- the select group commands

BOOL DlgSelectEntries::AskNewGroup(CString& name, CString& notes, BOOL& ruleBased)
{
    const int sport = m_pSelection->GetSport();
    DlgSelectGroup dialog(this);
    // Rule-based groups are allowed only for the built-in sports from biking up to the first user
    // sport.
    dialog.m_bAllowRules = sport >= VEntry::SportBiking && sport < CKiroDoc::kFirstUserSport;
    if (dialog.DoModal() != IDOK)
        return FALSE;
    name = dialog.m_strName;
    notes = dialog.m_strNotes;
    ruleBased = dialog.m_bRuleBased;
    return TRUE;
}

// The first group of all becomes the current one.
void DlgSelectEntries::InsertGroup(VSelectGroup* group, const CString& name, const CString& notes)
{
    VSelectList& groups = m_pDoc->GetSelectList();
    // The group belongs to the shown sport, so Lists shows it in the group list at once.
    group->SetSportType(m_pSelection->GetSport());
    group->SetName(name);
    group->SetDescription(notes);
    groups.Insert(group);
    m_pSelection->SetModified();
    // GetCount counts the groups of every sport, so only the very first group in the document
    // becomes current by itself.
    if (groups.GetCount() == 1)
        m_pSelection->SetCurrentGroup(group);
    FillGroups();
    UpdateButtons(TRUE);
    UpdateCurrentLabel();
}

// A new regular group starts without members.
void DlgSelectEntries::OnCreateGroup()
{
    CString name, notes;
    BOOL ruleBased = FALSE;
    if (!AskNewGroup(name, notes, ruleBased))
        return;
    const VEntryList* list = m_pSelection->GetList();
    // A rule-based group is made from the selection rule kind. A regular group is sized to the
    // shown list's entry count, or 0 when there is no list.
    InsertGroup(ruleBased ? new VSelectGroup((int)VRuleSetList::kindSelection)
                          : new VSelectGroup((WORD)(list ? list->GetCount() : 0)),
                name, notes);
}

// A rule-driven group made regular keeps the members of one last run of its rules.
void DlgSelectEntries::OnEditGroup()
{
    VSelectGroup* group = m_pSelection->GetListGroup();
    if (!group)
        return;
    DlgSelectGroup dialog(this);
    dialog.m_bEdit = TRUE;
    dialog.m_strName = group->GetName();
    dialog.m_strNotes = group->GetDescription();
    // m_bHasRules tells the dialog whether the group holds a rule list at all.
    dialog.m_bRuleBased = group->TestFlag(VSelectGroup::flagRuleBased);
    dialog.m_bHasRules = group->GetRuleList() != nullptr;
    if (dialog.DoModal() != IDOK)
        return;
    group->SetName(dialog.m_strName);
    group->SetDescription(dialog.m_strNotes);
    // Converting runs the rules once, so the members match the rules at that moment, then swaps
    // the rule-based flag for the regular flag.
    if (dialog.m_bConvert && group->TestFlag(VSelectGroup::flagRuleBased)) {
        m_pSelection->RunRules(*group, m_pDoc->GetRuleContext());
        group->SetFlag(VSelectGroup::flagRuleBased, FALSE);
        group->SetFlag(VSelectGroup::flagRegular, TRUE);
    }
    // Repositions the group in the select list after the edit, for example after a rename.
    m_pDoc->GetSelectList().Reposition(group);
    group->Touch();
    m_pSelection->SetModified();
    FillGroups();
    UpdateButtons(TRUE);
    UpdateCurrentLabel();
}

void DlgSelectEntries::OnDeleteGroup()
{
    VSelectGroup* group = m_pSelection->GetListGroup();
    if (!group)
        return;
    const int sport = m_pSelection->GetSport();
    // AskDelete is told how many places use the group; nothing changes if the user declines.
    if (!select_group_list::AskDelete(*group, m_pDoc->CountSelectGroupUse(group->GetID(), sport), m_pDoc->GetSetup()))
        return;
    // References go first, then the selection forgets the group, so nothing still points at it
    // when the list deletes it.
    m_pDoc->RemoveSelectGroupReferences(group->GetID(), sport);
    m_pSelection->Forget(group);
    m_pDoc->GetSelectList().Delete(group);
    m_pSelection->SetModified();
    FillGroups();
    UpdateButtons(TRUE);
    UpdateCurrentLabel();
}

void DlgSelectEntries::OnGroupRightClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    const VSelectGroup* group = m_pSelection->GetListGroup();
    CMenu menu;
    // The menu needs a group chosen in the list; without one, or if the resource fails to load, no
    // menu opens.
    if (!group || !menu.LoadMenu(IDR_GROUP_POPUP))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    popup->DeleteMenu(0, MF_BYPOSITION);
    popup->AppendMenu(MF_STRING, ID_GROUP_RENAME, "Rename group...");
    popup->AppendMenu(MF_STRING, ID_GROUP_DELETE, "Delete group");
    // Rule commands are added only for rule-based groups, so their IDs can only arrive for such a
    // group.
    if (group->TestFlag(VSelectGroup::flagRuleBased)) {
        popup->AppendMenu(MF_STRING, ID_GROUP_EDIT_RULES, "Edit rules...");
        popup->AppendMenu(MF_STRING, ID_GROUP_RUN_RULES, "Run!");
    }
    CPoint point;
    GetCursorPos(&point);
    // The menu opens at the cursor and accepts the right button.
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void DlgSelectEntries::OnGroupCommand(UINT id)
{
    // The menu's commands act on the group chosen in the list. Rename opens the full edit dialog.
    VSelectGroup* group = m_pSelection->GetListGroup();
    if (!group)
        return;
    switch (id) {
    case ID_GROUP_RENAME: OnEditGroup(); break;
    case ID_GROUP_DELETE: OnDeleteGroup(); break;
    case ID_GROUP_EDIT_RULES: EditRules(*group); break;
    case ID_GROUP_RUN_RULES: RunRules(*group); break;
    default: break;
    }
}

// ---- the rules of rule-driven groups

// The editor works on a copy; the group takes it over after OK with a change, and its members
// wait for the next run ("!") unless the settings run the rules at once.
void DlgSelectEntries::EditRules(VSelectGroup& group)
{
    // Only rule-based groups that hold a rule list can be edited.
    VRuleSetList* rules = group.GetRuleList();
    if (!rules || !group.TestFlag(VSelectGroup::flagRuleBased))
        return;
    if (DlgCtrlEntryRules::EditCopy(*m_pDoc, *rules, VRuleSetList::kindSelection, m_pSelection->GetSport(),
                                    group.GetName())) {
        // The group is marked pending, touched and the selection marked modified only when
        // EditCopy reports an accepted change.
        group.SetRulesPending(TRUE);
        group.Touch();
        m_pSelection->SetModified();
        if (m_pDoc->GetSetup().IsOption(VSetup::OptRunSelectRules)) {
            m_pSelection->RunRules(group, m_pDoc->GetRuleContext());
            group.SelectMembers(*m_pSelection->GetList(), FALSE);
            SmallRefresh();
        }
    }
    // Redrawn in every case, so the group's row shows its current state.
    RedrawGroup(group);
}

void DlgSelectEntries::RunRules(VSelectGroup& group)
{
    // Needs the shown list and a rule-based group; otherwise nothing is run.
    VEntryList* list = m_pSelection->GetList();
    if (!list || !group.TestFlag(VSelectGroup::flagRuleBased))
        return;
    // Runs the rules with the document's rule context, then selects the members in the shown list.
    m_pSelection->RunRules(group, m_pDoc->GetRuleContext());
    group.SelectMembers(*list, FALSE);
    RedrawGroup(group);
    SmallRefresh();
}

// A new rule-driven group with a copy of the current group's rules, to be run.
void DlgSelectEntries::CopyRuleGroup()
{
    // Copies from the current group, not the group chosen in the list, and needs it to hold a rule
    // list.
    const VSelectGroup* current = m_pSelection->GetCurrentGroup();
    if (!current || !current->GetRuleList())
        return;
    DlgSelectGroup dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    // The new group gets the same rule kind, a copy of the rules and the pending mark. Its members
    // are found only when the rules run.
    auto* group = new VSelectGroup(current->GetRuleList()->GetKind());
    group->GetRuleList()->Copy(*current->GetRuleList());
    group->SetRulesPending(TRUE);
    InsertGroup(group, dialog.m_strName, dialog.m_strNotes);
}

// ---- ending

void DlgSelectEntries::OnOK()
{
    // The sport's group is stored before the modified state is read, so the caller sees the final
    // state.
    m_pSelection->StoreSportGroup();
    m_bModified = m_pSelection->IsModified();
    EndDialog(IDOK);
}

void DlgSelectEntries::OnCancel()
{
    // A changed current group is offered for update before the snapshots undo the changes to the
    // selection.
    if (m_pSelection->GetCurrentGroup() && m_pSelection->IsChanged())
        AskToUpdateCurrent();
    m_pSelection->RestoreSnapshots();
    // The modified state is read after the restore and handed to the caller through m_bModified.
    m_bModified = m_pSelection->IsModified();
    EndDialog(IDCANCEL);
}
