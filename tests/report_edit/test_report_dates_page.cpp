// The date ranges page in a sheet of its own: ranges that share no day, kept in date order.
#include "report/edit/DlgPageReportDates.h"
#include "report/edit/ReportChoicePageIds.h"
#include "tests/report_edit/report_pages_test_support.h"

using namespace report_pages_test;

namespace {

// The warning the page shows when a new or updated range shares a day with a listed one; tests
// queue it on the driver before running the page, and only for the steps that must be refused.
const char* const kOverlap =
    "Overlapping date range. Please check the specified dates with\nthe dates already present in the list.";

// Each test starts from two ranges in 2026, 1 to 10 May and 20 to 31 May, with a gap from 11 to 19
// May, so a range can be placed before, between or after them.
class DatesPageTest : public ReportPageTest {
protected:
    void SetUp() override
    {
        ReportPageTest::SetUp();
        // 1 to 10 May and 20 to 31 May.
        AddRange(1, 5, 10, 5);
        AddRange(20, 5, 31, 5);
        // The page reads and writes the fixture's own arrays through these pointers, so after OK
        // the test checks what the page saved with Ranges().
        m_page.m_pFromDates = &m_from;
        m_page.m_pToDates = &m_to;
        m_page.m_pSetup = &m_doc.GetSetup();
    }
    void AddRange(int d1, int m1, int d2, int m2)
    {
        m_from.Add(VDate(d1, m1, 2026));
        m_to.Add(VDate(d2, m2, 2026));
    }
    // Encodes each range as a pair of day*100+month numbers in list order, e.g. 20 May to 31 May
    // gives {2005, 3105}; the numbers are compared in list order, not sorted, so {106, 206} (1 to
    // 2 June) can rightly follow {2005, 3105}.
    std::vector<std::pair<int, int>> Ranges() const
    {
        std::vector<std::pair<int, int>> ranges;
        for (int i = 0; i < m_from.GetSize(); ++i)
            ranges.push_back({m_from[i].GetDay() * 100 + m_from[i].GetMonth(), m_to[i].GetDay() * 100 + m_to[i].GetMonth()});
        return ranges;
    }
    // Takes day then month like AddRange, but SetDate wants year, month, day, so the arguments are
    // reordered here.
    static void Enter(AfxDialogScript& s, int d1, int m1, int d2, int m2)
    {
        s.SetDate(IDC_DATES_FROM, 2026, m1, d1).SetDate(IDC_DATES_TO, 2026, m2, d2);
    }

