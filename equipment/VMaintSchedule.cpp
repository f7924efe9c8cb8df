/*
 * Works out when maintenance falls due for a bike, ski, wheel, tire, cyclo-computer, heart-rate
 * monitor or equipment item, and reads and writes schedules in the current archive and in 3.x
 * files. VMaintScheduleList::CheckAll hands each entry list to the schedules that can watch its
 * sport. ComputeDue then sends date schedules to ComputeDateDue and distance or time schedules to
 * ComputeUsageDue. ComputeUsageDue filters entries through IsLoggedOn and adds them to running
 * totals that persist across lists until ResetDue. MarkDone and Restart move a repeating schedule
 * into its next period, and RemoveCompleted purges schedules that are done and have no repetition
 * left.
 */
#include "equipment/VMaintSchedule.h"

#include <cmath>
#include <memory>

#include "afx/CArchive.h"
#include "core/Import3x.h"
#include "core/Import3xRecords.h"
#include "core/KiroMath.h"
#include "core/VKiroObject.h"
#include "core/VRevisionLevel.h"
#include "core/VStatistics.h"
#include "equipment/VComputer.h"
#include "equipment/VEquipment.h"
#include "equipment/VWheel.h"
#include "log/VEntryBiking.h"
#include "log/VEntryList.h"
#include "log/VRuleSet.h"

IMPLEMENT_SERIAL(VMaintSchedule, VBaseName, 1)
IMPLEMENT_SERIAL(VMaintScheduleList, VBaseNameList, 1)

namespace schedule_detail {

// Files before this revision have no object kind (every schedule watched a bike).
constexpr WORD kRevisionWithObjectKind = 103;
// Files before this revision keep a word after the start that nothing uses.
constexpr WORD kRevisionWithoutUnusedWord = 108;
// Files before this revision have no override rules.
constexpr WORD kRevisionWithRules = 111;

constexpr double kKmPerMile = 1.609344;
constexpr double kMilesPerKm = 0.6213712;
constexpr double kSecondsPerHour = 3600;
// The forecast needs more running totals than this.
constexpr int kFewestTrendPoints = 4;

} // namespace schedule_detail

// ---- VMaintSchedule

VMaintSchedule::VMaintSchedule() : m_start(VDate::Today(), 0) {}

// m_wTimesDone is not copied and keeps its default of 0, so the copy's limit starts from the bare
// interval.
VMaintSchedule::VMaintSchedule(const VMaintSchedule& other)
    : VBaseName(other),
      m_nObjectKind(other.m_nObjectKind),
      m_bFlags(other.m_bFlags),
      m_nType(other.m_nType),
      m_wMaintTypeId(other.m_wMaintTypeId),
      m_wObjectId(other.m_wObjectId),
      m_start(VDate::Today(), 0),
      m_nIntervalDays(other.m_nIntervalDays),
      m_fIntervalDistance(other.m_fIntervalDistance),
      m_fIntervalTime(other.m_fIntervalTime),
      m_fIncrease(other.m_fIncrease),
      m_fMaximum(other.m_fMaximum),
      m_fWarning(other.m_fWarning),
      m_wMaxRepetitions(other.m_wMaxRepetitions)
{
    SetFlag(flagDone, FALSE);
    // m_pRules is still null at this point, so this only installs a copy of the other schedule's
    // rules.
    SetOverrideRules(other.m_pRules);
}

VMaintSchedule::~VMaintSchedule() { delete m_pRules; }

void VMaintSchedule::SetFlag(int bit, BOOL on)
{
    BYTE mask = (BYTE)(1 << bit);
    m_bFlags = on ? (BYTE)(m_bFlags | mask) : (BYTE)(m_bFlags & ~mask);
}

BOOL VMaintSchedule::IsRepeating() const
{
    bool repeatingType = m_nType == typeAtDateRepeat || m_nType == typeAtDistanceRepeat || m_nType == typeAtTimeRepeat;
    // A repeating type stops repeating once m_wTimesDone reaches m_wMaxRepetitions. With the
    // default of 12, the 12th MarkDone makes IsRepeating FALSE, so the next Restart is refused.
    return repeatingType && m_wTimesDone < m_wMaxRepetitions;
}

