// The entry sheet's "HRM data" page, the monitor data dialog it opens (recordings downloaded
// through the generic monitor plug-in from small files), the swap-time, end-of-training and
// target-zone checker dialogs, and the value dialog of "Add zone...".
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>

#include "document/CKiroDoc.h"
#include "core/VFileDataList.h"
#include "core/VRating.h"
#include "core/VSetup.h"
#include "entryedit/CheckpointIds.h"
#include "entryedit/ComputerPageIds.h"
#include "entryedit/DlgCtrlEntries.h"
#include "entryedit/DlgHrmDialogs.h"
#include "entryedit/DlgViewHrmSamples.h"
#include "entryedit/EntryEditIds.h"
#include "entryedit/EntryHrmIds.h"
#include "entryedit/EntryNotesIds.h"
#include "entryedit/EntryPageIds.h"
#include "equipment/VBike.h"
#include "equipment/VComputer.h"
#include "equipment/VMonitor.h"
#include "equipment/VTrail.h"
#include "equipment/VTraining.h"
#include "log/VEntryBiking.h"
#include "log/VEntryOptions.h"
#include "log/VHrmData.h"
#include "res/ui/KiroResourceIds.h"
#include "select/SelectOnValueIds.h"
#include "tests/support/calendar_test_support.h"
#include "tests/support/screen_test_support.h"
#include "ui/DlgViewTextStrings.h"
#include "win/win_folders.h"

using namespace calendar_test;

namespace {

// The data-options dialog of the generic plug-in.
constexpr UINT kGenericOptions = 8000;

// Builds a target zone valid from 1.1.1990, so it covers the 2018 rides; `to` lets a zone expire
// earlier. Each caller hands the returned pointer to a zone list.
VHrmData* Zone(int lower, int upper, VDate to = VDate(31, 12, 2062))
{
    auto* zone = new VHrmData;
    zone->Reset();
    // The high limit goes first: Zone(90, 100) shows 90 as the page's low limit in the Reset test.
    zone->SetLimits((WORD)upper, (WORD)lower);
    zone->SetValidFrom(VDate(1, 1, 1990));
    zone->SetValidTo(to);
    return zone;
}

// A bike without a computer, a trail, a rating, two training types and a monitor that reads its
// recordings through the generic plug-in.
class EntryHrmTest : public CalendarViewTest {
protected:
    // Every test starts with the window open, one generic monitor model, the plug-in folder set,
    // and a biking document filled as described above.
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        OpenWindow();
        // The model row's first field, 999, is the same number given to the monitor as its
        // interface type below, so the monitor's downloads go through this row.
        WriteFile("data/hrms.dat", "999;Generic monitor;hrxgeneric.dll;Generic HRM;;100\n");
        KiroGetMonitorModelList().Load(Path("data/hrms.dat"));
        // TearDown clears this folder again, so the setting does not outlive the test.
        AfxSetPluginFolder(KIRO_PLUGIN_FOLDER);

        m_bike = m_doc->GetBikeList().Insert(new VBike("Racer"));
        m_trail = m_doc->GetTrailList().Insert(new VTrail("Loop"));
        m_rating = m_doc->GetRatingList().Insert(new VRating("Good"));
        // Four zones, the second of which expired long before the rides.
        auto* intervals = new VTraining("Intervals");
        // The second zone ends in 2000, long before the 10.11.2018 rides. The monitor takes three
        // zones, so only the first three are examined and the expired one is dropped. That leaves
        // 120-140 and 160-175, and 175-190 is never reached.
        for (VHrmData* zone : {Zone(120, 140), Zone(140, 160, VDate(31, 12, 2000)), Zone(160, 175), Zone(175, 190)})
            intervals->GetZones().Add(zone);
        // The page shows this 60 as the recovery time of a new ride of this type.
        intervals->SetRecoveryTime(60);
        m_intervals = m_doc->GetTrainingList().Insert(intervals);
        auto* endurance = new VTraining("Endurance");
        endurance->GetZones().Add(Zone(100, 110));
        m_endurance = m_doc->GetTrainingList().Insert(endurance);

        m_monitor = new VMonitor("Polar");
        // Switches on the monitor features that the page and its checks use: target zones,
        // recovery timer, average, max and end rates.
        for (int flag : {VMonitor::flagTargetZones, VMonitor::flagRecoveryTimer, VMonitor::flagAverageRate,
                         VMonitor::flagRecordMaxRate, VMonitor::flagRecordEndRate})
            m_monitor->SetFlag(flag, TRUE);
        // Limits how many of a training type's zones a ride takes, as traced for the Intervals
        // zones above.
        m_monitor->SetZoneCount(3);
        m_monitor->SetInterfaceType(999);
        // The maximum comes first. With 220 the messages read "within 1 and 220" or "higher than
        // the maximum value allowed"; one test raises it to 300.
        m_monitor->SetHeartRateRange(220, 0);
        m_monitor->SetRecoveryRange(300, 0);
        // Insert returns the id that makes Polar the default, so a new ride preselects it.
        m_doc->GetMonitorList().SetDefaultMonitor(m_doc->GetMonitorList().Insert(m_monitor));
        // Both checks are off for every test. The last test switches the HRM check on, and then
        // the checker dialog follows OK.
        Options().SetFlag(VEntryOptions::FlagCheckAverageSpeed, FALSE);
        Options().SetFlag(VEntryOptions::FlagCheckHrmAgainstTraining, FALSE);
        // RunEntrySheet and EditEntry run through this manager, bound to the document and to
        // biking.
        m_manager.m_pDoc = m_doc;
        m_manager.SetSport(VEntry::SportBiking);
    }
    void TearDown() override
    {
        AfxSetPluginFolder(nullptr);
        CalendarViewTest::TearDown();
    }

    // Dereferences the biking options directly, so they must exist in the document.
    VEntryOptions& Options() { return *m_doc->GetEntryOptionList().GetByID(VEntry::SportBiking); }
    // Queues a message box the driver expects, with its text and the button it answers with. Like
    // the dialog scripts, it must be queued before the manager call that shows it.
    void Box(const char* text = nullptr, int answer = 0) { m_driver->OnMessageBox(text).Answer(answer); }

    // A stored ride on the bike and trail with a training type.
    VEntryBiking* StoredRide(WORD training)
    {
        // Dated 10.11.2018, the same day that MonitorFile writes as start_date.
        VEntryBiking* ride = Ride(VDate(10, 11, 2018));
        ride->SetBikeID(m_bike);
        ride->SetTrailId(m_trail);
        ride->SetTrainingTypeId(training);
        ride->SetRatingId(m_rating);
        ride->SetMonitorId(m_monitor->GetID());
        ride->SetCount(1);
        ride->SetBlank(FALSE);
        return ride;
    }

    // Sets the General page fields a new ride needs before OK can pass; the training type can be
    // chosen to vary the zones taken.
    static void FillRide(AfxDialogScript& sheet, const char* training = "Intervals")
    {
        sheet.Select(IDC_GENERAL_OBJECT, "Racer")
            .Select(IDC_GENERAL_TRAIL, "Loop")
            .Select(IDC_GENERAL_TRAINING, training)
            .Select(IDC_GENERAL_RATING, "Good")
            .SetText(IDC_GENERAL_DISTANCE, "30")
            .Type(IDC_GENERAL_EXERCISE, "10000")
            .Type(IDC_GENERAL_TOTAL, "11000");
    }

    // The sheet of a stored ride opened on the HRM page (General is the first page).
    AfxDialogScript& EditSheet() { return m_driver->OnSheet("Edit bicycling training").SelectPage(2); }

