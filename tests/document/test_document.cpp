// The document's life cycle: construction, emptying, the modified state, opening, saving and
// closing through real files.
#include <filesystem>

#include <sys/stat.h>
#include <unistd.h>

#include "core/VRevisionLevel.h"
#include "document/DocumentStringIds.h"
#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "equipment/VTrailSection.h"
#include "tests/support/document_test_support.h"
#include "tests/support/unprivileged_scope.h"
#include "win/CProfileStore.h"

using namespace doc_test;

namespace {

// Drives CKiroDoc through construction, emptying, the modified state, opening, saving and closing
// against real files in temp folders. The failures are checked by the single message box each one
// shows, collected in ShownBoxes(). Formatted builds each expected text by filling one placeholder
// of the same string resource with AfxFormatString1. DocumentLifeTest adds two helpers: EnableLog
// points the services at a log file through the profile store, and SavedDatabase writes a filled
// database to its own folder. The permission cases lower privileges with UnprivilegedScope and
// skip when that cannot be done, and CountFiles confirms that no temporary file is left beside the
// database.
std::string Formatted(UINT id, const std::string& insert)
{
    CString text;
    AfxFormatString1(text, id, insert.c_str());
    return (LPCTSTR)text;
}

// Counts every entry of the folder, subfolders included, by walking a directory_iterator from
// begin to end; a folder that does not exist makes the constructor throw filesystem_error.
int CountFiles(const std::string& folder)
{
    return (int)std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
}

class DocumentLifeTest : public DocumentTest {
protected:
    // Closing the log first releases the file EnableLog pointed the services at, before the base
    // fixture's own teardown runs.
    void TearDown() override
    {
        KiroApp().CloseLog();
        DocumentTest::TearDown();
    }

    // The log file the services write from now on (every level).
    std::string EnableLog()
    {
        // Both settings go only to the profile store, where the services pick them up; the caller
        // reads the returned path after CloseLog has written the lines out.
        std::string path = core_test::TempFolder("log") + "/kiro.log";
        AfxGetProfileStore().WriteProfileString("Options", "LogFile", path.c_str());
        AfxGetProfileStore().WriteProfileInt("Options", "LogSeverity", LOG_DEBUG);
        return path;
    }

