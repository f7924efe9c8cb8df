// The program as a user meets it through the real widgets: every item of the menu bar by mouse
// and by Alt with the letters, the calendar's pop-up menu from the keyboard, and a first session
// run through key presses alone.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <algorithm>
#include <filesystem>

#include "calendar/CKiroView.h"
#include "gui/afximpl.h"
#include "res/strings/KiroStrings.h"
#include "res/ui/KiroUiResources.h"
#include "ui/CheckMessageBox.h"
#include "ui/KiroGallerySheet.h"
#include "win/win_folders.h"
#include "entryedit/EntryEditIds.h"
#include "manage/objects/ObjectManagerIds.h"
#include "report/edit/ReportCreateIds.h"
#include "views/EntryViewIds.h"
#include "manage/objects/ObjectSheetIds.h"
#include "document/DocumentStringIds.h"
#include "app/OptionsIds.h"
#include "res/ui/KiroResourceIds.h"
#include "tests/support/app_test_support.h"
#include "tests/support/calendar_test_support.h"
#include "tests/core/core_test_support.h"
#include "tests/support/driver_failures.h"

using namespace app_test;

namespace {

// An item of the menu bar: its path of texts, its command and its state once its pop-up opened.
struct BarItem {
    std::vector<CString> path;
    UINT id;
    bool enabled;
};

std::string PathText(const std::vector<CString>& path)
{
    std::string text;
    for (const CString& part : path)
        text += (text.empty() ? "" : " > ") + std::string(part.GetString());
    return text;
}

// Every command of the frame's menu bar, depth first, each pop-up updated as opening it would.
void CollectItems(QMenu* menu, std::vector<CString> path, std::vector<BarItem>& items)
{
    afxgui::InitMenuPopup(menu);
    AfxPumpPostedMessages();
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || !action->isVisible())
            continue;
        std::vector<CString> itemPath = path;
        itemPath.push_back(afxgui::FromQt(action->menu() ? action->menu()->title() : action->text()));
        if (action->menu())
            CollectItems(action->menu(), itemPath, items);
        else
            items.push_back({itemPath, action->data().toUInt(), action->isEnabled()});
    }
}

std::vector<BarItem> MenuBarItems(CFrameWnd* frame)
{
    std::vector<BarItem> items;
    auto* bar = qobject_cast<QMenuBar*>(static_cast<QMainWindow*>(frame->GetWidget())->menuWidget());
    for (QAction* top : bar->actions())
        CollectItems(top->menu(), {afxgui::FromQt(top->menu()->title())}, items);
    return items;
}

class MenusAndKeysTest : public AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        StartWithEmptyDatabase();
    }
};

TEST_F(MenusAndKeysTest, EveryMenuBarItemSendsItsCommandByMouseAndByKeys)
{
    const std::vector<BarItem> items = MenuBarItems(Frame());
    ASSERT_GT(items.size(), 100u);
    int enabled = 0;
    m_driver->CatchCommands(true);
    for (const BarItem& item : items) {
        SCOPED_TRACE(PathText(item.path));
        for (AfxMenuInput input : {AfxMenuInput::Mouse, AfxMenuInput::Keys}) {
            m_driver->ClearCommands();
            if (item.enabled) {
                m_driver->ChooseMenu(Frame(), item.path, input);
                EXPECT_EQ(m_driver->Commands(), std::vector<UINT>{item.id});
            } else {
                DriverFailureCollector failures;
                m_driver->ChooseMenu(Frame(), item.path, input);
                EXPECT_EQ(failures.messages, std::vector<std::string>{"disabled menu item " + PathText(item.path)});
                EXPECT_TRUE(m_driver->Commands().empty());
            }
            EXPECT_EQ(QApplication::activePopupWidget(), nullptr);
        }
        enabled += item.enabled;
    }
    // Both kinds were tried: a new database opens many commands and keeps some closed (the
    // recent-file placeholder, the views without entries).
    EXPECT_GT(enabled, 20);
    EXPECT_LT(enabled, (int)items.size());
}

