/*
 * Checks VHtmlBody and its colour helpers: the sixteen colour indices with their names and #RRGGBB
 * forms, the members of a new body, copying and Clear, the stored form with and without the font
 * list, and the refusal of colour indices outside the table. SampleBody gives a body with every
 * member away from its default. ExpectSameBody compares two bodies member by member and fonts by
 * face and kind, and the copy and load tests are judged by it.
 */
#include <gtest/gtest.h>

#include "report/engine/VHtmlBody.h"
#include "tests/report_engine/report_test_support.h"

namespace {

using namespace report_test;

class HtmlBodyTest : public CoreTest {};

VHtmlBody SampleBody()
{
    VHtmlBody body;
    body.SetTextColor(9);
    body.SetBackgroundPicture("images/paper.png");
    body.SetBackgroundFixed(TRUE);
    body.GetFonts().Add(VFont("Courier New", VFont::kindFixed));
    body.GetFonts().Add(VFont("Arial", VFont::kindVariable));
    return body;
}

void ExpectSameBody(const VHtmlBody& actual, const VHtmlBody& expected)
{
    EXPECT_EQ(actual.GetTextColor(), expected.GetTextColor());
    EXPECT_EQ(actual.GetBackgroundColor(), expected.GetBackgroundColor());
    EXPECT_EQ(actual.GetBackgroundPicture(), expected.GetBackgroundPicture());
    EXPECT_EQ(actual.IsBackgroundFixed(), expected.IsBackgroundFixed());
    ASSERT_EQ(actual.GetFonts().GetSize(), expected.GetFonts().GetSize());
    for (INT_PTR i = 0; i < actual.GetFonts().GetSize(); ++i) {
        EXPECT_EQ(actual.GetFonts()[i].GetFace(), expected.GetFonts()[i].GetFace());
        EXPECT_EQ(actual.GetFonts()[i].GetKind(), expected.GetFonts()[i].GetKind());
    }
}

// Indices 0 to 15 are named; -1 and 16 fall outside the table and give an empty name and an empty
// written form.
TEST_F(HtmlBodyTest, ColourTableIsTheHtml4Keywords)
{
    const struct {
        int index;
        const char* name;
        const char* written;
    } colours[] = {
        {0, "Black", "#000000"},  {1, "Maroon", "#800000"},   {2, "Green", "#008000"}, {3, "Olive", "#808000"},
        {4, "Navy", "#000080"},   {5, "Purple", "#800080"},   {6, "Teal", "#008080"},  {7, "Silver", "#C0C0C0"},
        {8, "Gray", "#808080"},   {9, "Red", "#FF0000"},      {10, "Lime", "#00FF00"}, {11, "Yellow", "#FFFF00"},
        {12, "Blue", "#0000FF"},  {13, "Fuchsia", "#FF00FF"}, {14, "Aqua", "#00FFFF"}, {15, "White", "#FFFFFF"},
        {-1, "", ""},             {16, "", ""},
    };
    for (const auto& c : colours) {
        EXPECT_STREQ(GetHtmlColorName(c.index), c.name) << c.index;
        EXPECT_EQ(FormatHtmlColor(c.index), c.written) << c.index;
    }
}

TEST_F(HtmlBodyTest, NewBodyPictureClearAndCopy)
{
    VHtmlBody body;
    EXPECT_EQ(body.GetTextColor(), 0);
    EXPECT_EQ(body.GetBackgroundColor(), 15);
    EXPECT_TRUE(body.GetBackgroundPicture().IsEmpty());
    EXPECT_FALSE(body.IsBackgroundFixed());
    EXPECT_EQ(body.GetFonts().GetSize(), 0);

    body = SampleBody();
    // Setting a background picture turns the background colour into backgroundIsPicture.
    EXPECT_EQ(body.GetBackgroundColor(), VHtmlBody::backgroundIsPicture);
    VHtmlBody copy(body);
    ExpectSameBody(copy, body);

    // Clear drops the fonts and the picture but keeps the text colour and the picture marker,
    // while the copy keeps its two fonts, so it does not share the body's list.
    body.Clear();
    EXPECT_EQ(body.GetFonts().GetSize(), 0);
    EXPECT_TRUE(body.GetBackgroundPicture().IsEmpty());
    EXPECT_EQ(body.GetTextColor(), 9);
    EXPECT_EQ(body.GetBackgroundColor(), VHtmlBody::backgroundIsPicture);
    EXPECT_EQ(copy.GetFonts().GetSize(), 2);
}

// Stored order: text colour, background (-1 for a picture), picture path, fixed byte, then the
// font count and each face with its kind byte, 1 for fixed and 2 for variable.
TEST_F(HtmlBodyTest, StoredFormWithAndWithoutFontList)
{
    VHtmlBody body = SampleBody();
    std::vector<BYTE> stored = StoreBytes(body);
    ByteWriter expected;
    expected.Put<int>(9).Put<int>(-1).PutString("images/paper.png").Put<BYTE>(1);
    expected.Put<WORD>(2).PutString("Courier New").Put<BYTE>(1).PutString("Arial").Put<BYTE>(2);
    EXPECT_EQ(stored, expected.Bytes());

    VHtmlBody loaded;
    LoadAll(loaded, stored, 155);
    ExpectSameBody(loaded, body);

    // A file before revision 101 has no font list: the fonts a body held before are gone.
    ByteWriter old;
    // PutHtmlBody with revision 100 writes the older layout, which the load at 100 reads without a
    // font list.
    PutHtmlBody(old, body, 100);
    LoadAll(loaded, old.Bytes(), 100);
    EXPECT_EQ(loaded.GetFonts().GetSize(), 0);
    EXPECT_EQ(loaded.GetBackgroundPicture(), "images/paper.png");
}

// The text colour must be 0 to 15, while the background may also be -1, the picture marker; 16, -1
// for text and -2 for background are refused with badIndex. A cause of -1 marks bytes that load
// without refusal.
TEST_F(HtmlBodyTest, ColourIndexOutsideTheTableIsDamage)
{
    const struct {
        int text;
        int background;
        int cause;
    } cases[] = {
        {0, 15, -1},
        {15, -1, -1},
        {16, 0, CArchiveException::badIndex},
        {-1, 0, CArchiveException::badIndex},
        {0, 16, CArchiveException::badIndex},
        {0, -2, CArchiveException::badIndex},
    };
    for (const auto& c : cases) {
        ByteWriter bytes;
        // Only the two colour ints vary; the rest is an empty picture, not fixed, and no fonts.
        bytes.Put<int>(c.text).Put<int>(c.background).PutString("").Put<BYTE>(0).Put<WORD>(0);
        VHtmlBody loaded;
        EXPECT_EQ(RefusalCause(loaded, bytes.Bytes()), c.cause) << c.text << " " << c.background;
    }
}

} // namespace
