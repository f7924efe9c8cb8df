// "Columns" and "Column format": the rows each report type is offered, adding, moving and deleting
// columns, the width count and its colour, the HTML widths spread to 100 percent, the alignment
// menu and the format dialog's checks.
#include "report/edit/DlgPageReportColumns.h"
#include "report/edit/ReportTemplateIds.h"
#include "report/edit/VReportDefinitions.h"
#include "report/engine/VColumnReport.h"
#include "tests/report_edit/template_test_support.h"

using namespace template_test;

namespace {

// Each test builds one DlgPageReportColumns and runs it alone in a sheet. m_accepted is where the
// page counts an empty template that was let through.
class ColumnsPageTest : public TemplateDialogTest {
protected:
    // The page as the template editor sets it up for the template's type.
    void SetUpPage(VColumnReport& report) { SetUpPage(m_page, report); }
    // Fills the page's pointers as the editor would. The table, kinds and required mask come from
    // ColumnUseOf for the report's type. The report, value list and counter are only pointed to,
    // so they must outlive the sheet run.
    void SetUpPage(DlgPageReportColumns& page, VColumnReport& report)
    {
        const report_definitions::XColumnUse use = report_definitions::ColumnUseOf(report.GetReportType());
        page.m_pReport = &report;
        page.m_pColumnDefs = use.table;
        page.m_wKinds = use.kinds;
        page.m_wRequired = use.required;
        page.m_pValueList = &m_doc.GetValueList();
        page.m_pEmptyAccepted = &m_accepted;
    }
    // Every added column has the same id 140 and heading "Dst."; only the widths differ.
    static VColumnReport& WithColumns(VColumnReport& report, std::initializer_list<WORD> widths)
    {
        for (WORD width : widths)
            report.AddColumn(new VColumn(140, "Dst.", width));
        return report;
    }

    DlgPageReportColumns m_page;
    int m_accepted = 0;
};

// Exact match on the whole caption, so "Tire" is not found inside "Front tire".
bool Offers(const std::vector<CString>& items, const char* caption)
{
    return std::find(items.begin(), items.end(), CString(caption)) != items.end();
}

TEST_F(ColumnsPageTest, EachTypeIsOfferedItsOwnRows)
{
    const struct {
        int type;
        std::vector<const char*> offered;
        std::vector<const char*> notOffered;
    } cases[] = {
        {5, {"Distance", "Front tire"}, {"Position", "Wheel", "Flat?", "Tire", "Override"}},
        {27, {"Position", "Wheel", "Flat?"}, {"Tire", "Override"}},
        {28, {"Tire"}, {"Position", "Override"}},
        {26, {"Override"}, {"Tire", "Position"}},
        // The race report offers only the rows of the race bit.
        {6, {"No. of starters", "My position", "Distance"}, {"Accum. distance", "Eddington", "Running shoe"}},
    };
    // The driver's script is queued before RunInSheet because DoModal blocks. The steps run once
    // the sheet is shown, and Cancel ends it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        // Not put into the list (false), so each case deletes its own report at the end.
        auto* report = Add<VColumnReport>(c.type, "Rides", false);
        DlgPageReportColumns page;
        const report_definitions::XColumnUse use = report_definitions::ColumnUseOf(c.type);
        page.m_pReport = report;
        page.m_pColumnDefs = use.table;
        page.m_wKinds = use.kinds;
        page.m_wRequired = use.required;
        m_driver.OnSheet()
            .Do([&c, &use, type = c.type](AfxDialogView& v) {
                const std::vector<CString> items = v.Items(IDC_TEMPLATE_AVAILABLE);
                for (const char* caption : c.offered)
                    EXPECT_TRUE(Offers(items, caption)) << caption;
                for (const char* caption : c.notOffered)
                    EXPECT_FALSE(Offers(items, caption)) << caption;
                // For that type every catalogue row is checked, up to the first row with a null
                // title: a row is offered exactly when bit 0x200 of its mask is set.
                if (type == 6)
                    for (const VCatalogueColumn* row = use.table; row->title; ++row)
                        EXPECT_EQ(Offers(items, row->title), (row->mask & 0x200) != 0) << row->title;
            })
            .Click(IDCANCEL);
        RunInSheet(page);
        delete report;
    }
}

