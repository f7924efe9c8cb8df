// The open database: one list per record type, the settings, the value store, the select groups
// and the view data, owned for the document's whole life, and the state its file, backups and
// autosave need. Serialize reads every file revision from 50 on and writes the current one. Report
// runs read it through the report engine's document interface.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "afx/CArchive.h"
#include "afx/CTime.h"
#include "afx/afx_coll.h"
#include "document/VEntryView.h"
#include "document/VViewOption.h"
#include "core/VBase.h"
#include "core/VRating.h"
#include "core/VRevisionLevel.h"
#include "core/VSetup.h"
#include "core/VValueList.h"
#include "equipment/VBike.h"
#include "equipment/VComputer.h"
#include "equipment/VEquipment.h"
#include "equipment/VMaintSchedule.h"
#include "equipment/VMaintenance.h"
#include "equipment/VMonitor.h"
#include "equipment/VShoe.h"
#include "equipment/VTire.h"
#include "equipment/VTrail.h"
#include "equipment/VTrailSection.h"
#include "equipment/VTraining.h"
#include "equipment/VUserObject.h"
#include "equipment/VWeather.h"
#include "equipment/VWheel.h"
#include "gui/afxdocview.h"
#include "log/VAccount.h"
#include "log/VDailyFeeling.h"
#include "log/VDocInfo.h"
#include "log/VEntryBiking.h"
#include "log/VEntryOptions.h"
#include "log/VEntryRunning.h"
#include "log/VEntryWeight.h"
#include "log/VEvent.h"
#include "log/VFitness.h"
#include "log/VGoal.h"
#include "log/VHoliday.h"
#include "log/VPersonal.h"
#include "log/VSelectList.h"
#include "log/VUserSport.h"
#include "log/VUserValue.h"
#include "report/engine/VReportDocument.h"
#include "report/engine/VReportList.h"

class CException;
class CFile;
class CFileException;
class CSafeFile;
class DlgViewEntries;
class DlgWait;
class XBackupRotation;
class VKiroObject;
class VKiroObjectList;

class CKiroDoc : public CDocument, public VReportDocument {
    DECLARE_DYNCREATE(CKiroDoc)
public:
    static constexpr int kSportTypes = 15;     // index 0 none, 1 to 14
    static constexpr int kBuiltInSports = 5;   // sports 1 to 5
    static constexpr int kUserSports = 9;      // sports 6 to 14
    static constexpr int kFirstUserSport = 6;
    static constexpr int kIdentityWords = 8;
    static constexpr int kFitnessSwitches = 8;
    // The select group a record kind starts with while its profile key names none.
    static constexpr LPCTSTR kDefaultGroupName = "default";
    // The thrown value of a file whose revision this program cannot read (after the message).
    static constexpr int kUnreadableRevision = 1;

    // An archive on a file of the program's own formats (database, backup, autosave, default
    // data): the revision carrier its records ask starts at the current revision. Its user
    // closes or aborts it; going out of scope writes nothing.
    class XFileArchive : public CArchive {
    public:
        XFileArchive(CFile& file, UINT mode, int bufferSize) : CArchive(&file, mode | bNoFlushOnDelete, bufferSize)
        {
            m_carrier.Attach(*this);
        }
        VRevisionLevel& GetCarrier() { return m_carrier; }

    private:
        VRevisionLevel m_carrier{VRevisionLevel::CurrentRevision};
    };

    CKiroDoc();
    ~CKiroDoc() override;

    // ---- life cycle
    void DeleteContents() override;
    BOOL OnOpenDocument(LPCTSTR lpszPathName) override;
    BOOL OnSaveDocument(LPCTSTR lpszPathName) override;
    void OnCloseDocument() override;
    // The whole database file in both directions. Passes on a CArchiveException* or
    // CFileException* (after its message) and kUnreadableRevision for a file too old or too new.
    void Serialize(CArchive& ar) override;

    // Records a change of the data.
    void SetModified();
    // SetModified, then the views are updated (when asked) and repainted.
    void SetModifiedAndRedraw(BOOL updateViews);
    // The calendar's date, also remembered by the current view option.
    void SetCurrentDate(const VDate& date);
    const VDate& GetCurrentDate() const { return m_dateCurrent; }

    // ---- file state
    WORD GetFileRevision() const { return m_wRevision; }
    const WORD* GetIdentity() const { return m_wIdentity; }
    VRevision& GetRevisionStamp() { return m_revision; }
    // Reads only the revision, the identity and the stamp (the backup scan).
    void SetHeaderOnly(BOOL headerOnly) { m_bHeaderOnly = headerOnly; }
    // An autosave writes: no window, failures handed on to it without a message, the modified
    // state and the save times left alone, no save and no second autosave meanwhile.
    void SetQuiet(BOOL quiet) { m_bQuiet = quiet; }
    BOOL IsQuiet() const { return m_bQuiet; }
    void SetRestoring(BOOL restoring) { m_bRestoring = restoring; }
    const CString& GetDatabasePath() const override { return m_strDatabasePath; }
    const CTime& GetLastChangeTime() const { return m_timeLastChange; }
    const CTime& GetLastSaveTime() const { return m_timeLastSave; }

    // ---- lookups
    // The catalogue object of an object type (0 to 11) by id; null when there is none.
    VKiroObject* FindObject(int objectType, WORD id) override;
    // The catalogue list of an object type; 8 to 11 share the user-object list.
    VKiroObjectList* GetObjectList(int objectType);
    // The entry list of sport 1 to 14; null for any other number.
    VEntryList* GetEntryList(int sportType) const override;
    VEntryList* const* GetEntryListTable() const { return m_pEntryLists; }
    VEntryUserList& GetUserSportList(int index) { return m_userEntries[index]; }

    // ---- sport names
    // Fills the built-in names once and the names of the user sports in use on every call.
    void BuildSportNames();
    // The name of sport 0 to 14 in one shared text that the next call overwrites (empty for
    // another number).
    const CString& GetSportName(int sportType) const override;
    // Hands the user-sport names and the settings to the application object.
    void PublishSportNames();

