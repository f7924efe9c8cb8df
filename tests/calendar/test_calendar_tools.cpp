// The calendar's tools reached through the menu bar: go to date, the view-option manager with its
// sheet and fonts, and the application options (also with no database open).
#include <QDateEdit>
#include <QTabWidget>

#include "app/CMainFrame.h"
#include "gui/afxtestdriver.h"
#include "log/VUserSport.h"
#include "res/ui/KiroResourceIds.h"
#include "tests/support/calendar_test_support.h"
#include "tests/support/screen_test_support.h"
#include "ui/CKiroManageDialog.h"
#include "views/AppOptionsIds.h"
#include "views/DlgCtrlViewOptions.h"
#include "views/GotoDateIds.h"
#include "views/ViewOptionIds.h"

namespace {

QDateEdit* Picker(AfxDialogView& view)
{
    // qobject_cast yields null if the control's widget is not a QDateEdit.
    return qobject_cast<QDateEdit*>(view.Control(IDC_GOTO_DATE_PICKER)->GetWidget());
}

class CalendarToolsTest : public calendar_test::CalendarViewTest {
protected:
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        // Every test starts with the calendar window open.
        OpenWindow();
    }
    // Scripts queued beforehand run when the menu item opens its dialog.
    void ChooseView(const char* item) { m_driver->ChooseMenu(Frame(), {"&View", item}); }
    // The status bar's name pane shows the name of the view option in use.
    CString NamePane() { return Frame()->GetStatusBar().GetPaneText(CMainFrame::GetPaneIndex(ID_INDICATOR_NAME)); }
    // Returns the names in the list's order, as the tests compare them.
    std::vector<CString> OptionNames()
    {
        std::vector<CString> names;
        VViewOptionList& options = m_doc->GetViewOptionList();
        for (POSITION pos = options.GetHeadPosition(); pos;)
            names.push_back(VViewOptionList::OptionAt(options.GetNext(pos))->GetName());
        return names;
    }
    // A new option "track" through "&Create...", as the manager's next steps.
    void CreateTrack(AfxDialogScript& manager)
    {
        // The sheet script is queued before Create is clicked because Create opens the sheet
        // modally. Both steps are appended to the caller's manager script.
        m_driver->OnSheet("View options").SetText(IDC_VIEWOPT_NAME, "track").Click(IDOK);
        manager.Click(IDC_MANAGE_CREATE);
    }
};

// ---- go to date

TEST_F(CalendarToolsTest, GoToDateLimitsThePickerToTheDataAndMovesTheCalendar)
{
    // These rides set the picker's lower and upper limits.
    Ride(VDate(3, 2, 2017));
    Ride(VDate(20, 9, 2018));
    Refresh();
    m_driver->OnDialog(IDD_GOTO_DATE)
        .Do([](AfxDialogView& view) {
            EXPECT_EQ(Picker(view)->minimumDate(), QDate(2017, 2, 3));
            EXPECT_EQ(Picker(view)->maximumDate(), QDate(2018, 9, 20));
            // The view's date lies after the data: the picker holds it at the last date.
            EXPECT_EQ(Picker(view)->date(), QDate(2018, 9, 20));
        })
        .SetDate(IDC_GOTO_DATE_PICKER, 2017, 5, 21)
        .Click(IDOK);
    ChooseView("&Go to date...");
    EXPECT_EQ(m_view->GetDate(), VDate(21, 5, 2017));
    EXPECT_EQ(m_view->GetPage().GetMonth(), 5);
    EXPECT_EQ(m_view->GetPage().GetSelectedDay(), 21);
    // The document's current date follows the view.
    EXPECT_EQ(m_doc->GetCurrentDate(), VDate(21, 5, 2017));

    // Cancel leaves the calendar where it is.
    m_driver->OnDialog(IDD_GOTO_DATE).SetDate(IDC_GOTO_DATE_PICKER, 2018, 1, 1).Click(IDCANCEL);
    ChooseView("&Go to date...");
    EXPECT_EQ(m_view->GetDate(), VDate(21, 5, 2017));

    // A view date before the data starts the picker at the first date.
    m_view->GoToDate(VDate(1, 1, 2010));
    m_driver->OnDialog(IDD_GOTO_DATE)
        .Do([](AfxDialogView& view) { EXPECT_EQ(Picker(view)->date(), QDate(2017, 2, 3)); })
        .Click(IDOK);
    ChooseView("&Go to date...");
    // OK with the picker's start moves the view to the first date of the data.
    EXPECT_EQ(m_view->GetDate(), VDate(3, 2, 2017));
}

