// The editors of one rule: the object rule's tick list over the records' selection flags, the
// range and text rule's items through the criterion dialogs, the state rule, and the checks of
// OK that the three share.
#include <memory>

#include "core/VBaseList.h"
#include "log/VEntryBiking.h"
#include "log/VOverride.h"
#include "log/VRule.h"
#include "select/DlgRuleObject.h"
#include "select/DlgRuleRange.h"
#include "select/DlgRuleState.h"
#include "select/RuleEditorIds.h"
#include "select/SelectOnListIds.h"
#include "select/SelectOnValueIds.h"
#include "tests/select/rules_test_support.h"

using namespace rules_test;

namespace {

// The driver compares message boxes with these texts, so they must match the dialog's wording
// exactly.
constexpr const char* kDropOverrides =
    "Override data defined for a drop or continue rule.\nOverride data will be delete. OK to continue?";
constexpr const char* kNoOverrides = "Error: No override data defined for this rule.\nPlease specify which data to override.";

// The ids of the selected records of a list.
std::vector<WORD> SelectedIds(const VBaseList& list)
{
    // Walks the list from its head and keeps the ids of records whose selection flag is set, in
    // list order; used to prove the editor gives the flags back.
    std::vector<WORD> ids;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const VBase* record = VBaseList::RecordAt(list.GetNext(pos));
        if (record->IsSelected())
            ids.push_back(record->GetID());
    }
    return ids;
}

std::vector<WORD> RuleIds(const VRule& rule, const VBaseList& list)
{
    // Gives, in the list's order rather than the rule's, the ids of the list's records that the
    // rule holds.
    std::vector<WORD> ids;
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        const WORD id = VBaseList::RecordAt(list.GetNext(pos))->GetID();
        if (rule.HasId(id))
            ids.push_back(id);
    }
    return ids;
}

std::vector<CString> Names(AfxDialogView& v, UINT list)
{
    // Collects column 0 of each row in display order, so it reflects both the sport filter and any
    // sort.
    std::vector<CString> names;
    for (int row = 0; row < v.RowCount(list); ++row)
        names.push_back(v.RowText(list, row, 0));
    return names;
}

// Trails of running, biking, of no sport and of skiing; Alp and Elm are selected by the user's
// last choice, which the editor must give back.
class ObjectRuleTest : public RuleDialogTest {
protected:
    void SetUp() override
    {
        // The second argument of AddTrail is the sport: Alp and Dune have sport 2, Beach 1, Coast
        // 0 (none) and Elm 3.
        RuleDialogTest::SetUp();
        m_alp = AddTrail("Alp", 2);
        m_beach = AddTrail("Beach", 1);
        m_coast = AddTrail("Coast", 0);
        m_dune = AddTrail("Dune", 2);
        m_elm = AddTrail("Elm", 3);
        // SelectAll(0) clears every flag first, so only Alp and Elm end up selected.
        m_doc.GetTrailList().SelectAll(0);
        m_alp->SetSelected(1);
        m_elm->SetSelected(1);
    }
    // An object rule on trails for running, as the policy editor runs it.
    INT_PTR Run(VRuleEntry& rule, BOOL filter = TRUE)
    {
        // The pointers must be set before DoModal; with m_nSport 2 and the filter on, Alp, Coast
        // and Dune are shown, so a trail of no sport passes the filter.
        DlgRuleObject dialog;
        dialog.m_pRule = &rule;
        dialog.m_pList = &m_doc.GetTrailList();
        dialog.m_pSetup = &m_doc.GetSetup();
        dialog.m_pValueList = &m_doc.GetValueList();
        dialog.m_nSport = 2;
        dialog.m_bSportFilter = filter;
        return dialog.DoModal();
    }
    // Registers the script for the next object-rule dialog; every call must be followed by one Run
    // or DoModal that consumes it.
    AfxDialogScript& Editor() { return m_driver.OnDialog(IDD_RULE_OBJECT); }

