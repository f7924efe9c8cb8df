// The HTML attributes of a formatting rule and the override data of a value-override rule.
#include <functional>

#include "log/VOverride.h"
#include "log/VRule.h"
#include "select/DlgHtmlAttributes.h"
#include "select/DlgRuleOverrideData.h"
#include "select/RuleEditorIds.h"
#include "tests/select/rules_test_support.h"

using namespace rules_test;

namespace {

// The attribute word holds flags and a colour index in one int; choosing index 5 with bold and
// foreground gives kBold | kForeground | 5, so the small numbers ORed in the cases below sit in
// the colour part.
constexpr int kDefault = DlgHtmlAttributes::DefaultColor;
constexpr int kForeground = DlgHtmlAttributes::Foreground;
constexpr int kBold = DlgHtmlAttributes::Bold;
// The driver compares message boxes with this text, so it must match the dialog's wording exactly.
constexpr const char* kNoColor = "Error: No background color selected.\nPlease select a color from the list.";
constexpr const char* kInvalid = "Invalid value given.";

class RuleAttributesTest : public RuleDialogTest {};

TEST_F(RuleAttributesTest, TheAttributeWordIsBuiltFromTheChoices)
{
    // Each case opens a fresh dialog on the word start, applies choose to the controls, presses OK
    // and compares the resulting word with expected.
    struct Case {
        const char* what;
        int start;
        std::function<void(AfxDialogScript&)> choose;
        int expected;
    };
    // In the first case the 3 and the foreground flag of the start word are dropped, because the
    // default colour wins over whatever colour and box were left set.
    const Case cases[] = {
        // The default colour is no text colour, whatever the box left checked says.
        {"default colour", kForeground | 3,
         [](AfxDialogScript& s) { s.Check(IDC_HTML_DEFAULT_COLOR).Check(IDC_HTML_BOLD); }, kDefault | kBold},
        {"colour 5 as text colour, bold", kDefault,
         [](AfxDialogScript& s) {
             // Unchecking the default colour comes first because it is what enables the colour
             // list and the foreground box, as the next test shows.
             s.Check(IDC_HTML_DEFAULT_COLOR, BST_UNCHECKED)
                 .SelectIndex(IDC_HTML_COLOR, 5)
                 .Check(IDC_HTML_FOREGROUND)
                 .Check(IDC_HTML_BOLD);
         },
         kBold | kForeground | 5},
        {"a word kept as it was", DlgHtmlAttributes::Italic | DlgHtmlAttributes::Underline | 12,
         [](AfxDialogScript&) {}, DlgHtmlAttributes::Italic | DlgHtmlAttributes::Underline | 12},
    };
    // Each pass builds its own dialog, so no word or control state leaks from one case into the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DlgHtmlAttributes dialog;
        dialog.m_nAttributes = c.start;
        // The script is registered before DoModal, which blocks; the driver runs it when the
        // dialog with this id opens.
        AfxDialogScript& script = m_driver.OnDialog(IDD_HTML_ATTRIBUTES);
        c.choose(script);
        script.Click(IDOK);
        // The third case changes nothing, so OK must hand back the start word bit for bit, unknown
        // colour 12 included.
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.m_nAttributes, c.expected);
    }
}

TEST_F(RuleAttributesTest, TheDefaultColourDisablesThePickerAndAColourMustBeChosenWithoutIt)
{
    DlgHtmlAttributes dialog;
    // With the default colour unchecked and no colour chosen, OK shows the error below, puts focus
    // on the colour list and keeps the dialog open until Cancel.
    m_driver.OnDialog(IDD_HTML_ATTRIBUTES)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Html attributes");
            EXPECT_EQ(v.Checked(IDC_HTML_DEFAULT_COLOR), BST_CHECKED);
            EXPECT_FALSE(v.IsEnabled(IDC_HTML_COLOR));
            EXPECT_FALSE(v.IsEnabled(IDC_HTML_FOREGROUND));
        })
        .Check(IDC_HTML_DEFAULT_COLOR, BST_UNCHECKED)
        .Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDC_HTML_COLOR)); })
        .Click(IDOK)
        .Do([](AfxDialogView&) { EXPECT_EQ(FocusedId(), (UINT)IDC_HTML_COLOR); })
        .Click(IDCANCEL);
    // Only one message box is expected, so a second refusal or a missing one fails the test.
    m_driver.OnMessageBox(kNoColor);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // A new dialog starts on the default colour, and Cancel leaves that word as it was.
    EXPECT_EQ(dialog.m_nAttributes, kDefault);
}

