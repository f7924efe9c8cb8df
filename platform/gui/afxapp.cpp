// CWinApp: start and end on the Qt application, the profile through the Win32 services' store,
// the document templates, the recent-file list, the command line and idle-time updates.
#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QPrinter>
#include <unistd.h>

#include "afx/afx_text.h"
#include "gui/afxapp.h"
#include "gui/afxdlgs.h"
#include "gui/afximpl.h"
#include "win/CProfileStore.h"

IMPLEMENT_DYNAMIC(CWinApp, CCmdTarget)

namespace {

// The application object AfxGetApp returns. The first CWinApp constructed sets it, and only that
// object clears it.
CWinApp* g_application = nullptr;

// Caps a recent-file list's size and the span of command IDs, from the update's own ID, that
// UpdateMenu treats as its items.
constexpr int kMaxRecentFiles = 16;

// "dir/../x" and "./x" resolve lexically; a relative path joins the working folder.
CString NormalisedAbsolutePath(const std::string& path)
{
    std::string full = path;
    // A relative path is joined to the working folder. If getcwd fails, the path is treated as
    // starting at the root. For example, "a/../b" in /home gives "/home/b".
    if (full.empty() || full[0] != '/') {
        std::vector<char> buffer(4096);
        if (getcwd(buffer.data(), buffer.size()))
            full = std::string(buffer.data()) + "/" + full;
    }
    std::vector<std::string> parts;
    size_t start = 0;
    // Empty parts from doubled or trailing slashes and "." are dropped. A ".." at the root stays
    // at the root.
    while (start <= full.size()) {
        size_t slash = full.find('/', start);
        std::string part = full.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part == "..") {
            if (!parts.empty())
                parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        if (slash == std::string::npos)
            break;
        start = slash + 1;
    }
    std::string out;
    for (const std::string& part : parts)
        out += "/" + part;
    return CString(out.empty() ? std::string("/") : out);
}

}   // namespace

CWinApp* AfxGetApp() { return g_application; }

CString AfxFullPath(LPCTSTR lpszFileIn)
{
    // Empty input gives an empty result, which Add takes as nothing to record.
    if (!lpszFileIn || !*lpszFileIn)
        return CString();
    return NormalisedAbsolutePath(lpszFileIn);
}

// ---- CCommandLineInfo

void CCommandLineInfo::ParseParam(LPCTSTR pszParam, BOOL bFlag, BOOL)
{
    // Only the first non-flag parameter counts, and it becomes the file to open.
    if (bFlag || !m_strFileName.IsEmpty() || !pszParam)
        return;
    m_strFileName = pszParam;
    m_nShellCommand = FileOpen;
}

// ---- CRecentFileList

CRecentFileList::CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize, int nMaxDispLen)
    : m_nSize(std::clamp(nSize, 0, kMaxRecentFiles)), m_strSectionName(lpszSection), m_strEntryFormat(lpszEntryFormat),
      m_nStart(nStart), m_nMaxDisplayLength(nMaxDispLen), m_arrNames((size_t)m_nSize)
{
}

void CRecentFileList::Add(LPCTSTR lpszPathName)
{
    if (m_nSize == 0)
        return;
    CString path = AfxFullPath(lpszPathName);
    if (path.IsEmpty())
        return;
    // The slot that is overwritten: the last one for a new path, so the oldest entry drops off.
    // Entries above it move down one. For example, [A, B, C] plus B gives [B, A, C], and [A, B, C]
    // plus D gives [D, A, B].
    int at = m_nSize - 1;
    for (int i = 0; i < m_nSize; ++i) {
        if (m_arrNames[(size_t)i] == path) {
            at = i;
            break;
        }
    }
    for (int i = at; i > 0; --i)
        m_arrNames[(size_t)i] = m_arrNames[(size_t)i - 1];
    m_arrNames[0] = path;
}

