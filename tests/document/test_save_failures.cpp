// A save that fails at any file call, or is killed before one, loses nothing: the database and
// its backups stay as they were (or the save completes), the user is told, and the document
// stays modified until a save really went through.
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <map>
#include <regex>

#include "afx/CFile.h"
#include "document/DocFileIds.h"
#include "document/DocumentStringIds.h"
#include "tests/support/document_test_support.h"

using namespace doc_test;

namespace {

using Snapshot = std::map<std::string, std::vector<BYTE>>;

// Every file in the folder, hidden ones included, with its bytes.
Snapshot TakeSnapshot(const std::string& folder)
{
    Snapshot files;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files[entry.path().filename().string()] = ReadBytes(entry.path().string());
    return files;
}

// Fails the one file call a test picks and writes down every call it is asked about, the
// temporary names without their random part, so that two runs of a save compare.
class FaultInjector {
public:
    explicit FaultInjector(const std::string& folder) : m_folder(folder)
    {
        AfxSetFileFaultHook([this](const char* call, LPCTSTR path) { return OnCall(call, path); });
    }
    ~FaultInjector() { AfxSetFileFaultHook(nullptr); }
    FaultInjector(const FaultInjector&) = delete;
    FaultInjector& operator=(const FaultInjector&) = delete;

    void FailAt(size_t index, int error)
    {
        m_failAt = index;
        m_error = error;
    }
    // The first call written down as this fails.
    void FailCall(const std::string& call, int error)
    {
        m_failCall = call;
        m_error = error;
    }
    // The process ends at once before the call, as if it were killed.
    void KillAt(size_t index) { m_killAt = index; }
    const std::vector<std::string>& Calls() const { return m_calls; }

private:
    int OnCall(const char* call, LPCTSTR path)
    {
        static const std::regex temporary(R"(\.~[a-z0-9]{6}$)");
        std::string name = path == m_folder ? std::string("<folder>") : std::string(AfxPathFileName(path).view());
        m_calls.push_back(std::string(call) + " " + std::regex_replace(name, temporary, ".~*"));
        size_t index = m_calls.size() - 1;
        if (index == m_killAt)
            ::_exit(0);
        if (index == m_failAt || m_calls.back() == m_failCall) {
            m_failCall.clear();
            return m_error;
        }
        return 0;
    }

    std::string m_folder;
    std::vector<std::string> m_calls;
    size_t m_failAt = SIZE_MAX;
    size_t m_killAt = SIZE_MAX;
    std::string m_failCall;
    int m_error = 0;
};

class SaveFailureTest : public DocumentTest {
protected:
    // The database holding three versions: itself with three bikes, backup 001 with two and
    // backup 002 with one; and beside them files that only look like the database's. Made once
    // and copied afresh for every case, so that each starts from the same bytes.
    void PrepareVersions()
    {
        if (m_versions.empty()) {
            m_folder = core_test::TempFolder("versions");
            m_path = m_folder + "/Log.kro";
            CKiroDoc doc;
            doc.GetSetup().SetOption(VSetup::OptBackup, TRUE);
            doc.GetSetup().SetBackupLevel(2);
            for (int bikes = 1; bikes <= 3; ++bikes) {
                doc.GetBikeList().Insert(new VBike("Bike"));
                doc.SetModified();
                ASSERT_TRUE(doc.OnSaveDocument(m_path.c_str()));
            }
            WriteBytes(m_folder + "/Log.kro.bak", {'b'});
            WriteBytes(m_folder + "/.Log.kro.~notes", {'n'});
            WriteBytes(m_folder + "/.Other.kro.~abc123", {'o'});
            m_versions = TakeSnapshot(m_folder);
        }
        m_folder = core_test::TempFolder("save");
        m_path = m_folder + "/Log.kro";
        for (const auto& [name, bytes] : m_versions)
            WriteBytes(m_folder + "/" + name, bytes);
        ShownBoxes().clear();
    }

    // Opens the database and adds a bike, to be saved with backups kept or not.
    void OpenAndChange(CKiroDoc& doc, bool backups)
    {
        EXPECT_TRUE(doc.OnOpenDocument(m_path.c_str()));
        doc.GetSetup().SetOption(VSetup::OptBackup, backups);
        doc.GetBikeList().Insert(new VBike("Bike"));
        doc.SetModified();
    }
    BOOL SaveChange(CKiroDoc& doc, bool backups)
    {
        OpenAndChange(doc, backups);
        return doc.OnSaveDocument(m_path.c_str());
    }

    int BikesIn(const std::string& path)
    {
        CKiroDoc doc;
        return doc.OnOpenDocument(path.c_str()) ? (int)doc.GetBikeList().GetCount() : -1;
    }
    std::string Backup(int n) const { return m_folder + "/Log_00" + std::to_string(n) + ".krb"; }

