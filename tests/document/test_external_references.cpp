// "External references" from the Manage menu: every file the database names with whether it is
// there, replacing path beginnings, deleting references, and saving and opening the database
// again after its monitor files changed.
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "afx/CFile.h"
#include "core/VObjectAttachment.h"
#include "equipment/VBike.h"
#include "equipment/VTrailSection.h"
#include "log/VEntryBiking.h"
#include "manage/objects/ExternalReferenceIds.h"
#include "report/engine/VReport.h"
#include "report/engine/VReportList.h"
#include "res/ui/KiroResourceIds.h"
#include "tests/support/app_test_support.h"
#include "tests/support/docops_test_support.h"

namespace {

// Creates an attachment on the heap that names the given path; each caller adds the result to an
// owner's attachment list with AddTail, and nothing in this file deletes it.
VObjectAttachment* NewAttachment(const char* path)
{
    auto* attachment = new VObjectAttachment;
    attachment->SetFileName(path);
    return attachment;
}

// Each test gets a freshly started program with one empty database open, and holds that database's
// document in m_doc; FillDatabase adds the references that most tests list, and it also sets the
// pointer fields.
class ExternalReferencesTest : public app_test::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        ASSERT_TRUE(Start());
        NewEmptyDatabase();
        // The new database is the document of the active MDI child; dynamic_cast yields null if
        // that document is not a CKiroDoc, and the ASSERT_NE below stops the test then.
        m_doc = dynamic_cast<CKiroDoc*>(Frame()->MDIGetActive()->GetActiveDocument());
        ASSERT_NE(m_doc, nullptr);
        // Relative names lie beside the database.
        m_doc->GetSetup().SetDatabaseDirectory(DatabasePath());
        // The rows by path, so the tests know where each one is.
        m_doc->GetValueList().SetInt(KEY_EXTERNAL_REFERENCES, 2, 3);
        m_doc->GetValueList().SetBool(KEY_EXTERNAL_REFERENCES, 1, TRUE);
    }
    // The same Log.kro path serves as the directory for relative references and as the file that
    // the save-and-reopen tests write.
    CString DatabasePath() const { return Path("Log.kro"); }
    // The driver answers dialogs and message boxes in the order they were registered, so each test
    // registers its OnDialog and OnMessageBox handlers before calling this.
    void Choose() { m_driver->ChooseMenu(Frame(), {"&Manage", "&External references..."}); }

    // A ride whose recording is kept in the monitor files.
    VEntryBiking& AddRecordedRide(std::initializer_list<const char*> files)
    {
        // The ride is dated 13 June 2021, which the first test formats to predict row 2's Date
        // column.
        auto& ride = *docops_test::AddEntry<VEntryBiking>(m_doc->GetBikingEntryList(), VDate(13, 6, 2021), 0, 30);
        ride.SetFlag(VEntry::FlagHrmRecording, TRUE);
        VHrExtMonitorData& recording = *ride.GetHrmData(TRUE);
        recording.SetFlag(VHrMonitorData::flagSamplesInFilesOnly, TRUE);
        // Each name becomes its own monitor file reference and so its own row; the failed-save
        // test passes two names so that deleting one still leaves a recording.
        for (const char* file : files)
            recording.AddFileName(file);
        return ride;
    }
    // Rows in path order:
    //   0 /elsewhere/gone/old/x.txt  ride's second attachment, missing
    //   1 /gone/old/ride.jpg         ride's first attachment, missing
    //   2 hrm/ride.hrm               the ride's monitor file, missing
    //   3-5 pics/a.txt, b.txt, c.txt the bike's three attachments, there
    //   6 qback.gif                  an HTML template's background, missing
    //   7 sections/north.dat         a trail section's side file, missing
    void FillDatabase()
    {
        // Only the three pics files are created, so those rows show OK and the other five paths
        // count as missing, giving "8 reference(s), 5 missing".
        std::filesystem::create_directories(Path("pics").GetString());
        for (const char* name : {"pics/a.txt", "pics/b.txt", "pics/c.txt"})
            WriteFile(name, "x");
        VEntryBiking& ride = AddRecordedRide({"hrm/ride.hrm"});
        // The ride's attachments are added with ride.jpg first, but the rows are in path order, so
        // /elsewhere/gone/old/x.txt becomes row 0; that path holds /gone/old/ only in its middle,
        // which is what the replace test needs.
        ride.GetAttachments().AddTail(NewAttachment("/gone/old/ride.jpg"));
        ride.GetAttachments().AddTail(NewAttachment("/elsewhere/gone/old/x.txt"));
        // The raw pointer stays valid after Insert, so the tests can read the bike's remaining
        // attachments later.
        m_bike = new VBike("Road bike");
        for (const char* name : {"pics/a.txt", "pics/b.txt", "pics/c.txt"})
            m_bike->GetAttachments().AddTail(NewAttachment(name));
        m_doc->GetBikeList().Insert(m_bike);
        auto* north = new VTrailSection;
        north->SetName("North");
        north->SetSideFileName("sections/north.dat");
        m_doc->GetTrailSectionList().Insert(north);
        m_web = new VReport(900);
        m_web->SetName("Web");
        // With the HTML flag set, the background picture is listed as a "Report backgrounds" row,
        // row 6 by path.
        m_web->SetFlag(VReport::flagHtml, TRUE);
        m_web->GetHtmlBody().SetBackgroundPicture("qback.gif");
        m_doc->GetReportTemplateList().Insert(m_web);
        m_ride = &ride;
    }
    // Walks the list from its head, with GetNext advancing pos, so the vector keeps list order and
    // the comparisons check order as well as content.
    std::vector<CString> Paths(const VObjectAttachmentList& attachments)
    {
        std::vector<CString> paths;
        for (POSITION pos = attachments.GetHeadPosition(); pos;)
            paths.push_back(attachments.GetNext(pos)->GetFileName());
        return paths;
    }

    // The last three pointers stay null unless FillDatabase ran; only the tests that call it use
    // them.
    CKiroDoc* m_doc = nullptr;
    VEntryBiking* m_ride = nullptr;
    VBike* m_bike = nullptr;
    VReport* m_web = nullptr;
};

