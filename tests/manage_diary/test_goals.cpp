// The goals manager and the goal sheet: the tree and its names whole, a goal created through its
// pages, the object lists' marks given back, the state kept on Close only, the refusals of the
// pages and the questions of the manager.
#include "manage/diary/DlgPageGoalMisc.h"
#include "manage/diary/DlgPageGoalName.h"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include "tests/manage_diary/goal_test_support.h"

using namespace goal_test;

namespace {

// The key under which the manager's state is kept in m_values. Entry 1 holds the remembered goal's
// ID and entry 2 the active-only setting.
constexpr WORD kGoalsKey = 1021;

TEST_F(GoalsTest, AGoalMadeThroughTheSheetHangsUnderItsBranchAndTheBikeMarksComeBack)
{
    // Racer starts unmarked and Tourer marked. After the run the marks read the same again, even
    // though the objects page picked from the goal's own references.
    m_racer->SetSelected(0);
    m_tourer->SetSelected(1);
    Manager()
        .Do([](AfxDialogView& v) {
            // Top-level entries are those without the two-space indent that TreeItems gives nested
            // items, as item 1 shows. The four sport branches come first, then the two kinds that
            // hang at the root.
            const std::vector<CString> items = v.TreeItems(IDC_GOALS_TREE);
            std::vector<CString> top;
            for (const CString& item : items)
                if (item.Left(1) != " ")
                    top.push_back(item);
            EXPECT_EQ(top, (std::vector<CString>{"Bicycling goals", "Running goals", "Skiing goals", "Swimming goals",
                                                 "Minimum total training time per week",
                                                 "Minimum weekly consumed calories"}));
            EXPECT_EQ(items[1], "  Minimum distance/bikes/period");
            EXPECT_EQ(v.Text(IDC_GOALS_COUNT), "0 goal(s)");
            // Create stays off until a goal kind is selected.
            EXPECT_FALSE(v.IsEnabled(IDC_GOALS_CREATE));
        })
        .Select(IDC_GOALS_TREE, kBikeDistance)
        .Do([](AfxDialogView& v) {
            EXPECT_TRUE(v.IsEnabled(IDC_GOALS_CREATE));
            EXPECT_FALSE(v.IsEnabled(IDC_GOALS_EDIT));
        })
        .Click(IDC_GOALS_CREATE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_GOALS_COUNT), "1 goal(s), \"Summer\" selected");
            CTreeCtrl& tree = Tree(v);
            HTREEITEM item = FindItem(tree, "Summer (active)");
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(ParentText(tree, item), "Minimum distance/bikes/period");
            EXPECT_TRUE(tree.GetItemState(item, TVIS_BOLD) & TVIS_BOLD);
            EXPECT_TRUE(v.IsEnabled(IDC_GOALS_EDIT));
        })
        .Click(IDOK);
    // For a bike distance goal the sheet has three pages and km as the unit. The field source is
    // checked by default, and the count and week labels are hidden.
    Sheet()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "New: Minimum distance/bikes/period");
            EXPECT_EQ(v.TabTexts(AFX_IDC_TAB_CONTROL), (std::vector<CString>{"Goal", "Bikes", "Misc"}));
            EXPECT_EQ(v.Text(IDC_GOAL_UNIT), "km");
            EXPECT_TRUE(v.IsEnabled(IDC_GOAL_SOURCE_FIELD));
            EXPECT_EQ(v.Checked(IDC_GOAL_SOURCE_FIELD), BST_CHECKED);
            EXPECT_FALSE(v.IsVisible(IDC_GOAL_COUNT));
            EXPECT_FALSE(v.IsVisible(IDC_GOAL_WEEK_FROM));
        })
        .SetText(IDC_GOAL_NAME, "Summer")
        .SetText(IDC_GOAL_VALUE, "1000")
        .SetDate(IDC_GOAL_FROM, 2018, 11, 1)
        .SetDate(IDC_GOAL_TO, 2018, 12, 31)
        .Check(IDC_GOAL_SOURCE_MAXIMUM)
        .SelectPage(1)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_OBJPAGE_LIST, 1, 0), "Tourer"); })
        // The page starts from the goal's references, not from the user's marks.
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_OBJPAGE_COUNT), "2 bikes"); })
        .ClickRow(IDC_OBJPAGE_LIST, 1)
        .SelectPage(2)
        .Do([](AfxDialogView& v) {
            // The group list offers no group or Hills. Analysis stays disabled until a group is
            // chosen.
            EXPECT_EQ(v.Items(IDC_GOALMISC_GROUP), (std::vector<CString>{"<none>", "Hills"}));
            EXPECT_FALSE(v.IsEnabled(IDC_GOALMISC_ANALYSE));
            EXPECT_TRUE(v.IsVisible(IDC_GOALMISC_LIST_ENTRIES));
            EXPECT_FALSE(v.IsVisible(IDC_GOALMISC_MARKERS));
        })
        .Select(IDC_GOALMISC_GROUP, "Hills")
        .Check(IDC_GOALMISC_ANALYSE)
        .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_GOALMISC_CALENDAR)); })
        .SetText(IDC_GOALMISC_DESCRIPTION, "Long rides")
        .Click(IDOK);
    // Run returns IDOK, and both the records and the calendar views are flagged as changed.
    EXPECT_EQ(Run(), IDOK);
    EXPECT_TRUE(m_bModified);
    EXPECT_TRUE(m_bViews);
    ASSERT_EQ(m_goals.GetCount(), 1);
    // The new goal is the list's only record, so the head is that goal.
    const VGoal& goal = *VGoalList::GoalAt(m_goals.GetHead());
    EXPECT_EQ(goal.GetName(), "Summer");
    EXPECT_NE(goal.GetID(), 0);
    EXPECT_EQ(goal.GetRawValue(), 1000);
    EXPECT_TRUE(goal.TestFlag(VGoal::flagMetric));
    EXPECT_EQ(goal.GetDateFrom(), VDate(1, 11, 2018));
    EXPECT_EQ(goal.GetDateTo(), VDate(31, 12, 2018));
    EXPECT_TRUE(goal.TestFlag(VGoal::flagLongerDistance));
    EXPECT_FALSE(goal.TestFlag(VGoal::flagTripDistance));
    ASSERT_EQ(goal.GetReferences().GetSize(), 1);
    EXPECT_EQ(goal.GetReferences()[0], m_tourer->GetID());
    EXPECT_EQ(goal.GetSelectGroupId(), m_hills->GetID());
    EXPECT_TRUE(goal.TestFlag(VGoal::flagUseGroupAnalysis));
    EXPECT_EQ(goal.GetDescription(), "Long rides");
    // The user's marks are restored to what they were before the run, whatever the page picked.
    EXPECT_FALSE(m_racer->IsSelected());
    EXPECT_TRUE(m_tourer->IsSelected());
    // The new goal's ID is also written to entry 1, so the next run selects it.
    EXPECT_EQ(m_values.GetWord(kGoalsKey, 1, 0), goal.GetID());
}

