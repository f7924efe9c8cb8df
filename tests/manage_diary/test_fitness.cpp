// The fitness entries manager, its editor and the field options: the columns per switch set,
// the fields the switches enable, the editor's refusals in their order and the 12-hour clock,
// the duplicate question that reopens the editor, several rows edited in turn, an entry kept in
// its own units, and the switches the options dialog writes.
#include <string>

#include "log/VFitness.h"
#include "manage/diary/DlgCtrlFitness.h"
#include "manage/diary/DlgEditFitness.h"
#include "manage/diary/DlgFitnessOption.h"
#include "manage/diary/FitnessIds.h"
#include "select/DiaryEditIds.h"
#include "tests/manage_diary/account_test_support.h"

using namespace diary_test;

namespace {

// The texts of the two questions the editor asks before OK goes through; tests that expect one
// queue it with Box, in the order the editor asks.
const char* const kFuture = "Date is in the future.\nOK to continue?";
const char* const kEmptyNotes = "Warning: No notes text given.\nOK to continue?";

// Every field control of the editor with the switch that enables it.
const std::pair<UINT, int> kFieldSwitches[] = {
    {IDC_EDIT_FITNESS_RESTING_RATE, 0}, {IDC_EDIT_FITNESS_THRESHOLD, 1}, {IDC_EDIT_FITNESS_WEIGHT, 2},
    {IDC_EDIT_FITNESS_VO2MAX, 3},       {IDC_EDIT_FITNESS_BODY_FAT, 4},  {IDC_EDIT_FITNESS_CHEST, 5},
    {IDC_EDIT_FITNESS_RIGHT_CALF, 5},   {IDC_EDIT_FITNESS_DIASTOLIC, 6}, {IDC_EDIT_FITNESS_SYSTOLIC, 6},
    {IDC_EDIT_FITNESS_CHOLESTEROL, 7},  {IDC_EDIT_FITNESS_HDL, 7},
};

// The fixture keeps a fitness list and a switch array with one byte per group. The run helpers
// pass these, together with the base fixture's groups, setup and values, to the dialogs, so each
// test's queued scripts act on this state.
class FitnessTest : public AccountFixture {
protected:
    void SetUp() override
    {
        AccountFixture::SetUp();
        // Every test starts with all eight groups switched on; tests that need fewer call
        // SetSwitches again before any dialog runs.
        SetSwitches({0, 1, 2, 3, 4, 5, 6, 7});
    }
    void TearDown() override
    {
        // Empties the list, which holds the records AddFitness allocated, before the base fixture
        // tears down.
        m_fitness.DeleteAll();
        AccountFixture::TearDown();
    }

    void SetSwitches(std::initializer_list<int> on)
    {
        // Sizing comes first, so a shorter array (such as the two-entry one in the options test)
        // is grown before it is written. Every entry is then cleared so only the listed groups are
        // 1; for example, {0, 7} leaves just entries 0 and 7 set.
        m_switches.SetSize(VFitness::UsedGroups);
        for (int i = 0; i < VFitness::UsedGroups; ++i)
            m_switches[i] = 0;
        for (int group : on)
            m_switches[group] = 1;
    }
    // Adds a record Day(offset) days from today at seconds past midnight; for example, (-1, 7 *
    // 3600 + 1800) lists as 13.11.18 07:30. Rate and weight default to 0.
    VFitness* AddFitness(int offset, float seconds, const char* notes, WORD rate = 0, float weight = 0)
    {
        auto* record = new VFitness;
        record->SetDateTime(VDateTime(Day(offset), seconds));
        record->SetNotes(notes);
        record->SetRestingRate(rate);
        record->SetWeight(weight);
        m_fitness.Add(record);
        return record;
    }
    // Runs the manager modally over the fixture's state, playing the scripts queued before the
    // call, and reports whether anything changed. The calendar date is fixed so runs repeat.
    BOOL RunManager()
    {
        DlgCtrlFitness dialog;
        dialog.m_pFitness = &m_fitness;
        dialog.m_pSwitches = &m_switches;
        dialog.m_pGroups = &m_groups;
        dialog.m_pSetup = &m_setup;
        dialog.m_pValues = &m_values;
        dialog.m_dateCalendar = VDate(1, 1, 2018);
        dialog.DoModal();
        return dialog.IsModified();
    }
    // Queue scripts for the next manager or editor dialog with these ids; tests queue them in the
    // order the dialogs open.
    AfxDialogScript& Manager() { return m_driver.OnDialog(IDD_FITNESS_ENTRIES); }
    AfxDialogScript& Editor() { return m_driver.OnDialog(IDD_EDIT_FITNESS); }
    // Returns the first record whose notes equal the text, or nullptr, so tests can find records
    // whatever order the list keeps.
    VFitness* WithNotes(const char* notes) const
    {
        for (POSITION pos = m_fitness.GetHeadPosition(); pos;) {
            VFitness* record = VFitnessList::FitnessAt(m_fitness.GetNext(pos));
            if (record->GetNotes() == notes)
                return record;
        }
        return nullptr;
    }

