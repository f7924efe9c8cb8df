// Helpers of the report run tests: a report class whose body the test gives, a small document
// that implements the engine's document interface, and the written file as text with its line
// ends checked.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/VSetup.h"
#include "report/engine/VReport.h"
#include "report/engine/VReportDocument.h"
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

    void SetBody(Body body) { m_body = std::move(body); }
    void SetType(int type) { m_nType = type; }
    using VReport::Write;

private:
    Body m_body;
};

// The report types the tests run: one of the report types, and one that is never run.
constexpr int kReportType = 4;   // "Full biking report"

// A document as small as the engine needs.
class TestDocument : public CObject, public VReportDocument {
public:
    VSetup& GetSetup() override { return m_setup; }
    const CString& GetDatabasePath() const override { return m_path; }

    VSetup m_setup;
    CString m_path = "/home/ann/Training.kdb";
};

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

// The expected output of a run, from the fixtures (LF line ends).
inline std::string ExpectedReport(const std::string& name)
{
    return core_test::ReadFile(std::string(KIRO_FIXTURES) + "/reports/" + name);
}

} // namespace report_run_test
