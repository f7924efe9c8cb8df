/*
 * Describes one rule: a criterion code whose family in the criterion table decides which kind of
 * items the rule holds (object ids, date ranges, value ranges or texts), with enabled, negated and
 * action settings and the unit system of its bounds. The id and range adders refuse duplicates,
 * while the setters and getters check the family and the index. ConvertBound and StoreValueRange
 * keep value bounds in the rule's own unit system while they are shown in the user's. Serialize
 * writes only the family's items, and only for criteria that store them; VRuleEntry appends the
 * value overrides of an override rule.
 */
#include "log/VRule.h"

#include <iterator>

#include "core/VFormat.h"
#include "core/VSetup.h"
#include "log/VEntry.h"

IMPLEMENT_SERIAL(VRule, CObject, 1)
IMPLEMENT_SERIAL(VRuleEntry, VRule, 1)

namespace rule_detail {

// One row of the criterion table; each code appears once, so the first match FindCriterion returns
// is the only one.
struct CriterionRow {
    int code;
    int family;
    LPCTSTR name;
    WORD sports;   // bit n - 1 for sport n: where a new rule may choose the criterion
};

// Every criterion code with its family, name and sports; 999 (none) has no name. Plain tires (9)
// and text expressions (400) are offered for no sport: text rules have a command of their own.
constexpr CriterionRow kCriteria[] = {
    {0, VRule::familyIds, "bikes", 0x0001},
    {1, VRule::familyIds, "trails", 0x0007},
    {2, VRule::familyIds, "training types", 0xFFFF},
    {3, VRule::familyIds, "ratings", 0xFFFF},
    {4, VRule::familyIds, "weather types", 0x0007},
    {5, VRule::familyIds, "road conditions", 0x0003},
    {6, VRule::familyIds, "shoes", 0x0002},
    {7, VRule::familyIds, "skis", 0x0004},
    {8, VRule::familyIds, "user-objects", 0x01E0},
    {9, VRule::familyIds, "tires", 0x0000},
    {10, VRule::familyIds, "front tires", 0x0001},
    {11, VRule::familyIds, "back tires", 0x0001},
    {12, VRule::familyIds, "wheels", 0x0001},
    {13, VRule::familyIds, "heart rate monitors", 0xFFFF},
    {14, VRule::familyIds, "cyclo-computers", 0x0001},
    {15, VRule::familyIds, "equipment", 0x0001},
    {16, VRule::familyIds, "select groups", 0xFFFF},
    {17, VRule::familyIds, "bike wheel classes", 0x0001},
    {18, VRule::familyIds, "wheel classes", 0x0001},
    {19, VRule::familyIds, "tire wheel classes", 0x0001},
    {200, VRule::familyDates, "dates", 0xFFFF},
    {201, VRule::familyValues, "start times", 0xFFFF},
    {202, VRule::familyValues, "exercise times", 0xFFFF},
    {203, VRule::familyValues, "total times", 0xFFFF},
    {204, VRule::familyValues, "HRM times", 0xFFFF},
    {205, VRule::familyValues, "HRM times above TZ", 0xFFFF},
    {206, VRule::familyValues, "HRM times in TZ", 0xFFFF},
    {207, VRule::familyValues, "HRM times below TZ", 0xFFFF},
    {208, VRule::familyValues, "average heart rates", 0xFFFF},
    {209, VRule::familyValues, "distances", 0x000F},
    {210, VRule::familyValues, "ODO distances", 0x0001},
    {211, VRule::familyValues, "average speeds", 0x000F},
    {212, VRule::familyValues, "gained altitudes", 0x0007},
    {213, VRule::familyValues, "temperatures", 0x000F},
    {214, VRule::familyValues, "sleep times", 0xFFFF},
    {215, VRule::familyValues, "consumed calories", 0xFFFF},
    {216, VRule::familyValues, "race positions", 0x01EF},
    {217, VRule::familyValues, "rating values", 0xFFFF},
    {218, VRule::familyValues, "trail skills", 0x0007},
    {219, VRule::familyValues, "Recovery rate", 0xFFFF},
    {220, VRule::familyValues, "Recovery time", 0xFFFF},
    {221, VRule::familyValues, "Avg. HR/avg. speed", 0xFFEF},
    {222, VRule::familyValues, "Temperature diff.", 0x000F},
    {400, VRule::familyTexts, "text expressions", 0x0000},
    {401, VRule::familyState, "Reverse trail direction", 0x0007},
    {402, VRule::familyState, "Irregular cyclo-computer", 0x0001},
    {403, VRule::familyState, "Irregular HRM reading", 0xFFFF},
    {404, VRule::familyState, "Racedata", 0x01EF},
    {405, VRule::familyState, "Checkpoints", 0x0007},
    {406, VRule::familyState, "Attachments", 0xFFFF},
    {407, VRule::familyState, "Stationary trail", 0x0007},
    {408, VRule::familyState, "Multi-stage trail", 0x0007},
    {409, VRule::familyState, "Cyclo-computer used", 0x0001},
    {410, VRule::familyState, "HRM used", 0xFFFF},
    {411, VRule::familyState, "HRM samples", 0xFFFF},
    {412, VRule::familyState, "Dropped out", 0xFFEF},
    {999, VRule::familyNone, "", 0x0000},
};
// Guards the row count: a row added or dropped without updating this number fails to compile.
static_assert(std::size(kCriteria) == 57);

const CriterionRow* FindCriterion(int code)
{
    // A linear search; an unknown code gives null, which the lookups turn into familyNone, an
    // empty name and no sports.
    for (const CriterionRow& row : kCriteria)
        if (row.code == code)
            return &row;
    return nullptr;
}

// The first index of a pair equal to (first, second) in two parallel arrays; -1 when none.
template <class Array, class Value>
INT_PTR FindPair(const Array& firsts, const Array& seconds, const Value& first, const Value& second)
{
    // Used to refuse a range whose two bounds both equal an existing pair; a range that shares
    // only one bound is still added.
    for (INT_PTR i = 0; i < firsts.GetSize(); ++i)
        if (firsts[i] == first && seconds[i] == second)
            return i;
    return -1;
}

template <class Array>
bool IsIndexOf(const Array& items, int index)
{
    // Rejects negative indexes as well as ones past the end.
    return index >= 0 && index < items.GetSize();
}

// The object kinds whose deletion changes the ids of a criterion, as [first, last].
struct KindRange {
    int first;
    int last;
};
KindRange ReferencedKinds(int criterion)
{
    // A criterion before the user-objects one references the object kind with its own number.
    if (criterion >= VRule::critBikes && criterion < VRule::critUserObjects)
        return {criterion, criterion};
    switch (criterion) {
    case VRule::critUserObjects:
        return {8, 11};
    case VRule::critTires:
    case VRule::critFrontTires:
    case VRule::critBackTires:
        return {VRule::refTire, VRule::refTire};
    case VRule::critWheels:
        return {VRule::refWheel, VRule::refWheel};
    case VRule::critMonitors:
        return {VRule::refMonitor, VRule::refMonitor};
    case VRule::critComputers:
        return {VRule::refComputer, VRule::refComputer};
    case VRule::critEquipment:
        return {VRule::refEquipment, VRule::refEquipment};
    case VRule::critSelectGroups:
        return {VRule::refSelectGroup, VRule::refSelectGroup};
    default:
        return {-1, -1};
    }
}

CString Decimals(float value, int decimals)
{
    CString text;
    text.Format("%.*f", decimals, value);
    return text;
}

// A clock time "hh:mm", on the 12-hour clock with "AM" or "PM".
CString ClockText(float seconds, BOOL hours24)
{
    // Rounded to the nearest minute: 49500 seconds give 825 minutes, hour 13 and minute 45, shown
    // as 13:45 or 01:45 PM; 86370 seconds round to 1440 minutes, which wraps to 00:00.
    const int minutes = (int)(seconds / 60 + 0.5f);
    const int hour = (minutes / 60) % 24;
    const int minute = minutes % 60;
    CString text;
    if (hours24)
        text.Format("%02d:%02d", hour, minute);
    else
        text.Format("%02d:%02d %s", hour % 12 == 0 ? 12 : hour % 12, minute, hour < 12 ? "AM" : "PM");
    return text;
}

} // namespace rule_detail

