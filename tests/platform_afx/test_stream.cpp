/*
 * Checks the layer's file streams against a temporary folder. afx_ofstream turns '\n' into CRLF
 * unless it is in binary mode, pads the next item by character width, prints numbers in a fixed
 * form, and opens in append, truncate or replace mode. afx_ifstream's getline splits long lines
 * and sets eof on the read that reaches the end of the file, and AfxReadDelimitedLine caps each
 * line's length. Most writers close by leaving a block scope, which flushes the bytes before the
 * test reads the file back.
 */
#include <sys/stat.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "afx/afx_stream.h"
#include "afx_temp_folder.h"

namespace {

// Everything getline yields until the read that meets the end of the file (included), as the
// plug-ins' line reader collects it.
std::vector<std::string> ReadLines(const std::string& path, int size)
{
    afx_ifstream in(path.c_str(), afx_ios::in | afx_ios::nocreate);
    EXPECT_TRUE(in.is_open());
    std::vector<std::string> lines;
    std::vector<char> buffer((size_t)size);
    // The loop stops only after eof is set, so the read that reaches the end is pushed too; an
    // empty file therefore yields one empty line.
    while (!in.eof()) {
        in.getline(buffer.data(), size);
        EXPECT_FALSE(in.fail());
        lines.push_back(buffer.data());
    }
    return lines;
}

std::vector<std::string> ReadDelimited(const std::string& path)
{
    afx_ifstream in(path.c_str());
    std::vector<std::string> lines;
    CString line;
    // Stops when AfxReadDelimitedLine returns false; unlike ReadLines, a trailing line end
    // produces no extra empty entry.
    while (AfxReadDelimitedLine(in, line))
        lines.push_back(line.GetString());
    return lines;
}

} // namespace

TEST(AfxOfstreamTest, TextModeWritesCrLf)
{
    AfxTempFolder dir;
    {
        afx_ofstream text(dir.Path("text").c_str());
        // In text mode, each '\n' becomes "\r\n", whether it sits inside a string or is written as
        // a single char.
        text << "a\nb" << '\n';
        afx_ofstream binary(dir.Path("binary").c_str(), afx_ios::out | afx_ios::binary);
        binary << "a\nb\n";
    }
    EXPECT_EQ(dir.Read("text"), "a\r\nb\r\n");
    EXPECT_EQ(dir.Read("binary"), "a\nb\n");
}

TEST(AfxOfstreamTest, WidthPadsTheNextItemByCharacters)
{
    AfxTempFolder dir;
    {
        afx_ofstream out(dir.Path("out").c_str());
        // Width applies to the next item only and counts characters, not bytes: "äb" is three
        // bytes but two characters, so it gets three spaces. Padding goes before the item by
        // default and after it once left is set. A width smaller than the item, as with "long",
        // pads nothing and cuts nothing.
        out.width(5);
        out << "ab" << "|";
        out.setf(afx_ios::left);
        out.width(5);
        out << "äb" << "|";
        out.width(4);
        out << 7 << "|";
        out.setf(afx_ios::right);
        out.width(4);
        out << 'c' << "|";
        out.width(2);
        out << "long" << "|";
    }
    EXPECT_EQ(dir.Read("out"), "   ab|äb   |7   |   c|long|");
}

TEST(AfxOfstreamTest, NumbersInTheRunTimesForm)
{
    AfxTempFolder dir;
    {
        afx_ofstream out(dir.Path("out").c_str());
        // unsigned char and BYTE print as characters, so 65 prints "A".
        out << -42 << ' ' << 4000000000u << ' ' << (LONG)-7 << ' ' << (unsigned char)'x' << ' ' << (BYTE)65 << '\n';
        // Doubles print with six significant digits and a three-digit exponent: 1234567.0 gives
        // "1.23457e+006" and 0.00001 gives "1e-005", while 123456.0 and 0.0001 print without an
        // exponent.
        out << 1234567.0 << ' ' << 123456.0 << ' ' << 100.0 << ' ' << 0.0001 << ' ' << 0.00001 << ' '
            << 3.14159265 << ' ' << 1e100 << ' ' << -2.5f << ' ' << 0.1f << ' ' << 0.0;
    }
    EXPECT_EQ(dir.Read("out"), "-42 4000000000 -7 x A\r\n"
                               "1.23457e+006 123456 100 0.0001 1e-005 3.14159 1e+100 -2.5 0.1 0");
}

TEST(AfxOfstreamTest, AppendAndTruncate)
{
    AfxTempFolder dir;
    dir.Write("log", "first\r\n");
    {
        afx_ofstream out(dir.Path("log").c_str(), afx_ios::out | afx_ios::app);
        // Append mode writes after the existing bytes; the CRLF conversion applies only to what
        // this stream writes.
        out << "second\n";
    }
    EXPECT_EQ(dir.Read("log"), "first\r\nsecond\r\n");
    afx_ofstream out;
    out.open(dir.Path("log").c_str(), afx_ios::out | afx_ios::trunc);
    ASSERT_TRUE(out.is_open());
    out << "new";
    out.close();
    EXPECT_TRUE(out.good());
    EXPECT_FALSE(out.is_open());
    EXPECT_EQ(dir.Read("log"), "new");
}