    // A saved database with one record in every list.
    std::string SavedDatabase(const std::string& folderName)
    {
        // Each caller names its own temp folder, so the saved file is that folder's only entry,
        // which CountFiles relies on later.
        std::string path = core_test::TempFolder(folderName) + "/Log.kro";
        CKiroDoc doc;
        FillEveryList(doc);
        // EXPECT rather than ASSERT, since a fatal gtest assertion can only return from a void
        // function; a failed save is recorded and the path is still returned.
        EXPECT_TRUE(doc.OnSaveDocument(path.c_str()));
        return path;
    }
};

TEST_F(DocumentLifeTest, ANewDocumentIsEmptyAndUnmodified)
{
    CKiroDoc doc;
    // The eight identity words have no fixed values, so only their range, below 32000, is checked.
    for (int i = 0; i < 8; ++i)
        EXPECT_LT(doc.GetIdentity()[i], 32000);
    EXPECT_EQ(doc.GetFileRevision(), VRevisionLevel::CurrentRevision);
    EXPECT_EQ(doc.GetLastSaveTime(), CTime(1970, 1, 1, 1, 1, 1));
    // Equality with the current time holds only because the test's clock does not move between the
    // document's construction and this call.
    EXPECT_EQ(doc.GetLastChangeTime(), CTime::GetCurrentTime());
    EXPECT_EQ(doc.GetCurrentDate(), VDate(21, 6, 2018));
    EXPECT_EQ(doc.GetRevisionStamp().GetCreated(), VDate(21, 6, 2018));
    EXPECT_EQ(doc.GetRevisionStamp().GetRevisionCount(), 0);
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetBikeList().GetCount() + doc.GetEntryOptionList().GetCount() + doc.GetViewOptionList().GetCount() +
                  doc.GetReportTemplateList().GetCount() + doc.GetValueList().GetCount(),
              0);
    EXPECT_EQ(doc.GetPersonalInfo(), nullptr);
    EXPECT_EQ(doc.GetDocInfo(), nullptr);
    // ASSERT rather than EXPECT so the loop below never indexes past a shorter switch array.
    ASSERT_EQ(doc.GetFitnessSwitches().GetSize(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(doc.GetFitnessSwitches()[i], 1);
    // Slot 0 of the entry list table is empty and slot 1 is the biking list; slots 6 to 14 hold
    // lists whose sport type equals their index, e.g. slot 6 has type 6.
    EXPECT_EQ(doc.GetEntryListTable()[0], nullptr);
    EXPECT_EQ(doc.GetEntryListTable()[1], &doc.GetBikingEntryList());
    for (int sport = 6; sport <= 14; ++sport)
        EXPECT_EQ(doc.GetEntryListTable()[sport]->GetSportType(), sport);
    EXPECT_EQ(doc.GetGeneralNoteList().GetListName(), "Notes");
}

TEST_F(DocumentLifeTest, EmptyingKeepsTheSettingsAndDescriptions)
{
    CKiroDoc doc;
    FillEveryList(doc);
    doc.BuildSportNames();
    doc.GetSetup().SetBackupLevel(9);
    // DeleteContents clears the lists, bookmarks, default properties, values and personal info,
    // but keeps the setup, the feeling description, the fitness switches and the sport names built
    // above.
    doc.DeleteContents();
    EXPECT_EQ(doc.GetBikeList().GetCount(), 0);
    EXPECT_EQ(doc.GetUserSportList(0).GetCount(), 0);
    EXPECT_EQ(doc.GetBookmarks().GetSize(), 0);
    EXPECT_EQ(doc.GetDefaultPropertyList().GetCount(), 0);
    EXPECT_EQ(doc.GetValueList().GetCount(), 0);
    EXPECT_EQ(doc.GetPersonalInfo(), nullptr);
    EXPECT_EQ(doc.GetSetup().GetBackupLevel(), 9);
    EXPECT_EQ(doc.GetDailyFeelingDescriptions().GetSize(), 1);
    EXPECT_EQ(doc.GetFitnessSwitches()[3], 0);
    EXPECT_EQ(doc.GetSportName(6), "Rowing");
}

TEST_F(DocumentLifeTest, ChangesMarkTheDocumentAndTheCurrentDateGoesToTheViewOption)
{
    CKiroDoc doc;
    // The clock is set before SetModified so that the change time recorded can be compared with
    // CTime::GetCurrentTime().
    AfxClockSetFake(core_test::LocalMoment(2018, 6, 22, 8));
    doc.SetModified();
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.GetRevisionStamp().IsModified());
    EXPECT_EQ(doc.GetLastChangeTime(), CTime::GetCurrentTime());

    // The raw pointer is kept after Insert so the test can see that SetCurrentDate also moves the
    // default view option's view date.
    auto* option = new VViewOption("default");
    doc.GetViewOptionList().SetDefaultId(doc.GetViewOptionList().Insert(option));
    doc.SetCurrentDate(VDate(3, 2, 2017));
    EXPECT_EQ(doc.GetCurrentDate(), VDate(3, 2, 2017));
    EXPECT_EQ(option->GetViewDate(), VDate(3, 2, 2017));
}

TEST_F(DocumentLifeTest, ASavedDatabaseOpensAgain)
{
    std::string path = SavedDatabase("open");
    std::vector<BYTE> saved = ReadBytes(path);
    // The revision is the first two bytes, low byte first: a stored 02 01 would read as 0x0102.
    EXPECT_EQ(saved[0] | saved[1] << 8, VRevisionLevel::CurrentRevision);

    CKiroDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path.c_str()));
    EXPECT_TRUE(ShownBoxes().empty());
    EXPECT_FALSE(doc.IsModified());
    EXPECT_EQ(doc.GetBikeList().GetCount(), 1);
    EXPECT_EQ(doc.GetEntryOptionList().GetCount(), 5);
    // Opening records the full path and sets the database directory to its folder with a trailing
    // slash.
    EXPECT_EQ(doc.GetDatabasePath(), path.c_str());
    EXPECT_EQ(doc.GetSetup().GetDatabaseDirectory(), (AfxPathFolder(path.c_str()) + "/"));
    EXPECT_EQ(doc.GetValueList().GetWord(1, ID_FILE_SAVE, 0), 1);
    EXPECT_EQ(doc.GetValueList().GetWord(1, ID_FILE_OPEN, 0), 1);
    // One more than a new document's 0, after the single save SavedDatabase made.
    EXPECT_EQ(doc.GetRevisionStamp().GetRevisionCount(), 1);
    // Opened, the sport names are built and handed to the application object.
    EXPECT_EQ(doc.GetSportName(6), "Rowing");
    EXPECT_EQ(KiroApp().GetUserSportName(6), "Rowing");
    EXPECT_EQ(KiroApp().GetSetup(), &doc.GetSetup());
}

