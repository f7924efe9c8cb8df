// The application object: start and end (InitInstance, Run on the Qt event loop, ExitInstance),
// the per-user profile (forwarded to the Win32 services' profile store), document templates, the
// recent-file list, the command line and idle-time updates of the command user interface.
//
// A program defines one global object of a CWinApp-derived class and calls AfxWinMain from
// main(). The first application object constructed is the process's; a plug-in's own object
// never replaces it.
#pragma once

#include <memory>
#include <vector>

#include "gui/afxframe.h"

class QPrinter;

class CCommandLineInfo : public CObject {
public:
    enum { FileNew, FileOpen, FilePrint, FilePrintTo, FileDDE, AppRegister, AppUnregister, FileNothing = -1 };
    CCommandLineInfo() = default;
    ~CCommandLineInfo() override = default;
    // Every argument is a parameter (a path); the first makes the command FileOpen.
    virtual void ParseParam(LPCTSTR pszParam, BOOL bFlag, BOOL bLast);

    int m_nShellCommand = FileNew;
    CString m_strFileName;
    BOOL m_bShowSplash = TRUE;
    BOOL m_bRunEmbedded = FALSE;
    BOOL m_bRunAutomated = FALSE;
};

// The recent-file list of the profile section ("Recent File List", "File1" ... "Filen"): most
// recent first, no duplicates (paths compare case-sensitively), at most n entries.
class CRecentFileList {
public:
    CRecentFileList(UINT nStart, LPCTSTR lpszSection, LPCTSTR lpszEntryFormat, int nSize,
                    int nMaxDispLen = 30);
    virtual ~CRecentFileList() = default;

    int GetSize() const { return m_nSize; }
    CString& operator[](int nIndex) { return m_arrNames[(size_t)nIndex]; }
    virtual void Add(LPCTSTR lpszPathName);
    virtual void Remove(int nIndex);
    virtual void ReadList();
    virtual void WriteList();
    // The menu text of an entry: the path, shortened from the middle when it is long.
    virtual BOOL GetDisplayName(CString& strName, int nIndex, LPCTSTR lpszCurDir, int nCurDir,
                                BOOL bAtLeastName = TRUE) const;
    // Puts "&1 path" ... at the place of the update's item (the first command id); an empty list
    // leaves the item's original text there, grayed.
    virtual void UpdateMenu(CCmdUI* pCmdUI);

    int m_nSize;
    CString m_strSectionName;
    CString m_strEntryFormat;
    UINT m_nStart;
    int m_nMaxDisplayLength;
    CString m_strOriginal;

private:
    std::vector<CString> m_arrNames;
};

class CWinApp : public CCmdTarget {
    DECLARE_DYNAMIC(CWinApp)
public:
    explicit CWinApp(LPCTSTR lpszAppName = nullptr);
    ~CWinApp() override;

    // ---- start and end
    virtual BOOL InitApplication();
    virtual BOOL InitInstance();
    // The Qt event loop with idle processing; returns ExitInstance's result.
    virtual int Run();
    virtual int ExitInstance();
    // lCount 0: the main frame's control bars take their command states. TRUE asks for more.
    virtual BOOL OnIdle(LONG lCount);
    // The arguments the program was started with, each one a path.
    void SetCommandLine(int argc, char** argv);
    const CStringArray& GetCommandLineArguments() const { return m_arguments; }

    // ---- profile (one store before and after SetRegistryKey)
    void SetRegistryKey(LPCTSTR lpszRegistryKey);
    void SetRegistryKey(UINT nIDRegistryKey);
    UINT GetProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nDefault);
    BOOL WriteProfileInt(LPCTSTR lpszSection, LPCTSTR lpszEntry, int nValue);
    CString GetProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszDefault = nullptr);
    BOOL WriteProfileString(LPCTSTR lpszSection, LPCTSTR lpszEntry, LPCTSTR lpszValue);
    // The recent-file list with nMaxMRU entries (at most 16; 0 = none).
    void LoadStdProfileSettings(UINT nMaxMRU = 4);
    void SaveStdProfileSettings();

    // ---- documents
    void AddDocTemplate(CDocTemplate* pTemplate);
    POSITION GetFirstDocTemplatePosition() const;
    CDocTemplate* GetNextDocTemplate(POSITION& pos) const;
    // An open document with the path is activated; otherwise the first template opens it.
    virtual CDocument* OpenDocumentFile(LPCTSTR lpszFileName);
    virtual void AddToRecentFileList(LPCTSTR lpszPathName);
    BOOL SaveAllModified();
    void CloseAllDocuments(BOOL bEndSession);
    // The desktop's file association comes with the installed .desktop file.
    void EnableShellOpen() {}
    void RegisterShellFileTypes(BOOL bCompat = FALSE) { (void)bCompat; }
    void ParseCommandLine(CCommandLineInfo& rCmdInfo);
    BOOL ProcessShellCommand(CCommandLineInfo& rCmdInfo);
    // The printer of Print Setup, kept for the next print (a fresh one until then).
    QPrinter* GetPrinter();
    std::shared_ptr<QPrinter> GetSharedPrinter();

    // ---- compatibility no-ops and help
    BOOL Enable3dControls() { return TRUE; }
    BOOL Enable3dControlsStatic() { return TRUE; }
    virtual void WinHelp(DWORD_PTR dwData, UINT nCmd = HELP_CONTEXT);

    // ---- commands
    afx_msg void OnFileNew();
    afx_msg void OnFileOpen();
    afx_msg void OnFilePrintSetup();
    afx_msg void OnAppExit();
    afx_msg void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);
    afx_msg BOOL OnOpenRecentFile(UINT nID);

    CWnd* m_pMainWnd = nullptr;
    int m_nCmdShow = SW_SHOWNORMAL;
    LPCTSTR m_pszAppName = nullptr;
    LPCTSTR m_pszRegistryKey = nullptr;
    LPCTSTR m_pszProfileName = nullptr;
    LPCTSTR m_pszExeName = nullptr;
    LPCTSTR m_pszHelpFilePath = nullptr;
    LPTSTR m_lpCmdLine = nullptr;   // the arguments joined by single blanks
    HINSTANCE m_hInstance = nullptr;
    std::unique_ptr<CRecentFileList> m_pRecentFileList;

    DECLARE_MESSAGE_MAP()

private:
    // Names kept for the LPCTSTR members above.
    CString m_strAppName;
    CString m_strRegistryKey;
    CString m_strExeName;
    CString m_strHelpFilePath;
    CString m_strCmdLine;
    CStringArray m_arguments;
    std::vector<CDocTemplate*> m_templates;
    std::shared_ptr<QPrinter> m_printer;
    void UpdateAppName();
};

// The application object of the process (null before it is constructed).
CWinApp* AfxGetApp();
// The standard entry: the Qt application, the locale, InitInstance, Run.
int AfxWinMain(int argc, char* argv[]);
// Hosting of controls (the graph control registers itself); nothing else to enable.
inline void AfxEnableControlContainer() {}
// The path made absolute (the recent-file list keeps absolute paths).
CString AfxFullPath(LPCTSTR lpszFileIn);
