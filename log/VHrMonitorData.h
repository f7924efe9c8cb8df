// One heart-rate monitor recording: the monitor model, a 64-bit set of flags that says which
// parts are present, the monitor files it came from, the start, the sample interval, zone limits
// and swaps, laps, a cyclo-computer summary and the sample channels.
//
// This is the record that crosses into the monitor plug-ins: the program and the plug-ins both
// link this one copy, the caller owns the recording, and a plug-in fills it only through the
// member functions below.
#pragma once

#include "afx/CTime.h"
#include "afx/afx_coll.h"
#include "core/VDate.h"

class CArchive;

// One lap of a recording.
class VHrmLapData : public CObject {
    DECLARE_SERIAL(VHrmLapData)
public:
    VHrmLapData() = default;
    VHrmLapData(const VHrmLapData&) = default;
    VHrmLapData& operator=(const VHrmLapData&) = default;
    ~VHrmLapData() override = default;

    float GetTime() const { return m_fTime; }
    void SetTime(float seconds) { m_fTime = seconds; }
    int GetHeartRate() const { return m_nHeartRate; }
    void SetHeartRate(int rate) { m_nHeartRate = rate; }
    int GetMinHeartRate() const { return m_nMinHeartRate; }
    void SetMinHeartRate(int rate) { m_nMinHeartRate = rate; }
    int GetMaxHeartRate() const { return m_nMaxHeartRate; }
    void SetMaxHeartRate(int rate) { m_nMaxHeartRate = rate; }
    int GetAverageHeartRate() const { return m_nAverageHeartRate; }
    void SetAverageHeartRate(int rate) { m_nAverageHeartRate = rate; }
    int GetCadence() const { return m_nCadence; }
    void SetCadence(int cadence) { m_nCadence = cadence; }
    float GetDistance() const { return m_fDistance; }
    void SetDistance(float distance) { m_fDistance = distance; }
    int GetAltitude() const { return m_nAltitude; }
    void SetAltitude(int altitude) { m_nAltitude = altitude; }
    float GetTemperature() const { return m_fTemperature; }
    void SetTemperature(float degrees) { m_fTemperature = degrees; }

    void Serialize(CArchive& ar) override;

private:
    float m_fTime = 0;
    int m_nHeartRate = 0;
    int m_nMinHeartRate = 0;
    int m_nMaxHeartRate = 0;
    int m_nAverageHeartRate = 0;
    int m_nCadence = 0;
    float m_fDistance = 0;
    int m_nAltitude = 0;
    float m_fTemperature = 0;
};

// A change of the target zone in force: from its time on, its zone applies.
class VHrmSwapData : public CObject {
    DECLARE_SERIAL(VHrmSwapData)
public:
    static constexpr WORD NoZone = 0xFFFF;

    VHrmSwapData() = default;
    VHrmSwapData(float seconds, WORD zone) : m_fTime(seconds), m_wZone(zone) {}
    VHrmSwapData(const VHrmSwapData&) = default;
    VHrmSwapData& operator=(const VHrmSwapData&) = default;
    ~VHrmSwapData() override = default;

    float GetTime() const { return m_fTime; }
    void SetTime(float seconds) { m_fTime = seconds; }
    // An index into the recording's zone lists; not checked against them.
    WORD GetZone() const { return m_wZone; }
    void SetZone(WORD zone) { m_wZone = zone; }

    void Serialize(CArchive& ar) override;

private:
    float m_fTime = 0;
    WORD m_wZone = NoZone;
};

// The cyclo-computer summary of a recording; each value counts only with its presence bit.
class VHrmCycloData : public CObject {
    DECLARE_SERIAL(VHrmCycloData)
public:
    enum Bit { bitBike = 0, bitTripDistance, bitOdometerStart, bitOdometerEnd, bitMaxSpeed, bitAverageCadence, bitMaxCadence };

    VHrmCycloData() = default;
    VHrmCycloData(const VHrmCycloData&) = default;
    VHrmCycloData& operator=(const VHrmCycloData&) = default;
    ~VHrmCycloData() override = default;

    void SetFlag(int bit, BOOL on);
    BOOL TestFlag(int bit) const;

