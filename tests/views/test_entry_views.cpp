// The graph views over training entries, run through their menu commands on a small database:
// the frame (sport tabs, offered values, styles, the selection made inside a view, what a close
// stores), the yearly view's running totals, range and axis, and the monthly and weekday view's
// tables, labels and per-mode settings.
#include <QImage>

#include "chart/ChartPicture.h"
#include "log/VEntryWeight.h"
#include "log/VSelectGroup.h"
#include "select/SelectEntriesIds.h"
#include "select/SelectOnDateIds.h"
#include "tests/views/entry_views_test_support.h"
#include "views/ViewStyleIds.h"

using namespace views_test;

namespace {

// ---- the frame

TEST_F(EntryViewTest, CommandsNeedAnEntry)
{
    // With no entry in the document, each of the three view commands reports itself disabled
    // through the update handler; the same loop after one running entry is added expects all three
    // enabled.
    for (UINT id : {(UINT)ID_VIEW_YEARLY, (UINT)ID_VIEW_MONTHLY, (UINT)ID_VIEW_WEEKDAY}) {
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(&m_doc, TRUE);
        EXPECT_FALSE(ui.m_bEnabled) << id;
    }
    // One entry of any sport is enough; a running entry is used here, so the enabling does not
    // depend on biking entries.
    Add<VEntryRunning>(VEntry::SportRunning, VDate(1, 5, 2003));
    for (UINT id : {(UINT)ID_VIEW_YEARLY, (UINT)ID_VIEW_MONTHLY, (UINT)ID_VIEW_WEEKDAY}) {
        CCmdUI ui;
        ui.m_nID = id;
        ui.DoUpdate(&m_doc, TRUE);
        EXPECT_TRUE(ui.m_bEnabled) << id;
    }
}

// Skiing and biking are hidden, so their tabs drop out. The stored current sport (key 1) names
// hidden skiing, so the view opens on running instead, and the close writes running back.
TEST_F(EntryViewTest, TabsLeaveOutHiddenSportsAndFreeSlotsAndAStoredHiddenSportOpensOnTheFirst)
{
    Ride(VDate(1, 5, 2003));
    // The disabled flag on a sport's options is what removes its tab; hiding two sports shows that
    // more than one can be left out.
    m_doc.GetEntryOptionList().GetByID(VEntry::SportSkiing)->SetFlag(VEntryOptions::FlagDisabled, TRUE);
    m_doc.GetEntryOptionList().GetByID(VEntry::SportBiking)->SetFlag(VEntryOptions::FlagDisabled, TRUE);
    // Key 1 under the yearly store holds the current sport; seeding it with a hidden sport
    // exercises the fallback.
    Values().SetInt(kYearlyKey, 1, VEntry::SportSkiing);
    Yearly([&](AfxDialogView& v, DlgViewYearly& view) {
        EXPECT_EQ(v.TabTexts(IDC_VIEW_SPORT_TABS),
                  (std::vector<CString>{SportName(2), SportName(4), SportName(5), "Rowing"}));
        EXPECT_EQ(view.GetSport(), VEntry::SportRunning);
        EXPECT_EQ(v.Caption(), "Yearly view");
    });
    // The sport shown at close is stored, not the one read at open.
    EXPECT_EQ(Values().GetInt(kYearlyKey, 1, 0), VEntry::SportRunning);

    // Every sport hidden: no tab, and sport 1 stays current.
    for (int sport = 1; sport <= kUserSport; ++sport)
        m_doc.GetEntryOptionList().GetByID((WORD)sport)->SetFlag(VEntryOptions::FlagDisabled, TRUE);
    // A stored sport number that matches no tab at all, while every sport is hidden.
    Values().SetInt(kYearlyKey, 1, 12);
    Yearly([&](AfxDialogView& v, DlgViewYearly& view) {
        EXPECT_TRUE(v.TabTexts(IDC_VIEW_SPORT_TABS).empty());
        // The entry count still reads "1 entry" even with no tab, so counting does not wait for a
        // visible sport.
        EXPECT_EQ(view.GetSport(), VEntry::SportBiking);
        EXPECT_EQ(v.Text(IDC_VIEW_ENTRY_COUNT), "1 entry");
    });
}

// Each sport enables only the value buttons its entries can fill. A stored value code is kept when
// its button is enabled; otherwise the view falls back to the first enabled button in order.
TEST_F(EntryViewTest, TheValuesASportOffersAndTheFallbackToTheFirstOffered)
{
    // Clearing the no-altitude and no-calories flags lets the ride supply those values, so biking
    // enables every button.
    VEntryBiking* ride = Ride(VDate(1, 5, 2003));
    ride->SetFlag(VEntry::FlagNoAltitude, FALSE);
    ride->SetFlag(VEntry::FlagNoCalories, FALSE);
    Add<VEntryRunning>(VEntry::SportRunning, VDate(2, 5, 2003));
    Add<VEntryWeight>(VEntry::SportWeight, VDate(3, 5, 2003))->SetFlag(VEntry::FlagNoAltitude, FALSE);
    // Enabling the altitude field on user sport 0 is what lets rowing offer altitude while
    // calories stay off.
    VUserSport& rowing = m_doc.GetUserSportList(0).GetSport();
    rowing.SetFlag(VUserSport::fieldAltitude, TRUE);
    Add<VEntryUser>(kUserSport, VDate(4, 5, 2003))->SetFlag(VEntry::FlagNoAltitude, FALSE);
    // Altitude for weight lifting, a code no sport has for rowing.
    Values().SetInt(kYearlyKey, 100 + VEntry::SportWeight, VEntryViewData::ValueGainedAltitude);
    Values().SetInt(kYearlyKey, 100 + kUserSport, 9);
    // Biking stores ODO distance, which its enabled ODO button keeps, as the first case checks.
    Values().SetInt(kYearlyKey, 100 + VEntry::SportBiking, VEntryViewData::ValueOdoDistance);

    // One row per tab: the tab index to pick, the sport it must show, the expected enabled state
    // of the seven value buttons, and the value code that must end up selected.
    struct Case {
        int tab;
        int sport;
        // Distance, ODO, exercise, total, altitude, calories, trainings
        std::vector<bool> enabled;
        int code;
    };
    // Weight stored altitude but offers no altitude button, so it falls to exercise time, its
    // first enabled value. Rowing's invalid code 9 falls the same way, even though rowing offers
    // altitude.
    const Case cases[] = {
        {0, VEntry::SportBiking, {true, true, true, true, true, true, true}, VEntryViewData::ValueOdoDistance},
        {1, VEntry::SportRunning, {true, false, true, true, false, false, true}, VEntryViewData::ValueExerciseTime},
        {4, VEntry::SportWeight, {false, false, true, true, false, false, true}, VEntryViewData::ValueExerciseTime},
        {5, kUserSport, {false, false, true, true, true, false, true}, VEntryViewData::ValueExerciseTime},
    };
    Yearly([&](AfxDialogView& v, DlgViewYearly& view) {
        for (const Case& c : cases) {
            // Setting the tab selection programmatically does not send TCN_SELCHANGE, so the test
            // builds and sends the notification itself.
            static_cast<CTabCtrl*>(v.Control(IDC_VIEW_SPORT_TABS))->SetCurSel(c.tab);
            NMHDR header = {v.Control(IDC_VIEW_SPORT_TABS)->m_hWnd, IDC_VIEW_SPORT_TABS, TCN_SELCHANGE};
            view.SendMessage(WM_NOTIFY, IDC_VIEW_SPORT_TABS, (LPARAM)&header);
            ASSERT_EQ(view.GetSport(), c.sport);
            int i = 0;
            // The loop relies on the seven value button IDs being consecutive, from distance
            // through trainings, in the order of the enabled vector.
            for (UINT id = IDC_VIEW_VALUE_DISTANCE; id <= IDC_VIEW_VALUE_TRAININGS; ++id, ++i)
                EXPECT_EQ(v.IsEnabled(id), c.enabled[(size_t)i]) << "sport " << c.sport << " button " << id;
            EXPECT_EQ(view.GetValueCode(), c.code) << "sport " << c.sport;
        }
    });
}

// The select-entries dialog is scripted to clear the selection and confirm. Opening it from inside
// the view empties the count there, but after the close both rides are selected again and the
// document is unmodified.
TEST_F(EntryViewTest, ASelectionMadeInTheViewLastsWhileItIsOpen)
{
    Ride(VDate(1, 5, 2003));
    Ride(VDate(2, 5, 2003));
    // The script is queued before the view opens; it runs when the view's Select button raises
    // that dialog.
    m_driver.OnDialog(IDD_SELECT_ENTRIES).Click(IDC_SELECT_CLEAR).Click(IDOK);
    Yearly([&](AfxDialogView& v, DlgViewYearly& view) {
        EXPECT_EQ(v.Text(IDC_VIEW_ENTRY_COUNT), "2 entries");
        // After the selection is cleared, nothing is counted, so the count text becomes "No data"
        // and the chart model is blank.
        view.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_VIEW_SELECT, BN_CLICKED), 0);
        EXPECT_EQ(v.Text(IDC_VIEW_ENTRY_COUNT), "No data");
        EXPECT_TRUE(ModelOf(view).IsBlank());
    });
    EXPECT_EQ(m_doc.GetBikingEntryList().CountSelected(TRUE), 2);
    EXPECT_FALSE(m_doc.IsModified());
}

