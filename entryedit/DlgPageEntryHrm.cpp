/*
 * Heart-rate page of the entry sheet: it picks the entry's monitor, lists and edits the entry's
 * target zones, and edits recovery, average, maximum and end heart rates. OnInitDialog fills the
 * monitor combo and preselects the entry's own monitor or, for a new entry, the default one.
 * OnSetActive syncs the combo, reloads empty zones from the training type and loads the values
 * into members. The zone list draws its cells on demand from the entry's zones, while the edits
 * hold one zone, m_nCurrentZone, which ReadZoneFromFields writes back before another zone is shown
 * or the page is left. OnKillActive checks the values against the monitor and writes them into the
 * entry.
 */
#include "entryedit/DlgPageEntryHrm.h"

#include <climits>

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "core/VSetup.h"
#include "entryedit/DlgMonitorData.h"
#include "equipment/VComputer.h"
#include "equipment/VMonitor.h"
#include "equipment/VTraining.h"
#include "log/VEntry.h"
#include "log/VEntryOptions.h"
#include "log/VHrAnalysis.h"
#include "log/VHrmData.h"
#include "select/DlgSelectOnValue.h"
#include "ui/UiStringIds.h"

IMPLEMENT_DYNAMIC(DlgPageEntryHrm, CEntryPropertyPage)

BEGIN_MESSAGE_MAP(DlgPageEntryHrm, CEntryPropertyPage)
    ON_CBN_SELCHANGE(IDC_HRM_MONITOR, OnMonitorChange)
    ON_BN_CLICKED(IDC_HRM_UPDATE, OnUpdateZone)
    ON_BN_CLICKED(IDC_HRM_ADD_ZONE, OnAddZone)
    ON_BN_CLICKED(IDC_HRM_RESET, OnReset)
    ON_BN_CLICKED(IDC_HRM_MONITOR_DATA, OnMonitorData)
    ON_BN_CLICKED(IDC_HRM_ZONE_BUTTON_UNUSED, OnHiddenButton)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_HRM_ZONES, OnZoneChanged)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_HRM_ZONES, OnZoneText)
END_MESSAGE_MAP()

namespace entry_hrm_page_detail {

// Columns of the zone list, ended by an entry of nulls; SetupColumns reads them in OnInitDialog.
const ListColumnInfo kZoneColumns[] = {
    {"#", LVCFMT_LEFT, 18, "Target zone number"},
    {"Zone", LVCFMT_LEFT, 59, "Target zone, lower and upper"},
    {"Over", LVCFMT_LEFT, 54, "Time used over target zone"},
    {"In", LVCFMT_LEFT, 54, "Time used within target zone"},
    {"Under", LVCFMT_LEFT, 54, "Time used under target zone"},
    {nullptr, 0, 0, nullptr},
};

// The controls the monitor's abilities enable, in ranges of this table.
const UINT kEnableTable[] = {
    IDC_HRM_RECOVERY_LABEL, IDC_HRM_RECOVERY_TIME, IDC_HRM_RECOVERY_UNIT, IDC_HRM_RATE_LABEL, IDC_HRM_RECOVERY_RATE,
    IDC_HRM_RATE_UNIT,                                                          // 0-5 recovery
    IDC_HRM_AVERAGE_LABEL, IDC_HRM_AVERAGE, IDC_HRM_AVERAGE_UNIT,               // 6-8 average
    IDC_HRM_MAX_LABEL, IDC_HRM_MAX, IDC_HRM_MAX_UNIT,                           // 9-11 maximum
    IDC_HRM_END_LABEL, IDC_HRM_END, IDC_HRM_END_UNIT,                           // 12-14 end heart rate
    IDC_HRM_OVER_LABEL, IDC_HRM_OVER, IDC_HRM_UNDER_LABEL, IDC_HRM_UNDER,       // 15-18 over and under
    IDC_HRM_IN_LABEL, IDC_HRM_IN, IDC_HRM_LOW_LABEL, IDC_HRM_LOW, IDC_HRM_HIGH_LABEL, IDC_HRM_HIGH,
    IDC_HRM_IRREGULAR, IDC_HRM_ZONES, IDC_HRM_TIME_FORMAT,                      // 19-27 any monitor
    IDC_HRM_UPDATE, IDC_HRM_ADD_ZONE, IDC_HRM_RESET, IDC_HRM_ZONE_BUTTON_UNUSED, // 28-31 zone commands
    0,
};

// The property state that switches heart-rate data off.
constexpr int kStateNoHrm = 2;
// Range of the limit fields until SelectMonitor narrows it to the chosen monitor's maximum heart
// rate.
constexpr int kUpperLimit = 300;
// A recovery rate this close to the end heart rate is suspicious.
constexpr int kRecoveryMargin = 30;
// The entry's recovery-rate word reads a value above 32000 as a negative one: these are the rates
// it gives back as they were typed.
constexpr int kHighestRecoveryRate = 32000;
// Here that is 32001 - 65536 = -33535. Typed as -33535, the rate is stored as WORD 32001, which
// the entry reads back as -33535, so every rate in -33535..32000 survives the trip.
constexpr int kLowestRecoveryRate = kHighestRecoveryRate + 1 - 0x10000;
// Validity span given to each zone that OnAddZone creates.
const VDate kZoneFrom(1, 1, 1990);
const VDate kZoneTo(31, 12, 2062);

// A number that no int holds is held at the end of the int it passed, so the page's checks refuse
// it with the field's own range message; anything else is exchanged as usual.
void ExchangeHeartValue(CDataExchange* pDX, int id, int& value)
{
    long long number = 0;
    // Only when saving, and only when the field holds a whole number that ReadWholeNumber can take
    // as 64 bits. Text it cannot read goes to DDX_Text, which reports it in its own way.
    if (pDX->m_bSaveAndValidate && DialogFieldTools::ReadWholeNumber(pDX->m_pDlgWnd, id, &number) &&
        (number < INT_MIN || number > INT_MAX)) {
        // For example, 9999999999 is held as INT_MAX, which the range checks in OnKillActive then
        // refuse.
        value = number < 0 ? INT_MIN : INT_MAX;
        return;
    }
    DDX_Text(pDX, id, value);
}

} // namespace entry_hrm_page_detail