// ---- VRule

VRule::VRule(const VRule& other) : CObject() { VRule::CopyFrom(other); }

int VRule::GetFamily(int criterion)
{
    const rule_detail::CriterionRow* row = rule_detail::FindCriterion(criterion);
    return row ? row->family : familyNone;
}

LPCTSTR VRule::GetCriterionName(int criterion)
{
    const rule_detail::CriterionRow* row = rule_detail::FindCriterion(criterion);
    return row ? row->name : "";
}

WORD VRule::GetSportMask(int criterion)
{
    const rule_detail::CriterionRow* row = rule_detail::FindCriterion(criterion);
    return row ? row->sports : 0;
}

BOOL VRule::IsOfferedFor(int criterion, int sport)
{
    // Sport 0 (none chosen) has no bit, so it keeps every criterion that some sport may take.
    const WORD bit = sport >= 1 && sport <= 16 ? (WORD)(1u << (sport - 1)) : 0;
    // A mask of 0x0001 offers the criterion for sport 1 (and for sport 0); a zero mask offers it
    // for no sport, sport 0 included; a sport outside 1 to 16 gets no bit and is treated like
    // sport 0.
    const WORD mask = GetSportMask(criterion);
    return mask != 0 && (mask & bit) == bit;
}

CString VRule::GetTypeText() const
{
    const BOOL negated = IsNegated();
    LPCTSTR format = "";
    // Dates and values share the range wording; a code in none of these blocks, such as none
    // itself, gives an empty text.
    if (m_nCriterion >= critBikes && m_nCriterion <= critTireWheelClasses)
        format = negated ? "Not in list of %s" : "In list of %s";
    else if (m_nCriterion >= critDates && m_nCriterion <= critTemperatureDiff)
        format = negated ? "Not in range of %s" : "In range of %s";
    else if (m_nCriterion == critTexts)
        format = negated ? "Not in %s" : "In %s";
    else if (m_nCriterion >= critReverseTrail && m_nCriterion <= critDroppedOut)
        format = "State: %s";
    CString text;
    if (*format)
        text.Format(format, GetCriterionName());
    return text;
}

