// Resource ids of the trail composer (its table in res/ui/dialogs_objects_trail.cpp, its texts in
// res/strings/strings_objects_trail.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_TRAIL_COMPOSER = 479,
};

enum : UINT {
    IDC_COMPOSER_CHANGE_DIRECTION = 1034,
    IDC_COMPOSER_DELETE = 1039,
    IDC_COMPOSER_VIEW = 1127,
    IDC_COMPOSER_ADD = 1134,
    IDC_COMPOSER_CLIMB_INDEX = 1165,
    IDC_COMPOSER_MOVE_UP = 1200,
    IDC_COMPOSER_MOVE_DOWN = 1201,
    IDC_COMPOSER_LENGTH = 1231,
    IDC_COMPOSER_GAIN = 1291,
    IDC_COMPOSER_VERIFY = 1446,
    IDC_COMPOSER_SECTIONS = 1475,
    IDC_COMPOSER_TRAIL = 1476,
};

enum : UINT {
    IDS_COMPOSITION_CANCEL = 20172,      // "Warning: Trail section data has been modified.\n..."
    IDS_JOINT_ALTITUDE = 20176,          // "Error: Different altitude at point %s\n(section %d and %d)."
    IDS_JOINT_NAME = 20182,              // "Warning: Name mismatch at joint-point between section %d and %d\n..."
};
