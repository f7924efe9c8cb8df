// The period tables of the entry summary report: the selected entries of one sport totalled by
// month, week or weekday, one table per calendar year and, for months and weekdays, one over all
// years; and the user sport's header over them.
#include <algorithm>
#include <climits>
#include <iterator>

#include "core/VFormat.h"
#include "log/VEntryList.h"
#include "log/VUserSport.h"
#include "report/engine/VEntrySummaryReport.h"
#include "report/engine/report_scope.h"
#include "report/engine/report_weeks.h"

namespace summary_periods_detail {

struct PeriodKind {
    LPCTSTR name;         // in the year headings
    int rows;             // of a year's table
    int notAnEntry;       // the code-9 id of a list element that is not a training entry
    bool allYearsTable;   // the table of all years follows the years' tables
};

const PeriodKind kPeriodKinds[] = {
    {"Monthly", 12, VEntrySummaryReport::notAMonthlyEntry, true},
    {"Weekly", 54, VEntrySummaryReport::notAWeeklyEntry, false},
    {"Weekday", 7, VEntrySummaryReport::notAWeekdayEntry, true},
};

constexpr int kDaysPerWeek = 7;
constexpr int kMonday = 1;
// The all-years rows are dated in this year: their labels name the period, no year.
constexpr int kAllYearsDate = 1900;
// The weekday rows are dated in the Monday-to-Sunday week that holds this day of January, which
// lies wholly in its year.
constexpr int kWeekdayJanuaryDay = 10;
// A year whose 1 January lies in week 1 starts its weekly table with the week before.
constexpr int kFirstWeek = 1;

const PeriodKind& KindOf(int period)
{
    return kPeriodKinds[period >= 0 && period < (int)std::size(kPeriodKinds) ? period : 0];
}

} // namespace summary_periods_detail

namespace spd = summary_periods_detail;

XEntriesByYear::XEntriesByYear(const VEntryList* list, int notAnEntryId)
{
    int latest = INT_MIN;
    for (POSITION pos = list ? list->GetHeadPosition() : nullptr; pos; ++m_nEntries) {
        auto* entry = DYNAMIC_DOWNCAST(VEntry, list->GetNext(pos));
        if (!entry)
            throw VReportException(VReportException::codeMissingObject, notAnEntryId);
        const int year = entry->GetDateTime().GetYear();
        latest = std::max(latest, year);
        m_latestYearSoFar.push_back(latest);
        if (!entry->IsSelected())
            continue;
        m_byYear[year].push_back({entry, m_nEntries});
        m_selected.push_back(entry);
    }
}

size_t XEntriesByYear::FirstLaterThan(int year) const
{
    return (size_t)(std::upper_bound(m_latestYearSoFar.begin(), m_latestYearSoFar.end(), year) -
                    m_latestYearSoFar.begin());
}

VDate VEntrySummaryReport::WeekStart(const VDate& date) const
{
    return report_weeks::WeekStart(m_setup, date);
}

BOOL VEntrySummaryReport::GetSelectedRange(int& firstYear, int& lastYear)
{
    const VBaseDate* first = m_pEntryList ? m_pEntryList->GetFirstSelected(TRUE) : nullptr;
    const VBaseDate* last = m_pEntryList ? m_pEntryList->GetFirstSelected(FALSE) : nullptr;
    if (first && last) {
        firstYear = first->GetDateTime().GetYear();
        lastYear = last->GetDateTime().GetYear();
        return TRUE;
    }
    const BOOL html = IsHtmlOutput();
    if (html)
        Write("<STRONG>");
    Write("No selected training entries found.");
    NewLine(1);
    if (html)
        Write("</STRONG>");
    return FALSE;
}

VDate VEntrySummaryReport::InitPeriods(std::vector<VEntrySummary>& rows, int period, int year)
{
    const int dateYear = year == kAllYears ? spd::kAllYearsDate : year;
    VDate first;
    switch (period) {
    case periodWeekly:
        first = WeekStart(VDate(1, 1, dateYear));
        if (GetWeekNumber(first) == spd::kFirstWeek)
            first.SubtractDays(spd::kDaysPerWeek);
        break;
    case periodWeekday:
        first = VDate(spd::kWeekdayJanuaryDay, 1, dateYear);
        first.SubtractDays(first.GetDayOfWeek() - spd::kMonday);
        break;
    default:
        break;
    }
    const VBaseDate* firstSelected = m_pEntryList ? m_pEntryList->GetFirstSelected(TRUE) : nullptr;
    const int sport = firstSelected ? static_cast<const VEntry*>(firstSelected)->GetSportType() : 0;
    for (int i = 0; i < (int)rows.size(); ++i) {
        VEntrySummary& row = rows[(size_t)i];
        // Not blank: an empty period is still summed into the total and keeps its date.
        ResetSummary(row);
        row.EnableStatistics(FALSE);
        row.SetSelected(0);
        row.SetSportType(sport);
        if (period == periodMonthly) {
            row.SetDate(VDate(1, i + 1, dateYear));
        } else {
            VDate date = first;
            date.AddDays(period == periodWeekly ? spd::kDaysPerWeek * i : i);
            row.SetDate(date);
        }
    }
    return first;
}

