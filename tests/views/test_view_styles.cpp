// The view-style manager and its two editors, driven as a user would: one kind's styles listed
// and counted, Create, Copy, Edit and Delete, the name checks per kind, the values a sport offers,
// what Close and Escape hand back and keep, and the entry-summary ranges.
#include <functional>
#include <vector>

#include "document/VEntryView.h"
#include "core/VValueList.h"
#include "log/VSelectList.h"
#include "log/VUserSport.h"
#include "select/SelectCriteriaIds.h"
#include "select/SelectOnValueIds.h"
#include "tests/views/views_test_support.h"
#include "ui/CKiroManageDialog.h"
#include "views/DlgCtrlEsView.h"
#include "views/ViewStyleIds.h"

using namespace views_test;

namespace {

using Texts = std::vector<CString>;

// Three gallery styles, three select groups for sports 1, 2 and 2, two user sports and a monthly
// template for sport 2 with total time and bars; Prepare hands all of them to a manager.
class ViewStylesTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // Two styles share the name "Hills" under different kinds, which the uniqueness test
        // relies on, since names are checked per kind.
        m_yearly = AddGallery("Hills", VEntryViewData::ViewYearly, 1, VEntryViewData::ValueDistance);
        m_monthly = AddGallery("Hills", VEntryViewData::ViewMonthly, 2, VEntryViewData::ValueExerciseTime);
        m_weekly = AddGallery("Base", VEntryViewData::ViewWeekly, 1, VEntryViewData::ValueDistance);
        // Only groups of the style's sport are offered, so a sport 2 editor lists Intervals and
        // Races, not Long rides.
        AddGroup("Long rides", 1);
        AddGroup("Races", 2);
        AddGroup("Intervals", 2);
        m_rowing.SetName("Rowing");
        m_climbing.SetName("Climbing");
        // The altitude flag makes sport 7 offer "Gained altitude" in the editor.
        m_climbing.SetFlag(VUserSport::fieldAltitude, TRUE);
        // The template sets the kind the manager lists and seeds the sport and value of a created
        // style.
        m_template.SetViewType(VEntryViewData::ViewMonthly);
        m_template.SetSport(2);
        m_template.SetValueCode(VEntryViewData::ValueTotalTime);
        m_template.SetGallery(VEntryViewData::GalleryBars);
    }

    VEntryViewGallery* AddGallery(const char* name, int kind, int sport, int value)
    {
        auto* style = new VEntryViewGallery;
        style->SetName(name);
        style->SetViewType(kind);
        style->SetSport(sport);
        style->SetValueCode(value);
        m_styles.Insert(style);
        return style;
    }
    void AddGroup(const char* name, int sport)
    {
        auto* group = new VSelectGroup;
        group->SetName(name);
        group->SetSportType(sport);
        m_groups.Insert(group);
    }
    // current is the id of the caller's style; 0 leaves no style focused when the manager opens.
    // The two user sports fill slots 0 and 1.
    void Prepare(DlgCtrlEsView& manager, WORD current = 0)
    {
        manager.m_pStyles = &m_styles;
        manager.m_pGroups = &m_groups;
        manager.m_pValues = &m_values;
        manager.m_pSetup = &m_setup;
        manager.m_pTemplate = &m_template;
        manager.m_userSports[0] = &m_rowing;
        manager.m_userSports[1] = &m_climbing;
        manager.m_wStyleId = current;
    }
    // Reads the first column of each row in the order the dialog shows them, so it reflects the
    // list's sort.
    static Texts Names(AfxDialogView& v)
    {
        Texts names;
        for (int row = 0; row < v.RowCount(IDC_VIEW_STYLES_LIST); ++row)
            names.push_back(v.RowText(IDC_VIEW_STYLES_LIST, row, 0));
        return names;
    }
    // Walks the style list itself in insertion order, filtered by kind, so the result does not
    // depend on the dialog's sort.
    Texts StyleNames(int kind) const
    {
        Texts names;
        for (POSITION pos = m_styles.GetHeadPosition(); pos;) {
            const VEntryViewData* style = VEntryViewList::ViewAt(m_styles.GetNext(pos));
            if (style->GetViewType() == kind)
                names.push_back(style->GetName());
        }
        return names;
    }

    OwningList<VEntryViewList> m_styles;
    OwningList<VSelectList> m_groups;
    VValueList m_values;
    VUserSport m_rowing, m_climbing;   // sports 6 and 7
    VEntryViewGallery m_template;
    VEntryViewGallery* m_yearly = nullptr;
    VEntryViewGallery* m_monthly = nullptr;
    VEntryViewGallery* m_weekly = nullptr;
};