TEST_F(MenusAndKeysTest, TheCalendarsMenuComesFromShiftF10AndTheMenuKeyAtTheSelectedDay)
{
    auto* view = dynamic_cast<CKiroView*>(Frame()->MDIGetActive()->GetActiveView());
    ASSERT_NE(view, nullptr);
    CKiroDoc* doc = view->GetDocument();
    calendar_test::AddTraining<VEntryBiking>(doc->GetBikingEntryList(), view->GetDate(), 3600, 30);
    doc->BuildSportNames();
    doc->UpdateAllViews(nullptr);

    m_driver->OnPopupMenu(0);
    m_driver->KeyClick("Shift+F10");
    ASSERT_EQ(m_driver->PopupMenus().size(), 1u);
    const std::vector<AfxShownMenuItem> items = m_driver->PopupMenus()[0];
    auto edit = std::find_if(items.begin(), items.end(), [](const AfxShownMenuItem& item) {
        return std::string(item.text.GetString()).rfind("Edit entry: Bicycling", 0) == 0;
    });
    ASSERT_NE(edit, items.end());   // the selected day's ride
    EXPECT_EQ(edit->id, (UINT)ID_EDIT_RECORD_FIRST);

    m_driver->CatchCommands(true);
    int tried = 0;
    for (const AfxShownMenuItem& item : items) {
        if (item.id == 0)
            continue;   // separators and sub-menus
        SCOPED_TRACE(item.text.GetString());
        for (const char* key : {"Shift+F10", "Menu"}) {
            m_driver->ClearCommands();
            m_driver->OnPopupMenu(item.id);
            if (item.enabled) {
                m_driver->KeyClick(key);
                EXPECT_EQ(m_driver->Commands(), std::vector<UINT>{item.id});
            } else {
                DriverFailureCollector failures;
                m_driver->KeyClick(key);
                EXPECT_EQ(failures.messages.size(), 1u);
                EXPECT_TRUE(m_driver->Commands().empty());
            }
        }
        ++tried;
    }
    EXPECT_GT(tried, 5);
}

TEST_F(MenusAndKeysTest, TheWizardsExplanationsShowTheirWholeText)
{
    std::vector<std::string> shown;
    m_driver->OnSheet("Database Wizard").Do([&](AfxDialogView& v) {
        m_driver->KeyClick("Return, Return, Return");   // to the integrity page
        for (int page : {3, 4}) {
            EXPECT_EQ(v.ActivePage(), page);
            QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);   // as the event loop would
            auto* label = qobject_cast<QLabel*>(v.Control(IDC_DOCWIZ_TEXT)->GetWidget());
            ASSERT_NE(label, nullptr);
            // The text wraps at words inside the static and needs no more height than it has.
            EXPECT_TRUE(label->wordWrap());
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
            EXPECT_LE(label->width(), v.Window()->GetWidget()->width());
            shown.push_back(v.Text(IDC_DOCWIZ_TEXT).GetString());
            m_driver->KeyClick("Return");
        }
    }).Escape();
    m_driver->ChooseMenu(Frame(), {"&File", "&New"});
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].rfind("When database enforcement is set", 0), 0u);
    EXPECT_EQ(shown[1].rfind("When backup mode is set", 0), 0u);
}

TEST_F(MenusAndKeysTest, TheObjectsManagerKeepsItsSizeAsObjectsAreCreated)
{
    QSize before, after;
    AfxDialogScript& manager = m_driver->OnDialog(IDD_OBJECTS);
    manager.Do([&](AfxDialogView& v) { before = v.Window()->GetWidget()->size(); });
    for (int i = 1; i <= 10; ++i) {
        manager.Click(IDC_OBJECTS_CREATE);
        m_driver->OnSheet("New bikes").SetText(IDC_GENERAL_NAME, ("Mountain bike with a long and descriptive name, number " + std::to_string(i)).c_str()).Click(IDOK);
    }
    manager.Do([&](AfxDialogView& v) {
        EXPECT_EQ(v.RowCount(IDC_OBJECTS_LIST), 10);
        // The layout runs again as the event loop would run it after the texts changed.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        after = v.Window()->GetWidget()->size();
    });
    manager.Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Manage", "&Objects..."});
    EXPECT_FALSE(before.isEmpty());
    EXPECT_EQ(after, before);
}

