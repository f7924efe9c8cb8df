// "&User-defined sports..." and "User-defined &values..." from the Manage menu, their keys and
// the entry manager's buttons: a sport made there gets its tab and entries, an edit clears what
// its entries no longer use, a delete takes its entries and what names them, and a deleted value
// leaves the report templates.
#include "document/CKiroDoc.h"
#include "core/VValueList.h"
#include "entryedit/DlgCtrlEntries.h"
#include "entryedit/EntryEditIds.h"
#include "entryedit/EntryPageIds.h"
#include "equipment/VTrail.h"
#include "equipment/VUserObject.h"
#include "equipment/VWeather.h"
#include "equipment/VCheckPoint.h"
#include "log/VEntryOptions.h"
#include "log/VSelectList.h"
#include "log/VUserSport.h"
#include "log/VUserValue.h"
#include "manage/objects/UserDefinedIds.h"
#include "manage/objects/UserObjectTypesIds.h"
#include "report/engine/VReportList.h"
#include "report/entry/VShortUserReport.h"
#include "report/other/VFullSportReports.h"
#include "report/other/VUserVariableReport.h"
#include "res/ui/KiroResourceIds.h"
#include "ui/CKiroManageDialog.h"
#include "tests/support/new_database_support.h"

namespace {

// Sport number the tests give the first user-defined sport; GetSportName(kKayak) is later checked
// to return the name typed for it.
constexpr int kKayak = 6;
// After the five built-in sports.
constexpr int kKayakTab = 5;

// Fixture on a new database. Its helpers choose the manager commands and place values, counted
// references and report templates directly in the document, bypassing the dialogs.
class UserDefinedCommandsTest : public new_database_test::NewDatabaseTest {
protected:
    // Dialog scripts for the sports manager must be queued with OnDialog before this runs, because
    // choosing the item runs the dialog at once.
    void ChooseSports() { m_driver->ChooseMenu(Frame(), {"&Manage", "&User-defined sports..."}); }
    void ChooseValues() { m_driver->ChooseMenu(Frame(), {"&Manage", "User-defined &values..."}); }
    // The first user sport list, which holds both the kayak sport itself (GetSport) and its
    // entries.
    VEntryUserList& Kayaks() { return m_doc->GetUserSportList(0); }
    // An integer value used only by the kayak sport; it is returned by reference so later steps
    // read its ID and reference count from the object in the list.
    VUserValue& AddValue(const char* name)
    {
        auto* value = new VUserValue;
        value->SetName(name);
        value->SetValueType(VUserTypedValue::typeInteger);
        value->SetSport(kKayak, TRUE);
        m_doc->GetUserValueList().Insert(value);
        return *value;
    }
    // The entry holds the value as the entry editor leaves it: counted.
    void Carry(VEntry& entry, VUserValue& value)
    {
        // The reference and the count go together: two Carry calls leave a count of 2, which
        // deleting both entries must bring back to 0.
        VUserValRef reference;
        reference.SetId(value.GetID());
        entry.GetUserValues().Add(reference);
        value.AddRefCount(1);
    }
    // The sport number is stored with the template, so deleting a sport can pick out its
    // templates; 0 is passed for the values report, which belongs to no sport.
    void AddTemplate(VReport* report, const char* name, int sport)
    {
        report->SetName(name);
        report->SetSportType(sport);
        m_doc->GetReportTemplateList().Insert(report);
    }

