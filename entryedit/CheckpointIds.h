// Resource ids of the entry sheet's "Checkpoints" page, its lap-time pop-up menu, the checkpoint
// suggestion and their messages.
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDD_ENTRY_CHECKPOINTS = 276,
    IDD_CHECKPOINT_SUGGEST = 550,
    IDR_CHECKPOINT_LAPS = 409,
    // The lap-time menu's items take the ids from here on, one per lap.
    ID_CHECKPOINT_LAP_FIRST = 32512,
};

enum : UINT {
    IDC_CHECKPOINTS_COUNT = 1000,
    IDC_CHECKPOINTS_SYNCHRONIZE = 1037,
    IDC_CHECKPOINTS_RESET = 1046,
    IDC_CHECKPOINTS_SUGGEST = 1193,
    IDC_CHECKPOINTS_LAPTIME = 1266,
    IDC_CHECKPOINTS_DISTANCE_LABEL = 1049,
    IDC_CHECKPOINTS_DISTANCE_UNIT = 1050,
    IDC_CHECKPOINTS_ALTITUDE_UNIT = 1051,
    IDC_CHECKPOINTS_ALTITUDE_LABEL = 1068,
    IDC_CHECKPOINTS_DISTANCE = 1231,
    IDC_CHECKPOINTS_LIST = 1288,
    IDC_CHECKPOINTS_ALTITUDE = 1291,
    IDC_CHECKPOINTS_TIME = 1368,
};

enum : UINT {
    IDS_PASSING_TIME_LOWER = 20031,   // "Error: Passing time for checkpoint #%1 (%2)\n..."
    IDS_PASSING_TIME_ZERO = 20032,    // "Warning: Passing time for checkpoint %1 is 0.\nOk to continue?"
    IDS_NO_CHECKPOINTS = 20088,       // "The checkpoint dialog is not available.\n..."
};
