// The named mutex that keeps one copy of the program per user: a lock file in the user's
// runtime folder ($XDG_RUNTIME_DIR), or in the temporary folder with the user id in its name.
// A lock left behind by a program that died is removed; a live holder keeps it, also against a
// second lock object in the same process.
#pragma once

#include <memory>

#include "afx/CString.h"

class QLockFile;

class CSingleInstanceLock {
public:
    explicit CSingleInstanceLock(LPCTSTR name);
    ~CSingleInstanceLock();
    CSingleInstanceLock(const CSingleInstanceLock&) = delete;
    CSingleInstanceLock& operator=(const CSingleInstanceLock&) = delete;

    // Waits at most timeoutMs for the lock; FALSE when another holder keeps it.
    BOOL Lock(DWORD timeoutMs = 1000);
    BOOL Unlock();
    BOOL IsLocked() const;
    CString GetFilePath() const { return m_path; }

    // Where the lock of that name lives for this user.
    static CString LockFilePath(LPCTSTR name);

private:
    CString m_path;
    std::unique_ptr<QLockFile> m_file;
};
