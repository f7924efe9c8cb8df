/*
 * Provides static queries and edits on a heart-rate recording, where sample i lies i x interval
 * seconds after the start. The time-based lookups share FirstSampleAtOrAfter, which turns a time
 * into a sample index counted from 1. ComputeZoneTimes replays the zone switches in step with the
 * samples. The unit conversions use trail_units factors chosen from the flags that give each
 * channel's stored unit. CutAtLap and FitAltitudesToTrail write back into the recording, and every
 * other method takes it as const.
 */
#include "log/VHrAnalysis.h"

#include <cmath>

#include "core/KiroMath.h"
#include "equipment/TrailUnits.h"
#include "equipment/VTrail.h"
#include "log/VHrExtMonitorData.h"
#include "log/VHrmData.h"

namespace hranalysis_detail {

// Offsets of at most this many altitude units are left alone.
constexpr float kAltitudeTolerance = 1.0f;

// The first sample index from 1 whose elapsed time is not below the time; -1 when none is.
int FirstSampleAtOrAfter(const VHrExtMonitorData& data, double seconds)
{
    const int count = data.GetSampleCount();
    const double interval = data.GetSampleInterval();
    if (count < 2)
        return -1;
    // Elapsed times that do not grow: the first sample is the best there is.
    if (interval <= 0)
        return interval >= seconds ? 1 : -1;
    // The search starts near the answer. For example, 25 s at interval 10 gives ceil(2.5) = 3, and
    // the estimate is then clamped into 1 to count.
    double estimate = std::ceil(seconds / interval);
    int index = estimate < 1 ? 1 : estimate >= count ? count : (int)estimate;
    // The two loops correct rounding in the estimate. The first steps back while the previous
    // sample already lies at or after the time, and the second steps forward while the current one
    // still lies before it.
    while (index > 1 && (index - 1) * interval >= seconds)
        --index;
    while (index < count && index * interval < seconds)
        ++index;
    // Index count lies past the last sample, count - 1. With 5 samples at interval 10, a time of
    // 45 s reaches index 5 and gives -1.
    return index < count ? index : -1;
}

// A heart rate against the zone's limits: 0 under, 1 in, 2 over.
int ZonePosition(int rate, int lower, int upper, bool lowerInclusive, bool upperInclusive)
{
    // Example with limits 120 and 150: a rate of 120 is under only when the lower limit is
    // exclusive, 150 is over only when the upper limit is exclusive, and 135 is always in.
    if (rate < lower || (rate == lower && !lowerInclusive))
        return 0;
    if (rate < upper)
        return 1;
    if (rate == upper)
        return upperInclusive ? 1 : 2;
    return 2;
}

} // namespace hranalysis_detail

int VHrAnalysis::GetTargetZone(const VHrExtMonitorData& data, int zone, int& lower, int& upper)
{
    if (zone < 0 || zone >= data.GetZoneCount())
        return 0;
    lower = data.GetZoneLimit(zone, FALSE);
    upper = data.GetZoneLimit(zone, TRUE);
    return 1;
}

int VHrAnalysis::GetLap(const VHrExtMonitorData& data, int index, VHrmLapData& lap)
{
    if (index < 0 || index >= data.GetLapCount())
        return 0;
    lap = data.GetLap(index);
    return 1;
}

