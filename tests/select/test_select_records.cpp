// The diary record selectors: counts and dates, the whole-list commands and criteria in OR and
// AND mode, the group commands, Cancel, the individual records, the fitness values offered, and
// what deleting a diary group leaves in the templates.
#include "equipment/VMaintenance.h"
#include "log/VAccount.h"
#include "log/VFitness.h"
#include "log/VGeneralNote.h"
#include "log/VRuleStringIds.h"
#include "log/VSelectList.h"
#include "report/other/VCombinedWeeklyReport.h"
#include "report/other/VEventReport.h"
#include "select/DlgSelectDiaryRecords.h"
#include "select/SelectGroupIds.h"
#include "select/SelectOnListIds.h"
#include "select/SelectOnStringIds.h"
#include "select/SelectOnValueIds.h"
#include "select/SelectRangeIds.h"
#include "tests/select/rules_test_support.h"
#include "ui/GotoYearIds.h"

using namespace rules_test;

namespace {

// Fixture for the selector dialogs. Each test fills lists of the document m_doc and queues on
// m_driver the answers for every dialog, message box and popup menu the run will show. Only then
// does it call DoModal, so the queued scripts answer the windows in the order they open.
class SelectRecordsTest : public RuleDialogTest {
protected:
    // Points the dialog at the document's select groups, report templates, value list and setup.
    // Each test then sets the record-list pointers its own dialog kind needs.
    template <class Dialog>
    void Prepare(Dialog& dialog)
    {
        dialog.m_pSelectList = &m_doc.GetSelectDataList();
        dialog.m_pReportList = &m_doc.GetReportTemplateList();
        dialog.m_pValueList = &m_doc.GetValueList();
        dialog.m_pSetup = &m_doc.GetSetup();
    }
    // Creates a record at the given date with time of day 0 and inserts it into the date-ordered
    // list. The tests expect ids 1, 2, 3 and so on to follow the order of these calls.
    template <class Record>
    Record* Dated(VBaseDateList& list, const VDate& date)
    {
        auto* record = new Record;
        record->SetDateTime(VDateTime(date, 0));
        list.Insert(record);
        return record;
    }
    // Walks the list from its head, turning each position into its record through RecordAt, and
    // keeps the ids of the selected records in list order.
    static std::vector<WORD> SelectedIds(const VBaseList& list)
    {
        std::vector<WORD> ids;
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            const VBase* record = VBaseList::RecordAt(list.GetNext(pos));
            if (record->IsSelected())
                ids.push_back(record->GetID());
        }
        return ids;
    }
    // Queues a check of a control's text for when the script runs. The id and the expected text
    // are captured by value because the lambda runs after this call returns, and the id is
    // streamed into a failure message to name the control.
    static void Expect(AfxDialogScript& script, UINT id, const char* text)
    {
        script.Do([id, expected = CString(text)](AfxDialogView& v) { EXPECT_EQ(v.Text(id), expected) << id; });
    }
    // Answers the next group-name dialog, which each Create group click opens, with the name and
    // OK.
    void NameGroup(const char* name)
    {
        m_driver.OnDialog(IDD_SELECT_GROUP).SetText(IDC_SELECT_GROUP_NAME, name).Click(IDOK);
    }
};

