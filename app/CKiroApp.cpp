#include "app/CKiroApp.h"

#include <QCoreApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <thread>

#include "afx/afx_clock.h"
#include "afx/afx_text.h"
#include "app/AppStringIds.h"
#include "app/CAboutDlg.h"
#include "app/CChildFrame.h"
#include "document/CKiroDoc.h"
#include "calendar/CKiroView.h"
#include "app/CMainFrame.h"
#include "app/CVersionCheck.h"
#include "core/KiroStringIds.h"
#include "res/ui/KiroResourceIds.h"
#include "ui/CheckMessageBox.h"
#include "views/DlgApplicationOptions.h"
#include "win/win.h"

BEGIN_MESSAGE_MAP(CKiroApp, CWinApp)
    ON_COMMAND(ID_FILE_NEW, CWinApp::OnFileNew)
    ON_COMMAND(ID_FILE_OPEN, CWinApp::OnFileOpen)
    ON_COMMAND(ID_FILE_PRINT_SETUP, CWinApp::OnFilePrintSetup)
    ON_COMMAND(ID_APP_ABOUT, OnAppAbout)
    ON_COMMAND(ID_APP_OPTIONS, OnAppOptions)
    ON_COMMAND(ID_HELP_FINDER, OnHelpFinder)
    ON_COMMAND(ID_HELP_HOWTO, OnHelpHowTo)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
END_MESSAGE_MAP()

namespace kiro_app_detail {

constexpr const char kSection[] = "Kiro";
constexpr const char kInstanceLockName[] = "Kiro_SIMutex";
constexpr int kDefaultRecentFiles = 4;
constexpr int kRecentFilesBelowOne = 2;
constexpr int kMostRecentFiles = 16;
// Help contexts of the main frame's topics and of "How to".
constexpr DWORD kHelpTopicsContext = 0x20080;
constexpr DWORD kHowToContext = 5;

// The menu images of commands without a tool bar button: the kit's table (image, cell size,
// commands, 0).
const WORD kMenuImages[] = {
    IDB_MENU_IMAGES, 16, 15,
    ID_TOOLS_PATHFINDER, ID_TOOLS_GEARING_CALCULATOR, ID_REPORT_SUMMARY_BIKING, ID_REPORT_SUMMARY_RUNNING,
    ID_REPORT_SUMMARY_SKIING, ID_REPORT_SUMMARY_SWIMMING, ID_REPORT_FULL_BIKING, ID_REPORT_SHORT_BIKING,
    ID_REPORT_RACE_BIKING, ID_OPTIONS_GENERAL, ID_FILE_DATABASE_INFO, ID_APP_EXIT, ID_MANAGE_HOLIDAYS,
    ID_FILE_PERSONAL_INFO, 0,
};

int RecentFileCount(int stored)
{
    if (stored < 1)
        return kRecentFilesBelowOne;
    return stored > kMostRecentFiles ? kMostRecentFiles : stored;
}

// Lets the thread's waiting events through, at most until the given time has passed.
void PumpFor(DWORD milliseconds)
{
    if (!QCoreApplication::instance())
        return;
    QTimer wake;
    wake.setSingleShot(true);
    wake.start((int)milliseconds);
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

// Whether a wait from start to end is over at now. When the end lies past the 32-bit limit the
// counter has to wrap first; otherwise a wrap ends the wait too.
bool WaitIsOver(DWORD start, DWORD end, DWORD now)
{
    if (end >= start)
        return now >= end || now < start;
    return now < start && now >= end;
}

} // namespace kiro_app_detail

using namespace kiro_app_detail;

CKiroApp* KiroGetApp() { return dynamic_cast<CKiroApp*>(AfxGetApp()); }

CKiroApp::CKiroApp()
{
    KiroSetApp(this);
    KiroSetHubList(&m_hubList);
    KiroSetMonitorModelList(&m_monitorList);
}

CKiroApp::~CKiroApp()
{
    if (&KiroGetMonitorModelList() == &m_monitorList)
        KiroSetMonitorModelList(nullptr);
    if (&KiroGetHubList() == &m_hubList)
        KiroSetHubList(nullptr);
    if (&KiroApp() == this)
        KiroSetApp(nullptr);
}

// ---- start-up

BOOL CKiroApp::InitInstance()
{
    if (!AcquireInstanceLock())
        return FALSE;
    // The document's identity words come from the random generator.
    std::srand((unsigned)AfxClockNow());
    AfxEnableControlContainer();
    Enable3dControls();
    SetRegistryKey("Tavo");
    LogResource(LOG_INFORMATION, IDS_INITIALIZING);

    CString dataFolder = GetProfileString(kSection, "DataDirectory", AfxGetDataFolder());
    LookUpHelpFile(dataFolder);
    ReadDataFiles(dataFolder);
    LoadRecentFileList();
    RegisterDocumentTemplate();

    auto* frame = new CMainFrame;
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE))
        return FALSE;   // the frame went with its window
    m_pMainWnd = frame;
    EnableShellOpen();
    RegisterShellFileTypes(FALSE);
    RestoreWindowPosition();
    frame->DragAcceptFiles();
    if (!ProcessCommandLine())
        return FALSE;
    frame->ShowWindow(m_nCmdShow);
    // The window's border is known only once it shows: the stored size counts it in.
    if (m_bPositionRestored)
        frame->MoveWindow(m_rectWindow, FALSE);
    frame->UpdateWindow();
    frame->DragAcceptFiles();
    OpenCommandLineDatabases();
    StartVersionCheck();
    m_bStartingOrExiting = FALSE;
    return TRUE;
}

