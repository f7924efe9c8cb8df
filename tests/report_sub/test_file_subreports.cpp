// The attachment and external connection sub-reports inside a full report: names resolved in the
// database's folder, the files' dates, sizes and attributes as the disk shows them, links only to
// found files the desktop has a program for (escaped), and every kind of record that refers to a
// file, in order, with one row counter.
#include <unistd.h>

#include <filesystem>

#include "equipment/VBike.h"
#include "equipment/VShoe.h"
#include "log/VHrExtMonitorData.h"
#include "tests/platform_afx/afx_temp_folder.h"
#include "tests/report_sub/trail_file_test_support.h"

using namespace trail_file_test;

namespace {

constexpr int kObjectReportType = 22;
constexpr int kDatabaseReportType = 54;
// 2^30 bytes. Multiples of it give files larger than 32 bits can count.
constexpr ULONGLONG kGiB = 1024ull * 1024 * 1024;

// Returns a new attachment with the given name and description, ready for a list's AddTail.
VObjectAttachment* NewAttachment(const CString& fileName, const CString& description = "")
{
    auto* attachment = new VObjectAttachment;
    attachment->SetFileName(fileName);
    attachment->SetDescription(description);
    return attachment;
}

class FileSubreportTest : public TrailFileTest {
protected:
    // The name last, wide enough for any test folder: text lines are compared without their
    // trailing blanks.
    VSubReportAttachments& AddAttachmentTemplate(std::initializer_list<WORD> columnIds)
    {
        VSubReportAttachments& attachments = AddTemplate<VSubReportAttachments>(columnIds);
        // The last column is set to width 80.
        attachments.GetColumn(attachments.GetColumnCount() - 1)->SetWidth(80);
        return attachments;
    }
    std::string AttachmentLine(VSubReportAttachments& attachments, const CString& fileName)
    {
        VObjectAttachmentList list;
        list.AddTail(NewAttachment(fileName));
        // A run of this template over one attachment list.
        const std::vector<std::string> lines = RunField(1002, attachments, Pass{nullptr, nullptr, &list});
        EXPECT_EQ(lines.size(), 5u);
        // With one attachment the output is five lines and its single row is lines[3]. Otherwise
        // an empty string is returned so the comparison fails.
        return lines.size() > 3 ? lines[3] : std::string();
    }
    std::string HtmlCell(VSubReportAttachments& attachments, const VObjectAttachmentList& list)
    {
        PassReport report(kObjectReportType, {VReport::flagHtml, VReport::flagAppend}, "Objects");
        report.SubreportField(1002, attachments);
        report.passes = {Pass{nullptr, nullptr, &list}};
        // Numbering each page with ++m_runs keeps later calls from reusing an earlier file.
        const std::string page = RunPasses(report, "cell" + std::to_string(++m_runs) + ".htm");
        const std::string cell = "<TD ALIGN=Left VALIGN=TOP>";
        const size_t start = page.find(cell);
        const size_t end = page.find("</TD>", start);
        EXPECT_NE(start, std::string::npos) << page;
        // The content of the first left-aligned cell. If no such cell exists the whole page is
        // returned so the failure message shows it.
        return start == std::string::npos ? page : page.substr(start + cell.size(), end - start - cell.size());
    }
};

TEST_F(FileSubreportTest, AttachmentsInTheDatabaseFolderInTextAndHtml)
{
    // A 1024-byte file under maps in the test folder.
    MakeFile("maps/a.gif", 1024);
    VObjectAttachmentList object;
    // Both separators resolve into the database's folder; a drive letter stays as it is and, like
    // a file that is gone, is missing.
    object.AddTail(NewAttachment("maps\\a.gif", "Map"));
    object.AddTail(NewAttachment("maps/a.gif", "Same map"));
    object.AddTail(NewAttachment("E:\\x.pdf", "Drive"));
    object.AddTail(NewAttachment("gone.txt", "Gone"));
    VObjectAttachmentList entry;
    entry.AddTail(NewAttachment("maps/a.gif", "Again"));
    VSubReportAttachments& attachments = AddAttachmentTemplate({355, 22, 203, 302, 200, 300});
    attachments.GetSubdata()->SetLeadingText("Files");
    PassReport report(kObjectReportType, {VReport::flagAppend}, "Objects");
    report.SetLineLength(200);
    report.Field(VFullReport::idStaticText, "Object");
    report.SubreportField(1002, attachments);
    // Two passes, an object's attachments and then an entry's, so one run covers both lists.
    report.passes = {Pass{nullptr, nullptr, &object}, Pass{nullptr, nullptr, &entry}};
    // Both the text and the HTML output are compared with the stored sub_attachments files.
    ExpectFiles(report, "sub_attachments");
}

TEST_F(FileSubreportTest, AttachmentSizesDatesAndAttributes)
{
    // The path is kept to read back the file's creation time.
    const std::string kb = MakeFile("kb.bin", 1024);
    MakeFile("big.bin", 3 * kGiB);
    // A dot-named file dated 29 February 2016.
    MakeFile(".hidden", 1023, VDate(29, 2, 2016));
    VSubReportAttachments& attachments = AddAttachmentTemplate({203, 302, 21, 22, 300});
    attachments.GetColumn(0)->SetWidth(10);
    // The creation date is the file system's birth time, when it keeps one.
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(kb.c_str(), status));
    std::string created(VDate(status.m_ctime).Format(m_doc.GetSetup().GetDisplayDateFormat()).GetString());
    // Padding to 17 characters matches the date column, so the expected line can be built by
    // concatenation.
    created.resize(17, ' ');
    // A 1024-byte file shows as 1.0. The second date is the modification date the file was made
    // with.
    EXPECT_EQ(AttachmentLine(attachments, "kb.bin"), "    1.0        A    " + created + "05. Mar.2020     F/kb.bin");
    // Sizes are 64-bit: never negative.
    EXPECT_EQ(AttachmentLine(attachments, "big.bin").substr(0, 20), "    3145728.0  A    ");
    const std::string hidden = AttachmentLine(attachments, ".hidden");
    // The dot name adds H to the attributes.
    EXPECT_EQ(hidden.substr(0, 20), "    1.0        HA   ");
    // Characters 37 to 48 hold the modification date given to MakeFile.
    EXPECT_EQ(hidden.substr(37, 12), "29. Feb.2016");
    // For a missing file every disk column is n/a, but its resolved name is still shown.
    EXPECT_EQ(AttachmentLine(attachments, "missing.bin"),
              "    n/a        n/a  n/a              n/a              F/missing.bin");
    if (::geteuid() != 0) {   // the superuser may write every file
        const std::string locked = MakeFile("locked.bin", 0);
        // Owner-read only, shown as R in the attributes.
        std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
        EXPECT_EQ(AttachmentLine(attachments, "locked.bin").substr(0, 20), "    0.0        RA   ");
    }
}

