/*
 * Implements the race result and the base training entry. It covers unit-aware getters, the value
 * operations that build totals from many entries, the stored form, the 3.x import and the XML
 * export. The flag word m_dwFlags is the state they all share. Its metric bits choose the unit of
 * every conversion, and its not-given and recording bits decide which fields Serialize and
 * ImportEntry3x read or write. On a load the flag word is therefore read before any field that
 * depends on it. Totals rely on Clear followed by repeated AddValues, which keeps m_fHeartBeatSum
 * and m_nCount for GetWeightedHeartRate.
 */
#include "log/VEntry.h"

#include <memory>

#include "afx/CArchive.h"
#include "core/Import3x.h"
#include "core/Import3xRecords.h"
#include "core/KiroOwnedObjects.h"
#include "core/VRevisionLevel.h"
#include "core/VSetup.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "core/VTimeParser.h"
#include "core/VXmlWriter.h"
#include "equipment/VTrail.h"

// Both classes use schema 1. Which optional fields an entry reads is decided by the archive's file
// revision in Serialize, not by this schema.
IMPLEMENT_SERIAL(VEntryResult, VRevision, 1)
IMPLEMENT_SERIAL(VEntry, VBaseDate, 1)

namespace entry_detail {

// No range check here; SetFlag rejects indexes outside 0 to 31 before calling it.
constexpr DWORD Bit(int bit) { return 1u << bit; }

// The six metric bits 2 to 7 give the mask 4+8+16+32+64+128 = 252 (0xFC). The default constructor,
// Clear and CopyDefaults all work on exactly this set.
constexpr DWORD kUnitBits = Bit(VEntry::FlagMetricCalories) | Bit(VEntry::FlagMetricTemperature) |
                            Bit(VEntry::FlagMetricDistance) | Bit(VEntry::FlagMetricSpeed) |
                            Bit(VEntry::FlagMetricAltitude) | Bit(VEntry::FlagMetricWeight);
// Bits 12, 13, 15 and 17. The no-temperature bit is not among them, so a fresh entry counts its
// temperatures as given.
constexpr DWORD kNotGivenBits = Bit(VEntry::FlagNoStartTime) | Bit(VEntry::FlagNoSleepTime) |
                                Bit(VEntry::FlagNoCalories) | Bit(VEntry::FlagNoAltitude);
// Bits of the loaded database's state, never written to a file.
constexpr DWORD kTransientBits = Bit(VEntry::FlagHrmLoadFailed) | Bit(VEntry::FlagHrmPending);

// Files up to revision 102 leave the altitude out when an entry has none.
constexpr WORD kRevisionAltitudeAlways = 103;
// Attachments are stored from the revision after this one.
constexpr WORD kRevisionAttachments = 100;
// User values are read or written only for revision 140 or later. Attachments, by contrast, need a
// revision strictly above 100.
constexpr WORD kRevisionUserValues = 140;

// A 3.x temperature above this marks the entry as having none.
constexpr float k3xNoTemperatureAbove = 200;
// A 3.x record's race result follows when this word says so.
constexpr WORD k3xHasResult = 1;

// Stored recovery rates above this are negative rates.
constexpr WORD kHighestPositiveRecoveryRate = 32000;

// The flag bits the XML export writes, with their element names.
struct FlagElement {
    // A flag index, tested with TestFlag, so a value outside 0 to 31 would export as 0.
    int bit;
    const char* name;
};
// The array order is the element order of the export. Bits 0, 1, 19, 20 and 22 have no element
// here.
const FlagElement kFlagElements[] = {
    {VEntry::FlagMetricCalories, "metric-calories"},
    {VEntry::FlagMetricTemperature, "metric-temp"},
    {VEntry::FlagMetricDistance, "metric-distance"},
    {VEntry::FlagMetricSpeed, "metric-speed"},
    {VEntry::FlagMetricAltitude, "metric-altitude"},
    {VEntry::FlagMetricWeight, "metric-weight"},
    {VEntry::FlagSwitchableZones, "switchable-target-zones"},
    {VEntry::FlagComputerError, "computer-error"},
    {VEntry::FlagHrmError, "hrm-error"},
    {VEntry::FlagNoHrmData, "no-hrm-data"},
    {VEntry::FlagNoStartTime, "no-start-time"},
    {VEntry::FlagNoSleepTime, "no-sleep-time"},
    {VEntry::FlagNoTemperature, "no-temperature"},
    {VEntry::FlagNoCalories, "no-calories"},
    {VEntry::FlagReverseTrail, "reverse-trail"},
    {VEntry::FlagNoAltitude, "no-altitude"},
    {VEntry::FlagNoComputer, "no-computer"},
    {VEntry::FlagDroppedOut, "dropped-out"},
};

// The flag bit of each unit kind of VSetup; -1 for kinds an entry does not keep.
int UnitBit(int unitKind)
{
    switch (unitKind) {
    case VSetup::UnitDistance: return VEntry::FlagMetricDistance;
    case VSetup::UnitHeight: return VEntry::FlagMetricAltitude;
    case VSetup::UnitSpeed: return VEntry::FlagMetricSpeed;
    case VSetup::UnitTemperature: return VEntry::FlagMetricTemperature;
    case VSetup::UnitWeight: return VEntry::FlagMetricWeight;
    case VSetup::UnitCalories: return VEntry::FlagMetricCalories;
    // Any other kind yields -1, so IsMetric answers TRUE and SetMetric changes nothing.
    default: return -1;
    }
}

float ConvertTemperature(float degrees, bool storedCelsius, BOOL celsius)
{
    // The BOOL is normalised before comparing because TRUE may be any nonzero value. A not-given
    // value of 999 or more is returned unchanged so it stays recognisable in either unit.
    if ((celsius != FALSE) == storedCelsius || degrees >= VEntry::NoTemperature)
        return degrees;
    // 50 degrees F asked in Celsius gives (50-32)/1.8 = 10; 10 degrees C asked in Fahrenheit gives
    // 10*1.8+32 = 50.
    return celsius ? (float)((degrees - 32) / 1.8) : (float)(degrees * 1.8 + 32);
}

// A percentage is kept as a fraction and written as a percent.
void WriteTypedValueXml(VXmlWriter& writer, const VUserTypedValue& value)
{
    switch (value.wType) {
    // A stored fraction of 0.25 is written as 25.
    case VUserTypedValue::typePercent: writer.WriteFloat("p-value", value.GetFloat() * 100); break;
    case VUserTypedValue::typeInteger: writer.WriteInt("i-value", value.GetInt()); break;
    case VUserTypedValue::typeFloat: writer.WriteFloat("f-value", value.GetFloat()); break;
    case VUserTypedValue::typeBoolean: writer.WriteInt("b-value", value.GetShort()); break;
    // Any other type writes no value element, leaving only the id inside the value element.
    default: break;
    }
}

} // namespace entry_detail

