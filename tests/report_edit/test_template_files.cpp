// Template files: what an export writes and leaves in the database, what an import keeps of another
// database's templates, how a merge re-ids sub-report templates and their fields, the files an
// import refuses, and "Import/Export report templates" as the user works it.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <vector>

#include "core/VRevisionLevel.h"
#include "document/CKiroDoc.h"
#include "document/DocumentStringIds.h"
#include "core/VSetup.h"
#include "core/VValueList.h"
#include "equipment/VTrail.h"
#include "log/VAccount.h"
#include "log/VEntryBiking.h"
#include "report/edit/DlgFileTemplates.h"
#include "report/edit/ReportFileIds.h"
#include "report/edit/VTemplateFile.h"
#include "report/engine/VFullReport.h"
#include "report/engine/VReportFactory.h"
#include "report/engine/VReportList.h"
#include "report/engine/VReportStatistics.h"
#include "report/entry/VAccountColumnReport.h"
#include "report/entry/VShortTrainingReport.h"
#include "report/other/VDiaryReport.h"
#include "report/other/VMaintenanceReports.h"
#include "report/other/VObjectReport.h"
#include "report/other/VTrailReport.h"
#include "tests/support/app_test_support.h"
#include "tests/support/docops_test_support.h"
#include "tests/support/document_test_support.h"
#include "tests/support/file_size_limit.h"
#include "ui/CheckMessageBox.h"

namespace {

// A report list that deletes every report it still holds when it is destroyed, so templates put in
// by Insert, ReadListFile, Import or Merge are freed at the end of each test.
struct OwnedList : VReportList {
    ~OwnedList() override { DeleteAll(); }
};

// Reads the whole file as raw bytes; the tests compare these vectors to check that a file was or
// was not rewritten.
std::vector<BYTE> FileBytes(const CString& path)
{
    std::ifstream in(path.GetString(), std::ios::binary);
    return std::vector<BYTE>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Replaces the file with exactly these bytes, so tests can plant hand-made, cut or unrelated files
// where the code under test expects a template file.
void WriteBytes(const CString& path, const std::vector<BYTE>& bytes)
{
    std::ofstream(path.GetString(), std::ios::binary).write((const char*)bytes.data(), (std::streamsize)bytes.size());
}

VReport* Named(const VReportList& list, int type, const char* name) { return doc_test::TemplateOf(list, type, name); }

// The template ids the sub-report fields of a full report name.
std::vector<WORD> SubreportIdsOf(const VReport* report)
{
    // The ids come back in field order, so the vector comparisons below also check which field
    // names which template.
    CWordArray ids;
    dynamic_cast<const VFullReport&>(*report).GetSubreportIds(ids);
    return std::vector<WORD>(ids.GetData(), ids.GetData() + ids.GetSize());
}

// The list's stored bytes with every template numbered by its place and the fields following
// their sub-report templates: two lists that differ only in ids compare equal.
std::vector<BYTE> StoredApartFromIds(VReportList& list)
{
    // First pass: map each template's old id to its 1-based place in the list. For ids 7, 3, 9 in
    // that order, place gives 7→1, 3→2, 9→3. The whole map must exist before any id is rewritten,
    // because a field may name a template that comes later in the list.
    std::map<WORD, WORD> place;
    WORD next = 1;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        place[VReportList::ReportAt(list.GetNext(pos))->GetID()] = next++;
    // Second pass: lookups use the old ids stored in the fields, which are still unchanged. A
    // field naming an id that no template has gets 0, because operator[] inserts a zero entry. The
    // list is changed in place, so call this only when the list is no longer needed.
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        VReport* report = VReportList::ReportAt(list.GetNext(pos));
        if (auto* full = dynamic_cast<VFullReport*>(report))
            for (int i = 0; i < full->GetFieldCount(); ++i)
                if (full->GetField(i)->IsSubreportField())
                    full->GetField(i)->SetSubreportId(place[full->GetField(i)->GetSubreportId()]);
        // The report's own id is rewritten after its fields. The fields were read through the map,
        // not through the report ids, so the order inside the loop does not affect the result.
        report->SetID(place[report->GetID()]);
    }
    return doc_test::Stored(list);
}

// Each test starts from one database list. It holds two sub-report templates (types 500 and 503),
// an object report that names both through sub-report fields next to a plain field, and a plain
// "Monthly". The object report also carries values that belong to this database: object id 3,
// select group 7 and an output file path.
class TemplateFileTest : public app_test::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        m_checkpoints = Add(500, "Checkpoints");
        m_attachments = Add(503, "Attachments");
        m_objects = static_cast<VObjectReport*>(Add(VObjectReport::kType, "Objects"));
        m_objects->AddField(new VReportData(23, "Date"));
        AddSubreportField(*m_objects, m_checkpoints->GetID());
        AddSubreportField(*m_objects, m_attachments->GetID());
        m_objects->GetObjectIds(0).Add(3);
        m_objects->SetSelectGroup(7);
        m_objects->PushOutputFile("/home/someone/reports/objects.txt");
        m_monthly = Add(0, "Monthly");
        // The reference counts are recounted from the fields so that stored bytes and ref counts
        // start consistent. All marks are then cleared, so only what a test marks is exported or
        // merged.
        m_database.RecountSubreportRefs();
        m_database.SelectAll(0);
    }

    // The program's own box with the text, as the report runs show their messages.
    void ExpectBox(const CString& text)
    {
        // The handler must be registered before the code that shows the box runs. It checks the
        // box text and closes the box with OK.
        m_driver->OnDialog(IDD_CHECK_MESSAGE_BOX)
            .Do([text](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_CHECKBOX_TEXT), text); })
            .Answer(IDOK);
    }

    // Creates a template of the given type number through the factory. It inserts the template
    // into the given list, or into the database when no list is passed, and returns the pointer
    // the list now holds.
    VReport* Add(int type, const char* name, VReportList* list = nullptr)
    {
        VReport* report = VReportFactory::CreateReport(type);
        report->SetName(name);
        (list ? list : &m_database)->Insert(report);
        return report;
    }
    // The dynamic_cast to a reference throws std::bad_cast when the report is not a full report,
    // so this only suits report types that take fields.
    static void AddSubreportField(VReport& report, WORD templateId)
    {
        auto* field = new VReportData(VReportData::kFirstSubreportField, "Sub-report");
        field->SetSubreportId(templateId);
        dynamic_cast<VFullReport&>(report).AddField(field);
    }
    // Export and Merge act on marked templates, so a test marks exactly the reports it wants them
    // to handle.
    static void Mark(std::initializer_list<VReport*> reports)
    {
        for (VReport* report : reports)
            report->SetSelected(1);
    }
    // Exports the marked templates and reads the file back as it stands.
    void ExportAndRead(VReportList& from, const CString& path, OwnedList& read)
    {
        // These ASSERTs end only this helper on failure, not the calling test, so the caller's
        // later checks still run on whatever was read.
        ASSERT_GE(VTemplateFile::Export(from, path), 0);
        ASSERT_TRUE(CKiroDoc::ReadListFile(path, read, TRUE));
    }

    // The test's database; OwnedList frees its templates at teardown, and the four pointers below
    // point into it.
    OwnedList m_database;
    VReport* m_checkpoints = nullptr;
    VReport* m_attachments = nullptr;
    VObjectReport* m_objects = nullptr;
    VReport* m_monthly = nullptr;
};

