// "Trail sections" and the section editor: the list and its state, creating and editing with the
// name check, deleting with the report templates told, the attachment menu; the editor's point
// operations, units, checks and Cancel question, the side-file browse, and importing points from
// a delimited file and from a monitor recording read through the generic plug-in.
#include <filesystem>
#include <fstream>

#include "core/VFileDataList.h"
#include "core/VObjectAttachment.h"
#include "core/VValueList.h"
#include "equipment/VMonitor.h"
#include "manage/objects/DlgCtrlTrailSections.h"
#include "manage/objects/DlgEditTrailSection.h"
#include "manage/objects/ObjectAttachmentIds.h"
#include "manage/objects/TrailSectionIds.h"
#include "report/other/VTrailSectionReport.h"
#include "tests/manage_objects/objects_sheet_support.h"
#include "views/ViewIds.h"
#include "win/win_folders.h"
#include "win/win_shell.h"

using namespace objects_test;
using equipment_test::ProfileOf;

namespace {

using Profile = std::vector<std::pair<float, float>>;
using Texts = std::vector<CString>;

// The data-options dialog of the generic plug-in.
constexpr UINT kGenericOptions = 8000;

// Each test queues scripts with Manager() or Editor() and then calls RunManager or RunEditor,
// which opens the real dialog that plays them; message boxes are expected with Box or answered
// through m_driver beforehand.
class TrailSectionsTest : public ObjectSheetTest {
protected:
    // Each call queues the script for one more showing of that dialog, so a test that expects the
    // editor to reopen calls Editor() twice.
    AfxDialogScript& Manager() { return m_driver.OnDialog(IDD_TRAIL_SECTIONS); }
    AfxDialogScript& Editor() { return m_driver.OnDialog(IDD_EDIT_TRAIL_SECTION); }

    // A fresh manager on every call; its modified flag is copied to m_bModified after it closes so
    // that tests can check it.
    INT_PTR RunManager()
    {
        DlgCtrlTrailSections dialog;
        dialog.SetDocument(&m_doc);
        const INT_PTR result = dialog.DoModal();
        m_bModified = dialog.IsModified();
        return result;
    }
    // Opens the editor on a section that need not be in the document's list, handing it the
    // document's sections, monitors, setup and values.
    INT_PTR RunEditor(VTrailSection& section)
    {
        DlgEditTrailSection editor;
        editor.m_pSection = &section;
        editor.m_pSections = &m_doc.GetTrailSectionList();
        editor.m_pMonitors = &m_doc.GetMonitorList();
        editor.m_pSetup = &m_doc.GetSetup();
        editor.m_pValues = &m_doc.GetValueList();
        return editor.DoModal();
    }
    // Binary mode keeps the bytes as given; writing the same name again replaces the file, and the
    // full path is returned.
    std::string Write(const char* name, const std::string& bytes)
    {
        const std::string path = m_folder + "/" + name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // The text of one column from every row, top to bottom.
    static Texts Column(AfxDialogView& v, UINT list, int column)
    {
        Texts texts;
        for (int row = 0; row < v.RowCount(list); ++row)
            texts.push_back(v.RowText(list, row, column));
        return texts;
    }
    // The point typed into the two fields.
    static void TypePoint(AfxDialogScript& script, const char* distance, const char* altitude)
    {
        script.SetText(IDC_SECTION_DISTANCE, distance).SetText(IDC_SECTION_ALTITUDE, altitude);
    }

    // A stored section the editor's OK accepts as it is.
    VTrailSection* Located(const char* name, const Profile& points)
    {
        VTrailSection* section = AddSection(name, points);
        section->SetStartLocation("Village");
        section->SetEndLocation("Pass");
        return section;
    }

    // The modified flag of the most recent RunManager.
    BOOL m_bModified = FALSE;
};

// ---- the manager

TEST_F(TrailSectionsTest, TheListShowsEverySectionAndCloseKeepsItsOrder)
{
    // Ridge has three points and one use, so its row reads 3 points and Ref 1; Creek has two
    // points.
    VTrailSection* ridge = AddSection("Ridge", {{0, 100}, {2, 300}, {4, 250}});
    ridge->SetStartLocation("Village");
    ridge->SetEndLocation("Pass");
    ridge->AddUse(TRUE);
    AddSection("Creek", {{0, 50}, {1, 60}});
    Manager()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Trail sections");
            EXPECT_EQ(v.Columns(IDC_SECTIONS_LIST), (Texts{"Name", "Start", "End", "Points", "Created", "Ref"}));
            EXPECT_EQ(v.Text(IDC_SECTIONS_COUNT), "2 trail section(s)");
            const Texts ridge = v.Row(IDC_SECTIONS_LIST, 1);
            EXPECT_EQ(Texts(ridge.begin(), ridge.begin() + 4), (Texts{"Ridge", "Village", "Pass", "3"}));
            EXPECT_FALSE(ridge[4].IsEmpty());
            EXPECT_EQ(ridge[5], "1");
            // Nothing is selected yet, so Edit, View and Delete start disabled.
            for (UINT id : {IDC_SECTIONS_EDIT, IDC_SECTIONS_VIEW, IDC_SECTIONS_DELETE})
                EXPECT_FALSE(v.IsEnabled(id));
        })
        .HeaderClick(IDC_SECTIONS_LIST, 3)
        .Do([](AfxDialogView& v) { EXPECT_EQ(Column(v, IDC_SECTIONS_LIST, 0), (Texts{"Creek", "Ridge"})); })
        .HeaderClick(IDC_SECTIONS_LIST, 3)
        .ClickRow(IDC_SECTIONS_LIST, 0)
        .Do([](AfxDialogView& v) {
            // The second click on the Points header reversed the order, so Ridge with 3 points is
            // now row 0.
            EXPECT_EQ(v.RowText(IDC_SECTIONS_LIST, 0, 0), "Ridge");
            EXPECT_TRUE(v.IsEnabled(IDC_SECTIONS_VIEW));
            // No ", 1 selected": the label counts the sections only.
            EXPECT_EQ(v.Text(IDC_SECTIONS_COUNT), "2 trail section(s)");
        })
        .Click(IDOK);
    EXPECT_EQ(RunManager(), IDOK);
    VValueList& values = m_doc.GetValueList();
    // Close stored the sort: column 3 under index 2, and FALSE under index 1 for the direction the
    // second click chose.
    EXPECT_FALSE(values.GetBool(kTrailSectionsKey, 1, TRUE));
    EXPECT_EQ(values.GetInt(kTrailSectionsKey, 2, 0), 3);
    // Sorting and selecting change no section.
    EXPECT_FALSE(m_bModified);