    VFitnessList m_fitness;
    CByteArray m_switches;
};

// In these cases the list shows no more than three value columns. With all groups on, only rate,
// weight and threshold appear, and {0, 1, 2, 4} gives the same three, so the fat column gives way.
// {3, 4, 6} shows VO2 and fat, because blood pressure has no column.
TEST_F(FitnessTest, TheValueColumnsFollowTheSwitchesAndTheFieldsTheirGroups)
{
    struct Case {
        std::initializer_list<int> on;
        std::vector<CString> columns;
    };
    const Case cases[] = {
        {{0, 1, 2, 3, 4, 5, 6, 7}, {"Date", "R. rate", "Weight", "AT", "Notes"}},
        {{0, 1, 2, 4}, {"Date", "R. rate", "Weight", "AT", "Notes"}},
        {{3, 4, 6}, {"Date", "VO2", "% fat", "Notes"}},
        {{}, {"Date", "Notes"}},
    };
    // One entry with a rate and a weight; the check after the loop opens it with every switch off.
    AddFitness(-1, 7 * 3600, "Morning", 48, 72.5f);
    for (const Case& c : cases) {
        SetSwitches(c.on);
        // A vector copy of the switch list that the lambda captures by value and searches.
        std::vector<int> on(c.on);
        Manager()
            .Do([&c](AfxDialogView& v) { EXPECT_EQ(v.Columns(IDC_FITNESS_LIST), c.columns); })
            .Click(IDC_FITNESS_CREATE)
            .Click(IDOK);
        // A new entry: exactly the fields of the switches that are on.
        Editor()
            .Do([on](AfxDialogView& v) {
                // Each field is enabled exactly when its group is on; chest and right calf share
                // group 5, as do the two pressures group 6, so each pair follows one switch.
                for (auto [id, group] : kFieldSwitches)
                    EXPECT_EQ(v.IsEnabled(id), std::find(on.begin(), on.end(), group) != on.end()) << id;
            })
            .Click(IDCANCEL);
        // Cancel in the editor leaves the single entry unchanged for the next case.
        RunManager();
    }
    // With every switch off an entry's own values still show enabled.
    Manager().ClickRow(IDC_FITNESS_LIST, 0).Click(IDC_FITNESS_EDIT).Click(IDOK);
    // The loop's last case left every switch off, yet rate 48 and weight 72.5 still enable their
    // fields, while the empty threshold and chest stay disabled.
    Editor()
        .Do([](AfxDialogView& v) {
            EXPECT_TRUE(v.IsEnabled(IDC_EDIT_FITNESS_RESTING_RATE));
            EXPECT_TRUE(v.IsEnabled(IDC_EDIT_FITNESS_WEIGHT));
            EXPECT_FALSE(v.IsEnabled(IDC_EDIT_FITNESS_THRESHOLD));
            EXPECT_FALSE(v.IsEnabled(IDC_EDIT_FITNESS_CHEST));
            EXPECT_EQ(v.Text(IDC_EDIT_FITNESS_WEIGHT), "72.5");
        })
        .Click(IDCANCEL);
    // Only a cancelled edit ran, so the manager reports no change.
    EXPECT_FALSE(RunManager());
    EXPECT_EQ(m_fitness.GetCount(), 1);
}

TEST_F(FitnessTest, RowsCountLineAndButtonsFollowTheSelection)
{
    // The weight 72.46 is shown rounded to 72.5 and the VO2 as 55.50; the row's time shows the
    // 12-hour form.
    AddFitness(-1, 7 * 3600 + 1800, "Morning", 48, 72.46f)->SetVO2Max(55.5f);
    AddFitness(-2, 19 * 3600, "Evening", 52, 73.0f);
    // An unselected record is counted but not shown, hence "2 ... out of 3".
    AddFitness(-3, 0, "Hidden")->SetSelected(0);
    // The columns become rate, weight and VO2, which puts the notes in column 4. Sorting on the
    // rate column puts 48 before 52, so Morning comes first.
    SetSwitches({0, 2, 3});
    Manager()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Fitness entries");
            EXPECT_EQ(v.Text(IDC_FITNESS_COUNT), "2 fitness entries shown out of 3");
            // Newest first; the weight with one decimal, VO2 with two.
            EXPECT_EQ(v.Row(IDC_FITNESS_LIST, 0), (std::vector<CString>{"13.11.18 07:30:00 am", "48", "72.5",
                                                                         "55.50", "Morning"}));
            EXPECT_EQ(v.RowText(IDC_FITNESS_LIST, 1, 3), "0.00");
            // With no row selected, only Create is enabled.
            for (UINT id : {IDC_FITNESS_COPY, IDC_FITNESS_EDIT, IDC_FITNESS_DELETE})
                EXPECT_FALSE(v.IsEnabled(id)) << id;
            EXPECT_TRUE(v.IsEnabled(IDC_FITNESS_CREATE));
        })
        .HeaderClick(IDC_FITNESS_LIST, 1)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_FITNESS_LIST, 0, 4), "Morning"); })
        .ClickRow(IDC_FITNESS_LIST, 0)
        .Do([](AfxDialogView& v) {
            // One selected row enables copy, edit and delete.
            EXPECT_EQ(v.Text(IDC_FITNESS_COUNT), "2 fitness entries shown out of 3, 1 selected");
            for (UINT id : {IDC_FITNESS_COPY, IDC_FITNESS_EDIT, IDC_FITNESS_DELETE})
                EXPECT_TRUE(v.IsEnabled(id)) << id;
        })
        .Keys(IDC_FITNESS_LIST, "Shift+Down")
        .Do([](AfxDialogView& v) {
            // Two selected rows still allow edit, which runs on each row in turn, but not copy.
            EXPECT_FALSE(v.IsEnabled(IDC_FITNESS_COPY));
            EXPECT_TRUE(v.IsEnabled(IDC_FITNESS_EDIT));
        })
        .Key(IDC_FITNESS_LIST, VK_DELETE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_FITNESS_COUNT), "0 fitness entries shown out of 1"); })
        .Click(IDOK);
    // Answers Yes to the question raised by the Delete key, which removes both shown rows.
    Box("Do you want to delete\nthe selected fitness records?", IDYES);
    EXPECT_TRUE(RunManager());
    // Only the hidden record is left.
    EXPECT_EQ(m_fitness.GetCount(), 1);
    // "Close" kept the sort column.
    EXPECT_EQ(m_values.GetInt(1016, 3, -1), 1);
}

