/*
 * Counts the counted entries of the current sport into consecutive ranges of one quantity and
 * draws one point per range. Fill keeps the ranges of the shown style while m_bStyleRanges holds.
 * Otherwise it builds DefaultBounds from the largest quantity, then files each entry into m_counts
 * with upper_bound. Draw labels each point with RangeLabel and sends the counts. The quantity,
 * gallery and two switches are stored per sport under kStoreKey. CountingChanged clears
 * m_bStyleRanges, so a style's ranges last only until the sport, value or selection changes.
 */
#include "views/DlgViewEntrySummary.h"

#include <algorithm>
#include <cmath>

#include "document/VEntryView.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "core/VTimeParser.h"
#include "core/VValueList.h"
#include "views/EntryViewIds.h"
#include "views/ViewIds.h"

namespace view_entry_summary_detail {

// Per-sport items: the quantity, the gallery, the two switches.
constexpr WORD kSummaryItemQuantity = 100;
// Each base is 100 apart and the sport (1 to 14) is added to it, so sport 3 keeps its quantity at
// item 103 and its gallery at item 203 without overlap.
constexpr WORD kSummaryItemGallery = 200;
constexpr WORD kSummaryItemIgnoreZero = 300;
constexpr WORD kSummaryItemShowMean = 400;
constexpr float kSummarySecondsPerHour = 3600;
constexpr int kSummaryHoursOfDay = 24;
// 23:59 as seconds of the day (23 × 3600 + 59 × 60), the end shown for the open last start-time
// range.
constexpr float kSummaryLastMinuteOfDay = 86340;
constexpr int kSummaryTimeRanges = 24;
constexpr int kSummaryValueRanges = 20;
constexpr float kSummaryLongTime = 36000;   // above 10 hours the time ranges step in hours
constexpr float kSummaryQuarterHour = 900;
// Used as the largest value when none is above zero, so the default ranges then span 0 to 100.
constexpr float kSummaryNoLargest = 100;

// These are the view's value codes 0 to 5; the range checks rely on qStartTime being the lowest
// and qCalories the highest.
enum SummaryQuantity : int { qStartTime, qDistance, qExerciseTime, qTotalTime, qAltitude, qCalories };

// Lines, bars and 3D bars: their GraphStyle.
constexpr short kSummaryGraphStyles[] = {0, 1, 1};

} // namespace view_entry_summary_detail

using namespace view_entry_summary_detail;

// OnGallery takes the gallery from the button's offset to IDC_GALLERY_LINES, so the gallery ids
// must be consecutive in gallery order.
BEGIN_MESSAGE_MAP(DlgViewEntrySummary, DlgViewEntries)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_GALLERY_LINES, IDC_GALLERY_3D_BARS, OnGallery)
    ON_BN_CLICKED(IDC_SUMMARY_IGNORE_ZERO, OnIgnoreZero)
    ON_BN_CLICKED(IDC_SUMMARY_SHOW_MEAN, OnShowMean)
END_MESSAGE_MAP()

DlgViewEntrySummary::DlgViewEntrySummary(CWnd* parent) : DlgViewEntries(IDD_VIEW_ENTRY_SUMMARY, parent) {}

int DlgViewEntrySummary::GetViewKind() const { return VEntryViewData::ViewEntrySummary; }

UINT DlgViewEntrySummary::GetViewStylesButton() const { return IDC_SUMMARY_VIEW_STYLES; }

BOOL DlgViewEntrySummary::OnInitDialog()
{
    DlgViewEntries::OnInitDialog();
    // The style combo's drop-down list is made twice as wide; without the control this is skipped.
    if (auto* combo = static_cast<CComboBox*>(GetDlgItem(IDC_VIEW_STYLE_COMBO)))
        combo->SetDroppedWidth((UINT)combo->GetDroppedWidth() * 2);
    return TRUE;
}

// The frame's chart set-up is not called, so only these settings are made at the start.
void DlgViewEntrySummary::SetUpViewChart()
{
    m_graph.SetChartSetting(91, 0);
    m_graph.SetChartSetting(46, 2);
    m_graph.SetChartSetting(18, 1);
    m_graph.SetNoDataText("No data to display");
    SetTextStyle(1, 100, 1);
    SetTextStyle(2, 100, 1);
    SetTextStyle(3, 120, 2);
}