// Every branch open, the tree shows each goal type's name and each goal's whole, without a bar to
// scroll sideways.
TEST_F(GoalsTest, TheTreeShowsItsGoalTypeNamesWhole)
{
    // A single goal gives the tree a nested entry whose full name must fit as well.
    AddGoal("Summer", VGoal::kindDistance);
    Manager()
        .Do([](AfxDialogView& v) {
            CTreeCtrl& tree = Tree(v);
            // An explicit stack walks every item. For each popped item, its sibling chain is
            // expanded and each first child is pushed, so every branch at every depth is opened.
            std::vector<HTREEITEM> items = {tree.GetRootItem()};
            while (!items.empty()) {
                HTREEITEM item = items.back();
                items.pop_back();
                for (; item; item = tree.GetNextSiblingItem(item)) {
                    tree.Expand(item, TVE_EXPAND);
                    if (HTREEITEM child = tree.GetChildItem(item))
                        items.push_back(child);
                }
            }
            // Render lays the widget out, so the scroll bar's visibility reflects the expanded
            // tree.
            v.Render();
            auto* view = static_cast<QAbstractScrollArea*>(tree.GetWidget());
            EXPECT_FALSE(view->horizontalScrollBar()->isVisible());
            // Each readability fault reported for the window becomes its own test failure.
            for (const std::string& fault : AfxReadabilityFaults(v.Window()))
                ADD_FAILURE() << fault;
        })
        .Click(IDOK);
    Run();
}

