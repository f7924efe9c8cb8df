/*
 * Keeps goals: a kind, a sport, a date range, a target value or per-period targets, flag bits, an
 * icon and a list of referenced object ids, plus the list that holds them. Targets are read
 * through ValueFor, which takes a matching period's value when flagPeriodValues is set and the
 * goal value otherwise. ConvertedValue then scales that value between metric and imperial units
 * according to flagMetric. The list applies one change across all goals: selection by state, unit
 * conversion, select-group clearing and reference removal. Goals are stored in an archive whose
 * flag width depends on the file revision, imported from 3.x files through type and icon tables,
 * and exported as XML.
 */
#include "log/VGoal.h"

#include <algorithm>
#include <iterator>
#include <memory>

#include "afx/CArchive.h"
#include "core/Import3x.h"
#include "core/Import3xRecords.h"
#include "core/VRevisionLevel.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "core/VXmlWriter.h"

IMPLEMENT_SERIAL(VGoal, VBaseName, 1)
IMPLEMENT_SERIAL(VGoalList, VBaseNameList, 1)

namespace goal_detail {

// Mask of one bit of the 16-bit flag word, e.g. Bit(3) is 0x0008.
constexpr WORD Bit(int bit) { return (WORD)(1u << bit); }

// The constructor starts every new goal with these flags.
constexpr WORD kNewGoalFlags = Bit(VGoal::flagMetric) | Bit(VGoal::flagListEntries) | Bit(VGoal::flagTripDistance) |
                               Bit(VGoal::flagShowInCalendar);

// Files up to this revision keep the flags in one byte and know nothing of the calendar bit.
constexpr WORD kLastRevisionByteFlags = 149;
// The tree state of the goals manager is stored from this revision on.
constexpr WORD kRevisionTreeState = 101;

// Factors used by ConvertedValue and SetMetric; each pair holds a value and its inverse, e.g. 10
// miles times kKmPerMile gives 16.09344 km.
constexpr double kKmPerMile = 1.609344;
constexpr double kMilesPerKm = 0.6213712;
constexpr double kMetresPerFoot = 0.3048;
constexpr double kFeetPerMetre = 3.28084;
constexpr double kJoulePerKcal = 4184;

// Indexed directly by the kind after FormatKindText clamps it, so the order must follow the kind
// values. Each %s receives the reference name or an empty text, so "Minimum distance/%speriod" can
// become "Minimum distance/period".
const char* const kKindTexts[] = {
    "unknown goal type",
    "Minimum distance/%speriod",
    "Minimum exercise time/%speriod",
    "Minimum gained altitude/%speriod",
    "Minimum weekly distance/%speriod",
    "Minimum weekly exercise time/%speriod",
    "Minimum long trainings/%speriod",
    "Minimum total training time per week",
    "Minimum big climbs/%speriod",
    "Minimum weekly consumed calories",
};

// The item of string table 24007 that names a reference kind; -1 for kinds without a name.
int ReferenceNameItem(int referenceKind)
{
    // Any other reference kind, 3 to 5 among them, returns -1, and its goal text gets an empty
    // name.
    switch (referenceKind) {
    case 0: return 0;   // bikes
    case 1: return 4;   // trails
    case 2: return 3;   // training types
    case 6: return 1;   // shoes
    case 7: return 2;   // skis
    default: return -1;
    }
}

// These kinds hold a distance, so SetMetric converts them with the km/mile factors; long trainings
// count here as well.
bool IsDistanceKind(int kind)
{
    return kind == VGoal::kindDistance || kind == VGoal::kindWeeklyDistance || kind == VGoal::kindLongTrainings;
}

// These kinds hold an altitude and convert with the metre/foot factors.
bool IsAltitudeKind(int kind) { return kind == VGoal::kindAltitude || kind == VGoal::kindBigClimbs; }

// The 3.x icon codes by the icon number they become; a code found twice takes the later number.
const WORD k3xIconCodes[] = {392, 1, 1, 400, 401, 402, 403, 404, 405};

// What a 3.x goal type becomes; the reference kind stays when the mapping gives none.
struct GoalType3x {
    // The 3.x type number that ImportGoal3x compares against.
    WORD type;
    int kind;
    int referenceKind;
};
// A 3.x type missing from this table leaves m_nKind unchanged.
const GoalType3x k3xGoalTypes[] = {
    {1, VGoal::kindDistance, 0},
    {2, VGoal::kindLongTrainings, 0},
    {3, VGoal::kindWeeklyDistance, 0},
    {4, VGoal::kindDistance, 2},
    {5, VGoal::kindDistance, 1},
    {6, VGoal::kindExerciseTime, 1},
    {7, VGoal::kindWeeklyExerciseTime, 0},
    {8, VGoal::kindWeeklyTotalTime, VGoal::NoReferenceKind},
};

} // namespace goal_detail

