// The trace of the checkpoint suggestion: the suggestion dialog opens the stream when the profile
// asks for tracing, and the checkpoint statistics write their reasoning to it line by line.
#pragma once

#include "afx/afx_stream.h"

struct XCheckpointTrace {
    afx_ofstream stream;   // written only while open
    int level = 0;         // 0: nothing is written; 1 the decisions; 2 every value as well

    // Whether lines of the detail level are written.
    bool Writes(int detail) const { return level > 0 && level >= detail && stream.is_open(); }
};
