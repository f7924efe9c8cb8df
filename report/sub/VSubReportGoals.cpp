/*
 * Writes the goal sub-reports. Each Run attaches to the parent report through RunInParent and
 * writes one table. Each row's cells come from a switch on the column id, and each cell carries
 * its own failure code. The two weekly tables read their week figures from VGoalCollect objects
 * that the parent filled. Rows follow the order of the goal's dates or of the collector list.
 * Before any rows are written, Run stores the distance unit from the parent's settings in
 * m_nDistanceUnit, and WriteRow later reads it from there.
 */
#include "report/sub/VSubReportGoals.h"

#include "document/CKiroDoc.h"
#include "core/VFormat.h"
#include "core/VKiroObject.h"
#include "log/VGoal.h"
#include "log/VGoalCollect.h"
#include "report/engine/VReportFactory.h"
#include "report/engine/report_scope.h"
#include "report/engine/report_weeks.h"
#include "report/entry/EntryReportSupport.h"
#include "report/sub/VSubReportEntryColumns.h"

IMPLEMENT_SERIAL(VSubReportGoalEntries, VEntryColumnReport, 1)
IMPLEMENT_SERIAL(VSubReportGoalReferences, VColumnReport, 1)
IMPLEMENT_SERIAL(VSubReportGoalWeekly, VColumnReport, 1)
IMPLEMENT_SERIAL(VSubReportWeeklyGoals, VColumnReport, 1)

namespace goal_subreport_detail {

const VCatalogueColumn kReferenceCatalogue[] = {
    {300, "Name", nullptr, 10, 0x01},
    {21, "Created", nullptr, 10, 0x01},
    {275, "Status", nullptr, 8, 0x01},
    {200, "Description", nullptr, 16, 0x01},
    {355, "# Counter", "#", 2, 0x01},
    {0, nullptr, nullptr, 0, 0},
};

const VCatalogueColumn kWeeklyCatalogue[] = {
    {25, "Week", nullptr, 4, 0x01},
    {26, "Week range", nullptr, 21, 0x01},
    {140, "Distance", nullptr, 8, 0x01},
    {205, "Time", nullptr, 8, 0x01},
    {314, "Req.data", nullptr, 8, 0x01},
    {321, "Diff.", nullptr, 8, 0x01},
    {203, "Count", nullptr, 5, 0x01},
    {23, "Reached", nullptr, 10, 0x01},
    {0, nullptr, nullptr, 0, 0},
};

const VCatalogueColumn kWeeklyGoalsCatalogue[] = {
    {300, "Goal name", nullptr, 10, 0x01},
    {208, "Goal type", nullptr, 10, 0x01},
    {314, "Req. data", nullptr, 10, 0x01},
    {306, "Act. data", nullptr, 10, 0x01},
    {275, "Status", nullptr, 11, 0x01},
    {203, "Entries", nullptr, 7, 0x01},
    {355, "# Counter", "#", 2, 0x01},
    {0, nullptr, nullptr, 0, 0},
};

const VReportTypeRegistration g_entries(VSubReportGoalEntries::kType, RUNTIME_CLASS(VSubReportGoalEntries),
                                        kEntrySubreportCatalogue);
const VReportTypeRegistration g_references(VSubReportGoalReferences::kType, RUNTIME_CLASS(VSubReportGoalReferences),
                                           kReferenceCatalogue);
const VReportTypeRegistration g_weekly(VSubReportGoalWeekly::kType, RUNTIME_CLASS(VSubReportGoalWeekly),
                                       kWeeklyCatalogue);
const VReportTypeRegistration g_weeklyGoals(VSubReportWeeklyGoals::kType, RUNTIME_CLASS(VSubReportWeeklyGoals),
                                            kWeeklyGoalsCatalogue);

// Times with the hours always shown, on the 24-hour clock.
CString Time(float seconds) { return FormatTime(seconds, TRUE, TRUE); }

// The decimals go to FormatNumber negated; for example, Number(42.5, 2) asks for two decimals.
CString Number(float value, int decimals) { return FormatNumber(value, -decimals, FALSE); }

// A positive difference shows its sign.
CString Signed(const CString& difference, float value) { return value > 0 ? "+" + difference : difference; }

const CString kTagError = "<tag err.>";
const CString kError = "#Err.";
const CString kNotReached = "---";

} // namespace goal_subreport_detail

