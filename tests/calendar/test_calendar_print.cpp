// Printing the calendar: the print database dialog's page count, month lists and choices, and
// print runs of several months, one landscape page each, filled by the printer view option.
#include <QImage>
#include <fstream>
#include <iterator>
#include <sstream>

#include "app/CChildFrame.h"
#include "calendar/CalendarIds.h"
#include "app/DlgPrintDocument.h"
#include "res/ui/KiroResourceIds.h"
#include "tests/support/calendar_test_support.h"

namespace {

// ---- the dialog

class PrintDatabaseDialogTest : public app_test::AppTest {
protected:
    // Runs the dialog on the dates with the script the test queued.
    INT_PTR Run(const VDate& first, const VDate& last, const VDate& viewDate, BOOL preserve = FALSE)
    {
        // The dates and the scaling flag are set before DoModal because the dialog's first state
        // (year list, month list, selection, preserve box) already reflects them when the queued
        // script's first step runs.
        m_dialog.SetDates(first, last, viewDate);
        m_dialog.SetPreserveScaling(preserve);
        return m_dialog.DoModal();
    }
    // Builds a vector of CString from C strings, so the lists read from a control compare directly
    // with EXPECT_EQ.
    static std::vector<CString> Texts(std::initializer_list<const char*> texts) { return {texts.begin(), texts.end()}; }

    // One dialog object per test. After DoModal returns, the getters read what it kept, and later
    // runs in the same test reuse it.
    DlgPrintDocument m_dialog;
};

// These are the controls of the range choice. The first test expects them disabled with "current
// page" and "all", and enabled only while the range button is checked.
const UINT kRangeControls[] = {IDC_PRINT_YEAR_LABEL, IDC_PRINT_YEAR,  IDC_PRINT_MONTH_LABEL, IDC_PRINT_MONTH,
                               IDC_PRINT_PAGES_LABEL, IDC_PRINT_PAGES, IDC_PRINT_PAGES_SPIN};

// March 3 to May 20 2018 covers three months, so the total reads three pages, one per month. The
// view date in April is the current page.
TEST_F(PrintDatabaseDialogTest, OpensOnTheCurrentPageWithTheTotalOfMonths)
{
    // The script is queued before Run; the driver plays its steps in order once the dialog opens.
    m_driver->OnDialog(IDD_PRINT_DOCUMENT)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Print database");
            EXPECT_EQ(v.Checked(IDC_PRINT_CURRENT), BST_CHECKED);
            EXPECT_EQ(v.Text(IDC_PRINT_TOTAL), "(3 pages)");
            EXPECT_EQ(v.Items(IDC_PRINT_YEAR), Texts({"2018"}));
            EXPECT_EQ(v.Items(IDC_PRINT_MONTH), Texts({"March", "April", "May"}));
            // Index 1 is April, the view date's month, in a list that starts at the first entry's
            // month, March.
            EXPECT_EQ(v.Selection(IDC_PRINT_MONTH), 1);
            EXPECT_EQ(v.Text(IDC_PRINT_PAGES), "1");
            // Checked because Run passed TRUE for preserve.
            EXPECT_EQ(v.Checked(IDC_PRINT_PRESERVE), BST_CHECKED);
            for (UINT id : kRangeControls)
                EXPECT_FALSE(v.IsEnabled(id)) << id;
        })
        .Check(IDC_PRINT_RANGE)
        .Do([](AfxDialogView& v) {
            for (UINT id : kRangeControls)
                EXPECT_TRUE(v.IsEnabled(id)) << id;
        })
        .Check(IDC_PRINT_ALL)
        .Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_PRINT_MONTH)); })
        .Check(IDC_PRINT_CURRENT)
        .Check(IDC_PRINT_PRESERVE, BST_UNCHECKED)
        .Click(IDOK);
    // Entries from March to May; the calendar shows April.
    ASSERT_EQ(Run(VDate(3, 3, 2018), VDate(20, 5, 2018), VDate(9, 4, 2018), TRUE), IDOK);
    // The total stays three whatever choice is made.
    EXPECT_EQ(m_dialog.GetTotalPages(), 3);
    EXPECT_EQ(m_dialog.GetYear(), 2018);
    EXPECT_EQ(m_dialog.GetMonth(), 4);
    // The current page choice gives one page of the view's year and month.
    EXPECT_EQ(m_dialog.GetPages(), 1);
    // Unchecking the box overrides the TRUE that Run passed in.
    EXPECT_FALSE(m_dialog.GetPreserveScaling());
}

