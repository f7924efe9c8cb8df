// Resource ids of the "Create report" sheet: its File page (310) and Entries page (311), and the
// images of their lists (dialog tables in res/ui/dialogs_report_create.cpp, images in
// res/ui/images_report_create.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_REPORT_CREATE_FILE = 310,
    IDD_REPORT_CREATE_ENTRIES = 311,

    IDB_REPORT_TEMPLATE_KINDS = 306,    // 17 images 16 x 16: a template's kind of output
    IDB_REPORT_GROUP_STATES = 310,      // 2 images 16 x 16: an active and an inactive select group

    // Both pages: the count under the list.
    IDC_REPORT_CREATE_STATUS = 1000,

    // File page.
    IDC_REPORT_CREATE_TEMPLATES = 1584,
    IDC_REPORT_CREATE_FILE = 1102,
    IDC_REPORT_CREATE_FILE_COUNT = 1049,
    IDC_REPORT_CREATE_BROWSE = 1602,
    IDC_REPORT_CREATE_CLEAR_STACK = 1126,
    IDC_REPORT_CREATE_VIEW = 1127,

    // Entries page.
    IDC_REPORT_CREATE_GROUPS = 1030,
    IDC_REPORT_CREATE_SELECT = 1035,
    IDC_REPORT_CREATE_SELECT_ALL = 1040,
    IDC_REPORT_CREATE_TEMPLATE_DEFAULT = 1125,
};

// Texts of the string table the pages show (the texts have their areas elsewhere).
enum : UINT {
    IDS_REPORT_CREATE_AT_LEAST_ONE = 20024,     // "At least one %1 must be selected."
    IDS_REPORT_CREATE_NO_OBJECT = 26010,        // "Could not find %s object"
};
