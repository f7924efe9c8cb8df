// The database report (the database's facts and its four sub-reports) and the report template
// report (a block per template, its fields as a sub-report, the closing count).
#include "tests/core/core_test_support.h"
#include "log/VDocInfo.h"
#include "report/other/VDatabaseReport.h"
#include "report/other/VGoalAnalyseReport.h"
#include "report/sub/VSubReportDatabase.h"
#include "report/sub/VSubReportExternalRefs.h"
#include "tests/report_other/full_report_test_support.h"

using namespace full_report_test;

namespace {

class DatabaseReportTest : public FullReportTest {
protected:
    // The values of the lines of the label, in the order written.
    static std::vector<std::string> Values(const std::vector<std::string>& lines, const std::string& label)
    {
        std::vector<std::string> values;
        const std::string start = label + std::string(14 - label.size(), ' ') + ": ";
        for (const std::string& line : lines)
            if (line.rfind(start, 0) == 0)
                values.push_back(line.substr(start.size()));
        return values;
    }
    static std::string Value(const std::vector<std::string>& lines, const std::string& label)
    {
        const std::vector<std::string> values = Values(lines, label);
        return values.empty() ? "<missing>" : values.front();
    }
};

TEST_F(DatabaseReportTest, TheDatabaseFactsAndItsSubreports)
{
    // The identity is read from the file; a test sets it in place.
    WORD* identity = const_cast<WORD*>(m_doc.GetIdentity());
    for (int i = 0; i < CKiroDoc::kIdentityWords; ++i)
        identity[i] = (WORD)i;
    identity[0] = 0x1A2B;
    identity[1] = 0x0003;
    auto& entries = AddTemplate<VSubReportDbEntries>({300}, "Lists");
    auto& reports = AddTemplate<VSubReportDbReports>({300}, "Templates");
    auto& refs = AddTemplate<VSubReportExternalRefs>({900}, "References");
    auto& marks = AddTemplate<VSubReportBookmarks>({355}, "Marks");
    auto& report = AddReport<VDatabaseReport>({{902, "Owner"},
                                              {19, "Identity"},
                                              {301, "Rev. count"},
                                              {1017, "Data entries", entries.GetID()},
                                              {1018, "Reports", reports.GetID()},
                                              {1021, "External refs.", refs.GetID()},
                                              {1022, "Bookmarks", marks.GetID()}});
    report.SetName("Facts");
    const std::string text = Write(report);
    const std::vector<std::string> lines = SplitLines(text);
    EXPECT_EQ(Value(lines, "Owner"), "n/a");
    EXPECT_EQ(Value(lines, "Identity"), "1a2b-03-02-03-04-05-06-07");
    EXPECT_EQ(Value(lines, "Rev. count"), std::to_string(m_doc.GetRevisionStamp().GetRevisionCount()));
    for (const char* leading : {"Lists", "Templates", "References"})
        EXPECT_NE(text.find(leading), std::string::npos) << leading << "\n" << text;
    // The templates' sub-report lists this report among the templates.
    EXPECT_NE(text.find("Facts"), std::string::npos);

    // A sub-report field whose template is of another class.
    auto& wrong = AddReport<VDatabaseReport>({{1018, "Reports", entries.GetID()}});
    ExpectFailure(Failure(wrong), VReportException::codeMissingObject, VDatabaseReport::wrongReportsTemplate);
}

TEST_F(DatabaseReportTest, EveryTemplateIsDescribedAndCounted)
{
    auto& goals = AddReport<VGoalAnalyseReport>({{300, "Goal"}});
    goals.SetName("Goals");
    auto& fields = AddTemplate<VSubReportFields>({300});
    auto& report = AddReport<VReportReport>({{300, "Report name"},
                                            {304, "Report type"},
                                            {918, "Style"},
                                            {917, "Last used"},
                                            {900, "Last report"},
                                            {932, "Page size"},
                                            {933, "Top margin"},
                                            {920, "Note style"},
                                            {1019, "Fields", fields.GetID()}});
    report.SetName("Templates");
    const std::vector<std::string> lines = Lines(report);
    // Both full templates in the list's order (the sub-report template is left out).
    const std::vector<std::string> names = Values(lines, "Report name");
    EXPECT_EQ(names, (std::vector<std::string>{"Templates", "Goals"}));
    EXPECT_EQ(report.GetWrittenCount(), 2);
    EXPECT_EQ(lines.back(), "Total of 2 report templates written.");
    // The goal template was never run; it is continuous text without page numbers.
    const size_t g = 1;
    EXPECT_EQ(Values(lines, "Last used")[g], "n/a");
    EXPECT_EQ(Values(lines, "Last report")[g], "n/a");
    EXPECT_EQ(Values(lines, "Page size")[g], "n/a");
    EXPECT_EQ(Values(lines, "Top margin")[g], "n/a");
    EXPECT_EQ(Values(lines, "Style")[g], "Continuous");
    EXPECT_EQ(Values(lines, "Report type")[g], "Goal analyse report");
    EXPECT_EQ(Values(lines, "Note style")[g], "Notes not printed");
    // The running template names its own file.
    EXPECT_NE(Values(lines, "Last report")[0], "n/a");

    // Chosen by id; a deleted template leaves the ids; the round trip keeps them.
    report.GetTemplateIds().Add(goals.GetID());
    EXPECT_EQ(Lines(report).back(), "Total of 1 report templates written.");
    VReportReport copy;
    core_test::LoadBytes(copy, core_test::StoreBytes(report));
    ASSERT_EQ(copy.GetTemplateIds().GetSize(), 1);
    EXPECT_EQ(copy.GetTemplateIds()[0], goals.GetID());
    m_doc.GetReportTemplateList().Delete(&goals);
    EXPECT_EQ(report.GetTemplateIds().GetSize(), 0);
}

} // namespace
