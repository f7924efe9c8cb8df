// Resource ids of "Trail sections" and its section editor (tables in
// res/ui/dialogs_trail_sections.cpp, texts in res/strings/strings_trail_sections.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_TRAIL_SECTIONS = 473,
    IDD_EDIT_TRAIL_SECTION = 474,
    // The pop-up of the editor's "&Import  >>>".
    IDR_SECTION_IMPORT = 499,
    ID_SECTION_IMPORT_FILE = 32944,
};

// "Trail sections".
enum : UINT {
    IDC_SECTIONS_COUNT = 1000,
    IDC_SECTIONS_CREATE = 1032,
    IDC_SECTIONS_DELETE = 1039,
    IDC_SECTIONS_EDIT = 1121,
    IDC_SECTIONS_VIEW = 1127,
    IDC_SECTIONS_LIST = 1378,
};

// The section editor.
enum : UINT {
    IDC_SECTION_POINTS_GROUP = 1000,
    IDC_SECTION_ADD_POINT = 1134,
    IDC_SECTION_DELETE_POINTS = 1039,
    IDC_SECTION_START_FROM_ZERO = 1046,
    IDC_SECTION_POINT_COUNT = 1049,
    IDC_SECTION_DISTANCE_UNIT = 1057,
    IDC_SECTION_ALTITUDE_UNIT = 1059,
    IDC_SECTION_NAME = 1110,
    IDC_SECTION_EDIT_POINT = 1121,
    IDC_SECTION_VIEW = 1127,
    IDC_SECTION_ATTACHMENTS = 1223,
    IDC_SECTION_DISTANCE = 1231,
    IDC_SECTION_POINTS = 1288,
    IDC_SECTION_ALTITUDE = 1291,
    IDC_SECTION_START = 1556,
    IDC_SECTION_END = 1557,
    IDC_SECTION_BROWSE = 1602,
    IDC_SECTION_IMPORT = 1668,
    IDC_SECTION_REVERSE = 1729,
    IDC_SECTION_FILE = 1762,
    IDC_SECTION_DISTANCE_UNITS = 1961,
    IDC_SECTION_HEIGHT_UNITS = 1962,
};

enum : UINT {
    IDS_SECTION_TOO_FEW_POINTS = 20181,   // "Error: You must defined at least two points for a trail section."
};

// The value-store keys: the manager's sort and column widths, the editor's column widths.
constexpr WORD kTrailSectionsKey = 1036;
constexpr WORD kTrailSectionEditorKey = 1037;