TEST_F(ViewStylesTest, TheManagerListsTheStylesOfTheTemplatesKind)
{
    DlgCtrlEsView manager;
    Prepare(manager);
    m_driver.OnDialog(IDD_VIEW_STYLES)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "View styles: Monthly view");
            EXPECT_EQ(v.Columns(IDC_VIEW_STYLES_LIST), (Texts{"Name", "View type", "Sport"}));
            // Only the monthly "Hills" matches the template's kind; the yearly "Hills" and the
            // weekly "Base" are left out.
            EXPECT_EQ(v.Row(IDC_VIEW_STYLES_LIST, 0), (Texts{"Hills", "Monthly view", "Running"}));
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "1 view");
            EXPECT_FALSE(v.IsVisible(IDC_VIEW_STYLES_ALL));
            // Edit stays disabled until a row is clicked, since no current style was given.
            EXPECT_FALSE(v.IsEnabled(IDC_MANAGE_EDIT));
        })
        .ClickRow(IDC_VIEW_STYLES_LIST, 0)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "1 view, 1 selected");
            EXPECT_TRUE(v.IsEnabled(IDC_MANAGE_EDIT));
        })
        .Escape();
    // Escape makes DoModal return IDCANCEL and leaves nothing modified.
    EXPECT_EQ(manager.DoModal(), IDCANCEL);
    EXPECT_FALSE(manager.IsModified());
}

TEST_F(ViewStylesTest, CreateCopyEditAndDelete)
{
    // With the novice option off, Delete removes a style without a question.
    m_setup.SetOption(VSetup::OptNoviceUser, FALSE);
    DlgCtrlEsView manager;
    Prepare(manager, m_monthly->GetID());
    // Two styles are created below, Flat and Hills 2; deleting Hills 2 later does not take back
    // its id, so the last id grows by 2.
    const WORD lastId = m_styles.GetLastID();
    const int revision = m_monthly->GetRevisionCount();
    // The manager's script is built in steps; each OnDialog call for the editor scripts its next
    // opening, in the order the manager's steps open it.
    AfxDialogScript& dialog = m_driver.OnDialog(IDD_VIEW_STYLES);
    // Create, then Cancel: nothing changes.
    dialog.Click(IDC_MANAGE_CREATE);
    m_driver.OnDialog(IDD_EDIT_GALLERY_STYLE).SetText(IDC_STYLE_NAME, "Never").Click(IDCANCEL);
    dialog.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "1 view, 1 selected"); });
    // Create: the template's sport and value seed the style (its graph only an entry summary's).
    dialog.Key(IDC_VIEW_STYLES_LIST, VK_INSERT);
    m_driver.OnDialog(IDD_EDIT_GALLERY_STYLE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Monthly view view style");
            EXPECT_EQ(v.Items(IDC_STYLE_GROUP), (Texts{"<none>", "Intervals", "Races"}));
            // Total time is seeded from the template's value code.
            EXPECT_EQ(v.Checked(IDC_STYLE_TOTAL_TIME), BST_CHECKED);
            EXPECT_EQ(v.Checked(IDC_STYLE_LINES), BST_CHECKED);
            EXPECT_TRUE(v.IsEnabled(IDC_STYLE_SHOW_YEARLY));
        })
        .SetText(IDC_STYLE_NAME, "Flat")
        .Select(IDC_STYLE_GROUP, "Races")
        .Check(IDC_STYLE_CALORIES)
        .Check(IDC_STYLE_SHOW_YEARLY)
        .Click(IDOK);
    dialog.Do([](AfxDialogView& v) {
        EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "2 views, 1 selected");
        EXPECT_EQ(Names(v), (Texts{"Hills", "Flat"}));   // by name, descending until the user sorts
    });
    // Copy of the selected style under a new name.
    dialog.Select(IDC_VIEW_STYLES_LIST, "Hills").Click(IDC_MANAGE_COPY);
    // The copy's editor opens with the source's name, which must change since names are unique per
    // kind.
    m_driver.OnDialog(IDD_EDIT_GALLERY_STYLE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_STYLE_NAME), "Hills"); })
        .SetText(IDC_STYLE_NAME, "Hills 2")
        .Click(IDOK);
    // Edit by a double click: renamed, moved in the list, stamped; the view's own style shows anew.
    dialog.DoubleClickRow(IDC_VIEW_STYLES_LIST, 1);   // descending: Hills 2, Hills, Flat
    // Row 1 in descending order is the monthly "Hills"; renaming it to Alps changes m_monthly in
    // place.
    m_driver.OnDialog(IDD_EDIT_GALLERY_STYLE).SetText(IDC_STYLE_NAME, "Alps").Click(IDOK);
    // Delete without the novice option asks nothing.
    dialog.Select(IDC_VIEW_STYLES_LIST, "Hills 2").Key(IDC_VIEW_STYLES_LIST, VK_DELETE);
    // After Hills 2 is deleted the two left sort descending: Flat before Alps.
    dialog.Do([](AfxDialogView& v) { EXPECT_EQ(Names(v), (Texts{"Flat", "Alps"})); }).Escape();
    manager.DoModal();

    EXPECT_TRUE(m_driver.MessageBoxes().empty());
    EXPECT_TRUE(manager.IsModified());
    // In list order: m_monthly, now Alps, was inserted before Flat.
    EXPECT_EQ(StyleNames(VEntryViewData::ViewMonthly), (Texts{"Alps", "Flat"}));
    EXPECT_EQ(StyleNames(VEntryViewData::ViewYearly), (Texts{"Hills"}));
    EXPECT_EQ(m_styles.GetLastID(), lastId + 2);
    auto* flat = static_cast<VEntryViewGallery*>(m_styles.FindByName("Flat"));
    EXPECT_EQ(flat->GetViewType(), VEntryViewData::ViewMonthly);
    EXPECT_EQ(flat->GetSport(), 2);
    // The editor's choices replace the template's: calories for total time, and lines because the
    // editor opened with Lines checked.
    EXPECT_EQ(flat->GetValueCode(), VEntryViewData::ValueCalories);
    EXPECT_EQ(flat->GetGallery(), VEntryViewData::GalleryLines);
    EXPECT_TRUE(flat->IsShowYearly());
    // The style keeps the chosen group by its id.
    EXPECT_EQ(m_groups.FindByName("Races")->GetID(), flat->GetSelectGroup());
    EXPECT_EQ(m_monthly->GetName(), "Alps");
    // One edit adds one revision; the value stays exercise time because only the name changed.
    EXPECT_EQ(m_monthly->GetRevisionCount(), revision + 1);
    EXPECT_EQ(m_monthly->GetValueCode(), VEntryViewData::ValueExerciseTime);
    // Escape hands back the caller's style, to be shown anew as it was edited.
    EXPECT_EQ(manager.m_wStyleId, m_monthly->GetID());
    EXPECT_TRUE(manager.IsShow());
}

