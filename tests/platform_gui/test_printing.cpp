// Printing: a view prints its pages to a PDF file through the print dialog, in landscape when it
// asks for it, with its drawing mapped onto the page; print preview goes through the same pages.
#include <QSizeF>
#include <sstream>

#include "tests/platform_gui/frame_test_support.h"

namespace {

// The first page's size in points, from its "/MediaBox [0 0 width height]".
QSizeF FirstPageSize(const CString& path)
{
    std::string pdf = FileText(path);
    size_t at = pdf.find("/MediaBox");
    if (at == std::string::npos)
        return QSizeF();
    std::istringstream box(pdf.substr(pdf.find('[', at) + 1));
    double left = 0, top = 0, width = 0, height = 0;
    box >> left >> top >> width >> height;
    return QSizeF(width, height);
}

TEST_F(FrameTest, AViewPrintsItsPagesToAPdfFile)
{
    CTestView* view = ViewOf(NewDocument());
    ASSERT_NE(view, nullptr);
    m_driver->OnPrintDialog().Path(TempPath("two.pdf"));
    m_driver->SendCommand(m_frame, ID_FILE_PRINT);
    EXPECT_EQ(PdfPageCount(TempPath("two.pdf")), 2);
    EXPECT_EQ(view->m_printedPages, (std::vector<UINT>{1, 2}));
    QSizeF page = FirstPageSize(TempPath("two.pdf"));
    EXPECT_LT(page.width(), page.height());
    // The view's 400 x 300 units fill the page less 4 percent of its width.
    EXPECT_EQ(view->m_printRect.top, 0);
    EXPECT_EQ(view->m_printRect.bottom, 300);
    EXPECT_NEAR(view->m_printRect.right, 400 * 25 / 24, 1);
}

TEST_F(FrameTest, APrintCanAskForLandscapePages)
{
    CTestView* view = ViewOf(NewDocument());
    ASSERT_NE(view, nullptr);
    view->m_bLandscape = TRUE;
    view->m_nPages = 1;
    m_driver->OnPrintDialog().Path(TempPath("landscape.pdf"));
    m_driver->SendCommand(m_frame, ID_FILE_PRINT);
    QSizeF page = FirstPageSize(TempPath("landscape.pdf"));
    EXPECT_GT(page.width(), page.height());
    EXPECT_EQ(PdfPageCount(TempPath("landscape.pdf")), 1);
}

TEST_F(FrameTest, CancellingThePrintDialogPrintsNothing)
{
    CTestView* view = ViewOf(NewDocument());
    ASSERT_NE(view, nullptr);
    m_driver->OnPrintDialog().Cancel();
    m_driver->SendCommand(m_frame, ID_FILE_PRINT);
    EXPECT_TRUE(view->m_printedPages.empty());
}

TEST_F(FrameTest, PrintPreviewDrawsThePagesWithoutTheDialog)
{
    CTestView* view = ViewOf(NewDocument());
    ASSERT_NE(view, nullptr);
    m_driver->OnPrintPreview().Path(TempPath("preview.pdf"));
    m_driver->SendCommand(m_frame, ID_FILE_PRINT_PREVIEW);
    EXPECT_EQ(PdfPageCount(TempPath("preview.pdf")), 2);
    view->m_printedPages.clear();
    m_driver->OnPrintPreview().Cancel();
    m_driver->SendCommand(m_frame, ID_FILE_PRINT_PREVIEW);
    EXPECT_TRUE(view->m_printedPages.empty());
}

}   // namespace
