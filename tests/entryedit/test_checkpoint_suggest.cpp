// The checkpoint suggestion: the laps of a new ride matched with the checkpoints of its trail by
// their times in earlier rides, run from "S&uggest" of the Checkpoints page, and its trace file.
#include <filesystem>
#include <fstream>
#include <sstream>

#include "document/CKiroDoc.h"
#include "entryedit/CheckpointIds.h"
#include "entryedit/DlgCheckpointSuggest.h"
#include "entryedit/DlgCtrlEntries.h"
#include "equipment/VBike.h"
#include "equipment/VTrail.h"
#include "log/VEntryBiking.h"
#include "log/VEntryOptions.h"
#include "log/VHrExtMonitorData.h"
#include "tests/support/calendar_test_support.h"
#include "tests/support/entry_sheet_test_support.h"

using namespace calendar_test;

namespace {

// A 30 km trail with checkpoints "Start" at 0 km (passed after 36 s), "CP1" at 10 km (1200 s)
// and "CP2" at 20 km (2400 s) in each earlier ride of an hour.
class CheckpointSuggestTest : public CalendarViewTest {
protected:
    // Builds the trail Loop with Start, CP1 and CP2 at 0, 10 and 20 km. Each checkpoint's own time
    // is set from a counter, so the times are 1, 2 and 3. Prepare copies them into the new ride,
    // and Times() reads {1, 2, 3} back whenever the suggestion leaves the ride alone. The new ride
    // is dated 14 November 2018, after the earlier rides on days 1 to count of that month.
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        OpenWindow();
        auto* trail = new VTrail("Loop");
        trail->SetFlag(VTrail::flagLengthKm, TRUE);
        trail->SetLength(30);
        int n = 0;
        // The counter ++n makes the times 1, 2 and 3. When the lap at 0 marks Start, Start keeps
        // this own time 1, as the first test's result {1, 1200, 3600} shows.
        for (auto [name, km] : {std::pair{"Start", 0.f}, {"CP1", 10.f}, {"CP2", 20.f}}) {
            auto* point = new VTrailCheckPoint;
            point->SetName(name);
            point->SetDistance(km);
            point->SetTime(++n);
            trail->GetCheckPoints().AddTail(point);
        }
        m_trail = m_doc->GetTrailList().Insert(trail);
        m_bike = m_doc->GetBikeList().Insert(new VBike("Racer"));
        const entry_sheet_test::RideCatalogue catalogue = entry_sheet_test::AddRideCatalogue(*m_doc);
        m_training = catalogue.training;
        m_rating = catalogue.rating;
        // Checkpoint protection is switched off for every test of this fixture.
        Options().SetFlag(VEntryOptions::FlagProtectCheckpoints, FALSE);
        m_ride.SetDateTime(VDateTime(VDate(14, 11, 2018), 36000));
        // The new ride lasts 3600 s, so each lap's relative time is its time over 3600. For
        // example, 1200 gives 0.333333, as the trace's "rel time" lines show.
        Prepare(m_ride, 3600);
    }

    VEntryOptions& Options() { return *m_doc->GetEntryOptionList().GetByID(VEntry::SportBiking); }
    VTrail& Trail() { return *m_doc->GetTrailList().GetByID(m_trail); }

