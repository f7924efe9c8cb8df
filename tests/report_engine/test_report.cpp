/*
 * Checks VReport templates: what a new template holds, which output kind the flags choose, the
 * stored form at each revision and which members the flags store, copying and copying defaults,
 * type names, reference counts and the output-file list. Bits turns bit numbers into a flag word,
 * and SampleReport sets every stored member away from its default through the protected members.
 * EscapeOf, OutputFilesOf and ExpectLayout turn a template into plain values to compare, and
 * StoreBytes, ReportBytes and LoadAll give the byte forms and loads.
 */
#include <gtest/gtest.h>

#include "report/engine/VReport.h"
#include "tests/report_engine/report_test_support.h"

namespace {

using namespace report_test;

class ReportTest : public CoreTest {};

// Each number sets that bit, so Bits({3, 7}) is 0x88.
constexpr DWORD Bits(std::initializer_list<int> bits)
{
    DWORD flags = 0;
    for (int bit : bits)
        flags |= 1u << bit;
    return flags;
}

// A template with every stored member away from its default.
class SampleReport : public VReport {
public:
    SampleReport(int type, DWORD flags)
    {
        m_nType = type;
        m_dwFlags = flags;
        SetName("Rides 2018");
        SetID(12);
        m_pageEscape.RemoveAll();
        m_pageEscape.Add(0x1B);
        m_pageEscape.Add(0x45);
        m_strAuthor = "Ann";
        m_wOwnUnits = 0x0055;
        m_lastUsed = VDateTime(3, 5, 2018, 3600.5f);
        m_dwUsageCount = 42;
        m_wFolderId = 7;
        m_outputFiles[0] = "/tmp/r1.txt";
        m_outputFiles[2] = "/tmp/r3.txt";
        m_wGroup = 4;
        m_wLinesPerPage = 60;
        m_wTopMargin = 2;
        m_wLineLength = 100;
        m_wLeftMargin = 3;
        m_strNotes = "Weekly notes";
        m_htmlBody.SetTextColor(9);
        m_htmlBody.SetBackgroundColor(7);
        m_htmlBody.GetFonts().Add(VFont("Courier New", VFont::kindFixed));
    }
};

std::vector<BYTE> EscapeOf(const VReport& report)
{
    const CByteArray& escape = report.GetPageEscape();
    return std::vector<BYTE>(escape.GetData(), escape.GetData() + escape.GetSize());
}

// One entry per slot, empty slots included, so a new template gives six empty strings.
std::vector<std::string> OutputFilesOf(const VReport& report)
{
    std::vector<std::string> files;
    for (int n = 0; n < report.GetOutputFileCount(); ++n) {
        CString name;
        report.GetOutputFile(n, name);
        files.push_back(name.GetString());
    }
    return files;
}

void ExpectLayout(const VReport& report, WORD linesPerPage, WORD topMargin, WORD lineLength, WORD leftMargin)
{
    EXPECT_EQ(report.GetLinesPerPage(), linesPerPage);
    EXPECT_EQ(report.GetTopMargin(), topMargin);
    EXPECT_EQ(report.GetLineLength(), lineLength);
    EXPECT_EQ(report.GetLeftMargin(), leftMargin);
}

// Both constructors give flag bits 3 and 7, 80 lines per page, no top margin, line length 76, no
// left margin, six empty output slots and own units 0xFFFF. Only the default constructor takes
// type 903 and a one-byte escape; the typed one has no escape bytes.
TEST_F(ReportTest, NewTemplates)
{
    VReport report;
    VReport typed(900);
    for (const VReport* r : {&report, &typed}) {
        EXPECT_EQ(FlagsOf(*r), Bits({3, 7}));
        ExpectLayout(*r, 80, 0, 76, 0);
        EXPECT_EQ(OutputFilesOf(*r), std::vector<std::string>(6));
        EXPECT_EQ(OwnUnitsOf(*r), 0xFFFF);
        EXPECT_TRUE(r->GetLastUsed().IsNoDate());
        EXPECT_EQ(r->GetUsageCount(), 0u);
        EXPECT_EQ(r->GetFolderId(), 0);
        EXPECT_EQ(r->GetSelectGroup(), 0);
        EXPECT_TRUE(r->GetAuthor().IsEmpty());
        EXPECT_TRUE(r->GetNotes().IsEmpty());
        EXPECT_FALSE(r->IsOutputFileListChanged());
        EXPECT_EQ(r->GetHtmlBody().GetBackgroundColor(), 15);
        EXPECT_EQ(r->GetOutputKind(), VReport::outputContinuous);
    }
    EXPECT_EQ(report.GetReportType(), 903);
    EXPECT_EQ(EscapeOf(report), std::vector<BYTE>{0x06});
    EXPECT_EQ(typed.GetReportType(), 900);
    EXPECT_TRUE(EscapeOf(typed).empty());
}

// Bit 22 wins over bit 3, and bit 3 over bit 2; with none of them the kind is paged, and bits 0,
// 1, 4, 7 and 24 change nothing.
TEST_F(ReportTest, OutputKindFollowsDelimitedThenContinuousThenHtml)
{
    const struct {
        DWORD flags;
        int kind;
    } cases[] = {
        {0, VReport::outputPaged},
        {Bits({2}), VReport::outputHtml},
        {Bits({3}), VReport::outputContinuous},
        {Bits({2, 3}), VReport::outputContinuous},
        {Bits({22}), VReport::outputDelimited},
        {Bits({2, 3, 22}), VReport::outputDelimited},
        {Bits({0, 1, 4, 7, 24}), VReport::outputPaged},
    };
    for (const auto& c : cases) {
        SampleReport report(4, c.flags);
        EXPECT_EQ(report.GetOutputKind(), c.kind) << std::hex << c.flags;
    }
}

// Every stored field of a paged template with own units and of an HTML template, read from the
// layout of each revision: present from the revision that brought it, else at its default.
TEST_F(ReportTest, ReadsEveryRevisionLayout)
{
    const DWORD pagedFlags = Bits({4, 8, 12, 15});
    const DWORD htmlFlags = Bits({2, 7, 8});
    for (DWORD flags : {pagedFlags, htmlFlags}) {
        SampleReport sample(4, flags);
        const bool html = flags == htmlFlags;
        // The form StoreBytes writes now is the revision 155 layout.
        EXPECT_EQ(StoreBytes(sample), ReportBytes(sample, 155)) << "stored form, html " << html;
        for (WORD revision : {100, 101, 112, 113, 129, 130, 131, 132, 155}) {
            SCOPED_TRACE(testing::Message() << "revision " << revision << ", html " << html);
            VReport loaded;
            LoadAll(loaded, ReportBytes(sample, revision), revision);
            EXPECT_EQ(loaded.GetID(), 12);
            EXPECT_EQ(loaded.GetName(), "Rides 2018");
            EXPECT_EQ(loaded.GetReportType(), 4);
            EXPECT_EQ(FlagsOf(loaded), flags);
            EXPECT_EQ(loaded.GetNotes(), "Weekly notes");
            EXPECT_EQ(loaded.GetSelectGroup(), 4);
            ExpectLayout(loaded, 60, 2, 100, 3);
            EXPECT_EQ(OutputFilesOf(loaded), OutputFilesOf(sample));
            EXPECT_EQ(OwnUnitsOf(loaded), html ? 0xFFFF : 0x0055);

            // Members a revision lacks keep their defaults: author and fonts come from 101, last
            // use from 113, folder from 130 and usage count from 132. The escape bytes are read
            // only for the non-HTML template from 101, the body colours only for the HTML one, and
            // the own units only for the paged one.
            EXPECT_EQ(loaded.GetAuthor(), revision >= 101 ? "Ann" : "");
            EXPECT_EQ(loaded.GetLastUsed(), revision >= 113 ? sample.GetLastUsed() : VDateTime());
            const bool escape = !html && revision >= 101;
            EXPECT_EQ(EscapeOf(loaded), escape ? EscapeOf(sample) : std::vector<BYTE>{0x06});
            EXPECT_EQ(loaded.GetFolderId(), revision >= 130 ? 7 : 0);
            EXPECT_EQ(loaded.GetUsageCount(), revision >= 132 ? 42u : 0u);
            EXPECT_EQ(loaded.GetHtmlBody().GetTextColor(), html ? 9 : 0);
            EXPECT_EQ(loaded.GetHtmlBody().GetFonts().GetSize(), html && revision >= 101 ? 1 : 0);
        }
    }
}

TEST_F(ReportTest, FlagsChooseWhatIsStored)
{
    const struct {
        int type;
        DWORD flags;
        bool escape;
        bool body;
    } cases[] = {
        {4, 0, true, false},                   // paged
        {4, Bits({22}), true, false},          // delimited
        {4, Bits({2}), false, true},           // HTML
        {4, Bits({3}), false, false},          // continuous
        {900, Bits({2, 3}), true, true},       // the default template keeps its escape bytes
    };
    // A member that was not stored loads as its default, the one-byte escape and text colour 0.
    // Paged and delimited keep the escape, HTML keeps the body, continuous keeps neither, and type
    // 900 keeps both whatever its flags.
    for (const auto& c : cases) {
        SampleReport sample(c.type, c.flags);
        VReport loaded;
        LoadAll(loaded, StoreBytes(sample), 155);
        EXPECT_EQ(EscapeOf(loaded), c.escape ? EscapeOf(sample) : std::vector<BYTE>{0x06}) << c.type << " " << c.flags;
        EXPECT_EQ(loaded.GetHtmlBody().GetTextColor(), c.body ? 9 : 0) << c.type << " " << c.flags;
    }
}

// Type 24 with bit 21 stores only the named part, type, flags, folder id, group and notes; on load
// the layout, output files, author, escape and usage count stay at their defaults.
TEST_F(ReportTest, SubFolderEntryStoresOnlyItsPlace)
{
    SampleReport folder(24, Bits({21}));
    std::vector<BYTE> stored = StoreBytes(folder);
    ByteWriter expected;
    PutNamedPart(expected, folder).Put<WORD>(24).Put<DWORD>(Bits({21}));
    expected.Put<WORD>(7).Put<WORD>(4).PutString("Weekly notes");
    EXPECT_EQ(stored, expected.Bytes());

    VReport loaded;
    LoadAll(loaded, stored, 155);
    EXPECT_EQ(loaded.GetFolderId(), 7);
    EXPECT_EQ(loaded.GetSelectGroup(), 4);
    EXPECT_EQ(loaded.GetNotes(), "Weekly notes");
    ExpectLayout(loaded, 80, 0, 76, 0);
    EXPECT_EQ(OutputFilesOf(loaded), std::vector<std::string>(6));
    EXPECT_TRUE(loaded.GetAuthor().IsEmpty());
    EXPECT_EQ(EscapeOf(loaded), std::vector<BYTE>{0x06});
    EXPECT_EQ(loaded.GetUsageCount(), 0u);
}

// With the own-units flag cleared before storing, the units are not written and the loaded
// template has 0xFFFF, whatever units the sample held.
TEST_F(ReportTest, OwnUnitsAreDroppedWithTheirFlag)
{
    SampleReport sample(4, Bits({15}));
    sample.SetOwnUnitMetric(0, FALSE);
    EXPECT_FALSE(sample.IsOwnUnitMetric(0));
    sample.SetFlag(VReport::flagOwnUnits, FALSE);
    VReport loaded;
    LoadAll(loaded, StoreBytes(sample), 155);
    EXPECT_EQ(OwnUnitsOf(loaded), 0xFFFF);
}

// The copy constructor gives id 0 and no author, last use or output files, and the list counts as
// unchanged; name, type, flags, folder, group, layout, escape, body, own units, usage count and
// notes all come across. CopyFrom keeps the target's id, type and output files, takes the author
// as well, and still leaves last use empty.
TEST_F(ReportTest, CopiesKeepWhatTheyShould)
{
    SampleReport source(4, Bits({2, 8}));
    source.PushOutputFile("/tmp/new.txt");

    VReport copy(source);
    EXPECT_EQ(copy.GetID(), 0);
    EXPECT_EQ(copy.GetName(), "Rides 2018");
    EXPECT_EQ(copy.GetReportType(), 4);
    EXPECT_EQ(FlagsOf(copy), Bits({2, 8}));
    EXPECT_EQ(copy.GetFolderId(), 7);
    EXPECT_EQ(copy.GetSelectGroup(), 4);
    ExpectLayout(copy, 60, 2, 100, 3);
    EXPECT_EQ(EscapeOf(copy), EscapeOf(source));
    EXPECT_EQ(copy.GetHtmlBody().GetTextColor(), 9);
    EXPECT_EQ(OwnUnitsOf(copy), 0x0055);
    EXPECT_EQ(copy.GetUsageCount(), 42u);
    EXPECT_EQ(copy.GetNotes(), "Weekly notes");
    EXPECT_TRUE(copy.GetAuthor().IsEmpty());
    EXPECT_TRUE(copy.GetLastUsed().IsNoDate());
    EXPECT_EQ(copy.GetOutputFileCount(), 0);
    EXPECT_FALSE(copy.IsOutputFileListChanged());

    VReport target(22);
    target.SetID(30);
    target.PushOutputFile("/tmp/own.txt");
    target.CopyFrom(source);
    EXPECT_EQ(target.GetID(), 30);
    EXPECT_EQ(target.GetName(), "Rides 2018");
    EXPECT_EQ(target.GetReportType(), 22);
    EXPECT_EQ(FlagsOf(target), Bits({2, 8}));
    EXPECT_EQ(target.GetFolderId(), 7);
    EXPECT_EQ(target.GetSelectGroup(), 4);
    ExpectLayout(target, 60, 2, 100, 3);
    EXPECT_EQ(EscapeOf(target), EscapeOf(source));
    EXPECT_EQ(target.GetHtmlBody().GetFonts().GetSize(), 1);
    EXPECT_EQ(target.GetAuthor(), "Ann");
    EXPECT_EQ(OwnUnitsOf(target), 0x0055);
    EXPECT_EQ(target.GetUsageCount(), 42u);
    EXPECT_EQ(target.GetNotes(), "Weekly notes");
    EXPECT_TRUE(target.GetLastUsed().IsNoDate());
    EXPECT_EQ(OutputFilesOf(target)[0], "/tmp/own.txt");
}

// CopyDefaults takes flags, layout and escape from the default template, but the HTML body only
// when the flags hold bit 2, so Bits({4}) leaves text colour 0. Author, notes, group, folder and
// type stay the new template's own.
TEST_F(ReportTest, DefaultsCopyLayoutFlagsAndHtmlOnlyForHtml)
{
    for (DWORD flags : {Bits({2, 7}), Bits({4})}) {
        SampleReport defaults(900, flags);
        VReport created(4);
        created.CopyDefaults(defaults);
        EXPECT_EQ(FlagsOf(created), flags);
        ExpectLayout(created, 60, 2, 100, 3);
        EXPECT_EQ(EscapeOf(created), EscapeOf(defaults));
        EXPECT_EQ(created.GetHtmlBody().GetTextColor(), flags == Bits({4}) ? 0 : 9);
        EXPECT_TRUE(created.GetAuthor().IsEmpty());
        EXPECT_TRUE(created.GetNotes().IsEmpty());
        EXPECT_EQ(created.GetSelectGroup(), 0);
        EXPECT_EQ(created.GetFolderId(), 0);
        EXPECT_EQ(created.GetReportType(), 4);
    }
}

// In this table, 62 and 499 fall between named ranges and give "Unknown report type", as do 528,
// 900, 902, 903 and -1; 901 is the only named type above 527. 504 and 512 share one name.
// GetTypeName on a template uses its own type.
TEST_F(ReportTest, TypeNames)
{
    const struct {
        int type;
        const char* name;
    } cases[] = {
        {0, "Monthly biking report"},  {31, "Short training report"},    {58, "Pathfinder report"},
        {61, "Daily report"},          {62, "Unknown report type"},      {499, "Unknown report type"},
        {500, "Checkpoint subreport"}, {504, "Maintenance subreport"},   {512, "Maintenance subreport"},
        {510, "Training entries subreport"}, {527, "User-defined value usage"}, {528, "Unknown report type"},
        {900, "Unknown report type"},  {901, "Group report"},            {902, "Unknown report type"},
        {903, "Unknown report type"},  {-1, "Unknown report type"},
    };
    for (const auto& c : cases)
        EXPECT_STREQ(VReport::GetTypeNameById(c.type), c.name) << c.type;
    EXPECT_STREQ(VReport(59).GetTypeName(), "Statistical report");
}

// Type 10 never counts: both calls return 0 and the group stays 7. Type 500 counts up and down,
// and a decrement at 0 stays at 0.
TEST_F(ReportTest, ReferenceCountOfSubreports)
{
    VReport report(10);
    report.SetSelectGroup(7);
    EXPECT_EQ(report.AdjustRefCount(TRUE), 0);
    EXPECT_EQ(report.AdjustRefCount(FALSE), 0);
    EXPECT_EQ(report.GetRefCount(), 0);
    EXPECT_EQ(report.GetSelectGroup(), 7);

    VReport subreport(500);
    EXPECT_EQ(subreport.AdjustRefCount(FALSE), 0);
    EXPECT_EQ(subreport.AdjustRefCount(TRUE), 1);
    EXPECT_EQ(subreport.AdjustRefCount(TRUE), 2);
    EXPECT_EQ(subreport.AdjustRefCount(FALSE), 1);
    EXPECT_EQ(subreport.GetRefCount(), 1);
}

// Each push puts the name first, and the six slots keep the six latest names, newest first.
// Pushing the name already first changes nothing. "A" differs from "a" and pushes out the oldest
// "f", and pushing the listed "d" moves it to the front without a second copy. With zero slots a
// push keeps nothing.
TEST_F(ReportTest, PushingOutputFiles)
{
    VReport report;
    for (const char* name : {"f", "e", "d", "c", "b", "a"})
        report.PushOutputFile(name);
    EXPECT_TRUE(report.IsOutputFileListChanged());
    EXPECT_EQ(OutputFilesOf(report), (std::vector<std::string>{"a", "b", "c", "d", "e", "f"}));

    // A template fresh from the file: nothing changed yet.
    VReport loaded;
    LoadAll(loaded, StoreBytes(report), 155);
    loaded.PushOutputFile("a");
    EXPECT_FALSE(loaded.IsOutputFileListChanged());
    loaded.PushOutputFile("A");
    EXPECT_TRUE(loaded.IsOutputFileListChanged());
    EXPECT_EQ(OutputFilesOf(loaded), (std::vector<std::string>{"A", "a", "b", "c", "d", "e"}));
    loaded.PushOutputFile("d");
    EXPECT_EQ(OutputFilesOf(loaded), (std::vector<std::string>{"d", "A", "a", "b", "c", "e"}));

    VReport none(4);
    none.SetOutputFileCount(0);
    none.PushOutputFile("x");
    EXPECT_EQ(none.GetOutputFileCount(), 0);
}

// An index outside 0 to 5 returns FALSE and leaves the name untouched; an empty slot in range also
// returns FALSE but empties it. Growing the count adds empty slots and shrinking keeps the front
// ones. ClearOutputFiles returns 1 here and empties the one slot.
TEST_F(ReportTest, ReadingResizingAndClearingOutputFiles)
{
    VReport report;
    report.PushOutputFile("/tmp/a.txt");
    CString name = "kept";
    EXPECT_FALSE(report.GetOutputFile(-1, name));
    EXPECT_FALSE(report.GetOutputFile(6, name));
    EXPECT_EQ(name, "kept");
    EXPECT_FALSE(report.GetOutputFile(1, name));
    EXPECT_TRUE(name.IsEmpty());
    EXPECT_TRUE(report.GetOutputFile(0, name));
    EXPECT_EQ(name, "/tmp/a.txt");

    report.SetOutputFileCount(8);
    EXPECT_EQ(OutputFilesOf(report), (std::vector<std::string>{"/tmp/a.txt", "", "", "", "", "", "", ""}));
    report.SetOutputFileCount(1);
    EXPECT_EQ(OutputFilesOf(report), (std::vector<std::string>{"/tmp/a.txt"}));
    EXPECT_EQ(report.ClearOutputFiles(), 1);
    EXPECT_EQ(OutputFilesOf(report), (std::vector<std::string>{""}));
}

// After the pushes the list runs d, a, b, c and two empty slots. The first call matches the folder
// without regard to case and replaces it in a.txt and b.htm, returning 2. The second replaces it
// only in d.txt, since c.txt sits in a sub-folder, and empty names are left alone.
TEST_F(ReportTest, ReplacingTheOutputFolder)
{
    VReport report;
    for (const char* name :
         {"", "/home/ann/reports/sub/c.txt", "c:\\REPORTS\\b.htm", "C:\\Reports\\a.txt", "/home/ann/reports/d.txt"})
        report.PushOutputFile(name);
    EXPECT_EQ(report.ReplaceOutputFolder("C:\\Reports\\", "/home/ann/out/"), 2);
    EXPECT_EQ(report.ReplaceOutputFolder("/home/ann/reports/", "/srv/"), 1);
    EXPECT_EQ(OutputFilesOf(report), (std::vector<std::string>{"/srv/d.txt", "/home/ann/out/a.txt",
                                                               "/home/ann/out/b.htm", "/home/ann/reports/sub/c.txt",
                                                               "", ""}));
}

// Image by type and flags: type 4 with bit 22 gives 15 while type 900 with it gives 16, and type
// 901 gives 13 with or without bit 2.
TEST_F(ReportTest, TreeImages)
{
    const struct {
        int type;
        DWORD flags;
        int image;
    } cases[] = {
        {4, Bits({22}), 15},         {900, Bits({22, 7, 2}), 16},  {0, Bits({2}), 10},       {54, Bits({0}), 5},
        {45, 0, 4},                  {3, Bits({2}), 11},           {61, Bits({2, 7}), 12},   {47, 0, 6},
        {53, Bits({7}), 7},          {58, Bits({0}), 8},           {30, Bits({0, 7}), 9},    {901, Bits({2}), 13},
        {901, 0, 13},                {60, Bits({2, 7}), 10},       {500, Bits({0, 7}), 4},
    };
    for (const auto& c : cases) {
        SampleReport report(c.type, c.flags);
        EXPECT_EQ(report.GetImageIndex(), c.image) << c.type << " " << c.flags;
    }
}

} // namespace
