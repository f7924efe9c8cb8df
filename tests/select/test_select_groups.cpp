// The select group commands of the training entry selection: creating, editing, converting,
// deleting and flagging groups, the rules of rule-driven groups (edit on a copy, run, copy as a
// new group), the group list's pop-up, what survives saving, and what a deleted group leaves.
#include "document/VViewOption.h"
#include "equipment/VEquipment.h"
#include "equipment/VTraining.h"
#include "log/VEntryBiking.h"
#include "log/VGoal.h"
#include <functional>

#include "log/VSelectList.h"
#include "report/engine/VReportStatistics.h"
#include "report/entry/VShortTrainingReport.h"
#include "report/other/VEventReport.h"
#include "report/other/VShortRuleReport.h"
#include "report/other/VTrailReport.h"
#include "select/RuleEditorIds.h"
#include "select/SelectEntriesIds.h"
#include "select/SelectGroupIds.h"
#include "tests/support/document_test_support.h"
#include "tests/select/rules_test_support.h"

using namespace rules_test;

namespace {

// Three rides, two of them on the bike "Fixie"; a training type, so that the copy command is
// offered.
class SelectGroupTest : public RuleDialogTest {
protected:
    // After the base setup, Fixie and one biking training type exist before the three rides, which
    // the tests read as ids 1 to 3 in day order.
    void SetUp() override
    {
        RuleDialogTest::SetUp();
        m_bike = AddBike("Fixie");
        m_doc.GetTrainingList().Insert(new VTraining(VEntry::SportBiking));
        for (int day = 1; day <= 3; ++day) {
            auto* ride = new VEntryBiking;
            ride->SetDateTime(VDateTime(VDate(day, 5, 2018), 0));
            // Ride 2 gets no bike, so a rule on Fixie selects only rides 1 and 3.
            if (day != 2)
                ride->SetBikeID(m_bike->GetID());
            m_doc.GetBikingEntryList().Insert(ride);
        }
    }
    AfxDialogScript& Selection() { return m_driver.OnDialog(IDD_SELECT_ENTRIES); }
    // Scripts the next group-name dialog; with ruleBased the group is made rule-driven.
    void NameGroup(const char* name, bool ruleBased = false)
    {
        AfxDialogScript& dialog = m_driver.OnDialog(IDD_SELECT_GROUP).SetText(IDC_SELECT_GROUP_NAME, name);
        if (ruleBased)
            dialog.Check(IDC_SELECT_GROUP_RULE_BASED);
        dialog.Click(IDOK);
    }
    // Row order changes as groups are added, so a row is found by the name in column 0; the result
    // is -1 when no row has that name.
    static int Row(AfxDialogView& v, const char* name)
    {
        for (int row = 0; row < v.RowCount(IDC_SELECT_GROUPS); ++row)
            if (v.RowText(IDC_SELECT_GROUPS, row, 0) == name)
                return row;
        return -1;
    }
    // Returns null when the document has no group of that name, which the reload check asserts
    // against.
    VSelectGroup* Group(CKiroDoc& doc, const char* name) { return doc.GetSelectList().FindByNameAndSport(name, 1); }
    // Ids of the biking entries whose selected flag is set, in list order; it can be read while
    // the dialog runs or after it.
    std::vector<WORD> SelectedRides()
    {
        std::vector<WORD> ids;
        VEntryList& rides = m_doc.GetBikingEntryList();
        for (POSITION pos = rides.GetHeadPosition(); pos;) {
            const VEntry* ride = VEntryList::EntryAt(rides.GetNext(pos));
            if (ride->IsSelected())
                ids.push_back(ride->GetID());
        }
        return ids;
    }

