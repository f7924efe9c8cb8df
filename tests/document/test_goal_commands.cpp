// "&Goals..." in the running program: a goal limited to a bike and analysed over a select group,
// made through the manager and its sheet, kept in the file with the manager's open branches and
// printed by the goal analysis report; a weekly goal whose table, made through "&Edit table...",
// puts its marker in the calendar and its targets into the report's weekly block; a weekly goal
// over every bike marks the weeks its report counts, and leaves the calendar when it is no longer
// shown there; a goal over every sport is reached on the day its total crosses the target, in the
// calendar and the report alike; a change of the distance it counts moves its markers at once;
// ticking the week alignment moves both dates at once.
#include <algorithm>
#include <array>
#include <fstream>
#include <sstream>

#include "document/CKiroDoc.h"
#include "equipment/VBike.h"
#include "log/VGoal.h"
#include "log/VSelectGroup.h"
#include "log/VSelectList.h"
#include "manage/diary/GoalIds.h"
#include "report/edit/ReportChoicePageIds.h"
#include "report/engine/VColumnCatalogue.h"
#include "report/engine/VReportData.h"
#include "report/engine/VReportFactory.h"
#include "report/other/VGoalAnalyseReport.h"
#include "report/sub/VSubReportGoals.h"
#include "res/ui/KiroResourceIds.h"
#include "tests/support/calendar_test_support.h"
#include "ui/KiroDateTimeCtrl.h"

using namespace calendar_test;

namespace {

constexpr const char* kBikeDistance = "Bicycling goals/Minimum distance/bikes/period";

class GoalCommandsTest : public CalendarViewTest {
protected:
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        OpenWindow();
        m_doc->GetSetup().SetWeekStartAt(1);
        m_doc->GetSetup().SetUnit(VSetup::UnitDistance, 1);
        m_doc->GetBikeList().Insert(new VBike("Racer"));
        m_tourer = m_doc->GetBikeList().Insert(new VBike("Tourer"));
    }

    VEntryBiking* BikeRide(int day, float km, WORD bike)
    {
        VEntryBiking* ride = Ride(VDate(day, 11, 2018), 3600, km);
        ride->SetBikeID(bike);
        return ride;
    }
    // Saves the database and opens it again in a window of its own.
    void SaveAndOpen(const char* name)
    {
        const CString path = Path(name);
        ASSERT_TRUE(m_doc->OnSaveDocument(path));
        m_app->m_bRecordOpens = false;
        ASSERT_NE(m_app->OpenDocumentFile(path), nullptr);
        AfxPumpPostedMessages();
        m_child = Frame()->MDIGetActive();
        m_view = dynamic_cast<CKiroView*>(m_child->GetActiveView());
        ASSERT_NE(m_view, nullptr);
        ASSERT_NE(m_view->GetDocument(), m_doc);
        m_doc = m_view->GetDocument();
    }
    // A sub-report template of the class with catalogue columns.
    template <class Subreport>
    Subreport& AddSubreport(std::initializer_list<WORD> columnIds)
    {
        auto* subreport = new Subreport;
        subreport->SetName("Sub");
        const VCatalogueColumn* catalogue = VReportFactory::GetColumnCatalogue(subreport->GetReportType());
        for (WORD id : columnIds)
            for (const VCatalogueColumn* row = catalogue; row && row->id; ++row)
                if (row->id == id)
                    subreport->AddColumn(CreateCatalogueColumn(*row));
        m_doc->GetReportTemplateList().Insert(subreport);
        return *subreport;
    }
    // The goal analysis over every goal, one labelled field a line, as continuous text.
    std::string Analyse(std::initializer_list<std::pair<WORD, const char*>> fields, WORD subreportId = 0)
    {
        auto* report = new VGoalAnalyseReport;
        report->SetName("Goals");
        for (int flag : {VReport::flagAppend, VReport::flagContinuous, VReport::flagAscending})
            report->SetFlag(flag, TRUE);
        for (auto [id, label] : fields) {
            auto* field = new VReportData(id, label);
            field->SetTextWidth(16);
            field->SetFlag(VReportData::flagColon, TRUE);
            field->SetFlag(VReportData::flagNewLine, TRUE);
            if (id >= 1006 && id <= 1008)
                field->SetSubreportId(subreportId);
            if (id == 314)
                field->SetFlag(VReportData::flagUnit, TRUE);
            report->AddField(field);
        }
        m_doc->GetReportTemplateList().Insert(report);
        const CString path = Path("goals.txt");
        EXPECT_TRUE(m_doc->WriteReport(report, path, FALSE));
        std::ifstream file(path.GetString());
        std::stringstream text;
        text << file.rdbuf();
        std::string lines = text.str();
        lines.erase(std::remove(lines.begin(), lines.end(), '\r'), lines.end());
        return lines;
    }