    VTrail* m_alp = nullptr;
    VTrail* m_beach = nullptr;
    VTrail* m_coast = nullptr;
    VTrail* m_dune = nullptr;
    VTrail* m_elm = nullptr;
};

TEST_F(ObjectRuleTest, TheSportFilterHidesOtherSportsButSelectAllTakesEveryTrail)
{
    VRuleEntry rule(VRule::kindSelection, VRule::critTrails);
    // Taken before the editor runs, so the test can check the editor restores each selection flag
    // it used for ticking.
    const std::vector<WORD> before = SelectedIds(m_doc.GetTrailList());
    Editor()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Object rule: In list of trails");
            EXPECT_EQ(v.Columns(IDC_RULE_OBJECT_LIST), (std::vector<CString>{"Name", "Created", "Status", "Sport"}));
            EXPECT_EQ(Names(v, IDC_RULE_OBJECT_LIST), (std::vector<CString>{"Alp", "Coast", "Dune"}));
            // The status counts ticks over all five trails, not only the three shown, and OK stays
            // disabled while nothing is ticked.
            EXPECT_EQ(v.Text(IDC_RULE_STATUS), "0 selected out of 5");
            EXPECT_FALSE(v.IsEnabled(IDOK));
            EXPECT_FALSE(v.IsVisible(IDC_RULE_RADIO_3));
            EXPECT_FALSE(v.IsVisible(IDC_RULE_OVERRIDE));
            EXPECT_FALSE(v.IsVisible(IDC_RULE_HTML));
        })
        .Click(IDC_RULE_SELECT_ALL)
        .Do([](AfxDialogView& v) {
            // Select All also ticks the hidden Beach and Elm, hence 5 out of 5.
            EXPECT_EQ(v.Text(IDC_RULE_STATUS), "5 selected out of 5");
            EXPECT_TRUE(v.IsEnabled(IDOK));
        })
        .Check(IDC_RULE_RADIO_2)
        .SetText(IDC_RULE_NOTES, "all trails")
        .Click(IDOK);
    EXPECT_EQ(Run(rule), IDOK);
    EXPECT_EQ(rule.GetItemCount(), 5);
    // The second action radio maps to actionAccept for a selection rule.
    EXPECT_EQ(rule.GetAction(), VRule::actionAccept);
    EXPECT_EQ(rule.GetNotes(), "all trails");
    // Even after OK the user's selection flags are back as they were.
    EXPECT_EQ(SelectedIds(m_doc.GetTrailList()), before);
}

TEST_F(ObjectRuleTest, TicksByClickOrSpaceAndTheNegationBoxDecideOk)
{
    VRuleEntry rule(VRule::kindSelection, VRule::critTrails);
    rule.AddId(m_beach->GetID());   // hidden by the filter, ticked all the same
    rule.AddId(m_dune->GetID());
    Editor()
        .Do([](AfxDialogView& v) {
            // Both ids count, although Beach is hidden by the filter.
            EXPECT_EQ(v.Text(IDC_RULE_STATUS), "2 selected out of 5");
            EXPECT_TRUE(v.IsEnabled(IDOK));
        })
        .Click(IDC_RULE_DESELECT_ALL)
        .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDOK)); })
        .Check(IDC_RULE_NEGATE)
        .Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDOK)); })
        .Check(IDC_RULE_NEGATE, BST_UNCHECKED)
        .ClickRow(IDC_RULE_OBJECT_LIST, 1)   // Coast
        .Do([](AfxDialogView& v) {
            // Row 1 is Coast, the second of the three visible trails in name order.
            EXPECT_EQ(v.Text(IDC_RULE_STATUS), "1 selected out of 5");
            EXPECT_TRUE(v.IsEnabled(IDOK));
        })
        .Key(IDC_RULE_OBJECT_LIST, VK_SPACE)   // Coast again
        .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDOK)); })
        .ClickRow(IDC_RULE_OBJECT_LIST, 0)   // Alp
        .Check(IDC_RULE_DISABLE)
        .Click(IDOK);
    EXPECT_EQ(Run(rule), IDOK);
    // Only Alp remains: Deselect All dropped Beach and Dune, and Coast was toggled on by the click
    // and off by the space key.
    EXPECT_EQ(RuleIds(rule, m_doc.GetTrailList()), (std::vector<WORD>{m_alp->GetID()}));
    // The disable box clears the rule's enabled state, and the negation box unchecked earlier
    // leaves it not negated.
    EXPECT_FALSE(rule.IsEnabled());
    EXPECT_FALSE(rule.IsNegated());
}