// Only the object report is marked, and Export returns 1 for it.
TEST_F(TemplateFileTest, AnExportWritesTheSubreportsFirstAndChangesNothingInTheDatabase)
{
    const std::vector<BYTE> before = doc_test::Stored(m_database);
    Mark({m_objects});
    OwnedList file;
    CString path = Path("objects.ktp");
    ASSERT_EQ(VTemplateFile::Export(m_database, path), 1);
    ASSERT_TRUE(CKiroDoc::ReadListFile(path, file, TRUE));

    // The file holds three templates. The sub-reports the object report names come ahead of it, in
    // field order.
    ASSERT_EQ(file.GetCount(), 3);
    std::vector<CString> names;
    for (POSITION pos = file.GetHeadPosition(); pos;)
        names.push_back(VReportList::ReportAt(file.GetNext(pos))->GetName());
    EXPECT_EQ(names, (std::vector<CString>{"Checkpoints", "Attachments", "Objects"}));
    VReport* written = Named(file, VObjectReport::kType, "Objects");
    // The written copy has lost the select group, while the database keeps 7 (checked at the end).
    EXPECT_EQ(written->GetSelectGroup(), 0);
    // In the file each sub-report is counted once, for the single field that names it.
    EXPECT_EQ(Named(file, 500, "Checkpoints")->GetRefCount(), 1);
    EXPECT_EQ(file.GetLastID(), 0);   // the list's own fields are those of a new list
    // Marks are working state; the database's records are as they were.
    EXPECT_FALSE(m_checkpoints->IsSelected());
    // The test's own mark is removed first, so the byte comparison covers only what the export
    // itself could have changed.
    m_objects->SetSelected(0);
    EXPECT_EQ(doc_test::Stored(m_database), before);
    EXPECT_EQ(m_objects->GetSelectGroup(), 7);
}

