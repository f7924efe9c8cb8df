/*
 * Draws one channel of a heart-rate recording as a line graph, with one tab for each channel the
 * recording holds. OnInitDialog builds the tabs from KindsOf, picks the samples to draw and sets
 * the graph's fixed settings. Each tab change or checkbox click then calls Draw. Draw clears the
 * graph and adds the target-zone band when it is asked for. It then feeds one value for each drawn
 * sample through SampleValue, labels the points and scales the Y axis.
 */
#include "entryedit/DlgViewHrmSamples.h"

#include <algorithm>

#include "chart/ChartPoints.h"
#include "core/VFormat.h"
#include "entryedit/EntryHrmIds.h"
#include "log/VHrAnalysis.h"
#include "log/VHrExtMonitorData.h"

namespace view_hrm_samples_detail {

constexpr float kSamplesSecondsPerHour = 3600;
// The band of the target zone: a zone of kind 4 filled in yellow, edged in red.
constexpr int kSamplesZone = 0;
constexpr int kSamplesBandKind = 4;
constexpr int kSamplesBandFilled = 3;
constexpr int kSamplesBandColour = 14;
constexpr int kSamplesBandEdge = 12;
// Start values for the running maximum and minimum, so that the first counted sample replaces each
// of them.
constexpr float kSamplesNoMax = -9e10f;
constexpr float kSamplesNoMin = 9e10f;

struct SamplesKind {
    const char* tab;
    int needs[2];   // channel flags the kind needs; -1 for none
};
// Indexed by the Kind enum, so its order must match the enum's order.
const SamplesKind kSamplesKinds[] = {
    {"Heart rate", {-1, -1}},
    {"Speed", {VHrMonitorData::flagDistance, -1}},
    {"Cadence", {VHrMonitorData::flagCadence, -1}},
    {"Altitude", {VHrMonitorData::flagAltitude, -1}},
    {"Alt/Dst", {VHrMonitorData::flagDistance, VHrMonitorData::flagAltitude}},
    {"Power", {VHrMonitorData::flagPower, -1}},
    {"Temp", {VHrMonitorData::flagTemperature, -1}},
};

} // namespace view_hrm_samples_detail

using namespace view_hrm_samples_detail;

BEGIN_MESSAGE_MAP(DlgViewHrmSamples, DlgViewGraph)
    ON_NOTIFY(TCN_SELCHANGE, IDC_HRM_SAMPLES_TABS, OnTabChange)
    ON_BN_CLICKED(IDC_HRM_SAMPLES_IGNORE_ZERO, OnIgnoreZero)
    ON_BN_CLICKED(IDC_HRM_SAMPLES_ZONES, OnZones)
END_MESSAGE_MAP()

DlgViewHrmSamples::DlgViewHrmSamples(CWnd* parent) : DlgViewGraph(IDD_VIEW_HRM_SAMPLES, parent) {}

void DlgViewHrmSamples::DoDataExchange(CDataExchange* pDX)
{
    DlgViewGraph::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HRM_SAMPLES_TABS, m_tabs);
}

std::vector<int> DlgViewHrmSamples::KindsOf(const VHrExtMonitorData& data)
{
    std::vector<int> kinds;
    for (int kind = KindHeartRate; kind < Kinds; ++kind) {
        const SamplesKind& k = kSamplesKinds[kind];
        // Without a sample interval there is no time to make a speed of.
        if (kind == KindSpeed && !(data.GetSampleInterval() > 0))
            continue;
        // A flag of -1 counts as met. Heart rate therefore always appears, and Alt/Dst appears
        // only when both the distance and altitude flags are set.
        if (std::all_of(std::begin(k.needs), std::end(k.needs), [&](int flag) { return flag < 0 || data.TestFlag(flag); }))
            kinds.push_back(kind);
    }
    return kinds;
}

float DlgViewHrmSamples::SampleValue(const VHrExtMonitorData& data, int kind, int sample)
{
    switch (kind) {
    case KindSpeed: {
        // Distance is cumulative, so speed is the step from the previous sample, scaled from the
        // interval to an hour; sample 0 measures from 0. Distances 1.00 and 1.01 with a 5 s
        // interval give 0.01 * 3600 / 5 = 7.2 per hour.
        const float before = sample > 0 ? data.GetDistance(sample - 1) : 0;
        const float interval = data.GetSampleInterval();
        return interval > 0 ? (data.GetDistance(sample) - before) * kSamplesSecondsPerHour / interval : 0;
    }
    case KindCadence: return data.GetCadence(sample);
    case KindAltitude:
    case KindAltitudeOverDistance: return (float)data.GetAltitude(sample);
    case KindPower: return data.GetPower(sample);
    case KindTemperature: return data.GetTemperature(sample);
    // Covers KindHeartRate and any kind outside the enum.
    default: return data.GetHeartRate(sample);
    }
}

