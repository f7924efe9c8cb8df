// Helpers of the sub-report tests: a full report of the test that writes its fields for the
// training entries it is given and runs the sub-reports of their sub-report fields as the full
// entry reports do, and a small database with templates made from the types' column catalogues.
#pragma once

#include <string>
#include <vector>

#include "report/engine/VFullReport.h"
#include "report/engine/VReportFactory.h"
#include "report/sub/VSubReportEntryValues.h"
#include "report/sub/VSubReportEquipment.h"
#include "report/sub/VSubReportHrmSamples.h"
#include "report/sub/VSubReportHrmZones.h"
#include "report/sub/VSubReportSelectGroup.h"
#include "report/sub/VSubReportWeightlifts.h"
#include "tests/support/docops_test_support.h"
#include "tests/report_engine/report_run_test_support.h"

namespace report_sub_test {

using namespace report_run_test;

// Sub-report fields run their templates; the others are the standard fields or "?".
class EntryReport : public VFullReport {
    DECLARE_SERIAL(EntryReport)
public:
    // A type of no report of the program, so that the class can be registered for it here.
    static constexpr int kType = 499;
    // Ids of code 9 when a field names a template of another class.
    static constexpr int kWrongClass = 4990;

    EntryReport() : VFullReport(kType) {}
    EntryReport(std::initializer_list<int> flags, const CString& name);

    VReportData& Field(WORD id, const CString& text);
    VReportData& SubreportField(WORD fieldId, const VReport& subreport);

    BOOL Run(LPCTSTR fileName) override;

    std::vector<VEntry*> entries;   // the entries of a run, borrowed
    CString zoneTimeFormat;         // of the zone sub-report's runs when not empty

private:
    void WriteSubreportField(CKiroDoc& document, VEntry& entry, const VReportData& field);
};

class SubreportTest : public doc_test::DocumentTest {
protected:
    void SetUp() override;

    // A template of the type with the catalogue's columns of the ids, in the document's list.
    template <class T>
    T& AddTemplate(std::initializer_list<WORD> columnIds, const CString& leadingText = "")
    {
        auto* subreport = new T;
        subreport->SetName(T::GetTypeNameById(T::kType));
        AddCatalogueColumns(*subreport, columnIds);
        subreport->GetSubdata()->SetLeadingText(leadingText);
        m_doc.GetReportTemplateList().Insert(subreport);
        return *subreport;
    }
    static void AddCatalogueColumns(VColumnReport& subreport, std::initializer_list<WORD> columnIds);

    // A ride of the day in the document's list.
    VEntryBiking& AddRide(int day);
    // The report's file after a run into the test folder; the run must succeed.
    std::string Run(EntryReport& report, const std::string& name);
    // The lines of a continuous text run without header of the one field over the entry.
    std::vector<std::string> RunField(WORD fieldId, const VReport& subreport, VEntry& entry);
    // The failure of a run of the one field over the entry.
    VReportException FailField(WORD fieldId, const VReport& subreport, VEntry& entry);

    std::string m_folder;
    int m_runs = 0;
    CKiroDoc m_doc;
};

} // namespace report_sub_test