// Four templates are written, but Import returns 2, the number of marked templates, not the four
// the file holds with the sub-reports.
TEST_F(TemplateFileTest, AnImportForgetsWhatBelongsToTheOtherDatabase)
{
    // A folder id is set only so the check below can see it dropped by the import.
    m_objects->SetFolderId(4);
    Mark({m_objects, m_monthly});
    OwnedList file;
    CString path = Path("objects.ktp");
    ASSERT_EQ(VTemplateFile::Export(m_database, path), 2);
    ASSERT_EQ(VTemplateFile::Import(path, file), 2);

    auto* objects = dynamic_cast<VObjectReport*>(Named(file, VObjectReport::kType, "Objects"));
    ASSERT_NE(objects, nullptr);
    // Object ids, folder and output file names are ids and paths of the other database. All of
    // them are emptied on import.
    EXPECT_EQ(objects->GetObjectIds(0).GetSize(), 0);
    EXPECT_EQ(objects->GetFolderId(), 0);
    CString name;
    // The number of output file slots survives the import, but GetOutputFile reports none of them
    // as set.
    EXPECT_EQ(objects->GetOutputFileCount(), m_objects->GetOutputFileCount());
    for (int i = 0; i < objects->GetOutputFileCount(); ++i)
        EXPECT_FALSE(objects->GetOutputFile(i, name)) << i;
    // In the imported list the sub-reports are not counted as used. The merge test shows the
    // counts being made when the templates are merged.
    EXPECT_EQ(Named(file, 500, "Checkpoints")->GetRefCount(), 0);
    EXPECT_EQ(Named(file, 503, "Attachments")->GetRefCount(), 0);
    for (POSITION pos = file.GetHeadPosition(); pos;)
        EXPECT_FALSE(VReportList::ReportAt(file.GetNext(pos))->IsSelected());
    // The field still names its sub-report by the file's id until it is merged.
    EXPECT_EQ(SubreportIdsOf(objects), SubreportIdsOf(m_objects));
}

// Select groups are ids of the database a template comes from: a file naming groups 3 and 5 (the
// group word and a short training report's group of a sport, a daily report's group of notes)
// imports with none, and an export of such templates writes none while the database keeps them.
TEST_F(TemplateFileTest, SelectGroupsStayInTheirDatabase)
{
    // Adds the training and daily templates to the given list, or to the database when the list is
    // null. In both cases group 3 is the select group, and group 5 is both the running group and
    // the notes group.
    auto addTemplates = [this](VReportList* list) {
        auto* training = static_cast<VShortTrainingReport*>(Add(VReport::typeShortTraining, "Training", list));
        training->SetSelectGroup(3);
        training->SetSportGroup(VEntry::SportRunning, 5);
        auto* daily = static_cast<VDailyReport*>(Add(VDailyReport::kType, "Daily", list));
        daily->SetGroup(VDiaryReport::groupNotes, 5);
        return std::vector<VReport*>{training, daily};
    };
    // The group word and the running group of the training report, the daily report's notes group.
    auto groupsOf = [](const VReportList& list) {
        auto* training = dynamic_cast<VShortTrainingReport*>(Named(list, VReport::typeShortTraining, "Training"));
        auto* daily = dynamic_cast<VDailyReport*>(Named(list, VDailyReport::kType, "Daily"));
        // When either template is absent the lambda returns an empty vector, so the comparison
        // with none fails instead of dereferencing null.
        if (!training || !daily)
            return std::vector<WORD>{};
        return std::vector<WORD>{training->GetSelectGroup(), training->GetSportGroup(VEntry::SportRunning),
                                 daily->GetGroup(VDiaryReport::groupNotes)};
    };
    const std::vector<WORD> none = {0, 0, 0};

    OwnedList handMadeList;
    addTemplates(&handMadeList);
    // The file is built by hand, without Export: the current revision byte and a 0 byte come
    // before the list's stored bytes. Because Export never touches these bytes, only Import can be
    // what drops the groups.
    std::vector<BYTE> bytes = {VRevisionLevel::CurrentRevision, 0};
    const std::vector<BYTE> stored = doc_test::Stored(handMadeList);
    bytes.insert(bytes.end(), stored.begin(), stored.end());
    const CString handMade = Path("hand-made.ktp");
    WriteBytes(handMade, bytes);
    OwnedList imported;
    ASSERT_EQ(VTemplateFile::Import(handMade, imported), 2);
    EXPECT_EQ(groupsOf(imported), none);

    // This time the templates go into the database and are marked, so the export itself must leave
    // the groups out of the file.
    for (VReport* report : addTemplates(nullptr))
        report->SetSelected(1);
    OwnedList exported;
    ExportAndRead(m_database, Path("training.ktp"), exported);
    EXPECT_EQ(groupsOf(exported), none);
    // The database's own templates still read 3, 5, 5 after the export.
    EXPECT_EQ(groupsOf(m_database), (std::vector<WORD>{3, 5, 5}));
}

