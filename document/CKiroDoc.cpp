// The document's life cycle: construction, emptying, opening, saving and closing, the modified
// state, and the lookups of lists, objects and sport names by number.
#include "document/CKiroDoc.h"

#include <algorithm>
#include <cstdlib>

#include "afx/CArchive.h"
#include "afx/CFile.h"
#include "afx/afx_msgbox.h"
#include "app/CKiroApp.h"
#include "document/DocumentStringIds.h"
#include "document/XBackupRotation.h"
#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "core/VKiroObject.h"
#include "core/VKiroObjectList.h"
#include "core/VRevisionLevel.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "gui/afxdlg.h"
#include "gui/afxframe.h"
#include "log/VGeneralNote.h"
#include "res/ui/KiroResourceIds.h"

// Opening goes through OnOpenDocument and ReadDatabase, and saving through OnSaveDocument and
// WriteDatabase. In both, an XFileFolder points the application's current settings at this
// document's setup and the file's folder, and keeps that folder only when the file was read or
// written completely. WriteDatabase serializes into a temporary file, rotates the backups, renames
// the new file into place and syncs the folder, in that order; a file error at any step leaves the
// document marked unsaved. m_pEntryLists maps sport numbers to entry lists, with slot 0 empty, and
// DeleteContents and GetEntryList both rely on that layout. m_aSportNames is filled by
// BuildSportNames, which runs after every read, and GetSportName reads from it.
IMPLEMENT_DYNCREATE(CKiroDoc, CDocument)

// A report command of the Reports menu: counted, launched and enabled through its row of the
// report command table (KiroDocReports.cpp).
#define ON_REPORT_COMMAND(id) \
    ON_COMMAND_EX(id, OnReportCommand) ON_UPDATE_COMMAND_UI(id, OnUpdateReportCommand)

