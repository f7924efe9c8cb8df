// A new database filled from a 3.x data file: the frame's order of fields, what it keeps and
// drops, and damaged files refused without reading past their end.
#include "document/DocumentStringIds.h"
#include "app/OptionsIds.h"
#include "equipment/VEquipment.h"
#include "gui/afxtestdriver.h"
#include "manage/equipment/DlgAttachEquipment.h"
#include "manage/equipment/EquipmentIds.h"
#include "tests/support/docfile_test_support.h"

using namespace docfile_test;
using core_test::ByteWriter;
using model_test::Put3xListHeader;
using model_test::Put3xNamedRecord;
using model_test::Put3xObject;
using model_test::Put3xObjectListHeader;
using model_test::Put3xText;

namespace {

struct Hand3xFile {
    short personalFlag = 1;
    short notes = 1;
    short switches = 10;
    bool equipment = false;   // a bike with items of equipment on it, on no bike and on a bike not in the file
};

ByteWriter& PutEmptyList(ByteWriter& bytes, int countBytes)
{
    Put3xListHeader(bytes);
    return countBytes == 2 ? bytes.Put<WORD>(0) : bytes;
}

ByteWriter& PutRoadCondition(ByteWriter& bytes, WORD id, const char* name, WORD sport)
{
    Put3xObject(bytes, id, name, ObjectTypeRoadCondition, sport);
    for (float value : {10.0f, 70.0f, 5.0f, 15.0f, 1.0f})
        bytes.Put<float>(value);
    return bytes;
}

ByteWriter& PutMaintType(ByteWriter& bytes, WORD id, const char* name, short objectKind)
{
    Put3xNamedRecord(bytes, id, name);
    bytes.Put<WORD>(1).Put<WORD>(1).Put<WORD>(0).Put<short>(objectKind);
    return Put3xText(bytes, "");
}

ByteWriter& PutBike(ByteWriter& bytes, WORD id, const char* name)
{
    Put3xObject(bytes, id, name, ObjectTypeBike, 1);
    for (int text = 0; text < 3; ++text)
        Put3xText(bytes, "");
    // Bike type, sensor, wheels, computer, no chainwheels.
    return bytes.Put<short>(-1).Put<BYTE>(0).Put<WORD>(0).Put<WORD>(0).Put<WORD>(0).Put<WORD>(0);
}

// An item of equipment type 1 on one object (0: on none), enabled, never used.
ByteWriter& PutEquipment(ByteWriter& bytes, WORD id, const char* name, WORD objectId)
{
    Put3xNamedRecord(bytes, id, name).Put<WORD>(1).Put<WORD>(objectId).Put<BYTE>(0).Put<BYTE>(1);
    Put3xText(bytes, "");
    return bytes.Put<WORD>(0).Put<WORD>(4);
}

// A 3.x data file written field by field: settings, personal information, two road conditions
// (one of weight lifting), two maintenance types, the notes and the fitness switches; every other
// list empty.
std::vector<BYTE> Build3xFile(const Hand3xFile& content)
{
    ByteWriter b;
    b.Put<int>(2451545).Put<int>(2451546).Put<int>(7);
    // Settings: stamp, five units, option bits, width unit, backup level, autosave minutes.
    b.Put<int>(2451545).Put<int>(2451546).Put<int>(1);
    for (int unit = 0; unit < 5; ++unit)
        b.Put<BYTE>(0);
    b.Put<DWORD>(0).Put<BYTE>(0).Put<WORD>(6).Put<WORD>(15);
    PutEmptyList(b, 0).Put<short>(0);
    b.Put<WORD>(3).Put<WORD>(4);
    b.Put<short>(content.personalFlag);
    if (content.personalFlag == 1) {
        b.Put<int>(2451545).Put<int>(2451546).Put<int>(2);
        Put3xText(b, "Kim");
        for (int i = 0; i < 5; ++i)
            Put3xText(b, "");
        b.Put<WORD>(5).Put<WORD>(3).Put<WORD>(1970).Put<WORD>(0);
    }
    b.Put<short>(0);

    // Bikes, ratings, shoes, skis, trails, training types, road conditions, weather types.
    Put3xObjectListHeader(b, {}).Put<short>(content.equipment ? 1 : 0);
    if (content.equipment)
        PutBike(b, 1, "Racer");
    for (int list = 1; list < 6; ++list)
        Put3xObjectListHeader(b, {}).Put<short>(0);
    Put3xObjectListHeader(b, {}).Put<short>(2);
    PutRoadCondition(b, 1, "Gravel", 1);
    PutRoadCondition(b, 2, "Gym floor", 5);
    Put3xObjectListHeader(b, {}).Put<short>(0);
    for (int sport = 1; sport <= 5; ++sport)
        PutEmptyList(b, 0).Put<short>(0);

    PutEmptyList(b, 2);                       // account classes
    PutEmptyList(b, 2);                       // account records
    PutEmptyList(b, 0).Put<short>(0);         // cyclo-computers
    PutEmptyList(b, 2);                       // fitness records
    PutEmptyList(b, 2);                       // goals
    PutEmptyList(b, 0).Put<short>(0);         // monitors
    PutEmptyList(b, 2);                       // maintenance entries
    PutEmptyList(b, 0).Put<WORD>(2);          // maintenance types
    PutMaintType(b, 3, "Computer work", 4);
    PutMaintType(b, 4, "Gearing work", 0);
    PutEmptyList(b, 0).Put<short>(0);         // tire types
    PutEmptyList(b, 0).Put<short>(0);         // tires
    PutEmptyList(b, 0).Put<short>(0);         // wheels
    PutEmptyList(b, 0);                       // select groups: sport slots, count
    for (int slot = 0; slot < 5; ++slot)
        b.Put<WORD>(0);
    b.Put<WORD>(0);
    PutEmptyList(b, 2);                       // maintenance schedules
    if (content.equipment) {
        PutEmptyList(b, 0).Put<short>(1);     // equipment types
        Put3xNamedRecord(b, 1, "Bike parts").Put<short>(VEquipmentType::kindBike).Put<short>(2);
        PutEmptyList(b, 0).Put<short>(3);     // equipment
        PutEquipment(b, 1, "Bell", 0);
        PutEquipment(b, 2, "Horn", 9);
        PutEquipment(b, 3, "Lamp", 1);
    } else {
        PutEmptyList(b, 0).Put<short>(0);     // equipment types
        PutEmptyList(b, 0).Put<short>(0);     // equipment
    }
    PutEmptyList(b, 0).Put<WORD>(0).Put<WORD>(0).Put<short>(0);   // view options
    PutEmptyList(b, 0).Put<int>(4).Put<WORD>(3).Put<WORD>(0);    // events

    b.Put<short>(content.notes);
    PutEmptyList(b, 0);
    for (short i = 0; i < content.notes && content.notes < 100; ++i) {
        b.Put<int>(2451545).Put<int>(2451546).Put<int>(0).Put<WORD>(0).Put<WORD>((WORD)(i + 1)).Put<BYTE>(1);
        b.Put<int>(2458291);
        Put3xText(b, "Note");
        b.Put<short>(0);
    }
    b.Put<short>(content.switches);
    for (short i = 0; i < content.switches && content.switches < 100; ++i)
        b.Put<WORD>((WORD)(0x0100 | (i % 2)));
    return b.Bytes();
}

class Import3xTest : public DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        m_path = core_test::TempFolder("import3x") + "/Kiro.dat";
    }
    // A new database, as the wizard's third choice makes it, that imports the file.
    static WizardDoc* ImportingDocument(WizardDoc& doc)
    {
        doc.m_wizard = [](CKiroDoc::XWizardAnswers& answers) {
            answers.nChoice = CKiroDoc::XWizardAnswers::ChoiceImport;
            return TRUE;
        };
        return &doc;
    }
    std::string m_path;
};

