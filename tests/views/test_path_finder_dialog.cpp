// "PathFinder" through its command on a database built in the test: the checks of "&Find" in
// their order, the bikes chosen by click and Space, the trail info of a search, the report over
// the trails found with every trail's mark set back, and what "Close" and Escape store.
#include "equipment/VBike.h"
#include "equipment/VTrail.h"
#include "report/engine/VReportFactory.h"
#include "report/engine/VReportList.h"
#include "tests/views/entry_views_test_support.h"
#include "ui/DlgViewTextStrings.h"
#include "views/DlgToolPathFinder.h"
#include "views/PathFinderIds.h"

using namespace views_test;

namespace {

// The store key under which PathFinder keeps its criteria, read and written through Values().
constexpr WORD kKey = PATHFINDER_STORE_KEY;

class PathFinderDialogTest : public EntryViewTest {
protected:
    void SetUp() override
    {
        EntryViewTest::SetUp();
        m_racer = AddBike("Racer");
        m_tourer = AddBike("Tourer");
        m_loop = AddTrail("Loop", 4, 25);
        m_peak = AddTrail("Peak", 9, 40);
        // Only the racer starts chosen, so a search counts the tourer's rides only after a test
        // chooses it.
        m_racer->SetSelected(1);
    }
    VBike* AddBike(const char* name)
    {
        auto* bike = new VBike(name);
        bike->SetSelected(0);
        m_doc.GetBikeList().Insert(bike);
        return bike;
    }
    VTrail* AddTrail(const char* name, int level, float km)
    {
        auto* trail = new VTrail;
        trail->SetName(name);
        trail->SetLevel((WORD)level);
        trail->SetFlag(VTrail::flagLengthKm, TRUE);
        trail->SetLength(km);
        trail->SetSelected(0);
        m_doc.GetTrailList().Insert(trail);
        return trail;
    }
    // A ride of the trail on the bike: exercise time, total time half an hour longer.
    VEntryBiking* RideOn(const VTrail* trail, const VBike* bike, float km, float hours, float altitude = 300)
    {
        // The day is one more than the number of biking entries, so each ride falls on a different
        // day.
        VEntryBiking* ride = Ride(VDate(1 + (int)m_doc.GetBikingEntryList().GetCount(), 5, 2018), km, hours * 3600);
        ride->SetTrailId(trail->GetID());
        ride->SetBikeID(bike->GetID());
        // Total time is exercise time plus 1800 seconds, so a total-time search sees every ride
        // half an hour longer.
        ride->SetTotalTime(hours * 3600 + 1800);
        ride->SetAltitude(altitude);
        return ride;
    }
    void Run(const std::function<void(AfxDialogScript&)>& steps, bool escape = false)
    {
        AfxDialogScript& script = m_driver.OnDialog(IDD_PATHFINDER);
        steps(script);
        // Escape leaves without storing; OK stands for Close, which stores.
        if (escape)
            script.Escape();
        else
            script.Click(IDOK);
        m_doc.OnCmdMsg(ID_TOOLS_PATHFINDER, CN_COMMAND, nullptr, nullptr);
    }
    static std::vector<CString> Column(AfxDialogView& v, UINT list, int column)
    {
        std::vector<CString> texts;
        for (int row = 0; row < v.RowCount(list); ++row)
            texts.push_back(v.RowText(list, row, column));
        return texts;
    }
    // Returns 0 when no window has the focus, which never equals a control id.
    static int Focused() { return CWnd::GetFocus() ? CWnd::GetFocus()->GetDlgCtrlID() : 0; }

