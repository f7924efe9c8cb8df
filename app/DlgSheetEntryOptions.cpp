/*
 * Edits one VEntryOptions record per page, with a bicycling page and a general page shared by the
 * other sports. A page shows its record in OnSetActive and writes it back in OnKillActive, through
 * tables that pair check box ids with flag bits. The shared base handles the date-source radios,
 * which follow the apply-date box. For the general page, IsAvailable decides from the record's
 * sport id and the optional user sport which flags a sport can use; unusable flags are disabled
 * and never written. After creation, the sheet renames each sport tab from its record.
 */
#include "app/DlgSheetEntryOptions.h"

#include <array>
#include <memory>

#include "app/OptionsIds.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "ui/KiroGallerySheet.h"

namespace entry_options_detail {

using Opt = VEntryOptions;

// Every flag here is shown as available, so the bicycling page stores them all.
const XEntryOptionCheck kBikingChecks[] = {
    {IDC_ENTOPT_FUTURE_DATE, Opt::FlagCheckFutureDate},
    {IDC_ENTOPT_TEMPERATURE, Opt::FlagCheckTemperature},
    {IDC_ENTOPT_ODO_VALUES, Opt::FlagCheckOdometer},
    {IDC_ENTOPT_ODO_OVERLAP, Opt::FlagCheckOverlappingOdometer},
    {IDC_ENTOPT_DUPLICATE, Opt::FlagCheckDuplicate},
    {IDC_ENTOPT_HRM_TIME, Opt::FlagCheckHrmTime},
    {IDC_ENTOPT_HRM_DATA, Opt::FlagCheckHrmAgainstTraining},
    {IDC_ENTOPT_AVERAGE_SPEED, Opt::FlagCheckAverageSpeed},
    {IDC_ENTOPT_COMPUTER_RESET, Opt::FlagCheckComputerReset},
    {IDC_ENTOPT_DISABLE, Opt::FlagDisabled},
    {IDC_ENTOPT_APPLY_DATE, Opt::FlagDefaultDate},
    {IDC_ENTOPT_APPLY_ODO, Opt::FlagFillOdometer},
    {IDC_ENTOPT_CHECKPOINTS, Opt::FlagProtectCheckpoints},
    {IDC_ENTOPT_ROAD, Opt::FlagUseRoadCondition},
    {IDC_ENTOPT_WEATHER, Opt::FlagUseWeather},
    {IDC_ENTOPT_EQUIPMENT_USAGE, Opt::FlagShowEquipmentUsage},
    {IDC_ENTOPT_CALORIES, Opt::FlagCalories},
    {IDC_ENTOPT_DEFAULT_GROUPS, Opt::FlagAddToDefaultGroups},
    {IDC_ENTOPT_HRM_LINKS, Opt::FlagHrmAsLinks},
};

// The other sports lack the odometer, average-speed, computer-reset and equipment-usage flags, and
// add time-required and altitude; IsAvailable narrows them further per sport.
const XEntryOptionCheck kSportChecks[] = {
    {IDC_ENTOPT_FUTURE_DATE, Opt::FlagCheckFutureDate},
    {IDC_ENTOPT_TEMPERATURE, Opt::FlagCheckTemperature},
    {IDC_ENTOPT_DUPLICATE, Opt::FlagCheckDuplicate},
    {IDC_ENTOPT_HRM_TIME, Opt::FlagCheckHrmTime},
    {IDC_ENTOPT_HRM_DATA, Opt::FlagCheckHrmAgainstTraining},
    {IDC_ENTOPT_TIME_REQUIRED, Opt::FlagTimeRequired},
    {IDC_ENTOPT_APPLY_DATE, Opt::FlagDefaultDate},
    {IDC_ENTOPT_CHECKPOINTS, Opt::FlagProtectCheckpoints},
    {IDC_ENTOPT_ROAD, Opt::FlagUseRoadCondition},
    {IDC_ENTOPT_WEATHER, Opt::FlagUseWeather},
    {IDC_ENTOPT_CALORIES, Opt::FlagCalories},
    {IDC_ENTOPT_ALTITUDE, Opt::FlagAltitude},
    {IDC_ENTOPT_DEFAULT_GROUPS, Opt::FlagAddToDefaultGroups},
    {IDC_ENTOPT_HRM_LINKS, Opt::FlagHrmAsLinks},
    {IDC_ENTOPT_DISABLE, Opt::FlagDisabled},
};

// IsAvailable treats any sport id up to kLastBuiltInSport as built in; the gallery sample gives
// bicycling id 1 and the other built-in sports ids kRunning to kLastBuiltInSport.
constexpr int kRunning = 2, kSkiing = 3, kWeightLifting = 5, kLastBuiltInSport = 5;

} // namespace entry_options_detail

using namespace entry_options_detail;

// ---- the shared part

BEGIN_MESSAGE_MAP(DlgPageEntOpt, CKiroPropertyPage)
    ON_BN_CLICKED(IDC_ENTOPT_APPLY_DATE, OnClickApplyDate)
END_MESSAGE_MAP()