// A single day of data would make the minimum equal the maximum; instead no limit is set at all.
TEST_F(CalendarToolsTest, GoToDateOverOneDayOfDataSetsNoLimit)
{
    Ride(VDate(3, 2, 2017));
    Refresh();
    m_driver->OnDialog(IDD_GOTO_DATE)
        .Do([](AfxDialogView& view) {
            EXPECT_LT(Picker(view)->minimumDate(), QDate(1900, 1, 1));
            EXPECT_GT(Picker(view)->maximumDate(), QDate(9000, 1, 1));
        })
        .SetDate(IDC_GOTO_DATE_PICKER, 2030, 7, 4)
        .Click(IDOK);
    // "G" in the calendar runs the command as well.
    m_view->SendMessage(WM_CHAR, 'g');
    EXPECT_EQ(m_view->GetDate(), VDate(4, 7, 2030));
    EXPECT_EQ(m_doc->GetCurrentDate(), VDate(4, 7, 2030));
}

// ---- view options

TEST_F(CalendarToolsTest, DefaultAndPrinterOptionsCannotBeDeletedUntilAnotherTakesTheRole)
{
    // Matched in full by the driver. It is queued twice because two deletes are refused.
    const char* inUse = "The selected view option cannot be deleted since it is in use as\nthe default option or the "
                        "printer option. You must change this\\before you can delete it.";
    m_driver->OnMessageBox(inUse);
    m_driver->OnMessageBox(inUse);
    // Kept by reference so that CreateTrack and later steps extend the same script.
    AfxDialogScript& manager = m_driver->OnDialog(IDD_VIEW_OPTIONS);
    manager
        .Do([](AfxDialogView& view) {
            // A new database's two options, the default one chosen as the one in use.
            EXPECT_EQ(view.Row(IDC_VIEWOPT_LIST, 0)[0], "default");
            // Column 2 lists the roles, each followed by a space: "View " for default, "Print "
            // for printer.
            EXPECT_EQ(view.Row(IDC_VIEWOPT_LIST, 0)[2], "View ");
            EXPECT_EQ(view.Row(IDC_VIEWOPT_LIST, 1)[2], "Print ");
            EXPECT_EQ(view.SelectedRows(IDC_VIEWOPT_LIST), std::vector<int>{0});
            EXPECT_EQ(view.Checked(IDC_VIEWOPT_DEFAULT), BST_CHECKED);
        })
        .Click(IDC_MANAGE_DELETE)
        .ClickRow(IDC_VIEWOPT_LIST, 1)
        .Click(IDC_MANAGE_DELETE)
        // Clicking the role's holder keeps the role there.
        .Click(IDC_VIEWOPT_PRINTER)
        .Do([](AfxDialogView& view) { EXPECT_EQ(view.Checked(IDC_VIEWOPT_PRINTER), BST_CHECKED); });
    // "track" is added as row 2.
    CreateTrack(manager);
    // Row 2 takes both roles, leaving row 0 without a role, so its delete goes through. Two rows
    // remain and Edit is disabled after the delete.
    manager.ClickRow(IDC_VIEWOPT_LIST, 2)
        .Click(IDC_VIEWOPT_DEFAULT)
        .Click(IDC_VIEWOPT_PRINTER)
        .ClickRow(IDC_VIEWOPT_LIST, 0)
        .Click(IDC_MANAGE_DELETE)
        .Do([](AfxDialogView& view) {
            EXPECT_EQ(view.RowCount(IDC_VIEWOPT_LIST), 2);
            EXPECT_EQ(view.Row(IDC_VIEWOPT_LIST, 1)[2], "View Print ");
            EXPECT_FALSE(view.IsEnabled(IDC_MANAGE_EDIT));
        })
        .Click(IDCANCEL);
    // The whole queued script runs inside this one menu choice.
    ChooseView("View &options...");
    // Exactly the two refusals were shown.
    EXPECT_EQ(m_driver->MessageBoxes().size(), 2u);
    EXPECT_EQ(OptionNames(), (std::vector<CString>{"printer", "track"}));
    const VViewOptionList& options = m_doc->GetViewOptionList();
    EXPECT_EQ(options.GetDefaultOption()->GetName(), "track");
    EXPECT_EQ(options.GetPrinterOption()->GetName(), "track");
    // Changes stay after Cancel, and the database knows it.
    EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(CalendarToolsTest, OkPutsTheChosenOptionInUseAndDeletingItShowsTheDefault)
{
    AfxDialogScript& manager = m_driver->OnDialog(IDD_VIEW_OPTIONS);
    CreateTrack(manager);
    // OK puts the selected row in use, both for the view and for the status pane.
    manager.ClickRow(IDC_VIEWOPT_LIST, 2).Click(IDOK);
    ChooseView("View &options...");
    EXPECT_EQ(Option().GetName(), "track");
    EXPECT_EQ(NamePane(), "track");

    m_driver->OnDialog(IDD_VIEW_OPTIONS)
        .Do([](AfxDialogView& view) { EXPECT_EQ(view.SelectedRows(IDC_VIEWOPT_LIST), std::vector<int>{2}); })
        .Click(IDC_MANAGE_DELETE)
        .Do([](AfxDialogView& view) { EXPECT_TRUE(view.SelectedRows(IDC_VIEWOPT_LIST).empty()); })
        .Click(IDOK);
    ChooseView("View &options...");
    EXPECT_EQ(OptionNames(), (std::vector<CString>{"default", "printer"}));
    EXPECT_EQ(Option().GetName(), "default");
    EXPECT_EQ(NamePane(), "default");
}

TEST_F(CalendarToolsTest, ANameAnotherOptionHasIsRefusedOnLeavingTheNamePage)
{
    // First the duplicate name refuses the change to page 1, then the empty name refuses OK. Each
    // refusal keeps page 0 active.
    m_driver->OnMessageBox("Error: \"default\" already exist in the database.\nThe name has to be unique.");
    m_driver->OnMessageBox("The view name must have a name.");
    m_driver->OnSheet("View options")
        .SetText(IDC_VIEWOPT_NAME, "default")
        .SelectPage(1)
        .Do([](AfxDialogView& view) { EXPECT_EQ(view.ActivePage(), 0); })
        .SetText(IDC_VIEWOPT_NAME, "")
        .Click(IDOK)
        .Do([](AfxDialogView& view) { EXPECT_EQ(view.ActivePage(), 0); })
        .Click(IDCANCEL);
    // Edit of row 1 opens the sheet queued above. Cancel there and in the manager leave the list
    // unchanged and the document unmodified.
    m_driver->OnDialog(IDD_VIEW_OPTIONS).ClickRow(IDC_VIEWOPT_LIST, 1).Click(IDC_MANAGE_EDIT).Click(IDCANCEL);
    ChooseView("View &options...");
    EXPECT_EQ(OptionNames(), (std::vector<CString>{"default", "printer"}));
    EXPECT_FALSE(m_doc->IsModified());
}

TEST_F(CalendarToolsTest, FontsChangeOnlyThroughOkOfTheSheet)
{
    VViewOptionList& options = m_doc->GetViewOptionList();
    VViewOption& printer = *options.GetPrinterOption();
    // Copied now to compare the dates font after each run.
    const LOGFONT before = printer.GetFonts()[VViewOption::FontDates];

    // The dates' font changed in the fonts dialog (and, when asked, all reset there).
    auto changeFonts = [this](const char* face, BOOL reset) {
        // Row 2 holds the dates font; face is what it shows before the change. Change opens the
        // font dialog, answered by the step queued after this script. Its face and size 120 later
        // read back as lfHeight -16.
        AfxDialogScript& fonts = m_driver->OnDialog(IDD_CHANGE_FONTS);
        fonts.Do([face](AfxDialogView& view) {
                 EXPECT_EQ(view.Row(IDC_FONTS_LIST, 2), (std::vector<CString>{"Dates", face, "16"}));
                 EXPECT_FALSE(view.IsEnabled(IDC_FONTS_CHANGE));
             })
            .ClickRow(IDC_FONTS_LIST, 2)
            .Click(IDC_FONTS_CHANGE)
            .Do([](AfxDialogView& view) { EXPECT_EQ(view.RowText(IDC_FONTS_LIST, 2, 1), "DejaVu Sans"); });
        if (reset)
            fonts.Click(IDC_FONTS_RESET).Do([](AfxDialogView& view) {
                EXPECT_EQ(view.Row(IDC_FONTS_LIST, 2), (std::vector<CString>{"Dates", "Ariel", "16"}));
            });
        fonts.Click(IDOK);
        m_driver->OnFontDialog().Face("DejaVu Sans", 120);
    };
    // Cancel in the sheet after a change keeps the stored fonts and asks for no redraw.
    DlgCtrlViewOptions manager;
    // The manager is run directly rather than from the menu, so the test can read its result
    // flags. Its script edits row 1 (printer), which opens the sheet, whose fonts button opens the
    // fonts dialog.
    manager.m_pOptions = &options;
    changeFonts("Ariel", FALSE);
    m_driver->OnSheet("View options")
        .Do([](AfxDialogView& view) {
            // The tabs are bold in the profile's face, drawn with its Liberation stand-in.
            QFont tabs = static_cast<CPropertySheet*>(view.Window())->GetTabControl()->GetWidget()->font();
            EXPECT_EQ(tabs.family(), "Liberation Sans");
            EXPECT_TRUE(tabs.bold());
        })
        .SelectPage(1)
        .Click(IDC_VIEWOPT_FONTS)
        .Click(IDCANCEL);
    m_driver->OnDialog(IDD_VIEW_OPTIONS).ClickRow(IDC_VIEWOPT_LIST, 1).Click(IDC_MANAGE_EDIT).Click(IDCANCEL);
    manager.DoModal();
    // Cancel in the sheet leaves the flags unset and the printer option's dates face as before.
    EXPECT_FALSE(manager.IsRedraw());
    EXPECT_FALSE(manager.IsChanged());
    EXPECT_EQ(CString(printer.GetFonts()[VViewOption::FontDates].lfFaceName), before.lfFaceName);

    // With OK the option takes the changed font and the calendar is drawn anew.
    DlgCtrlViewOptions again;
    again.m_pOptions = &options;
    changeFonts("Ariel", FALSE);
    m_driver->OnSheet("View options").SelectPage(1).Click(IDC_VIEWOPT_FONTS).Click(IDOK);
    m_driver->OnDialog(IDD_VIEW_OPTIONS).ClickRow(IDC_VIEWOPT_LIST, 1).Click(IDC_MANAGE_EDIT).Click(IDCANCEL);
    again.DoModal();
    EXPECT_TRUE(again.IsRedraw());
    EXPECT_TRUE(again.IsChanged());
    EXPECT_EQ(CString(printer.GetFonts()[VViewOption::FontDates].lfFaceName), "DejaVu Sans");
    // The size chosen in the font dialog.
    EXPECT_EQ(printer.GetFonts()[VViewOption::FontDates].lfHeight, -16);

    // "Reset to default" gives every font of a new option back.
    DlgCtrlViewOptions reset;
    reset.m_pOptions = &options;
    // Row 2 now shows the face set by the previous run.
    changeFonts("DejaVu Sans", TRUE);
    m_driver->OnSheet("View options").SelectPage(1).Click(IDC_VIEWOPT_FONTS).Click(IDOK);
    m_driver->OnDialog(IDD_VIEW_OPTIONS).ClickRow(IDC_VIEWOPT_LIST, 1).Click(IDC_MANAGE_EDIT).Click(IDCANCEL);
    reset.DoModal();
    EXPECT_EQ(CString(printer.GetFonts()[VViewOption::FontDates].lfFaceName), before.lfFaceName);
}

TEST_F(CalendarToolsTest, DataAndEntriesPagesWriteTheOptionOnOk)
{
    m_driver->OnSheet("View options")
        .SelectPage(1)
        .Do([](AfxDialogView& view) {
            EXPECT_TRUE(view.IsEnabled(IDC_VIEWOPT_TRAINING_BARS));
            // The weekly span stays disabled until the weekly box is checked.
            EXPECT_FALSE(view.IsEnabled(IDC_VIEWOPT_WEEKLY_SPAN));
            EXPECT_EQ(view.Text(IDC_VIEWOPT_BAR_HEIGHT), "4");
        })
        .Click(IDC_VIEWOPT_ENTRIES)
        .Click(IDC_VIEWOPT_WEEKLY)
        .Do([](AfxDialogView& view) {
            EXPECT_FALSE(view.IsEnabled(IDC_VIEWOPT_TRAINING_BARS));
            EXPECT_FALSE(view.IsEnabled(IDC_VIEWOPT_BAR_HEIGHT));
            EXPECT_TRUE(view.IsEnabled(IDC_VIEWOPT_WEEKLY_SPAN));
        })
        .SelectPage(2)
        .SelectTab(IDC_VIEWOPT_SPORTS, 4)   // weight lifting: no distance
        .Do([](AfxDialogView& view) {
            EXPECT_FALSE(view.IsEnabled(IDC_VIEWOPT_DISTANCE));
            EXPECT_FALSE(view.IsEnabled(IDC_VIEWOPT_AVERAGE_SPEED));
        })
        .SelectTab(IDC_VIEWOPT_SPORTS, 1)
        .Click(IDC_VIEWOPT_NOTHING)
        .Do([](AfxDialogView& view) { EXPECT_FALSE(view.IsEnabled(IDC_VIEWOPT_TIME_FORMAT)); })
        .Click(IDOK);
    // Edit of row 0, the option in use, opens the sheet queued above; OK in the manager keeps the
    // changes.
    m_driver->OnDialog(IDD_VIEW_OPTIONS).ClickRow(IDC_VIEWOPT_LIST, 0).Click(IDC_MANAGE_EDIT).Click(IDOK);
    // Read before the menu plays the scripts, so the assertion below shows that choosing "nothing"
    // leaves the time format unchanged.
    const WORD runningFormat = Option().GetTimeFormat(VEntry::SportRunning).GetFormatCode();
    ChooseView("View &options...");
    EXPECT_FALSE(Option().IsFlag(VViewOption::FlagViewEntries));
    EXPECT_TRUE(Option().IsFlag(VViewOption::FlagWeeklySummary));
    EXPECT_EQ(Option().GetValueKind(VEntry::SportRunning), VViewOption::ValueNothing);
    EXPECT_EQ(Option().GetTimeFormat(VEntry::SportRunning).GetFormatCode(), runningFormat);
    EXPECT_TRUE(m_doc->IsModified());
}

// With user sports beside the built-in ones the Entries page shows every sport's tab on the
// desktop, and no page of the sheet scrolls.
TEST_F(CalendarToolsTest, OnTheDesktopTheEntriesPageShowsEverySportsTab)
{
    const char* const names[] = {"Rowing", "Canoeing", "Inline skating", "Orienteering"};
    for (int i = 0; i < 4; ++i) {
        // Names and icons go into the first four user sport slots. BuildSportNames then refreshes
        // the names the sheet's tabs use.
        VUserSport& sport = m_doc->GetUserSportList(i).GetSport();
        sport.SetName(names[i]);
        sport.SetIcon(i);
    }
    m_doc->BuildSportNames();
    m_driver->OnSheet("View options")
        .Do([](AfxDialogView& view) { screen_test::ExpectShowsWhole(view.Window(), screen_test::Desktop(), "View options"); })
        .Click(IDCANCEL);
    m_driver->OnDialog(IDD_VIEW_OPTIONS).ClickRow(IDC_VIEWOPT_LIST, 0).Click(IDC_MANAGE_EDIT).Click(IDOK);
    // The checks run inside the sheet step; this choice only plays the scripts.
    ChooseView("View &options...");
}

// ---- application options

class AppOptionsTest : public app_test::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        // Stops the test if the application fails to start without a database.
        ASSERT_TRUE(Start());
    }
    // The File menu offers this item even with no database open.
    void Choose() { m_driver->ChooseMenu(Frame(), {"&File", "&Application options..."}); }
};