TEST_F(ColumnsPageTest, AddedColumnsTakeTheRowsHeadingAndTheButtonsFollowTheSelection)
{
    auto* report = Add<VColumnReport>(2, "Weekdays");
    SetUpPage(*report);
    m_driver.OnSheet()
        .Do([](AfxDialogView& v) {
            // Add stays disabled until a row of the available list is selected.
            EXPECT_FALSE(v.IsEnabled(IDC_TEMPLATE_ADD));
            EXPECT_EQ(v.Text(IDC_COLUMNS_COUNT), "0 field(s) included");
        })
        .Select(IDC_TEMPLATE_AVAILABLE, "Exercise time")
        .Do([](AfxDialogView& v) { EXPECT_TRUE(v.IsEnabled(IDC_TEMPLATE_ADD)); })
        .Click(IDC_TEMPLATE_ADD)
        .Select(IDC_TEMPLATE_AVAILABLE, "Weekday")
        .Click(IDC_TEMPLATE_ADD)
        .Do([](AfxDialogView& v) {
            // The row shows position, caption, heading, width, alignment and "-". The heading is
            // the short form, not the caption.
            EXPECT_EQ(v.Row(IDC_TEMPLATE_INCLUDED, 0),
                      (std::vector<CString>{"1", "Exercise time", "Exe. time", "11", "Left", "-"}));
            EXPECT_EQ(v.RowText(IDC_TEMPLATE_INCLUDED, 1, 2), "Weekday");
            // A row already included leaves the available list's selection, so Add goes disabled
            // again.
            EXPECT_FALSE(v.IsEnabled(IDC_TEMPLATE_ADD));
            // The label shows the column total over the line length. Separators are counted, as
            // the next test works out.
            EXPECT_EQ(v.Text(IDC_COLUMNS_WIDTH), "22/76");
        })
        .ClickRow(IDC_TEMPLATE_INCLUDED, 1)
        .Do([](AfxDialogView& v) {
            // The label numbers the selection from 1, so row index 1 is "#2".
            EXPECT_EQ(v.Text(IDC_COLUMNS_COUNT), "2 field(s) included, #2 selected");
            EXPECT_TRUE(v.IsEnabled(IDC_TEMPLATE_UP));
            // The last row cannot move down and the first cannot move up.
            EXPECT_FALSE(v.IsEnabled(IDC_TEMPLATE_DOWN));
        })
        .Click(IDC_TEMPLATE_UP)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowText(IDC_TEMPLATE_INCLUDED, 0, 2), "Weekday");
            EXPECT_EQ(v.SelectedRows(IDC_TEMPLATE_INCLUDED), std::vector<int>{0});
            EXPECT_FALSE(v.IsEnabled(IDC_TEMPLATE_UP));
            EXPECT_TRUE(v.IsEnabled(IDC_TEMPLATE_DOWN));
        })
        .RightClickRow(IDC_TEMPLATE_INCLUDED, 0, ID_COLUMN_ALIGN_RIGHT)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.RowText(IDC_TEMPLATE_INCLUDED, 0, 4), "Right"); })
        .Click(IDC_TEMPLATE_REMOVE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.RowCount(IDC_TEMPLATE_INCLUDED), 1);
            // After a removal nothing is selected, so every button that acts on a row is disabled.
            EXPECT_TRUE(v.SelectedRows(IDC_TEMPLATE_INCLUDED).empty());
            for (UINT id : {IDC_TEMPLATE_REMOVE, IDC_TEMPLATE_FORMAT, IDC_TEMPLATE_UP, IDC_TEMPLATE_DOWN})
                EXPECT_FALSE(v.IsEnabled(id)) << id;
        })
        .DoubleClickRow(IDC_TEMPLATE_AVAILABLE, 0)   // "Weekday" again, at the end
        .Click(IDOK);
    EXPECT_EQ(RunInSheet(m_page), IDOK);
    ASSERT_EQ(report->GetColumnCount(), 2);
    // The stored titles are the short headings, in the order left after the move and the re-add.
    EXPECT_EQ(report->GetColumn(0)->GetTitle(), "Exe. time");
    EXPECT_EQ(report->GetColumn(1)->GetTitle(), "Weekday");
    EXPECT_TRUE(Boxes().empty());
}

TEST_F(ColumnsPageTest, TextWidthsCountTheSeparatorsAndTheLabelWarnsPastTheLine)
{
    auto* report = Add<VColumnReport>(5, "Rides");
    report->SetLineLength(50);
    WithColumns(*report, {20, 30});
    SetUpPage(*report);
    m_driver.OnSheet()
        .Do([](AfxDialogView& v) {
            // 20 + 30 plus one separator between the two columns is 51, over the line length of
            // 50.
            EXPECT_EQ(v.Text(IDC_COLUMNS_WIDTH), "51/50");
            // Past the line the label is drawn in highlight text colour. It goes back to window
            // text once the total, 30, fits in 50.
            EXPECT_EQ(v.TextColor(IDC_COLUMNS_WIDTH), GetSysColor(COLOR_HIGHLIGHTTEXT));
        })
        .ClickRow(IDC_TEMPLATE_INCLUDED, 0)
        .Click(IDC_TEMPLATE_REMOVE)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_COLUMNS_WIDTH), "30/50");
            EXPECT_EQ(v.TextColor(IDC_COLUMNS_WIDTH), GetSysColor(COLOR_WINDOWTEXT));
        })
        .Click(IDOK);
    EXPECT_EQ(RunInSheet(m_page), IDOK);
    EXPECT_EQ(report->GetColumnCount(), 1);
}