BEGIN_MESSAGE_MAP(CKiroDoc, CDocument)
    ON_COMMAND(ID_FILE_PURGE, OnPurge)
    ON_UPDATE_COMMAND_UI(ID_FILE_PURGE, OnUpdateBackupCommand)
    ON_COMMAND(ID_FILE_RESTORE_BACKUP, OnRestoreToBackup)
    ON_UPDATE_COMMAND_UI(ID_FILE_RESTORE_BACKUP, OnUpdateBackupCommand)
    ON_COMMAND(ID_FILE_EXPORT_XML, OnExportXml)
    ON_UPDATE_COMMAND_UI(ID_FILE_EXPORT_XML, OnUpdateExportXml)
    ON_COMMAND(ID_FILE_DATABASE_INFO, OnDatabaseInfo)
    ON_COMMAND(ID_FILE_PERSONAL_INFO, OnPersonalInfo)
    ON_COMMAND(ID_OPTIONS_GENERAL, OnOptionsGeneral)
    ON_COMMAND(ID_OPTIONS_ENTRY, OnOptionsEntry)
    ON_COMMAND(ID_OPTIONS_MEASURING, OnOptionsMeasuring)
    ON_COMMAND(ID_DATA_TRAINING_ENTRIES, OnTrainingEntries)
    ON_COMMAND(ID_MANAGE_OBJECTS, OnManageObjects)
    ON_COMMAND(ID_MANAGE_EXTERNAL_REFERENCES, OnExternalReferences)
    ON_COMMAND(ID_DATA_EVENTS, OnDataEvents)
    ON_COMMAND(ID_MANAGE_HOLIDAYS, OnManageHolidays)
    ON_COMMAND(ID_MANAGE_GOALS, OnManageGoals)
    ON_COMMAND(ID_DATA_ACCOUNT_RECORDS, OnDataAccountRecords)
    ON_COMMAND(ID_MANAGE_ACCOUNT_CLASSES, OnManageAccountClasses)
    ON_COMMAND(ID_DATA_GENERAL_NOTES, OnDataGeneralNotes)
    ON_COMMAND(ID_DATA_FITNESS, OnDataFitness)
    ON_COMMAND(ID_OPTIONS_FITNESS, OnOptionsFitness)
    ON_COMMAND(ID_MANAGE_FEELING_DESCRIPTIONS, OnManageFeelingDescriptions)
    ON_COMMAND(ID_MANAGE_REPORT_TEMPLATES, OnManageReportTemplates)
    ON_COMMAND(ID_MANAGE_TRAIL_SECTIONS, OnManageTrailSections)
    ON_COMMAND(ID_MANAGE_COMPUTERS, OnManageComputers)
    ON_COMMAND(ID_MANAGE_MONITORS, OnManageMonitors)
    ON_COMMAND(ID_MANAGE_USER_SPORTS, OnManageUserSports)
    ON_COMMAND(ID_MANAGE_USER_VALUES, OnManageUserValues)
    ON_COMMAND(ID_MANAGE_MAINT_TYPES, OnManageMaintTypes)
    ON_COMMAND(ID_DATA_MAINT_ENTRIES, OnDataMaintEntries)
    ON_COMMAND(ID_DATA_MAINT_SCHEDULING, OnDataMaintScheduling)
    ON_COMMAND(ID_MANAGE_WHEELS, OnManageWheels)
    ON_COMMAND(ID_MANAGE_TIRES, OnManageTires)
    ON_COMMAND(ID_MANAGE_BIKE_ATTACHMENTS, OnManageBikeAttachments)
    ON_UPDATE_COMMAND_UI(ID_MANAGE_BIKE_ATTACHMENTS, OnUpdateBikeAttachments)
    ON_COMMAND(ID_MANAGE_EQUIPMENT, OnManageEquipment)
    ON_COMMAND(ID_MANAGE_EQUIPMENT_ATTACHMENTS, OnManageEquipmentAttachments)
    ON_UPDATE_COMMAND_UI(ID_MANAGE_EQUIPMENT_ATTACHMENTS, OnUpdateEquipmentAttachments)
    ON_COMMAND(ID_DATA_SELECT_ENTRIES, OnSelectEntries)
    ON_UPDATE_COMMAND_UI(ID_DATA_SELECT_ENTRIES, OnUpdateSelectEntries)
    ON_UPDATE_COMMAND_UI(ID_FILE_SAVE, OnUpdateFileSave)
    ON_COMMAND(ID_VIEW_YEARLY, OnViewYearly)
    ON_UPDATE_COMMAND_UI(ID_VIEW_YEARLY, OnUpdateEntryView)
    ON_COMMAND(ID_VIEW_MONTHLY, OnViewMonthly)
    ON_UPDATE_COMMAND_UI(ID_VIEW_MONTHLY, OnUpdateEntryView)
    ON_COMMAND(ID_VIEW_WEEKLY, OnViewWeekly)
    ON_UPDATE_COMMAND_UI(ID_VIEW_WEEKLY, OnUpdateEntryView)
    ON_COMMAND(ID_VIEW_WEEKDAY, OnViewWeekday)
    ON_UPDATE_COMMAND_UI(ID_VIEW_WEEKDAY, OnUpdateEntryView)
    ON_COMMAND(ID_VIEW_ENTRY_SUMMARY, OnViewEntrySummary)
    ON_UPDATE_COMMAND_UI(ID_VIEW_ENTRY_SUMMARY, OnUpdateEntryView)
    ON_COMMAND(ID_VIEW_TARGET_ZONE_DATA, OnViewZoneData)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TARGET_ZONE_DATA, OnUpdateEntryView)
    ON_COMMAND(ID_VIEW_AVERAGE_SPEED, OnViewAverageSpeed)
    ON_UPDATE_COMMAND_UI(ID_VIEW_AVERAGE_SPEED, OnUpdateEntryView)
    ON_COMMAND(ID_VIEW_HR_VS_SPEED, OnViewHrVsSpeed)
    ON_UPDATE_COMMAND_UI(ID_VIEW_HR_VS_SPEED, OnUpdateEntryView)
    ON_COMMAND(ID_VIEW_TRAINING_TIME, OnViewTrainingTime)
    ON_UPDATE_COMMAND_UI(ID_VIEW_TRAINING_TIME, OnUpdateEntryView)
    ON_COMMAND(ID_VIEW_SUMMARY_BY_BIKE, OnViewSummaryByBike)
    ON_UPDATE_COMMAND_UI(ID_VIEW_SUMMARY_BY_BIKE, OnUpdateSummaryByBike)
    ON_COMMAND(ID_VIEW_CHECKPOINT_TIMES, OnViewCheckpointTimes)
    ON_UPDATE_COMMAND_UI(ID_VIEW_CHECKPOINT_TIMES, OnUpdateCheckpointTimes)
    ON_COMMAND(ID_VIEW_ACCOUNT_RECORDS, OnViewAccounting)
    ON_UPDATE_COMMAND_UI(ID_VIEW_ACCOUNT_RECORDS, OnUpdateAccounting)
    ON_COMMAND(ID_VIEW_FITNESS_DATA, OnViewFitness)
    ON_UPDATE_COMMAND_UI(ID_VIEW_FITNESS_DATA, OnUpdateFitnessView)
    ON_COMMAND(ID_TOOLS_PATHFINDER, OnToolsPathfinder)
    ON_UPDATE_COMMAND_UI(ID_TOOLS_PATHFINDER, OnUpdatePathfinder)
    ON_COMMAND(ID_TOOLS_GEARING_CALCULATOR, OnToolsGearingCalculator)
    ON_UPDATE_COMMAND_UI(ID_TOOLS_GEARING_CALCULATOR, OnUpdateGearingCalculator)
    ON_REPORT_COMMAND(ID_REPORT_SUMMARY_BIKING)
    ON_REPORT_COMMAND(ID_REPORT_SUMMARY_RUNNING)
    ON_REPORT_COMMAND(ID_REPORT_SUMMARY_SKIING)
    ON_REPORT_COMMAND(ID_REPORT_SUMMARY_SWIMMING)
    ON_REPORT_COMMAND(ID_REPORT_MONTHLY_BIKING)
    ON_REPORT_COMMAND(ID_REPORT_MONTHLY_RUNNING)
    ON_REPORT_COMMAND(ID_REPORT_MONTHLY_SKIING)
    ON_REPORT_COMMAND(ID_REPORT_MONTHLY_SWIMMING)
    ON_REPORT_COMMAND(ID_REPORT_MONTHLY_USER_SPORT)
    ON_REPORT_COMMAND(ID_REPORT_WEEKLY_BIKING)
    ON_REPORT_COMMAND(ID_REPORT_WEEKLY_RUNNING)
    ON_REPORT_COMMAND(ID_REPORT_WEEKLY_SKIING)
    ON_REPORT_COMMAND(ID_REPORT_WEEKLY_SWIMMING)
    ON_REPORT_COMMAND(ID_REPORT_WEEKLY_USER_SPORT)
    ON_REPORT_COMMAND(ID_REPORT_WEEKDAY_BIKING)
    ON_REPORT_COMMAND(ID_REPORT_WEEKDAY_RUNNING)
    ON_REPORT_COMMAND(ID_REPORT_WEEKDAY_SKIING)
    ON_REPORT_COMMAND(ID_REPORT_WEEKDAY_SWIMMING)
    ON_REPORT_COMMAND(ID_REPORT_WEEKDAY_USER_SPORT)
    ON_REPORT_COMMAND(ID_REPORT_FULL_BIKING)
    ON_REPORT_COMMAND(ID_REPORT_SHORT_BIKING)
    ON_REPORT_COMMAND(ID_REPORT_RACE_BIKING)
    ON_REPORT_COMMAND(ID_REPORT_FULL_RUNNING)
    ON_REPORT_COMMAND(ID_REPORT_SHORT_RUNNING)
    ON_REPORT_COMMAND(ID_REPORT_FULL_SKIING)
    ON_REPORT_COMMAND(ID_REPORT_SHORT_SKIING)
    ON_REPORT_COMMAND(ID_REPORT_FULL_SWIMMING)
    ON_REPORT_COMMAND(ID_REPORT_SHORT_SWIMMING)
    ON_REPORT_COMMAND(ID_REPORT_FULL_WEIGHT)
    ON_REPORT_COMMAND(ID_REPORT_SHORT_WEIGHT)
    ON_REPORT_COMMAND(ID_REPORT_FULL_USER_SPORT)
    ON_REPORT_COMMAND(ID_REPORT_SHORT_USER_SPORT)
    ON_REPORT_COMMAND(ID_REPORT_TRAINING)
    ON_REPORT_COMMAND(ID_REPORT_CHECKPOINT)
    ON_REPORT_COMMAND(ID_REPORT_STATISTIC)
    ON_REPORT_COMMAND(ID_REPORT_COMBINED_WEEKLY)
    ON_REPORT_COMMAND(ID_REPORT_DAILY)
    ON_REPORT_COMMAND(ID_REPORT_FITNESS)
    ON_REPORT_COMMAND(ID_REPORT_MAINT_GENERAL)
    ON_REPORT_COMMAND(ID_REPORT_MAINT_LAST)
    ON_REPORT_COMMAND(ID_REPORT_MAINT_SCHEDULE)
    ON_REPORT_COMMAND(ID_REPORT_MAINT_TYPE)
    ON_REPORT_COMMAND(ID_REPORT_OBJECT)
    ON_REPORT_COMMAND(ID_REPORT_TRAIL)
    ON_REPORT_COMMAND(ID_REPORT_TRAIL_SECTION)
    ON_REPORT_COMMAND(ID_REPORT_TRAIL_COMPARE)
    ON_REPORT_COMMAND(ID_REPORT_TRAINING_TYPE)
    ON_REPORT_COMMAND(ID_REPORT_BIKE)
    ON_REPORT_COMMAND(ID_REPORT_COMPUTER_USAGE)
    ON_REPORT_COMMAND(ID_REPORT_EQUIPMENT_USAGE)
    ON_REPORT_COMMAND(ID_REPORT_MONITOR_USAGE)
    ON_REPORT_COMMAND(ID_REPORT_TIRE_USAGE)
    ON_REPORT_COMMAND(ID_REPORT_WHEEL_USAGE)
    ON_REPORT_COMMAND(ID_REPORT_ACCOUNT)
    ON_REPORT_COMMAND(ID_REPORT_EVENT)
    ON_REPORT_COMMAND(ID_REPORT_GENERAL_NOTES)
    ON_REPORT_COMMAND(ID_REPORT_GOAL_ANALYSE)
    ON_REPORT_COMMAND(ID_REPORT_USER_INFORMATION)
    ON_REPORT_COMMAND(ID_REPORT_RULE)
    ON_REPORT_COMMAND(ID_REPORT_GROUP)
    ON_REPORT_COMMAND(ID_REPORT_DATABASE)
    ON_REPORT_COMMAND(ID_REPORT_TEMPLATE)
