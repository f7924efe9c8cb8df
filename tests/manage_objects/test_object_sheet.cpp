// The object sheet: its pages per object type, its title, the general page's name, priority,
// colour and description, the list's selection, the trail sections' use counts and the document's
// notifications after a trail's length or altitude changed.
#include <functional>

#include "core/VRating.h"
#include "core/VValueList.h"
#include "equipment/VBike.h"
#include "equipment/VTraining.h"
#include "equipment/VUserObject.h"
#include "gui/afxmsg.h"
#include "log/VEntry.h"
#include "log/VEntryBiking.h"
#include "manage/objects/ObjectPageIds.h"
#include "tests/manage_objects/objects_sheet_support.h"
#include "views/TrailComposerIds.h"

using namespace objects_test;

namespace {

using ObjectSheet = ObjectSheetTest;

// Tests the object sheet opened by the fixture's Edit, which takes the object type, sport, object
// and an edit flag, and returns the button that closed the sheet; a flag of 0 gives a "New ..."
// title and 1 an "Edit ..." title. Each test queues a script with m_driver.OnSheet, optionally
// with the expected title, before calling Edit. Named sets the name of objects built without one.
// The trail tests use the support fixture's AddTrail, AddSection and WorkingCopy. The notification
// test routes the manager's altitude and distance hooks to the Record functions, which append to
// function-local static vectors that each case clears first.
VKiroObject* Named(VKiroObject* object, const char* name)
{
    object->SetName(name);
    return object;
}

TEST_F(ObjectSheet, ThePagesFollowTheObjectTypeAndTheTitleNamesIt)
{
    // The user type 8 is named "Kayaks", and the sheet's title shows it in lower case as "Edit
    // kayaks".
    m_doc.GetUserObjectList().SetTypeName(8, "Kayaks");
    struct Case {
        int type, sport, edit;
        std::function<VKiroObject*()> make;
        const char* title;
        std::vector<CString> tabs;
        UINT typePageControl;   // a control only the type's own page has (0: no type page)
    };
    const Case cases[] = {
        {ObjectTypeBike, 0, 0, [] { return new VBike("Racer"); }, "New bikes",
         {"General", "Bike", "Active periods", "Properties"}, IDC_OBJECT_GEARING},
        {ObjectTypeTrail, 1, 1, [] { return new VTrail("Loop"); }, "Edit trails",
         {"General", "Trail", "Active periods", "Properties"}, IDC_TRAIL_COMPOSER},
        {ObjectTypeTraining, 5, 0, [] { return Named(new VWeightTraining, "Bench press"); }, "New training types",
         {"General", "Training type", "Active periods", "Properties"}, IDC_WEIGHT_NOT_USED},
        {ObjectTypeTraining, 2, 0, [] { return new VTraining("Intervals"); }, "New training types",
         {"General", "Training type", "Active periods", "Properties"}, IDC_TRAINING_ZONES},
        {ObjectTypeRating, 0, 0, [] { return new VRating("Good"); }, "New ratings",
         {"General", "Rating", "Active periods", "Properties"}, IDC_OBJECT_VALUE},
        {8, 6, 1, [] { return Named(new VUserObject, "Red one"); }, "Edit kayaks", {"General", "Active periods", "Properties"}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        std::unique_ptr<VKiroObject> object(c.make());
        // Cases with sport 0 give the object sport 1.
        object->SetSport((WORD)(c.sport ? c.sport : 1));
        m_driver.OnSheet(c.title)
            .Do([&](AfxDialogView& v) {
                EXPECT_EQ(v.TabTexts(AFX_IDC_TAB_CONTROL), c.tabs);
                EXPECT_EQ(v.Caption(), c.title);
            })
            .SelectPage(1)
            .Do([&](AfxDialogView& v) {
                if (c.typePageControl) {
                    EXPECT_TRUE(v.HasControl(c.typePageControl));
                }
            })
            .Click(IDCANCEL);
        EXPECT_EQ(Edit(c.type, c.sport, object.get(), c.edit), IDCANCEL);
    }
}

TEST_F(ObjectSheet, AltAndAPagesNumberShowThatPage)
{
    VBike bike("Racer");
    m_driver.OnSheet("New bikes")
        .Keys(IDC_GENERAL_NAME, "Alt+2")
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.ActivePage(), 1); })
        .Keys(AFX_IDC_TAB_CONTROL, "Alt+4")
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.ActivePage(), 3); })
        .Click(IDOK);
    EXPECT_EQ(Edit(ObjectTypeBike, 0, &bike, 0), IDOK);
}