    // A generic monitor file starting at the time of day with these heart rates, 5 s apart; more
    // gives its laps.
    CString MonitorFile(const char* name, const char* start, std::initializer_list<int> rates, const char* more = "")
    {
        // Writes a file the generic plug-in reads. Each sample has the rate first and then five
        // zeros.
        std::string text = "version=1\nmetric=1\nsample_fields=100000\nstart_date=10.11.2018\nstart_time=";
        text += start;
        // The seconds field holds 5 × count directly, e.g. six rates give 0:00:30. No file here
        // has more than six rates.
        text += "\nsample_interval=5\nexercise_time=0:00:" + std::to_string(5 * rates.size()) +
                "\nsample_data_count=" + std::to_string(rates.size()) + "\ntarget_zone_count=0\nswap_count=0\nbike=0\n" +
                (*more ? more : "lap_times=0\n");
        // Sample keys are numbered from 1.
        int i = 1;
        for (int rate : rates)
            text += "sample" + std::to_string(i++) + "=" + std::to_string(rate) + ",0,0,0,0,0\n";
        // Returns the path WriteFile gives. Tests compare it with stored file names and with the
        // "already loaded" message.
        return WriteFile(name, text);
    }
    // The plug-in's file dialog and its data options, answered with the file.
    void Download(const CString& file)
    {
        // Scripts the two dialogs of one plug-in download: the file dialog gets the path, and the
        // data-options dialog is closed with OK.
        m_driver->OnFileDialog().Path(file);
        m_driver->OnDialog(kGenericOptions).Click(IDOK);
    }

    // Collects one column's text from every row, top to bottom, for comparing whole lists.
    static std::vector<CString> Column(AfxDialogView& v, UINT list, int column)
    {
        std::vector<CString> texts;
        for (int row = 0; row < v.RowCount(list); ++row)
            texts.push_back(v.RowText(list, row, column));
        return texts;
    }

    // Bound to the document and sport in SetUp. Its calls open the sheets and dialogs scripted
    // earlier in each test.
    DlgCtrlEntries m_manager;
    VMonitor* m_monitor = nullptr;
    // Ids returned by Insert in SetUp.
    WORD m_bike = 0, m_trail = 0, m_rating = 0, m_intervals = 0, m_endurance = 0;
};

using Texts = std::vector<CString>;

// ---- the page

TEST_F(EntryHrmTest, ANewRideTakesTheValidZonesOfItsTrainingTypeAndAChangedTypeAsksOnce)
{
    // A new ride on the stack, filled by RunEntrySheet only when the sheet ends with OK.
    VEntryBiking ride;
    // The sheet, its boxes and the OK are all scripted first. Nothing runs until RunEntrySheet at
    // the end opens the sheet and the driver plays the scripts in order.
    AfxDialogScript& sheet = m_driver->OnSheet("New bicycling training");
    FillRide(sheet);
    sheet.SelectPage(2).Do([](AfxDialogView& v) {
        EXPECT_EQ(v.TabTexts(AFX_IDC_TAB_CONTROL),
                  (Texts{"General", "Cyclo-computer", "HRM data", "Notes", "Checkpoints", "Add to select groups", "Race data"}));
        EXPECT_EQ(v.Items(IDC_HRM_MONITOR)[v.Selection(IDC_HRM_MONITOR)], "Polar");
        // Three zones of the monitor examined, the expired second one skipped.
        EXPECT_EQ(Column(v, IDC_HRM_ZONES, 1), (Texts{"120 - 140", "160 - 175"}));
        // The count follows the two zones listed, not the monitor's three.
        EXPECT_EQ(v.Text(IDC_HRM_ZONE_COUNT), "2 target zone(s)");
        EXPECT_EQ(v.Text(IDC_HRM_LOW), "120");
        EXPECT_EQ(v.Text(IDC_HRM_RECOVERY_TIME), "60");
    });
    // Endurance has one zone, 100-110. Switching to it raises two questions in turn: the General
    // page's (answered No) and then the HRM page's (answered Yes).
    sheet.SelectPage(0).Select(IDC_GENERAL_TRAINING, "Endurance").SelectPage(2);
    // The General page's own question keeps the zones; this page asks its own.
    Box("The number of target zones for the selected training type\nis lower than the number of target zones stored "
        "in the training entry.\nDo you want to delete the target zone data stored in the training entry?",
        IDNO);
    Box("Training type has changed. Do you want to use the target zone(s)\ndefined in the new training type?", IDYES);
    sheet.Do([](AfxDialogView& v) { EXPECT_EQ(Column(v, IDC_HRM_ZONES, 1), (Texts{"100 - 110"})); });
    // Back and forth without a change asks nothing.
    sheet.SelectPage(0).SelectPage(2).Click(IDOK);
    // On OK the ride holds Endurance's single zone. GetLimit(TRUE) gives its low limit, 100, as
    // passed first to Zone.
    ASSERT_TRUE(m_manager.RunEntrySheet(&ride, 0));
    ASSERT_EQ(ride.GetZones().GetSize(), 1);
    EXPECT_EQ(ride.GetZones().GetAt(0)->GetLimit(TRUE), 100);
    EXPECT_EQ(ride.GetMonitorId(), m_monitor->GetID());
    // A monitor stays selected, so the no-HRM-data flag stays off.
    EXPECT_FALSE(ride.TestFlag(VEntry::FlagNoHrmData));
}

TEST_F(EntryHrmTest, ResetReloadsTheZonesAndLeavesAZonelessPageFreeToLeave)
{
    // The ride carries its own zone 90-100, which differs from both zones the Intervals type
    // gives.
    VEntryBiking* ride = StoredRide(m_intervals);
    ride->GetZones().Add(Zone(90, 100));
    // Reset throws away the ride's zone and takes the training type's valid zones again. The
    // fields then show the first zone, 120 and 140.
    EditSheet()
        .ClickRow(IDC_HRM_ZONES, 0)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_HRM_LOW), "90"); })
        .Click(IDC_HRM_RESET)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(Column(v, IDC_HRM_ZONES, 1), (Texts{"120 - 140", "160 - 175"}));
            EXPECT_EQ(v.Text(IDC_HRM_LOW), "120");
            EXPECT_EQ(v.Text(IDC_HRM_HIGH), "140");
        })
        .Click(IDOK);
    ASSERT_TRUE(m_manager.EditEntry(ride));
    EXPECT_EQ(ride->GetZones().GetSize(), 2);

    // A monitor without target zones leaves no zone after Reset, and the page is left as usual.
    m_monitor->SetZoneCount(0);
    VEntryBiking* other = StoredRide(m_intervals);
    other->GetZones().Add(Zone(90, 100));
    m_driver->OnSheet("Edit bicycling training")
        .SelectPage(2)
        .Click(IDC_HRM_RESET)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowCount(IDC_HRM_ZONES), 0); })
        .SelectPage(3)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.ActivePage(), 3); })
        .Click(IDOK);
    ASSERT_TRUE(m_manager.EditEntry(other));
    EXPECT_EQ(other->GetZones().GetSize(), 0);
}

TEST_F(EntryHrmTest, ALowLimitAboveTheHighOneIsRefusedAndKeepsTheZone)
{
    VEntryBiking* ride = StoredRide(m_intervals);
    ride->GetZones().Add(Zone(120, 140));
    // Low 150 over high 140: Update refuses, and row 0 keeps 120 - 140. The warning box comes
    // during Update, before Cancel.
    EditSheet()
        .SetText(IDC_HRM_LOW, "150")
        .SetText(IDC_HRM_HIGH, "140")
        .Click(IDC_HRM_UPDATE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_HRM_ZONES, 0, 1), "120 - 140"); })
        .Click(IDCANCEL);
    Box("Low target zone is higher than High target zone.");
    EXPECT_FALSE(m_manager.EditEntry(ride));
    // The refusal is a warning box.
    EXPECT_EQ(m_driver->MessageBoxes()[0].type, (UINT)MB_ICONWARNING);
}

TEST_F(EntryHrmTest, AMonitorWithoutSwitchableZonesShowsAndStoresNoTimeOverOrUnder)
{
    // Without switchable zones only the time within the zone is kept. Over and under show "n/a",
    // and their fields are disabled.
    m_monitor->SetFlag(VMonitor::flagSwitchableZones, FALSE);
    VEntryBiking* ride = StoredRide(m_intervals);
    VHrmData* zone = Zone(120, 140);
    zone->SetTimeOver(100);
    zone->SetTimeIn(200);
    zone->SetTimeUnder(300);
    ride->GetZones().Add(zone);
    EditSheet()
        .Do([](AfxDialogView& v) {
            // 200 s shows as 00:03:20.
            EXPECT_EQ(v.Row(IDC_HRM_ZONES, 0), (Texts{"1", "120 - 140", "n/a", "00:03:20", "n/a"}));
            EXPECT_FALSE(v.IsEnabled(IDC_HRM_OVER));
            EXPECT_TRUE(v.IsEnabled(IDC_HRM_IN));
        })
        .Click(IDOK);
    // The stored zone loses its over and under times (100 and 300 become 0), while within keeps
    // 200.
    ASSERT_TRUE(m_manager.EditEntry(ride));
    zone = ride->GetZones().GetAt(0);
    EXPECT_EQ(zone->GetTimeOver(), 0);
    EXPECT_EQ(zone->GetTimeIn(), 200);
    EXPECT_EQ(zone->GetTimeUnder(), 0);
}