    // The manager's Create on the weekly distance branch of biking, and the goal sheet's script
    // with the goal page's name, a target of 100 and the period (year, month, day) filled in.
    AfxDialogScript& NewWeeklyDistanceGoal(const char* name, std::array<int, 3> from, std::array<int, 3> to)
    {
        m_driver->OnDialog(IDD_GOALS)
            .Select(IDC_GOALS_TREE, "Bicycling goals/Minimum weekly distance/bikes/period")
            .Click(IDC_GOALS_CREATE)
            .Click(IDOK);
        return m_driver->OnSheet()
            .SetText(IDC_GOAL_NAME, name)
            .SetText(IDC_GOAL_VALUE, "100")
            .SetDate(IDC_GOAL_FROM, from[0], from[1], from[2])
            .SetDate(IDC_GOAL_TO, to[0], to[1], to[2]);
    }

    WORD m_tourer = 0;
};

TEST_F(GoalCommandsTest, ABikeGoalIsMadeKeptAndAnalysed)
{
    BikeRide(5, 40, m_tourer);
    BikeRide(6, 25, m_tourer - 1);
    BikeRide(7, 30, m_tourer);
    auto* hills = new VSelectGroup;
    hills->SetName("Hills");
    hills->SetSportType(1);
    m_doc->GetSelectList().Insert(hills);
    for (POSITION pos = m_doc->GetBikingEntryList().GetHeadPosition(); pos;)
        hills->SetMember(TRUE, VEntryList::EntryAt(m_doc->GetBikingEntryList().GetNext(pos))->GetID());
    Refresh();
    m_doc->SetModifiedFlag(FALSE);

    m_driver->OnDialog(IDD_GOALS)
        .Select(IDC_GOALS_TREE, kBikeDistance)
        .Click(IDC_GOALS_CREATE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_GOALS_COUNT), "1 goal(s), \"Autumn\" selected");
            CTreeCtrl& tree = *static_cast<CTreeCtrl*>(v.Control(IDC_GOALS_TREE));
            const std::vector<CString> items = v.TreeItems(IDC_GOALS_TREE);
            EXPECT_EQ(items[1], "  Minimum distance/bikes/period");
            EXPECT_EQ(items[2], "    Autumn (active)");
            HTREEITEM goal = tree.GetSelectedItem();
            ASSERT_NE(goal, nullptr);
            EXPECT_TRUE(tree.GetItemState(goal, TVIS_BOLD) & TVIS_BOLD);
            tree.Expand(tree.GetRootItem(), TVE_EXPAND);
        })
        .Click(IDOK);
    m_driver->OnSheet()
        .SetText(IDC_GOAL_NAME, "Autumn")
        .SetText(IDC_GOAL_VALUE, "1000")
        .SetDate(IDC_GOAL_FROM, 2018, 11, 1)
        .SetDate(IDC_GOAL_TO, 2018, 12, 31)
        .SelectPage(1)
        .ClickRow(IDC_OBJPAGE_LIST, 1)
        .SelectPage(2)
        .Select(IDC_GOALMISC_GROUP, "Hills")
        .Check(IDC_GOALMISC_ANALYSE)
        .SetText(IDC_GOALMISC_DESCRIPTION, "Long rides")
        .Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Manage", "&Goals..."});
    EXPECT_TRUE(m_doc->IsModified());
    ASSERT_EQ(m_doc->GetGoalList().GetCount(), 1);

    SaveAndOpen("goals.kro");
    auto& objects = AddSubreport<VSubReportGoalReferences>({300});
    const std::string text = Analyse(
        {{300, "Goal"}, {208, "Type"}, {20, "Period"}, {314, "Target"}, {200, "About"}, {140, "Distance"},
         {1008, "Bikes"}},
        objects.GetID());
    EXPECT_NE(text.find("Goal          : Autumn\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Type          : Minimum distance/bikes/period\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Period        : 1 11 18 - 31 12 18\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Target        : 1000.0 km\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Long rides"), std::string::npos) << text;
    EXPECT_NE(text.find("Distance      : 70.0\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Tourer"), std::string::npos) << text;
    EXPECT_EQ(text.find("Racer"), std::string::npos) << text;

    // The branch opened before Close is open again, and with no bike ticked every ride counts.
    m_driver->OnDialog(IDD_GOALS)
        .Do([](AfxDialogView& v) {
            CTreeCtrl& tree = *static_cast<CTreeCtrl*>(v.Control(IDC_GOALS_TREE));
            EXPECT_TRUE(tree.GetItemState(tree.GetRootItem(), TVIS_EXPANDED) & TVIS_EXPANDED);
            EXPECT_EQ(v.Text(IDC_GOALS_COUNT), "1 goal(s), \"Autumn\" selected");
        })
        .Click(IDC_GOALS_EDIT)
        .Click(IDOK);
    m_driver->OnSheet().SelectPage(1).Click(IDC_OBJPAGE_CLEAR).Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Manage", "&Goals..."}, AfxMenuInput::Keys);
    EXPECT_NE(Analyse({{140, "Distance"}}).find("Distance      : 95.0\n"), std::string::npos);
}

