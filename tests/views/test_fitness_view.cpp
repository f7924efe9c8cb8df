// "Fitness data" through its menu command: a tab per value some record holds, the paired values
// as two lines over the days since the first record, the missing values and the Y axis, the
// settings' units, the mean and trend boxes and what a close stores.
#include "log/VFitness.h"
#include "select/SelectGroupIds.h"
#include "select/SelectRecordsIds.h"
#include "tests/views/entry_views_test_support.h"
#include "views/DlgViewFitness.h"
#include "views/StatViewIds.h"

using namespace views_test;

namespace {

// Fitness settings live under the view's own store key; key 1 is the field shown, and offsets 100,
// 200 and 300 plus the field hold per-field settings.
constexpr WORD kFitnessKey = DlgViewFitness::kStoreKey;

class FitnessViewTest : public EntryViewTest {
protected:
    // Adds a selected fitness record at midnight on the given date and returns it, so the test can
    // fill in its values.
    VFitness* Record(const VDate& date)
    {
        auto* record = new VFitness;
        record->SetDateTime(VDateTime(date, 0));
        record->SetSelected(1);
        m_doc.GetFitnessList().Add(record);
        return record;
    }
    // Queues the steps and a final OK on the fitness dialog, then sends the command, so the steps
    // run while the view is open.
    void Fitness(const std::function<void(AfxDialogScript&)>& steps)
    {
        AfxDialogScript& script = m_driver.OnDialog(IDD_VIEW_FITNESS);
        steps(script);
        script.Click(IDOK);
        m_doc.OnCmdMsg(ID_VIEW_FITNESS_DATA, CN_COMMAND, nullptr, nullptr);
    }
    static DlgViewFitness& View(AfxDialogView& v) { return *dynamic_cast<DlgViewFitness*>(v.Window()); }
};

TEST_F(FitnessViewTest, BloodPressureDrawsTwoLinesOverTheDaysSinceTheFirstRecord)
{
    // Pressure appears on 1 and 11 March; the hip record on 12 March has no pressure but still
    // adds a third point.
    VFitness* first = Record(VDate(1, 3, 2004));
    first->SetDiastolic(80);
    first->SetSystolic(120);
    VFitness* second = Record(VDate(11, 3, 2004));
    second->SetDiastolic(85);
    second->SetSystolic(130);
    Record(VDate(12, 3, 2004))->SetRawSize(VFitness::SizeHip, 90);
    Values().SetInt(kFitnessKey, 1, VFitness::FieldBloodPressure);
    const CString days = "Days since " + VDate(1, 3, 2004).Format(m_doc.GetSetup().GetDisplayDateFormat());
    Fitness([&](AfxDialogScript& s) {
        s.Do([&](AfxDialogView& v) {
            const ChartModel& m = ModelOf(View(v));
            EXPECT_EQ(v.Caption(), "Fitness data");
            // No cholesterol, no weight: only the values some record holds.
            EXPECT_EQ(v.TabTexts(IDC_FITNESS_VIEW_TABS), (std::vector<CString>{"Blood pressure", "Hip size"}));
            EXPECT_EQ(v.Selection(IDC_FITNESS_VIEW_TABS), 0);
            ASSERT_EQ(m.SeriesCount(), 2);
            ASSERT_EQ(m.PointCount(), 3);
            EXPECT_FLOAT_EQ(*m.XValue(1), 0);
            // X values are days since the first record, so 11 March lands at 10.
            EXPECT_FLOAT_EQ(*m.XValue(2), 10);
            EXPECT_FLOAT_EQ(m.Value(1, 2).value_or(-1), 85);
            EXPECT_FLOAT_EQ(m.Value(2, 2).value_or(-1), 130);
            EXPECT_EQ(m.BottomTitle(), days);
            EXPECT_EQ(m.GraphTitle(), "Blood pressure");
            EXPECT_EQ(m.GetSetting(173, 2), 5);
            // The hip record has no pressure: 0 brings the axis down to 0.
            EXPECT_FLOAT_EQ(m.YAxisMin(), 0);
            EXPECT_FLOAT_EQ(m.YAxisMax(), 130);
        });
        // Mean, then trend: both; the curve order follows the trend box.
        s.Check(IDC_FITNESS_VIEW_MEAN).Do([](AfxDialogView& v) {
            EXPECT_EQ(View(v).GetShowFlags(), DlgViewFitness::ShowMean);
            EXPECT_FALSE(v.IsEnabled(IDC_FITNESS_VIEW_ORDER));
        });
        s.Check(IDC_FITNESS_VIEW_TREND).Do([](AfxDialogView& v) {
            EXPECT_EQ(View(v).GetShowFlags(), DlgViewFitness::ShowBoth);
            EXPECT_EQ(ModelOf(View(v)).GetSetting(63), 17);
            EXPECT_TRUE(v.IsEnabled(IDC_FITNESS_VIEW_ORDER));
        });
        s.Check(IDC_FITNESS_VIEW_MEAN, BST_UNCHECKED).SetText(IDC_FITNESS_VIEW_ORDER, "2").Do([](AfxDialogView& v) {
            EXPECT_EQ(View(v).GetShowFlags(), DlgViewFitness::ShowTrend);
            EXPECT_EQ(ModelOf(View(v)).GetSetting(15), 2);
        });
        // The hip field has one series, and the trend box stays checked after the tab switch.
        s.SelectTab(IDC_FITNESS_VIEW_TABS, 1).Do([](AfxDialogView& v) {
            EXPECT_EQ(View(v).GetField(), VFitness::FieldHip);
            EXPECT_EQ(ModelOf(View(v)).SeriesCount(), 1);
            EXPECT_EQ(v.Checked(IDC_FITNESS_VIEW_TREND), BST_CHECKED);
        });
    });
    // The field shown at close goes to key 1; the view does not modify the document.
    EXPECT_EQ(Values().GetInt(kFitnessKey, 1, -1), VFitness::FieldHip);
    EXPECT_EQ(Values().GetInt(kFitnessKey, 100 + VFitness::FieldBloodPressure, -1), DlgViewFitness::ShowTrend);
    EXPECT_EQ(Values().GetInt(kFitnessKey, 200 + VFitness::FieldBloodPressure, -1), 2);
    EXPECT_FALSE(m_doc.IsModified());
}

TEST_F(FitnessViewTest, MissingWeightsAndPounds)
{
    // The middle record has no weight. Pounds are chosen by setting the weight unit to 0, so 70 kg
    // shows as 70 times 2.2046225.
    Record(VDate(1, 3, 2004))->SetWeight(70);
    Record(VDate(2, 3, 2004))->SetRestingRate(50);   // no weight
    Record(VDate(3, 3, 2004))->SetWeight(72);
    m_doc.GetSetup().SetUnit(VSetup::UnitWeight, 0);
    Values().SetInt(kFitnessKey, 1, VFitness::FieldWeight);
    Fitness([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            const ChartModel& m = ModelOf(View(v));
            EXPECT_FLOAT_EQ(m.Value(1, 1).value_or(-1), 70 * 2.2046225f);
            EXPECT_FLOAT_EQ(m.YAxisMin(), 0);
            EXPECT_EQ(m.GetSetting(155), 0);
        });
        // When missing values are ignored, the axis spans only the real weights: 154.3 and 158.7
        // pounds widen to 150 and 160.
        s.Check(IDC_FITNESS_VIEW_IGNORE_MISSING).Do([](AfxDialogView& v) {
            const ChartModel& m = ModelOf(View(v));
            // 154.3 pounds is the smallest weight there: steps of 10.
            EXPECT_FLOAT_EQ(m.YAxisMin(), 150);
            EXPECT_FLOAT_EQ(m.YAxisMax(), 160);
            EXPECT_EQ(m.GetSetting(155), 1);
        });
    });
    // The ignore-missing choice is stored at offset 300 plus the field.
    EXPECT_TRUE(Values().GetBool(kFitnessKey, 300 + VFitness::FieldWeight, FALSE));
}