    VBike* m_racer = nullptr;
    VBike* m_tourer = nullptr;
    VTrail* m_loop = nullptr;
    VTrail* m_peak = nullptr;
};

TEST_F(PathFinderDialogTest, TheChecksOfFindRunInOrderAndFocusTheFieldAtFault)
{
    RideOn(m_loop, m_racer, 25, 1);
    // With no bike chosen, the first check of Find fails.
    m_racer->SetSelected(0);
    // Each minimum is set above its maximum, so every range check fails in turn until its field is
    // fixed.
    Values().SetInt(kKey, PATHFINDER_ITEM_SKILL_MAX, 3);
    Values().SetInt(kKey, PATHFINDER_ITEM_SKILL_MIN, 5);
    Values().SetFloat(kKey, PATHFINDER_ITEM_DISTANCE_MAX, 10);
    Values().SetFloat(kKey, PATHFINDER_ITEM_DISTANCE_MIN, 20);
    Values().SetFloat(kKey, PATHFINDER_ITEM_ALTITUDE_MAX, 100);
    Values().SetFloat(kKey, PATHFINDER_ITEM_ALTITUDE_MIN, 200);
    Values().SetFloat(kKey, PATHFINDER_ITEM_TIME_MAX, 3600);
    Values().SetFloat(kKey, PATHFINDER_ITEM_TIME_MIN, 7200);
    // The messages are queued in the order the checks run; a check that fires out of order meets
    // the wrong text.
    for (const char* text : {"At least one bikes must be selected.", "Skill level: Maximum value lower than minimum value.",
                             "Distance: Maximum value lower than minimum value.",
                             "Gained altitude: Maximum value lower than minimum value.",
                             "Available time: Maximum value lower than minimum value."})
        m_driver.OnMessageBox(text);
    const auto expectFocus = [](UINT id) { return [id](AfxDialogView&) { EXPECT_EQ(Focused(), (int)id); }; };
    Run([&](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "PathFinder");
            EXPECT_EQ(v.Text(IDC_PATHFINDER_BIKE_COUNT), "2 bike(s)");
            EXPECT_EQ(v.Text(IDC_PATHFINDER_DISTANCE_MAX_UNIT), "km");
            EXPECT_FALSE(v.IsEnabled(IDC_PATHFINDER_REPORT));
        });
        s.Click(IDC_PATHFINDER_FIND).Do(expectFocus(IDC_PATHFINDER_BIKES));
        // Choosing the racer clears the bike check, so Find stops at the skill check and focuses
        // its maximum.
        s.ClickRow(IDC_PATHFINDER_BIKES, 0).Click(IDC_PATHFINDER_FIND).Do(expectFocus(IDC_PATHFINDER_SKILL_MAX));
        s.SetText(IDC_PATHFINDER_SKILL_MAX, "5").Click(IDC_PATHFINDER_FIND).Do(expectFocus(IDC_PATHFINDER_DISTANCE_MAX));
        s.SetText(IDC_PATHFINDER_DISTANCE_MAX, "20").Click(IDC_PATHFINDER_FIND).Do(expectFocus(IDC_PATHFINDER_ALTITUDE_MAX));
        s.SetText(IDC_PATHFINDER_ALTITUDE_MAX, "200").Click(IDC_PATHFINDER_FIND).Do(expectFocus(IDC_PATHFINDER_TIME_MAX));
        // Equal bounds pass every check; nothing fits them.
        s.Key(IDC_PATHFINDER_TIME_MAX, VK_DELETE).Type(IDC_PATHFINDER_TIME_MAX, "20000").Click(IDC_PATHFINDER_FIND);
        s.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_PATHFINDER_TRAIL_COUNT), "0 trail(s) found"); });
    });
    // Being chosen in the dialog is stored on the bike itself.
    EXPECT_TRUE(m_racer->IsSelected()) << "the choice stays with the bike";
    EXPECT_EQ(Values().GetInt(kKey, PATHFINDER_ITEM_SKILL_MAX, 0), 5);
    EXPECT_FLOAT_EQ(Values().GetFloat(kKey, PATHFINDER_ITEM_TIME_MAX, 0), 7200);
}

// A time that cannot be read is refused by Find and by Close with its message, the focus goes
// back to it, and Close stores nothing while it stands.
TEST_F(PathFinderDialogTest, ATimeThatCannotBeReadIsRefusedAndNothingIsStored)
{
    struct Case {
        UINT field;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {IDC_PATHFINDER_TIME_MIN, "7500", "Error reading minimum time."},   // 75 minutes
        {IDC_PATHFINDER_TIME_MIN, "160", "Error reading minimum time."},    // 60 seconds
        {IDC_PATHFINDER_TIME_MAX, "7500", "Error reading maximum time."},
        {IDC_PATHFINDER_TIME_MAX, "16000", "Error reading maximum time."},
    };
    RideOn(m_loop, m_racer, 25, 0.5f);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Two messages are queued for each case: one when Find refuses the time and one when Close
        // does.
        m_driver.OnMessageBox(c.message);
        m_driver.OnMessageBox(c.message);
        Run([&](AfxDialogScript& s) {
            s.SetText(IDC_PATHFINDER_DISTANCE_MIN, "5")
                .Key(c.field, VK_DELETE)
                .Type(c.field, c.typed)
                .Click(IDC_PATHFINDER_FIND)
                .Do([&](AfxDialogView& v) {
                    EXPECT_EQ(Focused(), (int)c.field);
                    EXPECT_EQ(v.Text(IDC_PATHFINDER_TRAIL_COUNT), CString("0 trail(s) found"));
                })
                .Click(IDOK)
                .Do([&](AfxDialogView&) { EXPECT_EQ(Focused(), (int)c.field); });
        }, true);
        // -1 is returned only when nothing was stored, so the refused Close stored neither the
        // times nor the distance typed before them.
        for (WORD item : {PATHFINDER_ITEM_TIME_MIN, PATHFINDER_ITEM_TIME_MAX, PATHFINDER_ITEM_DISTANCE_MIN})
            EXPECT_FLOAT_EQ(Values().GetFloat(kKey, item, -1), -1) << item;
    }
}

