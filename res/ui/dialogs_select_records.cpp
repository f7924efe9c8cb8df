// The diary record selectors: "Select account records" (397), "Select fitness records" (405),
// "Select maintenance entries" (406), "Select general notes" (440), and "individual records" (445).
// The four selectors share every control but their own criteria.
#include <array>

#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "select/SelectRecordsIds.h"

namespace kiro_ui_select_records {

// Frames of the selectors' groups (no control has these ids).
constexpr UINT kCriteriaGroup = 1300;
// AfxIn places children by these frame ids, so the four values must stay distinct. kCriteriaFrame
// and the shared table below both rely on them.
constexpr UINT kSelectionGroup = 1301;
constexpr UINT kGroupsGroup = 1302;
constexpr UINT kModeGroup = 1303;

// The selector's own criteria take the first rows of the criteria frame.
constexpr AfxDlgItem kCriteriaFrame = {kCriteriaGroup, AfxCtl::GroupBox, "Select on", 0, AfxAt(0, 0)};
// The shared table puts the date and whole-year buttons on criteria rows 3 and 4, then the mode,
// selection and groups frames, then OK and Cancel. It must be constexpr because WithCommon reads
// it during constant evaluation. A selector's own criteria may use rows 0 to 2 only, and the
// account selector's three buttons fill exactly those. WS_GROUP on Select all closes the OR/AND
// radio group.
constexpr AfxDlgItem kCommonItems[] = {
    {IDC_RECORDS_ON_DATE, AfxCtl::Button, "Select on date...", 0, AfxIn(kCriteriaGroup, 3, 0)},
    {IDC_SELECT_YEAR, AfxCtl::Button, "Select whole &year...", 0, AfxIn(kCriteriaGroup, 4, 0)},
    {kModeGroup, AfxCtl::GroupBox, "Mode", 0, AfxAt(1, 0)},
    {IDC_SELECT_OR_MODE, AfxCtl::Radio, "OR mode", WS_GROUP, AfxIn(kModeGroup, 0, 0)},
    {IDC_SELECT_AND_MODE, AfxCtl::Radio, "AND mode", 0, AfxIn(kModeGroup, 0, 1)},
    {kSelectionGroup, AfxCtl::GroupBox, "Selection", 0, AfxAt(0, 1, 1, 2)},
    {IDC_SELECT_ALL, AfxCtl::Button, "Se&lect all", WS_GROUP, AfxIn(kSelectionGroup, 0, 0, 2)},
    {IDC_SELECT_CLEAR, AfxCtl::Button, "Clear", 0, AfxIn(kSelectionGroup, 1, 0, 2)},
    {IDC_SELECT_INDIVIDUAL, AfxCtl::Button, "Select individual...", 0, AfxIn(kSelectionGroup, 2, 0, 2)},
    {IDC_DESELECT_INDIVIDUAL, AfxCtl::Button, "Deselect individuals...", 0, AfxIn(kSelectionGroup, 3, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "Selected:", 0, AfxIn(kSelectionGroup, 4, 0)},
    {IDC_SELECT_SELECTED, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kSelectionGroup, 4, 1)},
    {IDC_STATIC, AfxCtl::Label, "out of:", 0, AfxIn(kSelectionGroup, 5, 0)},
    {IDC_SELECT_OUT_OF, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kSelectionGroup, 5, 1)},
    {IDC_STATIC, AfxCtl::Label, "From:", 0, AfxIn(kSelectionGroup, 6, 0)},
    {IDC_SELECT_FIRST_DATE, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kSelectionGroup, 6, 1)},
    {IDC_STATIC, AfxCtl::Label, "To:", 0, AfxIn(kSelectionGroup, 7, 0)},
    {IDC_SELECT_LAST_DATE, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kSelectionGroup, 7, 1)},
    {kGroupsGroup, AfxCtl::GroupBox, "Select groups", 0, AfxAt(0, 2, 1, 2)},
    {IDC_SELECT_GROUPS, AfxCtl::ListView, "", LVS_SHOWSELALWAYS | LVS_SINGLESEL, AfxIn(kGroupsGroup, 0, 0, 3)},
    {IDC_STATIC, AfxCtl::Label, "No. of groups:", 0, AfxIn(kGroupsGroup, 1, 0)},
    {IDC_SELECT_GROUP_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kGroupsGroup, 1, 1)},
    {IDC_SELECT_ACTIVE, AfxCtl::CheckBox, "Active", 0, AfxIn(kGroupsGroup, 2, 0)},
    {IDC_SELECT_DEFAULT, AfxCtl::CheckBox, "Default", 0, AfxIn(kGroupsGroup, 2, 1)},
    {IDC_SELECT_LOAD_GROUP, AfxCtl::Button, "&Select group", 0, AfxIn(kGroupsGroup, 3, 0)},
    {IDC_SELECT_APPEND_GROUP, AfxCtl::Button, "&Append group", 0, AfxIn(kGroupsGroup, 3, 1)},
    {IDC_SELECT_CHANGE_TO_GROUP, AfxCtl::Button, "Change to group", 0, AfxIn(kGroupsGroup, 3, 2)},
    {IDC_SELECT_RESTORE_GROUP, AfxCtl::Button, "&Restore to group", 0, AfxIn(kGroupsGroup, 4, 0)},
    {IDC_SELECT_UPDATE_GROUP, AfxCtl::Button, "&Update group", 0, AfxIn(kGroupsGroup, 4, 1)},
    {IDC_SELECT_CREATE_GROUP, AfxCtl::Button, "&Create new group...", 0, AfxIn(kGroupsGroup, 5, 0)},
    {IDC_SELECT_EDIT_GROUP, AfxCtl::Button, "&Edit group...", 0, AfxIn(kGroupsGroup, 5, 1)},
    {IDC_SELECT_DELETE_GROUP, AfxCtl::Button, "&Delete group", 0, AfxIn(kGroupsGroup, 5, 2)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Joins the criteria frame, then the selector's own items, then the 34 shared ones, so the frame
// always comes before the children placed in it. For the account selector, 1 + 3 + 34 gives 38
// items.
template <size_t N>
constexpr std::array<AfxDlgItem, 1 + N + std::size(kCommonItems)> WithCommon(const AfxDlgItem (&own)[N])
{
    // Value-initialized first. The three copies below then overwrite every slot, since at ends at
    // exactly 1 + N + 34.
    std::array<AfxDlgItem, 1 + N + std::size(kCommonItems)> items{};
    size_t at = 0;
    items[at++] = kCriteriaFrame;
    // If the copies ever ran past the array's end, the constexpr tables below would fail to
    // compile, because an out-of-bounds write is not allowed in constant evaluation.
    for (const AfxDlgItem& item : own)
        items[at++] = item;
    for (const AfxDlgItem& item : kCommonItems)
        items[at++] = item;
    return items;
}

constexpr AfxDlgItem kAccountOwn[] = {
    {IDC_RECORDS_ON_CLASS, AfxCtl::Button, "Select on class...", 0, AfxIn(kCriteriaGroup, 0, 0)},
    {IDC_RECORDS_ON_AMOUNT, AfxCtl::Button, "Select on amount...", 0, AfxIn(kCriteriaGroup, 1, 0)},
    {IDC_RECORDS_ON_TEXT, AfxCtl::Button, "Select on text...", 0, AfxIn(kCriteriaGroup, 2, 0)},
};
// The one fitness criterion button is owner-drawn (BS_OWNERDRAW), so the dialog's code must paint
// it, caption included.
constexpr AfxDlgItem kFitnessOwn[] = {
    {IDC_RECORDS_ON_FITNESS, AfxCtl::Button, "Select on   >>>", BS_OWNERDRAW, AfxIn(kCriteriaGroup, 0, 0)},
};
constexpr AfxDlgItem kNotesOwn[] = {
    {IDC_RECORDS_ON_TEXT, AfxCtl::Button, "Select on text...", 0, AfxIn(kCriteriaGroup, 0, 0)},
    {IDC_RECORDS_ON_TYPE, AfxCtl::Button, "Select on type...", 0, AfxIn(kCriteriaGroup, 1, 0)},
};
// IDC_RECORDS_ON_TYPE also appears in the notes selector with a different caption; the ids are
// shared across selectors, not unique to one dialog.
constexpr AfxDlgItem kMaintenanceOwn[] = {
    {IDC_RECORDS_ON_TYPE, AfxCtl::Button, "Select on maint. type...", 0, AfxIn(kCriteriaGroup, 0, 0)},
};

// The resulting table sizes are account 38, fitness 36, notes 37 and maintenance 36 items.
constexpr auto kAccountItems = WithCommon(kAccountOwn);
constexpr auto kFitnessItems = WithCommon(kFitnessOwn);
constexpr auto kNotesItems = WithCommon(kNotesOwn);
constexpr auto kMaintenanceItems = WithCommon(kMaintenanceOwn);

// This picker is a plain single-selection list view with a status label, built directly rather
// than through WithCommon.
constexpr AfxDlgItem kIndividualItems[] = {
    {IDC_RECORDS_LIST, AfxCtl::ListView, "", LVS_SHOWSELALWAYS | LVS_SINGLESEL, AfxAt(0, 0)},
    {IDC_RECORDS_STATUS, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 0)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Builds a resource from a pointer and an explicit count, which suits the std::array tables. The
// count is cast to int; at 38 items at most, nothing is lost.
AfxDlgResource Selector(UINT id, const char* caption, const AfxDlgItem* items, size_t count)
{
    return AfxDlgResource{id, AfxDlgKind::Modal, caption, items, (int)count};
}

// Selector is an ordinary function, so this table may be filled at start-up rather than at compile
// time. The pointers it stores refer to constexpr static arrays, so they stay valid for the whole
// run.
const AfxDlgResource kDialogs[] = {
    Selector(IDD_SELECT_ACCOUNTS, "Select account records", kAccountItems.data(), kAccountItems.size()),
    Selector(IDD_SELECT_FITNESS, "Select fitness records", kFitnessItems.data(), kFitnessItems.size()),
    Selector(IDD_SELECT_MAINTENANCE, "Select maintenance entries", kMaintenanceItems.data(),
             kMaintenanceItems.size()),
    Selector(IDD_SELECT_NOTES, "Select general notes", kNotesItems.data(), kNotesItems.size()),
    AFX_DIALOG_ENTRY(IDD_SELECT_RECORDS, AfxDlgKind::Modal, "individual records", kIndividualItems),
};

// This object is defined after kDialogs in the same file. Even if kDialogs is filled at start-up,
// it is complete before this object is constructed.
const KiroUiArea g_selectRecordsArea({.dialogs = kDialogs});

} // namespace kiro_ui_select_records
