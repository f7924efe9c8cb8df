// Reports made from the Reports menu over what a user wrote and timed: a template's notes (as an
// imported template brings them) and a ride's description that hold a link followed by a control
// character and an event handler give no tag of the written page an attribute, as a browser reads
// the page; a checkpoint whose distance was left empty neither gets a speed nor moves the start of
// the next one's.
#include <sstream>
#include <string>
#include <vector>

#include "equipment/VTrail.h"
#include "report/edit/ReportCreateIds.h"
#include "report/engine/VColumnCatalogue.h"
#include "report/engine/VReportData.h"
#include "report/engine/VReportFactory.h"
#include "report/entry/VShortBikingReport.h"
#include "report/other/VFullSportReports.h"
#include "report/sub/VSubReportCheckpoints.h"
#include "tests/core/core_test_support.h"
#include "tests/support/calendar_test_support.h"
#include "tests/support/html_tags.h"

using namespace calendar_test;

namespace {

class ReportsFromMenuTest : public CalendarViewTest {
protected:
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        OpenWindow();
    }

    // The report of the template chosen in the create sheet, run from the menu into the file.
    std::string RunFromMenu(const char* templateName, std::initializer_list<const char*> menu, const char* name)
    {
        const CString file = Path(name);
        m_driver->OnSheet("Create report")
            .Select(IDC_REPORT_CREATE_TEMPLATES, templateName)
            .SetText(IDC_REPORT_CREATE_FILE, file)
            .Click(IDOK);
        m_driver->ChooseMenu(Frame(), menu);
        return core_test::ReadFile(file.GetString());
    }
};

// The link with each control character between its target and a handler, and DEL, one after the
// other; CR and LF come last, so that their line ends break no other link.
std::string HostileLinks()
{
    std::string links;
    for (int c = 1; c <= 0x7F; c = c == 0x1F ? 0x7F : c + 1) {
        if (c == '\r' || c == '\n')
            continue;
        links += "<A HREF=https://example.org/" + std::string(1, (char)c) + "onmouseover=alert(" +
                 std::to_string(c) + ")>site</A> ";
    }
    for (const char* end : {"\r", "\n"})
        links += std::string("<A HREF=https://example.org/") + end + "onmouseover=alert(0)>site</A> ";
    return links;
}

TEST_F(ReportsFromMenuTest, NotesAndDescriptionsGiveNoTagAnAttribute)
{
    constexpr WORD kDescriptionColumn = 200;
    Ride(VDate(5, 11, 2018))->SetDescription(HostileLinks().c_str());
    Refresh();
    auto* rides = new VShortBikingReport;
    rides->SetName("Rides");
    rides->SetFlag(VReport::flagContinuous, FALSE);
    rides->SetFlag(VReport::flagHtml, TRUE);
    rides->SetFlag(VReport::flagNotes, TRUE);
    rides->SetNotes(HostileLinks().c_str());
    rides->AddColumn(new VColumn(kDescriptionColumn, "Description", 24));
    m_doc->GetReportTemplateList().Insert(rides);

    const std::string page = RunFromMenu("Rides", {"&Reports", "&Entry reports", "&Short biking report..."}, "rides.htm");
    // Both texts reached the page.
    ASSERT_NE(page.find("Report notes:"), std::string::npos) << page;
    ASSERT_NE(page.find("alert(127)", page.find("alert(127)") + 1), std::string::npos) << page;
    for (const html_tags::Tag& tag : html_tags::StartTags(page)) {
        for (const auto& [name, value] : tag.attributes)
            EXPECT_FALSE(name.starts_with("on")) << "<" << tag.name << " " << name << "=" << value << ">";
        if (tag.name == "a") {
            EXPECT_EQ(tag.attributes.size(), 1u) << tag.attributes.back().first;
        }
    }
}

TEST_F(ReportsFromMenuTest, ACheckpointWithoutDistanceLeavesTheSpeedToTheLastOneWithBoth)
{
    // A at 5 km after 10 minutes, the café timed at 20 minutes without a distance, C at 15 km
    // after 30 minutes: 10 km in 20 minutes from A.
    VEntryBiking* ride = Ride(VDate(5, 11, 2018), 3600, 30);
    const struct {
        const char* name;
        float km;
        float seconds;
    } points[] = {{"A", 5, 600}, {"Café", 0, 1200}, {"C", 15, 1800}};
    for (const auto& point : points) {
        auto* checkPoint = new VTrailCheckPoint;
        checkPoint->SetName(point.name);
        checkPoint->SetDistance(point.km);
        checkPoint->SetTime(point.seconds);
        ride->GetCheckPoints().AddTail(checkPoint);
    }
    Refresh();
    auto* table = new VSubReportCheckpoints;
    table->SetName("Checkpoints");
    const VCatalogueColumn* catalogue = VReportFactory::GetColumnCatalogue(VSubReportCheckpoints::kType);
    for (WORD id : {300, 145})
        for (const VCatalogueColumn* row = catalogue; row->id; ++row)
            if (row->id == id)
                table->AddColumn(CreateCatalogueColumn(*row));
    m_doc->GetReportTemplateList().Insert(table);
    auto* full = new VFullBikingReport;
    full->SetName("Passages");
    full->SetFlag(VReport::flagContinuous, TRUE);
    auto* field = new VReportData(1000, "");
    field->SetSubreportId(table->GetID());
    full->AddField(field);
    m_doc->GetReportTemplateList().Insert(full);

    std::istringstream text(RunFromMenu("Passages", {"&Reports", "&Entry reports", "&Full biking report..."}, "p.txt"));
    std::vector<std::string> speeds;
    for (std::string line; std::getline(text, line);) {
        std::istringstream words(line);
        std::string first, last;
        words >> first;
        for (std::string word; words >> word;)
            last = word;
        if (first == "A" || first == "Café" || first == "C")
            speeds.push_back(first + " " + last);
    }
    EXPECT_EQ(speeds, (std::vector<std::string>{"A 30.0", "Café n/a", "C 30.0"}));
}

} // namespace
