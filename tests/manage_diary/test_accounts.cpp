// The account records manager and editor: the editor's refusals in their order, the rows, the
// count line and the buttons, the dates and currency of new records and copies, deleting the
// selected rows, Escape, and the select groups a record joins through "Add to select groups".
#include <string>

#include "manage/diary/AccountIds.h"
#include "manage/diary/DlgCtrlAccount.h"
#include "select/DlgAddToSelectGroups.h"
#include "select/DlgEditAccount.h"
#include "select/SelectGroupIds.h"
#include "tests/manage_diary/account_test_support.h"

using namespace diary_test;

namespace {

// The key under which the manager keeps its view state in the value store; sub-keys 1 to 3 are
// read by the tests below.
constexpr WORD kAccountsKey = 1018;
const char* const kFuture = "Date is in the future.\nOK to continue?";
const char* const kEmptyNote = "Warning: No note text given.\nOK to continue?";

class AccountsTest : public AccountFixture {
protected:
    INT_PTR Run(DlgCtrlAccount& dialog)
    {
        dialog.m_pAccounts = &m_accounts;
        dialog.m_pClasses = &m_classes;
        dialog.m_pBikes = &m_bikes;
        dialog.m_pGroups = &m_groups;
        dialog.m_pValues = &m_values;
        dialog.m_pSetup = &m_setup;
        dialog.m_pDeletedClassIds = &m_deletedClasses;
        // New records take this calendar day when the date option is set, as the cases table
        // shows.
        dialog.m_dateCalendar = VDate(1, 1, 2018);
        return dialog.DoModal();
    }
    INT_PTR RunManager()
    {
        DlgCtrlAccount dialog;
        const INT_PTR result = Run(dialog);
        m_bModified = dialog.IsModified();
        return result;
    }
    AfxDialogScript& Manager() { return m_driver.OnDialog(IDD_ACCOUNTS); }
    AfxDialogScript& Editor() { return m_driver.OnDialog(IDD_EDIT_ACCOUNT); }
    AfxDialogScript& Groups() { return m_driver.OnDialog(IDD_ADD_TO_SELECT_GROUPS); }
    // The records in list (date) order.
    std::vector<VAccount*> Records() const
    {
        std::vector<VAccount*> records;
        for (POSITION pos = m_accounts.GetHeadPosition(); pos;)
            records.push_back(VAccountList::AccountAt(m_accounts.GetNext(pos)));
        return records;
    }
    // The first record with the description, or null when none has it.
    VAccount* Described(const char* text) const
    {
        for (VAccount* record : Records())
            if (record->GetDescription() == text)
                return record;
        return nullptr;
    }
    static CListCtrl& List(AfxDialogView& v, UINT id) { return *static_cast<CListCtrl*>(v.Control(id)); }