TEST_F(GoalsTest, TheActiveOnlyViewLosesARememberedGoalOutsideIt)
{
    AddGoal("Current", VGoal::kindDistance);
    // Spring ended in May 2018 and Next year starts in 2019. The remembered ID points at Spring.
    VGoal* old = AddGoal("Spring", VGoal::kindDistance, 1, 0, 100, VDate(1, 3, 2018), VDate(31, 5, 2018));
    AddGoal("Next year", VGoal::kindDistance, 1, 0, 100, VDate(1, 1, 2019), VDate(31, 1, 2019));
    m_values.SetWord(kGoalsKey, 1, old->GetID());
    Manager()
        .Do([](AfxDialogView& v) {
            // The remembered goal is selected even though it is not active, which is why it is not
            // bold.
            EXPECT_EQ(v.Text(IDC_GOALS_COUNT), "3 goal(s), \"Spring\" selected");
            CTreeCtrl& tree = Tree(v);
            EXPECT_FALSE(tree.GetItemState(FindItem(tree, "Spring"), TVIS_BOLD) & TVIS_BOLD);
            EXPECT_NE(FindItem(tree, "Next year"), nullptr);
        })
        .Check(IDC_GOALS_ACTIVE_ONLY)
        .Do([](AfxDialogView& v) {
            // The count still covers all three goals. Spring's selection left with its entry, so
            // Create is off.
            EXPECT_EQ(v.Text(IDC_GOALS_COUNT), "3 goal(s)");
            CTreeCtrl& tree = Tree(v);
            EXPECT_EQ(FindItem(tree, "Spring"), nullptr);
            EXPECT_EQ(FindItem(tree, "Next year"), nullptr);
            EXPECT_NE(FindItem(tree, "Current (active)"), nullptr);
            EXPECT_FALSE(v.IsEnabled(IDC_GOALS_CREATE));
        })
        .Click(IDOK);
    Run();
    // The default of 99 shows that the remembered ID was written back as 0, and entry 2 now keeps
    // the view.
    EXPECT_EQ(m_values.GetWord(kGoalsKey, 1, 99), 0);
    EXPECT_TRUE(m_values.GetBool(kGoalsKey, 2, FALSE));
    // The next run starts with the view and remembers nothing.
    Manager()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Checked(IDC_GOALS_ACTIVE_ONLY), BST_CHECKED);
            EXPECT_EQ(FindItem(Tree(v), "Spring"), nullptr);
        })
        .Click(IDOK);
    Run();
}