// ---- override data

VOverride Override(int type, float value, std::initializer_list<int> flags = {})
{
    // Builds one override of a value type with the given value and turns on each listed flag; with
    // no flags every flag keeps its default.
    VOverride item;
    item.SetValueId(type);
    item.SetValue(value);
    for (int flag : flags)
        item.SetFlag(flag, TRUE);
    return item;
}

TEST_F(RuleAttributesTest, FiveOverridesFillTheListAndAnEditCommitsInPlace)
{
    DlgRuleOverrideData dialog;
    // The five value ids from exercise time to calories run consecutively, so row 2 holds type 2
    // with value 10 * (2 + 1) = 30, shown as "30.0 %" because of the percentage flag.
    for (int type = VOverride::valueExerciseTime; type <= VOverride::valueCalories; ++type)
        dialog.m_overrides.Add(Override(type, 10.0f * (type + 1), {VOverride::flagPercentage}));
    m_driver.OnDialog(IDD_RULE_OVERRIDE_DATA)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Override data");
            EXPECT_EQ(v.RowCount(IDC_OVERRIDE_LIST), 5);
            EXPECT_EQ(v.Row(IDC_OVERRIDE_LIST, 2), (std::vector<CString>{"Distance", "30.0 %"}));
            // With no row chosen, Add and Edit stay disabled and the value field waits for a type.
            EXPECT_FALSE(v.IsEnabled(IDC_OVERRIDE_ADD));
            EXPECT_FALSE(v.IsEnabled(IDC_RULE_EDIT));
            // Nothing chosen: the fields wait for a type.
            EXPECT_FALSE(v.IsEnabled(IDC_OVERRIDE_VALUE));
        })
        .ClickRow(IDC_OVERRIDE_LIST, 2)
        .Click(IDC_RULE_EDIT)
        .Do([](AfxDialogView& v) {
            // During an edit the type is locked, Add becomes the commit button and the value-kind
            // radios load the stored flags.
            EXPECT_TRUE(v.IsEnabled(IDC_OVERRIDE_ADD));
            EXPECT_FALSE(v.IsEnabled(IDC_OVERRIDE_TYPE));
            EXPECT_FALSE(v.IsEnabled(IDC_RULE_EDIT));
            EXPECT_EQ(v.Checked(IDC_OVERRIDE_PERCENTAGE), BST_CHECKED);
        })
        .Check(IDC_OVERRIDE_ABSOLUTE)
        .Check(IDC_OVERRIDE_NON_METRIC)
        .SetText(IDC_OVERRIDE_VALUE, "12.5")
        .Click(IDC_OVERRIDE_ADD)
        .Do([](AfxDialogView& v) {
            // Add during an edit replaces row 2 in place, so the count stays 5; an absolute
            // non-metric distance shows with two decimals in miles.
            EXPECT_EQ(v.RowCount(IDC_OVERRIDE_LIST), 5);
            EXPECT_EQ(v.RowText(IDC_OVERRIDE_LIST, 2, 1), "12.50 miles");
            EXPECT_FALSE(v.IsEnabled(IDC_OVERRIDE_ADD));
            EXPECT_TRUE(v.IsEnabled(IDC_OVERRIDE_TYPE));
        })
        .Click(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // m_bModified records that the list was changed in the dialog.
    EXPECT_TRUE(dialog.m_bModified);
    const VOverride& distance = dialog.m_overrides[2];
    EXPECT_EQ(distance.GetValueId(), VOverride::valueDistance);
    EXPECT_FLOAT_EQ(distance.GetValue(), 12.5f);
    EXPECT_EQ(distance.GetOperation(), VOverride::opAbsolute);
    // Choosing the non-metric unit clears flagMetric on the stored override.
    EXPECT_FALSE(distance.TestFlag(VOverride::flagMetric));
}

