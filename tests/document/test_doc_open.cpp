// Opening a database: the upgrades of files of older revisions and what is derived or repaired
// after reading (report folder, overdue events, the remembered view date, user-object usage).
#include <cstdlib>
#include <functional>
#include <memory>

#include "core/VRevisionLevel.h"
#include "document/DocFileIds.h"
#include "gui/afxtestdriver.h"
#include "log/VHrExtMonitorData.h"
#include "tests/support/docfile_test_support.h"
#include "ui/DlgViewTextStrings.h"

using namespace docfile_test;
using core_test::ByteWriter;

namespace {

// The settings as files before revision 131 stored them: three report extensions, no warnings.
std::vector<BYTE> SettingsBefore131(VSetup& setup)
{
    // The chained Put calls append to one buffer in call order, so the statement order here is the
    // byte order of the settings record.
    ByteWriter bytes;
    // The three leading ints are fixed values and are not taken from the setup.
    bytes.Put<int>(2451545).Put<int>(2451545).Put<int>(3);
    // One byte per unit kind, copied from the source setup, so the upgraded document reads back
    // the same units that the source has.
    for (int unit = 0; unit < VSetup::UnitKinds; ++unit)
        bytes.Put<BYTE>((BYTE)setup.GetUnit(unit));
    // The source's report folder is written as it stands, between two fixed DWORDs and the numeric
    // fields below.
    bytes.Put<DWORD>(0x5).Put<DWORD>(0).PutString((LPCTSTR)setup.GetReportDirectory());
    // Ten ints follow in the listed order. The last two are the code of the blank character.
    for (int number : {6, 4, 10, 30, 3, 1, 1, 1, (int)' ', (int)' '})
        bytes.Put<int>(number);
    // The WORD 3 counts the extension strings that follow it. Bytes() then hands back everything
    // appended so far.
    return bytes.Put<WORD>(3).PutString("txt").PutString("txt").PutString("htm").Bytes();
}

// The source document as a file of a revision from 130 to 153 (or 106 to 129, as far as the
// lists of the source are still empty or unchanged there): the fields of that revision in file
// order.
std::vector<BYTE> OlderDatabaseFile(CKiroDoc& source, WORD revision)
{
    // The revision WORD comes first, then the identity words and the revision stamp, then every
    // list in the fixed order of that revision.
    ByteWriter file;
    file.Put<WORD>(revision);
    // Each of the document's identity words is written as one WORD.
    for (int i = 0; i < CKiroDoc::kIdentityWords; ++i)
        file.Put<WORD>(source.GetIdentity()[i]);
    file.PutBytes(Stored(source.GetRevisionStamp()));
    // The name lists pass through CatalogueBefore154 and all other lists through Stored, so only
    // the catalogues get a layout of their own for these older revisions.
    file.PutBytes(CatalogueBefore154(source.GetBikeList())).PutBytes(CatalogueBefore154(source.GetRatingList()));
    file.PutBytes(CatalogueBefore154(source.GetShoeList())).PutBytes(CatalogueBefore154(source.GetSkiList()));
    file.PutBytes(CatalogueBefore154(source.GetTrailList())).PutBytes(CatalogueBefore154(source.GetTrainingList()));
    file.PutBytes(CatalogueBefore154(source.GetRoadConditionList()));
    file.PutBytes(CatalogueBefore154(source.GetWeatherList()));
    file.PutBytes(Stored(source.GetTrailSectionList())).PutBytes(CatalogueBefore154(source.GetUserObjectList()));
    // Sports 1 to 5 are written before the user values and sports 6 to 14 after them, so the split
    // falls in the same place as in a file of that revision.
    for (int sport = 1; sport <= 5; ++sport)
        file.PutBytes(Stored(*source.GetEntryList(sport)));
    // User values exist only from revision 140, so a file of revision 130 to 139 goes straight
    // from sport 5 to the count below.
    if (revision >= 140)
        file.PutBytes(Stored(source.GetUserValueList()));
    // 9 is the number of entry lists that follow: sports 6 through 14 inclusive.
    file.Put<DWORD>(9);
    for (int sport = 6; sport <= 14; ++sport)
        file.PutBytes(Stored(*source.GetEntryList(sport)));
    file.PutBytes(Stored(source.GetEntryOptionList()));
    file.PutBytes(Stored(source.GetComputerList())).PutBytes(Stored(source.GetEquipmentTypeList()));
    file.PutBytes(Stored(source.GetEquipmentList())).PutBytes(Stored(source.GetMonitorList()));
    file.PutBytes(Stored(source.GetMaintEntryList())).PutBytes(Stored(source.GetMaintTypeList()));
    file.PutBytes(Stored(source.GetMaintScheduleList())).PutBytes(Stored(source.GetTireTypeList()));
    file.PutBytes(Stored(source.GetTireList())).PutBytes(Stored(source.GetWheelList()));
    file.PutBytes(Stored(source.GetFitnessList())).PutBytes(Stored(source.GetFitnessSwitches()));
    file.PutBytes(Stored(source.GetGoalList())).PutBytes(Stored(source.GetEventList()));
    file.PutBytes(Stored(source.GetGeneralNoteList())).PutBytes(Stored(source.GetAccountClassList()));
    file.PutBytes(Stored(source.GetAccountList())).PutBytes(Stored(source.GetReportTemplateList()));
    // The entry view list is written only from revision 122 on.
    if (revision >= 122)
        file.PutBytes(Stored(source.GetEntryViewList()));
    file.PutBytes(Stored(source.GetValueList()));
    file.PutBytes(Stored(source.GetViewOptionList())).PutBytes(Stored(source.GetBookmarks()));
    file.PutBytes(Stored(source.GetSelectList())).PutBytes(Stored(source.GetSelectDataList()));
    file.PutBytes(Stored(source.GetDefaultPropertyList())).PutBytes(Stored(source.GetHolidayList()));
    // The daily feelings and their descriptions are written only from revision 152, so a 151 file
    // carries none. The first test relies on this.
    if (revision >= 152)
        file.PutBytes(Stored(source.GetDailyFeelingList())).PutBytes(Stored(source.GetDailyFeelingDescriptions()));
    // Revisions from 133 use the current settings layout. Every lower revision, 131 and 132
    // included, gets the pre-131 layout built above.
    file.PutBytes(revision >= 133 ? Stored(source.GetSetup()) : SettingsBefore131(source.GetSetup()));
    // The file closes with two zero BYTEs and two zero WORDs.
    return file.Put<BYTE>(0).Put<BYTE>(0).Put<WORD>(0).Put<WORD>(0).Bytes();
}

// Each test gets its own temporary folder and an empty source document. Tests fill the source,
// write it out at some revision and open the result into a separate CKiroDoc.
class OpenDatabaseTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        m_folder = core_test::TempFolder("open");
        // The source is created after the base SetUp has run.
        m_pSource = std::make_unique<CKiroDoc>();
    }
    void TearDown() override
    {
        // The source is destroyed before the base teardown, the reverse of the order in which
        // SetUp built things.
        m_pSource.reset();
        DocumentTest::TearDown();
    }
    CKiroDoc& Source() { return *m_pSource; }

    // The source document, with its default view option, written as a file of the revision.
    std::string WriteSource(WORD revision, const char* name)
    {
        // A default view option is added only when none exists, so repeated calls in a loop keep
        // the same one. The opened documents are later asserted to have a default option.
        if (!Source().GetViewOptionList().GetDefaultOption())
            Source().GetViewOptionList().SetDefaultId(Source().GetViewOptionList().Insert(new VViewOption("default")));
        std::string path = m_folder + "/" + name;
        // The current revision is written by the document's own save. Every older revision is
        // written as the hand-built byte image.
        if (revision == VRevisionLevel::CurrentRevision)
            EXPECT_TRUE(Source().OnSaveDocument(path.c_str()));
        else
            WriteBytes(path, OlderDatabaseFile(Source(), revision));
        // The same name is reused across loop passes, so each call overwrites the file of the
        // previous pass.
        return path;
    }

    std::string m_folder;
    std::unique_ptr<CKiroDoc> m_pSource;
};