END_MESSAGE_MAP()

namespace kirodoc_detail {

// The identity words are pseudo-random numbers below this.
constexpr int kIdentityRange = 32000;
// The archive buffer of databases; it changes how often the file is touched, never the bytes.
// A recording's sample channels (a few thousand values each) fit in it.
constexpr int kDatabaseBuffer = 65536;
// Lets the windows repaint after a file was read.
constexpr DWORD kAfterReadMs = 100;

} // namespace kirodoc_detail

// The notes list learns its record class and its list name here, so both are set before the
// document can read or write it.
CKiroDoc::XGeneralNoteList::XGeneralNoteList()
{
    SetRecordClass(RUNTIME_CLASS(VGeneralNote));
    SetListName("Notes");
}

// The last-save time starts at a fixed early moment, so it lies before the last-change time, which
// starts at construction.
CKiroDoc::CKiroDoc() : m_timeLastChange(CTime::GetCurrentTime()), m_timeLastSave(1970, 1, 1, 1, 1, 1)
{
    // Each identity word is std::rand() % 32000, so it is in 0..31999.
    for (WORD& word : m_wIdentity)
        word = (WORD)(std::rand() % kirodoc_detail::kIdentityRange);
    m_dateCurrent = VDate::Today();
    // User list i gets sport number kFirstUserSport + i; for example, list 0 gets kFirstUserSport
    // itself.
    for (int i = 0; i < kUserSports; ++i)
        m_userEntries[i].SetSportType(kFirstUserSport + i);
    m_fitnessSwitches.SetSize(kFitnessSwitches);
    // Every fitness switch starts at 1.
    for (int i = 0; i < kFitnessSwitches; ++i)
        m_fitnessSwitches[i] = 1;
    // An empty database has the same first and last date for its entries and for the selection:
    // today.
    m_dateFirstEntry = m_dateLastEntry = m_dateFirstSelected = m_dateLastSelected = VDate::Today();

    // Index 0 stays null because sport numbers start at 1. The built-in lists take slots 1 to 5 in
    // this order, which is also the order BuildSportNames uses for their names (table item i goes
    // to slot i + 1).
    VEntryList* sportLists[] = {nullptr, &m_bikingEntries, &m_runningEntries, &m_skiingEntries, &m_swimmingEntries,
                                &m_weightEntries};
    std::copy(std::begin(sportLists), std::end(sportLists), m_pEntryLists);
    for (int i = 0; i < kUserSports; ++i)
        m_pEntryLists[kFirstUserSport + i] = &m_userEntries[i];
    // A new document carries the current revision level.
    m_wRevision = VRevisionLevel::CurrentRevision;
}

