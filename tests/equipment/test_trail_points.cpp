// A trail section's profile points: the insert rule, the update that keeps the order, reversing
// and starting from 0, the side-file name the editor stores, and the points a recording or a
// delimited file brings.
#include <fstream>

#include "equipment/VTrailPointImport.h"
#include "equipment_test_support.h"
#include "log/VHrMonitorData.h"

using namespace equipment_test;

namespace {

using Profile = std::vector<std::pair<float, float>>;

void ExpectPoints(const VTrailSection& section, const Profile& expected)
{
    const Profile actual = ProfileOf(section);
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_FLOAT_EQ(actual[i].first, expected[i].first) << "distance of point " << i + 1;
        EXPECT_FLOAT_EQ(actual[i].second, expected[i].second) << "altitude of point " << i + 1;
    }
}

class TrailPointsTest : public CoreTest {
protected:
    std::string WriteFile(const char* name, const std::string& text)
    {
        if (m_folder.empty())
            m_folder = TempFolder("points");
        const std::string path = m_folder + "/" + name;
        std::ofstream(path, std::ios::binary) << text;
        return path;
    }
    VTrailSection& Section(const Profile& points, BOOL km = TRUE, BOOL metres = TRUE)
    {
        return *AddTrailSection(m_sections, "Section", points, km, metres);
    }
    static std::vector<std::string> Boxes()
    {
        std::vector<std::string> texts;
        for (const ShownBox& box : ShownBoxes())
            texts.push_back(box.text);
        return texts;
    }

    OwningList<VTrailSectionList> m_sections;
    std::string m_folder;
};

TEST_F(TrailPointsTest, InsertAndUpdateKeepTheProfileInOrder)
{
    VTrailSection& section = Section({{0, 100}, {1.5f, 120}, {3, 110}});
    VTrailSection::PointCheck check = VTrailSection::pointFits;
    EXPECT_EQ(section.InsertPoint(VTrailPoint(-1, 0), &check), -1);
    EXPECT_EQ(check, VTrailSection::pointNegative);
    EXPECT_EQ(VTrailSection::RefusalText(check), "Check the distance and altitude values");
    EXPECT_EQ(section.InsertPoint(VTrailPoint(1.5f, 0), &check), -1);
    EXPECT_EQ(VTrailSection::RefusalText(check), "Point already exist");
    EXPECT_EQ(section.InsertPoint(VTrailPoint(2, 130), &check), 2);
    EXPECT_EQ(section.InsertPoint(VTrailPoint(4, 90)), 4);

    // Past a neighbour the point moves; onto another's distance or below 0 nothing changes; its
    // own distance is no other point's.
    EXPECT_EQ(section.UpdatePoint(0, VTrailPoint(2.5f, 101), &check), 2);
    ExpectPoints(section, {{1.5f, 120}, {2, 130}, {2.5f, 101}, {3, 110}, {4, 90}});
    EXPECT_EQ(section.UpdatePoint(2, VTrailPoint(3, 0), &check), -1);
    EXPECT_EQ(check, VTrailSection::pointTaken);
    EXPECT_EQ(section.UpdatePoint(2, VTrailPoint(-0.5f, 0), &check), -1);
    EXPECT_EQ(check, VTrailSection::pointNegative);
    EXPECT_EQ(section.UpdatePoint(2, VTrailPoint(2.5f, 105), &check), 2);
    EXPECT_EQ(section.UpdatePoint(5, VTrailPoint(9, 0)), -1);
    ExpectPoints(section, {{1.5f, 120}, {2, 130}, {2.5f, 105}, {3, 110}, {4, 90}});
}

TEST_F(TrailPointsTest, ReverseAndStartFromZero)
{
    VTrailSection& section = Section({{0, 10}, {1.5f, 20}, {3, 30}});
    section.Reverse();
    ExpectPoints(section, {{0, 30}, {1.5f, 20}, {3, 10}});
    VTrailSection& later = Section({{2.5f, 1}, {4, 2}});
    later.StartFromZero();
    ExpectPoints(later, {{0, 1}, {1.5f, 2}});
}

TEST_F(TrailPointsTest, TheSideFileNameGetsItsExtensionUnlessAFolderAndADotSayWhatItIs)
{
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"abc", "abc.tsd"},
        {"abc.x", "abc.x.tsd"},                 // an extension without a folder is not enough
        {"/data/f.tsd", "/data/f.tsd"},
        {"C:\\d\\f.tsd", "C:\\d\\f.tsd"},
        {"C:\\dir.v\\file", "C:\\dir.v\\file"},   // a dot after some separator will do
        {"C:\\d\\f", "C:\\d\\f.tsd"},
        {"sub/f.", "sub/f..tsd"},
    };
    for (const auto& [typed, stored] : cases)
        EXPECT_EQ(VTrailSection::WithSideFileExtension(typed), stored) << typed;
}

