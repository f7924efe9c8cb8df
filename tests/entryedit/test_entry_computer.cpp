// The entry sheet's "Cyclo-computer" page: the readings of a ride, the odometer estimated from
// earlier rides, the circumference correction, the checks made when the page is left and the
// warning about a trip counter that was not reset.
#include "amsedit/AMSEdit.h"
#include "document/CKiroDoc.h"
#include "entryedit/ComputerPageIds.h"
#include "entryedit/EntryEditIds.h"
#include "entryedit/EntryPageIds.h"
#include "equipment/VBike.h"
#include "equipment/VComputer.h"
#include "equipment/VTire.h"
#include "equipment/VTrail.h"
#include "equipment/VTrailSection.h"
#include "equipment/VWheel.h"
#include "log/VEntryBiking.h"
#include "log/VEntryOptions.h"
#include "manage/equipment/ComputerResetIds.h"
#include "res/ui/KiroResourceIds.h"
#include "tests/support/calendar_test_support.h"
#include "tests/support/entry_sheet_test_support.h"

using namespace calendar_test;

namespace {

// Tab text of the page under test. It is used both to open the page and to check, after a refused
// OK, that the sheet stayed on it.
constexpr const char* kPage = "Cyclo-computer";

// A bike with a cyclo-computer (largest ODO 10000) that shows every reading and corrects
// nothing, its front wheel carrying the sensor, and a 30 km trail ridden on both wheels.
class EntryComputerTest : public CalendarViewTest {
protected:
    // Builds one bike whose computer, front wheel and trail are all looked up by the WORD ids that
    // Insert returns. The tests later reach these objects again through those ids rather than
    // through the pointers made here.
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        OpenWindow();
        auto* computer = new VComputer;
        computer->SetName("Sigma");
        // These readings are switched on so that their fields start enabled. One test turns
        // average cadence off again to see only that field go grey.
        for (int flag : {VComputer::flagOdometer, VComputer::flagMaxSpeed, VComputer::flagAltimeter,
                         VComputer::flagAverageCadence, VComputer::flagMaxCadence})
            computer->SetFlag(flag, TRUE);
        // Both corrections start off, so a stored ride shows no factor. The circumference test
        // switches distance correction on for itself.
        for (int flag : {VComputer::flagCorrectDistance, VComputer::flagCorrectOdometer})
            computer->SetFlag(flag, FALSE);
        // The bike refers to the computer only through this id, and Computer() fetches it afresh
        // on each call.
        m_computer = m_doc->GetComputerList().Insert(computer);
        auto* bike = new VBike("Racer");
        bike->SetComputerID(m_computer);
        // The sensor sits on the front wheel, whose circumference of 2100 is the one the
        // correction and its notes use ("Front wheel" in the messages).
        bike->SetFrontSensor(VBike::sensorFrontWheel);
        auto* wheel = new VWheel("Front wheel");
        wheel->SetCircumference(2100);
        bike->SetFrontWheelID(m_doc->GetWheelList().Insert(wheel));
        m_bike = m_doc->GetBikeList().Insert(bike);
        auto* trail = new VTrail("Loop");
        trail->SetFlag(VTrail::flagFrontWheel, TRUE);
        trail->SetFlag(VTrail::flagBackWheel, TRUE);
        trail->SetFlag(VTrail::flagLengthKm, TRUE);
        trail->SetLength(30);
        m_trail = m_doc->GetTrailList().Insert(trail);
        // The training type and rating come from the shared catalogue; their ids are stored on
        // stored rides, while a new ride picks them by name.
        const entry_sheet_test::RideCatalogue catalogue = entry_sheet_test::AddRideCatalogue(*m_doc);
        m_training = catalogue.training;
        m_rating = catalogue.rating;
    }

    // Entry options of the bicycling sport, where the fill, reset and overlap checks are switched.
    VEntryOptions& Options() { return *m_doc->GetEntryOptionList().GetByID(VEntry::SportBiking); }
    VComputer& Computer() { return *m_doc->GetComputerList().GetByID(m_computer); }
    VEntryBikingList& Rides() { return m_doc->GetBikingEntryList(); }

