/*
 * Keeps each sport's training entries in date order and reads back the heart-rate monitor files
 * their recordings point to. The entry editor adds, repositions and deletes entries, and each of
 * these refreshes the cached first and last dates. The counting and selection helpers each walk
 * the whole list once. LoadExternalHrmFiles shares one XHrmLoadProgress across every list of a
 * database, so the shown count runs on from list to list. VEntrySportList adds the built-in
 * sports' handling of catalogue object ids, their XML element and their 3.x import.
 */
#include "log/VEntryList.h"

#include <memory>

#include "afx/CArchive.h"
#include "afx/afx_msgbox.h"
#include "core/CWaitProgress.h"
#include "core/Import3xRecords.h"
#include "core/KiroServices.h"
#include "core/VXmlWriter.h"
#include "equipment/VUsageObject.h"
#include "log/EntryStringIds.h"

IMPLEMENT_SERIAL(VEntryList, VBaseDateList, 1)
IMPLEMENT_DYNAMIC(VEntrySportList, VEntryList)

namespace entrylist_detail {
// Zone times at most this long count as none.
constexpr float kNoZoneTime = 0.1f;
} // namespace entrylist_detail

// ---- VEntryList

VEntryList::VEntryList() : m_firstDate(VDate::Today(), 0), m_lastDate(m_firstDate)
{
    SetRecordClass(RUNTIME_CLASS(VEntry));
}

void VEntryList::SetSport(int sportType, LPCTSTR listName, const CRuntimeClass* entryClass)
{
    m_nSportType = sportType;
    m_nSportTypeId = sportType;
    SetListName(listName);
    SetRecordClass(entryClass);
}

WORD VEntryList::AddEntry(VEntry* entry)
{
    // An entry in a list stands for one training, as it does once read back from the file; a new
    // one made in memory would otherwise count as none in every total until then.
    entry->SetCount(1);
    // AddEntry already recomputes the date range, so RepositionEntry and callers need no separate
    // update.
    WORD id = Insert(entry);
    UpdateDateRange();
    return id;
}

BOOL VEntryList::RepositionEntry(VEntry* entry)
{
    if (!Remove(entry))
        return FALSE;
    AddEntry(entry);
    return TRUE;
}

BOOL VEntryList::DeleteEntry(VEntry* entry)
{
    if (!VBaseList::Delete(entry))
        return FALSE;
    UpdateDateRange();
    return TRUE;
}

void VEntryList::UpdateDateRange()
{
    if (IsEmpty())
        return;
    // Which end is earlier depends on the sort direction: in a descending list the head holds the
    // latest start, so it becomes m_lastDate.
    const VDateTime& head = EntryAt(GetHead())->GetDateTime();
    const VDateTime& tail = EntryAt(GetTail())->GetDateTime();
    m_firstDate = IsSortAscending() ? head : tail;
    m_lastDate = IsSortAscending() ? tail : head;
}

int VEntryList::CountSelected(BOOL selected) const
{
    int count = 0;
    // Both sides are reduced to true or false, so an entry whose flag holds any nonzero value
    // counts as selected.
    for (POSITION pos = GetHeadPosition(); pos;)
        if ((EntryAt(GetNext(pos))->IsSelected() != FALSE) == (selected != FALSE))
            ++count;
    return count;
}

int VEntryList::CountByFlag(int bit, BOOL value) const
{
    int count = 0;
    for (POSITION pos = GetHeadPosition(); pos;)
        if ((EntryAt(GetNext(pos))->TestFlag(bit) != FALSE) == (value != FALSE))
            ++count;
    return count;
}

BOOL VEntryList::HasHrmData() const
{
    for (POSITION pos = GetHeadPosition(); pos;)
        if (EntryAt(GetNext(pos))->GetHrmTotalTime() > entrylist_detail::kNoZoneTime)
            return TRUE;
    return FALSE;
}

BOOL VEntryList::HasRaceResults() const
{
    for (POSITION pos = GetHeadPosition(); pos;)
        if (EntryAt(GetNext(pos))->HasRaceResult())
            return TRUE;
    return FALSE;
}

int VEntryList::SelectUsedBy(const VUsageObject& usage)
{
    int selected = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VEntry* entry = EntryAt(GetNext(pos));
        BOOL used = usage.IsUsedBy(entry->GetID());
        // Every entry is written, so entries the usage object does not hold lose any earlier
        // selection.
        entry->SetSelected(used ? 1 : 0);
        selected += used ? 1 : 0;
    }
    return selected;
}

// ---- monitor files

int VEntryList::CountExternalFiles() const
{
    int files = 0;
    for (POSITION pos = GetHeadPosition(); pos;)
        files += EntryAt(GetNext(pos))->CountExternalHrmFiles();
    return files;
}

