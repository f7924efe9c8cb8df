// The output buttons of the graph views, from the trail map: "Print graph" and what its choices
// write, the background while printing, cancelling, saving with its failures, and copying.
#include <QClipboard>
#include <QGuiApplication>

#include <filesystem>
#include <functional>

#include <sys/stat.h>

#include "core/KiroStringIds.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/unprivileged_scope.h"
#include "tests/views/views_test_support.h"

using namespace views_test;

namespace {

// Gives every test the same section and setup, so each one scripts only its dialogs, runs the view
// and checks what the graph kept or wrote.
class GraphOutputTest : public ViewTest {
protected:
    void SetUp() override
    {
        ViewTest::SetUp();
        // Each inner pair is one point of the section; three points are enough to give the graph
        // something to draw and print.
        m_hill = AddSection("Hill", {{0, 200}, {2, 450}, {5, 300}});
        m_view.SetSection(m_hill);
        m_view.SetSetup(&m_setup);
    }
    // Runs the view: before does what the view's own code might have done, then the button is
    // clicked, then after looks at the chart.
    void Run(UINT button, const std::function<void(CGraph&)>& before, const std::function<void(CGraph&)>& after)
    {
        // The script is queued before the view opens; the handler runs it once DoModal shows the
        // trail map, so the order here is the order the user would act in.
        m_driver.OnDialog(IDD_VIEW_TRAIL_MAP)
            .Do([&](AfxDialogView&) {
                if (before)
                    before(m_view.GetGraph());
            })
            .Click(button)
            .Do([&](AfxDialogView&) {
                if (after)
                    after(m_view.GetGraph());
            })
            .Click(IDOK);
        // Both scripts end with OK, so any other result means the script stopped before its last
        // step.
        EXPECT_EQ(m_view.DoModal(), IDOK);
    }
    // The model the last print, copy or save drew; null when nothing was output.
    const ChartModel* Output() const { return m_output ? &m_output->model : nullptr; }
    // The output record lives in the graph's control, which goes away with the view, so it is
    // copied into m_output while the dialog is still open.
    void KeepOutput(CGraph& graph) { m_output = graph.GetControl()->LastOutput(); }

    VTrailSection* m_hill = nullptr;
    DlgViewTrailMap m_view;
    // Stays empty until KeepOutput runs, so Output() returns null for tests that never call it.
    std::optional<ChartControl::Output> m_output;
};

TEST_F(GraphOutputTest, PrintGraphOpensWithColourBordersAndAWhiteBackground)
{
    // The Print graph dialog is queued first because the trail map's print button opens it before
    // the print dialog.
    m_driver.OnDialog(IDD_PRINT_GRAPH)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Print graph");
            EXPECT_EQ(v.Checked(IDC_PRINT_GRAPH_COLOR), BST_CHECKED);
            EXPECT_EQ(v.Checked(IDC_PRINT_GRAPH_MONOCHROME), BST_UNCHECKED);
            EXPECT_EQ(v.Checked(IDC_PRINT_GRAPH_PORTRAIT), BST_CHECKED);
            EXPECT_EQ(v.Checked(IDC_PRINT_GRAPH_SCREEN_SIZE), BST_CHECKED);
            EXPECT_EQ(v.Checked(IDC_PRINT_GRAPH_BORDERS), BST_CHECKED);
            EXPECT_EQ(v.Checked(IDC_PRINT_GRAPH_WHITE), BST_CHECKED);
            EXPECT_EQ(v.Text(IDC_PRINT_GRAPH_BORDERS), "&Print borders");
            EXPECT_EQ(v.Text(IDC_PRINT_GRAPH_MONOCHROME), "Monochrome");
        })
        .Check(IDC_PRINT_GRAPH_MONOCHROME)
        .Check(IDC_PRINT_GRAPH_LANDSCAPE)
        .Check(IDC_PRINT_GRAPH_FIT)
        .Check(IDC_PRINT_GRAPH_BORDERS, BST_UNCHECKED)
        .Click(IDOK);
    const std::string pdf = Path("graph.pdf");
    m_driver.OnPrintDialog().Path(pdf.c_str());
    Run(IDC_PRINT_GRAPH, nullptr, [&](CGraph& g) {
        KeepOutput(g);
        // Monochrome with borders cleared gives style 0, by the bit pattern the next test sets
        // out.
        EXPECT_EQ(g.GetPrintStyle(), 0);
        EXPECT_EQ(g.GetPrintOption(CHART_PRINT_ORIENTATION), 1);
        EXPECT_EQ(g.GetPrintOption(CHART_PRINT_SIZE), 1);
        EXPECT_EQ(g.GetModel()->ElementColour(CHART_ELEMENT_BACKGROUND), 7);
    });
    ASSERT_TRUE(Output());
    EXPECT_EQ(m_output->action, CHART_PRINT);
    EXPECT_EQ(Output()->ElementColour(CHART_ELEMENT_BACKGROUND), 15) << "white while printing";
    EXPECT_TRUE(std::filesystem::exists(pdf));
}

