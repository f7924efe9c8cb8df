/*
 * These tests exercise the file layer against a real scratch folder (AfxTempFolder) per test:
 * opening, reading, seeking and writing plain files, in-memory files, line-oriented text files,
 * directory search with wildcard patterns, path helpers and the temp-folder lookup. CatchFileError
 * turns a thrown CFileException pointer into a plain value and frees it, so every failure case can
 * be checked by its cause, OS error and file name. Faults are produced by real conditions (missing
 * paths, /dev/full, dropped rights) and by scoped helpers such as FileSizeLimit and the hook set
 * with AfxSetFileFaultHook, which is cleared again inside the test. The CSafeFile tests check that
 * writes go to a side file and reach the target name only through Close.
 */
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "afx/CFile.h"
#include "afx/afx_exceptions.h"
#include "afx_temp_folder.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/unprivileged_scope.h"

namespace {

// The cause defaults to none, so a result from an action that threw nothing reads as none.
struct CaughtFileError {
    int cause = CFileException::none;
    LONG osError = 0;
    CString fileName;
};

// The action runs inside a handler for CFileException thrown by pointer. The cause, OS error and
// name are copied out before Delete frees the object. Exceptions of any other type pass through to
// the test.
template <typename Action>
CaughtFileError CatchFileError(Action&& action)
{
    CaughtFileError caught;
    try {
        action();
    } catch (CFileException* e) {
        caught = {e->m_cause, e->m_lOsError, e->m_strFileName};
        e->Delete();
    }
    return caught;
}

// ReadString is called until it returns false, and each line is stored without its line ending.
std::vector<std::string> ReadAllLines(CStdioFile& file)
{
    std::vector<std::string> lines;
    CString line;
    while (file.ReadString(line))
        lines.push_back(line.GetString());
    return lines;
}

} // namespace

TEST(CFileTest, OpenFailuresFillTheExceptionWithTheCause)
{
    AfxTempFolder dir;
    dir.Write("plain", "x");
    ::mkdir(dir.Path("folder").c_str(), 0755);
    struct Case {
        std::string path;
        UINT flags;
        int cause;
        int osError;
    };
    // Each row pairs a failing path with the expected cause and errno. A path under the regular
    // file "plain" fails with ENOTDIR (badPath), a 300-character name fails with ENAMETOOLONG
    // (badPath), and reading a folder fails with EISDIR (accessDenied).
    const std::vector<Case> cases = {
        {dir.Path("missing"), CFile::modeRead, CFileException::fileNotFound, ENOENT},
        {dir.Path("nofolder/new"), CFile::modeCreate | CFile::modeWrite, CFileException::fileNotFound, ENOENT},
        {dir.Path("plain/below"), CFile::modeRead, CFileException::badPath, ENOTDIR},
        {dir.Path(std::string(300, 'n')), CFile::modeRead, CFileException::badPath, ENAMETOOLONG},
        {dir.Path("folder"), CFile::modeRead, CFileException::accessDenied, EISDIR},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        CFile file;
        // With an exception object passed in, Open reports failure through its return value and
        // fills the object instead of throwing.
        CFileException error;
        EXPECT_FALSE(file.Open(c.path.c_str(), c.flags, &error));
        EXPECT_FALSE(file.IsOpen());
        EXPECT_EQ(error.m_cause, c.cause);
        EXPECT_EQ(error.m_lOsError, c.osError);
        EXPECT_STREQ(error.m_strFileName, c.path.c_str());
        // The path constructor throws the same.
        CaughtFileError thrown = CatchFileError([&] { CFile opened(c.path.c_str(), c.flags); });
        // The constructor taking a path has no return value, so it throws the same cause instead.
        EXPECT_EQ(thrown.cause, c.cause);
    }
}

TEST(CFileTest, OpenWithoutWriteRightIsAccessDenied)
{
    AfxTempFolder dir;
    dir.Write("locked", "x");
    ::chmod(dir.Path().c_str(), 0755);
    ::chmod(dir.Path("locked").c_str(), 0444);
    // The folder was opened to 0755 above so the dropped user can still reach the 0444 file. Root
    // ignores permission bits, so the test is skipped if the rights cannot be given up.
    UnprivilegedScope user;
    if (!user.Works())
        GTEST_SKIP() << "root could not give up its rights";
    CFileException error;
    CFile file;
    EXPECT_FALSE(file.Open(dir.Path("locked").c_str(), CFile::modeWrite, &error));
    EXPECT_EQ(error.m_cause, CFileException::accessDenied);
}