TEST_F(GoalCommandsTest, AWeeklyTableMarksTheCalendarAndFillsTheWeeklyBlock)
{
    // The weekly block stops at the clock's week, the one of the 14th.
    BikeRide(6, 30, m_tourer);
    BikeRide(8, 30, m_tourer);
    BikeRide(13, 25, m_tourer);
    Refresh();
    Option().SetFlag(VViewOption::FlagMarkGoals, TRUE);

    NewWeeklyDistanceGoal("Base weeks", {2018, 11, 5}, {2018, 11, 18})
        .Check(IDC_GOAL_USE_TABLE)
        .Click(IDC_GOAL_EDIT_TABLE)
        .SelectPage(1)
        .ClickRow(IDC_OBJPAGE_LIST, 1)
        .SelectPage(2)
        .SelectIndex(IDC_GOALMISC_MARKERS, 5)
        .SetText(IDC_GOALMISC_DESCRIPTION, "Two weeks")
        .Click(IDOK);
    m_driver->OnDialog(IDD_GOAL_DATA)
        .Click(IDC_GOALDATA_CREATE)
        .Click(IDC_GOALDATA_CREATE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_GOALDATA_COUNT), "2 entries");
            EXPECT_EQ(v.Row(IDC_GOALDATA_LIST, 1), (std::vector<CString>{"2", "12 11 18", "18 11 18", "20.00"}));
        })
        .Click(IDOK);
    m_driver->OnDialog(IDD_EDIT_GOAL_DATA)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_GOALDATA_UNIT), "km"); })
        .SetDate(IDC_GOALDATA_TO, 2018, 11, 11)
        .SetText(IDC_GOALDATA_VALUE, "50")
        .Click(IDOK);
    m_driver->OnDialog(IDD_EDIT_GOAL_DATA)
        .SetDate(IDC_GOALDATA_FROM, 2018, 11, 12)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_GOALDATA_TO_DAY), "Sunday"); })
        .SetText(IDC_GOALDATA_VALUE, "20")
        .Click(IDOK);
    m_driver->KeyClick("Ctrl+Shift+G");

    ASSERT_EQ(m_doc->GetGoalList().GetCount(), 1);
    const VGoal& goal = *VGoalList::GoalAt(m_doc->GetGoalList().GetHead());
    EXPECT_TRUE(goal.TestFlag(VGoal::flagPeriodValues));
    EXPECT_EQ(goal.GetIcon(), 5);
    for (int day = 5; day <= 18; ++day)
        EXPECT_EQ(Cell(day).IsGoalMarker(5), day == 8 || day == 13) << day;

    auto& weeks = AddSubreport<VSubReportGoalWeekly>({25, 314});
    const std::string text = Analyse({{300, "Goal"}, {1006, "Weeks"}}, weeks.GetID());
    EXPECT_NE(text.find("    45   50.00   \n    46   20.00   \n"), std::string::npos) << text;

    // Deleted, the goal leaves the calendar at once and the templates that chose it.
    auto* chosen = new VGoalAnalyseReport;
    chosen->SetName("Chosen");
    chosen->GetGoalIds().Add(goal.GetID());
    m_doc->GetReportTemplateList().Insert(chosen);
    m_driver->OnDialog(IDD_GOALS).Click(IDC_GOALS_DELETE).Click(IDOK);
    m_driver->OnMessageBox("Do you want to delete\nthe selected goal?").Answer(IDYES);
    m_driver->ChooseMenu(Frame(), {"&Manage", "&Goals..."});
    EXPECT_EQ(m_doc->GetGoalList().GetCount(), 0);
    EXPECT_EQ(chosen->GetGoalIds().GetSize(), 0);
    EXPECT_FALSE(Cell(8).IsGoalMarker(5));
}