TEST_F(Import3xTest, AHandMadeDatabaseImportsIntoANewDatabase)
{
    WriteBytes(m_path, Build3xFile({}));
    WriteFuzzSeed("import3x", "hand_made.dat", Build3xFile({}));
    WizardDoc doc;
    AfxTestDriver driver;
    driver.OnFileDialog().Path(m_path.c_str());
    ASSERT_TRUE(ImportingDocument(doc)->OnNewDocument());

    VMaintTypeList& types = doc.GetMaintTypeList();
    ASSERT_EQ(types.GetCount(), 2);
    EXPECT_EQ(types.GetByID(3)->GetName(), "Computer work");
    EXPECT_EQ(types.GetByID(4)->GetName(), "Gearing work");
    EXPECT_EQ(doc.GetComputerMaintType(), 3);
    EXPECT_EQ(doc.GetGearingMaintType(), 4);
    ASSERT_EQ(doc.GetRoadConditionList().GetCount(), 1);
    EXPECT_EQ(doc.GetRoadConditionList().GetByID(1)->GetName(), "Gravel");
    ASSERT_TRUE(doc.GetPersonalInfo());
    EXPECT_EQ(doc.GetPersonalInfo()->GetName(), "Kim");
    EXPECT_EQ(doc.GetDocInfo(), nullptr);
    EXPECT_EQ(doc.GetSetup().GetBackupLevel(), 6);
    EXPECT_EQ(doc.GetSetup().GetUnit(VSetup::UnitDistance), 0);
    EXPECT_EQ(doc.GetRevisionStamp().GetRevisionCount(), 7);
    ASSERT_EQ(doc.GetGeneralNoteList().GetCount(), 1);
    ASSERT_EQ(doc.GetFitnessSwitches().GetSize(), 8);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(doc.GetFitnessSwitches()[i], i % 2) << i;
    // The 3.x file names no view options and no entry options.
    EXPECT_EQ(doc.GetViewOptionList().GetCount(), 0);
    EXPECT_EQ(doc.GetEntryOptionList().GetCount(), 0);
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(driver.MessageBoxes().empty());
}

