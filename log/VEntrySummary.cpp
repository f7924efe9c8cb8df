/*
 * Sums entries into one summary: the base VEntry totals, a distance and odometer total,
 * weight-lifting workout totals, counts by sport and, when statistics are on, the maximum,
 * minimum, sum and count of each statistic. Add is the one path in; AddSelected and AddAll feed it
 * from a list. Totals are kept in the summary's own units and converted only when asked for in the
 * other system.
 */
#include "log/VEntrySummary.h"

#include <algorithm>
#include <iterator>

#include "log/VEntryList.h"
#include "log/VEntryWeight.h"

// ---- construction and clearing

VEntrySummary::VEntrySummary(int sportType) : VEntry(sportType)
{
    VEntrySummary::Clear();
    // Clear leaves the statistics switch alone, so a new summary turns it on here.
    m_bStatistics = TRUE;
}

void VEntrySummary::Clear()
{
    VEntry::Clear();
    m_fDistanceTotal = 0;
    m_fOdoTotal = 0;
    m_fWorkoutTime = 0;
    m_nWorkoutCount = 0;
    std::fill(std::begin(m_nSportCounts), std::end(m_nSportCounts), 0);
    // By default bike entries add their trip distance, not the longer of trip and odometer.
    m_bTripDistance = TRUE;
    m_bLongerDistance = FALSE;
    ClearStatistics();
}

void VEntrySummary::ClearStatistics()
{
    std::fill(std::begin(m_fMaxima), std::end(m_fMaxima), 0.0f);
    // Minima start at NoMinimum so the first value replaces it; a statistic never fed still
    // reports NoMinimum.
    std::fill(std::begin(m_fMinima), std::end(m_fMinima), NoMinimum);
    std::fill(std::begin(m_fSums), std::end(m_fSums), 0.0f);
    std::fill(std::begin(m_nCounts), std::end(m_nCounts), 0);
}

// ---- adding entries

void VEntrySummary::Add(const VEntry& entry)
{
    // The base add comes first: a blank summary takes the first entry's units there, and the
    // values below are read in the summary's units.
    VEntry::Add(entry);
    AddDistance(entry);
    if (m_bStatistics)
        AddStatistics(entry);
    int sport = entry.GetSportType();
    // Only sport types from SportBiking to kSports are counted, at index sport - 1.
    if (sport >= SportBiking && sport <= kSports)
        ++m_nSportCounts[sport - 1];
}

void VEntrySummary::AddDistance(const VEntry& entry)
{
    // Distances are read in the summary's unit, fixed by the base add.
    const BOOL km = TestFlag(FlagMetricDistance);
    switch (entry.GetSportType()) {
    case SportBiking: {
        float trip = entry.GetDistance(km);
        float odo = entry.GetOdoDistance(km);
        if (m_bLongerDistance)
            m_fDistanceTotal += std::max(trip, odo);
        else
            m_fDistanceTotal += m_bTripDistance ? trip : odo;
        m_fOdoTotal += odo;
        break;
    }
    case SportWeight:
        // A summary of weight-lifting entries has no lines of its own to add.
        if (const auto* weight = dynamic_cast<const VEntryWeight*>(&entry)) {
            m_fWorkoutTime += weight->GetWorkoutTime();
            m_nWorkoutCount += (int)weight->GetWorkouts().GetCount();
        }
        break;
    default: m_fDistanceTotal += entry.GetDistance(km); break;
    }
}

void VEntrySummary::AddStatistics(const VEntry& entry)
{
    const BOOL km = TestFlag(FlagMetricDistance);
    const BOOL kmh = TestFlag(FlagMetricSpeed);
    // These first statistics count every entry, zero values included; the later ones skip values
    // of 0 or less.
    AddStatistic(statExerciseTime, entry.GetExerciseTime(), false);
    AddStatistic(statTotalTime, entry.GetTotalTime(), false);
    AddStatistic(statDistance, entry.GetDistance(km), false);
    AddStatistic(statCalories, entry.GetCalories(TestFlag(FlagMetricCalories)), false);
    AddStatistic(statAltitude, entry.GetAltitude(TestFlag(FlagMetricAltitude)), false);
    if (!entry.TestFlag(FlagNoTemperature)) {
        const BOOL celsius = TestFlag(FlagMetricTemperature);
        AddStatistic(statMaxTemperature, entry.GetMaxTemperature(celsius), false);
        AddStatistic(statMinTemperature, entry.GetMinTemperature(celsius), false);
    }
    const bool hasHeartRates = !entry.TestFlag(FlagNoHrmData);
    if (hasHeartRates) {
        AddStatistic(statMaxHeartRate, entry.GetHrmMax(), true);
        AddStatistic(statAverageHeartRate, entry.GetHrmAverageRate(), true);
        AddStatistic(statEndHeartRate, entry.GetHrmEnd(), true);
    }
    if (!entry.TestFlag(FlagNoSleepTime))
        AddStatistic(statSleepTime, entry.GetSleepTime(), true);
    const float speed = entry.GetAverageSpeed(kmh);
    // Heart rate per speed needs both values, which also keeps the division off a zero speed.
    if (hasHeartRates && speed > 0)
        AddStatistic(statHeartRatePerSpeed, entry.GetHrmAverageRate() / speed, true);
    if (entry.GetSportType() == SportBiking)
        AddStatistic(statOdoDistance, entry.GetOdoDistance(km), true);
    // Entries without a positive speed stay out of the average speed.
    AddStatistic(statAverageSpeed, speed, true);
}