TEST_F(ViewStylesTest, DeletingAsksTheNoviceAndNamesAreUniquePerKind)
{
    // Novice on: Delete asks before removing.
    m_setup.SetOption(VSetup::OptNoviceUser, TRUE);
    DlgCtrlEsView manager;
    Prepare(manager, m_monthly->GetID());
    AfxDialogScript& dialog = m_driver.OnDialog(IDD_VIEW_STYLES);
    dialog.Click(IDC_MANAGE_CREATE);
    // One editor opening tries three names: none brings "must have a name" and focus back to the
    // name field; "Hills" clashes with the monthly style; "Base" is accepted because only a weekly
    // style holds it.
    m_driver.OnDialog(IDD_EDIT_GALLERY_STYLE)
        .Click(IDOK)   // no name
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Window()->GetFocus(), v.Control(IDC_STYLE_NAME)); })
        .SetText(IDC_STYLE_NAME, "Hills")   // the monthly style's name
        .Click(IDOK)
        .SetText(IDC_STYLE_NAME, "Base")    // only a weekly style has it
        .Click(IDOK);
    // Message boxes are answered in the order they appear: the two name errors, then No to the
    // first Delete and Yes to the second.
    m_driver.OnMessageBox("The view must have a name.");
    m_driver.OnMessageBox("Duplicate view found.\nPlease specify a unique name.");
    m_driver.OnMessageBox("Do you want to delete\nthe selected view?").Answer(IDNO);
    m_driver.OnMessageBox("Do you want to delete\nthe selected view?").Answer(IDYES);
    dialog.Select(IDC_VIEW_STYLES_LIST, "Base").Click(IDC_MANAGE_DELETE);
    // The first Delete was answered No, so both monthly styles remain.
    dialog.Do([](AfxDialogView& v) { EXPECT_EQ(v.RowCount(IDC_VIEW_STYLES_LIST), 2); });
    dialog.Click(IDC_MANAGE_DELETE);
    dialog.Do([](AfxDialogView& v) {
        EXPECT_EQ(Names(v), (Texts{"Hills"}));
        // With Base gone nothing is selected, so Delete is disabled.
        EXPECT_FALSE(v.IsEnabled(IDC_MANAGE_DELETE));
    });
    dialog.Click(IDOK);
    manager.DoModal();
    // Four questions in all: two name errors and two deletes.
    EXPECT_EQ(m_driver.MessageBoxes().size(), 4u);
    EXPECT_EQ(StyleNames(VEntryViewData::ViewMonthly), (Texts{"Hills"}));
    // The weekly Base is untouched; only the new monthly Base was deleted.
    EXPECT_EQ(StyleNames(VEntryViewData::ViewWeekly), (Texts{"Base"}));
    // Nothing focused at Close: the caller's id comes back, not to be shown anew.
    EXPECT_EQ(manager.m_wStyleId, m_monthly->GetID());
    EXPECT_FALSE(manager.IsShow());
}

