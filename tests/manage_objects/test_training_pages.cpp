// The training-type pages: the heart-rate expectations, the zone goals and the dated target zones
// of an endurance sport's type (with the target zone advisor), and the ranges of a weight-training
// type.
#include <functional>
#include <vector>

#include "core/VValueList.h"
#include "equipment/VTraining.h"
#include "log/VPersonal.h"
#include "manage/objects/DlgPageObjectTraining.h"
#include "manage/objects/ObjectPageIds.h"
#include "tests/manage_objects/objects_test_support.h"
#include "views/TargetZoneIds.h"

using namespace objects_test;

namespace {

// Builds the refusal shown when a range's maximum is below its minimum, led by the range's label;
// for example, Message("Sets") gives "Sets: Maximum value lower than minimum value.".
std::string Message(const char* name)
{
    return std::string(name) + ": Maximum value lower than minimum value.";
}

// Refusal shown when the three "Min" shares add up to 100 or more. 40 + 30 + 30 = 100 is refused,
// while 40 + 30 + 29.9 = 99.9 is accepted, as the goal-share cases show.
const char kMinSharesTooHigh[] = "Error: The summary of \"Min time\" used over, within and\nunder the target zone "
                                 "cannot be 100% or more.\nPlease reduce the \"Min %\" values.";

// Fixture that drives one DlgPageObjectTraining bound to its own training type, value list and the
// base fixture's setup. Each test adds zones and data before calling Run.
class TrainingPageTest : public ObjectPageTest {
protected:
    void SetUp() override
    {
        ObjectPageTest::SetUp();
        // Zone goals start enabled so the share fields are checked on OK. The test for disabled
        // goals turns them off through the page's check box instead.
        m_training.SetZoneGoalDisabled(0);
        // The page only holds pointers, so these members must stay alive for as long as any Run of
        // the page.
        m_page.m_pTraining = &m_training;
        m_page.m_pValues = &m_values;
        m_page.m_pSetup = &m_setup;
    }
    // Shows only this page and returns the id that closed it. The tests compare it with IDOK or
    // IDCANCEL.
    INT_PTR Run(const std::function<void(AfxDialogScript&)>& script) { return RunPages({&m_page}, script); }
    // The default dates match the span the page offers for a new zone ("01. Jan. 1990" to "31.
    // Dec. 2062"). The returned pointer lets tests check that a row still holds the same zone
    // object.
    VHrmData* AddZone(int low, int high, const VDate& from = VDate(1, 1, 1990), const VDate& to = VDate(31, 12, 2062))
    {
        auto* zone = new VHrmData;
        // SetLimits takes the high limit first. Zones() then reads AddZone(120, 140) back as
        // "120-140".
        zone->SetLimits((WORD)high, (WORD)low);
        zone->SetValidFrom(from);
        zone->SetValidTo(to);
        // The zone is allocated here and handed to the type's zone list. The test keeps only the
        // raw pointer for identity checks.
        m_training.GetZones().AddZone(zone);
        return zone;
    }
    // The zones as "low-high", in their order.
    std::vector<std::string> Zones() const
    {
        std::vector<std::string> zones;
        for (INT_PTR i = 0; i < m_training.GetZones().GetSize(); ++i) {
            CString text;
            // GetLimit(TRUE) comes first in the text, so each entry reads low-high.
            text.Format("%d-%d", m_training.GetZones().GetAt(i)->GetLimit(TRUE), m_training.GetZones().GetAt(i)->GetLimit(FALSE));
            zones.push_back(text.GetString());
        }
        return zones;
    }
    // Fills both limit fields without pressing Add, so a test can check the Add button's state or
    // press it itself.
    static AfxDialogScript& TypeZone(AfxDialogScript& s, const char* low, const char* high)
    {
        return s.SetText(IDC_TRAINING_LOW, low).SetText(IDC_TRAINING_HIGH, high);
    }