    // Escape keeps what Close stored; the next run opens in that order.
    Manager().HeaderClick(IDC_SECTIONS_LIST, 0).Escape();
    RunManager();
    EXPECT_EQ(values.GetInt(kTrailSectionsKey, 2, 0), 3);
}

TEST_F(TrailSectionsTest, ANewSectionHasTheSettingsUnitsAndJoinsTheListAfterOk)
{
    // Distance unit 0 makes the new section's distance unit miles, which is item 1 of the unit
    // box.
    m_doc.GetSetup().SetUnit(VSetup::UnitDistance, 0);
    // Insert in the list opens the editor, whose queued script runs before this Do, so the row
    // with Ridge and its 2 points is already there when it is checked.
    Manager().Key(IDC_SECTIONS_LIST, VK_INSERT).Do([](AfxDialogView& v) {
        EXPECT_EQ(v.Text(IDC_SECTIONS_COUNT), "1 trail section(s)");
        EXPECT_EQ(v.RowText(IDC_SECTIONS_LIST, 0, 0), "Ridge");
        EXPECT_EQ(v.RowText(IDC_SECTIONS_LIST, 0, 3), "2");
    }).Click(IDOK);
    AfxDialogScript& editor = Editor().Do([](AfxDialogView& v) {
        EXPECT_EQ(v.Caption(), "Create trail section");
        EXPECT_EQ(v.Text(IDC_SECTION_DISTANCE_UNIT), "miles");
        EXPECT_EQ(v.Text(IDC_SECTION_ALTITUDE_UNIT), "meter");
        EXPECT_EQ(v.Items(IDC_SECTION_DISTANCE_UNITS), (Texts{"km", "miles"}));
        EXPECT_EQ(v.Selection(IDC_SECTION_DISTANCE_UNITS), 1);
        EXPECT_EQ(v.Text(IDC_SECTION_POINT_COUNT), "0 point(s), 0 selected");
    });
    editor.SetText(IDC_SECTION_NAME, "Ridge").SetText(IDC_SECTION_START, "Village").SetText(IDC_SECTION_END, "Pass");
    TypePoint(editor, "1.5", "300");
    editor.Click(IDC_SECTION_ADD_POINT);
    TypePoint(editor, "0", "100");
    // Insert in the point list adds the typed point as the button does; the list is kept in
    // distance order, so 0 goes before the earlier 1.5.
    editor.Key(IDC_SECTION_POINTS, VK_INSERT).Do([](AfxDialogView& v) {
        EXPECT_EQ(v.Row(IDC_SECTION_POINTS, 0), (Texts{"1", "0.000", "100.0"}));
        EXPECT_EQ(v.Row(IDC_SECTION_POINTS, 1), (Texts{"2", "1.500", "300.0"}));
    });
    editor.Click(IDOK);
    RunManager();
    EXPECT_TRUE(m_bModified);
    ASSERT_EQ(m_doc.GetTrailSectionList().GetCount(), 1);
    const VTrailSection* ridge = VTrailSectionList::SectionAt(m_doc.GetTrailSectionList().GetHead());
    // The new section gets a nonzero ID when it joins the list.
    EXPECT_NE(ridge->GetID(), 0);
    EXPECT_FALSE(ridge->IsDistanceMetric());
    EXPECT_TRUE(ridge->IsProfileModified());

    // Create, Cancel: nothing joins.
    Manager().Click(IDC_SECTIONS_CREATE).Click(IDOK);
    Editor().Click(IDCANCEL);
    RunManager();
    EXPECT_EQ(m_doc.GetTrailSectionList().GetCount(), 1);
}

