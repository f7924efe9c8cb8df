// The group report: a batch of templates written to generated or remembered files, the HTML index
// of the batch, the groups that would run without end, and the template kept in the database file.
#include <filesystem>

#include "tests/core/core_test_support.h"
#include "report/other/VBikeReport.h"
#include "report/other/VGoalAnalyseReport.h"
#include "report/other/VGroupReport.h"
#include "tests/report_engine/report_test_support.h"
#include "tests/report_other/full_report_test_support.h"

using namespace full_report_test;

namespace {

// Fixture for group runs: each test gets its own reports folder under the test folder, the
// document's report directory points at it, and desktop openings are recorded instead of
// performed, so a test can compare the written file names and the opened paths with fixed lists.
class GroupReportTest : public FullReportTest {
protected:
    void SetUp() override
    {
        FullReportTest::SetUp();
        // The reports live in a subfolder so that ReportFiles lists only what a run wrote, and a
        // test can wipe and recreate it without touching other files of the test folder.
        m_reportFolder = m_folder + "/reports";
        std::filesystem::create_directories(m_reportFolder);
        m_doc.GetSetup().GetReportDirectory() = m_reportFolder.c_str();
        // These extensions fix the expected names: continuous output ends in ".txt" (report-1.txt)
        // and HTML output in ".htm" (index.htm).
        m_doc.GetSetup().SetFileExtension(VReport::outputContinuous, "txt");
        m_doc.GetSetup().SetFileExtension(VReport::outputHtml, "htm");
        // The opener only records the path and reports success; the group tests compare m_opened
        // to see which file the run asked the desktop to show.
        AfxSetShellOpener([this](const CString& path) {
            m_opened.push_back(path);
            return true;
        });
    }
    void TearDown() override
    {
        // The lambda captures this, so it is cleared before the fixture is destroyed; a later test
        // that opens a file would otherwise push into a vector that no longer exists.
        AfxSetShellOpener(nullptr);
        FullReportTest::TearDown();
    }
    // A goal analysis template (it runs on a database without goals) named so.
    VReport& Member(const CString& name, const CString& notes = "")
    {
        auto& report = AddReport<VGoalAnalyseReport>({{300, "Goal"}});
        report.SetName(name);
        report.SetNotes(notes);
        return report;
    }
    // Builds a group named "Batch" holding the members' ids in the given order and hands it to the
    // document's template list; that order decides the numbers 1, 2, 3 that the file pattern puts
    // into the names. Flags default to kText.
    VGroupReport& Group(std::initializer_list<VReport*> members, std::initializer_list<int> flags = kText)
    {
        auto* group = new VGroupReport;
        group->SetName("Batch");
        SetFlags(*group, flags);
        for (VReport* member : members)
            group->GetTemplateIds().Add(member->GetID());
        m_doc.GetReportTemplateList().Insert(group);
        return *group;
    }
    std::vector<std::string> ReportFiles() const
    {
        // Only file names are kept, not paths, so the expected lists stay independent of the
        // temporary folder.
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(m_reportFolder))
            names.push_back(entry.path().filename().string());
        // Directory iteration order is not fixed, so the names are sorted before the tests compare
        // them with sorted expectations.
        std::sort(names.begin(), names.end());
        return names;
    }
    // The group run through the document; the index (or nothing) at the path.
    BOOL RunGroup(VGroupReport& group, const std::string& index = "")
    {
        // An empty index string yields an empty path, which stands for a run without an index
        // file.
        return m_doc.WriteReport(&group, index.c_str(), FALSE);
    }
    // Absolute path of the folder all generated and remembered report files are written to.
    std::string m_reportFolder;
    // Every path the run handed to the shell opener, in call order.
    std::vector<CString> m_opened;
};

// Three members give three numbered files from one pattern; the second half shows width and zero
// padding in the pattern reaching the file names.
TEST_F(GroupReportTest, GeneratedNamesNumberEverySelectedTemplate)
{
    VReport& a = Member("A");
    VReport& b = Member("B");
    VReport& c = Member("C");
    auto& group = Group({&a, &b, &c});
    // Without the remembered file names the pattern alone decides each file name.
    group.SetUseLastFilename(FALSE);
    group.SetFilePattern("report-%d");
    EXPECT_TRUE(RunGroup(group));
    // The number is the member's position in the group, starting at 1, and ".txt" comes from the
    // continuous extension set in SetUp.
    EXPECT_EQ(ReportFiles(), (std::vector<std::string>{"report-1.txt", "report-2.txt", "report-3.txt"}));
    // The third member is a goal analysis on a database without goals, so its file holds that
    // message rather than being empty.
    EXPECT_NE(ReadReport(m_reportFolder + "/report-3.txt").find("No goals analysed"), std::string::npos);
    // A clean run shows no message box.
    EXPECT_TRUE(core_test::ShownBoxes().empty());

    // The folder is emptied so the second listing holds only the names written by the second
    // pattern.
    std::filesystem::remove_all(m_reportFolder);
    std::filesystem::create_directories(m_reportFolder);
    // "%03d" pads to three digits: member 1 becomes "r-001", member 3 "r-003".
    group.SetFilePattern("r-%03d");
    EXPECT_TRUE(RunGroup(group));
    EXPECT_EQ(ReportFiles(), (std::vector<std::string>{"r-001.txt", "r-002.txt", "r-003.txt"}));
}

