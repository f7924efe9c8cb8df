/*
 * Implements the file classes on POSIX descriptors. CFile maps each errno to a CFileException
 * cause, and a test hook can fail any named call with a chosen errno before it runs. CMemFile
 * keeps its bytes in a vector. CStdioFile adds a read-ahead buffer for line reading and turns "\n"
 * into "\r\n" on text-mode writes. CSafeFile writes into a temporary file beside the target, and
 * its Close must run three steps in order: close the temporary, rename it over the target, then
 * sync the folder. CFileFind takes a sorted snapshot of one folder, and path and wildcard helpers
 * come at the end.
 */
#include "afx/CFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>

#include "afx/afx_exceptions.h"
#include "afx/afx_text.h"

IMPLEMENT_DYNAMIC(CFile, CObject)
IMPLEMENT_DYNAMIC(CMemFile, CFile)
IMPLEMENT_DYNAMIC(CStdioFile, CFile)
IMPLEMENT_DYNAMIC(CSafeFile, CFile)

namespace afx_file_detail {

// A function-local static, so the hook exists on first use and AfxSetFileFaultHook replaces this
// one object.
AfxFileFaultHook& FaultHook()
{
    static AfxFileFaultHook hook;
    return hook;
}

// The errno that a test's hook fails the call with; 0 lets it run.
int InjectedFault(const char* call, LPCTSTR path)
{
    const AfxFileFaultHook& hook = FaultHook();
    // An empty hook lets every call run, and a null path reaches the hook as an empty string.
    return hook ? hook(call, path ? path : "") : 0;
}

// The errno mapping of the exception class, plus the failures the Windows calls reported
// differently: a folder opened or deleted as a file was "access denied" there, and a file that
// outgrows its limit is as full as the disk.
int CauseOfErrno(int err)
{
    // For example EFBIG, a file past its size limit, gives diskFull, and EISDIR gives
    // accessDenied; every other errno goes through the exception class's own mapping.
    switch (err) {
    case EISDIR:
        return CFileException::accessDenied;
    case EFBIG:
    case ENOSPC:
        return CFileException::diskFull;
    default:
        return CFileException::OsErrorToException(err);
    }
}

[[noreturn]] void ThrowErrno(int err, LPCTSTR fileName)
{
    AfxThrowFileException(CauseOfErrno(err), err, fileName);
}

void FillException(CFileException* error, int err, LPCTSTR fileName)
{
    // A null error is allowed, for callers that only want TRUE or FALSE.
    if (!error)
        return;
    error->m_cause = CauseOfErrno(err);
    error->m_lOsError = err;
    error->m_strFileName = fileName;
}

int PosixOpenFlags(UINT openFlags)
{
    // O_CLOEXEC keeps the descriptor out of child processes.
    int flags = O_CLOEXEC;
    // The two low bits pick the access, and any value other than modeWrite or modeReadWrite opens
    // read-only.
    switch (openFlags & 0x3) {
    case CFile::modeWrite:
        flags |= O_WRONLY;
        break;
    case CFile::modeReadWrite:
        flags |= O_RDWR;
        break;
    default:
        flags |= O_RDONLY;
        break;
    }
    // modeCreate alone empties an existing file; with modeNoTruncate the file is created if needed
    // and its content kept.
    if (openFlags & CFile::modeCreate)
        flags |= (openFlags & CFile::modeNoTruncate) ? O_CREAT : O_CREAT | O_TRUNC;
    return flags;
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Accepts both separators; for "a\\b/c" it returns 3, and -1 when there is none.
int LastSeparator(const CString& path)
{
    for (int i = path.GetLength() - 1; i >= 0; --i)
        if (IsSeparator(path[i]))
            return i;
    return -1;
}

CString WithoutExtension(const CString& name)
{
    // dot > 0 keeps a leading-dot name whole: ".profile" stays ".profile", while "a.b.c" gives
    // "a.b".
    int dot = name.ReverseFind('.');
    return dot > 0 ? name.Left(dot) : name;
}

// Windows kept "read-only" in the file; here it is whether the user may write it.
bool IsWritable(int dirFd, const char* path)
{
    // AT_EACCESS checks with the effective user and group IDs.
    return ::faccessat(dirFd, path, W_OK, AT_EACCESS) == 0;
}

void FillStatus(const struct statx& st, const CString& path, bool writable, CFileStatus& status)
{
    // When the file system reports no birth time, the creation time falls back to the modification
    // time.
    bool hasBirth = (st.stx_mask & STATX_BTIME) != 0;
    status.m_ctime = CTime((time_t)(hasBirth ? st.stx_btime.tv_sec : st.stx_mtime.tv_sec));
    status.m_mtime = CTime((time_t)st.stx_mtime.tv_sec);
    status.m_atime = CTime((time_t)st.stx_atime.tv_sec);
    status.m_size = st.stx_size;

    std::error_code ec;
    // When the absolute path cannot be formed, the name is kept as given; one trailing slash is
    // trimmed, except for the root "/".
    std::filesystem::path full = std::filesystem::absolute(path.GetString(), ec).lexically_normal();
    std::string fullName = ec ? std::string(path.GetString()) : full.string();
    if (fullName.size() > 1 && fullName.back() == '/')
        fullName.pop_back();
    // snprintf cuts a name longer than the fixed buffer.
    std::snprintf(status.m_szFullName, sizeof status.m_szFullName, "%s", fullName.c_str());

    BYTE attribute = 0;
    if (!writable)
        attribute |= CFile::readOnly;
    // A name with a leading dot counts as hidden; only regular files get the archive flag.
    if (AfxPathFileName(CString(fullName)).view().starts_with('.'))
        attribute |= CFile::hidden;
    if (S_ISDIR(st.stx_mode))
        attribute |= CFile::directory;
    else if (S_ISREG(st.stx_mode))
        attribute |= CFile::archive;
    status.m_attribute = attribute;
}

constexpr unsigned kStatusMask = STATX_BASIC_STATS | STATX_BTIME;

// Rename without replacing, for file systems that do not know RENAME_NOREPLACE: a hard link
// fails on an existing target by itself; where there are no hard links (or for a folder), the
// target is checked first.
int RenameByLink(const char* from, const char* to)
{
    // The link and the unlink of the source together act as a rename that cannot replace an
    // existing target.
    if (::link(from, to) == 0) {
        if (::unlink(from) == 0)
            return 0;
        // The source could not be removed, so the new link is dropped and the file keeps its
        // single old name.
        int err = errno;
        ::unlink(to);
        return err;
    }
    int err = errno;
    // Link gives these errors for the same reasons rename would, so they are the answer; other
    // errors, such as no hard-link support, fall through to the check and a plain rename.
    if (err == EEXIST || err == ENOENT || err == ENOTDIR || err == ENAMETOOLONG)
        return err;
    struct stat st;
    if (::lstat(to, &st) == 0)
        return EEXIST;
    return ::rename(from, to) == 0 ? 0 : errno;
}

void WriteAll(int fd, const char* data, size_t count, LPCTSTR fileName)
{
    // write may take fewer bytes than asked, so it loops until all are written; EINTR is retried.
    while (count > 0) {
        ssize_t n = ::write(fd, data, count);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            ThrowErrno(errno, fileName);
        if (n == 0)   // nothing taken and no error: the disk is full
            ThrowErrno(ENOSPC, fileName);
        data += n;
        count -= (size_t)n;
    }
}

// Temporary names have the form ".<name>.~<six suffix characters>", for example
// "data/.db.bin.~k3x9a0" for "data/db.bin".
constexpr char kTempMark[] = ".~";
constexpr int kTempSuffixLength = 6;
constexpr char kTempSuffixDigits[] = "abcdefghijklmnopqrstuvwxyz0123456789";

// O_EXCL makes the name safe to take; the suffix only makes a collision unlikely.
CString TemporaryNameBeside(const CString& target)
{
    // The counter makes two calls in the same clock tick differ, and the pid in the high bits
    // separates processes.
    static std::atomic<unsigned> counter{0};
    unsigned long long seed = (unsigned long long)std::chrono::steady_clock::now().time_since_epoch().count();
    seed ^= (unsigned long long)::getpid() << 32;
    seed += 0x9E3779B97F4A7C15ull * ++counter;
    constexpr unsigned kDigits = sizeof kTempSuffixDigits - 1;
    char suffix[kTempSuffixLength + 1];
    for (int i = 0; i < kTempSuffixLength; ++i) {
        // Each step takes one base-36 digit of the seed, one of the 36 characters of
        // kTempSuffixDigits.
        suffix[i] = kTempSuffixDigits[seed % kDigits];
        seed /= kDigits;
    }
    suffix[kTempSuffixLength] = '\0';
    // The leading dot also makes the temporary count as hidden for FillStatus and CFileFind.
    CString name = "." + AfxPathFileName(target) + kTempMark + suffix;
    int sep = LastSeparator(target);
    return sep < 0 ? name : target.Left(sep + 1) + name;
}

// Whether a name beside the target is one that TemporaryNameBeside gives for it.
bool IsTemporaryNameOf(const CString& target, std::string_view name)
{
    std::string prefix = "." + std::string(AfxPathFileName(target).view()) + kTempMark;
    // Needs the exact length and only suffix characters, so a user's ".db.bin.~old" (three
    // characters) is never taken for a temporary file.
    if (name.size() != prefix.size() + kTempSuffixLength || !name.starts_with(prefix))
        return false;
    return name.substr(prefix.size()).find_first_not_of(kTempSuffixDigits) == std::string_view::npos;
}

// Devices, pipes, read-only mounts and file systems without the call cannot be synced, and
// have nothing to lose by it.
bool IsUnsyncable(int err) { return err == EINVAL || err == EROFS; }

void SyncFolderOf(const CString& path)
{
    // Syncing the folder makes a rename inside it last on disk; an empty folder part means the
    // current folder.
    CString folder = AfxPathFolder(path);
    if (folder.IsEmpty())
        folder = ".";
    int err = InjectedFault("open", folder);
    int fd = err ? -1 : ::open(folder, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        err = err ? err : errno;
        // A folder the user may write but not read cannot be opened to sync it.
        if (IsUnsyncable(err) || err == EACCES)
            return;
        ThrowErrno(err, path);
    }
    err = InjectedFault("fsync", folder);
    if (err == 0 && ::fsync(fd) != 0)
        err = errno;
    ::close(fd);
    if (err != 0 && !IsUnsyncable(err))
        ThrowErrno(err, path);
}

} // namespace afx_file_detail

namespace afd = afx_file_detail;

// ---- CFile

CFile::CFile() = default;

CFile::CFile(LPCTSTR fileName, UINT openFlags)
{
    // The open error is thrown again with its cause, OS error and name.
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

CFile::~CFile()
{
    // CFile's own Abort, so destruction never throws and ignores close errors.
    if (IsOpen())
        CFile::Abort();
}

BOOL CFile::PrepareOpen(LPCTSTR fileName, CFileException* error)
{
    // A second Open on an open file closes the first one in builds where ASSERT does nothing.
    ASSERT(!IsOpen());
    if (IsOpen())
        Abort();
    // A null or empty name fails as ENOENT, without calling open.
    if (!fileName || !*fileName) {
        afd::FillException(error, ENOENT, fileName);
        return FALSE;
    }
    return TRUE;
}

void CFile::TakeOpened(int fd, LPCTSTR fileName, UINT openFlags)
{
    m_hFile = fd;
    m_strFileName = fileName;
    m_nOpenFlags = openFlags;
}

BOOL CFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error)
{
    if (!PrepareOpen(fileName, error))
        return FALSE;
    int err = afd::InjectedFault("open", fileName);
    // The permission bits 0666 are narrowed by the process umask.
    int fd = err ? -1 : ::open(fileName, afd::PosixOpenFlags(openFlags), 0666);
    err = fd < 0 ? (err ? err : errno) : 0;
    struct stat st;
    // A folder opened read-only succeeds with open, so it is refused here as EISDIR, which gives
    // accessDenied.
    if (fd >= 0 && ::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        fd = -1;
        err = EISDIR;
    }
    if (fd < 0) {
        afd::FillException(error, err, fileName);
        return FALSE;
    }
    TakeOpened(fd, fileName, openFlags);
    return TRUE;
}

UINT CFile::Read(void* buffer, UINT count)
{
    // The injected fault is checked once per call, before any bytes are read.
    if (int err = afd::InjectedFault("read", m_strFileName))
        afd::ThrowErrno(err, m_strFileName);
    char* out = static_cast<char*>(buffer);
    UINT done = 0;
    // Loops over short reads, so less than count comes back only at end of file.
    while (done < count) {
        ssize_t n = ::read(m_hFile, out + done, count - done);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            afd::ThrowErrno(errno, m_strFileName);
        if (n == 0)
            break;
        done += (UINT)n;
    }
    return done;
}

void CFile::Write(const void* buffer, UINT count)
{
    if (int err = afd::InjectedFault("write", m_strFileName))
        afd::ThrowErrno(err, m_strFileName);
    afd::WriteAll(m_hFile, static_cast<const char*>(buffer), count, m_strFileName);
}

ULONGLONG CFile::Seek(LONGLONG offset, UINT from)
{
    int whence = from == begin ? SEEK_SET : from == current ? SEEK_CUR : SEEK_END;
    // A from above end is refused without calling lseek; both that case and an EINVAL from lseek,
    // such as a negative result, give badSeek.
    off_t pos = from > end ? -1 : ::lseek(m_hFile, (off_t)offset, whence);
    if (pos < 0) {
        int err = from > end ? EINVAL : errno;
        AfxThrowFileException(err == EINVAL ? CFileException::badSeek : afd::CauseOfErrno(err), err, m_strFileName);
    }
    return (ULONGLONG)pos;
}

ULONGLONG CFile::GetLength() const
{
    struct stat st;
    if (::fstat(m_hFile, &st) != 0)
        afd::ThrowErrno(errno, m_strFileName);
    return (ULONGLONG)st.st_size;
}

void CFile::SetLength(ULONGLONG newLength)
{
    if (::ftruncate(m_hFile, (off_t)newLength) != 0)
        afd::ThrowErrno(errno, m_strFileName);
}

ULONGLONG CFile::GetPosition() const
{
    off_t pos = ::lseek(m_hFile, 0, SEEK_CUR);
    if (pos < 0)
        afd::ThrowErrno(errno, m_strFileName);
    return (ULONGLONG)pos;
}

void CFile::Flush()
{
    if (!IsOpen())
        return;
    int err = afd::InjectedFault("fsync", m_strFileName);
    // fsync errors EINVAL and EROFS are ignored, as for devices, pipes and read-only mounts.
    if (err == 0 && ::fsync(m_hFile) != 0)
        err = errno;
    if (err != 0 && !afd::IsUnsyncable(err))
        afd::ThrowErrno(err, m_strFileName);
}

void CFile::Close()
{
    if (!IsOpen())
        return;
    // The name is copied because the member is emptied before the throw.
    CString name = m_strFileName;
    int result = ::close(m_hFile);
    // errno is saved at once, before any other call can change it.
    int err = errno;
    // The descriptor is gone whatever close reports, so a test's failure comes after it.
    if (int injected = afd::InjectedFault("close", name)) {
        result = -1;
        err = injected;
    }
    // The handle is cleared before the throw, so no later Close or destructor closes the
    // descriptor again.
    m_hFile = hFileNull;
    m_strFileName.Empty();
    // After EINTR the descriptor is gone on Linux and nothing was lost.
    if (result != 0 && err != EINTR)
        afd::ThrowErrno(err, name);
}

void CFile::Abort()
{
    // The result of close is ignored; Abort never throws.
    if (IsOpen())
        ::close(m_hFile);
    m_hFile = hFileNull;
    m_strFileName.Empty();
}

BOOL CFile::GetStatus(CFileStatus& status) const
{
    struct statx st;
    // Reads the times from the open descriptor, while the writable check below goes by the file's
    // name.
    if (!IsOpen() || ::statx(m_hFile, "", AT_EMPTY_PATH, afd::kStatusMask, &st) != 0)
        return FALSE;
    afd::FillStatus(st, m_strFileName, afd::IsWritable(AT_FDCWD, m_strFileName), status);
    return TRUE;
}

CString CFile::GetFileName() const { return AfxPathFileName(m_strFileName); }

CString CFile::GetFileTitle() const { return afd::WithoutExtension(GetFileName()); }

void CFile::Rename(LPCTSTR oldName, LPCTSTR newName)
{
    if (int err = afd::InjectedFault("rename", oldName))
        afd::ThrowErrno(err, oldName);
    // RENAME_NOREPLACE makes an existing target fail with EEXIST instead of being replaced.
    if (::renameat2(AT_FDCWD, oldName, AT_FDCWD, newName, RENAME_NOREPLACE) == 0)
        return;
    int err = errno;
    // These errors mean the file system or kernel lacks the flag, so the link-based rename is
    // used.
    if (err == EINVAL || err == ENOSYS || err == EOPNOTSUPP)
        err = afd::RenameByLink(oldName, newName);
    if (err != 0)
        afd::ThrowErrno(err, oldName);
}

void CFile::Remove(LPCTSTR fileName)
{
    if (int err = afd::InjectedFault("unlink", fileName))
        afd::ThrowErrno(err, fileName);
    if (::unlink(fileName) != 0)
        afd::ThrowErrno(errno, fileName);
}

void CFile::Link(LPCTSTR existingName, LPCTSTR newName)
{
    int err = afd::InjectedFault("link", existingName);
    if (err == 0 && ::link(existingName, newName) != 0)
        err = errno;
    if (err != 0)
        afd::ThrowErrno(err, existingName);
}

BOOL CFile::GetStatus(LPCTSTR fileName, CFileStatus& status)
{
    struct statx st;
    // Flags 0 follow a symbolic link to the file it points at.
    if (!fileName || !*fileName || ::statx(AT_FDCWD, fileName, 0, afd::kStatusMask, &st) != 0)
        return FALSE;
    afd::FillStatus(st, fileName, afd::IsWritable(AT_FDCWD, fileName), status);
    return TRUE;
}

// ---- CMemFile

UINT CMemFile::Read(void* buffer, UINT count)
{
    // After a seek past the end the position can be beyond the data; that reads as end of file.
    if (m_pos >= m_data.size())
        return 0;
    size_t n = std::min<size_t>(count, m_data.size() - m_pos);
    std::memcpy(buffer, m_data.data() + m_pos, n);
    m_pos += n;
    return (UINT)n;
}

void CMemFile::Write(const void* buffer, UINT count)
{
    if (count == 0)
        return;
    // Writing 3 bytes at position 10 of 4 bytes grows the data to 13, with bytes 4 to 9 zero.
    size_t end = m_pos + count;
    if (end > m_data.size())
        m_data.resize(end);   // a gap after a seek past the end reads as zeros
    std::memcpy(m_data.data() + m_pos, buffer, count);
    m_pos = end;
}

ULONGLONG CMemFile::Seek(LONGLONG offset, UINT from)
{
    LONGLONG base = from == begin ? 0 : from == current ? (LONGLONG)m_pos : (LONGLONG)m_data.size();
    LONGLONG pos = 0;
    // Seeking past the end is allowed; overflow, a negative result or an unknown origin throws
    // badSeek.
    if (from > end || __builtin_add_overflow(base, offset, &pos) || pos < 0)
        AfxThrowFileException(CFileException::badSeek, EINVAL);
    m_pos = (size_t)pos;
    return (ULONGLONG)pos;
}

void CMemFile::SetLength(ULONGLONG newLength)
{
    m_data.resize((size_t)newLength);
    // Shrinking pulls the position back to the new end.
    m_pos = std::min<size_t>(m_pos, (size_t)newLength);
}

// ---- CStdioFile

CStdioFile::CStdioFile(LPCTSTR fileName, UINT openFlags)
{
    CFileException error;
    if (!Open(fileName, openFlags, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, error.m_strFileName);
}

BOOL CStdioFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error)
{
    // Any read-ahead left from an earlier file is dropped.
    m_readPos = m_readLen = 0;
    return CFile::Open(fileName, openFlags, error);
}

UINT CStdioFile::TakeReadAhead(void* buffer, UINT count)
{
    // m_readLen - m_readPos is the buffered but unread count; with none left this copies nothing.
    UINT n = (UINT)std::min<size_t>(count, m_readLen - m_readPos);
    std::memcpy(buffer, m_readBuf.data() + m_readPos, n);
    m_readPos += n;
    return n;
}

// Moves the file position back to where the reader stands, so that writes and seeks start there.
void CStdioFile::ForgetReadAhead()
{
    // With 4096 bytes buffered and 100 taken, the file is 3996 bytes ahead of the reader, so it
    // seeks back by 3996.
    size_t unread = m_readLen - m_readPos;
    m_readPos = m_readLen = 0;
    if (unread > 0)
        CFile::Seek(-(LONGLONG)unread, current);
}

BOOL CStdioFile::ReadString(CString& line)
{
    std::string text;
    bool readAny = false;
    // Refills the 4096-byte buffer whenever it is used up and stops at the first '\n', which is
    // consumed but not kept.
    for (;;) {
        if (m_readPos == m_readLen) {
            m_readBuf.resize(4096);
            m_readPos = 0;
            m_readLen = CFile::Read(m_readBuf.data(), (UINT)m_readBuf.size());
            if (m_readLen == 0)
                break;
        }
        readAny = true;
        const char* start = m_readBuf.data() + m_readPos;
        size_t available = m_readLen - m_readPos;
        const char* newline = static_cast<const char*>(std::memchr(start, '\n', available));
        size_t take = newline ? (size_t)(newline - start) : available;
        text.append(start, take);
        m_readPos += newline ? take + 1 : take;
        if (newline)
            break;
    }
    // FALSE only when end of file came before any byte; a last line without '\n' still returns
    // TRUE.
    if (!readAny) {
        line.Empty();
        return FALSE;
    }
    // One trailing '\r' is stripped, so "\r\n" lines read the same as "\n" lines.
    if (!text.empty() && text.back() == '\r')
        text.pop_back();
    line = CString(std::move(text));
    return TRUE;
}

void CStdioFile::WriteString(LPCTSTR text)
{
    if (text)
        Write(text, (UINT)std::strlen(text));
}

UINT CStdioFile::Read(void* buffer, UINT count)
{
    // Buffered bytes come first, then the rest straight from the file.
    UINT taken = TakeReadAhead(buffer, count);
    return taken + (taken < count ? CFile::Read(static_cast<char*>(buffer) + taken, count - taken) : 0);
}

void CStdioFile::Write(const void* buffer, UINT count)
{
    // Drops the read-ahead first, so the write lands where the reader stands and not past the
    // buffered bytes.
    ForgetReadAhead();
    const char* data = static_cast<const char*>(buffer);
    if (!IsTextMode()) {
        CFile::Write(data, count);
        return;
    }
    std::string translated;
    translated.reserve(count + count / 16);
    // In text mode each '\n' becomes "\r\n"; the reserve leaves room for one newline in sixteen
    // bytes.
    for (UINT i = 0; i < count; ++i) {
        if (data[i] == '\n')
            translated += '\r';
        translated += data[i];
    }
    CFile::Write(translated.data(), (UINT)translated.size());
}

ULONGLONG CStdioFile::Seek(LONGLONG offset, UINT from)
{
    // Relative seeks then count from the reader's position, not from the end of the read-ahead.
    ForgetReadAhead();
    return CFile::Seek(offset, from);
}

ULONGLONG CStdioFile::GetPosition() const
{
    // The file is ahead of the reader by the unread buffered bytes.
    return CFile::GetPosition() - (m_readLen - m_readPos);
}

void CStdioFile::Close()
{
    m_readPos = m_readLen = 0;
    CFile::Close();
}

void CStdioFile::Abort()
{
    m_readPos = m_readLen = 0;
    CFile::Abort();
}

// ---- CSafeFile

CSafeFile::~CSafeFile()
{
    // Also runs when the temporary is closed but not yet renamed, so that no leftover stays
    // behind.
    if (IsOpen() || !m_strTempName.IsEmpty())
        CSafeFile::Abort();
}

BOOL CSafeFile::Open(LPCTSTR fileName, UINT openFlags, CFileException* error)
{
    if (!PrepareOpen(fileName, error))
        return FALSE;
    // A temporary kept from an earlier Open is deleted first.
    RemoveTemporary();
    struct stat old;
    // The target's permission bits are copied to the temporary below, so the replaced file keeps
    // them.
    bool hasOld = ::stat(fileName, &old) == 0;
    if (hasOld && S_ISDIR(old.st_mode)) {
        afd::FillException(error, EISDIR, fileName);
        return FALSE;
    }
    int err = EEXIST;
    // Up to 100 fresh names are tried while a name is taken; any other error ends the loop.
    for (int attempt = 0; attempt < 100 && err == EEXIST; ++attempt) {
        CString temp = afd::TemporaryNameBeside(fileName);
        err = afd::InjectedFault("open", temp);
        // The temporary is always opened read/write and created new; the target is not opened at
        // all.
        int fd = err ? -1 : ::open(temp, O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            err = err ? err : errno;
            continue;
        }
        if (hasOld)
            ::fchmod(fd, old.st_mode & 07777);
        // The descriptor is the temporary's, but the recorded name is the target's, so errors name
        // the target.
        TakeOpened(fd, fileName, openFlags);
        m_strTarget = fileName;
        m_strTempName = temp;
        m_nFailedCause = 0;
        m_lFailedOsError = 0;
        return TRUE;
    }
    afd::FillException(error, err, fileName);
    return FALSE;
}

void CSafeFile::Write(const void* buffer, UINT count)
{
    try {
        CFile::Write(buffer, count);
    } catch (CFileException* e) {
        // Only the first failure is kept; CloseTemporary refuses to rename a file after any failed
        // write.
        if (m_nFailedCause == 0) {
            m_nFailedCause = e->m_cause;
            m_lFailedOsError = e->m_lOsError;
        }
        throw;
    }
}

void CSafeFile::Close()
{
    if (!IsOpen())
        return;
    // The steps must run in this order: close the temporary, rename it over the target, sync the
    // folder.
    CloseTemporary();
    Replace();
    SyncFolder();
}

void CSafeFile::CloseTemporary()
{
    if (!IsOpen())
        return;
    if (m_nFailedCause != 0) {
        // A caller that closes after a failed write must not get a half-written file in place.
        int cause = m_nFailedCause;
        LONG osError = m_lFailedOsError;
        // Abort empties the CFile name but not m_strTarget, so the throw below still names the
        // target.
        Abort();
        AfxThrowFileException(cause, osError, m_strTarget);
    }
    try {
        // The data reaches the disk before the rename puts the file in place.
        CFile::Flush();
        CFile::Close();
    } catch (CFileException*) {
        Abort();
        throw;
    }
}

void CSafeFile::Replace()
{
    ASSERT(!IsOpen());
    if (m_strTempName.IsEmpty())
        return;
    int err = afd::InjectedFault("rename", m_strTempName);
    // rename replaces an existing target in one step, so readers see either the old file or the
    // new one.
    if (err == 0 && ::rename(m_strTempName, m_strTarget) != 0)
        err = errno;
    if (err != 0) {
        // A failed rename deletes the temporary, so no half-finished save stays beside the target.
        RemoveTemporary();
        afd::ThrowErrno(err, m_strTarget);
    }
    m_strTempName.Empty();
}

void CSafeFile::SyncFolder() { afd::SyncFolderOf(m_strTarget); }

void CSafeFile::Abort()
{
    // The descriptor is closed before the temporary file is deleted.
    CFile::Abort();
    RemoveTemporary();
}

void CSafeFile::RemoveTemporary()
{
    if (!m_strTempName.IsEmpty())
        ::unlink(m_strTempName);
    m_strTempName.Empty();
}

CString CSafeFile::SetAside(LPCTSTR fileName, LPCTSTR target)
{
    // Renames a file to a fresh temporary name beside the target, without replacing anything, and
    // returns that name; a taken name is retried up to 101 times, and any other error is thrown.
    for (int attempt = 0;; ++attempt) {
        CString aside = afd::TemporaryNameBeside(target);
        try {
            CFile::Rename(fileName, aside);
            return aside;
        } catch (CFileException* e) {
            if (e->m_lOsError != EEXIST || attempt >= 100)
                throw;
            // The exception is freed before the retry, because it is not thrown on.
            e->Delete();
        }
    }
}

void CSafeFile::RemoveLeftovers(LPCTSTR target)
{
    CString folder = AfxPathFolder(target);
    // A folder that cannot be opened is left alone, without an error.
    DIR* dir = ::opendir(folder.IsEmpty() ? "." : folder.GetString());
    if (!dir)
        return;
    // Names are collected first and deleted only after the listing is closed, so the folder does
    // not change while it is read.
    std::vector<CString> leftovers;
    while (const struct dirent* entry = ::readdir(dir))
        if (afd::IsTemporaryNameOf(target, entry->d_name))
            leftovers.push_back(folder.IsEmpty() ? CString(entry->d_name) : AfxPathJoin(folder, entry->d_name));
    ::closedir(dir);
    // One that cannot go now is tried again at the next save.
    for (const CString& leftover : leftovers)
        if (afd::InjectedFault("unlink", leftover) == 0)
            ::unlink(leftover);
}

// ---- CFileFind

CFileFind::CFileFind() = default;

CFileFind::~CFileFind() = default;

BOOL CFileFind::FindFile(LPCTSTR pattern)
{
    Close();
    // A null or empty pattern means "*.*"; backslashes become '/'.
    CString normalized = AfxPathNormalize(pattern && *pattern ? CString(pattern) : CString("*.*"));
    int sep = afd::LastSeparator(normalized);
    CString namePattern = normalized.Mid(sep + 1);
    // The folder part keeps its trailing separator, so GetFilePath is simply m_root plus the name.
    m_root = normalized.Left(sep + 1);

    DIR* dir = ::opendir(m_root.IsEmpty() ? "." : m_root.GetString());
    if (!dir)
        return FALSE;
    int dirFd = ::dirfd(dir);
    while (const struct dirent* entry = ::readdir(dir)) {
        if (!AfxMatchFilePattern(namePattern, entry->d_name))
            continue;
        struct stat st;
        // Falls back to the link itself for a symbolic link whose target is missing; entries that
        // fail both are skipped.
        if (::fstatat(dirFd, entry->d_name, &st, 0) != 0 &&
            ::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0)
            continue;
        // The entries form a snapshot taken once, so later changes to the folder do not show in
        // this search.
        m_entries.push_back({entry->d_name, S_ISDIR(st.st_mode), (ULONGLONG)st.st_size, st.st_mtime,
                             !afd::IsWritable(dirFd, entry->d_name)});
    }
    ::closedir(dir);
    // The Windows file systems listed names in (nearly) case-insensitive order.
    std::sort(m_entries.begin(), m_entries.end(), [](const Entry& a, const Entry& b) {
        // The exact compare breaks ties between names that differ only in case, so the order is
        // fixed.
        int c = AfxStrICmp(a.name, b.name);
        return c != 0 ? c < 0 : a.name.Compare(b.name) < 0;
    });
    // TRUE means at least one entry matched, and FindNextFile must still be called before the
    // first one is selected.
    return !m_entries.empty();
}

BOOL CFileFind::FindNextFile()
{
    // Returns TRUE while entries remain after the one it selects; the last entry is selected with
    // FALSE, so a loop that calls it while the previous call gave TRUE visits every entry.
    if (m_next >= m_entries.size()) {
        m_current = -1;
        return FALSE;
    }
    m_current = (int)m_next++;
    return m_next < m_entries.size();
}

void CFileFind::Close()
{
    m_entries.clear();
    m_next = 0;
    m_current = -1;
    m_root.Empty();
}

BOOL CFileFind::IsDirectory() const { return m_current >= 0 && m_entries[m_current].directory; }

BOOL CFileFind::IsDots() const
{
    CString name = GetFileName();
    return name == "." || name == "..";
}

// A leading dot hides a name, except for "." and "..".
BOOL CFileFind::IsHidden() const { return GetFileName().view().starts_with('.') && !IsDots(); }

BOOL CFileFind::IsReadOnly() const { return m_current >= 0 && m_entries[m_current].readOnly; }

CString CFileFind::GetFilePath() const { return m_current >= 0 ? m_root + m_entries[m_current].name : CString(); }

CString CFileFind::GetFileName() const { return m_current >= 0 ? m_entries[m_current].name : CString(); }

CString CFileFind::GetFileTitle() const { return afd::WithoutExtension(GetFileName()); }

ULONGLONG CFileFind::GetLength() const { return m_current >= 0 ? m_entries[m_current].size : 0; }

BOOL CFileFind::GetLastWriteTime(CTime& time) const
{
    if (m_current < 0)
        return FALSE;
    time = CTime(m_entries[m_current].mtime);
    return TRUE;
}

// ---- test faults

void AfxSetFileFaultHook(AfxFileFaultHook hook) { afd::FaultHook() = std::move(hook); }

// ---- patterns and paths

bool AfxMatchFilePattern(LPCTSTR pattern, LPCTSTR name)
{
    if (!pattern || !name)
        return false;
    // "*.*" matches every name, including names without a dot.
    if (std::strcmp(pattern, "*.*") == 0)
        return true;
    // Greedy match with one backtrack point: linear in practice, never exponential.
    const char* p = pattern;
    const char* n = name;
    const char* starP = nullptr;
    const char* starN = nullptr;
    // Skips UTF-8 continuation bytes, so '?' takes a whole multi-byte character; literal
    // characters compare byte by byte, without case.
    auto nextChar = [](const char* s) {   // '?' stands for one character, not one byte
        ++s;
        while ((static_cast<unsigned char>(*s) & 0xC0) == 0x80)
            ++s;
        return s;
    };
    while (*n) {
        if (*p == '*') {
            // Notes the star; the star matches nothing at first.
            starP = ++p;
            starN = n;
        } else if (*p == '?') {
            ++p;
            n = nextChar(n);
        } else if (*p && AfxToLower(static_cast<unsigned char>(*p)) == AfxToLower(static_cast<unsigned char>(*n))) {
            ++p;
            ++n;
        } else if (starP) {
            // On a mismatch the last star takes one more character and matching restarts after it;
            // for "*.txt" against "a.b.txt" the first try at ".b.txt" fails on 'b', and the star
            // grows until ".txt" is left.
            p = starP;
            n = starN = nextChar(starN);
        } else {
            return false;
        }
    }
    // Stars left at the end match the empty rest, so "abc*" matches "abc".
    while (*p == '*')
        ++p;
    return *p == '\0';
}

CString AfxPathNormalize(const CString& path)
{
    CString result = path;
    result.Replace('\\', '/');
    return result;
}

CString AfxPathJoin(const CString& folder, const CString& name)
{
    if (folder.IsEmpty())
        return name;
    if (name.IsEmpty())
        return folder;
    // "a/" with "/b" gives "a/b", "a" with "b" gives "a/b", and "a\\" with "b" gives "a\\b".
    bool folderEnds = afd::IsSeparator(folder[folder.GetLength() - 1]);
    bool nameStarts = afd::IsSeparator(name[0]);
    if (folderEnds && nameStarts)
        return folder + name.Mid(1);
    return folderEnds || nameStarts ? folder + name : folder + "/" + name;
}

CString AfxPathFolder(const CString& path)
{
    // "a/b" gives "a", "/x" gives "/", and a name without a separator gives an empty folder.
    int sep = afd::LastSeparator(path);
    if (sep < 0)
        return CString();
    return sep == 0 ? path.Left(1) : path.Left(sep);   // the root keeps its separator
}

CString AfxPathFileName(const CString& path) { return path.Mid(afd::LastSeparator(path) + 1); }

bool AfxPathIsAbsolute(const CString& path)
{
    if (path.IsEmpty())
        return false;
    if (afd::IsSeparator(path[0]))
        return true;
    // A drive-letter form such as "C:" also counts as absolute.
    return path.GetLength() >= 2 && AfxIsAlpha(static_cast<unsigned char>(path[0])) && path[1] == ':';
}

CString AfxPathResolve(const CString& folder, const CString& name)
{
    // A drive-letter name names nothing here; it stays as the user knows it.
    if (AfxPathIsAbsolute(name) && !afd::IsSeparator(name[0]))
        return name;
    // Other names are normalized and joined to the folder unless they start with a separator:
    // "/data" with "sub\\f.db" gives "/data/sub/f.db".
    const CString path = AfxPathNormalize(name);
    return AfxPathIsAbsolute(path) ? path : AfxPathJoin(folder, path);
}

CString AfxGetTempFolder()
{
    // The first non-empty variable wins, normalized to end in '/'; with none set the result is
    // "/tmp/".
    for (const char* variable : {"TEMP", "TMP", "TMPDIR"}) {
        const char* value = std::getenv(variable);
        if (value && *value) {
            CString folder = AfxPathNormalize(value);
            return folder[folder.GetLength() - 1] == '/' ? folder : folder + "/";
        }
    }
    return "/tmp/";
}
