// The user-defined information report: the definitions of the user-defined values with their
// options, limits and uses, the entries that carry each in its "Where used" table, the value ids
// a template keeps, and the template shipped in the standard templates.
#include "report/edit/VReportDefinitions.h"
#include "report/other/VUserVariableReport.h"
#include "report/sub/VSubReportDatabase.h"
#include "report/sub/VSubReportUserValEntries.h"
#include "tests/report_sub/report_sub_test_support.h"
#include "tests/report_sub/user_value_test_support.h"

using namespace report_sub_test;
using user_value_test::AddDefinition;
using user_value_test::AddValue;

namespace {

// The shipped data folder, reached from the fixtures folder. The shipped-template test loads
// StdReports.ktp from here.
const std::string kShippedData = std::string(KIRO_FIXTURES) + "/../../res/data/";

class UserVariableReportTest : public SubreportTest {
protected:
    void SetUp() override
    {
        SubreportTest::SetUp();
        // Sport names are built for the document before any test adds definitions with sports.
        m_doc.BuildSportNames();
    }

    // A template of continuous text without header, its fields labelled with their names; the
    // definitions in list order.
    VUserVariableReport& AddReport(std::initializer_list<WORD> fieldIds, std::initializer_list<int> flags = {})
    {
        // After Insert, the document's template list holds the report, so the returned reference
        // lives as long as the document.
        auto* report = new VUserVariableReport;
        report->SetName("Values");
        // Continuous, append and ascending are always set. The extra flags are only added, so a
        // caller that needs descending order clears ascending afterwards.
        for (int flag : {VReport::flagContinuous, VReport::flagAppend, VReport::flagAscending})
            report->SetFlag(flag, TRUE);
        for (int flag : flags)
            report->SetFlag(flag, TRUE);
        for (WORD id : fieldIds) {
            auto* field = new VReportData(id, FieldName(id));
            // With width 14 the value starts after 14 characters. For example, "Name        : C"
            // is "Name" padded to 12 characters, then ": ".
            field->SetTextWidth(14);
            report->AddField(field);
        }
        m_doc.GetReportTemplateList().Insert(report);
        return *report;
    }
    static CString FieldName(WORD id)
    {
        // Each field's label is its caption in the field-use table of the user-variable report,
        // and an id missing from that table is labelled "?".
        const VFieldDefinition* table = report_definitions::FieldUseOf(VUserVariableReport::kType).table;
        const int row = report_definitions::FindRow(table, id);
        return row >= 0 ? table[row].caption : "?";
    }

