// Cyclo-computers: the bike computers whose readings biking entries record. A computer knows
// what it can display, how it shows time, the largest odometer value it shows, the heart-rate
// monitor linked to it and the circumference set in it for each bike. It is a usage object: the
// entry editor marks each biking entry on the computer of the entry's bike.
#pragma once

#include "afx/afx_coll.h"
#include "equipment/VUsageObject.h"

class CFile;
class VXmlWriter;

// One circumference setting: the bike it is for (0: the default for every bike without one of
// its own) and the size set in the computer.
class VComputerSize : public CObject {
    DECLARE_SERIAL(VComputerSize)
public:
    // The stored size: bike id and size.
    static constexpr UINT StoredSize = 6;

    VComputerSize() = default;
    VComputerSize(WORD bikeId, float size) : m_wBikeId(bikeId), m_fSize(size) {}
    VComputerSize(const VComputerSize& other) = default;
    VComputerSize& operator=(const VComputerSize& other) = default;
    ~VComputerSize() override = default;

    bool operator==(const VComputerSize& other) const { return m_wBikeId == other.m_wBikeId && m_fSize == other.m_fSize; }
    bool operator!=(const VComputerSize& other) const { return !(*this == other); }

    WORD GetBikeID() const { return m_wBikeId; }
    void SetBikeID(WORD bikeId) { m_wBikeId = bikeId; }
    float GetSize() const { return m_fSize; }
    void SetSize(float size) { m_fSize = size; }

    void Serialize(CArchive& ar) override;

private:
    WORD m_wBikeId = 0;
    float m_fSize = 0;
};

// Settings are stored one by one through their own Serialize.
template <>
inline constexpr UINT kAfxMinStoredElementSize<VComputerSize> = VComputerSize::StoredSize;
template <>
void SerializeElements<VComputerSize>(CArchive& ar, VComputerSize* sizes, INT_PTR count);

class VComputer : public VUsageObject {
    DECLARE_SERIAL(VComputer)
public:
    // Flag bits.
    enum Flag : int {
        flagTripDistance = 0,
        flagOdometer = 1,
        flagTripTime = 2,
        flagAltimeter = 3,
        flagMaxSpeed = 4,
        flagAverageSpeed = 5,
        flagAverageCadence = 6,
        flagMaxCadence = 7,
        flagCalories = 8,
        flagDisabled = 12,
        flagEnforceTimeFormat = 13,
        // What a change of a wheel's circumference corrects in the rides of this computer: the
        // distance correction factor, and the odometer (and speed) correction factor.
        flagCorrectDistance = 14,
        flagCorrectOdometer = 15,
    };
    static constexpr int TimeFormatCount = 3;

    // Corrections for circumference and the enforced time format on, largest odometer value
    // 10000, time format 0, no monitor, no circumference settings.
    VComputer();
    // A new computer like the other ("Copy"): its name, brand, model, description, flags, largest
    // odometer value and circumference settings; no serial number, time format 0, no monitor,
    // no id and no usage.
    VComputer(const VComputer& other);
    VComputer& operator=(const VComputer&) = delete;
    ~VComputer() override = default;

    // The edited values of a working copy (a copy constructed, then given every value of the
    // original with this): the name and every computer field, serial number, time format and
    // monitor included. Id, usage and stamp stay.
    void CopyValues(const VComputer& other);

    BOOL TestFlag(int bit) const;
    void SetFlag(int bit, BOOL on);
    WORD GetFlags() const { return m_wFlags; }

    // "hh:mm:ss", "hh:mm", "mmm"; an index outside them (from a damaged file) gives the first.
    static const char* GetTimeFormatName(int index);
    const char* GetTimeFormat() const { return GetTimeFormatName(m_nTimeFormat); }
    int GetTimeFormatIndex() const { return m_nTimeFormat; }
    void SetTimeFormatIndex(int index) { m_nTimeFormat = index; }

    // The bike's own setting, else the default, else 0.0. Bike id 0 asks for the default.
    float GetWheelSize(WORD bikeId) const;
    BOOL HasWheelSize(WORD bikeId) const;
    // Removes the bike's first setting; FALSE when it had none.
    BOOL RemoveWheelSize(WORD bikeId);
    // The circumference dialog edits the settings in place (at most one per bike).
    CArray<VComputerSize>& GetWheelSizes() { return m_sizes; }
    const CArray<VComputerSize>& GetWheelSizes() const { return m_sizes; }

    WORD GetMonitorID() const { return m_wMonitorId; }
    void SetMonitorID(WORD id) { m_wMonitorId = id; }
    // One of the values 500 to 100000 that the editor offers.
    float GetMaxOdo() const { return m_fMaxOdo; }
    void SetMaxOdo(float maximum) { m_fMaxOdo = maximum; }
    const CString& GetBrand() const { return m_strBrand; }
    void SetBrand(const CString& brand) { m_strBrand = brand; }
    const CString& GetModel() const { return m_strModel; }
    void SetModel(const CString& model) { m_strModel = model; }
    const CString& GetSerialNumber() const { return m_strSerialNumber; }
    void SetSerialNumber(const CString& serialNumber) { m_strSerialNumber = serialNumber; }
    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& description) { m_strDescription = description; }

    void Serialize(CArchive& ar) override;
    // The largest odometer value, time format, monitor and circumference settings are not
    // exported.
    void ExportXml(VXmlWriter& writer) const override;
    virtual void ImportObject3x(CFile& file);

private:
    // The fields a copy for a new computer takes.
    void CopyDefinition(const VComputer& other);

    CString m_strBrand;
    CString m_strModel;
    CString m_strSerialNumber;
    CString m_strDescription;
    WORD m_wFlags;
    float m_fMaxOdo = 10000;
    int m_nTimeFormat = 0;
    WORD m_wMonitorId = 0;
    CArray<VComputerSize> m_sizes;
};

class VComputerList : public VUsageObjectList {
    DECLARE_SERIAL(VComputerList)
public:
    VComputerList();
    ~VComputerList() override = default;

    VComputer* GetByID(WORD id) const { return static_cast<VComputer*>(FindByID(id)); }
    static VComputer* ComputerAt(const CObject* element) { return static_cast<VComputer*>(RecordAt(element)); }

    // The first computer linked to the monitor; monitor id 0 finds the first without a monitor.
    VComputer* FindByMonitor(WORD monitorId) const;
    // Drops the bike's setting from every computer, when the bike is deleted; returns how many
    // had one.
    int RemoveBikeSizes(WORD bikeId);

    void ExportXml(VXmlWriter& writer, CWaitProgress* wait) const override;
    virtual void ImportList3x(CFile& file);
};
