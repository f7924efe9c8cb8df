/*
 * Implements biking entries and their list. Each ride keeps a trip distance and cyclo-computer
 * readings, each with its own correction factor. Every setter that touches them recomputes the
 * used distance: the trip distance or, when the odometer measured noticeably differently, the
 * longer of the two. A cleared entry doubles as a totals record that operator+= fills by taking
 * each ride to km and back. Serialize, ImportEntry3x and ExportXml each walk the fields in their
 * own fixed order, and the list functions first put the entries into start order and then scan for
 * one bike, tire, computer or entry set.
 */
#include "log/VEntryBiking.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "afx/CArchive.h"
#include "core/Import3x.h"
#include "core/VBitArray.h"
#include "core/VRevisionLevel.h"
#include "core/VXmlWriter.h"
#include "equipment/VUsageObject.h"

IMPLEMENT_SERIAL(VEntryBiking, VEntry, 1)
IMPLEMENT_SERIAL(VEntryBikingList, VEntrySportList, 1)

namespace biking_detail {

// The maximum cadence is stored from this revision on.
constexpr WORD kRevisionMaxCadence = 112;

// Trip and odometer distances closer than this are the same ride measured twice.
constexpr double kSameDistance = 0.1;

// A 3.x ride with less gained altitude than this has none.
constexpr float k3xNoAltitudeBelow = 0.1f;

// The file keeps the training type before the trail.
constexpr int kStoredKinds[] = {ObjectTypeBike, ObjectTypeTraining, ObjectTypeTrail,
                                ObjectTypeRating, ObjectTypeWeather, ObjectTypeRoadCondition};

struct KindElement {
    int kind;
    const char* name;
};
// Element names for ExportXml in the order they are written; unlike kStoredKinds, the trail comes
// before the training type here.
const KindElement kXmlKinds[] = {
    {ObjectTypeBike, "bike"},       {ObjectTypeTrail, "trail"},     {ObjectTypeTraining, "training"},
    {ObjectTypeRating, "rating"},   {ObjectTypeWeather, "weather"}, {ObjectTypeRoadCondition, "road-condition"},
};

// The first ride of a bike counts as a reset point for any reading below this.
constexpr float kFirstResetReading = 1e7f;

// Where an odometer that read before and then after (below before) wrapped round: 10 to the
// number of digits of the before reading's integer part. 0 when it did not wrap, or when there is
// no positive before reading to count digits of.
double OdometerWrap(float before, float after)
{
    // An after reading at or above before is a plain ride; the negated test also sends a before
    // reading that is zero, negative or NaN to 0.
    if (after >= before || !(before > 0))
        return 0;
    // Example: before 99950.0 gives floor(log10) = 4, so the wrap is 10^5 = 100000 and a ride from
    // 99950 to 20 covered 20 - 99950 + 100000 = 70.
    return std::pow(10.0, std::floor(std::log10((double)before)) + 1);
}

// Sport, title, XML element and runtime class handed to the VEntrySportList constructor for this
// list.
const VEntrySportList::SportListKind kBikingList = {VEntry::SportBiking, "Bicycling entries", "bike-entries",
                                                    RUNTIME_CLASS(VEntryBiking)};

} // namespace biking_detail

// ---- VEntryBiking: construction and values

VEntryBiking::VEntryBiking()
{
    SetSportType(SportBiking);
    SetFlag(FlagNoAltitude, FALSE);
}

float VEntryBiking::GetOdo(BOOL after) const
{
    // A blank entry reads 0 whatever its fields hold, so blank entries take part in the list scans
    // below with readings of 0.
    if (IsBlank())
        return 0;
    return after ? m_fOdoAfter : m_fOdoBefore;
}

