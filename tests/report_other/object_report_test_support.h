// Shared set-up of the object and diary report tests: a small database built in the test, the
// templates of the report classes with labelled fields or columns, and runs through the
// document's report writing as the report commands do it.
#pragma once

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "equipment/VBike.h"
#include "equipment/VUserObject.h"
#include "tests/report_sub/report_sub_test_support.h"

namespace object_report_test {

using namespace report_sub_test;
using core_test::ShownBoxes;

// Continuous text without header, records in list order.
const std::initializer_list<int> kText = {VReport::flagContinuous, VReport::flagAppend, VReport::flagAscending};
const std::initializer_list<int> kHtml = {VReport::flagHtml, VReport::flagAppend, VReport::flagAscending};

class ObjectReportTest : public SubreportTest {
protected:
    void TearDown() override
    {
        m_doc.DeleteContents();
        SubreportTest::TearDown();
    }

    // The template with only the flags, named, in the document's list.
    template <class Report>
    Report& AddReport(std::initializer_list<int> flags, const CString& name = "Report")
    {
        auto* report = new Report;
        for (int bit = 0; bit < 32; ++bit)
            report->SetFlag(bit, FALSE);
        for (int bit : flags)
            report->SetFlag(bit, TRUE);
        report->SetName(name);
        m_doc.GetReportTemplateList().Insert(report);
        return *report;
    }
    // Fields labelled with the text in a column of 12, each on a line of its own.
    static void AddFields(VFullReport& report, std::initializer_list<std::pair<WORD, const char*>> fields)
    {
        for (const auto& [id, label] : fields) {
            auto* field = new VReportData(id, label);
            field->SetTextWidth(12);
            report.AddField(field);
        }
    }

    // The file of a run through the document's report writing, which must make it.
    std::string Write(VReport& report, const std::string& name)
    {
        const std::string path = m_folder + "/" + name;
        EXPECT_TRUE(m_doc.WriteReport(&report, path.c_str(), FALSE)) << name;
        EXPECT_TRUE(ShownBoxes().empty()) << name;
        return core_test::ReadFile(path);
    }
    // The lines of a run without their line ends.
    std::vector<std::string> Lines(VReport& report)
    {
        std::vector<std::string> lines = SplitLines(Write(report, "run" + std::to_string(++m_runs)));
        for (std::string& line : lines)
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
        return lines;
    }
    // The values of the label's fields (of AddFields) in a run, record after record.
    std::vector<std::string> Values(VReport& report, const std::string& label)
    {
        std::vector<std::string> values;
        const std::string head = label + std::string(label.size() < 10 ? 10 - label.size() : 0, ' ') + ": ";
        for (const std::string& line : Lines(report))
            if (line.rfind(head, 0) == 0)
                values.push_back(line.substr(head.size()));
        return values;
    }
    // A run that fails: the text of the message shown.
    std::string Fails(VReport& report)
    {
        ShownBoxes().clear();
        const std::string path = m_folder + "/failed" + std::to_string(++m_runs);
        EXPECT_FALSE(m_doc.WriteReport(&report, path.c_str(), FALSE));
        return ShownBoxes().empty() ? std::string() : std::string(ShownBoxes().back().text);
    }

    // A catalogue object in its list.
    template <class Object, class List>
    Object& AddObject(List& list, const CString& name, int type)
    {
        auto* object = new Object;
        object->SetName(name);
        object->SetObjectType(type);
        list.Insert(object);
        return *object;
    }
    VBike& AddBike(const CString& name) { return AddObject<VBike>(m_doc.GetBikeList(), name, ObjectTypeBike); }
    VUserObject& AddUserObject(const CString& name, int type)
    {
        return AddObject<VUserObject>(m_doc.GetUserObjectList(), name, type);
    }
};

// With KIRO_WRITE_FIXTURES set, the output becomes the expected file (to be read before it is
// committed).
inline void ExpectFixture(const std::string& output, const std::string& name)
{
    if (std::getenv("KIRO_WRITE_FIXTURES")) {
        std::ofstream(std::string(KIRO_FIXTURES) + "/reports/" + name, std::ios::binary) << output;
        return;
    }
    EXPECT_EQ(output, ExpectedReport(name)) << name;
}

} // namespace object_report_test
