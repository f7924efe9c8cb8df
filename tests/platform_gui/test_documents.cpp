// Documents: saving and opening through the archive, failed saves keep the old file, failed
// opens drop the document, and the save prompt on closing.
#include <filesystem>
#include <fstream>

#include "tests/platform_gui/frame_test_support.h"

namespace {

// Returns the whole file as raw bytes. A file that cannot be opened gives an empty string.
std::string FileBytes(const CString& path)
{
    std::ifstream in(path.GetString(), std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Counts the documents of the first template only, and needs the app to have at least one
// template.
int DocumentCount(CWinApp& app)
{
    int n = 0;
    POSITION t = app.GetFirstDocTemplatePosition();
    CDocTemplate* templ = app.GetNextDocTemplate(t);
    // GetNextDoc advances pos and its returned document is dropped; the loop ends when pos becomes
    // null.
    for (POSITION pos = templ->GetFirstDocPosition(); pos; templ->GetNextDoc(pos))
        ++n;
    return n;
}

TEST_F(FrameTest, DocumentsSaveAndOpenThroughTheArchive)
{
    CTestDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    EXPECT_EQ(doc->GetTitle(), "TestDoc1");
    doc->m_text = "Grüße aus Tampere";
    doc->SetModifiedFlag();
    // A save to a path clears the modified flag and renames the title to the file name.
    ASSERT_TRUE(doc->DoSave(TempPath("a.tst")));
    EXPECT_EQ(doc->m_archiveDocument, doc);   // the archive's document, unless Serialize puts another
    EXPECT_FALSE(doc->IsModified());
    EXPECT_EQ(doc->GetTitle(), "a.tst");
    // The document is closed so the reopen below reads the file, instead of finding it open.
    doc->OnCloseDocument();

    auto* opened = dynamic_cast<CTestDoc*>(m_app->OpenDocumentFile(TempPath("a.tst")));
    ASSERT_NE(opened, nullptr);
    EXPECT_EQ(opened->m_text, "Grüße aus Tampere");
    EXPECT_EQ(opened->m_archiveDocument, opened);
    EXPECT_FALSE(opened->IsModified());
    EXPECT_EQ(opened->GetPathName(), TempPath("a.tst"));
    // Opening the same file again activates the document that has it.
    EXPECT_EQ(m_app->OpenDocumentFile(TempPath("a.tst")), opened);
    EXPECT_EQ(DocumentCount(*m_app), 1);
}

TEST_F(FrameTest, AFailedSaveKeepsTheOldFile)
{
    CTestDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    doc->m_text = "first";
    ASSERT_TRUE(doc->OnSaveDocument(TempPath("a.tst")));
    std::string before = FileBytes(TempPath("a.tst"));

    doc->m_text = "second, longer than the first";
    // With m_bFailStore set, the test expects this save to fail.
    doc->m_bFailStore = TRUE;
    doc->SetModifiedFlag();
    // The failure box appears inside OnSaveDocument, so it is expected before the call.
    m_driver->OnMessageBox("Failed to save document.");
    EXPECT_FALSE(doc->OnSaveDocument(TempPath("a.tst")));
    EXPECT_EQ(FileBytes(TempPath("a.tst")), before);
    EXPECT_TRUE(doc->IsModified());
    // No temporary file is left beside the target either.
    for (const auto& entry : std::filesystem::directory_iterator(m_folder))
        EXPECT_TRUE(entry.path().filename() == "a.tst" || entry.path().filename() == "profile.ini") << entry.path();
}

TEST_F(FrameTest, AFailedOpenDropsTheDocumentAndItsFrame)
{
    {
        // The inner scope closes the stream, so the bytes are on disk before the open.
        std::ofstream damaged(TempPath("damaged.tst").GetString(), std::ios::binary);
        damaged << "\xff\xff\xff";   // a text length with nothing behind it
    }
    struct Case {
        const char* what;
        const char* message;   // null: the document reports itself
        std::function<CDocument*()> open;
    };
    const Case cases[] = {
        {"missing file", "Failed to open document.", [&] { return m_app->OpenDocumentFile(TempPath("missing.tst")); }},
        {"damaged file", "Failed to open document.", [&] { return m_app->OpenDocumentFile(TempPath("damaged.tst")); }},
    };
    for (const Case& c : cases) {
        // Each case expects its own box, which makes two in all.
        m_driver->OnMessageBox(c.message);
        EXPECT_EQ(c.open(), nullptr) << c.what;
        EXPECT_EQ(DocumentCount(*m_app), 0) << c.what;
        // No child frame survives the failed open.
        EXPECT_EQ(m_frame->MDIGetActive(), nullptr) << c.what;
    }
    EXPECT_EQ(m_driver->MessageBoxes().size(), 2u);
}

// A document class whose new and open steps fail in the two ways the framework must survive.
class CFailingDoc : public CTestDoc {
    DECLARE_DYNCREATE(CFailingDoc)
public:
    // With both flags set, creating a new document fails and opening one throws.
    CFailingDoc()
    {
        m_bFailNew = TRUE;
        m_bThrowOnOpen = TRUE;
    }
};
IMPLEMENT_DYNCREATE(CFailingDoc, CTestDoc)

TEST_F(FrameTest, DocumentStepsThatFailOrThrowEndAsFailures)
{
    CMultiDocTemplate failing(IDR_TEST_DOC, RUNTIME_CLASS(CFailingDoc), RUNTIME_CLASS(CTestChildFrame),
                              RUNTIME_CLASS(CTestView));
    // A null path asks for a new document, and an actual path opens one. Both end as null without
    // an exception leaving the template.
    EXPECT_EQ(failing.OpenDocumentFile(nullptr), nullptr);
    EXPECT_EQ(failing.OpenDocumentFile(TempPath("any.tst")), nullptr);
    EXPECT_EQ(failing.GetFirstDocPosition(), nullptr);
    EXPECT_EQ(m_frame->MDIGetActive(), nullptr);
}

TEST_F(FrameTest, ClosingAModifiedDocumentAsksToSave)
{
    struct Case {
        int answer;
        bool closed;
        const char* fileText;
    };
    // Cancel keeps the document and the old file. No closes it without saving. Yes saves "changed"
    // and then closes.
    for (Case c : {Case{IDCANCEL, false, "saved"}, Case{IDNO, true, "saved"}, Case{IDYES, true, "changed"}}) {
        CTestDoc* doc = NewDocument();
        ASSERT_NE(doc, nullptr);
        doc->m_text = "saved";
        ASSERT_TRUE(doc->DoSave(TempPath("a.tst")));
        doc->m_text = "changed";
        doc->SetModifiedFlag();
        m_driver->OnMessageBox("Save changes to a.tst?").Answer(c.answer);
        m_driver->SendCommand(m_frame, ID_FILE_CLOSE);
        EXPECT_EQ(DocumentCount(*m_app), c.closed ? 0 : 1) << c.answer;
        // A separate document reads the file, so the check does not depend on the one being
        // closed.
        CTestDoc reread;
        ASSERT_TRUE(reread.OnOpenDocument(TempPath("a.tst")));
        EXPECT_EQ(reread.m_text, c.fileText) << c.answer;
        if (!c.closed) {
            // The modified flag is cleared so this close raises no further prompt, for which no
            // box is expected.
            doc->SetModifiedFlag(FALSE);
            doc->OnCloseDocument();
        }
    }
    ASSERT_EQ(m_driver->MessageBoxes().size(), 3u);
    // Only the first prompt's buttons are checked: Yes, No and Cancel.
    EXPECT_EQ(m_driver->MessageBoxes()[0].type & MB_TYPEMASK, (UINT)MB_YESNOCANCEL);
}

TEST_F(FrameTest, SavingAnUntitledDocumentAsksForAName)
{
    CTestDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    doc->m_text = "new";
    doc->SetModifiedFlag();
    m_driver->OnMessageBox("Save changes to TestDoc1?").Answer(IDYES);
    // Yes on an untitled document leads to the file dialog, whose path becomes the file the
    // document is saved to.
    m_driver->OnFileDialog().Path(TempPath("named.tst"));
    m_driver->SendCommand(m_frame, ID_FILE_CLOSE);
    EXPECT_EQ(DocumentCount(*m_app), 0);
    CTestDoc reread;
    ASSERT_TRUE(reread.OnOpenDocument(TempPath("named.tst")));
    EXPECT_EQ(reread.m_text, "new");
}

TEST_F(FrameTest, ClosingTheMainWindowAsksForEveryModifiedDocument)
{
    CTestDoc* doc = NewDocument();
    ASSERT_NE(doc, nullptr);
    doc->SetModifiedFlag();
    m_driver->OnMessageBox("Save changes to TestDoc1?").Answer(IDCANCEL);
    m_driver->SendCommand(m_frame, ID_APP_EXIT);
    // A cancelled prompt stops the exit, and the main window remains.
    EXPECT_EQ(m_app->m_pMainWnd, m_frame);   // cancelled: all stays

    m_driver->OnMessageBox("Save changes to TestDoc1?").Answer(IDNO);
    m_driver->SendCommand(m_frame, ID_APP_EXIT);
    // With No, the exit closes the document and the main window.
    EXPECT_EQ(m_app->m_pMainWnd, nullptr);
    EXPECT_EQ(DocumentCount(*m_app), 0);
}

}   // namespace
