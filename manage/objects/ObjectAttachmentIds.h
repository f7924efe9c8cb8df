// Resource ids of the attachments manager (table in res/ui/dialogs_object_attachments.cpp); its
// messages are the entry sheet's (20005, 20109).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_OBJECT_ATTACHMENTS = 319,
    IDC_OBJECT_ATTACHMENTS_COUNT = 1000,
    IDC_OBJECT_ATTACHMENTS_DELETE = 1039,
    IDC_OBJECT_ATTACHMENTS_FOLDER = 1049,
    IDC_OBJECT_ATTACHMENTS_FOLDER_CAPTION = 1050,
    IDC_OBJECT_ATTACHMENTS_LIST = 1071,
    IDC_OBJECT_ATTACHMENTS_EDIT_NOTE = 1121,
    IDC_OBJECT_ATTACHMENTS_VIEW = 1127,
    IDC_OBJECT_ATTACHMENTS_ADD = 1134,
    IDC_OBJECT_ATTACHMENTS_ABSOLUTE = 1647,
};