TEST_F(AppOptionsTest, MissingKeysShowTheDefaultGroupAndOkStoresThem)
{
    // Only the fitness key is set; the other missing keys show "default".
    SetProfile("Kiro", "DefaultFitnessGroup", "Morning");
    m_driver->OnDialog(IDD_APP_OPTIONS)
        .Do([](AfxDialogView& view) {
            EXPECT_EQ(view.Text(IDC_APPOPT_ENTRY), "default");
            EXPECT_EQ(view.Text(IDC_APPOPT_FITNESS), "Morning");
            EXPECT_EQ(view.Text(IDC_APPOPT_MAINT), "default");
            EXPECT_EQ(view.Checked(IDC_APPOPT_LOAD_LAST), BST_UNCHECKED);
            EXPECT_EQ(view.Checked(IDC_APPOPT_SAVE_POSITION), BST_CHECKED);
        })
        .SetText(IDC_APPOPT_ENTRY, "Race,default")
        .Check(IDC_APPOPT_LOAD_LAST)
        .Click(IDOK);
    // OK writes every key, including the untouched ones, with their shown values.
    Choose();   // the menu without a database
    EXPECT_EQ(Profile("Kiro", "DefaultEntryGroup"), "Race,default");
    EXPECT_EQ(Profile("Kiro", "DefaultAccountGroup"), "default");
    EXPECT_EQ(Profile("Kiro", "DefaultFitnessGroup"), "Morning");
    EXPECT_EQ(Profile("Kiro", "LoadLastDatabased"), "1");
    EXPECT_EQ(Profile("Kiro", "SavePosition"), "1");
}

