// Training entries: one workout on one date with its times, heart-rate figures, the catalogue
// objects it used, checkpoint passing times, notes, user values, attachments and an optional race
// result and heart-rate recording. VEntry is the base of the per-sport entries and of the totals
// record, which adds many entries together through the value operations below.
//
// Every quantity stays in the unit it was entered in; a flag bit per quantity says whether that
// unit is metric, and the converting getters deliver either unit.
#pragma once

#include "afx/CArchive.h"
#include "afx/afx_coll.h"
#include "core/VBase.h"
#include "core/VObjectAttachment.h"
#include "log/VHrExtMonitorData.h"
#include "log/VHrmData.h"
#include "log/VUserValue.h"

class CFile;
class VClockParser;
class VSetup;
class VTrailCheckPoint;
class VXmlWriter;

// A race result that an entry may own.
class VEntryResult : public VRevision {
    DECLARE_SERIAL(VEntryResult)
public:
    VEntryResult() = default;
    // A fresh stamp and the five values.
    VEntryResult(const VEntryResult& other);
    VEntryResult& operator=(const VEntryResult&) = delete;
    ~VEntryResult() override = default;

    void Import3x(CFile& file) override;
    // The five values; the stamp stays.
    virtual void Copy(const VEntryResult& other);

    WORD GetStarters() const { return m_wStarters; }
    void SetStarters(WORD count) { m_wStarters = count; }
    WORD GetFinishers() const { return m_wFinishers; }
    void SetFinishers(WORD count) { m_wFinishers = count; }
    // 0 when the athlete dropped out.
    WORD GetPosition() const { return m_wPosition; }
    void SetPosition(WORD position) { m_wPosition = position; }
    // Seconds.
    float GetWinningTime() const { return m_fWinningTime; }
    void SetWinningTime(float seconds) { m_fWinningTime = seconds; }
    BYTE IsDroppedOut() const { return m_bDroppedOut; }
    void SetDroppedOut(BYTE droppedOut) { m_bDroppedOut = droppedOut; }

    void Serialize(CArchive& ar) override;

private:
    WORD m_wStarters = 0;
    WORD m_wFinishers = 0;
    WORD m_wPosition = 0;
    float m_fWinningTime = 0;
    BYTE m_bDroppedOut = 0;
};

class VEntry : public VBaseDate {
    DECLARE_SERIAL(VEntry)
public:
    // Sport types.
    enum Sport : int {
        SportBiking = 1,
        SportRunning = 2,
        SportSkiing = 3,
        SportSwimming = 4,
        SportWeight = 5,
        SportFirstUser = 6,
        SportLastUser = 14,
    };
    // Bits of the flag word. Bits 20 and 22 are never stored; bit 0 is rewritten from the race
    // result on every store.
    enum Flag : int {
        FlagRaceResult = 0,
        FlagOverridden = 1,          // a value-override rule replaced values of this copy
        FlagMetricCalories = 2,      // Joule (clear: kCal)
        FlagMetricTemperature = 3,   // deg. C (clear: deg. F)
        FlagMetricDistance = 4,      // km (clear: miles)
        FlagMetricSpeed = 5,         // km/h (clear: mph)
        FlagMetricAltitude = 6,      // metres (clear: feet)
        FlagMetricWeight = 7,        // kg (clear: pounds)
        FlagSwitchableZones = 8,     // the zones' times over and under are valid
        FlagComputerError = 9,
        FlagHrmError = 10,
        FlagNoHrmData = 11,
        FlagNoStartTime = 12,
        FlagNoSleepTime = 13,
        FlagNoTemperature = 14,
        FlagNoCalories = 15,
        FlagReverseTrail = 16,
        FlagNoAltitude = 17,
        FlagNoComputer = 18,
        FlagHrmRecording = 19,       // the entry carries a heart-rate recording
        FlagHrmLoadFailed = 20,      // its monitor files could not be read
        FlagDroppedOut = 21,
        FlagHrmPending = 22,         // its monitor files are still to be read
    };
    // A temperature at or above this is "not given" in any unit.
    static constexpr float NoTemperature = 999;

    // Unit conversions of every entry class.
    static constexpr double KmPerMile = 1.609344;
    static constexpr double MilesPerKm = 0.6213712;
    static constexpr double MetresPerFoot = 0.3048;
    static constexpr double FeetPerMetre = 3.28084;
    static constexpr double JoulePerKcal = 4184;

    // No sport; every unit metric; no start time, sleep time, calories or altitude; blank.
    VEntry();
    // Only the unit bits set, blank.
    explicit VEntry(int sportType);
    VEntry(const VEntry&) = delete;
    VEntry& operator=(const VEntry&) = delete;
    ~VEntry() override;