TEST_F(TrailSectionsTest, AnotherSectionsNameBringsTheEditorBackAndLetterCaseCounts)
{
    // Both sections are stored with locations, so the editor's OK can fail only on the name.
    Located("Ridge", {{0, 1}, {1, 2}});
    VTrailSection* creek = Located("Creek", {{0, 1}, {1, 2}});
    const int changes = creek->GetRevisionCount();
    // One duplicate message: "Ridge" for Creek is refused, and the editor opens again with the
    // name as typed.
    Box("Duplicate trail section found.\nPlease specify a unique name.");
    // Row 0 is Creek; the double click opens the editor on it.
    Manager().ClickRow(IDC_SECTIONS_LIST, 0).DoubleClickRow(IDC_SECTIONS_LIST, 0).Click(IDOK);
    Editor().SetText(IDC_SECTION_NAME, "Ridge").Click(IDOK);
    Editor()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Edit trail section");
            EXPECT_EQ(v.Text(IDC_SECTION_NAME), "Ridge");
        })
        .SetText(IDC_SECTION_NAME, "ridge")
        .Click(IDOK);
    RunManager();
    // Names that differ only in letter case are accepted, so "ridge" is taken.
    EXPECT_EQ(creek->GetName(), "ridge");
    // The accepted edit raises the section's revision count.
    EXPECT_GT(creek->GetRevisionCount(), changes);

    // Cancel in the second round leaves the section as it was.
    Box("Duplicate trail section found.\nPlease specify a unique name.");
    Manager().ClickRow(IDC_SECTIONS_LIST, 1).Click(IDC_SECTIONS_EDIT).Click(IDOK);
    // The duplicate name is refused again, and the changed start is dropped with the Cancel that
    // follows.
    Editor().SetText(IDC_SECTION_NAME, "Ridge").SetText(IDC_SECTION_START, "Nowhere").Click(IDOK);
    Editor().Click(IDCANCEL);
    RunManager();
    EXPECT_EQ(creek->GetName(), "ridge");
    EXPECT_EQ(creek->GetStartLocation(), "Village");
}

// An edited section keeps its attachment as old and as often opened as it was, in the file too.
TEST_F(TrailSectionsTest, AnEditKeepsTheAttachmentsCreationDateAndOpenCount)
{
    VTrailSection* ridge = Located("Ridge", {{0, 1}, {1, 2}});
    // The check is made on the edited section and again after the document is saved and reopened.
    AddOldAttachment(ridge->GetAttachments());
    Manager().ClickRow(IDC_SECTIONS_LIST, 0).Click(IDC_SECTIONS_EDIT).Click(IDOK);
    Editor().SetText(IDC_SECTION_START, "Town").Click(IDOK);
    RunManager();
    ExpectOldAttachment(ridge->GetAttachments());
    std::unique_ptr<CKiroDoc> reopened = SavedAndReopened("sections.kdb");
    // Looked up by ID, which saving and reopening keep.
    const VTrailSection* stored = reopened->GetTrailSectionList().GetByID(ridge->GetID());
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->GetStartLocation(), "Town");
    ExpectOldAttachment(stored->GetAttachments());
}

TEST_F(TrailSectionsTest, ASectionInUseStaysAndTheTemplatesForgetDeletedOnesHoweverTheManagerEnds)
{
    // Used has one use and Spare has none; both are listed in a report template.
    VTrailSection* used = AddSection("Used", {{0, 1}, {1, 2}});
    used->AddUse(TRUE);
    const WORD spare = AddSection("Spare", {{0, 1}, {1, 2}})->GetID();
    auto* report = new VTrailSectionReport;
    report->SetName("Sections");
    report->GetSectionIds().Add(used->GetID());
    report->GetSectionIds().Add(spare);
    m_doc.GetReportTemplateList().Insert(report);

    // Row 1 is Used: deleting it brings this message and it stays; row 0, Spare, is then deleted
    // with the Delete key.
    Box("I'm sorry, I'm afraid I can't do this.\nThe trail section 'Used' is in use in the database.");
    Manager()
        .ClickRow(IDC_SECTIONS_LIST, 1)
        .Click(IDC_SECTIONS_DELETE)
        .ClickRow(IDC_SECTIONS_LIST, 0)
        .Key(IDC_SECTIONS_LIST, VK_DELETE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_SECTIONS_COUNT), "1 trail section(s)");
            // After the delete no row is selected, so Delete is off.
            EXPECT_FALSE(v.IsEnabled(IDC_SECTIONS_DELETE));
        })
        .Escape();
    // Escape does not undo the deletion: the manager still reports a change, Spare is gone, and
    // the report keeps only Used's ID.
    RunManager();
    EXPECT_TRUE(m_bModified);
    EXPECT_EQ(m_doc.GetTrailSectionList().GetCount(), 1);
    ASSERT_EQ(report->GetSectionIds().GetSize(), 1);
    EXPECT_EQ(report->GetSectionIds()[0], used->GetID());
}