BOOL CKiroApp::AcquireInstanceLock()
{
    Log(LOG_DEBUG, "Allocating mutex");
    m_pInstanceLock = std::make_unique<CSingleInstanceLock>(kInstanceLockName);
    if (m_pInstanceLock->Lock(m_dwInstanceWaitMs))
        return TRUE;
    AfxMessageBox("Kirovane is already running", MB_OK);
    Log(LOG_DEBUG, "Allocating mutex failed");
    return FALSE;
}

void CKiroApp::LookUpHelpFile(const CString& dataFolder)
{
    CFileStatus status;
    CString path = dataFolder + "/faq.hlp";
    if (CFile::GetStatus(path, status)) {
        m_strFaqPath = path;
        m_bFaqPresent = status.m_size > 0;
    }
    if (m_bFaqPresent)
        Log(LOG_INFORMATION, "FAQ path is %s", m_strFaqPath.GetString());
    else
        Log(LOG_INFORMATION, "FAQ does not exist");
}

void CKiroApp::ReadDataFiles(const CString& dataFolder)
{
    struct DataFile {
        VFileDataList& list;
        const char* name;
        const char* message;
    };
    const DataFile files[] = {{m_hubList, "ihd.dat", "Reading hub list %s"},
                              {m_monitorList, "hrms.dat", "Reading monitor list %s"}};
    for (const DataFile& file : files) {
        CString path = dataFolder + "/" + file.name;
        Log(LOG_DEBUG, file.message, path.GetString());
        file.list.Load(path);
        if (!file.list.IsValid())
            Log(LOG_WARNING, "Failed to read %s", path.GetString());
    }
}

void CKiroApp::LoadRecentFileList()
{
    int count = RecentFileCount((int)GetProfileInt(kSection, "MRUSize", kDefaultRecentFiles));
    Log(LOG_DEBUG, "Loading MRU list (%d)", count);
    LoadStdProfileSettings((UINT)count);
}