void CRecentFileList::Remove(int nIndex)
{
    if (nIndex < 0 || nIndex >= m_nSize)
        return;
    // The list keeps its length, with an empty slot at the end.
    m_arrNames.erase(m_arrNames.begin() + nIndex);
    m_arrNames.emplace_back();
}

// The entry format names the n-th key ("File%d" gives "File1"); it is never used as a format.
static CString RecentFileEntry(const CString& format, int n)
{
    CString number;
    number.Format("%d", n);
    CString entry = format;
    entry.Replace("%d", number);
    return entry;
}

void CRecentFileList::ReadList()
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    for (int i = 0; i < m_nSize; ++i)
        m_arrNames[(size_t)i] = app->GetProfileString(m_strSectionName, RecentFileEntry(m_strEntryFormat, i + 1), "");
}

void CRecentFileList::WriteList()
{
    CWinApp* app = AfxGetApp();
    if (!app)
        return;
    app->WriteProfileString(m_strSectionName, nullptr, nullptr);   // entries beyond the size go too
    for (int i = 0; i < m_nSize; ++i) {
        // Empty slots write no key, so after the section is cleared they stay absent.
        if (!m_arrNames[(size_t)i].IsEmpty())
            app->WriteProfileString(m_strSectionName, RecentFileEntry(m_strEntryFormat, i + 1), m_arrNames[(size_t)i]);
    }
}

// A long path keeps its root, "...", and as many trailing folders as fit beside the file name.
BOOL CRecentFileList::GetDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir, BOOL bAtLeastName) const
{
    strName.Empty();
    if (nIndex < 0 || nIndex >= m_nSize || m_arrNames[(size_t)nIndex].IsEmpty())
        return FALSE;
    CString path = m_arrNames[(size_t)nIndex];
    // The current folder is stripped only when a slash follows it. With "/home/u", "/home/u/a.txt"
    // gives "a.txt", but "/home/uv/x" is kept whole.
    if (lpszCurDir && nCurDir > 0 && path.Left(nCurDir) == CString(lpszCurDir).Left(nCurDir) &&
        path.GetLength() > nCurDir && path[nCurDir] == '/')
        path = path.Mid(nCurDir + 1);
    // A maximum of 0 or below means no limit. Lengths are counted with AfxCharCount.
    if (m_nMaxDisplayLength <= 0 || (int)AfxCharCount(path.view()) <= m_nMaxDisplayLength) {
        strName = path;
        return TRUE;
    }
    int slash = path.ReverseFind('/');
    CString name = slash < 0 ? path : path.Mid(slash + 1);
    CString head = path.GetLength() > 0 && path[0] == '/' ? CString("/...") : CString("...");
    if ((int)AfxCharCount((head + "/" + name).view()) > m_nMaxDisplayLength) {
        // When even "/.../name" does not fit, bAtLeastName keeps the whole name beyond the limit.
        // Otherwise the name is cut to the limit.
        strName = bAtLeastName ? name : name.CharLeft(m_nMaxDisplayLength);
        return TRUE;
    }
    CString tail = "/" + name;
    CString rest = slash < 0 ? CString() : path.Left(slash);
    // Folders are added from the right while the result fits. For example, "/a/bb/cc/f.txt" with
    // limit 13 gives "/.../cc/f.txt", and with limit 12 it gives "/.../f.txt".
    for (;;) {
        int cut = rest.ReverseFind('/');
        if (cut < 0)
            break;
        CString candidate = rest.Mid(cut) + tail;
        if ((int)AfxCharCount((head + candidate).view()) > m_nMaxDisplayLength)
            break;
        tail = candidate;
        rest = rest.Left(cut);
    }
    strName = head + tail;
    return TRUE;
}

