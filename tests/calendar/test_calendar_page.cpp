// The calendar's month page filled from a database: rows and day states, counted entries, marks,
// daily feelings, goal markers, the bar scale, the layout and the selection.
#include <memory>

#include "calendar/CCalendarPage.h"
#include "calendar/CalendarFill.h"
#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "log/VEntryBiking.h"
#include "log/VGeneralNote.h"
#include "log/VUserSport.h"
#include "tests/support/calendar_test_support.h"

using calendar_test::AddDated;
using calendar_test::AddTraining;

namespace {

class CalendarPageTest : public doc_test::DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        // Options are created here only through CreateOptions(0); sport 6 in a later test has none
        // until that test creates them.
        m_doc = std::make_unique<CKiroDoc>();
        m_doc->GetEntryOptionList().CreateOptions(0);
        // Week numbers follow the settings of the database in use.
        KiroApp().SetSetup(&m_doc->GetSetup());
        m_page = std::make_unique<CCalendarMonth>();
        // The page needs the document's select list to resolve the group that FlagSelectedOnly
        // names.
        m_page->SetSelectList(&m_doc->GetSelectList());
    }
    void TearDown() override
    {
        // The page holds a pointer to the document's select list, so it is destroyed before the
        // document.
        m_page.reset();
        m_doc.reset();
        DocumentTest::TearDown();
    }

    // Fills the whole page for the month from the document and m_option. Tests call it again after
    // each option or data change.
    void Fill(int year, int month) { FillCalendarMonth(*m_page, *m_doc, m_option, VDate(1, month, year)); }
    void SundayFirst() { m_doc->GetSetup().SetWeekStartAt(7); }
    // Adds a biking entry, one hour long with no distance by default, and returns it so a test can
    // change it further.
    VEntryBiking* Ride(const VDate& date, float seconds = 3600, float km = 0)
    {
        return AddTraining<VEntryBiking>(m_doc->GetBikingEntryList(), date, seconds, km);
    }
    const CCalendarDay& Cell(const VDate& date)
    {
        // Searches every cell, including neighbouring months and unused rows. A missing date
        // records a failure and returns cell 0 so the test can go on.
        for (int i = 0; i < CCalendarMonth::kCells; ++i)
            if (m_page->GetDay(i).GetDate() == date)
                return m_page->GetDay(i);
        ADD_FAILURE() << "no cell for " << date.Format("%Y-%M-%D").GetString();
        return m_page->GetDay(0);
    }
    // Summaries are indexed from 0 while sports count from 1; the default 1 is the sport that
    // Ride's entries count under.
    int Count(const CCalendarCell& cell, int sport = 1) { return cell.GetSummary(sport - 1).GetSportCount(sport); }
    int MonthCount(int sport = 1) { return m_page->GetTotal(sport).GetSportCount(sport); }
    // The cells of the shown month that carry the mark.
    std::vector<int> MarkedDays(int bit)
    {
        // Collects the day of the month of every cell with the bit, across all kCells cells, so a
        // mark wrongly set on a neighbouring month's cell would show up in the list.
        std::vector<int> days;
        for (int i = 0; i < CCalendarMonth::kCells; ++i)
            if (m_page->GetDay(i).IsMark(bit))
                days.push_back(m_page->GetDay(i).GetDate().GetDay());
        return days;
    }

    std::unique_ptr<CKiroDoc> m_doc;
    std::unique_ptr<CCalendarMonth> m_page;
    // The view option whose flags the tests switch before each Fill.
    VViewOption m_option{"default"};
};

