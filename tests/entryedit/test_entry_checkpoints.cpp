// The entry sheet's "Checkpoints" page: passing times taken from the laps of the recording, edited
// by hand or from the laps' pop-up menu, checked when the page is left, brought in line with the
// trail's checkpoints and cleared.
#include <QAbstractItemView>
#include <QTest>

#include "document/CKiroDoc.h"
#include "equipment/VBike.h"
#include "entryedit/CheckpointIds.h"
#include "entryedit/EntryEditIds.h"
#include "equipment/VTrail.h"
#include "log/VEntryBiking.h"
#include "log/VEntryOptions.h"
#include "log/VHrExtMonitorData.h"
#include "select/SelectOnStringIds.h"
#include "tests/support/calendar_test_support.h"
#include "tests/support/entry_sheet_test_support.h"
#include "ui/CheckMessageBox.h"

using namespace calendar_test;

namespace {

// The caption of the sheet's active page.
CString ActiveTab(AfxDialogView& v) { return v.TabTexts(AFX_IDC_TAB_CONTROL)[v.ActivePage()]; }

// A 30 km trail "Loop" with checkpoints and a stored ride on it, without a cyclo-computer.
class EntryCheckpointsTest : public CalendarViewTest {
protected:
    // The trail starts without checkpoints. Each test sets its own with SetCheckpoints before the
    // ride is stored.
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        OpenWindow();
        auto* trail = new VTrail("Loop");
        trail->SetFlag(VTrail::flagLengthKm, TRUE);
        trail->SetLength(30);
        m_trail = m_doc->GetTrailList().Insert(trail);
        m_bike = m_doc->GetBikeList().Insert(new VBike("Racer"));
        const entry_sheet_test::RideCatalogue catalogue = entry_sheet_test::AddRideCatalogue(*m_doc);
        m_training = catalogue.training;
        m_rating = catalogue.rating;
    }

    VEntryOptions& Options() { return *m_doc->GetEntryOptionList().GetByID(VEntry::SportBiking); }

    VTrail& Trail() { return *m_doc->GetTrailList().GetByID(m_trail); }
    // Replaces the trail's checkpoints with CP1, CP2 and so on at the given distances, in order
    // and with no times.
    void SetCheckpoints(std::initializer_list<float> kms)
    {
        Trail().DeleteCheckPoints();
        int n = 0;
        for (float km : kms) {
            auto* point = new VTrailCheckPoint;
            point->SetName(CString("CP") + CString(std::to_string(++n).c_str()));
            point->SetDistance(km);
            Trail().GetCheckPoints().AddTail(point);
        }
    }
    // A stored ride on the trail; with lap distances (km) it has a recording with one lap each
    // 600 s, at 100 m altitude.
    VEntryBiking* StoredRide(std::initializer_list<float> lapKms = {}, float km = 30)
    {
        // The ride lasts 3600 s on 10 November 2018, and km gives the entry's own distance.
        VEntryBiking* ride = Ride(VDate(10, 11, 2018), 3600, km);
        ride->SetTrailId(m_trail);
        ride->SetBikeID(m_bike);
        ride->SetTrainingTypeId(m_training);
        ride->SetRatingId(m_rating);
        ride->SetCount(1);
        ride->SetFlag(VEntry::FlagNoComputer, TRUE);
        if (lapKms.size()) {
            ride->SetFlag(VEntry::FlagHrmRecording, TRUE);
            VHrExtMonitorData* data = ride->GetHrmData(TRUE);
            data->SetSamplesPresent(TRUE);
            data->SetFlag(VHrMonitorData::flagLaps, TRUE);
            data->SetFlag(VHrMonitorData::flagDistanceMetric, TRUE);
            data->SetFlag(VHrMonitorData::flagAltitudeMetric, TRUE);
            int n = 0;
            // Lap n ends at 600·n s, so lap 1 shows 00:10:00 and lap 2 shows 00:20:00.
            for (float lapKm : lapKms) {
                VHrmLapData lap;
                lap.SetTime(600.0f * ++n);
                lap.SetDistance(lapKm);
                lap.SetAltitude(100);
                data->AddLap(lap);
            }
        }
        return ride;
    }
    // The passing-time column of the page's list.
    static std::vector<CString> Times(AfxDialogView& v)
    {
        std::vector<CString> times;
        for (int row = 0; row < v.RowCount(IDC_CHECKPOINTS_LIST); ++row)
            times.push_back(v.RowText(IDC_CHECKPOINTS_LIST, row, 4));
        return times;
    }
    // Scripts the edit sheet on its Checkpoints tab and remembers the ride. Run must follow to
    // open the sheet.
    AfxDialogScript& EditOnPage(VEntry* ride)
    {
        AfxDialogScript& sheet = m_driver->OnSheet("Edit bicycling training");
        sheet.Select(AFX_IDC_TAB_CONTROL, "Checkpoints");
        m_editedId = ride->GetID();
        return sheet;
    }
    // The program's own question box, answered.
    void Ask(const char* text, int answer)
    {
        m_driver->OnDialog(IDD_CHECK_MESSAGE_BOX)
            .Do([expected = CString(text)](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_CHECKBOX_TEXT), expected); })
            .Answer(answer);
    }
    // Sets the ride's checkpoint times in list order. The ride must already hold at least as many
    // checkpoints as times.
    static void SetTimes(VEntry* ride, std::initializer_list<float> seconds)
    {
        POSITION pos = ride->GetCheckPoints().GetHeadPosition();
        for (float time : seconds)
            VTrail::CheckPointAt(ride->GetCheckPoints().GetNext(pos))->SetTime(time);
    }
    int Run() { return m_doc->EditEntry(m_editedId, VEntry::SportBiking); }

    WORD m_trail = 0, m_bike = 0, m_training = 0, m_rating = 0;
    WORD m_editedId = 0;
};