TEST_F(AppOptionsTest, EmptyNamesAreAskedForInOrderAndNoStopsAtTheField)
{
    const char* fields[] = {"Entries", "Accounting", "Fitness"};
    // Answers go in the asking order: Yes for Entries and Accounting, No for Fitness.
    for (int i = 0; i < 3; ++i) {
        CString text;
        text.Format("Warning: Field '%s' is empty.\nDo you want to continue?", fields[i]);
        m_driver->OnMessageBox(text).Answer(i < 2 ? IDYES : IDNO);
    }
    AfxDialogScript& dialog = m_driver->OnDialog(IDD_APP_OPTIONS);
    for (UINT id : {IDC_APPOPT_ENTRY, IDC_APPOPT_ACCOUNT, IDC_APPOPT_FITNESS, IDC_APPOPT_NOTE, IDC_APPOPT_MAINT})
        dialog.SetText(id, "");
    dialog.Click(IDOK)
        .Do([](AfxDialogView& view) { EXPECT_EQ(CWnd::GetFocus(), view.Control(IDC_APPOPT_FITNESS)); })
        .Click(IDCANCEL);
    Choose();
    // The notes and maintenance fields were never asked about, because No stopped the checks.
    EXPECT_EQ(m_driver->MessageBoxes().size(), 3u);
    EXPECT_EQ(m_driver->MessageBoxes()[2].type & MB_ICONMASK, (UINT)MB_ICONQUESTION);
    // Cancel stores nothing: even the load-last flag, which an OK would write as "0" or "1", reads
    // back empty.
    for (LPCTSTR key : {"DefaultEntryGroup", "DefaultAccountGroup", "DefaultFitnessGroup", "LoadLastDatabased"})
        EXPECT_EQ(Profile("Kiro", key), "") << key;

    // All five confirmed: the empty names are stored as typed.
    for (const char* field : {"Entries", "Accounting", "Fitness", "General notes", "Maintenances"}) {
        CString text;
        text.Format("Warning: Field '%s' is empty.\nDo you want to continue?", field);
        m_driver->OnMessageBox(text).Answer(IDYES);
    }
    AfxDialogScript& again = m_driver->OnDialog(IDD_APP_OPTIONS);
    for (UINT id : {IDC_APPOPT_ENTRY, IDC_APPOPT_ACCOUNT, IDC_APPOPT_FITNESS, IDC_APPOPT_NOTE, IDC_APPOPT_MAINT})
        again.SetText(id, "");
    again.Click(IDOK);
    Choose();
    // The default "missing" sets a stored empty string apart from an absent key.
    EXPECT_EQ(AfxGetProfileStore().GetProfileString("Kiro", "DefaultMaintenanceGroup", "missing"), "");
}

} // namespace
