// Deleting a catalogue object from the objects manager: the question and its replacement, the
// refusal under enforced integrity, and the repair of every reference in a database of biking,
// weight-lifting and user-sport entries, accounts, a computer, a monitor, a goal, a report
// template, a rule group and equipment.
#include <functional>
#include <string>

#include "core/VRating.h"
#include "equipment/VBike.h"
#include "equipment/VComputer.h"
#include "equipment/VEquipment.h"
#include "equipment/VMaintenance.h"
#include "equipment/VMonitor.h"
#include "equipment/VObjectDeletion.h"
#include "equipment/VTraining.h"
#include "equipment/VUserObject.h"
#include "equipment/VWeather.h"
#include "log/VAccount.h"
#include "log/VEntryBiking.h"
#include "log/VEntryWeight.h"
#include "log/VGoal.h"
#include "log/VRule.h"
#include "log/VRuleSet.h"
#include "log/VSelectList.h"
#include "log/VUserSport.h"
#include "manage/objects/DlgDeleteObject.h"
#include "report/engine/VReportList.h"
#include "report/other/VBikeReport.h"
#include "select/SelectCriteriaIds.h"
#include "tests/log/entry_test_support.h"
#include "tests/manage_objects/objects_sheet_support.h"

using namespace objects_test;

namespace {

// Tests object deletion through DlgDeleteObject::DeleteObject against a document that SetUp fills
// with bikes, ratings, weight trainings, user objects and road conditions, entries of three
// sports, and many other holders of bike ids. Delete presets the manager's type and sport and then
// calls the static deletion. OnDeleteDialog queues the delete dialog's expected question and, when
// asked, a replacement picked in the selection dialog, so it has to be called before Delete. One
// test checks every reference to Road after Road is deleted. A parameterized suite then runs each
// DeletionCase on a freshly built fixture and checks the object's presence, the entries' unchanged
// selection flags, and either zero remaining uses or a fully selected list. kUserSport is the
// sport number given to the user objects and paddling entries.
constexpr int kUserSport = 6;

class ObjectDeletionTest : public ObjectSheetTest {
public:
    void SetUp() override
    {
        ObjectSheetTest::SetUp();
        road = Add(m_doc.GetBikeList(), new VBike("Road"));
        mtb = Add(m_doc.GetBikeList(), new VBike("Mtb"));
        // Road becomes the default bike of slot 0, which its deletion has to clear.
        m_doc.GetBikeList().SetDefault(0, road->GetID());
        good = Add(m_doc.GetRatingList(), new VRating("Good"));
        fair = Add(m_doc.GetRatingList(), new VRating("Fair"));
        bench = AddTraining("Bench", VEntry::SportWeight);
        squat = AddTraining("Squat", VEntry::SportWeight);
        kayak = AddUserObject("Red one");
        canoe = AddUserObject("Blue one");
        // Paddle is of another user type, so the selection dialog offers only Blue one as the
        // kayak's replacement.
        AddUserObject("Paddle")->SetObjectType(ObjectTypeFirstUser + 1);   // never offered for a kayak
        wet = Add(m_doc.GetRoadConditionList(), new VRoadCondition(VEntry::SportBiking));
        wet->SetName("Wet");
        dry = Add(m_doc.GetRoadConditionList(), new VRoadCondition(VEntry::SportBiking));
        dry->SetName("Dry");

        // Three rides on Road (the second not selected), one on Mtb; two rated Good.
        for (int day : {1, 2, 3, 4}) {
            auto* ride = entry_test::MakeEntry<VEntryBiking>(day, 5);
            ride->SetBikeID(day < 4 ? road->GetID() : mtb->GetID());
            ride->SetObjectId(ObjectTypeRating, day <= 2 ? good->GetID() : 0);
            ride->SetObjectId(ObjectTypeRoadCondition, day == 1 ? wet->GetID() : 0);
            ride->SetSelected(day == 2 ? 0 : 1);
            m_doc.GetEntryList(VEntry::SportBiking)->AddEntry(ride);
        }
        // A weight-lifting entry of two bench lines and a squat line, rated Good, not selected.
        auto* lifting = entry_test::MakeEntry<VEntryWeight>(5, 5);
        // Bench appears on two lines of one entry, and the question counts it as "in use by 2
        // trainings".
        for (VKiroObject* type : {bench, bench, squat}) {
            auto* line = new VSingleWorkout;
            line->SetTypeId(type->GetID());
            lifting->GetWorkouts().AddTail(line);
        }
        lifting->SetRating(good->GetID());
        lifting->SetSelected(0);
        m_doc.GetEntryList(VEntry::SportWeight)->AddEntry(lifting);
        // Two user-sport entries: one keeps a user object and a rating, one has no such fields.
        VEntryUserList& paddling = m_doc.GetUserSportList(0);
        paddling.GetSport().SetObjectType(ObjectTypeFirstUser);
        // Only the first entry sets the object and rating field bits; both entries store the kayak
        // and Good ids, but only the first one counts, which gives Red one 1 use and Good 4 (two
        // rides, the lifting entry and this one).
        for (WORD flags : {WORD((1 << VUserSport::fieldObject) | (1 << VUserSport::fieldRating)), WORD(0)}) {
            auto* entry = entry_test::MakeEntry<VEntryUser>(flags ? 6 : 7, 5);
            entry->SetSportType(kUserSport);
            entry->SetFieldFlags(flags);
            entry->StoreObjectId(ObjectTypeFirstUser, kayak->GetID());
            entry->StoreObjectId(ObjectTypeRating, good->GetID());
            entry->SetSelected(0);
            paddling.AddEntry(entry);
        }

        auto* account = new VAccount;
        account->SetBikeID(road->GetID());
        m_doc.GetAccountList().Add(account);
        auto* computer = new VComputer;
        // Two wheel sizes are added, so exactly one, Mtb's, should survive Road's deletion.
        computer->GetWheelSizes().Add(VComputerSize(road->GetID(), 2100));
        computer->GetWheelSizes().Add(VComputerSize(mtb->GetID(), 2050));
        m_doc.GetComputerList().Insert(computer);
        auto* monitor = new VMonitor;
        monitor->SetCorrection(road->GetID(), 2100);
        m_doc.GetMonitorList().Insert(monitor);
        auto* goal = new VGoal;
        goal->SetRefType(ObjectTypeBike);
        // The goal refers to both bikes; after deletion only Mtb's id should remain.
        goal->GetReferences().Add(road->GetID());
        goal->GetReferences().Add(mtb->GetID());
        m_doc.GetGoalList().Insert(goal);
        report = new VBikeReport;
        report->SetName("Bikes");
        report->GetBikeIds().Add(road->GetID());
        m_doc.GetReportTemplateList().Insert(report);
        auto* group = new VSelectGroup(VRuleSetList::kindSelection);
        group->GetRuleList()->AddRuleSet(BikeRules(VRule::kindSelection));
        m_doc.GetSelectList().Insert(group);
        auto* maintenance = new VMaintType;
        maintenance->SetObjectKind(MaintKindBike);
        maintenance->AddObject(road->GetID());
        m_doc.GetMaintTypeList().Insert(maintenance);

        // A bike rack on Road; a wheel whose id is Road's, which the rack's wheel item keeps.
        auto* bikeType = new VEquipmentType("Racks");
        bikeType->SetObjectKind(VEquipmentType::kindBike);
        m_doc.GetEquipmentTypeList().Insert(bikeType);
        auto* wheelType = new VEquipmentType("Reflectors");
        wheelType->SetObjectKind(VEquipmentType::kindWheel);
        m_doc.GetEquipmentTypeList().Insert(wheelType);
        // Both items attach the number of Road's id, but only the bike-kind rack's attachment
        // means Road, so the reflector's stays after deletion.
        rack = AddItem("Rack", bikeType->GetID());
        reflector = AddItem("Reflector", wheelType->GetID());
        VRuleSetList rules(VRuleSetList::kindOverride);
        rules.AddRuleSet(BikeRules(VRuleSetList::kindOverride));
        rack->SetRuleSetList(&rules);

        // A trail on Wet roads composed of a climb and a descent; another trail also climbs.
        climb = AddSection("Climb");
        descent = AddSection("Descent");
        trail = AddTrail("Loop");
        trail->SetDefaultRoadCondition(wet->GetID());
        trail->GetTopography().AddSection(climb->GetID(), 1, -1);
        trail->GetTopography().AddSection(descent->GetID(), 1, -1);
        VTrail* hill = AddTrail("Hill");
        hill->GetTopography().AddSection(climb->GetID(), 1, -1);
        // Each composed trail adds one use to each of its sections: Climb ends at 2 and Descent at
        // 1, so deleting Loop should leave 1 and 0.
        for (VTrail* composed : {trail, hill})
            m_doc.GetTrailSectionList().AdjustUseCounts(composed->GetTopography(), TRUE);
    }

