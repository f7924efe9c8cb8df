// String-table ids of the texts of equipment and maintenance (their texts are in
// res/strings/strings_maint.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    // Shown by the attach dialog when a plain attachment would pass the type's maximum count
    // (VEquipmentList::CountAttached against VEquipmentType::GetMaxCount).
    IDS_MAX_ATTACHMENT_COUNT = 20064,   // "Maximum attachment count reached.\nCannot attach more than %1 ..."
};
