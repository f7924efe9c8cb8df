// String ids of what the manager tells the user after a new or edited entry.
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDS_MILESTONE_BIKE = 20089,        // "Congratulation. You have reached a milestone!\nYour bike '%s' ..."
    IDS_MILESTONE_ALL_BIKES = 20167,   // "Congratulation. You have reached a milestone!\nYour have passed ..."
    IDS_ASK_TRAINING_TIP = 24900,      // "Do you want a training tip?"
    IDS_TRAINING_TIP = 24901,          // "Why don't you just give up!\nAfter all, you can never be like %1..."
    IDS_TBL_TIP_NAMES = 24902,         // the racing cyclists the tip compares the user with
};
