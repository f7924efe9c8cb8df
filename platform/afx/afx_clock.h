// The one clock of the program: wall time ("now", "today") and the 32-bit millisecond tick
// count. Tests replace it so that nothing depends on the real date or on timing.
#pragma once

#include <ctime>

#include "afx/afx_types.h"

time_t AfxClockNow();
DWORD AfxClockTicks();

// Test seam: a fake clock that stands still until advanced.
void AfxClockSetFake(time_t now, DWORD ticks = 0);
void AfxClockAdvance(DWORD milliseconds);
void AfxClockReset();   // back to the real clock
bool AfxClockIsFake();
