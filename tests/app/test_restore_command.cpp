// "Restore to backup..." of the database menu on a database with backups: the restore dialog
// with the program's label and sorting list, and the calendar while a backup is read into it,
// also when the menu restores it under a month that shows its goal markers, holidays and marks.
#include <filesystem>
#include <string>

#include "core/VRevisionLevel.h"
#include "document/CKiroDoc.h"
#include "document/DocFileIds.h"
#include "equipment/VBike.h"
#include "equipment/VTrailSection.h"
#include "log/VGoal.h"
#include "log/VHoliday.h"
#include "gui/afxdocview.h"
#include "res/ui/KiroResourceIds.h"
#include "tests/support/app_test_support.h"
#include "tests/support/calendar_test_support.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CheckMessageBox.h"
#include "ui/CLabel.h"

namespace {

class RestoreCommandTest : public app_test::AppTest {};

TEST_F(RestoreCommandTest, TheMenuCommandOpensTheDialogWithTheProgramsLabelAndList)
{
    const CString path = Path("Log.kro");
    {
        CKiroDoc doc;
        doc.GetSetup().SetOption(VSetup::OptBackup, TRUE);
        for (const char* name : {"Hill bike", "Road bike", "Track bike"}) {
            doc.GetBikeList().Insert(new VBike(name));
            doc.SetModified();
            ASSERT_TRUE(doc.OnSaveDocument(path));
        }
    }
    ASSERT_TRUE(Start());
    m_app->m_bRecordOpens = false;
    ASSERT_NE(m_app->OpenDocumentFile(path), nullptr);
    EXPECT_TRUE(m_driver->MenuItem(Frame(), ID_FILE_RESTORE_BACKUP).enabled);

    m_driver->OnDialog(IDD_RESTORE_BACKUP)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_RESTORE_LABEL), "2 backup files");
            auto* label = dynamic_cast<CLabel*>(CWnd::FromHandlePermanent(v.Control(IDC_RESTORE_LABEL)->m_hWnd));
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(v.TextColor(IDC_RESTORE_LABEL), GetSysColor(COLOR_HIGHLIGHTTEXT));
            CDC dc;
            label->CtlColor(&dc, CTLCOLOR_STATIC);
            LOGFONT lf = {};
            dc.GetCurrentFont()->GetLogFont(&lf);
            EXPECT_EQ(lf.lfUnderline, 1);

            auto* list = dynamic_cast<CKiroListCtrl*>(CWnd::FromHandlePermanent(v.Control(IDC_RESTORE_LIST)->m_hWnd));
            ASSERT_NE(list, nullptr);
            EXPECT_EQ(v.Columns(IDC_RESTORE_LIST), (std::vector<CString>{"#", "Saved", "Version", "Level"}));
            ASSERT_EQ(v.RowCount(IDC_RESTORE_LIST), 2);
            EXPECT_EQ(v.RowText(IDC_RESTORE_LIST, 1, 0), "2");
            EXPECT_EQ(v.RowText(IDC_RESTORE_LIST, 1, 3), std::to_string(VRevisionLevel::CurrentRevision).c_str());
            CRect header;
            list->GetSortHeader().GetWindowRect(&header);
            list->ScreenToClient(&header);
            int y = header.CenterPoint().y;
            EXPECT_EQ(v.ToolTip(IDC_RESTORE_LIST, header.left + 5, y), "File number");
            EXPECT_EQ(v.ToolTip(IDC_RESTORE_LIST, header.left + 20 + 5, y), "Saving date");
            EXPECT_EQ(v.ToolTip(IDC_RESTORE_LIST, header.left + 140 + 5, y), "Database version number");
            EXPECT_EQ(v.ToolTip(IDC_RESTORE_LIST, header.left + 200 + 5, y), "Database reversion level");
        })
        .Click(IDCANCEL);
    m_driver->SendCommand(Frame(), ID_FILE_RESTORE_BACKUP);
    EXPECT_EQ(m_driver->DialogsRun(), std::vector<UINT>{IDD_RESTORE_BACKUP});
}

class RestoreCalendarTest : public calendar_test::CalendarViewTest {
protected:
    // A database window with backups on and a trail section whose profile lives in a side file
    // beside the database, which is to be saved as <folder>/Log.kro; returns that path.
    CString OpenWithSideFileSection(const char* subfolder)
    {
        OpenWindow();
        const std::string folder = m_folder + "/" + subfolder;
        std::filesystem::create_directories(folder);
        m_sideFile = folder + "/pass.tsd";
        m_doc->GetSetup().SetOption(VSetup::OptBackup, TRUE);
        auto* section = new VTrailSection;
        section->SetName("Pass");
        section->GetPoints().Add(VTrailPoint(0, 100));
        section->SetSideFileName("pass.tsd");
        m_doc->GetTrailSectionList().Insert(section);
        return (folder + "/Log.kro").c_str();
    }
    // The side file gone: its message comes when the backup is checked and again when it is read
    // into the shown database; the calendar paints under it, as a window system repaints it.
    void ExpectTheSideFileMissedWhileTheCalendarPaints()
    {
        std::filesystem::remove(m_sideFile);
        for (int box = 0; box < 2; ++box)
            m_driver->OnDialog(IDD_CHECK_MESSAGE_BOX)
                .Do([&](AfxDialogView& v) {
                    EXPECT_EQ(v.Text(IDC_CHECKBOX_TEXT), ("Failed to open the file " + m_sideFile + ".").c_str());
                    AfxRenderWindow(m_view);
                    AfxPumpPostedMessages();
                })
                .Answer(IDOK);
    }