TEST_F(DocumentLifeTest, FilesThatCannotBeReadOpenNothing)
{
    std::string folder = core_test::TempFolder("refused");
    struct Case {
        const char* name;
        std::vector<BYTE> bytes;
        std::string message;
    };
    // The inserted name differs by case: only the file name for a too-new or unreadable file,
    // nothing for a too-old one, the full path for a file that cannot be opened.
    const std::string tooNew = Formatted(IDS_DB_PROGRAM_TOO_OLD, "new.kro");
    const std::string tooOld = Formatted(IDS_DB_FILE_TOO_OLD, "");
    const Case cases[] = {
        {"new.kro", core_test::ByteWriter().Put<WORD>(VRevisionLevel::CurrentRevision + 1).Bytes(), tooNew},
        {"old.kro", core_test::ByteWriter().Put<WORD>(49).Bytes(), tooOld},
        {"missing.kro", {}, Formatted(IDS_FAILED_TO_OPEN_FILE, folder + "/missing.kro")},
        // A text file's first two characters would make a revision far above any there was.
        {"hostname", {'m', 'y', 'h', 'o', 's', 't', '\n'}, Formatted(IDS_DB_NOT_A_DATABASE, "hostname")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string path = folder + "/" + c.name;
        // The missing case writes nothing, so the open fails on the file itself.
        if (!c.bytes.empty())
            WriteBytes(path, c.bytes);
        ShownBoxes().clear();
        CKiroDoc doc;
        EXPECT_FALSE(doc.OnOpenDocument(path.c_str()));
        ASSERT_EQ(ShownBoxes().size(), 1u);
        EXPECT_EQ(ShownBoxes()[0].text, c.message);
        // A refused open leaves the document as constructed, with no entry options and no database
        // path.
        EXPECT_EQ(doc.GetEntryOptionList().GetCount(), 0);
        EXPECT_TRUE(doc.GetDatabasePath().IsEmpty());
    }
}

TEST_F(DocumentLifeTest, ADamagedFileLeavesNothingHalfRead)
{
    std::string path = SavedDatabase("damaged");
    std::vector<BYTE> saved = ReadBytes(path);
    // Dropping the last ten bytes makes the read run out of data part way, so the open throws an
    // end-of-file archive exception rather than returning FALSE.
    saved.resize(saved.size() - 10);
    WriteBytes(path, saved);
    std::string log = EnableLog();

    CKiroDoc doc;
    int cause = 0;
    try {
        doc.OnOpenDocument(path.c_str());
    } catch (CArchiveException* e) {
        cause = e->m_cause;
        e->Delete();
    }
    EXPECT_EQ(cause, CArchiveException::endOfFile);
    // Nothing read before the failure stays: lists, personal info and path are as for a new
    // document.
    EXPECT_EQ(doc.GetBikeList().GetCount(), 0);
    EXPECT_EQ(doc.GetBikingEntryList().GetCount(), 0);
    EXPECT_EQ(doc.GetPersonalInfo(), nullptr);
    EXPECT_TRUE(doc.GetDatabasePath().IsEmpty());
    KiroApp().CloseLog();
    // The log is closed first so its lines are on disk; 3 is the value of
    // CArchiveException::endOfFile checked above.
    EXPECT_NE(core_test::ReadFile(log).find("Archive exception: 3"), std::string::npos);
}

TEST_F(DocumentLifeTest, ASaveIntoAReadOnlyFolderKeepsTheOldFile)
{
    std::string path = SavedDatabase("readonly");
    std::string folder = AfxPathFolder(path.c_str()).GetString();
    std::vector<BYTE> before = ReadBytes(path);
    CKiroDoc doc;
    FillEveryList(doc);
    doc.GetBikeList().Insert(new VBike("Second bike"));
    doc.SetModified();
    ShownBoxes().clear();

    ::chmod(folder.c_str(), 0555);
    BOOL saved;
    {
        UnprivilegedScope user;
        // The mode is restored before GTEST_SKIP returns from the test, so the folder is not left
        // read-only.
        if (!user.Works()) {
            ::chmod(folder.c_str(), 0755);
            GTEST_SKIP() << "cannot act as an ordinary user";
        }
        saved = doc.OnSaveDocument(path.c_str());
    }
    ::chmod(folder.c_str(), 0755);

    EXPECT_FALSE(saved);
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].text, "You have no permission to save '" + path + "'.");
    EXPECT_EQ(ReadBytes(path), before);
    // One file means the failed save left no temporary file, and the document stays modified with
    // autosave not left suspended.
    EXPECT_EQ(CountFiles(folder), 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_FALSE(doc.GetSetup().IsAutosaveSuspended());
}

