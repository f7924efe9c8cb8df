// "&Training entries..." and the calendar's single-entry edit: the manager, the entry sheet with
// its General page, and the commit of new and edited entries with what follows them.
#include <cstring>

#include <QIcon>
#include <QStackedWidget>
#include <QTabBar>
#include <QTreeWidget>

#include "document/CKiroDoc.h"
#include "app/DlgSheetEntryOptions.h"
#include "core/VKiroProperty.h"
#include "core/VRating.h"
#include "core/VSetup.h"
#include "entryedit/DlgCtrlEntries.h"
#include "entryedit/EntryEditIds.h"
#include "equipment/VBike.h"
#include "equipment/VComputer.h"
#include "equipment/VTire.h"
#include "equipment/VTrail.h"
#include "equipment/VTraining.h"
#include "equipment/VWheel.h"
#include "log/VEntryBiking.h"
#include "log/VEntryOptions.h"
#include "log/VGeneralNote.h"
#include "log/VHrmData.h"
#include "log/VEntryWeight.h"
#include "log/VSelectList.h"
#include "log/VUserSport.h"
#include "log/VUserValue.h"
#include "manage/objects/ObjectDeletionIds.h"
#include "manage/objects/ObjectManagerIds.h"
#include "manage/objects/ObjectSheetIds.h"
#include "res/ui/KiroResourceIds.h"
#include "select/SelectEntriesIds.h"
#include "tests/support/calendar_test_support.h"
#include "ui/CheckMessageBox.h"

using namespace calendar_test;

namespace {

// A database with two bikes, each with a cyclo-computer and two wheels with tires, a trail ridden
// on both wheels, a training type, a rating and a select group of rides.
class EntryEditingTest : public CalendarViewTest {
protected:
    // Both bikes are built alike. Index 0 is "Racer" with computer Sigma and index 1 is "Tourer"
    // with Cateye. In each inner pair, 0 is the front wheel or tire and 1 the back.
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        OpenWindow();
        for (int i = 0; i < 2; ++i) {
            auto* computer = new VComputer;
            computer->SetName(i == 0 ? "Sigma" : "Cateye");
            m_computer[i] = m_doc->GetComputerList().Insert(computer);
            auto* bike = new VBike(i == 0 ? "Racer" : "Tourer");
            bike->SetComputerID(m_computer[i]);
            for (int w = 0; w < 2; ++w) {
                auto* tire = new VTire(i == 0 ? (w == 0 ? "Front tire" : "Back tire") : (w == 0 ? "Tourer front" : "Tourer back"));
                m_tire[i][w] = m_doc->GetTireList().Insert(tire);
                auto* wheel = new VWheel(i == 0 ? (w == 0 ? "Front wheel" : "Back wheel") : (w == 0 ? "Tourer front wheel" : "Tourer back wheel"));
                wheel->SetTireID(m_tire[i][w]);
                m_wheel[i][w] = m_doc->GetWheelList().Insert(wheel);
            }
            bike->SetFrontWheelID(m_wheel[i][0]);
            bike->SetBackWheelID(m_wheel[i][1]);
            m_bike[i] = m_doc->GetBikeList().Insert(bike);
        }
        auto* trail = new VTrail("Loop");
        trail->SetFlag(VTrail::flagFrontWheel, TRUE);
        trail->SetFlag(VTrail::flagBackWheel, TRUE);
        trail->SetFlag(VTrail::flagLengthKm, TRUE);
        trail->SetLength(30);
        m_trail = m_doc->GetTrailList().Insert(trail);
        // "Endurance" is the training type that FillRide and the refusal cases choose. The
        // target-zone test adds a separate type of its own.
        m_training = AddZonedTraining(*m_doc, "Endurance");
        m_rating = m_doc->GetRatingList().Insert(new VRating("Good"));
        auto* group = new VSelectGroup;
        group->SetName("Rides");
        m_group = m_doc->GetSelectList().Insert(group);
        // Off so that the 30 km in an hour of most rides asks nothing; the speed test turns it
        // back on.
        Options().SetFlag(VEntryOptions::FlagCheckAverageSpeed, FALSE);
    }

    // Sport number 1 by default; other sports are passed by number, as the swimming case does.
    VEntryOptions& Options(int sport = 1) { return *m_doc->GetEntryOptionList().GetByID((WORD)sport); }
    VEntryBikingList& Rides() { return m_doc->GetBikingEntryList(); }
    VSelectGroup& Group() { return *m_doc->GetSelectList().GetByID(m_group); }
    VWheel& Wheel(int bike, int w) { return *m_doc->GetWheelList().GetByID(m_wheel[bike][w]); }
    void RunCommand(UINT id) { m_driver->SendCommand(Frame(), id); }
    // A message box with the text (any text without one), answered.
    void Box(const char* text = nullptr, int answer = 0) { m_driver->OnMessageBox(text).Answer(answer); }
    // The program's own box (the questions and reports with a text of their own), answered.
    void Ask(const char* text = nullptr, int answer = IDOK)
    {
        AfxDialogScript& box = m_driver->OnDialog(IDD_CHECK_MESSAGE_BOX);
        if (text)
            box.Do([expected = CString(text)](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_CHECKBOX_TEXT), expected); });
        box.Answer(answer);
    }

    // Fills the General page of a new ride on the first bike: 1 hour, 30 km (the trail's).
    static void FillRide(AfxDialogScript& sheet, const char* bike = "Racer")
    {
        sheet.Select(IDC_GENERAL_OBJECT, bike)
            .Select(IDC_GENERAL_TRAIL, "Loop")
            .Select(IDC_GENERAL_TRAINING, "Endurance")
            .Select(IDC_GENERAL_RATING, "Good")
            .Type(IDC_GENERAL_EXERCISE, "10000")
            .Type(IDC_GENERAL_TOTAL, "11000");
    }

    // A stored ride on the first bike, as the manager would have made it.
    VEntryBiking* StoredRide(const VDate& date = VDate(10, 11, 2018))
    {
        VEntryBiking* ride = Ride(date, 3600, 30);
        ride->SetBikeID(m_bike[0]);
        ride->SetTrailId(m_trail);
        ride->SetTrainingTypeId(m_training);
        ride->SetRatingId(m_rating);
        // TRUE stores the front tire and FALSE the back one, matching GetTireId(TRUE) against the
        // front tire below.
        ride->SetTireId(m_tire[0][0], TRUE);
        ride->SetTireId(m_tire[0][1], FALSE);
        ride->SetCount(1);
        Wheel(0, 0).SetUsage(ride->GetID(), TRUE);
        Wheel(0, 1).SetUsage(ride->GetID(), TRUE);
        return ride;
    }

    WORD m_computer[2] = {};
    WORD m_bike[2] = {};
    WORD m_wheel[2][2] = {};
    WORD m_tire[2][2] = {};
    WORD m_trail = 0, m_training = 0, m_rating = 0, m_group = 0;
};

