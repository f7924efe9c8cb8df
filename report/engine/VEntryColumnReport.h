// The base of the tables with one row per training entry (the short sport reports, the short
// training report, the race and usage reports, the period reports through VEntrySummaryReport and
// the entry-list sub-reports). It adds to the column report the units of the run, two totals (the
// entries written so far, for the "Accum." columns, and the statistics of all entries of the run),
// the template's custom sort order, the cells every entry table shares, rows coloured by the
// template's rules, the "Minimum"/"Average"/"Maximum" rows and the total lines.
//
// It has no Run or body of its own. A derived report writes its table this way:
//
//     Run:   entries = SortEntries(the document's list of the sport); VColumnReport::Run;
//            SetSportIndex(sport); the body; Close(FALSE)
//     body:  BeginEntryTable(entries) (headings, statistics, reference value); then for each
//            selected entry in date order (ascending with flag 7): AddToRunningTotals(entry) and
//            its row; WriteStatisticRows with flag 14; the table's end; the total lines through
//            WriteTotals; WriteSummary
//     row:   BeginEntryRow(&entry); per column WriteEntryCell, else the report's own cell;
//            EndEntryRow; NewLine(1)
#pragma once

#include <span>

#include "log/VEntrySummary.h"
#include "report/engine/VColumnReport.h"
#include "report/engine/VReportSortCriteria.h"

class VEntryList;

class VEntryColumnReport : public VColumnReport {
    DECLARE_SERIAL(VEntryColumnReport)
public:
    // Codes of the cells; the id is the column index.
    enum CellFailure : int {
        codeIdCell = 201,
        codeStartTimeCell = 202,
        codeSleepTimeCell = 203,
        codeExerciseTimeCell = 204,
        codeAccumExerciseTimeCell = 205,
        codeTotalTimeCell = 206,
        codeAccumTotalTimeCell = 207,
        codeAltitudeCell = 208,
        codeAccumAltitudeCell = 209,
        codeDistanceCell = 210,
        codeDistanceDiffCell = 211,
        codeAccumDistanceCell = 212,
        codeCaloriesCell = 213,
        codeHrmTimeCell = 214,
        codeTimeOverCell = 215,
        codeTimeInCell = 216,
        codeTimeUnderCell = 217,
        codePercentOverCell = 218,
        codePercentInCell = 219,
        codePercentUnderCell = 220,
        codeAverageRateCell = 221,
        codeRecoveryCell = 222,
        codeMaxRateCell = 223,
        codeEndRateCell = 224,
        codeIrregularHrmCell = 225,
        codeMaxTemperatureCell = 226,
        codeMinTemperatureCell = 227,
        codeDescriptionCell = 228,
        codeRowNumberCell = 229,
        codeRevisionCountCell = 230,
        codeUpdatedCell = 231,
        codeCreatedCell = 232,
        codeOverriddenCell = 233,
        codeReverseTrailCell = 234,
        codeRatePerSpeedCell = 235,
        codeRatePerSpeedDiffCell = 236,
        codeMonitorCell = 237,
        codeRecoveryPercentCell = 238,
        codeTrailDiffCell = 239,
        // The statistics rows: the label, then one code per statistic.
        codeStatisticLabelCell = 250,
        codeStatisticBlankCell = 265,
        // The template's sort criteria were refused.
        codeSortRefused = 295,
    };
    // Ids of VReportException::codeMissingObject; the extra is the column index.
    enum MissingObject : int {
        missingLabelColumn = 200,
        missingEntryColumn = 201,
        missingMonitorDocument = 202,
        missingTrailDocument = 203,
        missingFollowingColumn = 204,
        missingStatisticColumn = 205,
        notATrail = 239,
    };
    // The rows of WriteStatisticRows.
    enum StatisticRow : int { rowMinimum = 0, rowAverage = 1, rowMaximum = 2 };
    // Bits of WriteTotals.
    enum TotalLine : int { totalCount = 1, totalExerciseTime = 2, totalTrainingTime = 4, totalHrmTime = 8 };
    // The reference value while none is set.
    static constexpr float kNoReference = -1.0f;

    // Every unit metric, no reference value, no sort criteria.
    VEntryColumnReport();
    // The column report, the units and, with flag 17, the sort criteria; no reference value.
    VEntryColumnReport(const VEntryColumnReport& other);
    // A sorted list still held is deleted.
    ~VEntryColumnReport() override;

    // From another entry column report also its settings (CopySettings).
    void CopyFrom(const VReport& other) override;
    // The units, the reference value and, when flag 17 is set, the sort criteria.
    void CopySettings(const VEntryColumnReport& other);