    VTraining m_training;
    VValueList m_values;
    DlgPageObjectTraining m_page;
};

TEST_F(TrainingPageTest, TheGoalSharesAreRefusedInTheirOrder)
{
    // One OK attempt with six typed shares. The expected refusal and the field that must then hold
    // the focus come with each case.
    struct Case {
        const char* shares[6];   // min over, max over, min within, max within, min under, max under
        std::string message;     // empty: accepted
        UINT focus;
    };
    // The order of checks shows up in the second case: both "over" and "within" are reversed, but
    // only "Time over" is reported. The fourth case shows that decimals count, since 29.9 is below
    // 30. The fifth case has every range valid, yet its minimums sum to 100, so the total check
    // runs after the range checks and puts the focus on min over.
    const Case cases[] = {
        {{"10", "5", "0", "0", "0", "0"}, Message("Time over"), IDC_TRAINING_MIN_OVER},
        {{"10", "5", "20", "10", "0", "0"}, Message("Time over"), IDC_TRAINING_MIN_OVER},
        {{"0", "100", "20", "10", "0", "0"}, Message("Time within"), IDC_TRAINING_MIN_WITHIN},
        {{"0", "100", "0", "100", "30", "29.9"}, Message("Time under"), IDC_TRAINING_MIN_UNDER},
        {{"40", "100", "30", "100", "30", "100"}, kMinSharesTooHigh, IDC_TRAINING_MIN_OVER},
        {{"40", "100", "30", "100", "29.9", "100"}, "", 0},
        {{"0", "0", "0", "0", "0", "0"}, "", 0},
    };
    const UINT fields[] = {IDC_TRAINING_MIN_OVER,   IDC_TRAINING_MAX_OVER,  IDC_TRAINING_MIN_WITHIN,
                           IDC_TRAINING_MAX_WITHIN, IDC_TRAINING_MIN_UNDER, IDC_TRAINING_MAX_UNDER};
    // Each case builds a fresh type and page, so a share stored by an accepted case cannot leak
    // into the next one. This page has no value list or setup wired.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        VTraining training;
        training.SetZoneGoalDisabled(0);
        DlgPageObjectTraining page;
        page.m_pTraining = &training;
        // The expected box is registered before the run. With an empty message no box is expected
        // at all.
        if (!c.message.empty())
            m_driver.OnMessageBox(c.message.c_str());
        INT_PTR result = RunPages({&page}, [&](AfxDialogScript& s) {
            for (int i = 0; i < 6; ++i)
                s.SetText(fields[i], c.shares[i]);
            s.Click(IDOK);
            // A refusal leaves the page open, so the focus is checked there and Cancel is what
            // closes it.
            if (!c.message.empty())
                s.Do([&](AfxDialogView&) { EXPECT_EQ(FocusedId(), c.focus); }).Click(IDCANCEL);
        });
        EXPECT_EQ(result, c.message.empty() ? IDOK : IDCANCEL);
        if (c.message.empty()) {
            // Stored shares are compared exactly with the float that atof gives for the typed
            // text.
            EXPECT_EQ(training.GetMinOverZone(), (float)atof(c.shares[0]));
            EXPECT_EQ(training.GetMinUnderZone(), (float)atof(c.shares[4]));
            EXPECT_EQ(training.GetMaxUnderZone(), (float)atof(c.shares[5]));
        }
    }
}

TEST_F(TrainingPageTest, DisabledGoalsAreLockedNotCheckedAndNotStored)
{
    // These stored shares must survive the reversed 50/10 typed below, because disabled goals are
    // neither checked nor written back.
    m_training.SetMinOverZone(5);
    m_training.SetMaxOverZone(60);
    Run([](AfxDialogScript& s) {
        s.SetText(IDC_TRAINING_MIN_OVER, "50")
            .SetText(IDC_TRAINING_MAX_OVER, "10")
            .Check(IDC_TRAINING_NO_GOALS)
            .Do([](AfxDialogView& v) {
                for (UINT id : {IDC_TRAINING_MIN_LABEL, IDC_TRAINING_MAX_LABEL, IDC_TRAINING_OVER_LABEL,
                                IDC_TRAINING_MIN_OVER, IDC_TRAINING_MAX_OVER, IDC_TRAINING_WITHIN_LABEL,
                                IDC_TRAINING_MIN_WITHIN, IDC_TRAINING_MAX_WITHIN, IDC_TRAINING_UNDER_LABEL,
                                IDC_TRAINING_MIN_UNDER, IDC_TRAINING_MAX_UNDER})
                    EXPECT_FALSE(v.IsEnabled(id)) << id;
                EXPECT_TRUE(v.IsEnabled(IDC_TRAINING_DEVIATION));
            })
            .Click(IDOK);
    });
    EXPECT_TRUE(m_training.IsZoneGoalDisabled());
    // OK was accepted even though max over (10) is below min over (50), and the old 5 and 60 are
    // still there.
    EXPECT_EQ(m_training.GetMinOverZone(), 5.0f);
    EXPECT_EQ(m_training.GetMaxOverZone(), 60.0f);
}