TEST_F(OpenDatabaseTest, ARevision151FileGainsTheFeelingTextsAndShowsTheFeelings)
{
    // One row per revision: the number of feeling texts expected after opening, whether the
    // default view shows the feelings, and whether the open left the document modified.
    struct Case {
        WORD revision;
        int descriptions;
        bool feelingsShown;
        bool modified;
    };
    // The 151 file gains 11 texts, "Feeling rate 0" through "Feeling rate 10", switches the
    // feelings on and is modified. A current file of the empty source keeps 0 texts, the flag off
    // and stays unmodified.
    for (const Case& c : {Case{151, 11, true, true}, Case{VRevisionLevel::CurrentRevision, 0, false, false}}) {
        SCOPED_TRACE(c.revision);
        CKiroDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(WriteSource(c.revision, "Feelings.kro").c_str()));
        const CStringArray& texts = doc.GetDailyFeelingDescriptions();
        ASSERT_EQ(texts.GetSize(), c.descriptions);
        // Each text is compared by rate. With 0 descriptions the loop does not run.
        for (int rate = 0; rate < c.descriptions; ++rate) {
            CString expected;
            expected.Format("Feeling rate %d", rate);
            EXPECT_EQ(texts[rate], expected);
        }
        ASSERT_TRUE(doc.GetViewOptionList().GetDefaultOption());
        // The double negation turns the flag test's BOOL result into a bool so that it compares
        // with the case field.
        EXPECT_EQ(!!doc.GetViewOptionList().GetDefaultOption()->IsFlag(VViewOption::FlagDailyFeelings), c.feelingsShown);
        EXPECT_EQ(!!doc.IsModified(), c.modified);
    }
    // Neither open, upgraded or not, may show a message box.
    EXPECT_TRUE(ShownBoxes().empty());
}