void VMaintSchedule::MarkDone()
{
    SetFlag(flagDone, TRUE);
    ++m_wTimesDone;
}

BOOL VMaintSchedule::Restart(const VDateTime& when)
{
    if (!IsRepeating() || !TestFlag(flagDone))
        return FALSE;
    if (m_nType == typeAtDateRepeat) {
        VDate next = when.GetDate();
        next.AddDays(m_nIntervalDays);
        m_start.SetDate(next);
    } else {
        m_start = when;
    }
    // Clearing the computed mark makes GetRunningTotal and GetCount report 0 until the next
    // ComputeDue.
    m_bComputed = 0;
    SetFlag(flagDone, FALSE);
    return TRUE;
}

void VMaintSchedule::ResetDue()
{
    m_fRunningTotal = 0;
    m_nCount = 0;
    m_bDue = 0;
    m_bWarningRaised = 0;
    m_dueDate = VDate();
    m_entries.RemoveAll();
}

void VMaintSchedule::SetOverrideRules(const VRuleSetList* rules)
{
    VRuleSetList::AssignOwned(m_pRules, rules);
}

float VMaintSchedule::GetIntervalDistance(BOOL km) const
{
    // Both sides are negated so that any nonzero BOOL compares as true. For example, a stored
    // interval of 100 with flagKm clear, asked for in km, returns 100 × 1.609344 = 160.9344.
    if (!TestFlag(flagKm) == !km)
        return m_fIntervalDistance;
    return (float)(m_fIntervalDistance * (km ? schedule_detail::kKmPerMile : schedule_detail::kMilesPerKm));
}

double VMaintSchedule::GetLimit() const
{
    double interval = IsDistanceType() ? m_fIntervalDistance : m_fIntervalTime;
    // The interval grows by m_fIncrease per cent for each repetition done. For example, 1000 with
    // 10 % after 2 repetitions gives 1000 × 1.1² = 1210, and a maximum of 1200 then caps it at
    // 1200.
    double limit = interval * std::pow(1.0 + m_fIncrease / 100.0, m_wTimesDone);
    if (m_fMaximum > 0 && m_fMaximum < limit)
        limit = m_fMaximum;
    return limit;
}

BOOL VMaintSchedule::ComputeDue(VEntryList& entries, const VUsageObject* usage, const XEquipmentLists* equipment,
                                const XRuleContext& rules)
{
    // A done schedule keeps its previous due state, and the computed mark is not set again.
    if (TestFlag(flagDone))
        return FALSE;
    m_bWarningRaised = 0;
    // A pre-warning needs both the schedule's own flag and the caller's switch, and it is never
    // raised without equipment lists.
    const BOOL preWarning = TestFlag(flagPreWarning) && equipment && equipment->preWarning != 0;
    switch (m_nType) {
    case typeAtDate:
    case typeAtDateRepeat:
        ComputeDateDue(preWarning);
        break;
    case typeAtDistance:
    case typeAtDistanceRepeat:
    case typeAtTime:
    case typeAtTimeRepeat:
        ComputeUsageDue(entries, usage, equipment, rules, preWarning);
        break;
    default:
        break;
    }
    m_bComputed = 1;
    return m_bDue;
}

void VMaintSchedule::ComputeDateDue(BOOL preWarning)
{
    // m_nCount holds the days left until the start date, and it is negative once that date has
    // passed. For example, with 5 days left and a warning of 7 days, a pre-warning is raised and
    // the schedule is due.
    m_nCount = m_start.GetDate().DiffDays(VDate::Today());
    if (m_nCount <= 0) {
        m_bDue = 1;
    } else if (preWarning && m_nCount <= KiroTruncToInt(m_fWarning)) {
        m_bWarningRaised = 1;
        m_bDue = 1;
    }
    m_dueDate = m_start.GetDate();
}

