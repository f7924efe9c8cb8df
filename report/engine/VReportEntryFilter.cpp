/*
 * Holds eight on/off conditions, tests a training entry against them, and stores and loads them.
 * Test rejects an entry at the first condition that is on and not met. The equipment condition
 * needs the document passed to SetDocument. Loading reads only as many conditions as the file's
 * revision holds and sets the rest to 0.
 */
#include "report/engine/VReportEntryFilter.h"

#include <algorithm>

#include "core/VRevisionLevel.h"
#include "equipment/VEquipment.h"
#include "log/VEntry.h"
#include "report/engine/VReportDocument.h"

IMPLEMENT_SERIAL(VReportEntryFilter, CObject, 1)

namespace entry_filter_detail {
// The first revisions whose files hold the samples and the attachments conditions.
constexpr WORD kRevisionHrmSamples = 115;
constexpr WORD kRevisionAttachments = 120;
} // namespace entry_filter_detail

VReportEntryFilter::VReportEntryFilter(const VReportEntryFilter& other) : CObject() { *this = other; }

VReportEntryFilter& VReportEntryFilter::operator=(const VReportEntryFilter& other)
{
    // Only the conditions are copied. m_pDocument is left as it was, so a copy-constructed filter
    // starts with a null document.
    std::copy(std::begin(other.m_nConditions), std::end(other.m_nConditions), m_nConditions);
    return *this;
}

int VReportEntryFilter::GetCondition(int condition) const
{
    // Out-of-range indexes read as 0. SetCondition ignores them and stores any nonzero value as 1.
    return condition >= 0 && condition < conditionCount ? m_nConditions[condition] : 0;
}

void VReportEntryFilter::SetCondition(int condition, int on)
{
    if (condition >= 0 && condition < conditionCount)
        m_nConditions[condition] = on ? 1 : 0;
}

int VReportEntryFilter::Test(const VEntry& entry) const
{
    if (m_nConditions[condCheckpoints] && !entry.HasCheckPoints())
        return 0;
    // The equipment condition fails for a non-biking entry and when no document is set. Otherwise
    // at least one equipment item must count the entry as used.
    if (m_nConditions[condUsedEquipment]) {
        if (entry.GetSportType() != VEntry::SportBiking || !m_pDocument)
            return 0;
        if (m_pDocument->GetEquipmentList().CountUsedBy(entry) == 0)
            return 0;
    }
    if (m_nConditions[condHrmData] && entry.TestFlag(VEntry::FlagNoHrmData))
        return 0;
    if (m_nConditions[condHrmSamples] && !entry.TestFlag(VEntry::FlagHrmRecording))
        return 0;
    if (m_nConditions[condRaceResult] && !entry.HasRaceResult())
        return 0;
    if (m_nConditions[condTemperature] && entry.TestFlag(VEntry::FlagNoTemperature))
        return 0;
    if (m_nConditions[condNotes] && entry.GetDescription().IsEmpty())
        return 0;
    if (m_nConditions[condAttachments] && entry.GetAttachments().IsEmpty())
        return 0;
    return 1;
}

void VReportEntryFilter::Serialize(CArchive& ar)
{
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        // Storing always writes all eight conditions, whatever revision the filter was loaded
        // from.
        for (int condition : m_nConditions)
            ar << condition;
        return;
    }
    const WORD revision = VRevisionLevel::GetRevision(ar);
    // Revision below 115 reads conditions 0 to 5, revisions 115 to 119 read 0 to 6, and 120 or
    // above reads all eight. Unread conditions stay 0.
    int stored = condHrmSamples;
    if (revision >= entry_filter_detail::kRevisionAttachments)
        stored = conditionCount;
    else if (revision >= entry_filter_detail::kRevisionHrmSamples)
        stored = condAttachments;
    for (int i = 0; i < conditionCount; ++i) {
        m_nConditions[i] = 0;
        if (i < stored)
            ar >> m_nConditions[i];
    }
}