// The per-sport groups of the statistics and trail compare reports, the maintenance types of the
// last maintenance report and the account classes of the accounting report are ids of the
// database a template comes from: in another database, whose ids name nothing or something else,
// none of them is left and each template runs (a sport that counted a group counts every entry).
TEST_F(TemplateFileTest, NoIdOfTheOtherDatabaseIsLeftAndTheTemplatesRun)
{
    auto* compare = static_cast<VTrailCompareReport*>(Add(VTrailCompareReport::kType, "Compare"));
    compare->AddField(new VReportData(300, "Trail"));
    // Biking is set to count by group 7, and the statistics report below does the same. The import
    // must undo both the group and the mode that depends on it.
    compare->SetEntryMode(VEntry::SportBiking, VTrailCompareReport::modeGroup);
    compare->SetSelectGroup(VEntry::SportBiking, 7);
    auto* statistics = static_cast<VReportStatistics*>(Add(VReportStatistics::kReportType, "Statistics"));
    statistics->SetSportMode(VEntry::SportBiking, VReportStatistics::modeGroup);
    statistics->SetSportGroup(VEntry::SportBiking, 7);
    auto* last = static_cast<VLastMaintenanceReport*>(Add(VLastMaintenanceReport::kType, "Last"));
    last->AddColumn(new VColumn(VLastMaintenanceReport::idType, "Type", 20));
    // Maintenance type 4 and account class 2 are ids of this database. The target document defines
    // no maintenance types, and its one account class is its own.
    last->GetTypeIds().Add(4);
    auto* accounts = static_cast<VAccountColumnReport*>(Add(VAccountColumnReport::kType, "Accounts"));
    accounts->AddColumn(new VColumn(VAccountColumnReport::idClass, "Class", 20));
    accounts->GetClassIds().Add(2);
    Mark({compare, statistics, last, accounts});
    const CString path = Path("foreign.ktp");
    OwnedList written;
    ExportAndRead(m_database, path, written);
    EXPECT_EQ(dynamic_cast<VTrailCompareReport&>(*Named(written, VTrailCompareReport::kType, "Compare"))
                  .GetSelectGroup(VEntry::SportBiking), 0);
    EXPECT_EQ(dynamic_cast<VReportStatistics&>(*Named(written, VReportStatistics::kReportType, "Statistics"))
                  .GetSportGroup(VEntry::SportBiking), 0);
    // The export cleared the group only in the written file; the database's compare report keeps
    // 7.
    EXPECT_EQ(compare->GetSelectGroup(VEntry::SportBiking), 7);

    // Another database: a ride on a trail, maintenance types and account classes of its own.
    CKiroDoc target;
    auto* trail = new VTrail("Ridge");
    trail->SetSport(VEntry::SportBiking);
    // Insert returns the trail's id in the target. The biking entry uses that id, so the compare
    // and statistics reports have a ride to run on.
    const WORD trailId = target.GetTrailList().Insert(trail);
    docops_test::AddEntry<VEntryBiking>(target.GetBikingEntryList(), VDate(3, 6, 2021), trailId, 20);
    target.GetAccountClassList().Insert(new VAccountClass("Parts"));
    OwnedList file;
    // None of these four templates names a sub-report, so Import returns all four.
    ASSERT_EQ(VTemplateFile::Import(path, file), 4);
    // Every imported template is marked so that Merge takes all four into the target's template
    // list.
    file.SelectAll(1);
    VTemplateFile::SubreportIds merged;
    ASSERT_EQ(VTemplateFile::Merge(file, target.GetReportTemplateList(), merged), 4);
    const VReportList& imported = target.GetReportTemplateList();

    auto& importedCompare = dynamic_cast<VTrailCompareReport&>(*Named(imported, VTrailCompareReport::kType, "Compare"));
    auto& importedStatistics =
        dynamic_cast<VReportStatistics&>(*Named(imported, VReportStatistics::kReportType, "Statistics"));
    // Sports are numbered from 1 up to and including kSportCount, and no sport may keep a group.
    for (int sport = 1; sport <= VTrailCompareReport::kSportCount; ++sport) {
        EXPECT_EQ(importedCompare.GetSelectGroup(sport), 0) << sport;
        EXPECT_EQ(importedStatistics.GetSportGroup(sport), 0) << sport;
    }
    // With its group gone, biking is counted in the all-entries mode instead of by group.
    EXPECT_EQ(importedCompare.GetEntryMode(VEntry::SportBiking), VTrailCompareReport::modeAll);
    EXPECT_EQ(importedStatistics.GetSportMode(VEntry::SportBiking), VReportStatistics::modeAll);
    EXPECT_EQ(dynamic_cast<VLastMaintenanceReport&>(*Named(imported, VLastMaintenanceReport::kType, "Last"))
                  .GetTypeIds().GetSize(), 0);
    EXPECT_EQ(dynamic_cast<VAccountColumnReport&>(*Named(imported, VAccountColumnReport::kType, "Accounts"))
                  .GetClassIds().GetSize(), 0);
    // Every merged template must run against the target. When one fails, the message names it
    // along with the failure's code and id.
    for (POSITION pos = imported.GetHeadPosition(); pos;) {
        VReport* report = VReportList::ReportAt(imported.GetNext(pos));
        VReportException failure;
        EXPECT_EQ(report->RunToFile(&target, Path("run.txt"), failure), VReport::runDone)
            << report->GetName() << ": " << failure.GetCode() << "/" << failure.GetId();
    }
}

