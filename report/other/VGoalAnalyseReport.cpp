/*
 * Analyses the chosen goals against the training entries they collect and writes each goal's
 * fields, a forecast and sub-reports. Run picks the goals by their stored ids on the document's
 * goal list and narrows them by state. WriteGoals then walks that list in the order of the
 * ascending flag. AnalyseGoal fills a fresh VGoalCollect for each goal and writes every template
 * field through WriteGoalField, where a table of goal kinds skips the fields that do not concern
 * the goal. The goal list's selection flags are state shared with the user and are restored when
 * the run ends, and the three counters are reset at the start of each run.
 */
#include "report/other/VGoalAnalyseReport.h"

#include <algorithm>

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "log/VGoal.h"
#include "log/VGoalCollect.h"
#include "log/VSelectList.h"
#include "report/engine/VReportFactory.h"
#include "report/engine/report_scope.h"
#include "report/entry/EntryReportSupport.h"
#include "report/other/GoalCollection.h"
#include "report/engine/report_ids.h"
#include "report/sub/VSubReportGoals.h"

IMPLEMENT_SERIAL(VGoalAnalyseReport, VFullReport, 1)

namespace goal_analyse_detail {

// Ties report type 30 to this runtime class when static objects are initialised.
const VReportTypeRegistration g_registration(VGoalAnalyseReport::kType, RUNTIME_CLASS(VGoalAnalyseReport));

// One bit per kind, so Kinds({1, 4, 6}) gives 0x52; each kind must be below 32 for the shift to
// stay within the mask.
constexpr unsigned Kinds(std::initializer_list<int> kinds)
{
    unsigned mask = 0;
    for (int kind : kinds)
        mask |= 1u << kind;
    return mask;
}
// Every bit set, so a field with no row in the table is written for goals of any kind.
constexpr unsigned kAllKinds = ~0u;

// The goal kinds a field speaks of; for the others it writes nothing.
struct GoalField {
    WORD id;
    unsigned kinds;
};

// Each row maps a field id to the goal kinds (VGoal tag ids) it is written for.
const GoalField kGoalFields[] = {
    {314, Kinds({1, 4, 6})},
    {315, Kinds({2, 7})},
    {322, Kinds({3, 8})},
    {316, Kinds({6, 8})},
    {140, Kinds({1, 6})},
    {317, Kinds({1})},
    {102, Kinds({2, 7})},
    {206, Kinds({2, 7})},
    {148, Kinds({3, 8})},
    {320, Kinds({1, 2, 3})},
    {1006, Kinds({4, 5, 7, 9})},
    {1007, Kinds({1, 2, 3, 6, 8})},
    {1008, Kinds({1, 2, 3, 4, 5, 6, 8})},
};

// Takes the first row whose id matches; ids without a row fall back to kAllKinds.
unsigned KindsOf(WORD id)
{
    for (const GoalField& field : kGoalFields)
        if (field.id == id)
            return field.kinds;
    return kAllKinds;
}

CString Number(float value) { return FormatNumber(value, -1, FALSE); }
// The value is taken as seconds.
CString Duration(float seconds) { return FormatTime(seconds, TRUE, TRUE); }

} // namespace goal_analyse_detail

namespace gad = goal_analyse_detail;

VGoalAnalyseReport::VGoalAnalyseReport() : VFullReport(kType) {}

// Copies both the goal ids and both analyse flags, so a copy runs on the same goals with the same
// state filter.
VGoalAnalyseReport::VGoalAnalyseReport(const VGoalAnalyseReport& other) : VFullReport(other)
{
    m_goalIds.Copy(other.m_goalIds);
    std::copy(std::begin(other.m_analyse), std::end(other.m_analyse), m_analyse);
}

void VGoalAnalyseReport::CopyFrom(const VReport& other)
{
    VFullReport::CopyFrom(other);
    // Any other report type contributes only the base settings, and copying from itself is
    // skipped.
    if (const auto* goals = dynamic_cast<const VGoalAnalyseReport*>(&other); goals && goals != this) {
        m_goalIds.Copy(goals->m_goalIds);
        std::copy(std::begin(goals->m_analyse), std::end(goals->m_analyse), m_analyse);
    }
}

// Only deletions of the goal kind concern this report; the first matching id leaves the list.
BOOL VGoalAnalyseReport::OnDeleteRecords(int kind, WORD id)
{
    if (kind != kGoalKind)
        return FALSE;
    return RemoveFirstId(m_goalIds, id);
}

