// The calendar view in a database window: moving through days and months with the keys, the
// wheel and the mouse, bookmarks, the records of a day and the recent reports in the right-click
// menu, and the commands of later dialogs.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWheelEvent>
#include <QWidget>

#include <string>
#include <vector>

#include "log/VGeneralNote.h"
#include "res/ui/KiroResourceIds.h"
#include "tests/support/calendar_test_support.h"

using calendar_test::AddDated;
using calendar_test::AddTraining;

namespace {

const VDate kStartDate(14, 11, 2018);

class CalendarInputTest : public calendar_test::CalendarViewTest {
protected:
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        OpenWindow();
    }

    // A key that types a character, as the keyboard sends it.
    void Type(char ch)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(QChar(ch)));
        QCoreApplication::sendEvent(m_view->GetWidget(), &press);
    }
    // Ctrl with a letter, sent without text as some platforms do.
    void CtrlLetter(char letter)
    {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_A + (letter - 'A'), Qt::ControlModifier);
        QCoreApplication::sendEvent(m_view->GetWidget(), &press);
    }
    void Wheel(int delta, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QPointF at(100, 100);
        QWheelEvent wheel(at, at, QPoint(), QPoint(0, delta), Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(m_view->GetWidget(), &wheel);
    }
    void Click(CPoint point, Qt::MouseButton button = Qt::LeftButton, QEvent::Type type = QEvent::MouseButtonPress)
    {
        QPointF at(point.x, point.y);
        QMouseEvent press(type, at, at, button, button, Qt::NoModifier);
        QCoreApplication::sendEvent(m_view->GetWidget(), &press);
    }
    // The view's date is the selected day of the shown month, and the document's current date.
    void ExpectShown(const VDate& date)
    {
        EXPECT_EQ(m_view->GetDate(), date);
        EXPECT_EQ(m_view->GetPage().GetYear(), date.GetYear());
        EXPECT_EQ(m_view->GetPage().GetMonth(), date.GetMonth());
        EXPECT_EQ(m_view->GetPage().GetSelectedDay(), date.GetDay());
        EXPECT_EQ(m_doc->GetCurrentDate(), date);
    }
    std::vector<VDate> Bookmarks()
    {
        std::vector<VDate> dates;
        for (INT_PTR i = 0; i < m_doc->GetBookmarks().GetSize(); ++i)
            dates.push_back(m_doc->GetBookmarks()[i]);
        return dates;
    }
};

TEST_F(CalendarInputTest, TheFirstUpdateShowsTheDocumentsDate)
{
    ExpectShown(kStartDate);
    EXPECT_EQ(m_view->GetPage().GetSelectedDay(), 14);
}

TEST_F(CalendarInputTest, AcceleratorsMoveThroughDaysAndMonths)
{
    struct Case {
        VDate from;
        const char* keys;
        VDate to;
    };
    const Case cases[] = {
        {VDate(14, 11, 2018), "Right", VDate(15, 11, 2018)},
        {VDate(14, 11, 2018), "Down", VDate(21, 11, 2018)},
        {VDate(14, 11, 2018), "Up", VDate(7, 11, 2018)},
        {VDate(1, 11, 2018), "Left", VDate(31, 10, 2018)},   // the month before, its last day
        {VDate(28, 11, 2018), "Down", VDate(5, 12, 2018)},
        {VDate(31, 1, 2018), "PgDown", VDate(1, 2, 2018)},
        {VDate(1, 3, 2018), "PgUp", VDate(28, 2, 2018)},
        {VDate(1, 3, 2016), "PgUp", VDate(29, 2, 2016)},
        {VDate(31, 12, 2018), "PgDown", VDate(1, 1, 2019)},
        {VDate(5, 5, 2017), "Home", VDate(20, 11, 2018)},      // today
        {VDate(5, 5, 2017), "Ctrl+Home", kStartDate},          // the date the view started with
    };
    AfxClockSetFake(kStartTime + 6 * 86400);   // six days later
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        m_view->GoToDate(c.from);
        m_driver->PressKeys(Frame(), c.keys);
        ExpectShown(c.to);
    }
}