TEST_F(ColumnsPageTest, LeavingThePageChecksTheWidthsByOutputKind)
{
    // A text line shorter than the columns is told once, and the page is left all the same.
    auto* text = Add<VColumnReport>(5, "Text");
    text->SetLineLength(40);
    WithColumns(*text, {20, 30});
    SetUpPage(*text);
    m_driver.OnSheet().Click(IDOK);
    // The exact text is expected once, and OK still leaves the page after it.
    m_driver.OnMessageBox("Warning: The line length for this report template is less than the total column width.");
    EXPECT_EQ(RunInSheet(m_page), IDOK);

    // Delimited output has no widths to count: no label and no question.
    auto* delimited = Add<VColumnReport>(5, "Delimited");
    delimited->SetFlag(VReport::flagDelimited, TRUE);
    delimited->SetLineLength(40);
    WithColumns(*delimited, {20, 30});
    // Only the report is set: with delimited output the page needs no column table here.
    DlgPageReportColumns delimitedPage;
    delimitedPage.m_pReport = delimited;
    m_driver.OnSheet().Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsVisible(IDC_COLUMNS_WIDTH)); }).Click(IDOK);
    EXPECT_EQ(RunInSheet(delimitedPage), IDOK);
    // The driver's list of boxes builds up over both runs; the one box comes from the text
    // template.
    EXPECT_EQ(m_driver.MessageBoxes().size(), 1u);
}

TEST_F(ColumnsPageTest, HtmlWidthsSpreadTo100PercentOnYes)
{
    auto* report = Add<VColumnReport>(5, "Page");
    report->SetFlag(VReport::flagHtml, TRUE);
    report->SetFlag(VReport::flagContinuous, FALSE);
    WithColumns(*report, {40, 40, 30});
    SetUpPage(*report);
    m_driver.OnSheet()
        .Do([](AfxDialogView& v) {
            EXPECT_TRUE(v.IsVisible(IDC_COLUMNS_BORDER));
            // HTML widths are percents with no separators: 40 + 40 + 30 = 110 over 100.
            EXPECT_EQ(v.Text(IDC_COLUMNS_WIDTH), "110/100");
        })
        .SetText(IDC_COLUMNS_BORDER, "3")
        .Click(IDOK);
    // Yes lets the widths be spread before the page is left.
    m_driver.OnMessageBox().Answer(IDYES);
    EXPECT_EQ(RunInSheet(m_page), IDOK);
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("are more than 100%"), std::string::npos);
    // In proportion the shares are about 36.4, 36.4 and 27.3. The stored 36, 37 and 27 keep the
    // total at exactly 100.
    EXPECT_EQ(report->GetColumn(0)->GetWidth(), 36);
    EXPECT_EQ(report->GetColumn(1)->GetWidth(), 37);
    EXPECT_EQ(report->GetColumn(2)->GetWidth(), 27);
    // The border typed into the box is saved when OK is clicked.
    EXPECT_EQ(report->GetBorder(), 3);

    // Without columns there is nothing to spread, and nothing is asked.
    auto* empty = Add<VColumnReport>(5, "Empty page");
    empty->SetFlag(VReport::flagHtml, TRUE);
    DlgPageReportColumns emptyPage;
    emptyPage.m_pReport = empty;
    m_driver.OnSheet().Click(IDOK);
    EXPECT_EQ(RunInSheet(emptyPage), IDOK);
    // Still one box in all, the one from the first template, so the empty page asked nothing.
    EXPECT_EQ(m_driver.MessageBoxes().size(), 1u);
}