void VGoalAnalyseReport::Serialize(CArchive& ar)
{
    VFullReport::Serialize(ar);
    m_goalIds.Serialize(ar);
    // Storing the flags as a byte array writes their count too, so loading {0} sets analyseOld to
    // 0 and leaves analyseActive at 1.
    CByteArray flags;
    if (ar.IsStoring()) {
        flags.SetSize(kAnalyseFlags);
        std::copy(std::begin(m_analyse), std::end(m_analyse), flags.GetData());
        flags.Serialize(ar);
        return;
    }
    flags.Serialize(ar);
    for (int i = 0; i < kAnalyseFlags; ++i)
        m_analyse[i] = i < flags.GetSize() ? flags[i] : 1;
}

// ---- the run

BOOL VGoalAnalyseReport::Run(LPCTSTR fileName)
{
    // The document is checked before the base's run, so its absence throws before the run starts.
    CKiroDoc& document = entry_report::KiroDocumentOf(*this, missingDocument);
    if (!VFullReport::Run(fileName))
        return FALSE;
    // The profile is read on every run; the value is the fewest statistics points MilestoneText
    // needs for a forecast.
    m_nStatCount = (int)KiroApp().GetProfileInt("Options", "GoalStatCount", kDefaultStatCount);
    // Counters start at zero so that a second run does not add to the first.
    m_nAnalysed = m_nReached = m_nFailed = 0;
    {
        // The goals' selection flags mark the goals of this run; the user's come back.
        VGoalList& goals = document.GetGoalList();
        // The inner block ends the kept selection before Close, so the user's goal selection is
        // back by the time the report closes.
        VKeptSelection kept(goals);
        // SelectByIDs returns how many were found; zero, from an empty id list or ids of deleted
        // goals, selects every goal.
        if (goals.SelectByIDs(m_goalIds) == 0)
            goals.SelectAll(1);
        SelectByState(document);
        WriteGoals();
    }
    Close(FALSE);
    return TRUE;
}

// Ended goals keep their selection only with analyseOld, current goals only with analyseActive,
// and goals in any other state keep it unchanged; an element that is not a VGoal ends the run.
void VGoalAnalyseReport::SelectByState(CKiroDoc& document)
{
    VGoalList& goals = document.GetGoalList();
    for (POSITION pos = goals.GetHeadPosition(); pos;) {
        auto* goal = dynamic_cast<VGoal*>(goals.GetNext(pos));
        if (!goal)
            throw VReportException(VReportException::codeMissingObject, notAGoalByState);
        if (!goal->IsSelected())
            continue;
        switch (goal->GetState()) {
        case VGoal::stateEnded: goal->SetSelected(m_analyse[analyseOld] ? 1 : 0); break;
        case VGoal::stateCurrent: goal->SetSelected(m_analyse[analyseActive] ? 1 : 0); break;
        default: break;
        }
    }
}

void VGoalAnalyseReport::WriteGoals()
{
    CKiroDoc& document = entry_report::KiroDocumentOf(*this, missingGoalsDocument);
    VGoalList& goals = document.GetGoalList();
    const BOOL ascending = IsFlagSet(flagAscending);
    // Ascending walks from head to tail, otherwise from tail to head.
    for (POSITION pos = ascending ? goals.GetHeadPosition() : goals.GetTailPosition(); pos;) {
        CObject* element = ascending ? goals.GetNext(pos) : goals.GetPrev(pos);
        const auto* goal = dynamic_cast<const VGoal*>(element);
        if (!goal)
            throw VReportException(VReportException::codeMissingObject, notAGoal);
        if (!goal->IsSelected())
            continue;
        // A goal with a sport needs that sport's entry list in the document, while sport 0 needs
        // none.
        if (goal->GetSport() != 0 && !document.GetEntryList(goal->GetSport()))
            throw VReportException(VReportException::codeMissingObject, missingSportList);
        AnalyseGoal(*goal);
    }
    // Both lines can appear: when every goal failed to collect, nothing was analysed and the
    // failure count is also written.
    if (m_nAnalysed == 0)
        WriteOutcome("No goals analysed");
    if (m_nFailed > 0) {
        CString text;
        // The plural follows the count: 1 gives "1 goal failed…", 3 gives "3 goals failed…".
        text.Format("%d goal%s failed during the analyse phase", m_nFailed, m_nFailed == 1 ? "" : "s");
        WriteOutcome(text);
    }
}

void VGoalAnalyseReport::WriteOutcome(const CString& text)
{
    const BOOL html = IsHtmlOutput();
    if (html)
        Write("<CENTER><H2 CLASS=error>");
    WriteTextString(text, 0, FALSE);
    if (html)
        Write("</H2></CENTER>");
    NewLine(1);
}