    CWordArray m_deletedClasses;
    BOOL m_bModified = FALSE;
};

TEST_F(AccountsTest, TheEditorRefusesInOrderAndKeepsTheTimeOfDay)
{
    // At the novice level the editor asks about a future date.
    m_setup.SetOption(VSetup::OptNoviceUser, TRUE);
    VAccount record;
    record.SetDateTime(VDateTime(kToday, 3600));
    record.SetDecimals(2);
    record.SetCurrency("EUR");
    DlgEditAccount editor;
    editor.m_pAccount = &record;
    editor.m_pGroups = &m_groups;
    editor.m_pClasses = &m_classes;
    editor.m_pBikes = &m_bikes;
    editor.m_bWarnEmptyNote = TRUE;
    const auto focusIs = [](UINT id) { return [id](AfxDialogView&) { EXPECT_EQ(FocusedId(), id); }; };
    // Parking is missing from the classes and none is chosen; the bike list starts with "no bike",
    // which is chosen.
    Editor()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Create account record");
            EXPECT_EQ(v.Text(IDC_EDIT_ACCOUNT_CURRENCY), "EUR");
            // The inactive class is not offered to a record of another class.
            EXPECT_EQ(v.Items(IDC_EDIT_ACCOUNT_CLASS), (std::vector<CString>{"Fees", "Tires"}));
            EXPECT_EQ(v.Selection(IDC_EDIT_ACCOUNT_CLASS), -1);
            EXPECT_EQ(v.Items(IDC_EDIT_ACCOUNT_BIKE), (std::vector<CString>{"no bike", "Racer", "Tourer"}));
            EXPECT_EQ(v.Selection(IDC_EDIT_ACCOUNT_BIKE), 0);
        })
        .SetDate(IDC_EDIT_ACCOUNT_DATE, 2018, 11, 20)
        .Click(IDOK)
        .Do(focusIs(IDC_EDIT_ACCOUNT_DATE))
        .SetDate(IDC_EDIT_ACCOUNT_DATE, 2018, 11, 13)
        .Click(IDOK)
        .Do(focusIs(IDC_EDIT_ACCOUNT_AMOUNT))
        .SetText(IDC_EDIT_ACCOUNT_AMOUNT, "12.5")
        .Click(IDOK)
        .Do(focusIs(IDC_EDIT_ACCOUNT_CLASS))
        .Select(IDC_EDIT_ACCOUNT_CLASS, "Tires")
        .Click(IDOK)
        .Do(focusIs(IDC_EDIT_ACCOUNT_NOTE))
        .Select(IDC_EDIT_ACCOUNT_BIKE, "Tourer")
        .Click(IDOK);
    // Boxes in the order the editor shows them: No on the date, then the amount refused, the class
    // refused, No and then Yes on the empty note.
    Box(kFuture, IDNO);
    Box("Invalid value given.");
    Box("No account class selected, please select one from the list.");
    Box(kEmptyNote, IDNO);
    Box(kEmptyNote, IDYES);
    EXPECT_EQ(editor.DoModal(), IDOK);
    // The date changed to the 13th while the 3600-second time of day stayed.
    EXPECT_EQ(record.GetDateTime(), VDateTime(VDate(13, 11, 2018), 3600));
    EXPECT_FLOAT_EQ(record.GetAmount(), 12.5f);
    EXPECT_EQ(record.GetClassID(), m_tires->GetID());
    EXPECT_EQ(record.GetBikeID(), BikeId("Tourer"));
    EXPECT_EQ(record.GetDescription(), "");
    // The date question has a question icon and the amount refusal a warning icon.
    EXPECT_EQ(m_driver.MessageBoxes()[0].type & MB_ICONMASK, (UINT)MB_ICONQUESTION);
    EXPECT_EQ(m_driver.MessageBoxes()[1].type & MB_ICONMASK, (UINT)MB_ICONWARNING);
}

TEST_F(AccountsTest, ARecordOfAnInactiveClassKeepsItAndTheCalendarKeepsItsDay)
{
    // A record of the inactive Parking class, whose editor still offers Parking.
    VAccount* record = AddAccount(-3, m_parking, 4.5f, "Garage");
    record->SetBikeID(BikeId("Racer"));
    DlgEditAccount editor;
    editor.m_pAccount = record;
    editor.m_pClasses = &m_classes;
    editor.m_pBikes = &m_bikes;
    // A fixed date disables the date control, so the focus starts on the amount.
    editor.m_bDateFixed = TRUE;
    Editor()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Edit account record");
            EXPECT_FALSE(v.IsEnabled(IDC_EDIT_ACCOUNT_DATE));
            EXPECT_EQ(FocusedId(), IDC_EDIT_ACCOUNT_AMOUNT);
            // The amount shows with the record's two decimals.
            EXPECT_EQ(v.Text(IDC_EDIT_ACCOUNT_AMOUNT), "4.50");
            EXPECT_EQ(v.Items(IDC_EDIT_ACCOUNT_CLASS), (std::vector<CString>{"Fees", "Parking", "Tires"}));
            EXPECT_EQ(v.Text(IDC_EDIT_ACCOUNT_CLASS), "Parking");
            EXPECT_EQ(v.Text(IDC_EDIT_ACCOUNT_BIKE), "Racer");
        })
        .SetText(IDC_EDIT_ACCOUNT_AMOUNT, "9")
        .Click(IDCANCEL);
    // Two scripts for the two runs below: the first run cancels, the second saves the note.
    Editor().SetText(IDC_EDIT_ACCOUNT_NOTE, "Garage rent").Click(IDOK);
    EXPECT_EQ(editor.DoModal(), IDCANCEL);
    // Cancel dropped the amount 9.
    EXPECT_FLOAT_EQ(record->GetAmount(), 4.5f);
    EXPECT_EQ(editor.DoModal(), IDOK);
    EXPECT_EQ(record->GetClassID(), m_parking->GetID());
    EXPECT_EQ(record->GetDateTime().GetDate(), Day(-3));
    EXPECT_EQ(record->GetDescription(), "Garage rent");
}

