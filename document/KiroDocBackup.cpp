// The database's earlier versions beside it: the numbered backups that every save in backup mode
// rotates, the autosave file that keeps unsaved work through a crash, purging old backups and
// going back to one.
#include <algorithm>
#include <vector>

#include "afx/CArchive.h"
#include "afx/CFile.h"
#include "afx/afx_msgbox.h"
#include "document/CKiroDoc.h"
#include "app/DlgRestoreToBackup.h"
#include "document/DocFileIds.h"
#include "document/DocumentStringIds.h"
#include "document/XBackupRotation.h"
#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "log/HrmStringIds.h"
#include "manage/objects/DlgEditValue.h"
#include "res/ui/KiroResourceIds.h"

namespace kirodocbackup_detail {

constexpr LPCTSTR kBackupFormat = "%s_%3.3d.krb";
constexpr LPCTSTR kAutosaveFormat = "%s.___";
constexpr int kAutosaveBuffer = 8192;

// The path without the extension of its file name; the whole path when the name has none (a dot
// in a folder name is no extension).
CString WithoutExtension(const CString& path)
{
    int dot = path.ReverseFind('.');
    int separator = std::max(path.ReverseFind('/'), path.ReverseFind('\\'));
    return dot > separator ? path.Left(dot) : path;
}

void ShowInformation(LPCTSTR text)
{
    AfxShowMessageBox(text, KiroApp().GetAppTitle(), MB_ICONINFORMATION, 0);
}

} // namespace kirodocbackup_detail

using namespace kirodocbackup_detail;

// ---- names and counts

BOOL CKiroDoc::IsExistingFile(LPCTSTR path)
{
    CFileStatus status;
    return CFile::GetStatus(path, status) && !(status.m_attribute & CFile::directory);
}

CString CKiroDoc::GetBackupBase() const
{
    return m_strDatabasePath.IsEmpty() ? CString() : WithoutExtension(m_strDatabasePath);
}

CString CKiroDoc::GetBackupName(const CString& base, int n)
{
    CString name;
    name.Format(kBackupFormat, (LPCTSTR)base, n);
    return name;
}

int CKiroDoc::CountBackups() const
{
    CString base = GetBackupBase();
    if (base.IsEmpty())
        return 0;
    int count = 0;
    for (int n = 1; n <= kMaxBackups; ++n)
        if (IsExistingFile(GetBackupName(base, n)))
            ++count;
    return count;
}

void CKiroDoc::RecountBackups()
{
    m_nBackupCount = CountBackups();
}

// ---- rotation

BOOL CKiroDoc::DeleteBackupFile(const CString& base, int n)
{
    CString file = GetBackupName(base, n);
    if (!IsExistingFile(file))
        return FALSE;
    try {
        CFile::Remove(file);
    } catch (CFileException* e) {
        e->Delete();
        return FALSE;
    }
    return TRUE;
}

void CKiroDoc::RotateBackupsBeforeReplacing(XBackupRotation& rotation, LPCTSTR path)
{
    if (!m_setup.IsOption(VSetup::OptBackup) || !IsExistingFile(path))
        return;
    m_strDatabasePath = path;
    CString base = GetBackupBase();
    // A damaged level keeps to the range the options allow.
    int level = std::clamp(m_setup.GetBackupLevel(), 1, kMaxBackups);
    std::vector<CString> backups;
    for (int n = 1; n <= level; ++n)
        backups.push_back(GetBackupName(base, n));
    rotation.Rotate(m_strDatabasePath, backups);
}

void CKiroDoc::ShowBackupFailure(const CFileException& e)
{
    CString text;
    text.LoadString(IDS_BACKUP_FAILED);
    AfxShowMessageBox(text + "\n" + SaveFailureText(e), KiroApp().GetAppTitle(), MB_ICONWARNING, 0);
}

// ---- autosave

CString CKiroDoc::MakeAutosavePath(const CString& pathName)
{
    if (pathName.IsEmpty())
        return CString();
    CString path;
    path.Format(kAutosaveFormat, (LPCTSTR)WithoutExtension(pathName));
    return path;
}

void CKiroDoc::Autosave()
{
    // The timer's next tick while an autosave writes waits for the next minute: a second write
    // inside the first would end it as its own.
    if (m_bQuiet)
        return;
    // A database half read is no database to keep.
    if (m_setup.IsAutosaveSuspended() || m_bReading) {
        KiroApp().LogResource(LOG_INFORMATION, IDS_NOTE, "Autosaving disabled");
        return;
    }
    if (m_setup.GetDatabaseDirectory().IsEmpty() || !m_bChangedSinceAutosave || !IsModified() ||
        !m_setup.IsOption(VSetup::OptAutosave))
        return;
    if (m_strAutosavePath.IsEmpty())
        m_strAutosavePath = MakeAutosavePath(GetPathName());
    if (m_strAutosavePath.IsEmpty())
        return;
    CTimeSpan elapsed = CTime::GetCurrentTime() - m_timeLastSave;
    if (elapsed.GetTotalMinutes() < m_setup.GetAutosaveInterval())
        return;

    BOOL written = WriteAutosaveFile();
    m_bDeleteAutosave = FALSE;
    m_timeLastChange = CTime::GetCurrentTime();
    m_timeLastSave = m_timeLastChange;
    m_bChangedSinceAutosave = FALSE;
    if (written)
        ++m_nAutosaveCount;
    UpdateModePane();
    if (written)
        KiroApp().LogResource(LOG_INFORMATION, IDS_NOTE, "Database autosaved");
}