BOOL VEntryBiking::ReadPunctureOdo(float typed, float* odo) const
{
    // Example: a typed 0 takes the after reading and always succeeds.
    if (typed <= 0) {
        *odo = GetOdo(TRUE);
        return TRUE;
    }
    const float before = GetOdo(FALSE), after = GetOdo(TRUE);
    const double wrap = biking_detail::OdometerWrap(before, after);
    // A wrapped odometer read from before up to where it wrapped, then from 0 up to after.
    const BOOL inRange = wrap > 0 ? (typed >= before && typed < wrap) || typed <= after
                                  : typed >= before && typed <= after;
    // Example with before 99950 and after 20, wrap 100000: 99990 and 10 are accepted, while 500 is
    // rejected and leaves *odo as it was.
    if (!inRange)
        return FALSE;
    *odo = typed;
    return TRUE;
}

float VEntryBiking::GetOdoIn(BOOL after, BOOL km) const { return ConvertDistance(GetOdo(after), km); }

void VEntryBiking::SetOdo(BOOL after, float reading)
{
    (after ? m_fOdoAfter : m_fOdoBefore) = reading;
    // The used distance depends on both readings, so it is recomputed after every change.
    UpdateUsedDistance();
}

float VEntryBiking::GetRawOdoDistance() const
{
    // Summed in double so a large before reading and the wrap cancel before the result is rounded
    // back to float.
    return (float)((double)m_fOdoAfter - m_fOdoBefore + biking_detail::OdometerWrap(m_fOdoBefore, m_fOdoAfter));
}

float VEntryBiking::GetCorrectionFactor(int kind) const
{
    // Any kind other than correctOdometer reads the distance factor.
    return kind == correctOdometer ? m_fOdoFactor : m_fDistanceFactor;
}

void VEntryBiking::SetCorrectionFactor(float factor, int kind)
{
    if (kind == correctDistance)
        m_fDistanceFactor = factor;
    else if (kind == correctOdometer)
        m_fOdoFactor = factor;
    UpdateUsedDistance();
}

// The maximum speed comes from the computer, so it takes the odometer's factor, not the trip one.
float VEntryBiking::GetMaxSpeed(BOOL km) const { return IsBlank() ? 0 : ConvertDistance(m_fMaxSpeed * m_fOdoFactor, km); }

float VEntryBiking::GetOdoDistance(BOOL km) const { return IsBlank() ? 0 : ConvertDistance(CorrectedOdoDistance(), km); }

float VEntryBiking::GetDistance(BOOL km) const { return IsBlank() ? 0 : ConvertDistance(CorrectedDistance(), km); }

float VEntryBiking::GetUsedDistance(BOOL km) const { return IsBlank() ? 0 : ConvertDistance(m_fUsedDistance, km); }

float VEntryBiking::GetAverageSpeed(BOOL km) const
{
    float seconds = GetExerciseTime();
    // Distance per hour: 30 km over 5400 seconds gives 20; no exercise time gives 0 instead of a
    // division by zero.
    return seconds > 0 ? (float)(GetDistance(km) * 3600.0 / seconds) : 0;
}

void VEntryBiking::SetDistance(float distance)
{
    m_fDistance = distance;
    UpdateUsedDistance();
}

void VEntryBiking::UpdateUsedDistance()
{
    // A blank entry keeps whatever used distance it had.
    if (IsBlank())
        return;
    float trip = CorrectedDistance();
    float odo = CorrectedOdoDistance();
    // Only a computer with a positive before reading counts. A difference of 0.1 or less, as
    // between a trip of 30.0 and an odometer of 30.05, is one measurement and keeps the trip.
    bool measuredApart = odo > 0 && m_fOdoBefore > 0 && std::fabs((double)odo - trip) > biking_detail::kSameDistance;
    // Example: trip 30 and odometer 32 give 32.
    m_fUsedDistance = measuredApart ? std::max(odo, trip) : trip;
}

// Kinds outside bike to road condition read 0 and are ignored by SetObjectId, which keeps the
// index inside m_wObjectIds.
WORD VEntryBiking::GetObjectId(int objectKind) { return HasObjectKind(objectKind) ? m_wObjectIds[objectKind] : 0; }

