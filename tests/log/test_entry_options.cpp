/*
 * Checks the per-sport entry option records held in a VEntryOptionList: the default records that
 * CreateOptions adds, a binary store and load round trip, copying and assignment, XML export, and
 * import from the 3.x byte layout for single records and whole lists. Byte streams are built with
 * ByteWriter and read back through CMemFile, and each import is checked to have consumed exactly
 * the bytes written.
 */
#include <gtest/gtest.h>

#include "log/VEntryOptions.h"
#include "tests/log/diary_test_support.h"

namespace {

using namespace diary_test;
using model_test::XmlOf;

class EntryOptionsTest : public CoreTest {};

using OptionList = Owned<VEntryOptionList>;

// Bits 2, 7, 8, 9, 10, 12, 13 and 14.
constexpr DWORD kDefaultFlags = 0x7784;

// Renders one record's ExportXml output as a string with every carriage return removed, so
// expectations can be written with plain newlines whatever line endings the writer emits.
std::string XmlOfOptions(const VEntryOptions& options)
{
    std::string xml = XmlOf([&](VXmlWriter& writer) { options.ExportXml(writer); });
    std::erase(xml, '\r');
    return xml;
}

TEST_F(EntryOptionsTest, CreateOptionsGivesEachSportOneDefaultRecord)
{
    OptionList list;
    // CreateOptions(0) fills the five built-in sports 1 to 5, each with the default flags and a
    // zero date source and ODO-after mode.
    list.CreateOptions(0);
    EXPECT_EQ(IdsOf(list), (std::vector<WORD>{1, 2, 3, 4, 5}));
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        VEntryOptions* options = VEntryOptionList::OptionsAt(list.GetNext(pos));
        EXPECT_EQ(options->GetFlags(), kDefaultFlags);
        EXPECT_EQ(options->GetDateSource(), 0);
        EXPECT_EQ(options->GetOdoAfterMode(), 0);
    }
    // A positive id adds that one sport; asking again for 7, or for the built-in 3, leaves the
    // list unchanged, so each id appears once.
    list.CreateOptions(7);
    list.CreateOptions(7);
    list.CreateOptions(3);
    EXPECT_EQ(IdsOf(list), (std::vector<WORD>{1, 2, 3, 4, 5, 7}));
    // Creating records does not move the list's last id, which stays 0.
    EXPECT_EQ(list.GetLastID(), 0);
}

TEST_F(EntryOptionsTest, OptionsOfEverySportRoundTripAndReplaceTheListsRecords)
{
    OptionList list;
    list.CreateOptions(0);
    for (int sport = 6; sport <= 14; ++sport)
        list.CreateOptions(sport);
    // Gives each sport a distinct state: its own id as a flag bit, the disabled flag on odd ids,
    // and the date source and ODO-after mode derived from the id, so sport 5 gets bit 5, disabled,
    // date source 1 and mode 2.
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        VEntryOptions* options = VEntryOptionList::OptionsAt(list.GetNext(pos));
        int sport = options->GetID();
        options->SetFlag(sport, TRUE);
        options->SetFlag(VEntryOptions::FlagDisabled, sport % 2);
        options->SetDateSource((WORD)(sport % 2));
        options->SetOdoAfterMode((WORD)(sport % 3));
    }

    // The target list starts with its own records, including sport 20, which the stored list
    // lacks; after LoadBytes its ids match the stored list and 20 is gone, so loading replaces
    // rather than merges.
    OptionList loaded;
    loaded.CreateOptions(0);
    loaded.CreateOptions(20);
    LoadBytes(loaded, StoreBytes(list));
    EXPECT_EQ(IdsOf(loaded), IdsOf(list));
    for (int sport = 1; sport <= 14; ++sport) {
        const VEntryOptions* options = loaded.GetByID((WORD)sport);
        ASSERT_NE(options, nullptr) << sport;
        EXPECT_EQ(options->GetFlags(), list.GetByID((WORD)sport)->GetFlags()) << sport;
        // This holds for odd sports too, so the disabled flag does not wipe the other bits across
        // a round trip.
        EXPECT_TRUE(options->TestFlag(sport)) << sport;
        EXPECT_EQ(options->GetDateSource(), sport % 2) << sport;
        EXPECT_EQ(options->GetOdoAfterMode(), sport % 3) << sport;
    }
    EXPECT_EQ(loaded.GetByID(20), nullptr);
}

