// Helpers of the training-entry tests: entries made in a line and the 3.x entry layout written
// by hand.
#pragma once

#include <string>
#include <vector>

#include "log/VEntryList.h"
#include "log/VEntryRunning.h"
#include "tests/log/diary_test_support.h"

namespace entry_test {

using namespace diary_test;

// An entry of the class, dated day.month.2018 at the second of the day given.
template <class Entry>
Entry* MakeEntry(int day, int month, float seconds = 0)
{
    auto* entry = new Entry;
    entry->SetDateTime(VDateTime(day, month, 2018, seconds));
    entry->SetBlank(FALSE);
    return entry;
}

// The common 3.x entry part up to the checkpoints: the dated record, the description, the start
// time, the sleep time, exercise and total time, the temperatures and their unit, one zone, the
// five heart-rate words and the two error and no-data bytes.
struct Entry3x {
    WORD id = 7;
    VDate date = VDate(3, 4, 1999);
    std::string description = "Hilly";
    float startTime = 36000;
    float sleepTime = 0;
    float exerciseTime = 3000;
    float totalTime = 3300;
    float maxTemperature = 20;
    float minTemperature = 12;
    BYTE celsius = 1;
    WORD zoneFirst = 160;
    WORD zoneSecond = 140;
    float zoneTimes[3] = {60, 2400, 540};
    WORD heartRates[5] = {90, 25, 145, 178, 120};   // recovery time, rate, average, max, end
    BYTE hrmError = 0;
    BYTE noHrmData = 0;
};

inline ByteWriter& Put3xEntry(ByteWriter& bytes, const Entry3x& entry)
{
    Put3xDated(bytes, entry.id, entry.date);
    Put3xText(bytes, entry.description);
    bytes.Put(entry.startTime).Put(entry.sleepTime).Put(entry.exerciseTime).Put(entry.totalTime);
    bytes.Put(entry.maxTemperature).Put(entry.minTemperature).Put(entry.celsius);
    bytes.Put(entry.zoneFirst).Put(entry.zoneSecond);
    for (float seconds : entry.zoneTimes)
        bytes.Put(seconds);
    for (WORD rate : entry.heartRates)
        bytes.Put(rate);
    return bytes.Put(entry.hrmError).Put(entry.noHrmData);
}

// Checkpoints and the race result of a 3.x entry: none of either.
inline ByteWriter& Put3xNoCheckpointsNoResult(ByteWriter& bytes) { return bytes.Put<WORD>(0).Put<WORD>(0); }

// The 3.x fields of a running or skiing entry after the common part: six object ids in file
// order (equipment, training type, trail, rating, weather, road condition), the distance and
// the km byte.
inline ByteWriter& Put3xRunningFields(ByteWriter& bytes, const std::vector<WORD>& ids, float distance, BYTE km)
{
    for (WORD id : ids)
        bytes.Put(id);
    return bytes.Put(distance).Put(km);
}

} // namespace entry_test