    int GetBike() const { return m_nBike; }
    void SetBike(int bike) { m_nBike = bike; }
    float GetTripDistance() const { return m_fTripDistance; }
    void SetTripDistance(float distance) { m_fTripDistance = distance; }
    float GetOdometerStart() const { return m_fOdometerStart; }
    void SetOdometerStart(float distance) { m_fOdometerStart = distance; }
    float GetOdometerEnd() const { return m_fOdometerEnd; }
    void SetOdometerEnd(float distance) { m_fOdometerEnd = distance; }
    float GetMaxSpeed() const { return m_fMaxSpeed; }
    void SetMaxSpeed(float speed) { m_fMaxSpeed = speed; }
    int GetAverageCadence() const { return m_nAverageCadence; }
    void SetAverageCadence(int cadence) { m_nAverageCadence = cadence; }
    int GetMaxCadence() const { return m_nMaxCadence; }
    void SetMaxCadence(int cadence) { m_nMaxCadence = cadence; }

    void Serialize(CArchive& ar) override;

private:
    WORD m_wPresence = 0;
    int m_nBike = 0;
    float m_fTripDistance = 0;
    float m_fOdometerStart = 0;
    float m_fOdometerEnd = 0;
    float m_fMaxSpeed = 0;
    int m_nAverageCadence = 0;
    int m_nMaxCadence = 0;
};

// Laps and swaps are stored as their own Serialize bodies, without class information.
template <>
inline constexpr UINT kAfxMinStoredElementSize<VHrmLapData> = 36;
template <>
inline constexpr UINT kAfxMinStoredElementSize<VHrmSwapData> = 6;
template <>
void SerializeElements<VHrmLapData>(CArchive& ar, VHrmLapData* laps, INT_PTR count);
template <>
void SerializeElements<VHrmSwapData>(CArchive& ar, VHrmSwapData* swaps, INT_PTR count);

class VHrMonitorData : public CObject {
    DECLARE_SERIAL(VHrMonitorData)
public:
    // Bits of the flag set.
    enum Flag {
        flagDistance = 0,
        flagCadence = 1,
        flagAltitude = 2,
        flagPower = 3,
        flagTemperature = 4,
        flagZones = 5,
        flagMaxHeartRate = 6,
        flagRestHeartRate = 7,
        flagTimers = 8,
        flagDistanceMetric = 9,
        flagAltitudeMetric = 10,
        flagTemperatureMetric = 11,
        flagSamplesInFilesOnly = 12,
        flagCycloData = 13,
        flagCutAtEnd = 14,
        flagLaps = 32,
        flagEndOfTrainingCut = 36,
        flagCorrectLapDistances = 37,
    };
    // Kinds of SetListSize.
    enum ListKind { listZoneLimits = 5, listTimers = 8 };

    VHrMonitorData();
    // The header always; the samples and everything measured only when the source has them.
    VHrMonitorData(const VHrMonitorData& other);
    VHrMonitorData& operator=(const VHrMonitorData& other);
    ~VHrMonitorData() override = default;

    // ---- flags
    void SetFlag(int bit, BOOL on);
    BOOL TestFlag(int bit) const;
    void CopyFlags(const VHrMonitorData& other);
    DWORD GetFlagWord(int index) const { return m_dwFlags[index]; }

    // Empties the file names, limits, swaps, timers, laps and samples; flags, scalars and the
    // cyclo data stay.
    void ClearData();
    // Kind 5 sizes both limit lists, kind 8 the timers (new elements 0). 0 for a negative count
    // or another kind.
    int SetListSize(int kind, int count);
    // Sizes the heart rate and each present channel.
    void SetSampleCount(int count);

    // ---- header
    int GetModelID() const { return m_nModelID; }
    void SetModelID(int model) { m_nModelID = model; }
    const CTime& GetFileTime() const { return m_fileTime; }
    void SetFileTime(const CTime& time) { m_fileTime = time; }
    BOOL HasSamples() const { return m_bSamplesPresent; }
    void SetSamplesPresent(BOOL present) { m_bSamplesPresent = present ? 1 : 0; }
    float GetCorrectionFactor() const { return m_fCorrection; }
    void SetCorrectionFactor(float factor) { m_fCorrection = factor; }
    static BOOL IsCorrectionSet(float factor) { return factor >= -0.1f; }

    // -1 when an equal name (case-sensitive) is listed, else the new number of names.
    int AddFileName(const CString& name);
    int GetFileCount() const { return (int)m_fileNames.GetSize(); }
    // Empty for an index outside the list.
    CString GetFileName(int index) const;