TEST_F(SelectRecordsTest, AccountRecordsAreChosenByCriteriaAndGroupsAndCancelGivesTheSelectionBack)
{
    VAccountList& accounts = m_doc.GetAccountList();
    VAccountClassList& classes = m_doc.GetAccountClassList();
    const WORD parts = classes.Insert(new VAccountClass("Parts"));
    classes.Insert(new VAccountClass("Service"));
    // Accounts 1 to 3: only the first has no class, only the second's amount is above 100, and
    // only the third is dated 2019 and contains "rack".
    const struct {
        VDate date;
        float amount;
        const char* text;
        WORD classId;
    } rows[] = {{VDate(1, 1, 2018), 100, "Bike shop", 0}, {VDate(1, 2, 2018), 100.01f, "tires", parts},
                {VDate(1, 3, 2019), 100, "bike rack", parts}};
    for (const auto& row : rows) {
        VAccount* account = Dated<VAccount>(accounts, row.date);
        account->SetAmount(row.amount);
        account->SetDescription(row.text);
        account->SetClassID(row.classId);
    }
    // Only account 2 is selected before the dialog opens, and the Cancel at the end must bring
    // back exactly this selection.
    accounts.SelectAll(0);
    accounts.GetByID(2)->SetSelected(1);

    DlgSelectAccountRecords dialog;
    Prepare(dialog);
    dialog.m_pClasses = &classes;
    dialog.m_pAccounts = &accounts;
    AfxDialogScript& script = m_driver.OnDialog(IDD_SELECT_ACCOUNTS);
    // Clear empties the selection, so the dialog shows 0 of 3 and no first date.
    script.Click(IDC_SELECT_CLEAR);
    Expect(script, IDC_SELECT_SELECTED, "0");
    Expect(script, IDC_SELECT_OUT_OF, "3");
    Expect(script, IDC_SELECT_FIRST_DATE, "");
    script.Click(IDC_RECORDS_ON_AMOUNT);   // 100 to 100: exactly 100
    // The amount 100.01 falls outside 100 to 100, so accounts 1 and 3 are selected.
    Expect(script, IDC_SELECT_SELECTED, "2");
    // Accounts 1 and 3 lie in different years, so the first and last dates differ. From AND mode
    // on, each criterion narrows the selection instead of adding to it.
    script.Do([](AfxDialogView& v) { EXPECT_NE(v.Text(IDC_SELECT_FIRST_DATE), v.Text(IDC_SELECT_LAST_DATE)); })
        .Click(IDC_SELECT_AND_MODE)
        .Click(IDC_RECORDS_ON_TEXT);   // an expression that does not compile changes nothing
    Expect(script, IDC_SELECT_SELECTED, "2");
    // Of accounts 1 and 3 only account 3 contains "rack", so AND mode leaves 1.
    script.Click(IDC_RECORDS_ON_TEXT);   // "rack" in AND mode
    Expect(script, IDC_SELECT_SELECTED, "1");
    // Back in OR mode, class Parts adds account 2 to account 3, giving 2. The first group created
    // below holds these two.
    script.Click(IDC_SELECT_OR_MODE).Click(IDC_RECORDS_ON_CLASS);
    Expect(script, IDC_SELECT_SELECTED, "2");
    // Groups: the selection goes into a new group, which a second one replaces after a question.
    script.Click(IDC_SELECT_CREATE_GROUP)
        .Select(IDC_SELECT_GROUPS, "Parts bought")
        .Click(IDC_SELECT_CHANGE_TO_GROUP)
        .Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDC_SELECT_UPDATE_GROUP)); })
        .Click(IDC_SELECT_UPDATE_GROUP)
        .Click(IDC_SELECT_CREATE_GROUP)
        .Click(IDC_SELECT_ALL)
        .Select(IDC_SELECT_GROUPS, "None")
        .Click(IDC_SELECT_LOAD_GROUP);
    // Loading the entry named None after Select all leaves no account selected and disables Load
    // group.
    Expect(script, IDC_SELECT_SELECTED, "0");
    script.Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_SELECT_LOAD_GROUP)); })
        .Click(IDC_SELECT_ACTIVE)
        .Click(IDC_SELECT_ALL)
        .Click(IDCANCEL);
    // The dialogs and message boxes below are answered in the order the clicks above open them:
    // amount range, the bad pattern and its error, the good pattern, the class list, two group
    // names, then two change questions answered No.
    m_driver.OnDialog(IDD_SELECT_ON_VALUE).SetText(IDC_VALUE_MIN, "100").SetText(IDC_VALUE_MAX, "100").Click(IDOK);
    m_driver.OnDialog(IDD_SELECT_ON_TEXT).SetText(IDC_TEXT_PATTERN, "[bike").Click(IDOK);
    m_driver.OnMessageBox("Error in regular expression.");
    m_driver.OnDialog(IDD_SELECT_ON_TEXT).SetText(IDC_TEXT_PATTERN, "rack").Click(IDOK);
    // Both classes are offered, Service too, although no account uses it.
    m_driver.OnDialog(IDD_SELECT_ON_STRING)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Items(IDC_SELECT_STRING_LIST), (std::vector<CString>{"Parts", "Service"})); })
        .Select(IDC_SELECT_STRING_LIST, "Parts")
        .Click(IDOK);
    NameGroup("Parts bought");
    NameGroup("None");
    m_driver.OnMessageBox("Current select group has been changed.\nDo you want to update the current group first?")
        .Answer(IDNO);
    m_driver.OnMessageBox("Current select group has been changed.\nDo you want to update the current group first?")
        .Answer(IDNO);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);

    // Cancel hands back account 2 alone, yet the dialog reports a change, because the group it
    // created stays in the document.
    EXPECT_EQ(SelectedIds(accounts), std::vector<WORD>{2});
    EXPECT_TRUE(dialog.m_bModified);
    const VSelectGroup* bought = m_doc.GetSelectDataList().FindByNameAndKind("Parts bought", VSelectData::kindAccount);
    ASSERT_TRUE(bought);
    EXPECT_TRUE(bought->IsMember(2) && bought->IsMember(3) && !bought->IsMember(1));
    // The regular-expression error and the two change questions make 3 message boxes.
    EXPECT_EQ(m_driver.MessageBoxes().size(), 3u);
}