TEST_F(TrailPointsTest, AMergeSkipsTakenDistancesAlsoInAProfileOutOfOrder)
{
    VTrailPointImport import;
    const std::string file = WriteFile("points.csv", "Distance;Altitude\n0;1\n1;2\n1;3\n2,5;4\n");
    ASSERT_TRUE(import.ReadFile(file.c_str()));
    ASSERT_TRUE(import.CheckOrder());
    VTrailSection& ordered = Section({{1, 50}, {2, 60}});
    EXPECT_EQ(import.MergeInto(ordered), 2);
    ExpectPoints(ordered, {{0, 1}, {1, 50}, {2, 60}, {2.5f, 4}});
    // An older editor's update left this profile out of order: the points still join by the
    // insert rule, one by one.
    VTrailSection& unordered = Section({{2, 60}, {1, 50}});
    EXPECT_EQ(import.MergeInto(unordered), 2);
    ExpectPoints(unordered, {{0, 1}, {2, 60}, {1, 50}, {2.5f, 4}});
    EXPECT_TRUE(ShownBoxes().empty());

    // A number no point can hold refuses the file.
    const std::string huge = WriteFile("huge.csv", "Distance;Altitude\n0;1\n1e39;2\n");
    VTrailSection& untouched = Section({{1, 50}});
    EXPECT_FALSE(VTrailPointImport::ImportFile(huge.c_str(), untouched));
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Error importing data. Please check the integrity of the datafile."});
    ExpectPoints(untouched, {{1, 50}});
}

// A point line is measured in characters, so a long line of names in UTF-8 is read whole; a line
// of more than 511 characters is not, and the box names it.
TEST_F(TrailPointsTest, LongLinesOfNamesAreReadAndTheOnesNotReadAreNamed)
{
    std::string names;
    for (int i = 0; i < 290; ++i)
        names += "\xC3\xB6";
    const std::string file = WriteFile("names.csv", "Distance;Altitude;Name\n0;100;Start\n1,5;120;" + names +
                                                        "\n2;130;" + std::string(600, 'x') + "\n3;140;End\n");
    ASSERT_GT(("1,5;120;" + names).size(), 511u);
    VTrailSection& section = Section({});
    EXPECT_TRUE(VTrailPointImport::ImportFile(file.c_str(), section));
    ExpectPoints(section, {{0, 100}, {1.5f, 120}, {3, 140}});
    EXPECT_EQ(Boxes(), (std::vector<std::string>{
                           "Warning: Unknown column found in CSV file\nDon't understand \"Name\" in column 3.\nAny data "
                           "in this column will be ignored.",
                           "Warning: These lines of the file were not read:\nLine 4: longer than 511 characters, not read",
                           "3 section points entries imported."}));
}

TEST_F(TrailPointsTest, ARecordingBringsEverySampleInItsOwnUnits)
{
    VHrMonitorData recording;
    recording.SetFlag(VHrMonitorData::flagDistance, TRUE);
    recording.SetFlag(VHrMonitorData::flagAltitude, TRUE);
    recording.SetFlag(VHrMonitorData::flagDistanceMetric, FALSE);
    recording.SetFlag(VHrMonitorData::flagAltitudeMetric, TRUE);
    // A stop: three samples at one distance give one point.
    const std::pair<float, int> samples[] = {{0.5f, 300}, {1, 305}, {1, 306}, {1, 307}, {2, 310}};
    for (int i = 0; i < (int)std::size(samples); ++i) {
        recording.SetHeartRate(i, 120);
        recording.SetDistance(i, samples[i].first);
        recording.SetAltitude(i, samples[i].second);
    }
    // The section's own point goes into miles before the samples join it.
    VTrailSection& section = Section({{3, 290}});
    EXPECT_TRUE(VTrailPointImport::ImportRecording(recording, section));
    EXPECT_FALSE(section.IsDistanceMetric());
    EXPECT_TRUE(section.IsAltitudeMetric());
    ExpectPoints(section, {{0.5f, 300}, {1, 305}, {(float)(3 * 0.6213712), 290}, {2, 310}});
    EXPECT_EQ(Boxes(), std::vector<std::string>{"5 section points entries imported."});

    // Out of order: 20170 alone, and the units stay.
    ShownBoxes().clear();
    recording.SetDistance(4, 0.8f);
    VTrailSection& other = Section({{1, 1}});
    EXPECT_FALSE(VTrailPointImport::ImportRecording(recording, other));
    EXPECT_EQ(Boxes(), std::vector<std::string>{"Error: Point 5 is closer to start than previous point."});
    EXPECT_TRUE(other.IsDistanceMetric());

    // Without altitude: 20199.
    ShownBoxes().clear();
    recording.SetFlag(VHrMonitorData::flagAltitude, FALSE);
    EXPECT_FALSE(VTrailPointImport::ImportRecording(recording, other));
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(Boxes()[0].rfind("Error: Not enough data to define a trail section.", 0), 0u);
    ExpectPoints(other, {{1, 1}});
}

} // namespace
