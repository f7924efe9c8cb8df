/*
 * Builds a virtual table of load percentages, from 100 % down by the step while at least 25 %,
 * whose columns give the heart rate of each load by the three rules. Each row holds only its load
 * in hundredths, and OnGetDispInfo works out every cell when it is drawn. Choosing a zone marks
 * the rows nearest its limits by the rule in use, and focusing a row takes its load as the chosen
 * load. Set high, Set low and Add zone turn that load into a rate on the zones. The handlers that
 * change the rates, rule, step or zone rebuild the table with FillRateList and then call
 * UpdateSetButtons.
 */
#include "views/DlgTargetZoneAdvisor.h"

#include <algorithm>
#include <cmath>

#include "core/KiroMath.h"
#include "core/VFormat.h"
#include "core/VValueList.h"
#include "gui/afxcmn.h"
#include "log/VPersonal.h"
#include "views/TargetZoneIds.h"

namespace zone_advisor_detail {

// The load column holds the row's mark before its percentage.
const ListColumnInfo kColumns[] = {
    {"%", LVCFMT_LEFT, 64, "Load in percentage"},
    {"Age adj.", LVCFMT_LEFT, 93, "Age adjusted heart rate"},
    {"Rest. rate adj.", LVCFMT_LEFT, 93, "Resting rate adjusted heart rate"},
    {"Karvonen", LVCFMT_LEFT, 93, "Karvonen equation"},
    {nullptr, 0, -1, nullptr},
};

constexpr int kMinMaxRate = 50;
constexpr int kMaxMaxRate = 250;
constexpr int kMinRestRate = 10;
constexpr int kMaxRestRate = 150;
constexpr LONG kDefaultMaxRate = 180;
constexpr LONG kDefaultRestRate = 50;
// The step spin only counts clicks; its own position means nothing.
constexpr int kStepSpinLow = 1;
constexpr int kStepSpinHigh = 19;
constexpr int kStepSpinStart = 4;
constexpr int kMarkSize = 12;
constexpr COLORREF kMarkBackground = RGB(255, 255, 255);
constexpr COLORREF kHighText = RGB(255, 0, 0);
constexpr COLORREF kLowText = RGB(0, 128, 0);
// A zone added without a focused row spans these loads.
constexpr double kNewZoneUpper = 80.0;
constexpr double kNewZoneLower = 60.0;

// A row's item data is its load in hundredths of a percent.
int LoadData(float load) { return KiroTruncToInt((double)load * 100); }

// Clamps into the WORD a zone limit holds, so a negative rate becomes 0 rather than wrapping to a
// large limit.
WORD ToLimit(int rate) { return (WORD)std::clamp(rate, 0, 0xFFFF); }

} // namespace zone_advisor_detail

using namespace zone_advisor_detail;

// The header click is mapped for control id 0, so clicks from any header reach OnHeaderClick,
// which keeps only those from the load table's header.
BEGIN_MESSAGE_MAP(DlgTargetZoneAdvisor, CDialog)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_ADVISOR_LOADS, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_ADVISOR_LOADS, OnItemChanged)
    ON_NOTIFY(HDN_ITEMCLICK, 0, OnHeaderClick)
    ON_EN_CHANGE(IDC_ADVISOR_MAX_RATE, OnRateChanged)
    ON_EN_CHANGE(IDC_ADVISOR_REST_RATE, OnRateChanged)
    ON_LBN_SELCHANGE(IDC_ADVISOR_ZONES, OnZoneChanged)
    ON_NOTIFY(UDN_DELTAPOS, IDC_ADVISOR_STEP_SPIN, OnStepSpin)
    ON_BN_CLICKED(IDC_ADVISOR_SET_HIGH, OnSetHigh)
    ON_BN_CLICKED(IDC_ADVISOR_SET_LOW, OnSetLow)
    ON_BN_CLICKED(IDC_ADVISOR_ADD_ZONE, OnAddZone)
END_MESSAGE_MAP()

DlgTargetZoneAdvisor::DlgTargetZoneAdvisor(CWnd* parent) : CDialog(IDD_TARGET_ZONE_ADVISOR, parent) {}