// ---- quantities

std::vector<DlgViewEntries::XValueButton> DlgViewEntrySummary::GetValueButtons() const
{
    // This is the fallback order: start time comes first and is always offered, so a quantity the
    // sport lacks falls back to it.
    return {{IDC_SUMMARY_START_TIME, qStartTime},       {IDC_SUMMARY_DISTANCE, qDistance},
            {IDC_SUMMARY_EXERCISE_TIME, qExerciseTime}, {IDC_SUMMARY_TOTAL_TIME, qTotalTime},
            {IDC_SUMMARY_ALTITUDE, qAltitude},          {IDC_SUMMARY_CALORIES, qCalories}};
}

// Maps the view's quantities onto the frame's value codes to ask whether the sport offers them;
// start, exercise and total time are offered for every sport.
BOOL DlgViewEntrySummary::IsValueOffered(int code) const
{
    // The frame's rules, on its codes.
    switch (code) {
    case qStartTime: return TRUE;
    case qDistance: return DlgViewEntries::IsValueOffered(VEntryViewData::ValueDistance);
    case qExerciseTime:
    case qTotalTime: return TRUE;
    case qAltitude: return DlgViewEntries::IsValueOffered(VEntryViewData::ValueGainedAltitude);
    case qCalories: return DlgViewEntries::IsValueOffered(VEntryViewData::ValueCalories);
    default: return FALSE;
    }
}

// A style code outside 0 to 5 becomes -1, which IsValueOffered rejects.
int DlgViewEntrySummary::StyleValueCode(int code) const { return code >= qStartTime && code <= qCalories ? code : -1; }

float DlgViewEntrySummary::Quantity(const VEntry& entry) const
{
    // Metric units are used without a setup or when the unit setting is 1.
    const auto metric = [this](int kind) { return !m_pSetup || m_pSetup->GetUnit(kind) == 1; };
    switch (GetValueCode()) {
    case qStartTime: return entry.GetDateTime().GetTime();
    case qDistance: return entry.GetDistance(metric(VSetup::UnitDistance));
    case qExerciseTime: return entry.GetExerciseTime();
    case qTotalTime: return entry.GetTotalTime();
    case qAltitude: return entry.GetAltitude(metric(VSetup::UnitHeight));
    case qCalories: return entry.GetCalories(metric(VSetup::UnitCalories));
    default: return 0;
    }
}

// ---- per-sport items, styles and switches

void DlgViewEntrySummary::LoadSportSettings(int sport)
{
    const int code = Values().GetInt(kStoreKey, (WORD)(kSummaryItemQuantity + sport), qStartTime);
    // An out-of-range stored code falls back to start time.
    SetValueCode(code >= qStartTime && code <= qCalories ? code : qStartTime);
    m_nGallery = ValidGallery(Values().GetInt(kStoreKey, (WORD)(kSummaryItemGallery + sport), VEntryViewData::GalleryBars));
    m_bIgnoreZero = Values().GetBool(kStoreKey, (WORD)(kSummaryItemIgnoreZero + sport), FALSE) ? TRUE : FALSE;
    m_bShowMean = Values().GetBool(kStoreKey, (WORD)(kSummaryItemShowMean + sport), FALSE) ? TRUE : FALSE;
    // The gallery buttons and both boxes are set to the loaded values.
    ShowSwitches();
}

void DlgViewEntrySummary::SaveSportSettings(int sport)
{
    Values().SetInt(kStoreKey, (WORD)(kSummaryItemQuantity + sport), GetValueCode());
    Values().SetInt(kStoreKey, (WORD)(kSummaryItemGallery + sport), m_nGallery);
    Values().SetBool(kStoreKey, (WORD)(kSummaryItemIgnoreZero + sport), m_bIgnoreZero);
    Values().SetBool(kStoreKey, (WORD)(kSummaryItemShowMean + sport), m_bShowMean);
}

