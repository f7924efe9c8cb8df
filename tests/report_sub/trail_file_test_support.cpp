/*
 * Provides the helpers that trail sub-report tests run their reports through. PassReport is a full
 * report that, for each Pass in passes, writes every field once: standard fields for one fixed
 * day, and sub-report fields sent by id to the sub-report class that serves them, with that pass's
 * data. TrailFileTest gives the document a path in the test folder and answers MIME default
 * queries while a test runs. It runs reports to files and, before comparing them in text and HTML
 * with the expected files, replaces the folder with "F" and trims trailing spaces. It also makes
 * files with a given size and modification day.
 */
#include "tests/report_sub/trail_file_test_support.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "win/win_shell.h"

namespace trail_file_test {

PassReport::PassReport(int type, std::initializer_list<int> flags, const CString& name) : EntryReport(flags, name)
{
    // Set after the base constructor, so the given type replaces the one EntryReport set.
    m_nType = type;
}

BOOL PassReport::Run(LPCTSTR fileName)
{
    if (!VFullReport::Run(fileName))
        return FALSE;
    // Every pass writes its standard fields for the same fixed day, so expected files do not
    // depend on the clock.
    VBaseDate day;
    day.SetDateTime(VDateTime(1, 6, 2021));
    // Fields are repeated once per pass; two passes write each field twice.
    for (const Pass& pass : passes) {
        for (int i = 0; i < GetFieldCount(); ++i) {
            if (WriteStandardField(day, i))
                continue;
            const VReportData& field = *GetField(i);
            // A field that is neither standard nor a sub-report field ends the run, reporting
            // kWrongClass + 1 and the field's index.
            if (!field.IsSubreportField())
                throw VReportException(kWrongClass + 1, i);
            WriteSubreportField(field, pass);
        }
    }
    Close(FALSE);
    return TRUE;
}

// The lines needed as the parents count them.
void PassReport::WriteSubreportField(const VReportData& field, const Pass& pass)
{
    switch (field.GetId()) {
    case 1000:
        // With no checkpoints the field writes nothing.
        if (!pass.checkPoints)
            return;
        // Lines needed are the checkpoint count plus 3, capped at 7: 2 checkpoints need 5, 10 need
        // 7.
        RunSubreport<VSubReportCheckpoints>(
            field, std::min((int)pass.checkPoints->GetCount() + 3, 7), kWrongClass,
            [&](VSubReportCheckpoints& sub) { sub.Run(*this, *pass.checkPoints, pass.statistics); });
        return;
    case 1002:
        // Unlike checkpoints, an empty attachment list is also skipped.
        if (!pass.attachments || pass.attachments->IsEmpty())
            return;
        RunSubreport<VSubReportAttachments>(field, std::min((int)pass.attachments->GetCount() + 3, 7), kWrongClass,
                                            [&](VSubReportAttachments& sub) { sub.Run(*this, *pass.attachments); });
        return;
    case 1015:
        if (!pass.topography)
            return;
        RunSubreport<VSubReportTrailSection>(field, 6, kWrongClass,
                                             [&](VSubReportTrailSection& sub) { sub.Run(*this, *pass.topography); });
        return;
    case 1021:
        RunSubreport<VSubReportExternalRefs>(field, 6, kWrongClass,
                                             [&](VSubReportExternalRefs& sub) { sub.Run(*this); });
        return;
    default:
        // Any other sub-report field id ends the run, reporting kWrongClass + 2 and that id.
        throw VReportException(kWrongClass + 2, field.GetId());
    }
}

std::string WithFolderAsF(std::string text, const std::string& folder)
{
    // Each search starts again from the beginning, so every occurrence of the folder is replaced.
    for (size_t at; (at = text.find(folder)) != std::string::npos;)
        text.replace(at, folder.size(), "F");
    std::string trimmed;
    for (const std::string& line : SplitLines(text)) {
        const size_t end = line.find_last_not_of(' ');
        // Each line keeps its text up to the last non-space; a line of only spaces becomes empty.
        // Every line, the last included, ends with a newline.
        trimmed += (end == std::string::npos ? std::string() : line.substr(0, end + 1)) + "\n";
    }
    return trimmed;
}

// ---- the fixture

void TrailFileTest::SetUp()
{
    SubreportTest::SetUp();
    m_doc.SetPathName((m_folder + "/Training.kdb").c_str(), FALSE);
    // Every MIME type is reported as having a default, with the program "viewer.desktop", unless
    // it is listed in m_typesWithoutProgram; listed types get an empty program.
    AfxSetMimeDefaultQuery([this](const CString& type) {
        const bool none = std::find(m_typesWithoutProgram.begin(), m_typesWithoutProgram.end(),
                                    std::string(type.GetString())) != m_typesWithoutProgram.end();
        return CMimeDefault{TRUE, none ? CString() : CString("viewer.desktop")};
    });
}

void TrailFileTest::TearDown()
{
    // Cleared before the base teardown, because the hook captures this and must not outlive the
    // fixture.
    AfxSetMimeDefaultQuery(nullptr);
    SubreportTest::TearDown();
}

std::string TrailFileTest::RunPasses(PassReport& report, const std::string& name)
{
    return WithFolderAsF(Run(report, name), m_folder);
}

std::vector<std::string> TrailFileTest::RunField(WORD fieldId, const VReport& subreport, const Pass& pass, int type)
{
    // Continuous, appended text on a wide line, so a table's rows are not wrapped.
    PassReport report(type, {VReport::flagContinuous, VReport::flagAppend}, "Passes");
    report.SetLineLength(kWideLine);
    report.SubreportField(fieldId, subreport);
    report.passes = {pass};
    // m_runs makes each run's file name unique within the test.
    return SplitLines(RunPasses(report, "field" + std::to_string(++m_runs) + ".txt"));
}

VReportException TrailFileTest::FailField(WORD fieldId, const VReport& subreport, const Pass& pass,
                                          CObject& document)
{
    PassReport report(VSubReportCheckpoints::kTrailReportType, {VReport::flagContinuous, VReport::flagAppend},
                      "Passes");
    report.SubreportField(fieldId, subreport);
    report.passes = {pass};
    VReportException failure;
    const std::string path = m_folder + "/failed" + std::to_string(++m_runs) + ".txt";
    // The run must fail; failure receives the exception that ended it.
    EXPECT_EQ(report.RunToFile(&document, path.c_str(), failure), VReport::runFailed);
    return failure;
}

void TrailFileTest::ExpectFiles(PassReport& report, const std::string& name)
{
    for (const auto& [output, extension] :
         {std::pair{VReport::flagContinuous, ".txt"}, std::pair{VReport::flagHtml, ".htm"}}) {
        // Both flags are set on each pass so that exactly one output kind is on at a time.
        report.SetFlag(VReport::flagContinuous, output == VReport::flagContinuous);
        report.SetFlag(VReport::flagHtml, output == VReport::flagHtml);
        const std::string written = RunPasses(report, name + extension);
        EXPECT_EQ(written, ExpectedReport(name + extension)) << name + extension;
    }
}

std::string TrailFileTest::MakeFile(const std::string& name, ULONGLONG size, const VDate& modified)
{
    const std::filesystem::path path = std::filesystem::path(m_folder) / name;
    std::filesystem::create_directories(path.parent_path());
    // Creates an empty file, then resize_file extends it with zero bytes to the requested size.
    std::ofstream(path, std::ios::binary).close();
    std::filesystem::resize_file(path, size);
    const CTime noon(modified.GetYear(), modified.GetMonth(), modified.GetDay(), 12, 0, 0);
    // Both the access time and the modification time are set to noon of the given day.
    const struct timespec times[2] = {{noon.GetTime(), 0}, {noon.GetTime(), 0}};
    EXPECT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
    return path.string();
}

} // namespace trail_file_test