CString VRule::GetBoundText(int index, BOOL low, const VSetup& setup) const
{
    switch (GetFamily()) {
    case familyDates: return GetDate(index, low).Format(setup.GetDateFormatString());
    case familyTexts: return GetText(index);
    case familyValues: break;
    default: return CString();
    }
    // Bounds are shown in the user's units, whichever the rule keeps them in.
    const int unitKind = GetUnitKind(m_nCriterion);
    const float value = unitKind >= 0 ? GetValueIn(index, low, setup.GetUnit(unitKind)) : GetValue(index, low);
    switch (m_nCriterion) {
    case critStartTimes: return rule_detail::ClockText(value, setup.IsOption(VSetup::Opt24HourClock));
    case critExerciseTimes:
    case critTotalTimes:
    case critHrmTimes: return FormatTime(value, TRUE, TRUE);
    case critHrmAboveZones:
    case critHrmInZones:
    case critHrmBelowZones: return rule_detail::Decimals(value, 1) + " %";
    case critAverageHeartRates:
    case critRacePositions:
    case critTrailSkills:
    case critRecoveryRate:
    case critRecoveryTime: {
        CString text;
        // Truncated, not rounded: 71.8 shows as 71.
        text.Format("%d", (int)value);
        return text;
    }
    // Always on the 24-hour clock, whatever the user's clock option.
    case critSleepTimes: return rule_detail::ClockText(value, TRUE);
    case critHeartRatePerSpeed: return rule_detail::Decimals(value, 5);
    default: return rule_detail::Decimals(value, 1);
    }
}

int VRule::GetItemCount() const
{
    switch (GetFamily()) {
    case familyIds:
        return (int)m_ids.GetSize();
    case familyDates:
        // The from and to arrays grow and shrink together, so either one gives the count.
        return (int)m_fromDates.GetSize();
    case familyValues:
        return (int)m_lowValues.GetSize();
    case familyTexts:
        return (int)m_texts.GetSize();
    default:
        return 0;
    }
}

bool VRule::StoresItems(int criterion)
{
    // Wheel classes and race positions keep no items in the file: Serialize skips them, and a rule
    // of these criteria loaded from a file marks its items lost.
    return !(criterion >= critBikeWheelClasses && criterion <= critTireWheelClasses) && criterion != critRacePositions;
}

// ---- ids

BOOL VRule::AddId(WORD id)
{
    if (HasId(id))
        return FALSE;
    m_ids.Add(id);
    // Adding an id after a load that lost the items clears the lost mark.
    m_bItemsLost = FALSE;
    return TRUE;
}

BOOL VRule::HasId(WORD id) const
{
    for (INT_PTR i = 0; i < m_ids.GetSize(); ++i)
        if (m_ids[i] == id)
            return TRUE;
    return FALSE;
}