    // ---- the lists and records
    VBikeList& GetBikeList() { return m_bikes; }
    VRatingList& GetRatingList() { return m_ratings; }
    VShoeList& GetShoeList() { return m_shoes; }
    VSkiList& GetSkiList() { return m_skis; }
    VTrailList& GetTrailList() { return m_trails; }
    VTrainingList& GetTrainingList() { return m_trainings; }
    VRoadConditionList& GetRoadConditionList() { return m_roadConditions; }
    VWeatherList& GetWeatherList() { return m_weather; }
    VUserObjectList& GetUserObjectList() { return m_userObjects; }
    VTrailSectionList& GetTrailSectionList() { return m_trailSections; }
    VEntryBikingList& GetBikingEntryList() { return m_bikingEntries; }
    VEntryRunningList& GetRunningEntryList() { return m_runningEntries; }
    VEntrySkiingList& GetSkiingEntryList() { return m_skiingEntries; }
    VEntrySwimmingList& GetSwimmingEntryList() { return m_swimmingEntries; }
    VEntryWeightList& GetWeightEntryList() { return m_weightEntries; }
    VEntryOptionList& GetEntryOptionList() override { return m_entryOptions; }
    VUserValueList& GetUserValueList() { return m_userValues; }
    VComputerList& GetComputerList() { return m_computers; }
    VEquipmentTypeList& GetEquipmentTypeList() { return m_equipmentTypes; }
    VEquipmentList& GetEquipmentList() override { return m_equipment; }
    VTireTypeList& GetTireTypeList() { return m_tireTypes; }
    VTireList& GetTireList() { return m_tires; }
    VWheelList& GetWheelList() { return m_wheels; }
    VMonitorList& GetMonitorList() override { return m_monitors; }
    VMaintEntryList& GetMaintEntryList() { return m_maintEntries; }
    VMaintTypeList& GetMaintTypeList() { return m_maintTypes; }
    VMaintScheduleList& GetMaintScheduleList() { return m_maintSchedules; }
    VFitnessList& GetFitnessList() { return m_fitness; }
    CByteArray& GetFitnessSwitches() { return m_fitnessSwitches; }
    VGoalList& GetGoalList() { return m_goals; }
    VEventList& GetEventList() { return m_events; }
    VBaseDateList& GetGeneralNoteList() { return m_generalNotes; }
    VAccountClassList& GetAccountClassList() { return m_accountClasses; }
    VAccountList& GetAccountList() { return m_accounts; }
    VReportList& GetReportTemplateList() override { return m_reports; }
    VEntryViewList& GetEntryViewList() { return m_entryViews; }
    VValueList& GetValueList() { return m_values; }
    VViewOptionList& GetViewOptionList() { return m_viewOptions; }
    CArray<VDate>& GetBookmarks() { return m_bookmarks; }
    VSelectList& GetSelectList() override { return m_entryGroups; }
    VSelectList& GetSelectDataList() { return m_recordGroups; }
    CObList& GetDefaultPropertyList() { return m_defaultProperties; }
    VHolidayList& GetHolidayList() { return m_holidays; }
    VDailyFeelingList& GetDailyFeelingList() { return m_dailyFeelings; }
    CStringArray& GetDailyFeelingDescriptions() { return m_feelingDescriptions; }
    VSetup& GetSetup() override { return m_setup; }
    VPersonal* GetPersonalInfo() const { return m_pPersonal.get(); }
    VDocInfo* GetDocInfo() const { return m_pDocInfo.get(); }
    // The document takes the record (null removes it).
    void SetPersonalInfo(std::unique_ptr<VPersonal> personal) { m_pPersonal = std::move(personal); }
    void SetDocInfo(std::unique_ptr<VDocInfo> info) { m_pDocInfo = std::move(info); }
    WORD GetComputerMaintType() const { return m_wComputerMaintType; }
    WORD GetGearingMaintType() const { return m_wGearingMaintType; }

    // While the database is read, the views draw nothing from its records: the document is
    // emptied first and the read may show messages; they are refilled afterwards.
    BOOL IsReading() const { return m_bReading; }

private:
    // Clears a flag of the document however the block it guards is left.
    class XFlagScope {
    public:
        explicit XFlagScope(BOOL& flag) : m_flag(flag) { m_flag = TRUE; }
        ~XFlagScope() { m_flag = FALSE; }
        XFlagScope(const XFlagScope&) = delete;
        XFlagScope& operator=(const XFlagScope&) = delete;

    private:
        BOOL& m_flag;
    };

    // While the database file at a path is read or written, records that look at the settings
    // see this document's, with the file's folder as the database folder (the side files of
    // trail sections lie there). Afterwards the settings seen before come back, and the folder
    // too unless the file became the database's.
    class XFileFolder {
    public:
        XFileFolder(CKiroDoc& doc, LPCTSTR path);
        ~XFileFolder();
        XFileFolder(const XFileFolder&) = delete;
        XFileFolder& operator=(const XFileFolder&) = delete;
        void Keep() { m_bKeep = true; }

    private:
        VSetup& m_setup;
        VSetup* m_pShown;
        CString m_strFolder;
        bool m_bKeep = false;
    };

    // The general notes: a date list that accepts only note records from a file.
    class XGeneralNoteList : public VBaseDateList {
    public:
        XGeneralNoteList();
    };