using namespace entry_hrm_page_detail;

// Default time format for m_parser; SelectMonitor replaces it with the monitor's format.
DlgPageEntryHrm::DlgPageEntryHrm() : CEntryPropertyPage(IDD_ENTRY_HRM) { m_parser.SetFormat("hh:mm:ss"); }

DlgPageEntryHrm::~DlgPageEntryHrm() = default;

void DlgPageEntryHrm::DoDataExchange(CDataExchange* pDX)
{
    CEntryPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_HRM_MONITOR, m_monitor);
    DDX_Control(pDX, IDC_HRM_ZONE_COUNT, m_zoneCount);
    DDX_Control(pDX, IDC_HRM_ZONES, m_zones);
    DDX_Control(pDX, IDC_HRM_OVER, m_over);
    DDX_Control(pDX, IDC_HRM_IN, m_in);
    DDX_Control(pDX, IDC_HRM_UNDER, m_under);
    DDX_Control(pDX, IDC_HRM_LOW, m_low);
    DDX_Control(pDX, IDC_HRM_HIGH, m_high);
    // The five heart values go through ExchangeHeartValue. Zone limits and times are read from
    // their controls by ReadZoneFromFields instead.
    ExchangeHeartValue(pDX, IDC_HRM_RECOVERY_TIME, m_nRecoveryTime);
    ExchangeHeartValue(pDX, IDC_HRM_RECOVERY_RATE, m_nRecoveryRate);
    ExchangeHeartValue(pDX, IDC_HRM_AVERAGE, m_nAverage);
    ExchangeHeartValue(pDX, IDC_HRM_MAX, m_nMax);
    ExchangeHeartValue(pDX, IDC_HRM_END, m_nEnd);
}

BOOL DlgPageEntryHrm::PreTranslateMessage(MSG* pMsg)
{
    // Feeds the balloon tooltip on the reset button.
    m_balloon.RelayEvent(pMsg);
    return CEntryPropertyPage::PreTranslateMessage(pMsg);
}

