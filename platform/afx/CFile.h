// Files: CFile (binary, POSIX underneath), CMemFile, CStdioFile, CFileFind and the file status.
#pragma once

#include <cstdio>
#include <functional>
#include <vector>

#include "afx/CString.h"
#include "afx/CTime.h"
#include "afx/afx_object.h"

class CFileException;

struct CFileStatus {
    CTime m_ctime;          // birth time when the file system has one, else the modification time
    CTime m_mtime;
    CTime m_atime;
    ULONGLONG m_size = 0;
    BYTE m_attribute = 0;   // 0x01 read-only, 0x02 hidden, 0x10 directory, 0x20 archive
    char m_szFullName[4096] = {0};
};

class CFile : public CObject {
    DECLARE_DYNAMIC(CFile)
public:
    enum OpenFlags : UINT {
        modeRead = 0x0000,
        modeWrite = 0x0001,
        modeReadWrite = 0x0002,
        shareCompat = 0x0000,
        shareExclusive = 0x0010,
        shareDenyWrite = 0x0020,
        shareDenyRead = 0x0030,
        shareDenyNone = 0x0040,
        modeNoInherit = 0x0080,
        modeCreate = 0x1000,
        modeNoTruncate = 0x2000,
        typeText = 0x4000,
        typeBinary = 0x8000,
    };
    enum Attribute : BYTE { normal = 0x00, readOnly = 0x01, hidden = 0x02, system = 0x04, volume = 0x08, directory = 0x10, archive = 0x20 };
    enum SeekPosition { begin = 0x0, current = 0x1, end = 0x2 };
    static constexpr int hFileNull = -1;

    CFile();
    // Opens the file; throws a CFileException* on failure.
    CFile(LPCTSTR fileName, UINT openFlags);
    ~CFile() override;

    // Fills *error (when given) and returns FALSE on failure; never throws.
    virtual BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr);
    // Reads up to count bytes; a short count at the end, no exception.
    virtual UINT Read(void* buffer, UINT count);
    // Writes all bytes or throws.
    virtual void Write(const void* buffer, UINT count);
    virtual ULONGLONG Seek(LONGLONG offset, UINT from);
    void SeekToBegin() { Seek(0, begin); }
    ULONGLONG SeekToEnd() { return Seek(0, end); }
    virtual ULONGLONG GetLength() const;
    virtual void SetLength(ULONGLONG newLength);
    virtual ULONGLONG GetPosition() const;
    virtual void Flush();
    virtual void Close();
    // Closes without throwing.
    virtual void Abort();
    BOOL IsOpen() const { return m_hFile != hFileNull; }
    BOOL GetStatus(CFileStatus& status) const;

    CString GetFilePath() const { return m_strFileName; }
    CString GetFileName() const;
    CString GetFileTitle() const;

    static void Rename(LPCTSTR oldName, LPCTSTR newName);   // refuses an existing target
    static void Remove(LPCTSTR fileName);
    // A second name for the file (a hard link); refuses an existing name. File systems without
    // hard links fail with the system's cause in m_lOsError (EPERM, EOPNOTSUPP, EMLINK, EXDEV).
    static void Link(LPCTSTR existingName, LPCTSTR newName);
    static BOOL GetStatus(LPCTSTR fileName, CFileStatus& status);

    int m_hFile = hFileNull;

protected:
    // The start and end every Open shares: closes what is open and refuses an empty name; then
    // takes the opened descriptor.
    BOOL PrepareOpen(LPCTSTR fileName, CFileException* error);
    void TakeOpened(int fd, LPCTSTR fileName, UINT openFlags);

    CString m_strFileName;
    UINT m_nOpenFlags = 0;
};

// A file in memory, for archives that never touch the disk (tests, the clipboard).
class CMemFile : public CFile {
    DECLARE_DYNAMIC(CMemFile)
public:
    CMemFile() = default;
    CMemFile(const BYTE* data, size_t size) : m_data(data, data + size) {}
    explicit CMemFile(std::vector<BYTE> data) : m_data(std::move(data)) {}
    ~CMemFile() override = default;

    BOOL Open(LPCTSTR, UINT, CFileException* = nullptr) override { return TRUE; }
    UINT Read(void* buffer, UINT count) override;
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetLength() const override { return m_data.size(); }
    void SetLength(ULONGLONG newLength) override;
    ULONGLONG GetPosition() const override { return m_pos; }
    void Flush() override {}
    void Close() override {}
    void Abort() override {}

    const std::vector<BYTE>& Data() const { return m_data; }
    std::vector<BYTE> Detach() { std::vector<BYTE> d; d.swap(m_data); m_pos = 0; return d; }

private:
    std::vector<BYTE> m_data;
    size_t m_pos = 0;
};

// Line-oriented text file. Reads accept CR LF and LF; text mode writes '\n' as CR LF.
class CStdioFile : public CFile {
    DECLARE_DYNAMIC(CStdioFile)
public:
    CStdioFile() = default;
    CStdioFile(LPCTSTR fileName, UINT openFlags);
    ~CStdioFile() override = default;
    // One line without its line end; FALSE at the end of the file.
    // The bytes as they are in the file: decoding is the caller's choice for the whole file.
    virtual BOOL ReadString(CString& line);
    virtual void WriteString(LPCTSTR text);

