// The copy buttons of "Select on date", drawn in code: an arrow up ("^", the To date into the
// From picker) and an arrow down ("v"), each with a pressed face shifted by a pixel.
#include <QPainter>
#include <QPixmap>
#include <QPolygonF>

#include "gui/afxwin.h"
#include "res/ui/KiroUiResources.h"
#include "select/SelectOnDateIds.h"

namespace kiro_ui_select_date_images {

constexpr int kSize = 16;

QPixmap DrawArrow(bool up, bool pressed)
{
    QPixmap face(kSize, kSize);
    face.fill(Qt::transparent);
    QPainter painter(&face);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal shift = pressed ? 1 : 0;
    const QColor colour = pressed ? QColor(30, 60, 130) : QColor(50, 90, 170);
    painter.setPen(QPen(colour.darker(130), 1));
    painter.setBrush(colour);
    const qreal tip = up ? 3 : kSize - 3;
    const qreal base = up ? 9 : kSize - 9;
    const qreal stemEnd = up ? kSize - 3 : 3;
    QPolygonF arrow;
    arrow << QPointF(8, tip) << QPointF(13, base) << QPointF(10, base) << QPointF(10, stemEnd)
          << QPointF(6, stemEnd) << QPointF(6, base) << QPointF(3, base);
    arrow.translate(shift, shift);
    painter.drawPolygon(arrow);
    return face;
}

QPixmap DrawUp() { return DrawArrow(true, false); }
QPixmap DrawUpPressed() { return DrawArrow(true, true); }
QPixmap DrawDown() { return DrawArrow(false, false); }
QPixmap DrawDownPressed() { return DrawArrow(false, true); }

const AfxImageResource kImages[] = {
    {IDB_DATE_DOWN, nullptr, nullptr, 0, DrawDown, CLR_NONE},
    {IDB_DATE_DOWN_PRESSED, nullptr, nullptr, 0, DrawDownPressed, CLR_NONE},
    {IDB_DATE_UP, nullptr, nullptr, 0, DrawUp, CLR_NONE},
    {IDB_DATE_UP_PRESSED, nullptr, nullptr, 0, DrawUpPressed, CLR_NONE},
};

const KiroUiArea g_selectDateImageArea({.images = kImages});

} // namespace kiro_ui_select_date_images
