/*
 * Base dialog for the entry views: sport tabs, value buttons, a view-style combo and a selection
 * button, with Fill and Draw deciding what is counted and shown. OnInitDialog reads the stored
 * sport and style, builds the tabs, and then either applies the stored style or loads the sport's
 * own settings and updates. Every change of tab, value, style or selection resets what it
 * invalidates, calls CountingChanged where the counting changes, and ends in Update, which fills
 * and then draws or blanks the chart. A style carries a sport, a value code, a select group and
 * settings. OnOK stores the sport's settings, the sport and the style id under GetStoreKey.
 */
#include "views/DlgViewEntries.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "document/VEntryView.h"
#include "core/VSetup.h"
#include "core/VValueList.h"
#include "log/VEntryOptions.h"
#include "log/VSelectList.h"
#include "log/VUserSport.h"
#include "views/DlgCtrlEsView.h"
#include "views/EntryViewIds.h"
#include "views/ViewIds.h"
#include "views/ViewSports.h"

namespace view_entries_detail {

// Pairs each value button with its value code; the order also decides which value
// UpdateValueButtons falls back to.
const DlgViewEntries::XValueButton kEntryViewValueButtons[] = {
    {IDC_VIEW_VALUE_DISTANCE, VEntryViewData::ValueDistance},
    {IDC_VIEW_VALUE_ODO, VEntryViewData::ValueOdoDistance},
    {IDC_VIEW_VALUE_EXERCISE_TIME, VEntryViewData::ValueExerciseTime},
    {IDC_VIEW_VALUE_TOTAL_TIME, VEntryViewData::ValueTotalTime},
    {IDC_VIEW_VALUE_ALTITUDE, VEntryViewData::ValueGainedAltitude},
    {IDC_VIEW_VALUE_CALORIES, VEntryViewData::ValueCalories},
    {IDC_VIEW_VALUE_TRAININGS, VEntryViewData::ValueTrainings},
};

// The graph titles by value code (0 unused).
const char* const kEntryViewTitles[] = {
    "", "Distance", "Exercise time", "Total time", "Gained altitude", "Consumed calories", "ODO distance",
    "No. of trainings",
};

constexpr short kEntryViewTitleSize = 150;
// Times are kept in seconds and shown in hours; 5400 s shows as 1.5.
constexpr float kEntryViewSecondsPerHour = 3600;

} // namespace view_entries_detail

using namespace view_entries_detail;

// Every id from the distance button to the trainings button reaches OnValueButton; ids missing
// from the button table are ignored there.
BEGIN_MESSAGE_MAP(DlgViewEntries, DlgViewGraph)
    ON_NOTIFY(TCN_SELCHANGE, IDC_VIEW_SPORT_TABS, OnTabChange)
    ON_BN_CLICKED(IDC_VIEW_SELECT, OnSelect)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_VIEW_VALUE_DISTANCE, IDC_VIEW_VALUE_TRAININGS, OnValueButton)
    ON_CBN_SELCHANGE(IDC_VIEW_STYLE_COMBO, OnStyleChange)
END_MESSAGE_MAP()

DlgViewEntries::DlgViewEntries(UINT nIDTemplate, CWnd* parent) : DlgViewGraph(nIDTemplate, parent) {}

void DlgViewEntries::DoDataExchange(CDataExchange* pDX)
{
    DlgViewGraph::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VIEW_SPORT_TABS, m_tabs);
    DDX_Control(pDX, IDC_VIEW_STYLE_COMBO, m_styles);
    // The entry summary has no count line.
    if (GetDlgItem(IDC_VIEW_ENTRY_COUNT))
        DDX_Control(pDX, IDC_VIEW_ENTRY_COUNT, m_count);
}

BOOL DlgViewEntries::OnInitDialog()
{
    DlgViewGraph::OnInitDialog();
    // The stored sport defaults to 1 and is corrected by BuildTabs if it has no tab.
    m_nSport = Values().GetInt(GetStoreKey(), kItemSport, 1);
    const WORD storedStyle = Values().GetWord(GetStoreKey(), GetStyleItem(), 0);
    BuildTabs();
    if (m_count.GetSafeHwnd())
        m_count.SetFontUnderline(TRUE).SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    FillStyleCombo();
    // A stored style counts only while FindStyle still accepts it for this view kind and a shown
    // sport.
    const BOOL styled = FindStyle(storedStyle) != nullptr;
    // The sport's own settings are loaded unless a style will apply, or also under a style when
    // the view asks for it.
    if (!styled || LoadsSettingsUnderStyle())
        LoadSportSettings(m_nSport);
    UpdateValueButtons();

    SetUpViewChart();
    SetUpViewControls();

    // ApplyStyle ends in Update, so either branch updates exactly once.
    if (styled)
        ApplyStyle(storedStyle);
    else
        Update();
    return TRUE;
}

