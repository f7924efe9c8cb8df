// The goal analysis report (type 30, "Goal analyse report"): for each chosen goal, the goal's
// fields with the values its training entries achieved, a forecast of the day its target is
// reached, and the goal's weeks, entries and referenced objects as sub-reports.
//
//     Run:        the chosen goals (every goal when none of them is found), narrowed by their state
//                 to the analyse flags; WriteGoals; the goal selection given back
//     WriteGoals: AnalyseGoal for each, in the order of the ascending flag; then the lines of no
//                 goal analysed and of the goals that failed
//     AnalyseGoal: the goal collected over every sport; its fields (WriteGoalField); two new lines
#pragma once

#include "afx/afx_coll.h"
#include "report/engine/VFullReport.h"

class CKiroDoc;
class VGoal;
class VGoalCollect;

class VGoalAnalyseReport : public VFullReport {
    DECLARE_SERIAL(VGoalAnalyseReport)
public:
    static constexpr int kType = 30;
    // The record kind of OnDeleteRecords whose ids are goals.
    static constexpr int kGoalKind = 10;
    // The analyse flags, in stored order.
    enum Analyse : int { analyseOld = 0, analyseActive = 1, kAnalyseFlags = 2 };
    // A field the report does not write (id: the field index).
    static constexpr int codeUnknownField = 3000;
    // Ids of VReportException::codeMissingObject.
    enum MissingObject : int {
        notAGoalByState = 3000,
        wrongEntriesTemplate = 3001,
        wrongWeeklyTemplate = 3002,
        wrongReferencesTemplate = 3003,
        missingGoalsDocument = 3004,
        notAGoal = 3005,
        missingAnalyseDocument = 3006,
        missingDocument = 3007,
        missingSportList = 3008,
    };
    // The minimum of statistics points for a forecast when the profile names none.
    static constexpr int kDefaultStatCount = 5;

    VGoalAnalyseReport();
    VGoalAnalyseReport(const VGoalAnalyseReport& other);
    ~VGoalAnalyseReport() override = default;

    // ---- stored settings
    // The goals to analyse; empty (or none of them found): every goal.
    CWordArray& GetGoalIds() { return m_goalIds; }
    BOOL IsAnalysed(int flag) const { return m_analyse[flag] != 0; }
    void SetAnalysed(int flag, BOOL on) { m_analyse[flag] = on ? 1 : 0; }

    // ---- the run's counts
    int GetAnalysedCount() const { return m_nAnalysed; }
    int GetReachedCount() const { return m_nReached; }
    int GetFailedCount() const { return m_nFailed; }

    void CopyFrom(const VReport& other) override;
    BOOL Run(LPCTSTR fileName) override;
    // A deleted goal leaves the goal ids.
    BOOL OnDeleteRecords(int kind, WORD id) override;
    // The ids name goals of another database after an import.
    void ClearObjectRefs() override { m_goalIds.RemoveAll(); }
    // The full report, the goal ids, the analyse flags (a shorter stored array is taken as 1 for
    // the flags it lacks, a longer one keeps its first two).
    void Serialize(CArchive& ar) override;

protected:
    virtual void WriteGoals();
    virtual void AnalyseGoal(const VGoal& goal);
    // TRUE when the field was written (or is not one of the goal's kind).
    virtual BOOL WriteGoalField(const VGoal& goal, const VGoalCollect& collector, int index);

private:
    // Leaves selected the chosen goals whose state the analyse flags take.
    void SelectByState(CKiroDoc& document);
    // The forecast of the day the target is reached, for distance, time and altitude goals.
    CString MilestoneText(const VGoal& goal, const VGoalCollect& collector) const;
    void WriteGoalEntries(const VReportData& field, const VGoalCollect& collector);
    void WriteGoalWeekly(const VReportData& field, const VGoal& goal, const VGoalCollect& collector);
    void WriteGoalReferences(const VReportData& field, const VGoal& goal);
    // A line of the run's outcome, in HTML as an error heading.
    void WriteOutcome(const CString& text);

    CWordArray m_goalIds;
    BYTE m_analyse[kAnalyseFlags] = {1, 1};

    // ---- the state of one run
    int m_nAnalysed = 0;
    int m_nReached = 0;
    int m_nFailed = 0;
    int m_nStatCount = kDefaultStatCount;
};
