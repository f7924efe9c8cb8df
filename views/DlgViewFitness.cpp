/*
 * Graphs one fitness field of the selected fitness records against the days since the first of
 * them. There is one tab per field that some record uses, one series, and a second series for a
 * paired field. Fill gathers the values and day offsets. Update clears the chart, fills it, scales
 * the Y axis and draws. Draw only re-sends the filled arrays, so the trend, mean and order
 * handlers redraw without refilling. The current field and each field's show flags, order and
 * ignore choice are stored under kStoreKey; a field's items are saved when its tab is left and on
 * OK.
 */
#include "views/DlgViewFitness.h"

#include <algorithm>

#include "core/VSetup.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "core/VValueList.h"
#include "gui/afxdlg.h"
#include "log/VFitness.h"
#include "select/DlgSelectDiaryRecords.h"
#include "views/StatViewIds.h"
#include "views/ViewIds.h"

namespace view_fitness_detail {

// Item 1 holds the shown field; the other bases get the field number added, so field 4's order is
// item 204.
constexpr WORD kFitnessItemField = 1;
constexpr WORD kFitnessItemShow = 100;       // + field
constexpr WORD kFitnessItemOrder = 200;      // + field
constexpr WORD kFitnessItemIgnore = 300;     // + field
constexpr int kFitnessDefaultOrder = 3;
// Tab names are cut to 31 characters.
constexpr int kFitnessMaxTabName = 31;
// Marker values given to chart setting 173 for the first and second series.
constexpr short kFitnessCircle = 3;
constexpr short kFitnessSquare = 5;

} // namespace view_fitness_detail

using namespace view_fitness_detail;

BEGIN_MESSAGE_MAP(DlgViewFitness, DlgViewRecords)
    ON_NOTIFY(TCN_SELCHANGE, IDC_FITNESS_VIEW_TABS, OnTabChange)
    ON_BN_CLICKED(IDC_FITNESS_VIEW_SELECT, OnSelect)
    ON_BN_CLICKED(IDC_FITNESS_VIEW_TREND, OnTrend)
    ON_BN_CLICKED(IDC_FITNESS_VIEW_MEAN, OnMean)
    ON_BN_CLICKED(IDC_FITNESS_VIEW_IGNORE_MISSING, OnIgnoreMissing)
    ON_EN_CHANGE(IDC_FITNESS_VIEW_ORDER, OnOrderChange)
END_MESSAGE_MAP()

DlgViewFitness::DlgViewFitness(CWnd* parent) : DlgViewRecords(IDD_VIEW_FITNESS, parent) {}

void DlgViewFitness::DoDataExchange(CDataExchange* pDX)
{
    DlgViewRecords::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_FITNESS_VIEW_TABS, m_tabs);
    DDX_Control(pDX, IDC_FITNESS_VIEW_ORDER, m_order);
}

BOOL DlgViewFitness::OnInitDialog()
{
    DlgViewRecords::OnInitDialog();
    CByteArray used;
    // Without a fitness list the array is only sized to the field count, so used[field] can be
    // read for each field below.
    if (m_pFitness)
        m_pFitness->GetUsedFields(used);
    else
        used.SetSize(VFitness::Fields);
    m_nField = m_pValues ? m_pValues->GetInt(kStoreKey, kFitnessItemField, 0) : 0;
    // Both the spin and the edit take an order of 1 to 9.
    static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_FITNESS_VIEW_ORDER_SPIN))->SetRange32(1, 9);
    m_order.SetRange(1, 9);
    // A stored field no record holds any more opens on the first tab.
    std::vector<std::pair<int, CString>> tabs;
    for (int field = 0; field < VFitness::Fields; ++field)
        if (used[field])
            tabs.emplace_back(field, VStringTbl::ItemText(IDS_TBL_FITNESS_VALUES, field, "").CharLeft(kFitnessMaxTabName));
    // FillTabs returns the field it selected, which replaces the stored one.
    m_nField = FillTabs(m_tabs, tabs, m_nField);
    // Loaded before the chart set-up because settings 15 and 155 read the field's order and ignore
    // flag. m_bInitialised is still FALSE here, so the order edit triggers no redraw.
    LoadFieldSettings();
    m_graph.SetGraphType(CHART_LINES);
    m_graph.SetGraphStyle(5);
    m_graph.SetChartSetting(99, 120);
    m_graph.SetChartSetting(91, 0);
    m_graph.SetChartSetting(99, 50);
    m_graph.SetChartSetting(17, 0);
    m_graph.SetChartSetting(15, CurveOrder());
    m_graph.SetChartSetting(16, 50);
    m_graph.SetYAxisScaleMode(2);
    m_graph.SetChartSetting(155, m_bIgnoreMissing ? 1 : 0);
    SetTextStyle(1, 100, 1);
    SetTextStyle(3, 120, 2);
    Update();
    // Set only after the first Update; order edits before this point do nothing.
    m_bInitialised = TRUE;
    return TRUE;
}

