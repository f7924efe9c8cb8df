// Helpers of the report run tests: a report class whose body the test gives, a small document
// that implements the engine's document interface, and the written file as text with its line
// ends checked.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/VSetup.h"
#include "equipment/VEquipment.h"
#include "equipment/VMonitor.h"
#include "equipment/VTrail.h"
#include "log/VEntryBiking.h"
#include "log/VEntryOptions.h"
#include "log/VEntryRunning.h"
#include "log/VEntryWeight.h"
#include "log/VRule.h"
#include "log/VSelectList.h"
#include "log/VUserSport.h"
#include "report/engine/VReport.h"
#include "report/engine/VReportDocument.h"
#include "report/engine/VReportList.h"
#include "report/engine/report_ostream.h"
#include "tests/core/core_test_support.h"

namespace report_run_test {

// A report whose body is the test's function; Run follows the protocol of every report class.
class BodyReport : public VReport {
public:
    using Body = std::function<void(BodyReport&)>;

    BodyReport(int type, std::initializer_list<int> flags, const CString& name = "Rides")
    {
        m_nType = type;
        m_dwFlags = 0;
        for (int bit : flags)
            SetFlag(bit, TRUE);
        SetName(name);
    }
    BOOL Run(LPCTSTR fileName) override
    {
        if (!VReport::Run(fileName))
            return FALSE;
        if (m_body)
            m_body(*this);
        Close(FALSE);
        return TRUE;
    }

    BOOL IsFullReport() const override { return m_bFullReport; }

    void SetBody(Body body) { m_body = std::move(body); }
    void SetType(int type) { m_nType = type; }
    void SetFullReport(BOOL full) { m_bFullReport = full; }
    using VReport::Write;

private:
    Body m_body;
    BOOL m_bFullReport = FALSE;
};

// The report types the tests run: one of the report types, and one that is never run.
constexpr int kReportType = 4;   // "Full biking report"

// A document as small as the engine needs: its catalogue is the trail list; it has the entry
// lists of the 14 sports, the select groups and the entry options of the built-in sports, and it
// deletes the records and templates of its lists.
class TestDocument : public CObject, public VReportDocument {
public:
    static constexpr int kSports = 14;

    TestDocument()
    {
        m_entries[1] = std::make_unique<VEntryBikingList>();
        m_entries[2] = std::make_unique<VEntryRunningList>();
        m_entries[3] = std::make_unique<VEntrySkiingList>();
        m_entries[4] = std::make_unique<VEntrySwimmingList>();
        m_entries[5] = std::make_unique<VEntryWeightList>();
        for (int sport = VEntry::SportFirstUser; sport <= kSports; ++sport) {
            auto users = std::make_unique<VEntryUserList>();
            users->SetSportType(sport);
            m_entries[sport] = std::move(users);
        }
        m_options.CreateOptions(0);
    }
    ~TestDocument() override
    {
        m_equipment.DeleteAll();
        m_monitors.DeleteAll();
        m_trails.DeleteAll();
        m_reports.DeleteAll();
        m_groups.DeleteAll();
        m_options.DeleteAll();
        for (auto& entries : m_entries)
            if (entries)
                entries->DeleteAll();
    }

    VSetup& GetSetup() override { return m_setup; }
    const CString& GetDatabasePath() const override { return m_path; }
    XRuleContext GetRuleContext() override { return m_rules; }
    VEquipmentList& GetEquipmentList() override { return m_equipment; }
    VMonitorList& GetMonitorList() override { return m_monitors; }
    VKiroObject* FindObject(int objectType, WORD id) override
    {
        return objectType == ObjectTypeTrail ? m_trails.GetByID(id) : nullptr;
    }
    VReportList& GetReportTemplateList() override { return m_reports; }
    VEntryList* GetEntryList(int sportType) const override
    {
        return sportType >= 1 && sportType <= kSports ? m_entries[sportType].get() : nullptr;
    }
    // "Sport n", or the user sport's own name.
    const CString& GetSportName(int sportType) const override
    {
        static CString name;
        const auto* users = dynamic_cast<const VEntryUserList*>(GetEntryList(sportType));
        if (users && !users->GetSport().GetName().IsEmpty())
            name = users->GetSport().GetName();
        else
            name.Format("Sport %d", sportType);
        return name;
    }
    VSelectList& GetSelectList() override { return m_groups; }
    VEntryOptionList& GetEntryOptionList() override { return m_options; }

    // The user sport of 6 to 14.
    VUserSport& UserSport(int sport) { return static_cast<VEntryUserList&>(*m_entries[sport]).GetSport(); }

