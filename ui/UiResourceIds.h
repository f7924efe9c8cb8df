// Resource ids of the program's own controls and dialog bases (the pictures in
// res/ui/images_ui.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDB_GROUP_CHECKS = 279,         // 3 x 12 x 12: the boxes of the tick lists (CKiroTickListCtrl)
    IDB_OBJECT_MARKER = 498,        // 10 x 10: the current item of an object combo box
};
