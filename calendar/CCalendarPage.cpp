// The month page's contents: the cells' totals and marks, the week numbers of the rows, the
// counting of entry lists, the marks of dated records, the daily-feeling bars, the bar scale,
// the layout and the selection. The drawing is in CCalendarDraw.cpp.
#include "calendar/CCalendarPage.h"

#include <algorithm>

#include "document/VViewOption.h"
#include "core/VBaseList.h"
#include "core/VFormat.h"
#include "core/VStringTblIds.h"
#include "core/VSetup.h"
#include "log/VDailyFeeling.h"
#include "log/VEntryList.h"
#include "log/VSelectList.h"
#include "log/VUserSport.h"

namespace calendar_page_detail {

constexpr int kFirstUserSport = VEntry::SportFirstUser;
// The layout keeps this much of the page's height for the weekday row and the summary line.
constexpr int kHeaderAndSummary = 36;

// The unit flags of a total: distance, speed and calories.
void SetSummaryUnits(VEntrySummary& summary, int distance, int speed, int calories)
{
    // Cells and page totals both go through here, so all summaries carry the same unit settings.
    summary.SetFlag(VEntry::FlagMetricDistance, distance);
    summary.SetFlag(VEntry::FlagMetricSpeed, speed);
    summary.SetMetric(VSetup::UnitCalories, calories);
}

} // namespace calendar_page_detail

using namespace calendar_page_detail;

// ---- cells

CCalendarCell::CCalendarCell()
{
    // Summary i is fixed to sport i + 1. Drawing passes the sport number to GetSportCount on that
    // summary.
    for (int i = 0; i < kSports; ++i)
        m_summaries[i].SetSportType(i + 1);
}

void CCalendarCell::ClearTotals()
{
    for (VEntrySummary& summary : m_summaries)
        summary.Clear();
    // Clearing the totals also drops the daily-feeling bar.
    m_nFeeling = kNoFeeling;
}

void CCalendarCell::AddEntry(const VEntry& entry)
{
    int sport = entry.GetSportType();
    if (sport >= 1 && sport <= kSports)
        m_summaries[sport - 1].Add(entry);
}

void CCalendarCell::SetUnits(int distance, int speed, int calories)
{
    m_nDistanceUnit = distance;
    m_nSpeedUnit = speed;
    m_nCaloriesUnit = calories;
    for (VEntrySummary& summary : m_summaries)
        SetSummaryUnits(summary, distance, speed, calories);
}

float CCalendarCell::GetExerciseTime() const
{
    float total = 0;
    for (const VEntrySummary& summary : m_summaries)
        total += summary.GetExerciseTime();
    return total;
}

void CCalendarDay::Clear()
{
    // State, date, index, rectangle, units and bar scale are left as they are.
    ClearTotals();
    m_bBookmarked = FALSE;
    m_dwMarks = 0;
    m_wGoalMarkers = 0;
}

void CCalendarDay::SetMark(int bit, BOOL on)
{
    if (on)
        m_dwMarks |= 1u << bit;
    else
        m_dwMarks &= ~(1u << bit);
}

void CCalendarDay::SetGoalMarker(int n)
{
    // Markers outside 0 to 11 are passed over, which keeps the shift inside the WORD.
    if (n >= 0 && n < kGoalMarkers)
        m_wGoalMarkers |= (WORD)(1u << n);
}

void CCalendarWeek::Clear()
{
    ClearTotals();
    m_nWeekNumber = 0;
}

// ---- the page

CCalendarMonth::CCalendarMonth()
    : m_days(new CCalendarDay[kCells]), m_weeks(new CCalendarWeek[kRows]), m_weekdayNames(IDS_TBL_WEEKDAYS)
{
    // Each day learns its index once, so Select can remember the selected cell.
    for (int i = 0; i < kCells; ++i)
        m_days[i].SetIndex(i);
    for (int i = 0; i < kSports; ++i) {
        m_totals[i].SetSportType(i + 1);
        // The built-in sports show in the summary line until a fill hides them.
        m_totals[i].SetSelected(i < kFirstUserSport - 1);
    }
    // Entries 0 to 14. Sports below the first user sport show the picture with their own number;
    // user sports show none until SetSportIcon.
    for (int sport = 0; sport <= kSports; ++sport)
        m_sportIcons[sport] = sport < kFirstUserSport ? sport : -1;
}

CCalendarMonth::~CCalendarMonth() = default;

