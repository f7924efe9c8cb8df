// Resources and classes of the frame, document and view tests.
#include "tests/platform_gui/frame_test_support.h"

#include "win/CProfileStore.h"

#include <QPainter>
#include <QPixmap>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <unistd.h>

// Drawn by CTestView::OnDraw at kViewTextX, kViewTextY, in black over no background box.
const char* const kViewText = "Kilometres";

namespace {

// Command entries hold a prompt and, after the newline, a short tip. The document template's entry
// is a run of newline-separated fields.
const AfxStringEntry kStrings[] = {
    {IDR_TEST_MAIN, "Frame Test"},
    {IDR_TEST_DOC, "\nTestDoc\nTestDoc\nTest Files (*.tst)\n.tst\nTest.Document\nTest Document"},
    {ID_TEST_VIEW_CMD, "Run the view command\nView command"},
    {ID_TEST_APP_CMD, "Run the application command\nApplication"},
    {ID_FILE_NEW, "Create a new document\nNew"},
    {ID_FILE_OPEN, "Open an existing document\nOpen"},
    {ID_INDICATOR_NAME, "############"},
    {ID_INDICATOR_CLOCK, "##:##:##"},
};
// Registered during static initialization, so the strings exist before any test's SetUp creates
// the application.
const AfxStringTableRegistrar g_strings(AfxGetInstanceHandle(), kStrings);

// Menu of the main frame (no document open) and the document's shared menu.
const AfxMenuItem kMainMenu[] = {
    {0, 0, "&File", MF_POPUP},
    {1, ID_FILE_NEW, "&New\tCtrl+N", 0},
    {1, ID_FILE_OPEN, "&Open...\tCtrl+O", 0},
    {1, 0, nullptr, MF_SEPARATOR},
    {1, 0, "Recent &File", MF_POPUP},
    {2, ID_FILE_MRU_FILE1, "Recent File", MF_GRAYED},
    {1, 0, nullptr, MF_SEPARATOR},
    {1, ID_APP_EXIT, "E&xit", 0},
    {0, 0, "&View", MF_POPUP},
    {1, ID_VIEW_TOOLBAR, "&Toolbar", 0},
    {1, ID_VIEW_STATUS_BAR, "&Status Bar", 0},
    {0, 0, "&Tests", MF_POPUP},
    {1, ID_TEST_APP_CMD, "&Application", 0},
    {1, ID_TEST_FRAME_CMD, "&Frame", 0},
    {1, ID_TEST_UNHANDLED, "&Unhandled", 0},
};
const AfxMenuItem kDocMenu[] = {
    {0, 0, "&File", MF_POPUP},
    {1, ID_FILE_NEW, "&New\tCtrl+N", 0},
    {1, ID_FILE_CLOSE, "&Close", 0},
    {1, ID_FILE_SAVE, "&Save", 0},
    {1, ID_FILE_PRINT, "&Print...\tCtrl+P", 0},
    {1, 0, "Recent &File", MF_POPUP},
    {2, ID_FILE_MRU_FILE1, "Recent File", MF_GRAYED},
    {0, 0, "&Tests", MF_POPUP},
    {1, ID_TEST_VIEW_CMD, "&View", 0},
    {1, ID_TEST_DOC_CMD, "&Document", 0},
    {1, ID_TEST_CHILD_CMD, "&Child frame", 0},
    {1, ID_TEST_FRAME_CMD, "&Main frame", 0},
    {1, ID_TEST_APP_CMD, "&Application", 0},
    {1, ID_TEST_SHARED_CMD, "&Shared", 0},
    {1, ID_TEST_UNHANDLED, "&Unhandled", 0},
    {1, ID_TEST_CHECKED, "C&hecked", 0},
    {1, ID_TEST_DISABLED, "&Disabled", 0},
};
// In each item the first field is its depth: 0 is a top-level popup, 1 an item under it, 2 an item
// of a nested popup such as Recent File.
const AfxMenuResource kMenus[] = {
    {IDR_TEST_MAIN, kMainMenu, (int)std::size(kMainMenu)},
    {IDR_TEST_DOC, kDocMenu, (int)std::size(kDocMenu)},
};
// F2 runs the view command. Shift+F2 targets the command the document disables, although that
// command also has a handler.
const AfxAccel kMainAccels[] = {
    {FVIRTKEY | FCONTROL, 'N', ID_FILE_NEW},
    {FVIRTKEY | FCONTROL, 'P', ID_FILE_PRINT},
    {FVIRTKEY, VK_F2, ID_TEST_VIEW_CMD},
    {FVIRTKEY | FSHIFT, VK_F2, ID_TEST_DISABLED},
};
const AfxAccelResource kAccels[] = {{IDR_TEST_MAIN, kMainAccels, (int)std::size(kMainAccels)}};
// ID_SEPARATOR leaves a gap and takes no image. The five entries make four buttons, matching the
// four colour cells of ToolBarStrip.
const UINT kToolBarCommands[] = {ID_FILE_NEW, ID_FILE_OPEN, ID_SEPARATOR, ID_TEST_VIEW_CMD, ID_TEST_APP_CMD};
// The 16 by 15 button size matches the cells ColourStrip paints.
const AfxToolBarResource kToolBars[] = {{IDR_TEST_MAIN, 16, 15, kToolBarCommands, (int)std::size(kToolBarCommands)}};
// Menus, accelerators and tool bars are registered together at static initialization, keyed by
// IDR_TEST_MAIN and IDR_TEST_DOC.
const AfxMenuTable g_menus(kMenus, (int)std::size(kMenus), kAccels, (int)std::size(kAccels), kToolBars,
                           (int)std::size(kToolBars));

// Image strips: one 16 x 15 cell per button, each a different colour.
QPixmap ColourStrip(std::initializer_list<QColor> colours)
{
    // The strip is one 16-pixel cell per colour, so four colours give a 64 x 15 pixmap.
    QPixmap strip(16 * (int)colours.size(), 15);
    QPainter painter(&strip);
    int x = 0;
    // Cells are filled left to right in the order given, so button n gets colour n.
    for (const QColor& c : colours) {
        painter.fillRect(x, 0, 16, 15, c);
        x += 16;
    }
    return strip;
}
QPixmap ToolBarStrip() { return ColourStrip({Qt::red, Qt::green, Qt::blue, Qt::yellow}); }
QPixmap MenuImageStrip() { return ColourStrip({Qt::cyan, Qt::magenta}); }
// Each entry supplies its pixmap through a function that paints it on request.
const AfxImageResource kImages[] = {
    {IDR_TEST_MAIN, nullptr, nullptr, 0, &ToolBarStrip, CLR_NONE},
    {IDB_TEST_MENU_IMAGES, nullptr, nullptr, 0, &MenuImageStrip, CLR_NONE},
};
const AfxImageTable g_images(kImages, (int)std::size(kImages));

// The leading ID_SEPARATOR is the wide message pane. The name and clock panes follow it.
const UINT kIndicators[] = {ID_SEPARATOR, ID_INDICATOR_NAME, ID_INDICATOR_CLOCK};

}   // namespace

