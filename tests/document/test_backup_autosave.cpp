// The autosave file: its name, when it is written, that it is replaced whole, and when it goes.
#include <cerrno>
#include <filesystem>
#include <memory>

#include "afx/afx_clock.h"
#include "tests/support/docfile_test_support.h"
#include "win/CProfileStore.h"

using namespace docfile_test;

namespace {

// One minute in milliseconds, the unit AfxClockAdvance takes here: 60 × 1000 = 60000, so 59 *
// kMinute is one minute short of a 60-minute interval.
constexpr DWORD kMinute = 60 * 1000;

// Each test gets its own temporary folder, with the database at Log.kro and the expected autosave
// file beside it as Log.___. The expected path is built here, apart from the document, so the
// tests can compare the two.
class AutosaveTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        m_folder = core_test::TempFolder("autosave");
        m_path = m_folder + "/Log.kro";
        m_autosave = m_folder + "/Log.___";
    }
    void TearDown() override
    {
        // Logged closes the log before reading it; closing it here as well ends each test with no
        // log left open, whether or not Logged ran.
        KiroApp().CloseLog();
        DocumentTest::TearDown();
    }

    // A database saved at the path through the framework (which keeps the path name), with
    // autosave every interval minutes, and changed since.
    std::unique_ptr<CKiroDoc> ChangedDatabase(int interval)
    {
        // The order matters: the save writes one bike to disk, SetPathName gives the document that
        // path, and the second bike is added afterwards. The document then holds 2 bikes against 1
        // on disk, so a reread count of 2 shows the autosave wrote the changed state and not a
        // copy of the saved file.
        auto doc = std::make_unique<CKiroDoc>();
        doc->GetSetup().SetOption(VSetup::OptAutosave, TRUE);
        doc->GetSetup().SetAutosaveInterval(interval);
        doc->GetBikeList().Insert(new VBike("Road bike"));
        EXPECT_TRUE(doc->OnSaveDocument(m_path.c_str()));
        doc->SetPathName(m_path.c_str(), FALSE);
        doc->GetBikeList().Insert(new VBike("Second bike"));
        doc->SetModified();
        return doc;
    }

    std::string EnableLog()
    {
        // The log goes to a folder of its own, outside m_folder. LOG_DEBUG severity lets the notes
        // checked by Logged reach the file.
        std::string path = core_test::TempFolder("autosave_log") + "/kiro.log";
        AfxGetProfileStore().WriteProfileString("Options", "LogFile", path.c_str());
        AfxGetProfileStore().WriteProfileInt("Options", "LogSeverity", LOG_DEBUG);
        return path;
    }
    static bool Logged(const std::string& log, const char* text)
    {
        // The log is closed first so that everything written so far is in the file before it is
        // searched.
        KiroApp().CloseLog();
        return core_test::ReadFile(log).find(text) != std::string::npos;
    }

    std::string m_folder;
    std::string m_path;
    std::string m_autosave;
};

TEST_F(AutosaveTest, AChangedDatabaseIsWrittenBesideItselfOnceTheIntervalIsOver)
{
    std::string log = EnableLog();
    std::unique_ptr<CKiroDoc> doc = ChangedDatabase(60);
    // 59 minutes against a 60-minute interval: Autosave is called but writes nothing yet.
    AfxClockAdvance(59 * kMinute);
    doc->Autosave();
    EXPECT_FALSE(std::filesystem::exists(m_autosave));

    AfxClockAdvance(kMinute);
    doc->Autosave();
    EXPECT_EQ(doc->GetAutosavePath(), m_autosave.c_str());
    ASSERT_TRUE(std::filesystem::exists(m_autosave));
    EXPECT_EQ(doc->GetAutosaveCount(), 1);
    // An autosave does not count as a save: the document and its revision stamp both stay
    // modified.
    EXPECT_TRUE(doc->IsModified());
    EXPECT_TRUE(doc->GetRevisionStamp().IsModified());
    EXPECT_TRUE(Logged(log, "Note: Database autosaved"));
    CKiroDoc reread;
    LoadFromBytes(reread, ReadBytes(m_autosave));
    EXPECT_EQ(reread.GetBikeList().GetCount(), 2);

    // The next one waits a whole interval after this one, and for a change.
    doc->SetModified();
    // The second autosave needs both a change and a full interval after the first: 59 minutes is
    // not enough, 60 is.
    AfxClockAdvance(59 * kMinute);
    doc->Autosave();
    EXPECT_EQ(doc->GetAutosaveCount(), 1);
    AfxClockAdvance(kMinute);
    doc->Autosave();
    EXPECT_EQ(doc->GetAutosaveCount(), 2);
    // Two hours pass with no SetModified since the second autosave, so the count stays at 2: an
    // unchanged document is not written again.
    AfxClockAdvance(2 * 60 * kMinute);
    doc->Autosave();
    EXPECT_EQ(doc->GetAutosaveCount(), 2);
}

