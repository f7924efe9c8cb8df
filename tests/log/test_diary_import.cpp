// The delimited import of account records and fitness entries without a window: the files of
// each kind with the records they give and the lines they report, the lines refused one by one,
// and the files refused whole.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "log/VAccount.h"
#include "log/VDiaryImport.h"
#include "log/VFitness.h"
#include "tests/log/diary_test_support.h"

using namespace diary_test;

namespace {

// Each test imports through a real file in a temporary folder, with the setup installed in the
// application and three account classes and two bikes to match against.
class DiaryImportTest : public core_test::CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        // Day, month, year is the default here; the fitness test switches to year first and back.
        m_setup.SetDateFormat(VSetup::OrderDayMonthYear);
        KiroApp().SetSetup(&m_setup);
        // The names are picked so that matches overlap. "Ti" fits both "Tires" and "Time trial
        // fees", "Fees" also lies in "Time trial fees" unless anchored as "^Fees$", and "o" fits
        // both bikes.
        for (const char* name : {"Tires", "Time trial fees", "Fees"})
            m_classes.Insert(new VAccountClass(name));
        for (const char* name : {"Roadster", "Commuter"})
            m_bikes.Insert(new VBaseName(name));
        m_folder = core_test::TempFolder("diary_import");
    }
    void TearDown() override
    {
        // The setup is removed before CoreTest tears down, so the application keeps no pointer to
        // m_setup, which goes with the fixture.
        KiroApp().SetSetup(nullptr);
        CoreTest::TearDown();
    }

    std::string Write(const std::string& bytes)
    {
        // The counter gives each import its own file name, and binary mode writes the bytes as
        // given, carriage returns and non-UTF-8 bytes included.
        const std::string path = m_folder + "/import" + std::to_string(++m_files) + ".csv";
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    static std::vector<std::string> Lines(const VDelimitedImport& file)
    {
        std::vector<std::string> lines;
        for (INT_PTR i = 0; i < file.GetMessages().GetSize(); ++i)
            lines.push_back(file.GetMessages()[i].GetString());
        return lines;
    }
    // The account import of the text; its messages, or the refusal as the only one.
    std::vector<std::string> ImportAccounts(const std::string& text, int room = 1000)
    {
        VDelimitedImport file;
        // room is the number of records the list can still take; a file with more is refused
        // whole, as the last test shows.
        if (!file.Open(Write(text).c_str(), room, "account"))
            return {file.GetRefusal().GetString()};
        // Every imported record takes these two decimals and this currency symbol.
        VAccountImport::Currency currency;
        currency.decimals = 2;
        currency.symbol = "EUR";
        // m_unknownBikes receives the count of bike cells that matched no bike name.
        m_imported = VAccountImport::ImportInto(file, m_accounts, m_classes, m_bikes, currency, m_unknownBikes);
        return Lines(file);
    }
    std::vector<std::string> ImportFitness(const std::string& text, int room = 1000)
    {
        VDelimitedImport file;
        if (!file.Open(Write(text).c_str(), room, "fitness"))
            return {file.GetRefusal().GetString()};
        m_imported = VFitnessImport::ImportInto(file, m_fitness);
        return Lines(file);
    }
    VAccount* Account(int index) const
    {
        // FindIndex gives a null position past the end, so an index beyond the list yields
        // nullptr.
        POSITION pos = m_accounts.FindIndex(index);
        return pos ? VAccountList::AccountAt(m_accounts.GetAt(pos)) : nullptr;
    }
    VFitness* Fitness(int index) const
    {
        POSITION pos = m_fitness.FindIndex(index);
        return pos ? VFitnessList::FitnessAt(m_fitness.GetAt(pos)) : nullptr;
    }
    // The name must be one SetUp inserted; the result of FindByName is used without a check.
    WORD ClassId(const char* name) const { return m_classes.FindByName(name)->GetID(); }
    WORD BikeId(const char* name) const { return m_bikes.FindByName(name)->GetID(); }

    VSetup m_setup;
    Owned<VAccountClassList> m_classes;
    Owned<VBaseNameList> m_bikes;
    Owned<VAccountList> m_accounts;
    Owned<VFitnessList> m_fitness;
    std::string m_folder;
    int m_files = 0;
    int m_imported = 0;
    int m_unknownBikes = 0;
};