TEST_F(ViewStylesTest, EachSportOffersItsValues)
{
    using view_styles::QuantityMask;
    // Sports 0 and 8 offer nothing and sport 1 every bit; the rest have fixed masks. Rowing, 6, is
    // given the distance flag here and climbing, 7, has the altitude flag from SetUp, and their
    // masks differ.
    view_styles::UserSports users = {&m_rowing, &m_climbing};
    m_rowing.SetFlag(VUserSport::fieldDistance, TRUE);
    struct Case {
        int sport;
        WORD mask;
    } cases[] = {{0, 0}, {1, 0xFFFF}, {2, 0x7D}, {3, 0x7D}, {4, 0x6D}, {5, 0x6C}, {6, 0x6D}, {7, 0x7C}, {8, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(QuantityMask(c.sport, users), c.mask) << c.sport;

    // A running style never offers "ODO distance"; the climbing sport offers "Gained altitude".
    for (auto [sport, odo, altitude] : {std::tuple{2, false, true}, std::tuple{7, false, true}, std::tuple{6, false, false}}) {
        // m_monthly's sport changes per case; its value stays exercise time.
        m_monthly->SetSport(sport);
        DlgCtrlEsView manager;
        Prepare(manager, m_monthly->GetID());
        // The manager opens with m_monthly focused, so Edit is enabled at once; Escape closes the
        // manager after the editor returns.
        m_driver.OnDialog(IDD_VIEW_STYLES).Click(IDC_MANAGE_EDIT).Escape();
        m_driver.OnDialog(IDD_EDIT_GALLERY_STYLE)
            .Do([odo, altitude](AfxDialogView& v) {
                EXPECT_EQ(v.IsEnabled(IDC_STYLE_ODO), odo);
                // Altitude is offered for sport 2 and for climbing, not for rowing; ODO distance
                // for none of the three.
                EXPECT_EQ(v.IsEnabled(IDC_STYLE_ALTITUDE), altitude);
                EXPECT_TRUE(v.IsEnabled(IDC_STYLE_TRAININGS));
                EXPECT_EQ(v.Checked(IDC_STYLE_EXERCISE_TIME), BST_CHECKED);
            })
            .Click(IDCANCEL);
        manager.DoModal();
        // Cancel in the editor leaves the manager unmodified.
        EXPECT_FALSE(manager.IsModified());
    }
}

TEST_F(ViewStylesTest, EachKindEnablesItsGraphAndYearlySwitch)
{
    // Yearly enables neither the graph choices nor the yearly switch; monthly and weekday enable
    // both; weekly only the graph choices.
    struct Case {
        int kind;
        const char* caption;
        bool gallery;
        bool yearly;
    } cases[] = {
        {VEntryViewData::ViewYearly, "Yearly view view style", false, false},
        {VEntryViewData::ViewMonthly, "Monthly view view style", true, true},
        {VEntryViewData::ViewWeekly, "Weekly view view style", true, false},
        {VEntryViewData::ViewWeekday, "Weekday view view style", true, true},
    };
    for (const Case& c : cases) {
        m_template.SetViewType(c.kind);
        DlgCtrlEsView manager;
        Prepare(manager);
        // With no current style, Create opens the editor for the template's kind, which each case
        // sets.
        m_driver.OnDialog(IDD_VIEW_STYLES).Click(IDC_MANAGE_CREATE).Escape();
        m_driver.OnDialog(IDD_EDIT_GALLERY_STYLE)
            .Do([&c](AfxDialogView& v) {
                EXPECT_EQ(v.Caption(), c.caption);
                for (UINT id : {IDC_STYLE_GALLERY_FRAME, IDC_STYLE_LINES, IDC_STYLE_3D_BARS})
                    EXPECT_EQ(v.IsEnabled(id), c.gallery) << c.kind;
                EXPECT_EQ(v.IsEnabled(IDC_STYLE_SHOW_YEARLY), c.yearly) << c.kind;
            })
            .Click(IDCANCEL);
        manager.DoModal();
    }
}

TEST_F(ViewStylesTest, CloseHandsBackTheFocusedStyleAndEveryEndKeepsTheState)
{
    // A second monthly style of sport 2, so sorting by sport leaves a tie.
    AddGallery("Coast", VEntryViewData::ViewMonthly, 2, VEntryViewData::ValueDistance);
    {
        DlgCtrlEsView manager;
        Prepare(manager, m_monthly->GetID());
        // The caller's style is selected on opening as row 0; a click on header 2 sorts by sport,
        // then Coast is picked and OK closes.
        m_driver.OnDialog(IDD_VIEW_STYLES)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.SelectedRows(IDC_VIEW_STYLES_LIST), (std::vector<int>{0})); })
            .HeaderClick(IDC_VIEW_STYLES_LIST, 2)
            .Select(IDC_VIEW_STYLES_LIST, "Coast")
            .Click(IDOK);
        manager.DoModal();
        // OK hands back the focused style's id and asks for it to be shown.
        EXPECT_EQ(manager.m_wStyleId, m_styles.FindByName("Coast")->GetID());
        EXPECT_TRUE(manager.IsShow());
        // The sort column, 2, is stored in slot 3 and slot 2 is set; slot 1 is not written.
        EXPECT_EQ(m_values.GetInt(VIEW_STYLES_KEY, 3, -1), 2);
        EXPECT_TRUE(m_values.GetBool(VIEW_STYLES_KEY, 2, FALSE));
        EXPECT_EQ(m_values.Find(VIEW_STYLES_KEY, 1, 0), nullptr);
    }
    // A style of another kind is not listed: nothing is focused and the id stays.
    DlgCtrlEsView manager;
    // The yearly style is not of the template's monthly kind, so it is not listed and nothing is
    // selected.
    Prepare(manager, m_yearly->GetID());
    m_driver.OnDialog(IDD_VIEW_STYLES)
        .Do([](AfxDialogView& v) {
            EXPECT_TRUE(v.SelectedRows(IDC_VIEW_STYLES_LIST).empty());
            EXPECT_EQ(Names(v), (Texts{"Coast", "Hills"}));   // sport, ascending, ties in list order
        })
        .HeaderClick(IDC_VIEW_STYLES_LIST, 0)
        .ResizeColumn(IDC_VIEW_STYLES_LIST, 1, 150)
        .Escape();
    // Escape still stores the list state: sort column 0 and the width of column 1.
    manager.DoModal();
    EXPECT_EQ(manager.m_wStyleId, m_yearly->GetID());
    // The caller's id stays and nothing is to be shown.
    EXPECT_FALSE(manager.IsShow());
    EXPECT_EQ(m_values.GetInt(VIEW_STYLES_KEY, 3, -1), 0);
    // Column widths are kept at LIST_WIDTH_KEY plus the column index.
    EXPECT_EQ(m_values.GetInt(VIEW_STYLES_KEY, LIST_WIDTH_KEY + 1, 0), 150);
}

