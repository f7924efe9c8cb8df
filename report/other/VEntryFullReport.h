// The base of the full sport reports: one block of fields per training entry. It adds to the full
// report the entry filter, the custom sort order, the units of the run, the fields every entry
// has (times, heart rate, temperatures, description ...), the entry sub-reports (checkpoints,
// heart-rate zones, select groups, attachments, heart-rate samples, user values) and the totals
// lines every sport shares.
//
// A derived report writes its entries this way:
//
//     Run:        Run (output, header, filter, checkpoint statistics); entries = SortEntries(the
//                 document's list of the sport); the entries; AddSummaryLines; WriteSummary;
//                 FillLine('-'); Close(FALSE)
//     entries:    in date order (ascending with flag 7) every selected entry that passes
//                 GetFilter().Test
//     one entry:  per field index WriteEntryField, else the sport's own field
#pragma once

#include <memory>

#include "report/engine/VFullReport.h"
#include "report/engine/VReportEntryFilter.h"
#include "report/engine/VReportSortCriteria.h"

class CKiroDoc;
class VEntry;
class VEntryList;
class VEntrySummary;
class VTrailTypeCheckPointStats;

class VEntryFullReport : public VFullReport {
    DECLARE_SERIAL(VEntryFullReport)
public:
    // Ids of VReportException::codeMissingObject.
    enum MissingObject : int {
        notACheckpointSubreport = 1100,
        notAZoneSubreport = 1101,
        notASelectGroupSubreport = 1102,
        notAnAttachmentSubreport = 1103,
        notASampleSubreport = 1104,
        missingMonitorDocument = 1105,
        notTheProgramDocument = 1106,
        notAValueSubreport = 1107,
        missingZoneDocument = 1108,
    };
    // Codes of a common entry field that could not be written (id: the field index).
    enum Failure : int {
        codeStartTime = 1100,
        codeSleepTime = 1101,
        codeExerciseTime = 1102,
        codeTotalTime = 1103,
        codeHrmTime = 1104,
        codeTimeOver = 1105,
        codeTimeIn = 1106,
        codeTimeUnder = 1107,
        codeAverageRate = 1108,
        codeRecovery = 1109,
        codeMaxRate = 1110,
        codeEndRate = 1111,
        codeIrregularHrm = 1112,
        codeMaxTemperature = 1113,
        codeMinTemperature = 1114,
        codeDescription = 1115,
        codeCalories = 1116,
        codeReverseTrail = 1117,
        codeMonitor = 1118,
        codeCompleted = 1119,
        codeSortRefused = 1195,
    };
    // The name of the row the checkpoint sub-report gets for the end of the trail.
    static constexpr const char* kEndOfTrail = "End of trail";

    // Every unit metric, no filter condition, no sort criteria. Out of line, as the destructor:
    // the run's statistics are of a class this header only names.
    VEntryFullReport();
    // The full report, the filter conditions, the units, the sport and, with flag 17, the sort
    // criteria.
    VEntryFullReport(const VEntryFullReport& other);
    ~VEntryFullReport() override;

    // From another entry full report also its settings (CopySettings).
    void CopyFrom(const VReport& other) override;
    // The full report's settings, the filter conditions, the units and, with flag 17, the sort
    // criteria; the sport stays.
    void CopySettings(const VEntryFullReport& other);

    VReportEntryFilter& GetFilter() { return m_filter; }
    const VReportEntryFilter& GetFilter() const { return m_filter; }

    // ---- the run's units (1 metric, 0 imperial; calories 1 Joule, 0 kCal)
    int GetDistanceUnit() const { return m_nDistanceUnit; }
    int GetSpeedUnit() const { return m_nSpeedUnit; }
    int GetTemperatureUnit() const { return m_nTemperatureUnit; }
    int GetHeightUnit() const { return m_nHeightUnit; }
    int GetCaloriesUnit() const { return m_nCaloriesUnit; }

    // ---- custom sort
    VSortCriteriaArray* GetSortCriteria() override { return &m_sort.GetCriteria(); }
    // The list whose entries the report writes: the given one, or with flag 17 its selected
    // entries in the order of the sort criteria (code 1195 when the list refuses them).
    VEntryList& SortEntries(VEntryList& entries);
    // With flags 17 and 18 after a sorted run the "Sort criteria" section.
    void WriteSortCriteria();
    // The entries from the head of the run's list to its tail (else backwards).
    BOOL RowsFromHead() const { return m_sort.RowsFromHead(*this); }

    // The full report's run, then the checks and preparations of the entries: the program's
    // document (9/1106), the filter's document and, for a sport with trails, room for their
    // checkpoint statistics.
    BOOL Run(LPCTSTR fileName) override;
    // Opens the file and takes the units from the settings.
    BOOL Open() override;
    // The sort section when the run ends normally, then the end of the file.
    BOOL Close(BOOL abort) override;

    // A field every entry has, or a layout or date field: 1 when written, 0 when it is none of
    // them (the sport's own field).
    virtual int WriteEntryField(VEntry& entry, int index);
    // The entry count and the times of the entries written, and their calories when there are.
    void AddSummaryLines(const VEntrySummary& totals);
    // The minimum, average and maximum exercise time of the entries written.
    void AddExerciseTimeLines(const VEntrySummary& totals);

    // The full report, then the filter (the sort criteria are the derived report's).
    void Serialize(CArchive& ar) override;

protected:
    // The sport whose trails the checkpoint statistics cover (0: none).
    void SetTrailSport(int sport) { m_nTrailSport = sport; }
    // The report's document, or code 9 with the id when it is not the program's.
    CKiroDoc& Document(int missingId) const;
    // The value through WriteField, or the code with the field index.
    void WriteValue(const VReportData& field, const CString& value, int code, int index);

    // ---- stored with the template
    VReportEntryFilter m_filter;
    VReportEntrySort m_sort;   // its criteria are stored by the sport reports with custom sort

    // ---- the state of one run
    int m_nDistanceUnit = 1;
    int m_nSpeedUnit = 1;
    int m_nTemperatureUnit = 1;
    int m_nHeightUnit = 1;
    int m_nCaloriesUnit = 1;

private:
    // The heart-rate fields (106-114); FALSE for another id.
    BOOL WriteHeartRateField(const VEntry& entry, const VReportData& field, int index);
    // The sub-report fields; FALSE for another id.
    BOOL WriteSubreportField(VEntry& entry, const VReportData& field);
    void WriteCheckpoints(VEntry& entry, const VReportData& field);

    int m_nTrailSport = 0;
    std::unique_ptr<VTrailTypeCheckPointStats> m_pStatistics;   // of one run
};
