// "Import..." of the account records and fitness entries managers: the file dialog answered, the
// lines left out listed once, the summary and the unknown-bike warning after it, the rows of the
// new records, and a refused file that changes nothing.
#include <fstream>
#include <string>

#include "log/VFitness.h"
#include "manage/diary/AccountIds.h"
#include "manage/diary/DlgCtrlAccount.h"
#include "manage/diary/DlgCtrlFitness.h"
#include "manage/diary/FitnessIds.h"
#include "tests/manage_diary/account_test_support.h"
#include "ui/DlgViewTextStrings.h"

using namespace diary_test;

namespace {

// Adds a fitness list and a switch array to the account fixture, so both managers run against the
// same groups, values and setup.
class DiaryImportDialogTest : public AccountFixture {
protected:
    void TearDown() override
    {
        // Empties the fitness list before the base fixture tears down.
        m_fitness.DeleteAll();
        AccountFixture::TearDown();
    }
    std::string Write(const char* name, const std::string& bytes)
    {
        const std::string path = m_folder + "/" + name;
        // Binary mode keeps the bytes as given, with no newline translation. The temporary stream
        // closes at the end of the statement, so the file is complete before its path is returned.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    BOOL RunAccounts()
    {
        DlgCtrlAccount dialog;
        dialog.m_pAccounts = &m_accounts;
        dialog.m_pClasses = &m_classes;
        dialog.m_pBikes = &m_bikes;
        dialog.m_pGroups = &m_groups;
        dialog.m_pValues = &m_values;
        dialog.m_pSetup = &m_setup;
        dialog.DoModal();
        // TRUE when the manager reports that its data changed.
        return dialog.IsModified();
    }
    BOOL RunFitness()
    {
        DlgCtrlFitness dialog;
        dialog.m_pFitness = &m_fitness;
        dialog.m_pSwitches = &m_switches;
        dialog.m_pGroups = &m_groups;
        dialog.m_pValues = &m_values;
        dialog.m_pSetup = &m_setup;
        dialog.DoModal();
        return dialog.IsModified();
    }

    VFitnessList m_fitness;
    CByteArray m_switches;
};

TEST_F(DiaryImportDialogTest, TheLinesLeftOutShowOnceBeforeTheSummaryAndTheBikeWarning)
{
    const std::string path = Write("accounts.csv", "Date;Class;Amount;Bike;Comment\n"
                                                   "12.11.2018;Tires;39,90;Tandem;New tires\n"
                                                   "13.11.2018;Nothing;5;;\n"
                                                   "13.11.2018;Fees;1.234,56\n"
                                                   "10.11.2018;Fees;20;Racer\n");
    // Scripts are consumed in the order the dialogs open: the manager, then the file dialog its
    // Import opens, then the list of lines left out.
    m_driver.OnDialog(IDD_ACCOUNTS)
        .Click(IDC_ACCOUNT_RECORDS_IMPORT)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_ACCOUNT_RECORDS_COUNT), "2 account records shown");
            // Rows are newest first: the 12.11 record is row 0 and the 10.11 one is row 1.
            EXPECT_EQ(v.Row(IDC_ACCOUNT_RECORDS_LIST, 0),
                      (std::vector<CString>{"12.11.18", "Tires", "", "EUR 39.90", ""}));
            EXPECT_EQ(v.RowText(IDC_ACCOUNT_RECORDS_LIST, 1, 4), "Racer");
        })
        .Click(IDOK);
    m_driver.OnFileDialog().Path(path.c_str());
    m_driver.OnDialog(IDD_VIEW_TEXT_STRINGS)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Import account data");
            EXPECT_EQ(v.Text(IDC_VIEW_TEXT_LABEL), "Not imported:");
            EXPECT_EQ(v.Items(IDC_VIEW_TEXT_LIST),
                      (std::vector<CString>{"Warning: Unknown column found in CSV file Don't understand \"Comment\" in "
                                            "column 5. Any data in this column will be ignored.",
                                            "Line 3: Could not find account class object",
                                            "Line 4: Error: Invalid data in 1.234,56 (3)"}));
        })
        .Click(IDOK);
    // Two of the four data lines are imported. The summary comes after the left-out list is
    // closed, and the bike warning follows it.
    Box("2 account entries imported.");
    Box("Warning: One or more records contain references to unknown bikes");
    EXPECT_TRUE(RunAccounts());
    EXPECT_EQ(m_accounts.GetCount(), 2);
    // MessageBoxes() holds the boxes in the order they were shown.
    EXPECT_EQ(m_driver.MessageBoxes()[0].type & MB_ICONMASK, (UINT)MB_ICONINFORMATION);
    EXPECT_EQ(m_driver.MessageBoxes()[1].type & MB_ICONMASK, (UINT)MB_ICONWARNING);
}

TEST_F(DiaryImportDialogTest, ARefusedFileOrACancelledDialogChangesNothing)
{
    // The length is passed so the embedded zero bytes stay in the string; a const char* alone
    // would stop at the first one.
    const std::string binary = Write("binary.csv", std::string("D\0a\0t\0e\0\n\0", 10));
    // Import runs twice: the first run gets the binary file and its refusal, the second a
    // cancelled file dialog.
    m_driver.OnDialog(IDD_FITNESS_ENTRIES)
        .Click(IDC_FITNESS_IMPORT)
        .Click(IDC_FITNESS_IMPORT)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_FITNESS_COUNT), "0 fitness entries shown"); })
        .Click(IDOK);
    m_driver.OnFileDialog().Path(binary.c_str());
    Box("The file is not a text file in UTF-8 or Windows-1252. Nothing was imported.");
    m_driver.OnFileDialog().Cancel();
    // Neither round marks the manager modified or adds an entry.
    EXPECT_FALSE(RunFitness());
    EXPECT_EQ(m_fitness.GetCount(), 0);
}

} // namespace