// Notes is a known account column and Comment is not, so only the second file reports this
// warning.
const char* const kUnknownComment =
    "Warning: Unknown column found in CSV file Don't understand \"Comment\" in column 5. Any data in this column "
    "will be ignored.";

TEST_F(DiaryImportTest, AccountFilesGiveTheirRecordsAndReportWhatTheyLeaveOut)
{
    struct Case {
        const char* file;
        int records;
        int unknownBikes;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        {"Date;Class;Amount;Bike;Notes\n12.05.2004;Tires;39,90;Roadster;New tires\n", 1, 0, {}},
        {"Date;Class;Amount;Bike;Comment\n12.05.2004;Tires;39,90;Roadster;New tires\n", 1, 0, {kUnknownComment}},
        {"Date;Class;Amount\n12.05.2004;Ti;5\n", 0, 0, {"Line 2: Ambiguous account class found in record 1"}},
        {"Date;Class;Amount;Bike\n12.05.2004;^Fees$;5;Tandem\n", 1, 1, {}},
        // A blank bike cell is no bike and no unknown one; a blank class cell no class.
        {"Date;Class;Bike\n12.05.2004;Fees; \n12.05.2004;  ;Commuter\n", 1, 0,
         {"Line 3: Could not find account class object"}},
        {"Class;Amount\n# a comment line\nFees;5\n\nFees;6\n", 0, 0,
         {"Line 3: Error reading date.", "Line 5: Error reading date."}},
        {"Date;Class;Bike\n12.05.2004;Fees;o\n", 0, 0, {"Line 2: Ambiguous bike found in record 1"}},
        {"Date;Class\n31.02.2004;Fees\n", 0, 0, {"Line 2: Error: Invalid data in 31.02.2004 (1)"}},
        {"Date;Class\n12.05.2004;[Fees\n", 0, 0, {"Line 2: Error: Invalid data in [Fees (1)"}},
        {"", 0, 0,
         {"Warning: Unknown column found in CSV file Don't understand \"\" in column 1. Any data in this column will "
          "be ignored."}},
        {"Date;Class;Amount\n", 0, 0, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // m_unknownBikes is not reset between cases; the 0 expected after the Tandem case shows
        // ImportInto sets the count rather than adding to it.
        m_accounts.DeleteAll();
        EXPECT_EQ(ImportAccounts(c.file), c.lines);
        EXPECT_EQ(m_imported, c.records);
        EXPECT_EQ(m_accounts.GetCount(), c.records);
        EXPECT_EQ(m_unknownBikes, c.unknownBikes);
    }
    // The first file is imported again to check the record itself, with the decimal comma of 39,90
    // read as 39.9 and the time of day at 0.
    ImportAccounts("Date;Class;Amount;Bike;Notes\n12.05.2004;Tires;39,90;Roadster;New tires\n");
    const VAccount* record = Account(0);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->GetDateTime(), VDateTime(VDate(12, 5, 2004), 0));
    EXPECT_FLOAT_EQ(record->GetAmount(), 39.9f);
    EXPECT_EQ(record->GetClassID(), ClassId("Tires"));
    EXPECT_EQ(record->GetBikeID(), BikeId("Roadster"));
    EXPECT_EQ(record->GetDescription(), "New tires");
    EXPECT_EQ(record->GetDecimals(), 2);
    EXPECT_EQ(record->GetCurrency(), "EUR");
    EXPECT_TRUE(record->IsSelected());
}

