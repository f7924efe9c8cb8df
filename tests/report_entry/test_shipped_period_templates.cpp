// The shipped template files hold period, summary and statistics templates of their classes,
// with columns, and each runs on a database.
#include "report/engine/VReportFactory.h"
#include "report/engine/VReportList.h"
#include "tests/equipment/equipment_test_support.h"
#include "tests/report_entry/report_entry_test_support.h"

using namespace report_entry_test;

namespace {

// The shipped template files are found from the fixtures directory, two levels up and then under
// res/data.
const std::string kShippedData = std::string(KIRO_FIXTURES) + "/../../res/data/";

class ShippedPeriodTemplatesTest : public EntryReportTest {};

TEST_F(ShippedPeriodTemplatesTest, StandardTemplatesOfEveryTypeRun)
{
    // A ride of 2023 and a run of 2024 give the templates entries in two sports and two years to
    // run over.
    Ride(VDate(12, 3, 2023), 30);
    AddEntry<VEntryRunning>(m_doc.GetRunningEntryList(), VDate(2, 2, 2024), 12, 12);
    m_doc.BuildSportNames();
    ASSERT_TRUE(m_doc.LoadDefaultData(CKiroDoc::DataReports, (kShippedData + "StdReports.ktp").c_str(), TRUE));
    VReportList& templates = m_doc.GetReportTemplateList();
    // For each listed type, the first template of that type in the loaded list is taken. A type
    // with no template fails the assertion below.
    for (int type : {0, 1, 2, 3, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 49, 50, 51, 59}) {
        SCOPED_TRACE(type);
        VReport* report = nullptr;
        for (POSITION pos = templates.GetHeadPosition(); pos && !report;) {
            VReport* candidate = VReportList::ReportAt(templates.GetNext(pos));
            if (candidate->GetReportType() == type)
                report = candidate;
        }
        ASSERT_NE(report, nullptr);
        EXPECT_TRUE(report->IsKindOf(VReportFactory::GetClass(type)));
        // Type 59 is exempt from the column check; every other listed type must carry at least one
        // column.
        EXPECT_TRUE(type == 59 || report->GetColumnCount() > 0);
        VReportException failure;
        // Each template must run to a fresh file and return runDone. If it fails, the exception's
        // code and id are printed.
        EXPECT_EQ(report->RunToFile(&m_doc, NextPath().c_str(), failure), VReport::runDone)
            << failure.GetCode() << "/" << failure.GetId();
    }
}

// The monthly, weekly and summary biking templates of the 3.x style are of their classes.
TEST_F(ShippedPeriodTemplatesTest, Kiro3BikingTemplatesAreOfTheirClasses)
{
    equipment_test::OwningList<VReportList> templates;
    // These templates load into a separate owning list rather than into the document's template
    // list.
    ASSERT_TRUE(m_doc.LoadDefaultData(CKiroDoc::DataReports, (kShippedData + "Kiro3.ktp").c_str(), TRUE, &templates));
    int found = 0;
    for (POSITION pos = templates.GetHeadPosition(); pos;) {
        VReport* report = VReportList::ReportAt(templates.GetNext(pos));
        const int type = report->GetReportType();
        // Only types 0, 1 and 3 are counted. Exactly three such templates are expected, each of
        // its factory class and with columns.
        if (type != 0 && type != 1 && type != 3)
            continue;
        ++found;
        EXPECT_TRUE(report->IsKindOf(VReportFactory::GetClass(type))) << type;
        EXPECT_GT(report->GetColumnCount(), 0) << type;
    }
    EXPECT_EQ(found, 3);
}

} // namespace
