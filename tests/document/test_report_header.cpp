// The header of a report made from the Reports menu names the database file the report was made
// from, also when the database was new and has only been saved.
#include "report/edit/ReportCreateIds.h"
#include "report/entry/VSummaryReports.h"
#include "tests/core/core_test_support.h"
#include "tests/support/calendar_test_support.h"

using namespace calendar_test;

namespace {

class ReportHeaderTest : public CalendarViewTest {
protected:
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        OpenWindow();
        Ride(VDate(5, 11, 2018));
        Refresh();
        // As the shipped templates have it: the template and the database named in the header.
        auto* summary = new VSummaryBikingReport;
        summary->SetName("Bikes");
        summary->SetFlag(VReport::flagTemplateName, TRUE);
        summary->SetFlag(VReport::flagDatabaseName, TRUE);
        summary->AddColumn(new VColumn(271, "Object name", 12));
        m_doc->GetReportTemplateList().Insert(summary);
    }

    // Reports > Summary reports > Summary biking report into the file; its text.
    std::string SummaryBikingReport(const char* name)
    {
        const CString file = Path(name);
        m_driver->OnSheet("Create report")
            .Select(IDC_REPORT_CREATE_TEMPLATES, "Bikes")
            .SetText(IDC_REPORT_CREATE_FILE, file)
            .Click(IDOK);
        m_driver->ChooseMenu(Frame(), {"&Reports", "&Summary reports", "Summary &biking report..."});
        return core_test::ReadFile(file.GetString());
    }
};

TEST_F(ReportHeaderTest, TheSummaryBikingHeaderNamesTheDatabaseOnceItIsSaved)
{
    const CString database = Path("rides.kro");
    m_driver->OnFileDialog().Path(database);
    m_driver->ChooseMenu(Frame(), {"&File", "Save &As..."});
    ASSERT_EQ(m_doc->GetPathName(), database);

    const std::string written = SummaryBikingReport("bikes.txt");
    EXPECT_NE(written.find("Database: " + std::string(database.GetString())), std::string::npos) << written;
    EXPECT_NE(written.find("Template: Bikes"), std::string::npos);
}

}   // namespace
