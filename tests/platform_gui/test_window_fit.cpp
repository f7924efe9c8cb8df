// Windows that fit their screen: a list's long cell neither widens nor holds open its window; on a
// screen smaller than a dialog or a sheet, the window fits the work area and its buttons show,
// its content scrolling; a sheet keeps the size it took before it showed as its pages show, unless
// a page the program filled needs more and the work area has room for it; a frame is never larger
// than its work area; and a message box of many lines fits it with its button.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHeaderView>
#include <QMessageBox>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollArea>
#include <QTabBar>
#include <QTimer>
#include <QScrollBar>
#include <QTreeWidget>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/afxsheet.h"
#include "gui/afxtestdriver.h"
#include "gui/afxwin.h"
#include "tests/platform_gui/frame_test_support.h"
#include "tests/support/screen_test_support.h"

using namespace screen_test;

namespace {

enum : UINT {
    IDD_FIT_NOTES = 9830,
    IDD_FIT_LARGE_BAND = 9831,
    IDD_FIT_LARGE_COLUMN = 9832,
    IDD_FIT_SMALL_PAGE = 9833,
    IDD_FIT_LIST_PAGE = 9834,
    IDD_FIT_LARGE_PAGE = 9835,
    IDD_FIT_TABLE_PAGE = 9836,
    IDD_FIT_FILLED_PAGE = 9837,
    IDD_FIT_TAB_ORDER = 9838,
    IDC_FIT_LIST = 1751,
    IDC_FIT_NAME = 1752,
    IDC_FIT_TEXT = 1753,
    IDC_FIT_TABS = 1754,
    IDC_FIT_NOTE = 1755,
    IDC_FIT_CHECK = 1756,
    IDC_FIT_PICK = 1757,
};

const AfxDlgItem kNotes[] = {
    {IDC_STATIC, AfxCtl::Label, "&Notes:", 0, AfxAt(0, 0)},
    {IDC_FIT_LIST, AfxCtl::ListView, "", LVS_REPORT, AfxAt(1, 0)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonColumn(0)},
};

// Larger than the small screen either way (the graph views ask for as much), with the buttons in
// the bottom band or in the column at the right.
const AfxDlgItem kLargeBand[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_FIT_NAME, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDC_FIT_TEXT, AfxCtl::Edit, "", ES_MULTILINE, AfxAt(1, 0, 2)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};
const AfxDlgItem kLargeColumn[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_FIT_NAME, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDC_FIT_TEXT, AfxCtl::Edit, "", ES_MULTILINE, AfxAt(1, 0, 2)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonColumn(0)},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonColumn(1)},
};

// Larger than the small screen, with a button of its column between two controls of its body in
// its table (as the graph views have their "Select..." button).
const AfxDlgItem kTabOrder[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_FIT_NAME, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDC_FIT_PICK, AfxCtl::Button, "&Pick...", 0, AfxButtonColumn(0)},
    {IDC_FIT_CHECK, AfxCtl::CheckBox, "&Kept", 0, AfxAt(1, 1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonColumn(1)},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonColumn(2)},
};

const AfxDlgItem kSmallPage[] = {
    {IDC_STATIC, AfxCtl::Label, "Small", 0, AfxAt(0, 0)},
};
const AfxDlgItem kListPage[] = {
    {IDC_FIT_LIST, AfxCtl::ListView, "", 0, AfxAt(0, 0)},
};
const AfxDlgItem kLargePage[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_FIT_NAME, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDC_FIT_TEXT, AfxCtl::Edit, "", ES_MULTILINE, AfxAt(1, 0, 2)},
};

// A page whose table gives it more room than its one label needs, and one that the program fills
// beyond its table as it is made: a row of many tabs and a long note.
const AfxDlgItem kTablePage[] = {
    {IDC_STATIC, AfxCtl::Label, "Table", 0, AfxAt(0, 0)},
};
const AfxDlgItem kFilledPage[] = {
    {IDC_FIT_TABS, AfxCtl::Tab, "", 0, AfxAt(0, 0)},
    {IDC_FIT_NOTE, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 0)},
};

