// The date picker in the database's date style.
#include <gtest/gtest.h>

#include <QCalendarWidget>
#include <QDateEdit>

#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "tests/ui/ui_controls_dialog.h"

namespace {

// The date settings come from m_setup, which is installed before UiControlsTest::SetUp and removed
// only after its TearDown. Everything the base does in between therefore sees this VSetup.
class DatePickerTest : public UiControlsTest<> {
protected:
    void SetUp() override
    {
        KiroApp().SetSetup(&m_setup);
        UiControlsTest::SetUp();
    }
    void TearDown() override
    {
        UiControlsTest::TearDown();
        KiroApp().SetSetup(nullptr);
    }
    // Reads the text the control shows, so the tests check the rendered format, not the stored
    // date.
    CString Shown() const
    {
        CString text;
        m_dlg.m_date.GetWindowText(text);
        return text;
    }

    VSetup m_setup;
};

// Month style 0 shows the full name, 1 the three-letter abbreviation and 2 the two-digit number. A
// space follows each separator, as in "07/ 03/ 2024".
TEST_F(DatePickerTest, TheDateShowsInTheDatabasesOrderMonthStyleAndSeparators)
{
    struct Case {
        int order;
        int monthStyle;
        int separator0;
        int separator1;
        int parts;
        const char* shown;
    };
    const Case cases[] = {
        {VSetup::OrderDayMonthYear, 0, '.', '.', KiroDateTimeCtrl::PartsAll, "07. March. 2024"},
        {VSetup::OrderDayMonthYear, 2, '/', '/', KiroDateTimeCtrl::PartsAll, "07/ 03/ 2024"},
        {VSetup::OrderMonthDayYear, 1, ' ', ',', KiroDateTimeCtrl::PartsAll, "Mar  07, 2024"},
        {VSetup::OrderYearMonthDay, 2, '-', '-', KiroDateTimeCtrl::PartsAll, "2024- 03- 07"},
        {VSetup::OrderDayMonthYear, 0, '.', '.', KiroDateTimeCtrl::PartMonth | KiroDateTimeCtrl::PartYear, "March. 2024"},
        {VSetup::OrderDayMonthYear, 1, 'd', 0, KiroDateTimeCtrl::PartsAll, "07d Mar 2024"},   // a letter stays a letter
    };
    // The date is set once. Each case changes only the settings and the display parts, and the
    // same 7 March 2024 must be reformatted.
    m_dlg.m_date.SetDate(VDate(7, 3, 2024));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        m_setup.SetDateFormat(c.order);
        m_setup.SetMonthFormat(c.monthStyle);
        m_setup.SetDateSeparator(0, c.separator0);
        m_setup.SetDateSeparator(1, c.separator1);
        m_dlg.m_date.SetDisplayFormat(c.parts);
        EXPECT_EQ(Shown(), c.shown);
    }
    // Month style 3 is none of the three styles above, and MakeFormat returns an empty format for
    // it.
    EXPECT_EQ(KiroDateTimeCtrl::MakeFormat(KiroDateTimeCtrl::PartsAll, 3, 0, '.', '.'), "");
}

// Dates go in as VDate (day, month, year) and come out as Julian day numbers. 29 February 2024
// checks a leap day round-trips.
TEST_F(DatePickerTest, DatesGoInAndComeOutAsDayNumbers)
{
    VDate date(29, 2, 2024);
    EXPECT_TRUE(m_dlg.m_date.SetDate(date));
    EXPECT_EQ(m_dlg.m_date.GetDate(), date.GetJulianDay());
    // Act().SetDate takes year, month and day in that order, unlike the VDate constructor.
    Act().SetDate(IDC_UI_DATE, 2023, 12, 31);
    EXPECT_EQ(m_dlg.m_date.GetDate(), VDate(31, 12, 2023).GetJulianDay());
}

// SetRange refuses an end equal to or before the start. A refused range leaves the widget's
// minimum as it was.
TEST_F(DatePickerTest, ARangeNeedsItsEndAfterItsStart)
{
    VDate from(1, 1, 2024);
    EXPECT_FALSE(m_dlg.m_date.SetRange(from, from));
    EXPECT_FALSE(m_dlg.m_date.SetRange(from, VDate(31, 12, 2023)));
    auto* picker = qobject_cast<QDateEdit*>(m_dlg.m_date.GetWidget());
    EXPECT_NE(picker->minimumDate(), QDate(2024, 1, 1));
    EXPECT_TRUE(m_dlg.m_date.SetRange(from, VDate(31, 1, 2024)));
    EXPECT_EQ(picker->minimumDate(), QDate(2024, 1, 1));
    EXPECT_EQ(picker->maximumDate(), QDate(2024, 1, 31));
}

// Dates on either side of the range are refused, and GetDate keeps returning 10 January. The
// range's last day, 31 January, is accepted, so the end is inclusive.
TEST_F(DatePickerTest, ADateOutsideTheRangeIsRefusedAndTheShownOneStays)
{
    ASSERT_TRUE(m_dlg.m_date.SetRange(VDate(1, 1, 2024), VDate(31, 1, 2024)));
    ASSERT_TRUE(m_dlg.m_date.SetDate(VDate(10, 1, 2024)));
    for (const VDate& outside : {VDate(15, 2, 2024), VDate(31, 12, 2023)}) {
        EXPECT_FALSE(m_dlg.m_date.SetDate(outside));
        EXPECT_EQ(m_dlg.m_date.GetDate(), VDate(10, 1, 2024).GetJulianDay());
    }
    EXPECT_TRUE(m_dlg.m_date.SetDate(VDate(31, 1, 2024)));
    EXPECT_EQ(m_dlg.m_date.GetDate(), VDate(31, 1, 2024).GetJulianDay());
}

// Each setting, from 1 to 7, maps straight to Qt::DayOfWeek, where Monday is 1 and Sunday is 7.
// The popup is hidden after each check so the next DropDown opens it again.
TEST_F(DatePickerTest, TheCalendarStartsTheWeekOnTheSettingsFirstWeekday)
{
    auto* picker = qobject_cast<QDateEdit*>(m_dlg.m_date.GetWidget());
    for (int weekday : {1, 7, 3}) {
        SCOPED_TRACE(weekday);
        m_setup.SetWeekStartAt(weekday);
        Act().DropDown(IDC_UI_DATE);
        EXPECT_EQ(picker->calendarWidget()->firstDayOfWeek(), (Qt::DayOfWeek)weekday);
        picker->calendarWidget()->window()->hide();
    }
}

}   // namespace