TEST_F(FileSubreportTest, LinkOnlyToAFoundFileWithAProgramAndEscaped)
{
    MakeFile("a\"b<c&d.gif", 10);
    MakeFile("plain.txt", 10);
    VSubReportAttachments& attachments = AddAttachmentTemplate({300});
    VObjectAttachmentList list;
    list.AddTail(NewAttachment("a\"b<c&d.gif"));
    // Inside the link the quote, < and & are written as entities.
    EXPECT_EQ(HtmlCell(attachments, list),
              "<A HREF=\"F/a&quot;b&lt;c&amp;d.gif\">F/a&quot;b&lt;c&amp;d.gif</A>");
    // The text output keeps the name as it is.
    EXPECT_EQ(AttachmentLine(attachments, "a\"b<c&d.gif"), "    F/a\"b<c&d.gif");

    // Once gif files have no program, the name is written without a link. There the quote stays
    // literal while < and & are escaped.
    m_typesWithoutProgram = {"image/gif"};
    EXPECT_EQ(HtmlCell(attachments, list), "F/a\"b&lt;c&amp;d.gif");

    // Missing: no link whatever the desktop would say.
    VObjectAttachmentList missing;
    missing.AddTail(NewAttachment("gone.txt"));
    EXPECT_EQ(HtmlCell(attachments, missing), "F/gone.txt");
    VObjectAttachmentList plain;
    plain.AddTail(NewAttachment("plain.txt"));
    // A found file with a program gets a link.
    EXPECT_EQ(HtmlCell(attachments, plain), "<A HREF=\"F/plain.txt\">F/plain.txt</A>");
}