std::vector<std::string>& CommandLog()
{
    // The log is a function-local static, created on first use and shared by every handler. SetUp
    // clears it for each test.
    static std::vector<std::string> log;
    return log;
}

// ---- document

IMPLEMENT_DYNCREATE(CTestDoc, CDocument)

BEGIN_MESSAGE_MAP(CTestDoc, CDocument)
    ON_COMMAND(ID_TEST_DOC_CMD, OnDocCommand)
    ON_UPDATE_COMMAND_UI(ID_TEST_CHECKED, OnUpdateChecked)
    ON_UPDATE_COMMAND_UI(ID_TEST_DISABLED, OnUpdateDisabled)
    ON_COMMAND(ID_TEST_DISABLED, OnDisabled)
END_MESSAGE_MAP()

void CTestDoc::Serialize(CArchive& ar)
{
    // Records the archive's document pointer for loads and stores alike, so tests can check it was
    // set.
    m_archiveDocument = ar.m_pDocument;
    if (ar.IsStoring()) {
        ar << m_text;
        // The exception is thrown after m_text is already written, leaving a partly written file.
        if (m_bFailStore)
            AfxThrowArchiveException(CArchiveException::generic, ar.m_strFileName);
    } else {
        ar >> m_text;
    }
}

// When m_bFailNew is set, the base OnNewDocument never runs.
BOOL CTestDoc::OnNewDocument() { return !m_bFailNew && CDocument::OnNewDocument(); }

BOOL CTestDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    // Throws an int, not a CException, before the base class opens anything.
    if (m_bThrowOnOpen)
        throw 1;
    return CDocument::OnOpenDocument(lpszPathName);
}

// ---- view

IMPLEMENT_DYNCREATE(CTestView, CView)

