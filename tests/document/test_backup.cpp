// Backups beside the database: their rotation at every save in backup mode, counting and purging
// them, and going back to one through the restore dialog.
#include <QImage>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>

#include "core/VRevisionLevel.h"
#include "document/DocFileIds.h"
#include "document/DocumentStringIds.h"
#include "core/KiroStringIds.h"
#include "gui/afxtestdriver.h"
#include "manage/objects/DlgEditValue.h"
#include "tests/support/docfile_test_support.h"

using namespace docfile_test;

namespace {

int CountFiles(const std::string& folder)
{
    return (int)std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
}

std::vector<BYTE> Marker(int n) { return {'b', 'a', 'c', 'k', (BYTE)n}; }

class BackupTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        m_folder = core_test::TempFolder("backup");
        m_path = m_folder + "/Log.kro";
    }

    std::string Backup(int n, const char* base = "Log") const
    {
        char name[64];
        std::snprintf(name, sizeof name, "/%s_%3.3d.krb", base, n);
        return m_folder + name;
    }
    bool Exists(const std::string& path) const { return std::filesystem::exists(path); }

    // A database file at the path with one bike, and the backups with markers of their numbers.
    std::vector<BYTE> WriteDatabaseAndBackups(const std::string& path, const std::vector<int>& backups)
    {
        CKiroDoc old;
        old.GetBikeList().Insert(new VBike("Old bike"));
        EXPECT_TRUE(old.OnSaveDocument(path.c_str()));
        for (int n : backups)
            WriteBytes(Backup(n), Marker(n));
        return ReadBytes(path);
    }

    // Opens the database, puts it in backup mode with the level and saves it with a change.
    BOOL SaveInBackupMode(CKiroDoc& doc, const std::string& path, int level)
    {
        doc.GetSetup().SetOption(VSetup::OptBackup, TRUE);
        doc.GetSetup().SetBackupLevel(level);
        doc.GetBikeList().Insert(new VBike("New bike"));
        doc.SetModified();
        return doc.OnSaveDocument(path.c_str());
    }

    std::string m_folder;
    std::string m_path;
};