namespace gsd = goal_subreport_detail;

// ---- goal entries

VSubReportGoalEntries::VSubReportGoalEntries() : VEntryListSubreport(kType) {}

void VSubReportGoalEntries::Run(VReport& parent, int sport, const CWordArray& entryIds)
{
    // The document is looked up before the attach, so a missing document throws before anything is
    // written into the parent.
    CKiroDoc& document = entry_report::KiroDocumentOf(parent, missingDocument);
    RunInParent(parent, [&] {
        VEntryList* entries = document.GetEntryList(sport);
        // A sport without an entry list writes nothing inside the run.
        if (!entries)
            return;
        SetSportIndex(sport);
        // No file of its own is opened: the units are those of the settings the attach copied.
        TakeUnitsFromSettings();
        WriteEntryList(*entries, entryIds, notAnEntry);
    });
}

// ---- goal references

VSubReportGoalReferences::VSubReportGoalReferences() : VSubreport(kType) {}

void VSubReportGoalReferences::Run(VReport& parent, const VGoal& goal)
{
    RunInParent(parent, [&] {
        CKiroDoc& document = entry_report::KiroDocumentOf(*this, missingDocument);
        const int kind = goal.GetRefType();
        // Kinds outside 0 to ObjectTypeLastUser are never passed to GetObjectList; they end in
        // codeNoObjectList just as a null list does.
        VKiroObjectList* objects = kind >= 0 && kind <= ObjectTypeLastUser ? document.GetObjectList(kind) : nullptr;
        if (!objects)
            throw VReportException(codeNoObjectList, 0);
        const CString& dateFormat = m_setup.GetDateFormatString();
        WriteTable([&] {
            for (POSITION pos = objects->GetHeadPosition(); pos;) {
                auto* object = dynamic_cast<VKiroObject*>(objects->GetNext(pos));
                if (!object)
                    throw VReportException(VReportException::codeMissingObject, notAnObject);
                // Objects the goal does not refer to get no row and take no number. The counter
                // column therefore numbers only the rows that are shown, starting at 1, because
                // CountRow runs before the cells.
                if (!goal.IsReferenced(object->GetID()))
                    continue;
                CountRow();
                WriteRowCells(codeUnknownColumn, [&](int id) -> VSubreportCell {
                    switch (id) {
                    case 300: return {object->GetName(), 10151};
                    case 21: return {object->GetCreated().Format(dateFormat), 10152};
                    case 275: {
                        static const LPCTSTR kStates[] = {"Enabled", "Disabled", "Unusable"};
                        const int state = object->GetStatus();
                        // Any status outside 0 to 2 shows as "Unusable".
                        return {kStates[state >= 0 && state <= 2 ? state : 2], 10153};
                    }
                    case 200: return {object->GetDescription(), 10154};
                    case 355: return {IntegerText(GetRowCount()), 10155};
                    default: return {};
                    }
                });
            }
        });
    });
}

// ---- one goal week by week

VSubReportGoalWeekly::VSubReportGoalWeekly() : VSubreport(kType) {}

void VSubReportGoalWeekly::Run(VReport& parent, const VGoal& goal, const VGoalCollect& collector)
{
    RunInParent(parent, [&] {
        m_nDistanceUnit = m_setup.GetUnit(VSetup::UnitDistance);
        WriteBody(goal, collector);
    });
}

void VSubReportGoalWeekly::WriteBody(const VGoal& goal, const VGoalCollect& collector)
{
    // Both limits are moved to the end of their weeks. This lets a step that falls inside the
    // goal's last week, or inside the current week, still be written.
    const VDate goalEnd = report_weeks::WeekEnd(m_setup, goal.GetDateTo());
    const VDate todayEnd = report_weeks::WeekEnd(m_setup, VDate::Today());
    WriteTable([&] {
        // The first step is always tried, even if it already lies past either limit. A week the
        // collector does not hold is skipped without a row, but it still advances the loop.
        for (VDate step = goal.GetDateFrom();;) {
            if (collector.HasWeek(step)) {
                const VEntrySummary* week = collector.GetWeekSummary(step);
                if (!week)
                    throw VReportException(VReportException::codeMissingObject, missingWeekSummary);
                WriteRow(*week, goal, collector);
            }
            step.AddDays(report_weeks::kDaysPerWeek);
            // The loop stops at whichever end comes first, the goal's or today's, so weeks still
            // in the future never get a row.
            if (goalEnd < step || todayEnd < step)
                break;
        }
    });
}

