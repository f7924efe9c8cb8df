/*
 * Hosts a chart in a Qt widget that keeps two copies of its model. m_model takes every write, and
 * m_shown is a snapshot taken only when the Draw or Blank action is set, so the screen changes
 * only on those actions. For painting, a ChartPicture built from m_shown is cached in m_picture
 * and turned into the image m_image; both are dropped on resize or redraw. Copy, print and save
 * build fresh pictures from m_model and record what was output in m_lastOutput.
 */
#include "chart/ChartControl.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>

#include <cmath>

#include "gui/afxapp.h"
#include "gui/afxdlgs.h"
#include "gui/afxrestable.h"

namespace {

// The style argument is ignored.
QWidget* CreateChartControl(QWidget* parent, DWORD) { return new ChartControl(parent); }

// Dialogs find the control by its class as soon as the library is loaded.
const bool g_registered = (ChartRegisterControlClass(), true);

}   // namespace

void ChartRegisterControlClass() { AfxRegisterControlClass(CHART_CONTROL_CLASS, &CreateChartControl); }

ChartControl::ChartControl(QWidget* parent) : QWidget(parent)
{
    // paintEvent covers the whole widget with one image, so Qt can skip clearing the background
    // first.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

ChartControl::~ChartControl() = default;

// Gives null for any widget that is not a chart.
ChartControl* ChartControl::From(QWidget* widget) { return dynamic_cast<ChartControl*>(widget); }

QSize ChartControl::sizeHint() const { return QSize(480, 300); }
QSize ChartControl::minimumSizeHint() const { return QSize(240, 150); }

// ---- writes

void ChartControl::SetNumber(ChartProp id, double value)
{
    // The value is stored first, and the Action property is then carried out with its value
    // truncated to int. Other writes only change m_model and reach the screen at the next Draw or
    // Blank.
    m_model.SetNumber(id, value);
    if (id == ChartProp::Action)
        Act((int)value);
}

void ChartControl::SetText(ChartProp id, const CString& text) { m_model.SetText(id, text); }

void ChartControl::SetIndexedNumber(ChartProp id, int index, double value) { m_model.SetIndexedNumber(id, index, value); }

void ChartControl::SetIndexedText(ChartProp id, int index, const CString& text)
{
    m_model.SetIndexedText(id, index, text);
}

void ChartControl::SetSetting(int number, int series, double value) { m_model.SetSetting(number, series, value); }

void ChartControl::Act(int action)
{
    // Blank and Draw do the same thing here: snapshot the model and drop both caches so that the
    // next paint rebuilds them. Unknown actions are ignored.
    switch (action) {
    case CHART_BLANK:
    case CHART_DRAW:
        m_shown = m_model;
        m_picture.reset();
        m_image = QImage();
        update();
        break;
    case CHART_COPY: Copy(); break;
    case CHART_PRINT: Print(); break;
    case CHART_SAVE: Save(); break;
    default: break;
    }
}

// ---- the screen

QSize ChartControl::DrawingSize() const
{
    // A control not laid out yet draws at the size it asks for.
    return width() > 0 && height() > 0 ? size() : sizeHint();
}

ChartPicture::Options ChartControl::PictureOptions(bool grey) const
{
    // Pixel sizes keep the text in proportion when the picture is drawn at another resolution.
    QFont base = font();
    // pointSizeF is negative for a font already sized in pixels, which is then kept. A 9-point
    // font at 96 dpi becomes lround(9 * 96 / 72) = 12 pixels.
    if (base.pointSizeF() > 0)
        base.setPixelSize(std::max(1, (int)std::lround(base.pointSizeF() * logicalDpiY() / 72.0)));
    return ChartPicture::Options{base, grey};
}

const ChartPicture& ChartControl::Shown()
{
    // The cached picture is reused until the drawing size changes; Act and resizeEvent also
    // discard it.
    if (!m_picture || m_picture->Size() != QSizeF(DrawingSize()))
        m_picture = std::make_unique<ChartPicture>(m_shown, QSizeF(DrawingSize()), PictureOptions());
    return *m_picture;
}

std::optional<QPointF> ChartControl::PointPosition(int series, int point) { return Shown().PointPosition(series, point); }

void ChartControl::paintEvent(QPaintEvent*)
{
    // The image is built at the screen's device pixel ratio so it stays sharp on high-density
    // displays. It is rebuilt when empty or when its logical size no longer matches the widget.
    if (m_image.isNull() || m_image.deviceIndependentSize() != QSizeF(size()))
        m_image = Shown().Image(devicePixelRatioF());
    QPainter painter(this);
    painter.drawImage(0, 0, m_image);
}

void ChartControl::resizeEvent(QResizeEvent*)
{
    // Both caches are dropped so the next paint lays the chart out again at the new size.
    m_picture.reset();
    m_image = QImage();
}

// ---- output

QImage ChartControl::OutputImage() const
{
    // Uses m_model, so output shows the latest writes even when they have not been drawn on screen
    // yet.
    return ChartPicture(m_model, QSizeF(DrawingSize()), PictureOptions()).Image();
}

void ChartControl::Copy()
{
    QGuiApplication::clipboard()->setImage(OutputImage());
    m_lastOutput = Output{CHART_COPY, m_model};
}

void ChartControl::DrawPage(QPainter& painter, const QSizeF& printable, double dpiX, double dpiY) const
{
    // With bit 0 clear the picture is grey; with bit 1 set a frame is drawn around it.
    const LONG style = m_model.PrintStyle();
    const QSizeF screen = DrawingSize();
    // Converts screen units to paper units: at 96 dpi on screen and 600 on the printer the factor
    // is 6.25, so a 480 by 300 chart covers 3000 by 1875 printer pixels at the same physical size.
    const double toPaperX = dpiX / logicalDpiX();
    const double toPaperY = dpiY / logicalDpiY();
    // As on the screen, or laid out anew at the largest size of the same proportions the
    // printable area holds (so the text keeps its size and the graph gains room).
    QSizeF onPaper(screen.width() * toPaperX, screen.height() * toPaperY);
    QSizeF pictureSize = screen;
    if (m_model.PrintOption(CHART_PRINT_SIZE) == 1) {
        onPaper = onPaper.scaled(printable, Qt::KeepAspectRatio);
        // Dividing back gives the larger layout size. If the paper size grows from 3000 to 4800
        // pixels wide (factor 1.6), the picture is laid out at 768 by 480 with unchanged fonts.
        pictureSize = QSizeF(onPaper.width() / toPaperX, onPaper.height() / toPaperY);
    }
    const QRectF target(QPointF(0, 0), onPaper);
    ChartPicture picture(m_model, pictureSize, PictureOptions(!(style & 1)));
    picture.Paint(painter, target);
    if (style & 2) {
        // About one ninety-sixth of an inch: round(600 / 96) = 6 pixels at 600 dpi, and never less
        // than 1.
        const double width = std::max(1.0, std::round(dpiX / 96));
        painter.save();
        painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        painter.setBrush(Qt::NoBrush);
        // Insetting by half the pen width keeps the whole stroke inside the picture's area.
        painter.drawRect(target.adjusted(width / 2, width / 2, -width / 2, -width / 2));
        painter.restore();
    }
}

QImage ChartControl::PageImage(int dpi) const
{
    const auto orientation =
        m_model.PrintOption(CHART_PRINT_ORIENTATION) == 1 ? QPageLayout::Landscape : QPageLayout::Portrait;
    // An A4 page with 10 mm margins on a white background. The painter is moved to the corner of
    // the printable area, as for a real printer, before DrawPage runs.
    const QPageLayout layout(QPageSize(QPageSize::A4), orientation, QMarginsF(10, 10, 10, 10), QPageLayout::Millimeter);
    const QRect paper = layout.fullRectPixels(dpi);
    const QRect printable = layout.paintRectPixels(dpi);
    QImage image(paper.size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    painter.translate(printable.topLeft());
    DrawPage(painter, printable.size(), dpi, dpi);
    return image;
}

void ChartControl::Print()
{
    CPrintDialog dialog(FALSE, PD_ALLPAGES | PD_USEDEVMODECOPIES | PD_NOPAGENUMS | PD_NOSELECTION,
                        CWnd::FromHandle(reinterpret_cast<HWND>(window())));
    if (CWinApp* app = AfxGetApp())
        dialog.SetPrinter(app->GetSharedPrinter());
    QPrinter* printer = dialog.GetPrinter();
    // The orientation is set before the dialog opens, so the dialog starts with the chart's
    // orientation, which the user may still change.
    printer->setPageOrientation(m_model.PrintOption(CHART_PRINT_ORIENTATION) == 1 ? QPageLayout::Landscape
                                                                                   : QPageLayout::Portrait);
    if (dialog.DoModal() != IDOK)
        return;
    QPainter painter;
    if (!painter.begin(printer)) {
        TRACE("graph: the printer did not start\n");
        return;
    }
    // The painter's origin is the corner of the printable area.
    DrawPage(painter, printer->pageRect(QPrinter::DevicePixel).size(), printer->logicalDpiX(), printer->logicalDpiY());
    painter.end();
    // Recorded only after a page has been painted; a cancelled dialog or a printer that failed to
    // start leaves m_lastOutput as it was.
    m_lastOutput = Output{CHART_PRINT, m_model};
}

void ChartControl::Save()
{
    // m_saveResult receives the outcome of every attempt, but m_lastOutput changes only when the
    // file was saved.
    m_saveResult = ChartSaveMetafile(m_model.FileName(), OutputImage());
    if (*m_saveResult == ChartSaveResult::Saved)
        m_lastOutput = Output{CHART_SAVE, m_model};
}
