/*
 * Runs rule sets against training entries and keeps them as owned, serializable lists. A set walks
 * its enabled rules of kinds 1 to 3 in order and takes the action of the first rule whose
 * criterion matches, else its default action. A list asks its sets in turn and turns each action
 * into accept, reject or pass, where pass hands the decision to the next set. For override sets, a
 * new entry of the entry's class gets the entry's values, and each matching override then rewrites
 * one value on that copy, computed from the original entry. Sets and lists own their rules and
 * sets, so copying clones them and deleting frees them.
 */
#include "log/VRuleSet.h"

#include <iterator>

#include "core/KiroOwnedObjects.h"
#include "core/VRevisionLevel.h"
#include "log/VEntry.h"
#include "log/VEntryBiking.h"
#include "log/VEntryRunning.h"
#include "log/VEntryWeight.h"

IMPLEMENT_SERIAL(VRuleSet, CObject, 1)
IMPLEMENT_SERIAL(VRuleSetList, VBaseName, 1)

namespace ruleset_detail {

// Rule sets gained their sport type in this revision; older sets were all for biking.
constexpr WORD kRevisionSetSport = 109;

// The copy of a stored rule: a plain rule stays plain, rules of a rule set keep their class;
// rules of unknown kinds are not copied.
VRule* CopyRule(const VRule& rule)
{
    if (rule.GetKind() == VRule::kindPlain)
        return new VRule(rule);
    auto* entryRule = dynamic_cast<const VRuleEntry*>(&rule);
    // A rule of another kind, or one that is not a VRuleEntry, gives null, and the set's copy
    // constructor leaves it out.
    if (entryRule && rule.GetKind() <= VRule::kindValue)
        return new VRuleEntry(*entryRule);
    return nullptr;
}

// The entry classes that have an overridden copy, by sport type.
const CRuntimeClass* EntryClassOfSport(int sportType)
{
    switch (sportType) {
    case VEntry::SportBiking:
        return RUNTIME_CLASS(VEntryBiking);
    case VEntry::SportRunning:
        return RUNTIME_CLASS(VEntryRunning);
    case VEntry::SportSkiing:
        return RUNTIME_CLASS(VEntrySkiing);
    case VEntry::SportSwimming:
        return RUNTIME_CLASS(VEntrySwimming);
    case VEntry::SportWeight:
        return RUNTIME_CLASS(VEntryWeight);
    default:
        return nullptr;
    }
}

// The entry's value that an override replaces, and how to write it to the copy.
struct OverriddenValue {
    int unitKind;       // VEntry::IsMetric kind of the value; -1 for the times
    int absentFlag;     // the entry flag that says the value is not given; -1 none
    double toMetric;    // factor from the other unit into the metric one
    double fromMetric;  // and back
    // read is called on the original entry and write on the copy, so each override starts from the
    // entry's own value and the last one written wins.
    float (VEntry::*read)() const;
    void (VEntry::*write)(float);
};

const OverriddenValue* FindOverriddenValue(int valueId)
{
    // Indexed by the override's value id: 0 exercise time, 1 total time, 2 distance, 3 altitude, 4
    // calories; reordering the rows changes what stored ids mean.
    static const OverriddenValue values[] = {
        {-1, -1, 1, 1, &VEntry::GetExerciseTime, &VEntry::SetExerciseTime},
        {-1, -1, 1, 1, &VEntry::GetTotalTime, &VEntry::SetTotalTime},
        {0, -1, VEntry::KmPerMile, VEntry::MilesPerKm, &VEntry::GetRawDistance, &VEntry::SetDistance},
        {1, VEntry::FlagNoAltitude, VEntry::MetresPerFoot, VEntry::FeetPerMetre, &VEntry::GetRawAltitude,
         &VEntry::SetAltitude},
        {6, VEntry::FlagNoCalories, VEntry::JoulePerKcal, 1 / VEntry::JoulePerKcal, &VEntry::GetRawCalories,
         &VEntry::SetCalories},
    };
    // Ids below 0 or from 5 up give null, and ApplyRuleOverrides skips such an override.
    return valueId >= 0 && valueId < (int)std::size(values) ? &values[valueId] : nullptr;
}

// The override with its operand in the entry's unit: absolute values and the operands of an
// addition or subtraction are converted; a percentage is a ratio and stays.
VOverride InEntryUnit(const VOverride& source, const OverriddenValue& value, const VEntry& entry)
{
    VOverride converted = source;
    // Times carry no unit, and a percentage is a ratio, so both are returned unchanged.
    if (value.unitKind < 0 || source.GetOperation() == VOverride::opPercentage)
        return converted;
    bool sourceMetric = source.TestFlag(VOverride::flagMetric);
    if (sourceMetric == (entry.IsMetric(value.unitKind) != 0))
        return converted;
    // For example, an override of 10 stored without the metric flag, applied to a metric entry's
    // distance, becomes 10 × KmPerMile.
    double factor = sourceMetric ? value.fromMetric : value.toMetric;
    converted.SetValue((float)(source.GetValue() * factor));
    return converted;
}

} // namespace ruleset_detail

