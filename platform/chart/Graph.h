// CGraph: the wrapper through which a dialog drives its graph control (control 1802 of the graph
// views). Each property has a typed setter and getter that write and read it by its number; the
// numbered presentation settings go through one call that names the setting (and, for the
// per-series settings 171 and 173, the series). A wrapper not attached to a graph control writes
// nothing and reads zeros.
#pragma once

#include "chart/ChartControl.h"
#include "gui/afxwin.h"

class CGraph : public CWnd {
public:
    CGraph() = default;
    ~CGraph() override = default;

    // The control behind the wrapper; null when none is attached.
    ChartControl* GetControl() const;
    // The model the control keeps (what was written); null when none is attached.
    const ChartModel* GetModel() const;
    // Where the control shows a point's value, in its client coordinates.
    BOOL GetPointPosition(short series, short point, POINT* position) const;
    // How the last Action 6 went (Saved before the first).
    ChartSaveResult GetSaveResult() const;

    // ---- the grid and the cursor
    void SetSeriesCount(short value) { Put(ChartProp::SeriesCount, value); }
    short GetSeriesCount() const { return (short)Number(ChartProp::SeriesCount); }
    void SetPointCount(short value) { Put(ChartProp::PointCount, value); }
    short GetPointCount() const { return (short)Number(ChartProp::PointCount); }
    void SetCurrentSeries(short value) { Put(ChartProp::CurrentSeries, value); }
    short GetCurrentSeries() const { return (short)Number(ChartProp::CurrentSeries); }
    void SetCurrentPoint(short value) { Put(ChartProp::CurrentPoint, value); }
    short GetCurrentPoint() const { return (short)Number(ChartProp::CurrentPoint); }
    void SetAutoAdvance(LONG value) { Put(ChartProp::AutoAdvance, value); }
    LONG GetAutoAdvance() const { return (LONG)Number(ChartProp::AutoAdvance); }

    // ---- at the cursor
    void SetDataValue(float value) { Put(ChartProp::DataValue, value); }
    float GetDataValue() const { return (float)Number(ChartProp::DataValue); }
    void SetPointLabel(LPCTSTR text) { PutText(ChartProp::PointLabel, text); }
    CString GetPointLabel() const { return Text(ChartProp::PointLabel); }
    void SetPointLegend(LPCTSTR text) { PutText(ChartProp::PointLegend, text); }
    CString GetPointLegend() const { return Text(ChartProp::PointLegend); }
    void SetColourValue(LONG colour) { Put(ChartProp::ColourValue, colour); }
    LONG GetColourValue() const { return (LONG)Number(ChartProp::ColourValue); }

    // ---- by index
    void SetSeriesLegend(short series, LPCTSTR text) { PutText(ChartProp::SeriesLegend, series, text); }
    CString GetSeriesLegend(short series) const { return Text(ChartProp::SeriesLegend, series); }
    void SetPointLabelText(short point, LPCTSTR text) { PutText(ChartProp::PointLabelText, point, text); }
    CString GetPointLabelText(short point) const { return Text(ChartProp::PointLabelText, point); }
    void SetPointXValue(short point, float x) { Put(ChartProp::PointXValue, point, x); }
    float GetPointXValue(short point) const { return (float)Number(ChartProp::PointXValue, point); }
    void SetPointMark(short point, short mark) { Put(ChartProp::PointMark, point, mark); }
    short GetPointMark(short point) const { return (short)Number(ChartProp::PointMark, point); }
    void SetPrintOption(short index, LONG value) { Put(ChartProp::PrintOption, index, value); }
    LONG GetPrintOption(short index) const { return (LONG)Number(ChartProp::PrintOption, index); }

