// Resource ids of the account records manager "Account records" (301) and the account classes
// manager "Account classes" (303). The record editor (302) is select/DlgEditAccount.h, the class
// editor the name editor (304, ui/DlgEditName.h). Tables in res/ui/dialogs_diary_records.cpp.
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_ACCOUNTS = 301,
    IDD_ACCOUNT_CLASSES = 303,
};

enum : UINT {
    IDC_ACCOUNT_RECORDS_COUNT = 1000,
    IDC_ACCOUNT_RECORDS_CREATE = 1032,
    IDC_ACCOUNT_RECORDS_SELECT = 1035,
    IDC_ACCOUNT_RECORDS_DELETE = 1039,
    IDC_ACCOUNT_RECORDS_COPY = 1120,
    IDC_ACCOUNT_RECORDS_EDIT = 1121,
    IDC_ACCOUNT_RECORDS_LIST = 1355,
    IDC_ACCOUNT_RECORDS_CLASSES = 1577,
    IDC_ACCOUNT_RECORDS_IMPORT = 1668,
};

enum : UINT {
    IDC_ACCOUNT_CLASSES_COUNT = 1000,
    IDC_ACCOUNT_CLASSES_CREATE = 1032,
    IDC_ACCOUNT_CLASSES_DELETE = 1039,
    IDC_ACCOUNT_CLASSES_ACTIVE = 1070,
    IDC_ACCOUNT_CLASSES_COPY = 1120,
    IDC_ACCOUNT_CLASSES_EDIT = 1121,
    IDC_ACCOUNT_CLASSES_LIST = 1579,
};
