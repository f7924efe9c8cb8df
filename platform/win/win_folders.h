// The folders the program works with: where it is installed, where its data and plug-ins
// live, the user's own folders (XDG), the temporary folder, and where a Windows default path
// such as "C:\Kiro.log" lands. Folders are returned without a trailing '/'. The temporary
// folder is the file layer's AfxGetTempFolder (afx/CFile.h).
#pragma once

#include "afx/CFile.h"
#include "afx/CString.h"

#include <vector>

// The environment variable's value, empty when it is not set.
CString AfxGetEnv(LPCSTR name);

// The running program file (/proc/self/exe) and its folder.
CString AfxGetProgramPath();
CString AfxGetProgramFolder();

// Installed: <prefix>/share/kiro32 beside <prefix>/bin. Build tree: data/ beside the program.
CString AfxGetDataFolder();
// Installed: <prefix>/lib/kiro32/plugins. Build tree: plugins/ beside the program.
CString AfxGetPluginFolder();
// Test seams: a fixed folder in place of the located one; null or empty goes back to locating.
void AfxSetDataFolder(LPCTSTR folder);
void AfxSetPluginFolder(LPCTSTR folder);

// The user's folders: $HOME, $XDG_CONFIG_HOME (~/.config), $XDG_STATE_HOME (~/.local/state),
// $XDG_DATA_HOME (~/.local/share). A relative XDG value is ignored, as the XDG rules say.
CString AfxGetHomeFolder();
CString AfxGetUserConfigFolder();
CString AfxGetUserStateFolder();
CString AfxGetUserDataFolder();
// $XDG_RUNTIME_DIR; empty when it is not set.
CString AfxGetUserRuntimeFolder();

// The machine's top-level folders as a folder tree shows them in place of the drives: "/", the
// home folder, then each other mounted volume whose root is a folder, each once, in the order
// the system lists the volumes.
std::vector<CString> AfxGetRootFolders();

// Maps a Windows default path (one with a drive letter) to its place on this system: a log
// file goes to the user's state folder ($XDG_STATE_HOME/kiro32/<name>.log, created so the log
// can be opened for appending), any other drive path (a default folder such as "C:\" or a
// program-files folder) becomes the home folder. Other paths come back unchanged.
CString AfxMapWindowsPath(LPCTSTR path);