TEST_F(AccountsTest, RowsShowTheAmountWithTheRecordsDecimalsAndTheCountLineFollowsTheSelection)
{
    // Amounts with 2, 0, 3 and 9 decimals, and one unselected record that is not shown.
    VAccount* chain = AddAccount(-1, m_tires, 12.5f, "Chain", 2);
    chain->SetBikeID(BikeId("Racer"));
    AddAccount(-2, m_fees, 12.0f, "Race fee", 0);
    AddAccount(-3, m_fees, 1.5f, "Bell", 3);
    // A damaged file's decimals show as the nearer end and stay as stored.
    VAccount* damaged = AddAccount(-4, m_fees, 1.25f, "Damaged", 9);
    AddAccount(-5, m_fees, 3.0f, "Hidden")->SetSelected(0);
    Manager()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Account records");
            EXPECT_EQ(v.Columns(IDC_ACCOUNT_RECORDS_LIST),
                      (std::vector<CString>{"Date", "Class", "Text", "Amount", "Bike"}));
            // The unselected record is left out, so 4 of 5 are shown.
            EXPECT_EQ(v.Text(IDC_ACCOUNT_RECORDS_COUNT), "4 account records shown out of 5");
            EXPECT_EQ(v.Row(IDC_ACCOUNT_RECORDS_LIST, 0),
                      (std::vector<CString>{"13.11.18", "Tires", "Chain", "EUR 12.50", "Racer"}));
            EXPECT_EQ(v.RowText(IDC_ACCOUNT_RECORDS_LIST, 1, 3), "EUR 12");
            EXPECT_EQ(v.RowText(IDC_ACCOUNT_RECORDS_LIST, 2, 3), "EUR 1.500");
            EXPECT_EQ(v.RowText(IDC_ACCOUNT_RECORDS_LIST, 3, 3), "EUR 1.250000");
            EXPECT_TRUE(v.IsEnabled(IDC_ACCOUNT_RECORDS_CREATE));
            for (UINT id : {IDC_ACCOUNT_RECORDS_COPY, IDC_ACCOUNT_RECORDS_EDIT, IDC_ACCOUNT_RECORDS_DELETE})
                EXPECT_FALSE(v.IsEnabled(id)) << id;
            EXPECT_TRUE(v.IsEnabled(IDC_ACCOUNT_RECORDS_IMPORT));
        })
        // The bike column: a record without a bike comes first both ways.
        .HeaderClick(IDC_ACCOUNT_RECORDS_LIST, 4)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_ACCOUNT_RECORDS_LIST, 3, 4), "Racer"); })
        .HeaderClick(IDC_ACCOUNT_RECORDS_LIST, 4)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_ACCOUNT_RECORDS_LIST, 3, 4), "Racer"); })
        .HeaderClick(IDC_ACCOUNT_RECORDS_LIST, 3)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_ACCOUNT_RECORDS_LIST, 0, 2), "Damaged"); })
        .ClickRow(IDC_ACCOUNT_RECORDS_LIST, 1)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_ACCOUNT_RECORDS_COUNT), "4 account records shown out of 5, 1 selected");
            for (UINT id : {IDC_ACCOUNT_RECORDS_COPY, IDC_ACCOUNT_RECORDS_EDIT, IDC_ACCOUNT_RECORDS_DELETE})
                EXPECT_TRUE(v.IsEnabled(id)) << id;
        })
        .Keys(IDC_ACCOUNT_RECORDS_LIST, "Shift+Down, Shift+Down")
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_ACCOUNT_RECORDS_COUNT), "4 account records shown out of 5, 3 selected");
            EXPECT_FALSE(v.IsEnabled(IDC_ACCOUNT_RECORDS_COPY));
            EXPECT_FALSE(v.IsEnabled(IDC_ACCOUNT_RECORDS_EDIT));
            EXPECT_TRUE(v.IsEnabled(IDC_ACCOUNT_RECORDS_DELETE));
        })
        .Click(IDC_ACCOUNT_RECORDS_DELETE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_ACCOUNT_RECORDS_COUNT), "1 account record shown out of 2");
            EXPECT_FALSE(v.IsEnabled(IDC_ACCOUNT_RECORDS_DELETE));
        })
        .Click(IDOK);
    Box("Do you want to delete\nthe selected account record(s)?", IDYES);
    RunManager();
    EXPECT_TRUE(m_bModified);
    ASSERT_EQ(Records().size(), 2u);
    // Damaged is the same object as before, its 9 decimals kept as stored.
    EXPECT_EQ(Described("Damaged"), damaged);
    EXPECT_EQ(damaged->GetDecimals(), 9);
}

