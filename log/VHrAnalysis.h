// The queries and edits that dialogs, views and reports run on an entry's heart-rate recording:
// time under, in and over a target zone, average, highest and last heart rate, a channel's value
// at a time, samples in the wanted unit, the end-of-training cut at a lap and fitting the
// altitudes to a composed trail. Sample i lies i x sample interval seconds after the start.
// Out-of-range indexes give neutral results and absent channels 0.
#pragma once

#include "afx/afx_types.h"

class VHrExtMonitorData;
class VHrmData;
class VHrmLapData;
class VTrail;
class VTrailSectionList;

class VHrAnalysis {
public:
    VHrAnalysis() = delete;

    // 1 and the limits of the zone, or 0 when the recording has no such zone.
    static int GetTargetZone(const VHrExtMonitorData& data, int zone, int& lower, int& upper);
    // 1 and a copy of the lap, or 0 when there is no such lap.
    static int GetLap(const VHrExtMonitorData& data, int index, VHrmLapData& lap);
    // The seconds under, in and over the zone while it was in force (zone 0 from the start, then
    // each switch from its time on); the first sample is not counted. 1 when some sample counted;
    // 0, with the output reset, when the recording has no such zone.
    static int ComputeZoneTimes(const VHrExtMonitorData& data, int zone, VHrmData& times);

    // Interval x the sum of all samples / duration, truncated; 0 for a duration of 0.
    static int GetAverageHeartRate(const VHrExtMonitorData& data);
    // The largest sample; -1 without samples.
    static int GetMaxHeartRate(const VHrExtMonitorData& data);
    // The last sample above 0; -1 when there is none.
    static int GetLastHeartRate(const VHrExtMonitorData& data);

    // The first sample (from 1) at or after the time. -1 (heart rate) or 0 after the last one.
    static int GetHeartRateAt(const VHrExtMonitorData& data, float seconds);
    static int GetAltitudeAt(const VHrExtMonitorData& data, float seconds);
    // Interpolated between the samples around the time.
    static float GetDistanceAt(const VHrExtMonitorData& data, float seconds, BOOL km);

    // One sample in the wanted unit.
    static float GetDistanceIn(const VHrExtMonitorData& data, int index, BOOL km);
    static int GetAltitudeIn(const VHrExtMonitorData& data, int index, BOOL metres);
    static float GetTemperatureIn(const VHrExtMonitorData& data, int index, BOOL celsius);

    // Ends the recording at the lap's time and remembers the cut; 1 when samples were removed.
    static int CutAtLap(VHrExtMonitorData& data, int lap);
    // Shifts the altitudes so that the first sample lies at the start of the composed trail's
    // first section. The index of the last sample, or 0 when nothing was shifted.
    static int FitAltitudesToTrail(VHrExtMonitorData& data, const VTrail& trail, const VTrailSectionList& sections);
};
