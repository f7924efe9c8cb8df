// The entry sheet's Attachments page: how chosen files are stored for the database folder, the
// list and its count, viewing and deleting, and that the page edits the working copy of the edit.
#include <filesystem>
#include <fstream>

#include "document/CKiroDoc.h"
#include "core/VObjectAttachment.h"
#include "core/VRating.h"
#include "equipment/VTraining.h"
#include "entryedit/DlgPageEntryAttachments.h"
#include "entryedit/EntryWorkoutsIds.h"
#include "gui/afxdlgs.h"
#include "log/VEntryWeight.h"
#include "tests/support/calendar_test_support.h"
#include "ui/DlgText.h"
#include "win/win_shell.h"

using namespace calendar_test;

namespace {

// Paths are stored relative to the database folder "/data/Log/" as long as they share a folder
// beyond the root. "/data/Logbook" shares only "/data", despite the common letters, so it is
// stored as "../Logbook". "/media" shares nothing and is stored in full. With absolute set, every
// path is kept as given.
TEST(EntryAttachmentPaths, FilesAreStoredBelowOrBesideTheDatabaseFolderOrInFull)
{
    struct Case {
        const char* file;
        BOOL absolute;
        const char* stored;
    } cases[] = {
        {"/data/Log/Pics/a.jpg", FALSE, "Pics/a.jpg"},
        {"/data/Log/a.jpg", FALSE, "a.jpg"},
        {"/data/b.doc", FALSE, "../b.doc"},
        {"/data/Logbook/c.txt", FALSE, "../Logbook/c.txt"},
        {"/data/Other/Deep/d.txt", FALSE, "../Other/Deep/d.txt"},
        {"/media/x.txt", FALSE, "/media/x.txt"},
        {"/data/Log/Pics/a.jpg", TRUE, "/data/Log/Pics/a.jpg"},
        {"/data/b.doc", TRUE, "/data/b.doc"},
    };
    // Each failing case is labelled with its file.
    for (const Case& c : cases)
        EXPECT_EQ(CAttachmentListCtrl::StoredPath("/data/Log/", c.file, c.absolute), c.stored) << c.file;
    // Deeper folders climb once per folder they do not share.
    EXPECT_EQ(CAttachmentListCtrl::StoredPath("/data/Log/2018/", "/data/b.doc", FALSE), "../../b.doc");

    // Stored paths of the Windows program: backslashes read as separators, a drive letter names
    // no file here.
    EXPECT_EQ(CAttachmentListCtrl::FullPath("/data/Log/", "Pics\\a.jpg"), "/data/Log/Pics/a.jpg");
    // FullPath joins a relative path to the folder without resolving "..".
    EXPECT_EQ(CAttachmentListCtrl::FullPath("/data/Log/", "../b.doc"), "/data/Log/../b.doc");
    // A stored absolute path is returned unchanged.
    EXPECT_EQ(CAttachmentListCtrl::FullPath("/data/Log/", "/media/x.txt"), "/media/x.txt");
    // A drive-letter path is returned untouched, backslashes included.
    EXPECT_EQ(CAttachmentListCtrl::FullPath("/data/Log/", "C:\\Pics\\a.jpg"), "C:\\Pics\\a.jpg");
}

// The filter string parses into seven description and pattern pairs. Matching ignores letter case,
// a description may carry two patterns, and the last filter accepts any name.
TEST(EntryAttachmentPaths, TheFileDialogsFiltersMatchWhateverTheLetterCase)
{
    const std::vector<AfxFileFilter> filters = AfxParseFileFilter(CAttachmentListCtrl::kFileFilter);
    ASSERT_EQ(filters.size(), 7u);
    EXPECT_EQ(filters[0].description, "JPEG files (*.JPG)");
    EXPECT_TRUE(AfxFileFilterMatches(filters[0], "a.jpg"));
    EXPECT_TRUE(AfxFileFilterMatches(filters[0], "B.Jpg"));
    EXPECT_FALSE(AfxFileFilterMatches(filters[0], "a.gif"));
    EXPECT_EQ(filters[4].description, "Web files (*.HTM, *.HTML)");
    EXPECT_TRUE(AfxFileFilterMatches(filters[4], "page.html"));
    EXPECT_TRUE(AfxFileFilterMatches(filters[4], "page.htm"));
    EXPECT_TRUE(AfxFileFilterMatches(filters[6], "anything"));
}

// A saved database in <temp>/data/Log with a picture below it and a document beside it, and a
// stored weight-lifting entry whose sheet ends with the Attachments page.
class EntryAttachmentsTest : public CalendarViewTest {
protected:
    // This index is the fourth tab, "Attachments", as the first test's tab captions show.
    static constexpr int kAttachmentsPage = 3;

