// The select groups page in a sheet of its own: the sports it offers, the mode of each sport's
// tab and the group it keeps, and the record kinds of the diary reports.
#include "log/VEntryOptions.h"
#include "log/VSelectGroup.h"
#include "log/VSelectList.h"
#include "log/VUserSport.h"
#include "report/edit/DlgPageReportSelectGroups.h"
#include "report/edit/ReportChoicePageIds.h"
#include "report/engine/VReportList.h"
#include "tests/report_edit/report_pages_test_support.h"

using namespace report_pages_test;

namespace {

// m_modes and m_groups are indexed by sport minus one. For example, Running (sport 2) uses entry
// 1. The page reads them on opening and writes them back on OK.
class SelectGroupsPageTest : public ReportPageTest {
protected:
    void SetUp() override
    {
        ReportPageTest::SetUp();
        m_page.m_pSelectList = &m_doc.GetSelectList();
        m_page.m_pEntryOptions = &m_doc.GetEntryOptionList();
        m_page.m_pSetup = &m_doc.GetSetup();
        m_page.m_pValueList = &m_doc.GetValueList();
        m_page.m_pModes = m_modes;
        m_page.m_pGroupIds = m_groups;
        // All nine user sports start with NoIcon, and UseSport replaces it for the sports a test
        // uses.
        for (int i = 0; i < 9; ++i) {
            m_users[i].SetIcon(VUserSport::NoIcon);
            m_page.m_pUserSports[i] = &m_users[i];
        }
    }
    // A user sport in use, with or without trails.
    void UseSport(int sport, const char* name, BOOL trails)
    {
        // User sports are numbered 6 to 14 and live at m_users[sport - 6], so sport 13 is
        // m_users[7]. Entry options are created for the sport as well.
        VUserSport& user = m_users[sport - 6];
        user.SetIcon(0);
        user.SetName(name);
        user.SetFlag(VUserSport::fieldTrail, trails);
        m_doc.GetEntryOptionList().CreateOptions(sport);
    }
    VSelectGroup* AddGroup(const char* name, int sport)
    {
        auto* group = new VSelectGroup;
        group->SetName(name);
        group->SetSportType(sport);
        m_doc.GetSelectList().Insert(group);
        return group;
    }

    // Nine user sports, and fourteen mode and group entries, one for each sport from 1 to 14.
    VUserSport m_users[9];
    int m_modes[14] = {};
    WORD m_groups[14] = {};
    DlgPageReportSelectGroups m_page;
};

TEST_F(SelectGroupsPageTest, TheSportSetAndTheUserSportsTrailsDecideTheTabs)
{
    // Rowing is in use but has no trails, so it gets no tab even under kAllSports. Hiking and
    // Climbing have trails and do get tabs.
    UseSport(7, "Rowing", FALSE);
    UseSport(13, "Hiking", TRUE);
    UseSport(14, "Climbing", TRUE);
    const struct {
        DWORD set;
        std::vector<CString> tabs;
    } cases[] = {
        {7, {"Bicycling", "Running", "Skiing"}},
        {DlgPageReportSelectGroups::kAllSports,
         {"Bicycling", "Running", "Skiing", "Swimming", "Weightlifting", "Hiking", "Climbing"}},
        {DlgPageReportSelectGroups::SportBit(1) | DlgPageReportSelectGroups::SportBit(14), {"Bicycling", "Climbing"}},
    };
    for (const auto& c : cases) {
        // Each case uses a fresh page with only what the tabs need. No select list is set.
        DlgPageReportSelectGroups page;
        page.m_pEntryOptions = &m_doc.GetEntryOptionList();
        for (int i = 0; i < 9; ++i)
            page.m_pUserSports[i] = &m_users[i];
        page.m_pModes = m_modes;
        page.m_pGroupIds = m_groups;
        page.m_dwSportSet = c.set;
        RunPage(page, [&](AfxDialogScript& s) {
            s.Do([&](AfxDialogView& v) { EXPECT_EQ(v.TabTexts(IDC_SELGROUPS_TABS), c.tabs) << c.set; }).Click(IDCANCEL);
        });
    }
}

TEST_F(SelectGroupsPageTest, ASportWithoutItsChosenGroupKeepsItsTab)
{
    AddGroup("Long rides", 1);
    VSelectGroup* hills = AddGroup("Hills", 2);
    // Running is put in group mode while its group entry stays 0, that is, with no group chosen.
    m_modes[1] = DlgPageReportSelectGroups::modeGroup;
    // Queued for the first attempt to leave Running without a group. That attempt is refused, and
    // the tab texts stay the same.
    m_driver.OnMessageBox("No select group selected, please select one from the list.");
    RunPage(m_page, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             EXPECT_EQ(v.Checked(IDC_SELGROUPS_ALL), BST_CHECKED);
             EXPECT_FALSE(v.IsEnabled(IDC_SELGROUPS_LIST));
             // Only one of the two groups belongs to sport 1, so the count is 1.
             EXPECT_EQ(v.Text(IDC_SELGROUPS_COUNT), "1 select groups. No group selected");
         })
            .Check(IDC_SELGROUPS_NONE)
            .SelectTab(IDC_SELGROUPS_TABS, 1)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.Checked(IDC_SELGROUPS_GROUP), BST_CHECKED); })
            .SelectTab(IDC_SELGROUPS_TABS, 2)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.TabTexts(IDC_SELGROUPS_TABS)[1], "Running"); })
            .ClickRow(IDC_SELGROUPS_LIST, 0)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SELGROUPS_COUNT), "1 select groups. Hills selected"); })
            .SelectTab(IDC_SELGROUPS_TABS, 2)
            .Click(IDOK);
    });
    // Checking None on the first tab (sport 1) sets entry 0.
    EXPECT_EQ(m_modes[0], DlgPageReportSelectGroups::modeNone);
    EXPECT_EQ(m_groups[1], hills->GetID());
    // GetCurrent gives the sport of the last tab, not its index: tab 2 gives 3.
    EXPECT_EQ(m_page.GetCurrent(), 3);
}

TEST_F(SelectGroupsPageTest, RecordModeOffersTheRecordKindsAndIncludeAllForgetsTheGroup)
{
    auto* fitness = new VSelectData(VReportList::groupFitness);
    fitness->SetName("Winter");
    m_doc.GetSelectDataList().Insert(fitness);
    m_groups[VReportList::groupFitness] = fitness->GetID();
    // In record mode the data select list takes the place of the sport groups, and the tabs become
    // record kinds.
    m_page.m_bSportMode = FALSE;
    m_page.m_pSelectList = &m_doc.GetSelectDataList();
    RunPage(m_page, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             EXPECT_EQ(v.TabTexts(IDC_SELGROUPS_TABS),
                       (std::vector<CString>{"Accounting", "Fitness", "Maintenance", "General notes"}));
             EXPECT_FALSE(v.IsEnabled(IDC_SELGROUPS_ALL));
             EXPECT_TRUE(v.IsVisible(IDC_SELGROUPS_INCLUDE_ALL));
         })
            .SelectTab(IDC_SELGROUPS_TABS, 1)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SELGROUPS_COUNT), "1 select groups. Winter selected"); })
            .Click(IDC_SELGROUPS_INCLUDE_ALL)
            .Click(IDOK);
    });
    // Include all drops the Fitness group that was set before, leaving its entry 0.
    EXPECT_EQ(m_groups[VReportList::groupFitness], 0);
}

} // namespace