// ---- the entry-summary editor

class SummaryStyleTest : public ViewStylesTest {
protected:
    void SetUp() override
    {
        ViewStylesTest::SetUp();
        // An entry-summary style "Lengths" on distance with bounds 10, 20 and 30 joins the list.
        m_summary = new VEntrySummaryView;
        m_summary->SetName("Lengths");
        m_summary->SetViewType(VEntryViewData::ViewEntrySummary);
        m_summary->SetValueCode(VEntryViewData::ValueDistance);
        CArray<float, float> ranges;
        for (float bound : {10.0f, 20.0f, 30.0f})
            ranges.Add(bound);
        m_summary->SetRanges(ranges);
        m_styles.Insert(m_summary);
    }
    // Runs the editor on the style with the script; the style as it then is.
    INT_PTR Edit(const std::function<void(AfxDialogScript&)>& script)
    {
        // The editor works on m_summary directly, so Ranges and the getters below read what it
        // left.
        DlgEditEsView editor;
        editor.m_pStyles = &m_styles;
        editor.m_pGroups = &m_groups;
        editor.m_pStyle = m_summary;
        editor.m_pValues = &m_values;
        editor.m_pSetup = &m_setup;
        m_styles.SelectOfType(VEntryViewData::ViewEntrySummary);
        // The editor's script is queued before DoModal opens it; value dialogs the editor opens
        // must be scripted by the caller beforehand.
        script(m_driver.OnDialog(IDD_EDIT_SUMMARY_STYLE));
        return editor.DoModal();
    }
    // Column 1 holds each bound's text; column 0 its row number.
    static Texts Bounds(AfxDialogView& v)
    {
        Texts bounds;
        for (int row = 0; row < v.RowCount(IDC_STYLE_RANGES); ++row)
            bounds.push_back(v.RowText(IDC_STYLE_RANGES, row, 1));
        return bounds;
    }
    // Copies the stored bounds into a vector for comparison.
    std::vector<float> Ranges() const
    {
        CArray<float, float> ranges;
        m_summary->GetRanges(ranges);
        return std::vector<float>(ranges.GetData(), ranges.GetData() + ranges.GetSize());
    }