void DlgTargetZoneAdvisor::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_ADVISOR_SET_LOW, m_setLow);
    DDX_Control(pDX, IDC_ADVISOR_SET_HIGH, m_setHigh);
    DDX_Control(pDX, IDC_ADVISOR_ZONES, m_zoneList);
    DDX_Control(pDX, IDC_ADVISOR_REST_RATE, m_restRate);
    DDX_Control(pDX, IDC_ADVISOR_MAX_RATE, m_maxRate);
    DDX_Control(pDX, IDC_ADVISOR_LOADS, m_loads);
}

// ---- the rules

int DlgTargetZoneAdvisor::Age() const { return m_pPersonal ? m_pPersonal->GetAgeYears() : 0; }

// An emptied field counts as the lowest rate it takes.
int DlgTargetZoneAdvisor::MaxRate() const { return std::max(m_maxRate.GetValue(), m_maxRate.GetMinimum()); }
int DlgTargetZoneAdvisor::RestRate() const { return std::max(m_restRate.GetValue(), m_restRate.GetMinimum()); }

// Example, a male of 40 at 80 %: by age 80 × 180 / 100 = 144; with a resting rate of 60, by
// resting rate 60 + 80 × (185 − 60) / 100 = 160; with a maximum of 190, by Karvonen 60 + 80 × 130
// / 100 = 164.
int DlgTargetZoneAdvisor::RateForLoad(double percent, int method) const
{
    const int age = Age();
    const double rest = RestRate();
    switch (method) {
    case MethodAge: {
        // Only a personal record that is not male gives 226; without a record the age is 0 and the
        // maximum 220.
        const double maximum = (m_pPersonal && !m_pPersonal->IsMale()) ? 226 - age : 220 - age;
        return KiroTruncToInt(percent * maximum / 100);
    }
    case MethodRestingRate:
        // age / 2 is integer division, so ages 40 and 41 both give 185.
        return KiroTruncToInt(rest + percent * ((205 - age / 2) - rest) / 100);
    case MethodKarvonen:
        // The resting rate may exceed the maximum (up to 150 against as little as 50), so the
        // absolute difference keeps the reserve positive: maximum 100 and rest 120 give 120 + 50 ×
        // 20 / 100 = 130 at 50 %.
        return KiroTruncToInt(rest + percent * std::abs(MaxRate() - rest) / 100);
    default:
        return 0;
    }
}

// The inverse of RateForLoad without truncation, used to place zone limits on the table: by
// Karvonen with rest 60 and maximum 190, rate 164 gives (164 − 60) × 100 / 130 = 80 %.
double DlgTargetZoneAdvisor::LoadForRate(int rate, int method) const
{
    const int age = Age();
    const double rest = RestRate();
    double reserve = 0;
    double base = 0;
    switch (method) {
    case MethodAge:
        reserve = (m_pPersonal && !m_pPersonal->IsMale()) ? 226 - age : 220 - age;
        break;
    case MethodRestingRate:
        reserve = (205 - age / 2) - rest;
        base = rest;
        break;
    case MethodKarvonen:
        reserve = std::abs(MaxRate() - rest);
        base = rest;
        break;
    default:
        return 0;
    }
    // A reserve of nothing gives no load rather than an infinite one.
    return reserve != 0 ? (rate - base) * 100 / reserve : 0;
}

// ---- set-up and closing

