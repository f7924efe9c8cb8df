// The pathfinder's search: the trails whose skill level lies in a range and that were ridden, on
// chosen bikes, with distance, time and gained altitude in given ranges; for each trail found the
// number of such rides and the minimum, average and maximum of their exercise time, total time,
// distance and gained altitude. Not stored.
//
// The search makes one pass over the trails and one over the biking entries, each ride reaching
// its trail's statistics through a table keyed by trail id, so its work grows with trails plus
// rides and a large database cannot hold the program up.
#pragma once

#include <memory>
#include <vector>

#include "afx/afx_object.h"
#include "afx/afx_types.h"

class VEntryList;
class VTrail;
class VTrailList;

class VPathFinder : public CObject {
    DECLARE_DYNAMIC(VPathFinder)
public:
    // The kinds of value (times in seconds, distance and altitude in the settings' units) and
    // their statistics.
    enum Kind : int { KindExerciseTime, KindTotalTime, KindDistance, KindAltitude, Kinds };
    enum Statistic : int { StatMinimum, StatAverage, StatMaximum, Statistics };

    VPathFinder() = default;
    ~VPathFinder() override = default;

    WORD GetTrailId() const { return m_wTrailId; }
    void SetTrailId(WORD id) { m_wTrailId = id; }
    int GetCount() const { return m_nCount; }
    void SetCount(int count) { m_nCount = count; }
    // Kind by kind: minimum, average, maximum.
    void SetValues(const float values[Kinds][Statistics]);
    // 0 outside the kinds and statistics.
    float GetValue(int kind, int statistic) const;

private:
    WORD m_wTrailId = 0;
    int m_nCount = 0;
    float m_values[Kinds][Statistics] = {};
};

// A trail the search found (borrowed) with the statistics of its rides (owned).
class FoundTrail : public CObject {
    DECLARE_DYNAMIC(FoundTrail)
public:
    FoundTrail(VTrail* trail, std::unique_ptr<VPathFinder> statistics);
    ~FoundTrail() override;

    VTrail* GetTrail() const { return m_pTrail; }
    const VPathFinder& GetStatistics() const { return *m_pStatistics; }

private:
    VTrail* m_pTrail;
    std::unique_ptr<VPathFinder> m_pStatistics;
};

// What the search looks for. Every bound is inclusive.
struct VPathCriteria {
    int minLevel = 1;
    int maxLevel = 9;
    float minDistance = 0;   // in the distance unit of metricDistance
    float maxDistance = 0;
    float minAltitude = 0;   // in the height unit of metricHeight
    float maxAltitude = 0;
    float minTime = 0;       // seconds
    float maxTime = 0;
    BOOL useExerciseTime = FALSE;   // else the total time must fit
    BOOL selectedOnly = FALSE;      // only entries whose selection flag is set
    BOOL noDroppedOut = FALSE;      // no entry marked dropped out
    BOOL usableToday = FALSE;       // only trails usable today by their object properties
    BOOL metricDistance = TRUE;
    BOOL metricHeight = TRUE;
    std::vector<WORD> bikeIds;      // the chosen bikes
};

// The trails found, in the trail list's order; the previous rows of found are deleted first.
// Returns how many were found.
int FindPathTrails(const VEntryList& bikingEntries, VTrailList& trails, const VPathCriteria& criteria,
                   std::vector<std::unique_ptr<FoundTrail>>& found);
