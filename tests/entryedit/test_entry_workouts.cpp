// The Workouts page of weight-lifting entries: the exercise lines and their checks, the page's
// own checks when it is left, and weight-lifting entries made and edited through the manager and
// the calendar.
#include "document/CKiroDoc.h"
#include "core/VRating.h"
#include "entryedit/DlgPageEntryNotes.h"
#include "entryedit/DlgPageEntryWeightlifting.h"
#include "entryedit/EntryEditIds.h"
#include "entryedit/EntryPageIds.h"
#include "equipment/VTraining.h"
#include "log/VEntryOptions.h"
#include "log/VEntryWeight.h"
#include "log/VUserValue.h"
#include "res/ui/KiroResourceIds.h"
#include "tests/support/calendar_test_support.h"

using namespace calendar_test;

namespace {

// A rating and three weight-training types: "Bench" with weights of 5 to 10 kg, 1-5 sets and
// 5-12 repetitions, "Curl" with weights in pounds, and "Push-up" without weights.
class EntryWorkoutsTest : public CalendarViewTest {
protected:
    // The base fixture is set up first; the rating and the three types are then inserted into the
    // document, and the ids that Insert returns are kept for later comparisons.
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        OpenWindow();
        m_rating = m_doc->GetRatingList().Insert(new VRating("Good"));
        m_bench = AddType("Bench", 5, 10, TRUE, TRUE);
        m_curl = AddType("Curl", 5, 30, FALSE, TRUE);
        m_pushUp = AddType("Push-up", 0, 0, TRUE, FALSE);
    }

    // Only the name, the unit flag and the weight range vary between types. Every type gets 1 to 5
    // sets and 5 to 12 repetitions, so the range checks in the tests below hit the same limits for
    // each type.
    WORD AddType(const char* name, float minimum, float maximum, BOOL metric, BOOL weights)
    {
        auto* type = new VWeightTraining;
        type->SetName(name);
        type->SetMetric(metric);
        type->SetMinWeight(minimum);
        type->SetMaxWeight(maximum);
        // The weight-used value is the inverse of the parameter: 0 when the type takes weights and
        // 1 when it does not.
        type->SetWeightUsed(weights ? 0 : 1);
        type->SetMinSets(1);
        type->SetMaxSets(5);
        type->SetMinRepetitions(5);
        type->SetMaxRepetitions(12);
        return m_doc->GetTrainingList().Insert(type);
    }

    // Looks the weight-lifting options up by sport id and dereferences the result without a check,
    // so those options must already be in the list.
    VEntryOptions& Options() { return *m_doc->GetEntryOptionList().GetByID(VEntry::SportWeight); }
    VEntryWeightList& Lifts() { return m_doc->GetWeightEntryList(); }

    // A stored lift of half an hour with the rating.
    VEntryWeight* StoredLift(BOOL metric = TRUE)
    {
        // 1800 seconds is the half hour.
        auto* lift = AddTraining<VEntryWeight>(Lifts(), VDate(10, 11, 2018), 1800);
        lift->SetRating(m_rating);
        lift->SetFlag(VEntry::FlagMetricWeight, metric);
        lift->SetCount(1);
        return lift;
    }

    static VSingleWorkout* Workout(VEntryWeight* lift, int index)
    {
        // The index counts from zero. FindIndex turns it into a list position, GetAt takes the
        // element there, and WorkoutAt turns that element into the workout.
        return VEntryWeight::WorkoutAt(lift->GetWorkouts().GetAt(lift->GetWorkouts().FindIndex(index)));
    }

    // A workout line filled in: type, weight (when given), sets, reps, set time.
    static AfxDialogScript& Line(AfxDialogScript& sheet, const char* type, const char* weight, const char* sets,
                                 const char* reps, const char* setTime)
    {
        sheet.Select(IDC_WORKOUTS_TRAINING, type);
        // Pass a null weight for types without weights, such as Push-up, whose weight field is
        // disabled.
        if (weight)
            sheet.SetText(IDC_WORKOUTS_WEIGHT, weight);
        sheet.SetText(IDC_WORKOUTS_SETS, sets).SetText(IDC_WORKOUTS_REPS, reps);
        return Time(sheet, IDC_WORKOUTS_SET_TIME, setTime);
    }