// November 2017 to February 2018 spans two years and four months.
TEST_F(PrintDatabaseDialogTest, TheMonthListFollowsTheChosenYear)
{
    m_driver->OnDialog(IDD_PRINT_DOCUMENT)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_PRINT_TOTAL), "(4 pages)");
            EXPECT_EQ(v.Items(IDC_PRINT_YEAR), Texts({"2017", "2018"}));
            // 2017 lists only November and December, from the first entry's month to the year's
            // end. Index 0 is November, the view date's month.
            EXPECT_EQ(v.Items(IDC_PRINT_MONTH), Texts({"November", "December"}));
            EXPECT_EQ(v.Selection(IDC_PRINT_MONTH), 0);
        })
        .Check(IDC_PRINT_RANGE)
        .Select(IDC_PRINT_YEAR, "2018")
        .Do([](AfxDialogView& v) {
            // Choosing 2018 rebuilds the list up to the last entry's month, February, and clears
            // the selection (-1), so a month must be picked again.
            EXPECT_EQ(v.Items(IDC_PRINT_MONTH), Texts({"January", "February"}));
            EXPECT_EQ(v.Selection(IDC_PRINT_MONTH), -1);
        })
        .Select(IDC_PRINT_MONTH, "February")
        .SetText(IDC_PRINT_PAGES, "2")
        .Click(IDOK);
    // Entries from November to February of the next year; the calendar shows November.
    ASSERT_EQ(Run(VDate(12, 11, 2017), VDate(2, 2, 2018), VDate(30, 11, 2017)), IDOK);
    EXPECT_EQ(m_dialog.GetYear(), 2018);
    EXPECT_EQ(m_dialog.GetMonth(), 2);
    EXPECT_EQ(m_dialog.GetPages(), 2);

    // A second run on the same dialog: "all" starts at the first entry's year and month and prints
    // every month, four pages.
    m_driver->OnDialog(IDD_PRINT_DOCUMENT).Check(IDC_PRINT_ALL).Click(IDOK);
    ASSERT_EQ(Run(VDate(12, 11, 2017), VDate(2, 2, 2018), VDate(30, 11, 2017)), IDOK);
    EXPECT_EQ(m_dialog.GetYear(), 2017);
    EXPECT_EQ(m_dialog.GetMonth(), 11);
    EXPECT_EQ(m_dialog.GetPages(), 4);
}

TEST_F(PrintDatabaseDialogTest, ThePagesFieldKeepsToTheMonthsThereAre)
{
    struct Case {
        const char* typed;   // null: two steps up the spin
        int pages;
    };
    // Four months are available from November 2017. "04" reads as 4, while "5" is over the limit
    // and falls back to 1 rather than being cut to 4. An empty field also gives 1. Two spin steps
    // up from 1 give 3.
    const Case cases[] = {{"4", 4}, {"04", 4}, {"5", 1}, {"", 1}, {nullptr, 3}};
    for (const Case& c : cases) {
        // Labels any failure with the typed text, or "spin" for the case without text.
        SCOPED_TRACE(c.typed ? c.typed : "spin");
        // The script is kept by reference so that the typed text or the spin step can be appended
        // after the shared steps.
        AfxDialogScript& script = m_driver->OnDialog(IDD_PRINT_DOCUMENT)
                                      .Do([](AfxDialogView& v) {
                                          // The pages field must be a CRangeEdit, and the open
                                          // dialog must render to a non-empty image.
                                          EXPECT_NE(dynamic_cast<CRangeEdit*>(v.Control(IDC_PRINT_PAGES)), nullptr);
                                          EXPECT_FALSE(v.Render().isNull());
                                      })
                                      .Check(IDC_PRINT_RANGE);
        if (c.typed)
            script.SetText(IDC_PRINT_PAGES, c.typed);
        else
            script.Spin(IDC_PRINT_PAGES_SPIN, 2);
        script.Click(IDOK);
        // Four months, November to February.
        ASSERT_EQ(Run(VDate(12, 11, 2017), VDate(2, 2, 2018), VDate(30, 11, 2017)), IDOK);
        // The same dialog object serves every case.
        EXPECT_EQ(m_dialog.GetPages(), c.pages);
    }
}

// With the view in June 2018, picking 2017 leaves no month selected. OK is refused and the dialog
// stays open, so only Cancel ends it.
TEST_F(PrintDatabaseDialogTest, ARangeNeedsAMonthToStartFrom)
{
    // The calendar's year has no month between the first and the last entry.
    m_driver->OnDialog(IDD_PRINT_DOCUMENT)
        .Check(IDC_PRINT_RANGE)
        .Select(IDC_PRINT_YEAR, "2017")
        .Click(IDOK)
        .Do([](AfxDialogView& v) { EXPECT_TRUE(v.Window()->IsWindowVisible()); })
        .Click(IDCANCEL);
    EXPECT_EQ(Run(VDate(12, 11, 2017), VDate(2, 2, 2018), VDate(30, 6, 2018)), IDCANCEL);
    // No month was ever taken, so the month reads 0.
    EXPECT_EQ(m_dialog.GetMonth(), 0);
}

