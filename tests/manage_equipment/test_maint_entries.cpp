// "Maintenance entries" and "Maintenance entry": the rows and the count after a selection, the
// account record of a new entry's cost and of an edit, the class asked for when the types name
// several, the types the associations offer, the schedule a bike's entry restarts, the editor's
// refusals, the odometer offered from the bike's last ride, and an entry logged for a schedule.
#include "equipment/VMaintSchedule.h"
#include "log/VAccount.h"
#include "log/VSelectList.h"
#include "manage/equipment/DlgCtrlMaintenanceEntries.h"
#include "manage/equipment/MaintEntryIds.h"
#include "select/DiaryEditIds.h"
#include "select/SelectOnStringIds.h"
#include "select/SelectRecordsIds.h"
#include "tests/manage_equipment/equipment_test_support.h"
#include "win/win_regional.h"

using namespace equipment_test;

namespace {

// The same day as the fake clock set in SetUp, so the manager's calendar date and "today" agree.
const VDate kToday(20, 6, 2018);

class MaintEntriesTest : public EquipmentTest {
protected:
    // Fixes the clock and the regional currency, so the time texts, the future-date check and
    // amounts such as "12.50 EUR" do not depend on the machine. Auto accounting is on, so a cost
    // makes an account record. Type associations are off unless a test turns them on.
    void SetUp() override
    {
        EquipmentTest::SetUp();
        AfxClockSetFake(core_test::LocalMoment(2018, 6, 20));
        CRegionalOverride regional;
        regional.currencyDigits = 2;
        regional.currencySymbol = CString("EUR");
        // Two currency digits and the "EUR" symbol give the "12.50" amount texts and the "EUR"
        // currency label the tests expect.
        AfxSetRegionalOverride(&regional);
        m_setup.SetOption(VSetup::OptAutoAccounting, TRUE);
        m_setup.SetOption(VSetup::OptTypeAssociations, FALSE);
        m_setup.SetOption(VSetup::OptDateMaintenance, FALSE);
        m_setup.SetOption(VSetup::OptNoviceUser, FALSE);
        // A 24-hour clock makes 13.5 hours read "13:30:00" in the list.
        m_setup.SetOption(VSetup::Opt24HourClock, TRUE);
        // Every test has two bikes, two account classes and the bike type "Chain" of class
        // "Parts".
        m_trek = AddBike("Trek");
        m_cube = AddBike("Cube");
        m_parts = AddClass("Parts");
        m_labour = AddClass("Labour");
        m_chain = AddType("Chain", MaintKindBike, m_parts);
    }
    // Undoes the clock and regional overrides and empties the lists this fixture adds, before the
    // base fixture's own teardown.
    void TearDown() override
    {
        AfxSetRegionalOverride(nullptr);
        AfxClockReset();
        for (VBaseList* list : std::initializer_list<VBaseList*>{&m_entries, &m_schedules, &m_accounts, &m_classes, &m_groups})
            list->DeleteAll();
        EquipmentTest::TearDown();
    }