// The manager as it opens: every column of its list inside the dialog, the amount too, and its
// texts whole and readable.
TEST_F(AccountsTest, TheManagerOpensWideEnoughForEveryColumn)
{
    AddAccount(-1, m_tires, 12.5f, "New tires for the racer");
    // The amount 1234.5 gives the widest amount text for the column.
    AddAccount(-2, m_fees, 1234.5f, "Race fee");
    Manager()
        .Do([](AfxDialogView& v) {
            // Each fault the readability check finds is reported as its own failure.
            for (const std::string& fault : AfxReadabilityFaults(v.Window()))
                ADD_FAILURE() << fault;
        })
        .Click(IDOK);
    RunManager();
}

// With only a focused row and none selected, Delete still asks, and then there is nothing to go.
TEST_F(AccountsTest, DeleteFollowsTheFocusedRowEvenUnselected)
{
    AddAccount(-1, m_tires, 12.5f, "Chain");
    Manager()
        .ClickRow(IDC_ACCOUNT_RECORDS_LIST, 0)
        .Do([](AfxDialogView& v) { List(v, IDC_ACCOUNT_RECORDS_LIST).SetItemState(0, 0, LVIS_SELECTED); })
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_ACCOUNT_RECORDS_COUNT), "1 account record shown");
            EXPECT_TRUE(v.IsEnabled(IDC_ACCOUNT_RECORDS_DELETE));
            EXPECT_FALSE(v.IsEnabled(IDC_ACCOUNT_RECORDS_EDIT));
        })
        .Click(IDC_ACCOUNT_RECORDS_DELETE)
        .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_ACCOUNT_RECORDS_DELETE)); })
        .Click(IDOK);
    Box("Do you want to delete\nthe selected account record(s)?", IDYES);
    RunManager();
    EXPECT_EQ(Records().size(), 1u);
    // The record stays, and OK stores 0 under sub-key 1 rather than leaving it unset.
    EXPECT_EQ(m_values.GetWord(kAccountsKey, 1, 99), 0);
}