// ---- VEntryResult

VEntryResult::VEntryResult(const VEntryResult& other) : VRevision(other) { VEntryResult::Copy(other); }

// CopyValues calls this to refresh a result it already owns in place, so the result object itself
// is kept.
void VEntryResult::Copy(const VEntryResult& other)
{
    m_wStarters = other.m_wStarters;
    m_wFinishers = other.m_wFinishers;
    m_wPosition = other.m_wPosition;
    m_fWinningTime = other.m_fWinningTime;
    m_bDroppedOut = other.m_bDroppedOut;
}

void VEntryResult::Serialize(CArchive& ar)
{
    VRevision::Serialize(ar);
    // The base part comes first, then the five values in a fixed order that the load branch must
    // mirror.
    if (ar.IsStoring())
        ar << m_wStarters << m_wFinishers << m_wPosition << m_fWinningTime << m_bDroppedOut;
    else
        ar >> m_wStarters >> m_wFinishers >> m_wPosition >> m_fWinningTime >> m_bDroppedOut;
}

// The fields are read in the 3.x record's order, directly after the base part.
void VEntryResult::Import3x(CFile& file)
{
    VRevision::Import3x(file);
    Read3x(file, m_wStarters);
    Read3x(file, m_wFinishers);
    Read3x(file, m_wPosition);
    Read3x(file, m_fWinningTime);
    Read3x(file, m_bDroppedOut);
}

