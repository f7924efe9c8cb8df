// "Measuring..." of the Options menu: the seven units, and the conversion of the goals, trails,
// fitness records and weight-training types that are stored in the units being left.
#include "app/DlgMeasuring.h"
#include "tests/support/options_test_support.h"

using namespace options_test;

namespace {

// Radio-button ids of the units the tests choose, used as control ids.
enum : UINT {
    kMiles = 1455, kKilometres = 1456, kMph = 1459, kFahrenheit = 1461, kPounds = 1463, kKilograms = 1464,
};

// A metric database with a distance goal, a weight-training type and a fitness record in its
// units, and a trail kept in miles and feet.
class MeasuringTest : public OptionsCommandTest {
protected:
    void SetUp() override
    {
        OptionsCommandTest::SetUp();
        m_goal = new VGoal;
        // A distance goal of 100 is stored in the database's metric units.
        m_goal->SetTagId(VGoal::kindDistance);
        m_goal->SetValue(100);
        m_doc->GetGoalList().Insert(m_goal);
        auto* trail = new VTrail("Coast road");
        // Clearing both flags keeps the trail's length and altitude in miles and feet, not metric
        // units.
        trail->SetFlag(VTrail::flagLengthKm, FALSE);
        trail->SetFlag(VTrail::flagAltitudeMetres, FALSE);
        m_doc->GetTrailList().Insert(trail);
        m_fitness = new VFitness;
        m_doc->GetFitnessList().Add(m_fitness);
        m_doc->GetTrainingList().Insert(new VWeightTraining);
    }
    AfxDialogScript& OnDialog() { return m_driver->OnDialog(IDD_MEASURING); }
    static void ExpectOffered(AfxDialogView& v, bool goals, bool trails, bool fitness, bool weightTypes)
    {
        EXPECT_EQ(v.IsEnabled(IDC_MEASURE_GOALS), goals);
        EXPECT_EQ(v.IsEnabled(IDC_MEASURE_TRAILS), trails);
        EXPECT_EQ(v.IsEnabled(IDC_MEASURE_FITNESS), fitness);
        EXPECT_EQ(v.IsEnabled(IDC_MEASURE_WEIGHT_TYPES), weightTypes);
    }

    // The goal and fitness record are kept so the tests can read them after the command has
    // converted them.
    VGoal* m_goal = nullptr;
    VFitness* m_fitness = nullptr;
};

TEST_F(MeasuringTest, ConversionsAreOfferedOnlyForUnitsThatStoredRecordsUse)
{
    OnDialog()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Checked(kKilometres), BST_CHECKED);
            EXPECT_FALSE(v.IsVisible(IDC_MEASURE_DATABASE_UNITS));
            // Nothing is offered while no unit that a record uses has changed.
            ExpectOffered(v, false, false, false, false);
        })
        .Check(kMph)
        .Check(kFahrenheit)
        .Check(IDC_MEASURE_KCAL)
        .Do([](AfxDialogView& v) { ExpectOffered(v, false, false, false, false); })
        // No trail is kept in the units being left.
        .Check(kMiles)
        .Do([](AfxDialogView& v) { ExpectOffered(v, true, false, false, false); })
        .Check(kPounds)
        .Do([](AfxDialogView& v) { ExpectOffered(v, true, false, true, true); })
        .Check(kKilometres)
        .Check(kKilograms)
        .Do([](AfxDialogView& v) { ExpectOffered(v, false, false, false, false); })
        .Click(IDCANCEL);
    RunCommand(ID_OPTIONS_MEASURING);

    // After Cancel each unit kind still reads 1, as in the metric setup.
    for (int unit = 0; unit < VSetup::UnitKinds; ++unit)
        EXPECT_EQ(m_doc->GetSetup().GetUnit(unit), 1) << unit;
    EXPECT_FALSE(m_doc->IsModified());
}

TEST_F(MeasuringTest, GoalsConvertBothWaysAndABoxWithdrawnAgainConvertsNothing)
{
    OnDialog()
        .Check(kMiles)
        .Check(IDC_MEASURE_GOALS)
        .Check(kPounds)
        .Check(IDC_MEASURE_FITNESS)
        .Check(kKilograms)
        .Click(IDOK);
    RunCommand(ID_OPTIONS_MEASURING);

    // Kilograms were chosen again before OK, so weight stays at 1 and the ticked fitness
    // conversion is withdrawn. The fitness record keeps its weight flag of 1.
    EXPECT_EQ(m_doc->GetSetup().GetUnit(VSetup::UnitDistance), 0);
    EXPECT_EQ(m_doc->GetSetup().GetUnit(VSetup::UnitWeight), 1);
    EXPECT_FALSE(m_goal->TestFlag(VGoal::flagMetric));
    // 100 km converts to 62.13712 miles, 100 times the factor 0.6213712.
    EXPECT_FLOAT_EQ(m_goal->GetRawValue(), 100 * 0.6213712f);
    EXPECT_EQ(m_fitness->GetUnitFlag(VSetup::UnitWeight), 1);
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_EQ(m_doc->GetValueList().GetWord(1, ID_OPTIONS_MEASURING, 0), 1);

    OnDialog().Check(kKilometres).Check(IDC_MEASURE_GOALS).Click(IDOK);
    RunCommand(ID_OPTIONS_MEASURING);
    EXPECT_TRUE(m_goal->TestFlag(VGoal::flagMetric));
    // The round trip is compared with a tolerance, since the float conversion each way need not
    // return exactly 100.
    EXPECT_NEAR(m_goal->GetRawValue(), 100.0f, 1e-3f);
}

TEST_F(MeasuringTest, InOwnUnitsModeTheRadiosFollowTheDatabaseUnitsBox)
{
    VSetup templateUnits;
    DlgMeasuring dialog;
    dialog.m_pSetup = &templateUnits;
    // The dialog runs directly on a separate setup in own-units mode. The queued script drives its
    // DoModal.
    dialog.m_bOwnUnitsMode = TRUE;
    OnDialog()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Checked(IDC_MEASURE_DATABASE_UNITS), BST_CHECKED);
            EXPECT_FALSE(v.IsEnabled(IDC_MEASURE_UPDATE));
            // While the database-units box is ticked, every unit radio from 1455 to 1466 is
            // disabled.
            for (UINT id = 1455; id <= 1466; ++id)
                EXPECT_FALSE(v.IsEnabled(id)) << id;
            EXPECT_FALSE(v.IsEnabled(IDC_MEASURE_JOULE));
        })
        .Check(IDC_MEASURE_DATABASE_UNITS, BST_UNCHECKED)
        .Do([](AfxDialogView& v) {
            EXPECT_TRUE(v.IsEnabled(kMiles));
            EXPECT_TRUE(v.IsEnabled(IDC_MEASURE_KCAL));
        })
        .Check(kMiles)
        .Click(IDOK);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    // Unticking the box clears m_bUseDatabaseSettings, and the chosen miles go into the setup
    // given to the dialog.
    EXPECT_FALSE(dialog.m_bUseDatabaseSettings);
    EXPECT_EQ(templateUnits.GetUnit(VSetup::UnitDistance), 0);
}

} // namespace