TEST_F(AccountsTest, NewRecordsAndCopiesTakeTheirDateAndCurrency)
{
    // One case per combination of the date option and create or copy, with the date, decimals and
    // currency expected.
    struct Case {
        bool calendarOption;
        bool copy;
        VDate date;
        int decimals;
        const char* currency;
    };
    // Create takes today or, with the option, the calendar day, plus the fixture's 2 decimals and
    // EUR; a copy takes the source's day 10 days back unless the option is set, its 3 decimals and
    // USD.
    const Case cases[] = {
        {false, false, kToday, 2, "EUR"},
        {true, false, VDate(1, 1, 2018), 2, "EUR"},
        {false, true, Day(-10), 3, "USD"},
        {true, true, VDate(1, 1, 2018), 3, "USD"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.copy ? "copy" : "create") + (c.calendarOption ? " with option 25" : ""));
        // Every case starts from a single source record.
        m_accounts.DeleteAll();
        VAccount* source = AddAccount(-10, m_fees, 7.25f, "Source", 3);
        source->SetCurrency("USD");
        m_setup.SetOption(VSetup::OptDateAccounts, c.calendarOption);
        if (c.copy)
            Manager().ClickRow(IDC_ACCOUNT_RECORDS_LIST, 0).Click(IDC_ACCOUNT_RECORDS_COPY).Click(IDOK);
        else
            Manager().Click(IDC_ACCOUNT_RECORDS_CREATE).Click(IDOK);
        // The note "New" marks the made record for the checks.
        AfxDialogScript& editor = Editor().SetText(IDC_EDIT_ACCOUNT_NOTE, "New");
        // A copy already has an amount and class; a new record needs both to pass OK.
        if (!c.copy)
            editor.SetText(IDC_EDIT_ACCOUNT_AMOUNT, "5").Select(IDC_EDIT_ACCOUNT_CLASS, "Tires");
        editor.Click(IDOK);
        RunManager();
        const VAccount* made = Described("New");
        ASSERT_NE(made, nullptr);
        EXPECT_NE(made->GetID(), 0);
        EXPECT_EQ(made->GetDateTime(), VDateTime(c.date, 0));
        EXPECT_EQ(made->GetDecimals(), c.decimals);
        EXPECT_EQ(made->GetCurrency(), c.currency);
        EXPECT_TRUE(m_bModified);
    }
}

// Every currency character counts once, however many bytes it takes.
TEST_F(AccountsTest, TheRegionalSymbolIsCutAtThirtyOneCharacters)
{
    // 40 copies of a three-byte sequence, which CharCount counts as one character each.
    CString euros;
    for (int i = 0; i < 40; ++i)
        euros += "\xE2\x82\xAC";
    // This override sets no digit count; the editor shows four decimals and the record keeps 4.
    CRegionalOverride regional;
    regional.currencySymbol = euros;
    AfxSetRegionalOverride(&regional);
    Manager().Click(IDC_ACCOUNT_RECORDS_CREATE).Click(IDOK);
    Editor()
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_EDIT_ACCOUNT_AMOUNT), "0.0000"); })
        .SetText(IDC_EDIT_ACCOUNT_AMOUNT, "5")
        .Select(IDC_EDIT_ACCOUNT_CLASS, "Fees")
        .Click(IDOK);
    RunManager();
    ASSERT_EQ(Records().size(), 1u);
    // The symbol is cut at 31 characters, not 31 bytes.
    EXPECT_EQ(Records()[0]->GetCurrency(), euros.CharLeft(31));
    EXPECT_EQ(Records()[0]->GetCurrency().CharCount(), 31);
    EXPECT_EQ(Records()[0]->GetDecimals(), 4);
}

TEST_F(AccountsTest, WithoutAnActiveClassInsertStillOpensTheEditorWhichAsksForAClass)
{
    // With Parking already inactive, no class is active, and the Create button is off.
    m_tires->SetSelected(0);
    m_fees->SetSelected(0);
    Manager()
        .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_ACCOUNT_RECORDS_CREATE)); })
        .Key(IDC_ACCOUNT_RECORDS_LIST, VK_INSERT)
        .Click(IDOK);
    Editor()
        .Do([](AfxDialogView& v) { EXPECT_TRUE(v.Items(IDC_EDIT_ACCOUNT_CLASS).empty()); })
        .SetText(IDC_EDIT_ACCOUNT_AMOUNT, "5")
        .Click(IDOK)
        .Click(IDCANCEL);
    Box("No account class selected, please select one from the list.");
    RunManager();
    EXPECT_TRUE(Records().empty());
    EXPECT_FALSE(m_bModified);
}