    // A time typed as the user does: digits come in from the right.
    static AfxDialogScript& Time(AfxDialogScript& sheet, UINT id, const char* digits)
    {
        // Delete first empties the field, so the digits fill it from the right: "500" reads 5:00
        // and "3000" reads 30:00.
        return sheet.Key(id, VK_DELETE).Type(id, digits);
    }

    void RunCommand(UINT id) { m_driver->SendCommand(Frame(), id); }
    void Box(const char* text = nullptr, int answer = 0) { m_driver->OnMessageBox(text).Answer(answer); }

    // Type and rating ids as returned by Insert; they stay 0 until SetUp has run.
    WORD m_rating = 0, m_bench = 0, m_curl = 0, m_pushUp = 0;
};

TEST_F(EntryWorkoutsTest, ALiftMadeInTheManagerAndEditedFromTheCalendarSurvivesSaveAndOpen)
{
    AfxDialogScript& manager = m_driver->OnDialog(IDD_ENTRY_MANAGER);
    // The tab index is the sport id less one.
    manager.SelectTab(IDC_ENTRIES_TABS, VEntry::SportWeight - 1)
        .Do([](AfxDialogView& v) {
            EXPECT_TRUE(v.IsEnabled(IDC_ENTRIES_CREATE));
        })
        .Click(IDC_ENTRIES_CREATE)
        .Click(IDOK);
    // Registered before the command at the end of the test runs. It answers the sheet that opens
    // once the manager's OK is clicked.
    AfxDialogScript& sheet = m_driver->OnSheet("New weightlifting training");
    sheet.Do([](AfxDialogView& v) {
        EXPECT_EQ(v.TabTexts(AFX_IDC_TAB_CONTROL), (std::vector<CString>{"Workouts", "Notes", "Add to select groups"}));
        EXPECT_EQ(v.Columns(IDC_WORKOUTS_LIST),
                  (std::vector<CString>{"#", "Type", "Sets", "Reps", "Weight", "Time"}));
        EXPECT_EQ(v.Text(IDC_WORKOUTS_WEIGHT_UNIT), "kg");
        // Nothing to add before a type is chosen.
        EXPECT_FALSE(v.IsEnabled(IDC_WORKOUTS_ADD_END));
    });
    sheet.Select(IDC_WORKOUTS_RATING, "Good");
    // All values are inside Bench's ranges: 10 kg in 5 to 10, 3 sets in 1 to 5 and 10 reps in 5 to
    // 12. Set time "500" shows as 5:00.
    Line(sheet, "Bench", "10", "3", "10", "500").Click(IDC_WORKOUTS_ADD_END);
    // Add-at-top puts Push-up first and renumbers the rows, so Bench becomes row 2.
    Line(sheet, "Push-up", nullptr, "2", "12", "400").Click(IDC_WORKOUTS_ADD_TOP);
    sheet.Do([](AfxDialogView& v) {
            ASSERT_EQ(v.RowCount(IDC_WORKOUTS_LIST), 2);
            EXPECT_EQ(v.Row(IDC_WORKOUTS_LIST, 0), (std::vector<CString>{"1", "Push-up", "2", "12", "0.0", "4:00"}));
            EXPECT_EQ(v.Row(IDC_WORKOUTS_LIST, 1), (std::vector<CString>{"2", "Bench", "3", "10", "10", "5:00"}));
        })
        .Select(IDC_WORKOUTS_RATING, "Good");
    // "3000" is 30:00, the 1800 seconds checked below; "4000" in the total field is 40:00.
    Time(sheet, IDC_WORKOUTS_EXERCISE, "3000");
    Time(sheet, IDC_WORKOUTS_TOTAL, "4000").Click(IDOK);
    // Running the command opens the manager, and the scripts registered above run in order: first
    // the manager, then the sheet. The lift exists only after this call returns.
    RunCommand(ID_DATA_TRAINING_ENTRIES);
    ASSERT_EQ(Lifts().GetCount(), 1);
    auto* lift = static_cast<VEntryWeight*>(VEntryList::EntryAt(Lifts().GetHead()));
    const WORD id = lift->GetID();
    ASSERT_EQ(lift->GetWorkouts().GetCount(), 2);
    // Push-up is stored first because it went in at the top.
    EXPECT_EQ(Workout(lift, 0)->GetTypeId(), m_pushUp);
    EXPECT_EQ(Workout(lift, 1)->GetWeight(), 10.0f);
    EXPECT_EQ(lift->GetRating(), m_rating);
    EXPECT_EQ(lift->GetExerciseTime(), 1800.0f);

    // The calendar's edit: the second line goes up and a third is added.
    AfxDialogScript& edit = m_driver->OnSheet("Edit weightlifting training");
    // Row 1 is Bench; moving it up gives Bench, Push-up. Curl is then appended, which is the order
    // checked after reopening.
    edit.ClickRow(IDC_WORKOUTS_LIST, 1).Click(IDC_WORKOUTS_UP);
    // The entry is in kg. 12 kg falls inside Curl's 5 to 30 pounds (about 2.3 to 13.6 kg), so the
    // line is accepted.
    Line(edit, "Curl", "12", "1", "5", "100").Click(IDC_WORKOUTS_ADD_END).Click(IDOK);
    // EditEntry returns 1 when the sheet closes with OK and 0 when it is cancelled, as in the
    // cancel test below.
    EXPECT_EQ(m_doc->EditEntry(id, VEntry::SportWeight), 1);
    lift = Lifts().GetByID(id);
    ASSERT_EQ(lift->GetWorkouts().GetCount(), 3);

    const CString path = Path("lifts.kdb");
    ASSERT_TRUE(m_doc->OnSaveDocument(path));
    // A separate document opened from the saved file, so the checks read only what was written to
    // disk.
    CKiroDoc reopened;
    ASSERT_TRUE(reopened.OnOpenDocument(path));
    VEntryWeight* stored = reopened.GetWeightEntryList().GetByID(id);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->GetWorkouts().GetCount(), 3);
    const WORD types[] = {m_bench, m_pushUp, m_curl};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Workout(stored, i)->GetTypeId(), types[i]) << i;
        // Sequence numbers count from 1 and follow the order of the lines after the edit.
        EXPECT_EQ(Workout(stored, i)->GetSeqNo(), i + 1) << i;
    }
}