// Create adds the row to the list before the sheet opens. OK on the manager then opens the sheet
// on that entry, and the new entry is committed when the sheet is accepted.
TEST_F(EntryEditingTest, ANewRideIsListedAndHeldByItsWheelsTiresComputerAndGroups)
{
    Options().SetFlag(VEntryOptions::FlagAddToDefaultGroups, TRUE);
    Group().SetFlag(VSelectGroup::flagDefault, TRUE);
    EXPECT_TRUE(m_driver->MenuItem(Frame(), ID_DATA_TRAINING_ENTRIES).enabled);
    m_driver->OnDialog(IDD_ENTRY_MANAGER)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Training entries: Bicycling");
            EXPECT_EQ(v.Text(IDC_ENTRIES_STATUS), "0 bicycling trainings out of 0 shown");
            EXPECT_FALSE(v.IsEnabled(IDC_ENTRIES_EDIT));
            EXPECT_FALSE(v.IsEnabled(IDC_ENTRIES_COPY));
            EXPECT_FALSE(v.IsEnabled(IDC_ENTRIES_DELETE));
            EXPECT_EQ(v.Columns(IDC_ENTRIES_LIST),
                      (std::vector<CString>{"Date", "R", "C", "Bike", "Trail", "Exercise", "Samples"}));
        })
        .Click(IDC_ENTRIES_CREATE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowCount(IDC_ENTRIES_LIST), 1);
            EXPECT_EQ(v.Text(IDC_ENTRIES_STATUS), "1 bicycling training out of 1 shown, 1 selected");
            EXPECT_EQ(v.RowText(IDC_ENTRIES_LIST, 0, 3), "Racer");
            EXPECT_EQ(v.RowText(IDC_ENTRIES_LIST, 0, 5), "01:00:00");
        })
        .Click(IDOK);
    AfxDialogScript& sheet = m_driver->OnSheet("New bicycling training");
    sheet.Do([](AfxDialogView& v) {
        EXPECT_EQ(v.TabTexts(AFX_IDC_TAB_CONTROL),
                  (std::vector<CString>{"General", "Cyclo-computer", "Puncture", "Notes", "Checkpoints",
                                        "Add to select groups", "Race data"}));
        EXPECT_TRUE(v.IsEnabled(IDC_GENERAL_OBJECTS));
    });
    FillRide(sheet);
    // The trail gives its length.
    sheet.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_GENERAL_DISTANCE), "30.00"); });
    // Alt and a page's number show that page, once the page that is left accepts its fields.
    sheet.Keys(IDC_GENERAL_DATE, "Alt+3")
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.ActivePage(), 2); })
        .Keys(AFX_IDC_TAB_CONTROL, "Alt+1")
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.ActivePage(), 0); });
    sheet.Click(IDOK);
    // The new ride has no readings on its computer page, so this note comes before the sheet
    // closes.
    Box("Note: Both ODO before and ODO after is 0.");
    // Sending the command plays the whole queued script; the checks on the document follow it.
    RunCommand(ID_DATA_TRAINING_ENTRIES);

    ASSERT_EQ(Rides().GetCount(), 1);
    auto* ride = static_cast<VEntryBiking*>(VEntryList::EntryAt(Rides().GetHead()));
    const WORD id = ride->GetID();
    EXPECT_EQ(ride->GetBikeID(), m_bike[0]);
    EXPECT_EQ(ride->GetRawDistance(), 30.0f);
    EXPECT_EQ(ride->GetExerciseTime(), 3600.0f);
    // The date the new entry gets by default in this setup, with no date typed.
    EXPECT_EQ(ride->GetDateTime().GetDate(), VDate(14, 11, 2018));
    EXPECT_EQ(ride->GetCount(), 1);
    EXPECT_TRUE(Wheel(0, 0).IsUsedBy(id));
    EXPECT_TRUE(Wheel(0, 1).IsUsedBy(id));
    EXPECT_EQ(ride->GetTireId(TRUE), m_tire[0][0]);
    EXPECT_EQ(ride->GetTireId(FALSE), m_tire[0][1]);
    EXPECT_TRUE(m_doc->GetComputerList().IsUsedBy(id, m_computer[0]));
    EXPECT_TRUE(Group().IsMember(id));
    EXPECT_TRUE(m_doc->IsModified());

    // It survives save and open.
    const CString path = Path("rides.kdb");
    // Wheel usage, computer usage and group membership are all read back from the reopened file,
    // not from the open document.
    ASSERT_TRUE(m_doc->OnSaveDocument(path));
    CKiroDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    ASSERT_EQ(reopened.GetBikingEntryList().GetCount(), 1);
    EXPECT_TRUE(reopened.GetWheelList().GetByID(m_wheel[0][0])->IsUsedBy(id));
    EXPECT_TRUE(reopened.GetComputerList().IsUsedBy(id, m_computer[0]));
    EXPECT_TRUE(reopened.GetSelectList().GetByID(m_group)->IsMember(id));
}

TEST_F(EntryEditingTest, ANewEntryTakesTheCalendarsDateAndKeepsItsTimeOfDay)
{
    Options().SetFlag(VEntryOptions::FlagDefaultDate, TRUE);
    Options().SetDateSource(VEntryOptions::DateSelected);
    m_doc->SetCurrentDate(VDate(3, 11, 2018));
    m_driver->OnDialog(IDD_ENTRY_MANAGER).Click(IDC_ENTRIES_CREATE).Click(IDOK);
    AfxDialogScript& sheet = m_driver->OnSheet("New bicycling training");
    FillRide(sheet);
    // Delete clears the start field first; "730" then reads as 07:30, stored as 7.5 × 3600 = 27000
    // seconds on the calendar's selected date.
    sheet.Key(IDC_GENERAL_START, VK_DELETE).Type(IDC_GENERAL_START, "730").Click(IDOK);
    Box();
    RunCommand(ID_DATA_TRAINING_ENTRIES);
    ASSERT_EQ(Rides().GetCount(), 1);
    const VEntry* ride = VEntryList::EntryAt(Rides().GetHead());
    EXPECT_EQ(ride->GetDateTime(), VDateTime(3, 11, 2018, 7.5f * 3600));
    EXPECT_FALSE(ride->TestFlag(VEntry::FlagNoStartTime));
}

