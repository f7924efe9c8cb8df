/*
 * Holds per-trail ride statistics and the search that fills them. FindPathTrails first collects
 * the trails that pass the level and usability filters into work, indexed by trail id in byId. It
 * then runs every biking entry through the selection, dropped-out, bike and range filters. Each
 * passing ride goes to its trail's XTrailWork. Each trail with at least one ride becomes a
 * FoundTrail that owns the VPathFinder built by XTrailWork::Statistics.
 */
#include "equipment/VPathFinder.h"

#include <algorithm>
#include <unordered_map>

#include "core/VAttribute.h"
#include "equipment/VTrail.h"
#include "log/VEntryBiking.h"
#include "log/VEntryList.h"

IMPLEMENT_DYNAMIC(VPathFinder, CObject)
IMPLEMENT_DYNAMIC(FoundTrail, CObject)

void VPathFinder::SetValues(const float values[Kinds][Statistics])
{
    for (int kind = 0; kind < Kinds; ++kind)
        for (int statistic = 0; statistic < Statistics; ++statistic)
            m_values[kind][statistic] = values[kind][statistic];
}

float VPathFinder::GetValue(int kind, int statistic) const
{
    // An index outside either enum range returns 0 instead of reading outside m_values.
    if (kind < 0 || kind >= Kinds || statistic < 0 || statistic >= Statistics)
        return 0;
    return m_values[kind][statistic];
}

FoundTrail::FoundTrail(VTrail* trail, std::unique_ptr<VPathFinder> statistics)
    : m_pTrail(trail), m_pStatistics(std::move(statistics))
{
}

FoundTrail::~FoundTrail() = default;

namespace path_finder_detail {

// The rides of one trail as they are gathered. A minimum starts from the first ride, so that no
// starting value can stand below every ride.
struct XTrailWork {
    VTrail* trail;
    int count = 0;
    float minimum[VPathFinder::Kinds] = {};
    float maximum[VPathFinder::Kinds] = {};
    double sum[VPathFinder::Kinds] = {};

    void Add(const float values[VPathFinder::Kinds])
    {
        for (int kind = 0; kind < VPathFinder::Kinds; ++kind) {
            const float value = values[kind];
            // While count is still 0 the ride sets both bounds directly. For example, rides of 30
            // then 20 leave minimum 20 and maximum 30.
            minimum[kind] = count == 0 ? value : std::min(minimum[kind], value);
            maximum[kind] = count == 0 ? value : std::max(maximum[kind], value);
            // The sum is kept in double, so that many rides add up with less rounding than a float
            // total would.
            sum[kind] += value;
        }
        ++count;
    }

    std::unique_ptr<VPathFinder> Statistics() const
    {
        float values[VPathFinder::Kinds][VPathFinder::Statistics];
        for (int kind = 0; kind < VPathFinder::Kinds; ++kind) {
            values[kind][VPathFinder::StatMinimum] = minimum[kind];
            // The average is sum divided by count, so distances of 10 and 14 give 12. The
            // zero-count branch only guards the division, since FindPathTrails builds statistics
            // only for trails with a ride.
            values[kind][VPathFinder::StatAverage] = count > 0 ? (float)(sum[kind] / count) : 0;
            values[kind][VPathFinder::StatMaximum] = maximum[kind];
        }
        auto statistics = std::make_unique<VPathFinder>();
        statistics->SetTrailId(trail->GetID());
        statistics->SetValues(values);
        statistics->SetCount(count);
        return statistics;
    }
};

// Both ends are inclusive, so Within(5, 5, 10) is true. With both bounds left at their default of
// 0, only a value of exactly 0 passes.
bool Within(float value, float low, float high) { return value >= low && value <= high; }

} // namespace path_finder_detail

using namespace path_finder_detail;

int FindPathTrails(const VEntryList& bikingEntries, VTrailList& trails, const VPathCriteria& criteria,
                   std::vector<std::unique_ptr<FoundTrail>>& found)
{
    found.clear();
    // The trails that may be found, in list order, and where each one's rides go.
    std::vector<XTrailWork> work;
    std::unordered_map<WORD, size_t> byId;
    for (POSITION pos = trails.GetHeadPosition(); pos;) {
        VTrail* trail = VTrailList::TrailAt(trails.GetNext(pos));
        const int level = trail->GetLevel();
        // Levels equal to minLevel or maxLevel are kept.
        if (level > criteria.maxLevel || level < criteria.minLevel)
            continue;
        if (criteria.usableToday && !trail->GetAttribute(VAttribute::kindActive))
            continue;
        // A damaged list may name a trail id twice: its rides go to the first.
        if (byId.emplace(trail->GetID(), work.size()).second)
            work.push_back(XTrailWork{trail});
    }
    // When no trail qualifies, found is already empty and no entry is read.
    if (work.empty())
        return 0;

    // One flag per possible 16-bit bike id turns each ride's bike test into a single lookup. Id 0
    // is never chosen, so rides without a bike never count.
    std::vector<bool> chosen(0x10000, false);
    for (WORD id : criteria.bikeIds)
        chosen[id] = id != 0;
    for (POSITION pos = bikingEntries.GetHeadPosition(); pos;) {
        const auto* entry = static_cast<const VEntryBiking*>(VEntryList::EntryAt(bikingEntries.GetNext(pos)));
        if (criteria.selectedOnly && !entry->IsSelected())
            continue;
        if (criteria.noDroppedOut && entry->TestFlag(VEntry::FlagDroppedOut))
            continue;
        if (!chosen[entry->GetBikeID()])
            continue;
        float values[VPathFinder::Kinds];
        values[VPathFinder::KindExerciseTime] = entry->GetExerciseTime();
        values[VPathFinder::KindTotalTime] = entry->GetTotalTime();
        values[VPathFinder::KindDistance] = entry->GetDistance(criteria.metricDistance);
        values[VPathFinder::KindAltitude] = entry->GetAltitude(criteria.metricHeight);
        // Only the time chosen by useExerciseTime is range-checked; both times still enter the
        // statistics.
        const float time = values[criteria.useExerciseTime ? VPathFinder::KindExerciseTime : VPathFinder::KindTotalTime];
        if (!Within(values[VPathFinder::KindDistance], criteria.minDistance, criteria.maxDistance) ||
            !Within(time, criteria.minTime, criteria.maxTime) ||
            !Within(values[VPathFinder::KindAltitude], criteria.minAltitude, criteria.maxAltitude))
            continue;
        // Rides on a trail filtered out above, or on a trail id not in the list, are dropped here.
        auto trail = byId.find(entry->GetTrailId());
        if (trail != byId.end())
            work[trail->second].Add(values);
    }

    // Walking work keeps the trail list's order, and trails with no passing ride are left out.
    for (const XTrailWork& trail : work)
        if (trail.count > 0)
            found.push_back(std::make_unique<FoundTrail>(trail.trail, trail.Statistics()));
    return (int)found.size();
}
