// The program's one application object: start-up (one copy per user, the profile, the data
// files, the document template, the main frame and its position, the databases of the command
// line, the version check), exit, and the services the whole program calls through it.
#pragma once

#include <memory>

#include "core/KiroServices.h"
#include "core/VFileDataList.h"
#include "gui/afxwin.h"

class CSingleInstanceLock;
class CVersionCheck;

class CKiroApp : public CWinApp, public CKiroServices {
public:
    // The program's own version; the version check compares the server's number with it.
    static constexpr int kVersionNumber = 41005;

    CKiroApp();
    ~CKiroApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

    // The two data files read at start-up.
    VFileDataList* GetHubList() { return &m_hubList; }
    VFileDataList* GetMonitorList() { return &m_monitorList; }

    // Opens the file with the program the desktop associates with it; a failure (a result of 32
    // or below) is shown unless the caller tells it in its own words. Returns the shell's result.
    static int ShellOpenFile(LPCTSTR path, BOOL showFailure = TRUE);
    // Element index (modulo the count) of a comma-separated list of numbers in the profile; the
    // default for an empty value or one that ends before that element.
    int GetProfileListInt(LPCTSTR section, LPCTSTR key, int index, int defaultValue);
    static BOOL IsDirectory(LPCTSTR path);
    // The value of the decimal digits at the start of the text (no sign); 0 without a digit.
    static int LeadingNumber(LPCTSTR text);
    // Returns after the given time; with pumping the window messages are handled meanwhile.
    static void Wait(DWORD milliseconds, BOOL pump);
    // Takes the main window's rectangle for the profile (the main frame calls it on every move
    // and size); nothing during start-up and exit or while the window is minimised.
    void UpdateWindowRect();

    // The profile is one store for both bases.
    using CWinApp::GetProfileInt;
    using CWinApp::GetProfileString;

    afx_msg void OnAppAbout();
    afx_msg void OnAppOptions();
    afx_msg void OnHelpFinder();
    afx_msg void OnHelpHowTo();
    afx_msg void OnUpdateRecentFileMenu(CCmdUI* pCmdUI);

    DECLARE_MESSAGE_MAP()

protected:
    int ShowCheckMessageBox(LPCTSTR text, LPCTSTR caption, UINT type, UINT helpId) override;

    // How long a second copy waits for the first to end.
    DWORD m_dwInstanceWaitMs = 1000;

private:
    BOOL AcquireInstanceLock();
    void ReadDataFiles(const CString& dataFolder);
    void LookUpHelpFile(const CString& dataFolder);
    void LoadRecentFileList();
    void RegisterDocumentTemplate();
    void RestoreWindowPosition();
    BOOL ProcessCommandLine();
    void OpenCommandLineDatabases();
    void StartVersionCheck();
    void SaveWindowPosition();
    void ReleaseInstanceLock();

    std::unique_ptr<CSingleInstanceLock> m_pInstanceLock;
    CRect m_rectWindow;
    BOOL m_bRectValid = FALSE;
    BOOL m_bPositionRestored = FALSE;
    BOOL m_bStartingOrExiting = TRUE;
    CString m_strFaqPath;
    BOOL m_bFaqPresent = FALSE;
    VFileDataList m_hubList;
    VFileDataList m_monitorList;
    std::unique_ptr<CVersionCheck> m_pVersionCheck;
};

// The application object (the services as the window side sees them); null before it is built.
CKiroApp* KiroGetApp();