TEST_F(FileSubreportTest, NeverSavedDatabaseUsesTheHomeFolder)
{
    const std::string home = m_folder + "/home";
    // HOME points into the test folder only for this test's scope.
    AfxScopedEnv homeVariable("HOME", home.c_str());
    // An empty path name means the database was never saved.
    m_doc.m_strPathName.Empty();
    VSubReportAttachments& attachments = AddAttachmentTemplate({300});
    // The backslash becomes a slash, and the name resolves under HOME.
    EXPECT_EQ(AttachmentLine(attachments, "maps\\a.gif"), "    F/home/maps/a.gif");
}

TEST_F(FileSubreportTest, ExternalConnectionsOfEveryKindInTextAndHtml)
{
    MakeFile("maps/a.gif", 1024);
    MakeFile("back.jpg", 1048576);
    MakeFile("north.sec", 1023);
    MakeFile(".n1.txt", 0);
    MakeFile("ride.jpg", 3 * kGiB);
    MakeFile("hrm/run.hrm", 2048);
    MakeFile("note.txt", 5000);

    // An object gives its first attachment only; a shoe without any gives none.
    auto* bike = new VBike("Road bike");
    // Three attachments, of which only maps/a.gif is expected in the connections.
    for (const char* name : {"maps/a.gif", "b.pdf", "c.txt"})
        bike->GetAttachments().AddTail(NewAttachment(name));
    m_doc.GetBikeList().Insert(bike);
    m_doc.GetShoeList().Insert(new VShoe("Trail shoe"));
    auto* trail = new VTrail("Lake loop");
    // The trail's attachment name uses a backslash separator.
    trail->GetAttachments().AddTail(NewAttachment("maps\\lake.png"));
    m_doc.GetTrailList().Insert(trail);

    // Only an HTML template has its background picture in the page.
    VSubReportCheckpoints& web = AddTemplate<VSubReportCheckpoints>({300});
    web.SetName("Web report");
    web.SetFlag(VReport::flagHtml, TRUE);
    web.GetHtmlBody().SetBackgroundPicture("back.jpg");
    VSubReportCheckpoints& text = AddTemplate<VSubReportCheckpoints>({300});
    text.SetName("Text report");
    text.SetFlag(VReport::flagHtml, FALSE);
    // This background picture is expected to stay out of the list, because the template is not
    // HTML.
    text.GetHtmlBody().SetBackgroundPicture("unused.jpg");

    // A section's side file, then each attachment; without a side file only its attachments.
    auto* north = new VTrailSection;
    north->SetName("North");
    // The side file is listed before the section's attachments.
    north->SetSideFileName("north.sec");
    north->GetAttachments().AddTail(NewAttachment(".n1.txt"));
    north->GetAttachments().AddTail(NewAttachment("n2.txt"));
    m_doc.GetTrailSectionList().Insert(north);
    auto* south = new VTrailSection;
    south->SetName("South");
    south->GetAttachments().AddTail(NewAttachment("s.txt"));
    m_doc.GetTrailSectionList().Insert(south);

    // An entry's external sample files, listed even when they could not be read, then its
    // attachments.
    AddRide(12).GetAttachments().AddTail(NewAttachment("ride.jpg"));
    VEntryRunning& run =
        *docops_test::AddEntry<VEntryRunning>(m_doc.GetRunningEntryList(), VDate(13, 6, 2021), 0, 10);
    run.SetFlag(VEntry::FlagHrmRecording, TRUE);
    // The load failure does not keep the sample file off the list.
    run.SetFlag(VEntry::FlagHrmLoadFailed, TRUE);
    VHrExtMonitorData& recording = *run.GetHrmData(TRUE);
    // The samples exist only in the named file, hrm/run.hrm.
    recording.SetFlag(VHrMonitorData::flagSamplesInFilesOnly, TRUE);
    recording.AddFileName("hrm/run.hrm");
    run.GetAttachments().AddTail(NewAttachment("note.txt"));

    VSubReportExternalRefs& connections = AddTemplate<VSubReportExternalRefs>({355, 900, 22, 903, 302, 271, 304});
    // Columns 3 and 6 are narrowed to 10 and 15.
    connections.GetColumn(3)->SetWidth(10);
    connections.GetColumn(6)->SetWidth(15);
    connections.GetSubdata()->SetLeadingText("External files");
    PassReport report(kDatabaseReportType, {VReport::flagAppend}, "Database");
    report.SetLineLength(100);
    report.Field(VFullReport::idStaticText, "Database");
    report.SubreportField(1021, connections);
    // One empty pass: the subreport reads the whole database itself.
    report.passes = {Pass{}};
    ExpectFiles(report, "sub_external_refs");
}

