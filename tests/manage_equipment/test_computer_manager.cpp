// "Cyclo-computers", "Cyclo-computer information", "Computer sizes" and "Cyclo-computer
// correction": a row per bike, the state kept, attaching and deleting, the editor's checks and
// the automatic maintenance text, and the size list's modes.
#include "document/CKiroDoc.h"
#include "manage/equipment/ComputerIds.h"
#include "manage/equipment/DlgComputerSizes.h"
#include "manage/equipment/DlgCtrlCycloComputers.h"
#include "manage/equipment/DlgCycloComputerCorrection.h"
#include "select/SelectCriteriaIds.h"
#include "tests/manage_equipment/equipment_test_support.h"

using namespace equipment_test;

namespace {

// The key under which the manager keeps its state in m_values. Index 1 holds the focused
// computer's ID and index 2 the focused bike's ID. Indexes 3 and 11 are checked after a run as
// well.
constexpr WORD kKey = 1001;

class ComputerManagerTest : public EquipmentTest {
protected:
    // s_events is static and shared by every test, so it is emptied before each one.
    void SetUp() override
    {
        EquipmentTest::SetUp();
        s_events.clear();
    }
    // Wires every collection and both callbacks into the manager, runs the given steps, and then
    // appends the closing step. The closing step is OK ("Close") by default, or Escape when escape
    // is TRUE.
    INT_PTR Run(DlgCtrlCycloComputers& manager, const std::function<void(AfxDialogScript&)>& steps, BOOL escape = FALSE)
    {
        manager.m_pBikes = &m_bikes;
        manager.m_pTrails = &m_trails;
        manager.m_pWheels = &m_wheels;
        manager.m_pBikingEntries = &m_rides;
        manager.m_pComputers = &m_computers;
        manager.m_pMonitors = &m_monitors;
        manager.m_pMaintTypes = &m_maintTypes;
        manager.m_pValues = &m_values;
        manager.m_pSetup = &m_setup;
        manager.m_pDeletedIds = &m_deleted;
        // Object selection goes through ScriptedSelection, and each automatic maintenance event is
        // recorded in s_events instead of reaching a document.
        manager.m_pfnSelectEntries = &ScriptedSelection::Select;
        manager.m_pfnAutomaticEvents = &LogEvent;
        AfxDialogScript& script = m_driver.OnDialog(IDD_CYCLO_COMPUTERS);
        steps(script);
        if (escape)
            script.Escape();
        else
            script.Click(IDOK);
        return manager.DoModal();
    }
    // Inserts a computer named by the caller, with the fixed description "On the bar". Each listed
    // bike is then pointed at the computer's ID, read after insertion.
    VComputer* AddComputer(LPCTSTR name, std::initializer_list<VBike*> bikes = {})
    {
        auto* computer = new VComputer;
        computer->SetName(name);
        computer->SetDescription("On the bar");
        m_computers.Insert(computer);
        for (VBike* bike : bikes)
            bike->SetComputerID(computer->GetID());
        return computer;
    }
    // The editor's run: its steps, then OK.
    AfxDialogScript& Editor() { return m_driver.OnDialog(IDD_EDIT_CYCLO_COMPUTER); }

