/*
 * Evaluates one goal against one or more entry lists. Collect merges the lists that concern the
 * goal into date order from the goal's first day and hands each selected entry to TakeEntry, which
 * by the goal's kind either adds it to its week (building the week table on first need) or counts
 * it into the running sums, the four forecast lines and the id lists; DecideReached then compares
 * the totals, or the weekly averages, with the target. Units are set before Collect; a later
 * Collect goes on from the sums, counts and week table that earlier calls left.
 */
#include "log/VGoalCollect.h"

#include <algorithm>
#include <new>

#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "log/VEntryList.h"
#include "log/VEntrySummary.h"
#include "log/VGoal.h"

namespace goalcollect_detail {

// A week's reached date until the week reaches its target.
const VDate kNotReached(1, 1, 2199);
// What a date in no week reports as its week's reached date.
const VDate kNoWeek(1, 1, 2999);
// About 270 years: a longer goal period can only come from a damaged date.
constexpr int kMostDays = 100000;
constexpr int kDaysPerWeek = 7;

} // namespace goalcollect_detail

VGoalCollect::VGoalCollect() = default;

VGoalCollect::~VGoalCollect() = default;

// ---- the week table

BOOL VGoalCollect::BuildWeekTable(const VGoal& goal)
{
    using namespace goalcollect_detail;
    // A table built by an earlier Collect is kept as it is, so later collections add to the same
    // weeks.
    if (IsWeekTableBuilt())
        return TRUE;
    // The first week starts on the configured weekday on or before the goal's first day: a goal
    // starting three days after that weekday moves back three days.
    VDate first = goal.GetDateFrom();
    // At most six steps back, whatever weekday number the settings hold.
    const int weekStart = KiroApp().GetSetup()->GetWeekStartAt();
    for (int step = 1; step < kDaysPerWeek && first.GetDayOfWeek() != weekStart; ++step)
        first.SubtractDays(1);
    if (goal.GetDateTo() < first)
        return FALSE;
    // The check on 260 already excludes a negative span; kMostDays keeps a damaged date from
    // asking for a huge table.
    const int span = goal.GetDateTo().DiffDays(first);
    if (span < 0 || span >= kMostDays)
        return FALSE;
    // Example: the first week starts on a Monday and the goal ends on the Sunday 13 days later, so
    // 13 / 7 + 1 = 2 weeks; ending one day later gives 3.
    const int weeks = span / kDaysPerWeek + 1;
    try {
        m_weekStarts.resize((size_t)weeks);
        // Every week starts at the sentinel, later than any entry date, so AddToWeek's
        // earlier-date test replaces it on the first day the target is met.
        m_reachedDates.assign((size_t)weeks, kNotReached);
        m_weekSummaries.reset(new VEntrySummary[(size_t)weeks]);
    } catch (const std::bad_alloc&) {
        // The summaries are allocated last, so after a failure they are still null, the table
        // counts as not built and m_nWeekCount is left unchanged.
        m_weekStarts.clear();
        m_reachedDates.clear();
        return FALSE;
    }
    m_nWeekCount = weeks;
    m_nFirstWeekNumber = GetWeekNumber(first);
    for (int i = 0; i < weeks; ++i) {
        VDate start = first;
        start.AddDays(kDaysPerWeek * i);
        m_weekStarts[(size_t)i] = start;
        VEntrySummary& week = m_weekSummaries[(size_t)i];
        week.SetUseTripDistance(goal.TestFlag(VGoal::flagTripDistance));
        week.SetUseLongerDistance(goal.TestFlag(VGoal::flagLongerDistance));
        week.SetDateTime(VDateTime(start, 0));
        // Not blank: the week keeps its own date and metric units when entries are added.
        week.SetBlank(FALSE);
    }
    return TRUE;
}

int VGoalCollect::GetWeekIndex(const VDate& date, BOOL quiet) const
{
    // Checked first because m_weekStarts[0] exists only once the table is built.
    if (!IsWeekTableBuilt())
        return -2;
    // The weeks follow each other without a gap: the date's distance from the first start names
    // its week, which a long goal's reports ask for on every entry and every row.
    const int day = date.DiffDays(m_weekStarts[0]);
    // The day >= 0 test is needed because integer division truncates towards zero: a date 3 days
    // before the first start gives -3 / 7 = 0. Example: a date 9 days after the first start is in
    // week 9 / 7 = 1.
    if (day >= 0 && day / goalcollect_detail::kDaysPerWeek < m_nWeekCount)
        return day / goalcollect_detail::kDaysPerWeek;
    if (!quiet) {
        CString text = KiroApp().LogResource(LOG_ERROR, IDS_INVALID_DATA, "GetTableIndex", GetWeekNumber(date));
        InternalError("GoalCollect", text, TRUE);
    }
    return -1;
}