// The calendar counts what the goal's analysis counts: with no bike ticked, every ride.
TEST_F(GoalCommandsTest, AWeeklyGoalOverEveryBikeMarksTheWeeksItsReportCounts)
{
    BikeRide(6, 30, m_tourer - 1);
    BikeRide(8, 30, m_tourer);
    BikeRide(12, 20, m_tourer);
    BikeRide(13, 40, m_tourer - 1);
    auto* goal = new VGoal;
    goal->SetName("Any bike");
    goal->SetTagId(VGoal::kindWeeklyDistance);
    goal->SetSport(1);
    goal->SetRefType(0);
    goal->SetFlag(VGoal::flagMetric, TRUE);
    goal->SetFlag(VGoal::flagTripDistance, TRUE);
    goal->SetFlag(VGoal::flagShowInCalendar, TRUE);
    goal->SetValue(50);
    goal->SetIcon(5);
    goal->SetDescription("Fifty a week");
    goal->SetDateFrom(VDate(5, 11, 2018));
    goal->SetDateTo(VDate(18, 11, 2018));
    m_doc->GetGoalList().Insert(goal);
    Option().SetFlag(VViewOption::FlagMarkGoals, TRUE);
    Refresh();

    auto& weeks = AddSubreport<VSubReportGoalWeekly>({25, 23});
    const std::string text = Analyse({{300, "Goal"}, {1006, "Weeks"}}, weeks.GetID());
    const CString& format = m_doc->GetSetup().GetDateFormatString();
    for (int day : {8, 13})
        EXPECT_NE(text.find(VDate(day, 11, 2018).Format(format).GetString()), std::string::npos) << day << text;
    for (int day = 5; day <= 18; ++day)
        EXPECT_EQ(Cell(day).IsGoalMarker(5), day == 8 || day == 13) << day;

    // No longer shown in the calendar: its markers go when the manager closes.
    m_driver->OnDialog(IDD_GOALS)
        .Select(IDC_GOALS_TREE, "Bicycling goals/Minimum weekly distance/bikes/period/Any bike (active)")
        .Click(IDC_GOALS_EDIT)
        .Click(IDOK);
    m_driver->OnSheet().SelectPage(2).Check(IDC_GOALMISC_SHOW_IN_CALENDAR, BST_UNCHECKED).Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Manage", "&Goals..."});
    EXPECT_FALSE(goal->TestFlag(VGoal::flagShowInCalendar));
    EXPECT_FALSE(Cell(8).IsGoalMarker(5));
    EXPECT_FALSE(Cell(13).IsGoalMarker(5));
}

// Weekly 2 hours over every sport: a 70-minute run on Monday 5 and a 60-minute ride on Sunday 11
// reach it on the Sunday, though the rides are collected before the runs.
TEST_F(GoalCommandsTest, AGoalOverEverySportIsReachedOnTheDayItsTotalCrossesTheTarget)
{
    AddTraining<VEntryRunning>(m_doc->GetRunningEntryList(), VDate(5, 11, 2018), 70 * 60);
    Ride(VDate(11, 11, 2018), 60 * 60);
    auto* goal = new VGoal;
    goal->SetName("Two hours");
    goal->SetTagId(VGoal::kindWeeklyExerciseTime);
    goal->SetSport(0);
    goal->SetRefType(0);
    goal->SetFlag(VGoal::flagShowInCalendar, TRUE);
    goal->SetValue(2 * 3600);
    goal->SetIcon(5);
    goal->SetDateFrom(VDate(5, 11, 2018));
    goal->SetDateTo(VDate(18, 11, 2018));
    m_doc->GetGoalList().Insert(goal);
    Option().SetFlag(VViewOption::FlagMarkGoals, TRUE);
    Refresh();

    for (int day = 5; day <= 18; ++day)
        EXPECT_EQ(Cell(day).IsGoalMarker(5), day == 11) << day;
    auto& weeks = AddSubreport<VSubReportGoalWeekly>({25, 23});
    const std::string text = Analyse({{300, "Goal"}, {1006, "Weeks"}}, weeks.GetID());
    const CString& format = m_doc->GetSetup().GetDateFormatString();
    EXPECT_NE(text.find(VDate(11, 11, 2018).Format(format).GetString()), std::string::npos) << text;
    EXPECT_EQ(text.find(VDate(5, 11, 2018).Format(format).GetString()), std::string::npos) << text;
}