TEST_F(TrainingPageTest, TheHeartRateFieldsRoundTripAndAnEmptyNumberStoresZero)
{
    m_training.SetRecoveryTime(120);
    m_training.SetAverageRate(-3);
    m_training.SetDeviation(7.5f);
    Run([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             // A negative average rate is shown with its sign, and the deviation keeps its
             // fraction.
             EXPECT_EQ(v.Text(IDC_TRAINING_RECOVERY), "120");
             EXPECT_EQ(v.Text(IDC_TRAINING_AVERAGE), "-3");
             EXPECT_EQ(v.Text(IDC_TRAINING_DEVIATION), "7.5");
             EXPECT_EQ(v.Checked(IDC_TRAINING_NO_GOALS), BST_UNCHECKED);
         })
            .SetText(IDC_TRAINING_RECOVERY, "")
            .SetText(IDC_TRAINING_AVERAGE, "150")
            .SetText(IDC_TRAINING_DEVIATION, "12")
            .Click(IDOK);
    });
    // The emptied recovery field is stored as 0 rather than refused.
    EXPECT_EQ(m_training.GetRecoveryTime(), 0);
    EXPECT_EQ(m_training.GetAverageRate(), 150);
    EXPECT_EQ(m_training.GetDeviation(), 12.0f);
}

// The type keeps both numbers in an int: one that does not fit (or no number at all) is refused
// with the range, the page stays with the focus in the field, and nothing is stored.
TEST_F(TrainingPageTest, AHeartRateNumberNoIntHoldsIsRefusedWithTheRange)
{
    m_training.SetRecoveryTime(120);
    m_training.SetAverageRate(150);
    m_training.SetDeviation(7.5f);
    struct Case {
        UINT field;
        const char* typed;
        const char* name;
    };
    const Case cases[] = {
        {IDC_TRAINING_RECOVERY, "9999999999", "Recovery time"},
        {IDC_TRAINING_RECOVERY, "-2147483649", "Recovery time"},
        {IDC_TRAINING_AVERAGE, "21474836470", "Average rate"},
        {IDC_TRAINING_AVERAGE, "15O", "Average rate"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The same range message is expected for a number too large, one just below the int
        // minimum, and text with a letter O in place of a zero.
        m_driver.OnMessageBox((std::string(c.name) +
                               " value is out of range.\nValue must be within -2147483648 and 2147483647.")
                                  .c_str());
        const INT_PTR result = Run([&](AfxDialogScript& s) {
            // The field is cleared and then typed into key by key, so the page sees the text
            // arrive the way a user would enter it.
            s.SetText(c.field, "")
                .Type(c.field, c.typed)
                .SetText(IDC_TRAINING_DEVIATION, "12")
                .Click(IDOK)
                .Do([&](AfxDialogView&) { EXPECT_EQ(FocusedId(), c.field); })
                .Click(IDCANCEL);
        });
        EXPECT_EQ(result, IDCANCEL);
        // The deviation was validly changed to 12 in the same run, yet it keeps 7.5. A refusal
        // stores none of the page's fields.
        EXPECT_EQ(m_training.GetRecoveryTime(), 120);
        EXPECT_EQ(m_training.GetAverageRate(), 150);
        EXPECT_EQ(m_training.GetDeviation(), 7.5f);
    }
    // Untouched, OK keeps both.
    EXPECT_EQ(Run([](AfxDialogScript& s) { s.Click(IDOK); }), IDOK);
    EXPECT_EQ(m_training.GetRecoveryTime(), 120);
    EXPECT_EQ(m_training.GetAverageRate(), 150);
}

TEST_F(TrainingPageTest, ZonesAreAddedWithTheirChecks)
{
    // The existing zone covers only 2020. Every case below runs in one page session, so the zone
    // accepted last is appended after it.
    AddZone(120, 140, VDate(1, 1, 2020), VDate(31, 12, 2020));
    struct Case {
        const char* low;
        const char* high;
        VDate from, to;
        const char* message;   // null: added
        UINT focus;
    };
    const VDate first(1, 1, 1990), last(31, 12, 2062);
    // Rows are tried in order. First comes the same limits as the stored zone, then low above
    // high, then From after To (focus on From), then 70000/80000 refused as invalid. The last row,
    // with equal limits on a single day, is accepted.
    const Case cases[] = {
        {"120", "140", first, last, "Target zone already exist.", IDC_TRAINING_LOW},
        {"150", "140", first, last, "Low target zone is higher than High target zone.", IDC_TRAINING_LOW},
        {"100", "110", VDate(2, 1, 2024), VDate(1, 1, 2024), "From/To date mismatch.", IDC_TRAINING_FROM},
        {"70000", "80000", first, last, "Invalid value given.", IDC_TRAINING_LOW},
        {"140", "140", VDate(1, 1, 2024), VDate(1, 1, 2024), nullptr, IDC_TRAINING_LOW},
    };
    Run([&](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            // A new zone is valid as long as a new zone is, unless the user says otherwise.
            EXPECT_EQ(v.Text(IDC_TRAINING_FROM), "01. Jan. 1990");
            EXPECT_EQ(v.Text(IDC_TRAINING_TO), "31. Dec. 2062");
        });
        for (const Case& c : cases) {
            if (c.message)
                m_driver.OnMessageBox(c.message);
            TypeZone(s, c.low, c.high)
                .SetDate(IDC_TRAINING_FROM, c.from.GetYear(), c.from.GetMonth(), c.from.GetDay())
                .SetDate(IDC_TRAINING_TO, c.to.GetYear(), c.to.GetMonth(), c.to.GetDay())
                .Click(IDC_TRAINING_ADD)
                .Do([&c](AfxDialogView& v) {
                    EXPECT_EQ(FocusedId(), c.focus) << c.low;
                    // Only a success empties the limits.
                    EXPECT_EQ(v.Text(IDC_TRAINING_LOW), c.message ? c.low : "") << c.low;
                });
        }
        s.Do([](AfxDialogView& v) {
             // The accepted zone is row 1. Its dates show in short form, so 1 Jan 2024 reads
             // "1.01.24".
             EXPECT_EQ(v.Row(IDC_TRAINING_ZONES, 1),
                       (std::vector<CString>{"140", "140", "1.01.24", "1.01.24"}));
         })
            .Click(IDOK);
    });
    // Only the single accepted case was added. The 120-140 zone keeps its place, and the new zone
    // follows it.
    EXPECT_EQ(Zones(), (std::vector<std::string>{"120-140", "140-140"}));
}