void DlgViewFitness::OnOK()
{
    // The current field and its items are stored before the dialog ends.
    if (m_pValues)
        m_pValues->SetInt(kStoreKey, kFitnessItemField, m_nField);
    SaveFieldSettings();
    EndDialog(IDOK);
}

// ---- per-field settings

void DlgViewFitness::LoadFieldSettings()
{
    if (m_pValues) {
        // The current values serve as defaults, so a field with no stored items takes over the
        // previous field's show flags and ignore choice; its order instead falls to 3.
        m_nShow = m_pValues->GetInt(kStoreKey, (WORD)(kFitnessItemShow + m_nField), m_nShow);
        m_bIgnoreMissing = m_pValues->GetBool(kStoreKey, (WORD)(kFitnessItemIgnore + m_nField), m_bIgnoreMissing) ? TRUE : FALSE;
    }
    const int order = m_pValues ? m_pValues->GetInt(kStoreKey, (WORD)(kFitnessItemOrder + m_nField), kFitnessDefaultOrder)
                                : kFitnessDefaultOrder;
    // Filled in before the view is initialised: no redraw from it.
    const BOOL initialised = m_bInitialised;
    m_bInitialised = FALSE;
    m_order.SetValue(std::clamp(order, 1, 9));
    m_bInitialised = initialised;
    CheckDlgButton(IDC_FITNESS_VIEW_IGNORE_MISSING, m_bIgnoreMissing ? BST_CHECKED : BST_UNCHECKED);
    ShowFlagBoxes();
}

void DlgViewFitness::SaveFieldSettings()
{
    if (!m_pValues)
        return;
    m_pValues->SetInt(kStoreKey, (WORD)(kFitnessItemShow + m_nField), m_nShow);
    m_pValues->SetBool(kStoreKey, (WORD)(kFitnessItemIgnore + m_nField), m_bIgnoreMissing);
    m_pValues->SetInt(kStoreKey, (WORD)(kFitnessItemOrder + m_nField), CurveOrder());
}

// An entered 12 gives 9, and 0 gives 1.
int DlgViewFitness::CurveOrder() const { return std::clamp(m_order.GetValue(), 1, 9); }

void DlgViewFitness::ShowFlagBoxes()
{
    CheckShowBoxes(m_nShow, IDC_FITNESS_VIEW_TREND, IDC_FITNESS_VIEW_MEAN,
                   {IDC_FITNESS_VIEW_ORDER_LABEL, IDC_FITNESS_VIEW_ORDER, IDC_FITNESS_VIEW_ORDER_SPIN});
}

// ---- handlers

void DlgViewFitness::OnTabChange(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    int field = 0;
    if (!SelectedTabData(m_tabs, field))
        return;
    // The leaving field's items must be saved before m_nField changes, or they would be stored
    // under the new field.
    SaveFieldSettings();
    m_nField = field;
    LoadFieldSettings();
    // The box shows the field's choice: the chart follows it.
    m_graph.SetChartSetting(155, m_bIgnoreMissing ? 1 : 0);
    Update();
}

void DlgViewFitness::OnSelect()
{
    DlgSelectFitnessRecords selector(this);
    selector.m_pFitness = m_pFitness;
    // The view is refilled only when RunSelector returns TRUE.
    if (RunSelector(selector))
        Update();
}

void DlgViewFitness::OnTrend()
{
    m_nShow = ShowWithTrend(m_nShow, IsDlgButtonChecked(IDC_FITNESS_VIEW_TREND));
    ShowFlagBoxes();
    // Draw re-sends the filled values without refilling or rescaling; with nothing filled there is
    // nothing to draw.
    if (!m_first.empty())
        Draw();
}

void DlgViewFitness::OnMean()
{
    m_nShow = ShowWithMean(m_nShow, IsDlgButtonChecked(IDC_FITNESS_VIEW_MEAN));
    ShowFlagBoxes();
    if (!m_first.empty())
        Draw();
}

void DlgViewFitness::OnIgnoreMissing()
{
    // The flag changes the axis minimum in Update, so a plain redraw would not be enough.
    m_bIgnoreMissing = IsDlgButtonChecked(IDC_FITNESS_VIEW_IGNORE_MISSING) ? TRUE : FALSE;
    m_graph.SetChartSetting(155, m_bIgnoreMissing ? 1 : 0);
    Update();
}