TEST_F(EntryCheckpointsTest, LapsNearACheckpointGiveItsPassingTime)
{
    struct Case {
        const char* name;
        std::initializer_list<float> checkpoints;
        std::initializer_list<float> laps;
        float entryKm;
        std::vector<CString> times;
    };
    // A lap gives a checkpoint its time only within 5 %. For example, 10.5 matches 10, but 10.51
    // and the laps at 4 and 18 do not. Falling laps 4, 3, 3 are summed to 4, 7 and 10. Summed to
    // 10.3 they exceed the 10 km entry by 3 %, and rising laps also count as positions, so both
    // match only as given. Without an entry distance the split laps are not summed.
    const Case cases[] = {
        {"within 5 % of three", {5, 10, 15, 20, 25}, {4, 10.5f, 15, 18, 25}, 30,
         {"00:00:00", "00:20:00", "00:30:00", "00:00:00", "00:50:00"}},
        {"10.51 is too far from 10", {10}, {10.51f}, 30, {"00:00:00"}},
        {"split laps add up", {4, 7, 10}, {4, 3, 3}, 10, {"00:10:00", "00:20:00", "00:30:00"}},
        {"3 % over is cumulative", {4, 7, 10}, {4, 3, 3.3f}, 10, {"00:10:00", "00:00:00", "00:00:00"}},
        {"rising laps are cumulative", {2, 3, 5}, {2, 3, 5}, 10, {"00:10:00", "00:20:00", "00:30:00"}},
        {"split laps of an entry without distance", {4, 7, 10}, {4, 3, 3}, 0, {"00:10:00", "00:00:00", "00:00:00"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetCheckpoints(c.checkpoints);
        VEntryBiking* ride = StoredRide(c.laps, c.entryKm);
        if (c.entryKm == 0)   // the General page asks when it is left
            m_driver->OnMessageBox("The distance field is less or equal to zero\nOK to continue?").Answer(IDYES);
        EditOnPage(ride).Do([&](AfxDialogView& v) { EXPECT_EQ(Times(v), c.times); }).Click(IDCANCEL);
        EXPECT_EQ(Run(), 0);
        // The ride is deleted so the next case edits only its own ride.
        m_doc->GetBikingEntryList().DeleteEntry(ride);
    }
}

TEST_F(EntryCheckpointsTest, TheTimesAreCheckedInOrderWhenThePageIsLeft)
{
    SetCheckpoints({5, 10, 15, 20, 25});
    VEntryBiking* ride = StoredRide({4, 10.5f, 15, 18, 25});
    EditOnPage(ride).Do([](AfxDialogView& v) {
        EXPECT_EQ(v.Text(IDC_CHECKPOINTS_COUNT), "5 checkpoints in list");
        EXPECT_EQ(v.RowText(IDC_CHECKPOINTS_LIST, 1, 3), "100.0");   // the lap's altitude
    }).Click(IDOK);
    // The warnings number checkpoints from 1 and come once for each checkpoint with time 0.
    m_driver->OnMessageBox("Warning: Passing time for checkpoint 1 is 0.\nOk to continue?").Answer(IDYES);
    m_driver->OnMessageBox("Warning: Passing time for checkpoint 4 is 0.\nOk to continue?").Answer(IDYES);
    EXPECT_EQ(Run(), 1);
    std::vector<float> stored;
    for (POSITION pos = ride->GetCheckPoints().GetHeadPosition(); pos;)
        stored.push_back(VTrail::CheckPointAt(ride->GetCheckPoints().GetNext(pos))->GetTime());
    // The kept times are those of laps 2, 3 and 5, at 1200, 1800 and 3000 s.
    EXPECT_EQ(stored, (std::vector<float>{0, 1200, 1800, 0, 3000}));

    // A lower time refuses the page; No to the 0 question too.
    EditOnPage(ride)
        .ClickRow(IDC_CHECKPOINTS_LIST, 0)
        .Key(IDC_CHECKPOINTS_TIME, VK_DELETE)
        .Type(IDC_CHECKPOINTS_TIME, "3000")
        .ClickRow(IDC_CHECKPOINTS_LIST, 3)
        .Click(IDOK)
        .Do([](AfxDialogView& v) { EXPECT_EQ(ActiveTab(v), "Checkpoints"); })
        .Click(IDOK)
        .Click(IDCANCEL);
    // CP1 now holds 3000, so CP2's 1200 is lower. Each of the two OK presses gets this error and
    // the page stays.
    m_driver->OnMessageBox("Error: Passing time for checkpoint #2 (CP2)\nis lower than previous checkpoint.");
    m_driver->OnMessageBox("Error: Passing time for checkpoint #2 (CP2)\nis lower than previous checkpoint.");
    EXPECT_EQ(Run(), 0);
}

// The passing time, distance and altitude are the chosen checkpoint's: with none chosen they take
// no typing. An unreadable passing time is told once, in a real box, however the page is to be
// left: the page stays, with its checkpoint chosen, the time as typed and the focus in it.
TEST_F(EntryCheckpointsTest, OnlyAChosenCheckpointTakesATimeAndAnUnreadableOneIsToldOnce)
{
    // Protection is off, so distance and altitude are editable along with the time.
    Options().SetFlag(VEntryOptions::FlagProtectCheckpoints, FALSE);
    SetCheckpoints({5, 10});
    VEntryBiking* ride = StoredRide();
    EditOnPage(ride)
        .Do([](AfxDialogView& v) {
            EXPECT_TRUE(v.SelectedRows(IDC_CHECKPOINTS_LIST).empty());
            for (UINT id : {IDC_CHECKPOINTS_TIME, IDC_CHECKPOINTS_DISTANCE, IDC_CHECKPOINTS_ALTITUDE})
                EXPECT_FALSE(v.IsEnabled(id)) << id;
        })
        .ClickRow(IDC_CHECKPOINTS_LIST, 0)
        .Do([](AfxDialogView& v) {
            for (UINT id : {IDC_CHECKPOINTS_TIME, IDC_CHECKPOINTS_DISTANCE, IDC_CHECKPOINTS_ALTITUDE})
                EXPECT_TRUE(v.IsEnabled(id)) << id;
        })
        .Click(IDCANCEL);
    EXPECT_EQ(Run(), 0);

    enum Leave { CtrlTab, OtherTab, ClickOtherRow, PressOtherRow, ClickOk, PressEnter };
    // The names are indexed by the enum's values, so both lists must stay in the same order.
    static const char* const kNames[] = {"Ctrl+Tab", "another tab", "a click on another row", "a press on another row",
                                         "OK", "Enter"};
    for (Leave leave : {CtrlTab, OtherTab, ClickOtherRow, PressOtherRow, ClickOk, PressEnter}) {
        SCOPED_TRACE(kNames[leave]);
        const size_t before = m_driver->MessageBoxes().size();
        // The box is shown as a real modal window, so the test checks the error the user would
        // see.
        m_driver->OnMessageBox("Error reading passing time.").Modal();
        CString typed;
        AfxDialogScript& sheet = EditOnPage(ride)
                                     .ClickRow(IDC_CHECKPOINTS_LIST, 0)
                                     .Key(IDC_CHECKPOINTS_TIME, VK_DELETE)
                                     .Type(IDC_CHECKPOINTS_TIME, "029900")
                                     .Do([&](AfxDialogView& v) { typed = v.Text(IDC_CHECKPOINTS_TIME); });
        switch (leave) {
        case CtrlTab: sheet.KeyClick("Ctrl+Tab"); break;
        case OtherTab: sheet.Select(AFX_IDC_TAB_CONTROL, "General"); break;
        case ClickOtherRow: sheet.ClickRow(IDC_CHECKPOINTS_LIST, 1); break;
        case PressOtherRow:
            // The press and release as the desktop sends them, on the second row.
            sheet.Do([](AfxDialogView& v) {
                // A real mouse click goes through Qt on the row's position, reaching the page the
                // way desktop events do rather than through the driver's row click.
                auto* list = qobject_cast<QAbstractItemView*>(v.Control(IDC_CHECKPOINTS_LIST)->GetWidget());
                ASSERT_NE(list, nullptr);
                const QRect row = list->visualRect(list->model()->index(1, 1));
                QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier, row.center());
            });
            break;
        case ClickOk: sheet.Click(IDOK); break;
        case PressEnter: sheet.KeyClick("Return"); break;
        }
        sheet
            .Do([&](AfxDialogView& v) {
                // Exactly one error box was shown, whatever way the page was left.
                EXPECT_EQ(m_driver->MessageBoxes().size(), before + 1);
                EXPECT_TRUE(v.Window()->IsWindowVisible());
                EXPECT_EQ(ActiveTab(v), "Checkpoints");
                EXPECT_EQ(v.SelectedRows(IDC_CHECKPOINTS_LIST), std::vector<int>{0});
                EXPECT_EQ(v.Text(IDC_CHECKPOINTS_TIME), typed);
                CWnd* focus = CWnd::GetFocus();
                EXPECT_EQ(focus ? focus->GetDlgCtrlID() : 0, IDC_CHECKPOINTS_TIME);
            })
            .Click(IDCANCEL);
        EXPECT_EQ(Run(), 0);
        // Cancel closes the sheet without telling the error again.
        EXPECT_EQ(m_driver->MessageBoxes().size(), before + 1);
    }
}

TEST_F(EntryCheckpointsTest, ZeroTimesAreAcceptedAfterYesAndOneCheckpointHasNoPluralEnding)
{
    SetCheckpoints({5});
    VEntryBiking* ride = StoredRide();
    // With one checkpoint the count has no plural ending. OK asks about its zero time, and No
    // keeps the Checkpoints page.
    EditOnPage(ride)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_CHECKPOINTS_COUNT), "1 checkpoint in list"); })
        .Click(IDOK)
        .Do([](AfxDialogView& v) { EXPECT_EQ(ActiveTab(v), "Checkpoints"); })
        .Click(IDCANCEL);
    m_driver->OnMessageBox("Warning: Passing time for checkpoint 1 is 0.\nOk to continue?").Answer(IDNO);
    EXPECT_EQ(Run(), 0);
}