    // A stored ride of the bike on the trail, recorded with the computer.
    VEntryBiking* StoredRide(const VDate& date, float km, float before, float after, float seconds = 3600)
    {
        VEntryBiking* ride = Ride(date, seconds, km);
        ride->SetTrailId(m_trail);
        ride->SetBikeID(m_bike);
        ride->SetTrainingTypeId(m_training);
        ride->SetRatingId(m_rating);
        ride->SetCount(1);
        // FALSE is the reading before the ride and TRUE the one after, as the checks on
        // GetOdo(FALSE) against the ODO-before field show.
        ride->SetOdo(FALSE, before);
        ride->SetOdo(TRUE, after);
        Computer().SetUsage(ride->GetID(), TRUE);
        return ride;
    }
    // Only queues the sheet's script and records the id. Nothing runs until RunEdit calls
    // EditEntry, so every expectation on the dialog must be chained before that call.
    AfxDialogScript& EditOnPage(VEntry* ride)
    {
        m_editedId = ride->GetID();
        return m_driver->OnSheet("Edit bicycling training").Select(AFX_IDC_TAB_CONTROL, kPage);
    }
    // EditEntry returns 1 when the sheet was accepted and 0 when it was cancelled or refused to
    // open, as the tests below expect.
    int RunEdit() { return m_doc->EditEntry(m_editedId, VEntry::SportBiking); }

    // A new ride of 30 km (the trail's length) on the page; the manager is closed after it.
    AfxDialogScript& NewRideOnPage(const char* distance = nullptr)
    {
        m_driver->OnDialog(IDD_ENTRY_MANAGER).Click(IDC_ENTRIES_CREATE).Click(IDOK);
        AfxDialogScript& sheet = m_driver->OnSheet("New bicycling training");
        sheet.Select(IDC_GENERAL_OBJECT, "Racer")
            .Select(IDC_GENERAL_TRAIL, "Loop")
            .Select(IDC_GENERAL_TRAINING, "Endurance")
            .Select(IDC_GENERAL_RATING, "Good")
            .Type(IDC_GENERAL_EXERCISE, "10000")
            .Type(IDC_GENERAL_TOTAL, "11000");
        // Without a distance, the trail fills in its 30 km.
        if (distance)
            sheet.SetText(IDC_GENERAL_DISTANCE, distance);
        return sheet.Select(AFX_IDC_TAB_CONTROL, kPage);
    }
    void RunManager() { m_driver->SendCommand(Frame(), ID_DATA_TRAINING_ENTRIES); }
    // The list keeps its rides in date order, so the tail is the most recent one.
    VEntryBiking* Newest() { return VEntryBikingList::BikingAt(Rides().GetTail()); }

    static CString ActiveTab(AfxDialogView& v) { return v.TabTexts(AFX_IDC_TAB_CONTROL)[v.ActivePage()]; }
    // 4 whole digits for a largest ODO of 10000: readings go up to 9999.x before wrapping to 0.
    static int Digits(AfxDialogView& v, UINT id)
    {
        return static_cast<CAMSNumericEdit*>(v.Control(id))->GetMaxWholeDigits();
    }

    WORD m_computer = 0, m_bike = 0, m_trail = 0, m_training = 0, m_rating = 0;
    // Set by EditOnPage and read by RunEdit. After the edit, the ride is fetched again by this id.
    WORD m_editedId = 0;
};