// Each refused pattern must make the run fail before any file is written, and show exactly one
// error box per run.
TEST_F(GroupReportTest, AnUnsafePatternWritesNothing)
{
    VReport& a = Member("A");
    auto& group = Group({&a});
    group.SetUseLastFilename(FALSE);
    // The patterns cover a second conversion before the number, a write-count conversion, a
    // subfolder, a parent folder and a drive prefix.
    for (const char* pattern : {"%s%d", "%n%d", "a/%d", "../r-%d", "C:r-%d"}) {
        // Boxes are cleared per pattern so the count of one refers only to that pattern's run.
        core_test::ShownBoxes().clear();
        group.SetFilePattern(pattern);
        EXPECT_FALSE(RunGroup(group)) << pattern;
        EXPECT_TRUE(ReportFiles().empty()) << pattern;
        ASSERT_EQ(core_test::ShownBoxes().size(), 1u) << pattern;
        EXPECT_NE(core_test::ShownBoxes()[0].text.find("Error code =  27000, Error ID = 2"), std::string::npos);
    }
}

TEST_F(GroupReportTest, TheIndexListsEveryRunWithItsStatus)
{
    // The ampersand in the name and the tags in the notes must come out escaped in the index.
    VReport& a = Member("A & B", "<I>first</I>");
    // A bike report as the middle member gives a run that fails, so the index shows a Failed row
    // between two OK rows.
    auto* bike = new VBikeReport;
    bike->SetName("Bike");
    m_doc.GetReportTemplateList().Insert(bike);
    VReport& c = Member("C");
    auto& group = Group({&a, bike, &c}, {VReport::flagViewFile, VReport::flagHtml});
    group.SetUseLastFilename(FALSE);
    group.SetFilePattern("report-%d");
    // Master directory and relative links make the links in the index relative to the index's own
    // folder, hence HREF="report-1.txt" rather than a full path.
    group.SetMasterDirectory(TRUE);
    group.SetRelativeLinks(TRUE);
    // The index lies in the reports folder, so it appears in ReportFiles beside the reports.
    const std::string index = m_reportFolder + "/index.htm";
    EXPECT_TRUE(RunGroup(group, index));
    EXPECT_TRUE(core_test::ShownBoxes().empty());
    // The index is what the desktop opens, not the reports.
    EXPECT_EQ(m_opened, std::vector<CString>{index.c_str()});
    // No report-2.txt: the failed bike run leaves no file, yet the number 2 stays taken, so the
    // third member still writes report-3.txt.
    EXPECT_EQ(ReportFiles(), (std::vector<std::string>{"index.htm", "report-1.txt", "report-3.txt"}));

    const std::string html = ReadReport(index);
    // Header of the four-column index table: number, name, status, notes.
    const std::string head = "<TABLE COLS=4 BORDER=0 WIDTH=100%>\n"
                             "<TR><TH BGCOLOR=\"#ffffff\" WIDTH=15%>Report #</TH>"
                             "<TH BGCOLOR=\"#ffffff\" >Report name</TH>"
                             "<TH BGCOLOR=\"#ffffff\" WIDTH=10%>Status</TH>"
                             "<TH BGCOLOR=\"#ffffff\" >Notes</TH></TR>\n";
    // OK rows use one background colour and the failed row another; the failed row shows the full
    // path as plain text with no link, and its notes cell is empty.
    const std::string rows = "<TR>\n<TD BGCOLOR=\"#ccffcc\" ALIGN=CENTER>1</TD>"
                             "<TD BGCOLOR=\"#ccffcc\"><A HREF=\"report-1.txt\">A &amp; B</A></TD>\n"
                             "<TD BGCOLOR=\"#ccffcc\" ALIGN=CENTER>OK</TD>\n"
                             "<TD BGCOLOR=\"#ccffcc\" ALIGN=RIGHT>&lt;I&gt;first&lt;/I&gt;</TD>\n</TR>\n"
                             "<TR>\n<TD BGCOLOR=\"#80c080\" ALIGN=CENTER>2</TD>"
                             "<TD BGCOLOR=\"#80c080\">" + m_reportFolder + "/report-2.txt</TD>\n"
                             "<TD BGCOLOR=\"#80c080\" ALIGN=CENTER>Failed</TD>\n"
                             "<TD BGCOLOR=\"#80c080\" ALIGN=RIGHT></TD>\n</TR>\n"
                             "<TR>\n<TD BGCOLOR=\"#ccffcc\" ALIGN=CENTER>3</TD>"
                             "<TD BGCOLOR=\"#ccffcc\"><A HREF=\"report-3.txt\">C</A></TD>\n"
                             "<TD BGCOLOR=\"#ccffcc\" ALIGN=CENTER>OK</TD>\n"
                             "<TD BGCOLOR=\"#ccffcc\" ALIGN=RIGHT></TD>\n</TR>\n"
                             "</TABLE>\n";
    // The whole index is streamed on failure so a mismatch in the table can be seen at once.
    EXPECT_NE(html.find(head + rows), std::string::npos) << html;

    // Stop-on-error: the bike report ends the batch without a row; the index still ends.
    group.SetStopOnError(TRUE);
    // With stop-on-error the failing member makes the whole run return FALSE, unlike the first run
    // which returned TRUE despite the Failed row.
    EXPECT_FALSE(RunGroup(group, index));
    const std::string stopped = ReadReport(index);
    // Row 2 is absent while row 1 is present, and the table is still closed, so the index stays a
    // complete document.
    EXPECT_EQ(stopped.find(">2</TD>"), std::string::npos);
    EXPECT_NE(stopped.find(">1</TD>"), std::string::npos);
    EXPECT_NE(stopped.find("</TABLE>\n"), std::string::npos);
}

