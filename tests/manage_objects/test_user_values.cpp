// The user-defined values manager and the value editors: uses, where used, filter, sort and kept
// state; defaults, limits against recorded values and the conversion between percent and numbers.
#include "document/CKiroDoc.h"
#include "core/VValueList.h"
#include "log/VEntryBiking.h"
#include "log/VUserValue.h"
#include "manage/objects/DlgCtrlUserValues.h"
#include "manage/objects/DlgEditValue.h"
#include "manage/objects/UserDefinedIds.h"
#include "select/SelectEntriesIds.h"
#include "tests/manage_objects/objects_test_support.h"
#include "tests/report_sub/user_value_test_support.h"

using namespace objects_test;

namespace {

// This is the sport number given to SetSport; the manager's sport column and the editor's sport
// list show it as Bicycling.
constexpr int kBiking = 1;

class UserValuesTest : public ObjectPageTest {
protected:
    void SetUp() override
    {
        ObjectPageTest::SetUp();
        // Sport names are built before any dialog opens, since the list's sport column and the
        // editor's sport list display them.
        m_doc.BuildSportNames();
    }

    // Each value is added to m_doc and marked for biking. Limits are turned on only when a bound
    // is nonzero, so the defaults 0 and 0 mean no limits, while bounds of 10 and 10 do set them.
    VUserValue& Define(const char* name, WORD type, double minimum = 0, double maximum = 0)
    {
        VUserValue& value = user_value_test::AddDefinition(m_doc, name, type);
        value.SetSport(kBiking, TRUE);
        if (minimum != 0 || maximum != 0) {
            value.SetOption(VUserValue::optLimits, TRUE);
            value.SetMinimum(minimum);
            value.SetMaximum(maximum);
        }
        return value;
    }
    // A ride recording the number for the value, counted as the document counts on opening.
    VEntry& Ride(VUserValue* value = nullptr, double number = 0)
    {
        // The ride goes into the document's biking list. Each recorded value also raises the ref
        // count, which makes the value count as used; that is why Cadence later shows 1 in its
        // uses column and cannot be deleted.
        auto* ride = new VEntryBiking;
        if (value) {
            user_value_test::AddValue(*ride, *value, number);
            value->AddRefCount(1);
        }
        m_doc.GetBikingEntryList().Insert(ride);
        return *ride;
    }
    AfxDialogScript& Manager() { return m_driver.OnDialog(IDD_USER_VALUES); }
    AfxDialogScript& Editor() { return m_driver.OnDialog(IDD_USER_VALUE); }
    // The selection-change flag is kept as well as IsModified, because the where-used dialog can
    // change which entries are selected without changing any definition.
    INT_PTR Run()
    {
        DlgCtrlUserValues dialog;
        dialog.SetDocument(&m_doc);
        const INT_PTR result = dialog.DoModal();
        m_modified = dialog.IsModified();
        m_selectionChanged = dialog.IsSelectionChanged();
        return result;
    }
    // The editor on one value, as the manager prepares it.
    INT_PTR Edit(VUserValue& value)
    {
        // EditValue opens only the editor, prepared the way the manager prepares it. Its BOOL is
        // mapped to IDOK or IDCANCEL so tests can compare it like a dialog result.
        DlgCtrlUserValues dialog;
        dialog.SetDocument(&m_doc);
        return dialog.EditValue(value) ? IDOK : IDCANCEL;
    }
    static std::vector<CString> Column(AfxDialogView& v, int column)
    {
        std::vector<CString> texts;
        for (int row = 0; row < v.RowCount(IDC_USER_VALUES_LIST); ++row)
            texts.push_back(v.RowText(IDC_USER_VALUES_LIST, row, column));
        return texts;
    }
    // Each ride records one value, so index 0 is that value.
    static double Recorded(const VEntry& entry) { return entry.GetUserValues()[0].GetValue().GetFloat(); }