TEST_F(CalendarInputTest, TypedLettersAndControlCharacters)
{
    VEntryBiking* early = Ride(VDate(3, 2, 2017));
    Ride(VDate(9, 3, 2017));
    VEntryBiking* late = Ride(VDate(8, 8, 2018));
    AddTraining<VEntryRunning>(m_doc->GetRunningEntryList(), VDate(2, 1, 2019), 1800);
    m_doc->GetBikingEntryList().SelectAll(FALSE);
    Refresh();

    // Without a selected cycling entry "F" and "L" stay, but the document takes the view's date.
    m_doc->SetCurrentDate(VDate(1, 1, 2000));
    Type('F');
    ExpectShown(kStartDate);
    m_doc->SetCurrentDate(VDate(1, 1, 2000));
    Type('x');   // not a key of the view
    EXPECT_EQ(m_doc->GetCurrentDate(), VDate(1, 1, 2000));

    early->SetSelected(TRUE);
    late->SetSelected(TRUE);
    Refresh();
    struct Case {
        UINT character;
        VDate to;
    };
    const Case cases[] = {
        {'n', VDate(1, 12, 2018)},  {'P', VDate(30, 11, 2018)}, {'f', VDate(3, 2, 2017)},
        {'L', VDate(8, 8, 2018)},   {'t', kStartDate},          {6, VDate(3, 2, 2017)},   // Ctrl+F
        {12, VDate(2, 1, 2019)},    {20, kStartDate},                                      // Ctrl+L, Ctrl+T
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.character);
        if (c.character >= ' ')
            Type((char)c.character);
        else
            CtrlLetter((char)('A' + c.character - 1));
        ExpectShown(c.to);
    }
}

TEST_F(CalendarInputTest, TheWheelTurnsMonthsOnlyWithoutKeys)
{
    Wheel(-120);
    ExpectShown(VDate(1, 12, 2018));
    Wheel(120);
    ExpectShown(VDate(30, 11, 2018));
    Wheel(120, Qt::ControlModifier);
    ExpectShown(VDate(30, 11, 2018));
}

TEST_F(CalendarInputTest, ClicksSelectDaysOfTheMonthOnly)
{
    Render();   // the page is laid out where it is drawn
    Click(CentreOf(Cell(20)));
    ExpectShown(VDate(20, 11, 2018));
    // 29 October stands in the first row.
    Click(CentreOf(m_view->GetPage().GetDay(0)));
    ExpectShown(VDate(20, 11, 2018));
    // The right button opens the menu and leaves the selection.
    m_driver->OnPopupMenu(0);
    Click(CentreOf(Cell(27)), Qt::RightButton);
    ExpectShown(VDate(20, 11, 2018));
    // A double click on a day opens the menu of the day's records once the click is over; on a
    // day of another month nothing opens.
    const DWORD ticks = AfxClockTicks();
    m_driver->OnPopupMenu(0);
    Click(CentreOf(Cell(21)), Qt::LeftButton, QEvent::MouseButtonDblClick);
    EXPECT_EQ(AfxClockTicks() - ticks, 200u);
    Click(CentreOf(m_view->GetPage().GetDay(0)), Qt::LeftButton, QEvent::MouseButtonDblClick);
    // A command of the right-click menu goes to the view.
    m_driver->OnPopupMenu(ID_VIEW_NEXT_MONTH);
    Click(CentreOf(Cell(27)), Qt::RightButton);
    AfxPumpPostedMessages();
    ExpectShown(VDate(1, 12, 2018));
}

