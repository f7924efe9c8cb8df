// Twenty years of one athlete's training, as the sample database holds them, in the windows a user
// opens from the menu bar: the managers, views and sheets whose lists fill with that much data
// show every column title and every cell whole, the goals manager hangs every goal in its tree,
// and a training's calories read in the unit they were entered in.
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <unistd.h>

#include "document/CKiroDoc.h"
#include "entryedit/EntryEditIds.h"
#include "log/VGoal.h"
#include "manage/diary/GoalIds.h"
#include "manage/diary/AccountIds.h"
#include "manage/equipment/MaintTypeIds.h"
#include "report/edit/ReportCreateIds.h"
#include "res/strings/KiroStrings.h"
#include "res/ui/KiroUiResources.h"
#include "tests/support/app_test_support.h"
#include "tools/sample-db/SampleDatabase.h"
#include "views/StatViewIds.h"
#include "views/ViewOptionIds.h"

namespace {

class TwentyYearsTest : public app_test::AppTest {
protected:
    // The sample is made once for the whole suite, with the shipped data files the new database
    // reads, before a test points the program at a data folder of its own.
    static void SetUpTestSuite()
    {
        KiroLoadStrings();
        KiroLoadUiResources();
        s_folder = (std::filesystem::path(testing::TempDir()) / ("kiro_twenty_" + std::to_string(getpid()))).string();
        std::filesystem::create_directories(s_folder);
        CString error;
        if (!WriteSampleDatabase(s_spec, (s_folder + "/twenty.kro").c_str(), nullptr, &error))
            s_error = error.GetString();
    }
    static void TearDownTestSuite() { std::filesystem::remove_all(s_folder); }

    // The program started on the sample's "today" with the sample open in its window.
    void OpenSample()
    {
        ASSERT_TRUE(s_error.empty()) << s_error;
        AfxClockSetFake(SampleClockMoment(s_spec));
        ASSERT_TRUE(Start());
        m_app->m_bRecordOpens = false;
        m_doc = dynamic_cast<CKiroDoc*>(m_app->OpenDocumentFile((s_folder + "/twenty.kro").c_str()));
        ASSERT_NE(m_doc, nullptr);
        AfxPumpPostedMessages();
    }

    CKiroDoc* m_doc = nullptr;

    static inline XSampleSpec s_spec;
    static inline std::string s_folder;
    static inline std::string s_error;
};

void ExpectReadable(AfxDialogView& v, const char* what)
{
    for (const std::string& fault : AfxReadabilityFaults(v.Window()))
        ADD_FAILURE() << what << ": " << fault;
}

TEST_F(TwentyYearsTest, ListsShowTheirTitlesAndCellsWhole)
{
    OpenSample();
    struct Case {
        std::vector<const char*> menu;
        UINT dialog;   // 0: a property sheet
        std::function<void(AfxDialogScript&)> toTheList;
    };
    const Case cases[] = {
        {{"&Data entries", "&Training entries..."}, IDD_ENTRY_MANAGER, nullptr},
        {{"&Data entries", "&Account records..."}, IDD_ACCOUNTS, nullptr},
        {{"&Manage", "&Maintenance types..."}, IDD_MAINT_TYPES, nullptr},
        {{"&View", "View &options..."}, IDD_VIEW_OPTIONS, nullptr},
        {{"&View", "T&raining time..."}, IDD_VIEW_TRAINING_TIME, nullptr},
        {{"&View", "&Summary by bike..."}, IDD_VIEW_SUMMARY_BY_BIKE,
         [](AfxDialogScript& s) { s.SelectIndex(IDC_BIKE_SUMMARY_TABS, 1); }},
        {{"&Reports", "&Summary reports", "Summary &biking report..."}, 0,
         [](AfxDialogScript& s) {
             s.Do([](AfxDialogView& v) { ExpectReadable(v, "templates"); })
                 .ClickRow(IDC_REPORT_CREATE_TEMPLATES, 0)
                 .SetText(IDC_REPORT_CREATE_FILE, (s_folder + "/report.htm").c_str())
                 .SelectPage(1);
         }},
    };
    for (const Case& c : cases) {
        const std::string what = c.menu.back();
        AfxDialogScript& script = c.dialog ? m_driver->OnDialog(c.dialog) : m_driver->OnSheet();
        if (c.toTheList)
            c.toTheList(script);
        script.Do([&](AfxDialogView& v) { ExpectReadable(v, what.c_str()); }).Escape();
        m_driver->ChooseMenu(Frame(), std::vector<CString>(c.menu.begin(), c.menu.end()));
    }
}

TEST_F(TwentyYearsTest, TheGoalsManagerHangsEveryGoalInItsTree)
{
    OpenSample();
    ASSERT_FALSE(HasFatalFailure());
    const VGoalList& goals = m_doc->GetGoalList();
    ASSERT_GT(goals.GetCount(), 0);
    std::set<CString> names;
    for (POSITION pos = goals.GetHeadPosition(); pos;)
        names.insert(VGoalList::GoalAt(goals.GetNext(pos))->GetName());
    ASSERT_EQ(names.size(), (size_t)goals.GetCount());
    m_driver->OnDialog(IDD_GOALS)
        .Do([&](AfxDialogView& v) {
            CString count;
            count.Format("%d goal(s)", (int)goals.GetCount());
            EXPECT_EQ(v.Text(IDC_GOALS_COUNT), count);
            std::multiset<CString> shown;
            for (CString text : v.TreeItems(IDC_GOALS_TREE)) {
                text.Trim();
                text.Replace(" (active)", "");
                if (names.count(text))
                    shown.insert(text);
            }
            EXPECT_EQ(shown, std::multiset<CString>(names.begin(), names.end()));
        })
        .Escape();
    m_driver->ChooseMenu(Frame(), {"&Manage", "&Goals...\tCtrl+Shift+G"});
}

// Calories go in by the minute at a kCal rate; the training sheet shows them so.
TEST_F(TwentyYearsTest, ATrainingsCaloriesReadInKCal)
{
    OpenSample();
    ASSERT_FALSE(HasFatalFailure());
    m_driver->OnSheet()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_GENERAL_CALORIES_UNIT), "kCal");
            const double calories = atof(v.Text(IDC_GENERAL_CALORIES).GetString());
            EXPECT_GT(calories, 100);
            EXPECT_LT(calories, 4000);
        })
        .Escape();
    m_driver->OnDialog(IDD_ENTRY_MANAGER).ClickRow(IDC_ENTRIES_LIST, 0).Click(IDC_ENTRIES_EDIT).Escape();
    m_driver->ChooseMenu(Frame(), {"&Data entries", "&Training entries..."});
}

}   // namespace