void VEntryBiking::SetObjectId(int objectKind, WORD id)
{
    if (HasObjectKind(objectKind))
        m_wObjectIds[objectKind] = id;
}

// ---- value operations

void VEntryBiking::CopyValues(const VEntry& source)
{
    // A blank source leaves this entry, its base part included, untouched.
    if (source.IsBlank())
        return;
    VEntry::CopyValues(source);
    const auto* other = dynamic_cast<const VEntryBiking*>(&source);
    // A source of another sport gives only its base part.
    if (!other)
        return;
    std::copy(std::begin(other->m_wObjectIds), std::end(other->m_wObjectIds), m_wObjectIds);
    m_fDistance = other->m_fDistance;
    m_fDistanceFactor = other->m_fDistanceFactor;
    m_fOdoFactor = other->m_fOdoFactor;
    m_fOdoBefore = other->m_fOdoBefore;
    m_fOdoAfter = other->m_fOdoAfter;
    m_fMaxSpeed = other->m_fMaxSpeed;
    m_wAverageCadence = other->m_wAverageCadence;
    m_wMaxCadence = other->m_wMaxCadence;
    m_wFrontTireId = other->m_wFrontTireId;
    m_wBackTireId = other->m_wBackTireId;
    // The totals are seeded from this one ride, so the copy can serve as a totals record that
    // later rides are added into.
    m_fOdoTotal = other->GetRawOdoDistance();
    m_fCorrectedOdoTotal = other->CorrectedOdoDistance();
    m_fUsedDistance = other->m_fUsedDistance;
    // The cadence sum starts from the ride's average cadence.
    m_fCadenceSum = other->m_wAverageCadence;
}

void VEntryBiking::CopyDefaults(const VEntry& source)
{
    VEntry::CopyDefaults(source);
    const auto* other = dynamic_cast<const VEntryBiking*>(&source);
    if (!other)
        return;
    std::copy(std::begin(other->m_wObjectIds), std::end(other->m_wObjectIds), m_wObjectIds);
    m_fDistanceFactor = other->m_fDistanceFactor;
    m_fOdoFactor = other->m_fOdoFactor;
    m_wFrontTireId = other->m_wFrontTireId;
    m_wBackTireId = other->m_wBackTireId;
}

void VEntryBiking::Clear()
{
    // Distances and totals are reset and both factors go back to 1, so a totals record does not
    // scale its first sums. Readings, maximum speed, cadences and object ids are not touched.
    VEntry::Clear();
    m_fDistance = 0;
    m_fCorrectedOdoTotal = 0;
    m_fUsedDistance = 0;
    m_fDistanceFactor = 1;
    m_fOdoFactor = 1;
    SetFlag(FlagMetricDistance, TRUE);
    SetFlag(FlagMetricSpeed, TRUE);
}

double VEntryBiking::ToKm(double distance) const { return TestFlag(FlagMetricDistance) ? distance : distance * KmPerMile; }

float VEntryBiking::FromKm(double km) const { return (float)(TestFlag(FlagMetricDistance) ? km : km * MilesPerKm); }

VEntryBiking& VEntryBiking::operator+=(const VEntryBiking& other)
{
    // The record's own factors are applied once to its running sums before adding. They are set to
    // 1 at the end so the next addition does not apply them again.
    m_fDistance *= m_fDistanceFactor;
    m_fCorrectedOdoTotal *= m_fOdoFactor;
    AddValues(other);
    // The first ride added into a blank record gives it its units, so the sums are taken now.
    double distance = ToKm(m_fDistance) + other.ToKm(other.CorrectedDistance());
    // For both sides, the odometer totals add the current readings' distance to what was summed
    // before.
    double odoTotal = ToKm((double)GetRawOdoDistance() + m_fOdoTotal) +
                      other.ToKm((double)other.GetRawOdoDistance() + other.m_fOdoTotal);
    double correctedOdoTotal = ToKm((double)CorrectedOdoDistance() + m_fCorrectedOdoTotal) +
                               other.ToKm((double)other.CorrectedOdoDistance() + other.m_fCorrectedOdoTotal);
    double used = ToKm(m_fUsedDistance) + other.ToKm(other.m_fUsedDistance);
    m_fDistance = FromKm(distance);
    m_fOdoTotal = FromKm(odoTotal);
    m_fCorrectedOdoTotal = FromKm(correctedOdoTotal);
    m_fUsedDistance = FromKm(used);
    // Each added ride contributes its average cadence as one whole value.
    m_fCadenceSum += other.m_wAverageCadence;
    m_fDistanceFactor = 1;
    m_fOdoFactor = 1;
    return *this;
}

