// The criterion buttons of the training entry selection: which are offered per sport, and the
// object, altitude, speed and weekday criteria from their dialogs to the selection.
#include "document/CKiroDoc.h"
#include "core/VRating.h"
#include "core/VValueList.h"
#include "equipment/VBike.h"
#include "equipment/VEquipment.h"
#include "equipment/VTire.h"
#include "equipment/VTrail.h"
#include "equipment/VTraining.h"
#include "equipment/VWeather.h"
#include "equipment/VWheel.h"
#include "log/VEntryBiking.h"
#include "res/ui/KiroResourceIds.h"
#include "select/DlgSelectEntries.h"
#include "select/DlgSelectOnObject.h"
#include "select/SelectCriteriaIds.h"
#include "ui/UiStringIds.h"
#include "select/SelectOnStringIds.h"
#include "select/SelectOnValueIds.h"
#include "tests/support/select_criteria_test_support.h"

using namespace calendar_test;

namespace {

// Control ids of the criterion buttons, used both to click criteria and to name the buttons
// expected to be disabled.
constexpr UINT kTime = 1019, kDistance = 1021, kRoad = 1017, kWeather = 1018, kAltitude = 1022, kSpeed = 1023, kWeekday = 1025;
constexpr UINT kEquipment = 1027, kWheel = 1028, kTire = 1029;

// Rides on Monday 7 May 2018 (bike "Red", dry), Tuesday 8 May (bike "Blue", no road condition)
// and Sunday 13 May (bike "Red", 900 m up); a run; a swim; a weight-lifting entry.
class SelectCriteriaTest : public SelectionDialogTest {
protected:
    // The window is opened before the data is inserted, and Refresh runs at the end so the dialog
    // sees every entry. The three rides get ids 1, 2 and 3 in insertion order, as the road
    // condition test's result {2, 3} shows.
    void SetUp() override
    {
        SelectionDialogTest::SetUp();
        OpenWindow();
        auto* red = new VBike("Red");
        red->SetSport(VEntry::SportBiking);
        m_red = m_doc->GetBikeList().Insert(red);
        auto* blue = new VBike("Blue");
        blue->SetSport(VEntry::SportBiking);
        m_blue = m_doc->GetBikeList().Insert(blue);
        auto* dry = new VRoadCondition("Dry");
        dry->SetSport(VEntry::SportBiking);
        m_dry = m_doc->GetRoadConditionList().Insert(dry);
        m_doc->GetWeatherList().Insert(new VWeather("Sunny"));
        m_doc->GetRatingList().Insert(new VRating("Good"));
        m_doc->GetTrainingList().Insert(new VTraining("Intervals"));
        // Ride 1 uses Red and Dry, ride 2 uses Blue with no road condition, and ride 3 uses Red
        // with altitude 900. The run, swim and weight entries belong to other tabs.
        VEntryBiking* first = Ride(VDate(7, 5, 2018), 3600, 30);
        first->SetObjectId(ObjectTypeBike, m_red);
        first->SetRoadConditionId(m_dry);
        Ride(VDate(8, 5, 2018), 3600, 20)->SetObjectId(ObjectTypeBike, m_blue);
        VEntryBiking* third = Ride(VDate(13, 5, 2018), 7200, 40);
        third->SetObjectId(ObjectTypeBike, m_red);
        third->SetAltitude(900);
        AddTraining<VEntryRunning>(m_doc->GetRunningEntryList(), VDate(9, 5, 2018), 1800, 5);
        AddTraining<VEntrySwimming>(m_doc->GetSwimmingEntryList(), VDate(10, 5, 2018), 1800, 1);
        AddTraining<VEntryWeight>(m_doc->GetWeightEntryList(), VDate(11, 5, 2018), 1800, 0);
        Refresh();
    }

    // The buttons that are off, of the eighteen criteria.
    static std::vector<UINT> Disabled(AfxDialogView& v)
    {
        // Scans the contiguous criterion id range and then the temperature button, which is
        // checked on its own.
        std::vector<UINT> off;
        for (UINT id = IDC_SELECT_CRITERION_FIRST; id <= IDC_SELECT_CRITERION_LAST; ++id)
            if (!v.IsEnabled(id))
                off.push_back(id);
        if (!v.IsEnabled(IDC_SELECT_TEMPERATURE))
            off.push_back(IDC_SELECT_TEMPERATURE);
        return off;
    }

