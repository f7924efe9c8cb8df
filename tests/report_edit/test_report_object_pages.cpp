// The template editor's object pages, each in a sheet of its own: the ticks they take from the
// template's id arrays and give back, their tabs, counts, sorting and sport filter.
#include "equipment/VBike.h"
#include "equipment/VShoe.h"
#include "equipment/VTrail.h"
#include "report/edit/DlgPageReportObjects.h"
#include "report/edit/ReportChoicePageIds.h"
#include "report/engine/VReportList.h"
#include "tests/report_edit/report_pages_test_support.h"

using namespace report_pages_test;

namespace {

// Fixture that adds trails and bikes to the document's lists and reads a page's list rows back in
// display order.
class ObjectPagesTest : public ReportPageTest {
protected:
    VTrail* AddTrail(const char* name, int sport)
    {
        auto* trail = new VTrail(name);
        trail->SetSport((WORD)sport);
        m_doc.GetTrailList().Insert(trail);
        return trail;
    }
    VBike* AddBike(const char* name)
    {
        auto* bike = new VBike(name);
        m_doc.GetBikeList().Insert(bike);
        return bike;
    }
    // Takes column 0 of every row in the order shown, so the result reflects the current sort.
    static std::vector<CString> Names(AfxDialogView& v)
    {
        std::vector<CString> names;
        for (int row = 0; row < v.RowCount(IDC_OBJPAGE_LIST); ++row)
            names.push_back(v.RowText(IDC_OBJPAGE_LIST, row, 0));
        return names;
    }
};

TEST_F(ObjectPagesTest, TrailsAreTickedFromTheTemplateAndAGoneIdIsDropped)
{
    VTrail* lake = AddTrail("Lake", 1);
    AddTrail("Hill", 2);
    CWordArray ids;
    ids.Add(lake->GetID());
    ids.Add(999);   // a trail deleted since
    DlgPageReportObjects page;
    page.m_pIds = &ids;
    // The page needs the ID array, the object list and the object kind. Trails also take the
    // setup.
    page.m_pList = &m_doc.GetTrailList();
    page.m_nObjectKind = DlgPageReportObjects::kindTrails;
    page.m_pSetup = &m_doc.GetSetup();
    RunPage(page, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             EXPECT_EQ(v.Text(IDC_OBJPAGE_LABEL), "&Defined trails:");
             // The count is 1 selected, not 2, because ID 999 matches no trail.
             EXPECT_EQ(v.Text(IDC_OBJPAGE_COUNT), "2 trails, 1 selected");
             EXPECT_EQ(v.Columns(IDC_OBJPAGE_LIST), (std::vector<CString>{"Name", "Created", "Trail type"}));
             // Rows start sorted by name, giving Hill before Lake.
             EXPECT_EQ(Names(v), (std::vector<CString>{"Hill", "Lake"}));
             // Hill, added with sport 2, shows "Running" in the trail type column.
             EXPECT_EQ(v.RowText(IDC_OBJPAGE_LIST, 0, 2), "Running");
         })
            .HeaderClick(IDC_OBJPAGE_LIST, 0)
            .Do([](AfxDialogView& v) { EXPECT_EQ(Names(v), (std::vector<CString>{"Lake", "Hill"})); })
            .ClickRow(IDC_OBJPAGE_LIST, 0)
            .ClickRow(IDC_OBJPAGE_LIST, 1)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_OBJPAGE_COUNT), "2 trails, 1 selected"); })
            .Click(IDOK);
    });
    ASSERT_EQ(ids.GetSize(), 1);
    // The only ID left is Hill's: Lake was unticked and 999 was dropped.
    EXPECT_NE(ids[0], lake->GetID());
}

TEST_F(ObjectPagesTest, TemplatesShowTheirTypeAndADelimitedOneThePagedStyle)
{
    VReportList& templates = m_doc.GetReportTemplateList();
    auto* csv = new VReport(5);
    csv->SetName("Export");
    csv->SetFlag(VReport::flagContinuous, FALSE);
    // A delimited, non-continuous template, which the list shows as Paged.
    csv->SetFlag(VReport::flagDelimited, TRUE);
    templates.Insert(csv);
    CWordArray ids;
    DlgPageReportObjects page;
    page.m_pIds = &ids;
    page.m_pList = &templates;
    page.m_nObjectKind = DlgPageReportObjects::kindReports;
    RunPage(page, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             // With nothing ticked, the count text has no "selected" part.
             EXPECT_EQ(v.Text(IDC_OBJPAGE_COUNT), "1 reports");
             // Column 3 holds the template's style.
             EXPECT_EQ(v.Row(IDC_OBJPAGE_LIST, 0)[3], "Paged");
         })
            .Click(IDC_OBJPAGE_SELECT_ALL)
            .Click(IDOK);
    });
    ASSERT_EQ(ids.GetSize(), 1);
    // Select all ticks the only template, so its ID is written back.
    EXPECT_EQ(ids[0], csv->GetID());
}

