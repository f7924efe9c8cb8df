// The calendar drawn: a month with a few entries rendered offscreen and looked at where the page's
// parts must show their colours: the weekday row, the days of the month and of its neighbours, the
// selection, a bookmark, marks, the training-time bars, a daily-feeling bar and the week cells.
#include <QColor>
#include <QImage>

#include <cstdlib>

#include "app/CChildFrame.h"
#include "log/VGeneralNote.h"
#include "tests/support/calendar_test_support.h"

using calendar_test::AddDated;
using calendar_test::AddTraining;

namespace {

class CalendarDrawTest : public calendar_test::CalendarViewTest {
protected:
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        OpenWindow();
    }

    // The size of a text in one of the view option's fonts, as the view measures it.
    CSize TextSize(int font, const char* text)
    {
        CClientDC dc(m_view);
        CFont created;
        created.CreateFontIndirect(&Option().GetFonts()[font]);
        CFont* old = dc.SelectObject(&created);
        CSize size = dc.GetTextExtent(text);
        dc.SelectObject(old);
        return size;
    }
    // The rendering goes to the folder that KIRO_SCREENSHOT_DIR names, when it is set.
    static void KeepScreenshot(const QImage& image, const char* name)
    {
        if (const char* folder = std::getenv("KIRO_SCREENSHOT_DIR"))
            image.save(QString::fromUtf8(folder) + "/" + name);
    }
};

QColor Colour(COLORREF colour) { return QColor(GetRValue(colour), GetGValue(colour), GetBValue(colour)); }

// How many pixels of the box come close to the colour.
int CountNear(const QImage& image, const CRect& box, COLORREF colour)
{
    const QColor wanted = Colour(colour);
    int count = 0;
    for (int y = box.top; y < box.bottom; ++y)
        for (int x = box.left; x < box.right; ++x) {
            QColor c = image.pixelColor(x, y);
            if (std::abs(c.red() - wanted.red()) + std::abs(c.green() - wanted.green()) +
                    std::abs(c.blue() - wanted.blue()) < 90)
                ++count;
        }
    return count;
}