    CKiroDoc& Doc() { return m_doc; }
    void ExpectBox(const char* text) { Box(text); }
    // Builds a deletion over entry-list slots 1 to kSportSlots - 1, leaving slot 0 unset, and
    // returns how many uses of the id it finds.
    int CountUse(int type, WORD id)
    {
        VObjectDeletion deletion;
        // Starts at 1 because slot 0 is not filled from the document.
        for (int sport = 1; sport < VObjectDeletion::kSportSlots; ++sport)
            deletion.m_pEntryLists[sport] = m_doc.GetEntryList(sport);
        return deletion.CountUse(type, id);
    }

    template <class List, class Object>
    static Object* Add(List& list, Object* object)
    {
        list.Insert(object);
        return object;
    }
    VKiroObject* AddTraining(const char* name, int sport)
    {
        // A weight sport gets a VWeightTraining and any other sport a plain VTraining.
        VKiroObject* type = sport == VEntry::SportWeight ? static_cast<VKiroObject*>(new VWeightTraining) : new VTraining;
        type->SetName(name);
        type->SetSport((WORD)sport);
        return Add(m_doc.GetTrainingList(), type);
    }
    VUserObject* AddUserObject(const char* name)
    {
        auto* object = new VUserObject(kUserSport);
        object->SetObjectType(ObjectTypeFirstUser);
        object->SetName(name);
        return Add(m_doc.GetUserObjectList(), object);
    }
    VEquipment* AddItem(const char* name, WORD typeId)
    {
        auto* item = new VEquipment(name);
        item->SetType(typeId);
        item->AttachObject(road->GetID());
        m_doc.GetEquipmentList().Insert(item);
        return item;
    }
    // A rule set of the kind whose one rule names Road.
    VRuleSet* BikeRules(int kind)
    {
        auto* set = new VRuleSet(kind, VEntry::SportBiking);
        auto* rule = new VRuleEntry(VRule::kindSelection, VRule::critBikes);
        rule->AddId(road->GetID());
        set->InsertRule(-1, rule);
        return set;
    }