TEST_F(CalendarInputTest, BookmarksToggleJumpAndClear)
{
    for (UINT id : {(UINT)ID_VIEW_NEXT_BOOKMARK, (UINT)ID_VIEW_PREVIOUS_BOOKMARK, (UINT)ID_VIEW_CLEAR_BOOKMARKS})
        EXPECT_FALSE(m_driver->MenuItem(Frame(), id).enabled) << id;
    m_doc->GetSetup().SetOption(VSetup::OptBookmarksModify, FALSE);
    for (const VDate& date : {VDate(20, 12, 2018), VDate(3, 11, 2018), kStartDate}) {
        m_view->GoToDate(date);
        m_driver->PressKeys(Frame(), "Ctrl+F2");
    }
    EXPECT_EQ(Bookmarks(), (std::vector<VDate>{VDate(3, 11, 2018), kStartDate, VDate(20, 12, 2018)}));
    EXPECT_TRUE(Cell(14).IsBookmarked());
    EXPECT_TRUE(Cell(3).IsBookmarked());
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_TRUE(m_driver->MenuItem(Frame(), ID_VIEW_NEXT_BOOKMARK).enabled);

    // Toggled again, the bookmark goes; with option 15 the database counts as changed.
    m_doc->GetSetup().SetOption(VSetup::OptBookmarksModify, TRUE);
    m_driver->PressKeys(Frame(), "Ctrl+F2");
    EXPECT_EQ(Bookmarks(), (std::vector<VDate>{VDate(3, 11, 2018), VDate(20, 12, 2018)}));
    EXPECT_FALSE(Cell(14).IsBookmarked());
    EXPECT_TRUE(m_doc->IsModified());
    m_driver->PressKeys(Frame(), "Ctrl+F2");

    // The jumps wrap at both ends and leave the document's date alone.
    struct Case {
        VDate from;
        const char* keys;
        VDate to;
    };
    const Case cases[] = {
        {VDate(4, 11, 2018), "F2", kStartDate},
        {VDate(21, 12, 2018), "F2", VDate(3, 11, 2018)},
        {VDate(4, 11, 2018), "Shift+F2", VDate(3, 11, 2018)},
        {VDate(2, 11, 2018), "Shift+F2", VDate(20, 12, 2018)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        m_view->GoToDate(c.from);
        m_doc->SetCurrentDate(c.from);
        m_driver->PressKeys(Frame(), c.keys);
        EXPECT_EQ(m_view->GetDate(), c.to);
        EXPECT_EQ(m_view->GetPage().GetMonth(), c.to.GetMonth());
        EXPECT_EQ(m_view->GetPage().GetSelectedDay(), c.to.GetDay());
        EXPECT_EQ(m_doc->GetCurrentDate(), c.from);
    }

    // A novice is asked first.
    m_doc->GetSetup().SetOption(VSetup::OptNoviceUser, TRUE);
    m_driver->OnMessageBox("Do you want to delete the bookmarks?").Answer(IDNO);
    m_driver->SendCommand(Frame(), ID_VIEW_CLEAR_BOOKMARKS);
    EXPECT_EQ(Bookmarks().size(), 3u);
    m_driver->OnMessageBox("Do you want to delete the bookmarks?").Answer(IDYES);
    m_driver->SendCommand(Frame(), ID_VIEW_CLEAR_BOOKMARKS);
    EXPECT_TRUE(Bookmarks().empty());
    EXPECT_FALSE(Cell(3).IsBookmarked());
    const AfxShownMessageBox& box = m_driver->MessageBoxes().back();
    EXPECT_EQ(box.type, (UINT)(MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION));
}

TEST_F(CalendarInputTest, TheRightClickMenuListsTheRecordsOfTheDay)
{
    const VDate day(14, 11, 2018);
    Ride(day, 3600)->SetDateTime(VDateTime(day, 7 * 3600 + 5 * 60));
    AddTraining<VEntryRunning>(m_doc->GetRunningEntryList(), day, 1800, 5, 18 * 3600);
    AddDated<VGeneralNote>(m_doc->GetGeneralNoteList(), day);
    AddDated<VEvent>(m_doc->GetEventList(), day);
    AddDated<VMaintEntry>(m_doc->GetMaintEntryList(), day, 9 * 3600 + 30 * 60);
    AddDated<VAccount>(m_doc->GetAccountList(), VDate(15, 11, 2018));
    m_doc->BuildSportNames();

    auto menuTexts = [](CMenu& menu) {
        std::vector<std::string> texts;
        for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
            CString text;
            menu.GetMenuString(i, text, MF_BYPOSITION);
            texts.push_back(text.GetString());
        }
        return texts;
    };
    CMenu menu;
    menu.CreatePopupMenu();
    EXPECT_EQ(m_view->CreateDateObjectMenu(&menu, day), 5);
    // Dates in the settings' format.
    const std::string date = day.Format(m_doc->GetSetup().GetDateFormatString()).GetString();
    EXPECT_EQ(menuTexts(menu), (std::vector<std::string>{
                                   "",
                                   "Edit entry: Bicycling @ " + date + " 07:05",
                                   "Edit entry: Running @ " + date + " 18:00",
                                   "",
                                   "Edit note: " + date,
                                   "Edit event: " + date,
                                   "Edit maintenance: " + date + " 09:30",
                               }));
    EXPECT_EQ(menu.GetMenuItemID(1), (UINT)ID_EDIT_RECORD_FIRST);
    EXPECT_EQ(menu.GetMenuItemID(6), (UINT)ID_EDIT_RECORD_FIRST + 4);
    const auto& records = m_view->GetPopupRecords();
    EXPECT_EQ(records[1].kind, CKiroView::RecordEntry);
    EXPECT_EQ(records[1].sport, 2);
    EXPECT_EQ(records[4].kind, CKiroView::RecordMaintenance);

    // Without "Edit entries" only the other records; at most 20 items.
    Option().SetFlag(VViewOption::FlagEditEntries, FALSE);
    for (int i = 0; i < 25; ++i)
        AddDated<VGeneralNote>(m_doc->GetGeneralNoteList(), day);
    CMenu full;
    full.CreatePopupMenu();
    EXPECT_EQ(m_view->CreateDateObjectMenu(&full, day), CKiroView::kMaxPopupRecords);
    EXPECT_EQ(full.GetMenuItemCount(), 1 + CKiroView::kMaxPopupRecords);
    EXPECT_EQ(full.GetMenuItemID(full.GetMenuItemCount() - 1), (UINT)ID_EDIT_RECORD_LAST);
}

