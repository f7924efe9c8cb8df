// Resource ids of the view-style manager and its two editors (tables in
// res/ui/dialogs_view_styles.cpp) and the messages they show.
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_VIEW_STYLES = 510,
    IDD_EDIT_SUMMARY_STYLE = 511,
    IDD_EDIT_GALLERY_STYLE = 514,
};

// "View styles" (the count label and the four buttons are the manage dialogs').
enum : UINT {
    IDC_VIEW_STYLES_LIST = 1579,
    IDC_VIEW_STYLES_ALL = 1647,   // hidden: "Show &all styles" does nothing
};

// The two editors.
enum : UINT {
    IDC_STYLE_NAME = 1110,
    IDC_STYLE_GROUP = 1030,
    IDC_STYLE_GALLERY_FRAME = 1049,
    IDC_STYLE_LINES = 1462,   // 1462 + gallery
    IDC_STYLE_BARS = 1463,
    IDC_STYLE_3D_BARS = 1464,
    IDC_STYLE_VALUE_FRAME = 1048,
    // the gallery form: one radio button per value, in the order of their mask bits
    IDC_STYLE_DISTANCE = 1455,
    IDC_STYLE_ODO = 1456,
    IDC_STYLE_EXERCISE_TIME = 1457,
    IDC_STYLE_TOTAL_TIME = 1458,
    IDC_STYLE_ALTITUDE = 1459,
    IDC_STYLE_CALORIES = 1460,
    IDC_STYLE_TRAININGS = 1461,
    IDC_STYLE_SHOW_YEARLY = 1647,
    // the entry-summary form
    IDC_STYLE_QUANTITY = 2066,
    IDC_STYLE_RANGES = 1071,
    IDC_STYLE_RANGE_ADD = 1134,
    IDC_STYLE_RANGE_EDIT = 1121,
    IDC_STYLE_RANGE_DELETE = 1039,
    IDC_STYLE_IGNORE_ZERO = 1647,
    IDC_STYLE_SHOW_MEAN = 1648,
};

enum : UINT {
    IDS_RANGES_MUST_GO = 20206,     // "Warning: The current defined range must be deleted ..."
};

// Value-store keys.
enum : WORD {
    VIEW_STYLES_KEY = 4000,
    SUMMARY_STYLE_KEY = 4001,
};
