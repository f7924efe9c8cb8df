/*
 * Compares a bike's gears: bikes are listed with their back wheels, and Use bike makes the focused
 * one the bike in use. A table with one column per chainwheel and one row per cog, and a graph
 * with one series per chainwheel, then show a value for each pair. The value is distance per crank
 * turn, gear index or, from the cadence, speed, each scaled by the chosen hub ratio.
 * m_pSelectedBike follows the list focus, while m_pBikeInUse and m_pWheelInUse feed the table and
 * graph. The data buttons open editors on the selected bike or wheel, set m_bModified and refresh.
 */
#include "views/DlgToolGearingCalculator.h"

#include <algorithm>

#include "document/CKiroDoc.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "equipment/VBike.h"
#include "equipment/VMaintenance.h"
#include "equipment/VWheel.h"
#include "manage/equipment/DlgBikeGearing.h"
#include "manage/equipment/DlgGearingWheel.h"
#include "manage/equipment/DlgInternalGearing.h"
#include "ui/UiResourceIds.h"
#include "views/GearingCalculatorIds.h"

namespace gearing_calculator_detail {

const ListColumnInfo kGearBikeColumns[] = {
    {"Bike", LVCFMT_LEFT, 80, "The name of the bike"},
    {"#", LVCFMT_RIGHT, 30, "No. of chainwheels on the bike"},
    {"Wheel", LVCFMT_LEFT, 160, "Name of the attached backwheel"},
    {"#", LVCFMT_RIGHT, 50, "No. of cogwheels on the wheel"},
    {"Size", LVCFMT_RIGHT, 50, "Wheel size"},
    {"Hub", LVCFMT_RIGHT, 50, "No. of internal gears in the hub"},
    {nullptr, 0, -1, nullptr},
};
// Indexes of the bike columns above, read by BikeText.
enum : int { gearColBike, gearColChainwheels, gearColWheel, gearColCogs, gearColSize, gearColHub };

constexpr int kGearCogColumnWidth = 35;
constexpr int kGearChainwheelColumnWidth = 47;
constexpr int kGearHubNumberWidth = 30;
constexpr int kGearHubRatioWidth = 90;
constexpr int kGearImageWidth = 12;
// Bikes whose wheel is below this size get the incomplete image, though UpdateButtons lets any
// size above 0 be used.
constexpr float kGearMinCompleteSize = 1.0f;
// 1 revolution a minute of a wheel of 1 cm is 3.6 / 6000 km/h.
constexpr float kGearSpeedFactor = 3.6f / 6000.0f;
constexpr float kGearMilesPerKm = 0.6213712f;
// The graph: 46 and 104 as the other graphs set them; 63 bit 2 draws the high/low lines.
constexpr short kGearSettingShow = 63;
constexpr int kGearShowHighLow = 2;

} // namespace gearing_calculator_detail

using namespace gearing_calculator_detail;

BEGIN_MESSAGE_MAP(DlgToolGearingCalculator, CDialog)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_GEARCALC_BIKES, OnGetDispInfo)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_GEARCALC_TABLE, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_GEARCALC_BIKES, OnBikeChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_GEARCALC_BIKES, OnBikeDoubleClick)
    ON_BN_CLICKED(IDC_GEARCALC_USE_BIKE, OnUseBike)
    ON_CBN_SELCHANGE(IDC_GEARCALC_HUB_GEAR, OnHubGearChanged)
    ON_BN_CLICKED(IDC_GEARCALC_DISTANCE, OnModeDistance)
    ON_BN_CLICKED(IDC_GEARCALC_GEAR_INDEX, OnModeGearIndex)
    ON_BN_CLICKED(IDC_GEARCALC_SPEED, OnModeSpeed)
    ON_EN_CHANGE(IDC_GEARCALC_CADENCE, OnCadenceChanged)
    ON_BN_CLICKED(IDC_GEARCALC_HIGH_LOW, OnHighLow)
    ON_BN_CLICKED(IDC_GEARCALC_BIKE_DATA, OnBikeData)
    ON_BN_CLICKED(IDC_GEARCALC_WHEEL_DATA, OnWheelData)
    ON_BN_CLICKED(IDC_GEARCALC_HUB_DATA, OnHubData)