BOOL DlgPageEntryHrm::OnInitDialog()
{
    CEntryPropertyPage::OnInitDialog();
    m_zoneCount.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    m_helpButton.Attach(this, IDD_ENTRY_HRM);
    m_balloon.Create(this);
    m_balloon.AddTool(GetDlgItem(IDC_HRM_RESET), "Reset target zones to training type");
    m_low.SetRange(1, kUpperLimit, TRUE);
    m_high.SetRange(1, kUpperLimit, TRUE);
    m_zones.SetupColumns(kZoneColumns, nullptr, 0, 0);

    VMonitorList& monitors = m_pDoc->GetMonitorList();
    // Only a saved entry that names a monitor gets it preselected, which also marks a monitor as
    // chosen. The combo is filled afterwards, and its selection is set by OnSetActive.
    if (m_pEntry->GetID() != 0 && m_pEntry->GetMonitorId() != 0) {
        if (VMonitor* own = monitors.GetByID(m_pEntry->GetMonitorId())) {
            SelectMonitor(own);
            m_bNoMonitorYet = FALSE;
        }
    }
    // Embedded monitors are listed only if they are the one linked to the entry's computer.
    const WORD linked = m_pShared->computer ? m_pShared->computer->GetMonitorID() : 0;
    m_monitor.SetDroppedWidth(2 * m_monitor.GetDroppedWidth());
    // Item 0 carries a null pointer and stands for no monitor; OnSetActive falls back to it.
    m_monitor.SetItemDataPtr(m_monitor.AddString("<no HRM data available>"), nullptr);
    for (POSITION pos = monitors.GetHeadPosition(); pos;) {
        VMonitor* monitor = VMonitorList::MonitorAt(monitors.GetNext(pos));
        // A disabled monitor is still listed when the entry itself uses it.
        if (monitor->TestFlag(VMonitor::flagDisabled) && monitor->GetID() != m_pEntry->GetMonitorId())
            continue;
        if (monitor->TestFlag(VMonitor::flagEmbedded) && monitor->GetID() != linked)
            continue;
        m_monitor.SetItemDataPtr(m_monitor.AddString(monitor->GetName()), monitor);
    }
    // A new entry with no monitor yet starts with the list's default monitor.
    if (!m_pMonitor && m_pEntry->GetID() == 0)
        if (VMonitor* standard = monitors.GetByID(monitors.GetDefaultMonitor()))
            SelectMonitor(standard);
    ShowSampleCount();
    return TRUE;
}

// FALSE when no monitor is chosen, so the flag checks need no separate null test.
BOOL DlgPageEntryHrm::MonitorFlag(int bit) const { return m_pMonitor && m_pMonitor->TestFlag(bit); }

VTraining* DlgPageEntryHrm::FindTraining() const
{
    const WORD id = m_pEntry->GetObjectId(ObjectTypeTraining);
    // An object id of 0 means the entry has no training type.
    return id ? static_cast<VTraining*>(m_pDoc->GetTrainingList().FindByID(id)) : nullptr;
}

void DlgPageEntryHrm::SelectMonitor(VMonitor* monitor)
{
    m_pMonitor = monitor;
    // Without a monitor the data button is disabled, the description is cleared and the entry is
    // marked as having no heart-rate data.
    if (!monitor) {
        GetDlgItem(IDC_HRM_MONITOR_DATA)->EnableWindow(FALSE);
        SetDlgItemText(IDC_HRM_DESCRIPTION, "");
        m_pEntry->SetFlag(VEntry::FlagNoHrmData, TRUE);
        return;
    }
    const char* format = monitor->GetTimeFormat(FALSE);
    m_parser.SetFormat(format);
    // The monitor's time format drives the zone list text, the three time edits and the format
    // label alike.
    for (CTimeEdit* edit : {&m_over, &m_in, &m_under})
        edit->SetFormat(format);
    SetDlgItemText(IDC_HRM_TIME_FORMAT, format);
    // Limits may now go up to the monitor's maximum heart rate; ReadZoneFromFields and OnAddZone
    // check against it.
    for (CRangeEdit* edit : {&m_low, &m_high})
        edit->SetRange(1, monitor->GetMaxHeartRate());
    // A saved entry that already had a monitor keeps its switchable-zones flag; only a new entry,
    // or one getting its first monitor, takes the monitor's flag.
    if (m_pEntry->GetID() == 0 || m_bNoMonitorYet)
        m_pEntry->SetFlag(VEntry::FlagSwitchableZones, monitor->TestFlag(VMonitor::flagSwitchableZones));
    GetDlgItem(IDC_HRM_MONITOR_DATA)->EnableWindow(monitor->GetInterfaceType() != 0);
    SetDlgItemText(IDC_HRM_DESCRIPTION, monitor->GetDescription());
}

void DlgPageEntryHrm::OnMonitorChange()
{
    const int index = m_monitor.GetCurSel();
    SelectMonitor(index == CB_ERR ? nullptr : static_cast<VMonitor*>(m_monitor.GetItemDataPtr(index)));
    // Going from no monitor to a monitor reloads the zones. With a training type the count is the
    // smaller of the two zone counts: a monitor with 3 zones and a training type with 5 loads 3.
    if (m_bNoMonitorYet && m_pMonitor) {
        int count = m_pMonitor->GetZoneCount();
        if (m_pTraining)
            count = std::min(count, (int)m_pTraining->GetZones().GetSize());
        LoadZonesFromTrainingType(count);
        FillZoneList();
        ShowZone(0, TRUE);
    }
    // Picking the no-monitor item sets this again, so the next real monitor reloads the zones.
    m_bNoMonitorYet = m_pMonitor == nullptr;
    EnableControls();
}

