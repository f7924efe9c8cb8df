/*
 * Checks weight-lifting entries and their list: the defaults and units of a new entry, lines that
 * add up their times, the per-entry cursor behind reading and setting training ids, copies and
 * template defaults, XML export and a store-and-load round trip, the old 3.x import, and counting
 * over the list. Line builds one heap-allocated line with the given values, AddLines appends such
 * lines with rising sequence numbers, and TypesOf reads the type ids back in list order. The tests
 * add their lines to the entry's own list and read through the entry.
 */
#include <algorithm>
#include <vector>

#include <gtest/gtest.h>

#include "core/VKiroObject.h"
#include "core/VSetup.h"
#include "entry_test_support.h"
#include "log/VEntryWeight.h"
#include "tests/core/values_test_support.h"

namespace {

using namespace entry_test;
using model_test::XmlOf;

// Adds nothing to CoreTest; every test below runs on its set-up.
class WeightEntryTest : public CoreTest {};

// The sequence number is left as the line's default, which the XML test expects to be written as
// 0.
VSingleWorkout* Line(WORD type, float weight, WORD sets, WORD reps, float seconds)
{
    auto* line = new VSingleWorkout;
    line->SetTypeId(type);
    line->SetWeight(weight);
    line->SetSets(sets);
    line->SetReps(reps);
    line->SetTime(seconds);
    return line;
}

// An entry with lines of the types given, each 60 s long.
void AddLines(VEntryWeight& entry, std::vector<WORD> types)
{
    // Numbers start at 1 and rise per line, so types {4, 7, 4} get sequence numbers 1, 2 and 3.
    WORD seqNo = 1;
    for (WORD type : types) {
        // 40 weight, 3 sets of 10, 60 seconds; the time is what the sum test relies on (three
        // lines give 180).
        VSingleWorkout* line = Line(type, 40, 3, 10, 60);
        line->SetSeqNo(seqNo++);
        entry.GetWorkouts().AddTail(line);
    }
}

std::vector<WORD> TypesOf(const VEntryWeight& entry)
{
    std::vector<WORD> types;
    // WorkoutAt turns the list element into the line whose type id is read.
    for (POSITION pos = entry.GetWorkouts().GetHeadPosition(); pos;)
        types.push_back(VEntryWeight::WorkoutAt(entry.GetWorkouts().GetNext(pos))->GetTypeId());
    return types;
}

TEST_F(WeightEntryTest, ConstructorAndUnits)
{
    VEntryWeight entry;
    EXPECT_EQ(entry.GetSportType(), 5);
    EXPECT_TRUE(entry.TestFlag(VEntry::FlagMetricWeight));
    EXPECT_TRUE(entry.TestFlag(VEntry::FlagNoTemperature));
    EXPECT_TRUE(entry.GetWorkouts().IsEmpty());

    // With all three flags cleared, the checks below show which units follow a flag and which stay
    // metric.
    entry.SetFlag(VEntry::FlagMetricWeight, FALSE);
    entry.SetFlag(VEntry::FlagMetricTemperature, FALSE);
    entry.SetFlag(VEntry::FlagMetricDistance, FALSE);
    EXPECT_FALSE(entry.IsMetric(VSetup::UnitWeight));
    EXPECT_FALSE(entry.IsMetric(VSetup::UnitTemperature));
    // Only weight and temperature have a unit in a weight-lifting entry.
    EXPECT_TRUE(entry.IsMetric(VSetup::UnitDistance));
    EXPECT_TRUE(entry.IsMetric(VSetup::UnitCalories));
}

TEST_F(WeightEntryTest, LinesSumTheirTimesAndKeepTheirOrder)
{
    VEntryWeight entry;
    entry.SetBlank(FALSE);
    // A distance is set so the check below can show it is not reported.
    entry.SetDistance(12);
    AddLines(entry, {4, 7, 4});
    // Three lines of 60 s each sum to 180.
    EXPECT_EQ(entry.GetWorkoutTime(), 180);
    EXPECT_EQ(entry.CountWorkoutsOfType(4), 2);
    EXPECT_EQ(entry.CountWorkoutsOfType(9), 0);
    // The distance set above reads back as 0.
    EXPECT_EQ(entry.GetDistance(TRUE), 0);

    // Clear leaves the lines and their order untouched; only DeleteWorkouts empties the list.
    entry.Clear();
    EXPECT_EQ(TypesOf(entry), (std::vector<WORD>{4, 7, 4}));
    entry.DeleteWorkouts();
    EXPECT_TRUE(entry.GetWorkouts().IsEmpty());
}

TEST_F(WeightEntryTest, TrainingTypesAreEnumeratedPerEntry)
{
    VEntryWeight entry;
    AddLines(entry, {4, 7, 4});
    std::vector<WORD> got;
    // Five reads over three lines give 4, 7, 4, then 0 at the end, then 4 again as the fifth read
    // starts over.
    for (int i = 0; i < 5; ++i)
        got.push_back(entry.GetObjectId(ObjectTypeTraining));
    EXPECT_EQ(got, (std::vector<WORD>{4, 7, 4, 0, 4}));

    // A caller that stopped early in one entry starts the next entry at its first line.
    VEntryWeight other;
    AddLines(other, {9, 2});
    EXPECT_EQ(other.GetObjectId(ObjectTypeTraining), 9);

    // Setting walks the lines on its own; an id of 0 skips a line, past the end starts over.
    for (WORD id : {0, 5, 0})
        entry.SetObjectId(ObjectTypeTraining, id);
    // Ids 0, 5, 0 walk the three lines: 0 leaves type 4, 5 replaces 7, 0 leaves the last 4.
    EXPECT_EQ(TypesOf(entry), (std::vector<WORD>{4, 5, 4}));
    // The fourth set has no line left to change.
    entry.SetObjectId(ObjectTypeTraining, 8);   // past the last line: nothing
    // The fifth set starts over and puts 8 on the first line, giving {8, 5, 4}.
    entry.SetObjectId(ObjectTypeTraining, 8);
    EXPECT_EQ(TypesOf(entry), (std::vector<WORD>{8, 5, 4}));

    // A rating id reads and writes the entry's rating; a trail id reads 0 here.
    entry.SetObjectId(ObjectTypeRating, 3);
    EXPECT_EQ(entry.GetRating(), 3);
    EXPECT_EQ(entry.GetObjectId(ObjectTypeRating), 3);
    EXPECT_EQ(entry.GetObjectId(ObjectTypeTrail), 0);
}

TEST_F(WeightEntryTest, CopiesAndTemplates)
{
    VEntryWeight source;
    source.SetBlank(FALSE);
    source.SetRating(2);
    source.SetFlag(VEntry::FlagMetricWeight, FALSE);
    source.GetWorkouts().AddTail(Line(4, 80, 5, 5, 300));

    VEntryWeight copy;
    copy.CopyValues(source);
    ASSERT_EQ(copy.GetWorkouts().GetCount(), 1);
    VSingleWorkout* copied = VEntryWeight::WorkoutAt(copy.GetWorkouts().GetHead());
    // A different pointer shows the copy holds its own line, not the source's.
    EXPECT_NE(copied, source.GetWorkouts().GetHead());
    EXPECT_EQ(copied->GetTime(), 300);
    EXPECT_EQ(copy.GetRating(), 2);

    // A new entry from a template takes its lines and weights, not its times.
    VEntryWeight fresh;
    // As a template the source passes on weight, sets, rating and the weight-unit flag, while the
    // line's time becomes 0.
    fresh.CopyDefaults(source);
    ASSERT_EQ(fresh.GetWorkouts().GetCount(), 1);
    VSingleWorkout* line = VEntryWeight::WorkoutAt(fresh.GetWorkouts().GetHead());
    EXPECT_EQ(line->GetTime(), 0);
    EXPECT_EQ(line->GetWeight(), 80);
    EXPECT_EQ(line->GetSets(), 5);
    EXPECT_EQ(fresh.GetRating(), 2);
    EXPECT_FALSE(fresh.IsMetric(VSetup::UnitWeight));

    VEntryWeight unchanged;
    // Copying from an entry with no lines gives no lines.
    unchanged.CopyValues(VEntryWeight());
    EXPECT_TRUE(unchanged.GetWorkouts().IsEmpty());
}

TEST_F(WeightEntryTest, StoredLinesAndXml)
{
    VEntryWeight entry;
    entry.SetBlank(FALSE);
    entry.SetFlag(VEntry::FlagNoHrmData, TRUE);
    entry.SetRating(3);
    entry.GetWorkouts().AddTail(Line(4, 42.5f, 3, 12, 90));
    entry.GetWorkouts().AddTail(Line(7, 0, 1, 20, 45));
    std::string xml = XmlOf([&](VXmlWriter& writer) { entry.ExportXml(writer); });
    // Carriage returns are dropped so the expected text needs only plain line feeds.
    std::erase(xml, '\r');
    // Compares from the rating to the end: lines in list order, seq-no 0 because Line never sets
    // one, floats with six decimals.
    EXPECT_EQ(xml.substr(xml.find("  <rating>")), R"(  <rating>3</rating>
  <sets>
    <set>
      <type-id>4</type-id>
      <seq-no>0</seq-no>
      <time>90.000000</time>
      <weight>42.500000</weight>
      <sets>3</sets>
      <reps>12</reps>
    </set>
    <set>
      <type-id>7</type-id>
      <seq-no>0</seq-no>
      <time>45.000000</time>
      <weight>0.000000</weight>
      <sets>1</sets>
      <reps>20</reps>
    </set>
  </sets>
</weight-entry>
)");

    VEntryWeight loaded;
    // A line present before loading shows the stored lines replace the list rather than add to it.
    loaded.GetWorkouts().AddTail(Line(1, 1, 1, 1, 1));   // replaced by the stored lines
    LoadBytes(loaded, StoreBytes(entry));
    std::string loadedXml = XmlOf([&](VXmlWriter& writer) { loaded.ExportXml(writer); });
    std::erase(loadedXml, '\r');
    EXPECT_EQ(loadedXml, xml);

    // A stored line of another class is a damaged file.
    std::vector<BYTE> bytes = StoreBytes(entry);
    // The class name is searched in the stored bytes and overwritten in place.
    const std::string className = "VSingleWorkout";
    auto at = std::search(bytes.begin(), bytes.end(), className.begin(), className.end());
    ASSERT_NE(at, bytes.end());
    // Both names have 14 characters, so only the class name changes and every length in the
    // archive still fits; loading must then fail with badClass.
    std::copy_n("VEntryResultXX", className.size(), at);
    VEntryWeight damaged;
    EXPECT_EQ(LoadFailureCause(damaged, bytes), CArchiveException::badClass);
}

TEST_F(WeightEntryTest, Reads3xEntriesWithOneSetPerLine)
{
    ByteWriter bytes;
    Put3xEntry(bytes, Entry3x());
    Put3xNoCheckpointsNoResult(bytes);
    // Two lines follow, each written as type, sequence number, time, weight and repetitions.
    bytes.Put<WORD>(2);
    for (WORD type : {4, 7})   // type, sequence number, time, weight, repetitions
        bytes.Put(type).Put<WORD>(type).Put(30.0f).Put(100.0f).Put<WORD>(8);
    // Rating 6, then a zero byte; the entry ends with the metric-weight flag off.
    bytes.Put<WORD>(6).Put<BYTE>(0);
    CMemFile file(bytes.Bytes());
    VEntryWeight entry;
    entry.ImportEntry3x(file);
    // The import consumes exactly all bytes written.
    EXPECT_EQ(file.GetPosition(), file.GetLength());
    EXPECT_EQ(TypesOf(entry), (std::vector<WORD>{4, 7}));
    VSingleWorkout* line = VEntryWeight::WorkoutAt(entry.GetWorkouts().GetTail());
    // A 3.x line carries no set count, so each imported line has 1 set.
    EXPECT_EQ(line->GetSets(), 1);
    EXPECT_EQ(line->GetReps(), 8);
    EXPECT_EQ(line->GetSeqNo(), 7);
    EXPECT_EQ(entry.GetRating(), 6);
    EXPECT_FALSE(entry.TestFlag(VEntry::FlagMetricWeight));

    // A line count beyond the end of a damaged file makes no lines from nothing.
    ByteWriter damaged;
    Put3xEntry(damaged, Entry3x());
    Put3xNoCheckpointsNoResult(damaged);
    // A count of 60000 with no line data after it.
    damaged.Put<WORD>(60000);
    CMemFile damagedFile(damaged.Bytes());
    VEntryWeight partial;
    partial.ImportEntry3x(damagedFile);
    // The import stops at the end of the data and adds no lines.
    EXPECT_TRUE(partial.GetWorkouts().IsEmpty());
}

TEST_F(WeightEntryTest, TheListCountsLinesAndRatings)
{
    Owned<VEntryWeightList> list;
    EXPECT_EQ(list.GetSportType(), 5);
    EXPECT_EQ(list.GetListName(), CString("Weightlifting entries"));
    // The first entry is the only one with a type-7 line, so its date becomes that type's last
    // use.
    VEntryWeight* first = MakeEntry<VEntryWeight>(3, 5);
    AddLines(*first, {4, 7, 4});
    first->SetRating(2);
    VEntryWeight* second = MakeEntry<VEntryWeight>(9, 5);
    AddLines(*second, {4});
    second->SetRating(2);
    list.AddEntry(first);
    list.AddEntry(second);

    // Lines are counted, not entries: two type-4 lines in the first entry and one in the second
    // make 3.
    EXPECT_EQ(list.CountObjectUse(ObjectTypeTraining, 4, FALSE), 3);
    // Both entries have rating 2.
    EXPECT_EQ(list.CountObjectUse(ObjectTypeRating, 2, FALSE), 2);
    EXPECT_EQ(list.CountObjectUse(ObjectTypeTrail, 0, FALSE), 0);
    second->SetSelected(0);
    // With the last argument TRUE, only selected entries count; the second is unselected, leaving
    // the first's two lines.
    EXPECT_EQ(list.CountObjectUse(ObjectTypeTraining, 4, TRUE), 2);
    // Ratings are not replaced through the list: 0 replacements, and the first entry keeps 2.
    EXPECT_EQ(list.ReplaceObjectId(ObjectTypeRating, 2, 5), 0);
    EXPECT_EQ(first->GetRating(), 2);

    // A weight-training type was last used by the latest entry with a line of it.
    VKiroObject curls;
    curls.SetID(7);
    curls.SetObjectType(ObjectTypeTraining);
    // UpdateLastUse reports TRUE and sets the date of the latest entry holding a type-7 line.
    EXPECT_TRUE(curls.UpdateLastUse(&list, TRUE));
    EXPECT_EQ(curls.GetLastUse(), VDateTime(3, 5, 2018));
}

} // namespace