TEST_F(CalendarPageTest, RowsForMonthsStartingOnEachWeekday)
{
    // rows is the number of week rows the month needs and firstDayCell the cell of its first day.
    // For example, September 2018 starts on a Saturday: Monday first puts it in cell 5, and 5 + 30
    // = 35 cells fill five rows; Sunday first puts it in cell 6, and 36 cells need six rows.
    struct Case {
        int year;
        int month;
        BOOL sundayFirst;
        int rows;
        int firstDayCell;
    };
    const Case cases[] = {
        {2021, 2, FALSE, 4, 0},   // Monday, 28 days: exactly four rows
        {2018, 5, FALSE, 5, 1},   // Tuesday
        {2018, 8, FALSE, 5, 2},   // Wednesday
        {2018, 3, FALSE, 5, 3},   // Thursday
        {2018, 6, FALSE, 5, 4},   // Friday
        {2018, 9, FALSE, 5, 5},   // Saturday
        {2018, 7, FALSE, 6, 6},   // Sunday, 31 days: six rows
        {2015, 2, TRUE, 4, 0},    // Sunday first: a February from Sunday
        {2018, 9, TRUE, 6, 6},    // Sunday first: a Saturday start
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.year << "-" << c.month);
        m_doc->GetSetup().SetWeekStartAt(c.sundayFirst ? 7 : 1);
        Fill(c.year, c.month);
        EXPECT_EQ(m_page->GetWeekRows(), c.rows);
        EXPECT_EQ(m_page->GetDay(c.firstDayCell).GetDate(), VDate(1, c.month, c.year));
        for (int i = 0; i < CCalendarMonth::kCells; ++i) {
            const CCalendarDay& day = m_page->GetDay(i);
            // Dates run on without a gap.
            EXPECT_EQ(day.GetDate().DiffDays(m_page->GetDay(0).GetDate()), i);
            // Cells of the month keep whatever state they have, since red days are tested
            // separately. Other months' cells must be StateOtherMonth, and cells past rows × 7
            // must be StateUnused even though they still carry dates.
            int expected = day.GetDate().GetMonth() == c.month ? day.GetState() : CCalendarDay::StateOtherMonth;
            if (i >= c.rows * 7)
                expected = CCalendarDay::StateUnused;
            EXPECT_EQ(day.GetState(), expected) << i;
        }
        // Only the used rows get a week number; the rest read 0.
        for (int row = 0; row < CCalendarMonth::kRows; ++row)
            EXPECT_EQ(m_page->GetWeek(row).GetWeekNumber() != 0, row < c.rows) << row;
    }
}

TEST_F(CalendarPageTest, SundaysAndHolidaysAreRedDaysInTheirColumn)
{
    // A holiday on 1 November 2018, a Thursday, must turn that day red like the Sundays in either
    // week order.
    auto* holiday = new VHoliday;
    holiday->SetDateTime(VDateTime(VDate(1, 11, 2018), 0));
    m_doc->GetHolidayList().Insert(holiday);
    for (BOOL sundayFirst : {FALSE, TRUE}) {
        SCOPED_TRACE(sundayFirst);
        m_doc->GetSetup().SetWeekStartAt(sundayFirst ? 7 : 1);
        Fill(2018, 11);
        EXPECT_EQ(m_page->IsMondayFirst(), !sundayFirst);
        const int sundayColumn = sundayFirst ? 0 : 6;
        for (int i = 0; i < m_page->GetWeekRows() * 7; ++i) {
            const CCalendarDay& day = m_page->GetDay(i);
            if (!day.IsOfMonth())
                continue;
            BOOL red = i % 7 == sundayColumn || day.GetDate().GetDay() == 1;
            EXPECT_EQ(day.GetState(), red ? CCalendarDay::StateRedDay : CCalendarDay::StateDay) << i;
            EXPECT_EQ(day.GetDate().GetDayOfWeek() == 7, i % 7 == sundayColumn);
        }
    }
}

TEST_F(CalendarPageTest, WeekNumbersOfTheRowsFollowTheWeekStart)
{
    Fill(2018, 11);
    // November 2018 needs five rows, weeks 44 to 48, so the sixth row has no week number.
    const int monday[] = {44, 45, 46, 47, 48, 0};
    for (int row = 0; row < CCalendarMonth::kRows; ++row)
        EXPECT_EQ(m_page->GetWeek(row).GetWeekNumber(), monday[row]) << row;
    // January 2021 starts in week 53 of the year before.
    Fill(2021, 1);
    EXPECT_EQ(m_page->GetWeek(0).GetWeekNumber(), 53);
    // The second row is then week 1 of 2021.
    EXPECT_EQ(m_page->GetWeek(1).GetWeekNumber(), 1);
}