    // The revision, the identity and the stamp; FALSE when a header-only read ends here.
    BOOL SerializeHeader(CArchive& ar);
    // Throws kUnreadableRevision after its message (or, in a header-only read, returns FALSE)
    // for a revision this program cannot read.
    BOOL CheckRevision(const CArchive& ar);
    static bool IsReadableRevision(WORD revision);
    // The message of a file too new (named in it) or too old for this program.
    static void ShowUnreadableRevision(WORD revision, const CString& name);
    // The lists in file order; the revision decides which ones the file holds. The wait window
    // (or null) advances between the groups of lists.
    void SerializeLists(CArchive& ar, WORD revision, DlgWait* progress);
    std::unique_ptr<DlgWait> OpenProgressWindow(const CArchive& ar) const;
    static void StepProgress(DlgWait* progress);
    // The last step, left in view for a moment.
    static void EndProgress(DlgWait* progress);
    void SerializeUserSportLists(CArchive& ar);
    // The personal and document information, each after a byte that tells whether it exists,
    // and the ids of the two built-in maintenance types.
    void SerializeTail(CArchive& ar);
    // The bookkeeping after a complete read or write.
    void FinishTransfer();
    // Archive and file exceptions are the failures of the database file (and of the files in
    // its format, such as trail-section side files): their cause and the database-file message
    // of it.
public:
    static bool IsFileError(const CException* e);
    // A file error while saving shows the cause the system gave and the file's name.
    static void ShowFileError(const CException* e, BOOL saving = FALSE);
private:
    static int CauseOf(const CException* e);
    // The message of a failed save for the causes a user can act on (a full disk, no
    // permission, an I/O error), naming the file; empty for any other cause.
    static CString NamedSaveFailure(const CFileException& e);
    // That message, or the file's name with the system's own words for any other cause.
    static CString SaveFailureText(const CFileException& e);
    // The message of a failed read or write. A read that ended early names the file and the part
    // of it that was cut short; a file that ended before its first bytes were read is no database.
    void ShowTransferError(const CException* e, const CArchive& ar) const;
    // The database file name for messages: the title, or the file being read before it has one.
    CString NameForMessages(const CArchive& ar) const;
    // The archive stage of a save, the backups' rotation and the new file's taking its place:
    // FALSE, with the message shown, the old file and the backups as they were, when any of it
    // failed; also FALSE (new file in place) when the folder could not be synced after it.
    BOOL WriteDatabase(CSafeFile& file, LPCTSTR path);
    // The database file could not be created at the path.
    static void ShowCreateFailure(const CFileException& error, LPCTSTR path);
    // The archive stage of an open: FALSE for a revision this program cannot read. An archive
    // or file failure empties the document and is passed on.
    BOOL ReadDatabase(CFile& file, LPCTSTR path);

    VRevision m_revision;
    WORD m_wIdentity[kIdentityWords];
    VDate m_dateCurrent;
    CString m_strDatabasePath;
    CString m_strAutosavePath;
    BOOL m_bDeleteAutosave = TRUE;
    int m_nBackupCount = 0;
    BOOL m_bHasCheckpoints[kSportTypes - 1] = {};

    VBikeList m_bikes;
    VRatingList m_ratings;
    VShoeList m_shoes;
    VSkiList m_skis;
    VTrailList m_trails;
    VTrainingList m_trainings;
    VRoadConditionList m_roadConditions;
    VWeatherList m_weather;
    VUserObjectList m_userObjects;
    VTrailSectionList m_trailSections;
    VEntryBikingList m_bikingEntries;
    VEntryRunningList m_runningEntries;
    VEntrySkiingList m_skiingEntries;
    VEntrySwimmingList m_swimmingEntries;
    VEntryWeightList m_weightEntries;
    VEntryUserList m_userEntries[kUserSports];
    VEntryOptionList m_entryOptions;
    VUserValueList m_userValues;
    VComputerList m_computers;
    VEquipmentTypeList m_equipmentTypes;
    VEquipmentList m_equipment;
    VTireTypeList m_tireTypes;
    VTireList m_tires;
    VWheelList m_wheels;
    VMonitorList m_monitors;
    VMaintEntryList m_maintEntries;
    VMaintTypeList m_maintTypes;
    VMaintScheduleList m_maintSchedules;
    VFitnessList m_fitness;
    CByteArray m_fitnessSwitches;
    VGoalList m_goals;
    VEventList m_events;
    XGeneralNoteList m_generalNotes;
    VAccountClassList m_accountClasses;
    VAccountList m_accounts;
    VReportList m_reports;
    VEntryViewList m_entryViews;
    VValueList m_values;
    VViewOptionList m_viewOptions;
    CArray<VDate> m_bookmarks;
    VSelectList m_entryGroups;
    VSelectList m_recordGroups;
    CObList m_defaultProperties;
    VHolidayList m_holidays;
    VDailyFeelingList m_dailyFeelings;
    CStringArray m_feelingDescriptions;
    VSetup m_setup;
    CStringArray m_aSportNames;
    std::unique_ptr<VPersonal> m_pPersonal;
    std::unique_ptr<VDocInfo> m_pDocInfo;
    WORD m_wComputerMaintType = 0;
    WORD m_wGearingMaintType = 0;
    VEntryList* m_pEntryLists[kSportTypes];
    WORD m_wSelCount[kSportTypes] = {};
    VDate m_dateFirstEntry;
    VDate m_dateLastEntry;
    VDate m_dateFirstSelected;
    VDate m_dateLastSelected;
    WORD m_wRevision;
    CTime m_timeLastChange;
    CTime m_timeLastSave;
    int m_nBuiltInMaintTypes = 0;
    BOOL m_bHasHrmData = FALSE;
    BOOL m_bHasResults = FALSE;
    BOOL m_bUserSports = FALSE;
    BOOL m_bChangedSinceAutosave = FALSE;
    BOOL m_bQuiet = FALSE;
    int m_nAutosaveCount = 0;
    BOOL m_bHeaderOnly = FALSE;
    BOOL m_bRestoring = FALSE;
    BOOL m_bReading = FALSE;
    BOOL m_bRestoreSel[kSportTypes] = {};
    CWordArray m_aSavedSel[kSportTypes];
    // ==== maintenance operations, selections, select groups and rules, and the XML export
    // (KiroDocMaintenance.cpp, KiroDocSelection.cpp, KiroDocXml.cpp)
public:
    // An object an edited entry used, for the pending-maintenance check: a maintenance object
    // kind and the object's id (0: no object, passed over).
    struct XMaintObjectRef {
        int objectKind;
        WORD objectId;
    };
    // How alike two entries must be to count as similar.
    struct XSimilarEntryCriteria {
        BOOL includeDroppedOut;
        float timeTolerance;       // a fraction of the entry's exercise time
        float altitudeTolerance;   // a fraction of the entry's altitude; 0 or less: not compared
    };
    // The automatic maintenance events.
    enum AutomaticEvent : int { eventComputerData = 0, eventGearingData = 1 };
    // Which entries of a trail take its changed length or altitude: the selected ones that
    // still hold the trail's old value, every selected one, or every one that holds the old value.
    enum TrailUpdateScope : int { scopeNone, scopeSelectedRelevant, scopeSelected, scopeRelevant };