TEST_F(PathFinderDialogTest, TheDefaultTimesShowEveryDigit)
{
    Run([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_PATHFINDER_TIME_MIN), "00:06:00");
            EXPECT_EQ(v.Text(IDC_PATHFINDER_TIME_MAX), "01:00:00");
        });
    });
}

TEST_F(PathFinderDialogTest, RidesOnTheChosenBikesGiveTheTrailInfoWithBothTimes)
{
    // Exercise times of 30 and 31 hours: the minimum is the first ride's, not a fixed start.
    RideOn(m_loop, m_racer, 20, 30, 200);
    RideOn(m_loop, m_racer, 30, 31, 400);
    RideOn(m_loop, m_tourer, 25, 30);
    RideOn(m_peak, m_tourer, 25, 30);
    // The stored window runs from 30 to 40 hours of exercise time, which holds both racer rides on
    // the Loop.
    Values().SetFloat(kKey, PATHFINDER_ITEM_TIME_MAX, 40 * 3600.0f);
    Values().SetFloat(kKey, PATHFINDER_ITEM_TIME_MIN, 30 * 3600.0f);
    Values().SetBool(kKey, PATHFINDER_ITEM_EXERCISE_TIME, TRUE);
    m_driver.OnDialog(IDD_VIEW_TEXT_STRINGS).Do([](AfxDialogView& v) {
        EXPECT_EQ(v.Caption(), "Trail info");
        EXPECT_EQ(v.Text(IDC_VIEW_TEXT_LABEL), "&Trail info:");
        // Only the racer's two Loop rides count, since the tourer is not chosen: distances 20 and
        // 30 average 25, altitudes 200 and 400 average 300, and each total time is half an hour
        // above its exercise time.
        EXPECT_EQ(v.Items(IDC_VIEW_TEXT_LIST),
                  (std::vector<CString>{"Loop", "\tMin\tAvg\tMax", "Distances:\t 20.0\t 25.0\t 30.0",
                                        "Gained alt.:\t200.0\t300.0\t400.0", "Exercise time:\t30:00:00\t30:30:00\t31:00:00",
                                        "Total time:\t30:30:00\t31:00:00\t31:30:00", "Entries found:\t2"}));
    }).Click(IDOK);
    Run([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) { EXPECT_EQ(v.Checked(IDC_PATHFINDER_EXERCISE_TIME), BST_CHECKED); });
        s.Click(IDC_PATHFINDER_FIND).Do([](AfxDialogView& v) {
            EXPECT_EQ(Column(v, IDC_PATHFINDER_FOUND, 0), std::vector<CString>{"Loop"});
            EXPECT_EQ(v.RowText(IDC_PATHFINDER_FOUND, 0, 1), "25.00");
            EXPECT_EQ(v.Text(IDC_PATHFINDER_TRAIL_COUNT), "1 trail(s) found");
            // View info stays disabled until a found trail is chosen.
            EXPECT_FALSE(v.IsEnabled(IDC_PATHFINDER_VIEW_INFO));
        });
        s.ClickRow(IDC_PATHFINDER_FOUND, 0).Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDC_PATHFINDER_VIEW_INFO)); });
        s.Click(IDC_PATHFINDER_VIEW_INFO);
        // The total time is what must fit now: 30.5 to 31.5 hours leaves the 31-hour ride out
        // of a window that ends at 31 hours.
        s.Click(IDC_PATHFINDER_TOTAL_TIME).Key(IDC_PATHFINDER_TIME_MAX, VK_DELETE).Type(IDC_PATHFINDER_TIME_MAX, "310000");
        s.Click(IDC_PATHFINDER_FIND).Do([](AfxDialogView& v) {
            const auto& found = dynamic_cast<DlgToolPathFinder*>(v.Window())->GetFoundTrails();
            ASSERT_EQ(found.size(), 1u);
            EXPECT_EQ(found[0]->GetStatistics().GetCount(), 1) << "the 30.5-hour ride on the racer";
        });
        // A click chooses the tourer: its rides count too; Space on it takes it out again.
        s.ClickRow(IDC_PATHFINDER_BIKES, 1).Click(IDC_PATHFINDER_FIND).Do([](AfxDialogView& v) {
            EXPECT_EQ(Column(v, IDC_PATHFINDER_FOUND, 0), (std::vector<CString>{"Loop", "Peak"}));
        });
        s.Key(IDC_PATHFINDER_BIKES, VK_SPACE).Click(IDC_PATHFINDER_FIND).Do([](AfxDialogView& v) {
            EXPECT_EQ(Column(v, IDC_PATHFINDER_FOUND, 0), std::vector<CString>{"Loop"});
        });
    });
    // Space took the tourer out again, and that stays on the bike after Close.
    EXPECT_FALSE(m_tourer->IsSelected());
    // Total time was chosen when Close ran, so exercise time is stored as off.
    EXPECT_FALSE(Values().GetBool(kKey, PATHFINDER_ITEM_EXERCISE_TIME, TRUE));
}

