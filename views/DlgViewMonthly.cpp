/*
 * Totals one chosen value of the counted entries per month, or per weekday when m_bWeekday is set,
 * optionally as one series per year, and draws it in the chart type picked from the gallery
 * buttons. It builds on DlgViewEntries, which supplies the value code, the counted entries and the
 * per-sport store base. This class stores its own value code, show-yearly box and gallery per
 * sport, and takes the gallery and show-yearly state from a chosen view style. Fill lays out
 * m_values as years by points, and Draw feeds them to the chart in that order.
 */
#include "views/DlgViewMonthly.h"

#include "document/VEntryView.h"
#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "core/VValueList.h"
#include "views/EntryViewIds.h"

namespace view_monthly_detail {

// Per-sport items after the mode's base: the value code, show-yearly and the gallery.
constexpr WORD kMonthlyItemValue = 100;
// Offsets added to ItemBase(sport), so one sport's value, show-yearly and gallery items stay
// apart.
constexpr WORD kMonthlyItemShowYearly = 120;
constexpr WORD kMonthlyItemGallery = 140;
// The weekday view keeps its style under this item, apart from the monthly view's kItemStyle.
constexpr WORD kMonthlyItemWeekdayStyle = 3;
constexpr short kMonthlySingleColour = 9;
constexpr short kMonthlyTitleSize = 120;

// The label order must match PositionOf: index 0 is the first day of the setup's week.
const char* const kMondayWeek[] = {"Mon", "Tue", "Wed", "Thu", "Fri", "Sat", "Sun"};
const char* const kSundayWeek[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};

} // namespace view_monthly_detail

using namespace view_monthly_detail;

BEGIN_MESSAGE_MAP(DlgViewMonthly, DlgViewEntries)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_MONTHLY_LINES, IDC_MONTHLY_3D_BARS, OnGallery)
    ON_BN_CLICKED(IDC_MONTHLY_SHOW_YEARLY, OnShowYearly)
END_MESSAGE_MAP()

DlgViewMonthly::DlgViewMonthly(CWnd* parent) : DlgViewEntries(IDD_VIEW_MONTHLY, parent) {}

int DlgViewMonthly::GetViewKind() const
{
    return m_bWeekday ? VEntryViewData::ViewWeekday : VEntryViewData::ViewMonthly;
}

WORD DlgViewMonthly::GetStyleItem() const { return m_bWeekday ? kMonthlyItemWeekdayStyle : kItemStyle; }

UINT DlgViewMonthly::GetViewStylesButton() const { return IDC_MONTHLY_VIEW_STYLES; }

BOOL DlgViewMonthly::OnInitDialog()
{
    // Only the weekday view retitles the window; the monthly view keeps the dialog's title.
    if (m_bWeekday)
        SetWindowText("Weekday view");
    DlgViewEntries::OnInitDialog();
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_VIEW_STYLE_COMBO)))
        combo->SetDroppedWidth((UINT)combo->GetDroppedWidth() * 2);
    return TRUE;
}

void DlgViewMonthly::SetUpViewChart()
{
    // Every month or day is labelled, and the control scales the Y axis to the totals.
    m_graph.SetChartSetting(91, 0);
    SetTextStyle(1, 100, 1);
    SetTextStyle(3, kMonthlyTitleSize, 2);
}

// ---- per-sport items

void DlgViewMonthly::LoadSportSettings(int sport)
{
    const WORD base = ItemBase(sport);
    const int code = Values().GetInt(kStoreKey, (WORD)(base + kMonthlyItemValue), GetValueCode());
    // The stored code passes through StoredValueCode before use; the current code is the default
    // for a sport with none stored.
    SetValueCode(StoredValueCode(code));
    const BOOL showYearly = Values().GetBool(kStoreKey, (WORD)(base + kMonthlyItemShowYearly), m_bShowYearly);
    m_bShowYearly = showYearly ? TRUE : FALSE;
    const int gallery = Values().GetInt(kStoreKey, (WORD)(base + kMonthlyItemGallery), m_nGallery);
    m_nGallery = ValidGallery(gallery);
    // Brings the gallery buttons and the show-yearly box in line with the loaded state.
    ShowGallery();
}

void DlgViewMonthly::SaveSportSettings(int sport)
{
    const WORD base = ItemBase(sport);
    Values().SetInt(kStoreKey, (WORD)(base + kMonthlyItemValue), GetValueCode());
    Values().SetBool(kStoreKey, (WORD)(base + kMonthlyItemShowYearly), m_bShowYearly);
    Values().SetInt(kStoreKey, (WORD)(base + kMonthlyItemGallery), m_nGallery);
}

