// "Weekly view" through its menu command: the user's weeks of the shown year and the entries
// they count, the graph's extra empty week, the list with its total row, the year choice and
// the styles of the weekly kind.
#include "views/DlgViewWeekly.h"
#include "tests/views/entry_views_test_support.h"
#include "ui/GotoYearIds.h"
#include "views/ViewStyleIds.h"

using namespace views_test;

namespace {

// The weekly view's key in the settings store; after each view closes, the tests read its stored
// sport, style, value and graph kind under this key.
constexpr WORD kWeeklyKey = DlgViewWeekly::kStoreKey;

class WeeklyViewTest : public EntryViewTest {
protected:
    // Opens the weekly view through its menu command. `check` gets the open dialog and the
    // DlgViewWeekly behind it, and `more` adds scripted steps such as clicks and tab changes.
    void Weekly(const std::function<void(AfxDialogView&, DlgViewWeekly&)>& check,
                const std::function<void(AfxDialogScript&)>& more = nullptr)
    {
        RunView<DlgViewWeekly>(ID_VIEW_WEEKLY, IDD_VIEW_WEEKLY, check, false, more);
    }
};

TEST_F(WeeklyViewTest, MondayWeeksOfAYearStartingOnThursdayCountOnlyItsOwnDays)
{
    // Week start 1 gives Monday weeks, so 2004's first week runs from Monday 29 December 2003,
    // because 1 January 2004 is a Thursday.
    m_doc.GetSetup().SetWeekStartAt(1);
    Ride(VDate(30, 12, 2003), 10);   // in the first week of 2004, but of 2003
    Ride(VDate(1, 1, 2004), 20);
    Ride(VDate(5, 1, 2004), 5);
    Ride(VDate(31, 12, 2004), 7);
    Ride(VDate(1, 1, 2005), 100);    // in the last week of 2004, but of 2005
    // Under 100 + sport the store keeps the value the graph shows. Biking is set to distance here,
    // which the bottom title "2004 - Distance" confirms.
    Values().SetInt(kWeeklyKey, 100 + VEntry::SportBiking, VEntryViewData::ValueDistance);
    // The year dialog's script is set up before the view's button opens it. Its list has each year
    // that has biking entries, and 2004 is picked instead of the preselected 2005.
    m_driver.OnDialog(IDD_GOTO_YEAR)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Items(IDC_GOTO_YEAR_LIST), (std::vector<CString>{"2003", "2004", "2005"}));
            EXPECT_EQ(v.Selection(IDC_GOTO_YEAR_LIST), 2);   // the last year shows first
        })
        .Select(IDC_GOTO_YEAR_LIST, "2004")
        .Click(IDOK);
    // The button is enabled because biking has entries in more than one year.
    Weekly([](AfxDialogView& v, DlgViewWeekly&) { EXPECT_TRUE(v.IsEnabled(IDC_WEEKLY_GOTO_YEAR)); },
           [](AfxDialogScript& s) {
               s.Click(IDC_WEEKLY_GOTO_YEAR).Do([](AfxDialogView& v) {
                   auto* view = dynamic_cast<DlgViewWeekly*>(v.Window());
                   const ChartModel& m = ModelOf(*view);
                   EXPECT_EQ(view->GetYear(), 2004);
                   EXPECT_EQ(v.Caption(), "Weekly view");
                   // Five rides lie in the shown weeks, but 30 December 2003 and 1 January 2005
                   // belong to other years, so only 3 are counted.
                   EXPECT_EQ(v.Text(IDC_VIEW_ENTRY_COUNT), "3 entries");
                   // 29 December 2003 to 27 December 2004: 53 weeks, and the total.
                   ASSERT_EQ(view->GetWeekRows(), 53);
                   // The list has 53 week rows plus one total row.
                   ASSERT_EQ(v.RowCount(IDC_WEEKLY_LIST), 54);
                   // Week 1 holds only the 1 January ride of 20. Week numbers are padded to two
                   // characters and counts to three.
                   EXPECT_EQ(v.Row(IDC_WEEKLY_LIST, 0),
                             (std::vector<CString>{" 1", "20.0", "0.0", "01:00:00", "00:00:00", "0.0", "0.0", "  1"}));
                   // Row 1 is the week of Monday 5 January.
                   EXPECT_EQ(v.RowText(IDC_WEEKLY_LIST, 1, 1), "5.0");
                   // Row 52 is week 53, from 27 December 2004 to 2 January 2005. It counts the 7
                   // of 31 December but not the 100 of 1 January 2005.
                   EXPECT_EQ(v.RowText(IDC_WEEKLY_LIST, 52, 0), "53");
                   EXPECT_EQ(v.RowText(IDC_WEEKLY_LIST, 52, 1), "7.0");
                   // 20 + 5 + 7 = 32 and three hours over three rides. The two rides outside 2004
                   // are left out.
                   EXPECT_EQ(v.Row(IDC_WEEKLY_LIST, 53), (std::vector<CString>{"Total", "32.0", "0.0", "03:00:00",
                                                                                "00:00:00", "0.0", "0.0", "  3"}));
                   // The graph: one point more, the first week of 2005, always empty.
                   ASSERT_EQ(m.PointCount(), 54);
                   // Series and points are numbered from 1. `value_or(-1)` tells a missing point
                   // apart from a zero.
                   EXPECT_FLOAT_EQ(m.Value(1, 1).value_or(-1), 20);
                   EXPECT_FLOAT_EQ(m.Value(1, 53).value_or(-1), 7);
                   // The extra point exists and holds 0, even though the 1 January 2005 ride falls
                   // in that week.
                   EXPECT_FLOAT_EQ(m.Value(1, 54).value_or(-1), 0);
                   EXPECT_EQ(m.Label(1), " 1");
                   // The extra week is labelled as the next year's first week.
                   EXPECT_EQ(m.Label(54), " 1");
                   EXPECT_EQ(m.BottomTitle(), "2004 - Distance");
                   EXPECT_EQ(m.BarColour(30), 12);
                   // No graph kind is stored for biking, so the graph starts as 3D bars.
                   EXPECT_EQ(m.GraphType(), CHART_BARS_3D);
                   EXPECT_EQ(m.LabelStep(), 4);
               });
           });
    // On close, the graph kind is stored under 120 + sport.
    EXPECT_EQ(Values().GetInt(kWeeklyKey, 120 + VEntry::SportBiking, -1), VEntryViewData::Gallery3DBars);
}

