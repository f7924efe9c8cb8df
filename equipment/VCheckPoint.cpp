/*
 * Gathers, for one trail, the times at which training entries passed its checkpoints. CollectEntry
 * takes each checkpoint of an entry, finds the first candidate it matches or makes a new one
 * placed by distance, and gives that candidate the passing time and the entry. AddEndPoint does
 * the same with the entry's exercise time at the entry's distance. AddEntries drives both over a
 * list of entries, and the list owns and deletes every candidate it made.
 */
#include "equipment/VCheckPoint.h"

#include <cmath>

#include "core/KiroServices.h"
#include "core/VKiroObject.h"
#include "equipment/TrailUnits.h"
#include "equipment/VTrail.h"
#include "log/VEntryList.h"

namespace checkpoint_detail {

// How close two checkpoints of one name must lie to be the same one.
float MatchTolerance() { return KiroApp().GetProfileFloat("Options", "CheckpointDelta", 0.5f); }

} // namespace checkpoint_detail

// ---- VCheckPoint

VCheckPoint::VCheckPoint(LPCTSTR name)
    : m_strName(name), m_entries(10), m_fTolerance(checkpoint_detail::MatchTolerance())
{
}

VCheckPoint::VCheckPoint(const VTrailCheckPoint& checkPoint)
    : m_strName(checkPoint.GetName()),
      m_fDistance(checkPoint.GetRawDistance()),
      m_nDistanceUnit(checkPoint.IsMetric(VTrailCheckPoint::whichDistance) ? 1 : 0),
      m_entries(10),
      m_fTolerance(checkpoint_detail::MatchTolerance())
{
}

BOOL VCheckPoint::Matches(const VTrailCheckPoint& checkPoint) const
{
    // The bound is strict: with a tolerance of 0.5, a candidate at 10.0 takes a checkpoint of its
    // name at 10.4 but not one at 10.5.
    return m_strName == checkPoint.GetName() && std::fabs(m_fDistance - checkPoint.GetRawDistance()) < m_fTolerance;
}

void VCheckPoint::AddValue(float value, VEntry* entry)
{
    // Every value goes into the sum and the entry count, but only values past the current extremes
    // move them: times 0 and 600 give maximum 600, minimum 600 and average 300.
    if (value > m_fMaximum)
        m_fMaximum = value;
    if (value < m_fMinimum && value > 0)
        m_fMinimum = value;
    m_fSum += value;
    m_entries.AddTail(entry);
    // An entry added twice is counted twice in the list, and so in the average, but only once in
    // the set.
    m_entrySet.insert(entry);
}

float VCheckPoint::GetDistance(BOOL km) const
{
    // Example: 16.09 stored in km and asked for in miles gives 16.09 * 0.6213712, about 10.0.
    return (float)(m_fDistance * trail_units::DistanceFactor(m_nDistanceUnit != 0, km != FALSE));
}

void VCheckPoint::SetDistance(float distance, BOOL km)
{
    m_fDistance = distance;
    m_nDistanceUnit = km ? 1 : 0;
}

float VCheckPoint::GetAverage() const
{
    INT_PTR count = m_entries.GetCount();
    return count > 0 ? m_fSum / count : 0;
}

BOOL VCheckPoint::HasEntry(const VEntry* entry) const
{
    return m_entrySet.count(static_cast<const CObject*>(entry)) ? TRUE : FALSE;
}

const VTrailCheckPoint* VCheckPoint::FindMatchIn(const VEntry& entry) const
{
    // The set lookup comes first, so an entry that never passed this candidate costs no walk over
    // its checkpoints.
    if (!HasEntry(&entry))
        return nullptr;
    const CObList& checkPoints = entry.GetCheckPoints();
    for (POSITION pos = checkPoints.GetHeadPosition(); pos;) {
        const VTrailCheckPoint* checkPoint = VTrail::CheckPointAt(checkPoints.GetNext(pos));
        if (Matches(*checkPoint))
            return checkPoint;
    }
    return nullptr;
}

// ---- VCheckPointList