    // Wires the manager without opening it, for tests that call its methods directly.
    void Prepare(DlgCtrlMaintenanceEntries& manager)
    {
        manager.m_pEntries = &m_entries;
        manager.m_pMaintTypes = &m_maintTypes;
        manager.m_pSchedules = &m_schedules;
        manager.m_pAccountClasses = &m_classes;
        manager.m_pAccounts = &m_accounts;
        manager.m_pGroups = &m_groups;
        manager.m_pRides = &m_rides;
        manager.m_pValues = &m_values;
        manager.m_pSetup = &m_setup;
        manager.m_pDeletedTypeIds = &m_deleted;
        manager.m_pObjectLists[MaintKindBike] = &m_bikes;
        manager.m_pObjectLists[MaintKindWheel] = &m_wheels;
        // The manager's calendar date is fixed to kToday.
        manager.m_dateCalendar = kToday;
    }
    INT_PTR Run(DlgCtrlMaintenanceEntries& manager, const std::function<void(AfxDialogScript&)>& steps)
    {
        Prepare(manager);
        AfxDialogScript& script = m_driver.OnDialog(IDD_MAINT_ENTRIES);
        steps(script);
        script.Click(IDOK);
        return manager.DoModal();
    }
    VAccountClass* AddClass(LPCTSTR name)
    {
        auto* accountClass = new VAccountClass(name);
        m_classes.Insert(accountClass);
        return accountClass;
    }
    VMaintType* AddType(LPCTSTR name, int kind, const VAccountClass* accountClass = nullptr)
    {
        auto* type = new VMaintType(name, FALSE, kind);
        // An id of 0 means the type names no account class.
        type->SetAccountClassID(accountClass ? accountClass->GetID() : 0);
        m_maintTypes.Insert(type);
        return type;
    }
    // Each given type fills the next type slot, starting at slot 0, in the order given.
    VMaintEntry* AddEntry(int kind, WORD objectId, const VDateTime& when, std::initializer_list<const VMaintType*> types)
    {
        auto* entry = new VMaintEntry;
        entry->SetDateTime(when);
        entry->SetObjectKind(kind);
        entry->SetObjectID(objectId);
        int slot = 0;
        for (const VMaintType* type : types)
            entry->SetTypeID(type->GetID(), slot++);
        entry->SetDescription("done");
        m_entries.Insert(entry);
        return entry;
    }
    // The editor's next run: the bike, the type rows marked (Space on each), a cost and a note.
    AfxDialogScript& Editor(const char* bike, std::initializer_list<int> typeRows, const char* cost = nullptr)
    {
        AfxDialogScript& editor = m_driver.OnDialog(IDD_EDIT_MAINT_ENTRY);
        editor.Select(IDC_MAINT_ENTRY_OBJECT, bike);
        for (int row : typeRows)
            editor.SelectIndex(IDC_MAINT_ENTRY_TYPES, row).Key(IDC_MAINT_ENTRY_TYPES, VK_SPACE);
        if (cost)
            editor.SetText(IDC_MAINT_ENTRY_COST, cost);
        return editor.SetText(IDC_MAINT_ENTRY_DESCRIPTION, "new chain");
    }

    VMaintEntryList m_entries;
    VMaintScheduleList m_schedules;
    VAccountClassList m_classes;
    VAccountList m_accounts;
    VSelectList m_groups;
    VBike* m_trek = nullptr;
    VBike* m_cube = nullptr;
    VAccountClass* m_parts = nullptr;
    VAccountClass* m_labour = nullptr;
    VMaintType* m_chain = nullptr;
};

TEST_F(MaintEntriesTest, RowsShowTheObjectOrUnknownAndTheCountFollowsTheSelection)
{
    VMaintType* brakes = AddType("Brakes", MaintKindGeneral);
    // 8 hours gives 28800 seconds, shown as 08:00.
    AddEntry(MaintKindGeneral, 0, VDateTime(1, 6, 2018, 8 * 3600.0f), {brakes});
    // Object id 99 belongs to no bike, so the row names no object.
    AddEntry(MaintKindBike, 99, VDateTime(2, 6, 2018), {m_chain});
    AddEntry(MaintKindBike, m_trek->GetID(), VDateTime(3, 6, 2018, 13.5f * 3600), {m_chain, brakes});
    // Six Cube entries, days 4 to 9: day 4 is "Brakes" and the rest "Chain". With the three above
    // that makes nine entries.
    for (int day = 4; day <= 9; ++day)
        AddEntry(MaintKindBike, m_cube->GetID(), VDateTime(day, 6, 2018), {day == 4 ? brakes : m_chain});
    // Only the entries that name "Brakes": three of nine.
    m_driver.OnDialog(IDD_SELECT_MAINTENANCE).Click(IDC_SELECT_CLEAR).Click(IDC_RECORDS_ON_TYPE).Click(IDOK);
    m_driver.OnDialog(IDD_SELECT_ON_STRING).Select(IDC_SELECT_STRING_LIST, "Brakes").Click(IDOK);
    DlgCtrlMaintenanceEntries manager;
    Run(manager, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            // Before any selection all nine are counted, with no mention of a selection.
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "9 maintenance entries");
            // Newest first; General and a bike that is gone show as "Unknown".
            EXPECT_EQ(v.Row(IDC_MAINT_ENTRIES_LIST, 6), (std::vector<CString>{"Trek", "3.06.18 13:30:00", "Chain, Brakes"}));
            // Newest first, the six Cube entries fill rows 0 to 5 and Trek's row 6. The gone bike
            // (2 June) is row 7 and the General entry (1 June) row 8.
            EXPECT_EQ(v.Row(IDC_MAINT_ENTRIES_LIST, 7)[0], "Unknown");
            EXPECT_EQ(v.Row(IDC_MAINT_ENTRIES_LIST, 8)[0], "Unknown");
            // Nothing is selected, so Edit starts disabled.
            EXPECT_FALSE(v.IsEnabled(IDC_MANAGE_EDIT));
        });
        s.Click(IDC_MAINT_ENTRIES_SELECT).Do([](AfxDialogView& v) {
            // After the selection only the three that name "Brakes" are shown: the General entry,
            // Trek's entry and Cube's day 4.
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "3 maintenance entries shown out of 9");
        });
    });
}