    std::vector<std::string> Lines(VReport& report)
    {
        // m_runs is incremented before use, so each run in a test writes a fresh file:
        // values1.txt, values2.txt and so on.
        return SplitLines(RunReport(report, m_doc, m_folder + "/values" + std::to_string(++m_runs) + ".txt"));
    }
    VReportException Failure(VReport& report)
    {
        VReportException failure;
        const std::string path = m_folder + "/failed" + std::to_string(++m_runs) + ".txt";
        // The run must end as failed. The exception that RunToFile fills in is returned for the
        // test to check.
        EXPECT_EQ(report.RunToFile(&m_doc, path.c_str(), failure), VReport::runFailed);
        return failure;
    }
};

TEST_F(UserVariableReportTest, DefinitionsWithTheirEntriesInTextAndHtml)
{
    // Effort is a percent value for sports 1 and 2 with limits 0.1 to 0.9, default 0.25, and the
    // required option.
    VUserValue& effort = AddDefinition(m_doc, "Effort", VUserTypedValue::typePercent);
    effort.SetSport(1, TRUE);
    effort.SetSport(2, TRUE);
    effort.SetOption(VUserValue::optLimits, TRUE);
    effort.SetOption(VUserValue::optDefault, TRUE);
    effort.SetOption(VUserValue::optRequired, TRUE);
    effort.SetMinimum(0.1);
    effort.SetMaximum(0.9);
    effort.SetDefaultValue(0.25);
    effort.SetDescription("How hard it felt");
    // Load is a float with 2 decimals, the unit kg and a maximum of 12.5 but no minimum.
    VUserValue& load = AddDefinition(m_doc, "Load", VUserTypedValue::typeFloat);
    load.SetSport(2, TRUE);
    load.SetDecimals(2);
    load.SetOption(VUserValue::optLimits, TRUE);
    load.SetOption(VUserValue::optUnit, TRUE);
    load.SetUnit("kg");
    load.SetMaximum(12.5);
    // No option, no sport and no use.
    AddDefinition(m_doc, "Laps", VUserTypedValue::typeInteger);

    // The ride of day 12 carries both Effort and Load, and the ride of day 3 carries Effort only.
    // So Effort lists two entries in its table, Load one and Laps none.
    VEntryBiking& ride = AddRide(12);
    AddValue(ride, effort, 0.5);
    AddValue(AddRide(3), effort, 0.75);
    AddValue(ride, load, 4);

    VSubReportUserValEntries& usage = AddTemplate<VSubReportUserValEntries>({23, 201, 803}, "Where used:");
    VUserVariableReport& report = AddReport({300, 201, 802, 804, 805, 808, 806, 807, 803, 813, 279});
    // Field 1027 is joined to the entries subreport through its subreport id and writes each
    // definition's "Where used" table. The rule field after it ends each definition.
    auto* whereUsed = new VReportData(1027, "");
    whereUsed->SetSubreportId(usage.GetID());
    report.AddField(whereUsed);
    report.AddField(new VReportData(VFullReport::idRule, ""));
    report.SetLineLength(60);
    // The same template is written as text and as HTML, each compared with its expected file.
    for (const auto& [output, extension] : {std::pair{VReport::flagContinuous, ".txt"},
                                            std::pair{VReport::flagHtml, ".htm"}}) {
        report.SetFlag(VReport::flagContinuous, output == VReport::flagContinuous);
        report.SetFlag(VReport::flagHtml, output == VReport::flagHtml);
        const std::string name = std::string("user_information") + extension;
        EXPECT_EQ(RunReport(report, m_doc, m_folder + "/" + name), ExpectedReport(name));
    }
}

TEST_F(UserVariableReportTest, ValueIdsChooseTheDefinitionsAndFlagSevenTheirOrder)
{
    const VUserValue& a = AddDefinition(m_doc, "A", VUserTypedValue::typeInteger);
    AddDefinition(m_doc, "B", VUserTypedValue::typeInteger);
    const VUserValue& c = AddDefinition(m_doc, "C", VUserTypedValue::typeInteger);
    VUserVariableReport& report = AddReport({300});
    report.SetFlag(VReport::flagAscending, FALSE);
    // An empty id list takes every definition, and with ascending cleared the list order is
    // reversed: C, B, A.
    EXPECT_EQ(Lines(report), (std::vector<std::string>{"Name        : C", "Name        : B", "Name        : A"}));

    // With ids present, only the listed definitions are written, still in list order or its
    // reverse. The id order c, a does not decide the output.
    report.GetValueIds().Add(c.GetID());
    report.GetValueIds().Add(a.GetID());
    EXPECT_EQ(Lines(report), (std::vector<std::string>{"Name        : C", "Name        : A"}));
    report.SetFlag(VReport::flagAscending, TRUE);
    EXPECT_EQ(Lines(report), (std::vector<std::string>{"Name        : A", "Name        : C"}));
    // Sorting the output leaves the stored ids in the order they were added.
    ASSERT_EQ(report.GetValueIds().GetSize(), 2);
    EXPECT_EQ(report.GetValueIds()[0], c.GetID());
    EXPECT_EQ(report.GetValueIds()[1], a.GetID());
}

TEST_F(UserVariableReportTest, OptionNamesAndLimitsByTheValueType)
{
    struct OptionCase {
        std::initializer_list<int> bits;
        const char* names;
    };
    // The warning-limits option alone writes nothing. Bits 0 to 5 set together give only five
    // names, so one of those bits has no name. The names are joined with ", " in a fixed order.
    for (const OptionCase& c : {OptionCase{{}, ""}, OptionCase{{VUserValue::optWarningLimits}, ""},
                                OptionCase{{0, 1, 2, 3, 4, 5}, "Required, Check limit, Use unit, Default value, Disabled"},
                                OptionCase{{VUserValue::optUnit, VUserValue::optDisabled}, "Use unit, Disabled"}}) {
        VUserValue definition;
        for (int bit : c.bits)
            definition.SetOption(bit, TRUE);
        EXPECT_EQ(VUserVariableReport::OptionNames(definition), c.names);
    }

    struct LimitCase {
        WORD type;
        int decimals;
        double number;
        const char* text;
    };
    // A percent limit is multiplied by 100 and given " %", so 0.1 becomes "10 %". A float uses its
    // decimals, so 12.5 with 2 becomes "12.50" and 3 with 0 becomes "3". Integer and boolean
    // limits are written as whole numbers.
    for (const LimitCase& c : {LimitCase{VUserTypedValue::typePercent, 0, 0.1, "10 %"},
                               LimitCase{VUserTypedValue::typePercent, 0, 0.25, "25 %"},
                               LimitCase{VUserTypedValue::typeFloat, 2, 12.5, "12.50"},
                               LimitCase{VUserTypedValue::typeFloat, 0, 3, "3"},
                               LimitCase{VUserTypedValue::typeInteger, 0, 42, "42"},
                               LimitCase{VUserTypedValue::typeBoolean, 0, 1, "1"}}) {
        VUserValue definition;
        definition.SetValueType(c.type);
        definition.SetDecimals(c.decimals);
        definition.SetMaximum(c.number);
        EXPECT_EQ(VUserVariableReport::FormatLimit(definition, definition.GetMaximum()), c.text) << c.type;
    }
}

TEST_F(UserVariableReportTest, AFieldNoWriterServesEndsTheRunWithItsIndexAndPlace)
{
    AddDefinition(m_doc, "A", VUserTypedValue::typeInteger);
    AddDefinition(m_doc, "B", VUserTypedValue::typeInteger);
    // Field 919 at index 1 is one the report cannot write.
    VUserVariableReport& report = AddReport({300, 919});
    const VReportException failure = Failure(report);
    EXPECT_EQ(failure.GetCode(), VUserVariableReport::codeUnknownField);
    // The id is the field's index, 1. The extra is 0: the run stops while writing the first of the
    // two definitions.
    EXPECT_EQ(failure.GetId(), 1);
    EXPECT_EQ(failure.GetExtra(), 0);
}

TEST_F(UserVariableReportTest, DeletedValuesLeaveTheTemplatesAndAnImportEmptiesThem)
{
    VUserVariableReport& first = AddReport({300});
    VUserVariableReport& second = AddReport({300});
    // Id 4 is added twice, so the first template holds the duplicate.
    for (WORD id : {4, 7, 4})
        first.GetValueIds().Add(id);
    second.GetValueIds().Add(7);
    VReportList& templates = m_doc.GetReportTemplateList();
    CWordArray deleted;
    deleted.Add(4);
    deleted.Add(7);
    // Ids of another record kind remove nothing.
    EXPECT_EQ(templates.OnDeleteRecords(10, deleted), 0) << "ids of another kind";
    // Each deleted id removes one of its occurrences from each template. The first template loses
    // one 4 and its 7, the second loses its 7: three in all, and one 4 remains.
    EXPECT_EQ(templates.OnDeleteRecords(VUserVariableReport::kUserValueKind, deleted), 3);
    ASSERT_EQ(first.GetValueIds().GetSize(), 1);
    EXPECT_EQ(first.GetValueIds()[0], 4);
    EXPECT_EQ(second.GetValueIds().GetSize(), 0);

    // Clearing the object references empties the value ids, duplicates included.
    templates.ClearObjectRefs();
    EXPECT_EQ(first.GetValueIds().GetSize(), 0);
}

TEST_F(UserVariableReportTest, ReportAndDatabaseSubreportsRoundTripThroughTheDatabaseFile)
{
    // Five subreport templates, each of a different class, all checked for class and column count
    // after the reload.
    std::vector<VReport*> templates{
        &AddTemplate<VSubReportUserValEntries>({23, 803}, "Where used"),
        &AddTemplate<VSubReportDbEntries>({300, 203}, "Records"),
        &AddTemplate<VSubReportDbReports>({300, 917}, "Templates"),
        &AddTemplate<VSubReportFields>({355, 300, 938}, "Fields"),
        &AddTemplate<VSubReportBookmarks>({23, 29}, "Bookmarks"),
    };
    VUserVariableReport& report = AddReport({300, 279});
    report.GetValueIds().Add(3);
    report.GetValueIds().Add(9);
    auto* whereUsed = new VReportData(1027, "");
    whereUsed->SetSubreportId(templates[0]->GetID());
    report.AddField(whereUsed);
    // The subreport references are recounted once the where-used field points at its template,
    // before the save.
    m_doc.GetReportTemplateList().RecountSubreportRefs();

    const std::vector<BYTE> saved = doc_test::SaveToBytes(m_doc);
    CKiroDoc reread;
    doc_test::LoadFromBytes(reread, saved);
    const VReportList& list = reread.GetReportTemplateList();
    for (const VReport* original : templates) {
        const VReport* loaded = list.FindReportById(original->GetID());
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->GetRuntimeClass(), original->GetRuntimeClass());
        EXPECT_EQ(loaded->GetColumnCount(), original->GetColumnCount());
    }
    const auto* loaded = dynamic_cast<const VUserVariableReport*>(list.FindReportById(report.GetID()));
    ASSERT_NE(loaded, nullptr);
    ASSERT_EQ(loaded->GetValueIds().GetSize(), 2);
    EXPECT_EQ(loaded->GetValueIds()[1], 9);
    // The where-used field, added after the two fields of AddReport, is at index 2.
    EXPECT_EQ(loaded->GetField(2)->GetSubreportId(), templates[0]->GetID());
    // Saving the reloaded document again gives the same bytes, so nothing is lost or added by a
    // load.
    EXPECT_EQ(doc_test::SaveToBytes(reread), saved);
}

