/*
 * Implements the heart-rate recording and its parts (laps, zone swaps and the cyclo-computer
 * summary), each writing its fields to an archive in one fixed order. A recording keeps 64
 * presence flags in two words. The setters, getters, the copy, SetSampleCount and the stored form
 * all consult these flags, so every channel but the heart rate is filled, read, copied and stored
 * only while its bit is set. Serialize handles the flags, file time, correction and file names
 * first. Unless the samples live only in the monitor files, it then handles the samples in the
 * same flag-driven order on both sides. The helpers in hrmdata_detail grow a channel when it is
 * written and give 0 outside it.
 */
#include "log/VHrMonitorData.h"

#include "afx/CArchive.h"
#include "core/VRevisionLevel.h"

IMPLEMENT_SERIAL(VHrmLapData, CObject, 1)
IMPLEMENT_SERIAL(VHrmSwapData, CObject, 1)
IMPLEMENT_SERIAL(VHrmCycloData, CObject, 1)
IMPLEMENT_SERIAL(VHrMonitorData, CObject, 1)

namespace hrmdata_detail {

// Files before these revisions lack the correction factor, or hold one file name as a string.
constexpr WORD kRevisionCorrection = 120;
constexpr WORD kRevisionFileList = 134;
// The flag words: a file written by the program always holds two.
constexpr int kFlagWords = 2;

// The file time of a recording read from no file: the start of 1971, local time. Every training
// entry holds a recording, so it is worked out once, not for each entry a database reads.
const CTime& NoFileTime()
{
    static const CTime time(1971, 1, 1, 0, 0, 0);
    return time;
}

template <class T, class A>
void SetSample(CArray<T, A>& channel, int index, T value)
{
    // A negative index is dropped. An index past the end first grows the channel to index + 1
    // elements, so writing index 5 into a 3-element channel leaves 6 elements, with the new value
    // last.
    if (index < 0)
        return;
    if (index >= channel.GetSize())
        channel.SetSize(index + 1);
    channel[index] = value;
}

template <class T, class A>
T GetSample(const CArray<T, A>& channel, int index)
{
    // Anything out of range, including a negative index or an empty channel, gives T(), which is 0
    // for the number types used here.
    return index >= 0 && index < channel.GetSize() ? channel[index] : T();
}

template <class T>
void SerializeObjectElements(CArchive& ar, T* elements, INT_PTR count)
{
    // Each element reads or writes its own fields in place, with no class information, so a loaded
    // element lands in the array's existing slot.
    for (INT_PTR i = 0; i < count; ++i)
        elements[i].Serialize(ar);
}

} // namespace hrmdata_detail

template <>
void SerializeElements<VHrmLapData>(CArchive& ar, VHrmLapData* laps, INT_PTR count)
{
    // Laps go through their own Serialize as nine 4-byte fields each, which is the 36 bytes the
    // header gives as their least stored size.
    hrmdata_detail::SerializeObjectElements(ar, laps, count);
}

template <>
void SerializeElements<VHrmSwapData>(CArchive& ar, VHrmSwapData* swaps, INT_PTR count)
{
    // A swap is a 4-byte time and a 2-byte zone, the 6 bytes declared for it.
    hrmdata_detail::SerializeObjectElements(ar, swaps, count);
}

// ---- VHrmLapData, VHrmSwapData, VHrmCycloData

void VHrmLapData::Serialize(CArchive& ar)
{
    // Loading reads in exactly the order that storing writes, so a field added to one side must go
    // into the other at the same place.
    if (ar.IsStoring())
        ar << m_fTime << m_nHeartRate << m_nMinHeartRate << m_nMaxHeartRate << m_nAverageHeartRate << m_nCadence
           << m_fDistance << m_nAltitude << m_fTemperature;
    else
        ar >> m_fTime >> m_nHeartRate >> m_nMinHeartRate >> m_nMaxHeartRate >> m_nAverageHeartRate >> m_nCadence
           >> m_fDistance >> m_nAltitude >> m_fTemperature;
}

void VHrmSwapData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_fTime << m_wZone;
    else
        ar >> m_fTime >> m_wZone;
}

void VHrmCycloData::SetFlag(int bit, BOOL on)
{
    // Only the 16 bits of the presence word exist. Any other bit number is ignored here, and
    // TestFlag answers FALSE for it; bitMaxCadence, 6, uses mask 0x40.
    if (bit < 0 || bit > 15)
        return;
    if (on)
        m_wPresence |= (WORD)(1u << bit);
    else
        m_wPresence &= (WORD)~(1u << bit);
}

BOOL VHrmCycloData::TestFlag(int bit) const
{
    return bit >= 0 && bit <= 15 && (m_wPresence & (1u << bit)) != 0;
}