// The distance a weekly goal counts, chosen in its sheet, moves the calendar's markers as the
// manager closes: rides with a trip distance and no odometer reach 50 km by trip distance or by
// the longer of the two, never by the odometer.
TEST_F(GoalCommandsTest, ChangingTheCountedDistanceRedrawsTheMarkersAtOnce)
{
    BikeRide(6, 30, m_tourer);
    BikeRide(8, 30, m_tourer);
    auto* goal = new VGoal;
    goal->SetName("By odometer");
    goal->SetTagId(VGoal::kindWeeklyDistance);
    goal->SetSport(1);
    goal->SetRefType(0);
    goal->SetFlag(VGoal::flagMetric, TRUE);
    goal->SetFlag(VGoal::flagTripDistance, FALSE);
    goal->SetFlag(VGoal::flagShowInCalendar, TRUE);
    goal->SetValue(50);
    goal->SetIcon(5);
    goal->SetDateFrom(VDate(5, 11, 2018));
    goal->SetDateTo(VDate(18, 11, 2018));
    m_doc->GetGoalList().Insert(goal);
    Option().SetFlag(VViewOption::FlagMarkGoals, TRUE);
    Refresh();
    ASSERT_FALSE(Cell(8).IsGoalMarker(5));

    const struct {
        UINT source;
        bool marked;
    } switches[] = {
        {IDC_GOAL_SOURCE_FIELD, true},
        {IDC_GOAL_SOURCE_ODO, false},
        {IDC_GOAL_SOURCE_MAXIMUM, true},
        {IDC_GOAL_SOURCE_ODO, false},
    };
    for (const auto& change : switches) {
        m_driver->OnDialog(IDD_GOALS)
            .Select(IDC_GOALS_TREE, "Bicycling goals/Minimum weekly distance/bikes/period/By odometer (active)")
            .Click(IDC_GOALS_EDIT)
            .Click(IDOK);
        m_driver->OnSheet().Check(change.source).Click(IDOK);
        m_driver->ChooseMenu(Frame(), {"&Manage", "&Goals..."});
        for (int day = 5; day <= 18; ++day)
            EXPECT_EQ(Cell(day).IsGoalMarker(5), change.marked && day == 8) << change.source << " " << day;
    }
}

TEST_F(GoalCommandsTest, TickingTheWeekAlignmentMovesBothDatesAtOnce)
{
    const auto shownDate = [](AfxDialogView& v, UINT id) {
        auto* picker = dynamic_cast<KiroDateTimeCtrl*>(CWnd::FromHandlePermanent(v.Control(id)->m_hWnd));
        return picker ? VDate(picker->GetDate()) : VDate();
    };
    NewWeeklyDistanceGoal("January", {2024, 1, 3}, {2024, 1, 30})
        .Check(IDC_GOAL_ALIGN)
        .Do([&](AfxDialogView& v) {
            // Wednesday 3 January to Tuesday 30 January: Monday 1 January to Sunday 4 February.
            EXPECT_EQ(shownDate(v, IDC_GOAL_FROM), VDate(1, 1, 2024));
            EXPECT_EQ(shownDate(v, IDC_GOAL_TO), VDate(4, 2, 2024));
            EXPECT_EQ(v.Text(IDC_GOAL_WEEK_FROM), "Week 1");
            EXPECT_EQ(v.Text(IDC_GOAL_WEEK_TO), "Week 5");
        })
        .Click(IDOK);
    m_driver->ChooseMenu(Frame(), {"&Manage", "&Goals..."});
    ASSERT_EQ(m_doc->GetGoalList().GetCount(), 1);

    SaveAndOpen("aligned.kro");
    ASSERT_EQ(m_doc->GetGoalList().GetCount(), 1);
    const VGoal& goal = *VGoalList::GoalAt(m_doc->GetGoalList().GetHead());
    EXPECT_TRUE(goal.TestFlag(VGoal::flagAlignWeeks));
    EXPECT_EQ(goal.GetDateFrom(), VDate(1, 1, 2024));
    EXPECT_EQ(goal.GetDateTo(), VDate(4, 2, 2024));
}

} // namespace