// The items "&1 path" ... replace every recent-file item of the menu at the update's place.
void CRecentFileList::UpdateMenu(CCmdUI* pCmdUI)
{
    CMenu* menu = pCmdUI->m_pMenu;
    if (!menu)
        return;
    UINT first = pCmdUI->m_nID;
    // The placeholder item's text is kept from the first update and reused as the greyed item when
    // the list is empty.
    if (m_strOriginal.IsEmpty())
        menu->GetMenuString(pCmdUI->m_nIndex, m_strOriginal, MF_BYPOSITION);
    UINT at = pCmdUI->m_nIndex;
    // Deleting from the end keeps the positions not yet visited valid. at moves up for each item
    // deleted before it, so insertion starts where the first recent item stood. Separators (ID -1)
    // stay.
    for (int i = menu->GetMenuItemCount() - 1; i >= 0; --i) {
        UINT id = menu->GetMenuItemID(i);
        if (id != (UINT)-1 && id >= first && id < first + (UINT)kMaxRecentFiles) {
            menu->DeleteMenu((UINT)i, MF_BYPOSITION);
            if ((UINT)i < at)
                --at;
        }
    }
    UINT inserted = 0;
    for (int i = 0; i < m_nSize; ++i) {
        CString name;
        if (!GetDisplayName(name, i, nullptr, 0))
            continue;
        name.Replace("&", "&&");   // a path's ampersand is no mnemonic
        CString text;
        // m_nStart shifts the shown numbers. 1 to 9 get a mnemonic on the digit, 10 gets it on the
        // 0, and later numbers get none.
        int number = i + 1 + (int)m_nStart;
        if (number < 10)
            text.Format("&%d %s", number, name.GetString());
        else if (number == 10)
            text.Format("1&0 %s", name.GetString());
        else
            text.Format("%d %s", number, name.GetString());
        // The command ID is first + i, so OnOpenRecentFile maps it back to slot i.
        menu->InsertMenu(at + inserted++, MF_BYPOSITION | MF_STRING, first + (UINT)i, text);
    }
    if (inserted == 0)
        menu->InsertMenu(at + inserted++, MF_BYPOSITION | MF_STRING | MF_GRAYED, first, m_strOriginal);
    // Leaves the update's index on the last inserted item and its maximum at the new item count,
    // so a walk over the menu by these fields goes on after them.
    pCmdUI->m_nIndex = at + inserted - 1;
    pCmdUI->m_nIndexMax = (UINT)menu->GetMenuItemCount();
    pCmdUI->m_bEnableChanged = TRUE;
}

// ---- CWinApp

BEGIN_MESSAGE_MAP(CWinApp, CCmdTarget)
    ON_COMMAND(ID_APP_EXIT, OnAppExit)
    ON_UPDATE_COMMAND_UI(ID_FILE_MRU_FILE1, OnUpdateRecentFileMenu)
    ON_COMMAND_EX_RANGE(ID_FILE_MRU_FILE1, ID_FILE_MRU_FILE16, OnOpenRecentFile)
END_MESSAGE_MAP()

CWinApp::CWinApp(LPCTSTR lpszAppName)
{
    if (lpszAppName)
        m_strAppName = lpszAppName;
    m_hInstance = AfxGetInstanceHandle();
    // The program's object is the first; a plug-in's own object never replaces it.
    if (!g_application)
        g_application = this;
}

CWinApp::~CWinApp()
{
    m_pRecentFileList.reset();
    for (CDocTemplate* t : m_templates)
        delete t;
    if (g_application == this)
        g_application = nullptr;
}

void CWinApp::UpdateAppName()
{
    // An empty name takes AfxGetAppTitle. Each m_psz member is set from the matching CString
    // member. For example, a program run as "prog" gets the help path "prog.hlp".
    if (m_strAppName.IsEmpty())
        m_strAppName = AfxGetAppTitle();
    m_pszAppName = m_strAppName;
    m_strExeName = program_invocation_short_name;
    m_pszExeName = m_strExeName;
    m_strHelpFilePath = m_strExeName + ".hlp";
    m_pszHelpFilePath = m_strHelpFilePath;
}

