/*
 * Exercises the report template list: storing and loading it with its created counters, recent ids
 * and tree state, and refusing files whose counts are out of range or whose template classes no
 * type registers. It also checks that deletions of objects, records, select groups and templates
 * reach every template. Report classes are registered for types 22, 4, 901, 56 and 31 at namespace
 * scope through VReportTypeRegistration, so the factory and the list know them before any test.
 * Types 901, 56 and 31 also register hooks, which the list calls to edit fields only those classes
 * have. Each test fills the fixture's list through Add and reads the error boxes back through
 * ShownBoxes.
 */
#include <algorithm>
#include <initializer_list>

#include <gtest/gtest.h>

#include "afx/afx_msgbox.h"
#include "report/engine/VFullReport.h"
#include "report/engine/VReportFactory.h"
#include "report/engine/VReportList.h"
#include "tests/report_engine/report_test_support.h"

// ---- report classes of later folders, as the list meets them

// Keeps ids of bikes (object kind 0) and of goals (record kind 10), as object and goal reports do.
class TestRefReport : public VReport {
    DECLARE_SERIAL(TestRefReport)
public:
    // 22 is the type g_refReports registers for this class, so a loaded template of that type
    // comes back as TestRefReport.
    TestRefReport() { m_nType = 22; }
    // Each handler answers TRUE only for its own kind and an id it holds, removing one copy. The
    // list's counts in DeletedRecordsAndObjectsReachEveryTemplate add these answers up.
    BOOL OnDeleteObject(int kind, WORD id) override { return kind == 0 && Drop(bikes, id); }
    BOOL OnDeleteRecords(int kind, WORD id) override { return kind == 10 && Drop(goals, id); }
    void ClearObjectRefs() override
    {
        bikes.RemoveAll();
        goals.RemoveAll();
    }
    // Base fields first, then bikes, then goals, in the same order for storing and for loading.
    void Serialize(CArchive& ar) override
    {
        VReport::Serialize(ar);
        bikes.Serialize(ar);
        goals.Serialize(ar);
    }
    // Removes only the first occurrence and reports whether there was one; a second copy of the id
    // stays.
    static BOOL Drop(CWordArray& ids, WORD id)
    {
        for (INT_PTR i = 0; i < ids.GetSize(); ++i) {
            if (ids[i] == id) {
                ids.RemoveAt(i);
                return TRUE;
            }
        }
        return FALSE;
    }

    CWordArray bikes;
    CWordArray goals;
};
IMPLEMENT_SERIAL(TestRefReport, VReport, 1)

// A full report (type 4) with one plain field before a sub-report field per template id.
class TestFullReport : public VFullReport {
    DECLARE_SERIAL(TestFullReport)
public:
    // 4 is the type g_fullReports registers for this class.
    TestFullReport() : VFullReport(4) {}
    explicit TestFullReport(std::initializer_list<WORD> subreportIds) : VFullReport(4)
    {
        // A plain field comes first, so the list must look past fields that hold no sub-report.
        AddField(new VReportData(23, "Date"));
        for (WORD id : subreportIds)
            AddSubreportField(id);
    }
    void AddSubreportField(WORD id)
    {
        // A field of type 1001 with a template id set is what RecountSubreportRefs and Delete
        // follow as a sub-report reference.
        auto* field = new VReportData(1001, "Zones");
        field->SetSubreportId(id);
        AddField(field);
    }
};
IMPLEMENT_SERIAL(TestFullReport, VFullReport, 1)

// Template links: the templates of a group report (901) or of a template report (56).
class TestLinkReport : public VReport {
    DECLARE_SERIAL(TestLinkReport)
public:
    TestLinkReport() = default;
    // Ids may repeat; DeletingAFullReportReleasesWhatOnlyItUses links the same template twice.
    TestLinkReport(int type, std::initializer_list<WORD> ids)
    {
        m_nType = type;
        for (WORD id : ids)
            links.Add(id);
    }
    void Serialize(CArchive& ar) override
    {
        VReport::Serialize(ar);
        links.Serialize(ar);
    }

