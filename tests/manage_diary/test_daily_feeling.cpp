// "Daily feeling" and "Daily feeling descriptions": the description follows the trackbar, a
// short array and a damaged level, Delete, and the descriptions that Close writes and Cancel and
// an unpressed "&Update" do not.
#include "afx/afx_coll.h"
#include "manage/diary/DlgDailyFeeling.h"
#include "manage/diary/FeelingIds.h"
#include "tests/manage_diary/diary_test_support.h"

using namespace diary_test;

namespace {

// Each test gets a fresh fixture, so the nine-entry array starts the same; within one test it is
// shared by every dialog the test opens.
class DailyFeelingTest : public DiaryTest {
protected:
    void SetUp() override
    {
        DiaryTest::SetUp();
        // Index equals level here: "Normal" is at 5, "Great" at 8, and levels 9 and 10 have no
        // entry.
        for (const char* text : {"Awful", "Bad", "Poor", "Low", "Tired", "Normal", "Fine", "Good", "Great"})
            m_descriptions.Add(text);   // two levels short
    }
    // Scripts are queued with the driver before DoModal, and each one plays when the dialog with
    // that id opens.
    AfxDialogScript& Feeling() { return m_driver.OnDialog(IDD_DAILY_FEELING); }
    AfxDialogScript& Descriptions() { return m_driver.OnDialog(IDD_FEELING_DESCRIPTIONS); }
    // Reads the trackbar position straight from the slider control, not from the dialog's member.
    static int Level(AfxDialogView& v) { return static_cast<CSliderCtrl*>(v.Control(IDC_FEELING_LEVEL))->GetPos(); }

    CStringArray m_descriptions;
};

TEST_F(DailyFeelingTest, TheDescriptionFollowsTheTrackbarWhereTheArrayNamesTheLevel)
{
    // m_nLevel is left unset, and the dialog opens at level 5 with "Normal"; with m_bDeleteAllowed
    // FALSE, Delete is greyed.
    DlgDailyFeeling dialog;
    dialog.m_pDescriptions = &m_descriptions;
    dialog.m_bDeleteAllowed = FALSE;
    Feeling()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Daily feeling");
            EXPECT_EQ(Level(v), 5);
            EXPECT_EQ(v.Text(IDC_FEELING_TEXT), "Normal");
            EXPECT_FALSE(v.IsEnabled(IDC_FEELING_DELETE));
        })
        .Slide(IDC_FEELING_LEVEL, 8)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_FEELING_TEXT), "Great"); })
        // Level 10 has no text in a short array: the label keeps the last one.
        .Slide(IDC_FEELING_LEVEL, 10)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_FEELING_TEXT), "Great"); })
        .Click(IDOK);
    // OK keeps level 10 even though the array has no text for it.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nLevel, 10);
    EXPECT_FALSE(dialog.m_bDelete);
}

TEST_F(DailyFeelingTest, ADamagedLevelShowsAtTheNearerEndAndDeleteEndsAsOk)
{
    struct Case {
        int stored;
        int shown;
    };
    // The slider's range is 0 to 10, so -3 is shown as 0 and 14 as 10.
    for (const Case c : {Case{-3, 0}, Case{14, 10}}) {
        DlgDailyFeeling dialog;
        dialog.m_nLevel = c.stored;
        dialog.m_pDescriptions = &m_descriptions;
        // Copied out so the lambda captures a plain int by value.
        const int shown = c.shown;
        Feeling().Do([shown](AfxDialogView& v) { EXPECT_EQ(Level(v), shown); }).Slide(IDC_FEELING_LEVEL, 2).Click(IDC_FEELING_DELETE);
        // Delete closes the dialog with IDOK, so only m_bDelete tells the caller to delete; the
        // level moved to 2 is not checked.
        EXPECT_EQ(dialog.DoModal(), IDOK);
        EXPECT_TRUE(dialog.m_bDelete);
    }
}

TEST_F(DailyFeelingTest, CloseWritesTheUpdatedTextsAndGrowsTheArray)
{
    DlgDailyFeelingDescriptions dialog;
    dialog.m_pDescriptions = &m_descriptions;
    Descriptions()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Columns(IDC_FEELING_LIST), (std::vector<CString>{"Value", "Description"}));
            // There is one row per level from 0 to 10, eleven rows, though the array holds nine
            // texts; rows past its end show an empty description.
            ASSERT_EQ(v.RowCount(IDC_FEELING_LIST), 11);
            EXPECT_EQ(v.Row(IDC_FEELING_LIST, 5), (std::vector<CString>{"5", "Normal"}));
            EXPECT_EQ(v.Row(IDC_FEELING_LIST, 10), (std::vector<CString>{"10", ""}));
            // Edit and Update stay disabled until a row is selected.
            EXPECT_FALSE(v.IsEnabled(IDC_FEELING_EDIT));
            EXPECT_FALSE(v.IsEnabled(IDC_FEELING_UPDATE));
        })
        // The same text again is no change.
        .ClickRow(IDC_FEELING_LIST, 5)
        .Click(IDC_FEELING_EDIT)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_FEELING_DESCRIPTION), "Normal"); })
        .Click(IDC_FEELING_UPDATE)
        .DoubleClickRow(IDC_FEELING_LIST, 10)
        .SetText(IDC_FEELING_DESCRIPTION, "Superb")
        .Click(IDC_FEELING_UPDATE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_FEELING_LIST, 10, 1), "Superb"); })
        // Typed but not updated: kept out.
        .ClickRow(IDC_FEELING_LIST, 0)
        .Click(IDC_FEELING_EDIT)
        .SetText(IDC_FEELING_DESCRIPTION, "Dreadful")
        .Click(IDOK);
    // Only "Superb" counts as a change: row 5 got its old text back, and "Dreadful" was never
    // updated.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.IsChanged());
    // Close grows the array from 9 to 11: index 9 gets an empty string and index 10 the updated
    // text.
    ASSERT_EQ(m_descriptions.GetSize(), 11);
    EXPECT_EQ(m_descriptions[0], "Awful");
    EXPECT_EQ(m_descriptions[9], "");
    EXPECT_EQ(m_descriptions[10], "Superb");
}

TEST_F(DailyFeelingTest, CancelAndAnUnchangedCloseWriteNothing)
{
    // Both rounds share the array, so Cancel must come first; after the IDOK round it already
    // holds 11 entries.
    for (UINT end : {IDCANCEL, IDOK}) {
        DlgDailyFeelingDescriptions dialog;
        dialog.m_pDescriptions = &m_descriptions;
        AfxDialogScript& script = Descriptions().ClickRow(IDC_FEELING_LIST, 1).Click(IDC_FEELING_EDIT);
        if (end == IDCANCEL)
            script.SetText(IDC_FEELING_DESCRIPTION, "Worse").Click(IDC_FEELING_UPDATE);
        else
            script.Click(IDC_FEELING_UPDATE);
        script.Click(end);
        // The return value isn't checked, because the round may end on either button.
        dialog.DoModal();
        EXPECT_FALSE(dialog.IsChanged());
        // Close gives every level its place, Cancel leaves the array alone.
        EXPECT_EQ(m_descriptions.GetSize(), end == IDOK ? 11 : 9);
        EXPECT_EQ(m_descriptions[1], "Bad");
    }
}

} // namespace