void VMaintSchedule::ComputeUsageDue(VEntryList& entries, const VUsageObject* usage, const XEquipmentLists* equipment,
                                     const XRuleContext& rules, BOOL preWarning)
{
    const bool byDistance = IsDistanceType();
    const float interval = byDistance ? m_fIntervalDistance : m_fIntervalTime;
    VStatistics trend;
    trend.SetBaseDate(m_start.GetDate());
    int trendPoints = 0;

    // The walk begins at the position that FindPositionByDate gives for the start. Entries not
    // strictly later than the start are still skipped one by one.
    for (POSITION pos = entries.FindPositionByDate(m_start, TRUE); pos;) {
        VEntry* entry = VEntryList::EntryAt(entries.GetNext(pos));
        if (!(entry->GetDateTime() > m_start) || !IsLoggedOn(*entry, usage, equipment))
            continue;
        // Override rules count a changed copy of the entry; an entry they make no copy of counts
        // as it is.
        std::unique_ptr<VEntry> overridden(m_pRules ? m_pRules->MakeOverriddenCopy(*entry, rules) : nullptr);
        const VEntry& counted = overridden ? *overridden : *entry;
        const float before = m_fRunningTotal;
        m_fRunningTotal += byDistance ? counted.GetUsedDistance(TestFlag(flagKm)) : counted.GetExerciseTime();
        trend.AddAtDate(entry->GetDateTime(), m_fRunningTotal);
        ++trendPoints;
        ++m_nCount;
        m_entries.AddTail(entry);
        // The due date is taken from the entry whose addition first lifts the total from below the
        // interval to at least it. That threshold is the bare interval, not the grown limit.
        if (before < interval && m_fRunningTotal >= interval)
            m_dueDate = entry->GetDateTime().GetDate();
    }

    const double limit = GetLimit();
    if (limit <= m_fRunningTotal) {
        m_bDue = 1;
    } else if (preWarning) {
        // The warning is stored in hours for time types and converted to seconds here. For
        // example, with a limit of 36000 s, a total of 30000 s and a warning of 2 h, the check is
        // 37200 ≥ 36000, so a pre-warning is raised.
        double warning = byDistance ? m_fWarning : m_fWarning * schedule_detail::kSecondsPerHour;
        if (limit <= m_fRunningTotal + warning) {
            m_bWarningRaised = 1;
            m_bDue = 1;
        }
    }
    // The forecast extrapolates the dated running totals to the limit. A forecast date already in
    // the past is replaced by no date.
    if (!m_bDue && trendPoints >= schedule_detail::kFewestTrendPoints) {
        VDate forecast = trend.GetForecastDate(limit);
        m_dueDate = forecast < VDate::Today() ? VDate() : forecast;
    }
}

// Object id 0 names no object, so it matches no entry (not every entry without one).
BOOL VMaintSchedule::IsLoggedOn(VEntry& entry, const VUsageObject* usage, const XEquipmentLists* equipment) const
{
    const bool ride = entry.GetSportType() == VEntry::SportBiking;
    switch (m_nObjectKind) {
    case MaintKindBike:
        return m_wObjectId != 0 && entry.GetObjectId(ObjectTypeBike) == m_wObjectId;
    case MaintKindSki:
        return m_wObjectId != 0 && entry.GetObjectId(ObjectTypeSki) == m_wObjectId;
    case MaintKindWheel:
    case MaintKindComputer:
        // Wheels and computers are matched through the usage object's own record of entry ids, not
        // through an id stored on the entry. A null usage matches nothing.
        return ride && usage && usage->IsUsedBy(entry.GetID());
    case MaintKindTire: {
        if (m_wObjectId == 0 || !entry.IsKindOf(RUNTIME_CLASS(VEntryBiking)))
            return FALSE;
        const auto& biking = static_cast<const VEntryBiking&>(entry);
        // The tire matches when either of the entry's two tire ids equals the watched id.
        return biking.GetTireId(TRUE) == m_wObjectId || biking.GetTireId(FALSE) == m_wObjectId;
    }
    case MaintKindMonitor:
        // A monitor measures time, never distance.
        return !IsDistanceType() && m_wObjectId != 0 && entry.GetMonitorId() == m_wObjectId;
    case MaintKindEquipment:
        return ride && IsEquipmentUsedBy(entry, equipment);
    default:
        return FALSE;
    }
}

