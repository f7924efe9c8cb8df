/*
 * Checks two readers of semicolon-style data files. VFileDataList keeps only lines that start with
 * a positive id of their own, the first line with an id winning, and answers lookups by id or by
 * position. VImportDataList keeps every line of an import except comments and over-long lines,
 * takes the separator from its header line and maps header names to column codes. Each test writes
 * exact bytes through the fixture's Write, loads them, then checks counts, fields, the valid flag
 * and the file line numbers of lines too long to read. The valid flag is shared between calls: a
 * lookup of a line that is not there clears it and the next successful one sets it again, so the
 * order of the asserts matters.
 */
#include "core/VFileDataList.h"

#include <fstream>
#include <string>
#include <vector>

#include "core_test_support.h"

using namespace core_test;

namespace {

// Gives each test a folder made by TempFolder and a Write that puts bytes there exactly as given,
// so "\r\n" line ends and a missing last line end reach the reader unchanged.
class DataFileTest : public CoreTest {
protected:
    std::string Write(const std::string& name, const std::string& bytes)
    {
        std::string path = m_folder + "/" + name;
        // Binary mode stops any newline translation; the unnamed stream is destroyed at the end of
        // this statement, which flushes and closes the file before the path is handed to Load.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    std::string m_folder = TempFolder("data_files");
};

TEST_F(DataFileTest, KeepsLinesWithAnIdOfTheirOwn)
{
    // "99;" followed by 600 characters makes a line far beyond the 511 characters a line may hold.
    std::string overlong = "99;" + std::string(600, 'x') + "\n";
    // Of these lines only ids 12, 5, 3 (its first line), 7 and 8 qualify; the rest are comments,
    // blanks, a repeated id, a non-numeric id, zero, a negative id or the over-long line.
    std::string path = Write("ihd.dat",
                             "# hubs: id;name;spokes;sizes\r\n"
                             "12;Hub name;7;0.5,0.6   # the comment goes\r\n"
                             "   \r\n"
                             "    # an indented comment\r\n"
                             "\r\n"
                             "5;a;;b\n"
                             "3;first\n"
                             "3;second\n"
                             "x;no id\n"
                             "0;zero\n"
                             "-2;negative\n" +
                                 overlong +
                                 "7;1,25;2,9\n"
                                 "8;last line without a line end");
    VFileDataList list;
    list.Load(path.c_str());
    ASSERT_TRUE(list.IsValid());
    // The five kept lines stay in file order, and their indexes 0 to 4 are what FindID returns and
    // GetFieldAt takes.
    EXPECT_EQ(list.GetLineCount(), 5);

    // Field 0 is the id itself, so the name is field 1.
    EXPECT_EQ(list.GetFieldByID(12, 1), "Hub name");
    // The trailing '#' comment and the blanks before it are cut off, while the comma stays inside
    // the field because ';' is the separator.
    EXPECT_EQ(list.GetFieldByID(12, 3), "0.5,0.6");
    EXPECT_EQ(list.GetIntByID(12, 2), 7);
    // An empty field between two separators gives "", yet the flag stays set: only a missing line
    // counts as a failure here.
    EXPECT_EQ(list.GetFieldByID(5, 2), "");
    EXPECT_TRUE(list.IsValid());
    EXPECT_EQ(list.GetFieldByID(5, 3), "b");
    // Asking for field 9 of a four-field line also gives "".
    EXPECT_EQ(list.GetFieldByID(5, 9), "");
    // Id 3 appears twice; the first line keeps it and "3;second" is dropped.
    EXPECT_EQ(list.GetFieldByID(3, 1), "first");
    EXPECT_EQ(list.FindID(99), -1);   // too long: dropped whole, its rest not taken for a line
    // 12 is the file line number of the over-long line, counted from 1 and including the comment,
    // blank and rejected lines; it is not the id 12.
    EXPECT_EQ(list.GetUnreadLines(), std::vector<int>{12});
    // A comma serves as the decimal point, so "1,25" reads as 1.25, and the integer reading of
    // "2,9" stops at the comma, giving 2.
    EXPECT_DOUBLE_EQ(list.GetFloatByID(7, 1), 1.25);
    EXPECT_EQ(list.GetIntByID(7, 2), 2);
    EXPECT_EQ(list.GetFieldByID(8, 1), "last line without a line end");

    EXPECT_EQ(list.FindID(12), 0);
    EXPECT_EQ(list.GetFieldAt(0, 0), "12");
    EXPECT_EQ(list.GetIntAt(4, 0), 8);
}

TEST_F(DataFileTest, LookupsOfUnknownLinesClearTheValidFlag)
{
    VFileDataList list;
    // One line with id 1 and the fields "S710" and "polar.dll".
    list.Load(Write("hrms.dat", "1;S710;polar.dll\n").c_str());
    ASSERT_TRUE(list.IsValid());
    // Id 2 does not exist: the lookup gives "" and clears the flag.
    EXPECT_EQ(list.GetFieldByID(2, 1), "");
    EXPECT_FALSE(list.IsValid());
    // A lookup that succeeds sets the flag again, whatever failed before it.
    EXPECT_EQ(list.GetFieldByID(1, 2), "polar.dll");
    EXPECT_TRUE(list.IsValid());
    // The number lookups fail the same way, giving 0 and clearing the flag.
    EXPECT_EQ(list.GetFloatByID(2, 1), 0);
    EXPECT_FALSE(list.IsValid());
    // Index 1 lies past the only kept line, which has index 0.
    EXPECT_EQ(list.GetFieldAt(1, 0), "");
    EXPECT_FALSE(list.IsValid());
    EXPECT_EQ(list.GetFieldAt(-1, 0), "");
    // Field 0 at index 0 is the id 1, and this success restores the flag.
    EXPECT_EQ(list.GetIntAt(0, 0), 1);
    EXPECT_TRUE(list.IsValid());
}

TEST_F(DataFileTest, MissingOrEmptyFilesLeaveTheListInvalid)
{
    VFileDataList list;
    // One line is loaded first so that the next Load can be seen to drop it.
    list.Load(Write("one.dat", "4;kept\n").c_str());
    ASSERT_EQ(list.GetLineCount(), 1);

    // A missing file leaves the list invalid and empties it rather than keeping the earlier line.
    list.Load((m_folder + "/missing.dat").c_str());
    EXPECT_FALSE(list.IsValid());
    EXPECT_EQ(list.GetLineCount(), 0);

    // A file of comments and blanks keeps no line and is invalid as well.
    list.Load(Write("comments.dat", "# only\n   # comments\n\n").c_str());
    EXPECT_FALSE(list.IsValid());
}

TEST_F(DataFileTest, TextIsUtf8WhenTheWholeFileIsElseWindows1252)
{
    VFileDataList utf8;
    // The file starts with the UTF-8 byte order mark and holds "ß" as two UTF-8 bytes; id 1 is
    // still found, so the mark does not spoil the first id.
    utf8.Load(Write("utf8.dat", "\xEF\xBB\xBF" "1;Stra\xC3\x9F" "e # comment\n").c_str());
    // The field comes back byte for byte, without the comment or the blank before it.
    EXPECT_EQ(utf8.GetFieldByID(1, 1), "Stra\xC3\x9F" "e");

    VFileDataList cp1252;
    // The lone byte 0xDF is not valid UTF-8, so the whole file, its valid second line included, is
    // read as Windows-1252.
    cp1252.Load(Write("cp1252.dat", "1;Stra\xDF" "e # comment\n2;caf\xC3\xA9\n").c_str());
    // Returned text is UTF-8 either way: the single byte turns into the same two bytes the first
    // file held.
    EXPECT_EQ(cp1252.GetFieldByID(1, 1), "Stra\xC3\x9F" "e");
    // Each of the bytes C3 and A9 counts as its own Windows-1252 character and becomes two UTF-8
    // bytes, so four bytes come back.
    EXPECT_EQ(cp1252.GetFieldByID(2, 1), "caf\xC3\x83\xC2\xA9");
}

TEST_F(DataFileTest, ImportFilesKeepEveryLineAndFindTheirSeparator)
{
    VImportDataList list;
    // A header of five names, a data line, a blank-only line, a comment line and a data line whose
    // second field holds '#'.
    list.Load(Write("accounts.csv",
                    "Date;Notes;Class;Amount;Bike\r\n"
                    "2020-01-02;Chain;Parts;12.5;1\r\n"
                    "   \r\n"
                    "# a comment line\r\n"
                    "2020-01-03;Tube # cheap;Parts;4;\n")
                  .c_str());
    ASSERT_TRUE(list.IsValid());
    EXPECT_EQ(list.GetColumnCount(), 5);
    EXPECT_EQ(list.GetLineCount(), 4);
    EXPECT_EQ(list.GetFieldAt(1, 3), "12.5");
    EXPECT_EQ(list.GetFieldAt(2, 0), "   ");   // blanks only: kept
    EXPECT_EQ(list.GetFieldAt(3, 1), "Tube");  // the comment ends the line
    EXPECT_EQ(list.GetFieldByID(0, 4), "Bike");

    // Each case gives a header, whether the list must be valid and how many columns it must
    // report.
    struct Case {
        const char* header;
        bool valid;
        int columns;
    };
    // A comma, a tab or a '|' can separate, but one header splits on one character only, so
    // "Date\tNotes|Class" gives two columns, not three; blanks alone do not separate, and a file
    // without header text stays invalid with one column.
    const Case cases[] = {
        {"Date,Notes\n", true, 2},
        {"  Date\tNotes|Class\n", true, 2},
        {"1999-01-02 12.5\n", false, 1},
        {"\n\n", false, 1},
    };
    for (const Case& c : cases) {
        VImportDataList other;
        // Every case writes over the same header.csv, so each load sees only its own header.
        other.Load(Write("header.csv", c.header).c_str());
        EXPECT_EQ(other.IsValid(), c.valid) << c.header;
        EXPECT_EQ(other.GetColumnCount(), c.columns) << c.header;
    }
}

// A line may hold 511 characters, however many bytes they take; a longer one is not read, and its
// number (as an editor counts lines) is kept for the reader's report.
TEST_F(DataFileTest, LinesAreMeasuredInCharactersAndTheOnesNotReadAreNumbered)
{
    // 300 copies of the two-byte "é": 600 bytes but only 300 characters.
    std::string names;
    for (int i = 0; i < 300; ++i)
        names += "\xC3\xA9";
    VImportDataList utf8;
    // The file's lines: 1 the header, 2 the names, 3 a comment, 4 512 'y's, 5 511 'z's.
    utf8.Load(Write("long.csv", "Name;Note\n" + names + ";x\n# a comment\n" + std::string(512, 'y') + "\n" +
                                    std::string(511, 'z') + "\n")
                  .c_str());
    ASSERT_TRUE(utf8.IsValid());
    // Kept are the header, the names line and the 511-character line; the 512-character fourth
    // line is the one not read.
    ASSERT_EQ(utf8.GetLineCount(), 3);
    EXPECT_EQ(utf8.GetFieldAt(1, 0), names.c_str());
    // Exactly 511 characters is the longest line still read.
    EXPECT_EQ(utf8.GetFieldAt(2, 0).GetLength(), 511);
    EXPECT_EQ(utf8.GetUnreadLines(), std::vector<int>{4});

    // In Windows-1252 every byte is a character.
    VImportDataList cp1252;
    // The second file line has 300 characters and is kept; the third has 256 + 256 = 512 and is
    // reported as 3.
    cp1252.Load(Write("cp1252.csv", "Name;Note\n" + std::string(300, '\xE9') + "\n" + std::string(256, '\xE9') +
                                        std::string(256, 'a') + "\n")
                    .c_str());
    EXPECT_EQ(cp1252.GetLineCount(), 2);
    EXPECT_EQ(cp1252.GetUnreadLines(), std::vector<int>{3});

    // Without its header no line of an import can be read.
    VImportDataList headless;
    // The first non-comment line, the header, is 602 characters long and is not read, and then
    // neither is the valid "1;2" after it; the header's file line, 2, is still reported.
    headless.Load(Write("headless.csv", "# columns\n" + std::string(600, 'h') + ";x\n1;2\n").c_str());
    EXPECT_FALSE(headless.IsValid());
    EXPECT_EQ(headless.GetLineCount(), 0);
    EXPECT_EQ(headless.GetUnreadLines(), std::vector<int>{2});
}

TEST_F(DataFileTest, TheHeaderRuleGivesEachNameOneColumnAndReportsTheRest)
{
    // The code ReadHeader gives to columns that no name matches.
    constexpr int kUnknown = 0;
    // Each name pattern is paired with the code for the column it matches; both of the last two
    // patterns match "Body weight".
    const VImportColumnName names[] = {{"^ *[Dd]ate", 1}, {"^ *[Nn]otes*", 2}, {"^ *[Bb]ody", 4}, {"^ *[Bb]ody *[Ww]eight", 3}};
    struct Case {
        const char* file;
        std::vector<int> codes;
        std::vector<std::string> warnings;
    };
    // In the first header "Body" takes column 2 with code 4 before the later "Body weight" gives
    // it 3; "  notes" matches despite its blanks; the second "Date" finds its name used up and
    // gets 0, as does "Comment", and each unknown column, counted from 1, gets its own warning
    // box.
    const Case cases[] = {
        // A later name gives a claimed column its own code; one name claims one column only.
        {"Date;Body weight;  notes;Date;Comment\n", {1, 3, 2, 0, 0},
         {"Warning: Unknown column found in CSV file\nDon't understand \"Date\" in column 4.\nAny data in this "
          "column will be ignored.",
          "Warning: Unknown column found in CSV file\nDon't understand \"Comment\" in column 5.\nAny data in this "
          "column will be ignored."}},
        {"Body,date\n1,2\n", {4, 1}, {}},
        // No lines: one column with an empty header.
        {"", {0}, {"Warning: Unknown column found in CSV file\nDon't understand \"\" in column 1.\nAny data in this "
                   "column will be ignored."}},
    };
    for (const Case& c : cases) {
        // Warnings appear as shown boxes, so the record is cleared per case to compare only this
        // header's warnings.
        ShownBoxes().clear();
        VImportDataList file;
        file.Load(Write("header.csv", c.file).c_str());
        // ReadHeader returns one code per column, left to right.
        EXPECT_EQ(file.ReadHeader(names, kUnknown), c.codes) << c.file;
        std::vector<std::string> shown;
        for (const ShownBox& box : ShownBoxes())
            shown.push_back(box.text);
        EXPECT_EQ(shown, c.warnings) << c.file;
    }

    VImportDataList numbers;
    // The first data line holds "1,5" and "x", the second only "2.25", and there is no third.
    numbers.Load(Write("numbers.csv", "Distance;Altitude\n1,5;x\n2.25\n").c_str());
    // The comma is read as a decimal point.
    EXPECT_DOUBLE_EQ(numbers.GetNumberAt(1, 0), 1.5);
    EXPECT_DOUBLE_EQ(numbers.GetNumberAt(1, 1), 0);   // no number
    EXPECT_DOUBLE_EQ(numbers.GetNumberAt(2, 1), 0);   // a short line
    EXPECT_DOUBLE_EQ(numbers.GetNumberAt(3, 0), 0);   // beyond the file
}

TEST_F(DataFileTest, InstalledListsAnswerForTheApplication)
{
    // Before any list is installed the hub list answers with an empty field.
    EXPECT_EQ(KiroGetHubList().GetFieldByID(12, 1), "");
    VFileDataList hubs;
    hubs.Load(Write("ihd.dat", "12;Hub\n").c_str());
    // The application keeps the pointer to this local list, so it is reset to nullptr before the
    // list goes out of scope.
    KiroSetHubList(&hubs);
    EXPECT_EQ(KiroGetHubList().GetFieldByID(12, 1), "Hub");
    KiroSetHubList(nullptr);
    // The monitor model list is one object, returned by reference on every call.
    EXPECT_EQ(&KiroGetMonitorModelList(), &KiroGetMonitorModelList());
}

} // namespace
