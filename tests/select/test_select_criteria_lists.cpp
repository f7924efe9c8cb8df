// The text, equipment, wheel and tire criteria of the training entry selection, its special
// selection, and the equipment selection the document offers other services.
#include "document/CKiroDoc.h"
#include "equipment/VBike.h"
#include "equipment/VEquipment.h"
#include "equipment/VTire.h"
#include "equipment/VWheel.h"
#include "log/VEntryBiking.h"
#include "log/VEntryCriteria.h"
#include "log/VSelectGroup.h"
#include "log/VSelectList.h"
#include "res/ui/KiroResourceIds.h"
#include "select/DlgSelectEntries.h"
#include "select/DlgSelectOnEquipment.h"
#include "select/SelectOnListIds.h"
#include "tests/support/select_criteria_test_support.h"

using namespace calendar_test;

namespace {

// Ids of the selection dialog's buttons for the text, equipment, wheel and tire choosers; each
// test clicks one and then scripts the chooser dialog it opens.
constexpr UINT kText = 1026, kEquipment = 1027, kWheel = 1028, kTire = 1029;

// Three rides of May 2018 on the bike "Red" (1: "Hill repeats", 2: "easy ride", 3: "Hill climb
// race"); equipment on the bike, on a wheel, on a tire, of a missing type and on a missing bike
// and tire; three wheels and two tires; the select group "Mine" holds ride 2 and is the current
// group.
class SelectListCriteriaTest : public SelectionDialogTest {
protected:
    // The base setup runs first and the window is opened before any data is added; later calls
    // refer to the bike, wheels, tires and items through the ids their lists' Insert hands back.
    void SetUp() override
    {
        SelectionDialogTest::SetUp();
        OpenWindow();
        CKiroDoc& doc = *m_doc;
        auto* red = new VBike("Red");
        red->SetSport(VEntry::SportBiking);
        m_red = doc.GetBikeList().Insert(red);

        auto* frontA = new VWheel("Front A");
        frontA->SetPosition(VWheel::positionFront);
        m_frontA = doc.GetWheelList().Insert(frontA);
        auto* backB = new VWheel("Back B");
        backB->SetPosition(VWheel::positionBack);
        // Back B is disabled and sits at the back, so the wheel chooser lists it only after
        // switching to back, and then marks it "Disabled".
        backB->SetFlag(VWheel::flagDisabled, TRUE);
        m_backB = doc.GetWheelList().Insert(backB);
        auto* frontC = new VWheel("Front C");
        frontC->SetPosition(VWheel::positionFront);
        // Front C stays unattached and no field keeps it; its row has no owner ("Front
        // C\tEnabled"), while Front A, set as Red's front wheel next, shows "  @Red".
        doc.GetWheelList().Insert(frontC);
        red->SetFrontWheelID(m_frontA);

        m_tough = doc.GetTireList().Insert(new VTire("Tough"));
        auto* slick = new VTire("Slick");
        // Slick is disabled, yet the tire chooser still lists it as "Slick\tDisabled", and
        // choosing it still selects the ride that used it.
        slick->SetDisabled(1);
        m_slick = doc.GetTireList().Insert(slick);

        auto* light = new VEquipmentType("Light");
        // The type's object kind decides what an item's owner id names: Lamp (kind bike) is listed
        // as "Lamp  @Red", Tube X (kind wheel) as "@Front A", Valve cap (kind tire) as "@Tough".
        light->SetObjectKind(VEquipmentType::kindBike);
        const WORD lightType = doc.GetEquipmentTypeList().Insert(light);
        auto* tubeType = new VEquipmentType("Tube");
        tubeType->SetObjectKind(VEquipmentType::kindWheel);
        const WORD wheelType = doc.GetEquipmentTypeList().Insert(tubeType);
        m_lamp = AddEquipment("Lamp", lightType, m_red);
        m_tube = AddEquipment("Tube X", wheelType, m_frontA);
        // Disabling Tube X turns the mark after its tab from "+" to "-"; it can still be chosen
        // and still selects ride 2.
        doc.GetEquipmentList().GetByID(m_tube)->SetEnabled(0);
        // Type 77 is never inserted, so this item shows no owner although it is attached to Red;
        // its long name is expected cut to its first 30 characters, "Überzug für den Sattel aus
        // Led".
        AddEquipment("Überzug für den Sattel aus Leder, braun", 77, m_red);
        // Owner 99 is not a bike in the list, so "Ghost" is listed with no owner; "Patch" on tire
        // id 55 below is the same.
        AddEquipment("Ghost", lightType, 99);
        auto* capType = new VEquipmentType("Cap");
        capType->SetObjectKind(VEquipmentType::kindTire);
        const WORD tireType = doc.GetEquipmentTypeList().Insert(capType);
        AddEquipment("Valve cap", tireType, m_tough);
        AddEquipment("Patch", tireType, 55);

        VEntryBiking* first = Ride(VDate(7, 5, 2018));
        first->GetDescription() = "Hill repeats";
        // The second argument of SetTireId tells the two places of a tire apart: ride 1 has Tough
        // in one and Slick in the other, ride 3 has Tough only in the other place, and ride 2 has
        // no tire, which the tire test relies on.
        first->SetTireId(m_tough, TRUE);
        first->SetTireId(m_slick, FALSE);
        VEntryBiking* second = Ride(VDate(8, 5, 2018));
        second->GetDescription() = "easy ride";
        VEntryBiking* third = Ride(VDate(13, 5, 2018));
        third->GetDescription() = "Hill climb race";
        third->SetTireId(m_tough, FALSE);
        // Every ride gets bike Red, loses all flags of the special-selection table and gains
        // FlagNoTemperature; a flag that all three rides hold splits nothing and so gets no entry
        // in the special menu.
        for (VEntryBiking* ride : {first, second, third}) {
            ride->SetObjectId(ObjectTypeBike, m_red);
            for (const entry_criteria::XSpecialRow& row : entry_criteria::kSpecial)
                ride->SetFlag(row.bit, FALSE);
            ride->SetFlag(VEntry::FlagNoTemperature, TRUE);
        }
        // Only these two flags split the rides: dropped out on ride 1 alone and irregular
        // heart-rate data on rides 1 and 3, so the special menu shows exactly their two pairs.
        first->SetFlag(VEntry::FlagDroppedOut, TRUE);
        first->SetFlag(VEntry::FlagHrmError, TRUE);
        third->SetFlag(VEntry::FlagHrmError, TRUE);
        // Usage ties each criterion to one ride: Lamp to ride 1, Tube X to ride 2 and wheel Front
        // A to ride 3; the equipment and wheel choosers select rides through these ties.
        doc.GetEquipmentList().GetByID(m_lamp)->SetUsage(first->GetID(), TRUE);
        doc.GetEquipmentList().GetByID(m_tube)->SetUsage(second->GetID(), TRUE);
        doc.GetWheelList().GetByID(m_frontA)->SetUsage(third->GetID(), TRUE);

        auto* mine = new VSelectGroup((WORD)16);
        mine->SetName("Mine");
        mine->SetMember(TRUE, second->GetID());
        doc.GetSelectList().Insert(mine);
        // As the biking group, "Mine" is shown as the current group, and a later change to the
        // selection adds " (*)" to its name.
        doc.GetSelectList().SetSportGroup(VEntry::SportBiking, mine->GetID());
        // Refresh runs once all data exists; then only ride 2 is selected, which matches "Mine",
        // so each test starts from "Mine" and a count of "1".
        Refresh();
        SelectIds({2});
    }