void VSubReportGoalWeekly::WriteRow(const VEntrySummary& week, const VGoal& goal, const VGoalCollect& collector)
{
    const VDate date = week.GetDateTime().GetDate();
    const int kind = goal.GetTagId();
    const BOOL km = m_nDistanceUnit;
    const float distance = week.GetTotalDistance(km);
    const float time = week.GetExerciseTime();
    const bool distanceKind = kind == VGoal::kindWeeklyDistance;
    const bool timeKind = kind == VGoal::kindWeeklyExerciseTime || kind == VGoal::kindWeeklyTotalTime;
    // Only the distance kind converts its value to the run's unit. The time kinds use the raw
    // value, both at the week's date, so "Req.data" follows whatever value applies to that week.
    const float required = distanceKind ? goal.GetValue(km, &date) : goal.GetRawValue(&date);
    // "Reached" measures the week against the goal's own value, whatever its periods ask.
    float overOwnValue = -1;
    // overOwnValue stays at -1 for every other kind, including total time, so their "Reached" cell
    // always shows "---". For example, a week of 42.5 against an own value of 40 gives 2.5, and
    // the collector then decides.
    if (distanceKind)
        overOwnValue = distance - goal.GetValue(km);
    else if (kind == VGoal::kindWeeklyExerciseTime)
        overOwnValue = time - goal.GetRawValue();
    // Every column is checked before any cell is written, so a missing column fails the row before
    // part of it is output.
    for (int i = 0; i < GetColumnCount(); ++i)
        if (!GetColumn(i))
            throw VReportException(VReportException::codeMissingObject, missingColumn, i);
    WriteRowCells(codeUnknownColumn, [&](int id) -> VSubreportCell {
        switch (id) {
        case 25: return {IntegerText(GetWeekNumber(date)), 10201};
        case 26:
            return {report_weeks::WeekRangeText(m_setup, report_weeks::WeekStart(m_setup, date), 0), 10202};
        case 140: return {gsd::Number(distance, 2), 10203};
        case 205: return {gsd::Time(time), 10204};
        case 314:
            if (distanceKind)
                return {gsd::Number(required, 2), 10205};
            // Kinds that are neither distance nor time have no required value to show and get
            // "#Err.".
            return {timeKind ? gsd::Time(required) : gsd::kError, 10205};
        case 321: {
            if (distanceKind)
                return {gsd::Signed(gsd::Number(distance - required, 2), distance - required), 10206};
            if (!timeKind)
                return {gsd::kError, 10206};
            const float difference = time - required;
            return {gsd::Signed(gsd::Time(difference), difference), 10206};
        }
        case 203: return {IntegerText(week.GetCount()), 10207};
        case 23: {
            // A week that reached its target by the collector's measure has a day to show.
            const bool reached = overOwnValue >= 0 && collector.IsWeekReached(date);
            return {reached ? collector.GetWeekReachedDate(date).Format(m_setup.GetDateFormatString()) : gsd::kNotReached,
                    10208};
        }
        default: return {};
        }
    });
}

// ---- every collected goal in one week

VSubReportWeeklyGoals::VSubReportWeeklyGoals() : VSubreport(kType) {}

void VSubReportWeeklyGoals::CopyFrom(const VReport& other)
{
    VSubreport::CopyFrom(other);
    // Only another VSubReportWeeklyGoals carries a distance unit to copy. m_bHeadingsWritten is
    // not copied, since Run resets it.
    if (const auto* goals = dynamic_cast<const VSubReportWeeklyGoals*>(&other))
        m_nDistanceUnit = goals->m_nDistanceUnit;
}

void VSubReportWeeklyGoals::Run(VReport& parent, const VDate& start, const CObList& collectors)
{
    RunInParent(parent, [&] {
        m_nDistanceUnit = m_setup.GetUnit(VSetup::UnitDistance);
        // Every week's table has its own headings and numbering (the attach restarted the count).
        m_bHeadingsWritten = 0;
        WriteBody(start, collectors);
    });
}

