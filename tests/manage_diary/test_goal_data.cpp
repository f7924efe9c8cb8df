// The weekly goal data: the period Create proposes, the insertion in order and the replacement of
// a period, the list and its refusals, the editor's checks and Cancel's question.
#include "manage/diary/DlgCtrlGoalData.h"
#include "manage/diary/DlgEditGoalData.h"
#include "tests/manage_diary/goal_test_support.h"

using namespace goal_test;

namespace {

// A week of November 2018 (Monday 5, 12, 19 or 26) with its target.
VWeeklyGoalData Week(int monday, float value = 10)
{
    // Each week runs from its Monday to the Sunday six days on. Week(26) therefore spans 26
    // November to 2 December and crosses into the next month.
    VDate from(monday, 11, 2018);
    VDate to = from;
    to.AddDays(6);
    return VWeeklyGoalData(from, to, value);
}

// The table is cleared first, so it holds only the listed weeks. They are added in the listed
// order, each with the default target of 10.
void FillTable(VWeeklyGoalArray& table, std::initializer_list<int> mondays)
{
    table.RemoveAll();
    for (int monday : mondays)
        table.Add(Week(monday));
}

// Reduces a table to each period's start day, in table order. Values are dropped, so a replaced
// entry with a new target, like Week(5, 99), still reads as 5.
std::vector<int> Mondays(const VWeeklyGoalArray& table)
{
    std::vector<int> days;
    for (INT_PTR i = 0; i < table.GetSize(); ++i)
        days.push_back(table[i].GetFrom().GetDay());
    return days;
}

// Adds helpers on top of GoalsTest for one goal's table dialog and for the single-period editor.
class GoalDataTest : public GoalsTest {
protected:
    // A weekly time goal over November's weeks with its table.
    VGoal& TimeGoal(std::initializer_list<int> mondays, float seconds = 36000)
    {
        // The goal spans the four November weeks, 5 November to 2 December, and turns its period
        // table on. The default of 36000 seconds is what the list shows as 10:00:00.
        VGoal* goal = AddGoal("Hours", VGoal::kindWeeklyExerciseTime, 1, 0, 3600, VDate(5, 11, 2018),
                              VDate(2, 12, 2018));
        goal->SetFlag(VGoal::flagPeriodValues, TRUE);
        for (int monday : mondays)
            goal->GetWeeklyData().Add(Week(monday, seconds));
        return *goal;
    }
    INT_PTR RunTable(VGoal& goal)
    {
        DlgCtrlGoalData dialog;
        dialog.m_pGoal = &goal;
        dialog.m_pSetup = &m_setup;
        return dialog.DoModal();
    }
    // The editor of a period with a time target, inside a goal's span.
    void PrepareEditor(DlgEditGoalData& editor, const VWeeklyGoalData& period, const VDate& first, const VDate& last)
    {
        // Fills the editor's inputs: the period to change, a time target, and the goal's first and
        // last day as its bounds.
        editor.m_period = period;
        editor.m_nValueKind = DlgEditGoalData::valueTime;
        editor.m_dateFirst = first;
        editor.m_dateLast = last;
        editor.m_pSetup = &m_setup;
    }
    // Each call scripts the next opening of that dialog. Two Editor() calls in one test therefore
    // drive two editors, in the order the table opens them.
    AfxDialogScript& Table() { return m_driver.OnDialog(IDD_GOAL_DATA); }
    AfxDialogScript& Editor() { return m_driver.OnDialog(IDD_EDIT_GOAL_DATA); }
};

TEST_F(GoalDataTest, CreateProposesTheFirstGapOrTheGoalsPeriod)
{
    // The goal gives FindGap only its span, 5 November to 2 December.
    VGoal goal;
    goal.SetDateFrom(VDate(5, 11, 2018));
    goal.SetDateTo(VDate(2, 12, 2018));
    struct Case {
        std::initializer_list<int> mondays;
        VDate from;
        VDate to;
    };
    // A week is proposed only if it is free between two stored periods. With {12}, the free weeks
    // before and after it are ignored and the whole span comes back. {5, 19, 26} yields 12 to 18:
    // week 5 ends on the 11th and week 19 starts on the 19th.
    const Case cases[] = {
        {{}, VDate(5, 11, 2018), VDate(2, 12, 2018)},
        {{12}, VDate(5, 11, 2018), VDate(2, 12, 2018)},
        {{5, 12, 19}, VDate(5, 11, 2018), VDate(2, 12, 2018)},   // no gap: the whole period, which overlaps
        {{5, 19, 26}, VDate(12, 11, 2018), VDate(18, 11, 2018)},
        {{5, 12, 26}, VDate(19, 11, 2018), VDate(25, 11, 2018)},
    };
    for (const Case& c : cases) {
        VDate from, to;
        VWeeklyGoalArray table;
        FillTable(table, c.mondays);
        DlgCtrlGoalData::FindGap(table, goal, from, to);
        // The case's week count is streamed so that a failure shows which row broke.
        EXPECT_EQ(from, c.from) << c.mondays.size();
        EXPECT_EQ(to, c.to) << c.mondays.size();
    }
}

TEST_F(GoalDataTest, PeriodsGoInFromDateOrderAndNeverOverlap)
{
    // An index of -1 inserts a new period, and a nonnegative index replaces the entry at that
    // position. stored says whether the table took the period; after gives the start days in their
    // final order.
    struct Case {
        std::initializer_list<int> before;
        VWeeklyGoalData period;
        int index;
        BOOL stored;
        std::vector<int> after;
    };
    // Covers weeks 12 and 19 together, so it fits only where both weeks are free.
    const VWeeklyGoalData twoWeeks(VDate(12, 11, 2018), VDate(25, 11, 2018), 5);
    // Inserts land by start date. twoWeeks fits between 5 and 26 but collides with 19, and a
    // second week 12 is refused. The entry being replaced does not count against itself, so week 5
    // with a new target stays. The last row, at index 1, is past the one-entry table's end and is
    // refused, although week 12 would not touch week 5.
    const Case cases[] = {
        {{}, Week(12), -1, TRUE, {12}},
        {{12}, Week(5), -1, TRUE, {5, 12}},
        {{12}, Week(19), -1, TRUE, {12, 19}},
        {{5, 26}, Week(12), -1, TRUE, {5, 12, 26}},
        {{5, 26}, twoWeeks, -1, TRUE, {5, 12, 26}},
        {{5, 19}, twoWeeks, -1, FALSE, {5, 19}},
        {{12}, Week(12), -1, FALSE, {12}},
        // A replaced period moves to its place, past its neighbours; one that would overlap
        // another leaves the table as it was.
        {{5, 12, 19}, Week(26), 0, TRUE, {12, 19, 26}},
        {{5, 12, 19}, Week(5, 99), 0, TRUE, {5, 12, 19}},
        {{5, 12, 19}, Week(19), 0, FALSE, {5, 12, 19}},
        {{5, 12, 19}, twoWeeks, 1, FALSE, {5, 12, 19}},
        {{5}, Week(12), 1, FALSE, {5}},
    };
    for (const Case& c : cases) {
        VWeeklyGoalArray table;
        FillTable(table, c.before);
        // Start day and index are streamed so that each failing case identifies itself.
        EXPECT_EQ(DlgCtrlGoalData::StoreData(table, c.period, c.index), c.stored)
            << c.period.GetFrom().GetDay() << " at " << c.index;
        EXPECT_EQ(Mondays(table), c.after) << c.period.GetFrom().GetDay() << " at " << c.index;
    }
}

TEST_F(GoalDataTest, TheListRefusesOverlapsAndCancelAsksAfterADelete)
{
    // Week 12 is the free week. A copy or a move onto week 5 or week 19 is what gets refused.
    VGoal& goal = TimeGoal({5, 19});
    // Copy on week 5 opens the first editor, which keeps week 5 and is refused. Edit on week 5
    // opens the second editor, which is moved onto week 19 and refused too, so the count stays at
    // 2. Delete then removes week 19. The first Cancel is answered No and the second Yes.
    Table()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Columns(IDC_GOALDATA_LIST), (std::vector<CString>{"#", "From", "To", "Data"}));
            EXPECT_EQ(v.Row(IDC_GOALDATA_LIST, 0), (std::vector<CString>{"1", "5.11.18", "11.11.18", "10:00:00"}));
            EXPECT_EQ(v.Text(IDC_GOALDATA_COUNT), "2 entries");
            // Edit is off until a row is selected.
            EXPECT_FALSE(v.IsEnabled(IDC_GOALDATA_EDIT));
        })
        .ClickRow(IDC_GOALDATA_LIST, 0)
        .Click(IDC_GOALDATA_COPY)
        .ClickRow(IDC_GOALDATA_LIST, 0)
        .Click(IDC_GOALDATA_EDIT)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_GOALDATA_COUNT), "2 entries"); })
        .ClickRow(IDC_GOALDATA_LIST, 1)
        .Key(IDC_GOALDATA_LIST, VK_DELETE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_GOALDATA_COUNT), "1 entry");
            // The deleted row took the selection with it, so Delete is off again.
            EXPECT_FALSE(v.IsEnabled(IDC_GOALDATA_DELETE));
        })
        .Click(IDCANCEL)
        .Click(IDCANCEL);
    // The copy keeps its source's week; the edit moves onto the other period.
    Editor().Click(IDOK);
    Editor()
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_GOALDATA_TIME), "10:00:00"); })
        .SetDate(IDC_GOALDATA_FROM, 2018, 11, 19)
        .Click(IDOK);
    // Boxes are answered in the order they appear: the two refusals first, then Cancel's question
    // twice.
    Box("Error: An error occurred in DlgCtrlGoalData::OnCopy\nCould not add data");
    Box("Error: An error occurred in DlgCtrlGoalData::OnEdit\nCould not replace data");
    Box("Note: The goal data has been changed. If you cancel this operation\nthe changes will be lost. Do you want to "
        "cancel this operation?",
        IDNO);
    Box("Note: The goal data has been changed. If you cancel this operation\nthe changes will be lost. Do you want to "
        "cancel this operation?",
        IDYES);
    // After Cancel the goal still holds weeks 5 and 19, although the dialog had deleted week 19.
    EXPECT_EQ(RunTable(goal), IDCANCEL);
    EXPECT_EQ(Mondays(goal.GetWeeklyData()), (std::vector<int>{5, 19}));
}