TEST_F(EntryHrmTest, ARecoveryRateCloseToTheEndHeartRateAsksBeforeLeaving)
{
    struct Case {
        const char* rate;
        bool asked;
    };
    // With an end rate of 120, 95 asks and 89 does not, so the limit lies between them. The asked
    // case answers No and stays on page 2.
    for (const Case& c : {Case{"95", true}, Case{"89", false}}) {
        SCOPED_TRACE(c.rate);
        VEntryBiking* ride = StoredRide(m_intervals);
        AfxDialogScript& sheet = EditSheet().SetText(IDC_HRM_END, "120").SetText(IDC_HRM_RECOVERY_RATE, c.rate);
        if (c.asked) {
            sheet.SelectPage(3).Do([](AfxDialogView& v) { EXPECT_EQ(v.ActivePage(), 2); }).Click(IDCANCEL);
            Box("Warning: Recovery value is too high compared to the end heart rate.\nDo you want to continue?", IDNO);
            EXPECT_FALSE(m_manager.EditEntry(ride));
        } else {
            sheet.Click(IDOK);
            ASSERT_TRUE(m_manager.EditEntry(ride));
            EXPECT_EQ(ride->GetHrmEnd(), 120);
            EXPECT_EQ(ride->GetRecoveryRate(), 89);
        }
    }
    // Only the 95 case raised a box.
    EXPECT_EQ(m_driver->MessageBoxes().size(), 1u);
}

TEST_F(EntryHrmTest, NoHeartRateDataStoresOnlyItsFlag)
{
    VEntryBiking* ride = StoredRide(m_intervals);
    ride->SetHrmAverageRate(140);
    // Choosing no HRM data disables the average field and the monitor data button.
    EditSheet().Select(IDC_HRM_MONITOR, "<no HRM data available>").Do([](AfxDialogView& v) {
        EXPECT_FALSE(v.IsEnabled(IDC_HRM_AVERAGE));
        EXPECT_FALSE(v.IsEnabled(IDC_HRM_MONITOR_DATA));
    }).Click(IDOK);
    // Only the flag changes: the average of 140 and the monitor id stay as they were.
    ASSERT_TRUE(m_manager.EditEntry(ride));
    EXPECT_TRUE(ride->TestFlag(VEntry::FlagNoHrmData));
    EXPECT_EQ(ride->GetHrmAverageRate(), 140);
    EXPECT_EQ(ride->GetMonitorId(), m_monitor->GetID());
}

TEST_F(EntryHrmTest, DisabledAndEmbeddedMonitorsAreOfferedOnlyWhereTheyBelong)
{
    // Old is disabled and Watch is embedded. Neither is offered to a ride on Racer, which has no
    // computer.
    auto* old = new VMonitor("Old");
    old->SetFlag(VMonitor::flagDisabled, TRUE);
    const WORD oldId = m_doc->GetMonitorList().Insert(old);
    auto* watch = new VMonitor("Watch");
    watch->SetFlag(VMonitor::flagEmbedded, TRUE);
    const WORD watchId = m_doc->GetMonitorList().Insert(watch);
    auto* computer = new VComputer;
    computer->SetName("Sigma");
    // Watch becomes the monitor of Tourer's computer.
    computer->SetMonitorID(watchId);
    auto* tourer = new VBike("Tourer");
    tourer->SetComputerID(m_doc->GetComputerList().Insert(computer));
    m_doc->GetBikeList().Insert(tourer);

    VEntryBiking* ride = StoredRide(m_intervals);
    EditSheet().Do([](AfxDialogView& v) {
        EXPECT_EQ(v.Items(IDC_HRM_MONITOR), (Texts{"<no HRM data available>", "Polar"}));
    }).Click(IDCANCEL);
    // The sheet was cancelled, so the result is ignored; only the scripted checks matter.
    m_manager.EditEntry(ride);

    // Old is now the ride's own monitor, and the bike becomes Tourer. With that, the list offers
    // all three monitors and keeps Old selected.
    ride->SetMonitorId(oldId);
    m_driver->OnSheet("Edit bicycling training")
        .Select(IDC_GENERAL_OBJECT, "Tourer")
        .SelectPage(2)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Items(IDC_HRM_MONITOR), (Texts{"<no HRM data available>", "Old", "Polar", "Watch"}));
            EXPECT_EQ(v.Items(IDC_HRM_MONITOR)[v.Selection(IDC_HRM_MONITOR)], "Old");
        })
        .Click(IDCANCEL);
    m_manager.EditEntry(ride);
}

TEST_F(EntryHrmTest, APropertyThatDisablesHeartRateDataRefusesThePage)
{
    // The property on Racer refuses the HRM page. The sheet stays on General, and a box explains
    // why.
    m_doc->GetBikeList().GetByID(m_bike)->SetPropertyState(VKiroProperty::disableHrm, VKiroProperty::stateOn);
    VEntryBiking* ride = StoredRide(m_intervals);
    m_driver->OnSheet("Edit bicycling training")
        .SelectPage(2)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.ActivePage(), 0); })
        .Click(IDCANCEL);
    Box("Current property setting has disabled heart rate monitor data.");
    m_manager.EditEntry(ride);
}

TEST_F(EntryHrmTest, AddZoneAsksForTheLimitsAndRefusesAMinimumAboveTheMaximum)
{
    VEntryBiking* ride = StoredRide(m_intervals);
    ride->GetZones().Add(Zone(120, 140));
    // The value dialog opens from the Add zone click. The row check runs after it closes, when 170
    // - 180 has been appended.
    EditSheet().Click(IDC_HRM_ADD_ZONE).Do([](AfxDialogView& v) {
        EXPECT_EQ(Column(v, IDC_HRM_ZONES, 1), (Texts{"120 - 140", "170 - 180"}));
    }).Click(IDOK);
    // Minimum 170 over maximum 150 is refused, and the dialog stays open for the second OK with
    // 180.
    m_driver->OnDialog(IDD_SELECT_ON_VALUE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Target zone");
            EXPECT_EQ(v.Text(IDC_VALUE_MIN_LABEL), "M&inimum target zone");
        })
        .SetText(IDC_VALUE_MIN, "170")
        .SetText(IDC_VALUE_MAX, "150")
        .Click(IDOK)
        .SetText(IDC_VALUE_MAX, "180")
        .Click(IDOK);
    Box("Target zone: Maximum value lower than minimum value.");
    ASSERT_TRUE(m_manager.EditEntry(ride));
    ASSERT_EQ(ride->GetZones().GetSize(), 2);
    // The new zone is second; GetLimit(FALSE) gives its high limit, 180.
    EXPECT_EQ(ride->GetZones().GetAt(1)->GetLimit(FALSE), 180);

    // A limit beyond the monitor's heart rates is no zone of it.
    EditSheet().Click(IDC_HRM_ADD_ZONE).Click(IDOK);
    // 70000 exceeds the monitor's 220, so nothing is added and the ride keeps its two zones.
    m_driver->OnDialog(IDD_SELECT_ON_VALUE).SetText(IDC_VALUE_MIN, "170").SetText(IDC_VALUE_MAX, "70000").Click(IDOK);
    Box("Target zone value is out of range.\nValue must be within 1 and 220.");
    ASSERT_TRUE(m_manager.EditEntry(ride));
    EXPECT_EQ(ride->GetZones().GetSize(), 2);
}

