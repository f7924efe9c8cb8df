// Column reports: the column list, cells of every output kind, date cells, headings with the units
// row, paging with repeated headings, the colouring rules' legend, the narrowing of a sub-report's
// columns and the stored form by revision.
#include <gtest/gtest.h>

#include "core/VFormat.h"
#include "log/VRuleSet.h"
#include "tests/report_engine/column_report_test_support.h"
#include "tests/report_engine/report_test_support.h"

namespace {

using namespace column_report_test;

// Fixture for the column-report tests. Its SetUp fixes the date settings in m_document, so every
// test that compares dates against literal text, such as "2018-06-05", depends on this fixture.
class ColumnReportTest : public ReportRunFixture {
protected:
    void SetUp() override
    {
        ReportRunFixture::SetUp();
        // Sets numeric dates in year-month-day order with '-' as separator. DelimitedFile pins the
        // result as "2018-06-05", and DateCells expects the same form in its first column.
        UseNumericDates(m_document.m_setup, VSetup::OrderYearMonthDay, '-');
    }

    // The output of the table report, written without header into a fresh file.
    std::string Table(TableReport& report) { return Output(report); }
};

// Continuous text, HTML and delimited text appended to a new file: no header.
const std::initializer_list<int> kText = {VReport::flagContinuous, VReport::flagAppend};
// kHtml appends HTML without a header. The tests pass the written text through HtmlBodyOf before
// they compare it.
const std::initializer_list<int> kHtml = {VReport::flagHtml, VReport::flagAppend};

// Column data ids that several tests reuse. The tests use kNotes for plain text columns and
// kDistance for a number column.
constexpr WORD kDistance = 140;
constexpr WORD kNotes = 300;

// Collects the marks in table order. The tests expect each column but the last to carry its index
// and the last one to carry a negative mark.
std::vector<int> MarksOf(const VColumnReport& report)
{
    std::vector<int> marks;
    for (int i = 0; i < report.GetColumnCount(); ++i)
        marks.push_back(report.GetColumn(i)->GetMark());
    return marks;
}

// Collects the widths in table order, so a test can compare them before and after the widths are
// narrowed and restored.
std::vector<int> WidthsOf(const VColumnReport& report)
{
    std::vector<int> widths;
    for (int i = 0; i < report.GetColumnCount(); ++i)
        widths.push_back(report.GetColumn(i)->GetWidth());
    return widths;
}

// ---- the column list

TEST_F(ColumnReportTest, ColumnListKeepsItsMarks)
{
    // Line length 40 sets the upper bound on a column width. Widths 0 and 41 are refused below,
    // and a width of exactly 40 is accepted.
    TableReport report;
    report.SetLineLength(40);
    // A column needs a title and a width of 1 up to the line length.
    for (VColumn refused : {VColumn(140, "", 5), VColumn(140, "Distance", 0), VColumn(140, "Distance", 41)}) {
        // A refused column gives -1 from AddColumn and FALSE from InsertColumn, so the report is
        // left unchanged.
        EXPECT_EQ(report.AddColumn(&refused), -1) << refused.GetWidth();
        EXPECT_FALSE(report.InsertColumn(&refused, 0));
    }
    // AddColumn returns the index of the new column, which is 0 in an empty report.
    EXPECT_EQ(report.AddColumn(new VColumn(140, "Distance", 40)), 0);
    EXPECT_EQ(MarksOf(report), std::vector<int>{-1}) << "a single column is the last";

    VColumn date(23, "Date", 10);
    // With one column, insert positions 2 and -1 are out of range. Position 0 puts the copy in
    // front and shifts Distance to index 1.
    EXPECT_FALSE(report.InsertColumn(&date, 2));
    EXPECT_FALSE(report.InsertColumn(&date, -1));
    // A heap copy is inserted, so the stack column `date` is not placed in the report.
    EXPECT_TRUE(report.InsertColumn(new VColumn(date), 0));
    EXPECT_EQ(report.AddColumn(new VColumn(29, "Day", 9)), 2);
    EXPECT_EQ(MarksOf(report), (std::vector<int>{0, 1, -2}));
    // FindById gives the index of the column with that id. Distance moved to 1 after the insert at
    // 0.
    EXPECT_EQ(report.FindById(140), 1);
    EXPECT_TRUE(report.HasColumn(29));
    EXPECT_FALSE(report.HasColumn(24));
    // Indexes outside 0..count-1 give nullptr, not an error.
    EXPECT_EQ(report.GetColumn(3), nullptr);
    EXPECT_EQ(report.GetColumn(-1), nullptr);

    // Text width is the sum of the widths plus one blank between each neighbouring pair: 10 + 40 +
    // 9 + 2 = 61.
    EXPECT_EQ(report.GetTotalWidth(), 10 + 40 + 9 + 2);
    report.SetFlag(VReport::flagHtml, TRUE);
    EXPECT_EQ(report.GetTotalWidth(), 10 + 40 + 9) << "HTML widths are percentages";

    // RemoveColumn hands the column back to the caller, who deletes it. Once only two columns are
    // left, index 2 gives nullptr.
    VColumn* removed = report.RemoveColumn(2);
    ASSERT_NE(removed, nullptr);
    EXPECT_EQ(removed->GetId(), 29);
    delete removed;
    EXPECT_EQ(report.RemoveColumn(2), nullptr);
    // After the removal the marks are renumbered, and the new last column takes the negative mark.
    EXPECT_EQ(MarksOf(report), (std::vector<int>{0, -1}));
    // DeleteColumn(0) leaves one column, so index 1 is refused.
    EXPECT_TRUE(report.DeleteColumn(0));
    EXPECT_FALSE(report.DeleteColumn(1));
    EXPECT_EQ(MarksOf(report), std::vector<int>{-1});
}

TEST_F(ColumnReportTest, ColumnDefaultsAndJoin)
{
    VColumn column;
    // A new column has flag bits 6 and 8 set, left alignment and a span of 1.
    EXPECT_EQ(column.GetFlags(), (1 << 6) | (1 << 8));
    EXPECT_EQ(column.GetAlignment(), VColumn::alignLeft);
    EXPECT_EQ(column.GetSpan(), 1);
    column.SetFlag(VColumn::flagBold, TRUE);
    column.SetAlignment(VColumn::alignRight);
    // Bold adds bit 3, and right alignment shows up as 2 in the same word: 8 + 64 + 256 + 2 = 330.
    EXPECT_EQ(column.GetFlags(), (1 << 3) | (1 << 6) | (1 << 8) | 2);

    VColumn first(21, "Trail", 10), second(140, "Distance", 8);
    first.SetMark(0);
    second.SetMark(1);
    // A join adds the other width plus the blank between them: 10 + 8 + 1 = 19, giving span 2.
    first.Join(second);
    EXPECT_EQ(first.GetWidth(), 19) << "with the blank between them";
    EXPECT_EQ(first.GetSpan(), 2);
    second.SetMark(-1);
    // With the joined column's mark at -1, the width grows by 8 only: 19 + 8 = 27, with no blank.
    // The span still rises to 3.
    first.Join(second);
    EXPECT_EQ(first.GetWidth(), 27);
    EXPECT_EQ(first.GetSpan(), 3);
}

TEST_F(ColumnReportTest, CopiesAreDeep)
{
    // A delimited report with colouring rules. Its border, separator, header switch and rule sets
    // must all reach the copies.
    TableReport report(510, {VReport::flagDelimited, VReport::flagColorRules});
    report.Column(23, "Date", 10).SetColor(9);
    report.Column(kDistance, "Distance", 8);
    report.SetBorder(2);
    report.SetSeparator(",");
    report.SetLeadingHeader(FALSE);
    // The report takes the list through SetRuleSets. Each copy must hold a list at another address
    // that has the same name.
    auto* rules = new VRuleSetList(VRuleSetList::kindValue);
    rules->SetName("Colours");
    report.SetRuleSets(rules);

    // Tests both the copy constructor and CopyFrom. CopyFrom replaces the Notes column that
    // assigned held before, so both copies end with two columns.
    VColumnReport copy(report);
    TableReport assigned;
    assigned.Column(kNotes, "Notes", 20);
    assigned.CopyFrom(report);
    for (VColumnReport* other : {&copy, static_cast<VColumnReport*>(&assigned)}) {
        ASSERT_EQ(other->GetColumnCount(), 2);
        // A column pointer that differs from the source's pointer shows that the columns were
        // duplicated, not shared.
        EXPECT_NE(other->GetColumn(0), report.GetColumn(0));
        EXPECT_EQ(other->GetColumn(0)->GetColor(), 9);
        EXPECT_EQ(MarksOf(*other), (std::vector<int>{0, -1}));
        EXPECT_EQ(other->GetBorder(), 2);
        EXPECT_EQ(other->GetSeparator(), ",");
        EXPECT_FALSE(other->GetLeadingHeader());
        ASSERT_NE(other->GetRuleSets(), nullptr);
        EXPECT_NE(other->GetRuleSets(), rules);
        EXPECT_EQ(other->GetRuleSets()->GetName(), "Colours");
    }
    // The expected state on the copy is no cell style and repeated headings.
    EXPECT_EQ(copy.GetCellStyle(), VColumnReport::styleNone);
    EXPECT_TRUE(copy.IsRepeatHeadings());
}

// ---- delimited text

TEST_F(ColumnReportTest, DelimitedFile)
{
    TableReport report(kReportType, {VReport::flagDelimited});
    report.Column(23, "Date", 10);
    report.Column(kDistance, "Dist. km", 8);
    // The date goes to the date column, and the "" entry only fills that column's place among the
    // texts.
    report.Row(VDate(5, 6, 2018), {"", "12.50"});
    report.Row(VDate(14, 7, 2018), {"", "101.5.2"});
    // A date before 1900 is written as a single blank, which gives " ;7" in the expected text.
    report.Row(VDate(1, 1, 1899), {"", "7"});
    // The expected dates are built from the settings' format string, and the last check pins that
    // format.
    const CString june = VDate(5, 6, 2018).Format(m_document.m_setup.GetDateFormatString());
    const CString july = VDate(14, 7, 2018).Format(m_document.m_setup.GetDateFormatString());
    // "101.5.2" becomes "101,5.2": only the first point turns into a comma.
    EXPECT_EQ(Table(report), "Date;Dist. km\n" + std::string(june) + ";12,50\n" + std::string(july) +
                                 ";101,5.2\n ;7\n")
        << "only the first point of a number becomes a comma; the title keeps its point";
    EXPECT_EQ(june, "2018-06-05") << "the date as the settings write it";
}

TEST_F(ColumnReportTest, DelimitedSeparatorsAndLeadingHeader)
{
    // Each case sets a separator, a header switch and either one column or two, and gives the
    // exact file text expected.
    const struct {
        const char* separator;
        BOOL leadingHeader;
        bool oneColumn;
        const char* expected;
    } cases[] = {
        {";", TRUE, true, "Distance\n12,50\n"},
        {";", FALSE, false, "bike;12,50\n"},
        // A number with a decimal comma holds the separator: it is quoted.
        {",", FALSE, false, "bike,\"12,50\"\n"},
        {"\t", TRUE, false, "Name\tDistance\nbike\t12,50\n"},
    };
    for (const auto& c : cases) {
        // Each case builds a fresh report, so no setting carries over into the next case.
        TableReport report(kReportType, {VReport::flagDelimited});
        report.SetSeparator(c.separator);
        report.SetLeadingHeader(c.leadingHeader);
        if (!c.oneColumn)
            report.Column(kNotes, "Name", 10);
        report.Column(kDistance, "Distance", 8);
        // With a single column no separator appears, even on the header line.
        if (c.oneColumn)
            report.Row({"12.50"});
        else
            report.Row({"bike", "12.50"});
        EXPECT_EQ(Table(report), c.expected) << "separator " << c.separator;
    }
}

TEST_F(ColumnReportTest, DelimitedTextsComeBackWhole)
{
    // These texts hold the separator, quotes, a CRLF, a lone quote and an empty string. Each must
    // read back unchanged through ReadDelimited.
    const std::vector<std::string> texts = {"plain", "a;b", "say \"hi\"", "two\r\nlines", "\"", ""};
    TableReport report(kReportType, {VReport::flagDelimited});
    report.Column(kNotes, "Notes", 20);
    report.Column(kDistance, "Distance", 8);
    for (const std::string& text : texts)
        report.Row({text.c_str(), "1.5"});
    // The returned text is not used here. The file at Path() is read back instead, so the
    // comparison sees the stored bytes.
    Table(report);
    const auto rows = ReadDelimited(core_test::ReadFile(Path()), ';');
    // One header row plus one row per text gives 7 rows.
    ASSERT_EQ(rows.size(), texts.size() + 1);
    EXPECT_EQ(rows[0], (std::vector<std::string>{"Notes", "Distance"}));
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(rows[i + 1], (std::vector<std::string>{texts[i], "1,5"})) << i;
}

// ---- text cells

TEST_F(ColumnReportTest, TextCellsAlignAndCut)
{
    // Widths 6, 7 and 4 plus 2 blanks give 19, the length of the dash and equals lines.
    TableReport report(kReportType, kText);
    report.Column(kNotes, "Name", 6, VColumn::alignRight);
    report.Column(kNotes, "Where", 7, VColumn::alignCenter);
    report.Column(kNotes, "Last", 4);
    report.Row({"abc", "mid", "x"});
    // "abcdefgh" is cut to its first 6 characters, "abcdef", and "wxyz!" to 4. Centred "mid" in 7
    // gets 2 blanks on each side.
    report.Row({"abcdefgh", "", "wxyz!"});
    EXPECT_EQ(Table(report), "  Name  Where  Last\n"
                             "-------------------\n"
                             "   abc   mid   x   \n"
                             "abcdef         wxyz\n"
                             "===================\n");
}

TEST_F(ColumnReportTest, DateCells)
{
    TableReport report(kReportType, kText);
    // As the expected line shows, ids 23, 24, 25 and 29 write the numeric date, the display
    // format, the week number and the weekday.
    report.Column(23, "Date", 10);
    report.Column(24, "Long date", 20);
    report.Column(25, "Week", 4);
    report.Column(29, "Weekday", 9);
    report.Row(VDate(4, 6, 2018), {});
    report.Row(VDate(1, 1, 1899), {});
    report.Row(VDate(), {});
    // The six lines are the heading, the dashes, three rows and the closing equals line.
    const std::vector<std::string> lines = SplitLines(Table(report));
    ASSERT_EQ(lines.size(), 6u);
    const CString longDate = VDate(4, 6, 2018).Format(m_document.m_setup.GetDisplayDateFormat());
    CString expected;
    // The week number is left-aligned in 4 columns and the weekday in 9, with single blanks
    // between the cells.
    expected.Format("2018-06-04 %-20s 23   Monday   ", longDate.GetString());
    EXPECT_EQ(lines[2], expected.GetString());
    // An empty row is 10 + 1 + 20 + 1 + 4 + 1 + 9 = 46 blanks.
    EXPECT_EQ(lines[3], std::string(10 + 1 + 20 + 1 + 4 + 1 + 9, ' ')) << "a date before 1900 is blank";
    EXPECT_EQ(lines[4], lines[3]) << "so is no date";
}

TEST_F(ColumnReportTest, RefusedCellsThrowTheirColumnsCode)
{
    const struct {
        WORD id;
        int code;
    } cases[] = {{23, 1000}, {24, 1001}, {25, 1003}, {29, 1002}};
    for (const auto& c : cases) {
        TableReport report(kReportType, kText);
        report.Column(kNotes, "Name", 6);
        // SetWidth(0) after adding gets past the width check of AddColumn, producing the refused
        // cell.
        report.Column(c.id, "Date", 10).SetWidth(0);
        report.SetBody([](TableReport& r) { r.WriteDateCell(VDate(4, 6, 2018), 1); });
        ExpectFailure(Failure(report, &m_document), c.code, 1);
        report.SetBody([](TableReport& r) { r.WriteTitleRow(); });
        ExpectFailure(Failure(report, &m_document), 1010, 1);
    }
    TableReport report(kReportType, kText);
    report.Column(kNotes, "Name", 6);
    // Writing a date into a text column returns FALSE without throwing.
    report.SetBody([](TableReport& r) { EXPECT_FALSE(r.WriteDateCell(VDate(4, 6, 2018), 0)); });
    Output(report);
    report.SetBody([](TableReport& r) { r.WriteDateCell(VDate(4, 6, 2018), 1); });
    // Column index 1 is past the only column. It fails with codes 9 and 1000.
    ExpectFailure(Failure(report, &m_document), 9, 1000, 1);
    // A column without data id is refused in every output kind.
    report.GetColumn(0)->SetId(0);
    report.SetLeadingHeader(FALSE);
    for (int kind : {VReport::flagContinuous, VReport::flagHtml, VReport::flagDelimited}) {
        // Each kind is switched on for one run and then off again, so only one output kind is
        // active at a time.
        report.SetFlag(kind, TRUE);
        report.SetBody([](TableReport& r) { EXPECT_FALSE(r.WriteCell(*r.GetColumn(0), "a")); });
        Output(report);
        report.SetFlag(kind, FALSE);
    }
}

// ---- HTML cells, headings and the legend

TEST_F(ColumnReportTest, HtmlCells)
{
    TableReport report(kReportType, kHtml);
    report.Column(kNotes, "Name", 30).SetFlag(VColumn::flagBold, TRUE);
    VColumn& distance = report.Column(kDistance, "Distance", 20);
    distance.SetColor(9);
    // With HTML rules off, the Distance cells stay plain in every row, whatever style the row
    // carries.
    distance.SetFlag(VColumn::flagHtmlRules, FALSE);
    VColumn& note = report.Column(301, "Note", 50, VColumn::alignRight);
    note.SetColor(12);
    // In the heading the Note column shows its own background. The rows show how a rule colour
    // overrides it.
    note.SetFlag(VColumn::flagBackground, TRUE);
    note.SetBackColor(14);
    using S = VColumnReport::CellStyle;
    // A row style ORs the style flags with a colour index in its low bits. Empty and blank texts
    // become &nbsp;, and '<' becomes &lt;.
    report.Row({"", "12.5", "a<b"}, S::styleUnderline | 9);
    report.Row({"Ann", " ", "x"}, S::styleTextColor | S::styleItalic | 4);
    // A colour outside the table is no rule style; the rule's bold still applies.
    report.Row({"Bo", "1", "y"}, S::styleBold | 200);
    EXPECT_EQ(HtmlBodyOf(Table(report)),
              "<TABLE BORDER=0 COLS=3 WIDTH=100%>\n"
              "<TR><TH ALIGN=Left WIDTH=30% VALIGN=TOP><B>Name</B></TH>"
              "<TH ALIGN=Left WIDTH=20% VALIGN=TOP>Distance</TH>"
              "<TH ALIGN=Right WIDTH=50% BGCOLOR=\"#00FFFF\" VALIGN=TOP><FONT COLOR=\"#0000FF\">Note</FONT></TH>\n"
              "</TR>\n"
              "<TR><TD ALIGN=Left BGCOLOR=\"#FF0000\" VALIGN=TOP><B><U>&nbsp;</U></B></TD>"
              "<TD ALIGN=Left VALIGN=TOP>12.5</TD>"
              "<TD ALIGN=Right BGCOLOR=\"#FF0000\" VALIGN=TOP><FONT COLOR=\"#0000FF\"><U>a&lt;b</U></FONT></TD></TR>\n"
              "<TR><TD ALIGN=Left VALIGN=TOP><FONT COLOR=\"#000080\"><B><I>Ann</I></B></FONT></TD>"
              "<TD ALIGN=Left VALIGN=TOP>&nbsp;</TD>"
              "<TD ALIGN=Right VALIGN=TOP><FONT COLOR=\"#000080\"><I>x</I></FONT></TD></TR>\n"
              "<TR><TD ALIGN=Left VALIGN=TOP><B>Bo</B></TD>"
              "<TD ALIGN=Left VALIGN=TOP>1</TD>"
              "<TD ALIGN=Right BGCOLOR=\"#00FFFF\" VALIGN=TOP><FONT COLOR=\"#0000FF\"><B>y</B></FONT></TD></TR>\n"
              "</TABLE>\n");
}

TEST_F(ColumnReportTest, UnitsRowOnlyWithUnits)
{
    // Sets the speed unit that the expected units row shows as "mph".
    m_document.m_setup.SetUnit(VSetup::UnitSpeed, 0);
    TableReport report(kReportType, {VReport::flagContinuous, VReport::flagAppend, VReport::flagUnitsRow});
    report.Column(kNotes, "Name", 6);
    report.Column(kDistance, "Distance", 8);
    report.Column(145, "Speed", 5);
    report.Column(207, "Energy", 6);
    // The units row writes each unit in its column's width, and Name gets blanks: 6 + 8 + 5 + 6 +
    // 3 = 28 characters.
    EXPECT_EQ(Table(report), "Name   Distance Speed Energy\n"
                             "       km       mph   Joule \n"
                             "----------------------------\n"
                             "============================\n");

    // In HTML the units row is an ordinary TD row under the headings.
    TableReport html(kReportType, {VReport::flagHtml, VReport::flagAppend, VReport::flagUnitsRow});
    html.Column(kDistance, "Distance", 50);
    EXPECT_EQ(HtmlBodyOf(Table(html)), "<TABLE BORDER=0 COLS=1 WIDTH=100%>\n"
                                       "<TR><TH ALIGN=Left WIDTH=50% VALIGN=TOP>Distance</TH>\n</TR>\n"
                                       "<TR><TD ALIGN=Left VALIGN=TOP>km</TD>\n</TR>\n"
                                       "</TABLE>\n");

    // When no column has a unit, no units row is written even though flagUnitsRow is set.
    TableReport noUnits(kReportType, {VReport::flagHtml, VReport::flagAppend, VReport::flagUnitsRow});
    noUnits.Column(kNotes, "Name", 50);
    EXPECT_EQ(HtmlBodyOf(Table(noUnits)), "<TABLE BORDER=0 COLS=1 WIDTH=100%>\n"
                                          "<TR><TH ALIGN=Left WIDTH=50% VALIGN=TOP>Name</TH>\n</TR>\n"
                                          "</TABLE>\n");
}

TEST_F(ColumnReportTest, SeparatorLines)
{
    TableReport report(kReportType, kText);
    // Line length 30 and margin 4 give the full separator 26 dashes after 4 blanks.
    report.SetLineLength(30);
    report.SetLeftMargin(4);
    report.Column(kNotes, "Name", 6);
    report.Column(kDistance, "Distance", 8);
    report.SetBody([](TableReport& r) {
        // Both TRUE: 15 equals signs, the table width 6 + 8 + 1, with no margin and a line end.
        // Char 0 with both FALSE: 26 dashes after the margin, with no line end.
        r.WriteSeparatorLine('=', TRUE, TRUE);
        r.WriteSeparatorLine(0, FALSE, FALSE);
    });
    EXPECT_EQ(Table(report), "===============\n    --------------------------");
    // HTML and delimited output write nothing for a separator line.
    for (int kind : {VReport::flagHtml, VReport::flagDelimited}) {
        TableReport other(kReportType, {kind, VReport::flagAppend});
        other.Column(kNotes, "Name", 6);
        other.SetLeadingHeader(FALSE);
        other.SetBody([](TableReport& r) { r.WriteSeparatorLine('=', TRUE, TRUE); });
        const std::string written = Table(other);
        EXPECT_EQ(kind == VReport::flagHtml ? HtmlBodyOf(written) : written, "") << kind;
    }
}

// A rule of the colouring rules with its action, style word and notes.
VRuleEntry* StyleRule(int action, DWORD style, LPCTSTR notes = "")
{
    // The style word is stored as the rule's value word, and the legend reads the colour and flags
    // from it.
    auto* rule = new VRuleEntry(VRule::kindValue, VRule::critDistances);
    rule->SetAction(action);
    rule->SetValueWord((int)style);
    rule->SetNotes(notes);
    return rule;
}

TEST_F(ColumnReportTest, LegendListsTheAcceptingRules)
{
    using S = VColumnReport::CellStyle;
    auto* rules = new VRuleSetList(VRuleSetList::kindValue);
    auto* rides = new VRuleSet(VRuleSetList::kindValue, 1);
    // styleNone with bold is listed with colour "default" and flag "Bold".
    rides->InsertRule(-1, StyleRule(VRule::actionAccept, S::styleNone | S::styleBold, "Long & hard"));
    rides->InsertRule(-1, StyleRule(VRule::actionAccept, S::styleItalic | S::styleUnderline | 9, "Red"));
    // A drop rule does not appear in the legend.
    rides->InsertRule(-1, StyleRule(VRule::actionDrop, 9, "Dropped"));
    // A rule with a text colour and no notes gives a coloured font cell, empty flags and empty
    // notes.
    rides->InsertRule(-1, StyleRule(VRule::actionAccept, S::styleTextColor | 12));
    rules->AddRuleSet(rides);
    auto* runs = new VRuleSet(VRuleSetList::kindValue, 2);
    // An accept-and-continue rule is also left out. Only actionAccept rules are listed, set by set
    // in order.
    runs->InsertRule(-1, StyleRule(VRule::actionAcceptContinue, 3, "Continued"));
    // Colour index 77 lies outside the table, so it is listed as "default".
    runs->InsertRule(-1, StyleRule(VRule::actionAccept, 77, "Outside the table"));
    rules->AddRuleSet(runs);

    TableReport report(kReportType, {VReport::flagHtml, VReport::flagAppend, VReport::flagColorRules,
                                     VReport::flagHtmlInfo});
    report.SetRuleSets(rules);
    report.SetBody([](TableReport&) {});
    // The notes are escaped, so "&" becomes &amp;.
    const std::string legend =
        "<H2 CLASS=kiro>Formatting rules</H2>\n"
        "<P><TABLE BORDER=1 COLS=3>\n"
        "<TR><TH WIDTH=20%>Color</TH><TH WIDTH=20%>Flags</TH><TH>Notes</TH></TR>\n"
        "<TR><TD VALIGN=TOP><CENTER>default</CENTER></TD>\n"
        "<TD><CENTER>&nbsp;Bold </CENTER></TD>\n"
        "<TD>Long &amp; hard</TD></TR>\n"
        "<TR><TD BGCOLOR=\"#FF0000\" VALIGN=TOP><CENTER><FONT COLOR=\"#008000\">Red</FONT></CENTER></TD>\n"
        "<TD><CENTER>&nbsp;Italic Underline </CENTER></TD>\n"
        "<TD>Red</TD></TR>\n"
        "<TR><TD VALIGN=TOP><CENTER><FONT COLOR=\"#0000FF\">Blue</FONT></CENTER></TD>\n"
        "<TD><CENTER>&nbsp;</CENTER></TD>\n"
        "<TD></TD></TR>\n"
        "<TR><TD VALIGN=TOP><CENTER>default</CENTER></TD>\n"
        "<TD><CENTER>&nbsp;</CENTER></TD>\n"
        "<TD>Outside the table</TD></TR>\n"
        "</TABLE>\n";
    EXPECT_EQ(HtmlBodyOf(Table(report)), legend);

    // On a picture no header colour suits the name of a background colour.
    report.GetHtmlBody().SetBackgroundColor(VHtmlBody::backgroundIsPicture);
    std::string plain = legend;
    const std::string coloured = "<FONT COLOR=\"#008000\">Red</FONT>";
    plain.replace(plain.find(coloured), coloured.size(), "Red");
    EXPECT_EQ(HtmlBodyOf(Table(report)), plain);

    // Without flagHtmlInfo, no legend is written and the body is empty.
    report.SetFlag(VReport::flagHtmlInfo, FALSE);
    EXPECT_EQ(HtmlBodyOf(Table(report)), "");
}

TEST_F(ColumnReportTest, HtmlRunWithRulesNeedsTheDocument)
{
    // HTML with colouring rules run without a document fails with 9 and 1005.
    TableReport report(kReportType, {VReport::flagHtml, VReport::flagColorRules});
    try {
        report.Run(NextPath().c_str());
        ADD_FAILURE() << "ran without a document";
    } catch (const VReportException& e) {
        ExpectFailure(e, 9, 1005);
    }
    // After the failure no stream is left open and no message box was shown.
    EXPECT_EQ(report.GetStream(), nullptr);
    EXPECT_TRUE(core_test::ShownBoxes().empty());
}

// ---- pages

TEST_F(ColumnReportTest, EveryPageRepeatsTheHeadings)
{
    TableReport report(kReportType, {VReport::flagPageNumbers, VReport::flagAppend});
    // Three lines per page: the two heading lines and one row fill a page.
    report.SetLinesPerPage(3);
    report.Column(kNotes, "Name", 6);
    report.Row({"a"});
    report.Row({"b"});
    report.Row({"c"});
    report.SetBody([](TableReport& r) {
        r.WriteHeadings(nullptr);
        for (const char* name : {"a", "b", "c"})
            r.WriteRow({VDate(), {name}});
    });
    const std::string headings = "Name  \n------\n";
    auto pageTop = [](int page) {
        // Pads so that "Rides" and "Page n" fill 76 characters when n has one digit. A blank line
        // follows.
        return "\x06Rides" + std::string(76 - 5 - 6, ' ') + "Page " + std::to_string(page) + "\n\n";
    };
    // The line end that fills a page is its break: the next page's escape bytes follow the row.
    EXPECT_EQ(Table(report), headings + "a     " + pageTop(1) + headings + "b     " + pageTop(2) + headings +
                                 "c     " + pageTop(3) + headings);

    // Without repeated headings they appear only at the top of the first page.
    report.SetRepeatHeadings(FALSE);
    EXPECT_EQ(Table(report), headings + "a     " + pageTop(1) + "b     " + pageTop(2) + "c     " + pageTop(3));
}

// ---- a sub-report's widths

TEST_F(ColumnReportTest, SubreportNarrowsItsColumnsToTheParentsLine)
{
    // Widths 20 + 20 + 5 + 12 + 29 = 86 plus 4 blanks gives 90. The parent's line of 76 minus the
    // margin 4 allows 72.
    TableReport report(510);
    report.SetLineLength(76);
    report.SetLeftMargin(4);
    for (auto [id, width] : {std::pair<WORD, WORD>{23, 20}, {21, 20}, {355, 5}, {140, 12}, {29, 29}})
        report.Column(id, "Column", width);
    ASSERT_EQ(report.GetTotalWidth(), 90);

    // Level 1 in table order (the first column never), then level 2, each down to its minimum.
    EXPECT_TRUE(report.AdjustWidthsToParent());
    // The 18 characters to lose come from level 1 (4 + 3 + 4 from columns 1 to 3) and then 7 from
    // the last column. The widths sum to 68, plus 4 blanks gives 72.
    EXPECT_EQ(WidthsOf(report), (std::vector<int>{20, 16, 2, 8, 22}));
    EXPECT_EQ(report.GetTotalWidth(), 72);
    // A width changed after saving is lost: RestoreWidths brings back the saved widths, not 60. A
    // second restore has nothing saved and returns FALSE.
    report.GetColumn(4)->SetWidth(60);
    EXPECT_FALSE(report.AdjustWidthsToParent()) << "the widths are saved already";
    EXPECT_TRUE(report.RestoreWidths());
    EXPECT_EQ(WidthsOf(report), (std::vector<int>{20, 20, 5, 12, 29}));
    EXPECT_FALSE(report.RestoreWidths());

    // Type 902 narrows like 510. kReportType does not.
    report.SetType(902);
    EXPECT_TRUE(report.AdjustWidthsToParent()) << "the sort-information section";
    report.RestoreWidths();
    report.SetType(kReportType);
    EXPECT_FALSE(report.AdjustWidthsToParent()) << "a report of its own";
    report.SetType(510);
    report.SetLeftMargin(0);
    report.SetLineLength(90);
    EXPECT_FALSE(report.AdjustWidthsToParent()) << "the columns fit";
    EXPECT_EQ(WidthsOf(report), (std::vector<int>{20, 20, 5, 12, 29}));
}

} // namespace
