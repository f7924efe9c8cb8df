#include "core/VRegExp.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct MatchCase {
    const char* pattern;
    const char* text;
    bool matches;
};

TEST(RegExpTest, MatchesPatternsAgainstTexts)
{
    const MatchCase cases[] = {
        // the report file-extension check
        {"^[a-zA-Z0-9_]*$", "", true},
        {"^[a-zA-Z0-9_]*$", "Html_4", true},
        {"^[a-zA-Z0-9_]*$", "tar.gz", false},
        // the report output path check: folder, backslash, name with an extension
        {".+\\\\.+\\..+$", "C:\\Reports\\summary.html", true},
        {".+\\\\.+\\..+$", "summary.html", false},
        // nothing is tried at the end of the text
        {"$", "", false},
        {"$", "abc", false},
        {"a*", "", false},
        {"a*", "bbb", true},
        {"^", "", true},
        {"^$", "", true},
        {"^$", "x", false},
        // anchors only at the pattern's ends; elsewhere literals
        {"^ab", "abc", true},
        {"^ab", "cab", false},
        {"ab$", "cab", true},
        {"ab$", "abc", false},
        {"a^b", "xa^b", true},
        {"a$b", "a$b", true},
        // repeats, greedy with backtracking
        {"a+", "xay", true},
        {"a+", "xyz", false},
        {"ab**c", "abbbc", true},
        {"ab**c", "ac", true},
        {"ab+*c", "ac", false},
        {"ab+*c", "abbc", true},
        {"a.*b", "axxbyy", true},
        {"a.*b", "axxyy", false},
        {"^a[0-9]*5$", "a12345", true},
        {"^[^,]*$", "abc", true},
        {"^[^,]*$", "a,b", false},
        // classes
        {"^[z-a]$", "z", true},
        {"^[z-a]$", "m", false},
        {"^[]a]$", "]", true},
        {"^[]a]$", "a", true},
        {"[^-]", "-", false},
        {"[^-]", "--x", true},
        {"^[a-c-e]$", "d", true},
        {"^[a-]$", "-", true},
        // quoting
        {"ab\\", "xab", true},
        {"\\.", "a.b", true},
        {"\\.", "ab", false},
        {"\\*", "2*3", true},
        // bytes above 127 by their unsigned values
        {"B[\xC3][\xA4-\xA6]r", "B\xC3\xA4r", true},
        {"^[^\xC3]*$", "B\xC3\xA4r", false},
    };
    for (const MatchCase& c : cases) {
        VRegExp re;
        ASSERT_TRUE(re.Compile(c.pattern)) << c.pattern;
        EXPECT_EQ(re.Match(c.text), c.matches) << c.pattern << " on \"" << c.text << "\"";
        EXPECT_EQ(re.GetLastResult(), c.matches);
    }
}

// A pattern from an imported file must not make a search run away: two hundred "a*" before a
// "b" against a long name backtracked through every split of the name.
TEST(RegExpTest, ASearchTakesAtMostTextTimesPatternSteps)
{
    std::string repeated;
    for (int i = 0; i < 200; ++i)
        repeated += "a*";
    const std::string longName(300, 'a');
    const struct {
        std::string pattern;
        std::string text;
        bool matches;
    } cases[] = {
        {repeated + "b", longName, false},
        {repeated + "b", longName + "b", true},
        {"^" + repeated + "$", longName, true},
        {".*.*.*.*.*.*.*.*x", longName, false},
        {"[a-z]+[a-z]+[a-z]+[0-9]", longName + "1", true},
    };
    for (const auto& c : cases) {
        VRegExp re;
        ASSERT_TRUE(re.Compile(c.pattern.c_str()));
        EXPECT_EQ(re.Match(c.text.c_str()), c.matches) << c.pattern;
        EXPECT_LE(re.GetLastStepCount(), (long long)(c.text.size() + 1) * (long long)(c.pattern.size() + 1))
            << c.pattern;
    }
}

TEST(RegExpTest, RefusesBadPatterns)
{
    for (const char* pattern : {"*a", "+a", "^*", "^+a", "[abc", "[", "[]", "[^]", "a[b-"}) {
        VRegExp re;
        EXPECT_FALSE(re.Compile(pattern)) << pattern;
        EXPECT_FALSE(re.Match("a")) << pattern;
    }
    EXPECT_FALSE(VRegExp().Compile(nullptr));
}

TEST(RegExpTest, FailedCompilationLeavesNoProgram)
{
    VRegExp re;
    ASSERT_TRUE(re.Compile("a"));
    EXPECT_TRUE(re.Match("a"));
    EXPECT_FALSE(re.Compile("[a"));
    EXPECT_FALSE(re.Match("a"));
    EXPECT_FALSE(re.Match(nullptr));
}

TEST(RegExpTest, EmptyPatternNeedsAnEarlierBufferAndNeverMatches)
{
    VRegExp fresh;
    EXPECT_FALSE(fresh.Compile(""));

    VRegExp used;
    ASSERT_TRUE(used.Compile("abc"));
    EXPECT_TRUE(used.Compile(""));
    EXPECT_FALSE(used.Match(""));
    EXPECT_FALSE(used.Match("abc"));
}

TEST(RegExpTest, ClassRepeatedOnceOrMoreCompilesIntoClassClosureAndEnd)
{
    VRegExp re;
    ASSERT_TRUE(re.Compile("[abc]+"));
    const BYTE* program = re.GetProgram();
    EXPECT_EQ(program[0], VRegExp::opClass);
    EXPECT_EQ(program[33], VRegExp::opClosure);
    EXPECT_EQ(program[34], VRegExp::opClass);
    EXPECT_EQ(program[67], VRegExp::opEnd);   // the closure's end
    EXPECT_EQ(program[68], VRegExp::opEnd);   // the program's end: 69 bytes
    EXPECT_LE(69, VRegExp::GetProgramSize("[abc]+"));
    // 'a' is bit 1 of byte 12 of the set
    EXPECT_EQ(program[1 + 'a' / 8], 0x0E);
    EXPECT_TRUE(re.Match("xxbca"));
    EXPECT_FALSE(re.Match("xyz"));
}

TEST(RegExpTest, ProgramSizeCountsEachElement)
{
    EXPECT_EQ(VRegExp::GetProgramSize(""), 0);
    EXPECT_EQ(VRegExp::GetProgramSize("ab"), 2 + 2 + 16);
    EXPECT_EQ(VRegExp::GetProgramSize(".*"), 1 + 12 + 16);
    EXPECT_EQ(VRegExp::GetProgramSize("[]x]+"), 33 + 35 + 16);
    EXPECT_EQ(VRegExp::GetProgramSize("\\.a+"), 2 + 2 + 12 + 16);
}

TEST(RegExpTest, LongPatternsStayInsideTheirBuffer)
{
    // Every element at its largest: classes repeated once or more, one after the other.
    std::string pattern;
    for (int i = 0; i < 200; ++i)
        pattern += "[^x-z]+a+.+\\$+";
    VRegExp re;
    ASSERT_TRUE(re.Compile(pattern.c_str()));
    EXPECT_FALSE(re.Match("short"));
    // A smaller pattern reuses the buffers.
    ASSERT_TRUE(re.Compile("b+"));
    EXPECT_TRUE(re.Match("abba"));
}

} // namespace