int VHrAnalysis::ComputeZoneTimes(const VHrExtMonitorData& data, int zone, VHrmData& times)
{
    times.Reset();
    int lower = 0, upper = 0;
    if (!GetTargetZone(data, zone, lower, upper))
        return 0;
    times.SetLimits((WORD)upper, (WORD)lower);
    const float interval = data.GetSampleInterval();
    const bool lowerInclusive = data.IsLowerLimitInclusive() != 0;
    const bool upperInclusive = data.IsUpperLimitInclusive() != 0;
    float spent[3] = {0, 0, 0};   // under, in, over
    bool counted = false;
    int zoneInForce = 0;
    // pendingSwap indexes the next switch not yet applied. The inner loop stops at the first
    // switch that is still in the future, so switches must be stored in time order.
    int pendingSwap = 0;
    float elapsed = 0;
    // The loop starts at 1, so sample 0 never counts. Each counted sample adds one whole interval
    // to its bucket.
    for (int i = 1; i < data.GetSampleCount(); ++i) {
        if (zoneInForce == zone) {
            int position = hranalysis_detail::ZonePosition(data.GetHeartRate(i), lower, upper, lowerInclusive,
                                                           upperInclusive);
            spent[position] += interval;
            counted = true;
        }
        // A switch applies once elapsed passes its time. Example: with interval 5 and a switch at
        // 7 s, the switch is taken after sample 2, when elapsed reaches 10, so sample 3 (15 s) is
        // the first one counted under the new zone.
        elapsed += interval;
        // Every switch takes effect, the last one too.
        for (; pendingSwap < data.GetSwapCount() && data.GetSwap(pendingSwap).GetTime() < elapsed; ++pendingSwap)
            zoneInForce = data.GetSwap(pendingSwap).GetZone();
    }
    times.SetTimeUnder(spent[0]);
    times.SetTimeIn(spent[1]);
    times.SetTimeOver(spent[2]);
    // The result is also 0 when the zone never came into force; all three times are then 0.
    return counted ? 1 : 0;
}

int VHrAnalysis::GetAverageHeartRate(const VHrExtMonitorData& data)
{
    const float duration = data.GetDuration();
    // A duration of 0 would make the division below divide by zero.
    if (duration == 0)
        return 0;
    double sum = 0;
    for (int i = 0; i < data.GetSampleCount(); ++i)
        sum += data.GetHeartRate(i);
    // The result equals the sample mean only when duration is count x interval. Example: 4 samples
    // of 120 at interval 5 over 20 s give 5 x 480 / 20 = 120.
    return KiroTruncToInt(data.GetSampleInterval() * sum / duration);
}

int VHrAnalysis::GetMaxHeartRate(const VHrExtMonitorData& data)
{
    // -1 marks a recording without samples; any sample, even one of 0, replaces it.
    int highest = -1;
    for (int i = 0; i < data.GetSampleCount(); ++i)
        if (data.GetHeartRate(i) > highest)
            highest = data.GetHeartRate(i);
    return highest;
}

int VHrAnalysis::GetLastHeartRate(const VHrExtMonitorData& data)
{
    // Samples of 0 are skipped, so trailing zeroes are never reported as the last heart rate.
    for (int i = data.GetSampleCount() - 1; i >= 0; --i)
        if (data.GetHeartRate(i) > 0)
            return data.GetHeartRate(i);
    return -1;
}

int VHrAnalysis::GetHeartRateAt(const VHrExtMonitorData& data, float seconds)
{
    const int index = hranalysis_detail::FirstSampleAtOrAfter(data, seconds);
    return index < 0 ? -1 : data.GetHeartRate(index);
}

int VHrAnalysis::GetAltitudeAt(const VHrExtMonitorData& data, float seconds)
{
    const int index = hranalysis_detail::FirstSampleAtOrAfter(data, seconds);
    return index < 0 ? 0 : data.GetAltitude(index);
}

float VHrAnalysis::GetDistanceAt(const VHrExtMonitorData& data, float seconds, BOOL km)
{
    if (!data.TestFlag(VHrMonitorData::flagDistance))
        return 0;
    const int index = hranalysis_detail::FirstSampleAtOrAfter(data, seconds);
    if (index < 0)
        return 0;
    const double interval = data.GetSampleInterval();
    const double elapsed = index * interval;
    double distance = data.GetDistance(index);
    // The value is interpolated back toward the previous sample. Example: distances 100 at index 4
    // and 150 at index 5 with interval 10; a time of 45 s picks index 5 at 50 s and gives 150 - 50
    // x 5 / 10 = 125. At index 1 the stored value is returned unchanged.
    if (elapsed != seconds && index > 1)
        distance -= (distance - data.GetDistance(index - 1)) * (elapsed - seconds) / interval;
    // The factor is chosen from the stored unit, given by the flag, and the unit the caller asked
    // for.
    return (float)(distance * trail_units::DistanceFactor(data.TestFlag(VHrMonitorData::flagDistanceMetric), km));
}