    VEntrySummaryView* m_summary = nullptr;
};

TEST_F(SummaryStyleTest, BoundsAreAddedAndEditedInOrder)
{
    // Four value dialogs are scripted in the order the editor opens them: Add gets 15, the
    // double-click edit 5, the Edit button is cancelled, and Insert gets -5.
    m_driver.OnDialog(IDD_SELECT_ON_VALUE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Distance");
            EXPECT_EQ(v.Text(IDC_VALUE_MIN_UNIT), "km");
            // A bound is a single value, so the maximum field is hidden.
            EXPECT_FALSE(v.IsVisible(IDC_VALUE_MAX));
        })
        .SetText(IDC_VALUE_MIN, "15")
        .Click(IDOK);
    // Editing opens on the edited bound.
    m_driver.OnDialog(IDD_SELECT_ON_VALUE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_VALUE_MIN), "20.00"); })
        .SetText(IDC_VALUE_MIN, "5")
        .Click(IDOK);
    m_driver.OnDialog(IDD_SELECT_ON_VALUE).SetText(IDC_VALUE_MIN, "99").Click(IDCANCEL);
    m_driver.OnDialog(IDD_SELECT_ON_VALUE).SetText(IDC_VALUE_MIN, "-5").Click(IDOK);
    EXPECT_EQ(Edit([](AfxDialogScript& s) {
                  s.Do([](AfxDialogView& v) {
                      EXPECT_EQ(v.Caption(), "Entry summary view style: Distance");
                      EXPECT_EQ(v.Columns(IDC_STYLE_RANGES), (Texts{"#", "From"}));
                      EXPECT_EQ(Bounds(v), (Texts{"10.00", "20.00", "30.00"}));
                      EXPECT_EQ(v.RowText(IDC_STYLE_RANGES, 2, 0), "3");
                      // Edit stays disabled while no row is selected.
                      EXPECT_FALSE(v.IsEnabled(IDC_STYLE_RANGE_EDIT));
                      EXPECT_EQ(v.Checked(IDC_STYLE_IGNORE_ZERO), BST_CHECKED);
                      EXPECT_EQ(v.Checked(IDC_STYLE_LINES), BST_CHECKED);
                  });
                  // Bounds stay sorted: 15 goes between 10 and 20.
                  s.Click(IDC_STYLE_RANGE_ADD).Do([](AfxDialogView& v) {
                      EXPECT_EQ(Bounds(v), (Texts{"10.00", "15.00", "20.00", "30.00"}));
                  });
                  // Row 2 is 20.00; set to 5 it moves to the front: 5, 10, 15, 30.
                  s.DoubleClickRow(IDC_STYLE_RANGES, 2).Do([](AfxDialogView& v) {
                      EXPECT_EQ(Bounds(v), (Texts{"5.00", "10.00", "15.00", "30.00"}));
                  });
                  // Cancel in the value dialog changes nothing.
                  s.ClickRow(IDC_STYLE_RANGES, 0).Click(IDC_STYLE_RANGE_EDIT);
                  // Row 0, the 5 selected for the cancelled edit, is what Delete removes.
                  s.Key(IDC_STYLE_RANGES, VK_DELETE).Do([](AfxDialogView& v) {
                      EXPECT_EQ(Bounds(v), (Texts{"10.00", "15.00", "30.00"}));
                  });
                  // A bound below 0 is refused without a word.
                  s.Key(IDC_STYLE_RANGES, VK_INSERT).Do([](AfxDialogView& v) {
                      EXPECT_EQ(Bounds(v), (Texts{"10.00", "15.00", "30.00"}));
                  });
                  s.Check(IDC_STYLE_3D_BARS).Check(IDC_STYLE_SHOW_MEAN).Click(IDOK);
              }),
              IDOK);
    EXPECT_EQ(Ranges(), (std::vector<float>{10, 15, 30}));
    EXPECT_EQ(m_summary->GetGallery(), VEntryViewData::Gallery3DBars);
    EXPECT_TRUE(m_summary->IsShowMean());
    // Ignore-zero was checked on opening and stays so.
    EXPECT_TRUE(m_summary->IsIgnoreZeroValues());
    // The refused -5 raised no message box.
    EXPECT_TRUE(m_driver.MessageBoxes().empty());
}

