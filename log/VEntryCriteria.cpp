/*
 * Builds entry filters. Each function returns a Match, a callable that tests one VEntry against
 * the limits, ids or sets it captured, so filters can be combined and kept. IsAvailable decides
 * from a per-criterion sport bitmask and the catalogue contents whether a criterion can be
 * offered. kSpecial pairs flag bits with their two captions, and OfferedSpecialRows keeps only the
 * rows whose flag splits the list.
 */
#include "log/VEntryCriteria.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "core/VBitArray.h"
#include "core/VDate.h"
#include "core/VKiroObject.h"
#include "core/VRegExp.h"
#include "log/VEntry.h"
#include "log/VEntryBiking.h"
#include "log/VEntryList.h"

namespace entry_criteria {

namespace {

// Sports a criterion is limited to, as bits of sport - 1; 0: every sport.
unsigned SportMask(int criterion)
{
    // Bit n stands for sport n + 1. Mask 7 covers sports 1 to 3, 3 covers 1 and 2, 15 covers 1 to
    // 4, and 1 covers sport 1 alone.
    switch (criterion) {
    case Object:
    case Trail:
    case Weather: return 7;
    case Road: return 3;
    case Distance: return 15;
    case Altitude:
    case Speed:
    case Equipment:
    case Wheel:
    case Tire: return 1;
    default: return 0;
    }
}

BOOL ForSport(int criterion, int sport)
{
    const unsigned mask = SportMask(criterion);
    // Example: Road (mask 3) with sport 2 tests 3 >> 1 & 1 = 1 and passes, while sport 3 gives 0.
    // Sports outside 1 to 32 fail before the shift could exceed the width of unsigned.
    return !mask || (sport >= 1 && sport <= 32 && (mask >> (sport - 1) & 1u));
}

bool Within(float value, float minimum, float maximum)
{
    return minimum <= value && value <= maximum;
}

} // namespace

BOOL IsAvailable(int criterion, int sport, const XCatalogue& catalogue)
{
    if (!ForSport(criterion, sport))
        return FALSE;
    switch (criterion) {
    // These criteria are offered only when the catalogue holds the matching list.
    case Training: return catalogue.trainingTypes;
    case Rating: return catalogue.ratings;
    case Road: return catalogue.roadConditions;
    case Weather: return catalogue.weatherTypes;
    case Equipment: return catalogue.equipment;
    case Wheel: return catalogue.wheels;
    case Tire: return catalogue.tires;
    // Temperature is offered for every sport except weight.
    case Temperature: return sport != VEntry::SportWeight;
    // Any other criterion within range is available, and an index out of range is not.
    default: return criterion >= 0 && criterion < CriterionCount;
    }
}

Match ObjectIs(int kind, std::vector<WORD> ids)
{
    // The ids are moved into the closure, so each Match owns its list.
    return [kind, ids = std::move(ids)](VEntry& entry) {
        auto chosen = [&ids](WORD id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
        if (entry.GetSportType() != VEntry::SportWeight || kind != ObjectTypeTraining)
            return chosen(entry.GetObjectId(kind));
        // Each call gives the next line's type and 0 after the last, which rewinds the reader.
        bool found = false;
        // The loop keeps reading after a hit, so the reader reaches 0 and is rewound for the next
        // call.
        for (WORD id; (id = entry.GetObjectId(kind)) != 0;)
            found = found || chosen(id);
        return found;
    };
}

Match TimeWithin(float minimum, float maximum, BOOL exerciseTime)
{
    return [=](VEntry& entry) {
        return Within(exerciseTime ? entry.GetExerciseTime() : entry.GetTotalTime(), minimum, maximum);
    };
}

Match DateWithin(const VDate& from, const VDate& to)
{
    // The bounds are copied into the closure, so the Match does not depend on the caller's dates.
    return [from = VDate(from), to = VDate(to)](VEntry& entry) {
        const VDate& day = entry.GetDateTime();
        return from <= day && day <= to;
    };
}

Match DistanceWithin(float minimum, float maximum, BOOL metric, BOOL odometer)
{
    return [=](VEntry& entry) {
        float value = 0;
        switch (entry.GetSportType()) {
        case VEntry::SportBiking:
            // Rides can be filtered by odometer distance instead of trip distance.
            value = odometer ? entry.GetOdoDistance(metric) : entry.GetDistance(metric);
            break;
        case VEntry::SportRunning:
        case VEntry::SportSkiing:
        case VEntry::SportSwimming: value = entry.GetDistance(metric); break;
        // Other sports have distance 0 and match only a range that includes 0.
        default: break;
        }
        return Within(value, minimum, maximum);
    };
}

Match AltitudeWithin(float minimum, float maximum, BOOL metres)
{
    return [=](VEntry& entry) { return Within(entry.GetAltitude(metres), minimum, maximum); };
}

Match SpeedWithin(float minimum, float maximum, BOOL metric)
{
    return [=](VEntry& entry) { return Within(entry.GetAverageSpeed(metric), minimum, maximum); };
}

Match TemperatureIs(BOOL within, const XTemperatureRanges& ranges, BOOL celsius)
{
    return [=](VEntry& entry) {
        const bool given = !entry.TestFlag(VEntry::FlagNoTemperature);
        // With within FALSE, entries without a temperature match. With TRUE, an entry needs a
        // temperature whose maximum and minimum both fall in their ranges.
        if (!within)
            return !given;
        return given && Within(entry.GetMaxTemperature(celsius), ranges.maxLow, ranges.maxHigh) &&
               Within(entry.GetMinTemperature(celsius), ranges.minLow, ranges.minHigh);
    };
}

Match HrmWithin(const XHrmLimits& limits)
{
    return [=](VEntry& entry) {
        // Entries without heart-rate data never match, and irregular data matches only when
        // limits.irregular is set.
        if (entry.TestFlag(VEntry::FlagNoHrmData) || (!limits.irregular && entry.TestFlag(VEntry::FlagHrmError)))
            return false;
        const int average = entry.GetHrmAverageRate();
        const int recovery = entry.GetRecoveryRate();
        if (average < limits.avgMin || average > limits.avgMax || recovery < limits.recMin || recovery > limits.recMax)
            return false;
        if (limits.noZones)
            return true;
        float over = entry.GetTimeOverZones();
        float within = entry.GetTimeWithinZones();
        float under = entry.GetTimeUnderZones();
        if (limits.percent) {
            // Example: 600 s over, 2400 within and 0 under give a hundredth of 30 and shares of
            // 20, 80 and 0 percent; a zero total fails.
            const float hundredth = (over + within + under) / 100;
            if (!(hundredth > 0))
                return false;
            over /= hundredth;
            within /= hundredth;
            under /= hundredth;
        }
        return Within(over, limits.overMin, limits.overMax) && Within(within, limits.withinMin, limits.withinMax) &&
               Within(under, limits.underMin, limits.underMax);
    };
}

Match WeekdayIn(std::vector<int> indexes)
{
    return [indexes = std::move(indexes)](VEntry& entry) {
        // The day of week is shifted down by one before it is looked up in the indexes.
        const int index = entry.GetDateTime().GetDayOfWeek() - 1;
        return std::find(indexes.begin(), indexes.end(), index) != indexes.end();
    };
}

Match FlagIs(int bit, BOOL set)
{
    // Negating both sides compares truth values, so any nonzero BOOL counts as set.
    return [=](VEntry& entry) { return !entry.TestFlag(bit) == !set; };
}

Match DescriptionMatches(LPCTSTR pattern)
{
    // The matcher keeps its compiled program between calls, so the copies of the test share it.
    auto expression = std::make_shared<VRegExp>();
    // An empty Match comes back when the pattern does not compile, so callers must test it before
    // calling.
    if (!expression->Compile(pattern))
        return {};
    return [expression](VEntry& entry) { return expression->Match(entry.GetDescription()) != FALSE; };
}

Match UsedByAny(std::vector<const VBitArray*> usages)
{
    return [usages = std::move(usages)](VEntry& entry) {
        return std::any_of(usages.begin(), usages.end(),
                           [&entry](const VBitArray* usage) { return usage->IsSet(entry.GetID()); });
    };
}

Match TireIn(std::vector<WORD> ids)
{
    return [ids = std::move(ids)](VEntry& entry) {
        // Entries of other sports never match.
        const auto* ride = dynamic_cast<const VEntryBiking*>(&entry);
        auto chosen = [&ids](WORD id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); };
        return ride && (chosen(ride->GetTireId(TRUE)) || chosen(ride->GetTireId(FALSE)));
    };
}

const XSpecialRow kSpecial[kSpecialRows] = {
    {VEntry::FlagDroppedOut, "Dropped out", "Did not dropped out"},
    {VEntry::FlagReverseTrail, "Reverse trail direction", "Normal trail direction"},
    {VEntry::FlagComputerError, "Irreg. cyclo-computer data", "No irreg. cyclo-computer data"},
    {VEntry::FlagHrmError, "Irreg. HRM data", "No irreg. HRM data"},
    {VEntry::FlagNoStartTime, "Missing start time", "Star time given"},
    {VEntry::FlagNoSleepTime, "Missing sleep time", "Sleep time given"},
    {VEntry::FlagNoTemperature, "Missing temperature", "Temperature given"},
    {VEntry::FlagNoCalories, "Calories not given", "Calories given"},
    {VEntry::FlagHrmRecording, "Sampled HRM data present", "No sampled HRM data"},
};

std::vector<int> OfferedSpecialRows(const VEntryList& list)
{
    std::vector<int> rows;
    const int total = (int)list.GetCount();
    for (int row = 0; row < kSpecialRows; ++row) {
        const int set = list.CountByFlag(kSpecial[row].bit, TRUE);
        // A flag set on every entry or on none cannot narrow the list, so its row is left out; an
        // empty list offers no rows.
        if (set > 0 && set < total)
            rows.push_back(row);
    }
    return rows;
}

} // namespace entry_criteria
