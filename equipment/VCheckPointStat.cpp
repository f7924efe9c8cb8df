/*
 * Builds, per trail, statistics of checkpoint passing times and picks the statistic that a given
 * time fits best. CollectEntries feeds each qualifying entry to AddEntryTimes, which finds or
 * makes the statistic for each checkpoint's distance and lets AddTime add the time, divided by the
 * exercise time when the list is relative. MarkOverlaps then flags neighbouring statistics whose
 * time ranges overlap. FindBestCheckPoint scores each statistic by how far the time lies from
 * CalculateAverage, an average that can leave out outliers by the profile's "CheckpointDevValue",
 * and stores the winning score. An optional trace gets text at levels 0 to 2, and
 * VTrailTypeCheckPointStats keeps one list per trail.
 */
#include "equipment/VCheckPointStat.h"

#include <algorithm>
#include <cmath>

#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "core/VKiroObject.h"
#include "equipment/XCheckpointTrace.h"
#include "log/VEntryList.h"

namespace checkpointstat_detail {

// The growth step of a statistic's values when the profile gives none.
constexpr int kDefaultValueGrowth = 100;
// The most a statistic's values grow by at once, whatever the profile says.
constexpr int kMostValueGrowth = 1024;
// Outliers are dropped only with a "CheckpointDevValue" in (kLeastDevValue, 1].
constexpr float kLeastDevValue = 0.1f;
// The best score when no statistic qualifies.
constexpr float kNoScore = 1.0e10f;
// Checkpoint names in the trace are padded to this many characters.
constexpr int kTraceNameWidth = 30;

// The header of the trace is written once per program run.
bool g_traceHeaderWritten = false;

// The same profile value gives both the growth step of a statistic's values and the entry limit of
// CollectEntries.
int FindCount(int defaultValue) { return (int)KiroApp().GetProfileInt("Options", "CheckpointFindCount", defaultValue); }

float DevValue() { return KiroApp().GetProfileFloat("Options", "CheckpointDevValue", 0.0f); }

CString TraceName(const VCheckPointStat& statistic) { return statistic.GetName().CharPadRight(kTraceNameWidth); }

} // namespace checkpointstat_detail

// ---- VCheckPointStat

VCheckPointStat::VCheckPointStat()
{
    using namespace checkpointstat_detail;
    int growth = FindCount(kDefaultValueGrowth);
    // Example: a profile value of 5000 grows by 1024, and 0 or a negative value by 100.
    m_values.SetSize(0, growth >= 1 ? std::min(growth, kMostValueGrowth) : kDefaultValueGrowth);
}

void VCheckPointStat::SetFrom(const VTrailCheckPoint& checkPoint)
{
    // The base checkpoint's time field holds the summed time, so the assignment would otherwise
    // overwrite it.
    const float sum = GetTime();
    VTrailCheckPoint::operator=(checkPoint);
    SetTime(sum);
}

void VCheckPointStat::AddTime(const VTrailCheckPoint& checkPoint)
{
    // Cleared first so that WasAdded reports 0 for a time rejected below.
    m_nAdded = 0;
    // The negated test also rejects a time that is NaN.
    if (checkPoint.IsMetric(whichDistance) != IsMetric(whichDistance) || !(checkPoint.GetTime() > 0))
        return;
    float value = checkPoint.GetTime();
    // The divisor is above 0 only in relative mode. Example: a passing at 1800 s of a 3600 s
    // exercise adds 0.5, and one at 4000 s adds nothing.
    if (m_fDivisor > 0) {
        // A passing time beyond the end of the exercise belongs to another ride.
        if (value > m_fDivisor)
            return;
        value /= m_fDivisor;
    }
    SetTime(GetTime() + value);
    m_values.Add(value);
    // The first value sets both extremes, whatever they held before.
    m_fMinimum = m_nCount == 0 ? value : std::min(m_fMinimum, value);
    m_fMaximum = m_nCount == 0 ? value : std::max(m_fMaximum, value);
    ++m_nCount;
    m_nAdded = 1;
}

