// The Win32 services that are not windows, under the names the program calls them by:
// plug-in loading, opening files with their program, help, the regional settings, the tick
// count, the environment and folders, the per-user profile and the single-instance lock.
#pragma once

#include "afx/afx_clock.h"
#include "win/CProfileStore.h"
#include "win/CSingleInstanceLock.h"
#include "win/win_folders.h"
#include "win/win_library.h"
#include "win/win_regional.h"
#include "win/win_shell.h"

// Milliseconds on a monotonic clock, 32 bits, wrapping as Win32's count does; the program's
// clock, so tests drive it with the fake clock.
inline DWORD GetTickCount() { return AfxClockTicks(); }
