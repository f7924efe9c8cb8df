// The database file: CKiroDoc::Serialize and what it needs. Tests read and write it through
// memory files; the wait window shows only over the program's main window.
#include <cerrno>
#include <cstring>

#include "afx/CArchive.h"
#include "afx/CFile.h"
#include "afx/afx_msgbox.h"
#include "app/CKiroApp.h"
#include "document/CKiroDoc.h"
#include "app/DlgWait.h"
#include "document/DocumentStringIds.h"
#include "core/KiroOwnedObjects.h"
#include "core/KiroServices.h"
#include "core/VRevisionLevel.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "gui/afxapp.h"
#include "win/win_shell.h"

namespace kirodocfile_detail {

// The oldest revision this program reads.
constexpr WORD kOldestRevision = 50;
// A database's revision has always fitted in its first byte; a file that begins with two
// characters of text would claim a revision far above it.
constexpr WORD kLargestDatabaseRevision = 0xFF;
// The revisions from which the file holds a list.
constexpr WORD kRevisionHolidays = 101;
constexpr WORD kRevisionTrailSections = 106;
constexpr WORD kRevisionEntryViews = 122;
constexpr WORD kRevisionUserValues = 140;
constexpr WORD kRevisionDailyFeelings = 152;
// The help page about files older than this program reads.
constexpr DWORD kHelpOldFiles = 1;
// How long the last step of the wait window stays in view.
constexpr DWORD kDoneVisibleMs = 500;

// An optional record after its presence byte. Loading replaces what the pointer held.
template <class T>
void SerializeOptional(CArchive& ar, std::unique_ptr<T>& record)
{
    BYTE present = record ? 1 : 0;
    AfxExchange(ar, present);
    if (ar.IsLoading())
        record.reset(present ? new T : nullptr);
    if (record)
        record->Serialize(ar);
}

UINT MessageOfCause(const CException* e)
{
    if (auto* archive = dynamic_cast<const CArchiveException*>(e)) {
        switch (archive->m_cause) {
        case CArchiveException::endOfFile: return IDS_DB_END_OF_FILE;
        case CArchiveException::badIndex: return IDS_DB_BAD_INDEX;
        case CArchiveException::badClass: return IDS_DB_BAD_CLASS;
        case CArchiveException::badSchema: return IDS_DB_BAD_SCHEMA;
        default: return IDS_DB_UNKNOWN_ERROR;
        }
    }
    auto* file = dynamic_cast<const CFileException*>(e);
    return file && file->m_cause == CFileException::endOfFile ? IDS_DB_END_OF_FILE : IDS_DB_UNKNOWN_ERROR;
}

} // namespace kirodocfile_detail

CString CKiroDoc::NamedSaveFailure(const CFileException& e)
{
    LPCTSTR file = e.m_strFileName;
    if (e.m_cause == CFileException::diskFull)
        return KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_DB_DISK_FULL, file);
    if (e.m_cause == CFileException::hardIO)
        return KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_DB_IO_ERROR, file);
    if (e.m_lOsError == EACCES || e.m_lOsError == EPERM || e.m_lOsError == EROFS)
        return KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_DB_NO_PERMISSION, file);
    return CString();
}

CString CKiroDoc::SaveFailureText(const CFileException& e)
{
    CString text = NamedSaveFailure(e);
    if (!text.IsEmpty())
        return text;
    // The system's own words, in the program's language whatever the user's locale.
    const char* cause = e.m_lOsError != 0 ? ::strerrordesc_np((int)e.m_lOsError) : nullptr;
    if (!cause)
        return e.GetErrorText();
    return KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_DB_SAVE_FAILED, (LPCTSTR)e.m_strFileName, cause);
}

// The wait window of a load or save over the program's main window; none in a quiet or
// header-only transfer, or without a main window to show it over.
std::unique_ptr<DlgWait> CKiroDoc::OpenProgressWindow(const CArchive& ar) const
{
    if (m_bQuiet || m_bHeaderOnly)
        return nullptr;
    BOOL loading = ar.IsLoading();
    CString caption, text;
    caption.Format("%s training log", loading ? "Loading" : "Saving");
    text.Format("%s database.", loading ? "Reading" : "Writing");
    std::unique_ptr<DlgWait> wait = DlgWait::Open(caption, text);
    if (wait)
        wait->SetStepTable(1, loading ? IDS_TBL_LOAD_STEPS : IDS_TBL_SAVE_STEPS);
    return wait;
}

void CKiroDoc::StepProgress(DlgWait* progress)
{
    if (progress)
        progress->NextStep();
}

void CKiroDoc::EndProgress(DlgWait* progress)
{
    if (!progress)
        return;
    progress->NextStep();
    CKiroApp::Wait(kirodocfile_detail::kDoneVisibleMs, TRUE);
}

