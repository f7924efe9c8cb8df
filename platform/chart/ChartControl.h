// The graph control as a dialog control. It keeps the model of everything written to it, shows
// the graph (or the blank state) as the last Action 1 or 2 left the model, and copies, prints
// and saves the graph of the model as it is when asked. Dialogs create it through the window
// layer's control-class registry under CHART_CONTROL_CLASS; program code drives it through its
// wrapper CGraph (chart/Graph.h).
#pragma once

#include <QWidget>

#include <memory>
#include <optional>

#include "chart/ChartMetafile.h"
#include "chart/ChartModel.h"
#include "chart/ChartPicture.h"

// The control's class name in dialog tables (AfxCtl::Custom): the Windows control's class id.
#define CHART_CONTROL_CLASS "{827E9F50-96A4-11CF-823E-000021570103}"

// Registers the control's class with the window layer (loading the chart library does too).
void ChartRegisterControlClass();

class ChartControl : public QWidget {
public:
    explicit ChartControl(QWidget* parent = nullptr);
    ~ChartControl() override;

    // The control of a dialog control's widget; null for any other widget.
    static ChartControl* From(QWidget* widget);

    const ChartModel& Model() const { return m_model; }

    // Writes by property number. An Action draws, blanks, copies, prints or saves.
    void SetNumber(ChartProp id, double value);
    void SetText(ChartProp id, const CString& text);
    void SetIndexedNumber(ChartProp id, int index, double value);
    void SetIndexedText(ChartProp id, int index, const CString& text);
    void SetSetting(int number, int series, double value);

    // Where the control shows the value of a point, in its own coordinates; empty when it shows
    // none there (no value, the blank state, a drawing not asked for yet).
    std::optional<QPointF> PointPosition(int series, int point);
    // The texts the control shows now (title, axis labels, legends), as drawn.
    QStringList ShownTexts() { return Shown().Texts(); }

    // The graph of the model as it is now, at the control's size: what copy puts on the
    // clipboard and save stores.
    QImage OutputImage() const;
    // The printed page: the graph at its place in the printable area (which starts at the
    // painter's origin) of a device of the resolution given, with the print style and options.
    void DrawPage(QPainter& painter, const QSizeF& printable, double dpiX, double dpiY) const;
    // That page on an A4 sheet (10 mm margins) at the resolution, turned as print option 11 says.
    QImage PageImage(int dpi) const;

    // What the last copy, print or save drew.
    struct Output {
        int action;
        ChartModel model;
    };
    const std::optional<Output>& LastOutput() const { return m_lastOutput; }
    // How the last save went; empty before the first.
    std::optional<ChartSaveResult> LastSaveResult() const { return m_saveResult; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void Act(int action);
    void Copy();
    void Print();
    void Save();
    ChartPicture::Options PictureOptions(bool grey = false) const;
    QSize DrawingSize() const;
    // The picture of what the screen shows, at the control's size.
    const ChartPicture& Shown();

    ChartModel m_model;
    ChartModel m_shown;   // the model as the last Action 1 or 2 found it
    std::unique_ptr<ChartPicture> m_picture;
    QImage m_image;
    std::optional<Output> m_lastOutput;
    std::optional<ChartSaveResult> m_saveResult;
};