    // Fills the fields every ride here shares: trail, bike, training type, rating, 30 km and no
    // cyclo-computer. SetCheckpoints then copies the trail's current checkpoints into the ride's
    // own list, together with their times.
    void Prepare(VEntryBiking& ride, float seconds)
    {
        ride.SetTrailId(m_trail);
        ride.SetBikeID(m_bike);
        ride.SetTrainingTypeId(m_training);
        ride.SetRatingId(m_rating);
        ride.SetExerciseTime(seconds);
        ride.SetTotalTime(seconds);
        ride.SetDistance(30);
        ride.SetFlag(VEntry::FlagNoComputer, TRUE);
        ride.SetBlank(FALSE);
        ride.SetCheckpoints(Trail().GetCheckPoints(), 30);
    }
    // Earlier rides of an hour on the trail with the passing times of the trail's checkpoints.
    void EarlierRides(int count)
    {
        for (int day = 1; day <= count; ++day) {
            // Each call starts again at day 1, so a later EarlierRides(1) adds another ride on 1
            // November rather than a new day.
            VEntryBiking* ride = Ride(VDate(day, 11, 2018), 3600, 30);
            Prepare(*ride, 3600);
            ride->SetCount(1);
            POSITION pos = ride->GetCheckPoints().GetHeadPosition();
            // The times go to Start, CP1 and CP2 in list order. Over the 3600 s ride they are
            // 0.01, 0.333333 and 0.666667 of the time, the averages the level-3 trace lists.
            for (float time : {36.f, 1200.f, 2400.f})
                VTrail::CheckPointAt(ride->GetCheckPoints().GetNext(pos))->SetTime(time);
        }
    }
    // The new ride's recording: one lap at each time.
    void Laps(std::initializer_list<float> times)
    {
        // Even Laps({}) turns on the recording and its laps flag. The third test relies on this,
        // then clears flagLaps itself to reach the laptime message.
        m_ride.SetFlag(VEntry::FlagHrmRecording, TRUE);
        VHrExtMonitorData* data = m_ride.GetHrmData(TRUE);
        data->SetSamplesPresent(TRUE);
        data->SetFlag(VHrMonitorData::flagLaps, TRUE);
        for (float time : times) {
            VHrmLapData lap;
            lap.SetTime(time);
            data->AddLap(lap);
        }
    }
    // Reads the new ride's checkpoint times in list order: Start, CP1, CP2.
    std::vector<float> Times()
    {
        std::vector<float> times;
        for (POSITION pos = m_ride.GetCheckPoints().GetHeadPosition(); pos;)
            times.push_back(VTrail::CheckPointAt(m_ride.GetCheckPoints().GetNext(pos))->GetTime());
        return times;
    }
    // The suggestion on its own.
    INT_PTR Suggest()
    {
        // Runs the dialog on its own with the setup, trail, entry and the biking list to search.
        // The message box and dialog it shows must be scripted on m_driver before this call,
        // because DoModal only returns after them.
        DlgCheckpointSuggest dialog;
        dialog.m_pSetup = &m_doc->GetSetup();
        dialog.m_pTrail = &Trail();
        dialog.m_pEntry = &m_ride;
        dialog.m_pEntries = &m_doc->GetBikingEntryList();
        return dialog.DoModal();
    }
    // The sheet of the new ride, on its Checkpoints page.
    AfxDialogScript& OnCheckpoints()
    {
        // Selecting the tab by its caption reaches the Checkpoints page of the sheet titled for a
        // new ride.
        return m_driver->OnSheet("New bicycling training").Select(AFX_IDC_TAB_CONTROL, "Checkpoints");
    }
    BOOL RunSheet()
    {
        // Opens the entry sheet through the entry manager for m_ride. The tests expect FALSE from
        // it after the sheet is cancelled.
        DlgCtrlEntries manager;
        manager.m_pDoc = m_doc;
        manager.SetSport(VEntry::SportBiking);
        return manager.RunEntrySheet(&m_ride, 0);
    }
    static std::string ReadFile(const std::string& path)
    {
        // The file is read in binary mode so its "\r\n" line ends reach the expected texts
        // unchanged.
        std::ifstream in(path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    WORD m_trail = 0, m_bike = 0, m_training = 0, m_rating = 0;
    VEntryBiking m_ride;
};

TEST_F(CheckpointSuggestTest, FourEarlierRidesGiveSuggestionsAndALaterLapTakesACheckpointOver)
{
    EarlierRides(4);
    // The lap at 0 marks "Start", whose time stays; the last lap lies closer to CP2 than the second.
    Laps({0, 1200, 2400, 3600});
    // Four earlier rides are enough. CP1 scores 100 % for the lap at 1200. CP2 gets the lap at
    // 3600 with 66.667 % rather than the lap at 2400, and Start keeps 00:00:00 from the lap at 0.
    m_driver->OnMessageBox("3 checkpoints found");
    m_driver->OnDialog(IDD_CHECKPOINT_SUGGEST)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Columns(IDC_CHECKPOINTS_LIST),
                      (std::vector<CString>{"#", "Name", "Dst.", "Time", "Alt.", "d.alt", "Score"}));
            EXPECT_EQ(v.Row(IDC_CHECKPOINTS_LIST, 0),
                      (std::vector<CString>{"1", "Start", "0.00", "00:00:00", "n/a", "n/a", " 99.000 %"}));
            EXPECT_EQ(v.Row(IDC_CHECKPOINTS_LIST, 1),
                      (std::vector<CString>{"2", "CP1", "10.00", "00:20:00", "n/a", "n/a", "100.000 %"}));
            EXPECT_EQ(v.Row(IDC_CHECKPOINTS_LIST, 2),
                      (std::vector<CString>{"3", "CP2", "20.00", "01:00:00", "n/a", "n/a", " 66.667 %"}));
        })
        .Click(IDOK);
    // After OK the ride holds Start's own time 1, CP1 at 1200 and CP2 at the last lap's 3600.
    ASSERT_EQ(Suggest(), IDOK);
    EXPECT_EQ(Times(), (std::vector<float>{1, 1200, 3600}));
}

