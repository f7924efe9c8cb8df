// The checkpoint report: the matrix of passing times of the trails that selected entries ran, its
// widths, the cells of checkpoints not passed or passed without a time, the statistics rows, and
// the HTML table with the names escaped.
#include "equipment/VTrail.h"
#include "log/VEntryRunning.h"
#include "report/other/VCheckpointReport.h"
#include "tests/report_engine/report_test_support.h"
#include "tests/report_other/object_report_test_support.h"

using namespace object_report_test;

namespace {

class CheckpointReportTest : public ObjectReportTest {
protected:
    void SetUp() override
    {
        ObjectReportTest::SetUp();
        VTrail& ridge = AddTrail("Ridge", VEntry::SportBiking);
        AddTrail("Unridden", VEntry::SportBiking);
        VTrail& loop = AddTrail("Loop", VEntry::SportRunning);
        VTrail& lake = AddTrail("Lake", 5);   // a sport without checkpoint times here
        Ran(m_doc.GetBikingEntryList(), AddEntry<VEntryBiking>(4, ridge), 3000, {{"Gate", 600}, {"A<&B", 0}});
        Ran(m_doc.GetBikingEntryList(), AddEntry<VEntryBiking>(9, ridge), 3300, {{"Gate", 660}});
        Ran(m_doc.GetRunningEntryList(), AddEntry<VEntryRunning>(6, loop), 1500, {{"Bridge", 400}});
        (void)lake;
    }
    VTrail& AddTrail(const CString& name, int sport)
    {
        VTrail& trail = AddObject<VTrail>(m_doc.GetTrailList(), name, ObjectTypeTrail);
        trail.SetSport((WORD)sport);
        return trail;
    }
    template <class Entry>
    Entry* AddEntry(int day, VTrail& trail)
    {
        auto* entry = new Entry;
        entry->SetDateTime(VDateTime(VDate(day, 6, 2021), 0));
        entry->SetBlank(FALSE);
        entry->SetObjectId(ObjectTypeTrail, trail.GetID());
        return entry;
    }
    // The entry with its exercise time and passings (name, seconds) at 2.5 km intervals.
    void Ran(VEntryList& list, VEntry* entry, float seconds,
             std::initializer_list<std::pair<const char*, float>> passings)
    {
        entry->SetExerciseTime(seconds);
        // An entry counts once in totals, as one read from the database does.
        core_test::LoadBytes(*entry, core_test::StoreBytes(*entry));
        float km = 0;
        for (const auto& [name, time] : passings) {
            auto* passing = new VTrailCheckPoint;
            passing->SetName(name);
            passing->SetMetric(TRUE, VTrailCheckPoint::whichDistance);
            passing->SetDistance(km += 2.5f);
            passing->SetTime(time);
            entry->GetCheckPoints().AddTail(passing);
        }
        entry->SetSelected(1);
        list.AddEntry(entry);
    }
    VCheckpointReport& AddCheckpointReport(std::initializer_list<int> flags = kText)
    {
        VCheckpointReport& report = AddReport<VCheckpointReport>(flags, "Checkpoints");
        AddFields(report, {{300, "Trail"}, {306, "Times"}});
        return report;
    }
};

TEST_F(CheckpointReportTest, ColumnWidthsFollowTheLineAndTheCheckpoints)
{
    EXPECT_EQ(VCheckpointReport::ColumnWidth(76, 0, 11, 6), 9);
    EXPECT_EQ(VCheckpointReport::ColumnWidth(76, 0, 11, 1), 15);
    EXPECT_EQ(VCheckpointReport::ColumnWidth(200, 4, 11, 1), 15);
    EXPECT_EQ(VCheckpointReport::ColumnWidth(40, 0, 11, 6), 9);
}

TEST_F(CheckpointReportTest, MatrixOfTheTrailsRunInTextAndHtml)
{
    VCheckpointReport& report = AddCheckpointReport();
    ExpectFixture(Write(report, "checkpoints.txt"), "checkpoint_report.txt");
    EXPECT_EQ(report.GetLabelWidth(), 11);
    report.SetFlag(VReport::flagContinuous, FALSE);
    report.SetFlag(VReport::flagHtml, TRUE);
    ExpectFixture(Write(report, "checkpoints.html"), "checkpoint_report.html");
}

TEST_F(CheckpointReportTest, OnlyTheChosenEntriesNewestFirstWithoutFlag7)
{
    VCheckpointReport& report = AddCheckpointReport({VReport::flagContinuous, VReport::flagAppend});
    report.GetObjectIds(ObjectTypeTrail).Add(m_doc.GetTrailList().FindByName("Ridge")->GetID());
    std::vector<std::string> lines = Lines(report);
    ASSERT_GE(lines.size(), 6u);
    EXPECT_EQ(lines[0], "Trail     : Ridge");
    EXPECT_EQ(lines[4].substr(0, 10), "09.06.2021");
    EXPECT_EQ(lines[5].substr(0, 10), "04.06.2021");

    // One entry of the trail chosen: no statistics rows; the marks of the entries stay as they were.
    VEntryBikingList& rides = m_doc.GetBikingEntryList();
    VEntry* first = VEntryList::EntryAt(rides.GetHead());
    report.GetEntryIds(VEntry::SportBiking).Add(first->GetID());
    first->SetSelected(0);
    lines = Lines(report);
    const auto starting = [&lines](const char* text) {
        return std::count_if(lines.begin(), lines.end(),
                             [text](const std::string& line) { return line.rfind(text, 0) == 0; });
    };
    EXPECT_EQ(starting("Min."), 0);
    EXPECT_EQ(starting("0"), 1);   // one date row
    EXPECT_FALSE(first->IsSelected());
    EXPECT_TRUE(VEntryList::EntryAt(rides.GetTail())->IsSelected());
}

// Names outside ASCII are padded and cut by characters: the columns stay in place and a cut
// name ends on a whole character.
TEST_F(CheckpointReportTest, NamesArePaddedAndCutByCharacters)
{
    VTrail& fjell = AddTrail("Fjell", VEntry::SportBiking);
    Ran(m_doc.GetBikingEntryList(), AddEntry<VEntryBiking>(12, fjell), 3000,
        {{"Høgkløfta", 600}, {"Øvre Ålesundsvegen", 1200}});
    VCheckpointReport& report = AddCheckpointReport({VReport::flagContinuous, VReport::flagAppend});
    report.GetObjectIds(ObjectTypeTrail).Add(fjell.GetID());
    const std::vector<std::string> lines = Lines(report);
    // Two checkpoints and the end in columns of 15 after the date's 11.
    const std::vector<std::string> matrix{
        "Dst.:                  2.5            5.0",
        "Date             Høgkløfta Øvre Ålesundsv            EOT",
        std::string(56, '-'),
        "12.06.2021           10:00          20:00          50:00",
    };
    const auto first = std::find_if(lines.begin(), lines.end(),
                                    [](const std::string& line) { return line.starts_with("Dst.:"); });
    ASSERT_GE(lines.end() - first, 4);
    EXPECT_EQ(std::vector<std::string>(first, first + 4), matrix);
}

TEST_F(CheckpointReportTest, EntryListsRoundTripAndADamagedCountIsRefused)
{
    VCheckpointReport& report = AddCheckpointReport();
    report.GetEntryIds(VEntry::SportSkiing).Add(12);
    VCheckpointReport copy;
    std::vector<BYTE> bytes = core_test::StoreBytes(report);
    report_test::LoadAll(copy, bytes, VRevisionLevel::CurrentRevision);
    ASSERT_EQ(copy.GetEntryIds(VEntry::SportSkiing).GetSize(), 1);
    EXPECT_EQ(copy.GetEntryIds(VEntry::SportSkiing)[0], 12);
    EXPECT_EQ(copy.GetFieldCount(), 2);

    // The count stands before three lists: two empty ones and one id.
    const size_t countAt = bytes.size() - 2 - 2 - 4 - 4;
    const int four = 4;
    std::memcpy(&bytes[countAt], &four, 4);
    VCheckpointReport damaged;
    EXPECT_EQ(report_test::RefusalCause(damaged, bytes), CArchiveException::badIndex);
}

} // namespace