    // One recorded automatic event: the event code, the ID of the object (0 when none was passed),
    // the maintenance kind and the text ("" when none was passed).
    struct Event {
        int event;
        WORD object;
        int kind;
        CString text;
    };
    static inline std::vector<Event> s_events;
    static void LogEvent(CDocument*, int event, VBase* object, int kind, LPCTSTR text)
    {
        // A null object and a null text are both recorded as empty values, so the events can
        // always be compared.
        s_events.push_back({event, object ? object->GetID() : WORD(0), kind, text ? text : ""});
    }
};

TEST_F(ComputerManagerTest, AComputerShowsARowPerBikeAndTheActiveOnlyBoxHidesDisabledOnes)
{
    // Sigma on three bikes gives three rows, and Spare and Old add one row each, for 5 rows. Old
    // is disabled, so with "active only" ticked 4 are shown.
    VBike* trek = AddBike("Trek");
    VBike* cube = AddBike("Cube");
    VBike* bmc = AddBike("BMC");
    VComputer* sigma = AddComputer("Sigma", {trek, cube, bmc});
    AddComputer("Spare");
    AddComputer("Old")->SetFlag(VComputer::flagDisabled, TRUE);
    // Two of Cube's rides are marked in Sigma's usage and the third is not. The usage column for
    // Sigma @Cube therefore shows 2.
    sigma->GetUsage().SetAt(AddRide(1, cube)->GetID(), TRUE);
    sigma->GetUsage().SetAt(AddRide(2, cube)->GetID(), TRUE);
    AddRide(3, cube);   // not on the computer

    DlgCtrlCycloComputers manager;
    Run(manager, [&](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Checked(IDC_COMPUTERS_ACTIVE_ONLY), BST_CHECKED);
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "4 cyclo-computers");
        });
        // Sorted by bike, the row without one stays where it fell.
        s.HeaderClick(IDC_COMPUTERS_LIST, 1).Do([](AfxDialogView& v) {
            EXPECT_EQ(Column(v, IDC_COMPUTERS_LIST, 1), (std::vector<CString>{"BMC", "Cube", "Trek", ""}));
            EXPECT_EQ(Column(v, IDC_COMPUTERS_LIST, 4), (std::vector<CString>{"0", "2", "0", "0"}));
        });
        // With the box unticked all 5 rows show. Old, disabled and on no bike, can be edited but
        // can be neither attached nor cleared.
        s.HeaderClick(IDC_COMPUTERS_LIST, 0).Check(IDC_COMPUTERS_ACTIVE_ONLY, BST_UNCHECKED).Select(IDC_COMPUTERS_LIST, "Old").Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "5 cyclo-computers, \"Old\" selected");
            EXPECT_FALSE(v.IsEnabled(IDC_COMPUTERS_ATTACH));
            EXPECT_FALSE(v.IsEnabled(IDC_COMPUTERS_CLEAR));
            EXPECT_TRUE(v.IsEnabled(IDC_MANAGE_EDIT));
        });
        // After sorting by name, row 2 is Sigma on Cube, and all three attachment buttons are
        // enabled.
        s.ClickRow(IDC_COMPUTERS_LIST, 2).Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "5 cyclo-computers, \"Sigma @Cube\" selected");
            EXPECT_TRUE(v.IsEnabled(IDC_COMPUTERS_ATTACH));
            EXPECT_TRUE(v.IsEnabled(IDC_COMPUTERS_CLEAR));
            EXPECT_TRUE(v.IsEnabled(IDC_COMPUTERS_USAGE));
        });
    });
    // Closing the dialog stored the focused row: Sigma's ID and Cube's ID. Only viewing state
    // changed, so the manager reports no modification.
    EXPECT_EQ(m_values.GetWord(kKey, 1, 0), sigma->GetID());
    EXPECT_EQ(m_values.GetWord(kKey, 2, 0), cube->GetID());
    EXPECT_TRUE(m_values.GetBool(kKey, 3, FALSE));
    EXPECT_EQ(m_values.GetInt(kKey, 11, -1), 0);
    EXPECT_FALSE(manager.IsModified());

    // The focused row comes back: the same computer on the same bike.
    DlgCtrlCycloComputers again;
    // The second run shows all 5 rows again and refocuses Sigma @Cube. Clearing that attachment
    // removes the row (5 to 4) and moves the focus to Sigma @BMC.
    Run(again, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "5 cyclo-computers, \"Sigma @Cube\" selected"); });
        s.Click(IDC_COMPUTERS_CLEAR).Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "4 cyclo-computers, \"Sigma @BMC\" selected");
        });
    });
    // Clearing unlinks Cube from every computer, and it counts as a modification.
    EXPECT_EQ(cube->GetComputerID(), 0);
    EXPECT_TRUE(again.IsModified());
}