// Page layout words outside the editor's ranges, as a damaged or hand-made file may hold them, are
// brought into those ranges when read: the template is listed and runs to a file of its size.
TEST_F(TemplateFileTest, ALayoutOutsideTheEditorsRangesIsBroughtIntoThem)
{
    // Every layout word of Monthly gets the largest WORD value, above each range. Small gets too
    // few lines and too short a line. The expectations below give the bounds the reader brings
    // each value to.
    m_monthly->SetLinesPerPage(0xFFFF);
    m_monthly->SetTopMargin(0xFFFF);
    m_monthly->SetLineLength(0xFFFF);
    m_monthly->SetLeftMargin(0xFFFF);
    auto* small = Add(5, "Small");
    small->SetLinesPerPage(3);
    small->SetLineLength(10);
    Mark({m_monthly, small});
    const CString path = Path("layout.ktp");
    ASSERT_EQ(VTemplateFile::Export(m_database, path), 2);
    OwnedList file;
    ASSERT_EQ(VTemplateFile::Import(path, file), 2);
    // The template type numbers 0 and 5 are passed to Named to find the two templates among the
    // imported ones.
    const VReport* wide = Named(file, 0, "Monthly");
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(wide->GetLinesPerPage(), 999);
    EXPECT_EQ(wide->GetTopMargin(), 9);
    EXPECT_EQ(wide->GetLineLength(), 256);
    EXPECT_EQ(wide->GetLeftMargin(), 20);
    const VReport* narrow = Named(file, 5, "Small");
    ASSERT_NE(narrow, nullptr);
    EXPECT_EQ(narrow->GetLinesPerPage(), 40);
    EXPECT_EQ(narrow->GetLineLength(), 40);
    // The margins of Small were never set and read 0 after the import, so a value inside its range
    // passes through unchanged.
    EXPECT_EQ(narrow->GetTopMargin(), 0);
    EXPECT_EQ(narrow->GetLeftMargin(), 0);
}

TEST_F(TemplateFileTest, AMergeReIdsTheSubreportsRewritesTheFieldsAndCountsThemOnce)
{
    // A second report shares the checkpoints; one field names a template the file lacks.
    VReport* trails = Add(VObjectReport::kType, "Trails");
    // Trails shares the checkpoints with Objects.
    AddSubreportField(*trails, m_checkpoints->GetID());
    // Its second field names id 999, which no template in the database has, so no template for it
    // can be written. After the merge that field reads 0.
    AddSubreportField(*trails, 999);
    Mark({m_objects, trails});
    OwnedList file;
    CString path = Path("objects.ktp");
    ASSERT_EQ(VTemplateFile::Export(m_database, path), 2);
    doc_test::WriteFuzzSeed("templatefile", "with_subreports.ktp", FileBytes(path));
    ASSERT_EQ(VTemplateFile::Import(path, file), 2);

    // The target database hands out ids that the file uses for other templates: the field of
    // the first sub-report must not be re-pointed by the second one's new id.
    OwnedList target;
    // The target already holds a template, so the ids it hands out during the merge fall among the
    // ids the file uses.
    Add(0, "Monthly", &target);
    // Only the two object reports are marked; the merge must bring the sub-reports they name along
    // with them.
    Mark({Named(file, VObjectReport::kType, "Objects"), Named(file, VObjectReport::kType, "Trails")});
    VTemplateFile::SubreportIds merged;
    EXPECT_EQ(VTemplateFile::Merge(file, target, merged), 2);

    VReport* checkpoints = Named(target, 500, "Checkpoints");
    VReport* attachments = Named(target, 503, "Attachments");
    ASSERT_TRUE(checkpoints && attachments);
    // Checkpoints is counted twice, once for Objects and once for Trails, and Attachments once.
    // The field that names no template adds nothing.
    EXPECT_EQ(checkpoints->GetRefCount(), 2);
    EXPECT_EQ(attachments->GetRefCount(), 1);
    EXPECT_EQ(SubreportIdsOf(Named(target, VObjectReport::kType, "Objects")),
              (std::vector<WORD>{checkpoints->GetID(), attachments->GetID()}));
    EXPECT_EQ(SubreportIdsOf(Named(target, VObjectReport::kType, "Trails")), (std::vector<WORD>{checkpoints->GetID(), 0}));
    // The target ends with its own template plus the two reports and two sub-reports. Every
    // template merged from the file has left it.
    EXPECT_EQ(target.GetCount(), 1 + 4);
    EXPECT_EQ(file.GetCount(), 0);
    // Counting anew from the fields finds what the merge counted.
    EXPECT_EQ(target.RecountSubreportRefs(), 3);
    EXPECT_EQ(checkpoints->GetRefCount(), 2);
}

TEST_F(TemplateFileTest, AReportMergedLaterUsesTheSubreportAnEarlierMergeBrought)
{
    VReport* trails = Add(VObjectReport::kType, "Trails");
    AddSubreportField(*trails, m_checkpoints->GetID());
    Mark({m_objects, trails});
    OwnedList file, target;
    ASSERT_EQ(VTemplateFile::Export(m_database, Path("objects.ktp")), 2);
    ASSERT_EQ(VTemplateFile::Import(Path("objects.ktp"), file), 2);
    // The same SubreportIds object is carried across both merges. Through it, the second merge
    // finds the checkpoints the first one already put in the target.
    VTemplateFile::SubreportIds merged;
    for (const char* name : {"Objects", "Trails"}) {
        // Each round marks one report, so each Merge returns 1.
        Named(file, VObjectReport::kType, name)->SetSelected(1);
        EXPECT_EQ(VTemplateFile::Merge(file, target, merged), 1);
    }
    // Only one type-500 template exists, so the second merge brought no second copy.
    EXPECT_EQ(target.GetTypeCount(500), 1);
    VReport* checkpoints = Named(target, 500, "Checkpoints");
    EXPECT_EQ(checkpoints->GetRefCount(), 2);
    EXPECT_EQ(SubreportIdsOf(Named(target, VObjectReport::kType, "Trails")), (std::vector<WORD>{checkpoints->GetID()}));
}

