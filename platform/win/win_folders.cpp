/*
 * Answers the program's folder questions from the environment, the password database,
 * /proc/self/exe and the mounted volumes. Every located path passes through FromPath, which
 * normalizes it and drops any trailing '/'. The data and plug-in folders prefer the installed
 * layout under the program's prefix and fall back to the build tree beside the program, while a
 * process-wide override set through the test seams wins over both. The XDG folders share one
 * helper that rejects relative values, and AfxMapWindowsPath builds on the state and home folders.
 */
#include "win/win_folders.h"

#include <QFileInfo>
#include <QStorageInfo>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>
#include <vector>

#include "afx/CFile.h"
#include "afx/afx_text.h"

namespace fs = std::filesystem;

namespace win_folders_detail {

constexpr const char* kProgramName = "kiro32";

// Empty means the folder is located afresh on each call; a non-empty value is returned exactly as
// the setter stored it, without normalizing.
CString g_dataFolderOverride;
CString g_pluginFolderOverride;

CString FromPath(const fs::path& p)
{
    // lexically_normal folds "." and ".." without touching the disk, so "/opt/x/bin/../share"
    // becomes "/opt/x/share". The loop stops at one character so the root "/" survives.
    std::string text = p.lexically_normal().string();
    while (text.size() > 1 && text.back() == '/')
        text.pop_back();
    return CString(std::move(text));
}

bool IsFolder(const fs::path& p)
{
    std::error_code ec;
    return fs::is_directory(p, ec);
}

// The installed place when it exists, else the build tree's place when that exists, else the
// installed place (so an error names where the program expected its files).
CString LocateFolder(const fs::path& installed, const fs::path& buildTree)
{
    // Example: with <prefix>/share/<program> absent and bin/data present, the build-tree folder is
    // chosen; when both exist the installed one wins.
    if (!IsFolder(installed) && IsFolder(buildTree))
        return FromPath(buildTree);
    return FromPath(installed);
}

// An XDG folder variable, or home + fallback when it is unset or not absolute.
CString XdgFolder(LPCSTR variable, LPCSTR homeRelative)
{
    CString value = AfxGetEnv(variable);
    // A leading '/' is the only absolute test; "cfg" or "~/cfg" falls back to home plus the
    // fallback.
    if (!value.IsEmpty() && value[0] == '/')
        return FromPath(fs::path(value.str()));
    return FromPath(fs::path(AfxGetHomeFolder().str()) / homeRelative);
}

bool HasDriveLetter(const CString& path)
{
    return path.GetLength() >= 2 && AfxIsAlpha((unsigned char)path[0]) && path[1] == ':';
}

bool EndsWithNoCase(const CString& text, LPCSTR suffix)
{
    const int n = (int)std::strlen(suffix);
    return text.GetLength() >= n && text.Right(n).CompareNoCase(suffix) == 0;
}

} // namespace win_folders_detail

using namespace win_folders_detail;

CString AfxGetEnv(LPCSTR name)
{
    const char* value = name ? std::getenv(name) : nullptr;
    return CString(value ? value : "");
}

CString AfxGetProgramPath()
{
    // Resolved once per process; a failed readlink leaves it empty for the whole run, and
    // AfxGetProgramFolder then answers ".".
    static const CString path = [] {
        std::error_code ec;
        fs::path exe = fs::read_symlink("/proc/self/exe", ec);
        return ec ? CString() : FromPath(exe);
    }();
    return path;
}

CString AfxGetProgramFolder()
{
    const CString path = AfxGetProgramPath();
    return path.IsEmpty() ? CString(".") : FromPath(fs::path(path.str()).parent_path());
}

CString AfxGetDataFolder()
{
    if (!g_dataFolderOverride.IsEmpty())
        return g_dataFolderOverride;
    const fs::path program(AfxGetProgramFolder().str());
    return LocateFolder(program / ".." / "share" / kProgramName, program / "data");
}

CString AfxGetPluginFolder()
{
    if (!g_pluginFolderOverride.IsEmpty())
        return g_pluginFolderOverride;
    const fs::path program(AfxGetProgramFolder().str());
    return LocateFolder(program / ".." / "lib" / kProgramName / "plugins", program / "plugins");
}

void AfxSetDataFolder(LPCTSTR folder) { g_dataFolderOverride = folder; }

void AfxSetPluginFolder(LPCTSTR folder) { g_pluginFolderOverride = folder; }

std::vector<CString> AfxGetRootFolders()
{
    // "/" always comes first; the lambda drops trailing slashes, then skips empty, non-folder and
    // already listed paths, so a home folder that is also a mount root appears once.
    std::vector<CString> folders = {CString("/")};
    auto add = [&folders](QString path) {
        while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
            path.chop(1);
        CString folder(path.toStdString());
        if (!path.isEmpty() && QFileInfo(path).isDir() && std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(folder);
    };
    add(QString::fromStdString(AfxGetHomeFolder().str()));
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes()) {
        if (volume.isValid() && volume.isReady())
            add(volume.rootPath());
    }
    return folders;
}

CString AfxGetHomeFolder()
{
    // An empty or relative $HOME is passed over for the password entry, whose strings go in the 16
    // KiB buffer; any failure ends at "/".
    CString home = AfxGetEnv("HOME");
    if (!home.IsEmpty() && home[0] == '/')
        return home;
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (getpwuid_r(getuid(), &entry, buffer.data(), buffer.size(), &found) == 0 && found && found->pw_dir)
        return CString(found->pw_dir);
    return CString("/");
}

CString AfxGetUserConfigFolder() { return XdgFolder("XDG_CONFIG_HOME", ".config"); }

CString AfxGetUserStateFolder() { return XdgFolder("XDG_STATE_HOME", ".local/state"); }

CString AfxGetUserDataFolder() { return XdgFolder("XDG_DATA_HOME", ".local/share"); }

CString AfxGetUserRuntimeFolder()
{
    CString value = AfxGetEnv("XDG_RUNTIME_DIR");
    return !value.IsEmpty() && value[0] == '/' ? FromPath(fs::path(value.str())) : CString();
}

CString AfxMapWindowsPath(LPCTSTR path)
{
    CString text(path);
    // Only a letter followed by ':' counts, so "C:\Kiro.log" is mapped while "/tmp/a.log" comes
    // back unchanged.
    if (!HasDriveLetter(text))
        return text;
    // Example: "C:\Program Files" does not end in ".log" and becomes the home folder.
    if (!EndsWithNoCase(text, ".log"))
        return AfxGetHomeFolder();
    const fs::path folder = fs::path(AfxGetUserStateFolder().str()) / kProgramName;
    std::error_code ec;
    fs::create_directories(folder, ec);   // a failure shows when the log is opened
    return FromPath(folder / AfxPathFileName(text).str());
}