CKiroDoc::~CKiroDoc()
{
    // The contents go before the autosave file is deleted, and the settings pointer is cleared
    // last.
    KiroApp().Log(LOG_DEBUG, "Deleting database content");
    DeleteContents();
    DeleteAutosaveFile();
    // Code without a document pointer must not keep reading these settings.
    if (KiroApp().GetSetup() == &m_setup)
        KiroApp().SetSetup(nullptr);
}

void CKiroDoc::DeleteContents()
{
    // The object, equipment, maintenance and accounting lists are emptied first.
    VBaseList* lists[] = {&m_bikes,          &m_ratings,        &m_shoes,      &m_skis,         &m_trails,
                          &m_trailSections,  &m_trainings,      &m_roadConditions, &m_weather,  &m_userObjects,
                          &m_accountClasses, &m_accounts,       &m_computers,  &m_equipmentTypes, &m_equipment,
                          &m_fitness,        &m_goals,          &m_monitors,   &m_maintEntries, &m_maintTypes,
                          &m_maintSchedules, &m_tireTypes,      &m_tires,      &m_wheels};
    for (VBaseList* list : lists)
        list->DeleteAll();
    m_values.RemoveAll();
    m_bookmarks.RemoveAll();
    // The loop starts at 1 because slot 0 of m_pEntryLists is null.
    for (int sport = 1; sport < kSportTypes; ++sport)
        m_pEntryLists[sport]->DeleteAll();
    VBaseList* laterLists[] = {&m_userValues, &m_entryOptions, &m_events,     &m_generalNotes,
                               &m_reports,    &m_entryViews,   &m_viewOptions, &m_entryGroups,
                               &m_recordGroups};
    for (VBaseList* list : laterLists)
        list->DeleteAll();
    // The default-properties list owns its elements: RemoveHead only unlinks one, so each one is
    // deleted here.
    while (!m_defaultProperties.IsEmpty())
        delete m_defaultProperties.RemoveHead();
    m_holidays.DeleteAll();
    m_dailyFeelings.DeleteAll();
    // Both may be null afterwards; OnSaveDocument checks m_pDocInfo before using it.
    m_pPersonal.reset();
    m_pDocInfo.reset();
}