TEST_F(BackupTest, ASaveRotatesTheBackupsUpToTheLevelAndLeavesTheOthers)
{
    // What each backup holds after the save: 0 the old database, n the old backup n, -1 none.
    struct Case {
        int level;
        std::vector<int> before;
        std::map<int, int> after;
    };
    const Case cases[] = {
        {4, {1, 2, 3, 4}, {{1, 0}, {2, 1}, {3, 2}, {4, 3}, {5, -1}}},
        {2, {1, 2}, {{1, 0}, {2, 1}, {3, -1}}},
        {2, {5}, {{1, 0}, {2, -1}, {5, 5}}},
        {1, {}, {{1, 0}, {2, -1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        m_folder = core_test::TempFolder("rotation");
        m_path = m_folder + "/Log.kro";
        std::vector<BYTE> oldDatabase = WriteDatabaseAndBackups(m_path, c.before);
        CKiroDoc doc;
        doc.GetSetup().SetOption(VSetup::OptBackup, TRUE);
        doc.GetSetup().SetBackupLevel(c.level);
        ASSERT_TRUE(doc.OnSaveDocument(m_path.c_str()));
        for (const auto& [n, source] : c.after) {
            SCOPED_TRACE(n);
            if (source < 0)
                EXPECT_FALSE(Exists(Backup(n)));
            else
                EXPECT_EQ(ReadBytes(Backup(n)), source == 0 ? oldDatabase : Marker(source));
        }
        EXPECT_NE(ReadBytes(m_path), oldDatabase);
        EXPECT_EQ(doc.GetDatabasePath(), m_path.c_str());
        EXPECT_EQ(doc.GetBackupCount(), doc.CountBackups());
        EXPECT_EQ(doc.GetBackupCount(), (int)std::count_if(c.after.begin(), c.after.end(), [](auto& kept) {
                      return kept.second >= 0;
                  }));
    }
    EXPECT_TRUE(ShownBoxes().empty());
}

TEST_F(BackupTest, WithoutAFileOrWithoutBackupModeNothingRotates)
{
    CKiroDoc doc;
    doc.GetSetup().SetOption(VSetup::OptBackup, TRUE);
    ASSERT_TRUE(doc.OnSaveDocument(m_path.c_str()));
    EXPECT_EQ(CountFiles(m_folder), 1);
    // Saved, the file is the database's, with or without backups.
    EXPECT_EQ(doc.GetDatabasePath(), m_path.c_str());

    doc.GetSetup().SetOption(VSetup::OptBackup, FALSE);
    ASSERT_TRUE(doc.OnSaveDocument(m_path.c_str()));
    EXPECT_EQ(CountFiles(m_folder), 1);
    EXPECT_EQ(doc.GetBackupCount(), 0);
}

TEST_F(BackupTest, ASaveThatFailsHalfWayLosesNoFile)
{
    std::vector<BYTE> oldDatabase = WriteDatabaseAndBackups(m_path, {1, 2});
    CKiroDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(m_path.c_str()));
    FillEveryList(doc);
    BOOL saved;
    {
        FileSizeLimit limit(oldDatabase.size());
        saved = SaveInBackupMode(doc, m_path, 2);
    }
    EXPECT_FALSE(saved);
    EXPECT_EQ(ReadBytes(m_path), oldDatabase);
    EXPECT_EQ(ReadBytes(Backup(1)), Marker(1));
    EXPECT_EQ(ReadBytes(Backup(2)), Marker(2));
    EXPECT_EQ(CountFiles(m_folder), 3);
    EXPECT_TRUE(doc.IsModified());

    // With room on the disk the same save rotates and writes.
    ShownBoxes().clear();
    ASSERT_TRUE(doc.OnSaveDocument(m_path.c_str()));
    EXPECT_EQ(ReadBytes(Backup(1)), oldDatabase);
    EXPECT_EQ(ReadBytes(Backup(2)), Marker(1));
    CKiroDoc reread;
    ASSERT_TRUE(reread.OnOpenDocument(m_path.c_str()));
    EXPECT_EQ(reread.GetBikeList().GetCount(), 3);
}

TEST_F(BackupTest, ADatabaseOfAnotherExtensionIsBackedUpToo)
{
    std::string path = m_folder + "/Log.db";
    std::vector<BYTE> oldDatabase = WriteDatabaseAndBackups(path, {});
    CKiroDoc doc;
    ASSERT_TRUE(SaveInBackupMode(doc, path, 4));
    EXPECT_EQ(ReadBytes(Backup(1)), oldDatabase);
}

TEST_F(BackupTest, ABackupThatCannotMoveIsReportedAndTheDatabaseStays)
{
    std::vector<BYTE> oldDatabase = WriteDatabaseAndBackups(m_path, {1});
    // Backup 002 is a folder: backup 001 cannot take its place.
    std::filesystem::create_directory(Backup(2));
    CKiroDoc doc;
    EXPECT_FALSE(SaveInBackupMode(doc, m_path, 4));
    CString failed;
    failed.LoadString(IDS_BACKUP_FAILED);
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].text, std::string((LPCTSTR)failed) + "\n'" + Backup(1) + "' could not be saved: File exists.");
    EXPECT_EQ(ShownBoxes()[0].type & MB_ICONMASK, MB_ICONWARNING);
    // Without a backup of it the old database keeps its place, and the changes stay unsaved.
    EXPECT_EQ(ReadBytes(m_path), oldDatabase);
    EXPECT_EQ(ReadBytes(Backup(1)), Marker(1));
    EXPECT_TRUE(std::filesystem::is_directory(Backup(2)));
    EXPECT_EQ(CountFiles(m_folder), 3);
    EXPECT_TRUE(doc.IsModified());
}

TEST_F(BackupTest, PurgingDeletesTheOldestBackupsDownToTheKeepCount)
{
    struct Case {
        std::vector<int> backups;
        int keep;
        std::vector<int> left;
        const char* message;
    };
    const Case cases[] = {
        {{1, 2, 3, 4, 5, 6}, 2, {1, 2}, "4 database files deleted."},
        {{1, 2, 5}, 2, {1, 2}, "1 database files deleted."},
        {{1, 2}, 2, {1, 2}, "0 database files deleted."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        m_folder = core_test::TempFolder("purge");
        m_path = m_folder + "/Log.kro";
        WriteDatabaseAndBackups(m_path, c.backups);
        CKiroDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(m_path.c_str()));
        EXPECT_EQ(doc.GetBackupCount(), (int)c.backups.size());
        ShownBoxes().clear();
        EXPECT_EQ(doc.PurgeBackups(c.keep), (int)(c.backups.size() - c.left.size()));
        ASSERT_EQ(ShownBoxes().size(), 1u);
        EXPECT_EQ(ShownBoxes()[0].text, c.message);
        EXPECT_EQ(ShownBoxes()[0].type & MB_ICONMASK, MB_ICONINFORMATION);
        for (int n = 1; n <= 6; ++n)
            EXPECT_EQ(Exists(Backup(n)), std::count(c.left.begin(), c.left.end(), n) == 1) << n;
        EXPECT_EQ(doc.GetBackupCount(), (int)c.left.size());
    }
}