// A style fixes the sport, value and group. A style whose group is present counts only that
// group's members. One whose group ID matches no group counts the whole selection.
TEST_F(EntryViewTest, AStyleChoosesSportValueAndGroupAndAGroupGoneCountsTheSelection)
{
    Ride(VDate(1, 5, 2003));
    VEntryRunning* counted = Add<VEntryRunning>(VEntry::SportRunning, VDate(2, 5, 2003), 5);
    Add<VEntryRunning>(VEntry::SportRunning, VDate(3, 5, 2003), 7);
    // Group 16 holds only the first running entry, the one with 5 km.
    auto* group = new VSelectGroup((WORD)16);
    group->SetSportType(VEntry::SportRunning);
    group->SetName("Races");
    group->SetMember(TRUE, counted->GetID());
    m_doc.GetSelectList().Insert(group);
    const WORD races = AddStyle("Race distance", VEntryViewData::ViewYearly, VEntry::SportRunning,
                                VEntryViewData::ValueDistance, group->GetID())
                           ->GetID();
    // Group ID 999 is never inserted, so this style points at a group that does not exist.
    const WORD gone = AddStyle("Old group", VEntryViewData::ViewYearly, VEntry::SportRunning,
                               VEntryViewData::ValueTrainings, 999)
                          ->GetID();
    // A monthly style must not appear in the yearly view's list.
    AddStyle("Monthly only", VEntryViewData::ViewMonthly, VEntry::SportBiking, VEntryViewData::ValueDistance);

    Yearly([&](AfxDialogView& v, DlgViewYearly& view) {
        // The styles of the view's kind in list order (by name).
        EXPECT_EQ(v.Items(IDC_VIEW_STYLE_COMBO), (std::vector<CString>{"-- none --", "Old group", "Race distance"}));
        EXPECT_TRUE(v.IsEnabled(IDC_VIEW_STYLE_COMBO));
        EXPECT_EQ(view.GetSport(), VEntry::SportBiking);
        auto* combo = static_cast<CComboBox*>(v.Control(IDC_VIEW_STYLE_COMBO));
        const auto choose = [&](int index) {
            combo->SetCurSel(index);
            view.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_VIEW_STYLE_COMBO, CBN_SELCHANGE), (LPARAM)combo->m_hWnd);
        };
        // Index 2 is "Race distance". It switches the sport to running (tab 1), checks distance
        // and counts only the group's one entry, whose 5 km is the running total at point 366.
        choose(2);
        EXPECT_EQ(view.GetSport(), VEntry::SportRunning);
        EXPECT_EQ(v.Selection(IDC_VIEW_SPORT_TABS), 1);
        EXPECT_EQ(v.Checked(IDC_VIEW_VALUE_DISTANCE), BST_CHECKED);
        EXPECT_EQ(v.Text(IDC_VIEW_ENTRY_COUNT), "1 entry");
        EXPECT_FLOAT_EQ(ModelOf(view).Value(1, 366).value_or(-1), 5);
        // Index 1 is "Old group". Its missing group makes the view count both selected running
        // entries.
        choose(1);
        EXPECT_EQ(v.Text(IDC_VIEW_ENTRY_COUNT), "2 entries");
        EXPECT_EQ(view.GetStyleId(), gone);
    });
    // Key 2 under the yearly store holds the style shown at close.
    EXPECT_EQ(Values().GetWord(kYearlyKey, 2, 0), gone);
    // The two style IDs must differ, or the check on the stored ID would not tell the styles
    // apart.
    EXPECT_NE(races, gone);

    // The stored style applies at the start, on the whole year; once deleted the view opens with
    // none.
    Values().SetInt(kYearlyKey, 120 + VEntry::SportRunning, 60);
    Yearly([&](AfxDialogView& v, DlgViewYearly& view) {
        EXPECT_EQ(view.GetStyleId(), gone);
        EXPECT_EQ(v.Selection(IDC_VIEW_STYLE_COMBO), 1);
        EXPECT_EQ(ModelOf(view).PointCount(), 366);
    });
    // Once the style is deleted, the stored ID matches nothing. The view opens with no style, on
    // running, the sport stored at the earlier close.
    m_doc.GetEntryViewList().Delete(m_doc.GetEntryViewList().FindView(gone));
    Yearly([&](AfxDialogView& v, DlgViewYearly& view) {
        EXPECT_EQ(view.GetStyleId(), 0);
        EXPECT_EQ(v.Selection(IDC_VIEW_STYLE_COMBO), 0);
        EXPECT_EQ(view.GetSport(), VEntry::SportRunning);
    });
}