TEST(CFileTest, ReadGivesAShortCountAtTheEnd)
{
    AfxTempFolder dir;
    dir.Write("data", "0123456789");
    CFile file(dir.Path("data").c_str(), CFile::modeRead);
    char buffer[64];
    EXPECT_EQ(file.GetLength(), 10u);
    // The trace: length 10, a read of 4 leaves the position at 4, a request for 64 bytes yields
    // the remaining 6, and a further read yields 0. Seek(-3, end) lands at 7 and three bytes
    // remain.
    EXPECT_EQ(file.Read(buffer, 4), 4u);
    EXPECT_EQ(file.GetPosition(), 4u);
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 6u);
    EXPECT_EQ(std::string(buffer, 6), "456789");
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 0u);
    EXPECT_EQ(file.Seek(-3, CFile::end), 7u);
    EXPECT_EQ(file.Read(buffer, sizeof buffer), 3u);
    // A seek to before the start throws badSeek instead of clamping.
    EXPECT_EQ(CatchFileError([&] { file.Seek(-1, CFile::begin); }).cause, CFileException::badSeek);
}

TEST(CFileTest, CreateTruncatesUnlessNoTruncate)
{
    AfxTempFolder dir;
    dir.Write("data", "old contents");
    {
        // modeNoTruncate keeps the old bytes despite modeCreate, and SeekToEnd makes the write an
        // append.
        CFile file(dir.Path("data").c_str(), CFile::modeCreate | CFile::modeNoTruncate | CFile::modeWrite);
        file.SeekToEnd();
        file.Write("+", 1);
    }
    EXPECT_EQ(dir.Read("data"), "old contents+");
    {
        // Without modeNoTruncate the file is emptied on open. The explicit Close leaves the
        // destructor nothing to do.
        CFile file(dir.Path("data").c_str(), CFile::modeCreate | CFile::modeWrite);
        file.Write("new", 3);
        file.Close();
    }
    EXPECT_EQ(dir.Read("data"), "new");
}

TEST(CFileTest, WriteOnAFullDiskThrowsDiskFull)
{
    // Every write to /dev/full fails with ENOSPC, which must map to diskFull.
    if (::access("/dev/full", W_OK) != 0)
        GTEST_SKIP() << "no /dev/full";
    CFile file("/dev/full", CFile::modeWrite);
    CaughtFileError caught = CatchFileError([&] { file.Write("x", 1); });
    EXPECT_EQ(caught.cause, CFileException::diskFull);
    EXPECT_EQ(caught.osError, ENOSPC);
}

TEST(CFileTest, AShortWriteThrowsDiskFull)
{
    AfxTempFolder dir;
    CFile file(dir.Path("big").c_str(), CFile::modeCreate | CFile::modeWrite);
    std::string block(16384, 'b');
    CaughtFileError caught;
    {
        // The 16384-byte write is made while the limit object is alive. It must end in diskFull
        // naming the file, not in a silent partial write.
        FileSizeLimit limit(4096);
        caught = CatchFileError([&] { file.Write(block.data(), (UINT)block.size()); });
    }
    EXPECT_EQ(caught.cause, CFileException::diskFull);
    EXPECT_STREQ(caught.fileName, dir.Path("big").c_str());
}

TEST(CFileTest, RenameRefusesAnExistingTarget)
{
    AfxTempFolder dir;
    dir.Write("old", "old");
    dir.Write("taken", "taken");

    // Unlike a plain POSIX rename, an existing target is refused with accessDenied, and both files
    // keep their contents.
    CaughtFileError existing = CatchFileError([&] { CFile::Rename(dir.Path("old").c_str(), dir.Path("taken").c_str()); });
    EXPECT_EQ(existing.cause, CFileException::accessDenied);
    EXPECT_EQ(dir.Read("old"), "old");
    EXPECT_EQ(dir.Read("taken"), "taken");

    CaughtFileError missing = CatchFileError([&] { CFile::Rename(dir.Path("none").c_str(), dir.Path("free").c_str()); });
    EXPECT_EQ(missing.cause, CFileException::fileNotFound);

    CFile::Rename(dir.Path("old").c_str(), dir.Path("free").c_str());
    EXPECT_FALSE(dir.Exists("old"));
    EXPECT_EQ(dir.Read("free"), "old");
}