TEST_F(BackupTest, ThePurgeCommandAsksForTheKeepCountWithinTheBackupsPresent)
{
    struct Case {
        const char* typed;   // null: cancel
        std::vector<int> left;
        const char* message;
    };
    const Case cases[] = {
        {nullptr, {1, 2, 3, 4, 5, 6}, nullptr},
        {"5", {1, 2, 3, 4, 5}, "1 database files deleted."},
        {"99", {1, 2, 3}, "3 database files deleted."},   // refused: the 3 shown stays
        {"0", {1, 2, 3}, "3 database files deleted."},
        {"", {1}, "5 database files deleted."},           // nothing typed: the least there may be
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed ? c.typed : "cancel");
        WriteDatabaseAndBackups(m_path, {1, 2, 3, 4, 5, 6});
        CKiroDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(m_path.c_str()));
        AfxTestDriver driver;
        AfxDialogScript& script = driver.OnDialog(IDD_EDIT_VALUE).Do([&](AfxDialogView& view) {
            EXPECT_NE(dynamic_cast<CRangeEdit*>(view.Control(IDC_EDIT_VALUE)), nullptr);
            EXPECT_FALSE(view.Render().isNull());
            EXPECT_EQ(view.Caption(), "Purge database files");
            EXPECT_EQ(view.Text(IDC_EDIT_VALUE_PROMPT), "&Keep count:");
            EXPECT_EQ(view.Text(IDC_EDIT_VALUE_RANGE), "Range:\n1 - 6");
            EXPECT_EQ(view.Text(IDC_EDIT_VALUE), "3");
        });
        if (c.typed)
            script.SetText(IDC_EDIT_VALUE, c.typed).Click(IDOK);
        else
            script.Click(IDCANCEL);
        if (c.message)
            driver.OnMessageBox(c.message).Answer(IDOK);
        doc.OnPurge();
        EXPECT_EQ(driver.DialogsRun(), std::vector<UINT>{IDD_EDIT_VALUE});
        EXPECT_EQ(driver.MessageBoxes().size(), c.message ? 1u : 0u);
        for (int n = 1; n <= 6; ++n)
            EXPECT_EQ(Exists(Backup(n)), std::count(c.left.begin(), c.left.end(), n) == 1) << n;
    }
}

TEST_F(BackupTest, ThePurgeCommandCountsTheBackupsOnDiskNow)
{
    WriteDatabaseAndBackups(m_path, {});
    CKiroDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(m_path.c_str()));
    for (int n = 1; n <= 4; ++n)
        WriteBytes(Backup(n), Marker(n));   // made after the database was opened
    AfxTestDriver driver;
    driver.OnDialog(IDD_EDIT_VALUE)
        .Do([](AfxDialogView& view) { EXPECT_EQ(view.Text(IDC_EDIT_VALUE_RANGE), "Range:\n1 - 4"); })
        .Click(IDOK);
    driver.OnMessageBox("2 database files deleted.").Answer(IDOK);
    doc.OnPurge();
    EXPECT_TRUE(Exists(Backup(2)));
    EXPECT_FALSE(Exists(Backup(3)));
}

class RestoreTest : public BackupTest {
protected:
    // The database saved three times in backup mode: backup 002 holds one bike, 001 two.
    void SaveThreeVersions(CKiroDoc& doc)
    {
        doc.GetSetup().SetOption(VSetup::OptBackup, TRUE);
        for (int bikes = 1; bikes <= 3; ++bikes) {
            CString name;
            name.Format("Bike %d", bikes);
            doc.GetBikeList().Insert(new VBike(name));
            doc.SetModified();
            ASSERT_TRUE(doc.OnSaveDocument(m_path.c_str()));
        }
        ASSERT_EQ(doc.GetBackupCount(), 2);
    }
};