TEST_F(EntryOptionsTest, CopiesKeepTheSportAndAssignmentKeepsTheStamp)
{
    VEntryOptions original(3);
    original.SetFlag(VEntryOptions::FlagCalories, TRUE);
    original.SetDateSource(1);
    original.SetOdoAfterMode(2);
    original.SetCreated(VDate(1, 1, 2010));
    original.SetSelected(0);

    // The copy constructor carries the id, flags, date source and ODO-after mode but not the
    // created stamp: the copy ends with a stamp other than the original's.
    VEntryOptions copy(original);
    EXPECT_EQ(copy.GetID(), 3);
    EXPECT_EQ(copy.GetFlags(), original.GetFlags());
    EXPECT_EQ(copy.GetDateSource(), 1);
    EXPECT_EQ(copy.GetOdoAfterMode(), 2);
    EXPECT_EQ(copy.GetCreated(), VDate(21, 6, 2018));

    VEntryOptions target(5);
    target.SetCreated(VDate(2, 2, 2012));
    // Assignment takes the source's id and flags but keeps the target's own created stamp, and the
    // target still reports selected although the original was deselected.
    target = original;
    EXPECT_EQ(target.GetID(), 3);
    EXPECT_EQ(target.GetFlags(), original.GetFlags());
    EXPECT_EQ(target.GetOdoAfterMode(), 2);
    EXPECT_EQ(target.GetCreated(), VDate(2, 2, 2012));
    EXPECT_TRUE(target.IsSelected());
}

TEST_F(EntryOptionsTest, XmlDescribesTheBuiltInSport)
{
    VEntryOptions swimming(4);
    swimming.SetCreated(VDate(3, 2, 2017));
    swimming.SetFlag(VEntryOptions::FlagUseWeather, TRUE);
    swimming.SetSportType(4);
    // Sport 4 is built in, so the export gives its fixed name and object type and marks it as not
    // user-defined; the updated stamp is written independently of the created one that was set.
    EXPECT_EQ(XmlOfOptions(swimming), R"(<sport>
  <created>2017-02-03</created>
  <updated>2018-06-21</updated>
  <id>4</id>
  <user-defined>no</user-defined>
  <icon>0</icon>
  <name>Swimming</name>
  <object-type>999</object-type>
  <use-dst>1</use-dst>
  <use-object>1</use-object>
  <use-trail>0</use-trail>
  <use-training>1</use-training>
  <use-rating>1</use-rating>
  <use-hrm>1</use-hrm>
  <use-results>1</use-results>
  <use-roadcond>0</use-roadcond>
  <use-weather>1</use-weather>
</sport>
)");

    // Each other built-in sport is checked only for a fragment of its output: its name, its object
    // type and, for sport 5, the first use- values.
    const std::pair<int, const char*> sports[] = {
        {1, "<name>Biking</name>\n  <object-type>0</object-type>\n  <use-dst>1"},
        {2, "<name>Running</name>\n  <object-type>6</object-type>"},
        {3, "<name>Skiing</name>\n  <object-type>7</object-type>"},
        {5, "<name>Weightlifting</name>\n  <object-type>999</object-type>\n  <use-dst>0</use-dst>\n"
            "  <use-object>0</use-object>\n  <use-trail>0</use-trail>\n  <use-training>0</use-training>\n"
            "  <use-rating>1</use-rating>"}};
    for (auto [sport, part] : sports) {
        VEntryOptions options(sport);
        EXPECT_NE(XmlOfOptions(options).find(part), std::string::npos) << sport;
    }

    // A switched-off sport is left out.
    swimming.SetFlag(VEntryOptions::FlagDisabled, TRUE);
    EXPECT_EQ(XmlOfOptions(swimming), "");
}