TEST_F(MaintEntriesTest, ANewEntrysCostBecomesOneAccountRecordAndNoCostNone)
{
    DlgCtrlMaintenanceEntries manager;
    // Row 0 is "Chain", the only bike type, hence one type and one marked.
    Editor("Trek", {0}, "12.50").Do([](AfxDialogView& v) {
        EXPECT_TRUE(v.IsEnabled(IDC_MAINT_ENTRY_COST));
        EXPECT_EQ(v.Checked(IDC_MAINT_ENTRY_ADD_ACCOUNT), BST_CHECKED);
        EXPECT_EQ(v.Text(IDC_MAINT_ENTRY_CURRENCY), "EUR");
        // The cost field is enabled and the add-account box starts checked, so a cost makes a
        // record.
        EXPECT_EQ(v.Text(IDC_MAINT_ENTRY_TYPES_COUNT), "1 maintenance types, 1 selected");
    }).Click(IDOK);
    m_driver.OnDialog(IDD_EDIT_ACCOUNT)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_EDIT_ACCOUNT_CLASS), "Parts");
            // The account editor starts with the class of the marked type and the cost in two
            // currency digits.
            EXPECT_EQ(v.Text(IDC_EDIT_ACCOUNT_AMOUNT), "12.50");
        })
        .Click(IDOK);
    m_driver.OnMessageBox("A new accounting record has been added.");
    // A cost of 0 passes the editor but makes no account record.
    Editor("Cube", {0}, "0").Click(IDOK);
    // Each Create plays the next editor script in registration order: Trek with 12.50, then Cube
    // with 0.
    Run(manager, [](AfxDialogScript& s) { s.Click(IDC_MANAGE_CREATE).Click(IDC_MANAGE_CREATE); });

    ASSERT_EQ(m_entries.GetCount(), 2);
    ASSERT_EQ(m_accounts.GetCount(), 1);
    const VAccount* account = VAccountList::AccountAt(m_accounts.GetHead());
    EXPECT_FLOAT_EQ(account->GetAmount(), 12.5f);
    EXPECT_EQ(account->GetClassID(), m_parts->GetID());
    EXPECT_EQ(account->GetCurrency(), "EUR");
    EXPECT_EQ(account->GetDescription(), "new chain");
    const VMaintEntry* trek = m_entries.FindLast(MaintKindBike, m_trek->GetID(), m_chain->GetID());
    ASSERT_NE(trek, nullptr);
    EXPECT_EQ(trek->GetAccountID(), account->GetID());
    // The zero-cost entry keeps account id 0, the value for no record.
    EXPECT_EQ(m_entries.FindLast(MaintKindBike, m_cube->GetID(), m_chain->GetID())->GetAccountID(), 0);
    EXPECT_TRUE(manager.IsModified());
}