void VGoalAnalyseReport::AnalyseGoal(const VGoal& goal)
{
    CKiroDoc& document = entry_report::KiroDocumentOf(*this, missingAnalyseDocument);
    // Each goal gets its own collector, whose units are set before collecting so its sums come out
    // in the report's distance and altitude units.
    VGoalCollect collector;
    collector.SetDistanceUnit(m_setup.GetUnit(VSetup::UnitDistance));
    collector.SetAltitudeUnit(m_setup.GetUnit(VSetup::UnitHeight));
    // A goal that cannot be collected gets a logged message and counts as failed; none of its
    // fields or closing new lines are written, and it is not counted as analysed.
    if (!goal_collection::CollectGoal(document, goal, collector)) {
        WriteMessageLine(goal_collection::LogFailure(goal, collector));
        ++m_nFailed;
        return;
    }
    // Each field must be handled; one that no branch writes ends the whole run with the field's
    // index.
    for (int i = 0; i < GetFieldCount(); ++i)
        if (!WriteGoalField(goal, collector, i))
            throw VReportException(codeUnknownField, i);
    ++m_nAnalysed;
    if (collector.IsReached())
        ++m_nReached;
    NewLine(2);
}

BOOL VGoalAnalyseReport::WriteGoalField(const VGoal& goal, const VGoalCollect& collector, int index)
{
    // The standard fields see a dated record carrying the goal's creation time.
    VBaseDate record;
    record.SetDateTime(VDateTime(goal.GetCreated(), 0));
    if (WriteStandardField(record, index))
        return TRUE;
    const VReportData& field = *GetField(index);
    const WORD id = field.GetId();
    // A field outside the goal's kinds is skipped but reported as written: field 317 lists only
    // kind 1, so a goal whose tag id is 2 tests bit 2 against 0x2 and gets nothing.
    if (!(gad::KindsOf(id) & (1u << goal.GetTagId())))
        return TRUE;
    // These unit settings pick the unit in which the goal returns its target values.
    const BOOL km = m_setup.GetUnit(VSetup::UnitDistance);
    const BOOL metres = m_setup.GetUnit(VSetup::UnitHeight);
    const BOOL withUnit = field.IsFlagSet(VReportData::flagUnit);
    // A distance or altitude with the unit's name when the field asks.
    auto measure = [&](float value, int unitKind) {
        CString text = gad::Number(value);
        if (withUnit)
            AppendUnitName(text, unitKind);
        return text;
    };
    // Each case sets both the text and the code thrown if WriteField refuses the text.
    CString text;
    int code;
    switch (id) {
    case 300: text = goal.GetName(); code = 3001; break;
    case 208: text = goal.GetKindText(); code = 3002; break;
    case 20: {
        const CString& format = m_setup.GetDateFormatString();
        text = goal.GetDateFrom().Format(format) + " - " + goal.GetDateTo().Format(format);
        code = 3003;
        break;
    }
    case 319: {
        const VSelectGroup* group = entry_report::KiroDocumentOf(*this, missingAnalyseDocument)
                                        .GetSelectList()
                                        .GetByID(goal.GetSelectGroupId());
        text = group ? group->GetName() : CString("<current selection>");
        code = 3004;
        break;
    }
    case 200:
        // The description writes its own leading text and text field instead of going through
        // WriteField.
        if (!WriteLeadingText(field))
            throw VReportException(3005, index);
        WriteTextField(field, goal.GetDescription());
        return TRUE;
    case 314: text = measure(goal.GetValue(km), VSetup::UnitDistance); code = 3010; break;
    case 315: text = gad::Duration(goal.GetRawValue()); code = 3013; break;
    case 322: text = measure(goal.GetAltitudeValue(metres), VSetup::UnitHeight); code = 3016; break;
    case 316: text = FormatInt(goal.GetCount()); code = 3008; break;
    case 140: text = measure(collector.GetDistanceSum(), VSetup::UnitDistance); code = 3009; break;
    case 317: {
        // With a sum of 120 and a target of 100 the difference is 20 and reads "+20"; a shortfall
        // carries the formatter's minus sign, and zero has no sign.
        const float difference = collector.GetDistanceSum() - goal.GetValue(km);
        text = (difference > 0 ? "+" : "") + measure(difference, VSetup::UnitDistance);
        code = 3011;
        break;
    }
    case 102: text = gad::Duration(collector.GetExerciseTimeSum()); code = 3012; break;
    // Exercise time above or below the target, in seconds.
    case 206: text = gad::Duration(collector.GetExerciseTimeSum() - goal.GetRawValue()); code = 3014; break;
    case 148: text = measure(collector.GetAltitudeSum(), VSetup::UnitHeight); code = 3015; break;
    case 203: text = FormatInt(collector.GetEntriesCollected()); code = 3006; break;
    case 275: text = collector.IsReached() ? "Reached" : "Not reached"; code = 3007; break;
    case 320: text = MilestoneText(goal, collector); code = 3049; break;
    // Sub-report fields return directly; the entry tables appear only for goals flagged to list
    // their entries.
    case 1006: WriteGoalWeekly(field, goal, collector); return TRUE;
    case 1007:
        if (goal.TestFlag(VGoal::flagListEntries))
            WriteGoalEntries(field, collector);
        return TRUE;
    case 1008: WriteGoalReferences(field, goal); return TRUE;
    // FALSE makes AnalyseGoal throw codeUnknownField.
    default: return FALSE;
    }
    if (!WriteField(field, text))
        throw VReportException(code, index);
    return TRUE;
}

