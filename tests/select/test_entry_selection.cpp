// "&Select training entries..." and the dialogs it and the trail callbacks open: the training
// entry selection with its whole-list and select group commands, the individual entries, the
// year, the update of a trail's entries, and the entry manager's "&Select entries...".
#include <algorithm>
#include <utility>
#include <vector>

#include "core/VSetup.h"
#include "document/CKiroDoc.h"
#include "entryedit/EntryEditIds.h"
#include "equipment/VBike.h"
#include "equipment/VTrail.h"
#include "log/VEntryBiking.h"
#include "log/VSelectList.h"
#include "res/ui/KiroResourceIds.h"
#include "select/DlgSelectEntries.h"
#include "select/DlgSelectIndividualEntries.h"
#include "select/DlgUpdateEntries.h"
#include "select/DlgWhereUsed.h"
#include "select/DlgSelectGroup.h"
#include "log/VUserValue.h"
#include "tests/support/calendar_test_support.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CheckMessageBox.h"
#include "ui/DlgGotoYear.h"

using namespace calendar_test;

namespace {

// Three rides (one in 2017, two in 2018) on a trail, two runs, and biking groups: "Hills" (the
// first two rides), "Old" (archived) and "Auto" (rule-driven).
class EntrySelectionDialogTest : public CalendarViewTest {
protected:
    void SetUp() override
    {
        // The base set-up and the window come first; every entry and group below goes into the
        // document they give, through m_doc.
        CalendarViewTest::SetUp();
        OpenWindow();
        auto* trail = new VTrail("Lake");
        trail->SetLength(20);
        trail->SetAccAltitude(1020);
        trail->SetSport(VEntry::SportBiking);
        trail->SetFlag(VTrail::flagLengthKm, TRUE);
        // Insert returns the trail's id; m_trail keeps it for the rides and for the tests that
        // fetch the trail again.
        m_trail = m_doc->GetTrailList().Insert(trail);
        // The tests address these rides as ids 1, 2 and 3 in date order: ride 1 is the only one of
        // 2017, which the year tests rely on.
        for (const VDate& date : {VDate(1, 5, 2017), VDate(2, 5, 2018), VDate(3, 5, 2018)}) {
            VEntryBiking* ride = Ride(date, 3600, 20);
            ride->SetTrailId(m_trail);
            // Each ride holds 1000 against the trail's 1020, so an update from the trail shows as
            // a change of the ride's altitude.
            ride->SetAltitude(1000);
        }
        // Two runs of 1800 seconds, ids 1 and 2 of the running list; the cancel test finds both of
        // them selected.
        AddTraining<VEntryRunning>(m_doc->GetRunningEntryList(), VDate(4, 5, 2018), 1800, 5);
        AddTraining<VEntryRunning>(m_doc->GetRunningEntryList(), VDate(5, 5, 2018), 1800, 5);
        // Hills is kept for the tests that make it the current biking group and count its members,
        // 2 here.
        m_hills = AddGroup("Hills", {1, 2});
        // Old stays out of the dialog's group list, which then holds Hills and Auto: 2 rows.
        AddGroup("Old", {3})->SetFlag(VSelectGroup::flagArchived, TRUE);
        // Built with 1 where AddGroup uses 16; loading it turns the criterion buttons to their
        // rule pictures in TheCriterionButtonsFollowTheSportAndTheGroupKind.
        auto* rules = new VSelectGroup(1);
        rules->SetName("Auto");
        m_doc->GetSelectList().Insert(rules);
        // The views are refreshed once all entries and groups are in.
        Refresh();
        // Cleared last, so IsModified in a test reports only what that test did and not the
        // inserts above.
        m_doc->SetModifiedFlag(FALSE);
    }

    // Each group here but Auto is made with 16; its members are ride ids, as Hills {1, 2} and
    // Races {3} show.
    VSelectGroup* AddGroup(LPCTSTR name, std::initializer_list<WORD> members)
    {
        auto* group = new VSelectGroup((WORD)16);
        group->SetName(name);
        for (WORD id : members)
            group->SetMember(TRUE, id);
        m_doc->GetSelectList().Insert(group);
        return group;
    }
    VEntryList& Rides() { return m_doc->GetBikingEntryList(); }
    // Ids of the selected entries in the list's own order, so a test can compare them with vectors
    // such as {1, 2, 3}.
    std::vector<WORD> Selected(const VEntryList& list) const
    {
        std::vector<WORD> ids;
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            const VEntry* entry = VEntryList::EntryAt(list.GetNext(pos));
            if (entry->IsSelected())
                ids.push_back(entry->GetID());
        }
        return ids;
    }
    void SelectIds(VEntryList& list, std::initializer_list<WORD> ids)
    {
        // The whole list is cleared first, so afterwards exactly the given ids are selected; each
        // id must be in the list.
        list.SelectAll(0);
        for (WORD id : ids)
            list.GetByID(id)->SetSelected(1);
    }
    // Queues a script for the next entry selection dialog; it must be queued before the command or
    // call that opens the dialog, so the tests queue their scripts first and run the command last.
    AfxDialogScript& OnSelection() { return m_driver->OnDialog(IDD_SELECT_ENTRIES); }
    // Sends the menu command to the frame; the queued selection script plays while it runs.
    void RunCommand() { m_driver->SendCommand(Frame(), ID_DATA_SELECT_ENTRIES); }
    // The status bar pane of the selection count, read as "3/3" once all three rides are selected.
    CString Pane() { return Frame()->GetStatusBar().GetPaneText(CMainFrame::GetPaneIndex(ID_INDICATOR_SELCOUNT)); }
    // The program's own box that tells how many entries were updated.
    void ExpectUpdateCount(const char* text)
    {
        // Queued like the other scripts: it checks and answers the count box that the update call
        // after it shows.
        m_driver->OnDialog(IDD_CHECK_MESSAGE_BOX)
            .Do([expected = CString(text)](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_CHECKBOX_TEXT), expected); })
            .Answer(IDOK);
    }
    static void Expect(AfxDialogScript& script, UINT id, const char* text)
    {
        // The control id is streamed with the failure, so a failed check names its control.
        script.Do([id, expected = CString(text)](AfxDialogView& v) { EXPECT_EQ(v.Text(id), expected) << id; });
    }
    static void ExpectEnabled(AfxDialogScript& script, UINT id, bool enabled)
    {
        script.Do([id, enabled](AfxDialogView& v) { EXPECT_EQ(v.IsEnabled(id), enabled) << id; });
    }

    WORD m_trail = 0;
    VSelectGroup* m_hills = nullptr;
};