BEGIN_MESSAGE_MAP(CTestView, CView)
    ON_COMMAND(ID_TEST_VIEW_CMD, OnViewCommand)
    ON_COMMAND(ID_TEST_SHARED_CMD, OnShared)
    ON_COMMAND(ID_FILE_PRINT, OnPrintCommand)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, OnPreviewCommand)
    ON_WM_TIMER()
END_MESSAGE_MAP()

void CTestView::OnDraw(CDC* pDC)
{
    // Pen and brush share one colour, so the rectangle's border and fill match.
    CBrush brush(kViewBlockColour);
    CPen pen(PS_SOLID, 1, kViewBlockColour);
    CBrush* oldBrush = pDC->SelectObject(&brush);
    CPen* oldPen = pDC->SelectObject(&pen);
    pDC->Rectangle(kViewBlockLeft, kViewBlockTop, kViewBlockRight, kViewBlockBottom);
    // The old objects are selected back before the local pen, brush and font go out of scope.
    pDC->SelectObject(oldPen);
    pDC->SelectObject(oldBrush);
    CFont font;
    // The negative height asks for a character height of 16 logical units.
    font.CreateFont(-16, 0, 0, 0, FW_NORMAL, 0, 0, 0, DEFAULT_CHARSET, 0, 0, 0, FF_SWISS, "DejaVu Sans");
    CFont* oldFont = pDC->SelectObject(&font);
    pDC->SetBkMode(TRANSPARENT);
    pDC->SetTextColor(RGB(0, 0, 0));
    pDC->TextOut(kViewTextX, kViewTextY, kViewText);
    pDC->SelectObject(oldFont);
}

BOOL CTestView::OnPreparePrinting(CPrintInfo* pInfo)
{
    // The page count comes from m_nPages (2 unless a test changes it) and is set before
    // DoPreparePrinting.
    pInfo->SetMaxPage(m_nPages);
    return DoPreparePrinting(pInfo);
}

// Printing maps the view's drawing onto the page as the calendar does: anisotropic, the page's
// width less 4 percent.
void CTestView::OnPrepareDC(CDC* pDC, CPrintInfo* pInfo)
{
    // Screen drawing keeps the base mapping; only printing is remapped.
    CView::OnPrepareDC(pDC, pInfo);
    if (!pDC->IsPrinting())
        return;
    // Orientation is applied through ResetDC before the device sizes are read, so the extents
    // below use the landscape page.
    if (m_bLandscape) {
        DEVMODE* mode = pInfo->m_pPD->GetDevMode();
        mode->dmOrientation = DMORIENT_LANDSCAPE;
        pDC->ResetDC(mode);
    }
    pDC->SetMapMode(MM_ANISOTROPIC);
    // Example: 2500 device units across gives 2500 - 100 = 2400, mapped onto 400 logical units.
    int width = pDC->GetDeviceCaps(HORZRES);
    pDC->SetViewportExt(width - width / 25, pDC->GetDeviceCaps(VERTRES));
    pDC->SetWindowExt(400, 300);
}

void CTestView::OnPrint(CDC* pDC, CPrintInfo* pInfo)
{
    // Each printed page number is appended in order, and every page draws the same picture.
    m_printedPages.push_back(pInfo->m_nCurPage);
    m_printRect = pInfo->m_rectDraw;
    OnDraw(pDC);
}

// ---- frames

IMPLEMENT_DYNCREATE(CTestChildFrame, CMDIChildWnd)

BEGIN_MESSAGE_MAP(CTestChildFrame, CMDIChildWnd)
    ON_COMMAND(ID_TEST_CHILD_CMD, OnChildCommand)
    ON_WM_GETMINMAXINFO()
END_MESSAGE_MAP()

IMPLEMENT_DYNCREATE(CTestMainFrame, CMDIFrameWnd)

BEGIN_MESSAGE_MAP(CTestMainFrame, CMDIFrameWnd)
    ON_WM_CREATE()
    ON_COMMAND(ID_TEST_FRAME_CMD, OnFrameCommand)
    ON_WM_TIMER()
END_MESSAGE_MAP()