    // ---- derived values
    // The text with its "$" codes replaced, in one shared text that the next call overwrites.
    const CString& ExpandPattern(const CString& pattern);
    // The first and last entry date over all sports; without entries today and 1 January 1962.
    void UpdateEntryDateRange();
    // The dates of the first and last selected cycling entry; kept while none is selected.
    void UpdateSelectionDates();
    void UpdateCheckpointFlags();
    void UpdateObjectLastUse();
    // Adds every entry's uses to the use counts of the user-defined values.
    void UpdateUserValueUseCounts();
    // No records but the built-in maintenance types (the lists that new databases fill with
    // defaults are not looked at).
    BOOL IsEmpty() const;
    const VDate& GetFirstEntryDate() const { return m_dateFirstEntry; }
    const VDate& GetLastEntryDate() const { return m_dateLastEntry; }
    const VDate& GetFirstSelectedDate() const { return m_dateFirstSelected; }
    const VDate& GetLastSelectedDate() const { return m_dateLastSelected; }
    // Sport 1 to 14; FALSE for any other number.
    BOOL HasCheckpoints(int sportType) const;

    // ---- maintenance
    // The lists the rules and the maintenance schedules look objects up in.
    XRuleContext GetRuleContext() override;
    XEquipmentLists GetEquipmentContext();
    // The due state of the schedules from the entry lists, added to what they hold.
    void ComputeScheduleDue();
    // A maintenance entry for a changed cyclo-computer or gearing (object and text may be null),
    // when the settings ask for them. A callback of the managers.
    static void OnAutomaticEvents(CDocument* document, int event, VBase* object, int objectKind, LPCTSTR text);
    // Offers the due maintenance schedules (with references, only those of the objects named)
    // for logging; with reportNone says so when none is due. A callback of the managers.
    static void CheckMaintenanceList(CDocument* document, int count, const XMaintObjectRef* references,
                                     BOOL reportNone, const VDateTime* time, WORD entryId);
    // The number of due schedules; with references only those of the objects named (the others
    // lose their due state for this check).
    int CountPendingMaintenance(int count, const XMaintObjectRef* references, WORD entryId);
    // The checks when the calendar first shows an opened database.
    void RunStartupChecks();
    // After a dialog that keeps its state in the value store.
    void CheckInternalSetting();

    // ---- selections, select groups and rules
    // The training entry selection on the sport (locked: the other sports are not offered); the
    // dialog's result, or -1 for another document class. A callback of the managers.
    static int SelectEntries(CDocument* document, int sportType, BOOL lockSport);
    // The equipment selection: the items chosen get their selection flag, all others lose it.
    // Returns how many were chosen (0 when cancelled, nothing changed then), or -1 for another
    // document class.
    static int SelectNamedObject(CDocument* document);
    // The rule policy editor on a copy of the rules (their kind; the sport of new sets and rules,
    // 0 to ask; the text after the caption, or null); after OK with a change the rules take the
    // copy over and are stamped. 1 when the rules changed, 0 when not (Cancel too), -1 for another
    // document class. The opener marks what holds the rules as changed; a list it made for the
    // call it deletes again unless the result is 1. A callback of the template editor's pages.
    static int EditRules(CDocument* document, VRuleSetList* rules, int kind, int presetSport, LPCTSTR captionSuffix);
    // The index of the text the user chooses of the texts up to a null entry ("Select on"); -1 for
    // none, Cancel or another document class. A callback of the templates manager.
    static int SelectOnStrings(CDocument* document, const char* const* texts, LPCTSTR caption);
    // How many goals, report templates and view options (of the sport) name the training group.
    int CountSelectGroupUse(WORD groupId, int sport);
    // A training group about to be deleted leaves the goals, the report templates, the view
    // options of the sport, the equipment's rules, the rules of the other groups and the
    // sports it was last current for.
    void RemoveSelectGroupReferences(WORD groupId, int sport);
    // The select group dialog for a new group, offering the rule-based choice when asked; TRUE
    // after OK with the name, notes and choice, FALSE on Cancel or for another document class. The
    // caller makes the group. A callback of the template editor's pages.
    static BOOL AskNewSelectGroup(CDocument* document, BOOL allowRules, CString& name, CString& notes,
                                  BOOL& ruleBased);
    afx_msg void OnSelectEntries();
    afx_msg void OnUpdateSelectEntries(CCmdUI* pCmdUI);
    WORD GetSelectedCount(int sportType) const;
    // Views set a sport's flag when they change its selection, so that it is restored.
    BOOL* GetRestoreFlags() { return m_bRestoreSel; }
    void ClearRestoreFlags();
    // The selected entries of the sports of the mask (bit n - 1 for sport n, 0xFFFF all); with
    // restore, RestoreSelections sets them back.
    void SaveSelections(WORD sportMask, BOOL restore);
    void RestoreSelections();
    // Recomputes the members of the rule-based groups; returns the count of the last one.
    int ApplyRuleGroups();
    // Selects each sport's entries from its first group named in "Kiro"/"DefaultEntryGroup".
    void ApplyDefaultEntryGroups();
    // Selects the records from the first group named in the record kind's profile value;
    // returns the number selected.
    int ApplyDefaultRecordGroup(VBaseList* records, int recordKind);
    // Offers the events due today; TRUE when the reminder changed events.
    static BOOL CheckForEvents(CDocument* document, BOOL tellWhenNone);
    // Carry a trail's changed altitude or length into the training entries of the trail.
    static void UpdateAltitudeData(CDocument* document, float oldAltitude, VTrail* trail);
    static void UpdateDistanceData(CDocument* document, float oldLength, VTrail* trail);
    // The update step of the two callbacks once it is known which entries take the trail's new
    // altitude (or length); returns the number updated.
    int UpdateTrailEntries(VEntryList& entries, const VTrail& trail, float oldValue, BOOL altitude,
                           TrailUpdateScope scope);
    // The entries of the entry's sport like it (itself included); -1 for another document class.
    static int FindSimilaryEntries(CDocument* document, VEntry* entry, const XSimilarEntryCriteria* criteria,
                                   CObList* result);
    static void ShowUpdateCount(int count);

