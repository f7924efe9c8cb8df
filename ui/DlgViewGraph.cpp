/*
 * Serves as the base of the graph dialogs: it binds the chart control through DDX and gives
 * derived views helpers for axis scaling, gallery types, the trend and mean flags, tabs that carry
 * data and choosing a year. It handles the copy, print and save buttons itself. Printing can
 * switch the background to white for the print and set it to light grey afterwards.
 */
#include "ui/DlgViewGraph.h"

#include <cmath>

#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "gui/afxcmn.h"
#include "gui/afxdlg.h"
#include "gui/afxdlgs.h"
#include "ui/DlgGotoYear.h"
#include "ui/DlgPrintGraph.h"
#include "ui/GraphViewIds.h"

namespace view_graph_detail {

constexpr short kGraphLightGrey = 7;
constexpr short kGraphWhite = 15;

} // namespace view_graph_detail

using namespace view_graph_detail;

BEGIN_MESSAGE_MAP(DlgViewGraph, CDialog)
    ON_BN_CLICKED(IDC_COPY_GRAPH, OnCopyGraph)
    ON_BN_CLICKED(IDC_PRINT_GRAPH, OnPrintGraph)
    ON_BN_CLICKED(IDC_SAVE_GRAPH, OnSaveGraph)
END_MESSAGE_MAP()

DlgViewGraph::DlgViewGraph(UINT nIDTemplate, CWnd* parent) : CDialog(nIDTemplate, parent) {}

void DlgViewGraph::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GRAPH, m_graph);
}

void DlgViewGraph::SetUpChart()
{
    m_graph.SetLabelStep(30);
    m_graph.SetChartSetting(103, 30);
    m_graph.SetChartSetting(46, 3);
    m_graph.SetChartSetting(104, 3);
    SetTextStyle(1, 100, 1);
}

// The index is set first, so the size and kind go to that text style.
void DlgViewGraph::SetTextStyle(LONG index, short size, LONG kind)
{
    m_graph.SetTextStyleIndex(index);
    m_graph.SetTextStyleSize(size);
    m_graph.SetTextStyleKind(kind);
}

void DlgViewGraph::ComputeYAxis(float max, float min, float& top, float& bottom)
{
    // When there is no positive maximum and no negative minimum (all zero), the axis still gets a
    // range, from 0 to 1.
    if (max <= 0 && !(min < 0)) {
        top = 1;
        bottom = 0;
        return;
    }
    // Nothing above 0 but values below (temperatures in the cold): from 0 down, by the step of
    // the lowest value.
    if (max <= 0) {
        // For min -23.4: log10 of 23.4 is 1.37, so the step is 10^0 = 1 and the bottom is
        // floor(-23.4) = -24; for min -230 the step is 10 and the bottom stays -230.
        const double step = std::pow(10.0, std::floor(std::log10(-(double)min)) - 1);
        top = 0;
        bottom = (float)(std::floor((double)min / step + 1e-6) * step);
        return;
    }
    // For max 347 and min 12: log10 of 347 is 2.54, so the step is 10, the top is ceil(34.7) * 10
    // = 350 and the bottom is floor(1.2) * 10 = 10.
    const double step = std::pow(10.0, std::floor(std::log10((double)max)) - 1);
    // A value a hair above a step (float noise) must not push the top a whole step up.
    const double steps = (double)max / step;
    top = (float)(std::ceil(steps - 1e-6) * step);
    // The small addition keeps a minimum a hair below a step from pulling the bottom a whole step
    // down.
    bottom = (float)(std::floor((double)min / step + 1e-6) * step);
}

void DlgViewGraph::ScaleYAxis(float max, float min)
{
    float top = 0;
    float bottom = 0;
    ComputeYAxis(max, min, top, bottom);
    m_graph.SetYAxisMax(top);
    m_graph.SetYAxisMin(bottom);
    m_graph.SetYAxisTicks(10);
}

// Any value outside 0 to 2 becomes 2.
int DlgViewGraph::ValidGallery(int gallery) { return gallery >= 0 && gallery <= 2 ? gallery : 2; }

LONG DlgViewGraph::GalleryGraphType(int gallery)
{
    const LONG types[] = {CHART_LINES, CHART_BARS, CHART_BARS_3D};
    return types[ValidGallery(gallery)];
}

void DlgViewGraph::CheckGalleryButton(int gallery)
{
    // The button is found by offset from IDC_GALLERY_LINES, so the three gallery buttons need
    // consecutive ids in gallery order.
    CheckRadioButton(IDC_GALLERY_LINES, IDC_GALLERY_3D_BARS, IDC_GALLERY_LINES + (UINT)ValidGallery(gallery));
}

int DlgViewGraph::ShowWithTrend(int show, BOOL on)
{
    // Turning the trend on keeps a mean that is already shown (ShowMean gives ShowBoth); turning
    // it off keeps only the mean of ShowBoth.
    if (on)
        return show == ShowMean ? ShowBoth : ShowTrend;
    return show == ShowBoth ? ShowMean : ShowNothing;
}