// The difference is read round the odometer. 9000 to 9025.5 is 25.5, and 9990 to 15.5 is (10000 -
// 9990) + 15.5 = 25.5 again. The first OK is refused by the cadence of 301 and keeps the page; the
// second, with 300 and the irregular mark, is accepted.
TEST_F(EntryComputerTest, TheDifferenceGoesRoundTheOdometerAndTheReadingsAreStored)
{
    VEntryBiking* ride = StoredRide(VDate(10, 11, 2018), 25.5f, 9000, 9025.5f);
    EditOnPage(ride)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(Digits(v, IDC_COMPUTER_ODO_BEFORE), 4);   // largest ODO 10000
            EXPECT_EQ(Digits(v, IDC_COMPUTER_ODO_AFTER), 4);
            EXPECT_EQ(v.Text(IDC_COMPUTER_NAME), "Sigma");
            EXPECT_EQ(v.Text(IDC_COMPUTER_DIFFERENCE), " 25.5");
            EXPECT_FALSE(v.IsVisible(IDC_COMPUTER_FACTOR));   // a stored ride is not corrected
        })
        .SetText(IDC_COMPUTER_ODO_BEFORE, "9990.0")
        .SetText(IDC_COMPUTER_ODO_AFTER, "15.5")
        .Focus(IDC_COMPUTER_MAX_SPEED)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_COMPUTER_DIFFERENCE), " 25.5"); })
        .SetText(IDC_COMPUTER_MAX_SPEED, "55.5")
        .SetText(IDC_COMPUTER_AVG_CADENCE, "301")
        .Click(IDOK)
        .Do([](AfxDialogView& v) { EXPECT_EQ(ActiveTab(v), kPage); })
        .SetText(IDC_COMPUTER_AVG_CADENCE, "300")
        .Check(IDC_COMPUTER_IRREGULAR)
        .Click(IDOK);
    // The same question comes on each OK, because the after-reading stays below the
    // before-reading.
    const char* lower =
        "ODO value before training is higher than the\nODO value after training.\nDo you want to continue?";
    // Boxes are answered in the order they appear: the first OK gives the ODO question and then
    // the cadence question, whose No keeps the page; the second OK gives the ODO question again.
    m_driver->OnMessageBox(lower).Answer(IDYES);
    m_driver->OnMessageBox("The Avg. cadence value is abnormal.\nOK to continue?").Answer(IDNO);
    m_driver->OnMessageBox(lower).Answer(IDYES);
    EXPECT_EQ(RunEdit(), 1);
    ride = Rides().GetByID(m_editedId);
    EXPECT_EQ(ride->GetOdo(FALSE), 9990.0f);
    EXPECT_EQ(ride->GetOdo(TRUE), 15.5f);
    EXPECT_EQ(ride->GetRawMaxSpeed(), 55.5f);
    EXPECT_EQ(ride->GetAverageCadence(), 300);
    EXPECT_TRUE(ride->TestFlag(VEntry::FlagComputerError));
}

// The odometer wrapped during a new ride, as the page accepts: a puncture read before the wrap
// or after it lies within the ride, and its tire keeps it in the file.
TEST_F(EntryComputerTest, APunctureOnAnOdometerThatWrappedIsRecorded)
{
    // The tire is put on the sensor's wheel, so a front puncture is stored on it against the new
    // ride's id.
    const WORD tire = m_doc->GetTireList().Insert(new VTire("Front tire"));
    m_doc->GetWheelList().GetByID(m_doc->GetBikeList().GetByID(m_bike)->GetFrontWheelID())->SetTireID(tire);
    // A puncture at 5 lies within the wrapped span 9990 → 10000 → 15.5, after the wrap, and is
    // accepted.
    NewRideOnPage()
        .SetText(IDC_COMPUTER_ODO_BEFORE, "9990.0")
        .SetText(IDC_COMPUTER_ODO_AFTER, "15.5")
        .Select(AFX_IDC_TAB_CONTROL, "Puncture")
        .Check(IDC_PUNCTURE_FRONT)
        .SetText(IDC_PUNCTURE_FRONT_ODO, "5")
        .Click(IDOK);
    m_driver->OnMessageBox("ODO value before training is higher than the\nODO value after training.\nDo you want to "
                           "continue?")
        .Answer(IDYES);
    RunManager();
    ASSERT_EQ(Rides().GetCount(), 1);
    const WORD id = Newest()->GetID();
    EXPECT_EQ(m_doc->GetTireList().GetByID(tire)->GetPunctureOdo(id), 5.0f);

    // The puncture reading is still there after a save and reopen, so it is kept in the file and
    // not only in memory.
    EXPECT_EQ(SavedAndReopened("wrapped.kdb")->GetTireList().GetByID(tire)->GetPunctureOdo(id), 5.0f);
}

