// The per-database settings: unit systems, 64 option bits, report output folder and file
// extensions, backup and autosave numbers, the date style and the per-editor warning choices.
#pragma once

#include "afx/afx_coll.h"
#include "core/VBase.h"

class VSetup : public VRevision {
    DECLARE_SERIAL(VSetup)
public:
    // Option bits (the texts of the option pages in brackets).
    enum Option : int {
        OptBackup = 0,                  // "&Backup mode on"
        OptAutosave = 1,                // "&Save automatically every"
        OptEnforceIntegrity = 2,        // "&Enforce database integrity"
        OptConfirmDeleteEntries = 3,    // "&Confirm deleting training entries"
        OptCheckScheduleOnLoad = 4,     // "Check list on &load"
        OptCheckScheduleOnAdd = 5,      // "Check list on &add"
        OptCheckScheduleOnSave = 6,     // "Check list on &save"
        OptDeleteOldSchedules = 7,      // "&Delete old maintenance scheduling entries"
        OptCheckDuplicateFitness = 8,   // "&Check for duplicate fitness entries"
        OptShowReferenceCount = 9,      // "&Show object reference count"
        OptAutoAccounting = 10,         // "&Enable automatic accounting"
        OptTypeAssociations = 11,       // "&Use object/maintenance type associations"
        OptNoviceUser = 12,             // "&Novice user level"
        OptGenerateMaintenance = 13,    // "&Generate maintenance entries automatically"
        OptFileStackModifies = 14,      // "&File stack change marks database as modified"
        OptBookmarksModify = 15,        // "Changing &bookmarks marks database as modified"
        OptUniqueTemplates = 16,        // "&Enforce unique template types and names"
        OptAddDefaultExtension = 17,    // "&Add default file extension to new report files"
        OptMruInPopupMenu = 18,         // "&Use MRU list in the main view popup-menu"
        OptRenounceOldEvents = 19,      // "&Automatically change status on old events on open database"
        OptDateGeneralNotes = 20,       // calendar date for new entries: "&General notes"
        OptDateFitness = 21,            // "&Fitness entries"
        OptDateEvents = 22,             // "&Events"
        OptDateMaintenance = 23,        // "&Maintenance entries"
        OptDateSchedules = 24,          // "&Scheduled maintenances"
        OptDateAccounts = 25,           // "&Account records"
        OptDayLeadingZero = 32,         // "Day leading &zero (07 vs. 7)"
        OptCentury = 33,                // "&Century (2000 vs 00)"
        Opt24HourClock = 34,            // "&24 hour clock"
        OptBestTrailTime = 35,          // "Check for best trail &time when adding new training entries"
        OptRunSelectRules = 36,         // "&Run select groups rules automatically after edit"
        OptDelayHrmFiles = 37,          // "&Delay loading of external HRM files"
        OptNoEntryEditing = 63,         // the training-entries manager offers no editing
    };
    // Unit kinds; a selector is 1 for metric, 0 for imperial.
    enum Unit : int { UnitDistance, UnitHeight, UnitSpeed, UnitTemperature, UnitWeight, UnitWidth, UnitCalories, UnitKinds };
    // Report output kinds, which index the file extensions.
    enum { OutputKinds = 4 };
    // MakeDateFormat flags.
    enum : int { DateDay = 1, DateMonthNumber = 2, DateMonthName = 4, DateMonthAbbreviated = 8, DateYear = 16 };
    // Date orders.
    enum : int { OrderMonthDayYear = 0, OrderDayMonthYear = 1, OrderYearMonthDay = 2 };

    VSetup();
    // A fresh stamp, then the assignment.
    VSetup(const VSetup& other);
    ~VSetup() override = default;
    // The settings (not the stamp, the database folder or the autosave state).
    VSetup& operator=(const VSetup& other);

    BOOL IsOption(int bit) const;
    void SetOption(int bit, BOOL on);

    int GetUnit(int kind) const;
    void SetUnit(int kind, BYTE metric);
    LPCTSTR GetUnitName(int kind, BOOL plural = FALSE) const { return GetUnitNameFor(kind, GetUnit(kind), plural); }
    static LPCTSTR GetUnitNameFor(int kind, BOOL metric, BOOL plural = FALSE);

    // The date format of the flags in the current date style, in one shared string that the
    // next call overwrites.
    const CString& MakeDateFormat(int flags) const;
    void BuildDateFormats();
    const CString& GetDateFormatString() const { return m_strDateFormat; }
    const CString& GetDisplayDateFormat() const { return m_strDisplayFormat; }

    int GetDateFormat() const { return m_nDateOrder; }
    void SetDateFormat(int order);
    // The month-style and week-start setters leave the derived formats alone.
    int GetMonthFormat() const { return m_nMonthStyle; }
    void SetMonthFormat(int style) { m_nMonthStyle = style; }
    int GetDateSeparator(int index) const;
    void SetDateSeparator(int index, int character);
    int GetWeekStartAt() const { return m_nWeekStart; }
    void SetWeekStartAt(int weekday) { m_nWeekStart = weekday; }

    // The extension of report output kind 0 to 3, copied into one shared string.
    const CString& GetFileExtension(int kind) const;
    void SetFileExtension(int kind, LPCTSTR extension);

    CString& GetReportDirectory() { return m_strReportDirectory; }
    int GetTemplateStackSize() const { return m_nTemplateStackSize; }
    void SetTemplateStackSize(int size) { m_nTemplateStackSize = size; }
    int GetBackupLevel() const { return m_nBackupLevel; }
    void SetBackupLevel(int level) { m_nBackupLevel = level; }
    int GetAutosaveInterval() const { return m_nAutosaveInterval; }
    void SetAutosaveInterval(int minutes) { m_nAutosaveInterval = minutes; }
    int GetScheduleDeleteDays() const { return m_nScheduleDeleteDays; }
    void SetScheduleDeleteDays(int days) { m_nScheduleDeleteDays = days; }

    // The warning choice of an editor (its dialog number): 0 when none is stored.
    int GetWarning(int dialog) const;
    void SetWarning(int dialog, int value);

    // The folder of the open database, up to and including the last separator; a path without
    // one leaves it unchanged.
    void SetDatabaseDirectory(LPCTSTR path);
    const CString& GetDatabaseDirectory() const { return m_strDatabaseDirectory; }
    // Puts back a folder that GetDatabaseDirectory gave, also none.
    void RestoreDatabaseDirectory(const CString& folder) { m_strDatabaseDirectory = folder; }
    void SetAutosaveSuspended(BOOL suspended) { m_bAutosaveSuspended = suspended; }
    BOOL IsAutosaveSuspended() const { return m_bAutosaveSuspended; }

    void Serialize(CArchive& ar) override;
    void Import3x(CFile& file) override;
    void ExportXml(VXmlWriter& writer) const override;

private:
    BYTE m_units[UnitKinds];
    DWORD m_options[2] = {0, 0};
    CString m_strReportDirectory;
    CStringArray m_extensions;
    // The ten numbers, stored in this order.
    int m_nTemplateStackSize = 6;
    int m_nBackupLevel = 4;
    int m_nAutosaveInterval = 10;
    int m_nScheduleDeleteDays = 30;
    int m_nReserved = 3;
    int m_nDateOrder = OrderDayMonthYear;
    int m_nMonthStyle = 1;
    int m_nWeekStart = 1;
    int m_nSeparator[2] = {' ', ' '};
    CMap<int, int, int, int> m_warnings;
    CString m_strDateFormat;
    CString m_strDisplayFormat;
    // Never stored.
    CString m_strDatabaseDirectory;
    int m_bAutosaveSuspended = 0;
};
