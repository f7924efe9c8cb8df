// The attachments manager: its caption, how added files are stored for the database folder, the
// notes, deleting, viewing through the desktop's opener and the sort order.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/VObjectAttachment.h"
#include "equipment/VUserObject.h"
#include "gui/afxdlgs.h"
#include "manage/objects/DlgCtrlAttachment.h"
#include "manage/objects/ObjectAttachmentIds.h"
#include "tests/manage_objects/objects_test_support.h"
#include "ui/DlgText.h"
#include "win/win_shell.h"

using namespace objects_test;

namespace {

// The database lives in <temp>/data/Db; a picture lies beside that folder.
class ObjectAttachmentsTest : public ObjectPageTest {
protected:
    // Tests the attachments manager dialog by scripting its controls against a temporary database
    // folder. SetUp builds a small folder tree holding one-byte files, points the setup's database
    // directory at a log file inside Db, and replaces the desktop's file-type query and shell
    // opener with stubs; the opener records every path it is given in m_opened. Each test fills
    // m_attachments directly with Attach or through the dialog's Add button, then Run queues a
    // script for the dialog, runs it modally and returns its changed flag. Stored reads back the
    // kept file names in list order, and TearDown removes both stubs before the base class cleans
    // up.
    void SetUp() override
    {
        ObjectPageTest::SetUp();
        std::filesystem::create_directories(m_folder + "/data/Db");
        std::filesystem::create_directories(m_folder + "/data/Pics");
        std::filesystem::create_directories(m_folder + "/data/Db/Pics");
        // Each file gets one byte so it exists on disk; the View tests need a real file to open.
        for (const char* name : {"Pics/a.jpg", "Db/Pics/a.jpg", "Db/b.txt"})
            std::ofstream(Data(name)) << "x";
        // The base folder is derived from this log file's path, so the manager shows
        // <temp>/data/Db/ as its folder.
        m_setup.SetDatabaseDirectory((m_folder + "/data/Db/Log.kro").c_str());
        // Every file type reports a default viewer, so View is enabled for any attached file that
        // exists.
        AfxSetMimeDefaultQuery([](const CString&) { return CMimeDefault{TRUE, "viewer"}; });
        // The stub reports success, so each view counts as an opened file.
        AfxSetShellOpener([this](const CString& path) {
            m_opened.push_back(path);
            return true;
        });
    }
    void TearDown() override
    {
        // Both stubs are reset first because the opener captures this fixture, which is destroyed
        // after TearDown.
        AfxSetShellOpener(nullptr);
        AfxSetMimeDefaultQuery(nullptr);
        ObjectPageTest::TearDown();
    }

    // Returns the new attachment so a test can check its open count after the dialog has closed.
    VObjectAttachment* Attach(const char* path, const char* note)
    {
        auto* attachment = new VObjectAttachment;
        attachment->SetFileName(path);
        attachment->SetDescription(note);
        m_attachments.AddTail(attachment);
        return attachment;
    }
    std::vector<CString> Stored() const
    {
        std::vector<CString> paths;
        for (POSITION pos = m_attachments.GetHeadPosition(); pos;)
            paths.push_back(m_attachments.GetNext(pos)->GetFileName());
        return paths;
    }
    // Runs the manager for an object of the type with the base folder; returns its changed flag.
    BOOL Run(const std::function<void(AfxDialogScript&)>& script, int type = ObjectTypeBike, const char* base = nullptr)
    {
        DlgCtrlAttachment dialog;
        // The dialog works on the fixture's own list and setup, so its changes stay visible after
        // DoModal returns.
        dialog.m_pAttachments = &m_attachments;
        dialog.m_pSetup = &m_setup;
        dialog.m_nObjectType = type;
        dialog.m_pUserObjects = &m_userObjects;
        // With no base given, the folder is the one derived from the setup's database directory.
        dialog.m_strBaseFolder = base ? CString(base) : m_setup.GetDatabaseDirectory();
        // The script is queued before DoModal, which is where it is played against the dialog.
        script(m_driver.OnDialog(IDD_OBJECT_ATTACHMENTS));
        dialog.DoModal();
        return dialog.IsChanged();
    }
    // "&Add..." with the file and the note (none: the note's dialog is cancelled).
    void Add(AfxDialogScript& dialog, const char* file, const char* note)
    {
        // Add opens the file dialog first and then the note dialog, so both replies are queued
        // before the button is clicked.
        m_driver.OnFileDialog().Path(file);
        AfxDialogScript& text = m_driver.OnDialog(IDD_TEXT);
        if (note)
            text.SetText(IDC_TEXT_EDIT, note).Click(IDOK);
        else
            text.Click(IDCANCEL);
        dialog.Click(IDC_OBJECT_ATTACHMENTS_ADD);
    }
    std::string Data(const char* name) const { return m_folder + "/data/" + name; }

