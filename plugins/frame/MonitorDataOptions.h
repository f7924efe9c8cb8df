// What an interactive import asks the user before it stores anything: which of the channels the
// file holds are taken over, and whether the samples are kept in the database file. The readers
// fill in what the file holds and apply the answer; the plug-in frame shows the dialog.
#pragma once

#include "afx/CString.h"

class VHrMonitorData;

struct VDataOptions {
    // 1 when the file holds the channel; after OK, 1 when the user keeps it.
    int distance = 0;
    int altitude = 0;
    int cadence = 0;
    int power = 0;
    int temperature = 0;
    // Set by the frame from the library's save-in-database option; the user's choice after OK.
    int saveInDatabase = 0;
    // What the dialog tells about the file.
    int intervalSeconds = 0;
    int sampleCount = 0;
    CString startDate;
    CString startTime;
};

class VDataOptionsPrompt {
public:
    virtual ~VDataOptionsPrompt() = default;
    // FALSE when the user cancelled the import.
    virtual BOOL AskDataOptions(VDataOptions& options) = 0;
};

// The recording's flags as the user chose: the channels, the units of the file (metric 1) for
// distance, altitude and temperature, zones present, and whether the samples stay in the files
// only. The temperature channel is touched only by a reader that offers it.
void ApplyDataOptions(VHrMonitorData& data, const VDataOptions& options, int metric, bool offersTemperature);