void VHrmCycloData::Serialize(CArchive& ar)
{
    // The presence word comes first, but every value is exchanged whatever its bit, so a stored
    // summary always has the same size.
    if (ar.IsStoring())
        ar << m_wPresence << m_nBike << m_fTripDistance << m_fOdometerStart << m_fOdometerEnd << m_fMaxSpeed
           << m_nAverageCadence << m_nMaxCadence;
    else
        ar >> m_wPresence >> m_nBike >> m_fTripDistance >> m_fOdometerStart >> m_fOdometerEnd >> m_fMaxSpeed
           >> m_nAverageCadence >> m_nMaxCadence;
}

// ---- VHrMonitorData

VHrMonitorData::VHrMonitorData() : m_fileTime(hrmdata_detail::NoFileTime()) {}

VHrMonitorData::VHrMonitorData(const VHrMonitorData& other) : CObject()
{
    *this = other;
}

VHrMonitorData& VHrMonitorData::operator=(const VHrMonitorData& other)
{
    if (this == &other)
        return *this;
    m_nModelID = other.m_nModelID;
    // The flags are copied before the samples because CopySamples chooses each channel by this
    // object's bits, which must by then be the source's.
    CopyFlags(other);
    m_fileNames.Copy(other.m_fileNames);
    m_fileTime = other.m_fileTime;
    m_bSamplesPresent = other.m_bSamplesPresent;
    m_fCorrection = other.m_fCorrection;
    if (other.m_bSamplesPresent)
        CopySamples(other);
    return *this;
}

// The flags are already the source's.
void VHrMonitorData::CopySamples(const VHrMonitorData& other)
{
    m_start = other.m_start;
    m_nSampleInterval = other.m_nSampleInterval;
    m_fDuration = other.m_fDuration;
    m_nMaxHeartRate = other.m_nMaxHeartRate;
    m_nRestHeartRate = other.m_nRestHeartRate;
    // Zone limits and swaps travel together under one bit, as they do in Serialize.
    if (TestFlag(flagZones)) {
        m_upperLimits.Copy(other.m_upperLimits);
        m_lowerLimits.Copy(other.m_lowerLimits);
        m_swaps.Copy(other.m_swaps);
    }
    if (TestFlag(flagTimers))
        m_timers.Copy(other.m_timers);
    if (TestFlag(flagLaps))
        m_laps.Copy(other.m_laps);
    // The heart rate needs no bit and is always copied.
    m_heartRate.Copy(other.m_heartRate);
    if (TestFlag(flagDistance))
        m_distance.Copy(other.m_distance);
    if (TestFlag(flagCadence))
        m_cadence.Copy(other.m_cadence);
    if (TestFlag(flagAltitude))
        m_altitude.Copy(other.m_altitude);
    if (TestFlag(flagPower))
        m_power.Copy(other.m_power);
    if (TestFlag(flagTemperature))
        m_temperature.Copy(other.m_temperature);
    if (TestFlag(flagCycloData))
        m_cyclo = other.m_cyclo;
}

void VHrMonitorData::SetFlag(int bit, BOOL on)
{
    // Bits 0-31 live in the first word and bits 32-63 in the second; flagCorrectLapDistances, 37,
    // lands in word 1 with mask 1 << 5 = 0x20.
    if (bit < 0 || bit > 63)
        return;
    const DWORD mask = 1u << (bit % 32);
    DWORD& word = m_dwFlags[bit / 32];
    word = on ? (word | mask) : (word & ~mask);
}

BOOL VHrMonitorData::TestFlag(int bit) const
{
    return bit >= 0 && bit <= 63 && (m_dwFlags[bit / 32] & (1u << (bit % 32))) != 0;
}

void VHrMonitorData::CopyFlags(const VHrMonitorData& other)
{
    m_dwFlags[0] = other.m_dwFlags[0];
    m_dwFlags[1] = other.m_dwFlags[1];
}

void VHrMonitorData::ClearData()
{
    m_fileNames.RemoveAll();
    m_upperLimits.RemoveAll();
    m_lowerLimits.RemoveAll();
    m_swaps.RemoveAll();
    m_timers.RemoveAll();
    m_laps.RemoveAll();
    m_heartRate.RemoveAll();
    m_distance.RemoveAll();
    m_cadence.RemoveAll();
    m_altitude.RemoveAll();
    m_power.RemoveAll();
    m_temperature.RemoveAll();
}

int VHrMonitorData::SetListSize(int kind, int count)
{
    // The kind numbers match the flag bits of the lists they size (5 for zones, 8 for timers), but
    // those bits are not set here. Both limit lists are sized together so they keep one length.
    if (count < 0)
        return 0;
    switch (kind) {
    case listZoneLimits:
        m_upperLimits.SetSize(count);
        m_lowerLimits.SetSize(count);
        return 1;
    case listTimers:
        m_timers.SetSize(count);
        return 1;
    default:
        return 0;
    }
}

