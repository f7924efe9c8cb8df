// The range edit and the time edit, typed into through the scripted driver.
#include <gtest/gtest.h>

#include "res/strings/KiroStrings.h"
#include "tests/ui/ui_controls_dialog.h"

namespace {

class EditTest : public UiControlsTest<> {
protected:
    void SetUp() override
    {
        // The range message is the program's.
        KiroLoadStrings();
        UiControlsTest::SetUp();
    }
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

// A number below the minimum that more digits can still bring into the range waits. Left for
// another field it is refused with a beep; Enter or a click on OK tells the range instead and
// keeps the dialog open with the focus in the field and the typed number in it.
TEST_F(RangeEditTest, ANumberThatCanStillGrowIntoTheRangeWaitsForTheFieldToBeLeft)
{
    enum Then { Stay, Leave, PressEnter, ClickOk };
    struct Case {
        int minimum;
        int maximum;
        int shown;   // -1: the field starts empty
        const char* typed;   // over the whole field
        Then then;
        const char* text;
        int value;
        size_t beeps;
        const char* range;   // the range the message tells; none: no message
    };
    const Case cases[] = {
        {10, 200, 60, "90", Stay, "90", 90, 0, nullptr},      // a cadence: its first digit is no longer refused
        {10, 200, 60, "9", Stay, "9", 60, 0, nullptr},        // on its way; the last valid number still counts
        {10, 200, 60, "9", Leave, "60", 60, 1, nullptr},      // left on its way: refused
        {10, 200, 60, "9", PressEnter, "9", 60, 0, "10 and 200"},
        {10, 200, 60, "9", ClickOk, "9", 60, 0, "10 and 200"},
        {10, 200, 60, "250", Stay, "25", 25, 1, nullptr},     // too large only grows
        {100, 240, 190, "2", Stay, "2", 190, 0, nullptr},     // 200 to 240 can still come
        {100, 240, 190, "2", ClickOk, "2", 190, 0, "100 and 240"},
        {100, 240, 190, "3", Stay, "190", 190, 1, nullptr},   // 30s too small, 300s too large
        {100, 240, 190, "205", Leave, "205", 205, 0, nullptr},
        {100, 240, 190, "205", ClickOk, "205", 205, 0, nullptr},
        {2, 30, -1, "1", Leave, "", -1, 1, nullptr},          // nothing valid to go back to
        {2, 30, -1, "1", PressEnter, "1", -1, 0, "2 and 30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.minimum << ".." << c.maximum << " " << c.typed << " " << c.then);
        m_dlg.ShowWindow(SW_SHOW);
        m_dlg.m_range.SetRange(c.minimum, c.maximum);
        m_dlg.m_range.SetWindowText("");
        m_dlg.m_range.SetValue(c.shown);
        Act().Focus(IDC_UI_RANGE);
        m_dlg.m_range.SetSel(0, -1);
        m_driver.ClearBeeps();
        if (c.range)
            m_driver.OnMessageBox(CString("Count value is out of range.\nValue must be within ") + c.range + ".")
                .Answer(IDOK);
        Act().Type(IDC_UI_RANGE, c.typed);
        if (c.then == Leave)
            Act().Focus(IDC_UI_TIME);
        else if (c.then == PressEnter)
            Act().Enter();
        else if (c.then == ClickOk)
            Act().Click(IDOK);
        EXPECT_EQ(Text(m_dlg.m_range), c.text);
        EXPECT_EQ(m_dlg.m_range.GetValue(), c.value);
        EXPECT_EQ(m_driver.Beeps().size(), c.beeps);
        // OK is chosen only for a number of the range, and only then the dialog closes.
        const bool accepted = (c.then == PressEnter || c.then == ClickOk) && !c.range;
        EXPECT_EQ(m_dlg.IsWindowVisible(), !accepted);
        if (c.range) {
            CWnd* focus = CWnd::GetFocus();
            EXPECT_EQ(focus ? focus->GetDlgCtrlID() : 0, IDC_UI_RANGE);
        }
    }
}

// A number on its way into the range is not refused when a message box of the program takes the
// focus for a while (the focus comes back to the field and the number with it), nor when the
// dialog is cancelled: no beep, and nothing to tell.
TEST_F(RangeEditTest, AMessageBoxOrCancelIsNoLeave)
{
    enum Then { RealBox, ClickCancel, PressEscape, CloseBox };
    static const char* const kThenNames[] = {"a real message box", "Cancel", "Escape", "close box"};
    for (Then then : {RealBox, ClickCancel, PressEscape, CloseBox}) {
        SCOPED_TRACE(kThenNames[then]);
        m_dlg.ShowWindow(SW_SHOW);
        m_dlg.m_range.SetRange(10, 200);
        m_dlg.m_range.SetValue(60);
        Act().Focus(IDC_UI_RANGE);
        m_dlg.m_range.SetSel(0, -1);
        Act().Type(IDC_UI_RANGE, "9");
        m_driver.ClearBeeps();
        switch (then) {
        case RealBox:
            m_driver.OnMessageBox("Saved.").Modal();
            Act().Do([](AfxDialogView&) { AfxMessageBox("Saved."); }).Do([](AfxDialogView&) {
                CWnd* focus = CWnd::GetFocus();
                EXPECT_EQ(focus ? focus->GetDlgCtrlID() : 0, IDC_UI_RANGE);
            });
            break;
        case ClickCancel: Act().Click(IDCANCEL); break;
        case PressEscape: Act().Escape(); break;
        case CloseBox: Act().CloseBox(); break;
        }
        EXPECT_EQ(Text(m_dlg.m_range), "9");
        EXPECT_TRUE(m_driver.Beeps().empty());
        EXPECT_EQ(m_dlg.IsWindowVisible(), then == RealBox);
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
        {"240000", 24, FALSE, 0},   // the 24-hour clock ends at 23:59:59
        {"235959", 24, TRUE, 86399},
        {"240000", 25, TRUE, 86400},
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

// The clock fields of the fitness, maintenance and weight-lifting editors.
TEST_F(TimeEditTest, AClockOfTwentyFourHoursTakesNoHour24)
{
    struct Case {
        const char* typed;
        const char* shown;
        BOOL valid;
        float seconds;
    };
    const Case cases[] = {
        {"2359", "23:59", TRUE, 86340},
        {"2400", "24:00", FALSE, 0},
        {"2459", "24:59", FALSE, 0},
        {"5", "__:_5", TRUE, 300},
    };
    m_dlg.m_time.SetFormat("hh:mm");
    m_dlg.m_time.SetMaxHours(24);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        m_dlg.m_time.SetTime(0);
        m_driver.ClearBeeps();
        Act().Type(IDC_UI_TIME, c.typed);
        EXPECT_EQ(Text(m_dlg.m_time), CString(c.shown));
        float seconds = -1;
        EXPECT_EQ(m_dlg.m_time.GetTime(&seconds), c.valid);
        EXPECT_EQ(seconds, c.seconds);
        EXPECT_TRUE(m_driver.Beeps().empty());
    }
    // Twelve on the 12-hour clock is noon or midnight.
    m_dlg.m_time.SetMaxHours(12);
    m_dlg.m_time.Set12Hour(TRUE);
    m_dlg.m_time.SetTime(0);
    float seconds = -1;
    EXPECT_EQ(Text(m_dlg.m_time), "12:00 AM");
    EXPECT_TRUE(m_dlg.m_time.GetTime(&seconds));
    EXPECT_EQ(seconds, 0.0f);
}

// A time set is given back as it was until the user types, however the field shows it: one too
// long for the cells with the digits it needs, one no cells can hold as '#'.
TEST_F(TimeEditTest, ATimeSetComesBackUnchangedAndShowsWhetherItFits)
{
    struct Case {
        const char* format;
        float set;
        const char* shown;
    };
    const Case cases[] = {
        {"hh:mm:ss", 432000, "120:00:00"},    // 120 hours
        {"hh:mm:ss", 359999, "99:59:59"},
        {"hhh:mm:ss", 3600000, "1000:00:00"},
        {"hh:mm", 432030, "120:00"},          // seconds the field does not show stay
        {"hh:mm", 5430, "01:30"},
        {"mmm", 43200, "720"},                // minutes only: 12 hours
        {"mmm", 60000, "1000"},
        {"mmm", 125, "002"},
        {"hh:mm:s0", 125, "00:02:00"},
        {"hh:mm:s0", 5, "00:00:00"},          // set, though not shown
        {"hh:mm:ss", 59.7f, "00:00:59"},
        {"hhhh:mm", 36000000, "####:##"},     // 10,000 hours: beyond every cell
        {"hh:mm:ss", -30, "##:##:##"},
    };
    m_dlg.m_time.SetMaxHours(99);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << " " << c.set);
        ASSERT_TRUE(m_dlg.m_time.SetFormat(c.format));
        m_dlg.m_time.SetTime(c.set);
        EXPECT_EQ(Text(m_dlg.m_time), CString(c.shown));
        float seconds = -1;
        EXPECT_TRUE(m_dlg.m_time.GetTime(&seconds));
        EXPECT_EQ(seconds, c.set);
    }
    // A clock shows the day only.
    m_dlg.m_time.SetFormat("hh:mm");
    m_dlg.m_time.SetMaxHours(12);
    m_dlg.m_time.Set12Hour(TRUE);
    m_dlg.m_time.SetTime(90000);
    EXPECT_EQ(Text(m_dlg.m_time), "##:##");
    float seconds = -1;
    EXPECT_TRUE(m_dlg.m_time.GetTime(&seconds));
    EXPECT_EQ(seconds, 90000.0f);
}

// What the user types into a time that does not fit is read from the cells: digits still beyond
// them are no time; '#' cells go as a whole.
TEST_F(TimeEditTest, KeysOnATimeThatDoesNotFit)
{
    struct Case {
        const char* format;
        float set;
        const char* keys;
        const char* shown;
        BOOL valid;
        float seconds;
        size_t beeps;
    };
    const Case cases[] = {
        {"hh:mm:ss", 3600000, "5", "1000:00:00", TRUE, 3600000, 1},   // full: untouched
        {"hh:mm:ss", 3600000, "\b", "100:00:00", FALSE, 0, 0},
        {"hh:mm:ss", 3600000, "\b\b", "10:00:00", TRUE, 36000, 0},
        {"mmm", 60000, "\b", "100", TRUE, 6000, 0},
        {"hh:mm:ss", -30, "5", "__:__:_5", TRUE, 5, 0},
        {"hh:mm:ss", -30, "\b", "__:__:__", TRUE, 0, 0},
    };
    m_dlg.m_time.SetMaxHours(999);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << " " << c.set << " " << c.keys);
        ASSERT_TRUE(m_dlg.m_time.SetFormat(c.format));
        m_dlg.m_time.SetTime(c.set);
        m_driver.ClearBeeps();
        Act().Type(IDC_UI_TIME, c.keys);
        EXPECT_EQ(Text(m_dlg.m_time), CString(c.shown));
        float seconds = -1;
        EXPECT_EQ(m_dlg.m_time.GetTime(&seconds), c.valid);
        EXPECT_EQ(seconds, c.seconds);
        EXPECT_EQ(m_driver.Beeps().size(), c.beeps);
    }
}

