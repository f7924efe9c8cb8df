// The objects manager: its type chooser, list, counts and labels, the state it keeps, creating,
// copying and editing objects, the default object and the default properties.
#include <algorithm>
#include <memory>
#include <tuple>

#include "core/VKiroProperty.h"
#include "core/VValueList.h"
#include "equipment/VBike.h"
#include "equipment/VTraining.h"
#include "equipment/VUserObject.h"
#include "log/VEntryBiking.h"
#include "log/VEntryOptions.h"
#include "log/VUserSport.h"
#include "manage/equipment/GearingIds.h"
#include "manage/objects/ObjectAttachmentIds.h"
#include "manage/objects/ObjectManagerIds.h"
#include "manage/objects/ObjectPageIds.h"
#include "manage/objects/UserObjectTypesIds.h"
#include "select/SelectCriteriaIds.h"
#include "tests/manage_objects/objects_sheet_support.h"

using namespace objects_test;

namespace {

// Drives the objects manager dialog through scripted UI steps and checks what it shows and what it
// leaves in the document. Tests fill the shared document m_doc through the fixture helpers, queue
// steps for the manager through Manager(), and queue steps for every sheet, dialog or message box
// it opens through m_driver and Box, in the order those windows appear. Run (or SetDocument
// followed by DoModal) then plays the script, and the test inspects the document, IsChanged and
// the value list afterwards. The manager keeps its state in the value list under kManagerKey, so
// seeding slots there, such as slot 4 with an object ID, decides which type and object a run opens
// on.
constexpr WORD kManagerKey = 1000;

// Fixture over ObjectSheetTest whose helpers write bikes, rides, user sports and default-property
// records straight into m_doc, and read back list indents and object names for the checks.
class ObjectsManagerTest : public ObjectSheetTest {
protected:
    void SetUp() override
    {
        ObjectSheetTest::SetUp();
        // Entry options must exist before a test looks a sport's options up by ID, as the
        // type-chooser test does to disable biking.
        m_doc.GetEntryOptionList().CreateOptions(0);
        // With this option on, the Count column shows real reference counts. The list test relies
        // on that and turns it off at its end to show the other case.
        m_doc.GetSetup().SetOption(VSetup::OptShowReferenceCount, TRUE);
    }

    // Runs a manager on the document; the script the test queued on IDD_OBJECTS drives it.
    INT_PTR Run(DlgCtrlObjects& dialog, int presetType = -1, int presetSport = 0)
    {
        dialog.SetDocument(&m_doc);
        // A presetType of -1 leaves the type to the stored state. Any value from 0 fixes the type
        // and sport, and the state test shows that a run opened this way writes no state on close.
        if (presetType >= 0)
            dialog.PresetType(presetType, presetSport);
        return dialog.DoModal();
    }
    // Returns the script for the manager's next run. Its steps are chained and played once Run
    // opens the dialog.
    AfxDialogScript& Manager() { return m_driver.OnDialog(IDD_OBJECTS); }

