// The range criteria of the training entry selection: date, temperature, two values and heart-rate
// data, run directly and from their buttons.
#include "gui/afxcmn.h"
#include "log/VEntryBiking.h"
#include "res/ui/KiroResourceIds.h"
#include "select/DlgSelectEntries.h"
#include "select/DlgSelectOnDate.h"
#include "tests/app/calendar_test_support.h"

using namespace calendar_test;

namespace {

// Tests the date range of the training entry selection, both through the date dialog alone and
// through the selection dialog's date button. Each test first queues scripts for its dialogs and
// message boxes on the driver. Only then does it run the dialog with DoModal or send the select
// command, and the queued steps play out in order inside that modal run. The fixture opens a
// calendar holding three rides and one run. Its helpers set and read the selection flags of the
// biking list only.
constexpr UINT kDate = 1020;

// The date a picker of the running dialog shows.
VDate Shown(AfxDialogView& v, UINT id)
{
    COleDateTime time;
    // Only the day, month and year of the picker's time are kept, so the time of day never affects
    // a comparison.
    static_cast<CDateTimeCtrl*>(v.Control(id))->GetTime(time);
    return VDate(time.GetDay(), time.GetMonth(), time.GetYear());
}

// Rides on 7, 8 and 13 May 2018 and a run on 9 May; today is 14 November 2018.
class SelectRangesTest : public CalendarViewTest {
protected:
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        OpenWindow();
        Ride(VDate(7, 5, 2018));
        Ride(VDate(8, 5, 2018));
        Ride(VDate(13, 5, 2018));
        // The run goes into the running list, which Selected never reads, so it can never appear
        // among the selected ids.
        AddTraining<VEntryRunning>(m_doc->GetRunningEntryList(), VDate(9, 5, 2018), 1800, 5);
        Refresh();
    }

    VEntryList& Rides() { return m_doc->GetBikingEntryList(); }
    std::vector<WORD> Selected() const
    {
        std::vector<WORD> ids;
        const VEntryList& list = m_doc->GetBikingEntryList();
        for (POSITION pos = list.GetHeadPosition(); pos;) {
            const VEntry* entry = VEntryList::EntryAt(list.GetNext(pos));
            if (entry->IsSelected())
                ids.push_back(entry->GetID());
        }
        return ids;
    }
    void SelectIds(std::initializer_list<WORD> ids)
    {
        // Clearing every ride first means only the listed ids end up selected.
        Rides().SelectAll(0);
        for (WORD id : ids)
            Rides().GetByID(id)->SetSelected(1);
    }
    AfxDialogScript& OnSelection() { return m_driver->OnDialog(IDD_SELECT_ENTRIES); }
    void Run() { m_driver->SendCommand(Frame(), ID_DATA_SELECT_ENTRIES); }
};

// ---- date

TEST_F(SelectRangesTest, DatesMustBeInOrderAndTheButtonsCopyOneIntoTheOther)
{
    DlgSelectOnDate dialog;
    m_driver->OnDialog(IDD_SELECT_ON_DATE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Select on date");
            // A From date of 1800 stands for none: the picker stays on today.
            EXPECT_EQ(Shown(v, IDC_DATE_FROM), VDate(14, 11, 2018));
            EXPECT_EQ(Shown(v, IDC_DATE_TO), VDate(14, 11, 2018));
        })
        .SetDate(IDC_DATE_FROM, 2018, 5, 13)
        .SetDate(IDC_DATE_TO, 2018, 5, 8)
        .Click(IDOK)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Window()->GetFocus(), v.Control(IDC_DATE_FROM)); })
        .Click(IDC_DATE_COPY_UP)
        .Do([](AfxDialogView& v) { EXPECT_EQ(Shown(v, IDC_DATE_FROM), VDate(8, 5, 2018)); })
        .SetDate(IDC_DATE_FROM, 2018, 5, 1)
        .Click(IDC_DATE_COPY_DOWN)
        .Do([](AfxDialogView& v) { EXPECT_EQ(Shown(v, IDC_DATE_TO), VDate(1, 5, 2018)); })
        .SetDate(IDC_DATE_TO, 2018, 6, 30)
        .Click(IDOK);
    // The first OK, with From 13 May after To 8 May, raises this message and keeps the dialog open
    // with the focus on the From picker. Only the last OK, for 1 May to 30 June, closes it.
    m_driver->OnMessageBox("From/To date mismatch.");
    ASSERT_EQ(dialog.DoModal(), IDOK);
    EXPECT_EQ(dialog.m_dateFrom, VDate(1, 5, 2018));
    EXPECT_EQ(dialog.m_dateTo, VDate(30, 6, 2018));
}

TEST_F(SelectRangesTest, GivenDatesCaptionAndACancelThatKeepsThem)
{
    DlgSelectOnDate dialog;
    dialog.m_pszCaption = "Select period";
    dialog.m_nDateFormat = KiroDateTimeCtrl::PartDay | KiroDateTimeCtrl::PartMonth;
    dialog.m_dateFrom = VDate(2, 3, 1901);
    dialog.m_dateTo = VDate(4, 3, 2017);
    m_driver->OnDialog(IDD_SELECT_ON_DATE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Select period");
            EXPECT_EQ(Shown(v, IDC_DATE_FROM), VDate(2, 3, 1901));
            EXPECT_EQ(Shown(v, IDC_DATE_TO), VDate(4, 3, 2017));
            // With only the day and month parts in the format, the To field shows no year even
            // though its date is in 2017.
            EXPECT_FALSE(v.Text(IDC_DATE_TO).Find("2017") >= 0);
        })
        .SetDate(IDC_DATE_FROM, 2016, 1, 1)
        .Click(IDCANCEL);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    // Cancel leaves the members as they were given, although the From picker was moved to 2016.
    EXPECT_EQ(dialog.m_dateFrom, VDate(2, 3, 1901));
}

TEST_F(SelectRangesTest, TheDateButtonAddsTheDaysInOrModeAndKeepsThemInAndMode)
{
    SelectIds({1});
    AfxDialogScript& dialog = OnSelection();
    dialog.Click(kDate);
    m_driver->OnDialog(IDD_SELECT_ON_DATE).SetDate(IDC_DATE_FROM, 2018, 5, 8).SetDate(IDC_DATE_TO, 2018, 5, 13).Click(IDOK);
    // In Or mode, the 8–13 May range adds rides 2 and 3 to ride 1, which was already selected,
    // giving 3.
    dialog.Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_SELECT_SELECTED), "3"); });
    dialog.Click(IDC_SELECT_AND_MODE).Click(kDate);
    m_driver->OnDialog(IDD_SELECT_ON_DATE).SetDate(IDC_DATE_FROM, 2018, 5, 1).SetDate(IDC_DATE_TO, 2018, 5, 8).Click(IDOK);
    dialog.Click(IDOK);
    Run();
    // In And mode, 1–8 May keeps only the selected rides within it, 7 and 8 May; the 13 May ride
    // drops out.
    EXPECT_EQ(Selected(), (std::vector<WORD>{1, 2}));
}

} // namespace