    VObjectAttachmentList m_attachments;
    VUserObjectList m_userObjects;
    std::vector<CString> m_opened;
};

TEST_F(ObjectAttachmentsTest, TheCaptionNamesTheObjectType)
{
    m_userObjects.SetTypeName(9, "Kayak");
    const std::pair<int, const char*> cases[] = {
        {ObjectTypeBike, "Bike attachment"},
        {ObjectTypeShoe, "Running shoe attachment"},
        {9, "Kayak attachment"},
        {DlgCtrlAttachment::kNoObjectType, "attachment"},
    };
    for (auto [type, caption] : cases)
        Run([caption = caption](AfxDialogScript& s) {
            s.Do([=](AfxDialogView& v) { EXPECT_EQ(v.Caption(), caption); }).Click(IDOK);
        }, type);
}

TEST_F(ObjectAttachmentsTest, AddedFilesAreStoredRelativeToTheBaseFolderUnlessAskedForTheFullPath)
{
    EXPECT_TRUE(Run([this](AfxDialogScript& s) {
        s.Do([this](AfxDialogView& v) {
            // The folder is shown with a trailing slash, and all three row buttons stay disabled
            // while the list is empty.
            EXPECT_EQ(v.Text(IDC_OBJECT_ATTACHMENTS_FOLDER), Data("Db/").c_str());
            EXPECT_EQ(v.Text(IDC_OBJECT_ATTACHMENTS_COUNT), "0 attachments");
            for (UINT id : {IDC_OBJECT_ATTACHMENTS_EDIT_NOTE, IDC_OBJECT_ATTACHMENTS_DELETE, IDC_OBJECT_ATTACHMENTS_VIEW})
                EXPECT_FALSE(v.IsEnabled(id)) << id;
        });
        // A file in a folder beside Db is stored as "../Pics/a.jpg", relative to the base folder.
        Add(s, Data("Pics/a.jpg").c_str(), "Beside");
        // A file under Db is stored as "Pics/a.jpg"; its note dialog is cancelled, which leaves
        // the description empty.
        Add(s, Data("Db/Pics/a.jpg").c_str(), nullptr);
        // A path with no usable relation to the base folder is stored exactly as it was given.
        Add(s, "/etc/passwd", "Elsewhere");
        // Checking the full-path option hides the folder and its caption, and every later Add
        // stores the absolute path.
        s.Check(IDC_OBJECT_ATTACHMENTS_ABSOLUTE).Do([](AfxDialogView& v) {
            EXPECT_FALSE(v.IsVisible(IDC_OBJECT_ATTACHMENTS_FOLDER));
            EXPECT_FALSE(v.IsVisible(IDC_OBJECT_ATTACHMENTS_FOLDER_CAPTION));
        });
        Add(s, Data("Db/b.txt").c_str(), "Full");
        s.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_OBJECT_ATTACHMENTS_COUNT), "4 attachments"); }).Click(IDOK);
    }));
    EXPECT_EQ(Stored(), (std::vector<CString>{"../Pics/a.jpg", "Pics/a.jpg", "/etc/passwd", Data("Db/b.txt").c_str()}));
    // Index 1 is the attachment whose note dialog was cancelled.
    EXPECT_EQ(m_attachments.GetAt(m_attachments.FindIndex(1))->GetDescription(), "");
}

