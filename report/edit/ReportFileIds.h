// Resource and string ids of the dialogs around report files: the directory browser and the
// default file extensions of the options' Reports page, and the import and export of template
// files (texts in res/strings/strings_report_files.cpp, tables in res/ui/dialogs_report_files.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_FILE_TEMPLATES = 326,
    IDD_DIR_BROWSER = 349,
    IDD_REPORT_FILE_EXTENSIONS = 419,

    // "Directory browser"
    IDC_DIR_BROWSER_PATH = 1000,
    IDC_DIR_BROWSER_TREE = 1740,

    // "Default report file extensions"
    IDC_EXTENSIONS_LIST = 1102,
    IDC_EXTENSIONS_EDIT = 1107,
    IDC_EXTENSIONS_HELP = 1108,
    IDC_EXTENSIONS_EDIT_BUTTON = 1121,

    // "Import/Export report templates"
    IDC_FILE_TEMPLATES_SOURCE = 1000,
    IDC_FILE_TEMPLATES_SELECT_ALL = 1040,
    IDC_FILE_TEMPLATES_CLEAR = 1041,
    IDC_FILE_TEMPLATES_STATUS = 1049,
    IDC_FILE_TEMPLATES_LIST = 1071,
    IDC_FILE_TEMPLATES_DATABASE = 1125,
    IDC_FILE_TEMPLATES_EXPORT = 1612,
    IDC_FILE_TEMPLATES_IMPORT = 1668,
    IDC_FILE_TEMPLATES_MERGE = 1669,

    IDS_TEMPLATES_TRANSFERRED = 20130,   // "%d report templates %s file %s."
};