TEST_F(TemplateFileTest, ExportImportMergeAndExportAgainGiveTheSameFileApartFromIds)
{
    // Object ids, output files and the select group are what export and import drop. Clearing them
    // first leaves the round trip nothing to lose, so the two files can be compared byte for byte.
    m_objects->GetObjectIds(0).RemoveAll();
    m_objects->ClearOutputFiles();
    m_objects->SetSelectGroup(0);
    Mark({m_objects, m_monthly});
    OwnedList first, imported, target, second;
    ExportAndRead(m_database, Path("first.ktp"), first);
    ASSERT_EQ(VTemplateFile::Import(Path("first.ktp"), imported), 2);
    // The target already has a plain template and a type-500 template with another name. The
    // merged templates therefore get different ids and sit beside unrelated ones.
    Add(0, "Already there", &target);
    Add(500, "Other checkpoints", &target);
    for (POSITION pos = imported.GetHeadPosition(); pos;) {
        VReport* report = VReportList::ReportAt(imported.GetNext(pos));
        // Each imported template is marked by what IsListed returns for it. With that marking
        // Merge returns 2, one for each of the two reports exported.
        report->SetSelected(VTemplateFile::IsListed(*report));
    }
    VTemplateFile::SubreportIds merged;
    ASSERT_EQ(VTemplateFile::Merge(imported, target, merged), 2);
    // All marks are cleared before the two reports are marked again by name, so the second export
    // writes the same selection as the first.
    target.SelectAll(0);
    Mark({Named(target, VObjectReport::kType, "Objects"), Named(target, 0, "Monthly")});
    ExportAndRead(target, Path("second.ktp"), second);

    // The ids did change, so the equality below holds only because StoredApartFromIds renumbers
    // both lists. It rewrites the lists, which is why it comes last.
    EXPECT_NE(Named(second, VObjectReport::kType, "Objects")->GetID(), m_objects->GetID());
    EXPECT_EQ(StoredApartFromIds(second), StoredApartFromIds(first));
}

TEST_F(TemplateFileTest, ADamagedOrForeignFileIsRefusedWithTheDatabasesMessage)
{
    Mark({m_objects});
    CString path = Path("objects.ktp");
    ASSERT_EQ(VTemplateFile::Export(m_database, path), 1);
    const std::vector<BYTE> good = FileBytes(path);
    std::vector<BYTE> newer = good;
    // A revision byte one above the current one makes the file newer than the program.
    newer[0] = VRevisionLevel::CurrentRevision + 1;
    std::vector<BYTE> older = good;
    // A revision byte of 20, which the reader refuses with the too-old message.
    older[0] = 20;
    // The first half of a good file, so reading stops partway through the data.
    const std::vector<BYTE> cut(good.begin(), good.begin() + (std::ptrdiff_t)good.size() / 2);
    CString tooNew;
    AfxFormatString1(tooNew, IDS_DB_PROGRAM_TOO_OLD, "objects.ktp");
    // A cut file and an empty file give the same end-of-archive message. Only the too-new message
    // is formatted with the file name.
    const std::pair<std::vector<BYTE>, CString> cases[] = {
        {cut, "End of archive file found while reading data."},
        {{}, "End of archive file found while reading data."},
        {newer, tooNew},
        {older, "Error: The database file you are trying to load is too old."},
    };
    for (const auto& [bytes, message] : cases) {
        SCOPED_TRACE(message.GetString());
        WriteBytes(path, bytes);
        // The expected box is registered before each Import, and each refused file makes Import
        // return -1.
        m_driver->OnMessageBox(message);
        OwnedList file;
        EXPECT_EQ(VTemplateFile::Import(path, file), -1);
    }
    OwnedList missing;
    // A file that does not exist fails when opened, and the box names its full path.
    m_driver->OnMessageBox("Failed to open the file " + Path("none.ktp") + ".");
    EXPECT_EQ(VTemplateFile::Import(Path("none.ktp"), missing), -1);
}