int DlgViewGraph::ShowWithMean(int show, BOOL on)
{
    if (on)
        return show == ShowTrend ? ShowBoth : ShowMean;
    return show == ShowBoth ? ShowTrend : ShowNothing;
}

void DlgViewGraph::CheckShowBoxes(int show, UINT trend, UINT mean, std::initializer_list<UINT> orderControls)
{
    const BOOL trendOn = show >= ShowTrend;
    CheckDlgButton(trend, trendOn ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(mean, show == ShowMean || show == ShowBoth ? BST_CHECKED : BST_UNCHECKED);
    // The order controls are enabled only while the trend box is checked.
    for (UINT id : orderControls)
        GetDlgItem(id)->EnableWindow(trendOn);
}

int DlgViewGraph::FillTabs(CTabCtrl& tabs, const std::vector<std::pair<int, CString>>& items, int current)
{
    int selected = -1;
    for (int i = 0; i < (int)items.size(); ++i) {
        // Each tab's lParam carries its int key, which SelectedTabData reads back.
        tabs.InsertItem(TCIF_TEXT | TCIF_PARAM, i, items[(size_t)i].second, 0, items[(size_t)i].first);
        if (items[(size_t)i].first == current && selected < 0)
            selected = i;
    }
    // With no tabs, current is returned unchanged; when no key matches, the first tab is selected
    // and its key is returned.
    if (items.empty())
        return current;
    if (selected < 0) {
        selected = 0;
        current = items.front().first;
    }
    tabs.SetCurSel(selected);
    return current;
}

BOOL DlgViewGraph::SelectedTabData(CTabCtrl& tabs, int& data)
{
    TCITEM item = {};
    item.mask = TCIF_PARAM;
    // This fails, for example, when no tab is selected (GetCurSel gives -1); data is then left
    // unchanged.
    if (!tabs.GetItem(tabs.GetCurSel(), &item))
        return FALSE;
    data = (int)item.lParam;
    return TRUE;
}

BOOL DlgViewGraph::AskYear(int first, int last, int& year)
{
    DlgGotoYear dialog(this);
    dialog.m_nFirstYear = first;
    dialog.m_nLastYear = last;
    dialog.m_nYear = year;
    // Choosing the same year also gives FALSE, so the caller acts only on a change.
    if (dialog.DoModal() != IDOK || dialog.m_nYear == year)
        return FALSE;
    year = dialog.m_nYear;
    return TRUE;
}

void DlgViewGraph::OnCopyGraph() { m_graph.SetAction(CHART_COPY); }

void DlgViewGraph::SetBackground(short colour)
{
    // Some views leave the plot area chosen; the colour must go to the background all the same.
    const LONG element = m_graph.GetPaletteElement();
    // The chosen palette element is saved and restored around the colour change.
    m_graph.SetPaletteElement(CHART_ELEMENT_BACKGROUND);
    m_graph.SetPaletteColour(colour);
    m_graph.SetPaletteElement(element);
}

void DlgViewGraph::OnPrintGraph()
{
    DlgPrintGraph dialog(this);
    if (dialog.DoModal() != IDOK)
        return;
    const BOOL white = dialog.GetWhiteBackground();
    if (white)
        SetBackground(kGraphWhite);
    m_graph.SetPrintStyle(dialog.GetPrintStyle());
    m_graph.SetPrintOption(CHART_PRINT_ORIENTATION, dialog.GetOrientation());
    m_graph.SetPrintOption(CHART_PRINT_SIZE, dialog.GetSize());
    m_graph.SetAction(CHART_PRINT);
    // After printing, the background is set to light grey, not to the colour it had before.
    if (white)
        SetBackground(kGraphLightGrey);
}

void DlgViewGraph::OnSaveGraph()
{
    CFileDialog dialog(FALSE, "wmf", nullptr,
                       OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_CREATEPROMPT | OFN_PATHMUSTEXIST | OFN_LONGNAMES,
                       "Windows Metafile (*.wmf)|*.wmf||", this);
    dialog.m_ofn.lpstrTitle = "Save graph";
    if (dialog.DoModal() != IDOK)
        return;
    const CString path = dialog.GetPathName();
    m_graph.SetFileName(path);
    m_graph.SetAction(CHART_SAVE);
    // Each failure gets its own message, and a successful save shows nothing.
    switch (m_graph.GetSaveResult()) {
    case ChartSaveResult::CannotCreate:
        KiroApp().MessageBox1(IDS_FAILED_TO_OPEN_FILE, path, MB_ICONERROR);
        break;
    case ChartSaveResult::CannotWrite:
        KiroApp().MessageBoxCaptioned(KiroApp().LogResource(LOG_ERROR, IDS_FAILED_TO, CString("write the file ") + path),
                                      MB_ICONERROR);
        break;
    case ChartSaveResult::Saved:
        break;
    }
}
