/*
 * Implements the exception classes' error text and the throw helpers. Each subclass's
 * GetErrorMessage builds its text from a fixed string or a cause-indexed table and hands it to
 * CopyMessage, which truncates it into the caller's buffer. The base class yields an empty message
 * and FALSE. GetErrorText and ReportError sit on top of that virtual call, and ReportError sends
 * the text to an installed hook or else to a message box. OS errno values map onto file causes
 * through OsErrorToException, and each throw helper throws a pointer to a newly allocated
 * exception object.
 */
#include "afx/afx_exceptions.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "afx/afx_msgbox.h"

IMPLEMENT_DYNAMIC(CException, CObject)
IMPLEMENT_DYNAMIC(CArchiveException, CException)
IMPLEMENT_DYNAMIC(CFileException, CException)
IMPLEMENT_DYNAMIC(CMemoryException, CException)
IMPLEMENT_DYNAMIC(CResourceException, CException)
IMPLEMENT_DYNAMIC(CUserException, CException)
IMPLEMENT_DYNAMIC(CNotSupportedException, CException)
IMPLEMENT_DYNAMIC(CInternetException, CException)

namespace afx_exception_detail {

// Copies text into a caller's buffer of maxChars characters, always terminated.
BOOL CopyMessage(const CString& text, LPTSTR buf, UINT maxChars, UINT* helpContext)
{
    // The help context is cleared even when the buffer is unusable, so a caller never reads an
    // unset value.
    if (helpContext)
        *helpContext = 0;
    if (!buf || maxChars == 0)
        return FALSE;
    // One slot is kept for the terminator. With maxChars 5 and a 12-character text, 4 characters
    // are copied and buf[4] gets the null.
    size_t n = std::min((size_t)text.GetLength(), (size_t)maxChars - 1);
    std::memcpy(buf, text.GetString(), n);
    buf[n] = '\0';
    return TRUE;
}

const char* ArchiveCauseText(int cause)
{
    // Returns fixed text for each archive cause, and any unlisted cause gets the generic default.
    switch (cause) {
    case CArchiveException::none: return "No error occurred.";
    case CArchiveException::readOnly: return "Tried to write to an archive file that is being read.";
    case CArchiveException::endOfFile: return "End of archive file found while reading data.";
    case CArchiveException::writeOnly: return "Tried to read from an archive file that is being written.";
    case CArchiveException::badIndex: return "Bad index found in the archive file.";
    case CArchiveException::badClass: return "Bad class found in the archive file.";
    case CArchiveException::badSchema: return "Bad schema number found in the archive file.";
    default: return "An unknown error occurred while reading or writing the archive file.";
    }
}

// "%s" takes the file name.
const char* FileCauseText(int cause)
{
    // Only the none text lacks a %s, so for it the file name passed to Format is simply ignored.
    switch (cause) {
    case CFileException::none: return "No error occurred.";
    case CFileException::fileNotFound: return "The file %s was not found.";
    case CFileException::badPath: return "The path of %s is not valid.";
    case CFileException::tooManyOpenFiles: return "%s could not be opened: too many files are open.";
    case CFileException::accessDenied: return "Access to %s was denied.";
    case CFileException::invalidFile: return "%s is not open.";
    case CFileException::removeCurrentDir: return "%s could not be removed: it is the current folder.";
    case CFileException::directoryFull: return "%s could not be created: the folder is full.";
    case CFileException::badSeek: return "A position could not be set in %s.";
    case CFileException::hardIO: return "A hardware error occurred while accessing %s.";
    case CFileException::sharingViolation: return "%s is in use by another program.";
    case CFileException::lockViolation: return "A locked region of %s was accessed.";
    case CFileException::diskFull: return "The disk is full while writing %s.";
    case CFileException::endOfFile: return "Tried to read %s past its end.";
    default: return "An unknown error occurred while accessing %s.";
    }
}

AfxReportErrorHook g_reportErrorHook = nullptr;

} // namespace afx_exception_detail

// ---- CException

BOOL CException::GetErrorMessage(LPTSTR buf, UINT maxChars, UINT* helpContext) const
{
    // This call only clears the help context and empties the buffer, and the FALSE return tells
    // callers there is no message.
    afx_exception_detail::CopyMessage(CString(), buf, maxChars, helpContext);
    return FALSE;
}

