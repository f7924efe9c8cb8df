/*
 * Each CGraph write is forwarded to the ChartControl found from the wrapper's widget. Each read
 * comes from the model that control keeps, so it returns what was written rather than what was
 * drawn. Without a control, writes are dropped and reads give zero, an empty string or Saved. Only
 * GetPointPosition and GetSaveResult ask the control itself, because they report drawing and
 * saving outcomes.
 */
#include "chart/Graph.h"

#include <cmath>

// Null when the widget is not a chart control, and every other method checks for that.
ChartControl* CGraph::GetControl() const { return ChartControl::From(GetWidget()); }

const ChartModel* CGraph::GetModel() const
{
    ChartControl* control = GetControl();
    return control ? &control->Model() : nullptr;
}

BOOL CGraph::GetPointPosition(short series, short point, POINT* position) const
{
    ChartControl* control = GetControl();
    // A point that was not drawn gives FALSE and leaves the output untouched.
    std::optional<QPointF> where = control ? control->PointPosition(series, point) : std::nullopt;
    if (!where)
        return FALSE;
    // A null output pointer is allowed, so the call then only tells whether the point was drawn.
    if (position) {
        // Rounds to the nearest pixel, halves away from zero. For example, 12.5 gives 13.
        position->x = (LONG)std::lround(where->x());
        position->y = (LONG)std::lround(where->y());
    }
    return TRUE;
}

ChartSaveResult CGraph::GetSaveResult() const
{
    ChartControl* control = GetControl();
    // Saved also stands for no save having happened yet.
    return control && control->LastSaveResult() ? *control->LastSaveResult() : ChartSaveResult::Saved;
}

double CGraph::GetChartSetting(short number, short series) const
{
    const ChartModel* model = GetModel();
    return model ? model->GetSetting(number, series) : 0;
}

void CGraph::Put(ChartProp id, double value)
{
    if (ChartControl* control = GetControl())
        control->SetNumber(id, value);
}

void CGraph::Put(ChartProp id, int index, double value)
{
    if (ChartControl* control = GetControl())
        control->SetIndexedNumber(id, index, value);
}

void CGraph::PutText(ChartProp id, LPCTSTR text)
{
    // A null text is written as an empty string, so the model never holds null.
    if (ChartControl* control = GetControl())
        control->SetText(id, text ? text : "");
}

void CGraph::PutText(ChartProp id, int index, LPCTSTR text)
{
    if (ChartControl* control = GetControl())
        control->SetIndexedText(id, index, text ? text : "");
}

void CGraph::PutSetting(int number, int series, double value)
{
    if (ChartControl* control = GetControl())
        control->SetSetting(number, series, value);
}

double CGraph::Number(ChartProp id) const
{
    const ChartModel* model = GetModel();
    return model ? model->GetNumber(id) : 0;
}

double CGraph::Number(ChartProp id, int index) const
{
    const ChartModel* model = GetModel();
    return model ? model->GetIndexedNumber(id, index) : 0;
}

CString CGraph::Text(ChartProp id) const
{
    const ChartModel* model = GetModel();
    return model ? model->GetText(id) : CString();
}

CString CGraph::Text(ChartProp id, int index) const
{
    const ChartModel* model = GetModel();
    return model ? model->GetIndexedText(id, index) : CString();
}