BOOL VMaintSchedule::IsEquipmentUsedBy(const VEntry& entry, const XEquipmentLists* equipment) const
{
    if (!equipment || !equipment->equipment || !equipment->types)
        return FALSE;
    const VEquipment* item = equipment->equipment->GetByID(m_wObjectId);
    const VEquipmentType* type = item ? equipment->types->GetByID(item->GetType()) : nullptr;
    // An unknown item or an item whose type cannot be found matches nothing.
    if (!type)
        return FALSE;
    const int kind = type->GetObjectKind();
    bool onRideObject = kind == VEquipmentType::kindBike || kind == VEquipmentType::kindWheel ||
                        kind == VEquipmentType::kindTire;
    // Only items whose type attaches to a bike, wheel or tire can match. kindAny and any other
    // kind give FALSE.
    return onRideObject && item->IsUsedBy(entry.GetID());
}

BOOL VMaintSchedule::IsCompletedBefore(const VDate& limit) const
{
    // Protected schedules and schedules with repetitions left are never purged.
    if (!TestFlag(flagDone) || TestFlag(flagProtected) || IsRepeating())
        return FALSE;
    switch (m_nType) {
    case typeAtDate:
    case typeAtDateRepeat:
        return m_start.GetDate() < limit;
    // A distance or time schedule that is done and not repeating has no repetition left.
    case typeAtDistance:
    case typeAtDistanceRepeat:
    case typeAtTime:
    case typeAtTimeRepeat:
        return GetUpdated() < limit;
    default:
        return FALSE;
    }
}

// The warning is kept only while the pre-warning is on.
void VMaintSchedule::Serialize(CArchive& ar)
{
    using namespace schedule_detail;
    VBaseName::Serialize(ar);
    if (ar.IsStoring()) {
        ar << (WORD)m_nObjectKind << m_bFlags << m_wMaintTypeId << m_wObjectId << (WORD)m_nType << m_start;
        ar << m_nIntervalDays << m_fIntervalDistance << m_fIntervalTime << m_fIncrease << m_fMaximum;
        ar << m_wTimesDone << m_wMaxRepetitions;
        if (TestFlag(flagPreWarning))
            ar << m_fWarning;
        // A presence byte precedes the optional rules. Files from before kRevisionWithRules lack
        // this byte and are read as having no rules.
        ar << (BYTE)(m_pRules ? 1 : 0);
        if (m_pRules)
            m_pRules->Serialize(ar);
        return;
    }
    const WORD revision = VRevisionLevel::GetRevision(ar);
    WORD word;
    if (revision >= kRevisionWithObjectKind) {
        ar >> word;
        // Older files keep the default object kind, a bike.
        m_nObjectKind = word;
    }
    ar >> m_bFlags >> m_wMaintTypeId >> m_wObjectId >> word >> m_start;
    m_nType = word;
    if (revision < kRevisionWithoutUnusedWord)
        ar >> word;
    ar >> m_nIntervalDays >> m_fIntervalDistance >> m_fIntervalTime >> m_fIncrease >> m_fMaximum;
    ar >> m_wTimesDone >> m_wMaxRepetitions;
    if (TestFlag(flagPreWarning))
        ar >> m_fWarning;
    // Any rules the schedule held are dropped first, so a reload never keeps rules the file does
    // not contain.
    SetOverrideRules(nullptr);
    BYTE hasRules = 0;
    if (revision >= kRevisionWithRules)
        ar >> hasRules;
    if (hasRules) {
        m_pRules = new VRuleSetList(VRuleSetList::kindOverride);
        m_pRules->Serialize(ar);
    }
}

// The 3.x schedules watched bikes only and had no maximum and no pre-warning.
void VMaintSchedule::Import3x(CFile& file)
{
    VBaseName::Import3x(file);
    m_nType = Read3xValue<WORD>(file);
    Read3x(file, m_wMaintTypeId);
    Read3x(file, m_wObjectId);
    VDate start;
    Read3x(file, start);
    // Only the date comes from the file; the time of day keeps its value from construction.
    m_start.SetDate(start);
    Skip3x(file, 2);
    Read3x(file, m_nIntervalDays);
    Read3x(file, m_fIntervalDistance);
    Read3x(file, m_fIntervalTime);
    Read3x(file, m_fIncrease);
    // The four flag bytes are read in this order, and any nonzero byte sets its bit.
    for (int bit : {flagDefault, flagKm, flagProtected, flagDone})
        SetFlag(bit, Read3xValue<BYTE>(file) != 0);
    Read3x(file, m_wTimesDone);
    Read3x(file, m_wMaxRepetitions);
}