const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_FIT_NOTES, AfxDlgKind::Modal, "Notes", kNotes),
    AFX_DIALOG_ENTRY(IDD_FIT_LARGE_BAND, AfxDlgKind::Modal, "Large", kLargeBand, 640, 480),
    AFX_DIALOG_ENTRY(IDD_FIT_LARGE_COLUMN, AfxDlgKind::Modal, "Large", kLargeColumn, 640, 480),
    AFX_DIALOG_ENTRY(IDD_FIT_TAB_ORDER, AfxDlgKind::Modal, "Order", kTabOrder, 640, 480),
    AFX_DIALOG_ENTRY(IDD_FIT_SMALL_PAGE, AfxDlgKind::Page, "Small", kSmallPage),
    AFX_DIALOG_ENTRY(IDD_FIT_LIST_PAGE, AfxDlgKind::Page, "List", kListPage),
    AFX_DIALOG_ENTRY(IDD_FIT_LARGE_PAGE, AfxDlgKind::Page, "Large", kLargePage, 640, 480),
    AFX_DIALOG_ENTRY(IDD_FIT_TABLE_PAGE, AfxDlgKind::Page, "Table", kTablePage, 280, 180),
    AFX_DIALOG_ENTRY(IDD_FIT_FILLED_PAGE, AfxDlgKind::Page, "Filled", kFilledPage),
};
const AfxDialogTable g_dialogs(kDialogs, (int)(sizeof(kDialogs) / sizeof(kDialogs[0])));

// A note list as the managers have it: a date and the note's text.
class CNotesDlg : public CDialog {
public:
    CNotesDlg() : CDialog(IDD_FIT_NOTES) {}
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_list.SubclassDlgItem(IDC_FIT_LIST, this);
        m_list.InsertColumn(0, "Date", LVCFMT_LEFT, 80);
        m_list.InsertColumn(1, "Note", LVCFMT_LEFT, 200);
        m_list.InsertItem(0, "1.1.2025");
        m_list.SetItemText(0, 1, "Short");
        return TRUE;
    }
    CListCtrl m_list;
};

// A window makes room for a note of normal length, not for a longer one, and never holds itself open
// for what its list holds.
TEST(WindowFit, ALongCellNeitherWidensNorHoldsOpenItsWindow)
{
    CNotesDlg dialog;
    ASSERT_TRUE(dialog.Create(IDD_FIT_NOTES));
    QWidget* window = dialog.GetWidget();
    dialog.m_list.SetItemText(0, 1, CString('x', 32));
    AfxRenderWindow(&dialog);
    const int width = window->width();
    const int least = window->minimumSizeHint().width();

    dialog.m_list.SetItemText(0, 1, CString('x', 960));
    AfxRenderWindow(&dialog);
    EXPECT_EQ(window->width(), width);
    EXPECT_EQ(window->minimumSizeHint().width(), least);
    // The note's column takes the room its list has beside the columns, and no more.
    auto* view = static_cast<QTreeWidget*>(dialog.m_list.GetWidget());
    EXPECT_LE(view->header()->length(), view->viewport()->width());
    for (const std::string& fault : AfxReadabilityFaults(&dialog))
        ADD_FAILURE() << fault;
    dialog.DestroyWindow();
}