void VHrMonitorData::SetSampleCount(int count)
{
    if (count < 0)
        return;
    // Only the heart rate and the channels whose bit is set are resized; a channel switched on
    // later keeps its old size until the next call.
    m_heartRate.SetSize(count);
    if (TestFlag(flagDistance))
        m_distance.SetSize(count);
    if (TestFlag(flagCadence))
        m_cadence.SetSize(count);
    if (TestFlag(flagAltitude))
        m_altitude.SetSize(count);
    if (TestFlag(flagPower))
        m_power.SetSize(count);
    if (TestFlag(flagTemperature))
        m_temperature.SetSize(count);
}

int VHrMonitorData::AddFileName(const CString& name)
{
    // The search is linear and case-sensitive, so "a.hrm" and "A.hrm" are both kept; the first
    // name added returns 1.
    for (INT_PTR i = 0; i < m_fileNames.GetSize(); ++i)
        if (m_fileNames[i].Compare(name) == 0)
            return -1;
    m_fileNames.Add(name);
    return GetFileCount();
}

CString VHrMonitorData::GetFileName(int index) const
{
    return index >= 0 && index < GetFileCount() ? m_fileNames[index] : CString();
}

int VHrMonitorData::SetZoneLimit(int zone, int value, BOOL upper)
{
    CArray<int, int>& limits = upper ? m_upperLimits : m_lowerLimits;
    // The index is bounded by the zone count (the upper list's size) and by the chosen list's own
    // size, so a lower list of another length is never written past its end.
    if (zone < 0 || zone >= GetZoneCount() || zone >= limits.GetSize())
        return 0;
    limits[zone] = value;
    return 1;
}

int VHrMonitorData::GetZoneLimit(int zone, BOOL upper) const
{
    return hrmdata_detail::GetSample(upper ? m_upperLimits : m_lowerLimits, zone);
}

int VHrMonitorData::AddSwap(const VHrmSwapData& swap)
{
    // Swaps are appended in call order without sorting; only a negative time is refused.
    if (swap.GetTime() < 0)
        return 0;
    m_swaps.Add(swap);
    return 1;
}

int VHrMonitorData::SetTimer(int index, int seconds)
{
    // Timers never grow here, so the list must first be sized through SetListSize with listTimers.
    if (index < 0 || index >= GetTimerCount())
        return 0;
    m_timers[index] = seconds;
    return 1;
}

int VHrMonitorData::GetTimer(int index) const
{
    return hrmdata_detail::GetSample(m_timers, index);
}

int VHrMonitorData::AddLap(const VHrmLapData& lap)
{
    // Like swaps, laps are appended unsorted, and only a negative time is refused.
    if (lap.GetTime() < 0)
        return 0;
    m_laps.Add(lap);
    return 1;
}

// ---- samples

void VHrMonitorData::SetHeartRate(int index, WORD rate)
{
    // The heart rate is the only channel written without a flag test, and its size is the
    // recording's sample count.
    hrmdata_detail::SetSample(m_heartRate, index, rate);
}

void VHrMonitorData::SetDistance(int index, float distance)
{
    if (TestFlag(flagDistance))
        hrmdata_detail::SetSample(m_distance, index, distance);
}

void VHrMonitorData::SetCadence(int index, WORD cadence)
{
    if (TestFlag(flagCadence))
        hrmdata_detail::SetSample(m_cadence, index, cadence);
}

void VHrMonitorData::SetAltitude(int index, int altitude)
{
    if (TestFlag(flagAltitude))
        hrmdata_detail::SetSample(m_altitude, index, altitude);
}

void VHrMonitorData::SetPower(int index, float power)
{
    if (TestFlag(flagPower))
        hrmdata_detail::SetSample(m_power, index, power);
}

void VHrMonitorData::SetTemperature(int index, float degrees)
{
    if (TestFlag(flagTemperature))
        hrmdata_detail::SetSample(m_temperature, index, EncodeTemperature(degrees));
}

WORD VHrMonitorData::GetHeartRate(int index) const
{
    return hrmdata_detail::GetSample(m_heartRate, index);
}

float VHrMonitorData::GetDistance(int index) const
{
    return TestFlag(flagDistance) ? hrmdata_detail::GetSample(m_distance, index) : 0.0f;
}

WORD VHrMonitorData::GetCadence(int index) const
{
    return TestFlag(flagCadence) ? hrmdata_detail::GetSample(m_cadence, index) : WORD(0);
}

int VHrMonitorData::GetAltitude(int index) const
{
    return TestFlag(flagAltitude) ? hrmdata_detail::GetSample(m_altitude, index) : 0;
}