TEST_F(ObjectPagesTest, XObjectsKeepTheTicksOfEachTab)
{
    VBike* red = AddBike("Red");
    AddBike("Blue");
    AddTrail("Lake", 1);
    VTrail* hill = AddTrail("Hill", 2);
    CWordArray bikes;
    CWordArray trails;
    bikes.Add(red->GetID());
    // Tab 0 shows bikes and tab 1 shows trails. Each tab has its own ID array, written back on OK.
    DlgPageReportXObjects page;
    page.m_pLists[0] = &m_doc.GetBikeList();
    page.m_pIds[0] = &bikes;
    page.m_pLists[1] = &m_doc.GetTrailList();
    page.m_pIds[1] = &trails;
    RunPage(page, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             EXPECT_EQ(v.TabTexts(IDC_OBJPAGE_TABS), (std::vector<CString>{"Bike", "Trail"}));
             // The count is per tab: Red of two bikes.
             EXPECT_EQ(v.Text(IDC_OBJPAGE_TAB_COUNT), "1 selected out of 2");
             // Blue sorts before Red, so it is row 0 and shows the bike's columns, with its status
             // and sport.
             EXPECT_EQ(v.Row(IDC_OBJPAGE_LIST, 0), (std::vector<CString>{"Blue", "", "Enabled", "Bicycling"}));
         })
            .SelectTab(IDC_OBJPAGE_TABS, 1)
            .ClickRow(IDC_OBJPAGE_LIST, 0)
            .SelectTab(IDC_OBJPAGE_TABS, 0)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_OBJPAGE_TAB_COUNT), "1 selected out of 2"); })
            .SelectTab(IDC_OBJPAGE_TABS, 1)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_OBJPAGE_TAB_COUNT), "1 selected out of 2"); })
            .Click(IDOK);
    });
    ASSERT_EQ(bikes.GetSize(), 1);
    EXPECT_EQ(bikes[0], red->GetID());
    ASSERT_EQ(trails.GetSize(), 1);
    EXPECT_EQ(trails[0], hill->GetID());
}

TEST_F(ObjectPagesTest, XObjectsOfASportFilterStillListObjectsOfNoSport)
{
    // Sport 0 is kept by a sport-2 filter, while the sport-1 trail is dropped.
    AddTrail("Any", 0);
    AddTrail("Hill", 2);
    AddTrail("Lake", 1);
    CWordArray trails;
    DlgPageReportXObjects page;
    page.m_pLists[1] = &m_doc.GetTrailList();
    page.m_pIds[1] = &trails;
    page.m_nSportFilter = 2;
    RunPage(page, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) { EXPECT_EQ(Names(v), (std::vector<CString>{"Any", "Hill"})); }).Click(IDOK);
    });
}

TEST_F(ObjectPagesTest, MObjectsHaveATabPerEquipmentCategory)
{
    AddBike("Red");
    // Index 0 of both arrays is left unused. Categories run from 1 to 7, each with its own tab.
    CWordArray ids[8];
    DlgPageReportMObjects page;
    VBaseList* lists[] = {nullptr,
                          &m_doc.GetBikeList(),
                          &m_doc.GetWheelList(),
                          &m_doc.GetTireList(),
                          &m_doc.GetComputerList(),
                          &m_doc.GetMonitorList(),
                          &m_doc.GetSkiList(),
                          &m_doc.GetEquipmentList()};
    for (int category = 1; category < 8; ++category) {
        page.m_pLists[category] = lists[category];
        page.m_pIds[category] = &ids[category];
    }
    RunPage(page, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             EXPECT_EQ(v.TabTexts(IDC_OBJPAGE_TABS),
                       (std::vector<CString>{"Bikes", "Wheels", "Tires", "Cyclo-computers", "Heart rate monitors",
                                             "Skis", "Equipment"}));
             // The first tab is Bikes, with the one bike unticked.
             EXPECT_EQ(v.Text(IDC_OBJPAGE_TAB_COUNT), "0 selected out of 1");
         })
            .Click(IDC_OBJPAGE_SELECT_ALL)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_OBJPAGE_TAB_COUNT), "1 selected out of 1"); })
            .Click(IDOK);
    });
    // Select all on the Bikes tab stored Red's ID in category 1.
    EXPECT_EQ(ids[1].GetSize(), 1);
}

} // namespace