TEST_F(AccountsTest, EscapeKeepsTheRecordChangesButNotTheSortOrFocus)
{
    AddAccount(-1, m_tires, 12.5f, "Chain");
    AddAccount(-2, m_fees, 3.0f, "Fee");
    // Sorts by column 2, deletes the first row, focuses the next one and leaves with Escape.
    Manager()
        .HeaderClick(IDC_ACCOUNT_RECORDS_LIST, 2)
        .ClickRow(IDC_ACCOUNT_RECORDS_LIST, 0)
        .Click(IDC_ACCOUNT_RECORDS_DELETE)
        .ClickRow(IDC_ACCOUNT_RECORDS_LIST, 0)
        .Escape();
    Box("Do you want to delete\nthe selected account record(s)?", IDYES);
    RunManager();
    EXPECT_EQ(Records().size(), 1u);
    EXPECT_TRUE(m_bModified);
    // Escape stores neither focus nor sort, so the defaults 99 and -7 come back.
    EXPECT_EQ(m_values.GetWord(kAccountsKey, 1, 99), 99);
    EXPECT_EQ(m_values.GetInt(kAccountsKey, 3, -7), -7);

    // The same sort and focus left with OK are stored: column 2 under sub-key 3, TRUE under
    // sub-key 2, the focused record's id under sub-key 1.
    Manager().HeaderClick(IDC_ACCOUNT_RECORDS_LIST, 2).ClickRow(IDC_ACCOUNT_RECORDS_LIST, 0).Click(IDOK);
    RunManager();
    EXPECT_EQ(m_values.GetInt(kAccountsKey, 3, 0), 2);
    EXPECT_EQ(m_values.GetBool(kAccountsKey, 2, FALSE), TRUE);
    EXPECT_EQ(m_values.GetWord(kAccountsKey, 1, 0), Records()[0]->GetID());
}

