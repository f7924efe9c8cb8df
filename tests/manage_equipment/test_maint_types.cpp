// "Maintenance types", "maintenance type information" and "Maintenance type association": the
// tabs, the built-in types, names per object kind, deleting a type in use, and the associations.
#include "log/VAccount.h"
#include "manage/equipment/DlgCtrlMaintenanceTypes.h"
#include "manage/equipment/MaintTypeIds.h"
#include "tests/manage_equipment/equipment_test_support.h"

using namespace equipment_test;

namespace {

// Value-list key whose word at index 10 holds the object kind of the tab shown. The manager opens
// on that tab and writes the last tab back on closing.
constexpr WORD kKey = 1008;

// The fixture owns its own maintenance entries and account classes. TearDown deletes both before
// the base TearDown.
class MaintTypesTest : public EquipmentTest {
protected:
    void TearDown() override
    {
        m_entries.DeleteAll();
        m_classes.DeleteAll();
        EquipmentTest::TearDown();
    }
    // Wires every list the manager reads. Only the bike and wheel object lists are set, indexed by
    // object kind. OK is appended after the caller's steps.
    INT_PTR Run(DlgCtrlMaintenanceTypes& manager, const std::function<void(AfxDialogScript&)>& steps)
    {
        manager.m_pMaintTypes = &m_maintTypes;
        manager.m_pEntries = &m_entries;
        manager.m_pAccountClasses = &m_classes;
        manager.m_pObjectLists[MaintKindBike] = &m_bikes;
        manager.m_pObjectLists[MaintKindWheel] = &m_wheels;
        manager.m_pValues = &m_values;
        manager.m_pSetup = &m_setup;
        manager.m_pDeletedIds = &m_deleted;
        AfxDialogScript& script = m_driver.OnDialog(IDD_MAINT_TYPES);
        steps(script);
        script.Click(IDOK);
        return manager.DoModal();
    }
    // Adds a type with the fixed description "Every year". builtIn makes it protected from editing
    // and deleting.
    VMaintType* AddType(LPCTSTR name, int kind, BOOL builtIn = FALSE)
    {
        auto* type = new VMaintType(name, builtIn, kind);
        type->SetDescription("Every year");
        m_maintTypes.Insert(type);
        return type;
    }
    // The editor's next run with a name and a description.
    AfxDialogScript& Editor(const char* name)
    {
        return m_driver.OnDialog(IDD_EDIT_MAINT_TYPE)
            .SetText(IDC_MAINT_TYPE_NAME, name)
            .SetText(IDC_MAINT_TYPE_DESCRIPTION, "Every year");
    }

    VMaintEntryList m_entries;
    VAccountClassList m_classes;
};

// Selecting a tab by MaintKindWheel shows wheel types, so tab indexes follow the object kinds.
// General is tab 0.
TEST_F(MaintTypesTest, TheTabFiltersTheTypesAndABuiltInTypeStays)
{
    AddType("Service", MaintKindBike, TRUE);
    AddType("Truing", MaintKindWheel);
    // Opens on the Bikes tab, so only "Service" is listed.
    m_values.SetWord(kKey, 10, MaintKindBike);
    DlgCtrlMaintenanceTypes manager;
    Run(manager, [this](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            EXPECT_EQ(v.TabTexts(IDC_MAINT_TYPES_TABS),
                      (std::vector<CString>{"General", "Bikes", "Wheels", "Tires", "Cyclo-computers", "Heart rate monitors",
                                            "Skis", "Equipment"}));
            EXPECT_EQ(Column(v, IDC_MAINT_TYPES_LIST, 0), std::vector<CString>{"Service"});
            // A built-in type shows "Protected" in column 1.
            EXPECT_EQ(v.Row(IDC_MAINT_TYPES_LIST, 0)[1], "Protected");
        });
        s.Select(IDC_MAINT_TYPES_LIST, "Service").Do([this](AfxDialogView& v) {
            // With a built-in type selected, the count is drawn in blue and Edit and Delete are
            // off. The double click and the Delete key below also change nothing: two types remain
            // and the manager is unmodified.
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "1 maintenance type, \"Service\" selected");
            EXPECT_EQ(v.TextColor(IDC_MANAGE_COUNT), RGB(0, 0, 192));
            EXPECT_FALSE(v.IsEnabled(IDC_MANAGE_EDIT));
            EXPECT_FALSE(v.IsEnabled(IDC_MANAGE_DELETE));
            DoubleClickCell(m_driver, v, IDC_MAINT_TYPES_LIST, 0, 0);
        });
        s.Key(IDC_MAINT_TYPES_LIST, VK_DELETE).SelectTab(IDC_MAINT_TYPES_TABS, MaintKindWheel).Do([](AfxDialogView& v) {
            EXPECT_EQ(Column(v, IDC_MAINT_TYPES_LIST, 0), std::vector<CString>{"Truing"});
        });
    });
    EXPECT_EQ(m_maintTypes.GetCount(), 2);
    // The tab left open, Wheels, is written back under kKey.
    EXPECT_EQ(m_values.GetWord(kKey, 10, 0), MaintKindWheel);
    EXPECT_FALSE(manager.IsModified());
}

