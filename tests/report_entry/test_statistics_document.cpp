// The statistics report over a database, and a database holding a template of every period,
// summary and statistics type, saved and read again.
#include <memory>

#include "log/VSelectGroup.h"
#include "report/engine/VEntrySummaryReport.h"
#include "report/engine/VReportFactory.h"
#include "report/engine/VReportStatistics.h"
#include "tests/report_entry/report_entry_test_support.h"

using namespace report_entry_test;

namespace {

using R = VReportStatistics;
using G = VStatGeneric;

class StatisticsDocumentTest : public EntryReportTest {
protected:
    // Rides of 2023 and 2024, a run, and rowing entries of which a group holds one.
    void SetUp() override
    {
        EntryReportTest::SetUp();
        Ride(VDate(12, 3, 2023), 30)->SetOdo(TRUE, 30);
        Ride(VDate(9, 4, 2024), 45)->SetOdo(TRUE, 46);
        Ride(VDate(14, 4, 2024), 25)->SetOdo(TRUE, 25);
        AddEntry<VEntryRunning>(m_doc.GetRunningEntryList(), VDate(2, 2, 2024), 12, 12);
        VEntryUserList& rowing = m_doc.GetUserSportList(0);
        rowing.GetSport().SetName("Rowing");
        rowing.GetSport().SetIcon(1);
        VEntry* morning = AddEntry<VEntryUser>(rowing, VDate(6, 5, 2024), 0, 60);
        AddEntry<VEntryUser>(rowing, VDate(7, 5, 2024), 0, 30);
        m_doc.BuildSportNames();
        m_doc.GetEntryOptionList().CreateOptions(0);
        auto* mornings = new VSelectGroup;
        mornings->SetName("Mornings");
        mornings->SetMember(TRUE, morning->GetID());
        m_doc.GetSelectList().Insert(mornings);
        m_mornings = mornings->GetID();
    }

    VReportStatistics* NewStatistics(BOOL html)
    {
        auto* report = new VReportStatistics;
        report->SetFlag(VReport::flagAppend, TRUE);
        report->SetFlag(VReport::flagContinuous, !html);
        report->SetFlag(VReport::flagHtml, html);
        for (int row : {G::rowCount, G::rowExerciseTime, G::rowDistance, G::rowOdoDistance})
            report->SetOption(R::optionYearlyRows + row, TRUE);
        for (int row : {G::rowCount, G::rowDistance})
            report->SetOption(R::optionMonthlyRows + row, TRUE);
        report->SetOption(R::optionWeekdayRows + G::rowCount, TRUE);
        for (int option : {R::optionYearlyPercent, R::optionYearlyBars, R::optionWeekdayPercent, R::optionWeekdayBars})
            report->SetOption(option, TRUE);
        report->SetSportMode(VEntry::SportFirstUser, R::modeGroup);
        report->SetSportGroup(VEntry::SportFirstUser, m_mornings);
        return report;
    }

    WORD m_mornings = 0;
};

// Yearly, monthly and weekday tables of the rides, the run and the rowing of the group, with
// percentages (and bars in HTML), then the table of the entries used.
TEST_F(StatisticsDocumentTest, TextAndHtmlFiles)
{
    std::unique_ptr<VReport> text(NewStatistics(FALSE));
    ExpectReport(Output(*text), "statistics.txt");
    std::unique_ptr<VReport> html(NewStatistics(TRUE));
    ExpectReport(HtmlBodyOf(Output(*html)), "statistics.htm");
    // The entries stay selected as the sports' modes chose them.
    EXPECT_EQ(m_doc.GetUserSportList(0).CountSelected(TRUE), 1);
}

// A database with a template of each type of the period, summary and statistics reports saves,
// reads and saves again to the same bytes.
TEST_F(StatisticsDocumentTest, DatabaseWithEveryTemplateTypeRoundTrips)
{
    VReportList& templates = m_doc.GetReportTemplateList();
    for (int type : {0, 1, 2, 3, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 49, 50, 51}) {
        auto* report = static_cast<VColumnReport*>(VReportFactory::CreateReport(type));
        ASSERT_NE(report, nullptr) << type;
        CString name;
        name.Format("Template %d", type);
        report->SetName(name);
        report->AddColumn(new VColumn(203, "Cnt.", 4));
        report->SetSportType(VEntry::SportFirstUser + 2);
        templates.Insert(report);
    }
    auto* summary = dynamic_cast<VEntrySummaryReport*>(VReportFactory::CreateReport(3));
    summary->SetName("Chosen bikes");
    summary->GetObjectIds(0).Add(4);
    summary->GetObjectIds(2).Add(9);
    templates.Insert(summary);
    VReport* statistics = NewStatistics(FALSE);
    statistics->SetName("Statistics");
    templates.Insert(statistics);

    const std::vector<BYTE> saved = SaveToBytes(m_doc);
    CKiroDoc reread;
    LoadFromBytes(reread, saved);
    ASSERT_EQ(reread.GetReportTemplateList().GetCount(), templates.GetCount());
    const auto* chosen = dynamic_cast<VEntrySummaryReport*>(reread.GetReportTemplateList().FindByName("Chosen bikes"));
    ASSERT_NE(chosen, nullptr);
    EXPECT_EQ(chosen->GetObjectIds(2)[0], 9);
    EXPECT_EQ(SaveToBytes(reread), saved);
}

} // namespace