int VEntrySummaryReport::PeriodRow(int period, const VDate& date, const VDate& firstWeek)
{
    switch (period) {
    case periodWeekly:
        // The week whose seven days hold the date: the last week of the previous year for the
        // first days of January, the first week of the next year for the last days of December.
        return std::clamp(date.DiffDays(firstWeek) / spd::kDaysPerWeek, 0, spd::KindOf(period).rows - 1);
    case periodWeekday:
        return date.GetDayOfWeek() - spd::kMonday;
    default:
        return date.GetMonth() - 1;
    }
}

void VEntrySummaryReport::WritePeriods(int period)
{
    const spd::PeriodKind& kind = spd::KindOf(period);
    int firstYear, lastYear;
    if (!GetSelectedRange(firstYear, lastYear))
        return;
    std::vector<VEntrySummary> rows((size_t)kind.rows);
    std::vector<VEntrySummary> allYears(kind.allYearsTable ? (size_t)kind.rows : 0);
    InitPeriods(allYears, period, kAllYears);
    const XEntriesByYear entries(m_pEntryList, kind.notAnEntry);
    int years = 0;
    for (int year = firstYear; year <= lastYear; ++year) {
        const VDate firstWeek = InitPeriods(rows, period, year);
        int added = 0;
        entries.ForEachOfYear(year, false, [&](VEntry& entry) {
            const size_t row = (size_t)PeriodRow(period, entry.GetDateTime(), firstWeek);
            rows[row].Add(entry);
            if (!allYears.empty())
                allYears[row].Add(entry);
            ++added;
        });
        if (added == 0)
            continue;
        WritePeriodHeading(kind.name, year);
        WritePeriodTable(period, rows, year);
        ++years;
    }
    if (years > 1 && !allYears.empty()) {
        WritePeriodHeading(kind.name, kAllYears);
        WritePeriodTable(period, allYears, kAllYears);
    }
}

void VEntrySummaryReport::WritePeriodHeading(LPCTSTR kind, int year)
{
    CString heading;
    if (year == kAllYears)
        heading.Format("%s report for all years", kind);
    else
        heading.Format("%s report for year %d", kind, year);
    if (IsHtmlOutput()) {
        Write("<H2 CLASS=kiro>" + HtmlEscape(heading) + "</H2>\n");
        return;
    }
    const WORD width = (WORD)std::max<int>(GetTotalWidth(), heading.CharCount());
    VReportScopedValue<WORD> lineLength(m_wLineLength, width);
    NeedLines(6);
    NewLine(3);
    WriteSeparatorLine('*', TRUE, TRUE);
    WriteAlignedText(heading, alignCenter, -1, textFrame | textNewLine);
    WriteSeparatorLine('*', TRUE, TRUE);
    NewLine(1);
}

void VEntrySummaryReport::WritePeriodTable(int period, std::vector<VEntrySummary>& rows, int year)
{
    // Blank: the first row gives the total its date, and so the year its labels show.
    VEntrySummary total;
    ResetSummary(total);
    total.EnableStatistics(FALSE);
    total.SetBlank(TRUE);
    m_bAllYears = 0;
    m_bRepeatHeadings = 1;
    WriteHeadings(nullptr);
    const auto writeRow = [&](VEntrySummary& row) {
        WriteSummaryRow(row, nullptr);
        total.Add(row);
    };
    switch (period) {
    case periodWeekly:
        // Weeks 0 and 1 always (week 1 can start in December), then those that start in the year.
        for (size_t i = 0; i < rows.size() && (i < 2 || rows[i].GetDateTime().GetYear() == year); ++i)
            writeRow(rows[i]);
        break;
    case periodWeekday: {
        // Rows 0 to 6 are Monday to Sunday; a week that starts on Sunday starts with its row.
        const size_t first = m_setup.GetWeekStartAt() == spd::kMonday ? 0 : rows.size() - 1;
        for (size_t n = 0; n < rows.size(); ++n)
            writeRow(rows[(first + n) % rows.size()]);
        break;
    }
    default:
        for (VEntrySummary& row : rows)
            writeRow(row);
        break;
    }
    WriteSeparatorLine('-', TRUE, TRUE);
    // The weekly totals, like those of all years, name no period.
    m_bAllYears = year == kAllYears || period == periodWeekly;
    total.SetSelected(1);
    WriteSummaryRow(total, nullptr);
    WriteSeparatorLine('=', TRUE, TRUE);
    m_bRepeatHeadings = 0;
    if (IsHtmlOutput())
        Write("</TABLE>\n");
}

void VEntrySummaryReport::WriteUserSportHeader()
{
    const auto* users = dynamic_cast<const VEntryUserList*>(m_pEntryList);
    if (!users || users->GetSportType() < VEntry::SportFirstUser)
        return;
    const VUserSport& sport = users->GetSport();
    AddSummaryLine("Sport:" + sport.GetName());
    AddSummaryLine("Created:" + sport.GetCreated().Format(m_setup.GetDisplayDateFormat()));
    AddSummaryLine("Description:" + sport.GetDescription());
    WriteSeparatorLine('-', TRUE, FALSE);
    WriteSummary();
    WriteSeparatorLine('-', TRUE, FALSE);
    if (IsHtmlOutput())
        WriteAlignedText(" ", alignLeft, 0, textCloseBlock);
}