// The view-styles dialog is scripted before the monthly view opens. Clicking the view's styles
// button runs it, and the style selected at OK is applied to the open view.
TEST_F(EntryViewTest, TheViewStylesManagerHandsBackTheStyleToShow)
{
    Ride(VDate(1, 5, 2003), 10);
    Add<VEntryRunning>(VEntry::SportRunning, VDate(1, 5, 2003), 8);
    const WORD hills =
        AddStyle("Hills", VEntryViewData::ViewMonthly, VEntry::SportRunning, VEntryViewData::ValueDistance)->GetID();
    const WORD coast =
        AddStyle("Coast", VEntryViewData::ViewMonthly, VEntry::SportBiking, VEntryViewData::ValueTrainings)->GetID();
    // Closed on a style, the manager hands it back and the view shows it.
    m_driver.OnDialog(IDD_VIEW_STYLES)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Caption(), "View styles: Monthly view"); })
        .Select(IDC_VIEW_STYLES_LIST, "Hills")
        .Click(IDOK);
    // The view opens without a style; the style ID is only set after the scripted manager returns.
    Monthly(ID_VIEW_MONTHLY, [&](AfxDialogView&, DlgViewMonthly& view) { EXPECT_EQ(view.GetStyleId(), 0); },
            [&](AfxDialogScript& s) {
                s.Click(IDC_MONTHLY_VIEW_STYLES).Do([&](AfxDialogView& v) {
                    auto* view = dynamic_cast<DlgViewMonthly*>(v.Window());
                    EXPECT_EQ(view->GetStyleId(), hills);
                    EXPECT_EQ(view->GetSport(), VEntry::SportRunning);
                    EXPECT_EQ(v.Checked(IDC_VIEW_VALUE_DISTANCE), BST_CHECKED);
                    // The running entry of 8 km falls in May, so series 1 at point 5 holds 8.
                    EXPECT_FLOAT_EQ(ModelOf(*view).Value(1, 5).value_or(-1), 8);
                });
            });
    // Choosing a style in the manager and returning it does not modify the document.
    EXPECT_FALSE(m_doc.IsModified());

    // The style shown deleted: the view shows none, and the document is modified.
    Values().SetWord(kMonthlyKey, 2, coast);
    // Coast is deleted in the manager, which is then left with Escape. The deletion still stands
    // and marks the document modified.
    m_driver.OnDialog(IDD_VIEW_STYLES).Select(IDC_VIEW_STYLES_LIST, "Coast").Key(IDC_VIEW_STYLES_LIST, VK_DELETE).Escape();
    Monthly(ID_VIEW_MONTHLY, [&](AfxDialogView&, DlgViewMonthly& view) { EXPECT_EQ(view.GetStyleId(), coast); },
            [&](AfxDialogScript& s) {
                s.Click(IDC_MONTHLY_VIEW_STYLES).Do([&](AfxDialogView& v) {
                    auto* view = dynamic_cast<DlgViewMonthly*>(v.Window());
                    EXPECT_EQ(view->GetStyleId(), 0);
                    EXPECT_EQ(v.Items(IDC_VIEW_STYLE_COMBO), (std::vector<CString>{"-- none --", "Hills"}));
                    EXPECT_EQ(v.Selection(IDC_VIEW_STYLE_COMBO), 0);
                });
            });
    EXPECT_TRUE(m_doc.IsModified());
    // The close stores 0 for the style, because the style shown no longer exists.
    EXPECT_EQ(Values().GetWord(kMonthlyKey, 2, 99), 0);
}