TEST(WindowFit, OnASmallScreenALargeDialogFitsItsWorkAreaAndShowsItsButtons)
{
    SmallScreenOwner owner;
    for (UINT id : {IDD_FIT_LARGE_BAND, IDD_FIT_LARGE_COLUMN}) {
        SCOPED_TRACE(id);
        AfxTestDriver driver;
        driver.OnDialog(id)
            .Do([](AfxDialogView& v) {
                EXPECT_TRUE(InsideSmallScreen(v.Window()));
                EXPECT_TRUE(ShowsWhole(v.Window(), IDOK));
                EXPECT_TRUE(ShowsWhole(v.Window(), IDCANCEL));
                // What does not fit scrolls into view.
                auto* scroll = v.Window()->GetWidget()->findChild<QScrollArea*>();
                ASSERT_NE(scroll, nullptr);
                EXPECT_TRUE(scroll->isAncestorOf(v.Control(IDC_FIT_TEXT)->GetWidget()));
                // The test's own render keeps the window as it fits.
                v.Render();
                EXPECT_TRUE(InsideSmallScreen(v.Window()));
            })
            .SetText(IDC_FIT_NAME, "kept")
            .Click(IDOK);
        CDialog dialog(id);
        EXPECT_EQ(dialog.DoModal(), IDOK);
        // The keys of a field in the scrolled body still reach the dialog: Enter its default
        // button, Escape Cancel.
        for (const auto& [key, result] : {std::pair{"Return", IDOK}, std::pair{"Escape", IDCANCEL}}) {
            driver.OnDialog(id).Keys(IDC_FIT_NAME, key);
            CDialog again(id);
            EXPECT_EQ(again.DoModal(), result) << key;
        }
    }
}

// The body that scrolls on a small screen keeps its place in the tab order: Tab and Shift+Tab
// visit the controls there as on the desktop, in the order of the dialog's table.
TEST(WindowFit, OnASmallScreenTabAndShiftTabVisitAScrolledBodyInItsTablesOrder)
{
    const struct {
        const char* key;
        std::vector<int> visited;
    } kCases[] = {
        {"Tab", {IDC_FIT_NAME, IDC_FIT_PICK, IDC_FIT_CHECK, IDOK, IDCANCEL, IDC_FIT_NAME}},
        {"Shift+Tab", {IDC_FIT_NAME, IDCANCEL, IDOK, IDC_FIT_CHECK, IDC_FIT_PICK, IDC_FIT_NAME}},
    };
    for (const auto& c : kCases) {
        for (bool small : {false, true}) {
            SCOPED_TRACE(std::string(c.key) + (small ? " on the small screen" : " on the desktop"));
            std::unique_ptr<SmallScreenOwner> owner(small ? new SmallScreenOwner : nullptr);
            std::vector<int> visited;
            bool scrolled = false;
            auto focused = [&](AfxDialogView& v) {
                CWnd* focus = CWnd::GetFocus();
                visited.push_back(focus ? focus->GetDlgCtrlID() : 0);
                scrolled = v.Window()->GetWidget()->findChild<QScrollArea*>() != nullptr;
            };
            AfxTestDriver driver;
            AfxDialogScript& script = driver.OnDialog(IDD_FIT_TAB_ORDER).Focus(IDC_FIT_NAME).Do(focused);
            for (size_t step = 1; step < c.visited.size(); ++step)
                script.KeyClick(c.key).Do(focused);
            script.Click(IDCANCEL);
            CDialog dialog(IDD_FIT_TAB_ORDER);
            EXPECT_EQ(dialog.DoModal(), IDCANCEL);
            EXPECT_EQ(scrolled, small);
            EXPECT_EQ(visited, c.visited);
        }
    }
}

// The list page gets wide columns as it is first shown, long after the sheet took its size.
class CListPage : public CPropertyPage {
public:
    CListPage() : CPropertyPage(IDD_FIT_LIST_PAGE) {}
    BOOL OnInitDialog() override
    {
        CPropertyPage::OnInitDialog();
        auto* list = static_cast<CListCtrl*>(GetDlgItem(IDC_FIT_LIST));
        for (int column = 0; column < 10; ++column)
            list->InsertColumn(column, "Column", LVCFMT_LEFT, 120);
        return TRUE;
    }
};