    std::vector<WORD> BikeIds() const
    {
        std::vector<WORD> ids;
        VEntryList* rides = m_doc.GetEntryList(VEntry::SportBiking);
        for (POSITION pos = rides->GetHeadPosition(); pos;)
            ids.push_back(static_cast<VEntryBiking*>(VEntryList::EntryAt(rides->GetNext(pos)))->GetBikeID());
        return ids;
    }
    // Reads the selection flag of every entry in slots 1, 5 and 6, in that order; it starts as 1,
    // 0, 1, 1, then 0, then 0, 0.
    std::vector<int> Flags() const
    {
        std::vector<int> flags;
        for (int sport : {1, 5, 6}) {
            VEntryList* entries = m_doc.GetEntryList(sport);
            for (POSITION pos = entries->GetHeadPosition(); pos;)
                flags.push_back(VEntryList::EntryAt(entries->GetNext(pos))->IsSelected());
        }
        return flags;
    }
    VEntryWeight& Lifting() const
    {
        VEntryList* list = m_doc.GetEntryList(VEntry::SportWeight);
        return *static_cast<VEntryWeight*>(VEntryList::EntryAt(list->GetHead()));
    }
    VEntryUser& Paddling(int index) const
    {
        // The const_cast lets this const helper reach the paddling list through the document's
        // accessor.
        VEntryUserList& list = const_cast<CKiroDoc&>(m_doc).GetUserSportList(0);
        return *VEntryUserList::UserEntryAt(list.GetAt(list.FindIndex(index)));
    }
    std::vector<WORD> LineTypes() const
    {
        std::vector<WORD> ids;
        const CObList& lines = Lifting().GetWorkouts();
        for (POSITION pos = lines.GetHeadPosition(); pos;)
            ids.push_back(VEntryWeight::WorkoutAt(lines.GetNext(pos))->GetTypeId());
        return ids;
    }