    // ---- the virtual value operations, in the order the sport classes override them
    // Every value of another entry; nothing when the source is blank. Id, selection flag,
    // stamp and sport type stay.
    virtual void CopyValues(const VEntry& source);
    virtual void SubtractValues(const VEntry& other);
    // Accumulates the other entry into these totals; the first entry added fixes the units.
    virtual void AddValues(const VEntry& other);
    virtual void Subtract(const VEntry& other) { SubtractValues(other); }
    virtual void Add(const VEntry& other) { AddValues(other); }
    // The whole entry of a 3.x database; the sport classes read their fields after it.
    virtual void ImportEntry3x(CFile& file);
    // What a new entry takes from a template entry: the unit bits and the monitor.
    virtual void CopyDefaults(const VEntry& source);
    // Resets the summable values and makes the record blank.
    virtual void Clear();
    // The id of the catalogue object of that object kind the entry uses; 0 for none or for a
    // kind the sport does not have.
    virtual WORD GetObjectId(int objectKind);
    virtual void SetObjectId(int objectKind, WORD id);
    virtual float GetRawDistance() const { return 0; }
    virtual float GetOdoDistance(BOOL metric) const { return 0; }
    virtual float GetDistance(BOOL metric) const { return 0; }
    virtual float GetUsedDistance(BOOL metric) const { return GetDistance(metric); }
    virtual float GetAverageSpeed(BOOL metric) const { return 0; }
    virtual void SetDistance(float distance) {}

    // ---- flags and units
    // Inline: summing twenty years of entries asks it several times per entry.
    BOOL TestFlag(int bit) const { return bit >= 0 && bit < 32 && (m_dwFlags & (1u << bit)) != 0; }
    void SetFlag(int bit, BOOL on);
    DWORD GetFlags() const { return m_dwFlags; }
    // Unit kinds as in VSetup; kinds without a bit (the width) read as metric.
    BOOL IsMetric(int unitKind) const;
    void SetMetric(int unitKind, BOOL on);

    // ---- converted values
    // 0 for a blank entry.
    float GetCalories(BOOL joule) const;
    float GetAltitude(BOOL metres) const;
    // Not given (999 or more) stays as stored; the blank state is not looked at.
    float GetMaxTemperature(BOOL celsius) const;
    float GetMinTemperature(BOOL celsius) const;
    // The stored word as a signed rate: above 32000 it counts down from 65536.
    int GetRecoveryRate() const;
    // The average heart rate of totals of more than one entry, weighted by zone time; else 0.
    int GetWeightedHeartRate() const;

    // The heart-rate recording, or null without one. Monitor files still to be read are read
    // now; a recording whose files failed is null unless asked for even so.
    VHrExtMonitorData* GetHrmData(BOOL evenIfFailed);
    // The recording as stored, without reading monitor files that are still to be read.
    VHrExtMonitorData& GetHrmRecording() { return m_hrmData; }
    const VHrExtMonitorData& GetHrmRecording() const { return m_hrmData; }
    // The number of monitor files to read for a recording whose samples live only in them.
    int CountExternalHrmFiles() const;

    // ---- checkpoints
    void DeleteCheckpoints();
    // Copies of the trail's checkpoints (VTrailCheckPoint); on a reverse trail in reverse order
    // with their distances mirrored on the trail's length in km.
    void SetCheckpoints(const CObList& trailCheckpoints, float trailLengthKm);
    CObList& GetCheckPoints() { return m_checkpoints; }
    const CObList& GetCheckPoints() const { return m_checkpoints; }
    BOOL HasCheckPoints() const { return !m_checkpoints.IsEmpty(); }

    // ---- the start
    // 0 when the moment equals the start, 1 when it is later, -1 when earlier.
    int CompareDate(const VDateTime& dateTime) const;
    // Entries compare by their start here (the list operations compare records by id).
    using VBase::operator==;
    bool operator==(const VEntry& other) const { return GetDateTime() == other.GetDateTime(); }
    bool operator>(const VEntry& other) const { return GetDateTime() > other.GetDateTime(); }

    // ---- plain values
    int GetSportType() const { return m_nSportType; }
    void SetSportType(int sportType) { m_nSportType = sportType; }
    // The sport's display name; one shared buffer that the next call overwrites.
    const CString& GetSportName() const;
    // How many entries the record stands for: 1 for a stored entry, the sum for a total.
    int GetCount() const { return m_nCount; }
    void SetCount(int count) { m_nCount = count; }
    BOOL IsBlank() const { return m_bBlank; }
    void SetBlank(BOOL blank) { m_bBlank = blank; }