TEST_F(EntryCheckpointsTest, PassingTimesTenZeroTwentyPassAfterYes)
{
    SetCheckpoints({5, 10, 15});
    VEntryBiking* ride = StoredRide();
    // "1000" and "2000" are read as minutes and seconds, giving 600 and 1200 s, while the middle
    // checkpoint stays at 0.
    EditOnPage(ride)
        .ClickRow(IDC_CHECKPOINTS_LIST, 0)
        .Key(IDC_CHECKPOINTS_TIME, VK_DELETE)
        .Type(IDC_CHECKPOINTS_TIME, "1000")
        .ClickRow(IDC_CHECKPOINTS_LIST, 2)
        .Key(IDC_CHECKPOINTS_TIME, VK_DELETE)
        .Type(IDC_CHECKPOINTS_TIME, "2000")
        .Click(IDOK);
    m_driver->OnMessageBox("Warning: Passing time for checkpoint 2 is 0.\nOk to continue?").Answer(IDYES);
    EXPECT_EQ(Run(), 1);
    EXPECT_EQ(VTrail::CheckPointAt(ride->GetCheckPoints().GetTail())->GetTime(), 1200.0f);
}

TEST_F(EntryCheckpointsTest, WithoutCheckpointsOnEntryAndTrailThePageIsRefused)
{
    VEntryBiking* ride = StoredRide();
    // With no checkpoints on either the entry or the trail, the page is refused. The sheet stays
    // on page 0 and shows the message.
    EditOnPage(ride).Do([](AfxDialogView& v) { EXPECT_EQ(v.ActivePage(), 0); }).Escape();
    m_driver->OnMessageBox(
        "The checkpoint dialog is not available.\nThe training entry nor the selected trail do have checkpoints.");
    EXPECT_EQ(Run(), 0);
}

