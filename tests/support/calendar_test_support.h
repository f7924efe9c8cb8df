// Shared helpers of the calendar tests: training entries with an exercise time and dated records
// added to a document, and a database window whose calendar view the tests drive, with the
// database saved and opened again, a report run over it and a day's right-click menu.
#pragma once

#include <QCoreApplication>
#include <QImage>
#include <QMouseEvent>
#include <QWidget>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "document/CKiroDoc.h"
#include "calendar/CKiroView.h"
#include "equipment/VTraining.h"
#include "log/VHrmData.h"
#include "report/engine/VReport.h"
#include "report/engine/VReportList.h"
#include "tests/support/app_test_support.h"
#include "tests/support/docops_test_support.h"

// Dates in failure messages.
inline void PrintTo(const VDate& date, std::ostream* os) { *os << date.Format("%Y-%M-%D").GetString(); }

namespace calendar_test {

// A filled-in entry of the list's sport with an exercise time in seconds and a distance in km.
template <class Entry>
Entry* AddTraining(VEntryList& list, const VDate& date, float seconds, float km = 0, float timeOfDay = 0)
{
    Entry* entry = docops_test::AddEntry<Entry>(list, date, 0, km);
    entry->SetExerciseTime(seconds);
    entry->SetTotalTime(seconds);
    VDateTime start(date, timeOfDay);
    entry->SetDateTime(start);
    list.RepositionEntry(entry);
    return entry;
}

// A record of the date-ordered list at the date (and time of day).
template <class Record>
Record* AddDated(VBaseDateList& list, const VDate& date, float timeOfDay = 0)
{
    auto* record = new Record;
    record->SetDateTime(VDateTime(date, timeOfDay));
    list.Insert(record);
    return record;
}

// A training type whose one target zone (120 to 150) is valid at any date, as the entry sheet
// wants of the type of a ride it accepts; returns its id.
inline WORD AddZonedTraining(CKiroDoc& doc, const char* name)
{
    auto* training = new VTraining(name);
    auto* zone = new VHrmData;
    zone->Reset();
    zone->SetLimits(150, 120);
    training->GetZones().Add(zone);
    return doc.GetTrainingList().Insert(training);
}

// The program started on 14 November 2018 at noon with a new database in a window of a known
// size; the calendar shows that day.
class CalendarViewTest : public app_test::AppTest {
protected:
    static constexpr time_t kStartTime = 1542196800;   // 2018-11-14 12:00
    static constexpr int kWindowWidth = 900;
    static constexpr int kWindowHeight = 640;

    void SetUp() override
    {
        AppTest::SetUp();
        AfxClockSetFake(kStartTime);
        ASSERT_TRUE(Start());
    }

    // A database window of the program's own template; the test's own view class otherwise.
    void OpenWindow(CDocTemplate* otherTemplate = nullptr)
    {
        if (otherTemplate) {
            ExpectEmptyDatabaseWizard();
            otherTemplate->OpenDocumentFile(nullptr);
        } else {
            NewEmptyDatabase();
        }
        m_child = Frame()->MDIGetActive();
        ASSERT_NE(m_child, nullptr);
        m_view = dynamic_cast<CKiroView*>(m_child->GetActiveView());
        ASSERT_NE(m_view, nullptr);
        m_doc = m_view->GetDocument();
        m_child->MoveWindow(0, 0, kWindowWidth, kWindowHeight);
    }

    // The view takes the data the test added.
    void Refresh()
    {
        for (int sport = 1; sport <= CCalendarMonth::kSports; ++sport)
            m_doc->GetEntryList(sport)->UpdateDateRange();
        m_doc->UpdateEntryDateRange();
        m_doc->ApplyDefaultEntryGroups();
        m_doc->UpdateSelectionDates();
        m_doc->UpdateAllViews(nullptr);
    }
    VViewOption& Option() { return *m_doc->GetViewOptionList().GetCurrentOption(); }
    VEntryBiking* Ride(const VDate& date, float seconds = 3600, float km = 30)
    {
        return AddTraining<VEntryBiking>(m_doc->GetBikingEntryList(), date, seconds, km);
    }
    // The cell of a day of the shown month.
    const CCalendarDay& Cell(int day) { return *const_cast<CCalendarMonth&>(m_view->GetPage()).FindDayCell(day); }
    CPoint CentreOf(const CCalendarCell& cell) { return cell.GetRect().CenterPoint(); }
    // The view as it is drawn now.
    QImage Render() { return AfxRenderWindow(m_view); }
    // Saves the database and opens it again in a new window, which the test goes on with.
    void SaveAndOpen(const char* name)
    {
        const CString path = Path(name);
        ASSERT_TRUE(m_doc->OnSaveDocument(path));
        m_app->m_bRecordOpens = false;
        CKiroDoc* old = m_doc;
        ASSERT_NE(m_app->OpenDocumentFile(path), nullptr);
        AfxPumpPostedMessages();
        m_child = Frame()->MDIGetActive();
        m_view = dynamic_cast<CKiroView*>(m_child->GetActiveView());
        ASSERT_NE(m_view, nullptr);
        m_doc = m_view->GetDocument();
        ASSERT_NE(m_doc, old);
    }
    // Saves the database and reads the file into another document, which the test looks into.
    std::unique_ptr<CKiroDoc> SavedAndReopened(const char* name)
    {
        const CString path = Path(name);
        EXPECT_TRUE(m_doc->OnSaveDocument(path));
        auto reopened = std::make_unique<CKiroDoc>();
        EXPECT_TRUE(reopened->OnOpenDocument(path));
        return reopened;
    }
    // The lines of a run of the report over the document, the report added to its templates.
    std::vector<std::string> ReportLines(VReport* report, const char* file)
    {
        report->SetFlag(VReport::flagContinuous, TRUE);
        m_doc->GetReportTemplateList().Insert(report);
        const CString path = Path(file);
        EXPECT_TRUE(m_doc->WriteReport(report, path, FALSE));
        std::ifstream in(path.GetString());
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line.substr(0, line.find_last_not_of("\r ") + 1));
        return lines;
    }
    // The right-click menu of the day's cell, with the command to choose (0: none).
    void RightClick(int day, UINT command)
    {
        m_driver->OnPopupMenu(command);
        Render();
        QPointF at(CentreOf(Cell(day)).x, CentreOf(Cell(day)).y);
        QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::RightButton, Qt::RightButton, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view->GetWidget(), &press);
        AfxPumpPostedMessages();
    }

    CMDIChildWnd* m_child = nullptr;
    CKiroView* m_view = nullptr;
    CKiroDoc* m_doc = nullptr;
};

} // namespace calendar_test
