// The database file: round trips, the header, older revisions, revision limits and damaged files.
#include <algorithm>
#include <functional>

#include "core/VRevisionLevel.h"
#include "document/DocumentStringIds.h"
#include "tests/support/document_test_support.h"

using namespace doc_test;
using core_test::ByteWriter;

namespace {

// Writes CKiroDoc databases to memory with SaveToBytes, reads them back with LoadFromBytes, and
// damages the bytes at known places to check each refusal and its message. LoadCause and
// LoadThrown turn an archive exception or a thrown int into a return value, so one test can load
// many damaged files in a loop. FindBytes and FindClassName find the offset of a stored string or
// class name to patch. A revision-105 file is assembled field by field with ByteWriter from a
// source document that holds one holiday. It checks that an old layout loads modified and is
// written at the current revision when saved again.
std::string Text(UINT id)
{
    CString text;
    text.LoadString(id);
    return (LPCTSTR)text;
}

// An empty string when no box was shown, so a missing box fails the comparison instead of reading
// past the end.
std::string LastBox() { return ShownBoxes().empty() ? std::string() : ShownBoxes().back().text; }

// Loads the bytes and returns the cause of the archive exception passed on (0 for none).
int LoadCause(CKiroDoc& doc, const std::vector<BYTE>& bytes)
{
    try {
        LoadFromBytes(doc, bytes);
    } catch (CArchiveException* e) {
        // The cause is read before Delete, since an MFC exception caught by pointer is freed by
        // its catcher.
        int cause = e->m_cause;
        e->Delete();
        return cause;
    }
    return 0;
}

// Loads the bytes and returns the value thrown for an unreadable revision (0 for none).
int LoadThrown(CKiroDoc& doc, const std::vector<BYTE>& bytes)
{
    try {
        LoadFromBytes(doc, bytes);
    } catch (int thrown) {
        return thrown;
    }
    return 0;
}

size_t FindBytes(const std::vector<BYTE>& bytes, const std::vector<BYTE>& wanted)
{
    auto found = std::search(bytes.begin(), bytes.end(), wanted.begin(), wanted.end());
    // On a miss the failure is recorded and the offset returned equals bytes.size().
    EXPECT_NE(found, bytes.end()) << "not stored";
    return (size_t)(found - bytes.begin());
}

// The offset of a class name as the archive stores it after a new class tag (schema, length).
size_t FindClassName(const std::vector<BYTE>& bytes, const std::string& name)
{
    // The length is two bytes, low first, so VBike is stored as 5, 0 and then its five characters;
    // the +2 moves past the length to the first character.
    std::vector<BYTE> stored = {(BYTE)name.size(), 0};
    stored.insert(stored.end(), name.begin(), name.end());
    return FindBytes(bytes, stored) + 2;
}

std::vector<BYTE> FileWithRevision(WORD revision)
{
    // Two revision bytes and 64 zero bytes; the cases differ only in the revision.
    return ByteWriter().Put<WORD>(revision).PutBytes(std::vector<BYTE>(64, 0)).Bytes();
}

// ---- a revision-105 file, written field by field

// The settings as revision 105 stored them: three report extensions and no warnings map.
std::vector<BYTE> Revision105Settings()
{
    ByteWriter bytes;
    bytes.Put<int>(2451545).Put<int>(2451545).Put<int>(3);
    for (int unit = 0; unit < VSetup::UnitKinds; ++unit)
        bytes.Put<BYTE>(1);
    bytes.Put<DWORD>(0x5).Put<DWORD>(0).PutString("/reports/");
    // Ten int settings in file order; the last two are space characters stored as ints.
    for (int number : {6, 3, 10, 30, 3, 1, 1, 1, (int)' ', (int)' '})
        bytes.Put<int>(number);
    // A count of 3 and three extensions, indexes 0 to 2; index 3 keeps csv, as the revision-105
    // test checks.
    bytes.Put<WORD>(3).PutString("txt").PutString("txt").PutString("htm");
    return bytes.Bytes();
}

// Every field that revision 105 has, in file order; the lists are those of the source document
// (empty but for one holiday, a list whose records have not changed since).
std::vector<BYTE> BuildRevision105File(CKiroDoc& source)
{
    ByteWriter file;
    file.Put<WORD>(105);
    // Identity words 1000 to 1007, so the test can find 1007 in the last slot.
    for (WORD word = 0; word < 8; ++word)
        file.Put<WORD>((WORD)(1000 + word));
    VRevision stamp;
    file.PutBytes(Stored(stamp));
    // The catalogue lists use the layout that came before revision 154.
    file.PutBytes(CatalogueBefore154(source.GetBikeList())).PutBytes(CatalogueBefore154(source.GetRatingList()));
    file.PutBytes(CatalogueBefore154(source.GetShoeList())).PutBytes(CatalogueBefore154(source.GetSkiList()));
    file.PutBytes(CatalogueBefore154(source.GetTrailList())).PutBytes(CatalogueBefore154(source.GetTrainingList()));
    file.PutBytes(CatalogueBefore154(source.GetRoadConditionList())).PutBytes(CatalogueBefore154(source.GetWeatherList()));
    file.PutBytes(CatalogueBefore154(source.GetUserObjectList()));
    // Sports 1 to 5 are written directly, then a DWORD count of 9 and the nine user-sport lists 6
    // to 14.
    for (int sport = 1; sport <= 5; ++sport)
        file.PutBytes(Stored(*source.GetEntryList(sport)));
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
    file.PutBytes(Stored(source.GetValueList())).PutBytes(Stored(source.GetViewOptionList()));
    file.PutBytes(Stored(source.GetBookmarks())).PutBytes(Stored(source.GetSelectList()));
    file.PutBytes(Stored(source.GetSelectDataList())).PutBytes(Stored(source.GetDefaultPropertyList()));
    file.PutBytes(Stored(source.GetHolidayList()));
    file.PutBytes(Revision105Settings());
    // Two zero bytes, then the computer and gearing maintenance types 7 and 8 that the test reads
    // back.
    file.Put<BYTE>(0).Put<BYTE>(0).Put<WORD>(7).Put<WORD>(8);
    return file.Bytes();
}

class DocumentFileTest : public DocumentTest {};

TEST_F(DocumentFileTest, EveryListRoundTripsToTheSameBytes)
{
    CKiroDoc original;
    FillEveryList(original);
    std::vector<BYTE> saved = SaveToBytes(original);
    // The saved bytes are also kept as a seed for fuzzing the database reader.
    WriteFuzzSeed("database", "every_list.kro", saved);
    ASSERT_GE(saved.size(), 2u);
    EXPECT_EQ(saved[0] | saved[1] << 8, VRevisionLevel::CurrentRevision);
    EXPECT_FALSE(original.IsModified());

    CKiroDoc reread;
    // Marked modified first so that the load can be seen to clear the flag.
    reread.SetModified();
    LoadFromBytes(reread, saved);
    EXPECT_FALSE(reread.IsModified());
    EXPECT_FALSE(reread.GetRevisionStamp().IsModified());
    EXPECT_EQ(reread.GetFileRevision(), VRevisionLevel::CurrentRevision);
    EXPECT_TRUE(std::equal(original.GetIdentity(), original.GetIdentity() + 8, reread.GetIdentity()));
    EXPECT_EQ(reread.GetRevisionStamp().GetCreated(), original.GetRevisionStamp().GetCreated());
    EXPECT_EQ(reread.GetBikeList().GetCount(), 1);
    EXPECT_EQ(reread.GetEntryViewList().GetCount(), 2);
    EXPECT_EQ(reread.GetUserSportList(0).GetSport().GetName(), "Rowing");
    ASSERT_NE(reread.GetPersonalInfo(), nullptr);
    EXPECT_EQ(reread.GetPersonalInfo()->GetName(), "Kim");
    EXPECT_EQ(reread.GetDocInfo(), nullptr);
    // The settings' warnings map is the one place where the bytes could differ: keys that
    // share a bucket of the class library's map come back in reverse order (the fixture keeps
    // one key).
    EXPECT_EQ(SaveToBytes(reread), saved);
}

TEST_F(DocumentFileTest, TheDocumentInformationComesBackWithThePeriodOfThisOpening)
{
    CKiroDoc original;
    auto info = std::make_unique<VDocInfo>();
    info->SetAuthor("Kim");
    original.SetDocInfo(std::move(info));
    CKiroDoc reread;
    LoadFromBytes(reread, SaveToBytes(original));
    ASSERT_NE(reread.GetDocInfo(), nullptr);
    EXPECT_EQ(reread.GetDocInfo()->GetAuthor(), "Kim");
    // Loading adds one history entry, for this opening, to the one saved.
    EXPECT_EQ(reread.GetDocInfo()->GetHistory().GetCount(), 1);
}

TEST_F(DocumentFileTest, NineUserSportListsAreWrittenAndMoreAreRefused)
{
    CKiroDoc original;
    FillEveryList(original);
    std::vector<BYTE> saved = SaveToBytes(original);
    // The first user-sport list starts with its sport's stamp (12 bytes) and name.
    size_t name = FindBytes(saved, ByteWriter().PutString("Rowing").Bytes());
    ByteWriter nine;
    nine.Put<DWORD>(9);
    // The DWORD count lies 16 bytes before the name's length prefix: 4 bytes of count plus the
    // 12-byte stamp.
    ASSERT_TRUE(std::equal(nine.Bytes().begin(), nine.Bytes().end(), saved.begin() + (std::ptrdiff_t)(name - 16)));

    // Raising the low byte from 9 to 10 asks for a tenth list, which the load refuses as a bad
    // index and reports with its message.
    saved[name - 16] = 10;
    CKiroDoc damaged;
    EXPECT_EQ(LoadCause(damaged, saved), CArchiveException::badIndex);
    EXPECT_EQ(LastBox(), Text(IDS_DB_BAD_INDEX));
}

TEST_F(DocumentFileTest, AHeaderOnlyReadTakesTheRevisionIdentityAndStamp)
{
    CKiroDoc original;
    FillEveryList(original);
    CMemFile file(SaveToBytes(original));
    CKiroDoc header;
    header.SetHeaderOnly(TRUE);
    {
        CArchive ar(&file, CArchive::load);
        // Serialize is called directly here, so the archive gets its revision level attached by
        // hand before the read.
        VRevisionLevel carrier(VRevisionLevel::CurrentRevision);
        carrier.Attach(ar);
        header.Serialize(ar);
        ar.Close();
    }
    // The header read stops after 30 bytes: 2 for the revision, 16 for the eight identity words
    // and 12 for the stamp.
    EXPECT_EQ(file.GetPosition(), 2u + 16u + 12u);
    EXPECT_TRUE(std::equal(original.GetIdentity(), original.GetIdentity() + 8, header.GetIdentity()));
    EXPECT_EQ(header.GetRevisionStamp().GetRevisionCount(), original.GetRevisionStamp().GetRevisionCount());
    EXPECT_EQ(header.GetBikeList().GetCount(), 0);
}

TEST_F(DocumentFileTest, ARevision105FileLoadsWithoutTheLaterListsAndIsModified)
{
    CKiroDoc source;
    auto* holiday = new VHoliday;
    holiday->SetName("Midsummer");
    source.GetHolidayList().Insert(holiday);
    std::vector<BYTE> file = BuildRevision105File(source);
    WriteFuzzSeed("database", "revision105.kro", file);

    CKiroDoc doc;
    LoadFromBytes(doc, file);
    EXPECT_TRUE(ShownBoxes().empty());
    EXPECT_EQ(doc.GetFileRevision(), 105);
    // A file of an older revision loads marked modified.
    EXPECT_TRUE(doc.IsModified());
    EXPECT_EQ(doc.GetIdentity()[7], 1007);
    // Holidays are stored from revision 101 on.
    ASSERT_EQ(doc.GetHolidayList().GetCount(), 1);
    EXPECT_EQ(doc.GetHolidayList().GetByID(1)->GetName(), "Midsummer");
    // The lists added after revision 105 stay empty.
    EXPECT_EQ(doc.GetTrailSectionList().GetCount(), 0);
    EXPECT_EQ(doc.GetUserValueList().GetCount(), 0);
    EXPECT_EQ(doc.GetEntryViewList().GetCount(), 0);
    EXPECT_EQ(doc.GetDailyFeelingList().GetCount(), 0);
    EXPECT_EQ(doc.GetDailyFeelingDescriptions().GetSize(), 0);
    EXPECT_EQ(doc.GetSetup().GetFileExtension(3), "csv");
    EXPECT_EQ(doc.GetComputerMaintType(), 7);
    EXPECT_EQ(doc.GetGearingMaintType(), 8);

    // Saved again, it is a current file.
    std::vector<BYTE> saved = SaveToBytes(doc);
    // Comparing the first byte alone holds only while the current revision is below 256.
    EXPECT_EQ(saved[0], VRevisionLevel::CurrentRevision);
    EXPECT_FALSE(doc.IsModified());
}

TEST_F(DocumentFileTest, RevisionsOutsideTheReadableRangeAreRefused)
{
    struct Case {
        WORD revision;
        UINT message;
        bool help;
    };
    // One above current says the program is too old and opens no help; 49 says the file is too old
    // and opens help context 1.
    for (const Case& c : {Case{VRevisionLevel::CurrentRevision + 1, IDS_DB_PROGRAM_TOO_OLD, false}, Case{49, IDS_DB_FILE_TOO_OLD, true}}) {
        SCOPED_TRACE(c.revision);
        ShownBoxes().clear();
        m_help.clear();
        CKiroDoc doc;
        // The title is the name the message inserts.
        doc.SetTitle("Log.kro");
        EXPECT_EQ(LoadThrown(doc, FileWithRevision(c.revision)), CKiroDoc::kUnreadableRevision);
        ASSERT_EQ(ShownBoxes().size(), 1u);
        CString expected;
        AfxFormatString1(expected, c.message, "Log.kro");
        EXPECT_EQ(ShownBoxes()[0].text, (LPCTSTR)expected);
        // Both refusals are shown as error boxes.
        EXPECT_EQ(ShownBoxes()[0].type & MB_ICONMASK, MB_ICONERROR);
        if (c.help) {
            ASSERT_EQ(m_help.size(), 1u);
            EXPECT_EQ(m_help[0], std::make_pair(HELP_CONTEXT, (DWORD_PTR)1));
        } else {
            EXPECT_TRUE(m_help.empty());
        }

        // The backup scan passes over such a file silently, its identity unread.
        ShownBoxes().clear();
        CKiroDoc scanned;
        WORD identity = scanned.GetIdentity()[0];
        scanned.SetHeaderOnly(TRUE);
        // The header-only read gets 0 back, since no int was thrown, shows no box and leaves the
        // identity as constructed.
        EXPECT_EQ(LoadThrown(scanned, FileWithRevision(c.revision)), 0);
        EXPECT_TRUE(ShownBoxes().empty());
        EXPECT_EQ(scanned.GetIdentity()[0], identity);
    }
}

TEST_F(DocumentFileTest, AFileCutShortAnywhereNamesItselfAndThePartThatEndsEarly)
{
    CKiroDoc original;
    FillEveryList(original);
    std::vector<BYTE> saved = SaveToBytes(original);
    std::vector<std::string> messages;
    // Every prefix, from 0 bytes to one short of the whole file, must fail with end of file and
    // show exactly one box.
    for (size_t length = 0; length < saved.size(); ++length) {
        ShownBoxes().clear();
        CKiroDoc doc;
        doc.SetTitle("Log.kro");
        EXPECT_EQ(LoadCause(doc, std::vector<BYTE>(saved.begin(), saved.begin() + (std::ptrdiff_t)length)),
                  CArchiveException::endOfFile)
            << "cut at " << length;
        ASSERT_EQ(ShownBoxes().size(), 1u) << "cut at " << length;
        // A message is recorded only when it differs from the one before, so the list names the
        // parts in the order the cut first reaches them.
        if (messages.empty() || messages.back() != ShownBoxes()[0].text)
            messages.push_back(ShownBoxes()[0].text);
    }
    // Before its first two bytes the file is no database at all; then each part in file order.
    auto cutIn = [](const char* part) {
        CString text;
        AfxFormatString2(text, IDS_DB_INCOMPLETE, "Log.kro", part);
        return std::string(text.GetString());
    };
    CString notADatabase;
    AfxFormatString1(notADatabase, IDS_DB_NOT_A_DATABASE, "Log.kro");
    EXPECT_EQ(messages, (std::vector<std::string>{notADatabase.GetString(), cutIn("header"), cutIn("objects"),
                                                  cutIn("training data"), cutIn("other data"),
                                                  cutIn("personal and database information")}));
}

TEST_F(DocumentFileTest, ABadClassNameOrSchemaIsRefusedWithItsMessage)
{
    CKiroDoc original;
    FillEveryList(original);
    std::vector<BYTE> saved = SaveToBytes(original);
    size_t name = FindClassName(saved, "VBike");

    std::vector<BYTE> badClass = saved;
    // name points at the first character of VBike; +4 replaces the e, so the stored name matches
    // no class.
    badClass[name + 4] = 'x';
    CKiroDoc doc;
    EXPECT_EQ(LoadCause(doc, badClass), CArchiveException::badClass);
    EXPECT_EQ(LastBox(), Text(IDS_DB_BAD_CLASS));

    std::vector<BYTE> badSchema = saved;
    // Four bytes before the name is the schema word written ahead of the length; setting it to 2
    // gives a schema the class refuses.
    badSchema[name - 4] = 2;
    CKiroDoc other;
    EXPECT_EQ(LoadCause(other, badSchema), CArchiveException::badSchema);
    EXPECT_EQ(LastBox(), Text(IDS_DB_BAD_SCHEMA));
}

TEST_F(DocumentFileTest, OverTheMainWindowATransferShowsItsWaitWindow)
{
    CKiroDoc original;
    FillEveryList(original);
    CWnd mainWindow;
    // With a main window set, a save or load shows its wait window.
    AfxSetMainWnd(&mainWindow);
    // The window's last step stays in view for half a second, on the test's clock.
    DWORD start = AfxClockTicks();
    std::vector<BYTE> saved = SaveToBytes(original);
    // At least 500 ticks pass on the test's clock while the last step stays shown.
    EXPECT_GE(AfxClockTicks() - start, 500u);
    start = AfxClockTicks();
    CKiroDoc reread;
    LoadFromBytes(reread, saved);
    EXPECT_GE(AfxClockTicks() - start, 500u);
    EXPECT_EQ(SaveToBytes(reread), saved);

    // No window for an autosave, and the database stays modified.
    start = AfxClockTicks();
    reread.SetModified();
    reread.SetQuiet(TRUE);
    EXPECT_EQ(SaveToBytes(reread), saved);
    // Not a single tick passes, because no wait window is shown for the quiet save.
    EXPECT_EQ(AfxClockTicks(), start);
    EXPECT_TRUE(reread.IsModified());
    EXPECT_TRUE(reread.GetRevisionStamp().IsModified());
    // Cleared because mainWindow is a local that goes out of scope when the test ends.
    AfxSetMainWnd(nullptr);
}

// An autosave shows no window: its failure goes to the autosave, which logs it.
TEST_F(DocumentFileTest, AQuietWriteShowsNoBoxAndHandsItsFailureOn)
{
    std::string path = core_test::TempFolder("quiet") + "/Log.___";
    CKiroDoc doc;
    FillEveryList(doc);
    doc.SetModified();
    doc.SetQuiet(TRUE);
    int cause = 0;
    {
        // A 1024-byte limit with a 512-byte archive buffer makes a buffer flush fail part way with
        // disk full.
        FileSizeLimit limit(1024);
        CFile file(path.c_str(), CFile::modeCreate | CFile::modeWrite);
        CArchive ar(&file, CArchive::store, 512);
        VRevisionLevel carrier(VRevisionLevel::CurrentRevision);
        carrier.Attach(ar);
        try {
            // Quiet, Serialize passes the CFileException on to its caller without showing a box.
            doc.Serialize(ar);
        } catch (CFileException* e) {
            cause = e->m_cause;
            e->Delete();
        }
        // Abort closes the archive without flushing again, which would fail once more on the full
        // file.
        ar.Abort();
    }
    EXPECT_EQ(cause, CFileException::diskFull);
    EXPECT_TRUE(ShownBoxes().empty());
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(doc.GetRevisionStamp().IsModified());
}

} // namespace