    // Under the base class's temporary folder this creates data/Log/Pics/a.jpg inside the database
    // folder and data/b.doc beside it. The database directory comes from the path of Log.kro. The
    // shell opener is replaced so that each view request is recorded in m_opened and reported as
    // opened.
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        OpenWindow();
        std::filesystem::create_directories(m_folder + "/data/Log/Pics");
        m_picture = Write("data/Log/Pics/a.jpg");
        m_document = Write("data/b.doc");
        m_doc->GetSetup().SetDatabaseDirectory(Path("data/Log/Log.kro"));
        m_lift = AddTraining<VEntryWeight>(m_doc->GetWeightEntryList(), VDate(10, 11, 2018), 1800);
        m_lift->SetRating(m_doc->GetRatingList().Insert(new VRating("Good")));
        m_lift->SetCount(1);
        auto* bench = new VWeightTraining;
        bench->SetName("Bench");
        m_doc->GetTrainingList().Insert(bench);
        AfxSetShellOpener([this](const CString& path) {
            m_opened.push_back(path);
            return true;
        });
    }
    void TearDown() override
    {
        // The opener captures this fixture, so it is reset before teardown. That keeps later tests
        // from reaching a destroyed m_opened.
        AfxSetShellOpener(nullptr);
        CalendarViewTest::TearDown();
    }

    CString Write(const char* name) const
    {
        // One byte is written so the file exists, which separates a viewable attachment from a
        // missing one.
        std::ofstream(Path(name).GetString()) << "x";
        return Path(name);
    }
    // Appends to the stored entry's list directly, without the sheet, and returns the object so
    // later edits can be checked against the same pointer.
    VObjectAttachment* Attach(const char* path, const char* note, const VDate& created)
    {
        auto* attachment = new VObjectAttachment;
        attachment->SetFileName(path);
        attachment->SetDescription(note);
        attachment->SetCreated(created);
        m_lift->GetAttachments().AddTail(attachment);
        return attachment;
    }
    std::vector<CString> Stored() const
    {
        std::vector<CString> paths;
        // The list is read through the document by ID, so it shows what the last edit stored.
        const VObjectAttachmentList& list = m_doc->GetWeightEntryList().GetByID(m_lift->GetID())->GetAttachments();
        for (POSITION pos = list.GetHeadPosition(); pos;)
            paths.push_back(list.GetNext(pos)->GetFileName());
        return paths;
    }
    AfxDialogScript& EditSheet()
    {
        AfxDialogScript& sheet = m_driver->OnSheet("Edit weightlifting training");
        return sheet.SelectPage(kAttachmentsPage);
    }
    // "&Add..." with the file and the note (none: the note's dialog is cancelled).
    void Add(AfxDialogScript& sheet, const CString& file, const char* note)
    {
        // The file dialog and the note dialog are scripted before the Add click opens them. A
        // cancelled note leaves the attachment with an empty description.
        m_driver->OnFileDialog().Path(file);
        AfxDialogScript& text = m_driver->OnDialog(IDD_TEXT);
        if (note)
            text.SetText(IDC_TEXT_EDIT, note).Click(IDOK);
        else
            text.Click(IDCANCEL);
        sheet.Click(IDC_ATTACHMENTS_ADD);
    }
    // Runs the edit of the weight-lifting entry. The tests expect 1 after OK and 0 after Cancel.
    int Edit() { return m_doc->EditEntry(m_lift->GetID(), VEntry::SportWeight); }
    // Dates are formatted with the display format the list uses.
    static CString Day(const VDate& date) { return date.Format(KiroApp().GetSetup()->GetDisplayDateFormat()); }

