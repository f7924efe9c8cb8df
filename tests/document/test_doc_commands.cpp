// The pattern the document's dialog commands run through (what follows a dialog, in its order),
// the data flags, and the status panes and Save command in a program window.
#include <functional>
#include <memory>
#include <vector>

#include "afx/afx_clock.h"
#include "equipment/VEquipment.h"
#include "log/VHrmData.h"
#include "log/VEntryWeight.h"
#include "log/VRule.h"
#include "log/VRuleSet.h"
#include "res/ui/KiroResourceIds.h"
#include "tests/support/calendar_test_support.h"
#include "tests/support/docops_test_support.h"

using docops_test::AddEntry;

namespace {

using Row = CKiroDoc::XCommandRow;
using CommandRun = CKiroDoc::XCommandRun;
using Deletion = CKiroDoc::XDeletion;

// Dates are day, month, year: 21 June 2018.
const VDate kDay(21, 6, 2018);
// The ids the rules of the fixture name: a tire, a wheel, an equipment item.
constexpr WORD kTire = 5, kWheel = 7, kItem = 9;

// A template that keeps what it was told of deleted records and objects, and whether the
// equipment rules still named the id at that moment.
class DeletionProbe : public VReport {
public:
    // One call is kept per deletion the template is told of. The object field tells OnDeleteObject
    // from OnDeleteRecords, and equipmentStillNamed is the state of the equipment rules at the
    // moment of the call.
    struct Call {
        bool object;
        int kind;
        WORD id;
        bool equipmentStillNamed;
        // A defaulted == lets vectors of Call be compared whole in EXPECT_EQ.
        bool operator==(const Call&) const = default;
    };

    BOOL OnDeleteRecords(int kind, WORD id) override
    {
        calls.push_back({false, kind, id, m_named(id)});
        return TRUE;
    }
    BOOL OnDeleteObject(int kind, WORD id) override
    {
        calls.push_back({true, kind, id, m_named(id)});
        return TRUE;
    }

    // Must be set before any command runs: calling an empty std::function throws
    // std::bad_function_call.
    std::function<bool(WORD)> m_named;
    std::vector<Call> calls;
};

// A rule set whose rules name the tire, the wheel and the equipment item.
VRuleSet* SetNamingObjects(int kind)
{
    // Each set holds three rules, one per criterion, and each rule holds a single id.
    auto* set = new VRuleSet(kind, VEntry::SportBiking);
    const std::pair<int, WORD> named[] = {{VRule::critTires, kTire}, {VRule::critWheels, kWheel},
                                          {VRule::critEquipment, kItem}};
    for (auto [criterion, id] : named) {
        auto* rule = new VRuleEntry(kind, criterion);
        rule->AddId(id);
        set->InsertRule(-1, rule);
    }
    return set;
}

// Only the first rule set is searched, and the loop ends at the first null GetRule.
bool Names(const VRuleSetList* rules, WORD id)
{
    const VRuleSet* set = rules->GetRuleSet(0);
    for (int i = 0; set->GetRule(i); ++i)
        if (set->GetRule(i)->HasId(id))
            return true;
    return false;
}

class CommandPatternTest : public doc_test::DocumentTest {
protected:
    void SetUp() override
    {
        DocumentTest::SetUp();
        // Reset runs before each test and again between cases, so every case starts with a fresh
        // document, probe and rules.
        Reset();
    }

    // A new document whose equipment item and rule group name the tire, the wheel and the
    // item, with a template that listens for deletions.
    void Reset()
    {
        // Assigning m_doc frees the previous document. The lambda captures this and reads m_doc
        // when it is called, so it always sees the current document.
        m_doc = std::make_unique<CKiroDoc>();
        m_probe = new DeletionProbe;
        m_probe->m_named = [this](WORD id) { return EquipmentNames(id); };
        m_doc->GetReportTemplateList().Insert(m_probe);

        auto* item = new VEquipment;
        // The equipment item and the group each get their own set naming the same three ids, so
        // each can be checked apart from the other.
        VRuleSetList rules(VRuleSetList::kindSelection);
        rules.AddRuleSet(SetNamingObjects(VRuleSetList::kindSelection));
        item->SetRuleSetList(&rules);
        m_doc->GetEquipmentList().Insert(item);

        m_group = new VSelectGroup(VRuleSetList::kindSelection);
        m_group->GetRuleList()->AddRuleSet(SetNamingObjects(VRuleSetList::kindSelection));
        m_doc->GetSelectList().Insert(m_group);
    }

