/*
 * Describes each sport of the distance family in one constant table (sport type, equipment kind
 * and its XML name, whether it has trails, entry element) and each list in another. Every entry
 * holds a reference to its sport's table, which it never copies. Copying, archiving, 3.x import
 * and XML export all go through ForEachKind, so each sport reads and writes only the ids it has:
 * the equipment first, then the other kinds in the stored or the XML order. HasKind also gates
 * GetObjectId and SetObjectId, so an id of a kind the sport lacks stays 0.
 */
#include "log/VEntryRunning.h"

#include "afx/CArchive.h"
#include "core/Import3x.h"
#include "core/VXmlWriter.h"

// The base gets only dynamic runtime-class support, since its sole constructor is protected and
// needs a SportKind; the six concrete classes are serializable with schema 1.
IMPLEMENT_DYNAMIC(VEntryDistanceSport, VEntry)
IMPLEMENT_SERIAL(VEntryRunning, VEntryDistanceSport, 1)
IMPLEMENT_SERIAL(VEntrySkiing, VEntryDistanceSport, 1)
IMPLEMENT_SERIAL(VEntrySwimming, VEntryDistanceSport, 1)
IMPLEMENT_SERIAL(VEntryRunningList, VEntrySportList, 1)
IMPLEMENT_SERIAL(VEntrySkiingList, VEntrySportList, 1)
IMPLEMENT_SERIAL(VEntrySwimmingList, VEntrySportList, 1)

namespace distancesport_detail {

// After the equipment: the file keeps the training type before the trail, the XML the reverse.
constexpr int kStoredOrder[] = {ObjectTypeTraining, ObjectTypeTrail, ObjectTypeRating, ObjectTypeWeather,
                                ObjectTypeRoadCondition};
// Both arrays hold exactly five kinds, the size ForEachKind takes; neither holds an equipment
// kind, so the equipment is never visited twice.
constexpr int kXmlOrder[] = {ObjectTypeTrail, ObjectTypeTraining, ObjectTypeRating, ObjectTypeWeather,
                             ObjectTypeRoadCondition};

// Only called for the kinds of kXmlOrder, so any kind that is not trail, training, rating or
// weather falls to "road-condition".
const char* XmlElementOf(int objectKind)
{
    switch (objectKind) {
    case ObjectTypeTrail: return "trail";
    case ObjectTypeTraining: return "training";
    case ObjectTypeRating: return "rating";
    case ObjectTypeWeather: return "weather";
    default: return "road-condition";
    }
}

const VEntryDistanceSport::SportKind kRunning = {VEntry::SportRunning, ObjectTypeShoe, "shoe", true, "running-entry"};
const VEntryDistanceSport::SportKind kSkiing = {VEntry::SportSkiing, ObjectTypeSki, "ski", true, "ski-entry"};
// Swimming has no equipment (-1, no element) and no trails, so its entries hold only a training
// type and a rating id.
const VEntryDistanceSport::SportKind kSwimming = {VEntry::SportSwimming, -1, nullptr, false, "swimming-entry"};

// Each list kind gives its sport type, a title, its XML element and the runtime class of the
// entries it holds.
const VEntrySportList::SportListKind kRunningList = {VEntry::SportRunning, "Running entries", "running-entries",
                                                     RUNTIME_CLASS(VEntryRunning)};
const VEntrySportList::SportListKind kSkiingList = {VEntry::SportSkiing, "Skiing entries", "ski-entries",
                                                    RUNTIME_CLASS(VEntrySkiing)};
const VEntrySportList::SportListKind kSwimmingList = {VEntry::SportSwimming, "Swimming entries", "swimming-entries",
                                                      RUNTIME_CLASS(VEntrySwimming)};

} // namespace distancesport_detail

// ---- VEntryDistanceSport

VEntryDistanceSport::VEntryDistanceSport(const SportKind& kind) : m_kind(kind)
{
    SetSportType(kind.sportType);
    // New entries count their distance as metric; ImportEntry3x replaces the flag with the one
    // read from the file.
    SetFlag(FlagMetricDistance, TRUE);
}

bool VEntryDistanceSport::HasKind(int objectKind) const
{
    switch (objectKind) {
    case ObjectTypeTraining:
    case ObjectTypeRating: return true;
    case ObjectTypeTrail:
    case ObjectTypeWeather:
    case ObjectTypeRoadCondition: return m_kind.onTrails;
    // The sign test keeps kind -1 from matching swimming's equipmentKind of -1, so m_wObjectIds is
    // never indexed at -1.
    default: return objectKind == m_kind.equipmentKind && objectKind >= 0;
    }
}

template <class Visit>
void VEntryDistanceSport::ForEachKind(const int (&order)[5], Visit visit) const
{
    // Running with kStoredOrder visits shoe, training, trail, rating, weather, road condition;
    // swimming visits only training and rating.
    if (m_kind.equipmentKind >= 0)
        visit(m_kind.equipmentKind);
    for (int kind : order)
        if (HasKind(kind))
            visit(kind);
}