TEST_F(EntryEditingTest, TheCalendarEditsOneEntryAndCancelChangesNothing)
{
    VEntryBiking* ride = StoredRide();
    const WORD id = ride->GetID();
    // Cancel returns 0 and leaves both the ride and the modified flag untouched.
    m_driver->OnSheet("Edit bicycling training").Click(IDCANCEL);
    EXPECT_EQ(m_doc->EditEntry(id, VEntry::SportBiking), 0);
    EXPECT_EQ(ride->GetExerciseTime(), 3600.0f);
    EXPECT_FALSE(m_doc->IsModified());

    // OK returns 1 and changes the ride in place: the same pointer reads 42 afterwards.
    m_driver->OnSheet("Edit bicycling training").SetText(IDC_GENERAL_DISTANCE, "42").Click(IDOK);
    Box();
    EXPECT_EQ(m_doc->EditEntry(id, VEntry::SportBiking), 1);
    EXPECT_EQ(ride->GetRawDistance(), 42.0f);
    EXPECT_TRUE(m_doc->IsModified());
    // Still held by its wheels, and only once in its list.
    EXPECT_TRUE(Wheel(0, 0).IsUsedBy(id));
    EXPECT_EQ(Rides().GetCount(), 1);

    // A deleted entry opens nothing.
    Rides().DeleteEntry(ride);
    // A deleted id opens no sheet, and returns 0 whether the sport is given or is 0.
    EXPECT_EQ(m_doc->EditEntry(id, VEntry::SportBiking), 0);
    EXPECT_EQ(m_doc->EditEntry(id, 0), 0);
}

TEST_F(EntryEditingTest, TheCalendarsRecordItemOpensTheEntrysSheet)
{
    const VDate day(14, 11, 2018);
    VEntryBiking* ride = StoredRide(day);
    AddDated<VGeneralNote>(m_doc->GetGeneralNoteList(), day);
    m_doc->BuildSportNames();
    CMenu menu;
    menu.CreatePopupMenu();
    // Two record items, one for the ride and one for the note. Each item's command id is
    // ID_EDIT_RECORD_FIRST plus its index.
    ASSERT_EQ(m_view->CreateDateObjectMenu(&menu, day), 2);
    // Each record item opens its own editor: the entry its sheet.
    EXPECT_EQ(m_view->PopupRecord(ID_EDIT_RECORD_FIRST)->kind, (int)CKiroView::RecordEntry);
    EXPECT_EQ(m_view->PopupRecord(ID_EDIT_RECORD_FIRST + 1)->kind, (int)CKiroView::RecordNote);
    m_driver->OnSheet("Edit bicycling training").SetText(IDC_GENERAL_DISTANCE, "31").Click(IDOK);
    Box();
    RunCommand(ID_EDIT_RECORD_FIRST);
    EXPECT_EQ(ride->GetRawDistance(), 31.0f);
    EXPECT_TRUE(m_doc->IsModified());
}

// Moving the ride to "Tourer" moves the wheel usage and the stored tires. It drops the old front
// tire's puncture (a negative reading means none) and works out again the last use of both bikes.
TEST_F(EntryEditingTest, ARideMovedToAnotherBikeMovesItsWheelUsageAndTires)
{
    VEntryBiking* ride = StoredRide();
    const WORD id = ride->GetID();
    // The puncture on Racer's front tire is what the move must deal with.
    m_doc->GetTireList().GetByID(m_tire[0][0])->AddPuncture(id, 100);
    m_doc->GetBikeList().GetByID(m_bike[0])->SetLastUse(ride->GetDateTime());
    m_driver->OnSheet("Edit bicycling training").Select(IDC_GENERAL_OBJECT, "Tourer").Click(IDOK);
    Box();
    EXPECT_EQ(m_doc->EditEntry(id, VEntry::SportBiking), 1);
    EXPECT_FALSE(Wheel(0, 0).IsUsedBy(id));
    EXPECT_FALSE(Wheel(0, 1).IsUsedBy(id));
    EXPECT_TRUE(Wheel(1, 0).IsUsedBy(id));
    EXPECT_TRUE(Wheel(1, 1).IsUsedBy(id));
    EXPECT_EQ(ride->GetTireId(TRUE), m_tire[1][0]);
    EXPECT_EQ(ride->GetTireId(FALSE), m_tire[1][1]);
    EXPECT_TRUE(m_doc->GetComputerList().IsUsedBy(id, m_computer[1]));
    // Without the novice level the old tire's puncture goes without a question.
    EXPECT_LT(m_doc->GetTireList().GetByID(m_tire[0][0])->GetPunctureOdo(id), 0.0f);
    // The old bike's last use is worked out again as well as the new one's.
    EXPECT_EQ(m_doc->GetBikeList().GetByID(m_bike[1])->GetLastUse().GetDate(), VDate(10, 11, 2018));
    // With no ride left, Racer's last use falls before 1900.
    EXPECT_LT(m_doc->GetBikeList().GetByID(m_bike[0])->GetLastUse().GetDate(), VDate(1, 1, 1900));
}

// At novice level, the puncture is asked about after the ODO note; No keeps the old tire's reading
// of 100.
TEST_F(EntryEditingTest, AtNoviceLevelTheOldTiresPunctureIsAskedAbout)
{
    m_doc->GetSetup().SetOption(VSetup::OptNoviceUser, TRUE);
    VEntryBiking* ride = StoredRide();
    const WORD id = ride->GetID();
    m_doc->GetTireList().GetByID(m_tire[0][0])->AddPuncture(id, 100);
    m_driver->OnSheet("Edit bicycling training").Select(IDC_GENERAL_OBJECT, "Tourer").Click(IDOK);
    Box();
    Box("Front tire has been changed. Do you want to delete the puncture data for the old tire?", IDNO);
    EXPECT_EQ(m_doc->EditEntry(id, VEntry::SportBiking), 1);
    EXPECT_EQ(m_doc->GetTireList().GetByID(m_tire[0][0])->GetPunctureOdo(id), 100.0f);
}

// After two accepted edits, the very same attachment object is still the one held, and its open
// count is unchanged, so an edit neither duplicates nor replaces attachments.
TEST_F(EntryEditingTest, AnEditKeepsExactlyTheEntrysAttachmentsAndARemovedResultStaysRemoved)
{
    VEntryBiking* ride = StoredRide();
    auto* attachment = new VObjectAttachment;
    attachment->SetFileName("map.jpg");
    attachment->IncrementOpenCount();
    ride->GetAttachments().AddTail(attachment);
    for (int edit = 0; edit < 2; ++edit) {
        m_driver->OnSheet("Edit bicycling training").Click(IDOK);
        Box();
        EXPECT_EQ(m_doc->EditEntry(ride->GetID(), VEntry::SportBiking), 1);
    }
    ASSERT_EQ(ride->GetAttachments().GetCount(), 1);
    EXPECT_EQ(ride->GetAttachments().GetHead(), attachment);
    EXPECT_EQ(attachment->GetOpenCount(), 1);

    // A working copy without the result leaves the entry without one.
    ride->SetResult(new VEntryResult);
    // CommitEdit is called directly with a copy whose result is null, so a result removed in the
    // sheet is not brought back from the stored entry.
    VEntryBiking copy;
    copy.CopyValues(*ride);
    copy.SetResult(nullptr);
    DlgCtrlEntries::CommitEdit(*ride, copy, {});
    EXPECT_FALSE(ride->HasRaceResult());
}

