// The training-entries sub-report inside weekly and daily parents and the trail compare report:
// the entries of the period of all sports, the differences to their average, the training type
// and the object, the no-entries line, the units of the settings and failed runs.
#include "equipment/VBike.h"
#include "equipment/VTraining.h"
#include "log/VEntryWeight.h"
#include "report/sub/VSubReportEntries.h"
#include "tests/report_sub/period_subreport_test_support.h"

using namespace period_subreport_test;

namespace {

class EntriesSubreportTest : public PeriodSubreportTest {
protected:
    // An entry of the sport's list on the day of June 2021 at the hour: km over minutes.
    template <class Entry>
    Entry& Add(int sport, int day, float km, float minutes, int hour = 8)
    {
        // Goes through the shared report-entry helper into the document's list for the given
        // sport, dated in June 2021, and returns the new entry so that a test can then set its
        // objects, flags or workout lines.
        return *report_entry_test::AddEntry<Entry>(*m_doc.GetEntryList(sport), VDate(day, 6, 2021), km, minutes, hour);
    }
    VSubReportEntries& Template(std::initializer_list<WORD> columns, const CString& leadingText = "")
    {
        return AddTemplate<VSubReportEntries>(columns, leadingText);
    }
    // The rows of a one-period run: without the blank line, headings, rule and closing line.
    std::vector<std::string> Rows(int parentType, const VReport& subreport, const VDate& start)
    {
        // A period parent run with this one subreport and a single period starting at start.
        const std::vector<std::string> lines = Lines(parentType, subreport, {start});
        EXPECT_GE(lines.size(), 5u);
        // With fewer than five lines the whole output is returned, so the failed comparison shows
        // it and the slice never runs past the ends. For example, five lines leave just the one
        // row lines[3].
        return lines.size() < 5 ? lines : std::vector<std::string>(lines.begin() + 3, lines.end() - 1);
    }
};

// Monday 7 June 2021 starts the week that the weekly tests run over, 7 to 13 June.
const VDate kMonday(7, 6, 2021);

TEST_F(EntriesSubreportTest, WeeksInTextAndHtml)
{
    m_doc.GetBikeList().Insert(new VBike("Racer"));
    const WORD intervals = m_doc.GetTrainingList().Insert(new VTraining("Intervals"));
    // The ride uses bike 1 and the inserted training type, so its object and training cells are
    // filled.
    VEntryBiking& ride = Add<VEntryBiking>(VEntry::SportBiking, 7, 30, 60, 9);
    ride.SetObjectId(ObjectTypeBike, 1);
    ride.SetObjectId(ObjectTypeTraining, intervals);
    Add<VEntryRunning>(VEntry::SportRunning, 13, 10, 40, 18);   // day 6: still the first week
    auto& lifts = Add<VEntryWeight>(VEntry::SportWeight, 10, 0, 50);
    // Three workout lines on the weightlifting entry.
    for (int i = 0; i < 3; ++i)
        lifts.GetWorkouts().AddTail(new VSingleWorkout);
    // The leading text "Training" is written above the rows.
    VSubReportEntries& entries = Template({201, 162, 271, 23, 100, 102, 366, 367, 140, 370}, "Training");
    PeriodReport report(PeriodReport::kWeekly, {VReport::flagAppend, VReport::flagAscending});
    report.SetLineLength(100);
    report.Field(VFullReport::idStaticText, "Week");
    report.SubreportField(1000, entries);
    // The second week holds none of them.
    report.starts = {kMonday, VDate(14, 6, 2021)};
    // Both the text and the HTML output are compared with the stored files named
    // sub_entries_weeks.
    ExpectFiles(report, "sub_entries_weeks");
}

TEST_F(EntriesSubreportTest, WeekEndsAfterItsSeventhDay)
{
    // Midnight on the 7th and 23:00 on the 13th fall inside the week. Midnight on the 14th and
    // 23:00 on the 6th fall outside it, so only the first two rows are expected.
    Add<VEntryBiking>(VEntry::SportBiking, 7, 10, 20, 0);
    Add<VEntryBiking>(VEntry::SportBiking, 13, 20, 40, 23);
    Add<VEntryBiking>(VEntry::SportBiking, 14, 40, 80, 0);
    Add<VEntryBiking>(VEntry::SportBiking, 6, 80, 160, 23);
    VSubReportEntries& entries = Template({23, 140});
    EXPECT_EQ(Rows(PeriodReport::kWeekly, entries, kMonday),
              (std::vector<std::string>{"    07.06.2021 10.00 ", "    13.06.2021 20.00 "}));
}

TEST_F(EntriesSubreportTest, DayListsItsEntriesOfAllSportsByStartTime)
{
    // These entries are added out of hour order and across three sport lists.
    Add<VEntryBiking>(VEntry::SportBiking, 8, 20, 40, 10);
    Add<VEntryRunning>(VEntry::SportRunning, 8, 10, 50, 7);
    Add<VEntrySwimming>(VEntry::SportSwimming, 8, 1, 30, 12);
    Add<VEntryRunning>(VEntry::SportRunning, 9, 12, 60, 7);
    VSubReportEntries& entries = Template({201, 100, 140});
    // The rows come out by start hour (7, 10, 12) whatever the sport. The run on the 9th is
    // outside the day.
    EXPECT_EQ(Rows(PeriodReport::kDaily, entries, VDate(8, 6, 2021)),
              (std::vector<std::string>{"    Running        07:00  10.00 ", "    Bicycling      10:00  20.00 ",
                                        "    Swimming       12:00  1.00  "}));
}

TEST_F(EntriesSubreportTest, DifferencesToTheAverageOfTheListedEntries)
{
    // Total times are 40, 50 and 60 minutes, average 50. Durations are 30, 40 and 50, average 40.
    Add<VEntryBiking>(VEntry::SportBiking, 7, 0, 30);
    Add<VEntryBiking>(VEntry::SportBiking, 8, 0, 40);
    Add<VEntryRunning>(VEntry::SportRunning, 9, 0, 50);
    // Total times are ten minutes longer; no entry has a distance.
    VSubReportEntries& entries = Template({102, 366, 367, 368, 369, 370});
    // A width of 8 for every column keeps the expected strings aligned.
    for (int i = 0; i < entries.GetColumnCount(); ++i)
        entries.GetColumn(i)->SetWidth(8);
    // First row: 30 − 40 = −10 minutes, −10/40 = −25.0 %. Its total 40 − 50 = −10, −10/50 = −20.0
    // %. The last column is n/a because no entry has a distance.
    EXPECT_EQ(Rows(PeriodReport::kWeekly, entries, kMonday),
              (std::vector<std::string>{"    00:30:00 -10:00   -25.0 %  -10:00   -20.0 %  n/a     ",
                                        "    00:40:00 0:00     0.0 %    0:00     0.0 %    n/a     ",
                                        "    00:50:00 +10:00   25.0 %   +10:00   20.0 %   n/a     "}));
}

TEST_F(EntriesSubreportTest, NoEntriesWriteNothingOrTheNoEntriesLine)
{
    // The only entry, on the 20th, is outside the week of kMonday.
    Add<VEntryBiking>(VEntry::SportBiking, 20, 10, 20);
    // Without leading text an empty period writes just a blank line and the indent.
    EXPECT_EQ(Lines(PeriodReport::kWeekly, Template({23}), {kMonday}), (std::vector<std::string>{"", "    "}));
    // With leading text the text is padded to 76 characters and the no-entries line follows it.
    EXPECT_EQ(Lines(PeriodReport::kWeekly, Template({23}, "Training"), {kMonday}),
              (std::vector<std::string>{"Training" + std::string(68, ' '), "    **** No training entries found.", "    "}));
}

TEST_F(EntriesSubreportTest, MilesDatabaseShowsMiles)
{
    // 16.09344 km is 10 miles. A single entry is its own average, hence 0.0 %.
    Add<VEntryBiking>(VEntry::SportBiking, 7, 16.09344f, 30);
    m_doc.GetSetup().SetUnit(VSetup::UnitDistance, 0);
    VSubReportEntries& entries = Template({140, 370});
    EXPECT_EQ(Rows(PeriodReport::kWeekly, entries, kMonday), (std::vector<std::string>{"    10.00  0.0 % "}));
}

TEST_F(EntriesSubreportTest, RunAfterAFailedOneStartsEmpty)
{
    Add<VEntryBiking>(VEntry::SportBiking, 7, 10, 20);
    // A weightlifting entry that is none: its "Training" cell fails after the list was filled.
    auto* fake = report_entry_test::AddEntry<VEntryRunning>(m_doc.GetWeightEntryList(), VDate(8, 6, 2021), 5, 30);
    VSubReportEntries& entries = Template({23, 162});
    ExpectFailure(Fail(PeriodReport::kWeekly, entries, {kMonday}), VReportException::codeMissingObject,
                  VSubReportEntries::notAWeightEntry);
    // Removing the fake entry lets the next run succeed. Its single row shows that nothing carried
    // over from the failed run.
    m_doc.GetWeightEntryList().DeleteEntry(fake);
    EXPECT_EQ(Rows(PeriodReport::kWeekly, entries, kMonday), (std::vector<std::string>{"    07.06.2021 n/a         "}));
}

TEST_F(EntriesSubreportTest, TrailCollectsOneSportOnOneTrail)
{
    // Each run has a distance in km equal to its day, the given trail id and the selected flag.
    const auto onTrail = [&](int day, WORD trail, BOOL selected) {
        VEntryRunning& run = Add<VEntryRunning>(VEntry::SportRunning, day, (float)day, 30);
        run.SetObjectId(ObjectTypeTrail, trail);
        run.SetSelected(selected);
    };
    // On trail 4 only the runs of days 1 (selected) and 3 (not selected) qualify. Day 2 is on
    // trail 5, and day 4 is a ride.
    onTrail(1, 4, TRUE);
    onTrail(2, 5, TRUE);
    onTrail(3, 4, FALSE);
    Add<VEntryBiking>(VEntry::SportBiking, 4, 4, 30).SetObjectId(ObjectTypeTrail, 4);
    VSubReportEntries& entries = Template({23, 140});
    for (BOOL selectedOnly : {FALSE, TRUE}) {
        // A continuous parent of type 53, fed by the trail set below rather than by period starts.
        PeriodReport report(53, {VReport::flagContinuous, VReport::flagAppend, VReport::flagAscending});
        report.SubreportField(1000, entries);
        report.trail = PeriodReport::Trail{VEntry::SportRunning, 4, selectedOnly};
        // A blank line, the headings, a rule of 17 dashes and the day-1 row. Day 3 is added only
        // when unselected runs count.
        std::vector<std::string> expected{"", "    Date       Dst.  ", "    " + std::string(17, '-'),
                                          "    01.06.2021 1.00  "};
        if (!selectedOnly)
            expected.push_back("    03.06.2021 3.00  ");
        expected.push_back("    " + std::string(17, '='));
        // Different output names keep the two runs from sharing a file.
        EXPECT_EQ(SplitLines(Run(report, selectedOnly ? "selected.txt" : "trail.txt")), expected);
    }
}

TEST_F(EntriesSubreportTest, OtherParentFails)
{
    Add<VEntryBiking>(VEntry::SportBiking, 7, 10, 20);
    // The type-53 parent without a trail makes the run fail with this code pair.
    ExpectFailure(Fail(53, Template({23}), {kMonday}), 11, 15800);
}

} // namespace