TEST_F(EntryCheckpointsTest, ProtectedCheckpointsLeaveOnlyThePassingTime)
{
    Options().SetFlag(VEntryOptions::FlagProtectCheckpoints, TRUE);
    SetCheckpoints({5, 10});
    VEntryBiking* ride = StoredRide();
    // With protection on, only the passing time of a chosen checkpoint can be edited.
    EditOnPage(ride)
        .ClickRow(IDC_CHECKPOINTS_LIST, 0)
        .Do([](AfxDialogView& v) {
            EXPECT_TRUE(v.IsEnabled(IDC_CHECKPOINTS_TIME));
            for (UINT id : {IDC_CHECKPOINTS_DISTANCE, IDC_CHECKPOINTS_ALTITUDE, IDC_CHECKPOINTS_DISTANCE_UNIT})
                EXPECT_FALSE(v.IsEnabled(id)) << id;
        })
        .Click(IDCANCEL);
    Run();
}

TEST_F(EntryCheckpointsTest, TheLapMenuGivesALapsTimeAndShowsWhereEachLapWent)
{
    SetCheckpoints({5, 10, 15});
    VEntryBiking* ride = StoredRide({4, 10.5f, 15});
    // The first menu picks the first lap. The second is answered with 0 and chooses nothing, so it
    // only records the laps' checkpoints.
    m_driver->OnPopupMenu(ID_CHECKPOINT_LAP_FIRST);
    m_driver->OnPopupMenu(0);
    EditOnPage(ride)
        .ClickRow(IDC_CHECKPOINTS_LIST, 0)
        .RightClickRow(IDC_CHECKPOINTS_LIST, 0)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_CHECKPOINTS_LIST, 0, 4), "00:10:00"); })
        .ClickRow(IDC_CHECKPOINTS_LIST, 2)
        .RightClickRow(IDC_CHECKPOINTS_LIST, 2)
        .Click(IDOK);
    EXPECT_EQ(Run(), 1);
    const auto& menus = m_driver->PopupMenus();
    ASSERT_EQ(menus.size(), 2u);
    std::vector<CString> before, after;
    for (const AfxShownMenuItem& item : menus[0])
        before.push_back(item.text);
    for (const AfxShownMenuItem& item : menus[1])
        after.push_back(item.text);
    // Lap 1 at 4 km was first unused because it lies too far from 5 km. After it is chosen for
    // CP1, CP1's time is lap 1's 600 s.
    EXPECT_EQ(before, (std::vector<CString>{"1: 00:10:00: -- not used --", "2: 00:20:00: CP2", "3: 00:30:00: CP3"}));
    EXPECT_EQ(after, (std::vector<CString>{"1: 00:10:00: CP1", "2: 00:20:00: CP2", "3: 00:30:00: CP3"}));
    EXPECT_EQ(VTrail::CheckPointAt(ride->GetCheckPoints().GetHead())->GetTime(), 600.0f);
}