int DlgPageEntryHrm::LoadZonesFromTrainingType(int count)
{
    VHrmArray& zones = m_pEntry->GetZones();
    // For weight lifting the zones are only trimmed to count, and count is returned even when
    // fewer zones exist.
    if (m_nSport == VEntry::SportWeight) {
        while (zones.GetSize() > count)
            zones.RemoveZoneAt(zones.GetSize() - 1);
        return count;
    }
    // Otherwise the entry's zones are replaced by copies of the training type's zones that are
    // valid on the entry's date.
    zones.RemoveAllZones();
    if (!m_pTraining)
        return 0;
    const VHrmArray& source = m_pTraining->GetZones();
    const VDate date = m_pEntry->GetDateTime().GetDate();
    int examined = 0;
    for (; examined < count && examined < source.GetSize(); ++examined) {
        const VHrmData* zone = source.GetAt(examined);
        if (zone->IsValidOn(date))
            zones.AddZone(new VHrmData(*zone));
    }
    // Returns the number of zones examined, not added: with count 3 and the second zone invalid on
    // the date, 2 zones are added and 3 is returned.
    return examined;
}

void DlgPageEntryHrm::EnableRange(int first, int last, BOOL on)
{
    // Stops at the last index or at the table's terminating 0, and skips ids with no control.
    for (int i = first; i <= last && kEnableTable[i]; ++i)
        if (CWnd* control = GetDlgItem(kEnableTable[i]))
            control->EnableWindow(on);
}

void DlgPageEntryHrm::EnableControls()
{
    if (!m_pMonitor) {
        EnableRange(0, 31, FALSE);
        return;
    }
    EnableRange(0, 5, MonitorFlag(VMonitor::flagRecoveryTimer));
    EnableRange(6, 8, MonitorFlag(VMonitor::flagAverageRate));
    EnableRange(9, 11, MonitorFlag(VMonitor::flagRecordMaxRate));
    EnableRange(12, 14, MonitorFlag(VMonitor::flagRecordEndRate));
    EnableRange(15, 18, MonitorFlag(VMonitor::flagSwitchableZones));
    EnableRange(19, 27, TRUE);
    // Zone commands are disabled while the entry has the recording flag.
    EnableRange(28, 31, !m_pEntry->TestFlag(VEntry::FlagHrmRecording));
    GetDlgItem(IDC_HRM_MONITOR_DATA)
        ->EnableWindow(m_pMonitor->GetInterfaceType() != 0 || m_pEntry->TestFlag(VEntry::FlagHrmRecording));
}

void DlgPageEntryHrm::FillZoneList()
{
    m_zones.DeleteAllItems();
    const VHrmArray& zones = m_pEntry->GetZones();
    // Each item's data is the zone's index and its text is a callback, so OnZoneText formats every
    // cell from the entry's zones.
    for (INT_PTR i = 0; i < zones.GetSize(); ++i)
        m_zones.SetItemData(m_zones.InsertItem((int)i, LPSTR_TEXTCALLBACK), (DWORD_PTR)i);
    // A zone that cannot be selected any more is no longer current, the first one included.
    if (m_nCurrentZone >= 0 && m_zones.SelectItemByData((const void*)(INT_PTR)m_nCurrentZone) < 0)
        m_nCurrentZone = -1;
    CString text;
    text.Format("%d target zone(s)", (int)zones.GetSize());
    m_zoneCount.SetText(text);
}

void DlgPageEntryHrm::ShowZone(int index, BOOL force)
{
    const VHrmArray& zones = m_pEntry->GetZones();
    // An empty list or a bad index leaves m_nCurrentZone and the edits unchanged; the same zone is
    // shown again only when forced.
    if (zones.GetSize() == 0 || index < 0 || index >= zones.GetSize())
        return;
    if (index == m_nCurrentZone && !force)
        return;
    m_nCurrentZone = index;
    const VHrmData* zone = zones.GetAt(index);
    m_high.SetValue(zone->GetLimit(FALSE));
    m_low.SetValue(zone->GetLimit(TRUE));
    m_over.SetTime(zone->GetTimeOver());
    m_in.SetTime(zone->GetTimeIn());
    m_under.SetTime(zone->GetTimeUnder());
}

