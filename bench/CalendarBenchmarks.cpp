// The calendar's month page on the sample: filling it from the database and drawing it into an
// image of a window's size, for the busiest month and for all twelve months of its year, with
// everything the view options can show switched on. The floor is the same page of an empty
// database: the grid, the dates and the titles without a record to count or mark.
#include <QImage>
#include <QPainter>

#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>

#include "calendar/CCalendarPage.h"
#include "calendar/CalendarFill.h"
#include "bench/BenchSupport.h"

using namespace kiro_bench;

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 800;
// The view keeps a header line above the page and the summary line below it.
constexpr int kHeaderLine = 24;
constexpr int kSummaryLine = 20;

// A database, its view option and a page drawn as the calendar view draws it.
struct XCalendar {
    explicit XCalendar(std::unique_ptr<CKiroDoc> document) : doc(std::move(document)), image(kWidth, kHeight, QImage::Format_ARGB32_Premultiplied)
    {
        option = doc->GetViewOptionList().GetCurrentOption();
        for (int flag : {VViewOption::FlagWeeklySummary, VViewOption::FlagTrainingBars, VViewOption::FlagDailyFeelings,
                         VViewOption::FlagMarkEaster, VViewOption::FlagMarkBirthday})
            option->SetFlag(flag, TRUE);
        const LOGFONT* logFonts = option->GetFonts();
        for (int i = 0; i < VViewOption::kFonts; ++i)
            fonts[i].CreateFontIndirect(&logFonts[i]);
        page.SetFonts(&fonts[VViewOption::FontDayNames], &fonts[VViewOption::FontDates],
                      &fonts[VViewOption::FontTrainingData]);
        gridPen.CreatePen(PS_SOLID, 0, RGB(0, 0, 0));
        brushes[0].CreateSolidBrush(RGB(255, 255, 0));
        brushes[1].CreateSolidBrush(RGB(255, 255, 255));
        brushes[2].CreateSolidBrush(RGB(166, 202, 240));
        page.SetGridPen(&gridPen);
        page.SetBrushes(&brushes[0], &brushes[1], &brushes[2]);
        page.SetColours(RGB(0, 0, 0), RGB(0, 0, 0), RGB(255, 0, 0));
        page.SetSelectList(&doc->GetSelectList());
    }

    // Fills the page of the date's month and draws it over the whole image.
    void Show(const VDate& date)
    {
        FillCalendarMonth(page, *doc, *option, date);
        page.Select(date.GetDay());
        image.fill(Qt::white);
        QPainter painter(&image);
        CDC dc(&painter);
        dc.SetBkMode(TRANSPARENT);
        page.Layout(CRect(0, kHeaderLine, kWidth, kHeight - kSummaryLine));
        page.Draw(&dc);
    }

    // The entries the page counted in its month.
    int CountedEntries() const
    {
        int count = 0;
        for (int sport = 1; sport <= CCalendarMonth::kSports; ++sport)
            count += page.GetTotal(sport).GetSportCount(sport);
        return count;
    }

    std::unique_ptr<CKiroDoc> doc;
    VViewOption* option = nullptr;
    CCalendarMonth page;
    CFont fonts[VViewOption::kFonts];
    CPen gridPen;
    CBrush brushes[3];
    QImage image;
};

// The sample's calendar and an empty database's, made on first use.
struct XCalendars {
    explicit XCalendars(XBench& bench) : bench(bench) {}

    XCalendar& Sample()
    {
        if (!sample) {
            auto doc = std::make_unique<CKiroDoc>();
            if (!doc->OnOpenDocument(bench.GetSamplePath().c_str()))
                throw std::runtime_error("the sample database does not open");
            FindBusiestMonth(*doc);
            sample = std::make_unique<XCalendar>(std::move(doc));
        }
        return *sample;
    }
    XCalendar& Empty()
    {
        Sample();
        if (!empty) {
            // A new database as the wizard makes it, answered without a dialog.
            std::unique_ptr<CKiroDoc> doc = std::make_unique<CSampleDoc>();
            if (!doc->OnNewDocument())
                throw std::runtime_error("the empty database could not be made");
            empty = std::make_unique<XCalendar>(std::move(doc));
        }
        return *empty;
    }

    // The month with the most training entries, and how many it has.
    void FindBusiestMonth(CKiroDoc& doc)
    {
        std::map<int, int> perMonth;
        for (int sport = 1; sport < CKiroDoc::kSportTypes; ++sport) {
            VEntryList& entries = *doc.GetEntryList(sport);
            for (POSITION pos = entries.GetHeadPosition(); pos;) {
                const VDate& date = VEntryList::EntryAt(entries.GetNext(pos))->GetDateTime().GetDate();
                ++perMonth[date.GetYear() * 12 + date.GetMonth() - 1];
            }
        }
        for (const auto& [month, count] : perMonth)
            if (count > busiestCount) {
                busiestCount = count;
                busiest = VDate(15, month % 12 + 1, month / 12);
            }
    }

    XBench& bench;
    std::unique_ptr<XCalendar> sample;
    std::unique_ptr<XCalendar> empty;
    VDate busiest;
    int busiestCount = 0;
};

void MeasureMonth(benchmark::State& state, XCalendar& calendar, const VDate& date, int expected)
{
    for (auto _ : state)
        calendar.Show(date);
    if (expected >= 0)
        Check(state, calendar.CountedEntries() == expected,
              "the page counted " + std::to_string(calendar.CountedEntries()) + " entries, not " + std::to_string(expected));
    state.SetLabel(std::string(date.Format("%M/%Y").GetString()));
    // The page as drawn goes to the folder that KIRO_SCREENSHOT_DIR names, when it is set.
    if (const char* folder = std::getenv("KIRO_SCREENSHOT_DIR"))
        calendar.image.save(QString::fromUtf8(folder) + (expected > 0 ? "/busiest-month.png" : "/empty-month.png"));
}

void MeasureYear(benchmark::State& state, XCalendar& calendar, int year)
{
    for (auto _ : state)
        for (int month = 1; month <= 12; ++month)
            calendar.Show(VDate(15, month, year));
    state.SetLabel(std::to_string(year));
}

void RegisterCalendarBenchmarks(XBench& bench)
{
    auto calendars = std::make_shared<XCalendars>(bench);
    bench.Register({"Fill and draw the busiest month", "the same month of an empty database",
                    [calendars](benchmark::State& s) {
                        XCalendar& sample = calendars->Sample();
                        MeasureMonth(s, sample, calendars->busiest, calendars->busiestCount);
                    },
                    [calendars](benchmark::State& s) {
                        XCalendar& empty = calendars->Empty();
                        MeasureMonth(s, empty, calendars->busiest, 0);
                    },
                    {XGoal::time, 20, 0}});
    bench.Register({"Fill and draw the twelve months of its year", "the same year of an empty database",
                    [calendars](benchmark::State& s) {
                        XCalendar& sample = calendars->Sample();
                        MeasureYear(s, sample, calendars->busiest.GetYear());
                    },
                    [calendars](benchmark::State& s) {
                        XCalendar& empty = calendars->Empty();
                        MeasureYear(s, empty, calendars->busiest.GetYear());
                    },
                    {XGoal::time, 12 * 20, 0}});
}

} // namespace

KIRO_BENCH_MAIN(RegisterCalendarBenchmarks)
