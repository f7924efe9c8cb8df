// The weekly report (type 48, "Combined weekly report"): the diary week by week, each week's
// range and year beside the period sub-reports, and the state of the weekly goals, which the run
// collects once before the first week.
#pragma once

#include "afx/afx_coll.h"
#include "report/other/VDiaryReport.h"


class VCombinedWeeklyReport : public VDiaryReport {
    DECLARE_SERIAL(VCombinedWeeklyReport)
public:
    static constexpr int kType = 48;
    // The document revision from which the template stores its select groups.
    static constexpr WORD kGroupsRevision = 120;
    enum Field : WORD { idWeekRange = 26, idYear = 31, idWeeklyGoals = 1014 };
    // Codes of the run's failures (id: the field index).
    enum Failure : int { codeUnknownField = 15100, codeWeekRange = 15101, codeYear = 15102 };
    // Ids of VReportException::codeMissingObject.
    enum MissingObject : int { wrongGoalsTemplate = 15105, missingGoalDocument = 15107, notAGoal = 15108 };

    VCombinedWeeklyReport();
    ~VCombinedWeeklyReport() override;

    // The goal collectors of the run (VGoalCollect, owned), one per weekly goal whose analysis
    // succeeded; empty outside a run.
    const CObList& GetGoalCollectors() const { return m_goalCollectors; }

    // With "Weekly goals" selected, the goals are analysed before the first week; their
    // collectors live as long as the weeks are written.
    void WritePeriods() override;

protected:
    VDate PeriodStart(const VDate& date) const override;
    int WriteDiaryField(const VReportData& field, int index, const VDate& start) override;

private:
    // A collector for each goal of the weekly kinds that the document's goal list holds; a
    // failed analysis becomes a line of the report and of the log.
    void CollectGoals();
    void DeleteGoalCollectors();

    CObList m_goalCollectors;
};
