// Full reports: the fields' labels, widths and styles, the layout and date fields every full
// report writes, wrapping, the running number, storage by revision, and the look-up of the
// sub-report templates that fields name.
#include <filesystem>
#include <functional>
#include <vector>

#include <gtest/gtest.h>

#include "report/engine/VFullReport.h"
#include "tests/report_engine/report_run_test_support.h"
#include "tests/report_engine/report_test_support.h"

namespace {

using namespace report_run_test;
using report_test::LoadAll;
using report_test::RefusalCause;

// A full report over dated records: every field of the template for each record, the standard
// ones by the base and the others with the value the test gives for the field's id.
class FieldReport : public VFullReport {
public:
    // Clears every flag the base constructor set before turning on the listed bits, so a test's
    // list is the report's whole flag set; with an empty list, as in FailuresOfTheBase, the report
    // has no flags at all.
    explicit FieldReport(std::initializer_list<int> flags = {}) : VFullReport(kReportType)
    {
        m_dwFlags = 0;
        for (int bit : flags)
            SetFlag(bit, TRUE);
        SetName("Fields");
    }

    // Sets the text width and adds the extra bits on top of whatever flags a new field starts
    // with, then hands the field to AddField; the returned reference lets a test change it
    // further, as LabelsWidthsAndColons does when it clears the starting flags.
    VReportData& Field(WORD id, const CString& text = "", int textWidth = 0, std::initializer_list<int> flags = {})
    {
        auto* field = new VReportData(id, text);
        field->SetTextWidth(textWidth);
        for (int bit : flags)
            field->SetFlag(bit, TRUE);
        AddField(field);
        return *field;
    }
    // Each record is a default VBaseDate with only its date set; Run writes every field once per
    // record, in the order the records were added.
    void Record(const VDate& date) { m_records.emplace_back().SetDate(date); }
    // Values are kept in the order given and ValueOf takes the first match, so a second value for
    // the same id is never used.
    void Value(WORD id, const CString& value) { m_values.emplace_back(id, value); }
    // A body of the test's in place of the records.
    void SetBody(std::function<void(FieldReport&)> body) { m_body = std::move(body); }

    // A FALSE from the base Run stops here with nothing written. The test's body runs before any
    // record. For each record, each field goes first to WriteStandardField; only when that returns
    // FALSE is it written by WriteField with the test's value. A field neither accepts stops the
    // run with exception 3000 carrying the field's index. Close(FALSE) ends the output after the
    // last record.
    BOOL Run(LPCTSTR fileName) override
    {
        if (!VFullReport::Run(fileName))
            return FALSE;
        if (m_body)
            m_body(*this);
        for (const VBaseDate& record : m_records)
            for (int i = 0; i < GetFieldCount(); ++i)
                if (!WriteStandardField(record, i) && !WriteField(*GetField(i), ValueOf(GetField(i)->GetId())))
                    throw VReportException(3000, i);
        Close(FALSE);
        return TRUE;
    }

    using VFullReport::Write;

private:
    // Linear search over the pairs; an id with no value gives an empty string, so such a field
    // writes an empty value rather than failing.
    CString ValueOf(WORD id) const
    {
        for (const auto& [valueId, value] : m_values)
            if (valueId == id)
                return value;
        return CString();
    }

