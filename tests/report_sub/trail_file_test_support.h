// Helpers of the tests of the checkpoint, file and trail section sub-reports: a full report of
// the test that runs them as the trail, object, section and database reports will, once per pass
// over what such a report hands them, and the files those sub-reports look up on disk.
#pragma once

#include <string>
#include <vector>

#include "equipment/VCheckPointStat.h"
#include "report/sub/VSubReportAttachments.h"
#include "report/sub/VSubReportCheckpoints.h"
#include "report/sub/VSubReportExternalRefs.h"
#include "report/sub/VSubReportTrailSection.h"
#include "tests/report_sub/report_sub_test_support.h"

namespace trail_file_test {

using namespace report_sub_test;

// What one pass hands the sub-report fields; a field whose object the pass lacks writes nothing.
struct Pass {
    const CObList* checkPoints = nullptr;
    const VCheckPointStatList* statistics = nullptr;
    const VObjectAttachmentList* attachments = nullptr;
    const VTrailTopography* topography = nullptr;
};

// The type decides what the sub-reports see of their parent: 24 is the trail report.
class PassReport : public EntryReport {
public:
    PassReport(int type, std::initializer_list<int> flags, const CString& name);

    BOOL Run(LPCTSTR fileName) override;

    std::vector<Pass> passes;

private:
    void WriteSubreportField(const VReportData& field, const Pass& pass);
};

class TrailFileTest : public SubreportTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The report's file after a run, as WithFolderAsF gives it.
    std::string RunPasses(PassReport& report, const std::string& name);
    // The lines of a continuous text run of one field over one pass, on lines wide enough for
    // every table of the tests.
    static constexpr WORD kWideLine = 200;
    std::vector<std::string> RunField(WORD fieldId, const VReport& subreport, const Pass& pass,
                                      int type = VSubReportCheckpoints::kTrailReportType);
    // The failure of such a run on the document.
    VReportException FailField(WORD fieldId, const VReport& subreport, const Pass& pass, CObject& document);
    // Runs the report in continuous text and in HTML and compares the files with the expected
    // <name>.txt and <name>.htm.
    void ExpectFiles(PassReport& report, const std::string& name);

    // A file of the size in the test folder (folders made as needed), last modified on the day;
    // returns its path. Large sizes take no room on disk.
    std::string MakeFile(const std::string& name, ULONGLONG size, const VDate& modified = VDate(5, 3, 2020));

    // The desktop names a program for every type but those listed.
    std::vector<std::string> m_typesWithoutProgram;
};

// The text with the folder written as "F" and each line without its trailing blanks, so that
// a padded path does not depend on the folder's length.
std::string WithFolderAsF(std::string text, const std::string& folder);

} // namespace trail_file_test
