// The trail composer: the joints of the composition, its totals in the trail's units, the buttons,
// OK and Cancel, the column widths and the trail map of the working composition.
#include "core/KiroServices.h"
#include "core/VValueList.h"
#include "equipment/VTrail.h"
#include "ui/CKiroListCtrl.h"
#include "views/DlgTrailComposer.h"
#include "views/TrailComposerIds.h"
#include "tests/views/views_test_support.h"

using namespace views_test;

namespace {

using Profile = std::vector<std::pair<float, float>>;

// Fixture that points the composer's public members at the trail, the base fixture's sections, the
// value list and the setup; these pointers must be set before each DoModal.
class TrailComposer : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // The application's setup is pointed at this fixture's object and cleared in TearDown, so
        // no later test sees a pointer to a destroyed fixture.
        KiroApp().SetSetup(&m_setup);
        m_composer.m_pTrail = &m_trail;
        m_composer.m_pSections = &m_sections;
        m_composer.m_pValues = &m_values;
        m_composer.m_pSetup = &m_setup;
    }
    void TearDown() override
    {
        KiroApp().SetSetup(nullptr);
        ViewTest::TearDown();
    }
    // Points are (distance, altitude) pairs; metres is FALSE for altitudes in feet.
    WORD Section(const char* name, const char* start, const char* end, const Profile& points, BOOL metres = TRUE)
    {
        VTrailSection* section = AddSection(name, points, TRUE, metres);
        section->SetStartLocation(start);
        section->SetEndLocation(end);
        return section->GetID();
    }
    void Compose(std::initializer_list<std::pair<WORD, BYTE>> sections)
    {
        // Direction 1 runs a section forward and 0 runs it reversed, as the "Forward" and
        // "Reverse" texts in the trail list show.
        for (const auto& [id, direction] : sections)
            m_trail.GetTopography().AddSection(id, direction, -1);
    }
    INT_PTR Run(const std::function<void(AfxDialogScript&)>& script)
    {
        script(m_driver.OnDialog(IDD_TRAIL_COMPOSER));
        return m_composer.DoModal();
    }
    // All message boxes shown so far are collected, so callers compare against the count taken
    // before the run.
    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> texts;
        for (const AfxShownMessageBox& box : m_driver.MessageBoxes())
            texts.push_back(box.text.GetString());
        return texts;
    }

    VTrail m_trail{"Ridge"};
    VValueList m_values;
    DlgTrailComposer m_composer;
};

// The check shows this message when every joint passes.
const char* const kChecked = "Trail sections checked, no error detected.";

TEST_F(TrailComposer, JointsMeetByNameAndByAltitudeWithinThreeUnits)
{
    struct Case {
        const char* name;
        Profile first;
        BOOL firstMetres;
        const char* secondStart;
        Profile second;
        BYTE secondDirection;
        const char* box;   // the check's message
    };
    // Joints are checked for a name match and for an altitude step below 3: 102.9 against 100
    // passes, 103 fails. 328.1 ft is about 100.0 m. A reversed second section starts at Z, not at
    // Y. A section with no points is not checked for altitude.
    const Case cases[] = {
        {"forward sections that meet", {{0, 90}, {5, 100}}, TRUE, "Y", {{0, 102.9f}, {4, 150}}, 1, kChecked},
        {"an altitude step of 3", {{0, 90}, {5, 100}}, TRUE, "Y", {{0, 103}, {4, 150}}, 1,
         "Error: Different altitude at point Y\n(section 1 and 2)."},
        {"feet before metres", {{0, 300}, {5, 328.1f}}, FALSE, "Y", {{0, 100}, {4, 150}}, 1, kChecked},
        {"the second reversed", {{0, 90}, {5, 100}}, TRUE, "Y", {{0, 100}, {4, 100}}, 0,
         "Warning: Name mismatch at joint-point between section 1 and 2\nOK to continue?"},
        {"a section without points", {}, TRUE, "Y", {{0, 500}, {4, 150}}, 1, kChecked},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sections and the composition are cleared for each case, so no joint carries over
        // between cases.
        m_sections.DeleteAll();
        m_trail.GetTopography().Assign(VTrailTopography());
        const size_t shown = m_driver.MessageBoxes().size();
        const WORD a = Section("A", "X", "Y", c.first, c.firstMetres);
        const WORD b = Section("B", c.secondStart, "Z", c.second);
        Compose({{a, 1}, {b, c.secondDirection}});
        // The name warning asks a question and is answered No; every other message only needs OK.
        m_driver.OnMessageBox(c.box).Answer(c.secondDirection == 0 ? IDNO : IDOK);
        Run([](AfxDialogScript& s) { s.Click(IDC_COMPOSER_VERIFY).Click(IDCANCEL); });
        ASSERT_EQ(Boxes().size(), shown + 1);
        EXPECT_EQ(Boxes().back(), c.box);
    }
}

