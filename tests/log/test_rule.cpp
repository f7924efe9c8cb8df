/*
 * Tests rule matching and rule contents. Criterion codes are matched against the fixture's ride,
 * run, lift and user entries, then negation, an empty context, match counts and the value written
 * out. It also checks items handled per criterion family, family and name lookup, removal of a
 * deleted object's id, copying, the stored byte layout, and criteria whose items don't survive
 * storing. Each case builds a fresh rule with MakeRule, applies a RuleSetup lambda that adds ids,
 * a value range, a date range, texts or a state, and runs the rule against one entry with the
 * fixture's context.
 */
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "tests/core/values_test_support.h"
#include "tests/log/rule_test_support.h"

namespace {

using namespace rule_test;

using RuleSetup = std::function<void(VRule&)>;

// The ids are captured by value, so the lambda stays usable after the case array is built.
RuleSetup Ids(std::vector<WORD> ids)
{
    return [ids](VRule& rule) {
        for (WORD id : ids)
            rule.AddId(id);
    };
}

// Also sets the metric-or-state setting: 1 reads the range in metric units and 0 in the other
// ones, so a 10-mile run matches 16.09 to 16.1 with 1 and 10 with 0.
RuleSetup Range(float low, float high, int metric = 1)
{
    return [=](VRule& rule) {
        rule.AddValueRange(low, high);
        rule.SetMetricOrState(metric);
    };
}

RuleSetup Dates(VDate from, VDate to)
{
    return [=](VRule& rule) { rule.AddDateRange(from, to); };
}

RuleSetup Texts(std::vector<const char*> texts)
{
    return [texts](VRule& rule) {
        for (const char* text : texts)
            rule.AddText(text);
    };
}

// Adds no items; 1 asks for the state to be present and 0 for it to be absent.
RuleSetup State(int present)
{
    return [=](VRule& rule) { rule.SetMetricOrState(present); };
}

class RuleMatchTest : public RuleTest {
protected:
    // Any id but the three named ones, userId among them, selects the user entry.
    VEntry& EntryById(WORD id)
    {
        switch (id) {
        case rideId:
            return ride;
        case runId:
            return run;
        case liftId:
            return lift;
        default:
            return user;
        }
    }