CString VGoalAnalyseReport::MilestoneText(const VGoal& goal, const VGoalCollect& collector) const
{
    const BOOL km = m_setup.GetUnit(VSetup::UnitDistance);
    float target;
    float achieved;
    const VStatistics* statistics;
    // Any kind other than distance and exercise time is treated as an altitude goal.
    switch (goal.GetTagId()) {
    case VGoal::kindDistance:
        target = goal.GetValue(km);
        achieved = collector.GetDistanceSum();
        statistics = &collector.GetDistanceStatistics();
        break;
    case VGoal::kindExerciseTime:
        target = goal.GetRawValue();
        achieved = collector.GetExerciseTimeSum();
        statistics = &collector.GetExerciseStatistics();
        break;
    default:
        target = goal.GetAltitudeValue(m_setup.GetUnit(VSetup::UnitHeight));
        achieved = collector.GetAltitudeSum();
        statistics = &collector.GetAltitudeStatistics();
        break;
    }
    // With the default of 5, a statistic of 4 points gives "Unable to calculate" whatever the
    // goal's state.
    const bool enoughPoints = statistics->GetCount() >= m_nStatCount;
    // A forecast is made only for a current goal whose achieved value has not passed its target.
    if (goal.GetState() == VGoal::stateCurrent && achieved <= target && enoughPoints) {
        const VDate forecast = statistics->GetForecastDate(target);
        // A forecast of today or later is shown; an earlier date reads "Reached" when the
        // collector says so, otherwise "Not available".
        if (!(forecast < VDate::Today()))
            return forecast.Format(m_setup.GetDisplayDateFormat());
        return collector.IsReached() ? "Reached" : "Not available";
    }
    // Ended goals and goals past their target get no forecast.
    return enoughPoints ? "Not available" : "Unable to calculate";
}

// ---- the sub-reports

// One table per sport that has entries: a goal for every sport collects from every list, and
// entry ids are only unique within a sport.
void VGoalAnalyseReport::WriteGoalEntries(const VReportData& field, const VGoalCollect& collector)
{
    if (collector.GetEntriesCollected() <= 0)
        return;
    // Each sport from biking to the last user sport with collected ids gets its own table.
    for (int sport = VEntry::SportBiking; sport <= VEntry::SportLastUser; ++sport) {
        CWordArray ids;
        collector.GetEntryIds(sport, ids);
        const int count = (int)ids.GetSize();
        if (count == 0)
            continue;
        // The second argument is the count plus 4, capped at 7: one id gives 5, three or more give
        // 7.
        RunColouredSubreport<VSubReportGoalEntries>(field, std::min(count + 4, 7), wrongEntriesTemplate,
                                                    [&](VSubReportGoalEntries& sub) { sub.Run(*this, sport, ids); });
    }
}

void VGoalAnalyseReport::WriteGoalWeekly(const VReportData& field, const VGoal& goal, const VGoalCollect& collector)
{
    // A goal without week entries gets no weekly table.
    if (!collector.HasWeekEntries())
        return;
    RunSubreport<VSubReportGoalWeekly>(field, 1, wrongWeeklyTemplate,
                                       [&](VSubReportGoalWeekly& sub) { sub.Run(*this, goal, collector); });
}

void VGoalAnalyseReport::WriteGoalReferences(const VReportData& field, const VGoal& goal)
{
    // A goal limited to no objects has no list to show; the sub-report would end the whole run
    // for the goals' default.
    if (goal.GetRefType() == VGoal::NoReferenceKind)
        return;
    RunSubreport<VSubReportGoalReferences>(field, 1, wrongReferencesTemplate,
                                           [&](VSubReportGoalReferences& sub) { sub.Run(*this, goal); });
}
