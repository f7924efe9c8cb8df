// The diary sub-reports inside weekly and daily parents: account records, fitness records,
// general notes and events of each period, their groups, their "#" numbering, their no-entries
// lines, and the selections they give back.
#include "equipment/VBike.h"
#include "log/VAccount.h"
#include "log/VFitness.h"
#include "report/sub/VSubReportAccount.h"
#include "report/sub/VSubReportDiaryNotes.h"
#include "tests/report_sub/period_subreport_test_support.h"

using namespace period_subreport_test;

namespace {

// Starts of two seven-day periods; the account test expects the first to end on 07.03.2021.
const VDate kWeek1(1, 3, 2021);
const VDate kWeek2(8, 3, 2021);

class DiarySubreportTest : public PeriodSubreportTest {
protected:
    // Each account record is dated at midnight, with two decimals and EUR; a bikeId of 0 leaves it
    // without a bike.
    VAccount& AddAccount(const VDate& date, WORD classId, float amount, WORD bikeId = 0)
    {
        auto* record = new VAccount;
        record->SetDateTime(VDateTime(date, 0));
        record->SetClassID(classId);
        record->SetAmount(amount);
        record->SetDecimals(2);
        record->SetCurrency("EUR");
        record->SetBikeID(bikeId);
        m_doc.GetAccountList().Insert(record);
        return *record;
    }
    VFitness& AddFitness(const VDate& date, float kg, WORD restingRate)
    {
        auto* record = new VFitness;
        // Fitness records are dated at 07:00, 7 × 3600 seconds after midnight.
        record->SetDateTime(VDateTime(date, 7 * 3600));
        record->SetWeight(kg);
        record->SetRestingRate(restingRate);
        m_doc.GetFitnessList().Insert(record);
        return *record;
    }
    VGeneralNote& AddNote(const VDateTime& when, const CString& text, int type = VGeneralNote::TypeGeneral)
    {
        auto* note = new VGeneralNote;
        note->SetDateTime(when);
        note->SetText(text);
        note->SetType(type);
        m_doc.GetGeneralNoteList().Insert(note);
        return *note;
    }
    VEvent& AddEvent(const VDate& date, const CString& title, WORD daysBefore, int status = VEvent::StatusCommitted)
    {
        auto* event = new VEvent;
        event->SetDateTime(VDateTime(date, 0));
        event->SetTitle(title);
        event->SetDaysBefore(daysBefore);
        event->SetStatus(status);
        m_doc.GetEventList().Insert(event);
        return *event;
    }
    // A group of the diary groups with the record ids.
    WORD AddGroup(std::initializer_list<WORD> members)
    {
        // The ids become members of a new group, and the id that Insert returns goes into a
        // parent's groups array.
        auto* group = new VSelectGroup((WORD)10);
        for (WORD id : members)
            group->SetMember(TRUE, id);
        return m_doc.GetSelectDataList().Insert(group);
    }
    // The rows of a weekly run of one period, without the headings and the closing line.
    std::vector<std::string> Rows(const VReport& subreport, const VDate& start, const WORD groups[4] = nullptr)
    {
        // A weekly parent: continuous, appended and ascending.
        PeriodReport report(PeriodReport::kWeekly, {VReport::flagContinuous, VReport::flagAppend, VReport::flagAscending});
        report.SubreportField(1000, subreport);
        report.starts = {start};
        // Without groups all four of the parent's groups stay zero.
        if (groups)
            std::copy(groups, groups + 4, report.groups);
        const std::vector<std::string> lines = SplitLines(Run(report, "rows" + std::to_string(++m_runs) + ".txt"));
        // Fewer than five lines means an empty or no-entries output, which is returned whole.
        // Otherwise the blank line, the heading and the rule are dropped from the front and the
        // closing line from the end.
        return lines.size() < 5 ? lines : std::vector<std::string>(lines.begin() + 3, lines.end() - 1);
    }
};

TEST_F(DiarySubreportTest, WeeksOfAllFourInTextAndHtml)
{
    const WORD bike = m_doc.GetBikeList().Insert(new VBike("Racer"));
    const WORD repairs = m_doc.GetAccountClassList().Insert(new VAccountClass("Repairs"));
    // One record with a bike in the first week and one without in the second.
    AddAccount(VDate(2, 3, 2021), repairs, 12.5f, bike).SetDescription("Chain");
    AddAccount(VDate(9, 3, 2021), repairs, 30).SetDescription("Tires");
    AddFitness(VDate(3, 3, 2021), 70, 50);
    AddFitness(VDate(5, 3, 2021), 72, 54);
    // The blank line inside the note is expected to print as a single space, as in the notes test.
    AddNote(VDateTime(kWeek1, 0), "Cold\r\n\r\nand wet", VGeneralNote::TypeHealth);
    AddEvent(VDate(10, 3, 2021), "Race", 3);
    VReport* templates[] = {
        &AddTemplate<VSubReportAccount>({355, 23, 208, 160, 209, 210, 200}, "Account"),
        &AddTemplate<VSubReportFitness>({355, 23, 205, 212, 601, 211, 600}, "Fitness"),
        &AddTemplate<VSubReportGeneralNotes>({355, 23, 304, 200}, "Notes"),
        &AddTemplate<VSubReportWeeklyEvents>({355, 23, 274, 273, 275, 200}, "Events"),
    };
    PeriodReport report(PeriodReport::kWeekly, {VReport::flagAppend, VReport::flagAscending});
    report.Field(VFullReport::idStaticText, "Week");
    // All four sub-report fields have id 1000; the templates differ, and the parent runs them in
    // this order for each week.
    for (VReport* subreport : templates)
        report.SubreportField(1000, *subreport);
    report.starts = {kWeek1, kWeek2};
    ExpectFiles(report, "sub_diary_weeks");
}

TEST_F(DiarySubreportTest, AccountWeekWithoutRecords)
{
    // A record only in the second week, so the first week is empty.
    AddAccount(VDate(9, 3, 2021), 0, 5);
    EXPECT_EQ(Lines(PeriodReport::kWeekly, AddTemplate<VSubReportAccount>({23}), {kWeek1}),
              (std::vector<std::string>{"", "    "}));
    // Without leading text an empty period writes just the blank line and the indent. With "Money"
    // it writes the text padded to 76 characters, then the no-entries line.
    EXPECT_EQ(Lines(PeriodReport::kWeekly, AddTemplate<VSubReportAccount>({23}, "Money"), {kWeek1}),
              (std::vector<std::string>{"Money" + std::string(71, ' '), "    **** No account records entries found.",
                                        "    "}));
}

TEST_F(DiarySubreportTest, AccountRunKeepsItsPeriodAndGivesTheSelectionsBack)
{
    const WORD food = m_doc.GetAccountClassList().Insert(new VAccountClass("Food"));
    const WORD parts = m_doc.GetAccountClassList().Insert(new VAccountClass("Parts"));
    VAccount& lunch = AddAccount(VDate(2, 3, 2021), food, 8);
    VAccount& chain = AddAccount(VDate(3, 3, 2021), parts, 20);
    AddAccount(VDate(4, 3, 2021), parts, 40);
    VSubReportAccount& account = AddTemplate<VSubReportAccount>({23, 209, 355});
    // The template keeps only the class Parts.
    account.GetClassIds().Add(parts);
    // Before each run only the lunch record and the food class are selected; afterwards exactly
    // these must be selected again.
    const auto selectBefore = [&] {
        m_doc.GetAccountList().SelectAll(0);
        m_doc.GetAccountClassList().SelectAll(0);
        lunch.SetSelected(1);
        m_doc.GetAccountClassList().GetByID(food)->SetSelected(1);
    };
    const auto expectSelectionBack = [&] {
        CWordArray records, classes;
        m_doc.GetAccountList().GetSelectedIDs(records, FALSE, 0);
        m_doc.GetAccountClassList().GetSelectedIDs(classes, FALSE, 0);
        ASSERT_EQ(records.GetSize(), 1);
        EXPECT_EQ(records[0], lunch.GetID());
        ASSERT_EQ(classes.GetSize(), 1);
        EXPECT_EQ(classes[0], food);
    };
    selectBefore();
    // Of the template's class, in the group of the parent.
    const WORD groups[4] = {AddGroup({lunch.GetID(), chain.GetID()}), 0, 0, 0};
    EXPECT_EQ(Rows(account, kWeek1, groups), (std::vector<std::string>{"    03.03.2021 20.00  1   "}));
    expectSelectionBack();
    // The template keeps the parent's period, 01.03 to 07.03, after the run.
    EXPECT_EQ(account.GetFromDate(), kWeek1);
    EXPECT_EQ(account.GetToDate(), VDate(7, 3, 2021));
    EXPECT_FALSE(account.IsAllDates());
    EXPECT_TRUE(account.IsAllAmounts());
    // The template's select group is back to 0 after the run.
    EXPECT_EQ(account.GetSelectGroup(), 0) << "the reference count is back";

    selectBefore();
    // A parent of type 53 makes the account sub-report fail with code 11 and its kFailureId, and
    // the selections are still restored.
    ExpectFailure(Fail(53, account, {kWeek1}), 11, VSubReportAccount::kFailureId);
    expectSelectionBack();
}

TEST_F(DiarySubreportTest, FitnessDifferencesFromTheWeeksAverageInTheParentsGroup)
{
    AddFitness(VDate(1, 3, 2021), 70, 50);
    const VFitness& heavy = AddFitness(VDate(7, 3, 2021), 74, 56);
    AddFitness(VDate(8, 3, 2021), 90, 80);
    VSubReportFitness& fitness = AddTemplate<VSubReportFitness>({23, 212, 601, 600});
    // The week's two records average 72 kg and 53 bpm, so 70 gives -2.00 and -3, and 74 gives
    // +2.00 and +3. The record of 08.03 lies outside the week.
    EXPECT_EQ(Rows(fitness, kWeek1), (std::vector<std::string>{"    01.03.2021 70.0   -2.00  -3 ",
                                                               "    07.03.2021 74.0   +2.00  +3 "}));
    const WORD groups[4] = {0, AddGroup({heavy.GetID()}), 0, 0};
    // With only the heavy record in the fitness group, the average is its own value, so both
    // differences are zero.
    EXPECT_EQ(Rows(fitness, kWeek1, groups), (std::vector<std::string>{"    07.03.2021 74.0   0.00   0.0"}));
    // The run leaves the template without date ranges.
    EXPECT_TRUE(fitness.GetDateRanges().IsEmpty());
}

TEST_F(DiarySubreportTest, NotesOfThePeriodAndOfTheGroup)
{
    const VGeneralNote& first = AddNote(VDateTime(kWeek1, 0), "First");
    // At 86399 seconds, the last second of 07.03, still in the first week.
    AddNote(VDateTime(VDate(7, 3, 2021), 86399), "a\r\n\r\nb");
    AddNote(VDateTime(kWeek2, 0), "Next week");
    // At 01:00 on 02.03, so it is numbered second. The leading line break prints as a leading
    // blank, which fills the 20-wide column exactly.
    AddNote(VDateTime(VDate(2, 3, 2021), 3600), "\r\nstarts with a blank");
    VSubReportGeneralNotes& notes = AddTemplate<VSubReportGeneralNotes>({355, 200});
    notes.GetColumn(1)->SetWidth(20);
    const std::vector<std::string> all{"    1  First               ", "    2   starts with a blank",
                                       "    3  a b                 "};
    EXPECT_EQ(Rows(notes, kWeek1), all);
    // Group id 77 names no group, so every note of the week is listed.
    const WORD noGroup[4] = {0, 0, 0, 77};
    EXPECT_EQ(Rows(notes, kWeek1, noGroup), all) << "a group id that names no group";
    // A group holding only the first note leaves just that row.
    const WORD group[4] = {0, 0, 0, AddGroup({first.GetID()})};
    EXPECT_EQ(Rows(notes, kWeek1, group), (std::vector<std::string>{"    1  First               "}));
}

TEST_F(DiarySubreportTest, EventsOfTheDayWithTheirDeadline)
{
    AddEvent(VDate(10, 3, 2021), "Race", 3);
    // An undecided event on the following day.
    AddEvent(VDate(11, 3, 2021), "Trip", 1, VEvent::StatusUndecided);
    VSubReportWeeklyEvents& events = AddTemplate<VSubReportWeeklyEvents>({274, 273, 275}, "Events");
    // A daily parent on 10.03 lists only that day's race, with 07.03.2021, three days before, in
    // the first column.
    const std::vector<std::string> lines = Lines(PeriodReport::kDaily, events, {VDate(10, 3, 2021)});
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[3], "    07.03.2021 Race       Committed ");
    // On 12.03 there is no event, so the second line is the no-entries line.
    EXPECT_EQ(Lines(PeriodReport::kDaily, events, {VDate(12, 3, 2021)})[1], "    **** No events entries found.");
}

} // namespace