    // A new rule per call, so match counts never carry over between cases; no value pointer is
    // passed.
    BOOL Matches(int criterion, const RuleSetup& setup, WORD entryId, BOOL negated = FALSE)
    {
        auto rule = MakeRule(criterion);
        setup(*rule);
        rule->SetNegated(negated);
        return rule->Matches(EntryById(entryId), context, nullptr);
    }
};

struct MatchCase {
    int criterion;
    RuleSetup setup;
    WORD entry;
    bool expected;
};

TEST_F(RuleMatchTest, EveryCriterionAgainstTheEntries)
{
    // Codes 0 to 19 take ids, 200 dates, 201 to 222 value ranges, 400 texts and 401 to 412 states.
    // Some worked numbers follow. For 205, 600 of 3600 seconds is 16.7 percent. For 211, 40 km/h
    // is about 24.85 mph. For 213, 25 degrees C is 25 × 9 / 5 + 32 = 77 F. For 215, 3,347,200 is
    // 800 × 4184, the joules in 800 kcal. For 221, 140 beats at 40 km/h give 3.5.
    const MatchCase cases[] = {
        // ids of the entry's catalogue objects
        {0, Ids({1}), rideId, true},
        {0, Ids({2}), rideId, false},
        {0, Ids({1}), runId, false},
        {1, Ids({2}), runId, true},
        {2, Ids({3}), rideId, true},
        {2, Ids({7}), liftId, true},   // the second exercise line
        {2, Ids({9}), liftId, false},
        {3, Ids({1}), rideId, true},
        {4, Ids({4}), rideId, true},
        {5, Ids({5}), rideId, true},
        {6, Ids({6}), runId, true},
        {7, Ids({6}), runId, false},
        {8, Ids({8}), userId, true},
        // tires, wheels, monitors, computers, equipment, groups
        {9, Ids({2}), rideId, true},   // the back tire when the front is not listed
        {9, Ids({1, 2}), runId, false},
        {10, Ids({2}), rideId, false},
        {11, Ids({2}), rideId, true},
        {12, Ids({2}), rideId, true},
        {12, Ids({3}), rideId, false},   // a wheel that the ride did not use
        {13, Ids({1}), rideId, true},
        {13, Ids({1}), runId, false},
        {14, Ids({1}), rideId, true},
        {14, Ids({2}), rideId, false},
        {15, Ids({1}), rideId, true},
        {16, Ids({1}), rideId, true},
        {16, Ids({1}), runId, false},
        // wheel classes: of the bike, of the used front wheel, of the front tire's type
        {17, Ids({3}), rideId, true},
        {17, Ids({1}), rideId, false},
        {18, Ids({3}), rideId, true},
        {18, Ids({1}), rideId, false},   // the back wheel counts only without a front wheel
        {19, Ids({2}), rideId, true},
        {19, Ids({4}), rideId, false},
        // dates, time of day ignored
        {200, Dates(VDate(1, 5, 2018), VDate(31, 5, 2018)), rideId, true},
        {200, Dates(VDate(1, 6, 2018), VDate(30, 6, 2018)), rideId, false},
        {200, Dates(VDate(1, 6, 2018), VDate(1, 6, 2018)), runId, true},
        // value ranges, both ends included
        {201, Range(64800, 64800), rideId, true},
        {202, Range(3600, 3000), rideId, false},   // low above high matches nothing
        {203, Range(3999, 4001), rideId, true},
        {204, Range(3600, 3600), rideId, true},
        {204, Range(0, 99999), runId, false},   // no zone time
        {205, Range(16, 17), rideId, true},     // 600 of 3600 seconds
        {206, Range(66, 67), rideId, true},
        {207, Range(16, 17), rideId, true},
        {205, Range(0, 100), runId, false},
        {208, Range(140, 140), rideId, true},
        {208, Range(0, 999), runId, false},   // no heart-rate data
        {209, Range(40, 40), rideId, true},
        {209, Range(16.09f, 16.1f), runId, true},   // 10 miles read in km
        {209, Range(10, 10, 0), runId, true},
        {209, Range(5, 5), userId, true},
        {210, Range(42, 42), rideId, true},
        {210, Range(0, 99), runId, false},
        {211, Range(40, 40), rideId, true},
        {211, Range(24.8f, 24.9f, 0), rideId, true},
        {212, Range(500, 500), rideId, true},
        {212, Range(300, 300), userId, false},   // the sport records no altitude
        {213, Range(24, 26), rideId, true},      // the maximum
        {213, Range(14, 16), rideId, true},      // else the minimum
        {213, Range(16, 24), rideId, false},
        {213, Range(76.9f, 77.1f, 0), rideId, true},   // 25 degrees C in F
        {213, Range(-999, 999), runId, false},   // no temperature
        {214, Range(28800, 28800), rideId, true},
        {215, Range(800, 800, 0), rideId, true},
        {215, Range(3347199, 3347201), rideId, true},   // in Joule
        {216, Range(1, 3), rideId, true},
        {216, Range(0, 9999), runId, false},   // no race data
        {217, Range(2.5f, 2.5f), rideId, true},
        {217, Range(0, 99), runId, false},     // no rating
        {218, Range(4, 4), rideId, true},
        {218, Range(4, 4), runId, false},
        {219, Range(-5, -5), rideId, true},
        {220, Range(90, 90), rideId, true},
        {221, Range(3.5f, 3.5f), rideId, true},   // 140 beats at 40 km/h
        {221, Range(99, 99), runId, true},        // no heart rate: 99
        {222, Range(10, 10), rideId, true},
        {222, Range(-999, 999), runId, false},
        // regular expressions over the notes; one that does not compile is skipped
        {400, Texts({"ride with A"}), rideId, true},
        {400, Texts({"^easy"}), runId, true},
        {400, Texts({"[Anna", "An+a$"}), rideId, true},
        {400, Texts({"[Anna"}), rideId, false},
        // states: present (1) or absent (0)
        {401, State(1), rideId, true},
        {401, State(0), runId, false},   // only biking entries
        {402, State(0), rideId, true},
        {403, State(1), rideId, true},
        {404, State(1), rideId, true},
        {404, State(1), runId, false},
        {405, State(0), rideId, true},
        {406, State(1), rideId, true},
        {406, State(0), runId, true},
        {407, State(1), rideId, true},
        {407, State(1), runId, false},
        {408, State(1), runId, true},
        {408, State(0), liftId, true},   // no trail: not multi-stage
        {409, State(1), rideId, true},
        {410, State(1), rideId, true},
        {410, State(1), runId, false},
        {411, State(1), rideId, true},
        {412, State(0), rideId, true},
        // codes without a test
        {999, Ids({}), rideId, false},
        {300, Ids({}), rideId, false},
    };
    // Matches returns a BOOL, so it is compared as a bool against the expected result.
    for (const MatchCase& c : cases)
        EXPECT_EQ(Matches(c.criterion, c.setup, c.entry) != FALSE, c.expected)
            << "criterion " << c.criterion << ", entry " << c.entry;
}

TEST_F(RuleMatchTest, NegationInvertsEvenTheOnlyWhenConditions)
{
    // Negation inverts every result, including entries the criterion can't test: a run without
    // heart-rate data or zone time, a run under a biking-only state, a list of texts that don't
    // compile, and an unknown code all match when negated.
    const MatchCase cases[] = {
        {0, Ids({2}), rideId, true},
        {0, Ids({1}), rideId, false},
        {208, Range(0, 999), runId, true},    // every entry without heart-rate data
        {205, Range(0, 100), runId, true},    // no zone time
        {401, State(0), runId, true},         // a run never meets the state test
        {401, State(1), rideId, false},
        {400, Texts({"[bad"}), rideId, true},
        {999, Ids({}), rideId, true},
    };
    for (const MatchCase& c : cases)
        EXPECT_EQ(Matches(c.criterion, c.setup, c.entry, TRUE) != FALSE, c.expected) << "criterion " << c.criterion;
}

TEST_F(RuleMatchTest, MissingListsMakeTheirCriteriaFail)
{
    // An empty context leaves the id criteria 12 to 19 nothing to look in, so they fail even for
    // ids 0 to 3, as does the rating range.
    context = XRuleContext();
    for (int criterion : {12, 13, 14, 15, 16, 17, 18, 19})
        EXPECT_FALSE(Matches(criterion, Ids({0, 1, 2, 3}), rideId)) << criterion;
    EXPECT_FALSE(Matches(217, Range(0, 99), rideId));
    // Without the trail the ride's trail is not stationary.
    EXPECT_FALSE(Matches(407, State(1), rideId));
    EXPECT_TRUE(Matches(407, State(0), rideId));
}

TEST_F(RuleMatchTest, MatchCountsAndValueOut)
{
    // A value rule writes its value word to the out pointer only on a match: the run leaves -1 in
    // place, a null pointer is accepted, and only the two ride matches are counted.
    auto rule = MakeRule(3, VRule::kindValue);
    rule->AddId(1);
    rule->SetValueWord(0x2000005);
    int value = -1;
    EXPECT_FALSE(rule->Matches(run, context, &value));
    EXPECT_EQ(value, -1);
    EXPECT_TRUE(rule->Matches(ride, context, &value));
    EXPECT_TRUE(rule->Matches(ride, context, nullptr));
    EXPECT_EQ(value, 0x2000005);
    EXPECT_EQ(rule->GetMatchCount(), 2);
    rule->ResetMatchCount();
    EXPECT_EQ(rule->GetMatchCount(), 0);
}

// ---- items

TEST_F(RuleMatchTest, ItemsByFamily)
{
    VRule dates(200);
    // A date range equal to one already held is refused, while the same start with another end is
    // added.
    EXPECT_TRUE(dates.AddDateRange(VDate(1, 5, 2018), VDate(31, 5, 2018)));
    EXPECT_FALSE(dates.AddDateRange(VDate(1, 5, 2018), VDate(31, 5, 2018)));
    EXPECT_TRUE(dates.AddDateRange(VDate(1, 5, 2018), VDate(30, 5, 2018)));
    EXPECT_EQ(dates.GetItemCount(), 2);
    // Index 1 exists, but index 2 equals the count and is refused; an index out of range reads
    // back as 1.1.1900.
    EXPECT_TRUE(dates.SetDateRange(VDate(2, 5, 2018), VDate(3, 5, 2018), 1));
    EXPECT_FALSE(dates.SetDateRange(VDate(2, 5, 2018), VDate(3, 5, 2018), 2));
    EXPECT_EQ(dates.GetDate(1, TRUE), VDate(2, 5, 2018));
    EXPECT_EQ(dates.GetDate(1, FALSE), VDate(3, 5, 2018));
    EXPECT_EQ(dates.GetDate(5, TRUE), VDate(1, 1, 1900));
    // Value and text calls are refused on a date rule.
    EXPECT_FALSE(dates.SetValueRange(1, 2, 0));
    EXPECT_FALSE(dates.AddText("x"));
    // With item 0 removed only 2 to 3 May is left, so 31 May no longer matches.
    EXPECT_TRUE(dates.RemoveItem(0));
    EXPECT_FALSE(dates.InDateRange(VDate(31, 5, 2018)));
    EXPECT_TRUE(dates.InDateRange(VDate(3, 5, 2018)));

    VRule values(202);
    EXPECT_TRUE(values.AddValueRange(1, 2));
    EXPECT_FALSE(values.AddValueRange(1, 2));
    EXPECT_TRUE(values.SetValueRange(5, 6, 0));
    EXPECT_EQ(values.GetValue(0, TRUE), 5);
    EXPECT_EQ(values.GetValue(0, FALSE), 6);
    // Out-of-range or other-family reads return 0, 1.1.1900 or an empty string rather than
    // failing.
    EXPECT_EQ(values.GetValue(1, TRUE), 0);
    EXPECT_EQ(values.GetDate(0, TRUE), VDate(1, 1, 1900));
    EXPECT_EQ(values.GetText(0), CString());
    EXPECT_FALSE(values.RemoveItem(1));
    EXPECT_FALSE(values.RemoveItem(-1));

    VRule texts(400);
    EXPECT_TRUE(texts.AddText("a+"));
    EXPECT_TRUE(texts.SetText("b", 0));
    // SetText needs an existing index: 0 is replaced and 1 is refused.
    EXPECT_FALSE(texts.SetText("b", 1));
    EXPECT_EQ(texts.GetText(0), CString("b"));

    VRule ids(13);
    EXPECT_TRUE(ids.AddId(4));
    // A duplicate id is refused, and removing an id that is gone returns FALSE.
    EXPECT_FALSE(ids.AddId(4));
    EXPECT_TRUE(ids.AddId(9));
    EXPECT_TRUE(ids.HasId(9));
    EXPECT_TRUE(ids.RemoveId(4));
    EXPECT_FALSE(ids.RemoveId(4));
    EXPECT_EQ(ids.GetItemCount(), 1);

    VRule state(401);
    // A state rule holds no items, so there is nothing to remove at 0.
    EXPECT_EQ(state.GetItemCount(), 0);
    EXPECT_FALSE(state.RemoveItem(0));
}

TEST_F(RuleMatchTest, CriterionFamiliesAndNames)
{
    const std::tuple<int, int, const char*> cases[] = {
        {0, VRule::familyIds, "bikes"},
        {7, VRule::familyIds, "skis"},
        {19, VRule::familyIds, "tire wheel classes"},
        {200, VRule::familyDates, "dates"},
        {207, VRule::familyValues, "HRM times below TZ"},
        {222, VRule::familyValues, "Temperature diff."},
        {400, VRule::familyTexts, "text expressions"},
        {412, VRule::familyState, "Dropped out"},
        {999, VRule::familyNone, ""},
        {20, VRule::familyNone, ""},
    };
    // The structured binding unpacks the code, its family and its name; unknown codes give
    // familyNone and an empty name.
    for (auto [code, family, name] : cases) {
        EXPECT_EQ(VRule::GetFamily(code), family) << code;
        EXPECT_STREQ(VRule::GetCriterionName(code), name) << code;
    }
}

// A deleted object's id is removed only when its kind fits the criterion. Criterion 0 takes kind 0
// but not 1, and 8 takes kinds 8 and 11 but not 7. Criteria 9 to 11 take kind 103 and 12 to 16
// take 104 to 108 in turn. Criteria 17 and 200 take none.
TEST_F(RuleMatchTest, RemoveObjectIdFollowsTheObjectKind)
{
    // (criterion, object kind of the deleted object, removed)
    const std::tuple<int, int, bool> cases[] = {
        {0, 0, true},   {7, 7, true},    {0, 1, false},  {8, 8, true},    {8, 11, true},  {8, 7, false},
        {9, 103, true}, {10, 103, true}, {11, 103, true}, {12, 104, true}, {13, 105, true}, {14, 106, true},
        {15, 107, true}, {16, 108, true}, {16, 104, false}, {17, 0, false}, {200, 0, false},
    };
    for (auto [criterion, kind, removed] : cases) {
        VRule rule(criterion);
        rule.AddId(0);
        rule.AddId(5);
        EXPECT_EQ(rule.RemoveObjectId(5, kind) != FALSE, removed) << criterion << "/" << kind;
        EXPECT_EQ(rule.HasId(5) != FALSE, !removed);
    }
}

TEST_F(RuleMatchTest, CopiesTakeTheItemsOfTheFamily)
{
    // The source matches the ride once below, so its count is 1 before copying.
    VRuleEntry source(VRule::kindOverride, 202);
    source.AddValueRange(1, 2);
    source.AddId(3);   // not of the family: not copied
    source.SetNegated(TRUE);
    source.SetAction(VRule::actionAcceptContinue);
    source.SetNotes("n");
    VOverride half;
    half.SetValueId(VOverride::valueExerciseTime);
    half.SetFlag(VOverride::flagPercentage, TRUE);
    half.SetValue(50);
    source.GetOverrides().Add(half);
    source.Matches(ride, context, nullptr);

    // The copy keeps kind, criterion, value items, negation, action, notes and overrides, but
    // starts with a match count of 0 and no id 3.
    VRuleEntry copy(source);
    EXPECT_EQ(copy.GetKind(), VRule::kindOverride);
    EXPECT_EQ(copy.GetCriterion(), 202);
    EXPECT_EQ(copy.GetValue(0, FALSE), 2);
    EXPECT_FALSE(copy.HasId(3));
    EXPECT_TRUE(copy.IsNegated());
    EXPECT_EQ(copy.GetAction(), VRule::actionAcceptContinue);
    EXPECT_EQ(copy.GetNotes(), CString("n"));
    EXPECT_EQ(copy.GetMatchCount(), 0);
    ASSERT_EQ(copy.GetOverrides().GetSize(), 1);
    EXPECT_EQ(copy.GetOverrides()[0].GetValue(), 50);

    // Built from an entry, a plain rule takes kind plain and still holds the one value range.
    VRule plain(source);
    EXPECT_EQ(plain.GetKind(), VRule::kindPlain);
    EXPECT_EQ(plain.GetItemCount(), 1);

    // Overrides are removed by value id; an id not held returns FALSE.
    EXPECT_FALSE(copy.RemoveOverride(VOverride::valueDistance));
    EXPECT_TRUE(copy.RemoveOverride(VOverride::valueExerciseTime));
    EXPECT_EQ(copy.GetOverrides().GetSize(), 0);
}

// ---- the stored form

TEST_F(RuleMatchTest, StoredFormByKindAndFamily)
{
    VRuleEntry rule(VRule::kindOverride, 202);
    rule.AddValueRange(60, 120);
    rule.SetAction(VRule::actionAccept);
    rule.SetNotes("short");
    VOverride add;
    add.SetValueId(VOverride::valueDistance);
    add.SetValue(1.5f);
    add.SetFlag(VOverride::flagAdd, TRUE);
    add.SetFlag(VOverride::flagMetric, TRUE);
    rule.GetOverrides().Add(add);

    ByteWriter expected;
    // The kind word 2 and criterion 202 come first, then fixed int and word fields, the notes, the
    // two range halves each as a count 1 and a float, and one override as a count, the value id
    // word 2, the float 1.5 and a flag byte 0x06 for the add and metric flags.
    expected.Put<WORD>(2).Put<WORD>(202).Put<int>(1).Put<int>(0).Put<WORD>(1).Put<int>(1);
    expected.PutString("short");
    expected.Put<WORD>(1).Put<float>(60).Put<WORD>(1).Put<float>(120);
    expected.Put<WORD>(1).Put<WORD>(2).Put<float>(1.5f).Put<BYTE>(0x06);
    EXPECT_EQ(StoreBytes(rule), expected.Bytes());

    VRuleEntry loaded;
    LoadBytes(loaded, expected.Bytes());
    EXPECT_EQ(loaded.GetKind(), VRule::kindOverride);
    EXPECT_TRUE(loaded.InValueRange(90));
    ASSERT_EQ(loaded.GetOverrides().GetSize(), 1);
    EXPECT_TRUE(loaded.GetOverrides()[0].TestFlag(VOverride::flagAdd));

    // A value rule stores its value word after the state; texts and dates their arrays.
    VRuleEntry value(VRule::kindValue, 400);
    value.AddText("a");
    value.SetValueWord(0x1000003);
    ByteWriter valueBytes;
    // The kind word here is 3, and the value word follows the fixed fields, then the empty notes
    // and a text array of one.
    valueBytes.Put<WORD>(3).Put<WORD>(400).Put<int>(1).Put<int>(0).Put<WORD>(0).Put<int>(1).Put<int>(0x1000003);
    valueBytes.PutString("").Put<WORD>(1).PutString("a");
    EXPECT_EQ(StoreBytes(value), valueBytes.Bytes());

    VRuleEntry dates(VRule::kindSelection, 200);
    dates.AddDateRange(VDate(1, 5, 2018), VDate(31, 5, 2018));
    VRuleEntry loadedDates;
    LoadBytes(loadedDates, StoreBytes(dates));
    EXPECT_TRUE(loadedDates.InDateRange(VDate(15, 5, 2018)));

    // Unequal halves of a range are a damaged file.
    ByteWriter damaged;
    // The low halves have a count of 2 and the high halves a count of 1.
    damaged.Put<WORD>(1).Put<WORD>(201).Put<int>(1).Put<int>(0).Put<WORD>(1).Put<int>(1).PutString("");
    damaged.Put<WORD>(2).Put<float>(1).Put<float>(2).Put<WORD>(1).Put<float>(3);
    VRuleEntry refused;
    EXPECT_EQ(LoadFailureCause(refused, damaged.Bytes()), CArchiveException::badIndex);
}

TEST_F(RuleMatchTest, ClassesAndRacePositionsLiveOnlyForTheSession)
{
    // Criteria 17, 18, 19 and 216 match with their items in memory; 19 uses id 2 as in the earlier
    // cases.
    for (int criterion : {17, 18, 19, 216}) {
        auto rule = MakeRule(criterion);
        rule->AddId(criterion == 19 ? 2 : 3);
        rule->AddValueRange(1, 3);
        rule->SetNotes("n");
        EXPECT_EQ(rule->GetItemCount(), 1) << criterion;
        EXPECT_TRUE(rule->Matches(ride, context, nullptr)) << criterion;

        // Nothing is stored after the notes.
        std::vector<BYTE> bytes = StoreBytes(*rule);
        // The last two bytes are the notes, a length of 1 and 'n'.
        EXPECT_EQ(std::vector<BYTE>(bytes.end() - 2, bytes.end()), (std::vector<BYTE>{1, 'n'})) << criterion;

        // Loaded, the rule has no items and matches nothing, negated or not.
        VRuleEntry loaded;
        LoadBytes(loaded, bytes);
        EXPECT_EQ(loaded.GetItemCount(), 0);
        EXPECT_FALSE(loaded.Matches(ride, context, nullptr)) << criterion;
        loaded.SetNegated(TRUE);
        EXPECT_FALSE(loaded.Matches(ride, context, nullptr)) << criterion;
        EXPECT_FALSE(loaded.Matches(run, context, nullptr)) << criterion;
        VRuleEntry copy(loaded);
        EXPECT_FALSE(copy.Matches(run, context, nullptr)) << criterion;

        // Items entered again make it an ordinary rule.
        loaded.SetNegated(FALSE);
        if (criterion == 216)
            loaded.AddValueRange(3, 3);
        else
            loaded.AddId(criterion == 19 ? 2 : 3);
        EXPECT_TRUE(loaded.Matches(ride, context, nullptr)) << criterion;
    }
}

} // namespace
