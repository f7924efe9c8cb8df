// String-table ids of the texts the application object and the frames load (texts in
// res/strings/strings_app.cpp; the command prompts there use the command ids themselves).
#pragma once

#include "afx/afx_types.h"

enum : UINT {
    IDS_ERROR_STARTING_PROGRAM = 20002,   // "Error starting program.\nError code %1."
    IDS_NO_ASSOCIATED_PROGRAM = 20003,    // "Could not find associated program."
};