TEST_F(CalendarInputTest, RecentReportsFollowInTheRightClickMenu)
{
    VReportList& reports = m_doc->GetReportTemplateList();
    auto add = [&](const CString& name) {
        auto* report = new VReport(900);
        report->SetName(name);
        reports.Insert(report);
        reports.AddRecent(report->GetID());
        return report;
    };
    VReport* weekly = add("Week");
    VReport* longName = add(CString(std::string(60, 'x').c_str()));
    const CString type = weekly->GetTypeName();

    CMenu menu;
    menu.CreatePopupMenu();
    m_view->AddRecentReports(&menu);
    ASSERT_EQ(menu.GetMenuItemCount(), 3);
    CString text;
    // The most recent first; a long name is cut so that type and name keep 55 characters.
    menu.GetMenuString(1, text, MF_BYPOSITION);
    EXPECT_EQ(text, "1 " + type + ": " + longName->GetName().Left(55 - type.GetLength()) + "...");
    menu.GetMenuString(2, text, MF_BYPOSITION);
    EXPECT_EQ(text, "2 " + type + ": Week");
    EXPECT_EQ(menu.GetMenuItemID(1), (UINT)ID_REPORT_RECENT_FIRST);
    EXPECT_EQ(menu.GetMenuItemID(2), (UINT)ID_REPORT_RECENT_FIRST + 1);
}

TEST_F(CalendarInputTest, CommandsOfLaterDialogsArePresentAndDisabled)
{
    AfxMenuItemState later = m_driver->MenuItem(Frame(), ID_TOOLS_PATHFINDER);
    EXPECT_TRUE(later.found);
    EXPECT_FALSE(later.enabled);
    for (UINT id : {(UINT)ID_VIEW_NEXT_MONTH, (UINT)ID_VIEW_TODAY, (UINT)ID_FILE_PRINT, (UINT)ID_FILE_PRINT_PREVIEW,
                    (UINT)ID_VIEW_OPTIONS, (UINT)ID_VIEW_GOTO_DATE, (UINT)ID_DATA_DAILY_FEELING})
        EXPECT_TRUE(m_driver->MenuItem(Frame(), id).enabled) << id;
}

// The document's File commands answer through the view's frame as well.
TEST_F(CalendarInputTest, ExportToXmlIsEnabledOnlyForADatabaseWithRecords)
{
    EXPECT_FALSE(m_driver->MenuItem(Frame(), ID_FILE_EXPORT_XML).enabled);
    m_doc->GetBikeList().Insert(new VBike("Road bike"));
    EXPECT_TRUE(m_driver->MenuItem(Frame(), ID_FILE_EXPORT_XML).enabled);
}

} // namespace
