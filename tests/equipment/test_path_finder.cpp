// The pathfinder's search: inclusive bounds on skill, distance, time and altitude, the chosen
// bikes, the time kind, the entry filters, the trails usable today, and the statistics of the
// rides found, minima above any fixed start included.
#include <gtest/gtest.h>

#include <functional>

#include "core/VAttribute.h"
#include "equipment/VPathFinder.h"
#include "equipment/VTrail.h"
#include "equipment_test_support.h"
#include "log/VEntryBiking.h"

namespace {

using namespace equipment_test;

// Bike ids. The default criteria choose only kRacer, so a ride on kTourer is left out.
constexpr WORD kRacer = 1;
constexpr WORD kTourer = 2;

class PathFinderTest : public CoreTest {
protected:
    // Default criteria shared by every test: skill 3 to 5, 20 to 30 km, altitude 100 to 500 and
    // one to two hours, on the racer only.
    void SetUp() override
    {
        CoreTest::SetUp();
        m_criteria.minLevel = 3;
        m_criteria.maxLevel = 5;
        m_criteria.minDistance = 20;
        m_criteria.maxDistance = 30;
        m_criteria.minAltitude = 100;
        m_criteria.maxAltitude = 500;
        m_criteria.minTime = 3600;
        m_criteria.maxTime = 7200;
        m_criteria.bikeIds = {kRacer};
    }
    VTrail* AddTrail(const char* name, int level)
    {
        auto* trail = new VTrail;
        trail->SetName(name);
        trail->SetLevel((WORD)level);
        // The rides refer to the trail through GetID, read after the trail is in the list.
        trails.Insert(trail);
        return trail;
    }
    // A ride of the trail on the bike, with its total time an hour above its exercise time.
    VEntryBiking* Ride(const VTrail* trail, float km, float seconds, float altitude = 200, WORD bike = kRacer)
    {
        auto* ride = new VEntryBiking;
        // The day cycles through 1 to 28 by ride count, so the first 28 rides fall on different
        // valid days of one month.
        ride->SetDateTime(VDateTime(1 + (int)rides.GetCount() % 28, 5, 2018));
        ride->SetBlank(FALSE);
        ride->SetTrailId(trail->GetID());
        ride->SetBikeID(bike);
        ride->SetDistance(km);
        ride->SetExerciseTime(seconds);
        // The total time is always an hour above the exercise time, so the time kind alone decides
        // some cases below.
        ride->SetTotalTime(seconds + 3600);
        ride->SetAltitude(altitude);
        rides.AddEntry(ride);
        return ride;
    }
    std::vector<CString> Found()
    {
        // Runs the search again on each call, replacing m_found. The names come back in the order
        // found, which the tests expect to be sorted by name.
        FindPathTrails(rides, trails, m_criteria, m_found);
        std::vector<CString> names;
        for (const auto& row : m_found)
            names.push_back(row->GetTrail()->GetName());
        return names;
    }