// ---- VEntry: construction

VEntry::VEntry() : m_dwFlags(entry_detail::kUnitBits | entry_detail::kNotGivenBits)
{
    // Zones of files older than the zone validity carry no validity period.
    m_zones.SetDefaultFlag(0);
}

VEntry::VEntry(int sportType) : VEntry()
{
    m_nSportType = sportType;
    // This drops the not-given bits that the delegated constructor set. Clear then sets only the
    // unit bits, so the flag word ends as 0xFC.
    m_dwFlags = 0;
    // Called qualified, so only the base reset runs.
    VEntry::Clear();
}

VEntry::~VEntry()
{
    // The entry owns its result and every checkpoint object in its list.
    delete m_pResult;
    DeleteCheckpoints();
}

void VEntry::SetResult(VEntryResult* result)
{
    // Without this check, passing the current pointer again would delete it and keep a dangling
    // pointer.
    if (result == m_pResult)
        return;
    delete m_pResult;
    m_pResult = result;
}

// ---- flags and units

void VEntry::SetFlag(int bit, BOOL on)
{
    // Out-of-range bits are ignored; TestFlag reads them as FALSE.
    if (bit < 0 || bit >= 32)
        return;
    if (on)
        m_dwFlags |= entry_detail::Bit(bit);
    else
        m_dwFlags &= ~entry_detail::Bit(bit);
}

// Only sets the six metric bits; every other bit keeps its value.
void VEntry::SetUnitBits() { m_dwFlags |= entry_detail::kUnitBits; }

BOOL VEntry::IsMetric(int unitKind) const
{
    int bit = entry_detail::UnitBit(unitKind);
    return bit < 0 || TestFlag(bit);
}

void VEntry::SetMetric(int unitKind, BOOL on)
{
    int bit = entry_detail::UnitBit(unitKind);
    if (bit >= 0)
        SetFlag(bit, on);
}

float VEntry::ConvertDistance(float distance, BOOL km) const
{
    // Stored in miles but asked in km: 10 miles become 10*1.609344 = 16.09 km.
    if ((km != FALSE) == (TestFlag(FlagMetricDistance) != FALSE))
        return distance;
    return (float)(distance * (km ? KmPerMile : MilesPerKm));
}

float VEntry::GetCalories(BOOL joule) const
{
    // A blank record reports 0 whatever value is stored.
    if (m_bBlank)
        return 0;
    if ((joule != FALSE) == (TestFlag(FlagMetricCalories) != FALSE))
        return m_fCalories;
    // 500 kcal asked in Joule give 500*4184 = 2,092,000.
    return (float)(joule ? m_fCalories * JoulePerKcal : m_fCalories / JoulePerKcal);
}

float VEntry::GetAltitude(BOOL metres) const
{
    if (m_bBlank)
        return 0;
    if ((metres != FALSE) == (TestFlag(FlagMetricAltitude) != FALSE))
        return m_fAltitude;
    // 1000 feet asked in metres give 304.8.
    return (float)(m_fAltitude * (metres ? MetresPerFoot : FeetPerMetre));
}

float VEntry::GetMaxTemperature(BOOL celsius) const
{
    return entry_detail::ConvertTemperature(m_fMaxTemperature, TestFlag(FlagMetricTemperature), celsius);
}

float VEntry::GetMinTemperature(BOOL celsius) const
{
    return entry_detail::ConvertTemperature(m_fMinTemperature, TestFlag(FlagMetricTemperature), celsius);
}

int VEntry::GetRecoveryRate() const
{
    // 32000 stays 32000, and 65530 becomes 65530-65536 = -6.
    return m_wRecoveryRate <= entry_detail::kHighestPositiveRecoveryRate ? m_wRecoveryRate : m_wRecoveryRate - 65536;
}

int VEntry::GetWeightedHeartRate() const
{
    float zoneTime = GetHrmTotalTime();
    // A single entry has no weighted rate. A zero zone time would divide by zero, so it also
    // yields 0.
    if (m_nCount <= 1 || zoneTime <= 0)
        return 0;
    // AddValues sums zone time times average rate per entry. For 1800 s at 140 and 1200 s at 160
    // that is 444000 / 3000 = 148.
    return (int)(m_fHeartBeatSum / zoneTime);
}