// The root's kinds have no sport and no objects page; a kind whose objects are missing for the
// goal's sport makes no goal.
TEST_F(GoalsTest, RootKindsHaveNoObjectsPageAndMissingShoesMakeNoGoal)
{
    // Two creates run in this manager. The calories kind uses the single sheet script. The shoes
    // kind gets the warning box and adds no goal.
    Manager()
        .Select(IDC_GOALS_TREE, "Minimum weekly consumed calories")
        .Click(IDC_GOALS_CREATE)
        .Select(IDC_GOALS_TREE, "Running goals/Minimum distance/shoes/period")
        .Click(IDC_GOALS_CREATE)
        .Do([](AfxDialogView& v) {
            CTreeCtrl& tree = Tree(v);
            HTREEITEM item = FindItem(tree, "Burn (active)");
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(ParentText(tree, item), "Minimum weekly consumed calories");
            EXPECT_EQ(v.Text(IDC_GOALS_COUNT), "1 goal(s)");
        })
        .Click(IDOK);
    Sheet()
        .Do([](AfxDialogView& v) {
            // A root kind shows only the Goal and Misc pages, with the table option visible and
            // the week label empty until a date is set.
            EXPECT_EQ(v.TabTexts(AFX_IDC_TAB_CONTROL), (std::vector<CString>{"Goal", "Misc"}));
            EXPECT_EQ(v.Text(IDC_GOAL_VALUE_LABEL), "C&alories:");
            EXPECT_TRUE(v.IsVisible(IDC_GOAL_USE_TABLE));
            EXPECT_EQ(v.Text(IDC_GOAL_WEEK_FROM), "");
        })
        .SetText(IDC_GOAL_NAME, "Burn")
        .SetText(IDC_GOAL_VALUE, "2000")
        .SetDate(IDC_GOAL_TO, 2018, 12, 31)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_GOAL_WEEK_TO), "Week 1"); })
        .SelectPage(1)
        .Do([](AfxDialogView& v) {
            // Without a sport there is no group to choose. The marker list is shown and the
            // calendar option starts checked.
            EXPECT_FALSE(v.IsEnabled(IDC_GOALMISC_GROUP));
            EXPECT_TRUE(v.IsVisible(IDC_GOALMISC_MARKERS));
            EXPECT_EQ(v.Checked(IDC_GOALMISC_SHOW_IN_CALENDAR), BST_CHECKED);
        })
        .SelectIndex(IDC_GOALMISC_MARKERS, 3)
        .SetText(IDC_GOALMISC_DESCRIPTION, "Kcal")
        .Click(IDOK);
    // Only one box comes up: the warning for the shoes kind.
    Box("Warning: No running shoes objects found in the database.");
    Run();
    ASSERT_EQ(m_goals.GetCount(), 1);
    const VGoal& goal = *VGoalList::GoalAt(m_goals.GetHead());
    EXPECT_EQ(goal.GetSport(), 0);
    EXPECT_EQ(goal.GetTagId(), VGoal::kindWeeklyCalories);
    EXPECT_EQ(goal.GetIcon(), 3);
    EXPECT_TRUE(goal.TestFlag(VGoal::flagShowInCalendar));
}

TEST_F(GoalsTest, ARenameMovesTheGoalAndDeletingRemembersItsId)
{
    AddGoal("Alpha", VGoal::kindDistance);
    VGoal* beta = AddGoal("Beta", VGoal::kindDistance);
    // The ID is kept for the check against m_deleted after the run.
    const WORD betaId = beta->GetID();
    // Beta is kept out of the calendar, so neither the rename nor the delete should flag the
    // views.
    beta->SetFlag(VGoal::flagShowInCalendar, FALSE);
    Manager()
        .Select(IDC_GOALS_TREE, (std::string(kBikeDistance) + "/Beta (active)").c_str())
        .Click(IDC_GOALS_EDIT)
        .Do([](AfxDialogView& v) {
            // Only goal entries carry (active). Trimming drops their indent before the comparison.
            std::vector<CString> goals;
            for (CString item : v.TreeItems(IDC_GOALS_TREE))
                if (item.Find("(active)") >= 0) {
                    item.Trim();
                    goals.push_back(item);
                }
            // Renamed to Aardvark, the goal now comes before Alpha.
            EXPECT_EQ(goals, (std::vector<CString>{"Aardvark (active)", "Alpha (active)"}));
            EXPECT_EQ(v.Text(IDC_GOALS_COUNT), "2 goal(s), \"Aardvark\" selected");
        })
        .Click(IDC_GOALS_DELETE)
        .Click(IDC_GOALS_DELETE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_GOALS_COUNT), "1 goal(s)");
            // With the selected goal gone, Delete is off.
            EXPECT_FALSE(v.IsEnabled(IDC_GOALS_DELETE));
        })
        .Click(IDOK);
    Sheet()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Edit: Minimum distance/bikes/period");
            // The sheet shows the goal's creation date in the day.month.year form used throughout.
            EXPECT_EQ(v.Text(IDC_GOAL_CREATED), "14.11.18");
        })
        .SetText(IDC_GOAL_NAME, "Aardvark")
        .Click(IDOK);
    Box("Do you want to delete\nthe selected goal?", IDNO);
    Box("Do you want to delete\nthe selected goal?", IDYES);
    Run();
    EXPECT_TRUE(m_bModified);
    // A name alone shows nowhere in the calendar, and the goal was not shown there.
    EXPECT_FALSE(m_bViews);
    // The deleted goal's ID is handed back in m_deleted, one entry for the one delete.
    ASSERT_EQ(m_deleted.GetSize(), 1);
    EXPECT_EQ(m_deleted[0], betaId);
    ASSERT_EQ(m_goals.GetCount(), 1);
    EXPECT_EQ(VGoalList::GoalAt(m_goals.GetHead())->GetName(), "Alpha");
}