// ---- modified state

void CKiroDoc::SetModified()
{
    // Four pieces of state mark a change: the time of the last change, the flag the autosave
    // reads, the revision, and the framework's modified flag.
    m_timeLastChange = CTime::GetCurrentTime();
    m_bChangedSinceAutosave = TRUE;
    m_revision.SetModified();
    SetModifiedFlag(TRUE);
}

// The views are refilled only when asked. Every view whose frame (or the view itself, when it has
// no frame) is not minimised is repainted either way.
void CKiroDoc::SetModifiedAndRedraw(BOOL updateViews)
{
    SetModified();
    if (updateViews)
        UpdateAllViews(nullptr, 0);
    for (POSITION pos = GetFirstViewPosition(); pos;) {
        CView* view = GetNextView(pos);
        CWnd* window = view->GetParentFrame() ? static_cast<CWnd*>(view->GetParentFrame()) : view;
        if (!window->IsIconic())
            view->Invalidate(TRUE);
    }
    UpdateSelectCountPane();
}

// When no view option is current, only the document's date changes.
void CKiroDoc::SetCurrentDate(const VDate& date)
{
    m_dateCurrent = date;
    if (VViewOption* option = m_viewOptions.GetCurrentOption())
        option->SetViewDate(date);
}

// ---- opening and saving