TEST_F(SummaryStyleTest, ChangingTheValueAsksBeforeTheRangesGo)
{
    // Two questions are scripted: No to the first change of value, Yes to the second.
    m_driver.OnMessageBox().Answer(IDNO);
    m_driver.OnMessageBox().Answer(IDYES);
    Edit([](AfxDialogScript& s) {
        // Answering No puts the quantity back to Distance with its three ranges.
        s.Select(IDC_STYLE_QUANTITY, "Gained altitude").Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_STYLE_QUANTITY), "Distance");
            EXPECT_EQ(v.RowCount(IDC_STYLE_RANGES), 3);
        });
        s.Select(IDC_STYLE_QUANTITY, "Gained altitude").Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowCount(IDC_STYLE_RANGES), 0);
        });
        s.Click(IDOK);
    });
    ASSERT_EQ(m_driver.MessageBoxes().size(), 2u);
    EXPECT_EQ(m_driver.MessageBoxes()[0].text,
              "Warning: The current defined range must be deleted before you can change view.\nDo you want to continue?");
    // Yes cleared the ranges and kept the new value.
    EXPECT_TRUE(Ranges().empty());
    EXPECT_EQ(m_summary->GetValueCode(), VEntryViewData::ValueGainedAltitude);

    // Between the two times the ranges stay, without a question.
    m_summary->SetValueCode(VEntryViewData::ValueExerciseTime);
    // Exercise time to total time keeps the ranges and asks nothing; the message count stays at 2.
    CArray<float, float> ranges;
    ranges.Add(3600);
    ranges.Add(5400);
    m_summary->SetRanges(ranges);
    Edit([](AfxDialogScript& s) {
        // Time bounds read as hours: 3600 is 01:00:00.
        s.Do([](AfxDialogView& v) { EXPECT_EQ(Bounds(v), (Texts{"01:00:00", "01:30:00"})); });
        s.Select(IDC_STYLE_QUANTITY, "Total time").Click(IDOK);
    });
    EXPECT_EQ(m_driver.MessageBoxes().size(), 2u);
    EXPECT_EQ(m_summary->GetValueCode(), VEntryViewData::ValueTotalTime);
    EXPECT_EQ(Ranges(), (std::vector<float>{3600, 5400}));
}

TEST_F(SummaryStyleTest, BoundTextsFollowTheValue)
{
    // Start time 23400 s shows as 06:30:00 with the 24-hour clock set below; distance has two
    // decimals; altitude and calories one, so 450.25 shows as 450.3; total time 2700 s is
    // 00:45:00.
    struct Case {
        int code;
        float bound;
        const char* text;
    } cases[] = {
        {VEntryViewData::ValueStartTime, 6 * 3600 + 30 * 60, "06:30:00"},
        {VEntryViewData::ValueDistance, 12.5f, "12.50"},
        {VEntryViewData::ValueGainedAltitude, 300, "300.0"},
        {VEntryViewData::ValueCalories, 450.25f, "450.3"},
        {VEntryViewData::ValueTotalTime, 45 * 60, "00:45:00"},
    };
    // Set before the cases so the start time prints in 24-hour form.
    m_setup.SetOption(VSetup::Opt24HourClock, TRUE);
    for (const Case& c : cases) {
        m_summary->SetValueCode(c.code);
        CArray<float, float> ranges;
        ranges.Add(c.bound);
        m_summary->SetRanges(ranges);
        Edit([&c](AfxDialogScript& s) {
            s.Do([&c](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_STYLE_RANGES, 0, 1), c.text) << c.code; });
            s.Click(IDCANCEL);
        });
    }
    // Times come from the time dialog, titled with the value.
    m_summary->SetValueCode(VEntryViewData::ValueExerciseTime);
    // Cleared so that the added bound is the only one.
    m_summary->SetRanges(CArray<float, float>());
    // The time dialog takes the typed "13000" as 01:30:00, stored as 5400 seconds.
    m_driver.OnDialog(IDD_SELECT_ON_TIME)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Caption(), "Exercise time"); })
        .Type(IDC_TIME_MIN, "13000")
        .Click(IDOK);
    Edit([](AfxDialogScript& s) {
        s.Click(IDC_STYLE_RANGE_ADD).Do([](AfxDialogView& v) { EXPECT_EQ(Bounds(v), (Texts{"01:30:00"})); });
        s.Click(IDOK);
    });
    EXPECT_EQ(Ranges(), (std::vector<float>{5400}));
}