TEST_F(GoalDataTest, OkReplacesTheTableAndAnEmptiedTableStaysEmpty)
{
    VGoal& goal = TimeGoal({12});
    // The one period's proposal is the goal's whole period, which overlaps it; a week before it fits.
    Table()
        .Key(IDC_GOALDATA_LIST, VK_INSERT)
        .Click(IDC_GOALDATA_CREATE)
        .ClickRow(IDC_GOALDATA_LIST, 1)
        .Click(IDC_GOALDATA_DELETE)
        .ClickRow(IDC_GOALDATA_LIST, 0)
        .Click(IDC_GOALDATA_DELETE)
        .Click(IDOK);
    Editor()
        .Do([](AfxDialogView& v) {
            // The proposed span starts on Monday 5 November and ends on Sunday 2 December. For a
            // time target the plain value field is hidden.
            EXPECT_EQ(v.Text(IDC_GOALDATA_FROM_DAY), "Monday");
            EXPECT_EQ(v.Text(IDC_GOALDATA_TO_DAY), "Sunday");
            EXPECT_FALSE(v.IsVisible(IDC_GOALDATA_VALUE));
        })
        .Click(IDOK);
    Editor().SetDate(IDC_GOALDATA_TO, 2018, 11, 11).Click(IDOK);
    Box("Error: An error occurred in DlgCtrlGoalData::OnCreate\nCould not add data");
    // OK writes the emptied table back to the goal.
    EXPECT_EQ(RunTable(goal), IDOK);
    EXPECT_EQ(goal.GetWeeklyData().GetSize(), 0);
}

