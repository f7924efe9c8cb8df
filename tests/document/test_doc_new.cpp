// A new database: the wizard's three choices, the built-in records every new database has, the
// default data files and the 3.x-style templates.
#include "document/DocFileIds.h"
#include "document/DocumentStringIds.h"
#include "core/KiroStringIds.h"
#include "tests/support/docfile_test_support.h"
#include "win/CProfileStore.h"

using namespace docfile_test;

namespace {

// Formats string resource id with insert put in for its single placeholder and returns the text.
std::string Formatted(UINT id, const std::string& insert)
{
    CString text;
    AfxFormatString1(text, id, insert.c_str());
    return (LPCTSTR)text;
}

// The number of records a shipped default data file holds.
template <class List>
int ShippedCount(CKiroDoc& doc, int kind, const char* name)
{
    // The file is read into a separate owning list, so the document's own lists are not touched.
    OwningList<List> list;
    // TRUE asks for a message if the file is missing; the last test shows that FALSE stays silent.
    EXPECT_TRUE(doc.LoadDefaultData(kind, (ShippedDataFolder() + "/" + name).c_str(), TRUE, &list));
    return (int)list.GetCount();
}

// Without a data folder in the profile, a new database reads the files the program ships.
class NewDatabaseTest : public DocumentTest {
protected:
    // Points the profile at a folder whose data files replace the shipped ones.
    static void SetDataFolder(const std::string& folder)
    {
        AfxGetProfileStore().WriteProfileString("Kiro", "DataDirectory", folder.c_str());
    }