int VEntryList::LoadExternalHrmFiles(CObList& failedEntries, CArray<int, int>& errorCodes, int* dontTellAgain,
                                     int* reloadState, XHrmLoadProgress& progress)
{
    int loaded = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VEntry& entry = *EntryAt(GetNext(pos));
        VHrExtMonitorData* recording = entry.GetHrmData(FALSE);
        // Only recordings whose samples live in files alone are touched; the rest keep what they
        // already hold.
        if (!recording || !recording->TestFlag(VHrMonitorData::flagSamplesInFilesOnly))
            continue;
        if (progress.defer) {
            // Deferred recordings are only marked; they count neither as loaded nor as failed.
            entry.SetFlag(VEntry::FlagHrmPending, TRUE);
            continue;
        }
        int result = recording->ReloadFromFiles(reloadState);
        // Any result other than 1 is a failure, and its code is kept in errorCodes at the same
        // index as the entry in failedEntries.
        if (result == 1) {
            ++loaded;
            CountLoadedFile(progress);
            continue;
        }
        failedEntries.AddTail(&entry);
        errorCodes.Add(result);
        ReportHrmLoadFailure(*recording, dontTellAgain);
        entry.SetFlag(VEntry::FlagHrmLoadFailed, TRUE);
    }
    return loaded;
}

void VEntryList::CountLoadedFile(XHrmLoadProgress& progress)
{
    if (!progress.wait)
        return;
    ++progress.loaded;
    // With step 20 the text changes at the 20th, 40th and later files; a step of 0 or less never
    // shows a count.
    if (progress.step > 0 && progress.loaded % progress.step == 0) {
        CString text;
        text.Format("%d loaded out of %d files", progress.loaded, progress.total);
        progress.wait->SetText(text, 1);
    }
}

// The user can silence the boxes of the rest of the load; the log keeps every failure.
void VEntryList::ReportHrmLoadFailure(const VHrExtMonitorData& recording, int* dontTellAgain)
{
    CString fileName = recording.GetFileName(recording.GetFailedFile());
    CString text = KiroApp().LogResource(LOG_ERROR, IDS_COULD_NOT_LOAD_HRM_FILE, (LPCTSTR)fileName);
    // A null pointer never silences the box; a value of 0 means the user has already chosen to
    // silence it, and the failure is only logged.
    if (dontTellAgain && *dontTellAgain == 0)
        return;
    int answer = KiroApp().MessageBoxCaptioned(text, MB_OK | MB_ICONWARNING | MB_DONT_TELL_AGAIN);
    if (dontTellAgain && (answer & MB_DONT_TELL_AGAIN))
        *dontTellAgain = 0;
}

// ---- what the catalogue objects ask

int VEntryList::GetEntrySport(const VBaseDate& entry) const { return static_cast<const VEntry&>(entry).GetSportType(); }

WORD VEntryList::GetEntryObjectId(VBaseDate& entry, int objectKind) const
{
    return static_cast<VEntry&>(entry).GetObjectId(objectKind);
}

void VEntryList::Serialize(CArchive& ar)
{
    VBaseDateList::Serialize(ar);
    UpdateDateRange();
}

// ---- VEntrySportList

VEntrySportList::VEntrySportList(const SportListKind& kind) : m_kind(kind)
{
    SetSport(kind.sportType, kind.listName, kind.entryClass);
}

int VEntrySportList::CountObjectUse(int objectKind, WORD id, BOOL selectedOnly)
{
    int count = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VEntry* entry = EntryAt(GetNext(pos));
        if ((!selectedOnly || entry->IsSelected()) && entry->GetObjectId(objectKind) == id)
            ++count;
    }
    return count;
}

void VEntrySportList::AddObjectUses(int objectKind, BOOL selectedOnly, std::vector<int>& uses) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        VEntry* entry = EntryAt(GetNext(pos));
        const WORD id = entry->GetObjectId(objectKind);
        // Ids at or beyond the size of uses are skipped, so a vector of size 5 counts ids 0 to 4
        // only, including id 0 for entries without an object.
        if ((!selectedOnly || entry->IsSelected()) && id < uses.size())
            ++uses[id];
    }
}

int VEntrySportList::ReplaceObjectId(int objectKind, WORD oldId, WORD newId)
{
    int changed = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VEntry* entry = EntryAt(GetNext(pos));
        if (entry->IsSelected() && entry->GetObjectId(objectKind) == oldId) {
            entry->SetObjectId(objectKind, newId);
            ++changed;
        }
    }
    // The list is only marked changed when some entry was actually rewritten.
    if (changed > 0)
        Touch();
    return changed;
}

void VEntrySportList::ExportXml(VXmlWriter& writer, CWaitProgress* wait) const
{
    writer.BeginElement(m_kind.element);
    writer.WriteInt("user-type", 0);
    writer.WriteInt("sport-type-id", GetSportType());
    writer.BeginElement("list");
    VEntryList::ExportXml(writer, wait);
    writer.EndElement();
    writer.EndElement();
}

void VEntrySportList::ImportList3x(CFile& file)
{
    VBaseList::Import3x(file);
    short count = Read3xValue<short>(file);
    for (short i = 0; i < count && Is3xDataLeft(file); ++i) {
        // The unique_ptr destroys the entry if reading it throws; the list takes ownership only
        // once the entry is read.
        std::unique_ptr<VEntry> entry(static_cast<VEntry*>(m_kind.entryClass->CreateObject()));
        entry->ImportEntry3x(file);
        AddTail(entry.release());
    }
    // Entries are appended without AddEntry, so the date range has to be recomputed once at the
    // end.
    UpdateDateRange();
}