TEST_F(WeeklyViewTest, AOneYearSportCannotGoToAnotherYearAndASportWithoutEntriesShowsNoData)
{
    Ride(VDate(1, 5, 2003));
    Ride(VDate(1, 5, 2004));
    Add<VEntryRunning>(VEntry::SportRunning, VDate(2, 5, 2003), 5, 1800);
    // The view opens on biking at its latest year, and two biking years enable the year button.
    Weekly([](AfxDialogView& v, DlgViewWeekly& view) {
        EXPECT_EQ(view.GetYear(), 2004);
        EXPECT_TRUE(v.IsEnabled(IDC_WEEKLY_GOTO_YEAR));
    }, [](AfxDialogScript& s) {
        // Tab 1 is running. Its only year is 2003, so the view moves there and turns off the year
        // button.
        s.SelectTab(IDC_VIEW_SPORT_TABS, 1).Do([](AfxDialogView& v) {
            auto* view = dynamic_cast<DlgViewWeekly*>(v.Window());
            EXPECT_EQ(view->GetSport(), VEntry::SportRunning);
            EXPECT_EQ(view->GetYear(), 2003);
            EXPECT_FALSE(v.IsEnabled(IDC_WEEKLY_GOTO_YEAR));
            // A single entry is counted in the singular.
            EXPECT_EQ(v.Text(IDC_VIEW_ENTRY_COUNT), "1 entry");
        });
        // Skiing has no entries.
        s.SelectTab(IDC_VIEW_SPORT_TABS, 2).Do([](AfxDialogView& v) {
            auto* view = dynamic_cast<DlgViewWeekly*>(v.Window());
            // A sport without entries shows "No data", an empty list and a blank chart, and the
            // year button stays off.
            EXPECT_EQ(v.Text(IDC_VIEW_ENTRY_COUNT), "No data");
            EXPECT_EQ(v.RowCount(IDC_WEEKLY_LIST), 0);
            EXPECT_TRUE(ModelOf(*view).IsBlank());
            EXPECT_FALSE(v.IsEnabled(IDC_WEEKLY_GOTO_YEAR));
        });
    });
    // Key 1 keeps the sport shown at close, here skiing, the last tab chosen.
    EXPECT_EQ(Values().GetInt(kWeeklyKey, 1, 0), VEntry::SportSkiing);
}

