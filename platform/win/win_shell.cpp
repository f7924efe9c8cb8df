/*
 * Emulates ShellExecute, FindExecutable and WinHelp on the desktop's xdg tools. Each path is made
 * absolute and checked with stat first, so only an existing regular file reaches the opener.
 * Result codes follow ShellExecute, where a value above 32 means success. The opener, the MIME
 * query and the help handler can each be replaced through the setters; when none is set, the code
 * falls back to xdg-open, xdg-mime or the help pages in the data folder.
 */
#include "win/win_shell.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

#include <QMimeDatabase>
#include <QProcess>
#include <QString>
#include <QStringList>

#include "afx/afx_text.h"
#include "win/win_buffer.h"
#include "win/win_folders.h"

namespace win_shell_detail {

// A ShellExecute result above 32 is success, so 33 is the smallest such code.
constexpr int kShellSuccess = 33;
constexpr int kQueryTimeoutMs = 3000;
// How long the opener has to say that no program takes the file.
constexpr int kOpenerAnswerMs = 2000;
constexpr size_t kMaxPath = 260;

AfxShellOpener g_opener;
AfxMimeDefaultQuery g_mimeQuery;
AfxHelpSink g_helpSink;

QString ToQString(const CString& text) { return QString::fromUtf8(text.GetString(), text.GetLength()); }

// The desktop's opener, started without a shell; the path is one argument and absolute, so
// it can never be read as an option. Its exit status tells whether a program took the file (it
// writes why not to standard error only). Without a desktop environment it runs the viewer itself
// and ends with it: still running after a while means the file is shown, and the opener is left
// to end on its own, however long the viewer stays open.
bool DesktopOpen(const CString& path)
{
    // On the heap because an opener still running after the wait outlives this call; deleteLater
    // reclaims it when it exits.
    auto* opener = new QProcess;
    // Forwarded channels let the opener's messages reach this program's standard error; its input
    // is the null device, not the terminal.
    opener->setProcessChannelMode(QProcess::ForwardedChannels);
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->start(QStringLiteral("xdg-open"), QStringList{ToQString(path)});
    if (!opener->waitForStarted()) {
        delete opener;
        return false;
    }
    if (!opener->waitForFinished(kOpenerAnswerMs)) {
        QObject::connect(opener, &QProcess::finished, opener, &QObject::deleteLater);
        return true;
    }
    // A crash or any non-zero exit within the wait counts as not opened.
    const bool opened = opener->exitStatus() == QProcess::NormalExit && opener->exitCode() == 0;
    delete opener;
    return opened;
}

CMimeDefault DesktopMimeDefault(const CString& mimeType)
{
    QProcess query;
    query.start(QStringLiteral("xdg-mime"), QStringList{QStringLiteral("query"), QStringLiteral("default"), ToQString(mimeType)});
    // A hung query is killed and reaped; a timeout or a failed exit both report "not available".
    if (!query.waitForFinished(kQueryTimeoutMs)) {
        query.kill();
        query.waitForFinished();
        return CMimeDefault{};
    }
    if (query.exitStatus() != QProcess::NormalExit || query.exitCode() != 0)
        return CMimeDefault{};
    // Only the first output line is kept, trimmed; empty output gives an available but empty
    // application.
    const QByteArray answer = query.readAllStandardOutput().split('\n').first().trimmed();
    return CMimeDefault{TRUE, CString(answer.constData(), (int)answer.size())};
}

enum class FileKind { missing, regular, folder, other };

FileKind KindOf(const CString& path)
{
    struct stat st {};
    if (path.IsEmpty() || ::stat(path, &st) != 0)
        return FileKind::missing;
    return S_ISREG(st.st_mode) ? FileKind::regular : S_ISDIR(st.st_mode) ? FileKind::folder : FileKind::other;
}

CString AbsolutePath(const CString& path)
{
    if (path.IsEmpty() || path[0] == '/')
        return path;
    // getcwd(nullptr, 0) allocates the buffer, freed below; when it fails, the relative path is
    // kept as given.
    char* cwd = ::getcwd(nullptr, 0);
    CString absolute = cwd ? CString(cwd) + "/" + path : path;
    std::free(cwd);
    return absolute;
}

bool RunOpener(const CString& path)
{
    return g_opener ? g_opener(path) : DesktopOpen(path);
}

HINSTANCE ToHandle(int code) { return reinterpret_cast<HINSTANCE>((INT_PTR)code); }

} // namespace win_shell_detail

