// "Checkpoint passing times" through its menu command: the tabs of the sports with passing
// times, the trails each offers, the slowest, fastest and mean time per checkpoint in minutes,
// the entries it includes, and the trail it remembers per sport.
#include "equipment/VTrail.h"
#include "tests/views/entry_views_test_support.h"
#include "views/DlgViewCheckpointTimes.h"
#include "views/StatViewIds.h"

using namespace views_test;

namespace {

constexpr WORD kCheckpointKey = DlgViewCheckpointTimes::kStoreKey;

class CheckpointTimesTest : public EntryViewTest {
protected:
    void SetUp() override
    {
        EntryViewTest::SetUp();
        m_loop = AddTrail("Loop", VEntry::SportBiking);
        m_hill = AddTrail("Hill", VEntry::SportBiking);
        m_track = AddTrail("Track", VEntry::SportRunning);
        m_lake = AddTrail("Lake", kUserSport);
        // Two rides of the loop: the bridge at 30:00 and 45:00, the gate without a time.
        m_first = Passing(RideOn(m_loop, VDate(1, 5, 2003), 3600), {{"Bridge", 5, 1800}, {"Gate", 8, 0}});
        m_second = Passing(RideOn(m_loop, VDate(8, 5, 2003), 4200), {{"Bridge", 5, 2700}, {"Gate", 8, 0}});
        // A ride of the running trail, one of the hill without times.
        Passing(RideOn(m_track, VDate(9, 5, 2003), 1200), {{"Post", 2, 600}});
        RideOn(m_hill, VDate(10, 5, 2003), 3000);
        // A rowing session on the lake; running has no passing times at all.
        auto* row = Add<VEntryUser>(kUserSport, VDate(11, 5, 2003), 10, 3000);
        row->SetFieldFlags((WORD)(1u << VUserSport::fieldTrail));
        row->SetObjectId(ObjectTypeTrail, m_lake->GetID());
        Passing(row, {{"Buoy", 3, 900}});
        Add<VEntryRunning>(VEntry::SportRunning, VDate(12, 5, 2003), 5, 1500);
        m_doc.UpdateCheckpointFlags();
    }
    VTrail* AddTrail(const char* name, int sport)
    {
        auto* trail = new VTrail;
        trail->SetName(name);
        trail->SetSport((WORD)sport);
        m_doc.GetTrailList().Insert(trail);
        return trail;
    }
    VEntryBiking* RideOn(const VTrail* trail, const VDate& date, float seconds)
    {
        VEntryBiking* ride = Ride(date, 10, seconds);
        ride->SetObjectId(ObjectTypeTrail, trail->GetID());
        return ride;
    }
    struct Time {
        const char* name;
        float km;
        float seconds;
    };
    template <class Entry>
    Entry* Passing(Entry* entry, std::initializer_list<Time> times)
    {
        for (const Time& time : times) {
            auto* checkpoint = new VTrailCheckPoint;
            checkpoint->SetName(time.name);
            checkpoint->SetDistance(time.km);
            checkpoint->SetTime(time.seconds);
            entry->GetCheckPoints().AddTail(checkpoint);
        }
        return entry;
    }
    void Checkpoints(const std::function<void(AfxDialogScript&)>& steps)
    {
        AfxDialogScript& script = m_driver.OnDialog(IDD_VIEW_CHECKPOINT_TIMES);
        steps(script);
        script.Click(IDOK);
        m_doc.OnCmdMsg(ID_VIEW_CHECKPOINT_TIMES, CN_COMMAND, nullptr, nullptr);
    }
    static DlgViewCheckpointTimes& View(AfxDialogView& v)
    {
        return *dynamic_cast<DlgViewCheckpointTimes*>(v.Window());
    }