// Saved into another folder, a database takes the side files of its trail sections along, so
// that it opens complete from there, and leaves the first folder as it was. A save into a folder
// it cannot write moves neither the database folder nor a side file.
TEST_F(DocumentLifeTest, SavingIntoAnotherFolderTakesTheSideFilesAlong)
{
    const std::string first = core_test::TempFolder("first");
    {
        CKiroDoc doc;
        // Only Pass gets a side file name, so one section has a side file and the other has none.
        for (const char* name : {"Pass", "Inline"}) {
            auto* section = new VTrailSection;
            section->SetName(name);
            for (float km : {0.0f, 1.0f, 2.0f})
                section->GetPoints().Add(VTrailPoint(km, 100 + 10 * km));
            if (CString(name) == "Pass")
                section->SetSideFileName("pass.tsd");
            doc.GetTrailSectionList().Insert(section);
        }
        doc.SetModified();
        ASSERT_TRUE(doc.OnSaveDocument((first + "/Log.kro").c_str()));
    }
    // The side file's bytes and write time are kept to show later that the save elsewhere copied
    // it and left the original untouched.
    ASSERT_TRUE(std::filesystem::exists(first + "/pass.tsd"));
    const std::vector<BYTE> firstSide = ReadBytes(first + "/pass.tsd");
    const auto firstWritten = std::filesystem::last_write_time(first + "/pass.tsd");
    // Returns the point count of the first section with that name, or -1 when no section has it.
    auto pointsOf = [](CKiroDoc& doc, const char* name) {
        for (POSITION pos = doc.GetTrailSectionList().GetHeadPosition(); pos;) {
            const VTrailSection* section = VTrailSectionList::SectionAt(doc.GetTrailSectionList().GetNext(pos));
            if (section->GetName() == name)
                return section->GetPointCount();
        }
        return -1;
    };

    const std::string second = core_test::TempFolder("second");
    {
        CKiroDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument((first + "/Log.kro").c_str()));
        ASSERT_EQ(pointsOf(doc, "Pass"), 3);
        ASSERT_TRUE(doc.OnSaveDocument((second + "/Log.kro").c_str()));
        // After the save the database directory names the second folder.
        EXPECT_EQ(doc.GetSetup().GetDatabaseDirectory(), (second + "/").c_str());

        // A folder the user may not write: the save fails and changes nothing.
        const std::string locked = core_test::TempFolder("locked");
        ::chmod(locked.c_str(), 0555);
        BOOL saved;
        {
            UnprivilegedScope user;
            if (!user.Works()) {
                ::chmod(locked.c_str(), 0755);
                GTEST_SKIP() << "cannot act as an ordinary user";
            }
            saved = doc.OnSaveDocument((locked + "/Log.kro").c_str());
        }
        ::chmod(locked.c_str(), 0755);
        // The refused save keeps the second folder as the database directory and leaves the locked
        // folder empty.
        EXPECT_FALSE(saved);
        EXPECT_EQ(doc.GetSetup().GetDatabaseDirectory(), (second + "/").c_str());
        EXPECT_EQ(CountFiles(locked), 0);
    }
    EXPECT_EQ(ReadBytes(second + "/pass.tsd"), firstSide);
    EXPECT_EQ(ReadBytes(first + "/pass.tsd"), firstSide);
    EXPECT_EQ(std::filesystem::last_write_time(first + "/pass.tsd"), firstWritten);

    // Opened from the new folder (the first one gone): every profile as before, no side file
    // missed.
    std::filesystem::remove_all(first);
    ShownBoxes().clear();
    CKiroDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument((second + "/Log.kro").c_str()));
    EXPECT_EQ(pointsOf(reopened, "Pass"), 3);
    EXPECT_EQ(pointsOf(reopened, "Inline"), 3);
    // Message boxes may appear on reopening, but none may name the side file.
    for (const auto& box : ShownBoxes())
        EXPECT_EQ(box.text.find("pass.tsd"), std::string::npos) << box.text;
}

