// Resource and string ids of the Attachments page of the entry sheet.
#pragma once

#include "afx/afx_types.h"
#include "ui/AttachmentStringIds.h"

enum : UINT {
    IDD_ENTRY_ATTACHMENTS = 430,
    IDC_ATTACHMENTS_COUNT = 1000,
    IDC_ATTACHMENTS_DELETE = 1039,
    IDC_ATTACHMENTS_FOLDER = 1049,
    IDC_ATTACHMENTS_FOLDER_CAPTION = 1050,
    IDC_ATTACHMENTS_LIST = 1071,
    IDC_ATTACHMENTS_EDIT_NOTE = 1121,
    IDC_ATTACHMENTS_VIEW = 1127,
    IDC_ATTACHMENTS_ADD = 1134,
    IDC_ATTACHMENTS_ABSOLUTE = 1647,
};
