// The goal analysis collector: evaluates one goal against the training entries of one entry list.
// It collects the selected entries that count for the goal, sums their distance, gained
// altitude, exercise time and calories, feeds four least-squares lines (running sum over days
// since the goal's first day) for forecasts, keeps per-week summaries for the weekly kinds with
// the date on which each week reached its target, and decides whether the goal is reached. The
// goal reports make one collector per goal and entry list; it is never stored.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "afx/afx_coll.h"
#include "core/VDate.h"
#include "core/VStatistics.h"

class VEntry;
class VEntryList;
class VEntrySummary;
class VGoal;

class VGoalCollect : public CObject {
public:
    enum Error : int {
        errorNone = 0,
        errorNoWeekTable = 1,         // the goal's period gives no week
        errorWeeklyEntryOutside = 2,  // an entry of a weekly distance or exercise-time goal
        errorWeeklyTotalOutside = 3,  // an entry of a weekly total-time or calorie goal
    };

    VGoalCollect();
    ~VGoalCollect() override;
    VGoalCollect(const VGoalCollect&) = delete;
    VGoalCollect& operator=(const VGoalCollect&) = delete;

    // The units entry values are read in: km (TRUE) or miles, metres or feet, Joule or kCal. All
    // metric until set; set them before Collect.
    void SetDistanceUnit(BOOL km) { m_bDistanceKm = km; }
    void SetAltitudeUnit(BOOL metres) { m_bAltitudeMetres = metres; }
    void SetCalorieUnit(BOOL joule) { m_bCaloriesJoule = joule; }

    // 1 when the collection ran or the goal does not concern the list; 0 on an error (GetError).
    int Collect(const VGoal& goal, const VEntryList& entries);
    // The same over several lists (of different sports), their entries taken in date order across
    // the lists; null lists are skipped. A collection after another goes on from its totals.
    int Collect(const VGoal& goal, std::span<const VEntryList* const> lists);

    int GetError() const { return m_nError; }
    BOOL IsReached() const { return m_bReached; }
    WORD GetGoalId() const { return m_wGoalId; }
    float GetDistanceSum() const { return m_fDistanceSum; }
    float GetAltitudeSum() const { return m_fAltitudeSum; }
    float GetExerciseTimeSum() const { return m_fExerciseTimeSum; }
    float GetCaloriesSum() const { return m_fCaloriesSum; }
    int GetEntriesCollected() const { return m_nEntriesCollected; }
    // The ids of the entries that counted, in collection order, and the sport of each (ids repeat
    // across the sports of a goal for every sport).
    const CWordArray& GetEntryIds() const { return m_entryIds; }
    const CByteArray& GetEntrySports() const { return m_entrySports; }
    // The ids of the entries of one sport that counted, in collection order.
    void GetEntryIds(int sport, CWordArray& ids) const;
    const VStatistics& GetDistanceStatistics() const { return m_distanceStatistics; }
    const VStatistics& GetAltitudeStatistics() const { return m_altitudeStatistics; }
    const VStatistics& GetExerciseStatistics() const { return m_exerciseStatistics; }
    const VStatistics& GetCalorieStatistics() const { return m_calorieStatistics; }

    // ---- the week table of the weekly kinds
    int GetWeekCount() const { return m_nWeekCount; }
    int GetFirstWeekNumber() const { return m_nFirstWeekNumber; }
    // The week that holds the date: -2 without a week table, -1 for none (then, unless quiet, an
    // internal error is logged and shown, and the program goes on).
    int GetWeekIndex(const VDate& date, BOOL quiet) const;
    // A week table exists and some week holds an entry.
    BOOL HasWeekEntries() const;
    BOOL HasWeek(const VDate& date) const { return GetWeekIndex(date, TRUE) >= 0; }
    // The summary of the week that holds the date, or null.
    VEntrySummary* GetWeekSummary(const VDate& date) const;
    // The date on which the week that holds the date reached its target; 1 January 2199 while it
    // has not, and 1 January 2999 for a date in no week.
    VDate GetWeekReachedDate(const VDate& date) const;
    // Whether the week that holds the date has reached its target.
    BOOL IsWeekReached(const VDate& date) const;

private:
    bool IsWeekTableBuilt() const { return m_weekSummaries != nullptr; }
    // Weeks from the week that holds the goal's first day up to its last day. FALSE when the
    // period gives no week (or an implausibly long one) or memory runs out.
    BOOL BuildWeekTable(const VGoal& goal);
    // Takes one selected entry of the period; returns the error, or errorNone.
    int TakeEntry(const VGoal& goal, VEntry& entry);
    // Adds the entry to its week and notes when the week reached its target; FALSE when the
    // entry lies in no week.
    bool AddToWeek(const VGoal& goal, const VEntry& entry);
    // Adds an entry that counts to the sums, the statistics and the ids.
    void CountEntry(const VGoal& goal, const VEntry& entry);
    // The entry's distance as the goal's distance flags choose it, in the distance unit.
    float EntryDistance(const VGoal& goal, const VEntry& entry) const;
    // The weekly figure of the goal's kind, averaged over the weeks up to today.
    double WeeklyAverage(const VGoal& goal) const;
    double WeekValue(int kind, const VEntrySummary& week) const;
    void DecideReached(const VGoal& goal);

    WORD m_wGoalId = 0;
    int m_nWeekCount = 0;
    float m_fDistanceSum = 0;
    float m_fAltitudeSum = 0;
    float m_fExerciseTimeSum = 0;
    float m_fCaloriesSum = 0;
    int m_nEntriesCollected = 0;
    BOOL m_bDistanceKm = TRUE;
    BOOL m_bAltitudeMetres = TRUE;
    BOOL m_bCaloriesJoule = TRUE;
    int m_nFirstWeekNumber = 0;
    std::vector<VDate> m_weekStarts;
    std::vector<VDate> m_reachedDates;
    std::unique_ptr<VEntrySummary[]> m_weekSummaries;
    VStatistics m_distanceStatistics;
    VStatistics m_altitudeStatistics;
    VStatistics m_exerciseStatistics;
    VStatistics m_calorieStatistics;
    CWordArray m_entryIds;
    CByteArray m_entrySports;
    BOOL m_bReached = FALSE;
    int m_nError = errorNone;
};