// ---- VMaintScheduleList

VMaintScheduleList::VMaintScheduleList()
{
    SetRecordClass(RUNTIME_CLASS(VMaintSchedule));
    SetListName("Maintenance schedules");
}

namespace schedule_detail {

// Whether the entries of a list of the sport can be logged on the objects of the kind.
bool WatchesSport(int objectKind, int sportType)
{
    switch (objectKind) {
    case MaintKindMonitor:
        return true;
    case MaintKindBike:
    case MaintKindWheel:
    case MaintKindTire:
    case MaintKindComputer:
    case MaintKindEquipment:
        return sportType == VEntry::SportBiking;
    case MaintKindSki:
        return sportType == VEntry::SportSkiing;
    default:
        return false;
    }
}

// The wheel or cyclo-computer a schedule watches; null for the other kinds.
const VUsageObject* WatchedUsageObject(const VMaintSchedule& schedule, const XEquipmentLists* equipment)
{
    if (!equipment)
        return nullptr;
    if (schedule.GetObjectKind() == MaintKindWheel && equipment->wheels)
        return equipment->wheels->GetByID(schedule.GetObjectID());
    if (schedule.GetObjectKind() == MaintKindComputer && equipment->computers)
        return equipment->computers->GetByID(schedule.GetObjectID());
    return nullptr;
}

} // namespace schedule_detail

// A schedule that was due before this list (a monitor schedule sums every sport) is counted once.
int VMaintScheduleList::CheckAll(VEntryList& entries, const XRuleContext& rules, const XEquipmentLists* equipment)
{
    using namespace schedule_detail;
    if (entries.IsEmpty())
        return 0;
    const int sportType = entries.GetSportType();
    for (POSITION pos = GetHeadPosition(); pos;) {
        VMaintSchedule* schedule = ScheduleAt(GetNext(pos));
        if (!WatchesSport(schedule->GetObjectKind(), sportType))
            continue;
        // The earlier due state is captured so that a schedule already due from an earlier list of
        // the same check is not counted again. m_nDueCount is only reset by ResetAll.
        const BOOL wasDue = schedule->IsDue();
        if (schedule->ComputeDue(entries, WatchedUsageObject(*schedule, equipment), equipment, rules) && !wasDue)
            ++m_nDueCount;
    }
    m_lastCheck = VDate::Today();
    return m_nDueCount;
}

int VMaintScheduleList::RemoveCompleted(int days)
{
    VDate limit = VDate::Today();
    // A days value of 0 falls back to the list's keep days, 60 by default.
    limit.SubtractDays(days != 0 ? days : m_nKeepDays);
    int removed = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VMaintSchedule* schedule = ScheduleAt(GetNext(pos));
        if (schedule->IsCompletedBefore(limit)) {
            // pos has already moved past this schedule, so deleting it does not stop the walk.
            Delete(schedule);
            ++removed;
        }
    }
    return removed;
}

void VMaintScheduleList::ResetAll()
{
    for (POSITION pos = GetHeadPosition(); pos;)
        ScheduleAt(GetNext(pos))->ResetDue();
    m_nDueCount = 0;
}

void VMaintScheduleList::ClearMarks()
{
    for (POSITION pos = GetHeadPosition(); pos;)
        ScheduleAt(GetNext(pos))->ClearMarked();
}

void VMaintScheduleList::Serialize(CArchive& ar)
{
    VBaseNameList::Serialize(ar);
    if (ar.IsStoring())
        ar << m_nKeepDays << m_lastCheck;
    else
        ar >> m_nKeepDays >> m_lastCheck;
}

void VMaintScheduleList::Import3x(CFile& file)
{
    VBaseNameList::Import3x(file);
    WORD count = Read3xValue<WORD>(file);
    // Reading stops early when the file has no data left, even if the stored count asks for more.
    for (WORD i = 0; i < count && Is3xDataLeft(file); ++i) {
        auto schedule = std::make_unique<VMaintSchedule>();
        schedule->Import3x(file);
        // The unique_ptr frees the schedule if Import3x throws; once the schedule is read, the
        // list takes it over.
        AddTail(schedule.release());
    }
}