    VSetup m_setup;
    CString m_path = "/home/ann/Training.kdb";
    XRuleContext m_rules;
    VEquipmentList m_equipment;
    VMonitorList m_monitors;
    VTrailList m_trails;
    VReportList m_reports;
    VSelectList m_groups;
    VEntryOptionList m_options;
    std::unique_ptr<VEntryList> m_entries[kSports + 1];
};

// Numeric dates in the order with the separator, four-digit years and days with leading zeros.
inline void UseNumericDates(VSetup& setup, int order, char separator)
{
    setup.SetOption(VSetup::OptCentury, TRUE);
    setup.SetOption(VSetup::OptDayLeadingZero, TRUE);
    setup.SetDateSeparator(0, separator);
    setup.SetDateSeparator(1, separator);
    setup.SetDateFormat(order);
}

// The file with its line ends as LF; every line end must have been CR LF.
inline std::string ReadReport(const std::string& path)
{
    const std::string bytes = core_test::ReadFile(path);
    std::string text;
    for (size_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\n') {
            EXPECT_TRUE(i > 0 && bytes[i - 1] == '\r') << "a line end without CR at byte " << i;
        }
        if (bytes[i] != '\r' || i + 1 >= bytes.size() || bytes[i + 1] != '\n')
            text += bytes[i];
    }
    return text;
}

// Runs the report on the document into a fresh file and returns the file's text; the run must
// succeed.
inline std::string RunReport(VReport& report, CObject& document, const std::string& path)
{
    VReportException failure;
    EXPECT_EQ(report.RunToFile(&document, path.c_str(), failure), VReport::runDone)
        << "code " << failure.GetCode() << ", id " << failure.GetId();
    EXPECT_EQ(report.GetStream(), nullptr);
    return ReadReport(path);
}

inline std::vector<std::string> SplitLines(const std::string& text)
{
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(text.substr(start, end - start));
    if (start < text.size())
        lines.push_back(text.substr(start));
    return lines;
}

// What an HTML file holds between its head (up to the font tag) and its end.
inline std::string HtmlBodyOf(const std::string& page)
{
    const size_t fontTag = page.find("<FONT FACE=");
    const size_t start = fontTag == std::string::npos ? 0 : page.find('\n', fontTag) + 1;
    const size_t end = page.rfind("</FONT>\n</BODY>\n</HTML>\n");
    EXPECT_NE(end, std::string::npos) << "the page does not end";
    return end == std::string::npos || end < start ? page : page.substr(start, end - start);
}

// Runs of small reports, each into a file of its own, on a small document.
class ReportRunFixture : public core_test::CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        m_folder = core_test::TempFolder("report_run");
    }

    // The file of the current run; many runs append, so Output and Failure take a new one.
    std::string Path() const { return m_folder + "/report" + std::to_string(m_runs) + ".txt"; }
    std::string NextPath()
    {
        ++m_runs;
        return Path();
    }

    // The file a report of the flags writes with the body (no header: appending or delimited
    // output, unless the flags ask otherwise).
    std::string Output(std::initializer_list<int> flags, BodyReport::Body body, WORD lineLength = 76,
                       WORD leftMargin = 0)
    {
        BodyReport report(kReportType, flags);
        report.SetLineLength(lineLength);
        report.SetLeftMargin(leftMargin);
        report.SetBody(std::move(body));
        return Output(report);
    }
    std::string Output(VReport& report) { return RunReport(report, m_document, NextPath()); }

    // The failure of a run of the report, with the report's stream checked to be gone.
    VReportException Failure(VReport& report, CObject* document)
    {
        VReportException failure;
        EXPECT_EQ(report.RunToFile(document, NextPath().c_str(), failure), VReport::runFailed);
        EXPECT_EQ(report.GetStream(), nullptr);
        EXPECT_EQ(report.GetDocument(), nullptr);
        return failure;
    }

    std::string m_folder;
    int m_runs = 0;
    TestDocument m_document;
};

inline void ExpectFailure(const VReportException& failure, int code, int id, int extra = 0)
{
    EXPECT_EQ(failure.GetCode(), code);
    EXPECT_EQ(failure.GetId(), id);
    EXPECT_EQ(failure.GetExtra(), extra);
}

// The expected output of a run, from the fixtures (LF line ends).
inline std::string ExpectedReport(const std::string& name)
{
    return core_test::ReadFile(std::string(KIRO_FIXTURES) + "/reports/" + name);
}

} // namespace report_run_test