TEST_F(TemplateFileTest, AFailedExportLeavesTheOldFileAndTheDatabase)
{
    CString path = Path("objects.ktp");
    // A small file already sits where the export will write; after the failure it must still hold
    // these three bytes.
    WriteBytes(path, {1, 2, 3});
    const std::vector<BYTE> before = doc_test::Stored(m_database);
    Mark({m_objects});
    // Counts the entries in the test folder, so a failed export that left an extra file behind
    // would show up.
    auto files = [this] {
        return std::distance(std::filesystem::directory_iterator(m_folder), std::filesystem::directory_iterator());
    };
    const auto filesBefore = files();
    ExpectBox("Error: Failed to write the file " + path + ".");
    {
        // The limit lives only inside this block. The export made within it fails with -1, and the
        // later checks run without the limit.
        FileSizeLimit limit(64);
        EXPECT_EQ(VTemplateFile::Export(m_database, path), -1);
    }
    EXPECT_EQ(FileBytes(path), (std::vector<BYTE>{1, 2, 3}));
    EXPECT_EQ(files(), filesBefore);
    // Even a failed export leaves the database's select group at 7.
    EXPECT_EQ(m_objects->GetSelectGroup(), 7);
    m_objects->SetSelected(0);
    EXPECT_EQ(doc_test::Stored(m_database), before);

    // A path inside folders that do not exist cannot be opened, and the box names the whole path.
    m_driver->OnMessageBox("Failed to open the file " + Path("no/such/folder.ktp") + ".");
    EXPECT_EQ(VTemplateFile::Export(m_database, Path("no/such/folder.ktp")), -1);
}

// ---- the dialog

class FileTemplatesDialogTest : public TemplateFileTest {
protected:
    void SetUp() override
    {
        TemplateFileTest::SetUp();
        // The dialog tests require unique template names. The import test relies on this when it
        // finds an imported "Monthly" that cannot be marked.
        m_setup.SetOption(VSetup::OptUniqueTemplates, TRUE);
    }
    // The dialog on the test's database; returns what it ended with.
    INT_PTR RunDialog()
    {
        DlgFileTemplates dialog;
        dialog.m_pReports = &m_database;
        dialog.m_pValues = &m_values;
        dialog.m_pSetup = &m_setup;
        dialog.m_pChanged = &m_changed;
        return dialog.DoModal();
    }
    // Reads the icon index of a list row, which is how the dialog shows whether a row is marked,
    // unmarked or cannot be merged.
    static int Image(AfxDialogView& v, int row)
    {
        LVITEM item = {};
        item.mask = LVIF_IMAGE;
        item.iItem = row;
        static_cast<CListCtrl*>(v.Control(IDC_FILE_TEMPLATES_LIST))->GetItem(&item);
        return item.iImage;
    }
    // A file of templates from another database: "Monthly" again and a new "Weekly".
    CString OtherDatabaseFile()
    {
        // A separate list stands for the other database, so its ids are its own. Its "Monthly" has
        // the same name as a template in the test's database.
        OwnedList other;
        Add(0, "Monthly", &other)->SetSelected(1);
        Add(1, "Weekly", &other)->SetSelected(1);
        CString path = Path("other.ktp");
        EXPECT_EQ(VTemplateFile::Export(other, path), 2);
        return path;
    }

    VSetup m_setup;
    VValueList m_values;
    int m_changed = 0;
};

TEST_F(FileTemplatesDialogTest, MarkedTemplatesAreExportedToTheChosenFile)
{
    CString path = Path("objects.ktp");
    m_objects->SetSelected(1);   // marks from before are cleared
    m_driver->OnDialog(IDD_FILE_TEMPLATES)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Columns(IDC_FILE_TEMPLATES_LIST), (std::vector<CString>{"Template", "Type", "Style", "Created"}));
            // The database holds four templates but the list has two rows, because the two
            // sub-report templates are not shown.
            ASSERT_EQ(v.RowCount(IDC_FILE_TEMPLATES_LIST), 2);
            EXPECT_EQ(v.RowText(IDC_FILE_TEMPLATES_LIST, 1, 0), "Objects");
            EXPECT_EQ(v.Text(IDC_FILE_TEMPLATES_SOURCE), "Current database");
            EXPECT_EQ(v.Text(IDC_FILE_TEMPLATES_STATUS), "2 templates");
            EXPECT_EQ(Image(v, 1), DlgFileTemplates::imageUnmarked);
            // With nothing marked and the database as the source, none of these buttons can be
            // used.
            for (UINT id : {IDC_FILE_TEMPLATES_EXPORT, IDC_FILE_TEMPLATES_MERGE, IDC_FILE_TEMPLATES_DATABASE,
                            IDC_FILE_TEMPLATES_CLEAR})
                EXPECT_FALSE(v.IsEnabled(id)) << id;
        })
        .ClickRow(IDC_FILE_TEMPLATES_LIST, 1)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(Image(v, 1), DlgFileTemplates::imageMarked);
            EXPECT_EQ(v.Text(IDC_FILE_TEMPLATES_STATUS), "2 templates, 1 marked");
            EXPECT_TRUE(v.IsEnabled(IDC_FILE_TEMPLATES_EXPORT));
            // Merge stays disabled while the list shows the database itself.
            EXPECT_FALSE(v.IsEnabled(IDC_FILE_TEMPLATES_MERGE));
        })
        .Click(IDC_FILE_TEMPLATES_EXPORT)
        .HeaderClick(IDC_FILE_TEMPLATES_LIST, 0)
        .Click(IDOK);
    // The file dialog and the box are registered before the dialog runs. The export shows the box
    // with the count of marked templates, not the three written.
    m_driver->OnFileDialog().Path(path);
    ExpectBox("1 report templates exported to file " + path + ".");
    EXPECT_EQ(RunDialog(), IDOK);

    OwnedList file;
    ASSERT_TRUE(CKiroDoc::ReadListFile(path, file, TRUE));
    EXPECT_EQ(file.GetCount(), 3);
    // Exporting does not change the database, so the changed flag stays 0.
    EXPECT_EQ(m_changed, 0);
    // The sort state stays with the database: name, descending after the second click.
    EXPECT_FALSE(m_values.GetBool(1030, 1, TRUE));
    EXPECT_EQ(m_values.GetInt(1030, 2, -1), 0);
}

