/*
 * Writes the diary week by week, each period starting where report_weeks puts the week for the
 * setup. Besides the fields the diary base handles, a week writes its date range, its year and a
 * weekly-goals sub-report. When the template holds the weekly-goals field, WritePeriods first
 * builds a VGoalCollect per weekly distance or exercise-time goal and hands that list to every
 * week's sub-report. The collectors are deleted when the periods end, normally or by exception,
 * and again in the destructor.
 */
#include "report/other/VCombinedWeeklyReport.h"

#include <memory>

#include "document/CKiroDoc.h"
#include "log/VGoal.h"
#include "log/VGoalCollect.h"
#include "report/engine/VReportFactory.h"
#include "report/engine/report_weeks.h"
#include "report/entry/EntryReportSupport.h"
#include "report/other/GoalCollection.h"
#include "report/sub/VSubReportGoals.h"

IMPLEMENT_SERIAL(VCombinedWeeklyReport, VDiaryReport, 1)

namespace weekly_report_detail {

// Given to the diary base by the constructor; it pairs the type with a seven-day period
// (kDaysPerWeek), the unknown-field code, the groups revision and the failure codes.
constexpr VDiaryReport::XDiary kWeekly{
    VCombinedWeeklyReport::kType, report_weeks::kDaysPerWeek, VCombinedWeeklyReport::codeUnknownField,
    VCombinedWeeklyReport::kGroupsRevision, {15100, 15101, 15102, 15103, 15104, 15106}, 0,
};

// Registers the class under type 48 with the report factory while the program's statics are
// initialised.
const VReportTypeRegistration g_registration(VCombinedWeeklyReport::kType, RUNTIME_CLASS(VCombinedWeeklyReport));

} // namespace weekly_report_detail

VCombinedWeeklyReport::VCombinedWeeklyReport() : VDiaryReport(weekly_report_detail::kWeekly) {}

VCombinedWeeklyReport::~VCombinedWeeklyReport() { DeleteGoalCollectors(); }

VDate VCombinedWeeklyReport::PeriodStart(const VDate& date) const { return report_weeks::WeekStart(m_setup, date); }

void VCombinedWeeklyReport::WritePeriods()
{
    // Its destructor runs however WritePeriods leaves, exceptions included, so the collectors
    // never outlive a run.
    struct XCollectorsDeleter {
        VCombinedWeeklyReport& report;
        ~XCollectorsDeleter() { report.DeleteGoalCollectors(); }
    } deleter{*this};
    // Without the goals field the list stays empty and nothing is analysed.
    if (FindById(idWeeklyGoals) != -1)
        CollectGoals();
    VDiaryReport::WritePeriods();
}

int VCombinedWeeklyReport::WriteDiaryField(const VReportData& field, int index, const VDate& start)
{
    switch (field.GetId()) {
    case idWeekRange: {
        // The range starts at the week's first day and is shown as day and month number.
        const CString range = report_weeks::WeekRangeText(m_setup, start, VSetup::DateDay | VSetup::DateMonthNumber);
        if (!WriteField(field, range))
            throw VReportException(codeWeekRange, index);
        return 1;
    }
    case idYear:
        if (!WriteField(field, FormatInt(start.GetYear())))
            throw VReportException(codeYear, index);
        return 1;
    case idWeeklyGoals:
        // Every week reads the same collectors, built once before the first week; a field template
        // not of this sub-report class throws wrongGoalsTemplate.
        RunSubreport<VSubReportWeeklyGoals>(field, 1, wrongGoalsTemplate, [&](VSubReportWeeklyGoals& sub) {
            sub.Run(*this, start, m_goalCollectors);
        });
        return 1;
    default:
        // Unhandled ids go to the diary base, which reports an unknown field with
        // codeUnknownField.
        return VDiaryReport::WriteDiaryField(field, index, start);
    }
}

// ---- the goals

void VCombinedWeeklyReport::CollectGoals()
{
    CKiroDoc& document = entry_report::KiroDocumentOf(*this, missingGoalDocument);
    VGoalList& goals = document.GetGoalList();
    for (POSITION pos = goals.GetHeadPosition(); pos;) {
        const auto* goal = dynamic_cast<const VGoal*>(goals.GetNext(pos));
        // A list item that is not a VGoal aborts the whole run.
        if (!goal)
            throw VReportException(VReportException::codeMissingObject, notAGoal);
        const int kind = goal->GetTagId();
        if (kind != VGoal::kindWeeklyDistance && kind != VGoal::kindWeeklyExerciseTime)
            continue;
        // Held by unique_ptr so a throw in CollectGoal frees it; ownership moves to the list only
        // on success, and a failed collector is freed after its failure is written.
        auto collector = std::make_unique<VGoalCollect>();
        collector->SetDistanceUnit(m_nDistanceUnit);
        collector->SetAltitudeUnit(m_nHeightUnit);
        if (goal_collection::CollectGoal(document, *goal, *collector))
            m_goalCollectors.AddTail(collector.release());
        else
            WriteMessageLine(goal_collection::LogFailure(*goal, *collector));
    }
}

void VCombinedWeeklyReport::DeleteGoalCollectors()
{
    // RemoveHead hands back the pointer, so each collector is deleted exactly once.
    while (!m_goalCollectors.IsEmpty())
        delete m_goalCollectors.RemoveHead();
}
