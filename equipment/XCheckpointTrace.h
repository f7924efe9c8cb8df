// The trace of the checkpoint suggestion: the suggestion dialog opens the stream when the profile
// asks for tracing, and the checkpoint statistics write their reasoning to it line by line.
#pragma once

#include "afx/afx_stream.h"

struct XCheckpointTrace {
    afx_ofstream stream;   // written only while open
    int level = 0;         // 0: the outcome of each search; 1 the decisions as well; 2 every value

    // Whether lines of the detail level are written (0: every line an open stream takes).
    bool Writes(int detail) const { return level >= detail && stream.is_open(); }
};
