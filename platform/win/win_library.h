// Loading the monitor plug-ins: LoadLibraryA, GetProcAddress and FreeLibrary on dlopen.
// A plug-in is named by a bare file name as the data files give it ("polar.dll"); it is loaded
// only from the program's plug-in folder (win_folders.h), as the built library "libpolar.so".
#pragma once

#include "afx/CString.h"

// The failure of the last call on this thread, as Win32's GetLastError gives it.
constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_INVALID_HANDLE = 6;
constexpr DWORD ERROR_INVALID_NAME = 123;
constexpr DWORD ERROR_MOD_NOT_FOUND = 126;
constexpr DWORD ERROR_PROC_NOT_FOUND = 127;

DWORD GetLastError();
void SetLastError(DWORD error);

// The library file a plug-in name stands for ("x.dll", case-insensitive ".dll", or "x" ->
// "libx.so"); empty for a name that is not a bare file name (empty, '/', '\', "..").
CString AfxPluginLibraryName(LPCSTR name);

// Null on failure, with GetLastError set and the loader's reason in the trace.
HMODULE LoadLibraryA(LPCSTR fileName);
FARPROC GetProcAddress(HMODULE module, LPCSTR procName);
BOOL FreeLibrary(HMODULE module);
