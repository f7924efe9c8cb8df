// What the binding tests tell the test monitor plug-in, and what it saw. The plug-in exports
// HrmTestControl; a test reaches the one instance by loading the same library from the plug-in
// folder (the loader then hands out the library the binding uses).
#pragma once

#include "afx/CString.h"

struct HrmTestControl {
    // Asked of the plug-in.
    int version = 100;
    int modelId = 999;
    // GetMonitorData: 1 reads chosenFile, 0 is a cancel, a negative result fails with errorNumber
    // as the last error.
    int interactiveResult = 1;
    int errorNumber = 0;
    CString chosenFile;
    // Seen by the plug-in.
    int initCalls = 0;
    int saveInDatabase = -1;
    CString defaultPath;
};

using HrmTestControlFn = HrmTestControl* (*)();
