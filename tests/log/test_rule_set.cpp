#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "tests/core/values_test_support.h"
#include "tests/log/rule_test_support.h"

namespace {

using namespace rule_test;

class RuleSetTest : public RuleTest {
protected:
    // A rule of the set's kind on the ratings, listing the id, with the action.
    static VRuleEntry* RatingRule(int kind, WORD ratingId, int action)
    {
        auto* rule = new VRuleEntry(kind, VRule::critRatings);
        rule->AddId(ratingId);
        rule->SetAction(action);
        return rule;
    }
    // A set of the kind for the sport with the rules, appended to the list.
    static VRuleSet* AddSet(VRuleSetList& list, int defaultAction, std::vector<VRule*> rules, int sport = 1)
    {
        auto* set = new VRuleSet(list.GetKind(), sport);
        set->SetDefaultAction(defaultAction);
        for (VRule* rule : rules)
            set->InsertRule(-1, rule);
        list.AddRuleSet(set);
        return set;
    }
    static VOverride Override(int valueId, float value, std::vector<int> flags)
    {
        VOverride result;
        result.SetValueId(valueId);
        result.SetValue(value);
        for (int flag : flags)
            result.SetFlag(flag, TRUE);
        return result;
    }
    // An override rule that every entry matches (a negated rule with no ids).
    static VRuleEntry* EveryEntry(int action, std::vector<VOverride> overrides)
    {
        auto* rule = new VRuleEntry(VRule::kindOverride, VRule::critBikes);
        rule->SetNegated(TRUE);
        rule->SetAction(action);
        for (const VOverride& override : overrides)
            rule->GetOverrides().Add(override);
        return rule;
    }
    std::unique_ptr<VEntry> Overridden(VRuleSetList& list, VEntry& entry)
    {
        return std::unique_ptr<VEntry>(list.MakeOverriddenCopy(entry, context));
    }
};

// ---- rule sets

TEST_F(RuleSetTest, FirstEnabledMatchingRuleDecides)
{
    VRuleSet set(VRule::kindValue, 1);
    set.SetDefaultAction(VRule::actionDrop);
    auto* disabled = RatingRule(VRule::kindValue, 1, VRule::actionDrop);
    disabled->SetEnabled(FALSE);
    auto* plain = new VRule(VRule::critRatings);   // kind 0: never evaluated
    plain->AddId(1);
    plain->SetAction(VRule::actionDrop);
    auto* first = RatingRule(VRule::kindValue, 1, VRule::actionAccept);
    first->SetValueWord(11);
    auto* second = RatingRule(VRule::kindValue, 1, VRule::actionDrop);
    second->SetValueWord(22);
    for (VRule* rule : std::vector<VRule*>{disabled, plain, first, second})
        set.InsertRule(-1, rule);

    int value = 0;
    EXPECT_EQ(set.Evaluate(ride, context, &value), VRule::actionAccept);
    EXPECT_EQ(value, 11);
    EXPECT_EQ(first->GetMatchCount(), 1);
    EXPECT_EQ(second->GetMatchCount(), 0);
    EXPECT_EQ(disabled->GetMatchCount(), 0);

    // Nothing matches: the default action, the value untouched.
    value = 5;
    EXPECT_EQ(set.Evaluate(run, context, &value), VRule::actionDrop);
    EXPECT_EQ(value, 5);

    // Order decides: the second rule moved first.
    EXPECT_TRUE(set.MoveRule(3, TRUE));
    EXPECT_EQ(set.Evaluate(ride, context, &value), VRule::actionDrop);
    EXPECT_EQ(value, 22);
    set.ResetMatchCounts();
    EXPECT_EQ(second->GetMatchCount(), 0);
}

TEST_F(RuleSetTest, RuleOrderOperations)
{
    VRuleSet set(VRule::kindSelection, 1);
    std::vector<VRule*> rules;
    for (int i = 0; i < 3; ++i) {
        rules.push_back(new VRuleEntry(VRule::kindSelection, i));
        EXPECT_TRUE(set.InsertRule(-1, rules.back()));
    }
    auto order = [&] {
        std::vector<int> codes;
        for (int i = 0; i < set.GetCount(); ++i)
            codes.push_back(set.GetRule(i)->GetCriterion());
        return codes;
    };
    EXPECT_EQ(order(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(set.GetRule(3), nullptr);
    EXPECT_EQ(set.GetRule(-1), nullptr);

    auto* first = new VRuleEntry(VRule::kindSelection, 10);
    EXPECT_TRUE(set.InsertRule(0, first));
    auto* middle = new VRuleEntry(VRule::kindSelection, 11);
    EXPECT_TRUE(set.InsertRule(2, middle));
    auto* last = new VRuleEntry(VRule::kindSelection, 12);
    EXPECT_TRUE(set.InsertRule(5, last));
    VRuleEntry beyond(VRule::kindSelection, 13);
    EXPECT_FALSE(set.InsertRule(7, &beyond));
    EXPECT_EQ(order(), (std::vector<int>{10, 0, 11, 1, 2, 12}));

    EXPECT_FALSE(set.MoveRule(0, TRUE));
    EXPECT_FALSE(set.MoveRule(5, FALSE));
    EXPECT_TRUE(set.MoveRule(4, FALSE));   // the second-last goes last
    EXPECT_EQ(order(), (std::vector<int>{10, 0, 11, 1, 12, 2}));

    std::unique_ptr<VRule> detached(set.DetachRule(1));
    ASSERT_NE(detached, nullptr);
    EXPECT_EQ(detached->GetCriterion(), 0);
    EXPECT_EQ(set.DetachRule(9), nullptr);
    EXPECT_TRUE(set.DeleteRule(0));
    EXPECT_FALSE(set.DeleteRule(-1));
    EXPECT_EQ(order(), (std::vector<int>{11, 1, 12, 2}));
}

// ---- selection lists

TEST_F(RuleSetTest, SelectionDecisionsAcrossSets)
{
    // (default action of the only set, rules) -> whether the ride is selected
    struct Case {
        int defaultAction;
        int ruleAction;   // -1: no rule
        bool matches;
        bool selected;
    };
    const Case cases[] = {
        {VRule::actionAccept, -1, false, true},
        {VRule::actionDrop, -1, false, false},
        {VRule::actionContinue, -1, false, false},   // no further set
        {VRule::actionDrop, VRule::actionAccept, true, true},
        {VRule::actionAccept, VRule::actionDrop, true, false},
        {VRule::actionAccept, VRule::actionAcceptContinue, true, false},
        {VRule::actionAccept, VRule::actionAccept, false, true},
    };
    for (const Case& c : cases) {
        VRuleSetList list(VRuleSetList::kindSelection);
        std::vector<VRule*> rules;
        if (c.ruleAction >= 0)
            rules.push_back(RatingRule(VRule::kindSelection, c.matches ? 1 : 2, c.ruleAction));
        AddSet(list, c.defaultAction, rules);
        EXPECT_EQ(list.IsSelected(ride, context) != FALSE, c.selected) << c.defaultAction << "/" << c.ruleAction;
    }

    // A Drop rule in a set whose default is Continue passes the entry on to the next set; sets
    // of another kind are skipped.
    VRuleSetList list(VRuleSetList::kindSelection);
    AddSet(list, VRule::actionContinue, {RatingRule(VRule::kindSelection, 1, VRule::actionDrop)});
    auto* foreign = new VRuleSet(VRuleSetList::kindValue, 1);
    foreign->SetDefaultAction(VRule::actionDrop);
    list.AddRuleSet(foreign);
    AddSet(list, VRule::actionAccept, {});
    EXPECT_TRUE(list.IsSelected(ride, context));
    list.GetRuleSet(0)->SetDefaultAction(VRule::actionDrop);
    EXPECT_FALSE(list.IsSelected(ride, context));
}

TEST_F(RuleSetTest, RuleBasedGroupsComputeTheirMembers)
{
    Owned<VEntryBikingList> entries;
    for (WORD rating : {1, 2, 1}) {
        auto* entry = new VEntryBiking;
        entry->SetRatingId(rating);
        entries.AddEntry(entry);
    }
    VSelectGroup group(VRuleSetList::kindSelection);
    AddSet(*group.GetRuleList(), VRule::actionDrop, {RatingRule(VRule::kindSelection, 1, VRule::actionAccept)});
    group.SetRulesPending(TRUE);
    group.SetMember(TRUE, 2);   // an old member the rules reject

    EXPECT_EQ(group.RunRules(entries, context), 2);
    EXPECT_FALSE(group.AreRulesPending());
    EXPECT_TRUE(group.IsMember(1));
    EXPECT_FALSE(group.IsMember(2));
    EXPECT_TRUE(group.IsMember(3));
    EXPECT_EQ(group.GetRuleList()->GetRuleSet(0)->GetRule(0)->GetMatchCount(), 2);
    // Run again: the match counts start from 0.
    group.RunRules(entries, context);
    EXPECT_EQ(group.GetRuleList()->GetRuleSet(0)->GetRule(0)->GetMatchCount(), 2);

    // A single new entry is added when accepted; a rejected one stays as it was.
    ride.SetID(9);
    EXPECT_TRUE(group.ApplyRulesTo(ride, context));
    EXPECT_TRUE(group.IsMember(9));
    group.SetMember(TRUE, runId);
    EXPECT_FALSE(group.ApplyRulesTo(run, context));
    EXPECT_TRUE(group.IsMember(runId));

    // Regular groups run no rules but collect the entries of an object.
    VSelectGroup regular;
    EXPECT_EQ(regular.RunRules(entries, context), 0);
    EXPECT_FALSE(regular.ApplyRulesTo(ride, context));
    EXPECT_EQ(regular.AddEntriesUsingObject(entries, ObjectTypeRating, 2), 1);
    EXPECT_TRUE(regular.IsMember(2));
    EXPECT_EQ(group.AddEntriesUsingObject(entries, ObjectTypeRating, 2), 0);

    // Deleting a rating takes it out of the rules of rule-based groups.
    Owned<VSelectList> list;
    auto* owned = new VSelectGroup(VRuleSetList::kindSelection);
    AddSet(*owned->GetRuleList(), VRule::actionDrop, {RatingRule(VRule::kindSelection, 1, VRule::actionAccept)});
    list.Insert(owned);
    EXPECT_EQ(list.RemoveObjectFromRules(1, ObjectTypeRating), 1);
    EXPECT_EQ(list.RemoveObjectFromRules(1, ObjectTypeRating), 0);
}

// ---- value lists

TEST_F(RuleSetTest, ValuePerEntryBySport)
{
    VRuleSetList list(VRuleSetList::kindValue);
    auto* runningRule = RatingRule(VRule::kindValue, 0, VRule::actionAccept);
    runningRule->SetValueWord(0x0101);
    AddSet(list, VRule::actionDrop, {runningRule}, 2);
    auto* bikingRule = RatingRule(VRule::kindValue, 1, VRule::actionAccept);
    bikingRule->SetValueWord(0x0202);
    AddSet(list, VRule::actionDrop, {bikingRule}, 1);

    EXPECT_EQ(list.GetRuleValue(ride, context, VRule::DefaultValueWord), 0x0202);
    EXPECT_EQ(list.GetRuleValue(run, context, VRule::DefaultValueWord), 0x0101);
    // No set for the sport: the caller's default.
    EXPECT_EQ(list.GetRuleValue(lift, context, 77), 77);

    // A set of sport 2 is not consulted for a ride; a Drop decides for the default.
    bikingRule->SetAction(VRule::actionDrop);
    EXPECT_EQ(list.GetRuleValue(ride, context, 77), 77);
    list.GetRuleSet(1)->SetDefaultAction(VRule::actionContinue);
    EXPECT_EQ(list.GetRuleValue(ride, context, 77), 77);
}

// ---- override lists

TEST_F(RuleSetTest, OverriddenCopiesPerSport)
{
    VRuleSetList list(VRuleSetList::kindOverride);
    AddSet(list, VRule::actionDrop, {EveryEntry(VRule::actionAccept, {Override(0, 50, {VOverride::flagPercentage})})});

    VEntrySkiing ski;
    VEntrySwimming swim;
    ski.SetID(5);
    swim.SetID(6);
    const std::pair<VEntry*, const CRuntimeClass*> cases[] = {
        {&ride, RUNTIME_CLASS(VEntryBiking)},     {&run, RUNTIME_CLASS(VEntryRunning)},
        {&ski, RUNTIME_CLASS(VEntrySkiing)},      {&swim, RUNTIME_CLASS(VEntrySwimming)},
        {&lift, RUNTIME_CLASS(VEntryWeight)},     {&user, nullptr},
    };
    for (auto [entry, entryClass] : cases) {
        entry->SetExerciseTime(3600);
        entry->SetBlank(FALSE);
        std::unique_ptr<VEntry> copy = Overridden(list, *entry);
        if (!entryClass) {
            EXPECT_EQ(copy, nullptr);
            continue;
        }
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->GetRuntimeClass(), entryClass);
        EXPECT_EQ(copy->GetID(), entry->GetID());
        EXPECT_EQ(copy->GetExerciseTime(), 1800);
        EXPECT_TRUE(copy->TestFlag(VEntry::FlagOverridden));
        EXPECT_EQ(entry->GetExerciseTime(), 3600);
        EXPECT_FALSE(entry->TestFlag(VEntry::FlagOverridden));
    }
    auto copy = Overridden(list, ride);
    EXPECT_EQ(copy->GetRawDistance(), 40);
    EXPECT_EQ(static_cast<VEntryBiking*>(copy.get())->GetTireId(FALSE), 2);
}

TEST_F(RuleSetTest, OverrideRulesAndActions)
{
    // Accept & continue, then Accept on the same value: the second result stands.
    VRuleSetList list(VRuleSetList::kindOverride);
    AddSet(list, VRule::actionDrop,
           {EveryEntry(VRule::actionAcceptContinue, {Override(1, 100, {VOverride::flagAdd})}),
            EveryEntry(VRule::actionAccept, {Override(1, 50, {VOverride::flagPercentage}), Override(0, 10, {})}),
            EveryEntry(VRule::actionAccept, {Override(0, 20, {})})});
    auto copy = Overridden(list, ride);
    EXPECT_EQ(copy->GetTotalTime(), 2000);
    EXPECT_EQ(copy->GetExerciseTime(), 10);   // the third rule is never reached

    // A matching Drop rule stops its set without changing anything.
    VRuleSetList dropping(VRuleSetList::kindOverride);
    AddSet(dropping, VRule::actionDrop,
           {EveryEntry(VRule::actionDrop, {Override(0, 1, {})}), EveryEntry(VRule::actionAccept, {Override(0, 2, {})})});
    copy = Overridden(dropping, ride);
    EXPECT_EQ(copy->GetExerciseTime(), 3600);
    EXPECT_FALSE(copy->TestFlag(VEntry::FlagOverridden));

    // Every set reads the entry, not the copy: a later set replacing the same value wins.
    VRuleSetList twoSets(VRuleSetList::kindOverride);
    AddSet(twoSets, VRule::actionDrop, {EveryEntry(VRule::actionAccept, {Override(0, 600, {VOverride::flagSubtract})})});
    AddSet(twoSets, VRule::actionDrop, {EveryEntry(VRule::actionAccept, {Override(0, 60, {VOverride::flagAdd})})});
    auto* otherKind = new VRuleSet(VRuleSetList::kindSelection, 1);
    otherKind->InsertRule(-1, EveryEntry(VRule::actionAccept, {Override(0, 1, {})}));
    twoSets.AddRuleSet(otherKind);
    copy = Overridden(twoSets, ride);
    EXPECT_EQ(copy->GetExerciseTime(), 3660);

    // A subtraction never goes below 0; altitude and calories that are not given stay.
    VRuleSetList limits(VRuleSetList::kindOverride);
    AddSet(limits, VRule::actionDrop,
           {EveryEntry(VRule::actionAccept, {Override(0, 5000, {VOverride::flagSubtract}),
                                             Override(3, 1, {VOverride::flagMetric}),
                                             Override(4, 1, {})})});
    ride.SetFlag(VEntry::FlagNoAltitude, TRUE);
    copy = Overridden(limits, ride);
    EXPECT_EQ(copy->GetExerciseTime(), 0);
    EXPECT_EQ(copy->GetRawAltitude(), 500);
    EXPECT_EQ(copy->GetRawCalories(), 1);
    run.SetFlag(VEntry::FlagNoCalories, TRUE);
    copy = Overridden(limits, run);
    EXPECT_EQ(copy->GetRawCalories(), 0);
}

TEST_F(RuleSetTest, OverrideArithmeticInBothUnitSystems)
{
    // The entry keeps distance, altitude and calories in one unit system; the override's
    // operand is in its own. Absolute values and the operands of additions and subtractions are
    // converted into the entry's unit; a percentage is not converted.
    struct Case {
        int valueId;
        bool entryMetric;
        float stored;
        std::vector<int> flags;
        float operand;
        float expected;
    };
    const int metric = VOverride::flagMetric;
    const int add = VOverride::flagAdd;
    const int subtract = VOverride::flagSubtract;
    const int percent = VOverride::flagPercentage;
    const Case cases[] = {
        // distance: km and miles
        {2, true, 40, {metric}, 10, 10},
        {2, true, 40, {}, 10, 16.09344f},
        {2, false, 40, {metric}, 10, 6.213712f},
        {2, true, 40, {add}, 10, 56.09344f},
        {2, false, 40, {metric, add}, 10, 46.213712f},
        {2, true, 40, {subtract}, 10, 23.90656f},
        {2, false, 40, {metric, subtract}, 100, 0},
        {2, true, 40, {percent}, 50, 20},
        {2, false, 40, {metric, percent}, 50, 20},
        // altitude: metres and feet
        {3, true, 500, {}, 1000, 304.8f},
        {3, false, 500, {metric}, 100, 328.084f},
        {3, false, 500, {metric, add}, 100, 828.084f},
        // calories: Joule (metric) and kcal
        {4, false, 800, {metric}, 4184, 1},
        {4, true, 800, {}, 1, 4184},
        {4, false, 800, {metric, add}, 418400, 900},
        // times are seconds in both systems
        {0, false, 3600, {add}, 60, 3660},
    };
    for (const Case& c : cases) {
        VEntryRunning entry;
        entry.SetBlank(FALSE);
        entry.SetFlag(VEntry::FlagNoAltitude, FALSE);
        entry.SetFlag(VEntry::FlagNoCalories, FALSE);
        for (int unitKind : {0, 1, 6})
            entry.SetMetric(unitKind, c.entryMetric);
        entry.SetDistance(c.stored);
        entry.SetAltitude(c.stored);
        entry.SetCalories(c.stored);
        entry.SetExerciseTime(c.stored);

        VRuleSetList list(VRuleSetList::kindOverride);
        AddSet(list, VRule::actionDrop, {EveryEntry(VRule::actionAccept, {Override(c.valueId, c.operand, c.flags)})});
        auto copy = Overridden(list, entry);
        const float values[] = {copy->GetExerciseTime(), 0, copy->GetRawDistance(), copy->GetRawAltitude(),
                                copy->GetRawCalories()};
        EXPECT_NEAR(values[c.valueId], c.expected, 1e-3) << "value " << c.valueId << ", operand " << c.operand;
    }
}

// ---- stored form and copies

TEST_F(RuleSetTest, ListRoundTripAndOlderSets)
{
    VRuleSetList list(VRuleSetList::kindOverride);
    list.SetName("Tires");
    VRuleSet* set = AddSet(list, VRule::actionAccept, {EveryEntry(VRule::actionAccept, {Override(2, 10, {VOverride::flagMetric})})}, 3);
    set->InsertRule(-1, new VRule(VRule::critDates));

    VRuleSetList loaded;
    LoadBytes(loaded, StoreBytes(list));
    EXPECT_EQ(loaded.GetName(), CString("Tires"));
    EXPECT_EQ(loaded.GetKind(), VRuleSetList::kindOverride);
    ASSERT_EQ(loaded.GetCount(), 1);
    VRuleSet* loadedSet = loaded.GetRuleSet(0);
    EXPECT_EQ(loadedSet->GetSportType(), 3);
    EXPECT_EQ(loadedSet->GetKind(), VRuleSetList::kindOverride);
    EXPECT_EQ(loadedSet->GetDefaultAction(), VRule::actionAccept);
    ASSERT_EQ(loadedSet->GetCount(), 2);
    auto* rule = dynamic_cast<VRuleEntry*>(loadedSet->GetRule(0));
    ASSERT_NE(rule, nullptr);
    EXPECT_TRUE(rule->IsNegated());
    ASSERT_EQ(rule->GetOverrides().GetSize(), 1);
    EXPECT_EQ(rule->GetOverrides()[0].GetValue(), 10);
    EXPECT_EQ(loadedSet->GetRule(1)->GetRuntimeClass(), RUNTIME_CLASS(VRule));

    // A set of a file before revision 109 has no sport type: it becomes biking.
    std::vector<BYTE> setBytes = StoreBytes(*set);
    std::vector<BYTE> olderBytes(setBytes.begin() + 2, setBytes.end());
    VRuleSet older;
    LoadBytes(older, olderBytes, 108);
    EXPECT_EQ(older.GetSportType(), 1);
    EXPECT_EQ(older.GetKind(), VRuleSetList::kindOverride);
    EXPECT_EQ(older.GetCount(), 2);
    VRuleSet current;
    LoadBytes(current, setBytes, 109);
    EXPECT_EQ(current.GetSportType(), 3);

    // A set whose rule list names another class of object is a damaged file.
    ByteWriter damaged;
    damaged.PutBytes(std::vector<BYTE>(setBytes.begin(), setBytes.begin() + 6)).Put<WORD>(1).Put<WORD>(0);
    VRuleSet refused;
    EXPECT_EQ(LoadFailureCause(refused, damaged.Bytes()), CArchiveException::badIndex);
}

TEST_F(RuleSetTest, CopiesAreDeep)
{
    VRuleSetList list(VRuleSetList::kindSelection);
    list.SetName("Hills");
    list.SetID(4);
    VRuleSet* set = AddSet(list, VRule::actionContinue, {RatingRule(VRule::kindSelection, 1, VRule::actionAccept)}, 2);
    set->InsertRule(-1, new VRule(VRule::critRatings));
    auto* unknownKind = new VRuleEntry(7, VRule::critRatings);
    set->InsertRule(-1, unknownKind);

    VRuleSetList copy(list);
    EXPECT_EQ(copy.GetName(), CString("Hills"));
    EXPECT_EQ(copy.GetID(), 0);
    EXPECT_EQ(copy.GetKind(), VRuleSetList::kindSelection);
    ASSERT_EQ(copy.GetCount(), 1);
    VRuleSet* copiedSet = copy.GetRuleSet(0);
    EXPECT_NE(copiedSet, set);
    EXPECT_EQ(copiedSet->GetSportType(), 2);
    EXPECT_EQ(copiedSet->GetDefaultAction(), VRule::actionContinue);
    // Plain rules stay plain; rules of an unknown kind are not copied.
    ASSERT_EQ(copiedSet->GetCount(), 2);
    EXPECT_NE(dynamic_cast<VRuleEntry*>(copiedSet->GetRule(0)), nullptr);
    EXPECT_EQ(copiedSet->GetRule(1)->GetRuntimeClass(), RUNTIME_CLASS(VRule));

    // Copy replaces name, kind and sets.
    VRuleSetList other(VRuleSetList::kindValue);
    AddSet(other, VRule::actionDrop, {});
    AddSet(other, VRule::actionDrop, {});
    other.Copy(list);
    EXPECT_EQ(other.GetName(), CString("Hills"));
    EXPECT_EQ(other.GetKind(), VRuleSetList::kindSelection);
    EXPECT_EQ(other.GetCount(), 1);
    other.Copy(other);
    EXPECT_EQ(other.GetCount(), 1);

    EXPECT_EQ(list.RemoveObjectId(1, ObjectTypeRating), 1);
    EXPECT_TRUE(copiedSet->GetRule(0)->HasId(1));
    EXPECT_FALSE(list.DeleteRuleSet(1));
    EXPECT_FALSE(list.DeleteRuleSet(-1));
    EXPECT_TRUE(list.DeleteRuleSet(0));
    EXPECT_EQ(list.GetCount(), 0);
    EXPECT_EQ(list.GetRuleSet(0), nullptr);
}

} // namespace