// A generated name or notes with markup in them stay text in the index: no attribute added to the
// link, no script, no link that runs something; a web link in the notes is still a link.
TEST_F(GroupReportTest, TheIndexRunsNothingFromNamesOrNotes)
{
    // The notes mix a script block, a javascript link and an https link; only the last may stay
    // markup.
    VReport& a = Member("A", "<SCRIPT>alert(1)</SCRIPT> <A HREF=\"javascript:alert(2)\">x</A> "
                             "<A HREF=\"https://example.org\">site</A>");
    auto& group = Group({&a}, {VReport::flagViewFile, VReport::flagHtml});
    group.SetUseLastFilename(FALSE);
    group.SetMasterDirectory(TRUE);
    group.SetRelativeLinks(TRUE);
    const std::string index = m_reportFolder + "/index.htm";
    // Each case pairs a file pattern with the exact link the index must hold for member 1.
    const struct {
        const char* pattern;
        const char* link;
    } cases[] = {
        {"r\" onmouseover=\"x-%d", "<A HREF=\"r&quot; onmouseover=&quot;x-1.txt\">A</A>"},
        {"javascript:alert(1)-%d", "<A HREF=\"./javascript:alert(1)-1.txt\">A</A>"},
    };
    for (const auto& c : cases) {
        group.SetFilePattern(c.pattern);
        EXPECT_TRUE(RunGroup(group, index)) << c.pattern;
        // The index is rewritten at the same path by each run, so it is read fresh per case.
        const std::string html = ReadReport(index);
        EXPECT_NE(html.find(c.link), std::string::npos) << html;
        // The script tags and the javascript anchor come out escaped, while the https anchor is
        // kept as a working link.
        EXPECT_NE(html.find("ALIGN=RIGHT>&lt;SCRIPT&gt;alert(1)&lt;/SCRIPT&gt; "
                            "&lt;A HREF=\"javascript:alert(2)\"&gt;x&lt;/A&gt; "
                            "<A HREF=\"https://example.org\">site</A></TD>"),
                  std::string::npos)
            << html;
    }
}

