/*
 * Fills a month page from the document in a fixed order: first the day cells and their states,
 * then bookmarks, entries, schedule dates, record marks, goals, daily feelings, Easter and the
 * birthday, most of them gated by a view option flag. FillDays sets every cell's date, so the
 * later steps that look cells up by day or by date find them only after it has run. The helpers
 * keep no state of their own; they work through the page and the document they are given, and
 * MarkEvents leaves a selection on the document's event list.
 */
#include "calendar/CalendarFill.h"

#include "calendar/CCalendarPage.h"
#include "document/CKiroDoc.h"
#include "document/VViewOption.h"
#include "core/VFormat.h"
#include "log/VHoliday.h"

namespace calendar_fill_detail {

constexpr int kBuiltInSports = 5;
// The highest sport id the page holds; the ids from kBuiltInSports + 1 up to this one are user
// sports, looked up through kFirstUserSport.
constexpr int kLastSport = CCalendarMonth::kSports;

// The column (1 to 7) of the month's first day.
int FirstColumn(const VDate& first, BOOL mondayFirst)
{
    int weekday = first.GetDayOfWeek();
    // With a Monday-first week the weekday number is the column itself; otherwise every weekday
    // moves one column right and 7 wraps to 1, so weekday 7 lands in column 1 and weekday 3 in
    // column 4.
    return mondayFirst ? weekday : weekday % 7 + 1;
}

// The cells' dates and states; returns the number of rows that hold days of the month.
int FillDays(CCalendarMonth& page, CKiroDoc& doc)
{
    const VDate first(1, page.GetMonth(), page.GetYear());
    // Days in this column are drawn red, like holidays.
    const int sundayColumn = page.IsMondayFirst() ? 7 : 1;
    const VHolidayList& holidays = doc.GetHolidayList();
    int column = FirstColumn(first, page.IsMondayFirst());

    VDate date = first;
    // Steps back column - 1 days so that cell 0 starts the row; for a first day in column 4, cells
    // 0 to 2 get the last three days of the previous month.
    date.SubtractDays(column - 1);
    int cell = 0;
    for (; cell < column - 1; ++cell, date.AddDays(1)) {
        page.GetDay(cell).SetDate(date);
        page.GetDay(cell).SetState(CCalendarDay::StateOtherMonth);
    }
    int rows = 0;
    // The loop runs while the date stays in the page's month, and column follows the day's place
    // in its row.
    for (; date.GetMonth() == first.GetMonth(); ++cell, date.AddDays(1)) {
        // The IsEmpty test skips the holiday lookup for a document without holidays.
        BOOL red = column == sundayColumn || (!holidays.IsEmpty() && holidays.FindHoliday(date) != 0);
        page.GetDay(cell).SetDate(date);
        page.GetDay(cell).SetState(red ? CCalendarDay::StateRedDay : CCalendarDay::StateDay);
        // Each filled row is counted and the next day starts again in column 1.
        if (++column > CCalendarMonth::kDaysPerRow) {
            ++rows;
            column = 1;
        }
    }
    // The last row is completed with the days of the next month.
    if (column > 1) {
        ++rows;
        for (; column <= CCalendarMonth::kDaysPerRow; ++column, ++cell, date.AddDays(1)) {
            page.GetDay(cell).SetDate(date);
            page.GetDay(cell).SetState(CCalendarDay::StateOtherMonth);
        }
    }
    // The cells after the last week row get consecutive dates only; their state is not set here.
    for (; cell < CCalendarMonth::kCells; ++cell, date.AddDays(1))
        page.GetDay(cell).SetDate(date);
    // Only rows holding days of the month are counted, not the leading or trailing padding cells.
    return rows;
}

// Skips to the first bookmark in the shown month and marks bookmarks until the first one outside
// it, so only one unbroken run is marked. That run covers every bookmark of the month only when
// the list keeps them together. A bookmark whose day has no cell is skipped.
void MarkBookmarks(CCalendarMonth& page, CKiroDoc& doc)
{
    const CArray<VDate>& bookmarks = doc.GetBookmarks();
    INT_PTR i = 0;
    while (i < bookmarks.GetSize() && !page.IsShownMonth(bookmarks[i]))
        ++i;
    for (; i < bookmarks.GetSize() && page.IsShownMonth(bookmarks[i]); ++i)
        if (CCalendarDay* day = page.FindDayCell(bookmarks[i].GetDay()))
            day->SetBookmark(TRUE);
}

BOOL IsSportDisabled(CKiroDoc& doc, int sport)
{
    // A sport without options counts as enabled.
    const VEntryOptions* options = doc.GetEntryOptionList().GetByID((WORD)sport);
    return options && options->TestFlag(VEntryOptions::FlagDisabled);
}

void AddEntries(CCalendarMonth& page, CKiroDoc& doc, VViewOption& option)
{
    // Built-in sports 1 to 5: a disabled sport is hidden on the page, and every other sport's
    // entry list is added.
    for (int sport = 1; sport <= kBuiltInSports; ++sport) {
        if (IsSportDisabled(doc, sport))
            page.HideSport(sport);
        else
            page.AddEntryList(*doc.GetEntryList(sport));
    }
    // A user sport counts once it is defined and has options that leave it enabled.
    for (int sport = kBuiltInSports + 1; sport <= kLastSport; ++sport) {
        // The user list index is the sport id minus kFirstUserSport.
        VEntryUserList& list = doc.GetUserSportList(sport - CKiroDoc::kFirstUserSport);
        // Unlike a built-in sport, a user sport needs options to exist, and also a non-negative
        // icon.
        if (doc.GetEntryOptionList().GetByID((WORD)sport) && !IsSportDisabled(doc, sport) && list.GetSport().GetIcon() >= 0)
            page.AddEntryList(list);
    }
    if (option.IsFlag(VViewOption::FlagTrainingBars))
        page.SetScale(0);
}

void MarkSchedules(CCalendarMonth& page, CKiroDoc& doc)
{
    const VMaintScheduleList& schedules = doc.GetMaintScheduleList();
    // Only the at-date kinds, one-off or repeating, mark their start date; the other schedule
    // types mark nothing.
    for (POSITION pos = schedules.GetHeadPosition(); pos;) {
        const auto* schedule = static_cast<const VMaintSchedule*>(VBaseList::RecordAt(schedules.GetNext(pos)));
        int type = schedule->GetType();
        if (type == VMaintSchedule::typeAtDate || type == VMaintSchedule::typeAtDateRepeat)
            page.MarkDate(schedule->GetStart(), CCalendarDay::MarkSchedule);
    }
}

// The events of each status mark their days; the events keep the selection of the last status.
void MarkEvents(CCalendarMonth& page, CKiroDoc& doc)
{
    // One status to select, a time side, and the day-mark bit the selected events set.
    struct StatusMark {
        int status;
        int when;   // 1 today or later, -1 before today, 0 any day
        int bit;
    };
    // The order matters, because each SelectByStatus replaces the previous selection and the event
    // list keeps the one made for StatusNone. Committed events are split into coming and past,
    // while undecided events and events without a status share the open mark.
    const StatusMark marks[] = {
        {VEvent::StatusCommitted, 1, CCalendarDay::MarkEventComing},
        {VEvent::StatusCommitted, -1, CCalendarDay::MarkEventPast},
        {VEvent::StatusRenounce, 0, CCalendarDay::MarkEventRenounced},
        {VEvent::StatusUndecided, 0, CCalendarDay::MarkEventOpen},
        {VEvent::StatusNone, 0, CCalendarDay::MarkEventOpen},
    };
    VEventList& events = doc.GetEventList();
    for (const StatusMark& mark : marks)
        if (events.SelectByStatus(mark.status, mark.when) > 0)
            page.MarkRecords(events, mark.bit, TRUE);
}

void MarkEaster(CCalendarMonth& page)
{
    VEasterDate easter(page.GetYear());
    // A month of 0 means no Easter date for this year, so nothing is marked.
    if (easter.GetMonth() == 0)
        return;
    // Palm Sunday, Maundy Thursday, Good Friday, Easter Sunday and Easter Monday.
    const int steps[] = {-7, 4, 1, 2, 1};
    VDate date(easter.GetDayNumber());
    for (int step : steps) {
        date.AddDays(step);
        page.MarkDate(date, CCalendarDay::MarkEaster);
    }
}

void MarkBirthday(CCalendarMonth& page, CKiroDoc& doc)
{
    const VPersonal* personal = doc.GetPersonalInfo();
    // Nothing happens without personal info or when the birth month is not the page's month.
    if (!personal || personal->GetBorn().GetMonth() != page.GetMonth())
        return;
    if (CCalendarDay* day = page.FindDayCell(personal->GetBorn().GetDay()))
        day->SetMark(CCalendarDay::MarkBirthday, TRUE);
}

} // namespace calendar_fill_detail

