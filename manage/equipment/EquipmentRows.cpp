#include "manage/equipment/EquipmentRows.h"

#include <cstring>

#include "core/VSetup.h"
#include "core/VTimeParser.h"
#include "log/VEntry.h"

namespace equipment_rows {

CString EntryDateText(const VEntry& entry, const VSetup* setup, const VClockParser& clock, LPCTSTR gap)
{
    CString text = entry.GetDateTime().Format(setup ? setup->GetDateFormatString().GetString() : nullptr);
    if (!entry.TestFlag(VEntry::FlagNoStartTime)) {
        VClockParser start = clock;
        start.SetSeconds(entry.GetDateTime().GetTime());
        text += gap + start.FormatClock(FALSE);
    }
    return text;
}

int CompareNames(LPCTSTR first, LPCTSTR second) { return std::strcmp(first ? first : "", second ? second : ""); }

} // namespace equipment_rows
