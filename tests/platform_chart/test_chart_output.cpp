// The graph's output: the clipboard picture, the printed page (orientation, size, border,
// colour or grey levels) through the print dialog, and the saved metafile with its failures.
#include <QClipboard>
#include <QGuiApplication>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include <sys/stat.h>

#include "tests/platform_chart/chart_test_support.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/unprivileged_scope.h"

using namespace chart_test;

namespace {

// Every test starts from a drawn bar graph of four points, bar 2 in colour 12, and a temporary
// folder of its own.
class ChartOutputTest : public ChartTest {
protected:
    void SetUp() override
    {
        ChartTest::SetUp();
        // The process id and the test name keep the folders of separate runs and tests apart.
        // remove_all first clears anything a previous run left behind.
        m_folder = std::filesystem::path(testing::TempDir()) /
                   ("kiro_chart_" + std::to_string(::getpid()) + "_" +
                    testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(m_folder);
        std::filesystem::create_directories(m_folder);
        m_graph.SetPointCount(4);
        m_graph.SetGraphTitle("Altitude");
        // With one series, a colour written at point 2 before the values colours bar 2; the
        // metafile test finds colour 12 below bar 2's top.
        m_graph.SetCurrentPoint(2);
        m_graph.SetColourValue(12);
        WriteSeries(1, {10, 40, 25, 30});
        m_graph.SetGraphType(CHART_BARS);
        m_graph.SetAction(CHART_DRAW);
    }
    void TearDown() override
    {
        // The folder is given owner rights before removal, and the base TearDown only runs after
        // it is gone.
        std::filesystem::permissions(m_folder, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(m_folder);
        ChartTest::TearDown();
    }
    std::string Path(const char* name) const { return (m_folder / name).string(); }
    // Reads the whole file as raw bytes; a file that cannot be opened gives an empty string.
    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    std::filesystem::path m_folder;
};

TEST_F(ChartOutputTest, CopyPutsTheRenderedControlOnTheClipboard)
{
    // Clearing first means a picture left on the clipboard by an earlier test cannot pass the
    // comparison.
    QGuiApplication::clipboard()->clear();
    m_graph.SetAction(CHART_COPY);
    QImage copied = QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(copied.isNull());
    EXPECT_EQ(copied, Render());
    EXPECT_EQ(Control().LastOutput()->action, CHART_COPY);
}

// Every pixel of the image is a grey level.
bool IsGrey(const QImage& image)
{
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            QRgb c = image.pixel(x, y);
            if (qRed(c) != qGreen(c) || qGreen(c) != qBlue(c))
                return false;
        }
    return true;
}

TEST_F(ChartOutputTest, ThePrintedPageFollowsOrientationSizeBorderAndColour)
{
    // 10 mm is 0.394 inch, which at 60 dots an inch is 23.6, cut to 23. On paper the graph's 480
    // screen pixels at 96 dpi become 480 * 60 / 96 = 300 dots.
    const int dpi = 60;
    const int margin = 23;   // 10 mm at 60 dots an inch
    // Portrait, as on the screen, colour and a border: the graph keeps its size on paper.
    m_graph.SetPrintStyle(3);
    QImage portrait = Control().PageImage(dpi);
    Keep(portrait, "page-portrait");
    EXPECT_LT(portrait.width(), portrait.height());
    EXPECT_FALSE(IsGrey(portrait));
    const int onPaper = kWidth * dpi / 96;
    // The border's top line is checked halfway along the graph's width, at x = 23 + 150.
    EXPECT_EQ(portrait.pixel(margin + onPaper / 2, margin), qRgb(0, 0, 0)) << "the border's top line";
    EXPECT_EQ(portrait.pixel(margin + onPaper + 3, margin + 10), qRgb(255, 255, 255)) << "right of the graph";
    EXPECT_EQ(portrait.pixel(margin + 3, margin + 3), Rgb(7));

    // Landscape, fitted, grey levels, no border: the graph fills the printable width.
    m_graph.SetPrintStyle(0);
    m_graph.SetPrintOption(CHART_PRINT_ORIENTATION, 1);
    m_graph.SetPrintOption(CHART_PRINT_SIZE, 1);
    QImage landscape = Control().PageImage(dpi);
    Keep(landscape, "page-landscape");
    EXPECT_GT(landscape.width(), landscape.height());
    EXPECT_TRUE(IsGrey(landscape));
    // With no border the margin corner is no longer black; 2 dots inside the right margin the
    // graph's background shows as a grey level, and 2 dots past it the paper is white.
    EXPECT_NE(landscape.pixel(margin, margin + 3), qRgb(0, 0, 0));
    EXPECT_EQ(landscape.pixel(landscape.width() - margin - 2, margin + 3), qRgb(192, 192, 192));
    EXPECT_EQ(landscape.pixel(landscape.width() - margin + 2, margin + 3), qRgb(255, 255, 255));
}

int PdfPages(const std::string& pdf)
{
    // "[^s]" leaves out "/Pages", the page tree, so only the page objects themselves are counted.
    static const std::regex page("/Type\\s*/Page[^s]");
    return (int)std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator());
}

TEST_F(ChartOutputTest, PrintGoesThroughThePrintDialogOnOnePage)
{
    const std::string pdf = Path("graph.pdf");
    // The test driver answers the next print dialog by printing to this file.
    m_driver.OnPrintDialog().Path(pdf.c_str());
    m_graph.SetAction(CHART_PRINT);
    EXPECT_EQ(PdfPages(ReadFile(pdf)), 1);
    EXPECT_EQ(Control().LastOutput()->action, CHART_PRINT);

    // Cancel prints nothing.
    std::filesystem::remove(pdf);
    m_driver.OnPrintDialog().Path(pdf.c_str()).Cancel();
    m_graph.SetAction(CHART_COPY);
    m_graph.SetAction(CHART_PRINT);
    EXPECT_FALSE(std::filesystem::exists(pdf));
    EXPECT_EQ(Control().LastOutput()->action, CHART_COPY);
}

// Little-endian words of the file.
unsigned Word(const std::string& bytes, size_t at) { return (BYTE)bytes[at] | ((BYTE)bytes[at + 1] << 8); }
// Two little-endian words, the low one first. Word casts each char to BYTE so bytes above 127 are
// not sign-extended.
unsigned Dword(const std::string& bytes, size_t at) { return Word(bytes, at) | (Word(bytes, at + 2) << 16); }

TEST_F(ChartOutputTest, TheSavedMetafileReadsBack)
{
    const std::string path = Path("graph.wmf");
    m_graph.SetFileName(path.c_str());
    m_graph.SetAction(CHART_SAVE);
    EXPECT_EQ(m_graph.GetSaveResult(), ChartSaveResult::Saved);
    const std::string file = ReadFile(path);
    // At least 100 bytes ensures every fixed offset read below lies inside the file.
    ASSERT_GT(file.size(), 100u);

    // The placeable header: key, frame, 96 units an inch, checksum of the ten words before it.
    EXPECT_EQ(Dword(file, 0), 0x9AC6CDD7u);
    EXPECT_EQ(Word(file, 10), (unsigned)kWidth);
    EXPECT_EQ(Word(file, 12), (unsigned)kHeight);
    EXPECT_EQ(Word(file, 14), 96u);
    unsigned checksum = 0;
    for (size_t i = 0; i < 20; i += 2)
        checksum ^= Word(file, i);
    EXPECT_EQ(Word(file, 20), checksum);

    // The metafile header, then the stretched bitmap record and the end record fill the file.
    const size_t header = 22;
    // Then come the metafile header's type, its length of 9 words and its version. The file size
    // is stored in words and covers everything after the 22-byte placeable header.
    EXPECT_EQ(Word(file, header), 1u);
    EXPECT_EQ(Word(file, header + 2), 9u);
    EXPECT_EQ(Word(file, header + 4), 0x0300u);
    EXPECT_EQ(Dword(file, header + 6) * 2, file.size() - header);
    // The first record follows the 18-byte header. Its function 0x0F43 and raster operation
    // 0x00CC0020 are read at bytes 4 and 6; destination height and width follow the source
    // rectangle, at 20 and 22.
    const size_t record = header + 18;
    const unsigned recordWords = Dword(file, record);
    EXPECT_EQ(Dword(file, header + 12), recordWords) << "the largest record";
    EXPECT_EQ(Word(file, record + 4), 0x0F43u);
    EXPECT_EQ(Dword(file, record + 6), 0x00CC0020u);
    EXPECT_EQ(Word(file, record + 20), (unsigned)kHeight) << "destination height";
    EXPECT_EQ(Word(file, record + 22), (unsigned)kWidth) << "destination width";
    // The record's size in words, times 2, leads to the end record: 3 words, function 0, and the
    // last 6 bytes of the file.
    const size_t end = record + recordWords * 2;
    ASSERT_EQ(end + 6, file.size());
    EXPECT_EQ(Dword(file, end), 3u);
    EXPECT_EQ(Word(file, end + 4), 0u);

    // The bitmap: 24 bits, rows bottom up; its pixels are the graph's.
    const size_t info = record + 28;
    // The 40-byte bitmap header starts 28 bytes into the record. A positive height means rows are
    // stored bottom up, and the bit count sits at offset 14.
    EXPECT_EQ(Dword(file, info), 40u);
    EXPECT_EQ(Dword(file, info + 4), (unsigned)kWidth);
    EXPECT_EQ(Dword(file, info + 8), (unsigned)kHeight);
    EXPECT_EQ(Word(file, info + 14), 24u);
    // Each row is rounded up to a multiple of 4 bytes; 480 * 3 = 1440 already is one, so the image
    // is 1440 * 320 bytes.
    const size_t stride = (kWidth * 3 + 3) & ~3u;
    EXPECT_EQ(Dword(file, info + 20), stride * kHeight);
    const QImage shown = Render();
    auto pixel = [&](int x, int y) {
        // Screen row y is bitmap row kHeight - 1 - y, and each pixel's bytes are stored blue,
        // green, red.
        size_t at = info + 40 + (size_t)(kHeight - 1 - y) * stride + (size_t)x * 3;
        return qRgb((BYTE)file[at + 2], (BYTE)file[at + 1], (BYTE)file[at]);
    };
    // The two corners and a spot 5 pixels below bars 1 and 2 must match the screen.
    for (QPoint p : {QPoint(0, 0), At(1, 1) + QPoint(0, 5), At(1, 2) + QPoint(0, 5), QPoint(kWidth - 1, kHeight - 1)})
        EXPECT_EQ(pixel(p.x(), p.y()), shown.pixel(p)) << p.x() << "," << p.y();
    EXPECT_EQ(pixel(At(1, 2).x(), At(1, 2).y() + 5), Rgb(12));
}

TEST_F(ChartOutputTest, AFailedSaveKeepsTheOldFile)
{
    // A read-only folder holding an old file; the save runs inside UnprivilegedScope, which must
    // report that it works first.
    const std::string folder = Path("locked");
    std::filesystem::create_directories(folder);
    const std::string path = folder + "/graph.wmf";
    std::ofstream(path) << "the old graph";
    ::chmod(folder.c_str(), 0555);
    {
        UnprivilegedScope user;
        ASSERT_TRUE(user.Works());
        m_graph.SetFileName(path.c_str());
        m_graph.SetAction(CHART_SAVE);
    }
    EXPECT_EQ(m_graph.GetSaveResult(), ChartSaveResult::CannotCreate);
    EXPECT_EQ(ReadFile(path), "the old graph");
    // The folder still holds only the old file, so the failed save leaves no other file behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()), 1);

    // A write that fails part-way (a full disk) leaves the old file too.
    const std::string full = Path("full.wmf");
    std::ofstream(full) << "the old graph";
    {
        // The bitmap alone is 460800 bytes, far over the 4096 limit, so writing fails part-way and
        // the result is CannotWrite, not CannotCreate.
        FileSizeLimit limit(4096);
        m_graph.SetFileName(full.c_str());
        m_graph.SetAction(CHART_SAVE);
    }
    EXPECT_EQ(m_graph.GetSaveResult(), ChartSaveResult::CannotWrite);
    EXPECT_EQ(ReadFile(full), "the old graph");

    // A folder that does not exist and an empty file name both fail as CannotCreate.
    m_graph.SetFileName(Path("no folder/graph.wmf").c_str());
    m_graph.SetAction(CHART_SAVE);
    EXPECT_EQ(m_graph.GetSaveResult(), ChartSaveResult::CannotCreate);
    m_graph.SetFileName("");
    m_graph.SetAction(CHART_SAVE);
    EXPECT_EQ(m_graph.GetSaveResult(), ChartSaveResult::CannotCreate);
}

}   // namespace