// The 3.x options record: the record part, then the 17 bytes and the word in file order.
ByteWriter& Put3xOptions(ByteWriter& bytes, WORD id, const std::vector<BYTE>& before, WORD odoMode,
                         const std::vector<BYTE>& after)
{
    // The leading ints and words form the generic record part, with the id in the fifth field; the
    // single byte after the id is written as 1 for every record.
    bytes.Put<int>(2451545).Put<int>(2451546).Put<int>(2).Put<WORD>(0).Put<WORD>(id).Put<BYTE>(1);
    for (BYTE value : before)
        bytes.Put(value);
    // The ODO-after word sits between the eleven leading bytes and the five trailing ones.
    bytes.Put(odoMode);
    for (BYTE value : after)
        bytes.Put(value);
    return bytes;
}

TEST_F(EntryOptionsTest, Options3xSetTheirBitsFromSingleBytes)
{
    struct Case {
        std::vector<BYTE> before;   // bits 8-13, a dropped byte, the date source, bits 1, 6, 2
        WORD odoMode;
        std::vector<BYTE> after;    // bits 3, 4, 14, 5, 7
        DWORD flags;
        WORD dateSource;
        WORD expectedOdoMode;
    };
    // Trace of the first case: a date source byte of 0, counted from 1, wraps to 0xFFFF, and an
    // ODO-after value of 4 becomes mode 0, so the mode is the stored word minus 4.
    const Case cases[] = {
        // All off: only the bits from 15 up keep their defaults (none is set).
        {{0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 4, {0, 0, 0, 0, 0}, 0, 0xFFFF, 0},
        // All on, the date source counted from 1 and the ODO-after mode from 4.
        {{1, 2, 3, 4, 5, 6, 7, 2, 1, 1, 1}, 6, {1, 1, 1, 1, 1}, 0x7FFF, 1, 2},
        // One at a time.
        {{0, 0, 0, 1, 0, 0, 9, 1, 0, 1, 0}, 5, {0, 0, 0, 1, 0}, (1u << 11) | (1u << 0) | (1u << 6) | (1u << 5), 0, 1},
    };
    // In the third case the fourth leading byte sets bit 11, the tenth sets bit 6 and the fourth
    // trailing byte sets bit 5, while the 9 in the dropped slot changes nothing; date source byte
    // 1 gives 0, and ODO-after 5 gives mode 1.
    for (const Case& c : cases) {
        ByteWriter bytes;
        Put3xOptions(bytes, 3, c.before, c.odoMode, c.after);
        CMemFile file(bytes.Bytes());
        // A default-constructed record takes its id from the imported bytes.
        VEntryOptions options;
        options.Import3x(file);
        // The import must consume the whole record, no more and no less.
        EXPECT_EQ(file.GetPosition(), file.GetLength());
        EXPECT_EQ(options.GetID(), 3);
        EXPECT_EQ(options.GetFlags(), c.flags);
        EXPECT_EQ(options.GetDateSource(), c.dateSource);
        EXPECT_EQ(options.GetOdoAfterMode(), c.expectedOdoMode);
    }
}

TEST_F(EntryOptionsTest, OptionLists3xReplaceTheirRecords)
{
    // A negative count reads no records and leaves an empty list, just as zero does.
    for (short count : {2, 0, -1}) {
        ByteWriter bytes;
        Put3xListHeader(bytes);
        bytes.Put(count);
        for (WORD id = 1; id <= count; ++id)
            Put3xOptions(bytes, id, {1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 1}, 4, {0, 0, 1, 0, 1});
        CMemFile file(bytes.Bytes());
        OptionList list;
        // The five default records are added first, so the import is seen to replace them.
        list.CreateOptions(0);
        list.Import3x(file);
        EXPECT_EQ(file.GetPosition(), file.GetLength());
        EXPECT_EQ(list.GetCount(), std::max<short>(count, 0));
        if (count > 0) {
            // The bytes turn on bits 8 to 13, 2, 14 and 7; the defaults already hold all of these
            // except bit 11, so the result is the defaults plus bit 11, together with bit 0.
            EXPECT_EQ(list.GetByID(2)->GetFlags(), kDefaultFlags | 1u | (1u << 11));
        }
    }
}

} // namespace
