// The reader of the generic monitor file: lines of key=value that any monitor's recording can be
// written in. It fills the plug-in's recording from the file's text and throws its error numbers
// (100-167, and the frame's) as plain ints.
#pragma once

#include <string_view>

#include "afx/CString.h"
#include "plugins/frame/MonitorDataOptions.h"
#include "plugins/hrxgeneric/VGenericKeyIndex.h"

class VDate;
class VHrMonitorData;
class VHrmLapData;

class VGenericReader {
public:
    // The keys of the file, by the number the reader asks for.
    enum Key {
        keyVersion = 1,
        keySampleInterval,
        keyMetric,
        keyStartTime,
        keyStartDate,
        keyExerciseTime,
        keyBike,
        keyBikeFlags,
        keyTripDistance,
        keyOdometerBefore,
        keyOdometerAfter,
        keyMaxSpeed,
        keyAverageCadence,
        keyMaxCadence,
        keyZoneCount,
        keyLowLimit,
        keyHighLimit,
        keySwapCount,
        keySwap,
        keyLapCount,
        keyLap,
        keyRecoveryTime,
        keyRecoveryValue,
        keySampleFields,
        keySampleCount,
        keySample,
    };

    // The text (in UTF-8) must outlive the reader.
    VGenericReader(std::string_view text, VHrMonitorData& data);

    // Reads the whole file into the recording; with a prompt the user chooses the channels
    // first (a cancel throws 0). Returns 1.
    int ParseFile(VDataOptionsPrompt* prompt);

    // The value of a key (indexed keys with the index appended): the text after the first '=' of
    // the first line that begins with the key; empty when there is none.
    CString GetKeyValue(int key, int index = -1) const;

    // day.month.year with blanks allowed; FALSE when it is no date.
    static BOOL ParseDateText(const CString& text, VDate& date);

private:
    // The value's text in the line list; empty when there is none.
    std::string_view FindValue(int key, int index) const;
    // The key's value; throws code when it is empty.
    CString RequireValue(int code, int key, int index = -1) const;
    std::string_view RequireView(int code, int key, int index) const;
    void ReadZones();
    void ReadSwaps();
    void ReadLaps();
    void ReadSamples();
    void ReadCycloData();
    // The six fields of a lap or sample row, as views into the row; throws rowCode when the row
    // has another number of fields and fieldCode + n when field n is empty.
    static void SplitRow(std::string_view row, int rowCode, int fieldCode, std::string_view (&fields)[6]);

    VGenericKeyIndex m_index;
    VHrMonitorData& m_data;
};
