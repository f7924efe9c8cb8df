/*
 * Tests VAttribute: whether an object counts as active on the fake clock's day, given periods
 * whose years are ignored. It also covers the disabled state and other attribute kinds, the
 * ordering and numbering of periods, copying, storing through an archive, refusing damaged stored
 * lists, and reading the 3x layout. CoreTest fixes the clock at 21 June 2018, and each test moves
 * "today" with SetToday before it asks for a state. PeriodIds and PeriodMonths walk the period
 * list by position, so the tests can compare its order and numbering as plain vectors.
 */
#include "core/VAttribute.h"

#include "values_test_support.h"

using namespace core_test;

namespace {

class AttributeTest : public CoreTest {
protected:
    // LocalMoment's default hour puts "today" at noon, and the year defaults to 2018.
    static void SetToday(int day, int month, int year = 2018) { AfxClockSetFake(LocalMoment(year, month, day)); }

    // GetNextPeriod returns the period at pos and advances pos, which ends as null after the last
    // period.
    static std::vector<WORD> PeriodIds(const VAttribute& attribute)
    {
        std::vector<WORD> ids;
        for (POSITION pos = attribute.GetFirstPeriodPosition(); pos;)
            ids.push_back(attribute.GetNextPeriod(pos)->GetID());
        return ids;
    }
    static std::vector<int> PeriodMonths(const VAttribute& attribute)
    {
        std::vector<int> months;
        for (POSITION pos = attribute.GetFirstPeriodPosition(); pos;)
            months.push_back(attribute.GetNextPeriod(pos)->GetFrom().GetMonth());
        return months;
    }
};

TEST_F(AttributeTest, UsableOnlyWithinItsPeriods)
{
    VAttribute summer;
    // The years of a period do not count.
    ASSERT_TRUE(summer.AddPeriod(VDate(1, 5, 1999), VDate(30, 9, 2001)));
    // For oneDay, expected holds the TRUE or FALSE that UpdateActive returns instead of a state
    // constant.
    struct Day {
        int day, month;
        int expected;
    };
    const Day days[] = {
        {30, 4, VAttribute::stateInactive}, {1, 5, VAttribute::stateActive},
        {15, 7, VAttribute::stateActive},   {30, 9, VAttribute::stateActive},
        {1, 10, VAttribute::stateInactive}, {31, 12, VAttribute::stateInactive},
    };
    // Every "today" falls in 2018 while the period spans 1999 to 2001, so matches here depend only
    // on day and month; 30 April and 1 October test both edges.
    for (const Day& d : days) {
        SetToday(d.day, d.month);
        EXPECT_EQ(summer.GetState(), d.expected) << d.day << "." << d.month;
        // The kindActive attribute reads 1 exactly when the state is active.
        EXPECT_EQ(summer.GetAttribute(VAttribute::kindActive), d.expected == VAttribute::stateActive);
    }

    // With two periods, the gap between them is inactive: 1 April through 31 October, with 31
    // March and 1 November still active.
    VAttribute winter;
    ASSERT_TRUE(winter.AddPeriod(VDate(1, 1, 2018), VDate(31, 3, 2018)));
    ASSERT_TRUE(winter.AddPeriod(VDate(1, 11, 2018), VDate(31, 12, 2018)));
    const Day winterDays[] = {
        {15, 1, VAttribute::stateActive},   {31, 3, VAttribute::stateActive}, {1, 4, VAttribute::stateInactive},
        {31, 10, VAttribute::stateInactive}, {1, 11, VAttribute::stateActive},
    };
    for (const Day& d : winterDays) {
        SetToday(d.day, d.month);
        EXPECT_EQ(winter.GetState(), d.expected) << d.day << "." << d.month;
    }

    // A one-day period is active on that day only; the days on both sides are not.
    VAttribute oneDay;
    ASSERT_TRUE(oneDay.AddPeriod(VDate(15, 3, 2018), VDate(15, 3, 2018)));
    const Day march[] = {{14, 3, FALSE}, {15, 3, TRUE}, {16, 3, FALSE}};
    for (const Day& d : march) {
        SetToday(d.day, d.month);
        EXPECT_EQ(oneDay.UpdateActive(), d.expected) << d.day;
    }
}

TEST_F(AttributeTest, DisabledAndUnlimitedObjects)
{
    // An attribute with no periods is active in every month.
    VAttribute unlimited;
    for (int month : {1, 6, 12}) {
        SetToday(1, month);
        EXPECT_EQ(unlimited.GetAttribute(VAttribute::kindActive), 1);
        EXPECT_EQ(unlimited.GetState(), VAttribute::stateActive);
    }

    // The period covers all of 2018, yet disabling wins: the state is stateDisabled and kindActive
    // reads 0.
    VAttribute disabled;
    disabled.AddPeriod(VDate(1, 1, 2018), VDate(31, 12, 2018));
    disabled.SetAttribute(1, VAttribute::kindActive);   // kind 2 writes the disabled byte
    EXPECT_TRUE(disabled.IsDisabled());
    EXPECT_EQ(disabled.GetState(), VAttribute::stateDisabled);
    EXPECT_EQ(disabled.GetAttribute(VAttribute::kindActive), 0);

    EXPECT_EQ(unlimited.GetAttribute(VAttribute::kindAlways), 1);
    EXPECT_EQ(unlimited.GetAttribute(7), 0);
    EXPECT_EQ(unlimited.GetAttribute(VAttribute::kindSelectable), 1);
    // Clearing kindSelectable and setting kindThird change those kinds independently.
    unlimited.SetAttribute(0, VAttribute::kindSelectable);
    unlimited.SetAttribute(1, VAttribute::kindThird);
    EXPECT_EQ(unlimited.GetAttribute(VAttribute::kindSelectable), 0);
    EXPECT_EQ(unlimited.GetAttribute(VAttribute::kindThird), 1);
}

TEST_F(AttributeTest, PeriodsAreKeptInDateOrderAndNumberedInAddingOrder)
{
    VAttribute attribute;
    EXPECT_FALSE(attribute.AddPeriod(VDate(1, 11, 2018), VDate(28, 2, 2019)));   // over the turn of the year
    // Periods added as June, March, September get IDs 1, 2, 3 in adding order, but the list is
    // kept by from-date, so the IDs read 2, 1, 3 and the last ID is 3.
    attribute.AddPeriod(VDate(1, 6, 2018), VDate(30, 6, 2018));
    attribute.AddPeriod(VDate(1, 3, 2018), VDate(31, 3, 2018));
    attribute.AddPeriod(VDate(1, 9, 2018), VDate(30, 9, 2018));
    EXPECT_EQ(PeriodMonths(attribute), (std::vector<int>{3, 6, 9}));
    EXPECT_EQ(PeriodIds(attribute), (std::vector<WORD>{2, 1, 3}));
    EXPECT_EQ(attribute.GetLastPeriodID(), 3);

    // A period moved to December goes to the end.
    POSITION pos = attribute.GetFirstPeriodPosition();
    // The first period in date order is March, ID 2.
    VAttributeDates* march = attribute.GetNextPeriod(pos);
    march->SetFrom(VDate(1, 12, 2018));
    march->SetTo(VDate(24, 12, 2018));
    // After its dates change, UpdatePeriod puts the period back in date order, so the months read
    // 6, 9, 12.
    attribute.UpdatePeriod(march);
    EXPECT_EQ(PeriodMonths(attribute), (std::vector<int>{6, 9, 12}));

    // A second removal of the same period returns false; removal does not delete it, so the test
    // deletes it.
    ASSERT_TRUE(attribute.RemovePeriod(march));
    EXPECT_FALSE(attribute.RemovePeriod(march));
    delete march;
    EXPECT_EQ(attribute.GetPeriodCount(), 2);
}

TEST_F(AttributeTest, CopiesRenumberTheirPeriods)
{
    VAttribute source;
    source.AddPeriod(VDate(1, 1, 2018), VDate(31, 1, 2018));
    source.AddPeriod(VDate(1, 2, 2018), VDate(28, 2, 2018));
    POSITION pos = source.GetFirstPeriodPosition();
    // The source's IDs become 4 and 9, so the checks below show copies do not keep them.
    source.GetNextPeriod(pos)->SetID(4);
    source.GetNextPeriod(pos)->SetID(9);
    source.SetAttribute(0, VAttribute::kindSelectable);

    VAttribute assigned;
    assigned.AddPeriod(VDate(1, 5, 2018), VDate(1, 6, 2018));
    // Assignment replaces the target's own May period, numbers the copies 1 and 2 in date order,
    // and copies the cleared kindSelectable.
    assigned = source;
    EXPECT_EQ(PeriodIds(assigned), (std::vector<WORD>{1, 2}));
    EXPECT_EQ(assigned.GetLastPeriodID(), 2);
    EXPECT_EQ(assigned.GetAttribute(VAttribute::kindSelectable), 0);

    // The copy constructor leaves the copied periods' IDs at 0 while the last ID is still 2.
    VAttribute copied(source);
    EXPECT_EQ(PeriodIds(copied), (std::vector<WORD>{0, 0}));
    EXPECT_EQ(PeriodMonths(copied), (std::vector<int>{1, 2}));
    EXPECT_EQ(copied.GetLastPeriodID(), 2);
}

TEST_F(AttributeTest, StoredWithItsPeriods)
{
    VAttribute attribute;
    attribute.AddPeriod(VDate(1, 5, 2018), VDate(30, 9, 2018));
    attribute.AddPeriod(VDate(1, 1, 2018), VDate(31, 1, 2018));
    attribute.SetAttribute(0, VAttribute::kindSelectable);
    attribute.SetAttribute(1, VAttribute::kindThird);   // not stored
    std::vector<BYTE> bytes = StoreBytes(attribute);

    VAttribute loaded;
    LoadBytes(loaded, bytes);
    // The stored list is in date order, January then May, and IDs 2 and 1 survive the round trip.
    EXPECT_EQ(PeriodMonths(loaded), (std::vector<int>{1, 5}));
    EXPECT_EQ(PeriodIds(loaded), (std::vector<WORD>{2, 1}));
    EXPECT_EQ(loaded.GetLastPeriodID(), 2);
    EXPECT_EQ(loaded.GetAttribute(VAttribute::kindSelectable), 0);
    EXPECT_EQ(loaded.GetAttribute(VAttribute::kindThird), 0);
    EXPECT_EQ(loaded.GetState(), VAttribute::stateActive);   // 21 June

    // The stamp (12 bytes), then the list: count 2, the new class, the period's fields.
    std::vector<BYTE> head(bytes.begin() + 12, bytes.begin() + 12 + 2 + 2 + 2 + 2 + 15 + 2);
    // Stamp bytes 0 to 11 are skipped; then count 2, the new-class tag 0xFFFF, schema 1 and name
    // length 15, then the 15 letters, then 2, the ID of January, the first period. The head thus
    // ends at byte 12 + 8 + 15 + 2 = 37.
    std::vector<BYTE> expected = ByteWriter().Put<WORD>(2).Put<WORD>(0xFFFF).Put<WORD>(1).Put<WORD>(15).Bytes();
    std::string name = "VAttributeDates";
    expected.insert(expected.end(), name.begin(), name.end());
    ByteWriter id;
    id.Put<WORD>(2);
    expected.insert(expected.end(), id.Bytes().begin(), id.Bytes().end());
    EXPECT_EQ(head, expected);
}

TEST_F(AttributeTest, RefusesDamagedPeriodLists)
{
    VAttribute source;
    source.AddPeriod(VDate(1, 5, 2018), VDate(30, 9, 2018));
    std::vector<BYTE> good = StoreBytes(source);

    // The one period named twice: the second time as a back-reference to it.
    std::vector<BYTE> twice = good;
    // Byte 12 is the low byte of the stored count, so the list claims two elements though one is
    // written.
    twice[12] = 2;
    // 45 bytes: the stamp, four words, the 15-letter name, the ID word and two 4-byte values of
    // the one period.
    const size_t periodEnd = 12 + 2 + 2 + 2 + 2 + 15 + 2 + 4 + 4;
    std::vector<BYTE> backReference = ByteWriter().Put<WORD>(2).Bytes();
    twice.insert(twice.begin() + periodEnd, backReference.begin(), backReference.end());
    VAttribute loaded;
    // The load fails with badIndex, and the period read before the bad element stays in the list.
    EXPECT_EQ(LoadFailureCause(loaded, twice), CArchiveException::badIndex);
    EXPECT_EQ(loaded.GetPeriodCount(), 1);

    // A null element.
    std::vector<BYTE> withNull = good;
    withNull[12] = 2;
    // A tag of 0 where the second element should start.
    std::vector<BYTE> nullTag = ByteWriter().Put<WORD>(0).Bytes();
    withNull.insert(withNull.begin() + periodEnd, nullTag.begin(), nullTag.end());
    VAttribute loadedNull;
    EXPECT_EQ(LoadFailureCause(loadedNull, withNull), CArchiveException::badIndex);
}

TEST_F(AttributeTest, Reads3xLayout)
{
    ByteWriter bytes;
    // The 3x layout: a dropped word, three ints for created, updated and changes, a short count of
    // 1, then the period's fields starting with its ID 7.
    bytes.Put<WORD>(0)                                   // dropped
        .Put<int>(VDate(1, 1, 2000).GetJulianDay())      // created
        .Put<int>(VDate(2, 1, 2000).GetJulianDay())      // updated
        .Put<int>(3)                                     // changes
        .Put<short>(1)
        .Put<WORD>(7)
        .Put<int>(VDate(1, 5, 2000).GetJulianDay())
        .Put<int>(VDate(30, 9, 2000).GetJulianDay())
        .Put<WORD>(7)
        .Put<BYTE>(0)
        .Put<BYTE>(1);
    CMemFile file(bytes.Bytes());
    VAttribute attribute;
    attribute.Import3x(file);
    // The period keeps ID 7 from the file, and the last ID follows it.
    EXPECT_EQ(PeriodIds(attribute), (std::vector<WORD>{7}));
    EXPECT_EQ(attribute.GetLastPeriodID(), 7);
    EXPECT_EQ(attribute.GetCreated(), VDate(1, 1, 2000));

    // A count beyond the file's end reads only what is there.
    ByteWriter damaged;
    // 14 zero bytes fill the dropped word and the three ints (2 + 4 + 4 + 4), then a count of
    // 30000 is followed by a single word, too little for even one period.
    damaged.PutBytes(std::vector<BYTE>(14, 0)).Put<short>(30000).Put<WORD>(1);
    CMemFile damagedFile(damaged.Bytes());
    VAttribute fromDamaged;
    fromDamaged.Import3x(damagedFile);
    EXPECT_EQ(fromDamaged.GetPeriodCount(), 0);
}

} // namespace