TEST_F(ObjectRuleTest, TheNameHeaderTwiceSortsDescendingAndCancelGivesTheFlagsBack)
{
    VRuleEntry rule(VRule::kindSelection, VRule::critTrails);
    const std::vector<WORD> before = SelectedIds(m_doc.GetTrailList());
    Editor()
        .HeaderClick(IDC_RULE_OBJECT_LIST, 3)
        .Do([](AfxDialogView& v) {
            // A trail of no sport has no sport name, which sorts first.
            EXPECT_EQ(v.Row(IDC_RULE_OBJECT_LIST, 0)[0], "Coast");
            // The sport column of a trail of no sport is empty, which is why Coast sorts first.
            EXPECT_EQ(v.RowText(IDC_RULE_OBJECT_LIST, 0, 3), "");
            EXPECT_EQ(v.RowText(IDC_RULE_OBJECT_LIST, 2, 3), "Running");
        })
        .HeaderClick(IDC_RULE_OBJECT_LIST, 0)
        .HeaderClick(IDC_RULE_OBJECT_LIST, 0)
        .Do([](AfxDialogView& v) {
            // The first click on the name header sorts ascending, the second descending.
            EXPECT_EQ(Names(v, IDC_RULE_OBJECT_LIST), (std::vector<CString>{"Dune", "Coast", "Alp"}));
        })
        .Click(IDC_RULE_SELECT_ALL)
        .Click(IDCANCEL);
    EXPECT_EQ(Run(rule), IDCANCEL);
    // Cancel adds no id despite Select All, and the selection flags are restored as well.
    EXPECT_EQ(rule.GetItemCount(), 0);
    EXPECT_EQ(SelectedIds(m_doc.GetTrailList()), before);
}

TEST_F(ObjectRuleTest, ReferenceRulesListEveryRecordInTwoColumns)
{
    // Tires carry no sport fields, so their list has only the Name and Created columns, and both
    // tires show.
    AddTire("Front slick");
    AddTire("Knobby");
    VRuleEntry rule(VRule::kindSelection, VRule::critFrontTires);
    DlgRuleObject dialog;
    dialog.m_pRule = &rule;
    dialog.m_pList = &m_doc.GetTireList();
    dialog.m_pSetup = &m_doc.GetSetup();
    Editor()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Object rule: In list of front tires");
            EXPECT_EQ(v.Columns(IDC_RULE_OBJECT_LIST), (std::vector<CString>{"Name", "Created"}));
            EXPECT_EQ(v.RowCount(IDC_RULE_OBJECT_LIST), 2);
        })
        .ClickRow(IDC_RULE_OBJECT_LIST, 1)
        .Click(IDOK);
    // This test sets up the dialog itself instead of using Run, since the tire rule needs no value
    // list or sport filter.
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(rule.GetItemCount(), 1);
}

// ---- the checks of OK for value-override rules