void DlgPageEntOpt::ShowFlag(UINT id, int bit, BOOL available)
{
    // An option the sport cannot use shows unticked and keeps its bit.
    GetDlgItem((int)id)->EnableWindow(available);
    CheckDlgButton((int)id, available && m_pOptions->TestFlag(bit) ? BST_CHECKED : BST_UNCHECKED);
}

void DlgPageEntOpt::ShowDateSource()
{
    // Any source other than DateToday shows the "selected" radio.
    CheckRadioButton(IDC_ENTOPT_DATE_TODAY, IDC_ENTOPT_DATE_SELECTED,
                     m_pOptions->GetDateSource() == VEntryOptions::DateToday ? IDC_ENTOPT_DATE_TODAY
                                                                             : IDC_ENTOPT_DATE_SELECTED);
    // Enabling follows the check, so the radios match the apply-date box on every activation.
    EnableDateSource();
}

void DlgPageEntOpt::EnableDateSource()
{
    BOOL enable = IsChecked(IDC_ENTOPT_APPLY_DATE);
    for (UINT id : {IDC_ENTOPT_DATE_TODAY, IDC_ENTOPT_DATE_SELECTED})
        GetDlgItem((int)id)->EnableWindow(enable);
}

void DlgPageEntOpt::StoreDateSource()
{
    // Without a checked "selected" radio, the source is stored as today.
    m_pOptions->SetDateSource(IsChecked(IDC_ENTOPT_DATE_SELECTED) ? VEntryOptions::DateSelected
                                                                  : VEntryOptions::DateToday);
}

void DlgPageEntOpt::OnClickApplyDate() { EnableDateSource(); }

BOOL DlgPageEntOpt::OnKillActive()
{
    // The radio stays as chosen while the option is off.
    StoreDateSource();
    // The derived pages call this last, after storing their flags, and TRUE lets the page be left.
    return TRUE;
}

// ---- Bicycling

BEGIN_MESSAGE_MAP(DlgPageEntOptBicycling, DlgPageEntOpt)
    ON_BN_CLICKED(IDC_ENTOPT_APPLY_ODO, OnClickApplyOdometer)
END_MESSAGE_MAP()

DlgPageEntOptBicycling::DlgPageEntOptBicycling() : DlgPageEntOpt(IDD_ENTOPT_BICYCLING) {}

BOOL DlgPageEntOptBicycling::OnSetActive()
{
    // The controls are reloaded on every activation, so a return to the tab shows what the last
    // OnKillActive stored.
    for (const XEntryOptionCheck& check : kBikingChecks)
        ShowFlag(check.id, check.bit, TRUE);
    ShowDateSource();
    WORD mode = m_pOptions->GetOdoAfterMode();
    CheckRadioButton(IDC_ENTOPT_ODO_FROM_DISTANCE, IDC_ENTOPT_ODO_NONE,
                     IDC_ENTOPT_ODO_FROM_DISTANCE + (mode <= VEntryOptions::OdoNotApplied ? mode : 0));
    EnableOdometerMode();
    return DlgPageEntOpt::OnSetActive();
}

void DlgPageEntOptBicycling::EnableOdometerMode()
{
    BOOL enable = IsChecked(IDC_ENTOPT_APPLY_ODO);
    for (UINT id : {IDC_ENTOPT_ODO_FROM_DISTANCE, IDC_ENTOPT_ODO_ESTIMATED, IDC_ENTOPT_ODO_NONE})
        GetDlgItem((int)id)->EnableWindow(enable);
}

void DlgPageEntOptBicycling::OnClickApplyOdometer() { EnableOdometerMode(); }

BOOL DlgPageEntOptBicycling::OnKillActive()
{
    for (const XEntryOptionCheck& check : kBikingChecks)
        m_pOptions->SetFlag(check.bit, IsChecked(check.id));
    int mode = GetCheckedRadioButton(IDC_ENTOPT_ODO_FROM_DISTANCE, IDC_ENTOPT_ODO_NONE);
    // When no radio is checked, the stored mode is kept.
    if (mode != 0)
        m_pOptions->SetOdoAfterMode((WORD)(mode - IDC_ENTOPT_ODO_FROM_DISTANCE));
    return DlgPageEntOpt::OnKillActive();
}

// ---- the other sports

DlgPageEntOptGeneral::DlgPageEntOptGeneral() : DlgPageEntOpt(IDD_ENTOPT_GENERAL) {}

CString DlgPageEntOptGeneral::GetTabTitle() const
{
    int sport = m_pOptions->GetID();
    CString name;
    if (m_pUserSport) {
        name = m_pUserSport->GetName();
    } else {
        VStringTbl sports(IDS_TBL_SPORTS);
        // The built-in names are indexed from sport id 1; a missing name leaves the title empty.
        if (LPCTSTR builtIn = sports.GetItem(sport - 1))
            name = builtIn;
    }
    // Titles are cut to kTitleLength characters.
    return name.CharLeft(kTitleLength);
}