END_MESSAGE_MAP()

DlgToolGearingCalculator::DlgToolGearingCalculator(CWnd* parent) : CDialog(IDD_GEARING_CALCULATOR, parent) {}

DlgToolGearingCalculator::~DlgToolGearingCalculator() = default;

void DlgToolGearingCalculator::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GEARCALC_BIKES, m_bikes);
    DDX_Control(pDX, IDC_GEARCALC_TABLE, m_table);
    DDX_Control(pDX, IDC_GEARCALC_GRAPH, m_graph);
    DDX_Control(pDX, IDC_GEARCALC_HUB_GEAR, m_hubGears);
    DDX_Control(pDX, IDC_GEARCALC_CADENCE, m_cadence);
}

// ---- the values

std::optional<float> DlgToolGearingCalculator::GearValue(int mode, float wheelSize, float hubRatio, int chainwheel,
                                                         int cog, int cadence, BOOL metricSpeed)
{
    // A cog of 0 teeth would divide by zero, so it yields no value and shows as n/a.
    if (cog == 0)
        return std::nullopt;
    // Example, 50 × 25, hub 1, wheel 210 cm, cadence 90: distance 210 × 2 = 420, gear index 2,
    // speed 90 × 0.0006 × 420 = 22.68 km/h, about 14.09 mph.
    const float c = (float)chainwheel;
    const float g = (float)cog;
    switch (mode) {
    case ModeGearIndex: return c * hubRatio / g;
    case ModeSpeed: {
        float speed = (float)cadence * kGearSpeedFactor * (wheelSize * hubRatio * c / g);
        return metricSpeed ? speed : speed * kGearMilesPerKm;
    }
    // ModeDistance and any unknown mode take this branch.
    default: return wheelSize * hubRatio * c / g;
    }
}

CString DlgToolGearingCalculator::FormatGearValue(int mode, const std::optional<float>& value)
{
    if (!value)
        return "n/a";
    // The count of decimals, 4 for the gear index, 2 for speed and 1 for distance, is passed
    // negated to FormatNumber.
    const int decimals = mode == ModeGearIndex ? 4 : mode == ModeSpeed ? 2 : 1;
    return FormatNumber(*value, -decimals, FALSE);
}

int DlgToolGearingCalculator::Cadence() const
{
    // An emptied field counts as the lowest cadence it takes.
    return std::max(m_cadence.GetValue(), m_cadence.GetMinimum());
}

std::optional<float> DlgToolGearingCalculator::ValueAt(int chainwheel, int cog) const
{
    const BOOL metric = !m_pSetup || m_pSetup->GetUnit(VSetup::UnitSpeed);
    // Both in-use pointers must be set; callers check them first. The chainwheel and cog are
    // positions, turned into tooth counts here.
    return GearValue(m_nMode, m_pWheelInUse->GetGearingWheelSize(), m_fHubRatio, m_pBikeInUse->GetChainwheel(chainwheel),
                     m_pWheelInUse->GetCog(cog), Cadence(), metric);
}

// ---- set-up

