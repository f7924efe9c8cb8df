// The range edit and the time edit, typed into through the scripted driver.
#include <gtest/gtest.h>

#include "tests/ui/ui_controls_dialog.h"

namespace {

class EditTest : public UiControlsTest<> {
protected:
    CString Text(CWnd& control) const
    {
        CString text;
        control.GetWindowText(text);
        return text;
    }
};

// ---- range edit

using RangeEditTest = EditTest;

TEST_F(RangeEditTest, TypedAndPastedTextsKeepToTheRange)
{
    struct Case {
        int minimum;
        int maximum;
        int shown;   // -1: the field starts empty
        bool typed;  // typed at the end, else pasted over the field
        const char* input;
        const char* text;
        int value;
        size_t beeps;
    };
    const Case cases[] = {
        {1, 12, 1, true, "3", "1", 1, 1},          // 13 is too much: the 1 comes back
        {1, 12, 1, true, "2", "12", 12, 0},
        {1, 12, 1, false, "", "", -1, 0},          // cleared
        {1, 12, -1, true, "0", "", -1, 1},         // 0 is below the range
        {0, 100, 7, false, "000", "0", 0, 0},      // leading zeros go
        {0, 100, 7, false, "0042", "42", 42, 0},
        {0, 100, 7, false, "-5", "5", 5, 0},       // and a sign with them
        {0, 100, 7, false, "12abc", "7", 7, 1},    // not digits only
        {0, 100, 7, false, "1 2", "7", 7, 1},
        {0, 2147483647, 7, false, "99999999999", "7", 7, 1},   // too long for a number
        {0, 100, -1, true, "050", "50", 50, 0},    // the caret stays behind the digits typed
        {1, 12, 5, true, "\b", "", -1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.input);
        m_dlg.m_range.SetRange(c.minimum, c.maximum);
        m_dlg.m_range.SetWindowText("");
        m_dlg.m_range.SetValue(c.shown);
        m_driver.ClearBeeps();
        if (c.typed)
            Act().Type(IDC_UI_RANGE, c.input);
        else
            Act().SetText(IDC_UI_RANGE, c.input);
        EXPECT_EQ(Text(m_dlg.m_range), c.text);
        EXPECT_EQ(m_dlg.m_range.GetValue(), c.value);
        EXPECT_EQ(m_driver.Beeps().size(), c.beeps);
    }
}

TEST_F(RangeEditTest, ATextBelowANewRangeEmptiesTheField)
{
    m_dlg.m_range.SetRange(0, 100);
    m_dlg.m_range.SetValue(0);
    m_dlg.m_range.SetRange(2, 30);
    m_dlg.m_range.SetWindowText("0");
    EXPECT_EQ(Text(m_dlg.m_range), "");
    EXPECT_EQ(m_dlg.m_range.GetValue(), -1);
}

TEST_F(RangeEditTest, TheNumberGivenBackLeavesTheCaretAtTheEnd)
{
    m_dlg.m_range.SetRange(1, 12, TRUE);
    EXPECT_EQ(Text(m_dlg.m_range), "1");
    Act().Type(IDC_UI_RANGE, "3");
    int start = -1, end = -1;
    m_dlg.m_range.GetSel(start, end);
    EXPECT_EQ(start, 1);
    EXPECT_EQ(end, 1);
}

TEST_F(RangeEditTest, AValueOutsideTheRangeChangesNothing)
{
    m_dlg.m_range.SetRange(1, 12);
    m_dlg.m_range.SetValue(4);
    m_dlg.m_range.SetValue(13);
    m_dlg.m_range.SetValue(0);
    EXPECT_EQ(Text(m_dlg.m_range), "4");
    EXPECT_EQ(m_dlg.m_range.GetValue(), 4);
}

// ---- time edit

using TimeEditTest = EditTest;

TEST_F(TimeEditTest, DigitsComeInFromTheRightLikeOnACalculator)
{
    m_dlg.m_time.SetFormat("hh:mm:ss");
    m_dlg.m_time.SetTime(0);
    EXPECT_EQ(Text(m_dlg.m_time), "__:__:__");
    EXPECT_TRUE(m_dlg.m_time.IsUntouched());
    std::vector<CString> shown;
    for (const char* digit : {"1", "2", "3", "0"}) {
        Act().Type(IDC_UI_TIME, digit);
        shown.push_back(Text(m_dlg.m_time));
    }
    EXPECT_EQ(shown, (std::vector<CString>{"__:__:_1", "__:__:12", "__:_1:23", "__:12:30"}));
    EXPECT_FALSE(m_dlg.m_time.IsUntouched());
    float seconds = -1;
    EXPECT_TRUE(m_dlg.m_time.GetTime(&seconds));
    EXPECT_EQ(seconds, 750.0f);

    Act().Type(IDC_UI_TIME, "\b");
    EXPECT_EQ(Text(m_dlg.m_time), "__:_1:23");
    Act().Key(IDC_UI_TIME, VK_DELETE);
    EXPECT_EQ(Text(m_dlg.m_time), "__:__:__");
    m_driver.ClearBeeps();
    Act().Type(IDC_UI_TIME, "0\bx");   // no leading zero, nothing to take back, no letters
    EXPECT_EQ(Text(m_dlg.m_time), "__:__:__");
    EXPECT_EQ(m_driver.Beeps().size(), 2u);
}

TEST_F(TimeEditTest, ImpossibleMinutesSecondsAndHoursAreNoTime)
{
    struct Case {
        const char* typed;
        float maxHours;
        BOOL valid;
        float seconds;
    };
    const Case cases[] = {
        {"7500", 24, FALSE, 0},     // 75 minutes
        {"160", 24, FALSE, 0},      // 60 seconds
        {"250000", 24, FALSE, 0},   // 25 hours
        {"240000", 24, TRUE, 86400},
        {"595959", 99, TRUE, 215999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        m_dlg.m_time.SetMaxHours(c.maxHours);
        m_dlg.m_time.SetTime(0);
        Act().Type(IDC_UI_TIME, c.typed);
        float seconds = -1;
        EXPECT_EQ(m_dlg.m_time.GetTime(&seconds), c.valid);
        EXPECT_EQ(seconds, c.seconds);
    }
}

TEST_F(TimeEditTest, AFullFieldTakesNoMoreDigitsUnlessAllOfItIsSelected)
{
    m_dlg.m_time.SetTime(3723);   // 1:02:03
    EXPECT_EQ(Text(m_dlg.m_time), "01:02:03");
    Act().Type(IDC_UI_TIME, "4");
    EXPECT_EQ(Text(m_dlg.m_time), "10:20:34");
    m_driver.ClearBeeps();
    Act().Type(IDC_UI_TIME, "5");
    EXPECT_EQ(Text(m_dlg.m_time), "10:20:34");
    EXPECT_EQ(m_driver.Beeps().size(), 1u);
    m_dlg.m_time.SetSel(0, -1);
    Act().Type(IDC_UI_TIME, "5");
    EXPECT_EQ(Text(m_dlg.m_time), "__:__:_5");
}

TEST_F(TimeEditTest, TheTwelveHourClockShowsAndTakesTheHalfOfTheDay)
{
    m_dlg.m_time.SetMaxHours(12);
    m_dlg.m_time.Set12Hour(TRUE);
    m_dlg.m_time.SetTime(0);
    EXPECT_EQ(Text(m_dlg.m_time), "12:00:00 AM");
    float seconds = -1;
    EXPECT_TRUE(m_dlg.m_time.GetTime(&seconds));
    EXPECT_EQ(seconds, 0.0f);
    m_dlg.m_time.SetTime(46800);
    EXPECT_EQ(Text(m_dlg.m_time), "01:00:00 PM");
    m_dlg.m_time.SetTime(3600);
    EXPECT_EQ(Text(m_dlg.m_time), "01:00:00 AM");
    Act().Type(IDC_UI_TIME, "p");
    EXPECT_EQ(Text(m_dlg.m_time), "01:00:00 PM");
    EXPECT_TRUE(m_dlg.m_time.GetTime(&seconds));
    EXPECT_EQ(seconds, 3600.0f + 43200.0f);
    Act().Type(IDC_UI_TIME, " ");   // the space bar switches back
    EXPECT_EQ(Text(m_dlg.m_time), "01:00:00 AM");
    // Letters mean nothing on the 24-hour clock.
    m_dlg.m_time.Set12Hour(FALSE);
    m_dlg.m_time.SetTime(0);
    m_driver.ClearBeeps();
    Act().Type(IDC_UI_TIME, "p");
    EXPECT_EQ(m_driver.Beeps().size(), 1u);
}

TEST_F(TimeEditTest, FormatsOfHoursAndMinutesOrLongHours)
{
    struct Case {
        const char* format;
        BOOL accepted;
        const char* mask;
        const char* typed;
        const char* shown;
        float seconds;
    };
    const Case cases[] = {
        {"hh:mm", TRUE, "__:__", "130", "_1:30", 5400},
        {"hhh:mm:ss", TRUE, "___:__:__", "1000000", "100:00:00", 360000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        m_dlg.m_time.SetMaxHours(9999);
        EXPECT_EQ(m_dlg.m_time.SetFormat(c.format), c.accepted);
        m_dlg.m_time.SetTime(0);
        EXPECT_EQ(Text(m_dlg.m_time), c.mask);
        Act().Type(IDC_UI_TIME, c.typed);
        EXPECT_EQ(Text(m_dlg.m_time), c.shown);
        float seconds = -1;
        EXPECT_TRUE(m_dlg.m_time.GetTime(&seconds));
        EXPECT_EQ(seconds, c.seconds);
    }
    EXPECT_FALSE(m_dlg.m_time.SetFormat("hh.mm"));
}

TEST_F(TimeEditTest, APasteIsRefusedAndTheCellsStay)
{
    m_dlg.m_time.SetTime(750);
    m_driver.ClearBeeps();
    Act().SetText(IDC_UI_TIME, "01:02:03");
    EXPECT_EQ(Text(m_dlg.m_time), "00:12:30");
    EXPECT_EQ(m_driver.Beeps().size(), 1u);
    float seconds = -1;
    EXPECT_TRUE(m_dlg.m_time.GetTime(&seconds));
    EXPECT_EQ(seconds, 750.0f);
}

}   // namespace
