// The views' dialog tables build and render as the dialog gallery makes them: a plain dialog of
// the table, with the graph control created through its class in place.
#include <QImage>

#include "tests/views/views_test_support.h"

using namespace views_test;

namespace {

class ViewDialogsTest : public ViewTest {};

TEST_F(ViewDialogsTest, TheTrailMapRendersWithItsGraphInPlace)
{
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_VIEW_TRAIL_MAP));
    CWnd* graph = dialog.GetDlgItem(IDC_GRAPH);
    ASSERT_NE(graph, nullptr);
    ASSERT_NE(ChartControl::From(graph->GetWidget()), nullptr) << "the graph control was not created";
    QImage image = AfxRenderWindow(&dialog).convertToFormat(QImage::Format_RGB32);
    ASSERT_FALSE(image.isNull());
    // The graph takes most of the dialog and shows its light grey background.
    QRect area(graph->GetWidget()->mapTo(dialog.GetWidget(), QPoint(0, 0)), graph->GetWidget()->size());
    EXPECT_GT(area.width() * area.height(), image.width() * image.height() / 2);
    EXPECT_EQ(image.pixel(area.topLeft() + QPoint(3, 3)), qRgb(192, 192, 192));
    for (int id : {(int)IDC_COPY_GRAPH, (int)IDC_PRINT_GRAPH, (int)IDC_SAVE_GRAPH, IDOK})
        EXPECT_NE(dialog.GetDlgItem(id), nullptr) << id;
    dialog.DestroyWindow();
}

TEST_F(ViewDialogsTest, PrintGraphRenders)
{
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_PRINT_GRAPH));
    EXPECT_FALSE(AfxRenderWindow(&dialog).isNull());
    CString text;
    dialog.GetDlgItemText(IDC_PRINT_GRAPH_WHITE, text);
    EXPECT_EQ(text, "&White\nbackground");
    dialog.DestroyWindow();
}

}   // namespace