BOOL VGoalCollect::HasWeekEntries() const
{
    // The built test in the loop condition keeps a null summary array from being indexed.
    for (int i = 0; IsWeekTableBuilt() && i < m_nWeekCount; ++i)
        if (m_weekSummaries[(size_t)i].GetCount() > 0)
            return TRUE;
    return FALSE;
}

VEntrySummary* VGoalCollect::GetWeekSummary(const VDate& date) const
{
    int index = GetWeekIndex(date, TRUE);
    return index >= 0 ? &m_weekSummaries[(size_t)index] : nullptr;
}

VDate VGoalCollect::GetWeekReachedDate(const VDate& date) const
{
    int index = GetWeekIndex(date, FALSE);
    // Not quiet: a date outside the table also logs and shows an internal error.
    return index >= 0 ? m_reachedDates[(size_t)index] : goalcollect_detail::kNoWeek;
}

BOOL VGoalCollect::IsWeekReached(const VDate& date) const
{
    const int index = GetWeekIndex(date, TRUE);
    // A week counts as reached once its stored date has moved below the not-reached sentinel.
    return index >= 0 && m_reachedDates[(size_t)index] < goalcollect_detail::kNotReached;
}

// ---- collecting

int VGoalCollect::Collect(const VGoal& goal, const VEntryList& entries)
{
    const VEntryList* const lists[] = {&entries};
    return Collect(goal, lists);
}

int VGoalCollect::Collect(const VGoal& goal, std::span<const VEntryList* const> lists)
{
    // Where each list that concerns the goal goes on: its next entry from the goal's first day.
    struct Cursor {
        const VEntryList* list;
        POSITION pos;
    };
    std::vector<Cursor> cursors;
    bool concerned = false;
    for (const VEntryList* entries : lists) {
        // A goal with sport 0 takes every list; otherwise only lists of its sport concern it.
        if (!entries || (entries->GetSportType() != goal.GetSport() && goal.GetSport() != 0))
            continue;
        // A list can concern the goal while holding no entry from its first day; then it gets no
        // cursor.
        concerned = true;
        if (POSITION pos = entries->FindPositionByDate(VDateTime(goal.GetDateFrom(), 0), TRUE))
            cursors.push_back({entries, pos});
    }
    // Returns before any state is touched: the base dates, goal id and result stay as they were.
    if (!concerned)
        return 1;
    for (VStatistics* statistics :
         {&m_distanceStatistics, &m_altitudeStatistics, &m_exerciseStatistics, &m_calorieStatistics})
        statistics->SetBaseDate(goal.GetDateFrom());
    m_wGoalId = goal.GetID();
    // The base dates and goal id are set, but no week table is built and the reached flag is not
    // decided.
    if (cursors.empty())
        return 1;
    if (VGoal::IsWeeklyKind(goal.GetTagId()) && !BuildWeekTable(goal)) {
        m_nError = errorNoWeekTable;
        return 0;
    }
    // Remembered so the forecast carry-on below reacts only to entries counted by this call.
    const int collectedBefore = m_nEntriesCollected;
    VDate lastCounted;
    // The lists' entries are taken in date order, whatever their sport (at one moment, in the
    // order of the lists), so that running totals and the days they reach a target are those of
    // the calendar.
    while (!cursors.empty()) {
        // The cursor with the earliest entry wins; the strict comparison keeps the earlier list on
        // a tie, so two entries at the same moment come in list order.
        auto next = cursors.begin();
        for (auto cursor = cursors.begin() + 1; cursor != cursors.end(); ++cursor)
            if (VEntryList::EntryAt(cursor->list->GetAt(cursor->pos))->GetDateTime() <
                VEntryList::EntryAt(next->list->GetAt(next->pos))->GetDateTime())
                next = cursor;
        VEntry* entry = VEntryList::EntryAt(next->list->GetNext(next->pos));
        // GetNext has advanced the position; a null position means the list is exhausted and its
        // cursor is dropped.
        if (!next->pos)
            cursors.erase(next);
        // Every other cursor's next entry is no earlier than this one, so one entry past the
        // goal's end ends the collection for all lists.
        if (entry->GetDateTime().IsAfter(goal.GetDateTo()))
            break;
        if (!entry->IsSelected())
            continue;
        const int counted = m_nEntriesCollected;
        // An error stops the whole collection; the sums gathered so far remain.
        if (int error = TakeEntry(goal, *entry)) {
            m_nError = error;
            return 0;
        }
        // Weekly distance and exercise-time entries raise the count in TakeEntry itself, so they
        // move lastCounted as well.
        if (m_nEntriesCollected != counted)
            lastCounted = entry->GetDateTime().GetDate();
    }
    // A current goal without weeks gets its forecast lines carried on to today.
    const VDate today = VDate::Today();
    // Only the distance, altitude and exercise lines get a point at today, each with its unchanged
    // sum.
    if (m_nEntriesCollected > collectedBefore && lastCounted < today && goal.GetState() == VGoal::stateCurrent &&
        !IsWeekTableBuilt()) {
        m_distanceStatistics.AddAtDate(today, m_fDistanceSum);
        m_altitudeStatistics.AddAtDate(today, m_fAltitudeSum);
        m_exerciseStatistics.AddAtDate(today, m_fExerciseTimeSum);
    }
    DecideReached(goal);
    return 1;
}