// ---- the dialog and its whole-list commands

TEST_F(EntrySelectionDialogTest, TheCommandOpensBikingInOrModeAndTheCountsReachTheDocument)
{
    // The command is enabled while there are entries; the end of the test empties the lists and
    // expects it disabled.
    EXPECT_TRUE(m_driver->MenuItem(Frame(), ID_DATA_SELECT_ENTRIES).enabled);
    // Only ride 2 is selected, so the dialog opens at 1 of 3 with the same first and last date.
    SelectIds(Rides(), {2});
    AfxDialogScript& dialog = OnSelection();
    dialog.Do([](AfxDialogView& v) {
        EXPECT_EQ(v.Caption(), "Training entry selection: Bicycling");
        EXPECT_EQ(v.Checked(IDC_SELECT_OR_MODE), BST_CHECKED);
        EXPECT_EQ(v.TabTexts(IDC_SELECT_TABS), (std::vector<CString>{"Bicycling", "Running", "Skiing", "Swimming", "Weightlifting"}));
        EXPECT_TRUE(v.IsEnabled(IDC_SELECT_TABS));
        // The archived group is never listed.
        ASSERT_EQ(v.RowCount(IDC_SELECT_GROUPS), 2);
        EXPECT_EQ(v.Text(IDC_SELECT_GROUP_COUNT), "2");
        EXPECT_EQ(v.Text(IDC_SELECT_CURRENT_GROUP), "[none]");
        EXPECT_EQ(v.Text(IDC_SELECT_OUT_OF), "3");
        EXPECT_EQ(v.Text(IDC_SELECT_SELECTED), "1");
        EXPECT_EQ(v.Text(IDC_SELECT_FIRST_DATE), v.Text(IDC_SELECT_LAST_DATE));
        EXPECT_TRUE(v.IsEnabled(IDC_SELECT_BIKE));
    });
    // With all three selected nothing is left to add: individual selection is disabled, individual
    // deselection enabled.
    dialog.Click(IDC_SELECT_ALL);
    Expect(dialog, IDC_SELECT_SELECTED, "3");
    ExpectEnabled(dialog, IDC_SELECT_INDIVIDUAL, false);
    ExpectEnabled(dialog, IDC_DESELECT_INDIVIDUAL, true);
    dialog.Do([](AfxDialogView& v) { EXPECT_NE(v.Text(IDC_SELECT_FIRST_DATE), v.Text(IDC_SELECT_LAST_DATE)); });
    // Clearing leaves 0 selected and an empty first date, and disables individual deselection.
    dialog.Click(IDC_SELECT_CLEAR);
    Expect(dialog, IDC_SELECT_SELECTED, "0");
    Expect(dialog, IDC_SELECT_FIRST_DATE, "");
    ExpectEnabled(dialog, IDC_DESELECT_INDIVIDUAL, false);
    // Inverting from nothing selects all three.
    dialog.Click(IDC_SELECT_INVERT);
    Expect(dialog, IDC_SELECT_SELECTED, "3");
    // Reset returns to the selection the dialog opened with, ride 2 alone: 1 selected.
    dialog.Click(IDC_SELECT_RESET);
    Expect(dialog, IDC_SELECT_SELECTED, "1");
    ExpectEnabled(dialog, IDC_SELECT_INDIVIDUAL, true);
    // AND mode disables individual selection; the test goes back to OR before selecting all and
    // pressing OK.
    dialog.Click(IDC_SELECT_AND_MODE);
    ExpectEnabled(dialog, IDC_SELECT_INDIVIDUAL, false);
    dialog.Click(IDC_SELECT_OR_MODE).Click(IDC_SELECT_ALL).Click(IDOK);
    // The script above plays here; its OK leaves rides 1, 2 and 3 selected.
    RunCommand();
    EXPECT_EQ(Selected(Rides()), (std::vector<WORD>{1, 2, 3}));
    EXPECT_EQ(m_doc->GetSelectedCount(VEntry::SportBiking), 3);
    EXPECT_EQ(Pane(), "3/3");
    // A change of selection alone does not mark the document modified.
    EXPECT_FALSE(m_doc->IsModified());

    // Empties the lists of sports 1 to kSportTypes - 1; with them empty the command is disabled.
    for (int sport = 1; sport < CKiroDoc::kSportTypes; ++sport)
        m_doc->GetEntryList(sport)->DeleteAll();
    EXPECT_FALSE(m_driver->MenuItem(Frame(), ID_DATA_SELECT_ENTRIES).enabled);
}

