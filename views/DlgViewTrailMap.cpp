/*
 * Draws the altitude profile of either a single trail section or a composed trail. SetTrail and
 * SetSection each clear the other's pointers, so only the source set last is drawn. ForEachSection
 * walks that source, and Draw uses it twice: first to gather section sizes for ChartPointShares,
 * then to plot. Both passes must visit the same sections in the same order, because the shares are
 * indexed by visit order. OnInitDialog sets up the chart and draws once.
 */
#include "views/DlgViewTrailMap.h"

#include <numeric>
#include <vector>

#include "chart/ChartPoints.h"

#include "core/VSetup.h"
#include "equipment/TrailUnits.h"
#include "equipment/VTrailSection.h"
#include "views/ViewIds.h"

DlgViewTrailMap::DlgViewTrailMap(CWnd* parent) : DlgViewGraph(IDD_VIEW_TRAIL_MAP, parent) {}

void DlgViewTrailMap::SetTrail(const VTrailTopography* topography, const VTrailSectionList* sections)
{
    m_pTopography = topography;
    m_pSections = sections;
    m_pSection = nullptr;
}

void DlgViewTrailMap::SetSection(const VTrailSection* section)
{
    m_pSection = section;
    m_pTopography = nullptr;
    m_pSections = nullptr;
}

template <class Fn>
void DlgViewTrailMap::ForEachSection(Fn draw) const
{
    // A single section takes precedence and is always drawn forward.
    if (m_pSection) {
        draw(*m_pSection, true);
        return;
    }
    if (!m_pTopography || !m_pSections)
        return;
    for (int i = 0; i < m_pTopography->GetSectionCount(); ++i)
        if (const VTrailSection* section = m_pSections->GetByID(m_pTopography->GetSectionID(i)))
            draw(*section, m_pTopography->GetSectionDirection(i) != 0);
}

int DlgViewTrailMap::CountPoints() const
{
    int count = 0;
    ForEachSection([&count](const VTrailSection& section, bool) { count += section.GetPointCount(); });
    return count;
}

BOOL DlgViewTrailMap::OnInitDialog()
{
    DlgViewGraph::OnInitDialog();
    SetUpChart();
    Draw();
    return TRUE;
}

void DlgViewTrailMap::Draw()
{
    // A profile made from a recording may hold more points than a series takes: each section
    // then gives its share, evenly spaced, its ends kept so that the sections still join.
    std::vector<int> sizes;
    ForEachSection([&sizes](const VTrailSection& section, bool) { sizes.push_back(section.GetPointCount()); });
    const std::vector<int> shares = ChartPointShares(sizes);
    const int count = std::accumulate(shares.begin(), shares.end(), 0);
    // With no points, the graph is blanked and printing and saving are disabled.
    if (count == 0) {
        m_graph.SetAction(CHART_BLANK);
        GetDlgItem(IDC_PRINT_GRAPH)->EnableWindow(FALSE);
        GetDlgItem(IDC_SAVE_GRAPH)->EnableWindow(FALSE);
        return;
    }
    const bool userKm = !m_pSetup || m_pSetup->GetUnit(VSetup::UnitDistance) == 1;
    const bool userMetres = !m_pSetup || m_pSetup->GetUnit(VSetup::UnitHeight) == 1;
    m_graph.SetSeriesCount(1);
    m_graph.SetPointCount((short)count);
    m_graph.SetAutoAdvance(0);
    // Labels go on every tenth of the points, e.g. every 4th of 45; below 10 points, the step is
    // the whole count.
    m_graph.SetLabelStep((short)(count / 10 >= 1 ? count / 10 : count));

    // Each section starts where the one before it ended; a reversed one runs from its last point
    // back to its first.
    float offset = 0;
    int n = 1;
    // part advances for each section, even one with nothing drawn, so shares stays in step with
    // the sections.
    size_t part = 0;
    ForEachSection([&](const VTrailSection& section, bool forward) {
        const VTrailPointArray& points = section.GetPoints();
        const int size = (int)points.GetSize();
        const std::vector<int> drawn = ChartPointIndexes(size, shares[part++]);
        if (drawn.empty())
            return;
        const double toUserDistance = trail_units::DistanceFactor(section.IsDistanceMetric(), userKm);
        const double toUserHeight = trail_units::ProfileAltitudeFactor(section.IsAltitudeMetric(), userMetres);
        // Reversed distances are measured back from the last point, e.g. with a length of 5, a
        // point at 1.2 lands at 3.8.
        const float length = points[size - 1].GetDistance();
        float x = offset;
        for (int i : drawn) {
            const VTrailPoint& point = points[forward ? i : size - 1 - i];
            const float distance = forward ? point.GetDistance() : length - point.GetDistance();
            x = (float)(distance * toUserDistance + offset);
            m_graph.SetCurrentPoint((short)n);
            m_graph.SetDataValue((float)(point.GetAltitude() * toUserHeight));
            m_graph.SetPointXValue((short)n, x);
            ++n;
        }
        // The next section starts at this one's last x, already in user units.
        offset = x;
    });
    m_graph.SetAction(CHART_DRAW);
}