    // The new kayak entry through the entry manager's tab of the sport.
    void Paddle(const char* exercise)
    {
        // Checks that the last tab is the kayak's, selects it by its index kKayakTab, creates an
        // entry and closes the manager with OK.
        AfxDialogScript& manager = m_driver->OnDialog(IDD_ENTRY_MANAGER);
        manager
            .Do([](AfxDialogView& v) {
                const std::vector<CString> tabs = v.TabTexts(IDC_ENTRIES_TABS);
                ASSERT_FALSE(tabs.empty());
                EXPECT_EQ(tabs.back(), "Kayak");
            })
            .SelectTab(IDC_ENTRIES_TABS, kKayakTab)
            .Click(IDC_ENTRIES_CREATE)
            .Click(IDOK);
        // The sheet picks the trail, object and road condition by name, so "Lake", "Red boat" and
        // "Calm" must be in the document first; the same number is typed into the exercise and
        // total fields.
        m_driver->OnSheet("New kayak training")
            .Select(IDC_GENERAL_OBJECT, "Red boat")
            .Select(IDC_GENERAL_TRAIL, "Lake")
            .Select(IDC_GENERAL_ROAD, "Calm")
            .Type(IDC_GENERAL_EXERCISE, exercise)
            .Type(IDC_GENERAL_TOTAL, exercise)
            .Click(IDOK);
        // Sending the command runs the two scripts queued above, the manager first and then the
        // sheet it opens.
        m_driver->SendCommand(Frame(), ID_DATA_TRAINING_ENTRIES);
    }
};


TEST_F(UserDefinedCommandsTest, AUserSportFromMakingToDeleting)
{
    // Made with distance, trail (and its road conditions and checkpoints) and a new object type.
    EXPECT_TRUE(m_driver->MenuItem(Frame(), ID_MANAGE_USER_SPORTS).enabled);
    m_driver->OnDialog(IDD_USER_SPORTS).Click(IDC_MANAGE_CREATE).Click(IDOK);
    // Checking Object enables New type; the name typed in the name dialog that it opens then
    // appears as "Boats" in the type list and is selected.
    m_driver->OnDialog(IDD_USER_SPORT)
        .SetText(IDC_USER_SPORT_NAME, "Kayak")
        .SelectIndex(IDC_USER_SPORT_ICONS, 0)
        .Check(IDC_USER_SPORT_DISTANCE)
        .Check(IDC_USER_SPORT_TRAIL)
        .Check(IDC_USER_SPORT_ROAD)
        .Check(IDC_USER_SPORT_CHECKPOINTS)
        .Check(IDC_USER_SPORT_OBJECT)
        .Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDC_USER_SPORT_NEW_TYPE)); })
        .Click(IDC_USER_SPORT_NEW_TYPE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Items(IDC_USER_SPORT_TYPES), std::vector<CString>{"Boats"});
        })
        .SelectIndex(IDC_USER_SPORT_TYPES, 0)
        .Click(IDOK);
    // The script for the name dialog that New type opens while the sport editor is running.
    m_driver->OnDialog(IDD_USER_OBJECT_NAME).SetText(IDC_USER_TYPE_NAME, "Boats").Click(IDOK);
    ChooseSports();
    const VUserSport& kayak = Kayaks().GetSport();
    ASSERT_EQ(kayak.GetName(), "Kayak");
    // The newly named type becomes the first user object type.
    EXPECT_EQ(kayak.GetObjectType(), ObjectTypeFirstUser);
    EXPECT_TRUE(m_doc->IsModified());
    EXPECT_EQ(m_doc->GetSportName(kKayak), "Kayak");

    // Its objects, and a value its entries carry.
    auto* lake = new VTrail("Lake");
    lake->SetSport(kKayak);
    lake->SetLength(5);
    m_doc->GetTrailList().Insert(lake);
    auto* boat = new VUserObject(kKayak);
    boat->SetObjectType(ObjectTypeFirstUser);
    boat->SetName("Red boat");
    m_doc->GetUserObjectList().Insert(boat);
    auto* calm = new VRoadCondition(kKayak);
    calm->SetName("Calm");
    m_doc->GetRoadConditionList().Insert(calm);

    Paddle("3000");
    Paddle("3600");
    ASSERT_EQ(Kayaks().GetCount(), 2);
    VEntryUser* first = VEntryUserList::UserEntryAt(Kayaks().GetHead());
    VEntryUser* second = VEntryUserList::UserEntryAt(Kayaks().GetTail());
    EXPECT_EQ(first->GetObjectId(ObjectTypeTrail), lake->GetID());
    EXPECT_EQ(second->GetObjectId(ObjectTypeFirstUser), boat->GetID());
    // Each entry's boat is one use of the type, so two entries give 2.
    EXPECT_EQ(m_doc->GetUserObjectList().GetTypeRefCount(ObjectTypeFirstUser), 2);
    // A value both carry, and checkpoints of the first.
    VUserValue& spray = AddValue("Spray");
    for (VEntryUser* entry : {first, second})
        Carry(*entry, spray);
    first->GetCheckPoints().AddTail(new VTrailCheckPoint);
    // The second entry is left unmarked, to show that the clean-up below reaches unselected
    // entries too.
    second->SetSelected(0);

    // Without the trail: its references, road conditions and checkpoints, each asked, in every
    // entry whatever its mark.
    m_driver->OnDialog(IDD_USER_SPORTS).ClickRow(IDC_USER_SPORTS_LIST, 0).Click(IDC_MANAGE_EDIT).Click(IDOK);
    // Unchecking Trail disables Road and Checkpoints, since both depend on the trail.
    m_driver->OnDialog(IDD_USER_SPORT)
        .Click(IDC_USER_SPORT_TRAIL)
        .Do([](AfxDialogView& v) {
            EXPECT_FALSE(v.IsEnabled(IDC_USER_SPORT_ROAD));
            EXPECT_FALSE(v.IsEnabled(IDC_USER_SPORT_CHECKPOINTS));
        })
        .Click(IDOK);
    // The three questions come in this order, trails, road conditions, checkpoints; each is
    // answered Yes, which removes that data from the entries.
    m_driver->OnMessageBox("Trails no longer in use for sport kayak.\nDo you want to delete all references in all "
                           "kayak training entries?")
        .Answer(IDYES);
    m_driver->OnMessageBox("Road condition types no longer in use for sport kayak.\nDo you want to delete all "
                           "references in all kayak training entries?")
        .Answer(IDYES);
    m_driver->OnMessageBox("Checkpoint data is no longer in use by sport kayak.\nDo you want to delete the data\nfrom "
                           "existing kayak training entries?")
        .Answer(IDYES);
    // The accelerator for the sports manager; it runs the editor and message box scripts queued
    // above.
    m_driver->PressKeys(Frame(), "Ctrl+Shift+U");
    for (VEntryUser* entry : {first, second}) {
        EXPECT_EQ(entry->GetObjectId(ObjectTypeTrail), 0);
        EXPECT_EQ(entry->GetObjectId(ObjectTypeRoadCondition), 0);
        // The boat stays, because Object is still checked for the sport.
        EXPECT_EQ(entry->GetObjectId(ObjectTypeFirstUser), boat->GetID());
    }
    EXPECT_FALSE(first->HasCheckPoints());
    EXPECT_FALSE(second->IsSelected());
    // The road condition field goes off together with the trail, even though it was never
    // unchecked.
    EXPECT_FALSE(kayak.TestFlag(VUserSport::fieldRoadCondition));
    {
        // Saving and reopening confirms that the cleared trail flag and the removed trail
        // references are written to the file.
        const CString path = Path("kayak.kro");
        ASSERT_TRUE(m_doc->OnSaveDocument(path));
        CKiroDoc reopened;
        ASSERT_TRUE(reopened.OnOpenDocument(path));
        VEntryUserList& stored = reopened.GetUserSportList(0);
        EXPECT_FALSE(stored.GetSport().TestFlag(VUserSport::fieldTrail));
        ASSERT_EQ(stored.GetCount(), 2);
        for (POSITION pos = stored.GetHeadPosition(); pos;)
            EXPECT_EQ(VEntryUserList::UserEntryAt(stored.GetNext(pos))->GetObjectId(ObjectTypeTrail), 0);
    }

    // Entries stay with their object type.
    m_driver->OnDialog(IDD_USER_SPORTS).ClickRow(IDC_USER_SPORTS_LIST, 0).Click(IDC_MANAGE_EDIT).Click(IDOK);
    // A second type "Sleds" is made and selected at index 1; the message that follows refuses the
    // change, because the sport's entries already use Boats.
    m_driver->OnDialog(IDD_USER_SPORT).Click(IDC_USER_SPORT_NEW_TYPE).SelectIndex(IDC_USER_SPORT_TYPES, 1).Click(IDOK);
    m_driver->OnDialog(IDD_USER_OBJECT_NAME).SetText(IDC_USER_TYPE_NAME, "Sleds").Click(IDOK);
    m_driver->OnMessageBox("Error: You cannot change the user-defined object from\n'Boats' to 'Sleds'.");
    ChooseSports();
    EXPECT_EQ(kayak.GetObjectType(), ObjectTypeFirstUser);

    // Deleting from the entry manager: what named the sport goes with it, and its tab.
    auto* group = new VSelectGroup;
    group->SetName("Long");
    group->SetSportType(kKayak);
    m_doc->GetSelectList().Insert(group);
    VReportList& templates = m_doc->GetReportTemplateList();
    const int templateCount = (int)templates.GetCount();
    AddTemplate(new VShortUserReport, "Kayak short", kKayak);
    AddTemplate(new VFullUserReport, "Kayak full", kKayak);
    AddTemplate(new VShortUserReport, "Rowing short", kKayak + 1);
    // The manager's list, painted again while the sports manager is still open, shows the
    // kayak row without reading the entry and the boat the deletion freed.
    CWnd* manager = nullptr;
    // The manager's window is captured so that the script of the sports manager, opened from
    // inside it by IDC_ENTRIES_USER_SPORTS, can inspect it after the deletion.
    m_driver->OnDialog(IDD_ENTRY_MANAGER)
        .Do([&](AfxDialogView& v) {
            manager = v.Window();
            ASSERT_EQ(v.RowCount(IDC_ENTRIES_LIST), 1);
            EXPECT_EQ(v.RowText(IDC_ENTRIES_LIST, 0, 1), "Red boat");
        })
        .Click(IDC_ENTRIES_USER_SPORTS)
        .Do([](AfxDialogView& v) {
            // Back in the manager after the deletion, the tab count equals kKayakTab, so the kayak
            // tab is gone.
            EXPECT_EQ(v.TabTexts(IDC_ENTRIES_TABS).size(), (size_t)kKayakTab);
        })
        .Click(IDOK);
    m_driver->OnDialog(IDD_USER_SPORTS)
        .ClickRow(IDC_USER_SPORTS_LIST, 0)
        .Click(IDC_MANAGE_DELETE)
        .Do([&](AfxDialogView&) {
            // Runs after Delete and its confirmed warning while the sports manager is still open:
            // the manager behind still renders, and its first row shows empty texts in place of
            // the deleted entry and freed boat.
            ASSERT_NE(manager, nullptr);
            EXPECT_FALSE(AfxRenderWindow(manager).isNull());
            const AfxDialogView behind(m_driver.get(), manager);
            EXPECT_EQ(behind.RowText(IDC_ENTRIES_LIST, 0, 0), "");
            EXPECT_EQ(behind.RowText(IDC_ENTRIES_LIST, 0, 1), "");
        })
        .Click(IDOK);
    // The warning about deleting every kayak entry; answering Yes goes ahead with the deletion.
    m_driver->OnMessageBox("Warning: This operation will cause all Kayak training entries\nto be deleted from the "
                           "database.\nDo you want to do this?")
        .Answer(IDYES);
    m_driver->SendCommand(Frame(), ID_DATA_TRAINING_ENTRIES);
    EXPECT_EQ(Kayaks().GetCount(), 0);
    EXPECT_EQ(kayak.GetIcon(), VUserSport::NoIcon);
    EXPECT_EQ(m_doc->GetSelectList().FindByNameAndSport("Long", kKayak), nullptr);
    EXPECT_EQ((int)templates.GetCount(), templateCount + 1);
    EXPECT_EQ(m_doc->GetUserObjectList().GetCount(), 0);
    // Both carriers of the value were deleted, so its count falls from 2 to 0.
    EXPECT_EQ(spray.GetRefCount(), 0);
    EXPECT_EQ(m_doc->GetUserObjectList().GetTypeRefCount(ObjectTypeFirstUser), 0);
    // Sleds were never a sport's: only Boats goes undefined.
    EXPECT_FALSE(m_doc->GetUserObjectList().IsTypeDefined(ObjectTypeFirstUser));
}