TEST_F(TrailSectionsTest, TheAttachmentMenuOpensTheChosenFileEvenWhereItsIdIsAButtons)
{
    const std::string folder = m_folder + "/db";
    std::filesystem::create_directories(folder);
    // The setup's database path names a file inside folder; the menu shows each attachment as a
    // path in that folder.
    m_doc.GetSetup().SetDatabaseDirectory((folder + "/Log.kro").c_str());
    VTrailSection* section = AddSection("Ridge", {{0, 1}, {1, 2}});
    // The ninth item has the id of "&Create...".
    for (int i = 1; i <= 9; ++i) {
        const std::string name = "map" + std::to_string(i) + ".png";
        Write(("db/" + name).c_str(), "x");
        auto* attachment = new VObjectAttachment;
        attachment->SetFileName(name.c_str());
        section->GetAttachments().AddTail(attachment);
    }
    // Every file is given a default handler, so choosing an item opens it; the query is reset
    // after the run so that other tests see no handler.
    AfxSetMimeDefaultQuery([](const CString&) { return CMimeDefault{TRUE, "viewer"}; });
    // The right click shows the attachment menu and picks IDC_SECTIONS_CREATE, the id that the
    // ninth item shares.
    Manager().ClickRow(IDC_SECTIONS_LIST, 0).RightClickRow(IDC_SECTIONS_LIST, 0, IDC_SECTIONS_CREATE).Click(IDOK);
    RunManager();
    AfxSetMimeDefaultQuery(nullptr);
    ASSERT_EQ(m_driver.PopupMenus().size(), 1u);
    // Index 8 is the ninth item, map9.png.
    EXPECT_EQ(m_driver.PopupMenus()[0][8].text, (folder + "/map9.png").c_str());
    // Opened (and counted), and no editor of a new section.
    EXPECT_EQ(section->GetAttachments().GetTail()->GetOpenCount(), 1);
    // No section was created, so the pick went to the attachment and not to the Create button.
    EXPECT_EQ(m_doc.GetTrailSectionList().GetCount(), 1);
}

// ---- the editor

TEST_F(TrailSectionsTest, PointsAreAddedInOrderReversedAndStartFromZero)
{
    // A section outside the document's list; the two boxes are the refusals of the second 1.5 and
    // of -1.
    VTrailSection section;
    Box("Error adding a new point.\nPoint already exist");
    Box("Error adding a new point.\nCheck the distance and altitude values");
    AfxDialogScript& editor = Editor();
    // 3, 0 and 1.5 are accepted and kept sorted as 0, 1.5, 3; the second 1.5 is refused as
    // existing, and -1 as a bad value.
    const std::pair<const char*, const char*> typed[] = {{"3", "30"}, {"0", "10"}, {"1.5", "20"}, {"1.5", "99"}, {"-1", "5"}};
    for (const auto& [distance, altitude] : typed) {
        TypePoint(editor, distance, altitude);
        editor.Click(IDC_SECTION_ADD_POINT);
    }
    editor
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(Column(v, IDC_SECTION_POINTS, 1), (Texts{"0.000", "1.500", "3.000"}));
            // The first point is already at 0, so Start from 0 has nothing to do.
            EXPECT_FALSE(v.IsEnabled(IDC_SECTION_START_FROM_ZERO));
        })
        .Click(IDC_SECTION_REVERSE)
        .Do([](AfxDialogView& v) {
            // Reverse keeps the distances and turns the altitudes round: 10, 20, 30 become 30, 20,
            // 10.
            EXPECT_EQ(Column(v, IDC_SECTION_POINTS, 1), (Texts{"0.000", "1.500", "3.000"}));
            EXPECT_EQ(Column(v, IDC_SECTION_POINTS, 2), (Texts{"30.0", "20.0", "10.0"}));
        })
        .ClickRow(IDC_SECTION_POINTS, 0)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SECTION_POINT_COUNT), "3 point(s), point 1 selected"); })
        .Click(IDC_SECTION_EDIT_POINT);
    // Point 1 is now (0, 30); updating it to 2.5 leaves the distances 1.5, 2.5, 3.
    TypePoint(editor, "2.5", "30");
    editor.Click(IDC_SECTION_EDIT_POINT)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(Column(v, IDC_SECTION_POINTS, 1), (Texts{"1.500", "2.500", "3.000"}));
            // The first point is now at 1.5, so Start from 0 is offered; it subtracts 1.5 from
            // each, giving 0, 1, 1.5.
            EXPECT_TRUE(v.IsEnabled(IDC_SECTION_START_FROM_ZERO));
        })
        .Click(IDC_SECTION_START_FROM_ZERO)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(Column(v, IDC_SECTION_POINTS, 1), (Texts{"0.000", "1.000", "1.500"}));
            EXPECT_FALSE(v.IsEnabled(IDC_SECTION_START_FROM_ZERO));
        })
        .Escape();
    // Reverse and Start from 0 are no change Cancel asks about; the moved point is one.
    Box("Warning: Trail section data has been modified.\nAre you sure you want to cancel the edit operation?");
    EXPECT_EQ(RunEditor(section), IDCANCEL);
}

