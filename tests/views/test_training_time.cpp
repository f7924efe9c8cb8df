// "Training time" through its menu command: every entry of the year of the included sports per
// month or per week of the user's weeks, the quarter ranges, the exercise and total time, the
// year choice, the include list, and what a close stores.
#include "tests/views/entry_views_test_support.h"
#include "views/DlgViewTrainingTime.h"
#include "ui/GotoYearIds.h"
#include "views/StatViewIds.h"

using namespace views_test;

namespace {

// The view's settings key; the tests read slot 1 for the range, slot 2 for the year, slot 3 after
// the Total button, and 100 plus a sport id for that sport's include check.
constexpr WORD kTrainingKey = DlgViewTrainingTime::kStoreKey;

class TrainingTimeTest : public EntryViewTest {
protected:
    // Opens the view through its menu command and runs check on it; escape closes with Escape
    // instead of OK, and more appends further script steps.
    void TrainingTime(const std::function<void(AfxDialogView&, DlgViewTrainingTime&)>& check, bool escape = false,
                      const std::function<void(AfxDialogScript&)>& more = nullptr)
    {
        RunView<DlgViewTrainingTime>(ID_VIEW_TRAINING_TIME, IDD_VIEW_TRAINING_TIME, check, escape, more);
    }
    // Times are in seconds: 3600 is drawn as 1 hour and listed as 01:00:00. The date-time and
    // total time are set after Ride, which takes the exercise time.
    VEntryBiking* TimedRide(const VDateTime& start, float exercise, float total)
    {
        VEntryBiking* ride = Ride(start, 0, exercise);
        ride->SetDateTime(start);
        ride->SetTotalTime(total);
        return ride;
    }
};

TEST_F(TrainingTimeTest, MonthsOfTheYearFromMidnightOf1JanuaryAndWhatACloseStores)
{
    // 86399 seconds is the last second of 31 December, so this ride belongs to 2003 and is not
    // counted in 2004.
    TimedRide(VDateTime(31, 12, 2003, 86399), 3600, 3600);   // the year before
    TimedRide(VDateTime(1, 1, 2004, 0), 3600, 5400);
    TimedRide(VDateTime(15, 3, 2004, 0), 1800, 1800)->SetSelected(0);   // the selection plays no part
    Add<VEntryRunning>(VEntry::SportRunning, VDate(2, 2, 2004), 5, 7200);

    // Escape stores nothing.
    TrainingTime([](AfxDialogView& v, DlgViewTrainingTime& view) {
        const ChartModel& m = ModelOf(view);
        EXPECT_EQ(v.Caption(), "Training time: 2004");
        EXPECT_EQ(v.Items(IDC_TRAINING_TIME_INCLUDE),
                  (std::vector<CString>{"  " + SportName(1), "  " + SportName(2), "  " + SportName(3),
                                        "  " + SportName(4), "  " + SportName(5), "  Rowing"}));
        EXPECT_EQ(v.Items(IDC_TRAINING_TIME_RANGE)[0], "Monthly 2004");
        EXPECT_EQ(v.Items(IDC_TRAINING_TIME_RANGE)[4], "Weekly 3. quarter, 2004");
        // A line per included sport with entries, in hours.
        ASSERT_EQ(m.SeriesCount(), 2);
        ASSERT_EQ(m.PointCount(), 12);
        EXPECT_EQ(*m.SeriesLegendText(1), SportName(1));
        EXPECT_EQ(*m.SeriesLegendText(2), SportName(2));
        EXPECT_EQ(m.SeriesColour(1), 10);
        EXPECT_EQ(m.SeriesColour(2), 11);
        EXPECT_EQ(m.Label(1), "Jan");
        // January holds the 3600 s ride as 1 hour; March holds 1800 s as 0.5 although that ride is
        // unselected; February's 7200 s run is 2.
        EXPECT_FLOAT_EQ(m.Value(1, 1).value_or(-1), 1);
        EXPECT_FLOAT_EQ(m.Value(1, 3).value_or(-1), 0.5f);
        EXPECT_FLOAT_EQ(m.Value(2, 2).value_or(-1), 2);
        EXPECT_EQ(v.Columns(IDC_TRAINING_TIME_LIST),
                  (std::vector<CString>{"Month", SportName(1), SportName(2), SportName(3), SportName(4), SportName(5),
                                        "Rowing", "Count"}));
        ASSERT_EQ(v.RowCount(IDC_TRAINING_TIME_LIST), 12);
        EXPECT_EQ(v.Row(IDC_TRAINING_TIME_LIST, 0), (std::vector<CString>{"Jan", "01:00:00", "00:00:00", "00:00:00",
                                                                           "00:00:00", "00:00:00", "00:00:00", "1"}));
        // Row 1 is February and column 7 its entry count.
        EXPECT_EQ(v.RowText(IDC_TRAINING_TIME_LIST, 1, 7), "1");
    }, true);
    // After Escape no range was stored.
    EXPECT_EQ(Values().Find(kTrainingKey, 1, 0), nullptr);

    // Total time, the year before chosen, one sport left out: all stored at the close.
    m_driver.OnDialog(IDD_GOTO_YEAR)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Items(IDC_GOTO_YEAR_LIST), (std::vector<CString>{"2003", "2004"})); })
        .Select(IDC_GOTO_YEAR_LIST, "2003")
        .Click(IDOK);
    // The year dialog scripted above lists 2003 and 2004, the years holding entries, and picks
    // 2003 when the view's Goto year button opens it.
    TrainingTime([](AfxDialogView&, DlgViewTrainingTime&) {}, false, [](AfxDialogScript& s) {
        s.Click(IDC_TRAINING_TIME_TOTAL)
            .Do([](AfxDialogView& v) {
                auto* view = dynamic_cast<DlgViewTrainingTime*>(v.Window());
                // With total time, January's 5400 s ride becomes 1.5 hours.
                EXPECT_FLOAT_EQ(ModelOf(*view).Value(1, 1).value_or(-1), 1.5f);
                EXPECT_EQ(v.RowText(IDC_TRAINING_TIME_LIST, 0, 1), "01:30:00");
            })
            .CheckRow(IDC_TRAINING_TIME_INCLUDE, 1, false)
            .Click(IDC_TRAINING_TIME_GOTO_YEAR)
            .Do([](AfxDialogView& v) {
                auto* view = dynamic_cast<DlgViewTrainingTime*>(v.Window());
                EXPECT_EQ(v.Caption(), "Training time: 2003");
                EXPECT_EQ(v.Items(IDC_TRAINING_TIME_RANGE)[0], "Monthly 2003");
                // Row 1 of the include list is running, so unchecking it leaves biking drawn
                // alone.
                EXPECT_EQ(view->GetDrawnSports(), std::vector<int>{VEntry::SportBiking});
                // In 2003 only December's 3600 s ride, point 12, has time.
                EXPECT_FLOAT_EQ(ModelOf(*view).Value(1, 12).value_or(-1), 1);
            });
    });
    // Close stores the range, the chosen year, the total-time switch and each sport's include
    // check.
    EXPECT_EQ(Values().GetInt(kTrainingKey, 1, -1), DlgViewTrainingTime::RangeMonthly);
    EXPECT_EQ(Values().GetInt(kTrainingKey, 2, 0), 2003);
    EXPECT_FALSE(Values().GetBool(kTrainingKey, 3, TRUE));
    EXPECT_TRUE(Values().GetBool(kTrainingKey, 100 + VEntry::SportBiking, FALSE));
    EXPECT_FALSE(Values().GetBool(kTrainingKey, 100 + VEntry::SportRunning, TRUE));
    // Storing these values does not mark the document modified.
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(TrainingTimeTest, WeeksStartOnTheUsersFirstDayAndAQuarterOnTheWeekThatHoldsItsFirstDay)
{
    // 1 January 2003 is a Wednesday, 1 July 2003 a Tuesday.
    for (const VDate& day : {VDate(1, 1, 2003), VDate(4, 1, 2003), VDate(5, 1, 2003), VDate(30, 6, 2003),
                             VDate(1, 7, 2003)})
        TimedRide(VDateTime(day, 0), 3600, 3600);
    // The rides fall on Wed 1 Jan, Sat 4 Jan, Sun 5 Jan, Mon 30 Jun and Tue 1 Jul, an hour each.
    // With Monday weeks (start 1) the first week, Mon 30 Dec to Sun 5 Jan, holds three hours and
    // the next none. The third quarter begins with week 27, from Mon 30 June, holding 30 June and
    // 1 July: 2 hours.
    struct Case {
        int weekStart;
        int range;
        int points;
        std::vector<float> first;   // the hours of the first points
        CString label;
    };
    const Case cases[] = {
        // Sunday weeks: Sunday 29 December to Saturday 4 January, then from Sunday 5 January.
        {7, DlgViewTrainingTime::RangeWeekly, 53, {2, 1, 0}, "1"},
        {1, DlgViewTrainingTime::RangeWeekly, 53, {3, 0}, "1"},
        // The third quarter starts with Monday 30 June.
        {1, DlgViewTrainingTime::RangeQuarter3, 14, {2, 0}, "27"},
    };
    for (const Case& c : cases) {
        // The week start and the stored range are set before each opening, so the view opens with
        // them.
        m_doc.GetSetup().SetWeekStartAt(c.weekStart);
        Values().SetInt(kTrainingKey, 1, c.range);
        TrainingTime([&](AfxDialogView& v, DlgViewTrainingTime& view) {
            const ChartModel& m = ModelOf(view);
            ASSERT_EQ(m.PointCount(), c.points) << c.range;
            for (size_t p = 0; p < c.first.size(); ++p)
                EXPECT_FLOAT_EQ(m.Value(1, (int)p + 1).value_or(-1), c.first[p]) << c.weekStart << " point " << p + 1;
            EXPECT_EQ(m.Label(1), c.label);
            EXPECT_EQ(v.Columns(IDC_TRAINING_TIME_LIST)[0], "Week");
            EXPECT_EQ(v.RowCount(IDC_TRAINING_TIME_LIST), c.points);
            EXPECT_EQ(v.RowText(IDC_TRAINING_TIME_LIST, 0, 0), c.label);
        });
    }
}

