// The account filter page in a sheet of its own: the classes that follow the ticks, the "To" date
// that follows "From" on a new template, and the order of dates and amounts.
#include "log/VAccount.h"
#include "report/edit/DlgPageReportAccountFilter.h"
#include "report/edit/ReportChoicePageIds.h"
#include "report/entry/VAccountColumnReport.h"
#include "tests/report_edit/report_pages_test_support.h"
#include "win/win_regional.h"

using namespace report_pages_test;

namespace {

// Each test starts from a report limited to January 2026, with both "all" switches off, and a page
// wired to the document's account class list and setup. The regional override is set after the
// page's pointers and cleared in TearDown before the base teardown, so it holds only for this
// test's run of the page.
class AccountPageTest : public ReportPageTest {
protected:
    void SetUp() override
    {
        ReportPageTest::SetUp();
        // January 1 to 31 is the stored "To" that the stored-template test expects to keep after
        // "From" moves. The new-template test expects "To" to be replaced instead.
        m_report.SetDateRange(VDate(1, 1, 2026), VDate(31, 1, 2026));
        // Dates and amounts are both left to the report's own limits. The ordering test depends on
        // this, since it reads the typed "To" date and amounts back from the report after OK.
        m_report.SetAllDates(FALSE);
        m_report.SetAllAmounts(FALSE);
        m_page.m_pClassList = &m_doc.GetAccountClassList();
        m_page.m_pReport = &m_report;
        m_page.m_pSetup = &m_doc.GetSetup();
        AfxSetRegionalOverride(&m_regional);
    }
    void TearDown() override
    {
        AfxSetRegionalOverride(nullptr);
        ReportPageTest::TearDown();
    }
    // The class goes into the document's list, which the page reads through m_pClassList. The
    // pointer is returned so a test can compare the class's ID with what the page stored.
    VAccountClass* AddClass(const char* name)
    {
        auto* account = new VAccountClass(name);
        m_doc.GetAccountClassList().Insert(account);
        return account;
    }
    // The "To" control's date is read as a Julian day number, which is why the tests compare it
    // with VDate::GetJulianDay rather than with a VDate.
    static int ToDay(AfxDialogView& v) { return static_cast<KiroDateTimeCtrl*>(v.Control(IDC_ACCOUNTS_TO))->GetDate(); }

    CRegionalOverride m_regional{2, std::nullopt};
    VAccountColumnReport m_report;
    DlgPageReportAccountFilter m_page;
};

// The report has no ID here, unlike the next test. Moving "From" to March 1 is expected to carry
// "To" to March 29. Ticking row 1 picks the second class inserted, Travel, so exactly its ID is
// stored and Food's is not.
TEST_F(AccountPageTest, ANewTemplatesToFollowsFromAndTheClassesFollowTheTicks)
{
    AddClass("Food");
    VAccountClass* travel = AddClass("Travel");
    RunPage(m_page, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_ACCOUNTS_COUNT), "2 account classes"); })
            .SetDate(IDC_ACCOUNTS_FROM, 2026, 3, 1)
            .Do([](AfxDialogView& v) { EXPECT_EQ(ToDay(v), VDate(29, 3, 2026).GetJulianDay()); })
            .ClickRow(IDC_ACCOUNTS_CLASSES, 1)
            .Click(IDOK);
    });
    EXPECT_EQ(m_report.GetFromDate(), VDate(1, 3, 2026));
    EXPECT_EQ(m_report.GetToDate(), VDate(29, 3, 2026));
    ASSERT_EQ(m_report.GetClassIds().GetSize(), 1);
    EXPECT_EQ(m_report.GetClassIds()[0], travel->GetID());
}

// Setting an ID is the only change from the previous test's setup. With it, "From" moving to
// January 10 leaves "To" at January 31, and a single class gives the singular count text.
TEST_F(AccountPageTest, AStoredTemplateKeepsItsToAndOneClassHasNoPlural)
{
    AddClass("Food");
    m_report.SetID(4);
    RunPage(m_page, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_ACCOUNTS_COUNT), "1 account class"); })
            .SetDate(IDC_ACCOUNTS_FROM, 2026, 1, 10)
            .Do([](AfxDialogView& v) { EXPECT_EQ(ToDay(v), VDate(31, 1, 2026).GetJulianDay()); })
            .Click(IDOK);
    });
    EXPECT_EQ(m_report.GetToDate(), VDate(31, 1, 2026));
}

// Both message boxes are queued in the order the two refused OKs raise them. A "To" of December 1,
// 2025 lies before the January 1 "From" and keeps focus on "To". A minimum of 20 over a maximum of
// 10 keeps focus on "Maximum". Only the third OK closes the page, and it stores 20, 30.5 and
// February 1.
TEST_F(AccountPageTest, DatesAndAmountsOutOfOrderAreRefusedWhereTheyAreTyped)
{
    m_driver.OnMessageBox("\"To date\" must be after \"Date\"");
    m_driver.OnMessageBox("\"Maximum\" is lower than \"Minimum\".\nPlease correct.");
    RunPage(m_page, [](AfxDialogScript& s) {
        s.SetDate(IDC_ACCOUNTS_TO, 2025, 12, 1)
            .Click(IDOK)
            .Do([](AfxDialogView&) { EXPECT_EQ(FocusedId(), (UINT)IDC_ACCOUNTS_TO); })
            .SetDate(IDC_ACCOUNTS_TO, 2026, 2, 1)
            .SetText(IDC_ACCOUNTS_MINIMUM, "20")
            .SetText(IDC_ACCOUNTS_MAXIMUM, "10")
            .Click(IDOK)
            .Do([](AfxDialogView&) { EXPECT_EQ(FocusedId(), (UINT)IDC_ACCOUNTS_MAXIMUM); })
            .SetText(IDC_ACCOUNTS_MAXIMUM, "30.5")
            .Click(IDOK);
    });
    // The amounts come back as floats, so they are compared with a float tolerance rather than
    // exactly.
    EXPECT_FLOAT_EQ(m_report.GetMinAmount(), 20.0f);
    EXPECT_FLOAT_EQ(m_report.GetMaxAmount(), 30.5f);
    EXPECT_EQ(m_report.GetToDate(), VDate(1, 2, 2026));
}

} // namespace