// Numbers that the entry's 16-bit fields cannot hold are refused with the field's range, a heart
// rate above the monitor's with its own message; the largest each field takes is stored as typed.
TEST_F(EntryHrmTest, NumbersBeyondTheirFieldsAreRefusedAndTheLargestAreStoredAsTyped)
{
    // A computer with both cadence fields on, so the Cyclo-computer page shows them.
    auto* computer = new VComputer;
    computer->SetName("Sigma");
    computer->SetFlag(VComputer::flagAverageCadence, TRUE);
    computer->SetFlag(VComputer::flagMaxCadence, TRUE);
    m_doc->GetBikeList().GetByID(m_bike)->SetComputerID(m_doc->GetComputerList().Insert(computer));
    // One field per case: the page holding it, a refused text and its message, the largest text
    // accepted, an optional question, and how to read the stored value back.
    struct Case {
        const char* page;
        UINT field;
        const char* refused;
        CString message;
        const char* largest;
        const char* question;   // asked of the largest value, answered Yes
        std::function<int(VEntryBiking&)> stored;
    };
    // Message shared by the fields whose range is 0 to 65535.
    auto beyondWord = [](const char* name) {
        return CString(name) + " value is out of range.\nValue must be within 0 and 65535.";
    };
    const Case cases[] = {
        {"HRM data", IDC_HRM_AVERAGE, "70000", beyondWord("Average heart rate"), "65535", nullptr,
         [](VEntryBiking& r) { return (int)r.GetHrmAverageRate(); }},
        {"HRM data", IDC_HRM_RECOVERY_RATE, "32001",
         "Recovery rate value is out of range.\nValue must be within -33535 and 32000.", "32000", nullptr,
         [](VEntryBiking& r) { return r.GetRecoveryRate(); }},
        {"HRM data", IDC_HRM_MAX, "221",
         "Max heart rate value is higher than the maximum value\nallowed for this heart rate monitor.", "220", nullptr,
         [](VEntryBiking& r) { return (int)r.GetHrmMax(); }},
        {"HRM data", IDC_HRM_HIGH, "", "High target zone value is out of range.\nValue must be within 1 and 220.",
         "220", nullptr, [](VEntryBiking& r) { return (int)r.GetZones().GetAt(0)->GetLimit(FALSE); }},
        {"Cyclo-computer", IDC_COMPUTER_AVG_CADENCE, "65536", beyondWord("Avg. cadence"), "65535",
         "The Avg. cadence value is abnormal.\nOK to continue?",
         [](VEntryBiking& r) { return (int)r.GetAverageCadence(); }},
        {"Cyclo-computer", IDC_COMPUTER_MAX_CADENCE, "65537", beyondWord("maximum cadence"), "65535",
         "The maximum cadence value is abnormal.\nOK to continue?",
         [](VEntryBiking& r) { return (int)r.GetMaxCadence(); }},
        {"Race data", IDC_RACE_STARTERS, "65537", beyondWord("Number of starters"), "65535", nullptr,
         [](VEntryBiking& r) { return r.GetResult() ? (int)r.GetResult()->GetStarters() : -1; }},
    };
    // Each case opens the sheet twice. First the refused text: OK keeps the sheet with focus in
    // that field, then Cancel leaves EditEntry false. Then the largest text: OK stores it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.GetString());
        VEntryBiking* ride = StoredRide(m_intervals);
        m_driver->OnSheet("Edit bicycling training")
            .Select(AFX_IDC_TAB_CONTROL, c.page)
            .SetText(c.field, c.refused)
            .Click(IDOK)
            .Do([&](AfxDialogView&) {
                CWnd* focus = CWnd::GetFocus();
                // Focus is read while the sheet is still open, right after OK was refused.
                EXPECT_EQ(focus ? focus->GetDlgCtrlID() : 0, (int)c.field);
            })
            .Click(IDCANCEL);
        Box(c.message);
        EXPECT_FALSE(m_manager.EditEntry(ride));

        AfxDialogScript& sheet =
            m_driver->OnSheet("Edit bicycling training").Select(AFX_IDC_TAB_CONTROL, c.page).SetText(c.field, c.largest);
        // The race page is given finishers equal to the starters and position 1, so only the
        // starters value is tested.
        if (c.field == IDC_RACE_STARTERS)
            sheet.SetText(IDC_RACE_FINISHERS, c.largest).SetText(IDC_RACE_POSITION, "1");
        sheet.Click(IDOK);
        // The cadence cases warn of an abnormal value, answered Yes. Every accepted OK here also
        // raises the ODO note.
        if (c.question)
            Box(c.question, IDYES);
        Box("Note: Both ODO before and ODO after is 0.");
        ASSERT_TRUE(m_manager.EditEntry(ride));
        // The stored value equals the typed text read as an int, e.g. "65535" gives 65535.
        EXPECT_EQ(c.stored(*ride), atoi(c.largest));
        // Alone on its trail, the next ride shows no comparison with this one.
        m_doc->GetBikingEntryList().DeleteEntry(ride);
    }
}

// A number that no int holds is no 0 and no other number: each field refuses it with the message
// it gives a number beyond its range, the sheet stays open with the focus in the field, and
// Cancel leaves the stored ride as it was.
TEST_F(EntryHrmTest, NumbersNoIntHoldsAreRefusedWithTheFieldsRangeAndNothingIsStored)
{
    auto* computer = new VComputer;
    computer->SetName("Sigma");
    computer->SetFlag(VComputer::flagAverageCadence, TRUE);
    computer->SetFlag(VComputer::flagMaxCadence, TRUE);
    m_doc->GetBikeList().GetByID(m_bike)->SetComputerID(m_doc->GetComputerList().Insert(computer));
    // The ride carries nonzero values in every field tested, so a refused number that slipped in
    // as 0 or a wrapped value would change them.
    VEntryBiking* ride = StoredRide(m_intervals);
    ride->SetAverageCadence(85);
    ride->SetMaxCadence(110);
    ride->SetHrmAverageRate(140);
    ride->SetHrmMax(180);
    ride->SetHrmEnd(120);
    ride->SetHrmRecoveryTime(60);
    auto* result = new VEntryResult;
    result->SetStarters(20);
    result->SetFinishers(18);
    result->SetPosition(5);
    ride->SetResult(result);
    // Reads the nine numbers in a fixed order, giving -1 for the race fields when the ride has no
    // result.
    auto values = [](const VEntry& entry) {
        const auto& r = static_cast<const VEntryBiking&>(entry);
        const VEntryResult* result = r.GetResult();
        return std::vector<int>{r.GetAverageCadence(), r.GetMaxCadence(), r.GetHrmAverageRate(),
                                r.GetHrmMax(),         r.GetHrmEnd(),      r.GetHrmRecoveryTime(),
                                result ? result->GetStarters() : -1, result ? result->GetFinishers() : -1,
                                result ? result->GetPosition() : -1};
    };
    // Reads the live ride, compared after each cancelled sheet.
    auto stored = [&] { return values(*ride); };
    const std::vector<int> before = stored();

    // Ten digits, more than an int holds; one case uses 23 digits and one a negative ten-digit
    // number.
    const char* tooLarge = "9999999999";
    auto beyondWord = [](const char* name) {
        return CString(name) + " value is out of range.\nValue must be within 0 and 65535.";
    };
    struct Case {
        const char* page;
        UINT field;
        const char* typed;
        CString message;
    };
    const Case cases[] = {
        {"Cyclo-computer", IDC_COMPUTER_AVG_CADENCE, tooLarge, beyondWord("Avg. cadence")},
        {"Cyclo-computer", IDC_COMPUTER_MAX_CADENCE, "99999999999999999999999", beyondWord("maximum cadence")},
        {"Race data", IDC_RACE_STARTERS, tooLarge, beyondWord("Number of starters")},
        {"Race data", IDC_RACE_FINISHERS, tooLarge,
         "Number of finishers value is out of range.\nValue must be within 1 and number of starters."},
        {"Race data", IDC_RACE_POSITION, tooLarge, "Invalid value given."},
        {"HRM data", IDC_HRM_AVERAGE, tooLarge, beyondWord("Average heart rate")},
        {"HRM data", IDC_HRM_AVERAGE, "-9999999999", "Illegal Average heart rate value.\nIt must be 0 or higher."},
        {"HRM data", IDC_HRM_MAX, tooLarge,
         "Max heart rate value is higher than the maximum value\nallowed for this heart rate monitor."},
        {"HRM data", IDC_HRM_END, tooLarge,
         "End heart rate value is higher than the maximum value\nallowed for this heart rate monitor."},
        {"HRM data", IDC_HRM_RECOVERY_TIME, tooLarge, "Recovery time is out of range."},
    };
    // Each field is emptied and then typed into, so the text is exactly the typed one. OK must
    // leave the sheet visible with focus in the field. Cancel then leaves all nine values as
    // before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message.GetString());
        m_driver->OnSheet("Edit bicycling training")
            .Select(AFX_IDC_TAB_CONTROL, c.page)
            .SetText(c.field, "")
            .Type(c.field, c.typed)
            .Click(IDOK)
            .Do([&](AfxDialogView& v) {
                EXPECT_TRUE(v.Window()->IsWindowVisible());
                CWnd* focus = CWnd::GetFocus();
                EXPECT_EQ(focus ? focus->GetDlgCtrlID() : 0, (int)c.field);
            })
            .Click(IDCANCEL);
        Box(c.message);
        EXPECT_FALSE(m_manager.EditEntry(ride));
        EXPECT_EQ(stored(), before);
    }

    // Untouched, OK stores every value the pages show as it was.
    m_driver->OnSheet("Edit bicycling training").Click(IDOK);
    Box("Note: Both ODO before and ODO after is 0.");
    ASSERT_TRUE(m_manager.EditEntry(ride));
    // The values must also survive a save and reopen.
    std::unique_ptr<CKiroDoc> reopened = SavedAndReopened("numbers.kdb");
    const VEntry* again = reopened->GetBikingEntryList().GetByID(ride->GetID());
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(values(*again), before);
}