    // What every new database has, whatever the wizard's choice.
    static void ExpectBuiltInRecords(CKiroDoc& doc)
    {
        // Both built-in types must exist under the ids the document gives for them.
        VMaintTypeList& types = doc.GetMaintTypeList();
        const VMaintType* computer = types.GetByID(doc.GetComputerMaintType());
        const VMaintType* gearing = types.GetByID(doc.GetGearingMaintType());
        ASSERT_TRUE(computer && gearing);
        EXPECT_EQ(computer->GetName(), "Computer-data changes");
        EXPECT_EQ(computer->GetObjectKind(), MaintKindComputer);
        EXPECT_EQ(gearing->GetName(), "Gearing-data changes");
        EXPECT_EQ(gearing->GetObjectKind(), MaintKindGeneral);
        // Both types carry the protected flag, and exactly these two count as built-in.
        EXPECT_TRUE(computer->TestFlag(VMaintType::flagProtected) && gearing->TestFlag(VMaintType::flagProtected));
        EXPECT_EQ(doc.GetBuiltInMaintTypeCount(), 2);

        VViewOptionList& options = doc.GetViewOptionList();
        // A default and a printer view option, with the default one current, and five entry
        // options.
        ASSERT_EQ(options.GetCount(), 2);
        ASSERT_TRUE(options.GetDefaultOption() && options.GetPrinterOption());
        EXPECT_EQ(options.GetDefaultOption()->GetName(), "default");
        EXPECT_EQ(options.GetCurrentOption(), options.GetDefaultOption());
        EXPECT_EQ(options.GetPrinterOption()->GetName(), "printer");
        EXPECT_EQ(doc.GetEntryOptionList().GetCount(), 5);

        EXPECT_EQ(doc.GetSportName(0), "Unknown");
        EXPECT_EQ(doc.GetSportName(1), "Bicycling");
    }
};

// A wizard left with its first answers builds a metric database with ratings.
TEST_F(NewDatabaseTest, TheWizardWithItsFirstAnswersMakesAMetricDatabaseWithRatings)
{
    WizardDoc doc;
    ASSERT_TRUE(doc.OnNewDocument());
    ExpectBuiltInRecords(doc);
    EXPECT_EQ(doc.GetMaintTypeList().GetCount(), 2);
    // The ratings match the shipped file record for record.
    EXPECT_EQ((int)doc.GetRatingList().GetCount(), ShippedCount<VRatingList>(doc, CKiroDoc::DataRatings, "Ratings.dat"));
    EXPECT_GT(doc.GetRatingList().GetCount(), 0);
    EXPECT_EQ(doc.GetAccountClassList().GetCount(), 0);
    EXPECT_EQ(doc.GetReportTemplateList().GetCount(), 0);
    // Unit setting 1 for every unit kind is what the metric answer gives.
    for (int unit = 0; unit < VSetup::UnitKinds; ++unit)
        EXPECT_EQ(doc.GetSetup().GetUnit(unit), 1) << unit;
    EXPECT_TRUE(doc.GetSetup().IsOption(VSetup::OptBackup));
    EXPECT_TRUE(doc.GetSetup().IsOption(VSetup::OptEnforceIntegrity));
    EXPECT_TRUE(doc.IsModified());
    EXPECT_TRUE(ShownBoxes().empty());
}

// Choosing an empty database ignores the other answers, such as the metric choice.
TEST_F(NewDatabaseTest, AnEmptyDatabaseKeepsTheDefaultSettingsAndIsNotModified)
{
    WizardDoc doc;
    // The lambda stands in for the wizard; returning TRUE accepts the answers it fills in.
    doc.m_wizard = [](CKiroDoc::XWizardAnswers& answers) {
        answers.nChoice = CKiroDoc::XWizardAnswers::ChoiceEmpty;
        answers.bMetric = FALSE;
        return TRUE;
    };
    ASSERT_TRUE(doc.OnNewDocument());
    ExpectBuiltInRecords(doc);
    EXPECT_EQ(doc.GetRatingList().GetCount(), 0);
    // Every option bit and unit is compared with a default-built setup.
    VSetup defaults;
    for (int bit = 0; bit < 64; ++bit)
        EXPECT_EQ(doc.GetSetup().IsOption(bit), defaults.IsOption(bit)) << bit;
    for (int unit = 0; unit < VSetup::UnitKinds; ++unit)
        EXPECT_EQ(doc.GetSetup().GetUnit(unit), defaults.GetUnit(unit)) << unit;
    EXPECT_FALSE(doc.IsModified());
}

// Even when the wizard is cancelled, the sport names are already set.
TEST_F(NewDatabaseTest, ACancelledWizardMakesNoDatabaseButTheSportNamesAreThere)
{
    WizardDoc doc;
    doc.m_wizard = [](CKiroDoc::XWizardAnswers&) { return FALSE; };
    // A FALSE answer from the wizard makes OnNewDocument fail.
    EXPECT_FALSE(doc.OnNewDocument());
    EXPECT_EQ(doc.GetSportName(0), "Unknown");
    EXPECT_EQ(doc.GetSportName(5), "Weightlifting");
    EXPECT_EQ(doc.GetRatingList().GetCount(), 0);
}

// Each wizard answer maps onto a setup value or a data file that is read.
TEST_F(NewDatabaseTest, TheWizardsAnswersBecomeTheSettingsAndChooseTheDataFiles)
{
    WizardDoc doc;
    doc.m_wizard = [](CKiroDoc::XWizardAnswers& answers) {
        answers.setup.SetBackupLevel(9);
        // A changed report folder is stored as a true value at (2, 1) in the value list.
        answers.bReportDirChanged = TRUE;
        answers.nRecentSize = 7;
        answers.bEnforcement = FALSE;
        answers.bBackup = FALSE;
        answers.bMetric = FALSE;
        answers.bRatings = FALSE;
        answers.bMaintTypes = TRUE;
        answers.bAccountClasses = TRUE;
        answers.bKiro3Reports = TRUE;
        return TRUE;
    };
    ASSERT_TRUE(doc.OnNewDocument());
    const VSetup& setup = doc.GetSetup();
    EXPECT_EQ(setup.GetBackupLevel(), 9);
    for (int unit = 0; unit < VSetup::UnitKinds; ++unit)
        EXPECT_EQ(setup.GetUnit(unit), 0) << unit;
    EXPECT_FALSE(setup.IsOption(VSetup::OptBackup));
    EXPECT_FALSE(setup.IsOption(VSetup::OptEnforceIntegrity));
    EXPECT_TRUE(doc.GetValueList().GetBool(2, 1, FALSE));
    EXPECT_EQ(doc.GetReportTemplateList().GetRecentSize(), 7);

    // With ratings turned off, none are read.
    EXPECT_EQ(doc.GetRatingList().GetCount(), 0);
    // The shipped types begin with the built-in ones, under the same ids.
    EXPECT_EQ((int)doc.GetMaintTypeList().GetCount(),
              ShippedCount<VMaintTypeList>(doc, CKiroDoc::DataMaintTypes, "Maint.dat"));
    ExpectBuiltInRecords(doc);
    EXPECT_EQ((int)doc.GetAccountClassList().GetCount(),
              ShippedCount<VAccountClassList>(doc, CKiroDoc::DataAccountClasses, "Aclass.dat"));
    EXPECT_EQ((int)doc.GetReportTemplateList().GetCount(),
              ShippedCount<VReportList>(doc, CKiroDoc::DataReports, "Kiro3.ktp"));
    // The records read are new records of this database.
    ASSERT_FALSE(doc.GetAccountClassList().IsEmpty());
    // Records read from a data file are dated with the current day and have no revisions, like any
    // new record.
    const VBase* first = VBaseList::RecordAt(doc.GetAccountClassList().GetHead());
    EXPECT_EQ(first->GetCreated(), VDate(21, 6, 2018));
    EXPECT_EQ(first->GetRevisionCount(), 0);
    EXPECT_TRUE(ShownBoxes().empty());
}

// The 3.x template file is read after the standard one. A template whose stored id is already used
// is reported and dropped.
TEST_F(NewDatabaseTest, A3xStyleTemplateWhoseIdIsTakenIsReportedAndDropped)
{
    std::string folder = core_test::TempFolder("templates");
    OwningList<VReportList> standard;
    // This standard template is stored under id 1 in the database.
    standard.Insert(NewTemplate(0, "Standard monthly"));
    WriteBytes(folder + "/StdReports.ktp", DefaultDataBytes(standard));
    OwningList<VReportList> kiro3;
    // Id 1 clashes with the standard template; id 3 is kept and ends up under id 2.
    kiro3.Insert(NewTemplate(1, "Clashing weekly"));
    kiro3.Insert(NewTemplate(3, "Kept summary"));
    WriteBytes(folder + "/Kiro3.ktp", DefaultDataBytes(kiro3));
    SetDataFolder(folder);

    WizardDoc doc;
    doc.m_wizard = [](CKiroDoc::XWizardAnswers& answers) {
        answers.bRatings = FALSE;
        answers.bStdReports = TRUE;
        answers.bKiro3Reports = TRUE;
        return TRUE;
    };
    ASSERT_TRUE(doc.OnNewDocument());
    // One error box names the dropped template and its stored id.
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].text, "Error: Invalid data in Clashing weekly (1)");
    EXPECT_EQ(ShownBoxes()[0].type & MB_ICONMASK, MB_ICONERROR);
    VReportList& templates = doc.GetReportTemplateList();
    ASSERT_EQ(templates.GetCount(), 2);
    EXPECT_EQ(templates.GetByID(1)->GetName(), "Standard monthly");
    EXPECT_EQ(templates.GetByID(2)->GetName(), "Kept summary");
}