TEST_F(TrainingPageTest, AddIsEnabledOnlyWithBothLimitsAboveZero)
{
    Run([](AfxDialogScript& s) {
        // Returns a check of the Add button's state for use inside Do.
        auto add = [](bool enabled) {
            return [enabled](AfxDialogView& v) { EXPECT_EQ(v.IsEnabled(IDC_TRAINING_ADD), enabled); };
        };
        s.Do(add(false));
        TypeZone(s, "120", "").Do(add(false));
        // Zero in either limit keeps Add disabled, just as an empty field does.
        TypeZone(s, "120", "0").Do(add(false));
        TypeZone(s, "0", "140").Do(add(false));
        TypeZone(s, "120", "140").Do(add(true));
        // Clearing one limit again disables Add at once.
        s.SetText(IDC_TRAINING_LOW, "").Do(add(false)).Click(IDCANCEL);
    });
}

TEST_F(TrainingPageTest, EditingAZoneToTheLimitsOfAnotherIsAcceptedAndEachRowKeepsItsZone)
{
    VHrmData* first = AddZone(120, 140);
    VHrmData* second = AddZone(150, 170);
    AddZone(100, 110);
    auto buttons = [](AfxDialogView& v) {
        return std::vector<bool>{v.IsEnabled(IDC_TRAINING_EDIT), v.IsEnabled(IDC_TRAINING_DELETE),
                                 v.IsEnabled(IDC_TRAINING_MOVE_UP), v.IsEnabled(IDC_TRAINING_MOVE_DOWN)};
    };
    // Boxes are answered in the order they appear. The first delete below is declined, and the
    // second is confirmed.
    m_driver.OnMessageBox("Do you want to delete\nthe selected target zone?").Answer(IDNO);
    m_driver.OnMessageBox("Do you want to delete\nthe selected target zone?").Answer(IDYES);
    Run([&](AfxDialogScript& s) {
        // With no row selected, all four zone buttons are off. Selecting the middle row turns them
        // all on.
        s.Do([&](AfxDialogView& v) { EXPECT_EQ(buttons(v), (std::vector<bool>{false, false, false, false})); })
            .ClickRow(IDC_TRAINING_ZONES, 1)
            .Do([&](AfxDialogView& v) { EXPECT_EQ(buttons(v), (std::vector<bool>{true, true, true, true})); })
            .Click(IDC_TRAINING_EDIT)
            .Do([&](AfxDialogView& v) {
                EXPECT_EQ(v.Text(IDC_TRAINING_ADD), "&Update");
                EXPECT_EQ(v.Text(IDC_TRAINING_EDIT), "Cancel edit");
                EXPECT_FALSE(v.IsEnabled(IDC_TRAINING_ZONES));
                EXPECT_EQ(v.Text(IDC_TRAINING_LOW), "150");
                EXPECT_EQ(v.Text(IDC_TRAINING_HIGH), "170");
                // While editing, the list is disabled and only the Edit button (now "Cancel edit")
                // stays usable.
                EXPECT_EQ(buttons(v), (std::vector<bool>{true, false, false, false}));
            });
        // The middle zone is changed to the same limits as the first. This is accepted, so two
        // zones now read 120-140.
        TypeZone(s, "120", "140")
            .Click(IDC_TRAINING_ADD)
            .Do([&](AfxDialogView& v) {
                EXPECT_EQ(v.Text(IDC_TRAINING_ADD), "&Add");
                EXPECT_TRUE(v.IsEnabled(IDC_TRAINING_ZONES));
                EXPECT_TRUE(v.SelectedRows(IDC_TRAINING_ZONES).empty());
                EXPECT_EQ(Zones(), (std::vector<std::string>{"120-140", "120-140", "100-110"}));
            })
            // The second of the twins moves and goes, never the first.
            .ClickRow(IDC_TRAINING_ZONES, 1)
            .Click(IDC_TRAINING_MOVE_DOWN)
            .Do([&](AfxDialogView& v) {
                // The moved zone is the edited one, found by pointer. A row is tied to its own
                // zone object, not to its limits.
                EXPECT_EQ(m_training.GetZones().GetAt(2), second);
                // Moving clears the selection, so the row must be clicked again before Delete.
                EXPECT_TRUE(v.SelectedRows(IDC_TRAINING_ZONES).empty());
            })
            .ClickRow(IDC_TRAINING_ZONES, 2)
            .Do([&](AfxDialogView& v) { EXPECT_EQ(buttons(v), (std::vector<bool>{true, true, true, false})); })
            .Click(IDC_TRAINING_DELETE)
            .ClickRow(IDC_TRAINING_ZONES, 2)
            .Click(IDC_TRAINING_DELETE)
            .Click(IDOK);
    });
    // The declined delete kept the edited zone, and the confirmed one removed it. Only the first
    // and third zones remain.
    ASSERT_EQ(m_training.GetZones().GetSize(), 2);
    EXPECT_EQ(m_training.GetZones().GetAt(0), first);
    EXPECT_EQ(Zones(), (std::vector<std::string>{"120-140", "100-110"}));
}