TEST_F(EntrySelectionDialogTest, AWholeYearIsAddedInOrModeAndKeptAloneInAndMode)
{
    // Ride 1, of 2017, is selected alone; the year dialog offers 2017 and 2018 and starts on row
    // 1, 2018.
    SelectIds(Rides(), {1});
    AfxDialogScript& dialog = OnSelection();
    dialog.Click(IDC_SELECT_YEAR);
    // The year dialog opens from within the selection dialog's script, so its script is queued
    // while that one is still pending.
    m_driver->OnDialog(IDD_GOTO_YEAR)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Items(IDC_GOTO_YEAR_LIST), (std::vector<CString>{"2017", "2018"}));
            EXPECT_EQ(v.Selection(IDC_GOTO_YEAR_LIST), 1);
        })
        .Click(IDOK);
    // In OR mode the two rides of 2018 join ride 1: 3 selected.
    Expect(dialog, IDC_SELECT_SELECTED, "3");
    // In AND mode only the year's entries already selected stay: of rides 1, 2 and 3, the year
    // 2017 keeps ride 1.
    dialog.Click(IDC_SELECT_AND_MODE).Click(IDC_SELECT_YEAR);
    m_driver->OnDialog(IDD_GOTO_YEAR).Select(IDC_GOTO_YEAR_LIST, "2017").Click(IDOK);
    Expect(dialog, IDC_SELECT_SELECTED, "1");
    dialog.Click(IDOK);
    RunCommand();
    EXPECT_EQ(Selected(Rides()), (std::vector<WORD>{1}));
}

TEST_F(EntrySelectionDialogTest, CancelRestoresEveryTabItChanged)
{
    // Rides 1 and 3 are selected; the dialog clears the biking tab, then switches to Running,
    // which has no groups.
    SelectIds(Rides(), {1, 3});
    AfxDialogScript& dialog = OnSelection();
    dialog.Click(IDC_SELECT_CLEAR).Select(IDC_SELECT_TABS, "Running");
    dialog.Do([](AfxDialogView& v) {
        EXPECT_EQ(v.Caption(), "Training entry selection: Running");
        EXPECT_EQ(v.RowCount(IDC_SELECT_GROUPS), 0);
    });
    // Inverting turns both runs off: 0 selected.
    dialog.Click(IDC_SELECT_INVERT);
    Expect(dialog, IDC_SELECT_SELECTED, "0");
    // Cancel brings both tabs back: rides 1 and 3 and runs 1 and 2 stay selected, and with no
    // current group nothing is asked.
    dialog.Click(IDCANCEL);
    RunCommand();
    EXPECT_EQ(Selected(Rides()), (std::vector<WORD>{1, 3}));
    EXPECT_EQ(Selected(m_doc->GetRunningEntryList()), (std::vector<WORD>{1, 2}));
    EXPECT_EQ(m_doc->GetSelectedCount(VEntry::SportBiking), 2);
    EXPECT_EQ(m_doc->GetSelectedCount(VEntry::SportRunning), 2);
    EXPECT_TRUE(m_driver->MessageBoxes().empty());
}

TEST_F(EntrySelectionDialogTest, OkStoresTheCurrentGroupOnlyWithoutLaterChanges)
{
    VSelectList& groups = m_doc->GetSelectList();
    // Hills becomes the current biking group before the dialog opens.
    groups.SetSportGroup(VEntry::SportBiking, m_hills->GetID());
    // Reset and OK keep Hills as the stored biking group.
    OnSelection().Click(IDC_SELECT_RESET).Click(IDOK);
    RunCommand();
    EXPECT_EQ(groups.GetSportGroup(VEntry::SportBiking), m_hills->GetID());

    AfxDialogScript& dialog = OnSelection();
    Expect(dialog, IDC_SELECT_CURRENT_GROUP, "Hills");
    // Reopened, Reset here shows "[none]" as the current group; clearing and OK then leave the
    // stored biking group at 0.
    dialog.Click(IDC_SELECT_RESET);
    Expect(dialog, IDC_SELECT_CURRENT_GROUP, "[none]");
    dialog.Click(IDC_SELECT_CLEAR).Click(IDOK);
    RunCommand();
    EXPECT_EQ(groups.GetSportGroup(VEntry::SportBiking), 0);
}

TEST_F(EntrySelectionDialogTest, TheTabLockKeepsTheGivenSport)
{
    // The script is for the call below: SelectEntries with Running and TRUE opens on Running with
    // the tabs disabled, showing 2 entries, and returns the dialog's IDCANCEL.
    OnSelection()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Training entry selection: Running");
            EXPECT_FALSE(v.IsEnabled(IDC_SELECT_TABS));
            EXPECT_EQ(v.Text(IDC_SELECT_OUT_OF), "2");
        })
        .Click(IDCANCEL);
    EXPECT_EQ(CKiroDoc::SelectEntries(m_doc, VEntry::SportRunning, TRUE), IDCANCEL);
}

// ---- the select group commands

