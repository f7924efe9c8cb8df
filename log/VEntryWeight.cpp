/*
 * Weight-lifting entries and their list. Each VEntryWeight owns a CObList of VSingleWorkout lines,
 * which it frees on destruction, before loading and in DeleteWorkouts. Lines reach an entry
 * through CopyValues, CopyDefaults, archive loading and 3.x import, and they leave it through
 * archive storing and XML export, always in list order. GetObjectId and SetObjectId walk the lines
 * with cursors kept in the entry, so a caller enumerating training types calls repeatedly until 0
 * comes back. The list counts and tallies how often training types and ratings are used across its
 * entries, optionally only among the selected ones.
 */
#include "log/VEntryWeight.h"

#include <memory>

#include "afx/CArchive.h"
#include "core/Import3x.h"
#include "core/Import3xRecords.h"
#include "core/KiroOwnedObjects.h"
#include "core/VKiroObject.h"
#include "core/VSetup.h"
#include "core/VXmlWriter.h"

IMPLEMENT_SERIAL(VSingleWorkout, CObject, 1)
IMPLEMENT_SERIAL(VEntryWeight, VEntry, 1)
IMPLEMENT_SERIAL(VEntryWeightList, VEntrySportList, 1)

namespace weight_detail {

// The descriptor the list's constructor passes to VEntrySportList. It names the weight-lifting
// sport and VEntryWeight's runtime class; the static_casts in CountObjectUse and AddObjectUses
// assume every entry of this list is a VEntryWeight.
const VEntrySportList::SportListKind kWeightList = {VEntry::SportWeight, "Weightlifting entries", "weight-entries",
                                                    RUNTIME_CLASS(VEntryWeight)};

} // namespace weight_detail

// ---- VSingleWorkout

void VSingleWorkout::Copy(const VSingleWorkout& other)
{
    m_wTypeId = other.m_wTypeId;
    m_wSeqNo = other.m_wSeqNo;
    m_fTime = other.m_fTime;
    m_fWeight = other.m_fWeight;
    m_wSets = other.m_wSets;
    m_wReps = other.m_wReps;
}

void VSingleWorkout::Serialize(CArchive& ar)
{
    // Loading reads the fields in exactly the order storing writes them, so changing one side
    // alone breaks every line already stored.
    if (ar.IsStoring())
        ar << m_wTypeId << m_wSeqNo << m_fTime << m_fWeight << m_wSets << m_wReps;
    else
        ar >> m_wTypeId >> m_wSeqNo >> m_fTime >> m_fWeight >> m_wSets >> m_wReps;
}

void VSingleWorkout::Import3x(CFile& file)
{
    // The 3.x record has no sets field and reps follow the weight directly, so this order differs
    // from Serialize.
    Read3x(file, m_wTypeId);
    Read3x(file, m_wSeqNo);
    Read3x(file, m_fTime);
    Read3x(file, m_fWeight);
    Read3x(file, m_wReps);
    m_wSets = 1;
}

void VSingleWorkout::ExportXml(VXmlWriter& writer) const
{
    // One "set" element per line, with all six fields including sets.
    writer.BeginElement("set");
    writer.WriteShort("type-id", m_wTypeId);
    writer.WriteShort("seq-no", m_wSeqNo);
    writer.WriteFloat("time", m_fTime);
    writer.WriteFloat("weight", m_fWeight);
    writer.WriteShort("sets", m_wSets);
    writer.WriteShort("reps", m_wReps);
    writer.EndElement();
}

// ---- VEntryWeight

VEntryWeight::VEntryWeight()
{
    SetSportType(SportWeight);
    SetFlag(FlagMetricWeight, TRUE);
    SetFlag(FlagNoTemperature, TRUE);
}

VEntryWeight::~VEntryWeight() { DeleteWorkouts(); }

void VEntryWeight::DeleteWorkouts()
{
    // RemoveHead hands back each pointer, so every line is deleted once and the list ends empty
    // and ready for reuse.
    while (!m_workouts.IsEmpty())
        delete m_workouts.RemoveHead();
}