TEST_F(CalendarPageTest, EntriesOfNeighbouringMonthsCountInTheirCellOnly)
{
    // November 2018 starts on a Thursday: 29 to 31 October stand in the first row, 1 and 2
    // December in the last.
    Ride(VDate(30, 10, 2018));
    // With Monday first, 29 October is cell 0 and 2 December is cell 34, the last of the five used
    // rows, so 3 December falls in the unused sixth row.
    Ride(VDate(2, 11, 2018));
    Ride(VDate(2, 11, 2018), 1800);
    Ride(VDate(2, 12, 2018));
    Ride(VDate(3, 12, 2018));   // after the page's last counted cell
    Ride(VDate(26, 10, 2018));  // before the page
    // Day cells count their entries in both modes, and the month total keeps to November's two
    // rides. Only with FlagSummarySpanMonths do the edge week rows add the neighbouring days: week
    // 0 holds 30 October plus two November rides (3, else 2), and week 4 gains 2 December (1, else
    // 0).
    for (BOOL spanMonths : {FALSE, TRUE}) {
        SCOPED_TRACE(spanMonths);
        m_option.SetFlag(VViewOption::FlagSummarySpanMonths, spanMonths);
        Fill(2018, 11);
        EXPECT_EQ(Count(Cell(VDate(30, 10, 2018))), 1);
        EXPECT_EQ(Count(Cell(VDate(2, 11, 2018))), 2);
        // The two rides of 2 November add up: 3600 + 1800 = 5400 seconds.
        EXPECT_FLOAT_EQ(Cell(VDate(2, 11, 2018)).GetSummary(0).GetExerciseTime(), 5400);
        EXPECT_EQ(Count(Cell(VDate(2, 12, 2018))), 1);
        EXPECT_EQ(MonthCount(), 2);
        EXPECT_EQ(Count(m_page->GetWeek(0)), spanMonths ? 3 : 2);
        EXPECT_EQ(Count(m_page->GetWeek(4)), spanMonths ? 1 : 0);
    }
}

TEST_F(CalendarPageTest, SelectedOnlyCountsTheSelectionOrTheSportsGroup)
{
    // Only the 5 November ride ends up selected: SelectAll(FALSE) clears the first two, the third
    // is added unselected, and then the first is selected again. The group holds only the 6
    // November ride.
    VEntryBiking* selected = Ride(VDate(5, 11, 2018));
    VEntryBiking* member = Ride(VDate(6, 11, 2018));
    m_doc->GetBikingEntryList().SelectAll(FALSE);
    Ride(VDate(7, 11, 2018))->SetSelected(FALSE);
    selected->SetSelected(TRUE);
    auto* group = new VSelectGroup(m_doc->GetBikingEntryList().GetLastID());
    group->SetName("Races");
    group->SetMember(TRUE, member->GetID());
    WORD groupId = m_doc->GetSelectList().Insert(group);

    struct Case {
        BOOL selectedOnly;
        WORD group;
        int counted;
        int memberCount;
    };
    // A group id that names no group falls back to the entries' own selection, so the group's
    // member on the 6th is not counted.
    const Case cases[] = {
        {FALSE, 0, 3, 1},       // every entry, whatever its flag
        {TRUE, 0, 1, 0},        // the entries' own selection
        {TRUE, groupId, 1, 1},  // the members of the group
        {TRUE, 999, 1, 0},      // a group that is gone: the selection again
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.selectedOnly << " " << c.group);
        m_option.SetFlag(VViewOption::FlagSelectedOnly, c.selectedOnly);
        m_option.SetSelectGroup(1, c.group);
        Fill(2018, 11);
        EXPECT_EQ(MonthCount(), c.counted);
        EXPECT_EQ(Count(Cell(VDate(6, 11, 2018))), c.memberCount);
    }
}