// Runs DlgPrintGraph on its own, without the view, to see how the style value maps to the boxes
// and back.
TEST_F(GraphOutputTest, TheDialogRebuildsThePrintStyleFromItsChoices)
{
    struct Case {
        LONG styleIn;
        UINT colour;
        int borders;
        LONG styleOut;
    };
    // Bit 0 stands for colour and bit 1 for borders, as these cases show: colour with borders
    // gives 3, colour without borders gives 1, and monochrome with borders gives 2.
    const Case cases[] = {
        {3, IDC_PRINT_GRAPH_COLOR, BST_CHECKED, 3},
        {2, IDC_PRINT_GRAPH_COLOR, BST_UNCHECKED, 1},
        {0, IDC_PRINT_GRAPH_MONOCHROME, BST_CHECKED, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.styleIn);
        DlgPrintGraph dialog;
        dialog.SetPrintStyle(c.styleIn);
        m_driver.OnDialog(IDD_PRINT_GRAPH)
            .Do([&](AfxDialogView& v) {
                // Only bit 0 of the incoming style decides the colour box.
                EXPECT_EQ(v.Checked(IDC_PRINT_GRAPH_COLOR), (c.styleIn & 1) ? BST_CHECKED : BST_UNCHECKED);
                // The borders box opens checked even for style 0 and 2, so the incoming style does
                // not set it.
                EXPECT_EQ(v.Checked(IDC_PRINT_GRAPH_BORDERS), BST_CHECKED);
            })
            .Check(c.colour)
            .Check(IDC_PRINT_GRAPH_BORDERS, c.borders)
            .Check(IDC_PRINT_GRAPH_WHITE, BST_UNCHECKED)
            .Click(IDOK);
        ASSERT_EQ(dialog.DoModal(), IDOK);
        EXPECT_EQ(dialog.GetPrintStyle(), c.styleOut);
        // The white box was cleared in every case, so the dialog reports no white background.
        EXPECT_FALSE(dialog.GetWhiteBackground());
    }
}

TEST_F(GraphOutputTest, WithoutTheWhiteBoxTheBackgroundIsUntouched)
{
    m_driver.OnDialog(IDD_PRINT_GRAPH).Check(IDC_PRINT_GRAPH_WHITE, BST_UNCHECKED).Click(IDOK);
    m_driver.OnPrintDialog().Path(Path("graph.pdf").c_str());
    // The palette colour is set before the click, as the view's own code might have done, to see
    // whether printing keeps it.
    Run(
        IDC_PRINT_GRAPH, [](CGraph& g) { g.SetPaletteColour(3); },
        [&](CGraph& g) {
            KeepOutput(g);
            // With the white box cleared, both the model and the printed output keep colour 3.
            EXPECT_EQ(g.GetModel()->ElementColour(CHART_ELEMENT_BACKGROUND), 3);
        });
    ASSERT_TRUE(Output());
    EXPECT_EQ(Output()->ElementColour(CHART_ELEMENT_BACKGROUND), 3);
}