    // The type and owner ids are stored as given and not checked against their lists, which is how
    // the items with a missing type or owner are made.
    WORD AddEquipment(LPCTSTR name, WORD type, WORD owner)
    {
        auto* item = new VEquipment(name);
        item->SetType(type);
        item->AttachObject(owner);
        return m_doc->GetEquipmentList().Insert(item);
    }
    // The check is queued on the dialog script and runs when the script reaches it, so it sees the
    // dialog as the earlier queued steps left it; the control id goes into the failure message.
    static void Expect(AfxDialogScript& dialog, UINT id, const char* text)
    {
        dialog.Do([id, text](AfxDialogView& v) { EXPECT_EQ(v.Text(id), text) << "control " << id; });
    }
    // Adds rows to the choice of a multi-selection list box, as a Ctrl+click does.
    static AfxDialogScript::Step Pick(UINT list, std::vector<int> rows)
    {
        // SetSel with TRUE adds each row without dropping rows already chosen, so after a Select
        // of one row, Pick({1}) leaves two rows chosen.
        return [list, rows](AfxDialogView& v) {
            auto* box = static_cast<CListBox*>(v.Control(list));
            for (int row : rows)
                box->SetSel(row, TRUE);
        };
    }

    // Ids filled in by SetUp, zero until it runs.
    WORD m_red = 0, m_frontA = 0, m_backB = 0, m_tough = 0, m_slick = 0, m_lamp = 0, m_tube = 0;
};

TEST_F(SelectListCriteriaTest, ABadExpressionChangesNothingAndAGoodOneSelectsByDescription)
{
    AfxDialogScript& dialog = OnSelection();
    Expect(dialog, IDC_SELECT_CURRENT_GROUP, "Mine");
    dialog.Click(kText);
    // The help click leaves the chooser open and is recorded as the single help call checked at
    // the end.
    m_driver->OnDialog(IDD_SELECT_ON_TEXT)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Caption(), "Select on text"); })
        .Click(IDC_TEXT_HELP)
        .SetText(IDC_TEXT_PATTERN, "[ab")
        .Click(IDOK);
    // "[ab" is not a valid regular expression, so OK brings up this warning and the selection
    // keeps its group and count, with no " (*)" mark.
    m_driver->OnMessageBox("Error in regular expression.");
    Expect(dialog, IDC_SELECT_CURRENT_GROUP, "Mine");
    Expect(dialog, IDC_SELECT_SELECTED, "1");
    // An empty text is no expression either.
    dialog.Click(kText);
    // OK with an empty pattern brings up the same warning.
    m_driver->OnDialog(IDD_SELECT_ON_TEXT).Click(IDOK);
    m_driver->OnMessageBox("Error in regular expression.");
    dialog.Click(kText);
    // In OR mode the rides whose description matches are added: "^Hill.*e" matches "Hill repeats"
    // and "Hill climb race" (rides 1 and 3), so together with ride 2 the count is 3 and the group
    // is marked changed.
    m_driver->OnDialog(IDD_SELECT_ON_TEXT).SetText(IDC_TEXT_PATTERN, "^Hill.*e").Click(IDOK);
    Expect(dialog, IDC_SELECT_CURRENT_GROUP, "Mine (*)");
    Expect(dialog, IDC_SELECT_SELECTED, "3");
    // The chooser opens again with an empty pattern, so a pattern is not kept between openings; in
    // AND mode "race$" keeps only ride 3 of the three.
    dialog.Click(IDC_SELECT_AND_MODE).Click(kText);
    m_driver->OnDialog(IDD_SELECT_ON_TEXT)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_TEXT_PATTERN), ""); })
        .SetText(IDC_TEXT_PATTERN, "race$")
        .Click(IDOK);
    dialog.Click(IDOK);
    Run();
    EXPECT_EQ(Selected(), (std::vector<WORD>{3}));
    // Two warnings, one for "[ab" and one for the empty pattern; the first has MB_OK with the
    // warning icon.
    ASSERT_EQ(m_driver->MessageBoxes().size(), 2u);
    EXPECT_EQ(m_driver->MessageBoxes()[0].type, (UINT)(MB_OK | MB_ICONWARNING));
    ASSERT_EQ(m_driver->HelpCalls().size(), 1u);
    // The help button made a single HELP_CONTEXT call with the context value the chooser passes.
    EXPECT_EQ(m_driver->HelpCalls()[0], (std::pair<DWORD_PTR, UINT>{2, HELP_CONTEXT}));
}

