// What every graph view shares: its graph control (1802) and the three output buttons,
// "&Copy graph" (1120), "&Print graph..." (1958) and "&Save graph..." (1612). A view derives
// from it, draws on m_graph and leaves the output to the handlers here.
#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "chart/Graph.h"
#include "gui/afxwin.h"

class CTabCtrl;

class DlgViewGraph : public CDialog {
public:
    // What the views with a mean line and a trend curve show: the chart's setting 63.
    enum Show : int { ShowNothing = 0, ShowMean = 1, ShowTrend = 16, ShowBoth = 17 };
    // The show flags after "&Trend" or "&Mean" was checked or cleared, the other kept.
    static int ShowWithTrend(int show, BOOL on);
    static int ShowWithMean(int show, BOOL on);

    DlgViewGraph(UINT nIDTemplate, CWnd* parent);

    CGraph& GetGraph() { return m_graph; }

    // The Y axis from 0 (or below) to the top: over the largest and smallest value, a step of a
    // tenth of the largest value's power of ten, the top rounded up to it and the bottom down;
    // nothing above 0 gives 0 to 1, or 0 down to the smallest value by its step when it is
    // below 0.
    static void ComputeYAxis(float max, float min, float& top, float& bottom);

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    // The set-up the views start from: a label every 30 points, settings 103, 46 and 104, and
    // the labels and legend at the dialog font's size.
    void SetUpChart();
    // A text style of the chart: 1 labels and legend, 2 axis titles, 3 the title.
    void SetTextStyle(LONG index, short size, LONG kind);
    // Writes the scale of the Y axis over the values.
    void ScaleYAxis(float max, float min);
    // The gallery of the views that offer one (radio buttons 1462 to 1464): a stored or styled
    // index of 0 lines, 1 bars, 2 3D bars as it is, any other as 3D bars; the graph type it
    // draws; checking its button.
    static int ValidGallery(int gallery);
    static LONG GalleryGraphType(int gallery);
    void CheckGalleryButton(int gallery);
    // "Goto year" over the years first to last with the year preselected; TRUE when another
    // year was chosen, which the year then holds.
    BOOL AskYear(int first, int last, int& year);
    // Fills the tabs with one item per (item data, text) and selects the one whose data is
    // current, which it returns; when no tab has it, the first tab is selected and its data
    // returned, and without any tab current stays.
    static int FillTabs(CTabCtrl& tabs, const std::vector<std::pair<int, CString>>& items, int current);
    // The item data of the selected tab; FALSE when none is selected.
    static BOOL SelectedTabData(CTabCtrl& tabs, int& data);
    // Checks "&Trend" and "&Mean" by the show flags; the curve order's controls follow "&Trend".
    void CheckShowBoxes(int show, UINT trend, UINT mean, std::initializer_list<UINT> orderControls);

    afx_msg void OnCopyGraph();
    afx_msg void OnPrintGraph();
    afx_msg void OnSaveGraph();
    DECLARE_MESSAGE_MAP()

    CGraph m_graph;

private:
    // Writes the background colour, keeping the palette element the view has chosen.
    void SetBackground(short colour);
};