BOOL DlgTargetZoneAdvisor::OnInitDialog()
{
    // The state is reset so a second run of the same object starts clean; m_bInitialised stays
    // FALSE until the end so OnRateChanged ignores any change notice while the fields are being
    // set.
    m_bInitialised = FALSE;
    m_bChanged = FALSE;
    m_nZone = m_nFocusedRow = m_nUpperMark = m_nLowerMark = -1;
    m_dChosenLoad = 0;
    // The base call runs DoDataExchange, which binds the member controls used below.
    CDialog::OnInitDialog();
    LONG maxRate = m_pValues ? m_pValues->GetLong(ADVISOR_STORE_KEY, ADVISOR_ITEM_MAX_RATE, kDefaultMaxRate) : kDefaultMaxRate;
    LONG restRate =
        m_pValues ? m_pValues->GetLong(ADVISOR_STORE_KEY, ADVISOR_ITEM_REST_RATE, kDefaultRestRate) : kDefaultRestRate;
    static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_ADVISOR_MAX_SPIN))->SetRange32(kMinMaxRate, kMaxMaxRate);
    m_maxRate.SetRange(kMinMaxRate, kMaxMaxRate, TRUE);
    m_maxRate.SetValue(maxRate);
    static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_ADVISOR_REST_SPIN))->SetRange32(kMinRestRate, kMaxRestRate);
    m_restRate.SetRange(kMinRestRate, kMaxRestRate, TRUE);
    m_restRate.SetValue(restRate);

    // A damaged store must not give a step that never ends the table, nor a method that names
    // no column.
    m_fStep = m_pValues ? m_pValues->GetFloat(ADVISOR_STORE_KEY, ADVISOR_ITEM_STEP, kDefaultStep) : kDefaultStep;
    // The negated test also rejects a NaN, for which both comparisons are false.
    if (!(m_fStep >= kMinStep && m_fStep <= kMaxStep))
        m_fStep = kDefaultStep;
    ShowStep();
    auto* stepSpin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_ADVISOR_STEP_SPIN));
    stepSpin->SetRange32(kStepSpinLow, kStepSpinHigh);
    stepSpin->SetPos32(kStepSpinStart);
    // The rule doubles as the column index 1 to 3, so a stored value outside that range falls back
    // to the age rule.
    m_nMethod = m_pValues ? m_pValues->GetInt(ADVISOR_STORE_KEY, ADVISOR_ITEM_METHOD, MethodAge) : MethodAge;
    if (m_nMethod < MethodAge || m_nMethod > MethodKarvonen)
        m_nMethod = MethodAge;

    // Images 12 pixels wide with white as the mask colour; their order matches the Mark values.
    m_marks.Create(IDB_ZONE_MARKS, kMarkSize, 0, kMarkBackground);
    m_loads.SetImageList(&m_marks, LVSIL_SMALL);
    m_loads.SetupColumns(kColumns, m_pValues, ADVISOR_STORE_KEY, LIST_WIDTH_KEY);
    if (m_zones.GetSize() > 0)
        m_nZone = 0;
    FillZoneList();
    FillRateList();
    m_loads.GetSortHeader().SetSortColumn(m_nMethod, FALSE);
    m_setHigh.SetTextColor(kHighText);
    m_setLow.SetTextColor(kLowText);
    UpdateSetButtons();
    m_bInitialised = TRUE;
    return TRUE;
}

// Settings are stored only on OK, with an empty rate field stored as its lowest value; the zones
// are not stored here but read by the caller through GetZones.
void DlgTargetZoneAdvisor::OnOK()
{
    if (m_pValues) {
        m_pValues->SetLong(ADVISOR_STORE_KEY, ADVISOR_ITEM_MAX_RATE, MaxRate());
        m_pValues->SetLong(ADVISOR_STORE_KEY, ADVISOR_ITEM_REST_RATE, RestRate());
        m_pValues->SetInt(ADVISOR_STORE_KEY, ADVISOR_ITEM_METHOD, m_nMethod);
        m_pValues->SetFloat(ADVISOR_STORE_KEY, ADVISOR_ITEM_STEP, m_fStep);
        m_loads.SaveColumnWidths(m_pValues, ADVISOR_STORE_KEY, LIST_WIDTH_KEY);
    }
    CDialog::OnOK();
}

// ---- the load table and the zones

int DlgTargetZoneAdvisor::RowCount() const
{
    // Example: a step of 2.5 gives loads 100 down to 25, 31 rows; a step of 10 gives 100 down to
    // 30, 8 rows, since 20 falls below 25.
    int rows = 0;
    while (RowLoad(rows) >= kLowestLoad)
        ++rows;
    return rows;
}

int DlgTargetZoneAdvisor::FindMarkRow(WORD limit) const
{
    // The limit is turned into a load by the rule in use, so the same zone marks other rows when
    // the rule or the rates change.
    const float load = (float)LoadForRate(limit, m_nMethod);
    int mark = -1;
    int nearest = 0;
    for (int row = 0, rows = RowCount(); row < rows; ++row) {
        const float rowLoad = RowLoad(row);
        // Example, a male of 40 by age with step 2.5: limit 144 is load 80 and marks row 8; limit
        // 145 is load about 80.6, more than 0.25 off every row, so it gets no mark.
        if (DiffersByMore(load, rowLoad, m_fStep / 10))
            continue;
        // The upper of two rows at the same distance keeps the mark.
        int distance = std::abs(RateForLoad(rowLoad, m_nMethod) - limit);
        if (mark < 0 || distance < nearest) {
            mark = row;
            nearest = distance;
        }
    }
    return mark;
}