// The list starts newest first. Clicking the date header puts the oldest first, and the header of
// column 3 is clicked last. Insert creates a row and opens a new sheet, whose Cancel leaves the
// count at 2.
TEST_F(EntryEditingTest, TheListSortsByItsHeaderAndTheKeysCreateAndDelete)
{
    StoredRide(VDate(1, 11, 2018));
    StoredRide(VDate(5, 11, 2018));
    const CString format = m_doc->GetSetup().GetDateFormatString();
    auto firstRowOn = [format](const VDate& date) {
        return [date, format](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_ENTRIES_LIST, 0, 0).Find(date.Format(format)), 0); };
    };
    // Each check looks for the formatted date at the start of row 0, since the cell also holds the
    // time.
    m_driver->OnDialog(IDD_ENTRY_MANAGER)
        .Do(firstRowOn(VDate(5, 11, 2018)))   // newest first until the user sorts
        .HeaderClick(IDC_ENTRIES_LIST, 0)
        .Do(firstRowOn(VDate(1, 11, 2018)))
        .HeaderClick(IDC_ENTRIES_LIST, 3)
        .Key(IDC_ENTRIES_LIST, VK_DELETE)   // nothing selected: nothing happens
        .Key(IDC_ENTRIES_LIST, VK_INSERT)
        .ClickRow(IDC_ENTRIES_LIST, 0)
        .RightClickRow(IDC_ENTRIES_LIST, 0, ID_ENTRY_START_TIME)
        .Click(IDOK);
    m_driver->OnSheet("New bicycling training").Click(IDCANCEL);
    RunCommand(ID_DATA_TRAINING_ENTRIES);
    EXPECT_EQ(Rides().GetCount(), 2);
    // The pop-up's first item switched a ride's start time off.
    EXPECT_EQ(Rides().CountByFlag(VEntry::FlagNoStartTime, TRUE), 1);
    // The pop-up command changed a stored ride, so the document is modified.
    EXPECT_TRUE(m_doc->IsModified());
    // The sort is kept for the next run.
    EXPECT_EQ(m_doc->GetValueList().GetWord(1010, 2, 0), 3);
}

// The list writes a ride's start time as the ride's sheet shows it, on the clock of the settings,
// and sorts the rides of a day by their time, not by its text.
TEST_F(EntryEditingTest, TheDateColumnWritesTheStartTimeAsTheSheetShowsIt)
{
    const VDate day(10, 11, 2018);
    for (float start : {9 * 3600.0f, 16 * 3600.0f + 15 * 60}) {
        VEntryBiking* ride = StoredRide(day);
        ride->SetDateTime(VDateTime(day, start));
        ride->SetFlag(VEntry::FlagNoStartTime, FALSE);
        Rides().RepositionEntry(ride);
    }
    struct Case {
        BOOL clock24;
        const char* late;
        const char* early;
    };
    for (const Case& c : {Case{FALSE, "04:15 PM", "09:00 AM"}, Case{TRUE, "16:15", "09:00"}}) {
        SCOPED_TRACE(c.late);
        m_doc->GetSetup().SetOption(VSetup::Opt24HourClock, c.clock24);
        // Compares the last strlen(time) + 1 characters with a space followed by the time, so the
        // date in front is ignored.
        const auto endsWith = [](const CString& text, const char* time) {
            return text.Right((int)std::strlen(time) + 1) == CString(" ") + time;
        };
        m_driver->OnDialog(IDD_ENTRY_MANAGER)
            .Do([&](AfxDialogView& v) {
                // Newest first.
                EXPECT_TRUE(endsWith(v.RowText(IDC_ENTRIES_LIST, 0, 0), c.late)) << v.RowText(IDC_ENTRIES_LIST, 0, 0);
                EXPECT_TRUE(endsWith(v.RowText(IDC_ENTRIES_LIST, 1, 0), c.early)) << v.RowText(IDC_ENTRIES_LIST, 1, 0);
            })
            .ClickRow(IDC_ENTRIES_LIST, 0)
            .Click(IDC_ENTRIES_EDIT)
            .Click(IDOK);
        m_driver->OnSheet("Edit bicycling training")
            .Do([&](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_GENERAL_START), CString(c.late)); })
            .Click(IDCANCEL);
        RunCommand(ID_DATA_TRAINING_ENTRIES);
    }
}

// The group that took a new ride goes through "Select entries..." while the manager is open;
// closing the manager renews the stamps of the groups that are left and of no other.
TEST_F(EntryEditingTest, AGroupDeletedWhileTheManagerIsOpenIsLeftAloneOnClose)
{
    Options().SetFlag(VEntryOptions::FlagAddToDefaultGroups, TRUE);
    Group().SetFlag(VSelectGroup::flagDefault, TRUE);
    auto* hills = new VSelectGroup;
    hills->SetName("Hills");
    hills->SetFlag(VSelectGroup::flagDefault, TRUE);
    m_doc->GetSelectList().Insert(hills);
    // Revision count of "Hills" before the manager runs; closing must raise it by exactly one.
    const int changes = hills->GetRevisionCount();
    // The sheet opened by OK runs first; the selection dialog queued by the Select click runs
    // after it.
    m_driver->OnDialog(IDD_ENTRY_MANAGER).Click(IDC_ENTRIES_CREATE).Click(IDC_ENTRIES_SELECT).Click(IDOK);
    AfxDialogScript& sheet = m_driver->OnSheet("New bicycling training");
    FillRide(sheet);
    sheet.Click(IDOK);
    Box("Note: Both ODO before and ODO after is 0.");
    m_driver->OnDialog(IDD_SELECT_ENTRIES)
        .Select(IDC_SELECT_GROUPS, "Rides")
        .Click(IDC_SELECT_DELETE_GROUP)
        .Click(IDOK);
    Box("Do you want to delete the select group?", IDYES);
    m_driver->ChooseMenu(Frame(), {"&Data entries", "&Training entries..."});
    EXPECT_EQ(m_doc->GetSelectList().GetByID(m_group), nullptr);
    ASSERT_EQ(Rides().GetCount(), 1);
    EXPECT_TRUE(hills->IsMember(VEntryList::EntryAt(Rides().GetHead())->GetID()));
    EXPECT_EQ(hills->GetRevisionCount(), changes + 1);
}

// "Objects..." on the General page deletes the rides' trail, and its deletion stands although
// the sheet is cancelled: the list shows and sorts the rides without it at once.
TEST_F(EntryEditingTest, ATrailDeletedInACancelledSheetLeavesTheListAtOnce)
{
    StoredRide(VDate(1, 11, 2018));
    StoredRide(VDate(5, 11, 2018));
    m_driver->OnDialog(IDD_ENTRY_MANAGER)
        .ClickRow(IDC_ENTRIES_LIST, 0)
        .Click(IDC_ENTRIES_EDIT)
        .HeaderClick(IDC_ENTRIES_LIST, 4)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowText(IDC_ENTRIES_LIST, 0, 4), "");
            EXPECT_EQ(v.RowText(IDC_ENTRIES_LIST, 1, 4), "");
        })
        .Click(IDOK);
    m_driver->OnSheet("Edit bicycling training").Focus(IDC_GENERAL_TRAIL).Click(IDC_GENERAL_OBJECTS).Click(IDCANCEL);
    m_driver->OnDialog(IDD_OBJECTS).ClickRow(IDC_OBJECTS_LIST, 0).Click(IDC_OBJECTS_DELETE).Click(IDOK);
    m_driver->OnDialog(IDD_DELETE_OBJECT).Answer(IDOK);
    // No trail is left for the sheet to offer, so this warning follows the deletion.
    Box("Warning: No trail objects found in the database.");
    m_driver->ChooseMenu(Frame(), {"&Data entries", "&Training entries..."});
    EXPECT_EQ(m_doc->GetTrailList().GetCount(), 0);
    EXPECT_TRUE(m_doc->IsModified());
}