TEST_F(MaintEntriesTest, AnEditStartsWithTheRecordsAmountAndYesWritesCostDateAndClass)
{
    // The entry's record is of class "Labour" while its type "Chain" is of class "Parts".
    VMaintEntry* entry = AddEntry(MaintKindBike, m_trek->GetID(), VDateTime(10, 6, 2018), {m_chain});
    auto* account = new VAccount;
    account->SetDateTime(entry->GetDateTime());
    account->SetClassID(m_labour->GetID());
    account->SetAmount(12.5f);
    account->SetDecimals(2);
    entry->SetAccountID(m_accounts.Add(account));

    m_driver.OnDialog(IDD_EDIT_MAINT_ENTRY)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_MAINT_ENTRY_COST), "12.50");
            // An entry that already has a record cannot add another, so the add-account box is
            // disabled.
            EXPECT_FALSE(v.IsEnabled(IDC_MAINT_ENTRY_ADD_ACCOUNT));
        })
        .SetDate(IDC_MAINT_ENTRY_DATE, 2018, 6, 12)
        .SetText(IDC_MAINT_ENTRY_COST, "14")
        .Click(IDOK);
    // Yes updates the linked record with the new cost, the new date and the class of the entry's
    // types, so "Labour" becomes "Parts".
    m_driver.OnMessageBox("Do you want to update the associated account record?").Answer(IDYES);
    m_driver.OnDialog(IDD_EDIT_MAINT_ENTRY).SetText(IDC_MAINT_ENTRY_DESCRIPTION, "again").Click(IDOK);
    DlgCtrlMaintenanceEntries manager;
    Run(manager, [](AfxDialogScript& s) {
        // Edit plays the first editor script and Copy the second, which only changes the
        // description.
        s.SelectIndex(IDC_MAINT_ENTRIES_LIST, 0).Click(IDC_MANAGE_EDIT).Click(IDC_MANAGE_COPY);
    });
    EXPECT_FLOAT_EQ(account->GetAmount(), 14.0f);
    EXPECT_EQ(account->GetDateTime().GetDate(), VDate(12, 6, 2018));
    EXPECT_EQ(account->GetClassID(), m_parts->GetID());
    // The copy is a new service without the original's record.
    ASSERT_EQ(m_entries.GetCount(), 2);
    EXPECT_EQ(m_accounts.GetCount(), 1);
    int linked = 0;
    for (POSITION pos = m_entries.GetHeadPosition(); pos;)
        linked += VMaintEntryList::EntryAt(m_entries.GetNext(pos))->GetAccountID() ? 1 : 0;
    // Only one entry is linked, so the copy has no record and there is still only one record.
    EXPECT_EQ(linked, 1);
}

// The used time shows in hours and minutes: one of 250 hours and a moment with seconds come
// back as they were when the entry is OKed untouched.
TEST_F(MaintEntriesTest, AnUntouchedEditKeepsTimesTheFieldsCannotShowWhole)
{
    // 10*3600 + 25*60 + 42 = 37542 seconds.
    const VDateTime when(VDate(10, 6, 2018), 37542);   // 10:25:42
    VMaintEntry* entry = AddEntry(MaintKindBike, m_trek->GetID(), when, {m_chain});
    // 250*3600 + 30 = 900030 seconds of used time.
    entry->SetTime(900030);   // 250:00:30
    m_driver.OnDialog(IDD_EDIT_MAINT_ENTRY)
        .Do([](AfxDialogView& v) {
            // The fields drop the seconds: "250:00" and "10:25".
            EXPECT_EQ(v.Text(IDC_MAINT_ENTRY_USED_TIME), CString("250:00"));
            EXPECT_EQ(v.Text(IDC_MAINT_ENTRY_TIME), CString("10:25"));
        })
        .Click(IDOK);
    DlgCtrlMaintenanceEntries manager;
    Run(manager, [](AfxDialogScript& s) { s.SelectIndex(IDC_MAINT_ENTRIES_LIST, 0).Click(IDC_MANAGE_EDIT); });
    // OK with the fields untouched writes back the stored 30 and 42 seconds, not the shown
    // minutes.
    EXPECT_EQ(entry->GetTime(), 900030.0f);
    EXPECT_EQ(entry->GetDateTime().GetTime(), when.GetTime());
}