// ---- heart-rate recording

VHrExtMonitorData* VEntry::GetHrmData(BOOL evenIfFailed)
{
    // Without the recording bit the result is null, even when m_hrmData holds data.
    if (!TestFlag(FlagHrmRecording))
        return nullptr;
    if (TestFlag(FlagHrmPending)) {
        int dontTell = 0;
        int result = m_hrmData.ReloadFromFiles(&dontTell);
        // The pending bit is cleared whether or not the read succeeded, so a failed read is not
        // retried on later calls.
        SetFlag(FlagHrmPending, FALSE);
        if (result != 1)
            SetFlag(FlagHrmLoadFailed, TRUE);
    }
    // A failed recording is still handed out when evenIfFailed is set, so callers can reach it
    // despite the failure.
    if (TestFlag(FlagHrmLoadFailed) && !evenIfFailed)
        return nullptr;
    return &m_hrmData;
}

int VEntry::CountExternalHrmFiles() const
{
    // Returns 0 when there is no recording, or when the samples are kept in the entry itself.
    if (!TestFlag(FlagHrmRecording) || !m_hrmData.TestFlag(VHrMonitorData::flagSamplesInFilesOnly))
        return 0;
    return m_hrmData.GetFileCount();
}

// ---- checkpoints

void VEntry::DeleteCheckpoints()
{
    // Each removed checkpoint object is deleted, leaving the list empty.
    while (!m_checkpoints.IsEmpty())
        delete m_checkpoints.RemoveHead();
}

// On a reverse trail a checkpoint's distance counts from the trail's end; a checkpoint at or
// beyond the trail's length keeps its distance.
void VEntry::SetCheckpoints(const CObList& trailCheckpoints, float trailLengthKm)
{
    // Calling this replaces whatever checkpoints the entry had.
    DeleteCheckpoints();
    const bool reverse = TestFlag(FlagReverseTrail);
    for (POSITION pos = trailCheckpoints.GetHeadPosition(); pos;) {
        auto* copy = new VTrailCheckPoint(*VTrail::CheckPointAt(trailCheckpoints.GetNext(pos)));
        if (!reverse) {
            m_checkpoints.AddTail(copy);
            continue;
        }
        // Adding each copy at the head reverses the trail's order.
        m_checkpoints.AddHead(copy);
        // The mirror is taken in km and stored back in the checkpoint's own unit. On a 20 km
        // trail, a checkpoint at 5 km becomes 15 km, or 15*0.6213712 = 9.32 for a miles
        // checkpoint.
        double mirrored = trailLengthKm - copy->GetDistance(TRUE);
        bool km = copy->IsMetric(VTrailCheckPoint::whichDistance);
        if (mirrored > 0)
            copy->SetDistance((float)(km ? mirrored : mirrored * MilesPerKm));
    }
}

// ---- the start

int VEntry::CompareDate(const VDateTime& dateTime) const
{
    if (dateTime == GetDateTime())
        return 0;
    return dateTime > GetDateTime() ? 1 : -1;
}

const CString& VEntry::GetSportName() const
{
    // Every call rewrites this one static string.
    static CString name;
    VStringTbl sports(IDS_TBL_SPORTS);
    // Sport types start at 1 and table items at 0, so biking (1) reads item 0. An item the table
    // lacks gives an empty name.
    LPCTSTR item = sports.GetItem(m_nSportType - 1);
    name = item ? item : "";
    return name;
}

// ---- value operations