    VBike* m_bike = nullptr;
};

TEST_F(SelectGroupTest, GroupsAreMadeRunCopiedConvertedAndFlaggedAndSurviveSaving)
{
    const UINT groups = IDC_SELECT_GROUPS;
    // All rides start unselected and edited rules are not run at once, so the "!" mark and the
    // explicit run can be seen.
    m_doc.GetBikingEntryList().SelectAll(0);
    m_doc.GetSetup().SetOption(VSetup::OptRunSelectRules, FALSE);
    AfxDialogScript& dialog = Selection();
    // The first group created becomes current; the second one, "Rides", does not.
    dialog.Click(IDC_SELECT_CREATE_GROUP)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SELECT_CURRENT_GROUP), "First"); })
        .Click(IDC_SELECT_CREATE_GROUP)
        .Do([groups](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_SELECT_CURRENT_GROUP), "First");   // only the first group
            EXPECT_EQ(v.RowCount(groups), 2);
        })
        .Select(groups, "Rides")
        .Click(IDC_SELECT_CHANGE_TO_GROUP)
        .Do([](AfxDialogView& v) {
            // For the rule-driven "Rides", the bike button edits its rules and the training button
            // copies it, while the active button is disabled.
            EXPECT_TRUE(v.IsEnabled(IDC_SELECT_BIKE));
            EXPECT_TRUE(v.IsEnabled(IDC_SELECT_TRAINING));
            EXPECT_FALSE(v.IsEnabled(IDC_SELECT_ACTIVE));
        })
        .Click(IDC_SELECT_BIKE)   // edit its rules
        .Do([this, groups](AfxDialogView& v) {
            // With rule running off, the edited rules are not applied: column 2 shows "!" and no
            // ride is selected.
            EXPECT_EQ(v.RowText(groups, Row(v, "Rides"), 2), "!");
            EXPECT_TRUE(SelectedRides().empty());
        })
        .Click(IDC_SELECT_TRAIL)   // run them
        .Do([this, groups](AfxDialogView& v) {
            // Running the rules selects the Fixie rides 1 and 3 and clears the mark.
            EXPECT_EQ(SelectedRides(), (std::vector<WORD>{1, 3}));
            EXPECT_EQ(v.RowText(groups, Row(v, "Rides"), 2), "");
            // From here on edited rules run at once, as the next edit shows.
            m_doc.GetSetup().SetOption(VSetup::OptRunSelectRules, TRUE);
        })
        .Click(IDC_SELECT_CLEAR)
        .Click(IDC_SELECT_BIKE)   // a second rule; run at once
        .Do([this](AfxDialogView&) { EXPECT_EQ(SelectedRides(), (std::vector<WORD>{1, 3})); })
        .Click(IDC_SELECT_TRAINING)   // copy as a new group
        // Names in descending order: "Rides", "First", "Copy".
        .RightClickRow(groups, 0)
        .RightClickRow(groups, 1)
        .Select(groups, "Rides")
        .Click(IDC_SELECT_EDIT_GROUP)
        .Select(groups, "First")
        .Click(IDC_SELECT_ACTIVE)
        .Click(IDC_SELECT_DEFAULT)
        .Do([this, groups](AfxDialogView& v) { EXPECT_EQ(v.RowText(groups, Row(v, "First"), 2), "D"); })
        .Click(IDOK);
    // The dialogs that the selection dialog opens are scripted in the order they appear: the two
    // group names, the two rule edits, the copy's name and then the conversion question of Edit
    // group.
    NameGroup("First");
    NameGroup("Rides", true);
    // The editor on the group's rules: an object rule on the bike.
    m_driver.OnDialog(IDD_RULE_POLICY)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Caption(), "Rule policy editor: Rides"); })
        .Click(IDC_RULE_CREATE)
        .Click(IDOK);
    // The create button's pop-up picks a new object rule; the two zeros that follow close the
    // group list's pop-ups without a command.
    m_driver.OnPopupMenu(ID_RULE_NEW_OBJECT);
    m_driver.OnPopupMenu(0);   // the group list's pop-ups
    m_driver.OnPopupMenu(0);
    m_driver.OnDialog(IDD_RULE_TYPE).Select(IDC_RULE_TYPE_LIST, "List of bikes").Click(IDOK);
    // Row 0 of the object list is Fixie, so this rule selects rides 1 and 3.
    m_driver.OnDialog(IDD_RULE_OBJECT).ClickRow(IDC_RULE_OBJECT_LIST, 0).Check(IDC_RULE_RADIO_2).Click(IDOK);
    // The second edit copies the existing rule, so the rule set holds two rules, which the copied
    // group keeps.
    m_driver.OnDialog(IDD_RULE_POLICY).ClickRow(IDC_RULES_LIST, 1).Click(IDC_RULE_COPY).Click(IDOK);
    m_driver.OnDialog(IDD_RULE_OBJECT).Click(IDOK);
    NameGroup("Copy");
    // Checking convert turns "Rides" into a regular group.
    m_driver.OnDialog(IDD_SELECT_GROUP).Check(IDC_SELECT_GROUP_CONVERT).Click(IDOK);
    // The selection dialog runs only here and plays all the scripts above; its OK returns IDOK.
    EXPECT_EQ(CKiroDoc::SelectEntries(&m_doc, VEntry::SportBiking, FALSE), IDOK);

    // The pop-up offers the rule commands only for a rule-driven group.
    const auto& menus = m_driver.PopupMenus();
    ASSERT_GE(menus.size(), 2u);
    std::vector<CString> texts;
    // The second-last pop-up belongs to row 0, "Rides", which is still rule-driven at that point,
    // so it carries both rule commands; the last one, for "First", has two items.
    for (const AfxShownMenuItem& item : menus[menus.size() - 2])
        texts.push_back(item.text);
    EXPECT_EQ(texts, (std::vector<CString>{"Rename group...", "Delete group", "Edit rules...", "Run!"}));
    EXPECT_EQ(menus.back().size(), 2u);

    // Saving to bytes and loading into a new document checks that flags, members and rules are
    // written and read back.
    CKiroDoc reread;
    doc_test::LoadFromBytes(reread, doc_test::SaveToBytes(m_doc));
    const VSelectGroup* first = Group(reread, "First");
    const VSelectGroup* rides = Group(reread, "Rides");
    const VSelectGroup* copy = Group(reread, "Copy");
    ASSERT_TRUE(first && rides && copy);
    EXPECT_FALSE(first->TestFlag(VSelectGroup::flagActive));
    EXPECT_TRUE(first->TestFlag(VSelectGroup::flagDefault));
    // Made regular, the group keeps the members of its last run.
    EXPECT_FALSE(rides->TestFlag(VSelectGroup::flagRuleBased));
    EXPECT_TRUE(rides->IsMember(1) && !rides->IsMember(2) && rides->IsMember(3));
    ASSERT_TRUE(copy->TestFlag(VSelectGroup::flagRuleBased));
    EXPECT_EQ(copy->GetRuleList()->GetRuleSet(0)->GetCount(), 2);
    // The copy's rule list is a different object from the one of "Rides".
    EXPECT_NE(copy->GetRuleList(), Group(m_doc, "Rides")->GetRuleList());
}

