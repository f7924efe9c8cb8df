/*
 * Checks CTime, CTimeSpan and COleDateTime against a fixed time zone and a fake clock. The fixture
 * sets TZ to a POSIX rule string and calls tzset, so local conversions follow Central European
 * rules without time zone files. On teardown it resets the fake clock, restores TZ by destroying
 * the scoped variable, and then calls tzset again. AfxClockSetFake fixes the instant that both
 * CTime and COleDateTime report as now.
 */
#include <ctime>
#include <memory>

#include <gtest/gtest.h>

#include "afx/CTime.h"
#include "afx/afx_clock.h"
#include "afx_temp_folder.h"

namespace {

// Central European time with its DST rules written out, so the test needs no time zone files.
class CentralEuropeanTime : public testing::Test {
protected:
    void SetUp() override { ::tzset(); }
    void TearDown() override
    {
        AfxClockReset();
        // TZ must be restored before the tzset below, or the C library would keep the test zone.
        m_zone.reset();
        ::tzset();
    }

    // UTC plus one hour, with summer time from the last Sunday of March to the last Sunday of
    // October at 03:00.
    std::unique_ptr<AfxScopedEnv> m_zone = std::make_unique<AfxScopedEnv>("TZ", "CET-1CEST,M3.5.0,M10.5.0/3");
};

} // namespace

TEST_F(CentralEuropeanTime, LocalConstructionFollowsDaylightSaving)
{
    // 12:00 local is 11:00 UTC in winter and 10:00 UTC in summer.
    EXPECT_EQ(CTime(2023, 1, 15, 12, 0, 0).GetTime(), 1673780400);
    EXPECT_EQ(CTime(2023, 7, 1, 12, 0, 0).GetTime(), 1688205600);
    // The spring day has 23 hours, the autumn day 25; from 1:00 to 3:00 on the spring night is
    // one hour.
    EXPECT_EQ((CTime(2023, 3, 26, 12, 0, 0) - CTime(2023, 3, 25, 12, 0, 0)).GetTotalSeconds(), 23 * 3600);
    EXPECT_EQ((CTime(2023, 10, 29, 12, 0, 0) - CTime(2023, 10, 28, 12, 0, 0)).GetTotalSeconds(), 25 * 3600);
    EXPECT_EQ((CTime(2023, 3, 26, 3, 0, 0) - CTime(2023, 3, 26, 1, 0, 0)).GetTotalSeconds(), 3600);

    CTime t(2023, 3, 26, 3, 4, 5);
    EXPECT_EQ(t.GetYear(), 2023);
    EXPECT_EQ(t.GetMonth(), 3);
    EXPECT_EQ(t.GetDay(), 26);
    EXPECT_EQ(t.GetHour(), 3);
    EXPECT_EQ(t.GetMinute(), 4);
    EXPECT_EQ(t.GetSecond(), 5);
    EXPECT_EQ(t.GetDayOfWeek(), 1);   // a Sunday
}

TEST_F(CentralEuropeanTime, FormatUsesLocalTimeAndEnglishNames)
{
    CTime t(2023, 3, 26, 14, 5, 9);
    EXPECT_EQ(t.Format("%H:%M:%S"), "14:05:09");
    EXPECT_EQ(t.Format("%A, %d %B %Y"), "Sunday, 26 March 2023");
    // On 26 March at 14:05, summer time is already in force (UTC plus two), so GMT is 12:05.
    EXPECT_EQ(t.FormatGmt("%H:%M"), "12:05");
    EXPECT_EQ(t.Format(""), "");
}

TEST_F(CentralEuropeanTime, NowComesFromTheClock)
{
    AfxClockSetFake(1688205600);
    EXPECT_EQ(CTime::GetCurrentTime().GetTime(), 1688205600);
    COleDateTime today = COleDateTime::GetCurrentTime();
    // COleDateTime's current time is local: the fake 1688205600 is 10:00 UTC, which is 12:00 in
    // summer.
    EXPECT_EQ(today, COleDateTime(2023, 7, 1, 12, 0, 0));
}

TEST(CTimeSpanTest, Format)
{
    CTimeSpan span(1, 2, 3, 4);
    EXPECT_EQ(span.Format("%D %H:%M:%S"), "1 02:03:04");
    // %H is the hour within the day, so 26 hours show as 02; whole days belong to %D.
    EXPECT_EQ(CTimeSpan(26 * 3600 + 61).Format("%H:%M:%S"), "02:01:01");
    EXPECT_EQ(span.Format("100%% done"), "100% done");
    EXPECT_EQ(span.Format("%Q"), "Q");   // an unknown code gives the character itself
    // A lone % at the end is dropped.
    EXPECT_EQ(span.Format("end %"), "end ");
    // 86400 + 2*3600 + 3*60 + 4 = 93784.
    EXPECT_EQ(span.GetTotalSeconds(), 93784);
}

TEST(COleDateTimeTest, SetDateValidatesAndKeepsTheOldValue)
{
    COleDateTime date;
    EXPECT_EQ(date.SetDate(2024, 2, 29), 0);
    EXPECT_EQ(date.GetStatus(), COleDateTime::valid);
    // SetDate returns nonzero for a date that does not exist (2023 is not a leap year). The status
    // becomes invalid, the stored date stays 2024, and the day of week reports -1.
    EXPECT_EQ(date.SetDate(2023, 2, 29), 1);
    EXPECT_EQ(date.GetStatus(), COleDateTime::invalid);
    EXPECT_EQ(date.GetYear(), 2024);
    EXPECT_EQ(date.GetDayOfWeek(), -1);

    EXPECT_EQ(COleDateTime(2023, 3, 26).GetDayOfWeek(), 1);   // Sunday
    EXPECT_EQ(COleDateTime(2000, 1, 1).GetDayOfWeek(), 7);    // Saturday
    EXPECT_EQ(COleDateTime(1899, 12, 30).GetDayOfWeek(), 7);
    EXPECT_LT(COleDateTime(2023, 3, 26), COleDateTime(2023, 3, 27));
}