    // ---- XML export
    void OnExportXml();
    // The whole database as XML; FALSE (after the message) when the file could not be written.
    BOOL WriteXml(CWaitProgress* wait, LPCTSTR path);

private:
    // The document of a callback; the internal-error box names the routine for another class.
    static CKiroDoc* DocumentOf(CDocument* document, LPCTSTR routine);
    BOOL ScheduleMatches(const VMaintSchedule& schedule, const XMaintObjectRef& reference, WORD entryId) const;
    // The due schedules the user marked in the scheduled-maintenance viewer are logged, done and
    // restarted; TRUE when one was handled.
    BOOL OfferDueSchedules(const VDateTime* time);
    // The reminder of the selected events; TRUE when it changed events.
    BOOL OfferDueEvents();
    // The user's choice of the biking entries a trail change updates.
    TrailUpdateScope AskBikingTrailUpdate(UINT messageId, UINT helpContext);
    void UpdateBikingTrailEntries(VTrail& trail, float oldValue, BOOL altitude, UINT messageId, UINT helpContext);
    void UpdateSportTrailEntries(VEntryList& entries, VTrail& trail, float oldLength, UINT questionId);

    void WriteXmlHeader(VXmlWriter& writer);
    void WriteXmlSportTypes(VXmlWriter& writer);
    void WriteXmlDataObjects(VXmlWriter& writer);
    void WriteXmlObjects(VXmlWriter& writer);
    void WriteXmlTrainings(VXmlWriter& writer, CWaitProgress* wait);
    void WriteXmlSelectData(VXmlWriter& writer);
    void WriteXmlOtherData(VXmlWriter& writer, CWaitProgress* wait);

    // ==== a new database, opening, backups, autosave, purge and restore, and the 3.x import
    // (KiroDocNew.cpp, KiroDocOpen.cpp, KiroDocBackup.cpp, KiroDocImport3x.cpp). The document's
    // command handlers are in this message map (KiroDocBackup.cpp).
public:
    // Backups 001 to this number are counted and purged.
    static constexpr int kMaxBackups = 40;
    // The kinds of the default data files of a new database.
    enum DefaultDataKind : int { DataRatings = 3, DataMaintTypes = 100, DataAccountClasses = 101, DataReports = 102 };
    // The database wizard's answers, preset as the wizard first shows them.
    struct XWizardAnswers {
        enum Choice : int { ChoiceEmpty = 0, ChoiceWizard = 1, ChoiceImport = 2 };
        explicit XWizardAnswers(int recentSize);

        int nChoice = ChoiceWizard;
        VSetup setup;                     // the working settings of the date and report pages
        BOOL bReportDirChanged = FALSE;   // the report page changed the default report directory
        int nRecentSize;                  // the report page's size of the recent-template list
        BOOL bEnforcement = TRUE;         // the setting pages (texts 25500 and 25501)
        BOOL bBackup = TRUE;
        BOOL bMetric = TRUE;              // the general page: units and the default data files
        BOOL bRatings = TRUE;
        BOOL bMaintTypes = FALSE;
        BOOL bAccountClasses = FALSE;
        BOOL bStdReports = FALSE;
        BOOL bKiro3Reports = FALSE;
    };

    BOOL OnNewDocument() override;
    // Reads a default data file (a revision word and one list) into the target list, or the
    // document's list of the kind; the records read become new records of today.
    BOOL LoadDefaultData(int kind, LPCTSTR path, BOOL reportOpenError, VBaseList* target = nullptr);
    // Reads a file of one revision word and one stored list (a default data or template file)
    // into the list, which it empties first once the file opened and its revision is one this
    // program reads. FALSE after the message (the open failure only when asked) when it cannot
    // be opened, has such a revision or is damaged; what was read before the damage stays.
    static BOOL ReadListFile(LPCTSTR path, VBaseList& list, BOOL reportOpenError);
    // The two protected maintenance types that automatic maintenance entries use.
    void CreateBuiltInMaintTypes();
    int GetBuiltInMaintTypeCount() const { return m_nBuiltInMaintTypes; }

    // ---- backups and autosave
    static BOOL IsExistingFile(LPCTSTR path);
    // The database path without its extension; empty before the database has a file.
    CString GetBackupBase() const;
    static CString GetBackupName(const CString& base, int n);
    // Deletes backup n; FALSE when there is no such file or it could not be deleted. (A save's
    // rotation moves the backups as a whole, XBackupRotation.)
    BOOL DeleteBackupFile(const CString& base, int n);
    int CountBackups() const;
    void RecountBackups();
    int GetBackupCount() const { return m_nBackupCount; }
    // The calendar's timer calls it once a minute.
    void Autosave();
    static CString MakeAutosavePath(const CString& pathName);
    const CString& GetAutosavePath() const { return m_strAutosavePath; }
    int GetAutosaveCount() const { return m_nAutosaveCount; }
    // Deletes the oldest backups until at most keep are left and tells how many went.
    int PurgeBackups(int keep);
    // Replaces the document by the backup when the backup reads; TRUE when it was replaced.
    BOOL RestoreFromBackup(LPCTSTR path);

    afx_msg void OnPurge();
    afx_msg void OnRestoreToBackup();
    afx_msg void OnUpdateBackupCommand(CCmdUI* pCmdUI);
    // Export to XML works on a database that holds more than its built-in records.
    afx_msg void OnUpdateExportXml(CCmdUI* pCmdUI);