float VEntryBiking::GetOdoTotal(BOOL km) const { return IsBlank() ? 0 : ConvertDistance(m_fCorrectedOdoTotal, km); }

// Example: 150 km over 3 rides gives 50, while a single ride gives 0, not its own distance.
float VEntryBiking::GetAverageOdoDistance() const { return GetCount() < 2 ? 0 : m_fCorrectedOdoTotal / GetCount(); }

float VEntryBiking::GetAverageDistance() const { return GetCount() < 2 ? 0 : m_fDistance / GetCount(); }

// ---- stored forms

void VEntryBiking::Serialize(CArchive& ar)
{
    VEntry::Serialize(ar);
    // Written and read in kStoredKinds order, with training before trail regardless of the enum
    // values, so storing and loading must keep this same order.
    for (int kind : biking_detail::kStoredKinds)
        AfxExchange(ar, m_wObjectIds[kind]);
    // The float and then the word fields follow in one fixed order that storing and loading share.
    for (float* value : {&m_fDistance, &m_fDistanceFactor, &m_fOdoFactor, &m_fOdoBefore, &m_fOdoAfter, &m_fMaxSpeed})
        AfxExchange(ar, *value);
    for (WORD* value : {&m_wFrontTireId, &m_wBackTireId, &m_wAverageCadence})
        AfxExchange(ar, *value);
    // Archives older than kRevisionMaxCadence have no maximum cadence, which then keeps its
    // previous value; storing always writes it.
    if (ar.IsStoring() || VRevisionLevel::GetRevision(ar) >= biking_detail::kRevisionMaxCadence)
        AfxExchange(ar, m_wMaxCadence);
    // The used distance is never stored, so it is rebuilt from the fields just read.
    UpdateUsedDistance();
}

// The 3.x ride keeps its gained altitude among the ride's own fields and has no maximum cadence.
void VEntryBiking::ImportEntry3x(CFile& file)
{
    VEntry::ImportEntry3x(file);
    for (int kind : biking_detail::kStoredKinds)
        Read3x(file, m_wObjectIds[kind]);
    Read3x(file, m_fDistance);
    // Read in place between the distance and the factors so the fields after it line up.
    float altitude = Read3xValue<float>(file);
    SetAltitude(altitude);
    // A value below 0.1, such as 0.05, is still set as the altitude but the ride is flagged as
    // having none.
    if (altitude < biking_detail::k3xNoAltitudeBelow)
        SetFlag(FlagNoAltitude, TRUE);
    for (float* value : {&m_fDistanceFactor, &m_fOdoFactor, &m_fOdoBefore, &m_fOdoAfter, &m_fMaxSpeed})
        Read3x(file, *value);
    Read3x(file, m_wFrontTireId);
    Read3x(file, m_wBackTireId);
    // Three unit bytes follow, each nonzero for metric.
    for (int bit : {FlagMetricDistance, FlagMetricSpeed, FlagMetricAltitude})
        SetFlag(bit, Read3xValue<BYTE>(file) != 0);
    Read3x(file, m_wAverageCadence);
    UpdateUsedDistance();
}