TEST_F(CheckpointSuggestTest, TheSuggestionFromThePageSetsTheLapsOfTheCheckpoints)
{
    // The laps come before any earlier ride, so the first press finds only the three rides added
    // next. That is too few, and the message follows the press.
    Laps({1200, 2400});
    EarlierRides(3);
    OnCheckpoints()
        .Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDC_CHECKPOINTS_SUGGEST)); })
        .Click(IDC_CHECKPOINTS_SUGGEST)
        .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_CHECKPOINTS_SUGGEST)); })
        .Click(IDCANCEL);
    // The sheet is cancelled after the refused suggestion, so RunSheet returns FALSE.
    m_driver->OnMessageBox("Not enough training entries found using the same trail to make suggestions");
    EXPECT_FALSE(RunSheet());

    // This fourth ride, again on 1 November, makes the search possible. Each lap then matches the
    // checkpoint with the same relative time: 1200 goes to CP1 and 2400 to CP2.
    EarlierRides(1);
    // Answering the lap menu with 0 closes it without choosing, so the menu only records which
    // checkpoint each lap was given.
    m_driver->OnPopupMenu(0);
    OnCheckpoints()
        .Click(IDC_CHECKPOINTS_SUGGEST)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowText(IDC_CHECKPOINTS_LIST, 1, 4), "00:20:00");
            EXPECT_EQ(v.RowText(IDC_CHECKPOINTS_LIST, 2, 4), "00:40:00");
            EXPECT_FALSE(v.IsEnabled(IDC_CHECKPOINTS_SUGGEST));
        })
        .ClickRow(IDC_CHECKPOINTS_LIST, 0)
        .RightClickRow(IDC_CHECKPOINTS_LIST, 0)
        .Click(IDCANCEL);
    m_driver->OnMessageBox("2 checkpoints found");
    m_driver->OnDialog(IDD_CHECKPOINT_SUGGEST).Click(IDOK);
    EXPECT_FALSE(RunSheet());
    // Exactly one menu was shown, the one from the right click after the suggestion.
    ASSERT_EQ(m_driver->PopupMenus().size(), 1u);
    std::vector<CString> laps;
    for (const AfxShownMenuItem& item : m_driver->PopupMenus()[0])
        laps.push_back(item.text);
    EXPECT_EQ(laps, (std::vector<CString>{"1: 00:20:00: CP1", "2: 00:40:00: CP2"}));
}

TEST_F(CheckpointSuggestTest, ARecordingWithoutLapsHasNothingToSuggest)
{
    EarlierRides(4);
    // With no recording the suggestion only reports that no HRM data is available, and OK still
    // ends the dialog with IDOK.
    m_driver->OnMessageBox("No HRM data available");
    m_driver->OnDialog(IDD_CHECKPOINT_SUGGEST).Click(IDOK);
    EXPECT_EQ(Suggest(), IDOK);
    Laps({});
    // A recording whose laps flag is off gives the laptime message. Neither run changes the
    // checkpoint times.
    m_ride.GetHrmData(FALSE)->SetFlag(VHrMonitorData::flagLaps, FALSE);
    m_driver->OnMessageBox("No laptime data found in HRM data");
    m_driver->OnDialog(IDD_CHECKPOINT_SUGGEST).Click(IDOK);
    EXPECT_EQ(Suggest(), IDOK);
    EXPECT_EQ(Times(), (std::vector<float>{1, 2, 3}));
}