TEST_F(ObjectRuleTest, AValueOverrideRuleMustHaveOverridesExactlyWhenItAccepts)
{
    // A value-override rule holding one trail and one override, with distance as its value type.
    VRuleEntry rule(VRule::kindOverride, VRule::critTrails);
    rule.AddId(m_alp->GetID());
    rule.GetOverrides().Add(VOverride());
    rule.GetOverrides()[0].SetValueId(VOverride::valueDistance);
    Editor()
        .Do([](AfxDialogView& v) {
            EXPECT_TRUE(v.IsVisible(IDC_RULE_RADIO_3));
            EXPECT_TRUE(v.IsVisible(IDC_RULE_OVERRIDE));
            // A new rule drops.
            EXPECT_FALSE(v.IsEnabled(IDC_RULE_OVERRIDE));
        })
        .Click(IDOK)   // No: the overrides stay, so does the dialog
        .Do([&rule](AfxDialogView&) { EXPECT_EQ(rule.GetOverrides().GetSize(), 1); })
        .Click(IDOK);  // Yes
    // Answering No keeps the overrides and the dialog open; the second OK answered Yes deletes
    // them and closes with OK.
    m_driver.OnMessageBox(kDropOverrides).Answer(IDNO);
    m_driver.OnMessageBox(kDropOverrides).Answer(IDYES);
    EXPECT_EQ(Run(rule), IDOK);
    EXPECT_EQ(rule.GetOverrides().GetSize(), 0);

    // The third action radio enables the override button; OK with no overrides then shows the
    // error and keeps the dialog open until Cancel.
    Editor()
        .Check(IDC_RULE_RADIO_3)
        .Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDC_RULE_OVERRIDE)); })
        .Click(IDOK)
        .Click(IDCANCEL);
    m_driver.OnMessageBox(kNoOverrides);
    EXPECT_EQ(Run(rule), IDCANCEL);
}

// ---- ranges and texts

class RangeRuleTest : public RuleDialogTest {
protected:
    INT_PTR Run(VRuleEntry& rule)
    {
        // Like the object editor, the range editor needs its rule, setup and value list set before
        // DoModal.
        DlgRuleRange dialog;
        dialog.m_pRule = &rule;
        dialog.m_pSetup = &m_doc.GetSetup();
        dialog.m_pValueList = &m_doc.GetValueList();
        return dialog.DoModal();
    }
    AfxDialogScript& Editor() { return m_driver.OnDialog(IDD_RULE_RANGE); }
    // Queues the script for one criterion value dialog that types both bounds and presses OK;
    // calls answer the dialogs in the order they open.
    AfxDialogScript& Value(const char* low, const char* high)
    {
        return m_driver.OnDialog(IDD_SELECT_ON_VALUE).SetText(IDC_VALUE_MIN, low).SetText(IDC_VALUE_MAX, high).Click(IDOK);
    }
};

TEST_F(RangeRuleTest, OkWaitsForARangeAndIdenticalRangesAreNotAddedTwice)
{
    VRuleEntry rule(VRule::kindSelection, VRule::critDistances);
    Editor()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Rule ranges - In range of distances");
            EXPECT_EQ(v.Text(IDC_RULE_STATUS), "0 ranges in list");
            EXPECT_FALSE(v.IsEnabled(IDOK));
            EXPECT_FALSE(v.IsEnabled(IDC_RULE_COPY));
        })
        .Click(IDC_RULE_CREATE)
        .Click(IDC_RULE_CREATE)
        .Do([](AfxDialogView& v) {
            // Both Creates were answered with 10 to 20, yet only one row exists, so an identical
            // range is refused.
            EXPECT_EQ(v.RowCount(IDC_RULE_RANGE_LIST), 1);
            EXPECT_EQ(v.Row(IDC_RULE_RANGE_LIST, 0), (std::vector<CString>{"1", "10.0", "20.0"}));
            EXPECT_EQ(v.Text(IDC_RULE_STATUS), "1 ranges in list");
            EXPECT_TRUE(v.IsEnabled(IDOK));
        })
        .ClickRow(IDC_RULE_RANGE_LIST, 0)
        .Click(IDC_RULE_COPY)
        .Do([](AfxDialogView& v) {
            // Copy opens the value dialog prefilled with the chosen range in km; raising its max
            // to 35 adds a second row.
            EXPECT_EQ(v.Row(IDC_RULE_RANGE_LIST, 1), (std::vector<CString>{"2", "10.0", "35.0"}));
        })
        .ClickRow(IDC_RULE_RANGE_LIST, 0)
        .Click(IDC_RULE_DELETE)
        .ClickRow(IDC_RULE_RANGE_LIST, 0)
        .Click(IDC_RULE_DELETE)
        .Do([](AfxDialogView& v) {
            // Deleting both rows disables OK again, since a range rule needs at least one range.
            EXPECT_EQ(v.RowCount(IDC_RULE_RANGE_LIST), 0);
            EXPECT_FALSE(v.IsEnabled(IDOK));
        })
        .Click(IDCANCEL);
    // These answer the two Creates and then the Copy, in that order.
    Value("10", "20");
    Value("10", "20");
    m_driver.OnDialog(IDD_SELECT_ON_VALUE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Distances");
            EXPECT_EQ(v.Text(IDC_VALUE_MIN), "10.0");
            EXPECT_EQ(v.Text(IDC_VALUE_MAX), "20.0");
            EXPECT_EQ(v.Text(IDC_VALUE_MIN_UNIT), "km");
        })
        .SetText(IDC_VALUE_MAX, "35")
        .Click(IDOK);
    EXPECT_EQ(Run(rule), IDCANCEL);
}