TEST_F(EntryWorkoutsTest, WeightsAreCheckedAgainstTheTypesLimitsInTheEntrysUnit)
{
    // The entry is in pounds, so the type limits and the unit label are shown in pounds.
    VEntryWeight* lift = StoredLift(FALSE);
    AfxDialogScript& sheet = m_driver->OnSheet("Edit weightlifting training");
    sheet.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_WORKOUTS_WEIGHT_UNIT), "pound"); });
    // Bench takes 5 to 10 kg: 11.02 to 22.05 pounds.
    Line(sheet, "Bench", "22.0", "1", "5", "100").Click(IDC_WORKOUTS_ADD_END);
    // 10 kg is 22.05 pounds, yet 22.1 is refused; the message shows the limits with one decimal.
    sheet.SetText(IDC_WORKOUTS_WEIGHT, "22.1").Click(IDC_WORKOUTS_ADD_END);
    Box("Weight value is out of range.\nValue must be within 11.0 and 22.0 pound.");
    // 5 kg is 11.02 pounds, so 11.0 lies below the true lower limit even though the message prints
    // it as 11.0. The refused line stays filled in, so only the weight has to be typed again.
    sheet.SetText(IDC_WORKOUTS_WEIGHT, "11.0").Click(IDC_WORKOUTS_ADD_END);
    Box("Weight value is out of range.\nValue must be within 11.0 and 22.0 pound.");
    sheet.SetText(IDC_WORKOUTS_WEIGHT, "11.1").Click(IDC_WORKOUTS_ADD_END);
    // Push-up uses no weights: the field is off and the line weighs nothing.
    sheet.Select(IDC_WORKOUTS_TRAINING, "Push-up").Do([](AfxDialogView& v) {
        EXPECT_FALSE(v.IsEnabled(IDC_WORKOUTS_WEIGHT));
        EXPECT_FALSE(v.IsEnabled(IDC_WORKOUTS_WEIGHT_UNIT));
    });
    // The line is added with weight 0, as the fourth check at the end shows.
    sheet.Click(IDC_WORKOUTS_ADD_END);
    // Curl is kept in pounds: its limits stand as they are.
    Line(sheet, "Curl", "30", "1", "5", "100").Click(IDC_WORKOUTS_ADD_END);
    // Sets outside the type's range become its nearest limit when the type changes.
    Line(sheet, "Push-up", nullptr, "5", "12", "100").Do([](AfxDialogView& v) {
        EXPECT_EQ(v.Text(IDC_WORKOUTS_SETS), "5");
    });
    // An emptied count is no count of the type's range.
    sheet.SetText(IDC_WORKOUTS_SETS, "").Click(IDC_WORKOUTS_ADD_END);
    Box("Sets value is out of range.\nValue must be within 1 and 5.");
    sheet.Click(IDOK);
    EXPECT_EQ(m_doc->EditEntry(lift->GetID(), VEntry::SportWeight), 1);
    lift = Lifts().GetByID(lift->GetID());
    ASSERT_EQ(lift->GetWorkouts().GetCount(), 4);
    EXPECT_FLOAT_EQ(Workout(lift, 0)->GetWeight(), 22.0f);
    EXPECT_FLOAT_EQ(Workout(lift, 1)->GetWeight(), 11.1f);
    EXPECT_EQ(Workout(lift, 2)->GetWeight(), 0.0f);
    EXPECT_FLOAT_EQ(Workout(lift, 3)->GetWeight(), 30.0f);
}

