// The events manager "Events" (283), the event editor "Event data" (284), the reminder "Events"
// (344), the status pop-up of the manager's list (425) and the status pictures (345, drawn by
// res/images/draw_event_images.py).
#include "gui/afxwin.h"
#include "manage/diary/EventIds.h"
#include "res/ui/KiroUiResources.h"
#include "res_images/event_status.png.h"

namespace kiro_ui_events {

// Frames of the status choices (no control has these ids).
constexpr UINT kEditCommitment = 1300;
// The editor and the reminder each have their own commitment frame id, even though, being in
// separate dialogs, they could share one.
constexpr UINT kCheckCommitment = 1301;
// Used by the days-before spin, which shares cell (4, 1) with its edit. UDS_ALIGNRIGHT places the
// spin on the edit's right edge, and UDS_AUTOBUDDY takes the previous window in z-order as its
// buddy, which is why the spin is listed right after the edit.
constexpr DWORD kSpinStyle = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT;
// Enter inserts a line break into the description instead of pressing OK.
constexpr DWORD kNotesStyle = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL;

// The events list has no LVS_SINGLESEL, so several events can be selected at once, unlike the
// reminder's list. The count label sits beside the caption, and the five buttons take
// button-column indices 0 to 4.
const AfxDlgItem kManagerItems[] = {
    {IDC_STATIC, AfxCtl::Label, "Defined e&vents:", 0, AfxAt(0, 0)},
    {IDC_EVENTS_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(0, 1)},
    {IDC_EVENTS_LIST, AfxCtl::ListView, "", LVS_SHOWSELALWAYS, AfxAt(1, 0, 2)},
    {IDC_EVENTS_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_EVENTS_COPY, AfxCtl::Button, "C&opy...", 0, AfxButtonColumn(1)},
    {IDC_EVENTS_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(2)},
    {IDC_EVENTS_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(3)},
    {IDC_EVENTS_CHECK, AfxCtl::Button, "Chec&k!", 0, AfxButtonColumn(4)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// WS_GROUP is set on the first radio and again on the Description label after the fourth radio.
// That second flag ends the radio group, so the arrow keys cycle only through the four commitment
// choices, and removing it would pull the controls that follow into the group. The notes edit
// passes a fourth AfxAt argument of 2, the only cell here that has one. The mnemonics T, O, R, U,
// N, I, C and D each appear once.
const AfxDlgItem kEditorItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Title:", 0, AfxAt(0, 0)},
    {IDC_EVENT_TITLE, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(0, 1, 3)},
    {IDC_STATIC, AfxCtl::Label, "&Occurs on:", 0, AfxAt(1, 0)},
    {IDC_EVENT_DATE, AfxCtl::DateTime, "", 0, AfxAt(1, 1)},
    {IDC_EVENT_WEEKDAY, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 2, 2)},
    {IDC_EVENT_RULE_LABEL, AfxCtl::Label, "&Recurs:", 0, AfxAt(2, 0)},
    {IDC_EVENT_RULE, AfxCtl::Combo, "", CBS_DROPDOWNLIST | WS_VSCROLL, AfxAt(2, 1, 3)},
    {IDC_EVENT_UNTIL_LABEL, AfxCtl::Label, "&Until:", 0, AfxAt(3, 0)},
    {IDC_EVENT_UNTIL, AfxCtl::DateTime, "", 0, AfxAt(3, 1)},
    {IDC_EVENT_N_LABEL, AfxCtl::Label, "'&N':", 0, AfxAt(3, 2)},
    {IDC_EVENT_N, AfxCtl::Edit, "", ES_NUMBER, AfxAt(3, 3)},
    {IDC_EVENT_NOTIFY, AfxCtl::CheckBox, "Not&ify user", 0, AfxAt(4, 0)},
    {IDC_EVENT_DAYS_BEFORE, AfxCtl::Edit, "", ES_NUMBER, AfxAt(4, 1)},
    {IDC_EVENT_DAYS_SPIN, AfxCtl::Spin, "", kSpinStyle, AfxAt(4, 1)},
    {IDC_EVENT_DAYS_LABEL, AfxCtl::Label, "days before", SS_NOPREFIX, AfxAt(4, 2, 2)},
    {kEditCommitment, AfxCtl::GroupBox, "&Commitment", 0, AfxAt(5, 0, 4)},
    {IDC_EVENT_COMMITTED, AfxCtl::Radio, "Committed", WS_GROUP, AfxIn(kEditCommitment, 0, 0)},
    {IDC_EVENT_UNDECIDED, AfxCtl::Radio, "Undecided", 0, AfxIn(kEditCommitment, 0, 1)},
    {IDC_EVENT_RENOUNCED, AfxCtl::Radio, "Renounced", 0, AfxIn(kEditCommitment, 0, 2)},
    {IDC_EVENT_NONE, AfxCtl::Radio, "None", 0, AfxIn(kEditCommitment, 0, 3)},
    {IDC_STATIC, AfxCtl::Label, "&Description:", WS_GROUP, AfxAt(6, 0)},
    {IDC_EVENT_NOTES, AfxCtl::Edit, "", kNotesStyle, AfxAt(6, 1, 3, 2)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// Here the WS_GROUP on the Notify box ends the radio group in the same way. The notes box is
// read-only, and the event is changed through the Edit event button. The mnemonics V, C, N and E
// each appear once.
const AfxDlgItem kReminderItems[] = {
    {IDC_STATIC, AfxCtl::Label, "E&vents:", 0, AfxAt(0, 0, 2)},
    {IDC_EVENTS_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(1, 0, 2)},
    {kCheckCommitment, AfxCtl::GroupBox, "&Commitment", 0, AfxAt(2, 0, 2)},
    {IDC_EVENT_COMMITTED, AfxCtl::Radio, "Committed", WS_GROUP, AfxIn(kCheckCommitment, 0, 0)},
    {IDC_EVENT_UNDECIDED, AfxCtl::Radio, "Undecided", 0, AfxIn(kCheckCommitment, 0, 1)},
    {IDC_EVENT_RENOUNCED, AfxCtl::Radio, "Renounced", 0, AfxIn(kCheckCommitment, 0, 2)},
    {IDC_EVENT_NONE, AfxCtl::Radio, "None", 0, AfxIn(kCheckCommitment, 0, 3)},
    {IDC_EVENT_NOTIFY, AfxCtl::CheckBox, "&Notify", WS_GROUP, AfxAt(3, 0)},
    {IDC_EVENTS_EDIT, AfxCtl::Button, "&Edit event...", 0, AfxAt(3, 1)},
    {IDC_STATIC, AfxCtl::Label, "Notes:", 0, AfxAt(4, 0, 2)},
    {IDC_EVENT_NOTES, AfxCtl::Edit, "", ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL | WS_VSCROLL, AfxAt(5, 0, 2)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The manager and the reminder both use the caption "Events" but have different ids.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_EVENTS, AfxDlgKind::Modal, "Events", kManagerItems),
    AFX_DIALOG_ENTRY(IDD_EDIT_EVENT, AfxDlgKind::Modal, "Event data", kEditorItems),
    AFX_DIALOG_ENTRY(IDD_CHECK_EVENTS, AfxDlgKind::Modal, "Events", kReminderItems),
};

// The first field is 0 on the MF_POPUP entry that opens the pop-up and 1 on the four command rows
// under it. Only Committed and Undecided carry mnemonics.
const AfxMenuItem kStatusPopup[] = {
    {0, 0, "Status", MF_POPUP},
    {1, ID_EVENT_STATUS_COMMITTED, "&Committed", 0},
    {1, ID_EVENT_STATUS_UNDECIDED, "&Undecided", 0},
    {1, ID_EVENT_STATUS_RENOUNCED, "Renounced", 0},
    {1, ID_EVENT_STATUS_NONE, "None", 0},
};

// The item count comes from std::size, so adding a row to kStatusPopup needs no change here, and
// the count is cast to int.
const AfxMenuResource kMenus[] = {
    {IDR_EVENT_STATUS_POPUP, kStatusPopup, (int)std::size(kStatusPopup)},
};

// This image uses embedded PNG bytes, with sizeof as their length, which holds only while
// kImage_event_status is an array.
const AfxImageResource kImages[] = {
    {IDB_EVENT_STATUS, nullptr, kImage_event_status, sizeof(kImage_event_status), nullptr, RGB(255, 255, 255)},
};

// Of the areas in these files, only this one registers a menu as well as images and dialogs.
const KiroUiArea g_eventArea({.menus = kMenus, .images = kImages, .dialogs = kDialogs});

} // namespace kiro_ui_events