TEST_F(GoalsTest, DeletingAGoalShownInTheCalendarRedrawsIt)
{
    // Unlike Beta above, Marked keeps the calendar flag AddGoal left it with.
    AddGoal("Marked", VGoal::kindWeeklyDistance);
    Manager()
        .Select(IDC_GOALS_TREE, "Bicycling goals/Minimum weekly distance/bikes/period/Marked (active)")
        .Click(IDC_GOALS_DELETE)
        .Click(IDOK);
    Box("Do you want to delete\nthe selected goal?", IDYES);
    Run();
    // Deleting a goal that was shown in the calendar is enough to flag the views.
    EXPECT_TRUE(m_bViews);
}

// Escape keeps the record changes but not the dialog's state; Close keeps the expanded branches.
TEST_F(GoalsTest, EscapeKeepsTheGoalsButNotTheStateAndCloseKeepsTheExpandedBranches)
{
    VGoal* goal = AddGoal("Summer", VGoal::kindDistance);
    m_values.SetWord(kGoalsKey, 1, goal->GetID());
    // Create opens the sheet, and Escape then closes the manager.
    Manager().Select(IDC_GOALS_TREE, "Minimum weekly consumed calories").Click(IDC_GOALS_CREATE).Escape();
    // The description is filled so that OK passes without the empty-description question.
    Sheet().SetText(IDC_GOAL_NAME, "Burn").SetText(IDC_GOAL_VALUE, "10").SelectPage(1).SetText(
        IDC_GOALMISC_DESCRIPTION, "x").Click(IDOK);
    EXPECT_EQ(Run(), IDCANCEL);
    // The goal created before Escape stays in the list. The remembered ID and the tree state are
    // left untouched.
    EXPECT_EQ(m_goals.GetCount(), 2);
    EXPECT_EQ(m_values.GetWord(kGoalsKey, 1, 0), goal->GetID());
    EXPECT_EQ(m_goals.GetTreeState().GetCount(), 0);

    Manager()
        .Do([](AfxDialogView& v) {
            CTreeCtrl& tree = Tree(v);
            // The remembered goal's branch is open to show it.
            HTREEITEM item = FindItem(tree, "Summer (active)");
            ASSERT_NE(item, nullptr);
            EXPECT_EQ(tree.GetSelectedItem(), item);
            // Opening the calories branch and closing Bicycling before OK sets the state the next
            // run must restore.
            tree.Expand(FindItem(tree, "Minimum weekly consumed calories"), TVE_EXPAND);
            tree.Expand(FindItem(tree, "Bicycling goals"), TVE_COLLAPSE);
        })
        .Click(IDOK);
    Run();
    Manager()
        .Do([](AfxDialogView& v) {
            CTreeCtrl& tree = Tree(v);
            // Because the previous run closed with OK, the calories branch comes back open.
            EXPECT_TRUE(tree.GetItemState(FindItem(tree, "Minimum weekly consumed calories"), TVIS_EXPANDED) &
                        TVIS_EXPANDED);
        })
        .Click(IDOK);
    Run();
}

// ---- the goal page

