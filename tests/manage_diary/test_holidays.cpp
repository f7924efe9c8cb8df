// The holidays manager and the holiday editor: the recurrence texts in both, the value a copy
// takes from its new day, the editor's Cancel, the type order, the question before deleting and the state the
// manager keeps.
#include "manage/diary/DlgCtrlHolidays.h"
#include "manage/diary/HolidayIds.h"
#include "tests/manage_diary/diary_test_support.h"

using namespace diary_test;

namespace {

// Key under which the manager keeps its state in m_values; the sort test expects slot 1 to hold
// TRUE and slot 2 to hold the selected row after OK.
constexpr WORD kHolidaysKey = 1028;

class HolidaysTest : public DiaryTest {
protected:
    // Lends the fixture's holiday list, values and setup to the dialog, then runs it; scripts for
    // the manager, the editor and message boxes must already be queued. The calendar date of 1
    // January 2020 is the day a copied or inserted holiday moves to, as the copy test checks.
    INT_PTR Run(DlgCtrlHolidays& dialog)
    {
        dialog.m_pHolidays = &m_holidays;
        dialog.m_pValues = &m_values;
        dialog.m_pSetup = &m_setup;
        dialog.m_dateCalendar = VDate(1, 1, 2020);
        return dialog.DoModal();
    }
    // Each call queues a script for the next opening of that dialog, so two Editor() calls in a
    // row answer two editor openings in that order.
    AfxDialogScript& Manager() { return m_driver.OnDialog(IDD_HOLIDAYS); }
    AfxDialogScript& Editor() { return m_driver.OnDialog(IDD_EDIT_HOLIDAY); }
    // Text of the kind item now selected in the editor, read through the item list at the
    // selection's index.
    static CString Chosen(AfxDialogView& v) { return v.Items(IDC_HOLIDAY_KIND)[(size_t)v.Selection(IDC_HOLIDAY_KIND)]; }
};

TEST_F(HolidaysTest, TheSecondMondayOfMayReadsAlikeInTheListAndTheEditor)
{
    // 13 May 2019 is the second Monday of May (6 May is the first), hence the value 2 and the text
    // "Every 2 Monday in May".
    VHoliday* mothers = AddHoliday(VDate(13, 5, 2019), "Mother's day", VHoliday::KindWeekdayOfMonth, 2);
    DlgCtrlHolidays dialog;
    Manager()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Holidays");
            EXPECT_EQ(v.Columns(IDC_HOLIDAYS_LIST), (std::vector<CString>{"Name", "Type", "Created"}));
            EXPECT_EQ(v.Row(IDC_HOLIDAYS_LIST, 0),
                      (std::vector<CString>{"Mother's day", "Every 2 Monday in May", "14.11.18"}));
            EXPECT_EQ(v.Text(IDC_HOLIDAYS_COUNT), "1 holiday");
            // Edit stays disabled until a row is chosen; the count text then names the selected
            // holiday.
            EXPECT_FALSE(v.IsEnabled(IDC_HOLIDAYS_EDIT));
        })
        .ClickRow(IDC_HOLIDAYS_LIST, 0)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_HOLIDAYS_COUNT), "1 holiday, \"Mother's day\" selected"); })
        .Click(IDC_HOLIDAYS_EDIT)
        .Click(IDOK);
    Editor()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Holiday");
            // Every kind text is built from the editor's date: Easter Sunday 2019 is 21 April, so
            // 13 May is 22 days after it.
            EXPECT_EQ(v.Items(IDC_HOLIDAY_KIND), (std::vector<CString>{"No", "Every year at 13. May",
                                                                      "Every 2 Monday in May", "22 days after Easter"}));
            EXPECT_EQ(Chosen(v), "Every 2 Monday in May");
            EXPECT_EQ(v.Text(IDC_HOLIDAY_WEEKDAY), "Monday");
        })
        // Easter Sunday 2019, then Good Friday: the texts and the value follow the date.
        .SetDate(IDC_HOLIDAY_DATE, 2019, 4, 21)
        .Focus(IDC_HOLIDAY_NAME)
        .Select(IDC_HOLIDAY_KIND, "0 days after Easter")
        .SetDate(IDC_HOLIDAY_DATE, 2019, 4, 19)
        .Focus(IDC_HOLIDAY_NAME)
        .Do([](AfxDialogView& v) {
            // The Easter kind stays chosen when the date moves from 21 to 19 April, but its text
            // is rebuilt from the new date, and the weekday label follows.
            EXPECT_EQ(Chosen(v), "2 days before Easter");
            EXPECT_EQ(v.Text(IDC_HOLIDAY_WEEKDAY), "Friday");
        })
        .SetText(IDC_HOLIDAY_NAME, "Good Friday")
        .Click(IDOK);
    Run(dialog);
    EXPECT_TRUE(dialog.IsModified());
    EXPECT_EQ(mothers->GetName(), "Good Friday");
    EXPECT_EQ(mothers->GetKind(), VHoliday::KindFromEaster);
    EXPECT_EQ(mothers->GetValue(), -2);
    // Easter 2020 is 12 April, so an offset of -2 falls on Friday 10 April 2020.
    EXPECT_TRUE(mothers->FallsOn(VDate(10, 4, 2020)));
}