TEST_F(EntryCheckpointsTest, TheLapTimeChooserGivesTheFirstLapChosen)
{
    SetCheckpoints({5, 10, 15});
    VEntryBiking* ride = StoredRide({4, 10.5f, 15});
    // The lap-time button is shown from the start but takes a chosen checkpoint.
    EditOnPage(ride)
        .Do([](AfxDialogView& v) {
            EXPECT_TRUE(v.IsVisible(IDC_CHECKPOINTS_LAPTIME));
            EXPECT_FALSE(v.IsEnabled(IDC_CHECKPOINTS_LAPTIME));   // no checkpoint chosen
        })
        .ClickRow(IDC_CHECKPOINTS_LIST, 0)
        .Click(IDC_CHECKPOINTS_LAPTIME)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_CHECKPOINTS_LIST, 0, 4), "00:10:00"); })
        .Click(IDCANCEL);
    m_driver->OnDialog(IDD_SELECT_ON_STRING)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Laptimes");
            EXPECT_EQ(v.Text(IDC_SELECT_STRING_LABEL), "&Laptimes:");
            EXPECT_EQ(v.Items(IDC_SELECT_STRING_LIST),
                      (std::vector<CString>{"1\t00:10:00\t-- not used --", "2\t00:20:00\tCP2", "3\t00:30:00\tCP3"}));
        })
        .Click(IDOK)
        .SelectIndex(IDC_SELECT_STRING_LIST, 0)
        .Click(IDOK);
    m_driver->OnMessageBox("You must select at least one item in the list.");
    Run();
}