TEST_F(ObjectSheet, WithoutAnObjectNothingShowsAndTheLogSaysWhy)
{
    const std::string log = m_folder + "/kiro.log";
    // The log goes to a file in the temporary folder at severity 2, so that the refusal is written
    // down.
    AfxGetProfileStore().WriteProfileString("Options", "LogFile", log.c_str());
    AfxGetProfileStore().WriteProfileInt("Options", "LogSeverity", 2);
    // No script is queued, because a null object returns IDCANCEL without opening the sheet.
    EXPECT_EQ(Edit(ObjectTypeBike, 0, nullptr, 0), IDCANCEL);
    // The log is closed so its file is complete before it is read.
    KiroApp().CloseLog();
    EXPECT_NE(core_test::ReadFile(log).find("Invalid data-pointer ("), std::string::npos);
}

TEST_F(ObjectSheet, TheListsSelectionComesBackWhateverTheResult)
{
    // Two sport-1 trails and one sport-2 trail, each with its own selection state; after either
    // button, all three must be back as they were.
    VTrail* first = AddTrail("First", 1);
    VTrail* other = AddTrail("Other sport", 2);
    VTrail* third = AddTrail("Third", 1);
    first->SetSelected(0);
    other->SetSelected(1);
    third->SetSelected(1);
    for (int button : {IDOK, IDCANCEL}) {
        VTrail trail("New one");
        m_driver.OnSheet().Click(button);
        EXPECT_EQ(Edit(ObjectTypeTrail, 1, &trail, 0), button);
        EXPECT_FALSE(first->IsSelected());
        EXPECT_TRUE(other->IsSelected());
        EXPECT_TRUE(third->IsSelected());
    }
}

TEST_F(ObjectSheet, TheNameIsRequiredAndUniqueWithinTheSport)
{
    AddTrail("Loop", 1);
    VTrail running("");
    running.SetSport(2);
    // Empty, then a name a biking trail has: another sport may have it.
    Box("The Trails must have a name.");
    m_driver.OnSheet("New trails").Click(IDOK).SetText(IDC_GENERAL_NAME, "Loop").Click(IDOK);
    EXPECT_EQ(Edit(ObjectTypeTrail, 2, &running, 0), IDOK);
    EXPECT_EQ(running.GetName(), "Loop");

    VTrail biking("Loop");
    biking.SetSport(1);
    // Within biking, "Loop" is already taken, so OK shows the box and moves focus back to the name
    // field.
    Box("Error: \"Loop\" already exist in the database.\nThe name has to be unique.");
    m_driver.OnSheet()
        .Click(IDOK)
        .Do([](AfxDialogView& v) { EXPECT_EQ(FocusedId(), (UINT)IDC_GENERAL_NAME); })
        .SetText(IDC_GENERAL_NAME, "Loop 2")
        .Click(IDOK);
    EXPECT_EQ(Edit(ObjectTypeTrail, 1, &biking, 0), IDOK);
    // Boxes records each message shown, in order.
    EXPECT_EQ(Boxes(), (std::vector<std::string>{
                           "The Trails must have a name.",
                           "Error: \"Loop\" already exist in the database.\nThe name has to be unique."}));

    // A bike's message names the type as the list does.
    VBike bike("");
    Box("The Bikes must have a name.");
    m_driver.OnSheet().Click(IDOK).SetText(IDC_GENERAL_NAME, "Racer").Click(IDOK);
    EXPECT_EQ(Edit(ObjectTypeBike, 0, &bike, 0), IDOK);
    EXPECT_EQ(Boxes().back(), "The Bikes must have a name.");
}

TEST_F(ObjectSheet, PriorityShowsOnlyForAListInPriorityOrder)
{
    VTrail trail("Loop");
    // With the list not in priority order, the priority field stays hidden.
    m_driver.OnSheet().Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsVisible(IDC_GENERAL_PRIORITY)); }).Click(IDOK);
    Edit(ObjectTypeTrail, 1, &trail, 0);

    // Priority order shows all four priority controls, with the range 1 to 100.
    m_doc.GetTrailList().SetPriorityOrder(1);
    trail.SetPriority(20);
    m_driver.OnSheet()
        .Do([](AfxDialogView& v) {
            for (UINT id : {IDC_GENERAL_PRIORITY_LABEL, IDC_GENERAL_PRIORITY, IDC_GENERAL_PRIORITY_SPIN,
                            IDC_GENERAL_PRIORITY_RANGE})
                EXPECT_TRUE(v.IsVisible(id)) << id;
            EXPECT_EQ(v.Text(IDC_GENERAL_PRIORITY_RANGE), "(1 - 100)");
            EXPECT_EQ(v.Text(IDC_GENERAL_PRIORITY), "20");
        })
        .SetText(IDC_GENERAL_PRIORITY, "75")
        .Click(IDOK);
    Edit(ObjectTypeTrail, 1, &trail, 0);
    EXPECT_EQ(trail.GetPriority(), 75);
}