TEST_F(ColumnsPageTest, SpreadHtmlWidthsStayBetween1And100AndTheTemplateRuns)
{
    // Totals of 110, 126 and 118. In the second and third, a width of 2 scales to about 1.6 of
    // 100, so the test checks that none falls below 1.
    const std::vector<std::vector<WORD>> cases = {
        {40, 40, 30},
        {18, 8, 8, 6, 4, 4, 6, 10, 60, 2},
        {10, 3, 3, 60, 40, 2},
    };
    for (const std::vector<WORD>& widths : cases) {
        SCOPED_TRACE(widths.size());
        auto* report = Add<VColumnReport>(5, "Page");
        report->SetFlag(VReport::flagHtml, TRUE);
        report->SetFlag(VReport::flagContinuous, FALSE);
        for (WORD width : widths)
            report->AddColumn(new VColumn(140, "Dst.", width));
        DlgPageReportColumns page;
        SetUpPage(page, *report);
        m_driver.OnSheet().Click(IDOK);
        m_driver.OnMessageBox().Answer(IDYES);
        EXPECT_EQ(RunInSheet(page), IDOK);
        int total = 0;
        for (int i = 0; i < report->GetColumnCount(); ++i) {
            const int width = report->GetColumn(i)->GetWidth();
            EXPECT_GE(width, 1) << i;
            EXPECT_LE(width, 100) << i;
            total += width;
        }
        EXPECT_EQ(total, 100);
        // The spread template must still run to a file. The failure's code and id are printed if
        // it does not.
        VReportException failure;
        EXPECT_EQ(report->RunToFile(&m_doc, (m_folder + "/page.html").c_str(), failure), VReport::runDone)
            << failure.GetCode() << "/" << failure.GetId();
        // Removes this case's template from the list before the next case adds another "Page".
        Templates().Delete(report);
    }
}

TEST_F(ColumnsPageTest, AnEmptyTemplateIsConfirmedWithTheNoviceOption)
{
    auto* report = Add<VColumnReport>(5, "Rides");
    SetUpPage(*report);
    // Here the question is switched on through the page's flag. The fields page uses the novice
    // option instead.
    m_page.m_bConfirmEmpty = TRUE;
    // No to the first OK keeps the sheet open, and Yes to the second leaves it, so the empty
    // template is counted once.
    m_driver.OnSheet().Click(IDOK).Click(IDOK);
    m_driver.OnMessageBox("Note: No columns included in the report.\nDo you want to continue?").Answer(IDNO);
    m_driver.OnMessageBox().Answer(IDYES);
    EXPECT_EQ(RunInSheet(m_page), IDOK);
    EXPECT_EQ(m_accepted, 1);
}

TEST_F(ColumnsPageTest, TheFormatDialogAsksAboutLongHeadingsInTextOnly)
{
    for (BOOL html : {FALSE, TRUE}) {
        SCOPED_TRACE(html);
        auto* report = Add<VColumnReport>(5, html ? "Page" : "Text");
        report->SetFlag(VReport::flagHtml, html);
        // Text is continuous and HTML is not, so each pass gets the output the dialog expects.
        report->SetFlag(VReport::flagContinuous, !html);
        report->AddColumn(new VColumn(140, "Dst.", 6));
        DlgPageReportColumns page;
        const report_definitions::XColumnUse use = report_definitions::ColumnUseOf(5);
        page.m_pReport = report;
        page.m_pColumnDefs = use.table;
        page.m_wKinds = use.kinds;
        // Format opens the dialog for the selected row. The sheet then ends with Cancel, yet the
        // edits made in the format dialog stay on the column.
        m_driver.OnSheet().ClickRow(IDC_TEMPLATE_INCLUDED, 0).Click(IDC_TEMPLATE_FORMAT).Click(IDCANCEL);
        m_driver.OnDialog(IDD_REPORT_COLUMN_FORMAT)
            .Do([html](AfxDialogView& v) {
                EXPECT_EQ(v.Caption(), html ? "Column format: Distance [HTML]" : "Column format: Distance");
                EXPECT_EQ(v.IsVisible(IDC_COLUMN_BOLD), html == TRUE);
                // Bold is shown only for HTML, and the adjust box can be used only for text.
                EXPECT_EQ(v.IsEnabled(IDC_COLUMN_ADJUST), html == FALSE);
            })
            .Do([html](AfxDialogView& v) {
                if (!html)
                    EXPECT_EQ(v.Checked(IDC_COLUMN_ADJUST), BST_CHECKED);
            })
            .Click(html ? IDC_COLUMN_BOLD : IDC_COLUMN_ADJUST)   // the width no longer follows the heading
            .SetText(IDC_COLUMN_HEADING, "Distance ridden")
            .Select(IDC_COLUMN_ALIGN, "Right")
            .Click(IDOK);
        // Only text asks about the long heading. After the second pass the box count is still 1,
        // so HTML asked nothing.
        if (!html)
            m_driver.OnMessageBox().Answer(IDYES);
        RunInSheet(page);
        EXPECT_EQ(m_driver.MessageBoxes().size(), 1u);
        EXPECT_EQ(report->GetColumn(0)->GetTitle(), "Distance ridden");
        EXPECT_EQ(report->GetColumn(0)->GetAlignment(), VColumn::alignRight);
        // The width stays 6 although the heading is longer: text had adjusting turned off, and
        // HTML never adjusts.
        EXPECT_EQ(report->GetColumn(0)->GetWidth(), 6);
    }
}

} // namespace
