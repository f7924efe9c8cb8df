// The trail page: the stationary rule, the skill level, the road conditions of the trail's sport,
// the buttons that need sections or checkpoints, and the composed trail's values offered to the
// fields.
#include "equipment/VWeather.h"
#include "manage/objects/DlgPageObjectTrail.h"
#include "manage/objects/ObjectPageIds.h"
#include "tests/manage_objects/objects_sheet_support.h"
#include "views/TrailComposerIds.h"

using namespace objects_test;

namespace {

// Each test gets the trail page wired to the fixture document's lists, with the trail at sport 1
// and checkpoints allowed; a test sets up the trail and the document before calling Run, so the
// page opens on that state.
class TrailPage : public ObjectSheetTest {
protected:
    void SetUp() override
    {
        // The base setup runs first, before any pointer into m_doc is taken below.
        ObjectSheetTest::SetUp();
        // The road-condition box needs the pictures loaded.
        m_pPage = std::make_unique<DlgPageObjectTrail>();
        DlgPageObjectTrail& page = *m_pPage;
        // Road conditions are listed only when they share this sport, so in the road-condition
        // test "Trail mud" with sport 2 is left out.
        m_trail.SetSport(1);
        // The page holds plain pointers into the fixture, so m_trail and the document's lists must
        // outlive m_pPage.
        page.m_pTrail = &m_trail;
        page.m_pRoadConditions = &m_doc.GetRoadConditionList();
        page.m_pSections = &m_doc.GetTrailSectionList();
        page.m_pValues = &m_doc.GetValueList();
        page.m_pSetup = &m_doc.GetSetup();
        // With checkpoints allowed, the checkpoint button that the stationary test expects to be
        // disabled is disabled by the stationary rule alone.
        page.m_bCheckpointsAllowed = TRUE;
    }
    // The page first, a second page to leave it for.
    INT_PTR Run(const std::function<void(AfxDialogScript&)>& script)
    {
        // Page 0 is the trail page and page 1 the spare one, so SelectPage(1) leaves the trail
        // page; the result is the sheet's modal result.
        return RunPages({m_pPage.get(), &m_other}, script);
    }
    // Inserts a road condition with the given name and sport into the document's list and returns
    // it, so a test can compare its ID with the default the trail stores.
    VRoadCondition* AddRoad(const char* name, int sport)
    {
        auto* road = new VRoadCondition;
        road->SetName(name);
        road->SetSport((WORD)sport);
        m_doc.GetRoadConditionList().Insert(road);
        return road;
    }

    // Declared before m_pPage, so it is destroyed after the page that points at it.
    VTrail m_trail{"Loop"};
    std::unique_ptr<DlgPageObjectTrail> m_pPage;
    // Used only as the second page to switch to.
    CPropertyPage m_other{IDD_OBJECT_PROPERTIES};
};

TEST_F(TrailPage, ARunningTrailIsNeverStationary)
{
    // Sport 2 with the stationary flag already set: the box must show disabled and unchecked,
    // length stays editable, and OK writes the flag back as cleared.
    m_trail.SetSport(2);
    m_trail.SetFlag(VTrail::flagStationary, TRUE);
    Run([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             EXPECT_FALSE(v.IsEnabled(IDC_TRAIL_STATIONARY));
             EXPECT_EQ(v.Checked(IDC_TRAIL_STATIONARY), BST_UNCHECKED);
             EXPECT_TRUE(v.IsEnabled(IDC_TRAIL_LENGTH));
         }).Click(IDOK);
    });
    EXPECT_FALSE(m_trail.IsStationary());
}

TEST_F(TrailPage, MakingATrailStationaryAsksOnceWhetherToClearItsRoute)
{
    // These are the route data the question is about; they are not reset between rounds, so after
    // the IDNO round keeps 42, 300 and 800, the IDYES round still has values to clear to 0.
    m_trail.SetLength(42);
    m_trail.SetMaxAltitude(300);
    m_trail.SetAccAltitude(800);
    for (int answer : {IDNO, IDYES}) {
        SCOPED_TRACE(answer);
        // Only the flag is reset each round, so checking the box is a change to stationary both
        // times.
        m_trail.SetFlag(VTrail::flagStationary, FALSE);
        m_driver.OnMessageBox("Trail has been redefined to be a \"stationary trail\".\nShall altitude and "
                              "distance data be cleared?")
            .Answer(answer);
        Run([](AfxDialogScript& s) {
            s.Check(IDC_TRAIL_STATIONARY)
                .Do([](AfxDialogView& v) {
                    // Once stationary is checked, length, map reference and checkpoints go
                    // disabled while the front-wheel field stays usable.
                    EXPECT_FALSE(v.IsEnabled(IDC_TRAIL_LENGTH));
                    EXPECT_FALSE(v.IsEnabled(IDC_TRAIL_MAP_REFERENCE));
                    EXPECT_TRUE(v.IsEnabled(IDC_TRAIL_FRONT_WHEEL));
                    EXPECT_FALSE(v.IsEnabled(IDC_TRAIL_CHECKPOINTS));
                })
                .SelectPage(1)
                .SelectPage(0)   // no second question
                .Click(IDOK);
        });
        EXPECT_TRUE(m_trail.IsStationary());
        EXPECT_FLOAT_EQ(m_trail.GetRawLength(), answer == IDYES ? 0 : 42);
        EXPECT_FLOAT_EQ(m_trail.GetRawAccAltitude(), answer == IDYES ? 0 : 800);
        EXPECT_FLOAT_EQ(m_trail.GetMaxAltitude(), answer == IDYES ? 0 : 300);
    }
}

