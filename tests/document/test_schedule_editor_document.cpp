// The maintenance schedule editor on a new database's lists, as the scheduling manager runs it:
// override rules made through "&Edit override rules" are the schedule's and survive the file.
#include "document/CKiroDoc.h"
#include "equipment/VBike.h"
#include "equipment/VMaintSchedule.h"
#include "log/VRuleSet.h"
#include "manage/equipment/DlgEditMaintenanceScheduling.h"
#include "manage/equipment/ScheduleEditorIds.h"
#include "tests/support/new_database_support.h"
#include "tests/support/override_rule_support.h"

namespace {

using ScheduleEditorDocumentTest = new_database_test::NewDatabaseTest;

// The dialogs are scripted before the editor opens below. The driver answers each one when DoModal
// shows it, including the rule dialog opened from the editor.
TEST_F(ScheduleEditorDocumentTest, OverrideRulesMadeInTheEditorAreStoredWithTheSchedule)
{
    m_doc->GetBikeList().Insert(new VBike("Racer"));
    m_doc->GetMaintTypeList().Insert(new VMaintType("Chain", FALSE, MaintKindBike));

    // Every ride of the bike counts 7 km for the schedule.
    override_rule_test::ScriptBikeDistanceOverride(*m_driver, "7")
        .Do([](AfxDialogView& v) { EXPECT_NE(v.Caption().Find("Override rules"), -1) << v.Caption().GetString(); })
        .Click(IDC_RULE_CREATE)
        .Click(IDOK);
    // The delete-rules button is disabled until Edit rules is clicked and enabled after it, so
    // that click is what attaches the rule made by the override script.
    m_driver->OnDialog(IDD_EDIT_MAINT_SCHEDULE)
        .SetText(IDC_SCHEDULE_EDIT_NAME, "Chain every 500")
        .Select(IDC_SCHEDULE_EDIT_OBJECT, "Racer")
        .Select(IDC_SCHEDULE_EDIT_MAINT_TYPE, "Chain")
        .Select(IDC_SCHEDULE_EDIT_SCHEDULING, "At distance")
        .SetText(IDC_SCHEDULE_EDIT_DISTANCE, "500")
        .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_SCHEDULE_EDIT_DELETE_RULES)); })
        .Click(IDC_SCHEDULE_EDIT_RULES)
        .Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDC_SCHEDULE_EDIT_DELETE_RULES)); })
        .Click(IDOK);
    // The schedule starts empty. LoadSchedule hands it to the editor, StoreSchedule copies the
    // dialog's values back into it after IDOK, and only then does it join the document's list.
    auto* schedule = new VMaintSchedule;
    DlgEditMaintenanceScheduling editor;
    editor.SetDocument(m_doc);
    editor.LoadSchedule(schedule);
    ASSERT_EQ(editor.DoModal(), IDOK);
    editor.StoreSchedule();
    m_doc->GetMaintScheduleList().Insert(schedule);
    ASSERT_NE(schedule->GetOverrideRules(), nullptr);
    EXPECT_EQ(schedule->GetOverrideRules()->GetCount(), 1);

    // After saving and reopening, the type, the 500 distance and the one override rule with its
    // kind are read back from the file, not from memory.
    const CString path = Path("schedule.kdb");
    ASSERT_TRUE(m_doc->OnSaveDocument(path));
    CKiroDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    const auto* stored = static_cast<const VMaintSchedule*>(reopened.GetMaintScheduleList().FindByName("Chain every 500"));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetType(), VMaintSchedule::typeAtDistance);
    EXPECT_EQ(stored->GetRawIntervalDistance(), 500.0f);
    ASSERT_NE(stored->GetOverrideRules(), nullptr);
    EXPECT_EQ(stored->GetOverrideRules()->GetCount(), 1);
    EXPECT_EQ(stored->GetOverrideRules()->GetKind(), VRuleSetList::kindOverride);
}

} // namespace