TEST_F(HolidaysTest, CancelChangesNothingAndAnEmptyNameIsRefused)
{
    VHoliday* day = AddHoliday(VDate(17, 5, 2019), "National day", VHoliday::KindEveryYear);
    DlgCtrlHolidays dialog;
    Manager().ClickRow(IDC_HOLIDAYS_LIST, 0).Click(IDC_HOLIDAYS_EDIT).Click(IDOK);
    // 3 June 2019 is the first Monday of June, so the kind list offers "Every 1 Monday in June".
    // OK with an empty name is refused and focus returns to the name, then Cancel must drop the
    // new date and kind as well.
    Editor()
        .SetDate(IDC_HOLIDAY_DATE, 2019, 6, 3)
        .Focus(IDC_HOLIDAY_NAME)
        .Select(IDC_HOLIDAY_KIND, "Every 1 Monday in June")
        .SetText(IDC_HOLIDAY_NAME, "")
        .Click(IDOK)
        .Do([](AfxDialogView&) { EXPECT_EQ(FocusedId(), IDC_HOLIDAY_NAME); })
        .Click(IDCANCEL);
    // Queues the answer for the refusal that the OK with an empty name raises.
    Box("The holiday must have a name.");
    Run(dialog);
    EXPECT_FALSE(dialog.IsModified());
    EXPECT_EQ(day->GetDateTime().GetDate(), VDate(17, 5, 2019));
    EXPECT_EQ(day->GetKind(), VHoliday::KindEveryYear);
    EXPECT_EQ(day->GetName(), "National day");
}

TEST_F(HolidaysTest, ACopyMovesToTheCalendarDateAndRecursFromIt)
{
    AddHoliday(VDate(13, 5, 2019), "Mother's day", VHoliday::KindWeekdayOfMonth, 2);
    DlgCtrlHolidays dialog;
    // Copy and then Insert each open the editor once; the first editor script answers the copy and
    // the second the new holiday.
    Manager().ClickRow(IDC_HOLIDAYS_LIST, 0).Click(IDC_HOLIDAYS_COPY).Key(IDC_HOLIDAYS_LIST, VK_INSERT).Click(IDOK);
    // Enter leaves the name field: the picker keeps its date.
    Editor().SetText(IDC_HOLIDAY_NAME, "Copy").Enter();
    Editor().SetText(IDC_HOLIDAY_NAME, "New year").Click(IDOK);
    Run(dialog);
    // The original, its copy and the inserted holiday.
    ASSERT_EQ(m_holidays.GetCount(), 3);
    const VHoliday* copy = nullptr;
    const VHoliday* created = nullptr;
    for (POSITION pos = m_holidays.GetHeadPosition(); pos;) {
        const auto* holiday = static_cast<const VHoliday*>(VBaseList::RecordAt(m_holidays.GetNext(pos)));
        if (holiday->GetName() == "Copy")
            copy = holiday;
        else if (holiday->GetName() == "New year")
            created = holiday;
    }
    ASSERT_TRUE(copy && created);
    EXPECT_EQ(copy->GetDateTime().GetDate(), VDate(1, 1, 2020));
    EXPECT_EQ(copy->GetKind(), VHoliday::KindWeekdayOfMonth);
    // Wednesday 1 January 2020 is the month's first Wednesday.
    EXPECT_EQ(copy->GetValue(), 1);
    // Value 1 means the first Wednesday of the month; 1 January 2021 is a Friday, so the first
    // Wednesday of January 2021 is the 6th.
    EXPECT_TRUE(copy->FallsOn(VDate(6, 1, 2021)));
    // The copy is given an id of its own rather than left at 0.
    EXPECT_NE(copy->GetID(), 0);
    EXPECT_EQ(created->GetDateTime().GetDate(), VDate(1, 1, 2020));
    // A new holiday starts as a single day on the calendar date.
    EXPECT_EQ(created->GetKind(), VHoliday::KindOnce);
}