TEST(WindowFit, ASheetTakesTheSizeOfItsLargestPageBeforeItShowsAndKeepsIt)
{
    CPropertySheet sheet("Pages");
    CPropertyPage small(IDD_FIT_SMALL_PAGE);
    CListPage list;
    CPropertyPage large(IDD_FIT_LARGE_PAGE);
    sheet.AddPage(&small);
    sheet.AddPage(&list);
    sheet.AddPage(&large);
    AfxTestDriver driver;
    QSize size;
    auto keepsItsSize = [&](AfxDialogView& v) {
        v.Render();
        EXPECT_EQ(v.Window()->GetWidget()->size(), size);
    };
    driver.OnSheet("Pages")
        .Do([&](AfxDialogView& v) { size = v.Window()->GetWidget()->size(); })
        .SelectPage(2)
        .Do(keepsItsSize)
        .Do([](AfxDialogView& v) {
            for (const std::string& fault : AfxReadabilityFaults(v.Window()))
                ADD_FAILURE() << fault;
        })
        .SelectPage(1)
        .Do(keepsItsSize)
        .Do([](AfxDialogView& v) {
            // The list's columns scroll in the room the list has.
            auto* view = static_cast<QTreeWidget*>(v.Control(IDC_FIT_LIST)->GetWidget());
            EXPECT_GT(view->header()->length(), view->viewport()->width());
            EXPECT_EQ(view->horizontalScrollBar()->maximum(), view->header()->length() - view->viewport()->width());
        })
        .Click(IDCANCEL);
    sheet.DoModal();
}

TEST(WindowFit, OnASmallScreenASheetFitsItsWorkAreaAndShowsItsButtonsOnEveryPage)
{
    SmallScreenOwner owner;
    CPropertySheet sheet("Pages");
    CPropertyPage small(IDD_FIT_SMALL_PAGE);
    CPropertyPage large(IDD_FIT_LARGE_PAGE);
    sheet.AddPage(&small);
    sheet.AddPage(&large);
    AfxTestDriver driver;
    QSize size;
    auto fits = [&](AfxDialogView& v) {
        EXPECT_TRUE(InsideSmallScreen(v.Window()));
        for (UINT id : {(UINT)IDOK, (UINT)IDCANCEL, (UINT)ID_APPLY_NOW})
            EXPECT_TRUE(ShowsWhole(v.Window(), id)) << id;
        if (size.isValid()) {
            EXPECT_EQ(v.Window()->GetWidget()->size(), size);
        }
        size = v.Window()->GetWidget()->size();
    };
    driver.OnSheet("Pages").Do(fits).SelectPage(1).Do(fits).Do([](AfxDialogView& v) { v.Render(); }).Do(fits).Click(IDOK);
    EXPECT_EQ(sheet.DoModal(), IDOK);
}

class CFilledPage : public CPropertyPage {
public:
    CFilledPage() : CPropertyPage(IDD_FIT_FILLED_PAGE) {}
    BOOL OnInitDialog() override
    {
        CPropertyPage::OnInitDialog();
        auto* tabs = static_cast<CTabCtrl*>(GetDlgItem(IDC_FIT_TABS));
        for (int tab = 0; tab < 12; ++tab)
            tabs->InsertItem(tab, "Sport of the user");
        // Wider than the small screen, well inside the desktop.
        SetDlgItemText(IDC_FIT_NOTE, CString('w', 80));
        return TRUE;
    }
};

// The ways a page of a sheet is first shown.
struct PagePath {
    const char* name;
    bool wizard;
    std::function<void(AfxDialogScript&)> reach;
};

