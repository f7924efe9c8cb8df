// Texts and orders that the equipment dialogs' rows share.
#pragma once

#include "afx/CString.h"

class VClockParser;
class VEntry;
class VSetup;

namespace equipment_rows {

// The entry's date in the settings' date format and, unless the entry has no start time, the
// gap and the start on the clock.
CString EntryDateText(const VEntry& entry, const VSetup* setup, const VClockParser& clock, LPCTSTR gap);

// Byte-wise order of two names, a missing one counting as empty: below 0, 0 or above 0.
int CompareNames(LPCTSTR first, LPCTSTR second);

} // namespace equipment_rows