// The correction factors and the maximum speed are not exported.
void VEntryBiking::ExportXml(VXmlWriter& writer) const
{
    writer.BeginElement("bike-entry");
    VEntry::ExportXml(writer);
    // Every kind in kXmlKinds is written, even with an id of 0.
    for (const biking_detail::KindElement& object : biking_detail::kXmlKinds)
        writer.WriteShort(object.name, m_wObjectIds[object.kind]);
    // Distance and readings are written raw, in the entry's own unit.
    writer.WriteFloat("distance", m_fDistance);
    writer.WriteFloat("odo-before", m_fOdoBefore);
    writer.WriteFloat("odo-after", m_fOdoAfter);
    writer.WriteShort("average-cadence", m_wAverageCadence);
    writer.WriteShort("max-cadence", m_wMaxCadence);
    writer.WriteShort("front-tire", m_wFrontTireId);
    writer.WriteShort("back-tire", m_wBackTireId);
    writer.EndElement();
}

// ---- VEntryBikingList

VEntryBikingList::VEntryBikingList() : VEntrySportList(biking_detail::kBikingList) {}

std::vector<VEntryBiking*> VEntryBikingList::InStartOrder() const
{
    std::vector<VEntryBiking*> entries;
    entries.reserve((size_t)GetCount());
    for (POSITION pos = GetHeadPosition(); pos;)
        entries.push_back(BikingAt(GetNext(pos)));
    // The list is walked head to tail and reversed when it is not sorted ascending, so callers
    // always walk it from the earliest entry.
    if (!IsSortAscending())
        std::reverse(entries.begin(), entries.end());
    return entries;
}

int VEntryBikingList::CountTireUse(WORD tireId) const
{
    int count = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        const VEntryBiking* entry = BikingAt(GetNext(pos));
        // An entry with the same tire at front and back counts once.
        if (entry->GetTireId(TRUE) == tireId || entry->GetTireId(FALSE) == tireId)
            ++count;
    }
    return count;
}

// A reset point is a ride whose after reading fell below that of the bike's ride before it (the
// computer was reset or replaced). A ride dated before the last reset point is likely to collide
// with readings of rides that follow it.
BOOL VEntryBikingList::CheckOdometer(WORD bikeId, WORD entryId, float before, float after, const VDateTime& start) const
{
    // An existing entry without readings has nothing to overlap.
    if (entryId != 0 && before == 0 && after == 0)
        return FALSE;
    // A before reading above the after reading is a wrapped odometer and is let through.
    if (before > after)
        return FALSE;
    const std::vector<VEntryBiking*> entries = InStartOrder();
    std::vector<const VEntryBiking*> resetPoints;
    const VEntryBiking* latest = nullptr;
    for (const VEntryBiking* entry : entries) {
        if (entry->GetBikeID() != bikeId)
            continue;
        // The bike's first ride is a reset point when its after reading is below 1e7. Each later
        // ride is one when its after reading is below that of the bike's previous ride.
        float previousAfter = latest ? latest->GetOdo(TRUE) : biking_detail::kFirstResetReading;
        if (entry->GetOdo(TRUE) < previousAfter)
            resetPoints.push_back(entry);
        latest = entry;
    }
    if (!latest)
        return FALSE;
    // The latest ride of the bike is always the last reset point, added only once.
    if (resetPoints.empty() || resetPoints.back() != latest)
        resetPoints.push_back(latest);
    // No question is raised when the new before reading is at or above the latest ride's after
    // reading and the latest ride's CompareDate with the start gives 0 or above.
    if (latest->GetOdo(TRUE) <= before && latest->CompareDate(start) >= 0)
        return FALSE;
    // Otherwise the readings are questioned only if some reset point's CompareDate with the start
    // is below 0.
    bool laterPoint = std::any_of(resetPoints.begin(), resetPoints.end(),
                                  [&](const VEntryBiking* point) { return point->CompareDate(start) < 0; });
    if (!laterPoint)
        return FALSE;
    // A new ride is questioned as soon as such a reset point exists.
    if (entryId == 0)
        return TRUE;

    auto edited = std::find_if(entries.begin(), entries.end(),
                               [&](const VEntryBiking* entry) { return entry->GetID() == entryId; });
    // An unknown entry id raises no question.
    if (edited == entries.end())
        return FALSE;
    // Unchanged readings raise no question.
    if ((*edited)->GetOdo(FALSE) == before && (*edited)->GetOdo(TRUE) == after)
        return FALSE;
    auto ofBike = [&](const VEntryBiking* entry) { return entry->GetBikeID() == bikeId; };
    auto previous = std::find_if(std::make_reverse_iterator(edited), entries.rend(), ofBike);
    // The previous ride of the bike ending above the new before reading overlaps it.
    if (previous != entries.rend() && (*previous)->GetOdo(TRUE) > before)
        return TRUE;
    auto next = std::find_if(edited + 1, entries.end(), ofBike);
    // Otherwise the next ride of the bike decides: there is none, or its before reading is at or
    // below the new after reading, gives TRUE.
    return next == entries.end() || (*next)->GetOdo(FALSE) <= after;
}