    WORD m_red = 0, m_blue = 0, m_dry = 0;
};

TEST_F(SelectCriteriaTest, TheButtonsFollowTheSportTheCatalogueAndTheGroupKind)
{
    // Disabled buttons come back in id order.
    auto with = [](std::vector<UINT> off) {
        // The expected ids are sorted so each case can list them in any order. The comparison
        // therefore needs Disabled to return them ascending as well.
        std::sort(off.begin(), off.end());
        return off;
    };
    // A select group named Auto, so it can be loaded from the groups list. Once it is loaded on
    // the Bicycling tab, 15 buttons are off and only 1013 to 1015 and the special button stay on.
    auto* rules = new VSelectGroup(1);
    rules->SetName("Auto");
    m_doc->GetSelectList().Insert(rules);
    // Only rides choose by equipment, wheel and tire.
    m_doc->GetEquipmentList().Insert(new VEquipment("Lamp"));
    m_doc->GetWheelList().Insert(new VWheel("Front"));
    m_doc->GetTireList().Insert(new VTire("Slick"));
    OnSelection()
        .Do([&](AfxDialogView& v) { EXPECT_EQ(Disabled(v), with({})); })
        .Select(IDC_SELECT_TABS, "Running")
        .Do([&](AfxDialogView& v) {
            // Running loses road, altitude, speed and the three equipment criteria. Swimming also
            // loses 1013, 1014 and weather, and Weightlifting also loses distance and temperature.
            EXPECT_EQ(Disabled(v), with({kRoad, kAltitude, kSpeed, kEquipment, kWheel, kTire}));
        })
        .Select(IDC_SELECT_TABS, "Swimming")
        .Do([&](AfxDialogView& v) {
            EXPECT_EQ(Disabled(v),
                      with({1013, 1014, kRoad, kWeather, kAltitude, kSpeed, kEquipment, kWheel, kTire}));
        })
        .Select(IDC_SELECT_TABS, "Weightlifting")
        .Do([&](AfxDialogView& v) {
            EXPECT_EQ(Disabled(v), with({1013, 1014, kRoad, kWeather, kDistance, kAltitude, kSpeed, kEquipment,
                                         kWheel, kTire, IDC_SELECT_TEMPERATURE}));
        })
        .Select(IDC_SELECT_TABS, "Bicycling")
        .Select(IDC_SELECT_GROUPS, "Auto")
        .Click(IDC_SELECT_LOAD_GROUP)
        .Do([](AfxDialogView& v) {
            // The first three buttons edit, run and copy the group's rules.
            EXPECT_EQ(Disabled(v).size(), 15u);
            for (UINT id : {1013u, 1014u, 1015u})
                EXPECT_TRUE(v.IsEnabled(id)) << id;
            EXPECT_TRUE(v.IsEnabled(IDC_SELECT_SPECIAL));
        })
        .Click(IDCANCEL);
    Run();
}

TEST_F(SelectCriteriaTest, OneBikeAddsItsRidesInOrModeAndKeepsThemInAndMode)
{
    // Starts with ride 2 selected. Double-clicking Red in Or mode adds rides 1 and 3, giving 3
    // selected.
    m_doc->GetValueList().SetBool(101, 3, TRUE);
    SelectIds({2});
    AfxDialogScript& dialog = OnSelection();
    dialog.Click(IDC_SELECT_BIKE);
    m_driver->OnDialog(IDD_SELECT_ON_OBJECT)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Select on bike");
            EXPECT_EQ(v.Text(IDC_OBJECT_LABEL), "&Bikes:");
            EXPECT_EQ(v.Checked(IDC_OBJECT_FILTER), BST_CHECKED);
            EXPECT_EQ(v.Text(IDC_OBJECT_COUNT), "2 objects");
            EXPECT_EQ(v.Columns(IDC_OBJECT_LIST), (std::vector<CString>{"Name", "Created", "Status"}));
            ASSERT_EQ(v.RowCount(IDC_OBJECT_LIST), 2);
            EXPECT_EQ(v.RowText(IDC_OBJECT_LIST, 0, 0), "Blue");
            EXPECT_EQ(v.RowText(IDC_OBJECT_LIST, 0, 2), "Usable");
        })
        .Check(IDC_OBJECT_FILTER, BST_UNCHECKED)
        .HeaderClick(IDC_OBJECT_LIST, 0)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_OBJECT_LIST, 0, 0), "Red"); })
        .DoubleClickRow(IDC_OBJECT_LIST, 0);
    dialog.Do([](AfxDialogView& v) {
        EXPECT_EQ(v.Text(IDC_SELECT_SELECTED), "3");
    });
    // Clear and then Invert select everything. And mode with Blue then keeps only ride 2, so 1
    // remains selected.
    dialog.Click(IDC_SELECT_CLEAR).Click(IDC_SELECT_INVERT).Click(IDC_SELECT_AND_MODE).Click(IDC_SELECT_BIKE);
    m_driver->OnDialog(IDD_SELECT_ON_OBJECT).Select(IDC_OBJECT_LIST, "Blue").Click(IDOK);
    dialog.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SELECT_SELECTED), "1"); });
    dialog.Click(IDOK);
    Run();
    EXPECT_EQ(Selected(), (std::vector<WORD>{2}));
    VValueList& store = m_doc->GetValueList();
    // Each key is read with a default that differs from the expected value, so a key that was
    // never written would fail these checks.
    EXPECT_FALSE(store.GetBool(101, 3, TRUE));
    EXPECT_FALSE(store.GetBool(1039, 1, TRUE));
    EXPECT_EQ(store.GetInt(1039, 2, -1), 0);
}

