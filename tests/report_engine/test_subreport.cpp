// Sub-reports inside a full report: the placement record and its storage by revision, the
// placement around a run (leading text, blank lines, indent, HTML headings), the run protocol
// with its failures, and the table a failing row leaves behind.
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "report/engine/VFullReport.h"
#include "report/engine/VSubreport.h"
#include "tests/report_engine/report_run_test_support.h"
#include "tests/report_engine/report_test_support.h"

namespace {

using namespace report_run_test;
using report_test::LoadAll;

constexpr WORD kName = 300;
constexpr WORD kCounter = 355;
constexpr int kUnknownColumn = 7000;
constexpr int kNameCell = 7001;
constexpr int kCounterCell = 7002;
constexpr int kBrokenRow = 7003;

// A list of names, one row each; a row named "!" breaks in the middle.
class NameSubreport : public VSubreport<VColumnReport> {
public:
    NameSubreport() : VSubreport(509) {}
    NameSubreport(const NameSubreport& other) = default;

    // Each name in the list becomes one row, all inside RunInParent. CountRow comes before the
    // row's cells, so GetRowCount in CellOf is 1-based: with {"Ann", "Bob"}, Ann's counter cell
    // reads 1 and Bob's reads 2.
    void Run(VReport& parent, const std::vector<CString>& names)
    {
        RunInParent(parent, [&] {
            // The test's work runs inside RunInParent's block, so whatever it throws, or a detach
            // it makes, goes through the attach and detach protocol that ProtocolFailures checks.
            if (m_work)
                m_work(*this);
            WriteTable([&] {
                for (const CString& name : names) {
                    CountRow();
                    WriteRowCells(kUnknownColumn, [&](int id) { return CellOf(name, id); });
                }
            });
        });
    }

    // Gives the text and cell code for a column id. An id neither column uses gets an empty cell.
    VSubreportCell CellOf(const CString& name, int id)
    {
        switch (id) {
        case kName:
            // The counter column is added before the name column, so a "!" row has already written
            // its counter cell when this throws. The failing-row test finds that lone "2" cell
            // before the closed table.
            if (name == "!")
                throw VReportException(kBrokenRow, 0);
            return {name, kNameCell};
        case kCounter:
            // The row's 1-based number, counted by CountRow just before WriteRowCells.
            return {FormatInt(GetRowCount()), kCounterCell};
        default:
            return {};
        }
    }

    // Work of the test's before the table (inside the protected block).
    std::function<void(NameSubreport&)> m_work;
};

// A full report whose fields name sub-report templates; each sub-report field lists the names.
class ParentReport : public VFullReport {
public:
    // Only the listed flag bits end up set. The type defaults to kReportType, and the HTML heading
    // test also runs types 48 and 61.
    explicit ParentReport(std::initializer_list<int> flags, int type = kReportType) : VFullReport(type)
    {
        m_dwFlags = 0;
        for (int bit : flags)
            SetFlag(bit, TRUE);
        SetName("Parent");
    }

    VReportData& Field(WORD id, const CString& text)
    {
        // Returns the new field by reference, so a caller can chain SetFlag onto it, as the header
        // test does with flagNewLine.
        auto* field = new VReportData(id, text);
        AddField(field);
        return *field;
    }
    VReportData& SubreportField(WORD templateId)
    {
        // An empty field with id 1009 that carries the template id; Run sends each field for which
        // IsSubreportField holds to RunSubreport.
        VReportData& field = Field(1009, "");
        field.SetSubreportId(templateId);
        return field;
    }

    // The base run must succeed first, or this returns FALSE without writing. After that, each
    // field is tried as a standard field, then as a sub-report, then as a plain "value" field. A
    // plain field that cannot be written fails with code 3000 and the field's index.
    BOOL Run(LPCTSTR fileName) override
    {
        if (!VFullReport::Run(fileName))
            return FALSE;
        const VBaseDate record;
        for (int i = 0; i < GetFieldCount(); ++i) {
            const VReportData& field = *GetField(i);
            if (WriteStandardField(record, i))
                continue;
            if (field.IsSubreportField()) {
                // Cleared for each sub-report field, so it holds the margins seen during the last
                // sub-report run only.
                marginsAtRun.clear();
                // The 1234 passed here comes back with codeMissingObject when the field names a
                // template of another class, as ProtocolFailures expects.
                RunSubreport<NameSubreport>(field, 4, 1234, [&](NameSubreport& sub) {
                    // The parent's left margin as it is inside the run. With the default indent of
                    // 4 the header test reads {4} here, and the margin is 0 again afterwards.
                    marginsAtRun.push_back(GetLeftMargin());
                    sub.Run(*this, names);
                });
            } else if (!WriteField(field, "value")) {
                throw VReportException(3000, i);
            }
        }
        Close(FALSE);
        return TRUE;
    }