    CWordArray links;
};
IMPLEMENT_SERIAL(TestLinkReport, VReport, 1)

// The short training report's select group per sport.
class TestSportReport : public VReport {
    DECLARE_SERIAL(TestSportReport)
public:
    TestSportReport() { m_nType = typeShortTraining; }
    // SportGroups hands the list these 14 words directly, so the list reads and clears them in
    // place.
    WORD groups[14] = {};
};
IMPLEMENT_SERIAL(TestSportReport, VReport, 1)

// A report class that no type registers.
class TestStrayReport : public VReport {
    DECLARE_SERIAL(TestStrayReport)
};
IMPLEMENT_SERIAL(TestStrayReport, VReport, 1)

namespace {

using namespace report_test;

// The removeTemplate hook drops the first matching link and returns 1, otherwise 0. The cast holds
// because GetListHooks serves the hooks only to a template of the class registered for its type.
int RemoveLink(VReport& report, WORD id)
{
    return TestRefReport::Drop(static_cast<TestLinkReport&>(report).links, id);
}

WORD* SportGroups(VReport& report, int& count)
{
    // Always reports 14 entries, the size of groups.
    count = 14;
    return static_cast<TestSportReport&>(report).groups;
}

// Designated initializers leave every other hook empty.
const VReportListHooks kLinkHooks{.removeTemplate = RemoveLink};
const VReportListHooks kSportHooks{.getSportSelectGroups = SportGroups};

// Namespace-scope registrations are made during static initialization, before the first test runs.
// TestStrayReport gets type 57 only inside one test's block.
const VReportTypeRegistration g_refReports(22, RUNTIME_CLASS(TestRefReport));
const VReportTypeRegistration g_fullReports(4, RUNTIME_CLASS(TestFullReport));
const VReportTypeRegistration g_groupReports(901, RUNTIME_CLASS(TestLinkReport), &kLinkHooks);
const VReportTypeRegistration g_templateReports(56, RUNTIME_CLASS(TestLinkReport), &kLinkHooks);
const VReportTypeRegistration g_shortTraining(31, RUNTIME_CLASS(TestSportReport), &kSportHooks);

class ReportListTest : public CoreTest {
protected:
    // Adds the template under the name; returns it.
    template <class T>
    T* Add(T* report, const char* name = "t")
    {
        // The list then finds the template by the id it reads through GetID after this call.
        report->SetName(name);
        list.Insert(report);
        return report;
    }
    VReport* AddFolder(int type, WORD inFolder)
    {
        VReport* folder = Add(new VReport(type), "folder");
        // The subfolder flag makes this template a folder. inFolder 0 places it at the top level.
        folder->SetFlag(VReport::flagSubFolder, TRUE);
        folder->SetFolderId(inFolder);
        return folder;
    }

    std::vector<std::string> BoxTexts() const
    {
        std::vector<std::string> texts;
        // The texts of the error boxes shown so far, in order.
        for (const ShownBox& box : ShownBoxes())
            texts.push_back(box.text);
        return texts;
    }