float VCheckPointStat::GetAverage() const { return m_nCount == 0 ? 0 : GetTime() / m_nCount; }

float VCheckPointStat::GetDeviation(float time, XCheckpointTrace* trace) const
{
    return m_nCount == 0 ? 0 : std::fabs(time - CalculateAverage(trace));
}

float VCheckPointStat::CalculateAverage(XCheckpointTrace* trace) const
{
    using namespace checkpointstat_detail;
    const float average = GetAverage();
    const float devValue = DevValue();
    const bool traceDecisions = trace && trace->Writes(1);
    const bool traceValues = trace && trace->Writes(2);
    if (traceDecisions) {
        trace->stream << "CalculateAverage:\n";
        trace->stream << "  Normal average is " << average << "\n";
        trace->stream << "  CheckpointDevValue fra registry: " << devValue << "\n";
    }
    if (traceValues)
        trace->stream << "  Exercise time is " << m_fDivisor << "\n";
    float result = average;
    // The default of 0 keeps the plain average.
    if (devValue > kLeastDevValue && devValue <= 1) {
        // With no positive value, largest stays -1, nothing is kept below and the plain average is
        // returned.
        float largest = -1;
        int largestIndex = -1;
        for (int i = 0; i < (int)m_values.GetSize(); ++i) {
            float deviation = std::fabs(m_values[i] - average);
            if (m_values[i] > 0 && deviation > largest) {
                largest = deviation;
                largestIndex = i;
            }
        }
        if (traceValues)
            trace->stream << "  Max deviation from given time to average is " << largest << ", index=" << largestIndex
                          << "\n";
        double keptSum = 0;
        int kept = 0;
        for (int i = 0; i < (int)m_values.GetSize(); ++i) {
            const float value = m_values[i];
            if (!(value > 0))
                continue;
            const float deviation = std::fabs(value - average);
            // Example: values 100, 110 and 300 average 170 with deviations 70, 60 and 130; a
            // devValue of 0.5 keeps only deviations up to 65, so the result is 110.
            const bool keep = deviation <= devValue * largest;
            if (keep) {
                keptSum += value;
                ++kept;
            }
            // Kept values are traced at level 2, dropped ones already at level 0.
            if (keep ? traceValues : trace && trace->Writes(0))
                trace->stream << (keep ? "  Including time #" : "  Dropping time #") << i << ": " << value
                              << ", dev=" << deviation << "\n";
        }
        if (kept > 0) {
            result = (float)(keptSum / kept);
            if (traceDecisions)
                trace->stream << "  New average calculated to " << result << ", diff=" << average - result << "\n";
        }
    }
    if (traceDecisions)
        trace->stream << "---------------------------------------\n";
    return result;
}

// ---- VCheckPointStatList

VCheckPointStatList::~VCheckPointStatList()
{
    // The list owns its statistics.
    while (!IsEmpty())
        delete StatAt(RemoveHead());
}

// A statistic farther along than every other goes to the head: checkpoints met in rising
// distance end up in falling order.
VCheckPointStat* VCheckPointStatList::FindOrCreate(const VTrailCheckPoint& checkPoint)
{
    // A new statistic is made only when no existing one accepts the checkpoint by IsSameDistance.
    for (POSITION pos = GetHeadPosition(); pos;) {
        VCheckPointStat* statistic = StatAt(GetNext(pos));
        if (statistic->IsSameDistance(checkPoint))
            return statistic;
    }
    auto* statistic = new VCheckPointStat;
    statistic->SetFrom(checkPoint);
    // Example: distances met as 5, 10 and 15 give the list 15, 10, 5; MarkOverlaps and
    // WriteTraceHeader walk it from the tail.
    for (POSITION pos = GetHeadPosition(); pos; GetNext(pos)) {
        if (StatAt(GetAt(pos))->GetRawDistance() > checkPoint.GetRawDistance()) {
            InsertBefore(pos, statistic);
            return statistic;
        }
    }
    AddHead(statistic);
    return statistic;
}

