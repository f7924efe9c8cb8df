// Entry summaries: a training entry that stands for many. Adding entries sums their times,
// distances, calories and heart-rate data, counts them per sport and, while statistics are
// enabled, keeps minimum, maximum, sum and count of fourteen per-entry values. The calendar, the
// period reports, the statistics views and the goal analysis build their own; a summary is never
// stored.
//
// The summary's unit bits (the entry's metric flags) decide the units in which it takes values
// from the entries it adds and in which its totals are kept.
#pragma once

#include "log/VEntry.h"

class VEntryList;

class VEntrySummary : public VEntry {
public:
    // The values kept as statistics, by index.
    enum Statistic : int {
        statExerciseTime = 0,
        statTotalTime = 1,
        statDistance = 2,
        statCalories = 3,
        statAltitude = 4,
        statMaxTemperature = 5,
        statMinTemperature = 6,
        statMaxHeartRate = 7,
        statAverageHeartRate = 8,
        statEndHeartRate = 9,
        statSleepTime = 10,
        statHeartRatePerSpeed = 11,
        statOdoDistance = 12,
        statAverageSpeed = 13,
        statCount = 14,
    };
    // What GetStatistic reads of a statistic.
    enum StatisticKind : int { kindMinimum = 0, kindAverage = 1, kindMaximum = 2, kindCount = 3 };
    // The minimum of a statistic before any value was taken.
    static constexpr float NoMinimum = 1e32f;

    // Cleared, with statistics enabled.
    explicit VEntrySummary(int sportType = 0);
    ~VEntrySummary() override = default;

    // Adds one entry: its base values, its distance (or workout lines), its statistics and its
    // sport's count.
    void Add(const VEntry& entry) override;
    // The base entry's clear, then every total, counter and statistic; the modes go back to trip
    // distance. Whether statistics are enabled stays.
    void Clear() override;
    // The totals, converted to km (TRUE) or miles.
    float GetOdoDistance(BOOL metric) const override { return GetTotalOdoDistance(metric); }
    float GetDistance(BOOL metric) const override { return GetTotalDistance(metric); }
    // The distance total per hour of summed exercise time; 0 without exercise time.
    float GetAverageSpeed(BOOL metric) const override;

    // Add of every selected entry, or of every entry; each returns how many were added.
    int AddSelected(const VEntryList& entries);
    int AddAll(const VEntryList& entries);

    float GetTotalDistance(BOOL metric) const;
    float GetTotalOdoDistance(BOOL metric) const;
    // Summed time per entry counted; 0 without entries.
    float GetAverageExeTime() const;
    float GetAverageTotalTime() const;
    // A StatisticKind of statistic 0 to 13; 0 when statistics are disabled or for any other
    // index or kind.
    float GetStatistic(int index, int kind) const;
    // Entries added of the sport type (1 to 14).
    int GetSportCount(int sportType) const;
    // The set times and the number of workout lines of the weight-lifting entries added.
    float GetWorkoutTime() const { return m_fWorkoutTime; }
    int GetWorkoutCount() const { return m_nWorkoutCount; }

    // The base entry's copy of values, the totals, the sport counters and the modes; the
    // statistics too when the other summary keeps them.
    void CopyFrom(const VEntrySummary& other);

    // How a cycling entry's distance is taken: the longer of trip and odometer distance, else the
    // trip distance, else the odometer distance.
    void SetUseTripDistance(BOOL on) { m_bTripDistance = on; }
    void SetUseLongerDistance(BOOL on) { m_bLongerDistance = on; }
    void EnableStatistics(BOOL on) { m_bStatistics = on; }
    BOOL IsStatisticsEnabled() const { return m_bStatistics; }

private:
    static constexpr int kSports = SportLastUser;

    void AddStatistic(int index, float value, bool skipNotPositive);
    void AddStatistics(const VEntry& entry);
    void AddDistance(const VEntry& entry);
    // A total kept in the summary's distance unit, in the unit asked for.
    float DistanceIn(float total, BOOL metric) const;
    void ClearStatistics();

    float m_fDistanceTotal = 0;
    float m_fOdoTotal = 0;
    float m_fWorkoutTime = 0;
    int m_nWorkoutCount = 0;
    float m_fMaxima[statCount] = {};
    float m_fMinima[statCount] = {};
    float m_fSums[statCount] = {};
    int m_nCounts[statCount] = {};
    int m_nSportCounts[kSports] = {};
    BOOL m_bTripDistance = TRUE;
    BOOL m_bLongerDistance = FALSE;
    BOOL m_bStatistics = TRUE;
};