TEST_F(SelectListCriteriaTest, EquipmentRowsNameTheirOwnerAndTheChosenItemsSelectTheirRides)
{
    AfxDialogScript& dialog = OnSelection();
    dialog.Click(kEquipment);
    m_driver->OnDialog(IDD_SELECT_ON_EQUIPMENT)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Select on equipment");
            // Rows are sorted by name; a found owner follows two spaces and "@", and the mark
            // after the tab is "+" for an enabled item and "-" for a disabled one.
            EXPECT_EQ(v.Items(IDC_EQUIPMENT_LIST),
                      (std::vector<CString>{"Ghost\t+", "Lamp  @Red\t+", "Patch\t+", "Tube X  @Front A\t-",
                                            "Valve cap  @Tough\t+", "Überzug für den Sattel aus Led\t+"}));
            EXPECT_EQ(v.Text(IDC_EQUIPMENT_COUNT), "0");
        })
        .Select(IDC_EQUIPMENT_LIST, "Tube X  @Front A\t-")
        .Do(Pick(IDC_EQUIPMENT_LIST, {1}))
        .Do([](AfxDialogView& v) { EXPECT_EQ(static_cast<CListBox*>(v.Control(IDC_EQUIPMENT_LIST))->GetSelCount(), 2); })
        .Click(IDOK);
    // Tube X selects ride 2 and Lamp selects ride 1; added in OR mode to the ride 2 already
    // selected, this gives rides 1 and 2, so "2".
    Expect(dialog, IDC_SELECT_SELECTED, "2");
    // Cancel changes nothing, and OK with nothing chosen adds nothing in OR mode.
    dialog.Click(IDC_SELECT_CLEAR).Click(kEquipment);
    // Clear empties the selection first; the cancelled chooser then leaves it at 0 even though
    // Lamp was chosen.
    m_driver->OnDialog(IDD_SELECT_ON_EQUIPMENT).Select(IDC_EQUIPMENT_LIST, "Lamp  @Red\t+").Click(IDCANCEL);
    Expect(dialog, IDC_SELECT_SELECTED, "0");
    dialog.Click(kEquipment);
    // OK with no row chosen is accepted here and adds nothing.
    m_driver->OnDialog(IDD_SELECT_ON_EQUIPMENT).Click(IDOK);
    Expect(dialog, IDC_SELECT_SELECTED, "0");
    dialog.Click(kEquipment);
    // After the Select the count shows 1; double-clicking row 1, which is Lamp, then closes the
    // chooser as OK does.
    m_driver->OnDialog(IDD_SELECT_ON_EQUIPMENT)
        .Select(IDC_EQUIPMENT_LIST, "Lamp  @Red\t+")
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_EQUIPMENT_COUNT), "1"); })
        .DoubleClickRow(IDC_EQUIPMENT_LIST, 1);
    dialog.Click(IDOK);
    Run();
    // Only ride 1, through Lamp, because Clear had removed ride 2.
    EXPECT_EQ(Selected(), (std::vector<WORD>{1}));
}

