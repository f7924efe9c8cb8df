/*
 * Exercises fitness records, their list and the statistics gathered from them, on the CoreTest
 * fixture. A record holds a resting rate, a weight, nine body sizes, threshold, VO2 max, body fat,
 * blood pressure and cholesterol values. It also holds two unit flags that say whether weight and
 * sizes are kept in metric (1) or imperial (0) units. Tests give each field a distinct value and
 * follow it through copying, the binary archive, the list's date order, unit conversion on reading
 * and over whole lists, the used-field and present-value reports, statistics, XML and 3.x import.
 */
#include "log/VFitness.h"

#include "core/VSetup.h"
#include "diary_test_support.h"

using namespace diary_test;

namespace {

class FitnessTest : public CoreTest {};

// A record with a distinct value in every field.
void FillFitness(VFitness& record)
{
    record.SetID(4);
    record.SetDateTime(VDateTime(3, 5, 2017, 600));
    record.SetRestingRate(48);
    record.SetWeight(70.5f);
    // Size i gets 10 + i so that the layout and XML tests can tell the indexes apart: 0 chest, 1
    // waist, 2 hip, 3 right arm, 4 left arm, 5 right thigh, 6 left thigh, 7 right calf and 8 left
    // calf.
    for (int i = 0; i < VFitness::BodySizes; ++i)
        record.SetRawSize(i, 10.0f + (float)i);
    record.SetAnaerobicThreshold(171);
    record.SetVO2Max(55.5f);
    record.SetBodyFat(12.25f);
    record.SetDiastolic(80);
    record.SetSystolic(120);
    record.SetCholesterol(4.5f);
    record.SetHDLLevel(1.5f);
    // The weight flag keeps its default of 1 and the width flag becomes 0, so the two flags differ
    // in the archive.
    record.SetUnitFlag(VSetup::UnitWidth, 0);
    record.SetNotes("after <holiday>");
}

// Compares every value except the ID, because loaded records keep their ID and copies get 0.
void ExpectSameValues(const VFitness& a, const VFitness& b)
{
    EXPECT_EQ(a.GetDateTime(), b.GetDateTime());
    EXPECT_EQ(a.GetRestingRate(), b.GetRestingRate());
    EXPECT_EQ(a.GetRawWeight(), b.GetRawWeight());
    for (int i = 0; i < VFitness::BodySizes; ++i)
        EXPECT_EQ(a.GetRawSize(i), b.GetRawSize(i)) << i;
    EXPECT_EQ(a.GetAnaerobicThreshold(), b.GetAnaerobicThreshold());
    EXPECT_EQ(a.GetVO2Max(), b.GetVO2Max());
    EXPECT_EQ(a.GetBodyFat(), b.GetBodyFat());
    EXPECT_EQ(a.GetDiastolic(), b.GetDiastolic());
    EXPECT_EQ(a.GetSystolic(), b.GetSystolic());
    EXPECT_EQ(a.GetCholesterol(), b.GetCholesterol());
    EXPECT_EQ(a.GetHDLLevel(), b.GetHDLLevel());
    EXPECT_EQ(a.GetUnitFlag(VSetup::UnitWeight), b.GetUnitFlag(VSetup::UnitWeight));
    EXPECT_EQ(a.GetUnitFlag(VSetup::UnitWidth), b.GetUnitFlag(VSetup::UnitWidth));
    EXPECT_EQ(a.GetNotes(), b.GetNotes());
}

// The archive follows the base record with resting rate, weight and its unit flag, then the notes,
// the six limb sizes, the width flag, threshold, VO2 max and body fat. Chest, waist and hip come
// after that, then blood pressure and cholesterol. The sizes are therefore not written in index
// order.
TEST_F(FitnessTest, ArchiveLayoutAndRoundTrip)
{
    VFitness record;
    FillFitness(record);
    std::vector<BYTE> bytes = StoreBytes(record);

    VBaseDate base;
    base.SetID(4);
    base.SetDateTime(VDateTime(3, 5, 2017, 600));
    ByteWriter expected;
    expected.PutBytes(StoreBytes(base));
    expected.Put<WORD>(48).Put<float>(70.5f).Put<BYTE>(1).PutString("after <holiday>");
    // right arm, right thigh, right calf, left arm, left thigh, left calf
    for (int size : {3, 5, 7, 4, 6, 8})
        expected.Put<float>(10.0f + (float)size);
    expected.Put<BYTE>(0).Put<WORD>(171).Put<float>(55.5f).Put<float>(12.25f);
    expected.Put<float>(10).Put<float>(11).Put<float>(12);   // chest, waist, hip
    expected.Put<WORD>(80).Put<WORD>(120).Put<float>(4.5f).Put<float>(1.5f);
    EXPECT_EQ(bytes, expected.Bytes());

    VFitness loaded;
    LoadBytes(loaded, bytes);
    EXPECT_EQ(loaded.GetID(), 4);
    ExpectSameValues(loaded, record);

    // A copy keeps every value but not the ID.
    VFitness copy(record);
    EXPECT_EQ(copy.GetID(), 0);
    ExpectSameValues(copy, record);
}

// Add orders records by date and numbers them in the order added. The later record, added first,
// gets ID 1 and the earlier one gets 2, yet the earlier one (3 May 2017) comes before the later
// one (2 January 2018).
TEST_F(FitnessTest, ListRoundTripKeepsRecordsAndRefusesOtherClasses)
{
    Owned<VFitnessList> list;
    EXPECT_EQ(list.GetListName(), "Fitness entries");
    auto* later = new VFitness;
    later->SetDateTime(VDateTime(2, 1, 2018));
    auto* earlier = new VFitness;
    FillFitness(*earlier);
    // Replaces FillFitness's ID 4 with 0, so the list assigns the ID.
    earlier->SetID(0);
    list.Add(later);
    list.Add(earlier);
    EXPECT_EQ(IdsOf(list), (std::vector<WORD>{2, 1}));   // date order

    Owned<VFitnessList> loaded;
    LoadBytes(loaded, StoreBytes(list));
    ASSERT_EQ(IdsOf(loaded), (std::vector<WORD>{2, 1}));
    ExpectSameValues(*loaded.GetByID(2), *earlier);

    // A list of plain dated records stores a class that the fitness list will not load. The load
    // throws a CArchiveException pointer, which MFC code frees with Delete, and reaching
    // ADD_FAILURE counts as a failure.
    Owned<VBaseDateList> plain;
    plain.Insert(new VBaseDate);
    Owned<VFitnessList> refusing;
    try {
        LoadBytes(refusing, StoreBytes(plain));
        ADD_FAILURE() << "a plain dated record was accepted";
    } catch (CArchiveException* e) {
        e->Delete();
    }
}

// GetWeight and GetSize take TRUE for a metric result and FALSE for an imperial one, converting
// from the record's own unit flag and leaving the stored value alone. For example, 150 lb asked in
// metric is 150 × 0.45359236 ≈ 68.04 kg, and 32 inches is 81.28 cm. Asked in the unit already
// stored, they return the raw value.
TEST_F(FitnessTest, WeightAndSizesConvertOnTheWayOut)
{
    VFitness record;
    record.SetUnitFlag(VSetup::UnitWeight, 0);
    record.SetUnitFlag(VSetup::UnitWidth, 0);
    record.SetWeight(150);
    record.SetRawSize(VFitness::SizeWaist, 32);
    EXPECT_FLOAT_EQ(record.GetWeight(TRUE), 150 * 0.45359236f);
    EXPECT_FLOAT_EQ(record.GetWeight(FALSE), 150);
    EXPECT_FLOAT_EQ(record.GetSize(VFitness::SizeWaist, TRUE), 32 * 2.54f);
    EXPECT_FLOAT_EQ(record.GetRawWeight(), 150);   // the record is unchanged

    // A new record is metric in both units, so imperial reads convert: 70 kg is about 154.32 lb,
    // and 100 cm is about 39.37 inches.
    VFitness metric;
    metric.SetWeight(70);
    metric.SetRawSize(VFitness::SizeChest, 100);
    EXPECT_FLOAT_EQ(metric.GetWeight(FALSE), 70 * 2.2046225f);
    EXPECT_FLOAT_EQ(metric.GetSize(VFitness::SizeChest, FALSE), 100 * 0.39370078f);

    // Other unit kinds read 1 and write nothing; other size indexes read 0 and write nothing.
    metric.SetUnitFlag(VSetup::UnitDistance, 0);
    EXPECT_EQ(metric.GetUnitFlag(VSetup::UnitDistance), 1);
    // Indexes just outside 0 to 8.
    for (int index : {-1, 9}) {
        metric.SetRawSize(index, 5);
        EXPECT_EQ(metric.GetRawSize(index), 0);
        EXPECT_EQ(metric.GetSize(index, FALSE), 0);
    }
}

// ConvertUnits(weight, width) rewrites the stored values into the requested units and sets the
// flags to match. A record already in those units is left alone, so the second call changes
// nothing and 70 kg becomes about 154.32 lb once, not twice.
TEST_F(FitnessTest, ConvertingTheListTwiceConvertsOnce)
{
    Owned<VFitnessList> list;
    auto* record = new VFitness;
    record->SetWeight(70);
    record->SetRawSize(VFitness::SizeLeftCalf, 40);
    list.Add(record);

    list.ConvertUnits(0, 0);
    list.ConvertUnits(0, 0);
    EXPECT_FLOAT_EQ(record->GetRawWeight(), 70 * 2.2046225f);
    EXPECT_FLOAT_EQ(record->GetRawSize(VFitness::SizeLeftCalf), 40 * 0.39370078f);
    EXPECT_EQ(record->GetUnitFlag(VSetup::UnitWeight), 0);
    EXPECT_EQ(record->GetUnitFlag(VSetup::UnitWidth), 0);

    // Only the unit that changes is converted.
    list.ConvertUnits(1, 0);
    // Converting back to kilograms from the converted float lands near 70 but not exactly on it,
    // hence the tolerance.
    EXPECT_NEAR(record->GetRawWeight(), 70, 1e-4);
    EXPECT_FLOAT_EQ(record->GetRawSize(VFitness::SizeLeftCalf), 40 * 0.39370078f);
}

// Each case sets one value on a fresh record and checks three reports: the group it marks, the
// present-value index the list finds and the field the list reports as used, with -1 meaning none.
// A negative weight counts as no value. HDL alone marks the cholesterol group but gives no present
// value or used field, and cholesterol alone gives a used field but no present value.
TEST_F(FitnessTest, UsedGroupsPresentValuesAndUsedFields)
{
    struct Case {
        const char* what;
        void (*set)(VFitness&);
        int usedGroup;      // -1: none
        int presentValue;   // -1: none
        int usedField;      // -1: none
    };
    const Case cases[] = {
        {"resting rate", [](VFitness& r) { r.SetRestingRate(50); }, VFitness::GroupRestingRate, VFitnessList::PresentRestingRate, VFitness::FieldRestingRate},
        {"threshold", [](VFitness& r) { r.SetAnaerobicThreshold(160); }, VFitness::GroupAnaerobicThreshold, VFitnessList::PresentAnaerobicThreshold, VFitness::FieldAnaerobicThreshold},
        {"weight", [](VFitness& r) { r.SetWeight(70); }, VFitness::GroupWeight, VFitnessList::PresentWeight, VFitness::FieldWeight},
        {"negative weight", [](VFitness& r) { r.SetWeight(-1); }, -1, -1, -1},
        {"VO2 max", [](VFitness& r) { r.SetVO2Max(50); }, VFitness::GroupVO2Max, VFitnessList::PresentVO2Max, VFitness::FieldVO2Max},
        {"body fat", [](VFitness& r) { r.SetBodyFat(15); }, VFitness::GroupBodyFat, VFitnessList::PresentBodyFat, VFitness::FieldBodyFat},
        {"right arm", [](VFitness& r) { r.SetRawSize(VFitness::SizeRightArm, 30); }, VFitness::GroupSizes, VFitnessList::PresentArms, VFitness::FieldArms},
        {"left thigh", [](VFitness& r) { r.SetRawSize(VFitness::SizeLeftThigh, 50); }, VFitness::GroupSizes, VFitnessList::PresentThighs, VFitness::FieldThighs},
        {"right calf", [](VFitness& r) { r.SetRawSize(VFitness::SizeRightCalf, 35); }, VFitness::GroupSizes, VFitnessList::PresentCalves, VFitness::FieldCalves},
        {"chest", [](VFitness& r) { r.SetRawSize(VFitness::SizeChest, 90); }, VFitness::GroupSizes, VFitnessList::PresentChest, VFitness::FieldChest},
        {"waist", [](VFitness& r) { r.SetRawSize(VFitness::SizeWaist, 80); }, VFitness::GroupSizes, VFitnessList::PresentWaist, VFitness::FieldWaist},
        {"hip", [](VFitness& r) { r.SetRawSize(VFitness::SizeHip, 95); }, VFitness::GroupSizes, VFitnessList::PresentHip, VFitness::FieldHip},
        {"systolic", [](VFitness& r) { r.SetSystolic(120); }, VFitness::GroupBloodPressure, VFitnessList::PresentBloodPressure, VFitness::FieldBloodPressure},
        {"HDL level", [](VFitness& r) { r.SetHDLLevel(1.2f); }, VFitness::GroupCholesterol, -1, -1},
        {"cholesterol only", [](VFitness& r) { r.SetCholesterol(4.8f); }, VFitness::GroupCholesterol, -1, VFitness::FieldCholesterol},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        auto* record = new VFitness;
        c.set(*record);

        CByteArray groups;
        groups.SetSize(VFitness::UsedGroups);
        groups[VFitness::GroupRestingRate] = 1;   // set switches stay set
        record->MarkUsedGroups(groups);
        for (int g = 0; g < VFitness::UsedGroups; ++g)
            EXPECT_EQ(groups[g], g == c.usedGroup || g == VFitness::GroupRestingRate ? 1 : 0) << g;

        Owned<VFitnessList> list;
        list.Add(record);
        CByteArray present;
        present.SetSize(2);
        present[1] = 1;   // FindPresentValues starts from nothing
        // FindPresentValues returns TRUE only when it finds a present value, and it resizes the
        // array to PresentValues.
        EXPECT_EQ(list.FindPresentValues(present), c.presentValue >= 0 ? TRUE : FALSE);
        ASSERT_EQ(present.GetSize(), VFitnessList::PresentValues);
        for (int k = 0; k < VFitnessList::PresentValues; ++k)
            EXPECT_EQ(present[k], k == c.presentValue ? 1 : 0) << k;
        CByteArray used;
        // GetUsedFields sizes the array to Fields itself and returns TRUE when any field is used.
        EXPECT_EQ(list.GetUsedFields(used), c.usedField >= 0 ? TRUE : FALSE);
        ASSERT_EQ(used.GetSize(), VFitness::Fields);
        for (int f = 0; f < VFitness::Fields; ++f)
            EXPECT_EQ(used[f], f == c.usedField ? 1 : 0) << f;
    }
}

// AddRecord counts only positive values, so the weight of 0 is skipped. That leaves 70 and 72,
// with minimum 70, average 71 and maximum 72. The left calf of 38 is counted for all three
// records, but the right calf only once, for the record whose weight is 72. Value index 4 reads 0.
TEST_F(FitnessTest, StatisticsOverASmallSeries)
{
    VFitnessStatistics stats;
    for (float weight : {70.0f, 0.0f, 72.0f}) {
        VFitness record;
        record.SetWeight(weight);
        record.SetRawSize(VFitness::SizeLeftCalf, 38);
        record.SetRawSize(VFitness::SizeRightCalf, weight > 71 ? 40.0f : 0.0f);
        stats.AddRecord(record);
    }
    EXPECT_EQ(stats.GetCount(VFitnessStatistics::StatWeight), 2);
    EXPECT_EQ(stats.GetValue(VFitnessStatistics::StatWeight, VFitnessStatistics::ValueCount), 2);
    EXPECT_EQ(stats.GetValue(VFitnessStatistics::StatWeight, VFitnessStatistics::ValueMinimum), 70);
    EXPECT_EQ(stats.GetValue(VFitnessStatistics::StatWeight, VFitnessStatistics::ValueAverage), 71);
    EXPECT_EQ(stats.GetValue(VFitnessStatistics::StatWeight, VFitnessStatistics::ValueMaximum), 72);
    EXPECT_EQ(stats.GetValue(VFitnessStatistics::StatWeight, 4), 0);
    EXPECT_EQ(stats.GetCount(VFitnessStatistics::StatLeftCalf), 3);
    EXPECT_EQ(stats.GetCount(VFitnessStatistics::StatRightCalf), 1);
    EXPECT_EQ(stats.GetValue(VFitnessStatistics::StatRightCalf, VFitnessStatistics::ValueMaximum), 40);

    // No values: average 0, as for every other kind.
    EXPECT_EQ(stats.GetCount(VFitnessStatistics::StatHDLLevel), 0);
    EXPECT_EQ(stats.GetValue(VFitnessStatistics::StatHDLLevel, VFitnessStatistics::ValueAverage), 0);
    EXPECT_EQ(stats.GetValue(VFitnessStatistics::Statistics, VFitnessStatistics::ValueMaximum), 0);

    // Without positive-only, 0 and negative values count; the first value is the minimum.
    stats.AddValue(VFitnessStatistics::StatSystolic, -3, FALSE);
    stats.AddValue(VFitnessStatistics::StatSystolic, 0, FALSE);
    EXPECT_EQ(stats.GetCount(VFitnessStatistics::StatSystolic), 2);
    EXPECT_EQ(stats.GetValue(VFitnessStatistics::StatSystolic, VFitnessStatistics::ValueMinimum), -3);
}

// Statistics start in metric units and convert each record from its own flags, so a 100 lb record
// adds about 45.36 kg. ConvertUnits converts once per change of unit: two calls to imperial bring
// the weight back near 100 lb and the 90 cm hip to about 35.43 inches. Body fat is not converted.
TEST_F(FitnessTest, StatisticsGatherAndConvertInTheirOwnUnits)
{
    VFitnessStatistics stats;
    VFitness pounds;
    pounds.SetUnitFlag(VSetup::UnitWeight, 0);
    pounds.SetWeight(100);
    pounds.SetRawSize(VFitness::SizeHip, 90);
    pounds.SetBodyFat(20);
    stats.AddRecord(pounds);
    EXPECT_FLOAT_EQ(stats.GetValue(VFitnessStatistics::StatWeight, VFitnessStatistics::ValueMaximum), 100 * 0.45359236f);

    stats.ConvertUnits(0, 0);
    stats.ConvertUnits(0, 0);
    EXPECT_NEAR(stats.GetValue(VFitnessStatistics::StatWeight, VFitnessStatistics::ValueAverage), 100, 1e-3);
    EXPECT_FLOAT_EQ(stats.GetValue(VFitnessStatistics::StatHip, VFitnessStatistics::ValueMinimum), 90 * 0.39370078f);
    EXPECT_EQ(stats.GetValue(VFitnessStatistics::StatBodyFat, VFitnessStatistics::ValueMaximum), 20);

    // Later records come in the statistics' new units.
    VFitness kg;
    kg.SetWeight(50);
    // This 50 kg record now adds about 110.23 lb, which becomes the new maximum.
    stats.AddRecord(kg);
    EXPECT_FLOAT_EQ(stats.GetValue(VFitnessStatistics::StatWeight, VFitnessStatistics::ValueMaximum), 50 * 2.2046225f);
    EXPECT_EQ(stats.GetCount(VFitnessStatistics::StatWeight), 2);
}

// The XML order differs from the archive, with chest, waist and hip before the limbs. A resting
// rate of 65535 is written as -1, floats get six decimals, the unit flags appear as metric-weight
// and metric-width, and the < and > in the notes are escaped. Unlike events, a fitness entry has
// no ID or dates.
TEST_F(FitnessTest, XmlHoldsTheMeasurementsInTableOrder)
{
    Owned<VFitnessList> list;
    auto* record = new VFitness;
    FillFitness(*record);
    record->SetRestingRate(65535);
    list.Add(record);
    EXPECT_EQ(XmlOf([&](VXmlWriter& w) { list.ExportXml(w, nullptr); }),
              "<fitness-entries>\r\n"
              "  <fitness-entry>\r\n"
              "    <resting-rate>-1</resting-rate>\r\n"
              "    <weight>70.500000</weight>\r\n"
              "    <chest-size>10.000000</chest-size>\r\n"
              "    <waist-size>11.000000</waist-size>\r\n"
              "    <hip-size>12.000000</hip-size>\r\n"
              "    <right-arm>13.000000</right-arm>\r\n"
              "    <right-thight>15.000000</right-thight>\r\n"
              "    <right-calf>17.000000</right-calf>\r\n"
              "    <left-arm>14.000000</left-arm>\r\n"
              "    <left-thight>16.000000</left-thight>\r\n"
              "    <left-calf>18.000000</left-calf>\r\n"
              "    <at>171</at>\r\n"
              "    <vo2-max>55.500000</vo2-max>\r\n"
              "    <body-fat>12.250000</body-fat>\r\n"
              "    <diastolic>80</diastolic>\r\n"
              "    <systolic>120</systolic>\r\n"
              "    <cholesterol>4.500000</cholesterol>\r\n"
              "    <HDL-level>1.500000</HDL-level>\r\n"
              "    <metric-weight>1</metric-weight>\r\n"
              "    <metric-width>0</metric-width>\r\n"
              "    <notes>after &lt;holiday&gt;</notes>\r\n"
              "  </fitness-entry>\r\n"
              "</fitness-entries>\r\n");
}

// Builds a 3.x fitness record in the same field order as the current archive. It has weight 160
// with unit flag 0 (pounds), limb sizes 30 to 35 and width flag 1, then the trunk sizes 90, 80 and
// 95, followed by blood pressure and cholesterol.
std::vector<BYTE> Fitness3x(WORD id, WORD restingRate, const std::string& notes)
{
    ByteWriter bytes;
    Put3xDated(bytes, id, VDate(7, 3, 1999));
    bytes.Put<WORD>(restingRate).Put<float>(160).Put<BYTE>(0);
    Put3xText(bytes, notes);
    for (int i = 0; i < 6; ++i)   // right arm ... left calf
        bytes.Put<float>(30.0f + (float)i);
    bytes.Put<BYTE>(1).Put<WORD>(170).Put<float>(60).Put<float>(11).Put<float>(90).Put<float>(80).Put<float>(95);
    bytes.Put<WORD>(75).Put<WORD>(125).Put<float>(5).Put<float>(2);
    return bytes.Bytes();
}

// A 3.x fitness list is the list header and a WORD count, followed by the records. The records are
// appended as read, with no reordering by ID or date. The last ID of 12 is above both record IDs,
// so it is not taken from the records.
TEST_F(FitnessTest, Import3xReadsTheListAndItsRecordsInFileOrder)
{
    ByteWriter file;
    Put3xListHeader(file);
    file.Put<WORD>(2);
    file.PutBytes(Fitness3x(9, 52, "felt good"));
    file.PutBytes(Fitness3x(3, 50, ""));
    CMemFile memory(file.Bytes());
    Owned<VFitnessList> list;
    list.Import3x(memory);

    EXPECT_EQ(memory.GetPosition(), memory.GetLength());
    EXPECT_EQ(list.GetLastID(), 12);
    ASSERT_EQ(IdsOf(list), (std::vector<WORD>{9, 3}));   // appended as read
    const VFitness* first = list.GetByID(9);
    EXPECT_EQ(first->GetDateTime(), VDateTime(7, 3, 1999));
    EXPECT_EQ(first->GetRestingRate(), 52);
    EXPECT_EQ(first->GetRawWeight(), 160);
    EXPECT_EQ(first->GetUnitFlag(VSetup::UnitWeight), 0);
    EXPECT_EQ(first->GetNotes(), "felt good");
    EXPECT_EQ(first->GetRawSize(VFitness::SizeRightArm), 30);
    EXPECT_EQ(first->GetRawSize(VFitness::SizeLeftCalf), 35);
    EXPECT_EQ(first->GetAnaerobicThreshold(), 170);
    EXPECT_EQ(first->GetRawSize(VFitness::SizeHip), 95);
    EXPECT_EQ(first->GetSystolic(), 125);
    EXPECT_EQ(first->GetHDLLevel(), 2);
    EXPECT_EQ(list.GetByID(3)->GetNotes(), "");
}

// A count of 60000 with one record present: the import stops at the end of the data without
// throwing and keeps the one record.
TEST_F(FitnessTest, Import3xCountBeyondTheFileReadsOnlyWhatIsThere)
{
    ByteWriter file;
    Put3xListHeader(file);
    file.Put<WORD>(60000);
    file.PutBytes(Fitness3x(1, 52, ""));
    CMemFile memory(file.Bytes());
    Owned<VFitnessList> list;
    list.Import3x(memory);
    EXPECT_EQ(IdsOf(list), (std::vector<WORD>{1}));
}

} // namespace