float VHrAnalysis::GetDistanceIn(const VHrExtMonitorData& data, int index, BOOL km)
{
    const double factor = trail_units::DistanceFactor(data.TestFlag(VHrMonitorData::flagDistanceMetric), km);
    return (float)(data.GetDistance(index) * factor);
}

int VHrAnalysis::GetAltitudeIn(const VHrExtMonitorData& data, int index, BOOL metres)
{
    const double factor = trail_units::AltitudeFactor(data.TestFlag(VHrMonitorData::flagAltitudeMetric), metres);
    return KiroTruncToInt(data.GetAltitude(index) * factor);
}

float VHrAnalysis::GetTemperatureIn(const VHrExtMonitorData& data, int index, BOOL celsius)
{
    const float degrees = data.GetTemperature(index);
    // Negating both sides turns any nonzero BOOL into the same value, so equal units return the
    // stored degrees untouched.
    if (!data.TestFlag(VHrMonitorData::flagTemperatureMetric) == !celsius)
        return degrees;
    // Example: 68 degrees Fahrenheit becomes (68 - 32) / 1.8 = 20 Celsius.
    return celsius ? (degrees - 32.0f) / 1.8f : degrees * 1.8f + 32.0f;
}

int VHrAnalysis::CutAtLap(VHrExtMonitorData& data, int lap)
{
    if (lap < 0 || lap >= data.GetLapCount())
        return 0;
    const float end = data.GetLap(lap).GetTime();
    const int count = data.GetSampleCount();
    // samples is the number of samples to keep, the first index at or after the lap's time. When
    // the lap ends after the last sample, every sample is kept.
    int samples = hranalysis_detail::FirstSampleAtOrAfter(data, end);
    if (samples < 0)
        samples = count;
    // Duration and cut are recorded even when no sample is removed; that case then returns 0.
    data.SetDuration(end);
    data.SetCut(samples, lap, end);
    if (samples >= count)
        return 0;
    // Truncate keeps lap laps, indexes 0 to lap - 1, so the cutting lap and every lap after it are
    // dropped.
    data.Truncate(samples, lap);
    return 1;
}

int VHrAnalysis::FitAltitudesToTrail(VHrExtMonitorData& data, const VTrail& trail, const VTrailSectionList& sections)
{
    if (!data.TestFlag(VHrMonitorData::flagAltitude) || !trail.IsComposed() || data.GetSampleCount() == 0)
        return 0;
    // Only the first point of the topography's first section counts. Its altitude, converted into
    // the recording's unit, is the wanted start.
    const VTrailSection* first = sections.GetByID(trail.GetTopography().GetSectionID(0));
    if (!first || first->GetPointCount() == 0)
        return 0;
    const bool metres = data.TestFlag(VHrMonitorData::flagAltitudeMetric) != 0;
    const double start = first->GetPoints()[0].GetAltitude() *
                         trail_units::AltitudeFactor(first->IsAltitudeMetric(), metres);
    const double offset = data.GetAltitude(0) - start;
    // An offset of at most one unit leaves every sample untouched and returns 0.
    if (std::fabs(offset) <= hranalysis_detail::kAltitudeTolerance)
        return 0;
    for (int i = 0; i < data.GetSampleCount(); ++i)
        data.SetAltitude(i, KiroTruncToInt(data.GetAltitude(i) - offset));
    return data.GetSampleCount() - 1;
}