void CCalendarMonth::Clear()
{
    // Every cell becomes unused, with a default date and no marks, which also drops the selected
    // mark. The month, the row count and the layout stay.
    for (int i = 0; i < kCells; ++i) {
        m_days[i].SetState(CCalendarDay::StateUnused);
        m_days[i].SetDate(VDate());
        m_days[i].Clear();
    }
    for (int row = 0; row < kRows; ++row)
        m_weeks[row].Clear();
    for (VEntrySummary& total : m_totals)
        total.Clear();
    m_nSelected = -1;
}

void CCalendarMonth::SetViewOption(VViewOption* option)
{
    m_pOption = option;
    // The weekly column is decided only here. After the flag changes, call this and then Layout
    // again. Without an option, Draw and AddEntryList do nothing.
    m_bWeeklyColumn = option && option->IsFlag(VViewOption::FlagWeeklySummary);
}

void CCalendarMonth::SetUnits(int distance, int speed, int calories)
{
    m_nDistanceUnit = distance;
    m_nSpeedUnit = speed;
    m_nCaloriesUnit = calories;
    // The page keeps its own copy for the summary line and pushes the units to all 42 days, all 6
    // weeks and the totals.
    for (int i = 0; i < kCells; ++i)
        m_days[i].SetUnits(distance, speed, calories);
    for (int row = 0; row < kRows; ++row)
        m_weeks[row].SetUnits(distance, speed, calories);
    for (VEntrySummary& total : m_totals)
        SetSummaryUnits(total, distance, speed, calories);
}

void CCalendarMonth::SetMonth(int year, int month)
{
    m_nYear = year;
    m_nMonth = month;
    // Row 0 gets the week of the 1st. The day cells' dates are not set here.
    VDate date(1, month, year);
    for (int row = 0; row < kRows; ++row) {
        int week = GetWeekNumber(date);
        // A row whose first date has left the month gets 0, so FindWeekRow never returns it and it
        // is not drawn.
        m_weeks[row].SetWeekNumber(IsShownMonth(date) ? week : 0);
        // Every date of a row has its week number; the next row starts where it changes.
        for (int day = 0; day < kDaysPerRow && GetWeekNumber(date) == week; ++day)
            date.AddDays(1);
    }
}

void CCalendarMonth::SetSportIcon(int sport, int icon)
{
    if (sport >= 0 && sport <= kSports)
        m_sportIcons[sport] = icon;
}

// ---- entries

int CCalendarMonth::LastCountedCell() const
{
    // The scan goes back from cell 41 to the month's last day, then forward through its week. A
    // month ending in cell 33 whose week goes on to cell 34 counts up to 34.
    int last = kCells - 1;
    while (last > 0 && !m_days[last].IsOfMonth())
        --last;
    int week = GetWeekNumber(m_days[last].GetDate());
    while (last + 1 < kCells && GetWeekNumber(m_days[last + 1].GetDate()) == week)
        ++last;
    return last;
}

BOOL CCalendarMonth::IsCounted(const VEntry& entry, const VSelectGroup* group) const
{
    // Without the selected-only flag every entry counts. m_pOption must be set; AddEntryList
    // checks this.
    if (!m_pOption->IsFlag(VViewOption::FlagSelectedOnly))
        return TRUE;
    return group ? group->IsMember(entry.GetID()) : entry.IsSelected();
}

void CCalendarMonth::AddEntryList(VEntryList& list)
{
    const int sport = list.GetSportType();
    if (sport < 1 || sport > kSports || !m_pOption)
        return;
    // Any added list puts its sport in the summary line, even if none of its entries land on the
    // page.
    m_totals[sport - 1].SetSelected(TRUE);
    if (auto* userList = dynamic_cast<VEntryUserList*>(&list); userList && sport >= kFirstUserSport)
        m_userSportNames[sport - kFirstUserSport] = userList->GetSport().GetName();

    // Without a group the entries' own selection says which are selected.
    WORD groupId = m_pOption->GetSelectGroup(sport);
    // A group ID of 0, no select list, or an ID the list lacks all leave group null.
    const VSelectGroup* group = groupId && m_pSelectList ? m_pSelectList->GetByID(groupId) : nullptr;

    POSITION pos = list.FindPositionByDate(VDateTime(m_days[0].GetDate(), 0), TRUE);
    if (!pos)
        return;
    // Entries after this date end the walk, which relies on the list running in date order.
    const VDate& lastDate = m_days[LastCountedCell()].GetDate();
    int cell = 0;
    while (pos) {
        VEntry* entry = VEntryList::EntryAt(list.GetNext(pos));
        const VDate& date = entry->GetDateTime().GetDate();
        if (date > lastDate)
            break;
        if (!IsCounted(*entry, group))
            continue;
        // The index only moves forward, relying on the cells' dates rising. The entry's date is no
        // later than lastDate, so the index stays on the page.
        while (m_days[cell].GetDate() < date)
            ++cell;
        CCalendarDay& day = m_days[cell];
        day.AddEntry(*entry);
        // Days of adjacent months count in their own cells, but the month's totals take only the
        // shown month.
        if (IsShownMonth(date))
            m_totals[sport - 1].Add(*entry);
        // Weeks take other months' entries only with the span-months flag. An entry whose week has
        // no row is left out of the weeks.
        if (m_pOption->IsFlag(VViewOption::FlagSummarySpanMonths) || day.IsOfMonth())
            if (CCalendarWeek* week = FindWeekRow(GetWeekNumber(date)))
                week->AddEntry(*entry);
    }
}