    CKiroDoc m_doc;
    BOOL m_modified = FALSE;
    BOOL m_selectionChanged = FALSE;
};

TEST_F(UserValuesTest, TheListShowsUsesSortsFiltersAndKeepsItsStateHoweverItEnds)
{
    // Cadence is an Integer with limits 10 to 20, and Wet is disabled. Only the first ride records
    // a number, 15.
    VUserValue& cadence = Define("Cadence", VUserTypedValue::typeInteger, 10, 20);
    Define("Effort", VUserTypedValue::typePercent);
    Define("Wet", VUserTypedValue::typeBoolean).SetOption(VUserValue::optDisabled, TRUE);
    Define("Load", VUserTypedValue::typeFloat);
    VEntry& carrying = Ride(&cadence, 15);
    VEntry& other = Ride();
    // The selection starts opposite to what the where-used Select will produce, so the final check
    // proves that it was replaced.
    other.SetSelected(1);
    carrying.SetSelected(0);

    Manager()
        .Do([](AfxDialogView& v) {
            // Names descending until a column is chosen.
            EXPECT_EQ(Column(v, 0), (std::vector<CString>{"Wet", "Load", "Effort", "Cadence"}));
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "4 definitions shown");
        })
        .HeaderClick(IDC_USER_VALUES_LIST, 1)
        .Do([](AfxDialogView& v) {
            // Clicking the type column orders the rows by their type text.
            EXPECT_EQ(Column(v, 1), (std::vector<CString>{"%-value", "Boolean", "Float", "Integer"}));
        })
        .HeaderClick(IDC_USER_VALUES_LIST, 4)
        .Do([](AfxDialogView& v) {
            // After sorting on column 4 the test still expects the type order. Cadence, the only
            // value with limits, shows "10 - 20" and a use count of 1, and Where used stays off
            // while no row is selected.
            EXPECT_EQ(Column(v, 1), (std::vector<CString>{"%-value", "Boolean", "Float", "Integer"}));
            EXPECT_EQ(v.Row(IDC_USER_VALUES_LIST, 3),
                      (std::vector<CString>{"Cadence", "Integer", "Bicycling", "1", "10 - 20", ""}));
            EXPECT_FALSE(v.IsEnabled(IDC_USER_VALUES_WHERE_USED));
        })
        .ClickRow(IDC_USER_VALUES_LIST, 3)
        .Do([](AfxDialogView& v) {
            // Cadence is used, so it cannot be deleted, while Where used becomes available for it.
            EXPECT_FALSE(v.IsEnabled(IDC_MANAGE_DELETE));
            EXPECT_TRUE(v.IsEnabled(IDC_USER_VALUES_WHERE_USED));
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "4 definitions shown, \"Cadence\" selected");
        })
        // A used value stays whatever key asks.
        .Key(IDC_USER_VALUES_LIST, VK_DELETE)
        .Click(IDC_USER_VALUES_HIDE_DISABLED)
        .Do([](AfxDialogView& v) {
            // Hiding disabled values removes Wet, which leaves three rows.
            EXPECT_EQ(v.RowCount(IDC_USER_VALUES_LIST), 3);
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "4 definitions shown, \"Cadence\" selected");
        })
        .Click(IDC_USER_VALUES_WHERE_USED)
        .Escape();
    // The where-used dialog lists the one ride that records Cadence. Select makes the entries
    // found the selection, which the message box reports, and then the manager is left with
    // Escape.
    m_driver.OnDialog(IDD_WHERE_USED)
        .Do([](AfxDialogView& v) {
            EXPECT_GE(v.Caption().Find("User-defined information: Cadence"), 0);
            EXPECT_EQ(v.RowCount(IDC_WHERE_USED_LIST), 1);
        })
        .Click(IDC_WHERE_USED_SELECT)
        .Click(IDOK);
    m_driver.OnMessageBox("The selection status has been updated");
    Run();

    // The selection changed but no definition did, and the Delete key left all four values in
    // place.
    EXPECT_TRUE(m_selectionChanged);
    EXPECT_FALSE(m_modified);
    EXPECT_TRUE(carrying.IsSelected());
    EXPECT_FALSE(other.IsSelected());
    EXPECT_EQ(m_doc.GetUserValueList().GetCount(), 4);
    VValueList& store = m_doc.GetValueList();
    // The manager stores its state under kStoreKey in the document's value list even though it
    // ended with Escape. Item 1 holds Cadence's ID, and kShowDisabledItem is FALSE after disabled
    // values were hidden.
    EXPECT_EQ(store.GetWord(DlgCtrlUserValues::kStoreKey, 1, 0), cadence.GetID());
    EXPECT_EQ(store.GetInt(DlgCtrlUserValues::kStoreKey, 3, 0), 1);
    EXPECT_TRUE(store.GetBool(DlgCtrlUserValues::kStoreKey, 2, FALSE));
    EXPECT_FALSE(store.GetBool(DlgCtrlUserValues::kStoreKey, DlgCtrlUserValues::kShowDisabledItem, TRUE));

    // The next run starts where this one ended.
    Manager()
        .Do([](AfxDialogView& v) {
            // The reopened manager restores the hide-disabled check, the sort by type (Effort,
            // Load, Cadence, with Wet hidden) and the selection of Cadence at row 2.
            EXPECT_EQ(v.Checked(IDC_USER_VALUES_HIDE_DISABLED), BST_CHECKED);
            EXPECT_EQ(Column(v, 0), (std::vector<CString>{"Effort", "Load", "Cadence"}));
            EXPECT_EQ(v.SelectedRows(IDC_USER_VALUES_LIST), std::vector<int>{2});
        })
        .CloseBox();
    Run();
}

