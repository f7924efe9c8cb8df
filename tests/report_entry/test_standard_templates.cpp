// The standard entry report templates the program ships: a new database takes them from its data
// files, and each of them runs on the database.
#include <set>

#include "tests/support/docfile_test_support.h"
#include "tests/report_entry/report_entry_test_support.h"

using namespace report_entry_test;

namespace {

class StandardTemplatesTest : public EntryReportTest {};

TEST_F(StandardTemplatesTest, ANewDatabaseHoldsThemAndEachRuns)
{
    docfile_test::WizardDoc doc;
    doc.m_wizard = [](CKiroDoc::XWizardAnswers& answers) {
        answers.bRatings = FALSE;
        answers.bStdReports = TRUE;
        answers.bKiro3Reports = TRUE;
        return TRUE;
    };
    ASSERT_TRUE(doc.OnNewDocument());
    // A ride and a run, and one object of each kind the usage reports cover, used by them.
    VEntryBiking* ride = AddEntry<VEntryBiking>(doc.GetBikingEntryList(), VDate(4, 6, 2018), 20, 60);
    VEntryRunning* run = AddEntry<VEntryRunning>(doc.GetRunningEntryList(), VDate(5, 6, 2018), 8, 45);
    const auto usedByRide = [&](VUsageObjectList& objects, VUsageObject* object) {
        object->SetName("Used");
        object->SetUsage(ride->GetID(), TRUE);
        objects.Insert(object);
    };
    usedByRide(doc.GetComputerList(), new VComputer);
    usedByRide(doc.GetEquipmentList(), new VEquipment);
    usedByRide(doc.GetWheelList(), new VWheel);
    ride->SetTireId(doc.GetTireList().Insert(new VTire("Front tire")), TRUE);
    const WORD monitor = doc.GetMonitorList().Insert(new VMonitor("Pulse"));
    ride->SetMonitorId(monitor);
    run->SetMonitorId(monitor);

    const std::set<int> entryTypes = {5, 6, 8, 10, 12, 25, 26, 27, 28, 29, 31, 32, 34};
    std::multiset<int> ran;
    VReportList& templates = doc.GetReportTemplateList();
    for (POSITION pos = templates.GetHeadPosition(); pos;) {
        VReport* report = VReportList::ReportAt(templates.GetNext(pos));
        if (!entryTypes.count(report->GetReportType()))
            continue;
        ran.insert(report->GetReportType());
        VReportException failure;
        const std::string path = NextPath();
        EXPECT_EQ(report->RunToFile(&doc, path.c_str(), failure), VReport::runDone)
            << report->GetName().GetString() << ": code " << failure.GetCode() << ", id " << failure.GetId();
        EXPECT_NE(ReadReport(path).find("Date"), std::string::npos) << report->GetName().GetString();
    }
    // One of each type, and the short biking template of the 3.x set.
    std::multiset<int> expected(entryTypes.begin(), entryTypes.end());
    expected.insert(5);
    EXPECT_EQ(ran, expected);
    EXPECT_TRUE(core_test::ShownBoxes().empty());
}

} // namespace