void CCalendarMonth::HideSport(int sport)
{
    if (sport >= 1 && sport <= kSports)
        m_totals[sport - 1].SetSelected(FALSE);
}

// ---- marks

void CCalendarMonth::MarkRecords(const VBaseDateList& list, int bit, BOOL selectedOnly)
{
    // The walk starts at the 1st and stops at the first record outside the month or without a
    // cell, so the list must run in date order.
    POSITION pos = list.FindPositionByDate(VDateTime(VDate(1, m_nMonth, m_nYear), 0), TRUE);
    while (pos) {
        const VBaseDate* record = VBaseDateList::DateAt(list.GetNext(pos));
        if (!IsShownMonth(record->GetDateTime()))
            break;
        CCalendarDay* day = FindDayCell(record->GetDateTime().GetDay());
        if (!day)
            break;
        // When selectedOnly is set, unselected records are skipped, but the walk goes on.
        if (!selectedOnly || record->IsSelected())
            day->SetMark(bit, TRUE);
    }
}

void CCalendarMonth::MarkDate(const VDate& date, int bit)
{
    if (CCalendarDay* day = FindDateCell(date))
        day->SetMark(bit, TRUE);
}

CCalendarDay* CCalendarMonth::FindDayCell(int day)
{
    // The days of the month before on the first row end before this index.
    for (int i = std::max(day - 1, 0); day > 0 && i < kCells; ++i)
        if (m_days[i].GetDate().GetDay() == day)
            return &m_days[i];
    // Day 0 or below, or a day that no cell holds, gives null. Day 29 starts its search at cell
    // 28, past the month before's days in the first cells.
    return nullptr;
}

CCalendarWeek* CCalendarMonth::FindWeekRow(int weekNumber)
{
    // A week number of 0 or below never matches, so rows without a day of the month are never
    // found.
    for (int row = 0; weekNumber > 0 && row < kRows; ++row)
        if (m_weeks[row].GetWeekNumber() == weekNumber)
            return &m_weeks[row];
    return nullptr;
}

// ---- daily feelings and bars

void CCalendarMonth::SetDailyFeelings(const VDailyFeelingList& list)
{
    // A feeling of 0 to 10 becomes a bar of 9 to 109 percent of the height the cell leaves free.
    constexpr int kPercentPerFeeling = 10;
    constexpr int kLeastPercent = 9;
    // With span-months, other months' days get bars and count in their weeks' averages.
    const BOOL spanMonths = m_pOption && m_pOption->IsFlag(VViewOption::FlagFeelingsSpanMonths);
    // date advances one day per cell from the first cell's date, so the cells must hold
    // consecutive dates.
    VDate date = m_days[0].GetDate();
    int week = GetWeekNumber(date);
    int sum = 0;
    int count = 0;
    for (int i = 0; i < kCells; ++i) {
        CCalendarDay& day = m_days[i];
        if (day.IsOfMonth() || spanMonths) {
            if (const VDailyFeeling* feeling = list.FindByDate(date)) {
                // Feeling 7 becomes 7 × 10 + 9 = 79 percent.
                day.SetFeeling(feeling->GetFeeling() * kPercentPerFeeling + kLeastPercent);
                sum += feeling->GetFeeling();
                ++count;
            }
        }
        date.AddDays(1);
        int nextWeek = GetWeekNumber(date);
        // A week closes when the next date has another week number, including after the last cell.
        // Multiplying before dividing keeps a tenth of the average: feelings 6 and 7 give 10 × 13
        // / 2 + 9 = 74.
        if (nextWeek == week)
            continue;
        // The week's bar stands for the average feeling, on the scale of a day's bar.
        if (count > 0)
            if (CCalendarWeek* row = FindWeekRow(week))
                row->SetFeeling(kPercentPerFeeling * sum / count + kLeastPercent);
        sum = count = 0;
        week = nextWeek;
    }
}