// The manager's list behind the sheet is painted again (a desktop without compositing repaints
// it as the sheet moves) while the objects manager is still open after deleting the ride's
// trail, and again once it returned: it shows the ride without the trail, and neither the list
// nor the sheet's trail box behind the objects manager reads anything the deletion freed,
// whether the sheet is then cancelled or accepted with another trail.
TEST_F(EntryEditingTest, TheListBehindTheSheetPaintsWithoutATrailObjectsDeleted)
{
    auto* other = new VTrail("Way");
    other->SetFlag(VTrail::flagLengthKm, TRUE);
    other->SetLength(30);
    const WORD way = m_doc->GetTrailList().Insert(other);
    for (const int close : {IDCANCEL, IDOK}) {
        SCOPED_TRACE(close);
        // The previous pass deleted "Loop", so a new one is made and its id replaces m_trail
        // before the ride is stored.
        if (!m_doc->GetTrailList().GetByID(m_trail)) {
            auto* trail = new VTrail("Loop");
            trail->SetFlag(VTrail::flagLengthKm, TRUE);
            trail->SetLength(30);
            m_trail = m_doc->GetTrailList().Insert(trail);
        }
        VEntryBiking* ride = StoredRide();
        CWnd* manager = nullptr;
        CWnd* sheetWindow = nullptr;
        m_driver->OnDialog(IDD_ENTRY_MANAGER)
            .Do([&](AfxDialogView& v) {
                manager = v.Window();
                EXPECT_EQ(v.RowText(IDC_ENTRIES_LIST, 0, 4), "Loop");
            })
            .ClickRow(IDC_ENTRIES_LIST, 0)
            .Click(IDC_ENTRIES_EDIT)
            .Do([close](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_ENTRIES_LIST, 0, 4), close == IDOK ? "Way" : ""); })
            .Click(IDOK);
        // Its checks run after the objects manager has returned: the manager's window still
        // renders, and row 0 shows no trail.
        AfxDialogScript& sheet = m_driver->OnSheet("Edit bicycling training")
                                     .Do([&](AfxDialogView& v) { sheetWindow = v.Window(); })
                                     .Focus(IDC_GENERAL_TRAIL)
                                     .Click(IDC_GENERAL_OBJECTS)
                                     .Do([&](AfxDialogView&) {
                                         ASSERT_NE(manager, nullptr);
                                         EXPECT_FALSE(AfxRenderWindow(manager).isNull());
                                         EXPECT_EQ(AfxDialogView(m_driver.get(), manager).RowText(IDC_ENTRIES_LIST, 0, 4),
                                                   "");
                                     });
        if (close == IDOK)
            sheet.Select(IDC_GENERAL_TRAIL, "Way");
        sheet.Click(close);
        m_driver->OnDialog(IDD_OBJECTS)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_OBJECTS_LIST, 0, 0), "Loop"); })
            .ClickRow(IDC_OBJECTS_LIST, 0)
            .Click(IDC_OBJECTS_DELETE)
            .Do([&](AfxDialogView&) {
                EXPECT_FALSE(AfxRenderWindow(manager).isNull());
                EXPECT_EQ(AfxDialogView(m_driver.get(), manager).RowText(IDC_ENTRIES_LIST, 0, 4), "");
                EXPECT_EQ(AfxDialogView(m_driver.get(), manager).RowText(IDC_ENTRIES_LIST, 0, 3), "Racer");
                ASSERT_NE(sheetWindow, nullptr);
                EXPECT_FALSE(AfxRenderWindow(sheetWindow).isNull());
            })
            .Click(IDOK);
        m_driver->OnDialog(IDD_DELETE_OBJECT).Answer(IDOK);
        if (close == IDOK)
            Box("Note: Both ODO before and ODO after is 0.");
        m_driver->ChooseMenu(Frame(), {"&Data entries", "&Training entries..."});
        EXPECT_EQ(m_doc->GetTrailList().GetByID(m_trail), nullptr);
        // A cancelled sheet leaves the ride with trail id 0, and an accepted one leaves the id of
        // "Way".
        EXPECT_EQ(ride->GetTrailId(), close == IDOK ? way : 0);
        Rides().DeleteEntry(ride);
    }
}

// The unselected ride is counted in "out of 2" but not shown as a row. With OptNoEntryEditing on,
// all four editing buttons are disabled.
TEST_F(EntryEditingTest, EntriesOutsideTheSelectionAreCountedButNotListed)
{
    StoredRide(VDate(1, 11, 2018))->SetSelected(FALSE);
    StoredRide(VDate(5, 11, 2018))->SetSelected(TRUE);
    m_doc->GetSetup().SetOption(VSetup::OptNoEntryEditing, TRUE);
    m_driver->OnDialog(IDD_ENTRY_MANAGER)
        .ClickRow(IDC_ENTRIES_LIST, 0)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowCount(IDC_ENTRIES_LIST), 1);
            EXPECT_EQ(v.Text(IDC_ENTRIES_STATUS), "1 bicycling training out of 2 shown, 1 selected");
            // The settings lock the editing buttons.
            for (UINT id : {IDC_ENTRIES_CREATE, IDC_ENTRIES_EDIT, IDC_ENTRIES_COPY, IDC_ENTRIES_DELETE})
                EXPECT_FALSE(v.IsEnabled(id)) << id;
        })
        .Click(IDOK);
    RunCommand(ID_DATA_TRAINING_ENTRIES);
}