// ---- the monitor data dialog

TEST_F(EntryHrmTest, ADownloadCancelledAtOnceLeavesAnEmptyListAndOKDisabled)
{
    VEntryBiking* ride = StoredRide(m_intervals);
    // The monitor data dialog opens with the file dialog at once. Cancelling that leaves an empty
    // list: OK, Clear and View disabled, and Download enabled.
    EditSheet().Click(IDC_HRM_MONITOR_DATA).Click(IDCANCEL);
    m_driver->OnFileDialog().Cancel();
    m_driver->OnDialog(IDD_MONITOR_DATA)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowCount(IDC_MONDATA_SAMPLES), 0);
            EXPECT_FALSE(v.IsEnabled(IDOK));
            EXPECT_FALSE(v.IsEnabled(IDC_MONDATA_CLEAR));
            EXPECT_TRUE(v.IsEnabled(IDC_MONDATA_DOWNLOAD));
            EXPECT_FALSE(v.IsEnabled(IDC_MONDATA_VIEW));
            EXPECT_EQ(v.Text(IDC_MONDATA_STATUS), "0 samples");
        })
        .Click(IDCANCEL);
    m_manager.EditEntry(ride);
}

TEST_F(EntryHrmTest, RecordingsAreKeptInTheOrderOfTheirStartAndTheSameStartIsRefused)
{
    // Early and again share the 10:00:00 start, while late starts an hour later.
    const CString late = MonitorFile("late.hrm", "11:00:00", {150, 151});
    const CString early = MonitorFile("early.hrm", "10:00:00", {120, 121, 122});
    const CString again = MonitorFile("again.hrm", "10:00:00", {130});
    VEntryBiking ride;
    AfxDialogScript& sheet = m_driver->OnSheet("New bicycling training");
    FillRide(sheet);
    // The HRM page reads "5 samples" once the dialog has closed: late's two plus early's three,
    // with again refused.
    sheet.SelectPage(2).Click(IDC_HRM_MONITOR_DATA).Do([](AfxDialogView& v) {
        EXPECT_EQ(v.Text(IDC_HRM_SAMPLES), "5 samples");
        EXPECT_TRUE(v.IsVisible(IDC_HRM_SAMPLES));
    }).Click(IDOK);
    // The sheet's button downloads late at once. The two Download clicks then fetch early and
    // again, each after its "delete the current data?" box is answered No.
    Download(late);
    m_driver->OnDialog(IDD_MONITOR_DATA)
        .Click(IDC_MONDATA_DOWNLOAD)
        .Click(IDC_MONDATA_DOWNLOAD)
        .Do([](AfxDialogView& v) {
            // Early's samples come first although it was loaded second, because recordings are
            // ordered by start.
            EXPECT_EQ(Column(v, IDC_MONDATA_SAMPLES, 2), (Texts{"120", "121", "122", "150", "151"}));
            // The fifth row's time, 00:00:20, is 4 × 5 s: times follow the position in the merged
            // list, not each file's own start.
            EXPECT_EQ(v.Row(IDC_MONDATA_SAMPLES, 4), (Texts{"5", "00:00:20", "151", "0.00", "0", "0", "0.0"}));
            EXPECT_EQ(v.Text(IDC_MONDATA_STATUS), "5 samples");
        })
        .Click(IDC_MONDATA_FILES)
        .Click(IDOK);
    Box("Do you want to delete the current data?", IDNO);
    Download(early);
    Box("Do you want to delete the current data?", IDNO);
    Download(again);
    // The same start as early counts as already loaded, and the message names the refused file.
    Box(CString("Error: The specified HRM file ") + again + " is\nalready loaded. Data ignored.");
    // The Files button lists the loaded files in start order, numbered from 1.
    m_driver->OnDialog(IDD_VIEW_TEXT_STRINGS).Do([&](AfxDialogView& v) {
        EXPECT_EQ(v.Caption(), "Loaded HRM files");
        EXPECT_EQ(v.Items(IDC_VIEW_TEXT_LIST), (Texts{"1: " + early, "2: " + late}));
    }).Click(IDOK);
    ASSERT_TRUE(m_manager.RunEntrySheet(&ride, 0));
    ASSERT_TRUE(ride.TestFlag(VEntry::FlagHrmRecording));
    EXPECT_EQ(ride.GetHrmRecording().GetSampleCount(), 5);
    // 120+121+122+150+151 = 664, and 664/5 = 132.8 is stored as 132. The max is 151, and so is the
    // end rate, the last sample.
    EXPECT_EQ(ride.GetHrmAverageRate(), 132);
    EXPECT_EQ(ride.GetHrmMax(), 151);
    EXPECT_EQ(ride.GetHrmEnd(), 151);
}

TEST_F(EntryHrmTest, YesToDeleteTheCurrentDataLeavesOnlyTheNewRecording)
{
    const CString first = MonitorFile("first.hrm", "10:00:00", {120, 121, 122});
    const CString second = MonitorFile("second.hrm", "12:00:00", {140});
    VEntryBiking* ride = StoredRide(m_intervals);
    // The first recording comes from the sheet's button. The Download click then asks to delete
    // it, answered Yes, so only second's single sample and file remain.
    EditSheet().Click(IDC_HRM_MONITOR_DATA).Click(IDOK);
    Download(first);
    m_driver->OnDialog(IDD_MONITOR_DATA)
        .Click(IDC_MONDATA_DOWNLOAD)
        .Do([](AfxDialogView& v) { EXPECT_EQ(Column(v, IDC_MONDATA_SAMPLES, 2), (Texts{"140"})); })
        .Click(IDOK);
    Box("Do you want to delete the current data?", IDYES);
    Download(second);
    ASSERT_TRUE(m_manager.EditEntry(ride));
    EXPECT_EQ(ride->GetHrmRecording().GetSampleCount(), 1);
    EXPECT_EQ(ride->GetHrmRecording().GetFileCount(), 1);
}

TEST_F(EntryHrmTest, AFileThatAStoredEntryHoldsIsRefused)
{
    // The holder ride already names this file, so another ride may not load it.
    const CString file = MonitorFile("used.hrm", "10:00:00", {120});
    VEntryBiking* holder = StoredRide(m_intervals);
    holder->SetFlag(VEntry::FlagHrmRecording, TRUE);
    holder->SetFlag(VEntry::FlagNoHrmData, FALSE);
    holder->GetHrmRecording().AddFileName(file);
    VEntryBiking* ride = StoredRide(m_intervals);
    EditSheet().Click(IDC_HRM_MONITOR_DATA).Click(IDCANCEL);
    Download(file);
    // The refusal must carry exactly this text, as a plain MB_OK box.
    Box("Fil allerede i bruk fra f\xC3\xB8r");
    m_driver->OnDialog(IDD_MONITOR_DATA).Do([](AfxDialogView& v) {
        EXPECT_EQ(v.RowCount(IDC_MONDATA_SAMPLES), 0);
    }).Click(IDCANCEL);
    m_manager.EditEntry(ride);
    EXPECT_EQ(m_driver->MessageBoxes().back().type, (UINT)MB_OK);
}