TEST_F(SelectRecordsTest, OnlyTheFitnessValuesSomeRecordHoldsAreOffered)
{
    VFitnessList& fitness = m_doc.GetFitnessList();
    // With no fitness record there is no value to offer, so the fitness button is disabled.
    DlgSelectFitnessRecords empty;
    Prepare(empty);
    empty.m_pFitness = &fitness;
    m_driver.OnDialog(IDD_SELECT_FITNESS)
        .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_RECORDS_ON_FITNESS)); })
        .Click(IDOK);
    EXPECT_EQ(empty.DoModal(), IDOK);

    // Records 1 and 2 hold weights 70 and 80, and record 3 holds a blood pressure of 120 over 80.
    // No record holds any other value.
    Dated<VFitness>(fitness, VDate(1, 1, 2018))->SetWeight(70);
    Dated<VFitness>(fitness, VDate(2, 1, 2018))->SetWeight(80);
    VFitness* pressure = Dated<VFitness>(fitness, VDate(3, 1, 2018));
    pressure->SetDiastolic(80);
    pressure->SetSystolic(120);
    fitness.SelectAll(0);
    DlgSelectFitnessRecords dialog;
    Prepare(dialog);
    dialog.m_pFitness = &fitness;
    // Each fitness click shows a popup menu of the held values. Weight 75 to 90 catches only
    // record 2, giving 1 selected. Blood pressure with ranges 70 to 90 and 100 to 130 then adds
    // record 3, giving 2.
    m_driver.OnDialog(IDD_SELECT_FITNESS)
        .Click(IDC_RECORDS_ON_FITNESS)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SELECT_SELECTED), "1"); })
        .Click(IDC_RECORDS_ON_FITNESS)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SELECT_SELECTED), "2"); })
        .Click(IDOK);
    // A popup command id is the first fitness command plus the value's index in VFitnessList.
    m_driver.OnPopupMenu(ID_FITNESS_VALUE_FIRST + VFitnessList::PresentWeight);
    m_driver.OnDialog(IDD_SELECT_ON_VALUE).SetText(IDC_VALUE_MIN, "75").SetText(IDC_VALUE_MAX, "90").Click(IDOK);
    m_driver.OnPopupMenu(ID_FITNESS_VALUE_FIRST + VFitnessList::PresentBloodPressure);
    m_driver.OnDialog(IDD_SELECT_ON_TWO_VALUES)
        .SetText(IDC_TWO_MIN1, "70")
        .SetText(IDC_TWO_MAX1, "90")
        .SetText(IDC_TWO_MIN2, "100")
        .SetText(IDC_TWO_MAX2, "130")
        .Click(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    std::vector<CString> items;
    // The first popup shown lists only the two values some record holds.
    for (const AfxShownMenuItem& item : m_driver.PopupMenus().at(0))
        items.push_back(item.text);
    EXPECT_EQ(items, (std::vector<CString>{"Select on weight...", "Select on blood pressure..."}));
    EXPECT_EQ(SelectedIds(fitness), (std::vector<WORD>{2, 3}));
}