BOOL CWinApp::InitApplication()
{
    UpdateAppName();
    return TRUE;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::Run()
{
    // Without a main window after InitInstance, no event loop runs.
    if (!m_pMainWnd)
        return ExitInstance();
    // Idle time comes each time the event loop has nothing left to do; the run ends once the main
    // window is gone (exit is only asked for while the loop runs: Qt keeps the request otherwise).
    QMetaObject::Connection idle;
    if (QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance()) {
        idle = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, [this] {
            if (!m_pMainWnd) {
                QCoreApplication::exit(0);
                return;
            }
            afxgui::Guard([this] {
                // OnIdle is called with a rising count until it returns FALSE.
                for (LONG count = 0; OnIdle(count); ++count) {
                }
            });
        });
    }
    QApplication::exec();
    // The handler captures this, so it is disconnected before returning.
    QObject::disconnect(idle);
    return ExitInstance();
}

int CWinApp::ExitInstance()
{
    // The exit code is 0 once the recent-file list has been saved to the profile.
    SaveStdProfileSettings();
    return 0;
}

BOOL CWinApp::OnIdle(LONG lCount)
{
    // Only the first pass works, so each idle period updates the command UI once.
    if (lCount > 0)
        return FALSE;
    if (auto* frame = dynamic_cast<CFrameWnd*>(m_pMainWnd))
        frame->OnIdleUpdateCmdUI();
    return TRUE;
}

void CWinApp::SetCommandLine(int argc, char** argv)
{
    m_arguments.RemoveAll();
    m_strCmdLine.Empty();
    // argv[0] and null entries are skipped. m_strCmdLine joins the arguments with single spaces,
    // while m_arguments keeps them apart.
    for (int i = 1; i < argc && argv; ++i) {
        if (!argv[i])
            continue;
        m_arguments.Add(argv[i]);
        if (!m_strCmdLine.IsEmpty())
            m_strCmdLine += " ";
        m_strCmdLine += argv[i];
    }
    // The pointer is into m_strCmdLine, so it changes with the next call.
    m_lpCmdLine = const_cast<LPTSTR>(m_strCmdLine.GetString());
}

void CWinApp::ParseCommandLine(CCommandLineInfo& rCmdInfo)
{
    for (INT_PTR i = 0; i < m_arguments.GetSize(); ++i)
        rCmdInfo.ParseParam(m_arguments[i], FALSE, i + 1 == m_arguments.GetSize());
}

BOOL CWinApp::ProcessShellCommand(CCommandLineInfo& rCmdInfo)
{
    switch (rCmdInfo.m_nShellCommand) {
    case CCommandLineInfo::FileNew:
        // A handler in the command map gets the first chance. Success means a main window exists
        // afterwards.
        if (!OnCmdMsg(ID_FILE_NEW, CN_COMMAND, nullptr, nullptr))
            OnFileNew();
        return m_pMainWnd != nullptr;
    case CCommandLineInfo::FileOpen:
        return OpenDocumentFile(rCmdInfo.m_strFileName) != nullptr;
    default:
        // Other shell commands need nothing and count as success.
        return TRUE;
    }
}

// ---- profile

void CWinApp::SetRegistryKey(LPCTSTR lpszRegistryKey)
{
    // Called first so that m_pszAppName is set before it is given to the store as the program
    // name.
    UpdateAppName();
    m_strRegistryKey = lpszRegistryKey ? lpszRegistryKey : "";
    m_pszRegistryKey = m_strRegistryKey;
    m_pszProfileName = m_pszAppName;
    CProfileStore& store = AfxGetProfileStore();
    store.SetRegistryKey(m_pszRegistryKey);
    store.SetProgramName(m_pszAppName);
}

void CWinApp::SetRegistryKey(UINT nIDRegistryKey)
{
    CString key;
    key.LoadString(nIDRegistryKey);
    SetRegistryKey(key);
}