TEST_F(EntryHrmTest, SamplesAreEditedWithinTheirRangesAndLinkedDataNeither)
{
    // Raising the monitor's range to 300 moves the sample limit with it: 301 is refused and 300
    // accepted.
    m_monitor->SetHeartRateRange(300, 0);
    const CString file = MonitorFile("ride.hrm", "10:00:00", {120, 121});
    VEntryBiking* ride = StoredRide(m_intervals);
    EditSheet().Click(IDC_HRM_MONITOR_DATA).Click(IDOK);
    Download(file);
    // Row 1 is the second sample, so the edit dialog reads "#2" and shows 121.
    m_driver->OnDialog(IDD_MONITOR_DATA)
        .ClickRow(IDC_MONDATA_SAMPLES, 1)
        .Click(IDC_MONDATA_EDIT)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_MONDATA_SAMPLES, 1, 2), "300"); })
        .Click(IDOK);
    m_driver->OnDialog(IDD_EDIT_HRM_SAMPLE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Edit sample: #2");
            EXPECT_EQ(v.Text(IDC_SAMPLE_HEART_RATE), "121");
            EXPECT_FALSE(v.IsEnabled(IDC_SAMPLE_DISTANCE));
        })
        .SetText(IDC_SAMPLE_HEART_RATE, "301")
        .Click(IDOK)
        .SetText(IDC_SAMPLE_HEART_RATE, "300")
        .Click(IDOK);
    // Raised by the first OK with 301; the dialog stays open for 300.
    Box("Please enter an integer between 0 and 300.");
    ASSERT_TRUE(m_manager.EditEntry(ride));
    EXPECT_EQ(ride->GetHrmRecording().GetHeartRate(1), 300);

    // Kept as links to the monitor file, the samples are read from it again: neither the button
    // nor a double click edits them.
    Options().SetFlag(VEntryOptions::FlagHrmAsLinks, TRUE);
    VEntryBiking* linked = StoredRide(m_intervals);
    const WORD id = linked->GetID();
    const CString other = MonitorFile("other.hrm", "09:00:00", {100, 101});
    EditSheet().Click(IDC_HRM_MONITOR_DATA).Click(IDOK);
    Download(other);
    m_driver->OnDialog(IDD_MONITOR_DATA)
        .ClickRow(IDC_MONDATA_SAMPLES, 0)
        .Do([](AfxDialogView& v) {
            EXPECT_FALSE(v.IsEnabled(IDC_MONDATA_EDIT));
            EXPECT_EQ(v.Text(IDC_MONDATA_STATUS), "2 samples, link to 1 file(s)");
        })
        .DoubleClickRow(IDC_MONDATA_SAMPLES, 0)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_MONDATA_SAMPLES, 0, 2), "100"); })
        .Click(IDOK);
    ASSERT_TRUE(m_manager.EditEntry(linked));
    std::unique_ptr<CKiroDoc> reopened = SavedAndReopened("linked.kdb");
    VEntry* stored = reopened->GetBikingEntryList().GetByID(id);
    ASSERT_NE(stored, nullptr);
    // GetHrmData(FALSE) returns the reopened ride's data; it must exist and name the linked file.
    VHrExtMonitorData* data = stored->GetHrmData(FALSE);
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(data->GetFileName(0), other);
    EXPECT_EQ(data->GetHeartRate(0), 100);
}

TEST_F(EntryHrmTest, ClearThenOKRemovesTheRecording)
{
    VEntryBiking* ride = StoredRide(m_intervals);
    ride->SetFlag(VEntry::FlagHrmRecording, TRUE);
    ride->SetFlag(VEntry::FlagNoHrmData, FALSE);
    // A stored recording of three samples and one file name, built without any file.
    ride->GetHrmRecording().AddFileName("/data/old.hrm");
    ride->GetHrmRecording().SetSampleCount(3);
    ride->GetHrmRecording().SetSamplesPresent(TRUE);
    // The check runs after the monitor data dialog has closed, so it sees the page with the
    // recording cleared.
    EditSheet().Click(IDC_HRM_MONITOR_DATA).Do([](AfxDialogView& v) {
        EXPECT_FALSE(v.IsVisible(IDC_HRM_SAMPLES));
    }).Click(IDOK);
    m_driver->OnDialog(IDD_MONITOR_DATA)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowCount(IDC_MONDATA_SAMPLES), 3); })
        .Click(IDC_MONDATA_CLEAR)
        .Click(IDOK);
    Box("Do you want to delete the loaded HR monitor data?", IDYES);
    ASSERT_TRUE(m_manager.EditEntry(ride));
    EXPECT_FALSE(ride->TestFlag(VEntry::FlagHrmRecording));
    EXPECT_EQ(ride->GetHrmRecording().GetSampleCount(), 0);
}

// The sheet of a ride with a recording and target zones: its HRM data page shows whole on the
// desktop, and so do the pages shown before and after it.
TEST_F(EntryHrmTest, OnTheDesktopNoPageOfARideWithSamplesAndZonesScrollsOrIsCut)
{
    // Six samples and the training type's zones give the sheet its fullest HRM page.
    const CString file = MonitorFile("zones.hrm", "10:00:00", {120, 130, 140, 150, 160, 170});
    VEntryBiking* ride = StoredRide(m_intervals);
    // The first edit only loads the recording. The second sheet is the one measured, which must
    // show whole on the desktop.
    EditSheet().Click(IDC_HRM_MONITOR_DATA).Click(IDOK);
    Download(file);
    m_driver->OnDialog(IDD_MONITOR_DATA).Click(IDOK);
    ASSERT_TRUE(m_manager.EditEntry(ride));
    ASSERT_GT(ride->GetHrmRecording().GetSampleCount(), 0);
    ASSERT_GT(ride->GetZones().GetSize(), 0);
    m_driver->OnSheet("Edit bicycling training")
        .Do([](AfxDialogView& v) { screen_test::ExpectShowsWhole(v.Window(), screen_test::Desktop(), "Ride"); })
        .Click(IDCANCEL);
    // The ride's trail has no checkpoints: the Checkpoints page tells so in each round.
    for (int round = 0; round < 2; ++round)
        Box("The checkpoint dialog is not available.\nThe training entry nor the selected trail do have checkpoints.", IDOK);
    m_manager.EditEntry(ride);
}

TEST_F(EntryHrmTest, AMonitorThatStopsAtTheLastLapOffersTheEndOfTheTraining)
{
    // Laps at 10 s and 20 s of a 30 s ride. The confirm dialog preselects lap 2 (row 1), the last
    // before the end.
    m_monitor->SetFlag(VMonitor::flagStopAtLastLap, TRUE);
    // Laps at 10 s and 20 s of a 30 s ride: the last lap before the end is offered.
    const CString file = MonitorFile("laps.hrm", "10:00:00", {150, 140, 130, 120, 110, 100},
                                     "lap_times=2\nlap1=10,0,140,0,0,0\nlap2=20,0,120,0,0,0\n");
    VEntryBiking* ride = StoredRide(m_intervals);
    EditSheet().Click(IDC_HRM_MONITOR_DATA).Click(IDOK);
    Download(file);
    m_driver->OnDialog(IDD_MONITOR_DATA).Click(IDOK);
    m_driver->OnDialog(IDD_HRM_CONFIRM)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.SelectedRows(IDC_CONFIRM_LAPS), (std::vector<int>{1}));
            EXPECT_EQ(v.Row(IDC_CONFIRM_LAPS, 0), (Texts{"1", "00:00:10", "n/a", "140", "n/a", "00:00:20"}));
            EXPECT_EQ(v.Text(IDC_CONFIRM_DURATION), "00:00:30");
        })
        .ClickRow(IDC_CONFIRM_LAPS, 0)
        .Click(IDOK);
    Box("You have selected a different laptime.\nNote that all data after this point will be deleted.\nDo you wish "
        "to continue?",
        IDYES);
    ASSERT_TRUE(m_manager.EditEntry(ride));
    const VHrExtMonitorData& recording = ride->GetHrmRecording();
    EXPECT_EQ(recording.GetDuration(), 10);
    // The cut recording carries both the cut-at-end and the rest-heart-rate flags.
    EXPECT_TRUE(recording.TestFlag(VHrMonitorData::flagCutAtEnd));
    EXPECT_TRUE(recording.TestFlag(VHrMonitorData::flagRestHeartRate));
}