// A remembered bike that is gone leaves no row focused; the store changes only when "Close" is
// pressed, never by opening the dialog and leaving it with Escape.
TEST_F(ComputerManagerTest, ARememberedBikeThatIsGoneFocusesNoRowAndEscapeStoresNothing)
{
    VBike* trek = AddBike("Trek");
    VComputer* sigma = AddComputer("Sigma", {trek});
    // No bike has ID 77, so the remembered focus points at nothing.
    const WORD goneBike = 77;
    m_values.SetWord(kKey, 1, sigma->GetID());
    m_values.SetWord(kKey, 2, goneBike);
    const auto nothingFocused = [](AfxDialogView& v) {
        EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "1 cyclo-computer");
        EXPECT_TRUE(v.SelectedRows(IDC_COMPUTERS_LIST).empty());
        EXPECT_FALSE(v.IsEnabled(IDC_MANAGE_EDIT));
    };
    DlgCtrlCycloComputers escaped;
    // Escape ends the run: both stored IDs keep the values set above.
    Run(escaped, [&](AfxDialogScript& s) { s.Do(nothingFocused); }, TRUE);
    EXPECT_EQ(m_values.GetWord(kKey, 1, 0), sigma->GetID());
    EXPECT_EQ(m_values.GetWord(kKey, 2, 0), goneBike);

    DlgCtrlCycloComputers closed;
    Run(closed, [&](AfxDialogScript& s) { s.Do(nothingFocused); });
    // Closing with "Close" and no focused row writes 0 for both IDs. The default 0xFFFF would show
    // if nothing had been written.
    EXPECT_EQ(m_values.GetWord(kKey, 1, 0xFFFF), 0);
    EXPECT_EQ(m_values.GetWord(kKey, 2, 0xFFFF), 0);
}

TEST_F(ComputerManagerTest, AttachingAsksForATakenBikeAndNamesBothCircumferences)
{
    // Trek's back wheel measures 2105 and Sigma's size for Trek is 2100, which is why the
    // circumference note below names both values. Rusty is disabled and Cube already belongs to
    // Other. Only Cube is selected, so the test can check that the user's marks come back
    // afterwards.
    VBike* trek = AddBike("Trek");
    VBike* cube = AddBike("Cube");
    VWheel* rear = AddWheel("Rear", VWheel::positionBack, 2105);
    trek->SetBackWheelID(rear->GetID());
    trek->SetFrontSensor(VBike::sensorBackWheel);
    AddBike("Rusty")->GetActivePeriods().SetAttribute(1, VAttribute::kindActive);
    VComputer* other = AddComputer("Other", {cube});
    VComputer* sigma = AddComputer("Sigma");
    sigma->GetWheelSizes().Add(VComputerSize(trek->GetID(), 2100));
    m_bikes.SelectAll(FALSE);
    cube->SetSelected(TRUE);

    // No keeps Cube on Other.
    m_driver.OnMessageBox("Bike 'Cube' already have an attached cyclo-computer.\nClear this attachment first?")
        .Answer(IDNO);
    // This box is expected with no answer set. It is the one shown when Sigma is attached to Trek.
    m_driver.OnMessageBox("Cyclo-computer Sigma circumference is 2100.0\nWheel Rear circumference is 2105.0");
    DlgCtrlCycloComputers manager;
    Run(manager, [&](AfxDialogScript& s) {
        // The first attach picks Cube, which raises the question answered No. The second picks
        // Trek, which succeeds.
        s.Select(IDC_COMPUTERS_LIST, "Sigma").Click(IDC_COMPUTERS_ATTACH);
        // The disabled bike is not offered.
        m_driver.OnDialog(IDD_SELECT_ON_OBJECT)
            .Do([](AfxDialogView& v) { EXPECT_EQ(Column(v, IDC_OBJECT_LIST, 0), (std::vector<CString>{"Cube", "Trek"})); })
            .Select(IDC_OBJECT_LIST, "Cube")
            .Click(IDOK);
        s.Click(IDC_COMPUTERS_ATTACH);
        m_driver.OnDialog(IDD_SELECT_ON_OBJECT).Select(IDC_OBJECT_LIST, "Trek").Click(IDOK);
        s.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "2 cyclo-computers, \"Sigma @Trek\" selected"); });
    });
    // Cube stays with Other and Trek now has Sigma. Exactly the two boxes above were shown.
    EXPECT_EQ(cube->GetComputerID(), other->GetID());
    EXPECT_EQ(trek->GetComputerID(), sigma->GetID());
    EXPECT_EQ(m_driver.MessageBoxes().size(), 2u);
    // The bikes' marks are the user's again.
    EXPECT_TRUE(cube->IsSelected());
    EXPECT_FALSE(trek->IsSelected());
    EXPECT_TRUE(manager.IsModified());
}