BOOL DlgViewHrmSamples::OnInitDialog()
{
    DlgViewGraph::OnInitDialog();
    std::vector<std::pair<int, CString>> tabs;
    if (m_pData)
        for (int kind : KindsOf(*m_pData))
            tabs.emplace_back(kind, kSamplesKinds[kind].tab);
    m_nKind = FillTabs(m_tabs, tabs, m_nKind);
    CheckDlgButton(IDC_HRM_SAMPLES_IGNORE_ZERO, m_bIgnoreZero ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_HRM_SAMPLES_ZONES, m_bZones ? BST_CHECKED : BST_UNCHECKED);
    // The graph counts its points in 16 bits: a longer recording shows evenly spaced samples.
    m_drawn = ChartPointIndexes(m_pData ? m_pData->GetSampleCount() : 0);
    const short points = (short)m_drawn.size();
    m_graph.SetGraphType(CHART_LINES);
    m_graph.SetChartSetting(46, 3);
    m_graph.SetChartSetting(54, 1);
    m_graph.SetYAxisScaleMode(2);
    m_graph.SetYAxisTicks(10);
    // Labels about every tenth point. With fewer than 10 points, points / 10 is 0, so the step is
    // held at 1.
    m_graph.SetLabelStep((short)std::max(points / 10, 1));
    m_graph.SetChartSetting(103, points / 10);
    m_graph.SetChartSetting(80, 0);
    m_graph.SetSeriesCount(1);
    m_graph.SetPointCount(points);
    SetTextStyle(2, -100, 1);
    Draw();
    return TRUE;
}

// ---- handlers

void DlgViewHrmSamples::OnTabChange(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    int kind = 0;
    // Reselecting the kind already shown, or a tab without data, does not redraw.
    if (!SelectedTabData(m_tabs, kind) || kind == m_nKind)
        return;
    m_nKind = kind;
    Draw();
}

void DlgViewHrmSamples::OnIgnoreZero()
{
    m_bIgnoreZero = IsDlgButtonChecked(IDC_HRM_SAMPLES_IGNORE_ZERO) ? TRUE : FALSE;
    Draw();
}

void DlgViewHrmSamples::OnZones()
{
    m_bZones = IsDlgButtonChecked(IDC_HRM_SAMPLES_ZONES) ? TRUE : FALSE;
    Draw();
}

// ---- drawing

void DlgViewHrmSamples::Draw()
{
    // The zone checkbox applies only to heart rate, so it is hidden on other tabs while its
    // checked state is kept.
    GetDlgItem(IDC_HRM_SAMPLES_ZONES)->ShowWindow(m_nKind == KindHeartRate ? SW_SHOW : SW_HIDE);
    m_graph.SetAction(CHART_HOLD);
    m_graph.SetClearData(CHART_CLEAR_VALUES);
    m_graph.SetClearData(CHART_CLEAR_LABEL_TEXTS);
    m_graph.SetClearData(CHART_CLEAR_X_VALUES);
    int lower = 0;
    int upper = 0;
    // The band needs all four of these: the heart-rate tab, the checkbox on, a recording, and
    // target zone 0 found by GetTargetZone. Otherwise setting 148, which carries the fill value in
    // the band case, is reset to 0.
    if (m_nKind == KindHeartRate && m_bZones && m_pData && VHrAnalysis::GetTargetZone(*m_pData, kSamplesZone, lower, upper)) {
        m_graph.SetChartSetting(146, (float)lower);
        m_graph.SetChartSetting(150, (float)upper);
        m_graph.SetChartSetting(144, kSamplesBandKind);
        m_graph.SetChartSetting(148, kSamplesBandFilled);
        m_graph.SetChartSetting(39, kSamplesBandColour);
        m_graph.SetChartSetting(38, kSamplesBandEdge);
    } else {
        m_graph.SetChartSetting(148, 0);
    }
    m_graph.SetChartSetting(155, m_bIgnoreZero ? 1 : 0);
    m_graph.SetCurrentSeries(1);
    m_graph.SetCurrentPoint(1);
    float max = kSamplesNoMax;
    float min = kSamplesNoMin;
    for (int sample : m_drawn) {
        const float value = SampleValue(*m_pData, m_nKind, sample);
        m_graph.SetDataValue(value);
        max = std::max(max, value);
        // Every value counts toward the maximum. With Ignore zero on, values of 0 or below are
        // left out of the minimum.
        if (value > 0 || !m_bIgnoreZero)
            min = std::min(min, value);
    }
    const float interval = m_pData ? m_pData->GetSampleInterval() : 0;
    // A short counter would never pass the graph's last point.
    for (int point = 1; point <= (int)m_drawn.size(); ++point) {
        // Graph points count from 1, while m_drawn counts from 0.
        const int sample = m_drawn[(size_t)point - 1];
        // Alt/Dst places each point at its cumulative distance on the X axis. Other kinds label
        // the point with the elapsed time, sample * interval, where a negative interval counts as
        // 0. For example, sample 120 at a 5 s interval is labelled 600 s.
        if (m_nKind == KindAltitudeOverDistance)
            m_graph.SetPointXValue((short)point, m_pData->GetDistance(sample));
        else
            m_graph.SetPointLabelText((short)point, FormatTime((float)sample * std::max(interval, 0.0f), TRUE, TRUE));
    }
    ScaleYAxis(max, min);
    m_graph.SetAction(CHART_DRAW);
}