TEST_F(TrailSectionsTest, AnUpdateOntoAnotherPointsDistanceIsRefusedAndUpdateModeStays)
{
    VTrailSection* section = AddSection("Ridge", {{0, 10}, {1, 20}, {2, 30}});
    Box("Error adding a new point.\nPoint already exist");
    AfxDialogScript& editor = Editor();
    // Double-clicking row 2 enters update mode: the fields take that point, the button reads
    // Update, focus goes to the distance, and the other controls are locked.
    editor.DoubleClickRow(IDC_SECTION_POINTS, 2).Do([](AfxDialogView& v) {
        EXPECT_EQ(v.Text(IDC_SECTION_DISTANCE), "2.000");
        EXPECT_EQ(v.Text(IDC_SECTION_EDIT_POINT), "&Update point");
        EXPECT_EQ(FocusedId(), (UINT)IDC_SECTION_DISTANCE);
        for (UINT id : {IDC_SECTION_POINTS, IDC_SECTION_ADD_POINT, IDC_SECTION_BROWSE, IDC_SECTION_DISTANCE_UNITS,
                        IDC_SECTION_HEIGHT_UNITS, IDC_SECTION_IMPORT, IDC_SECTION_DELETE_POINTS})
            EXPECT_FALSE(v.IsEnabled(id)) << id;
    });
    // Moving the point at 2 onto distance 1, which another point already has, is refused with the
    // "already exist" message.
    TypePoint(editor, "1", "31");
    editor.Click(IDC_SECTION_EDIT_POINT)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SECTION_EDIT_POINT), "&Update point"); })
        .Escape()   // ends update mode only
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SECTION_EDIT_POINT), "&Edit point"); })
        .Escape();
    EXPECT_EQ(RunEditor(*section), IDCANCEL);
    // Both Escapes together leave the points as they were stored.
    EXPECT_EQ(ProfileOf(*section), (Profile{{0, 10}, {1, 20}, {2, 30}}));
}

TEST_F(TrailSectionsTest, UnitsConvertEveryPointAndOnlyTheirChangesAndDeletionsAreAskedAbout)
{
    VTrailSection* section = Located("Ridge", {{0, 10}, {1, 20}, {2, 30}});
    // Adding points alone is no change.
    AfxDialogScript& adding = Editor();
    // The added point at 3 counts as no change, so Cancel closes without a question.
    TypePoint(adding, "3", "40");
    adding.Click(IDC_SECTION_ADD_POINT).Click(IDCANCEL);
    EXPECT_EQ(RunEditor(*section), IDCANCEL);

    // IDNO keeps the editor open, so the script's OK that follows saves the converted section.
    m_driver.OnMessageBox("Warning: Trail section data has been modified.\nAre you sure you want to cancel the edit "
                          "operation?")
        .Answer(IDNO);
    Editor()
        .Select(IDC_SECTION_DISTANCE_UNITS, "miles")
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_SECTION_DISTANCE_UNIT), "miles");
            // The point at 3 from the first round is still listed; kilometres become miles, so 1,
            // 2 and 3 become 0.621, 1.243 and 1.864.
            EXPECT_EQ(Column(v, IDC_SECTION_POINTS, 1), (Texts{"0.000", "0.621", "1.243", "1.864"}));
        })
        .Select(IDC_SECTION_DISTANCE_UNITS, "km")
        .Select(IDC_SECTION_HEIGHT_UNITS, "feet")
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SECTION_ALTITUDE_UNIT), "feet"); })
        .Click(IDCANCEL)
        .Click(IDOK);
    EXPECT_EQ(RunEditor(*section), IDOK);
    // There and back in the last digits only.
    EXPECT_NEAR(section->GetPoints()[3].GetDistance(), 3, 1e-5);
    // The feet choice stays with the section.
    EXPECT_FALSE(section->IsAltitudeMetric());

    // The selected points are deleted after Yes, and the later Cancel question is answered Yes as
    // well.
    m_driver.OnMessageBox("Do you want to delete\nthe selected points?").Answer(IDYES);
    Box("2 points deleted.");
    m_driver.OnMessageBox("Warning: Trail section data has been modified.\nAre you sure you want to cancel the edit "
                          "operation?")
        .Answer(IDYES);
    // Rows 1 and 2 are selected by the click and Shift+Down; after the delete, the two that remain
    // are numbered 1 and 2.
    Editor()
        .ClickRow(IDC_SECTION_POINTS, 1)
        .Keys(IDC_SECTION_POINTS, "Shift+Down")
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SECTION_POINT_COUNT), "4 point(s), 2 selected"); })
        .Key(IDC_SECTION_POINTS, VK_DELETE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(Column(v, IDC_SECTION_POINTS, 0), (Texts{"1", "2"})); })
        .Click(IDCANCEL);
    EXPECT_EQ(RunEditor(*section), IDCANCEL);
}