// Sets the page up before filling it: FillDays reads the month, the year and the week start from
// the page, so SetMondayFirst and SetMonth must come first.
void FillCalendarMonth(CCalendarMonth& page, CKiroDoc& doc, VViewOption& option, const VDate& date)
{
    using namespace calendar_fill_detail;
    VSetup& setup = doc.GetSetup();
    // The user sports' icons are set for every sport, whatever the view option's flags.
    for (int sport = kBuiltInSports + 1; sport <= kLastSport; ++sport)
        page.SetSportIcon(sport, doc.GetUserSportList(sport - CKiroDoc::kFirstUserSport).GetSport().GetIcon());
    // Every week start but Monday shows the week from Sunday.
    const BOOL mondayFirst = setup.GetWeekStartAt() == 1;

    page.Clear();
    page.SetViewOption(&option);
    page.SetUnits(setup.GetUnit(VSetup::UnitDistance), setup.GetUnit(VSetup::UnitSpeed),
                  setup.GetUnit(VSetup::UnitCalories));
    page.SetMondayFirst(mondayFirst);
    page.SetMonth(date.GetYear(), date.GetMonth());
    option.SetViewDate(date);

    // The page's week rows are the rows FillDays found to hold days of the month, 4 to 6 of them.
    page.SetWeekRows(FillDays(page, doc));
    MarkBookmarks(page, doc);
    if (option.IsFlag(VViewOption::FlagViewEntries))
        AddEntries(page, doc, option);
    MarkSchedules(page, doc);
    if (option.IsFlag(VViewOption::FlagMarkAccounts))
        page.MarkRecords(doc.GetAccountList(), CCalendarDay::MarkAccount, FALSE);
    if (option.IsFlag(VViewOption::FlagMarkFitness))
        page.MarkRecords(doc.GetFitnessList(), CCalendarDay::MarkFitness, FALSE);
    if (option.IsFlag(VViewOption::FlagMarkMaintenance))
        page.MarkRecords(doc.GetMaintEntryList(), CCalendarDay::MarkMaintenance, FALSE);
    if (option.IsFlag(VViewOption::FlagMarkEvents))
        MarkEvents(page, doc);
    if (option.IsFlag(VViewOption::FlagMarkNotes))
        page.MarkRecords(doc.GetGeneralNoteList(), CCalendarDay::MarkNote, FALSE);
    if (option.IsFlag(VViewOption::FlagMarkGoals))
        MarkCalendarGoals(page, doc);
    if (option.IsFlag(VViewOption::FlagDailyFeelings))
        page.SetDailyFeelings(doc.GetDailyFeelingList());
    if (option.IsFlag(VViewOption::FlagMarkEaster))
        MarkEaster(page);
    if (option.IsFlag(VViewOption::FlagMarkBirthday))
        MarkBirthday(page, doc);
}