BOOL DlgToolGearingCalculator::OnInitDialog()
{
    CDialog::OnInitDialog();
    // Two columns, the gear number and its ratio, as FillHubGearList adds them.
    m_hubGears.InitColumns(2, 1);
    m_hubGears.SetColumnWidths(kGearHubNumberWidth, kGearHubRatioWidth);
    static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_GEARCALC_CADENCE_SPIN))->SetRange32(kMinCadence, kMaxCadence);
    m_cadence.SetRange(kMinCadence, kMaxCadence);
    m_cadence.SetValue(kDefaultCadence);
    m_images.Create(IDB_GROUP_CHECKS, kGearImageWidth, 0, RGB(255, 255, 255));
    m_bikes.SetImageList(&m_images, LVSIL_SMALL);
    m_bikes.SetupColumns(kGearBikeColumns, nullptr, 0, 0);
    FillBikeList();
    UpdateButtons();
    // No bike is in use yet, so SetMode only sets the cadence controls and FillHubGearList
    // disables the hub gears.
    CheckRadioButton(IDC_GEARCALC_DISTANCE, IDC_GEARCALC_SPEED, IDC_GEARCALC_DISTANCE);
    SetMode(ModeDistance);
    FillHubGearList();
    return TRUE;
}

// ---- the lists

void DlgToolGearingCalculator::FillBikeList()
{
    // Items go before m_rows is cleared because each item's data points into m_rows. The selected
    // bike is remembered by ID since the rows are rebuilt as new objects; ID 0 means none.
    m_bikes.DeleteAllItems();
    m_rows.clear();
    const WORD selectedId = m_pSelectedBike ? m_pSelectedBike->GetID() : 0;
    m_pSelectedBike = nullptr;
    if (!m_pBikes)
        return;
    const void* reselect = nullptr;
    int index = 0;
    for (POSITION pos = m_pBikes->GetHeadPosition(); pos;) {
        VBike* bike = VBikeList::BikeAt(m_pBikes->GetNext(pos));
        // The wheel is null when there is no wheel list or no wheel with the bike's back wheel ID.
        VWheel* wheel = m_pWheels ? m_pWheels->GetByID(bike->GetBackWheelID()) : nullptr;
        m_rows.push_back(std::make_unique<XBikeData>(XBikeData{bike, wheel}));
        XBikeData* row = m_rows.back().get();
        const BOOL complete = bike->GetChainwheelCount() > 0 && wheel && wheel->GetCogCount() > 0 &&
                              wheel->GetGearingWheelSize() >= kGearMinCompleteSize;
        m_bikes.InsertItem(LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE, index++, LPSTR_TEXTCALLBACK, 0, 0,
                           complete ? imageComplete : imageIncomplete, (LPARAM)row);
        if (selectedId != 0 && bike->GetID() == selectedId)
            reselect = row;
    }
    // When the bike is not found again or its row cannot be selected, no bike stays selected.
    if (reselect && m_bikes.SelectItemByData(reselect) >= 0)
        m_pSelectedBike = static_cast<const XBikeData*>(reselect)->pBike;
}

VWheel* DlgToolGearingCalculator::SelectedWheel() const
{
    if (!m_pSelectedBike)
        return nullptr;
    // Returns the wheel found when the list was filled, not a fresh lookup.
    for (const auto& row : m_rows)
        if (row->pBike == m_pSelectedBike)
            return row->pWheel;
    return nullptr;
}

void DlgToolGearingCalculator::FillHubGearList()
{
    m_hubGears.ResetContent();
    // Without hub gears the ratio stays 1, giving the chain's values alone; a hub with one ratio
    // is not offered either.
    m_fHubRatio = 1.0f;
    // The gears of the wheel the values are worked out for.
    VWheel* wheel = m_pBikeInUse ? m_pWheelInUse : nullptr;
    const BOOL gears = wheel && wheel->GetHubRatioCount() >= 2;
    GetDlgItem(IDC_GEARCALC_HUB_LABEL)->EnableWindow(gears);
    m_hubGears.EnableWindow(gears);
    if (!gears)
        return;
    for (int gear = 0; gear < wheel->GetHubRatioCount(); ++gear) {
        const int item = m_hubGears.AddRow(IntegerText(gear + 1), FormatNumber(wheel->GetHubRatio(gear), -4, FALSE));
        m_hubGears.SetItemData(item, (DWORD_PTR)gear);
    }
    m_hubGears.SetCurSel(0);
    // The first gear is chosen each time the list is filled, so a bike change or hub edit resets
    // the ratio.
    m_fHubRatio = wheel->GetHubRatio(0);
}