BOOL VRule::RemoveId(WORD id)
{
    // Only the first equal id is removed.
    for (INT_PTR i = 0; i < m_ids.GetSize(); ++i) {
        if (m_ids[i] == id) {
            m_ids.RemoveAt(i);
            return TRUE;
        }
    }
    return FALSE;
}

BOOL VRule::RemoveObjectId(WORD id, int objectKind)
{
    // The id is removed only when the deleted object is of a kind this criterion references; ids
    // of other kinds may share the number.
    rule_detail::KindRange kinds = rule_detail::ReferencedKinds(m_nCriterion);
    if (objectKind < kinds.first || objectKind > kinds.last)
        return FALSE;
    return RemoveId(id);
}

// ---- date ranges

BOOL VRule::AddDateRange(const VDate& from, const VDate& to)
{
    if (rule_detail::FindPair(m_fromDates, m_toDates, from, to) >= 0)
        return FALSE;
    // Both halves are added together so the pair arrays stay the same length.
    m_fromDates.Add(from);
    m_toDates.Add(to);
    return TRUE;
}

BOOL VRule::SetDateRange(const VDate& from, const VDate& to, int index)
{
    // Refused for a rule of another family or an index outside the ranges; the pair is replaced
    // without a duplicate check.
    if (GetFamily() != familyDates || !rule_detail::IsIndexOf(m_fromDates, index))
        return FALSE;
    m_fromDates[index] = from;
    m_toDates[index] = to;
    return TRUE;
}

BOOL VRule::InDateRange(const VDate& date) const
{
    // Both ends count: a date equal to a range's from or to date is in it, and a rule with no
    // ranges holds no date.
    for (INT_PTR i = 0; i < m_fromDates.GetSize(); ++i)
        if (m_fromDates[i] <= date && date <= m_toDates[i])
            return TRUE;
    return FALSE;
}

// ---- value ranges

BOOL VRule::AddValueRange(float low, float high)
{
    if (rule_detail::FindPair(m_lowValues, m_highValues, low, high) >= 0)
        return FALSE;
    m_lowValues.Add(low);
    m_highValues.Add(high);
    m_bItemsLost = FALSE;
    return TRUE;
}

BOOL VRule::SetValueRange(float low, float high, int index)
{
    if (GetFamily() != familyValues || !rule_detail::IsIndexOf(m_lowValues, index))
        return FALSE;
    m_lowValues[index] = low;
    m_highValues[index] = high;
    return TRUE;
}

BOOL VRule::InValueRange(float x) const
{
    // x is compared with the bounds as stored, in the rule's unit system.
    for (INT_PTR i = 0; i < m_lowValues.GetSize(); ++i)
        if (m_lowValues[i] <= x && x <= m_highValues[i])
            return TRUE;
    return FALSE;
}

// ---- units of the value ranges

int VRule::GetUnitKind(int criterion)
{
    switch (criterion) {
    case critDistances:
    case critOdoDistances: return VSetup::UnitDistance;
    // Heart rate per speed counts beats per hour-and-distance: it changes with the speed's unit.
    case critAverageSpeeds:
    case critHeartRatePerSpeed: return VSetup::UnitSpeed;
    case critAltitudes: return VSetup::UnitHeight;
    case critTemperatures:
    case critTemperatureDiff: return VSetup::UnitTemperature;
    case critCalories: return VSetup::UnitCalories;
    default: return -1;
    }
}

float VRule::ConvertBound(int criterion, float value, BOOL fromMetric, BOOL toMetric)
{
    // Same system on both sides: the value is returned as given. The flags are compared as true or
    // false, so any nonzero value counts as metric.
    if ((fromMetric != FALSE) == (toMetric != FALSE))
        return value;
    const bool toImperial = !toMetric;
    switch (criterion) {
    case critDistances:
    case critOdoDistances:
    case critAverageSpeeds:
        return (float)(value * (toImperial ? VEntry::MilesPerKm : VEntry::KmPerMile));
    case critHeartRatePerSpeed:
        // Per mile is more beats than per kilometre.
        return (float)(value * (toImperial ? VEntry::KmPerMile : VEntry::MilesPerKm));
    case critAltitudes:
        return (float)(value * (toImperial ? VEntry::FeetPerMetre : VEntry::MetresPerFoot));
    case critTemperatures:
        // 20 °C becomes 20 × 1.8 + 32 = 68 °F, and back (68 − 32) / 1.8 = 20.
        return (float)(toImperial ? value * 1.8 + 32 : (value - 32) / 1.8);
    // A difference of temperatures has no zero point to move.
    case critTemperatureDiff:
        // A difference of 5 °C is one of 9 °F.
        return (float)(toImperial ? value * 1.8 : value / 1.8);
    // The metric calorie unit is the joule, the other the kilocalorie.
    case critCalories:
        return (float)(toImperial ? value / VEntry::JoulePerKcal : value * VEntry::JoulePerKcal);
    default:
        return value;
    }
}