BOOL DlgPageEntryHrm::ReadZoneFromFields(VHrmData* zone)
{
    // A null zone means the current one; with no current zone there is nothing to read, which
    // counts as success.
    if (!zone) {
        if (m_nCurrentZone < 0)
            return TRUE;
        if (m_nCurrentZone >= m_pEntry->GetZones().GetSize()) {
            KiroApp().MessageBoxCaptioned(KiroApp().LogResource(LOG_ERROR, IDS_ERROR_IN_ROUTINE, "DlgPageEntry",
                                                                "ReadTargetZoneData", "Invalid array index"),
                                          MB_ICONERROR);
            return FALSE;
        }
        zone = m_pEntry->GetZones().GetAt(m_nCurrentZone);
    }
    // An emptied limit field reads -1.
    const int high = m_high.GetValue();
    const int low = m_low.GetValue();
    // Each limit must lie in 1 to its field's maximum, which rejects the -1 an emptied field
    // gives.
    if (!CheckFieldRange(IDC_HRM_HIGH, high, "High target zone", 1, m_high.GetMaximum()) ||
        !CheckFieldRange(IDC_HRM_LOW, low, "Low target zone", 1, m_low.GetMaximum()))
        return FALSE;
    if (high < low)
        return Refuse(IDS_LOW_ABOVE_HIGH, "", IDC_HRM_LOW);
    // The checks above keep both limits within a WORD.
    zone->SetLimits((WORD)high, (WORD)low);
    // Over and under times are read only for monitors with switchable zones; otherwise they are
    // stored as 0 while the in time is always read.
    const BOOL switchable = MonitorFlag(VMonitor::flagSwitchableZones);
    float over = 0, in = 0, under = 0;
    if (switchable && !m_over.GetTime(&over))
        return Refuse(IDS_ERROR_READING_ZONE_TIME, "over", IDC_HRM_OVER);
    if (!m_in.GetTime(&in))
        return Refuse(IDS_ERROR_READING_ZONE_TIME, "in", IDC_HRM_IN);
    if (switchable && !m_under.GetTime(&under))
        return Refuse(IDS_ERROR_READING_ZONE_TIME, "under", IDC_HRM_UNDER);
    zone->SetTimeOver(over);
    zone->SetTimeIn(in);
    zone->SetTimeUnder(under);
    // Tells the other pages of the sheet that zone data has changed.
    m_pShared->hrmChanged = TRUE;
    // Repaints the list so its callback text shows the new values.
    m_zones.Invalidate();
    return TRUE;
}

BOOL DlgPageEntryHrm::Refuse(UINT stringId, LPCTSTR insert, UINT field)
{
    // Always returns FALSE, so a check can return it directly.
    KiroApp().MessageBox1(stringId, insert, MB_ICONWARNING);
    FocusItem(field);
    return FALSE;
}

void DlgPageEntryHrm::OnZoneChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const auto* change = reinterpret_cast<NMLISTVIEW*>(header);
    m_zones.TrackSelection(change);
    // Notifications that arrive while m_zones reports it is selecting are ignored.
    if (m_zones.IsSelecting())
        return;
    // Only an item that newly becomes selected and is not the current zone is handled.
    const BOOL selected = (change->uNewState & LVIS_SELECTED) && !(change->uOldState & LVIS_SELECTED);
    if (!selected || (int)change->lParam == m_nCurrentZone)
        return;
    // The edited zone is written back before another is shown; if it fails, the old item is
    // selected again.
    if (!ReadZoneFromFields(nullptr)) {
        // The edits keep the zone the user has to mend.
        if (m_nCurrentZone >= 0)
            m_zones.SelectItemByData((const void*)(INT_PTR)m_nCurrentZone);
        return;
    }
    ShowZone((int)change->lParam);
}

void DlgPageEntryHrm::OnZoneText(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    if (!(info->item.mask & LVIF_TEXT))
        return;
    // lParam is the zone index that FillZoneList stored as item data.
    const INT_PTR index = (INT_PTR)info->item.lParam;
    const VHrmArray& zones = m_pEntry->GetZones();
    if (index < 0 || index >= zones.GetSize())
        return;
    const VHrmData* zone = zones.GetAt(index);
    // Over and under show "n/a" by the entry's switchable-zones flag, which SelectMonitor copies
    // from the monitor.
    const BOOL switchable = m_pEntry->TestFlag(VEntry::FlagSwitchableZones);
    auto time = [this](float seconds) {
        m_parser.SetSeconds(seconds);
        return CString(m_parser.Format());
    };
    CString text;
    switch (info->item.iSubItem) {
    case 0: text.Format("%d", (int)index + 1); break;
    // Shown as low - high.
    case 1: text.Format("%d - %d", zone->GetLimit(TRUE), zone->GetLimit(FALSE)); break;
    case 2: text = switchable ? time(zone->GetTimeOver()) : CString("n/a"); break;
    case 3: text = time(zone->GetTimeIn()); break;
    case 4: text = switchable ? time(zone->GetTimeUnder()) : CString("n/a"); break;
    default: break;
    }
    // The text pointer is read after the handler returns, so it is handed to the list rather than
    // left in the local string.
    info->item.pszText = m_zones.KeepDisplayText(text);
}