int VCheckPointStatList::AddEntryTimes(float exerciseTime, const CObList& checkPoints)
{
    // A relative list divides by the exercise time, so an entry without one gives no time at all.
    if (m_bRelative && exerciseTime == 0)
        return 0;
    int taken = 0;
    for (POSITION pos = checkPoints.GetHeadPosition(); pos;) {
        const VTrailCheckPoint* checkPoint = VTrail::CheckPointAt(checkPoints.GetNext(pos));
        VCheckPointStat* statistic = FindOrCreate(*checkPoint);
        // Set before every time, because one statistic takes times from entries with different
        // exercise times.
        if (m_bRelative)
            statistic->SetDivisor(exerciseTime);
        statistic->AddTime(*checkPoint);
        taken += statistic->WasAdded();
    }
    return taken;
}

// An entry counts when at least half of its times were taken; the times of one that does not
// stay in the statistics.
int VCheckPointStatList::CollectEntries(const VEntryList& entries, WORD trailId)
{
    // The first call fixes the list's trail; a later call for another trail changes nothing and
    // returns -1.
    if (m_wTrailId == 0)
        m_wTrailId = trailId;
    if (m_wTrailId != trailId)
        return -1;
    // A limit of 0 or less means no limit.
    const int limit = checkpointstat_detail::FindCount(0);
    int counted = 0;
    // From the tail, so with a limit the entries nearest the list's end are the ones counted.
    for (POSITION pos = entries.GetTailPosition(); pos;) {
        VEntry* entry = VEntryList::EntryAt(entries.GetPrev(pos));
        if (entry->GetObjectId(ObjectTypeTrail) != trailId || !entry->HasCheckPoints() ||
            entry->TestFlag(VEntry::FlagDroppedOut))
            continue;
        const CObList& checkPoints = entry->GetCheckPoints();
        int taken = AddEntryTimes(entry->GetExerciseTime(), checkPoints);
        // Example: of 5 checkpoints, 2 taken leave the entry uncounted, while 3 count it.
        if (2 * taken < checkPoints.GetCount())
            continue;
        ++counted;
        if (limit > 0 && counted > limit)
            break;
    }
    // The total adds up over calls and is shown in the trace header.
    if (counted > 0) {
        m_nTrainingsUsed += counted;
        MarkOverlaps();
    }
    return counted;
}

// From the tail: a statistic whose fastest time is not above the slowest time of the one after
// it overlaps it.
void VCheckPointStatList::MarkOverlaps()
{
    VCheckPointStat* next = nullptr;
    for (POSITION pos = GetTailPosition(); pos;) {
        VCheckPointStat* current = StatAt(GetPrev(pos));
        // Both need two or more values. Example: a current minimum of 100 and a next maximum of
        // 120 overlap.
        if (next && current->GetCount() >= 2 && next->GetCount() >= 2 && current->GetMinimum() <= next->GetMaximum()) {
            current->SetState(VCheckPointStat::stateOverlapsNext);
            // Each statistic got its own state while it was current, one step earlier, so here it
            // is only raised, and one that overlaps its own next keeps that state.
            if (next->GetState() == VCheckPointStat::stateNone)
                next->SetState(VCheckPointStat::stateOverlapped);
            else if (next->GetState() == VCheckPointStat::stateOverlapped)
                next->SetState(VCheckPointStat::stateOverlappedTwice);
        } else {
            current->SetState(VCheckPointStat::stateNone);
        }
        next = current;
    }
}

VCheckPointStat* VCheckPointStatList::FindByName(const CString& name, BOOL skipUsed) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        VCheckPointStat* statistic = StatAt(GetNext(pos));
        if (statistic->GetName() == name && !(skipUsed && statistic->IsUsed()))
            return statistic;
    }
    return nullptr;
}