// The four integer fields take 0 to 65535; a bigger number would have wrapped in its 16 bits.
TEST_F(FitnessTest, TheEditorRefusesInOrderAndTakesTheTwelveHourClock)
{
    // Novice mode and the 12-hour clock are on for this editor run.
    m_setup.SetOption(VSetup::OptNoviceUser, TRUE);
    m_setup.SetOption(VSetup::Opt24HourClock, FALSE);
    // A record dated today at midnight, edited directly without the manager.
    VFitness record;
    record.SetDateTime(VDateTime(kToday, 0));
    DlgEditFitness editor;
    editor.m_pGroups = &m_groups;
    editor.m_pSwitches = &m_switches;
    editor.m_setup = m_setup;
    editor.SetRecord(&record);
    // Builds a script step that checks which control holds the focus after a refused OK.
    const auto focusIs = [](UINT id) { return [id](AfxDialogView&) { EXPECT_EQ(FocusedId(), id); }; };
    Editor()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Fitness entry");
            EXPECT_EQ(v.Text(IDC_EDIT_FITNESS_WEIGHT_UNIT), "kg");
            EXPECT_EQ(v.Text(IDC_EDIT_FITNESS_RIGHT_CALF_UNIT), "cm");
        })
        .SetText(IDC_EDIT_FITNESS_SYSTOLIC, "65536")
        .Click(IDOK)
        .SetText(IDC_EDIT_FITNESS_SYSTOLIC, "120")
        .SetText(IDC_EDIT_FITNESS_RESTING_RATE, "48")
        .SetText(IDC_EDIT_FITNESS_WEIGHT, "72.5")
        .SetDate(IDC_EDIT_FITNESS_DATE, 2018, 11, 20)
        .Click(IDOK)
        .Do(focusIs(IDC_EDIT_FITNESS_DATE))
        .SetDate(IDC_EDIT_FITNESS_DATE, 2018, 11, 13)
        .Key(IDC_EDIT_FITNESS_TIME, VK_DELETE)
        .Type(IDC_EDIT_FITNESS_TIME, "175")
        .Click(IDOK)
        .Do(focusIs(IDC_EDIT_FITNESS_TIME))
        .Key(IDC_EDIT_FITNESS_TIME, VK_DELETE)
        .Type(IDC_EDIT_FITNESS_TIME, "130p")
        .Click(IDOK)
        .Do(focusIs(IDC_EDIT_FITNESS_NOTES))
        .Click(IDOK);
    // The answers are used in order. 65536 fails the integer check. The future date 20.11.2018
    // gets No, and focus returns to the date. "175" cannot be read as a time, so focus goes to the
    // time. The empty notes question gets No, then Yes.
    Box("Please enter an integer between 0 and 65535.");
    Box(kFuture, IDNO);
    Box("Error reading  time.");
    Box(kEmptyNotes, IDNO);
    Box(kEmptyNotes, IDYES);
    EXPECT_EQ(editor.DoModal(), IDOK);
    // "130p" reads as 1:30 pm, so the time is 13 * 3600 + 30 * 60 = 48600 seconds on 13.11.2018.
    EXPECT_EQ(record.GetDateTime(), VDateTime(VDate(13, 11, 2018), 13 * 3600 + 30 * 60));
    EXPECT_EQ(record.GetRestingRate(), 48);
    EXPECT_EQ(record.GetSystolic(), 120);
    // The weight is kept as typed, in the kilograms the unit label showed.
    EXPECT_FLOAT_EQ(record.GetRawWeight(), 72.5f);
    // The future question and the time error both carry the warning icon.
    EXPECT_EQ(m_driver.MessageBoxes()[1].type & MB_ICONMASK, (UINT)MB_ICONWARNING);
    EXPECT_EQ(m_driver.MessageBoxes()[2].type & MB_ICONMASK, (UINT)MB_ICONWARNING);
}

