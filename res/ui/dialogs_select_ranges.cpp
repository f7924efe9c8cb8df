// The range dialogs of the selection: "Select on" two values (410), "Select on temperature" (371)
// and "Select on HRM data" (194), whose zone rows hold a time edit and a percentage edit with its
// "%" in the same place (the dialog shows one of them).
#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "select/SelectRangeIds.h"

namespace kiro_ui_select_ranges {

// The names and units start empty and use SS_NOPREFIX, so the dialog's code fills them and any &
// in them shows literally. Columns run name, minimum, maximum, unit, with the Minimum and Maximum
// headers on row 0 over columns 1 and 2.
const AfxDlgItem kTwoValuesItems[] = {
    {IDC_STATIC, AfxCtl::Label, "Minimum", 0, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "Maximum", 0, AfxAt(0, 2)},
    {IDC_TWO_NAME1, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 0)},
    {IDC_TWO_MIN1, AfxCtl::Edit, "", 0, AfxAt(1, 1)},
    {IDC_TWO_MAX1, AfxCtl::Edit, "", 0, AfxAt(1, 2)},
    {IDC_TWO_UNIT1, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 3)},
    {IDC_TWO_NAME2, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(2, 0)},
    {IDC_TWO_MIN2, AfxCtl::Edit, "", 0, AfxAt(2, 1)},
    {IDC_TWO_MAX2, AfxCtl::Edit, "", 0, AfxAt(2, 2)},
    {IDC_TWO_UNIT2, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(2, 3)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The two radios form one group, started by WS_GROUP on the first. &Upper and &Lower take U and L
// in the first frame, so the second frame's captions use E and W (Upp&er, Lo&wer) to keep all four
// mnemonics distinct. Each caption and unit label has its own id, so code can reach every one, and
// the unit labels start empty.
const AfxDlgItem kTemperatureItems[] = {
    {IDC_TEMP_WITHIN, AfxCtl::Radio, "Select within criteria", WS_GROUP, AfxAt(0, 0)},
    {IDC_TEMP_NOT_AVAILABLE, AfxCtl::Radio, "Select \"Not available\" entries", 0, AfxAt(1, 0)},
    {IDC_TEMP_MAX_GROUP, AfxCtl::GroupBox, "Maximum temperature range", 0, AfxAt(2, 0)},
    {IDC_TEMP_MAX_HIGH_LABEL, AfxCtl::Label, "&Upper limit:", 0, AfxIn(IDC_TEMP_MAX_GROUP, 0, 0)},
    {IDC_TEMP_MAX_HIGH, AfxCtl::Edit, "", 0, AfxIn(IDC_TEMP_MAX_GROUP, 0, 1)},
    {IDC_TEMP_MAX_HIGH_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(IDC_TEMP_MAX_GROUP, 0, 2)},
    {IDC_TEMP_MAX_LOW_LABEL, AfxCtl::Label, "&Lower limit:", 0, AfxIn(IDC_TEMP_MAX_GROUP, 1, 0)},
    {IDC_TEMP_MAX_LOW, AfxCtl::Edit, "", 0, AfxIn(IDC_TEMP_MAX_GROUP, 1, 1)},
    {IDC_TEMP_MAX_LOW_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(IDC_TEMP_MAX_GROUP, 1, 2)},
    {IDC_TEMP_MIN_GROUP, AfxCtl::GroupBox, "Minimum temperature range", 0, AfxAt(3, 0)},
    {IDC_TEMP_MIN_HIGH_LABEL, AfxCtl::Label, "Upp&er limit:", 0, AfxIn(IDC_TEMP_MIN_GROUP, 0, 0)},
    {IDC_TEMP_MIN_HIGH, AfxCtl::Edit, "", 0, AfxIn(IDC_TEMP_MIN_GROUP, 0, 1)},
    {IDC_TEMP_MIN_HIGH_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(IDC_TEMP_MIN_GROUP, 0, 2)},
    {IDC_TEMP_MIN_LOW_LABEL, AfxCtl::Label, "Lo&wer limit:", 0, AfxIn(IDC_TEMP_MIN_GROUP, 1, 0)},
    {IDC_TEMP_MIN_LOW, AfxCtl::Edit, "", 0, AfxIn(IDC_TEMP_MIN_GROUP, 1, 1)},
    {IDC_TEMP_MIN_LOW_UNIT, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(IDC_TEMP_MIN_GROUP, 1, 2)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// AfxIn finds the zone frame by this value, so it must not clash with another frame id used in the
// table.
constexpr UINT kZoneGroup = 1053;   // the frame of the zone rows; nobody addresses it

// A zone row: its time edits over the maximum's and the minimum's two columns, and the
// percentage edits and "%" labels in the same places.
#define KIRO_HRM_ZONE_ROW(row, text, timeMax, timeMin, pctMax, pctMin, labelMax, labelMin)          \
    {IDC_STATIC, AfxCtl::Label, text, 0, AfxIn(kZoneGroup, row, 0)},                                 \
        {timeMax, AfxCtl::Edit, "", 0, AfxIn(kZoneGroup, row, 1, 2)},                               \
        {pctMax, AfxCtl::Edit, "", 0, AfxIn(kZoneGroup, row, 1)},                                   \
        {labelMax, AfxCtl::Label, "%", SS_NOPREFIX, AfxIn(kZoneGroup, row, 2)},                     \
        {timeMin, AfxCtl::Edit, "", 0, AfxIn(kZoneGroup, row, 3, 2)},                               \
        {pctMin, AfxCtl::Edit, "", 0, AfxIn(kZoneGroup, row, 3)},                                   \
        {labelMin, AfxCtl::Label, "%", SS_NOPREFIX, AfxIn(kZoneGroup, row, 4)}

const AfxDlgItem kHrmItems[] = {
    {IDC_STATIC, AfxCtl::Label, "Maximum", 0, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "Minimum", 0, AfxAt(0, 2)},
    {IDC_STATIC, AfxCtl::Label, "A&verage heart rate:", 0, AfxAt(1, 0)},
    {IDC_HRM_AVG_MAX, AfxCtl::Edit, "", 0, AfxAt(1, 1)},
    {IDC_HRM_AVG_MIN, AfxCtl::Edit, "", 0, AfxAt(1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Recovery rate:", 0, AfxAt(2, 0)},
    {IDC_HRM_REC_MAX, AfxCtl::Edit, "", 0, AfxAt(2, 1)},
    {IDC_HRM_REC_MIN, AfxCtl::Edit, "", 0, AfxAt(2, 2)},
    {kZoneGroup, AfxCtl::GroupBox, "Target zone times", 0, AfxAt(3, 0, 3)},
    {IDC_STATIC, AfxCtl::Label, "Maximum", 0, AfxIn(kZoneGroup, 0, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "Minimum", 0, AfxIn(kZoneGroup, 0, 3, 2)},
    KIRO_HRM_ZONE_ROW(1, "Time &over:", IDC_HRM_TIME_OVER_MAX, IDC_HRM_TIME_OVER_MIN, IDC_HRM_PCT_OVER_MAX,
                      IDC_HRM_PCT_OVER_MIN, IDC_HRM_PCT_LABEL_OVER_MAX, IDC_HRM_PCT_LABEL_OVER_MIN),
    KIRO_HRM_ZONE_ROW(2, "Time &within:", IDC_HRM_TIME_WITHIN_MAX, IDC_HRM_TIME_WITHIN_MIN, IDC_HRM_PCT_WITHIN_MAX,
                      IDC_HRM_PCT_WITHIN_MIN, IDC_HRM_PCT_LABEL_WITHIN_MAX, IDC_HRM_PCT_LABEL_WITHIN_MIN),
    KIRO_HRM_ZONE_ROW(3, "Time u&nder:", IDC_HRM_TIME_UNDER_MAX, IDC_HRM_TIME_UNDER_MIN, IDC_HRM_PCT_UNDER_MAX,
                      IDC_HRM_PCT_UNDER_MIN, IDC_HRM_PCT_LABEL_UNDER_MAX, IDC_HRM_PCT_LABEL_UNDER_MIN),
    {IDC_HRM_NO_ZONES, AfxCtl::CheckBox, "Don't check target zone times", 0, AfxAt(4, 0, 3)},
    {IDC_HRM_PERCENT, AfxCtl::CheckBox, "&Use percentage values", 0, AfxAt(5, 0, 3)},
    {IDC_HRM_IRREGULAR, AfxCtl::CheckBox, "&Include trainings with irregularities", 0, AfxAt(6, 0, 3)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

#undef KIRO_HRM_ZONE_ROW

// All three dialogs are modal and pass no size.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_SELECT_ON_TWO_VALUES, AfxDlgKind::Modal, "Select on", kTwoValuesItems),
    AFX_DIALOG_ENTRY(IDD_SELECT_ON_TEMPERATURE, AfxDlgKind::Modal, "Select on temperature", kTemperatureItems),
    AFX_DIALOG_ENTRY(IDD_SELECT_ON_HRM, AfxDlgKind::Modal, "Select on HRM data", kHrmItems),
};

const KiroUiArea g_selectRangesArea({.dialogs = kDialogs});

} // namespace kiro_ui_select_ranges
