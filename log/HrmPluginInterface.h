// The nine functions a monitor plug-in exports, declared once for the plug-ins, which define
// them, and for the program, which finds them by name in the loaded library and calls them
// through pointers of exactly these types. Every argument and result is an int or a pointer;
// the caller owns what the pointers point to.
#pragma once

#include "afx/CString.h"

class VHrMonitorData;

#define KIRO_PLUGIN_EXPORT __attribute__((visibility("default")))

extern "C" {
// The text naming the plug-in and its revision.
KIRO_PLUGIN_EXPORT int GetRevision(CString* text);
// The interface version the plug-in was built for.
KIRO_PLUGIN_EXPORT int GetDllVersion();
// 1 when the plug-in serves the model: its recording is emptied and prepared. Called again after
// every load, since every recording that loads the library shares its state.
KIRO_PLUGIN_EXPORT int InitDll(int modelId);
// which 0: the initial state of "Save data in database file".
KIRO_PLUGIN_EXPORT int SetFlags(int which, int value);
// The starting folder of the plug-in's file dialog.
KIRO_PLUGIN_EXPORT int SetDefaultPath(CString* folder);
// The interactive read into the caller's recording: 1 read, 0 cancelled, negative failed.
KIRO_PLUGIN_EXPORT int GetMonitorData(VHrMonitorData* out);
// The path of the file last chosen or given.
KIRO_PLUGIN_EXPORT int GetDatapathName(CString* path);
// Reads the file without dialogs into the caller's recording, honouring its flags.
KIRO_PLUGIN_EXPORT int LoadDataFromFile(CString* path, VHrMonitorData* io);
// The number of the last failure, 0 when none.
KIRO_PLUGIN_EXPORT int GetDllError();
}

namespace hrm_plugin {

using GetRevisionFn = decltype(&::GetRevision);
using GetDllVersionFn = decltype(&::GetDllVersion);
using InitDllFn = decltype(&::InitDll);
using SetFlagsFn = decltype(&::SetFlags);
using SetDefaultPathFn = decltype(&::SetDefaultPath);
using GetMonitorDataFn = decltype(&::GetMonitorData);
using GetDatapathNameFn = decltype(&::GetDatapathName);
using LoadDataFromFileFn = decltype(&::LoadDataFromFile);
using GetDllErrorFn = decltype(&::GetDllError);

// Results of the plug-in calls.
constexpr int kSuccess = 1;
constexpr int kNothingRead = 0;
constexpr int kFailedWithError = -1;

} // namespace hrm_plugin
