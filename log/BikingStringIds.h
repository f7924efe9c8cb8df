// String-table ids of the texts of the biking entries (their texts are in
// res/strings/strings_biking.cpp).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    // Asked by the entry editor when VEntryBikingList::CheckOdometer finds a possible overlap.
    IDS_OVERLAPPING_ODO = 20081,   // "Possible overlapping ODO values specified.\nDo you want to continue?"
};