void VEntry::CopyValues(const VEntry& source)
{
    // A blank source changes nothing, not even the flags.
    if (source.m_bBlank)
        return;
    SetDateTime(source.GetDateTime());
    // The whole flag word is copied, including transient and race-result bits. The recording test
    // below then uses the copied bits.
    m_dwFlags = source.m_dwFlags;
    m_strDescription = source.m_strDescription;
    m_fSleepTime = source.m_fSleepTime;
    m_fCalories = source.m_fCalories;
    m_fExerciseTime = source.m_fExerciseTime;
    m_fTotalTime = source.m_fTotalTime;
    m_fAltitude = source.m_fAltitude;
    // Deep copies are appended after any checkpoints this entry already holds.
    for (POSITION pos = source.m_checkpoints.GetHeadPosition(); pos;)
        m_checkpoints.AddTail(new VTrailCheckPoint(*VTrail::CheckPointAt(source.m_checkpoints.GetNext(pos))));
    m_userValues.Copy(source.m_userValues);
    m_fMaxTemperature = source.m_fMaxTemperature;
    m_fMinTemperature = source.m_fMinTemperature;
    m_wMonitorId = source.m_wMonitorId;
    m_zones.Copy(source.m_zones);
    m_wRecoveryTime = source.m_wRecoveryTime;
    m_wRecoveryRate = source.m_wRecoveryRate;
    m_wAverageRate = source.m_wAverageRate;
    m_wMaxRate = source.m_wMaxRate;
    m_wEndRate = source.m_wEndRate;
    if (TestFlag(FlagHrmRecording))
        m_hrmData.CopyFrom(source.m_hrmData);
    else
        m_hrmData.ClearData();
    // The heart-beat sum is rebuilt from the copied zones and average rate, matching what
    // AddValues would add for this entry.
    m_fHeartBeatSum = GetHrmTotalTime() * m_wAverageRate;
    m_nCount = source.m_nCount;
    // A result that only this entry has stays.
    if (source.m_pResult) {
        // A missing result is created first, then filled through Copy.
        if (!m_pResult)
            m_pResult = new VEntryResult;
        m_pResult->Copy(*source.m_pResult);
    }
    // Attachments are also deep-copied and appended to the ones already held.
    for (POSITION pos = source.m_attachments.GetHeadPosition(); pos;) {
        auto* copy = new VObjectAttachment;
        copy->Copy(*source.m_attachments.GetNext(pos));
        m_attachments.AddTail(copy);
    }
    m_bBlank = FALSE;
}

void VEntry::CombineEnergyAndAltitude(const VEntry& other, double sign)
{
    auto joule = [](const VEntry& entry) {
        // Each lambda yields the entry's value in Joule, or in metres below, whichever unit it was
        // stored in.
        return entry.TestFlag(FlagMetricCalories) ? (double)entry.m_fCalories : entry.m_fCalories * JoulePerKcal;
    };
    auto metres = [](const VEntry& entry) {
        return entry.TestFlag(FlagMetricAltitude) ? (double)entry.m_fAltitude : entry.m_fAltitude * MetresPerFoot;
    };
    // 500 kcal here plus 418,400 J there make 2,092,000 + 418,400 = 2,510,400 J. Stored back in
    // kcal that is 600.
    double calories = joule(*this) + sign * joule(other);
    m_fCalories = (float)(TestFlag(FlagMetricCalories) ? calories : calories / JoulePerKcal);
    double altitude = metres(*this) + sign * metres(other);
    // The sum in metres goes back to feet when this entry keeps feet.
    m_fAltitude = (float)(TestFlag(FlagMetricAltitude) ? altitude : altitude * FeetPerMetre);
}

void VEntry::AddValues(const VEntry& other)
{
    if (other.m_bBlank)
        return;
    if (m_bBlank) {
        SetDateTime(other.GetDateTime());
        // Adopting the whole word also takes the other entry's not-given and recording bits; the
        // recording bit is dropped just below.
        m_dwFlags = other.m_dwFlags;
    }
    // Times and counts have no unit bit and add directly.
    m_fExerciseTime += other.m_fExerciseTime;
    m_fTotalTime += other.m_fTotalTime;
    m_nCount += other.m_nCount;
    CombineEnergyAndAltitude(other, 1);
    m_zones.AddFrom(other.m_zones);
    // This uses the other entry's zone time and average rate, not its own heart-beat sum.
    m_fHeartBeatSum += other.GetHrmTotalTime() * other.m_wAverageRate;
    // A total has no recording.
    if (TestFlag(FlagHrmRecording)) {
        m_hrmData.ClearData();
        SetFlag(FlagHrmRecording, FALSE);
    }
    m_bBlank = FALSE;
}

