// The sample database: the same bytes for the same options, and a two-year sample that the
// program opens with every record the sample made, and saves and opens again unchanged.
#include <functional>
#include <string>
#include <vector>

#include "afx/CFile.h"
#include "report/engine/VReportList.h"
#include "tests/support/document_test_support.h"
#include "win/win_folders.h"
#include "tools/sample-db/SampleDatabase.h"

using namespace doc_test;

namespace {

// Each test writes its databases into its own temporary folder, and the spec is set to two years
// before any write.
class SampleDatabaseTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        m_folder = core_test::TempFolder("sample");
        // Only the year count is set here; the other fields of m_spec stay as the spec's default
        // constructor leaves them, until a test such as the first one changes the seed.
        m_spec.years = 2;
    }

    // Writes m_spec under the given name in the folder and fills counts with what the writer made.
    // A failed write fails the test without stopping it, with the writer's error text, and the
    // path is returned either way.
    std::string Write(const char* name, XSampleCounts& counts)
    {
        const std::string path = m_folder + "/" + name;
        CString error;
        EXPECT_TRUE(WriteSampleDatabase(m_spec, path.c_str(), &counts, &error)) << error.GetString();
        return path;
    }

    std::string m_folder;
    XSampleSpec m_spec;
};

// Every list whose records the sample makes, as the file stores it.
std::vector<std::vector<BYTE>> StoredLists(CKiroDoc& doc)
{
    // Each list is serialized by a lambda, so the lists run in this fixed order; two documents'
    // results are compared element by element, so both must use the same order.
    std::vector<std::function<std::vector<BYTE>()>> lists = {
        [&] { return Stored(doc.GetBikeList()); },       [&] { return Stored(doc.GetShoeList()); },
        [&] { return Stored(doc.GetSkiList()); },        [&] { return Stored(doc.GetTrailList()); },
        [&] { return Stored(doc.GetTrainingList()); },   [&] { return Stored(doc.GetWeatherList()); },
        [&] { return Stored(doc.GetUserObjectList()); }, [&] { return Stored(doc.GetEquipmentList()); },
        [&] { return Stored(doc.GetWheelList()); },      [&] { return Stored(doc.GetTireList()); },
        [&] { return Stored(doc.GetMaintEntryList()); }, [&] { return Stored(doc.GetMaintScheduleList()); },
        [&] { return Stored(doc.GetFitnessList()); },    [&] { return Stored(doc.GetDailyFeelingList()); },
        [&] { return Stored(doc.GetEventList()); },      [&] { return Stored(doc.GetGeneralNoteList()); },
        [&] { return Stored(doc.GetGoalList()); },       [&] { return Stored(doc.GetSelectList()); },
        [&] { return Stored(doc.GetSelectDataList()); },
    };
    // Entry lists start at sport 1, as in the test below. Sport is captured by value because the
    // lambdas run after the loop has ended.
    for (int sport = 1; sport < CKiroDoc::kSportTypes; ++sport)
        lists.push_back([&doc, sport] { return Stored(*doc.GetEntryList(sport)); });
    std::vector<std::vector<BYTE>> bytes;
    for (const auto& list : lists)
        bytes.push_back(list());
    return bytes;
}

TEST_F(SampleDatabaseTest, TheSameOptionsGiveTheSameFile)
{
    // The second counts are written twice, and the second write replaces what the first left
    // there.
    XSampleCounts first, second;
    const std::string a = Write("a.kro", first);
    const std::string b = Write("b.kro", second);
    // Two writes with equal options must match byte for byte, so nothing in the output may vary
    // between runs.
    EXPECT_EQ(ReadBytes(a), ReadBytes(b));
    // Changing only the seed must change the bytes, which shows that the seed reaches the
    // generated records.
    m_spec.seed = 2;
    const std::string c = Write("c.kro", second);
    EXPECT_NE(ReadBytes(a), ReadBytes(c));
}