// ---- deleting a group

TEST_F(SelectGroupTest, DeletingAGroupAsksByItsUseAndLeavesNothingNamingIt)
{
    // One row per way the group is used: what installs the use, the integrity option, the question
    // expected and whether the group is gone afterwards.
    struct Case {
        const char* what;
        std::function<void(WORD)> use;
        bool integrity;
        const char* question;
        bool deleted;
    };
    const Case cases[] = {
        {"unused", [](WORD) {}, true, "Do you want to delete the select group?", true},
        {"a goal",
         [this](WORD id) {
             auto* goal = new VGoal;
             goal->SetSelectGroupId(id);
             m_doc.GetGoalList().Insert(goal);
         },
         false, "This select group is in use in the database.\nDo you still want to delete it?", true},
        {"a template",
         [this](WORD id) {
             auto* report = new VShortTrainingReport;
             report->SetSportGroup(VEntry::SportRunning, id);
             m_doc.GetReportTemplateList().Insert(report);
         },
         false, "This select group is in use in the database.\nDo you still want to delete it?", true},
        {"a view option",
         [this](WORD id) {
             auto* option = new VViewOption;
             option->SetSelectGroup(VEntry::SportBiking, id);
             m_doc.GetViewOptionList().Insert(option);
         },
         false, "This select group is in use in the database.\nDo you still want to delete it?", true},
        {"enforced integrity",
         [this](WORD id) {
             // With the integrity option on, a trail compare report that names the group blocks
             // the delete outright instead of asking.
             auto* report = new VTrailCompareReport;
             report->SetSelectGroup(VEntry::SportBiking, id);
             m_doc.GetReportTemplateList().Insert(report);
         },
         true, "Unable to delete the selected select group 'Hills'\ndue to enforced database integrity.", false},
        // A diary group of the same id is another group.
        {"a diary report",
         [this](WORD id) {
             auto* report = new VGeneralNoteReport;
             report->SetSelectGroup(id);
             m_doc.GetReportTemplateList().Insert(report);
         },
         true, "Do you want to delete the select group?", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from empty lists, so only its own use counts.
        m_doc.GetSelectList().DeleteAll();
        m_doc.GetGoalList().DeleteAll();
        m_doc.GetReportTemplateList().DeleteAll();
        m_doc.GetViewOptionList().DeleteAll();
        auto* hills = new VSelectGroup((WORD)4);
        hills->SetName("Hills");
        const WORD id = m_doc.GetSelectList().Insert(hills);
        // As the current biking group, "Hills" is shown when the dialog opens.
        m_doc.GetSelectList().SetSportGroup(VEntry::SportBiking, id);
        c.use(id);
        m_doc.GetSetup().SetOption(VSetup::OptEnforceIntegrity, c.integrity);
        // IDYES confirms the delete; the refusal under enforced integrity is only acknowledged
        // with IDOK.
        m_driver.OnMessageBox(c.question).Answer(c.deleted ? IDYES : IDOK);
        Selection()
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SELECT_CURRENT_GROUP), "Hills"); })
            .ClickRow(IDC_SELECT_GROUPS, 0)
            .Click(IDC_SELECT_DELETE_GROUP)
            .Do([&c](AfxDialogView& v) {
                // When deleted, no current group remains ("[none]") and the list is empty; when
                // refused, both stay as they were.
                EXPECT_EQ(v.Text(IDC_SELECT_CURRENT_GROUP), c.deleted ? "[none]" : "Hills");
                EXPECT_EQ(v.RowCount(IDC_SELECT_GROUPS), c.deleted ? 0 : 1);
            })
            .Click(IDOK);
        CKiroDoc::SelectEntries(&m_doc, VEntry::SportBiking, FALSE);
        EXPECT_EQ(m_doc.GetSelectList().GetByID(id) == nullptr, c.deleted);
        // A deleted group leaves no use behind; a refused one keeps its use counted.
        EXPECT_EQ(m_doc.CountSelectGroupUse(id, VEntry::SportBiking) == 0, c.deleted);
    }
}