TEST_F(EntrySelectionDialogTest, SelectingAGroupAsksOnceWhenTheCurrentOneChanged)
{
    // Races holds ride 3 alone, so loading it selects 1 entry.
    VSelectGroup* races = AddGroup("Races", {3});
    m_doc->GetSelectList().SetSportGroup(VEntry::SportBiking, m_hills->GetID());
    AfxDialogScript& dialog = OnSelection();
    Expect(dialog, IDC_SELECT_CURRENT_GROUP, "Hills");
    ExpectEnabled(dialog, IDC_SELECT_LOAD_GROUP, false);
    // Clearing changes the current group: it shows "(*)" and can be updated.
    dialog.Click(IDC_SELECT_CLEAR);
    Expect(dialog, IDC_SELECT_CURRENT_GROUP, "Hills (*)");
    ExpectEnabled(dialog, IDC_SELECT_UPDATE_GROUP, true);
    // Loading another group while the current one is changed asks first; the No below drops the
    // change and loads Races.
    dialog.Select(IDC_SELECT_GROUPS, "Races").Click(IDC_SELECT_LOAD_GROUP);
    m_driver->OnMessageBox("Current select group has been changed.\nDo you want to update the current group first?")
        .Answer(IDNO);
    Expect(dialog, IDC_SELECT_CURRENT_GROUP, "Races");
    Expect(dialog, IDC_SELECT_SELECTED, "1");
    // Loading the current group again asks nothing.
    dialog.Click(IDC_SELECT_ALL).Select(IDC_SELECT_GROUPS, "Hills").Click(IDC_SELECT_CHANGE_TO_GROUP);
    Expect(dialog, IDC_SELECT_CURRENT_GROUP, "Hills (*)");
    Expect(dialog, IDC_SELECT_SELECTED, "3");
    // Restore brings back Hills' own members, rides 1 and 2, and the mark goes.
    dialog.Click(IDC_SELECT_RESTORE_GROUP);
    Expect(dialog, IDC_SELECT_SELECTED, "2");
    Expect(dialog, IDC_SELECT_CURRENT_GROUP, "Hills");
    // Append adds Races' ride 3 to Hills' two: 3 selected.
    dialog.Select(IDC_SELECT_GROUPS, "Races").Click(IDC_SELECT_APPEND_GROUP);
    Expect(dialog, IDC_SELECT_SELECTED, "3");
    dialog.Click(IDOK);
    RunCommand();
    // One question in the whole run, the one answered No; no group's members changed and the
    // document stays unmodified.
    EXPECT_EQ(m_driver->MessageBoxes().size(), 1u);
    EXPECT_EQ(races->GetMemberCount(), 1);
    EXPECT_EQ(m_hills->GetMemberCount(), 2);
    EXPECT_FALSE(m_doc->IsModified());
}

TEST_F(EntrySelectionDialogTest, UpdatingTheGroupMarksTheDocumentModified)
{
    m_doc->GetSelectList().SetSportGroup(VEntry::SportBiking, m_hills->GetID());
    AfxDialogScript& dialog = OnSelection();
    // Update copies the 3 selected rides into Hills, which then shows without "(*)".
    dialog.Click(IDC_SELECT_ALL).Click(IDC_SELECT_UPDATE_GROUP);
    Expect(dialog, IDC_SELECT_CURRENT_GROUP, "Hills");
    dialog.Do([](AfxDialogView& v) {
        // Column 1 of the group list is the member count, read on the Hills row.
        for (int row = 0; row < v.RowCount(IDC_SELECT_GROUPS); ++row)
            if (v.RowText(IDC_SELECT_GROUPS, row, 0) == "Hills") {
                EXPECT_EQ(v.RowText(IDC_SELECT_GROUPS, row, 1), "3");
            }
    });
    dialog.Click(IDOK);
    RunCommand();
    EXPECT_EQ(m_hills->GetMemberCount(), 3);
    // Changing a group's members, unlike a selection, marks the document modified.
    EXPECT_TRUE(m_doc->IsModified());
}

TEST_F(EntrySelectionDialogTest, CancelAnsweredYesKeepsTheChangedGroupAndReportsIt)
{
    m_doc->GetSelectList().SetSportGroup(VEntry::SportBiking, m_hills->GetID());
    // Cancel with the current group changed asks; the Yes queued next updates Hills to all 3
    // rides.
    OnSelection().Click(IDC_SELECT_ALL).Click(IDCANCEL);
    m_driver->OnMessageBox("Current select group has been changed.\nDo you want to update the current group first?")
        .Answer(IDYES);
    RunCommand();
    EXPECT_EQ(m_hills->GetMemberCount(), 3);
    EXPECT_TRUE(m_doc->IsModified());
    // After this cancel the selection is the changed one: all three rides.
    EXPECT_EQ(Selected(Rides()), (std::vector<WORD>{1, 2, 3}));
}

TEST_F(EntrySelectionDialogTest, TheCriterionButtonsFollowTheSportAndTheGroupKind)
{
    OnSelection()
        .Do([](AfxDialogView& v) {
            // The window is the entry selection dialog, so the cast reaches its button pictures.
            auto* dialog = static_cast<DlgSelectEntries*>(v.Window());
            EXPECT_EQ(dialog->GetButtonBitmap(IDC_SELECT_BIKE), (UINT)IDB_SELECT_BIKE);
        })
        .Select(IDC_SELECT_TABS, "Running")
        .Do([](AfxDialogView& v) {
            auto* dialog = static_cast<DlgSelectEntries*>(v.Window());
            // Running and Swimming both show the shoe picture on the bike button.
            EXPECT_EQ(dialog->GetButtonBitmap(IDC_SELECT_BIKE), (UINT)IDB_SELECT_SHOE);
        })
        .Select(IDC_SELECT_TABS, "Swimming")
        .Do([](AfxDialogView& v) {
            auto* dialog = static_cast<DlgSelectEntries*>(v.Window());
            EXPECT_EQ(dialog->GetButtonBitmap(IDC_SELECT_BIKE), (UINT)IDB_SELECT_SHOE);
        })
        .Select(IDC_SELECT_TABS, "Bicycling")
        .Select(IDC_SELECT_GROUPS, "Auto")
        .Click(IDC_SELECT_LOAD_GROUP)
        .Do([](AfxDialogView& v) {
            // Auto is loaded on the Bicycling tab; rule pictures replace those of three criterion
            // buttons.
            auto* dialog = static_cast<DlgSelectEntries*>(v.Window());
            EXPECT_EQ(dialog->GetButtonBitmap(IDC_SELECT_BIKE), (UINT)IDB_SELECT_RULE_EDIT);
            EXPECT_EQ(dialog->GetButtonBitmap(IDC_SELECT_TRAIL), (UINT)IDB_SELECT_RULE_TRAIL);
            EXPECT_EQ(dialog->GetButtonBitmap(IDC_SELECT_TRAINING), (UINT)IDB_SELECT_RULE_COPY);
        })
        .Click(IDCANCEL);
    RunCommand();
}