TEST_F(UserValuesTest, CreateMakesTheValueTheSelectionAndDeleteTakesItAway)
{
    CWordArray deleted;
    // Create opens the editor script below, and afterwards the new value Pulse is the selection.
    // Delete then asks for confirmation, which is answered with Yes.
    Manager()
        .Click(IDC_MANAGE_CREATE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "1 definition shown, \"Pulse\" selected"); })
        .Click(IDC_MANAGE_DELETE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowCount(IDC_USER_VALUES_LIST), 0);
            const UINT gone[] = {IDC_MANAGE_COPY, IDC_MANAGE_EDIT, IDC_MANAGE_DELETE, IDC_USER_VALUES_WHERE_USED};
            for (UINT id : gone)
                EXPECT_FALSE(v.IsEnabled(id)) << id;
        })
        .Click(IDOK);
    // The editor is refused twice before it accepts: once before Integer is chosen and once before
    // a sport row is checked. This matches the two message boxes queued below.
    Editor()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Create user-defined information");
            EXPECT_TRUE(v.IsEnabled(IDC_USER_VALUE_TYPE));
            EXPECT_EQ(v.Items(IDC_USER_VALUE_SPORTS),
                      (std::vector<CString>{"Bicycling", "Running", "Skiing", "Swimming", "Weightlifting"}));
        })
        .SetText(IDC_USER_VALUE_NAME, "Pulse")
        .Click(IDOK)
        .Select(IDC_USER_VALUE_TYPE, "Integer")
        .Click(IDOK)
        .CheckRow(IDC_USER_VALUE_SPORTS, 1)
        .Click(IDOK);
    m_driver.OnMessageBox("Unknown type specified.\nPlease select a type.");
    m_driver.OnMessageBox("Unknown type specified.\nPlease select a type.");
    m_driver.OnMessageBox("Do you want to delete\nthe selected user-defined information?").Answer(IDYES);
    // The dialog is built here rather than in Run so that m_pDeletedIds can be set before DoModal.
    // It receives the ID of each deleted value, one in this test.
    DlgCtrlUserValues dialog;
    dialog.SetDocument(&m_doc);
    dialog.m_pDeletedIds = &deleted;
    dialog.DoModal();
    EXPECT_TRUE(dialog.IsModified());
    EXPECT_EQ(m_doc.GetUserValueList().GetCount(), 0);
    EXPECT_EQ(deleted.GetSize(), 1);
}

TEST_F(UserValuesTest, APercentDefaultIsStoredAsAFraction)
{
    // Effort already belongs to the list, so its type is fixed, and percent values take no limits
    // or unit.
    VUserValue& effort = Define("Effort", VUserTypedValue::typePercent);
    Editor()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Edit user-defined information");
            EXPECT_FALSE(v.IsEnabled(IDC_USER_VALUE_TYPE));
            EXPECT_FALSE(v.IsEnabled(IDC_USER_VALUE_LIMITS));
            EXPECT_FALSE(v.IsEnabled(IDC_USER_VALUE_USE_UNIT));
        })
        .Check(IDC_USER_VALUE_USE_DEFAULT)
        .SetText(IDC_USER_VALUE_DEFAULT, "150")
        .Click(IDOK)
        .SetText(IDC_USER_VALUE_DEFAULT, "50")
        .Click(IDOK);
    m_driver.OnMessageBox("Error: Default value out of range");
    ASSERT_EQ(Edit(effort), IDOK);
    // The typed default 50 is stored as the fraction 0.5; before that, 150 was refused as out of
    // range. Editing again shows 0.5 as "50".
    EXPECT_FLOAT_EQ((float)effort.GetDefaultValue(), 0.5f);
    EXPECT_TRUE(effort.TestOption(VUserValue::optDefault));
    Editor().Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_USER_VALUE_DEFAULT), "50"); }).Click(IDCANCEL);
    Edit(effort);
}