    // ---- the 3.x import
    // Asks for the file and imports it; TRUE (and modified) when it was imported.
    BOOL Import3xDatabase();
    BOOL Import3xFile(LPCTSTR path);
    // FALSE (after the message) for a damaged file.
    BOOL Import3xData(CFile& file);

    // ==== the document's commands (KiroDocCommands.cpp)
    //
    // Every menu command that runs a dialog on the database goes through one pattern, so that
    // adding a command is a row, a handler and, where the command has one, an update rule:
    //
    //  1. a row in kCommandRows (KiroDocCommands.cpp): the command id, the steps it asks for
    //     (XCommandRow::Step) and what the records its dialog deletes are to leave (XDeletion,
    //     at most two kinds, in the order they are told);
    //  2. a handler that builds the dialog on its stack and hands RunCommand a function that
    //     gives the dialog the document's lists and the run's deleted-ids arrays, runs it, and
    //     copies the dialog's flags into the run:
    //
    //         void CKiroDoc::OnManageWheels()
    //         {
    //             DlgCtrlWheel dialog;
    //             XCommandRun run;
    //             RunCommand(ID_MANAGE_WHEELS, run, [&] {
    //                 dialog.SetDocument(this);   // the lists the dialog declares
    //                 dialog.m_pDeletedIds = &run.deleted[0];
    //                 run.result = dialog.DoModal();
    //                 run.bModified = dialog.IsModified();
    //                 run.bEntriesChanged = dialog.AreEntriesChanged();
    //             });
    //         }
    //
    //  3. ON_COMMAND, and ON_UPDATE_COMMAND_UI with the command's rule, in the message map
    //     (CKiroDoc.cpp). A command gets both only once its dialog exists: a command without a
    //     handler stays disabled.
    //
    // RunCommand counts and logs the command, keeps the ids of the selected biking entries, runs
    // the function, and then brings the document up to date in a fixed order: the modified flag
    // (with the deletion steps inside it, unless they run always), the biking selection set back
    // and the rule groups run again, the internal-setting check. The run stays the handler's,
    // so that it adds steps of its own behind (after IDOK, say).
public:
    // What the records a dialog deleted are to leave behind.
    struct XDeletion {
        enum Target : int {
            targetNone = 0,
            // the report templates (record kind), the equipment rules and the select group rules
            // (object code)
            targetRecords,
            // as targetRecords without the equipment rules
            targetRecordsNoEquipment,
            // the report templates only (record kind)
            targetTemplateRecords,
            // the report templates as objects of the kind
            targetObjects,
        };
        Target target = targetNone;
        int kind = 0;
        int objectCode = 0;
    };
    struct XCommandRow {
        enum Step : UINT {
            stepNoLog = 0x01,               // the use is neither counted nor logged
            stepKeepBikingSelection = 0x02, // entries changed: the biking selection comes back
            stepRules = 0x04,               // ... and the rule groups run again
            stepRedraw = 0x08,              // modified: SetModifiedAndRedraw (TRUE), not SetModified
            stepDeletionAlways = 0x10,      // the deletion steps run after Cancel too
            stepCheck = 0x20,               // CheckInternalSetting at the end
            // the selections of all sports are kept (no restore flags) and set back afterwards,
            // as far as the dialog flagged them (the views)
            stepViewSelections = 0x40,
            // the report templates' marks are kept and cleared before, and set back always
            stepTemplateMarks = 0x80,
            // the selections of all sports are saved to be restored (SaveSelections) before,
            // and set back (RestoreSelections) when the dialog modified the database
            stepSaveAllSelections = 0x100,
        };
        UINT id;
        UINT steps;
        XDeletion deletions[2];
    };
    // One run of a command's dialog, as its handler reports it.
    struct XCommandRun {
        INT_PTR result = IDCANCEL;
        BOOL bModified = FALSE;
        BOOL bRedraw = FALSE;           // the dialog asks for SetModifiedAndRedraw (TRUE) itself
        BOOL bEntriesChanged = FALSE;   // the dialog changed the biking entries or their marks
        CWordArray deleted[2];          // the ids the dialog deleted, one array per deletion
    };

    // The row of a command; null for a command that has none.
    static const XCommandRow* FindCommandRow(UINT commandId);
    // Both return the dialog's result.
    INT_PTR RunCommand(UINT commandId, XCommandRun& run, const std::function<void()>& runDialog);
    INT_PTR RunCommand(const XCommandRow& row, XCommandRun& run, const std::function<void()>& runDialog);

    // Counts a use of the menu command in the value store.
    void CountCommand(UINT commandId);
    // Counts a use of the menu command and logs its prompt.
    void LogCommand(UINT commandId);

    // ---- the data flags
    // Recomputes the three flags from the entry lists.
    void UpdateDataFlags();
    BOOL HasHrmData() const { return m_bHasHrmData; }
    BOOL HasRaceResults() const { return m_bHasResults; }
    BOOL HasUserSports() const { return m_bUserSports; }
    // At least one of the fourteen entry lists holds an entry.
    BOOL HasEntries() const;

    // ---- the main frame's status panes
    // "biking entries/selected biking entries".
    void UpdateSelectCountPane();
    // "RW ", with "!" once autosaves were written since the last save.
    void UpdateModePane();

    afx_msg void OnUpdateFileSave(CCmdUI* pCmdUI);

private:
    void ApplyDeletion(const XDeletion& deletion, const CWordArray& ids);
    // The pane of the indicator in the main window's status bar; nothing without one.
    static void SetStatusPane(UINT indicatorId, LPCTSTR text);

    // ==== the report commands and the launchers (KiroDocReports.cpp)
public:
    // What a launcher hands the "Create report" sheet and what the user chose in it.
    struct XReportSheet {
        int nType = 0;                          // the type whose templates the File page offers
        int nSport = 0;                         // the Entries page's sport; 0: the File page only
        WORD wTemplateId = 0;                   // the template preselected; 0 none
        BOOL bTypeInCaption = TRUE;             // "Create report: " and the type's name
        // The Entries page keeps the marks of the sport here before it changes them.
        CWordArray* pSavedSelection = nullptr;