// With Escape, nothing is stored under keys 1, 2 or running's value key. With OK, biking's default
// value is stored (from leaving its tab), along with running's total time and the default range 1
// to 366.
TEST_F(EntryViewTest, EscapeStoresNothingAndCloseStoresTheViewsItems)
{
    Ride(VDate(1, 5, 2003));
    Add<VEntryRunning>(VEntry::SportRunning, VDate(2, 5, 2003));
    // Switches to tab 1 (running) with a hand-sent TCN_SELCHANGE, then picks total time as the
    // value.
    const auto pickRunningTotalTime = [](AfxDialogView& v, DlgViewYearly& view) {
        static_cast<CTabCtrl*>(v.Control(IDC_VIEW_SPORT_TABS))->SetCurSel(1);
        NMHDR header = {v.Control(IDC_VIEW_SPORT_TABS)->m_hWnd, IDC_VIEW_SPORT_TABS, TCN_SELCHANGE};
        view.SendMessage(WM_NOTIFY, IDC_VIEW_SPORT_TABS, (LPARAM)&header);
        view.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_VIEW_VALUE_TOTAL_TIME, BN_CLICKED), 0);
    };
    // Leaving a tab writes its sport's items; the rest waits for Close.
    Yearly(pickRunningTotalTime, true);
    EXPECT_EQ(Values().Find(kYearlyKey, 1, 0), nullptr);
    EXPECT_EQ(Values().Find(kYearlyKey, 2, 0), nullptr);
    EXPECT_EQ(Values().Find(kYearlyKey, 100 + VEntry::SportRunning, 0), nullptr);

    Yearly(pickRunningTotalTime);
    EXPECT_EQ(Values().GetInt(kYearlyKey, 1, 0), VEntry::SportRunning);
    EXPECT_EQ(Values().GetWord(kYearlyKey, 2, 99), 0);
    // Biking's items were written when its tab was left, running's at the close.
    EXPECT_EQ(Values().GetInt(kYearlyKey, 100 + VEntry::SportBiking, 0), VEntryViewData::ValueExerciseTime);
    EXPECT_EQ(Values().GetInt(kYearlyKey, 100 + VEntry::SportRunning, 0), VEntryViewData::ValueTotalTime);
    // Offsets 120 and 140 hold a sport's first and last day; defaults of 1 and 366 span the whole
    // year.
    EXPECT_EQ(Values().GetInt(kYearlyKey, 120 + VEntry::SportRunning, 0), 1);
    EXPECT_EQ(Values().GetInt(kYearlyKey, 140 + VEntry::SportRunning, 0), 366);
}

// ---- the yearly view

