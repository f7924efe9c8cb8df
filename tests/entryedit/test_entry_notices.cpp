// What the training-entry manager tells the user after a new or edited entry: distance milestones,
// the equipment a ride used, the maintenance check list, ride statistics and the training tip.
#include "document/CKiroDoc.h"
#include "core/VFormat.h"
#include "core/VRating.h"
#include "core/VSetup.h"
#include "entryedit/DlgCtrlEntries.h"
#include "equipment/VBike.h"
#include "equipment/VEquipment.h"
#include "equipment/VMaintenance.h"
#include "equipment/VTrail.h"
#include "equipment/VTraining.h"
#include "equipment/VWheel.h"
#include "log/VEntryBiking.h"
#include "log/VEntryOptions.h"
#include "log/VEntryRunning.h"
#include "log/VHrmData.h"
#include "tests/support/calendar_test_support.h"
#include "tests/core/core_test_support.h"
#include "ui/DlgViewTextStrings.h"

using namespace calendar_test;

namespace {

// Two bikes, a trail, a training type and a rating; the check list is off unless a test wants it.
class EntryNoticesTest : public CalendarViewTest {
protected:
    // Opens the window before any data is added, then creates the two bikes, the trail, the zoned
    // training type and the rating whose ids the helpers below use. The schedule check on add and
    // the biking average-speed check are switched off, so AddEntry raises only the notices a test
    // turns on.
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        OpenWindow();
        m_racer = m_doc->GetBikeList().Insert(new VBike("Racer"));
        m_tourer = m_doc->GetBikeList().Insert(new VBike("Tourer"));
        m_trail = m_doc->GetTrailList().Insert(new VTrail("Loop"));
        m_training = AddZonedTraining(*m_doc, "Endurance");
        m_rating = m_doc->GetRatingList().Insert(new VRating("Good"));
        m_doc->GetSetup().SetOption(VSetup::OptCheckScheduleOnAdd, FALSE);
        m_doc->GetEntryOptionList().GetByID(VEntry::SportBiking)->SetFlag(VEntryOptions::FlagCheckAverageSpeed, FALSE);
        // The manager works on the fixture's document and on biking entries only; another sport
        // needs a second manager, as the later tests build.
        m_manager.m_pDoc = m_doc;
        m_manager.SetSport(VEntry::SportBiking);
        // Replaces the maintenance check so no check list is shown: each call appends one vector
        // of (object kind, object id) pairs to m_checked and keeps the entry id, so
        // m_checked.size() counts the calls and m_checkedEntry holds the id of the last one.
        m_manager.m_checkMaintenanceList = [this](CDocument*, int count, const CKiroDoc::XMaintObjectRef* references,
                                                  BOOL reportNone, const VDateTime*, WORD entryId) {
            m_checked.emplace_back();
            for (int i = 0; i < count; ++i)
                m_checked.back().emplace_back(references[i].objectKind, references[i].objectId);
            m_checkedEntry = entryId;
            // Every call the tests expect must come with reportNone FALSE.
            EXPECT_FALSE(reportNone);
        };
    }

    // A new ride, not yet committed.
    VEntryBiking* NewRide(WORD bike, float km)
    {
        // The ride is only built, not stored in a list; the tests hand it to AddEntry, which
        // returns its id, 1 for the first ride of a fresh document and 2 for the next.
        auto* ride = new VEntryBiking;
        ride->SetBlank(FALSE);
        ride->SetDateTime(VDateTime(VDate(12, 11, 2018), 0));
        ride->SetBikeID(bike);
        ride->SetDistance(km);
        ride->SetCount(1);
        return ride;
    }
    // A stored ride of the trail with the exercise (and total) time.
    VEntryBiking* StoredRide(float seconds, WORD bike = 0, float km = 30)
    {
        // Dated two days before NewRide's rides; a bike id of 0 falls back to Racer, so
        // StoredRide(3600) is a Racer ride of 30 km on the fixture's trail.
        VEntryBiking* ride = Ride(VDate(10, 11, 2018), seconds, km);
        ride->SetBikeID(bike ? bike : m_racer);
        ride->SetTrailId(m_trail);
        ride->SetTrainingTypeId(m_training);
        ride->SetRatingId(m_rating);
        ride->SetCount(1);
        return ride;
    }
    // Texts of every message box the driver has shown so far, in the order they were shown.
    std::vector<CString> BoxTexts() const
    {
        std::vector<CString> texts;
        for (const AfxShownMessageBox& box : m_driver->MessageBoxes())
            texts.push_back(box.text);
        return texts;
    }
    // Builds the exact milestone text for comparison: a bike name gives the per-bike sentence,
    // null gives the all-bikes one; the distance is formatted without decimals and followed by the
    // setup's distance unit name.
    CString Milestone(const char* bike, float distance) const
    {
        CString text;
        const CString unit = m_doc->GetSetup().GetUnitName(VSetup::UnitDistance, TRUE);
        if (bike)
            text.Format("Congratulation. You have reached a milestone!\nYour bike '%s' have passed %s %s.", bike,
                        FormatNumber(distance, 0, FALSE).GetString(), unit.GetString());
        else
            text.Format("Congratulation. You have reached a milestone!\nYour have passed %s %s with all your bikes.",
                        FormatNumber(distance, 0, FALSE).GetString(), unit.GetString());
        return text;
    }