// A truncated ratings file and a missing account class file each give one box, in that order.
TEST_F(NewDatabaseTest, AMissingDataFileIsReportedAndADamagedOneShowsItsArchiveMessage)
{
    std::string folder = core_test::TempFolder("damaged_data");
    std::vector<BYTE> ratings = ReadBytes(ShippedDataFolder() + "/Ratings.dat");
    // Cutting the file in half makes the reader hit the end of the file.
    ratings.resize(ratings.size() / 2);
    WriteBytes(folder + "/Ratings.dat", ratings);
    SetDataFolder(folder);

    WizardDoc doc;
    doc.m_wizard = [](CKiroDoc::XWizardAnswers& answers) {
        answers.bAccountClasses = TRUE;
        return TRUE;
    };
    ASSERT_TRUE(doc.OnNewDocument());
    // Ratings are read before account classes, so the end-of-file box comes first.
    ASSERT_EQ(ShownBoxes().size(), 2u);
    CString endOfFile;
    endOfFile.LoadString(IDS_DB_END_OF_FILE);
    EXPECT_EQ(ShownBoxes()[0].text, (LPCTSTR)endOfFile);
    EXPECT_EQ(ShownBoxes()[1].text, Formatted(IDS_FAILED_TO_OPEN_FILE, folder + "/Aclass.dat"));
    EXPECT_EQ(doc.GetAccountClassList().GetCount(), 0);
    // The database is still created and marked modified despite both failures.
    EXPECT_TRUE(doc.IsModified());

    // Without the request to tell, a missing file says nothing.
    ShownBoxes().clear();
    // Passing FALSE turns off the message for a missing file; the call still returns FALSE.
    EXPECT_FALSE(doc.LoadDefaultData(CKiroDoc::DataAccountClasses, (folder + "/Aclass.dat").c_str(), FALSE));
    EXPECT_TRUE(ShownBoxes().empty());
}

} // namespace