float VEntryBikingList::GetLastOdo(const VUsageObject* computer, WORD bikeId, const VDateTime* limit, BOOL after,
                                   BOOL km) const
{
    const std::vector<VEntryBiking*> entries = InStartOrder();
    auto withReadings = [&](const VEntryBiking* entry) {
        // Rides flagged as having no computer have no readings to take, and a null limit admits
        // every ride.
        return !entry->TestFlag(VEntry::FlagNoComputer) && (!limit || entry->CompareDate(*limit) >= 0);
    };
    if (computer) {
        // Searched from the end backwards, so the first hit is the latest qualifying ride.
        auto found = std::find_if(entries.rbegin(), entries.rend(), [&](const VEntryBiking* entry) {
            return withReadings(entry) && computer->IsUsedBy(entry->GetID());
        });
        if (found != entries.rend())
            return (*found)->GetOdoIn(after, km);
    }
    // Falls back to the bike when no computer is given or none of its rides qualifies.
    auto found = std::find_if(entries.rbegin(), entries.rend(), [&](const VEntryBiking* entry) {
        return withReadings(entry) && entry->GetBikeID() == bikeId;
    });
    return found != entries.rend() ? (*found)->GetOdoIn(after, km) : 0;
}

float VEntryBikingList::GetTotalUpTo(const VDateTime& until, WORD id, int kind, const VBitArray* entrySet,
                                     BOOL km) const
{
    // A null set holds nothing, so the set totals then stay 0.
    auto inSet = [&](const VEntryBiking* entry) { return entrySet && entrySet->IsSet(entry->GetID()); };
    float total = 0;
    for (const VEntryBiking* entry : InStartOrder()) {
        // The scan stops at the first entry whose CompareDate with the moment is below 0, and no
        // later entry is looked at.
        if (entry->CompareDate(until) < 0)
            break;
        switch (kind) {
        case totalLastOdo:
            // Each later ride of the bike overwrites the value, leaving the after reading of the
            // last one reached.
            if (entry->GetBikeID() == id)
                total = entry->GetOdoIn(TRUE, km);
            break;
        case totalSetDistance:
            if (inSet(entry))
                total += entry->GetDistance(km);
            break;
        case totalTireDistance:
            if (entry->GetTireId(TRUE) == id || entry->GetTireId(FALSE) == id)
                total += entry->GetDistance(km);
            break;
        case totalSetUsedDistance:
            if (inSet(entry))
                total += entry->GetUsedDistance(km);
            break;
        // An unknown kind returns 0 at the first entry reached; with no entries the total is 0
        // anyway.
        default: return 0;
        }
    }
    return total;
}

float VEntryBikingList::GetUsedDistance(WORD bikeId, BOOL km) const
{
    float total = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        const VEntryBiking* entry = BikingAt(GetNext(pos));
        // Blank entries add 0, since their used distance reads 0.
        if (bikeId == 0 || entry->GetBikeID() == bikeId)
            total += entry->GetUsedDistance(km);
    }
    return total;
}