TEST_F(MaintEntriesTest, TypesOfTwoClassesAskForTheClassAndCancelGivesNone)
{
    VMaintType* fitting = AddType("Fitting", MaintKindBike, m_labour);
    // The two types name two classes, "Parts" and "Labour", so choosing the record's class needs a
    // question.
    VMaintEntry* entry = AddEntry(MaintKindBike, m_trek->GetID(), VDateTime(10, 6, 2018), {m_chain, fitting});
    // The classes' own flags are set opposite to what the dialog should preselect, to show the
    // dialog does not take them from these flags.
    m_labour->SetSelected(TRUE);
    m_parts->SetSelected(FALSE);
    DlgCtrlMaintenanceEntries manager;
    Prepare(manager);
    m_driver.OnDialog(IDD_SELECT_ON_STRING)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Select account class");
            EXPECT_EQ(v.Items(IDC_SELECT_STRING_LIST), (std::vector<CString>{"Labour", "Parts"}));
            // The current class comes chosen.
            auto* list = dynamic_cast<CListBox*>(v.Control(IDC_SELECT_STRING_LIST));
            ASSERT_NE(list, nullptr);
            // Only row 1, "Parts", starts selected, because "Parts" is the class passed as current
            // below; "Labour" is not selected despite its flag.
            EXPECT_EQ(list->GetSel(0), 0);
            EXPECT_GT(list->GetSel(1), 0);
        })
        .Select(IDC_SELECT_STRING_LIST, "Labour")
        .Click(IDOK);
    // The class picked in the dialog is returned.
    EXPECT_EQ(manager.ChooseAccountClass(*entry, m_parts->GetID()), m_labour->GetID());
    m_driver.OnDialog(IDD_SELECT_ON_STRING).Click(IDCANCEL);
    // Cancel returns 0, no class.
    EXPECT_EQ(manager.ChooseAccountClass(*entry, 0), 0);
    // The classes' own flags (their active state) are as they were.
    EXPECT_TRUE(m_labour->IsSelected());
    EXPECT_FALSE(m_parts->IsSelected());
}

// A type without class, or of a class that is gone, names none: the one class the others name is
// the record's, and an id no class has never is.
TEST_F(MaintEntriesTest, TheRecordsClassIsTheOneAnExistingClassTheTypesName)
{
    VMaintType* wash = AddType("Wash", MaintKindBike);
    VAccountClass* gone = AddClass("Gone");
    VMaintType* tyre = AddType("Tyre", MaintKindBike, gone);
    // The type keeps the id of the deleted class, which no class now has.
    m_classes.Delete(gone);
    DlgCtrlMaintenanceEntries manager;
    Prepare(manager);
    struct Case {
        std::vector<const VMaintType*> types;
        WORD expected;
    };
    const WORD parts = m_parts->GetID();
    // "Wash" names no class and "Tyre" a gone one, so neither counts. The entry's class is the one
    // existing class named, "Parts", in either order. A type alone with no existing class gives 0
    // and asks nothing.
    for (const Case& c : {Case{{m_chain, wash}, parts}, Case{{wash, m_chain}, parts}, Case{{m_chain, tyre}, parts},
                          Case{{tyre}, 0}, Case{{wash}, 0}}) {
        VMaintEntry entry;
        for (size_t i = 0; i < c.types.size(); ++i)
            entry.SetTypeID(c.types[i]->GetID(), (int)i);
        // The trace names the last type, which tells the cases apart.
        SCOPED_TRACE(c.types.back()->GetName().GetString());
        EXPECT_EQ(manager.ChooseAccountClass(entry, 0), c.expected);
    }

    // A new entry's record, through the account editor.
    Editor("Trek", {0, 2}, "12.50").Click(IDOK);   // Chain and Wash
    m_driver.OnDialog(IDD_EDIT_ACCOUNT)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_EDIT_ACCOUNT_CLASS), "Parts"); })
        .Click(IDOK);
    m_driver.OnMessageBox("A new accounting record has been added.");
    DlgCtrlMaintenanceEntries creating;
    Run(creating, [](AfxDialogScript& s) { s.Click(IDC_MANAGE_CREATE); });
    ASSERT_EQ(m_accounts.GetCount(), 1);
    EXPECT_EQ(VAccountList::AccountAt(m_accounts.GetHead())->GetClassID(), parts);
}