UINT CWinApp::GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault)
{
    // All profile reads and writes go to the one shared store that SetRegistryKey sets up.
    return AfxGetProfileStore().GetProfileInt(lpszSection, lpszEntry, nDefault);
}

BOOL CWinApp::WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue)
{
    return AfxGetProfileStore().WriteProfileInt(lpszSection, lpszEntry, nValue);
}

CString CWinApp::GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault)
{
    return AfxGetProfileStore().GetProfileString(lpszSection, lpszEntry, lpszDefault);
}

BOOL CWinApp::WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue)
{
    return AfxGetProfileStore().WriteProfileString(lpszSection, lpszEntry, lpszValue);
}

void CWinApp::LoadStdProfileSettings(UINT nMaxMRU)
{
    m_pRecentFileList.reset();
    // Zero leaves no list, so OnUpdateRecentFileMenu disables the item.
    if (nMaxMRU == 0)
        return;
    int size = std::min((int)nMaxMRU, kMaxRecentFiles);
    // Keys File1 to FileN in the section "Recent File List", with at most 16 of them.
    m_pRecentFileList = std::make_unique<CRecentFileList>(0, "Recent File List", "File%d", size);
    m_pRecentFileList->ReadList();
}

void CWinApp::SaveStdProfileSettings()
{
    if (m_pRecentFileList)
        m_pRecentFileList->WriteList();
}

// ---- documents

void CWinApp::AddDocTemplate(CDocTemplate* pTemplate)
{
    // Null and repeated templates are ignored. The application deletes the ones it keeps in its
    // destructor.
    if (pTemplate && std::find(m_templates.begin(), m_templates.end(), pTemplate) == m_templates.end())
        m_templates.push_back(pTemplate);
}

// A position is the template's index plus one.
POSITION CWinApp::GetFirstDocTemplatePosition() const
{
    // A null position marks the end, so index 0 is stored as 1. With two templates the positions
    // go 1, 2, then null.
    return m_templates.empty() ? nullptr : reinterpret_cast<POSITION>((INT_PTR)1);
}

CDocTemplate* CWinApp::GetNextDocTemplate(POSITION& pos) const
{
    // A null position wraps to the largest size_t and fails the range check.
    auto index = (size_t)reinterpret_cast<INT_PTR>(pos) - 1;
    if (index >= m_templates.size()) {
        pos = nullptr;
        return nullptr;
    }
    pos = index + 1 < m_templates.size() ? reinterpret_cast<POSITION>((INT_PTR)index + 2) : nullptr;
    return m_templates[index];
}

CDocument* CWinApp::OpenDocumentFile(LPCTSTR lpszFileName)
{
    if (m_templates.empty() || !lpszFileName || !*lpszFileName)
        return nullptr;
    for (CDocTemplate* t : m_templates) {
        // An already open document is reused and its first view's frame is activated.
        if (CDocument* doc = t->FindDocument(lpszFileName)) {
            POSITION pos = doc->GetFirstViewPosition();
            CView* view = pos ? doc->GetNextView(pos) : nullptr;
            if (CFrameWnd* frame = view ? view->GetParentFrame() : nullptr)
                frame->ActivateFrame();
            return doc;
        }
    }
    // A file not yet open goes to the first template only, under its full path.
    return m_templates.front()->OpenDocumentFile(AfxFullPath(lpszFileName));
}

void CWinApp::AddToRecentFileList(LPCTSTR lpszPathName)
{
    if (m_pRecentFileList)
        m_pRecentFileList->Add(lpszPathName);
}

BOOL CWinApp::SaveAllModified()
{
    for (CDocTemplate* t : m_templates)
        if (!t->SaveAllModified())
            return FALSE;
    return TRUE;
}

void CWinApp::CloseAllDocuments(BOOL bEndSession)
{
    for (CDocTemplate* t : m_templates)
        t->CloseAllDocuments(bEndSession);
}