TEST_F(CalendarDrawTest, AMonthWithEntriesShowsThePartsOfThePage)
{
    Option().SetFlag(VViewOption::FlagWeeklySummary, TRUE);
    Option().SetFlag(VViewOption::FlagTrainingBars, TRUE);
    Option().SetFlag(VViewOption::FlagDailyFeelings, TRUE);
    Ride(VDate(5, 11, 2018), 7200, 60);   // the longest day of the month
    Ride(VDate(6, 11, 2018), 3600, 25);
    AddTraining<VEntryRunning>(m_doc->GetRunningEntryList(), VDate(6, 11, 2018), 1800, 6);
    AddTraining<VEntryRunning>(m_doc->GetRunningEntryList(), VDate(15, 11, 2018), 2700, 9);
    Ride(VDate(22, 11, 2018), 5400, 45);
    AddDated<VGeneralNote>(m_doc->GetGeneralNoteList(), VDate(8, 11, 2018));
    AddDated<VDailyFeeling>(m_doc->GetDailyFeelingList(), VDate(12, 11, 2018))->SetFeeling(7);
    m_doc->GetBookmarks().Add(VDate(20, 11, 2018));
    Refresh();
    QImage image = Render();
    KeepScreenshot(image, "calendar.png");

    const CCalendarMonth& page = m_view->GetPage();
    const COLORREF white = RGB(255, 255, 255);
    auto at = [&](int x, int y) { return image.pixelColor(x, y); };

    // The frame of the page: the weekday row with its separators, the days of the neighbouring
    // months, an empty day, the week cells, the title's shadow and the summary line.
    const CRect header = page.GetHeaderRect();
    EXPECT_EQ(at(header.left + 2, header.top + 2), Colour(RGB(255, 255, 0)));
    EXPECT_EQ(at(header.left + page.GetColumnWidth(), header.top + 2), Colour(RGB(0, 0, 0)));
    EXPECT_EQ(at(CentreOf(page.GetDay(0)).x, CentreOf(page.GetDay(0)).y), Colour(RGB(166, 202, 240)));
    EXPECT_EQ(at(CentreOf(Cell(21)).x, CentreOf(Cell(21)).y), Colour(white));
    EXPECT_EQ(at(CentreOf(page.GetWeek(0)).x, CentreOf(page.GetWeek(0)).y), Colour(RGB(224, 224, 224)));
    EXPECT_GT(CountNear(image, CRect(0, 0, header.right, header.top), RGB(192, 192, 224)), 0);
    const CRect summary = page.GetSummaryRect();
    EXPECT_GT(CountNear(image, CRect(summary.left + 5, summary.top + 1, summary.left + 100, summary.bottom - 1),
                        Option().GetColour(1)),
              0);

    // Day numbers: red on Sundays only; a bookmark's background right of the number.
    const CSize number = TextSize(VViewOption::FontDates, "20");
    auto numberBox = [&](int day) {
        const CRect r = Cell(day).GetRect();
        return CRect(r.left + 4, r.top + 3, r.left + 4 + number.cx, r.top + 3 + number.cy);
    };
    EXPECT_GT(CountNear(image, numberBox(18), RGB(255, 0, 0)), 0);
    EXPECT_EQ(CountNear(image, numberBox(19), RGB(255, 0, 0)), 0);
    const CPoint besideNumber(number.cx + 4, number.cy / 2);
    EXPECT_EQ(at(numberBox(20).left + besideNumber.x, numberBox(20).top + besideNumber.y), Colour(RGB(0, 224, 224)));
    EXPECT_EQ(at(numberBox(21).left + besideNumber.x, numberBox(21).top + besideNumber.y), Colour(white));

    // The selected day's red frame, two pixels wide, inside the grid line.
    const CRect selected = Cell(14).GetRect();
    const int middle = selected.CenterPoint().y;
    EXPECT_EQ(at(selected.left + 1, middle), Colour(RGB(255, 0, 0)));
    EXPECT_EQ(at(selected.left + 2, middle), Colour(RGB(255, 0, 0)));
    EXPECT_EQ(at(selected.left + 3, middle), Colour(white));
    EXPECT_EQ(at(Cell(15).GetRect().left + 2, middle), Colour(white));

    // The note's mark stands 17 pixels left of the right edge, 5 below the top.
    auto markBox = [&](int day) {
        const CRect r = Cell(day).GetRect();
        return CRect(r.right - 17, r.top + 5, r.right - 4, r.top + 17);
    };
    EXPECT_LT(CountNear(image, markBox(8), white), markBox(8).Width() * markBox(8).Height());
    EXPECT_EQ(CountNear(image, markBox(9), white), markBox(9).Width() * markBox(9).Height());

    // Training-time bars, framed, between 3 + bar height and 3 pixels above the bottom: the
    // longest day fills the cell's width less 7 pixels; the next day's ride and run share half
    // and a quarter of it.
    const int barHeight = Option().GetBarHeight();
    const CRect longest = Cell(5).GetRect();
    const int barY = longest.bottom - 3 - barHeight / 2;
    EXPECT_EQ(at(longest.left + 6, barY), Colour(Option().GetColour(1)));
    EXPECT_EQ(at(longest.right - 4, barY), Colour(RGB(0, 0, 0)));
    EXPECT_EQ(at(longest.right - 2, barY), Colour(white));
    EXPECT_EQ(at(longest.left + 6, longest.bottom - 3 - barHeight - 1), Colour(white));
    const CRect shared = Cell(6).GetRect();
    const int rideEnd = shared.left + 4 + (shared.Width() - 7) / 2;
    const int runEnd = rideEnd + (shared.Width() - 7) / 4;
    EXPECT_EQ(at(rideEnd - 2, barY), Colour(Option().GetColour(1)));
    EXPECT_EQ(at(rideEnd + 2, barY), Colour(Option().GetColour(2)));
    EXPECT_EQ(at(runEnd + 2, barY), Colour(white));
    // The week of that day holds the month's longest week.
    EXPECT_EQ(at(page.GetWeek(1).GetRect().right - 4, barY), Colour(RGB(0, 0, 0)));

    // The daily feeling of 7: a bar 4 pixels wide, 8 from the right edge, 79 percent of the
    // height the number and the training bar leave.
    const CRect felt = Cell(12).GetRect();
    const int feelingBottom = felt.bottom - barHeight - 4;
    const int feelingHeight = 79 * (felt.Height() - number.cy - barHeight - 4) / 100;
    EXPECT_EQ(at(felt.right - 6, feelingBottom - 1), Colour(RGB(255, 192, 192)));
    EXPECT_EQ(at(felt.right - 6, feelingBottom - feelingHeight + 1), Colour(RGB(255, 192, 192)));
    EXPECT_EQ(at(felt.right - 6, feelingBottom - feelingHeight - 2), Colour(white));
    EXPECT_EQ(at(felt.right - 9, feelingBottom - 1), Colour(white));
}

TEST_F(CalendarDrawTest, ACellTooSmallForItsSportsShowsTheOverflowSign)
{
    Ride(VDate(6, 11, 2018), 3600);
    AddTraining<VEntryRunning>(m_doc->GetRunningEntryList(), VDate(6, 11, 2018), 1800);
    Refresh();
    m_child->MoveWindow(0, 0, CChildFrame::kMinWidth, CChildFrame::kMinHeight);
    QImage image = Render();

    // The day number fits, no sport line does.
    const CSize number = TextSize(VViewOption::FontDates, "6");
    const CRect full = Cell(6).GetRect();
    ASSERT_LT(number.cy + 2, full.Height());
    ASSERT_GT(full.top + 3 + 2 * number.cy, full.bottom);
    auto overflowBox = [&](int day) {
        const CRect r = Cell(day).GetRect();
        return CRect(r.left + 4 + number.cx + 6, r.top + 5, r.left + 4 + number.cx + 6 + 13, r.top + 5 + 12);
    };
    const int boxPixels = overflowBox(6).Width() * overflowBox(6).Height();
    EXPECT_LT(CountNear(image, overflowBox(6), RGB(255, 255, 255)), boxPixels);
    EXPECT_EQ(CountNear(image, overflowBox(7), RGB(255, 255, 255)), boxPixels);
    // No sport picture under the number.
    const CRect pictures(full.left + 4, full.top + 2 + number.cy, full.left + 16, full.bottom - 1);
    EXPECT_EQ(CountNear(image, pictures, RGB(255, 255, 255)), pictures.Width() * pictures.Height());
}

} // namespace