bool CKiroDoc::IsFileError(const CException* e)
{
    return dynamic_cast<const CArchiveException*>(e) || dynamic_cast<const CFileException*>(e);
}

int CKiroDoc::CauseOf(const CException* e)
{
    if (auto* archive = dynamic_cast<const CArchiveException*>(e))
        return archive->m_cause;
    auto* file = dynamic_cast<const CFileException*>(e);
    return file ? file->m_cause : 0;
}

void CKiroDoc::ShowFileError(const CException* e, BOOL saving)
{
    // A save that the system refused says why; reading keeps the file format's messages.
    auto* file = dynamic_cast<const CFileException*>(e);
    if (saving && file && file->m_cause != CFileException::endOfFile) {
        AfxShowMessageBox(SaveFailureText(*file), KiroApp().GetAppTitle(), MB_ICONERROR, 0);
        return;
    }
    KiroApp().MessageBox1(kirodocfile_detail::MessageOfCause(e), "", MB_ICONERROR);
}

void CKiroDoc::ShowTransferError(const CException* e, const CArchive& ar) const
{
    auto* archive = dynamic_cast<const CArchiveException*>(e);
    auto* file = dynamic_cast<const CFileException*>(e);
    bool endOfFile = (archive && archive->m_cause == CArchiveException::endOfFile) ||
                     (file && file->m_cause == CFileException::endOfFile);
    if (!ar.IsLoading() || !endOfFile) {
        ShowFileError(e, ar.IsStoring());
        return;
    }
    if (m_nFilePart == PartNone) {
        KiroApp().MessageBox1(IDS_DB_NOT_A_DATABASE, NameForMessages(ar), MB_ICONERROR);
        return;
    }
    CString part = VStringTbl::ItemText(IDS_DB_FILE_PARTS, (int)m_nFilePart, "");
    KiroApp().MessageBox2(IDS_DB_INCOMPLETE, NameForMessages(ar), part, MB_ICONERROR);
}

void CKiroDoc::Serialize(CArchive& ar)
{
    // An autosave leaves the modified state as it was, the stamp's included.
    BOOL stampModified = m_revision.IsModified();
    std::unique_ptr<DlgWait> progress = OpenProgressWindow(ar);
    bool complete = false;
    try {
        StepProgress(progress.get());
        m_nFilePart = PartNone;
        if (SerializeHeader(ar)) {
            SerializeLists(ar, m_wRevision, progress.get());
            m_nFilePart = PartInformation;
            SerializeTail(ar);
            complete = true;
        }
    } catch (CException* e) {
        if (m_bQuiet) {
            // An autosave shows no window: the failure goes to it, which logs it and keeps its
            // last good file.
            if (stampModified)
                m_revision.SetModified();
            throw;
        }
        if (IsFileError(e))
            ShowTransferError(e, ar);
        throw;
    }
    if (complete)
        EndProgress(progress.get());
    if (m_bQuiet) {
        if (stampModified)
            m_revision.SetModified();
    } else if (complete) {
        FinishTransfer();
    }
}

BOOL CKiroDoc::SerializeHeader(CArchive& ar)
{
    auto* carrier = dynamic_cast<VRevisionLevel*>(ar.m_pDocument);
    if (ar.IsStoring()) {
        m_wRevision = VRevisionLevel::CurrentRevision;
        ar << m_wRevision;
    } else {
        ar >> m_wRevision;
        m_nFilePart = PartHeader;
        if (!CheckRevision(ar))
            return FALSE;
    }
    // Every record from here on reads the fields of the file's revision.
    if (carrier)
        carrier->SetRevision(m_wRevision);
    for (WORD& word : m_wIdentity)
        AfxExchange(ar, word);
    m_revision.Serialize(ar);
    return ar.IsStoring() || !m_bHeaderOnly;
}

BOOL CKiroDoc::CheckRevision(const CArchive& ar)
{
    if (IsReadableRevision(m_wRevision))
        return TRUE;
    // The backup scan passes over such a file without a word.
    if (m_bHeaderOnly)
        return FALSE;
    if (m_wRevision > kirodocfile_detail::kLargestDatabaseRevision)
        KiroApp().MessageBox1(IDS_DB_NOT_A_DATABASE, NameForMessages(ar), MB_ICONERROR);
    else
        ShowUnreadableRevision(m_wRevision, NameForMessages(ar));
    throw kUnreadableRevision;
}

bool CKiroDoc::IsReadableRevision(WORD revision)
{
    return revision >= kirodocfile_detail::kOldestRevision && revision <= VRevisionLevel::CurrentRevision;
}