// The last date lies before the first, so no year qualifies. The months still run from November to
// December, and the total is one page.
TEST_F(PrintDatabaseDialogTest, ADatabaseWithoutEntriesPrintsTheCurrentMonth)
{
    // Without entries the first date is today and the last one 1 January 1962: no year to
    // choose, the months from the first date's to the end of the calendar's year.
    m_driver->OnDialog(IDD_PRINT_DOCUMENT)
        .Do([](AfxDialogView& v) {
            EXPECT_TRUE(v.Items(IDC_PRINT_YEAR).empty());
            EXPECT_EQ(v.Items(IDC_PRINT_MONTH), Texts({"November", "December"}));
            EXPECT_EQ(v.Text(IDC_PRINT_TOTAL), "(1 pages)");
        })
        .Check(IDC_PRINT_ALL)
        .Click(IDOK);
    // "All" on an empty database prints one page of the first date's month.
    ASSERT_EQ(Run(VDate(14, 11, 2018), VDate(1, 1, 1962), VDate(14, 11, 2018)), IDOK);
    EXPECT_EQ(m_dialog.GetYear(), 2018);
    EXPECT_EQ(m_dialog.GetMonth(), 11);
    EXPECT_EQ(m_dialog.GetPages(), 1);
}

// ---- print runs

// The calendar view noting the month and the weekly column of every page it prints.
class XPrintProbeView : public CKiroView {
    // Lets RUNTIME_CLASS(XPrintProbeView) in the test's document template create this view.
    DECLARE_DYNCREATE(XPrintProbeView)
public:
    // One record per printed page. The defaulted == lets whole vectors of them compare with
    // EXPECT_EQ.
    struct XPrinted {
        int year;
        int month;
        BOOL weeklyColumn;
        bool operator==(const XPrinted&) const = default;
    };
    void OnDraw(CDC* pDC) override
    {
        // The base class draws first. A record is added only when the DC is printing, so screen
        // paints add nothing.
        CKiroView::OnDraw(pDC);
        if (pDC->IsPrinting())
            m_printed.push_back({GetPage().GetYear(), GetPage().GetMonth(), GetPage().HasWeeklyColumn()});
    }
    // Filled in print order; a test clears it before a second print run.
    std::vector<XPrinted> m_printed;
};

IMPLEMENT_DYNCREATE(XPrintProbeView, CKiroView)

std::ostream& operator<<(std::ostream& os, const XPrintProbeView::XPrinted& p)
{
    // Lets gtest print records in failure messages, for example "2018-11 weekly".
    return os << p.year << "-" << p.month << (p.weeklyColumn ? " weekly" : "");
}