    // Deletes the object of the type and sport as the manager's Delete does.
    BOOL Delete(int type, int sport, VKiroObject* object)
    {
        m_manager.PresetType(type, sport);
        return DlgDeleteObject::DeleteObject(m_manager, *object);
    }
    // The delete dialog's script: chooses the named replacement (none: nullptr), then answers.
    void OnDeleteDialog(const char* question, const char* replacement, int answer, bool canReplace = true)
    {
        AfxDialogScript& script = m_driver.OnDialog(IDD_DELETE_OBJECT).Do([=](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Delete object");
            if (question) {
                EXPECT_EQ(v.Text(IDC_DELETE_OBJECT_QUESTION), question);
            }
            EXPECT_EQ(v.Text(IDC_DELETE_OBJECT_REPLACEMENT), "No object selected");
            EXPECT_EQ(v.IsEnabled(IDC_DELETE_OBJECT_REPLACE), canReplace);
        });
        if (replacement) {
            // Replace opens the selection dialog, which must offer exactly one other object of the
            // same type and sport.
            script.Click(IDC_DELETE_OBJECT_REPLACE);
            m_driver.OnDialog(IDD_SELECT_ON_OBJECT)
                .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowCount(IDC_OBJECT_LIST), 1); })
                .Select(IDC_OBJECT_LIST, replacement)
                .Click(IDOK);
            // After the choice, the dialog's label shows the chosen replacement's name.
            script.Do([=](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_DELETE_OBJECT_REPLACEMENT), replacement); });
        }
        script.Answer(answer);
    }

    VBike* road = nullptr;
    VBike* mtb = nullptr;
    VRating* good = nullptr;
    VRating* fair = nullptr;
    VKiroObject* bench = nullptr;
    VKiroObject* squat = nullptr;
    VUserObject* kayak = nullptr;
    VUserObject* canoe = nullptr;
    VRoadCondition* wet = nullptr;
    VRoadCondition* dry = nullptr;
    VBikeReport* report = nullptr;
    VEquipment* rack = nullptr;
    VEquipment* reflector = nullptr;
    VTrail* trail = nullptr;
    VTrailSection* climb = nullptr;
    VTrailSection* descent = nullptr;
};

TEST_F(ObjectDeletionTest, ABikeInUseGoesWithEveryReferenceToIt)
{
    const WORD roadId = road->GetID();
    // The flags are captured before deletion so the test can show that the deletion leaves entry
    // selection alone.
    const std::vector<int> flags = Flags();
    OnDeleteDialog("The object 'Road'\nis in use by 3 trainings.\nIs it OK to delete it?", nullptr, IDOK);
    EXPECT_TRUE(Delete(ObjectTypeBike, 0, road));

    EXPECT_EQ(m_doc.GetBikeList().GetByID(roadId), nullptr);
    // Road's three rides fall back to bike id 0, while Mtb's ride keeps its id.
    EXPECT_EQ(BikeIds(), (std::vector<WORD>{0, 0, 0, mtb->GetID()}));
    EXPECT_EQ(Flags(), flags);
    EXPECT_FALSE(m_doc.GetBikeList().HasDefault(0));
    EXPECT_EQ(VAccountList::AccountAt(m_doc.GetAccountList().GetHead())->GetBikeID(), 0);
    const VComputer* computer = VComputerList::ComputerAt(m_doc.GetComputerList().GetHead());
    // Of the two wheel sizes, only Mtb's is left.
    EXPECT_EQ(computer->GetWheelSizes().GetSize(), 1);
    EXPECT_FALSE(VMonitorList::MonitorAt(m_doc.GetMonitorList().GetHead())->HasCorrection(roadId));
    const CWordArray& goalBikes = VGoalList::GoalAt(m_doc.GetGoalList().GetHead())->GetReferences();
    ASSERT_EQ(goalBikes.GetSize(), 1);
    EXPECT_EQ(goalBikes[0], mtb->GetID());
    EXPECT_EQ(report->GetBikeIds().GetSize(), 0);
    const VSelectGroup* group = VSelectList::GroupAt(m_doc.GetSelectList().GetHead());
    EXPECT_FALSE(group->GetRuleList()->GetRuleSet(0)->GetRule(0)->HasId(roadId));
    EXPECT_FALSE(rack->GetRuleSetList()->GetRuleSet(0)->GetRule(0)->HasId(roadId));
    EXPECT_FALSE(VMaintTypeList::TypeAt(m_doc.GetMaintTypeList().GetHead())->HasObject(roadId));
    // The rack loses Road, while the wheel-kind reflector keeps the same number at index 0.
    EXPECT_EQ(rack->FindObject(roadId), -1);
    EXPECT_EQ(reflector->FindObject(roadId), 0);
    // The deletion must not leave autosave suspended afterwards.
    EXPECT_FALSE(m_doc.GetSetup().IsAutosaveSuspended());
}

