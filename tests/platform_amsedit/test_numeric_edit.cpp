// The numeric edit of the edit kit: what typing, pasting, setting and leaving the field do, and
// the data exchange with number members.
#include <gtest/gtest.h>

#include <cmath>

#include "amsedit/AMSEdit.h"
#include "gui/afxtestdriver.h"

namespace {

enum : UINT { IDD_NUMERIC = 9950, IDC_NUMBER = 1001, IDC_OTHER = 1002 };

const AfxDlgItem kItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Number:", 0, AfxAt(0, 0)},
    {IDC_NUMBER, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Other:", 0, AfxAt(1, 0)},
    {IDC_OTHER, AfxCtl::Edit, "", 0, AfxAt(1, 1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};
const AfxDlgResource kDialogs[] = {AFX_DIALOG_ENTRY(IDD_NUMERIC, AfxDlgKind::Modal, "Numeric", kItems)};
// Registers the dialog built from kItems under IDD_NUMERIC, so that both Create and DoModal can
// find it.
const AfxDialogTable g_dialogs(kDialogs, 1);

class CNumericDlg : public CDialog {
public:
    CNumericDlg() : CDialog(IDD_NUMERIC) {}
    CAMSNumericEdit m_edit;
    double m_dValue = 0;
    float m_fValue = 0;
    BOOL m_bFloat = FALSE;
    // DDX_Control binds m_edit to the edit control first, then exchanges either the float or the
    // double member. Only the double is range-checked to -50..500, which is what makes OK refuse
    // "600".
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_NUMBER, m_edit);
        if (m_bFloat) {
            DDX_AMSNumeric(pDX, IDC_NUMBER, m_fValue);
        } else {
            DDX_AMSNumeric(pDX, IDC_NUMBER, m_dValue);
            DDV_MinMaxDouble(pDX, m_dValue, -50.0, 500.0);
        }
    }
};

class NumericEditTest : public testing::Test {
protected:
    // Each test starts from a created dialog window, which TearDown destroys.
    void SetUp() override { ASSERT_TRUE(m_dlg.Create(IDD_NUMERIC)); }
    void TearDown() override { m_dlg.DestroyWindow(); }
    void Setup(int whole, int decimals, UINT flags = 0, BOOL negative = TRUE)
    {
        m_dlg.m_edit.SetMaxWholeDigits(whole);
        m_dlg.m_edit.SetMaxDecimalPlaces(decimals);
        m_dlg.m_edit.ModifyFlags(flags, ~flags);
        m_dlg.m_edit.AllowNegative(negative);
        // Emptying the field and the beep list makes each case start blank and count only its own
        // beeps.
        m_dlg.m_edit.SetWindowText("");
        m_driver.ClearBeeps();
    }
    AfxDialogScript Act() { return m_driver.Act(&m_dlg); }
    CString Text() const { return m_dlg.m_edit.GetText(); }