TEST_F(FitnessTest, ASecondEntryAtTheSameMomentAsksAndCancelEditsAgain)
{
    // Duplicate checking and the 24-hour clock are on, so "900" typed below reads as 09:00.
    m_setup.SetOption(VSetup::OptCheckDuplicateFitness, TRUE);
    m_setup.SetOption(VSetup::Opt24HourClock, TRUE);
    // The source entry is at 08:00; each Copy click opens the editor on a copy of it.
    AddFitness(-1, 8 * 3600, "First");
    // The date in the question is the source's day.
    const char* const duplicate = "Two or more fitness entries exist for date '13.11.18'.";
    Manager()
        .ClickRow(IDC_FITNESS_LIST, 0)
        .Click(IDC_FITNESS_COPY)
        .Click(IDC_FITNESS_COPY)
        .Click(IDC_FITNESS_COPY)
        .Click(IDOK);
    // Another time of the day is no duplicate.
    Editor()
        .Key(IDC_EDIT_FITNESS_TIME, VK_DELETE)
        .Type(IDC_EDIT_FITNESS_TIME, "900")
        .SetText(IDC_EDIT_FITNESS_NOTES, "Later")
        .Click(IDOK);
    // The same moment: Cancel reopens the editor, whose Cancel drops the new entry ...
    Editor().SetText(IDC_EDIT_FITNESS_NOTES, "Twin")
        .Click(IDOK);
    // Cancel on the duplicate question returns to the editor with the typed notes still there.
    Box(duplicate, IDCANCEL);
    Editor().Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_EDIT_FITNESS_NOTES), "Twin"); }).Click(IDCANCEL);
    // ... and OK keeps it.
    Editor().SetText(IDC_EDIT_FITNESS_NOTES, "Kept twin").Click(IDOK);
    // OK on the question keeps the copy at the source's moment.
    Box(duplicate, IDOK);
    EXPECT_TRUE(RunManager());
    // First, Later and Kept twin remain; Twin was dropped.
    EXPECT_EQ(m_fitness.GetCount(), 3);
    EXPECT_NE(WithNotes("Later"), nullptr);
    EXPECT_EQ(WithNotes("Twin"), nullptr);
    ASSERT_NE(WithNotes("Kept twin"), nullptr);
    EXPECT_EQ(WithNotes("Kept twin")->GetDateTime(), WithNotes("First")->GetDateTime());
}