std::vector<PagePath> PagePaths()
{
    return {
        {"its tab chosen", false, [](AfxDialogScript& s) { s.SelectPage(1); }},
        {"a mouse press on its tab", false,
         [](AfxDialogScript& s) {
             s.Do([](AfxDialogView& v) {
                 auto* tabs = static_cast<QTabBar*>(v.Control(AFX_IDC_TAB_CONTROL)->GetWidget());
                 const QPointF at = tabs->tabRect(1).center();
                 QMouseEvent press(QEvent::MouseButtonPress, at, tabs->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
                 QMouseEvent release(QEvent::MouseButtonRelease, at, tabs->mapToGlobal(at), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
                 QApplication::sendEvent(tabs, &press);
                 QApplication::sendEvent(tabs, &release);
             });
         }},
        {"Ctrl+Tab", false, [](AfxDialogScript& s) { s.KeyClick("Ctrl+Tab"); }},
        {"the program", false,
         [](AfxDialogScript& s) { s.Do([](AfxDialogView& v) { static_cast<CPropertySheet*>(v.Window())->SetActivePage(1); }); }},
        {"Next in a wizard", true, [](AfxDialogScript& s) { s.Click(ID_WIZNEXT); }},
    };
}

// A page the program fills beyond its table widens the sheet as it is first shown, whichever way
// it is reached, where the work area has room for it: it shows whole, the first page still does,
// and the sheet stays inside the work area. On a screen too small for the page the sheet keeps
// the size it opened with, inside the work area with its buttons whole, and the page scrolls.
TEST(WindowFit, APageFilledBeyondItsTableShowsWholeWhereTheScreenHasRoom)
{
    for (const PagePath& path : PagePaths()) {
        for (bool small : {false, true}) {
            SCOPED_TRACE(std::string(path.name) + (small ? " on the small screen" : " on the desktop"));
            std::unique_ptr<SmallScreenOwner> owner(small ? new SmallScreenOwner : nullptr);
            CPropertySheet sheet("Pages");
            CPropertyPage table(IDD_FIT_TABLE_PAGE);
            CFilledPage filled;
            sheet.AddPage(&table);
            sheet.AddPage(&filled);
            if (path.wizard)
                sheet.SetWizardMode();
            AfxTestDriver driver;
            QSize opened;
            AfxDialogScript& script = driver.OnSheet("Pages").Do([&](AfxDialogView& v) {
                opened = v.Window()->GetWidget()->size();
                EXPECT_TRUE(AfxUnseenPartFaults(v.Window()).empty());
            });
            path.reach(script);
            script.Do([&](AfxDialogView& v) {
                CWnd* window = v.Window();
                ASSERT_EQ(static_cast<CPropertySheet*>(window)->GetActiveIndex(), 1);
                if (small) {
                    EXPECT_EQ(window->GetWidget()->size(), opened);
                    EXPECT_TRUE(InsideSmallScreen(window));
                    for (UINT id : {(UINT)IDCANCEL, (UINT)(path.wizard ? ID_WIZBACK : IDOK)})
                        EXPECT_TRUE(ShowsWhole(window, id)) << id;
                    return;
                }
                EXPECT_NE(window->GetWidget()->size(), opened);
                ExpectShowsWhole(window, Desktop(), "Pages");
            });
            script.Click(IDCANCEL);
            EXPECT_EQ(sheet.DoModal(), IDCANCEL);
        }
    }
}

// A frame made or placed by the program (a stored place from a larger screen) is no larger than
// its screen's work area, and shows inside it.
TEST(WindowFit, AFrameTheProgramSizesLargerThanItsScreenTakesTheWorkAreaAtMost)
{
    const QRect area = SmallScreen()->availableGeometry();
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Frame", WS_OVERLAPPEDWINDOW,
                              CRect(area.left() - 100, area.top() + 50, area.left() + 1900, area.top() + 1550)));
    frame->GetWidget()->setScreen(SmallScreen());
    frame->ShowWindow(SW_SHOW);
    EXPECT_TRUE(InsideSmallScreen(frame));

    frame->MoveWindow(area.left() + 10, area.top() + 10, 2000, 1500);
    CRect place;
    frame->GetWindowRect(&place);
    EXPECT_LE(place.Width(), area.width());
    EXPECT_LE(place.Height(), area.height());
    frame->SetWindowPos(nullptr, 0, 0, 3000, 2000, SWP_NOMOVE | SWP_NOZORDER);
    frame->GetWindowRect(&place);
    EXPECT_LE(place.Width(), area.width());
    EXPECT_LE(place.Height(), area.height());
    frame->DestroyWindow();
    DeleteDestroyedWindows();
}

