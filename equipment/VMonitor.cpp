/*
 * Holds one heart-rate monitor's settings and the list of monitors, and moves them through the
 * archive, the XML export and the 3.x import. Besides text fields, flag bits and heart-rate and
 * recovery ranges, a monitor keeps a current wheel size and a map from bike id to a corrected
 * size; GetCorrection derives a ratio from the two. Loading reads the interface type and the sizes
 * only when the archive's revision includes them, so older files leave those fields unchanged. The
 * list adds removal and counting of corrections per bike, and stores the default monitor id after
 * the records.
 */
#include "equipment/VMonitor.h"

#include <memory>

#include "afx/CArchive.h"
#include "core/Import3xRecords.h"
#include "core/VRevisionLevel.h"
#include "core/VXmlWriter.h"

IMPLEMENT_SERIAL(VMonitor, VBaseName, 1)
IMPLEMENT_SERIAL(VMonitorList, VBaseNameList, 1)

namespace monitor_detail {

// Files up to 114 have no interface type; files before 120 no sizes.
constexpr WORD kRevisionWithoutInterface = 114;
constexpr WORD kRevisionSizes = 120;
// The 3.x form holds flag bits 0 to 4 as one byte each, and no lap count: its monitors come in
// with the one lap they always did.
constexpr int kFlagBytes3x = 5;
constexpr WORD kLapCount3x = 1;

const char* const kTimeFormats[VMonitor::TimeFormatCount] = {"hh:mm:ss", "hh:mm", "mmm", "hh:mm:s0"};

} // namespace monitor_detail

// ---- VMonitor

VMonitor::VMonitor(const VMonitor& other) : VBaseName(other)
{
    // The base copy constructor has already copied the name part; CopyFields copies the rest and
    // is shared with CopyValues.
    CopyFields(other);
}

void VMonitor::CopyValues(const VMonitor& other)
{
    // Without this check, copying onto itself would empty m_corrections in CopyFields before
    // reading it back, losing the whole map.
    if (this == &other)
        return;
    VBaseName::CopyValues(other);
    CopyFields(other);
}

void VMonitor::CopyFields(const VMonitor& other)
{
    m_strBrand = other.m_strBrand;
    m_strSerial = other.m_strSerial;
    m_strDescription = other.m_strDescription;
    m_nFlags = other.m_nFlags;
    m_nInterfaceType = other.m_nInterfaceType;
    m_wLapCount = other.m_wLapCount;
    m_wZoneCount = other.m_wZoneCount;
    m_wMaxHeartRate = other.m_wMaxHeartRate;
    m_wMinHeartRate = other.m_wMinHeartRate;
    m_wMaxRecovery = other.m_wMaxRecovery;
    m_wMinRecovery = other.m_wMinRecovery;
    m_nLapFormat = other.m_nLapFormat;
    m_nZoneFormat = other.m_nZoneFormat;
    m_fCurrentSize = other.m_fCurrentSize;
    // The map is emptied and rebuilt entry by entry, so bikes missing from the source do not
    // remain.
    m_corrections.RemoveAll();
    WORD bike;
    float size;
    for (POSITION pos = other.m_corrections.GetStartPosition(); pos;) {
        other.m_corrections.GetNextAssoc(pos, bike, size);
        m_corrections.SetAt(bike, size);
    }
}

BOOL VMonitor::TestFlag(int bit) const
{
    // Bits outside 0 to 31 read as unset, which avoids an undefined shift; the unsigned mask lets
    // bit 31 be tested.
    return bit >= 0 && bit < 32 && ((DWORD)m_nFlags & (1u << bit)) != 0;
}

void VMonitor::SetFlag(int bit, BOOL on)
{
    if (bit < 0 || bit >= 32)
        return;
    const DWORD mask = 1u << bit;
    // Setting bit 31 through the DWORD mask sets the sign bit of the int.
    m_nFlags = (int)(on ? ((DWORD)m_nFlags | mask) : ((DWORD)m_nFlags & ~mask));
}

// Any index out of range falls back to the first format, so the result always points into
// kTimeFormats.
const char* VMonitor::GetTimeFormatName(int index)
{
    if (index < 0 || index >= TimeFormatCount)
        index = 0;
    return monitor_detail::kTimeFormats[index];
}

float VMonitor::GetCorrection(WORD bikeId, BOOL raw) const
{
    constexpr float kNone = -1.0f;
    // A ratio needs a positive current size; a NaN size also fails this test and gives -1.
    if (!raw && !(m_fCurrentSize > 0.0f))
        return kNone;
    float size;
    if (!m_corrections.Lookup(bikeId, size))
        return kNone;
    // Example: a stored 2100 with a current size of 2000 gives 1.05, while raw returns 2100.
    return raw ? size : size / m_fCurrentSize;
}

void VMonitor::SetCorrection(WORD bikeId, float size)
{
    // Sizes down to -0.1 are kept, so 0 can be stored. Anything lower, such as the -1 that
    // RemoveBikeCorrections passes, deletes the bike's entry.
    if (size >= -0.1f)
        m_corrections.SetAt(bikeId, size);
    else
        m_corrections.RemoveKey(bikeId);
}

BOOL VMonitor::HasCorrection(WORD bikeId) const
{
    float size;
    return m_corrections.Lookup(bikeId, size);
}

void VMonitor::SetHeartRateRange(WORD maximum, WORD minimum)
{
    m_wMaxHeartRate = maximum;
    m_wMinHeartRate = minimum;
}

void VMonitor::SetRecoveryRange(WORD maximum, WORD minimum)
{
    m_wMaxRecovery = maximum;
    m_wMinRecovery = minimum;
}