// The 3.x file keeps an item on no bike as object 0; an item there, and one on a bike the file does
// not hold, are on no object right after the import, before any save: the attachments dialog
// counts no attachment for them and offers Attach for the bike.
TEST_F(Import3xTest, ItemsOnNoBikeOrOnAMissingOneAreUnattachedAfterTheImport)
{
    WriteBytes(m_path, Build3xFile({.equipment = true}));
    WizardDoc doc;
    AfxTestDriver driver;
    driver.OnFileDialog().Path(m_path.c_str());
    ASSERT_TRUE(ImportingDocument(doc)->OnNewDocument());

    driver.OnDialog(IDD_ATTACH_EQUIPMENT)
        .Do([](AfxDialogView& v) {
            ASSERT_EQ(v.RowCount(IDC_EQUIPMENT_ITEMS), 3);
            for (int row = 0; row < 3; ++row)
                EXPECT_EQ(v.RowText(IDC_EQUIPMENT_ITEMS, row, 3), CString(row == 2 ? "1" : "0")) << row;
        })
        .Select(IDC_EQUIPMENT_ITEMS, "Bell")
        .Select(IDC_ATTACH_EQ_OBJECTS, "Racer")
        .Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDC_ATTACH_EQ_ATTACH)); })
        .Click(IDC_ATTACH_EQ_ATTACH)
        .Click(IDOK);
    DlgAttachEquipment attachments;
    attachments.SetDocument(&doc);
    EXPECT_EQ(attachments.DoModal(), IDOK);
    const auto* bell = static_cast<const VEquipment*>(doc.GetEquipmentList().FindByName("Bell"));
    ASSERT_NE(bell, nullptr);
    ASSERT_EQ(bell->GetObjectCount(), 1);
    EXPECT_EQ(bell->GetObjectID(0), 1);
    EXPECT_EQ(static_cast<const VEquipment*>(doc.GetEquipmentList().FindByName("Horn"))->GetObjectCount(), 0);
}

