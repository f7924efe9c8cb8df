/*
 * Checks the record base types: what copy construction, assignment and CopyValues each carry over,
 * how Touch and the selection flag behave, the archive byte layout and the older 3x import, XML
 * export, and how a record finds its own item in a combo or list box. Records made without a
 * fake-clock call are expected to be stamped 21 June 2018, and MakeOldRecord leaves the clock on
 * that day, so any record built after it differs in creation day from the old one.
 */
#include "core/VBase.h"

#include "core/VXmlWriter.h"
#include "core_test_support.h"

using namespace core_test;

namespace {

class BaseRecordTest : public CoreTest {};

// A record stamped on 1 March 2017 and changed twice since (a copy would restamp it, so it is
// filled in place).
void MakeOldRecord(VBaseName& record)
{
    // Both Touch calls happen under the 2017 clock, so created and updated stay 1 March 2017 while
    // the revision count reaches 2; SetSelected(0) clears a flag that new records start with set.
    AfxClockSetFake(LocalMoment(2017, 3, 1));
    record = VBaseName("Old");
    record.Touch();
    record.Touch();
    record.SetID(9);
    record.SetSelected(0);
    AfxClockSetFake(LocalMoment(2018, 6, 21));
}

TEST_F(BaseRecordTest, CopyConstructionStartsANewRecordOfToday)
{
    VBaseName source;
    MakeOldRecord(source);
    // The copy keeps the name but gets id 0, today's stamps and no revisions, so it is not the
    // same object as its source.
    VBaseName copy(source);
    EXPECT_EQ(copy.GetID(), 0);
    EXPECT_EQ(copy.GetName(), "Old");
    EXPECT_FALSE(copy.IsSelected());
    EXPECT_EQ(copy.GetCreated(), VDate(21, 6, 2018));
    EXPECT_EQ(copy.GetUpdated(), VDate(21, 6, 2018));
    EXPECT_EQ(copy.GetRevisionCount(), 0);
}

TEST_F(BaseRecordTest, AssignmentCopiesStampIdAndFlag)
{
    VBaseName source;
    MakeOldRecord(source);
    VBaseName target;
    // Assignment carries id, creation day and revision count, which is what IsSameObject compares,
    // while CopyValues leaves the target's id at 0.
    target = source;
    EXPECT_EQ(target.GetID(), 9);
    EXPECT_EQ(target.GetCreated(), VDate(1, 3, 2017));
    EXPECT_EQ(target.GetRevisionCount(), 2);
    EXPECT_TRUE(target.IsSameObject(source));

    VBaseName values;
    values.CopyValues(source);
    EXPECT_EQ(values.GetName(), "Old");
    EXPECT_EQ(values.GetID(), 0);
}

TEST_F(BaseRecordTest, EqualIdsAreTheSameObjectOnlyWhenCreatedTheSameDay)
{
    VBaseName older;
    MakeOldRecord(older);
    VBaseName newer("New");
    newer.SetID(9);
    // Equality looks only at ids, but IsSameObject also needs the creation day, which differs
    // here: 1 March 2017 against 21 June 2018.
    EXPECT_TRUE(older == newer);
    EXPECT_FALSE(older != newer);
    EXPECT_FALSE(older.IsSameObject(newer));
}

TEST_F(BaseRecordTest, TouchCountsEveryEdit)
{
    AfxClockSetFake(LocalMoment(2018, 1, 31));
    VBase record;
    // Each Touch restamps the update day and adds one revision, yet leaves the modified flag
    // clear.
    record.Touch();
    record.Touch();
    EXPECT_EQ(record.GetUpdated(), VDate(31, 1, 2018));
    EXPECT_EQ(record.GetRevisionCount(), 2);
    EXPECT_FALSE(record.IsModified());
}

TEST_F(BaseRecordTest, SelectionFlag)
{
    VBase record;
    EXPECT_TRUE(record.IsSelected());
    // ToggleSelected returns the new flag, 0 from a start of selected; GetFlagValue reads the byte
    // as signed, so 0xFF comes back as -1.
    EXPECT_EQ(record.ToggleSelected(), 0);
    record.SetSelected(0xFF);
    EXPECT_EQ(record.GetFlagValue(), -1);
}

TEST_F(BaseRecordTest, NameRecordArchiveLayoutAndRoundTrip)
{
    VBaseName record;
    MakeOldRecord(record);
    record.SetModified();
    std::vector<BYTE> bytes = StoreBytes(record);
    ByteWriter expected;
    // Created and updated as Julian-day ints, the revision count, the id as a WORD, the flag byte,
    // then the name string.
    expected.Put<int>(VDate(1, 3, 2017).GetJulianDay()).Put<int>(VDate(1, 3, 2017).GetJulianDay()).Put<int>(2);
    expected.Put<WORD>(9).Put<BYTE>(0).PutString("Old");
    EXPECT_EQ(bytes, expected.Bytes());
    EXPECT_FALSE(record.IsModified());   // storing clears it

    VBaseName loaded;
    // Loading also clears a modified flag set beforehand.
    loaded.SetModified();
    LoadBytes(loaded, bytes);
    EXPECT_TRUE(loaded.IsSameObject(record));
    EXPECT_EQ(loaded.GetName(), "Old");
    EXPECT_EQ(loaded.GetRevisionCount(), 2);
    EXPECT_FALSE(loaded.IsSelected());
    EXPECT_FALSE(loaded.IsModified());
}

TEST_F(BaseRecordTest, DateRecordArchiveRoundTrip)
{
    VBaseDate record;
    EXPECT_EQ(record.GetDateTime(), VDateTime(21, 6, 2018, 0));
    // SetDate replaces the day but keeps the 3600.5 seconds set before, as the loaded value shows.
    record.SetDateTime(VDateTime(5, 3, 2007, 3600.5f));
    record.SetDate(VDate(6, 3, 2007));
    record.SetID(3);
    std::vector<BYTE> bytes = StoreBytes(record);
    // Three ints for stamps and count, a WORD id and a flag byte, then eight bytes for the
    // date-time.
    EXPECT_EQ(bytes.size(), 12u + 3u + 8u);

    VBaseDate loaded;
    LoadBytes(loaded, bytes);
    EXPECT_EQ(loaded.GetDateTime(), VDateTime(6, 3, 2007, 3600.5f));
    EXPECT_EQ(loaded.GetID(), 3);
}

TEST_F(BaseRecordTest, LoadingWithoutARevisionCarrierIsRefused)
{
    VBase record;
    std::vector<BYTE> bytes = StoreBytes(record);
    CMemFile file(bytes);
    CArchive ar(&file, CArchive::load);
    try {
        // The archive is opened straight on the bytes with no revision carrier, so GetRevision
        // throws a generic archive exception; MFC throws these by pointer and the catcher must
        // delete them.
        VRevisionLevel::GetRevision(ar);
        FAIL() << "no exception";
    } catch (CArchiveException* e) {
        EXPECT_EQ(e->m_cause, CArchiveException::generic);
        e->Delete();
    }
}

std::string ExportedXml(const VRevision& record)
{
    std::string path = TempFolder("record_xml") + "/record.xml";
    {
        VXmlWriter writer;
        writer.Open(path.c_str());
        writer.BeginElement("record");
        record.ExportXml(writer);
    }
    return ReadFile(path);
}

TEST_F(BaseRecordTest, ExportXmlWritesIdStampThenNameOrDate)
{
    VBaseName named("R&D <1>");
    // 40000 does not fit a signed 16-bit value and is written as 40000 - 65536 = -25536; the
    // name's &, < and > are escaped in the file while the record keeps its raw text.
    named.SetID(40000);
    EXPECT_EQ(ExportedXml(named),
              "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
              "<record>\r\n"
              "  <id>-25536</id>\r\n"
              "  <created>2018-06-21</created>\r\n"
              "  <updated>2018-06-21</updated>\r\n"
              "  <name>R&amp;D &lt;1&gt;</name>\r\n"
              "</record>\r\n");
    EXPECT_EQ(named.GetName(), "R&D <1>");

    VBaseDate dated;
    // 47109.7 seconds is 13 h (46800) plus 5 min (300) plus 9 s, the fraction dropped, giving
    // 13:05:09.
    dated.SetDateTime(VDateTime(21, 6, 2018, 47109.7f));
    std::string xml = ExportedXml(dated);
    EXPECT_NE(xml.find("  <id>0</id>\r\n  <created>2018-06-21</created>\r\n  <updated>2018-06-21</updated>\r\n"
                       "  <date>2018-06-21 13:05:09</date>\r\n"),
              std::string::npos)
        << xml;
}

// Writes the 3x layout: created, updated and revision count as ints, a WORD the import skips, the
// id, the flag byte, a signed length and the raw name bytes; length and bytes are given apart so
// they can disagree.
std::vector<BYTE> Record3x(short nameLength, const std::string& name)
{
    ByteWriter bytes;
    bytes.Put<int>(2451545).Put<int>(2451546).Put<int>(4);   // created, updated, changes
    bytes.Put<WORD>(0xBEEF).Put<WORD>(17).Put<BYTE>(0);       // dropped word, id, flag
    bytes.Put<short>(nameLength);
    bytes.PutBytes(std::vector<BYTE>(name.begin(), name.end()));
    return bytes.Bytes();
}

TEST_F(BaseRecordTest, Import3xReadsTheOldLayout)
{
    // The test expects Julian days 2451545 and 2451546 to read as 1 and 2 January 2000, the single
    // byte 0xE9 to become a two-byte UTF-8 name, and the whole file to be consumed.
    CMemFile file(Record3x(4, "Caf\xE9"));
    VBaseName record;
    record.Import3x(file);
    EXPECT_EQ(record.GetCreated(), VDate(1, 1, 2000));
    EXPECT_EQ(record.GetUpdated(), VDate(2, 1, 2000));
    EXPECT_EQ(record.GetRevisionCount(), 4);
    EXPECT_EQ(record.GetID(), 17);
    EXPECT_FALSE(record.IsSelected());
    EXPECT_EQ(record.GetName(), "Caf\xC3\xA9");   // Windows-1252 text
    EXPECT_EQ(file.GetPosition(), file.GetLength());
}

TEST_F(BaseRecordTest, Import3xNamesWithoutLengthOrCutShort)
{
    // A zero or negative length clears any earlier name and reads no name bytes, leaving the two
    // written ones in the file.
    for (short length : {0, -5}) {
        CMemFile file(Record3x(length, "XY"));
        VBaseName record("kept?");
        record.Import3x(file);
        EXPECT_EQ(record.GetName(), "");
        EXPECT_EQ(file.GetLength() - file.GetPosition(), 2u);   // nothing read for the name
    }
    // A length of 300 with only five bytes left yields those five.
    CMemFile truncated(Record3x(300, "short"));
    VBaseName record;
    record.Import3x(truncated);
    EXPECT_EQ(record.GetName(), "short");

    std::vector<BYTE> half = Record3x(0, "");
    // Six bytes hold the first int and half the second; the import stops without throwing and
    // leaves id and time at 0.
    half.resize(6);
    CMemFile cut(half);
    VBaseDate dated;
    dated.Import3x(cut);
    EXPECT_EQ(dated.GetID(), 0);
    EXPECT_EQ(dated.GetDateTime().GetTime(), 0);
}

// Acts as a combo or list box for the select methods: item data hold record pointers or 0, every
// item is 20 high, the window height decides how many rows fit, and SetCurSel and SetTopIndex
// record what they get.
struct FakeBox {
    std::vector<DWORD_PTR> data;
    int current = -1;
    int top = 0;
    int height = 100;
    int GetCount() const { return (int)data.size(); }
    DWORD_PTR GetItemData(int i) const { return data[(size_t)i]; }
    int SetCurSel(int i) { return current = i; }
    int GetItemHeight(int) const { return 20; }
    void GetWindowRect(LPRECT rect) const { *rect = CRect(0, 0, 50, height); }
    int SetTopIndex(int i) { return top = i; }
};

TEST_F(BaseRecordTest, SelectInBoxesFindsTheItemOfTheRecordsId)
{
    VBase first, second, wanted;
    first.SetID(1);
    second.SetID(2);
    wanted.SetID(2);
    // Item 0 holds no record and must be passed over; the id match lands on index 2, and a failed
    // search leaves the selection where it was.
    FakeBox combo{{0, (DWORD_PTR)&first, (DWORD_PTR)&second}};
    EXPECT_TRUE(wanted.SelectInComboBox(combo));
    EXPECT_EQ(combo.current, 2);

    VBase missing;
    missing.SetID(5);
    EXPECT_FALSE(missing.SelectInComboBox(combo));
    EXPECT_EQ(combo.current, 2);

    // A height of 100 at 20 per item fits five rows, so item 6 is out of view and becomes the top;
    // item 0 is already visible and the top stays 0.
    FakeBox list{{(DWORD_PTR)&first, 0, 0, 0, 0, 0, (DWORD_PTR)&second}};   // five rows fit
    EXPECT_TRUE(wanted.SelectInListBox(list));
    EXPECT_EQ(list.current, 6);
    EXPECT_EQ(list.top, 6);
    VBase one;
    one.SetID(1);
    list.top = 0;
    EXPECT_TRUE(one.SelectInListBox(list));
    EXPECT_EQ(list.top, 0);
}

} // namespace