void DlgPageEntryHrm::OnUpdateZone()
{
    // The list is refilled even if reading fails; ReadZoneFromFields has already shown the message
    // and set the focus.
    ReadZoneFromFields(nullptr);
    FillZoneList();
}

void DlgPageEntryHrm::OnAddZone()
{
    // The dialog offers 10 to 250 with no decimals; its chosen max and min become the zone's
    // limits.
    DlgSelectOnValue dialog(this);
    dialog.m_pszName = "Target zone";
    dialog.m_nDecimals = 0;
    dialog.m_bAppendName = FALSE;
    dialog.m_fLimitHigh = 250;
    dialog.m_fLimitLow = 10;
    if (dialog.DoModal() != IDOK)
        return;
    // The limits fit the limit fields' range, or the zone would store others.
    const int upper = (int)dialog.m_fMax, lower = (int)dialog.m_fMin;
    // Both limits are checked against the high field's maximum, and an error puts the focus on the
    // add button.
    if (!CheckFieldRange(IDC_HRM_ADD_ZONE, upper, "Target zone", 1, m_high.GetMaximum()) ||
        !CheckFieldRange(IDC_HRM_ADD_ZONE, lower, "Target zone", 1, m_high.GetMaximum()))
        return;
    // The new zone is reset, given the fixed validity span and appended; it does not become the
    // current zone.
    auto* zone = new VHrmData;
    zone->Reset();
    zone->SetValidFrom(kZoneFrom);
    zone->SetValidTo(kZoneTo);
    zone->SetLimits((WORD)upper, (WORD)lower);
    m_pEntry->GetZones().AddZone(zone);
    FillZoneList();
}