BOOL DlgViewEntries::OnCommand(WPARAM wParam, LPARAM lParam)
{
    // The views give "Vie&w styles..." different ids; one handler serves them all.
    if (LOWORD(wParam) == GetViewStylesButton() && HIWORD(wParam) == BN_CLICKED) {
        OnViewStyles();
        return TRUE;
    }
    return DlgViewGraph::OnCommand(wParam, lParam);
}

void DlgViewEntries::SetUpViewChart()
{
    SetUpChart();
    m_graph.SetYAxisScaleMode(2);
    SetTextStyle(3, kEntryViewTitleSize, 2);
}

// ---- sport tabs

void DlgViewEntries::BuildTabs()
{
    int count = 0;
    for (const XViewSport& shown : ViewSportsShown(m_pEntryLists, m_pEntryOptions, UserSportsNeedOptions()))
        m_tabs.InsertItem(TCIF_TEXT | TCIF_PARAM, count++, shown.name, 0, shown.sport);
    // A stored sport that is hidden now opens on the first tab; without any tab sport 1 stays.
    if (TabOf(m_nSport) < 0) {
        TCITEM item = {};
        item.mask = TCIF_PARAM;
        // The fallback sport is read from the lParam of tab 0.
        m_nSport = count > 0 && m_tabs.GetItem(0, &item) ? (int)item.lParam : 1;
    }
    SelectTabOf(m_nSport);
}

int DlgViewEntries::TabOf(int sport) const
{
    for (int tab = 0; tab < m_tabs.GetItemCount(); ++tab) {
        TCITEM item = {};
        item.mask = TCIF_PARAM;
        // The search is linear over the tabs and gives -1 when no tab holds the sport.
        m_tabs.GetItem(tab, &item);
        if ((int)item.lParam == sport)
            return tab;
    }
    return -1;
}

void DlgViewEntries::SelectTabOf(int sport)
{
    const int tab = TabOf(sport);
    if (tab >= 0)
        m_tabs.SetCurSel(tab);
}

void DlgViewEntries::OnTabChange(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    TCITEM item = {};
    item.mask = TCIF_PARAM;
    if (!m_tabs.GetItem(m_tabs.GetCurSel(), &item))
        return;
    // Settings are saved before m_nSport changes, since they belong to the sport being left.
    SaveSportSettings(m_nSport);
    m_nSport = (int)item.lParam;
    // A style and its group belong to one sport, so a new tab drops both and the combo returns to
    // "none".
    m_wStyleId = 0;
    m_wGroupId = 0;
    LoadSportSettings(m_nSport);
    UpdateValueButtons();
    m_styles.SetCurSel(0);
    CountingChanged();
    Update();
}

// ---- value buttons

const VEntryList* DlgViewEntries::CurrentList() const
{
    // Null for a sport outside 1 to kSports or when no lists were given.
    return m_pEntryLists && m_nSport >= 1 && m_nSport <= kSports ? m_pEntryLists[m_nSport] : nullptr;
}

const VSelectGroup* DlgViewEntries::FindGroup() const
{
    // A group deleted since the style was saved leaves the selected entries to count.
    return m_wGroupId && m_pSelectGroups ? m_pSelectGroups->GetByID(m_wGroupId) : nullptr;
}

