/*
 * Tests the general note and the daily feeling records. For the note it checks the stored layout
 * (dated base bytes, then text, then type word), the round trip through a plain date list, the XML
 * with escaped text and a type counted from one, and import of 3.x records with short text
 * lengths. For daily feelings it checks the default feeling, a list that keeps one record per date
 * and hands out its own IDs, and the stored bytes and XML of the list. Records are built in
 * memory, stored with StoreBytes and read back with LoadBytes into Owned lists, and XML is
 * captured through XmlOf.
 */
#include "log/VDailyFeeling.h"
#include "log/VGeneralNote.h"

#include <algorithm>
#include <memory>

#include "core/VBaseList.h"
#include "diary_test_support.h"

using namespace diary_test;

namespace {

class DiaryNotesTest : public CoreTest {};

TEST_F(DiaryNotesTest, GeneralNoteArchiveLayoutAndRoundTrip)
{
    VGeneralNote note;
    note.SetID(5);
    note.SetDateTime(VDateTime(9, 9, 2015, 60));
    note.SetText("fell at the <bridge> & hurt a knee");
    note.SetType(VGeneralNote::TypeAccident);
    VBaseDate base;
    base.SetID(5);
    base.SetDateTime(VDateTime(9, 9, 2015, 60));
    ByteWriter expected;
    // The expected layout is the base date record's own bytes, then the text, then TypeAccident
    // written as the word 1.
    expected.PutBytes(StoreBytes(base)).PutString("fell at the <bridge> & hurt a knee").Put<WORD>(1);
    EXPECT_EQ(StoreBytes(note), expected.Bytes());

    // The document keeps notes in a plain date list.
    Owned<VBaseDateList> list;
    // The note had ID 5, yet it is looked up as 1 after the round trip, because the list hands out
    // its own IDs on insert.
    list.Insert(new VGeneralNote(note));
    Owned<VBaseDateList> loaded;
    LoadBytes(loaded, StoreBytes(list));
    // The cast checks that loading a plain date list restores the derived note class rather than a
    // bare dated record.
    auto* back = dynamic_cast<VGeneralNote*>(loaded.GetByID(1));
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->GetDateTime(), VDateTime(9, 9, 2015, 60));
    EXPECT_EQ(back->GetText(), note.GetText());
    EXPECT_EQ(back->GetType(), VGeneralNote::TypeAccident);
}

TEST_F(DiaryNotesTest, GeneralNoteXmlCountsTheTypeFromOne)
{
    VGeneralNote note;
    note.SetID(2);
    note.SetText("knee <sore>");
    note.SetType(VGeneralNote::TypeHealth);
    // The text is escaped as &lt; and &gt;, and TypeHealth is written as 3 because the XML counts
    // types from one; dates never set show the test day 2018-06-21.
    EXPECT_EQ(XmlOf([&](VXmlWriter& w) { note.ExportXml(w); }),
              "<note>\r\n"
              "  <id>2</id>\r\n"
              "  <created>2018-06-21</created>\r\n"
              "  <updated>2018-06-21</updated>\r\n"
              "  <date>2018-06-21 00:00:00</date>\r\n"
              "  <text>knee &lt;sore&gt;</text>\r\n"
              "  <type>3</type>\r\n"
              "</note>\r\n");
}

TEST_F(DiaryNotesTest, GeneralNote3xTextAndType)
{
    // A 3.x note is the ID and date, then a short text length, that many text bytes, then a short
    // type; the length -3 comes with no text bytes and still yields an empty text.
    struct Case {
        short length;
        std::string text;
        short type;
        const char* expectedText;
    };
    const Case cases[] = {
        {5, "Sick!", 2, "Sick!"},
        {0, "", 1, ""},
        {-3, "", 0, ""},
    };
    for (const Case& c : cases) {
        ByteWriter bytes;
        Put3xDated(bytes, 11, VDate(4, 4, 1998));
        bytes.Put<short>(c.length).PutBytes(std::vector<BYTE>(c.text.begin(), c.text.end())).Put<short>(c.type);
        CMemFile file(bytes.Bytes());
        VGeneralNote note;
        // Each case must replace this earlier text, including the empty and negative-length ones,
        // and must read the file exactly to its end.
        note.SetText("kept?");
        note.Import3x(file);
        EXPECT_EQ(note.GetID(), 11);
        EXPECT_EQ(note.GetDateTime(), VDateTime(4, 4, 1998));
        EXPECT_EQ(note.GetText(), c.expectedText);
        EXPECT_EQ(note.GetType(), c.type);
        EXPECT_EQ(file.GetPosition(), file.GetLength());
    }
}

