/*
 * Tests training types and their list: zone-goal checks against a deviation, zone counts by date,
 * storing plain and weight trainings together, weight-unit changes, per-sport list rules and XML,
 * and reading the 3.x byte layout. Most tests build objects through setters, pass them through the
 * list's store and load helpers or a hand-built 3.x byte stream, and then compare getters. Loaded
 * items are found by ID and told apart with dynamic_cast, so each test also checks that the
 * concrete type survives the trip.
 */
#include "equipment/VTraining.h"
#include "equipment_test_support.h"

using namespace equipment_test;

namespace {

class TrainingTest : public CoreTest {};

// Returns a heap zone that the tests hand straight to AddZone and never delete themselves.
VHrmData* NewZone(WORD upper, WORD lower)
{
    auto* zone = new VHrmData;
    zone->SetLimits(upper, lower);
    return zone;
}

TEST_F(TrainingTest, ZoneGoalChecks)
{
    VTraining training;
    training.SetDeviation(5.0f);
    struct Case {
        float value;
        int kind;
        int result;
    };
    // With a deviation of 5, goalAverage treats the band as inclusive: -5.0 gives 0, while -5.1
    // gives -1 and 5.1 gives 1. goalOver turns positive only above 100 (100.5 gives 1), and
    // goalUnder turns negative below 0 (-0.1 gives -1).
    for (const Case& c : {Case{100.0f, VTraining::goalOver, 0}, Case{100.5f, VTraining::goalOver, 1},
                          Case{0.0f, VTraining::goalWithin, 0}, Case{-0.1f, VTraining::goalUnder, -1},
                          Case{-5.0f, VTraining::goalAverage, 0}, Case{-5.1f, VTraining::goalAverage, -1},
                          Case{5.1f, VTraining::goalAverage, 1}})
        EXPECT_EQ(training.CheckZoneGoal(c.value, c.kind), c.result) << c.value << " kind " << c.kind;
}

TEST_F(TrainingTest, ZoneValuesAndValidity)
{
    VTraining training;
    EXPECT_EQ(training.GetObjectType(), ObjectTypeTraining);
    // A default-built training has sport 1, and the constructor argument replaces it, as the 3 on
    // the next line shows.
    EXPECT_EQ(training.GetSport(), 1);
    EXPECT_EQ(VTraining(3).GetSport(), 3);

    training.GetZones().AddZone(NewZone(150, 0));
    // A zone whose second limit is 0 does not count as having zone values; only the 150/120 zone
    // added next makes this true.
    EXPECT_FALSE(training.HasZoneValues());
    training.GetZones().AddZone(NewZone(150, 120));
    EXPECT_TRUE(training.HasZoneValues());

    training.GetZones().GetAt(1)->SetValidFrom(VDate(1, 1, 2018));
    training.GetZones().GetAt(1)->SetValidTo(VDate(31, 12, 2018));
    // Zone 1 is limited to 2018 and zone 0 carries no dates. Both count in June 2018, only zone 0
    // counts in 2019, and neither counts on 1 January 2063.
    EXPECT_EQ(training.CountZonesValidOn(VDate(21, 6, 2018)), 2);
    EXPECT_EQ(training.CountZonesValidOn(VDate(1, 1, 2019)), 1);
    EXPECT_EQ(training.CountZonesValidOn(VDate(1, 1, 2063)), 0);
}

TEST_F(TrainingTest, RoundTripKeepsBothKinds)
{
    OwningList<VTrainingList> list;
    auto* training = new VTraining("Intervals");
    training->SetRecoveryTime(90);
    training->SetAverageRate(150);
    training->SetDeviation(4.5f);
    training->SetZoneGoalDisabled(0);
    training->SetMinInZone(60.0f);
    training->GetZones().AddZone(NewZone(170, 150));
    training->GetZones().GetAt(0)->SetValidFrom(VDate(1, 3, 2018));
    list.Insert(training);
    auto* weights = new VWeightTraining;
    weights->SetName("Bench press");
    weights->SetMaxWeight(80.0f);
    weights->SetMaxSets(5);
    weights->SetMaxRepetitions(12);
    list.Insert(weights);

    OwningList<VTrainingList> loaded;
    LoadBytes(loaded, StoreBytes(list));
    // Items are found by the IDs assigned on Insert, and dynamic_cast fails if load rebuilt the
    // wrong class.
    auto* loadedTraining = dynamic_cast<VTraining*>(loaded.GetByID(training->GetID()));
    auto* loadedWeights = dynamic_cast<VWeightTraining*>(loaded.GetByID(weights->GetID()));
    ASSERT_NE(loadedTraining, nullptr);
    ASSERT_NE(loadedWeights, nullptr);
    EXPECT_EQ(loadedTraining->GetRecoveryTime(), 90);
    EXPECT_EQ(loadedTraining->GetAverageRate(), 150);
    EXPECT_EQ(loadedTraining->GetDeviation(), 4.5f);
    EXPECT_EQ(loadedTraining->IsZoneGoalDisabled(), 0);
    EXPECT_EQ(loadedTraining->GetMinInZone(), 60.0f);
    // The max-under-zone goal was never set, so its default of 100 must survive the store and
    // load.
    EXPECT_EQ(loadedTraining->GetMaxUnderZone(), 100.0f);
    ASSERT_EQ(loadedTraining->GetZones().GetSize(), 1);
    EXPECT_EQ(loadedTraining->GetZones().GetAt(0)->GetValidFrom(), VDate(1, 3, 2018));
    EXPECT_EQ(loadedWeights->GetSport(), VWeightTraining::SportWeightLifting);
    EXPECT_EQ(loadedWeights->GetMaxWeight(), 80.0f);
    EXPECT_EQ(loadedWeights->GetMaxSets(), 5);
    EXPECT_EQ(loadedWeights->GetMaxRepetitions(), 12);

    VTraining copy;
    copy.Copy(*training);
    EXPECT_EQ(copy.GetName(), "Intervals");
    EXPECT_EQ(copy.GetZones().HasSameZones(training->GetZones()), 1);
    // Copy builds new zone objects with the same limits instead of sharing the original's
    // pointers.
    EXPECT_NE(copy.GetZones().GetAt(0), training->GetZones().GetAt(0));
}

TEST_F(TrainingTest, WeightUnits)
{
    VWeightTraining weights;
    weights.SetMetric(FALSE);
    weights.SetMaxWeight(100.0f);
    weights.SetMinWeight(50.0f);
    // The stored weights are imperial. Asking for metric and the maximum turns 100 pounds into
    // 45.359236 kilograms. The next call, without metric, returns the stored 100 unchanged.
    EXPECT_FLOAT_EQ(weights.GetWeight(TRUE, TRUE), 45.359236f);
    EXPECT_EQ(weights.GetWeight(FALSE, TRUE), 100.0f);

    const int changes = weights.GetRevisionCount();
    // Setting the unit it already has must not add a revision or rescale the stored weights.
    weights.SetMetric(FALSE);
    EXPECT_EQ(weights.GetRevisionCount(), changes);
    EXPECT_EQ(weights.GetMaxWeight(), 100.0f);

    OwningList<VTrainingList> list;
    auto* stored = new VWeightTraining;
    stored->SetMaxWeight(100.0f);
    list.Insert(stored);
    auto* plain = new VTraining(VWeightTraining::SportWeightLifting);
    // A plain VTraining with the weight-lifting sport sits in the same list, so SetWeightUnits has
    // to pass over items that are not weight trainings.
    list.Insert(plain);
    list.SetWeightUnits(FALSE);
    // Switching the list to imperial rescales the stored 100 kg to 220.46225 lb and records
    // exactly one revision on that item.
    EXPECT_FLOAT_EQ(stored->GetMaxWeight(), 220.46225f);
    EXPECT_EQ(stored->GetRevisionCount(), 1);
    list.SetWeightUnits(TRUE);
    // Converting back only returns close to 100, so the check allows 1e-3 for rounding.
    EXPECT_NEAR(stored->GetMaxWeight(), 100.0f, 1e-3f);
    EXPECT_EQ(stored->IsMetric(), 1);
}

TEST_F(TrainingTest, ListSportsAndXml)
{
    VTrainingList list;
    EXPECT_EQ(list.GetItemLabel(), "training type");
    EXPECT_TRUE(list.IsPerSport());
    // The list accepts sports 1 to 5 and rejects 6.
    for (int sport = 1; sport <= 5; ++sport)
        EXPECT_TRUE(list.HasSport(sport)) << sport;
    EXPECT_FALSE(list.HasSport(6));

    VWeightTraining weights;
    weights.SetName("Squat");
    const std::string xml = XmlOf([&](VXmlWriter& writer) { weights.ExportXml(writer); });
    // Calling rfind with position 0 tests whether the text starts with the element, so nothing may
    // be written before it.
    EXPECT_EQ(xml.rfind("<weight-training-type>\r\n", 0), 0u) << xml;
    EXPECT_NE(xml.find("  <sport>5</sport>\r\n"), std::string::npos) << xml;
    EXPECT_NE(xml.find("  <use-weight>1</use-weight>\r\n  <min-weight>0.000000</min-weight>\r\n  <max-weight>0.000000"
                       "</max-weight>\r\n  <metric>1</metric>\r\n  <min-sets>1</min-sets>\r\n  <max-sets>1</max-sets>\r\n"
                       "  <min-reps>1</min-reps>\r\n  <max-reps>1</max-reps>\r\n</weight-training-type>\r\n"),
              std::string::npos)
        << xml;

    VTraining training("Easy");
    const std::string trainingXml = XmlOf([&](VXmlWriter& writer) { training.ExportXml(writer); });
    // With nothing set, every max goal is exported as 100 and every min goal as 0.
    EXPECT_NE(trainingXml.find("  <recovery-time>0</recovery-time>\r\n  <avarage-rate>0</avarage-rate>\r\n"
                               "  <deviation>0.000000</deviation>\r\n  <max-over-zone>100.000000</max-over-zone>\r\n"
                               "  <min-over-zone>0.000000</min-over-zone>\r\n  <max-in-zone>100.000000</max-in-zone>\r\n"
                               "  <min-in-zone>0.000000</min-in-zone>\r\n  <max-under-zone>100.000000</max-under-zone>\r\n"
                               "  <min-under-zone>0.000000</min-under-zone>\r\n</training-type>\r\n"),
              std::string::npos)
        << trainingXml;
}

TEST_F(TrainingTest, Reads3xTrainingTypes)
{
    ByteWriter bytes;
    Put3xObjectListHeader(bytes, {});
    // The count of three records is followed by the records. Each one starts with a WORD that is 0
    // for a plain training and 1 for a weight training.
    bytes.Put<short>(3);
    // A training type with a zone and zone goals.
    bytes.Put<WORD>(0);
    Put3xObject(bytes, 1, "Tempo", ObjectTypeTraining, 1);
    // The fields after the common part are the rate float, the deviation float, two zone words,
    // the recovery-time word and the goals-disabled byte. The 141.9 rate is read back as 141, so
    // the fraction is dropped.
    bytes.Put<float>(141.9f).Put<float>(3.0f).Put<WORD>(160).Put<WORD>(140).Put<WORD>(120).Put<BYTE>(0);
    // The six goal floats follow only because the byte before them is 0. The "Easy" record, whose
    // byte is 1, has none, and the reader must still find the next record.
    for (float goal : {90.0f, 5.0f, 95.0f, 60.0f, 30.0f, 0.0f})
        bytes.Put<float>(goal);
    // One whose zone words are 150 and 0, with the goals disabled.
    bytes.Put<WORD>(0);
    Put3xObject(bytes, 2, "Easy", ObjectTypeTraining, 2);
    // A 150/0 zone pair adds no zone, and because the goals are disabled the max-over goal keeps
    // its default of 100.
    bytes.Put<float>(120.0f).Put<float>(0.0f).Put<WORD>(150).Put<WORD>(0).Put<WORD>(60).Put<BYTE>(1);
    // A weight-training type.
    bytes.Put<WORD>(1);
    Put3xObject(bytes, 3, "Curl", ObjectTypeTraining, 5);
    // The floats 10 and 20 are the weights, the 0 byte makes the item non-metric, and 8 and 12
    // become the repetition range. No sets value is written, so max sets stays at its default of
    // 1.
    bytes.Put<BYTE>(1).Put<float>(10.0f).Put<float>(20.0f).Put<BYTE>(0).Put<WORD>(8).Put<WORD>(12);
    CMemFile file(bytes.Bytes());
    OwningList<VTrainingList> list;
    list.ImportList3x(file);

    auto* tempo = dynamic_cast<VTraining*>(list.GetByID(1));
    ASSERT_NE(tempo, nullptr);
    EXPECT_EQ(tempo->GetAverageRate(), 141);
    EXPECT_EQ(tempo->GetDeviation(), 3.0f);
    EXPECT_EQ(tempo->GetRecoveryTime(), 120);
    ASSERT_EQ(tempo->GetZones().GetSize(), 1);
    // The zone built from words 160 and 140 reports 140 for GetLimit(TRUE).
    EXPECT_EQ(tempo->GetZones().GetAt(0)->GetLimit(TRUE), 140);
    EXPECT_EQ(tempo->GetMaxOverZone(), 90.0f);
    EXPECT_EQ(tempo->GetMinUnderZone(), 0.0f);

    auto* easy = dynamic_cast<VTraining*>(list.GetByID(2));
    ASSERT_NE(easy, nullptr);
    EXPECT_EQ(easy->GetZones().GetSize(), 0);
    EXPECT_EQ(easy->GetMaxOverZone(), 100.0f);
    EXPECT_EQ(easy->GetRecoveryTime(), 60);

    auto* curl = dynamic_cast<VWeightTraining*>(list.GetByID(3));
    ASSERT_NE(curl, nullptr);
    EXPECT_EQ(curl->IsMetric(), 0);
    EXPECT_EQ(curl->GetMaxWeight(), 20.0f);
    EXPECT_EQ(curl->GetMinRepetitions(), 8);
    EXPECT_EQ(curl->GetMaxRepetitions(), 12);
    EXPECT_EQ(curl->GetMaxSets(), 1);
}

} // namespace
