// The Notes, Settings and statistics pages of the template editor, each in a sheet of its own:
// what they show of the template and what they store when they are left.
#include "core/VStringTblIds.h"
#include "report/edit/DlgPageReportNotes.h"
#include "report/edit/DlgPageReportSetting.h"
#include "report/edit/DlgPageReportStatistics.h"
#include "report/edit/ReportPageIds.h"
#include "report/engine/VReportStatistics.h"
#include "tests/report_edit/report_pages_test_support.h"

using namespace report_pages_test;

namespace {

// Fixture with nothing of its own. Each test sets up the page's template fields directly.
class OptionPagesTest : public ReportPageTest {};

TEST_F(OptionPagesTest, NotesLeftOutOfTheReportOfferBeforeAndWaitForTheIncludeBox)
{
    VReport report(5);
    report.SetNotes("Ridden in the rain");
    // The notes are left out of the report, and their place is after.
    report.SetFlag(VReport::flagNotes, FALSE);
    report.SetFlag(VReport::flagNotesBefore, FALSE);
    DlgPageReportNotes page;
    page.m_pReport = &report;
    RunPage(page, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             // With notes left out, the page shows Before checked although flagNotesBefore is
             // FALSE.
             EXPECT_EQ(v.Checked(IDC_NOTES_BEFORE), BST_CHECKED);
             EXPECT_TRUE(v.IsEnabled(IDC_NOTES_INCLUDE));
             for (UINT id : {IDC_NOTES_BEFORE, IDC_NOTES_AFTER, IDC_NOTES_SEPARATE})
                 EXPECT_FALSE(v.IsEnabled(id)) << id;
         })
            .Check(IDC_NOTES_INCLUDE)
            .Do([](AfxDialogView& v) {
                for (UINT id : {IDC_NOTES_BEFORE, IDC_NOTES_AFTER, IDC_NOTES_SEPARATE})
                    EXPECT_TRUE(v.IsEnabled(id)) << id;
            })
            .Check(IDC_NOTES_SEPARATE)
            .Click(IDOK);
    });
    // Leaving stores the choices shown: notes included, before, and separate as flagNotesRules.
    EXPECT_TRUE(report.IsFlagSet(VReport::flagNotes));
    EXPECT_TRUE(report.IsFlagSet(VReport::flagNotesBefore));
    EXPECT_TRUE(report.IsFlagSet(VReport::flagNotesRules));
}

TEST_F(OptionPagesTest, NotesEmptiedDisableEveryOptionAndKeepTheFlagsAsShown)
{
    VReport report(5);
    report.SetNotes("Old text");
    report.SetFlag(VReport::flagNotes, TRUE);
    // Notes included and placed after, so After starts checked.
    report.SetFlag(VReport::flagNotesBefore, FALSE);
    DlgPageReportNotes page;
    page.m_pReport = &report;
    RunPage(page, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) { EXPECT_EQ(v.Checked(IDC_NOTES_AFTER), BST_CHECKED); })
            .SetText(IDC_NOTES_EDIT, "")
            .Do([](AfxDialogView& v) {
                // Once the text is emptied, even the include box is disabled.
                for (UINT id : {IDC_NOTES_INCLUDE, IDC_NOTES_BEFORE, IDC_NOTES_AFTER, IDC_NOTES_SEPARATE})
                    EXPECT_FALSE(v.IsEnabled(id)) << id;
            })
            .Click(IDOK);
    });
    EXPECT_EQ(report.GetNotes(), "");
    // The flags keep their old values while the options are disabled.
    EXPECT_TRUE(report.IsFlagSet(VReport::flagNotes));
    EXPECT_FALSE(report.IsFlagSet(VReport::flagNotesBefore));
}

TEST_F(OptionPagesTest, UncheckingIncludeKeepsThePlaceOfTheNotes)
{
    VReport report(5);
    report.SetNotes("Text");
    report.SetFlag(VReport::flagNotes, TRUE);
    report.SetFlag(VReport::flagNotesBefore, TRUE);
    DlgPageReportNotes page;
    page.m_pReport = &report;
    // After is clicked before include is unchecked. Leaving with include off stores flagNotes
    // FALSE but keeps Before, so the After click is not stored.
    RunPage(page, [](AfxDialogScript& s) { s.Check(IDC_NOTES_AFTER).Check(IDC_NOTES_INCLUDE, BST_UNCHECKED).Click(IDOK); });
    EXPECT_FALSE(report.IsFlagSet(VReport::flagNotes));
    EXPECT_TRUE(report.IsFlagSet(VReport::flagNotesBefore));
}