void VEntry::SubtractValues(const VEntry& other)
{
    if (other.m_bBlank)
        return;
    // Only times, count, calories and altitude go down; zones, heart-beat sum and flags stay as
    // they are.
    m_fExerciseTime -= other.m_fExerciseTime;
    m_fTotalTime -= other.m_fTotalTime;
    m_nCount -= other.m_nCount;
    CombineEnergyAndAltitude(other, -1);
    // A blank record takes the other entry's date but keeps its own flags and units.
    if (m_bBlank)
        SetDateTime(other.GetDateTime());
    m_bBlank = FALSE;
}

void VEntry::CopyDefaults(const VEntry& source)
{
    // Only the unit bits are replaced: flags 0x1000 with a source of 0xFC become 0x10FC.
    m_dwFlags = (m_dwFlags & ~entry_detail::kUnitBits) | (source.m_dwFlags & entry_detail::kUnitBits);
    m_wMonitorId = source.m_wMonitorId;
    m_bBlank = FALSE;
}

void VEntry::Clear()
{
    // Description, temperatures, sleep time, heart-rate words, checkpoints, attachments, user
    // values and the result are left untouched.
    m_fCalories = 0;
    m_fExerciseTime = 0;
    m_fTotalTime = 0;
    m_fAltitude = 0;
    m_zones.RemoveAllZones();
    m_hrmData.ClearData();
    // The unit bits are set again while every other bit is kept.
    SetUnitBits();
    m_fHeartBeatSum = 0;
    m_nCount = 0;
    m_bBlank = TRUE;
}

// The base keeps no object ids: every kind reads 0, and setting one does nothing.
WORD VEntry::GetObjectId(int objectKind) { return 0; }

void VEntry::SetObjectId(int objectKind, WORD id) {}

// ---- stored form

void VEntry::Serialize(CArchive& ar)
{
    using namespace entry_detail;
    VBaseDate::Serialize(ar);
    const bool storing = ar.IsStoring();
    // The file revision decides which optional parts follow, for storing as well as loading.
    const WORD revision = VRevisionLevel::GetRevision(ar);
    if (storing) {
        // A loader reads this bit to decide whether a result follows, so it must match m_pResult
        // before the word is written.
        SetFlag(FlagRaceResult, m_pResult != nullptr);
        // Only the written copy drops the transient bits; the entry keeps them in memory.
        ar << (DWORD)(m_dwFlags & ~kTransientBits);
    } else {
        // The whole word is replaced first, because every later presence test reads the loaded
        // bits.
        ar >> m_dwFlags;
    }
    AfxExchange(ar, m_strDescription);
    AfxExchange(ar, m_fExerciseTime);
    AfxExchange(ar, m_fTotalTime);
    // A store always writes the altitude. A file below revision 103 with the no-altitude bit has
    // none, so m_fAltitude keeps its previous value.
    if (storing || revision >= kRevisionAltitudeAlways || !TestFlag(FlagNoAltitude))
        AfxExchange(ar, m_fAltitude);
    // These fields are present only when their not-given bit is clear, for both store and load. A
    // field skipped on load keeps its previous value.
    if (!TestFlag(FlagNoCalories))
        AfxExchange(ar, m_fCalories);
    if (!TestFlag(FlagNoTemperature)) {
        AfxExchange(ar, m_fMaxTemperature);
        AfxExchange(ar, m_fMinTemperature);
    }
    if (!TestFlag(FlagNoSleepTime))
        AfxExchange(ar, m_fSleepTime);
    if (!TestFlag(FlagNoHrmData)) {
        // The monitor id sits fourth among the six words; the 3.x record lacks it.
        for (WORD* value :
             {&m_wRecoveryTime, &m_wRecoveryRate, &m_wAverageRate, &m_wMonitorId, &m_wMaxRate, &m_wEndRate})
            AfxExchange(ar, *value);
    }
    // On load, SetResult deletes any previous result. A fresh one is created only when the flag
    // says a result follows, and the next lines fill it.
    if (!storing)
        SetResult(TestFlag(FlagRaceResult) ? new VEntryResult : nullptr);
    if (m_pResult)
        m_pResult->Serialize(ar);
    if (!storing) {
        m_bBlank = FALSE;
        // A loaded entry stands for one workout; the heart-beat sum is not rebuilt here.
        m_nCount = 1;
    }
    // Zones follow only when there is heart-rate data; the recording follows only with its bit
    // set.
    if (!TestFlag(FlagNoHrmData))
        m_zones.Serialize(ar);
    if (TestFlag(FlagHrmRecording))
        m_hrmData.Serialize(ar);
    if (storing) {
        m_checkpoints.Serialize(ar);
    } else {
        // The old checkpoints are deleted first, so the list then holds only the file's
        // checkpoints.
        DeleteCheckpoints();
        KiroReadOwnedObjects(ar, m_checkpoints, RUNTIME_CLASS(VTrailCheckPoint));
    }
    if (revision > kRevisionAttachments) {
        // The old attachments are deleted before reading, for the same reason.
        if (!storing)
            m_attachments.DeleteAll();
        m_attachments.Serialize(ar);
    }
    if (revision >= kRevisionUserValues)
        m_userValues.Serialize(ar);
}