TEST_F(RuleAttributesTest, AddRefusesASecondOverrideOfATypeAndValuesOutOfRange)
{
    DlgRuleOverrideData dialog;
    // The distance override already there is what makes the second Add of a distance a duplicate.
    dialog.m_overrides.Add(Override(VOverride::valueDistance, 5));
    m_driver.OnDialog(IDD_RULE_OVERRIDE_DATA)
        .Click(IDC_OVERRIDE_ADD)   // no type chosen
        .Select(IDC_OVERRIDE_TYPE, "Distance")
        .SetText(IDC_OVERRIDE_VALUE, "7")
        .Click(IDC_OVERRIDE_ADD)
        .Select(IDC_OVERRIDE_TYPE, "Altitude")
        .Check(IDC_OVERRIDE_PERCENTAGE)
        .SetText(IDC_OVERRIDE_VALUE, "100.1")
        .Click(IDC_OVERRIDE_ADD)
        .Do([](AfxDialogView&) { EXPECT_EQ(FocusedId(), (UINT)IDC_OVERRIDE_VALUE); })
        .Check(IDC_OVERRIDE_ABSOLUTE)
        .SetText(IDC_OVERRIDE_VALUE, "-1")
        .Click(IDC_OVERRIDE_ADD)
        .Check(IDC_OVERRIDE_PERCENTAGE)
        .SetText(IDC_OVERRIDE_VALUE, "100")
        .Click(IDC_OVERRIDE_ADD)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowCount(IDC_OVERRIDE_LIST), 2); })
        .Click(IDOK);
    // These boxes are expected in the order of the Adds above: no type, duplicate distance, 100.1
    // as a percentage, -1 as an absolute value; 100 percent is accepted, so 100 is the top of the
    // percentage range.
    m_driver.OnMessageBox("Unknown type specified.\nPlease select a type.");
    m_driver.OnMessageBox("Error: Override already defined.");
    m_driver.OnMessageBox(kInvalid);
    m_driver.OnMessageBox(kInvalid);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // Only the original distance and the 100 % altitude survive; refused Adds leave the list
    // untouched.
    ASSERT_EQ(dialog.m_overrides.GetSize(), 2);
    EXPECT_FLOAT_EQ(dialog.m_overrides[0].GetValue(), 5);
    EXPECT_EQ(dialog.m_overrides[1].GetOperation(), VOverride::opPercentage);
    EXPECT_FLOAT_EQ(dialog.m_overrides[1].GetValue(), 100);
}

// The unit buttons matter only for absolute values, yet the unit chosen is kept with every
// value kind of a measured value.
TEST_F(RuleAttributesTest, TheFieldsFollowTheTypeAndTheValueKind)
{
    DlgRuleOverrideData dialog;
    m_driver.OnDialog(IDD_RULE_OVERRIDE_DATA)
        .Select(IDC_OVERRIDE_TYPE, "Exercise time")
        .Do([](AfxDialogView& v) {
            // An absolute exercise time is entered in the time field, and its unit buttons stay
            // disabled.
            EXPECT_TRUE(v.IsVisible(IDC_OVERRIDE_TIME));
            EXPECT_FALSE(v.IsVisible(IDC_OVERRIDE_VALUE));
            EXPECT_FALSE(v.IsEnabled(IDC_OVERRIDE_METRIC));
        })
        .Check(IDC_OVERRIDE_PERCENTAGE)
        .Do([](AfxDialogView& v) {
            // As a percentage the same type switches to the plain value field; subtracting
            // switches back to the time field.
            EXPECT_FALSE(v.IsVisible(IDC_OVERRIDE_TIME));
            EXPECT_TRUE(v.IsVisible(IDC_OVERRIDE_VALUE));
        })
        .Check(IDC_OVERRIDE_SUBTRACT)
        .Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsVisible(IDC_OVERRIDE_TIME)); })
        .Select(IDC_OVERRIDE_TYPE, "Calories")
        .Check(IDC_OVERRIDE_ABSOLUTE)
        .Do([](AfxDialogView& v) {
            // Calories as an absolute value enable the unit buttons, labelled with that type's own
            // units.
            EXPECT_TRUE(v.IsEnabled(IDC_OVERRIDE_METRIC));
            EXPECT_EQ(v.Text(IDC_OVERRIDE_METRIC), "Joule");
            EXPECT_EQ(v.Text(IDC_OVERRIDE_NON_METRIC), "kCal");
        })
        .Check(IDC_OVERRIDE_NON_METRIC)
        .Check(IDC_OVERRIDE_ADD_TO)
        .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_OVERRIDE_METRIC)); })
        .SetText(IDC_OVERRIDE_VALUE, "200")
        .Click(IDC_OVERRIDE_ADD)
        .Click(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(dialog.m_overrides.GetSize(), 1);
    EXPECT_EQ(dialog.m_overrides[0].GetOperation(), VOverride::opAdd);
    // The stored override keeps add-to as its operation and still has flagMetric cleared, although
    // the unit buttons were disabled when Add was clicked.
    EXPECT_FALSE(dialog.m_overrides[0].TestFlag(VOverride::flagMetric));
}

}   // namespace