VDailyFeeling* MakeFeeling(const VDate& date, float seconds, int feeling)
{
    auto* record = new VDailyFeeling;
    // The seconds are the time of day on the given date, so 3600 is 01:00 and 80000 is late the
    // same day.
    record->SetDateTime(VDateTime(date, seconds));
    record->SetFeeling(feeling);
    return record;
}

TEST_F(DiaryNotesTest, OneDailyFeelingPerDate)
{
    Owned<VDailyFeelingList> list;
    // A feeling record that was never set holds 5.
    EXPECT_EQ(VDailyFeeling().GetFeeling(), 5);
    // Insert returns the ID it gives the record, 1 and then 2.
    EXPECT_EQ(list.Insert(MakeFeeling(VDate(3, 3, 2018), 3600, 7)), 1);
    EXPECT_EQ(list.Insert(MakeFeeling(VDate(1, 3, 2018), 0, 2)), 2);

    std::unique_ptr<VDailyFeeling> second(MakeFeeling(VDate(3, 3, 2018), 80000, 9));
    // A second record for 3.3.2018 at another time is refused with 0; it keeps ID 0, stays owned
    // by the unique_ptr, and the change count stays 2.
    EXPECT_EQ(list.Insert(second.get()), 0);
    EXPECT_EQ(second->GetID(), 0);
    // The list is ordered by date, so 1 March (ID 2) comes before 3 March (ID 1).
    EXPECT_EQ(IdsOf(list), (std::vector<WORD>{2, 1}));
    EXPECT_EQ(list.GetChangeCount(), 2);

    EXPECT_EQ(list.FindByDate(VDate(3, 3, 2018))->GetFeeling(), 7);
    EXPECT_EQ(list.FindByDate(VDate(2, 3, 2018)), nullptr);
}

TEST_F(DiaryNotesTest, DailyFeelingArchiveRoundTripAndXml)
{
    Owned<VDailyFeelingList> list;
    // An empty list writes only its opening and closing tags, with the tag name spelled as the
    // code writes it.
    EXPECT_EQ(XmlOf([&](VXmlWriter& w) { list.ExportXml(w, nullptr); }), "<daily-feelins>\r\n</daily-feelins>\r\n");

    list.Insert(MakeFeeling(VDate(3, 3, 2018), 0, 8));
    std::vector<BYTE> recordBytes = StoreBytes(*list.GetByID(1));
    ByteWriter tail;
    tail.Put<int>(8);
    // A stored feeling record ends in the feeling as a four-byte int, here 8.
    EXPECT_TRUE(std::equal(tail.Bytes().begin(), tail.Bytes().end(), recordBytes.end() - 4));

    Owned<VDailyFeelingList> loaded;
    LoadBytes(loaded, StoreBytes(list));
    ASSERT_NE(loaded.GetByID(1), nullptr);
    EXPECT_EQ(loaded.GetByID(1)->GetFeeling(), 8);
    EXPECT_EQ(loaded.GetByID(1)->GetDateTime(), VDateTime(3, 3, 2018));

    EXPECT_EQ(XmlOf([&](VXmlWriter& w) { loaded.ExportXml(w, nullptr); }),
              "<daily-feelins>\r\n"
              "  <daily-feeling>\r\n"
              "    <id>1</id>\r\n"
              "    <created>2018-06-21</created>\r\n"
              "    <updated>2018-06-21</updated>\r\n"
              "    <date>2018-03-03 00:00:00</date>\r\n"
              "    <feeling>8</feeling>\r\n"
              "  </daily-feeling>\r\n"
              "</daily-feelins>\r\n");
}

} // namespace