TEST_F(PathFinderDialogTest, TheReportRunsOnTheTrailsFoundAndEveryMarkComesBack)
{
    RideOn(m_loop, m_racer, 25, 0.5f);
    // The Peak is marked beforehand so the test can see the marks set back afterwards.
    m_peak->SetSelected(1);
    Run([](AfxDialogScript& s) {
        // The report button stays disabled because no report template of that type exists yet.
        s.Click(IDC_PATHFINDER_FIND).Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_PATHFINDER_REPORT)); });
    });
    // With a template of the dialog's report type in place, Report opens the Create report sheet.
    m_doc.GetReportTemplateList().Insert(VReportFactory::CreateReport(DlgToolPathFinder::kReportType));
    m_driver.OnSheet("Create report").Do([this](AfxDialogView&) {
        // While the report runs, only the trails found are marked: the Loop on and the Peak off.
        EXPECT_TRUE(m_loop->IsSelected());
        EXPECT_FALSE(m_peak->IsSelected());
    }).Click(IDCANCEL);
    Run([](AfxDialogScript& s) { s.Click(IDC_PATHFINDER_FIND).Click(IDC_PATHFINDER_REPORT); });
    // After the report every mark is as before: the Loop off and the Peak on.
    EXPECT_FALSE(m_loop->IsSelected());
    EXPECT_TRUE(m_peak->IsSelected());
}

TEST_F(PathFinderDialogTest, CloseStoresTheCriteriaAndSortOrdersAndEscapeNothing)
{
    RideOn(m_loop, m_racer, 25, 0.5f);
    Run([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            // The fields open with their defaults because nothing was stored before.
            EXPECT_EQ(v.Text(IDC_PATHFINDER_SKILL_MAX), "9");
            EXPECT_EQ(v.Text(IDC_PATHFINDER_DISTANCE_MIN), "10.0");
            EXPECT_EQ(v.Checked(IDC_PATHFINDER_TOTAL_TIME), BST_CHECKED);
            EXPECT_EQ(Column(v, IDC_PATHFINDER_BIKES, 0), (std::vector<CString>{"Racer", "Tourer"}));
        });
        s.Check(IDC_PATHFINDER_OBJECT_PROPERTIES).SetText(IDC_PATHFINDER_DISTANCE_MIN, "5");
        s.HeaderClick(IDC_PATHFINDER_BIKES, 0).Do([](AfxDialogView& v) {
            EXPECT_EQ(Column(v, IDC_PATHFINDER_BIKES, 0), (std::vector<CString>{"Tourer", "Racer"}));
        });
    }, true);
    EXPECT_FLOAT_EQ(Values().GetFloat(kKey, PATHFINDER_ITEM_DISTANCE_MIN, -1), -1);
    // A box changed without a search keeps what the last search took.
    Run([](AfxDialogScript& s) {
        s.Check(IDC_PATHFINDER_OBJECT_PROPERTIES).SetText(IDC_PATHFINDER_DISTANCE_MIN, "5");
        s.HeaderClick(IDC_PATHFINDER_BIKES, 0);
    });
    EXPECT_FLOAT_EQ(Values().GetFloat(kKey, PATHFINDER_ITEM_DISTANCE_MIN, 0), 5);
    // The box was checked, but no search ran, so the value of the last search is what is stored.
    EXPECT_FALSE(Values().GetBool(kKey, PATHFINDER_ITEM_OBJECT_PROPERTIES, TRUE));
    // One header click on the first column sorts bikes descending, so the order is stored as not
    // ascending, with column 0.
    EXPECT_FALSE(Values().GetBool(kKey, PATHFINDER_ITEM_BIKE_ASCENDING, TRUE));
    EXPECT_EQ(Values().GetInt(kKey, PATHFINDER_ITEM_BIKE_COLUMN, -1), 0);
    // The found list was never sorted by a click, so its stored order is ascending.
    EXPECT_TRUE(Values().GetBool(kKey, PATHFINDER_ITEM_FOUND_ASCENDING, FALSE));
    // Checking the box and then searching stores it as checked.
    Run([](AfxDialogScript& s) { s.Check(IDC_PATHFINDER_OBJECT_PROPERTIES).Click(IDC_PATHFINDER_FIND); });
    EXPECT_TRUE(Values().GetBool(kKey, PATHFINDER_ITEM_OBJECT_PROPERTIES, FALSE));
    // Storing the criteria and sort orders does not mark the database changed.
    EXPECT_FALSE(m_doc.IsModified());
}

} // namespace