CString CException::GetErrorText() const
{
    char buf[1024];
    // Text longer than 1023 characters is cut off. A FALSE result yields an empty string, which
    // ReportError replaces with a fallback sentence.
    return GetErrorMessage(buf, sizeof buf) ? CString(buf) : CString();
}

int CException::ReportError(UINT type, UINT helpId) const
{
    CString text = GetErrorText();
    if (text.IsEmpty())
        text = "No error message is available.";
    // An installed hook replaces the message box entirely, and its return value goes back to the
    // caller.
    if (afx_exception_detail::g_reportErrorHook)
        return afx_exception_detail::g_reportErrorHook(text, type, helpId);
    return AfxShowMessageBox(text, nullptr, type, helpId);
}

// Passing null restores the message box.
void AfxSetReportErrorHook(AfxReportErrorHook hook) { afx_exception_detail::g_reportErrorHook = hook; }

// ---- CArchiveException

CArchiveException::CArchiveException(int cause, LPCTSTR fileName) : m_cause(cause), m_strFileName(fileName) {}

BOOL CArchiveException::GetErrorMessage(LPTSTR buf, UINT maxChars, UINT* helpContext) const
{
    // The stored file name does not appear in archive messages.
    return afx_exception_detail::CopyMessage(afx_exception_detail::ArchiveCauseText(m_cause), buf, maxChars, helpContext);
}

// ---- CFileException

CFileException::CFileException(int cause, LONG osError, LPCTSTR fileName)
    : m_cause(cause), m_lOsError(osError), m_strFileName(fileName)
{
}

BOOL CFileException::GetErrorMessage(LPTSTR buf, UINT maxChars, UINT* helpContext) const
{
    CString text;
    // An empty name is substituted, so fileNotFound gives "The file an unnamed file was not
    // found."
    text.Format(afx_exception_detail::FileCauseText(m_cause),
                m_strFileName.IsEmpty() ? "an unnamed file" : m_strFileName.GetString());
    return afx_exception_detail::CopyMessage(text, buf, maxChars, helpContext);
}

int CFileException::OsErrorToException(LONG osError)
{
    // Several errno values share one cause, for example EEXIST counts as accessDenied, and any
    // unlisted value becomes genericException.
    switch (osError) {
    case 0: return none;
    case ENOENT: return fileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG: return badPath;
    case EMFILE:
    case ENFILE: return tooManyOpenFiles;
    case EACCES:
    case EPERM:
    case EROFS:
    case EEXIST: return accessDenied;
    case ENOSPC: return diskFull;
    case EIO: return hardIO;
    default: return genericException;
    }
}

// Always throws: a caller only comes here after a failure, so errno 0 is a generic failure
// rather than a silent success.
void CFileException::ThrowOsError(LONG osError, LPCTSTR fileName)
{
    int cause = OsErrorToException(osError);
    AfxThrowFileException(cause == none ? genericException : cause, osError, fileName);
}

// ---- the rest

BOOL CMemoryException::GetErrorMessage(LPTSTR buf, UINT maxChars, UINT* helpContext) const
{
    return afx_exception_detail::CopyMessage("Out of memory.", buf, maxChars, helpContext);
}

BOOL CResourceException::GetErrorMessage(LPTSTR buf, UINT maxChars, UINT* helpContext) const
{
    return afx_exception_detail::CopyMessage("A required resource was not available.", buf, maxChars, helpContext);
}

BOOL CNotSupportedException::GetErrorMessage(LPTSTR buf, UINT maxChars, UINT* helpContext) const
{
    return afx_exception_detail::CopyMessage("An unsupported operation was attempted.", buf, maxChars, helpContext);
}

// Each helper throws a pointer from new, so a catch clause must take the pointer type to receive
// it.
void AfxThrowArchiveException(int cause, LPCTSTR fileName) { throw new CArchiveException(cause, fileName); }

void AfxThrowFileException(int cause, LONG osError, LPCTSTR fileName)
{
    throw new CFileException(cause, osError, fileName);
}

// These exceptions carry no cause, file name or OS error.
void AfxThrowMemoryException() { throw new CMemoryException; }
void AfxThrowResourceException() { throw new CResourceException; }
void AfxThrowUserException() { throw new CUserException; }
void AfxThrowNotSupportedException() { throw new CNotSupportedException; }