// After the question every place that named the group lets go of it.
TEST_F(SelectGroupTest, ADeletedGroupLeavesGoalsTemplatesViewsAndRules)
{
    // Group 7 is never created; only references to it are set up, so counting and removal work on
    // the id alone.
    const WORD id = 7;
    auto* goal = new VGoal;
    goal->SetSelectGroupId(id);
    m_doc.GetGoalList().Insert(goal);
    auto* shortTraining = new VShortTrainingReport;
    // The templates name the group for biking, skiing and running, and the count and the removal,
    // both called with biking, reach all of them.
    shortTraining->SetSportGroup(VEntry::SportBiking, id);
    auto* compare = new VTrailCompareReport;
    compare->SetSelectGroup(VEntry::SportSkiing, id);
    auto* statistics = new VReportStatistics;
    statistics->SetSportGroup(VEntry::SportRunning, id);
    auto* ruleReport = new VShortRuleReport;
    ruleReport->GetGroupIds().Add(id);
    for (VReport* report : std::initializer_list<VReport*>{shortTraining, compare, statistics, ruleReport})
        m_doc.GetReportTemplateList().Insert(report);
    auto* option = new VViewOption;
    option->SetSelectGroup(VEntry::SportBiking, id);
    m_doc.GetViewOptionList().Insert(option);
    // The equipment names the group through a rule on the select-group criterion.
    VRuleSetList rules(VRuleSetList::kindOverride);
    auto* set = new VRuleSet(VRuleSetList::kindOverride, 1);
    auto* rule = new VRuleEntry(VRuleSetList::kindOverride, VRule::critSelectGroups);
    rule->AddId(id);
    set->InsertRule(-1, rule);
    rules.AddRuleSet(set);
    auto* item = new VEquipment;
    item->SetRuleSetList(&rules);
    m_doc.GetEquipmentList().Insert(item);

    // Six uses are counted before removal.
    EXPECT_EQ(m_doc.CountSelectGroupUse(id, VEntry::SportBiking), 6);
    // After this call each holder reads 0 or no longer lists the id.
    m_doc.RemoveSelectGroupReferences(id, VEntry::SportBiking);
    EXPECT_EQ(m_doc.CountSelectGroupUse(id, VEntry::SportBiking), 0);
    EXPECT_EQ(goal->GetSelectGroupId(), 0);
    EXPECT_EQ(shortTraining->GetSportGroup(VEntry::SportBiking), 0);
    EXPECT_EQ(compare->GetSelectGroup(VEntry::SportSkiing), 0);
    EXPECT_EQ(statistics->GetSportGroup(VEntry::SportRunning), 0);
    EXPECT_EQ(ruleReport->GetGroupIds().GetSize(), 0);
    EXPECT_EQ(option->GetSelectGroup(VEntry::SportBiking), 0);
    EXPECT_FALSE(item->GetRuleSetList()->GetRuleSet(0)->GetRule(0)->HasId(id));
}

} // namespace