TEST_F(DocumentLifeTest, ASaveThatFailsHalfWayKeepsTheOldFile)
{
    std::string path = SavedDatabase("full");
    std::string folder = AfxPathFolder(path.c_str()).GetString();
    std::vector<BYTE> before = ReadBytes(path);
    CKiroDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path.c_str()));
    doc.GetBikeList().Insert(new VBike("Second bike"));
    doc.SetModified();
    ShownBoxes().clear();

    BOOL saved;
    {
        // Writes are capped at half the old file's size, so the new save runs out of room part
        // way, as on a full disk.
        FileSizeLimit limit(before.size() / 2);
        saved = doc.OnSaveDocument(path.c_str());
    }
    EXPECT_FALSE(saved);
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].text, "There is not enough space on the disk to save '" + path + "'.");
    EXPECT_EQ(ReadBytes(path), before);
    // No temporary file is left beside it.
    EXPECT_EQ(CountFiles(folder), 1);
    // Both the document and its revision stamp stay modified, so the next save writes the change
    // again.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.GetRevisionStamp().IsModified());

    // With room on the disk the same save goes through.
    EXPECT_TRUE(doc.OnSaveDocument(path.c_str()));
    EXPECT_FALSE(doc.IsModified());
    CKiroDoc reread;
    ASSERT_TRUE(reread.OnOpenDocument(path.c_str()));
    EXPECT_EQ(reread.GetBikeList().GetCount(), 2);
}

TEST_F(DocumentLifeTest, NoSaveWhileAnAutosaveWrites)
{
    std::string path = SavedDatabase("quiet");
    std::vector<BYTE> before = ReadBytes(path);
    CKiroDoc doc;
    // A quiet document refuses the save at once: it writes nothing and shows no box.
    doc.SetQuiet(TRUE);
    EXPECT_FALSE(doc.OnSaveDocument(path.c_str()));
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_TRUE(ShownBoxes().empty());
}

TEST_F(DocumentLifeTest, ClosingAnUnsavedDatabaseLogsAWarning)
{
    // Run once modified and once not: the warning must appear only in the modified run, the
    // deletion line in both.
    for (bool modified : {true, false}) {
        SCOPED_TRACE(modified);
        std::string log = EnableLog();
        auto* doc = new CKiroDoc;   // deletes itself when closed
        if (modified)
            doc->SetModified();
        doc->OnCloseDocument();
        // The log is closed before reading so the close's lines are on disk.
        KiroApp().CloseLog();
        EXPECT_EQ(core_test::ReadFile(log).find("Warning: Destructing unsaved database") != std::string::npos, modified);
        EXPECT_NE(core_test::ReadFile(log).find("Deleting database content"), std::string::npos);
    }
}

} // namespace
