// "&Maintenance types..." from the Manage menu in a new database: the eight kinds as tabs, the
// built-in types kept, a bike type with an account class and two associated bikes, which the
// maintenance type report writes and the file keeps with the tab last shown; a deleted type
// leaves the general and the scheduled maintenance templates that named it.
#include "document/CKiroDoc.h"
#include "equipment/VMaintenance.h"
#include "log/VAccount.h"
#include "manage/equipment/MaintTypeIds.h"
#include "report/engine/VReportData.h"
#include "report/other/VMaintenanceReports.h"
#include "tests/support/new_database_support.h"
#include "tests/report_entry/report_entry_test_support.h"
#include "ui/CKiroManageDialog.h"

namespace {

using MaintTypesCommandTest = new_database_test::NewDatabaseTest;

// Every dialog script is queued first and runs only when the keys open the manager; the second
// half adds templates and deletes the type through the menu command.
TEST_F(MaintTypesCommandTest, ABikeTypeMadeThereIsReportedKeptAndLeavesTemplatesWhenDeleted)
{
    EXPECT_TRUE(m_driver->MenuItem(Frame(), ID_MANAGE_MAINT_TYPES).enabled);
    EXPECT_EQ(m_driver->MenuItem(Frame(), ID_MANAGE_MAINT_TYPES).text, "&Maintenance types...\tCtrl+Shift+M");
    // Three bikes so that two can be associated and one left free, and an account class for the
    // type to be charged to.
    for (const char* name : {"Trek", "Cube", "BMC"})
        m_doc->GetBikeList().Insert(new VBike(name));
    m_doc->GetAccountClassList().Insert(new VAccountClass("Parts"));
    m_doc->GetSetup().SetOption(VSetup::OptNoviceUser, FALSE);

    // Held as a reference so the loop can append one step per built-in type to the same manager
    // run.
    AfxDialogScript& manager = m_driver->OnDialog(IDD_MAINT_TYPES);
    manager.Do([](AfxDialogView& v) {
        // Eight kinds give eight tabs; the second is "Bikes".
        EXPECT_EQ(v.TabTexts(IDC_MAINT_TYPES_TABS).size(), 8u);
        EXPECT_EQ(v.TabTexts(IDC_MAINT_TYPES_TABS)[1], "Bikes");
    });
    // Whatever the new database brought built in stays as it is.
    int builtIn = 0;
    // Each protected type is selected on the tab whose index is its object kind, where editing and
    // deleting it must be off.
    for (POSITION pos = m_doc->GetMaintTypeList().GetHeadPosition(); pos;) {
        const VMaintType* type = VMaintTypeList::TypeAt(m_doc->GetMaintTypeList().GetNext(pos));
        if (!type->TestFlag(VMaintType::flagProtected))
            continue;
        const CString name = type->GetName();
        ++builtIn;
        manager.SelectTab(IDC_MAINT_TYPES_TABS, type->GetObjectKind()).Select(IDC_MAINT_TYPES_LIST, name).Do([](AfxDialogView& v) {
            EXPECT_FALSE(v.IsEnabled(IDC_MANAGE_EDIT));
            EXPECT_FALSE(v.IsEnabled(IDC_MANAGE_DELETE));
        });
    }
    // Guards the loop: with no protected types it would check nothing.
    EXPECT_GT(builtIn, 0);
    manager.SelectTab(IDC_MAINT_TYPES_TABS, MaintKindBike).Click(IDC_MANAGE_CREATE);
    // The associations button is clicked before OK, so the associations dialog runs from inside
    // the type editor; Cube and Trek are added, BMC stays free.
    m_driver->OnDialog(IDD_EDIT_MAINT_TYPE)
        .SetText(IDC_MAINT_TYPE_NAME, "Chain")
        .SetText(IDC_MAINT_TYPE_DESCRIPTION, "Every 3000 km")
        .Select(IDC_MAINT_TYPE_ACCOUNT_CLASS, "Parts")
        .Click(IDC_MAINT_TYPE_ASSOCIATIONS)
        .Click(IDOK);
    m_driver->OnDialog(IDD_MAINT_TYPE_ASSOCIATIONS)
        .Select(IDC_ASSOCIATE_FREE, "Cube")
        .Click(IDC_ASSOCIATE_ADD)
        .Select(IDC_ASSOCIATE_FREE, "Trek")
        .Click(IDC_ASSOCIATE_ADD)
        .Click(IDOK);
    manager.Select(IDC_MAINT_TYPES_LIST, "Chain")
        .Do([](AfxDialogView& v) {
            // The fourth column of the selected row counts the associated objects: two here.
            EXPECT_EQ(v.Row(IDC_MAINT_TYPES_LIST, v.SelectedRows(IDC_MAINT_TYPES_LIST)[0])[3], "2");
        })
        .Click(IDOK);
    // Runs everything queued above.
    m_driver->PressKeys(Frame(), "Ctrl+Shift+M");
    auto* chain = static_cast<VMaintType*>(m_doc->GetMaintTypeList().FindByName("Chain"));
    ASSERT_NE(chain, nullptr);
    EXPECT_EQ(chain->GetObjectKind(), MaintKindBike);
    EXPECT_EQ(chain->GetObjectIDs().GetSize(), 2);
    EXPECT_TRUE(m_doc->IsModified());

    VMaintenanceTypeReport report;
    report.SetName("Types");
    // All 32 flags are cleared and then only the text output flags set, so the report writes a
    // text file whose contents can be searched.
    for (int bit = 0; bit < 32; ++bit)
        report.SetFlag(bit, FALSE);
    for (int bit : report_entry_test::kText)
        report.SetFlag(bit, TRUE);
    report.AddField(new VReportData(300, "Name"));
    const std::string written = report_run_test::RunReport(report, *m_doc, Path("types.txt").GetString());
    EXPECT_NE(written.find("Chain"), std::string::npos) << written;

    const CString path = Path("types.kdb");
    ASSERT_TRUE(m_doc->OnSaveDocument(path));
    {
        CKiroDoc reopened;
        ASSERT_TRUE(reopened.OnOpenDocument(path));
        const auto* stored = static_cast<const VMaintType*>(reopened.GetMaintTypeList().FindByName("Chain"));
        ASSERT_NE(stored, nullptr);
        EXPECT_EQ(stored->GetObjectIDs().GetSize(), 2);
        EXPECT_EQ(reopened.GetAccountClassList().GetByID(stored->GetAccountClassID())->GetName(), "Parts");
        // The tab last shown is kept with the file.
        EXPECT_EQ(reopened.GetValueList().GetWord(1008, 10, 0), MaintKindBike);
        // The same report against the reopened copy shows that the type came back from the file
        // with its name.
        const std::string again = report_run_test::RunReport(report, reopened, Path("types-again.txt").GetString());
        EXPECT_NE(again.find("Chain"), std::string::npos) << again;
    }

    // Reopened on the tab last shown; deleted, the type leaves the maintenance templates.
    const WORD id = chain->GetID();
    auto* general = new VGeneralMaintenanceReport;
    general->SetName("Chains");
    general->GetIds(VGeneralMaintenanceReport::kTypeList).Add(id);
    m_doc->GetReportTemplateList().Insert(general);
    auto* scheduled = new VScheduleMaintenanceReport;
    scheduled->SetName("Chain schedules");
    scheduled->GetTypeIds().Add(id);
    m_doc->GetReportTemplateList().Insert(scheduled);
    // Queued before the dialog because the question comes when the delete button is clicked.
    m_driver->OnMessageBox("Do you want to delete\nthe selected maintenance type?").Answer(IDYES);
    m_driver->OnDialog(IDD_MAINT_TYPES)
        .Select(IDC_MAINT_TYPES_LIST, "Chain")   // on "Bikes" again
        .Click(IDC_MANAGE_DELETE)
        .Click(IDOK);
    // Sent as a command rather than keys; the queued delete runs inside it.
    m_driver->SendCommand(Frame(), ID_MANAGE_MAINT_TYPES);
    EXPECT_EQ(m_doc->GetMaintTypeList().FindByName("Chain"), nullptr);
    // Both templates drop the deleted ID: the general one from its type list, the scheduled one
    // from its type IDs.
    EXPECT_EQ(general->GetIds(VGeneralMaintenanceReport::kTypeList).GetSize(), 0);
    EXPECT_EQ(scheduled->GetTypeIds().GetSize(), 0);
}

} // namespace
