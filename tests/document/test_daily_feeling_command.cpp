// "&Daily feeling..." on the calendar's day and "Daily feeling descriptions..." in the running
// program: a new day's feeling, Cancel, an unmoved OK, Delete, and the feeling in the calendar
// and in the daily report after the database is saved and opened again.
#include <fstream>
#include <string>

#include "document/CKiroDoc.h"
#include "log/VDailyFeeling.h"
#include "manage/diary/FeelingIds.h"
#include "report/engine/VReportData.h"
#include "report/other/VDiaryReport.h"
#include "res/ui/KiroResourceIds.h"
#include "tests/support/calendar_test_support.h"

using namespace calendar_test;

namespace {

class DailyFeelingCommandTest : public CalendarViewTest {
protected:
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        OpenWindow();
        // With the flag on, calendar cells carry the day's feeling, which Cell(12) and Cell(13)
        // check below.
        Option().SetFlag(VViewOption::FlagDailyFeelings, TRUE);
        // Dates are day, month, year, so this is 12 November 2018, and Cell(n) is that month's day
        // n.
        m_view->GoToDate(VDate(12, 11, 2018));
    }
    AfxDialogScript& Feeling() { return m_driver->OnDialog(IDD_DAILY_FEELING); }
    void Choose() { m_driver->ChooseMenu(Frame(), {"&Data entries", "&Daily feeling..."}); }
    // Day returns null when that date has no feeling record.
    VDailyFeeling* Day() { return m_doc->GetDailyFeelingList().FindByDate(VDate(12, 11, 2018)); }
};

TEST_F(DailyFeelingCommandTest, ANewDaysFeelingReachesTheCalendarTheFileAndTheDailyReport)
{
    EXPECT_TRUE(m_driver->MenuItem(Frame(), ID_DATA_DAILY_FEELING).enabled);
    // A day without a feeling: level 5, nothing to delete; Cancel makes no record.
    Feeling()
        .Do([](AfxDialogView& v) {
            // A day without a feeling opens at level 5, with Delete disabled.
            EXPECT_EQ(static_cast<CSliderCtrl*>(v.Control(IDC_FEELING_LEVEL))->GetPos(), 5);
            EXPECT_FALSE(v.IsEnabled(IDC_FEELING_DELETE));
        })
        .Click(IDCANCEL);
    // Choose runs the menu command, which plays the script queued just before it.
    Choose();
    EXPECT_EQ(Day(), nullptr);
    EXPECT_FALSE(m_doc->IsModified());

    // OK on a new day makes a record at level 5 even though the trackbar never moved.
    Feeling().Click(IDOK);
    Choose();
    ASSERT_NE(Day(), nullptr);
    EXPECT_EQ(Day()->GetFeeling(), 5);
    EXPECT_TRUE(m_doc->IsModified());

    // OK without moving the trackbar changes nothing.
    m_doc->SetModifiedFlag(FALSE);
    Feeling().Click(IDOK);
    Choose();
    EXPECT_FALSE(m_doc->IsModified());

    Feeling().Slide(IDC_FEELING_LEVEL, 8).Click(IDOK);
    // Alt+D opens "&Data entries" and D picks "&Daily feeling...", the letters marked with & in
    // the menu texts.
    m_driver->KeyClick("Alt+D");   // the menu bar's letters reach it too
    m_driver->KeyClick("D");
    EXPECT_EQ(Day()->GetFeeling(), 8);
    EXPECT_TRUE(m_doc->IsModified());
    // Only the 12th shows a feeling; the 13th has none.
    EXPECT_NE(Cell(12).GetFeeling(), CCalendarDay::kNoFeeling);
    EXPECT_EQ(Cell(13).GetFeeling(), CCalendarDay::kNoFeeling);

    const CString path = Path("feeling.kro");
    ASSERT_TRUE(m_doc->OnSaveDocument(path));
    m_app->m_bRecordOpens = false;
    ASSERT_NE(m_app->OpenDocumentFile(path), nullptr);
    // Posted messages are pumped so the reopened window becomes active. The view and document are
    // then fetched again, and later steps use the reopened ones.
    AfxPumpPostedMessages();
    m_view = dynamic_cast<CKiroView*>(Frame()->MDIGetActive()->GetActiveView());
    ASSERT_NE(m_view, nullptr);
    m_doc = m_view->GetDocument();
    auto* report = new VDailyReport;
    report->SetName("Daily");
    report->SetFlag(VReport::flagContinuous, TRUE);
    auto* field = new VReportData(VDailyReport::idFeeling, "Feeling");
    field->SetTextWidth(10);
    report->AddField(field);
    // The report covers the 12th and 13th, yet only one "Feeling" line comes out, holding 8.
    report->AddRange(VDate(12, 11, 2018), VDate(13, 11, 2018));
    m_doc->GetReportTemplateList().Insert(report);
    const CString output = Path("daily.txt");
    ASSERT_TRUE(m_doc->WriteReport(report, output, FALSE));
    std::ifstream in(output.GetString());
    std::vector<std::string> feelings;
    for (std::string line; std::getline(in, line);)
        if (line.rfind("Feeling", 0) == 0)
            feelings.push_back(line.substr(line.find(':') + 2, 1));
    EXPECT_EQ(feelings, std::vector<std::string>{"8"});
}

TEST_F(DailyFeelingCommandTest, DeleteRemovesTheDaysFeelingEvenAfterTheTrackbarMoved)
{
    auto* feeling = new VDailyFeeling;
    feeling->SetDateTime(VDateTime(VDate(12, 11, 2018), 0));
    feeling->SetFeeling(3);
    m_doc->GetDailyFeelingList().Insert(feeling);
    Feeling()
        .Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDC_FEELING_DELETE)); })
        .Slide(IDC_FEELING_LEVEL, 9)
        .Click(IDC_FEELING_DELETE);
    Choose();
    EXPECT_EQ(Day(), nullptr);
    EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(DailyFeelingCommandTest, TheDescriptionsCommandWritesTheDocumentsTexts)
{
    CStringArray& texts = m_doc->GetDailyFeelingDescriptions();
    // The list is cut to one text before the dialog. Afterwards it holds 11: the first text is
    // kept, and the edited row 7 holds "Good".
    texts.RemoveAll();
    texts.Add("Awful");
    m_driver->OnDialog(IDD_FEELING_DESCRIPTIONS)
        .ClickRow(IDC_FEELING_LIST, 7)
        .SetText(IDC_FEELING_DESCRIPTION, "Good")
        .Click(IDC_FEELING_UPDATE)
        .Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Manage", "Daily feeling descriptions..."});
    ASSERT_EQ(texts.GetSize(), 11);
    EXPECT_EQ(texts[0], "Awful");
    EXPECT_EQ(texts[7], "Good");
    EXPECT_TRUE(m_doc->IsModified());
}

} // namespace