TEST_F(SelectCriteriaTest, NothingChosenChangesNothingInOrModeAndClearsAllInAndMode)
{
    SelectIds({1, 3});
    AfxDialogScript& dialog = OnSelection();
    dialog.Click(IDC_SELECT_BIKE);
    // In Or mode, OK with no bike chosen leaves both rides selected. In And mode, Cancel changes
    // nothing, and OK with nothing chosen clears the selection.
    m_driver->OnDialog(IDD_SELECT_ON_OBJECT).Click(IDOK);
    dialog.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SELECT_SELECTED), "2"); });
    dialog.Click(IDC_SELECT_AND_MODE).Click(IDC_SELECT_BIKE);
    m_driver->OnDialog(IDD_SELECT_ON_OBJECT).Click(IDCANCEL);
    dialog.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SELECT_SELECTED), "2"); });
    dialog.Click(IDC_SELECT_BIKE);
    m_driver->OnDialog(IDD_SELECT_ON_OBJECT).Click(IDOK);
    dialog.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SELECT_SELECTED), "0"); });
    dialog.Click(IDOK);
    Run();
    EXPECT_TRUE(Selected().empty());
}

TEST_F(SelectCriteriaTest, TheUndefinedRoadConditionSelectsRidesWithoutOne)
{
    SelectIds({});
    AfxDialogScript& dialog = OnSelection();
    dialog.Click(kRoad);
    m_driver->OnDialog(IDD_SELECT_ON_OBJECT)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Select on road condition");
            EXPECT_EQ(v.Text(IDC_OBJECT_COUNT), "2 objects");
            // The undefined row is listed first and is counted along with Dry, giving "2 objects".
            // Choosing it selects rides 2 and 3, the rides without a road condition.
            EXPECT_EQ(v.RowText(IDC_OBJECT_LIST, 0, 0), "<Undefined ref.>");
        })
        .Select(IDC_OBJECT_LIST, "<Undefined ref.>")
        .Click(IDOK);
    dialog.Click(IDOK);
    Run();
    EXPECT_EQ(Selected(), (std::vector<WORD>{2, 3}));
}

TEST_F(SelectCriteriaTest, AltitudeSpeedAndWeekdaysGoThroughTheirDialogs)
{
    SelectIds({});
    AfxDialogScript& dialog = OnSelection();
    dialog.Click(kAltitude);
    // Altitude from 800 to 1000 selects only ride 3 (900). The speed range 29 to 31 then adds ride
    // 1, which covers 30 in 3600 s, while rides 2 and 3 average 20.
    m_driver->OnDialog(IDD_SELECT_ON_VALUE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Caption(), "Select on Accumulated alt"); })
        .SetText(IDC_VALUE_MIN, "800")
        .SetText(IDC_VALUE_MAX, "1000")
        .Click(IDOK);
    dialog.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SELECT_SELECTED), "1"); });
    dialog.Click(kSpeed);
    m_driver->OnDialog(IDD_SELECT_ON_VALUE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Caption(), "Select on Avg. speed"); })
        .SetText(IDC_VALUE_MIN, "29")
        .SetText(IDC_VALUE_MAX, "31")
        .Click(IDOK);
    dialog.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SELECT_SELECTED), "2"); });
    dialog.Click(IDC_SELECT_CLEAR).Click(kWeekday);
    // OK with no weekday chosen brings up the message and keeps the dialog open. Rows 0 and 6 then
    // select Monday's ride 1 and Sunday's ride 3, but not Tuesday's ride 2.
    m_driver->OnDialog(IDD_SELECT_ON_STRING)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Caption(), "Select on Weekdays"); })
        .Click(IDOK)
        .Do([](AfxDialogView& v) {
            auto* list = static_cast<CListBox*>(v.Control(IDC_SELECT_STRING_LIST));
            list->SetSel(0, TRUE);
            list->SetSel(6, TRUE);
        })
        .Click(IDOK);
    m_driver->OnMessageBox("You must select at least one item in the list.");
    dialog.Click(IDOK);
    Run();
    EXPECT_EQ(Selected(), (std::vector<WORD>{1, 3}));
}