TEST_F(RangeRuleTest, BoundsReadAsTheCriterionCounts)
{
    VRuleEntry starts(VRule::kindSelection, VRule::critStartTimes);
    // Start times are stored in seconds: 19.5 * 3600 = 70200 shows as 07:30 PM, or 19:30 with the
    // 24-hour clock.
    starts.AddValueRange(19.5f * 3600, 20 * 3600);
    VRuleEntry positions(VRule::kindSelection, VRule::critRacePositions);
    // Race positions are counts and show without decimals.
    positions.AddValueRange(1, 3);
    const auto row = [](AfxDialogView& v) { return v.Row(IDC_RULE_RANGE_LIST, 0); };
    Editor().Do([&](AfxDialogView& v) { EXPECT_EQ(row(v), (std::vector<CString>{"1", "07:30 PM", "08:00 PM"})); }).Click(IDCANCEL);
    EXPECT_EQ(Run(starts), IDCANCEL);
    // The same stored bounds are shown again after the clock option is switched on.
    m_doc.GetSetup().SetOption(VSetup::Opt24HourClock, TRUE);
    Editor().Do([&](AfxDialogView& v) { EXPECT_EQ(row(v), (std::vector<CString>{"1", "19:30", "20:00"})); }).Click(IDCANCEL);
    EXPECT_EQ(Run(starts), IDCANCEL);
    Editor()
        .Do([&](AfxDialogView& v) {
            EXPECT_EQ(row(v), (std::vector<CString>{"1", "1", "3"}));
            EXPECT_EQ(v.Text(IDC_RULE_STATUS), "1 ranges in list");
        })
        .Click(IDOK);
    EXPECT_EQ(Run(positions), IDOK);
}

TEST_F(RangeRuleTest, ATextThatDoesNotCompileChangesNothing)
{
    VRuleEntry rule(VRule::kindSelection, VRule::critTexts);
    Editor()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Rule ranges - In range of text expressions");
            EXPECT_EQ(v.Columns(IDC_RULE_RANGE_LIST), (std::vector<CString>{"#", "Text expr."}));
        })
        .Click(IDC_RULE_CREATE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_RULE_STATUS), "0 text expressions in list"); })
        .Click(IDC_RULE_CREATE)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Row(IDC_RULE_RANGE_LIST, 0), (std::vector<CString>{"1", "hill.*climb"})); })
        .Click(IDOK);
    // Scripts run in order: the first text dialog gets an unbalanced bracket, its error box
    // follows, then the second text dialog.
    m_driver.OnDialog(IDD_SELECT_ON_TEXT).SetText(IDC_TEXT_PATTERN, "[unclosed").Click(IDOK);
    m_driver.OnMessageBox("Error in regular expression.");
    m_driver.OnDialog(IDD_SELECT_ON_TEXT).SetText(IDC_TEXT_PATTERN, "hill.*climb").Click(IDOK);
    EXPECT_EQ(Run(rule), IDOK);
    EXPECT_EQ(rule.GetItemCount(), 1);
}