BOOL DlgPageEntOptGeneral::IsAvailable(int bit) const
{
    int sport = m_pOptions->GetID();
    BOOL builtIn = sport <= kLastBuiltInSport;
    // Always false without a user sport, so built-in sports rely on their ids alone.
    auto records = [this](int field) { return m_pUserSport && m_pUserSport->TestFlag(field); };
    switch (bit) {
    // Example: weight lifting shows the temperature check disabled and unticked, while every other
    // sport may use it.
    case VEntryOptions::FlagCheckTemperature: return sport != kWeightLifting;
    case VEntryOptions::FlagCheckHrmTime:
    case VEntryOptions::FlagCheckHrmAgainstTraining: return builtIn || records(VUserSport::fieldHrm);
    case VEntryOptions::FlagTimeRequired: return sport == kWeightLifting;
    case VEntryOptions::FlagProtectCheckpoints:
        return sport == kRunning || sport == kSkiing || records(VUserSport::fieldCheckpoints);
    case VEntryOptions::FlagUseRoadCondition: return sport == kRunning || records(VUserSport::fieldRoadCondition);
    case VEntryOptions::FlagUseWeather: return sport == kRunning || sport == kSkiing || records(VUserSport::fieldWeather);
    case VEntryOptions::FlagAltitude: return sport == kRunning || sport == kSkiing || records(VUserSport::fieldAltitude);
    // The disable option follows the page's flag rather than the sport id.
    case VEntryOptions::FlagDisabled: return m_bBuiltInSport;
    // Future date, duplicate, apply date, calories, default groups and HRM links are open to every
    // sport.
    default: return TRUE;
    }
}

BOOL DlgPageEntOptGeneral::OnSetActive()
{
    for (const XEntryOptionCheck& check : kSportChecks)
        ShowFlag(check.id, check.bit, IsAvailable(check.bit));
    // A user sport cannot be switched off here.
    GetDlgItem(IDC_ENTOPT_DISABLE)->ShowWindow(m_bBuiltInSport ? SW_SHOW : SW_HIDE);
    ShowDateSource();
    return DlgPageEntOpt::OnSetActive();
}

BOOL DlgPageEntOptGeneral::OnKillActive()
{
    // Unavailable bits are left untouched, so a value stored earlier survives.
    for (const XEntryOptionCheck& check : kSportChecks)
        if (IsAvailable(check.bit))
            m_pOptions->SetFlag(check.bit, IsChecked(check.id));
    return DlgPageEntOpt::OnKillActive();
}

// ---- the sheet

DlgSheetEntryOptions::DlgSheetEntryOptions(LPCTSTR caption, CWnd* parent, UINT firstPage)
    : CKiroPropertySheet(caption, parent, firstPage)
{
    // The sheet shows no Apply button and no Help button.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_psh.dwFlags &= ~PSH_HASHELP;
}

BOOL DlgSheetEntryOptions::OnInitDialog()
{
    // Must precede the base call, which creates the tab control; the tabs then stay on one row.
    EnableStackedTabs(FALSE);
    BOOL result = CKiroPropertySheet::OnInitDialog();
    CTabCtrl* tabs = GetTabControl();
    if (CreateTabFont(m_fontTab))
        tabs->SetFont(&m_fontTab);
    // Each sport's tab is named after the sport of its record: a sport without options has no
    // page, so the position does not tell the sport. The first tab keeps "Bicycling".
    for (int i = 1; i < GetPageCount(); ++i) {
        // The cast skips any page that is not a sport page.
        auto* page = dynamic_cast<DlgPageEntOptGeneral*>(GetPage(i));
        if (!page)
            continue;
        CString title = page->GetTabTitle();
        TCITEM item = {};
        item.mask = TCIF_TEXT;
        // TCITEM needs a writable pointer; the buffer is released once SetItem has copied the
        // text.
        item.pszText = title.GetBuffer(0);
        tabs->SetItem(i, &item);
        title.ReleaseBuffer();
    }
    return result;
}

namespace entry_options_detail {

// The dialog gallery's sample: the options of a new database's built-in sports, each on its page.
void RunGallerySample()
{
    // Four pages for the sport ids kRunning to kLastBuiltInSport, after bicycling's id 1.
    constexpr size_t kSports = kLastBuiltInSport - 1;
    DlgSheetEntryOptions sheet("Training entry options");
    VEntryOptions biking(1);
    DlgPageEntOptBicycling bikingPage;
    bikingPage.m_pOptions = &biking;
    sheet.AddPage(&bikingPage);
    // The records and pages are locals declared after the sheet, and they live until DoModal
    // returns.
    std::array<std::unique_ptr<VEntryOptions>, kSports> options;
    std::array<DlgPageEntOptGeneral, kSports> sportPages;
    for (size_t i = 0; i < kSports; ++i) {
        options[i] = std::make_unique<VEntryOptions>((int)i + kRunning);
        sportPages[i].m_pOptions = options[i].get();
        // Marking every sample sport as built in shows the disable option on each page.
        sportPages[i].m_bBuiltInSport = TRUE;
        sheet.AddPage(&sportPages[i]);
    }
    sheet.DoModal();
}

// A static object that registers the sample with the dialog gallery under this name.
const KiroGallerySheet g_gallerySample("Training-entry-options", &RunGallerySample);

} // namespace entry_options_detail