TEST_F(WeeklyViewTest, AStyleSwitchesSportValueAndGalleryButton)
{
    Ride(VDate(1, 5, 2003));
    Ride(VDate(1, 5, 2004));
    Add<VEntryRunning>(VEntry::SportRunning, VDate(2, 5, 2003));
    Add<VEntryRunning>(VEntry::SportRunning, VDate(9, 5, 2003));
    VEntryViewGallery* style =
        AddStyle("Runs", VEntryViewData::ViewWeekly, VEntry::SportRunning, VEntryViewData::ValueTrainings);
    style->SetGallery(VEntryViewData::GalleryLines);
    // This style is of the monthly kind, so neither the weekly manager nor the weekly combo lists
    // it.
    AddStyle("Monthly only", VEntryViewData::ViewMonthly, VEntry::SportBiking, VEntryViewData::ValueDistance);
    // The manager lists the weekly kind.
    m_driver.OnDialog(IDD_VIEW_STYLES)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "View styles: Weekly view");
            // Only "Runs" is listed, because the monthly style is left out.
            EXPECT_EQ(v.RowCount(IDC_VIEW_STYLES_LIST), 1);
        })
        .Escape();
    Weekly([](AfxDialogView& v, DlgViewWeekly& view) {
        EXPECT_EQ(v.Items(IDC_VIEW_STYLE_COMBO), (std::vector<CString>{"-- none --", "Runs"}));
        // No style is chosen yet, so biking's default 3D bars gallery is checked.
        EXPECT_EQ(v.Checked(IDC_GALLERY_3D_BARS), BST_CHECKED);
    }, [&](AfxDialogScript& s) {
        // The manager opened by the button is handled by the script registered above. Choosing
        // "Runs" then applies its sport, value and gallery all at once.
        s.Click(IDC_WEEKLY_VIEW_STYLES).Select(IDC_VIEW_STYLE_COMBO, "Runs").Do([&](AfxDialogView& v) {
            auto* view = dynamic_cast<DlgViewWeekly*>(v.Window());
            EXPECT_EQ(view->GetStyleId(), style->GetID());
            EXPECT_EQ(view->GetSport(), VEntry::SportRunning);
            // The style's sport also moves the sport tabs to running's tab.
            EXPECT_EQ(v.Selection(IDC_VIEW_SPORT_TABS), 1);
            EXPECT_EQ(v.Checked(IDC_VIEW_VALUE_TRAININGS), BST_CHECKED);
            EXPECT_EQ(v.Checked(IDC_GALLERY_LINES), BST_CHECKED);
            EXPECT_EQ(v.Checked(IDC_GALLERY_3D_BARS), BST_UNCHECKED);
            EXPECT_EQ(ModelOf(*view).GraphType(), CHART_LINES);
            // The year bounds are running's now.
            EXPECT_EQ(view->GetYear(), 2003);
            EXPECT_FALSE(v.IsEnabled(IDC_WEEKLY_GOTO_YEAR));
            EXPECT_EQ(v.Text(IDC_VIEW_ENTRY_COUNT), "2 entries");
            // The last row is the total, and its count column shows the two 2003 runs.
            EXPECT_EQ(v.RowText(IDC_WEEKLY_LIST, v.RowCount(IDC_WEEKLY_LIST) - 1, 7), "  2");
        });
    });
    // Key 2 keeps the id of the style in use at close.
    EXPECT_EQ(Values().GetWord(kWeeklyKey, 2, 0), style->GetID());
    EXPECT_EQ(Values().GetInt(kWeeklyKey, 100 + VEntry::SportRunning, 0), VEntryViewData::ValueTrainings);
    // Choosing and storing view settings leaves the document unmodified.
    EXPECT_FALSE(m_doc.IsModified());
}

} // namespace
