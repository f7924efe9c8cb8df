// The class library's exceptions. As there, they are thrown as pointers to heap objects; the
// catcher calls Delete().
#pragma once

#include "afx/afx_object.h"
#include "afx/CString.h"

class CException : public CObject {
    DECLARE_DYNAMIC(CException)
public:
    CException() = default;
    virtual ~CException() = default;
    void Delete() { delete this; }
    // Fills buf with a text that describes the failure; FALSE when there is none.
    virtual BOOL GetErrorMessage(LPTSTR buf, UINT maxChars, UINT* helpContext = nullptr) const;
    // The text of GetErrorMessage, for callers that want a CString.
    CString GetErrorText() const;
    // Shows the failure in a message box (through the message-box hook of the window layer).
    virtual int ReportError(UINT type = 0x10 /*MB_ICONERROR*/, UINT helpId = 0) const;
};

class CArchiveException : public CException {
    DECLARE_DYNAMIC(CArchiveException)
public:
    enum {
        none = 0,
        generic = 1,
        readOnly = 2,
        endOfFile = 3,
        writeOnly = 4,
        badIndex = 5,
        badClass = 6,
        badSchema = 7,
    };
    explicit CArchiveException(int cause = none, LPCTSTR fileName = nullptr);
    BOOL GetErrorMessage(LPTSTR buf, UINT maxChars, UINT* helpContext = nullptr) const override;
    int m_cause;
    CString m_strFileName;
};

class CFileException : public CException {
    DECLARE_DYNAMIC(CFileException)
public:
    enum {
        none = 0,
        genericException = 1,
        fileNotFound = 2,
        badPath = 3,
        tooManyOpenFiles = 4,
        accessDenied = 5,
        invalidFile = 6,
        removeCurrentDir = 7,
        directoryFull = 8,
        badSeek = 9,
        hardIO = 10,
        sharingViolation = 11,
        lockViolation = 12,
        diskFull = 13,
        endOfFile = 14,
    };
    // The class library names the first cause "generic"; both names are kept.
    static constexpr int generic = genericException;
    explicit CFileException(int cause = none, LONG osError = -1, LPCTSTR fileName = nullptr);
    BOOL GetErrorMessage(LPTSTR buf, UINT maxChars, UINT* helpContext = nullptr) const override;
    // Maps an errno value to a cause.
    static int OsErrorToException(LONG osError);
    // Throws the cause of an errno value (errno 0 counts as a generic failure).
    [[noreturn]] static void ThrowOsError(LONG osError, LPCTSTR fileName = nullptr);
    int m_cause;
    LONG m_lOsError;
    CString m_strFileName;
};

class CMemoryException : public CException {
    DECLARE_DYNAMIC(CMemoryException)
public:
    BOOL GetErrorMessage(LPTSTR buf, UINT maxChars, UINT* helpContext = nullptr) const override;
};

class CResourceException : public CException {
    DECLARE_DYNAMIC(CResourceException)
public:
    BOOL GetErrorMessage(LPTSTR buf, UINT maxChars, UINT* helpContext = nullptr) const override;
};

class CUserException : public CException {
    DECLARE_DYNAMIC(CUserException)
};

class CNotSupportedException : public CException {
    DECLARE_DYNAMIC(CNotSupportedException)
public:
    BOOL GetErrorMessage(LPTSTR buf, UINT maxChars, UINT* helpContext = nullptr) const override;
};

class CInternetException : public CException {
    DECLARE_DYNAMIC(CInternetException)
public:
    explicit CInternetException(DWORD error = 0) : m_dwError(error) {}
    DWORD m_dwError;
};

[[noreturn]] void AfxThrowArchiveException(int cause, LPCTSTR fileName = nullptr);
[[noreturn]] void AfxThrowFileException(int cause, LONG osError = -1, LPCTSTR fileName = nullptr);
[[noreturn]] void AfxThrowMemoryException();
[[noreturn]] void AfxThrowResourceException();
[[noreturn]] void AfxThrowUserException();
[[noreturn]] void AfxThrowNotSupportedException();

// The window layer installs the message box that CException::ReportError shows; without one the
// text goes to the trace sink.
typedef int (*AfxReportErrorHook)(const CString& text, UINT type, UINT helpId);
void AfxSetReportErrorHook(AfxReportErrorHook hook);