    VBike* AddBike(const char* name)
    {
        // The bike stays owned by the bike list. The pointer is returned so tests can read its ID
        // and check edits made in place.
        auto* bike = new VBike(name);
        m_doc.GetBikeList().Insert(bike);
        return bike;
    }
    void AddRide(WORD bike)
    {
        // A ride points at its bike only by ID. This is what the Count column totals: two rides on
        // Road show "2".
        auto* ride = new VEntryBiking;
        ride->SetBikeID(bike);
        m_doc.GetBikingEntryList().Insert(ride);
    }
    // The sport's entry list is cast to the user-sport list, so sport must be one of the user
    // slots the tests use, 6 to 8.
    VUserSport& UserSport(int sport) { return static_cast<VEntryUserList*>(m_doc.GetEntryList(sport))->GetSport(); }
    void DefineUserSport(int sport, const char* name, int objectType, std::initializer_list<int> fields = {})
    {
        VUserSport& definition = UserSport(sport);
        definition.SetName(name);
        definition.SetIcon(0);
        definition.SetObjectType((WORD)objectType);
        // Each field turns on one flag, and these flags decide which chooser rows the sport adds.
        // For example, fieldTrail gives "Trails: Kayak" and fieldTraining gives "Training types:
        // Canoe".
        for (int field : fields)
            definition.SetFlag(field, TRUE);
    }
    // Appends one default-property record for a type and sport pair. Create and Apply for bikes
    // read the record with sport 0.
    VDefaultProperty* AddDefaultProperty(int type, int sport)
    {
        auto* record = new VDefaultProperty;
        record->SetObjectType(type);
        record->SetSport(sport);
        m_doc.GetDefaultPropertyList().AddTail(record);
        return record;
    }
    // Reads one row's indent from the list control. The default object's row is indented, so
    // Mountain reads 1 and Road reads 0.
    static int Indent(AfxDialogView& v, int row)
    {
        LVITEM item = {};
        item.mask = LVIF_INDENT;
        item.iItem = row;
        static_cast<CListCtrl*>(v.Control(IDC_OBJECTS_LIST))->GetItem(&item);
        return item.iIndent;
    }
    // Collects names in the list's own order, so edits and priority changes can be checked against
    // the order the bike list keeps.
    static std::vector<CString> Names(const VKiroObjectList& list)
    {
        std::vector<CString> names;
        for (POSITION pos = list.GetHeadPosition(); pos;)
            names.push_back(VKiroObjectList::ObjectAt(list.GetNext(pos))->GetName());
        return names;
    }
};

TEST_F(ObjectsManagerTest, TheTypeChooserFollowsTheSportsInUseAndTheUserTypes)
{
    // With biking disabled, its rows drop out: the expected list has neither "Trails: Biking" nor
    // "Bikes".
    m_doc.GetEntryOptionList().GetByID(VEntry::SportBiking)->SetFlag(VEntryOptions::FlagDisabled, TRUE);
    m_doc.GetUserObjectList().SetTypeName(8, "Boats");
    // Sport 6 is a free slot; the sports after it still count.
    DefineUserSport(7, "Kayak", 8, {VUserSport::fieldTrail});
    DefineUserSport(8, "Canoe", 8, {VUserSport::fieldTraining});
    DlgCtrlObjects dialog;
    Manager()
        .Do([](AfxDialogView& v) {
            const std::vector<CString> rows = v.Items(IDC_OBJECTS_TYPE);
            const std::vector<CString> expected = {
                "Trails: Running", "Trails: Skiing", "Trails: Kayak", "Training types: Running",
                "Training types: Skiing", "Training types: Swimming", "Training types: Weightlifting",
                "Training types: Canoe", "Ratings", "Weather types", "Road condition types: Running",
                "Running shoes", "Skis", "Boats: Kayak", "Boats: Canoe"};
            EXPECT_EQ(rows, expected);
            // The second sport of a shared user type opens on its own objects.
            EXPECT_EQ(v.Selection(IDC_OBJECTS_TYPE), 14);
        })
        .Click(IDOK);
    // Preset type 8 with sport 8 picks row 14, "Boats: Canoe", and not row 13, the first Boats
    // row.
    Run(dialog, 8, 8);
    EXPECT_EQ(dialog.GetObjectType(), 8);
    EXPECT_EQ(dialog.GetSport(), 8);

    // A pair that has no row opens on the first row.
    DlgCtrlObjects other;
    Manager().Do([](AfxDialogView& v) { EXPECT_EQ(v.Selection(IDC_OBJECTS_TYPE), 0); }).Click(IDOK);
    // Bikes have no row while biking is disabled, so the chooser falls back to row 0 and the
    // dialog reports Trail with Running.
    Run(other, ObjectTypeBike, 0);
    EXPECT_EQ(other.GetObjectType(), ObjectTypeTrail);
    EXPECT_EQ(other.GetSport(), VEntry::SportRunning);
}

TEST_F(ObjectsManagerTest, TheListShowsCountsTheDefaultAndTheSelectionAndFiltersByProperty)
{
    VBike* road = AddBike("Road");
    VBike* mountain = AddBike("Mountain");
    AddRide(road->GetID());
    AddRide(road->GetID());
    // Slot 1 of the bike list's defaults names Mountain. The label shows it and its row is
    // indented.
    m_doc.GetBikeList().SetDefault(1, mountain->GetID());
    // Kind 2 writes the disabled flag.
    mountain->GetActivePeriods().SetAttribute(1, VAttribute::kindActive);
    // Slot 4 under the manager key holds the selected object's ID, so the manager opens with Road
    // selected and the count line names it.
    m_doc.GetValueList().SetWord(kManagerKey, 4, road->GetID());

    DlgCtrlObjects dialog;
    Manager()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Objects");
            EXPECT_EQ(v.Items(IDC_OBJECTS_TYPE)[(size_t)v.Selection(IDC_OBJECTS_TYPE)], "Bikes");
            EXPECT_EQ(v.Columns(IDC_OBJECTS_LIST),
                      (std::vector<CString>{"Name", "Created", "Status", "Count", "Last used", "Att."}));
            EXPECT_EQ(v.RowCount(IDC_OBJECTS_LIST), 2);
            EXPECT_EQ(v.Text(IDC_OBJECTS_DEFAULT_LABEL), "Default object: Mountain");
            EXPECT_EQ(v.Row(IDC_OBJECTS_LIST, 0)[0], "Mountain");
            EXPECT_EQ(Indent(v, 0), 1);
            EXPECT_EQ(Indent(v, 1), 0);
            EXPECT_EQ(v.RowText(IDC_OBJECTS_LIST, 0, 2), "Disabled");
            // Road's two rides give the Count "2". With no last-use date set, the Last used column
            // reads "Never".
            EXPECT_EQ(v.RowText(IDC_OBJECTS_LIST, 1, 3), "2");
            EXPECT_EQ(v.RowText(IDC_OBJECTS_LIST, 1, 4), "Never");
            EXPECT_EQ(v.Text(IDC_OBJECTS_COUNT), "2 objects, bike \"Road\" selected");
            EXPECT_TRUE(v.IsEnabled(IDC_OBJECTS_USE_AS_DEFAULT));
            EXPECT_TRUE(v.IsEnabled(IDC_OBJECTS_CLEAR_DEFAULT));
            // Never saved: no folder to attach files relative to.
            EXPECT_FALSE(v.IsEnabled(IDC_OBJECTS_ATTACHMENTS));
        })
        .Check(IDC_OBJECTS_PROPERTY_FILTER)
        .Do([](AfxDialogView& v) {
            // With the property filter on, only Road is left. Mountain, shown as Disabled, is
            // filtered out, and the count line uses the singular "object".
            EXPECT_EQ(v.RowCount(IDC_OBJECTS_LIST), 1);
            EXPECT_EQ(v.Text(IDC_OBJECTS_COUNT), "1 object, bike \"Road\" selected");
        })
        .Click(IDC_OBJECTS_USE_AS_DEFAULT)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_OBJECTS_DEFAULT_LABEL), "Default object: Road");
            // Road is now the default, so Use as default greys out.
            EXPECT_FALSE(v.IsEnabled(IDC_OBJECTS_USE_AS_DEFAULT));
        })
        .Click(IDC_OBJECTS_CLEAR_DEFAULT)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_OBJECTS_DEFAULT_LABEL), "no default object set");
            // With no default left there is nothing to clear, so Clear default greys out too.
            EXPECT_FALSE(v.IsEnabled(IDC_OBJECTS_CLEAR_DEFAULT));
        })
        .Click(IDOK);
    Run(dialog);
    // Changing the default counts as a change, and on OK the cleared default reaches the list as
    // 0.
    EXPECT_TRUE(dialog.IsChanged());
    EXPECT_EQ(m_doc.GetBikeList().GetDefault(1), 0);

    // Without the reference-count option nothing is counted.
    m_doc.GetSetup().SetOption(VSetup::OptShowReferenceCount, FALSE);
    DlgCtrlObjects uncounted;
    // With counting off, the Count column reads 0 whatever the rides.
    Manager().Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_OBJECTS_LIST, 0, 3), "0"); }).Click(IDOK);
    Run(uncounted);
}

