/*
 * Checks VStringTbl, which loads a string resource and splits it into items at the string's own
 * first character, and the sort of CSortStringArray. The fixture registers two test strings for
 * the lifetime of each test so that empty items can be checked; kMissing is left out on purpose.
 * Items are returned as pointers, and null marks an index with no item.
 */
#include "core/VStringTbl.h"

#include "core/KiroStringIds.h"
#include "core/VStringTblIds.h"
#include "core_test_support.h"

using namespace core_test;

namespace {

// kMissing has no entry in kTestTables, so loading it fails.
enum : UINT { kEndsWithSeparator = 64001, kEmptyMiddleItem = 64002, kMissing = 64003 };

const AfxStringEntry kTestTables[] = {
    {kEndsWithSeparator, "-a-b-"},
    {kEmptyMiddleItem, "|x||y"},
};

class StringTableTest : public CoreTest {
protected:
    // The registrar is a member, so the test strings stay registered exactly as long as the
    // fixture.
    AfxStringTableRegistrar m_tables{AfxGetInstanceHandle(), kTestTables};
};

TEST_F(StringTableTest, FirstCharacterSeparatesTheItems)
{
    VStringTbl actions(IDS_TBL_RULE_ACTIONS);
    ASSERT_TRUE(actions.IsValid());
    const char* expected[] = {"Drop", "Accept", "Accept & continue", "Continue"};
    for (int i = 0; i < 4; ++i)
        EXPECT_STREQ(actions.GetItem(i), expected[i]);
    // Indices past the last item or below zero give null, not an empty string.
    EXPECT_EQ(actions.GetItem(4), nullptr);
    EXPECT_EQ(actions.GetItem(-1), nullptr);

    // Each table has its own separator, so items may hold another table's.
    VStringTbl kinds(IDS_TBL_MAINT_OBJECT_KINDS);
    EXPECT_STREQ(kinds.GetItem(4), "Cyclo-computers");
    VStringTbl intervals(IDS_TBL_MAINT_INTERVAL_KINDS);
    EXPECT_STREQ(intervals.GetItem(2), "At date, repeat");
    VStringTbl months(IDS_MONTH_NAMES);
    EXPECT_STREQ(months.GetItem(12), "Error");
}

TEST_F(StringTableTest, EmptyItems)
{
    VStringTbl table(kEndsWithSeparator);
    EXPECT_STREQ(table.GetItem(1), "b");
    // "-a-b-" splits into "a", "b" and a trailing empty item, which is not returned.
    EXPECT_EQ(table.GetItem(2), nullptr);   // the empty last item

    ASSERT_TRUE(table.Load(kEmptyMiddleItem));
    EXPECT_STREQ(table.GetItem(0), "x");
    // An empty item between two separators is kept as "".
    EXPECT_STREQ(table.GetItem(1), "");
    EXPECT_STREQ(table.GetItem(2), "y");
    EXPECT_EQ(table.GetItem(3), nullptr);
}

TEST_F(StringTableTest, MissingStringLeavesTheTableInvalid)
{
    VStringTbl table(kMissing);
    EXPECT_FALSE(table.IsValid());
    EXPECT_EQ(table.GetItem(0), nullptr);

    VStringTbl loaded;
    EXPECT_EQ(loaded.GetItem(0), nullptr);
    EXPECT_TRUE(loaded.Load(IDS_TBL_EVENT_STATUS));
    EXPECT_STREQ(loaded.GetItem(3), "None");
    EXPECT_FALSE(loaded.Load(kMissing));
    // A failed Load drops the items loaded before, so the table no longer reads "None".
    EXPECT_EQ(loaded.GetItem(0), nullptr);
}

TEST_F(StringTableTest, SortIgnoresCaseAndKeepsEqualNamesInOrder)
{
    struct Case {
        std::vector<const char*> input, sorted;
    };
    const Case cases[] = {
        {{"Zeta", "alpha", "Beta"}, {"alpha", "Beta", "Zeta"}},
        {{"b", "B"}, {"b", "B"}},
        {{"B", "a", "b"}, {"a", "B", "b"}},
        {{}, {}},
    };
    for (const Case& c : cases) {
        CSortStringArray array;
        for (const char* text : c.input)
            array.Add(text);
        array.Sort();
        ASSERT_EQ(array.GetSize(), (INT_PTR)c.sorted.size());
        for (size_t i = 0; i < c.sorted.size(); ++i)
            EXPECT_EQ(array[(INT_PTR)i], c.sorted[i]);
    }
}

} // namespace
