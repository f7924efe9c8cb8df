// Opening a file with the program the desktop associates with it, asking whether there is
// such a program, and the help hook. No shell runs: the file goes to the desktop's opener as
// one argument, and the association query runs with an argument list.
#pragma once

#include <functional>

#include "afx/CString.h"

// ShellExecute and FindExecutable results: above 32 is success.
constexpr int SE_ERR_FNF = 2;
constexpr int SE_ERR_ACCESSDENIED = 5;
constexpr int SE_ERR_NOASSOC = 31;
constexpr int SW_SHOWNORMAL = 1;

// Opens an existing regular file through the opener. SE_ERR_FNF for a missing file,
// SE_ERR_ACCESSDENIED for one that is not a regular file (a folder), SE_ERR_NOASSOC when the
// opener fails (it cannot be started, or it answers that no program takes the file), 33 on
// success.
int AfxShellOpenFile(LPCTSTR path);
// "open" (or no verb) only; any other verb gives SE_ERR_NOASSOC. Parameters and folder are
// not used: the program opens documents, never starts programs.
HINSTANCE ShellExecuteA(HWND owner, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR directory, INT showCmd);

// TRUE when the file exists as a regular file and the desktop names a default application for
// its type (the application's desktop file name goes to *program); TRUE for any existing
// regular file when the desktop cannot be asked.
BOOL AfxFindAssociatedProgram(LPCTSTR path, CString* program = nullptr);
// result receives the program name (at most 260 bytes with the terminator, as MAX_PATH).
// A relative file name is taken from directory when that is an existing folder.
HINSTANCE FindExecutableA(LPCSTR file, LPCSTR directory, LPSTR result);

// Help: HELP_CONTEXT opens <data folder>/help/<context>.html through the opener when that page
// exists; the other commands open its index.html. Without the page the call is only traced.
constexpr UINT HELP_CONTEXT = 0x0001;
constexpr UINT HELP_QUIT = 0x0002;
constexpr UINT HELP_FINDER = 0x000B;
constexpr UINT HELP_PARTIALKEY = 0x0105;
BOOL AfxWinHelp(DWORD_PTR data, UINT command);
// The help file name is not used: every help page is in the data folder's help folder.
BOOL WinHelpA(HWND owner, LPCSTR helpFile, UINT command, DWORD_PTR data);

// Test seams; an empty function goes back to the desktop's own.
// The opener gets an absolute path and returns whether it could start the desktop's program.
using AfxShellOpener = std::function<bool(const CString& path)>;
void AfxSetShellOpener(AfxShellOpener opener);
// The desktop's default application for a MIME type: available FALSE when it cannot be
// asked, an empty application when it names none.
struct CMimeDefault {
    BOOL available = FALSE;
    CString application;
};
using AfxMimeDefaultQuery = std::function<CMimeDefault(const CString& mimeType)>;
void AfxSetMimeDefaultQuery(AfxMimeDefaultQuery query);
// Receives every help call in place of opening a page.
using AfxHelpSink = std::function<void(UINT command, DWORD_PTR data)>;
void AfxSetHelpSink(AfxHelpSink sink);
