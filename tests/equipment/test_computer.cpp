/*
 * Checks a cycle computer record and its list: per-bike wheel circumferences with a fallback to
 * the bike-0 entry, defaults and time-format names, the difference between copy construction and
 * CopyValues, the stored byte layout and a damaged settings count, XML export, the 3.x list
 * import, and list searches by monitor. Fill gives one computer a value in every field, so several
 * tests start from the same data. XmlText exports a computer with its carriage returns removed, so
 * the output can be compared with a raw literal or with another export.
 */
#include <string>

#include "equipment/VComputer.h"
#include "equipment_test_support.h"

using namespace equipment_test;

namespace {

class ComputerTest : public CoreTest {};

// XmlOf writes CRLF line ends. Erasing every '\r' lets the result match the plain-newline raw
// string in the XML test, and makes two exports comparable line for line.
std::string XmlText(const VComputer& computer)
{
    std::string xml = XmlOf([&](VXmlWriter& writer) { computer.ExportXml(writer); });
    std::erase(xml, '\r');
    return xml;
}

// A computer with a value in every field and settings for every bike (2100) and bike 3 (2090).
void Fill(VComputer& computer)
{
    computer.SetName("Sigma");
    computer.SetBrand("Sigma Sport");
    computer.SetModel("BC 16");
    computer.SetSerialNumber("SN-1");
    computer.SetDescription("Handlebar");
    computer.SetFlag(VComputer::flagOdometer, TRUE);
    computer.SetFlag(VComputer::flagMaxCadence, TRUE);
    computer.SetFlag(VComputer::flagCorrectDistance, FALSE);
    computer.SetMaxOdo(100000);
    computer.SetTimeFormatIndex(2);
    computer.SetMonitorID(4);
    // The bike-0 entry is the default that GetWheelSize returns for any bike without an entry of
    // its own.
    computer.GetWheelSizes().Add(VComputerSize(0, 2100));
    computer.GetWheelSizes().Add(VComputerSize(3, 2090));
    computer.SetUsage(12, TRUE);
}

TEST_F(ComputerTest, CircumferenceLookupFallsBackToTheDefault)
{
    VComputer computer;
    Fill(computer);
    EXPECT_EQ(computer.GetWheelSize(3), 2090.0f);
    // Bike 4 has no entry, so the lookup falls back to the bike-0 value of 2100.
    EXPECT_EQ(computer.GetWheelSize(4), 2100.0f);
    EXPECT_EQ(computer.GetWheelSize(0), 2100.0f);
    EXPECT_TRUE(computer.HasWheelSize(3));
    // HasWheelSize looks only for the bike's own entry and ignores the fallback.
    EXPECT_FALSE(computer.HasWheelSize(4));
    EXPECT_TRUE(computer.RemoveWheelSize(3));
    // The entry is already gone, so a second removal reports FALSE.
    EXPECT_FALSE(computer.RemoveWheelSize(3));
    EXPECT_EQ(computer.GetWheelSize(3), 2100.0f);

    VComputer onlyBike3;
    onlyBike3.GetWheelSizes().Add(VComputerSize(3, 2090));
    // Without a bike-0 entry there is nothing to fall back to, and an unknown bike reads as 0.
    EXPECT_EQ(onlyBike3.GetWheelSize(4), 0.0f);
    EXPECT_TRUE(VComputerSize(3, 2090) == onlyBike3.GetWheelSizes()[0]);
    // Equality compares the circumference as well as the bike, so 2091 differs from 2090.
    EXPECT_TRUE(VComputerSize(3, 2091) != onlyBike3.GetWheelSizes()[0]);
}

TEST_F(ComputerTest, DefaultsAndTimeFormats)
{
    VComputer computer;
    // A new computer's flag word is not zero; the value is checked as it stands.
    EXPECT_EQ(computer.GetFlags(), 0xE000);
    EXPECT_EQ(computer.GetMaxOdo(), 10000.0f);
    EXPECT_EQ(computer.GetMonitorID(), 0);
    EXPECT_STREQ(computer.GetTimeFormat(), "hh:mm:ss");
    const char* names[] = {"hh:mm:ss", "hh:mm", "mmm"};
    for (int i = 0; i < VComputer::TimeFormatCount; ++i)
        EXPECT_STREQ(VComputer::GetTimeFormatName(i), names[i]);
    // A stored index beyond the formats (a damaged file) names the first.
    computer.SetTimeFormatIndex(0xFFFF);
    EXPECT_STREQ(computer.GetTimeFormat(), "hh:mm:ss");
    // A negative index falls back in the same way as one that is too large.
    EXPECT_STREQ(VComputer::GetTimeFormatName(-1), "hh:mm:ss");
}

TEST_F(ComputerTest, CopyMakesANewComputerWhileEditingKeepsEverything)
{
    VComputer original;
    Fill(original);
    original.SetID(5);

    // "Copy": a new computer of the same kind, not the same device.
    VComputer copy(original);
    // The copy constructor resets the id to 0 and leaves out the serial number, time format,
    // monitor and usage. Name, flags, odometer limit and wheel sizes come across.
    EXPECT_EQ(copy.GetID(), 0);
    EXPECT_EQ(copy.GetName(), CString("Sigma"));
    EXPECT_EQ(copy.GetFlags(), original.GetFlags());
    EXPECT_EQ(copy.GetMaxOdo(), 100000.0f);
    EXPECT_EQ(copy.GetWheelSize(3), 2090.0f);
    EXPECT_EQ(copy.GetSerialNumber(), CString());
    EXPECT_STREQ(copy.GetTimeFormat(), "hh:mm:ss");
    EXPECT_EQ(copy.GetMonitorID(), 0);
    EXPECT_FALSE(copy.IsUsedBy(12));

    // Editing: the working copy takes every value and gives every edited value back.
    VComputer working(original);
    // CopyValues fills in the serial number, time format index and monitor that the constructor
    // dropped.
    working.CopyValues(original);
    EXPECT_EQ(working.GetSerialNumber(), CString("SN-1"));
    EXPECT_EQ(working.GetTimeFormatIndex(), 2);
    EXPECT_EQ(working.GetMonitorID(), 4);
    working.SetSerialNumber("SN-2");
    working.SetTimeFormatIndex(1);
    working.SetMonitorID(0);
    working.SetName("Sigma 2");
    working.RemoveWheelSize(3);
    // Copying back keeps the target's own id 5 and its usage of entry 12, which the working copy
    // never had. It takes every edited value, including the removal of the bike-3 entry.
    original.CopyValues(working);
    EXPECT_EQ(original.GetID(), 5);
    EXPECT_TRUE(original.IsUsedBy(12));
    EXPECT_EQ(original.GetName(), CString("Sigma 2"));
    EXPECT_EQ(original.GetSerialNumber(), CString("SN-2"));
    EXPECT_STREQ(original.GetTimeFormat(), "hh:mm");
    EXPECT_EQ(original.GetMonitorID(), 0);
    EXPECT_FALSE(original.HasWheelSize(3));
}

TEST_F(ComputerTest, StoredFormRoundTrips)
{
    VComputer computer;
    Fill(computer);
    const std::vector<BYTE> bytes = StoreBytes(computer);
    // The flags, the largest odometer value, the time format and monitor as WORDs, the settings.
    ByteWriter tail;
    // Put chains, so one line writes the flags, the float odometer limit and the two WORDs in
    // stored order.
    tail.Put<WORD>(computer.GetFlags()).Put(100000.0f).Put<WORD>(2).Put<WORD>(4);
    // A WORD count of 2 follows, then for each setting a WORD bike id and a float circumference: 2
    // + 2 × (2 + 4) = 14 bytes in all.
    tail.Put<WORD>(2).Put<WORD>(0).Put(2100.0f).Put<WORD>(3).Put(2090.0f);
    const std::vector<BYTE>& expected = tail.Bytes();
    EXPECT_EQ(std::vector<BYTE>(bytes.end() - (std::ptrdiff_t)expected.size(), bytes.end()), expected);

    VComputer loaded;
    LoadBytes(loaded, bytes);
    // Comparing two exports checks every field the XML carries; the lines after it cover the
    // values it leaves out.
    EXPECT_EQ(XmlText(loaded), XmlText(computer));
    EXPECT_EQ(loaded.GetMaxOdo(), 100000.0f);
    EXPECT_EQ(loaded.GetTimeFormatIndex(), 2);
    EXPECT_EQ(loaded.GetMonitorID(), 4);
    EXPECT_EQ(loaded.GetWheelSize(3), 2090.0f);
    EXPECT_TRUE(loaded.IsUsedBy(12));

    // A settings count beyond the data is a damaged file.
    std::vector<BYTE> damaged(bytes.begin(), bytes.end() - 14);
    ByteWriter bigCount;
    bigCount.Put<WORD>(5000);
    damaged.insert(damaged.end(), bigCount.Bytes().begin(), bigCount.Bytes().end());
    VComputer broken;
    // 5000 settings of 6 bytes each would need 30000 bytes past the end, and the load fails with
    // endOfFile.
    EXPECT_EQ(LoadFailureCause(broken, damaged), CArchiveException::endOfFile);
}

TEST_F(ComputerTest, XmlWritesTheDisplayFlagsButNotTheSettings)
{
    // Fixing the clock pins the created and updated dates in the expected XML.
    AfxClockSetFake(LocalMoment(2018, 1, 2));
    VComputer computer;
    Fill(computer);
    computer.SetID(5);
    // The wheel sizes, odometer limit, time format index and monitor are absent from the expected
    // XML. Only names, usage, texts and the display flags appear.
    EXPECT_EQ(XmlText(computer), R"(<cyclo-computer>
  <id>5</id>
  <created>2018-01-02</created>
  <updated>2018-01-02</updated>
  <name>Sigma</name>
  <usage>
    <id>12</id>
  </usage>
  <brand>Sigma Sport</brand>
  <model>BC 16</model>
  <serial-number>SN-1</serial-number>
  <description>Handlebar</description>
  <flag-dst>0</flag-dst>
  <flag-odo>1</flag-odo>
  <flag-time>0</flag-time>
  <flag-alt>0</flag-alt>
  <flag-max-speed>0</flag-max-speed>
  <flag-avg-speed>0</flag-avg-speed>
  <flag-max-cadence>1</flag-max-cadence>
  <flag-avg-cadence>0</flag-avg-cadence>
  <flag-calories>0</flag-calories>
  <flag-time-fmt>1</flag-time-fmt>
  <disabled>0</disabled>
</cyclo-computer>
)");
}

// A 3.x computer: the named record, brand, model, serial number, default circumference, a
// dropped value, the flag word, the largest odometer value, time format, monitor and usage.
ByteWriter& Put3xComputer(ByteWriter& bytes, WORD id, const std::string& name, WORD flags)
{
    Put3xNamedRecord(bytes, id, name);
    Put3xText(bytes, "Ciclo");
    Put3xText(bytes, "CM 4.1");
    Put3xText(bytes, "");
    // After the texts come the float circumference 2095 that becomes the default, the dropped
    // float, the WORD flags, the float odometer limit, a short time format index and the WORD
    // monitor id.
    bytes.Put(2095.0f).Put(1.0f).Put(flags).Put(1000.0f).Put<short>(1).Put<WORD>(2);
    // Usage of entry 3: word 1, bit 1.
    return bytes.Put<WORD>(2).Put<WORD>(4).Put<WORD>(0).Put<WORD>(2);
}

TEST_F(ComputerTest, Reads3xComputersAndTheirCorrectionBits)
{
    ByteWriter bytes;
    Put3xListHeader(bytes);
    // A short record count of 2 precedes the records.
    bytes.Put<short>(2);
    Put3xComputer(bytes, 4, "Ciclo", 0x0301);
    Put3xComputer(bytes, 2, "Another", 0x2001);
    CMemFile file(bytes.Bytes());
    OwningList<VComputerList> computers;
    computers.ImportList3x(file);
    // Reaching the end exactly shows the importer reads as many bytes per record as Put3xComputer
    // writes.
    EXPECT_EQ(file.GetPosition(), file.GetLength());
    ASSERT_EQ(computers.GetCount(), 2);

    VComputer* computer = computers.GetByID(4);
    ASSERT_NE(computer, nullptr);
    // The low byte is the whole display word; bits 8 and 9 are the corrections.
    EXPECT_EQ(computer->GetFlags(), 0xC001);
    EXPECT_FALSE(computer->TestFlag(VComputer::flagEnforceTimeFormat));
    // The second record's high bit is dropped and only the low byte 0x01 remains, so not every
    // high bit becomes a correction flag.
    EXPECT_EQ(computers.GetByID(2)->GetFlags(), 0x0001);
    // The single 3.x circumference becomes the bike-0 default, so any bike, here 7, reads 2095.
    EXPECT_EQ(computer->GetWheelSize(7), 2095.0f);
    EXPECT_EQ(computer->GetBrand(), CString("Ciclo"));
    EXPECT_EQ(computer->GetSerialNumber(), CString());
    EXPECT_EQ(computer->GetMaxOdo(), 1000.0f);
    // The short 1 read as the time format index selects the second name.
    EXPECT_STREQ(computer->GetTimeFormat(), "hh:mm");
    EXPECT_EQ(computer->GetMonitorID(), 2);
    // The usage words written by Put3xComputer come back as entry 3.
    EXPECT_TRUE(computer->IsUsedBy(3));
}

TEST_F(ComputerTest, ListFindsByMonitorAndDropsBikeSettings)
{
    OwningList<VComputerList> computers;
    VComputer* named[3];
    for (int i = 0; i < 3; ++i) {
        named[i] = new VComputer;
        named[i]->SetName(CString((char)('A' + i)));
        computers.Insert(named[i]);
    }
    // The binding only names the three pointers held in named.
    auto [a, b, c] = named;
    a->SetMonitorID(7);
    b->SetMonitorID(7);
    b->GetWheelSizes().Add(VComputerSize(3, 2000));
    a->GetWheelSizes().Add(VComputerSize(3, 2010));
    a->GetWheelSizes().Add(VComputerSize(4, 2020));

    // Both a and b have monitor 7; the search returns a, the first match in list order.
    EXPECT_EQ(computers.FindByMonitor(7), a);
    EXPECT_EQ(computers.FindByMonitor(9), nullptr);
    // The first computer without a monitor.
    EXPECT_EQ(computers.FindByMonitor(0), c);

    // The result counts the computers that had a bike-3 entry, a and b; a repeat finds none left.
    EXPECT_EQ(computers.RemoveBikeSizes(3), 2);
    EXPECT_EQ(computers.RemoveBikeSizes(3), 0);
    // Entries for other bikes survive the removal.
    EXPECT_TRUE(a->HasWheelSize(4));
}

} // namespace