TEST_F(SelectListCriteriaTest, WheelsAreListedByPositionAndTiresByFrontOrBack)
{
    AfxDialogScript& dialog = OnSelection();
    // Clear empties the selection, so the counts below come from the wheel and tire choices alone.
    dialog.Click(IDC_SELECT_CLEAR).Click(kWheel);
    m_driver->OnDialog(IDD_SELECT_ON_WHEEL)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Select on wheel");
            // The chooser starts on the front position and lists only front wheels, sorted by
            // name, so Back B is left out.
            EXPECT_EQ(v.Checked(IDC_SELECT_WHEEL_FRONT), BST_CHECKED);
            EXPECT_EQ(v.Items(IDC_WHEEL_LIST), (std::vector<CString>{"Front A  @Red\tEnabled", "Front C\tEnabled"}));
        })
        .Select(IDC_WHEEL_LIST, "Front C\tEnabled")
        .Check(IDC_SELECT_WHEEL_BACK)
        .Do([](AfxDialogView& v) {
            // Switching to back lists Back B alone and drops the choice of Front C, so the count
            // falls back to 0.
            EXPECT_EQ(v.Items(IDC_WHEEL_LIST), (std::vector<CString>{"Back B\tDisabled"}));
            EXPECT_EQ(v.Text(IDC_WHEEL_COUNT), "0");
        })
        .Check(IDC_SELECT_WHEEL_FRONT)
        .Select(IDC_WHEEL_LIST, "Front A  @Red\tEnabled")
        .Click(IDOK);
    // Front A was used on ride 3, so choosing it after switching back to front gives "1".
    Expect(dialog, IDC_SELECT_SELECTED, "1");
    dialog.Click(kTire);
    m_driver->OnDialog(IDD_SELECT_ON_TIRE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Select on tire");
            // Tires are listed by name whether enabled or not; Slick was on ride 1, so choosing it
            // adds ride 1 to ride 3 and the count becomes "2".
            EXPECT_EQ(v.Items(IDC_TIRE_LIST), (std::vector<CString>{"Slick\tDisabled", "Tough\tEnabled"}));
        })
        .Select(IDC_TIRE_LIST, "Slick\tDisabled")
        .Click(IDOK);
    Expect(dialog, IDC_SELECT_SELECTED, "2");
    // In AND mode the tough tire keeps the rides it rode on, front or back.
    dialog.Click(IDC_SELECT_ALL).Click(IDC_SELECT_AND_MODE).Click(kTire);
    // All first selects rides 1, 2 and 3; the AND filter on Tough then keeps rides 1 and 3, where
    // Tough sits in different places, and drops ride 2, which has no tire.
    m_driver->OnDialog(IDD_SELECT_ON_TIRE).Select(IDC_TIRE_LIST, "Tough\tEnabled").Click(IDOK);
    dialog.Click(IDOK);
    Run();
    EXPECT_EQ(Selected(), (std::vector<WORD>{1, 3}));
}