int CTestMainFrame::OnCreate(LPCREATESTRUCT lpcs)
{
    // Any failed step returns -1, which aborts creating the frame.
    if (CMDIFrameWnd::OnCreate(lpcs) == -1)
        return -1;
    if (!m_wndToolBar.CreateEx(this, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP) ||
        !m_wndToolBar.LoadToolBar(IDR_TEST_MAIN))
        return -1;
    if (!m_wndStatusBar.Create(this) || !m_wndStatusBar.SetIndicators(kIndicators, (int)std::size(kIndicators)))
        return -1;
    // The tooltip, fly-by and dynamic-size styles are added after the tool bar exists.
    m_wndToolBar.SetBarStyle(m_wndToolBar.GetBarStyle() | CBRS_TOOLTIPS | CBRS_FLYBY | CBRS_SIZE_DYNAMIC);
    EnableDocking(CBRS_ALIGN_TOP);
    DockControlBar(&m_wndToolBar);
    // Timer 3 fires every 500 ms and logs "frame timer 3".
    SetTimer(3, 500, nullptr);
    return 0;
}

// The shared command is mapped both here and in the view. Command routing offers it to the active
// view before the application.
BEGIN_MESSAGE_MAP(CTestApp, CWinApp)
    ON_COMMAND(ID_TEST_APP_CMD, OnAppCommand)
    ON_COMMAND(ID_TEST_SHARED_CMD, OnShared)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
END_MESSAGE_MAP()

// ---- fixture

void FrameTest::SetUp()
{
    CommandLog().clear();
    // The process id and test name keep folders of concurrent runs and of different tests apart.
    std::string name = "kiro-frame-test-" + std::to_string(getpid()) + "-" +
                       testing::UnitTest::GetInstance()->current_test_info()->name();
    m_folder = (std::filesystem::path(AfxGetTempFolder().GetString()) / name).lexically_normal().string();
    // Anything left from an earlier run is removed so each test starts with an empty folder.
    std::filesystem::remove_all(m_folder);
    std::filesystem::create_directories(m_folder);
    // The profile path is set before LoadStdProfileSettings reads its four recent-file entries.
    AfxGetProfileStore().SetFilePath(ProfilePath());
    m_driver = std::make_unique<AfxTestDriver>();
    m_app = std::make_unique<CTestApp>();
    m_app->InitApplication();
    m_app->LoadStdProfileSettings(4);
    // The application takes ownership of the template.
    m_app->AddDocTemplate(
        new CMultiDocTemplate(IDR_TEST_DOC, RUNTIME_CLASS(CTestDoc), RUNTIME_CLASS(CTestChildFrame), RUNTIME_CLASS(CTestView)));
    m_frame = new CTestMainFrame;
    ASSERT_TRUE(m_frame->LoadFrame(IDR_TEST_MAIN));
    m_app->m_pMainWnd = m_frame;
    m_frame->ShowWindow(SW_SHOW);
    // Pumping finishes the messages posted while the frame was created and shown, before the test
    // body runs.
    AfxPumpPostedMessages();
}

void FrameTest::TearDown()
{
    // m_app may be null when SetUp stopped early.
    if (m_app) {
        m_app->CloseAllDocuments(FALSE);
        if (m_app->m_pMainWnd)
            m_app->m_pMainWnd->DestroyWindow();
    }
    // Windows deleted later by Qt are deleted now, before the application they belong to is
    // destroyed.
    DeleteDestroyedWindows();
    m_app.reset();
    m_driver.reset();
    // The profile path is cleared first, then the folder holding the profile is removed.
    AfxGetProfileStore().SetFilePath(nullptr);
    std::filesystem::remove_all(m_folder);
}

CTestDoc* FrameTest::NewDocument()
{
    m_app->OnFileNew();
    auto* active = m_frame->MDIGetActive();
    // Null when no child frame is active or its document is not a CTestDoc.
    return active ? dynamic_cast<CTestDoc*>(active->GetActiveDocument()) : nullptr;
}

CTestView* FrameTest::ViewOf(CDocument* doc)
{
    POSITION pos = doc ? doc->GetFirstViewPosition() : nullptr;
    // Only the document's first view is returned.
    return pos ? dynamic_cast<CTestView*>(doc->GetNextView(pos)) : nullptr;
}

CString FrameTest::TempPath(const char* name) const { return CString(m_folder + "/" + name); }

std::string FileText(const CString& path)
{
    std::ifstream in(path.GetString(), std::ios::binary);
    // Read as binary; a missing file gives an empty string.
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Qt writes each page object as "/Type /Page"; the page tree is "/Type /Pages".
int PdfPageCount(const CString& path)
{
    std::string pdf = FileText(path);
    int pages = 0;
    // "/Type /Page" is 11 characters long. A following 's' marks the page tree "/Type /Pages",
    // which is not counted.
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1))
        if (at + 11 >= pdf.size() || pdf[at + 11] != 's')
            ++pages;
    return pages;
}