TEST_F(ObjectSheet, ColourAndDescriptionAreKeptAndTheCharactersCounted)
{
    struct Case {
        COLORREF stored, expected;
    };
    // A stored red comes back unchanged, while a stored RGB(1, 2, 3) comes back as 0.
    for (const Case c : {Case{RGB(255, 0, 0), RGB(255, 0, 0)}, Case{RGB(1, 2, 3), 0}}) {
        VBike bike("Racer");
        bike.SetColor(c.stored);
        bike.SetDescription("Old");
        m_driver.OnSheet()
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_GENERAL_CHARACTERS), "3"); })
            .Type(IDC_GENERAL_DESCRIPTION, " frame")
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_GENERAL_CHARACTERS), "9"); })
            .Click(IDOK);
        Edit(ObjectTypeBike, 0, &bike, 0);
        EXPECT_EQ(bike.GetColor(), c.expected);
        EXPECT_EQ(bike.GetDescription(), " frameOld");   // typed where the caret stood
    }
}

// ---- trails

TEST_F(ObjectSheet, TheSectionsUseCountsCountTheStoredTrailsThatListThem)
{
    const WORD a = AddSection("A")->GetID();
    const WORD b = AddSection("B")->GetID();
    VTrailSection* c = AddSection("C");
    VTrail* stored = AddTrail("Composed");
    stored->GetTopography().AddSection(a, 1, -1);
    stored->GetTopography().AddSection(b, 1, -1);
    // The stored trail lists A and B, so the counts start at 1, 1, 0.
    m_doc.GetTrailSectionList().AdjustUseCounts(stored->GetTopography(), TRUE);

    struct Case {
        const char* name;
        int edit;
        BOOL addSection;
        int button;
        int expected[3];
    };
    // The cases build on each other: the second one's OK carries C into the stored trail, so the
    // third one's copy lists A, B and C and adds one use to each.
    const Case cases[] = {
        {"an edit cancelled after the composer added a section", 1, TRUE, IDCANCEL, {1, 1, 0}},
        {"an edit adding a section", 1, TRUE, IDOK, {1, 1, 1}},
        {"a new trail copied from the composed one", 0, FALSE, IDOK, {2, 2, 2}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The sheet edits a working copy; the stored trail changes only through CarryComposition
        // below.
        auto copy = WorkingCopy(*stored, k.edit);
        AfxDialogScript& sheet = m_driver.OnSheet();
        // A new copy needs a name of its own, because names are unique within a sport.
        if (!k.edit)
            sheet.SetText(IDC_GENERAL_NAME, "Composed copy");
        sheet.SelectPage(1);
        if (k.addSection) {
            sheet.Click(IDC_TRAIL_COMPOSER);
            m_driver.OnDialog(IDD_TRAIL_COMPOSER)
                .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowCount(IDC_COMPOSER_TRAIL), 2); })
                .Select(IDC_COMPOSER_SECTIONS, "C")
                .Click(IDC_COMPOSER_ADD)
                .Click(IDOK);
        }
        sheet.Click(k.button);
        EXPECT_EQ(Edit(ObjectTypeTrail, 1, copy.get(), k.edit), k.button);
        const int counts[3] = {m_doc.GetTrailSectionList().GetByID(a)->GetUseCount(),
                               m_doc.GetTrailSectionList().GetByID(b)->GetUseCount(), c->GetUseCount()};
        EXPECT_EQ(std::vector<int>(counts, counts + 3), std::vector<int>(k.expected, k.expected + 3));
        // The stored trail takes an edit back, as the manager does after OK.
        if (k.button == IDOK && k.edit)
            DlgCtrlObjects::CarryComposition(*stored, *copy);
    }
}

// Holds the arguments of one hook call, so a case can check them after the sheet closes.
struct TrailCall {
    CDocument* document;
    float oldValue;
    VTrail* trail;
};
std::vector<TrailCall>& AltitudeCalls()
{
    static std::vector<TrailCall> calls;
    return calls;
}
std::vector<TrailCall>& DistanceCalls()
{
    static std::vector<TrailCall> calls;
    return calls;
}
void RecordAltitude(CDocument* document, float oldValue, VTrail* trail)
{
    AltitudeCalls().push_back({document, oldValue, trail});
}
void RecordDistance(CDocument* document, float oldValue, VTrail* trail)
{
    DistanceCalls().push_back({document, oldValue, trail});
}