TEST_F(ComputerManagerTest, DeletingAnAttachedComputerIsRefusedUnderIntegrityElseFreesItsBikes)
{
    VBike* trek = AddBike("Trek");
    VComputer* sigma = AddComputer("Sigma", {trek});
    const WORD id = sigma->GetID();
    // A maintenance type listing the computer, so deletion must also remove the computer from it.
    auto* battery = new VMaintType("Battery", FALSE, MaintKindComputer);
    battery->AddObject(id);
    m_maintTypes.Insert(battery);

    // With integrity enforced, deleting the attached Sigma is refused with a box and the computer
    // count stays at 1.
    m_setup.SetOption(VSetup::OptEnforceIntegrity, TRUE);
    m_driver.OnMessageBox("Unable to delete the selected cyclo-computer 'Sigma'\ndue to enforced database integrity.");
    DlgCtrlCycloComputers refused;
    Run(refused, [](AfxDialogScript& s) { s.Select(IDC_COMPUTERS_LIST, "Sigma").Click(IDC_MANAGE_DELETE); });
    EXPECT_EQ(m_computers.GetCount(), 1);

    m_setup.SetOption(VSetup::OptEnforceIntegrity, FALSE);
    // Without enforcement, Delete asks. On Yes the computer goes, Trek is freed, the maintenance
    // type drops the ID and the ID is recorded in m_deleted.
    m_driver.OnMessageBox("Do you want to delete\nthe selected cyclo-computer?").Answer(IDYES);
    DlgCtrlCycloComputers manager;
    Run(manager, [](AfxDialogScript& s) {
        s.Select(IDC_COMPUTERS_LIST, "Sigma").Key(IDC_COMPUTERS_LIST, VK_DELETE);
        s.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "0 cyclo-computers"); });
    });
    EXPECT_TRUE(m_computers.IsEmpty());
    EXPECT_EQ(trek->GetComputerID(), 0);
    EXPECT_FALSE(battery->HasObject(id));
    ASSERT_EQ(m_deleted.GetSize(), 1);
    EXPECT_EQ(m_deleted[0], id);
}

TEST_F(ComputerManagerTest, TheLargestOdometerValueSelectsTheChoiceWithinOnePercentOrNone)
{
    // Sigma keeps the default maximum, stored as 10000.0, while Odd has 7000.
    VComputer* sigma = AddComputer("Sigma");
    VComputer* odd = AddComputer("Odd");
    odd->SetMaxOdo(7000);
    // No sizes: the corrections the new computer asks for are asked about.
    m_driver.OnMessageBox("Note: The cyclo-computer circumference setting is zero.\nKirovane cannot correct distance, "
                          "ODO distance and/or speed as long\nas the setting is zero.\nDo you want to continue?")
        .Answer(IDYES);
    m_driver.OnMessageBox().Answer(IDOK);
    DlgCtrlCycloComputers manager;
    Run(manager, [&](AfxDialogScript& s) {
        s.Select(IDC_COMPUTERS_LIST, "Sigma").Click(IDC_MANAGE_EDIT);
        Editor()
            .Do([](AfxDialogView& v) {
                // Sigma's 10000 is shown as the choice 9999.9, while Odd's 7000 matches no choice,
                // so nothing is selected (-1) and OK keeps 7000.
                EXPECT_EQ(v.Text(IDC_COMPUTER_EDIT_MAX_ODO), "9999.9");
                EXPECT_EQ(v.Text(IDC_COMPUTER_EDIT_MONITOR), "(No attachments)");
                EXPECT_EQ(v.Text(IDC_COMPUTER_EDIT_SIZE_COUNT), "0 sizes set");
                EXPECT_FALSE(v.IsEnabled(IDC_COMPUTER_EDIT_ATTACH_MONITOR));
            })
            .Click(IDCANCEL);
        s.Select(IDC_COMPUTERS_LIST, "Odd").Click(IDC_MANAGE_EDIT);
        Editor()
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.Selection(IDC_COMPUTER_EDIT_MAX_ODO), -1); })
            .SetText(IDC_COMPUTER_EDIT_NAME, "Odd one")
            .Click(IDOK);
    });
    // Only the name was changed, and Sigma's cancelled editor left its maximum at 10000.
    EXPECT_EQ(odd->GetName(), "Odd one");
    EXPECT_EQ(odd->GetMaxOdo(), 7000.0f);
    EXPECT_EQ(sigma->GetMaxOdo(), 10000.0f);
    // A name changed, no size: no maintenance entry.
    EXPECT_TRUE(s_events.empty());
}