void DlgViewEntrySummary::ApplyStyleSettings(const VEntryViewData& style)
{
    // Only a summary style carries ranges and switches; for any other style the current switches
    // are only shown again.
    if (const auto* summary = dynamic_cast<const VEntrySummaryView*>(&style)) {
        CArray<float, float> ranges;
        summary->GetRanges(ranges);
        // Fill files values with upper_bound, so the style's ranges must be ascending.
        m_bounds.assign(ranges.GetData(), ranges.GetData() + ranges.GetSize());
        m_bIgnoreZero = summary->IsIgnoreZeroValues() ? TRUE : FALSE;
        m_bShowMean = summary->IsShowMean() ? TRUE : FALSE;
        m_nGallery = ValidGallery(summary->GetGallery());
        // These bounds are kept through each Fill until CountingChanged clears the flag or no
        // style id is set.
        m_bStyleRanges = TRUE;
    }
    ShowSwitches();
}

std::unique_ptr<VEntryViewData> DlgViewEntrySummary::NewStyleTemplate() const
{
    auto seed = std::make_unique<VEntrySummaryView>();
    seed->SetViewType(GetViewKind());
    seed->SetSport(GetSport());
    seed->SetValueCode(GetValueCode());
    seed->SetIgnoreZeroValues(m_bIgnoreZero);
    seed->SetShowMean(m_bShowMean);
    seed->SetGallery(m_nGallery);
    return seed;
}

void DlgViewEntrySummary::ShowSwitches()
{
    CheckGalleryButton(m_nGallery);
    CheckDlgButton(IDC_SUMMARY_IGNORE_ZERO, m_bIgnoreZero ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_SUMMARY_SHOW_MEAN, m_bShowMean ? BST_CHECKED : BST_UNCHECKED);
    // 3D bars draw no mean line, so the box is disabled for them.
    GetDlgItem(IDC_SUMMARY_SHOW_MEAN)->EnableWindow(m_nGallery != VEntryViewData::Gallery3DBars);
}

void DlgViewEntrySummary::OnGallery(UINT id)
{
    // The button's offset from IDC_GALLERY_LINES is taken as the gallery index and passed through
    // ValidGallery.
    m_nGallery = ValidGallery((int)(id - IDC_GALLERY_LINES));
    GetDlgItem(IDC_SUMMARY_SHOW_MEAN)->EnableWindow(m_nGallery != VEntryViewData::Gallery3DBars);
    // The counts stay; without them the choice waits for entries.
    if (GetEntryCount() > 0)
        Draw();
}

void DlgViewEntrySummary::OnIgnoreZero()
{
    // Skipping zero values changes the counts, so the view is refilled, not only redrawn.
    m_bIgnoreZero = IsDlgButtonChecked(IDC_SUMMARY_IGNORE_ZERO) ? TRUE : FALSE;
    Update();
}

void DlgViewEntrySummary::OnShowMean()
{
    // Only Draw reads the flag, but the change goes through the full Update.
    m_bShowMean = IsDlgButtonChecked(IDC_SUMMARY_SHOW_MEAN) ? TRUE : FALSE;
    Update();
}

// ---- ranges and counts

std::vector<float> DlgViewEntrySummary::DefaultBounds(int quantity, float largest)
{
    std::vector<float> bounds;
    // Without a positive largest value (no entries, all zero, or start time, which passes -1), the
    // ranges span 0 to 100.
    if (largest <= 0)
        largest = kSummaryNoLargest;
    if (quantity == qStartTime) {
        // Start time gets 23 hourly bounds, 3600 to 82800 seconds, and the open end makes 24
        // ranges.
        for (int hour = 1; hour < kSummaryHoursOfDay; ++hour)
            bounds.push_back(hour * kSummarySecondsPerHour);
    } else {
        double top = 0;
        double step = 0;
        if (quantity == qExerciseTime || quantity == qTotalTime) {
            // Times round up to a whole hour. For example, largest 5400 s gives top 7200, unit 900
            // and step (ceil(7200/24/900)+1)×900 = 1800, so the bounds are 1800, 3600, 5400 and
            // 7200. Above 10 hours, 40000 s gives top 43200, unit 3600 and step 7200.
            top = std::ceil(largest / kSummarySecondsPerHour) * kSummarySecondsPerHour;
            const double unit = top > kSummaryLongTime ? kSummarySecondsPerHour : kSummaryQuarterHour;
            step = (std::ceil(top / kSummaryTimeRanges / unit) + 1) * unit;
        } else {
            // Other quantities round up to ten and take 20 equal steps; largest 42.3 gives top 50,
            // step 2.5 and bounds 2.5 to 50.
            top = std::ceil(largest / 10) * 10;
            step = top / kSummaryValueRanges;
        }
        // Multiples of the step, not a running sum, so that the last one meets the top exactly.
        for (int k = 1; k * step <= top * (1 + 1e-9); ++k)
            bounds.push_back((float)(k * step));
    }
    // The open end catches every value above the top.
    bounds.push_back(kOpenEnd);
    return bounds;
}