        VReport* pTemplate = nullptr;           // the chosen template (the list keeps it)
        CString strFile;                        // the File page's file name
        BOOL bViewFile = FALSE;                 // "&View file"
        BOOL bSelectAll = FALSE;                // "Select &all" on the Entries page
        BOOL bSelectionChanged = FALSE;         // the Entries page changed the sport's marks
        // The Entries page saved the sport's marks (an empty array may be what it saved).
        BOOL bSelectionSaved = FALSE;
    };

    // The launchers of the report commands, the template manager and the pathfinder: the sheet
    // for the type (template id 0: none preselected), the entries of the report marked, the file
    // written and viewed when asked, and the template at the front of the recent list when the
    // file was made. Sport reports have the Entries page; a multi-sport report keeps and sets
    // back the selections of the sports of the mask (bit n - 1 for sport n, 0xFFFF all).
    void CreateSportReport(int type, int sport, WORD templateId);
    void CreateReport(int type, WORD templateId);
    void CreateMultiSportReport(int type, WORD sportMask, WORD templateId);
    // Runs the template into the file behind the wait window, shows what failed and opens the
    // file when asked (a group report when its flag 1 asks); TRUE when the file was created and,
    // when it was to be opened, opened.
    BOOL WriteReport(VReport* report, const CString& path, BOOL open);
    // The callback of the template manager and the pathfinder: the launcher of the type.
    static void OnCreateReportFromTemplate(CDocument* document, int type, WORD templateId);
    // Runs a template of the recent list again into its most recent file, with the entries of
    // its sport marked as the sheet would, and opens it. The recent list stays as it is.
    void RunRecentReport(WORD templateId);
    // The marks of the template's sport as the report covers them: every entry with flag 11,
    // else the members of its select group (TRUE: a group was applied). With a saved array that
    // is still empty, the marks go there first. The group report marks its templates' sports so.
    BOOL MarkReportEntries(const VReport& report, CWordArray* saved);
    // TRUE when the template's sport has marked entries or the user wants the report anyway.
    BOOL ConfirmReportEntries(const VReport& report);
    // The sport's marks from the kept ids, with the count, the biking dates and the pane.
    void RestoreSportSelection(int sport, const CWordArray& ids);

    // The enabling condition of a report command; FALSE for another command.
    BOOL CanCreateReport(UINT commandId);
    // The template types of the Reports menu's commands, in the menu's order.
    static std::vector<int> GetReportCommandTypes();

    afx_msg BOOL OnReportCommand(UINT commandId);
    afx_msg void OnUpdateReportCommand(CCmdUI* pCmdUI);

protected:
    // The "Create report" sheet on the launcher's inputs: IDOK or IDCANCEL, the choice filled in.
    // Tests put their own in its place.
    virtual INT_PTR RunReportSheet(XReportSheet& sheet);

private:
    void LaunchReport(int type, WORD templateId);
    // WriteReport on the sheet's choice; a template whose file was made joins the recent list.
    void WriteChosenReport(const XReportSheet& sheet);

    // ==== the option sheets, the measuring units and the information dialogs
    // (KiroDocOptions.cpp)
public:
    afx_msg void OnOptionsGeneral();
    afx_msg void OnOptionsEntry();
    afx_msg void OnOptionsMeasuring();
    afx_msg void OnDatabaseInfo();
    afx_msg void OnPersonalInfo();

private:
    // What the report page of the general options and of the database wizard changed: the flag
    // that the default report directory changed, and the size of the recent-template list.
    void ApplyReportPageResults(BOOL directoryChanged, int recentSize);
    // Whether goals, trails, fitness records and weight-training types are stored in the units
    // of the settings (DlgMeasuring's conversions, in its order).
    void FindRecordsInCurrentUnits(BOOL exists[4]) const;

    // ==== the training entries (KiroDocEntries.cpp)
public:
    afx_msg void OnTrainingEntries();
    // Edits one entry of the sport in its sheet, without the manager's window (the calendar's
    // record items). 0 when the sport has no such entry or the user cancelled.
    int EditEntry(WORD entryId, int sportType);

private:
    // What follows a run of the entry manager.
    void AfterEntryManager(BOOL modified, BOOL userSportsChanged);

    // ==== the graph views (KiroDocViews.cpp)
public:
    afx_msg void OnViewYearly();
    afx_msg void OnViewMonthly();
    afx_msg void OnViewWeekly();
    afx_msg void OnViewWeekday();
    afx_msg void OnViewEntrySummary();
    // The entry views need an entry to show.
    afx_msg void OnUpdateEntryView(CCmdUI* pCmdUI);
    afx_msg void OnViewTrainingTime();
    afx_msg void OnViewZoneData();
    afx_msg void OnViewAverageSpeed();
    afx_msg void OnViewHrVsSpeed();
    afx_msg void OnViewSummaryByBike();
    // Bikes and rides both.
    afx_msg void OnUpdateSummaryByBike(CCmdUI* pCmdUI);
    afx_msg void OnViewCheckpointTimes();
    // Some sport's entries have passing times.
    afx_msg void OnUpdateCheckpointTimes(CCmdUI* pCmdUI);
    afx_msg void OnViewAccounting();
    // Account records to sum.
    afx_msg void OnUpdateAccounting(CCmdUI* pCmdUI);
    afx_msg void OnViewFitness();
    // Fitness records to draw.
    afx_msg void OnUpdateFitnessView(CCmdUI* pCmdUI);

private:
    // Runs the view on the document's lists through the command's row.
    void RunEntryView(UINT commandId, DlgViewEntries& view);
    // Runs a view over the selected entries of a sport, without view styles or select groups
    // (defined and used in KiroDocViews.cpp).
    template <class View>
    void RunSelectedEntriesView(UINT commandId, View& view);