float VHrMonitorData::GetPower(int index) const
{
    return TestFlag(flagPower) ? hrmdata_detail::GetSample(m_power, index) : 0.0f;
}

float VHrMonitorData::GetTemperature(int index) const
{
    // The range is checked here, not through GetSample, because the stored WORD must be decoded:
    // an absent sample gives 0 degrees, not the -200 that a stored 0 decodes to.
    if (!TestFlag(flagTemperature) || index < 0 || index >= m_temperature.GetSize())
        return 0.0f;
    return DecodeTemperature(m_temperature[index]);
}

WORD VHrMonitorData::EncodeTemperature(float degrees)
{
    // Readings beyond the stored range (below -200 degrees or NaN) keep the nearest end, so that
    // a wild value from a monitor file cannot overflow the conversion.
    const float scaled = (degrees + 200.0f) * 10.0f;
    // For example, 20.5 degrees gives 220.5 x 10 = 2205, which decodes back to 20.5. Exactly -200
    // gives 0, and so does NaN, because the comparison fails for it.
    if (!(scaled > 0.0f))
        return 0;
    // Readings of 6353.5 degrees and above clamp to the largest WORD.
    if (scaled >= 65535.0f)
        return 0xFFFF;
    return (WORD)(int)scaled;
}

// ---- stored form

void VHrMonitorData::Serialize(CArchive& ar)
{
    // The revision comes from the archive, so a loader can tell which of the older layouts below
    // it is reading. Storing always writes the newest layout.
    const WORD revision = VRevisionLevel::GetRevision(ar);
    AfxExchange(ar, m_nModelID);
    if (ar.IsStoring()) {
        // The word count goes first, then the high word before the low one; loading mirrors this
        // order.
        ar << hrmdata_detail::kFlagWords << m_dwFlags[1] << m_dwFlags[0];
        ar << m_fileTime << m_fCorrection;
        m_fileNames.Serialize(ar);
    } else {
        int words;
        ar >> words;
        // A count outside 0-2 cannot fit the two words, so it is refused with an exception before
        // any flag is touched.
        if (words < 0 || words > hrmdata_detail::kFlagWords)
            ar.ThrowException(CArchiveException::badIndex);
        m_dwFlags[0] = m_dwFlags[1] = 0;
        // Both words are cleared and then filled from the highest index down. For a two-word file
        // the first read is word 1, the high bits; for a one-word file only bits 0-31 are read.
        for (int i = words - 1; i >= 0; --i)
            ar >> m_dwFlags[i];
        ar >> m_fileTime;
        // Before revision 120 the correction keeps its current value: -1 for a new recording,
        // which IsCorrectionSet treats as unset.
        if (revision >= hrmdata_detail::kRevisionCorrection)
            ar >> m_fCorrection;
        if (revision >= hrmdata_detail::kRevisionFileList) {
            m_fileNames.Serialize(ar);
        } else {
            // Before revision 134 a single name string is stored, and it becomes a one-name list
            // even when it is empty.
            CString name;
            ar >> name;
            m_fileNames.RemoveAll();
            m_fileNames.Add(name);
        }
    }
    // Such samples are read again from the monitor files after loading.
    if (TestFlag(flagSamplesInFilesOnly))
        return;
    // Every part below is exchanged only under the bit the writer tested. Because the flags were
    // read first, the loader tests the same bits and stays in step with the stored layout.
    AfxExchange(ar, m_start);
    AfxExchange(ar, m_nSampleInterval);
    AfxExchange(ar, m_fDuration);
    if (TestFlag(flagMaxHeartRate))
        AfxExchange(ar, m_nMaxHeartRate);
    if (TestFlag(flagRestHeartRate))
        AfxExchange(ar, m_nRestHeartRate);
    if (TestFlag(flagZones)) {
        m_upperLimits.Serialize(ar);
        m_lowerLimits.Serialize(ar);
        m_swaps.Serialize(ar);
    }
    if (TestFlag(flagTimers))
        m_timers.Serialize(ar);
    if (TestFlag(flagLaps))
        m_laps.Serialize(ar);
    m_heartRate.Serialize(ar);
    if (TestFlag(flagDistance))
        m_distance.Serialize(ar);
    if (TestFlag(flagCadence))
        m_cadence.Serialize(ar);
    if (TestFlag(flagAltitude))
        m_altitude.Serialize(ar);
    if (TestFlag(flagPower))
        m_power.Serialize(ar);
    if (TestFlag(flagTemperature))
        m_temperature.Serialize(ar);
    if (TestFlag(flagCycloData))
        m_cyclo.Serialize(ar);
    // This line is reached on storing as well as on loading, so a stored recording also counts as
    // holding samples. A recording kept only in its files returns above and keeps its previous
    // value.
    m_bSamplesPresent = 1;
}