void CCalendarMonth::SetScale(float maximum)
{
    // With 0, the largest day sets the days' scale. With a largest day of 3600 and a largest week
    // of 9000, days get 3600 and weeks 9000. A given 5000, with weeks at most 4000, gives both
    // 5000.
    if (maximum == 0)
        for (int i = 0; i < kCells; ++i)
            maximum = std::max(maximum, m_days[i].GetExerciseTime());
    for (int i = 0; i < kCells; ++i)
        m_days[i].SetBarScale(maximum);
    // When everything is 0, the scale stays 0 and DrawBars draws nothing.
    for (int row = 0; row < kRows; ++row)
        maximum = std::max(maximum, m_weeks[row].GetExerciseTime());
    for (int row = 0; row < kRows; ++row)
        m_weeks[row].SetBarScale(maximum);
}

// ---- layout and selection

void CCalendarMonth::Layout(const CRect& rect)
{
    if (m_nWeekRows <= 0)
        return;
    const int columns = ColumnCount();
    // Integer division. A rectangle (0, 0, 800, 600) with the weekly column and 6 rows gives
    // columns of 100 and rows of (600 - 36) / 6 = 94.
    m_nColumnWidth = rect.Width() / columns;
    const int rowHeight = (rect.Height() - kHeaderAndSummary) / m_nWeekRows;
    // The grid is one pixel wider than the columns so the right grid line falls inside: 801 here.
    const int width = columns * m_nColumnWidth + 1;
    m_rectHeader.SetRect(rect.left, rect.top, rect.left + width, rect.top + kHeaderHeight);
    // The grid starts one pixel up so the first row's top frame lies on the header's bottom line.
    // Here row 0 spans 18 to 113.
    const int gridTop = rect.top + kHeaderHeight - 1;
    for (int row = 0; row < m_nWeekRows; ++row) {
        int y = gridTop + row * rowHeight;
        for (int column = 0; column <= kDaysPerRow; ++column) {
            int x = rect.left + column * m_nColumnWidth;
            // Cells are one pixel wider and taller than their step so that neighbours' frames
            // share a line.
            CRect cell(x, y, x + m_nColumnWidth + 1, y + rowHeight + 1);
            if (column < kDaysPerRow)
                m_days[row * kDaysPerRow + column].SetRect(cell);
            else
                m_weeks[row].SetRect(cell);
        }
    }
    // The summary line sits under the last filled row, as high as the header: 582 to 601 here.
    int summaryTop = gridTop + m_nWeekRows * rowHeight;
    m_rectSummary.SetRect(rect.left, summaryTop, rect.left + width, summaryTop + kHeaderHeight);
}

void CCalendarMonth::Select(int day)
{
    // The old mark goes first, so at most one day carries it.
    if (m_nSelected >= 0)
        m_days[m_nSelected].SetMark(CCalendarDay::MarkSelected, FALSE);
    m_nSelected = -1;
    CCalendarDay* cell = FindDayCell(day);
    // Only a day of the shown month is selected.
    if (cell && cell->IsOfMonth()) {
        cell->SetMark(CCalendarDay::MarkSelected, TRUE);
        m_nSelected = cell->GetIndex();
    }
}

void CCalendarMonth::MoveSelection(CDC* pDC, int day, BOOL force)
{
    if (m_nSelected >= 0 && m_days[m_nSelected].GetDate().GetDay() == day && !force)
        return;
    int old = m_nSelected;
    Select(day);
    // The old cell is drawn again to lose its frame, then the new one to show it.
    if (old >= 0)
        DrawDay(pDC, m_days[old]);
    if (m_nSelected >= 0)
        DrawDay(pDC, m_days[m_nSelected]);
}

int CCalendarMonth::GetSelectedDay() const
{
    return m_nSelected >= 0 ? m_days[m_nSelected].GetDate().GetDay() : 0;
}

int CCalendarMonth::HitTest(CPoint point) const
{
    // Only cells of the shown month answer. The header, week cells, summary line and other months'
    // days give -1.
    for (int i = 0; i < kCells; ++i)
        if (m_days[i].IsOfMonth() && m_days[i].HitTest(point))
            return m_days[i].GetDate().GetDay();
    return -1;
}