TEST_F(TrailSectionsTest, OkChecksThePointsAndTheNamesAndGivesTheSideFileItsExtension)
{
    // One point only: the first OK brings the two-point message, and the others follow one by one
    // as each name is missing, with focus on the field to fill.
    VTrailSection section;
    section.InsertPoint(VTrailPoint(0, 1));
    Box("Error: You must defined at least two points for a trail section.");
    Box("The trail section must have a name.");
    Box("The start position must have a name.");
    Box("The end position must have a name.");
    AfxDialogScript& editor = Editor();
    editor.Click(IDOK);
    TypePoint(editor, "1", "2");
    editor.Click(IDC_SECTION_ADD_POINT)
        .Click(IDOK)
        .Do([](AfxDialogView&) { EXPECT_EQ(FocusedId(), (UINT)IDC_SECTION_NAME); })
        .SetText(IDC_SECTION_NAME, "Ridge")
        .Click(IDOK)
        .Do([](AfxDialogView&) { EXPECT_EQ(FocusedId(), (UINT)IDC_SECTION_START); })
        .SetText(IDC_SECTION_START, "Village")
        .Click(IDOK)
        .Do([](AfxDialogView&) { EXPECT_EQ(FocusedId(), (UINT)IDC_SECTION_END); })
        .SetText(IDC_SECTION_END, "Pass")
        .SetText(IDC_SECTION_FILE, "abc.x")
        .Click(IDOK);
    EXPECT_EQ(RunEditor(section), IDOK);
    EXPECT_EQ(section.GetName(), "Ridge");
    // ".tsd" is appended even though the typed name already has an extension, so "abc.x" becomes
    // "abc.x.tsd".
    EXPECT_EQ(section.GetSideFileName(), "abc.x.tsd");
    EXPECT_TRUE(section.IsProfileModified());
}

TEST_F(TrailSectionsTest, BrowseReadsAProfileFromASideFileAndADamagedOneChangesNothing)
{
    // Stored in the units that Browse later brings into the editor: miles, and height item 1.
    VTrailSection* stored = AddSection("Stored", {{0, 5}, {2, 50}}, FALSE, FALSE);
    stored->SetStartLocation("Bridge");
    stored->SetEndLocation("Hut");
    const std::string side = m_folder + "/stored.tsd";
    stored->SetSideFileName(side.c_str());
    CMemFile database;
    {
        CArchive ar(&database, CArchive::store);
        // The archive gets the current revision level before the section is serialized.
        VRevisionLevel level(VRevisionLevel::CurrentRevision);
        level.Attach(ar);
        stored->Serialize(ar);   // writes the side file
        ar.Close();
    }
    ASSERT_TRUE(std::filesystem::exists(side));

    // Browse replaces Ridge's three points with the side file's two.
    VTrailSection* section = AddSection("Ridge", {{0, 1}, {1, 2}, {3, 4}});
    m_driver.OnFileDialog().Path(side.c_str());
    Editor()
        .Click(IDC_SECTION_BROWSE)
        .Do([&](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_SECTION_FILE), side.c_str());
            EXPECT_EQ(v.Text(IDC_SECTION_START), "Bridge");
            EXPECT_EQ(v.Text(IDC_SECTION_DISTANCE_UNIT), "miles");
            EXPECT_EQ(v.Selection(IDC_SECTION_HEIGHT_UNITS), 1);
            EXPECT_EQ(Column(v, IDC_SECTION_POINTS, 1), (Texts{"0.000", "2.000"}));
        })
        .Click(IDOK);
    // OK keeps the side file's path and its end location.
    EXPECT_EQ(RunEditor(*section), IDOK);
    EXPECT_EQ(section->GetSideFileName(), side.c_str());
    EXPECT_EQ(section->GetEndLocation(), "Hut");

    // A side file cut short: the database's message, and the section and the field as they were.
    const std::string bytes = core_test::ReadFile(side);
    // The last 3 bytes are cut off, so reading runs out of data.
    const std::string damaged = Write("damaged.tsd", bytes.substr(0, bytes.size() - 3));
    m_driver.OnFileDialog().Path(damaged.c_str());
    Box("End of archive file found while reading data.");
    Editor()
        .Click(IDC_SECTION_BROWSE)
        .Do([&](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SECTION_FILE), side.c_str()); })
        .Click(IDOK);
    EXPECT_EQ(RunEditor(*section), IDOK);
    // The profile is still the one the first browse brought in.
    EXPECT_EQ(ProfileOf(*section), (Profile{{0, 5}, {2, 50}}));
    EXPECT_EQ(section->GetSideFileName(), side.c_str());
}