    // ---- timing
    const VDateTime& GetStart() const { return m_start; }
    void SetStart(const VDateTime& start) { m_start = start; }
    float GetSampleInterval() const { return (float)m_nSampleInterval; }
    void SetSampleInterval(int seconds) { m_nSampleInterval = seconds; }
    float GetDuration() const { return m_fDuration; }
    void SetDuration(float seconds) { m_fDuration = seconds; }
    int GetMaxHeartRate() const { return m_nMaxHeartRate; }
    void SetMaxHeartRate(int rate) { m_nMaxHeartRate = rate; }
    int GetRestHeartRate() const { return m_nRestHeartRate; }
    void SetRestHeartRate(int rate) { m_nRestHeartRate = rate; }

    // ---- zones, swaps, timers, laps
    int GetZoneCount() const { return (int)m_upperLimits.GetSize(); }
    // 0 when the zone index is outside the lists.
    int SetZoneLimit(int zone, int value, BOOL upper);
    int GetZoneLimit(int zone, BOOL upper) const;
    int AddSwap(const VHrmSwapData& swap);
    int GetSwapCount() const { return (int)m_swaps.GetSize(); }
    const VHrmSwapData& GetSwap(int index) const { return m_swaps[index]; }
    VHrmSwapData& GetSwap(int index) { return m_swaps[index]; }
    using SwapList = CArray<VHrmSwapData, const VHrmSwapData&>;
    const SwapList& GetSwapList() const { return m_swaps; }
    void SetSwapList(const SwapList& swaps) { m_swaps.Copy(swaps); }
    int GetTimerCount() const { return (int)m_timers.GetSize(); }
    int SetTimer(int index, int seconds);
    int GetTimer(int index) const;
    int AddLap(const VHrmLapData& lap);
    int GetLapCount() const { return (int)m_laps.GetSize(); }
    const VHrmLapData& GetLap(int index) const { return m_laps[index]; }
    VHrmLapData& GetLap(int index) { return m_laps[index]; }
    const VHrmCycloData& GetCycloData() const { return m_cyclo; }
    VHrmCycloData& GetCycloData() { return m_cyclo; }

    // ---- samples. Setters ignore a negative index and, except the heart rate, a channel whose
    // bit is clear; they grow the channel to the index. Getters give 0 outside the channel or
    // when its bit is clear.
    int GetSampleCount() const { return (int)m_heartRate.GetSize(); }
    void SetHeartRate(int index, WORD rate);
    void SetDistance(int index, float distance);
    void SetCadence(int index, WORD cadence);
    void SetAltitude(int index, int altitude);
    void SetPower(int index, float power);
    // Kept as (degrees + 200) x 10, truncated.
    void SetTemperature(int index, float degrees);
    WORD GetHeartRate(int index) const;
    float GetDistance(int index) const;
    WORD GetCadence(int index) const;
    int GetAltitude(int index) const;
    float GetPower(int index) const;
    float GetTemperature(int index) const;
    static WORD EncodeTemperature(float degrees);
    static float DecodeTemperature(WORD stored) { return stored / 10.0f - 200.0f; }

    void Serialize(CArchive& ar) override;

protected:
    int m_nModelID = 0;
    DWORD m_dwFlags[2] = {0, 0};   // bits 0-31, bits 32-63
    CStringArray m_fileNames;
    CTime m_fileTime;
    int m_bSamplesPresent = 0;
    VDateTime m_start;
    float m_fCorrection = -1.0f;
    int m_nSampleInterval = -1;
    float m_fDuration = 0;
    CArray<int, int> m_upperLimits;
    CArray<int, int> m_lowerLimits;
    CArray<VHrmSwapData, const VHrmSwapData&> m_swaps;
    int m_nMaxHeartRate = -1;
    int m_nRestHeartRate = -1;
    CArray<int, int> m_timers;
    CArray<VHrmLapData, const VHrmLapData&> m_laps;
    CArray<WORD, WORD> m_heartRate;
    CArray<float, float> m_distance;
    CArray<WORD, WORD> m_cadence;
    CArray<int, int> m_altitude;
    CArray<float, float> m_power;
    CArray<WORD, WORD> m_temperature;
    VHrmCycloData m_cyclo;

private:
    void CopySamples(const VHrMonitorData& other);
};