// A lift's sheet starts on the Workouts page, and its OK waits too until the required
// user-defined values are confirmed.
TEST_F(EntryWorkoutsTest, ANewLiftWaitsForItsRequiredValuesBeforeOK)
{
    // An integer value that is required for weight lifting. The sheet's OK stays disabled until
    // the value is set.
    auto* mood = new VUserValue;
    mood->SetName("Mood");
    mood->SetValueType(VUserTypedValue::typeInteger);
    mood->SetSport(VEntry::SportWeight, TRUE);
    mood->SetOption(VUserValue::optRequired, TRUE);
    m_doc->GetUserValueList().Insert(mood);
    // Called after the insert and before the sheet opens.
    m_doc->GetUserValueList().CountPerSport();
    m_driver->OnDialog(IDD_ENTRY_MANAGER)
        .SelectTab(IDC_ENTRIES_TABS, VEntry::SportWeight - 1)
        .Click(IDC_ENTRIES_CREATE)
        .Click(IDOK);
    AfxDialogScript& sheet = m_driver->OnSheet("New weightlifting training");
    sheet.Do([](AfxDialogView& v) {
        EXPECT_EQ(v.TabTexts(AFX_IDC_TAB_CONTROL)[0], "Workouts");
        // OK is disabled on the first page too, not only on the page that holds the value.
        EXPECT_FALSE(v.IsEnabled(IDOK));
    });
    sheet.Select(IDC_WORKOUTS_RATING, "Good");
    Line(sheet, "Push-up", nullptr, "2", "12", "400").Click(IDC_WORKOUTS_ADD_END);
    Time(sheet, IDC_WORKOUTS_EXERCISE, "3000");
    Time(sheet, IDC_WORKOUTS_TOTAL, "4000")
        .Select(AFX_IDC_TAB_CONTROL, "User-defined information")
        .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDOK)); })
        .ClickRow(IDC_USERVAL_LIST, 0)
        .Click(IDC_USERVAL_EDIT)
        .SetText(IDC_USERVAL_VALUE, "4")
        .Click(IDC_USERVAL_UPDATE)
        .Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDOK)); })
        .Click(IDOK);
    // The same command as in the first test, reached through the menu instead.
    m_driver->ChooseMenu(Frame(), {"&Data entries", "&Training entries..."});
    ASSERT_EQ(Lifts().GetCount(), 1);
    const WORD id = VEntryList::EntryAt(Lifts().GetHead())->GetID();

    std::unique_ptr<CKiroDoc> reopened = SavedAndReopened("valued.kdb");
    const VEntryWeight* stored = reopened->GetWeightEntryList().GetByID(id);
    ASSERT_NE(stored, nullptr);
    ASSERT_EQ(stored->GetUserValues().GetSize(), 1);
    EXPECT_EQ(stored->GetUserValues()[0].GetValue().GetInt(), 4);
    // The confirmed value is stored as set, not just as the number 4.
    EXPECT_FALSE(stored->GetUserValues()[0].IsUnset());
}