// ---- the imports

TEST_F(TrailSectionsTest, ADelimitedFileImportsItsPointsOrChangesNothing)
{
    const std::string imported2 = "2 section points entries imported.";
    const std::string failed = "Error importing data. Please check the integrity of the datafile.";
    // Each case holds the file content, the points expected afterwards, and the message boxes in
    // the order they appear.
    struct Case {
        const char* file;
        Profile expected;
        std::vector<std::string> boxes;
    };
    // Decimal commas and a leading point-number column are read; an unknown column is warned about
    // and skipped; a distance that goes backwards or below 0 imports nothing and ends with the
    // failure message.
    const Case cases[] = {
        {"Distance;Altitude\n0,0;100\n1,5;120\n", {{0, 100}, {1.5f, 120}}, {imported2}},
        {"Point;Dst;Height\n7;0;100\n8;1.5;110\n", {{0, 100}, {1.5f, 110}}, {imported2}},
        {"Km;Altitude\n0;100\n1;110\n",
         {{0, 100}},
         {"Warning: Unknown column found in CSV file\nDon't understand \"Km\" in column 1.\nAny data in this column "
          "will be ignored.",
          imported2}},
        {"Distance;Altitude\n0;1\n2;2\n1;3\n", {}, {"Error: Point 3 is closer to start than previous point.", failed}},
        {"Distance;Altitude\n-1;1\n2;2\n", {}, {"Error adding a new point.\nCheck the distance and altitude values", failed}},
        {"Location;Distance;Alt;Note\nStart;0;12,5;dry\nTop;2,5;88;steep\n",
         {{0, 12.5f}, {2.5f, 88}},
         {"Warning: Unknown column found in CSV file\nDon't understand \"Note\" in column 4.\nAny data in this column "
          "will be ignored.",
          imported2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        for (const std::string& box : c.boxes)
            Box(box.c_str());
        VTrailSection section;
        const std::string file = Write("points.csv", c.file);
        // Without a monitor to read from, the file dialog comes at once.
        m_driver.OnFileDialog().Path(file.c_str());
        Editor().Click(IDC_SECTION_IMPORT).Do([&](AfxDialogView& v) {
            EXPECT_EQ(v.RowCount(IDC_SECTION_POINTS), (int)c.expected.size());
        }).Click(IDCANCEL);
        // Boxes from earlier cases are skipped, so only this case's messages are compared, in
        // order.
        const size_t before = m_driver.MessageBoxes().size();
        EXPECT_EQ(RunEditor(section), IDCANCEL);
        std::vector<std::string> boxes;
        for (size_t i = before; i < m_driver.MessageBoxes().size(); ++i)
            boxes.push_back(m_driver.MessageBoxes()[i].text.GetString());
        EXPECT_EQ(boxes, c.boxes);
        EXPECT_EQ(ProfileOf(section), c.expected);
    }
    // No case brought up the import menu.
    EXPECT_TRUE(m_driver.PopupMenus().empty());
}

class MonitorImportTest : public TrailSectionsTest {
protected:
    void SetUp() override
    {
        TrailSectionsTest::SetUp();
        // A model list with the one model 999, served by the generic plug-in's DLL; monitors added
        // with 999 use it.
        Write("hrms.dat", "999;Generic monitor;hrxgeneric.dll;Generic HRM;;100\n");
        KiroGetMonitorModelList().Load((m_folder + "/hrms.dat").c_str());
        AfxSetPluginFolder(KIRO_PLUGIN_FOLDER);
        // A disabled generic monitor, one of model 0, and the enabled generic Chest; the import
        // menu lists Chest alone.
        AddMonitor("Off", 999)->SetFlag(VMonitor::flagDisabled, TRUE);
        AddMonitor("Wrist", 0);
        m_generic = AddMonitor("Chest", 999);
    }
    void TearDown() override
    {
        // The global plug-in folder and model list are cleared before the base teardown.
        AfxSetPluginFolder(nullptr);
        KiroGetMonitorModelList().Load(nullptr);
        TrailSectionsTest::TearDown();
    }
    VMonitor* AddMonitor(const char* name, int model)
    {
        auto* monitor = new VMonitor(name);
        monitor->SetInterfaceType(model);
        m_doc.GetMonitorList().Insert(monitor);
        return monitor;
    }
    // A generic monitor file in miles and feet; fields "110000" lack the altitude.
    std::string Recording(const char* fields)
    {
        // Samples at 0.5, 1.0, 1.0 and 2.0 miles with altitudes 300 to 330 feet; the fields
        // argument decides whether altitude is present.
        return Write("ride.hrm", std::string("version=1\nmetric=0\nsample_fields=") + fields +
                                     "\nstart_date=10.11.2018\nstart_time=10:00:00\nsample_interval=5\n"
                                     "exercise_time=0:00:20\nsample_data_count=4\ntarget_zone_count=0\n"
                                     "swap_count=0\nlap_times=0\nbike=0\n"
                                     "sample1=110,0.5,300,0,0,0\nsample2=120,1.0,310,0,0,0\n"
                                     "sample3=125,1.0,320,0,0,0\nsample4=130,2.0,330,0,0,0\n");
    }
    // "&Import  >>>" and the monitor's item; the plug-in's file dialog and data options.
    void ImportFromMonitor(AfxDialogScript& editor, const std::string& file)
    {
        m_driver.OnPopupMenu(1024);
        m_driver.OnFileDialog().Path(file.c_str());
        m_driver.OnDialog(kGenericOptions).Click(IDOK);
        editor.Click(IDC_SECTION_IMPORT);
    }

    VMonitor* m_generic = nullptr;
};

TEST_F(MonitorImportTest, TheRecordingBringsItsUnitsAndEverySample)
{
    // 1.609344 km is the mile of the recording's samples there, which the section then has.
    VTrailSection* section = AddSection("Ridge", {{1.609344f, 100}});
    AfxDialogScript& editor = Editor();
    ImportFromMonitor(editor, Recording("111000"));
    editor
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_SECTION_DISTANCE_UNIT), "miles");
            EXPECT_EQ(v.Text(IDC_SECTION_ALTITUDE_UNIT), "feet");
            EXPECT_EQ(v.Selection(IDC_SECTION_DISTANCE_UNITS), 1);
            // Three rows: the point already at 1.609344 km is kept and shown as 328.1 ft (100 m /
            // 0.3048), next to the samples at 0.5 and 2.0 miles.
            EXPECT_EQ(Column(v, IDC_SECTION_POINTS, 1), (Texts{"0.500", "1.000", "2.000"}));
            EXPECT_EQ(Column(v, IDC_SECTION_POINTS, 2), (Texts{"300.0", "328.1", "330.0"}));
        })
        .Click(IDCANCEL);
    Box("4 section points entries imported.");
    EXPECT_EQ(RunEditor(*section), IDCANCEL);
    ASSERT_EQ(m_driver.PopupMenus().size(), 1u);
    std::vector<CString> items;
    for (const AfxShownMenuItem& item : m_driver.PopupMenus()[0])
        items.push_back(item.text);
    // The menu holds the CSV item and the enabled generic monitor only.
    EXPECT_EQ(items, (Texts{"Import from CSV file...", "Source: Chest"}));

    // Without altitude: 20199, and the section keeps its units.
    VTrailSection* flat = AddSection("Flat", {{0, 1}});
    Box("Error: Not enough data to define a trail section.\nBoth altitude and distance data must be present\nin the "
        "data from the heart rate monitor.");
    AfxDialogScript& again = Editor();
    ImportFromMonitor(again, Recording("110000"));
    again.Click(IDCANCEL);
    RunEditor(*flat);
    // The failed import leaves the metric distance and the single point.
    EXPECT_TRUE(flat->IsDistanceMetric());
    EXPECT_EQ(flat->GetPointCount(), 1);
}