void CKiroApp::RegisterDocumentTemplate()
{
    auto* databaseTemplate = new CNewMultiDocTemplate(IDR_KIROTYPE, RUNTIME_CLASS(CKiroDoc), RUNTIME_CLASS(CChildFrame),
                                                      RUNTIME_CLASS(CKiroView));
    CMainFrame::LoadToolBarImages(databaseTemplate->m_NewMenuShared);
    databaseTemplate->m_NewMenuShared.LoadToolBar(kMenuImages, CMainFrame::kStripBackground);
    AddDocTemplate(databaseTemplate);
}

// "Position" holds left, top, width and height; the window goes there without repainting.
void CKiroApp::RestoreWindowPosition()
{
    if (GetProfileInt(kSection, "SavePosition", 1) != 1)
        return;
    CString position = GetProfileString(kSection, "Position", "");
    int left = 0, top = 0, width = 0, height = 0;
    if (position.IsEmpty() || std::sscanf(position, "%d,%d,%d,%d", &left, &top, &width, &height) != 4)
        return;
    m_rectWindow.SetRect(left, top, left + width, top + height);
    m_pMainWnd->MoveWindow(left, top, width, height, FALSE);
    m_bPositionRestored = TRUE;
}

// The framework neither creates an empty database nor opens a file itself: the command line's
// databases are opened once the window shows.
BOOL CKiroApp::ProcessCommandLine()
{
    CCommandLineInfo info;
    ParseCommandLine(info);
    if (info.m_nShellCommand != CCommandLineInfo::FileDDE)
        info.m_nShellCommand = CCommandLineInfo::FileNothing;
    return ProcessShellCommand(info);
}

// Each argument is one database (a path with blanks stays one); without any, the most recent
// database when the profile asks for it.
void CKiroApp::OpenCommandLineDatabases()
{
    const CStringArray& arguments = GetCommandLineArguments();
    if (arguments.GetSize() > 0) {
        for (INT_PTR i = 0; i < arguments.GetSize(); ++i)
            if (!arguments[i].IsEmpty())
                OpenDocumentFile(arguments[i]);
        return;
    }
    if (GetProfileInt(kSection, "LoadLastDatabased", 0) != 1)
        return;
    CString last = GetProfileString("Recent File List", "File1", "");
    if (!last.IsEmpty())
        OpenDocumentFile(last);
}

// The address comes from the profile; without one nothing is asked.
void CKiroApp::StartVersionCheck()
{
    CString url = GetProfileString(kSection, "VersionCheckUrl", "");
    if (url.IsEmpty())
        return;
    m_pVersionCheck = std::make_unique<CVersionCheck>();
    m_pVersionCheck->Start(url, kVersionNumber, [](int version) {
        if (version > kVersionNumber)
            AfxMessageBox("A newer version of Kirovane is available", MB_OK);
    });
}

// ---- exit

int CKiroApp::ExitInstance()
{
    m_bStartingOrExiting = TRUE;
    Log(LOG_DEBUG, "Exiting KiroApp instanse");
    m_pVersionCheck.reset();
    SaveWindowPosition();
    ReleaseInstanceLock();
    CloseLog();
    LogResource(LOG_INFORMATION, IDS_TERMINATING);
    return CWinApp::ExitInstance();
}

// Written whatever "SavePosition" says, once the user moved or sized the window.
void CKiroApp::SaveWindowPosition()
{
    if (!m_bRectValid)
        return;
    CString position;
    position.Format("%d,%d,%d,%d", m_rectWindow.left, m_rectWindow.top, m_rectWindow.Width(), m_rectWindow.Height());
    WriteProfileString(kSection, "Position", position);
}

void CKiroApp::ReleaseInstanceLock()
{
    if (!m_pInstanceLock) {
        Log(LOG_ERROR, "mutex is NULL");
        return;
    }
    Log(LOG_DEBUG, "Releasing mutex");
    m_pInstanceLock->Unlock();
    m_pInstanceLock.reset();
}

void CKiroApp::UpdateWindowRect()
{
    if (m_bStartingOrExiting || !m_pMainWnd || m_pMainWnd->IsIconic())
        return;
    m_pMainWnd->GetWindowRect(&m_rectWindow);
    m_bRectValid = TRUE;
}

