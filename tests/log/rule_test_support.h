// Helpers of the rule tests: a small document of the lists that rules look objects up in, the
// rule context over them, and four entries (a ride, a run, a weight-lifting session and a
// user-sport entry) whose values every criterion can be tested against.
#pragma once

#include <memory>

#include "core/VRating.h"
#include "equipment/VBike.h"
#include "equipment/VComputer.h"
#include "equipment/VMonitor.h"
#include "equipment/VTire.h"
#include "equipment/VTrail.h"
#include "equipment/VUsageObject.h"
#include "equipment/VWheel.h"
#include "log/VEntryBiking.h"
#include "log/VEntryRunning.h"
#include "log/VEntryWeight.h"
#include "log/VRuleSet.h"
#include "log/VSelectList.h"
#include "log/VUserSport.h"
#include "tests/log/diary_test_support.h"

namespace rule_test {

using namespace diary_test;

// Ids of the fixture's entries.
enum EntryId : WORD { rideId = 1, runId = 2, liftId = 3, userId = 4 };

class RuleTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        MakeObjects();
        MakeEntries();
        context = {&computers, &equipment, &monitors, &wheels, &selectGroups, &ratings,
                   &trails,    &bikes,     &tires,    &tireTypes};
    }

    // A rule of a rule set of the kind, with its criterion.
    static std::unique_ptr<VRuleEntry> MakeRule(int criterion, int kind = VRule::kindSelection)
    {
        return std::make_unique<VRuleEntry>(kind, criterion);
    }

    Owned<VComputerList> computers;
    Owned<VUsageObjectList> equipment;
    Owned<VMonitorList> monitors;
    Owned<VWheelList> wheels;
    Owned<VSelectList> selectGroups;
    Owned<VRatingList> ratings;
    Owned<VTrailList> trails;
    Owned<VBikeList> bikes;
    Owned<VTireList> tires;
    Owned<VTireTypeList> tireTypes;
    XRuleContext context;

    VEntryBiking ride;
    VEntryRunning run;
    VEntryWeight lift;
    VEntryUser user;

private:
    template <class Record, class List>
    static Record* Add(List& list, WORD id)
    {
        auto* record = new Record;
        record->SetID(id);
        list.Insert(record);
        return record;
    }

    void MakeObjects()
    {
        Add<VBike>(bikes, 1)->SetWheelClass(3);
        Add<VBike>(bikes, 2)->SetWheelClass(1);
        VTrail* indoor = Add<VTrail>(trails, 1);
        indoor->SetLevel(4);
        indoor->SetFlag(VTrail::flagStationary, TRUE);
        VTrail* stages = Add<VTrail>(trails, 2);
        stages->SetLevel(2);
        stages->SetFlag(VTrail::flagMultipleStage, TRUE);
        Add<VRating>(ratings, 1)->SetValue(2.5f);
        Add<VMonitor>(monitors, 1);
        Add<VTireType>(tireTypes, 1)->SetClass(2);
        Add<VTireType>(tireTypes, 2)->SetClass(4);
        Add<VTire>(tires, 1)->SetTypeID(1);
        Add<VTire>(tires, 2)->SetTypeID(2);
        // The ride used a front wheel of class 3 and a back wheel of class 1.
        VWheel* front = Add<VWheel>(wheels, 1);
        front->SetPosition(1);
        front->SetClass(3);
        front->SetUsage(rideId, TRUE);
        VWheel* back = Add<VWheel>(wheels, 2);
        back->SetPosition(2);
        back->SetClass(1);
        back->SetUsage(rideId, TRUE);
        Add<VWheel>(wheels, 3)->SetPosition(1);
        Add<VComputer>(computers, 1)->SetUsage(rideId, TRUE);
        Add<VComputer>(computers, 2);
        Add<VUsageObject>(equipment, 1)->SetUsage(rideId, TRUE);
        auto* group = new VSelectGroup((WORD)10);
        group->SetID(1);
        group->SetMember(TRUE, rideId);
        selectGroups.Insert(group);
    }

    void MakeEntries()
    {
        // A ride on 31 May 2018 at 18:00 in metric units, calories in kcal.
        ride.SetID(rideId);
        ride.SetDateTime(VDateTime(31, 5, 2018, 64800));
        ride.SetBlank(FALSE);
        ride.SetBikeID(1);
        ride.SetTrailId(1);
        ride.SetTrainingTypeId(3);
        ride.SetRatingId(1);
        ride.SetWeatherId(4);
        ride.SetRoadConditionId(5);
        ride.SetDistance(40);
        ride.SetOdo(FALSE, 1000);
        ride.SetOdo(TRUE, 1042);
        ride.SetExerciseTime(3600);
        ride.SetTotalTime(4000);
        ride.SetSleepTime(28800);
        ride.SetAltitude(500);
        ride.SetMetric(6, FALSE);
        ride.SetFlag(VEntry::FlagNoCalories, FALSE);
        ride.SetCalories(800);
        ride.SetMaxTemperature(25);
        ride.SetMinTemperature(15);
        auto* zone = new VHrmData;
        zone->SetTimeOver(600);
        zone->SetTimeIn(2400);
        zone->SetTimeUnder(600);
        ride.GetZones().AddZone(zone);
        ride.SetHrmAverageRate(140);
        ride.SetRecoveryRate(65531);
        ride.SetHrmRecoveryTime(90);
        ride.SetMonitorId(1);
        ride.SetTireId(1, TRUE);
        ride.SetTireId(2, FALSE);
        ride.SetDescription("Hilly ride with Anna");
        auto* result = new VEntryResult;
        result->SetPosition(3);
        ride.SetResult(result);
        ride.SetFlag(VEntry::FlagReverseTrail, TRUE);
        ride.SetFlag(VEntry::FlagHrmError, TRUE);
        ride.SetFlag(VEntry::FlagHrmRecording, TRUE);
        ride.GetAttachments().AddTail(new VObjectAttachment);

        // A run of 10 miles on trail 2, 1 June 2018, without heart rate or temperature.
        run.SetID(runId);
        run.SetDateTime(VDateTime(1, 6, 2018, 25200));
        run.SetBlank(FALSE);
        run.SetTrailId(2);
        run.SetShoeId(6);
        run.SetMetric(0, FALSE);
        run.SetDistance(10);
        run.SetExerciseTime(3000);
        run.SetFlag(VEntry::FlagNoHrmData, TRUE);
        run.SetFlag(VEntry::FlagNoTemperature, TRUE);
        run.SetDescription("easy run");

        // Weight lifting of training types 4 and 7.
        lift.SetID(liftId);
        lift.SetBlank(FALSE);
        for (WORD type : {4, 7}) {
            auto* line = new VSingleWorkout;
            line->SetTypeId(type);
            lift.GetWorkouts().AddTail(line);
        }

        // A user sport that records a distance and a user object, but no altitude.
        user.SetID(userId);
        user.SetSportType(6);
        user.SetBlank(FALSE);
        user.SetFieldFlags(0x0005);
        user.SetDistance(5);
        user.SetObjectId(8, 8);
        user.SetAltitude(300);
        user.SetFlag(VEntry::FlagNoAltitude, FALSE);
    }
};

} // namespace rule_test
