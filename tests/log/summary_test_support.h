// Helpers of the tests of the records that read many entries (sorted lists, summaries, the
// Eddington number, the goal analysis): entries that count as one entry each, as loaded ones do.
#pragma once

#include "log/VEntryBiking.h"
#include "tests/log/entry_test_support.h"

namespace summary_test {

using namespace entry_test;

// An entry of the class on day.month.2018 that stands for one entry, as a loaded entry does.
template <class Entry>
Entry* CountedEntry(int day, int month, float seconds = 0)
{
    Entry* entry = MakeEntry<Entry>(day, month, seconds);
    LoadBytes(*entry, StoreBytes(*entry));
    return entry;
}

// A counted ride of the trip distance in km on day.month.2018, exercise time in seconds.
inline VEntryBiking* Ride(int day, int month, float km, float exerciseTime = 3600)
{
    VEntryBiking* ride = CountedEntry<VEntryBiking>(day, month);
    ride->SetDistance(km);
    ride->SetExerciseTime(exerciseTime);
    return ride;
}

} // namespace summary_test
