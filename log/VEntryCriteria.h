// The criteria of the training entry selection, window-free: which criteria a sport offers, and
// the tests that decide whether an entry meets a criterion the user gave. The selection
// (VEntrySelection) combines the results with the selection in the mode; the dialogs only
// collect the values.
#pragma once

#include <vector>

#include "log/VEntrySelection.h"

class VBitArray;
class VDate;

namespace entry_criteria {

// The criterion buttons in dialog order; Object is the sport's own object (bike, shoe, ski).
enum Criterion : int {
    Object, Trail, Training, Rating, Road, Weather, Time, Date, Distance, Altitude, Speed, Hrm, Weekday, Text,
    Equipment, Wheel, Tire, Temperature, CriterionCount
};

// What the document holds that some criteria need.
struct XCatalogue {
    BOOL trainingTypes = FALSE;
    BOOL ratings = FALSE;
    BOOL roadConditions = FALSE;   // of the shown list's object sport
    BOOL weatherTypes = FALSE;
    BOOL equipment = FALSE;
    BOOL wheels = FALSE;
    BOOL tires = FALSE;
};

// Whether the criterion can be used for the sport, outside a rule-driven group.
BOOL IsAvailable(int criterion, int sport, const XCatalogue& catalogue);

// ---- the tests (each returns whether an entry matches)
using Match = VEntrySelection::Match;

// The entry's object of the kind is one of the ids; id 0 stands for "no object". A weight-lifting
// entry's training types are read line by line to the end, so the next reader starts afresh.
Match ObjectIs(int kind, std::vector<WORD> ids);
// Exercise (or total) time in seconds within [minimum, maximum].
Match TimeWithin(float minimum, float maximum, BOOL exerciseTime);
// The entry's day within [from, to].
Match DateWithin(const VDate& from, const VDate& to);
// Distance in the unit (metric: km) within the range; for biking the odometer difference on
// request; sports without a distance count as 0.
Match DistanceWithin(float minimum, float maximum, BOOL metric, BOOL odometer);
Match AltitudeWithin(float minimum, float maximum, BOOL metres);
Match SpeedWithin(float minimum, float maximum, BOOL metric);
// Without within: the entries whose temperature is not available. With it: a temperature is given
// and the day's maximum and minimum (in the unit; celsius: deg. C) lie within their ranges.
struct XTemperatureRanges {
    float maxLow = 0, maxHigh = 0;
    float minLow = 0, minHigh = 0;
};
Match TemperatureIs(BOOL within, const XTemperatureRanges& ranges, BOOL celsius);
// Heart-rate data that is present (and regular, unless irregular data counts), with the average
// and the recovery rate within their limits and, unless the zones are not checked, the times over,
// within and under the target zone within theirs: seconds, or percent of the three together (an
// entry without zone times then fails).
struct XHrmLimits {
    int avgMin = 0, avgMax = 0;
    int recMin = 0, recMax = 0;
    float overMin = 0, overMax = 0;
    float withinMin = 0, withinMax = 0;
    float underMin = 0, underMax = 0;
    BOOL irregular = FALSE;
    BOOL noZones = FALSE;
    BOOL percent = FALSE;
};
Match HrmWithin(const XHrmLimits& limits);
// The weekday (1 = Monday) is one of the chosen item indexes + 1.
Match WeekdayIn(std::vector<int> indexes);
// The flag bit is set (or clear).
Match FlagIs(int bit, BOOL set);
// The regular expression occurs in the entry's description. Empty when the pattern does not
// compile (an empty pattern does not either).
Match DescriptionMatches(LPCTSTR pattern);
// The entry's id is in one of the usage sets (of the equipment items or wheels chosen); the sets
// must outlive the test.
Match UsedByAny(std::vector<const VBitArray*> usages);
// The ride's front or back tire is one of the ids.
Match TireIn(std::vector<WORD> ids);

// ---- the special selection
struct XSpecialRow {
    int bit;
    LPCTSTR setText;
    LPCTSTR clearText;
};
constexpr int kSpecialRows = 9;
constexpr UINT kSpecialFirstCommand = 32516;   // row r: set 32516 + 2r, clear 32517 + 2r
extern const XSpecialRow kSpecial[kSpecialRows];
// The rows worth offering: their bit is set on some, but not all, entries of the list.
std::vector<int> OfferedSpecialRows(const VEntryList& list);

} // namespace entry_criteria