TEST_F(GoalsTest, AligningToWholeWeeksStaysInTheYear)
{
    struct Case {
        VDate date;
        BOOL from;
        int weekStart;
        VDate aligned;
    };
    // A From date moves back to the start of its week and a To date forward to the week's end. If
    // that would leave the year, From moves forward to the next week's first day and To back to
    // the previous week's end instead. A date already on the week's first day stays where it is.
    const Case cases[] = {
        {VDate(1, 1, 2025), TRUE, 1, VDate(6, 1, 2025)},      // Wednesday: not Monday 30 December
        {VDate(31, 12, 2024), FALSE, 1, VDate(29, 12, 2024)}, // Tuesday: not Sunday 5 January
        {VDate(14, 11, 2018), TRUE, 1, VDate(12, 11, 2018)},
        {VDate(14, 11, 2018), FALSE, 1, VDate(18, 11, 2018)},
        {VDate(14, 11, 2018), TRUE, 7, VDate(11, 11, 2018)},
        {VDate(14, 11, 2018), FALSE, 7, VDate(17, 11, 2018)},
        {VDate(12, 11, 2018), TRUE, 1, VDate(12, 11, 2018)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DlgPageGoalName::AlignToWeek(c.date, c.from, c.weekStart), c.aligned)
            << c.date.Format("%Y-%M-%D").GetString() << (c.from ? " from" : " to");
}

TEST_F(GoalsTest, AValueMustBeAboveZeroExceptATime)
{
    using Page = DlgPageGoalName;
    // RefusedValue names the field whose value is refused and returns nullptr when the value
    // passes. Zero or below is refused for every kind except time. A time of zero passes with TRUE
    // and is refused with FALSE.
    EXPECT_STREQ(Page::RefusedValue(Page::valueDistance, 0, TRUE), "Distance");
    EXPECT_STREQ(Page::RefusedValue(Page::valueAltitude, -1, TRUE), "Gained altitude");
    EXPECT_STREQ(Page::RefusedValue(Page::valueCalories, 0, TRUE), "Consumed calories");
    EXPECT_EQ(Page::RefusedValue(Page::valueDistance, 0.1, TRUE), nullptr);
    EXPECT_EQ(Page::RefusedValue(Page::valueTime, 0, TRUE), nullptr);
    EXPECT_STREQ(Page::RefusedValue(Page::valueTime, 0, FALSE), "Time");

    // Through the page: 0 km stays on it, a time of 0:00:00 leaves it.
    VGoal* time = AddGoal("Hours", VGoal::kindExerciseTime, 2, 2, 0);
    m_trainings.Insert(new VTraining(2));
    VGoal distance;
    distance.SetTagId(VGoal::kindDistance);
    distance.SetSport(2);
    distance.SetRefType(1);
    distance.SetName("Zero");
    m_trails.Insert(new VTrail("Forest"));
    static_cast<VTrail*>(VBaseList::RecordAt(m_trails.GetTail()))->SetSport(2);
    Sheet()
        .Do([](AfxDialogView& v) {
            // Both source choices are disabled for this running goal.
            EXPECT_FALSE(v.IsEnabled(IDC_GOAL_SOURCE_FIELD));
            EXPECT_FALSE(v.IsEnabled(IDC_GOAL_SOURCE_ODO));
        })
        .SelectPage(1)
        .Do([](AfxDialogView& v) {
            // Leaving the page with 0 km is refused. After the box the sheet stays on page 0 with
            // the value field focused.
            EXPECT_EQ(v.ActivePage(), 0);
            EXPECT_EQ(FocusedId(), IDC_GOAL_VALUE);
        })
        .SetText(IDC_GOAL_VALUE, "5")
        .SelectPage(1)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.ActivePage(), 1); })
        .SelectPage(2)
        .SetText(IDC_GOALMISC_DESCRIPTION, "Runs")
        .Click(IDOK);
    Box("Distance must be higher than 0.");
    DlgCtrlGoals dialog;
    dialog.m_pTrails = &m_trails;
    dialog.m_pSelectList = &m_groups;
    // The flag is cleared first, so the check after the edit shows that the page set it.
    distance.SetFlag(VGoal::flagTripDistance, FALSE);
    EXPECT_TRUE(dialog.EditGoal(distance));
    // A running goal counts the distance field.
    EXPECT_TRUE(distance.TestFlag(VGoal::flagTripDistance));
    EXPECT_EQ(distance.GetRawValue(), 5);

    // The second sheet edits the time goal; its value of 0 is accepted.
    Sheet()
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_GOAL_VALUE_LABEL), "T&ime:"); })
        .Click(IDOK);
    // The training list is given only before the time goal's edit, and the trail list only before
    // the distance goal's edit.
    dialog.m_pTrainings = &m_trainings;
    EXPECT_TRUE(dialog.EditGoal(*time));
    EXPECT_EQ(time->GetRawValue(), 0);
}