TEST_F(OpenDatabaseTest, ARevision151BackupRestoredOverItsDatabaseHasTheFeelingTextsOnce)
{
    // The database file of an older revision becomes a backup at the next save in backup mode.
    std::string path = WriteSource(151, "Feelings.kro");
    CKiroDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(path.c_str()));
    // The backup is restored over the very file that was just opened.
    ASSERT_TRUE(doc.RestoreFromBackup(path.c_str()));
    const CStringArray& texts = doc.GetDailyFeelingDescriptions();
    // Exactly 11 texts, not 22, means the restore did not add the texts a second time.
    ASSERT_EQ(texts.GetSize(), 11);
    EXPECT_EQ(texts[10], "Feeling rate 10");
}

TEST_F(OpenDatabaseTest, ARevision129FileDropsTheRetiredValueStoreKeys)
{
    // Keys 1024 and 3002 are expected to vanish from a revision 129 file. Key 3000 survives in
    // every revision and shows the rest of the store is read.
    VValueList& values = Source().GetValueList();
    values.SetInt(1024, 1, 10);
    values.SetInt(1024, 5, 11);
    values.SetInt(3002, 2, 12);
    values.SetInt(3000, 1, 42);
    for (WORD revision : {(WORD)129, VRevisionLevel::CurrentRevision}) {
        SCOPED_TRACE(revision);
        CKiroDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(WriteSource(revision, "Values.kro").c_str()));
        VValueList& read = doc.GetValueList();
        EXPECT_EQ(read.GetInt(3000, 1, 0), 42);
        // The keys are dropped only for revisions below 130, so the current revision keeps all
        // four values.
        bool dropped = revision < 130;
        EXPECT_EQ(read.GetInt(1024, 1, 0), dropped ? 0 : 10);
        EXPECT_EQ(read.GetInt(1024, 5, 0), dropped ? 0 : 11);
        EXPECT_EQ(read.GetInt(3002, 2, 0), dropped ? 0 : 12);
        // The open marks the document modified exactly when it dropped keys.
        EXPECT_EQ(!!doc.IsModified(), dropped);
    }
}