int VGoalCollect::TakeEntry(const VGoal& goal, VEntry& entry)
{
    // Computed for every kind, but the weekly total-time and calorie kinds ignore it and take each
    // selected entry of the period.
    const bool referenced = goal.CountsObject(entry.GetObjectId(goal.GetRefType()));
    bool counts = false;
    switch (goal.GetTagId()) {
    case VGoal::kindWeeklyDistance:
    case VGoal::kindWeeklyExerciseTime:
        // Their entries go only into the weeks.
        if (referenced) {
            if (!AddToWeek(goal, entry))
                return errorWeeklyEntryOutside;
            // These entries raise the count but never reach the sums, the statistics or the id
            // lists.
            ++m_nEntriesCollected;
        }
        return errorNone;
    case VGoal::kindWeeklyTotalTime:
    case VGoal::kindWeeklyCalories:
        if (!AddToWeek(goal, entry))
            return errorWeeklyTotalOutside;
        counts = true;
        break;
    case VGoal::kindLongTrainings:
        // Both sides are in the collector's distance unit: with a target of 100 km, an entry of
        // 120 km counts and one of 80 km does not; DecideReached then compares the number counted
        // with the goal's count.
        counts = referenced && EntryDistance(goal, entry) >= goal.GetValue(m_bDistanceKm);
        break;
    case VGoal::kindBigClimbs:
        counts = referenced && entry.GetAltitude(m_bAltitudeMetres) >= goal.GetAltitudeValue(m_bAltitudeMetres);
        break;
    case VGoal::kindDistance:
    case VGoal::kindExerciseTime:
    case VGoal::kindAltitude: counts = referenced; break;
    default: break;
    }
    if (counts)
        CountEntry(goal, entry);
    return errorNone;
}

bool VGoalCollect::AddToWeek(const VGoal& goal, const VEntry& entry)
{
    const VDate date = entry.GetDateTime().GetDate();
    const int index = GetWeekIndex(date, FALSE);
    if (index < 0)
        return false;
    VEntrySummary& week = m_weekSummaries[(size_t)index];
    week.Add(entry);
    bool reached = false;
    switch (goal.GetTagId()) {
    // The week's own target comes from the period table for the entry's date, compared in km, raw
    // exercise time or Joule, whatever units the collector reads in.
    case VGoal::kindWeeklyDistance: reached = week.GetTotalDistance(TRUE) >= goal.GetValue(TRUE, &date); break;
    case VGoal::kindWeeklyExerciseTime:
    case VGoal::kindWeeklyTotalTime: reached = week.GetExerciseTime() >= goal.GetRawValue(&date); break;
    case VGoal::kindWeeklyCalories: reached = week.GetCalories(TRUE) >= goal.GetCaloriesValue(TRUE, &date); break;
    default: break;
    }
    VDate& reachedDate = m_reachedDates[(size_t)index];
    // Keeps the earliest date even when a later Collect call adds an earlier entry. Example: a 50
    // km week with 30 km on Monday and 25 km on Wednesday is reached on Wednesday.
    if (reached && date < reachedDate)
        reachedDate = date;
    return true;
}

float VGoalCollect::EntryDistance(const VGoal& goal, const VEntry& entry) const
{
    const float trip = entry.GetDistance(m_bDistanceKm);
    const float odo = entry.GetOdoDistance(m_bDistanceKm);
    // The longer-distance flag wins over the trip flag; with neither set the odometer distance is
    // used. Example: trip 42, odometer 45 gives 45, 42 and 45 for the three cases.
    if (goal.TestFlag(VGoal::flagLongerDistance))
        return std::max(trip, odo);
    return goal.TestFlag(VGoal::flagTripDistance) ? trip : odo;
}