// ---- the individual entries and the year

TEST_F(EntrySelectionDialogTest, IndividualEntriesAreSelectedAndDeselected)
{
    // With ride 1 selected, deselecting offers only ride 1 and selecting offers rides 2 and 3.
    SelectIds(Rides(), {1});
    AfxDialogScript& dialog = OnSelection();
    dialog.Click(IDC_DESELECT_INDIVIDUAL);
    m_driver->OnDialog(IDD_SELECT_INDIVIDUAL)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_INDIVIDUAL_SHOWING), "selected entries");
            EXPECT_EQ(v.Text(IDC_INDIVIDUAL_COUNT), "1 entry, 0 selected");
        })
        .Click(IDCANCEL);
    dialog.Click(IDC_SELECT_INDIVIDUAL);
    m_driver->OnDialog(IDD_SELECT_INDIVIDUAL)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_INDIVIDUAL_SHOWING), "nonselected entries");
            EXPECT_EQ(v.Text(IDC_INDIVIDUAL_HEADER1), "Trails");
            EXPECT_EQ(v.Text(IDC_INDIVIDUAL_HEADER2), "Bikes");
            EXPECT_EQ(v.Text(IDC_INDIVIDUAL_COUNT), "2 entries, 0 selected");
        })
        .SelectIndex(IDC_INDIVIDUAL_LIST, 0)
        .Click(IDOK);
    // The pick of row 0, ride 2, is added: 2 selected, and no group matches.
    Expect(dialog, IDC_SELECT_SELECTED, "2");
    Expect(dialog, IDC_SELECT_CURRENT_GROUP, "[none]");
    dialog.Click(IDOK);
    RunCommand();
    EXPECT_EQ(Selected(Rides()), (std::vector<WORD>{1, 2}));
}

TEST_F(EntrySelectionDialogTest, IndividualRowsShowDateCheckpointsAndCutNames)
{
    // A 42-character trail name and a 25-character bike name show the cut: 38 characters and "..."
    // for the trail, 20 for the bike.
    m_doc->GetTrailList().GetByID(m_trail)->SetName(CString('T', 42));
    WORD bikeId = m_doc->GetBikeList().Insert(new VBike(CString('B', 25)));
    auto* ride = static_cast<VEntryBiking*>(Rides().GetByID(3));
    ride->SetBikeID(bikeId);
    // One checkpoint on ride 3, shown as "*" in its row.
    ride->GetCheckPoints().AddTail(new VTrailCheckPoint);

    // Driven directly: the fields are what a caller sets before DoModal.
    DlgSelectIndividualEntries dialog;
    dialog.m_pEntries = &Rides();
    dialog.m_pSetup = &m_doc->GetSetup();
    dialog.m_pList1 = &m_doc->GetTrailList();
    dialog.m_pList2 = &m_doc->GetBikeList();
    dialog.m_nKind1 = ObjectTypeTrail;
    dialog.m_nKind2 = ObjectTypeBike;
    // showAll lists every ride whatever its selection.
    dialog.m_nShow = DlgSelectIndividualEntries::showAll;
    const CString date = ride->GetDateTime().Format(m_doc->GetSetup().GetDateFormatString());
    m_driver->OnDialog(IDD_SELECT_INDIVIDUAL)
        .Do([date](AfxDialogView& v) {
            std::vector<CString> rows = v.Items(IDC_INDIVIDUAL_LIST);
            ASSERT_EQ(rows.size(), 3u);
            // In ascending order ride 3 is the last row: date, "*", cut trail and cut bike,
            // separated by tabs.
            EXPECT_EQ(rows[2], date + "\t*\t" + CString('T', 38) + "...\t" + CString('B', 20));
            // Ride 1 has no bike, shown as "unknown".
            EXPECT_EQ(rows[0].Right(8), "\tunknown");
        })
        .SelectIndex(IDC_INDIVIDUAL_LIST, 0)
        .Keys(IDC_INDIVIDUAL_LIST, "Shift+Down")
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_INDIVIDUAL_COUNT), "3 entries, 2 selected"); })
        // Another order is a new list: the picks go.
        .Check(IDC_INDIVIDUAL_DESCENDING)
        .Do([date](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_INDIVIDUAL_COUNT), "3 entries, 0 selected");
            // Descending, row 0 starts with ride 3's date; picked alone, it comes back as
            // m_pFirst.
            EXPECT_EQ(v.Items(IDC_INDIVIDUAL_LIST)[0].Left(date.GetLength()), date);
        })
        .SelectIndex(IDC_INDIVIDUAL_LIST, 0)
        .Click(IDOK);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(dialog.m_bAscending);
    EXPECT_EQ(dialog.m_nCount, 1);
    EXPECT_EQ(dialog.m_pFirst, ride);

    // One pick only: the caret's row.
    dialog.m_bSingle = TRUE;
    // Ascending again, so row 1 is ride 2.
    dialog.m_bAscending = TRUE;
    m_driver->OnDialog(IDD_SELECT_INDIVIDUAL)
        .SelectIndex(IDC_INDIVIDUAL_LIST, 0)
        .Keys(IDC_INDIVIDUAL_LIST, "Shift+Down")
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_INDIVIDUAL_COUNT), "3 entries, 1 selected"); })
        .Click(IDOK);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    ASSERT_EQ(dialog.m_nCount, 1);
    // Shift+Down moved the caret to row 1, and in single mode only that row stays picked: ride 2.
    EXPECT_EQ(dialog.m_pIds[0], 2);
}