// ---- services

int CKiroApp::ShellOpenFile(LPCTSTR path, BOOL showFailure)
{
    int result = (int)(INT_PTR)ShellExecuteA(nullptr, "open", path, nullptr, nullptr, SW_SHOWNORMAL);
    if (!showFailure)
        return result;
    if (result == SE_ERR_NOASSOC) {
        KiroApp().MessageBox1(IDS_NO_ASSOCIATED_PROGRAM, "", MB_ICONEXCLAMATION);
    } else if (result <= 32) {
        CString code;
        code.Format("%d", result);
        KiroApp().MessageBox1(IDS_ERROR_STARTING_PROGRAM, code, MB_ICONEXCLAMATION);
    }
    return result;
}

int CKiroApp::GetProfileListInt(LPCTSTR section, LPCTSTR key, int index, int defaultValue)
{
    CString text = GetProfileString(section, key, "");
    if (text.IsEmpty())
        return defaultValue;
    int count = 0;
    for (int i = 0; i < text.GetLength(); ++i)
        count += text[i] == ',';
    if (text[text.GetLength() - 1] != ',')
        ++count;
    int element = index % count;
    if (element < 0)
        element += count;

    int at = 0;
    for (int k = 0; k < element; ++k) {
        int comma = text.Find(',', at);
        if (comma < 0)
            return defaultValue;
        at = comma + 1;
    }
    if (at >= text.GetLength())
        return defaultValue;
    return LeadingNumber(text.Mid(at));
}

int CKiroApp::LeadingNumber(LPCTSTR text)
{
    int value = 0;
    for (const char* p = text ? text : ""; AfxIsDigit((unsigned char)*p); ++p) {
        if (value > (INT32_MAX - 9) / 10)
            break;   // no number the program reads is that long
        value = value * 10 + (*p - '0');
    }
    return value;
}

BOOL CKiroApp::IsDirectory(LPCTSTR path)
{
    CFileStatus status;
    return path && *path && CFile::GetStatus(path, status) && (status.m_attribute & CFile::directory) != 0;
}

void CKiroApp::Wait(DWORD milliseconds, BOOL pump)
{
    if (AfxClockIsFake()) {
        // Nothing else moves a fake clock: the wait passes its own time.
        if (pump && QCoreApplication::instance())
            QCoreApplication::processEvents();
        AfxClockAdvance(milliseconds);
        return;
    }
    const DWORD start = GetTickCount();
    const DWORD end = start + milliseconds;
    for (DWORD now = start; !WaitIsOver(start, end, now); now = GetTickCount()) {
        if (pump)
            PumpFor(end - now);
        else
            std::this_thread::yield();
    }
}

// ---- commands

void CKiroApp::OnAppAbout()
{
    CAboutDlg about;
    about.DoModal();
}

// The profile values are the program's, not a database's: the command works with no database
// open and the dialog stores them itself.
void CKiroApp::OnAppOptions()
{
    DlgApplicationOptions options;
    options.DoModal();
}

void CKiroApp::OnHelpFinder() { WinHelp(kHelpTopicsContext, HELP_CONTEXT); }

void CKiroApp::OnHelpHowTo() { WinHelp(kHowToContext, HELP_CONTEXT); }

// The framework's recent files belong at the head of their own pop-up.
void CKiroApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (pCmdUI->m_nIndex == 0)
        CWinApp::OnUpdateRecentFileMenu(pCmdUI);
}

// The box belongs to the window the user works in (a sheet asks on its own screen), else to the
// main window.
int CKiroApp::ShowCheckMessageBox(LPCTSTR text, LPCTSTR caption, UINT type, UINT helpId)
{
    CWnd* owner = CWnd::GetSafeOwner();
    return CheckMessageBox(owner ? owner->GetSafeHwnd() : nullptr, text, caption, type, helpId);
}