TEST_F(TrailComposer, TotalsInTheTrailsUnitsAndReversingChangesOnlyTheClimb)
{
    // Forward, the profile climbs 80 (100 to 180), and the climb index is 80 / 5 = 16; reversed,
    // it climbs 60 (120 to 180).
    const WORD a = Section("A", "X", "Y", {{0, 100}, {2, 180}, {5, 120}});
    Compose({{a, 1}});
    Run([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             EXPECT_EQ(v.Text(IDC_COMPOSER_LENGTH), "5.00");
             EXPECT_EQ(v.Text(IDC_COMPOSER_GAIN), "80.0");
             EXPECT_EQ(v.Text(IDC_COMPOSER_CLIMB_INDEX), "16.0000");
             EXPECT_EQ(v.Row(IDC_COMPOSER_TRAIL, 0), (std::vector<CString>{"1", "A", "X", "Y", "Forward"}));
             // The last column of the sections list is the point count, 3 here.
             EXPECT_EQ(v.Row(IDC_COMPOSER_SECTIONS, 0), (std::vector<CString>{"A", "X", "Y", "3"}));
             // OK stays disabled until the composition changes.
             EXPECT_FALSE(v.IsEnabled(IDOK));
         })
            .ClickRow(IDC_COMPOSER_TRAIL, 0)
            .Click(IDC_COMPOSER_CHANGE_DIRECTION)
            .Do([](AfxDialogView& v) {
                EXPECT_EQ(v.Text(IDC_COMPOSER_LENGTH), "5.00");
                EXPECT_EQ(v.Text(IDC_COMPOSER_GAIN), "60.0");
                EXPECT_EQ(v.Row(IDC_COMPOSER_TRAIL, 0), (std::vector<CString>{"1", "A", "Y", "X", "Reverse"}));
                EXPECT_TRUE(v.IsEnabled(IDOK));
            })
            .Click(IDOK);
    });
    // OK stored the reversed direction, so the second run measures the 60 m climb.
    EXPECT_EQ(m_trail.GetTopography().GetSectionDirection(0), 0);

    // A trail in miles and feet takes the section's km and metres in its own units.
    m_trail.SetUnits(FALSE, FALSE, FALSE);
    Run([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             EXPECT_EQ(v.Text(IDC_COMPOSER_LENGTH), "3.11");
             // 5 km is 3.11 mi and 60 m is 196.9 ft.
             EXPECT_EQ(v.Text(IDC_COMPOSER_GAIN), "196.9");
         }).Click(IDCANCEL);
    });
}

TEST_F(TrailComposer, SectionsAreAddedMovedAndDeleted)
{
    const WORD a = Section("A", "X", "Y", {{0, 100}, {1, 100}});
    Section("B", "Y", "Z", {{0, 100}, {1, 100}});
    Compose({{a, 1}});
    m_trail.SetFlag(VTrail::flagComposed, TRUE);
    Run([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             // Add and Delete need a chosen row in their own list.
             EXPECT_FALSE(v.IsEnabled(IDC_COMPOSER_ADD));
             EXPECT_FALSE(v.IsEnabled(IDC_COMPOSER_DELETE));
         })
            .ClickRow(IDC_COMPOSER_SECTIONS, 1)
            .Click(IDC_COMPOSER_ADD)
            .Do([](AfxDialogView& v) {
                EXPECT_EQ(v.RowCount(IDC_COMPOSER_TRAIL), 2);
                EXPECT_FALSE(v.IsEnabled(IDC_COMPOSER_ADD));   // the section list was rebuilt
            })
            .ClickRow(IDC_COMPOSER_TRAIL, 0)
            .Do([](AfxDialogView& v) {
                EXPECT_FALSE(v.IsEnabled(IDC_COMPOSER_MOVE_UP));
                EXPECT_TRUE(v.IsEnabled(IDC_COMPOSER_MOVE_DOWN));
            })
            .Click(IDC_COMPOSER_MOVE_DOWN)
            .Do([](AfxDialogView& v) {
                EXPECT_EQ(v.RowText(IDC_COMPOSER_TRAIL, 0, 1), "B");
                // The moved section keeps the selection at its new place.
                EXPECT_EQ(v.SelectedRows(IDC_COMPOSER_TRAIL), std::vector<int>{0});
            })
            .DoubleClickRow(IDC_COMPOSER_TRAIL, 0)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.Row(IDC_COMPOSER_TRAIL, 0)[1], "A"); })
            .ClickRow(IDC_COMPOSER_TRAIL, 0)
            .Click(IDC_COMPOSER_DELETE)
            .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_COMPOSER_VIEW)); })
            .Click(IDOK);
    });
    // An empty composition is stored, and the trail is no longer composed.
    EXPECT_EQ(m_trail.GetTopography().GetSectionCount(), 0);
    // OK on an empty composition also clears the composed flag that was set before the run.
    EXPECT_FALSE(m_trail.IsComposed());
}