VCheckPointList::~VCheckPointList() { DeleteAll(); }

void VCheckPointList::DeleteAll()
{
    while (!IsEmpty())
        delete CheckPointAt(RemoveHead());
}

void VCheckPointList::InsertSorted(VCheckPoint* candidate)
{
    for (POSITION pos = GetHeadPosition(); pos; GetNext(pos)) {
        // The strict comparison puts a new candidate after those already at the same raw distance;
        // the units are not compared.
        if (CheckPointAt(GetAt(pos))->GetRawDistance() > candidate->GetRawDistance()) {
            InsertBefore(pos, candidate);
            return;
        }
    }
    AddTail(candidate);
}

VCheckPoint* VCheckPointList::FindMatch(const VTrailCheckPoint& checkPoint) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        VCheckPoint* candidate = CheckPointAt(GetNext(pos));
        if (candidate->Matches(checkPoint))
            return candidate;
    }
    return nullptr;
}

BOOL VCheckPointList::CollectEntry(VEntry& entry)
{
    if (entry.GetObjectId(ObjectTypeTrail) != m_wTrailId || !entry.HasCheckPoints())
        return FALSE;
    const CObList& checkPoints = entry.GetCheckPoints();
    for (POSITION pos = checkPoints.GetHeadPosition(); pos;) {
        const VTrailCheckPoint* checkPoint = VTrail::CheckPointAt(checkPoints.GetNext(pos));
        // Two checkpoints of one entry that match the same candidate both give it a time.
        VCheckPoint* candidate = FindMatch(*checkPoint);
        if (!candidate) {
            candidate = new VCheckPoint(*checkPoint);
            InsertSorted(candidate);
        }
        candidate->AddValue(checkPoint->GetTime(), &entry);
    }
    return TRUE;
}

// The end of the ride is looked for from the far end of the trail.
BOOL VCheckPointList::AddEndPoint(VEntry& entry, BOOL byFlag)
{
    const float distance = entry.GetRawDistance();
    const BOOL km = entry.TestFlag(VEntry::FlagMetricDistance);
    const float tolerance = checkpoint_detail::MatchTolerance();
    // Walking from the tail meets the farthest candidates first; the first one within tolerance of
    // the entry's distance, or with byFlag the first end point, takes the time.
    for (POSITION pos = GetTailPosition(); pos;) {
        VCheckPoint* candidate = CheckPointAt(GetPrev(pos));
        // The candidate's distance is turned into the entry's unit first: an entry of 10 miles
        // meets a candidate stored as 16.09 km at about 9.998 miles, within 0.5.
        if (std::fabs(candidate->GetDistance(km) - distance) < tolerance || (byFlag && candidate->IsEndPoint())) {
            candidate->AddValue(entry.GetExerciseTime(), &entry);
            return FALSE;
        }
    }
    // No candidate took the time, so a new end-of-trail candidate is made at the entry's own
    // distance and unit.
    auto* end = new VCheckPoint(VCheckPoint::EndOfTrailName);
    end->SetDistance(distance, km);
    end->SetEndPoint(1);
    end->AddValue(entry.GetExerciseTime(), &entry);
    InsertSorted(end);
    return TRUE;
}

int VCheckPointList::AddEntries(const VEntryList& entries, BOOL selectedOnly, BOOL withEndPoint, BOOL endPointByFlag)
{
    int used = 0;
    for (POSITION pos = entries.GetHeadPosition(); pos;) {
        VEntry* entry = VEntryList::EntryAt(entries.GetNext(pos));
        if (selectedOnly && !entry->IsSelected())
            continue;
        if (!CollectEntry(*entry))
            continue;
        ++used;
        if (withEndPoint)
            AddEndPoint(*entry, endPointByFlag);
    }
    return used;
}

BOOL VCheckPointList::ContainsEntry(const VEntry* entry) const
{
    for (POSITION pos = GetHeadPosition(); pos;)
        if (CheckPointAt(GetNext(pos))->HasEntry(entry))
            return TRUE;
    return FALSE;
}