    VEntryWeight* m_lift = nullptr;
    CString m_picture, m_document;
    std::vector<CString> m_opened;
};

TEST_F(EntryAttachmentsTest, AddedFilesAreStoredRelativeToTheDatabaseFolderAfterOk)
{
    AfxDialogScript& sheet = EditSheet();
    sheet.Do([&](AfxDialogView& v) {
        EXPECT_EQ(v.TabTexts(AFX_IDC_TAB_CONTROL),
                  (std::vector<CString>{"Workouts", "Notes", "Add to select groups", "Attachments"}));
        EXPECT_EQ(v.Columns(IDC_ATTACHMENTS_LIST), (std::vector<CString>{"File", "Created", "Note"}));
        EXPECT_EQ(v.RowCount(IDC_ATTACHMENTS_LIST), 0);
        EXPECT_EQ(v.Text(IDC_ATTACHMENTS_COUNT), "0 attachments");
        // The folder shown is the database folder with a trailing separator.
        EXPECT_EQ(v.Text(IDC_ATTACHMENTS_FOLDER), Path("data/Log/"));
        for (UINT id : {IDC_ATTACHMENTS_EDIT_NOTE, IDC_ATTACHMENTS_DELETE, IDC_ATTACHMENTS_VIEW})
            EXPECT_FALSE(v.IsEnabled(id)) << id;
    });
    Add(sheet, m_picture, "Finish line");
    sheet.Do([&](AfxDialogView& v) {
        EXPECT_EQ(v.Text(IDC_ATTACHMENTS_COUNT), "1 attachment");
        EXPECT_EQ(v.Row(IDC_ATTACHMENTS_LIST, 0),
                  (std::vector<CString>{"Pics/a.jpg", Day(VDate::Today()), "Finish line"}));
    });
    Add(sheet, m_document, nullptr);
    // A file outside the database folder's parent shares only the root, so it is stored in full.
    Add(sheet, "/etc/passwd", "Elsewhere");
    // Checking the absolute box hides the folder and its caption. The next file is then stored
    // with its whole path.
    sheet.Check(IDC_ATTACHMENTS_ABSOLUTE).Do([](AfxDialogView& v) {
        EXPECT_FALSE(v.IsVisible(IDC_ATTACHMENTS_FOLDER));
        EXPECT_FALSE(v.IsVisible(IDC_ATTACHMENTS_FOLDER_CAPTION));
    });
    Add(sheet, m_picture, "Full");
    sheet.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_ATTACHMENTS_COUNT), "4 attachments"); })
        .Click(IDOK);
    EXPECT_EQ(Edit(), 1);
    // The paths are stored in the order added: the picture below the folder, the document beside
    // it, the outside file, and the picture stored in full.
    EXPECT_EQ(Stored(), (std::vector<CString>{"Pics/a.jpg", "../b.doc", "/etc/passwd", m_picture}));
    const VObjectAttachmentList& list = m_doc->GetWeightEntryList().GetByID(m_lift->GetID())->GetAttachments();
    EXPECT_EQ(list.GetHead()->GetDescription(), "Finish line");
    EXPECT_EQ(list.GetAt(list.FindIndex(1))->GetDescription(), "");
}