// A statistic without values scores 0 and so wins against every statistic with values.
VCheckPointStat* VCheckPointStatList::FindBestCheckPoint(XCheckpointTrace* trace, float time, float exerciseTime,
                                                         BOOL skipUsed)
{
    using namespace checkpointstat_detail;
    // Written once per program run, on the first search traced at level 1.
    WriteTraceHeader(trace);
    const bool open = trace && trace->Writes(0);
    const bool tracing = trace && trace->Writes(1);
    if (open)
        trace->stream << "Finding best checkpoint for time " << FormatTime(time, FALSE, TRUE) << "\n";
    float target = time;
    if (m_bRelative) {
        // The time becomes a share of the exercise time, matching the values of a relative list.
        target = time / exerciseTime;
        if (open)
            trace->stream << "Relativ time is " << target << "\n";
    }
    // A statistic scoring at or above this starting value never wins.
    float bestScore = kNoScore;
    VCheckPointStat* best = nullptr;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VCheckPointStat* statistic = StatAt(GetNext(pos));
        if (skipUsed && statistic->IsUsed()) {
            if (tracing)
                trace->stream << "  Checkopoint " << TraceName(*statistic) << "is already used, score for this is "
                              << statistic->GetDeviation(target, nullptr) << "\n";
            continue;
        }
        const float score = statistic->GetDeviation(target, trace);
        // The strict test keeps the earlier statistic, in list order, on a tie.
        const bool better = score < bestScore;
        if (better) {
            bestScore = score;
            best = statistic;
        }
        if (tracing)
            trace->stream << "  + Checkpoint " << TraceName(*statistic) << "has score " << score
                          << (better ? ". So far the best point." : "") << "\n";
    }
    if (best) {
        if (open)
            trace->stream << "Beste punkt er " << best->GetName() << "\n";
        WriteBestValues(trace, *best);
        // Only the winner gets its score set.
        best->SetScore(bestScore);
    }
    if (open)
        trace->stream << "Beste score var " << bestScore << "\n\n\n";
    return best;
}

void VCheckPointStatList::WriteTraceHeader(XCheckpointTrace* trace) const
{
    using namespace checkpointstat_detail;
    // The flag is shared by every list, so only the first list traced at level 1 writes a header.
    if (g_traceHeaderWritten || !trace || !trace->Writes(1))
        return;
    g_traceHeaderWritten = true;
    trace->stream << "====================================\n";
    trace->stream << "Antall treninger: " << m_nTrainingsUsed << "\n";
    int number = 1;
    // From the tail, numbering from 1.
    for (POSITION pos = GetTailPosition(); pos; ++number) {
        const VCheckPointStat* statistic = StatAt(GetPrev(pos));
        trace->stream << "  #" << number << " " << TraceName(*statistic) << ", avg. time=" << statistic->GetAverage()
                      << "\n";
    }
    trace->stream << "\n";
}

// Values not above 0 are listed but left out of the mean.
void VCheckPointStatList::WriteBestValues(XCheckpointTrace* trace, const VCheckPointStat& best)
{
    if (!trace || !trace->Writes(1))
        return;
    const CArray<float, float>& values = best.GetValues();
    double sum = 0;
    int positive = 0;
    for (int i = 0; i < (int)values.GetSize(); ++i) {
        trace->stream << "  " << i + 1 << "=" << values[i] << "\n";
        if (values[i] > 0) {
            sum += values[i];
            ++positive;
        }
    }
    if (positive > 0)
        trace->stream << "  Avg=" << (float)(sum / positive) << "\n";
}

// ---- VTrailTypeCheckPointStats

VCheckPointStatList* VTrailTypeCheckPointStats::FindList(WORD trailId) const
{
    for (const auto& list : m_lists)
        if (list->GetTrailId() == trailId)
            return list.get();
    return nullptr;
}

VCheckPointStatList* VTrailTypeCheckPointStats::Collect(const VEntryList& entries, WORD trailId)
{
    VCheckPointStatList* list = FindList(trailId);
    if (!list) {
        // The holder takes one list more than its capacity.
        if ((int)m_lists.size() > m_nCapacity)
            return nullptr;
        m_lists.push_back(std::make_unique<VCheckPointStatList>(trailId));
        list = m_lists.back().get();
    }
    // A list is returned only when this call counted at least two entries; a list that falls short
    // stays held with the times it gathered.
    return list->CollectEntries(entries, trailId) >= 2 ? list : nullptr;
}