void CKiroDoc::ShowUnreadableRevision(WORD revision, const CString& name)
{
    if (revision > VRevisionLevel::CurrentRevision) {
        KiroApp().MessageBox1(IDS_DB_PROGRAM_TOO_OLD, name, MB_ICONERROR);
        return;
    }
    KiroApp().MessageBox1(IDS_DB_FILE_TOO_OLD, "", MB_ICONERROR);
    if (CWinApp* app = AfxGetApp())
        app->WinHelp(kirodocfile_detail::kHelpOldFiles, HELP_CONTEXT);
    else
        AfxWinHelp(kirodocfile_detail::kHelpOldFiles, HELP_CONTEXT);
}

CString CKiroDoc::NameForMessages(const CArchive& ar) const
{
    return GetTitle().IsEmpty() ? AfxPathFileName(ar.m_strFileName) : GetTitle();
}

void CKiroDoc::SerializeLists(CArchive& ar, WORD revision, DlgWait* progress)
{
    using namespace kirodocfile_detail;
    StepProgress(progress);
    m_nFilePart = PartObjects;
    m_bikes.Serialize(ar);
    m_ratings.Serialize(ar);
    m_shoes.Serialize(ar);
    m_skis.Serialize(ar);
    m_trails.Serialize(ar);
    m_trainings.Serialize(ar);
    m_roadConditions.Serialize(ar);
    m_weather.Serialize(ar);
    if (revision >= kRevisionTrailSections)
        m_trailSections.Serialize(ar);
    m_userObjects.Serialize(ar);

    StepProgress(progress);
    m_nFilePart = PartTrainingData;
    m_bikingEntries.Serialize(ar);
    m_runningEntries.Serialize(ar);
    m_skiingEntries.Serialize(ar);
    m_swimmingEntries.Serialize(ar);
    m_weightEntries.Serialize(ar);
    if (revision >= kRevisionUserValues)
        m_userValues.Serialize(ar);
    SerializeUserSportLists(ar);
    m_entryOptions.Serialize(ar);

    StepProgress(progress);
    m_nFilePart = PartOtherData;
    m_computers.Serialize(ar);
    m_equipmentTypes.Serialize(ar);
    m_equipment.Serialize(ar);
    m_monitors.Serialize(ar);
    m_maintEntries.Serialize(ar);
    m_maintTypes.Serialize(ar);
    m_maintSchedules.Serialize(ar);
    m_tireTypes.Serialize(ar);
    m_tires.Serialize(ar);
    m_wheels.Serialize(ar);
    m_fitness.Serialize(ar);
    m_fitnessSwitches.Serialize(ar);
    m_goals.Serialize(ar);
    m_events.Serialize(ar);
    m_generalNotes.Serialize(ar);
    m_accountClasses.Serialize(ar);
    m_accounts.Serialize(ar);
    m_reports.Serialize(ar);
    if (revision >= kRevisionEntryViews)
        m_entryViews.Serialize(ar);
    m_values.Serialize(ar);
    m_viewOptions.Serialize(ar);
    m_bookmarks.Serialize(ar);
    m_entryGroups.Serialize(ar);
    m_recordGroups.Serialize(ar);
    // The document owns the default properties: a damaged file must not make it own one twice.
    if (ar.IsStoring())
        m_defaultProperties.Serialize(ar);
    else
        KiroReadOwnedObjects(ar, m_defaultProperties, RUNTIME_CLASS(VDefaultProperty));
    if (revision >= kRevisionHolidays)
        m_holidays.Serialize(ar);
    if (revision >= kRevisionDailyFeelings) {
        m_dailyFeelings.Serialize(ar);
        m_feelingDescriptions.Serialize(ar);
    }
    m_setup.Serialize(ar);
}

void CKiroDoc::SerializeUserSportLists(CArchive& ar)
{
    DWORD count = kUserSports;
    AfxExchange(ar, count);
    // The program has always written nine; a larger count is a damaged file.
    if (count > (DWORD)kUserSports)
        ar.ThrowException(CArchiveException::badIndex);
    for (DWORD i = 0; i < count; ++i)
        m_userEntries[i].Serialize(ar);
}

void CKiroDoc::SerializeTail(CArchive& ar)
{
    kirodocfile_detail::SerializeOptional(ar, m_pPersonal);
    kirodocfile_detail::SerializeOptional(ar, m_pDocInfo);
    AfxExchange(ar, m_wComputerMaintType);
    AfxExchange(ar, m_wGearingMaintType);
}

void CKiroDoc::FinishTransfer()
{
    SetModifiedFlag(FALSE);
    m_timeLastChange = CTime::GetCurrentTime();
    m_timeLastSave = m_timeLastChange;
    // An older file is saved again in the current layout when it is closed.
    if (m_wRevision < VRevisionLevel::CurrentRevision)
        SetModifiedFlag(TRUE);
    UpdateSelectCountPane();
}
