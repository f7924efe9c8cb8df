// The pages on which catalogue objects are described: their entry-field properties and active
// periods, and the page of each object type (bike, rating, road condition, shoe, ski, weather
// type, training type and weight-training type).
#include "gui/afxwin.h"
#include "manage/objects/ObjectPageIds.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CKiroHelpButton.h"

namespace kiro_ui_object_pages {

// Frames (no control of the pages has these ids).
constexpr UINT kValidGroup = 1300;
// Each frame value is used only as a GroupBox's own id and as the key that AfxIn takes to place
// controls inside that box. kValidGroup frames the period page's From/To fields and is reused on
// the training page, nested there inside kZonesGroup. A frame's id only has to differ from the
// controls of its own dialog.
constexpr UINT kSensorGroup = 1301;
constexpr UINT kZonesGroup = 1302;
constexpr UINT kWeightsGroup = 1303;
constexpr UINT kSetsGroup = 1304;

// UDS_AUTOBUDDY takes the control created just before the spin as its buddy, so every spin entry
// must directly follow its edit in a table. UDS_SETBUDDYINT writes the spin position into that
// edit as an integer. UDS_ALIGNRIGHT attaches the arrows to the edit's right edge, which is why
// each spin shares its edit's cell.
constexpr DWORD kSpinStyle = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT;
// Single selection, with the selected row staying highlighted when focus moves to a button beside
// the list.
constexpr DWORD kListStyle = LVS_SINGLESEL | LVS_SHOWSELALWAYS;

// The flags are three-state check boxes, so each can also show an indeterminate state besides
// checked and unchecked. The best-trail-time flag is created hidden. ES_NUMBER limits priority to
// digits, and its spin follows it as the auto-buddy. kHelpButtonItem is a shared item entry from
// the help button header.
const AfxDlgItem kPropertyItems[] = {
    {IDC_PROP_ALTITUDE, AfxCtl::Check3State, "Disable &altitude data", 0, AfxAt(0, 0, 3)},
    {IDC_PROP_TEMPERATURE, AfxCtl::Check3State, "Disable t&emperature data", 0, AfxAt(1, 0, 3)},
    {IDC_PROP_HRM, AfxCtl::Check3State, "Disable Heart &Rate Monitor data", 0, AfxAt(2, 0, 3)},
    {IDC_PROP_START_TIME, AfxCtl::Check3State, "Disable s&tart time", 0, AfxAt(3, 0, 3)},
    {IDC_PROP_SLEEP, AfxCtl::Check3State, "Disable amount of &sleep", 0, AfxAt(4, 0, 3)},
    {IDC_PROP_MAX_SPEED, AfxCtl::Check3State, "Disable ma&ximum speed", 0, AfxAt(5, 0, 3)},
    {IDC_PROP_CALORIES, AfxCtl::Check3State, "Disable &consumed calories", 0, AfxAt(6, 0, 3)},
    {IDC_PROP_BEST_TRAIL_TIME, AfxCtl::Check3State, "Check for best trail &time when adding new training entries",
     AFX_HIDDEN, AfxAt(7, 0, 3)},
    {IDC_STATIC, AfxCtl::Label, "&Priority:", 0, AfxAt(8, 0)},
    {IDC_PROP_PRIORITY, AfxCtl::Edit, "", ES_NUMBER, AfxAt(8, 1)},
    {IDC_PROP_PRIORITY_SPIN, AfxCtl::Spin, "", kSpinStyle, AfxAt(8, 1)},
    kHelpButtonItem,
};

// Unlike the training page, whose Valid frame uses date-time pickers, the From and To fields here
// are plain edits. The "Clear selection" button is created hidden in the fourth button slot, after
// Add, Update and Delete.
const AfxDlgItem kPeriodItems[] = {
    {IDC_PERIOD_SELECTABLE, AfxCtl::CheckBox, "&Selectable", 0, AfxAt(0, 0)},
    {IDC_PERIOD_DISABLED, AfxCtl::CheckBox, "D&isabled", 0, AfxAt(0, 1)},
    {IDC_PERIOD_LIST_LABEL, AfxCtl::Label, "Active &periods:", 0, AfxAt(1, 0)},
    {IDC_PERIOD_LIST, AfxCtl::ListView, "", kListStyle, AfxAt(1, 1)},
    {IDC_PERIOD_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(2, 1)},
    {kValidGroup, AfxCtl::GroupBox, "Valid", 0, AfxAt(3, 0, 2)},
    {IDC_PERIOD_FROM_LABEL, AfxCtl::Label, "&From:", 0, AfxIn(kValidGroup, 0, 0)},
    {IDC_PERIOD_FROM, AfxCtl::Edit, "", 0, AfxIn(kValidGroup, 0, 1)},
    {IDC_PERIOD_TO_LABEL, AfxCtl::Label, "&To:", 0, AfxIn(kValidGroup, 1, 0)},
    {IDC_PERIOD_TO, AfxCtl::Edit, "", 0, AfxIn(kValidGroup, 1, 1)},
    {IDC_PERIOD_ADD, AfxCtl::Button, "&Add", 0, AfxButtonColumn(0)},
    {IDC_PERIOD_UPDATE, AfxCtl::Button, "&Update", 0, AfxButtonColumn(1)},
    {IDC_PERIOD_DELETE, AfxCtl::Button, "&Delete", 0, AfxButtonColumn(2)},
    {IDC_PERIOD_CLEAR, AfxCtl::Button, "Clear selection", AFX_HIDDEN, AfxButtonColumn(3)},
    kHelpButtonItem,
};

// WS_GROUP on "Front wheel" starts a radio group, and WS_GROUP on the Gearing button closes it, so
// arrow keys move only between the two wheel radios. The wheel class is a drop-down list, which
// accepts only listed entries.
const AfxDlgItem kBikeItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Brand:", 0, AfxAt(0, 0)},
    {IDC_OBJECT_BRAND, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Model:", 0, AfxAt(1, 0)},
    {IDC_OBJECT_MODEL, AfxCtl::Edit, "", 0, AfxAt(1, 1)},
    {IDC_STATIC, AfxCtl::Label, "S&erial number:", 0, AfxAt(2, 0)},
    {IDC_OBJECT_SERIAL, AfxCtl::Edit, "", 0, AfxAt(2, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Wheel class:", 0, AfxAt(3, 0)},
    {IDC_OBJECT_WHEEL_CLASS, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(3, 1)},
    {IDC_STATIC, AfxCtl::Label, "Bike &type:", 0, AfxAt(4, 0)},
    {IDC_OBJECT_BIKE_TYPE, AfxCtl::ListBox, "", 0, AfxAt(4, 1)},
    {kSensorGroup, AfxCtl::GroupBox, "Cyclo-computer sensor", 0, AfxAt(5, 0, 2)},
    {IDC_OBJECT_FRONT_WHEEL, AfxCtl::Radio, "Front wheel", WS_GROUP, AfxIn(kSensorGroup, 0, 0)},
    {IDC_OBJECT_BACK_WHEEL, AfxCtl::Radio, "Back wheel", 0, AfxIn(kSensorGroup, 0, 1)},
    {IDC_OBJECT_GEARING, AfxCtl::Button, "&Gearing...", WS_GROUP, AfxButtonColumn(0)},
};

// The value edit has no ES_NUMBER because that style rejects the decimal point the shown range
// (1.0 to 10.0) needs. The range label is text only and does not limit the input.
const AfxDlgItem kRatingItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Value:", 0, AfxAt(0, 0)},
    {IDC_OBJECT_VALUE, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "(1.0 - 10.0)", 0, AfxAt(0, 2)},
};

// Each of the four surface shares has an edit followed by a "%" label in column 2. The surface
// factor's range runs from -1.0 to +1.0. Its edit therefore also lacks ES_NUMBER, which would
// block the sign and decimal point.
const AfxDlgItem kRoadItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Asphalt:", 0, AfxAt(0, 0)},
    {IDC_OBJECT_ASPHALT, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "%", 0, AfxAt(0, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Gravel:", 0, AfxAt(1, 0)},
    {IDC_OBJECT_GRAVEL, AfxCtl::Edit, "", 0, AfxAt(1, 1)},
    {IDC_STATIC, AfxCtl::Label, "%", 0, AfxAt(1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Rock:", 0, AfxAt(2, 0)},
    {IDC_OBJECT_ROCK, AfxCtl::Edit, "", 0, AfxAt(2, 1)},
    {IDC_STATIC, AfxCtl::Label, "%", 0, AfxAt(2, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Dirt:", 0, AfxAt(3, 0)},
    {IDC_OBJECT_DIRT, AfxCtl::Edit, "", 0, AfxAt(3, 1)},
    {IDC_STATIC, AfxCtl::Label, "%", 0, AfxAt(3, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Surface factor:", 0, AfxAt(4, 0)},
    {IDC_OBJECT_SURFACE, AfxCtl::Edit, "", 0, AfxAt(4, 1)},
    {IDC_STATIC, AfxCtl::Label, "(-1.0 to +1.0)", 0, AfxAt(4, 2)},
};

// Shoes and skis.
const AfxDlgItem kBrandedItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Brand:", 0, AfxAt(0, 0)},
    {IDC_OBJECT_BRAND, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Model:", 0, AfxAt(1, 0)},
    {IDC_OBJECT_MODEL, AfxCtl::Edit, "", 0, AfxAt(1, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Size:", 0, AfxAt(2, 0)},
    {IDC_OBJECT_VALUE, AfxCtl::Edit, "", 0, AfxAt(2, 1)},
};

// Rain is entered as a percentage. Wind is entered as a signed decimal from -1.0 to 1.0, so
// neither edit uses ES_NUMBER.
const AfxDlgItem kWeatherItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Rain:", 0, AfxAt(0, 0)},
    {IDC_OBJECT_RAIN, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "%", 0, AfxAt(0, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Wind:", 0, AfxAt(1, 0)},
    {IDC_OBJECT_WIND, AfxCtl::Edit, "", 0, AfxAt(1, 1)},
    {IDC_STATIC, AfxCtl::Label, "(-1.0 to 1.0)", 0, AfxAt(1, 2)},
};

// The heart rate frame holds recovery, average and deviation. Below them, "Min %" and "Max %" head
// columns 1 and 2 for the over, within and under rows. The zone frame is placed beside it and
// holds the zone list, integer-only low and high limits, and the nested Valid frame. That frame
// has a date-time picker and an "R" button on each of its two rows. The Add to Move down buttons
// fill row 3 of the zone frame, and the advisor button sits on row 4.
const AfxDlgItem kTrainingItems[] = {
    {IDC_TRAINING_HRM_GROUP, AfxCtl::GroupBox, "Heart rate monitor data", 0, AfxAt(0, 0)},
    {IDC_STATIC, AfxCtl::Label, "&Recovery time:", 0, AfxIn(IDC_TRAINING_HRM_GROUP, 0, 0)},
    {IDC_TRAINING_RECOVERY, AfxCtl::Edit, "", 0, AfxIn(IDC_TRAINING_HRM_GROUP, 0, 1)},
    {IDC_STATIC, AfxCtl::Label, "sec", 0, AfxIn(IDC_TRAINING_HRM_GROUP, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "Av&erage rate:", 0, AfxIn(IDC_TRAINING_HRM_GROUP, 1, 0)},
    {IDC_TRAINING_AVERAGE, AfxCtl::Edit, "", 0, AfxIn(IDC_TRAINING_HRM_GROUP, 1, 1)},
    {IDC_STATIC, AfxCtl::Label, "De&viation:", 0, AfxIn(IDC_TRAINING_HRM_GROUP, 2, 0)},
    {IDC_TRAINING_DEVIATION, AfxCtl::Edit, "", 0, AfxIn(IDC_TRAINING_HRM_GROUP, 2, 1)},
    {IDC_STATIC, AfxCtl::Label, "%", 0, AfxIn(IDC_TRAINING_HRM_GROUP, 2, 2)},
    {IDC_TRAINING_NO_GOALS, AfxCtl::CheckBox, "Disable target &zone goals", 0, AfxIn(IDC_TRAINING_HRM_GROUP, 3, 0, 3)},
    {IDC_TRAINING_MIN_LABEL, AfxCtl::Label, "Min %", 0, AfxIn(IDC_TRAINING_HRM_GROUP, 4, 1)},
    {IDC_TRAINING_MAX_LABEL, AfxCtl::Label, "Max %", 0, AfxIn(IDC_TRAINING_HRM_GROUP, 4, 2)},
    {IDC_TRAINING_OVER_LABEL, AfxCtl::Label, "Time &over:", 0, AfxIn(IDC_TRAINING_HRM_GROUP, 5, 0)},
    {IDC_TRAINING_MIN_OVER, AfxCtl::Edit, "", 0, AfxIn(IDC_TRAINING_HRM_GROUP, 5, 1)},
    {IDC_TRAINING_MAX_OVER, AfxCtl::Edit, "", 0, AfxIn(IDC_TRAINING_HRM_GROUP, 5, 2)},
    {IDC_TRAINING_WITHIN_LABEL, AfxCtl::Label, "Time &within:", 0, AfxIn(IDC_TRAINING_HRM_GROUP, 6, 0)},
    {IDC_TRAINING_MIN_WITHIN, AfxCtl::Edit, "", 0, AfxIn(IDC_TRAINING_HRM_GROUP, 6, 1)},
    {IDC_TRAINING_MAX_WITHIN, AfxCtl::Edit, "", 0, AfxIn(IDC_TRAINING_HRM_GROUP, 6, 2)},
    {IDC_TRAINING_UNDER_LABEL, AfxCtl::Label, "Time &under:", 0, AfxIn(IDC_TRAINING_HRM_GROUP, 7, 0)},
    {IDC_TRAINING_MIN_UNDER, AfxCtl::Edit, "", 0, AfxIn(IDC_TRAINING_HRM_GROUP, 7, 1)},
    {IDC_TRAINING_MAX_UNDER, AfxCtl::Edit, "", 0, AfxIn(IDC_TRAINING_HRM_GROUP, 7, 2)},
    {kZonesGroup, AfxCtl::GroupBox, "Target zones", 0, AfxAt(0, 1, 1, 2)},
    {IDC_TRAINING_ZONES, AfxCtl::ListView, "", kListStyle, AfxIn(kZonesGroup, 0, 0, 5)},
    {IDC_STATIC, AfxCtl::Label, "&Low limit:", 0, AfxIn(kZonesGroup, 1, 0)},
    {IDC_TRAINING_LOW, AfxCtl::Edit, "", ES_NUMBER, AfxIn(kZonesGroup, 1, 1)},
    {IDC_STATIC, AfxCtl::Label, "High li&mit:", 0, AfxIn(kZonesGroup, 1, 2)},
    {IDC_TRAINING_HIGH, AfxCtl::Edit, "", ES_NUMBER, AfxIn(kZonesGroup, 1, 3)},
    {kValidGroup, AfxCtl::GroupBox, "Valid", 0, AfxIn(kZonesGroup, 2, 0, 5)},
    {IDC_STATIC, AfxCtl::Label, "&From:", 0, AfxIn(kValidGroup, 0, 0)},
    {IDC_TRAINING_FROM, AfxCtl::DateTime, "", 0, AfxIn(kValidGroup, 0, 1)},
    {IDC_TRAINING_TODAY_FROM, AfxCtl::Button, "R", 0, AfxIn(kValidGroup, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "&To:", 0, AfxIn(kValidGroup, 1, 0)},
    {IDC_TRAINING_TO, AfxCtl::DateTime, "", 0, AfxIn(kValidGroup, 1, 1)},
    {IDC_TRAINING_TODAY_TO, AfxCtl::Button, "R", 0, AfxIn(kValidGroup, 1, 2)},
    {IDC_TRAINING_ADD, AfxCtl::Button, "&Add", 0, AfxIn(kZonesGroup, 3, 0)},
    {IDC_TRAINING_EDIT, AfxCtl::Button, "Edit", 0, AfxIn(kZonesGroup, 3, 1)},
    {IDC_TRAINING_DELETE, AfxCtl::Button, "Delete", 0, AfxIn(kZonesGroup, 3, 2)},
    {IDC_TRAINING_MOVE_UP, AfxCtl::Button, "Move up", 0, AfxIn(kZonesGroup, 3, 3)},
    {IDC_TRAINING_MOVE_DOWN, AfxCtl::Button, "Move down", 0, AfxIn(kZonesGroup, 3, 4)},
    {IDC_TRAINING_ADVISOR, AfxCtl::Button, "HRM Adv&isor...", 0, AfxIn(kZonesGroup, 4, 3, 2)},
};

// In the sets frame, "Sets" heads column 1 and "Reps" heads column 2, on row 0. Each integer edit
// is followed by its spin in the same cell. The weight unit labels start empty and are filled at
// run time. The two frames sit side by side on row 1.
const AfxDlgItem kWeightTrainingItems[] = {
    {IDC_WEIGHT_NOT_USED, AfxCtl::CheckBox, "Weights not in &use", 0, AfxAt(0, 0, 2)},
    {kWeightsGroup, AfxCtl::GroupBox, "&Weights", 0, AfxAt(1, 0)},
    {IDC_WEIGHT_MAX_LABEL, AfxCtl::Label, "Maximum:", 0, AfxIn(kWeightsGroup, 0, 0)},
    {IDC_WEIGHT_MAX, AfxCtl::Edit, "", 0, AfxIn(kWeightsGroup, 0, 1)},
    {IDC_WEIGHT_MAX_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kWeightsGroup, 0, 2)},
    {IDC_WEIGHT_MIN_LABEL, AfxCtl::Label, "Minimum:", 0, AfxIn(kWeightsGroup, 1, 0)},
    {IDC_WEIGHT_MIN, AfxCtl::Edit, "", 0, AfxIn(kWeightsGroup, 1, 1)},
    {IDC_WEIGHT_MIN_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kWeightsGroup, 1, 2)},
    {kSetsGroup, AfxCtl::GroupBox, "&Sets and repetitions", 0, AfxAt(1, 1)},
    {IDC_STATIC, AfxCtl::Label, "Sets", 0, AfxIn(kSetsGroup, 0, 1)},
    {IDC_STATIC, AfxCtl::Label, "Reps", 0, AfxIn(kSetsGroup, 0, 2)},
    {IDC_STATIC, AfxCtl::Label, "Maximum:", 0, AfxIn(kSetsGroup, 1, 0)},
    {IDC_WEIGHT_MAX_SETS, AfxCtl::Edit, "", ES_NUMBER, AfxIn(kSetsGroup, 1, 1)},
    {IDC_WEIGHT_MAX_SETS_SPIN, AfxCtl::Spin, "", kSpinStyle, AfxIn(kSetsGroup, 1, 1)},
    {IDC_WEIGHT_MAX_REPS, AfxCtl::Edit, "", ES_NUMBER, AfxIn(kSetsGroup, 1, 2)},
    {IDC_WEIGHT_MAX_REPS_SPIN, AfxCtl::Spin, "", kSpinStyle, AfxIn(kSetsGroup, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "Minimum:", 0, AfxIn(kSetsGroup, 2, 0)},
    {IDC_WEIGHT_MIN_SETS, AfxCtl::Edit, "", ES_NUMBER, AfxIn(kSetsGroup, 2, 1)},
    {IDC_WEIGHT_MIN_SETS_SPIN, AfxCtl::Spin, "", kSpinStyle, AfxIn(kSetsGroup, 2, 1)},
    {IDC_WEIGHT_MIN_REPS, AfxCtl::Edit, "", ES_NUMBER, AfxIn(kSetsGroup, 2, 2)},
    {IDC_WEIGHT_MIN_REPS_SPIN, AfxCtl::Spin, "", kSpinStyle, AfxIn(kSetsGroup, 2, 2)},
};

// Shoe and ski share kBrandedItems, so both pages carry the same control ids. That includes
// IDC_OBJECT_VALUE as the size, the same id the rating page uses for its value. The training and
// weight-training pages are both captioned "Training type" and differ only by dialog id.
const AfxDlgResource kObjectPages[] = {
    AFX_DIALOG_ENTRY(IDD_OBJECT_ACTIVE_PERIODS, AfxDlgKind::Page, "Active periods", kPeriodItems),
    AFX_DIALOG_ENTRY(IDD_OBJECT_PROPERTIES, AfxDlgKind::Page, "Properties", kPropertyItems),
    AFX_DIALOG_ENTRY(IDD_OBJECT_BIKE, AfxDlgKind::Page, "Bike", kBikeItems),
    AFX_DIALOG_ENTRY(IDD_OBJECT_TRAINING, AfxDlgKind::Page, "Training type", kTrainingItems),
    AFX_DIALOG_ENTRY(IDD_OBJECT_ROAD, AfxDlgKind::Page, "Road condition", kRoadItems),
    AFX_DIALOG_ENTRY(IDD_OBJECT_RATING, AfxDlgKind::Page, "Rating", kRatingItems),
    AFX_DIALOG_ENTRY(IDD_OBJECT_WEATHER, AfxDlgKind::Page, "Weather type", kWeatherItems),
    AFX_DIALOG_ENTRY(IDD_OBJECT_SHOE, AfxDlgKind::Page, "Shoe", kBrandedItems),
    AFX_DIALOG_ENTRY(IDD_OBJECT_SKI, AfxDlgKind::Page, "Ski", kBrandedItems),
    AFX_DIALOG_ENTRY(IDD_OBJECT_WEIGHT_TRAINING, AfxDlgKind::Page, "Training type", kWeightTrainingItems),
};

// Gathers every object page into this file's KiroUiArea.
const KiroUiArea g_objectPageArea({.dialogs = kObjectPages});

} // namespace kiro_ui_object_pages