BOOL DlgViewEntries::IsValueOffered(int code) const
{
    const VEntryList* list = CurrentList();
    // anyEntry is TRUE when at least one entry lacks the given "missing" flag, so calories are
    // offered only if some entry has calories.
    const auto anyEntry = [list](int missingFlag) {
        if (!list)
            return FALSE;
        for (POSITION pos = list->GetHeadPosition(); pos;)
            if (!VEntryList::EntryAt(list->GetNext(pos))->TestFlag(missingFlag))
                return TRUE;
        return FALSE;
    };
    // Sports from kFirstUserSport on keep their list as a VEntryUserList, whose sport tells which
    // fields it records.
    const VUserSport* user =
        m_nSport >= kFirstUserSport && list ? &static_cast<const VEntryUserList*>(list)->GetSport() : nullptr;
    switch (code) {
    case VEntryViewData::ValueDistance:
        // Distance is offered for every sport but weight, and for a user sport only when it
        // records distance.
        return m_nSport != VEntry::SportWeight && (!user || user->TestFlag(VUserSport::fieldDistance));
    case VEntryViewData::ValueOdoDistance: return m_nSport == VEntry::SportBiking;
    case VEntryViewData::ValueGainedAltitude:
        return m_nSport != VEntry::SportWeight && (!user || user->TestFlag(VUserSport::fieldAltitude)) &&
               anyEntry(VEntry::FlagNoAltitude);
    case VEntryViewData::ValueCalories: return anyEntry(VEntry::FlagNoCalories);
    case VEntryViewData::ValueExerciseTime:
    case VEntryViewData::ValueTotalTime:
    case VEntryViewData::ValueTrainings: return TRUE;
    default: return FALSE;
    }
}

std::vector<DlgViewEntries::XValueButton> DlgViewEntries::GetValueButtons() const
{
    return std::vector<XValueButton>(std::begin(kEntryViewValueButtons), std::end(kEntryViewValueButtons));
}

void DlgViewEntries::UpdateValueButtons()
{
    const std::vector<XValueButton> buttons = GetValueButtons();
    // When the current value is not offered, the first offered button in table order takes over;
    // if none is offered the code stays.
    if (!IsValueOffered(m_nValueCode)) {
        for (const XValueButton& button : buttons)
            if (IsValueOffered(button.code)) {
                m_nValueCode = button.code;
                break;
            }
    }
    for (const XValueButton& button : buttons) {
        CButton* control = static_cast<CButton*>(GetDlgItem(button.id));
        control->EnableWindow(IsValueOffered(button.code));
        control->SetCheck(button.code == m_nValueCode ? BST_CHECKED : BST_UNCHECKED);
    }
    // The style combo is enabled only when at least one style of this view kind exists.
    m_styles.EnableWindow(m_pViewStyles && m_pViewStyles->CountOfType(GetViewKind()) > 0);
}

void DlgViewEntries::OnValueButton(UINT id)
{
    const std::vector<XValueButton> buttons = GetValueButtons();
    const auto button = std::find_if(buttons.begin(), buttons.end(), [id](const XValueButton& b) { return b.id == id; });
    // Clicking the button already checked, or an id not in the table, changes nothing.
    if (button == buttons.end() || button->code == m_nValueCode)
        return;
    m_nValueCode = button->code;
    CountingChanged();
    Update();
}

int DlgViewEntries::StoredValueCode(int code)
{
    // Codes outside distance to trainings become 0, so GetValueTitle indexes the title table only
    // in range.
    return code >= VEntryViewData::ValueDistance && code <= VEntryViewData::ValueTrainings ? code : 0;
}

// ---- view styles

void DlgViewEntries::FillStyleCombo()
{
    m_styles.ResetContent();
    // Item 0 is "none" with data 0; the other items carry style ids.
    m_styles.SetItemData(m_styles.AddString("-- none --"), 0);
    if (m_pViewStyles) {
        for (POSITION pos = m_pViewStyles->GetHeadPosition(); pos;) {
            const VEntryViewData* style = VEntryViewList::ViewAt(m_pViewStyles->GetNext(pos));
            if (style->GetViewType() == GetViewKind())
                m_styles.SetItemData(m_styles.AddString(style->GetName()), style->GetID());
        }
    }
    m_styles.SetCurSel(0);
    // The loop starts at 1 so an id of 0 stays on "none".
    for (int i = 1; i < m_styles.GetCount(); ++i)
        if ((WORD)m_styles.GetItemData(i) == m_wStyleId)
            m_styles.SetCurSel(i);
}

const VEntryViewData* DlgViewEntries::FindStyle(WORD id) const
{
    const VEntryViewData* style = id && m_pViewStyles ? m_pViewStyles->FindView(id) : nullptr;
    // A style of another view kind, or whose sport has no tab, is treated as absent.
    if (!style || style->GetViewType() != GetViewKind() || TabOf(style->GetSport()) < 0)
        return nullptr;
    return style;
}