void DlgToolGearingCalculator::UpdateButtons()
{
    const VWheel* wheel = SelectedWheel();
    GetDlgItem(IDC_GEARCALC_HIGH_LOW)->EnableWindow(m_pBikeInUse != nullptr);
    GetDlgItem(IDC_GEARCALC_BIKE_DATA)->EnableWindow(m_pSelectedBike != nullptr);
    GetDlgItem(IDC_GEARCALC_WHEEL_DATA)->EnableWindow(wheel != nullptr);
    GetDlgItem(IDC_GEARCALC_HUB_DATA)->EnableWindow(wheel != nullptr);
    const BOOL usable = wheel && wheel->GetCogCount() > 0 && wheel->GetGearingWheelSize() > 0;
    // Use bike needs a selected wheel with cogs and a size above 0, and is off when the selected
    // bike is already in use.
    GetDlgItem(IDC_GEARCALC_USE_BIKE)->EnableWindow(usable && m_pSelectedBike != m_pBikeInUse);
}

void DlgToolGearingCalculator::SetUpChartColumns()
{
    m_table.DeleteAllItems();
    // DeleteColumn(0) repeats until it fails, leaving no columns; column i + 1 then stands for
    // chainwheel i, which OnGetDispInfo reads back as column − 1.
    while (m_table.DeleteColumn(0))
        ;
    m_table.InsertColumn(0, "Cog", LVCFMT_LEFT, kGearCogColumnWidth);
    for (int i = 0; i < m_pBikeInUse->GetChainwheelCount(); ++i) {
        m_table.InsertColumn(i + 1, IntegerText(m_pBikeInUse->GetChainwheel(i)), LVCFMT_RIGHT, kGearChainwheelColumnWidth);
        m_table.AddHeaderTip(i + 1, "Chainwheel size");
    }
}

void DlgToolGearingCalculator::FillChartRows()
{
    m_table.DeleteAllItems();
    // Rows hold only their cog index; their text comes from OnGetDispInfo with the current mode,
    // ratio and cadence, so refilling refreshes the table.
    for (int cog = 0; cog < m_pWheelInUse->GetCogCount(); ++cog)
        m_table.InsertItem(LVIF_TEXT | LVIF_PARAM, cog, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)cog);
}

void DlgToolGearingCalculator::DrawGraph()
{
    m_graph.SetClearData(CHART_CLEAR_VALUES);
    m_graph.SetClearData(CHART_CLEAR_POINT_LABELS);
    m_graph.SetClearData(CHART_CLEAR_COLOURS);
    const int chainwheels = m_pBikeInUse->GetChainwheelCount();
    const int cogs = m_pWheelInUse->GetCogCount();
    // One series per chainwheel and one point per cog; the values below are set chainwheel by
    // chainwheel in the same order.
    m_graph.SetSeriesCount((short)chainwheels);
    m_graph.SetPointCount((short)cogs);
    // Without chainwheels or cogs there is no line to draw.
    if (chainwheels == 0 || cogs == 0) {
        m_graph.SetAction(CHART_BLANK);
        return;
    }
    m_graph.SetAction(CHART_HOLD);
    m_graph.SetAutoAdvance(1);
    m_graph.SetChartSetting(46, 3);
    m_graph.SetChartSetting(104, 3);
    m_graph.SetChartSetting(kGearSettingShow, m_bHighLow ? kGearShowHighLow : 0);
    m_graph.SetCurrentSeries(1);
    m_graph.SetCurrentPoint(1);
    // A cog without teeth has no value; the graph takes 1 in its place.
    for (int c = 0; c < chainwheels; ++c)
        for (int g = 0; g < cogs; ++g)
            m_graph.SetDataValue(ValueAt(c, g).value_or(1.0f));
    m_graph.SetCurrentSeries(1);
    m_graph.SetCurrentPoint(1);
    for (int g = 0; g < cogs; ++g)
        m_graph.SetPointLabel(IntegerText(m_pWheelInUse->GetCog(g)));
    m_graph.SetAction(CHART_DRAW);
}

