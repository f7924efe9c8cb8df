// The fitness report (type 15): a table row per fitness record in the date ranges (and of the
// select group), with a column for each measured value and for its difference from the average
// of the chosen records. The fitness sub-report derives from it and writes the same body inside
// its parent's output.
#pragma once

#include "log/VFitness.h"
#include "report/engine/VColumnReport.h"
#include "report/entry/VReportDateRanges.h"

class CKiroDoc;

class VFitnessColumnReport : public VColumnReport {
    DECLARE_SERIAL(VFitnessColumnReport)
public:
    static constexpr int kType = 15;
    static constexpr int kSubreportType = 513;
    enum Failure : int {
        codeNoColumns = 902,
        codeUnknownColumn = 15300,   // id: the column id
        codeTimeCell = 15301,
        // 15302 + 2 x (value column - 211) a value, one more its difference
        codeFirstValueCell = 15302,
        codeNotesCell = 15338,
        codeCounterCell = 15339,
    };
    enum MissingObject : int {
        missingSelectDocument = 15300,
        notAFitnessRecord = 15301,
        notAFitnessRecordAtWrite = 15302,
        notAColumn = 15303,   // extra: the column index
        missingDocument = 15304,
    };
    enum Column : int {
        idTime = 205,
        idNotes = 200,
        idCounter = 355,
        idFirstValue = 211,      // 211 resting rate ... 228 HDL level
        idLastValue = 228,
        idFirstDifference = 600, // 600 ... 617, in the order of the values
        idLastDifference = 617,
    };

    VFitnessColumnReport();
    VFitnessColumnReport(const VFitnessColumnReport& other);
    ~VFitnessColumnReport() override = default;

    VReportDateRanges& GetDateRanges() { return m_ranges; }
    const VReportDateRanges& GetDateRanges() const { return m_ranges; }

    void CopyFrom(const VReport& other) override;
    BOOL Run(LPCTSTR fileName) override;
    // The column report, then (but for the sub-report) the date ranges.
    void Serialize(CArchive& ar) override;

    // ---- the body, for this report and its sub-report
    // Takes the document's fitness list and the units and clock of the run's settings.
    void BindList(CKiroDoc& document);
    void SelectRecords();
    void CollectStatistics();
    // The table of the marked records.
    virtual void WriteBody();
    void WriteRow(VFitness& record);

protected:
    // ---- stored
    VReportDateRanges m_ranges;

    // ---- the state of one run
    VFitnessList* m_pRecords = nullptr;
    VSelectList* m_pGroups = nullptr;
    VFitnessStatistics m_statistics;
    BYTE m_bMetricWeight = 1;
    BYTE m_bMetricWidth = 1;
    BOOL m_b24Hours = TRUE;

private:
    // The cell of a value or difference column; FALSE for another id.
    BOOL ValueText(const VFitness& record, WORD id, CString& text, int& code) const;
};