// Typed at the end of a time set, digits go on from the cells the field shows: the seconds it
// does not show go with the time set, so what is read is what the field shows.
TEST_F(TimeEditTest, DigitsTypedBehindATimeSetLeaveNoHiddenSeconds)
{
    struct Case {
        const char* format;
        float set;
        const char* shownBefore;
        const char* keys;
        const char* shown;
        float seconds;
    };
    const Case cases[] = {
        {"hh:mm:s0", 125, "00:02:00", "1", "__:20:10", 1210},   // 2:05
        {"hh:mm", 125, "00:02", "1", "__:21", 1260},
        {"mmm", 125, "002", "1", "_21", 1260},
        {"hh:mm:s0", 125, "00:02:00", "\b", "__:__:20", 20},
        {"hh:mm", 5430, "01:30", "\b", "__:13", 780},
    };
    m_dlg.m_time.SetMaxHours(999);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.format << " " << c.keys);
        ASSERT_TRUE(m_dlg.m_time.SetFormat(c.format));
        m_dlg.m_time.SetTime(c.set);
        EXPECT_EQ(Text(m_dlg.m_time), CString(c.shownBefore));
        Act().Type(IDC_UI_TIME, c.keys);
        EXPECT_EQ(Text(m_dlg.m_time), CString(c.shown));
        float seconds = -1;
        EXPECT_TRUE(m_dlg.m_time.GetTime(&seconds));
        EXPECT_EQ(seconds, c.seconds);
    }
}