TEST_F(MaintEntriesTest, AssociationsNarrowTheTypesToTheChosenObjectsAndGeneralStays)
{
    // Associations on: a type linked to objects is offered only for those objects. A type linked
    // to none stays, whatever its kind.
    m_setup.SetOption(VSetup::OptTypeAssociations, TRUE);
    m_chain->AddObject(m_trek->GetID());
    AddType("Fork", MaintKindBike)->AddObject(m_cube->GetID());
    AddType("Wash", MaintKindGeneral)->AddObject(m_cube->GetID());
    AddType("Check", MaintKindGeneral);
    AddType("Truing", MaintKindWheel);
    auto names = [](AfxDialogView& v) { return Column(v, IDC_MAINT_ENTRY_TYPES, 1); };
    m_driver.OnDialog(IDD_EDIT_MAINT_ENTRY)
        .Select(IDC_MAINT_ENTRY_OBJECT, "Trek")
        .Do([&](AfxDialogView& v) {
            // The associations control is shown only with the option on.
            EXPECT_TRUE(v.IsVisible(IDC_MAINT_ENTRY_ASSOCIATIONS));
            // Trek gets "Chain" (linked to Trek) and "Check" (General, linked to nothing). "Fork"
            // and "Wash" are linked only to Cube, and the wheel type "Truing" is never a bike's.
            EXPECT_EQ(names(v), (std::vector<CString>{"Chain", "Check"}));
        })
        .Select(IDC_MAINT_ENTRY_OBJECT, "Cube")
        .Do([&](AfxDialogView& v) { EXPECT_EQ(names(v), (std::vector<CString>{"Check", "Fork", "Wash"})); })
        .Click(IDCANCEL);
    DlgCtrlMaintenanceEntries manager;
    Run(manager, [](AfxDialogScript& s) { s.Click(IDC_MANAGE_CREATE); });
    // The editor was cancelled, so the manager adds nothing.
    EXPECT_TRUE(m_entries.IsEmpty());
}

TEST_F(MaintEntriesTest, ABikesEntryRestartsItsRepeatingScheduleOfTheType)
{
    auto* schedule = new VMaintSchedule;
    schedule->SetName("Chain every 500");
    schedule->SetObjectKind(MaintKindBike);
    schedule->SetObjectID(m_trek->GetID());
    schedule->SetMaintTypeID(m_chain->GetID());
    // A repeating at-distance schedule of "Chain" for Trek.
    schedule->SetType(VMaintSchedule::typeAtDistanceRepeat);
    schedule->SetIntervalDistance(500);
    schedule->SetStart(VDateTime(1, 1, 2018));
    m_schedules.Insert(schedule);
    // A wheel with the bike's id is another object.
    auto* wheelSchedule = new VMaintSchedule(*schedule);
    wheelSchedule->SetObjectKind(MaintKindWheel);
    m_schedules.Insert(wheelSchedule);

    // The time is cleared and typed as "0930", 9:30.
    Editor("Trek", {0}).Key(IDC_MAINT_ENTRY_TIME, VK_DELETE).Type(IDC_MAINT_ENTRY_TIME, "0930").Click(IDOK);
    DlgCtrlMaintenanceEntries manager;
    Run(manager, [](AfxDialogScript& s) { s.Click(IDC_MANAGE_CREATE); });
    // The schedule of the bike and type counts one more time done and is not flagged done, since
    // it repeats. Its start moves to the entry's moment: today at 9.5*3600 = 34200 seconds.
    EXPECT_EQ(schedule->GetTimesDone(), 1);
    EXPECT_FALSE(schedule->TestFlag(VMaintSchedule::flagDone));
    EXPECT_EQ(schedule->GetStart(), VDateTime(kToday, 9.5f * 3600));
    // The wheel's schedule, same id and type, is untouched.
    EXPECT_EQ(wheelSchedule->GetTimesDone(), 0);
    // No cost was given, so no record.
    EXPECT_TRUE(m_accounts.IsEmpty());
}