TEST_F(FitnessTest, EditRunsOnEverySelectedRowAndCancelSkipsOnlyThatOne)
{
    // The list shows newest first, so One is row 0 and the editors open on One, Two and Three in
    // turn.
    AddFitness(-1, 0, "One", 50);
    AddFitness(-2, 0, "Two", 51);
    AddFitness(-3, 0, "Three", 52);
    Manager()
        .ClickRow(IDC_FITNESS_LIST, 0)
        .Keys(IDC_FITNESS_LIST, "Shift+Down, Shift+Down")
        .Click(IDC_FITNESS_EDIT)
        .Click(IDOK);
    Editor().Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_EDIT_FITNESS_NOTES), "One"); })
        .SetText(IDC_EDIT_FITNESS_RESTING_RATE, "40")
        .Click(IDOK);
    // Cancel in the second editor leaves Two's rate at 51, and the third editor still opens.
    Editor().SetText(IDC_EDIT_FITNESS_RESTING_RATE, "41").Click(IDCANCEL);
    Editor().Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_EDIT_FITNESS_NOTES), "Three"); })
        .SetText(IDC_EDIT_FITNESS_RESTING_RATE, "42")
        .Click(IDOK);
    EXPECT_TRUE(RunManager());
    EXPECT_EQ(WithNotes("One")->GetRestingRate(), 40);
    EXPECT_EQ(WithNotes("Two")->GetRestingRate(), 51);
    EXPECT_EQ(WithNotes("Three")->GetRestingRate(), 42);
}