// A ride whose distance, gained altitude and temperatures are all the value, in one unit system.
std::unique_ptr<VEntryBiking> RideOf(float value, BOOL metric)
{
    // Every value is set in one unit system, the ride is marked not blank and the no-temperature
    // flag is cleared, so each criterion of this file sees the value.
    auto ride = std::make_unique<VEntryBiking>();
    ride->SetID(1);
    ride->SetBlank(FALSE);
    for (int kind : {VSetup::UnitDistance, VSetup::UnitHeight, VSetup::UnitTemperature})
        ride->SetMetric(kind, metric);
    ride->SetDistance(value);
    ride->SetAltitude(value);
    ride->SetMaxTemperature(value);
    ride->SetMinTemperature(value);
    ride->SetFlag(VEntry::FlagNoTemperature, FALSE);
    return ride;
}

// An imperial user's bounds stay in the units they were entered in, and a rule kept in metric
// units matches the entries it did, shown and extended in the user's units.
TEST_F(RangeRuleTest, BoundsKeepTheUnitsTheyWereEnteredIn)
{
    const struct {
        int criterion;
        int unitKind;
        const char* unit;
        const char* shownLow;   // 20 to 30 metric units in the imperial ones
        const char* shownHigh;
    } cases[] = {
        {VRule::critDistances, VSetup::UnitDistance, "miles", "12.4", "18.6"},
        {VRule::critAltitudes, VSetup::UnitHeight, "feet", "65.6", "98.4"},
        {VRule::critTemperatures, VSetup::UnitTemperature, "deg. F", "68.0", "86.0"},
    };
    const XRuleContext context;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        // Unit 0 switches the user to imperial units for this kind; unit 1, restored at the end of
        // the pass, is metric.
        m_doc.GetSetup().SetUnit(c.unitKind, 0);
        VRuleEntry rule(VRule::kindSelection, c.criterion);
        // Create opens the value dialog answered by the next script.
        Editor().Click(IDC_RULE_CREATE).Click(IDOK);
        m_driver.OnDialog(IDD_SELECT_ON_VALUE)
            .Do([&](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_VALUE_MIN_UNIT), c.unit); })
            .SetText(IDC_VALUE_MIN, "20")
            .SetText(IDC_VALUE_MAX, "30")
            .Click(IDOK);
        ASSERT_EQ(Run(rule), IDOK);
        // Bounds of 20 to 30 typed in miles match a ride of 25 in imperial units and not one of 25
        // in metric units.
        EXPECT_TRUE(rule.Matches(*RideOf(25, FALSE), context, nullptr));
        EXPECT_FALSE(rule.Matches(*RideOf(25, TRUE), context, nullptr));

        // Stored before in metric units; a range added now is in the user's units.
        VRuleEntry metricRule(VRule::kindSelection, c.criterion);
        metricRule.AddValueRange(20, 30);
        VRuleEntry stored;
        // A store and load round trip gives the rule as it would be read back from saved data.
        core_test::LoadBytes(stored, core_test::StoreBytes(metricRule));
        Editor()
            .Do([&](AfxDialogView& v) {
                // 20 to 30 km show as 12.4 to 18.6 miles; 20 to 30 deg. C show as 68.0 to 86.0
                // deg. F.
                EXPECT_EQ(v.Row(IDC_RULE_RANGE_LIST, 0), (std::vector<CString>{"1", c.shownLow, c.shownHigh}));
            })
            .Click(IDC_RULE_CREATE)
            .Click(IDOK);
        Value("100", "110");
        ASSERT_EQ(Run(stored), IDOK);
        // The rule stays metric, so the range 100 to 110 typed in the user's units is converted on
        // entry, and an imperial ride of 105 matches it.
        EXPECT_EQ(stored.GetMetricOrState(), 1);
        EXPECT_TRUE(stored.Matches(*RideOf(25, TRUE), context, nullptr));
        EXPECT_FALSE(stored.Matches(*RideOf(25, FALSE), context, nullptr));
        EXPECT_TRUE(stored.Matches(*RideOf(105, FALSE), context, nullptr));
        // Restores the metric unit so the next pass starts from the same setup.
        m_doc.GetSetup().SetUnit(c.unitKind, 1);
    }
}