TEST_F(CalendarPageTest, DisabledSportsAndUserSportsInTheSummaryLine)
{
    // A user sport list named Rowing, whose entry is given sport type 6. Without options for sport
    // 6, the summary line leaves it out.
    auto& userList = m_doc->GetUserSportList(0);
    userList.GetSport().SetName("Rowing");
    userList.GetSport().SetIcon(7);
    AddTraining<VEntryUser>(userList, VDate(8, 11, 2018), 600)->SetSportType(6);
    Fill(2018, 11);
    // No options for sport 6 yet: not counted.
    EXPECT_FALSE(m_page->GetTotal(6).IsSelected());
    EXPECT_TRUE(m_page->GetTotal(2).IsSelected());

    // Creating the options puts sport 6 in the line and counts its entry.
    m_doc->GetEntryOptionList().CreateOptions(6);
    Fill(2018, 11);
    EXPECT_TRUE(m_page->GetTotal(6).IsSelected());
    EXPECT_EQ(MonthCount(6), 1);

    // Disabled, the user sport stays in the line with empty totals; a built-in sport leaves it.
    m_doc->GetEntryOptionList().GetByID(6)->SetFlag(VEntryOptions::FlagDisabled, TRUE);
    m_doc->GetEntryOptionList().GetByID(2)->SetFlag(VEntryOptions::FlagDisabled, TRUE);
    // Disabling keeps the user sport in the line with a count of 0 but drops built-in sport 2 from
    // it.
    Fill(2018, 11);
    EXPECT_TRUE(m_page->GetTotal(6).IsSelected());
    EXPECT_EQ(MonthCount(6), 0);
    EXPECT_FALSE(m_page->GetTotal(2).IsSelected());
}

TEST_F(CalendarPageTest, FindDayCellSkipsTheMonthBefore)
{
    // August 2018 starts on the third column; 30 July stands in the first row.
    Fill(2018, 8);
    ASSERT_EQ(m_page->GetDay(0).GetDate(), VDate(30, 7, 2018));
    // FindDayCell looks up a day number in the shown month, so 30 finds 30 August and not the July
    // date in cell 0. Day numbers 0 and 32 give nullptr.
    CCalendarDay* day = m_page->FindDayCell(30);
    ASSERT_NE(day, nullptr);
    EXPECT_EQ(day->GetDate(), VDate(30, 8, 2018));
    EXPECT_EQ(m_page->FindDayCell(0), nullptr);
    EXPECT_EQ(m_page->FindDayCell(32), nullptr);
}

TEST_F(CalendarPageTest, DailyFeelingsAndTheirWeeklyAverageAcrossAYearChange)
{
    m_option.SetFlag(VViewOption::FlagDailyFeelings, TRUE);
    // January 2021: the first row is week 53 of 2020 (28 December to 3 January).
    struct Feeling {
        VDate date;
        int value;
    };
    // Cell feelings read value × 10 + 9, so 4 gives 49 and 0 gives 9; a day without a feeling
    // reads -1.
    const Feeling feelings[] = {
        {VDate(30, 12, 2020), 10}, {VDate(2, 1, 2021), 4}, {VDate(3, 1, 2021), 6}, {VDate(5, 1, 2021), 0},
    };
    for (const Feeling& f : feelings)
        AddDated<VDailyFeeling>(m_doc->GetDailyFeelingList(), f.date)->SetFeeling(f.value);

    for (BOOL spanMonths : {FALSE, TRUE}) {
        SCOPED_TRACE(spanMonths);
        // Week 0 averages its cells with integer division: with spanning (109 + 49 + 69) / 3 = 75,
        // without it (49 + 69) / 2 = 59. Week 1 holds only 5 January's 9, and a week without
        // feelings reads -1.
        m_option.SetFlag(VViewOption::FlagFeelingsSpanMonths, spanMonths);
        Fill(2021, 1);
        // 30 December lies in the January page's first row but in another month, so it gets a
        // value only when feelings span months.
        EXPECT_EQ(Cell(VDate(30, 12, 2020)).GetFeeling(), spanMonths ? 109 : -1);
        EXPECT_EQ(Cell(VDate(2, 1, 2021)).GetFeeling(), 49);
        EXPECT_EQ(Cell(VDate(5, 1, 2021)).GetFeeling(), 9);
        EXPECT_EQ(Cell(VDate(4, 1, 2021)).GetFeeling(), -1);
        // The week's bar is the average on the day bars' scale.
        EXPECT_EQ(m_page->GetWeek(0).GetFeeling(), spanMonths ? 75 : 59);
        EXPECT_EQ(m_page->GetWeek(1).GetFeeling(), 9);
        EXPECT_EQ(m_page->GetWeek(2).GetFeeling(), -1);
    }
}