BOOL CKiroDoc::OnOpenDocument(LPCTSTR lpszPathName)
{
    // Opening reads the whole file at once; nothing here keeps the file open after the read.
    KiroApp().LogResource(LOG_INFORMATION, IDS_LOADING_FILE, lpszPathName, "database");
    CFile file;
    // shareDenyWrite keeps other programs from writing the file while it is read.
    if (!file.Open(lpszPathName, CFile::modeRead | CFile::shareDenyWrite)) {
        KiroApp().MessageBox1(IDS_FAILED_TO_OPEN_FILE, lpszPathName, MB_ICONERROR);
        // A file that cannot be opened leaves the current contents untouched.
        return FALSE;
    }
    BOOL read = FALSE;
    {
        // A restore empties a shown document; the waits and messages below let its views paint,
        // and what they showed is gone until they are refilled.
        XFlagScope reading(m_bReading);
        // The old contents go before the read. A read that fails or throws therefore leaves the
        // document empty, because ReadDatabase empties it again on failure.
        DeleteContents();
        // The file's own options replace these; a file without them keeps them.
        m_entryOptions.CreateOptions(0);
        // Side files (trail-section profiles) are named relative to the database's folder and
        // are read with it: these settings are the current ones while it is read, and the read
        // sets the folder.
        KiroApp().SetSetup(&m_setup);
        read = ReadDatabase(file, lpszPathName);
        file.Close();
        // A restore reads a backup and does not count as a use of the open command.
        if (!m_bRestoring)
            CountCommand(ID_FILE_OPEN);
        CKiroApp::Wait(kirodoc_detail::kAfterReadMs, TRUE);
        // These steps run even after a failed read, and then work on the emptied lists. Only a
        // successful read reaches FinishOpening.
        UpdateObjectLastUse();
        m_reports.RecountSubreportRefs();
        BuildSportNames();
        if (read)
            FinishOpening();
    }
    // The views are refilled after the reading scope has ended.
    UpdateAllViews(nullptr);
    return read;
}

// Returns FALSE only when Serialize throws the int kUnreadableRevision; any other int and every
// CException are rethrown once the archive has been aborted. After a successful read, and outside
// a restore, the path becomes the database path and the new folder is kept; a restore keeps the
// database's own path and folder.
BOOL CKiroDoc::ReadDatabase(CFile& file, LPCTSTR path)
{
    CWaitCursor wait;
    XFileFolder folder(*this, path);
    XFileArchive ar(file, CArchive::load, kirodoc_detail::kDatabaseBuffer);
    try {
        Serialize(ar);
        ar.Close();
    } catch (int code) {
        // The archive is aborted before anything is rethrown, so it is never closed over a
        // half-read file.
        ar.Abort();
        if (code != kUnreadableRevision)
            throw;
        DeleteContents();
        // The code is logged as its negative.
        KiroApp().LogResource(LOG_ERROR, IDS_ARCHIVE_EXCEPTION, -kUnreadableRevision);
        return FALSE;
    } catch (CException* e) {
        // Nothing half-read stays behind.
        ar.Abort();
        DeleteContents();
        // Only file errors are logged here; every CException still propagates to the caller.
        if (IsFileError(e))
            KiroApp().LogResource(LOG_ERROR, IDS_ARCHIVE_EXCEPTION, CauseOf(e));
        throw;
    }
    if (!m_bRestoring) {
        m_strDatabasePath = path;
        folder.Keep();
    }
    return TRUE;
}