TEST_F(SelectListCriteriaTest, SpecialSelectionOffersTheFlagsThatSplitTheEntries)
{
    AfxDialogScript& dialog = OnSelection();
    dialog.Click(IDC_SELECT_SPECIAL);
    m_driver->OnPopupMenu(32523);   // "No irreg. HRM data"
    // Ride 2 is the only ride without irregular heart-rate data and is already selected, so OR
    // mode leaves the count at "1".
    Expect(dialog, IDC_SELECT_SELECTED, "1");
    dialog.Click(IDC_SELECT_SPECIAL);
    m_driver->OnPopupMenu(32516);   // "Dropped out"
    // "Dropped out" adds ride 1, giving rides 1 and 2, and the group is now marked changed.
    Expect(dialog, IDC_SELECT_SELECTED, "2");
    Expect(dialog, IDC_SELECT_CURRENT_GROUP, "Mine (*)");
    dialog.Click(IDC_SELECT_AND_MODE).Click(IDC_SELECT_SPECIAL);
    // In AND mode irregular data keeps ride 1 and drops ride 2.
    m_driver->OnPopupMenu(32522);   // "Irreg. HRM data"
    dialog.Click(IDOK);
    Run();
    EXPECT_EQ(Selected(), (std::vector<WORD>{1}));
    // Each click of the special button shows one menu; the first one is read below.
    ASSERT_EQ(m_driver->PopupMenus().size(), 3u);
    std::vector<std::pair<UINT, CString>> items;
    for (const AfxShownMenuItem& item : m_driver->PopupMenus()[0])
        items.emplace_back(item.id, item.text);
    // Each flag that splits the rides appears as a pair, set and not set, and the pairs are
    // divided by a separator with id 0 and no text; FlagNoTemperature, held by every ride, has no
    // pair.
    EXPECT_EQ(items, (std::vector<std::pair<UINT, CString>>{{32516, "Dropped out"},
                                                            {32517, "Did not dropped out"},
                                                            {0, ""},
                                                            {32522, "Irreg. HRM data"},
                                                            {32523, "No irreg. HRM data"}}));
}