    CString& GetDescription() { return m_strDescription; }
    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& description) { m_strDescription = description; }
    float GetExerciseTime() const { return m_fExerciseTime; }
    void SetExerciseTime(float seconds) { m_fExerciseTime = seconds; }
    float GetTotalTime() const { return m_fTotalTime; }
    void SetTotalTime(float seconds) { m_fTotalTime = seconds; }
    float GetSleepTime() const { return m_fSleepTime; }
    void SetSleepTime(float seconds) { m_fSleepTime = seconds; }
    float GetRawCalories() const { return m_fCalories; }
    void SetCalories(float calories) { m_fCalories = calories; }
    float GetRawAltitude() const { return m_fAltitude; }
    void SetAltitude(float altitude) { m_fAltitude = altitude; }
    void SetMaxTemperature(float degrees) { m_fMaxTemperature = degrees; }
    void SetMinTemperature(float degrees) { m_fMinTemperature = degrees; }

    WORD GetMonitorId() const { return m_wMonitorId; }
    void SetMonitorId(WORD id) { m_wMonitorId = id; }
    WORD GetHrmRecoveryTime() const { return m_wRecoveryTime; }
    void SetHrmRecoveryTime(WORD seconds) { m_wRecoveryTime = seconds; }
    void SetRecoveryRate(WORD rate) { m_wRecoveryRate = rate; }
    WORD GetHrmAverageRate() const { return m_wAverageRate; }
    void SetHrmAverageRate(WORD rate) { m_wAverageRate = rate; }
    WORD GetHrmMax() const { return m_wMaxRate; }
    void SetHrmMax(WORD rate) { m_wMaxRate = rate; }
    // The heart rate at the end of the workout.
    WORD GetHrmEnd() const { return m_wEndRate; }
    void SetHrmEnd(WORD rate) { m_wEndRate = rate; }

    VHrmArray& GetZones() { return m_zones; }
    const VHrmArray& GetZones() const { return m_zones; }
    float GetHrmTotalTime() const { return m_zones.GetTotalTime(VHrmArray::timeTotal); }
    float GetTimeOverZones() const { return m_zones.GetTotalTime(VHrmArray::timeOver); }
    float GetTimeWithinZones() const { return m_zones.GetTotalTime(VHrmArray::timeIn); }
    float GetTimeUnderZones() const { return m_zones.GetTotalTime(VHrmArray::timeUnder); }

    VObjectAttachmentList& GetAttachments() { return m_attachments; }
    const VObjectAttachmentList& GetAttachments() const { return m_attachments; }
    CArray<VUserValRef, const VUserValRef&>& GetUserValues() { return m_userValues; }
    const CArray<VUserValRef, const VUserValRef&>& GetUserValues() const { return m_userValues; }

    VEntryResult* GetResult() const { return m_pResult; }
    // The entry owns the result it is given; the one it had is deleted.
    void SetResult(VEntryResult* result);
    BOOL HasRaceResult() const { return m_pResult != nullptr; }

    // Import3x reads only the VBaseDate part of a 3.x record; ImportEntry3x the whole entry.
    void Serialize(CArchive& ar) override;
    // The elements every entry writes; the sport class opens its own element around them.
    void ExportXml(VXmlWriter& writer) const override;

protected:
    // A distance stored in the entry's distance unit, in the unit asked for.
    float ConvertDistance(float distance, BOOL km) const;

private:
    void SetUnitBits();
    void WriteHrmXml(VXmlWriter& writer) const;
    void WriteUserValuesXml(VXmlWriter& writer) const;
    void Import3xZone(CFile& file);
    // Calories in Joule and altitude in metres of another entry, added with the sign given and
    // stored back in this entry's units.
    void CombineEnergyAndAltitude(const VEntry& other, double sign);

    int m_nSportType = 0;
    DWORD m_dwFlags;
    CString m_strDescription;
    float m_fSleepTime = 0;
    float m_fCalories = 0;
    float m_fExerciseTime = 0;
    float m_fTotalTime = 0;
    float m_fAltitude = 0;
    CObList m_checkpoints;   // of VTrailCheckPoint, owned
    CArray<VUserValRef, const VUserValRef&> m_userValues;
    VObjectAttachmentList m_attachments;
    float m_fMaxTemperature = 0;
    float m_fMinTemperature = 0;
    WORD m_wMonitorId = 0;
    VHrmArray m_zones;
    WORD m_wRecoveryTime = 0;
    WORD m_wRecoveryRate = 0;
    WORD m_wAverageRate = 0;
    WORD m_wMaxRate = 0;
    WORD m_wEndRate = 0;
    VHrExtMonitorData m_hrmData;
    VEntryResult* m_pResult = nullptr;
    float m_fHeartBeatSum = 0;   // never stored
    int m_nCount = 0;            // never stored
    BOOL m_bBlank = TRUE;        // never stored
};

// The entry's date in the settings' date format and, unless the entry has no start time, the gap
// and the start on the clock as the entry sheet shows it: with AM or PM on a 12-hour clock. The
// lists that write a start time all write it so.
CString EntryDateText(const VEntry& entry, const VSetup* setup, const VClockParser& clock, LPCTSTR gap = " ");