TEST_F(GraphOutputTest, TheWhiteBackgroundGoesToTheBackgroundWhateverElementTheViewChose)
{
    // As the average-speed views leave it: the plot area white and chosen.
    m_driver.OnDialog(IDD_PRINT_GRAPH).Click(IDOK);
    m_driver.OnPrintDialog().Path(Path("graph.pdf").c_str());
    Run(
        IDC_PRINT_GRAPH,
        [](CGraph& g) {
            // The plot area is the chosen palette element, yet printing must still put white on
            // the background element, not on the chosen one.
            g.SetPaletteElement(CHART_ELEMENT_PLOT_AREA);
            g.SetPaletteColour(9);
        },
        [&](CGraph& g) {
            KeepOutput(g);
            // The choice of element and its colour survive the print unchanged.
            EXPECT_EQ(g.GetPaletteElement(), CHART_ELEMENT_PLOT_AREA);
            EXPECT_EQ(g.GetModel()->ElementColour(CHART_ELEMENT_PLOT_AREA), 9);
            EXPECT_EQ(g.GetModel()->ElementColour(CHART_ELEMENT_BACKGROUND), 7);
        });
    ASSERT_TRUE(Output());
    EXPECT_EQ(Output()->ElementColour(CHART_ELEMENT_BACKGROUND), 15);
    EXPECT_EQ(Output()->ElementColour(CHART_ELEMENT_PLOT_AREA), 9);
}

TEST_F(GraphOutputTest, CancelInEitherDialogPrintsAndChangesNothing)
{
    // Cancel is tried once in the Print graph dialog and once in the print dialog that follows it.
    for (bool inPrintDialog : {false, true}) {
        SCOPED_TRACE(inPrintDialog ? "print dialog" : "print graph");
        const std::string pdf = Path("graph.pdf");
        // A fresh view in each pass keeps the first pass's graph state from leaking into the
        // second.
        DlgViewTrailMap view;
        view.SetSection(m_hill);
        view.SetSetup(&m_setup);
        if (inPrintDialog) {
            m_driver.OnDialog(IDD_PRINT_GRAPH).Click(IDOK);
            m_driver.OnPrintDialog().Path(pdf.c_str()).Cancel();
        } else {
            m_driver.OnDialog(IDD_PRINT_GRAPH).Check(IDC_PRINT_GRAPH_LANDSCAPE).Click(IDCANCEL);
        }
        QImage before;
        m_driver.OnDialog(IDD_VIEW_TRAIL_MAP)
            .Do([&](AfxDialogView& v) { before = v.Render(); })
            .Click(IDC_PRINT_GRAPH)
            .Do([&](AfxDialogView& v) {
                CGraph& g = view.GetGraph();
                EXPECT_FALSE(g.GetControl()->LastOutput());
                EXPECT_EQ(g.GetModel()->ElementColour(CHART_ELEMENT_BACKGROUND), 7);
                EXPECT_EQ(g.GetPrintOption(CHART_PRINT_ORIENTATION), 0);
                // The rendering after the click must match the one before, so a cancel leaves no
                // trace on screen.
                EXPECT_EQ(v.Render(), before);
            })
            .Click(IDOK);
        view.DoModal();
        EXPECT_FALSE(std::filesystem::exists(pdf));
    }
}

TEST_F(GraphOutputTest, SaveWritesTheMetafileChosen)
{
    // Saving goes through the file dialog, which is pointed at this path.
    const std::string path = Path("hill.wmf");
    m_driver.OnFileDialog().Path(path.c_str());
    Run(IDC_SAVE_GRAPH, nullptr, [&](CGraph& g) { EXPECT_EQ(g.GetFileName(), path.c_str()); });
    // A save that succeeds raises no message box.
    EXPECT_TRUE(m_driver.MessageBoxes().empty());
    const std::string file = ReadFile(path);
    ASSERT_GE(file.size(), 4u);
    // Only the first four bytes are compared with the signature the test holds for the chosen
    // format; the rest of the file is not checked.
    EXPECT_EQ(file.substr(0, 4), std::string("\xD7\xCD\xC6\x9A", 4));
}