TEST_F(Import3xTest, TheWizardsImportChoiceReadsTheChosenFileAndCancelThereMakesNoDatabase)
{
    WriteBytes(m_path, Build3xFile({}));
    AfxTestDriver driver;
    for (int run = 0; run < 2; ++run)
        driver.OnSheet("Database Wizard").Check(IDC_DOCWIZ_IMPORT).Click(ID_WIZFINISH);
    driver.OnFileDialog().Path(m_path.c_str());
    driver.OnFileDialog().Cancel();

    CKiroDoc imported;
    ASSERT_TRUE(imported.OnNewDocument());
    ASSERT_TRUE(imported.GetPersonalInfo());
    EXPECT_EQ(imported.GetPersonalInfo()->GetName(), "Kim");
    EXPECT_TRUE(imported.IsModified());
    CKiroDoc cancelled;
    EXPECT_FALSE(cancelled.OnNewDocument());
}

TEST_F(Import3xTest, CancellingTheFileChoiceOrAMissingFileMakesNoDatabase)
{
    WizardDoc cancelled;
    {
        AfxTestDriver driver;
        driver.OnFileDialog().Cancel();
        EXPECT_FALSE(ImportingDocument(cancelled)->OnNewDocument());
    }
    CKiroDoc doc;
    EXPECT_FALSE(doc.Import3xFile(m_path.c_str()));
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].text, "Unable to open the datafile.");
    EXPECT_EQ(ShownBoxes()[0].type & MB_ICONMASK, MB_ICONWARNING);
}

TEST_F(Import3xTest, PresenceFlagsOtherThanOneAndCountsBelowOneReadNothing)
{
    const Hand3xFile cases[] = {{0, 0, 0}, {2, -1, -1}, {-1, -30000, -30000}};
    for (const Hand3xFile& content : cases) {
        SCOPED_TRACE(content.personalFlag);
        WriteBytes(m_path, Build3xFile(content));
        CKiroDoc doc;
        ASSERT_TRUE(doc.Import3xFile(m_path.c_str()));
        EXPECT_EQ(doc.GetPersonalInfo(), nullptr);
        EXPECT_EQ(doc.GetGeneralNoteList().GetCount(), 0);
        ASSERT_EQ(doc.GetFitnessSwitches().GetSize(), 8);
        EXPECT_EQ(doc.GetFitnessSwitches()[0], 1);
    }
    EXPECT_TRUE(ShownBoxes().empty());
}

TEST_F(Import3xTest, ADamagedFileIsRefusedWithoutReadingPastItsEnd)
{
    CString endOfFile, badIndex;
    endOfFile.LoadString(IDS_DB_END_OF_FILE);
    badIndex.LoadString(IDS_DB_BAD_INDEX);
    std::vector<BYTE> whole = Build3xFile({});
    struct Case {
        const char* what;
        std::vector<BYTE> bytes;
        CString message;
    };
    const Case cases[] = {
        {"cut in the header", std::vector<BYTE>(whole.begin(), whole.begin() + 30), endOfFile},
        {"cut in the lists", std::vector<BYTE>(whole.begin(), whole.begin() + (std::ptrdiff_t)whole.size() / 2), endOfFile},
        {"cut in the last note", std::vector<BYTE>(whole.begin(), whole.end() - 25), endOfFile},
        {"more notes than bytes", Build3xFile({.notes = 30000}), badIndex},
        {"more switches than bytes", Build3xFile({.switches = 30000}), badIndex},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WriteBytes(m_path, c.bytes);
        ShownBoxes().clear();
        CKiroDoc doc;
        EXPECT_FALSE(doc.Import3xFile(m_path.c_str()));
        ASSERT_EQ(ShownBoxes().size(), 1u);
        EXPECT_EQ(ShownBoxes()[0].text, (LPCTSTR)c.message);
        EXPECT_EQ(ShownBoxes()[0].type & MB_ICONMASK, MB_ICONERROR);
    }
}

} // namespace