// Reversing the trail on the General page deletes the checkpoints the laps were given to; the
// page gives the laps the reversed checkpoints near them and no others.
TEST_F(EntryCheckpointsTest, AfterTheTrailIsReversedTheLapsKnowOnlyTheNewCheckpoints)
{
    SetCheckpoints({10});
    VEntryBiking* ride = StoredRide({10, 25});
    // Before reversing, the lap at 10 km gives CP1 00:10:00. Reversed on the 30 km trail the
    // checkpoint lies at 20 km, and the laps at 10 and 25 km are not within 5 % of it.
    EditOnPage(ride)
        .Do([](AfxDialogView& v) { EXPECT_EQ(Times(v), std::vector<CString>{"00:10:00"}); })
        .SelectPage(0)
        .Check(IDC_GENERAL_REVERSE)
        .Select(AFX_IDC_TAB_CONTROL, "Checkpoints")
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowText(IDC_CHECKPOINTS_LIST, 0, 2), "20.00");
            EXPECT_EQ(Times(v), std::vector<CString>{"00:00:00"});
        })
        .ClickRow(IDC_CHECKPOINTS_LIST, 0)
        .Click(IDC_CHECKPOINTS_LAPTIME)
        .Click(IDCANCEL);
    // Reversing a ride that already has a checkpoint list asks first. Yes clears the list and
    // takes the trail's reversed checkpoints.
    m_driver->OnMessageBox(
                "Warning: Trail direction has been changed.\nSince this training entry already got a checkpoint "
                "list, the checkpoint list will be cleared.\nDo you want to clear it?")
        .Answer(IDYES);
    m_driver->OnDialog(IDD_SELECT_ON_STRING)
        .Do([](AfxDialogView& v) {
            // Neither lap is given to a checkpoint after the reversal.
            EXPECT_EQ(v.Items(IDC_SELECT_STRING_LIST),
                      (std::vector<CString>{"1\t00:10:00\t-- not used --", "2\t00:20:00\t-- not used --"}));
        })
        .Click(IDCANCEL);
    EXPECT_EQ(Run(), 0);
}

TEST_F(EntryCheckpointsTest, SynchronizingKeepsTheTimesOfCheckpointsStillOnTheTrail)
{
    SetCheckpoints({5, 10});
    VEntryBiking* ride = StoredRide();
    // The ride holds CP1 and CP2 with 600 and 1200 s. The trail then gains a checkpoint at 7 km.
    ride->SetCheckpoints(Trail().GetCheckPoints(), 30);
    SetTimes(ride, {600, 1200});
    SetCheckpoints({5, 7, 10});
    EditOnPage(ride)
        .Click(IDC_CHECKPOINTS_SYNCHRONIZE)
        .Do([](AfxDialogView& v) {
            // Synchronizing keeps the times of 5 and 10 km, gives the new 7 km checkpoint 0, and
            // disables the button afterwards.
            EXPECT_EQ(Times(v), (std::vector<CString>{"00:10:00", "00:00:00", "00:20:00"}));
            EXPECT_EQ(v.Text(IDC_CHECKPOINTS_COUNT), "3 checkpoints in list");
            EXPECT_FALSE(v.IsEnabled(IDC_CHECKPOINTS_SYNCHRONIZE));
        })
        .Click(IDCANCEL);
    Run();
}

TEST_F(EntryCheckpointsTest, ResetAsksTwiceForAStoredEntry)
{
    SetCheckpoints({5, 10});
    VEntryBiking* ride = StoredRide();
    ride->SetCheckpoints(Trail().GetCheckPoints(), 30);
    SetTimes(ride, {600, 1200});
    // Each Reset asks twice. The answers are used in order: No to the second question keeps the
    // times, and the second round clears them.
    EditOnPage(ride)
        .Click(IDC_CHECKPOINTS_RESET)
        .Do([](AfxDialogView& v) { EXPECT_EQ(Times(v), (std::vector<CString>{"00:10:00", "00:20:00"})); })
        .Click(IDC_CHECKPOINTS_RESET)
        .Do([](AfxDialogView& v) { EXPECT_EQ(Times(v), (std::vector<CString>{"00:00:00", "00:00:00"})); })
        .Click(IDCANCEL);
    Ask("Are you sure you want to clear all checkpoint times?", IDYES);
    Ask("The checkpoint times in the training will be erased. OK?", IDNO);
    Ask("Are you sure you want to clear all checkpoint times?", IDYES);
    Ask("The checkpoint times in the training will be erased. OK?", IDYES);
    Run();
}

} // namespace