// Cholesterol is stored but held by no record, so the view opens on weight, its first tab. The
// select-fitness script creates a group through the group dialog, which marks both the view and
// the document modified.
TEST_F(FitnessViewTest, AStoredFieldGoneOpensOnTheFirstTabAndGroupsMadeInTheSelectorModify)
{
    Record(VDate(1, 3, 2004))->SetWeight(70);
    Record(VDate(2, 3, 2004))->SetVO2Max(55);
    Values().SetInt(kFitnessKey, 1, VFitness::FieldCholesterol);
    m_driver.OnDialog(IDD_SELECT_FITNESS).Click(IDC_SELECT_CREATE_GROUP).Click(IDCANCEL);
    m_driver.OnDialog(IDD_SELECT_GROUP).SetText(IDC_SELECT_GROUP_NAME, "Spring").Click(IDOK);
    Fitness([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) { EXPECT_EQ(View(v).GetField(), VFitness::FieldWeight); });
        s.Click(IDC_FITNESS_VIEW_SELECT).Do([](AfxDialogView& v) { EXPECT_TRUE(View(v).m_bModified); });
    });
    EXPECT_TRUE(m_doc.IsModified());

    // Nothing selected: the blank state.
    m_doc.GetFitnessList().SelectAll(0);
    // With every record unselected, the fitness chart is blank.
    Fitness([](AfxDialogScript& s) { s.Do([](AfxDialogView& v) { EXPECT_TRUE(ModelOf(View(v)).IsBlank()); }); });
}

} // namespace