// User sport slot 0 has only object and trail fields, so its list shows these columns besides date
// and exercise. Disabled swimming has no tab, so the user sport lands at tab index 4.
TEST_F(EntryEditingTest, AUserSportShowsTheColumnsOfItsFields)
{
    VUserSport& sport = m_doc->GetUserSportList(0).GetSport();
    sport.SetName("Rowing");
    sport.SetIcon(0);
    sport.SetFlag(VUserSport::fieldObject, TRUE);
    sport.SetFlag(VUserSport::fieldTrail, TRUE);
    sport.SetObjectType(8);
    m_doc->GetEntryOptionList().CreateOptions(CKiroDoc::kFirstUserSport);
    // A disabled sport has no tab.
    Options(VEntry::SportSwimming).SetFlag(VEntryOptions::FlagDisabled, TRUE);
    m_doc->BuildSportNames();
    m_driver->OnDialog(IDD_ENTRY_MANAGER)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.TabTexts(IDC_ENTRIES_TABS),
                      (std::vector<CString>{"Bicycling", "Running", "Skiing", "Weightlifting", "Rowing"}));
        })
        .SelectTab(IDC_ENTRIES_TABS, 4)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Columns(IDC_ENTRIES_LIST), (std::vector<CString>{"Date", "Object", "Trail", "Exercise"}));
            EXPECT_EQ(v.Caption(), "Training entries: Rowing");
        })
        .SelectTab(IDC_ENTRIES_TABS, 3)
        .Do([](AfxDialogView& v) {
            EXPECT_TRUE(v.IsEnabled(IDC_ENTRIES_CREATE));
            EXPECT_EQ(v.Columns(IDC_ENTRIES_LIST), (std::vector<CString>{"Date", "Rating", "Workouts", "Exercise",
                                                                         "Samples"}));
        })
        .Click(IDOK);
    RunCommand(ID_DATA_TRAINING_ENTRIES);
}

// The tabs and rows show the sport pictures of bitmap 280: a built-in sport the picture of its
// number, a user sport the one it chose, and a picture the bitmap does not have shows none.
TEST_F(EntryEditingTest, TabsAndRowsShowTheSportsPictures)
{
    StoredRide();
    const std::pair<const char*, int> userSports[] = {{"Rowing", 7}, {"Climbing", 99}};
    for (int slot = 0; slot < 2; ++slot) {
        VUserSport& sport = m_doc->GetUserSportList(slot).GetSport();
        sport.SetName(userSports[slot].first);
        sport.SetIcon(userSports[slot].second);
        m_doc->GetEntryOptionList().CreateOptions(CKiroDoc::kFirstUserSport + slot);
    }
    AddTraining<VEntryUser>(m_doc->GetUserSportList(0), VDate(3, 11, 2018), 1800);
    m_doc->BuildSportNames();
    // The picture index and whether a picture is drawn, of the tabs and of the first row.
    auto tabImages = [](AfxDialogView& v) {
        auto* tabs = static_cast<CTabCtrl*>(v.Control(IDC_ENTRIES_TABS));
        auto* bar = qobject_cast<QTabBar*>(tabs->GetWidget());
        std::vector<std::pair<int, bool>> images;
        for (int i = 0; i < tabs->GetItemCount(); ++i) {
            TCITEM item = {};
            item.mask = TCIF_IMAGE;
            tabs->GetItem(i, &item);
            images.emplace_back(item.iImage, bar && !bar->tabIcon(i).isNull());
        }
        return images;
    };
    auto rowImage = [](AfxDialogView& v) {
        auto* list = static_cast<CListCtrl*>(v.Control(IDC_ENTRIES_LIST));
        LVITEM item = {};
        item.mask = LVIF_IMAGE;
        item.iItem = 0;
        list->GetItem(&item);
        auto* tree = qobject_cast<QTreeWidget*>(list->GetWidget());
        const bool drawn = tree && tree->topLevelItemCount() > 0 &&
                           !tree->topLevelItem(0)->data(0, Qt::DecorationRole).value<QIcon>().isNull();
        return std::make_pair(item.iImage, drawn);
    };
    m_driver->OnDialog(IDD_ENTRY_MANAGER)
        .Do([&](AfxDialogView& v) {
            const std::vector<std::pair<int, bool>> expected = {{1, true}, {2, true}, {3, true},  {4, true},
                                                                {5, true}, {7, true}, {99, false}};
            EXPECT_EQ(tabImages(v), expected);
            EXPECT_EQ(rowImage(v), std::make_pair(1, true));
        })
        .SelectTab(IDC_ENTRIES_TABS, 5)
        .Do([&](AfxDialogView& v) { EXPECT_EQ(rowImage(v), std::make_pair(7, true)); })
        .Click(IDOK);
    RunCommand(ID_DATA_TRAINING_ENTRIES);
}

// With readings 100→130 and a distance of 30, nothing is asked. With the distance at 0, the
// zero-distance question comes first, then the difference warning.
TEST_F(EntryEditingTest, StoredRidesWithOdometerReadingsAreCheckedAfterOK)
{
    VEntryBiking* ride = StoredRide();
    ride->SetOdo(FALSE, 100);
    ride->SetOdo(TRUE, 130);
    // Its distance field agrees with the readings: no notice.
    m_driver->OnSheet("Edit bicycling training").Click(IDOK);
    EXPECT_EQ(m_doc->EditEntry(ride->GetID(), VEntry::SportBiking), 1);
    // No distance at all, but 30 km on the odometer.
    m_driver->OnSheet("Edit bicycling training").SetText(IDC_GENERAL_DISTANCE, "0").Click(IDOK);
    Box("The distance field is less or equal to zero\nOK to continue?", IDYES);
    Box("Warning: The is a difference between the ODO distance and the distance field.");
    EXPECT_EQ(m_doc->EditEntry(ride->GetID(), VEntry::SportBiking), 1);
}

// Each required value for bicycling is added to the new ride unset, in their order. With the
// option off, the default group does not take the ride.
TEST_F(EntryEditingTest, ANewEntryGetsTheRequiredUserValuesAndNoDefaultGroupsWithoutTheOption)
{
    Group().SetFlag(VSelectGroup::flagDefault, TRUE);
    Options().SetFlag(VEntryOptions::FlagAddToDefaultGroups, FALSE);
    for (const char* name : {"Pulse", "Mood"}) {
        auto* value = new VUserValue;
        value->SetName(name);
        value->SetValueType(VUserTypedValue::typeInteger);
        value->SetSport(VEntry::SportBiking, TRUE);
        value->SetOption(VUserValue::optRequired, TRUE);
        m_doc->GetUserValueList().Insert(value);
    }
    m_driver->OnDialog(IDD_ENTRY_MANAGER).Click(IDC_ENTRIES_CREATE).Click(IDOK);
    AfxDialogScript& sheet = m_driver->OnSheet("New bicycling training");
    FillRide(sheet);
    sheet.Click(IDOK);
    Box();
    RunCommand(ID_DATA_TRAINING_ENTRIES);
    ASSERT_EQ(Rides().GetCount(), 1);
    VEntry* ride = VEntryList::EntryAt(Rides().GetHead());
    ASSERT_EQ(ride->GetUserValues().GetSize(), 2);
    EXPECT_TRUE(ride->GetUserValues()[0].IsUnset());
    EXPECT_TRUE(ride->GetUserValues()[1].IsUnset());
    EXPECT_FALSE(Group().IsMember(ride->GetID()));
}

