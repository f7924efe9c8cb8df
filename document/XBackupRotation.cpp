#include "document/XBackupRotation.h"

#include <cerrno>
#include <cstring>

#include "afx/CFile.h"
#include "afx/afx_exceptions.h"
#include "document/CKiroDoc.h"

namespace xbackuprotation_detail {

constexpr UINT kChunk = 65536;

// A copy that appears under its name only once complete; an existing target is refused.
void CopyWholeFile(const CString& from, const CString& to)
{
    if (CKiroDoc::IsExistingFile(to))
        AfxThrowFileException(CFileException::OsErrorToException(EEXIST), EEXIST, to);
    CFile source(from, CFile::modeRead | CFile::shareDenyWrite);
    CSafeFile target;
    CFileException error;
    if (!target.Open(to, CFile::modeCreate | CFile::modeWrite, &error))
        AfxThrowFileException(error.m_cause, error.m_lOsError, to);
    std::vector<BYTE> buffer(kChunk);
    while (UINT read = source.Read(buffer.data(), kChunk))
        target.Write(buffer.data(), read);
    target.Close();
}

// Gives the database file a second name, so that it stays under its own name until the new file
// replaces it. File systems without hard links get a complete copy.
void KeepFileAs(const CString& path, const CString& backup)
{
    try {
        CFile::Link(path, backup);
    } catch (CFileException* e) {
        LONG error = e->m_lOsError;
        if (error != EPERM && error != EOPNOTSUPP && error != EMLINK && error != EXDEV)
            throw;
        e->Delete();
        CopyWholeFile(path, backup);
    }
}

// Whether the two files hold the same bytes; one that cannot be read is taken as different.
bool IsSameContent(const CString& a, const CString& b)
{
    CFileStatus statusA, statusB;
    if (!CFile::GetStatus(a, statusA) || !CFile::GetStatus(b, statusB) || statusA.m_size != statusB.m_size)
        return false;
    try {
        CFile fileA(a, CFile::modeRead | CFile::shareDenyWrite);
        CFile fileB(b, CFile::modeRead | CFile::shareDenyWrite);
        std::vector<BYTE> bufferA(kChunk), bufferB(kChunk);
        for (;;) {
            UINT readA = fileA.Read(bufferA.data(), kChunk);
            UINT readB = fileB.Read(bufferB.data(), kChunk);
            if (readA != readB || std::memcmp(bufferA.data(), bufferB.data(), readA) != 0)
                return false;
            if (readA == 0)
                return true;
        }
    } catch (CFileException* e) {
        e->Delete();
        return false;
    }
}

// Runs one step; FALSE when its file has gone meanwhile (nothing to move).
template <class Action>
bool RunStep(Action&& action)
{
    try {
        action();
        return true;
    } catch (CFileException* e) {
        if (e->m_cause != CFileException::fileNotFound)
            throw;
        e->Delete();
        return false;
    }
}

} // namespace xbackuprotation_detail

using namespace xbackuprotation_detail;

XBackupRotation::~XBackupRotation() { Undo(); }

void XBackupRotation::Rotate(const CString& database, const std::vector<CString>& backups)
{
    ASSERT(m_steps.empty());
    // A save that failed after its rotation left the database as backup 1 already; rotating
    // again would push out a backup for a second copy of the same file.
    if (backups.empty() || IsSameContent(database, backups.front()))
        return;
    try {
        // The oldest goes only once the new database is in place.
        const CString& oldest = backups.back();
        CString aside;
        if (CKiroDoc::IsExistingFile(oldest) && RunStep([&] { aside = CSafeFile::SetAside(oldest, database); })) {
            m_steps.push_back({oldest, aside});
            m_strSetAside = aside;
        }
        for (size_t n = backups.size() - 1; n-- > 0;) {
            const CString& from = backups[n];
            const CString& to = backups[n + 1];
            if (CKiroDoc::IsExistingFile(from) && RunStep([&] { CFile::Rename(from, to); }))
                m_steps.push_back({from, to});
        }
        if (RunStep([&] { KeepFileAs(database, backups.front()); }))
            m_steps.push_back({CString(), backups.front()});
    } catch (CFileException*) {
        Undo();
        throw;
    }
}

void XBackupRotation::Keep()
{
    m_steps.clear();
    if (m_strSetAside.IsEmpty())
        return;
    // One that cannot go now is a leftover of the database, removed after the next save.
    try {
        CFile::Remove(m_strSetAside);
    } catch (CFileException* e) {
        e->Delete();
    }
    m_strSetAside.Empty();
}

void XBackupRotation::Undo()
{
    // Back in the opposite order; a step that cannot be undone leaves its file where it is, for
    // the next save to rotate from.
    for (auto step = m_steps.rbegin(); step != m_steps.rend(); ++step) {
        try {
            if (step->from.IsEmpty())
                CFile::Remove(step->to);
            else
                CFile::Rename(step->to, step->from);
        } catch (CFileException* e) {
            e->Delete();
        }
    }
    m_steps.clear();
    m_strSetAside.Empty();
}