// ---- VWeeklyGoalData

VWeeklyGoalData::VWeeklyGoalData(const VWeeklyGoalData& other)
    : CObject(), m_from(other.m_from), m_to(other.m_to), m_fValue(other.m_fValue)
{
}

// Copies the two dates and the value member by member; the CObject base is not assigned.
VWeeklyGoalData& VWeeklyGoalData::operator=(const VWeeklyGoalData& other)
{
    m_from = other.m_from;
    m_to = other.m_to;
    m_fValue = other.m_fValue;
    return *this;
}

// A period differs when any of its three members differs; Differs compares period lists this way,
// element by element.
bool VWeeklyGoalData::operator!=(const VWeeklyGoalData& other) const
{
    return m_from != other.m_from || m_to != other.m_to || m_fValue != other.m_fValue;
}

// Both branches use the same order (from, to, value), so a period reads back exactly as it was
// written.
void VWeeklyGoalData::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
        ar << m_from << m_to << m_fValue;
    else
        ar >> m_from >> m_to >> m_fValue;
}

// With this specialization, m_periods.Serialize stores each element through
// VWeeklyGoalData::Serialize instead of the array's default element handling; the element count is
// handled by the array itself.
template <>
void SerializeElements<VWeeklyGoalData>(CArchive& ar, VWeeklyGoalData* periods, INT_PTR count)
{
    for (INT_PTR i = 0; i < count; ++i)
        periods[i].Serialize(ar);
}

// ---- VGoal: construction and editing

VGoal::VGoal() : m_dateFrom(VDate::Today()), m_dateTo(m_dateFrom), m_wFlags(goal_detail::kNewGoalFlags) {}

// Copies everything, including the periods whatever flagPeriodValues says; CopyFrom, by contrast,
// copies periods only when they are in use.
VGoal::VGoal(const VGoal& other)
    : VBaseName(other),
      m_nKind(other.m_nKind),
      m_nSport(other.m_nSport),
      m_dateFrom(other.m_dateFrom),
      m_dateTo(other.m_dateTo),
      m_fValue(other.m_fValue),
      m_wCount(other.m_wCount),
      m_strDescription(other.m_strDescription),
      m_wFlags(other.m_wFlags),
      m_wSelectGroup(other.m_wSelectGroup),
      m_wIcon(other.m_wIcon),
      m_nRefType(other.m_nRefType)
{
    m_periods.Copy(other.m_periods);
    m_references.Copy(other.m_references);
}

// Only the name of the record part: the working copy has no id of its own.
void VGoal::CopyFrom(const VGoal& other)
{
    // A source goal of another kind is ignored: nothing is copied and the caller gets no
    // indication.
    if (m_nKind != other.m_nKind)
        return;
    CopyValues(other);
    m_strDescription = other.m_strDescription;
    m_nSport = other.m_nSport;
    m_wFlags = other.m_wFlags;
    m_wCount = other.m_wCount;
    m_wSelectGroup = other.m_wSelectGroup;
    m_wIcon = other.m_wIcon;
    m_references.Copy(other.m_references);
    m_nRefType = other.m_nRefType;
    // The flags were copied above, so this tests the source's flag. Without it, this goal keeps
    // the periods it already had.
    if (TestFlag(flagPeriodValues))
        m_periods.Copy(other.m_periods);
    m_dateFrom = other.m_dateFrom;
    m_dateTo = other.m_dateTo;
    m_fValue = other.m_fValue;
}