TEST_F(RestoreTest, TheDialogListsTheBackupsOfThisDatabaseAndTheChosenOneReplacesIt)
{
    CKiroDoc doc;
    SaveThreeVersions(doc);
    // A backup of another database beside this one is not offered.
    CKiroDoc other;
    ASSERT_TRUE(other.OnSaveDocument((m_folder + "/Other.kro").c_str()));
    std::filesystem::copy_file(m_folder + "/Other.kro", Backup(3));
    doc.RecountBackups();
    WORD opens = doc.GetValueList().GetWord(1, ID_FILE_OPEN, 0);

    AfxTestDriver driver;
    driver.OnDialog(IDD_RESTORE_BACKUP)
        .Do([&](AfxDialogView& view) {
            EXPECT_EQ(view.Text(IDC_RESTORE_LABEL), "2 backup files");
            EXPECT_EQ(view.Columns(IDC_RESTORE_LIST), (std::vector<CString>{"#", "Saved", "Version", "Level"}));
            ASSERT_EQ(view.RowCount(IDC_RESTORE_LIST), 2);
            CString saved = VDate(21, 6, 2018).Format(KiroApp().GetSetup()->GetDateFormatString());
            EXPECT_EQ(view.Row(IDC_RESTORE_LIST, 0), (std::vector<CString>{"1", saved, "2", std::to_string(VRevisionLevel::CurrentRevision).c_str()}));
            EXPECT_EQ(view.Row(IDC_RESTORE_LIST, 1), (std::vector<CString>{"2", saved, "1", std::to_string(VRevisionLevel::CurrentRevision).c_str()}));
            EXPECT_FALSE(view.IsEnabled(IDOK));
        })
        .ClickRow(IDC_RESTORE_LIST, 1)
        .Click(IDOK);
    CString confirm;
    confirm.LoadString(IDS_CONFIRM_RESTORE);
    driver.OnMessageBox(confirm).Answer(IDYES);
    doc.OnRestoreToBackup();

    EXPECT_EQ(driver.MessageBoxes().back().type, (UINT)(MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2));
    ASSERT_EQ(doc.GetBikeList().GetCount(), 1);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetDatabasePath(), m_path.c_str());
    EXPECT_EQ(doc.GetSetup().GetDatabaseDirectory(), (m_folder + "/").c_str());
    EXPECT_EQ(doc.GetValueList().GetWord(1, ID_FILE_OPEN, 0), opens);
}

TEST_F(RestoreTest, NoToTheQuestionKeepsTheDialogOpenWithoutAChoice)
{
    CKiroDoc doc;
    SaveThreeVersions(doc);
    AfxTestDriver driver;
    driver.OnDialog(IDD_RESTORE_BACKUP)
        .ClickRow(IDC_RESTORE_LIST, 0)
        .Click(IDOK)
        .Do([](AfxDialogView& view) { EXPECT_FALSE(view.IsEnabled(IDOK)); })
        .Click(IDCANCEL);
    driver.OnMessageBox().Answer(IDNO);
    doc.OnRestoreToBackup();
    EXPECT_EQ(doc.GetBikeList().GetCount(), 3);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(RestoreTest, AnUnreadableBackupStopsTheScan)
{
    CKiroDoc doc;
    SaveThreeVersions(doc);
    WriteBytes(Backup(1), {});
    AfxTestDriver driver;
    driver.OnDialog(IDD_RESTORE_BACKUP)
        .Do([](AfxDialogView& view) {
            EXPECT_TRUE(view.Columns(IDC_RESTORE_LIST).empty());
            EXPECT_EQ(view.RowCount(IDC_RESTORE_LIST), 0);
        })
        .Click(IDCANCEL);
    // An empty file is no database, named in the message.
    CString notADatabase;
    AfxFormatString1(notADatabase, IDS_DB_NOT_A_DATABASE, "Log_001.krb");
    driver.OnMessageBox(notADatabase);
    driver.OnMessageBox("Error: Failed to scan for backup files.");
    doc.OnRestoreToBackup();
    EXPECT_EQ(driver.MessageBoxes().back().type & MB_ICONMASK, MB_ICONERROR);
}

TEST_F(RestoreTest, ABackupThatDoesNotReadLeavesTheOpenDatabase)
{
    CKiroDoc doc;
    SaveThreeVersions(doc);
    std::vector<BYTE> damaged = ReadBytes(Backup(1));
    damaged.resize(damaged.size() - 8);
    WriteBytes(Backup(1), damaged);
    ShownBoxes().clear();

    EXPECT_FALSE(doc.RestoreFromBackup(Backup(1).c_str()));
    ASSERT_EQ(ShownBoxes().size(), 1u);
    CString cutShort;
    AfxFormatString2(cutShort, IDS_DB_INCOMPLETE, "Log_001.krb", "other data");
    EXPECT_EQ(ShownBoxes()[0].text, (LPCTSTR)cutShort);
    EXPECT_EQ(doc.GetBikeList().GetCount(), 3);
    EXPECT_FALSE(doc.IsModified());
}

} // namespace