    VTrail* m_loop = nullptr;
    VTrail* m_hill = nullptr;
    VTrail* m_track = nullptr;
    VTrail* m_lake = nullptr;
    VEntryBiking* m_first = nullptr;
    VEntryBiking* m_second = nullptr;
};

TEST_F(CheckpointTimesTest, SlowestFastestAndMeanMinutesPerCheckpointOfTheTrail)
{
    Checkpoints([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Checkpoint passing times");
            EXPECT_EQ(v.TabTexts(IDC_CHECKPOINT_TIMES_TABS), (std::vector<CString>{SportName(1), "Rowing"}));
            // Another sport's trail and a trail run without times are not offered.
            EXPECT_EQ(v.Items(IDC_CHECKPOINT_TIMES_TRAIL), std::vector<CString>{"Loop"});
            EXPECT_EQ(v.Text(IDC_CHECKPOINT_TIMES_COUNT), "No data");
            EXPECT_TRUE(ModelOf(View(v)).IsBlank());
            EXPECT_EQ(v.Checked(IDC_CHECKPOINT_TIMES_VIEW_ALL), BST_CHECKED);
            EXPECT_FALSE(v.IsEnabled(IDC_CHECKPOINT_TIMES_SELECT));
        });
        s.Select(IDC_CHECKPOINT_TIMES_TRAIL, "Loop").Do([](AfxDialogView& v) {
            const ChartModel& m = ModelOf(View(v));
            EXPECT_EQ(v.Text(IDC_CHECKPOINT_TIMES_COUNT), "2 training entries included");
            // The gate has no time and is dropped; the end of the trail takes the exercise times.
            ASSERT_EQ(m.PointCount(), 2);
            ASSERT_EQ(m.SeriesCount(), 3);
            EXPECT_EQ(m.Label(1), "Bridge");
            EXPECT_EQ(m.Label(2), "EOT");
            EXPECT_FLOAT_EQ(m.Value(1, 1).value_or(-1), 45);
            EXPECT_FLOAT_EQ(m.Value(2, 1).value_or(-1), 30);
            EXPECT_FLOAT_EQ(m.Value(3, 1).value_or(-1), 37.5f);
            EXPECT_FLOAT_EQ(m.Value(1, 2).value_or(-1), 70);
            EXPECT_FLOAT_EQ(m.Value(2, 2).value_or(-1), 60);
            EXPECT_EQ(m.LeftTitle(), "Minutes");
            EXPECT_FLOAT_EQ(m.YAxisMax(), 70);
            EXPECT_FLOAT_EQ(m.YAxisMin(), 30);
        });
    });
    EXPECT_EQ(Values().GetWord(kCheckpointKey, 100 + VEntry::SportBiking, 0), m_loop->GetID());
    EXPECT_EQ(Values().GetInt(kCheckpointKey, 1, 0), VEntry::SportBiking);
}

TEST_F(CheckpointTimesTest, WithoutViewAllOnlyTheSelectedEntriesCount)
{
    Values().SetWord(kCheckpointKey, 100 + VEntry::SportBiking, m_loop->GetID());
    m_second->SetSelected(0);
    Checkpoints([this](AfxDialogScript& s) {
        s.Check(IDC_CHECKPOINT_TIMES_VIEW_ALL, BST_UNCHECKED).Do([](AfxDialogView& v) {
            EXPECT_TRUE(v.IsEnabled(IDC_CHECKPOINT_TIMES_SELECT));
            EXPECT_EQ(v.Text(IDC_CHECKPOINT_TIMES_COUNT), "1 training entry included");
            EXPECT_FLOAT_EQ(ModelOf(View(v)).Value(3, 1).value_or(-1), 30);
        });
        s.Do([this](AfxDialogView&) { m_second->SetSelected(1); })
            .Check(IDC_CHECKPOINT_TIMES_SINGLE_EOT, BST_UNCHECKED)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_CHECKPOINT_TIMES_COUNT), "2 training entries included"); });
    });
    EXPECT_FALSE(Values().GetBool(kCheckpointKey, 2, TRUE));
}

TEST_F(CheckpointTimesTest, AStoredTrailGoneIsBlankAndAUserSportsTabShowsItsTrails)
{
    Values().SetWord(kCheckpointKey, 100 + VEntry::SportBiking, 999);
    Values().SetWord(kCheckpointKey, 100 + kUserSport, m_lake->GetID());
    Checkpoints([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            EXPECT_EQ(View(v).GetTrail(), nullptr);
            EXPECT_EQ(v.Selection(IDC_CHECKPOINT_TIMES_TRAIL), -1);
            EXPECT_EQ(v.Text(IDC_CHECKPOINT_TIMES_COUNT), "No data");
        });
        s.SelectTab(IDC_CHECKPOINT_TIMES_TABS, 1).Do([](AfxDialogView& v) {
            EXPECT_EQ(View(v).GetSport(), kUserSport);
            EXPECT_EQ(v.Items(IDC_CHECKPOINT_TIMES_TRAIL), std::vector<CString>{"Lake"});
            EXPECT_EQ(v.Selection(IDC_CHECKPOINT_TIMES_TRAIL), 0);
            EXPECT_EQ(v.Text(IDC_CHECKPOINT_TIMES_COUNT), "1 training entry included");
            EXPECT_FLOAT_EQ(ModelOf(View(v)).Value(1, 1).value_or(-1), 15);
        });
    });
    // Leaving the sport kept no trail for it; the close keeps the lake for the user sport.
    EXPECT_EQ(Values().GetWord(kCheckpointKey, 100 + VEntry::SportBiking, 99), 0);
    EXPECT_EQ(Values().GetInt(kCheckpointKey, 1, 0), kUserSport);

    // A stored sport without passing times opens on the first tab.
    Values().SetInt(kCheckpointKey, 1, VEntry::SportRunning);
    Checkpoints([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) { EXPECT_EQ(View(v).GetSport(), VEntry::SportBiking); });
    });
}

} // namespace
