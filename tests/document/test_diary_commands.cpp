// "&Events..." and "Hol&idays..." in the running program: a weekly series made in the manager,
// its status from the pop-up, the file, the reminder when the database opens, the event report,
// the calendar's marks and its "Edit event: " item; a holiday that paints its day in other years,
// and a copy that recurs from the day it was copied to.
#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>
#include <fstream>

#include "document/CKiroDoc.h"
#include "log/VEvent.h"
#include "log/VHoliday.h"
#include "manage/diary/EventIds.h"
#include "manage/diary/HolidayIds.h"
#include "report/engine/VReportData.h"
#include "report/other/VEventReport.h"
#include "res/ui/KiroResourceIds.h"
#include "tests/support/calendar_test_support.h"

using namespace calendar_test;

namespace {

class DiaryCommandsTest : public CalendarViewTest {
protected:
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        OpenWindow();
    }
    std::vector<const VEvent*> Events(CKiroDoc& doc) const
    {
        std::vector<const VEvent*> events;
        for (POSITION pos = doc.GetEventList().GetHeadPosition(); pos;)
            events.push_back(VEventList::EventAt(doc.GetEventList().GetNext(pos)));
        return events;
    }
    // The lines of the event report's run over the document.
    std::vector<std::string> EventReportLines(CKiroDoc& doc)
    {
        auto* report = new VEventReport;
        report->SetName("Events");
        report->SetFlag(VReport::flagContinuous, TRUE);
        for (auto [id, label] : {std::pair<WORD, const char*>{23, "Date"}, {273, "Event"}, {275, "Status"}}) {
            auto* field = new VReportData(id, label);
            field->SetTextWidth(12);
            report->AddField(field);
        }
        doc.GetReportTemplateList().Insert(report);
        const CString path = Path("events.txt");
        EXPECT_TRUE(doc.WriteReport(report, path, FALSE));
        std::ifstream file(path.GetString());
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);)
            if (line.rfind("Event", 0) == 0 || line.rfind("Status", 0) == 0)
                lines.push_back(line.substr(0, line.find_last_not_of("\r ") + 1));
        return lines;
    }
};

TEST_F(DiaryCommandsTest, AWeeklySeriesFromTheManagerReachesTheFileTheReportAndTheCalendar)
{
    EXPECT_TRUE(m_driver->MenuItem(Frame(), ID_DATA_EVENTS).enabled);
    AfxDialogScript& manager = m_driver->OnDialog(IDD_EVENTS);
    manager.Click(IDC_EVENTS_CREATE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_EVENTS_COUNT), "4 events"); })
        // Newest first: the third of the four is the 28th.
        .ClickRow(IDC_EVENTS_LIST, 1)
        .RightClickRow(IDC_EVENTS_LIST, 1, ID_EVENT_STATUS_RENOUNCED)
        .RightClickRow(IDC_EVENTS_LIST, 1, ID_EVENT_STATUS_RENOUNCED)
        .Click(IDOK);
    m_driver->OnDialog(IDD_EDIT_EVENT)
        .SetText(IDC_EVENT_TITLE, "Club ride")
        .Select(IDC_EVENT_RULE, "Every Wednesday")
        .SetDate(IDC_EVENT_UNTIL, 2018, 12, 5)
        .Click(IDOK);
    m_driver->OnMessageBox("Do you want to add 4 event record(s)?").Answer(IDYES);
    m_driver->KeyClick("Ctrl+Alt+V");
    EXPECT_TRUE(m_doc->IsModified());
    std::vector<const VEvent*> events = Events(*m_doc);
    ASSERT_EQ(events.size(), 4u);
    for (size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i]->GetSequenceNumber(), i + 1);
        EXPECT_EQ(events[i]->GetDateTime().GetDate(), VDate(14 + 7 * (int)i, 11, 2018)) << i;
        EXPECT_EQ(events[i]->GetStatus(), i == 2 ? VEvent::StatusRenounce : VEvent::StatusUndecided) << i;
    }

    // Opened again, the database offers today's event and next Wednesday's at once.
    const CString path = Path("events.kro");
    ASSERT_TRUE(m_doc->OnSaveDocument(path));
    m_app->m_bRecordOpens = false;
    m_driver->OnDialog(IDD_CHECK_EVENTS)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Events");
            ASSERT_EQ(v.RowCount(IDC_EVENTS_LIST), 2);
            EXPECT_EQ(v.RowText(IDC_EVENTS_LIST, 1, 1), "Club ride");
        })
        .Click(IDCANCEL);
    ASSERT_NE(m_app->OpenDocumentFile(path), nullptr);
    AfxPumpPostedMessages();
    EXPECT_EQ(m_driver->DialogsRun().back(), (UINT)IDD_CHECK_EVENTS);
    m_child = Frame()->MDIGetActive();
    m_view = dynamic_cast<CKiroView*>(m_child->GetActiveView());
    ASSERT_NE(m_view, nullptr);
    CKiroDoc& reopened = *m_view->GetDocument();
    ASSERT_NE(&reopened, m_doc);
    m_doc = &reopened;
    ASSERT_EQ(Events(reopened).size(), 4u);
    EXPECT_EQ(EventReportLines(reopened),
              (std::vector<std::string>{"Event     : Club ride #1", "Status    : Undecided", "Event     : Club ride #2",
                                        "Status    : Undecided", "Event     : Club ride #3", "Status    : Renounce",
                                        "Event     : Club ride #4", "Status    : Undecided"}));
    for (int day : {14, 21})
        EXPECT_TRUE(Cell(day).IsMark(CCalendarDay::MarkEventOpen)) << day;
    EXPECT_TRUE(Cell(28).IsMark(CCalendarDay::MarkEventRenounced));
    EXPECT_FALSE(Cell(28).IsMark(CCalendarDay::MarkEventOpen));

    // The calendar's item edits the event on its day.
    m_driver->OnDialog(IDD_EDIT_EVENT)
        .Do([](AfxDialogView& v) {
            EXPECT_FALSE(v.IsEnabled(IDC_EVENT_DATE));
            EXPECT_FALSE(v.IsEnabled(IDC_EVENT_RULE));
        })
        .Check(IDC_EVENT_COMMITTED)
        .Click(IDOK);
    m_driver->OnPopupMenu(ID_EDIT_RECORD_FIRST);
    Render();
    QPointF at(CentreOf(Cell(21)).x, CentreOf(Cell(21)).y);
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QCoreApplication::sendEvent(m_view->GetWidget(), &press);
    AfxPumpPostedMessages();
    EXPECT_EQ(Events(reopened)[1]->GetStatus(), VEvent::StatusCommitted);
    EXPECT_EQ(Events(reopened)[1]->GetDateTime().GetDate(), VDate(21, 11, 2018));
    EXPECT_TRUE(reopened.IsModified());
    EXPECT_TRUE(Cell(21).IsMark(CCalendarDay::MarkEventComing));

    // The menu bar's item opens the manager on the database in the window, with the event that
    // was selected when it closed.
    m_driver->OnDialog(IDD_EVENTS)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_EVENTS_COUNT), "4 events, 1 selected");
            EXPECT_EQ(v.SelectedRows(IDC_EVENTS_LIST), std::vector<int>{1});
        })
        .Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Data entries", "&Events..."});
}