TEST_F(GoalsTest, EqualDatesLeaveThePageButNotForTheTable)
{
    // The dates are never set, and the test relies on them being equal.
    VGoal goal;
    goal.SetTagId(VGoal::kindWeeklyTotalTime);
    goal.SetSport(0);
    goal.SetRefType(VGoal::NoReferenceKind);
    goal.SetName("Week");
    goal.SetValue(3600);
    goal.SetDescription("d");
    // With the table in use, Edit table is refused for equal dates and the focus goes to From.
    // Without the table, OK accepts the same dates.
    Sheet()
        .Check(IDC_GOAL_USE_TABLE)
        .Click(IDC_GOAL_EDIT_TABLE)
        .Do([](AfxDialogView&) { EXPECT_EQ(FocusedId(), IDC_GOAL_FROM); })
        .Check(IDC_GOAL_USE_TABLE, BST_UNCHECKED)
        .Click(IDOK);
    Box("From/To date mismatch.");
    DlgCtrlGoals dialog;
    EXPECT_TRUE(dialog.EditGoal(goal));
    EXPECT_EQ(goal.GetDateFrom(), goal.GetDateTo());
}

// The copy buttons keep their directions, each tip names what its own button does, and dates the
// page sets itself reach the goal.
TEST_F(GoalsTest, CopiedAndAlignedDatesReachTheGoal)
{
    // The goal starts on Wednesday 14 November, in week 46, and has its dates aligned to whole
    // weeks.
    VGoal* goal = AddGoal("Weekly", VGoal::kindWeeklyDistance, 1, 0, 50, VDate(14, 11, 2018), VDate(30, 12, 2018));
    goal->SetFlag(VGoal::flagAlignWeeks, TRUE);
    Sheet()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_GOAL_WEEK_FROM), "Week 46");
            EXPECT_EQ(v.Checked(IDC_GOAL_ALIGN), BST_CHECKED);
        })
        .SetDate(IDC_GOAL_FROM, 2018, 11, 21)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_GOAL_WEEK_FROM), "Week 47"); })
        .Click(IDC_GOAL_TO_FROM)
        .Click(IDOK);
    // The bike and group lists serve this bike goal's pages. The same dialog is reused for the
    // second edit.
    DlgCtrlGoals dialog;
    dialog.m_pBikes = &m_bikes;
    dialog.m_pSelectList = &m_groups;
    EXPECT_TRUE(dialog.EditGoal(*goal));
    // Wednesday 21 November aligned to Monday 19; "v" gave To the From date.
    EXPECT_EQ(goal->GetDateFrom(), VDate(19, 11, 2018));
    EXPECT_EQ(goal->GetDateTo(), VDate(19, 11, 2018));

    // The second sheet copies To into From instead. To is set to 25 November first, so From ends
    // there.
    Sheet().Click(IDC_GOAL_FROM_TO).Click(IDOK);
    goal->SetDateTo(VDate(25, 11, 2018));
    EXPECT_TRUE(dialog.EditGoal(*goal));
    EXPECT_EQ(goal->GetDateFrom(), VDate(25, 11, 2018));
}

// ---- the misc page and the manager's questions