TEST(AfxOfstreamTest, AFailedOpenIsNotFatalAndWritesGoNowhere)
{
    AfxTempFolder dir;
    // The parent folder does not exist, so the open sets failbit alone, not badbit, and the writes
    // that follow are dropped without creating anything.
    afx_ofstream out(dir.Path("missing/out").c_str());
    EXPECT_FALSE(out.is_open());
    EXPECT_TRUE(out.fail());
    EXPECT_FALSE(out.bad());
    EXPECT_EQ(out.rdstate(), afx_ios::failbit);
    out << "nothing" << 1 << 2.0;
    EXPECT_FALSE(dir.Exists("missing"));
}

TEST(AfxOfstreamTest, ReplaceModeKeepsTheOldFileUntilAGoodClose)
{
    AfxTempFolder dir;
    dir.Write("export.xml", "old");
    {
        afx_ofstream out(dir.Path("export.xml").c_str(), afx_ios::out | afx_ios::replace);
        ASSERT_TRUE(out.is_open());
        out << "new\n";
        // In replace mode the old file stays in place even after a flush; only the close puts
        // "new\r\n" at the target.
        out.flush();
        EXPECT_EQ(dir.Read("export.xml"), "old");
    }
    EXPECT_EQ(dir.Read("export.xml"), "new\r\n");

    afx_ofstream out(dir.Path("export.xml").c_str(), afx_ios::out | afx_ios::replace);
    out << "newer\n";
    // The target turns into something the rename cannot replace: close fails, nothing is lost.
    std::string target = dir.Path("export.xml");
    ::rename(target.c_str(), dir.Path("saved").c_str());
    ::mkdir(target.c_str(), 0755);
    dir.Write("export.xml/inside", "");
    // The target path is now a non-empty directory, so the close cannot move the new file into
    // place. It reports fail, the earlier content kept as "saved" is intact, and the count of two
    // entries (saved and the directory) shows that no temporary file remains.
    out.close();
    EXPECT_TRUE(out.fail());
    EXPECT_EQ(dir.Read("saved"), "new\r\n");
    EXPECT_EQ(dir.CountEntries(), 2);
}

TEST(AfxIfstreamTest, GetlineContinuesLongLinesAndYieldsTheLastRead)
{
    AfxTempFolder dir;
    struct Case {
        const char* name;
        std::string bytes;
        int size;
        std::vector<std::string> lines;
    };
    // The size includes the terminating null, so size 4 holds three characters; a longer line
    // continues into the next getline without failing. A line of exactly three characters consumes
    // its line end, so no empty line follows it. A CR inside a line is kept, while a CR before LF
    // or at the end of the file is stripped.
    const std::vector<Case> cases = {
        {"long line continues", "abcdefg\r\nxy", 4, {"abc", "def", "g", "xy"}},
        {"exactly size - 1", "abc\r\nabc\ndef", 4, {"abc", "abc", "def"}},
        {"ends with a line end", "a\nb\n", 8, {"a", "b", ""}},
        {"empty file", "", 8, {""}},
        {"lone CR kept, final CR stripped", "a\rb\r\nc\r", 8, {"a\rb", "c"}},
        {"empty lines", "\n\r\n", 8, {"", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        dir.Write("in", c.bytes);
        EXPECT_EQ(ReadLines(dir.Path("in"), c.size), c.lines);
    }
}

TEST(AfxIfstreamTest, ReadingAfterTheEndFails)
{
    AfxTempFolder dir;
    dir.Write("in", "x");
    afx_ifstream in(dir.Path("in").c_str());
    char buffer[8];
    // The first read reaches the end, so eof is set but fail is not; a second read fails and
    // leaves an empty buffer.
    in.getline(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "x");
    EXPECT_TRUE(in.eof());
    EXPECT_FALSE(in.fail());
    in.getline(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "");
    EXPECT_TRUE(in.fail());
    in.close();
    EXPECT_FALSE(in.is_open());
}

TEST(AfxIfstreamTest, OpeningAMissingFileFailsWithoutCreatingIt)
{
    AfxTempFolder dir;
    afx_ifstream in(dir.Path("missing").c_str(), afx_ios::in | afx_ios::nocreate);
    EXPECT_FALSE(in.is_open());
    EXPECT_TRUE(in.fail());
    char buffer[8];
    // Even on a stream that never opened, getline writes an empty string into the buffer.
    in.getline(buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "");
    EXPECT_FALSE(dir.Exists("missing"));
}

TEST(AfxReadDelimitedLineTest, LinesOfAtMost511Characters)
{
    AfxTempFolder dir;
    // The 600 x's come back as 511 and then 89, because a longer line continues as another line.
    // The blank line is kept, and "last" is returned although it has no line end.
    std::string longLine(600, 'x');
    dir.Write("in", "Date;Notes\r\n" + longLine + "\n\nlast");
    EXPECT_EQ(ReadDelimited(dir.Path("in")),
              (std::vector<std::string>{"Date;Notes", std::string(511, 'x'), std::string(89, 'x'), "", "last"}));
    dir.Write("in", "one\ntwo\n");
    EXPECT_EQ(ReadDelimited(dir.Path("in")), (std::vector<std::string>{"one", "two"}));
    dir.Write("in", "");
    EXPECT_TRUE(ReadDelimited(dir.Path("in")).empty());
}
