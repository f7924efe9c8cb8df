// Checkpoint statistics of one trail: one statistic per checkpoint distance, gathered from the
// newest entries as relative times (passing time divided by the entry's exercise time), with the
// neighbours whose times overlap marked. The checkpoint suggestion of the entry editor finds the
// checkpoint whose average relative time is closest to a lap time; the trail reports keep one
// list per trail in a VTrailTypeCheckPointStats. Nothing here is stored.
//
// Profile section "Options": "CheckpointFindCount" (the most entries that count, 0 no limit; also
// the growth step of a statistic's values, default 100) and "CheckpointDevValue" (above 0.1 and
// at most 1: values farther from the average than that share of the largest deviation are left
// out of the average).
#pragma once

#include <memory>
#include <vector>

#include "afx/afx_coll.h"
#include "equipment/VTrail.h"

class VEntryList;
struct XCheckpointTrace;

class VCheckPointStat : public VTrailCheckPoint {
public:
    // Overlap marks set by VCheckPointStatList::MarkOverlaps.
    enum State : int { stateNone = 0, stateOverlapsNext = 1, stateOverlapped = 2, stateOverlappedTwice = 3 };

    VCheckPointStat();
    VCheckPointStat(const VCheckPointStat&) = delete;
    VCheckPointStat& operator=(const VCheckPointStat&) = delete;
    ~VCheckPointStat() override = default;

    // Flags, name, distance and altitude of the checkpoint; the sum of the values stays.
    void SetFrom(const VTrailCheckPoint& checkPoint);
    // Takes the checkpoint's passing time (divided by the divisor when one is set) unless its
    // distance unit differs, the time is not above 0 or it exceeds the divisor.
    void AddTime(const VTrailCheckPoint& checkPoint);
    // The mean of the values, leaving out outliers when "CheckpointDevValue" asks for it.
    float CalculateAverage(XCheckpointTrace* trace) const;
    // The plain mean; 0 without values.
    float GetAverage() const;
    // How far the time lies from CalculateAverage; 0 without values.
    float GetDeviation(float time, XCheckpointTrace* trace) const;

    // The sum of the values is the base's time.
    float GetSum() const { return GetTime(); }
    float GetMinimum() const { return m_fMinimum; }
    float GetMaximum() const { return m_fMaximum; }
    int GetCount() const { return m_nCount; }
    const CArray<float, float>& GetValues() const { return m_values; }
    int GetState() const { return m_nState; }
    void SetState(int state) { m_nState = state; }
    int IsUsed() const { return m_nUsed; }
    void SetUsed(int used) { m_nUsed = used; }
    // Whether the last time offered was taken.
    int WasAdded() const { return m_nAdded; }
    float GetDivisor() const { return m_fDivisor; }
    void SetDivisor(float exerciseTime) { m_fDivisor = exerciseTime; }
    float GetScore() const { return m_fScore; }
    void SetScore(float score) { m_fScore = score; }

private:
    float m_fMinimum = 0;
    float m_fMaximum = 0;
    int m_nCount = 0;
    int m_nState = stateNone;
    int m_nUsed = 0;
    int m_nAdded = 0;
    CArray<float, float> m_values;
    float m_fDivisor = 0;
    float m_fScore = -1;
};

// The statistics of one trail, owned.
class VCheckPointStatList : public CObList {
public:
    // For the trail; 0 takes the trail of the first collection.
    explicit VCheckPointStatList(WORD trailId = 0) : m_wTrailId(trailId) {}
    VCheckPointStatList(const VCheckPointStatList&) = delete;
    VCheckPointStatList& operator=(const VCheckPointStatList&) = delete;
    ~VCheckPointStatList() override;

    static VCheckPointStat* StatAt(const CObject* element)
    {
        return static_cast<VCheckPointStat*>(const_cast<CObject*>(element));
    }

    WORD GetTrailId() const { return m_wTrailId; }
    int GetTrainingsUsed() const { return m_nTrainingsUsed; }
    BOOL IsRelative() const { return m_bRelative; }

    // The statistic at exactly the checkpoint's stored distance, made when there is none.
    VCheckPointStat* FindOrCreate(const VTrailCheckPoint& checkPoint);
    // Offers the checkpoints' times; returns how many were taken. Relative times need an
    // exercise time above 0.
    int AddEntryTimes(float exerciseTime, const CObList& checkPoints);
    // Adds the times of the trail's entries, newest first; returns the number of entries that
    // counted, or -1 for a list of another trail.
    int CollectEntries(const VEntryList& entries, WORD trailId);
    void MarkOverlaps();
    // The statistic whose average lies closest to the time (relative to the exercise time);
    // null when none qualifies. Its score becomes that distance.
    VCheckPointStat* FindBestCheckPoint(XCheckpointTrace* trace, float time, float exerciseTime, BOOL skipUsed);
    VCheckPointStat* FindByName(const CString& name, BOOL skipUsed) const;

private:
    void WriteTraceHeader(XCheckpointTrace* trace) const;
    static void WriteBestValues(XCheckpointTrace* trace, const VCheckPointStat& best);

    WORD m_wTrailId;
    int m_nTrainingsUsed = 0;
    BOOL m_bRelative = TRUE;
};

// One statistics list per trail, for the trail reports.
class VTrailTypeCheckPointStats {
public:
    // Room for the trails of a sport.
    explicit VTrailTypeCheckPointStats(int trailCount) : m_nCapacity(trailCount) {}

    VCheckPointStatList* FindList(WORD trailId) const;
    // Collects the trail's entries into its list (made when there is room) every time it is
    // called; the list when that collection counted at least two trainings, else null.
    VCheckPointStatList* Collect(const VEntryList& entries, WORD trailId);
    int GetCount() const { return (int)m_lists.size(); }

private:
    int m_nCapacity;
    std::vector<std::unique_ptr<VCheckPointStatList>> m_lists;
};