// Deleting the ride removes its wheel and computer usage, its puncture and its group membership,
// and marks the document modified.
TEST_F(EntryEditingTest, DeletingARideAsksAndLeavesNoUsagePunctureOrMembership)
{
    m_doc->GetSetup().SetOption(VSetup::OptConfirmDeleteEntries, TRUE);
    VEntryBiking* ride = StoredRide();
    const WORD id = ride->GetID();
    Group().SetMember(TRUE, id);
    m_doc->GetComputerList().SetUsedBy(id, m_computer[0]);
    m_doc->GetTireList().GetByID(m_tire[0][1])->AddPuncture(id, 50);
    m_driver->OnDialog(IDD_ENTRY_MANAGER)
        .ClickRow(IDC_ENTRIES_LIST, 0)
        .Click(IDC_ENTRIES_DELETE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowCount(IDC_ENTRIES_LIST), 0);
            EXPECT_EQ(v.Text(IDC_ENTRIES_STATUS), "0 bicycling trainings out of 0 shown");
        })
        .Click(IDOK);
    // The confirmation comes first and the report after it, both in the program's own box.
    Ask("You have selected 1 bicycling training entry.\nDo you want to delete them?", IDYES);
    Ask("1 training entries deleted.");
    RunCommand(ID_DATA_TRAINING_ENTRIES);
    EXPECT_TRUE(Rides().IsEmpty());
    EXPECT_FALSE(Wheel(0, 0).IsUsedBy(id));
    EXPECT_FALSE(m_doc->GetComputerList().IsUsedBy(id, m_computer[0]));
    EXPECT_LT(m_doc->GetTireList().GetByID(m_tire[0][1])->GetPunctureOdo(id), 0.0f);
    EXPECT_FALSE(Group().IsMember(id));
    EXPECT_TRUE(m_doc->IsModified());
}

// Copy adds a second row straight away; accepting the sheet keeps it as a second ride.
TEST_F(EntryEditingTest, CopyTakesTheDefaultsOfTheSelectedRide)
{
    StoredRide();
    m_driver->OnDialog(IDD_ENTRY_MANAGER)
        .ClickRow(IDC_ENTRIES_LIST, 0)
        .Click(IDC_ENTRIES_COPY)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowCount(IDC_ENTRIES_LIST), 2); })
        .Click(IDOK);
    AfxDialogScript& sheet = m_driver->OnSheet("New bicycling training");
    sheet.Do([](AfxDialogView& v) {
        // The copy brings the bike; the date and times are the user's to give.
        EXPECT_EQ(v.Items(IDC_GENERAL_OBJECT)[v.Selection(IDC_GENERAL_OBJECT)], "Racer");
    });
    sheet.Type(IDC_GENERAL_EXERCISE, "10000").Type(IDC_GENERAL_TOTAL, "10000").Click(IDOK);
    Box();
    RunCommand(ID_DATA_TRAINING_ENTRIES);
    EXPECT_EQ(Rides().GetCount(), 2);
}

// The refusals of the General page in their order: the message and the field that gets the focus.
TEST_F(EntryEditingTest, TheGeneralPageRefusesInOrder)
{
    struct Case {
        const char* name;
        std::function<void(AfxDialogScript&)> fill;
        const char* message;
        UINT focus;
    };
    auto withBike = [](AfxDialogScript& s) { s.Select(IDC_GENERAL_OBJECT, "Racer"); };
    auto withTrail = [=](AfxDialogScript& s) { withBike(s); s.Select(IDC_GENERAL_TRAIL, "Loop"); };
    auto withTraining = [=](AfxDialogScript& s) { withTrail(s); s.Select(IDC_GENERAL_TRAINING, "Endurance"); };
    auto withRating = [=](AfxDialogScript& s) { withTraining(s); s.Select(IDC_GENERAL_RATING, "Good"); };
    auto withExercise = [=](AfxDialogScript& s) { withRating(s); s.Type(IDC_GENERAL_EXERCISE, "20000"); };
    const Case cases[] = {
        {"bike", [](AfxDialogScript&) {}, "You must select a bike.",
         IDC_GENERAL_OBJECT},
        {"trail", withBike, "You must select a trail", IDC_GENERAL_TRAIL},
        {"training", withTrail, "You must select a training type", IDC_GENERAL_TRAINING},
        {"rating", withTraining, "You must select a rating", IDC_GENERAL_RATING},
        {"exercise", withRating, "Exercise time must be higher than 0.", IDC_GENERAL_EXERCISE},
        {"total", withExercise, "Total time must be higher than 0.", IDC_GENERAL_TOTAL},
        {"total below exercise", [=](AfxDialogScript& s) { withExercise(s); s.Type(IDC_GENERAL_TOTAL, "10000"); },
         "Exercise training time is greater than\ntotal training time.", IDC_GENERAL_TOTAL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_driver->OnDialog(IDD_ENTRY_MANAGER).Click(IDC_ENTRIES_CREATE).Click(IDOK);
        AfxDialogScript& sheet = m_driver->OnSheet("New bicycling training");
        c.fill(sheet);
        sheet.Click(IDOK)
            .Do([&](AfxDialogView& v) {
                // The focus is read after the refused OK, while the sheet is still open.
                CWnd* focus = CWnd::GetFocus();
                EXPECT_EQ(focus ? focus->GetDlgCtrlID() : 0, (int)c.focus);
            })
            .Click(IDCANCEL);
        Box(c.message);
        RunCommand(ID_DATA_TRAINING_ENTRIES);
        EXPECT_TRUE(Rides().IsEmpty());
    }
}

// "Recovery" has no target zones, so leaving General asks about them. During every question, the
// tab row and the shown page both still read page 0; only after the questions let the move go does
// page 1 show.
TEST_F(EntryEditingTest, TheTabRowShowsThePageThatIsShownWhileTheTargetZonesAreAsked)
{
    // A training type without zones, so that choosing it brings up the target-zone questions.
    auto* bare = new VTraining("Recovery");
    m_doc->GetTrainingList().Insert(bare);
    QTabBar* tabs = nullptr;
    CPropertySheet* sheet = nullptr;
    // The tab row and the page on show name the same page.
    auto agree = [&](int page) {
        ASSERT_TRUE(tabs && sheet);
        EXPECT_EQ(tabs->currentIndex(), page);
        auto* pages = sheet->GetWidget()->findChild<QStackedWidget*>();
        ASSERT_NE(pages, nullptr);
        EXPECT_EQ(pages->currentWidget(), sheet->GetPage(page)->GetWidget());
    };
    // A user's click on the second tab.
    auto clickSecondTab = [&](AfxDialogView& v) {
        // Clicks at the centre of the tab's rectangle, as a user would, instead of selecting the
        // page by code.
        const QPoint at = tabs->tabRect(1).center();
        m_driver->Act(v.Window()).ClickAt(AFX_IDC_TAB_CONTROL, at.x(), at.y());
    };

    m_driver->OnDialog(IDD_ENTRY_MANAGER).Click(IDC_ENTRIES_CREATE).Click(IDOK);
    AfxDialogScript& script = m_driver->OnSheet("New bicycling training");
    FillRide(script);
    script.Do([&](AfxDialogView& v) {
              sheet = dynamic_cast<CPropertySheet*>(v.Window());
              tabs = qobject_cast<QTabBar*>(v.Control(AFX_IDC_TAB_CONTROL)->GetWidget());
          })
        .Select(IDC_GENERAL_TRAINING, "Recovery")
        .Do(clickSecondTab)
        .Do([&](AfxDialogView&) { agree(0); })
        .Do(clickSecondTab)
        .Do([&](AfxDialogView&) { agree(1); })
        .Click(IDCANCEL);
    Ask("No target zones available for the given date");
    // Asked while the General page is still on show; No keeps it, Yes lets it go.
    const char* question = "No target zones available for the given date.\nOK to continue?";
    for (int answer : {IDNO, IDYES}) {
        m_driver->OnDialog(IDD_CHECK_MESSAGE_BOX)
            .Do([&, question](AfxDialogView& v) {
                EXPECT_EQ(v.Text(IDC_CHECKBOX_TEXT), question);
                agree(0);
            })
            .Answer(answer);
    }
    RunCommand(ID_DATA_TRAINING_ENTRIES);
    EXPECT_TRUE(Rides().IsEmpty());
}

// The first OK is refused by the future-date No and stays on page 0. On the second OK, Yes passes
// the date, and Yes to the swap stores max 5 / min 10 as max 10 / min 5.
TEST_F(EntryEditingTest, TheGeneralPageStoresTemperaturesCaloriesAndMarks)
{
    Options().SetFlag(VEntryOptions::FlagCheckTemperature, TRUE);
    Options().SetFlag(VEntryOptions::FlagCheckFutureDate, TRUE);
    VEntryBiking* ride = StoredRide();
    // A date after today asks; the swap of the temperatures asks, and Yes stores them swapped.
    m_driver->OnSheet("Edit bicycling training")
        .SetDate(IDC_GENERAL_DATE, 2018, 11, 20)
        .SetText(IDC_GENERAL_MAX_TEMP, "5")
        .SetText(IDC_GENERAL_MIN_TEMP, "10")
        .Check(IDC_GENERAL_DROPPED_OUT)
        .Click(IDOK)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.ActivePage(), 0); })
        .Click(IDOK);
    Box("Date is in the future.\nOK to continue?", IDNO);
    Box("Date is in the future.\nOK to continue?", IDYES);
    Box("Maximum temperature lower than minimum temperature.\nOK to swap values?", IDYES);
    Box();
    EXPECT_EQ(m_doc->EditEntry(ride->GetID(), VEntry::SportBiking), 1);
    EXPECT_EQ(ride->GetDateTime().GetDate(), VDate(20, 11, 2018));
    EXPECT_EQ(ride->GetMaxTemperature(TRUE), 10.0f);
    EXPECT_EQ(ride->GetMinTemperature(TRUE), 5.0f);
    EXPECT_TRUE(ride->TestFlag(VEntry::FlagDroppedOut));
    // The list keeps its date order.
    EXPECT_EQ(VEntryList::EntryAt(Rides().GetTail()), ride);

    // "Not available" stores 999 for both and the mark; calories of 0 are none.
    Options().SetFlag(VEntryOptions::FlagCheckFutureDate, FALSE);
    // Cleared first, so that the flag afterwards comes from the calories of 0 typed on the page.
    ride->SetFlag(VEntry::FlagNoCalories, FALSE);
    m_driver->OnSheet("Edit bicycling training")
        .Check(IDC_GENERAL_NO_TEMPERATURE)
        .SetText(IDC_GENERAL_CALORIES, "0")
        .Click(IDOK);
    Box();
    EXPECT_EQ(m_doc->EditEntry(ride->GetID(), VEntry::SportBiking), 1);
    EXPECT_TRUE(ride->TestFlag(VEntry::FlagNoTemperature));
    // "Not available" stores 999 in the temperature as well as setting the mark.
    EXPECT_EQ(ride->GetMaxTemperature(TRUE), 999.0f);
    EXPECT_TRUE(ride->TestFlag(VEntry::FlagNoCalories));
}