// ---- VRuleSet

VRuleSet::VRuleSet(const VRuleSet& other)
    : CObject(), m_nSportType(other.m_nSportType), m_nKind(other.m_nKind), m_nDefaultAction(other.m_nDefaultAction)
{
    // Rules that CopyRule rejects are dropped, so the copy can hold fewer rules than the original.
    for (POSITION pos = other.m_rules.GetHeadPosition(); pos;) {
        VRule* copy = ruleset_detail::CopyRule(*static_cast<const VRule*>(other.m_rules.GetNext(pos)));
        if (copy)
            m_rules.AddTail(copy);
    }
}

VRuleSet::~VRuleSet() { DeleteRules(); }

void VRuleSet::DeleteRules()
{
    while (!m_rules.IsEmpty())
        delete m_rules.RemoveHead();
}

// Plain rules, disabled rules and rule kinds outside kindSelection to kindValue are never
// evaluated.
VRuleEntry* VRuleSet::EvaluatedRule(CObject* element)
{
    auto* rule = dynamic_cast<VRuleEntry*>(element);
    if (!rule || !rule->IsEnabled())
        return nullptr;
    int kind = rule->GetKind();
    return kind >= VRule::kindSelection && kind <= VRule::kindValue ? rule : nullptr;
}

int VRuleSet::Evaluate(VEntry& entry, const XRuleContext& context, int* valueOut)
{
    // The first match ends the loop, so later rules are not tested and their match counts stay as
    // they were. valueOut is written only by the matching rule.
    for (POSITION pos = m_rules.GetHeadPosition(); pos;) {
        VRuleEntry* rule = EvaluatedRule(m_rules.GetNext(pos));
        if (rule && rule->Matches(entry, context, valueOut))
            return rule->GetAction();
    }
    return m_nDefaultAction;
}

BOOL VRuleSet::ApplyOverrides(VEntry& copy, VEntry& entry, const XRuleContext& context)
{
    BOOL applied = FALSE;
    for (POSITION pos = m_rules.GetHeadPosition(); pos;) {
        VRuleEntry* rule = EvaluatedRule(m_rules.GetNext(pos));
        // Only override rules count here, and Matches gets no value pointer because overrides
        // carry their own values.
        if (!rule || rule->GetKind() != VRule::kindOverride || !rule->Matches(entry, context, nullptr))
            continue;
        int action = rule->GetAction();
        if (action == VRule::actionAccept || action == VRule::actionAcceptContinue)
            applied |= ApplyRuleOverrides(*rule, copy, entry);
        // Accept applies the overrides and stops, Accept-and-continue applies them and goes on,
        // and any other matching action stops without applying anything.
        if (action != VRule::actionAcceptContinue)
            break;
    }
    return applied;
}

BOOL VRuleSet::ApplyRuleOverrides(const VRuleEntry& rule, VEntry& copy, VEntry& entry)
{
    BOOL applied = FALSE;
    const CArray<VOverride>& overrides = rule.GetOverrides();
    for (INT_PTR i = 0; i < overrides.GetSize(); ++i) {
        const ruleset_detail::OverriddenValue* value = ruleset_detail::FindOverriddenValue(overrides[i].GetValueId());
        // An entry flagged as lacking the value keeps that lack in the copy. For example, an entry
        // with FlagNoAltitude gets no altitude override.
        if (!value || (value->absentFlag >= 0 && entry.TestFlag(value->absentFlag)))
            continue;
        VOverride operand = ruleset_detail::InEntryUnit(overrides[i], *value, entry);
        (copy.*value->write)(operand.Apply((entry.*value->read)()));
        applied = TRUE;
    }
    // The overridden flag is set only when at least one override was written.
    if (applied)
        copy.SetFlag(VEntry::FlagOverridden, TRUE);
    return applied;
}

