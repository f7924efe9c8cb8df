// Shared set-up of the entry report tests: a database (the program's document) with dates
// written as day.month.year and dated entries added to it, templates with the flags and columns a
// test names, and runs into files of a temporary folder, compared with the expected ones.
#pragma once

#include <initializer_list>
#include <string>

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "report/engine/VColumnReport.h"
#include "tests/support/document_test_support.h"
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

// Text and HTML files without the report header, entries and objects in ascending order.
const std::initializer_list<int> kText = {VReport::flagAppend, VReport::flagContinuous, VReport::flagAscending};
const std::initializer_list<int> kHtml = {VReport::flagAppend, VReport::flagHtml, VReport::flagAscending};

inline void AddColumns(VColumnReport& report, std::initializer_list<ColumnDef> columns)
{
    for (const ColumnDef& def : columns) {
        auto* column = new VColumn(def.id, def.title, def.width);
        column->SetAlignment(def.alignment);
        EXPECT_GE(report.AddColumn(column), 0) << def.title;
    }
}

// The template with the flags (and no others), the name and the columns.
template <class Report>
Report& SetUpTemplate(Report& report, std::initializer_list<int> flags, std::initializer_list<ColumnDef> columns,
                      const CString& name = "Totals")
{
    for (int bit = 0; bit < 32; ++bit)
        report.SetFlag(bit, FALSE);
    for (int bit : flags)
        report.SetFlag(bit, TRUE);
    report.SetName(name);
    AddColumns(report, columns);
    return report;
}

// The same, made by its class.
template <class Report>
Report* NewTemplate(std::initializer_list<int> flags, std::initializer_list<ColumnDef> columns,
                    const CString& name = "Totals")
{
    return &SetUpTemplate(*new Report, flags, columns, name);
}

// A filled-in, selected entry of the list's sport on the day, starting at the hour: the distance
// in km over the exercise time in minutes, with ten minutes more of total time. It stands for one
// entry in totals, as a loaded entry does.
template <class Entry>
Entry* AddEntry(VEntryList& list, const VDate& date, float km, float minutes, int hour = 8)
{
    auto* entry = new Entry;
    entry->SetDateTime(VDateTime(date, (float)hour * 3600));
    entry->SetFlag(VEntry::FlagNoStartTime, FALSE);
    entry->SetBlank(FALSE);
    entry->SetSportType(list.GetSportType());
    entry->SetDistance(km);
    entry->SetExerciseTime(minutes * 60);
    entry->SetTotalTime(minutes * 60 + 600);
    core_test::LoadBytes(*entry, core_test::StoreBytes(*entry));
    entry->SetSelected(1);
    list.AddEntry(entry);
    return entry;
}

class EntryReportTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        m_folder = core_test::TempFolder("report_entry");
        UseNumericDates(m_doc.GetSetup(), VSetup::OrderDayMonthYear, '.');
        m_doc.BuildSportNames();
        // Week numbers follow the settings of the database in use.
        KiroApp().SetSetup(&m_doc.GetSetup());
    }
    void TearDown() override
    {
        KiroApp().SetSetup(nullptr);
        DocumentTest::TearDown();
    }

    // A ride of the document: by default a minute per km, or an hour without distance.
    VEntryBiking* Ride(const VDate& date, float km, float minutes = 0)
    {
        return AddEntry<VEntryBiking>(m_doc.GetBikingEntryList(), date, km, minutes > 0 ? minutes : km > 0 ? km : 60);
    }

    // A user sport in the slot (0 to 8) with its field flags; its entry list.
    VEntryUserList& AddUserSport(int slot, const CString& name, WORD fields)
    {
        VEntryUserList& entries = m_doc.GetUserSportList(slot);
        entries.GetSport().SetName(name);
        entries.GetSport().SetIcon(0);
        entries.GetSport().AddFlags(fields);
        m_doc.BuildSportNames();
        return entries;
    }

    // The file of the current run; every run takes a new one.
    std::string Path() const { return m_folder + "/report" + std::to_string(m_runs) + ".txt"; }
    std::string NextPath()
    {
        ++m_runs;
        return Path();
    }

    // The written file of a run on the document that must succeed.
    std::string Output(VReport& report) { return RunReport(report, m_doc, NextPath()); }
    // The failure of a run on the document (or another one), with the report's stream gone.
    VReportException Failure(VReport& report) { return Failure(report, m_doc); }
    VReportException Failure(VReport& report, CObject& document)
    {
        VReportException failure;
        EXPECT_EQ(report.RunToFile(&document, NextPath().c_str(), failure), VReport::runFailed);
        EXPECT_EQ(report.GetStream(), nullptr);
        return failure;
    }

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