// The sizes of the pages of a PDF file in points, from their "/MediaBox [0 0 width height]".
std::vector<std::pair<double, double>> PdfPageSizes(const CString& path)
{
    // The whole file is read as bytes, since a PDF mixes text and binary streams.
    std::ifstream in(path.GetString(), std::ios::binary);
    std::string pdf((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::pair<double, double>> sizes;
    // Each occurrence of "/MediaBox" counts as one page. The search resumes one byte after the
    // last match.
    for (size_t at = pdf.find("/MediaBox"); at != std::string::npos; at = pdf.find("/MediaBox", at + 1)) {
        // Parses up to 64 characters after the '['. For "[0 0 800 600]" the third and fourth
        // numbers give the pair (800, 600), and width above height means landscape.
        std::istringstream box(pdf.substr(pdf.find('[', at) + 1, 64));
        // Zeros stay if a number fails to parse, so a broken box yields (0, 0).
        double left = 0, top = 0, width = 0, height = 0;
        box >> left >> top >> width >> height;
        sizes.emplace_back(width, height);
    }
    return sizes;
}

class CalendarPrintTest : public calendar_test::CalendarViewTest {
protected:
    void SetUp() override
    {
        CalendarViewTest::SetUp();
        // The template creates the probe view in the opened frame; the test owns the template
        // until TearDown.
        m_template = std::make_unique<CMultiDocTemplate>(IDR_KIROTYPE, RUNTIME_CLASS(CKiroDoc),
                                                         RUNTIME_CLASS(CChildFrame), RUNTIME_CLASS(XPrintProbeView));
        OpenWindow(m_template.get());
        // m_view comes from the base fixture. The assertion stops setup if the template built
        // another view class.
        m_probe = dynamic_cast<XPrintProbeView*>(m_view);
        ASSERT_NE(m_probe, nullptr);
        // Rides on 3 November 2018 and 10 March 2019 set the data range across the year end.
        Ride(VDate(3, 11, 2018));
        Ride(VDate(10, 3, 2019));
        // The printer's option shows the weekly column, the screen's does not.
        m_doc->GetViewOptionList().GetPrinterOption()->SetFlag(VViewOption::FlagWeeklySummary, TRUE);
        Option().SetFlag(VViewOption::FlagWeeklySummary, FALSE);
        Refresh();
    }
    void TearDown() override
    {
        // The window goes before its template.
        if (m_doc)
            m_doc->OnCloseDocument();
        app_test::DeleteDestroyedWindows();
        m_template.reset();
        CalendarViewTest::TearDown();
    }

    std::unique_ptr<CMultiDocTemplate> m_template;
    // Not owned; the frame holds the view.
    XPrintProbeView* m_probe = nullptr;
};

using XPrinted = XPrintProbeView::XPrinted;

// The range starts in November 2018 for three pages, so November, December and January print even
// though the view is moved to January 2019.
TEST_F(CalendarPrintTest, ThreeMonthsFromNovemberPrintThreeLandscapePages)
{
    m_driver->OnDialog(IDD_PRINT_DOCUMENT)
        .Check(IDC_PRINT_RANGE)
        .Select(IDC_PRINT_YEAR, "2018")
        .Select(IDC_PRINT_MONTH, "November")
        .SetText(IDC_PRINT_PAGES, "3")
        .Check(IDC_PRINT_PRESERVE)
        .Click(IDOK);
    const CString pdf = Path("calendar.pdf");
    // The print dialog step sends the output to this file instead of a printer.
    m_driver->OnPrintDialog().Path(pdf);
    // The view is moved before printing so the test can check that its date comes back afterwards.
    m_view->GoToDate(VDate(20, 1, 2019));
    // The print command opens the print database dialog first, then the print dialog.
    m_driver->SendCommand(Frame(), ID_FILE_PRINT);

    EXPECT_EQ(m_probe->m_printed,
              (std::vector<XPrinted>{{2018, 11, TRUE}, {2018, 12, TRUE}, {2019, 1, TRUE}}));
    const auto pages = PdfPageSizes(pdf);
    // Three months give three pages in the file.
    ASSERT_EQ(pages.size(), 3u);
    for (const auto& [width, height] : pages)
        EXPECT_GT(width, height);
    // The screen gets its month, its day and its option back; the scaling choice is kept.
    EXPECT_EQ(m_view->GetDate(), VDate(20, 1, 2019));
    // After printing, the screen shows January, day 20, and no weekly column again.
    EXPECT_EQ(m_view->GetPage().GetMonth(), 1);
    EXPECT_EQ(m_view->GetPage().GetSelectedDay(), 20);
    EXPECT_FALSE(m_view->GetPage().HasWeeklyColumn());
    // The checked scaling box reaches the view.
    EXPECT_TRUE(m_view->IsPreservingScaling());
    // The choice is also stored in the document's value list; the cancel test expects nothing
    // under these keys.
    EXPECT_TRUE(m_doc->GetValueList().GetBool(2, 100, FALSE));

    // The preview shows as many months from the view's month.
    m_probe->m_printed.clear();
    // The preview keeps the three pages chosen before but starts from the view's month, January
    // 2019, giving January to March.
    m_driver->OnPrintPreview().Path(Path("preview.pdf"));
    m_driver->SendCommand(Frame(), ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(m_probe->m_printed,
              (std::vector<XPrinted>{{2019, 1, TRUE}, {2019, 2, TRUE}, {2019, 3, TRUE}}));
}

// Without a dialog run, the preview shows one page of the view's month, November 2018 after setup.
TEST_F(CalendarPrintTest, ThePreviewShowsOneMonthUntilTheDialogChoseMore)
{
    m_driver->OnPrintPreview().Path(Path("preview.pdf"));
    m_driver->SendCommand(Frame(), ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(m_probe->m_printed, (std::vector<XPrinted>{{2018, 11, TRUE}}));
    EXPECT_EQ(PdfPageSizes(Path("preview.pdf")).size(), 1u);
}

TEST_F(CalendarPrintTest, CancellingTheDialogPrintsNothing)
{
    // Cancel stops the print command: no page is drawn and nothing is written to the value list.
    m_driver->OnDialog(IDD_PRINT_DOCUMENT).Click(IDCANCEL);
    m_driver->SendCommand(Frame(), ID_FILE_PRINT);
    EXPECT_TRUE(m_probe->m_printed.empty());
    EXPECT_EQ(m_doc->GetValueList().Find(2, 100, 0), nullptr);
}

} // namespace