TEST_F(AutosaveTest, NoAutosaveForADatabaseUnchangedNeverSavedOffOrSuspended)
{
    std::string log = EnableLog();
    // Saved once more, this database has no changes left to autosave.
    std::unique_ptr<CKiroDoc> saved = ChangedDatabase(1);
    ASSERT_TRUE(saved->OnSaveDocument(m_path.c_str()));
    AfxClockAdvance(10 * kMinute);
    saved->Autosave();

    // This document has its path set and is modified, but it was never written through
    // OnSaveDocument.
    CKiroDoc neverSaved;
    neverSaved.GetSetup().SetOption(VSetup::OptAutosave, TRUE);
    neverSaved.SetPathName(m_path.c_str(), FALSE);
    neverSaved.SetModified();
    AfxClockAdvance(10 * kMinute);
    neverSaved.Autosave();

    std::unique_ptr<CKiroDoc> off = ChangedDatabase(1);
    off->GetSetup().SetOption(VSetup::OptAutosave, FALSE);
    AfxClockAdvance(10 * kMinute);
    off->Autosave();

    std::unique_ptr<CKiroDoc> suspended = ChangedDatabase(1);
    suspended->GetSetup().SetAutosaveSuspended(TRUE);
    AfxClockAdvance(10 * kMinute);
    suspended->Autosave();

    // None of the four cases leaves a file behind, and the log shows that autosaving was refused.
    EXPECT_FALSE(std::filesystem::exists(m_autosave));
    EXPECT_TRUE(Logged(log, "Note: Autosaving disabled"));
}

TEST_F(AutosaveTest, TheFileIsReplacedWholeAndAPathWithoutExtensionGetsTheSuffix)
{
    // A 1 MiB file of 'x' already lies at the autosave path. The autosave that follows is smaller
    // and does not end in 'x', so the old file is replaced whole rather than overwritten from its
    // start with its tail left over.
    WriteBytes(m_autosave, std::vector<BYTE>(1 << 20, 'x'));
    std::unique_ptr<CKiroDoc> doc = ChangedDatabase(1);
    AfxClockAdvance(kMinute);
    doc->Autosave();
    std::vector<BYTE> written = ReadBytes(m_autosave);
    EXPECT_LT(written.size(), (size_t)(1 << 20));
    EXPECT_NE(written.back(), 'x');
    CKiroDoc reread;
    LoadFromBytes(reread, written);
    EXPECT_EQ(reread.GetBikeList().GetCount(), 2);

    // Only the file name's extension is replaced, and "___" is added when there is none. The dot
    // in "data.d" is left alone, and an empty path gives an empty result.
    EXPECT_EQ(CKiroDoc::MakeAutosavePath("/data/Log"), "/data/Log.___");
    EXPECT_EQ(CKiroDoc::MakeAutosavePath("/data.d/Log.kro"), "/data.d/Log.___");
    EXPECT_EQ(CKiroDoc::MakeAutosavePath(""), "");
}

TEST_F(AutosaveTest, AnAutosaveOnAFullDiskKeepsTheLastGoodFile)
{
    std::unique_ptr<CKiroDoc> doc = ChangedDatabase(1);
    AfxClockAdvance(kMinute);
    doc->Autosave();
    std::vector<BYTE> good = ReadBytes(m_autosave);
    // FillEveryList makes the database larger than the good file. Capping file size at good.size()
    // inside the block means the new autosave cannot fit. The limit ends with the block.
    FillEveryList(*doc);
    doc->SetModified();
    AfxClockAdvance(kMinute);
    {
        FileSizeLimit limit(good.size());
        doc->Autosave();
    }
    // The failed write leaves the last good file byte for byte, and the count does not rise.
    EXPECT_EQ(ReadBytes(m_autosave), good);
    EXPECT_EQ(doc->GetAutosaveCount(), 1);
}