TEST_F(TrainingPageTest, CancelEditEndsTheEditWithoutAChange)
{
    AddZone(120, 140);
    Run([&](AfxDialogScript& s) {
        // A double-click on a row starts the edit the same way the Edit button does.
        s.DoubleClickRow(IDC_TRAINING_ZONES, 0)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_TRAINING_EDIT), "Cancel edit"); })
            .SetText(IDC_TRAINING_LOW, "90")
            .Click(IDC_TRAINING_EDIT)
            .Do([](AfxDialogView& v) {
                EXPECT_EQ(v.Text(IDC_TRAINING_EDIT), "Edit");
                // Cancelling also drops the selection, so Edit is disabled again and the typed 90
                // is discarded.
                EXPECT_FALSE(v.IsEnabled(IDC_TRAINING_EDIT));
                EXPECT_EQ(v.Text(IDC_TRAINING_LOW), "");
                EXPECT_TRUE(v.SelectedRows(IDC_TRAINING_ZONES).empty());
                EXPECT_EQ(FocusedId(), (UINT)IDC_TRAINING_LOW);
            })
            .Click(IDOK);
    });
    EXPECT_EQ(Zones(), std::vector<std::string>{"120-140"});
}

TEST_F(TrainingPageTest, TheRButtonsSetTheirPickerToToday)
{
    Run([](AfxDialogScript& s) {
        s.Click(IDC_TRAINING_TODAY_TO)
            .Do([](AfxDialogView& v) {
                EXPECT_EQ(v.Text(IDC_TRAINING_FROM), "01. Jan. 1990");
                // The base fixture's "today" shows as 01. Jan. 2024. Each today button sets only
                // its own picker, so From stays at 1990.
                EXPECT_EQ(v.Text(IDC_TRAINING_TO), "01. Jan. 2024");
            })
            .Click(IDC_TRAINING_TODAY_FROM)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_TRAINING_FROM), "01. Jan. 2024"); })
            .Click(IDCANCEL);
    });
}