// The first ride runs 100→130 and the second 130→160. Moving the first to 110→140 overlaps the
// second between 130 and 140; answering No keeps the page, Cancel leaves the stored 100.
TEST_F(EntryComputerTest, OverlappingReadingsAreAskedAbout)
{
    VEntryBiking* ride = StoredRide(VDate(9, 11, 2018), 30, 100, 130);
    StoredRide(VDate(10, 11, 2018), 30, 130, 160);
    EditOnPage(ride)
        .SetText(IDC_COMPUTER_ODO_BEFORE, "110.0")
        .SetText(IDC_COMPUTER_ODO_AFTER, "140.0")
        .Click(IDOK)
        .Do([](AfxDialogView& v) { EXPECT_EQ(ActiveTab(v), kPage); })
        .Click(IDCANCEL);
    m_driver->OnMessageBox("Possible overlapping ODO values specified.\nDo you want to continue?").Answer(IDNO);
    EXPECT_EQ(RunEdit(), 0);
    EXPECT_EQ(ride->GetOdo(FALSE), 100.0f);
}

// With "not used" checked, every reading and the irregular mark are disabled, and the commit
// clears both ODO readings to 0 and sets FlagNoComputer.
TEST_F(EntryComputerTest, NotUsingTheComputerDisablesTheReadingsAndStoresNoOdometer)
{
    VEntryBiking* ride = StoredRide(VDate(10, 11, 2018), 30, 100, 130);
    EditOnPage(ride)
        .Check(IDC_COMPUTER_NOT_USED)
        .Do([](AfxDialogView& v) {
            for (UINT id : {IDC_COMPUTER_ODO_BEFORE, IDC_COMPUTER_ODO_AFTER, IDC_COMPUTER_MAX_SPEED,
                            IDC_COMPUTER_ALTITUDE, IDC_COMPUTER_AVG_CADENCE, IDC_COMPUTER_MAX_CADENCE,
                            IDC_COMPUTER_IRREGULAR})
                EXPECT_FALSE(v.IsEnabled(id)) << id;
        })
        .Click(IDOK);
    EXPECT_EQ(RunEdit(), 1);
    ride = Rides().GetByID(m_editedId);
    EXPECT_TRUE(ride->TestFlag(VEntry::FlagNoComputer));
    EXPECT_EQ(ride->GetOdo(FALSE), 0.0f);
    EXPECT_EQ(ride->GetOdo(TRUE), 0.0f);
}

TEST_F(EntryComputerTest, WithoutAComputerThePageIsRefusedAndReadingsFollowWhatTheComputerShows)
{
    VEntryBiking* ride = StoredRide(VDate(10, 11, 2018), 30, 100, 130);
    // Only the reading the computer no longer shows is disabled; max cadence stays enabled.
    Computer().SetFlag(VComputer::flagAverageCadence, FALSE);
    EditOnPage(ride)
        .Do([](AfxDialogView& v) {
            EXPECT_TRUE(v.IsEnabled(IDC_COMPUTER_MAX_CADENCE));
            EXPECT_FALSE(v.IsEnabled(IDC_COMPUTER_AVG_CADENCE));
        })
        .Click(IDCANCEL);
    RunEdit();

    // Computer id 0 means the bike has none. The sheet then opens on General instead of the page,
    // shows no message, and returns 0 on Cancel.
    m_doc->GetBikeList().GetByID(m_bike)->SetComputerID(0);
    EditOnPage(ride).Do([](AfxDialogView& v) { EXPECT_EQ(ActiveTab(v), "General"); }).Click(IDCANCEL);
    EXPECT_EQ(RunEdit(), 0);
    EXPECT_TRUE(m_driver->MessageBoxes().empty());
}

// The refused page does not hold the keyboard on General: each page move passes over it.
TEST_F(EntryComputerTest, WithoutAComputerThePageMovesOfTheKeyboardPassOverThePage)
{
    VEntryBiking* ride = StoredRide(VDate(10, 11, 2018), 30, 100, 130);
    m_doc->GetBikeList().GetByID(m_bike)->SetComputerID(0);
    m_editedId = ride->GetID();
    struct Move {
        const char* keys;
        const char* tab;
    };
    const Move moves[] = {{"Ctrl+Tab", "Notes"}, {"Ctrl+Shift+Tab", "General"}, {"Ctrl+PgDown", "Notes"},
                          {"Ctrl+PgUp", "General"}};
    AfxDialogScript& sheet = m_driver->OnSheet("Edit bicycling training");
    // One script step per move, each checking the tab it reached; the key combination is streamed
    // into the failure message.
    for (const Move& move : moves)
        sheet.KeyClick(move.keys).Do([move](AfxDialogView& v) { EXPECT_EQ(ActiveTab(v), move.tab) << move.keys; });
    sheet.Click(IDCANCEL);
    EXPECT_EQ(RunEdit(), 0);
}

