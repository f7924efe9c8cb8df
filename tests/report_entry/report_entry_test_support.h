// Shared set-up of the entry report tests: a database document with dated entries, templates
// with the columns a test names, and runs into files compared with the expected ones.
#pragma once

#include <string>

#include "core/KiroServices.h"
#include "report/engine/VColumnReport.h"
#include "tests/app/docops_test_support.h"
#include "tests/report_engine/report_run_test_support.h"

namespace report_entry_test {

using namespace doc_test;
using namespace report_run_test;

struct ColumnDef {
    WORD id;
    const char* title;
    WORD width;
    int alignment = VColumn::alignLeft;
};

// Text and HTML files without the report header, objects in ascending order.
const std::initializer_list<int> kText = {VReport::flagAppend, VReport::flagContinuous, VReport::flagAscending};
const std::initializer_list<int> kHtml = {VReport::flagAppend, VReport::flagHtml, VReport::flagAscending};

// The template, made by its class, with the flags (nothing else set) and the columns.
template <class Report>
Report* NewTemplate(std::initializer_list<int> flags, std::initializer_list<ColumnDef> columns,
                    const CString& name = "Totals")
{
    auto* report = new Report;
    for (int bit = 0; bit < 32; ++bit)
        report->SetFlag(bit, FALSE);
    for (int bit : flags)
        report->SetFlag(bit, TRUE);
    report->SetName(name);
    for (const ColumnDef& def : columns) {
        auto* column = new VColumn(def.id, def.title, def.width);
        column->SetAlignment(def.alignment);
        EXPECT_GE(report->AddColumn(column), 0) << def.title;
    }
    return report;
}

class EntryReportTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        m_folder = core_test::TempFolder("report_entry");
        UseNumericDates(m_doc.GetSetup(), VSetup::OrderDayMonthYear, '.');
        // Week numbers follow the settings of the database in use.
        KiroApp().SetSetup(&m_doc.GetSetup());
    }
    void TearDown() override
    {
        KiroApp().SetSetup(nullptr);
        DocumentTest::TearDown();
    }

    // A selected entry of the sport's list on the day, counted as one entry as a loaded one
    // is: the distance in km over an exercise time of a minute per km (or an hour without
    // distance).
    template <class Entry>
    Entry* AddEntry(VEntryList& list, const VDate& date, float km, float seconds = 0)
    {
        Entry* entry = docops_test::AddEntry<Entry>(list, date, 0, km);
        entry->SetExerciseTime(seconds > 0 ? seconds : km > 0 ? km * 60 : 3600);
        entry->SetTotalTime(entry->GetExerciseTime() + 600);
        core_test::LoadBytes(*entry, core_test::StoreBytes(*entry));
        return entry;
    }
    VEntryBiking* Ride(const VDate& date, float km, float seconds = 0)
    {
        return AddEntry<VEntryBiking>(m_doc.GetBikingEntryList(), date, km, seconds);
    }

    // The file the run writes; the run must succeed.
    std::string Output(VReport& report) { return RunReport(report, m_doc, NextPath()); }
    // The failure of a run on the document.
    VReportException Failure(VReport& report, CObject& document)
    {
        VReportException failure;
        EXPECT_EQ(report.RunToFile(&document, NextPath().c_str(), failure), VReport::runFailed);
        EXPECT_EQ(report.GetStream(), nullptr);
        return failure;
    }
    std::string NextPath() { return m_folder + "/report" + std::to_string(++m_runs) + ".txt"; }

    std::string m_folder;
    int m_runs = 0;
    CKiroDoc m_doc;
};

// The output equals the expected file of the fixtures.
inline void ExpectReport(const std::string& output, const std::string& name)
{
    EXPECT_EQ(output, ExpectedReport(name)) << name;
}

} // namespace report_entry_test