    // ---- texts
    void SetGraphTitle(LPCTSTR text) { PutText(ChartProp::GraphTitle, text); }
    CString GetGraphTitle() const { return Text(ChartProp::GraphTitle); }
    void SetLeftTitle(LPCTSTR text) { PutText(ChartProp::LeftTitle, text); }
    CString GetLeftTitle() const { return Text(ChartProp::LeftTitle); }
    void SetBottomTitle(LPCTSTR text) { PutText(ChartProp::BottomTitle, text); }
    CString GetBottomTitle() const { return Text(ChartProp::BottomTitle); }
    void SetNoDataText(LPCTSTR text) { PutText(ChartProp::NoDataText, text); }
    CString GetNoDataText() const { return Text(ChartProp::NoDataText); }
    void SetFileName(LPCTSTR text) { PutText(ChartProp::FileName, text); }
    CString GetFileName() const { return Text(ChartProp::FileName); }

    // ---- kind, axis, labels and text styles
    void SetGraphType(LONG value) { Put(ChartProp::GraphType, value); }
    LONG GetGraphType() const { return (LONG)Number(ChartProp::GraphType); }
    void SetGraphStyle(short value) { Put(ChartProp::GraphStyle, value); }
    short GetGraphStyle() const { return (short)Number(ChartProp::GraphStyle); }
    void SetYAxisMax(float value) { Put(ChartProp::YAxisMax, value); }
    float GetYAxisMax() const { return (float)Number(ChartProp::YAxisMax); }
    void SetYAxisMin(float value) { Put(ChartProp::YAxisMin, value); }
    float GetYAxisMin() const { return (float)Number(ChartProp::YAxisMin); }
    void SetYAxisTicks(short value) { Put(ChartProp::YAxisTicks, value); }
    short GetYAxisTicks() const { return (short)Number(ChartProp::YAxisTicks); }
    void SetYAxisScaleMode(LONG value) { Put(ChartProp::YAxisScaleMode, value); }
    LONG GetYAxisScaleMode() const { return (LONG)Number(ChartProp::YAxisScaleMode); }
    void SetLabelStep(short value) { Put(ChartProp::LabelStep, value); }
    short GetLabelStep() const { return (short)Number(ChartProp::LabelStep); }
    void SetTextStyleIndex(LONG value) { Put(ChartProp::TextStyleIndex, value); }
    LONG GetTextStyleIndex() const { return (LONG)Number(ChartProp::TextStyleIndex); }
    void SetTextStyleSize(short value) { Put(ChartProp::TextStyleSize, value); }
    short GetTextStyleSize() const { return (short)Number(ChartProp::TextStyleSize); }
    void SetTextStyleKind(LONG value) { Put(ChartProp::TextStyleKind, value); }
    LONG GetTextStyleKind() const { return (LONG)Number(ChartProp::TextStyleKind); }

    // ---- colours and output
    void SetPaletteElement(LONG value) { Put(ChartProp::PaletteElement, value); }
    LONG GetPaletteElement() const { return (LONG)Number(ChartProp::PaletteElement); }
    void SetPaletteColour(short value) { Put(ChartProp::PaletteColour, value); }
    short GetPaletteColour() const { return (short)Number(ChartProp::PaletteColour); }
    void SetPrintStyle(LONG value) { Put(ChartProp::PrintStyle, value); }
    LONG GetPrintStyle() const { return (LONG)Number(ChartProp::PrintStyle); }
    void SetClearData(LONG code) { Put(ChartProp::ClearData, code); }
    void SetAction(LONG action) { Put(ChartProp::Action, action); }
    LONG GetAction() const { return (LONG)Number(ChartProp::Action); }

    // ---- the numbered presentation settings
    void SetChartSetting(short number, double value) { PutSetting(number, 0, value); }
    void SetChartSetting(short number, short series, double value) { PutSetting(number, series, value); }
    double GetChartSetting(short number, short series = 0) const;

private:
    void Put(ChartProp id, double value);
    void Put(ChartProp id, int index, double value);
    void PutText(ChartProp id, LPCTSTR text);
    void PutText(ChartProp id, int index, LPCTSTR text);
    void PutSetting(int number, int series, double value);
    double Number(ChartProp id) const;
    double Number(ChartProp id, int index) const;
    CString Text(ChartProp id) const;
    CString Text(ChartProp id, int index) const;
};