TEST_F(ExternalReferencesTest, EveryReferenceIsListedWithWhetherItsFileIsThere)
{
    FillDatabase();
    // A recording that could not be read still names its file.
    m_ride->SetFlag(VEntry::FlagHrmLoadFailed, TRUE);
    // The expected date uses the document's own date format, so it matches the Date column
    // whatever that format is.
    const CString date = VDate(13, 6, 2021).Format(m_doc->GetSetup().GetDateFormatString());
    m_driver->OnDialog(IDD_EXTERNAL_REFERENCES)
        .Do([date](AfxDialogView& view) {
            EXPECT_EQ(view.Columns(IDC_EXTREF_LIST),
                      (std::vector<CString>{"Type", "Status", "Date", "Path", "Info"}));
            // 8 rows: one monitor file, two ride attachments, three bike attachments, one
            // background and one side file.
            ASSERT_EQ(view.RowCount(IDC_EXTREF_LIST), 8);
            EXPECT_EQ(view.Row(IDC_EXTREF_LIST, 2), (std::vector<CString>{"Training (HRM)", "--", date, "hrm/ride.hrm", ""}));
            EXPECT_EQ(view.Row(IDC_EXTREF_LIST, 3)[0], "Object");
            EXPECT_EQ(view.Row(IDC_EXTREF_LIST, 3)[1], "OK");
            EXPECT_EQ(view.Row(IDC_EXTREF_LIST, 3)[4], "Road bike");
            EXPECT_EQ(view.Row(IDC_EXTREF_LIST, 6)[0], "Report backgrounds");
            EXPECT_EQ(view.Row(IDC_EXTREF_LIST, 7)[0], "Trail section data");
            EXPECT_EQ(view.Row(IDC_EXTREF_LIST, 1)[0], "Training (other)");
            EXPECT_EQ(view.Text(IDC_EXTREF_COUNT), "8 reference(s), 5 missing");
            // Nothing is selected yet, so Edit and Delete stay disabled.
            EXPECT_FALSE(view.IsEnabled(IDC_EXTREF_EDIT));
            EXPECT_FALSE(view.IsEnabled(IDC_EXTREF_DELETE));
        })
        .Check(IDC_EXTREF_MISSING_ONLY)
        .Do([](AfxDialogView& view) {
            // The filter hides the three OK rows, leaving 8 - 3 = 5, and the count line then
            // describes only what is shown.
            EXPECT_EQ(view.RowCount(IDC_EXTREF_LIST), 5);
            EXPECT_EQ(view.Text(IDC_EXTREF_COUNT), "5 reference(s), 5 missing");
        })
        .Click(IDOK);
    Choose();
    // Listing and filtering alone leave the database unmodified.
    EXPECT_FALSE(m_doc->IsModified());
}

