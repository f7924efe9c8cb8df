// Report runs on the document: a small report class runs through the engine's run cycle with the
// program's document bound, and its files are compared with the expected ones.
#include "tests/support/document_test_support.h"
#include "tests/report_engine/report_run_test_support.h"

using namespace doc_test;
using namespace report_run_test;

namespace {

class DocumentReportTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        m_folder = core_test::TempFolder("doc_report");
    }

    // Joins the fixture's folder with the given name, so each test's report gets a file of its
    // own, and returns what RunReport yields for it.
    std::string Run(VReport& report, const std::string& name)
    {
        return RunReport(report, m_doc, m_folder + "/" + name);
    }

    std::string m_folder;
    // Each test gets a document of its own; the reports below are bound to it when they run.
    CKiroDoc m_doc;
};

TEST_F(DocumentReportTest, PagedTextHeader)
{
    // The template name holds a non-ASCII letter and an apostrophe, so the expected header shows
    // how such a name is written.
    BodyReport report(kReportType, {VReport::flagTemplateName}, "Søren's rides");
    report.SetBody([](BodyReport& r) {
        r.Write("Body");
        r.NewLine(1);
    });
    EXPECT_EQ(Run(report, "header.txt"), ExpectedReport("paged_header.txt"));
    // One run of the report is expected to leave its usage count at exactly 1.
    EXPECT_EQ(report.GetUsageCount(), 1u);
}

TEST_F(DocumentReportTest, PagedTextPageBreaksAndNumbers)
{
    BodyReport report(kReportType, {VReport::flagTemplateName, VReport::flagPageNumbers},
                      "Long rides of the summer season along the coasts and over the mountains");
    // The title is ASCII, so its 71 characters are also 71 bytes; the assert checks the length the
    // expected file's header was made with.
    ASSERT_EQ(report.GetName().CharCount(), 71);
    report.SetTopMargin(2);
    report.SetBody([](BodyReport& r) {
        for (int line = 1; r.GetStream()->GetPageNumber() < 3 || line <= 235; ++line) {
            const WORD page = r.GetStream()->GetPageNumber();
            r.Write("Line " + std::to_string(line));
            r.NewLine(1);
            if (r.GetStream()->GetPageNumber() != page) {
                EXPECT_EQ(r.GetStream()->GetLineCount(), 4) << "page " << page + 1;
            }
        }
    });
    EXPECT_EQ(Run(report, "pages.txt"), ExpectedReport("paged_pages.txt"));
}

TEST_F(DocumentReportTest, HtmlPage)
{
    BodyReport report(kReportType, {VReport::flagHtml, VReport::flagTemplateName, VReport::flagCreateTime,
                                    VReport::flagAuthor, VReport::flagNotes, VReport::flagNotesBefore,
                                    VReport::flagNotesRules, VReport::flagGenerationTime},
                      "A&B øö");
    report.SetAuthor("Ann");
    report.GetHtmlBody().SetTextColor(0);
    report.GetHtmlBody().SetBackgroundColor(15);
    // The notes mix an unquoted link, a bare ampersand and a lone "<"; the expected page shows how
    // each is written into the HTML.
    report.SetNotes("see <A HREF=x.htm>here</A> & more; a < b <A HREF=x>y</A>");
    report.SetBody([](BodyReport& r) {
        r.WriteAlignedText("Summer 2018", VReport::alignCenter, 0, VReport::textFrame | VReport::textNewLine);
        r.WriteAlignedText("Road bike", VReport::alignLeft, -1, 0);
        r.AddSummaryLine("Distance: 12.50 km");
        r.AddSummaryLine("Time: 01:00:00");
        r.WriteSummary();
        r.BeginTable(1, 2, 100);
        r.SetTableColumnWidths(40, 60);
        // One cell's link carries an onclick handler and the other wraps bold text; the expected
        // file shows what reaches the table.
        r.AddTableRow("<A HREF=x onclick=z>y</A>", "<A HREF=x><B>y</B></A>");
        r.WriteTable(TRUE);
    });
    EXPECT_EQ(Run(report, "page.htm"), ExpectedReport("html_page.htm"));
}

TEST_F(DocumentReportTest, FailedRunsLeaveNoOpenFile)
{
    BodyReport report(kReportType, {VReport::flagContinuous});
    // The body throws, so RunToFile returns runFailed and fills failure with the thrown numbers. A
    // null stream afterwards shows the failed run kept no stream open.
    report.SetBody([](BodyReport&) { throw VReportException(1000, 2, 5); });
    VReportException failure;
    EXPECT_EQ(report.RunToFile(&m_doc, (m_folder + "/thrown.txt").c_str(), failure), VReport::runFailed);
    ExpectFailure(failure, 1000, 2, 5);
    EXPECT_EQ(report.GetStream(), nullptr);

    // The same report object runs again after its first failure, so a failed run must leave it
    // able to run.
    report.SetBody([](BodyReport& r) {
        for (int i = 0; i < 1000; ++i) {
            r.Write("A line that the full disk has no room for");
            r.NewLine(1);
        }
    });
    {
        // The body writes 1000 lines of 41 characters, over 41,000 bytes, far past the 2048-byte
        // limit, so a write fails. The limit ends at the closing brace and does not reach later
        // tests.
        FileSizeLimit limit(2048);
        EXPECT_EQ(report.RunToFile(&m_doc, (m_folder + "/full.txt").c_str(), failure), VReport::runFailed);
    }
    ExpectFailure(failure, 6, 0);
    EXPECT_EQ(report.GetStream(), nullptr);
    // The write failure is reported through failure, and no message box is shown.
    EXPECT_TRUE(ShownBoxes().empty());
}

} // namespace