VSingleWorkout* VEntryWeight::WorkoutAtIndex(int index) const
{
    // Both a negative index and one past the last line give null.
    POSITION pos = index >= 0 ? m_workouts.FindIndex(index) : nullptr;
    return pos ? WorkoutAt(m_workouts.GetAt(pos)) : nullptr;
}

float VEntryWeight::GetWorkoutTime() const
{
    // An entry without lines gives 0.
    float seconds = 0;
    for (POSITION pos = m_workouts.GetHeadPosition(); pos;)
        seconds += WorkoutAt(m_workouts.GetNext(pos))->GetTime();
    return seconds;
}

int VEntryWeight::CountWorkoutsOfType(WORD typeId) const
{
    int count = 0;
    for (POSITION pos = m_workouts.GetHeadPosition(); pos;)
        if (WorkoutAt(m_workouts.GetNext(pos))->GetTypeId() == typeId)
            ++count;
    return count;
}

BOOL VEntryWeight::IsMetric(int unitKind) const
{
    switch (unitKind) {
    case VSetup::UnitTemperature: return TestFlag(FlagMetricTemperature);
    case VSetup::UnitWeight: return TestFlag(FlagMetricWeight);
    default: return TRUE;
    }
}

WORD VEntryWeight::GetObjectId(int objectKind)
{
    if (objectKind == ObjectTypeRating)
        return m_wRatingId;
    if (objectKind != ObjectTypeTraining)
        return 0;
    // Example with lines of types 4 and 9: successive calls give 4, 9, 0 and then 4 again, because
    // the null past the last line resets the cursor.
    const VSingleWorkout* line = WorkoutAtIndex(m_nGetPosition);
    if (!line) {
        m_nGetPosition = 0;
        return 0;
    }
    ++m_nGetPosition;
    return line->GetTypeId();
}

void VEntryWeight::SetObjectId(int objectKind, WORD id)
{
    if (objectKind == ObjectTypeRating) {
        m_wRatingId = id;
        return;
    }
    if (objectKind != ObjectTypeTraining)
        return;
    VSingleWorkout* line = WorkoutAtIndex(m_nSetPosition);
    if (!line) {
        m_nSetPosition = 0;
        return;
    }
    if (id != 0)
        line->SetTypeId(id);
    ++m_nSetPosition;
}

void VEntryWeight::CopyValues(const VEntry& source)
{
    // A blank source leaves everything untouched, the base values included.
    if (source.IsBlank())
        return;
    VEntry::CopyValues(source);
    // Lines are appended to any the entry already holds rather than replacing them; a source of
    // another entry class gives only the base values.
    const auto* other = dynamic_cast<const VEntryWeight*>(&source);
    if (!other)
        return;
    for (POSITION pos = other->m_workouts.GetHeadPosition(); pos;)
        m_workouts.AddTail(new VSingleWorkout(*WorkoutAt(other->m_workouts.GetNext(pos))));
    m_wRatingId = other->m_wRatingId;
}

void VEntryWeight::CopyDefaults(const VEntry& source)
{
    VEntry::CopyDefaults(source);
    const auto* other = dynamic_cast<const VEntryWeight*>(&source);
    if (!other)
        return;
    // Unlike CopyValues there is no blank check here; each template line is copied with its time
    // set to 0.
    for (POSITION pos = other->m_workouts.GetHeadPosition(); pos;) {
        auto* line = new VSingleWorkout(*WorkoutAt(other->m_workouts.GetNext(pos)));
        line->SetTime(0);
        m_workouts.AddTail(line);
    }
    m_wRatingId = other->m_wRatingId;
}