TEST_F(MaintTypesTest, NamesAreUniquePerKindAndLetterCase)
{
    AddType("Chain", MaintKindBike);
    // The same name under another kind is allowed.
    AddType("Chain", MaintKindWheel);
    m_values.SetWord(kKey, 10, MaintKindBike);
    m_driver.OnMessageBox("Error: \"Chain\" already exist in the database.\nThe name has to be unique.");
    DlgCtrlMaintenanceTypes manager;
    Run(manager, [this](AfxDialogScript& s) {
        // The first OK with "Chain" is refused with the duplicate message and the editor stays
        // open. "chain" in lower case is then taken, so names compare with letter case.
        s.Click(IDC_MANAGE_CREATE);
        Editor("Chain").Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "New maintenance type information");
            EXPECT_TRUE(v.IsEnabled(IDC_MAINT_TYPE_SHOW_DISTANCE));
        }).Click(IDOK).SetText(IDC_MAINT_TYPE_NAME, "chain").Click(IDOK);
        // The count covers only the Bikes tab: two bike types out of three in total.
        s.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "2 maintenance types"); });
    });
    EXPECT_EQ(m_maintTypes.GetCount(), 3);
    EXPECT_TRUE(manager.IsModified());
}

TEST_F(MaintTypesTest, ATypeInUseIsAskedAboutOrKeptUnderIntegrity)
{
    VMaintType* chain = AddType("Chain", MaintKindGeneral);
    const WORD id = chain->GetID();
    auto* entry = new VMaintEntry;
    // An entry using the type, so the type counts as in use.
    entry->SetTypeID(id, 0);
    m_entries.Insert(entry);
    m_setup.SetOption(VSetup::OptEnforceIntegrity, TRUE);
    // With integrity enforced, deleting a type in use is refused with this message and nothing is
    // asked.
    m_driver.OnMessageBox("Unable to delete the selected maintenance type 'Chain'\ndue to enforced database integrity.");
    DlgCtrlMaintenanceTypes refused;
    Run(refused, [](AfxDialogScript& s) {
        s.Select(IDC_MAINT_TYPES_LIST, "Chain").Do([](AfxDialogView& v) {
            // Column 5 shows how many entries use the type.
            EXPECT_EQ(v.Row(IDC_MAINT_TYPES_LIST, 0)[5], "1");
        }).Click(IDC_MANAGE_DELETE);
    });
    EXPECT_EQ(m_maintTypes.GetCount(), 1);

    m_setup.SetOption(VSetup::OptEnforceIntegrity, FALSE);
    // Without integrity, the user is asked. Yes deletes the type and records its ID among the
    // deleted IDs. The entry still holds the type ID afterwards.
    m_driver.OnMessageBox("This maintenance type is in use in the database.\nDo you still want to delete it?").Answer(IDYES);
    DlgCtrlMaintenanceTypes manager;
    Run(manager, [](AfxDialogScript& s) { s.Select(IDC_MAINT_TYPES_LIST, "Chain").Click(IDC_MANAGE_DELETE); });
    EXPECT_TRUE(m_maintTypes.IsEmpty());
    ASSERT_EQ(m_deleted.GetSize(), 1);
    EXPECT_EQ(m_deleted[0], id);
    EXPECT_TRUE(entry->HasType(id));
}

