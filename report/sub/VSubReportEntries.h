// The training-entries sub-report (type 510): the training entries of all sports of one week or
// one day inside the weekly (48) or daily (61) report, or of one sport on one trail inside the
// trail compare report, in the columns of the short training report and five of its own: the
// training type, the object used, and the differences to the average of the listed entries.
#pragma once

#include "core/VDate.h"
#include "report/engine/VSubreport.h"
#include "report/entry/VShortTrainingReport.h"

class VSubReportEntries : public VSubreport<VShortTrainingReport> {
    DECLARE_SERIAL(VSubReportEntries)
public:
    static constexpr int kType = 510;
    // Codes of a refused cell (id: the column index).
    enum Failure : int {
        codeObjectCell = 15801,
        codeExerciseDiffCell = 15802,
        codeExercisePercentCell = 15803,
        codeTotalDiffCell = 15804,
        codeTotalPercentCell = 15805,
        codeDistancePercentCell = 15806,
        codeTrainingCell = 15807,
    };
    // Ids of VReportException::codeMissingObject (and, 15800, of code 11 in a parent that runs
    // no training-entries sub-report).
    enum MissingObject : int {
        missingCellDocument = 15800,
        missingColumn = 15801,       // extra: the column index
        notAWeightEntry = 15802,
        missingPeriodDocument = 15803,
        missingTrailDocument = 15804,
        wrongParent = 15800,
    };

    VSubReportEntries();
    VSubReportEntries(const VSubReportEntries& other) : VSubreport(other) {}
    ~VSubReportEntries() override = default;

    // The entries of all sports in the parent's period from the start date.
    void RunForPeriod(VReport& parent, const VDate& start);
    // The entries of the sport on the trail; with selectedOnly only the selected ones.
    void RunForTrail(VReport& parent, int sportType, WORD trailId, BOOL selectedOnly);

    void WriteEntryTable() override;
    int WriteEntryCell(VEntry& entry, int index) override;

private:
    // The run around a collection that fills the merged list and the statistics and answers
    // how many entries it took.
    template <class Collect>
    void RunEntries(VReport& parent, int sportType, Collect&& collect);
    int CollectPeriod(const VDate& start);
    int CollectTrail(int sportType, WORD trailId, BOOL selectedOnly);
    // The entries of one sport's list that pass, into the merged list and the statistics.
    template <class Walk>
    int TakeEntries(VEntryList& entries, Walk&& walk);

    CString ObjectText(VEntry& entry) const;
    CString TrainingText(VEntry& entry) const;
    // The value minus the average, and that difference in percent of the average.
    CString DifferenceText(float value, int statistic) const;
    CString PercentText(float value, int statistic) const;
};