TEST_F(ComputerManagerTest, TheEditorAsksAboutCorrectionsWithoutSizesAndAnEmptyName)
{
    // Each case lists the name typed and the answers to the two notes, where 0 means the note is
    // not expected. closes says whether OK finally ends the editor.
    struct Case {
        const char* name;
        int zeroAnswer;      // 0: not asked
        int correctAnswer;   // 0: not asked
        bool closes;
    };
    // An empty name stops at the name message. Answering No to the zero-size note keeps the editor
    // open, as does Yes followed by Cancel on the correction note. Only Yes followed by OK creates
    // the computer.
    const Case cases[] = {
        {"", 0, 0, false},
        {"Sigma", IDNO, 0, false},
        {"Sigma", IDYES, IDCANCEL, false},
        {"Sigma", IDYES, IDOK, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.name << c.zeroAnswer << c.correctAnswer);
        // The list is emptied so that each case starts from zero computers.
        m_computers.DeleteAll();
        if (!*c.name)
            m_driver.OnMessageBox("The cyclo-computer must have a name.");
        if (c.zeroAnswer)
            m_driver.OnMessageBox("Note: The cyclo-computer circumference setting is zero.\nKirovane cannot correct "
                                  "distance, ODO distance and/or speed as long\nas the setting is zero.\nDo you want to "
                                  "continue?")
                .Answer(c.zeroAnswer);
        if (c.correctAnswer)
            m_driver.OnMessageBox("Note: Correct for circumference is set.\nIf your front/rear wheel circumference does "
                                  "not match the current setting,\nthe speed and distance values you enter in the training "
                                  "entry will be\ntransparently corrected before use in Select, Views and Reports.")
                .Answer(c.correctAnswer);
        DlgCtrlCycloComputers manager;
        Run(manager, [&](AfxDialogScript& s) {
            s.Click(IDC_MANAGE_CREATE);
            // When OK does not close the editor, the extra Cancel ends it, so no computer is
            // created in those cases.
            AfxDialogScript& editor = Editor().SetText(IDC_COMPUTER_EDIT_NAME, c.name).SetText(IDC_COMPUTER_EDIT_DESCRIPTION, "x");
            editor.Click(IDOK);
            if (!c.closes)
                editor.Click(IDCANCEL);
        });
        EXPECT_EQ(m_computers.GetCount(), c.closes ? 1 : 0);
    }
}