TEST_F(EntryWorkoutsTest, LinesMoveAreEditedInPlaceAndDeleted)
{
    VEntryWeight* lift = StoredLift();
    // Each line has 1 set and 5 reps, inside every type's ranges.
    for (WORD type : {m_bench, m_pushUp, m_curl}) {
        auto* workout = new VSingleWorkout;
        workout->SetTypeId(type);
        workout->SetSets(1);
        workout->SetReps(5);
        lift->GetWorkouts().AddTail(workout);
    }
    // A type that no longer exists.
    Workout(lift, 2)->SetTypeId(999);
    AfxDialogScript& sheet = m_driver->OnSheet("Edit weightlifting training");
    // Reads column 1, the Type column, from every row in order.
    auto types = [](std::vector<CString> expected) {
        return [expected](AfxDialogView& v) {
            std::vector<CString> shown;
            for (int row = 0; row < v.RowCount(IDC_WORKOUTS_LIST); ++row)
                shown.push_back(v.RowText(IDC_WORKOUTS_LIST, row, 1));
            EXPECT_EQ(shown, expected);
        };
    };
    auto buttons = [](bool up, bool down) {
        return [=](AfxDialogView& v) {
            EXPECT_EQ(v.IsEnabled(IDC_WORKOUTS_UP), up);
            EXPECT_EQ(v.IsEnabled(IDC_WORKOUTS_DOWN), down);
        };
    };
    // With no row selected Edit is disabled. On the first row Up is disabled, and on the last row
    // Down is disabled.
    sheet.Do(types({"Bench", "Push-up", "*ERROR*"}))
        .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_WORKOUTS_EDIT)); })
        .ClickRow(IDC_WORKOUTS_LIST, 0)
        .Do(buttons(false, true))
        .ClickRow(IDC_WORKOUTS_LIST, 2)
        .Do(buttons(true, false))
        .ClickRow(IDC_WORKOUTS_LIST, 1)
        .Click(IDC_WORKOUTS_UP)
        .Do(types({"Push-up", "Bench", "*ERROR*"}))
        .Do(buttons(false, true))
        .Click(IDC_WORKOUTS_DOWN)
        .Do(types({"Bench", "Push-up", "*ERROR*"}))
        // Edit loads the line; the add buttons wait until another row is chosen.
        .ClickRow(IDC_WORKOUTS_LIST, 0)
        .Click(IDC_WORKOUTS_EDIT)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_WORKOUTS_TRAINING), "Bench");
            EXPECT_FALSE(v.IsEnabled(IDC_WORKOUTS_ADD_END));
            EXPECT_FALSE(v.IsEnabled(IDC_WORKOUTS_ADD_TOP));
            EXPECT_TRUE(v.IsEnabled(IDC_WORKOUTS_REPLACE));
        })
        .SetText(IDC_WORKOUTS_WEIGHT, "8")
        .SetText(IDC_WORKOUTS_SETS, "4")
        .Type(IDC_WORKOUTS_SET_TIME, "30")
        .Click(IDC_WORKOUTS_REPLACE)
        .Do(types({"Bench", "Push-up", "*ERROR*"}))
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowText(IDC_WORKOUTS_LIST, 0, 2), "4");
            EXPECT_EQ(v.RowText(IDC_WORKOUTS_LIST, 0, 4), "8");
            EXPECT_TRUE(v.IsEnabled(IDC_WORKOUTS_ADD_END));
            EXPECT_FALSE(v.IsEnabled(IDC_WORKOUTS_REPLACE));
        })
        .ClickRow(IDC_WORKOUTS_LIST, 2)
        .Click(IDC_WORKOUTS_DELETE);
    // Answering No keeps the row; the delete is then repeated and answered Yes.
    Box("Do you want to delete\nthe selected training?", IDNO);
    sheet.Do(types({"Bench", "Push-up", "*ERROR*"})).Click(IDC_WORKOUTS_DELETE);
    Box(nullptr, IDYES);
    sheet.Do(types({"Bench", "Push-up"})).Do([](AfxDialogView& v) {
        // Delete is disabled once the deleted row leaves no selection.
        EXPECT_FALSE(v.IsEnabled(IDC_WORKOUTS_DELETE));
    });
    sheet.Click(IDOK);
    EXPECT_EQ(m_doc->EditEntry(lift->GetID(), VEntry::SportWeight), 1);
    lift = Lifts().GetByID(lift->GetID());
    ASSERT_EQ(lift->GetWorkouts().GetCount(), 2);
    EXPECT_EQ(Workout(lift, 0)->GetSets(), 4);
    EXPECT_EQ(Workout(lift, 0)->GetWeight(), 8.0f);
    EXPECT_EQ(Workout(lift, 1)->GetTypeId(), m_pushUp);
}