void DlgViewFitness::OnOrderChange()
{
    // Ignores the change events sent by setting the value during the start or in
    // LoadFieldSettings.
    if (!m_bInitialised)
        return;
    m_graph.SetChartSetting(15, CurveOrder());
    if (!m_first.empty())
        Draw();
}

// ---- filling and drawing

int DlgViewFitness::Fill()
{
    m_first.clear();
    m_second.clear();
    m_days.clear();
    // Metric units are used without a setup or when the unit setting is 1.
    const BOOL metricWeight = !m_pSetup || m_pSetup->GetUnit(VSetup::UnitWeight) == 1;
    const BOOL metricWidth = !m_pSetup || m_pSetup->GetUnit(VSetup::UnitWidth) == 1;
    VDate first;
    // Without a fitness list the loop does not run and Fill returns 0.
    for (POSITION pos = m_pFitness ? m_pFitness->GetHeadPosition() : nullptr; pos;) {
        const VFitness* record = VFitnessList::FitnessAt(m_pFitness->GetNext(pos));
        if (!record->IsSelected())
            continue;
        // The first selected record sets the origin of the day axis and the date in the bottom
        // title; the fallback format applies without a setup.
        if (m_days.empty()) {
            first = record->GetDateTime();
            m_strFirstDate = first.Format(m_pSetup ? (LPCTSTR)m_pSetup->GetDisplayDateFormat() : "%D.%M.%Y");
        }
        m_first.push_back(record->GetFieldValue(m_nField, FALSE, metricWeight, metricWidth));
        // The second value is gathered for every field but drawn only for a paired one.
        m_second.push_back(record->GetFieldValue(m_nField, TRUE, metricWeight, metricWidth));
        // Day offsets count from the first record, so a record ten days after it gives 10.
        m_days.push_back((float)record->GetDateTime().DiffDays(first));
    }
    return (int)m_days.size();
}

void DlgViewFitness::Update()
{
    CWaitCursor wait;
    for (LONG code : {CHART_CLEAR_VALUES, CHART_CLEAR_POINT_LABELS, CHART_CLEAR_LABEL_TEXTS, CHART_CLEAR_COLOURS,
                      CHART_CLEAR_X_VALUES})
        m_graph.SetClearData(code);
    const int points = Fill();
    // With no points the chart is blanked and m_first stays empty, so the trend, mean and order
    // handlers do not draw.
    if (points == 0) {
        m_graph.SetAction(CHART_BLANK);
        return;
    }
    m_graph.SetPointCount((short)points);
    const BOOL paired = VFitness::IsPairedField(m_nField);
    // With values 0, 70 and 72, min is 70 when missing values are ignored and 0 otherwise; max is
    // 72.
    float max = 0;
    float min = 1e9f;
    for (int n = 0; n < points; ++n) {
        // An unpaired field reads its first value twice, so only the first series sets the range.
        for (float value : {m_first[(size_t)n], paired ? m_second[(size_t)n] : m_first[(size_t)n]}) {
            max = std::max(max, value);
            // A missing value (0) lowers the axis only while it is not ignored.
            if (value > 0 || !m_bIgnoreMissing)
                min = std::min(min, value);
        }
    }
    ScaleYAxis(max, min);
    Draw();
}

void DlgViewFitness::Draw()
{
    const BOOL paired = VFitness::IsPairedField(m_nField);
    m_graph.SetSeriesCount(paired ? 2 : 1);
    m_graph.SetAction(CHART_HOLD);
    m_graph.SetAutoAdvance(1);
    m_graph.SetChartSetting(63, m_nShow);
    m_graph.SetGraphTitle(VStringTbl::ItemText(IDS_TBL_FITNESS_VALUES, m_nField, ""));
    m_graph.SetChartSetting(58, 2);
    // Each series is filled from point 1 on.
    m_graph.SetCurrentSeries(1);
    m_graph.SetCurrentPoint(1);
    m_graph.SetChartSetting(173, 1, kFitnessCircle);
    for (float value : m_first)
        m_graph.SetDataValue(value);
    if (paired) {
        m_graph.SetCurrentSeries(2);
        m_graph.SetCurrentPoint(1);
        m_graph.SetChartSetting(173, 2, kFitnessSquare);
        for (float value : m_second)
            m_graph.SetDataValue(value);
    }
    m_graph.SetCurrentSeries(1);
    // The X values are the day offsets, so points sit at their dates rather than evenly spaced.
    for (int point = 1; point <= (int)m_days.size(); ++point)
        m_graph.SetPointXValue((short)point, m_days[(size_t)point - 1]);
    CString bottom;
    bottom.Format("Days since %s", (LPCTSTR)m_strFirstDate);
    m_graph.SetBottomTitle(bottom);
    m_graph.SetAction(CHART_DRAW);
}