TEST_F(ObjectsManagerTest, TheStateIsKeptOnCloseOnlyAndNotForACallersType)
{
    VBike* road = AddBike("Road");
    AddBike("Mountain");
    VValueList& values = m_doc.GetValueList();
    // Every run sorts descending; only a stored state says so.
    auto stored = [&] { return !values.GetBool(kManagerKey, 6, TRUE); };

    // The written field says whether closing the run this way must store the state.
    struct Case {
        const char* name;
        int preset;
        UINT button;
        bool written;
    };
    const Case cases[] = {
        {"Escape", -1, IDCANCEL, false},
        {"a type fixed by the caller", ObjectTypeBike, IDOK, false},
        {"Close", -1, IDOK, true},
    };
    // Escape and a caller-fixed type both leave the value list untouched. Only Close writes, so
    // the descending sort is seen only after the last case.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        DlgCtrlObjects dialog;
        // Each pass ticks the filter and clicks the Name header once, which the stored check shows
        // as a descending sort.
        AfxDialogScript& script = Manager().Check(IDC_OBJECTS_PROPERTY_FILTER).HeaderClick(IDC_OBJECTS_LIST, 0);
        script.ClickRow(IDC_OBJECTS_LIST, 0);   // descending: Road first
        if (c.button == IDCANCEL)
            script.Escape();
        else
            script.Click(IDOK);
        // A c.preset of -1 lets the stored state choose the type, and only that case stores on
        // close.
        Run(dialog, c.preset);
        EXPECT_EQ(stored(), c.written);
    }
    // After Close the slots hold: 1 the type (bike), 4 Road's ID, 5 the filter on, 6 false for
    // descending, and 7 the sort column 0.
    EXPECT_EQ(values.GetInt(kManagerKey, 1, -1), ObjectTypeBike);
    EXPECT_EQ(values.GetWord(kManagerKey, 4, 0), road->GetID());
    EXPECT_TRUE(values.GetBool(kManagerKey, 5, FALSE));
    EXPECT_FALSE(values.GetBool(kManagerKey, 6, TRUE));
    EXPECT_EQ(values.GetInt(kManagerKey, 7, -1), 0);

    // The next run opens where the last one closed.
    DlgCtrlObjects again;
    Manager()
        .Do([](AfxDialogView& v) {
            // The filter, the selection and the descending order all come back from the stored
            // slots.
            EXPECT_EQ(v.Checked(IDC_OBJECTS_PROPERTY_FILTER), BST_CHECKED);
            EXPECT_EQ(v.SelectedRows(IDC_OBJECTS_LIST), std::vector<int>{0});
            EXPECT_EQ(v.RowText(IDC_OBJECTS_LIST, 0, 0), "Road");
        })
        .Escape();
    Run(again);
}