TEST_F(HolidaysTest, SortAndSelectionComeBackAndTheTypeOrderRunsFromSingleToYearly)
{
    // The list first shows the names in alphabetical order, so "A yearly" leads; the letters make
    // the type order below easy to read.
    AddHoliday(VDate(17, 5, 2019), "A yearly", VHoliday::KindEveryYear);
    AddHoliday(VDate(13, 5, 2019), "B weekday", VHoliday::KindWeekdayOfMonth, 2);
    AddHoliday(VDate(19, 4, 2019), "C easter", VHoliday::KindFromEaster, -2);
    AddHoliday(VDate(3, 7, 2019), "D once", VHoliday::KindOnce);
    DlgCtrlHolidays first;
    Manager()
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_HOLIDAYS_LIST, 0, 0), "A yearly"); })
        .HeaderClick(IDC_HOLIDAYS_LIST, 1)
        .Do([](AfxDialogView& v) {
            std::vector<CString> names;
            for (int row = 0; row < v.RowCount(IDC_HOLIDAYS_LIST); ++row)
                names.push_back(v.RowText(IDC_HOLIDAYS_LIST, row, 0));
            // Clicking the Type header orders the rows single day, Easter offset, weekday of
            // month, yearly, matching HolidayKindRank.
            EXPECT_EQ(names, (std::vector<CString>{"D once", "C easter", "B weekday", "A yearly"}));
        })
        .ClickRow(IDC_HOLIDAYS_LIST, 1)
        .Click(IDOK);
    Run(first);
    // OK stores the type sort and the selected row 1; the second manager opens from these with "C
    // easter" selected.
    EXPECT_EQ(m_values.GetBool(kHolidaysKey, 1, FALSE), TRUE);
    EXPECT_EQ(m_values.GetInt(kHolidaysKey, 2, 0), 1);

    DlgCtrlHolidays second;
    Manager()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowText(IDC_HOLIDAYS_LIST, 0, 0), "D once");
            EXPECT_EQ(v.SelectedRows(IDC_HOLIDAYS_LIST), std::vector<int>{1});
            EXPECT_EQ(v.Text(IDC_HOLIDAYS_COUNT), "4 holidays, \"C easter\" selected");
        })
        .Click(IDOK);
    Run(second);
}

TEST_F(HolidaysTest, DeletingAsksOnlyAtTheNoviceLevel)
{
    AddHoliday(VDate(17, 5, 2019), "First", VHoliday::KindEveryYear);
    AddHoliday(VDate(18, 5, 2019), "Second", VHoliday::KindEveryYear);
    DlgCtrlHolidays quiet;
    // Without the novice option the Delete key removes the holiday without asking.
    Manager().ClickRow(IDC_HOLIDAYS_LIST, 0).Key(IDC_HOLIDAYS_LIST, VK_DELETE).Click(IDOK);
    Run(quiet);
    EXPECT_EQ(m_holidays.GetCount(), 1);
    EXPECT_TRUE(Boxes().empty());

    m_setup.SetOption(VSetup::OptNoviceUser, TRUE);
    DlgCtrlHolidays asking;
    Manager().ClickRow(IDC_HOLIDAYS_LIST, 0).Click(IDC_HOLIDAYS_DELETE).Click(IDOK);
    // Answering No keeps the only remaining holiday, so the count stays at 1 and the manager
    // reports no change.
    Box("Do you want to delete the holiday?", IDNO);
    Run(asking);
    EXPECT_EQ(m_holidays.GetCount(), 1);
    EXPECT_FALSE(asking.IsModified());
}

} // namespace