TEST_F(TrainingPageTest, TheAdvisorNeedsPersonalInformation)
{
    // No personal information is wired to the page, so the advisor refuses to open.
    m_driver.OnMessageBox("Error: Personal information is missing.");
    Run([](AfxDialogScript& s) { s.Click(IDC_TRAINING_ADVISOR).Click(IDCANCEL); });
    // MB_ICONMASK keeps only the icon bits of the box's style, which must be the warning icon.
    EXPECT_EQ(m_driver.MessageBoxes()[0].type & MB_ICONMASK, (UINT)MB_ICONWARNING);
}

TEST_F(TrainingPageTest, OnlyTheAdvisorsOKWithAChangeReplacesTheZones)
{
    VPersonal personal;
    // Born 1 Jan 1984 makes the person 40 on the fixture's today. For this person the advisor
    // shows a maximum rate of 180, and the added 60 to 80 % zone becomes 108-144, that is 0.6 and
    // 0.8 times 180.
    personal.SetBorn(VDate(1, 1, 1984));
    m_page.m_pPersonal = &personal;
    VHrmData* zone = AddZone(120, 140);
    // Cancel after a change, OK without one, then OK after adding a zone of 60 to 80 % (age 40).
    m_driver.OnDialog(IDD_TARGET_ZONE_ADVISOR).Click(IDC_ADVISOR_ADD_ZONE).Click(IDCANCEL);
    m_driver.OnDialog(IDD_TARGET_ZONE_ADVISOR).Click(IDOK);
    m_driver.OnDialog(IDD_TARGET_ZONE_ADVISOR)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Items(IDC_ADVISOR_ZONES), std::vector<CString>{"120 - 140"}); })
        .Click(IDC_ADVISOR_ADD_ZONE)
        .Click(IDOK);
    Run([&](AfxDialogScript& s) {
        // The first advisor is cancelled after adding a zone, and the second is accepted
        // unchanged. Afterwards the list still holds the very same zone object.
        s.Click(IDC_TRAINING_ADVISOR)
            .Click(IDC_TRAINING_ADVISOR)
            .Do([&](AfxDialogView&) { EXPECT_EQ(m_training.GetZones().GetAt(0), zone); })
            .Click(IDC_TRAINING_ADVISOR)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowCount(IDC_TRAINING_ZONES), 2); })
            .Click(IDOK);
    });
    // The advisor's zone is appended after the existing one.
    EXPECT_EQ(Zones(), (std::vector<std::string>{"120-140", "108-144"}));
    // Accepting with a change also records the advisor's method in the value list under the
    // advisor's key.
    EXPECT_EQ(m_values.GetInt(ADVISOR_STORE_KEY, ADVISOR_ITEM_METHOD, 0), 1);
}