TEST_F(FileSubreportTest, ConnectionSizesInBytesKilobytesAndMegabytes)
{
    struct Case {
        ULONGLONG bytes;
        const char* text;
    };
    VSubReportExternalRefs& connections = AddTemplate<VSubReportExternalRefs>({903, 900});
    connections.GetColumn(0)->SetWidth(10);
    // 1023 stays in bytes. 1024 becomes 1.0 kb. 1048575 / 1024 rounds to 1024.0 kb. From 1048576
    // on the size is in Mb, so 3 GiB is 3072.0 Mb.
    for (const Case& c : {Case{1023, "1023.0"}, Case{1024, "1.0 kb"}, Case{1048575, "1024.0 kb"},
                          Case{1048576, "1.0 Mb"}, Case{3 * kGiB, "3072.0 Mb"}}) {
        // Each case rewrites the same file to the new size.
        MakeFile("size.bin", c.bytes);
        auto* section = new VTrailSection;
        section->SetName("Sized");
        section->GetAttachments().AddTail(NewAttachment("size.bin"));
        m_doc.GetTrailSectionList().Insert(section);
        const std::vector<std::string> lines = RunField(1021, connections, Pass{}, kDatabaseReportType);
        ASSERT_EQ(lines.size(), 5u);
        // The size is padded to 11 characters: the column width of 10 plus one separating space.
        EXPECT_EQ(lines[3], "    " + std::string(c.text) + std::string(11 - strlen(c.text), ' ') + "size.bin") << c.bytes;
        // Deleting the sections leaves exactly one for the next case.
        m_doc.GetTrailSectionList().DeleteAll();
    }
}

TEST_F(FileSubreportTest, OnlyTheProgramsDocumentHasAFolder)
{
    report_run_test::TestDocument other;
    // A second document with the same settings, whose reports hold the three templates.
    other.m_setup = m_doc.GetSetup();
    auto* attachments = new VSubReportAttachments;
    auto* connections = new VSubReportExternalRefs;
    auto* sections = new VSubReportTrailSection;
    for (VColumnReport* subreport : std::initializer_list<VColumnReport*>{attachments, connections, sections}) {
        AddCatalogueColumns(*subreport, {355});
        other.m_reports.Insert(subreport);
    }
    VObjectAttachmentList list;
    list.AddTail(NewAttachment("a.txt"));
    VTrailTopography topography;
    // The trail-section subreport needs a topography with one section to run over.
    topography.AddSection(1, 1, -1);
    // Each of the three subreports fails with its own missingDocument code when run on the other
    // document.
    ExpectFailure(FailField(1002, *attachments, Pass{nullptr, nullptr, &list}, other),
                  VReportException::codeMissingObject, VSubReportAttachments::missingDocument);
    ExpectFailure(FailField(1021, *connections, Pass{}, other), VReportException::codeMissingObject,
                  VSubReportExternalRefs::missingDocument);
    ExpectFailure(FailField(1015, *sections, Pass{nullptr, nullptr, nullptr, &topography}, other),
                  VReportException::codeMissingObject, VSubReportTrailSection::missingDocument);
}

} // namespace