    OwningList<VTrailList> trails;
    OwningList<VEntryBikingList> rides;
    VPathCriteria m_criteria;
    std::vector<std::unique_ptr<FoundTrail>> m_found;
};

TEST_F(PathFinderTest, EveryBoundIsInclusiveAndEachCriterionLeavesRidesOut)
{
    VTrail* low = AddTrail("Low", 3);
    VTrail* high = AddTrail("High", 5);
    VTrail* easy = AddTrail("Easy", 2);
    VTrail* hard = AddTrail("Hard", 6);
    Ride(low, 20, 3600, 100);       // on every lower bound
    Ride(high, 30, 7200, 500);      // on every upper bound
    Ride(easy, 25, 5000);
    Ride(hard, 25, 5000);
    // The trails by name. With the exercise time both fit; the total time is an hour longer.
    m_criteria.useExerciseTime = TRUE;
    // Low sits on every lower bound and High on every upper one, so both are kept. Easy, at level
    // 2, and Hard, at 6, fall outside 3 to 5. Low is second by name, hence m_found[1].
    EXPECT_EQ(Found(), (std::vector<CString>{"High", "Low"}));
    EXPECT_EQ(m_found[1]->GetStatistics().GetTrailId(), low->GetID());
    m_criteria.useExerciseTime = FALSE;
    // By total time High takes 7200 + 3600 = 10800 s, over the 7200 bound, while Low's 3600 + 3600
    // = 7200 sits on it.
    EXPECT_EQ(Found(), std::vector<CString>{"Low"});
    m_criteria.maxTime = 10800;
    // Raising the bound to 10800 puts High exactly on it, so it is found again.
    EXPECT_EQ(Found(), (std::vector<CString>{"High", "Low"}));

    struct Case {
        const char* what;
        std::function<void(VPathCriteria&, VEntryBiking&)> change;
    };
    const Case cases[] = {
        {"a bike not chosen", [](VPathCriteria&, VEntryBiking& r) { r.SetBikeID(kTourer); }},
        {"a distance too long", [](VPathCriteria&, VEntryBiking& r) { r.SetDistance(30.1f); }},
        {"an altitude too high", [](VPathCriteria&, VEntryBiking& r) { r.SetAltitude(500.5f); }},
        {"not selected", [](VPathCriteria& c, VEntryBiking& r) {
             c.selectedOnly = TRUE;
             r.SetSelected(0);
         }},
        {"dropped out", [](VPathCriteria& c, VEntryBiking& r) {
             c.noDroppedOut = TRUE;
             r.SetFlag(VEntry::FlagDroppedOut, TRUE);
         }},
    };
    // Each case starts again from this copy, so no change leaks into the next case.
    const VPathCriteria base = m_criteria;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        rides.DeleteAll();
        m_criteria = base;
        // The ride lies inside every bound and is selected, so it is found; the one change after
        // that must leave nothing.
        VEntryBiking* ride = Ride(low, 25, 5000);
        ride->SetSelected(1);
        EXPECT_EQ(Found(), std::vector<CString>{"Low"});
        c.change(m_criteria, *ride);
        EXPECT_TRUE(Found().empty());
    }
}

TEST_F(PathFinderTest, TheStatisticsOfARideHaveBothTimesAndMinimaFromTheFirstRide)
{
    VTrail* loop = AddTrail("Loop", 4);
    m_criteria.maxTime = 40 * 3600.0f;
    m_criteria.useExerciseTime = TRUE;
    Ride(loop, 20, 30 * 3600.0f, 150);
    Ride(loop, 30, 36 * 3600.0f, 350);
    ASSERT_EQ(Found(), std::vector<CString>{"Loop"});
    const VPathFinder& s = m_found[0]->GetStatistics();
    EXPECT_EQ(s.GetCount(), 2);
    // The rows are exercise time, total time, distance and altitude. The columns run low, middle
    // and high, and the middle is the mean of the two rides: (20 + 30) / 2 = 25 km, and (30 + 36)
    // / 2 = 33 h.
    const float expected[VPathFinder::Kinds][VPathFinder::Statistics] = {
        {30 * 3600.0f, 33 * 3600.0f, 36 * 3600.0f},
        {31 * 3600.0f, 34 * 3600.0f, 37 * 3600.0f},
        {20, 25, 30},
        {150, 250, 350},
    };
    for (int kind = 0; kind < VPathFinder::Kinds; ++kind)
        for (int statistic = 0; statistic < VPathFinder::Statistics; ++statistic)
            EXPECT_FLOAT_EQ(s.GetValue(kind, statistic), expected[kind][statistic]) << kind << "/" << statistic;
    // A kind index one past the last gives 0.
    EXPECT_EQ(s.GetValue(VPathFinder::Kinds, 0), 0);
}

TEST_F(PathFinderTest, ByTheObjectPropertiesOnlyTrailsUsableTodayAreFound)
{
    // Today is 21 June 2018.
    VTrail* disabled = AddTrail("Disabled", 4);
    disabled->GetActivePeriods().SetAttribute(1, VAttribute::kindActive);
    VTrail* winter = AddTrail("Winter", 4);
    // The winter period ends before today; the summer period added next spans today.
    ASSERT_TRUE(winter->GetActivePeriods().AddPeriod(VDate(1, 1, 2018), VDate(31, 3, 2018)));
    VTrail* summer = AddTrail("Summer", 4);
    summer->GetActivePeriods().AddPeriod(VDate(1, 6, 2018), VDate(31, 8, 2018));
    for (const VTrail* trail : {disabled, winter, summer})
        Ride(trail, 25, 5000);
    m_criteria.useExerciseTime = TRUE;
    // Without usableToday the active periods are ignored, and all three trails are found by name.
    EXPECT_EQ(Found(), (std::vector<CString>{"Disabled", "Summer", "Winter"}));
    m_criteria.usableToday = TRUE;
    // Only the trail whose period covers today remains.
    EXPECT_EQ(Found(), std::vector<CString>{"Summer"});
}

} // namespace
