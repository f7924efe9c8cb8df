// Shared set-up of the full sport report tests: a database with sub-report templates made from
// their catalogues, full report templates with labelled fields, entries of every sport, and runs
// written through the document's report command path.
#pragma once

#include <string>
#include <utility>

#include "log/VEntryRunning.h"
#include "log/VEntryWeight.h"
#include "log/VHrmData.h"
#include "log/VUserSport.h"
#include "report/other/VFullSportReports.h"
#include "tests/report_sub/report_sub_test_support.h"

namespace full_report_test {

using namespace report_sub_test;

// Continuous text or HTML without the report header, entries in ascending order.
const std::initializer_list<int> kText = {VReport::flagAppend, VReport::flagContinuous, VReport::flagAscending};
const std::initializer_list<int> kHtml = {VReport::flagAppend, VReport::flagHtml, VReport::flagAscending};

struct FieldDef {
    WORD id;
    const char* label;
    WORD subreportId = 0;   // of a sub-report field
};

class FullReportTest : public SubreportTest {
protected:
    void SetUp() override
    {
        SubreportTest::SetUp();
        m_doc.BuildSportNames();
    }

    // A template of the class in the document's list with the flags and the fields, each label
    // 14 wide followed by ": " and a new line after the value.
    template <class Report>
    Report& AddReport(std::initializer_list<FieldDef> fields, std::initializer_list<int> flags = kText)
    {
        auto* report = new Report;
        report->SetName("Full");
        SetFlags(*report, flags);
        for (const FieldDef& def : fields)
            AddField(*report, def);
        m_doc.GetReportTemplateList().Insert(report);
        return *report;
    }
    static void SetFlags(VReport& report, std::initializer_list<int> flags)
    {
        for (int bit = 0; bit < 32; ++bit)
            report.SetFlag(bit, FALSE);
        for (int bit : flags)
            report.SetFlag(bit, TRUE);
    }
    static VReportData& AddField(VFullReport& report, const FieldDef& def)
    {
        auto* field = new VReportData(def.id, def.label);
        field->SetTextWidth(16);
        field->SetFlag(VReportData::flagColon, TRUE);
        field->SetFlag(VReportData::flagNewLine, TRUE);
        if (def.subreportId)
            field->SetSubreportId(def.subreportId);
        report.AddField(field);
        return *field;
    }

    // A selected entry of the list's sport on the day of June 2021 at 8 o'clock, with the
    // distance over the minutes of exercise and ten minutes more of total time, no heart-rate
    // data, temperatures or calories.
    template <class Entry>
    Entry& AddEntry(VEntryList& list, int day, float distance, float minutes)
    {
        auto* entry = new Entry;
        entry->SetDateTime(VDateTime(VDate(day, 6, 2021), 8 * 3600));
        entry->SetBlank(FALSE);
        entry->SetSportType(list.GetSportType());
        for (int flag : {VEntry::FlagNoHrmData, VEntry::FlagNoTemperature, VEntry::FlagNoCalories,
                         VEntry::FlagNoSleepTime})
            entry->SetFlag(flag, TRUE);
        entry->SetFlag(VEntry::FlagNoStartTime, FALSE);
        entry->SetDistance(distance);
        entry->SetExerciseTime(minutes * 60);
        entry->SetTotalTime(minutes * 60 + 600);
        Loaded(*entry);
        entry->SetSelected(1);
        list.AddEntry(entry);
        return *entry;
    }
    // The entry as the database file gives it back: it stands for one entry in totals.
    static void Loaded(VEntry& entry) { core_test::LoadBytes(entry, core_test::StoreBytes(entry)); }
    VEntryBiking& Ride(int day, float km, float minutes = 60)
    {
        return AddEntry<VEntryBiking>(m_doc.GetBikingEntryList(), day, km, minutes);
    }
    VEntryRunning& RunEntry(int day, float km, float minutes = 45)
    {
        return AddEntry<VEntryRunning>(m_doc.GetRunningEntryList(), day, km, minutes);
    }
    // A user sport in the slot (0 to 8) with its field flags.
    VEntryUserList& AddUserSport(int slot, const CString& name, WORD fields)
    {
        VEntryUserList& entries = m_doc.GetUserSportList(slot);
        entries.GetSport().SetName(name);
        entries.GetSport().AddFlags(fields);
        m_doc.BuildSportNames();
        return entries;
    }
    VEntryUser& UserEntry(VEntryUserList& list, int day, WORD fields, float km, float minutes = 30)
    {
        auto& entry = AddEntry<VEntryUser>(list, day, 0, minutes);
        entry.SetFieldFlags(fields);
        entry.SetDistance(km);
        Loaded(entry);
        return entry;
    }

    // The file written through the document's report path, which must succeed.
    std::string Write(VReport& report, const std::string& extension = ".txt")
    {
        const std::string path = m_folder + "/full" + std::to_string(++m_runs) + extension;
        EXPECT_TRUE(m_doc.WriteReport(&report, path.c_str(), FALSE));
        EXPECT_TRUE(core_test::ShownBoxes().empty());
        return ReadReport(path);
    }
    std::vector<std::string> Lines(VReport& report) { return SplitLines(Write(report)); }
    VReportException Failure(VReport& report)
    {
        VReportException failure;
        const std::string path = m_folder + "/failed" + std::to_string(++m_runs) + ".txt";
        EXPECT_EQ(report.RunToFile(&m_doc, path.c_str(), failure), VReport::runFailed);
        EXPECT_EQ(report.GetStream(), nullptr);
        return failure;
    }
    // The template's text and HTML files equal the expected <name>.txt and <name>.htm.
    void ExpectFiles(VReport& report, const std::string& name)
    {
        SetFlags(report, kText);
        const std::string text = Write(report);
        EXPECT_EQ(text, ExpectedReport(name + ".txt")) << name;
        SetFlags(report, kHtml);
        const std::string html = HtmlBodyOf(Write(report, ".htm"));
        EXPECT_EQ(html, ExpectedReport(name + ".htm")) << name;
    }
};

// The line with each run of blanks before a colon as one blank, as the summary lines read
// without their alignment.
inline std::string Squeezed(const std::string& line)
{
    std::string squeezed;
    for (size_t i = 0; i < line.size(); ++i) {
        if (line[i] == ' ') {
            size_t end = line.find_first_not_of(' ', i);
            if (end != std::string::npos && line[end] == ':') {
                squeezed += ' ';
                i = end - 1;
                continue;
            }
        }
        squeezed += line[i];
    }
    return squeezed;
}

// Whether a line of the lines, squeezed, starts with the text.
inline bool HasLine(const std::vector<std::string>& lines, const std::string& start)
{
    for (const std::string& line : lines)
        if (Squeezed(line).rfind(start, 0) == 0)
            return true;
    return false;
}

} // namespace full_report_test
