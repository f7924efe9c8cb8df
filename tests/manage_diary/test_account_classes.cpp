// The account classes manager and the name editor it edits a class in: reference counts over all
// records, the refusal to delete a class in use, the question at the novice level, the active
// flag from "Ac&tive" and the Space key, and the name editor's refusals.
#include "manage/diary/AccountIds.h"
#include "manage/diary/DlgCtrlAccountClass.h"
#include "tests/manage_diary/account_test_support.h"
#include "ui/DlgEditName.h"

using namespace diary_test;

namespace {

// Runs the account classes manager over the fixture's classes and records, collecting the ids of
// deleted classes.
class AccountClassesTest : public AccountFixture {
protected:
    // Returns whether the manager reported a change; the deleted ids land in m_deleted.
    BOOL RunClasses()
    {
        DlgCtrlAccountClass dialog;
        dialog.m_pClasses = &m_classes;
        dialog.m_pAccounts = &m_accounts;
        dialog.m_pSetup = &m_setup;
        dialog.m_pValues = &m_values;
        dialog.m_pDeletedIds = &m_deleted;
        dialog.DoModal();
        return dialog.IsModified();
    }
    AfxDialogScript& Classes() { return m_driver.OnDialog(IDD_ACCOUNT_CLASSES); }
    AfxDialogScript& NameEditor() { return m_driver.OnDialog(IDD_EDIT_NAME); }
    // Reads a row's picture index; the tests expect 1 for an active class and 0 for an inactive
    // one.
    static int RowImage(AfxDialogView& v, int row)
    {
        LVITEM item = {};
        item.mask = LVIF_IMAGE;
        item.iItem = row;
        static_cast<CListCtrl*>(v.Control(IDC_ACCOUNT_CLASSES_LIST))->GetItem(&item);
        return item.iImage;
    }

    CWordArray m_deleted;
};

// Rows in name order: Fees, Parking, Tires.
TEST_F(AccountClassesTest, AClassUsedOnlyByUnselectedRecordsCountsThemAndStays)
{
    // Both Tires records are unselected, yet the Count column still shows 2.
    AddAccount(-1, m_tires, 5.0f)->SetSelected(0);
    AddAccount(-2, m_tires, 6.0f)->SetSelected(0);
    Classes()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Account classes");
            EXPECT_EQ(v.Columns(IDC_ACCOUNT_CLASSES_LIST), (std::vector<CString>{"Name", "Count", "Created"}));
            EXPECT_EQ(v.Text(IDC_ACCOUNT_CLASSES_COUNT), "3 account classes");
            EXPECT_EQ(v.Row(IDC_ACCOUNT_CLASSES_LIST, 2), (std::vector<CString>{"Tires", "2", "14.11.18"}));
            EXPECT_FALSE(v.IsEnabled(IDC_ACCOUNT_CLASSES_ACTIVE));
            EXPECT_FALSE(v.IsEnabled(IDC_ACCOUNT_CLASSES_DELETE));
        })
        .HeaderClick(IDC_ACCOUNT_CLASSES_LIST, 1)
        .HeaderClick(IDC_ACCOUNT_CLASSES_LIST, 1)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_ACCOUNT_CLASSES_LIST, 0, 0), "Tires"); })
        .ClickRow(IDC_ACCOUNT_CLASSES_LIST, 0)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_ACCOUNT_CLASSES_COUNT), "3 account classes"); })
        .Click(IDC_ACCOUNT_CLASSES_DELETE)
        .Click(IDOK);
    // The refusal names the class and keeps all three, so nothing is modified or handed on as
    // deleted.
    Box("I'm sorry, I'm afraid I can't do this.\nThe account class 'Tires' is in use in the database.");
    EXPECT_FALSE(RunClasses());
    EXPECT_EQ(m_classes.GetCount(), 3);
    EXPECT_EQ(m_deleted.GetSize(), 0);
}

TEST_F(AccountClassesTest, DeletingAsksOnlyAtTheNoviceLevelAndHandsTheIdOn)
{
    // The ids are read before the classes are deleted.
    const WORD parking = m_parking->GetID();
    const WORD fees = m_fees->GetID();
    m_setup.SetOption(VSetup::OptNoviceUser, TRUE);
    // Row 1 is Parking, rows being in name order.
    Classes().ClickRow(IDC_ACCOUNT_CLASSES_LIST, 1).Click(IDC_ACCOUNT_CLASSES_DELETE).Click(IDOK);
    // Answering No keeps every class.
    Box("Do you want to delete\nthe selected account class?", IDNO);
    EXPECT_FALSE(RunClasses());
    EXPECT_EQ(m_classes.GetCount(), 3);

    m_setup.SetOption(VSetup::OptNoviceUser, FALSE);
    // Off the novice level the Delete key removes Parking without asking, then the button removes
    // Fees, now row 0.
    Classes()
        .ClickRow(IDC_ACCOUNT_CLASSES_LIST, 1)
        .Key(IDC_ACCOUNT_CLASSES_LIST, VK_DELETE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_ACCOUNT_CLASSES_COUNT), "2 account classes"); })
        .ClickRow(IDC_ACCOUNT_CLASSES_LIST, 0)
        .Click(IDC_ACCOUNT_CLASSES_DELETE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_ACCOUNT_CLASSES_COUNT), "1 account class"); })
        .Click(IDOK);
    EXPECT_TRUE(RunClasses());
    // The only box is the one from the first run.
    EXPECT_EQ(m_driver.MessageBoxes().size(), 1u);
    ASSERT_EQ(m_deleted.GetSize(), 2);
    // The ids are handed on in the order the classes were deleted.
    EXPECT_EQ(m_deleted[0], parking);
    EXPECT_EQ(m_deleted[1], fees);
}

