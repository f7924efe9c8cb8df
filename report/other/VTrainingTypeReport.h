// The training type report (type 23): for each chosen training type its expected heart rate,
// recovery time, deviation and target-zone goals, its own target zones, the heart-rate zones of
// every entry done with it, and, for biking, running and skiing types, the time statistics of
// those entries. The template keeps its own type ids (empty, or none of them left: every type)
// and a switch per sport group.
#pragma once

#include "report/other/VObjectReport.h"

class VEntryList;
class VTraining;

class VTrainingTypeReport : public VObjectReport {
    DECLARE_SERIAL(VTrainingTypeReport)
public:
    static constexpr int kType = 23;
    // Switches of types of biking, running, skiing, swimming, weight lifting and the user sports.
    static constexpr int kSportFlagCount = 6;
    // Codes of a field that could not be written (id: the field index).
    enum Failure : int {
        codeRecoveryField = 2650,
        codeAverageRateField = 2651,
        codeDeviationField = 2652,
        codeGoalOverField = 2653,
        // "Goal in TZ" and "Goal under TZ" share it.
        codeGoalInField = 2654,
    };
    // Ids of VReportException::codeMissingObject.
    enum MissingObject : int {
        notAZoneSubreport = 2650,
        notAnEntryAtZones = 2651,
        notATargetZoneSubreport = 2652,
        missingObjectDocument = 2653,
        noEntryListOfSport = 2654,
        notAnEntry = 2655,
        notATrainingType = 2656,
        missingRunDocument = 2657,
    };
    enum TrainingField : int {
        idAverageRate = 110,
        idRecoveryTime = 111,
        idGoalOver = 120,
        idGoalIn = 121,
        idGoalUnder = 122,
        idDeviation = 312,
        idZoneData = 1001,
        idTargetZones = 1016,
    };

    VTrainingTypeReport();
    VTrainingTypeReport(const VTrainingTypeReport& other);
    ~VTrainingTypeReport() override = default;

    CWordArray& GetTypeIds() { return m_choice.ids; }
    const CWordArray& GetTypeIds() const { return m_choice.ids; }
    // Byte 0 biking, 1 running, 2 skiing, 3 swimming, 4 weight lifting, 5 the user sports: 0
    // leaves the sport's types out.
    CByteArray& GetSportFlags() { return m_choice.sportFlags; }
    const CByteArray& GetSportFlags() const { return m_choice.sportFlags; }

    void CopyFrom(const VReport& other) override;
    BOOL Run(LPCTSTR fileName) override;
    // Only a deleted training type concerns the report: it leaves the type ids.
    BOOL OnDeleteObject(int kind, WORD id) override;
    void ClearObjectRefs() override;
    // The object report, the type ids and, from revision 107, the sport switches.
    void Serialize(CArchive& ar) override;

protected:
    // The statistics of the type's entries, then its fields; types of a sport switched off are
    // left out.
    void WriteObject(VKiroObject& object) override;
    BOOL WriteObjectField(VKiroObject& object, int index) override;

private:
    VEntryList* EntriesOf(CKiroDoc& document, int sport) const;
    // "Disabled", or the goal's least and greatest share of the zone time.
    static CString GoalText(const VTraining& type, float minimum, float maximum);
    void WriteZoneData(const VTraining& type, const VReportData& field);
    void WriteTargetZones(const VTraining& type, const VReportData& field);

    // ---- stored
    XObjectChoice m_choice;

    // ---- the state of one run: the entries of the current type's sport
    VEntryList* m_pEntries = nullptr;
};