void DlgTargetZoneAdvisor::FillRateList()
{
    m_loads.DeleteAllItems();
    // Marks are recomputed only for a valid zone index; GetLimit(FALSE) gives the upper limit and
    // GetLimit(TRUE) the lower.
    if (m_nZone >= 0 && m_nZone < m_zones.GetSize()) {
        const VHrmData& zone = *m_zones.GetAt(m_nZone);
        m_nUpperMark = FindMarkRow(zone.GetLimit(FALSE));
        m_nLowerMark = FindMarkRow(zone.GetLimit(TRUE));
    }
    const int rows = RowCount();
    for (int row = 0; row < rows; ++row) {
        int mark = MarkNone;
        // A zone whose limits fall on one row shows MarkBoth there, as a zone added from a focused
        // row does.
        if (row == m_nUpperMark)
            mark = row == m_nLowerMark ? MarkBoth : MarkUpper;
        else if (row == m_nLowerMark)
            mark = MarkLower;
        // The text is left to OnGetDispInfo; the item data carries the load in hundredths, e.g.
        // 97.5 % as 9750.
        m_loads.InsertItem(LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE, row, LPSTR_TEXTCALLBACK, 0, 0, mark,
                           (LPARAM)LoadData(RowLoad(row)));
    }
    // The focused place stays (a changed step shows another load there); the chosen load stays
    // the one taken when the row was focused.
    if (m_nFocusedRow >= 0) {
        // The same row index is looked up under the new step; when it no longer exists (row 30
        // after the step goes from 2.5 to 3 leaves 26 rows) or cannot be selected, the focus is
        // dropped.
        const void* data = m_nFocusedRow < rows ? (const void*)(INT_PTR)LoadData(RowLoad(m_nFocusedRow)) : nullptr;
        if (!data || m_loads.SelectItemByDataWorker(data) < 0)
            m_nFocusedRow = -1;
    }
}

void DlgTargetZoneAdvisor::FillZoneList()
{
    m_zoneList.ResetContent();
    for (INT_PTR i = 0; i < m_zones.GetSize(); ++i) {
        const VHrmData& zone = *m_zones.GetAt(i);
        CString text;
        text.Format("%d - %d", zone.GetLimit(TRUE), zone.GetLimit(FALSE));
        int item = m_zoneList.AddString(text);
        m_zoneList.SetItemData(item, (DWORD_PTR)i);
    }
    m_zoneList.SetCurSel(m_nZone);
}

void DlgTargetZoneAdvisor::UpdateSetButtons()
{
    // Rows run from high load to low, so a smaller index means a higher rate: High is offered only
    // on or above the lower mark's row, Low only on or below the upper mark's row, and neither
    // without that mark.
    const BOOL ready = m_nZone >= 0 && m_nFocusedRow >= 0;
    m_setHigh.EnableWindow(ready && m_nLowerMark >= 0 && m_nFocusedRow <= m_nLowerMark);
    m_setLow.EnableWindow(ready && m_nUpperMark >= 0 && m_nFocusedRow >= m_nUpperMark);
}

void DlgTargetZoneAdvisor::ShowStep() { SetDlgItemText(IDC_ADVISOR_STEP, FormatNumber(m_fStep, -1, FALSE)); }

// ---- notifications

void DlgTargetZoneAdvisor::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    *result = 0;
    if (!(info->item.mask & LVIF_TEXT))
        return;
    // Column 0 shows the load with one decimal; each other column's sub-item index is its rule,
    // e.g. data 9750 in column 3 shows the Karvonen rate of 97.5 %.
    const double load = (double)info->item.lParam / 100;
    CString text;
    if (info->item.iSubItem == 0)
        text.Format("%5.1f", load);
    else
        text.Format("%d", RateForLoad(load, info->item.iSubItem));
    // Handed through KeepDisplayText rather than the local CString's buffer, which ends with this
    // function.
    info->item.pszText = m_loads.KeepDisplayText(text);
}