TEST_F(ExternalReferencesTest, FindAndReplaceChangesOnlyPathsThatBeginWithTheOldPath)
{
    FillDatabase();
    // The ride's revision count is taken before any change, so the end of the test can check that
    // it rose by exactly one.
    const int changesBefore = m_ride->GetRevisionCount();
    // The first OK in the replace dialog is clicked with the new path still empty, which raises
    // this box and keeps the dialog open for the second OK.
    m_driver->OnMessageBox("Argument is missing\nPlease specify a path");
    m_driver->OnDialog(IDD_EDIT_EXTERNAL_REFERENCE)
        .Do([](AfxDialogView& view) {
            // In replace mode, the edit dialog opens with Browse and the selected-only box hidden
            // and the old path empty.
            EXPECT_FALSE(view.IsVisible(IDC_EXTREF_SELECTED_ONLY));
            EXPECT_FALSE(view.IsVisible(IDC_EXTREF_BROWSE));
            EXPECT_EQ(view.Text(IDC_EXTREF_OLD_PATH), "");
        })
        .SetText(IDC_EXTREF_OLD_PATH, "/gone/old/")
        .Click(IDOK)
        .SetText(IDC_EXTREF_NEW_PATH, "/new/")
        .Click(IDOK);
    // Edit changes one whole path, picked with the Browse button shown.
    m_driver->OnDialog(IDD_EDIT_EXTERNAL_REFERENCE)
        .Do([](AfxDialogView& view) {
            EXPECT_TRUE(view.IsVisible(IDC_EXTREF_BROWSE));
            EXPECT_EQ(view.Text(IDC_EXTREF_OLD_PATH), "qback.gif");
        })
        .SetText(IDC_EXTREF_NEW_PATH, "pics/back.gif")
        .Click(IDOK);
    // Replace uses the first registered edit dialog and Edit uses the second; row 6 is still
    // qback.gif, because both rewritten paths still sort before hrm/ride.hrm.
    m_driver->OnDialog(IDD_EXTERNAL_REFERENCES)
        .Click(IDC_EXTREF_REPLACE)
        .Do([](AfxDialogView& view) {
            EXPECT_EQ(view.RowText(IDC_EXTREF_LIST, 0, 3), "/elsewhere/gone/old/x.txt");
            EXPECT_EQ(view.RowText(IDC_EXTREF_LIST, 1, 3), "/new/ride.jpg");
        })
        .ClickRow(IDC_EXTREF_LIST, 6)
        .Click(IDC_EXTREF_EDIT)
        .Escape();
    Choose();
    EXPECT_EQ(Paths(m_ride->GetAttachments()), (std::vector<CString>{"/new/ride.jpg", "/elsewhere/gone/old/x.txt"}));
    EXPECT_EQ(m_web->GetHtmlBody().GetBackgroundPicture(), "pics/back.gif");
    // Setting a background picture from here also switches the body's background setting to a
    // picture.
    EXPECT_EQ(m_web->GetHtmlBody().GetBackgroundColor(), (int)VHtmlBody::backgroundIsPicture);
    // Changes are made at once: Escape still leaves the database modified and the owners touched.
    EXPECT_TRUE(m_doc->IsModified());
    // Only ride.jpg of the ride changed, so its revision count rises by one.
    EXPECT_EQ(m_ride->GetRevisionCount(), changesBefore + 1);
}