// One deletion on a fresh database: what to delete, the user's answers, and what must hold after.
struct DeletionCase {
    const char* name;
    int type;
    int sport;
    // Picks the object to delete from a fixture built only for this case.
    std::function<VKiroObject*(ObjectDeletionTest&)> object;
    // Queues the dialogs and messages the deletion is expected to show, or changes the fixture
    // first.
    std::function<void(ObjectDeletionTest&)> answers;
    BOOL deleted;
    std::function<void(ObjectDeletionTest&)> check;
};

// Google Test uses this to print the case by its name in failure messages.
void PrintTo(const DeletionCase& c, std::ostream* out) { *out << c.name; }

class ObjectDeletionCase : public ObjectDeletionTest, public testing::WithParamInterface<DeletionCase> {};

TEST_P(ObjectDeletionCase, RepairsWhatReferredToTheObject)
{
    const DeletionCase& c = GetParam();
    VKiroObject* object = c.object(*this);
    const WORD id = object->GetID();
    // The list is fetched before deletion so that its contents can be checked afterwards.
    VKiroObjectList* list = m_doc.GetObjectList(c.type);
    const std::vector<int> flags = Flags();
    c.answers(*this);
    EXPECT_EQ(Delete(c.type, c.sport, object), c.deleted);
    EXPECT_EQ(list->GetByID(id) == nullptr, c.deleted != FALSE);
    EXPECT_EQ(Flags(), flags);
    if (c.deleted) {
        // After a deletion, nothing in the entry lists may still use the old id.
        EXPECT_EQ(CountUse(c.type, id), 0);
    } else {
        // When nothing is deleted, every object in the list has to be selected.
        EXPECT_EQ(list->CountSelected(1), (int)list->GetCount());
    }
    c.check(*this);
}