void VGoalCollect::CountEntry(const VGoal& goal, const VEntry& entry)
{
    const VDate date = entry.GetDateTime().GetDate();
    m_fDistanceSum += EntryDistance(goal, entry);
    m_fAltitudeSum += entry.GetAltitude(m_bAltitudeMetres);
    m_fExerciseTimeSum += entry.GetExerciseTime();
    m_fCaloriesSum += entry.GetCalories(m_bCaloriesJoule);
    // Each line gets a point at the entry's date holding the running sum, which the lines fit over
    // days since the base date.
    m_distanceStatistics.AddAtDate(date, m_fDistanceSum);
    m_altitudeStatistics.AddAtDate(date, m_fAltitudeSum);
    m_exerciseStatistics.AddAtDate(date, m_fExerciseTimeSum);
    m_calorieStatistics.AddAtDate(date, m_fCaloriesSum);
    // The first counted entry starts both id lists afresh; after that they grow together, one id
    // and one sport per counted entry.
    if (m_nEntriesCollected == 0) {
        m_entryIds.RemoveAll();
        m_entrySports.RemoveAll();
    }
    m_entryIds.Add(entry.GetID());
    m_entrySports.Add((BYTE)entry.GetSportType());
    ++m_nEntriesCollected;
}

void VGoalCollect::GetEntryIds(int sport, CWordArray& ids) const
{
    ids.RemoveAll();
    // The two arrays are parallel, so index i of each describes the same entry.
    for (INT_PTR i = 0; i < m_entryIds.GetSize(); ++i)
        if (m_entrySports[i] == sport)
            ids.Add(m_entryIds[i]);
}

// ---- the result

// Each target is taken in the unit of the figure it is compared with.
void VGoalCollect::DecideReached(const VGoal& goal)
{
    switch (goal.GetTagId()) {
    case VGoal::kindDistance: m_bReached = m_fDistanceSum >= goal.GetValue(m_bDistanceKm); break;
    case VGoal::kindExerciseTime: m_bReached = m_fExerciseTimeSum >= goal.GetRawValue(); break;
    case VGoal::kindAltitude: m_bReached = m_fAltitudeSum >= goal.GetAltitudeValue(m_bAltitudeMetres); break;
    // The weekly kinds compare the average with the goal's own value, not with the per-period
    // targets that the weeks use.
    case VGoal::kindWeeklyDistance: m_bReached = WeeklyAverage(goal) >= goal.GetValue(m_bDistanceKm); break;
    case VGoal::kindWeeklyExerciseTime:
    case VGoal::kindWeeklyTotalTime: m_bReached = WeeklyAverage(goal) >= goal.GetRawValue(); break;
    case VGoal::kindWeeklyCalories:
        m_bReached = WeeklyAverage(goal) >= goal.GetCaloriesValue(m_bCaloriesJoule);
        break;
    case VGoal::kindLongTrainings:
    // Only counted entries raise the count for these kinds, so this is the number of long or hilly
    // trainings found.
    case VGoal::kindBigClimbs: m_bReached = m_nEntriesCollected >= goal.GetCount(); break;
    default: break;
    }
}

// The weeks that have begun by today count; the first week always does.
double VGoalCollect::WeeklyAverage(const VGoal& goal) const
{
    const VDate today = VDate::Today();
    VDate day = goal.GetDateFrom();
    int weeks = 0;
    double total = 0;
    // A do-while so the first week is looked up even for a goal starting today. Example: a goal
    // begun 15 days ago looks at days 0, 7 and 14; totals of 60, 40 and 20 km average 40.
    do {
        int index = GetWeekIndex(day, FALSE);
        if (index >= 0) {
            ++weeks;
            total += WeekValue(goal.GetTagId(), m_weekSummaries[(size_t)index]);
        }
        day.AddDays(goalcollect_detail::kDaysPerWeek);
    } while (day <= goal.GetDateTo() && day < today);
    // Without a week table every lookup gives -2, no week is counted and the average is 0.
    return weeks > 0 ? total / weeks : 0;
}

double VGoalCollect::WeekValue(int kind, const VEntrySummary& week) const
{
    switch (kind) {
    case VGoal::kindWeeklyDistance: return week.GetTotalDistance(m_bDistanceKm);
    case VGoal::kindWeeklyCalories: return week.GetCalories(m_bCaloriesJoule);
    // The exercise-time and total-time kinds both fall here.
    default: return week.GetExerciseTime();
    }
}