float VRule::GetValueIn(int index, BOOL low, BOOL metric) const
{
    // The rule's unit system is m_nMetricOrState; metric names the one wanted.
    return ConvertBound(m_nCriterion, GetValue(index, low), m_nMetricOrState, metric);
}

BOOL VRule::StoreValueRange(float low, float high, int index, BOOL metric, int shownFrom)
{
    // The first range of a rule with units fixes the rule's unit system to the one its bounds are
    // entered in; later ranges are converted into it.
    if (GetUnitKind(m_nCriterion) >= 0 && GetItemCount() == 0)
        m_nMetricOrState = metric ? 1 : 0;
    // shownFrom names the range whose bounds were shown; without one, or for another family, every
    // bound is converted.
    const BOOL shown = GetFamily() == familyValues && rule_detail::IsIndexOf(m_lowValues, shownFrom);
    const auto stored = [&](float value, BOOL isLow) {
        // A bound equal to the shown one's converted value keeps the stored value, avoiding a
        // round trip through the other system: 10 km shown in miles and passed back unchanged
        // stays exactly 10.
        if (shown && value == GetValueIn(shownFrom, isLow, metric))
            return GetValue(shownFrom, isLow);
        return ConvertBound(m_nCriterion, value, metric, m_nMetricOrState);
    };
    const float storedLow = stored(low, TRUE);
    const float storedHigh = stored(high, FALSE);
    // A negative index adds a range; any other replaces the range at that index.
    return index >= 0 ? SetValueRange(storedLow, storedHigh, index) : AddValueRange(storedLow, storedHigh);
}

// ---- texts

BOOL VRule::AddText(const CString& text)
{
    // Texts are not checked for duplicates.
    if (GetFamily() != familyTexts)
        return FALSE;
    m_texts.Add(text);
    return TRUE;
}

BOOL VRule::SetText(const CString& text, int index)
{
    if (GetFamily() != familyTexts || !rule_detail::IsIndexOf(m_texts, index))
        return FALSE;
    m_texts[index] = text;
    return TRUE;
}

// ---- items by index

BOOL VRule::RemoveItem(int index)
{
    switch (GetFamily()) {
    case familyIds:
        if (!rule_detail::IsIndexOf(m_ids, index))
            return FALSE;
        m_ids.RemoveAt(index);
        return TRUE;
    case familyDates:
        if (!rule_detail::IsIndexOf(m_fromDates, index))
            return FALSE;
        // Both halves go, keeping the pairs aligned.
        m_fromDates.RemoveAt(index);
        m_toDates.RemoveAt(index);
        return TRUE;
    case familyValues:
        if (!rule_detail::IsIndexOf(m_lowValues, index))
            return FALSE;
        m_lowValues.RemoveAt(index);
        m_highValues.RemoveAt(index);
        return TRUE;
    case familyTexts:
        if (!rule_detail::IsIndexOf(m_texts, index))
            return FALSE;
        m_texts.RemoveAt(index);
        return TRUE;
    default:
        return FALSE;
    }
}

VDate VRule::GetDate(int index, BOOL from) const
{
    if (GetFamily() != familyDates || !rule_detail::IsIndexOf(m_fromDates, index))
        return VDate(1, 1, 1900);
    return from ? m_fromDates[index] : m_toDates[index];
}

float VRule::GetValue(int index, BOOL low) const
{
    if (GetFamily() != familyValues || !rule_detail::IsIndexOf(m_lowValues, index))
        return 0;
    return low ? m_lowValues[index] : m_highValues[index];
}

CString VRule::GetText(int index) const
{
    if (GetFamily() != familyTexts || !rule_detail::IsIndexOf(m_texts, index))
        return CString();
    return m_texts[index];
}

// ---- copying and storing