TEST_F(ObjectSheet, TheDocumentHearsOfAChangedLengthOrAltitudeOfATrailInUse)
{
    m_manager.m_pfnUpdateAltitudeData = &RecordAltitude;
    m_manager.m_pfnUpdateDistanceData = &RecordDistance;
    struct Case {
        const char* name;
        int useCount;
        WORD id;
        const char* length;
        const char* altitude;
        int distanceCalls, altitudeCalls;
    };
    // The thresholds are relative: 100 to 100.60 is 0.6 % and calls the distance hook, 100.50 is
    // exactly 0.5 % and calls nothing, and 1000 to 1010 is 1 % and calls the altitude hook. An
    // unused trail, or one with id 0, calls no hook at all.
    const Case cases[] = {
        {"length above 0.5 %", 1, 5, "100.60", "1000.0", 1, 0},
        {"length by 0.5 % or less", 1, 5, "100.50", "1000.0", 0, 0},
        {"altitude above 0.5 %", 1, 5, "100.00", "1010.0", 0, 1},
        {"nothing uses the trail", 0, 5, "150.00", "1500.0", 0, 0},
        {"a trail not stored", 1, 0, "150.00", "1500.0", 0, 0},
    };
    // The rides are counted whether the settings show the counts or not.
    m_doc.GetSetup().SetOption(VSetup::OptShowReferenceCount, FALSE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        AltitudeCalls().clear();
        DistanceCalls().clear();
        // Each case starts with no rides, then adds useCount rides on trail 5.
        m_doc.GetBikingEntryList().DeleteAll();
        for (int ride = 0; ride < c.useCount; ++ride) {
            auto* entry = new VEntryBiking;
            entry->SetTrailId(5);
            m_doc.GetBikingEntryList().Insert(entry);
        }
        VTrail trail("Loop");
        trail.SetID(c.id);
        trail.SetLength(100);
        trail.SetAccAltitude(1000);
        m_driver.OnSheet()
            .SelectPage(1)
            .SetText(IDC_TRAIL_LENGTH, c.length)
            .SetText(IDC_TRAIL_ACC_ALTITUDE, c.altitude)
            .Click(IDOK);
        EXPECT_EQ(Edit(ObjectTypeTrail, 1, &trail, 1), IDOK);
        ASSERT_EQ((int)DistanceCalls().size(), c.distanceCalls);
        ASSERT_EQ((int)AltitudeCalls().size(), c.altitudeCalls);
        // Every distance call carries the old length, the edited trail and the fixture's document.
        for (const TrailCall& call : DistanceCalls()) {
            EXPECT_FLOAT_EQ(call.oldValue, 100);
            EXPECT_EQ(call.trail, &trail);
            EXPECT_EQ(call.document, &m_doc);
        }
        for (const TrailCall& call : AltitudeCalls())
            EXPECT_FLOAT_EQ(call.oldValue, 1000);
    }
}

TEST_F(ObjectSheet, CheckpointsAreForTheEnduranceSportsAndUserSportsThatAskForThem)
{
    // Entry list 6 is expected to be the user-sport list.
    VEntryUserList* user = dynamic_cast<VEntryUserList*>(m_doc.GetEntryList(6));
    ASSERT_NE(user, nullptr);
    user->GetSport().SetName("Paddling");
    user->GetSport().SetIcon(0);
    struct Case {
        int sport;
        BOOL userFlag;
        bool enabled;
    };
    // Sports 1 and 3 allow checkpoints and sport 4 does not; the user sport 6 allows them only
    // when its checkpoint field flag is set.
    for (const Case c : {Case{1, FALSE, true}, Case{3, FALSE, true}, Case{4, FALSE, false}, Case{6, FALSE, false},
                         Case{6, TRUE, true}}) {
        SCOPED_TRACE(c.sport);
        // The flag is set for every case, so that a TRUE left over from an earlier case cannot
        // carry over.
        user->GetSport().SetFlag(VUserSport::fieldCheckpoints, c.userFlag);
        VTrail trail("Loop");
        trail.SetSport((WORD)c.sport);
        m_driver.OnSheet()
            .SelectPage(1)
            .Do([&](AfxDialogView& v) { EXPECT_EQ(v.IsEnabled(IDC_TRAIL_CHECKPOINTS), c.enabled); })
            .Click(IDCANCEL);
        Edit(ObjectTypeTrail, c.sport, &trail, 0);
    }
}

}   // namespace