TEST_F(CalendarPageTest, EasterAndBirthdayMarks)
{
    // Easter 2018 marks 25, 29 and 30 March and 1 and 2 April. The birthday mark is on without
    // setting its flag and falls on 29 March.
    m_option.SetFlag(VViewOption::FlagMarkEaster, TRUE);
    auto personal = std::make_unique<VPersonal>();
    personal->SetBorn(VDate(29, 3, 1970));
    m_doc->SetPersonalInfo(std::move(personal));
    // Easter Sunday 2018 was 1 April.
    Fill(2018, 3);
    EXPECT_EQ(MarkedDays(CCalendarDay::MarkEaster), (std::vector<int>{25, 29, 30}));
    EXPECT_EQ(MarkedDays(CCalendarDay::MarkBirthday), (std::vector<int>{29}));
    Fill(2018, 4);
    // On the April page, the March cells in the first row carry neither the Easter nor the
    // birthday marks: only days of the shown month are marked.
    EXPECT_EQ(MarkedDays(CCalendarDay::MarkEaster), (std::vector<int>{1, 2}));
    EXPECT_TRUE(MarkedDays(CCalendarDay::MarkBirthday).empty());

    // With both flags off, no Easter or birthday mark is set.
    m_option.SetFlag(VViewOption::FlagMarkEaster, FALSE);
    m_option.SetFlag(VViewOption::FlagMarkBirthday, FALSE);
    Fill(2018, 3);
    EXPECT_TRUE(MarkedDays(CCalendarDay::MarkEaster).empty());
    EXPECT_TRUE(MarkedDays(CCalendarDay::MarkBirthday).empty());
}

TEST_F(CalendarPageTest, RecordsOfTheMonthMarkTheirDays)
{
    // The records on 31 October and 1 December lie in cells of the November page but outside the
    // month, so they mark nothing.
    AddDated<VAccount>(m_doc->GetAccountList(), VDate(31, 10, 2018));
    AddDated<VAccount>(m_doc->GetAccountList(), VDate(3, 11, 2018));
    AddDated<VFitness>(m_doc->GetFitnessList(), VDate(4, 11, 2018));
    AddDated<VMaintEntry>(m_doc->GetMaintEntryList(), VDate(5, 11, 2018));
    AddDated<VGeneralNote>(m_doc->GetGeneralNoteList(), VDate(6, 11, 2018));
    AddDated<VGeneralNote>(m_doc->GetGeneralNoteList(), VDate(1, 12, 2018));
    // A repeating schedule that starts on 7 November marks only that day on this page.
    auto* schedule = new VMaintSchedule;
    schedule->SetType(VMaintSchedule::typeAtDateRepeat);
    schedule->SetStart(VDateTime(VDate(7, 11, 2018), 0));
    m_doc->GetMaintScheduleList().Insert(schedule);
    // Today is 21 June 2018 in the tests.
    struct EventCase {
        VDate date;
        int status;
    };
    // Relative to the tests' today, a committed event still to come sets MarkEventComing, and both
    // undecided and no status set MarkEventOpen. A renounced event sets MarkEventRenounced, and
    // the committed event of 8 June, before today, sets MarkEventPast.
    const EventCase events[] = {
        {VDate(8, 11, 2018), VEvent::StatusCommitted}, {VDate(9, 11, 2018), VEvent::StatusUndecided},
        {VDate(10, 11, 2018), VEvent::StatusRenounce}, {VDate(11, 11, 2018), VEvent::StatusNone},
        {VDate(8, 6, 2018), VEvent::StatusCommitted},
    };
    for (const EventCase& e : events)
        AddDated<VEvent>(m_doc->GetEventList(), e.date)->SetStatus(e.status);

    Fill(2018, 11);
    EXPECT_EQ(MarkedDays(CCalendarDay::MarkAccount), (std::vector<int>{3}));
    EXPECT_EQ(MarkedDays(CCalendarDay::MarkFitness), (std::vector<int>{4}));
    EXPECT_EQ(MarkedDays(CCalendarDay::MarkMaintenance), (std::vector<int>{5}));
    EXPECT_EQ(MarkedDays(CCalendarDay::MarkNote), (std::vector<int>{6}));
    EXPECT_EQ(MarkedDays(CCalendarDay::MarkSchedule), (std::vector<int>{7}));
    EXPECT_EQ(MarkedDays(CCalendarDay::MarkEventComing), (std::vector<int>{8}));
    EXPECT_EQ(MarkedDays(CCalendarDay::MarkEventOpen), (std::vector<int>{9, 11}));
    EXPECT_EQ(MarkedDays(CCalendarDay::MarkEventRenounced), (std::vector<int>{10}));
    Fill(2018, 6);
    EXPECT_EQ(MarkedDays(CCalendarDay::MarkEventPast), (std::vector<int>{8}));
    EXPECT_TRUE(MarkedDays(CCalendarDay::MarkAccount).empty());

    // Switching off accounts and events clears those marks, while the schedule mark stays.
    m_option.SetFlag(VViewOption::FlagMarkAccounts, FALSE);
    m_option.SetFlag(VViewOption::FlagMarkEvents, FALSE);
    Fill(2018, 11);
    EXPECT_TRUE(MarkedDays(CCalendarDay::MarkAccount).empty());
    EXPECT_TRUE(MarkedDays(CCalendarDay::MarkEventComing).empty());
    EXPECT_EQ(MarkedDays(CCalendarDay::MarkSchedule), (std::vector<int>{7}));
}

