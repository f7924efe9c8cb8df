// "&Maintenance entries..." in the running program: an entry with its cost logged from the Data
// entries menu keeps its account record through save and open and marks its day; the calendar's
// item edits it on its day and carries a new cost into the record; types deleted through
// "&Types..." leave the report templates even when the log is cancelled.
#include "equipment/VBike.h"
#include "equipment/VMaintenance.h"
#include "log/VAccount.h"
#include "manage/equipment/MaintEntryIds.h"
#include "manage/equipment/MaintTypeIds.h"
#include "report/other/VMaintenanceReports.h"
#include "res/ui/KiroResourceIds.h"
#include "select/DiaryEditIds.h"
#include "tests/support/calendar_test_support.h"
#include "ui/CKiroManageDialog.h"
#include "win/win_regional.h"

using namespace calendar_test;

namespace {

// Fixture with an open window holding one bike, a "Parts" account class and a bike maintenance
// type "Chain" charged to that class, with automatic accounting on, so a cost given to an entry
// produces an account record.
class MaintEntriesCommandTest : public CalendarViewTest {
protected:
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        OpenWindow();
        // Two currency digits make a cost of 12.5 read back as "12.50" in the entry editor;
        // TearDown clears the override again.
        CRegionalOverride regional;
        regional.currencyDigits = 2;
        regional.currencySymbol = CString("EUR");
        AfxSetRegionalOverride(&regional);
        m_doc->GetBikeList().Insert(new VBike("Racer"));
        auto* parts = new VAccountClass("Parts");
        m_doc->GetAccountClassList().Insert(parts);
        m_chain = new VMaintType("Chain", FALSE, MaintKindBike);
        m_chain->SetAccountClassID(parts->GetID());
        m_doc->GetMaintTypeList().Insert(m_chain);
        VSetup& setup = m_doc->GetSetup();
        setup.SetOption(VSetup::OptAutoAccounting, TRUE);
        setup.SetOption(VSetup::OptNoviceUser, FALSE);
        setup.SetOption(VSetup::OptTypeAssociations, FALSE);
        // The 24-hour clock gives the times written as "09:30:00" in the list and "09:30" in the
        // calendar's menu item.
        setup.SetOption(VSetup::Opt24HourClock, TRUE);
    }
    void TearDown() override
    {
        // Cleared before the base teardown so the next test starts with the default regional
        // settings.
        AfxSetRegionalOverride(nullptr);
        CalendarViewTest::TearDown();
    }

    // Kept so the tests can ask for the type's ID after the document and its reopened copies are
    // built.
    VMaintType* m_chain = nullptr;
};

