// The application object's services that the data model calls: the log, the message boxes,
// month and user-sport names, the active settings record and profile values. The program's
// application object derives from this class and installs itself with KiroSetApp; until then
// (and in tests) a default instance answers.
#pragma once

#include <memory>

#include "afx/CString.h"
#include "afx/afx_stream.h"

class VSetup;

// Log levels; 0 only formats.
enum : int {
    LOG_FORMAT_ONLY = 0,
    LOG_FATAL = 1,
    LOG_ERROR = 2,
    LOG_WARNING = 3,
    LOG_INFORMATION = 4,
    LOG_DEBUG = 5,
};

// Style and result bits of the program's message box with a check box.
constexpr UINT MB_DONT_ASK_AGAIN = 0x1000000u;
constexpr UINT MB_DONT_TELL_AGAIN = 0x2000000u;

class CKiroServices {
public:
    CKiroServices();
    virtual ~CKiroServices();
    CKiroServices(const CKiroServices&) = delete;
    CKiroServices& operator=(const CKiroServices&) = delete;

    // ---- log
    // Formats with the program's own codes (%% %s %1 %2 %d %f %p %w) and, when the level is
    // enabled by "Options"/"LogSeverity", appends a numbered entry to the log file. The text
    // stays valid until the next log call.
    LPCTSTR LogV(int level, LPCTSTR format, const CFormatArg* args, size_t count);
    template <typename... Args>
    LPCTSTR Log(int level, LPCTSTR format, const Args&... args)
    {
        const CFormatArg list[] = {CFormatArg(args)..., CFormatArg(0)};
        return LogV(level, format, list, sizeof...(Args));
    }
    // The string-table text of the id as the format.
    template <typename... Args>
    LPCTSTR LogResource(int level, UINT stringId, const Args&... args)
    {
        const CFormatArg list[] = {CFormatArg(args)..., CFormatArg(0)};
        return LogV(level, LoadText(stringId), list, sizeof...(Args));
    }
    // Closes the log file; the next written entry opens it again.
    void CloseLog();

    // ---- message boxes
    // The string-table text with "%1" (and "%2") replaced.
    int MessageBox1(UINT stringId, LPCTSTR insert, UINT type, UINT helpId = 0);
    int MessageBox2(UINT stringId, LPCTSTR insert1, LPCTSTR insert2, UINT type, UINT helpId = 0);
    // The program's box with an optional "Don't ask me again" / "Don't tell me again" check box,
    // captioned with the application title; the result carries the style bit when it was ticked.
    int MessageBoxAsk(LPCTSTR text, UINT type, UINT helpId = 0);
    int MessageBoxCaptioned(LPCTSTR text, UINT type, UINT helpId = 0) { return MessageBoxAsk(text, type, helpId); }
    // Asks whether an empty text field is all right (the editor's dialog number is the key of
    // the settings' warning choices). IDYES without a box when the user silenced it.
    int ConfirmNoText(UINT warningKey, LPCTSTR name, BOOL checkOption);
    // The application title (string 57344).
    CString GetAppTitle() const;

    // ---- names and settings
    // Month 1 to 12 (else "Error"), cut to 9 characters or, abbreviated, to 3. One shared buffer.
    const CString& GetMonthName(int month, BOOL abbreviated);
    // The name of user sport 6 to 14; any other number gives an empty text.
    CString& GetUserSportName(int sport);
    void SetUserSportName(int sport, const CString& name);
    // The active database's settings; defaults until a document hands its own over.
    VSetup* GetSetup();
    void SetSetup(VSetup* setup);

    // ---- profile values
    CString GetProfileString(LPCTSTR section, LPCTSTR key, LPCTSTR defaultValue = nullptr);
    UINT GetProfileInt(LPCTSTR section, LPCTSTR key, int defaultValue);
    // A decimal number; an empty or missing value gives the default.
    float GetProfileFloat(LPCTSTR section, LPCTSTR key, float defaultValue);

protected:
    // The box with a check box is a program dialog; the window side overrides this. The default
    // passes the whole type word to the message-box seam, check-box bits included.
    virtual int ShowCheckMessageBox(LPCTSTR text, LPCTSTR caption, UINT type, UINT helpId);

private:
    static CString LoadText(UINT stringId);
    // Opens the log file for appending; FALSE (reported once per run) when it cannot be opened.
    bool OpenLog();
    void WriteLogEntry(int level, const CString& text);

    afx_ofstream m_log;
    int m_logCount = 0;
    bool m_logOpenFailureReported = false;
    static constexpr int kUserSports = 9;
    static constexpr int kFirstUserSport = 6;
    CString m_userSportNames[kUserSports];
    VSetup* m_pSetup = nullptr;
    std::unique_ptr<VSetup> m_defaultSetup;
};

// The application object of the program (the default instance until one is installed).
CKiroServices& KiroApp();
// Installs the application object; null goes back to the default instance.
void KiroSetApp(CKiroServices* app);