TEST_F(EntryHrmTest, TheRecordingOfAStoredRideSurvivesSaveAndOpen)
{
    const CString file = MonitorFile("kept.hrm", "10:00:00", {120, 130, 140});
    // The id is kept to find the ride again in the reopened document.
    VEntryBiking* ride = StoredRide(m_intervals);
    const WORD id = ride->GetID();
    EditSheet().Click(IDC_HRM_MONITOR_DATA).Click(IDOK);
    Download(file);
    m_driver->OnDialog(IDD_MONITOR_DATA).Click(IDOK);
    ASSERT_TRUE(m_manager.EditEntry(ride));

    const CString path = Path("hrm.kdb");
    ASSERT_TRUE(m_doc->OnSaveDocument(path));
    CKiroDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    const VEntry* stored = reopened.GetBikingEntryList().GetByID(id);
    ASSERT_NE(stored, nullptr);
    ASSERT_TRUE(stored->TestFlag(VEntry::FlagHrmRecording));
    EXPECT_EQ(stored->GetHrmRecording().GetSampleCount(), 3);
    // Index 2 is the third sample, 140, read back after the round trip.
    EXPECT_EQ(stored->GetHrmRecording().GetHeartRate(2), 140);
    EXPECT_EQ(stored->GetHrmRecording().GetFileName(0), file);
}

// The Checkpoints page gave the laps of the stored recording to the checkpoints; a recording of
// fewer laps loaded afterwards leaves the lap menu with the laps it has.
TEST_F(EntryHrmTest, TheLapMenuFollowsARecordingWithFewerLaps)
{
    // A 30 km trail with checkpoints at 10 km (Bridge) and 20 km (Summit).
    VTrail* trail = m_doc->GetTrailList().GetByID(m_trail);
    trail->SetFlag(VTrail::flagLengthKm, TRUE);
    trail->SetLength(30);
    for (float km : {10.0f, 20.0f}) {
        auto* point = new VTrailCheckPoint;
        point->SetName(km < 15 ? "Bridge" : "Summit");
        point->SetDistance(km);
        trail->GetCheckPoints().AddTail(point);
    }
    VEntryBiking* ride = StoredRide(m_intervals);
    ride->SetFlag(VEntry::FlagHrmRecording, TRUE);
    ride->SetFlag(VEntry::FlagNoHrmData, FALSE);
    // The stored recording has three laps, every 600 s and 10 km. The Checkpoints page matches the
    // two checkpoints to laps 1 and 2, at 00:10:00 and 00:20:00.
    VHrExtMonitorData* recording = ride->GetHrmData(TRUE);
    recording->SetSamplesPresent(TRUE);
    recording->SetFlag(VHrMonitorData::flagLaps, TRUE);
    recording->SetFlag(VHrMonitorData::flagDistanceMetric, TRUE);
    for (int lap = 1; lap <= 3; ++lap) {
        VHrmLapData data;
        data.SetTime(600.0f * lap);
        data.SetDistance(10.0f * lap);
        recording->AddLap(data);
    }
    // A file with a single lap at 10 s replaces the stored recording.
    const CString file = MonitorFile("one-lap.hrm", "10:00:00", {120, 130, 140}, "lap_times=1\nlap1=10,0,130,0,0,0\n");
    // Scripts the popup menu that the right click on row 0 opens; the driver records the menus it
    // shows.
    m_driver->OnPopupMenu(0);
    m_driver->OnSheet("Edit bicycling training")
        .Select(AFX_IDC_TAB_CONTROL, "Checkpoints")
        .Do([](AfxDialogView& v) { EXPECT_EQ(Column(v, IDC_CHECKPOINTS_LIST, 4), (Texts{"00:10:00", "00:20:00"})); })
        .Select(AFX_IDC_TAB_CONTROL, "HRM data")
        .Click(IDC_HRM_MONITOR_DATA)
        .Select(AFX_IDC_TAB_CONTROL, "Checkpoints")
        .ClickRow(IDC_CHECKPOINTS_LIST, 0)
        .RightClickRow(IDC_CHECKPOINTS_LIST, 0)
        .Click(IDCANCEL);
    // Runs inside the sheet's click on the monitor data button. Download asks to delete the
    // current data, Yes, and the one-lap file is loaded before the sheet goes back to Checkpoints.
    m_driver->OnDialog(IDD_MONITOR_DATA).Click(IDC_MONDATA_DOWNLOAD).Click(IDOK);
    Box("Do you want to delete the current data?", IDYES);
    Download(file);
    EXPECT_FALSE(m_manager.EditEntry(ride));
    ASSERT_EQ(m_driver->PopupMenus().size(), 1u);
    ASSERT_EQ(m_driver->PopupMenus()[0].size(), 1u);
    // The menu offers only the new recording's lap, at 00:00:10, which no checkpoint uses yet.
    EXPECT_EQ(m_driver->PopupMenus()[0][0].text, "1: 00:00:10: -- not used --");
}

TEST_F(EntryHrmTest, TheMonitorDataDialogAndTheManagerShowTheSamplesGraph)
{
    const CString file = MonitorFile("graph.hrm", "10:00:00", {120, 130, 140});
    VEntryBiking* ride = StoredRide(m_intervals);
    // The graph dialog is read through its chart model: three points, and 140, the file's highest
    // rate, at (1, 3).
    const auto threeSamples = [](AfxDialogView& v) {
        const ChartModel& m = *dynamic_cast<DlgViewGraph*>(v.Window())->GetGraph().GetModel();
        ASSERT_EQ(m.PointCount(), 3);
        EXPECT_FLOAT_EQ(m.Value(1, 3).value_or(-1), 140);
    };
    EditSheet().Click(IDC_HRM_MONITOR_DATA).Click(IDOK);
    // View is clicked while the list is empty. The scripted download and then the samples graph
    // follow.
    m_driver->OnDialog(IDD_MONITOR_DATA).Click(IDC_MONDATA_VIEW).Click(IDOK);
    Download(file);
    m_driver->OnDialog(IDD_VIEW_HRM_SAMPLES).Do(threeSamples).Click(IDOK);
    ASSERT_TRUE(m_manager.EditEntry(ride));

    // The manager's button needs a current entry with a recording.
    m_driver->OnDialog(IDD_ENTRY_MANAGER)
        .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_ENTRIES_VIEW_HR)); })
        .ClickRow(IDC_ENTRIES_LIST, 0)
        .Click(IDC_ENTRIES_VIEW_HR)
        .Click(IDOK);
    m_driver->OnDialog(IDD_VIEW_HRM_SAMPLES).Do(threeSamples).Click(IDOK);
    // Opens the entry manager played by the script above. By then the graph dialog has run twice:
    // from the monitor data dialog and from the manager.
    m_driver->SendCommand(Frame(), ID_DATA_TRAINING_ENTRIES);
    const std::vector<UINT> run = m_driver->DialogsRun();
    EXPECT_EQ(std::count(run.begin(), run.end(), (UINT)IDD_VIEW_HRM_SAMPLES), 2);
}

// ---- swap times, end of training, checker

// A recording with zones 1 (110-130), 2 (0-150: left out of the combo) and 3 (150-170).
void FillZones(VHrExtMonitorData& data)
{
    // The zone list is sized to three before any limit is set.
    data.SetFlag(VHrMonitorData::flagZones, TRUE);
    data.SetListSize(VHrMonitorData::listZoneLimits, 3);
    const int limits[][2] = {{110, 130}, {0, 150}, {150, 170}};
    for (int zone = 0; zone < 3; ++zone) {
        data.SetZoneLimit(zone, limits[zone][0], FALSE);
        data.SetZoneLimit(zone, limits[zone][1], TRUE);
    }
}