// Tells whether an edit changes what the goal counts or shows. The name, description, sport, kind
// and reference kind are not compared.
BOOL VGoal::Differs(const VGoal& other) const
{
    if (m_dateFrom != other.m_dateFrom || m_dateTo != other.m_dateTo || m_fValue != other.m_fValue ||
        m_wCount != other.m_wCount)
        return TRUE;
    // What the calendar marks: whether the goal shows there, over which entries, the distance
    // they count and where its targets come from and in which unit; and which entries the
    // analysis takes.
    for (int bit : {flagMetric, flagTripDistance, flagUseGroupAnalysis, flagUseGroupCalendar, flagPeriodValues,
                    flagLongerDistance, flagShowInCalendar})
        if (TestFlag(bit) != other.TestFlag(bit))
            return TRUE;
    // Both goals have the same flag at this point, so periods are compared only when both use
    // them.
    if (TestFlag(flagPeriodValues)) {
        if (m_periods.GetSize() != other.m_periods.GetSize())
            return TRUE;
        for (INT_PTR i = 0; i < m_periods.GetSize(); ++i)
            if (m_periods[i] != other.m_periods[i])
                return TRUE;
    }
    // The flags already match here, so the group id is compared only when some group use is on.
    if ((TestFlag(flagUseGroupAnalysis) || TestFlag(flagUseGroupCalendar)) && m_wSelectGroup != other.m_wSelectGroup)
        return TRUE;
    // References compare position by position, so the same ids in another order count as a change.
    if (m_references.GetSize() != other.m_references.GetSize())
        return TRUE;
    for (INT_PTR i = 0; i < m_references.GetSize(); ++i)
        if (m_references[i] != other.m_references[i])
            return TRUE;
    return m_wIcon != other.m_wIcon;
}

// A bit outside 0..15 reads FALSE instead of being shifted.
BOOL VGoal::TestFlag(int bit) const { return bit >= 0 && bit < 16 && (m_wFlags & goal_detail::Bit(bit)) != 0; }

void VGoal::SetFlag(int bit, BOOL on)
{
    // An out-of-range bit changes nothing.
    if (bit < 0 || bit >= 16)
        return;
    if (on)
        m_wFlags |= goal_detail::Bit(bit);
    else
        m_wFlags &= (WORD)~goal_detail::Bit(bit);
}

// ---- VGoal: targets

BOOL VGoal::FindPeriod(const VDate* date, VWeeklyGoalData& period) const
{
    // With no date there is no period, so ValueFor falls back to the goal value.
    if (!date)
        return FALSE;
    // When periods overlap, the first one that contains the date wins.
    for (INT_PTR i = 0; i < m_periods.GetSize(); ++i) {
        if (m_periods[i].Contains(*date)) {
            period = m_periods[i];
            return TRUE;
        }
    }
    return FALSE;
}

float VGoal::ValueFor(const VDate* date) const
{
    VWeeklyGoalData period;
    // E.g. with flagPeriodValues set and a period of value 40 containing the date, the result is
    // 40; otherwise it is m_fValue.
    if (TestFlag(flagPeriodValues) && FindPeriod(date, period))
        return period.GetValue();
    return m_fValue;
}

float VGoal::ConvertedValue(const VDate* date, BOOL metricWanted, double toMetric, double toImperial) const
{
    float value = ValueFor(date);
    // Both sides are reduced to true or false, because a BOOL may hold any non-zero value. When
    // the wanted system equals flagMetric, the value is returned unscaled.
    if ((metricWanted != FALSE) == (TestFlag(flagMetric) != FALSE))
        return value;
    // toMetric is used when the goal is imperial and metric is wanted, e.g. 10 miles asked in km
    // gives 16.09344.
    return (float)(value * (metricWanted ? toMetric : toImperial));
}

float VGoal::GetValue(BOOL km, const VDate* date) const
{
    return ConvertedValue(date, km, goal_detail::kKmPerMile, goal_detail::kMilesPerKm);
}

float VGoal::GetAltitudeValue(BOOL metres, const VDate* date) const
{
    return ConvertedValue(date, metres, goal_detail::kMetresPerFoot, goal_detail::kFeetPerMetre);
}

float VGoal::GetCaloriesValue(BOOL joule, const VDate* date) const
{
    // For a calorie goal the flag marks a joule value, so 500 kcal asked in joules gives
    // 2,092,000.
    return ConvertedValue(date, joule, goal_detail::kJoulePerKcal, 1 / goal_detail::kJoulePerKcal);
}

// The target in the goal's own unit, with any matching period value applied.
float VGoal::GetRawValue(const VDate* date) const { return ValueFor(date); }

