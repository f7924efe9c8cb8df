// Checkpoint passing times gathered over the training entries of one trail: one candidate per
// distinct checkpoint (same name, distance within the profile's "CheckpointDelta") with the
// entries that passed it and their fastest, slowest and summed times, and optionally an
// end-of-trail candidate "EOT" holding the entries' exercise times. The passing-times view and
// the checkpoint report use them; nothing here is stored.
#pragma once

#include <unordered_set>

#include "afx/afx_coll.h"

class VEntry;
class VEntryList;
class VTrailCheckPoint;

class VCheckPoint : public CObject {
public:
    // The name of the end-of-trail candidate.
    static constexpr const char* EndOfTrailName = "EOT";

    explicit VCheckPoint(LPCTSTR name);
    // The checkpoint's name, its distance as stored and its distance unit.
    explicit VCheckPoint(const VTrailCheckPoint& checkPoint);
    VCheckPoint(const VCheckPoint&) = delete;
    VCheckPoint& operator=(const VCheckPoint&) = delete;
    // The entries belong to their lists.
    ~VCheckPoint() override = default;

    // The same name (case-sensitive) and stored distances closer than "CheckpointDelta"; the
    // units are not looked at.
    BOOL Matches(const VTrailCheckPoint& checkPoint) const;
    // Takes one entry's time; a time of 0 or less is no fastest time.
    void AddValue(float value, VEntry* entry);

    const CString& GetName() const { return m_strName; }
    // In km (TRUE) or miles.
    float GetDistance(BOOL km) const;
    float GetRawDistance() const { return m_fDistance; }
    BOOL IsMetric() const { return m_nDistanceUnit; }
    void SetDistance(float distance, BOOL km);
    float GetMaximum() const { return m_fMaximum; }
    // 1e32 until a positive value was added.
    float GetMinimum() const { return m_fMinimum; }
    float GetSum() const { return m_fSum; }
    // The sum per entry; 0 without entries.
    float GetAverage() const;
    const CObList& GetEntries() const { return m_entries; }
    BOOL HasEntry(const VEntry* entry) const;
    // The first of the entry's checkpoints that matches this candidate, when the entry is one of
    // the candidate's; else null.
    const VTrailCheckPoint* FindMatchIn(const VEntry& entry) const;
    BOOL IsEndPoint() const { return m_nEndPoint; }
    void SetEndPoint(int endPoint) { m_nEndPoint = endPoint; }

private:
    CString m_strName;
    float m_fDistance = 0;
    float m_fMaximum = 0;
    float m_fMinimum = 1.0e32f;
    float m_fSum = 0;
    int m_nDistanceUnit = 1;
    CObList m_entries;   // of VEntry, not owned
    // The same entries, for HasEntry: a report asks it for every entry and candidate of a
    // trail, and a search of the list would make that quadratic in the trail's rides.
    std::unordered_set<const CObject*> m_entrySet;
    // "CheckpointDelta" when the candidate was made: Matches runs for every passing of every
    // entry, and the profile is not read that often.
    float m_fTolerance;
    int m_nEndPoint = 0;
};

// The candidates of one trail, owned, in ascending distance.
class VCheckPointList : public CObList {
public:
    VCheckPointList() = default;
    VCheckPointList(const VCheckPointList&) = delete;
    VCheckPointList& operator=(const VCheckPointList&) = delete;
    ~VCheckPointList() override;

    static VCheckPoint* CheckPointAt(const CObject* element)
    {
        return static_cast<VCheckPoint*>(const_cast<CObject*>(element));
    }

    WORD GetTrailId() const { return m_wTrailId; }
    void SetTrailId(WORD id) { m_wTrailId = id; }

    // Before the first candidate that lies farther along the trail.
    void InsertSorted(VCheckPoint* candidate);
    // Adds the passing times of an entry of the trail; FALSE for an entry of another trail or
    // without checkpoints.
    BOOL CollectEntry(VEntry& entry);
    // Gives the entry's exercise time to the candidate at the entry's distance (or, by flag, to
    // the end-of-trail candidate); TRUE when a new end-of-trail candidate had to be made.
    BOOL AddEndPoint(VEntry& entry, BOOL byFlag);
    // Collects the entries (only the selected ones when asked), each with its end point when
    // asked; returns the number of entries used.
    int AddEntries(const VEntryList& entries, BOOL selectedOnly, BOOL withEndPoint, BOOL endPointByFlag);
    BOOL ContainsEntry(const VEntry* entry) const;
    // Deletes every candidate.
    void DeleteAll();

private:
    // The first candidate that matches the checkpoint; null when none does.
    VCheckPoint* FindMatch(const VTrailCheckPoint& checkPoint) const;

    WORD m_wTrailId = 0;
};