TEST_F(AccountClassesTest, SpaceAndTheActiveBoxSwitchTheFlagAndItsPicture)
{
    // Row 1 is the inactive Parking: unchecked box and picture 0, while Fees on row 0 shows
    // picture 1.
    Classes()
        .ClickRow(IDC_ACCOUNT_CLASSES_LIST, 1)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Checked(IDC_ACCOUNT_CLASSES_ACTIVE), BST_UNCHECKED);
            EXPECT_EQ(RowImage(v, 1), 0);
            EXPECT_EQ(RowImage(v, 0), 1);
        })
        .Key(IDC_ACCOUNT_CLASSES_LIST, VK_SPACE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Checked(IDC_ACCOUNT_CLASSES_ACTIVE), BST_CHECKED);
            EXPECT_EQ(RowImage(v, 1), 1);
        })
        .ClickRow(IDC_ACCOUNT_CLASSES_LIST, 2)
        .Check(IDC_ACCOUNT_CLASSES_ACTIVE, BST_UNCHECKED)
        .Do([](AfxDialogView& v) { EXPECT_EQ(RowImage(v, 2), 0); })
        .Click(IDOK);
    EXPECT_TRUE(RunClasses());
    // After OK, Parking is active and Tires inactive, while Fees is unchanged.
    EXPECT_TRUE(m_parking->IsSelected());
    EXPECT_FALSE(m_tires->IsSelected());
    EXPECT_TRUE(m_fees->IsSelected());
}

TEST_F(AccountClassesTest, TheNameEditorRefusesAnEmptyNameAndAsksAboutAnEmptyDescription)
{
    // Create opens the name editor for a new class, scripted below.
    Classes().Click(IDC_ACCOUNT_CLASSES_CREATE).Click(IDOK);
    const auto focusIs = [](UINT id) { return [id](AfxDialogView&) { EXPECT_EQ(FocusedId(), id); }; };
    // OK with no name is refused with focus on the name; a blank name passes but the empty
    // description asks, and No returns focus to the description; the third OK is answered Yes.
    NameEditor()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Edit account class");
            EXPECT_EQ(v.Text(IDC_EDIT_NAME_LABEL), "&Account class:");
        })
        .Click(IDOK)
        .Do(focusIs(IDC_EDIT_NAME_NAME))
        // A name of blanks is a name.
        .SetText(IDC_EDIT_NAME_NAME, "  ")
        .Click(IDOK)
        .Do(focusIs(IDC_EDIT_NAME_DESCRIPTION))
        .Click(IDOK);
    Box("The account class must have a name.");
    Box("Warning: No description text given.\nOK to continue?");   // No is the default
    Box("Warning: No description text given.\nOK to continue?", IDYES);
    EXPECT_TRUE(RunClasses());
    // The description question has its second button, No, as default.
    EXPECT_EQ(m_driver.MessageBoxes()[1].type & MB_DEFMASK, (UINT)MB_DEFBUTTON2);
    ASSERT_EQ(m_classes.GetCount(), 4);
    // The class is found by its blank name, active and with an id of its own.
    const auto* made = static_cast<const VAccountClass*>(m_classes.FindByName("  "));
    ASSERT_NE(made, nullptr);
    EXPECT_TRUE(made->IsSelected());
    EXPECT_NE(made->GetID(), 0);
}

// A copy counts no record, however many its source has.
TEST_F(AccountClassesTest, ACopyIsANewActiveClassWithoutRecords)
{
    // Fees has one record and a description, neither of which makes its copy differ in count.
    AddAccount(-1, m_fees, 5.0f);
    m_fees->SetDescription("Race fees");
    // The copy shows 0 records and the clock's day, and sorts to row 1 under its name.
    Classes().ClickRow(IDC_ACCOUNT_CLASSES_LIST, 0).Click(IDC_ACCOUNT_CLASSES_COPY).Do([](AfxDialogView& v) {
        EXPECT_EQ(v.Row(IDC_ACCOUNT_CLASSES_LIST, 1), (std::vector<CString>{"Fees 2", "0", "14.11.18"}));
    }).Click(IDOK);
    NameEditor()
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_EDIT_NAME_DESCRIPTION), "Race fees"); })
        .SetText(IDC_EDIT_NAME_NAME, "Fees 2")
        .Click(IDOK);
    EXPECT_TRUE(RunClasses());
    EXPECT_NE(m_classes.FindByName("Fees 2"), nullptr);
}

} // namespace
