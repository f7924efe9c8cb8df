// "Gearing chart calculator" through its command on a database built in the test: the table and
// the graph of a bike in use in each mode and unit, the hub gears, the bike rows and buttons, the
// blank graph without chainwheels, and the gearing edits that add maintenance entries and mark
// the database changed.
#include <set>

#include "equipment/VBike.h"
#include "equipment/VMaintenance.h"
#include "equipment/VWheel.h"
#include "manage/equipment/GearingIds.h"
#include "tests/support/ok_ways_test_support.h"
#include "tests/views/entry_views_test_support.h"
#include "views/DlgToolGearingCalculator.h"
#include "views/GearingCalculatorIds.h"

using namespace views_test;

namespace {

const std::vector<WORD> kCassette = {11, 12, 13, 14, 15, 17, 19, 21, 23, 25, 28};

class GearingCalculatorTest : public EntryViewTest {
protected:
    void SetUp() override
    {
        EntryViewTest::SetUp();
        // Bike and back wheel get ids of their own, as the maintenance entries tell them apart by id.
        AddWheel("Front", {}, 0);
        m_rear = AddWheel("Rear", kCassette, 210);
        m_racer = AddBike("Racer", {50, 34}, m_rear);
    }
    VWheel* AddWheel(const char* name, const std::vector<WORD>& cogs, float size, const std::vector<float>& hub = {})
    {
        auto* wheel = new VWheel(name);
        wheel->SetPosition(VWheel::positionBack);
        for (size_t i = 0; i < cogs.size(); ++i)
            wheel->SetCog((int)i, cogs[i]);
        wheel->SetGearingWheelSize(size);
        for (size_t i = 0; i < hub.size(); ++i)
            wheel->SetHubRatio((int)i, hub[i]);
        m_doc.GetWheelList().Insert(wheel);
        return wheel;
    }
    VBike* AddBike(const char* name, const std::vector<WORD>& chainwheels, const VWheel* back)
    {
        auto* bike = new VBike(name);
        for (size_t i = 0; i < chainwheels.size(); ++i)
            bike->SetChainwheel((int)i, chainwheels[i]);
        bike->SetBackWheelID(back ? back->GetID() : 0);
        m_doc.GetBikeList().Insert(bike);
        return bike;
    }
    void Run(const std::function<void(AfxDialogScript&)>& steps)
    {
        AfxDialogScript& script = m_driver.OnDialog(IDD_GEARING_CALCULATOR);
        steps(script);
        script.Click(IDOK);
        m_doc.OnCmdMsg(ID_TOOLS_GEARING_CALCULATOR, CN_COMMAND, nullptr, nullptr);
    }
    // The bike of the row in use.
    static AfxDialogScript& Use(AfxDialogScript& s, int row)
    {
        return s.ClickRow(IDC_GEARCALC_BIKES, row).Click(IDC_GEARCALC_USE_BIKE);
    }
    static DlgToolGearingCalculator& Dialog(AfxDialogView& v) { return *dynamic_cast<DlgToolGearingCalculator*>(v.Window()); }
    static const ChartModel& Model(AfxDialogView& v) { return *Dialog(v).GetGraph().GetModel(); }
    // The table's row of the cog.
    static std::vector<CString> CogRow(AfxDialogView& v, const char* cog)
    {
        for (int row = 0; row < v.RowCount(IDC_GEARCALC_TABLE); ++row)
            if (v.RowText(IDC_GEARCALC_TABLE, row, 0) == cog)
                return v.Row(IDC_GEARCALC_TABLE, row);
        ADD_FAILURE() << "no row of cog " << cog;
        return {};
    }
    static int RowImage(AfxDialogView& v, int row)
    {
        LVITEM item = {};
        item.mask = LVIF_IMAGE;
        item.iItem = row;
        static_cast<CListCtrl*>(v.Control(IDC_GEARCALC_BIKES))->GetItem(&item);
        return item.iImage;
    }