    Owned<VReportList> list;
};

std::vector<WORD> WordsOf(const CWordArray& words)
{
    return std::vector<WORD>(words.GetData(), words.GetData() + words.GetSize());
}

// The list part that the base list stores: templates and header.
std::vector<BYTE> EmptyBaseListBytes()
{
    // An empty base list stores exactly the part the report list writes before its counters, so
    // DamagedCountsAreRefused can append its own counter and recent blocks after it.
    VBaseNameList empty;
    return StoreBytes(empty);
}

TEST_F(ReportListTest, RoundTripKeepsTemplatesCountersRecentAndTreeState)
{
    TestRefReport* refs = Add(new TestRefReport, "Objects");
    refs->bikes.Add(3);
    VReport* defaults = Add(new VReport(900), "Defaults");
    VReport* folder = AddFolder(24, 0);
    Add(new TestSportReport, "All sports");
    list.IncrementCreated(4);
    list.IncrementCreated(4);
    list.IncrementCreated(901);
    // An out-of-range type changes no counter; in the block below only types 4 and 901 are
    // non-zero.
    list.IncrementCreated(-1);
    ASSERT_TRUE(list.SetRecentSize(3));
    list.AddRecent(defaults->GetID());
    list.AddRecent(refs->GetID());
    list.GetTreeState().AddTail(new VTreeState(24, folder->GetID(), 0, VTreeState::stateExpanded));

    std::vector<BYTE> stored = StoreBytes(list);
    // After the templates: the counter block whole, the recent size and the recent ids.
    ByteWriter tail;
    // The block holds its size 902, then one DWORD per type 0 to 901.
    tail.Put<int>(902);
    for (int type = 0; type < 902; ++type)
        tail.Put<DWORD>(type == 4 ? 2 : type == 901 ? 1 : 0);
    // Recent size 3, then three slots, newest first (refs was added after defaults), and 0 for the
    // empty slot.
    tail.Put<int>(3).Put<WORD>(3).Put<WORD>(refs->GetID()).Put<WORD>(defaults->GetID()).Put<WORD>(0);
    // The block is searched anywhere in the stored bytes, because the template records before it
    // vary in length.
    EXPECT_NE(std::search(stored.begin(), stored.end(), tail.Bytes().begin(), tail.Bytes().end()), stored.end());

    Owned<VReportList> loaded;
    // 155 is the revision the bytes are loaded as.
    LoadAll(loaded, stored, 155);
    EXPECT_EQ(IdsOf(loaded), IdsOf(list));
    EXPECT_EQ(loaded.GetListName(), "Report list");
    auto* loadedRefs = DYNAMIC_DOWNCAST(TestRefReport, loaded.FindReportById(refs->GetID()));
    ASSERT_NE(loadedRefs, nullptr);
    EXPECT_EQ(WordsOf(loadedRefs->bikes), std::vector<WORD>{3});
    EXPECT_TRUE(loaded.FindReportById(folder->GetID())->IsFlagSet(VReport::flagSubFolder));
    EXPECT_EQ(loaded.GetCounterCount(), 902);
    EXPECT_EQ(loaded.GetCreatedCount(4), 2u);
    EXPECT_EQ(loaded.GetCreatedCount(901), 1u);
    EXPECT_EQ(loaded.GetCreatedCount(5), 0u);
    EXPECT_EQ(loaded.GetRecentSize(), 3);
    // Recent entries resolve to the loaded templates, in stored order.
    EXPECT_EQ(loaded.GetRecent(0), loaded.FindReportById(refs->GetID()));
    EXPECT_EQ(loaded.GetRecent(1), loaded.FindReportById(defaults->GetID()));
    EXPECT_EQ(loaded.GetTreeState().GetState(24, folder->GetID(), 0), VTreeState::stateExpanded);
}

TEST_F(ReportListTest, RevisionHundredHasNoTreeState)
{
    ByteWriter bytes;
    bytes.Put<WORD>(0);                                           // no templates
    bytes.Put<WORD>(0).Put<BYTE>(1).Put<int>(2451545).Put<int>(2451546).Put<int>(0).Put<int>(20).Put<int>(20);
    bytes.PutString("").Put<WORD>(0).Put<BYTE>(0);                // the list header of revision 100
    // Two counters are stored, so type 1's count is the second value, 6.
    bytes.Put<int>(2).Put<DWORD>(5).Put<DWORD>(6);                // counters
    // Recent size 6 with one stored id. No tree-state bytes follow, and the load still succeeds.
    bytes.Put<int>(6).Put<WORD>(1).Put<WORD>(9);                  // recent size and ids
    VReportList loaded;
    LoadAll(loaded, bytes.Bytes(), 100);
    EXPECT_EQ(loaded.GetCreatedCount(1), 6u);
    EXPECT_EQ(WordsOf(loaded.GetRecentIds()), std::vector<WORD>{9});
    EXPECT_TRUE(loaded.GetTreeState().IsEmpty());
}

TEST_F(ReportListTest, FileWithAReportClassThatNoTypeRegistersIsRefused)
{
    Add(new TestRefReport);
    std::vector<BYTE> known = StoreBytes(list);
    Add(new TestStrayReport);
    std::vector<BYTE> stray = StoreBytes(list);

    // A class the program does not have at all.
    std::vector<BYTE> unknown = known;
    const std::string name = "TestRefReport";
    auto at = std::search(unknown.begin(), unknown.end(), name.begin(), name.end());
    ASSERT_NE(at, unknown.end());
    // Index 4 of "TestRefReport" is the 'R', so the stored class name becomes "TestXefReport",
    // which no class has.
    at[4] = 'X';

    Owned<VReportList> loaded;
    // RefusalCause returns -1 when the bytes load. DeleteAll empties the list between attempts.
    EXPECT_EQ(RefusalCause(loaded, known), -1);
    loaded.DeleteAll();
    EXPECT_EQ(RefusalCause(loaded, unknown), CArchiveException::badClass);
    loaded.DeleteAll();
    // TestStrayReport exists as a serial class, but no type registers it, so it is refused like an
    // unknown class.
    EXPECT_EQ(RefusalCause(loaded, stray), CArchiveException::badClass);
    loaded.DeleteAll();
    {
        // A later library registers the class: the same file loads.
        VReportTypeRegistration registration(57, RUNTIME_CLASS(TestStrayReport));
        EXPECT_EQ(RefusalCause(loaded, stray), -1);
        loaded.DeleteAll();
    }
    // Once the registration is destroyed, the same bytes are refused again.
    EXPECT_EQ(RefusalCause(loaded, stray), CArchiveException::badClass);
    loaded.DeleteAll();

    // A record that is no template at all.
    Owned<VBaseNameList> names;
    names.Insert(new VBaseName("not a report"));
    // A plain VBaseName record in place of a template is also badClass.
    EXPECT_EQ(RefusalCause(loaded, StoreBytes(names)), CArchiveException::badClass);
}

TEST_F(ReportListTest, DamagedCountsAreRefused)
{
    // counters is the stored count and countersStored how many DWORDs follow it. The recent block
    // is written only when the counter block is whole.
    const struct {
        int counters;
        int countersStored;
        int recentSize;
        int recentIds;
        int cause;
    } cases[] = {
        {2, 2, 6, 6, -1},
        {0, 0, 20, 20, -1},
        {-1, 0, 6, 0, CArchiveException::badIndex},
        {0x10001, 0, 6, 0, CArchiveException::badIndex},
        {5, 2, 6, 0, CArchiveException::endOfFile},
        {0, 0, 0, 0, CArchiveException::badIndex},
        {0, 0, 21, 0, CArchiveException::badIndex},
        {0, 0, 6, 21, CArchiveException::badIndex},
    };
    for (const auto& c : cases) {
        ByteWriter bytes;
        bytes.PutBytes(EmptyBaseListBytes()).Put<int>(c.counters);
        for (int i = 0; i < c.countersStored; ++i)
            bytes.Put<DWORD>(1);
        // With a short counter block nothing else is written, so the load must fail on the
        // counters themselves.
        if (c.countersStored == c.counters) {
            bytes.Put<int>(c.recentSize).Put<WORD>((WORD)c.recentIds);
            for (int i = 0; i < c.recentIds; ++i)
                bytes.Put<WORD>(0);
            // A zero tree-state count ends every file that should load.
            bytes.Put<WORD>(0);   // no tree state
        }
        VReportList loaded;
        EXPECT_EQ(RefusalCause(loaded, bytes.Bytes()), c.cause)
            << c.counters << " counters, recent " << c.recentSize << "/" << c.recentIds;
    }
}

TEST_F(ReportListTest, RecentTemplates)
{
    std::vector<WORD> ids;
    for (int i = 0; i < 7; ++i)
        ids.push_back(Add(new VReport(i))->GetID());
    WORD pathfinder = Add(new VReport(VReport::typePathfinder))->GetID();

    // An id with no template and a pathfinder template are both refused.
    EXPECT_FALSE(list.AddRecent(999));
    EXPECT_FALSE(list.AddRecent(pathfinder));
    // Six adds fill the default size.
    for (int i = 0; i < 6; ++i)
        EXPECT_TRUE(list.AddRecent(ids[i]));
    // Re-adding ids[2] returns FALSE and leaves the order as it was; the id is not moved to the
    // front.
    EXPECT_FALSE(list.AddRecent(ids[2]));
    EXPECT_EQ(WordsOf(list.GetRecentIds()), (std::vector<WORD>{ids[5], ids[4], ids[3], ids[2], ids[1], ids[0]}));
    // A seventh id goes in front and pushes the oldest, ids[0], out.
    EXPECT_TRUE(list.AddRecent(ids[6]));
    EXPECT_EQ(WordsOf(list.GetRecentIds()), (std::vector<WORD>{ids[6], ids[5], ids[4], ids[3], ids[2], ids[1]}));
    EXPECT_EQ(list.GetRecent(0)->GetID(), ids[6]);
    // Indexes outside the recent slots give nullptr.
    EXPECT_EQ(list.GetRecent(-1), nullptr);
    EXPECT_EQ(list.GetRecent(6), nullptr);

    // Sizes outside 1 to 20 are refused and leave the size at 6. Growing to 8 adds slots that give
    // nullptr, and shrinking to 2 keeps the two newest.
    EXPECT_FALSE(list.SetRecentSize(0));
    EXPECT_FALSE(list.SetRecentSize(21));
    EXPECT_EQ(list.GetRecentSize(), 6);
    EXPECT_TRUE(list.SetRecentSize(8));
    EXPECT_EQ(list.GetRecentIds().GetSize(), 8);
    EXPECT_EQ(list.GetRecent(7), nullptr);
    EXPECT_TRUE(list.SetRecentSize(2));
    EXPECT_EQ(WordsOf(list.GetRecentIds()), (std::vector<WORD>{ids[6], ids[5]}));
}

TEST_F(ReportListTest, CountingFoldersNamesAndDefaults)
{
    Add(new VReport(24), "a");
    Add(new VReport(24), "b");
    VReport* sub = AddFolder(24, 0);
    Add(new VReport(24), "c")->SetFolderId(sub->GetID());
    Add(new VReport(23), "a");
    // Type 24 in folder 0 counts 4: a, b, the folder and c inside it. GetTypeCount gives 3,
    // counting a, b and c but not the folder. The type-23 "a" counts in neither.
    EXPECT_EQ(list.CountInFolder(24, 0), 4);
    EXPECT_EQ(list.CountInFolder(24, sub->GetID()), 1);
    EXPECT_EQ(list.GetTypeCount(24), 3);
    EXPECT_EQ(list.GetTypeCount(903), 0);
    EXPECT_EQ(list.CountInFolder(903, 0), 0);

    // Folders inside each other, as only a damaged file holds them: the count ends.
    VReport* loop = AddFolder(25, 0);
    VReport* inner = AddFolder(25, loop->GetID());
    loop->SetFolderId(inner->GetID());
    // Each folder lies inside the other, yet the count must stop; only at least two entries are
    // required.
    EXPECT_GE(list.CountInFolder(25, inner->GetID()), 2);

    VReport probe(24);
    probe.SetName("b");
    // Names compare with case within the template's type: "b" is taken, "B" is not.
    EXPECT_TRUE(list.IsNameTaken(probe, FALSE));
    probe.SetName("B");
    EXPECT_FALSE(list.IsNameTaken(probe, FALSE));
    // Id 2 is the second template added in this test, "b".
    VReport* b = list.FindReportById(2);
    ASSERT_EQ(b->GetName(), "b");
    // A template does not collide with its own name unless the second argument is TRUE.
    EXPECT_FALSE(list.IsNameTaken(*b, FALSE));
    EXPECT_TRUE(list.IsNameTaken(*b, TRUE));

    EXPECT_EQ(list.GetDefaultReport(), nullptr);
    VReport* defaults = Add(new VReport(900));
    // One type-900 template is the default. A second makes GetDefaultReport return nullptr and
    // show one internal error box.
    EXPECT_EQ(list.GetDefaultReport(), defaults);
    Add(new VReport(900));
    EXPECT_EQ(list.GetDefaultReport(), nullptr);
    EXPECT_EQ(BoxTexts(), std::vector<std::string>{"Internal error in routine: GetDefaultReport\nLabel: Duplicate def."
                                                   "\nKirovane will try to continue!\n"});
}

TEST_F(ReportListTest, DeletedRecordsAndObjectsReachEveryTemplate)
{
    TestRefReport* first = Add(new TestRefReport);
    TestRefReport* second = Add(new TestRefReport);
    first->bikes.Add(3);
    second->bikes.Add(3);
    second->bikes.Add(4);
    first->goals.Add(5);
    second->goals.Add(6);
    Add(new VReport(4));

    // Both templates hold bike 3, so 2 is returned; no handler takes kind 1.
    EXPECT_EQ(list.OnDeleteObject(0, 3), 2);
    EXPECT_EQ(list.OnDeleteObject(1, 4), 0);
    EXPECT_EQ(WordsOf(second->bikes), std::vector<WORD>{4});
    CWordArray goals;
    for (WORD id : {5, 6, 9})
        goals.Add(id);
    // first drops goal 5 and second drops goal 6, while no template holds 9, giving 2. Kind 0
    // matches no goal handler.
    EXPECT_EQ(list.OnDeleteRecords(10, goals), 2);
    EXPECT_EQ(list.OnDeleteRecords(0, goals), 0);
    EXPECT_TRUE(first->goals.IsEmpty());
    EXPECT_TRUE(second->goals.IsEmpty());

    // ClearObjectRefs reaches each template, emptying second's remaining bike 4.
    list.ClearObjectRefs();
    EXPECT_TRUE(second->bikes.IsEmpty());
}

TEST_F(ReportListTest, SubreportReferencesAreCountedFromTheFullReportsFields)
{
    VReport* shared = Add(new VReport(500));
    VReport* own = Add(new VReport(501));
    VReport* ordinary = Add(new VReport(22));
    ordinary->SetSelectGroup(8);
    shared->SetSelectGroup(9);   // a count left from before
    // shared is referenced by two full reports and own by one. 999 names no template, and
    // ordinary, of type 22, is not counted, so the recount returns 3.
    Add(new TestFullReport({shared->GetID(), own->GetID(), 999, ordinary->GetID()}));
    Add(new TestFullReport({shared->GetID()}));
    Add(new VReport(4));         // not a full report: counts nothing

    EXPECT_EQ(list.RecountSubreportRefs(), 3);
    EXPECT_EQ(shared->GetRefCount(), 2);
    EXPECT_EQ(own->GetRefCount(), 1);
    // ordinary's select group stays 8, while shared's stale 9 gives way to the recount.
    EXPECT_EQ(ordinary->GetSelectGroup(), 8);
}

TEST_F(ReportListTest, DeletingAFullReportReleasesWhatOnlyItUses)
{
    VReport* shared = Add(new VReport(500), "shared");
    VReport* own = Add(new VReport(501), "own");
    VReport* ordinary = Add(new VReport(22), "ordinary");
    auto* full = Add(new TestFullReport({}), "full");
    // full references shared, own, ordinary and itself; the second full report also uses shared.
    full->AddSubreportField(shared->GetID());
    full->AddSubreportField(own->GetID());
    full->AddSubreportField(ordinary->GetID());
    full->AddSubreportField(full->GetID());
    Add(new TestFullReport({shared->GetID()}), "other");
    // The group links full twice, the template report once.
    auto* group = Add(new TestLinkReport(901, {ordinary->GetID(), full->GetID(), full->GetID()}), "group");
    auto* described = Add(new TestLinkReport(56, {full->GetID()}), "described");
    list.RecountSubreportRefs();
    list.AddRecent(group->GetID());
    list.AddRecent(full->GetID());
    const WORD sharedId = shared->GetID(), ownId = own->GetID(), fullId = full->GetID();

    // Deleting full also deletes own, used only by full, lowers shared from 2 to 1, and keeps
    // ordinary.
    EXPECT_TRUE(list.Delete(full));
    EXPECT_EQ(list.FindReportById(fullId), nullptr);
    EXPECT_EQ(list.FindReportById(ownId), nullptr);
    ASSERT_NE(list.FindReportById(sharedId), nullptr);
    EXPECT_EQ(shared->GetRefCount(), 1);
    EXPECT_EQ(list.FindReportById(ordinary->GetID()), ordinary);
    // Each link template loses one copy of full through RemoveLink, so the group's {ordinary,
    // full, full} becomes {ordinary, full}.
    EXPECT_EQ(WordsOf(group->links), (std::vector<WORD>{ordinary->GetID(), fullId}));
    EXPECT_TRUE(described->links.IsEmpty());
    // The recent list drops full and keeps group.
    EXPECT_EQ(WordsOf(list.GetRecentIds()), std::vector<WORD>{group->GetID()});
    EXPECT_TRUE(ShownBoxes().empty());

    VReport outside(22);
    // A template that is not in the list is refused.
    EXPECT_FALSE(list.Delete(&outside));
}

TEST_F(ReportListTest, TemplatesOfTheWrongClassAreReported)
{
    // Types 901 and 56 register TestLinkReport. These templates are plain VReports, so no hooks
    // are served for them.
    Add(new VReport(901));
    Add(new VReport(56));
    VReport* plain = Add(new VReport(22));
    // Delete still succeeds, and the wrong-class link templates produce the two boxes listed
    // below.
    EXPECT_TRUE(list.Delete(plain));
    VReport notFull(22);
    // DeleteSubreports of a template that is not a full report deletes nothing and shows one box.
    EXPECT_EQ(list.DeleteSubreports(notFull), 0);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Error: Invalid data in VReportList::Delete() (1)",
                                                    "Error: Invalid data in VReportList::Delete() (2)",
                                                    "Error: Invalid data in VReportList::DeleteSubreports() (1)"}));
    EXPECT_EQ(ShownBoxes()[0].type, (UINT)(MB_OK | MB_ICONERROR));
}