TEST_F(SelectCriteriaTest, DistanceRefusesReversedLimitsAndOffersTheOdometerForRidesOnly)
{
    SelectIds({});
    AfxDialogScript& dialog = OnSelection();
    dialog.Click(kDistance);
    // A maximum below the minimum brings up the message and moves focus to the maximum. From 25 to
    // 45 the rides of 30 and 40 are selected (1 and 3), but not the 20.
    m_driver->OnDialog(IDD_SELECT_ON_DISTANCE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Select on distance");
            EXPECT_EQ(v.Text(IDC_DISTANCE_MIN_UNIT), "km");
            EXPECT_TRUE(v.IsEnabled(IDC_DISTANCE_ODO));
            EXPECT_EQ(v.Checked(IDC_DISTANCE_FIELD), BST_CHECKED);
        })
        .SetText(IDC_DISTANCE_MIN, "25")
        .SetText(IDC_DISTANCE_MAX, "10")
        .Click(IDOK)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Window()->GetFocus(), v.Control(IDC_DISTANCE_MAX)); })
        .SetText(IDC_DISTANCE_MAX, "45")
        .Click(IDOK);
    m_driver->OnMessageBox("Distance: Maximum value lower than minimum value.");
    dialog.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SELECT_SELECTED), "2"); });
    // On the Running tab the odometer and field choices are disabled. Cancelling there leaves the
    // rides already selected.
    dialog.Select(IDC_SELECT_TABS, "Running").Click(kDistance);
    m_driver->OnDialog(IDD_SELECT_ON_DISTANCE)
        .Do([](AfxDialogView& v) {
            EXPECT_FALSE(v.IsEnabled(IDC_DISTANCE_ODO));
            EXPECT_FALSE(v.IsEnabled(IDC_DISTANCE_FIELD_GROUP));
        })
        .Click(IDCANCEL);
    dialog.Click(IDOK);
    Run();
    EXPECT_EQ(Selected(), (std::vector<WORD>{1, 3}));
}

TEST_F(SelectCriteriaTest, TimesMustBeReadableAndInOrderAndTheElapsedTimeCanBeChosen)
{
    // Gives ride 1 a total time of 5000 s that differs from its exercise time of 3600 s, so only
    // the elapsed time choice can select it.
    Rides().GetByID(1)->SetTotalTime(5000);
    SelectIds({});
    AfxDialogScript& dialog = OnSelection();
    dialog.Click(kTime);
    // 7500 is refused as a minimum, and focus returns to the minimum field. Typed digits read as
    // hours, minutes and seconds, as 13000 showing 01:30:00 shows.
    m_driver->OnDialog(IDD_SELECT_ON_TIME)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Select on training time");
            EXPECT_EQ(v.Checked(IDC_TIME_EXERCISE), BST_CHECKED);
        })
        .Type(IDC_TIME_MIN, "7500")
        .Type(IDC_TIME_MAX, "7600")
        .Click(IDOK)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Window()->GetFocus(), v.Control(IDC_TIME_MIN)); })
        .Click(IDCANCEL);
    m_driver->OnMessageBox("Error reading minimum time.");
    dialog.Click(kTime);
    // 5000 means 00:50:00, which is below the 01:30:00 minimum, so the order error appears and
    // focus goes to the maximum.
    m_driver->OnDialog(IDD_SELECT_ON_TIME)
        .Type(IDC_TIME_MIN, "13000")
        .Focus(IDC_TIME_MAX)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_TIME_MAX), "01:30:00"); })
        .Key(IDC_TIME_MAX, VK_DELETE)
        .Type(IDC_TIME_MAX, "5000")
        .Click(IDOK)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Window()->GetFocus(), v.Control(IDC_TIME_MAX)); })
        .Click(IDCANCEL);
    m_driver->OnMessageBox("Time: Maximum value lower than minimum value.");
    dialog.Click(kTime);
    // 12000 to 13000 spans 4800 to 5400 s. That range holds ride 1's total time of 5000 but no
    // exercise time (3600, 3600 or 7200), so checking Total selects ride 1 alone.
    m_driver->OnDialog(IDD_SELECT_ON_TIME)
        .Type(IDC_TIME_MIN, "12000")
        .Key(IDC_TIME_MAX, VK_DELETE)
        .Type(IDC_TIME_MAX, "13000")
        .Check(IDC_TIME_TOTAL)
        .Click(IDOK);
    dialog.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SELECT_SELECTED), "1"); });
    dialog.Click(IDOK);
    Run();
    EXPECT_EQ(Selected(), (std::vector<WORD>{1}));
}

} // namespace