TEST_F(MaintTypesTest, AssociationsAreTakenOnTheirOkAndResetRestoresTheStart)
{
    VBike* trek = AddBike("Trek");
    VBike* cube = AddBike("Cube");
    AddBike("BMC");
    // The user's own marks: only Cube is selected. The associations dialog must hand these back.
    m_bikes.SelectAll(FALSE);
    cube->SetSelected(TRUE);
    m_classes.Insert(new VAccountClass("Parts"));
    VMaintType* chain = AddType("Chain", MaintKindBike);
    chain->AddObject(trek->GetID());
    m_values.SetWord(kKey, 10, MaintKindBike);
    // Novice mode with associations switched off shows the note each time the associations dialog
    // opens. That is twice here, so it is queued twice.
    m_setup.SetOption(VSetup::OptNoviceUser, TRUE);
    m_setup.SetOption(VSetup::OptTypeAssociations, FALSE);
    const char* const offNote = "Note: The associations between the maintenance type and the\nobjects is not enabled due "
                                "to the current option settings.";
    m_driver.OnMessageBox(offNote);
    m_driver.OnMessageBox(offNote);
    DlgCtrlMaintenanceTypes manager;
    Run(manager, [this](AfxDialogScript& s) {
        s.Select(IDC_MAINT_TYPES_LIST, "Chain").Click(IDC_MANAGE_EDIT);
        // The editor's script is kept so steps can go on after each associations run returns to
        // it.
        AfxDialogScript& editor = m_driver.OnDialog(IDD_EDIT_MAINT_TYPE);
        editor.Do([](AfxDialogView& v) { EXPECT_EQ(v.Caption(), "Edit maintenance type information"); })
            .Select(IDC_MAINT_TYPE_ACCOUNT_CLASS, "Parts")
            .Click(IDC_MAINT_TYPE_ASSOCIATIONS);
        // Moves undone by "&Reset", then Cancel: nothing is taken.
        m_driver.OnDialog(IDD_MAINT_TYPE_ASSOCIATIONS)
            .Do([](AfxDialogView& v) {
                EXPECT_EQ(v.Caption(), "Maintenance type association: Chain");
                EXPECT_EQ(v.Items(IDC_ASSOCIATE_TAKEN), std::vector<CString>{"Trek"});
                // The left count shows the two free bikes, Cube and BMC.
                EXPECT_EQ(v.Text(IDC_ASSOCIATE_LEFT_COUNT), "2 objects");
            })
            .Select(IDC_ASSOCIATE_FREE, "Cube")
            .Click(IDC_ASSOCIATE_ADD)
            .Click(IDC_ASSOCIATE_RESET)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.Items(IDC_ASSOCIATE_TAKEN), std::vector<CString>{"Trek"}); })
            .Click(IDCANCEL);
        editor.Click(IDC_MAINT_TYPE_ASSOCIATIONS);
        // Adding Cube and clicking OK takes the association, giving two objects on the right.
        m_driver.OnDialog(IDD_MAINT_TYPE_ASSOCIATIONS)
            .Select(IDC_ASSOCIATE_FREE, "Cube")
            .Click(IDC_ASSOCIATE_ADD)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_ASSOCIATE_RIGHT_COUNT), "2 objects"); })
            .Click(IDOK);
        editor.Click(IDOK);
        s.Do([](AfxDialogView& v) {
            // Column 2 shows the account class and column 3 the number of associated objects.
            EXPECT_EQ(v.Row(IDC_MAINT_TYPES_LIST, 0)[2], "Parts");
            EXPECT_EQ(v.Row(IDC_MAINT_TYPES_LIST, 0)[3], "2");
        });
    });
    EXPECT_TRUE(chain->HasObject(cube->GetID()));
    EXPECT_TRUE(chain->HasObject(trek->GetID()));
    EXPECT_EQ(chain->GetAccountClassID(), m_classes.FindByName("Parts")->GetID());
    // The bikes' marks are the user's again.
    EXPECT_TRUE(cube->IsSelected());
    EXPECT_FALSE(trek->IsSelected());
    EXPECT_TRUE(manager.IsModified());
}

TEST_F(MaintTypesTest, AssociationsKeptByACancelledEditorStampTheType)
{
    AddBike("Trek");
    VMaintType* chain = AddType("Chain", MaintKindBike);
    const int revisions = chain->GetRevisionCount();
    m_values.SetWord(kKey, 10, MaintKindBike);
    DlgCtrlMaintenanceTypes manager;
    Run(manager, [this](AfxDialogScript& s) {
        s.Select(IDC_MAINT_TYPES_LIST, "Chain").Click(IDC_MANAGE_EDIT);
        // The editor clicks Associations and then Cancel. The associations run queued next plays
        // in between, and its OK keeps Trek on the type even though the editor is cancelled.
        m_driver.OnDialog(IDD_EDIT_MAINT_TYPE).Click(IDC_MAINT_TYPE_ASSOCIATIONS).Click(IDCANCEL);
        m_driver.OnDialog(IDD_MAINT_TYPE_ASSOCIATIONS).Select(IDC_ASSOCIATE_FREE, "Trek").Click(IDC_ASSOCIATE_ADD).Click(IDOK);
    });
    EXPECT_EQ(chain->GetObjectIDs().GetSize(), 1);
    // Keeping the association counts as one revision of the type.
    EXPECT_EQ(chain->GetRevisionCount(), revisions + 1);
    EXPECT_TRUE(manager.IsModified());
}

} // namespace