// The metric flag of a time goal means nothing, and that of a calorie goal is the unit of its
// calories, which a change of the distance unit must not reinterpret.
BOOL VGoal::SetMetric(BOOL metric)
{
    using namespace goal_detail;
    // If the goal is already in the wanted unit, FALSE tells VGoalList::ConvertUnits not to count
    // it.
    if ((metric != FALSE) == (TestFlag(flagMetric) != FALSE))
        return FALSE;
    double factor;
    if (IsDistanceKind(m_nKind))
        factor = metric ? kKmPerMile : kMilesPerKm;
    else if (IsAltitudeKind(m_nKind))
        factor = metric ? kMetresPerFoot : kFeetPerMetre;
    else
        return FALSE;
    // E.g. a goal of 100 miles becomes 160.9344 km.
    m_fValue = (float)(m_fValue * factor);
    // Period targets are scaled together with the goal value whenever flagPeriodValues is set.
    if (TestFlag(flagPeriodValues))
        for (INT_PTR i = 0; i < m_periods.GetSize(); ++i)
            m_periods[i].SetValue((float)(m_periods[i].GetValue() * factor));
    // The flag changes only after the values have been scaled with the old meaning.
    SetFlag(flagMetric, metric);
    Touch();
    return TRUE;
}

// ---- VGoal: state and texts

int VGoal::GetStateAt(const VDate& date, BOOL byMonth) const
{
    // By day, both ends are inclusive: the goal has ended if its last day is before the date, has
    // not started if its first day is after it, and is current otherwise.
    if (!byMonth) {
        if (m_dateTo < date)
            return stateEnded;
        return m_dateFrom > date ? stateNotStarted : stateCurrent;
    }
    // year*12+month gives one rising number per month, so December of one year sits 12 below
    // December of the next.
    auto monthOf = [](const VDate& day) { return (long long)day.GetYear() * 12 + day.GetMonth(); };
    if (monthOf(m_dateTo) < monthOf(date))
        return stateEnded;
    return monthOf(m_dateFrom) > monthOf(date) ? stateNotStarted : stateCurrent;
}

// Judged by day against today; SelectByState relies on this.
int VGoal::GetState() const { return GetStateAt(VDate::Today(), FALSE); }

const CString& VGoal::FormatKindText(int kind, int referenceKind)
{
    // Every call returns this same string, so the next call overwrites a text the caller still
    // holds; copy it before calling again.
    static CString shared;
    if (kind < kindUnknown || kind > kindLast)
        kind = kindUnknown;
    const char* text = goal_detail::kKindTexts[kind];
    // These two texts have no %s and are returned as they are.
    if (kind == kindUnknown || kind == kindWeeklyTotalTime) {
        shared = text;
        return shared;
    }
    CString name;
    int item = goal_detail::ReferenceNameItem(referenceKind);
    // A reference kind without a name, or a table item that is not found, leaves the name empty.
    if (item >= 0) {
        VStringTbl names(IDS_TBL_REFERENCE_TYPES);
        LPCTSTR found = names.GetItem(item);
        name = found ? found : "";
    }
    shared.Format(text, name);
    return shared;
}

// ---- VGoal: references

BOOL VGoal::IsWeeklyKind(int kind)
{
    // Of these four kinds, ExportXml writes periods for all but the weekly total time.
    return kind == kindWeeklyDistance || kind == kindWeeklyExerciseTime || kind == kindWeeklyTotalTime ||
           kind == kindWeeklyCalories;
}

BOOL VGoal::IsReferenced(WORD id) const
{
    for (INT_PTR i = 0; i < m_references.GetSize(); ++i)
        if (m_references[i] == id)
            return TRUE;
    return FALSE;
}

BOOL VGoal::CountsObject(WORD id) const
{
    // A goal with no reference kind, or with an empty list, counts every object; otherwise it
    // counts only the listed ids.
    return m_nRefType == NoReferenceKind || m_references.GetSize() == 0 || IsReferenced(id);
}

// Removes only the first occurrence of the id and reports whether one was found.
BOOL VGoal::RemoveReference(WORD id)
{
    for (INT_PTR i = 0; i < m_references.GetSize(); ++i) {
        if (m_references[i] == id) {
            m_references.RemoveAt(i);
            return TRUE;
        }
    }
    return FALSE;
}

// ---- VGoal: stored forms