// Where the program puts a frame (MoveWindow, SetWindowPos): a place that fits a screen of the
// desktop is kept exactly; another comes inside the work area of the screen that holds most of it,
// else of the nearest one, no larger than it. (The desktop is 1920 x 1080, the small screen 800 x
// 600 beside it at x = 1920.)
TEST(WindowFit, AFramePutsAPlaceThatFitsAScreenThereAndAnyOtherInsideTheNearestWorkArea)
{
    struct Case {
        QRect given;
        QRect shown;
    };
    const Case cases[] = {
        {{100, 50, 800, 600}, {100, 50, 800, 600}},
        {{1950, 30, 700, 500}, {1950, 30, 700, 500}},
        {{1500, 700, 800, 600}, {1120, 480, 800, 600}},     // partly off the desktop
        {{1850, 100, 700, 400}, {1920, 100, 700, 400}},     // over both, mostly on the small screen
        {{1400, 20, 1000, 1330}, {920, 0, 1000, 1080}},     // from a larger monitor
        {{3000, 1500, 1000, 700}, {1920, 0, 800, 600}},     // off every screen
        {{-1700, 100, 1600, 900}, {0, 100, 1600, 900}},     // on a screen that is gone
    };
    auto text = [](const QRect& r) {
        return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
               std::to_string(r.height());
    };
    auto* frame = new CFrameWnd;
    ASSERT_TRUE(frame->Create(nullptr, "Frame", WS_OVERLAPPEDWINDOW, CRect(100, 100, 500, 400)));
    frame->ShowWindow(SW_SHOW);
    for (const Case& c : cases) {
        for (const char* call : {"MoveWindow", "SetWindowPos"}) {
            SCOPED_TRACE(text(c.given) + " by " + call);
            frame->MoveWindow(200, 200, 300, 200);
            if (call[0] == 'M')
                frame->MoveWindow(c.given.x(), c.given.y(), c.given.width(), c.given.height());
            else
                frame->SetWindowPos(nullptr, c.given.x(), c.given.y(), c.given.width(), c.given.height(), SWP_NOZORDER);
            CRect place;
            frame->GetWindowRect(&place);
            EXPECT_EQ(text(QRect(place.left, place.top, place.Width(), place.Height())), text(c.shown));
        }
    }
    // A move alone keeps the size and comes inside as far as the size lets it.
    frame->MoveWindow(100, 100, 600, 400);
    frame->SetWindowPos(nullptr, 3000, 1500, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    CRect place;
    frame->GetWindowRect(&place);
    EXPECT_EQ(text(QRect(place.left, place.top, place.Width(), place.Height())), text(QRect(2120, 200, 600, 400)));
    frame->DestroyWindow();
    DeleteDestroyedWindows();
}

// The layer's own box (no test driver answers it) of a text taller than the small screen.
TEST(WindowFit, OnASmallScreenAMessageOfManyLinesFitsItsWorkAreaWithItsButton)
{
    SmallScreenOwner owner;
    CString text;
    for (int line = 1; line <= 80; ++line)
        text += "A line of a long message\n";
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        const QRect area = SmallScreen()->availableGeometry();
        EXPECT_TRUE(area.contains(box->frameGeometry()));
        QAbstractButton* ok = box->button(QMessageBox::Ok);
        ASSERT_NE(ok, nullptr);
        EXPECT_TRUE(ok->isVisible());
        EXPECT_TRUE(box->rect().contains(QRect(ok->mapTo(box, QPoint(0, 0)), ok->size())));
        ok->click();
    });
    EXPECT_EQ(AfxMessageBox(text, MB_OK), IDOK);
    EXPECT_TRUE(seen);
}

QScreen* DesktopScreen()
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String("desktop"))
            return screen;
    return nullptr;
}