TEST_F(CalendarPageTest, BookmarksOfTheMonthFlagTheirDays)
{
    // Bookmarks just outside November land on the page's neighbouring cells, yet only 4 and 20
    // November are flagged.
    for (const VDate& date : {VDate(31, 10, 2018), VDate(4, 11, 2018), VDate(20, 11, 2018), VDate(1, 12, 2018)})
        m_doc->GetBookmarks().Add(date);
    Fill(2018, 11);
    for (int i = 0; i < CCalendarMonth::kCells; ++i) {
        const CCalendarDay& day = m_page->GetDay(i);
        BOOL expected = day.IsOfMonth() && (day.GetDate().GetDay() == 4 || day.GetDate().GetDay() == 20);
        EXPECT_EQ(day.IsBookmarked(), expected) << i;
    }
}

TEST_F(CalendarPageTest, BarScaleIsTheLongestDayOrWeek)
{
    // With training bars on, every day cell shares the longest day's time, 7200 s, and every week
    // cell the longest week's, 7200 + 5400 + 3600 = 16200 s.
    m_option.SetFlag(VViewOption::FlagTrainingBars, TRUE);
    Ride(VDate(5, 11, 2018), 7200);
    Ride(VDate(6, 11, 2018), 5400);
    Ride(VDate(7, 11, 2018), 3600);
    Fill(2018, 11);
    EXPECT_FLOAT_EQ(m_page->GetDay(10).GetBarScale(), 7200);
    EXPECT_FLOAT_EQ(m_page->GetWeek(0).GetBarScale(), 16200);

    // SetScale overrides only the day scale; the week scale keeps 16200.
    m_page->SetScale(10000);
    EXPECT_FLOAT_EQ(m_page->GetDay(0).GetBarScale(), 10000);
    EXPECT_FLOAT_EQ(m_page->GetWeek(3).GetBarScale(), 16200);
}