// The documents the program has open.
std::vector<CDocument*> OpenDocuments()
{
    std::vector<CDocument*> docs;
    CWinApp* app = AfxGetApp();
    for (POSITION t = app->GetFirstDocTemplatePosition(); t;) {
        CDocTemplate* tmpl = app->GetNextDocTemplate(t);
        for (POSITION d = tmpl->GetFirstDocPosition(); d;)
            docs.push_back(tmpl->GetNextDoc(d));
    }
    return docs;
}

TEST_F(MenusAndKeysTest, FilesThatAreNoDatabaseAreNamedInTheirMessageAndCloseNothing)
{
    auto* open = dynamic_cast<CKiroDoc*>(Frame()->GetActiveDocument());
    ASSERT_NE(open, nullptr);
    const CString saved = Path("log.kro");
    ASSERT_TRUE(open->OnSaveDocument(saved));
    std::string bytes = core_test::ReadFile(saved.GetString());
    m_app->m_bRecordOpens = false;
    struct Case {
        const char* name;
        std::string bytes;
        CString message;
    };
    CString textFile, emptyFile, cutFile;
    AfxFormatString1(textFile, IDS_DB_NOT_A_DATABASE, "hostname");
    AfxFormatString1(emptyFile, IDS_DB_NOT_A_DATABASE, "empty.kro");
    AfxFormatString2(cutFile, IDS_DB_INCOMPLETE, "cut.kro", "personal and database information");
    const Case cases[] = {
        {"hostname", "myhost\n", textFile},
        {"empty.kro", "", emptyFile},
        {"cut.kro", bytes.substr(0, bytes.size() - 3), cutFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const CString path = WriteFile(c.name, c.bytes);
        m_driver->OnFileDialog().Path(path);
        m_driver->OnMessageBox(c.message);
        m_driver->ChooseMenu(Frame(), {"&File", "&Open..."}, AfxMenuInput::Keys);
        ASSERT_FALSE(m_driver->MessageBoxes().empty());
        EXPECT_EQ(m_driver->MessageBoxes().back().type & MB_ICONMASK, (UINT)MB_ICONERROR);
        EXPECT_EQ(OpenDocuments(), std::vector<CDocument*>{open});
        EXPECT_EQ(Frame()->GetActiveDocument(), open);
    }
}

// The window with the focus is a tab stop of the dialog or of the sheet's page (or a part of one).
void ExpectFocusOnATabStop(CWnd* dialog, const std::string& what)
{
    CWnd* holder = dialog;
    if (auto* sheet = dynamic_cast<CPropertySheet*>(dialog))
        holder = sheet->GetActivePage();
    if (!holder || !holder->GetNextDlgTabItem(nullptr))
        return;   // nothing there can take the focus
    CWnd* focus = CWnd::GetFocus();
    ASSERT_NE(focus, nullptr) << what;
    EXPECT_TRUE(holder->IsChild(focus)) << what;
    EXPECT_TRUE(focus->GetStyle() & WS_TABSTOP) << what << ": control " << focus->GetDlgCtrlID();
}

TEST(DialogFocus, EveryDialogAndPageOfTheGalleryOpensWithTheFocusOnATabStop)
{
    KiroLoadStrings();
    KiroLoadUiResources();
    int count = AfxEnumDialogResources(nullptr, 0);
    std::vector<const AfxDlgResource*> dialogs((size_t)count);
    AfxEnumDialogResources(dialogs.data(), count);
    ASSERT_GT(count, 50);
    for (const AfxDlgResource* resource : dialogs) {
        const std::string what = "dialog " + std::to_string(resource->id);
        AfxTestDriver driver;
        auto check = [&](AfxDialogView& v) { ExpectFocusOnATabStop(v.Window(), what); };
        if (resource->kind == AfxDlgKind::Page) {
            CPropertyPage page(resource->id);
            CPropertySheet sheet("Page");
            sheet.AddPage(&page);
            driver.OnSheet().Do(check).Answer(IDCANCEL);
            sheet.DoModal();
        } else {
            CDialog dialog(resource->id);
            driver.OnDialog(resource->id).Do(check).Answer(IDCANCEL);
            dialog.DoModal();
        }
    }
    for (const KiroGallerySheet* sheet : KiroGallerySheet::All()) {
        AfxTestDriver driver;
        sheet->ScriptIn(driver)
            .Do([&](AfxDialogView& v) { ExpectFocusOnATabStop(v.Window(), sheet->GetName()); })
            .Answer(IDCANCEL);
        sheet->RunSheet();
    }
}

// Misspellings and slips of grammar a new user met in captions, labels, menus and messages; the
// texts of the string table, of every dialog and of the menus have none of them.
TEST(ShownTexts, NoTextOfTheResourcesHasAKnownMisspelling)
{
    KiroLoadStrings();
    KiroLoadUiResources();
    const QRegularExpression misspelt(
        "\\b(informaiton|dabase|abbrivated|inconsitency|recumbelent|conditon|equial|orignal|droppet|selecte|"
        "assosia\\w*|equival|measurment|anarobic|autoamtically|possition|maintenace|emtpy|occures|recures|commited|"
        "hear rate|comming|exsist|occured|conitnue|trancated|widht|pleaser|increas|treshold|defalt|hearder|mearusing|"
        "monocrome|boders|calculater|diamter|chckpoint|periode|preceede|repetations|requred|desimals|skies|mbx|"
        "(greater|higher|less) that|training types does|not longer|wheel (use|contain)|does is)\\b",
        QRegularExpression::CaseInsensitiveOption);
    std::vector<std::pair<std::string, CString>> texts;
    for (const AfxStringEntry& entry : KiroStringEntries())
        texts.emplace_back("string " + std::to_string(entry.id), entry.text);
    std::vector<const AfxDlgResource*> dialogs((size_t)AfxEnumDialogResources(nullptr, 0));
    AfxEnumDialogResources(dialogs.data(), (int)dialogs.size());
    for (const AfxDlgResource* dialog : dialogs) {
        const std::string where = "dialog " + std::to_string(dialog->id);
        texts.emplace_back(where, dialog->caption);
        for (int i = 0; i < dialog->count; ++i)
            texts.emplace_back(where, dialog->items[i].text);
    }
    for (UINT id : {IDR_MAINFRAME, IDR_KIROTYPE}) {
        const AfxMenuResource* menu = AfxFindMenuResource(id);
        ASSERT_NE(menu, nullptr);
        for (int i = 0; i < menu->count; ++i)
            texts.emplace_back("menu " + std::to_string(id), menu->items[i].text);
    }
    for (const auto& [where, text] : texts)
        EXPECT_FALSE(misspelt.match(afxgui::ToQt(text).remove('&')).hasMatch()) << where << ": " << text.GetString();
}

class FirstSessionTest : public AppTest {
protected:
    void SetUp() override
    {
        // The shipped data files, where the program of a fresh profile finds them.
        const std::filesystem::path shipped = (LPCTSTR)AfxGetDataFolder();
        AppTest::SetUp();
        for (const auto& file : std::filesystem::directory_iterator(shipped))
            std::filesystem::copy(file.path(), Path("data").GetString() + ("/" + file.path().filename().string()));
    }
};

TEST_F(FirstSessionTest, ANewDatabaseObjectsAViewAndAReportThroughKeysAlone)
{
    ASSERT_TRUE(Start());
    auto focused = [] {
        CWnd* focus = CWnd::GetFocus();
        return focus ? focus->GetDlgCtrlID() : 0;
    };

    // File > New: the setup wizard, Next through its pages, the standard report templates on its
    // last page, Finish.
    m_driver->OnSheet("Database Wizard").Do([&](AfxDialogView& v) {
        for (int page = 0; page < 5; ++page) {
            EXPECT_EQ(v.ActivePage(), page);
            EXPECT_NE(focused(), 0);
            m_driver->KeyClick("Return");
        }
        for (int step = 0; step < 8 && focused() != (int)IDC_DOCWIZ_STD_REPORTS; ++step)
            m_driver->KeyClick("Tab");
        EXPECT_EQ(focused(), (int)IDC_DOCWIZ_STD_REPORTS);
        m_driver->KeyClick("Space, Return");
    });
    m_driver->KeyClick("Alt+F, N");
    ASSERT_NE(Frame()->MDIGetActive(), nullptr);
    EXPECT_EQ(m_driver->DialogsRun().size(), 1u);

    // Manage > Objects: a bike, a trail and a training type, each named by typing where the new
    // object's sheet put the focus; the type chosen with the arrow keys in its box.
    AfxDialogScript& objects = m_driver->OnDialog(IDD_OBJECTS);
    for (const char* type : {"Bikes", "Trails: Bicycling", "Training types: Bicycling"}) {
        objects.KeyClick("Alt+T").Do([&, type](AfxDialogView& v) {
            std::vector<CString> items = v.Items(IDC_OBJECTS_TYPE);
            for (size_t step = 0; step < items.size() && items[(size_t)v.Selection(IDC_OBJECTS_TYPE)] != type; ++step)
                m_driver->KeyClick("Down");
        });
        objects.KeyClick("Alt+C");
    }
    objects.KeyClick("Return");
    for (const char* name : {"Red bike", "Lake loop", "Easy"}) {
        m_driver->OnSheet().Do([&](AfxDialogView&) { EXPECT_EQ(focused(), (int)IDC_GENERAL_NAME); }).KeyClicks(name).KeyClick("Return");
    }
    m_driver->KeyClick("Alt+M, O");
    CKiroDoc* doc = dynamic_cast<CKiroDoc*>(Frame()->GetActiveDocument());
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetBikeList().GetCount(), 1);
    EXPECT_EQ(doc->GetTrailList().GetCount(), 1);
    EXPECT_EQ(doc->GetTrainingList().GetCount(), 1);

    // Data entries > Training entries: a ride with them and a shipped rating, chosen with the
    // labels' letters and the arrow keys, its times typed; one Tab leaves the date picker.
    m_driver->OnDialog(IDD_ENTRY_MANAGER).KeyClick("Alt+C").KeyClick("Return");
    m_driver->OnSheet("New bicycling training")
        .Do([&](AfxDialogView&) {
            EXPECT_EQ(focused(), (int)IDC_GENERAL_DATE);
            m_driver->KeyClick("Tab");
            EXPECT_EQ(focused(), (int)IDC_GENERAL_OBJECT);
        })
        .KeyClick("Alt+B, Down, Alt+R, Down, Alt+N, Down, Alt+T, Down, Alt+E")
        .KeyClicks("10000")
        .KeyClick("Alt+O")
        .KeyClicks("11000\r");
    for (int answer : {IDOK, IDYES})   // the training type has no target zones: told, then asked
        m_driver->OnDialog(IDD_CHECK_MESSAGE_BOX).KeyClick(answer == IDOK ? "Return" : "Alt+Y");
    m_driver->OnMessageBox("The distance field is less or equal to zero\nOK to continue?").Answer(IDYES);
    m_driver->KeyClick("Alt+D, T");
    EXPECT_EQ(doc->GetBikingEntryList().GetCount(), 1);

    // View > Yearly: the graph of the year, closed with Escape.
    m_driver->OnDialog(IDD_VIEW_YEARLY).Do([](AfxDialogView& v) { EXPECT_EQ(v.Caption(), "Yearly view"); }).KeyClick("Escape");
    m_driver->KeyClick("Alt+V, Y");
    EXPECT_EQ(m_driver->DialogsRun().back(), (UINT)IDD_VIEW_YEARLY);

    // Reports > Entry reports > Short biking report: the first template chosen with the arrow
    // keys, the file name typed where "&File name:" leads, OK.
    const CString report = Path("short.txt");
    m_driver->OnSheet("Create report")
        .Do([&](AfxDialogView&) { EXPECT_EQ(focused(), (int)IDC_REPORT_CREATE_TEMPLATES); })
        .KeyClick("Down, Alt+F")
        .KeyClicks(report + "\r");
    m_driver->KeyClick("Alt+R, E, S");
    std::string written = core_test::ReadFile(report.GetString());
    EXPECT_NE(written.find("Red bike"), std::string::npos) << written;
    EXPECT_NE(written.find("Total of 1 training entries written."), std::string::npos);

    // File > Exit: the unsaved database is asked about, and the program ends.
    m_driver->OnMessageBox().Answer(IDNO);
    m_driver->KeyClick("Alt+F, X");
    DeleteDestroyedWindows();
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
    EXPECT_EQ(m_driver->MessageBoxes().back().text.Find("Save changes"), 0);
}

}   // namespace