// OdoFromDistance: before is the last after, 9982, and after is 9982 + 30 = 10012, wrapped at
// 10000 to 12. OdoEstimated with one ride: 140 + the new ride's 30 = 170. With two rides: the
// average of 40 and 50 is 45, so 190 + 45 = 235. OdoNotApplied leaves after at 0.
TEST_F(EntryComputerTest, ANewRideHasItsOdometerEstimatedFromEarlierRides)
{
    Options().SetFlag(VEntryOptions::FlagFillOdometer, TRUE);
    struct Case {
        const char* name;
        WORD mode;
        std::vector<std::pair<float, float>> earlier;   // ODO before and after
        const char* before;
        const char* after;
    };
    const Case cases[] = {
        {"after from the distance, round the odometer", VEntryOptions::OdoFromDistance, {{9900, 9982}}, "9982.0",
         "12.0"},
        {"one earlier ride gives the distance", VEntryOptions::OdoEstimated, {{100, 140}}, "140.0", "170.0"},
        {"the average odometer distance", VEntryOptions::OdoEstimated, {{100, 140}, {140, 190}}, "190.0", "235.0"},
        {"only the reading before", VEntryOptions::OdoNotApplied, {{100, 140}}, "140.0", "0.0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Options().SetOdoAfterMode(c.mode);
        // Days count up, so the last earlier ride is the newest and gives the before-reading.
        int day = 1;
        for (auto [before, after] : c.earlier)
            StoredRide(VDate(day++, 11, 2018), after - before, before, after);
        NewRideOnPage()
            .Do([&](AfxDialogView& v) {
                EXPECT_EQ(v.Text(IDC_COMPUTER_ODO_BEFORE), c.before);
                EXPECT_EQ(v.Text(IDC_COMPUTER_ODO_AFTER), c.after);
            })
            .Click(IDCANCEL);
        // Runs the queued manager and sheet. The rides are then cleared so the next case sees only
        // its own earlier rides.
        RunManager();
        while (!Rides().IsEmpty())
            Rides().DeleteEntry(Newest());
    }
}

// The factor is the circumference divided by the computer's setting for this bike: 2100/2000 =
// 1.05, 2100/1000 = 2.1 and 2100/4000 = 0.525. The last two warn, so a factor too far either side
// of 1 is flagged. The size kept for bike id 0 (500) would give 4.2, so the bike's own entry is
// the one used.
TEST_F(EntryComputerTest, ANewRideShowsAndStoresTheCircumferenceCorrection)
{
    Computer().SetFlag(VComputer::flagCorrectDistance, TRUE);
    // This check is off so that no overlapping-ODO question comes between the successive new
    // rides.
    Options().SetFlag(VEntryOptions::FlagCheckOverlappingOdometer, FALSE);
    struct Case {
        float setting;
        const char* factor;
        bool tooHigh;
    };
    for (const Case& c : {Case{2000, "1.0500", false}, Case{1000, "2.1000", true}, Case{4000, "0.5250", true}}) {
        SCOPED_TRACE(c.setting);
        Computer().GetWheelSizes().RemoveAll();
        Computer().GetWheelSizes().Add(VComputerSize(0, 500));
        Computer().GetWheelSizes().Add(VComputerSize(m_bike, c.setting));
        NewRideOnPage()
            .Do([&](AfxDialogView& v) {
                EXPECT_EQ(v.Text(IDC_COMPUTER_WHEEL), "2100.0");
                EXPECT_EQ(v.Text(IDC_COMPUTER_FACTOR), c.factor);
            })
            .SetText(IDC_COMPUTER_ODO_AFTER, "30.0")
            .Click(IDOK);
        if (c.tooHigh)
            m_driver->OnMessageBox("Note: The correction value calculated from the circumference of the wheel\nand the "
                                   "setting defined for the cyclo-computer is very high.\nCheck the circumference of "
                                   "wheel Front wheel and the settings of cyclo-computer Sigma.");
        RunManager();
        EXPECT_FLOAT_EQ(Newest()->GetCorrectionFactor(VEntryBiking::correctDistance), 2100 / c.setting);
        // Odometer correction stays off, so its factor is stored as 1.
        EXPECT_EQ(Newest()->GetCorrectionFactor(VEntryBiking::correctOdometer), 1.0f);
        Rides().DeleteEntry(Newest());
    }

    // A circumference of 0 gives a note and a factor of 1.0 instead of a division.
    m_doc->GetWheelList().GetByID(m_doc->GetBikeList().GetByID(m_bike)->GetFrontWheelID())->SetCircumference(0);
    NewRideOnPage().SetText(IDC_COMPUTER_ODO_AFTER, "30.0").Click(IDOK);
    m_driver->OnMessageBox("Note: Circumference for wheel Front wheel attached to bike Racer\nis not set. The "
                           "correction factor 1.0 is used.");
    RunManager();
    EXPECT_EQ(Newest()->GetCorrectionFactor(VEntryBiking::correctDistance), 1.0f);
}

// The topography climbs from 100 to 300 m over the first 15 km and stays flat, a gain of 200 m.
// The stored 200 passes; a typed 250 asks, and after No the field reads the calculated 200.0 again
// and the sheet is cancelled.
TEST_F(EntryComputerTest, AGainedAltitudeFarFromTheTopographyIsAskedAbout)
{
    auto* section = new VTrailSection;
    section->SetName("Hill");
    section->SetDistanceUnit(TRUE);
    section->SetAltitudeUnit(TRUE);
    for (auto [km, metres] : {std::pair{0.f, 100.f}, {15.f, 300.f}, {30.f, 300.f}})
        section->GetPoints().Add(VTrailPoint(km, metres));
    VTrail* trail = m_doc->GetTrailList().GetByID(m_trail);
    trail->GetTopography().AddSection(m_doc->GetTrailSectionList().Insert(section), 1, -1);
    trail->SetFlag(VTrail::flagComposed, TRUE);
    VEntryBiking* ride = StoredRide(VDate(10, 11, 2018), 30, 100, 130);
    ride->SetAltitude(200);
    EditOnPage(ride)
        .SetText(IDC_COMPUTER_ALTITUDE, "250.0")
        .Click(IDOK)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_COMPUTER_ALTITUDE), "200.0"); })
        .Click(IDCANCEL);
    m_driver->OnMessageBox("Warning: Specified gained altitude is different from calculated\ngained altitude (from "
                           "trail topographic data).\nDo you want to continue?")
        .Answer(IDNO);
    EXPECT_EQ(RunEdit(), 0);
}