void DlgViewMonthly::ApplyStyleSettings(const VEntryViewData& style)
{
    // Only a gallery style carries a chart type and a show-yearly state; for any other style the
    // current ones stay and are shown again.
    if (const auto* gallery = dynamic_cast<const VEntryViewGallery*>(&style)) {
        m_nGallery = ValidGallery(gallery->GetGallery());
        m_bShowYearly = gallery->IsShowYearly() ? TRUE : FALSE;
    }
    ShowGallery();
}

void DlgViewMonthly::ShowGallery()
{
    CheckGalleryButton(m_nGallery);
    CheckDlgButton(IDC_MONTHLY_SHOW_YEARLY, m_bShowYearly ? BST_CHECKED : BST_UNCHECKED);
}

void DlgViewMonthly::OnGallery(UINT id)
{
    // Gallery numbers are offsets from the first button, so the buttons from lines to 3D bars need
    // consecutive ids.
    m_nGallery = (int)(id - IDC_MONTHLY_LINES);
    // The tables hold what the last update counted; without entries the choice waits for them.
    if (GetEntryCount() > 0)
        Draw();
}

void DlgViewMonthly::OnShowYearly()
{
    m_bShowYearly = IsDlgButtonChecked(IDC_MONTHLY_SHOW_YEARLY) ? TRUE : FALSE;
    // A full update, unlike a gallery change, because Fill's table layout depends on the
    // show-yearly state.
    Update();
}

// ---- filling and drawing

int DlgViewMonthly::PositionOf(const VDate& date) const
{
    if (!m_bWeekday)
        return date.GetMonth() - 1;
    const int weekday = date.GetDayOfWeek();   // 1 Monday ... 7 Sunday
    const BOOL mondayWeek = m_pSetup && m_pSetup->GetWeekStartAt() == 1;
    // With a Monday week, Monday is 0 and Sunday 6; otherwise weekday % 7 puts Sunday (7) at 0 and
    // Monday at 1.
    return mondayWeek ? weekday - 1 : weekday % 7;
}

int DlgViewMonthly::Fill()
{
    ++m_nFills;
    const size_t points = (size_t)GetPointCount();
    m_values.assign(points, 0.0f);
    m_years.clear();
    int count = 0;
    ForEachCountedEntry([&](const VEntry& entry) {
        const VDate& date = entry.GetDateTime();
        const int slot = YearSlot(m_years, date.GetYear());
        size_t cell = (size_t)PositionOf(date);
        if (m_bShowYearly) {
            // The table grows as new years appear, and resize keeps the earlier cells; with 12
            // points, slot 1 and March, the cell is 12 + 2 = 14.
            m_values.resize(m_years.size() * points);
            cell += (size_t)slot * points;
        }
        m_values[cell] += EntryValue(entry);
        ++count;
    });
    // Times are converted only after all entries are summed.
    ShowTimesInHours(m_values);
    return count;
}

CString DlgViewMonthly::EntryCountText(int count) const
{
    return DlgViewEntries::EntryCountText(count) + "\n";
}

void DlgViewMonthly::Draw()
{
    const short points = (short)GetPointCount();
    // The series count must match Fill's layout: one series per year when yearly, one otherwise.
    const short series = m_bShowYearly ? (short)m_years.size() : 1;
    m_graph.SetPointCount(points);
    m_graph.SetSeriesCount(series);
    m_graph.SetAction(CHART_HOLD);
    m_graph.SetAutoAdvance(1);
    m_graph.SetGraphType(GalleryGraphType(m_nGallery));
    m_graph.SetGraphTitle(GetValueTitle());
    m_graph.SetChartSetting(58, 2);
    m_graph.SetLeftTitle(GetUnitTitle());
    if (m_bShowYearly)
        SetYearLegends(m_years, GetYearSpan() > 1);
    else
        m_graph.SetColourValue(kMonthlySingleColour);

    m_graph.SetCurrentSeries(1);
    m_graph.SetCurrentPoint(1);
    const BOOL mondayWeek = m_pSetup && m_pSetup->GetWeekStartAt() == 1;
    for (int point = 1; point <= points; ++point) {
        if (m_bWeekday)
            m_graph.SetPointLabel((mondayWeek ? kMondayWeek : kSundayWeek)[point - 1]);
        else
            m_graph.SetPointLabel(KiroApp().GetMonthName(point, TRUE));
    }

    m_graph.SetCurrentSeries(1);
    m_graph.SetCurrentPoint(1);
    for (size_t cell = 0; cell < (size_t)series * (size_t)points; ++cell) {
        const short point = (short)(cell % (size_t)points + 1);
        // A single series gets the same colour on each of its points.
        if (series == 1) {
            m_graph.SetCurrentPoint(point);
            m_graph.SetColourValue(kMonthlySingleColour);
        }
        m_graph.SetCurrentPoint(point);
        m_graph.SetDataValue(m_values[cell]);
    }
    m_graph.SetAction(CHART_DRAW);
}