TEST_F(EntryHrmTest, SwapsToTheSameZoneInARowAreRefusedAndEqualTimesKeepTheirOrder)
{
    VHrExtMonitorData data;
    FillZones(data);
    // Swap zones are stored from 0 but shown from 1. Zone 1 shows as "2" with 0 - 150, and 7 lies
    // beyond the three zones, shows "8" and marks its row Error while OK is disabled.
    data.AddSwap(VHrmSwapData(60, 1));
    data.AddSwap(VHrmSwapData(120, 7));
    DlgMonitorSwaptimes dialog;
    dialog.m_pData = &data;
    m_driver->OnDialog(IDD_MONITOR_SWAPTIMES)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Items(IDC_SWAP_ZONE), (Texts{"Zone 1 (110 - 130)", "Zone 3 (150 - 170)"}));
            EXPECT_EQ(v.Row(IDC_SWAP_LIST, 0), (Texts{"1", "00:01:00", "2", "0 - 150"}));
            EXPECT_EQ(v.RowText(IDC_SWAP_LIST, 1, 3), "Error");
            EXPECT_FALSE(v.IsEnabled(IDOK));
        })
        // Editing the swap to zone 2, which the combo does not offer, leaves no choice.
        .ClickRow(IDC_SWAP_LIST, 0)
        .Click(IDC_SWAP_EDIT)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Selection(IDC_SWAP_ZONE), -1);
            EXPECT_EQ(v.Text(IDC_SWAP_EDIT), "&Update");
            EXPECT_FALSE(v.IsEnabled(IDC_SWAP_LIST));
        })
        .Click(IDC_SWAP_EDIT)
        .Click(IDCANCEL)
        .Do([](AfxDialogView& v) {
            EXPECT_TRUE(v.IsVisible(IDC_SWAP_LIST));
            EXPECT_EQ(v.Text(IDC_SWAP_EDIT), "&Edit");
        })
        // Two swaps to zone 1 in a row, the second at the time of the first swap.
        .Click(IDC_SWAP_NEW)
        .Type(IDC_SWAP_TIME, "100")
        .Select(IDC_SWAP_ZONE, "Zone 1 (110 - 130)")
        .Click(IDC_SWAP_EDIT)
        .Click(IDC_SWAP_NEW)
        .Type(IDC_SWAP_TIME, "100")
        .Select(IDC_SWAP_ZONE, "Zone 1 (110 - 130)")
        .Click(IDC_SWAP_EDIT)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(Column(v, IDC_SWAP_LIST, 1), (Texts{"00:01:00", "00:01:00", "00:01:00", "00:02:00"}));
            EXPECT_EQ(Column(v, IDC_SWAP_LIST, 2), (Texts{"2", "1", "1", "8"}));
        })
        .Click(IDOK)
        .ClickRow(IDC_SWAP_LIST, 2)
        .Click(IDC_SWAP_DELETE)
        .Click(IDOK);
    Box("At least one target zone must be selected.");
    Box("Error: Illegal swaptime data at location #3.\nThe same target zone is used by the previous entry.");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.m_bChanged);
    ASSERT_EQ(data.GetSwapCount(), 3);
    EXPECT_EQ(data.GetSwap(1).GetZone(), 0);
}

TEST_F(EntryHrmTest, CancelWithChangedSwapsAsks)
{
    VHrExtMonitorData data;
    FillZones(data);
    // The dialog works on its own copy until OK. Cancel asks first: No keeps the dialog open, Yes
    // closes it, and the deletion never reaches data.
    data.AddSwap(VHrmSwapData(60, 0));
    DlgMonitorSwaptimes dialog;
    dialog.m_pData = &data;
    m_driver->OnDialog(IDD_MONITOR_SWAPTIMES)
        .ClickRow(IDC_SWAP_LIST, 0)
        .Click(IDC_SWAP_DELETE)
        .Click(IDCANCEL)
        .Click(IDCANCEL);
    const char* ask = "Note: The swaptime data has been changed. If you cancel this operation\nthe changes will be lost. "
                      "Do you want to cancel this operation?";
    Box(ask, IDNO);
    Box(ask, IDYES);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(data.GetSwapCount(), 1);
}

TEST_F(EntryHrmTest, TheCheckerComparesTheSharesWithTheGoalsOfTheTrainingType)
{
    VTraining training("Intervals");
    // Goal bands in percent of the zone time, with an expected average of 150 and a deviation of
    // 5.
    training.SetMinOverZone(0);
    training.SetMaxOverZone(25);
    training.SetMinInZone(50);
    training.SetMaxInZone(100);
    training.SetMinUnderZone(0);
    training.SetMaxUnderZone(10);
    training.SetAverageRate(150);
    training.SetDeviation(5);
    VEntryBiking ride;
    // 100 + 240 + 60 = 400 s in all, so 100 s over is 25.0 %, exactly at the maximum.
    VHrmData* zone = Zone(120, 140);
    zone->SetTimeOver(100);
    zone->SetTimeIn(240);
    zone->SetTimeUnder(60);
    ride.GetZones().Add(zone);
    ride.SetHrmAverageRate(156);
    struct Case {
        float over;
        const char* share;
        const char* status;
    };
    // A share exactly at the maximum is within the goal.
    for (const Case& c : {Case{100, "25.0", "Within"}, Case{101, "25.2", "Over"}}) {
        zone->SetTimeOver(c.over);
        DlgHrmChecker checker;
        checker.m_pEntry = &ride;
        checker.m_pTraining = &training;
        m_driver->OnDialog(IDD_HRM_CHECKER).Do([&](AfxDialogView& v) {
            EXPECT_EQ(Column(v, IDC_CHECKER_LIST, 0), (Texts{"Time over", "Time within", "Time under", "Avg. rate"}));
            EXPECT_EQ(v.RowText(IDC_CHECKER_LIST, 0, 2), c.share);
            EXPECT_EQ(v.RowText(IDC_CHECKER_LIST, 0, 4), c.status);
            EXPECT_EQ(v.RowText(IDC_CHECKER_LIST, 0, 3), "  0.0 -  25.0");
            // 156 is 6 above 150, which is 4.0 % of 150. That lies within the deviation of 5.0, so
            // the row reads Within.
            EXPECT_EQ(v.Row(IDC_CHECKER_LIST, 3), (Texts{"Avg. rate", "156", "4.0", "150 \xC2\xB1  5.0", "Within"}));
        }).Click(IDOK);
        checker.DoModal();
    }
    // Without an expected average there is nothing to compare.
    training.SetAverageRate(0);
    DlgHrmChecker checker;
    checker.m_pEntry = &ride;
    checker.m_pTraining = &training;
    m_driver->OnDialog(IDD_HRM_CHECKER).Do([](AfxDialogView& v) {
        EXPECT_EQ(v.RowText(IDC_CHECKER_LIST, 3, 2), "n/a");
        EXPECT_EQ(v.RowText(IDC_CHECKER_LIST, 3, 4), "n/a");
    }).Click(IDOK);
    checker.DoModal();
}

TEST_F(EntryHrmTest, TheCheckerOpensAfterOKWhenTheSportAsksAndTheZonesHoldTime)
{
    // Both the sport option and the training type's zone goals must be on.
    Options().SetFlag(VEntryOptions::FlagCheckHrmAgainstTraining, TRUE);
    static_cast<VTraining*>(m_doc->GetTrainingList().FindByID(m_intervals))->SetZoneGoalDisabled(FALSE);
    VEntryBiking* ride = StoredRide(m_intervals);
    VHrmData* zone = Zone(120, 140);
    // 600 s within the zone, shown by the checker as 00:10:00.
    zone->SetTimeIn(600);
    ride->GetZones().Add(zone);
    // Unchanged zones of a stored ride are not checked again.
    m_driver->OnSheet("Edit bicycling training").Click(IDOK);
    ASSERT_TRUE(m_manager.EditEntry(ride));
    // This sheet opens on the HRM page, and its OK is followed by the checker before the entry is
    // stored.
    EditSheet().Click(IDOK);
    m_driver->OnDialog(IDD_HRM_CHECKER).Do([](AfxDialogView& v) {
        EXPECT_EQ(v.RowText(IDC_CHECKER_LIST, 1, 1), "00:10:00");
    }).Click(IDOK);
    ASSERT_TRUE(m_manager.EditEntry(ride));
}

} // namespace