TEST_F(EntrySelectionDialogTest, AYearMustBeChosenAndADoubleClickChoosesIt)
{
    DlgGotoYear dialog;
    // Years 2015 to 2018; 1990 lies outside them, so no row starts selected.
    dialog.m_nFirstYear = 2015;
    dialog.m_nLastYear = 2018;
    dialog.m_nYear = 1990;
    // OK with no year shows the message; the double-click on row 1 then picks 2015 + 1 = 2016 and
    // closes with IDOK.
    m_driver->OnDialog(IDD_GOTO_YEAR)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Selection(IDC_GOTO_YEAR_LIST), -1); })
        .Click(IDOK)
        .DoubleClickRow(IDC_GOTO_YEAR_LIST, 1);
    // Queued after the dialog script, it answers the box that the first OK shows.
    m_driver->OnMessageBox("You must select a year.").Answer(IDOK);
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_nYear, 2016);
}

// ---- the update of a changed trail's entries

TEST_F(EntrySelectionDialogTest, TheRelevantEntriesAreTheTrailsStillSelectedThatHeldTheOldAltitude)
{
    // Ride 3 gets 1010 and is selected alone.
    Rides().GetByID(3)->SetAltitude(1010);
    SelectIds(Rides(), {3});
    VTrail* trail = m_doc->GetTrailList().GetByID(m_trail);
    // The update dialog starts on the relevant choice with its select button disabled; help is
    // enabled here, unlike in the dialog opened without a help topic below.
    m_driver->OnDialog(IDD_UPDATE_ENTRIES)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Update training entries");
            EXPECT_EQ(v.Text(IDC_UPDATE_TEXT), "The trail accumulated altitude has been changed.\nDo you want to update old "
                                               "training entries\nwith the new altitude value?");
            EXPECT_EQ(v.Checked(IDC_UPDATE_RELEVANT), BST_CHECKED);
            EXPECT_FALSE(v.IsEnabled(IDC_UPDATE_SELECT));
            EXPECT_TRUE(v.IsEnabled(IDC_HELP_BUTTON));
        })
        .Click(IDC_HELP_BUTTON)
        .Click(IDOK);
    ExpectUpdateCount("2 training entries updated.");
    // Rides 1 and 2, at 1000, get the trail's 1020; ride 3, at 1010, keeps its value, and the
    // selection stays ride 3.
    CKiroDoc::UpdateAltitudeData(m_doc, 1004, trail);
    EXPECT_EQ(Rides().GetByID(1)->GetAltitude(TRUE), 1020);
    EXPECT_EQ(Rides().GetByID(2)->GetAltitude(TRUE), 1020);
    EXPECT_EQ(Rides().GetByID(3)->GetAltitude(TRUE), 1010);
    EXPECT_EQ(Selected(Rides()), (std::vector<WORD>{3}));
    EXPECT_TRUE(m_doc->IsModified());
    // The help button made exactly one help call, with 272 as its first value.
    ASSERT_EQ(m_driver->HelpCalls().size(), 1u);
    EXPECT_EQ(m_driver->HelpCalls()[0].first, (DWORD_PTR)272);
}

TEST_F(EntrySelectionDialogTest, TheSelectedEntriesAreThoseTheUserLeftSelected)
{
    VTrail* trail = m_doc->GetTrailList().GetByID(m_trail);
    // The trail's length goes from 20 to 21; the rides are then updated with 20 passed to
    // UpdateDistanceData.
    trail->SetLength(21);
    // Choosing "selected" and "&Select..." opens the entry selection dialog from the update
    // dialog, with its tabs locked to Bicycling.
    m_driver->OnDialog(IDD_UPDATE_ENTRIES)
        .Check(IDC_UPDATE_SELECTED)
        .Click(IDC_UPDATE_SELECT)
        .Click(IDOK);
    // "&Select..." narrows the trail's three rides to the first two.
    OnSelection()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Training entry selection: Bicycling");
            EXPECT_FALSE(v.IsEnabled(IDC_SELECT_TABS));
            EXPECT_EQ(v.Text(IDC_SELECT_SELECTED), "3");
        })
        .Select(IDC_SELECT_GROUPS, "Hills")
        .Click(IDC_SELECT_LOAD_GROUP)
        .Click(IDOK);
    ExpectUpdateCount("2 training entries updated.");
    CKiroDoc::UpdateDistanceData(m_doc, 20, trail);
    // Only Hills' rides 1 and 2 become 21; ride 3 stays at 20.
    EXPECT_EQ(Rides().GetByID(1)->GetDistance(TRUE), 21);
    EXPECT_EQ(Rides().GetByID(2)->GetDistance(TRUE), 21);
    EXPECT_EQ(Rides().GetByID(3)->GetDistance(TRUE), 20);
    // The selection made for the update does not last: all three rides are selected again.
    EXPECT_EQ(Selected(Rides()), (std::vector<WORD>{1, 2, 3}));
}

