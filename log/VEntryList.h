// The lists of training entries, one per sport: date-ordered owning lists that know their sport
// and the dates of their first and last entry, add, reposition and delete entries for the entry
// editor, count and replace the catalogue objects their entries use, and read the monitor files
// of their entries' heart-rate recordings when a database is opened.
#pragma once

#include <vector>

#include "afx/afx_coll.h"
#include "core/VBaseList.h"
#include "core/VEntryObjectUse.h"
#include "log/VEntry.h"

class CWaitProgress;
class VUsageObject;

// The shared state of the bulk load of monitor files over all entry lists of a database.
struct XHrmLoadProgress {
    int total = 0;                   // files of all lists
    int loaded = 0;                  // files read so far (counted while a wait window shows them)
    int step = 20;                   // the wait window shows the count every step files
    CWaitProgress* wait = nullptr;   // null: no progress is shown
    BOOL defer = FALSE;              // only mark the recordings; each reads its files on first use
};

class VEntryList : public VBaseDateList, public VEntryObjectUse {
    DECLARE_SERIAL(VEntryList)
public:
    VEntryList();
    // The entries are not deleted here: the document empties its lists with DeleteAll.
    ~VEntryList() override = default;

    VEntry* GetByID(WORD id) const { return static_cast<VEntry*>(FindByID(id)); }
    static VEntry* EntryAt(const CObject* element) { return static_cast<VEntry*>(RecordAt(element)); }

    // ---- the entry editor's operations
    // Inserts in start order with the next free id; returns the id.
    virtual WORD AddEntry(VEntry* entry);
    // Moves an entry whose start changed to its place. FALSE (nothing changes) when absent.
    virtual BOOL RepositionEntry(VEntry* entry);
    // Unlinks and destroys the entry. FALSE when absent.
    virtual BOOL DeleteEntry(VEntry* entry);
    // How many entries (or selected entries) use the catalogue object.
    virtual int CountObjectUse(int objectKind, WORD id, BOOL selectedOnly) { return 0; }
    // Adds to uses[id] what CountObjectUse(objectKind, id, selectedOnly) counts, for every id
    // below the size of uses at once: a report over every object would otherwise pass over the
    // entries once per object.
    virtual void AddObjectUses(int objectKind, BOOL selectedOnly, std::vector<int>& uses) const {}
    // Makes the selected entries that use the old object use the new one; returns how many
    // changed.
    virtual int ReplaceObjectId(int objectKind, WORD oldId, WORD newId) { return 0; }

    // ---- dates
    // The starts of the first and the last entry in list order; an empty list keeps its dates.
    void UpdateDateRange();
    const VDateTime& GetFirstDate() const { return m_firstDate; }
    const VDateTime& GetLastDate() const { return m_lastDate; }

    // ---- counts
    // Entries whose selection flag is set (TRUE) or clear (FALSE).
    int CountSelected(BOOL selected) const;
    int CountByFlag(int bit, BOOL value) const;
    // Some entry has more than 0.1 seconds of recorded zone time.
    BOOL HasHrmData() const;
    BOOL HasRaceResults() const;
    // Selects exactly the entries whose ids the usage object holds; returns their number.
    int SelectUsedBy(const VUsageObject& usage);

    // ---- the monitor files of the recordings
    // The files of the recordings whose samples live only in monitor files.
    int CountExternalFiles() const;
    // Reads those files again (or, deferred, marks the recordings to read them on first use).
    // Failures are logged, listed with their result and shown while *dontTellAgain is not 0
    // (the box can silence the rest); reloadState goes to the plug-in binding. Returns the
    // number of recordings read.
    int LoadExternalHrmFiles(CObList& failedEntries, CArray<int, int>& errorCodes, int* dontTellAgain,
                             int* reloadState, XHrmLoadProgress& progress);

    int GetSportType() const override { return m_nSportType; }
    // The built-in lists keep the sport type here; a user-sport list keeps its sport's id.
    int GetSportTypeId() const { return m_nSportTypeId; }
    void SetSportTypeId(int id) { m_nSportTypeId = id; }

    // ---- what the catalogue objects ask of the entries
    int GetEntrySport(const VBaseDate& entry) const override;
    WORD GetEntryObjectId(VBaseDate& entry, int objectKind) const override;
    // Entries with exercise lines come with the weight-lifting list, which answers this.
    int CountEntryWorkoutsOfType(const VBaseDate& entry, WORD typeId) const override { return 0; }

    // The entries, then the list header; the date range follows the loaded entries.
    void Serialize(CArchive& ar) override;

protected:
    // A sport's own list: its sport (and sport-type id), display name and entry class.
    void SetSport(int sportType, LPCTSTR listName, const CRuntimeClass* entryClass);

private:
    // Counts a file read while a wait window shows the progress.
    static void CountLoadedFile(XHrmLoadProgress& progress);
    static void ReportHrmLoadFailure(const VHrExtMonitorData& recording, int* dontTellAgain);

    VDateTime m_firstDate;
    VDateTime m_lastDate;
    int m_nSportType = 0;
    int m_nSportTypeId = 0;
};

// The base of the lists of the five built-in sports, which name their XML element and read
// their 3.x list. Their entries name their catalogue objects by id.
class VEntrySportList : public VEntryList {
    DECLARE_DYNAMIC(VEntrySportList)
public:
    struct SportListKind {
        int sportType;
        const char* listName;
        const char* element;   // of the XML export
        const CRuntimeClass* entryClass;
    };

    ~VEntrySportList() override = default;

    int CountObjectUse(int objectKind, WORD id, BOOL selectedOnly) override;
    void AddObjectUses(int objectKind, BOOL selectedOnly, std::vector<int>& uses) const override;
    int ReplaceObjectId(int objectKind, WORD oldId, WORD newId) override;
    // The sport's element with "user-type", "sport-type-id" and the entries in "list".
    void ExportXml(VXmlWriter& writer, CWaitProgress* wait) const override;
    // The list header, a signed 16-bit count and the entries, appended in file order with the
    // ids they were read with.
    virtual void ImportList3x(CFile& file);

protected:
    explicit VEntrySportList(const SportListKind& kind);

private:
    const SportListKind& m_kind;
};