TEST_F(UserValuesTest, ABooleanHasNoNumbers)
{
    // A value not yet in the list: its type can still be chosen.
    VUserValue wet;
    wet.SetName("Wet");
    // The value starts as Float and is switched to Boolean in the editor. That turns off every
    // numeric control, while Disabled and Warnings stay usable.
    wet.SetValueType(VUserTypedValue::typeFloat);
    wet.SetSport(kBiking, TRUE);
    Editor()
        .Select(IDC_USER_VALUE_TYPE, "Boolean")
        .Do([](AfxDialogView& v) {
            for (UINT id : {IDC_USER_VALUE_REQUIRED, IDC_USER_VALUE_LIMITS, IDC_USER_VALUE_USE_UNIT,
                            IDC_USER_VALUE_USE_DEFAULT, IDC_USER_VALUE_MAX, IDC_USER_VALUE_MIN, IDC_USER_VALUE_WARN_UPPER,
                            IDC_USER_VALUE_WARN_LOWER, IDC_USER_VALUE_DEFAULT, IDC_USER_VALUE_DECIMALS,
                            IDC_USER_VALUE_UNIT})
                EXPECT_FALSE(v.IsEnabled(id)) << id;
            EXPECT_TRUE(v.IsEnabled(IDC_USER_VALUE_DISABLED));
            EXPECT_TRUE(v.IsEnabled(IDC_USER_VALUE_WARNINGS));
        })
        .Click(IDOK);
    // wet is not in m_doc's list, yet EditValue edits it and keeps the new type.
    ASSERT_EQ(Edit(wet), IDOK);
    EXPECT_EQ(wet.GetValueType(), VUserTypedValue::typeBoolean);
}

TEST_F(UserValuesTest, LimitsThatCutRecordedValuesOnlyWarn)
{
    VUserValue& cadence = Define("Cadence", VUserTypedValue::typeInteger, 10, 20);
    // Both recorded values, 15 and 11, lie within the old limits of 10 to 20.
    Ride(&cadence, 15);
    Ride(&cadence, 11);
    // The first OK is refused because the maximum 12 is below the minimum 13. At the second OK
    // both limits are 12, but the maximum is below the highest recorded value, 15, so a warning
    // asks first. No keeps the editor open with focus on the maximum, and the third OK is answered
    // Yes.
    Editor()
        .SetText(IDC_USER_VALUE_MAX, "12")
        .SetText(IDC_USER_VALUE_MIN, "13")
        .Click(IDOK)
        .SetText(IDC_USER_VALUE_MIN, "12")
        .Click(IDOK)
        .Do([](AfxDialogView&) { EXPECT_EQ(FocusedId(), (UINT)IDC_USER_VALUE_MAX); })
        .Click(IDOK);
    m_driver.OnMessageBox("Value limits: Maximum value lower than minimum value.");
    const char* question = "Warning: The new maximum value is too low compared to the highest value\nused in the "
                           "database, which is 15.\nOK to continue?";
    m_driver.OnMessageBox(question).Answer(IDNO);
    m_driver.OnMessageBox(question).Answer(IDYES);
    ASSERT_EQ(Edit(cadence), IDOK);
    EXPECT_EQ(cadence.GetMaximum(), 12);
    // Equal limits are accepted here; only a maximum below the minimum is refused.
    EXPECT_EQ(cadence.GetMinimum(), 12);
}