BOOL CKiroDoc::WriteAutosaveFile()
{
    XFlagScope quiet(m_bQuiet);
    XFileFolder folder(*this, m_strAutosavePath);
    CSafeFile file;
    if (!file.Open(m_strAutosavePath, CFile::modeCreate | CFile::modeWrite))
        return FALSE;
    XFileArchive ar(file, CArchive::store, kAutosaveBuffer);
    int cause = 0;
    try {
        Serialize(ar);
        ar.Close();
        // The autosave file is replaced only by a complete one.
        file.Close();
        return TRUE;
    } catch (CException* e) {
        cause = CauseOf(e);
        e->Delete();
    }
    ar.Abort();
    file.Abort();
    KiroApp().LogResource(LOG_ERROR, IDS_ARCHIVE_EXCEPTION, cause);
    return FALSE;
}

void CKiroDoc::DeleteAutosaveFile()
{
    if (m_strAutosavePath.IsEmpty() || !m_bDeleteAutosave || IsModified() || !IsExistingFile(m_strAutosavePath))
        return;
    KiroApp().Log(LOG_DEBUG, "Deleting autosave file");
    try {
        CFile::Remove(m_strAutosavePath);
    } catch (CFileException* e) {
        e->Delete();
        KiroApp().LogResource(LOG_ERROR, IDS_FAILED_TO, "delete autosave file");
    }
}

// ---- purge

int CKiroDoc::PurgeBackups(int keep)
{
    int deleted = 0;
    CString base = GetBackupBase();
    // The oldest go first; the kept backups keep their numbers.
    for (int n = kMaxBackups; n >= 1 && m_nBackupCount > keep; --n) {
        if (DeleteBackupFile(base, n)) {
            ++deleted;
            --m_nBackupCount;
        }
    }
    ShowInformation(KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_FILES_DELETED, deleted, "database files"));
    return deleted;
}

void CKiroDoc::OnPurge()
{
    // Counted afresh: backups may have come or gone on disk since the last open or save.
    RecountBackups();
    int count = GetBackupCount();
    int keep = count / 2;
    if (AskPurgeKeepCount(count, keep))
        PurgeBackups(keep);
}

BOOL CKiroDoc::AskPurgeKeepCount(int backups, int& keep)
{
    DlgEditValue dialog;
    dialog.SetCaption("Purge database files");
    dialog.SetPrompt("&Keep count:");
    dialog.SetRange(1, backups);
    dialog.SetValue(keep);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    keep = dialog.GetValue();
    return TRUE;
}

// ---- restore

void CKiroDoc::OnRestoreToBackup()
{
    DlgRestoreToBackup dialog;
    dialog.SetDocument(this);
    if (dialog.DoModal() == IDOK && !dialog.GetChosenPath().IsEmpty())
        RestoreFromBackup(dialog.GetChosenPath());
}

BOOL CKiroDoc::RestoreFromBackup(LPCTSTR path)
{
    // The open database is given up only for a backup that reads completely.
    if (!IsReadableDatabase(path))
        return FALSE;
    // The open empties the document only once the file is open: a backup gone since the check
    // leaves the database as it was.
    BOOL restored = FALSE;
    try {
        XFlagScope restoring(m_bRestoring);
        restored = OnOpenDocument(path);
    } catch (CException* e) {
        // The file changed since it was checked; its message was shown, and a menu command
        // lets no exception through.
        e->Delete();
    }
    if (restored) {
        SetModifiedAndRedraw(TRUE);
    } else {
        // Not marked modified: a save must not put an emptied document in the database's place.
        UpdateAllViews(nullptr);
    }
    return restored;
}

BOOL CKiroDoc::IsReadableDatabase(LPCTSTR path)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite)) {
        KiroApp().MessageBox1(IDS_FAILED_TO_OPEN_FILE, path, MB_ICONERROR);
        return FALSE;
    }
    CKiroDoc probe;
    probe.m_bRestoring = TRUE;
    try {
        return probe.ReadDatabase(file, path);
    } catch (CException* e) {
        // Its message was shown.
        e->Delete();
        return FALSE;
    }
}

void CKiroDoc::OnUpdateBackupCommand(CCmdUI* pCmdUI)
{
    pCmdUI->Enable(m_nBackupCount > 0);
}