TEST_F(MaintEntriesCommandTest, AnEntryWithItsCostIsKeptMarkedAndEditedOnItsDay)
{
    EXPECT_TRUE(m_driver->MenuItem(Frame(), ID_DATA_MAINT_ENTRIES).enabled);
    // Formatted with the document's own date format, so the expected list row and menu text match
    // whatever format the setup holds.
    const CString day = VDate(12, 11, 2018).Format(m_doc->GetSetup().GetDateFormatString());
    // Every script is queued before the menu choice below opens the manager; Create runs the entry
    // editor, so the count and the row are checked only after that editor and the account editor
    // have finished.
    m_driver->OnDialog(IDD_MAINT_ENTRIES)
        .Click(IDC_MANAGE_CREATE)
        .Do([day](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "1 maintenance entry");
            EXPECT_EQ(v.Row(IDC_MAINT_ENTRIES_LIST, 0), (std::vector<CString>{"Racer", day + " 09:30:00", "Chain"}));
        })
        .Click(IDOK);
    // Deleting the time and typing "0930" gives 09:30; the space key on the first row of the types
    // list ticks "Chain", the only type.
    m_driver->OnDialog(IDD_EDIT_MAINT_ENTRY)
        .SetDate(IDC_MAINT_ENTRY_DATE, 2018, 11, 12)
        .Key(IDC_MAINT_ENTRY_TIME, VK_DELETE).Type(IDC_MAINT_ENTRY_TIME, "0930")
        .Select(IDC_MAINT_ENTRY_OBJECT, "Racer")
        .SelectIndex(IDC_MAINT_ENTRY_TYPES, 0)
        .Key(IDC_MAINT_ENTRY_TYPES, VK_SPACE)
        .SetText(IDC_MAINT_ENTRY_COST, "12.50")
        .SetText(IDC_MAINT_ENTRY_DESCRIPTION, "new chain")
        .Click(IDOK);
    // With automatic accounting the account editor opens for the cost; accepting it adds the
    // record, which the message then reports.
    m_driver->OnDialog(IDD_EDIT_ACCOUNT).Click(IDOK);
    m_driver->OnMessageBox("A new accounting record has been added.");
    m_driver->ChooseMenu(Frame(), {"&Data entries", "&Maintenance entries..."}, AfxMenuInput::Keys);
    EXPECT_TRUE(m_doc->IsModified());

    const CString path = Path("maintenance.kro");
    ASSERT_TRUE(m_doc->OnSaveDocument(path));
    {
        CKiroDoc reopened;
        ASSERT_TRUE(reopened.OnOpenDocument(path));
        ASSERT_EQ(reopened.GetMaintEntryList().GetCount(), 1);
        const VMaintEntry* stored = VMaintEntryList::EntryAt(reopened.GetMaintEntryList().GetHead());
        // 9.5 hours after midnight is 34200 seconds, the 09:30 typed in the editor.
        EXPECT_EQ(stored->GetDateTime(), VDateTime(12, 11, 2018, 9.5f * 3600));
        EXPECT_TRUE(stored->HasType(m_chain->GetID()));
        // The entry holds the record's ID, so the record is looked up in the reopened copy's
        // account list.
        const auto* account = static_cast<const VAccount*>(reopened.GetAccountList().FindByID(stored->GetAccountID()));
        ASSERT_NE(account, nullptr);
        EXPECT_FLOAT_EQ(account->GetAmount(), 12.5f);
    }
    // The calendar cell of the 12th carries the maintenance mark.
    EXPECT_TRUE(Cell(12).IsMark(CCalendarDay::MarkMaintenance));

    // Pointers into the live document, read again after the calendar edit to see what it changed.
    const VMaintEntry* entry = VMaintEntryList::EntryAt(m_doc->GetMaintEntryList().GetHead());
    auto* account = static_cast<VAccount*>(m_doc->GetAccountList().FindByID(entry->GetAccountID()));
    // Cleared so that the modified flag checked at the end can come only from the calendar edit.
    m_doc->SetModifiedFlag(FALSE);
    m_driver->OnDialog(IDD_EDIT_MAINT_ENTRY)
        .Do([](AfxDialogView& v) {
            // Opened from its day, the entry's date cannot be changed.
            EXPECT_FALSE(v.IsEnabled(IDC_MAINT_ENTRY_DATE));
            EXPECT_EQ(v.Text(IDC_MAINT_ENTRY_COST), "12.50");
        })
        .SetText(IDC_MAINT_ENTRY_COST, "15")
        .Click(IDOK);
    // After the day's account record.
    RightClick(12, ID_EDIT_RECORD_FIRST + 1);
    // The popup shown last holds the maintenance item, labelled with the day and the time without
    // seconds.
    ASSERT_FALSE(m_driver->PopupMenus().empty());
    bool found = false;
    for (const AfxShownMenuItem& item : m_driver->PopupMenus().back())
        if (item.text == "Edit maintenance: " + day + " 09:30") {
            EXPECT_TRUE(item.enabled);
            found = true;
        }
    EXPECT_TRUE(found);
    // The new cost lands in the same account record the entry already pointed to.
    EXPECT_FLOAT_EQ(account->GetAmount(), 15.0f);
    EXPECT_EQ(entry->GetDateTime().GetDate(), VDate(12, 11, 2018));
    EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(MaintEntriesCommandTest, TypesDeletedThroughTypesLeaveTheTemplatesEvenAfterCancel)
{
    // Kept because the type object is gone after the delete.
    const WORD id = m_chain->GetID();
    auto* general = new VGeneralMaintenanceReport;
    general->SetName("Chains");
    general->GetIds(VGeneralMaintenanceReport::kTypeList).Add(id);
    m_doc->GetReportTemplateList().Insert(general);
    // Stores the Bikes tab as the one last shown, so the types dialog opens where "Chain" is
    // listed.
    m_doc->GetValueList().SetWord(1008, 10, MaintKindBike);
    // The Types button opens the types dialog; the manager itself is then left with Escape.
    m_driver->OnDialog(IDD_MAINT_ENTRIES).Click(IDC_MAINT_ENTRIES_TYPES).Escape();
    m_driver->OnDialog(IDD_MAINT_TYPES).Select(IDC_MAINT_TYPES_LIST, "Chain").Click(IDC_MANAGE_DELETE).Click(IDOK);
    m_driver->OnMessageBox("Do you want to delete\nthe selected maintenance type?").Answer(IDYES);
    // The shortcut opens the maintenance entries manager, which runs all the scripts above.
    m_driver->KeyClick("Ctrl+Alt+M");
    EXPECT_EQ(m_doc->GetMaintTypeList().FindByID(id), nullptr);
    // The template's type list is emptied even though the log was cancelled.
    EXPECT_EQ(general->GetIds(VGeneralMaintenanceReport::kTypeList).GetSize(), 0);
    EXPECT_TRUE(m_doc->IsModified());
}

} // namespace