TEST_F(UserVariableReportTest, ShippedTemplateRunsOnANewDatabase)
{
    VUserValue& effort = AddDefinition(m_doc, "Effort", VUserTypedValue::typePercent);
    AddValue(AddRide(12), effort, 0.5);
    // The standard templates are loaded from the shipped file into the document, which already
    // holds a definition with one use.
    ASSERT_TRUE(m_doc.LoadDefaultData(CKiroDoc::DataReports, (kShippedData + "StdReports.ktp").c_str(), TRUE));
    VReport* shipped = nullptr;
    const VReportList& templates = m_doc.GetReportTemplateList();
    // The loop ends at the first template of the user-variable type, because the condition stops
    // once shipped is set.
    for (POSITION pos = templates.GetHeadPosition(); pos && !shipped;) {
        VReport* candidate = VReportList::ReportAt(templates.GetNext(pos));
        if (candidate->GetReportType() == VUserVariableReport::kType)
            shipped = candidate;
    }
    ASSERT_NE(shipped, nullptr);
    const std::string text = RunReport(*shipped, m_doc, m_folder + "/shipped.txt");
    EXPECT_NE(text.find("Effort"), std::string::npos);
    EXPECT_NE(text.find("Where used:"), std::string::npos);
    // The value 0.5 is written as a percent, "50 %".
    EXPECT_NE(text.find("50 %"), std::string::npos);
}

} // namespace