TEST_F(ReportListTest, SelectGroupUseAndDeletion)
{
    // Five reports hold group 3 in their own group word.
    for (int type : {19, 15, 16, 21, 4})
        Add(new VReport(type))->SetSelectGroup(3);
    VReport* subreport = Add(new VReport(500));
    subreport->SetSelectGroup(3);
    auto* training = Add(new TestSportReport);
    training->groups[0] = 3;
    training->groups[5] = 3;
    training->groups[6] = 4;

    // A diary group is used by its kind's group word only; a training group by the other group
    // words and the sport groups: what deleting either clears.
    const struct {
        int kind;
        int uses;
    } cases[] = {{0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 3}, {5, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(list.IsSelectGroupInUse(3, c.kind), c.uses) << c.kind;
    // Group 4 is held only by sport entry 6.
    EXPECT_EQ(list.IsSelectGroupInUse(4, VReportList::groupAny), 1);

    // The group words of the diary-record reports name diary groups: they stay.
    EXPECT_EQ(list.OnDeleteSelectGroup(3), 3);
    EXPECT_EQ(list.IsSelectGroupInUse(3, VReportList::groupAny), 0);
    for (int kind : {0, 1, 2, 3})
        EXPECT_EQ(list.IsSelectGroupInUse(3, kind), 1) << kind;
    // The sub-report's word stays, and so does sport entry 6, which holds another group.
    EXPECT_EQ(subreport->GetSelectGroup(), 3);
    EXPECT_EQ(training->groups[6], 4);
    EXPECT_TRUE(ShownBoxes().empty());
    // A deleted diary group leaves the group word of its kind's reports only.
    EXPECT_EQ(list.OnDeleteDiaryGroup(VReportList::groupAccount, 3), 1);
    EXPECT_EQ(list.IsSelectGroupInUse(3, VReportList::groupAccount), 0);
    EXPECT_EQ(list.IsSelectGroupInUse(3, VReportList::groupFitness), 1);

    // Type 31 registers TestSportReport. This plain VReport of that type still counts by its group
    // word, giving 2 together with sport entry 6, and each call shows one error box for it.
    Add(new VReport(31))->SetSelectGroup(4);
    EXPECT_EQ(list.IsSelectGroupInUse(4, VReportList::groupAny), 2);
    EXPECT_EQ(list.OnDeleteSelectGroup(4), 2);
    EXPECT_EQ(BoxTexts(), (std::vector<std::string>{"Error: Invalid data in VReportList::IsSelectGroupInUse() (1)",
                                                    "Error: Invalid data in VReportList::OnDeleteSelectGroup() (1)"}));
}

TEST_F(ReportListTest, OutputFilesOfEveryTemplate)
{
    VReport* report = Add(new VReport(4));
    VReport* subreport = Add(new VReport(500));
    report->PushOutputFile("C:\\Reports\\a.txt");
    subreport->PushOutputFile("C:\\Reports\\b.txt");
    // The folder prefix matches without regard to case, so both paths change and 2 is returned.
    EXPECT_EQ(list.ReplaceOutputFolder("c:\\reports\\", "/home/ann/"), 2);
    // Only the type-4 template takes the new count, so 1 is returned; the sub-report keeps 6.
    EXPECT_EQ(list.SetOutputFileCount(10), 1);
    EXPECT_EQ(report->GetOutputFileCount(), 10);
    EXPECT_EQ(subreport->GetOutputFileCount(), 6);
}

TEST_F(ReportListTest, FactoryMakesTemplatesOfRegisteredTypes)
{
    // CreateReport makes the class registered for the type and sets the type; an unregistered type
    // gives nullptr.
    VReport* created = VReportFactory::CreateReport(31);
    ASSERT_NE(created, nullptr);
    EXPECT_TRUE(created->IsKindOf(RUNTIME_CLASS(TestSportReport)));
    EXPECT_EQ(created->GetReportType(), 31);
    delete created;
    EXPECT_EQ(VReportFactory::CreateReport(60), nullptr);

    // Register refuses a second class for the taken type 31, and refuses VHtmlBody for the free
    // type 60.
    EXPECT_FALSE(VReportFactory::Register(31, RUNTIME_CLASS(TestRefReport)));
    EXPECT_FALSE(VReportFactory::Register(60, RUNTIME_CLASS(VHtmlBody)));
    EXPECT_EQ(VReportFactory::GetClass(31), RUNTIME_CLASS(TestSportReport));
    {
        // A refused registration going out of scope leaves the earlier class registered.
        VReportTypeRegistration refused(31, RUNTIME_CLASS(TestRefReport));
    }
    EXPECT_EQ(VReportFactory::GetClass(31), RUNTIME_CLASS(TestSportReport));

    // Hooks serve only a template of the class registered for its type.
    TestSportReport training;
    VReport plain(31);
    // training is of the registered class and gets the hooks; a plain VReport of type 31 gets
    // nullptr.
    EXPECT_EQ(VReportFactory::GetListHooks(training), &kSportHooks);
    EXPECT_EQ(VReportFactory::GetListHooks(plain), nullptr);
}

} // namespace
