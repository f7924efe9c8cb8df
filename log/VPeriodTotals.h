// Totals of training entries per period of one year: weeks of seven days, the first one the
// user's week that holds 1 January (so it may start in December of the year before), or the
// twelve calendar months. The weekly and training time views count their entries into them;
// only entries dated in the year are counted, also when a week reaches into the next year.
#pragma once

#include <memory>
#include <vector>

#include "core/VDate.h"
#include "log/VEntryList.h"
#include "log/VEntrySummary.h"

class VPeriodTotals {
public:
    VPeriodTotals() = default;
    VPeriodTotals(const VPeriodTotals&) = delete;
    VPeriodTotals& operator=(const VPeriodTotals&) = delete;

    // The first day of the week that holds the date; weeks start on Monday when weekStartAt is
    // 1 (VSetup::GetWeekStartAt), on Sunday otherwise.
    static VDate WeekStartOf(const VDate& date, int weekStartAt);

    // `weeks` cleared totals of the sport, seven days apart from the week holding 1 January.
    void StartWeeks(int year, int weekStartAt, int weeks, int sportType);
    // Twelve cleared totals of the sport, one per month.
    void StartMonths(int year, int sportType);

    int GetYear() const { return m_nYear; }
    BOOL IsWeekly() const { return m_bWeekly; }
    int GetCount() const { return (int)m_totals.size(); }
    // The first day of the period.
    const VDate& GetStart(int period) const { return m_starts[(size_t)period]; }
    VEntrySummary& GetAt(int period) { return *m_totals[(size_t)period]; }
    const VEntrySummary& GetAt(int period) const { return *m_totals[(size_t)period]; }
    // The period that holds the date: the week that starts 0 to 6 days before it, or its month
    // of the year; -1 when no period holds it.
    int Find(const VDate& date) const;

    // Calls fn(entry) for each entry of the list dated in the year, in list (date) order: from
    // the first entry on or after 1 January 00:00 to the last one of the year.
    template <class Fn>
    static void ForEachOfYear(const VEntryList& entries, int year, Fn fn);

private:
    void Start(int year, int sportType);

    int m_nYear = 0;
    BOOL m_bWeekly = TRUE;
    std::vector<VDate> m_starts;
    std::vector<std::unique_ptr<VEntrySummary>> m_totals;
};

template <class Fn>
void VPeriodTotals::ForEachOfYear(const VEntryList& entries, int year, Fn fn)
{
    const VDateTime newYear(1, 1, year, 0);
    for (POSITION pos = entries.GetHeadPosition(); pos;) {
        VEntry* entry = VEntryList::EntryAt(entries.GetNext(pos));
        if (entry->GetDateTime() < newYear)
            continue;
        if (entry->GetDateTime().GetYear() != year)
            return;
        fn(*entry);
    }
}