BOOL CKiroDoc::OnSaveDocument(LPCTSTR lpszPathName)
{
    // An autosave is writing.
    if (m_bQuiet)
        return FALSE;
    // The autosave stays suspended for the whole save, and every return after this line lifts the
    // suspension again.
    m_setup.SetAutosaveSuspended(TRUE);
    KiroApp().LogResource(LOG_INFORMATION, IDS_SAVING_FILE, lpszPathName, "database");
    if (m_pDocInfo)
        m_pDocInfo->UpdateOpenPeriod();
    // The save is counted before the file is opened, so failed saves are counted too.
    CountCommand(ID_FILE_SAVE);
    // A minimised program is not to pop a dialog up on a save.
    CWnd* mainWindow = AfxGetMainWnd();
    // When there is no main window, the check runs as if the program were not minimised.
    if (m_setup.IsOption(VSetup::OptCheckScheduleOnSave) && !(mainWindow && mainWindow->IsIconic()))
        CheckMaintenanceList(this, 0, nullptr, FALSE, nullptr, 0);

    // The database folder moves only with a complete file.
    XFileFolder folder(*this, lpszPathName);
    // The folder setting points at the new path while Serialize runs, because side files are named
    // relative to it.
    CSafeFile file;
    CFileException error;
    if (!file.Open(lpszPathName, CFile::modeCreate | CFile::modeWrite, &error)) {
        // A failed create leaves the revision, the backups and the autosave state unchanged.
        ShowCreateFailure(error, lpszPathName);
        m_setup.SetAutosaveSuspended(FALSE);
        return FALSE;
    }
    // The revision is touched even when the write then fails.
    m_revision.Touch();
    BOOL written = WriteDatabase(file, lpszPathName);
    if (written) {
        // A new database has its file from now on: reports and the export name it.
        m_strDatabasePath = lpszPathName;
        folder.Keep();
        // After a successful save, the autosave count starts again and the autosave file is marked
        // for deletion.
        m_nAutosaveCount = 0;
        m_bDeleteAutosave = TRUE;
    }
    // The backups are recounted and the panes refreshed whatever the result, because a failed
    // rotation may have changed the backups.
    RecountBackups();
    UpdateAllViews(nullptr);
    UpdateModePane();
    m_setup.SetAutosaveSuspended(FALSE);
    return written;
}

// When NamedSaveFailure has no text for the error, the generic open-failure message with the path
// is shown instead; the named text comes with the error icon.
void CKiroDoc::ShowCreateFailure(const CFileException& error, LPCTSTR path)
{
    CString named = NamedSaveFailure(error);
    if (named.IsEmpty())
        KiroApp().MessageBox1(IDS_FAILED_TO_OPEN_FILE, path, MB_OK);
    else
        AfxShowMessageBox(named, KiroApp().GetAppTitle(), MB_ICONERROR, 0);
}

// Returns TRUE only when every step succeeded; a file error returns FALSE after it has been shown
// and logged, and any other CException is rethrown after both aborts.
BOOL CKiroDoc::WriteDatabase(CSafeFile& file, LPCTSTR path)
{
    CWaitCursor wait;
    XFileArchive ar(file, CArchive::store, kirodoc_detail::kDatabaseBuffer);
    // What a failure says: Serialize shows its own; a rotation that failed says that the backup
    // could not be made; the file's other steps name their cause.
    enum class Step { serializing, finishing, rotating } step = Step::serializing;
    try {
        // A failure inside Serialize shows its own message, so the catch block only logs it.
        Serialize(ar);
        step = Step::finishing;
        ar.Close();
        // The new file is complete on the disk before any backup or the database changes: a
        // failure up to here leaves them all as they were.
        file.CloseTemporary();
        step = Step::rotating;
        // The rotation object undoes the renamed backups unless Keep is called; Keep comes only
        // after Replace has succeeded.
        XBackupRotation rotation;
        RotateBackupsBeforeReplacing(rotation, path);
        step = Step::finishing;
        // A failed rename undoes the rotation as the exception leaves this block.
        file.Replace();
        rotation.Keep();
        // Until the folder is synced the new file may not survive a power loss: not saved yet.
        file.SyncFolder();
    } catch (CException* e) {
        // Both the archive and the temporary file are dropped before the error is inspected, so
        // the file at the path stays as it was.
        ar.Abort();
        file.Abort();
        if (!IsFileError(e))
            throw;
        auto* fileError = dynamic_cast<CFileException*>(e);
        // A backup message appears only for a CFileException during rotation. Any other file error
        // in that step, and errors while finishing, go to ShowFileError.
        if (step == Step::rotating && fileError)
            ShowBackupFailure(*fileError);
        else if (step != Step::serializing)
            ShowFileError(e, TRUE);
        KiroApp().LogResource(LOG_ERROR, IDS_ARCHIVE_EXCEPTION, CauseOf(e));
        // The exception is deleted here because it is not rethrown.
        e->Delete();
        // The changes are still unsaved.
        SetModifiedFlag(TRUE);
        // The revision is marked modified together with the framework flag, so both still show
        // unsaved changes.
        m_revision.SetModified();
        return FALSE;
    }
    // What interrupted saves of this database left beside it goes once one has succeeded.
    CSafeFile::RemoveLeftovers(path);
    return TRUE;
}