TEST_F(CalendarPageTest, WeeklyGoalMarksTheDayItIsReached)
{
    m_option.SetFlag(VViewOption::FlagMarkGoals, TRUE);
    // A weekly distance goal of 100 on bike 3 with icon 4, and a weekly time goal of three hours
    // over all sports with icon 9, both valid through 2018.
    auto* distance = new VGoal;
    distance->SetTagId(VGoal::kindWeeklyDistance);
    distance->SetRefType(ObjectTypeBike);
    distance->GetReferences().Add(3);
    distance->SetValue(100);
    distance->SetIcon(4);
    distance->SetDateFrom(VDate(1, 1, 2018));
    distance->SetDateTo(VDate(31, 12, 2018));
    m_doc->GetGoalList().Insert(distance);
    auto* weeklyTime = new VGoal;
    weeklyTime->SetTagId(VGoal::kindWeeklyTotalTime);
    weeklyTime->SetValue(3 * 3600);
    weeklyTime->SetIcon(9);
    weeklyTime->SetDateFrom(VDate(1, 1, 2018));
    weeklyTime->SetDateTo(VDate(31, 12, 2018));
    m_doc->GetGoalList().Insert(weeklyTime);

    // The week of 29 October: 60 km on Tuesday, 50 on Wednesday with the goal's bike.
    Ride(VDate(30, 10, 2018), 3600, 60)->SetBikeID(3);
    Ride(VDate(31, 10, 2018), 3600, 50)->SetBikeID(3);
    Ride(VDate(1, 11, 2018), 3600, 50)->SetBikeID(3);
    // The week of 5 November: another bike does not count.
    Ride(VDate(6, 11, 2018), 3600, 90)->SetBikeID(3);
    Ride(VDate(7, 11, 2018), 7200, 90)->SetBikeID(2);
    Ride(VDate(8, 11, 2018), 1800, 20)->SetBikeID(3);
    Fill(2018, 11);

    // Reached on 31 October (not on the page's month) and on 8 November.
    for (int i = 0; i < CCalendarMonth::kCells; ++i) {
        // A goal marks only the day its weekly total first reaches the value. For bike 3, 60 + 50
        // = 110 is reached on 31 October, outside the month, and 90 + 20 = 110 on 8 November, with
        // bike 2's ride left out. Time reaches 1 + 1 + 1 hours on 1 November and 1 + 2 on 7
        // November.
        const CCalendarDay& day = m_page->GetDay(i);
        EXPECT_EQ(day.IsGoalMarker(4), day.GetDate() == VDate(8, 11, 2018)) << i;
        // Three hours of all sports: 1 November and 7 November.
        BOOL timeReached = day.GetDate() == VDate(1, 11, 2018) || day.GetDate() == VDate(7, 11, 2018);
        EXPECT_EQ(day.IsGoalMarker(9), timeReached) << i;
    }
}

TEST_F(CalendarPageTest, LayoutSelectionAndHitTest)
{
    m_option.SetFlag(VViewOption::FlagWeeklySummary, TRUE);
    Fill(2018, 11);
    // The weekly summary adds an eighth column, so 800 / 8 gives the column width.
    m_page->Layout(CRect(10, 20, 810, 536));
    // 8 columns of 100 pixels; 5 rows of (516 - 36) / 5 = 96 pixels under the weekday row.
    EXPECT_EQ(m_page->GetColumnWidth(), 100);
    EXPECT_EQ(m_page->GetHeaderRect(), CRect(10, 20, 811, 39));
    // Each cell rectangle reaches one pixel past its pitch, 101 × 97 here, so neighbouring cells
    // share their grid line; the header ends at 39 and the first row starts at 38.
    EXPECT_EQ(m_page->GetDay(0).GetRect(), CRect(10, 38, 111, 135));
    EXPECT_EQ(m_page->GetDay(8).GetRect(), CRect(110, 134, 211, 231));
    // The week cells take the eighth column, from x = 710.
    EXPECT_EQ(m_page->GetWeek(4).GetRect(), CRect(710, 422, 811, 519));
    EXPECT_EQ(m_page->GetSummaryRect(), CRect(10, 518, 811, 537));

    // 1 November is cell 3; the cells of October do not answer.
    EXPECT_EQ(m_page->HitTest(CPoint(350, 60)), 1);
    EXPECT_EQ(m_page->HitTest(CPoint(50, 60)), -1);
    // HitTest answers with the day of the month, and the week column answers -1 like October's
    // cells.
    EXPECT_EQ(m_page->HitTest(CPoint(750, 60)), -1);
    // Select takes a day number and sets MarkSelected on its cell. 31, past the end of November,
    // clears the selection to day 0.
    m_page->Select(30);
    EXPECT_EQ(m_page->GetSelectedDay(), 30);
    EXPECT_TRUE(Cell(VDate(30, 11, 2018)).IsMark(CCalendarDay::MarkSelected));
    m_page->Select(31);
    EXPECT_EQ(m_page->GetSelectedDay(), 0);
    EXPECT_FALSE(Cell(VDate(30, 11, 2018)).IsMark(CCalendarDay::MarkSelected));
}

} // namespace
