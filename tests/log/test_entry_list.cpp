/*
 * Tests VEntryList and its running, skiing and swimming lists in memory, with today's date in the
 * fixture being 21 June 2018. They cover list names and sport ids, how AddEntry hands out ids and
 * orders entries by start and creation date, repositioning and deletion, and counting and
 * replacing object ids. They also cover counts over selection and flags, byte storage, XML export
 * and import of the 3.x layout. The last part drives LoadExternalHrmFiles through the HRM binding
 * fixture, checking deferred loading, failure lists, the warning box and log, and the wait
 * window's lines.
 */
#include <memory>

#include <gtest/gtest.h>

#include "afx/afx_msgbox.h"
#include "core/CWaitProgress.h"
#include "core/KiroServices.h"
#include "core/VKiroObject.h"
#include "entry_test_support.h"
#include "equipment/VUsageObject.h"
#include "hrm_test_support.h"
#include "tests/core/values_test_support.h"

namespace {

using namespace entry_test;
using model_test::XmlOf;

class EntryListTest : public CoreTest {};

using RunningList = Owned<VEntryRunningList>;

// Adds a running entry on the given day of May 2018; an id of 0 leaves the choice to AddEntry.
VEntryRunning* AddRun(VEntryList& list, int day, float seconds = 0, WORD id = 0)
{
    VEntryRunning* entry = MakeEntry<VEntryRunning>(day, 5, seconds);
    entry->SetID(id);
    list.AddEntry(entry);
    return entry;
}

TEST_F(EntryListTest, SportListsKnowTheirSportAndName)
{
    Owned<VEntryRunningList> running;
    Owned<VEntrySkiingList> skiing;
    Owned<VEntrySwimmingList> swimming;
    const std::tuple<VEntryList*, int, const char*> lists[] = {
        {&running, 2, "Running entries"}, {&skiing, 3, "Skiing entries"}, {&swimming, 4, "Swimming entries"}};
    for (auto [list, sport, name] : lists) {
        EXPECT_EQ(list->GetSportType(), sport);
        EXPECT_EQ(list->GetSportTypeId(), sport);
        EXPECT_EQ(list->GetListName(), CString(name));
        // An empty list starts and ends today.
        EXPECT_EQ(list->GetFirstDate(), VDateTime(21, 6, 2018));
        EXPECT_EQ(list->GetLastDate(), VDateTime(21, 6, 2018));
        list->UpdateDateRange();
        EXPECT_EQ(list->GetFirstDate(), VDateTime(21, 6, 2018));
    }
}

TEST_F(EntryListTest, AnEntryAddedInMemoryCountsOnceInTotals)
{
    RunningList list;
    auto* entry = new VEntryRunning;
    entry->SetDateTime(VDateTime(10, 5, 2018, 3600));
    entry->SetExerciseTime(1800);
    entry->SetBlank(FALSE);
    // A fresh entry counts as 0 entries until a list adds it.
    ASSERT_EQ(entry->GetCount(), 0);
    list.AddEntry(entry);
    EXPECT_EQ(entry->GetCount(), 1);
    VEntryRunning total;
    total.Clear();
    // Added to a cleared total, the entry counts once.
    total.Add(*entry);
    EXPECT_EQ(total.GetCount(), 1);
    // Moving it keeps it one entry.
    list.RepositionEntry(entry);
    EXPECT_EQ(entry->GetCount(), 1);
}

TEST_F(EntryListTest, AddEntryHandsOutIdsAndKeepsStartOrder)
{
    RunningList list;
    // New ids start at 1 and follow the last one handed out. A free id given by the caller is
    // kept, while a taken one is replaced by the next, 10.
    EXPECT_EQ(list.AddEntry(MakeEntry<VEntryRunning>(10, 5, 3600)), 1);
    EXPECT_EQ(list.AddEntry(MakeEntry<VEntryRunning>(2, 5)), 2);
    VEntryRunning* kept = MakeEntry<VEntryRunning>(20, 5);
    kept->SetID(9);
    EXPECT_EQ(list.AddEntry(kept), 9);
    VEntryRunning* taken = MakeEntry<VEntryRunning>(10, 5, 600);
    taken->SetID(9);
    EXPECT_EQ(list.AddEntry(taken), 10);
    // At the same start, the entry created later goes after.
    VEntryRunning* sameStart = MakeEntry<VEntryRunning>(10, 5, 3600);
    sameStart->SetCreated(VDate(22, 6, 2018));
    VEntryRunning* createdEarlier = MakeEntry<VEntryRunning>(10, 5, 3600);
    createdEarlier->SetCreated(VDate(1, 1, 2018));
    list.AddEntry(sameStart);
    list.AddEntry(createdEarlier);

    // The order goes by start: 2 May (2), 10 May at 600 s (10), then three at 10 May 3600 s
    // ordered by creation date, and 20 May (9) last. Among the three, 12 (created 1 January) comes
    // before 1 and 11 (created 22 June) after it.
    EXPECT_EQ(IdsOf(list), (std::vector<WORD>{2, 10, 12, 1, 11, 9}));
    EXPECT_EQ(list.GetFirstDate(), VDateTime(2, 5, 2018));
    EXPECT_EQ(list.GetLastDate(), VDateTime(20, 5, 2018));

    // Ids are never handed out again.
    list.DeleteEntry(kept);
    // Deleting 9 frees neither its id nor the last id 12, so the next id is 13, and the last date
    // falls back to 10 May.
    EXPECT_EQ(list.AddEntry(MakeEntry<VEntryRunning>(1, 5)), 13);
    EXPECT_EQ(list.GetLastDate(), VDateTime(10, 5, 2018, 3600));
    EXPECT_EQ(list.GetFirstDate(), VDateTime(1, 5, 2018));
}

TEST_F(EntryListTest, RepositionAndDeleteWorkOnlyOnTheirOwnEntries)
{
    RunningList list;
    VEntryRunning* first = AddRun(list, 1);
    AddRun(list, 5);
    VEntryRunning* last = AddRun(list, 9);

    first->SetDateTime(VDateTime(12, 5, 2018));
    // Moving the first entry to 12 May puts it at the end and updates both list dates.
    EXPECT_TRUE(list.RepositionEntry(first));
    EXPECT_EQ(IdsOf(list), (std::vector<WORD>{2, 3, 1}));
    EXPECT_EQ(list.GetFirstDate(), VDateTime(5, 5, 2018));
    EXPECT_EQ(list.GetLastDate(), VDateTime(12, 5, 2018));

    std::unique_ptr<VEntryRunning> stranger(MakeEntry<VEntryRunning>(30, 5));
    const int changes = list.GetChangeCount();
    // An entry the list doesn't hold is refused without touching the count, the dates or the
    // change counter.
    EXPECT_FALSE(list.RepositionEntry(stranger.get()));
    EXPECT_FALSE(list.DeleteEntry(stranger.get()));
    EXPECT_EQ(list.GetCount(), 3);
    EXPECT_EQ(list.GetChangeCount(), changes);
    EXPECT_EQ(list.GetLastDate(), VDateTime(12, 5, 2018));

    EXPECT_TRUE(list.DeleteEntry(first));
    EXPECT_EQ(list.GetLastDate(), VDateTime(9, 5, 2018));
    EXPECT_TRUE(list.DeleteEntry(last));
    EXPECT_EQ(IdsOf(list), std::vector<WORD>{2});
}

TEST_F(EntryListTest, ObjectUseIsCountedAndReplacedThroughTheEntries)
{
    RunningList list;
    for (auto [day, shoe, selected] : {std::tuple{1, 4, 1}, {2, 4, 0}, {3, 5, 1}, {4, 4, 1}}) {
        VEntryRunning* entry = AddRun(list, day);
        entry->SetShoeId((WORD)shoe);
        entry->SetSelected((BYTE)selected);
    }
    // Shoe 4 is on days 1, 2 and 4, and counting only selected entries drops day 2. Ski id 0
    // matches every running entry, since running stores no ski.
    EXPECT_EQ(list.CountObjectUse(ObjectTypeShoe, 4, FALSE), 3);
    EXPECT_EQ(list.CountObjectUse(ObjectTypeShoe, 4, TRUE), 2);
    EXPECT_EQ(list.CountObjectUse(ObjectTypeSki, 0, FALSE), 4);

    int changes = list.GetChangeCount();
    EXPECT_EQ(list.ReplaceObjectId(ObjectTypeShoe, 7, 8), 0);
    EXPECT_EQ(list.GetChangeCount(), changes);
    // Replacing returns the number of entries changed and raises the change counter once; with no
    // match nothing changes.
    EXPECT_EQ(list.ReplaceObjectId(ObjectTypeShoe, 4, 6), 2);
    EXPECT_EQ(list.GetChangeCount(), changes + 1);
    EXPECT_EQ(list.CountObjectUse(ObjectTypeShoe, 4, FALSE), 1);
    EXPECT_EQ(list.CountObjectUse(ObjectTypeShoe, 6, FALSE), 2);

    // The base list of entries counts and replaces nothing.
    Owned<VEntryList> plain;
    VEntryRunning* entry = MakeEntry<VEntryRunning>(1, 5);
    entry->SetShoeId(4);
    plain.AddEntry(entry);
    EXPECT_EQ(plain.CountObjectUse(ObjectTypeShoe, 4, FALSE), 0);
    EXPECT_EQ(plain.ReplaceObjectId(ObjectTypeShoe, 4, 6), 0);
}

TEST_F(EntryListTest, CountsOverSelectionFlagsZonesAndResults)
{
    RunningList list;
    VEntryRunning* a = AddRun(list, 1);
    VEntryRunning* b = AddRun(list, 2);
    AddRun(list, 3);
    b->SetSelected(0);
    a->SetFlag(VEntry::FlagDroppedOut, TRUE);
    EXPECT_EQ(list.CountSelected(TRUE), 2);
    EXPECT_EQ(list.CountSelected(FALSE), 1);
    EXPECT_EQ(list.CountByFlag(VEntry::FlagDroppedOut, TRUE), 1);
    EXPECT_EQ(list.CountByFlag(VEntry::FlagDroppedOut, FALSE), 2);

    EXPECT_FALSE(list.HasHrmData());
    auto* zone = new VHrmData;
    zone->SetTimeIn(0.1f);
    b->GetZones().AddZone(zone);
    // A zone with only time in doesn't make HasHrmData true, but adding time over does.
    EXPECT_FALSE(list.HasHrmData());
    zone->SetTimeOver(0.05f);
    EXPECT_TRUE(list.HasHrmData());

    EXPECT_FALSE(list.HasRaceResults());
    b->SetResult(new VEntryResult);
    EXPECT_TRUE(list.HasRaceResults());

    VUsageObject wheel("Front");
    wheel.SetUsage(1, TRUE);
    wheel.SetUsage(3, TRUE);
    // The wheel's usage names entries 1 and 3, so SelectUsedBy selects those, deselects 2 and
    // returns 2.
    EXPECT_EQ(list.SelectUsedBy(wheel), 2);
    EXPECT_TRUE(a->IsSelected());
    EXPECT_FALSE(b->IsSelected());
}

TEST_F(EntryListTest, StoredListsKeepIdsAndOrderAndSetTheirDates)
{
    RunningList list;
    AddRun(list, 9)->SetDistance(9);
    AddRun(list, 2, 0, 40)->SetDistance(2);
    AddRun(list, 5)->SetDistance(5);

    RunningList loaded;
    LoadBytes(loaded, StoreBytes(list));
    // Stored ids come back as they were (day 9 got 1, day 2 kept 40, day 5 got 41), in start
    // order, with each entry counted once.
    EXPECT_EQ(IdsOf(loaded), (std::vector<WORD>{40, 41, 1}));
    EXPECT_EQ(loaded.GetLastID(), 41);
    EXPECT_EQ(loaded.GetFirstDate(), VDateTime(2, 5, 2018));
    EXPECT_EQ(loaded.GetLastDate(), VDateTime(9, 5, 2018));
    EXPECT_EQ(loaded.GetByID(1)->GetRawDistance(), 9);
    EXPECT_EQ(loaded.GetByID(1)->GetCount(), 1);

    // A list holds entries of its own sport only.
    Owned<VEntrySkiingList> skiing;
    // Loading running entries into a skiing list fails with a bad-class archive exception.
    EXPECT_EQ(LoadFailureCause(skiing, StoreBytes(list)), CArchiveException::badClass);
}

TEST_F(EntryListTest, XmlOfASportListWrapsItsEntries)
{
    Owned<VEntrySwimmingList> list;
    VEntrySwimming* entry = MakeEntry<VEntrySwimming>(4, 5);
    entry->SetFlag(VEntry::FlagNoHrmData, TRUE);
    list.AddEntry(entry);
    std::string xml = XmlOf([&](VXmlWriter& writer) { list.ExportXml(writer, nullptr); });
    // Line ends are reduced to \n before comparing.
    std::erase(xml, '\r');
    // 17 is the length of "<swimming-entry>" plus its line end, so the head ends right after that
    // line.
    EXPECT_EQ(xml.substr(0, xml.find("<swimming-entry>") + 17), R"(<swimming-entries>
  <user-type>0</user-type>
  <sport-type-id>4</sport-type-id>
  <list>
    <swimming-entry>
)");
    EXPECT_EQ(xml.substr(xml.find("    </swimming-entry>")), R"(    </swimming-entry>
  </list>
</swimming-entries>
)");
}

// The 3.x list header with its ascending byte, then the count.
ByteWriter List3x(BYTE ascending, short count)
{
    ByteWriter bytes;
    // The header's WORD 12 reads back as the list's last id, as the test below shows.
    bytes.Put<WORD>(0).Put<WORD>(12).Put<BYTE>(ascending).Put<int>(2451545).Put<int>(2451546).Put<int>(5);
    Put3xText(bytes, "Running");
    bytes.Put<WORD>(0).Put<BYTE>(0);
    // The count is a short, so a test can give a negative one.
    return bytes.Put(count);
}

TEST_F(EntryListTest, Lists3xAppendInFileOrderWithTheirIds)
{
    ByteWriter bytes = List3x(0, 2);
    for (auto [id, day] : {std::pair{5, 20}, {3, 10}}) {
        Entry3x entry;
        entry.id = (WORD)id;
        entry.date = VDate(day, 3, 1999);
        entry.startTime = 0;
        Put3xEntry(bytes, entry);
        Put3xNoCheckpointsNoResult(bytes);
        // The first running field, 1, becomes the shoe id, as checked below.
        Put3xRunningFields(bytes, {1, 2, 3, 4, 5, 6}, 8.0f, 1);
    }
    CMemFile file(bytes.Bytes());
    RunningList list;
    // Import keeps the file's order, 5 before 3 even though 3 starts earlier, and reads the whole
    // buffer.
    list.ImportList3x(file);
    EXPECT_EQ(file.GetPosition(), file.GetLength());
    EXPECT_EQ(IdsOf(list), (std::vector<WORD>{5, 3}));
    EXPECT_EQ(list.GetLastID(), 12);
    EXPECT_EQ(list.GetListName(), CString("Running"));
    EXPECT_EQ(list.GetByID(3)->GetShoeId(), 1);
    // A list in descending order starts with its tail.
    EXPECT_EQ(list.GetFirstDate(), VDateTime(10, 3, 1999));
    EXPECT_EQ(list.GetLastDate(), VDateTime(20, 3, 1999));

    // A count of 0 or -3 imports no entry but still reads the header to its end and takes its last
    // id.
    for (short count : {0, -3}) {
        ByteWriter empty = List3x(1, count);
        CMemFile emptyFile(empty.Bytes());
        RunningList none;
        none.ImportList3x(emptyFile);
        EXPECT_EQ(emptyFile.GetPosition(), emptyFile.GetLength());
        EXPECT_TRUE(none.IsEmpty());
        EXPECT_EQ(none.GetLastID(), 12);
    }
}

TEST_F(EntryListTest, CatalogueObjectsFindTheirLastUseInTheLists)
{
    RunningList list;
    AddRun(list, 3)->SetShoeId(4);
    AddRun(list, 9)->SetShoeId(4);
    AddRun(list, 12)->SetTrailId(4);

    VKiroObject shoe;
    shoe.SetID(4);
    shoe.SetObjectType(ObjectTypeShoe);
    // Only the shoe id counts, not the trail with id 4 on 12 May, so the last use is 9 May.
    EXPECT_TRUE(shoe.UpdateLastUse(&list, TRUE));
    EXPECT_EQ(shoe.GetLastUse(), VDateTime(9, 5, 2018));

    VKiroObject ski;
    ski.SetID(4);
    ski.SetObjectType(ObjectTypeSki);
    EXPECT_TRUE(ski.UpdateLastUse(&list, TRUE));
    // With no use found the date reads as year 1899, yet UpdateLastUse still returns TRUE.
    EXPECT_EQ(ski.GetLastUse().GetYear(), 1899);
}

// ---- the monitor files of the recordings

// The wait window's lines as the bulk load sets them.
class RecordingWait : public CWaitProgress {
public:
    CString GetMessage() const override { return "Loading HRM files"; }
    void ShowProgress(LPCTSTR text) override { lines.push_back(std::string("0: ") + text); }
    void SetText(LPCTSTR text, int line) override { lines.push_back(std::to_string(line) + ": " + text); }
    std::vector<std::string> lines;
};

class EntryHrmFilesTest : public hrm_test::HrmBindingTest {
protected:
    // A running entry whose recording lives in the monitor files given.
    VEntryRunning* AddLinked(VEntryList& list, int day, const std::vector<std::string>& files)
    {
        VEntryRunning* entry = AddRun(list, day);
        entry->SetFlag(VEntry::FlagHrmRecording, TRUE);
        // GetHrmData(TRUE) gives the entry a recording object that BindToFiles ties to the files.
        BindToFiles(*entry->GetHrmData(TRUE), files);
        return entry;
    }