TEST_F(MaintEntriesTest, TheEditorRefusesInOrderAndKeepsTheEntryOpen)
{
    std::vector<UINT> focus;
    auto focused = [&focus](AfxDialogView&) { focus.push_back(FocusedId()); };
    // 30 June is after today, 20 June, so every OK first asks this. The first No sends the focus
    // back to the date.
    const char* const future = "Date is in the future.\nOK to continue?";
    m_driver.OnMessageBox(future).Answer(IDNO);
    // After each Yes one refusal follows, in the order the editor checks: time, used time, object,
    // types. Each leaves the editor open with the focus on that field.
    for (const char* refusal : {"Error reading  time.", "Error reading used time.", "You must select at least one item in the list.",
                                "You must select at least one maintenance type from the list."}) {
        m_driver.OnMessageBox(future).Answer(IDYES);
        m_driver.OnMessageBox(refusal);
    }
    // The description opens with a marked type; unmarked again, the entry names none.
    m_driver.OnDialog(IDD_EDIT_MAINT_ENTRY)
        .SelectIndex(IDC_MAINT_ENTRY_TYPES, 0)
        .Key(IDC_MAINT_ENTRY_TYPES, VK_SPACE)
        .SetText(IDC_MAINT_ENTRY_DESCRIPTION, "new chain")
        .Key(IDC_MAINT_ENTRY_TYPES, VK_SPACE)
        .SetDate(IDC_MAINT_ENTRY_DATE, 2018, 6, 30)
        .Key(IDC_MAINT_ENTRY_TIME, VK_DELETE).Type(IDC_MAINT_ENTRY_TIME, "1275")
        .Key(IDC_MAINT_ENTRY_USED_TIME, VK_DELETE).Type(IDC_MAINT_ENTRY_USED_TIME, "0199")
        .Click(IDOK).Do(focused)
        .Click(IDOK).Do(focused)
        .Key(IDC_MAINT_ENTRY_TIME, VK_DELETE).Type(IDC_MAINT_ENTRY_TIME, "1215")
        .Click(IDOK).Do(focused)
        .Key(IDC_MAINT_ENTRY_USED_TIME, VK_DELETE).Type(IDC_MAINT_ENTRY_USED_TIME, "0130")
        .Click(IDOK).Do(focused)
        .Select(IDC_MAINT_ENTRY_OBJECT, "Trek")
        .Click(IDOK).Do(focused)
        .Click(IDCANCEL);
    DlgCtrlMaintenanceEntries manager;
    Run(manager, [](AfxDialogScript& s) { s.Click(IDC_MANAGE_CREATE); });
    // Five focus records, one per OK: date after the No, then time, used time, object and types
    // after each refusal.
    EXPECT_EQ(focus, (std::vector<UINT>{IDC_MAINT_ENTRY_DATE, IDC_MAINT_ENTRY_TIME, IDC_MAINT_ENTRY_USED_TIME,
                                        IDC_MAINT_ENTRY_OBJECT, IDC_MAINT_ENTRY_TYPES}));
    // Cancel after the refusals leaves no entry.
    EXPECT_TRUE(m_entries.IsEmpty());
}

// A wheel with the bike's id is another object: its entry of a type leaves the bike's distance
// since that type was last done on the bike.
TEST_F(MaintEntriesTest, TheDistanceSinceTheLastServiceIsTheBikesOwn)
{
    VWheel* rear = AddWheel("Rear", VWheel::positionBack);
    // The wheel's id equals the bike's, so the lookup must go by kind as well as id.
    ASSERT_EQ(rear->GetID(), m_trek->GetID());
    VMaintType* check = AddType("Check", MaintKindGeneral);
    AddEntry(MaintKindBike, m_trek->GetID(), VDateTime(5, 6, 2018), {check});
    // If the wheel's later "Check" counted, only the 30 ridden on day 14 would be since it.
    AddEntry(MaintKindWheel, rear->GetID(), VDateTime(12, 6, 2018), {check});
    AddRide(10, m_trek)->SetDistance(20);
    AddRide(14, m_trek)->SetDistance(30);
    // With the associations on, choosing the bike fills the types again with its distances.
    m_setup.SetOption(VSetup::OptTypeAssociations, TRUE);
    m_driver.OnDialog(IDD_EDIT_MAINT_ENTRY)
        .Select(IDC_MAINT_ENTRY_OBJECT, "Trek")
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(Column(v, IDC_MAINT_ENTRY_TYPES, 1), (std::vector<CString>{"Chain", "Check"}));
            // Since the bike's own "Check" on 5 June, the rides of days 10 and 14 give 20 + 30 =
            // 50.0. "Chain" was never done, so its cell is empty.
            EXPECT_EQ(Column(v, IDC_MAINT_ENTRY_TYPES, 3), (std::vector<CString>{"", "50.0"}));
        })
        .Click(IDCANCEL);
    DlgCtrlMaintenanceEntries manager;
    // Create opens the scripted editor above.
    Run(manager, [](AfxDialogScript& s) { s.Click(IDC_MANAGE_CREATE); });
}