void DlgViewEntries::ApplyStyle(WORD id)
{
    const VEntryViewData* style = FindStyle(id);
    // An absent style resets to "none" and redraws with the current sport and settings.
    if (!style) {
        m_wStyleId = 0;
        m_wGroupId = 0;
        m_styles.SetCurSel(0);
        Update();
        return;
    }
    m_wStyleId = id;
    m_wGroupId = style->GetSelectGroup();
    const int oldSport = m_nSport;
    m_nSport = style->GetSport();
    m_nValueCode = StyleValueCode(style->GetValueCode());
    for (int i = 1; i < m_styles.GetCount(); ++i)
        if ((WORD)m_styles.GetItemData(i) == id)
            m_styles.SetCurSel(i);
    ApplyStyleSettings(*style);
    UpdateValueButtons();
    // SetCurSel sends no TCN_SELCHANGE, so OnTabChange does not run and the style's group survives
    // the tab change.
    if (m_nSport != oldSport)
        SelectTabOf(m_nSport);
    Update();
}

void DlgViewEntries::OnStyleChange()
{
    const int index = m_styles.GetCurSel();
    // Index 0 is "none" and is applied as id 0.
    ApplyStyle(index > 0 ? (WORD)m_styles.GetItemData(index) : 0);
}

std::unique_ptr<VEntryViewData> DlgViewEntries::NewStyleTemplate() const
{
    // The template seeds a new style with the current view kind, sport and value code.
    auto seed = std::make_unique<VEntryViewGallery>();
    seed->SetViewType(GetViewKind());
    seed->SetSport(m_nSport);
    seed->SetValueCode(m_nValueCode);
    return seed;
}

void DlgViewEntries::OnViewStyles()
{
    if (!m_pViewStyles)
        return;
    const std::unique_ptr<VEntryViewData> seed = NewStyleTemplate();
    DlgCtrlEsView manager(this);
    manager.m_pStyles = m_pViewStyles;
    manager.m_pGroups = m_pSelectGroups;
    manager.m_pSetup = m_pSetup;
    manager.m_pValues = m_pValues;
    manager.m_pTemplate = seed.get();
    // Each user-sport slot gets the sport of the list at kFirstUserSport + i.
    for (int i = 0; i < view_styles::kUserSports && m_pEntryLists; ++i)
        manager.m_userSports[(size_t)i] =
            &static_cast<const VEntryUserList*>(m_pEntryLists[kFirstUserSport + i])->GetSport();
    manager.m_wStyleId = m_wStyleId;
    manager.DoModal();

    // Styles may have changed, so the buttons and the combo are rebuilt.
    if (manager.IsModified()) {
        m_bModified = TRUE;
        UpdateValueButtons();
        FillStyleCombo();
    }
    // The manager's style is applied when it asks to show one or its style id differs from the one
    // shown.
    if (manager.IsShow() || manager.m_wStyleId != m_wStyleId)
        ApplyStyle(manager.m_wStyleId);
    else if (m_wStyleId && !FindStyle(m_wStyleId))
        ApplyStyle(0);   // the manager deleted the style shown
}

// ---- selection

void DlgViewEntries::OnSelect()
{
    if (!m_pfnSelectEntries || m_pfnSelectEntries(m_pDocument, m_nSport, TRUE) != IDOK)
        return;
    if (m_pRestoreFlags)
        m_pRestoreFlags[m_nSport] = TRUE;
    // A new selection replaces the style's group as what counts.
    m_wGroupId = 0;
    CountingChanged();
    Update();
}

// ---- update

CString DlgViewEntries::EntryCountText(int count) const
{
    CString text;
    // Only 1 gives the singular; 0 reads "0 entries".
    text.Format(count == 1 ? "%d entry" : "%d entries", count);
    return text;
}

void DlgViewEntries::Update()
{
    // Values, point labels and colours are cleared so nothing from the last fill stays.
    m_graph.SetClearData(CHART_CLEAR_VALUES);
    m_graph.SetClearData(CHART_CLEAR_POINT_LABELS);
    m_graph.SetClearData(CHART_CLEAR_COLOURS);
    m_nEntries = Fill();
    if (m_nEntries == 0) {
        m_graph.SetAction(CHART_BLANK);
        if (m_count.GetSafeHwnd())
            m_count.SetText("No data");
        return;
    }
    Draw();
    if (m_count.GetSafeHwnd())
        m_count.SetText(EntryCountText(m_nEntries));
}