const DeletionCase kDeletionCases[] = {
    {"UnusedGoesAtOnce", ObjectTypeRating, 0, [](auto& t) { return t.fair; }, [](auto&) {}, TRUE,
     [](auto& t) { EXPECT_EQ(t.Doc().GetRatingList().GetCount(), 1); }},
    {"CancelKeepsAll", ObjectTypeBike, 0, [](auto& t) { return t.road; },
     [](auto& t) { t.OnDeleteDialog(nullptr, nullptr, IDCANCEL); }, FALSE,
     [](auto& t) {
         const WORD road = t.road->GetID();
         EXPECT_EQ(t.BikeIds(), (std::vector<WORD>{road, road, road, t.mtb->GetID()}));
         EXPECT_EQ(t.report->GetBikeIds().GetSize(), 1);
         EXPECT_EQ(t.Doc().GetBikeList().GetDefault(0), road);
     }},
    {"ReplacementTakesTheEntries", ObjectTypeBike, 0, [](auto& t) { return t.road; },
     [](auto& t) { t.OnDeleteDialog(nullptr, "Mtb", IDOK); }, TRUE,
     [](auto& t) {
         const WORD mtb = t.mtb->GetID();
         EXPECT_EQ(t.BikeIds(), (std::vector<WORD>{mtb, mtb, mtb, mtb}));
         // Mtb's last use is still taken from the entries it now holds.
         EXPECT_EQ(t.mtb->GetLastUse(), VDateTime(4, 5, 2018, 0));
     }},
    {"EnforcedIntegrityRefuses", ObjectTypeBike, 0, [](auto& t) { return t.road; },
     [](auto& t) {
         // With integrity enforced, the deletion shows a message box instead of the delete dialog
         // and leaves Road on its rides.
         t.Doc().GetSetup().SetOption(VSetup::OptEnforceIntegrity, TRUE);
         t.ExpectBox("Unable to delete the selected bike 'Road'\ndue to enforced database integrity.");
     },
     FALSE, [](auto& t) { EXPECT_EQ(t.BikeIds()[0], t.road->GetID()); }},
    {"WeightLinesTakeTheReplacement", ObjectTypeTraining, VEntry::SportWeight, [](auto& t) { return t.bench; },
     [](auto& t) { t.OnDeleteDialog("The object 'Bench'\nis in use by 2 trainings.\nIs it OK to delete it?", "Squat", IDOK); },
     TRUE,
     [](auto& t) {
         const WORD squat = t.squat->GetID();
         // Both bench lines take Squat's id, and the squat line keeps it.
         EXPECT_EQ(t.LineTypes(), (std::vector<WORD>{squat, squat, squat}));
     }},
    {"RatingsOfEverySport", ObjectTypeRating, 0, [](auto& t) { return t.good; },
     [](auto& t) { t.OnDeleteDialog("The object 'Good'\nis in use by 4 trainings.\nIs it OK to delete it?", nullptr, IDOK); },
     TRUE,
     [](auto& t) {
         // The rating goes from every sport that holds it, while the paddling entry keeps its user
         // object.
         EXPECT_EQ(t.Lifting().GetRating(), 0);
         EXPECT_EQ(t.Paddling(0).GetObjectId(ObjectTypeRating), 0);
         EXPECT_EQ(t.Paddling(0).GetObjectId(ObjectTypeFirstUser), t.kayak->GetID());
     }},
    {"UserObjectOfItsOwnType", ObjectTypeFirstUser, kUserSport, [](auto& t) { return t.kayak; },
     [](auto& t) { t.OnDeleteDialog("The object 'Red one'\nis in use by 1 training.\nIs it OK to delete it?", "Blue one", IDOK); },
     TRUE, [](auto& t) { EXPECT_EQ(t.Paddling(0).GetObjectId(ObjectTypeFirstUser), t.canoe->GetID()); }},
    {"OnlyObjectOfItsSportHasNoReplacement", ObjectTypeRoadCondition, VEntry::SportBiking, [](auto& t) { return t.wet; },
     [](auto& t) {
         // Moving Dry to running leaves Wet as the only biking road condition, so Replace is
         // disabled and the trail's default is cleared to 0.
         t.dry->SetSport(VEntry::SportRunning);
         t.OnDeleteDialog("The object 'Wet'\nis in use by 1 training.\nIs it OK to delete it?", nullptr, IDOK, false);
     },
     TRUE, [](auto& t) { EXPECT_EQ(t.trail->GetDefaultRoadCondition(), 0); }},
    {"TrailsTakeTheReplacementRoadCondition", ObjectTypeRoadCondition, VEntry::SportBiking, [](auto& t) { return t.wet; },
     [](auto& t) { t.OnDeleteDialog(nullptr, "Dry", IDOK); }, TRUE,
     [](auto& t) { EXPECT_EQ(t.trail->GetDefaultRoadCondition(), t.dry->GetID()); }},
    {"ComposedTrailReleasesItsSections", ObjectTypeTrail, VEntry::SportBiking, [](auto& t) { return t.trail; },
     [](auto&) {}, TRUE,
     [](auto& t) {
         EXPECT_EQ(t.climb->GetUseCount(), 1);
         EXPECT_EQ(t.descent->GetUseCount(), 0);
     }},
};

// Each generated test is named after its case, for example
// Deletion/ObjectDeletionCase.RepairsWhatReferredToTheObject/CancelKeepsAll.
INSTANTIATE_TEST_SUITE_P(Deletion, ObjectDeletionCase, testing::ValuesIn(kDeletionCases),
                         [](const testing::TestParamInfo<DeletionCase>& info) { return std::string(info.param.name); });

} // namespace