TEST_F(ObjectsManagerTest, ThePriorityColumnFollowsTheListsOrderAndTheChangeIsKept)
{
    VBike* slow = AddBike("Slow");
    // Only Slow gets a priority, 10. Fast keeps the default, and ticking Use priority inserts a
    // Priority column second.
    slow->SetPriority(10);
    AddBike("Fast");
    DlgCtrlObjects dialog;
    Manager()
        .Check(IDC_OBJECTS_USE_PRIORITY)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Columns(IDC_OBJECTS_LIST),
                      (std::vector<CString>{"Name", "Priority", "Created", "Status", "Count", "Last used", "Att."}));
            // The Created text is taken from the row itself, because it depends on when the test
            // ran.
            EXPECT_EQ(v.Row(IDC_OBJECTS_LIST, 1), (std::vector<CString>{"Slow", "10", v.RowText(IDC_OBJECTS_LIST, 0, 2),
                                                                          "Usable", "0", "Never", "0"}));
        })
        // The second column is the priority now: ties keep the list's order.
        .HeaderClick(IDC_OBJECTS_LIST, 1)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_OBJECTS_LIST, 0, 0), "Slow"); })
        .Check(IDC_OBJECTS_USE_PRIORITY, BST_UNCHECKED)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Columns(IDC_OBJECTS_LIST)[1], "Created");
            EXPECT_EQ(v.RowText(IDC_OBJECTS_LIST, 0, 2), "Usable");
        })
        .Check(IDC_OBJECTS_USE_PRIORITY)
        .Click(IDOK);
    Run(dialog);
    EXPECT_TRUE(dialog.IsChanged());
    // The list keeps priority order after the dialog closes, and it counts as a change.
    EXPECT_TRUE(m_doc.GetBikeList().IsPriorityOrder());
    EXPECT_EQ(Names(m_doc.GetBikeList()), (std::vector<CString>{"Slow", "Fast"}));
}

TEST_F(ObjectsManagerTest, CreateStartsFromTheDefaultPropertiesAndCopyStartsUnused)
{
    // This bike record with sport 0 is what Create starts from: priority 7 and HRM disabled.
    VDefaultProperty* defaults = AddDefaultProperty(ObjectTypeBike, 0);
    defaults->GetProperty().SetPriority(7);
    defaults->GetProperty().SetState(VKiroProperty::disableHrm, VKiroProperty::stateOn);
    VBike* used = AddBike("Used");
    // Used gets a last-use date, one attachment and one ride, so the copy shows which of these a
    // copy keeps.
    used->SetLastUse(VDateTime(VDate(1, 5, 2020), 0));
    used->GetAttachments().AddTail(new VObjectAttachment);
    AddRide(used->GetID());

    DlgCtrlObjects dialog;
    Manager()
        .Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDC_OBJECTS_APPLY_PROPERTY)); })
        .Click(IDC_OBJECTS_CREATE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowCount(IDC_OBJECTS_LIST), 2);
            EXPECT_EQ(v.Text(IDC_OBJECTS_COUNT), "2 objects, bike \"New\" selected");
        })
        .ClickRow(IDC_OBJECTS_LIST, 1)
        .Click(IDC_OBJECTS_COPY)
        .Do([](AfxDialogView& v) {
            ASSERT_EQ(v.RowCount(IDC_OBJECTS_LIST), 3);
            // The copy shows Count 0 and "Never" but still one attachment.
            EXPECT_EQ(v.Row(IDC_OBJECTS_LIST, 2), (std::vector<CString>{"Used copy", v.RowText(IDC_OBJECTS_LIST, 2, 1),
                                                                          "Usable", "0", "Never", "1"}));
        })
        .Click(IDOK);
    // Create and Copy each open a sheet, and the sheets are answered in that order: the first
    // names the new bike, the second the copy.
    m_driver.OnSheet("New bikes").SetText(IDC_GENERAL_NAME, "New").Click(IDOK);
    m_driver.OnSheet("New bikes").SetText(IDC_GENERAL_NAME, "Used copy").Click(IDOK);
    Run(dialog);
    EXPECT_TRUE(dialog.IsChanged());
    auto* created = static_cast<VKiroObject*>(m_doc.GetBikeList().FindByName("New"));
    ASSERT_NE(created, nullptr);
    // The created bike took the priority and HRM state from the default record.
    EXPECT_EQ(created->GetProperty().GetPriority(), 7);
    EXPECT_EQ(created->GetPropertyState(VKiroProperty::disableHrm), VKiroProperty::stateOn);
    auto* copy = static_cast<VKiroObject*>(m_doc.GetBikeList().FindByName("Used copy"));
    ASSERT_NE(copy, nullptr);
    // The copy's mark is cleared and its last use is reset to a year no later than 1899, which the
    // list shows as "Never".
    EXPECT_EQ(copy->GetMark(), 0);
    EXPECT_LE(copy->GetLastUse().GetYear(), 1899);

    // A new object that is cancelled is not kept.
    DlgCtrlObjects cancelled;
    Manager().Click(IDC_OBJECTS_CREATE).Click(IDOK);
    // Cancelling the sheet drops the new object. The list keeps the three bikes from above and
    // IsChanged stays false.
    m_driver.OnSheet("New bikes").Click(IDCANCEL);
    Run(cancelled);
    EXPECT_FALSE(cancelled.IsChanged());
    EXPECT_EQ(m_doc.GetBikeList().GetCount(), 3);
}