TEST_F(OpenDatabaseTest, ARevision119FileStartsTheChangeCountOfItsRuleGroupsAtOne)
{
    // Five Touch calls raise the group's change count to 5. A current file keeps that count, while
    // a revision 119 file is expected to read it back as 1.
    auto* rules = new VSelectGroup(VRuleSetList::kindSelection);
    rules->SetName("Rules");
    for (int i = 0; i < 5; ++i)
        rules->Touch();
    Source().GetSelectList().Insert(rules);
    for (WORD revision : {(WORD)119, VRevisionLevel::CurrentRevision}) {
        SCOPED_TRACE(revision);
        CKiroDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(WriteSource(revision, "Groups.kro").c_str()));
        // The group is looked up by the source group's ID, so IDs must survive the write and the
        // read.
        const VSelectGroup* read = doc.GetSelectList().GetByID(rules->GetID());
        ASSERT_TRUE(read);
        EXPECT_EQ(read->GetRevisionCount(), revision < 120 ? 1 : 5);
        // Only the change count differs between revisions. Both timestamps must match the source
        // in both passes.
        EXPECT_EQ(read->GetCreated(), rules->GetCreated());
        EXPECT_EQ(read->GetUpdated(), rules->GetUpdated());
    }
}

TEST_F(OpenDatabaseTest, AMissingReportFolderBecomesTheTemporaryFolderWhenTheDatabaseAsks)
{
    std::string temporary = core_test::TempFolder("temp");
    // TEMP is saved so that the end of the test can put it back or unset it as it was.
    const char* savedTemp = std::getenv("TEMP");
    std::string saved = savedTemp ? savedTemp : "";
    ::setenv("TEMP", temporary.c_str(), 1);

    // The missing folder is never created, so the report folder check on opening fails.
    std::string missing = m_folder + "/missing/";
    // GetReportDirectory returns a reference here, so the assignment changes the source setup
    // itself.
    Source().GetSetup().GetReportDirectory() = missing.c_str();
    VReport* report = NewTemplate(0, "Monthly");
    // The output file lies inside the missing folder, to show it is moved along with the folder.
    report->PushOutputFile((missing + "monthly.txt").c_str());
    Source().GetReportTemplateList().Insert(report);
    for (BOOL useTemporary : {TRUE, FALSE}) {
        SCOPED_TRACE(useTemporary);
        // The database's request is the boolean at value store key 2, 2. It is rewritten before
        // each pass, so each written file carries that pass's value.
        Source().GetValueList().SetBool(2, 2, useTemporary);
        // Boxes are cleared per pass, so the single warning counted below belongs to that pass
        // alone.
        ShownBoxes().clear();
        CKiroDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(WriteSource(VRevisionLevel::CurrentRevision, "Reports.kro").c_str()));
        CString outputFile;
        doc.GetReportTemplateList().GetByID(report->GetID())->GetOutputFile(0, outputFile);
        if (useTemporary) {
            // With the request on, the folder becomes TEMP plus a trailing slash and monthly.txt
            // keeps its name inside it, with no box shown.
            EXPECT_EQ(doc.GetSetup().GetReportDirectory(), (temporary + "/").c_str());
            EXPECT_EQ(outputFile, (temporary + "/monthly.txt").c_str());
            EXPECT_TRUE(ShownBoxes().empty());
        } else {
            // With the request off, the folder and file stay as stored and one warning box names
            // the missing folder.
            EXPECT_EQ(doc.GetSetup().GetReportDirectory(), missing.c_str());
            EXPECT_EQ(outputFile, (missing + "monthly.txt").c_str());
            ASSERT_EQ(ShownBoxes().size(), 1u);
            CString warning;
            // The expected text is the resource string with the missing path substituted in.
            AfxFormatString1(warning, IDS_REPORT_DIR_MISSING, missing.c_str());
            EXPECT_EQ(ShownBoxes()[0].text, (LPCTSTR)warning);
            // MB_ICONMASK keeps only the icon bits of the box type, so any button bits do not
            // matter here.
            EXPECT_EQ(ShownBoxes()[0].type & MB_ICONMASK, MB_ICONWARNING);
        }
    }
    if (savedTemp)
        ::setenv("TEMP", saved.c_str(), 1);
    else
        ::unsetenv("TEMP");
}