TEST_F(TrainingTimeTest, UncheckingEverySportBlanksTheChartAndKeepsTheRows)
{
    TimedRide(VDateTime(1, 5, 2004, 0), 3600, 3600);
    TrainingTime([](AfxDialogView&, DlgViewTrainingTime&) {}, false, [](AfxDialogScript& s) {
        // Six rows, one per sport in the include list.
        for (int row = 0; row < 6; ++row)
            s.CheckRow(IDC_TRAINING_TIME_INCLUDE, row, false);
        s.Do([](AfxDialogView& v) {
            auto* view = dynamic_cast<DlgViewTrainingTime*>(v.Window());
            EXPECT_TRUE(ModelOf(*view).IsBlank());
            // The list keeps all 12 months with only the Month and Count columns; row 4, May,
            // counts the ride.
            EXPECT_EQ(v.RowCount(IDC_TRAINING_TIME_LIST), 12);
            EXPECT_EQ(v.Columns(IDC_TRAINING_TIME_LIST), (std::vector<CString>{"Month", "Count"}));
            EXPECT_EQ(v.RowText(IDC_TRAINING_TIME_LIST, 4, 1), "1");
        });
        // A weekly range meanwhile leaves the kept rows readable.
        s.Select(IDC_TRAINING_TIME_RANGE, "Weekly 2004").Do([](AfxDialogView& v) {
            // With nothing drawn the weekly range keeps the 12 rows; checking a sport again
            // rebuilds them as 53 weeks.
            EXPECT_EQ(v.RowCount(IDC_TRAINING_TIME_LIST), 12);
            EXPECT_EQ(v.Columns(IDC_TRAINING_TIME_LIST)[0], "Week");
        });
        s.CheckRow(IDC_TRAINING_TIME_INCLUDE, 0, true).Do([](AfxDialogView& v) {
            auto* view = dynamic_cast<DlgViewTrainingTime*>(v.Window());
            EXPECT_FALSE(ModelOf(*view).IsBlank());
            EXPECT_EQ(v.RowCount(IDC_TRAINING_TIME_LIST), 53);
        });
    });
}

} // namespace