    std::string m_sideFile;
};

// The backup names a side file that is gone: its message opens while the backup is read into the
// shown database, and the calendar paints under it. Afterwards the calendar shows the backup.
TEST_F(RestoreCalendarTest, TheCalendarPaintsNothingWhileABackupIsReadAndThenShowsIt)
{
    const CString path = OpenWithSideFileSection("restore");
    Ride(VDate(5, 11, 2018));
    m_doc->SetModified();
    ASSERT_TRUE(m_doc->OnSaveDocument(path));
    Ride(VDate(7, 11, 2018));
    m_doc->SetModified();
    ASSERT_TRUE(m_doc->OnSaveDocument(path));
    ASSERT_EQ(m_doc->GetBackupCount(), 1);
    Refresh();
    ASSERT_EQ(Cell(7).GetSummary(0).GetCount(), 1);
    ExpectTheSideFileMissedWhileTheCalendarPaints();
    EXPECT_TRUE(m_doc->RestoreFromBackup(CKiroDoc::GetBackupName(m_doc->GetBackupBase(), 1)));
    EXPECT_EQ(m_doc->GetBikingEntryList().GetCount(), 1);
    EXPECT_EQ(Cell(5).GetSummary(0).GetCount(), 1);
    EXPECT_EQ(Cell(7).GetSummary(0).GetCount(), 0);
    AfxRenderWindow(m_view);
}

// From the menu: the month shows what the database holds (goal markers, a holiday, a bookmark,
// training bars) while the backup, whose side file is gone, is chosen and read;
// nothing of what the calendar showed is touched once freed, and the month then shows the backup.
TEST_F(RestoreCalendarTest, TheMenusRestoreUnderAFullMonthShowsTheBackup)
{
    const CString path = OpenWithSideFileSection("menu");
    Option().SetFlag(VViewOption::FlagMarkGoals, TRUE);
    Option().SetFlag(VViewOption::FlagTrainingBars, TRUE);
    auto* goal = new VGoal;
    goal->SetName("Weekly");
    goal->SetTagId(VGoal::kindWeeklyTotalTime);
    goal->SetSport(0);
    goal->SetValue(3600);
    goal->SetIcon(4);
    goal->SetDateFrom(VDate(1, 11, 2018));
    goal->SetDateTo(VDate(30, 11, 2018));
    m_doc->GetGoalList().Insert(goal);
    auto* holiday = new VHoliday;
    holiday->SetDateTime(VDateTime(VDate(6, 11, 2018), 0));
    holiday->SetName("Local");
    m_doc->GetHolidayList().Insert(holiday);
    m_doc->GetBookmarks().Add(VDate(9, 11, 2018));
    Ride(VDate(5, 11, 2018));
    m_doc->SetModified();
    ASSERT_TRUE(m_doc->OnSaveDocument(path));
    Ride(VDate(7, 11, 2018));
    Ride(VDate(12, 11, 2018));
    m_doc->SetModified();
    ASSERT_TRUE(m_doc->OnSaveDocument(path));
    Refresh();
    ASSERT_TRUE(Cell(12).IsGoalMarker(4));

    m_driver->OnDialog(IDD_RESTORE_BACKUP).ClickRow(IDC_RESTORE_LIST, 0).Click(IDOK);
    m_driver->OnMessageBox("This operation will delete the current database (in memory).\nDo you really want to "
                           "restore to the old backup file?")
        .Answer(IDYES);
    ExpectTheSideFileMissedWhileTheCalendarPaints();
    m_driver->ChooseMenu(Frame(), {"&File", "Restore to &backup..."});
    EXPECT_EQ(m_doc->GetBikingEntryList().GetCount(), 1);
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_EQ(Cell(5).GetSummary(0).GetCount(), 1);
    EXPECT_EQ(Cell(7).GetSummary(0).GetCount(), 0);
    EXPECT_TRUE(Cell(5).IsGoalMarker(4));
    EXPECT_FALSE(Cell(12).IsGoalMarker(4));
    EXPECT_EQ(Cell(6).GetState(), CCalendarDay::StateRedDay);
    EXPECT_TRUE(Cell(9).IsBookmarked());
    AfxRenderWindow(m_view);
}

}   // namespace