void VGoal::Serialize(CArchive& ar)
{
    VBaseName::Serialize(ar);
    if (ar.IsStoring()) {
        // The field order must match the load branch below; the flags are always stored as a WORD.
        ar << m_nKind << m_nSport << m_strDescription << m_fValue << m_wFlags;
        ar << m_wCount << m_dateFrom << m_dateTo << m_wSelectGroup << m_wIcon << m_nRefType;
    } else {
        ar >> m_nKind >> m_nSport >> m_strDescription >> m_fValue;
        // Older files hold the flags in one byte; every goal read from them is set to show in the
        // calendar.
        if (VRevisionLevel::GetRevision(ar) <= goal_detail::kLastRevisionByteFlags) {
            BYTE flags;
            ar >> flags;
            m_wFlags = flags;
            SetFlag(flagShowInCalendar, TRUE);
        } else {
            ar >> m_wFlags;
        }
        ar >> m_wCount >> m_dateFrom >> m_dateTo >> m_wSelectGroup >> m_wIcon >> m_nRefType;
    }
    // The flags are loaded before this point, so a load checks flagPeriodValues just as the save
    // did and reads the periods only when they were written.
    m_references.Serialize(ar);
    if (TestFlag(flagPeriodValues))
        m_periods.Serialize(ar);
}

void VGoal::ImportGoal3x(CFile& file)
{
    using namespace goal_detail;
    VBaseName::Import3x(file);
    // The type is read now but applied only after the whole record has been read.
    const WORD type = Read3xValue<WORD>(file);
    Read3x(file, m_fValue);
    Read3x(file, m_dateFrom);
    Read3x(file, m_dateTo);
    Read3x(file, m_wCount);
    Read3xText(file, m_strDescription);
    // 3.x flags fit in one byte, and unlike the old archive path the calendar bit is not set here.
    m_wFlags = Read3xValue<BYTE>(file);
    Read3x(file, m_wSelectGroup);
    const WORD iconCode = Read3xValue<WORD>(file);
    const WORD referenceCount = Read3xValue<WORD>(file);
    // Stops early when the file ends before the stated count.
    for (WORD i = 0; i < referenceCount && Is3xDataLeft(file); ++i)
        m_references.Add(Read3xValue<WORD>(file));

    // An icon code not in the table leaves m_wIcon as constructed.
    for (size_t icon = 0; icon < std::size(k3xIconCodes); ++icon)
        if (k3xIconCodes[icon] == iconCode)
            m_wIcon = (WORD)icon;
    // Sport 1 holds for every 3.x type except the weekly total time.
    m_nSport = 1;
    for (const GoalType3x& mapping : k3xGoalTypes) {
        if (mapping.type != type)
            continue;
        m_nKind = mapping.kind;
        if (mapping.referenceKind != NoReferenceKind)
            m_nRefType = mapping.referenceKind;
        // The weekly training time of the 3.x program counted every sport.
        if (mapping.kind == kindWeeklyTotalTime)
            m_nSport = 0;
    }
}

// A goal without a name is left out of the XML.
void VGoal::ExportXml(VXmlWriter& writer) const
{
    if (GetName().IsEmpty())
        return;
    writer.BeginElement("goal");
    VBaseName::ExportXml(writer);
    writer.WriteInt("tag-id", m_nKind);
    writer.WriteInt("sport-type", m_nSport);
    m_dateFrom.ExportXml("date-from", writer);
    m_dateTo.ExportXml("date-to", writer);
    // Periods are written for these three kinds whether or not flagPeriodValues is set.
    if (m_nKind == kindWeeklyDistance || m_nKind == kindWeeklyExerciseTime || m_nKind == kindWeeklyCalories)
        ExportPeriodsXml(writer);
    writer.WriteFloat("value", m_fValue);
    writer.WriteShort("count", m_wCount);
    writer.WriteText("description", m_strDescription);
    writer.WriteShort("select-group-id", m_wSelectGroup);
    writer.WriteShort("icon", m_wIcon);
    writer.WriteInt("ref-type", m_nRefType);
    ExportReferencesXml(writer);
    writer.EndElement();
}

void VGoal::ExportPeriodsXml(VXmlWriter& writer) const
{
    // With no periods, no weekdata element is written.
    if (m_periods.IsEmpty())
        return;
    writer.BeginElement("weekdata");
    for (INT_PTR i = 0; i < m_periods.GetSize(); ++i) {
        writer.BeginElement("data");
        m_periods[i].GetFrom().ExportXml("from", writer);
        m_periods[i].GetTo().ExportXml("to", writer);
        writer.WriteFloat("value", m_periods[i].GetValue());
        writer.EndElement();
    }
    writer.EndElement();
}