// Builds a message the way the application does, from a string resource with one insert, so the
// expected text follows the resource.
std::string Formatted(UINT id, const std::string& insert)
{
    CString text;
    AfxFormatString1(text, id, insert.c_str());
    return (LPCTSTR)text;
}

TEST_F(GraphOutputTest, ASaveIntoAReadOnlyFolderKeepsTheOldFileAndSaysSo)
{
    const std::string folder = Path("locked");
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/hill.wmf";
    std::ofstream(path) << "the old graph";
    ::chmod(folder.c_str(), 0555);
    m_driver.OnFileDialog().Path(path.c_str());
    // The replace question comes first; answering yes lets the save go on to its failing open.
    m_driver.OnMessageBox((path + " already exists.\nDo you want to replace it?").c_str()).Answer(IDYES);
    m_driver.OnMessageBox().Answer(IDOK);
    {
        // Permission bits are not enforced for the superuser, so the save runs as an ordinary
        // user; the assertion stops the test where that cannot be arranged.
        UnprivilegedScope user;
        ASSERT_TRUE(user.Works());
        Run(IDC_SAVE_GRAPH, nullptr, nullptr);
    }
    ::chmod(folder.c_str(), 0755);
    ASSERT_EQ(m_driver.MessageBoxes().size(), 2u);
    EXPECT_EQ(m_driver.MessageBoxes()[1].text, Formatted(IDS_FAILED_TO_OPEN_FILE, path).c_str());
    // The old content survives because the file could not be opened.
    EXPECT_EQ(ReadFile(path), "the old graph");
}

TEST_F(GraphOutputTest, ASaveThatFailsPartWayKeepsTheOldFileAndSaysSo)
{
    const std::string path = Path("hill.wmf");
    std::ofstream(path) << "the old graph";
    m_driver.OnFileDialog().Path(path.c_str());
    m_driver.OnMessageBox((path + " already exists.\nDo you want to replace it?").c_str()).Answer(IDYES);
    m_driver.OnMessageBox().Answer(IDOK);
    {
        // A file size limit of 4096 bytes inside this scope makes the write fail after it has
        // started.
        FileSizeLimit limit(4096);
        Run(IDC_SAVE_GRAPH, nullptr, nullptr);
    }
    ASSERT_EQ(m_driver.MessageBoxes().size(), 2u);
    EXPECT_EQ(m_driver.MessageBoxes()[1].text, CString("Error: Failed to write the file ") + path.c_str() + ".");
    // A write that fails part way still leaves the old file as it was.
    EXPECT_EQ(ReadFile(path), "the old graph");
}

TEST_F(GraphOutputTest, CancelledSaveAndCopy)
{
    m_driver.OnFileDialog().Cancel();
    // A cancelled file dialog leaves no output record.
    Run(IDC_SAVE_GRAPH, nullptr, [](CGraph& g) { EXPECT_FALSE(g.GetControl()->LastOutput()); });

    // The clipboard is cleared so that an image left over from before cannot match by chance.
    QGuiApplication::clipboard()->clear();
    DlgViewTrailMap view;
    view.SetSection(m_hill);
    view.SetSetup(&m_setup);
    QImage shown;
    m_driver.OnDialog(IDD_VIEW_TRAIL_MAP)
        .Click(IDC_COPY_GRAPH)
        .Do([&](AfxDialogView&) { shown = AfxRenderWindow(&view.GetGraph()).convertToFormat(QImage::Format_RGB32); })
        .Click(IDOK);
    view.DoModal();
    EXPECT_EQ(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), shown);
}

}   // namespace
