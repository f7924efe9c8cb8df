// The rule matcher: what each criterion reads from a training entry and from the document's
// lists, and how the rule's items test it.
#include <optional>

#include "core/VKiroObject.h"
#include "core/VRating.h"
#include "core/VRegExp.h"
#include "equipment/VBike.h"
#include "equipment/VComputer.h"
#include "equipment/VMonitor.h"
#include "equipment/VTire.h"
#include "equipment/VTrail.h"
#include "equipment/VUsageObject.h"
#include "equipment/VWheel.h"
#include "log/VEntry.h"
#include "log/VEntryBiking.h"
#include "log/VEntryWeight.h"
#include "log/VRule.h"
#include "log/VSelectList.h"
#include "log/VUserSport.h"

namespace rulematch_detail {

// Field flags of a user sport that say its entries record a distance or gained altitude.
constexpr int kUserFieldDistance = 0;
constexpr int kUserFieldAltitude = 1;
// The value of "Avg. HR/avg. speed" for an entry without speed or heart rate.
constexpr float kNoHeartRatePerSpeed = 99;

VEntryBiking* AsBiking(VEntry& entry) { return dynamic_cast<VEntryBiking*>(&entry); }

// Entries of the built-in sports, and user-sport entries whose sport records the field.
bool RecordsField(VEntry& entry, int userField)
{
    int sport = entry.GetSportType();
    if (sport >= VEntry::SportBiking && sport <= VEntry::SportWeight)
        return true;
    auto* user = dynamic_cast<VEntryUser*>(&entry);
    return user && user->TestFieldFlag(userField);
}

template <class Record>
Record* FindIn(const VBaseList* list, WORD id)
{
    return list ? static_cast<Record*>(list->FindByID(id)) : nullptr;
}

VTrail* TrailOf(VEntry& entry, const XRuleContext& context)
{
    return FindIn<VTrail>(context.trails, entry.GetObjectId(ObjectTypeTrail));
}

// ---- id criteria

// Some object of the list whose id is listed records the entry as used.
bool UsedByListedObject(const VRule& rule, const VUsageObjectList* objects, WORD entryId)
{
    if (!objects)
        return false;
    for (POSITION pos = objects->GetHeadPosition(); pos;) {
        const VUsageObject* object = VUsageObjectList::UsageAt(objects->GetNext(pos));
        if (rule.HasId(object->GetID()) && object->IsUsedBy(entryId))
            return true;
    }
    return false;
}

// Some exercise line of a weight-lifting entry is of a listed training type.
bool AnyWorkoutTypeListed(const VRule& rule, VEntryWeight& entry)
{
    const CObList& workouts = entry.GetWorkouts();
    for (POSITION pos = workouts.GetHeadPosition(); pos;)
        if (rule.HasId(static_cast<const VSingleWorkout*>(workouts.GetNext(pos))->GetTypeId()))
            return true;
    return false;
}

bool InListedGroup(const VRule& rule, const VSelectList* groups, WORD entryId)
{
    if (!groups)
        return false;
    for (POSITION pos = groups->GetHeadPosition(); pos;) {
        const VSelectGroup* group = VSelectList::GroupAt(groups->GetNext(pos));
        if (rule.HasId(group->GetID()) && group->IsMember(entryId))
            return true;
    }
    return false;
}

// The class of the front wheel that records the entry as used, else of such a back wheel.
std::optional<int> UsedWheelClass(VEntryBiking& entry, const XRuleContext& context)
{
    if (!context.wheels)
        return std::nullopt;
    VWheel* wheel = context.wheels->FindUsedByEntry(TRUE, entry.GetID());
    if (!wheel)
        wheel = context.wheels->FindUsedByEntry(FALSE, entry.GetID());
    return wheel ? std::optional<int>(wheel->GetClass()) : std::nullopt;
}

// The class of the type of the entry's front tire, else of its back tire.
std::optional<int> TireClass(VEntryBiking& entry, const XRuleContext& context)
{
    VTire* tire = FindIn<VTire>(context.tires, entry.GetTireId(TRUE));
    if (!tire)
        tire = FindIn<VTire>(context.tires, entry.GetTireId(FALSE));
    VTireType* type = tire ? FindIn<VTireType>(context.tireTypes, tire->GetTypeID()) : nullptr;
    return type ? std::optional<int>(type->GetClass()) : std::nullopt;
}

bool ClassListed(const VRule& rule, std::optional<int> wheelClass)
{
    return wheelClass && rule.HasId((WORD)*wheelClass);
}

// The id criteria that only biking entries can meet.
bool BikingIdsMatch(const VRule& rule, VEntryBiking& entry, const XRuleContext& context)
{
    WORD front = entry.GetTireId(TRUE);
    WORD back = entry.GetTireId(FALSE);
    switch (rule.GetCriterion()) {
    case VRule::critTires:
        return rule.HasId(front) || rule.HasId(back);
    case VRule::critFrontTires:
        return rule.HasId(front);
    case VRule::critBackTires:
        return rule.HasId(back);
    case VRule::critWheels:
        return UsedByListedObject(rule, context.wheels, entry.GetID());
    case VRule::critComputers:
        return UsedByListedObject(rule, context.computers, entry.GetID());
    case VRule::critEquipment:
        return UsedByListedObject(rule, context.equipment, entry.GetID());
    case VRule::critBikeWheelClasses: {
        VBike* bike = FindIn<VBike>(context.bikes, entry.GetObjectId(ObjectTypeBike));
        return bike && rule.HasId((WORD)bike->GetWheelClass());
    }
    // The names of these two codes decide which class each tests.
    case VRule::critWheelClasses:
        return ClassListed(rule, UsedWheelClass(entry, context));
    case VRule::critTireWheelClasses:
        return ClassListed(rule, TireClass(entry, context));
    default:
        return false;
    }
}

bool IdsMatch(const VRule& rule, VEntry& entry, const XRuleContext& context)
{
    int code = rule.GetCriterion();
    if (code == VRule::critTrainingTypes) {
        if (auto* weight = dynamic_cast<VEntryWeight*>(&entry))
            return AnyWorkoutTypeListed(rule, *weight);
    }
    if (code <= VRule::critUserObjects)
        return rule.HasId(entry.GetObjectId(code));
    if (code == VRule::critMonitors) {
        WORD monitorId = entry.GetMonitorId();
        return rule.HasId(monitorId) && FindIn<VMonitor>(context.monitors, monitorId);
    }
    if (code == VRule::critSelectGroups)
        return InListedGroup(rule, context.selectGroups, entry.GetID());
    VEntryBiking* biking = AsBiking(entry);
    return biking && BikingIdsMatch(rule, *biking, context);
}

// ---- value criteria

// The zone time's share, in percent, of a part of it; none without zone time.
std::optional<float> ZoneShare(VEntry& entry, float part)
{
    float zoneTime = entry.GetHrmTotalTime();
    if (zoneTime <= 0)
        return std::nullopt;
    return part * 100 / zoneTime;
}

std::optional<float> HeartRatePerSpeed(VEntry& entry, BOOL metric)
{
    float speed = entry.GetAverageSpeed(metric);
    float heartRate = entry.GetHrmAverageRate();
    return speed > 0 && heartRate > 0 ? heartRate / speed : kNoHeartRatePerSpeed;
}

// The value a range criterion tests; none when the entry cannot meet it.
std::optional<float> TestedValue(const VRule& rule, VEntry& entry, const XRuleContext& context)
{
    BOOL metric = rule.GetMetricOrState() != 0;
    switch (rule.GetCriterion()) {
    case VRule::critStartTimes:
        return entry.GetDateTime().GetTime();
    case VRule::critExerciseTimes:
        return entry.GetExerciseTime();
    case VRule::critTotalTimes:
        return entry.GetTotalTime();
    case VRule::critHrmTimes:
        if (entry.GetHrmTotalTime() <= 0)
            return std::nullopt;
        return entry.GetHrmTotalTime();
    case VRule::critHrmAboveZones:
        return ZoneShare(entry, entry.GetTimeOverZones());
    case VRule::critHrmInZones:
        return ZoneShare(entry, entry.GetTimeWithinZones());
    case VRule::critHrmBelowZones:
        return ZoneShare(entry, entry.GetTimeUnderZones());
    case VRule::critAverageHeartRates:
        if (entry.TestFlag(VEntry::FlagNoHrmData))
            return std::nullopt;
        return entry.GetHrmAverageRate();
    case VRule::critDistances:
        if (!RecordsField(entry, kUserFieldDistance))
            return std::nullopt;
        return entry.GetDistance(metric);
    case VRule::critOdoDistances:
        if (!AsBiking(entry))
            return std::nullopt;
        return entry.GetOdoDistance(metric);
    case VRule::critAverageSpeeds:
        return entry.GetAverageSpeed(metric);
    case VRule::critAltitudes:
        if (!RecordsField(entry, kUserFieldAltitude))
            return std::nullopt;
        return entry.GetAltitude(metric);
    case VRule::critSleepTimes:
        return entry.GetSleepTime();
    case VRule::critCalories:
        return entry.GetCalories(metric);
    case VRule::critRacePositions:
        if (!entry.GetResult())
            return std::nullopt;
        return entry.GetResult()->GetPosition();
    case VRule::critRatingValues: {
        VRating* rating = FindIn<VRating>(context.ratings, entry.GetObjectId(ObjectTypeRating));
        return rating ? std::optional<float>(rating->GetValue()) : std::nullopt;
    }
    case VRule::critTrailSkills: {
        VTrail* trail = TrailOf(entry, context);
        return trail ? std::optional<float>(trail->GetLevel()) : std::nullopt;
    }
    case VRule::critRecoveryRate:
        return (float)entry.GetRecoveryRate();
    case VRule::critRecoveryTime:
        return entry.GetHrmRecoveryTime();
    case VRule::critHeartRatePerSpeed:
        return HeartRatePerSpeed(entry, metric);
    case VRule::critTemperatureDiff:
        if (entry.TestFlag(VEntry::FlagNoTemperature))
            return std::nullopt;
        return entry.GetMaxTemperature(metric) - entry.GetMinTemperature(metric);
    default:
        return std::nullopt;
    }
}

bool ValuesMatch(const VRule& rule, VEntry& entry, const XRuleContext& context)
{
    // The maximum temperature, and when it is in no range the minimum one.
    if (rule.GetCriterion() == VRule::critTemperatures) {
        BOOL celsius = rule.GetMetricOrState() != 0;
        return !entry.TestFlag(VEntry::FlagNoTemperature) &&
               (rule.InValueRange(entry.GetMaxTemperature(celsius)) || rule.InValueRange(entry.GetMinTemperature(celsius)));
    }
    std::optional<float> value = TestedValue(rule, entry, context);
    return value && rule.InValueRange(*value);
}

// ---- text and state criteria

// Some expression that compiles occurs in the entry's notes.
bool TextsMatch(const VRule& rule, const VEntry& entry)
{
    for (int i = 0; i < rule.GetItemCount(); ++i) {
        VRegExp expression;
        if (expression.Compile(rule.GetText(i)) && expression.Match(entry.GetDescription()))
            return true;
    }
    return false;
}

// The state a state criterion tests; none when the entry cannot meet it either way.
std::optional<bool> EntryState(int criterion, VEntry& entry, const XRuleContext& context)
{
    switch (criterion) {
    case VRule::critReverseTrail:
        return AsBiking(entry) ? std::optional<bool>(entry.TestFlag(VEntry::FlagReverseTrail)) : std::nullopt;
    case VRule::critComputerError:
        return AsBiking(entry) ? std::optional<bool>(entry.TestFlag(VEntry::FlagComputerError)) : std::nullopt;
    case VRule::critHrmError:
        return entry.TestFlag(VEntry::FlagHrmError) != 0;
    case VRule::critRaceData:
        return entry.HasRaceResult() != 0;
    case VRule::critCheckpoints:
        return entry.HasCheckPoints() != 0;
    case VRule::critAttachments:
        return !entry.GetAttachments().IsEmpty();
    case VRule::critStationaryTrail: {
        VTrail* trail = TrailOf(entry, context);
        return trail && trail->IsStationary();
    }
    case VRule::critMultiStageTrail: {
        VTrail* trail = TrailOf(entry, context);
        return trail && trail->TestFlag(VTrail::flagMultipleStage);
    }
    case VRule::critComputerUsed:
        return !entry.TestFlag(VEntry::FlagNoComputer);
    case VRule::critHrmUsed:
        return entry.GetMonitorId() != 0;
    case VRule::critHrmSamples:
        return entry.TestFlag(VEntry::FlagHrmRecording) != 0;
    case VRule::critDroppedOut:
        return entry.TestFlag(VEntry::FlagDroppedOut) != 0;
    default:
        return std::nullopt;
    }
}

// The state as the rule wants it: present (member 1) or absent (member 0).
bool StateMatches(const VRule& rule, VEntry& entry, const XRuleContext& context)
{
    std::optional<bool> state = EntryState(rule.GetCriterion(), entry, context);
    return state && *state == (rule.GetMetricOrState() != 0);
}

} // namespace rulematch_detail

BOOL VRuleEntry::Matches(VEntry& entry, const XRuleContext& context, int* valueOut)
{
    BOOL result = FALSE;
    if (!HasLostItems()) {
        result = TestCriterion(entry, context);
        if (IsNegated())
            result = !result;
    }
    if (result) {
        CountMatch();
        if (valueOut)
            *valueOut = GetValueWord();
    }
    return result;
}

BOOL VRuleEntry::TestCriterion(VEntry& entry, const XRuleContext& context) const
{
    switch (GetFamily()) {
    case familyIds:
        return rulematch_detail::IdsMatch(*this, entry, context);
    case familyDates:
        return InDateRange(entry.GetDateTime().GetDate());
    case familyValues:
        return rulematch_detail::ValuesMatch(*this, entry, context);
    case familyTexts:
        return rulematch_detail::TextsMatch(*this, entry);
    case familyState:
        return rulematch_detail::StateMatches(*this, entry, context);
    default:
        return FALSE;
    }
}