TEST(CFileTest, RemoveThrowsForMissingFilesAndFolders)
{
    AfxTempFolder dir;
    dir.Write("file", "x");
    ::mkdir(dir.Path("folder").c_str(), 0755);
    CFile::Remove(dir.Path("file").c_str());
    EXPECT_FALSE(dir.Exists("file"));
    EXPECT_EQ(CatchFileError([&] { CFile::Remove(dir.Path("file").c_str()); }).cause, CFileException::fileNotFound);
    // A folder is not removed; the call reports accessDenied and the folder stays.
    EXPECT_EQ(CatchFileError([&] { CFile::Remove(dir.Path("folder").c_str()); }).cause, CFileException::accessDenied);
    EXPECT_TRUE(dir.Exists("folder"));
}

TEST(CFileTest, GetStatusReportsSizeTimesAndAttributes)
{
    AfxTempFolder dir;
    dir.Write("data.kro", "12345");
    dir.Write(".hidden", "");
    ::mkdir(dir.Path("folder").c_str(), 0755);
    // utimensat takes the access time first and the modification time second, both in seconds
    // since the epoch.
    struct timespec times[2] = {{1000000000, 0}, {1200000000, 0}};
    ::utimensat(AT_FDCWD, dir.Path("data.kro").c_str(), times, 0);

    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(dir.Path("data.kro").c_str(), status));
    EXPECT_EQ(status.m_size, 5u);
    EXPECT_EQ(status.m_mtime.GetTime(), 1200000000);
    EXPECT_EQ(status.m_atime.GetTime(), 1000000000);
    // A plain file with a visible name reports only the archive attribute.
    EXPECT_EQ(status.m_attribute, CFile::archive);
    EXPECT_STREQ(status.m_szFullName, dir.Path("data.kro").c_str());

    // The full name comes back with "folder/.." resolved. A leading dot in the name adds the
    // hidden attribute.
    ASSERT_TRUE(CFile::GetStatus(dir.Path("folder/../.hidden").c_str(), status));
    EXPECT_EQ(status.m_attribute, CFile::archive | CFile::hidden);
    EXPECT_STREQ(status.m_szFullName, dir.Path(".hidden").c_str());
    ASSERT_TRUE(CFile::GetStatus(dir.Path("folder").c_str(), status));
    // A folder reports the directory attribute alone, without archive.
    EXPECT_EQ(status.m_attribute, CFile::directory);
    EXPECT_FALSE(CFile::GetStatus(dir.Path("missing").c_str(), status));

    CFile file(dir.Path("data.kro").c_str(), CFile::modeRead);
    CFileStatus member;
    ASSERT_TRUE(file.GetStatus(member));
    EXPECT_EQ(member.m_size, 5u);
    EXPECT_EQ(member.m_mtime.GetTime(), 1200000000);
    // The file name is the last path component, and the title is that name without its extension.
    EXPECT_EQ(file.GetFileName(), "data.kro");
    EXPECT_EQ(file.GetFileTitle(), "data");
}

TEST(CMemFileTest, ReadsWritesAndSeeksInMemory)
{
    CMemFile file;
    file.Write("abcdef", 6);
    // The trace: six bytes are written, the seek goes to 2, and a read of 8 gets the 4 bytes
    // "cdef".
    EXPECT_EQ(file.Seek(2, CFile::begin), 2u);
    char buffer[8] = {};
    EXPECT_EQ(file.Read(buffer, 8), 4u);
    EXPECT_EQ(std::string(buffer, 4), "cdef");
    // Writing past the end leaves zeros in the gap.
    file.Seek(2, CFile::end);
    file.Write("z", 1);
    // Seek(2, end) puts the position at 8, so writing 'z' makes the length 9 with bytes 6 and 7
    // zero.
    EXPECT_EQ(file.GetLength(), 9u);
    EXPECT_EQ(file.Data()[7], 0);
    // From position 9, -10 would land at -1, so the seek throws badSeek.
    EXPECT_EQ(CatchFileError([&] { file.Seek(-10, CFile::current); }).cause, CFileException::badSeek);
    file.SetLength(3);
    // Shrinking below the position pulls the position back to the new length.
    EXPECT_EQ(file.GetPosition(), 3u);
}