TEST_F(ComputerManagerTest, ASizeChangedForOneBikeLeavesOneMaintenanceLine)
{
    // Two sizes of 2100: a general one (bike ID 0) and one for Trek. The serial number, time
    // format and revision count are checked afterwards to show the edit kept them.
    VBike* trek = AddBike("Trek");
    VBike* cube = AddBike("Cube");
    VComputer* sigma = AddComputer("Sigma", {trek, cube});
    sigma->GetWheelSizes().Add(VComputerSize(0, 2100));
    sigma->GetWheelSizes().Add(VComputerSize(trek->GetID(), 2100));
    sigma->SetSerialNumber("S-1");
    sigma->SetTimeFormatIndex(2);
    const int revisions = sigma->GetRevisionCount();
    // Answers the note shown because corrections are on.
    m_driver.OnMessageBox().Answer(IDOK);   // the corrections are on
    DlgCtrlCycloComputers manager;
    Run(manager, [&](AfxDialogScript& s) {
        s.Select(IDC_COMPUTERS_LIST, "Sigma").Click(IDC_MANAGE_EDIT);
        Editor()
            .Do([](AfxDialogView& v) {
                EXPECT_EQ(v.Text(IDC_COMPUTER_EDIT_SERIAL), "S-1");
                // Time format index 2 is shown as "mmm".
                EXPECT_EQ(v.Text(IDC_COMPUTER_EDIT_TIME_FORMAT), "mmm");
                EXPECT_EQ(v.Text(IDC_COMPUTER_EDIT_SIZE_COUNT), "2 sizes set");
            })
            .Click(IDC_COMPUTER_EDIT_SIZES)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_COMPUTER_EDIT_SIZE_COUNT), "2 sizes set"); })
            .Click(IDOK);
        // Double-clicking row 1 and pressing the button twice, with 2122 typed in between, updates
        // Trek's size from 2100 to 2122.
        m_driver.OnDialog(IDD_COMPUTER_SIZES)
            .DoubleClickRow(IDC_SIZES_LIST, 1)
            .Click(IDC_SIZES_ADD)
            .SetText(IDC_SIZES_SIZE, "2122")
            .Click(IDC_SIZES_ADD)
            .Click(IDOK);
    });
    // Exactly one maintenance event, for Trek's size. Cube has no size of its own and still reads
    // the general 2100.
    ASSERT_EQ(s_events.size(), 1u);
    EXPECT_EQ(s_events[0].event, CKiroDoc::eventComputerData);
    EXPECT_EQ(s_events[0].kind, MaintKindComputer);
    EXPECT_EQ(s_events[0].object, sigma->GetID());
    EXPECT_EQ(s_events[0].text, "Size for bike Trek changed from 2100.0 to 2122.0");
    EXPECT_EQ(sigma->GetWheelSize(trek->GetID()), 2122.0f);
    EXPECT_EQ(sigma->GetWheelSize(cube->GetID()), 2100.0f);
    // The working copy carried what a copy for a new computer leaves out.
    EXPECT_EQ(sigma->GetSerialNumber(), "S-1");
    EXPECT_EQ(sigma->GetTimeFormatIndex(), 2);
    EXPECT_EQ(sigma->GetRevisionCount(), revisions);
}

class ComputerSizesTest : public ComputerManagerTest {
protected:
    // Runs the size list of the computer with the steps; it ends with "Close".
    void RunSizes(VComputer& computer, const std::function<void(AfxDialogScript&)>& steps)
    {
        DlgComputerSizes sizes;
        sizes.m_pComputer = &computer;
        sizes.m_pBikes = &m_bikes;
        sizes.m_pSetup = &m_setup;
        AfxDialogScript& script = m_driver.OnDialog(IDD_COMPUTER_SIZES);
        steps(script);
        script.Click(IDOK);
        sizes.DoModal();
        m_bChanged = sizes.IsChanged();
    }
    BOOL m_bChanged = FALSE;
};

TEST_F(ComputerSizesTest, TheGeneralSizeIsAddedOnceAndStays)
{
    // A second "&Add" of the general size is refused with the error box, so one row of 2100.0
    // remains and it cannot be deleted. Double-clicking the row shows "&Edit". Pressing it shows
    // "&Update" and disables the bike box, and "Cancel edit" enables the bike box again.
    VComputer computer;
    computer.SetName("Sigma");
    m_driver.OnMessageBox("Error: Circumference size already set for bike <any bike>.");
    RunSizes(computer, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Sigma: Computer sizes");
            EXPECT_EQ(v.Text(IDC_SIZES_ADD), "&Add");
            EXPECT_FALSE(v.IsEnabled(IDC_SIZES_DELETE));
        });
        s.SetText(IDC_SIZES_SIZE, "2100").Click(IDC_SIZES_ADD).Click(IDC_SIZES_ADD);
        s.ClickRow(IDC_SIZES_LIST, 0).Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Row(IDC_SIZES_LIST, 0), (std::vector<CString>{"<any bike>", "2100.0"}));
            EXPECT_EQ(v.RowCount(IDC_SIZES_LIST), 1);
            EXPECT_FALSE(v.IsEnabled(IDC_SIZES_DELETE));
        });
        // Editing it keeps the box on "<any bike>".
        s.DoubleClickRow(IDC_SIZES_LIST, 0).Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SIZES_ADD), "&Edit"); });
        s.Click(IDC_SIZES_ADD).Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_SIZES_ADD), "&Update");
            EXPECT_EQ(v.Text(IDC_SIZES_DELETE), "Cancel edit");
            EXPECT_FALSE(v.IsEnabled(IDC_SIZES_BIKE));
        });
        s.Click(IDC_SIZES_DELETE).Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDC_SIZES_BIKE)); });
    });
    ASSERT_EQ(computer.GetWheelSizes().GetSize(), 1);
    EXPECT_EQ(computer.GetWheelSize(0), 2100.0f);
    EXPECT_TRUE(m_bChanged);
}