TEST_F(SummaryStyleTest, CancelAfterAChangeAsksTheNovice)
{
    // Novice on: Cancel after a change asks before discarding it.
    m_setup.SetOption(VSetup::OptNoviceUser, TRUE);
    m_driver.OnMessageBox(
        "Note: The range has been changed. If you cancel this operation\nthe changes will be lost. Do you want to "
        "cancel this operation?")
        .Answer(IDNO);
    // The second question is answered Yes whatever its text.
    m_driver.OnMessageBox().Answer(IDYES);
    EXPECT_EQ(Edit([](AfxDialogScript& s) {
                  // Deleting row 0 changes the ranges; the first Cancel is answered No, so the
                  // editor stays open with two rows.
                  s.ClickRow(IDC_STYLE_RANGES, 0).Click(IDC_STYLE_RANGE_DELETE).Click(IDCANCEL);
                  s.Do([](AfxDialogView& v) { EXPECT_EQ(v.RowCount(IDC_STYLE_RANGES), 2); }).Click(IDCANCEL);
              }),
              IDCANCEL);
    // The final Cancel discarded the delete, so all three bounds remain.
    EXPECT_EQ(Ranges(), (std::vector<float>{10, 20, 30}));
    EXPECT_EQ(m_driver.MessageBoxes().size(), 2u);
}

TEST_F(SummaryStyleTest, TheManagerOpensTheSummaryEditorForItsKind)
{
    VEntrySummaryView summaryTemplate;
    summaryTemplate.SetViewType(VEntryViewData::ViewEntrySummary);
    summaryTemplate.SetValueCode(VEntryViewData::ValueCalories);
    summaryTemplate.SetShowMean(TRUE);
    DlgCtrlEsView manager;
    Prepare(manager);
    // The template is replaced by a summary one, so the manager lists summary styles and Create
    // opens the summary editor.
    manager.m_pTemplate = &summaryTemplate;
    m_driver.OnDialog(IDD_VIEW_STYLES)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Caption(), "View styles: Entry summary view"); })
        .Click(IDC_MANAGE_CREATE)
        .Escape();
    m_driver.OnDialog(IDD_EDIT_SUMMARY_STYLE)
        .Do([](AfxDialogView& v) {
            // The caption names the template's value, calories; Show mean is seeded from it,
            // ranges are not.
            EXPECT_EQ(v.Caption(), "Entry summary view style: Consumed calories");
            EXPECT_EQ(v.Checked(IDC_STYLE_SHOW_MEAN), BST_CHECKED);
            EXPECT_EQ(v.RowCount(IDC_STYLE_RANGES), 0);
        })
        .SetText(IDC_STYLE_NAME, "Lengths")   // taken by the summary style
        .Click(IDOK)
        .SetText(IDC_STYLE_NAME, "Energy")
        .Click(IDOK);
    // Only the "Lengths" clash raises a message; "Energy" is accepted.
    m_driver.OnMessageBox("Duplicate view found.\nPlease specify a unique name.");
    manager.DoModal();
    auto* energy = dynamic_cast<VEntrySummaryView*>(m_styles.FindByName("Energy"));
    ASSERT_NE(energy, nullptr);
    // The new style carries the template's value and Show mean.
    EXPECT_EQ(energy->GetValueCode(), VEntryViewData::ValueCalories);
    EXPECT_TRUE(energy->IsShowMean());
    EXPECT_TRUE(manager.IsModified());
}

}   // namespace