    struct LoadResult {
        int loaded;
        std::vector<WORD> failed;
        std::vector<int> codes;
    };
    LoadResult Load(VEntryList& list, XHrmLoadProgress& progress, int& dontTell)
    {
        CObList failed;
        CArray<int, int> codes;
        int reloadState = 0;
        // Turns the failed list into entry ids and the code array into a vector; the reload state
        // is dropped.
        LoadResult result{list.LoadExternalHrmFiles(failed, codes, &dontTell, &reloadState, progress), {}, {}};
        for (POSITION pos = failed.GetHeadPosition(); pos;)
            result.failed.push_back(VEntryList::EntryAt(failed.GetNext(pos))->GetID());
        for (INT_PTR i = 0; i < codes.GetSize(); ++i)
            result.codes.push_back(codes[i]);
        return result;
    }
};

TEST_F(EntryHrmFilesTest, OnlyRecordingsInMonitorFilesAreCounted)
{
    RunningList list;
    AddLinked(list, 1, {"a.hrm", "b.hrm"});
    AddLinked(list, 2, {"c.hrm"});
    // Samples kept in the database, and a recording flag without its entry bit.
    AddLinked(list, 3, {"d.hrm"})->GetHrmData(TRUE)->SetFlag(VHrMonitorData::flagSamplesInFilesOnly, FALSE);
    VEntryRunning* unflagged = AddLinked(list, 4, {"e.hrm"});
    unflagged->SetFlag(VEntry::FlagHrmRecording, FALSE);
    AddRun(list, 5);
    // a and b count two and c one. d keeps its samples in the database, e lacks the entry flag and
    // day 5 has no recording, so the total is 3.
    EXPECT_EQ(list.CountExternalFiles(), 3);
}

TEST_F(EntryHrmFilesTest, DeferredLoadingReadsEachRecordingOnFirstUse)
{
    RunningList list;
    const std::string file = WriteText("a.hrm", "120 1.0\n130 2.0\n");
    VEntryRunning* linked = AddLinked(list, 1, {file});
    VEntryRunning* missing = AddLinked(list, 2, {Path("missing.hrm")});
    AddRun(list, 3);

    XHrmLoadProgress progress;
    progress.defer = TRUE;
    int dontTell = 1;
    // With defer set nothing is read now: both linked entries are marked pending, and the
    // binding's init is never called.
    LoadResult result = Load(list, progress, dontTell);
    EXPECT_EQ(result.loaded, 0);
    EXPECT_EQ(control->initCalls, 0);
    EXPECT_TRUE(linked->TestFlag(VEntry::FlagHrmPending));
    EXPECT_TRUE(missing->TestFlag(VEntry::FlagHrmPending));
    EXPECT_EQ(list.CountByFlag(VEntry::FlagHrmPending, TRUE), 2);

    // GetHrmData(FALSE) reads a pending recording on first use and clears the pending flag.
    VHrExtMonitorData* recording = linked->GetHrmData(FALSE);
    ASSERT_NE(recording, nullptr);
    EXPECT_EQ(hrm_test::HeartRates(*recording), (std::vector<int>{120, 130}));
    EXPECT_FALSE(linked->TestFlag(VEntry::FlagHrmPending));

    // A recording whose files fail is hidden unless asked for even so; its box was shown.
    EXPECT_EQ(missing->GetHrmData(FALSE), nullptr);
    EXPECT_TRUE(missing->TestFlag(VEntry::FlagHrmLoadFailed));
    EXPECT_FALSE(missing->TestFlag(VEntry::FlagHrmPending));
    EXPECT_NE(missing->GetHrmData(TRUE), nullptr);
}

TEST_F(EntryHrmFilesTest, FailuresAreListedLoggedAndShownUntilSilenced)
{
    const std::string log = TempFolder("log") + "/kiro.log";
    AfxGetProfileStore().WriteProfileString("Options", "LogFile", log.c_str());
    AfxGetProfileStore().WriteProfileInt("Options", "LogSeverity", 2);

    RunningList list;
    const std::string good = WriteText("good.hrm", "120 1.0\n");
    const std::string bad = WriteText("bad.hrm", "bad\n");
    AddLinked(list, 1, {Path("first.hrm")});
    AddLinked(list, 2, {good});
    AddLinked(list, 3, {good, bad});
    AddLinked(list, 4, {Path("last.hrm")});

    // The box is answered with don't-tell-again, so later failures only go to the log.
    BoxAnswers().push_back(IDOK | MB_DONT_TELL_AGAIN);
    XHrmLoadProgress progress;
    int dontTell = 1;
    LoadResult result = Load(list, progress, dontTell);
    // The log is closed before it is read back below.
    KiroApp().CloseLog();

    EXPECT_EQ(result.loaded, 1);
    // Entries 1 and 4 have a missing file and 3 has a bad second file, while 2 loads; there is one
    // code per failed entry, in list order.
    EXPECT_EQ(result.failed, (std::vector<WORD>{1, 3, 4}));
    EXPECT_EQ(result.codes, (std::vector<int>{1001, -4, 1001}));
    // The don't-tell-again answer clears dontTell.
    EXPECT_EQ(dontTell, 0);
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].text, "Error: Could not load " + Path("first.hrm"));
    EXPECT_EQ(ShownBoxes()[0].type, MB_OK | MB_ICONWARNING | MB_DONT_TELL_AGAIN);
    EXPECT_EQ(list.CountByFlag(VEntry::FlagHrmLoadFailed, TRUE), 3);
    EXPECT_EQ(list.GetByID(3)->GetHrmData(FALSE), nullptr);

    const std::string logged = ReadFile(log);
    for (const std::string& name : {Path("first.hrm"), bad, Path("last.hrm")})
        EXPECT_NE(logged.find("Error: Error: Could not load " + name), std::string::npos) << name;
}

TEST_F(EntryHrmFilesTest, TheWaitWindowShowsEveryStepOfLoadedFiles)
{
    RunningList list;
    const std::string file = WriteText("a.hrm", "120 1.0\n");
    for (int day = 1; day <= 45; ++day)
        AddLinked(list, day % 28 + 1, {file});
    RecordingWait wait;
    XHrmLoadProgress progress;
    progress.total = list.CountExternalFiles();
    progress.wait = &wait;
    int dontTell = 1;
    LoadResult result = Load(list, progress, dontTell);
    EXPECT_EQ(result.loaded, 45);
    EXPECT_EQ(progress.loaded, 45);
    // With a total of 45, the window gets a line at 20 and at 40 loaded files, not one per file.
    EXPECT_EQ(wait.lines, (std::vector<std::string>{"1: 20 loaded out of 45 files", "1: 40 loaded out of 45 files"}));

    // Without a wait window the shared count stays.
    XHrmLoadProgress quiet;
    EXPECT_EQ(Load(list, quiet, dontTell).loaded, 45);
    EXPECT_EQ(quiet.loaded, 0);
}

} // namespace