// The timer ticks on while an autosave writes. A write that fails shows no box, starts no second
// write inside itself and leaves the last good autosave file as it was.
TEST_F(AutosaveTest, AFailingAutosaveShowsNothingRunsNothingInsideItselfAndKeepsTheLastGoodFile)
{
    std::string log = EnableLog();
    std::unique_ptr<CKiroDoc> doc = ChangedDatabase(1);
    AfxClockAdvance(kMinute);
    doc->Autosave();
    const std::vector<BYTE> good = ReadBytes(m_autosave);
    // Large enough that the archive writes to the file while the database is serialised.
    FillEveryList(*doc);
    for (int i = 0; i < 500; ++i)
        doc->GetBikeList().Insert(new VBike("Bike of a long and well kept list"));
    doc->SetModified();
    AfxClockAdvance(kMinute);

    // A write starts by opening a file whose name begins with ".Log.___" in the same folder.
    // rfind(prefix, 0) == 0 tests for that prefix, so writesStarted counts writes begun.
    const std::string temporaryPrefix = m_folder + "/.Log.___";
    int writesStarted = 0;
    bool ticked = false;
    AfxSetFileFaultHook([&](const char* call, LPCTSTR path) {
        const std::string file = path;
        if (std::string(call) == "open" && file.rfind(temporaryPrefix, 0) == 0)
            ++writesStarted;
        // Only writes that name the autosave path are failed. Every other call returns 0 and goes
        // through unharmed.
        if (std::string(call) != "write" || file != m_autosave)
            return 0;
        // On the first failed write the clock moves a minute and Autosave is called again from
        // inside the running one. The ticked flag keeps this from happening more than once.
        if (!ticked) {
            // A minute passes on the full disk and the view's timer asks again.
            ticked = true;
            AfxClockAdvance(kMinute);
            doc->Autosave();
        }
        // Every matching write fails as a full disk, through the outer call and any inner one.
        return ENOSPC;
    });
    doc->Autosave();
    AfxSetFileFaultHook(nullptr);
    EXPECT_TRUE(ticked);
    // One write started: the inner Autosave began none of its own while the outer one was running.
    EXPECT_EQ(writesStarted, 1);
    EXPECT_TRUE(ShownBoxes().empty());
    EXPECT_EQ(ReadBytes(m_autosave), good);
    EXPECT_EQ(doc->GetAutosaveCount(), 1);
    // The document does not stay quiet after the failure. The failure is reported only in the log,
    // as an archive exception.
    EXPECT_FALSE(doc->IsQuiet());
    EXPECT_TRUE(Logged(log, "Archive exception: "));

    // With room on the disk again, the next autosave replaces the file.
    doc->SetModified();
    AfxClockAdvance(kMinute);
    doc->Autosave();
    EXPECT_EQ(doc->GetAutosaveCount(), 2);
    CKiroDoc reread;
    LoadFromBytes(reread, ReadBytes(m_autosave));
    // The reread count equals the document's, including the 500 added bikes, so the file was
    // replaced in full.
    EXPECT_EQ(reread.GetBikeList().GetCount(), doc->GetBikeList().GetCount());
}

TEST_F(AutosaveTest, TheFileGoesWithASavedDatabaseAndStaysWithAnUnsavedOne)
{
    std::string log = EnableLog();
    std::unique_ptr<CKiroDoc> doc = ChangedDatabase(1);
    AfxClockAdvance(kMinute);
    doc->Autosave();
    ASSERT_TRUE(std::filesystem::exists(m_autosave));
    // Destroying a document that still has unsaved changes leaves its autosave file in place.
    doc.reset();
    EXPECT_TRUE(std::filesystem::exists(m_autosave));

    doc = ChangedDatabase(1);
    AfxClockAdvance(kMinute);
    doc->Autosave();
    // Saving after an autosave, then destroying the document, removes the file and logs the
    // deletion.
    ASSERT_TRUE(doc->OnSaveDocument(m_path.c_str()));
    doc.reset();
    EXPECT_FALSE(std::filesystem::exists(m_autosave));
    EXPECT_TRUE(Logged(log, "Deleting autosave file"));
}

} // namespace
