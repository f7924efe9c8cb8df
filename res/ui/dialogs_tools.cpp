// The dialogs of the cycling tools: "Target zone advisor", "Gearing chart calculator" and
// "PathFinder".
#include "chart/ChartControl.h"
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "views/GearingCalculatorIds.h"
#include "views/PathFinderIds.h"
#include "views/TargetZoneIds.h"

namespace kiro_ui_tool_dialogs {

// UDS_SETBUDDYINT makes these spins write their position into the buddy edit. The load-interval
// spin is the one spin in the file that leaves this constant out.
constexpr DWORD kBuddySpin = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT;

// The zones list sits in column 3, and its trailing 4 matches the four rows 0 to 3 it runs beside,
// including the loads list that spans columns 0 to 2 on row 3. The set high and set low buttons
// are owner-drawn, so the parent paints them on WM_DRAWITEM and their captions appear only if that
// painting draws them. Both rate edits accept digits only.
const AfxDlgItem kAdvisorItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Maximum heart rate:", 0, AfxAt(0, 0)},
    {IDC_ADVISOR_MAX_RATE, AfxCtl::Edit, "", ES_NUMBER, AfxAt(0, 1)},
    {IDC_ADVISOR_MAX_SPIN, AfxCtl::Spin, "", kBuddySpin, AfxAt(0, 1)},
    {IDC_ADVISOR_ZONES_LABEL, AfxCtl::Label, "&Target zones:", 0, AfxAt(0, 2)},
    {IDC_ADVISOR_ZONES, AfxCtl::ListBox, "", 0, AfxAt(0, 3, 1, 4)},
    {IDC_STATIC, AfxCtl::Label, "&Resting heart rate:", 0, AfxAt(1, 0)},
    {IDC_ADVISOR_REST_RATE, AfxCtl::Edit, "", ES_NUMBER, AfxAt(1, 1)},
    {IDC_ADVISOR_REST_SPIN, AfxCtl::Spin, "", kBuddySpin, AfxAt(1, 1)},
    {IDC_STATIC, AfxCtl::Label, "Load interval:", 0, AfxAt(2, 0)},
    {IDC_ADVISOR_STEP, AfxCtl::Edit, "", ES_READONLY, AfxAt(2, 1)},
    // Only its clicks change the step: it does not write the edit.
    {IDC_ADVISOR_STEP_SPIN, AfxCtl::Spin, "", UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_ALIGNRIGHT, AfxAt(2, 1)},
    {IDC_ADVISOR_LOADS, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(3, 0, 3)},
    {IDC_ADVISOR_SET_HIGH, AfxCtl::OwnerDrawButton, "Set high", 0, AfxButtonColumn(0)},
    {IDC_ADVISOR_SET_LOW, AfxCtl::OwnerDrawButton, "Set low", 0, AfxButtonColumn(1)},
    {IDC_ADVISOR_ADD_ZONE, AfxCtl::Button, "&Add zone", 0, AfxButtonColumn(2)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The bike in use is named with "&" between bike and wheel: the label shows it as it stands.
const AfxDlgItem kGearingItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Bikes:", 0, AfxAt(0, 0)},
    {IDC_GEARCALC_BIKES, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER, AfxAt(1, 0, 4)},
    {IDC_GEARCALC_BIKE_IN_USE, AfxCtl::Label, "(no bike selected)", SS_NOPREFIX, AfxAt(2, 0, 4)},
    {IDC_GEARCALC_GRAPH, AfxCtl::Custom, "", 0, AfxAt(3, 0, 4), CHART_CONTROL_CLASS},
    {IDC_GEARCALC_HIGH_LOW, AfxCtl::CheckBox, "&Show high/low lines", 0, AfxAt(4, 0, 4)},
    {IDC_GEARCALC_DISTANCE, AfxCtl::Radio, "&Distance per revolution", WS_GROUP, AfxAt(5, 0)},
    {IDC_GEARCALC_GEAR_INDEX, AfxCtl::Radio, "&Gear index", 0, AfxAt(5, 1)},
    {IDC_GEARCALC_SPEED, AfxCtl::Radio, "Speed@cadence", 0, AfxAt(5, 2)},
    {IDC_GEARCALC_TABLE, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER, AfxAt(6, 0, 4)},
    {IDC_GEARCALC_HUB_LABEL, AfxCtl::Label, "Hub gear:", WS_GROUP, AfxAt(7, 0)},
    {IDC_GEARCALC_HUB_GEAR, AfxCtl::Combo, "", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS | WS_VSCROLL,
     AfxAt(7, 1)},
    {IDC_GEARCALC_CADENCE_LABEL, AfxCtl::Label, "Cadence:", 0, AfxAt(7, 2)},
    {IDC_GEARCALC_CADENCE, AfxCtl::Edit, "", ES_NUMBER, AfxAt(7, 3)},
    {IDC_GEARCALC_CADENCE_SPIN, AfxCtl::Spin, "", kBuddySpin, AfxAt(7, 3)},
    {IDC_GEARCALC_BIKE_DATA, AfxCtl::Button, "Bike &data...", 0, AfxButtonColumn(0)},
    {IDC_GEARCALC_WHEEL_DATA, AfxCtl::Button, "&Wheel data", 0, AfxButtonColumn(1)},
    {IDC_GEARCALC_HUB_DATA, AfxCtl::Button, "&Hub data...", 0, AfxButtonColumn(2)},
    {IDC_GEARCALC_USE_BIKE, AfxCtl::Button, "&Use bike", 0, AfxButtonColumn(3)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// The frames of the pathfinder's criteria (the time frame has the id its caption is read by).
constexpr UINT kSkillGroup = 1100;
// This number is the key that the distance frame's AfxIn entries below refer to.
constexpr UINT kDistanceGroup = 1101;
// The layout matches the distance frame: a max edit and unit, then a min edit and unit, across
// columns 0 to 5.
constexpr UINT kAltitudeGroup = 1102;
// This style right-aligns the decimal inputs. Unlike the skill edits it leaves out ES_NUMBER,
// which would refuse the decimal point.
constexpr DWORD kDecimalEdit = ES_RIGHT;

// Rows 1 to 4 of column 1 hold the four criteria frames beside the bike list, whose trailing 4
// matches them, and the bike count label sits on row 5. The skill edits take digits only and have
// spins, with the '(1 - 9)' label giving their range. Inside the time frame, each radio spans two
// of the frame's four columns. WS_GROUP on 'Use selected training only' closes the radio group
// begun at 'Use exercise time', so arrow keys cycling the radios stop before the check boxes.
const AfxDlgItem kPathFinderItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Bikes:", 0, AfxAt(0, 0)},
    {IDC_PATHFINDER_BIKES, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(1, 0, 1, 4)},
    {IDC_PATHFINDER_BIKE_COUNT, AfxCtl::Label, "", 0, AfxAt(5, 0)},
    {kSkillGroup, AfxCtl::GroupBox, "Skill level", 0, AfxAt(1, 1)},
    {IDC_STATIC, AfxCtl::Label, "Max:", 0, AfxIn(kSkillGroup, 0, 0)},
    {IDC_PATHFINDER_SKILL_MAX, AfxCtl::Edit, "", ES_NUMBER, AfxIn(kSkillGroup, 0, 1)},
    {IDC_PATHFINDER_SKILL_MAX_SPIN, AfxCtl::Spin, "", kBuddySpin, AfxIn(kSkillGroup, 0, 1)},
    {IDC_STATIC, AfxCtl::Label, "Min:", 0, AfxIn(kSkillGroup, 0, 2)},
    {IDC_PATHFINDER_SKILL_MIN, AfxCtl::Edit, "", ES_NUMBER, AfxIn(kSkillGroup, 0, 3)},
    {IDC_PATHFINDER_SKILL_MIN_SPIN, AfxCtl::Spin, "", kBuddySpin, AfxIn(kSkillGroup, 0, 3)},
    {IDC_STATIC, AfxCtl::Label, "(1 - 9)", 0, AfxIn(kSkillGroup, 0, 4)},
    {kDistanceGroup, AfxCtl::GroupBox, "Distance", 0, AfxAt(2, 1)},
    {IDC_STATIC, AfxCtl::Label, "Max:", 0, AfxIn(kDistanceGroup, 0, 0)},
    {IDC_PATHFINDER_DISTANCE_MAX, AfxCtl::Edit, "", kDecimalEdit, AfxIn(kDistanceGroup, 0, 1)},
    {IDC_PATHFINDER_DISTANCE_MAX_UNIT, AfxCtl::Label, "", 0, AfxIn(kDistanceGroup, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "Min:", 0, AfxIn(kDistanceGroup, 0, 3)},
    {IDC_PATHFINDER_DISTANCE_MIN, AfxCtl::Edit, "", kDecimalEdit, AfxIn(kDistanceGroup, 0, 4)},
    {IDC_PATHFINDER_DISTANCE_MIN_UNIT, AfxCtl::Label, "", 0, AfxIn(kDistanceGroup, 0, 5)},
    {kAltitudeGroup, AfxCtl::GroupBox, "Gained altitude", 0, AfxAt(3, 1)},
    {IDC_STATIC, AfxCtl::Label, "Max:", 0, AfxIn(kAltitudeGroup, 0, 0)},
    {IDC_PATHFINDER_ALTITUDE_MAX, AfxCtl::Edit, "", kDecimalEdit, AfxIn(kAltitudeGroup, 0, 1)},
    {IDC_PATHFINDER_ALTITUDE_MAX_UNIT, AfxCtl::Label, "", 0, AfxIn(kAltitudeGroup, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "Min:", 0, AfxIn(kAltitudeGroup, 0, 3)},
    {IDC_PATHFINDER_ALTITUDE_MIN, AfxCtl::Edit, "", kDecimalEdit, AfxIn(kAltitudeGroup, 0, 4)},
    {IDC_PATHFINDER_ALTITUDE_MIN_UNIT, AfxCtl::Label, "", 0, AfxIn(kAltitudeGroup, 0, 5)},
    {IDC_PATHFINDER_TIME_GROUP, AfxCtl::GroupBox, "Available &time", 0, AfxAt(4, 1)},
    {IDC_STATIC, AfxCtl::Label, "Max:", 0, AfxIn(IDC_PATHFINDER_TIME_GROUP, 0, 0)},
    {IDC_PATHFINDER_TIME_MAX, AfxCtl::Edit, "", 0, AfxIn(IDC_PATHFINDER_TIME_GROUP, 0, 1)},
    {IDC_STATIC, AfxCtl::Label, "Min:", 0, AfxIn(IDC_PATHFINDER_TIME_GROUP, 0, 2)},
    {IDC_PATHFINDER_TIME_MIN, AfxCtl::Edit, "", 0, AfxIn(IDC_PATHFINDER_TIME_GROUP, 0, 3)},
    {IDC_PATHFINDER_EXERCISE_TIME, AfxCtl::Radio, "Use exercise time", WS_GROUP, AfxIn(IDC_PATHFINDER_TIME_GROUP, 1, 0, 2)},
    {IDC_PATHFINDER_TOTAL_TIME, AfxCtl::Radio, "Use total time", 0, AfxIn(IDC_PATHFINDER_TIME_GROUP, 1, 2, 2)},
    {IDC_PATHFINDER_SELECTED_ONLY, AfxCtl::CheckBox, "&Use selected training only", WS_GROUP, AfxAt(5, 1)},
    {IDC_PATHFINDER_OBJECT_PROPERTIES, AfxCtl::CheckBox, "Use &object property settings", 0, AfxAt(6, 1)},
    {IDC_PATHFINDER_NO_DROPPED_OUT, AfxCtl::CheckBox, "Leave out &dropped-out entries", 0, AfxAt(7, 1)},
    {IDC_STATIC, AfxCtl::Label, "Found trails:", 0, AfxAt(8, 0, 2)},
    {IDC_PATHFINDER_FOUND, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS, AfxAt(9, 0, 2)},
    {IDC_PATHFINDER_TRAIL_COUNT, AfxCtl::Label, "", 0, AfxAt(10, 0, 2)},
    {IDC_PATHFINDER_SELECT, AfxCtl::Button, "&Select...", 0, AfxButtonColumn(0)},
    {IDC_PATHFINDER_FIND, AfxCtl::Button, "&Find", 0, AfxButtonColumn(1)},
    {IDC_PATHFINDER_VIEW_INFO, AfxCtl::Button, "&View info...", 0, AfxButtonColumn(2)},
    {IDC_PATHFINDER_REPORT, AfxCtl::Button, "&Report...", 0, AfxButtonColumn(3)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// The gearing dialog's graph is a CHART_CONTROL_CLASS custom control, so that class must be
// registered before this entry is shown. Its hub combo pairs CBS_OWNERDRAWFIXED with
// CBS_HASSTRINGS, so the parent draws each item while the combo still stores the text.
// LVS_NOSORTHEADER turns the column headers of its two lists into plain labels rather than
// buttons. WS_GROUP on the hub label ends the group that the Distance per revolution radio begins.
const AfxDlgResource kToolDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_TARGET_ZONE_ADVISOR, AfxDlgKind::Modal, "Target zone advisor", kAdvisorItems, 0, 240),
    AFX_DIALOG_ENTRY(IDD_GEARING_CALCULATOR, AfxDlgKind::Modal, "Gearing chart calculator", kGearingItems, 400, 360),
    AFX_DIALOG_ENTRY(IDD_PATHFINDER, AfxDlgKind::Modal, "PathFinder", kPathFinderItems, 420, 330),
};

// The area is built from this file's one table of three dialogs.
const KiroUiArea g_toolDialogArea({.dialogs = kToolDialogs});

} // namespace kiro_ui_tool_dialogs