void VMonitor::Serialize(CArchive& ar)
{
    VBaseName::Serialize(ar);
    if (ar.IsStoring()) {
        // Storing always writes every field, including those that older revisions skip on loading.
        ar << m_strBrand << m_strSerial << m_strDescription << m_nFlags;
        ar << m_wLapCount << m_wZoneCount << m_wMaxHeartRate << m_wMinHeartRate << m_wMaxRecovery << m_wMinRecovery;
        ar << (WORD)m_nLapFormat << (WORD)m_nZoneFormat;
        ar << m_nInterfaceType << m_fCurrentSize;
        m_corrections.Serialize(ar);
        return;
    }
    ar >> m_strBrand >> m_strSerial >> m_strDescription >> m_nFlags;
    ar >> m_wLapCount >> m_wZoneCount >> m_wMaxHeartRate >> m_wMinHeartRate >> m_wMaxRecovery >> m_wMinRecovery;
    WORD lapFormat, zoneFormat;
    ar >> lapFormat >> zoneFormat;
    m_nLapFormat = lapFormat;
    m_nZoneFormat = zoneFormat;
    // Fields added in later revisions are read only when the archive's revision has them;
    // otherwise they keep their current values.
    const WORD revision = VRevisionLevel::GetRevision(ar);
    // Example: revision 114 reads neither the interface type nor the sizes, 119 reads only the
    // interface type, and 120 reads both.
    if (revision > monitor_detail::kRevisionWithoutInterface)
        ar >> m_nInterfaceType;
    if (revision >= monitor_detail::kRevisionSizes) {
        ar >> m_fCurrentSize;
        m_corrections.Serialize(ar);
    }
}

void VMonitor::ExportXml(VXmlWriter& writer) const
{
    writer.BeginElement("hrm");
    VBaseName::ExportXml(writer);
    writer.WriteText("brand", m_strBrand);
    writer.WriteText("serial-number", m_strSerial);
    writer.WriteText("description", m_strDescription);
    // Only these three flags are exported, each as 0 or 1.
    writer.WriteInt("flag-target-zones", TestFlag(flagTargetZones) ? 1 : 0);
    writer.WriteInt("flag-zone-timers", TestFlag(flagZoneTimers) ? 1 : 0);
    writer.WriteInt("flag-recovery", TestFlag(flagRecoveryTimer) ? 1 : 0);
    writer.EndElement();
}

void VMonitor::ImportObject3x(CFile& file)
{
    VBaseName::Import3x(file);
    Read3xText(file, m_strBrand);
    Read3xText(file, m_strSerial);
    // The 3.x flag bytes map in order onto bits 0 to 4, with any nonzero byte setting its bit.
    // Higher bits keep their values.
    for (int bit = 0; bit < monitor_detail::kFlagBytes3x; ++bit)
        SetFlag(bit, Read3xValue<BYTE>(file) != 0);
    m_wLapCount = monitor_detail::kLapCount3x;
    Read3x(file, m_wZoneCount);
    Read3x(file, m_wMaxHeartRate);
    Read3x(file, m_wMinHeartRate);
    Read3x(file, m_wMaxRecovery);
    Read3x(file, m_wMinRecovery);
    m_nLapFormat = Read3xValue<short>(file);
    // The interface type, sizes, corrections and description are not in the 3.x form, so they keep
    // their current values.
    m_nZoneFormat = Read3xValue<short>(file);
}

// ---- VMonitorList

VMonitorList::VMonitorList() { SetRecordClass(RUNTIME_CLASS(VMonitor)); }

int VMonitorList::RemoveBikeCorrections(WORD bikeId)
{
    int removed = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VMonitor* monitor = MonitorAt(GetNext(pos));
        // The test comes first so that only monitors that held the bike are counted; SetCorrection
        // with -1 then removes the entry.
        if (monitor->HasCorrection(bikeId)) {
            monitor->SetCorrection(bikeId, -1.0f);
            ++removed;
        }
    }
    return removed;
}

int VMonitorList::CountWithCorrection(WORD bikeId, int sensorFilter, CWordArray* ids) const
{
    int count = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        const VMonitor* monitor = MonitorAt(GetNext(pos));
        if (!monitor->HasCorrection(bikeId))
            continue;
        const BOOL front = monitor->TestFlag(VMonitor::flagFrontSpeedSensor);
        // sensorFront keeps only monitors with the front-sensor flag, and sensorNotFront only
        // those without it; any other filter value keeps all of them.
        if ((sensorFilter == sensorFront && !front) || (sensorFilter == sensorNotFront && front))
            continue;
        ++count;
        // Ids are appended without clearing, so earlier contents of the array stay; a null pointer
        // skips collecting.
        if (ids)
            ids->Add(monitor->GetID());
    }
    return count;
}

void VMonitorList::Serialize(CArchive& ar)
{
    VBaseNameList::Serialize(ar);
    // The default monitor id follows the records in both directions.
    if (ar.IsStoring())
        ar << m_wDefaultMonitor;
    else
        ar >> m_wDefaultMonitor;
}

void VMonitorList::ExportXml(VXmlWriter& writer, CWaitProgress* wait) const
{
    writer.BeginElement("hrms");
    VBaseNameList::ExportXml(writer, wait);
    writer.EndElement();
}

void VMonitorList::ImportList3x(CFile& file)
{
    Import3x(file);
    // The 3.x count is a signed short, so a zero or negative count reads no monitors. The loop
    // also stops when the file runs out.
    short count = Read3xValue<short>(file);
    for (int i = 0; i < count && Is3xDataLeft(file); ++i) {
        auto monitor = std::make_unique<VMonitor>();
        monitor->ImportObject3x(file);
        Insert(monitor.release());
    }
}
