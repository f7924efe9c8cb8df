// Heart-rate monitors: what a monitor can do (target zones, timers, laps), its limits, the time
// formats of its lap and zone times, the monitor model whose plug-in reads its recordings, and,
// for monitors with a speed sensor, the wheel size set in it and a size per bike.
#pragma once

#include "afx/afx_coll.h"
#include "core/VBaseList.h"

class CFile;
class VXmlWriter;

class VMonitor : public VBaseName {
    DECLARE_SERIAL(VMonitor)
public:
    // Flag bits.
    enum Flag {
        flagTargetZones = 0,
        flagZoneTimers = 1,
        flagRecoveryTimer = 2,
        flagLapTime = 3,
        flagAverageRate = 4,
        flagRecordMaxRate = 5,
        flagRecordEndRate = 6,
        flagSwitchableZones = 8,
        flagFrontSpeedSensor = 9,
        flagStopAtLastLap = 10,
        flagDisabled = 30,
        flagEmbedded = 31,
    };
    static constexpr int TimeFormatCount = 4;

    VMonitor() = default;
    explicit VMonitor(LPCTSTR name) : VBaseName(name) {}
    // The name (no id, a fresh stamp) and every monitor field, corrections included.
    VMonitor(const VMonitor& other);
    VMonitor& operator=(const VMonitor&) = delete;
    ~VMonitor() override = default;

    // The edited values of a working copy: the name and every monitor field; the corrections
    // become exactly the other's. Id and stamp stay.
    void CopyValues(const VMonitor& other);

    BOOL TestFlag(int bit) const;
    void SetFlag(int bit, BOOL on);

    // "hh:mm:ss", "hh:mm", "mmm", "hh:mm:s0"; an index outside them (from a damaged file) gives
    // the first.
    static const char* GetTimeFormatName(int index);
    // The lap time format (TRUE) or the zone time format (FALSE).
    const char* GetTimeFormat(BOOL lap) const { return GetTimeFormatName(lap ? m_nLapFormat : m_nZoneFormat); }

    // The size set for the bike (raw) or, not raw, that size divided by the current size: the
    // bike's correction factor. -1.0 when the bike has none or, not raw, without a current size.
    float GetCorrection(WORD bikeId, BOOL raw) const;
    // Sets the bike's size; a size below -0.1 removes it.
    void SetCorrection(WORD bikeId, float size);
    BOOL HasCorrection(WORD bikeId) const;
    float GetCurrentSize() const { return m_fCurrentSize; }
    void SetCurrentSize(float size) { m_fCurrentSize = size; }

    void SetHeartRateRange(WORD maximum, WORD minimum);
    void SetRecoveryRange(WORD maximum, WORD minimum);
    WORD GetMaxHeartRate() const { return m_wMaxHeartRate; }
    WORD GetMinHeartRate() const { return m_wMinHeartRate; }
    WORD GetMaxRecovery() const { return m_wMaxRecovery; }
    WORD GetMinRecovery() const { return m_wMinRecovery; }
    WORD GetLapCount() const { return m_wLapCount; }
    void SetLapCount(WORD count) { m_wLapCount = count; }
    WORD GetZoneCount() const { return m_wZoneCount; }
    void SetZoneCount(WORD count) { m_wZoneCount = count; }
    // The monitor model of the monitor model list whose plug-in reads this monitor; 0 none.
    int GetInterfaceType() const { return m_nInterfaceType; }
    void SetInterfaceType(int model) { m_nInterfaceType = model; }
    int GetLapFormat() const { return m_nLapFormat; }
    void SetLapFormat(int index) { m_nLapFormat = index; }
    int GetZoneFormat() const { return m_nZoneFormat; }
    void SetZoneFormat(int index) { m_nZoneFormat = index; }
    int GetFlags() const { return m_nFlags; }

    const CString& GetBrand() const { return m_strBrand; }
    void SetBrand(const CString& brand) { m_strBrand = brand; }
    const CString& GetSerialNumber() const { return m_strSerial; }
    void SetSerialNumber(const CString& serial) { m_strSerial = serial; }
    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& description) { m_strDescription = description; }

    void Serialize(CArchive& ar) override;
    void ExportXml(VXmlWriter& writer) const override;
    virtual void ImportObject3x(CFile& file);

private:
    void CopyFields(const VMonitor& other);

    CString m_strBrand;
    CString m_strSerial;
    CString m_strDescription;
    int m_nFlags = 1 << flagSwitchableZones;
    int m_nInterfaceType = 0;
    // A new monitor keeps no lap times and has one target zone, as its editor offers.
    WORD m_wLapCount = 0;
    WORD m_wZoneCount = 1;
    WORD m_wMaxHeartRate = 300;
    WORD m_wMinHeartRate = 0;
    WORD m_wMaxRecovery = 300;
    WORD m_wMinRecovery = 0;
    int m_nLapFormat = 0;
    int m_nZoneFormat = 0;
    float m_fCurrentSize = 0;
    CMap<WORD, WORD, float, float> m_corrections;
};

class VMonitorList : public VBaseNameList {
    DECLARE_SERIAL(VMonitorList)
public:
    // Filters of CountWithCorrection.
    enum SensorFilter { sensorAny = 0, sensorFront = 1, sensorNotFront = 2 };

    VMonitorList();
    ~VMonitorList() override = default;

    VMonitor* GetByID(WORD id) const { return static_cast<VMonitor*>(FindByID(id)); }
    static VMonitor* MonitorAt(const CObject* element) { return static_cast<VMonitor*>(RecordAt(element)); }

    // Removes the bike's size from every monitor; returns how many had one.
    int RemoveBikeCorrections(WORD bikeId);
    // The monitors with a size for the bike that pass the sensor filter; their ids are appended
    // to ids when given.
    int CountWithCorrection(WORD bikeId, int sensorFilter, CWordArray* ids) const;

    WORD GetDefaultMonitor() const { return m_wDefaultMonitor; }
    void SetDefaultMonitor(WORD id) { m_wDefaultMonitor = id; }

    void Serialize(CArchive& ar) override;
    void ExportXml(VXmlWriter& writer, CWaitProgress* wait) const override;
    virtual void ImportList3x(CFile& file);

private:
    WORD m_wDefaultMonitor = 0;
};