TEST_F(TrailPage, FieldsAndFlagsReachTheTrailInItsOwnUnits)
{
    // All three FALSE give the miles and feet labels checked below, and the 12.5 typed into length
    // is stored as 12.5 in those units, unconverted.
    m_trail.SetUnits(FALSE, FALSE, FALSE);
    m_trail.SetLevel(4);
    Run([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             EXPECT_EQ(v.Text(IDC_TRAIL_LENGTH_UNIT), "miles");
             EXPECT_EQ(v.Text(IDC_TRAIL_MAX_UNIT), "feet");
             EXPECT_EQ(v.Text(IDC_TRAIL_LEVEL), "4");
         })
            .SetText(IDC_TRAIL_MAP_REFERENCE, "Sheet 12")
            .SetText(IDC_TRAIL_LENGTH, "12.5")
            .Check(IDC_TRAIL_MULTIPLE_STAGE)
            .Check(IDC_TRAIL_START_IS_END)
            .Type(IDC_TRAIL_LEVEL, "\b12")   // 12 is refused, 1 stays
            .Click(IDOK);
    });
    EXPECT_EQ(m_trail.GetMapReference(), "Sheet 12");
    EXPECT_FLOAT_EQ(m_trail.GetRawLength(), 12.5f);
    EXPECT_TRUE(m_trail.TestFlag(VTrail::flagMultipleStage));
    EXPECT_TRUE(m_trail.IsStartEqualsEnd());
    // The backspace removed the 4, the 1 was taken and the 2 refused, so the level is 1 rather
    // than 4 or 12.
    EXPECT_EQ(m_trail.GetLevel(), 1);
}

TEST_F(TrailPage, TheRoadConditionsOfTheTrailsSport)
{
    // First run with an empty road list and no sections: the box, its label and the composer
    // button are all disabled.
    Run([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             EXPECT_FALSE(v.IsEnabled(IDC_TRAIL_ROAD_CONDITION));
             EXPECT_FALSE(v.IsEnabled(IDC_TRAIL_ROAD_LABEL));
             EXPECT_FALSE(v.IsEnabled(IDC_TRAIL_COMPOSER));   // no trail sections
         }).Click(IDOK);
    });

    AddRoad("Asphalt", 1);
    VRoadCondition* gravel = AddRoad("Gravel", 1);
    AddRoad("Trail mud", 2);
    AddSection("A");
    Run([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             EXPECT_EQ(v.Items(IDC_TRAIL_ROAD_CONDITION), (std::vector<CString>{"<none>", "Asphalt", "Gravel"}));
             EXPECT_EQ(v.Selection(IDC_TRAIL_ROAD_CONDITION), 0);
             EXPECT_TRUE(v.IsEnabled(IDC_TRAIL_COMPOSER));
         })
            .Select(IDC_TRAIL_ROAD_CONDITION, "Gravel")
            .Click(IDOK);
    });
    // Choosing "Gravel" stores that condition's ID, not its name or its list index.
    EXPECT_EQ(m_trail.GetDefaultRoadCondition(), gravel->GetID());
}

// The composer's result against the fields: only a difference above 0.2 % of the composed value
// asks, Yes fills the field, and the trail changes only when the page is left.
TEST_F(TrailPage, TheComposedValuesAreOfferedToTheFields)
{
    // The section composes to min 400, max 500, length 10 and climb 100 (400 up to 500); the
    // values set below match all but the max, so only the max can raise a question.
    AddSection("Climb", {{0, 400}, {5, 500}, {10, 450}});
    m_trail.SetMinAltitude(400);
    m_trail.SetLength(10);
    m_trail.SetAccAltitude(100);
    for (float maximum : {500.9f, 501.1f}) {
        SCOPED_TRACE(maximum);
        m_trail.SetMaxAltitude(maximum);
        // Clearing the topography each round makes IsComposed reflect this round's composer OK.
        m_trail.GetTopography().Assign(VTrailTopography());
        // The limit is 0.2 % of the composed 500, which is 1.0: 500.9 differs by 0.9 and is kept
        // without asking, 501.1 differs by 1.1 and asks.
        const bool asks = maximum > 501;
        if (asks)
            m_driver.OnMessageBox("Different max. altitude in trail section data and in the trail.\nUpdate to trail "
                                  "section data?")
                .Answer(IDYES);
        Run([&](AfxDialogScript& s) {
            s.Click(IDC_TRAIL_COMPOSER);
            m_driver.OnDialog(IDD_TRAIL_COMPOSER).Select(IDC_COMPOSER_SECTIONS, "Climb").Click(IDC_COMPOSER_ADD).Click(IDOK);
            s.Do([&](AfxDialogView& v) {
                 EXPECT_EQ(v.Text(IDC_TRAIL_MAX_ALTITUDE), asks ? "500.0" : "500.9");
                 // While the page is still open, the trail keeps the old maximum even when Yes has
                 // filled the field.
                 EXPECT_FLOAT_EQ(m_trail.GetMaxAltitude(), maximum);
             }).Click(IDOK);
        });
        EXPECT_FLOAT_EQ(m_trail.GetMaxAltitude(), asks ? 500.0f : maximum);
        EXPECT_TRUE(m_trail.IsComposed());
    }
    // Only the 501.1 round showed a message box.
    EXPECT_EQ(Boxes().size(), 1u);
}

}   // namespace