// A new format shows the time the field holds in its own cells, read as the old format showed it
// (a time set exactly as it was); a typed time that cannot be read stays no time.
TEST_F(TimeEditTest, ANewFormatKeepsTheTimeTheFieldHolds)
{
    struct Case {
        const char* from;
        float set;
        const char* typed;   // over the whole field; none: the time set stays
        const char* to;
        const char* shown;
        BOOL valid;
        float seconds;
    };
    const Case cases[] = {
        {"hh:mm:ss", 0, "10000", "mmm", "060", TRUE, 3600},           // 1 hour
        {"mmm", 0, "120", "hh:mm:ss", "02:00:00", TRUE, 7200},        // 120 minutes
        {"mmm", 0, "120", "hh:mm:s0", "02:00:00", TRUE, 7200},
        {"hh:mm:ss", 0, "13045", "hh:mm:s0", "01:30:40", TRUE, 5445},
        {"hh:mm:ss", 3725.5f, nullptr, "mmm", "062", TRUE, 3725.5f},
        {"mmm", 60000, nullptr, "hh:mm", "16:40", TRUE, 60000},
        {"hh:mm:ss", 0, "7500", "mmm", "###", FALSE, 0},              // 75 minutes under an hour
    };
    m_dlg.m_time.SetMaxHours(99);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " " << c.set << " " << (c.typed ? c.typed : "") << " " << c.to);
        ASSERT_TRUE(m_dlg.m_time.SetFormat(c.from));
        m_dlg.m_time.SetTime(c.set);
        if (c.typed) {
            m_dlg.m_time.SetSel(0, -1);
            Act().Type(IDC_UI_TIME, c.typed);
        }
        ASSERT_TRUE(m_dlg.m_time.SetFormat(c.to));
        EXPECT_EQ(Text(m_dlg.m_time), CString(c.shown));
        float seconds = -1;
        EXPECT_EQ(m_dlg.m_time.GetTime(&seconds), c.valid);
        EXPECT_EQ(seconds, c.seconds);
    }
    // The time that could not be read goes as a whole, and typing starts afresh.
    m_driver.ClearBeeps();
    Act().Type(IDC_UI_TIME, "\b");
    EXPECT_EQ(Text(m_dlg.m_time), "___");
    Act().Type(IDC_UI_TIME, "75");
    float seconds = -1;
    EXPECT_TRUE(m_dlg.m_time.GetTime(&seconds));
    EXPECT_EQ(seconds, 4500.0f);
    EXPECT_TRUE(m_driver.Beeps().empty());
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
        {"mmm", TRUE, "___", "125", "125", 7500},             // minutes beyond the hour
        {"hh:mm:s0", TRUE, "__:__:_0", "123", "__:12:30", 750},   // the digits go in left of the 0
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.format);
        m_dlg.m_time.SetMaxHours(9999);
        EXPECT_EQ(m_dlg.m_time.SetFormat(c.format), c.accepted);
        m_dlg.m_time.SetTime(0);
        EXPECT_EQ(Text(m_dlg.m_time), c.mask);
        Act().Type(IDC_UI_TIME, c.typed);
        EXPECT_EQ(Text(m_dlg.m_time), CString(c.shown));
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
