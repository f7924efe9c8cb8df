// String id of the message of the attachment lists (text in
// res/strings/strings_entrypages_attachments.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDS_ATTACHMENT_NOT_FOUND = 20109,   // "Count not find the attachment file."
};
