// The pictures of the "Create report" sheet's lists, drawn in code on white (the transparent
// colour): the kinds of report template (306) and the states of a select group (310).
#include <QPainter>
#include <QPixmap>

#include "gui/afxwin.h"
#include "report/edit/ReportCreateIds.h"
#include "res/ui/KiroUiResources.h"

namespace kiro_ui_report_create_images {

// Each picture is 16 by 16 pixels, and picture i starts at x = 16 * i in its strip; all offsets
// below are relative to that x.
constexpr int kSize = 16;

// What the template's picture shows: 0-3 and 14 are folders of the template tree, the others a
// sheet coloured by its output, with an arrow for the sort direction or a mark for appending.
enum class Mark { none, up, down, append, tag, group, comma };
// One template picture: a folder or a sheet, its base colour as a QRgb, and the small mark drawn
// over its lower right.
struct Kind {
    bool folder;
    QRgb colour;
    Mark mark;
};

// A row's image number is its index here, so reordering the entries changes which picture a list
// row shows; 17 entries give a strip 272 pixels wide.
const Kind kKinds[] = {
    {true, 0xe0b040, Mark::none},   {true, 0xe0b040, Mark::append}, {true, 0xc09030, Mark::none},
    {true, 0xc09030, Mark::append}, {false, 0x607d8b, Mark::none},  {false, 0x607d8b, Mark::append},
    {false, 0x2e7d32, Mark::down},  {false, 0x2e7d32, Mark::up},    {false, 0x558b2f, Mark::down},
    {false, 0x558b2f, Mark::up},    {false, 0xe65100, Mark::tag},   {false, 0xef6c00, Mark::down},
    {false, 0xef6c00, Mark::up},    {false, 0x6a1b9a, Mark::group}, {true, 0x9e9e9e, Mark::none},
    {false, 0x00838f, Mark::comma}, {false, 0x00838f, Mark::up},
};

// Draws the mark in the lower right of the picture at x, within roughly x + 8 to x + 14.5 and y
// 8.5 to 14.5, with a 1.2 pixel pen darker than the kind's colour.
void DrawMark(QPainter& painter, int x, Mark mark, QColor colour)
{
    painter.setPen(QPen(colour.darker(160), 1.2));
    switch (mark) {
    case Mark::up:
        // Shaft from the bottom up to y = 9, then two strokes meeting at its top; the down arrow
        // mirrors this with its head at y = 14.
        painter.drawLine(QPointF(x + 11.5, 14), QPointF(x + 11.5, 9));
        painter.drawLine(QPointF(x + 9.5, 11), QPointF(x + 11.5, 9));
        painter.drawLine(QPointF(x + 13.5, 11), QPointF(x + 11.5, 9));
        break;
    case Mark::down:
        painter.drawLine(QPointF(x + 11.5, 9), QPointF(x + 11.5, 14));
        painter.drawLine(QPointF(x + 9.5, 12), QPointF(x + 11.5, 14));
        painter.drawLine(QPointF(x + 13.5, 12), QPointF(x + 11.5, 14));
        break;
    case Mark::append:
        painter.drawLine(QPointF(x + 9, 12), QPointF(x + 14, 12));
        painter.drawLine(QPointF(x + 11.5, 9.5), QPointF(x + 11.5, 14.5));
        break;
    case Mark::tag:
        painter.drawLine(QPointF(x + 10, 11.5), QPointF(x + 8, 9.5));
        painter.drawLine(QPointF(x + 10, 11.5), QPointF(x + 8, 13.5));
        painter.drawLine(QPointF(x + 12, 11.5), QPointF(x + 14, 9.5));
        painter.drawLine(QPointF(x + 12, 11.5), QPointF(x + 14, 13.5));
        break;
    // Only this case sets a brush; the caller sets its own brush again before the next picture, so
    // the brush left behind does not reach it.
    case Mark::group:
        painter.setBrush(colour.lighter(150));
        painter.drawRect(QRectF(x + 8.5, 8.5, 6, 6));
        break;
    case Mark::comma:
        painter.drawLine(QPointF(x + 10, 10), QPointF(x + 9, 14));
        painter.drawLine(QPointF(x + 13, 10), QPointF(x + 12, 14));
        break;
    case Mark::none: break;
    }
}

QPixmap DrawTemplateKinds()
{
    // 17 entries here, so the strip below is 272 by 16.
    const int count = (int)(sizeof kKinds / sizeof kKinds[0]);
    QPixmap strip(kSize * count, kSize);
    // The white background is the colour kImages gives as transparent for this strip.
    strip.fill(Qt::white);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int image = 0; image < count; ++image) {
        const Kind& kind = kKinds[image];
        const int x = image * kSize;
        const QColor colour = QColor::fromRgb(kind.colour);
        painter.setPen(colour.darker(150));
        if (kind.folder) {
            painter.setBrush(colour);
            // The half-pixel positions put the antialiased one-pixel outline on pixel centres, so
            // the edges stay sharp; the second rectangle is the folder's tab above its body.
            painter.drawRect(QRectF(x + 1.5, 4.5, 13, 9));
            painter.drawRect(QRectF(x + 1.5, 2.5, 5, 2));
        } else {
            // A sheet: near-white paper, a band of the kind's colour across the top, and two grey
            // strokes as lines of text.
            painter.setBrush(QColor(250, 250, 250));
            painter.drawRect(QRectF(x + 2.5, 1.5, 10, 13));
            painter.setBrush(colour);
            painter.drawRect(QRectF(x + 2.5, 1.5, 10, 3));
            painter.setPen(QColor(150, 150, 150));
            painter.drawLine(QPointF(x + 4, 7), QPointF(x + 9, 7));
            painter.drawLine(QPointF(x + 4, 9.5), QPointF(x + 8, 9.5));
        }
        DrawMark(painter, x, kind.mark, colour);
    }
    return strip;
}

// An active group: a coloured sheet; an inactive one: the same in grey.
QPixmap DrawGroupStates()
{
    // Two 16-pixel pictures: image 0 in the active colour, image 1 in grey, each a lightened
    // square with a solid dot.
    QPixmap strip(2 * kSize, kSize);
    strip.fill(Qt::white);
    QPainter painter(&strip);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int image = 0; image < 2; ++image) {
        const int x = image * kSize;
        const QColor colour = image == 0 ? QColor(46, 125, 50) : QColor(170, 170, 170);
        painter.setPen(colour.darker(140));
        painter.setBrush(colour.lighter(170));
        painter.drawRect(QRectF(x + 2.5, 2.5, 11, 11));
        painter.setBrush(colour);
        painter.drawEllipse(QRectF(x + 5, 5, 6, 6));
    }
    return strip;
}

// These entries carry no bytes (nullptr, size 0) but a drawing function; white is transparent
// because both strips are filled with it.
const AfxImageResource kImages[] = {
    {IDB_REPORT_TEMPLATE_KINDS, nullptr, nullptr, 0, DrawTemplateKinds, RGB(255, 255, 255)},
    {IDB_REPORT_GROUP_STATES, nullptr, nullptr, 0, DrawGroupStates, RGB(255, 255, 255)},
};

// Registers the two drawn strips with KiroUiArea.
const KiroUiArea g_reportCreateImageArea({.images = kImages});

} // namespace kiro_ui_report_create_images