TEST_F(DiaryImportTest, FitnessFilesGiveMetricEntriesAndRefuseBadCellsLineByLine)
{
    m_setup.SetDateFormat(VSetup::OrderYearMonthDay);
    const std::string header = "Date,Time,RR,Weight,AT,Notes\n";
    struct Case {
        const char* line;
        const char* reported;   // null: the line gives an entry
    };
    // Every accepted line must give 12 May 2004 at 6:45, 48 and 72.5. A unit after the weight and
    // empty trailing cells are allowed, and a 12-hour time needs an hour from 1 to 12. 24:00 and
    // minute 75 are refused, as are 70000, -1 and the overflowing 1e999.
    const Case cases[] = {
        {"2004-05-12,06:45:00,48,72.5", nullptr},
        {"2004-05-12,06:45:00,48,72.5 kg,,", nullptr},
        // A time of day without seconds is hours and minutes, as the editor shows it.
        {"2004-05-12,06:45,48,72.5", nullptr},
        {"2004-05-12,6:45,48,72.5", nullptr},
        // The 12-hour clock as the reports write it.
        {"2004-05-12,06:45 AM,48,72.5", nullptr},
        {"2004-05-12,6:45:00am,48,72.5", nullptr},
        {"2004-05-12,06:45 XM,48,72.5", "Error: Invalid data in 06:45 XM (1)"},
        {"2004-05-12,13:45 PM,48,72.5", "Error: Invalid data in 13:45 PM (1)"},
        {"2004-05-12,00:45 AM,48,72.5", "Error: Invalid data in 00:45 AM (1)"},
        {"2004-05-12,noon,48,72.5", "Error: Invalid data in noon (1)"},
        {"2004-05-12,06:75:00,48,72.5", "Error: Invalid data in 06:75:00 (1)"},
        {"2004-05-12,06:75,48,72.5", "Error: Invalid data in 06:75 (1)"},
        {"2004-05-12,24:00:00,48,72.5", "Error: Invalid data in 24:00:00 (1)"},
        {"2004-05-12,24:00,48,72.5", "Error: Invalid data in 24:00 (1)"},
        {"2004-05-12,06:45:00,heavy,72.5", "Error: Invalid data in heavy (1)"},
        {"2004-05-12,06:45:00,70000,72.5", "Error: Invalid data in 70000 (1)"},
        {"2004-05-12,06:45:00,-1,72.5", "Error: Invalid data in -1 (1)"},
        {"2004-05-12,06:45:00,48,1e999", "Error: Invalid data in 1e999 (1)"},
        {"2004-05-12,06:45:00,48,,,Tired,more", "7 cells where the header names 6"},
        {",06:45:00,48", "Error: Invalid data in  (1)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        m_fitness.DeleteAll();
        const std::vector<std::string> lines = ImportFitness(header + c.line + "\n");
        if (!c.reported) {
            EXPECT_TRUE(lines.empty());
            ASSERT_EQ(m_fitness.GetCount(), 1);
            // 6:45 is 6 x 3600 + 45 x 60 = 24300 seconds after midnight.
            EXPECT_EQ(Fitness(0)->GetDateTime(), VDateTime(VDate(12, 5, 2004), 6 * 3600 + 45 * 60));
            EXPECT_EQ(Fitness(0)->GetRestingRate(), 48);
            EXPECT_FLOAT_EQ(Fitness(0)->GetRawWeight(), 72.5f);
        } else {
            EXPECT_EQ(lines, std::vector<std::string>{std::string("Line 2: ") + c.reported});
            EXPECT_EQ(m_fitness.GetCount(), 0);
        }
    }
    // A decimal comma is a point; a second one no number.
    m_setup.SetDateFormat(VSetup::OrderDayMonthYear);
    m_fitness.DeleteAll();
    EXPECT_EQ(ImportFitness("Date;Weight;Fat\n12.05.2004;72,5;12\n13.05.2004;1.234,56;12\n"),
              std::vector<std::string>{"Line 3: Error: Invalid data in 1.234,56 (2)"});
    ASSERT_EQ(m_fitness.GetCount(), 1);
    EXPECT_FLOAT_EQ(Fitness(0)->GetRawWeight(), 72.5f);
    EXPECT_FLOAT_EQ(Fitness(0)->GetBodyFat(), 12.0f);
    EXPECT_EQ(Fitness(0)->GetUnitFlag(VSetup::UnitWeight), 1);
    EXPECT_EQ(Fitness(0)->GetUnitFlag(VSetup::UnitWidth), 1);
    // The header's first odd character separates: "Weight " and "kg);Date".
    m_fitness.DeleteAll();
    const std::vector<std::string> lines = ImportFitness("Weight (kg);Date\n72(12.05.2004\n");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NE(lines[0].find("\"kg);Date\" in column 2"), std::string::npos);
    // With no Date column found, the data line reports an error reading the date.
    EXPECT_EQ(lines[1], "Line 2: Error reading date.");
}

// Every bad line is told with its number in the file, and the lines after it still count.
TEST_F(DiaryImportTest, LongLinesAndOtherEncodingsAreTakenLineByLine)
{
    const std::string longNotes(520, 'x');
    const std::vector<std::string> lines =
        ImportFitness("Date;Notes\r\n# measured at home\r\n12.05.2004;" + longNotes + "\r\n13.05.2004;Caf\xE9\r\n");
    EXPECT_EQ(lines, std::vector<std::string>{"Line 3: longer than 511 characters, not read"});
    ASSERT_EQ(m_fitness.GetCount(), 1);
    EXPECT_EQ(Fitness(0)->GetNotes(), "Caf\xC3\xA9");
    EXPECT_EQ(Fitness(0)->GetDateTime().GetDate(), VDate(13, 5, 2004));

    // 511 characters of UTF-8 are more bytes but no longer line.
    m_fitness.DeleteAll();
    std::string umlauts;
    // The date and separator take 11 characters, so 500 two-byte characters make a line of exactly
    // 511 characters but 1011 bytes, which is accepted.
    for (int i = 0; i < 511 - 11; ++i)
        umlauts += "\xC3\xA4";
    EXPECT_TRUE(ImportFitness("Date;Notes\n12.05.2004;" + umlauts + "\n").empty());
    EXPECT_EQ(m_fitness.GetCount(), 1);

    // Without its names nothing can be read.
    m_fitness.DeleteAll();
    // The over-long header leaves no column names, so even the fine data line gives nothing.
    EXPECT_EQ(ImportFitness("Date;Notes;" + longNotes + "\n12.05.2004;Fine\n"),
              std::vector<std::string>{"Line 1: longer than 511 characters, not read"});
    EXPECT_EQ(m_fitness.GetCount(), 0);
}

TEST_F(DiaryImportTest, ABinaryFileOrOneBeyondTheFreeIdsIsRefusedWhole)
{
    // The length 10 keeps the zero bytes, where a C string would end; those bytes make the file no
    // text in either accepted encoding.
    EXPECT_EQ(ImportFitness(std::string("D\0a\0t\0e\0\n\0", 10)),
              std::vector<std::string>{"The file is not a text file in UTF-8 or Windows-1252. Nothing was imported."});
    // Three records with room for 2 are refused before any record is added, so the counts below
    // stay 0.
    EXPECT_EQ(ImportAccounts("Date;Class\n12.05.2004;Fees\n13.05.2004;Fees\n14.05.2004;Fees\n", 2),
              std::vector<std::string>{
                  "The file holds 3 records; the account list has room for 2 more. Nothing was imported."});
    EXPECT_EQ(m_fitness.GetCount(), 0);
    EXPECT_EQ(m_accounts.GetCount(), 0);
    // Exactly as many as there is room for are taken.
    ImportAccounts("Date;Class\n12.05.2004;Fees\n13.05.2004;Fees\n", 2);
    EXPECT_EQ(m_accounts.GetCount(), 2);
}

} // namespace