    std::vector<VBaseDate> m_records;
    std::vector<std::pair<WORD, CString>> m_values;
    std::function<void(FieldReport&)> m_body;
};

// Ids the base does not write as standard fields, so Run passes them on to WriteField with the
// value the test gave.
constexpr WORD kDistance = 140;
constexpr WORD kName = 300;

class FullReportTest : public ReportRunFixture {
protected:
    // The lines a text run writes (continuous and appending: no header).
    std::vector<std::string> Lines(FieldReport& report) { return SplitLines(Output(report)); }
};

// Each case builds a fresh one-record report and compares the whole output. Text width counts the
// label, its padding and the colon: for "Distance" at width 12, 8 letters plus 2 spaces plus ": "
// make 12. Width 0 puts the colon right after the label. Without the colon the label is padded to
// 12 and the value to its width of 6, so the "|" lands two spaces after "12.5". An empty label or
// flagNoLeadingText leaves only the value, and static text writes its own text.
TEST_F(FullReportTest, LabelsWidthsAndColons)
{
    struct Case {
        const char* label;
        int textWidth;
        int valueWidth;
        std::initializer_list<int> flags;
        WORD id;
        const char* expected;
    };
    const Case cases[] = {
        {"Distance", 12, 0, {VReportData::flagColon}, kDistance, "Distance  : 12.5"},
        {"Distance", 0, 0, {VReportData::flagColon}, kDistance, "Distance: 12.5"},
        {"Distance", 12, 6, {}, kDistance, "Distance    12.5  |"},
        {"", 12, 0, {VReportData::flagColon}, kDistance, "12.5"},
        {"Distance", 12, 0, {VReportData::flagColon, VReportData::flagNoLeadingText}, kDistance, "12.5"},
        {"Static", 12, 0, {VReportData::flagColon}, VFullReport::idStaticText, "Static"},
    };
    for (const Case& c : cases) {
        FieldReport report({VReport::flagContinuous, VReport::flagAppend});
        VReportData& field = report.Field(c.id, c.label, c.textWidth, {});
        // A new field may already carry these flags; clearing both first makes the case's list the
        // whole set, and with no new line the output is a single line without a break.
        field.SetFlag(VReportData::flagColon, FALSE);
        field.SetFlag(VReportData::flagNewLine, FALSE);
        for (int bit : c.flags)
            field.SetFlag(bit, TRUE);
        field.SetValueWidth(c.valueWidth);
        // The "|" field is added only when there is a value width, to show where the padded value
        // ends.
        if (c.valueWidth)
            report.Field(VFullReport::idStaticText, "|").SetFlag(VReportData::flagNewLine, FALSE);
        // Every case gets the same value for kDistance; the static-text case never reads it.
        report.Value(kDistance, "12.5");
        report.Record(VDate(1, 6, 2020));
        EXPECT_EQ(Output(report), c.expected) << c.label << " " << c.textWidth;
    }
}

// The 70 x's leave too little room on the line for the 10-character name, so the name moves to the
// next line and the 2-character distance follows it there.
TEST_F(FullReportTest, TextThatDoesNotFitTheLineStartsOnTheNext)
{
    FieldReport report({VReport::flagContinuous, VReport::flagAppend});
    report.Field(VFullReport::idStaticText, CString('x', 70)).SetFlag(VReportData::flagNewLine, FALSE);
    report.Field(kName, "").SetFlag(VReportData::flagNewLine, FALSE);
    report.Field(kDistance, "").SetFlag(VReportData::flagNewLine, FALSE);
    report.Value(kName, "Ten chars!");
    report.Value(kDistance, "12");
    report.Record(VDate(1, 6, 2020));
    EXPECT_EQ(Lines(report), (std::vector<std::string>{std::string(70, 'x'), "Ten chars!12"}));
}

// Output runs the report, so the two Lines calls are two runs; both give 1 to 3, so the counter
// starts again at 1 on each run rather than carrying on.
TEST_F(FullReportTest, RunningNumberCountsTheRecordsOfEachRun)
{
    FieldReport report({VReport::flagContinuous, VReport::flagAppend});
    report.Field(VFullReport::idCounter, "No", 0, {});
    for (int day = 1; day <= 3; ++day)
        report.Record(VDate(day, 6, 2020));
    const std::vector<std::string> counted{"No: 1", "No: 2", "No: 3"};
    EXPECT_EQ(Lines(report), counted);
    EXPECT_EQ(Lines(report), counted);
}

TEST_F(FullReportTest, LayoutFieldsInTextAndHtml)
{
    // Both outputs get the same fields and record. In HTML these ids leave only a break and a rule
    // before the static text; in text they give the lines listed, the repeated-character ones
    // exactly as wide as the line length of 10.
    auto layout = [](FieldReport& report) {
        for (WORD id : {1, 2, 3, 4, 5, 6, 7, 8, 9, 13})
            report.Field(id);
        report.Field(VFullReport::idStaticText, "end");
        report.Record(VDate(1, 6, 2020));
    };
    FieldReport html({VReport::flagHtml, VReport::flagAppend});
    layout(html);
    EXPECT_EQ(HtmlBodyOf(Output(html)), "<BR>\n<HR><P>end<BR>\n");

    FieldReport text({VReport::flagContinuous, VReport::flagAppend});
    text.SetLineLength(10);
    layout(text);
    const std::vector<std::string> expected{"",           "\x06" "..........", "----------", "==========",
                                            "**********", "::::::::::",        "##########", "++++++++++",
                                            "",           "end"};
    EXPECT_EQ(Lines(text), expected);
}

TEST_F(FullReportTest, TextFieldsStandOnLinesOfTheirOwn)
{
    FieldReport text({VReport::flagContinuous, VReport::flagAppend});
    text.SetLeftMargin(2);
    VReportData& notes = text.Field(200, "Notes");
    // No record is added, so the body's own calls are all that the run writes.
    text.SetBody([&](FieldReport& report) {
        report.WriteText("Notes", 0, TRUE);
        CString unit = "12.5";
        report.AppendUnitName(unit, VSetup::UnitDistance);
        report.WriteTextField(notes, unit);
        EXPECT_EQ(report.GetColumn(), 2);
    });
    // The label line ends in ": ". The text field starts a line of its own, indented past the
    // 2-column margin, with the unit name appended. Afterwards the column is back at the margin on
    // a fresh line, which is the closing line of two spaces.
    EXPECT_EQ(Lines(text), (std::vector<std::string>{"Notes: ", "      12.5 km", "  "}));

    FieldReport html({VReport::flagHtml, VReport::flagAppend});
    VReportData& styled = html.Field(200, "Notes", 0, {VReportData::flagBold});
    // In HTML the field's bold tags wrap the whole text field, and the text is escaped and set in
    // a BLOCKQUOTE.
    html.SetBody([&](FieldReport& report) { report.WriteTextField(styled, "Rain & wind"); });
    EXPECT_EQ(HtmlBodyOf(Output(html)), "<FONT FACE=\"Times New Roman, Ariel, MS Sans Serif\">\n<B><BR>\n"
                                        "<BLOCKQUOTE>Rain &amp; wind</BLOCKQUOTE><P></B></FONT>");
}

TEST_F(FullReportTest, DateAndRecordFields)
{
    // Century, a leading zero on the day, '.' for both separators and day-month-year order make
    // the date field write a two-digit day and month and a four-digit year, joined by dots.
    VSetup& setup = m_document.m_setup;
    setup.SetOption(VSetup::OptCentury, TRUE);
    setup.SetOption(VSetup::OptDayLeadingZero, TRUE);
    setup.SetDateSeparator(0, '.');
    setup.SetDateSeparator(1, '.');
    setup.SetDateFormat(VSetup::OrderDayMonthYear);
    FieldReport report({VReport::flagContinuous, VReport::flagAppend});
    // Each field keeps its starting flags and gives one line, so the lines follow the order of the
    // ids.
    for (WORD id : {15, 16, 23, 25, 27, 28, 29, 30})
        report.Field(id, "", 0, {});
    report.Record(VDate(3, 3, 2021));
    const std::vector<std::string> lines = Lines(report);
    EXPECT_EQ(lines, (std::vector<std::string>{"0", "0", "03.03.2021", "9", "3", "March", "Wednesday", "3"}));
}

// "Dist <km>" has 9 characters; width 12 less those 9 and the 2 of ": " leaves one pad, written as
// a single &nbsp;, and < and > are escaped. Colour 12 is written #0000FF, as in the table of
// test_html_body.cpp, and the bold, italic and underline tags nest inside the FONT tag.
TEST_F(FullReportTest, HtmlFieldStyles)
{
    FieldReport report({VReport::flagHtml, VReport::flagAppend});
    VReportData& field = report.Field(kDistance, "Dist <km>", 12, {VReportData::flagBold, VReportData::flagItalic,
                                                                  VReportData::flagUnderline});
    field.SetColor(12);
    report.Value(kDistance, "12.5");
    report.Record(VDate(1, 6, 2020));
    EXPECT_EQ(HtmlBodyOf(Output(report)),
              "Dist &lt;km&gt;&nbsp;: <FONT COLOR=\"#0000FF\"><B><I><U>12.5</U></I></B></FONT><BR>\n");
}

// A template without fields fails before its output file is created, a null document fails as a
// missing object, and GetSubreport fails while there is no document at all.
TEST_F(FullReportTest, FailuresOfTheBase)
{
    FieldReport empty;
    const VReportException noFields = Failure(empty, &m_document);
    ExpectFailure(noFields, VFullReport::codeNoFields, 0);
    EXPECT_FALSE(std::filesystem::exists(Path())) << "the check comes before the file opens";

    FieldReport report;
    report.Field(kDistance);
    const VReportException noDocument = Failure(report, nullptr);
    EXPECT_EQ(noDocument.GetCode(), VReportException::codeMissingObject);

    try {
        report.GetSubreport(7);
        ADD_FAILURE() << "no document";
    } catch (const VReportException& e) {
        ExpectFailure(e, VFullReport::codeNoSubreportDocument, 7);
    }
    report.SetDocument(&m_document);
    // A plain VReport is not a template GetSubreport accepts, and the next id names no template in
    // the document; both fail with the id that was asked for.
    auto* plain = new VReport(kReportType);
    m_document.m_reports.Insert(plain);
    for (WORD id : {plain->GetID(), (WORD)(plain->GetID() + 1)}) {
        try {
            report.GetSubreport(id);
            ADD_FAILURE() << "not a column report, or deleted";
        } catch (const VReportException& e) {
            ExpectFailure(e, VFullReport::codeNoSubreport, id);
        }
    }
    report.Field(kName);
    try {
        // With kDistance and kName the report has fields 0 and 1, so index 2 is out of range; the
        // exception's second value here is 0, not the index.
        report.WriteStandardField(VBaseDate(), 2);
        ADD_FAILURE() << "no field 2";
    } catch (const VReportException& e) {
        ExpectFailure(e, VFullReport::codeFieldIndex, 0);
    }
}

// ---- storage

std::vector<BYTE> FieldBytes(WORD id, const char* text, WORD widths, WORD flags, WORD color)
{
    // Stored form of one field: the id, the text, a widths word with the text width in the low
    // byte and the value width in the high one (0x060C gives 12 and 6), the flags word, and a last
    // word that holds a colour or a sub-report id.
    report_test::ByteWriter bytes;
    bytes.Put<WORD>(id).PutString(text).Put<WORD>(widths).Put<WORD>(flags).Put<WORD>(color);
    return bytes.Bytes();
}

TEST_F(FullReportTest, FieldRecordsByRevision)
{
    // Read at revision 133 all the flags survive; read at 132 the NoLeadingText bit is dropped and
    // Bold stays.
    const WORD flags = (1u << VReportData::flagNoLeadingText) | (1u << VReportData::flagBold);
    VReportData field;
    LoadAll(field, FieldBytes(140, "Distance", 0x060C, flags, 5), 133);
    EXPECT_EQ(field.GetId(), 140);
    EXPECT_EQ(field.GetText(), "Distance");
    EXPECT_EQ(field.GetTextWidth(), 12);
    EXPECT_EQ(field.GetValueWidth(), 6);
    EXPECT_EQ(field.GetFlags(), flags);
    EXPECT_EQ(field.GetColor(), 5);
    LoadAll(field, FieldBytes(140, "Distance", 0x060C, flags, 5), 132);
    EXPECT_EQ(field.GetFlags(), 1u << VReportData::flagBold);

    // A sub-report field's last word is a template id, not a colour.
    LoadAll(field, FieldBytes(1001, "Zones", 0, 0, 300), 155);
    EXPECT_EQ(field.GetSubreportId(), 300);
    // Colour 16 lies past the 16-entry colour table, so the load is refused with badIndex.
    VReportData damaged;
    EXPECT_EQ(RefusalCause(damaged, FieldBytes(140, "", 0, 0, 16)), (int)CArchiveException::badIndex);
}

// Loading what was stored and storing it again gives the same bytes. GetSubreportIds returns 2
// while putting the single sub-report id 44 in the array, and FindById gives a field's index or
// -1.
TEST_F(FullReportTest, ReportRoundTripAndDamagedCount)
{
    FieldReport report;
    report.Field(kDistance, "Distance", 12, {VReportData::flagBold}).SetValueWidth(8);
    report.Field(1020, "Samples").SetSubreportId(44);
    const std::vector<BYTE> stored = report_test::StoreBytes(report);

    FieldReport loaded;
    LoadAll(loaded, stored, VRevisionLevel::CurrentRevision);
    ASSERT_EQ(loaded.GetFieldCount(), 2);
    EXPECT_EQ(report_test::StoreBytes(loaded), stored);
    CWordArray ids;
    EXPECT_EQ(loaded.GetSubreportIds(ids), 2);
    EXPECT_EQ(ids.GetSize(), 1);
    EXPECT_EQ(ids[0], 44);
    EXPECT_EQ(loaded.FindById(1020), 1);
    EXPECT_EQ(loaded.FindById(141), -1);

    // The count of the field array is the word before the two fields.
    std::vector<BYTE> damaged = stored;
    // The fields come last. The Distance field takes 2 bytes for its id, 9 for its text (one
    // length byte and 8 letters) and 6 for three words; Samples takes 2 + 8 + 6. The word before
    // them is the count, and a count of 200 with only two fields stored is refused with badIndex.
    const size_t count = damaged.size() - (2 + 9 + 6) - (2 + 8 + 6) - 2;
    ASSERT_EQ(damaged[count], 2);
    damaged[count] = 200;
    FieldReport refused;
    EXPECT_EQ(RefusalCause(refused, damaged), (int)CArchiveException::badIndex);
}

// CopySettings replaces the target's own kName field with a separate copy of the source's field,
// flags included. The VReportData copy constructor instead sets flagOffered again although the
// source had cleared it, and a new field starts with kDefaultFlags.
TEST_F(FullReportTest, CopiesHoldTheirOwnFields)
{
    FieldReport report;
    report.Field(kDistance, "Distance", 12).SetFlag(VReportData::flagOffered, FALSE);
    FieldReport copy;
    copy.Field(kName);
    copy.CopySettings(report);
    ASSERT_EQ(copy.GetFieldCount(), 1);
    EXPECT_NE(copy.GetField(0), report.GetField(0));
    EXPECT_EQ(copy.GetField(0)->GetFlags(), report.GetField(0)->GetFlags());

    const VReportData copied(*report.GetField(0));
    EXPECT_TRUE(copied.IsFlagSet(VReportData::flagOffered));
    EXPECT_EQ(copied.GetText(), "Distance");
    const VReportData fresh;
    EXPECT_EQ(fresh.GetFlags(), VReportData::kDefaultFlags);
}

} // namespace