// A copy as well: the editor shows and reads the entry's own units, which stay.
TEST_F(FitnessTest, AnEntryInPoundsIsEditedInPoundsAndKeepsItsUnits)
{
    // 160 is stored raw, with unit flags 0 for weight and width; the editor shows these as pound
    // and inch. The waist is 32.
    VFitness* pounds = AddFitness(-1, 0, "Pounds", 0, 160.0f);
    pounds->SetUnitFlag(VSetup::UnitWeight, 0);
    pounds->SetUnitFlag(VSetup::UnitWidth, 0);
    pounds->SetRawSize(VFitness::SizeWaist, 32.0f);
    // Duplicate checking is off because the copy keeps the source's moment.
    m_setup.SetOption(VSetup::OptCheckDuplicateFitness, FALSE);
    const auto inPounds = [](const char* weight) {
        return [weight](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_EDIT_FITNESS_WEIGHT_UNIT), "pound");
            EXPECT_EQ(v.Text(IDC_EDIT_FITNESS_WAIST_UNIT), "inch");
            EXPECT_EQ(v.Text(IDC_EDIT_FITNESS_WEIGHT), weight);
            EXPECT_EQ(v.Text(IDC_EDIT_FITNESS_WAIST), "32.0");
        };
    };
    // Edit, then Copy, on the same row. The copy is made from the record as the first editor left
    // it, so its editor shows 158.0.
    Manager().ClickRow(IDC_FITNESS_LIST, 0).Click(IDC_FITNESS_EDIT).Click(IDC_FITNESS_COPY).Click(IDOK);
    Editor().Do(inPounds("160.0")).SetText(IDC_EDIT_FITNESS_WEIGHT, "158").Click(IDOK);
    Editor().Do(inPounds("158.0")).SetText(IDC_EDIT_FITNESS_NOTES, "Copy").Click(IDOK);
    EXPECT_TRUE(RunManager());
    for (const char* notes : {"Pounds", "Copy"}) {
        const VFitness* record = WithNotes(notes);
        ASSERT_NE(record, nullptr) << notes;
        // Neither record was converted: the flags and the raw waist stay as set.
        EXPECT_EQ(record->GetUnitFlag(VSetup::UnitWeight), 0) << notes;
        EXPECT_EQ(record->GetUnitFlag(VSetup::UnitWidth), 0) << notes;
        EXPECT_FLOAT_EQ(record->GetRawSize(VFitness::SizeWaist), 32.0f) << notes;
    }
    // The edited weight is stored as typed, 158 pounds, with no conversion.
    EXPECT_FLOAT_EQ(WithNotes("Pounds")->GetRawWeight(), 158.0f);
}

TEST_F(FitnessTest, TheOptionsWriteTheSelectedSwitchesAndTheManagerTakesThemAtOnce)
{
    // The options dialog works directly on the fixture's switch array.
    DlgFitnessOption options;
    options.m_pSwitches = &m_switches;
    SetSwitches({0, 7});
    m_driver.OnDialog(IDD_FITNESS_OPTIONS)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Fitness data options");
            // Groups are listed by name, not by group number. Resting rate (group 0) is item 7,
            // and the two selected items are it and cholesterol.
            EXPECT_EQ(v.Items(IDC_FITNESS_OPTION_LIST),
                      (std::vector<CString>{"Anaerobic threshold", "Blood pressure", "Body fat (%)", "Body weight",
                                            "Body width data", "Cholesterol", "Maximum VO2", "Resting rate"}));
            auto* list = static_cast<CListBox*>(v.Control(IDC_FITNESS_OPTION_LIST));
            EXPECT_EQ(list->GetSelCount(), 2);
            EXPECT_GT(list->GetSel(7), 0);
        })
        .Select(IDC_FITNESS_OPTION_LIST, "Body weight")
        .Click(IDCANCEL);
    EXPECT_EQ(options.DoModal(), IDCANCEL);
    // After Cancel, switch 0 is still on.
    EXPECT_EQ(m_switches[0], 1);

    // Truncating keeps entries 0 and 1, that is 1 and 0.
    m_switches.SetSize(2);   // an old file's shorter array grows
    Manager()
        .Click(IDC_FITNESS_OPTIONS)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Columns(IDC_FITNESS_LIST), (std::vector<CString>{"Date", "Weight", "Notes"})); })
        .Click(IDOK);
    // Selecting Body weight replaces the selection, so after OK only the weight group is on. The
    // manager's columns change while it is still open.
    m_driver.OnDialog(IDD_FITNESS_OPTIONS).Select(IDC_FITNESS_OPTION_LIST, "Body weight").Click(IDOK);
    EXPECT_TRUE(RunManager());
    // The options dialog grew the array back to the full group count.
    ASSERT_EQ(m_switches.GetSize(), VFitness::UsedGroups);
    for (int group = 0; group < VFitness::UsedGroups; ++group)
        EXPECT_EQ(m_switches[group], group == VFitness::GroupWeight ? 1 : 0) << group;
}

} // namespace