void VEntrySummary::AddStatistic(int index, float value, bool skipNotPositive)
{
    // With skipping, values 0, 120 and 140 give count 2, minimum 120, maximum 140 and average 130.
    if (skipNotPositive && value <= 0)
        return;
    m_fMaxima[index] = std::max(m_fMaxima[index], value);
    m_fMinima[index] = std::min(m_fMinima[index], value);
    m_fSums[index] += value;
    ++m_nCounts[index];
}

int VEntrySummary::AddSelected(const VEntryList& entries)
{
    int added = 0;
    for (POSITION pos = entries.GetHeadPosition(); pos;) {
        const VEntry* entry = VEntryList::EntryAt(entries.GetNext(pos));
        if (entry->IsSelected()) {
            Add(*entry);
            ++added;
        }
    }
    return added;
}

int VEntrySummary::AddAll(const VEntryList& entries)
{
    int added = 0;
    for (POSITION pos = entries.GetHeadPosition(); pos; ++added)
        Add(*VEntryList::EntryAt(entries.GetNext(pos)));
    return added;
}

// ---- results

float VEntrySummary::DistanceIn(float total, BOOL metric) const
{
    // In the summary's own system the total comes back as is; 10 miles asked for in km become 10 *
    // KmPerMile.
    if ((metric != FALSE) == (TestFlag(FlagMetricDistance) != FALSE))
        return total;
    return (float)(total * (metric ? KmPerMile : MilesPerKm));
}

float VEntrySummary::GetTotalDistance(BOOL metric) const { return DistanceIn(m_fDistanceTotal, metric); }

float VEntrySummary::GetTotalOdoDistance(BOOL metric) const { return DistanceIn(m_fOdoTotal, metric); }

// The distance total is taken as being in the speed unit's system, as the summary's distance and
// speed bits normally agree.
float VEntrySummary::GetAverageSpeed(BOOL metric) const
{
    const float seconds = GetExerciseTime();
    if (!(seconds > 0))
        return 0;
    // The distance total is used in its own unit; only the result is converted.
    double speed = m_fDistanceTotal * 3600.0 / seconds;
    if ((metric != FALSE) != (TestFlag(FlagMetricSpeed) != FALSE))
        speed *= metric ? KmPerMile : MilesPerKm;
    return (float)speed;
}

// An empty summary gives 0 instead of dividing by zero.
float VEntrySummary::GetAverageExeTime() const { return GetCount() == 0 ? 0 : GetExerciseTime() / GetCount(); }

float VEntrySummary::GetAverageTotalTime() const { return GetCount() == 0 ? 0 : GetTotalTime() / GetCount(); }

float VEntrySummary::GetStatistic(int index, int kind) const
{
    // Disabled statistics and an index out of range give 0 for every kind.
    if (!m_bStatistics || index < 0 || index >= statCount)
        return 0;
    switch (kind) {
    case kindMinimum: return m_fMinima[index];
    // An average over no values is 0, while the minimum stays NoMinimum.
    case kindAverage: return m_nCounts[index] < 1 ? 0 : m_fSums[index] / m_nCounts[index];
    case kindMaximum: return m_fMaxima[index];
    case kindCount: return (float)m_nCounts[index];
    default: return 0;
    }
}

int VEntrySummary::GetSportCount(int sportType) const
{
    return sportType >= SportBiking && sportType <= kSports ? m_nSportCounts[sportType - 1] : 0;
}

void VEntrySummary::CopyFrom(const VEntrySummary& other)
{
    VEntry::CopyValues(other);
    m_fDistanceTotal = other.m_fDistanceTotal;
    m_fOdoTotal = other.m_fOdoTotal;
    m_fWorkoutTime = other.m_fWorkoutTime;
    m_nWorkoutCount = other.m_nWorkoutCount;
    std::copy(std::begin(other.m_nSportCounts), std::end(other.m_nSportCounts), m_nSportCounts);
    m_bTripDistance = other.m_bTripDistance;
    m_bLongerDistance = other.m_bLongerDistance;
    m_bStatistics = other.m_bStatistics;
    // When the source keeps no statistics, this summary's own arrays are left as they were.
    if (!m_bStatistics)
        return;
    std::copy(std::begin(other.m_fMaxima), std::end(other.m_fMaxima), m_fMaxima);
    std::copy(std::begin(other.m_fMinima), std::end(other.m_fMinima), m_fMinima);
    std::copy(std::begin(other.m_fSums), std::end(other.m_fSums), m_fSums);
    std::copy(std::begin(other.m_nCounts), std::end(other.m_nCounts), m_nCounts);
}