    VWheel* m_rear = nullptr;
    VBike* m_racer = nullptr;
};

TEST_F(GearingCalculatorTest, TheBikeInUseGivesASeriesPerChainwheelAndARowPerCogInEachMode)
{
    for (BYTE metric : {1, 0}) {
        SCOPED_TRACE(metric ? "metric" : "miles");
        m_doc.GetSetup().SetUnit(VSetup::UnitSpeed, metric);
        Run([metric](AfxDialogScript& s) {
            s.Do([](AfxDialogView& v) {
                EXPECT_EQ(v.Caption(), "Gearing chart calculator");
                EXPECT_EQ(v.Text(IDC_GEARCALC_BIKE_IN_USE), "(no bike selected)");
                EXPECT_EQ(v.Row(IDC_GEARCALC_BIKES, 0), (std::vector<CString>{"Racer", "2", "Rear", "11", "210.0", "0"}));
                EXPECT_EQ(RowImage(v, 0), DlgToolGearingCalculator::imageComplete);
                EXPECT_FALSE(v.IsEnabled(IDC_GEARCALC_USE_BIKE));
                EXPECT_FALSE(v.IsEnabled(IDC_GEARCALC_CADENCE));
                EXPECT_EQ(v.Text(IDC_GEARCALC_CADENCE), "90");
            });
            Use(s, 0).Do([](AfxDialogView& v) {
                EXPECT_EQ(v.Text(IDC_GEARCALC_BIKE_IN_USE), "Racer & Rear:");
                const ChartModel& m = Model(v);
                EXPECT_EQ(m.SeriesCount(), 2);
                EXPECT_EQ(m.PointCount(), 11);
                EXPECT_FALSE(m.IsBlank());
                EXPECT_EQ(m.Label(10), "25");
                EXPECT_FLOAT_EQ(m.Value(1, 10).value_or(-1), 420.0f);
                EXPECT_EQ(v.Columns(IDC_GEARCALC_TABLE), (std::vector<CString>{"Cog", "50", "34"}));
                EXPECT_EQ(v.RowCount(IDC_GEARCALC_TABLE), 11);
                EXPECT_EQ(CogRow(v, "25")[1], "420.0");
                // The bike in use cannot be used again; the hub has no gears to choose.
                EXPECT_FALSE(v.IsEnabled(IDC_GEARCALC_USE_BIKE));
                EXPECT_FALSE(v.IsEnabled(IDC_GEARCALC_HUB_GEAR));
                EXPECT_FLOAT_EQ(Dialog(v).GetHubRatio(), 1.0f);
            });
            s.Click(IDC_GEARCALC_GEAR_INDEX).Do([](AfxDialogView& v) { EXPECT_EQ(CogRow(v, "25")[1], "2.0000"); });
            s.Click(IDC_GEARCALC_SPEED).Do([metric](AfxDialogView& v) {
                EXPECT_TRUE(v.IsEnabled(IDC_GEARCALC_CADENCE));
                EXPECT_EQ(CogRow(v, "25")[1], metric ? "22.68" : "14.09");
            });
            // Twice the cadence, twice the speed.
            s.SetText(IDC_GEARCALC_CADENCE, "180").Do([metric](AfxDialogView& v) {
                EXPECT_EQ(CogRow(v, "25")[1], metric ? "22.68" : "14.09") << "180 lies outside the range";
            });
            s.SetText(IDC_GEARCALC_CADENCE, "45").Do([metric](AfxDialogView& v) {
                EXPECT_EQ(CogRow(v, "25")[1], metric ? "11.34" : "7.05");
            });
        });
    }
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(GearingCalculatorTest, AModeChosenBeforeAnyBikeWaitsAndTheHighLowLinesFollowTheirBox)
{
    Run([](AfxDialogScript& s) {
        s.Click(IDC_GEARCALC_GEAR_INDEX).Do([](AfxDialogView& v) {
            EXPECT_FALSE(Model(v).Value(1, 1));
            EXPECT_EQ(v.RowCount(IDC_GEARCALC_TABLE), 0);
            EXPECT_FALSE(v.IsEnabled(IDC_GEARCALC_HIGH_LOW));
        });
        Use(s, 0).Do([](AfxDialogView& v) {
            EXPECT_EQ(CogRow(v, "25")[1], "2.0000");
            EXPECT_EQ(Model(v).GetSetting(63), 0);
        });
        s.Check(IDC_GEARCALC_HIGH_LOW).Do([](AfxDialogView& v) { EXPECT_EQ(Model(v).GetSetting(63), 2); });
    });
}

TEST_F(GearingCalculatorTest, HubGearsZeroToothCogsAndBikesWithoutWheelOrChainwheels)
{
    VWheel* hubWheel = AddWheel("Hub", {0, 20}, 200, {0.5f, 1.0f, 1.5f});
    AddBike("Town", {40}, hubWheel);
    VWheel* oneGear = AddWheel("One gear", {16}, 200, {0.8f});
    AddBike("Fixie", {}, oneGear);
    AddBike("Frame", {44}, nullptr);
    Run([](AfxDialogScript& s) {
        // The bikes by name: Fixie, Frame, Racer, Town.
        s.Do([](AfxDialogView& v) {
            // A bike without a back wheel: empty wheel columns, no complete gearing, no wheel buttons.
            EXPECT_EQ(v.Row(IDC_GEARCALC_BIKES, 1), (std::vector<CString>{"Frame", "1", "", "", "", ""}));
            EXPECT_EQ(RowImage(v, 0), DlgToolGearingCalculator::imageIncomplete);
            EXPECT_EQ(RowImage(v, 1), DlgToolGearingCalculator::imageIncomplete);
        });
        s.ClickRow(IDC_GEARCALC_BIKES, 1).Do([](AfxDialogView& v) {
            EXPECT_TRUE(v.IsEnabled(IDC_GEARCALC_BIKE_DATA));
            for (UINT id : {IDC_GEARCALC_USE_BIKE, IDC_GEARCALC_WHEEL_DATA, IDC_GEARCALC_HUB_DATA})
                EXPECT_FALSE(v.IsEnabled(id)) << id;
        });
        // The first hub gear is chosen; another one changes the values.
        Use(s, 3).Do([](AfxDialogView& v) {
            EXPECT_TRUE(v.IsEnabled(IDC_GEARCALC_HUB_GEAR));
            EXPECT_EQ(v.Items(IDC_GEARCALC_HUB_GEAR), (std::vector<CString>{"0.5000", "1.0000", "1.5000"}));
            EXPECT_EQ(v.Row(IDC_GEARCALC_TABLE, 0), (std::vector<CString>{"0", "n/a"}));
            EXPECT_EQ(v.Row(IDC_GEARCALC_TABLE, 1), (std::vector<CString>{"20", "200.0"}));
            EXPECT_FLOAT_EQ(Model(v).Value(1, 1).value_or(-1), 1.0f);
        });
        s.SelectIndex(IDC_GEARCALC_HUB_GEAR, 2).Do([](AfxDialogView& v) {
            EXPECT_FLOAT_EQ(Dialog(v).GetHubRatio(), 1.5f);
            EXPECT_EQ(v.RowText(IDC_GEARCALC_TABLE, 1, 1), "600.0");
            EXPECT_FLOAT_EQ(Model(v).Value(1, 2).value_or(-1), 600.0f);
        });
        // One hub gear is no choice: its ratio does not count. No chainwheels: the blank graph.
        Use(s, 0).Do([](AfxDialogView& v) {
            EXPECT_FALSE(v.IsEnabled(IDC_GEARCALC_HUB_GEAR));
            EXPECT_FLOAT_EQ(Dialog(v).GetHubRatio(), 1.0f);
            EXPECT_TRUE(Model(v).IsBlank());
            EXPECT_EQ(v.Columns(IDC_GEARCALC_TABLE), std::vector<CString>{"Cog"});
        });
    });
}

TEST_F(GearingCalculatorTest, GearingEditsAddMaintenanceEntriesAndMarkTheDatabase)
{
    m_doc.GetSetup().SetOption(VSetup::OptGenerateMaintenance, TRUE);
    const INT_PTR entries = m_doc.GetMaintEntryList().GetCount();
    m_driver.OnDialog(IDD_BIKE_GEARING).SetText(IDC_GEARING_COUNT, "3").Click(IDOK);
    m_driver.OnDialog(IDD_WHEEL_GEARING).SetText(IDC_COGS_WHEEL_SIZE, "200").Click(IDOK);
    m_driver.OnDialog(IDD_HUB_GEARING).SetText(IDC_HUB_COUNT, "3").Click(IDOK);
    Run([](AfxDialogScript& s) {
        Use(s, 0).Click(IDC_GEARCALC_BIKE_DATA).Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Columns(IDC_GEARCALC_TABLE).size(), 4u);
            EXPECT_EQ(v.RowText(IDC_GEARCALC_BIKES, 0, 1), "3");
            EXPECT_EQ(v.SelectedRows(IDC_GEARCALC_BIKES), std::vector<int>{0});
        });
        s.Click(IDC_GEARCALC_WHEEL_DATA).Do([](AfxDialogView& v) { EXPECT_EQ(CogRow(v, "25")[1], "400.0"); });
        s.Click(IDC_GEARCALC_HUB_DATA).Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowText(IDC_GEARCALC_BIKES, 0, 5), "3");
            EXPECT_TRUE(v.IsEnabled(IDC_GEARCALC_HUB_GEAR));
        });
    });
    EXPECT_EQ(m_racer->GetChainwheelCount(), 3);
    EXPECT_FLOAT_EQ(m_rear->GetGearingWheelSize(), 200.0f);
    EXPECT_EQ(m_rear->GetHubRatioCount(), 3);
    // A gearing entry for the bike and one for the wheel; the hub adds none.
    ASSERT_EQ(m_doc.GetMaintEntryList().GetCount(), entries + 2);
    std::set<WORD> objects;
    for (POSITION pos = m_doc.GetMaintEntryList().GetHeadPosition(); pos;)
        objects.insert(VMaintEntryList::EntryAt(m_doc.GetMaintEntryList().GetNext(pos))->GetObjectID());
    EXPECT_TRUE(objects.count(m_racer->GetID()) && objects.count(m_rear->GetID()));
    EXPECT_TRUE(m_doc.IsModified());
}

