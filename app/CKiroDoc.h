// The open database: one list per record type, the settings, the value store, the select groups
// and the view data, owned for the document's whole life, and the state its file, backups and
// autosave need. Serialize reads every file revision from 50 on and writes the current one.
#pragma once

#include <memory>

#include "afx/CTime.h"
#include "afx/afx_coll.h"
#include "app/VEntryView.h"
#include "app/VViewOption.h"
#include "core/VBase.h"
#include "core/VRating.h"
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
#include "report/engine/VReportList.h"

class CException;
class CFile;
class CSafeFile;
class VKiroObject;
class VKiroObjectList;

class CKiroDoc : public CDocument {
    DECLARE_DYNCREATE(CKiroDoc)
public:
    static constexpr int kSportTypes = 15;     // index 0 none, 1 to 14
    static constexpr int kUserSports = 9;      // sports 6 to 14
    static constexpr int kFirstUserSport = 6;
    static constexpr int kIdentityWords = 8;
    static constexpr int kFitnessSwitches = 8;
    // The thrown value of a file whose revision this program cannot read (after the message).
    static constexpr int kUnreadableRevision = 1;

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
    // An autosave writes: no progress, failures swallowed after their message, the modified
    // state and the save times left alone.
    void SetQuiet(BOOL quiet) { m_bQuiet = quiet; }
    BOOL IsQuiet() const { return m_bQuiet; }
    void SetRestoring(BOOL restoring) { m_bRestoring = restoring; }
    const CString& GetDatabasePath() const { return m_strDatabasePath; }
    const CTime& GetLastChangeTime() const { return m_timeLastChange; }
    const CTime& GetLastSaveTime() const { return m_timeLastSave; }

    // ---- lookups
    // The catalogue object of an object type (0 to 11) by id; null when there is none.
    VKiroObject* FindObject(int objectType, WORD id) const;
    // The catalogue list of an object type; 8 to 11 share the user-object list.
    VKiroObjectList* GetObjectList(int objectType) const;
    // The entry list of sport 1 to 14; null for any other number.
    VEntryList* GetEntryList(int sportType) const;
    VEntryList* const* GetEntryListTable() const { return m_pEntryLists; }
    VEntryUserList& GetUserSportList(int index) { return m_userEntries[index]; }

    // ---- sport names
    // Fills the built-in names once and the names of the user sports in use on every call.
    void BuildSportNames();
    // The name of sport 0 to 14 in one shared text that the next call overwrites (empty for
    // another number).
    const CString& GetSportName(int sportType) const;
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
    VEntryOptionList& GetEntryOptionList() { return m_entryOptions; }
    VUserValueList& GetUserValueList() { return m_userValues; }
    VComputerList& GetComputerList() { return m_computers; }
    VEquipmentTypeList& GetEquipmentTypeList() { return m_equipmentTypes; }
    VEquipmentList& GetEquipmentList() { return m_equipment; }
    VTireTypeList& GetTireTypeList() { return m_tireTypes; }
    VTireList& GetTireList() { return m_tires; }
    VWheelList& GetWheelList() { return m_wheels; }
    VMonitorList& GetMonitorList() { return m_monitors; }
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
    VReportList& GetReportTemplateList() { return m_reports; }
    VEntryViewList& GetEntryViewList() { return m_entryViews; }
    VValueList& GetValueList() { return m_values; }
    VViewOptionList& GetViewOptionList() { return m_viewOptions; }
    CArray<VDate>& GetBookmarks() { return m_bookmarks; }
    VSelectList& GetSelectList() { return m_entryGroups; }
    VSelectList& GetSelectDataList() { return m_recordGroups; }
    CObList& GetDefaultPropertyList() { return m_defaultProperties; }
    VHolidayList& GetHolidayList() { return m_holidays; }
    VDailyFeelingList& GetDailyFeelingList() { return m_dailyFeelings; }
    CStringArray& GetDailyFeelingDescriptions() { return m_feelingDescriptions; }
    VSetup& GetSetup() { return m_setup; }
    VPersonal* GetPersonalInfo() const { return m_pPersonal.get(); }
    VDocInfo* GetDocInfo() const { return m_pDocInfo.get(); }
    WORD GetComputerMaintType() const { return m_wComputerMaintType; }
    WORD GetGearingMaintType() const { return m_wGearingMaintType; }

private:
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
    // The lists in file order; the revision decides which ones the file holds.
    void SerializeLists(CArchive& ar, WORD revision);
    void SerializeUserSportLists(CArchive& ar);
    // The personal and document information, each after a byte that tells whether it exists,
    // and the ids of the two built-in maintenance types.
    void SerializeTail(CArchive& ar);
    // The bookkeeping after a complete read or write.
    void FinishTransfer();
    // Archive and file exceptions are the failures of the database file: their cause and the
    // database-file message of it.
    static bool IsFileError(const CException* e);
    static int CauseOf(const CException* e);
    static void ShowFileError(const CException* e);
    // The database file name for messages: the title, or the file being read before it has one.
    CString NameForMessages(const CArchive& ar) const;
    // The archive stage of a save: FALSE, with the message shown and the old file in place, when
    // the file could not be written completely.
    BOOL WriteDatabase(CSafeFile& file, LPCTSTR path);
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
    BOOL m_bRestoreSel[kSportTypes];
    CWordArray m_aSavedSel[kSportTypes];
};