TEST_F(ObjectAttachmentsTest, ViewOpensTheFileAndCountsItEvenAfterTheFolderMoved)
{
    VObjectAttachment* picture = Attach("../Pics/a.jpg", "Photo");
    Attach("../Pics/gone.jpg", "Missing");
    auto view = [this](AfxDialogScript& s) {
        s.ClickRow(IDC_OBJECT_ATTACHMENTS_LIST, 0)
            .Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDC_OBJECT_ATTACHMENTS_VIEW)); })
            .Click(IDC_OBJECT_ATTACHMENTS_VIEW)
            .Click(IDOK);
    };
    // Viewing alone does not set the changed flag, even though the open count goes up.
    EXPECT_FALSE(Run(view));
    ASSERT_EQ(m_opened.size(), 1u);
    // weakly_canonical resolves the ".." in the opened path before it is compared.
    EXPECT_EQ(std::filesystem::weakly_canonical(m_opened[0].GetString()), Data("Pics/a.jpg"));
    EXPECT_EQ(picture->GetOpenCount(), 1);

    // The whole data tree moves and the database is pointed to the new place; because the stored
    // path is relative, it now resolves under moved.
    std::filesystem::rename(m_folder + "/data", m_folder + "/moved");
    m_setup.SetDatabaseDirectory((m_folder + "/moved/Db/Log.kro").c_str());
    Run(view);
    ASSERT_EQ(m_opened.size(), 2u);
    EXPECT_EQ(std::filesystem::weakly_canonical(m_opened[1].GetString()), m_folder + "/moved/Pics/a.jpg");
    EXPECT_EQ(picture->GetOpenCount(), 2);

    // A missing file cannot be viewed; a double click tries and says so.
    Box("Count not find the attachment file.");
    // Row 1's file does not exist, so View is disabled, but a double click still tries to open it,
    // shows the queued box and never calls the opener.
    Run([](AfxDialogScript& s) {
        s.ClickRow(IDC_OBJECT_ATTACHMENTS_LIST, 1)
            .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_OBJECT_ATTACHMENTS_VIEW)); })
            .DoubleClickRow(IDC_OBJECT_ATTACHMENTS_LIST, 1)
            .Click(IDOK);
    });
    EXPECT_EQ(m_opened.size(), 2u);
}

TEST_F(ObjectAttachmentsTest, NotesAreEditedAndAttachmentsDeletedAfterTheQuestion)
{
    Attach("a.jpg", "Old");
    Attach("b.jpg", "Other");
    EXPECT_TRUE(Run([this](AfxDialogScript& s) {
        // The note dialog opens with the row's current note; the edit replaces it with "New".
        m_driver.OnDialog(IDD_TEXT)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_TEXT_EDIT), "Old"); })
            .SetText(IDC_TEXT_EDIT, "New")
            .Click(IDOK);
        // The two questions are answered in the order they come: the first delete click is
        // refused, and the second one deletes row 1.
        m_driver.OnMessageBox("Do you want to delete the attachment?").Answer(IDNO);
        m_driver.OnMessageBox("Do you want to delete the attachment?").Answer(IDYES);
        s.ClickRow(IDC_OBJECT_ATTACHMENTS_LIST, 0)
            .Click(IDC_OBJECT_ATTACHMENTS_EDIT_NOTE)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_OBJECT_ATTACHMENTS_LIST, 0, 2), "New"); })
            .ClickRow(IDC_OBJECT_ATTACHMENTS_LIST, 1)
            .Click(IDC_OBJECT_ATTACHMENTS_DELETE)
            .Click(IDC_OBJECT_ATTACHMENTS_DELETE)
            .Do([](AfxDialogView& v) {
                // One attachment is counted in the singular, and Delete is disabled again because
                // no row is selected any more.
                EXPECT_EQ(v.Text(IDC_OBJECT_ATTACHMENTS_COUNT), "1 attachment");
                EXPECT_FALSE(v.IsEnabled(IDC_OBJECT_ATTACHMENTS_DELETE));
            })
            .Click(IDOK);
    }));
    EXPECT_EQ(Stored(), (std::vector<CString>{"a.jpg"}));
    EXPECT_EQ(m_attachments.GetHead()->GetDescription(), "New");
}

TEST_F(ObjectAttachmentsTest, ANewAttachmentTakesItsPlaceInTheNoteOrder)
{
    Attach("a.jpg", "Alpha");
    Attach("z.jpg", "Zulu");
    Run([this](AfxDialogScript& s) {
        // Two clicks on the note column sort it ascending and then descending, so the rows run
        // Zulu, Alpha.
        s.HeaderClick(IDC_OBJECT_ATTACHMENTS_LIST, 2).HeaderClick(IDC_OBJECT_ATTACHMENTS_LIST, 2);
        // The new attachment is placed at its sorted position between the two, not appended at the
        // end.
        Add(s, Data("Pics/a.jpg").c_str(), "Mike");
        s.Do([](AfxDialogView& v) {
             const char* notes[] = {"Zulu", "Mike", "Alpha"};
             ASSERT_EQ(v.RowCount(IDC_OBJECT_ATTACHMENTS_LIST), 3);
             for (int row = 0; row < 3; ++row)
                 EXPECT_EQ(v.RowText(IDC_OBJECT_ATTACHMENTS_LIST, row, 2), notes[row]);
         })
            .Click(IDOK);
    });
}

} // namespace