// A typed count of cogs, chosen from the calculator's wheel button, is what the wheel keeps however
// OK is chosen: the count the field shows when OK runs, after a novice's answer to a lower count
// too, and what the dialog shows when it opens again. Cancel, Escape and the close box keep the
// cogs as they were, without a question.
TEST_F(GearingCalculatorTest, ATypedCogCountIsKeptHoweverOkIsChosen)
{
    using ok_ways::Way;
    struct Case {
        const char* typed;
        int answer;   // the novice's answer to a lower count; 0: none asked
        int kept;
    };
    const Case cases[] = {{"13", 0, 13}, {"5", IDYES, 5}, {"5", IDNO, 11}};
    m_doc.GetSetup().SetOption(VSetup::OptNoviceUser, TRUE);
    for (const Case& c : cases) {
        for (Way way : ok_ways::kWays) {
            SCOPED_TRACE(testing::Message() << c.typed << " " << c.answer << ", " << ok_ways::Name(way));
            m_rear->SetCogCount((int)kCassette.size());
            for (size_t i = 0; i < kCassette.size(); ++i)
                m_rear->SetCog((int)i, kCassette[i]);
            const bool cancels = ok_ways::Cancels(way);
            const int kept = cancels ? 11 : c.kept;
            if (c.answer && !cancels)
                m_driver.OnMessageBox("The number of cog wheels is less than the current setting.\nDo you want to continue?")
                    .Answer(c.answer);
            // The count is the dialog's first field: Shift+Tab goes round to Cancel.
            ok_ways::Choose(m_driver.OnDialog(IDD_WHEEL_GEARING).SetText(IDC_COGS_COUNT, c.typed), m_driver, way, true);
            m_driver.OnDialog(IDD_WHEEL_GEARING)
                .Do([&](AfxDialogView& v) {
                    EXPECT_EQ(v.Text(IDC_COGS_COUNT), CString(std::to_string(kept).c_str()));
                    EXPECT_EQ(v.RowCount(IDC_COGS_LIST), kept);
                })
                .Click(IDCANCEL);
            Run([](AfxDialogScript& s) { s.ClickRow(IDC_GEARCALC_BIKES, 0).Click(IDC_GEARCALC_WHEEL_DATA).Click(IDC_GEARCALC_WHEEL_DATA); });
            EXPECT_EQ(m_rear->GetCogCount(), kept);
        }
    }
}

} // namespace