void VRuleSet::ResetMatchCounts()
{
    for (POSITION pos = m_rules.GetHeadPosition(); pos;)
        static_cast<VRule*>(m_rules.GetNext(pos))->ResetMatchCount();
}

int VRuleSet::RemoveObjectId(WORD id, int objectKind)
{
    int changed = 0;
    for (POSITION pos = m_rules.GetHeadPosition(); pos;)
        if (static_cast<VRule*>(m_rules.GetNext(pos))->RemoveObjectId(id, objectKind))
            ++changed;
    return changed;
}

VRule* VRuleSet::GetRule(int index) const
{
    POSITION pos = index >= 0 ? m_rules.FindIndex(index) : nullptr;
    return pos ? static_cast<VRule*>(m_rules.GetAt(pos)) : nullptr;
}

BOOL VRuleSet::InsertRule(int index, VRule* rule)
{
    // An empty set appends for index 0 too, because the count is then 0.
    if (index == -1 || index == GetCount()) {
        m_rules.AddTail(rule);
        return TRUE;
    }
    // Indexes beyond the count or below -1 find no position. The caller then still owns the rule.
    POSITION pos = index >= 0 ? m_rules.FindIndex(index) : nullptr;
    if (!pos)
        return FALSE;
    m_rules.InsertBefore(pos, rule);
    return TRUE;
}

VRule* VRuleSet::DetachRule(int index)
{
    POSITION pos = index >= 0 ? m_rules.FindIndex(index) : nullptr;
    if (!pos)
        return nullptr;
    auto* rule = static_cast<VRule*>(m_rules.GetAt(pos));
    m_rules.RemoveAt(pos);
    return rule;
}

BOOL VRuleSet::DeleteRule(int index)
{
    VRule* rule = DetachRule(index);
    delete rule;
    return rule != nullptr;
}

BOOL VRuleSet::MoveRule(int index, BOOL up)
{
    int target = up ? index - 1 : index + 1;
    // Checked before detaching, so the later InsertRule cannot fail. Moving down from count − 2
    // gives target count − 1, which equals the shortened count and appends.
    if (target < 0 || target >= GetCount())
        return FALSE;
    VRule* rule = DetachRule(index);
    if (!rule)
        return FALSE;
    // Example: moving index 1 down detaches it and inserts it at 2, which is before the rule first
    // at 3, so it lands after the rule first at 2.
    InsertRule(target, rule);
    return TRUE;
}

void VRuleSet::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        ar << (WORD)m_nSportType << (WORD)m_nKind << (WORD)m_nDefaultAction;
        m_rules.Serialize(ar);
        return;
    }
    // Archives older than kRevisionSetSport store no sport, and their sets read as biking.
    WORD sportType = VEntry::SportBiking, kind, defaultAction;
    if (VRevisionLevel::GetRevision(ar) >= ruleset_detail::kRevisionSetSport)
        ar >> sportType;
    ar >> kind >> defaultAction;
    m_nSportType = sportType;
    m_nKind = kind;
    m_nDefaultAction = defaultAction;
    // Old rules are freed before reading, so a set read twice does not keep both lists.
    DeleteRules();
    KiroReadOwnedObjects(ar, m_rules, RUNTIME_CLASS(VRule));
}

// ---- VRuleSetList

VRuleSetList::VRuleSetList(const VRuleSetList& other) : VBaseName(other), m_nKind(other.m_nKind)
{
    for (POSITION pos = other.m_sets.GetHeadPosition(); pos;)
        m_sets.AddTail(new VRuleSet(*SetAt(other.m_sets.GetNext(pos))));
}

VRuleSetList::~VRuleSetList() { DeleteSets(); }

void VRuleSetList::DeleteSets()
{
    while (!m_sets.IsEmpty())
        delete m_sets.RemoveHead();
}

// Maps a set's resulting action to the list's three-way decision.
VRuleSetList::Decision VRuleSetList::Decide(const VRuleSet& set, int action)
{
    switch (action) {
    case VRule::actionAccept:
        return Decision::accept;
    case VRule::actionDrop:
        // A drop rejects, unless the set's default is Continue, in which case the next set
        // decides.
        return set.GetDefaultAction() == VRule::actionContinue ? Decision::pass : Decision::reject;
    case VRule::actionAcceptContinue:
        return Decision::reject;
    default:
        return Decision::pass;
    }
}

