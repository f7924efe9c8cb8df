// Shared set-up of the diary managers' tests: the program's strings, dialogs and pictures, a
// profile file of the test's own, the settings (day-month order), the scripted driver with its
// clock on Wednesday 14 November 2018 at noon, and the event and holiday lists with a value store.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "core/VValueList.h"
#include "gui/afxtestdriver.h"
#include "log/VEvent.h"
#include "log/VHoliday.h"
#include "res/strings/KiroStrings.h"
#include "res/ui/KiroUiResources.h"
#include "tests/core/core_test_support.h"
#include "win/CProfileStore.h"

inline void PrintTo(const VDate& date, std::ostream* os) { *os << date.Format("%Y-%M-%D").GetString(); }

namespace diary_test {

// The clock's day.
const VDate kToday(14, 11, 2018);

// The day so many days from the clock's.
inline VDate Day(int offset)
{
    VDate date = kToday;
    date.AddDays(offset);
    return date;
}

// An event of the list so many days from the clock's day.
inline VEvent* AddEvent(VEventList& list, int offset, const char* title, int status = VEvent::StatusUndecided,
                        BYTE notify = 1, WORD daysBefore = 7)
{
    auto* event = new VEvent;
    event->SetDateTime(VDateTime(Day(offset), 0));
    event->SetTitle(title);
    event->SetStatus(status);
    event->SetNotify(notify);
    event->SetDaysBefore(daysBefore);
    list.Insert(event);
    return event;
}

// The titles of the list's events in list order.
inline std::vector<CString> Titles(const VEventList& list)
{
    std::vector<CString> titles;
    for (POSITION pos = list.GetHeadPosition(); pos;)
        titles.push_back(VEventList::EventAt(list.GetNext(pos))->GetTitle());
    return titles;
}

class DiaryTest : public testing::Test {
protected:
    void SetUp() override
    {
        KiroLoadStrings();
        KiroLoadUiResources();
        AfxClockSetFake(core_test::LocalMoment(2018, 11, 14));
        m_folder = core_test::TempFolder(testing::UnitTest::GetInstance()->current_test_info()->name());
        AfxGetProfileStore().SetFilePath((m_folder + "/profile.ini").c_str());
        m_setup.SetDateFormat(VSetup::OrderDayMonthYear);
        m_setup.SetDateSeparator(0, '.');
        m_setup.SetDateSeparator(1, '.');
        m_setup.BuildDateFormats();
        KiroApp().SetSetup(&m_setup);
    }
    void TearDown() override
    {
        m_events.DeleteAll();
        m_holidays.DeleteAll();
        KiroApp().SetSetup(nullptr);
        AfxGetProfileStore().SetFilePath(nullptr);
        core_test::RemoveTempFolders();
    }

    VEvent* AddEvent(int offset, const char* title, int status = VEvent::StatusUndecided)
    {
        return diary_test::AddEvent(m_events, offset, title, status);
    }
    VHoliday* AddHoliday(const VDate& date, const char* name, int kind, int value = 0)
    {
        auto* holiday = new VHoliday;
        holiday->SetDateTime(VDateTime(date, 0));
        holiday->SetName(name);
        holiday->SetKind(kind);
        holiday->SetValue(value);
        m_holidays.Insert(holiday);
        return holiday;
    }

    // The next message box, which must show the text, answered (0: its default button).
    void Box(const char* text, int answer = 0) { m_driver.OnMessageBox(text).Answer(answer); }
    // The texts of the message boxes shown so far.
    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> texts;
        for (const AfxShownMessageBox& box : m_driver.MessageBoxes())
            texts.push_back(box.text.GetString());
        return texts;
    }
    // The control that has the focus (0: none).
    static UINT FocusedId()
    {
        CWnd* focus = CWnd::GetFocus();
        return focus ? (UINT)focus->GetDlgCtrlID() : 0;
    }

    AfxTestDriver m_driver;
    VSetup m_setup;
    VValueList m_values;
    VEventList m_events;
    VHolidayList m_holidays;
    std::string m_folder;
};

}   // namespace diary_test