// Edit then OK on a metric rule: a bound left as shown keeps its stored value, whatever rounding
// the user's units and the field's one decimal showed; a bound typed over is converted once.
TEST_F(RangeRuleTest, AnUntouchedBoundKeepsItsStoredValue)
{
    const struct {
        const char* unit;     // of the user
        int criterion;
        int unitKind;
        float low, high;      // stored, metric
        const char* typedHigh;
        float convertedHigh;  // the typed high, metric
    } cases[] = {
        {"miles", VRule::critDistances, VSetup::UnitDistance, 20, 30, "20", 32.18688f},
        {"feet", VRule::critAltitudes, VSetup::UnitHeight, 20, 30, "100", 30.48f},
        {"deg. F", VRule::critTemperatures, VSetup::UnitTemperature, 20.3f, 30.3f, "50", 10},
        {"km", VRule::critDistances, VSetup::UnitDistance, 20.04f, 30.06f, "40", 40},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        // Only the km case keeps a metric user (unit 1); the others switch to imperial.
        m_doc.GetSetup().SetUnit(c.unitKind, std::string(c.unit) == "km");
        VRuleEntry rule(VRule::kindSelection, c.criterion);
        rule.AddValueRange(c.low, c.high);
        // Edit opens the value dialog on the stored range, and OK there leaves both fields as
        // shown.
        Editor().ClickRow(IDC_RULE_RANGE_LIST, 0).Click(IDC_RULE_EDIT).Click(IDOK);
        m_driver.OnDialog(IDD_SELECT_ON_VALUE).Click(IDOK);
        ASSERT_EQ(Run(rule), IDOK);
        VRuleEntry reread;
        core_test::LoadBytes(reread, core_test::StoreBytes(rule));
        EXPECT_EQ(reread.GetMetricOrState(), 1);
        // The bounds are compared exactly: 20.3 deg. C shows as 68.5 deg. F in one decimal, yet
        // the stored 20.3 is kept.
        EXPECT_EQ(reread.GetValue(0, TRUE), c.low);
        EXPECT_EQ(reread.GetValue(0, FALSE), c.high);

        Editor().ClickRow(IDC_RULE_RANGE_LIST, 0).Click(IDC_RULE_EDIT).Click(IDOK);
        // Only the high bound is typed over, so it is converted once: 20 miles is 32.18688 km, 100
        // feet 30.48 m, 50 deg. F 10 deg. C.
        m_driver.OnDialog(IDD_SELECT_ON_VALUE).SetText(IDC_VALUE_MAX, c.typedHigh).Click(IDOK);
        ASSERT_EQ(Run(reread), IDOK);
        EXPECT_EQ(reread.GetValue(0, TRUE), c.low);
        // A tolerance is used because the typed value passes through a unit conversion.
        EXPECT_NEAR(reread.GetValue(0, FALSE), c.convertedHigh, 1e-4);
        m_doc.GetSetup().SetUnit(c.unitKind, 1);
    }
}