TEST_F(EntrySelectionDialogTest, CancellingTheUpdateIsConfirmedAndUpdatesNothing)
{
    VTrail* trail = m_doc->GetTrailList().GetByID(m_trail);
    const char* question = "Note: If you cancel this operation, the trail will be updated,\nbut no training entries will be "
                           "updated.\nDo you really want to cancel this operation?";
    // Two Cancels: the first meets the No below and leaves the dialog open, the second meets the
    // Yes.
    m_driver->OnDialog(IDD_UPDATE_ENTRIES).Click(IDCANCEL).Click(IDCANCEL);
    m_driver->OnMessageBox(question).Answer(IDNO);
    m_driver->OnMessageBox(question).Answer(IDYES);
    // Cancelled, the call changes no ride's altitude and leaves the document unmodified.
    CKiroDoc::UpdateAltitudeData(m_doc, 1004, trail);
    EXPECT_EQ(Rides().GetByID(1)->GetAltitude(TRUE), 1000);
    EXPECT_FALSE(m_doc->IsModified());

    // Without a help topic the help button is disabled.
    DlgUpdateEntries dialog;
    CString text = "Wheel changed";
    // m_pstrText supplies the dialog's text.
    dialog.m_pstrText = &text;
    m_driver->OnDialog(IDD_UPDATE_ENTRIES)
        .Do([](AfxDialogView& v) {
            EXPECT_FALSE(v.IsEnabled(IDC_HELP_BUTTON));
            EXPECT_EQ(v.Text(IDC_UPDATE_TEXT), "Wheel changed");
        })
        .Check(IDC_UPDATE_SELECTED)
        .Click(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // m_nChoice holds the id of the checked choice.
    EXPECT_EQ(dialog.m_nChoice, (int)IDC_UPDATE_SELECTED);
}

// ---- the entry manager

TEST_F(EntrySelectionDialogTest, TheManagersSelectEntriesShowsTheNewSelection)
{
    SelectIds(Rides(), {1, 2, 3});
    // All three rides are selected; the manager lists them, and its select command narrows the
    // list to the one ride picked.
    m_driver->OnDialog(IDD_ENTRY_MANAGER)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowCount(IDC_ENTRIES_LIST), 3); })
        .Click(IDC_ENTRIES_SELECT)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowCount(IDC_ENTRIES_LIST), 1); })
        .Click(IDOK);
    // The manager's selection dialog has locked tabs; it is cleared, so the individual dialog
    // offers all three rides.
    OnSelection()
        .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_SELECT_TABS)); })
        .Click(IDC_SELECT_CLEAR)
        .Click(IDC_SELECT_INDIVIDUAL)
        .Click(IDOK);
    // A double-click picks row 2 alone and closes the dialog.
    m_driver->OnDialog(IDD_SELECT_INDIVIDUAL).DoubleClickRow(IDC_INDIVIDUAL_LIST, 2);
    // Opens the entry manager; the scripts above play in their queued order.
    m_driver->SendCommand(Frame(), ID_DATA_TRAINING_ENTRIES);
}

// ---- where a user-defined value is used

class WhereUsedTest : public EntrySelectionDialogTest {
protected:
    // A value of the type, held by the first two rides (the second without a start time) and, with
    // run, by the first run.
    VUserValue* AddValue(WORD type, bool run)
    {
        // The definition: "Effort", one decimal, the given type; each entry given a value is also
        // put in m_entries, the list the dialog shows.
        auto* value = new VUserValue;
        value->SetName("Effort");
        value->SetValueType(type);
        value->SetDecimals(1);
        m_doc->GetUserValueList().Insert(value);
        // Captures value by reference; it runs only within AddValue, while value is alive.
        auto hold = [&](VEntry* entry, double number) {
            VUserValRef reference;
            reference.SetId(value->GetID());
            reference.SetValue(value->FromDouble(number));
            entry->GetUserValues().Add(reference);
            m_entries.AddTail(entry);
        };
        hold(Rides().GetByID(1), 0.25);
        // Ride 2 loses its start time before its value is added; the start time test sets one on
        // ride 1.
        Rides().GetByID(2)->SetFlag(VEntry::FlagNoStartTime, TRUE);
        hold(Rides().GetByID(2), 1);
        if (run)
            hold(m_doc->GetRunningEntryList().GetByID(1), 0.5);
        return value;
    }
    void Prepare(DlgWhereUsed& dialog, VUserValue* value)
    {
        // The dialog shows m_entries, and keeps its list settings in the document's value list, as
        // the first test reads after OK.
        dialog.m_pEntries = &m_entries;
        dialog.m_pValues = &m_doc->GetValueList();
        dialog.m_pGroups = &m_doc->GetSelectList();
        dialog.m_pSetup = &m_doc->GetSetup();
        dialog.m_pValue = value;
        dialog.m_strTitle = "User-defined information: Effort";
    }
    CObList m_entries;
};

