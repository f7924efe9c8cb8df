// "New" runs the database wizard: an empty database from its first page, a database set up step
// by step, and what Cancel, Back and a missing report folder do on the way.
#include <cstdlib>

#include "document/CKiroDoc.h"
#include "document/DocFileIds.h"
#include "app/OptionsIds.h"
#include "gui/afxsheet.h"
#include "tests/support/app_test_support.h"

namespace {

// These are the page indexes ActivePage reports, in the order the wizard shows its pages.
enum : int { kChoicePage, kDatePage, kReportPage, kIntegrityPage, kBackupPage, kGeneralPage };

// The new database's settings take their report folder from the home folder: one of the test's.
class DatabaseWizardTest : public app_test::AppTest {
protected:
    // HOME points at the test folder before Start, so the report page proposes that folder
    // followed by "/".
    void SetUp() override
    {
        AppTest::SetUp();
        const char* home = std::getenv("HOME");
        m_savedHome = home ? home : "";
        ::setenv("HOME", m_folder.c_str(), 1);
        ASSERT_TRUE(Start());
    }
    void TearDown() override
    {
        // The base teardown runs first, and only then is HOME given back its saved value.
        AppTest::TearDown();
        ::setenv("HOME", m_savedHome.c_str(), 1);
    }
    // Like the message box answers, the sheet's script must be set up before NewDocument runs the
    // command.
    AfxDialogScript& OnWizard() { return m_driver->OnSheet("Database Wizard"); }
    // File New runs the wizard. The result is the active child's database document, or null when
    // the wizard left no child window open.
    CKiroDoc* NewDocument()
    {
        m_app->OnFileNew();
        CMDIChildWnd* child = Frame()->MDIGetActive();
        return child ? dynamic_cast<CKiroDoc*>(child->GetActiveDocument()) : nullptr;
    }
    // Finish and Next share a place: when one is visible the other must not be.
    static void ExpectButtons(AfxDialogView& v, bool back, bool finish)
    {
        EXPECT_EQ(v.IsEnabled(ID_WIZBACK), back);
        EXPECT_EQ(v.IsVisible(ID_WIZFINISH), finish);
        EXPECT_EQ(v.IsVisible(ID_WIZNEXT), !finish);
    }

    std::string m_savedHome;
};

TEST_F(DatabaseWizardTest, AnEmptyDatabaseEndsTheWizardOnItsFirstPage)
{
    OnWizard()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.ActivePage(), kChoicePage);
            EXPECT_EQ(v.Checked(IDC_DOCWIZ_WIZARD), BST_CHECKED);
            ExpectButtons(v, false, false);
            EXPECT_FALSE(v.HasControl(IDHELP));
        })
        .Check(IDC_DOCWIZ_EMPTY)
        .Do([](AfxDialogView& v) { ExpectButtons(v, false, true); })
        .Click(ID_WIZFINISH);
    CKiroDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    VSetup defaults;
    // Every one of the 64 option bits of the new database must equal that of a default-constructed
    // VSetup.
    for (int bit = 0; bit < 64; ++bit)
        EXPECT_EQ(doc->GetSetup().IsOption(bit), defaults.IsOption(bit)) << bit;
    // An empty database still starts with two built-in maintenance types and no ratings, and it
    // counts as unmodified.
    EXPECT_EQ(doc->GetBuiltInMaintTypeCount(), 2);
    EXPECT_EQ(doc->GetRatingList().GetCount(), 0);
    EXPECT_FALSE(doc->IsModified());
}

TEST_F(DatabaseWizardTest, TheWizardChoiceTurnsFinishIntoNextAndCancelLeavesNoDatabase)
{
    // Choosing import ends the wizard on its first page with Finish. Going back to the wizard
    // choice restores Next, and Cancel on the next page leaves no document.
    OnWizard()
        .Check(IDC_DOCWIZ_IMPORT)
        .Do([](AfxDialogView& v) { ExpectButtons(v, false, true); })
        .Check(IDC_DOCWIZ_WIZARD)
        .Do([](AfxDialogView& v) { ExpectButtons(v, false, false); })
        .Click(ID_WIZNEXT)
        .Click(IDCANCEL);
    EXPECT_EQ(NewDocument(), nullptr);
}