void VEntry::Import3xZone(CFile& file)
{
    // Held in unique_ptr so a zone that is not added is freed.
    auto zone = std::make_unique<VHrmData>();
    // The limits are read into locals because the evaluation order of two call arguments is
    // unspecified, and the file order must be kept.
    WORD first = Read3xValue<WORD>(file);
    WORD second = Read3xValue<WORD>(file);
    zone->SetLimits(first, second);
    zone->SetTimeOver(Read3xValue<float>(file));
    zone->SetTimeIn(Read3xValue<float>(file));
    zone->SetTimeUnder(Read3xValue<float>(file));
    // A zone with no time in it is dropped.
    if (zone->GetTotal() > 0)
        m_zones.AddZone(zone.release());
}

void VEntry::ImportEntry3x(CFile& file)
{
    using namespace entry_detail;
    VBaseDate::Import3x(file);
    m_strDescription = Read3xString(file);
    // A positive start time sets the time of day and clears the no-start bit; otherwise that bit
    // stays as it was.
    float startTime = Read3xValue<float>(file);
    if (startTime > 0) {
        SetFlag(FlagNoStartTime, FALSE);
        VDateTime start = GetDateTime();
        start.SetTime(startTime);
        SetDateTime(start);
    }
    Read3x(file, m_fSleepTime);
    if (m_fSleepTime > 0)
        SetFlag(FlagNoSleepTime, FALSE);
    Read3x(file, m_fExerciseTime);
    Read3x(file, m_fTotalTime);
    Read3x(file, m_fMaxTemperature);
    Read3x(file, m_fMinTemperature);
    // Either value above 200 marks both as not given; the values themselves stay as read.
    if (m_fMaxTemperature > k3xNoTemperatureAbove || m_fMinTemperature > k3xNoTemperatureAbove)
        SetFlag(FlagNoTemperature, TRUE);
    // A nonzero byte means the temperatures are in Celsius.
    SetFlag(FlagMetricTemperature, Read3xValue<BYTE>(file) != 0);
    Import3xZone(file);
    // The 3.x record has no monitor id.
    for (WORD* value : {&m_wRecoveryTime, &m_wRecoveryRate, &m_wAverageRate, &m_wMaxRate, &m_wEndRate})
        Read3x(file, *value);
    SetFlag(FlagHrmError, Read3xValue<BYTE>(file) != 0);
    SetFlag(FlagNoHrmData, Read3xValue<BYTE>(file) != 0);
    WORD checkpoints = Read3xValue<WORD>(file);
    // Reading stops early when the file runs out, even if the count promises more checkpoints.
    for (WORD i = 0; i < checkpoints && Is3xDataLeft(file); ++i) {
        auto checkpoint = std::make_unique<VTrailCheckPoint>();
        checkpoint->Import3x(file);
        m_checkpoints.AddTail(checkpoint.release());
    }
    // Any value other than 1 means no result follows; a result the entry already has is kept.
    if (Read3xValue<WORD>(file) == k3xHasResult) {
        SetResult(new VEntryResult);
        m_pResult->Import3x(file);
    }
    m_bBlank = FALSE;
    m_nCount = 1;
}