// A kind the sport lacks reads as 0, and SetObjectId ignores it, so those slots stay 0.
WORD VEntryDistanceSport::GetObjectId(int objectKind) { return HasKind(objectKind) ? m_wObjectIds[objectKind] : 0; }

void VEntryDistanceSport::SetObjectId(int objectKind, WORD id)
{
    if (HasKind(objectKind))
        m_wObjectIds[objectKind] = id;
}

float VEntryDistanceSport::GetDistance(BOOL km) const { return IsBlank() ? 0 : ConvertDistance(m_fDistance, km); }

float VEntryDistanceSport::GetAverageSpeed(BOOL km) const
{
    float seconds = GetExerciseTime();
    // Distance per hour from seconds: 10 km in 3000 s gives 10 * 3600 / 3000 = 12 km/h; no
    // positive time gives 0.
    return seconds > 0 ? (float)(GetDistance(km) * 3600.0 / seconds) : 0;
}

// The family's members give their objects; an entry of another sport has none to give.
const VEntryDistanceSport* VEntryDistanceSport::CopyObjectIds(const VEntry& source)
{
    const auto* other = dynamic_cast<const VEntryDistanceSport*>(&source);
    if (!other)
        return nullptr;
    // Only this entry's kinds are copied; running to skiing copies the source's ski slot, which a
    // running entry always leaves at 0.
    ForEachKind(distancesport_detail::kStoredOrder, [&](int kind) { m_wObjectIds[kind] = other->m_wObjectIds[kind]; });
    return other;
}

void VEntryDistanceSport::CopyValues(const VEntry& source)
{
    // A blank source leaves the entry as it was, base values included.
    if (source.IsBlank())
        return;
    VEntry::CopyValues(source);
    // Distance comes only from a family member; another sport's entry gives its base values but
    // leaves distance unchanged.
    if (const VEntryDistanceSport* other = CopyObjectIds(source))
        m_fDistance = other->m_fDistance;
}

void VEntryDistanceSport::CopyDefaults(const VEntry& source)
{
    VEntry::CopyDefaults(source);
    // Defaults carry the object ids but never the distance.
    CopyObjectIds(source);
}

void VEntryDistanceSport::Clear()
{
    VEntry::Clear();
    // Every slot is zeroed, not only the sport's kinds.
    for (WORD& id : m_wObjectIds)
        id = 0;
    m_fDistance = 0;
}

void VEntryDistanceSport::Serialize(CArchive& ar)
{
    VEntry::Serialize(ar);
    // The archive holds the ids in ForEachKind's stored order, then the distance, so any change to
    // kStoredOrder or to a sport's kinds changes the layout.
    ForEachKind(distancesport_detail::kStoredOrder, [&](int kind) { AfxExchange(ar, m_wObjectIds[kind]); });
    AfxExchange(ar, m_fDistance);
}

void VEntryDistanceSport::ImportEntry3x(CFile& file)
{
    VEntry::ImportEntry3x(file);
    ForEachKind(distancesport_detail::kStoredOrder, [&](int kind) { Read3x(file, m_wObjectIds[kind]); });
    Read3x(file, m_fDistance);
    // The 3.x record ends with one byte for the distance unit: nonzero means metric.
    SetFlag(FlagMetricDistance, Read3xValue<BYTE>(file) != 0);
}

void VEntryDistanceSport::ExportXml(VXmlWriter& writer) const
{
    writer.BeginElement(m_kind.element);
    VEntry::ExportXml(writer);
    // A running entry writes shoe, trail, training, rating, weather and road-condition, then
    // distance, inside "running-entry".
    ForEachKind(distancesport_detail::kXmlOrder, [&](int kind) {
        bool equipment = kind == m_kind.equipmentKind;
        writer.WriteShort(equipment ? m_kind.equipmentElement : distancesport_detail::XmlElementOf(kind),
                          m_wObjectIds[kind]);
    });
    writer.WriteFloat("distance", m_fDistance);
    writer.EndElement();
}

// ---- the three sports and their lists

VEntryRunning::VEntryRunning() : VEntryDistanceSport(distancesport_detail::kRunning) {}
VEntrySkiing::VEntrySkiing() : VEntryDistanceSport(distancesport_detail::kSkiing) {}
VEntrySwimming::VEntrySwimming() : VEntryDistanceSport(distancesport_detail::kSwimming) {}

// Each list is bound to its sport's list kind from the table.
VEntryRunningList::VEntryRunningList() : VEntrySportList(distancesport_detail::kRunningList) {}
VEntrySkiingList::VEntrySkiingList() : VEntrySportList(distancesport_detail::kSkiingList) {}
VEntrySwimmingList::VEntrySwimmingList() : VEntrySportList(distancesport_detail::kSwimmingList) {}