void VSubReportWeeklyGoals::WriteBody(const VDate& start, const CObList& collectors)
{
    CKiroDoc& document = entry_report::KiroDocumentOf(*this, missingDocument);
    const BOOL html = IsHtmlOutput();
    // A page break among the rows repeats the headings.
    VReportScopedValue<int> repeat(m_bRepeatHeadings, m_bRepeatHeadings);
    try {
        for (POSITION pos = collectors.GetHeadPosition(); pos;) {
            const auto* collector = dynamic_cast<const VGoalCollect*>(collectors.GetNext(pos));
            if (!collector)
                throw VReportException(VReportException::codeMissingObject, notACollector);
            const VGoal* goal = document.GetGoalList().GetByID(collector->GetGoalId());
            if (!goal)
                throw VReportException(VReportException::codeMissingObject, notACollector);
            WriteRow(start, *collector, *goal);
        }
    } catch (...) {
        // The table is opened only with its headings, so closing tags are written only then. The
        // exception is rethrown so that the parent sees the failure.
        if (html && m_bHeadingsWritten)
            Write("</TR></TABLE><P>\n");
        throw;
    }
    // CountRow follows the headings, so a count of zero means no table was opened. That is why the
    // early return leaves no closing tag behind.
    if (GetRowCount() == 0) {
        WriteNoEntries("goals", TRUE);
        return;
    }
    SetRepeatHeadings(FALSE);
    if (html)
        Write("</TABLE><P>\n");
    WriteSeparatorLine('=', FALSE, TRUE);
}

void VSubReportWeeklyGoals::WriteRow(const VDate& start, const VGoalCollect& collector, const VGoal& goal)
{
    const VEntrySummary* week = collector.GetWeekSummary(start);
    // A collector without a summary for this start week gives neither a row nor headings.
    if (!week)
        return;
    if (!m_bHeadingsWritten) {
        SetRepeatHeadings(TRUE);
        WriteHeadings(nullptr);
        m_bHeadingsWritten = 1;
    }
    CountRow();
    const int kind = goal.GetTagId();
    const BOOL km = m_nDistanceUnit;
    const bool distanceKind = kind == VGoal::kindWeeklyDistance;
    // Unlike the goal's weekly table, only exercise time counts as a time kind here. Total-time
    // goals show "<tag err.>" in both data cells.
    const bool timeKind = kind == VGoal::kindWeeklyExerciseTime;
    const float distance = week->GetTotalDistance(km);
    const float time = week->GetExerciseTime();
    float required = 0;
    float difference = 0;
    // For other kinds, required and difference stay at 0.
    if (distanceKind) {
        required = goal.GetValue(km, &start);
        difference = distance - required;
    } else if (timeKind) {
        required = goal.GetRawValue(&start);
        difference = time - required;
    }
    const BOOL html = IsHtmlOutput();
    if (html)
        Write("<TR>");
    for (int i = 0; i < GetColumnCount(); ++i) {
        const VColumn* column = GetColumn(i);
        if (!column)
            throw VReportException(VReportException::codeMissingObject, missingColumn, i);
        const int id = column->GetId();
        CString text;
        int code;
        switch (id) {
        case 300: text = goal.GetName(); code = 10601; break;
        case 208: text = goal.GetKindText(); code = 10602; break;
        case 314:
            text = distanceKind ? gsd::Number(required, 1) : timeKind ? gsd::Time(required) : gsd::kTagError;
            code = 10603;
            break;
        case 306:
            text = distanceKind ? gsd::Number(distance, 1) : timeKind ? gsd::Time(time) : gsd::kTagError;
            code = 10604;
            break;
        // Only a strictly positive difference counts. Exactly meeting the requirement, for example
        // 50 against 50, gives 0 and shows "Not reached", and so does every kind other than
        // distance and time.
        case 275: text = difference > 0 ? "Reached" : "Not reached"; code = 10605; break;
        case 203: text = IntegerText(week->GetCount()); code = 10606; break;
        case 355: text = IntegerText(GetRowCount()); code = 10607; break;
        case 15: text = IntegerText(goal.GetID()); code = 10608; break;
        // An unknown column throws with its id, not its index, before its cell is written. A cell
        // that WriteCell refuses throws that column's code with the id.
        default: throw VReportException(codeUnknownColumn, id);
        }
        if (!WriteCell(*column, text))
            throw VReportException(code, id);
    }
    if (html)
        Write("</TR>");
    NewLine(1);
}