    // ==== the cycling tools of the Tools menu (KiroDocTools.cpp)
public:
    afx_msg void OnToolsPathfinder();
    // Bikes, trails and rides, all three.
    afx_msg void OnUpdatePathfinder(CCmdUI* pCmdUI);
    afx_msg void OnToolsGearingCalculator();
    // Bikes and wheels both.
    afx_msg void OnUpdateGearingCalculator(CCmdUI* pCmdUI);

    // ==== the catalogue objects (KiroDocObjects.cpp)
public:
    afx_msg void OnManageObjects();
    afx_msg void OnManageTrailSections();
    afx_msg void OnExternalReferences();
    // After changed monitor file names: asks, then saves the database under its path and opens
    // it again. Nothing is emptied unless the save went through.
    void SaveAndReopen();

    // ==== the user-defined sports and values (KiroDocUserDefined.cpp)
public:
    // The managers of "&User-defined sports..." and "User-defined &values...", which the entry
    // manager's buttons run as well; TRUE when records changed. The values manager also tells
    // whether it changed the entries' selection (its where-used "Select").
    BOOL EditUserSports();
    BOOL EditUserValues(BOOL* selectionChanged = nullptr);
    afx_msg void OnManageUserSports() { EditUserSports(); }
    afx_msg void OnManageUserValues() { EditUserValues(); }

    // ==== the diary records (KiroDocDiary.cpp)
public:
    afx_msg void OnDataEvents();
    afx_msg void OnManageReportTemplates();
    afx_msg void OnManageHolidays();
    afx_msg void OnManageGoals();
    // Edits one event on its day (the calendar's record items); TRUE when the user changed it.
    BOOL EditEvent(WORD eventId);
    afx_msg void OnDataAccountRecords();
    afx_msg void OnManageAccountClasses();
    afx_msg void OnDataGeneralNotes();
    // Edit one account record or general note on its day (the calendar's record items), its
    // select groups marked before and its membership following them after OK; TRUE when the
    // record or the groups changed.
    BOOL EditAccount(WORD accountId);
    BOOL EditGeneralNote(WORD noteId);
    // "&Fitness entries..." and "&Fitness entry data options..."; the calendar's edit of one
    // fitness entry keeps its date and time.
    afx_msg void OnDataFitness();
    afx_msg void OnOptionsFitness();
    BOOL EditFitness(WORD fitnessId);
    // "&Daily feeling..." for the calendar's day: sets, changes or deletes the day's feeling; TRUE
    // when the day's record was made, changed or deleted.
    BOOL EditDailyFeeling(const VDate& date);
    afx_msg void OnManageFeelingDescriptions();

private:
    // After such an editor: the record's membership follows the marks after OK; the document is
    // modified and redrawn when the record or the groups changed. TRUE then.
    BOOL FinishRecordEdit(VBase& record, int recordKind, BOOL ok, BOOL groupsChanged);

public:

    // ==== the equipment managers (KiroDocEquipment.cpp)
public:
    afx_msg void OnManageComputers();
    afx_msg void OnManageMonitors();
    afx_msg void OnManageMaintTypes();
    afx_msg void OnDataMaintEntries();
    // Edits one maintenance entry on its day (the calendar's record items): its select groups
    // marked before and kept after OK, a changed cost written into its account record. TRUE when
    // the database changed.
    BOOL EditMaintenanceEntry(WORD entryId);
    afx_msg void OnDataMaintScheduling();
    afx_msg void OnManageWheels();
    afx_msg void OnManageTires();
    afx_msg void OnManageBikeAttachments();
    afx_msg void OnUpdateBikeAttachments(CCmdUI* pCmdUI);
    afx_msg void OnManageEquipment();
    afx_msg void OnManageEquipmentAttachments();
    afx_msg void OnUpdateEquipmentAttachments(CCmdUI* pCmdUI);

public:
    DECLARE_MESSAGE_MAP()

protected:
    // Runs the database wizard on the answers; FALSE unless it ended with "Finish".
    virtual BOOL RunDatabaseWizard(XWizardAnswers& answers);
    // Asks how many of the backups to keep; FALSE when the user cancels.
    virtual BOOL AskPurgeKeepCount(int backups, int& keep);

private:
    // FALSE when the import failed.
    BOOL ApplyWizardAnswers(const XWizardAnswers& answers);
    void SetUpFromWizard(const XWizardAnswers& answers);
    void CreateDefaultViewOptions();
    VBaseList* GetDefaultDataList(int kind);
    // The 3.x-style templates join the document's unless their id is taken.
    void AddDefaultTemplates(LPCTSTR path);

    // What is derived, loaded, repaired and upgraded after a database file was read.
    void FinishOpening();
    void CheckReportDirectory();
    void LoadExternalHrmFiles();
    void CountUserObjectKindUse();
    void ApplyDefaultGroupsAtOpen();
    void UpgradeOlderFile();
    void InvertRecordingDistanceUnits();
    void CheckSchedulesAtOpen();
    void RenounceOverdueEvents();

    // In backup mode, before a complete new file takes the place of the one at the path: moves
    // the backups one number up and makes the database file backup 001, undone by the rotation
    // unless it is kept.
    void RotateBackupsBeforeReplacing(XBackupRotation& rotation, LPCTSTR path);
    // A rotation that failed: the backup message with the cause.
    static void ShowBackupFailure(const CFileException& e);
    BOOL WriteAutosaveFile();
    void DeleteAutosaveFile();
    // A complete read of the file into a document of its own.
    BOOL IsReadableDatabase(LPCTSTR path);

    void Import3xHeader(CFile& file);
    void Import3xOtherLists(CFile& file);
    void DropWeightRoadConditions();

    // The part of the file a read is in: the header, objects, training data, other data, the
    // personal and database information, in the order of the string table's list; before the
    // revision is read, none.
    enum FilePart { PartNone = -1, PartHeader, PartObjects, PartTrainingData, PartOtherData, PartInformation };
    FilePart m_nFilePart = PartNone;
};