// The editor's checks in their order: the dates' order, the first and the last day of the week,
// then the time.
TEST_F(GoalDataTest, TheEditorWantsWholeWeeksAndAValidTime)
{
    // Runs once with weeks starting on Monday (1) and once on Sunday (7). The first valid day is
    // then Monday 12 or Sunday 11 November.
    for (int weekStart : {1, 7}) {
        m_setup.SetWeekStartAt(weekStart);
        const int first = weekStart == 1 ? 12 : 11;
        DlgEditGoalData editor;
        // The period starts as week 12 with a one-hour target, inside the bounds 1 November to 31
        // December.
        PrepareEditor(editor, Week(12, 3600), VDate(1, 11, 2018), VDate(31, 12, 2018));
        // Each OK is refused by one check until the last. The order is: To before From, a From
        // that is not the week's first day, a To that is not its last day, then a time that cannot
        // be read. Each refusal puts the focus on the field at fault. The entry 23000 is accepted
        // and ends as 9000 seconds, which is 2:30:00.
        Editor()
            .SetDate(IDC_GOALDATA_FROM, 2018, 11, 14)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_GOALDATA_TO_DAY), "Tuesday"); })
            .SetDate(IDC_GOALDATA_TO, 2018, 11, 13)
            .Click(IDOK)
            .Do([](AfxDialogView&) { EXPECT_EQ(FocusedId(), IDC_GOALDATA_TO); })
            .SetDate(IDC_GOALDATA_TO, 2018, 11, 20)
            .Click(IDOK)
            .Do([](AfxDialogView&) { EXPECT_EQ(FocusedId(), IDC_GOALDATA_FROM); })
            .SetDate(IDC_GOALDATA_FROM, 2018, 11, first)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_GOALDATA_TO_DAY), "Tuesday"); })
            .Click(IDOK)
            .SetDate(IDC_GOALDATA_TO, 2018, 11, first + 6)
            .Key(IDC_GOALDATA_TIME, VK_DELETE)
            .Type(IDC_GOALDATA_TIME, "17500")
            .Click(IDOK)
            .Do([](AfxDialogView&) { EXPECT_EQ(FocusedId(), IDC_GOALDATA_TIME); })
            .Key(IDC_GOALDATA_TIME, VK_DELETE)
            .Type(IDC_GOALDATA_TIME, "23000")
            .Click(IDOK);
        const char* day = weekStart == 1 ? "monday" : "sunday";
        const char* last = weekStart == 1 ? "sunday" : "saturday";
        // The boxes are queued in the order the checks refuse, and each names the weekday the
        // week-start setting requires.
        Box("From/To date mismatch.");
        Box((std::string("Error: The from date is not on a ") + day).c_str());
        Box((std::string("Error: The to date is not on a ") + last).c_str());
        Box("Error reading required time.");
        // The editor leaves its result in m_period, which the checks below read after OK.
        ASSERT_EQ(editor.DoModal(), IDOK);
        EXPECT_EQ(editor.m_period.GetFrom(), VDate(first, 11, 2018));
        EXPECT_EQ(editor.m_period.GetTo(), VDate(first + 6, 11, 2018));
        EXPECT_EQ(editor.m_period.GetValue(), 9000);
    }
}

// A goal shortened after its table was filled: its last week now reaches past the goal's end,
// and opening and OKing the week keeps its dates.
TEST_F(GoalDataTest, TheEditorKeepsAPeriodOutsideAShortenedGoal)
{
    DlgEditGoalData editor;
    // The goal's bounds end on 25 November while the period runs to 2 December. The editor still
    // shows a whole week, Monday to Sunday, and OK changes neither the dates nor the value.
    PrepareEditor(editor, Week(26, 3600), VDate(5, 11, 2018), VDate(25, 11, 2018));
    Editor()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_GOALDATA_FROM_DAY), "Monday");
            EXPECT_EQ(v.Text(IDC_GOALDATA_TO_DAY), "Sunday");
        })
        .Click(IDOK);
    ASSERT_EQ(editor.DoModal(), IDOK);
    EXPECT_EQ(editor.m_period.GetFrom(), VDate(26, 11, 2018));
    EXPECT_EQ(editor.m_period.GetTo(), VDate(2, 12, 2018));
    EXPECT_EQ(editor.m_period.GetValue(), 3600);
}

} // namespace
