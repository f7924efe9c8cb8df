// The frame's window-free helpers: the line reader, the field tokenizer and the time texts.
#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "afx/CFile.h"
#include "afx/afx_text.h"
#include "core/KiroMath.h"
#include "hrm_reader_test_support.h"
#include "plugins/frame/MonitorText.h"
#include "plugins/frame/PluginErrors.h"
#include "plugins/frame/VFieldTokenizer.h"

namespace {

using namespace hrm_reader_test;

// Copies the reader's lines into plain strings so the cases can compare them with simple vectors.
// maxChars is the longest a line may be before it goes on as the next line.
std::vector<std::string> Split(const std::string& text, int maxChars)
{
    const XFileLines file(text, maxChars);
    return std::vector<std::string>(file.lines.begin(), file.lines.end());
}

// The last line is always kept, even when empty: text ending in a line end gives a trailing "",
// and an empty text gives one "".
TEST(MonitorLines, SplitsAtEitherLineEndAndKeepsTheLastRead)
{
    const struct {
        const char* text;
        std::vector<std::string> lines;
    } cases[] = {
        {"a\nb", {"a", "b"}},
        {"a\nb\n", {"a", "b", ""}},
        {"a\r\nb\r\n", {"a", "b", ""}},
        {"a\r\n\r\nb", {"a", "", "b"}},
        {"", {""}},
        // A CR alone is text inside a line, a line end at the end of the file.
        {"a\rb\r", {"a\rb", ""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Split(c.text, 63), c.lines) << c.text;
}

TEST(MonitorLines, LongLinesGoOnAsTheNextLinesByCharacters)
{
    // 300 characters at 63 per line give 4 × 63 = 252, and the 48 left make a fifth line.
    const std::vector<std::string> pieces = Split(std::string(300, 'x'), 63);
    ASSERT_EQ(pieces.size(), 5u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(pieces[i].size(), 63u);
    EXPECT_EQ(pieces[4].size(), 48u);

    // A line of exactly the length is one line; the line end does not make an empty one.
    EXPECT_EQ(Split(std::string(63, 'x') + "\nb", 63), (std::vector<std::string>{std::string(63, 'x'), "b"}));

    // Characters, not bytes: 64 umlauts are 63 and one.
    std::string umlauts;
    // 64 two-byte characters are 128 bytes. The limit counts characters, so the split is 63 plus 1
    // rather than a split by bytes.
    for (int i = 0; i < 64; ++i)
        umlauts += "\xC3\xBC";
    const std::vector<std::string> split = Split(umlauts, 63);
    ASSERT_EQ(split.size(), 2u);
    EXPECT_EQ(split[1], "\xC3\xBC");
}

TEST(MonitorLines, Latin1FilesAreDecoded)
{
    // A lone high byte is taken as Latin-1 and comes out as its two-byte UTF-8 form. Text that is
    // already UTF-8 passes unchanged.
    EXPECT_EQ(Split("H\xFCgel\nok", 63), (std::vector<std::string>{"H\xC3\xBCgel", "ok"}));
    EXPECT_EQ(Split("H\xC3\xBCgel", 63), (std::vector<std::string>{"H\xC3\xBCgel"}));
}

TEST(MonitorLines, FileFailuresHaveTheFramesNumbers)
{
    // Each run writes into a folder of its own under the gtest temp folder, and removes the folder
    // at the end.
    const std::filesystem::path folder = std::filesystem::path(testing::TempDir()) / "kiro_monitor_lines";
    std::filesystem::create_directories(folder);
    const std::string file = (folder / "ride.hrm").string();
    // Binary mode keeps the \r\n as written. Because the text ends in a line end, the split gives
    // three lines, the last one empty.
    std::ofstream(file, std::ios::binary) << "[Params]\r\nMonitor=12\r\n";

    monitor_lines::VMonitorText text;
    CTime modified;
    monitor_lines::ReadMonitorFile(file.c_str(), text, modified);
    std::vector<std::string_view> lines;
    monitor_lines::SplitMonitorLines(text.View(), 63, lines);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[1], "Monitor=12");
    CFileStatus status;
    ASSERT_TRUE(CFile::GetStatus(file.c_str(), status));
    // The time handed back is the file's modification time, the same one CFile::GetStatus reports.
    EXPECT_EQ(modified, status.m_mtime);

    // Failures come out as a thrown int: an empty name, a file that is not there, and a folder
    // opened as if it were a file.
    const std::pair<std::string, int> failures[] = {
        {"", plugin_errors::kNoFileName},
        {(folder / "missing.hrm").string(), plugin_errors::kNoFileStatus},
        {folder.string(), plugin_errors::kOpenFailed},
    };
    for (const auto& [path, code] : failures) {
        // -1 stays when nothing is thrown, so the EXPECT shows -1 against the expected number.
        int thrown = -1;
        try {
            monitor_lines::ReadMonitorFile(path.c_str(), text, modified);
        } catch (int error) {
            thrown = error;
        }
        EXPECT_EQ(thrown, code) << path;
    }
    std::filesystem::remove_all(folder);
}

TEST(FieldTokenizer, GivesEmptyFieldsAndNullBeyondTheLast)
{
    VFieldTokenizer tokenizer;
    // Before any SetText there are no fields, and GetField gives null.
    EXPECT_EQ(tokenizer.GetField(0), nullptr);
    EXPECT_TRUE(tokenizer.SetText("a,b,,d", ','));
    // Three separators make four fields. Two separators in a row give an empty "" field, while an
    // index past the last or below 0 gives null.
    EXPECT_EQ(tokenizer.GetSeparatorCount(), 3);
    EXPECT_STREQ(tokenizer.GetField(0), "a");
    EXPECT_STREQ(tokenizer.GetField(1), "b");
    EXPECT_STREQ(tokenizer.GetField(2), "");
    EXPECT_STREQ(tokenizer.GetField(3), "d");
    EXPECT_EQ(tokenizer.GetField(4), nullptr);
    EXPECT_EQ(tokenizer.GetField(-1), nullptr);

    tokenizer.SetText("120\t130", '\t');
    EXPECT_EQ(tokenizer.GetSeparatorCount(), 1);
    EXPECT_STREQ(tokenizer.GetField(1), "130");
}

TEST(TimeText, ReadsHoursMinutesSecondsAndDropsTenths)
{
    // "1:02:03.5" is 3600 + 120 + 3 = 3723, with the tenths dropped. "-5" reads as 5, so the minus
    // is ignored. Spaces round the colon do not matter, and empty text is 0.
    const std::pair<const char*, float> cases[] = {
        {"45", 45}, {"1:30", 90}, {"1:02:03.5", 3723}, {"0:00:30", 30}, {"0:05:00", 300},
        {"00:01:00.0", 60}, {"", 0}, {"-5", 5}, {"1 : 30", 90},
    };
    for (const auto& [text, seconds] : cases)
        EXPECT_FLOAT_EQ(monitor_text::ParseTimeText(text), seconds) << text;
    // However many digits, the value stays a number.
    EXPECT_TRUE(std::isfinite(monitor_text::ParseTimeText(std::string(400, '9'))));
}

TEST(TimeText, NumbersFromFilesStayInRange)
{
    // Truncates toward zero (2.9 gives 2) and saturates at the int limits instead of overflowing.
    EXPECT_EQ(KiroTruncToInt(1e30), INT_MAX);
    EXPECT_EQ(KiroTruncToInt(-1e30), INT_MIN);
    EXPECT_EQ(KiroTruncToInt(2.9), 2);
    // ReadInt saturates as well. It reads the leading digits after spaces and stops at the first
    // letter, and text with no digits gives 0.
    EXPECT_EQ(monitor_text::ReadInt("99999999999999"), INT_MAX);
    EXPECT_EQ(monitor_text::ReadInt(" 12abc"), 12);
    EXPECT_EQ(monitor_text::ReadInt("yes"), 0);
    // A field of a row ends at its separator, and a field longer than any number still reads.
    const std::string_view row = "142,12.5,7";
    // The views are not closed by a NUL: "142,12.5,7" cut to 3 gives 142, and cut at 4 for 4 gives
    // 12.5. Reading must stop at the end of the view, not at the comma or beyond it.
    EXPECT_EQ(monitor_text::ReadInt(row.substr(0, 3)), 142);
    EXPECT_DOUBLE_EQ(monitor_text::ReadDecimal(row.substr(4, 4)), 12.5);
    EXPECT_EQ(monitor_text::ReadInt(std::string_view("71")), 71);
    EXPECT_EQ(monitor_text::ReadInt(std::string_view(std::string(100, '0') + "42")), 42);
    // Doubles beyond float range are clamped to FLT_MAX rather than becoming infinity.
    EXPECT_FLOAT_EQ(monitor_text::ClampToFloat(1e300), FLT_MAX);
}

TEST(TimeText, PlainFieldsReadAsTheParsersReadThem)
{
    // Fields read directly must give the parsers' value to the last bit, and odd ones still go to
    // the parsers.
    std::vector<std::string> fields = {"", "-", ".", "-.", "1.2.3", "007", "-0", "0", "-0.0", "7.", ".5",
                                       "0.000000000000001", "123456789012345", "1234567890123456", "999999999",
                                       "-999999999", "1000000000", " 5", "5 ", "+5", "1e3", "0x1A", "12.5x"};
    // Seed 3 makes 20000 decimals of 1 to 16 digits, a quarter of them negative. The point goes
    // before digit number point, so for 3 digits a point of 0 gives ".ddd", and 3 or 4 gives no
    // point at all.
    std::mt19937 random(3);
    for (int i = 0; i < 20000; ++i) {
        std::string text = random() % 4 == 0 ? "-" : "";
        const int digits = 1 + (int)(random() % 16);
        const int point = (int)(random() % (digits + 2));
        for (int n = 0; n < digits; ++n) {
            if (n == point)
                text += '.';
            text += (char)('0' + random() % 10);
        }
        fields.push_back(text);
    }
    for (const std::string& field : fields) {
        // AfxAtof and AfxAtoi are the reference. The comparison is exact, and signbit is checked
        // on its own because -0.0 == 0.0 would hide a lost minus.
        const double parsed = AfxAtof(CString(field.c_str()));
        const double read = monitor_text::ReadDecimal(std::string_view(field));
        EXPECT_EQ(std::signbit(read), std::signbit(parsed)) << field;
        EXPECT_EQ(read, parsed) << field;
        EXPECT_EQ(monitor_text::ReadInt(std::string_view(field)), AfxAtoi(CString(field.c_str()))) << field;
    }
}

} // namespace