std::shared_ptr<QPrinter> CWinApp::GetSharedPrinter()
{
    if (!m_printer)
        m_printer = std::make_shared<QPrinter>();
    return m_printer;
}

QPrinter* CWinApp::GetPrinter() { return GetSharedPrinter().get(); }

void CWinApp::WinHelp(DWORD_PTR dwData, UINT nCmd) { AfxWinHelp(dwData, nCmd); }

// ---- commands

void CWinApp::OnFileNew()
{
    if (!m_templates.empty())
        m_templates.front()->OpenDocumentFile(nullptr);
}

void CWinApp::OnFileOpen()
{
    CString filter, allFiles, title;
    for (CDocTemplate* t : m_templates) {
        CString name, ext;
        t->GetDocString(name, CDocTemplate::filterName);
        t->GetDocString(ext, CDocTemplate::filterExt);
        if (!name.IsEmpty() && !ext.IsEmpty())
            filter += name + "|*" + ext + "|";
    }
    allFiles.LoadString(AFX_IDS_ALLFILTER);
    filter += allFiles + "|*.*||";
    title.LoadString(AFX_IDS_OPENFILE);
    CFileDialog dlg(TRUE, nullptr, nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, filter, m_pMainWnd);
    dlg.m_ofn.lpstrTitle = title;
    if (dlg.DoModal() == IDOK)
        OpenDocumentFile(dlg.GetPathName());
}

void CWinApp::OnFilePrintSetup()
{
    CPrintDialog dialog(TRUE);
    // The dialog gets the application's printer itself, so a choice made there stays on it.
    dialog.SetPrinter(GetSharedPrinter());
    dialog.DoModal();
}

void CWinApp::OnAppExit()
{
    // Exit goes through the main window's close handling, and Run ends once m_pMainWnd is null.
    if (m_pMainWnd)
        m_pMainWnd->SendMessage(WM_CLOSE);
}

void CWinApp::OnUpdateRecentFileMenu(CCmdUI* pCmdUI)
{
    if (!m_pRecentFileList) {
        pCmdUI->Enable(FALSE);
        return;
    }
    m_pRecentFileList->UpdateMenu(pCmdUI);
}

// A recent file that no longer opens leaves the list.
BOOL CWinApp::OnOpenRecentFile(UINT nID)
{
    int index = (int)nID - ID_FILE_MRU_FILE1;
    // Unhandled (FALSE) for an ID outside the list or an empty slot. A failed open still counts as
    // handled.
    if (!m_pRecentFileList || index < 0 || index >= m_pRecentFileList->GetSize())
        return FALSE;
    CString path = (*m_pRecentFileList)[index];
    if (path.IsEmpty())
        return FALSE;
    if (!OpenDocumentFile(path))
        m_pRecentFileList->Remove(index);
    return TRUE;
}

// ---- the entry point

int AfxWinMain(int argc, char* argv[])
{
    std::unique_ptr<QApplication> qt;
    if (!QCoreApplication::instance())
        qt = std::make_unique<QApplication>(argc, argv);   // takes Qt's own options out of argv
    AfxInitLocale();
    // The event loop ends through Run's idle check on m_pMainWnd, not when windows close.
    QApplication::setQuitOnLastWindowClosed(false);
    CWinApp* app = AfxGetApp();
    if (!app)
        return -1;
    app->SetCommandLine(argc, argv);
    try {
        // If either step fails, any main window created is destroyed and ExitInstance gives the
        // exit code.
        if (!app->InitApplication() || !app->InitInstance()) {
            if (app->m_pMainWnd)
                app->m_pMainWnd->DestroyWindow();
            return app->ExitInstance();
        }
        return app->Run();
    } catch (CException* e) {
        // A CException pointer thrown during start or run is reported with a stop icon, deleted,
        // and -1 is returned.
        e->ReportError(MB_ICONSTOP);
        e->Delete();
        return -1;
    }
}