// Only selection sets take part. If every set passes, the entry is not selected.
BOOL VRuleSetList::IsSelected(VEntry& entry, const XRuleContext& context)
{
    for (POSITION pos = m_sets.GetHeadPosition(); pos;) {
        VRuleSet* set = SetAt(m_sets.GetNext(pos));
        if (set->GetKind() != kindSelection)
            continue;
        Decision decision = Decide(*set, set->Evaluate(entry, context, nullptr));
        if (decision != Decision::pass)
            return decision == Decision::accept;
    }
    return FALSE;
}

int VRuleSetList::GetRuleValue(VEntry& entry, const XRuleContext& context, int defaultValue)
{
    for (POSITION pos = m_sets.GetHeadPosition(); pos;) {
        VRuleSet* set = SetAt(m_sets.GetNext(pos));
        if (set->GetKind() != kindValue || set->GetSportType() != entry.GetSportType())
            continue;
        // Preset to the default, so a set whose default action accepts without a matching rule
        // returns defaultValue.
        int value = defaultValue;
        Decision decision = Decide(*set, set->Evaluate(entry, context, &value));
        if (decision != Decision::pass)
            return decision == Decision::accept ? value : defaultValue;
    }
    return defaultValue;
}

VEntry* VRuleSetList::MakeOverriddenCopy(VEntry& entry, const XRuleContext& context)
{
    const CRuntimeClass* entryClass = ruleset_detail::EntryClassOfSport(entry.GetSportType());
    if (!entryClass)
        return nullptr;
    // The class must be dynamically creatable. Every override set runs in list order on the same
    // copy, and each reads the original entry, so a later set overwrites an earlier set's value.
    auto* copy = static_cast<VEntry*>(entryClass->CreateObject());
    copy->CopyValues(entry);
    copy->SetID(entry.GetID());
    for (POSITION pos = m_sets.GetHeadPosition(); pos;) {
        VRuleSet* set = SetAt(m_sets.GetNext(pos));
        if (set->GetKind() == kindOverride)
            set->ApplyOverrides(*copy, entry, context);
    }
    return copy;
}

void VRuleSetList::ResetMatchCounts()
{
    for (POSITION pos = m_sets.GetHeadPosition(); pos;)
        SetAt(m_sets.GetNext(pos))->ResetMatchCounts();
}

int VRuleSetList::RemoveObjectId(WORD id, int objectKind)
{
    int changed = 0;
    for (POSITION pos = m_sets.GetHeadPosition(); pos;)
        changed += SetAt(m_sets.GetNext(pos))->RemoveObjectId(id, objectKind);
    return changed;
}

VRuleSet* VRuleSetList::GetRuleSet(int index) const
{
    POSITION pos = index >= 0 ? m_sets.FindIndex(index) : nullptr;
    return pos ? SetAt(m_sets.GetAt(pos)) : nullptr;
}

BOOL VRuleSetList::DeleteRuleSet(int index)
{
    POSITION pos = index >= 0 ? m_sets.FindIndex(index) : nullptr;
    if (!pos)
        return FALSE;
    delete m_sets.GetAt(pos);
    m_sets.RemoveAt(pos);
    return TRUE;
}

void VRuleSetList::Copy(const VRuleSetList& other)
{
    // Without this guard, DeleteSets would free the source's own sets before they were copied.
    if (&other == this)
        return;
    CopyValues(other);
    m_nKind = other.m_nKind;
    DeleteSets();
    for (POSITION pos = other.m_sets.GetHeadPosition(); pos;)
        m_sets.AddTail(new VRuleSet(*SetAt(other.m_sets.GetNext(pos))));
}

void VRuleSetList::AssignOwned(VRuleSetList*& owned, const VRuleSetList* source)
{
    if (!source) {
        delete owned;
        owned = nullptr;
        return;
    }
    // A new list takes the source's kind, and Copy then replaces its name and sets.
    if (!owned)
        owned = new VRuleSetList(source->GetKind());
    owned->Copy(*source);
}

void VRuleSetList::Serialize(CArchive& ar)
{
    // The base part comes first in both directions, so reading mirrors the order of writing.
    VBaseName::Serialize(ar);
    if (ar.IsStoring()) {
        ar << (WORD)m_nKind;
        m_sets.Serialize(ar);
        return;
    }
    WORD kind;
    ar >> kind;
    m_nKind = kind;
    DeleteSets();
    KiroReadOwnedObjects(ar, m_sets, RUNTIME_CLASS(VRuleSet));
}