    DlgCtrlEntries m_manager;
    WORD m_racer = 0, m_tourer = 0, m_trail = 0, m_training = 0, m_rating = 0;
    std::vector<std::vector<std::pair<int, WORD>>> m_checked;
    WORD m_checkedEntry = 0;
};

TEST_F(EntryNoticesTest, ANewRideShowsTheFirstMilestoneItPassesForItsBikeAndForAllBikes)
{
    // Racer starts at 9990, so a 20 km ride takes both Racer and the all-bikes total from 9990 to
    // 10010, past 10000; the per-bike box is expected before the all-bikes one.
    StoredRide(3600, m_racer, 9990);
    m_driver->OnMessageBox(Milestone("Racer", 10000));
    m_driver->OnMessageBox(Milestone(nullptr, 10000));
    m_manager.AddEntry(NewRide(m_racer, 20));

    // Tourer passes 5000; all bikes together pass none.
    m_driver->OnMessageBox(Milestone("Tourer", 5000));
    m_manager.AddEntry(NewRide(m_tourer, 5030));

    // Racer from 10010 to 20010 passes 15000 and 20000, all bikes from 15040 to 25040 pass 20000:
    // only the lower one of each shows.
    m_driver->OnMessageBox(Milestone("Racer", 15000));
    m_driver->OnMessageBox(Milestone(nullptr, 20000));
    m_manager.AddEntry(NewRide(m_racer, 10000));

    // A ride that stays between milestones shows nothing.
    m_manager.AddEntry(NewRide(m_racer, 10));
    // Five boxes in all: two from the first ride, one from Tourer's and two from the long Racer
    // ride; a box from the last ride would make six.
    EXPECT_EQ(m_driver->MessageBoxes().size(), 5u);
}

TEST_F(EntryNoticesTest, UsedEquipmentIsListedWithTheSportsOptionAndTheCheckListGetsSevenRecords)
{
    // An equipment type of the bike kind, and a lamp of that type attached to Racer, make the lamp
    // count as used by Racer's rides.
    auto* type = new VEquipmentType("Lights");
    type->SetObjectKind(VEquipmentType::kindBike);
    const WORD typeId = m_doc->GetEquipmentTypeList().Insert(type);
    auto* lamp = new VEquipment("Lamp");
    lamp->SetType(typeId);
    lamp->AttachObject(m_racer);
    m_doc->GetEquipmentList().Insert(lamp);
    auto* wheel = new VWheel("Front wheel");
    // Racer gets only a front wheel; its back wheel id stays 0, which still appears as a record in
    // the check list below.
    const WORD wheelId = m_doc->GetWheelList().Insert(wheel);
    m_doc->GetBikeList().GetByID(m_racer)->SetFrontWheelID(wheelId);

    // Without the option nothing is listed.
    m_manager.AddEntry(NewRide(m_racer, 10));
    // The first ride got id 1; the lamp counts as used by it even though nothing was listed.
    EXPECT_TRUE(lamp->IsUsedBy(1));
    m_doc->GetEntryOptionList().GetByID(VEntry::SportBiking)->SetFlag(VEntryOptions::FlagShowEquipmentUsage, TRUE);
    m_doc->GetSetup().SetOption(VSetup::OptCheckScheduleOnAdd, TRUE);
    // With the equipment option on, the next add shows the used-equipment dialog listing only the
    // lamp; with the schedule check on, it also calls the check list hook.
    m_driver->OnDialog(IDD_VIEW_TEXT_STRINGS)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Used equipment");
            EXPECT_EQ(v.Text(IDC_VIEW_TEXT_LABEL), "&Used equipment:");
            EXPECT_EQ(v.Items(IDC_VIEW_TEXT_LIST), std::vector<CString>{"Lamp"});
        })
        .Click(IDOK);
    VEntryBiking* ride = NewRide(m_racer, 10);
    // Tire ids 7 and 8 and monitor 3 are not objects of the document; they pass straight into the
    // records.
    ride->SetTireId(7, TRUE);
    ride->SetTireId(8, FALSE);
    ride->SetMonitorId(3);
    wheel->SetUsage(2, TRUE);   // the front wheel holds the ride about to get id 2
    const WORD id = m_manager.AddEntry(ride);
    ASSERT_EQ(id, 2);
    ASSERT_EQ(m_checked.size(), 1u);
    // Order: bike, the front then back tire, the front then back wheel, the monitor, then the
    // equipment keyed by the bike's id.
    EXPECT_EQ(m_checked[0], (std::vector<std::pair<int, WORD>>{{MaintKindBike, m_racer},
                                                             {MaintKindTire, 7},
                                                             {MaintKindTire, 8},
                                                             {MaintKindWheel, wheelId},
                                                             {MaintKindWheel, 0},
                                                             {MaintKindMonitor, 3},
                                                             {MaintKindEquipment, m_racer}}));
    EXPECT_EQ(m_checkedEntry, id);

    // Another sport: its monitor alone, and no entry.
    DlgCtrlEntries runs;
    runs.m_pDoc = m_doc;
    runs.SetSport(VEntry::SportRunning);
    runs.m_checkMaintenanceList = m_manager.m_checkMaintenanceList;
    auto* run = new VEntryRunning;
    run->SetMonitorId(4);
    runs.AddEntry(run);
    ASSERT_EQ(m_checked.size(), 2u);
    EXPECT_EQ(m_checked[1], (std::vector<std::pair<int, WORD>>{{MaintKindMonitor, 4}}));
    // A running add passes entry id 0 to the hook.
    EXPECT_EQ(m_checkedEntry, 0);
}

