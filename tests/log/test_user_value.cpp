/*
 * Exercises user-defined values: VUserValue definitions with their value type, sports, options,
 * limits and defaults; the bytes they store; per-sport counters in VUserValueList; and the
 * VUserValRef references an entry holds. Most checks compare StoreBytes output with sequences
 * built by ByteWriter and read the bytes back with LoadBytes, once at the older revision 150.
 * SlotBytes isolates the type-dependent tail by subtracting the length a typeless definition with
 * the same name, options and unit stores.
 */
#include <gtest/gtest.h>

#include "log/VUserValue.h"
#include "diary_test_support.h"
#include "tests/core/values_test_support.h"

namespace {

using namespace diary_test;

class UserValueTest : public CoreTest {};

// The bytes a definition stores after its value type: beyond those of a definition without a
// type that has the same name, options and unit.
std::vector<BYTE> SlotBytes(VUserValue& value)
{
    // Only the name, options 0 to 7 and the unit are copied, so the test definitions that use this
    // carry no description.
    VUserValue head;
    head.SetName(value.GetName());
    for (int bit = 0; bit < 8; ++bit)
        head.SetOption(bit, value.TestOption(bit));
    head.SetUnit(value.GetUnit());
    const std::vector<BYTE> all = StoreBytes(value);
    return std::vector<BYTE>(all.begin() + (std::ptrdiff_t)StoreBytes(head).size(), all.end());
}

TEST_F(UserValueTest, TypesAndConversions)
{
    VUserValue value;
    // A new definition has type 13, named "Unknown", and type 5 is refused, leaving it at 13.
    EXPECT_EQ(value.GetValueType(), 13);
    EXPECT_STREQ(value.GetTypeName(), "Unknown");
    value.SetValueType(5);
    EXPECT_EQ(value.GetValueType(), 13);

    const std::pair<int, const char*> names[] = {{1, "%-value"}, {3, "Integer"}, {4, "Float"}, {11, "Boolean"}, {2, "Unknown"}};
    for (const auto& [type, name] : names)
        EXPECT_STREQ(VUserValue::TypeNameOf(type), name);

    value.SetValueType(VUserTypedValue::typeInteger);
    // Integer conversion truncates toward zero, 2.9 to 2 and -2.9 to -2, and the result carries
    // type word 3.
    EXPECT_EQ(value.FromDouble(2.9).GetInt(), 2);
    EXPECT_EQ(value.FromDouble(-2.9).GetInt(), -2);
    EXPECT_EQ(value.FromDouble(-2.9).wType, 3);
    value.SetMinimum(-40.7);
    // The minimum is truncated the same way, -40.7 becoming -40.
    EXPECT_EQ(value.GetMinimum(), -40);
    value.SetValueType(VUserTypedValue::typeBoolean);
    EXPECT_EQ(value.FromDouble(1.0).GetShort(), 1);
    value.SetValueType(VUserTypedValue::typeFloat);
    value.SetDefaultValue(0.25);
    EXPECT_EQ(value.GetDefaultValue(), 0.25);
    value.SetValueType(VUserTypedValue::typeNone);
    // After typeNone the type still reads 4, the value TypeNameOf calls Float.
    EXPECT_EQ(value.GetValueType(), 4);
}

TEST_F(UserValueTest, SportsOptionsAndCopies)
{
    VUserValue value;
    value.SetName("Cadence");
    value.SetSport(1, TRUE);
    value.SetSport(14, TRUE);
    value.SetSport(15, TRUE);
    value.SetSport(0, TRUE);
    // Sports 1 and 14 count; 0 and 15 are ignored, leaving two.
    EXPECT_EQ(value.CountSports(), 2);
    EXPECT_TRUE(value.IsUsedBySport(14));
    EXPECT_FALSE(value.IsUsedBySport(2));
    value.SetOption(VUserValue::optDisabled, TRUE);
    // optDisabled is option bit 4.
    EXPECT_TRUE(value.TestOption(4));
    value.AddRefCount(3);

    VUserValue copy(value);
    EXPECT_EQ(copy.GetName(), "Cadence");
    // The copy keeps name, sports and options but starts with id 0 and reference count 0.
    EXPECT_EQ(copy.GetID(), 0);
    EXPECT_EQ(copy.CountSports(), 2);
    EXPECT_TRUE(copy.TestOption(VUserValue::optDisabled));
    EXPECT_EQ(copy.GetRefCount(), 0);
}

TEST_F(UserValueTest, StoredSlotsFollowTypeAndOptions)
{
    // No type: nothing after the value type.
    VUserValue none;
    none.SetName("None");
    none.SetOption(VUserValue::optDefault, TRUE);
    // Without a type nothing follows, even with the default option set.
    EXPECT_TRUE(SlotBytes(none).empty());

    // A float with a default only: the default and the decimals.
    VUserValue weight;
    weight.SetName("Weight");
    weight.SetValueType(VUserTypedValue::typeFloat);
    weight.SetOption(VUserValue::optDefault, TRUE);
    weight.SetDefaultValue(72.5);
    weight.SetDecimals(1);
    // With no limit options set, only the default, as a float, and the decimals, as an int,
    // follow.
    EXPECT_EQ(SlotBytes(weight), ByteWriter().Put(72.5f).Put<int>(1).Bytes());

    // A boolean always has its two-byte default.
    VUserValue rain;
    rain.SetName("Rain");
    rain.SetValueType(VUserTypedValue::typeBoolean);
    rain.SetDefaultValue(1);
    // No default option is set, yet the boolean stores its default as a short.
    EXPECT_EQ(SlotBytes(rain), ByteWriter().Put<short>(1).Bytes());

    // A percentage has only a default.
    VUserValue share;
    share.SetName("Share");
    share.SetValueType(VUserTypedValue::typePercent);
    share.SetOption(VUserValue::optLimits, TRUE);
    share.SetOption(VUserValue::optDefault, TRUE);
    share.SetDefaultValue(0.5);
    // The limits option is set, but a percentage stores only the float default.
    EXPECT_EQ(SlotBytes(share), ByteWriter().Put(0.5f).Bytes());
}

TEST_F(UserValueTest, RoundTripAndRevision150)
{
    VUserValue count;
    count.SetName("Count");
    count.SetDescription("Laps");
    count.SetUnit("laps");
    count.SetSport(2, TRUE);
    count.SetValueType(VUserTypedValue::typeInteger);
    for (int bit : {VUserValue::optLimits, VUserValue::optUnit, VUserValue::optDefault, VUserValue::optWarningLimits})
        count.SetOption(bit, TRUE);
    count.SetMinimum(1);
    count.SetMaximum(99);
    count.SetWarningLower(5);
    count.SetWarningUpper(50);
    count.SetDefaultValue(10);
    VUserValue loaded;
    LoadBytes(loaded, StoreBytes(count));
    EXPECT_EQ(loaded.GetDescription(), "Laps");
    EXPECT_EQ(loaded.GetUnit(), "laps");
    EXPECT_TRUE(loaded.IsUsedBySport(2));
    EXPECT_EQ(loaded.GetValueType(), 3);
    EXPECT_EQ(loaded.GetMinimum(), 1);
    EXPECT_EQ(loaded.GetMaximum(), 99);
    EXPECT_EQ(loaded.GetWarningLower(), 5);
    EXPECT_EQ(loaded.GetWarningUpper(), 50);
    EXPECT_EQ(loaded.GetDefaultValue(), 10);

    // Without option 2 the unit is not stored.
    count.SetOption(VUserValue::optUnit, FALSE);
    VUserValue withoutUnit;
    LoadBytes(withoutUnit, StoreBytes(count));
    EXPECT_EQ(withoutUnit.GetUnit(), "");

    // Revision 150 holds no warning limits, whatever option 5 says.
    VUserValue speed;
    speed.SetName("Speed");
    speed.SetValueType(VUserTypedValue::typeFloat);
    speed.SetOption(VUserValue::optWarningLimits, TRUE);
    speed.SetOption(VUserValue::optDefault, TRUE);
    speed.SetWarningLower(11.5);
    speed.SetWarningUpper(12.5);
    speed.SetDefaultValue(30.25);
    speed.SetDecimals(2);
    // Dropping the two warning floats gives the revision-150 layout, in which the default and the
    // decimals follow directly.
    std::vector<BYTE> bytes = WithoutBytes(StoreBytes(speed), ByteWriter().Put(11.5f).Put(12.5f).Bytes());
    VUserValue at150;
    LoadBytes(at150, bytes, 150);
    EXPECT_EQ(at150.GetDefaultValue(), 30.25);
    EXPECT_EQ(at150.GetDecimals(), 2);
    EXPECT_EQ(at150.GetWarningUpper(), 0);
}

TEST_F(UserValueTest, ListCountsPerSport)
{
    Owned<VUserValueList> list;
    // Three values used by sports {1, 2}, {2, 14} and none, each named after the list size at
    // insertion: "0", "1", "2".
    for (std::vector<int> sports : {std::vector<int>{1, 2}, std::vector<int>{2, 14}, std::vector<int>{}}) {
        auto* value = new VUserValue;
        value->SetName(CString(std::to_string(list.GetCount()).c_str()));
        for (int sport : sports)
            value->SetSport(sport, TRUE);
        list.Insert(value);
    }
    // The per-sport counts are filled in here and must be computed before GetSportCount is read.
    list.CountPerSport();
    EXPECT_EQ(list.GetSportCount(1), 1);
    EXPECT_EQ(list.GetSportCount(2), 2);
    EXPECT_EQ(list.GetSportCount(14), 1);
    EXPECT_EQ(list.GetSportCount(15), 0);

    std::vector<BYTE> bytes = StoreBytes(list);
    // 14 counters, the last sport's first.
    const std::vector<BYTE> tail(bytes.end() - 60, bytes.end());
    EXPECT_EQ(std::vector<BYTE>(tail.begin(), tail.begin() + 8), ByteWriter().Put<int>(14).Put<int>(1).Bytes());
    EXPECT_EQ(std::vector<BYTE>(tail.end() - 8, tail.end()), ByteWriter().Put<int>(2).Put<int>(1).Bytes());
    Owned<VUserValueList> loaded;
    LoadBytes(loaded, bytes);
    EXPECT_EQ(loaded.GetCount(), 3);
    EXPECT_EQ(loaded.GetSportCount(2), 2);
    EXPECT_EQ(loaded.GetSportCount(14), 1);

    // More counters than there are sports is a damaged file.
    bytes[bytes.size() - 60] = 15;
    Owned<VUserValueList> refused;
    EXPECT_EQ(LoadFailureCause(refused, bytes), CArchiveException::badIndex);
}

TEST_F(UserValueTest, ReferencesOfAnEntry)
{
    VUserValue definition;
    definition.SetValueType(VUserTypedValue::typeFloat);
    VUserValRef reference;
    EXPECT_TRUE(reference.IsUnset());
    // A new reference is unset and its value carries type word 13.
    EXPECT_EQ(reference.GetValue().wType, 13);
    reference.SetId(4);
    reference.SetValue(definition.FromDouble(7.5));

    CArray<VUserValRef, const VUserValRef&> references;
    references.Add(reference);
    references.Add(VUserValRef());
    const std::vector<BYTE> bytes = StoreBytes(references);
    // A 2-byte count, then 18 bytes per reference.
    ASSERT_EQ(bytes.size(), 2u + 2 * 18);
    // The id, the type word, six reserved bytes and the value area.
    EXPECT_EQ(std::vector<BYTE>(bytes.begin() + 2, bytes.begin() + 20),
              ByteWriter().Put<WORD>(4).Put<WORD>(4).PutBytes(std::vector<BYTE>(6)).Put(7.5f).Put<int>(0).Bytes());

    CArray<VUserValRef, const VUserValRef&> loaded;
    LoadBytes(loaded, bytes);
    ASSERT_EQ(loaded.GetSize(), 2);
    EXPECT_EQ(loaded[0].GetId(), 4);
    EXPECT_EQ(definition.ToDouble(loaded[0].GetValue()), 7.5);
    EXPECT_FALSE(loaded[0].IsUnset());
    // A loaded reference is never unset, even one stored while empty.
    EXPECT_FALSE(loaded[1].IsUnset());

    VUserValRef copy;
    copy = reference;
    EXPECT_EQ(copy.GetId(), 4);
    // Assignment copies the id, but the copy still reports unset.
    EXPECT_TRUE(copy.IsUnset());
}

} // namespace
