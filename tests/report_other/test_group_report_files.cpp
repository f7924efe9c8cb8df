// The file names of a group report's batch: the pattern read as a pattern, never as a format, the
// index file's folder and the links of the index.
#include <gtest/gtest.h>

#include "report/other/GroupReportFiles.h"

namespace grf = group_report_files;

namespace {

// Width, precision and zero padding apply as in printf, "%%" becomes one percent sign, and a width
// smaller than the number does not cut it: 123 with "%02d" gives "r-123".
TEST(GroupReportFilesTest, APatternWithOneIntegerConversionNamesTheReport)
{
    struct Case {
        const char* pattern;
        int number;
        const char* name;
    };
    const Case cases[] = {
        {"report-%d", 3, "report-3"},   {"r-%03d", 3, "r-003"},     {"r-%3d", 3, "r-  3"},
        {"r-%.2d", 3, "r-03"},          {"r-%5.3d", 7, "r-  007"},  {"%d", 12, "12"},
        {"100%%-%d", 1, "100%-1"},      {"%d%%", 2, "2%"},          {"r-%02d", 123, "r-123"},
    };
    for (const Case& c : cases) {
        // The starting text shows FormatName writes the name on success; the refusal test checks
        // it is left as it was on failure.
        CString name = "untouched";
        EXPECT_TRUE(grf::FormatName(c.pattern, c.number, name)) << c.pattern;
        EXPECT_EQ(name, c.name) << c.pattern;
    }
}

TEST(GroupReportFilesTest, AnythingElseIsRefused)
{
    // Refused are other conversions, two numbers, length modifiers, flags such as minus, plus or
    // space, three-digit width or precision, an empty precision, a lone or unfinished percent,
    // "%%d" that leaves no number, no number at all, an empty pattern, folder separators and a
    // drive colon.
    for (const char* pattern : {"%s%d", "%n%d", "a/%d", "../r-%d", "a\\%d", "C:r-%d", "report", "%d-%d", "%ld",
                                "%x", "%", "r-%", "%123d", "%.123d", "%.d", "%-3d", "%+d", "% d", "%5", "%%d", ""}) {
        CString name = "untouched";
        EXPECT_FALSE(grf::FormatName(pattern, 1, name)) << pattern;
        // A refused pattern leaves the output name untouched.
        EXPECT_EQ(name, "untouched") << pattern;
        EXPECT_FALSE(grf::IsValidPattern(pattern)) << pattern;
    }
    // One accepted pattern confirms that IsValidPattern is not simply always false.
    EXPECT_TRUE(grf::IsValidPattern("report-%d"));
}

TEST(GroupReportFilesTest, TheIndexFoldersAndLinks)
{
    // The folder keeps its trailing separator, of either kind, and a bare file name has an empty
    // folder.
    EXPECT_EQ(grf::FolderOf("/rep/index.htm"), "/rep/");
    EXPECT_EQ(grf::FolderOf("C:\\rep\\index.htm"), "C:\\rep\\");
    EXPECT_EQ(grf::FolderOf("index.htm"), "");

    struct Case {
        const char* index;
        const char* target;
        const char* link;
    };
    // Links climb with "../" or "..\" out of a sibling folder; a target on another drive cannot be
    // relative, so its full path is kept.
    const Case cases[] = {
        {"/rep/index.htm", "/rep/a/r1.htm", "a/r1.htm"},
        {"/reports/x.htm", "/rep2/y.htm", "../rep2/y.htm"},
        {"/rep/index.htm", "/rep/index2.htm", "index2.htm"},
        {"C:\\rep\\index.htm", "C:\\rep\\a\\r1.htm", "a\\r1.htm"},
        {"C:\\reports\\x.htm", "C:\\rep2\\y.htm", "..\\rep2\\y.htm"},
        {"C:\\rep\\index.htm", "D:\\rep\\r1.htm", "D:\\rep\\r1.htm"},
        // A first part with a colon would read as the link's scheme.
        {"/rep/index.htm", "/rep/javascript:x-1.htm", "./javascript:x-1.htm"},
        {"/rep/index.htm", "/rep/a:b/r1.htm", "./a:b/r1.htm"},
        {"/rep/index.htm", "/rep/a/b:c.htm", "a/b:c.htm"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(grf::MakeLink(c.index, c.target, TRUE), c.link) << c.index << " " << c.target;
        // With relative links off, the target is returned as given.
        EXPECT_EQ(grf::MakeLink(c.index, c.target, FALSE), c.target);
    }
}

} // namespace