// The constructor remembers the previous folder and the settings that were current, then makes
// this document's setup current with the folder of the path.
CKiroDoc::XFileFolder::XFileFolder(CKiroDoc& doc, LPCTSTR path)
    : m_setup(doc.m_setup), m_pShown(KiroApp().GetSetup()), m_strFolder(doc.m_setup.GetDatabaseDirectory())
{
    m_setup.SetDatabaseDirectory(path);
    KiroApp().SetSetup(&m_setup);
}

// Unless Keep was called, the previous folder comes back. The settings that were current before
// always come back; in OnOpenDocument those are this document's own, set just before.
CKiroDoc::XFileFolder::~XFileFolder()
{
    if (!m_bKeep)
        m_setup.RestoreDatabaseDirectory(m_strFolder);
    KiroApp().SetSetup(m_pShown);
}

void CKiroDoc::OnCloseDocument()
{
    // The autosave file is marked for deletion even when the document is unsaved; the unsaved
    // state is only logged as a warning.
    m_bDeleteAutosave = TRUE;
    if (IsModified())
        KiroApp().LogResource(LOG_WARNING, IDS_WARNING_TEXT, "Destructing unsaved database");
    CDocument::OnCloseDocument();
}

// ---- lookups

VKiroObjectList* CKiroDoc::GetObjectList(int objectType)
{
    // All object types from ObjectTypeFirstUser to ObjectTypeLastUser share one list; any other
    // unknown type gives null.
    switch (objectType) {
    case ObjectTypeBike: return &m_bikes;
    case ObjectTypeTrail: return &m_trails;
    case ObjectTypeTraining: return &m_trainings;
    case ObjectTypeRating: return &m_ratings;
    case ObjectTypeWeather: return &m_weather;
    case ObjectTypeRoadCondition: return &m_roadConditions;
    case ObjectTypeShoe: return &m_shoes;
    case ObjectTypeSki: return &m_skis;
    default:
        if (objectType >= ObjectTypeFirstUser && objectType <= ObjectTypeLastUser)
            return &m_userObjects;
        return nullptr;
    }
}

// Null for a type without a list, and also when the record found is not a VKiroObject.
VKiroObject* CKiroDoc::FindObject(int objectType, WORD id)
{
    VKiroObjectList* list = GetObjectList(objectType);
    return list ? dynamic_cast<VKiroObject*>(list->FindByID(id)) : nullptr;
}

VEntryList* CKiroDoc::GetEntryList(int sportType) const
{
    // Only 1 to kSportTypes - 1 are valid: 0, negative and larger numbers give null.
    return sportType >= 1 && sportType < kSportTypes ? m_pEntryLists[sportType] : nullptr;
}

// ---- sport names

void CKiroDoc::BuildSportNames()
{
    // The built-in names are set only while the array is still empty; a table item the table lacks
    // leaves that slot empty. For example, item 0 names slot 1, and slot 0 is always "Unknown".
    if (m_aSportNames.IsEmpty()) {
        m_aSportNames.SetSize(kSportTypes);
        m_aSportNames[0] = "Unknown";
        VStringTbl sports(IDS_TBL_SPORTS);
        for (int i = 0; i < kBuiltInSports; ++i)
            if (LPCTSTR name = sports.GetItem(i))
                m_aSportNames[i + 1] = name;
    }
    // A slot that goes out of use keeps its last name.
    for (int i = 0; i < kUserSports; ++i) {
        const VUserSport& sport = m_userEntries[i].GetSport();
        // A negative icon marks a user sport slot that is not in use.
        if (sport.GetIcon() >= 0)
            m_aSportNames[kFirstUserSport + i] = sport.GetName();
    }
}

const CString& CKiroDoc::GetSportName(int sportType) const
{
    // The static string is shared by all calls, and each call overwrites it, so a kept reference
    // shows the latest name. A number out of range, such as -1, gives an empty name.
    static CString name;
    name = sportType >= 0 && sportType < m_aSportNames.GetSize() ? m_aSportNames[sportType] : CString();
    return name;
}

void CKiroDoc::PublishSportNames()
{
    // Every user sport slot is published, in use or not, and this document's setup becomes the
    // current one.
    for (int i = 0; i < kUserSports; ++i)
        KiroApp().SetUserSportName(kFirstUserSport + i, m_userEntries[i].GetSport().GetName());
    KiroApp().SetSetup(&m_setup);
}