TEST_F(OpenDatabaseTest, OverdueUndecidedEventsAreRenouncedWhenTheDatabaseAsks)
{
    struct Event {
        int status;
        VDate date;
        int after;
    };
    // With the option on, only the undecided event of 20 June 2018 is expected to be renounced.
    // The one of 22 June stays undecided and the committed one is never touched. The opened
    // document's date, when no view date is kept, is 21 June 2018, as the view date test shows.
    const Event events[] = {
        {VEvent::StatusCommitted, VDate(1, 6, 2018), VEvent::StatusCommitted},
        {VEvent::StatusUndecided, VDate(20, 6, 2018), VEvent::StatusRenounce},
        {VEvent::StatusUndecided, VDate(22, 6, 2018), VEvent::StatusUndecided},
    };
    for (const Event& e : events) {
        auto* event = new VEvent;
        event->SetStatus(e.status);
        event->SetDate(e.date);
        Source().GetEventList().Insert(event);
    }
    // The option lives in the source setup, so it travels with the written file.
    Source().GetSetup().SetOption(VSetup::OptRenounceOldEvents, TRUE);
    CKiroDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(WriteSource(VRevisionLevel::CurrentRevision, "Events.kro").c_str()));
    int i = 0;
    // Events are compared in list order with the array, which was inserted in date order.
    for (POSITION pos = doc.GetEventList().GetHeadPosition(); pos; ++i)
        EXPECT_EQ(VEventList::EventAt(doc.GetEventList().GetNext(pos))->GetStatus(), events[i].after) << i;
    ASSERT_EQ(ShownBoxes().size(), 1u);
    // The count in the box, 1, is the number of events that changed.
    EXPECT_EQ(ShownBoxes()[0].text, "1 event(s) with \"undecided\" status has been modified\nto \"renounced\" status.");
    EXPECT_EQ(ShownBoxes()[0].type & MB_ICONMASK, MB_ICONINFORMATION);
}

TEST_F(OpenDatabaseTest, TheDefaultViewOptionMayKeepTheCalendarsDate)
{
    // The option stays reachable through this pointer after Insert, so each pass below can change
    // its flag before the file is written again.
    auto* option = new VViewOption("default");
    option->SetViewDate(VDate(3, 2, 2017));
    Source().GetViewOptionList().SetDefaultId(Source().GetViewOptionList().Insert(option));
    for (BOOL keep : {FALSE, TRUE}) {
        option->SetFlag(VViewOption::FlagSaveViewDate, keep);
        CKiroDoc doc;
        ASSERT_TRUE(doc.OnOpenDocument(WriteSource(VRevisionLevel::CurrentRevision, "View.kro").c_str()));
        // Without the flag the opened document shows 21 June 2018 instead of the stored 3 February
        // 2017.
        EXPECT_EQ(doc.GetCurrentDate(), keep ? VDate(3, 2, 2017) : VDate(21, 6, 2018));
    }
}