    AfxTestDriver m_driver;
    CNumericDlg m_dlg;
};

TEST_F(NumericEditTest, TypingKeepsTheDigitsDecimalsAndSignItIsSetUpFor)
{
    constexpr UINT kPoint = CAMSNumericEdit::AddDecimalAfterMaxWholeDigits;
    struct Case {
        int whole;
        int decimals;
        UINT flags;
        BOOL negative;
        const char* typed;
        const char* shown;
        size_t beeps;
    };
    // Each refused keystroke beeps once. With three whole digits, "1234" refuses the 4, but with
    // AddDecimalAfterMaxWholeDigits that fourth digit inserts the point and goes after it. A
    // second point, a minus that is not first, a letter or a space is refused. A backspace deletes
    // without beeping: "12\b3" gives "13".
    const Case cases[] = {
        {3, 2, 0, TRUE, "1234", "123", 1},           // the whole digits are full
        {3, 2, kPoint, TRUE, "12345", "123.45", 0},  // ... and the point goes in for the next one
        {3, 2, kPoint, TRUE, "123456", "123.45", 1},
        {3, 0, kPoint, TRUE, "1234", "123", 1},      // no decimals: no point either
        {3, 2, 0, TRUE, "1.234", "1.23", 1},
        {3, 0, 0, TRUE, "1.5", "15", 1},
        {3, 2, 0, TRUE, "12,5", "12.5", 0},          // a decimal comma is the point
        {3, 2, 0, TRUE, "1.2.3", "1.23", 1},
        {3, 2, 0, TRUE, "-12", "-12", 0},
        {3, 2, 0, TRUE, "1-2", "12", 1},
        {3, 2, 0, FALSE, "-1", "1", 1},
        {3, 2, 0, TRUE, "1a2 ", "12", 2},
        {3, 2, 0, TRUE, "12\b3", "13", 0},
        {9, 4, 0, TRUE, "123456789.1234", "123456789.1234", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Setup(c.whole, c.decimals, c.flags, c.negative);
        Act().Type(IDC_NUMBER, c.typed);
        EXPECT_EQ(Text(), c.shown);
        EXPECT_EQ(m_driver.Beeps().size(), c.beeps);
    }
}

TEST_F(NumericEditTest, APasteThatDoesNotFitGivesTheLastNumberBack)
{
    Setup(3, 2);
    // SetText behaves like a paste: a comma counts as the point, while text that is not a number
    // or exceeds the digit limits is refused with a beep and the last accepted number stays.
    Act().SetText(IDC_NUMBER, "12,75");
    EXPECT_EQ(Text(), "12.75");
    Act().SetText(IDC_NUMBER, "1 km");
    EXPECT_EQ(Text(), "12.75");
    Act().SetText(IDC_NUMBER, "1234");
    EXPECT_EQ(Text(), "12.75");
    EXPECT_EQ(m_driver.Beeps().size(), 2u);
    EXPECT_DOUBLE_EQ(m_dlg.m_edit.GetDouble(), 12.75);
}

TEST_F(NumericEditTest, ValuesSetShowTheirDecimalsAsTheFlagsSay)
{
    struct Case {
        UINT flags;
        double value;
        const char* shown;
    };
    // A value set into the field is rounded to the allowed decimals (12.3456 gives 12.35), and
    // trailing zeros are dropped unless PadWithZerosWhenSet is on. -0.001 rounds to zero and shows
    // no sign, and NaN empties the field.
    const Case cases[] = {
        {0, 12.5, "12.5"},
        {0, 12.0, "12"},
        {0, 12.3456, "12.35"},
        {CAMSNumericEdit::PadWithZerosWhenSet, 12.5, "12.50"},
        {CAMSNumericEdit::PadWithZerosWhenSet, -0.001, "0.00"},
        {0, -7.25, "-7.25"},
        {0, std::nan(""), ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        Setup(9, 2, c.flags);
        m_dlg.m_edit.SetDouble(c.value);
        EXPECT_EQ(Text(), c.shown);
    }
    Setup(9, 2, CAMSNumericEdit::PadWithZerosWhenSet);
    // SetText returns TRUE and pads accepted text; text with too many decimals returns FALSE and
    // leaves the field as it was.
    EXPECT_TRUE(m_dlg.m_edit.SetText("3,5"));
    EXPECT_EQ(Text(), "3.50");
    EXPECT_FALSE(m_dlg.m_edit.SetText("3.505"));
    EXPECT_EQ(Text(), "3.50");
    m_dlg.m_edit.SetWindowText("");
    // An empty field reads as 0.
    EXPECT_EQ(m_dlg.m_edit.GetDouble(), 0.0);
}

TEST_F(NumericEditTest, LeavingTheFieldFillsTheDecimalsWhenAsked)
{
    struct Case {
        UINT flags;
        const char* typed;
        const char* left;
    };
    // Padding happens when focus moves to another control; ".5" also gains a leading zero, while a
    // lone "-" or empty text is left alone.
    const Case cases[] = {
        {CAMSNumericEdit::PadWithZerosWhenLeft, "12.5", "12.50"},
        {CAMSNumericEdit::PadWithZerosWhenLeft, ".5", "0.50"},
        {CAMSNumericEdit::PadWithZerosWhenLeft, "-3", "-3.00"},
        {CAMSNumericEdit::PadWithZerosWhenLeft, "-", "-"},
        {CAMSNumericEdit::PadWithZerosWhenLeft, "", ""},
        {0, "12.5", "12.5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        Setup(3, 2, c.flags);
        Act().Type(IDC_NUMBER, c.typed).Focus(IDC_OTHER);
        EXPECT_EQ(Text(), c.left);
    }
}

TEST(NumericEditExchange, DataExchangeShowsAndReadsNumberMembers)
{
    AfxTestDriver driver;
    // The script is queued before DoModal runs. The first OK fails the range check, and the
    // message box is answered below; the second OK accepts -12.25 from the comma form.
    driver.OnDialog(IDD_NUMERIC)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_NUMBER), "42.5"); })
        .SetText(IDC_NUMBER, "600")
        .Click(IDOK)   // out of range: the message, and the dialog stays
        .SetText(IDC_NUMBER, "-12,25")
        .Click(IDOK);
    driver.OnMessageBox("Please enter a number between -50 and 500.").Answer(IDOK);
    CNumericDlg dlg;
    dlg.m_dValue = 42.5;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_DOUBLE_EQ(dlg.m_dValue, -12.25);

    driver.OnDialog(IDD_NUMERIC).SetText(IDC_NUMBER, "").Click(IDOK);
    CNumericDlg floats;
    floats.m_bFloat = TRUE;
    floats.m_fValue = 3.5f;
    ASSERT_EQ(floats.DoModal(), IDOK);
    // The float path has no range check, so the empty field is accepted as 0.
    EXPECT_EQ(floats.m_fValue, 0.0f);   // an empty field is 0
}

}   // namespace