float DlgViewEntries::EntryValue(const VEntry& entry) const
{
    // Values are metric when there is no setup or the setup's unit for that kind is 1.
    const auto metric = [this](int kind) { return !m_pSetup || m_pSetup->GetUnit(kind) == 1; };
    switch (m_nValueCode) {
    case VEntryViewData::ValueDistance: return entry.GetDistance(metric(VSetup::UnitDistance));
    case VEntryViewData::ValueExerciseTime: return entry.GetExerciseTime();
    case VEntryViewData::ValueTotalTime: return entry.GetTotalTime();
    case VEntryViewData::ValueGainedAltitude: return entry.GetAltitude(metric(VSetup::UnitHeight));
    case VEntryViewData::ValueCalories: return entry.GetCalories(metric(VSetup::UnitCalories));
    case VEntryViewData::ValueOdoDistance: return entry.GetOdoDistance(metric(VSetup::UnitDistance));
    // Each entry counts as 1, so a sum of values is the number of trainings.
    case VEntryViewData::ValueTrainings: return 1;
    default: return 0;
    }
}

CString DlgViewEntries::GetValueTitle() const
{
    return StoredValueCode(m_nValueCode) ? kEntryViewTitles[m_nValueCode] : "";
}

BOOL DlgViewEntries::IsTimeValue() const
{
    return VEntryViewData::IsDuration(m_nValueCode);
}

CString DlgViewEntries::GetUnitTitle() const
{
    const auto unit = [this](int kind) -> CString {
        return m_pSetup ? m_pSetup->GetUnitName(kind) : VSetup::GetUnitNameFor(kind, TRUE);
    };
    switch (m_nValueCode) {
    case VEntryViewData::ValueDistance:
    case VEntryViewData::ValueOdoDistance: return unit(VSetup::UnitDistance);
    case VEntryViewData::ValueExerciseTime:
    case VEntryViewData::ValueTotalTime: return "Hours";
    case VEntryViewData::ValueGainedAltitude: return unit(VSetup::UnitHeight);
    case VEntryViewData::ValueCalories: return unit(VSetup::UnitCalories);
    default: return "";
    }
}

void DlgViewEntries::ShowTimesInHours(std::vector<float>& values) const
{
    if (IsTimeValue())
        for (float& value : values)
            value /= kEntryViewSecondsPerHour;
}

void DlgViewEntries::SetYearLegends(const std::vector<int>& years, BOOL coloured)
{
    for (size_t n = 0; n < years.size(); ++n) {
        const short series = (short)(n + 1);
        CString legend;
        // Years are right-aligned in four places.
        legend.Format("%4d", years[n]);
        m_graph.SetSeriesLegend(series, legend);
        if (coloured) {
            // Colours are set by point, with the point number taken from the series number.
            m_graph.SetCurrentPoint(series);
            // Colours repeat once the years outnumber the palette.
            m_graph.SetColourValue((short)kChartSeriesColours[n % std::size(kChartSeriesColours)]);
        }
    }
}

int DlgViewEntries::GetYearSpan() const
{
    int first = 0;
    int last = 0;
    ViewYearBounds(m_pEntryLists, first, last);
    // 2019 to 2021 gives 3; first above last, as with no entries, gives 0.
    return first > last ? 0 : last - first + 1;
}

int DlgViewEntries::YearSlot(std::vector<int>& years, int year)
{
    // Years get slots in the order they are first met; a new year is appended.
    const auto found = std::find(years.begin(), years.end(), year);
    if (found != years.end())
        return (int)(found - years.begin());
    years.push_back(year);
    return (int)years.size() - 1;
}

// ---- close

void DlgViewEntries::OnOK()
{
    // Settings are saved under the current sport before the sport and style id are stored.
    SaveSportSettings(m_nSport);
    Values().SetInt(GetStoreKey(), kItemSport, m_nSport);
    Values().SetWord(GetStoreKey(), GetStyleItem(), m_wStyleId);
    EndDialog(IDOK);
}