TEST_F(EntryNoticesTest, AnEditedRideWithMoreThanThreeSimilarRidesShowsStatistics)
{
    // 3000 and 4000 lie within a quarter of 3600; 5000 is beyond 3600 × 1.25 = 4500.
    VEntryBiking* ride = StoredRide(3600);
    StoredRide(3000);
    StoredRide(4000);
    StoredRide(5000);   // more than a quarter longer: not similar
    // Three similar rides, the edited one among them: nothing to show, and never a milestone.
    m_driver->OnSheet("Edit bicycling training").Click(IDOK);
    EXPECT_TRUE(m_manager.EditEntry(ride));
    // Box count before the second edit, so the check at the end shows that editing adds no message
    // box.
    const size_t boxes = m_driver->MessageBoxes().size();

    // A fourth similar ride: the averages come to (3600 + 3000 + 4000 + 4200) / 4 = 3700 s, and
    // these rides have equal exercise and total time, so both lines show 3700.
    StoredRide(4200);
    m_driver->OnSheet("Edit bicycling training").Click(IDOK);
    m_driver->OnDialog(IDD_VIEW_TEXT_STRINGS)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Statistical info");
            EXPECT_EQ(v.Items(IDC_VIEW_TEXT_LIST),
                      (std::vector<CString>{"Total count:\t4", "Average exercise time:\t3700.000000\t100.000000",
                                            "Average total time:\t3700.000000\t100.000000"}));
        })
        .Click(IDOK);
    EXPECT_TRUE(m_manager.EditEntry(ride));
    EXPECT_EQ(m_driver->MessageBoxes().size(), boxes);
}

TEST_F(EntryNoticesTest, OnTheFirstOfAprilTheTipIsOfferedAtEachAddUntilAYes)
{
    // The fake clock fixes the current day, which decides whether the tip is offered.
    AfxClockSetFake(core_test::LocalMoment(2019, 4, 1), 7);
    DlgCtrlEntries runs;
    runs.m_pDoc = m_doc;
    runs.SetSport(VEntry::SportRunning);
    // Nine stored runs; the first AddEntry makes ten, which shows no box, and the second makes
    // eleven, which offers the tip.
    for (int i = 0; i < 9; ++i)
        AddTraining<VEntryRunning>(m_doc->GetRunningEntryList(), VDate(1, 3, 2019), 1800);
    // Ten entries are not enough; the eleventh makes the log worth a tip.
    runs.AddEntry(new VEntryRunning);
    EXPECT_TRUE(BoxTexts().empty());
    // Answers are registered in order: No to the offer at the second add, then Yes and a box of
    // any text for the tip at the third add; after No the offer comes back at the next add.
    m_driver->OnMessageBox("Do you want a training tip?").Answer(IDNO);
    runs.AddEntry(new VEntryRunning);
    m_driver->OnMessageBox("Do you want a training tip?").Answer(IDYES);
    m_driver->OnMessageBox();
    runs.AddEntry(new VEntryRunning);
    // Three boxes: the two offers and the tip.
    ASSERT_EQ(BoxTexts().size(), 3u);
    const CString tip = BoxTexts()[2];
    const CString start = "Why don't you just give up!\nAfter all, you can never be like ";
    ASSERT_EQ(tip.Left(start.GetLength()), start);
    // The name runs from the end of the fixed start to the first '.' after it.
    const CString name = tip.Mid(start.GetLength(), tip.Find('.', start.GetLength()) - start.GetLength());
    // Hyphens around the name let only a whole entry of the list match, never part of one.
    EXPECT_NE(CString("-Aldo Ferrantino-Bjorn Kvaleberg-Emile Raudotte-Henk Verlaaning-Pietro Castagnolo"
                      "-Jan Ostrandel-Tomas Vellinger-Luc Damboisier-")
                  .Find("-" + name + "-"),
              -1)
        << name.GetString();
    EXPECT_EQ(tip.Right(17), "calendar today...");

    // Once given, the tip is not offered again in this run of the program.
    runs.AddEntry(new VEntryRunning);
    EXPECT_EQ(BoxTexts().size(), 3u);
}

} // namespace