TEST_F(OptionPagesTest, SettingsShowTheTableAndGrowTheOptionsToItsLength)
{
    CByteArray options;
    // Only two option bytes for a table that shows four rows.
    options.Add(1);
    options.Add(0);
    DlgPageReportSetting page;
    page.m_nStringTable = IDS_TBL_EQUIPMENT_OPTIONS;
    page.m_pOptions = &options;
    RunPage(page, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             const std::vector<CString> items = v.Items(IDC_SETTING_LIST);
             ASSERT_EQ(items.size(), 4u);
             // Each row text is the string-table entry prefixed by two spaces.
             EXPECT_EQ(items[0], "  Show equipment type");
             EXPECT_EQ(items[3], "  Don't use override rules");
         })
            .CheckRow(IDC_SETTING_LIST, 2)
            .Click(IDOK);
    });
    // The options are grown to four bytes. The two old values are kept, the checked row 2 becomes
    // 1, and the new row 3 is 0.
    ASSERT_EQ(options.GetSize(), 4);
    EXPECT_EQ(options[0], 1);
    EXPECT_EQ(options[1], 0);
    EXPECT_EQ(options[2], 1);
    EXPECT_EQ(options[3], 0);
}

TEST_F(OptionPagesTest, EachStatisticsPartStoresItsRowsPercentagesAndBars)
{
    struct Case {
        int firstItem;
        char part;
        int percentBit;
        int barBit;
    };
    // Each case has its first option bit, its part character, and its percentage and bar bits. For
    // parts 0, 2 and 3 these are 48 and 52 plus the part number. For example, part '2' starts at
    // 24, so Distance sets bit 27, with percentage bit 50 and bar bit 54.
    const Case cases[] = {{0, '0', 48, 52}, {24, '2', 50, 54}, {36, '3', 51, 55}};
    for (const Case& c : cases) {
        VReportStatistics report;
        // flagHtml is set here. The next test, without it, finds the bar box disabled.
        report.SetFlag(VReport::flagHtml, TRUE);
        DlgPageReportStatistics page;
        page.m_pStat = &report;
        page.m_nFirstItem = c.firstItem;
        page.m_chPart = c.part;
        RunPage(page, [](AfxDialogScript& s) {
            // With no rows checked, the empty-part notice is visible. Checking Distance hides it.
            s.Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsVisible(IDC_STAT_EMPTY)); })
                .Check(IDC_STAT_DISTANCE)
                .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsVisible(IDC_STAT_EMPTY)); })
                .Check(IDC_STAT_PERCENT)
                .Check(IDC_STAT_BAR)
                .Click(IDOK);
        });
        EXPECT_EQ(page.GetBarItem(), c.barBit);
        for (int bit = 0; bit < VReportStatistics::kOptionBits; ++bit) {
            // After leaving, only three bits may be set: the Distance bit (first item plus 3), the
            // percentage bit and the bar bit.
            const bool expected = bit == c.firstItem + 3 || bit == c.percentBit || bit == c.barBit;
            EXPECT_EQ(report.IsOptionSet(bit) != 0, expected) << c.part << " bit " << bit;
        }
    }
}

TEST_F(OptionPagesTest, UncheckingEveryRowShowsThatThePartIsLeftOut)
{
    VReportStatistics report;
    report.SetOption(12, TRUE);
    DlgPageReportStatistics page;
    page.m_pStat = &report;
    // Part '1' starts at bit 12, which is set, so the count row starts checked and the notice
    // hidden.
    page.m_nFirstItem = 12;
    page.m_chPart = '1';
    RunPage(page, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             EXPECT_FALSE(v.IsVisible(IDC_STAT_EMPTY));
             EXPECT_FALSE(v.IsEnabled(IDC_STAT_BAR));
         })
            .Check(IDC_STAT_COUNT, BST_UNCHECKED)
            .Do([](AfxDialogView& v) {
                EXPECT_TRUE(v.IsVisible(IDC_STAT_EMPTY));
                EXPECT_EQ(v.Text(IDC_STAT_EMPTY),
                          "No data included. This part of the statistical report will not be generated.");
            })
            .Click(IDOK);
    });
    // With every row unchecked, leaving clears bit 12.
    EXPECT_FALSE(report.IsOptionSet(12));
}

} // namespace