TEST_F(GoalsTest, NoGroupClearsItsUsesAndTheTableQuestionDecidesTheStoredTable)
{
    // The goal starts with one week in its table.
    VGoal* goal = AddGoal("Weekly", VGoal::kindWeeklyDistance);
    goal->GetWeeklyData().Add(VWeeklyGoalData(VDate(5, 11, 2018), VDate(11, 11, 2018), 80));
    const char* path = "Bicycling goals/Minimum weekly distance/bikes/period/Weekly (active)";
    // Runs once answering No and once Yes to the table question. The group and flags are set again
    // on each pass because the previous pass cleared them.
    for (int answer : {IDNO, IDYES}) {
        goal->SetSelectGroupId(m_hills->GetID());
        goal->SetFlag(VGoal::flagUseGroupAnalysis, TRUE);
        goal->SetFlag(VGoal::flagUseGroupCalendar, TRUE);
        goal->SetFlag(VGoal::flagPeriodValues, TRUE);
        Manager().Select(IDC_GOALS_TREE, path).Click(IDC_GOALS_EDIT).Click(IDOK);
        // Unchecking the table disables its edit button. With a group chosen, the calendar option
        // is checked and enabled. Choosing no group clears the group and both of its uses.
        Sheet()
            .Check(IDC_GOAL_USE_TABLE, BST_UNCHECKED)
            .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_GOAL_EDIT_TABLE)); })
            .SelectPage(2)
            .Do([](AfxDialogView& v) {
                EXPECT_EQ(v.Checked(IDC_GOALMISC_CALENDAR), BST_CHECKED);
                EXPECT_TRUE(v.IsEnabled(IDC_GOALMISC_CALENDAR));
            })
            .Select(IDC_GOALMISC_GROUP, "<none>")
            .Click(IDOK);
        // No keeps the single period in the table and Yes removes it. The table flag is cleared
        // either way.
        Box("The data table for the goal is no longer in use.\nDo you want to delete it or not?", answer);
        Run();
        EXPECT_FALSE(goal->TestFlag(VGoal::flagPeriodValues));
        EXPECT_EQ(goal->GetSelectGroupId(), 0);
        EXPECT_FALSE(goal->TestFlag(VGoal::flagUseGroupAnalysis));
        EXPECT_FALSE(goal->TestFlag(VGoal::flagUseGroupCalendar));
        EXPECT_EQ(goal->GetWeeklyData().GetSize(), answer == IDYES ? 0 : 1) << answer;
    }
}

TEST_F(GoalsTest, AnEmptyDescriptionIsAskedAboutAndAnEmptyTableRefused)
{
    // flagPeriodValues is set while the table is empty, so the first OK is refused.
    VGoal goal;
    goal.SetTagId(VGoal::kindWeeklyTotalTime);
    goal.SetSport(0);
    goal.SetName("Week");
    goal.SetValue(60);
    goal.SetFlag(VGoal::flagPeriodValues, TRUE);
    // The first OK is refused for the empty table, and the table option is then unchecked. On the
    // Misc page, the second OK meets the empty description: No keeps the focus on the description.
    // The third OK answers Yes and goes on to the table question, answered No.
    Sheet()
        .Click(IDOK)
        .Check(IDC_GOAL_USE_TABLE, BST_UNCHECKED)
        .SelectPage(1)
        .Click(IDOK)
        .Do([](AfxDialogView&) { EXPECT_EQ(FocusedId(), IDC_GOALMISC_DESCRIPTION); })
        .Click(IDOK);
    Box("Error: The flag 'Use weekly data table' is set, but the data table is empty.\nPlease edit the data table.");
    Box("Warning: No description text given.\nOK to continue?", IDNO);
    Box("Warning: No description text given.\nOK to continue?", IDYES);
    Box("The data table for the goal is no longer in use.\nDo you want to delete it or not?", IDNO);
    DlgCtrlGoals dialog;
    EXPECT_TRUE(dialog.EditGoal(goal));
    EXPECT_FALSE(goal.TestFlag(VGoal::flagPeriodValues));
    // A kind without a marker loses the calendar flag.
    EXPECT_FALSE(goal.TestFlag(VGoal::flagShowInCalendar));
}

} // namespace