    CArray<VDate> m_from;
    CArray<VDate> m_to;
    DlgPageReportDates m_page;
};

TEST_F(DatesPageTest, ANewRangeIsPutInOrderUnlessItSharesADay)
{
    // 11 to 19 May fills the gap; 5 to 15 May overlaps the first range; 1 April to 30 June covers
    // both; 10 to 15 May shares only day 10, so end days count as part of a range; 1 to 2 June
    // lies after both.
    const struct {
        int d1, m1, d2, m2;
        bool accepted;
    } cases[] = {{11, 5, 19, 5, true}, {5, 5, 15, 5, false}, {1, 4, 30, 6, false}, {10, 5, 15, 5, false},
                 {1, 6, 2, 6, true}};
    for (const auto& c : cases) {
        // Each case starts again from the two ranges, so the arrays after the loop show only the
        // last case, 1 to 2 June.
        m_from.RemoveAll();
        m_to.RemoveAll();
        AddRange(1, 5, 10, 5);
        AddRange(20, 5, 31, 5);
        if (!c.accepted)
            m_driver.OnMessageBox(kOverlap);
        // A fresh page for each case, wired to the same arrays.
        DlgPageReportDates page;
        page.m_pFromDates = &m_from;
        page.m_pToDates = &m_to;
        RunPage(page, [&](AfxDialogScript& s) {
            Enter(s, c.d1, c.m1, c.d2, c.m2);
            s.Click(IDC_DATES_ADD).Click(IDOK);
        });
        if (c.accepted) {
            ASSERT_EQ(m_from.GetSize(), 3) << c.d1 << "." << c.m1;
        } else {
            // A refused range leaves the stored ranges as they were, even though the page is
            // closed with OK.
            EXPECT_EQ(Ranges(), (std::vector<std::pair<int, int>>{{105, 1005}, {2005, 3105}})) << c.d1 << "." << c.m1;
        }
    }
    EXPECT_EQ(Ranges(), (std::vector<std::pair<int, int>>{{105, 1005}, {2005, 3105}, {106, 206}}));
}

// 11 to 19 May goes into row 1, between the two ranges; the first column of that row reads "2", a
// 1-based row number.
TEST_F(DatesPageTest, TheRangeBetweenTwoIsListedBetweenThem)
{
    RunPage(m_page, [](AfxDialogScript& s) {
        Enter(s, 11, 5, 19, 5);
        s.Click(IDC_DATES_ADD)
            .Do([](AfxDialogView& v) {
                EXPECT_EQ(v.RowCount(IDC_DATES_LIST), 3);
                EXPECT_EQ(v.RowText(IDC_DATES_LIST, 1, 0), "2");
            })
            .Click(IDOK);
    });
    EXPECT_EQ(Ranges(), (std::vector<std::pair<int, int>>{{105, 1005}, {1105, 1905}, {2005, 3105}}));
}

// A start after the end (15 to 12 June) disables both Add and Edit. Deleting row 0 leaves no row
// selected, so Edit and Delete are disabled again, and after OK only 20 to 31 May is left.
TEST_F(DatesPageTest, FromAfterToCannotBeAddedAndADeleteLeavesNothingSelected)
{
    RunPage(m_page, [](AfxDialogScript& s) {
        Enter(s, 15, 6, 12, 6);
        s.Do([](AfxDialogView& v) {
             EXPECT_FALSE(v.IsEnabled(IDC_DATES_ADD));
             EXPECT_FALSE(v.IsEnabled(IDC_DATES_EDIT));
         })
            .ClickRow(IDC_DATES_LIST, 0)
            .Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDC_DATES_DELETE)); })
            .Click(IDC_DATES_DELETE)
            .Do([](AfxDialogView& v) {
                EXPECT_EQ(v.RowCount(IDC_DATES_LIST), 1);
                EXPECT_TRUE(v.SelectedRows(IDC_DATES_LIST).empty());
                EXPECT_FALSE(v.IsEnabled(IDC_DATES_EDIT));
                EXPECT_FALSE(v.IsEnabled(IDC_DATES_DELETE));
            })
            .Click(IDOK);
    });
    EXPECT_EQ(Ranges(), (std::vector<std::pair<int, int>>{{2005, 3105}}));
}

// Row 1 (20 to 31 May) is put in edit, which relabels Add as "&Update" and Edit as "Cancel &edit".
// 5 to 25 May overlaps 1 to 10 May, so it is refused and the page stays in edit. Moving the start
// to 15 May gives 15 to 25 May, which is accepted and returns the button to "&Add new".
TEST_F(DatesPageTest, AnOverlappingUpdateKeepsTheOldRangeAndTheEdit)
{
    m_driver.OnMessageBox(kOverlap);
    RunPage(m_page, [](AfxDialogScript& s) {
        s.ClickRow(IDC_DATES_LIST, 1).Click(IDC_DATES_EDIT).Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_DATES_ADD), "&Update");
            EXPECT_EQ(v.Text(IDC_DATES_EDIT), "Cancel &edit");
        });
        Enter(s, 5, 5, 25, 5);
        s.Click(IDC_DATES_ADD)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_DATES_ADD), "&Update"); })
            .SetDate(IDC_DATES_FROM, 2026, 5, 15)
            .Click(IDC_DATES_ADD)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_DATES_ADD), "&Add new"); })
            .Click(IDOK);
    });
    EXPECT_EQ(Ranges(), (std::vector<std::pair<int, int>>{{105, 1005}, {1505, 2505}}));
}

// The update replaces the range in edit, whichever row was clicked meanwhile.
TEST_F(DatesPageTest, AnUpdateReplacesTheRangeInEditNotTheClickedOne)
{
    // Row 0 is in edit; clicking row 1 afterwards keeps "&Update", keeps Delete disabled, and the
    // update writes 2 to 9 May over row 0.
    RunPage(m_page, [](AfxDialogScript& s) {
        s.ClickRow(IDC_DATES_LIST, 0).Click(IDC_DATES_EDIT);
        Enter(s, 2, 5, 9, 5);
        s.ClickRow(IDC_DATES_LIST, 1)
            .Do([](AfxDialogView& v) {
                EXPECT_EQ(v.Text(IDC_DATES_ADD), "&Update");
                EXPECT_FALSE(v.IsEnabled(IDC_DATES_DELETE));
            })
            .Click(IDC_DATES_ADD)
            .Click(IDOK);
    });
    EXPECT_EQ(Ranges(), (std::vector<std::pair<int, int>>{{205, 905}, {2005, 3105}}));
}

} // namespace