// A plain window at the top left of a screen's work area.
void OpenOn(CWnd& window, QScreen* screen, const char* title)
{
    ASSERT_NE(screen, nullptr);
    window.CreateEx(0, nullptr, title, WS_POPUP, CRect(0, 0, 300, 200), nullptr, 0);
    QWidget* w = window.GetWidget();
    w->setScreen(screen);
    w->setGeometry(QRect(screen->availableGeometry().topLeft() + QPoint(20, 20), w->size()));
    window.ShowWindow(SW_SHOW);
}

// A box belongs to the window the user works in (the active one, else the program's main
// window) and opens inside the work area of that window's screen: with the main window on one
// screen and a dialog or sheet on the other, the dialog's box shows on the dialog's screen.
TEST(WindowFit, AMessageBoxOpensInsideTheWorkAreaOfTheScreenOfItsWindow)
{
    struct Case {
        const char* what;
        bool mainOnSmall;
        bool sheet;
        bool noneActive;   // the box comes while no window of the program is active
        bool onSmall;      // where the box shows
    };
    const Case cases[] = {
        {"a sheet on the small screen, the main window on the desktop", false, true, false, true},
        {"a dialog on the small screen, the main window on the desktop", false, false, false, true},
        {"a sheet on the desktop, the main window on the small screen", true, true, false, false},
        {"no window active: the main window's screen", true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CWnd main;
        CWnd owner;
        OpenOn(main, c.mainOnSmall ? SmallScreen() : DesktopScreen(), "Main");
        OpenOn(owner, c.mainOnSmall ? DesktopScreen() : SmallScreen(), "Owner");
        CWnd* oldMain = AfxGetMainWnd();
        AfxSetMainWnd(&main);
        QScreen* boxScreen = c.onSmall ? SmallScreen() : DesktopScreen();
        const char* text = "The value cannot be read.";
        QRect box;
        AfxTestDriver driver;
        driver.OnMessageBox(text).Modal();
        auto raise = [&](AfxDialogView& v) {
            EXPECT_EQ(v.Window()->GetWidget()->screen(), c.mainOnSmall ? DesktopScreen() : SmallScreen());
            if (c.noneActive)
                QApplication::setActiveWindow(nullptr);
            // Read where the box is once it is up, before the driver answers it.
            QMetaObject::invokeMethod(
                qApp,
                [&] {
                    for (QWidget* w : QApplication::topLevelWidgets())
                        if (auto* shown = qobject_cast<QMessageBox*>(w); shown && shown->isVisible() && shown->text() == text)
                            box = shown->frameGeometry();
                },
                Qt::QueuedConnection);
            AfxMessageBox(text, MB_OK | MB_ICONEXCLAMATION);
        };
        if (c.sheet) {
            CPropertySheet sheet("Pages", &owner);
            CPropertyPage page(IDD_FIT_SMALL_PAGE);
            sheet.AddPage(&page);
            driver.OnSheet("Pages").Do(raise).Click(IDCANCEL);
            sheet.DoModal();
        } else {
            driver.OnDialog(IDD_FIT_NOTES).Do(raise).Click(IDOK);
            CNotesDlg dialog;
            dialog.m_pParentWnd = &owner;
            dialog.DoModal();
        }
        EXPECT_EQ(driver.MessageBoxes().size(), 1u);
        EXPECT_TRUE(box.isValid()) << "the box did not show";
        const QRect area = boxScreen->availableGeometry();
        EXPECT_TRUE(area.contains(box)) << box.x() << ", " << box.y() << " " << box.width() << " x " << box.height()
                                        << " outside " << area.x() << ", " << area.y();
        // Where Qt puts a box nobody else placed: amid the work area, not at its edge.
        EXPECT_LE((box.center() - area.center()).manhattanLength(), 2);
        AfxSetMainWnd(oldMain);
        owner.DestroyWindow();
        main.DestroyWindow();
    }
}

}   // namespace