// The earlier ride left 20.1 km and 30 minutes on the trip counter. The typed 45.2 km and 1 hour
// therefore should have been 45.2 - 20.1 = 25.1 km and 3600 - 1800 s = 00:30:00. With the time box
// unchecked, only the distance is changed, and the time stays 3600.
TEST_F(EntryComputerTest, AForgottenResetOffersTheDistanceAndTimeOfThisRideAlone)
{
    Options().SetFlag(VEntryOptions::FlagCheckComputerReset, TRUE);
    StoredRide(VDate(1, 11, 2018), 20.1f, 975, 995.1f, 1800);
    NewRideOnPage("45.2")
        .SetText(IDC_COMPUTER_ODO_BEFORE, "1000.0")
        .SetText(IDC_COMPUTER_ODO_AFTER, "1025.0")
        .Click(IDOK);
    m_driver->OnDialog(IDD_COMPUTER_RESET)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_COMPUTER_RESET_TEXT),
                      "Seems like you have forgotten to reset your cyclo-computer \"Sigma\"before this training\nThe "
                      "training distance is 45.20 but should have been 25.10 and the training time is 01:00:00 but "
                      "should have been 00:30:00.\nDo you want to change the values?");
        })
        .Check(IDC_COMPUTER_RESET_TIME, BST_UNCHECKED)
        .Click(IDOK);
    RunManager();
    EXPECT_NEAR(Newest()->GetRawDistance(), 25.1f, 1e-4);
    EXPECT_EQ(Newest()->GetExerciseTime(), 3600.0f);
}

} // namespace