// A heart rate typed only part of the way into its range is not dropped for the last valid one
// when the advisor is accepted: Enter and OK tell the range and keep the advisor open with the
// focus in the field, and Cancel then stores nothing.
TEST_F(TrainingPageTest, AHeartRateStillBelowItsRangeKeepsTheAdvisorOpen)
{
    VPersonal personal;
    personal.SetBorn(VDate(1, 1, 1984));
    m_page.m_pPersonal = &personal;
    struct Case {
        UINT field;
        const char* typed;
        bool enter;   // else a click on OK
        const char* message;
    };
    // Each range message names the rate and its allowed span. The rates typed below are single
    // digits, below both spans.
    const char* maxRange = "Maximum heart rate value is out of range.\nValue must be within 50 and 250.";
    const char* restRange = "Resting heart rate value is out of range.\nValue must be within 10 and 150.";
    const Case cases[] = {
        {IDC_ADVISOR_MAX_RATE, "9", true, maxRange},
        {IDC_ADVISOR_MAX_RATE, "9", false, maxRange},
        {IDC_ADVISOR_MAX_RATE, "2", false, maxRange},
        {IDC_ADVISOR_REST_RATE, "1", true, restRange},
        {IDC_ADVISOR_REST_RATE, "5", false, restRange},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.field << " " << c.typed << " " << c.enter);
        // The range box is answered with OK, which returns the user to the advisor rather than
        // closing it.
        m_driver.OnMessageBox(c.message).Answer(IDOK);
        AfxDialogScript& advisor = m_driver.OnDialog(IDD_TARGET_ZONE_ADVISOR)
                                       .SetText(c.field, "")
                                       .Type(c.field, c.typed);
        if (c.enter)
            advisor.Enter();
        else
            advisor.Click(IDOK);
        advisor
            .Do([&](AfxDialogView& v) {
                // The advisor is still shown after Enter or OK. The partly typed text is left as
                // it was, with the focus on it.
                EXPECT_TRUE(v.Window()->IsWindowVisible());
                EXPECT_EQ(FocusedId(), c.field);
                EXPECT_EQ(v.Text(c.field), c.typed);
            })
            .Click(IDCANCEL);
        // This page run opens the advisor, which uses the script queued above, and then accepts
        // the page.
        Run([](AfxDialogScript& s) { s.Click(IDC_TRAINING_ADVISOR).Click(IDOK); });
        // Both rates read -1, the default passed in, so the cancelled advisor stored neither rate.
        EXPECT_EQ(m_values.GetLong(ADVISOR_STORE_KEY, ADVISOR_ITEM_MAX_RATE, -1), -1);
        EXPECT_EQ(m_values.GetLong(ADVISOR_STORE_KEY, ADVISOR_ITEM_REST_RATE, -1), -1);
    }
    // Untouched, OK stores the rates the advisor shows.
    m_driver.OnDialog(IDD_TARGET_ZONE_ADVISOR).Click(IDOK);
    Run([](AfxDialogScript& s) { s.Click(IDC_TRAINING_ADVISOR).Click(IDOK); });
    // Accepting the advisor untouched stores the rates it displayed.
    EXPECT_EQ(m_values.GetLong(ADVISOR_STORE_KEY, ADVISOR_ITEM_MAX_RATE, -1), 180);
    EXPECT_EQ(m_values.GetLong(ADVISOR_STORE_KEY, ADVISOR_ITEM_REST_RATE, -1), 50);
}

// ---- weight training

class WeightPageTest : public ObjectPageTest {
protected:
    void SetUp() override
    {
        ObjectPageTest::SetUp();
        // SetWeightUsed(0) leaves the "not used" box unchecked, as the first weight test expects.
        // The other values are the figures the tests expect to see again.
        m_type.SetWeightUsed(0);
        m_type.SetMinWeight(20);
        m_type.SetMaxWeight(40);
        m_type.SetMinSets(2);
        m_type.SetMaxSets(4);
        m_type.SetMinRepetitions(8);
        m_type.SetMaxRepetitions(12);
        m_page.m_pType = &m_type;
    }
    INT_PTR Run(const std::function<void(AfxDialogScript&)>& script) { return RunPages({&m_page}, script); }

    VWeightTraining m_type;
    DlgPageObjectWeightlifting m_page;
};