TEST_F(ObjectsManagerTest, WeightLiftingTypesHaveNoDefaults)
{
    DlgCtrlObjects dialog;
    Manager()
        .Do([](AfxDialogView& v) {
            EXPECT_FALSE(v.IsEnabled(IDC_OBJECTS_DEFAULT_PROPERTY));
            EXPECT_FALSE(v.IsEnabled(IDC_OBJECTS_APPLY_PROPERTY));
        })
        .Click(IDOK);
    // For the weightlifting sport, training types offer no default-property buttons.
    Run(dialog, ObjectTypeTraining, VEntry::SportWeight);
}

TEST_F(ObjectsManagerTest, EditRenewsTheStampAndRepositionsAndAMismatchIsShown)
{
    VBike* alpha = AddBike("Alpha");
    AddBike("Beta");
    // The edit must raise the revision count by exactly one.
    const int revisions = alpha->GetRevisionCount();
    m_doc.GetValueList().SetWord(kManagerKey, 4, alpha->GetID());
    DlgCtrlObjects dialog;
    Manager().Click(IDC_OBJECTS_EDIT).Click(IDOK);
    m_driver.OnSheet("Edit bikes").SetText(IDC_GENERAL_NAME, "Zulu").Click(IDOK);
    Run(dialog);
    EXPECT_TRUE(dialog.IsChanged());
    EXPECT_EQ(alpha->GetName(), "Zulu");
    EXPECT_EQ(alpha->GetRevisionCount(), revisions + 1);
    // The list re-sorts after the rename: Zulu moves behind Beta.
    EXPECT_EQ(Names(m_doc.GetBikeList()), (std::vector<CString>{"Beta", "Zulu"}));

    // An object of another class in the list: the copy fails and the edit does not count.
    auto* stray = new VTraining("Stray");
    // A VTraining placed in the bike list and selected makes the sheet's object copy fail with
    // bad_cast.
    m_doc.GetBikeList().Insert(stray);
    m_doc.GetValueList().SetWord(kManagerKey, 4, stray->GetID());
    DlgCtrlObjects mismatch;
    Manager().Click(IDC_OBJECTS_EDIT).Click(IDOK);
    // Two error boxes are queued, one before and one after the sheet, in the order the failed
    // copies raise them.
    Box("Error: Failed to std::bad_cast.");
    m_driver.OnSheet("Edit bikes").SetText(IDC_GENERAL_NAME, "Renamed").Click(IDOK);
    Box("Error: Failed to std::bad_cast.");
    Run(mismatch);
    // Because the copies failed, neither the name nor IsChanged moves.
    EXPECT_FALSE(mismatch.IsChanged());
    EXPECT_EQ(stray->GetName(), "Stray");
}