void DlgTargetZoneAdvisor::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_loads.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    if (m_loads.IsSelecting())
        return;
    m_nFocusedRow = m_loads.GetFocusItem();
    // The chosen load is taken now and kept, so a later step change does not alter what Set high
    // or Set low write.
    m_dChosenLoad = m_nFocusedRow >= 0 ? (double)m_loads.GetItemData(m_nFocusedRow) / 100 : 0;
    UpdateSetButtons();
}

void DlgTargetZoneAdvisor::OnHeaderClick(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* click = reinterpret_cast<NMHEADER*>(header);
    // Only left clicks on this list's header count; the load column 0 names no rule and is
    // ignored.
    if (click->hdr.hwndFrom != m_loads.GetHeaderWnd() || click->iButton != 0)
        return;
    const int column = click->iItem;
    if (column < MethodAge || column > MethodKarvonen)
        return;
    m_loads.GetSortHeader().SetSortColumn(column, FALSE);
    if (column == m_nMethod)
        return;
    m_nMethod = column;
    FillRateList();
    UpdateSetButtons();
}

void DlgTargetZoneAdvisor::OnRateChanged()
{
    if (!m_bInitialised)
        return;
    FillRateList();
    UpdateSetButtons();
}

void DlgTargetZoneAdvisor::OnZoneChanged()
{
    const int selected = m_zoneList.GetCurSel();
    const int zone = selected >= 0 ? (int)m_zoneList.GetItemData(selected) : -1;
    if (zone == m_nZone)
        return;
    m_nZone = zone;
    FillRateList();
    UpdateSetButtons();
}

void DlgTargetZoneAdvisor::OnStepSpin(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const int delta = reinterpret_cast<NMUPDOWN*>(header)->iDelta;
    // The bound is checked before the 0.5 change, and a click at a bound leaves the table alone.
    // Example: 2.5 up gives 3.0.
    if (delta > 0 && m_fStep < kMaxStep)
        m_fStep += kStepChange;
    else if (delta < 0 && m_fStep > kMinStep)
        m_fStep -= kStepChange;
    else
        return;
    ShowStep();
    FillRateList();
    UpdateSetButtons();
}

// ---- actions

void DlgTargetZoneAdvisor::SetLimit(BOOL lower)
{
    if (m_nZone < 0 || m_nZone >= m_zones.GetSize())
        return;
    VHrmData& zone = *m_zones.GetAt(m_nZone);
    // The rate comes from the load taken when the row was focused, by the current rule; the other
    // limit is read back and kept.
    const WORD rate = ToLimit(RateForLoad(m_dChosenLoad, m_nMethod));
    if (lower)
        zone.SetLimits(zone.GetLimit(FALSE), rate);
    else
        zone.SetLimits(rate, zone.GetLimit(TRUE));
    FillRateList();
    FillZoneList();
    UpdateSetButtons();
    m_bChanged = TRUE;
}

void DlgTargetZoneAdvisor::OnSetHigh() { SetLimit(FALSE); }
void DlgTargetZoneAdvisor::OnSetLow() { SetLimit(TRUE); }

void DlgTargetZoneAdvisor::OnAddZone()
{
    auto* zone = new VHrmData;
    // A chosen load gives a zone of that single rate, upper equal to lower; otherwise the zone
    // spans the rates of 80 % and 60 % by the current rule.
    if (m_dChosenLoad > 0) {
        const WORD rate = ToLimit(RateForLoad(m_dChosenLoad, m_nMethod));
        zone->SetLimits(rate, rate);
    } else {
        zone->SetLimits(ToLimit(RateForLoad(kNewZoneUpper, m_nMethod)), ToLimit(RateForLoad(kNewZoneLower, m_nMethod)));
    }
    m_zones.AddZone(zone);
    // Only the first zone becomes current by itself; later zones leave the current one unchanged.
    if (m_zones.GetSize() == 1)
        m_nZone = 0;
    m_bChanged = TRUE;
    FillRateList();
    FillZoneList();
    UpdateSetButtons();
}