TEST_F(EntryAttachmentsTest, ViewOpensExistingFilesAndCountsThemDeleteAsksAndCancelKeepsTheOldList)
{
    const VDate created(1, 3, 2017);
    // A backslash path as stored by the Windows program, resolved below the database folder.
    VObjectAttachment* picture = Attach("Pics\\a.jpg", "Photo", created);
    Attach("C:\\Pics\\x.jpg", "Old", created);
    AfxDialogScript& sheet = EditSheet();
    sheet.Do([&](AfxDialogView& v) {
        ASSERT_EQ(v.RowCount(IDC_ATTACHMENTS_LIST), 2);
        // Row 1 holds the backslash path, because the list is sorted by path.
        EXPECT_EQ(v.Row(IDC_ATTACHMENTS_LIST, 1), (std::vector<CString>{"Pics\\a.jpg", Day(created), "Photo"}));
    });
    // Sorted by path: the drive-letter path comes first.
    sheet.ClickRow(IDC_ATTACHMENTS_LIST, 1).Click(IDC_ATTACHMENTS_VIEW);
    // The drive-letter file cannot be found, so View reports it and opens nothing.
    sheet.ClickRow(IDC_ATTACHMENTS_LIST, 0).Click(IDC_ATTACHMENTS_VIEW);
    m_driver->OnMessageBox("Count not find the attachment file.");
    // Delete removes the selected row 0, the drive-letter entry, only after Yes. Afterwards no row
    // is selected, so Delete is disabled.
    m_driver->OnMessageBox("Do you want to delete the attachment?").Answer(IDYES);
    sheet.Click(IDC_ATTACHMENTS_DELETE).Do([](AfxDialogView& v) {
        EXPECT_EQ(v.RowCount(IDC_ATTACHMENTS_LIST), 1);
        EXPECT_EQ(v.Text(IDC_ATTACHMENTS_COUNT), "1 attachment");
        EXPECT_FALSE(v.IsEnabled(IDC_ATTACHMENTS_DELETE));
    });
    Add(sheet, m_document, "New");
    sheet.Click(IDCANCEL);
    // Cancel keeps the stored list as it was, so both the deletion and the added document are
    // lost.
    EXPECT_EQ(Edit(), 0);
    ASSERT_EQ(m_opened.size(), 1u);
    // Only the existing picture was opened, by the full path built from "Pics\\a.jpg".
    EXPECT_EQ(m_opened[0], m_picture);
    EXPECT_EQ(Stored(), (std::vector<CString>{"Pics\\a.jpg", "C:\\Pics\\x.jpg"}));
    // The opening happened, whether the edit was kept or not.
    EXPECT_EQ(picture->GetOpenCount(), 1);

    // A later edit keeps each attachment's creation date and open count.
    AfxDialogScript& again = EditSheet();
    // Viewing row 1 again raises the picture's open count to 2.
    again.ClickRow(IDC_ATTACHMENTS_LIST, 1).Click(IDC_ATTACHMENTS_VIEW);
    // The note dialog is scripted before the Edit note click opens it.
    m_driver->OnDialog(IDD_TEXT).SetText(IDC_TEXT_EDIT, "Summit").Click(IDOK);
    again.Click(IDC_ATTACHMENTS_EDIT_NOTE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_ATTACHMENTS_LIST, 1, 2), "Summit"); })
        .Click(IDOK);
    EXPECT_EQ(Edit(), 1);
    const VObjectAttachmentList& list = m_doc->GetWeightEntryList().GetByID(m_lift->GetID())->GetAttachments();
    ASSERT_EQ(list.GetCount(), 2);
    // After OK the same object heads the stored list, now with the new note. Its open count and
    // creation date are kept, and so is the other attachment's creation date.
    EXPECT_EQ(list.GetHead(), picture);
    EXPECT_EQ(picture->GetDescription(), "Summit");
    EXPECT_EQ(picture->GetOpenCount(), 2);
    EXPECT_EQ(picture->GetCreated(), created);
    EXPECT_EQ(list.GetTail()->GetCreated(), created);
}

} // namespace