void DlgPageEntryHrm::OnReset()
{
    VHrmArray& zones = m_pEntry->GetZones();
    // Only novice users are asked before existing zones are discarded.
    if (zones.GetSize() > 0 && m_pDoc->GetSetup().IsOption(VSetup::OptNoviceUser) &&
        KiroApp().MessageBox1(IDS_DELETE_SELECTED, "target zone(s)", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    zones.RemoveAllZones();
    // Zone count comes from the monitor, else from the training type. With neither it stays 0, and
    // the zones stay empty.
    int count = 0;
    if (m_pMonitor)
        count = m_pMonitor->GetZoneCount();
    else if (m_pTraining)
        count = (int)m_pTraining->GetZones().GetSize();
    LoadZonesFromTrainingType(count);
    ShowZone(0, TRUE);
    FillZoneList();
}

BOOL DlgPageEntryHrm::OnSetActive()
{
    // Property state 1 for heart-rate data refuses the page and keeps the sheet on the page it was
    // on.
    if (m_pShared->properties.GetState(kStateNoHrm) == 1) {
        KiroApp().MessageBox1(IDS_HRM_DISABLED_BY_PROPERTY, "", MB_ICONWARNING);
        return FALSE;
    }
    // A page still without a monitor takes the one linked to the entry's computer.
    if (m_bNoMonitorYet && m_pShared->computer && m_pShared->computer->GetMonitorID())
        if (VMonitor* linked = m_pDoc->GetMonitorList().GetByID(m_pShared->computer->GetMonitorID()))
            SelectMonitor(linked);
    // If the chosen monitor is not in the combo, item 0 is shown and the page drops to no monitor.
    int shown = -1;
    for (int i = 0; m_pMonitor && i < m_monitor.GetCount(); ++i)
        if (m_monitor.GetItemDataPtr(i) == m_pMonitor)
            shown = i;
    m_monitor.SetCurSel(shown < 0 ? 0 : shown);
    if (shown < 0)
        SelectMonitor(nullptr);

    BOOL reload = FALSE;
    if (m_nSport != VEntry::SportWeight) {
        m_pTraining = FindTraining();
        const WORD id = m_pTraining ? m_pTraining->GetID() : 0;
        // m_wLastTraining is 0 on the first activation, so the question comes only when the
        // training type changed between visits. Yes clears the zones, which the next step reloads.
        if (m_wLastTraining != 0 && id != m_wLastTraining &&
            KiroApp().MessageBox1(IDS_TRAINING_TYPE_CHANGED, "", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES)
            m_pEntry->GetZones().RemoveAllZones();
        m_wLastTraining = id;
        if (m_pEntry->GetZones().GetSize() == 0 && (m_pMonitor || m_pTraining)) {
            LoadZonesFromTrainingType(m_pMonitor ? m_pMonitor->GetZoneCount()
                                                 : (int)m_pTraining->GetZones().GetSize());
            reload = TRUE;
        }
    }
    // A reload can leave the current zone past the end of the new zone list.
    if (reload && m_nCurrentZone >= m_pEntry->GetZones().GetSize())
        m_nCurrentZone = -1;
    ShowZone(0, TRUE);
    EnableControls();

    // Values of abilities the monitor lacks stay 0.
    m_nRecoveryTime = m_nRecoveryRate = m_nAverage = m_nMax = m_nEnd = 0;
    if (m_pMonitor) {
        if (MonitorFlag(VMonitor::flagRecoveryTimer)) {
            // A new entry with a training type takes the training type's recovery time.
            m_nRecoveryTime = !m_pTraining || m_pEntry->GetID() != 0 ? m_pEntry->GetHrmRecoveryTime()
                                                                   : m_pTraining->GetRecoveryTime();
            m_nRecoveryRate = m_pEntry->GetRecoveryRate();
        }
        if (MonitorFlag(VMonitor::flagAverageRate))
            m_nAverage = m_pEntry->GetHrmAverageRate();
        if (MonitorFlag(VMonitor::flagRecordMaxRate))
            m_nMax = m_pEntry->GetHrmMax();
        if (MonitorFlag(VMonitor::flagRecordEndRate))
            m_nEnd = m_pEntry->GetHrmEnd();
    }
    FillZoneList();
    UpdateData(FALSE);
    return CEntryPropertyPage::OnSetActive();
}

BOOL DlgPageEntryHrm::OnKillActive()
{
    // Without a monitor nothing is written: SelectMonitor has already marked the entry as having
    // no heart-rate data.
    if (!m_pMonitor)
        return CEntryPropertyPage::OnKillActive();
    // The zone edits are read before UpdateData, so a bad zone stops the page before the heart
    // values are checked.
    if (m_nCurrentZone >= 0 && !ReadZoneFromFields(nullptr))
        return FALSE;
    if (!UpdateData(TRUE))
        return FALSE;
    // These two are written before the checks below, so a later refusal still leaves them in the
    // entry.
    m_pEntry->SetFlag(VEntry::FlagNoHrmData, FALSE);
    m_pEntry->SetMonitorId(m_pMonitor->GetID());

    if (MonitorFlag(VMonitor::flagRecoveryTimer)) {
        if (m_nRecoveryTime < m_pMonitor->GetMinRecovery() || m_nRecoveryTime > m_pMonitor->GetMaxRecovery())
            return Refuse(IDS_RECOVERY_OUT_OF_RANGE, "", IDC_HRM_RECOVERY_TIME);
        if (!CheckFieldRange(IDC_HRM_RECOVERY_RATE, m_nRecoveryRate, "Recovery rate", kLowestRecoveryRate,
                             kHighestRecoveryRate))
            return FALSE;
        // The difference is taken in long long because either value may be held at INT_MIN or
        // INT_MAX. For example, end 120 and recovery 95 differ by 25, within the margin, so the
        // user must confirm.
        if (m_nEnd > 0 && (long long)m_nEnd - m_nRecoveryRate <= kRecoveryMargin &&
            KiroApp().MessageBox1(IDS_RECOVERY_TOO_HIGH, "", MB_YESNO | MB_ICONWARNING) != IDYES) {
            FocusItem(IDC_HRM_RECOVERY_RATE);
            return FALSE;
        }
        m_pEntry->SetHrmRecoveryTime((WORD)m_nRecoveryTime);
        m_pEntry->SetRecoveryRate((WORD)m_nRecoveryRate);
    } else {
        m_pEntry->SetHrmRecoveryTime(0);
        m_pEntry->SetRecoveryRate(0);
    }
    // Negative averages get their own message before the general range check.
    if (MonitorFlag(VMonitor::flagAverageRate) && m_nAverage < 0)
        return Refuse(IDS_ILLEGAL_NEGATIVE, "Average heart rate", IDC_HRM_AVERAGE);
    if (MonitorFlag(VMonitor::flagAverageRate) && !CheckFieldRange(IDC_HRM_AVERAGE, m_nAverage, "Average heart rate"))
        return FALSE;
    // Every value the monitor cannot record is written as 0.
    m_pEntry->SetHrmAverageRate(MonitorFlag(VMonitor::flagAverageRate) ? (WORD)m_nAverage : 0);
    if (MonitorFlag(VMonitor::flagRecordMaxRate) && (m_nMax > m_pMonitor->GetMaxHeartRate() || m_nMax < 0))
        return Refuse(IDS_ABOVE_MONITOR_MAX, "Max heart rate", IDC_HRM_MAX);
    m_pEntry->SetHrmMax(MonitorFlag(VMonitor::flagRecordMaxRate) ? (WORD)m_nMax : 0);
    if (MonitorFlag(VMonitor::flagRecordEndRate)) {
        if (m_nEnd > m_pMonitor->GetMaxHeartRate())
            return Refuse(IDS_ABOVE_MONITOR_MAX, "End heart rate", IDC_HRM_END);
        if (m_nEnd < 0)
            return Refuse(IDS_ILLEGAL_NEGATIVE, "End heart rate", IDC_HRM_END);
    }
    m_pEntry->SetHrmEnd(MonitorFlag(VMonitor::flagRecordEndRate) ? (WORD)m_nEnd : 0);
    // The entry now holds data, so it is no longer blank.
    m_pEntry->SetBlank(FALSE);
    return CEntryPropertyPage::OnKillActive();
}

void DlgPageEntryHrm::OnMonitorData()
{
    DlgMonitorData dialog(this);
    dialog.m_pEntry = m_pEntry;
    dialog.m_pTraining = m_pTraining;
    dialog.m_pMonitor = m_pMonitor;
    dialog.m_ppEntryLists = m_pDoc->GetEntryListTable();
    dialog.m_nEntryLists = CKiroDoc::kSportTypes;
    dialog.m_pValues = &m_pDoc->GetValueList();
    // The sport's entry options decide whether heart-rate files are linked.
    const VEntryOptions* options = m_pDoc->GetEntryOptionList().GetByID((WORD)m_nSport);
    dialog.m_bLinkFiles = options && options->TestFlag(VEntryOptions::FlagHrmAsLinks);
    // Nothing changes unless the dialog ends with OK and reports changed data.
    if (dialog.DoModal() != IDOK || !dialog.m_bDataChanged)
        return;
    m_pEntry->SetFlag(VEntry::FlagHrmPending, FALSE);
    VHrExtMonitorData* data = m_pEntry->GetHrmData(FALSE);
    // With a trail in the sheet, the recorded altitudes are fitted to it.
    if (data && m_pShared->trail)
        VHrAnalysis::FitAltitudesToTrail(*data, *m_pShared->trail, m_pDoc->GetTrailSectionList());
    ShowSampleCount();
    EnableControls();

    VHrmArray& zones = m_pEntry->GetZones();
    // Zones that already hold time are replaced only if the user agrees.
    if (zones.GetTotalTime(VHrmArray::timeTotal) > 0 &&
        KiroApp().MessageBox1(IDS_ZONE_DATA_DEFINED, "", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    if (!data)
        return;
    // Zones are computed from index 0 until ComputeZoneTimes fails. The old zones are cleared only
    // once the first one succeeds, so they stay if none can be computed.
    for (int i = 0;; ++i) {
        VHrmData computed;
        if (!VHrAnalysis::ComputeZoneTimes(*data, i, computed))
            break;
        if (i == 0)
            zones.RemoveAllZones();
        zones.AddZone(new VHrmData(computed));
    }
    // These go into the edit fields, not the members; OnKillActive reads them through UpdateData.
    SetDlgItemInt(IDC_HRM_AVERAGE, VHrAnalysis::GetAverageHeartRate(*data), TRUE);
    SetDlgItemInt(IDC_HRM_MAX, VHrAnalysis::GetMaxHeartRate(*data), TRUE);
    SetDlgItemInt(IDC_HRM_END, VHrAnalysis::GetLastHeartRate(*data), TRUE);
    // The rest heart rate, when recorded, fills the recovery rate field.
    if (data->TestFlag(VHrMonitorData::flagRestHeartRate))
        SetDlgItemInt(IDC_HRM_RECOVERY_RATE, data->GetRestHeartRate(), TRUE);
    // The computed zones replace the list, so no old index stays current.
    m_nCurrentZone = -1;
    FillZoneList();
    ShowZone(0, TRUE);
}

void DlgPageEntryHrm::ShowSampleCount()
{
    CWnd* label = GetDlgItem(IDC_HRM_SAMPLES);
    // The sample count is shown only for entries with the recording flag whose data can be had.
    VHrExtMonitorData* data = m_pEntry->TestFlag(VEntry::FlagHrmRecording) ? m_pEntry->GetHrmData(TRUE) : nullptr;
    if (!data) {
        label->ShowWindow(SW_HIDE);
        return;
    }
    CString text;
    text.Format("%d samples", data->GetSampleCount());
    label->SetWindowText(text);
    label->ShowWindow(SW_SHOW);
}