// The marks are the groups' selection flags: the caller sets them, the groups dialog moves them
// (and keeps them on Cancel), only the editor's OK turns them into membership.
TEST_F(AccountsTest, ARecordJoinsTheGroupsTickedForIt)
{
    // Club is a default group, Old a default but inactive one, Trips a plain one, and Diary
    // belongs to general notes and is not offered.
    VSelectData* club = AddGroup("Club", VSelectData::kindAccount, true);
    VSelectData* old = AddGroup("Old", VSelectData::kindAccount, true, false);
    VSelectData* trips = AddGroup("Trips", VSelectData::kindAccount);
    AddGroup("Diary", VSelectData::kindGeneralNote, true);
    Manager().Click(IDC_ACCOUNT_RECORDS_CREATE).Click(IDOK);
    Editor()
        .SetText(IDC_EDIT_ACCOUNT_AMOUNT, "5")
        .Select(IDC_EDIT_ACCOUNT_CLASS, "Fees")
        .SetText(IDC_EDIT_ACCOUNT_NOTE, "Entry fee")
        .Click(IDC_EDIT_ACCOUNT_GROUPS)
        .Click(IDC_EDIT_ACCOUNT_GROUPS)
        .Click(IDOK);
    Groups()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Add to select groups");
            EXPECT_EQ(v.Columns(IDC_ADD_GROUPS_LIST), (std::vector<CString>{"Name", "Count", "Flags", "Created"}));
            // The inactive default group is counted and marked, not listed.
            EXPECT_EQ(v.Text(IDC_ADD_GROUPS_COUNT), "3 select group(s), 2 selected");
            ASSERT_EQ(v.RowCount(IDC_ADD_GROUPS_LIST), 2);
            EXPECT_EQ(v.Row(IDC_ADD_GROUPS_LIST, 0), (std::vector<CString>{"Club", "0", "AD", "14.11.18"}));
        })
        // The flags sort by their text.
        .HeaderClick(IDC_ADD_GROUPS_LIST, 2)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_ADD_GROUPS_LIST, 0, 0), "Trips"); })
        .ClickRow(IDC_ADD_GROUPS_LIST, 0)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_ADD_GROUPS_COUNT), "3 select group(s), 3 selected"); })
        .Click(IDCANCEL);
    // The Cancel kept Trips ticked, so this run starts at 3; selecting it unticks it and Space
    // ticks it again.
    Groups()
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_ADD_GROUPS_COUNT), "3 select group(s), 3 selected"); })
        .Select(IDC_ADD_GROUPS_LIST, "Trips")
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_ADD_GROUPS_COUNT), "3 select group(s), 2 selected"); })
        .Key(IDC_ADD_GROUPS_LIST, VK_SPACE)
        .Click(IDOK);
    RunManager();
    const VAccount* fee = Described("Entry fee");
    ASSERT_NE(fee, nullptr);
    // The record joins all three ticked groups, the inactive Old among them.
    for (const VSelectData* group : {club, old, trips})
        EXPECT_TRUE(group->IsMember(fee->GetID())) << group->GetName().GetString();

    // Unticked in an edit that is then cancelled, the record stays in the group; after OK it
    // leaves it.
    for (int answer : {IDCANCEL, IDOK}) {
        // Each edit unticks Trips in the groups dialog, then the editor answers Cancel or OK.
        Manager().ClickRow(IDC_ACCOUNT_RECORDS_LIST, 0).Click(IDC_ACCOUNT_RECORDS_EDIT).Click(IDOK);
        Editor().Click(IDC_EDIT_ACCOUNT_GROUPS).Click(answer);
        Groups().Select(IDC_ADD_GROUPS_LIST, "Trips").Click(IDOK);
        RunManager();
        EXPECT_EQ(trips->IsMember(fee->GetID()), answer == IDCANCEL);
        EXPECT_TRUE(club->IsMember(fee->GetID()));
    }
}

TEST_F(AccountsTest, AGroupMadeInTheEditorStaysWhenTheEditorIsCancelled)
{
    // The groups dialog makes a group through the select-group dialog while the editor is later
    // cancelled.
    Manager().Click(IDC_ACCOUNT_RECORDS_CREATE).Click(IDOK);
    Editor().Click(IDC_EDIT_ACCOUNT_GROUPS).Click(IDCANCEL);
    Groups()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowCount(IDC_ADD_GROUPS_LIST), 0);
            EXPECT_EQ(v.Text(IDC_ADD_GROUPS_COUNT), "0 select group(s), 0 selected");
        })
        .Click(IDC_ADD_GROUPS_CREATE)
        .Do([](AfxDialogView& v) {
            // The new group is active, ticked and shown with the clock's day.
            EXPECT_EQ(v.Row(IDC_ADD_GROUPS_LIST, 0), (std::vector<CString>{"Fresh", "0", "A", "14.11.18"}));
            EXPECT_EQ(v.Text(IDC_ADD_GROUPS_COUNT), "1 select group(s), 1 selected");
        })
        .Click(IDOK);
    m_driver.OnDialog(IDD_SELECT_GROUP).SetText(IDC_SELECT_GROUP_NAME, "Fresh").Click(IDOK);
    RunManager();
    EXPECT_TRUE(Records().empty());
    // No record was made, yet the new group counts as a change.
    EXPECT_TRUE(m_bModified);
    const VSelectData* fresh = m_groups.FindByNameAndKind("Fresh", VSelectData::kindAccount);
    ASSERT_NE(fresh, nullptr);
    // The group stays, without members.
    EXPECT_EQ(fresh->GetMemberCount(), 0);
}

} // namespace