TEST_F(EntryViewTest, YearlyRunningTotalsFromTheFirstOfJanuary)
{
    // Each year gets its own series, 2003 and 2004. The 2004 ride has 0 km and 5400 s, so it shows
    // only in the time values.
    Ride(VDate(1, 1, 2003), 10);
    Ride(VDate(5, 3, 2003), 10);
    Ride(VDate(1, 3, 2004), 0, 5400);
    // Offset 100 plus the sport holds the value code; distance is chosen so the first checks read
    // kilometres.
    Values().SetInt(kYearlyKey, 100 + VEntry::SportBiking, VEntryViewData::ValueDistance);
    Yearly([&](AfxDialogView& v, DlgViewYearly& view) {
        const ChartModel& m = ModelOf(view);
        EXPECT_EQ(v.Text(IDC_VIEW_ENTRY_COUNT), "3 entries");
        ASSERT_EQ(m.PointCount(), 366);
        ASSERT_EQ(m.SeriesCount(), 2);
        EXPECT_EQ(*m.SeriesLegendText(1), "2003");
        EXPECT_EQ(*m.SeriesLegendText(2), "2004");
        const std::vector<float> line = Line(m, 1);
        // Running totals: 5 March 2003 is day 64 of its year, so the 2003 line holds 10 up to
        // point 63 and 20 from point 64.
        for (int point = 1; point <= 366; ++point)
            EXPECT_FLOAT_EQ(line[(size_t)point - 1], point <= 63 ? 10 : 20) << point;
        EXPECT_EQ(m.GraphTitle(), "Distance");
        EXPECT_EQ(m.LeftTitle(), "km");
        // The largest running total, 20, sets the top of the axis.
        EXPECT_FLOAT_EQ(m.YAxisMax(), 20);
        EXPECT_FLOAT_EQ(m.YAxisMin(), 0);
        EXPECT_EQ(m.Label(1), "1.1");
        EXPECT_EQ(m.Label(31), "31.1");
        // Point 61 is labelled "2.3", which shows the labels follow day numbers of a 365-day year.
        EXPECT_EQ(m.Label(61), "2.3");
        EXPECT_EQ(m.SeriesColour(1), 9);
        EXPECT_EQ(m.SeriesColour(2), 10);
        EXPECT_EQ(m.LabelStep(), 30);
        EXPECT_EQ(m.YAxisScaleMode(), 2);

        // Hours: 5400 s is 1.5, from 1 March of the leap year (day index 60) on.
        view.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_VIEW_VALUE_EXERCISE_TIME, BN_CLICKED), 0);
        EXPECT_EQ(m.LeftTitle(), "Hours");
        // Points are day-of-year plus nothing: 1 March 2004 is day 61, so point 60 is still 0 and
        // point 61 holds 1.5 hours.
        EXPECT_FLOAT_EQ(m.Value(2, 60).value_or(-1), 0);
        EXPECT_FLOAT_EQ(m.Value(2, 61).value_or(-1), 1.5f);
        EXPECT_FLOAT_EQ(m.Value(1, 60).value_or(-1), 1);   // 1 March 2003: day index 59
    });
}

// With the range set to days 60 to 90, the chart has 90 - 60 + 1 = 31 points, labelled 1 to 31
// March, but all three rides are counted.
TEST_F(EntryViewTest, YearlyLeapDayAndARangeOfDays)
{
    Ride(VDate(29, 2, 2004));
    Ride(VDate(1, 3, 2003));
    Ride(VDate(1, 12, 2003));
    // Trainings counts entries, so each ride adds 1 to its year's running total.
    Values().SetInt(kYearlyKey, 100 + VEntry::SportBiking, VEntryViewData::ValueTrainings);
    Values().SetInt(kYearlyKey, 120 + VEntry::SportBiking, 60);
    Values().SetInt(kYearlyKey, 140 + VEntry::SportBiking, 90);
    Yearly([&](AfxDialogView& v, DlgViewYearly& view) {
        const ChartModel& m = ModelOf(view);
        // Entries outside the range count all the same.
        EXPECT_EQ(v.Text(IDC_VIEW_ENTRY_COUNT), "3 entries");
        ASSERT_EQ(m.PointCount(), 31);
        EXPECT_EQ(m.Label(1), "1.3");
        EXPECT_EQ(m.Label(31), "31.3");
        // One series per year that has an entry, in ascending order.
        EXPECT_EQ(view.GetYears(), (std::vector<int>{2003, 2004}));
        // Day 60 is 29 February of 2004 and 1 March of 2003.
        EXPECT_FLOAT_EQ(m.Value(1, 1).value_or(-1), 1);
        EXPECT_FLOAT_EQ(m.Value(2, 1).value_or(-1), 1);
        // Within the range, no year goes above 1, so the axis top is 1.
        EXPECT_FLOAT_EQ(m.YAxisMax(), 1);
    });

    // A stored range outside the year goes to its ends; one that ends before it starts draws no
    // points but still counts.
    struct Case {
        int first, last, points;
    };
    // Days -5 to 400 are clamped to 1 and 366, giving 366 points. The range 100 to 90 gives 90 -
    // 100 + 1 < 1, so no points, while the count text is unchanged.
    for (const Case& c : {Case{-5, 400, 366}, Case{100, 90, 0}}) {
        Values().SetInt(kYearlyKey, 120 + VEntry::SportBiking, c.first);
        Values().SetInt(kYearlyKey, 140 + VEntry::SportBiking, c.last);
        Yearly([&](AfxDialogView& v, DlgViewYearly& view) {
            EXPECT_EQ(ModelOf(view).PointCount(), c.points);
            EXPECT_EQ(v.Text(IDC_VIEW_ENTRY_COUNT), "3 entries");
        });
    }
}

