// The trail report (type 24): for each chosen trail its measurements, the statistics of the
// entries done on it, and its checkpoints and sections through their sub-reports. The trail
// compare report (type 53) restricts, per sport, the entries that count (all, none, or the
// members of a select group) and lists them through the training-entries sub-report.
//
// Both keep their own trail ids (empty, or none of them left: every trail) and a switch per sport
// group; the pathfinder report takes the trail report's stored form and fields.
#pragma once

#include <memory>

#include "report/other/VObjectReport.h"

class VEntryList;
class VTrail;
class VTrailTypeCheckPointStats;

class VTrailReport : public VObjectReport {
    DECLARE_SERIAL(VTrailReport)
public:
    static constexpr int kType = 24;
    // Switches of trails of biking, running, skiing and the user sports.
    static constexpr int kSportFlagCount = 4;
    // Codes of a field that could not be written (id: the field index).
    enum Failure : int {
        codeRoadConditionField = 2660,
        codeSkillField = 2661,
        codeMapReferenceField = 2662,
        codeDistanceField = 2663,
        codeMaxAltitudeField = 2664,
        codeMinAltitudeField = 2665,
        codeGainedAltitudeField = 2666,
        codeClimbIndexField = 2667,
        codeStartEndField = 2668,
    };
    // Ids of VReportException::codeMissingObject.
    enum MissingObject : int {
        notATrailAtCheckpoints = 2660,
        notACheckpointSubreport = 2661,
        notATrailAtSections = 2662,
        notASectionSubreport = 2663,
        missingObjectDocument = 2664,
        notAUserSportList = 2665,
        noEntryListOfSport = 2666,
        notAnEntry = 2667,
        notATrail = 2668,
        missingFieldDocument = 2669,
        missingRunDocument = 2670,
    };
    enum TrailField : int {
        idDistance = 140,
        idMaxAltitude = 146,
        idMinAltitude = 147,
        idGainedAltitude = 148,
        idRoadCondition = 164,
        idStartEnd = 176,
        idSkill = 305,
        idMapReference = 313,
        idClimbIndex = 325,
        idCheckpoints = 1000,
        idSections = 1015,
    };

    VTrailReport();
    // The settings, the trail ids and the sport switches; never the statistics of a run.
    VTrailReport(const VTrailReport& other);
    ~VTrailReport() override;

    CWordArray& GetTrailIds() { return m_choice.ids; }
    const CWordArray& GetTrailIds() const { return m_choice.ids; }
    // Byte 0 biking, 1 running, 2 skiing, 3 the user sports: 0 leaves the sport's trails out.
    CByteArray& GetSportFlags() { return m_choice.sportFlags; }
    const CByteArray& GetSportFlags() const { return m_choice.sportFlags; }

    void CopyFrom(const VReport& other) override;
    BOOL Run(LPCTSTR fileName) override;
    // Only a deleted trail concerns the report: it leaves the trail ids.
    BOOL OnDeleteObject(int kind, WORD id) override;
    // The object lists and the trail ids: after a template import they name another database's
    // trails.
    void ClearObjectRefs() override;
    // The object report, the trail ids and, from revision 107, the sport switches.
    void Serialize(CArchive& ar) override;

protected:
    explicit VTrailReport(int type);

    // The full report's and the object report's settings, the trail ids and the sport switches.
    void CopySettings(const VTrailReport& other);
    // The statistics of the trail's entries, then its fields; trails of a sport switched off, and
    // user-sport trails no entry uses, are left out.
    void WriteObject(VKiroObject& object) override;
    BOOL WriteObjectField(VKiroObject& object, int index) override;
    // TRUE when only the selected entries of the list count for the current trail; the ids that
    // were selected before go to savedIds and come back after the trail. Every entry counts here.
    virtual BOOL SelectEntries(CWordArray& savedIds, VEntryList& entries);
    // The run's cache of the trails' checkpoint statistics, empty, with room for every trail.
    void NewCheckpointStatistics(CKiroDoc& document);

private:
    // The entry list of the trail's sport; null leaves a user-sport trail nobody uses out.
    VEntryList* EntriesOf(CKiroDoc& document, const VKiroObject& trail);
    void WriteCheckpoints(VKiroObject& object, const VReportData& field);
    void WriteTrailSections(VKiroObject& object, const VReportData& field);
    // A value kept in the trail's own unit, in the settings' unit of the kind (distance or
    // height).
    float InSettingsUnit(float value, int unitKind, BOOL storedMetric) const;
    // That value with exactly the decimals; the unit name after it with the field's unit flag.
    CString MeasureText(const VReportData& field, float value, int unitKind, BOOL storedMetric, int decimals) const;
    CString ClimbIndexText(const VReportData& field, const VTrail& trail) const;

    // ---- stored
    XObjectChoice m_choice;

    // ---- the state of one run: the checkpoint statistics of the trails, made by each run
    std::unique_ptr<VTrailTypeCheckPointStats> m_pCheckpointStats;
};

class VTrailCompareReport : public VTrailReport {
    DECLARE_SERIAL(VTrailCompareReport)
public:
    static constexpr int kType = 53;
    static constexpr int kSportCount = 14;
    // How the entries of a sport count.
    enum EntryMode : int { modeAll = 0, modeNone = 1, modeGroup = 2 };
    // Ids of VReportException::codeMissingObject.
    enum CompareMissingObject : int {
        missingGroupDocument = 16150,
        missingSelectGroup = 16151,
        notAnEntriesSubreport = 16152,
    };
    enum CompareField : int { idEntries = 1010 };

    VTrailCompareReport();
    VTrailCompareReport(const VTrailCompareReport& other);
    ~VTrailCompareReport() override = default;

    // Of sport type 1 to 14.
    int GetEntryMode(int sport) const { return m_modes[sport - 1]; }
    void SetEntryMode(int sport, int mode) { m_modes[sport - 1] = mode; }
    WORD GetSelectGroup(int sport) const { return m_groups[sport - 1]; }
    void SetSelectGroup(int sport, WORD groupId) { m_groups[sport - 1] = groupId; }

    void CopyFrom(const VReport& other) override;
    // A deleted select group (kind 108) leaves every sport that used it, which then counts all
    // its entries.
    BOOL OnDeleteObject(int kind, WORD id) override;
    // The trails, and the groups of another database: every sport in group mode counts all its
    // entries.
    void ClearObjectRefs() override;
    int CountGroupRefs(int kind, WORD id) const override;
    // The trail report, then the 14 modes and select groups. A count above 14 or below 0 is a
    // damaged file; before revision 114 every mode reads as 0.
    void Serialize(CArchive& ar) override;

protected:
    BOOL WriteObjectField(VKiroObject& object, int index) override;
    // Mode 0 keeps every entry; mode 1 deselects them all; mode 2 selects exactly the members of
    // the sport's select group (none chosen fails; one the database no longer has keeps every
    // entry). Modes 1 and 2 list only the selected entries.
    BOOL SelectEntries(CWordArray& savedIds, VEntryList& entries) override;

private:
    void WriteEntries(VKiroObject& object, const VReportData& field);
    void ReleaseGroup(int index);

    // ---- stored
    int m_modes[kSportCount];
    WORD m_groups[kSportCount];

    // ---- the state of one run: only the current trail's selected entries count (modes 1 and 2)
    int m_nGroupSelected = 0;
};