TEST_F(ObjectsManagerTest, AnEditedComposedTrailKeepsItsCompositionAfterSaveAndOpen)
{
    const WORD a = AddSection("A", {{0, 100}, {5, 150}})->GetID();
    VTrail* trail = AddTrail("Composed");
    trail->GetTopography().AddSection(a, 1, -1);
    trail->SetFlag(VTrail::flagComposed, TRUE);
    // Use counts are raised once for this topography, so section A starts at 1. After the edit it
    // must still be 1, neither dropped nor doubled.
    m_doc.GetTrailSectionList().AdjustUseCounts(trail->GetTopography(), TRUE);
    DlgCtrlObjects dialog;
    Manager().ClickRow(IDC_OBJECTS_LIST, 0).Click(IDC_OBJECTS_EDIT).Click(IDOK);
    m_driver.OnSheet("Edit trails").SetText(IDC_GENERAL_DESCRIPTION, "Edited").Click(IDOK);
    // Trails are listed per sport, so the run is preset to trails for biking.
    Run(dialog, ObjectTypeTrail, VEntry::SportBiking);
    EXPECT_EQ(trail->GetDescription(), "Edited");
    EXPECT_EQ(trail->GetTopography().GetSectionCount(), 1);
    EXPECT_EQ(m_doc.GetTrailSectionList().GetByID(a)->GetUseCount(), 1);

    const CString path = (m_folder + "/composed.kdb").c_str();
    // Saving and reopening checks that the composition and the description reach the file, not
    // only memory.
    ASSERT_TRUE(m_doc.OnSaveDocument(path));
    CKiroDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    auto* stored = dynamic_cast<VTrail*>(reopened.GetTrailList().GetByID(trail->GetID()));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetTopography().GetSectionCount(), 1);
    EXPECT_EQ(stored->GetDescription(), "Edited");
}

// Renaming a bike keeps its attachment as old and as often opened as it was, in the file too.
TEST_F(ObjectsManagerTest, AnEditKeepsTheAttachmentsCreationDateAndOpenCount)
{
    VBike* bike = AddBike("Racer");
    // The support helpers set an attachment with a past creation date and an open count, and check
    // both unchanged.
    AddOldAttachment(bike->GetAttachments());
    m_doc.GetValueList().SetWord(kManagerKey, 4, bike->GetID());
    DlgCtrlObjects dialog;
    Manager().Click(IDC_OBJECTS_EDIT).Click(IDOK);
    m_driver.OnSheet("Edit bikes").SetText(IDC_GENERAL_NAME, "Tourer").Click(IDOK);
    Run(dialog);
    ExpectOldAttachment(bike->GetAttachments());
    // The reopened copy must show the rename and the same attachment values read from the file.
    std::unique_ptr<CKiroDoc> reopened = SavedAndReopened("attached.kdb");
    const VBike* stored = reopened->GetBikeList().GetByID(bike->GetID());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetName(), "Tourer");
    ExpectOldAttachment(stored->GetAttachments());
}

// A trail keeps an old checkpoint in miles: a new one at 12 km goes before it (10 miles is
// 16.09 km), and the file keeps that order.
TEST_F(ObjectsManagerTest, ANewCheckpointTakesItsPlaceByDistanceInOneUnit)
{
    VTrail* trail = AddTrail("Loop");
    // The trail is measured in km. The first checkpoint is kept in miles (km FALSE), the second in
    // km.
    trail->SetFlag(VTrail::flagLengthKm, TRUE);
    trail->SetLength(30);
    for (auto [name, distance, km] : {std::tuple{"Ten miles", 10.0f, FALSE}, std::tuple{"Twenty", 20.0f, TRUE}}) {
        auto* point = new VTrailCheckPoint;
        point->SetName(name);
        point->SetMetric(km, VTrailCheckPoint::whichDistance);
        point->SetDistance(distance);
        trail->GetCheckPoints().AddTail(point);
    }
    DlgCtrlObjects dialog;
    Manager().ClickRow(IDC_OBJECTS_LIST, 0).Click(IDC_OBJECTS_EDIT).Click(IDOK);
    m_driver.OnSheet("Edit trails").SelectPage(1).Click(IDC_TRAIL_CHECKPOINTS).Click(IDOK);
    // The Insert key adds a checkpoint, and its editor dialog is queued next.
    m_driver.OnDialog(IDD_TRAIL_CHECKPOINTS).Key(IDC_CHECKPOINT_LIST, VK_INSERT).Click(IDOK);
    m_driver.OnDialog(IDD_EDIT_CHECKPOINT)
        .SetText(IDC_CHECKPOINT_NAME, "Twelve")
        .SetText(IDC_CHECKPOINT_DISTANCE, "12")
        .Click(IDOK);
    Run(dialog, ObjectTypeTrail, VEntry::SportBiking);
    auto names = [](const VTrail& of) {
        std::vector<CString> texts;
        for (POSITION pos = of.GetCheckPoints().GetHeadPosition(); pos;)
            texts.push_back(VTrail::CheckPointAt(of.GetCheckPoints().GetNext(pos))->GetName());
        return texts;
    };
    // Order goes by distance in one unit: 12 km, then 16.09 km (10 miles), then 20 km.
    const std::vector<CString> expected = {"Twelve", "Ten miles", "Twenty"};
    EXPECT_EQ(names(*trail), expected);
    std::unique_ptr<CKiroDoc> reopened = SavedAndReopened("checkpoints.kdb");
    const auto* stored = dynamic_cast<const VTrail*>(reopened->GetTrailList().GetByID(trail->GetID()));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(names(*stored), expected);
}

