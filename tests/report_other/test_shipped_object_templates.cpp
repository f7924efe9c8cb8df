// The standard templates of the object and diary reports: a new database that takes them runs
// each one.
#include "log/VEvent.h"
#include "log/VGeneralNote.h"
#include "tests/report_other/object_report_test_support.h"

using namespace object_report_test;

namespace {

// The shipped data folder is reached from the fixtures folder by going two levels up; the standard
// templates file is read from there.
const std::string kShippedData = std::string(KIRO_FIXTURES) + "/../../res/data/";

TEST_F(ObjectReportTest, ANewDatabaseRunsEachShippedTemplate)
{
    // The bike, the event and the note are added before the templates are loaded, so that each
    // template has an object to write.
    AddBike("Racer");
    auto* event = new VEvent;
    event->SetTitle("Race");
    event->SetDateTime(VDateTime(VDate(1, 7, 2018), 0));
    m_doc.GetEventList().Insert(event);
    auto* note = new VGeneralNote;
    note->SetText("Sore knee");
    m_doc.GetGeneralNoteList().Insert(note);
    // The test stops here if the standard templates can't be loaded, since every check below looks
    // them up in the document's template list.
    ASSERT_TRUE(m_doc.LoadDefaultData(CKiroDoc::DataReports, (kShippedData + "StdReports.ktp").c_str(), TRUE));

    const struct {
        int type;
        const char* shows;
    } kShipped[] = {{22, "Racer"}, {14, "Checkpoint times"}, {55, "Racer"}, {19, "0 account records written"},
                    {15, "Date"},  {20, "Race #1"},          {21, "Sore knee"}};
    for (const auto& shipped : kShipped) {
        VReport* found = nullptr;
        const VReportList& templates = m_doc.GetReportTemplateList();
        // The inner loop stops at the first template whose report type matches, because `found` is
        // set and ends the loop condition.
        for (POSITION pos = templates.GetHeadPosition(); pos && !found;) {
            VReport* candidate = VReportList::ReportAt(templates.GetNext(pos));
            if (candidate->GetReportType() == shipped.type)
                found = candidate;
        }
        // A missing template prints its type, so a failing run names the type that was not
        // shipped.
        ASSERT_NE(found, nullptr) << shipped.type;
        const std::string text = Write(*found, "shipped" + std::to_string(shipped.type) + ".txt");
        // Each template must write the text of its pair, which ties it to an object added above,
        // such as type 21 to the note "Sore knee"; on failure the type and the whole text are
        // printed.
        EXPECT_NE(text.find(shipped.shows), std::string::npos) << shipped.type << "\n" << text;
    }
}

} // namespace