    Snapshot m_versions;
    std::string m_folder;
    std::string m_path;
};

TEST_F(SaveFailureTest, AFailureAtAnyFileCallLeavesEveryFileAsItWasOrCompletesTheSave)
{
    for (bool backups : {true, false}) {
        SCOPED_TRACE(backups ? "backups" : "no backups");
        // The calls of a save that goes through, and what it leaves.
        PrepareVersions();
        const Snapshot before = TakeSnapshot(m_folder);
        std::vector<std::string> calls;
        {
            CKiroDoc doc;
            OpenAndChange(doc, backups);
            FaultInjector faults(m_folder);
            ASSERT_TRUE(doc.OnSaveDocument(m_path.c_str()));
            calls = faults.Calls();
        }
        const Snapshot saved = TakeSnapshot(m_folder);
        EXPECT_NE(saved, before);
        auto replaced = std::find(calls.begin(), calls.end(), "rename .Log.kro.~*");
        ASSERT_NE(replaced, calls.end());
        if (backups) {
            // The rotation runs between the complete new file and its rename.
            for (const char* step : {"rename Log_002.krb", "rename Log_001.krb", "link Log.kro"})
                EXPECT_NE(std::find(calls.begin(), replaced, step), replaced) << step;
        }

        for (size_t i = 0; i < calls.size(); ++i) {
            SCOPED_TRACE(calls[i]);
            PrepareVersions();
            CKiroDoc doc;
            OpenAndChange(doc, backups);
            BOOL result;
            {
                FaultInjector faults(m_folder);
                faults.FailAt(i, calls[i].starts_with("write") ? ENOSPC : EIO);
                result = doc.OnSaveDocument(m_path.c_str());
                ASSERT_GT(faults.Calls().size(), i);
                ASSERT_EQ(faults.Calls()[i], calls[i]);
            }
            const Snapshot after = TakeSnapshot(m_folder);
            bool beforeTheRename = i <= (size_t)(replaced - calls.begin());
            // The folder's sync comes after the rename: the new file is there, but not surely.
            bool folderSync = calls[i].ends_with(" <folder>");
            EXPECT_EQ(after, beforeTheRename ? before : saved);
            EXPECT_EQ(result, !beforeTheRename && !folderSync);
            EXPECT_EQ(doc.IsModified(), !result);
            EXPECT_EQ(ShownBoxes().size(), result ? 0u : 1u);
        }
    }
}

TEST_F(SaveFailureTest, FailedSavesInARowLoseNoBackup)
{
    // Failing after the rotation, and during it.
    for (const char* failing : {"rename .Log.kro.~*", "link Log.kro"}) {
        SCOPED_TRACE(failing);
        PrepareVersions();
        CKiroDoc doc;
        for (int attempt = 0; attempt < 2; ++attempt) {
            FaultInjector faults(m_folder);
            faults.FailCall(failing, EIO);
            EXPECT_FALSE(attempt == 0 ? SaveChange(doc, true) : doc.OnSaveDocument(m_path.c_str()));
        }
        EXPECT_TRUE(doc.OnSaveDocument(m_path.c_str()));
        EXPECT_EQ(BikesIn(m_path), 4);
        EXPECT_EQ(BikesIn(Backup(1)), 3);
        EXPECT_EQ(BikesIn(Backup(2)), 2);
    }
}

TEST_F(SaveFailureTest, ASaveKilledBeforeAnyCallLeavesAReadableDatabaseAndTheNextSaveTidiesUp)
{
    PrepareVersions();
    const Snapshot lookalikes = {{".Log.kro.~notes", {'n'}}, {".Other.kro.~abc123", {'o'}}, {"Log.kro.bak", {'b'}}};
    size_t count;
    {
        CKiroDoc doc;
        OpenAndChange(doc, true);
        FaultInjector faults(m_folder);
        ASSERT_TRUE(doc.OnSaveDocument(m_path.c_str()));
        count = faults.Calls().size();
    }
    for (size_t i = 0; i < count; ++i) {
        SCOPED_TRACE(i);
        PrepareVersions();
        CKiroDoc doc;
        OpenAndChange(doc, true);
        pid_t child = ::fork();
        if (child == 0) {
            FaultInjector faults(m_folder);
            faults.KillAt(i);
            doc.OnSaveDocument(m_path.c_str());
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the save ran past its calls";
        int bikes = BikesIn(m_path);
        EXPECT_TRUE(bikes == 3 || bikes == 4) << bikes;

        std::vector<BYTE> last = ReadBytes(m_path);
        CKiroDoc next;
        ASSERT_TRUE(SaveChange(next, true));
        EXPECT_EQ(ReadBytes(Backup(1)), last);
        const Snapshot after = TakeSnapshot(m_folder);
        for (const auto& [name, bytes] : after)
            EXPECT_FALSE(std::regex_match(name, std::regex(R"(\.Log\.kro\.~[a-z0-9]{6})"))) << name;
        for (const auto& [name, bytes] : lookalikes)
            EXPECT_EQ(after.count(name) ? after.at(name) : std::vector<BYTE>(), bytes) << name;
    }
}

} // namespace