// A value deleted in the manager leaves the user-defined information templates, however the
// manager ends and wherever it was opened from.
TEST_F(UserDefinedCommandsTest, ADeletedValueLeavesTheTemplates)
{
    // Two kayak values and a values report that lists both IDs; deleting a value must drop its ID
    // from the report.
    const WORD cadence = AddValue("Cadence").GetID();
    const WORD power = AddValue("Power").GetID();
    auto* report = new VUserVariableReport;
    report->GetValueIds().Add(cadence);
    report->GetValueIds().Add(power);
    AddTemplate(report, "Values", 0);
    // This first run only confirms that Ctrl+Shift+N opens the values manager.
    m_driver->OnDialog(IDD_USER_VALUES).Click(IDOK);
    m_driver->PressKeys(Frame(), "Ctrl+Shift+N");
    EXPECT_EQ(m_driver->DialogsRun().back(), (UINT)IDD_USER_VALUES);

    // Create runs the value editor first; once Grade exists the list has three rows, with Cadence
    // at row 2. That row is deleted, and the manager is then left with Escape, yet the deletion
    // still holds.
    m_driver->OnDialog(IDD_USER_VALUES)
        .Click(IDC_MANAGE_CREATE)
        .Do([](AfxDialogView& v) {
            ASSERT_EQ(v.RowCount(IDC_USER_VALUES_LIST), 3);
            EXPECT_EQ(v.RowText(IDC_USER_VALUES_LIST, 2, 0), "Cadence");
        })
        .ClickRow(IDC_USER_VALUES_LIST, 2)
        .Click(IDC_MANAGE_DELETE)
        .Escape();
    // Row 0 of the sport list is checked, which the test later reads as SportBiking; the maximum
    // 20 is typed before the minimum 10, and both are stored as given.
    m_driver->OnDialog(IDD_USER_VALUE)
        .SetText(IDC_USER_VALUE_NAME, "Grade")
        .Select(IDC_USER_VALUE_TYPE, "Integer")
        .CheckRow(IDC_USER_VALUE_SPORTS, 0)
        .Check(IDC_USER_VALUE_LIMITS)
        .SetText(IDC_USER_VALUE_MAX, "20")
        .SetText(IDC_USER_VALUE_MIN, "10")
        .Click(IDOK);
    // Each deletion is confirmed by this question; answering Yes deletes the row.
    m_driver->OnMessageBox("Do you want to delete\nthe selected user-defined information?").Answer(IDYES);
    ChooseValues();
    EXPECT_EQ(report->GetValueIds().GetSize(), 1);
    // Only Power's ID remains in the report.
    EXPECT_EQ(report->GetValueIds()[0], power);
    VUserValue* grade = nullptr;
    for (POSITION pos = m_doc->GetUserValueList().GetHeadPosition(); pos;) {
        VUserValue* value = VUserValueList::ValueAt(m_doc->GetUserValueList().GetNext(pos));
        if (value->GetName() == "Grade")
            grade = value;
    }
    ASSERT_NE(grade, nullptr);
    EXPECT_EQ(grade->GetValueType(), VUserTypedValue::typeInteger);
    EXPECT_TRUE(grade->IsUsedBySport(VEntry::SportBiking));
    EXPECT_EQ(grade->GetMinimum(), 10);
    EXPECT_EQ(grade->GetMaximum(), 20);
    // Grade is the only value for biking, because Cadence and Power were given to kayak only.
    EXPECT_EQ(m_doc->GetUserValueList().GetSportCount(VEntry::SportBiking), 1);

    // The second path opens the values manager from the entry manager's button and closes it with
    // the close box.
    m_driver->OnDialog(IDD_ENTRY_MANAGER).Click(IDC_ENTRIES_USER_VALUES).Click(IDOK);
    m_driver->OnDialog(IDD_USER_VALUES).ClickRow(IDC_USER_VALUES_LIST, 0).Click(IDC_MANAGE_DELETE).CloseBox();
    m_driver->OnMessageBox("Do you want to delete\nthe selected user-defined information?").Answer(IDYES);
    m_driver->SendCommand(Frame(), ID_DATA_TRAINING_ENTRIES);
    // The row deleted here was Power, the report's last value, so the report is empty and only
    // Grade is left.
    EXPECT_EQ(report->GetValueIds().GetSize(), 0);
    EXPECT_EQ(m_doc->GetUserValueList().GetCount(), 1);
}

}   // namespace