// ---- XML

void VEntry::ExportXml(VXmlWriter& writer) const
{
    VBaseDate::ExportXml(writer);
    writer.WriteFloat("exe-time", m_fExerciseTime);
    writer.WriteFloat("tot-time", m_fTotalTime);
    // Every listed flag is written, as 1 or 0.
    for (const entry_detail::FlagElement& flag : entry_detail::kFlagElements)
        writer.WriteInt(flag.name, TestFlag(flag.bit) ? 1 : 0);
    writer.WriteInt("sport-type", m_nSportType);
    writer.WriteText("description", m_strDescription);
    writer.WriteFloat("sleep-time", m_fSleepTime);
    // Calories and temperatures are written as stored, without conversion; the metric flags above
    // tell their units.
    writer.WriteFloat("calories", m_fCalories);
    writer.WriteFloat("temp-max", m_fMaxTemperature);
    writer.WriteFloat("temp-min", m_fMinTemperature);
    if (!TestFlag(FlagNoHrmData))
        WriteHrmXml(writer);
    if (TestFlag(FlagHrmRecording))
        m_hrmData.ExportXml(writer);
    if (m_userValues.GetSize() > 0)
        WriteUserValuesXml(writer);
    if (HasCheckPoints()) {
        writer.BeginElement("checkpoints");
        for (POSITION pos = m_checkpoints.GetHeadPosition(); pos;)
            VTrail::CheckPointAt(m_checkpoints.GetNext(pos))->ExportXml(writer, TRUE);
        writer.EndElement();
    }
}

void VEntry::WriteHrmXml(VXmlWriter& writer) const
{
    // The recovery rate is written as the raw word, not as the signed rate of GetRecoveryRate, and
    // hrm-min carries the end rate.
    writer.WriteShort("hrm-id", m_wMonitorId);
    writer.WriteShort("hrm-recovery-time", m_wRecoveryTime);
    writer.WriteShort("hrm-recovery-rate", m_wRecoveryRate);
    writer.WriteShort("hrm-average-rate", m_wAverageRate);
    writer.WriteShort("hrm-max", m_wMaxRate);
    writer.WriteShort("hrm-min", m_wEndRate);
    writer.BeginElement("zones");
    for (INT_PTR i = 0; i < m_zones.GetSize(); ++i) {
        const VHrmData& zone = *m_zones.GetAt(i);
        writer.BeginElement("zone");
        // Zone ids are their 1-based positions.
        writer.WriteInt("id", (int)i + 1);
        writer.WriteInt("low", zone.GetLimit(TRUE));
        writer.WriteInt("high", zone.GetLimit(FALSE));
        writer.WriteFloat("over", zone.GetTimeOver());
        writer.WriteFloat("in", zone.GetTimeIn());
        writer.WriteFloat("under", zone.GetTimeUnder());
        writer.EndElement();
    }
    writer.EndElement();
}

void VEntry::WriteUserValuesXml(VXmlWriter& writer) const
{
    writer.BeginElement("user-values");
    for (INT_PTR i = 0; i < m_userValues.GetSize(); ++i) {
        const VUserValRef& value = m_userValues[i];
        writer.BeginElement("value");
        writer.WriteShort("id", value.GetId());
        entry_detail::WriteTypedValueXml(writer, value.GetValue());
        writer.EndElement();
    }
    writer.EndElement();
}

CString EntryDateText(const VEntry& entry, const VSetup* setup, const VClockParser& clock, LPCTSTR gap)
{
    // Without settings, Format gets a null format string.
    CString text = entry.GetDateTime().Format(setup ? setup->GetDateFormatString().GetString() : nullptr);
    if (!entry.TestFlag(VEntry::FlagNoStartTime)) {
        // A copy is used, so the caller's clock parser is not changed.
        VClockParser start = clock;
        start.SetSeconds(entry.GetDateTime().GetTime());
        text += gap + start.FormatClock(TRUE);
    }
    return text;
}