TEST_F(SampleDatabaseTest, ATwoYearSampleOpensWithEveryRecordAndRoundTrips)
{
    XSampleCounts counts;
    const std::string path = Write("Sample.kro", counts);
    // A user's two years: the entries of every sport, a quarter of them recorded.
    EXPECT_NEAR(counts.totalEntries, 2 * 280, 40);
    // For example, with 560 entries, recordings times 4 must lie within 56 of 560, so there are
    // 126 to 154 recordings.
    EXPECT_NEAR(counts.recordings * 4, counts.totalEntries, counts.totalEntries / 10);
    EXPECT_EQ(counts.catalogueObjects, 60);
    EXPECT_EQ(counts.equipment, 100);

    CKiroDoc doc;
    // This is an ASSERT because every check below reads the opened document.
    ASSERT_TRUE(doc.OnOpenDocument(path.c_str()));
    // Opening must raise no message box; the streamed front() is evaluated only on failure, when
    // at least one box exists.
    EXPECT_TRUE(ShownBoxes().empty()) << ShownBoxes().front().text;
    // The athlete counts calories in kCal; every entry keeps its values in the settings' units.
    const VSetup& setup = doc.GetSetup();
    EXPECT_EQ(setup.GetUnit(VSetup::UnitCalories), 0);
    int recordings = 0;
    long long samples = 0;
    for (int sport = 1; sport < CKiroDoc::kSportTypes; ++sport) {
        VEntryList& entries = *doc.GetEntryList(sport);
        EXPECT_EQ(entries.GetCount(), counts.entries[(size_t)sport]) << sport;
        for (POSITION pos = entries.GetHeadPosition(); pos;) {
            VEntry* entry = VEntryList::EntryAt(entries.GetNext(pos));
            // IsMetric returns a BOOL and GetUnit an int, so both are reduced to true or false
            // before they are compared.
            for (int kind = 0; kind < VSetup::UnitKinds; ++kind)
                EXPECT_EQ(entry->IsMetric(kind) != FALSE, setup.GetUnit(kind) != 0) << sport << " " << kind;
            // An entry for which this call returns null counts as having no recording and adds no
            // samples.
            if (VHrExtMonitorData* recording = entry->GetHrmData(FALSE)) {
                ++recordings;
                samples += recording->GetSampleCount();
            }
        }
    }
    // The sample must give sport 6 at least one entry; the per-sport count check above would also
    // pass if both counts were zero.
    EXPECT_GT(counts.entries[6], 0);
    EXPECT_EQ(recordings, counts.recordings);
    EXPECT_EQ(samples, counts.samples);
    EXPECT_EQ(doc.GetFitnessList().GetCount(), counts.fitness);
    EXPECT_EQ(doc.GetDailyFeelingList().GetCount(), counts.dailyFeelings);
    EXPECT_EQ(doc.GetMaintEntryList().GetCount(), counts.maintEntries);
    EXPECT_EQ(doc.GetMaintScheduleList().GetCount(), counts.schedules);
    EXPECT_EQ(doc.GetEventList().GetCount(), counts.events);
    EXPECT_EQ(doc.GetGeneralNoteList().GetCount(), counts.notes);
    EXPECT_EQ(doc.GetGoalList().GetCount(), counts.goals);
    // Select groups may land in either of the two select lists, so only their sum is checked.
    EXPECT_EQ(doc.GetSelectList().GetCount() + doc.GetSelectDataList().GetCount(), counts.selectGroups);
    EXPECT_EQ(doc.GetEquipmentList().GetCount(), counts.equipment);
    // The standard report templates, as the program ships them.
    VReportList shipped;
    // The shipped template file is loaded into a separate list only to learn how many templates
    // the new database should hold.
    ASSERT_TRUE(doc.LoadDefaultData(CKiroDoc::DataReports, AfxPathJoin(AfxGetDataFolder(), "StdReports.ktp"), FALSE,
                                    &shipped));
    EXPECT_GT(shipped.GetCount(), 0);
    EXPECT_EQ(doc.GetReportTemplateList().GetCount(), shipped.GetCount());
    // The loaded templates are deleted once their count has been compared.
    shipped.DeleteAll();

    const std::string again = m_folder + "/Again.kro";
    // The document is saved under a new name and reopened into a fresh document; equal stored
    // bytes for every list mean the round trip lost or changed no record.
    ASSERT_TRUE(doc.OnSaveDocument(again.c_str()));
    CKiroDoc reread;
    ASSERT_TRUE(reread.OnOpenDocument(again.c_str()));
    // The vectors are equal only if every list's bytes match, position by position.
    EXPECT_TRUE(StoredLists(reread) == StoredLists(doc));
}

} // namespace