TEST_F(MaintEntriesTest, TheOdometerIsOfferedFromTheBikesLastRideBeforeTheEntry)
{
    for (int day : {10, 14, 25}) {
        VEntryBiking* ride = AddRide(day, m_trek);
        ride->SetOdo(FALSE, 1000.0f + day);
        // Each Trek ride ends at an odometer of 1020 + its day: day 14 ends at 1034.
        ride->SetOdo(TRUE, 1020.0f + day);
    }
    // Cube's ride on day 16 is on another bike and is not offered.
    AddRide(16, m_cube)->SetOdo(TRUE, 50);
    Editor("Trek", {0})
        .SetDate(IDC_MAINT_ENTRY_DATE, 2018, 6, 15)
        .Focus(IDC_MAINT_ENTRY_ODO)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_MAINT_ENTRY_ODO), "1034.0"); })
        .Click(IDOK);
    DlgCtrlMaintenanceEntries manager;
    Run(manager, [](AfxDialogScript& s) { s.Click(IDC_MANAGE_CREATE); });
    ASSERT_EQ(m_entries.GetCount(), 1);
    // The offered odometer is saved as the entry's end odometer.
    EXPECT_FLOAT_EQ(VMaintEntryList::EntryAt(m_entries.GetHead())->GetOdo(TRUE), 1034.0f);
}

TEST_F(MaintEntriesTest, AScheduleIsLoggedAtItsMomentInTheGroupsChosen)
{
    auto* group = new VSelectData(VSelectData::kindMaintenance);
    group->SetName("Workshop");
    // A default, active maintenance group, which the editor counts and a logged entry joins.
    group->SetFlag(VSelectGroup::flagDefault, TRUE);
    group->SetFlag(VSelectGroup::flagActive, TRUE);
    m_groups.Insert(group);
    VMaintSchedule schedule;
    schedule.SetObjectKind(MaintKindBike);
    schedule.SetObjectID(m_cube->GetID());
    schedule.SetMaintTypeID(m_chain->GetID());
    // 18*3600 = 64800 seconds, 18:00 on 19 June.
    const VDateTime when(19, 6, 2018, 18 * 3600.0f);

    DlgCtrlMaintenanceEntries manager;
    Prepare(manager);
    m_driver.OnDialog(IDD_EDIT_MAINT_ENTRY)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_MAINT_ENTRY_OBJECT), "Cube");
            EXPECT_EQ(v.Text(IDC_MAINT_ENTRY_TIME), "18:00");
            // The schedule's type comes marked with "*" and its object and moment come filled in.
            EXPECT_EQ(v.Row(IDC_MAINT_ENTRY_TYPES, 0)[0], "*");
            EXPECT_EQ(v.Text(IDC_MAINT_ENTRY_GROUPS_COUNT), "1 groups");
        })
        .Click(IDCANCEL);
    // A cancelled editor returns no entry and changes nothing.
    EXPECT_EQ(manager.AddFromSchedule(schedule, &when), nullptr);
    EXPECT_TRUE(m_entries.IsEmpty());
    EXPECT_FALSE(manager.IsModified());

    // With a cost, the account editor and the message box follow the entry editor, as with Create.
    m_driver.OnDialog(IDD_EDIT_MAINT_ENTRY).SetText(IDC_MAINT_ENTRY_COST, "9").SetText(IDC_MAINT_ENTRY_DESCRIPTION, "oiled").Click(IDOK);
    m_driver.OnDialog(IDD_EDIT_ACCOUNT).Click(IDOK);
    m_driver.OnMessageBox("A new accounting record has been added.");
    VMaintEntry* entry = manager.AddFromSchedule(schedule, &when);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->GetDateTime(), when);
    EXPECT_EQ(entry->GetObjectID(), m_cube->GetID());
    EXPECT_TRUE(entry->HasType(m_chain->GetID()));
    EXPECT_TRUE(m_entries.Contains(entry));
    // The entry joins the group counted in the editor.
    EXPECT_TRUE(group->IsMember(entry->GetID()));
    ASSERT_EQ(m_accounts.GetCount(), 1);
    EXPECT_EQ(entry->GetAccountID(), VAccountList::AccountAt(m_accounts.GetHead())->GetID());
    EXPECT_TRUE(manager.IsModified());
    // The offer marks the schedule done itself.
    EXPECT_EQ(schedule.GetTimesDone(), 0);
}

} // namespace