TEST(CStdioFileTest, ReadStringAcceptsCrLfAndLf)
{
    AfxTempFolder dir;
    dir.Write("mixed", "one\r\ntwo\n\nlast\r");
    dir.Write("ended", "a\nb\n");
    CStdioFile mixed(dir.Path("mixed").c_str(), CFile::modeRead);
    // CRLF, LF, an empty line and a final lone CR all end lines. In "ended" the trailing newline
    // does not produce an extra empty line.
    EXPECT_EQ(ReadAllLines(mixed), (std::vector<std::string>{"one", "two", "", "last"}));
    CStdioFile ended(dir.Path("ended").c_str(), CFile::modeRead);
    EXPECT_EQ(ReadAllLines(ended), (std::vector<std::string>{"a", "b"}));
}

TEST(CStdioFileTest, TextModeWritesCrLf)
{
    AfxTempFolder dir;
    {
        CStdioFile text(dir.Path("text").c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeText);
        text.WriteString("a\nb\n");
        CStdioFile binary(dir.Path("binary").c_str(), CFile::modeCreate | CFile::modeWrite | CFile::typeBinary);
        binary.WriteString("a\nb\n");
    }
    // typeText turns each "\n" into "\r\n" on write; typeBinary writes the bytes unchanged.
    EXPECT_EQ(dir.Read("text"), "a\r\nb\r\n");
    EXPECT_EQ(dir.Read("binary"), "a\nb\n");
}

TEST(CStdioFileTest, PositionFollowsTheLinesRead)
{
    AfxTempFolder dir;
    dir.Write("lines", "first\nsecond\n");
    CStdioFile file(dir.Path("lines").c_str(), CFile::modeReadWrite | CFile::typeBinary);
    CString line;
    ASSERT_TRUE(file.ReadString(line));
    // After "first\n" the position is 6, the byte just after the consumed line, so the write
    // overwrites "second" exactly.
    EXPECT_EQ(file.GetPosition(), 6u);
    file.Write("SECOND", 6);
    file.SeekToBegin();
    EXPECT_EQ(ReadAllLines(file), (std::vector<std::string>{"first", "SECOND"}));
}

TEST(CFileFindTest, NextFileIsFalseOnTheLastEntryWhichTheLoopStillHandles)
{
    AfxTempFolder dir;
    for (const char* name : {"b.krb", "A.KRB", "c.krb", "note.txt"})
        dir.Write(name, name);
    CFileFind finder;
    std::vector<std::string> names;
    std::vector<BOOL> results;
    // FindFile only starts the search. Each FindNextFile moves to an entry and returns whether
    // more follow, so the last entry comes with FALSE but the loop body still reads it.
    BOOL working = finder.FindFile((dir.Path() + "/*.krb").c_str());
    while (working) {
        working = finder.FindNextFile();
        results.push_back(working);
        names.push_back(finder.GetFileName().GetString());
    }
    // "A.KRB" matches "*.krb" although its case differs, and "note.txt" is left out.
    EXPECT_EQ(names, (std::vector<std::string>{"A.KRB", "b.krb", "c.krb"}));
    EXPECT_EQ(results, (std::vector<BOOL>{TRUE, TRUE, FALSE}));
    EXPECT_EQ(finder.GetFilePath(), CString((dir.Path() + "/c.krb").c_str()));
    // The length is the size of the current entry, c.krb, whose contents are its 5-byte name.
    EXPECT_EQ(finder.GetLength(), 5u);
}