// The set-date-range dialog, scripted to 1 to 31 March 2011, is run by the view's Set view button.
// The resulting days 61 and 91 are kept for biking only; running still opens on the full year.
TEST_F(EntryViewTest, SetViewChoosesTheRangeOfDaysOfTheSport)
{
    Ride(VDate(1, 1, 2003), 10);
    Add<VEntryRunning>(VEntry::SportRunning, VDate(1, 1, 2003));
    m_driver.OnDialog(IDD_SELECT_ON_DATE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Caption(), "Set date range"); })
        .SetDate(IDC_DATE_FROM, 2011, 3, 1)
        .SetDate(IDC_DATE_TO, 2011, 3, 31)
        .Click(IDOK);
    // RunView is used directly so the extra script can click Set view while the yearly dialog is
    // open.
    RunView<DlgViewYearly>(ID_VIEW_YEARLY, IDD_VIEW_YEARLY, [](AfxDialogView&, DlgViewYearly&) {}, false,
                           [](AfxDialogScript& s) {
                               s.Click(IDC_YEARLY_SET_VIEW).Do([](AfxDialogView& v) {
                                   auto* view = dynamic_cast<DlgViewYearly*>(v.Window());
                                   // Days of the leap year: 1 March is day 61.
                                   EXPECT_EQ(view->GetFirstDay(), 61);
                                   EXPECT_EQ(view->GetLastDay(), 91);
                                   EXPECT_EQ(ModelOf(*view).PointCount(), 31);
                               });
                           });
    // The chosen range is stored under biking's first- and last-day offsets at close.
    EXPECT_EQ(Values().GetInt(kYearlyKey, 120 + VEntry::SportBiking, 0), 61);
    EXPECT_EQ(Values().GetInt(kYearlyKey, 140 + VEntry::SportBiking, 0), 91);

    // Kept for the sport; another sport has its own.
    Yearly([](AfxDialogView&, DlgViewYearly& view) { EXPECT_EQ(ModelOf(view).PointCount(), 31); });
    // Switching to tab 1 shows running, which has no stored range and so starts at day 1 with 366
    // points.
    m_driver.OnDialog(IDD_VIEW_YEARLY).SelectTab(IDC_VIEW_SPORT_TABS, 1).Do([](AfxDialogView& v) {
        auto* view = dynamic_cast<DlgViewYearly*>(v.Window());
        EXPECT_EQ(view->GetFirstDay(), 1);
        EXPECT_EQ(ModelOf(*view).PointCount(), 366);
    }).Click(IDOK);
    // The command is sent by hand because this script was queued on the driver rather than through
    // the Yearly helper.
    m_doc.OnCmdMsg(ID_VIEW_YEARLY, CN_COMMAND, nullptr, nullptr);
}

// The only ride is unselected, so the sport opened on has no counted entry. The view shows "No
// data", a blank chart and a count of 0.
TEST_F(EntryViewTest, YearlyWithoutCountedEntriesShowsNoData)
{
    Ride(VDate(1, 5, 2003))->SetSelected(0);
    Add<VEntryRunning>(VEntry::SportRunning, VDate(1, 5, 2003));
    Yearly([&](AfxDialogView& v, DlgViewYearly& view) {
        EXPECT_EQ(v.Text(IDC_VIEW_ENTRY_COUNT), "No data");
        EXPECT_TRUE(ModelOf(view).IsBlank());
        EXPECT_EQ(view.GetEntryCount(), 0);
    });
}

// Each case gives the data's max and min and the expected axis top and bottom. For example, 734
// and 12 widen to 740 and 10. A min above the max, as in 0 and 1e9, gives the range 0 to 1. Equal
// values and values that are already round stay as they are.
TEST_F(EntryViewTest, YAxisRule)
{
    struct Case {
        float max, min, top, bottom;
    };
    for (const Case& c : {Case{734, 12, 740, 10}, Case{0.5f, 0.5f, 0.5f, 0.5f}, Case{0, 1e9f, 1, 0},
                          Case{20, 10, 20, 10}, Case{7, 0, 7, 0},
                          // Only values below 0 (cold temperatures): from 0 down by their step.
                          Case{-3, -12.5f, 0, -13}, Case{0, -0.25f, 0, -0.25f}}) {
        // Both outputs are seeded with -1, so a case that leaves them unset fails.
        float top = -1, bottom = -1;
        DlgViewEntries::ComputeYAxis(c.max, c.min, top, bottom);
        EXPECT_FLOAT_EQ(top, c.top) << c.max;
        EXPECT_FLOAT_EQ(bottom, c.bottom) << c.max;
    }
}

// The chart is rendered to an image, and pixels near two plotted points are compared with the
// colour of series 1.
TEST_F(EntryViewTest, YearlyDrawsTheLineOfOneEntry)
{
    Ride(VDate(1, 7, 2003), 10);
    Values().SetInt(kYearlyKey, 100 + VEntry::SportBiking, VEntryViewData::ValueDistance);
    Yearly([&](AfxDialogView&, DlgViewYearly& view) {
        // Converting to RGB32 lets each pixel be compared as a plain QRgb.
        QImage shown = AfxRenderWindow(&view.GetGraph()).convertToFormat(QImage::Format_RGB32);
        // Palette entry 9 is the colour series 1 gets, as the running-totals test checks with
        // SeriesColour(1).
        const QRgb line = ChartPaletteColour(9).rgb();
        // The line at its foot before the ride and at its top after it.
        for (short point : {(short)300, (short)60}) {
            POINT at = {};
            ASSERT_TRUE(view.GetGraph().GetPointPosition(1, point, &at));
            bool found = false;
            // Searching a 5 by 5 pixel box around the point's position allows for the line's width
            // and rounding in its position.
            for (int dx = -2; dx <= 2 && !found; ++dx)
                for (int dy = -2; dy <= 2 && !found; ++dy)
                    found = shown.pixel(at.x + dx, at.y + dy) == line;
            EXPECT_TRUE(found) << point;
        }
    });
}

// DayToDate maps a day into leap year 1980, so 60 is 29 February and 366 is 31 December. DateToDay
// counts as in a leap year, so 1 March is 61 even in 2003.
TEST_F(EntryViewTest, DayOfYearThroughTheLeapYear)
{
    EXPECT_EQ(DlgViewYearly::DayToDate(1), VDate(1, 1, 1980));
    EXPECT_EQ(DlgViewYearly::DayToDate(60), VDate(29, 2, 1980));
    EXPECT_EQ(DlgViewYearly::DayToDate(366), VDate(31, 12, 1980));
    EXPECT_EQ(DlgViewYearly::DateToDay(VDate(1, 3, 2003)), 61);
    EXPECT_EQ(DlgViewYearly::DateToDay(VDate(29, 2, 2004)), 60);
}

