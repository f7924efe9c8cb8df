// The goal sub-reports. Inside the goal analysis report (type 30), once per goal: the training
// entries that count for the goal (type 507), the catalogue objects it refers to (508) and its
// progress week by week (506). Inside the weekly report (48), once per week: the state of every goal
// the report collected in that week (514). The week figures come from the goal collectors the
// parent filled before the run.
#pragma once

#include "afx/afx_coll.h"
#include "core/VDate.h"
#include "report/sub/VEntryListSubreport.h"

class VEntrySummary;
class VGoal;
class VGoalCollect;

class VSubReportGoalEntries : public VEntryListSubreport {
    DECLARE_SERIAL(VSubReportGoalEntries)
public:
    static constexpr int kType = 507;
    // Ids of VReportException::codeMissingObject.
    enum MissingObject : int { missingDocument = 21400, notAnEntry = 21401 };

    VSubReportGoalEntries();
    VSubReportGoalEntries(const VSubReportGoalEntries& other) : VEntryListSubreport(other) {}
    ~VSubReportGoalEntries() override = default;

    // The goal's entries of the sport (their ids in the sport's entry list), in the units of the
    // parent's settings. The list's selection is the user's again afterwards, failures included.
    void Run(VReport& parent, int sport, const CWordArray& entryIds);
};

class VSubReportGoalReferences : public VSubreport<VColumnReport> {
    DECLARE_SERIAL(VSubReportGoalReferences)
public:
    static constexpr int kType = 508;
    // The goal's reference kind has no catalogue list (id 0).
    static constexpr int codeNoObjectList = 39;
    // A column id the rows do not know (id: the column index).
    static constexpr int codeUnknownColumn = 10100;
    enum MissingObject : int { notAnObject = 10150, missingColumn = 10151, missingDocument = 10152 };

    VSubReportGoalReferences();
    VSubReportGoalReferences(const VSubReportGoalReferences& other) : VSubreport(other) {}
    ~VSubReportGoalReferences() override = default;

    // The objects of the goal's reference kind that the goal refers to; the headings also when
    // it refers to none.
    void Run(VReport& parent, const VGoal& goal);
};

class VSubReportGoalWeekly : public VSubreport<VColumnReport> {
    DECLARE_SERIAL(VSubReportGoalWeekly)
public:
    static constexpr int kType = 506;
    static constexpr int codeUnknownColumn = 10200;
    // Ids of VReportException::codeMissingObject.
    enum MissingObject : int { missingWeekSummary = 10200, missingColumn = 10201 };

    VSubReportGoalWeekly();
    VSubReportGoalWeekly(const VSubReportGoalWeekly& other) : VSubreport(other), m_nDistanceUnit(other.m_nDistanceUnit) {}
    ~VSubReportGoalWeekly() override = default;

    // A row for each week of the goal's period up to the current one that the collector holds,
    // distances in the unit of the parent's settings.
    void Run(VReport& parent, const VGoal& goal, const VGoalCollect& collector);

protected:
    virtual void WriteBody(const VGoal& goal, const VGoalCollect& collector);
    virtual void WriteRow(const VEntrySummary& week, const VGoal& goal, const VGoalCollect& collector);

private:
    int m_nDistanceUnit = 1;
};

class VSubReportWeeklyGoals : public VSubreport<VColumnReport> {
    DECLARE_SERIAL(VSubReportWeeklyGoals)
public:
    static constexpr int kType = 514;
    // A column id the rows do not know (id: the column id).
    static constexpr int codeUnknownColumn = 10600;
    // Ids of VReportException::codeMissingObject.
    enum MissingObject : int { missingDocument = 10600, notACollector = 10601, missingColumn = 10602 };

    VSubReportWeeklyGoals();
    VSubReportWeeklyGoals(const VSubReportWeeklyGoals& other)
        : VSubreport(other), m_nDistanceUnit(other.m_nDistanceUnit)
    {
    }
    ~VSubReportWeeklyGoals() override = default;

    void CopyFrom(const VReport& other) override;

    // A row for each collected goal with a week from the start date (the list holds the
    // parent's VGoalCollect objects); headings and numbering start afresh with every run.
    void Run(VReport& parent, const VDate& start, const CObList& collectors);

private:
    void WriteBody(const VDate& start, const CObList& collectors);
    void WriteRow(const VDate& start, const VGoalCollect& collector, const VGoal& goal);

    int m_nDistanceUnit = 1;
    int m_bHeadingsWritten = 0;
};