TEST_F(WeightPageTest, TheFieldsRoundTripAndWeightsAreStoredAsTyped)
{
    Run([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             EXPECT_EQ(v.Checked(IDC_WEIGHT_NOT_USED), BST_UNCHECKED);
             // Weights are shown with one decimal and the kg unit, while sets and repetitions are
             // shown as whole numbers.
             EXPECT_EQ(v.Text(IDC_WEIGHT_MIN), "20.0");
             EXPECT_EQ(v.Text(IDC_WEIGHT_MAX), "40.0");
             EXPECT_EQ(v.Text(IDC_WEIGHT_MIN_UNIT), "kg");
             EXPECT_EQ(v.Text(IDC_WEIGHT_MIN_SETS), "2");
             EXPECT_EQ(v.Text(IDC_WEIGHT_MAX_REPS), "12");
         })
            .SetText(IDC_WEIGHT_MAX, "10")
            .SetText(IDC_WEIGHT_MIN, "20")
            .SetText(IDC_WEIGHT_MAX_SETS, "300")
            .SetText(IDC_WEIGHT_MIN_REPS, "1")
            .Click(IDOK);
    });
    // A maximum weight of 10 below a minimum of 20 is stored as typed. Unlike sets and
    // repetitions, the weights are not checked against each other.
    EXPECT_EQ(m_type.GetMaxWeight(), 10.0f);
    EXPECT_EQ(m_type.GetMinWeight(), 20.0f);
    EXPECT_EQ(m_type.GetMaxSets(), 300);
    EXPECT_EQ(m_type.GetMinSets(), 2);
    EXPECT_EQ(m_type.GetMinRepetitions(), 1);
    EXPECT_EQ(m_type.GetMaxRepetitions(), 12);
}

TEST_F(WeightPageTest, SetsAndRepsBelowTheirMinimumAreRefusedWithTheFocusOnMinimumSets)
{
    struct Case {
        const char* maxSets;
        const char* maxReps;
        const char* message;
    };
    // Sets are checked before repetitions. Whenever the sets are reversed, as in the first and
    // third cases, "Sets" is reported. The focus goes to min sets even when the repetitions are at
    // fault.
    const Case cases[] = {{"1", "1", "Sets"}, {"4", "7", "Reps"}, {"1", "12", "Sets"}};
    for (const Case& c : cases) {
        m_driver.OnMessageBox(Message(c.message).c_str());
        Run([&](AfxDialogScript& s) {
            s.SetText(IDC_WEIGHT_MAX_SETS, c.maxSets)
                .SetText(IDC_WEIGHT_MAX_REPS, c.maxReps)
                .Click(IDOK)
                .Do([](AfxDialogView&) { EXPECT_EQ(FocusedId(), (UINT)IDC_WEIGHT_MIN_SETS); })
                .Click(IDCANCEL);
        });
    }
    // No refused run stored anything, so the fixture's maxima remain.
    EXPECT_EQ(m_type.GetMaxSets(), 4);
    EXPECT_EQ(m_type.GetMaxRepetitions(), 12);
}

TEST_F(WeightPageTest, WeightsNotInUseLockTheWeightFieldsAndKeepTheStoredWeights)
{
    // A value of 1 shows the "not used" box checked. Non-metric units label the weights in pounds.
    m_type.SetWeightUsed(1);
    m_type.SetMetric(FALSE);
    Run([](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
             EXPECT_EQ(v.Checked(IDC_WEIGHT_NOT_USED), BST_CHECKED);
             for (UINT id : {IDC_WEIGHT_MAX_LABEL, IDC_WEIGHT_MIN, IDC_WEIGHT_MAX_UNIT, IDC_WEIGHT_MIN_LABEL,
                             IDC_WEIGHT_MAX, IDC_WEIGHT_MIN_UNIT})
                 EXPECT_FALSE(v.IsEnabled(id)) << id;
             EXPECT_EQ(v.Text(IDC_WEIGHT_MAX_UNIT), "pound");
             EXPECT_TRUE(v.IsEnabled(IDC_WEIGHT_MAX_SETS));
         })
            .Check(IDC_WEIGHT_NOT_USED, BST_UNCHECKED)
            .Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDC_WEIGHT_MAX)); })
            .Check(IDC_WEIGHT_NOT_USED)
            .Click(IDOK);
    });
    EXPECT_EQ(m_type.IsWeightUsed(), 1);
    // The stored 20 and 40 come back as about 44.09 and 88.18, which is each times 2.2046. So OK
    // writes back the pound figures the page displayed, even with the weight fields locked.
    EXPECT_NEAR(m_type.GetMinWeight(), 44.09f, 0.01f);
    EXPECT_NEAR(m_type.GetMaxWeight(), 88.18f, 0.01f);
}

}   // namespace