// ---- the monthly and weekday view

TEST_F(EntryViewTest, MonthlyBarsPerYearOrOneSummedSeries)
{
    // Rides in March 2002, March 2003 and January 2003 give two yearly series: 10 in March 2002,
    // and 15 in March and 4 in January for 2003.
    Ride(VDate(10, 3, 2002), 10);
    Ride(VDate(20, 3, 2003), 15);
    Ride(VDate(5, 1, 2003), 4);
    Values().SetInt(kMonthlyKey, 100 + VEntry::SportBiking, VEntryViewData::ValueDistance);
    Monthly(ID_VIEW_MONTHLY, [&](AfxDialogView& v, DlgViewMonthly& view) {
        const ChartModel& m = ModelOf(view);
        EXPECT_EQ(v.Caption(), "View monthly");
        // The monthly count text ends in a newline, unlike the yearly one.
        EXPECT_EQ(v.Text(IDC_VIEW_ENTRY_COUNT), "3 entries\n");
        EXPECT_EQ(m.PointCount(), 12);
        ASSERT_EQ(m.SeriesCount(), 2);
        EXPECT_EQ(m.GraphType(), CHART_BARS_3D);
        EXPECT_EQ(v.Checked(IDC_MONTHLY_3D_BARS), BST_CHECKED);
        EXPECT_EQ(m.Label(1), "Jan");
        EXPECT_EQ(m.Label(12), "Dec");
        EXPECT_FLOAT_EQ(m.Value(1, 3).value_or(-1), 10);
        EXPECT_FLOAT_EQ(m.Value(2, 3).value_or(-1), 15);
        EXPECT_FLOAT_EQ(m.Value(2, 1).value_or(-1), 4);
        // Every month labelled; the control scales the axis to the totals.
        EXPECT_EQ(m.LabelStep(), 1);
        EXPECT_NE(m.YAxisScaleMode(), 2);
    }, [](AfxDialogScript& s) { s.Check(IDC_MONTHLY_SHOW_YEARLY, BST_UNCHECKED); });
    // Unchecking "show yearly" is stored as FALSE under biking's offset 120 in the monthly store.
    EXPECT_FALSE(Values().GetBool(kMonthlyKey, 120 + VEntry::SportBiking, TRUE));

    Monthly(ID_VIEW_MONTHLY, [&](AfxDialogView&, DlgViewMonthly& view) {
        const ChartModel& m = ModelOf(view);
        ASSERT_EQ(m.SeriesCount(), 1);
        // With one summed series, March adds 10 and 15 to make 25, and January keeps 4.
        EXPECT_FLOAT_EQ(m.Value(1, 3).value_or(-1), 25);
        EXPECT_FLOAT_EQ(m.Value(1, 1).value_or(-1), 4);
        EXPECT_EQ(m.BarColour(3), 9);
    });
}

// The setup's week start decides the order of the seven points. Starting on Sunday puts Sunday at
// point 1 and Monday at 2. Starting on Monday puts Monday at 1 and Sunday at 7. Point 4 gets no
// ride in either order.
TEST_F(EntryViewTest, WeekdayViewFollowsTheUsersWeek)
{
    Ride(VDate(14, 12, 2003));   // a Sunday
    Ride(VDate(15, 12, 2003));   // a Monday
    // The weekday view keeps its items under the monthly store with 1000 added to each offset, so
    // 1100 and 1120 are its value and show-yearly items for biking.
    Values().SetInt(kMonthlyKey, 1100 + VEntry::SportBiking, VEntryViewData::ValueTrainings);
    Values().SetBool(kMonthlyKey, 1120 + VEntry::SportBiking, FALSE);
    struct Case {
        int weekStart;
        const char* first;
        int sundayPoint;
    };
    for (const Case& c : {Case{0, "Sun", 1}, Case{1, "Mon", 7}}) {
        m_doc.GetSetup().SetWeekStartAt(c.weekStart);
        Monthly(ID_VIEW_WEEKDAY, [&](AfxDialogView& v, DlgViewMonthly& view) {
            const ChartModel& m = ModelOf(view);
            EXPECT_EQ(v.Caption(), "Weekday view");
            ASSERT_EQ(m.PointCount(), 7);
            EXPECT_EQ(m.Label(1), c.first);
            EXPECT_FLOAT_EQ(m.Value(1, c.sundayPoint).value_or(-1), 1);
            EXPECT_FLOAT_EQ(m.Value(1, c.sundayPoint == 1 ? 2 : 1).value_or(-1), 1);
            EXPECT_FLOAT_EQ(m.Value(1, 4).value_or(-1), 0);
        });
    }
}