std::vector<std::tuple<CDocument*, int, VBase*, int>>& Events()
{
    // A function-local static so the events outlive each dialog. The test clears it before use.
    static std::vector<std::tuple<CDocument*, int, VBase*, int>> events;
    return events;
}
// Hook set as the dialog's automatic-events callback. It expects no text and records the other
// arguments for the check.
void RecordEvent(CDocument* document, int event, VBase* object, int kind, LPCTSTR text)
{
    EXPECT_EQ(text, nullptr);
    Events().emplace_back(document, event, object, kind);
}

TEST_F(ObjectsManagerTest, AStoredGearingChangeTellsTheDocumentOnce)
{
    VBike* bike = AddBike("Racer");
    m_doc.GetValueList().SetWord(kManagerKey, 4, bike->GetID());
    Events().clear();
    // The first pass cancels the edit sheet after the gearing change, the second confirms it. Only
    // the confirmed one may tell the document.
    for (UINT end : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(end);
        DlgCtrlObjects dialog;
        Manager().Click(IDC_OBJECTS_EDIT).Click(IDOK);
        m_driver.OnSheet("Edit bikes").SelectPage(1).Click(IDC_OBJECT_GEARING).Click(end);
        // One spin step raises the gear count, which is enough to count as a gearing change.
        m_driver.OnDialog(IDD_BIKE_GEARING).Spin(IDC_GEARING_COUNT_SPIN, 1).Click(IDOK);
        dialog.SetDocument(&m_doc);
        // The hook is set before DoModal so a stored change reaches RecordEvent.
        dialog.m_pfnAutomaticEvents = RecordEvent;
        dialog.DoModal();
    }
    ASSERT_EQ(Events().size(), 1u);
    // Exactly one event: m_doc, event 1, the bike itself and kind 1.
    EXPECT_EQ(Events()[0], std::make_tuple(static_cast<CDocument*>(&m_doc), 1, static_cast<VBase*>(bike), 1));
}

TEST_F(ObjectsManagerTest, UserObjectsGoByTheirTypesName)
{
    m_doc.GetUserObjectList().SetTypeName(8, "Boats");
    DefineUserSport(6, "Kayak", 8);
    auto* boat = new VUserObject(6);
    boat->SetObjectType(8);
    boat->SetName("Red");
    m_doc.GetUserObjectList().Insert(boat);
    m_doc.GetValueList().SetWord(kManagerKey, 4, boat->GetID());
    // Slots 1 and 2 preset type 8 and sport 6, so the run opens on "Boats: Kayak" with Red
    // selected.
    m_doc.GetValueList().SetInt(kManagerKey, 1, 8);
    m_doc.GetValueList().SetInt(kManagerKey, 2, 6);
    DlgCtrlObjects dialog;
    // The count line uses the user type's name, lower-cased, instead of a built-in noun such as
    // "bike".
    Manager().Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_OBJECTS_COUNT), "1 object, boats \"Red\" selected"); }).Click(IDOK);
    Run(dialog);
}

TEST_F(ObjectsManagerTest, DeleteAndRenamedUserTypesShowAtOnce)
{
    m_doc.GetUserObjectList().SetTypeName(8, "Boats");
    DefineUserSport(6, "Kayak", 8, {VUserSport::fieldObject});
    VBike* unused = AddBike("Unused");
    AddBike("Kept");
    m_doc.GetBikeList().SetDefault(1, unused->GetID());
    // Unused has no rides and is both the default and the selection, so Delete removes it and the
    // default label clears.
    m_doc.GetValueList().SetWord(kManagerKey, 4, unused->GetID());
    DlgCtrlObjects dialog;
    Manager()
        .Key(IDC_OBJECTS_LIST, VK_DELETE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowCount(IDC_OBJECTS_LIST), 1);
            EXPECT_EQ(v.Text(IDC_OBJECTS_DEFAULT_LABEL), "no default object set");
            EXPECT_EQ(v.Text(IDC_OBJECTS_COUNT), "1 object");
            EXPECT_FALSE(v.IsEnabled(IDC_OBJECTS_DELETE));
        })
        .Click(IDC_OBJECTS_USER_TYPES)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Items(IDC_OBJECTS_TYPE).back(), "Kayaks: Kayak"); })
        .Click(IDOK);
    m_driver.OnDialog(IDD_USER_OBJECT_TYPES)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_USER_TYPES_LIST, 0, 2), "1"); })
        .ClickRow(IDC_USER_TYPES_LIST, 0)
        .Click(IDC_USER_TYPES_EDIT)
        .Click(IDOK);
    m_driver.OnDialog(IDD_USER_OBJECT_NAME).SetText(IDC_USER_TYPE_NAME, "Kayaks").Click(IDOK);
    Run(dialog);
    EXPECT_TRUE(dialog.IsChanged());
    EXPECT_EQ(m_doc.GetBikeList().GetCount(), 1);
}

