// Sub-reports writing inside their parent's file: what attaching refuses, what the sub-report
// takes of its parent and gives back, its HTML font tag, and page breaks inside it.
#include <gtest/gtest.h>

#include "tests/report_engine/column_report_test_support.h"
#include "tests/report_engine/report_test_support.h"

namespace {

using namespace column_report_test;
using report_test::FlagsOf;

// Each parent's body lambda runs only while Output writes the parent, so every attach and every
// check inside SetBody happens while the parent's file is open. Outside that lambda the parent has
// no stream.
class ReportEmbedTest : public ReportRunFixture {
protected:
    // A column sub-report with one column and the rows a, b and c.
    static void MakeSubreport(TableReport& sub)
    {
        // Id 20 keeps the sub-report apart from the parents, which all take id 10. AttachRefusals
        // sets it to 10 to make a twin, then back to 20 to attach.
        sub.SetID(20);
        // Width 6 is what the expected text shows: the heading pads to "Name  ", and both the
        // "------" under it and the "======" after the rows are six characters.
        sub.Column(300, "Name", 6);
        for (const char* name : {"a", "b", "c"})
            sub.Row({name});
    }
};

// Turns bit positions into a flag word with one shifted bit per entry, so {0, 3} gives 1 | 8 = 9.
// The expected flag words are therefore written as bit numbers and compared with FlagsOf.
constexpr DWORD Bits(std::initializer_list<int> bits)
{
    DWORD flags = 0;
    for (int bit : bits)
        flags |= 1u << bit;
    return flags;
}

TEST_F(ReportEmbedTest, AttachRefusals)
{
    // Until Output runs the body the parent has no open file, so the attach just below is refused.
    BodyReport parent(kReportType, {VReport::flagContinuous, VReport::flagAppend});
    parent.SetID(10);
    TableReport sub(510, {VReport::flagPageNumbers});
    MakeSubreport(sub);
    EXPECT_FALSE(sub.AttachToParent(parent)) << "the parent has no open file";
    // Detaching a sub-report that never attached fails as well.
    EXPECT_FALSE(sub.DetachFromParent());

    TableReport other(511);
    other.SetID(21);
    parent.SetBody([&](BodyReport& p) {
        EXPECT_FALSE(p.AttachToParent(p)) << "the template itself";
        EXPECT_FALSE(p.DetachFromParent()) << "its own run's stream is not borrowed";
        // With the parent's id 10 the attach is refused, and the refusal must leave no stream
        // behind and only the sub-report's own page-number flag, so nothing is half applied.
        sub.SetID(10);
        EXPECT_FALSE(sub.AttachToParent(p)) << "a twin with the same id";
        EXPECT_EQ(sub.GetStream(), nullptr);
        EXPECT_EQ(FlagsOf(sub), Bits({VReport::flagPageNumbers}));
        sub.SetID(20);
        // Back on id 20 the attach succeeds. The next two attaches are refused: one to the same
        // parent while a stream is already held, one to other, which has no open file.
        ASSERT_TRUE(sub.AttachToParent(p));
        EXPECT_FALSE(sub.AttachToParent(p)) << "a template that has a stream";
        EXPECT_FALSE(sub.AttachToParent(other));
        // Detach succeeds once; a second detach finds no borrowed stream.
        EXPECT_TRUE(sub.DetachFromParent());
        EXPECT_FALSE(sub.DetachFromParent());
    });
    Output(parent);
}

TEST_F(ReportEmbedTest, SubreportTakesThePartsOfItsParent)
{
    BodyReport parent(kReportType, {VReport::flagHtml, VReport::flagAppend}, "Parent");
    parent.SetID(10);
    parent.SetLinesPerPage(40);
    parent.SetTopMargin(1);
    parent.SetLineLength(60);
    parent.SetLeftMargin(2);
    VHtmlBody& page = parent.GetHtmlBody();
    page.SetTextColor(4);
    page.SetBackgroundColor(7);
    page.GetFonts().Add(VFont("Courier", VFont::kindFixed));
    page.GetFonts().Add(VFont("Verdana", VFont::kindVariable));
    // The distance unit 0 in the fixture's document setup is what the attached sub-report must see
    // through its run setup.
    m_document.m_setup.SetUnit(VSetup::UnitDistance, 0);

    // own is the sub-report's flag word before attaching; detaching must give back exactly this
    // word.
    const DWORD own = Bits({VReport::flagContinuous, VReport::flagAscending, VReport::flagColorRules,
                            VReport::flagUnitsRow, VReport::flagHtmlInfo, VReport::flagDelimited});
    TableReport sub(510, {VReport::flagContinuous, VReport::flagAscending, VReport::flagColorRules,
                          VReport::flagUnitsRow, VReport::flagHtmlInfo, VReport::flagDelimited});
    MakeSubreport(sub);
    sub.GetHtmlBody().GetFonts().Add(VFont("Arial", VFont::kindVariable));
    // A row counted before attaching shows that attaching starts the row count again at 0.
    sub.CountRow();
    parent.SetBody([&](BodyReport& p) {
        ASSERT_TRUE(sub.AttachToParent(p));
        // The parent's output kind, page numbers and order; of its own only the colouring rules.
        EXPECT_EQ(FlagsOf(sub), Bits({VReport::flagHtml, VReport::flagColorRules}));
        EXPECT_TRUE(sub.IsAttached());
        EXPECT_EQ(sub.GetStream(), p.GetStream());
        EXPECT_EQ(sub.GetDocument(), p.GetDocument());
        EXPECT_EQ(sub.GetParentType(), kReportType);
        EXPECT_EQ(sub.GetRunSetup().GetUnit(VSetup::UnitDistance), 0);
        EXPECT_EQ(sub.GetRowCount(), 0);
        p.Write("<P>");
        sub.WriteTable();
        ASSERT_TRUE(sub.DetachFromParent());
        p.Write("<P>");
    });
    // The font tag is written when the sub-report attaches, before the parent's first "<P>", and
    // closed when it detaches, before the second. The fixed Courier and the sub-report's own Arial
    // do not appear.
    const std::string body = HtmlBodyOf(Output(parent));
    // The sub-report's table stands in its own font tag, the parent's variable-pitch faces.
    EXPECT_EQ(body.substr(0, 30), "<FONT FACE=\"Verdana\">\n<P><TABL");
    EXPECT_EQ(body.substr(body.size() - 19), "</TABLE>\n</FONT><P>");

    // After detaching, the flags are own again and every link to the parent is cleared.
    EXPECT_EQ(FlagsOf(sub), own);
    EXPECT_FALSE(sub.IsAttached());
    EXPECT_EQ(sub.GetStream(), nullptr);
    EXPECT_EQ(sub.GetDocument(), nullptr);
    EXPECT_EQ(sub.GetParentType(), VReport::typeNone);
    // The layout and the page colours stay the last parent's; its fonts and picture do not.
    EXPECT_EQ(sub.GetLinesPerPage(), 40);
    EXPECT_EQ(sub.GetTopMargin(), 1);
    EXPECT_EQ(sub.GetLineLength(), 60);
    EXPECT_EQ(sub.GetLeftMargin(), 2);
    EXPECT_EQ(sub.GetHtmlBody().GetTextColor(), 4);
    EXPECT_EQ(sub.GetHtmlBody().GetBackgroundColor(), 7);
    // The font list ends empty, the sub-report's own Arial included.
    EXPECT_EQ(sub.GetHtmlBody().GetFonts().GetSize(), 0);
}

TEST_F(ReportEmbedTest, FullReportKindGetsTheFixedPitchFaces)
{
    // The parent has html, append and page numbers. The sub-report, built with no flags, takes
    // html and page numbers but not append.
    BodyReport parent(kReportType, {VReport::flagHtml, VReport::flagAppend, VReport::flagPageNumbers}, "Parent");
    parent.SetID(10);
    BodyReport sub(520, {});
    // A full report wants fixed-pitch faces. The parent lists no fonts, so the default fixed list
    // is written.
    sub.SetFullReport(TRUE);
    parent.SetBody([&](BodyReport& p) {
        ASSERT_TRUE(sub.AttachToParent(p));
        EXPECT_EQ(FlagsOf(sub), Bits({VReport::flagHtml, VReport::flagPageNumbers}));
        sub.Write("Fields");
        // The detach result is not checked; the expected text still shows the font tag closed.
        sub.DetachFromParent();
    });
    EXPECT_EQ(HtmlBodyOf(Output(parent)),
              "<FONT FACE=\"Courier New, Lucida Console, Terminal, Fixedsys\">\nFields</FONT>");
}

// A data file has no pages: its sub-reports write continuous text.
TEST_F(ReportEmbedTest, DelimitedParentGivesContinuousText)
{
    BodyReport parent(kReportType, {VReport::flagDelimited, VReport::flagPageNumbers}, "Parent");
    parent.SetID(10);
    // Three lines per page would break inside the six lines the sub-report writes, yet the
    // expected output has no break and no footer.
    parent.SetLinesPerPage(3);
    TableReport sub(510);
    MakeSubreport(sub);
    parent.SetBody([&](BodyReport& p) {
        ASSERT_TRUE(sub.AttachToParent(p));
        // The sub-report becomes continuous but is not itself delimited.
        EXPECT_EQ(FlagsOf(sub), Bits({VReport::flagContinuous, VReport::flagPageNumbers}));
        sub.WriteTable();
        sub.DetachFromParent();
    });
    EXPECT_EQ(Output(parent), "Name  \n------\na     \nb     \nc     \n======\n");
}

TEST_F(ReportEmbedTest, PageBreakInsideTheSubreport)
{
    BodyReport parent(kReportType, {VReport::flagPageNumbers, VReport::flagAppend}, "Parent");
    parent.SetID(10);
    // Six lines per page are filled by "Parent line", the two heading lines and rows a, b and c,
    // so the footer follows c directly.
    parent.SetLinesPerPage(6);
    TableReport sub(510, {}, "Sub");
    MakeSubreport(sub);
    // The default page escape is emptied first, so that only ESC and 'E' are written at the break.
    sub.GetPageEscape().RemoveAll();
    sub.GetPageEscape().Add(0x1B);
    sub.GetPageEscape().Add('E');
    parent.SetBody([&](BodyReport& p) {
        p.Write("Parent line");
        p.NewLine(1);
        ASSERT_TRUE(sub.AttachToParent(p));
        sub.WriteTable();
        sub.DetachFromParent();
        p.Write("End");
        p.NewLine(1);
    });
    // Each footer pads its report name so that "Page N" ends at column 76: "Sub" (3) + 67 spaces +
    // "Page 1" (6) = 76. The parent's own footer, with its escape byte and name, closes page 2.
    const std::string headings = "Name  \n------\n";
    // The sub-report's own escape bytes and name, the shared page number, its own headings again.
    EXPECT_EQ(Output(parent), "Parent line\n" + headings + "a     \nb     \nc     " + "\x1B" "ESub" +
                                  std::string(76 - 3 - 6, ' ') + "Page 1\n\n" + headings + "======\nEnd" +
                                  "\x06Parent" + std::string(76 - 6 - 6, ' ') + "Page 2\n\n");
}

} // namespace
