// The weightlifting sub-report (type 502): the exercise lines of one weightlifting entry, with
// the weights in the unit of the settings.
#pragma once

#include "log/VEntryWeight.h"
#include "report/engine/VSubreport.h"

class VSubReportWeightlifts : public VSubreport<VColumnReport> {
    DECLARE_SERIAL(VSubReportWeightlifts)
public:
    static constexpr int kType = 502;
    // Codes of a refused cell (id: the column index); codeUnknownColumn for a column it does not
    // serve.
    enum Failure : int {
        codeUnknownColumn = 10350,
        codeTrainingCell = 10351,
        codeTimeCell = 10352,
        codeWeightCell = 10353,
        codeSetsCell = 10354,
        codeRepetitionsCell = 10355,
        codeCounterCell = 10356,
    };
    // Ids of VReportException::codeMissingObject.
    enum MissingObject : int { missingLine = 10350, missingDocument = 10352, missingTraining = 10353 };

    VSubReportWeightlifts();
    VSubReportWeightlifts(const VSubReportWeightlifts& other) : VSubreport(other) {}
    ~VSubReportWeightlifts() override = default;

    // Also for an entry without lines: the headings and the end of the table.
    void Run(VReport& parent, const VEntryWeight& entry);

private:
    VSubreportCell CellOf(int id, const VSingleWorkout& line);

    const CObList* m_pWorkouts = nullptr;   // the entry's, for a run
    int m_nWeightUnit = 0;                  // 1 kilograms, 0 pounds: the settings' choice
    int m_nEntryWeightUnit = 0;             // and the entry's
};