TEST_F(DatabaseWizardTest, StepByStepBackKeepsTheAnswersAndUsUnitsAreImperial)
{
    // The default records come from the data files the program ships.
    SetProfile("Kiro", "DataDirectory", KIRO_BUILD_DIR "/bin/data");
    OnWizard()
        .Click(ID_WIZNEXT)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.ActivePage(), kDatePage);
            ExpectButtons(v, true, false);
        })
        .Check(IDC_DATE_YMD)
        .Click(ID_WIZNEXT)
        .Do([&](AfxDialogView& v) {
            EXPECT_EQ(v.ActivePage(), kReportPage);
            EXPECT_EQ(v.Text(IDC_REPORT_FOLDER), CString(m_folder.c_str()) + "/");
            ExpectButtons(v, true, false);
        })
        .Click(ID_WIZNEXT)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_DOCWIZ_TEXT).Left(32), "When database enforcement is set");
            EXPECT_EQ(v.Checked(IDC_DOCWIZ_YES), BST_CHECKED);
        })
        .Check(IDC_DOCWIZ_NO)
        .Click(ID_WIZNEXT)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_DOCWIZ_TEXT).Left(26), "When backup mode is set, t"); })
        .Click(ID_WIZNEXT)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.ActivePage(), kGeneralPage);
            ExpectButtons(v, true, true);
            EXPECT_EQ(v.Checked(IDC_DOCWIZ_METRIC), BST_CHECKED);
            EXPECT_EQ(v.Checked(IDC_DOCWIZ_RATINGS), BST_CHECKED);
            EXPECT_EQ(v.Checked(IDC_DOCWIZ_STD_REPORTS), BST_UNCHECKED);
        })
        .Check(IDC_DOCWIZ_US)
        .Check(IDC_DOCWIZ_STD_REPORTS)
        .Click(ID_WIZBACK)
        .Click(ID_WIZBACK)
        .Click(ID_WIZBACK)
        .Click(ID_WIZBACK)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.ActivePage(), kDatePage);
            EXPECT_EQ(v.Checked(IDC_DATE_YMD), BST_CHECKED);
        })
        .Click(ID_WIZNEXT)
        .Click(ID_WIZNEXT)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Checked(IDC_DOCWIZ_NO), BST_CHECKED); })
        .Click(ID_WIZNEXT)
        .Click(ID_WIZNEXT)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Checked(IDC_DOCWIZ_US), BST_CHECKED);
            EXPECT_EQ(v.Checked(IDC_DOCWIZ_STD_REPORTS), BST_CHECKED);
        })
        .Click(ID_WIZFINISH);
    CKiroDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);

    const VSetup& setup = doc->GetSetup();
    // With US chosen, every unit kind stores 0.
    for (int unit = 0; unit < VSetup::UnitKinds; ++unit)
        EXPECT_EQ(setup.GetUnit(unit), 0) << unit;
    EXPECT_EQ(setup.GetDateFormat(), VSetup::OrderYearMonthDay);
    EXPECT_FALSE(setup.IsOption(VSetup::OptEnforceIntegrity));
    // Backup stays on because its page was passed without a change.
    EXPECT_TRUE(setup.IsOption(VSetup::OptBackup));
    EXPECT_GT(doc->GetRatingList().GetCount(), 0);
    // The shipped standard templates are added without a word.
    EXPECT_GT(doc->GetReportTemplateList().GetCount(), 0);
    EXPECT_TRUE(m_driver->MessageBoxes().empty());
    // The ratings and report templates added make the new database modified, unlike an empty one.
    EXPECT_TRUE(doc->IsModified());
}

TEST_F(DatabaseWizardTest, AMissingReportFolderBlocksNext)
{
    CString missing = Path("nowhere");
    CString refused;
    // The expected text is IDS_PATH_MISSING filled with the folder and a trailing slash, as the
    // wizard reports it.
    AfxFormatString1(refused, IDS_PATH_MISSING, missing + "/");
    OnWizard()
        .Click(ID_WIZNEXT)
        .Click(ID_WIZNEXT)
        .SetText(IDC_REPORT_FOLDER, missing)
        .Click(ID_WIZNEXT)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.ActivePage(), kReportPage); })
        .Click(IDCANCEL);
    // The box comes up when Next is pressed on the report page. The wizard stays on that page and
    // Cancel then ends it.
    m_driver->OnMessageBox(refused);
    EXPECT_EQ(NewDocument(), nullptr);
}

} // namespace