// The start-time field is enabled until a bike is chosen. Choosing Racer, whose properties are on,
// disables the start time and the temperatures and stores both "no" marks.
TEST_F(EntryEditingTest, TheChosenObjectsPropertiesDisableStartTimeAndTemperature)
{
    VBike* racer = m_doc->GetBikeList().GetByID(m_bike[0]);
    racer->SetPropertyState(VKiroProperty::disableStartTime, VKiroProperty::stateOn);
    racer->SetPropertyState(VKiroProperty::disableTemperature, VKiroProperty::stateOn);
    m_driver->OnDialog(IDD_ENTRY_MANAGER).Click(IDC_ENTRIES_CREATE).Click(IDOK);
    AfxDialogScript& sheet = m_driver->OnSheet("New bicycling training");
    sheet.Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDC_GENERAL_START)); });
    FillRide(sheet);
    sheet.Do([](AfxDialogView& v) {
        EXPECT_FALSE(v.IsEnabled(IDC_GENERAL_START));
        EXPECT_FALSE(v.IsEnabled(IDC_GENERAL_MAX_TEMP));
        EXPECT_FALSE(v.IsEnabled(IDC_GENERAL_NO_TEMPERATURE));
    });
    sheet.Click(IDOK);
    Box();
    RunCommand(ID_DATA_TRAINING_ENTRIES);
    ASSERT_EQ(Rides().GetCount(), 1);
    const VEntry* ride = VEntryList::EntryAt(Rides().GetHead());
    EXPECT_TRUE(ride->TestFlag(VEntry::FlagNoStartTime));
    EXPECT_TRUE(ride->TestFlag(VEntry::FlagNoTemperature));
}

// 70 km/h passes the abnormal-speed check, 75 asks; a ride kept in miles is converted by its own
// unit even under metric settings.
TEST_F(EntryEditingTest, TheAbnormalSpeedCheckConvertsByTheEntrysUnit)
{
    Options().SetFlag(VEntryOptions::FlagCheckAverageSpeed, TRUE);
    struct Case {
        BOOL miles;
        const char* distance;
        bool asks;
    };
    const Case cases[] = {{FALSE, "70", false}, {FALSE, "75", true}, {TRUE, "43.4", false}, {TRUE, "46.6", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distance);
        VEntryBiking* ride = StoredRide();
        ride->SetMetric(0, !c.miles);
        m_driver->OnSheet("Edit bicycling training").SetText(IDC_GENERAL_DISTANCE, c.distance).Click(IDOK);
        if (c.asks)
            Box("The average speed value is abnormal.\nOK to continue?", IDYES);
        Box("Note: Both ODO before and ODO after is 0.");
        EXPECT_EQ(m_doc->EditEntry(ride->GetID(), VEntry::SportBiking), 1);
        // Each case edits a fresh ride and deletes it afterwards, so the next case starts from one
        // stored ride again.
        Rides().DeleteEntry(ride);
    }
}

} // namespace