TEST_F(ExternalReferencesTest, DeleteRemovesExactlyTheSelectedReferences)
{
    FillDatabase();
    // This box is shown when Delete meets the trail section's side file within a wider selection.
    m_driver->OnMessageBox(
        "External trail section data files cannot be deleted from this dialog.\nYou must edit the trail section in "
        "order to remove the references to the external file.");
    m_driver->OnDialog(IDD_EXTERNAL_REFERENCES)
        .ClickRow(IDC_EXTREF_LIST, 7)
        .Do([](AfxDialogView& view) {
            // A side file alone cannot go from here.
            EXPECT_FALSE(view.IsEnabled(IDC_EXTREF_DELETE));
            // Shift+Up widens the selection to rows 6 and 7; Delete then raises the box for row 7
            // and removes only the background in row 6, so 7 rows remain.
            EXPECT_TRUE(view.IsEnabled(IDC_EXTREF_EDIT));
        })
        .Keys(IDC_EXTREF_LIST, "Shift+Up")
        .Click(IDC_EXTREF_DELETE)
        .Do([](AfxDialogView& view) { EXPECT_EQ(view.RowCount(IDC_EXTREF_LIST), 7); })
        // The bike's second and third attachment in one go.
        .ClickRow(IDC_EXTREF_LIST, 4)
        .Keys(IDC_EXTREF_LIST, "Shift+Down")
        .Click(IDC_EXTREF_DELETE)
        .Do([](AfxDialogView& view) {
            // Rows 4 and 5 were b.txt and c.txt (both OK), and the background was missing, so the
            // count goes from 8 rows and 5 missing to 5 rows and 4 missing.
            EXPECT_EQ(view.RowCount(IDC_EXTREF_LIST), 5);
            EXPECT_EQ(view.Text(IDC_EXTREF_COUNT), "5 reference(s), 4 missing");
        })
        .Click(IDOK);
    Choose();
    // The only box shown was the one for the side file.
    EXPECT_EQ(m_driver->MessageBoxes().size(), 1u);
    EXPECT_EQ(Paths(m_bike->GetAttachments()), std::vector<CString>{"pics/a.txt"});
    EXPECT_EQ(m_web->GetHtmlBody().GetBackgroundPicture(), "");
    // Removing the background clears the picture and sets the background setting to 0.
    EXPECT_EQ(m_web->GetHtmlBody().GetBackgroundColor(), 0);
    // The trail section itself stays in the database.
    EXPECT_EQ(m_doc->GetTrailSectionList().GetCount(), 1);
    EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(ExternalReferencesTest, DeletingTheLastMonitorFileSavesAndOpensTheDatabaseAgain)
{
    // A single monitor file, so deleting row 0 leaves the ride with no recording at all.
    AddRecordedRide({"hrm/ride.hrm"});
    m_doc->SetPathName(DatabasePath(), FALSE);
    // Saving first gives the document a file on disk to reopen from, and clearing the flag makes
    // any later modification come from the dialog.
    ASSERT_TRUE(m_doc->OnSaveDocument(DatabasePath()));
    m_doc->SetModifiedFlag(FALSE);

    m_driver->OnDialog(IDD_EXTERNAL_REFERENCES).ClickRow(IDC_EXTREF_LIST, 0).Click(IDC_EXTREF_DELETE).Click(IDOK);
    // Answering yes to this prompt makes the program save the database and then read it again from
    // DatabasePath.
    m_driver->OnMessageBox("The database should be saved and reopened again").Answer(IDYES);
    Choose();
    // The entries are the file's again: the ride, without its recording.
    ASSERT_EQ(m_doc->GetBikingEntryList().GetCount(), 1);
    const VEntry& ride = *VEntryList::EntryAt(m_doc->GetBikingEntryList().GetHead());
    // After the reload, the ride no longer claims a recording, because its last monitor file was
    // removed.
    EXPECT_FALSE(ride.TestFlag(VEntry::FlagHrmRecording));
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_EQ(m_doc->GetPathName(), DatabasePath());
}

TEST_F(ExternalReferencesTest, ASaveThatFailsLeavesTheDatabaseOpenAndModified)
{
    // Two files, so the deletion leaves one and the ride is still a recording while the save
    // fails.
    VEntryBiking& ride = AddRecordedRide({"hrm/ride.hrm", "hrm/ride2.hrm"});
    m_doc->SetPathName(DatabasePath(), FALSE);
    ASSERT_TRUE(m_doc->OnSaveDocument(DatabasePath()));
    m_doc->SetModifiedFlag(FALSE);

    // The folder refuses new files, as a read-only one does.
    AfxSetFileFaultHook([](const char* call, LPCTSTR path) {
        // Any open of a path containing ".~" fails with EACCES; every other call returns 0 and
        // goes ahead.
        return std::strcmp(call, "open") == 0 && std::strstr(path, ".~") ? EACCES : 0;
    });
    m_driver->OnDialog(IDD_EXTERNAL_REFERENCES).ClickRow(IDC_EXTREF_LIST, 0).Click(IDC_EXTREF_DELETE).Click(IDOK);
    m_driver->OnMessageBox("The database should be saved and reopened again").Answer(IDYES);
    // Registered without text, this answers whichever error box the failed save brings up.
    m_driver->OnMessageBox();
    Choose();
    // The hook is removed right after the dialog, so the file access that follows in this process
    // is unaffected.
    AfxSetFileFaultHook(nullptr);
    // On failure, the message streams the actual box text so it can be seen.
    EXPECT_NE(m_driver->MessageBoxes().back().text.Find("permission"), -1) << m_driver->MessageBoxes().back().text;
    // The same records, still open and still to be saved.
    ASSERT_EQ(m_doc->GetBikingEntryList().GetCount(), 1);
    // The very same object is still in the list, which shows the file was not reopened.
    EXPECT_EQ(VEntryList::EntryAt(m_doc->GetBikingEntryList().GetHead()), &ride);
    // The deletion stays in memory: one of the two monitor files is left.
    EXPECT_EQ(ride.GetHrmData(TRUE)->GetFileCount(), 1);
    EXPECT_TRUE(ride.TestFlag(VEntry::FlagHrmRecording));
    EXPECT_TRUE(m_doc->IsModified());
}

} // namespace