TEST_F(DiaryCommandsTest, ASecondMondayOfMayPaintsThatMondayInOtherYears)
{
    EXPECT_TRUE(m_driver->MenuItem(Frame(), ID_MANAGE_HOLIDAYS).enabled);
    m_driver->OnDialog(IDD_HOLIDAYS).Click(IDC_HOLIDAYS_CREATE).Click(IDOK);
    m_driver->OnDialog(IDD_EDIT_HOLIDAY)
        .SetDate(IDC_HOLIDAY_DATE, 2019, 5, 13)
        .Select(IDC_HOLIDAY_KIND, "Every 2 Monday in May")
        .SetText(IDC_HOLIDAY_NAME, "Mother's day")
        .Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Manage", "Hol&idays..."});
    ASSERT_EQ(m_doc->GetHolidayList().GetCount(), 1);
    EXPECT_TRUE(m_doc->IsModified());
    m_view->GoToDate(VDate(1, 5, 2020));
    EXPECT_EQ(Cell(11).GetState(), CCalendarDay::StateRedDay);
    EXPECT_EQ(Cell(12).GetState(), CCalendarDay::StateDay);
    EXPECT_EQ(Cell(4).GetState(), CCalendarDay::StateDay);

    // The keyboard reaches the manager through the menu bar's letters.
    m_driver->OnDialog(IDD_HOLIDAYS)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_HOLIDAYS_LIST, 0, 0), "Mother's day"); })
        .Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Manage", "Hol&idays..."}, AfxMenuInput::Keys);
}

// A copy moves to the calendar's day and recurs from there: the list's text, the day the calendar
// paints and the file agree.
TEST_F(DiaryCommandsTest, ACopiedHolidayRecursFromTheDayItWasCopiedTo)
{
    auto* mothers = new VHoliday;
    mothers->SetDateTime(VDateTime(VDate(14, 5, 2023), 0));
    mothers->SetName("Mother's day");
    mothers->SetKind(VHoliday::KindWeekdayOfMonth);
    mothers->SetValue(2);
    m_doc->GetHolidayList().Insert(mothers);
    // Thursday 17 August 2023, the third Thursday of the month, is the calendar's day.
    m_view->GoToDate(VDate(17, 8, 2023));
    m_doc->SetCurrentDate(VDate(17, 8, 2023));

    m_driver->OnDialog(IDD_HOLIDAYS)
        .ClickRow(IDC_HOLIDAYS_LIST, 0)
        .Click(IDC_HOLIDAYS_COPY)
        .Do([](AfxDialogView& v) {
            ASSERT_EQ(v.RowCount(IDC_HOLIDAYS_LIST), 2);
            EXPECT_EQ(v.RowText(IDC_HOLIDAYS_LIST, 0, 0), "Late summer");
            EXPECT_EQ(v.RowText(IDC_HOLIDAYS_LIST, 0, 1), "Every 3 Thursday in August");
        })
        .Click(IDOK);
    m_driver->OnDialog(IDD_EDIT_HOLIDAY).SetText(IDC_HOLIDAY_NAME, "Late summer").Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Manage", "Hol&idays..."});
    EXPECT_EQ(Cell(17).GetState(), CCalendarDay::StateRedDay);
    EXPECT_EQ(Cell(10).GetState(), CCalendarDay::StateDay);

    SaveAndOpen("holidays.kro");
    m_view->GoToDate(VDate(1, 8, 2024));
    // The third Thursday of August 2024 is the 15th.
    EXPECT_EQ(Cell(15).GetState(), CCalendarDay::StateRedDay);
    EXPECT_EQ(Cell(8).GetState(), CCalendarDay::StateDay);
}

} // namespace