// Each object once, and no empty reference.
void VGoal::ExportReferencesXml(VXmlWriter& writer) const
{
    // The ref-list element is written even when the list is empty.
    writer.BeginElement("ref-list");
    const WORD* ids = m_references.GetData();
    for (INT_PTR i = 0; i < m_references.GetSize(); ++i)
        if (ids[i] != 0 && std::find(ids, ids + i, ids[i]) == ids + i)
            writer.WriteShort("id", ids[i]);
    writer.EndElement();
}

// ---- VGoalList

VGoalList::VGoalList()
{
    // The record class tells the base list what to create when it reads goals.
    SetRecordClass(RUNTIME_CLASS(VGoal));
    SetListName("Goal list");
    m_treeState.SetKeyMode(VTreeStateList::keyModeGoals);
}

// Mode 0 selects every goal, 4 clears every selection, and a state value adds the goals in that
// state while keeping the others' selection. Returns the number selected afterwards, counted over
// all goals.
int VGoalList::SelectByState(int mode)
{
    int selected = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VGoal* goal = GoalAt(GetNext(pos));
        switch (mode) {
        case 0: goal->SetSelected(1); break;
        case VGoal::stateEnded:
        case VGoal::stateCurrent:
        case VGoal::stateNotStarted:
            if (goal->GetState() == mode)
                goal->SetSelected(1);
            break;
        case 4: goal->SetSelected(0); break;
        default: break;
        }
        selected += goal->IsSelected() ? 1 : 0;
    }
    return selected;
}

// Returns how many goals changed unit; time goals and goals already in that unit are not counted.
int VGoalList::ConvertUnits(BOOL metric)
{
    int converted = 0;
    for (POSITION pos = GetHeadPosition(); pos;)
        converted += GoalAt(GetNext(pos))->SetMetric(metric) ? 1 : 0;
    return converted;
}

int VGoalList::CountBySelectGroup(WORD id) const
{
    int count = 0;
    for (POSITION pos = GetHeadPosition(); pos;)
        count += GoalAt(GetNext(pos))->GetSelectGroupId() == id ? 1 : 0;
    return count;
}

// Also clears both group-use flags, so no goal keeps using the group it was taken from. Returns
// how many goals changed.
int VGoalList::ClearSelectGroup(WORD id)
{
    int cleared = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VGoal* goal = GoalAt(GetNext(pos));
        if (goal->GetSelectGroupId() != id)
            continue;
        goal->SetSelectGroupId(0);
        goal->SetFlag(VGoal::flagUseGroupAnalysis, FALSE);
        goal->SetFlag(VGoal::flagUseGroupCalendar, FALSE);
        ++cleared;
    }
    return cleared;
}

// Only goals of the given reference kind are checked, and each drops at most one copy of the id.
int VGoalList::RemoveReference(int referenceKind, WORD id)
{
    int removed = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VGoal* goal = GoalAt(GetNext(pos));
        if (goal->GetRefType() == referenceKind && goal->RemoveReference(id))
            ++removed;
    }
    return removed;
}

void VGoalList::Serialize(CArchive& ar)
{
    VBaseNameList::Serialize(ar);
    // Files older than this revision end the goal list after its records.
    if (VRevisionLevel::GetRevision(ar) >= goal_detail::kRevisionTreeState)
        m_treeState.Serialize(ar);
}

void VGoalList::ExportXml(VXmlWriter& writer, CWaitProgress* wait) const
{
    writer.BeginElement("goal-entries");
    VBaseNameList::ExportXml(writer, wait);
    writer.EndElement();
}

// Reads the plain base-list header, not the named-list one, then the count and the goals, stopping
// when the data ends.
void VGoalList::ImportList3x(CFile& file)
{
    VBaseList::Import3x(file);
    const WORD count = Read3xValue<WORD>(file);
    for (WORD i = 0; i < count && Is3xDataLeft(file); ++i) {
        // unique_ptr frees the goal if reading it throws; release hands ownership to the list only
        // after a full read.
        auto goal = std::make_unique<VGoal>();
        goal->ImportGoal3x(file);
        Insert(goal.release());
    }
}