TEST_F(ComputerSizesTest, AnUpdateOntoAnotherBikesSizeIsRefusedAndMovingOnLeavesTheEdit)
{
    // Moving Cube's 2090 onto Trek is refused and the dialog stays in "&Update". The typed 2000 is
    // dropped when row 0 is clicked, because the dialog leaves the edit. Deleting row 0 then
    // removes Trek's size, leaving only Cube's 2090.
    VBike* trek = AddBike("Trek");
    VBike* cube = AddBike("Cube");
    VComputer computer;
    computer.SetName("Sigma");
    computer.GetWheelSizes().Add(VComputerSize(trek->GetID(), 2100));
    computer.GetWheelSizes().Add(VComputerSize(cube->GetID(), 2090));
    m_driver.OnMessageBox("Error: Circumference size already set for bike Trek.");
    RunSizes(computer, [](AfxDialogScript& s) {
        s.DoubleClickRow(IDC_SIZES_LIST, 1).Click(IDC_SIZES_ADD).Select(IDC_SIZES_BIKE, "Trek").Click(IDC_SIZES_ADD);
        s.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SIZES_ADD), "&Update"); });
        s.SetText(IDC_SIZES_SIZE, "2000").ClickRow(IDC_SIZES_LIST, 0).Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_SIZES_ADD), "&Add");
            EXPECT_EQ(v.Row(IDC_SIZES_LIST, 1), (std::vector<CString>{"Cube", "2090.0"}));
        });
        s.Click(IDC_SIZES_DELETE);
    });
    ASSERT_EQ(computer.GetWheelSizes().GetSize(), 1);
    EXPECT_EQ(computer.GetWheelSizes()[0], VComputerSize(cube->GetID(), 2090));
}

TEST_F(ComputerManagerTest, TheCorrectionWorksTheSettingOutFromTwoDistances)
{
    struct Case {
        const char* measured;
        const char* displayed;
        const char* error;
        float setting;
    };
    // A measured distance longer than the displayed one raises the setting: 1000 against 990 gives
    // 2122 with error 1. A shorter one lowers it: 990 against 1000 gives 2079 with error -1. A
    // measured 0.05 leaves 2100, and its error is not checked.
    for (const Case& c : {Case{"1000", "990", "1", 2122}, Case{"990", "1000", "-1", 2079}, Case{"0.05", "1000", nullptr, 2100}}) {
        SCOPED_TRACE(c.measured);
        DlgCycloComputerCorrection correction;
        correction.m_pSetup = &m_setup;
        correction.m_fCurrent = 2100;
        m_driver.OnDialog(IDD_COMPUTER_CORRECTION)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_CORRECTION_CURRENT), "2100"); })
            .SetText(IDC_CORRECTION_MEASURED, c.measured)
            .Focus(IDC_CORRECTION_DISPLAYED)
            .SetText(IDC_CORRECTION_DISPLAYED, c.displayed)
            .Focus(IDC_CORRECTION_CURRENT)
            .Do([&](AfxDialogView& v) {
                if (c.error) {
                    EXPECT_EQ(v.Text(IDC_CORRECTION_ERROR), c.error);
                }
            })
            .Click(IDOK);
        ASSERT_EQ(correction.DoModal(), IDOK);
        EXPECT_EQ(correction.GetCorrectSetting(), c.setting);
    }
}

} // namespace