// The one test of this program run that traces: the statistics' header comes once per run.
TEST_F(CheckpointSuggestTest, TheTraceFollowsItsLevelAndAppendsInModeOne)
{
    // This is the single run that writes the statistics' header, since that header comes once per
    // program run.
    EarlierRides(4);
    Laps({1200, 2400, 3600});   // the last lap takes CP2 over
    // The trace goes to a file in the test's temporary folder, named through the profile's
    // options.
    const std::string path = (std::filesystem::path(testing::TempDir()) / "kiro_checkpoint_trace.txt").string();
    // The old file is removed so the first run, in mode 0, starts from nothing.
    std::filesystem::remove(path);
    SetProfile("Options", "CheckpointFindFile", path.c_str());
    // The header's date uses the same display format as the program, so the expected text follows
    // the setup.
    const CString date = m_ride.GetDateTime().Format(m_doc->GetSetup().GetDisplayDateFormat());
    const std::string head = std::string(78, '%') + "\r\nTraining date & time : " + date.GetString() +
                             "\r\nTrail : Loop, length=30\r\n\r\n";
    // Each run sets the file mode and level before the suggestion starts. It expects two
    // checkpoints, because the third lap takes CP2 over, and cancels. The trace is still written
    // on cancel, as the later reads show.
    auto run = [&](int mode, int level) {
        SetProfile("Options", "CheckpointFileMode", mode);
        SetProfile("Options", "CheckpointFileLevel", level);
        m_driver->OnMessageBox("2 checkpoints found");
        m_driver->OnDialog(IDD_CHECKPOINT_SUGGEST).Click(IDCANCEL);
        Suggest();
    };
    run(0, 3);
    const std::string levelThree =
        head +
        "Checkpoints in exercise:\r\n"
        "  Checkpoint 1: Time=00:20:00, rel time=0.333333\r\n"
        "  Checkpoint 2: Time=00:40:00, rel time=0.666667\r\n"
        "  Checkpoint 3: Time=01:00:00, rel time=1\r\n"
        "\r\n"
        "Checking lap 1, time=00:20:00\r\n"
        "====================================\r\n"
        "Antall treninger: 4\r\n"
        "  #1 Start                         , avg. time=0.01\r\n"
        "  #2 CP1                           , avg. time=0.333333\r\n"
        "  #3 CP2                           , avg. time=0.666667\r\n"
        "\r\n"
        "Finding best checkpoint for time 20:00\r\n"
        "Relativ time is 0.333333\r\n";
    const std::string trace = ReadFile(path);
    // At level 3 the file starts with the header, the ride's laps with their relative times, and
    // the averages of the four earlier rides.
    EXPECT_EQ(trace.substr(0, levelThree.size()), levelThree);
    // Start's average is 36 / 3600 = 0.01 in each earlier ride.
    EXPECT_NE(trace.find("CalculateAverage:\r\n  Normal average is 0.01\r\n"), std::string::npos);
    // Lap 1's relative time 0.333333 equals CP1's value in each of the four rides, so its best
    // score is 0.
    EXPECT_NE(trace.find("Beste punkt er CP1\r\n  1=0.333333\r\n  2=0.333333\r\n  3=0.333333\r\n  4=0.333333\r\n"
                         "  Avg=0.333333\r\nBeste score var 0\r\n\r\n\r\nChecking lap 2, time=00:40:00\r\n"),
              std::string::npos);
    // Lap 3's relative time 1 lies 0.333333 from CP2's 0.666667, and that is better than nothing.
    // CP2's earlier lap 2 is therefore dropped from the list at index 1.
    EXPECT_NE(trace.find("Beste score var 0.333333\r\n\r\n\r\n  Old checkpoint removed from list at index 1\r\n"),
              std::string::npos);

    // Level 0 keeps each search's outcome; mode 1 appends after seven empty lines.
    run(1, 0);
    // Level 0 keeps only each lap's search and outcome. Mode 1 writes seven "\r\n" pairs before
    // the header and appends.
    const std::string levelZero = "\r\n\r\n\r\n\r\n\r\n\r\n\r\n" + head +
                                  "Checking lap 1, time=00:20:00\r\n"
                                  "Finding best checkpoint for time 20:00\r\n"
                                  "Relativ time is 0.333333\r\n"
                                  "Beste punkt er CP1\r\n"
                                  "Beste score var 0\r\n\r\n\r\n"
                                  "Checking lap 2, time=00:40:00\r\n"
                                  "Finding best checkpoint for time 40:00\r\n"
                                  "Relativ time is 0.666667\r\n"
                                  "Beste punkt er CP2\r\n"
                                  "Beste score var 0\r\n\r\n\r\n"
                                  "Checking lap 3, time=01:00:00\r\n"
                                  "Finding best checkpoint for time 01:00:00\r\n"
                                  "Relativ time is 1\r\n"
                                  "Beste punkt er CP2\r\n"
                                  "Beste score var 0.333333\r\n\r\n\r\n";
    // The file now holds the level-3 trace followed by the appended level-0 run.
    EXPECT_EQ(ReadFile(path), trace + levelZero);

    // Mode 0 keeps only the last run.
    run(0, 0);
    // In mode 0 the file is rewritten. It holds only the last run, without the seven leading empty
    // lines, because 7 × 2 = 14 characters are cut off.
    EXPECT_EQ(ReadFile(path), levelZero.substr(14));
}

} // namespace