TEST_F(RangeRuleTest, AFormattingRuleNeedsItsOwnAttributes)
{
    // A formatting rule on distances with one range already present.
    VRuleEntry rule(VRule::kindValue, VRule::critDistances);
    rule.AddValueRange(10, 20);
    Editor()
        .Do([](AfxDialogView& v) {
            EXPECT_TRUE(v.IsVisible(IDC_RULE_HTML));
            // The attributes button shows for this rule but stays disabled until an accepting
            // action is chosen.
            EXPECT_FALSE(v.IsEnabled(IDC_RULE_HTML));
        })
        .Check(IDC_RULE_RADIO_2)
        .Click(IDOK)
        .Click(IDC_RULE_HTML)
        .Click(IDOK);
    // OK while the attribute word is still the default colour shows the same no-colour error as
    // the attributes dialog.
    m_driver.OnMessageBox("Error: No background color selected.\nPlease select a color from the list.");
    // Colour index 9 without the foreground flag gives the value word 9.
    m_driver.OnDialog(IDD_HTML_ATTRIBUTES).Check(IDC_HTML_DEFAULT_COLOR, BST_UNCHECKED).SelectIndex(IDC_HTML_COLOR, 9).Click(IDOK);
    EXPECT_EQ(Run(rule), IDOK);
    EXPECT_EQ(rule.GetValueWord(), 9);
    EXPECT_EQ(rule.GetAction(), VRule::actionAccept);
}

// ---- states

TEST_F(RuleDialogTest, AStateRuleSetsTheStateAndLeavesNegationAndEnablingAlone)
{
    VRuleEntry reverse(VRule::kindSelection, VRule::critReverseTrail);
    DlgRuleState first;
    first.m_pRule = &reverse;
    m_driver.OnDialog(IDD_RULE_STATE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "State rule - State: Reverse trail direction");
            EXPECT_EQ(v.Text(IDC_RULE_RADIO_1), "Reverse trail direction");
            EXPECT_EQ(v.Text(IDC_RULE_RADIO_2), "No reverse trail direction");
            // A new state rule starts on its first state.
            EXPECT_EQ(v.Checked(IDC_RULE_RADIO_1), BST_CHECKED);
        })
        .Click(IDCANCEL);
    EXPECT_EQ(first.DoModal(), IDCANCEL);

    VRuleEntry attachments(VRule::kindSelection, VRule::critAttachments);
    attachments.SetNegated(TRUE);
    attachments.SetEnabled(FALSE);
    DlgRuleState second;
    second.m_pRule = &attachments;
    // The second and fourth radios set state 0 and actionAccept; the negation and enabled states
    // set above must come back untouched.
    m_driver.OnDialog(IDD_RULE_STATE).Check(IDC_RULE_RADIO_2).Check(IDC_RULE_RADIO_4).SetText(IDC_RULE_NOTES, "none").Click(IDOK);
    EXPECT_EQ(second.DoModal(), IDOK);
    EXPECT_EQ(attachments.GetMetricOrState(), 0);
    EXPECT_EQ(attachments.GetAction(), VRule::actionAccept);
    EXPECT_EQ(attachments.GetNotes(), "none");
    EXPECT_TRUE(attachments.IsNegated());
    EXPECT_FALSE(attachments.IsEnabled());
}

// The override data goes into the rule as the dialog ends, before the rule's own OK.
TEST_F(RuleDialogTest, OverrideDataOfAStateRuleIsTakenAtOnce)
{
    // A state override rule whose accept-and-continue action keeps the override button usable.
    VRuleEntry rule(VRule::kindOverride, VRule::critHrmUsed);
    rule.SetAction(VRule::actionAcceptContinue);
    DlgRuleState dialog;
    dialog.m_pRule = &rule;
    m_driver.OnDialog(IDD_RULE_STATE)
        .Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsVisible(IDC_RULE_RADIO_5)); })
        .Click(IDC_RULE_OVERRIDE)
        .Do([&rule](AfxDialogView&) { EXPECT_EQ(rule.GetOverrides().GetSize(), 1); })
        .Click(IDCANCEL);
    // This script answers the override dialog opened by the button click above.
    m_driver.OnDialog(IDD_RULE_OVERRIDE_DATA)
        .Select(IDC_OVERRIDE_TYPE, "Altitude")
        .SetText(IDC_OVERRIDE_VALUE, "300")
        .Click(IDC_OVERRIDE_ADD)
        .Click(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
}

}   // namespace
