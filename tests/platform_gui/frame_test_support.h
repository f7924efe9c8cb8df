// Resources and small classes of the frame, document and view tests: a main frame with menu,
// accelerators, tool bar and status bar, a document template with its own menu, a document that
// stores a text, and a view that draws a fixed picture.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <string>
#include <vector>

#include "gui/afxtestdriver.h"
#include "gui/afxwin.h"

enum FrameTestIds : UINT {
    IDR_TEST_MAIN = 9800,   // main frame: menu, accelerators, tool bar, title string
    IDR_TEST_DOC = 9801,    // document template: shared menu, document strings
    IDB_TEST_MENU_IMAGES = 9802,
    ID_TEST_VIEW_CMD = 9810,
    ID_TEST_DOC_CMD = 9811,
    ID_TEST_CHILD_CMD = 9812,
    ID_TEST_FRAME_CMD = 9813,
    ID_TEST_APP_CMD = 9814,
    ID_TEST_SHARED_CMD = 9815,   // handled by the view and by the application
    ID_TEST_UNHANDLED = 9816,
    ID_TEST_CHECKED = 9817,      // the document checks it
    ID_TEST_DISABLED = 9818,     // the document disables it (it has a handler too)
    ID_INDICATOR_NAME = 9820,
    ID_INDICATOR_CLOCK = 9821,
};

// The text the test document stores and the drawing colours of the test view.
constexpr COLORREF kViewBlockColour = RGB(200, 20, 30);
constexpr int kViewBlockLeft = 10, kViewBlockTop = 12, kViewBlockRight = 60, kViewBlockBottom = 40;
constexpr int kViewTextX = 10, kViewTextY = 60;
extern const char* const kViewText;

// Who handled what, in order.
std::vector<std::string>& CommandLog();

class CTestDoc : public CDocument {
    DECLARE_DYNCREATE(CTestDoc)
public:
    CString m_text;
    // What the archive's document pointer was while Serialize ran.
    CObject* m_archiveDocument = nullptr;
    BOOL m_bFailNew = FALSE;
    BOOL m_bThrowOnOpen = FALSE;
    BOOL m_bFailStore = FALSE;   // Serialize fails half way through writing
    void Serialize(CArchive& ar) override;
    BOOL OnNewDocument() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    void DeleteContents() override { m_text.Empty(); }
    afx_msg void OnDocCommand() { CommandLog().push_back("document"); }
    afx_msg void OnUpdateChecked(CCmdUI* ui) { ui->SetCheck(1); }
    // The disabled item is enabled for this many updates first (a state that changes while its
    // menu is open).
    int m_nEnabledUpdates = 0;
    afx_msg void OnUpdateDisabled(CCmdUI* ui) { ui->Enable(m_nEnabledUpdates-- > 0); }
    afx_msg void OnDisabled() { CommandLog().push_back("disabled ran"); }
    DECLARE_MESSAGE_MAP()
};

class CTestView : public CView {
    DECLARE_DYNCREATE(CTestView)
public:
    CTestDoc* GetDocument() const { return static_cast<CTestDoc*>(CView::GetDocument()); }
    void OnDraw(CDC* pDC) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    afx_msg void OnViewCommand() { CommandLog().push_back("view"); }
    afx_msg void OnShared() { CommandLog().push_back("view shared"); }
    afx_msg void OnPrintCommand() { CView::OnFilePrint(); }
    afx_msg void OnPreviewCommand() { CView::OnFilePrintPreview(); }
    afx_msg void OnTimer(UINT_PTR id) { CommandLog().push_back("view timer " + std::to_string(id)); }

    UINT m_nPages = 2;
    BOOL m_bLandscape = FALSE;
    std::vector<UINT> m_printedPages;
    CRect m_printRect;   // the last page's drawing rectangle in logical units
    DECLARE_MESSAGE_MAP()
};

class CTestChildFrame : public CMDIChildWnd {
    DECLARE_DYNCREATE(CTestChildFrame)
public:
    afx_msg void OnChildCommand() { CommandLog().push_back("child frame"); }
    afx_msg void OnGetMinMaxInfo(MINMAXINFO* lpMMI)
    {
        lpMMI->ptMinTrackSize.x = 300;
        lpMMI->ptMinTrackSize.y = 225;
    }
    BOOL PreCreateWindow(CREATESTRUCT& cs) override
    {
        cs.style &= ~(LONG)WS_MAXIMIZEBOX;
        return CMDIChildWnd::PreCreateWindow(cs);
    }
    DECLARE_MESSAGE_MAP()
};

class CTestMainFrame : public CMDIFrameWnd {
    DECLARE_DYNCREATE(CTestMainFrame)
public:
    CToolBar m_wndToolBar;
    CStatusBar m_wndStatusBar;
    afx_msg int OnCreate(LPCREATESTRUCT lpcs);
    afx_msg void OnFrameCommand() { CommandLog().push_back("main frame"); }
    afx_msg void OnTimer(UINT_PTR id) { CommandLog().push_back("frame timer " + std::to_string(id)); }
    DECLARE_MESSAGE_MAP()
};

class CTestApp : public CWinApp {
public:
    CTestApp() : CWinApp("Frame Test") {}
    afx_msg void OnAppCommand() { CommandLog().push_back("application"); }
    afx_msg void OnShared() { CommandLog().push_back("application shared"); }
    DECLARE_MESSAGE_MAP()
};

// A running application: a temporary profile, the template, the main frame (shown) and a driver.
// The end closes every document and window.
class FrameTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A new document in its own child frame; null when it failed.
    CTestDoc* NewDocument();
    CTestView* ViewOf(CDocument* doc);
    CString TempPath(const char* name) const;
    CString ProfilePath() const { return TempPath("profile.ini"); }

    std::unique_ptr<CTestApp> m_app;
    CTestMainFrame* m_frame = nullptr;
    std::unique_ptr<AfxTestDriver> m_driver;
    std::string m_folder;
};

// Qt deletes destroyed windows later: run that now.
inline void DeleteDestroyedWindows() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

// The pages of a PDF file ("/Type /Page" objects).
int PdfPageCount(const CString& path);
std::string FileText(const CString& path);