TEST(CFileFindTest, PatternsMatchCaseInsensitively)
{
    AfxTempFolder dir;
    for (const char* name : {"Data.KRO", "data.kro.bak", "noext", "x1.txt", "x12.txt"})
        dir.Write(name, "");
    ::mkdir(dir.Path("sub").c_str(), 0755);
    struct Case {
        const char* pattern;
        std::vector<std::string> names;
    };
    const std::vector<Case> cases = {
        {"*.*", {".", "..", "Data.KRO", "data.kro.bak", "noext", "sub", "x1.txt", "x12.txt"}},
        {"*.kro", {"Data.KRO"}},
        {"x?.TXT", {"x1.txt"}},
        {"x*.txt", {"x1.txt", "x12.txt"}},
        {"DATA.kro", {"Data.KRO"}},
        {"*.none", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        CFileFind finder;
        std::vector<std::string> found;
        BOOL working = finder.FindFile((dir.Path() + "/" + c.pattern).c_str());
        while (working) {
            working = finder.FindNextFile();
            found.push_back(finder.GetFileName().GetString());
            // Only "sub" and the two dot entries count as directories.
            EXPECT_EQ(finder.IsDirectory(), found.back() == "sub" || finder.IsDots());
            EXPECT_EQ(finder.IsDots(), found.back() == "." || found.back() == "..");
        }
        EXPECT_EQ(found, c.names);
    }
    CFileFind finder;
    // A pattern in a missing folder finds nothing and returns FALSE.
    EXPECT_FALSE(finder.FindFile(dir.Path("missing/*.*").c_str()));
}

TEST(AfxMatchFilePatternTest, GlobRules)
{
    struct Case {
        const char* pattern;
        const char* name;
        bool match;
    };
    // '*' matches a leading dot, '?' matches one whole character such as the two-byte "ä", and
    // "a*b*c" must find a 'c' at the very end, which "aXbYbZ" lacks.
    const Case cases[] = {
        {"*.*", "noext", true},      {"*", ".hidden", true},       {"*.KRB", "x.krb", true},
        {"*.krb", "x.krb.old", false}, {"?.txt", "ä.txt", true}, {"a*b*c", "aXbYbZc", true},
        {"a*b*c", "aXbYbZ", false},  {"", "", true},                {"abc", "ab", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(AfxMatchFilePattern(c.pattern, c.name), c.match) << c.pattern << " / " << c.name;
}

TEST(AfxPathTest, HelpersAcceptStoredBackslashPaths)
{
    EXPECT_EQ(AfxPathNormalize("C:\\Kiro\\data.kro"), "C:/Kiro/data.kro");
    EXPECT_EQ(AfxPathJoin("/home/u", "a.kro"), "/home/u/a.kro");
    EXPECT_EQ(AfxPathJoin("/home/u/", "a.kro"), "/home/u/a.kro");
    // Join never doubles the separator, and a leading slash on the second part does not make it
    // replace the first.
    EXPECT_EQ(AfxPathJoin("/home/u/", "/a.kro"), "/home/u/a.kro");
    EXPECT_EQ(AfxPathJoin("", "a.kro"), "a.kro");
    EXPECT_EQ(AfxPathFolder("/home/u/a.kro"), "/home/u");
    EXPECT_EQ(AfxPathFolder("sub\\a.kro"), "sub");
    // A file in the root has "/" as its folder, and a bare name has an empty folder.
    EXPECT_EQ(AfxPathFolder("/a.kro"), "/");
    EXPECT_EQ(AfxPathFolder("a.kro"), "");
    EXPECT_EQ(AfxPathFileName("C:\\Kiro\\data.kro"), "data.kro");
    EXPECT_EQ(AfxPathFileName("/home/u/"), "");
    EXPECT_TRUE(AfxPathIsAbsolute("/home"));
    // A drive letter and a leading double backslash both count as absolute.
    EXPECT_TRUE(AfxPathIsAbsolute("C:\\Kiro.log"));
    EXPECT_TRUE(AfxPathIsAbsolute("\\\\server\\share"));
    EXPECT_FALSE(AfxPathIsAbsolute("data/x.kro"));
    EXPECT_FALSE(AfxPathIsAbsolute(""));
    EXPECT_EQ(AfxPathResolve("/db/", "maps\\a.gif"), "/db/maps/a.gif");
    EXPECT_EQ(AfxPathResolve("/db", "maps/a.gif"), "/db/maps/a.gif");
    // Absolute second parts are returned instead of being joined. A network path is converted to
    // forward slashes, while a drive path keeps its backslash.
    EXPECT_EQ(AfxPathResolve("/db/", "/x/a.gif"), "/x/a.gif");
    EXPECT_EQ(AfxPathResolve("/db/", "E:\\x.pdf"), "E:\\x.pdf");
    EXPECT_EQ(AfxPathResolve("/db/", "\\\\server\\a.gif"), "//server/a.gif");
}

TEST(AfxPathTest, TempFolderOrder)
{
    AfxScopedEnv temp("TEMP", "/t/temp");
    AfxScopedEnv tmp("TMP", "/t/tmp/");
    AfxScopedEnv tmpdir("TMPDIR", "/t/tmpdir");
    // The lookup order is TEMP, then TMP, then TMPDIR, then "/tmp/". An empty value is skipped,
    // and the result always ends in exactly one slash.
    EXPECT_EQ(AfxGetTempFolder(), "/t/temp/");
    ::unsetenv("TEMP");
    EXPECT_EQ(AfxGetTempFolder(), "/t/tmp/");
    ::setenv("TMP", "", 1);
    EXPECT_EQ(AfxGetTempFolder(), "/t/tmpdir/");
    ::unsetenv("TMPDIR");
    EXPECT_EQ(AfxGetTempFolder(), "/tmp/");
}

TEST(CSafeFileTest, ReplacesTheTargetOnlyOnClose)
{
    AfxTempFolder dir;
    dir.Write("db.kro", "old");
    ::chmod(dir.Path("db.kro").c_str(), 0640);
    CSafeFile file;
    ASSERT_TRUE(file.Open(dir.Path("db.kro").c_str(), CFile::modeCreate | CFile::modeWrite));
    file.Write("new contents", 12);
    // Until Close the data sits in a side file and the target keeps its old contents.
    EXPECT_EQ(dir.Read("db.kro"), "old");
    file.Close();
    EXPECT_EQ(dir.Read("db.kro"), "new contents");
    // After Close only the target is left, so the side file was renamed onto it, and the target's
    // 0640 mode is carried over.
    EXPECT_EQ(dir.CountEntries(), 1);
    struct stat st;
    ::stat(dir.Path("db.kro").c_str(), &st);
    EXPECT_EQ(st.st_mode & 07777, 0640u);

    // A target that does not exist yet is created the same way.
    CSafeFile fresh;
    ASSERT_TRUE(fresh.Open(dir.Path("new.kro").c_str(), CFile::modeCreate | CFile::modeWrite));
    fresh.Write("x", 1);
    fresh.Close();
    EXPECT_EQ(dir.Read("new.kro"), "x");
}

TEST(CSafeFileTest, AFailureLeavesTheOldFileIntact)
{
    AfxTempFolder dir;
    dir.Write("db.kro", "old");
    const std::string target = dir.Path("db.kro");

    // The writer gives up half-way (an exception while serialising): the file is destroyed
    // without Close.
    try {
        CSafeFile file;
        ASSERT_TRUE(file.Open(target.c_str(), CFile::modeCreate | CFile::modeWrite));
        file.Write("half", 4);
        // Leaving the scope without Close discards the side file and leaves the target alone.
        throw 1;
    } catch (int) {
    }
    EXPECT_EQ(dir.Read("db.kro"), "old");
    EXPECT_EQ(dir.CountEntries(), 1);

    // A write fails part-way; closing afterwards must not put the partial file in place.
    {
        CSafeFile file;
        ASSERT_TRUE(file.Open(target.c_str(), CFile::modeCreate | CFile::modeWrite));
        std::string block(16384, 'b');
        {
            FileSizeLimit limit(4096);
            EXPECT_EQ(CatchFileError([&] { file.Write(block.data(), (UINT)block.size()); }).cause,
                      CFileException::diskFull);
        }
        // Close after a failed write throws the earlier diskFull with the target's name instead of
        // renaming.
        CaughtFileError closing = CatchFileError([&] { file.Close(); });
        EXPECT_EQ(closing.cause, CFileException::diskFull);
        EXPECT_STREQ(closing.fileName, target.c_str());
    }
    EXPECT_EQ(dir.Read("db.kro"), "old");
    EXPECT_EQ(dir.CountEntries(), 1);
}

TEST(CSafeFileTest, AFailedRenameThrowsAndCleansUp)
{
    AfxTempFolder dir;
    CSafeFile file;
    ASSERT_TRUE(file.Open(dir.Path("target").c_str(), CFile::modeCreate | CFile::modeWrite));
    file.Write("x", 1);
    // Something else took the name meanwhile, in a form the rename cannot replace.
    ::mkdir(dir.Path("target").c_str(), 0755);
    dir.Write("target/inside", "");
    // Close throws some cause and removes the side file, leaving only the new folder.
    EXPECT_NE(CatchFileError([&] { file.Close(); }).cause, CFileException::none);
    EXPECT_EQ(dir.CountEntries(), 1);
    EXPECT_TRUE(dir.Exists("target/inside"));

    CFileException error;
    // Opening a folder as the target is refused with accessDenied.
    EXPECT_FALSE(file.Open(dir.Path("target").c_str(), CFile::modeCreate | CFile::modeWrite, &error));
    EXPECT_EQ(error.m_cause, CFileException::accessDenied);
}

TEST(CSafeFileTest, AFolderThatFailsToSyncFailsTheCloseUnlessItCannotSyncAtAll)
{
    struct Case {
        int error;
        bool fails;
    };
    // An I/O error while syncing the folder fails the Close with hardIO. EINVAL and EROFS, which
    // mean the folder cannot be synced at all, are not treated as failures.
    for (Case c : {Case{EIO, true}, Case{EINVAL, false}, Case{EROFS, false}}) {
        SCOPED_TRACE(c.error);
        AfxTempFolder dir;
        dir.Write("db.kro", "old");
        const std::string target = dir.Path("db.kro");
        // The hook returns the error to inject for an fsync on the folder itself, and 0 for every
        // other call and path.
        AfxSetFileFaultHook([&](const char* call, LPCTSTR path) {
            return std::string(call) == "fsync" && path == dir.Path() ? c.error : 0;
        });
        CSafeFile file;
        ASSERT_TRUE(file.Open(target.c_str(), CFile::modeCreate | CFile::modeWrite));
        file.Write("new", 3);
        CaughtFileError caught = CatchFileError([&] { file.Close(); });
        // The hook is cleared right after Close so the expectations and later cases run without
        // it.
        AfxSetFileFaultHook(nullptr);
        EXPECT_EQ(caught.cause, c.fails ? CFileException::hardIO : CFileException::none);
        if (c.fails) {
            EXPECT_STREQ(caught.fileName, target.c_str());
        }
        // The rename went through either way; only its reaching the disk is in doubt.
        EXPECT_EQ(dir.Read("db.kro"), "new");
        EXPECT_EQ(dir.CountEntries(), 1);
    }
}

TEST(CSafeFileTest, LeftoversOfTheTargetGoAndNothingElse)
{
    AfxTempFolder dir;
    // Leftover names are a dot, the target's full name, ".~", and six lowercase letters or digits.
    // Each of the other names breaks exactly one of these rules: five or seven characters, upper
    // case, '!', another target, no leading dot, or another extension.
    const std::vector<std::string> leftovers = {".db.kro.~abc123", ".db.kro.~0z9y8x"};
    const std::vector<std::string> others = {"db.kro",           ".db.kro.~abc12",  ".db.kro.~abc1234",
                                             ".db.kro.~ABC123",  ".db.kro.~abc12!", ".other.kro.~abc123",
                                             "db.kro.~abc123",   ".db.krb.~abc123"};
    for (const auto& name : leftovers)
        dir.Write(name, "left");
    for (const auto& name : others)
        dir.Write(name, "kept");
    // A file set aside for the target takes a name of the same pattern and keeps its bytes.
    dir.Write("old.krb", "aside");
    // The file is moved to a leftover-style name for the target, and the returned full path is
    // used below to find it.
    CString aside = CSafeFile::SetAside(dir.Path("old.krb").c_str(), dir.Path("db.kro").c_str());
    EXPECT_FALSE(dir.Exists("old.krb"));
    EXPECT_EQ(dir.Read(AfxPathFileName(aside).GetString()), "aside");

    // Only names matching the pattern for this target are removed, the set-aside file among them.
    CSafeFile::RemoveLeftovers(dir.Path("db.kro").c_str());
    EXPECT_FALSE(std::filesystem::exists(aside.GetString()));
    for (const auto& name : leftovers)
        EXPECT_FALSE(dir.Exists(name)) << name;
    for (const auto& name : others)
        EXPECT_EQ(dir.Read(name), "kept") << name;
    EXPECT_EQ(dir.CountEntries(), (int)others.size());
}
