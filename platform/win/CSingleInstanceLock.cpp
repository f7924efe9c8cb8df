#include "win/CSingleInstanceLock.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QDir>
#include <QLockFile>
#include <QString>

#include "afx/CFile.h"
#include "afx/afx_text.h"
#include "win/win_folders.h"

namespace single_instance_detail {

// The name becomes part of a file name: keep it to one plain segment.
CString LockFileStem(LPCTSTR name)
{
    CString stem(name);
    for (int i = 0; i < stem.GetLength(); ++i) {
        const char c = stem[i];
        if (!AfxIsAlnum((unsigned char)c) && c != '_' && c != '-' && c != '.')
            stem.SetAt(i, '_');
    }
    return stem.IsEmpty() || stem[0] == '.' ? "_" + stem : stem;
}

// In the shared temporary folder another user could have put a file of that name first; it
// must not block this user, who then keeps the lock in the private state folder instead.
bool IsForeignFile(const CString& path)
{
    struct stat st {};
    return ::lstat(path, &st) == 0 && (st.st_uid != ::getuid() || !S_ISREG(st.st_mode));
}

} // namespace single_instance_detail

using namespace single_instance_detail;

CSingleInstanceLock::CSingleInstanceLock(LPCTSTR name)
    : m_path(LockFilePath(name)), m_file(std::make_unique<QLockFile>(QString::fromUtf8(m_path.GetString())))
{
}

CSingleInstanceLock::~CSingleInstanceLock() = default;

CString CSingleInstanceLock::LockFilePath(LPCTSTR name)
{
    const CString stem = LockFileStem(name);
    const CString runtime = AfxGetUserRuntimeFolder();
    if (!runtime.IsEmpty())
        return runtime + "/" + stem + ".lock";
    CString shared;
    shared.Format("%s%s-%u.lock", AfxGetTempFolder().GetString(), stem.GetString(), (unsigned)::getuid());
    if (!IsForeignFile(shared))
        return shared;
    const CString folder = AfxGetUserStateFolder() + "/kiro32";
    QDir().mkpath(QString::fromUtf8(folder.GetString()));
    return folder + "/" + stem + ".lock";
}

BOOL CSingleInstanceLock::Lock(DWORD timeoutMs)
{
    if (m_file->isLocked())
        return TRUE;
    const int wait = timeoutMs > (DWORD)INT32_MAX ? INT32_MAX : (int)timeoutMs;
    if (m_file->tryLock(wait))
        return TRUE;
    TRACE("Single instance lock %s not obtained (error %d)\n", m_path.GetString(), (int)m_file->error());
    return FALSE;
}

BOOL CSingleInstanceLock::Unlock()
{
    if (!m_file->isLocked())
        return FALSE;
    m_file->unlock();
    return TRUE;
}

BOOL CSingleInstanceLock::IsLocked() const { return m_file->isLocked(); }