    // ---- the run's units (1 metric, 0 imperial; calories 1 Joule, 0 kCal)
    int GetDistanceUnit() const { return m_nDistanceUnit; }
    int GetSpeedUnit() const { return m_nSpeedUnit; }
    int GetTemperatureUnit() const { return m_nTemperatureUnit; }
    int GetHeightUnit() const { return m_nHeightUnit; }
    int GetCaloriesUnit() const { return m_nCaloriesUnit; }

    // ---- the run's totals
    // The entries whose rows were written so far.
    VEntrySummary& GetRunningTotals() { return m_runningTotals; }
    // Every entry of the run, with minimum, average and maximum of each value.
    VEntrySummary& GetStatistics() { return m_statistics; }
    // The sport whose entries the averages of the statistics count (1 to 14).
    int SportIndex() const { return m_nSportIndex; }
    void SetSportIndex(int sport) { m_nSportIndex = sport; }
    // Average heart rate per average speed of the run, for "HR/speed diff"; kNoReference: none.
    float GetReference() const { return m_fReference; }
    void SetReference(float reference) { m_fReference = reference; }

    // ---- custom sort
    VSortCriteriaArray* GetSortCriteria() override { return &m_sort.GetCriteria(); }
    // The list whose entries the report writes: the given one, or with flag 17 its selected
    // entries in the order of the sort criteria (code 295 when the list refuses them).
    VEntryList& SortEntries(VEntryList& entries);
    // With flags 17 and 18 the "Sort criteria" section.
    void WriteSortCriteria();
    // The rows from the head of the run's entries to their tail (else backwards).
    BOOL RowsFromHead() const { return m_sort.RowsFromHead(*this); }

    // ---- the table
    // The headings; the statistics of the selected entries in the report's units; running totals
    // cleared; the reference value when the statistics hold heart rates and speeds. Returns the
    // number of selected entries.
    int BeginEntryTable(const VEntryList& entries);
    // The same for the entries a table was given instead of the selected ones.
    int BeginEntryTable(std::span<VEntry* const> chosen);
    // The entry's values go into the running totals before its row is written.
    void AddToRunningTotals(const VEntry& entry) { m_runningTotals.Add(entry); }
    // HTML: the row's start, styled by the template's colouring rules with flag 16.
    void BeginEntryRow(VEntry* entry);
    // HTML: the row's end; the following cells take no rule style.
    void EndEntryRow();
    // The cell of a column that every entry table shares; 0 (nothing written) for another id.
    virtual int WriteEntryCell(VEntry& entry, int index);
    // The "Minimum", "Average" and "Maximum" rows of the statistics, when the table has a column
    // with statistics (not in delimited output); returns 1.
    int WriteStatisticRows();
    // The total lines (TotalLine bits) of the summary as summary lines; none in delimited
    // output. Returns 1.
    int WriteTotals(VEntrySummary& summary, int flags);

    // The texts of the cells: "%d" of the value; a time of day "hh:mm", on the 12-hour clock
    // followed by " AM" or " PM".
    static CString IntegerText(int value);
    static CString ClockText(float seconds, BOOL hours24);

    // Opens the file, takes the units from the settings and clears the running totals.
    BOOL Open() override;
    // The sort section first, then the column report's end.
    BOOL Close(BOOL abort) override;

    // The column report, then the sort criteria while flag 17 is set.
    void Serialize(CArchive& ar) override;

protected:
    // Whether a column id has statistics rows.
    static bool HasStatistic(int id);
    // The cell of one statistics row in the column.
    void WriteStatisticCell(int index, int row);
    // The column at the index, or code 9 with the id and the index.
    VColumn& ColumnForCell(int index, int missingId) const;
    // Clears a summary and fixes its units to the report's, also for the first entry added.
    void ResetSummary(VEntrySummary& summary) const;
    // The units of the run's settings copy (a sub-report takes them after it attached).
    void TakeUnitsFromSettings();

    // ---- stored with the template (with flag 17)
    VReportEntrySort m_sort;

    // ---- the state of one run
    int m_nDistanceUnit = 1;
    int m_nSpeedUnit = 1;
    int m_nTemperatureUnit = 1;
    int m_nHeightUnit = 1;
    int m_nCaloriesUnit = 1;
    VEntrySummary m_runningTotals;
    VEntrySummary m_statistics;
    int m_nSportIndex = 0;
    float m_fReference = kNoReference;
    WORD m_wLabelColumn = 0;   // the column that carries the labels of the statistics rows
    int m_bJoin = 0;           // set while a label covers the following column

private:
    // Around the statistics of a table's entries: headings and cleared statistics before, running
    // totals cleared and the reference value after.
    void StartEntryTable();
    void EndEntryTableStatistics();
    // The cells of the heart-rate columns (106-124).
    BOOL WriteHeartRateCell(VEntry& entry, const VColumn& column, int index);
    CString DistanceDiffText(const VEntry& entry) const;
    CString TrailDiffText(VEntry& entry, int index) const;
    void WriteEntryText(const VColumn& column, const CString& text, int code, int index);
};