// Both modes share key 1, the current sport. Gallery, show-yearly and value are per mode, so the
// weekday view opens on running with its own defaults.
TEST_F(EntryViewTest, MonthlyAndWeekdayKeepTheirOwnSettingsAndShareTheSport)
{
    Ride(VDate(1, 5, 2003));
    Add<VEntryRunning>(VEntry::SportRunning, VDate(1, 5, 2003));
    Monthly(ID_VIEW_MONTHLY, [&](AfxDialogView&, DlgViewMonthly& view) {
        EXPECT_EQ(view.GetSport(), VEntry::SportBiking);
    }, [](AfxDialogScript& s) {
        // Tab 1 is running; lines, summed series and total time are chosen there, and all are
        // stored at OK.
        s.SelectTab(IDC_VIEW_SPORT_TABS, 1)
            .Check(IDC_MONTHLY_LINES)
            .Check(IDC_MONTHLY_SHOW_YEARLY, BST_UNCHECKED)
            .Check(IDC_VIEW_VALUE_TOTAL_TIME);
    });
    EXPECT_EQ(Values().GetInt(kMonthlyKey, 1, 0), VEntry::SportRunning);
    // Offset 140 in the monthly store holds the gallery for the monthly mode.
    EXPECT_EQ(Values().GetInt(kMonthlyKey, 140 + VEntry::SportRunning, -1), VEntryViewData::GalleryLines);

    Monthly(ID_VIEW_WEEKDAY, [&](AfxDialogView& v, DlgViewMonthly& view) {
        EXPECT_EQ(view.GetSport(), VEntry::SportRunning);
        EXPECT_EQ(view.GetGallery(), VEntryViewData::Gallery3DBars);
        EXPECT_TRUE(view.IsShowYearly());
        EXPECT_EQ(view.GetValueCode(), VEntryViewData::ValueExerciseTime);
        EXPECT_EQ(v.Checked(IDC_MONTHLY_SHOW_YEARLY), BST_CHECKED);
    });
    Monthly(ID_VIEW_MONTHLY, [&](AfxDialogView& v, DlgViewMonthly& view) {
        EXPECT_EQ(view.GetGallery(), VEntryViewData::GalleryLines);
        EXPECT_EQ(v.Checked(IDC_MONTHLY_LINES), BST_CHECKED);
        EXPECT_FALSE(view.IsShowYearly());
        EXPECT_EQ(view.GetValueCode(), VEntryViewData::ValueTotalTime);
        EXPECT_EQ(ModelOf(view).GraphType(), CHART_LINES);
    });
}

// Switching the gallery changes the chart type but leaves the fill count unchanged, so the entries
// are not read again.
TEST_F(EntryViewTest, AGallerySwitchDrawsAgainWithoutReadingTheEntries)
{
    Ride(VDate(1, 5, 2003));
    Monthly(ID_VIEW_MONTHLY, [&](AfxDialogView&, DlgViewMonthly& view) {
        // The fill count taken before the click is the baseline; an equal count after it means no
        // refill.
        const int fills = view.GetFillCount();
        view.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MONTHLY_BARS, BN_CLICKED), 0);
        EXPECT_EQ(ModelOf(view).GraphType(), CHART_BARS);
        EXPECT_EQ(view.GetFillCount(), fills);
        EXPECT_FALSE(ModelOf(view).IsBlank());
    });

    // In the blank state the choice waits for entries.
    m_doc.GetBikingEntryList().SelectAll(0);
    Monthly(ID_VIEW_MONTHLY, [&](AfxDialogView&, DlgViewMonthly& view) {
        view.SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MONTHLY_LINES, BN_CLICKED), 0);
        EXPECT_EQ(view.GetGallery(), VEntryViewData::GalleryLines);
        EXPECT_TRUE(ModelOf(view).IsBlank());
    });
}

// A style read at open sets the gallery radio button, show-yearly and value. The stored gallery 7
// is overridden.
TEST_F(EntryViewTest, AMonthlyStyleSetsItsGalleryButtonAndShowYearly)
{
    Ride(VDate(1, 5, 2003));
    VEntryViewGallery* style = AddStyle("Bars", VEntryViewData::ViewMonthly, VEntry::SportBiking,
                                        VEntryViewData::ValueTrainings);
    style->SetGallery(VEntryViewData::GalleryBars);
    style->SetShowYearly(FALSE);
    // Key 2 is the monthly mode's style item; the weekday mode reads key 3, checked to be still 0
    // after both closes.
    Values().SetWord(kMonthlyKey, 2, style->GetID());
    Values().SetInt(kMonthlyKey, 140 + VEntry::SportBiking, 7);   // no such gallery
    Monthly(ID_VIEW_MONTHLY, [&](AfxDialogView& v, DlgViewMonthly& view) {
        EXPECT_EQ(view.GetStyleId(), style->GetID());
        EXPECT_EQ(v.Checked(IDC_MONTHLY_BARS), BST_CHECKED);
        EXPECT_EQ(v.Checked(IDC_MONTHLY_SHOW_YEARLY), BST_UNCHECKED);
        EXPECT_EQ(ModelOf(view).GraphType(), CHART_BARS);
        EXPECT_EQ(view.GetValueCode(), VEntryViewData::ValueTrainings);
    });
    // The weekday view keeps its own style item.
    Monthly(ID_VIEW_WEEKDAY, [&](AfxDialogView&, DlgViewMonthly& view) {
        EXPECT_EQ(view.GetStyleId(), 0);
        EXPECT_EQ(view.GetGallery(), VEntryViewData::Gallery3DBars);
    });
    EXPECT_EQ(Values().GetWord(kMonthlyKey, 2, 0), style->GetID());
    EXPECT_EQ(Values().GetWord(kMonthlyKey, 3, 99), 0);
}

} // namespace