    bool EquipmentNames(WORD id) const
    {
        // The item checked is the first in the equipment list, the one Reset inserted.
        const VEquipment* item = VEquipmentList::EquipmentAt(m_doc->GetEquipmentList().GetHead());
        return Names(item->GetRuleSetList(), id);
    }
    bool GroupNames(WORD id) const { return Names(m_group->GetRuleList(), id); }

    // Runs the row with a dialog that deletes the ids and ends as asked.
    void RunDialog(const Row& row, std::vector<WORD> first, std::vector<WORD> second, bool ok)
    {
        // RunCommand runs the row, with the lambda acting as the dialog. Ids in first go to
        // deleted[0] and ids in second to deleted[1], one list for each of the row's deletions in
        // order. bModified follows ok.
        CommandRun run;
        m_doc->RunCommand(row, run, [&] {
            for (WORD id : first)
                run.deleted[0].Add(id);
            for (WORD id : second)
                run.deleted[1].Add(id);
            run.result = ok ? IDOK : IDCANCEL;
            run.bModified = ok;
        });
    }

    std::unique_ptr<CKiroDoc> m_doc;
    DeletionProbe* m_probe = nullptr;
    VSelectGroup* m_group = nullptr;
};

TEST_F(CommandPatternTest, DeletedIdsReachTheTemplatesFirstThenTheEquipmentAndGroupRules)
{
    using Call = DeletionProbe::Call;
    struct Case {
        const char* what;
        Deletion deletion;
        std::vector<WORD> ids;
        std::vector<Call> calls;
        bool equipmentKeeps;   // the equipment rules still name the ids afterwards
        bool groupKeeps;
    };
    // For example, "wheels" tells the templates of records of kind 3 while the equipment still
    // names kWheel, then removes kWheel from both the equipment and the group. The "no equipment"
    // target spares the equipment rules. The template target and the object target reach only the
    // templates, the latter through one OnDeleteObject per id.
    const Case cases[] = {
        {"wheels", {Deletion::targetRecords, 3, VRule::refWheel}, {kWheel}, {{false, 3, kWheel, true}}, false, false},
        {"equipment", {Deletion::targetRecordsNoEquipment, 1, VRule::refEquipment}, {kItem},
         {{false, 1, kItem, true}}, true, false},
        {"goals", {Deletion::targetTemplateRecords, 10, 0}, {kWheel}, {{false, 10, kWheel, true}}, true, true},
        {"maintenance types", {Deletion::targetObjects, 100, 0}, {kWheel, kItem},
         {{true, 100, kWheel, true}, {true, 100, kItem, true}}, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Reset();
        // Every case runs under the same command id with stepNoLog; only the deletion differs
        // between them.
        RunDialog({ID_MANAGE_WHEELS, Row::stepNoLog, {c.deletion}}, c.ids, {}, true);
        EXPECT_EQ(m_probe->calls, c.calls);
        for (WORD id : c.ids) {
            EXPECT_EQ(EquipmentNames(id), c.equipmentKeeps) << id;
            EXPECT_EQ(GroupNames(id), c.groupKeeps) << id;
        }
        EXPECT_TRUE(m_doc->IsModified());
    }

    // The bike attachments tell the tires, then the wheels.
    Reset();
    // With two deletions, kTire in deleted[0] goes to the tire deletion and kWheel in deleted[1]
    // to the wheel one, in that order. Steps of 0 leave logging on, so the value list records one
    // run.
    const Row attachments = {ID_MANAGE_BIKE_ATTACHMENTS, 0,
                             {{Deletion::targetRecords, 4, VRule::refTire}, {Deletion::targetRecords, 3, VRule::refWheel}}};
    RunDialog(attachments, {kTire}, {kWheel}, true);
    const std::vector<Call> both = {{false, 4, kTire, true}, {false, 3, kWheel, true}};
    EXPECT_EQ(m_probe->calls, both);
    EXPECT_FALSE(EquipmentNames(kTire) || EquipmentNames(kWheel) || GroupNames(kTire) || GroupNames(kWheel));
    EXPECT_EQ(m_doc->GetValueList().GetWord(1, ID_MANAGE_BIKE_ATTACHMENTS, 0), 1);
}

TEST_F(CommandPatternTest, AfterCancelOnlyTheStepsMarkedAlwaysRun)
{
    const Deletion wheels = {Deletion::targetRecords, 3, VRule::refWheel};
    // After Cancel with only stepCheck, no deletion reaches the templates or the rules, and the
    // document stays unmodified.
    RunDialog({ID_MANAGE_WHEELS, Row::stepCheck, {wheels}}, {kWheel}, {}, false);
    EXPECT_TRUE(m_probe->calls.empty());
    EXPECT_TRUE(EquipmentNames(kWheel) && GroupNames(kWheel));
    EXPECT_FALSE(m_doc->IsModified());
    // Cancel still counts and logs the command; "no log" does neither.
    EXPECT_EQ(m_doc->GetValueList().GetWord(1, ID_MANAGE_WHEELS, 0), 1);

    Reset();
    // stepDeletionAlways runs the deletion even after Cancel, though the document still stays
    // unmodified. stepNoLog leaves the run count at 0.
    RunDialog({ID_MANAGE_WHEELS, Row::stepDeletionAlways | Row::stepNoLog, {wheels}}, {kWheel}, {}, false);
    EXPECT_EQ(m_probe->calls.size(), 1u);
    EXPECT_FALSE(EquipmentNames(kWheel) || GroupNames(kWheel));
    EXPECT_FALSE(m_doc->IsModified());
    EXPECT_EQ(m_doc->GetValueList().GetWord(1, ID_MANAGE_WHEELS, 0), 0);
}

TEST_F(CommandPatternTest, TheKeptBikingSelectionComesBackAndTheRuleGroupsRun)
{
    VEntryBikingList& rides = m_doc->GetBikingEntryList();
    std::vector<VEntry*> entries;
    for (int i = 0; i < 3; ++i)
        entries.push_back(AddEntry<VEntryBiking>(rides, kDay));
    entries[0]->SetSelected(1);
    entries[2]->SetSelected(1);

    struct Case {
        UINT steps;
        bool entriesChanged;
        int selectedAfter;
        bool rulesRun;
    };
    const Case cases[] = {
        {Row::stepKeepBikingSelection | Row::stepRules, true, 2, true},
        {Row::stepKeepBikingSelection, true, 2, false},
        {Row::stepKeepBikingSelection | Row::stepRules, false, 3, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        // Rules are marked pending in every case, so a cleared flag shows that stepRules ran.
        m_group->SetRulesPending(TRUE);
        // An empty id array clears the selection before entries 0 and 2 are selected again.
        rides.SelectByIDs(CWordArray());
        entries[0]->SetSelected(1);
        entries[2]->SetSelected(1);
        CommandRun run;
        // The dialog selects all three rides. When it reports changed entries, the kept selection
        // of two comes back, and the rules run only with stepRules. Without a change the dialog's
        // three stay selected and the rules do not run.
        m_doc->RunCommand({ID_MANAGE_WHEELS, c.steps, {}}, run, [&] {
            // The dialog's own selection of entries.
            rides.SelectAll(TRUE);
            run.bEntriesChanged = c.entriesChanged;
        });
        EXPECT_EQ(rides.CountSelected(TRUE), c.selectedAfter);
        if (c.entriesChanged) {
            EXPECT_EQ(m_doc->GetSelectedCount(VEntry::SportBiking), c.selectedAfter);
        }
        EXPECT_EQ(entries[0]->IsSelected() && entries[2]->IsSelected(), true);
        EXPECT_EQ(!m_group->AreRulesPending(), c.rulesRun);
    }
}

TEST_F(CommandPatternTest, AViewSetsBackTheSelectionsItFlagged)
{
    VEntry* run = AddEntry<VEntryRunning>(m_doc->GetRunningEntryList(), kDay);
    VEntry* swim = AddEntry<VEntrySwimming>(m_doc->GetSwimmingEntryList(), kDay);
    run->SetSelected(0);
    swim->SetSelected(0);
    CommandRun result;
    // Only the sports the view flagged in the restore flags get their saved selection back:
    // running returns to unselected, while swimming keeps the dialog's selection.
    m_doc->RunCommand({ID_VIEW_YEARLY, Row::stepViewSelections, {}}, result, [&] {
        run->SetSelected(1);
        swim->SetSelected(1);
        m_doc->GetRestoreFlags()[VEntry::SportRunning] = TRUE;
    });
    EXPECT_FALSE(run->IsSelected());
    EXPECT_TRUE(swim->IsSelected());
}

// ---- data flags

using DataFlagsTest = doc_test::DocumentTest;

TEST_F(DataFlagsTest, HeartRateDataRaceResultsAndUserSportsAsTheListsHoldThem)
{
    struct Case {
        const char* what;
        int sport;          // of the one entry; 0: none
        float hrmSeconds;   // 0: no recording
        bool result;
        bool hrm, results, userSports;
    };
    // A recording must be longer than 0.1 s to count: 0.1 gives no heart rate data and 0.2 does.
    // Weight entries are not searched, so their 60 s recording and result count for nothing.
    // Sports 6 and 14 fall to the default branch and are built as VEntryUser.
    const Case cases[] = {
        {"nothing", 0, 0, false, false, false, false},
        {"a recording of exactly 0.1 s", VEntry::SportBiking, 0.1f, false, false, false, false},
        {"a longer recording", VEntry::SportBiking, 0.2f, false, true, false, false},
        {"a swimming race", VEntry::SportSwimming, 0, true, false, true, false},
        {"weight lifting is not searched", VEntry::SportWeight, 60, true, false, false, false},
        {"a user sport", 6, 0, false, false, false, true},
        {"a user sport's recording and race", 14, 60, true, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CKiroDoc doc;
        if (c.sport) {
            VEntry* entry;
            switch (c.sport) {
            case VEntry::SportBiking: entry = new VEntryBiking; break;
            case VEntry::SportSwimming: entry = new VEntrySwimming; break;
            case VEntry::SportWeight: entry = new VEntryWeight; break;
            default: entry = new VEntryUser; break;
            }
            entry->SetDateTime(VDateTime(kDay, 0));
            if (c.hrmSeconds > 0) {
                auto* zone = new VHrmData;
                zone->SetTimeIn(c.hrmSeconds);
                entry->GetZones().AddZone(zone);
            }
            if (c.result)
                entry->SetResult(new VEntryResult);
            doc.GetEntryList(c.sport)->AddEntry(entry);
        }
        // The flags are computed by UpdateDataFlags from the lists, so it runs before the queries.
        // !! turns each BOOL into bool for EXPECT_EQ.
        doc.UpdateDataFlags();
        EXPECT_EQ(!!doc.HasHrmData(), c.hrm);
        EXPECT_EQ(!!doc.HasRaceResults(), c.results);
        EXPECT_EQ(!!doc.HasUserSports(), c.userSports);
    }
}

// ---- the panes and Save in a program window

class StatusPaneTest : public calendar_test::CalendarViewTest {
protected:
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        OpenWindow();
        m_path = Path("Log.kro");
    }
    CString Pane(UINT indicator) { return Bar().GetPaneText(CMainFrame::GetPaneIndex(indicator)); }
    // Writing " " into the panes means a later check shows that a pane was rewritten, not left
    // over from before.
    void ClearPanes()
    {
        for (UINT indicator : {(UINT)ID_INDICATOR_REC, (UINT)ID_INDICATOR_SELCOUNT})
            Bar().SetPaneText(CMainFrame::GetPaneIndex(indicator), " ");
    }
    CStatusBar& Bar() { return Frame()->GetStatusBar(); }
    bool SaveEnabled() { return m_driver->MenuItem(Frame(), ID_FILE_SAVE).enabled; }

    CString m_path;
};

TEST_F(StatusPaneTest, ModePaneMarksAutosavesUntilTheNextSave)
{
    EXPECT_EQ(Pane(ID_INDICATOR_REC), "RW ");
    VSetup& setup = m_doc->GetSetup();
    setup.SetOption(VSetup::OptAutosave, TRUE);
    setup.SetAutosaveInterval(10);
    m_doc->GetBikeList().Insert(new VBike("Road bike"));
    m_doc->SetModified();
    EXPECT_TRUE(SaveEnabled());

    ClearPanes();
    ASSERT_TRUE(m_doc->OnSaveDocument(m_path));
    m_doc->SetPathName(m_path, FALSE);
    EXPECT_EQ(Pane(ID_INDICATOR_REC), "RW ");
    EXPECT_FALSE(SaveEnabled());

    m_doc->GetBikeList().Insert(new VBike("Second bike"));
    m_doc->SetModified();
    EXPECT_TRUE(SaveEnabled());
    // Ten minutes in milliseconds matches the 10-minute interval set above.
    AfxClockAdvance(10 * 60 * 1000);
    m_doc->Autosave();
    EXPECT_EQ(m_doc->GetAutosaveCount(), 1);
    // "!" marks that the database has an autosave since its last save. A further change keeps the
    // mark, and only a save clears it.
    EXPECT_EQ(Pane(ID_INDICATOR_REC), "RW !");
    m_doc->SetModified();
    EXPECT_EQ(Pane(ID_INDICATOR_REC), "RW !");

    ASSERT_TRUE(m_doc->OnSaveDocument(m_path));
    EXPECT_EQ(Pane(ID_INDICATOR_REC), "RW ");
    EXPECT_FALSE(SaveEnabled());

    // A database the program opens has no autosaves yet.
    AfxClockAdvance(10 * 60 * 1000);
    m_doc->SetModified();
    m_doc->Autosave();
    ASSERT_EQ(Pane(ID_INDICATOR_REC), "RW !");
    // Opening a database rewrites the mode pane without the mark, even while another document has
    // an autosave.
    CKiroDoc opened;
    ASSERT_TRUE(opened.OnOpenDocument(m_path));
    EXPECT_EQ(Pane(ID_INDICATOR_REC), "RW ");
}

TEST_F(StatusPaneTest, SelectCountPaneAfterOpenActivationAndARestoredBikingSelection)
{
    EXPECT_EQ(Pane(ID_INDICATOR_SELCOUNT), "0/0");
    std::vector<VEntryBiking*> rides;
    for (int day = 1; day <= 3; ++day)
        rides.push_back(Ride(VDate(day, 11, 2018)));
    // Three rides with one deselected show as "3/2" below, which CountSelected's 2 at the end
    // matches.
    rides[0]->SetSelected(0);
    ASSERT_TRUE(m_doc->OnSaveDocument(m_path));

    // A database the program opens writes the panes as it is read.
    ClearPanes();
    CKiroDoc opened;
    ASSERT_TRUE(opened.OnOpenDocument(m_path));
    EXPECT_EQ(Pane(ID_INDICATOR_SELCOUNT), "3/2");

    Refresh();
    ClearPanes();
    // Activating the view rewrites both panes after ClearPanes blanked them.
    m_view->OnActivateView(TRUE, m_view, m_view);
    EXPECT_EQ(Pane(ID_INDICATOR_SELCOUNT), "3/2");
    EXPECT_EQ(Pane(ID_INDICATOR_REC), "RW ");

    VEntryBikingList& list = m_doc->GetBikingEntryList();
    // The biking selection is saved, widened to every ride, then restored: the count returns to 2
    // and the pane is written again.
    m_doc->SaveSelections(1, TRUE);
    list.SelectAll(TRUE);
    ClearPanes();
    m_doc->RestoreSelections();
    EXPECT_EQ(Pane(ID_INDICATOR_SELCOUNT), "3/2");
    EXPECT_EQ(list.CountSelected(TRUE), 2);
}

} // namespace