TEST_F(SelectListCriteriaTest, AnEmptySpecialMenuChangesNothing)
{
    // With both splitting flags cleared on every ride, no flag of the table splits them, so the
    // special menu is shown empty.
    for (POSITION pos = Rides().GetHeadPosition(); pos;) {
        VEntry* ride = VEntryList::EntryAt(Rides().GetNext(pos));
        ride->SetFlag(VEntry::FlagDroppedOut, FALSE);
        ride->SetFlag(VEntry::FlagHrmError, FALSE);
    }
    AfxDialogScript& dialog = OnSelection();
    dialog.Click(IDC_SELECT_AND_MODE).Click(IDC_SELECT_SPECIAL);
    // Answering the menu with 0 closes it without a choice.
    m_driver->OnPopupMenu(0);
    // Nothing changed: there is no " (*)" mark and ride 2 is still the only one selected.
    Expect(dialog, IDC_SELECT_CURRENT_GROUP, "Mine");
    Expect(dialog, IDC_SELECT_SELECTED, "1");
    dialog.Click(IDOK);
    Run();
    ASSERT_EQ(m_driver->PopupMenus().size(), 1u);
    EXPECT_TRUE(m_driver->PopupMenus()[0].empty());
    EXPECT_EQ(Selected(), (std::vector<WORD>{2}));
}

TEST_F(SelectListCriteriaTest, TheDocumentFlagsTheEquipmentChosen)
{
    VEquipmentList& equipment = m_doc->GetEquipmentList();
    // Lamp starts flagged, so the cancelled run below shows whether a cancel touches the flags.
    equipment.GetByID(m_lamp)->SetSelected(1);
    m_driver->OnDialog(IDD_SELECT_ON_EQUIPMENT).Click(IDCANCEL);
    // Called on the document alone, without the selection dialog; a cancel returns 0 and leaves
    // the earlier flag in place.
    EXPECT_EQ(CKiroDoc::SelectNamedObject(m_doc), 0);
    EXPECT_TRUE(equipment.GetByID(m_lamp)->IsSelected());
    m_driver->OnDialog(IDD_SELECT_ON_EQUIPMENT)
        .Select(IDC_EQUIPMENT_LIST, "Tube X  @Front A\t-")
        .Do(Pick(IDC_EQUIPMENT_LIST, {0}))
        .Click(IDOK);
    // With Tube X (row 3) and Ghost (row 0) chosen it returns 2, the number of items chosen.
    EXPECT_EQ(CKiroDoc::SelectNamedObject(m_doc), 2);
    std::vector<CString> flagged;
    for (POSITION pos = equipment.GetHeadPosition(); pos;) {
        const VEquipment* item = VEquipmentList::EquipmentAt(equipment.GetNext(pos));
        if (item->IsSelected())
            flagged.push_back(item->GetName());
    }
    // Exactly the two chosen items are flagged and Lamp's earlier flag is gone, so a confirmed
    // choice replaces the flags rather than adding to them.
    EXPECT_EQ(flagged, (std::vector<CString>{"Ghost", "Tube X"}));
}

} // namespace