TEST_F(ObjectsManagerTest, AttachmentsOpenForTheSelectedObjectOnceTheDatabaseHasAFolder)
{
    // A database directory gives the attachments dialog a folder, unlike the unsaved document in
    // the list test.
    m_doc.GetSetup().SetDatabaseDirectory("/data/Db/");
    VBike* bike = AddBike("Road");
    m_doc.GetValueList().SetWord(kManagerKey, 4, bike->GetID());
    DlgCtrlObjects dialog;
    Manager().Click(IDC_OBJECTS_ATTACHMENTS).Click(IDOK);
    m_driver.OnDialog(IDD_OBJECT_ATTACHMENTS)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Bike attachment");
            EXPECT_EQ(v.Text(IDC_OBJECT_ATTACHMENTS_FOLDER), "/data/Db/");
        })
        .Click(IDOK);
    Run(dialog);
    // Opening the attachments alone is not a change.
    EXPECT_FALSE(dialog.IsChanged());
}

// "Apply def. property": the objects chosen take the boxes ticked.
TEST_F(ObjectsManagerTest, ApplyingDefaultsCopiesThePriorityOnlyWithEveryBoxTicked)
{
    VDefaultProperty* defaults = AddDefaultProperty(ObjectTypeBike, 0);
    defaults->GetProperty().SetPriority(3);
    defaults->GetProperty().SetState(VKiroProperty::disableAltitude, VKiroProperty::stateOn);
    defaults->GetProperty().SetState(VKiroProperty::disableHrm, VKiroProperty::stateOn);
    struct Case {
        const char* name;
        UINT cleared;   // 0: every box stays ticked
        int priority;
        int hrm;
    };
    // Clearing the altitude box stops the priority copy: bikes keep DefaultPriority while HRM is
    // still applied.
    const Case cases[] = {
        {"every box", 0, 3, VKiroProperty::stateOn},
        {"altitude cleared", IDC_APPLY_ALTITUDE, VKiroProperty::DefaultPriority, VKiroProperty::stateOn},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // DeleteAll resets the bikes, so each pass starts from three fresh objects.
        m_doc.GetBikeList().DeleteAll();
        VBike* one = AddBike("One");
        VBike* two = AddBike("Two");
        AddBike("Three");
        DlgCtrlObjects dialog;
        Manager().Click(IDC_OBJECTS_APPLY_PROPERTY).Click(IDOK);
        m_driver.OnDialog(IDD_SELECT_ON_OBJECT)
            .Do([](AfxDialogView& v) {
                EXPECT_EQ(v.Caption(), "Select bikes");
                auto* list = static_cast<CListCtrl*>(v.Control(IDC_OBJECT_LIST));
                // Selects every row except Three, so two objects get the defaults, matching the
                // count in the message box.
                for (int row = 0; row < list->GetItemCount(); ++row)
                    if (v.RowText(IDC_OBJECT_LIST, row, 0) != "Three")
                        list->SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
            })
            .Click(IDOK);
        AfxDialogScript& apply = m_driver.OnDialog(IDD_APPLY_OBJECT_PROPERTY).Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Checked(IDC_APPLY_ACTIVE_PERIODS), BST_CHECKED);
            // Active periods start ticked, and the best-trail-time box stays hidden for bikes.
            EXPECT_FALSE(v.IsVisible(IDC_APPLY_BEST_TRAIL_TIME));
        });
        if (c.cleared)
            apply.Check(c.cleared, BST_UNCHECKED);
        apply.Click(IDOK);
        Box("Default attributes applied to 2 object(s).");
        Run(dialog);
        EXPECT_TRUE(dialog.IsChanged());
        for (VBike* bike : {one, two}) {
            EXPECT_EQ(bike->GetProperty().GetPriority(), c.priority);
            EXPECT_EQ(bike->GetPropertyState(VKiroProperty::disableHrm), c.hrm);
            EXPECT_EQ(bike->GetPropertyState(VKiroProperty::disableAltitude),
                      c.cleared ? VKiroProperty::stateOff : VKiroProperty::stateOn);
        }
        auto* three = static_cast<VKiroObject*>(m_doc.GetBikeList().FindByName("Three"));
        // Three was not selected, so its HRM state stays off.
        EXPECT_EQ(three->GetPropertyState(VKiroProperty::disableHrm), VKiroProperty::stateOff);
    }
}

} // namespace