void VRule::CopyFrom(const VRule& other)
{
    m_nCriterion = other.m_nCriterion;
    m_bEnabled = other.m_bEnabled;
    m_bNegated = other.m_bNegated;
    m_nAction = other.m_nAction;
    m_nMetricOrState = other.m_nMetricOrState;
    m_nValue = other.m_nValue;
    m_strNotes = other.m_strNotes;
    m_bItemsLost = other.m_bItemsLost;

    // Only the items of the criterion's family; stale items of another family go.
    int family = GetFamily();
    // All item arrays are emptied, also for a family of none, so a copy never keeps items of its
    // own earlier criterion.
    m_ids.RemoveAll();
    m_fromDates.RemoveAll();
    m_toDates.RemoveAll();
    m_lowValues.RemoveAll();
    m_highValues.RemoveAll();
    m_texts.RemoveAll();
    if (family == familyIds) {
        m_ids.Copy(other.m_ids);
    } else if (family == familyDates) {
        m_fromDates.Copy(other.m_fromDates);
        m_toDates.Copy(other.m_toDates);
    } else if (family == familyValues) {
        m_lowValues.Copy(other.m_lowValues);
        m_highValues.Copy(other.m_highValues);
    } else if (family == familyTexts) {
        m_texts.Copy(other.m_texts);
    }
}

void VRule::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // Kind, criterion and action are narrowed to WORDs; the value follows only for a value
        // rule, so the load reads it on the same condition.
        ar << (WORD)m_nKind << (WORD)m_nCriterion << m_bEnabled << m_bNegated << (WORD)m_nAction << m_nMetricOrState;
        if (m_nKind == kindValue)
            ar << m_nValue;
        ar << m_strNotes;
    } else {
        WORD kind, criterion, action;
        ar >> kind >> criterion >> m_bEnabled >> m_bNegated >> action >> m_nMetricOrState;
        m_nKind = kind;
        m_nCriterion = criterion;
        m_nAction = action;
        if (m_nKind == kindValue)
            ar >> m_nValue;
        ar >> m_strNotes;
        // A loaded rule of a criterion without stored items has lost them; AddId and AddValueRange
        // clear the mark again.
        m_bItemsLost = !StoresItems(m_nCriterion);
    }

    // Holds for storing and loading alike, so both sides skip the items for the same criteria.
    if (!StoresItems(m_nCriterion))
        return;
    switch (GetFamily()) {
    case familyIds:
        m_ids.Serialize(ar);
        break;
    case familyDates:
        m_fromDates.Serialize(ar);
        m_toDates.Serialize(ar);
        break;
    case familyValues:
        m_lowValues.Serialize(ar);
        m_highValues.Serialize(ar);
        break;
    case familyTexts:
        m_texts.Serialize(ar);
        break;
    default:
        break;
    }
    // The ranges are pairs: unequal halves are a damaged file.
    if (m_fromDates.GetSize() != m_toDates.GetSize() || m_lowValues.GetSize() != m_highValues.GetSize())
        ar.ThrowException(CArchiveException::badIndex);
}

// ---- VRuleEntry

VRuleEntry::VRuleEntry(const VRuleEntry& other) : VRule(other)
{
    // CopyFrom leaves the kind as it is, so the copy takes it from the other here, before the
    // overrides depend on it.
    SetKind(other.GetKind());
    // Overrides are copied only for an override rule; others start with none.
    if (GetKind() == kindOverride)
        m_overrides.Copy(other.m_overrides);
}

void VRuleEntry::CopyFrom(const VRule& other)
{
    VRule::CopyFrom(other);
    // The source may be a plain VRule, which has no overrides: this rule's overrides are then
    // cleared, as for a source of another kind, and this rule's own kind is not changed.
    auto* source = dynamic_cast<const VRuleEntry*>(&other);
    if (source && source->GetKind() == kindOverride)
        m_overrides.Copy(source->m_overrides);
    else
        m_overrides.RemoveAll();
}

BOOL VRuleEntry::RemoveOverride(int valueId)
{
    // valueNone removes every override and reports TRUE even when there were none.
    if (valueId == VOverride::valueNone) {
        m_overrides.RemoveAll();
        return TRUE;
    }
    // Only the first override of the value id is removed.
    for (INT_PTR i = 0; i < m_overrides.GetSize(); ++i) {
        if (m_overrides[i].GetValueId() == valueId) {
            m_overrides.RemoveAt(i);
            return TRUE;
        }
    }
    return FALSE;
}

void VRuleEntry::Serialize(CArchive& ar)
{
    // The base data, which includes the kind, comes first, so on loading the kind is known before
    // the overrides are read or skipped.
    VRule::Serialize(ar);
    if (GetKind() == kindOverride)
        m_overrides.Serialize(ar);
}