TEST_F(EntryWorkoutsTest, LeavingThePageChecksSetTimesAndMarksMissingCalories)
{
    // Calories are turned on in the options. The flag is cleared on the lift so that the final
    // check proves leaving the page sets it.
    Options().SetFlag(VEntryOptions::FlagCalories, TRUE);
    VEntryWeight* lift = StoredLift();
    lift->SetFlag(VEntry::FlagNoCalories, FALSE);
    AfxDialogScript& sheet = m_driver->OnSheet("Edit weightlifting training");
    // 20 minutes of sets in a workout of 20 minutes and one second less.
    Line(sheet, "Push-up", nullptr, "1", "5", "2000").Click(IDC_WORKOUTS_ADD_END);
    // 19:59 is 1199 seconds, one less than the sets' total, so OK shows the error and the sheet
    // stays open.
    Time(sheet, IDC_WORKOUTS_EXERCISE, "1959");
    Time(sheet, IDC_WORKOUTS_TOTAL, "3000").Click(IDOK);
    Box("Error: Total set time is higher than exercise time.");
    // 20:00 equals the set time and passes. Calories of 0 make the entry be marked as having no
    // calories.
    Time(sheet, IDC_WORKOUTS_EXERCISE, "2000").SetText(IDC_WORKOUTS_CALORIES, "0").Click(IDOK);
    EXPECT_EQ(m_doc->EditEntry(lift->GetID(), VEntry::SportWeight), 1);
    lift = Lifts().GetByID(lift->GetID());
    EXPECT_EQ(lift->GetExerciseTime(), 1200.0f);
    EXPECT_TRUE(lift->TestFlag(VEntry::FlagNoCalories));

    // Cancel keeps the stored lines.
    AfxDialogScript& cancelled = m_driver->OnSheet("Edit weightlifting training");
    cancelled.ClickRow(IDC_WORKOUTS_LIST, 0).Click(IDC_WORKOUTS_DELETE);
    Box(nullptr, IDYES);
    cancelled.Click(IDCANCEL);
    // Cancel returns 0 and leaves the stored lift with its one line, even though a line was
    // deleted in the sheet.
    EXPECT_EQ(m_doc->EditEntry(lift->GetID(), VEntry::SportWeight), 0);
    EXPECT_EQ(Lifts().GetByID(lift->GetID())->GetWorkouts().GetCount(), 1);
}

TEST_F(EntryWorkoutsTest, TheNotesPageCountsEveryKeystrokeAndStoresTheTextWhenLeft)
{
    VEntryWeight* lift = StoredLift();
    lift->SetDescription(CString('x', 1200));
    AfxDialogScript& sheet = m_driver->OnSheet("Edit weightlifting training");
    // Page 1 is Notes, and the counter starts at the stored length. Ctrl+End puts the caret at the
    // end, "ab" adds 2 characters and the backspace removes 1, leaving 1201.
    sheet.SelectPage(1)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_NOTES_COUNT), "1200"); })
        .Keys(IDC_NOTES_TEXT, "Ctrl+End")
        .Type(IDC_NOTES_TEXT, "ab")
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_NOTES_COUNT), "1202"); })
        .Type(IDC_NOTES_TEXT, "\b")
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_NOTES_COUNT), "1201"); })
        .SelectPage(0)
        .Click(IDOK);
    EXPECT_EQ(m_doc->EditEntry(lift->GetID(), VEntry::SportWeight), 1);
    // Going back to page 0 before OK leaves the Notes page, which is when the text is stored.
    EXPECT_EQ(Lifts().GetByID(lift->GetID())->GetDescription().GetLength(), 1201);
}

} // namespace