void VEntryWeight::Serialize(CArchive& ar)
{
    VEntry::Serialize(ar);
    // Base values, then rating, then lines: loading depends on this order.
    AfxExchange(ar, m_wRatingId);
    if (ar.IsStoring()) {
        m_workouts.Serialize(ar);
        return;
    }
    // The existing lines are freed before reading, so a reload neither keeps nor leaks the old
    // ones.
    DeleteWorkouts();
    KiroReadOwnedObjects(ar, m_workouts, RUNTIME_CLASS(VSingleWorkout));
}

void VEntryWeight::ImportEntry3x(CFile& file)
{
    VEntry::ImportEntry3x(file);
    // At most count lines are read, stopping early when the file runs out; the unique_ptr frees a
    // line if its import throws. Lines are appended to any already held, and the rating and a unit
    // byte follow them.
    WORD count = Read3xValue<WORD>(file);
    for (WORD i = 0; i < count && Is3xDataLeft(file); ++i) {
        auto line = std::make_unique<VSingleWorkout>();
        line->Import3x(file);
        m_workouts.AddTail(line.release());
    }
    Read3x(file, m_wRatingId);
    // Any nonzero byte means weights in kg.
    SetFlag(FlagMetricWeight, Read3xValue<BYTE>(file) != 0);
}

void VEntryWeight::ExportXml(VXmlWriter& writer) const
{
    // The base fields, the rating and a "sets" element holding every line are nested inside
    // "weight-entry".
    writer.BeginElement("weight-entry");
    VEntry::ExportXml(writer);
    writer.WriteShort("rating", m_wRatingId);
    writer.BeginElement("sets");
    for (POSITION pos = m_workouts.GetHeadPosition(); pos;)
        WorkoutAt(m_workouts.GetNext(pos))->ExportXml(writer);
    writer.EndElement();
    writer.EndElement();
}

// ---- VEntryWeightList

VEntryWeightList::VEntryWeightList() : VEntrySportList(weight_detail::kWeightList) {}

int VEntryWeightList::CountObjectUse(int objectKind, WORD id, BOOL selectedOnly)
{
    // Weight entries use objects of these two kinds only.
    if (objectKind != ObjectTypeTraining && objectKind != ObjectTypeRating)
        return 0;
    int count = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        // The static_cast assumes every entry of this list is a VEntryWeight.
        const auto* entry = static_cast<const VEntryWeight*>(EntryAt(GetNext(pos)));
        if (selectedOnly && !entry->IsSelected())
            continue;
        // Training counts lines, so an entry with three lines of type 4 adds 3 for id 4; rating
        // counts each matching entry once.
        if (objectKind == ObjectTypeTraining)
            count += entry->CountWorkoutsOfType(id);
        else if (entry->GetRating() == id)
            ++count;
    }
    return count;
}

void VEntryWeightList::AddObjectUses(int objectKind, BOOL selectedOnly, std::vector<int>& uses) const
{
    if (objectKind != ObjectTypeTraining && objectKind != ObjectTypeRating)
        return;
    // Ids at or beyond the vector's size are skipped. The vector is added to, never cleared, so
    // tallies from several lists can accumulate in it.
    const auto add = [&uses](WORD id) {
        if (id < uses.size())
            ++uses[id];
    };
    for (POSITION pos = GetHeadPosition(); pos;) {
        const auto* entry = static_cast<const VEntryWeight*>(EntryAt(GetNext(pos)));
        if (selectedOnly && !entry->IsSelected())
            continue;
        if (objectKind == ObjectTypeRating) {
            add(entry->GetRating());
            continue;
        }
        const CObList& workouts = entry->GetWorkouts();
        for (POSITION line = workouts.GetHeadPosition(); line;)
            add(VEntryWeight::WorkoutAt(workouts.GetNext(line))->GetTypeId());
    }
}

int VEntryWeightList::CountEntryWorkoutsOfType(const VBaseDate& entry, WORD typeId) const
{
    // The entry may be of another class; any non-weight entry gives 0.
    const auto* weightEntry = dynamic_cast<const VEntryWeight*>(&entry);
    return weightEntry ? weightEntry->CountWorkoutsOfType(typeId) : 0;
}
