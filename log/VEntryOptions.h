// The options of each sport: which plausibility checks the entry editor runs, what a new entry
// is given, which optional data the entry pages offer, and whether the sport is switched off.
// The record's id is its sport type (1 biking to 5 weight lifting, 6 to 14 the user sports).
#pragma once

#include "core/VBase.h"
#include "core/VBaseList.h"

class VEntryOptions : public VBase {
    DECLARE_SERIAL(VEntryOptions)
public:
    // Option bits.
    enum Flag : int {
        FlagDefaultDate = 0,           // give new entries a date by the date source
        FlagFillOdometer = 1,          // fill the odometer values of new entries by the ODO-after mode
        FlagProtectCheckpoints = 2,
        FlagUseRoadCondition = 3,
        FlagUseWeather = 4,
        FlagAddToDefaultGroups = 5,
        FlagShowEquipmentUsage = 6,
        FlagTimeRequired = 7,
        FlagCheckTemperature = 8,
        FlagCheckOdometer = 9,
        FlagCheckOverlappingOdometer = 10,
        FlagCheckDuplicate = 11,
        FlagCheckFutureDate = 12,
        FlagCheckHrmTime = 13,
        FlagCheckHrmAgainstTraining = 14,
        FlagCalories = 15,
        FlagAltitude = 16,
        FlagCheckAverageSpeed = 17,
        FlagCheckComputerReset = 18,
        FlagHrmAsLinks = 19,
        FlagDisabled = 31,
    };
    // Date sources.
    enum : WORD { DateToday = 0, DateSelected = 1 };
    // ODO-after modes.
    enum : WORD { OdoFromDistance = 0, OdoEstimated = 1, OdoNotApplied = 2 };

    // Id 0 (the list reads the sport from a file).
    VEntryOptions();
    explicit VEntryOptions(int sportType);
    // A fresh stamp; id, flags, date source and ODO-after mode are copied.
    VEntryOptions(const VEntryOptions& other);
    // Id, flags, date source and ODO-after mode; the stamp and the selection flag stay.
    VEntryOptions& operator=(const VEntryOptions& other);
    ~VEntryOptions() override = default;

    // Clears every option and sets the default ones.
    void SetDefaultFlags();
    BOOL TestFlag(int bit) const;
    void SetFlag(int bit, BOOL on);
    DWORD GetFlags() const { return m_dwFlags; }

    WORD GetDateSource() const { return m_wDateSource; }
    void SetDateSource(WORD source) { m_wDateSource = source; }
    WORD GetOdoAfterMode() const { return m_wOdoAfterMode; }
    void SetOdoAfterMode(WORD mode) { m_wOdoAfterMode = mode; }

    // The sport number the XML export writes as "id"; set by the export only, never stored.
    void SetSportType(int sportType) { m_nExportSportType = sportType; }

    void Serialize(CArchive& ar) override;
    void Import3x(CFile& file) override;
    // The element "sport"; nothing for a disabled sport.
    void ExportXml(VXmlWriter& writer) const override;

private:
    DWORD m_dwFlags = 0;
    WORD m_wDateSource = DateToday;
    WORD m_wOdoAfterMode = OdoFromDistance;
    int m_nExportSportType = 0;   // never stored
};

// One options record per sport. Records are appended as they are, never through id allocation,
// so each keeps its sport type as its id.
class VEntryOptionList : public VBaseList {
    DECLARE_SERIAL(VEntryOptionList)
public:
    VEntryOptionList();
    ~VEntryOptionList() override = default;

    VEntryOptions* GetByID(WORD sportType) const { return static_cast<VEntryOptions*>(FindByID(sportType)); }
    static VEntryOptions* OptionsAt(const CObject* element) { return static_cast<VEntryOptions*>(RecordAt(element)); }

    // Sport 0 appends the five built-in sports (the loading of a file then replaces them); any
    // other sport gets a record unless it has one.
    void CreateOptions(int sportType);

    // Loading replaces every record the list held.
    void Serialize(CArchive& ar) override;
    // Replaces every record: the list header, a signed 16-bit count and the records.
    void Import3x(CFile& file) override;
};