using namespace win_shell_detail;

int AfxShellOpenFile(LPCTSTR path)
{
    const CString file = AbsolutePath(CString(path));
    // Example: a missing path gives SE_ERR_FNF, and a folder or device gives SE_ERR_ACCESSDENIED.
    switch (KindOf(file)) {
    case FileKind::missing:
        return SE_ERR_FNF;
    case FileKind::folder:
    case FileKind::other:
        return SE_ERR_ACCESSDENIED;
    case FileKind::regular:
        break;
    }
    if (!RunOpener(file)) {
        TRACE("ShellExecute: no program could open %s\n", file.GetString());
        return SE_ERR_NOASSOC;
    }
    return kShellSuccess;
}

HINSTANCE ShellExecuteA(HWND, LPCSTR operation, LPCSTR file, LPCSTR, LPCSTR, INT)
{
    // A null or empty verb means "open", as in Win32; any other verb, such as "print", gives
    // SE_ERR_NOASSOC.
    if (operation && *operation && AfxStrICmp(operation, "open") != 0)
        return ToHandle(SE_ERR_NOASSOC);
    return ToHandle(AfxShellOpenFile(file));
}

BOOL AfxFindAssociatedProgram(LPCTSTR path, CString* program)
{
    const CString file = AbsolutePath(CString(path));
    if (KindOf(file) != FileKind::regular)
        return FALSE;
    const QString mimeType = QMimeDatabase().mimeTypeForFile(ToQString(file)).name();
    const CString type(mimeType.toUtf8().toStdString());
    const CMimeDefault answer = g_mimeQuery ? g_mimeQuery(type) : DesktopMimeDefault(type);
    // When the desktop cannot be asked, the file still counts as openable, with xdg-open as its
    // program; an available but empty answer gives FALSE.
    if (!answer.available) {
        if (program)
            *program = "xdg-open";
        return TRUE;
    }
    if (program)
        *program = answer.application;
    return !answer.application.IsEmpty();
}

HINSTANCE FindExecutableA(LPCSTR file, LPCSTR directory, LPSTR result)
{
    CString path(file);
    // The directory applies only to a relative name and only when it is an existing folder;
    // clearing result first leaves it empty on every failure.
    if (!path.IsEmpty() && path[0] != '/' && KindOf(CString(directory)) == FileKind::folder)
        path = CString(directory) + "/" + path;
    if (result)
        *result = '\0';
    CString program;
    if (KindOf(AbsolutePath(path)) == FileKind::missing)
        return ToHandle(SE_ERR_FNF);
    if (!AfxFindAssociatedProgram(path, &program))
        return ToHandle(SE_ERR_NOASSOC);
    AfxCopyToBuffer(program, result, kMaxPath);
    return ToHandle(kShellSuccess);
}

BOOL AfxWinHelp(DWORD_PTR data, UINT command)
{
    if (g_helpSink) {
        g_helpSink(command, data);
        return TRUE;
    }
    // Example: HELP_CONTEXT with data 42 opens <data>/help/42.html; every other command but
    // HELP_QUIT opens the index page.
    if (command == HELP_QUIT)
        return TRUE;
    CString page;
    if (command == HELP_CONTEXT)
        page.Format("%s/help/%u.html", AfxGetDataFolder().GetString(), (unsigned)data);
    else
        page = AfxGetDataFolder() + "/help/index.html";
    if (KindOf(page) != FileKind::regular) {
        TRACE("Help: no page %s (command %u, context %u)\n", page.GetString(), command, (unsigned)data);
        return FALSE;
    }
    return AfxShellOpenFile(page) > 32;
}

BOOL WinHelpA(HWND, LPCSTR, UINT command, DWORD_PTR data) { return AfxWinHelp(data, command); }

void AfxSetShellOpener(AfxShellOpener opener) { g_opener = std::move(opener); }

void AfxSetMimeDefaultQuery(AfxMimeDefaultQuery query) { g_mimeQuery = std::move(query); }

void AfxSetHelpSink(AfxHelpSink sink) { g_helpSink = std::move(sink); }
