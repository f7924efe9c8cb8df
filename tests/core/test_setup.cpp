/*
 * Checks VSetup, the settings object: which option bits and units a new one starts with, how date
 * formats are rebuilt from order, separators, month format and the day and century options, unit
 * names, and how settings travel through archives, copies, older file revisions, the Import3x flag
 * word and XML export. CustomSetup moves many values off their defaults and ExpectSameSettings
 * compares two setups. Together they let the archive and copy tests show what is kept. The
 * database directory and autosave suspension are checked separately, because both are expected to
 * come back at their defaults.
 */
#include "core/VSetup.h"

#include <algorithm>
#include <memory>

#include "core/VXmlWriter.h"
#include "core_test_support.h"

using namespace core_test;

namespace {

// Adds nothing to CoreTest; it only groups the VSetup tests under one fixture name.
class SetupTest : public CoreTest {};

TEST_F(SetupTest, DefaultsOfANewDatabase)
{
    VSetup setup;
    // All 64 bits are walked so that any bit set besides 3, 5, 8, 9, 16 and 36 fails and reports
    // its number.
    for (int bit = 0; bit < 64; ++bit) {
        bool expected = bit == 3 || bit == 5 || bit == 8 || bit == 9 || bit == 16 || bit == 36;
        EXPECT_EQ(setup.IsOption(bit), expected ? TRUE : FALSE) << bit;
    }
    // Bit numbers outside 0..63 read as not set on both sides of the range.
    EXPECT_FALSE(setup.IsOption(64));
    EXPECT_FALSE(setup.IsOption(-1));
    EXPECT_EQ(setup.GetUnit(VSetup::UnitDistance), 1);
    // An unknown unit kind such as 99 still answers 1, the same as the known kinds of a new setup.
    EXPECT_EQ(setup.GetUnit(99), 1);
    EXPECT_EQ(setup.GetDateFormatString(), "%d %M %y");
    // The display format differs from the storage string above: it uses a month name (%b) instead
    // of the month number (%M).
    EXPECT_EQ(setup.GetDisplayDateFormat(), "%d  %b %y");   // two blanks between day and month
    EXPECT_EQ(setup.GetFileExtension(2), "htm");
    EXPECT_EQ(setup.GetFileExtension(3), "csv");
    // Kind 4 is past the known extensions, so it comes back empty.
    EXPECT_EQ(setup.GetFileExtension(4), "");
    EXPECT_EQ(setup.GetBackupLevel(), 4);
    EXPECT_EQ(setup.GetWeekStartAt(), 1);
    EXPECT_TRUE(setup.GetReportDirectory().GetLength() > 1);
    EXPECT_EQ(setup.GetReportDirectory().Right(1), "/");
}

TEST_F(SetupTest, DateFormatsFollowOrderSeparatorsAndOptions)
{
    VSetup setup;
    setup.SetDateFormat(VSetup::OrderMonthDayYear);
    // Asking for the day and both month forms yields only the numeric %M with the day, so the name
    // flag adds nothing when the number is also asked for.
    EXPECT_EQ(setup.MakeDateFormat(VSetup::DateDay | VSetup::DateMonthNumber | VSetup::DateMonthName), "%M %d");
    EXPECT_EQ(setup.MakeDateFormat(VSetup::DateYear), "%y");

    setup.SetDateFormat(VSetup::OrderDayMonthYear);
    setup.SetMonthFormat(0);
    setup.SetDateSeparator(0, '.');
    setup.SetDateSeparator(1, ' ');
    setup.SetOption(VSetup::OptDayLeadingZero, TRUE);
    setup.SetOption(VSetup::OptCentury, TRUE);
    // Leading zero turns %d into %D and century turns %y into %Y. With month format 0 the display
    // form writes %B with a blank after the '.' separator, while the storage string keeps %M and
    // the bare separators.
    EXPECT_EQ(setup.GetDisplayDateFormat(), "%D. %B %Y");
    EXPECT_EQ(setup.GetDateFormatString(), "%D.%M %Y");

    setup.SetDateFormat(VSetup::OrderYearMonthDay);
    setup.SetDateSeparator(1, '-');
    // Order year-month-day places separator 0 ('.') after the year and separator 1 ('-') after the
    // month.
    EXPECT_EQ(setup.GetDateFormatString(), "%Y.%M-%D");
    // Without DateYear the year and its separator are left out, but the blank that follows
    // separator 0 still leads the month part: " %b" plus "-" plus "%D".
    EXPECT_EQ(setup.MakeDateFormat(VSetup::DateMonthAbbreviated | VSetup::DateDay), " %b-%D");

    setup.SetMonthFormat(2);   // no rebuild until another setter runs
    // The display string is still the one built before SetMonthFormat(2).
    EXPECT_EQ(setup.GetDisplayDateFormat(), "%Y. %B-%D");
    setup.BuildDateFormats();
    // Month format 2 shows the month as a number in the display form as well.
    EXPECT_EQ(setup.GetDisplayDateFormat(), "%Y.%M-%D");
    setup.SetMonthFormat(7);
    setup.SetDateFormat(5);
    EXPECT_EQ(setup.GetDateFormatString(), "");
    // After month format 7 and date order 5, neither string is built and both come out empty.
    EXPECT_EQ(setup.GetDisplayDateFormat(), "");
}

TEST_F(SetupTest, UnitNames)
{
    VSetup setup;
    // The default height unit gives "meters" when TRUE is passed.
    EXPECT_STREQ(setup.GetUnitName(VSetup::UnitHeight, TRUE), "meters");
    setup.SetUnit(VSetup::UnitHeight, 0);
    EXPECT_STREQ(setup.GetUnitName(VSetup::UnitHeight, TRUE), "feet");
    // Unit 0 gives "feet" whether TRUE or FALSE is passed.
    EXPECT_STREQ(setup.GetUnitName(VSetup::UnitHeight, FALSE), "feet");
    // The static lookup needs no VSetup instance.
    EXPECT_STREQ(VSetup::GetUnitNameFor(VSetup::UnitCalories, FALSE), "kCal");
    EXPECT_STREQ(VSetup::GetUnitNameFor(VSetup::UnitTemperature, TRUE), "deg. C");
    // Unit kind 7 has no name and yields "?".
    EXPECT_STREQ(setup.GetUnitName(7), "?");
}

// Returns a heap setup that the caller must delete. It changes units, options, extensions,
// counters, warnings and the two session values, so a round trip can show which of them survive.
VSetup* CustomSetup()
{
    auto* setup = new VSetup;
    setup->SetUnit(VSetup::UnitWeight, 0);
    setup->SetOption(40, TRUE);
    setup->SetOption(VSetup::OptConfirmDeleteEntries, FALSE);
    // GetReportDirectory returns a reference, so the directory is assigned in place.
    setup->GetReportDirectory() = "/reports/";
    setup->SetFileExtension(1, "rpt");
    setup->SetTemplateStackSize(9);
    setup->SetAutosaveInterval(25);
    setup->SetWeekStartAt(7);
    setup->SetWarning(302, -1);
    setup->SetWarning(249, 0x2000000);
    setup->SetDatabaseDirectory("/data/db.kro");
    setup->SetAutosaveSuspended(TRUE);
    return setup;
}

// Compares every option bit, every unit and output kind, and the scalar settings. It leaves the
// report directory, the creation date and the session state to each test.
void ExpectSameSettings(const VSetup& a, const VSetup& b)
{
    for (int bit = 0; bit < 64; ++bit)
        EXPECT_EQ(a.IsOption(bit), b.IsOption(bit)) << bit;
    for (int kind = 0; kind < VSetup::UnitKinds; ++kind)
        EXPECT_EQ(a.GetUnit(kind), b.GetUnit(kind)) << kind;
    for (int kind = 0; kind < VSetup::OutputKinds; ++kind)
        EXPECT_EQ(a.GetFileExtension(kind), CString(b.GetFileExtension(kind))) << kind;
    EXPECT_EQ(a.GetTemplateStackSize(), b.GetTemplateStackSize());
    EXPECT_EQ(a.GetAutosaveInterval(), b.GetAutosaveInterval());
    EXPECT_EQ(a.GetWeekStartAt(), b.GetWeekStartAt());
    EXPECT_EQ(a.GetWarning(302), b.GetWarning(302));
    EXPECT_EQ(a.GetWarning(249), b.GetWarning(249));
    EXPECT_EQ(a.GetDisplayDateFormat(), b.GetDisplayDateFormat());
}

TEST_F(SetupTest, ArchiveRoundTripKeepsTheSettingsButNotTheSessionState)
{
    std::unique_ptr<VSetup> setup(CustomSetup());
    // StoreBytes and LoadBytes run the setup through an archive in memory.
    std::vector<BYTE> bytes = StoreBytes(*setup);
    VSetup loaded;
    LoadBytes(loaded, bytes);
    ExpectSameSettings(loaded, *setup);
    EXPECT_EQ(loaded.GetReportDirectory(), "/reports/");
    // Neither the database directory nor autosave suspension goes through the archive, so both
    // load at their defaults.
    EXPECT_EQ(loaded.GetDatabaseDirectory(), "");
    EXPECT_FALSE(loaded.IsAutosaveSuspended());
}

TEST_F(SetupTest, CopiesTakeTheSettingsButNotTheStampOrSessionState)
{
    AfxClockSetFake(LocalMoment(2017, 1, 1));
    std::unique_ptr<VSetup> setup(CustomSetup());
    // The clock moves between building the source and copying it, which separates the two creation
    // dates.
    AfxClockSetFake(LocalMoment(2018, 6, 21));
    VSetup copy(*setup);
    ExpectSameSettings(copy, *setup);
    // The copy takes the current date as its creation date, not the source's 2017 date.
    EXPECT_EQ(copy.GetCreated(), VDate(21, 6, 2018));
    EXPECT_EQ(copy.GetDatabaseDirectory(), "");
    EXPECT_FALSE(copy.IsAutosaveSuspended());

    VSetup assigned;
    assigned.SetWarning(1, 5);
    assigned = *setup;
    // Assignment replaces the whole warning set, so warning 1, set on the target before, is gone.
    EXPECT_EQ(assigned.GetWarning(1), 0);
    EXPECT_EQ(assigned.GetWarning(302), -1);
}

// A settings block as files of older revisions store it.
std::vector<BYTE> OldSetupBytes(const std::vector<std::string>& extensions, bool withWarnings)
{
    ByteWriter bytes;
    // Three leading ints, the first two equal and the third 0.
    bytes.Put<int>(2451545).Put<int>(2451545).Put<int>(0);
    // Seven unit bytes, each 1.
    for (int unit = 0; unit < 7; ++unit)
        bytes.Put<BYTE>(1);
    // Two option words: 0x8 sets only bit 3, which the revision test checks along with bit 5 being
    // clear. A path string follows.
    bytes.Put<DWORD>(0x8).Put<DWORD>(0).PutString("C:\\");
    // Ten ints; the first, 7, reads back as the template stack size.
    for (int number : {7, 4, 10, 30, 3, 1, 1, 1, 32, 32})
        bytes.Put<int>(number);
    // A WORD count precedes the extension strings.
    bytes.Put<WORD>((WORD)extensions.size());
    for (const std::string& extension : extensions)
        bytes.PutString(extension);
    // The warning block holds a count of 1, then warning 302 with the value -1.
    if (withWarnings)
        bytes.Put<WORD>(1).Put<int>(302).Put<int>(-1);
    return bytes.Bytes();
}

TEST_F(SetupTest, OlderRevisionsLackTheWarningsAndTheDelimitedExtension)
{
    struct Case {
        WORD revision;
        bool storesWarnings;
        int expectedWarning;
    };
    // Revision 130 stores no warnings, so 302 stays 0; revisions 131 and 132 read the stored -1.
    for (Case c : {Case{130, false, 0}, Case{131, true, -1}, Case{132, true, -1}}) {
        SCOPED_TRACE(c.revision);
        VSetup loaded;
        LoadBytes(loaded, OldSetupBytes({"txt", "txt", "htm"}, c.storesWarnings), c.revision);
        EXPECT_EQ(loaded.GetWarning(302), c.expectedWarning);
        // Only three extensions are stored, so kind 3 keeps its default "csv".
        EXPECT_EQ(loaded.GetFileExtension(3), "csv");
        EXPECT_EQ(loaded.GetTemplateStackSize(), 7);
        EXPECT_TRUE(loaded.IsOption(3));
        EXPECT_FALSE(loaded.IsOption(5));
    }
    VSetup current;
    // At revision 133 a fourth extension is read and replaces "csv". Kind 4 is not stored and
    // stays empty.
    LoadBytes(current, OldSetupBytes({"txt", "txt", "htm", "dat"}, true), 133);
    EXPECT_EQ(current.GetFileExtension(3), "dat");
    EXPECT_EQ(current.GetFileExtension(4), "");
}

TEST_F(SetupTest, Import3xMapsTheOldFlagWord)
{
    struct Case {
        DWORD flags3x;
        std::vector<int> options;
    };
    // Bit 19 of the 3.x word maps to option 34. Bits 0, 2, 9 and 18 together yield only options 0,
    // 1 and 13, so four old bits give three options.
    const Case cases[] = {
        {1u << 19, {34}},
        {(1u << 2) | (1u << 9) | (1u << 18) | (1u << 0), {0, 1, 13}},
    };
    for (const Case& c : cases) {
        ByteWriter bytes;
        bytes.Put<int>(2451545).Put<int>(2451545).Put<int>(1);
        // Only five unit bytes are written, unlike the seven of the later layout in OldSetupBytes.
        bytes.Put<BYTE>(0).Put<BYTE>(1).Put<BYTE>(0).Put<BYTE>(1).Put<BYTE>(0);   // five units
        // After the flag word and a byte come two WORDs, which become backup level 12 and autosave
        // interval 15.
        bytes.Put<DWORD>(c.flags3x).Put<BYTE>(0).Put<WORD>(12).Put<WORD>(15);
        CMemFile file(bytes.Bytes());
        VSetup setup;
        setup.Import3x(file);
        // None of the new-setup default bits may remain, so Import3x replaces the option set
        // outright.
        for (int bit = 0; bit < 64; ++bit) {
            bool expected = std::find(c.options.begin(), c.options.end(), bit) != c.options.end();
            EXPECT_EQ(setup.IsOption(bit), expected ? TRUE : FALSE) << bit;
        }
        EXPECT_EQ(setup.GetUnit(VSetup::UnitDistance), 0);
        EXPECT_EQ(setup.GetUnit(VSetup::UnitWidth), 0);
        EXPECT_EQ(setup.GetUnit(VSetup::UnitCalories), 1);
        EXPECT_EQ(setup.GetBackupLevel(), 12);
        EXPECT_EQ(setup.GetAutosaveInterval(), 15);
    }
}

TEST_F(SetupTest, DatabaseDirectoryKeepsThePathUpToTheLastSeparator)
{
    VSetup setup;
    setup.SetDatabaseDirectory("/home/user/logs/2018.kro");
    // The kept path includes the last separator.
    EXPECT_EQ(setup.GetDatabaseDirectory(), "/home/user/logs/");
    setup.SetDatabaseDirectory("bare.kro");
    // A name with no separator leaves the previous directory as it was.
    EXPECT_EQ(setup.GetDatabaseDirectory(), "/home/user/logs/");
    setup.SetDatabaseDirectory("C:\\Kiro\\data\\db.kro");
    // Backslashes count as separators as well.
    EXPECT_EQ(setup.GetDatabaseDirectory(), "C:\\Kiro\\data\\");
}

TEST_F(SetupTest, ExportXml)
{
    VSetup setup;
    setup.SetOption(VSetup::Opt24HourClock, TRUE);
    setup.SetUnit(VSetup::UnitSpeed, 0);
    std::string path = TempFolder("setup_xml") + "/setup.xml";
    {
        VXmlWriter writer;
        writer.Open(path.c_str());
        setup.ExportXml(writer);
    }
    // The seven units are written in a fixed order, with speed at 0 from the setter above. The
    // 24-hour option appears as hour-format 24, and the other options appear as 0 or 1.
    EXPECT_EQ(ReadFile(path),
              "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\r\n"
              "\r\n<!-- setup-data -->\r\n"
              "<setup>\r\n"
              "  <distance>1</distance>\r\n  <height>1</height>\r\n  <speed>0</speed>\r\n"
              "  <temperature>1</temperature>\r\n  <weight>1</weight>\r\n  <width>1</width>\r\n"
              "  <calories>1</calories>\r\n  <day-leading-zero>0</day-leading-zero>\r\n"
              "  <century>0</century>\r\n  <hour-format>24</hour-format>\r\n"
              "  <best-trail-time>0</best-trail-time>\r\n  <date-format>1</date-format>\r\n"
              "  <month-format>1</month-format>\r\n  <week-start-at>1</week-start-at>\r\n"
              "</setup>\r\n");
}

} // namespace