TEST_F(WhereUsedTest, EntriesOfTwoSportsAreListedWithTheirValues)
{
    DlgWhereUsed dialog;
    // Percent values on rides 1 and 2 and run 1 give 3 rows; with two sports, create group is
    // disabled.
    Prepare(dialog, AddValue(VUserTypedValue::typePercent, true));
    const CString date = Rides().GetByID(2)->GetDateTime().Format(m_doc->GetSetup().GetDateFormatString());
    m_driver->OnDialog(IDD_WHERE_USED)
        .Do([date](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Where used: User-defined information: Effort");
            EXPECT_EQ(v.Text(IDC_WHERE_USED_STATUS), "3 entries shown");
            EXPECT_FALSE(v.IsEnabled(IDC_WHERE_USED_CREATE_GROUP));
            ASSERT_EQ(v.RowCount(IDC_WHERE_USED_LIST), 3);
            // Newest first by default.
            EXPECT_EQ(v.RowText(IDC_WHERE_USED_LIST, 1, 0), date);
            // Row 1 is ride 2, shown by its date alone and 1 as "100 %"; row 2 is ride 1, 0.25 as
            // "25 %".
            EXPECT_EQ(v.RowText(IDC_WHERE_USED_LIST, 1, 3), "100 %");
            EXPECT_EQ(v.RowText(IDC_WHERE_USED_LIST, 2, 3), "25 %");
        })
        .Click(IDC_WHERE_USED_SELECT)
        .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_WHERE_USED_SELECT)); })
        .HeaderClick(IDC_WHERE_USED_LIST, 1)
        .ResizeColumn(IDC_WHERE_USED_LIST, 0, 140)
        .Click(IDOK);
    // The select button shows the program's count box with this text, and is disabled afterwards.
    ExpectUpdateCount("The selection status has been updated");
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(dialog.m_bSelectRequested);
    EXPECT_FALSE(dialog.m_bGroupCreated);
    // After OK the sort on column 1 and column 0's width of 140 are found in the document's value
    // list under 4003.
    VValueList& store = m_doc->GetValueList();
    EXPECT_TRUE(store.GetBool(4003, 1, FALSE));
    EXPECT_EQ(store.GetInt(4003, 2, 0), 1);
    EXPECT_EQ(store.GetInt(4003, 32000, 0), 140);
}

// A ride's start time is written as its sheet shows it: AM or PM on the 12-hour clock of the
// settings.
TEST_F(WhereUsedTest, TheStartTimeIsWrittenAsTheSheetShowsIt)
{
    VUserValue* value = AddValue(VUserTypedValue::typePercent, false);
    VEntry* ride = Rides().GetByID(1);
    // 16:15 on ride 1's own date, with the no-start-time flag cleared so the time is shown.
    ride->SetDateTime(VDateTime(ride->GetDateTime().GetDate(), 16 * 3600.0f + 15 * 60));
    ride->SetFlag(VEntry::FlagNoStartTime, FALSE);
    const CString date = ride->GetDateTime().Format(m_doc->GetSetup().GetDateFormatString());
    // Each case sets the clock option and looks for the date, a blank and the time in column 0 of
    // some row.
    for (const auto& [clock24, time] : {std::pair{FALSE, "04:15 PM"}, std::pair{TRUE, "16:15"}}) {
        SCOPED_TRACE(time);
        m_doc->GetSetup().SetOption(VSetup::Opt24HourClock, clock24);
        DlgWhereUsed dialog;
        Prepare(dialog, value);
        m_driver->OnDialog(IDD_WHERE_USED)
            .Do([&, time = time](AfxDialogView& v) {
                std::vector<CString> dates;
                for (int row = 0; row < v.RowCount(IDC_WHERE_USED_LIST); ++row)
                    dates.push_back(v.RowText(IDC_WHERE_USED_LIST, row, 0));
                EXPECT_NE(std::find(dates.begin(), dates.end(), date + " " + time), dates.end())
                    << testing::PrintToString(dates);
            })
            .Click(IDOK);
        dialog.DoModal();
    }
}

TEST_F(WhereUsedTest, ValuesShowByTheirType)
{
    struct Case {
        WORD type;
        const char* text;
    };
    // The value 1 written by each type; type 2 shows "*Err*".
    const Case cases[] = {{VUserTypedValue::typeInteger, "1"},
                          {VUserTypedValue::typeFloat, "1"},
                          {VUserTypedValue::typeBoolean, "On"},
                          {2, "*Err*"}};
    for (const Case& c : cases) {
        // Each case starts from no listed entries and no values on the rides, so row 0 holds the
        // new definition's value on ride 2, the newest: 1.
        m_entries.RemoveAll();
        for (int id : {1, 2})
            Rides().GetByID((WORD)id)->GetUserValues().RemoveAll();
        DlgWhereUsed dialog;
        Prepare(dialog, AddValue(c.type, false));
        m_driver->OnDialog(IDD_WHERE_USED)
            .Do([&c](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_WHERE_USED_LIST, 0, 3), c.text) << c.type; })
            .Click(IDOK);
        dialog.DoModal();
    }
}

TEST_F(WhereUsedTest, TheEntriesOfOneSportBecomeANewGroupOfThatSport)
{
    // A 600-second entry of user sport list 2 given that list's sport type; as the only listed
    // entry, it leaves create group enabled.
    auto* user = AddTraining<VEntryUser>(m_doc->GetUserSportList(2), VDate(6, 5, 2018), 600);
    user->SetSportType(m_doc->GetUserSportList(2).GetSportType());
    VUserValue* value = AddValue(VUserTypedValue::typeBoolean, false);
    m_entries.RemoveAll();
    m_entries.AddTail(user);
    DlgWhereUsed dialog;
    Prepare(dialog, value);
    dialog.m_aSportImages[2] = 3;
    m_driver->OnDialog(IDD_WHERE_USED)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_WHERE_USED_STATUS), "1 entry shown"); })
        .Click(IDC_WHERE_USED_CREATE_GROUP)
        .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_WHERE_USED_CREATE_GROUP)); })
        .Click(IDOK);
    // The group dialog that create group opens gets the name "Rowing days".
    m_driver->OnDialog(IDD_SELECT_GROUP).SetText(IDC_SELECT_GROUP_NAME, "Rowing days").Click(IDOK);
    dialog.DoModal();
    EXPECT_TRUE(dialog.m_bGroupCreated);
    // The new group is found by its name and the entry's sport type, 8, and holds that entry
    // alone.
    auto* group = m_doc->GetSelectList().FindByNameAndSport("Rowing days", user->GetSportType());
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(user->GetSportType(), 8);
    EXPECT_TRUE(group->IsMember(user->GetID()));
    EXPECT_EQ(group->GetMemberCount(), 1);
}

} // namespace
