// "Spoke length calculator": the lengths of both sides from the wheel's spoke data, taken into
// the wheel only through "&Update" and OK.
#include "equipment/VWheel.h"
#include "manage/equipment/DlgSpokeLengthCalculator.h"
#include "manage/equipment/SpokeIds.h"
#include "tests/manage_objects/objects_test_support.h"

namespace {

// Each test starts with a wheel named "Rear" already attached to the calculator, so the caption
// can name it and OK has somewhere to write.
class SpokeCalculatorTest : public objects_test::ObjectPageTest {
protected:
    void SetUp() override
    {
        ObjectPageTest::SetUp();
        m_wheel.SetName("Rear");
        // The calculator reads its starting values from this wheel and writes to it, so the
        // pointer must be set before DoModal.
        m_calculator.m_pWheel = &m_wheel;
    }

    VWheel m_wheel;
    DlgSpokeLengthCalculator m_calculator;
};

TEST_F(SpokeCalculatorTest, UpdateWorksOutBothSidesAndOkKeepsOnlyWhatWasUpdated)
{
    // The script is only queued here; the driver plays it once DoModal at the end of the test
    // opens the dialog.
    m_driver.OnDialog(IDD_SPOKE_CALCULATOR)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Spoke length calculator: Rear");
            // No spokes stored: the count starts at its minimum, the lengths at nothing.
            EXPECT_EQ(v.Text(IDC_SPOKE_COUNT), "2");
            // The length is compared with its leading spaces, so any change to the width or
            // precision of the output breaks this check.
            EXPECT_EQ(v.Text(IDC_SPOKE_LEFT), "  0.0");
            EXPECT_EQ(v.Text(IDC_SPOKE_UNIT_HOLE), "mm");
        })
        .SetText(IDC_SPOKE_RIM, "600")
        .SetText(IDC_SPOKE_HUB_LEFT, "40")
        .SetText(IDC_SPOKE_HUB_RIGHT, "40")
        .SetText(IDC_SPOKE_FLANGE_LEFT, "30")
        .SetText(IDC_SPOKE_FLANGE_RIGHT, "20")
        .SetText(IDC_SPOKE_HOLE, "2.6")
        .SetText(IDC_SPOKE_CROSS, "3")
        .SetText(IDC_SPOKE_COUNT, "36")
        .Click(IDC_SPOKE_UPDATE)
        .Do([](AfxDialogView& v) {
            // Only the flange fields differ between the sides (30 on the left, 20 on the right),
            // and the two lengths differ by 0.9 mm.
            EXPECT_EQ(v.Text(IDC_SPOKE_LEFT), "290.8");
            EXPECT_EQ(v.Text(IDC_SPOKE_RIGHT), "289.9");
        })
        .SetText(IDC_SPOKE_RIM, "622")
        .Click(IDOK);
    // The rim is changed to 622 after the last Update, so OK must leave the wheel at 600. Only
    // values that went through Update reach the wheel.
    ASSERT_EQ(m_calculator.DoModal(), IDOK);
    EXPECT_TRUE(m_calculator.IsChanged());
    EXPECT_DOUBLE_EQ(m_wheel.GetRimDiameter(), 600.0);
    EXPECT_DOUBLE_EQ(m_wheel.GetSpokeCount(), 36.0);
    // Index 0 holds the value typed in the right-flange field, 20, not the left's 30.
    EXPECT_DOUBLE_EQ(m_wheel.GetFlangeSpacing(0), 20.0);
}

TEST_F(SpokeCalculatorTest, MoreCrossingsThanSpokesAreRefusedAndTheSpinStepsByTwo)
{
    // With four spokes stored, a cross pattern of 5 is refused. The message box is queued before
    // the dialog so that the refused Update finds it waiting.
    m_wheel.SetSpokeCount(4);
    m_driver.OnMessageBox("Error: The number of cross patterns and the number of\nspokes does not match. Please check "
                          "the values");
    m_driver.OnDialog(IDD_SPOKE_CALCULATOR)
        .SetText(IDC_SPOKE_CROSS, "5")
        .Click(IDC_SPOKE_UPDATE)
        .Do([](AfxDialogView&) { EXPECT_EQ(objects_test::ObjectPageTest::FocusedId(), (UINT)IDC_SPOKE_CROSS); })
        .SetText(IDC_SPOKE_CROSS, "4")
        .Click(IDC_SPOKE_UPDATE)
        .Spin(IDC_SPOKE_COUNT_SPIN, 1)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SPOKE_COUNT), "6"); })
        .Click(IDCANCEL);
    m_calculator.DoModal();
    EXPECT_FALSE(m_calculator.IsChanged());
    // Cancel leaves the wheel's cross pattern at 0, even though the Update with 4 crossings was
    // accepted.
    EXPECT_DOUBLE_EQ(m_wheel.GetCrossPattern(), 0.0);
}

}   // namespace