TEST_F(FileTemplatesDialogTest, AnImportedNameTheDatabaseHasCannotBeMarkedTheRestMerges)
{
    CString path = OtherDatabaseFile();
    m_driver->OnDialog(IDD_FILE_TEMPLATES)
        .Click(IDC_FILE_TEMPLATES_IMPORT)
        .Do([&](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_FILE_TEMPLATES_SOURCE), path);
            ASSERT_EQ(v.RowCount(IDC_FILE_TEMPLATES_LIST), 2);
            EXPECT_EQ(v.RowText(IDC_FILE_TEMPLATES_LIST, 0, 0), "Monthly");
            // The database already has a "Monthly" and unique names are required, so this row
            // shows that it cannot be merged.
            EXPECT_EQ(Image(v, 0), DlgFileTemplates::imageNoMerge);
            EXPECT_TRUE(v.IsEnabled(IDC_FILE_TEMPLATES_DATABASE));
        })
        .ClickRow(IDC_FILE_TEMPLATES_LIST, 0)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(Image(v, 0), DlgFileTemplates::imageNoMerge);
            EXPECT_EQ(v.Text(IDC_FILE_TEMPLATES_STATUS), "2 templates");
        })
        .Click(IDC_FILE_TEMPLATES_SELECT_ALL)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(Image(v, 0), DlgFileTemplates::imageNoMerge);
            EXPECT_EQ(Image(v, 1), DlgFileTemplates::imageMarked);
            EXPECT_EQ(v.Text(IDC_FILE_TEMPLATES_STATUS), "2 templates, 1 marked");
        })
        .Click(IDC_FILE_TEMPLATES_MERGE)
        .Do([](AfxDialogView& v) {
            ASSERT_EQ(v.RowCount(IDC_FILE_TEMPLATES_LIST), 1);
            EXPECT_EQ(v.RowText(IDC_FILE_TEMPLATES_LIST, 0, 0), "Monthly");
        })
        .Click(IDC_FILE_TEMPLATES_DATABASE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_FILE_TEMPLATES_SOURCE), "Current database");
            EXPECT_EQ(v.RowCount(IDC_FILE_TEMPLATES_LIST), 3);
            EXPECT_FALSE(v.IsEnabled(IDC_FILE_TEMPLATES_DATABASE));
        })
        .Click(IDOK);
    m_driver->OnFileDialog().Path(path);
    // The box reports the file's two templates, although only one was merged.
    ExpectBox("2 report templates imported from file " + path + ".");
    EXPECT_EQ(RunDialog(), IDOK);

    EXPECT_EQ(m_changed, 1);
    EXPECT_NE(Named(m_database, 1, "Weekly"), nullptr);
    // The database still has one template of type 0, so "Monthly" was not added a second time.
    EXPECT_EQ(m_database.GetTypeCount(0), 1);
}

TEST_F(FileTemplatesDialogTest, AFileThatCannotBeReadLeavesTheListShown)
{
    CString path = Path("broken.ktp");
    // A revision byte, a 0 byte and one more byte: too little to read, so the import ends in the
    // end-of-archive message.
    WriteBytes(path, {VRevisionLevel::CurrentRevision, 0, 5});
    m_driver->OnDialog(IDD_FILE_TEMPLATES)
        .Click(IDC_FILE_TEMPLATES_IMPORT)
        .Do([](AfxDialogView& v) {
            // After the refused file the dialog still shows the database and offers no way back to
            // it, because it never left it.
            EXPECT_EQ(v.Text(IDC_FILE_TEMPLATES_SOURCE), "Current database");
            EXPECT_EQ(v.RowCount(IDC_FILE_TEMPLATES_LIST), 2);
            EXPECT_FALSE(v.IsEnabled(IDC_FILE_TEMPLATES_DATABASE));
        })
        .Click(IDOK);
    m_driver->OnFileDialog().Path(path);
    m_driver->OnMessageBox("End of archive file found while reading data.");
    EXPECT_EQ(RunDialog(), IDOK);
    // The refused import leaves the changed flag at 0.
    EXPECT_EQ(m_changed, 0);
}

} // namespace