TEST_F(GroupReportTest, RememberedFilesAndGroupsThatNameThemselves)
{
    VReport& a = Member("A");
    VReport& b = Member("B");
    a.SetFlag(VReport::flagAscending, FALSE);
    // This group keeps the default of using remembered file names, not a pattern.
    auto& group = Group({&a, &b});
    // Never run: no file to write, and still a good run.
    EXPECT_TRUE(RunGroup(group));
    EXPECT_TRUE(ReportFiles().empty());

    // The files remembered from the last runs.
    const std::string fileA = m_reportFolder + "/a.txt";
    // Only A gets a remembered file, so the run writes a.txt and B, still without one, writes
    // nothing.
    a.PushOutputFile(fileA.c_str());
    EXPECT_TRUE(RunGroup(group));
    EXPECT_EQ(ReportFiles(), std::vector<std::string>{"a.txt"});

    // A group naming itself (and two naming each other) ends; the inner run is one failure.
    group.GetTemplateIds().Add(group.GetID());
    auto& other = Group({&group});
    group.GetTemplateIds().Add(other.GetID());
    group.SetFlag(VReport::flagViewFile, TRUE);
    other.SetFlag(VReport::flagViewFile, TRUE);
    const std::string index = m_reportFolder + "/index.htm";
    // Both groups get remembered files so each nested group has somewhere to write its index.
    group.PushOutputFile(index.c_str());
    other.PushOutputFile((m_reportFolder + "/other.htm").c_str());
    // The outer run still succeeds: A is linked in the index, and the repeated inner run is
    // recorded as one Failed row.
    EXPECT_TRUE(RunGroup(group, index));
    const std::string html = ReadReport(index);
    EXPECT_NE(html.find("A</A>"), std::string::npos);
    EXPECT_NE(html.find("Failed"), std::string::npos);
    // Each box shown during the run carries the same file-creation error.
    EXPECT_FALSE(core_test::ShownBoxes().empty());
    for (const auto& box : core_test::ShownBoxes())
        EXPECT_EQ(box.text, "Error: Could not create the report file.");
}

TEST_F(GroupReportTest, SelectionsAreAsBefore)
{
    VReport& a = Member("A");
    VReport& b = Member("B");
    // The first ride is set unselected and the second keeps its default, giving one selected ride
    // before the run.
    Ride(1, 20).SetSelected(0);
    Ride(2, 30);
    auto& group = Group({&a});
    group.SetUseLastFilename(FALSE);
    // Without a dash the only member writes r1.txt.
    group.SetFilePattern("r%d");
    // B, which is not in the group, is selected and A is not; the run must leave both flags as
    // they were.
    b.SetSelected(1);
    a.SetSelected(0);
    EXPECT_TRUE(RunGroup(group));
    EXPECT_FALSE(a.IsSelected());
    EXPECT_TRUE(b.IsSelected());
    // The run leaves the ride selection as it was: one selected ride.
    EXPECT_EQ(m_doc.GetBikingEntryList().CountSelected(TRUE), 1);
    EXPECT_EQ(ReportFiles(), std::vector<std::string>{"r1.txt"});
}

TEST_F(GroupReportTest, TheTemplateRoundTripsAndForgetsTemplates)
{
    VReport& a = Member("A");
    VReport& b = Member("B");
    auto& group = Group({&a, &b});
    group.SetUseLastFilename(FALSE);
    group.SetFilePattern("x-%d");
    group.SetStopOnError(TRUE);
    group.SetRelativeLinks(TRUE);
    group.SetMasterDirectory(TRUE);
    VGroupReport copy;
    // Storing and loading into a fresh object must bring back the member count and every option
    // that was set.
    core_test::LoadBytes(copy, core_test::StoreBytes(group));
    EXPECT_EQ(copy.CountTemplates(), 2);
    EXPECT_FALSE(copy.IsUseLastFilename());
    EXPECT_EQ(copy.GetFilePattern(), "x-%d");
    EXPECT_TRUE(copy.IsStopOnError());
    EXPECT_TRUE(copy.IsRelativeLinks());
    EXPECT_TRUE(copy.IsMasterDirectory());

    // Revision 140 ends before the link and folder options.
    std::vector<BYTE> old = core_test::StoreBytes(group);
    // The link and folder options take the last two bytes; dropping them gives the shape of a
    // revision 140 record.
    old.resize(old.size() - 2);
    VGroupReport older;
    // Loaded as revision 140, the older record keeps the pattern and leaves both newer options
    // off.
    report_test::LoadAll(older, old, 140);
    EXPECT_EQ(older.GetFilePattern(), "x-%d");
    EXPECT_FALSE(older.IsRelativeLinks());
    EXPECT_FALSE(older.IsMasterDirectory());

    const WORD idA = a.GetID();
    // Deleting a template through the list also drops its id from the group, leaving only B's id.
    m_doc.GetReportTemplateList().Delete(&a);
    ASSERT_EQ(group.GetTemplateIds().GetSize(), 1);
    EXPECT_NE(group.GetTemplateIds()[0], idA);
    // A's id is already gone, so removing it again reports FALSE.
    EXPECT_FALSE(group.RemoveTemplate(idA));
    // Clearing the object references empties the group's member count.
    group.ClearObjectRefs();
    EXPECT_EQ(group.CountTemplates(), 0);
}

} // namespace