    // ReadString reads ahead; these keep the other members true to the logical position.
    BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
    UINT Read(void* buffer, UINT count) override;
    // In text mode (the default; typeBinary turns it off) every '\n' is written as CR LF.
    void Write(const void* buffer, UINT count) override;
    ULONGLONG Seek(LONGLONG offset, UINT from) override;
    ULONGLONG GetPosition() const override;
    void Close() override;
    void Abort() override;

private:
    bool IsTextMode() const { return (m_nOpenFlags & typeBinary) == 0; }
    void ForgetReadAhead();
    UINT TakeReadAhead(void* buffer, UINT count);

    std::vector<char> m_readBuf;
    size_t m_readPos = 0;
    size_t m_readLen = 0;
};

// Replaces a file safely, as the program writes its database, templates and exports: the new
// contents go to a temporary file beside the target; Close() flushes it to the disk and renames
// it over the target only when every write succeeded. Abort(), or destruction without Close(),
// removes the temporary file. Any failure leaves the old target as it was.
class CSafeFile : public CFile {
    DECLARE_DYNAMIC(CSafeFile)
public:
    CSafeFile() = default;
    ~CSafeFile() override;

    // Always starts a new, empty file (the open flags' access and share bits are ignored); the
    // target is not touched until Close(). The temporary file takes the target's permissions.
    BOOL Open(LPCTSTR fileName, UINT openFlags, CFileException* error = nullptr) override;
    void Write(const void* buffer, UINT count) override;
    // Commits (CloseTemporary, Replace, SyncFolder): throws a CFileException* when a write failed
    // earlier or when flushing, renaming or syncing fails.
    void Close() override;
    void Abort() override;

    // Close() step by step, for a caller with work to do once the new contents are safely on
    // the disk but before they take the target's place (the database rotates its backups there).
    // Each step throws a CFileException* naming the target. A failure up to and including the
    // rename removes the temporary file and leaves the target as it was; Abort() in between does
    // the same.
    void CloseTemporary();   // flushes the temporary file to the disk and closes it
    void Replace();          // renames it over the target
    // After the rename the folder entry must reach the disk too: until it has, a power loss may
    // bring back the old file. A file system that cannot sync a folder counts as synced.
    void SyncFolder();

    // Moves a file that is to go away to a free temporary name of the target (the name Open
    // would give), from where it can be put back or removed; returns that name.
    static CString SetAside(LPCTSTR fileName, LPCTSTR target);
    // Removes the temporary files of the target that an interrupted save left beside it: the
    // names of this class's pattern for that target, and nothing else.
    static void RemoveLeftovers(LPCTSTR target);

private:
    void RemoveTemporary();

    CString m_strTarget;
    CString m_strTempName;
    int m_nFailedCause = 0;     // the cause of the first failed write, 0 while all went well
    LONG m_lFailedOsError = 0;
};

// Tests fail file calls on purpose. The hook is asked before each call of the file classes that
// opens, reads, writes, syncs, closes, renames, links or removes a file ("open", "read",
// "write", "fsync", "close", "rename", "link", "unlink"; queries such as GetStatus are not
// asked), with the path the call is about, and returns the errno to fail it with, or 0 to let it
// run. An empty hook restores the plain calls.
using AfxFileFaultHook = std::function<int(const char* call, LPCTSTR path)>;
void AfxSetFileFaultHook(AfxFileFaultHook hook);

// Finds files by a pattern ("dir/*.krb"); patterns match case-insensitively, "*.*" every name.
class CFileFind : public CObject {
public:
    CFileFind();
    ~CFileFind() override;
    BOOL FindFile(LPCTSTR pattern = nullptr);
    // As in the class library: FALSE when the entry it just found is the last one (the loop
    // still handles that entry).
    BOOL FindNextFile();
    void Close();
    BOOL IsDirectory() const;
    BOOL IsDots() const;
    BOOL IsHidden() const;
    BOOL IsReadOnly() const;
    CString GetFilePath() const;
    CString GetFileName() const;
    CString GetFileTitle() const;
    CString GetRoot() const { return m_root; }
    ULONGLONG GetLength() const;
    BOOL GetLastWriteTime(CTime& time) const;

private:
    struct Entry {
        CString name;
        bool directory;
        ULONGLONG size;
        time_t mtime;
        bool readOnly;
    };
    std::vector<Entry> m_entries;
    size_t m_next = 0;
    int m_current = -1;
    CString m_root;
};

// Glob match as the Windows file functions did it: '*' and '?', case-insensitive, "*.*" = all.
bool AfxMatchFilePattern(LPCTSTR pattern, LPCTSTR name);

// The one set of path helpers: native '/' in memory; stored paths with '\' still read.
CString AfxPathJoin(const CString& folder, const CString& name);
CString AfxPathFolder(const CString& path);       // up to the last separator, without it
CString AfxPathFileName(const CString& path);     // after the last separator
CString AfxPathNormalize(const CString& path);    // '\' becomes '/'
bool AfxPathIsAbsolute(const CString& path);      // starts with '/', or a stored drive-letter path
// A stored file name as a path: a drive-letter name unchanged; otherwise separators normalised,
// an absolute name as it stands, any other joined to the folder.
CString AfxPathResolve(const CString& folder, const CString& name);

// The folder for temporary output: TEMP, TMP, then TMPDIR, then /tmp; it ends with '/'.
CString AfxGetTempFolder();