void DlgToolGearingCalculator::ShowValues()
{
    DrawGraph();
    FillChartRows();
}

void DlgToolGearingCalculator::SetMode(int mode)
{
    const BOOL changed = mode != m_nMode;
    m_nMode = mode;
    const BOOL speed = mode == ModeSpeed;
    // The cadence matters only for speed, so its controls are enabled only in that mode.
    for (UINT id : {IDC_GEARCALC_CADENCE_LABEL, IDC_GEARCALC_CADENCE, IDC_GEARCALC_CADENCE_SPIN})
        GetDlgItem(id)->EnableWindow(speed);
    // Values are redrawn only on a real mode change with a bike in use.
    if (changed && m_pBikeInUse)
        ShowValues();
}

// ---- notifications

CString DlgToolGearingCalculator::BikeText(const XBikeData& row, int column) const
{
    const VWheel* wheel = row.pWheel;
    switch (column) {
    case gearColBike: return row.pBike->GetName();
    case gearColChainwheels: return IntegerText(row.pBike->GetChainwheelCount());
    case gearColWheel: return wheel ? wheel->GetName() : CString();
    case gearColCogs: return wheel ? IntegerText(wheel->GetCogCount()) : CString();
    case gearColSize: return wheel ? CString(FormatNumber(wheel->GetGearingWheelSize(), -1, FALSE)) : CString();
    case gearColHub: return wheel ? IntegerText(wheel->GetHubRatioCount()) : CString();
    default: return CString();
    }
}

void DlgToolGearingCalculator::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    if (!(info->item.mask & LVIF_TEXT))
        return;
    const int column = info->item.iSubItem;
    // The bike list's item data is a row of m_rows; the table's is a cog index.
    if (header->idFrom == IDC_GEARCALC_BIKES) {
        info->item.pszText = m_bikes.KeepDisplayText(BikeText(*reinterpret_cast<const XBikeData*>(info->item.lParam), column));
        return;
    }
    if (!m_pBikeInUse || !m_pWheelInUse)
        return;
    const int cog = (int)info->item.lParam;
    // Column 0 shows the cog's teeth; column n the value of chainwheel n − 1 with that cog.
    const CString text = column == 0 ? IntegerText(m_pWheelInUse->GetCog(cog)) : FormatGearValue(m_nMode, ValueAt(column - 1, cog));
    info->item.pszText = m_table.KeepDisplayText(text);
}

void DlgToolGearingCalculator::OnBikeChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_bikes.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    if (m_bikes.IsSelecting())
        return;
    const auto* row = static_cast<const XBikeData*>(m_bikes.GetFocusedObject());
    // A focused row without data leaves no bike selected.
    m_pSelectedBike = m_bikes.GetFocusItem() >= 0 && row ? row->pBike : nullptr;
    UpdateButtons();
}

void DlgToolGearingCalculator::OnBikeDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (m_pSelectedBike)
        OnBikeData();
}

void DlgToolGearingCalculator::OnUseBike()
{
    VWheel* wheel = SelectedWheel();
    if (!m_pSelectedBike || !wheel)
        return;
    // Order matters: FillHubGearList resets the ratio and SetUpChartColumns builds the columns
    // before ShowValues fills rows and graph.
    m_pBikeInUse = m_pSelectedBike;
    m_pWheelInUse = wheel;
    CString label;
    label.Format("%s & %s:", (LPCTSTR)m_pBikeInUse->GetName(), (LPCTSTR)m_pWheelInUse->GetName());
    SetDlgItemText(IDC_GEARCALC_BIKE_IN_USE, label);
    FillHubGearList();
    SetUpChartColumns();
    ShowValues();
    UpdateButtons();
}