    std::vector<CString> names{"Ann", "Bob"};
    std::vector<WORD> marginsAtRun;
};

class SubreportTest : public ReportRunFixture {
protected:
    // A sub-report template of the document's list with a counter and a name column.
    NameSubreport& AddSubreport()
    {
        // The counter column is column 0 (width 2) and the name column is column 1 (width 6). The
        // tests rely on this order: GetColumn(1) widens the name column and DeleteColumn(1) leaves
        // only "#". Inserting the template into the document's list is what lets a parent field
        // find it by GetID.
        auto* sub = new NameSubreport;
        sub->SetName("Names");
        sub->AddColumn(new VColumn(kCounter, "#", 2));
        sub->AddColumn(new VColumn(kName, "Name", 6));
        m_document.m_reports.Insert(sub);
        return *sub;
    }

    std::vector<std::string> Lines(ParentReport& report) { return SplitLines(Output(report)); }
};

TEST_F(SubreportTest, NewPlacementRecordAndItsRevisions)
{
    // A record made without loading has no leading text, an indent of 4 and flags 0x0040.
    const VReportSubdata fresh;
    EXPECT_EQ(fresh.GetLeadingText(), "");
    EXPECT_EQ(fresh.GetIndent(), 4);
    EXPECT_EQ(fresh.GetFlags(), 0x0040);

    struct Case {
        WORD revision;
        WORD flags;
    };
    const WORD stored = 0x8001;   // centred, and a bit without meaning
    // Loading ORs extra bits onto the stored flags at revisions 104 and 105, and keeps them
    // unchanged at 106. For example, 0x8001 loaded at revision 104 reads as 0x8051.
    for (const Case& c : {Case{104, stored | 0x0050}, Case{105, stored | 0x0040}, Case{106, stored}}) {
        report_test::ByteWriter bytes;
        // The stored order: leading text, then indent, then flags.
        bytes.PutString("Zones").Put<WORD>(2).Put<WORD>(stored);
        VReportSubdata subdata;
        LoadAll(subdata, bytes.Bytes(), c.revision);
        EXPECT_EQ(subdata.GetFlags(), c.flags) << c.revision;
        EXPECT_EQ(subdata.GetLeadingText(), "Zones");
        EXPECT_EQ(subdata.GetIndent(), 2);
        // Alignment comes from the stored flags at every revision.
        EXPECT_EQ(subdata.GetAlignment(), VReport::alignCenter);
    }
}

TEST_F(SubreportTest, SubreportStoresAndCopiesItsPlacement)
{
    NameSubreport& sub = AddSubreport();
    VReportSubdata& subdata = *sub.GetSubdata();
    subdata.SetLeadingText("Names");
    subdata.SetIndent(6);
    subdata.SetAlignment(VReport::alignRight);
    subdata.SetFlag(VReportSubdata::flagBlankAfter, TRUE);
    // Stores the whole template, column data included.
    const std::vector<BYTE> stored = report_test::StoreBytes(sub);
    // The placement record closes the template's record.
    report_test::ByteWriter tail;
    // The expected end of the record: the text, indent 6, and the flags word the four setters
    // above leave.
    tail.PutString("Names").Put<WORD>(6).Put<WORD>(0x004A);
    ASSERT_GE(stored.size(), tail.Bytes().size());
    EXPECT_TRUE(std::equal(tail.Bytes().begin(), tail.Bytes().end(), stored.end() - (long)tail.Bytes().size()));

    NameSubreport loaded;
    LoadAll(loaded, stored, VRevisionLevel::CurrentRevision);
    // Loading and storing again gives the same bytes, so nothing in the placement is lost or
    // changed on reload.
    EXPECT_EQ(report_test::StoreBytes(loaded), stored);

    NameSubreport copied;
    // CopyFrom carries over both the placement and the two columns.
    copied.CopyFrom(sub);
    EXPECT_EQ(copied.GetPlacement().GetFlags(), 0x004A);
    EXPECT_EQ(copied.GetColumnCount(), 2);
    // The defaulted copy constructor keeps the placement and report type 509.
    const NameSubreport constructed(sub);
    EXPECT_EQ(constructed.GetPlacement().GetLeadingText(), "Names");
    EXPECT_EQ(constructed.GetReportType(), 509);
}

TEST_F(SubreportTest, HeaderStyleFramesTheTextAndLeavesAnEmptyLine)
{
    NameSubreport& sub = AddSubreport();
    sub.GetSubdata()->SetLeadingText("Names");
    sub.GetSubdata()->SetFlag(VReportSubdata::flagHeaderStyle, TRUE);
    sub.GetSubdata()->SetFlag(VReportSubdata::flagHeaderGap, TRUE);
    ParentReport parent({VReport::flagContinuous, VReport::flagAppend});
    // The heading line is padded to this length of 30, with the text between the two markers.
    parent.SetLineLength(30);
    // Even with no new line after "Before", the framed heading below starts a line of its own.
    parent.Field(VFullReport::idStaticText, "Before").SetFlag(VReportData::flagNewLine, FALSE);
    parent.SubreportField(sub.GetID());
    parent.Field(VFullReport::idStaticText, "After");
    // The empty line after the heading comes from flagHeaderGap. The table is shifted by the
    // default indent of 4.
    const std::vector<std::string> expected{"Before",
                                            "** Names                    **",
                                            "",
                                            "    #  Name  ",
                                            "    ---------",
                                            "    1  Ann   ",
                                            "    2  Bob   ",
                                            "    =========",
                                            "After"};
    EXPECT_EQ(Lines(parent), expected);
    EXPECT_EQ(parent.marginsAtRun, std::vector<WORD>{4});
    // The margin raised for the run is restored to 0 afterwards.
    EXPECT_EQ(parent.GetLeftMargin(), 0);
}

TEST_F(SubreportTest, BlankLinesWithoutLeadingTextAndAlignmentThreeAsLeft)
{
    NameSubreport& sub = AddSubreport();
    sub.GetSubdata()->SetIndent(2);
    sub.GetSubdata()->SetFlag(VReportSubdata::flagBlankBefore, TRUE);
    sub.GetSubdata()->SetFlag(VReportSubdata::flagBlankAfter, TRUE);
    ParentReport parent({VReport::flagContinuous, VReport::flagAppend});
    parent.names = {"Ann"};
    parent.SubreportField(sub.GetID());
    parent.Field(VFullReport::idStaticText, "After");
    // Each sub-report run starts with one empty line (as the twice-referenced test shows), so
    // flagBlankBefore makes it two. flagBlankAfter adds a line of two spaces, the width of the
    // indent, after the closing rule.
    EXPECT_EQ(Lines(parent), (std::vector<std::string>{"", "", "  #  Name  ", "  ---------", "  1  Ann   ",
                                                       "  =========", "  ", "After"}));

    NameSubreport& third = AddSubreport();
    third.GetSubdata()->SetLeadingText("Names");
    // Alignment value 3 lays the text out like left alignment: "Names" padded on the right to the
    // line length of 12.
    third.GetSubdata()->SetAlignment(3);
    ParentReport aligned({VReport::flagContinuous, VReport::flagAppend});
    aligned.SetLineLength(12);
    // With no rows, the leading text is still the first line written.
    aligned.names = {};
    aligned.SubreportField(third.GetID());
    EXPECT_EQ(Lines(aligned)[0], "Names       ");
}

TEST_F(SubreportTest, HtmlHeadingsOfTheWeeklyAndDailyReports)
{
    NameSubreport& sub = AddSubreport();
    sub.GetSubdata()->SetLeadingText("Names & more");
    sub.GetSubdata()->SetAlignment(VReport::alignCenter);
    // Types 48 and 61 wrap the centred heading in an H2 element; kReportType writes it bare. In
    // every case the "&" is escaped.
    for (int type : {kReportType, 48, 61}) {
        ParentReport parent({VReport::flagHtml, VReport::flagAppend}, type);
        parent.names = {};
        parent.SubreportField(sub.GetID());
        const std::string body = HtmlBodyOf(Output(parent));
        const std::string line = "<CENTER>Names &amp; more<BR>\n</CENTER>";
        const std::string expected = type == kReportType ? line : "<H2 CLASS=kiro>" + line + "</H2>\n";
        EXPECT_NE(body.find(expected + "<BR>\n<FONT FACE="), std::string::npos) << type << "\n" << body;
    }
}

TEST_F(SubreportTest, FailingRowLeavesAClosedTableAndEverythingRestored)
{
    NameSubreport& sub = AddSubreport();
    // The name column is made wider than the parent's 30-character line.
    sub.GetColumn(1)->SetWidth(40);
    ParentReport parent({VReport::flagHtml, VReport::flagAppend});
    parent.SetLineLength(30);
    parent.SetLeftMargin(3);
    parent.names = {"Ann", "!", "Bob"};
    parent.SubreportField(sub.GetID());
    ExpectFailure(Failure(parent, &m_document), kBrokenRow, 0);
    const std::string page = ReadReport(Path());
    // Ann's row is complete. Then the broken row holds only its counter cell, and the table and
    // font are closed after it.
    EXPECT_NE(page.find("<TD ALIGN=Left VALIGN=TOP>Ann</TD></TR>\n<TR><TD ALIGN=Left VALIGN=TOP>2</TD>"
                        "</TR></TABLE><P>\n</FONT>"),
              std::string::npos)
        << page;
    // The parent's margin of 3 is back after the failure, and the template is detached.
    EXPECT_EQ(parent.GetLeftMargin(), 3);
    EXPECT_EQ(sub.GetColumn(1)->GetWidth(), 40) << "the widths narrowed to the parent's line are back";
    EXPECT_FALSE(sub.IsAttached());

    parent.names = {"Ann"};
    EXPECT_NE(Output(parent).find(">Ann<"), std::string::npos) << "the template runs again";
}

TEST_F(SubreportTest, TemplateReferencedTwiceCountsItsRowsFromOneEachTime)
{
    NameSubreport& sub = AddSubreport();
    // Removes the name column, leaving only the counter.
    sub.DeleteColumn(1);
    ParentReport parent({VReport::flagContinuous, VReport::flagAppend});
    parent.SubreportField(sub.GetID());
    parent.SubreportField(sub.GetID());
    // The counter starts again at 1 on the second reference, because the row count does not carry
    // over between runs of the same template.
    EXPECT_EQ(Lines(parent), (std::vector<std::string>{"", "    # ", "    --", "    1 ", "    2 ", "    ==",
                                                       "", "    # ", "    --", "    1 ", "    2 ", "    =="}));
}

TEST_F(SubreportTest, ProtocolFailures)
{
    NameSubreport& sub = AddSubreport();
    ParentReport parent({VReport::flagContinuous, VReport::flagAppend});
    parent.SubreportField(sub.GetID());

    // Attached to itself: refused.
    NameSubreport self;
    self.SetID(90);
    try {
        // A report run inside itself is refused at the attach, with detail 0.
        self.Run(self, {});
        ADD_FAILURE() << "attached to itself";
    } catch (const VReportException& e) {
        ExpectFailure(e, VReportException::codeAttachRefused, 0);
    }

    // Work that lets go of the parent's file: the protocol cannot detach.
    sub.m_work = [](NameSubreport& s) { s.DetachFromParent(); };
    ExpectFailure(Failure(parent, &m_document), VReportException::codeDetachRefused, 0);
    sub.m_work = [](NameSubreport& s) {
        s.DetachFromParent();
        throw VReportException(kBrokenRow, 0);
    };
    ExpectFailure(Failure(parent, &m_document), VReportException::codeDetachRefusedOnFailure, 0);

    // A failure right after the attach (a document check) detaches too: the next run works.
    sub.m_work = [](NameSubreport&) { throw VReportException(VReportException::codeMissingObject, 10102); };
    ExpectFailure(Failure(parent, &m_document), VReportException::codeMissingObject, 10102);
    EXPECT_FALSE(sub.IsAttached());
    sub.m_work = nullptr;
    EXPECT_NE(Output(parent).find("Bob"), std::string::npos);

    // A field naming a template of another class.
    auto* other = new VColumnReport;
    m_document.m_reports.Insert(other);
    ParentReport wrong({VReport::flagContinuous, VReport::flagAppend});
    wrong.SubreportField(other->GetID());
    ExpectFailure(Failure(wrong, &m_document), VReportException::codeMissingObject, 1234);
    ParentReport deleted({VReport::flagContinuous, VReport::flagAppend});
    // No template has id 999, so the run fails with codeNoSubreport and that id.
    deleted.SubreportField(999);
    ExpectFailure(Failure(deleted, &m_document), VFullReport::codeNoSubreport, 999);
}

} // namespace