TEST_F(TrailComposer, OkChecksTheJointsAndCancelAsksAfterAChange)
{
    const WORD a = Section("A", "X", "Y", {{0, 100}, {1, 100}});
    const WORD b = Section("B", "Q", "Z", {{0, 100}, {1, 100}});
    Compose({{a, 1}});
    m_driver.OnMessageBox("Warning: Name mismatch at joint-point between section 1 and 2\nOK to continue?")
        .Answer(IDNO);
    m_driver.OnMessageBox(
                "Warning: Trail section data has been modified.\nAre you sure you want to cancel the edit operation?")
        .Answer(IDNO);
    m_driver.OnMessageBox(
                "Warning: Trail section data has been modified.\nAre you sure you want to cancel the edit operation?")
        .Answer(IDYES);
    // OK's joint check finds Y against Q and is refused; the first Cancel is answered No and keeps
    // the dialog open; the second Cancel is answered Yes and closes it.
    EXPECT_EQ(Run([](AfxDialogScript& s) {
                  s.DoubleClickRow(IDC_COMPOSER_SECTIONS, 1).Click(IDOK).Click(IDCANCEL).Click(IDCANCEL);
              }),
              IDCANCEL);
    EXPECT_EQ(m_trail.GetTopography().GetSectionCount(), 1);
    // The stored trail still holds one section, while the composer's working composition kept B at
    // index 1.
    EXPECT_EQ(b, m_composer.GetComposition().GetSectionID(1));
}

TEST_F(TrailComposer, ColumnWidthsAreKeptUnderTheComposersKey)
{
    Run([](AfxDialogScript& s) {
        s.ResizeColumn(IDC_COMPOSER_TRAIL, 1, 140).ResizeColumn(IDC_COMPOSER_SECTIONS, 3, 70).Click(IDCANCEL);
    });
    // Widths are stored even on Cancel, the trail list's under LIST_WIDTH_KEY and the sections
    // list's under LIST_WIDTH_KEY_SECOND, each offset by the column index.
    EXPECT_EQ(m_values.GetWord(1038, LIST_WIDTH_KEY + 1, 0), 140);
    EXPECT_EQ(m_values.GetWord(1038, LIST_WIDTH_KEY_SECOND + 3, 0), 70);
    Run([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) { EXPECT_EQ(v.Columns(IDC_COMPOSER_TRAIL)[4], "Dir"); }).Click(IDCANCEL);
    });
}

TEST_F(TrailComposer, ViewDrawsTheWorkingComposition)
{
    const WORD a = Section("A", "X", "Y", {{0, 100}, {1, 110}, {2, 120}});
    Section("B", "Y", "Z", {{0, 120}, {3, 90}});
    Compose({{a, 1}});
    m_driver.OnDialog(IDD_VIEW_TRAIL_MAP).Do([](AfxDialogView& v) {
        auto* view = static_cast<DlgViewTrailMap*>(v.Window());
        // A has 3 points and the added B has 2, so 5 points show that the map draws the unsaved
        // composition.
        EXPECT_EQ(view->CountPoints(), 5);
    }).Click(IDOK);
    // The Cancel after the Add asks for confirmation, and the answer Yes closes the dialog.
    m_driver.OnMessageBox().Answer(IDYES);
    Run([](AfxDialogScript& s) {
        s.ClickRow(IDC_COMPOSER_SECTIONS, 1).Click(IDC_COMPOSER_ADD).Click(IDC_COMPOSER_VIEW).Click(IDCANCEL);
    });
}

}   // namespace