int DlgViewEntrySummary::Fill()
{
    // The default bounds are rebuilt unless the shown style's ranges still hold; with no style id
    // (0) the flag is dropped.
    if (!m_bStyleRanges || GetStyleId() == 0) {
        m_bStyleRanges = FALSE;
        float largest = -1;
        // Start time does not use the largest value, so the pass over the entries is spared.
        if (GetValueCode() != qStartTime)
            ForEachCountedEntry([&](const VEntry& entry) { largest = std::max(largest, Quantity(entry)); });
        m_bounds = DefaultBounds(GetValueCode(), largest);
    }
    m_counts.assign(m_bounds.size(), 0);
    int counted = 0;
    ForEachCountedEntry([&](const VEntry& entry) {
        const float value = Quantity(entry);
        // With ignore zero set, negative values are skipped too.
        if (value <= 0 && m_bIgnoreZero)
            return;
        // upper_bound files a value equal to a bound in the next range: with bounds 3600 and 7200,
        // the value 3600 counts in the second. A value at or above the last bound is counted in
        // the total but in no range.
        const auto bound = std::upper_bound(m_bounds.begin(), m_bounds.end(), value);
        if (bound != m_bounds.end())
            ++m_counts[(size_t)(bound - m_bounds.begin())];
        ++counted;
    });
    return counted;
}

CString DlgViewEntrySummary::RangeLabel(int quantity, float lower, float upper)
{
    const BOOL open = upper >= kOpenEnd;
    CString label;
    switch (quantity) {
    // Start times show as 24-hour clock times; the open last range ends at 23:59, so 82800 to the
    // open end reads "23:00 - 23:59".
    case qStartTime: {
        VClockParser clock("hh:mm");
        clock.Set24Hour(TRUE);
        clock.SetSeconds(lower);
        const CString from = clock.FormatClock(FALSE);
        clock.SetSeconds(open ? kSummaryLastMinuteOfDay : upper);
        label.Format("%s - %s", (LPCTSTR)from, (LPCTSTR)clock.FormatClock(FALSE));
        return label;
    }
    case qExerciseTime:
    case qTotalTime:
        // The open time range ends in ">".
        label.Format("%s -", (LPCTSTR)FormatTime(lower, FALSE, TRUE));
        return label + " " + (open ? CString(">") : FormatTime(upper, FALSE, TRUE));
    default:
        // Other quantities are truncated to whole numbers, so the bounds 2.5 and 5 read "2 - 5".
        if (open)
            label.Format("%d ->", (int)lower);
        else
            label.Format("%d - %d", (int)lower, (int)upper);
        return label;
    }
}

void DlgViewEntrySummary::Draw()
{
    // There is one point per bound; the first range's lower end is 0.
    const short points = (short)m_bounds.size();
    m_graph.SetPointCount(points);
    m_graph.SetSeriesCount(1);
    // All points are set between CHART_HOLD and CHART_DRAW.
    m_graph.SetAction(CHART_HOLD);
    m_graph.SetAutoAdvance(1);
    m_graph.SetGraphType(GalleryGraphType(m_nGallery));
    // The graph style is looked up by the validated gallery index, which keeps it within the three
    // entries.
    m_graph.SetGraphStyle(kSummaryGraphStyles[ValidGallery(m_nGallery)]);
    m_graph.SetCurrentPoint(1);
    for (size_t n = 0; n < m_bounds.size(); ++n)
        m_graph.SetPointLabel(RangeLabel(GetValueCode(), n == 0 ? 0 : m_bounds[n - 1], m_bounds[n]));
    // The current point goes back to the first so the counts line up with the labels.
    m_graph.SetCurrentPoint(1);
    for (int count : m_counts)
        m_graph.SetDataValue((float)count);
    // 3D bars have no mean line, whatever the box says.
    m_graph.SetChartSetting(63, m_bShowMean && m_nGallery != VEntryViewData::Gallery3DBars ? 1 : 0);
    m_graph.SetAction(CHART_DRAW);
}