TEST_F(MonitorImportTest, AMonitorItemWithAButtonsIdReadsFromThatMonitorOnly)
{
    // The sixteenth monitor's item has the id of "&Delete points".
    for (int i = 1; i <= 15; ++i)
        AddMonitor(("Monitor " + std::string(i < 10 ? "0" : "") + std::to_string(i)).c_str(), 999);
    VTrailSection* section = Located("Ridge", {{0, 1}, {1, 2}});
    // The menu pick is IDC_SECTION_DELETE_POINTS and the plug-in's file dialog is cancelled while
    // row 0 is selected, so a delete would show as a lost point.
    m_driver.OnPopupMenu(IDC_SECTION_DELETE_POINTS);
    m_driver.OnFileDialog().Cancel();
    Editor().ClickRow(IDC_SECTION_POINTS, 0).Click(IDC_SECTION_IMPORT).Click(IDCANCEL);
    EXPECT_EQ(RunEditor(*section), IDCANCEL);
    ASSERT_EQ(m_driver.PopupMenus().size(), 1u);
    EXPECT_EQ(m_driver.PopupMenus()[0].back().text, "Source: Monitor 15");
    EXPECT_EQ(m_driver.PopupMenus()[0].back().id, (UINT)IDC_SECTION_DELETE_POINTS);
    // Both points remain, so the pick went to the monitor and not to the delete button.
    EXPECT_EQ(section->GetPointCount(), 2);
}

} // namespace