TEST_F(SelectRecordsTest, NotesByTypeAndByHandAndADeletedGroupLeavesTheTemplates)
{
    VBaseDateList& notes = m_doc.GetGeneralNoteList();
    // Notes 1 to 4 have types 0, 1, 2 and 1. The day of the month is 1 plus the type, so the two
    // type-1 notes share a date.
    for (int type : {0, 1, 2, 1}) {
        VGeneralNote* note = Dated<VGeneralNote>(notes, VDate(1 + type, 6, 2018));
        note->SetType(type);
    }
    notes.SelectAll(0);
    // Three template slots hold the id of group Falls, yet IsSelectGroupInUse gives 2 for the
    // general-note kind, because the weekly report's fitness slot is not counted.
    auto* falls = new VSelectData(VSelectData::kindGeneralNote);
    falls->SetName("Falls");
    const WORD fallsId = m_doc.GetSelectDataList().Insert(falls);
    auto* noteReport = new VGeneralNoteReport;
    noteReport->SetSelectGroup(fallsId);
    auto* weekly = new VCombinedWeeklyReport;
    weekly->SetGroup(VDiaryReport::groupNotes, fallsId);
    weekly->SetGroup(VDiaryReport::groupFitness, fallsId);
    m_doc.GetReportTemplateList().Insert(noteReport);
    m_doc.GetReportTemplateList().Insert(weekly);
    EXPECT_EQ(m_doc.GetReportTemplateList().IsSelectGroupInUse(fallsId, VSelectData::kindGeneralNote), 2);

    DlgSelectGeneralNotes dialog;
    Prepare(dialog);
    dialog.m_pNotes = &notes;
    // Rows 1 and 2 of the type list pick types 1 and 2, which are notes 2, 3 and 4. Deselect
    // individual lists these 3, and the two rows clicked are taken out, leaving 1.
    m_driver.OnDialog(IDD_SELECT_NOTES)
        .Click(IDC_RECORDS_ON_TYPE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SELECT_SELECTED), "3"); })
        .Click(IDC_DESELECT_INDIVIDUAL)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SELECT_SELECTED), "1"); })
        .Select(IDC_SELECT_GROUPS, "Falls")
        .Click(IDC_SELECT_DELETE_GROUP)
        .Click(IDOK);
    m_driver.OnDialog(IDD_SELECT_ON_STRING)
        .Do([](AfxDialogView& v) {
            auto* list = static_cast<CListBox*>(v.Control(IDC_SELECT_STRING_LIST));
            list->SetSel(1, TRUE);
            list->SetSel(2, TRUE);
        })
        .Click(IDOK);
    m_driver.OnDialog(IDD_SELECT_RECORDS)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Deselect individual records");
            // The status counts all 4 notes of the list and the 2 rows clicked.
            EXPECT_EQ(v.RowCount(IDC_RECORDS_LIST), 3);   // only the selected notes
        })
        .ClickRow(IDC_RECORDS_LIST, 0)
        .ClickRow(IDC_RECORDS_LIST, 1)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_RECORDS_STATUS), "4 record(s), 2 record(s) selected"); })
        .Click(IDOK);
    // Deleting a group in use asks first. Yes removes it and sets to 0 each template reference to
    // it under the general-note kind.
    m_driver.OnMessageBox("This select group is in use in the database.\nDo you still want to delete it?").Answer(IDYES);
    EXPECT_EQ(dialog.DoModal(), IDOK);

    EXPECT_EQ(SelectedIds(notes).size(), 1u);
    EXPECT_EQ(m_doc.GetSelectDataList().GetByID(fallsId), nullptr);
    EXPECT_EQ(noteReport->GetSelectGroup(), 0);
    EXPECT_EQ(weekly->GetGroup(VDiaryReport::groupNotes), 0);
    // The weekly report's fitness group is another group.
    EXPECT_EQ(weekly->GetGroup(VDiaryReport::groupFitness), fallsId);
}

TEST_F(SelectRecordsTest, MaintenanceEntriesOfAnyChosenTypeAndAWholeYear)
{
    VMaintTypeList& types = m_doc.GetMaintTypeList();
    const WORD chain = types.Insert(new VMaintType("Chain", FALSE, 0));
    const WORD brakes = types.Insert(new VMaintType("Brakes", FALSE, 0));
    VMaintEntryList& entries = m_doc.GetMaintEntryList();
    // Entry 1 (2017) has Chain, entry 2 (2018) has Brakes and Chain in its two type slots, and
    // entry 3 (2018) has only Brakes. Slot 1 is set only when there is a second type.
    const struct {
        VDate date;
        WORD type1;
        WORD type2;
    } rows[] = {{VDate(1, 3, 2017), chain, 0}, {VDate(1, 4, 2018), brakes, chain}, {VDate(1, 5, 2018), brakes, 0}};
    for (const auto& row : rows) {
        VMaintEntry* entry = Dated<VMaintEntry>(entries, row.date);
        entry->SetTypeID(row.type1, 0);
        if (row.type2)
            entry->SetTypeID(row.type2, 1);
    }
    entries.SelectAll(0);

    DlgSelectMaintenanceEntries dialog;
    Prepare(dialog);
    dialog.m_pTypes = &types;
    dialog.m_pEntries = &entries;
    // Chain matches either type slot, selecting entries 1 and 2. In AND mode the year 2018 then
    // keeps entry 2 alone.
    m_driver.OnDialog(IDD_SELECT_MAINTENANCE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Caption(), "Select maintenance entries"); })
        .Click(IDC_RECORDS_ON_TYPE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SELECT_SELECTED), "2"); })
        .Click(IDC_SELECT_AND_MODE)
        .Click(IDC_SELECT_YEAR)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SELECT_SELECTED), "1"); })
        .Click(IDOK);
    m_driver.OnDialog(IDD_SELECT_ON_STRING).Select(IDC_SELECT_STRING_LIST, "Chain").Click(IDOK);
    m_driver.OnDialog(IDD_GOTO_YEAR).Select(IDC_GOTO_YEAR_LIST, "2018").Click(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(SelectedIds(entries), std::vector<WORD>{2});
}

} // namespace
