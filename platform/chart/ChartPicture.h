// One drawing of a chart model at a size in logical pixels: the Qt Charts scene laid out once,
// ready to paint at any scale (the screen, the clipboard, a printed page, a saved picture), and
// where it put each point.
#pragma once

#include <QFont>
#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <QStringList>

#include <map>
#include <memory>
#include <optional>
#include <utility>

class ChartModel;
class QGraphicsScene;
class QPainter;
class QRectF;

class ChartPicture {
public:
    struct Options {
        QFont font;          // the dialog font that the text styles scale
        bool grey = false;   // grey levels instead of colours (monochrome printing)
    };

    // The graph of the model, or its blank state when the model is blank.
    ChartPicture(const ChartModel& model, const QSizeF& size, const Options& options);
    ~ChartPicture();
    ChartPicture(const ChartPicture&) = delete;
    ChartPicture& operator=(const ChartPicture&) = delete;

    const QSizeF& Size() const { return m_size; }
    // Draws the picture scaled into the target rectangle.
    void Paint(QPainter& painter, const QRectF& target) const;
    // The picture at its size, opaque; a device pixel ratio above 1 gives it more pixels.
    QImage Image(qreal devicePixelRatio = 1) const;
    // Where the value of a point was drawn (a line's point, the middle of a bar's top), in the
    // picture's coordinates; empty for a point that was not drawn.
    std::optional<QPointF> PointPosition(int series, int point) const;
    // Every text the picture shows (title, axis labels, legends) as drawn, a cut one as cut.
    QStringList Texts() const;

private:
    class Builder;

    QSizeF m_size;
    std::unique_ptr<QGraphicsScene> m_scene;
    std::map<std::pair<int, int>, QPointF> m_positions;
};

// A palette colour (0-15) as Qt's colour; black outside the palette.
QColor ChartPaletteColour(int index);