void DlgToolGearingCalculator::OnHubGearChanged()
{
    const int item = m_hubGears.GetCurSel();
    if (item < 0 || !m_pWheelInUse)
        return;
    m_fHubRatio = m_pWheelInUse->GetHubRatio((int)m_hubGears.GetItemData(item));
    ShowValues();
}

void DlgToolGearingCalculator::OnModeDistance() { SetMode(ModeDistance); }
void DlgToolGearingCalculator::OnModeGearIndex() { SetMode(ModeGearIndex); }
void DlgToolGearingCalculator::OnModeSpeed() { SetMode(ModeSpeed); }

void DlgToolGearingCalculator::OnCadenceChanged()
{
    // Redraws in every mode, although the cadence changes only speed values.
    if (m_pBikeInUse && m_pWheelInUse)
        ShowValues();
}

void DlgToolGearingCalculator::OnHighLow()
{
    // Only the graph shows high/low lines, so the table is not refilled.
    m_bHighLow = IsDlgButtonChecked(IDC_GEARCALC_HIGH_LOW) == BST_CHECKED;
    if (m_pBikeInUse)
        DrawGraph();
}

// ---- editing the gearing

void DlgToolGearingCalculator::OnBikeData()
{
    VBike* bike = m_pSelectedBike;
    if (!bike)
        return;
    DlgBikeGearing gearing(this);
    // The editor works on the bike itself and reports whether it changed; only then are the
    // automatic events called and the list refilled, and the columns rebuilt for the bike in use
    // since its chainwheels may differ.
    gearing.SetBike(bike);
    gearing.DoModal();
    if (gearing.IsModified()) {
        if (m_pfnAutomaticEvents)
            m_pfnAutomaticEvents(m_pDocument, CKiroDoc::eventGearingData, bike, MaintKindBike, nullptr);
        FillBikeList();
        m_bModified = TRUE;
        if (bike == m_pBikeInUse) {
            SetUpChartColumns();
            ShowValues();
        }
    }
    UpdateButtons();
}

void DlgToolGearingCalculator::OnWheelData()
{
    VWheel* wheel = SelectedWheel();
    if (!wheel)
        return;
    // Compares bikes, not wheels, and is taken before the editor runs.
    const BOOL inUse = m_pSelectedBike == m_pBikeInUse;
    DlgGearingWheel gearing(this);
    gearing.LoadRecord(wheel);
    if (gearing.DoModal() == IDOK) {
        // The wheel record is written back only on OK, then touched.
        gearing.StoreRecord();
        wheel->Touch();
        if (m_pfnAutomaticEvents)
            m_pfnAutomaticEvents(m_pDocument, CKiroDoc::eventGearingData, wheel, MaintKindWheel, nullptr);
        FillBikeList();
        m_bModified = TRUE;
        if (inUse)
            ShowValues();
    }
    UpdateButtons();
}

void DlgToolGearingCalculator::OnHubData()
{
    VWheel* wheel = SelectedWheel();
    if (!wheel)
        return;
    const BOOL inUse = m_pSelectedBike == m_pBikeInUse;
    DlgInternalGearing hub(this);
    // The hub ID and ratios are copied into the editor and written back only on OK, the count
    // before the ratios.
    hub.m_wHubId = wheel->GetHubID();
    wheel->GetHubRatios(hub.m_ratios);
    if (hub.DoModal() == IDOK) {
        wheel->SetHubID(hub.m_wHubId);
        // A count of 0 also clears the hub.
        wheel->SetHubRatioCount((int)hub.m_ratios.GetSize());
        for (INT_PTR i = 0; i < hub.m_ratios.GetSize(); ++i)
            wheel->SetHubRatio((int)i, hub.m_ratios[i]);
        FillBikeList();
        m_bModified = TRUE;
        if (inUse) {
            // The hub gear list is refilled before the values, which resets the ratio to the first
            // gear.
            FillHubGearList();
            ShowValues();
        }
    }
    UpdateButtons();
}