// 15 of 10 to 20 is half way; back with the limits 10 and 20 it is 15 again. Once the entries
// are converted the editor ends only with OK.
TEST_F(UserValuesTest, ConversionRewritesTheEntriesBothWays)
{
    VUserValue& cadence = Define("Cadence", VUserTypedValue::typeInteger, 10, 20);
    // A unit is set so that the test can see the conversion to percent drop it.
    cadence.SetOption(VUserValue::optUnit, TRUE);
    cadence.SetUnit("rpm");
    VEntry& ride = Ride(&cadence, 15);
    // Converting to percent maps 15 within 10 to 20 to (15 - 10) / (20 - 10) = 0.5, clears the
    // limits and unit, and rewrites the ride. Once converted, Cancel and Convert are off, so
    // Escape and the close box leave the editor open and only OK ends it.
    Editor()
        .Click(IDC_USER_VALUE_CONVERT)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Items(IDC_USER_VALUE_TYPE)[(size_t)v.Selection(IDC_USER_VALUE_TYPE)], "%-value");
            EXPECT_FALSE(v.IsEnabled(IDCANCEL));
            EXPECT_FALSE(v.IsEnabled(IDC_USER_VALUE_CONVERT));
            EXPECT_EQ(v.Checked(IDC_USER_VALUE_USE_UNIT), BST_UNCHECKED);
        })
        .Escape()
        .CloseBox()
        .Click(IDOK);
    m_driver.OnMessageBox("OK to convert value to %?").Answer(IDYES);
    m_driver.OnMessageBox("1 training entries updated");
    ASSERT_EQ(Edit(cadence), IDOK);
    EXPECT_EQ(cadence.GetValueType(), VUserTypedValue::typePercent);
    EXPECT_FALSE(cadence.TestOption(VUserValue::optLimits));
    EXPECT_FALSE(cadence.TestOption(VUserValue::optUnit));
    EXPECT_EQ(ride.GetUserValues()[0].GetValue().wType, VUserTypedValue::typePercent);
    EXPECT_FLOAT_EQ((float)Recorded(ride), 0.5f);

    // Converting back asks for the limits in IDD_EDIT_TWO_VALUES, where equal limits of 10 and 10
    // are refused. Limits of 10 and 20 then give 10 + 0.5 * (20 - 10) = 15, stored as a float with
    // one decimal.
    Editor().Click(IDC_USER_VALUE_CONVERT).Click(IDOK);
    m_driver.OnMessageBox("OK to convert % to float value?").Answer(IDYES);
    m_driver.OnDialog(IDD_EDIT_TWO_VALUES)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Limits");
            EXPECT_EQ(v.Text(IDC_TWO_VALUES_INFO), "You must specify the upper and lower limit");
            EXPECT_TRUE(v.IsVisible(IDC_TWO_VALUES_UPPER_RANGE));
        })
        .SetText(IDC_TWO_VALUES_UPPER, "10")
        .SetText(IDC_TWO_VALUES_LOWER, "10")
        .Click(IDOK)
        .SetText(IDC_TWO_VALUES_UPPER, "20")
        .Click(IDOK);
    m_driver.OnMessageBox("Error: Min value equal or higher than max value");
    m_driver.OnMessageBox("1 training entries updated");
    ASSERT_EQ(Edit(cadence), IDOK);
    EXPECT_EQ(cadence.GetValueType(), VUserTypedValue::typeFloat);
    EXPECT_EQ(cadence.GetDecimals(), 1);
    EXPECT_EQ(cadence.GetMinimum(), 10);
    EXPECT_EQ(cadence.GetMaximum(), 20);
    EXPECT_FLOAT_EQ((float)Recorded(ride), 15.0f);
}

TEST_F(UserValuesTest, EqualLimitsConvertNothing)
{
    // With both limits at 10 there is no span to scale by, so the conversion is refused with the
    // limits message. Cancel then leaves the type and the recorded value as they were.
    VUserValue& level = Define("Level", VUserTypedValue::typeInteger, 10, 10);
    VEntry& ride = Ride(&level, 10);
    Editor().Click(IDC_USER_VALUE_CONVERT).Click(IDCANCEL);
    m_driver.OnMessageBox("Value limits: Maximum value lower than minimum value.");
    EXPECT_EQ(Edit(level), IDCANCEL);
    EXPECT_EQ(level.GetValueType(), VUserTypedValue::typeInteger);
    EXPECT_EQ(ride.GetUserValues()[0].GetValue().GetInt(), 10);
}

}   // namespace