TEST_F(OpenDatabaseTest, EachUserObjectKindCountsTheUserSportEntriesThatNameOne)
{
    // Fills user sport slot `slot` with one entry per id. Each entry has the object field flagged
    // and names object `id` of type `objectType`.
    auto addSport = [&](int slot, WORD objectType, std::vector<WORD> objectIds) {
        VEntryUserList& list = Source().GetUserSportList(slot);
        list.GetSport().SetName("Sport");
        list.GetSport().SetIcon(1);
        list.GetSport().SetObjectType(objectType);
        for (WORD id : objectIds) {
            auto* entry = new VEntryUser;
            // Setting this bit marks the object field as filled in for the entry.
            entry->SetFieldFlags(1 << VUserSport::fieldObject);
            entry->SetObjectId(objectType, id);
            list.AddEntry(entry);
        }
    };
    // Type 8 is named by ids 4 and 5 in slot 0 and by id 7 in slot 2, giving 3. The entry with id
    // 0 names no object and is not counted. Type 9 gets 1 and type 10, used by no sport, gets 0.
    addSport(0, 8, {4, 0, 5});
    addSport(1, 9, {2});
    addSport(2, 8, {7});
    CKiroDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument(WriteSource(VRevisionLevel::CurrentRevision, "Users.kro").c_str()));
    const VUserObjectList& objects = doc.GetUserObjectList();
    EXPECT_EQ(objects.GetTypeRefCount(8), 3);
    EXPECT_EQ(objects.GetTypeRefCount(9), 1);
    EXPECT_EQ(objects.GetTypeRefCount(10), 0);
}

TEST_F(OpenDatabaseTest, MonitorFilesThatFailToLoadAreListedInTheTextViewer)
{
    auto* entry = new VEntryRunning;
    entry->SetDateTime(VDateTime(VDate(20, 6, 2018), 0));
    // The recording flag together with a recording that keeps its samples in files only makes
    // opening load the named file.
    entry->SetFlag(VEntry::FlagHrmRecording, TRUE);
    VHrExtMonitorData* recording = entry->GetHrmData(TRUE);
    recording->SetModelID(999);
    recording->SetFlag(VHrMonitorData::flagSamplesInFilesOnly, TRUE);
    // missing.hrm is never written, so loading it fails while the document is opened.
    recording->AddFileName((m_folder + "/missing.hrm").c_str());
    Source().GetRunningEntryList().AddEntry(entry);
    std::string path = WriteSource(VRevisionLevel::CurrentRevision, "Monitor.kro");

    CKiroDoc doc;
    // The driver answers the boxes and the dialog in the order they are queued below.
    AfxTestDriver driver;
    // The monitor binding's own boxes about the missing plug-in come first.
    driver.OnMessageBox("Could not find DLL name object");
    driver.OnMessageBox("Error: Could not load ");
    std::vector<CString> lines;
    // The dialog's rows are copied out while it is open and checked only after OnOpenDocument
    // returns.
    driver.OnDialog(IDD_VIEW_TEXT_STRINGS)
        .Do([&](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Error loading external monitor data");
            EXPECT_EQ(v.Text(IDC_VIEW_TEXT_LABEL), "Errors");
            lines = v.Items(IDC_VIEW_TEXT_LIST);
        })
        .Click(IDOK);
    // Opening still succeeds even though the external data failed to load.
    ASSERT_TRUE(doc.OnOpenDocument(path.c_str()));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0], "Date\tExternal file\tError code");
    // The second row is the entry's date in the setup's date format, a tab, the file path and a
    // tab. The error code after it is not compared, because only this prefix is checked.
    std::string expected = std::string(VDate(20, 6, 2018).Format(doc.GetSetup().GetDateFormatString())) + "\t" +
                           m_folder + "/missing.hrm\t";
    EXPECT_EQ(std::string(lines[1]).substr(0, expected.size()), expected);
    // The entry that failed to load is flagged as such in the opened document.
    EXPECT_TRUE(doc.GetRunningEntryList().GetByID(entry->GetID())->TestFlag(VEntry::FlagHrmLoadFailed));
}

} // namespace
