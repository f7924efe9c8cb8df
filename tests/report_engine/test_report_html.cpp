// HTML output: escaping with the link exemption, the BODY tag and font list of the head, header
// colours, alignment blocks, free text, the summary table and the table builder.
#include <gtest/gtest.h>

#include "afx/CFile.h"
#include "win/CProfileStore.h"
#include "tests/report_engine/report_run_test_support.h"

namespace {

using namespace report_run_test;

// HtmlOutput runs one body lambda through a fresh appending HTML report and returns only its page
// body. BodyTagOf reads the whole output, because the BODY tag lies outside that body.
class ReportHtmlTest : public ReportRunFixture {
protected:
    // The page body of an HTML report of the flags (appending: no header) written by the body.
    std::string HtmlOutput(BodyReport::Body body, int background = VHtmlBody::colorWhite, WORD leftMargin = 0)
    {
        BodyReport report(kReportType, {VReport::flagHtml, VReport::flagAppend});
        // The background is a parameter because header colours depend on it.
        report.GetHtmlBody().SetBackgroundColor(background);
        // The left margin is passed so a test can show that HTML free text ignores it.
        report.SetLeftMargin(leftMargin);
        report.SetBody(std::move(body));
        return HtmlBodyOf(Output(report));
    }

    // The BODY tag of the page.
    std::string BodyTagOf(BodyReport& report)
    {
        // Returns the first line starting with "<BODY", or an empty string if there is none, so a
        // missing tag fails the comparison instead of throwing.
        for (const std::string& line : SplitLines(Output(report)))
            if (line.starts_with("<BODY"))
                return line;
        return std::string();
    }
};

// Flags shared by the escaping, BODY tag and header-colour cases.
const std::initializer_list<int> kHtml = {VReport::flagHtml, VReport::flagAppend};

TEST_F(ReportHtmlTest, EscapingKeepsOnlyPlainLinks)
{
    BodyReport report(kReportType, kHtml);
    // A link stays markup only when all of it matches: uppercase "<A", spaces, "HREF=", one quoted
    // or bare value, nothing else in the tag, non-empty plain text, then "</A>". A nested tag,
    // extra attribute, open quote, lowercase, missing space or missing "</A>" makes the whole link
    // text. Inside a kept link, "&" stays raw while letters still become entities.
    const struct {
        const char* text;
        const char* escaped;
    } cases[] = {
        {"A&B øö", "A&amp;B &oslash;&#246;"},
        {"æøåÆØÅäÄéÉõÕ", "&aelig;&oslash;&aring;&AElig;&Oslash;&Aring;&auml;&Auml;&eacute;&Eacute;&otilde;&Otilde;"},
        {"x > y, \xF0\x9F\x98\x80", "x &gt; y, &#128512;"},
        {"one\r\ntwo", "one\ntwo"},
        {"see <A HREF=x.htm>here</A> & more", "see <A HREF=x.htm>here</A> &amp; more"},
        {"a < b <A HREF=x>y</A>", "a &lt; b <A HREF=x>y</A>"},
        {"<A  HREF=\"my file.htm\">Søren & co</A>", "<A  HREF=\"my file.htm\">S&oslash;ren & co</A>"},
        {"<A HREF='x'>y</A><", "<A HREF='x'>y</A>&lt;"},
        {"<A HREF=x><B>y</B></A>", "&lt;A HREF=x&gt;&lt;B&gt;y&lt;/B&gt;&lt;/A&gt;"},
        {"<A HREF=x onclick=z>y</A>", "&lt;A HREF=x onclick=z&gt;y&lt;/A&gt;"},
        {"<A HREF=\"x>y</A>", "&lt;A HREF=\"x&gt;y&lt;/A&gt;"},
        {"<A HREF=x></A>", "&lt;A HREF=x&gt;&lt;/A&gt;"},
        {"<A HREF=x>y", "&lt;A HREF=x&gt;y"},
        {"<a href=x>y</a>", "&lt;a href=x&gt;y&lt;/a&gt;"},
        {"<AHREF=x>y</A>", "&lt;AHREF=x&gt;y&lt;/A&gt;"},
        // Links that go to the web, mail or a file, or lead to another page beside it, stay links.
        {"<A HREF=\"https://example.org/a?b=c:d\">site</A>", "<A HREF=\"https://example.org/a?b=c:d\">site</A>"},
        {"<A HREF=HTTP://example.org>x</A>", "<A HREF=HTTP://example.org>x</A>"},
        {"<A HREF='mailto:ann@example.org'>Ann</A>", "<A HREF='mailto:ann@example.org'>Ann</A>"},
        {"<A HREF=\"file:///home/ann/r.htm\">r</A>", "<A HREF=\"file:///home/ann/r.htm\">r</A>"},
        {"<A HREF=\"sub/page.htm#top\">p</A>", "<A HREF=\"sub/page.htm#top\">p</A>"},
        {"<A HREF=\"page.htm?at=8:30\">p</A>", "<A HREF=\"page.htm?at=8:30\">p</A>"},
        // A link that runs or carries something is text.
        {"<A HREF=\"javascript:alert(1)\">x</A>", "&lt;A HREF=\"javascript:alert(1)\"&gt;x&lt;/A&gt;"},
        {"<A HREF=JavaScript:alert(1)>x</A>", "&lt;A HREF=JavaScript:alert(1)&gt;x&lt;/A&gt;"},
        {"<A HREF='vbscript:x'>x</A>", "&lt;A HREF='vbscript:x'&gt;x&lt;/A&gt;"},
        {"<A HREF=\"data:text/html,x\">x</A>", "&lt;A HREF=\"data:text/html,x\"&gt;x&lt;/A&gt;"},
        {"<A HREF=\" javascript:x\">x</A>", "&lt;A HREF=\" javascript:x\"&gt;x&lt;/A&gt;"},
        {"<A HREF=\"java\tscript:x\">x</A>", "&lt;A HREF=\"java\tscript:x\"&gt;x&lt;/A&gt;"},
        {"<A HREF=\"&#106;avascript:x\">x</A>", "&lt;A HREF=\"&amp;#106;avascript:x\"&gt;x&lt;/A&gt;"},
        {"<A HREF=\"javascript&colon;x\">x</A>", "&lt;A HREF=\"javascript&amp;colon;x\"&gt;x&lt;/A&gt;"},
    };
    // Letters with a named entity in the escaper's table get it (ø, ä, é), others such as ö get a
    // decimal reference. A four-byte UTF-8 character gives one reference, not one per byte, and CR
    // LF becomes a lone LF.
    for (const auto& c : cases)
        EXPECT_EQ(report.HtmlEscape(c.text), c.escaped) << c.text;

    // Without flagHtml, HtmlEscape returns its input unchanged.
    BodyReport text(kReportType, {});
    EXPECT_EQ(text.HtmlEscape("A&B <x> ø"), "A&B <x> ø");
}

TEST_F(ReportHtmlTest, BodyTagColoursAndBackgroundPicture)
{
    BodyReport report(kReportType, kHtml);
    // Colour 0 is written #000000 and 15 #FFFFFF. With no picture the tag carries only TEXT and
    // BGCOLOR.
    report.GetHtmlBody().SetTextColor(0);
    report.GetHtmlBody().SetBackgroundColor(15);
    EXPECT_EQ(BodyTagOf(report), "<BODY TEXT=\"#000000\" BGCOLOR=\"#FFFFFF\">");

    report.GetHtmlBody().SetTextColor(12);
    // A picture path naming no file adds neither BACKGROUND nor BGPROPERTIES. The expected tag
    // shows BGCOLOR #000000 at this point, not the earlier #FFFFFF.
    report.GetHtmlBody().SetBackgroundPicture((m_folder + "/missing.png").c_str());
    report.GetHtmlBody().SetBackgroundFixed(TRUE);
    EXPECT_EQ(BodyTagOf(report), "<BODY TEXT=\"#0000FF\" BGCOLOR=\"#000000\">");

    const std::string picture = m_folder + "/sky \"blue\" & grey.png";
    // An empty file is created so the picture exists. Its name holds quotes and an ampersand,
    // which must come out as &quot; and &amp; in the attribute.
    CFile(picture.c_str(), CFile::modeCreate | CFile::modeWrite).Close();
    report.GetHtmlBody().SetBackgroundPicture(picture.c_str());
    // With an existing picture, BACKGROUND with a FILE: prefix takes the place of BGCOLOR.
    EXPECT_EQ(BodyTagOf(report), "<BODY TEXT=\"#0000FF\" BACKGROUND=\"FILE:" + m_folder +
                                     "/sky &quot;blue&quot; &amp; grey.png\" BGPROPERTIES=\"FIXED\">");
    report.GetHtmlBody().SetBackgroundFixed(FALSE);
    // BGPROPERTIES="FIXED" is written only while the background is fixed.
    EXPECT_EQ(BodyTagOf(report), "<BODY TEXT=\"#0000FF\" BACKGROUND=\"FILE:" + m_folder +
                                     "/sky &quot;blue&quot; &amp; grey.png\">");
}

TEST_F(ReportHtmlTest, FontListOfThePitchTheReportWants)
{
    // A full report lists the fixed-pitch faces of the page's fonts and any other report the
    // variable-pitch ones, joined with ", ". When no face of the wanted pitch is listed, each kind
    // falls back to its own default list.
    const struct {
        std::vector<VFont> fonts;
        BOOL full;
        const char* tag;
    } cases[] = {
        {{VFont("Georgia", VFont::kindVariable), VFont("Courier New", VFont::kindFixed)}, TRUE,
         "<FONT FACE=\"Courier New\">"},
        {{VFont("Georgia", VFont::kindVariable), VFont("Courier New", VFont::kindFixed),
          VFont("Verdana", VFont::kindVariable)},
         FALSE, "<FONT FACE=\"Georgia, Verdana\">"},
        {{}, TRUE, "<FONT FACE=\"Courier New, Lucida Console, Terminal, Fixedsys\">"},
        {{VFont("Georgia", VFont::kindVariable)}, TRUE,
         "<FONT FACE=\"Courier New, Lucida Console, Terminal, Fixedsys\">"},
        {{VFont("Courier", VFont::kindFixed)}, FALSE, "<FONT FACE=\"Times New Roman, Ariel, MS Sans Serif\">"},
    };
    for (const auto& c : cases) {
        BodyReport report(kReportType, kHtml);
        report.SetFullReport(c.full);
        for (const VFont& font : c.fonts)
            report.GetHtmlBody().GetFonts().Add(font);
        const std::vector<std::string> lines = SplitLines(Output(report));
        // The tag must appear as a whole line somewhere in the output.
        EXPECT_NE(std::find(lines.begin(), lines.end(), c.tag), lines.end()) << c.tag;
    }
}

TEST_F(ReportHtmlTest, HeaderColoursFollowTheBackground)
{
    BodyReport report(kReportType, kHtml);
    // Each row gives the colours of headers 0 to 3 for one background. Header 4 is out of range
    // (-1), and a picture background gives -1 for every header.
    const struct {
        int background;
        std::vector<int> colors;
    } cases[] = {
        {0, {10, 11, 14, 7}},
        {7, {12, 2, 4, 5}},
        {15, {4, 2, 9, 4}},
        {VHtmlBody::backgroundIsPicture, {-1, -1, -1, -1}},
    };
    for (const auto& c : cases) {
        report.GetHtmlBody().SetBackgroundColor(c.background);
        for (int header = 0; header < 4; ++header)
            EXPECT_EQ(report.GetHeaderColor(header), c.colors[(size_t)header]) << c.background << " " << header;
        EXPECT_EQ(report.GetHeaderColor(4), -1);
    }
    report.GetHtmlBody().SetBackgroundColor(0);
    // With the HtmlColoredHeader profile option off, headers get -1 even on a coloured background.
    AfxGetProfileStore().WriteProfileInt("Options", "HtmlColoredHeader", 0);
    EXPECT_EQ(report.GetHeaderColor(1), -1);
}

TEST_F(ReportHtmlTest, AlignedLinesShareTheirBlock)
{
    // With the white background, header 1 is written #008000 and header 2 #FF0000, and -1 is plain
    // text. The first left line, with no block open, gets none. Centre opens <CENTER>, a later
    // left line a quoted DIV ALIGN="LEFT", and right an unquoted DIV ALIGN=RIGHT, each change
    // closing the open block first. textNewBlock opens a block although the alignment stays right.
    EXPECT_EQ(HtmlOutput([](BodyReport& r) {
                  r.WriteAlignedText("a", VReport::alignLeft, -1, VReport::textFrame);
                  r.WriteAlignedText("b", VReport::alignCenter, -1, 0);
                  r.WriteAlignedText("c & d", VReport::alignCenter, 1, 0);
                  r.WriteAlignedText("e", VReport::alignLeft, 2, 0);
                  r.WriteAlignedText("f", VReport::alignRight, -1, 0);
                  r.WriteAlignedText("g", VReport::alignRight, -1, VReport::textNewBlock);
                  r.WriteAlignedText("", VReport::alignLeft, -1, VReport::textCloseBlock);
                  r.WriteAlignedText("h", VReport::alignRight, -1, 0);
                  r.WriteAlignedText("", VReport::alignLeft, -1, VReport::textCloseBlock);
                  r.WriteAlignedText("", VReport::alignLeft, -1, VReport::textCloseBlock);
              }),
              "a<BR>\n"
              "<CENTER>b<BR>\n"
              "<FONT COLOR=\"#008000\">c &amp; d</FONT><BR>\n"
              "</CENTER><DIV ALIGN=\"LEFT\"><FONT COLOR=\"#FF0000\">e</FONT><BR>\n"
              "</DIV><DIV ALIGN=RIGHT>f<BR>\n"
              "<DIV ALIGN=RIGHT>g<BR>\n"
              "</DIV><DIV ALIGN=RIGHT>h<BR>\n"
              "</DIV>");

    // With coloured headers off, the header line is plain text inside its <CENTER>.
    AfxGetProfileStore().WriteProfileInt("Options", "HtmlColoredHeader", 0);
    EXPECT_EQ(HtmlOutput([](BodyReport& r) { r.WriteAlignedText("c", VReport::alignCenter, 1, 0); }),
              "<CENTER>c<BR>\n");
}

TEST_F(ReportHtmlTest, FreeTextLinesAndPages)
{
    // HTML free text keeps no line count: WriteLeftMargin, WriteTextString, NewLine and NeedLines
    // all return 0, the margin of 4 writes no spaces, and the 100-character line is not wrapped.
    EXPECT_EQ(HtmlOutput(
                  [](BodyReport& r) {
                      EXPECT_EQ(r.WriteLeftMargin(), 0);
                      // Indented text goes into a BLOCKQUOTE followed by <P>, with its ampersand
                      // escaped and CR LF turned into LF.
                      EXPECT_EQ(r.WriteTextString("Rain & wind,\r\nthen sun.", 4, TRUE), 0);
                      // Empty text writes nothing, not even an empty BLOCKQUOTE.
                      r.WriteTextString("", 4, TRUE);
                      r.WriteTextString(CString('x', 100), 0, FALSE);
                      EXPECT_EQ(r.NewLine(1), 0);
                      EXPECT_EQ(r.NeedLines(500), 0);
                      // A new page is written as a horizontal rule.
                      r.NewPage();
                      r.WriteNoEntries("biking", FALSE);
                  },
                  VHtmlBody::colorWhite, 4),
              "<BLOCKQUOTE>Rain &amp; wind,\nthen sun.</BLOCKQUOTE><P>" + std::string(100, 'x') +
                  "\n<HR>\nNo biking entries found.<P>");
}

TEST_F(ReportHtmlTest, NotesAfterTheBody)
{
    // With both notes flags the notes follow the body, under an <HR><P> and a bold title. They are
    // escaped, so their <b> shows as text.
    BodyReport report(kReportType, {VReport::flagHtml, VReport::flagAppend, VReport::flagNotes,
                                    VReport::flagNotesRules});
    report.SetNotes("Rest <b>well</b>.");
    report.SetBody([](BodyReport& r) { r.Write("Body"); });
    EXPECT_EQ(HtmlBodyOf(Output(report)),
              "Body\n<HR><P>\n<STRONG>Report notes:</STRONG>\n"
              "<BLOCKQUOTE>Rest &lt;b&gt;well&lt;/b&gt;.</BLOCKQUOTE><P>\n");
}

TEST_F(ReportHtmlTest, SummaryTableWidthsFollowKeysAndValues)
{
    // The widest key has 10 characters, the widest value 20 (with its colon).
    int result = -1;
    // Each line splits at its first colon. "Distance.." (10) against ": " plus sixteen nines plus
    // " &" (20) gives 10/30 → 33% and 20/30 → 66%. "Time" keeps its later colons in the value, and
    // "Rides 3", with no colon, spans both cells.
    EXPECT_EQ(HtmlOutput([&](BodyReport& r) {
                  r.AddSummaryLine("Distance..: " + CString('9', 16) + " &");
                  r.AddSummaryLine("Rides 3");
                  r.AddSummaryLine("Time: 01:00:00");
                  result = r.WriteSummary();
              }),
              "<P>\n<TABLE BORDER=\"0\" COLS=\"2\" WIDTH=\"100%\">\n"
              "<TR><TD WIDTH=\"33%\" VALIGN=\"TOP\">Distance..</TD><TD WIDTH=\"66%\" VALIGN=\"TOP\"> " +
                  std::string(16, '9') +
                  " &amp;</TD></TR>\n"
                  "<TR><TD COLSPAN=\"2\">Rides 3</TD></TR>\n"
                  "<TR><TD WIDTH=\"33%\" VALIGN=\"TOP\">Time</TD><TD WIDTH=\"66%\" VALIGN=\"TOP\"> 01:00:00</TD></TR>\n"
                  "</TABLE>\n");
    // WriteSummary returns 2 here; two of the three lines have a key.
    EXPECT_EQ(result, 2);
}

TEST_F(ReportHtmlTest, TableBuilderWritesThePendingTable)
{
    // Rows need a begun table. BeginTable refuses zero columns, and refuses a second table while
    // one is pending.
    EXPECT_EQ(HtmlOutput([](BodyReport& r) {
                  EXPECT_FALSE(r.WriteTable(TRUE));
                  EXPECT_FALSE(r.AddTableRow("no", "table"));
                  EXPECT_FALSE(r.BeginTable(1, 0, 80));
                  EXPECT_TRUE(r.BeginTable(1, 2, 80));
                  EXPECT_FALSE(r.BeginTable(1, 2, 80));
                  // With no rows, WriteTable returns TRUE and the table stays pending, so the
                  // widths and rows after it still belong to it.
                  EXPECT_TRUE(r.WriteTable(TRUE));   // no rows: still pending
                  EXPECT_TRUE(r.SetTableColumnWidths(40, 60));
                  EXPECT_TRUE(r.AddTableRow("Bike", "Road"));
                  // Cells beyond the column count are dropped, and cell text is escaped.
                  EXPECT_TRUE(r.AddTableRow("Km", "1200 & more", "dropped"));
                  EXPECT_TRUE(r.WriteTable(TRUE));
                  // The second table has three columns and no widths: its TDs have no WIDTH, and
                  // the two-cell row is padded with one empty cell.
                  EXPECT_TRUE(r.BeginTable(0, 3, 50));
                  EXPECT_TRUE(r.AddTableRow("a", "b"));
                  EXPECT_TRUE(r.WriteTable(FALSE));
              }),
              "<HR>\n<P><TABLE BORDER=\"1\" COLS=\"2\" WIDTH=\"80%\">\n"
              "<TR><TD WIDTH=\"40%\">Bike</TD>\n<TD WIDTH=\"60%\">Road</TD>\n</TR>\n"
              "<TR><TD WIDTH=\"40%\">Km</TD>\n<TD WIDTH=\"60%\">1200 &amp; more</TD>\n</TR>\n"
              "</TABLE><P>\n"
              "<P><TABLE BORDER=\"0\" COLS=\"3\" WIDTH=\"50%\">\n"
              "<TR><TD>a</TD>\n<TD>b</TD>\n<TD></TD>\n</TR>\n"
              "</TABLE><P>\n");
}

} // namespace
