/*
 * Edits one heart-rate monitor in a modal dialog. LoadRecord copies the monitor into member
 * values. DoDataExchange and OnInitDialog put those values into the controls. OnOK checks the
 * entries and reads the counts, formats and chosen model back into the members, and StoreRecord
 * writes the members into the monitor. One table ties each check box to a flag bit, so loading,
 * exchange and storing all use the same pairs. Choosing a model loads its plug-in library only to
 * ask for its revision; an answer enables both the corrections button and the front-sensor box.
 */
#include "manage/equipment/DlgEditHeartRateMonitor.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/KiroServices.h"
#include "core/VFileDataList.h"
#include "equipment/VMonitor.h"
#include "log/HrmPluginInterface.h"
#include "log/HrmStringIds.h"
#include "manage/equipment/DlgMonitorCorrectionSizes.h"
#include "manage/equipment/MonitorIds.h"
#include "win/win_library.h"

namespace edit_monitor_detail {

// Pairs a monitor flag bit with the check box that shows it; bit indexes m_flags and is what
// TestFlag and SetFlag receive.
struct FlagBox {
    int bit;
    UINT id;
};
// Only these bits are exchanged with check boxes and written by StoreRecord. LoadRecord reads all
// 32 into m_flags, so an unlisted bit is left in the monitor as it was.
const FlagBox kFlagBoxes[] = {
    {VMonitor::flagTargetZones, IDC_MONITOR_TARGET_ZONES},   {VMonitor::flagZoneTimers, IDC_MONITOR_ZONE_TIMERS},
    {VMonitor::flagRecoveryTimer, IDC_MONITOR_RECOVERY},     {VMonitor::flagLapTime, IDC_MONITOR_LAP_TIMES},
    {VMonitor::flagAverageRate, IDC_MONITOR_AVERAGE},        {VMonitor::flagRecordMaxRate, IDC_MONITOR_RECORD_MAX},
    {VMonitor::flagRecordEndRate, IDC_MONITOR_RECORD_END},   {VMonitor::flagSwitchableZones, IDC_MONITOR_SWITCHABLE},
    {VMonitor::flagFrontSpeedSensor, IDC_MONITOR_FRONT_SENSOR}, {VMonitor::flagStopAtLastLap, IDC_MONITOR_STOP_AT_LAP},
    {VMonitor::flagDisabled, IDC_MONITOR_DISABLED},          {VMonitor::flagEmbedded, IDC_MONITOR_EMBEDDED},
};

// What each function's check box enables.
const UINT kZoneControls[] = {IDC_MONITOR_HR_GROUP, IDC_MONITOR_HR_MAX_LABEL, IDC_MONITOR_HR_MAX, IDC_MONITOR_HR_MIN_LABEL,
                              IDC_MONITOR_HR_MIN,   IDC_MONITOR_ZONES_LABEL,  IDC_MONITOR_ZONES, IDC_MONITOR_ZONES_SPIN};
// Includes the group box and labels, so switching recovery off greys out the whole block.
const UINT kRecoveryControls[] = {IDC_MONITOR_REC_MAX_LABEL, IDC_MONITOR_REC_MAX, IDC_MONITOR_REC_MIN_LABEL,
                                  IDC_MONITOR_REC_MIN, IDC_MONITOR_REC_GROUP};
const UINT kZoneTimerControls[] = {IDC_MONITOR_ZONE_FORMAT_LABEL, IDC_MONITOR_ZONE_FORMAT};
const UINT kLapControls[] = {IDC_MONITOR_LAPS_LABEL, IDC_MONITOR_LAPS, IDC_MONITOR_LAPS_SPIN, IDC_MONITOR_LAP_FORMAT_LABEL,
                             IDC_MONITOR_LAP_FORMAT, IDC_MONITOR_STOP_AT_LAP};

// Upper bounds for the zone and lap spins and range edits; zones start at 1 and laps at 0.
constexpr int kMaxZones = 50;
constexpr int kMaxLaps = 500;
// Fields of a line of the model list.
constexpr int kFieldId = 0;
// Columns read from each line of the model list: the id goes into the combo item data, the name is
// shown, and the library is loaded by CheckInterface.
constexpr int kFieldName = 1;
constexpr int kFieldLibrary = 2;
// The numbers message 20193 tells: no library to load, or no revision answered.
constexpr int kErrorNotLoaded = 1;
// Set once the library has loaded but has no GetRevision export or that call does not succeed;
// kErrorNotLoaded stays when the library field is empty or loading fails.
constexpr int kErrorNoRevision = 3;

// Sized by the array, so any of the fixed control tables can be passed; ids the dialog template
// lacks give a null window and are skipped.
template <size_t N>
void EnableAll(CWnd* dialog, const UINT (&ids)[N], BOOL enable)
{
    for (UINT id : ids)
        if (CWnd* item = dialog->GetDlgItem(id))
            item->EnableWindow(enable);
}

} // namespace edit_monitor_detail

// Only the model combo and the corrections button are mapped here; the function check boxes and
// the zone edit are caught in OnCommand.
BEGIN_MESSAGE_MAP(DlgEditHeartRateMonitor, CKiroDialog)
    ON_CBN_SELCHANGE(IDC_MONITOR_INTERFACE, OnInterfaceChanged)
    ON_BN_CLICKED(IDC_MONITOR_CORRECTIONS, OnCorrections)
END_MESSAGE_MAP()

DlgEditHeartRateMonitor::DlgEditHeartRateMonitor(CWnd* parent) : CKiroDialog(IDD_EDIT_HEART_RATE_MONITOR, parent) {}

// Uses the list the caller set, if any, else the program-wide model list.
VFileDataList& DlgEditHeartRateMonitor::Models() const { return m_pModels ? *m_pModels : KiroGetMonitorModelList(); }

// With a null monitor the members keep their defaults, and StoreRecord later does nothing.
void DlgEditHeartRateMonitor::LoadRecord(VMonitor* monitor)
{
    m_pMonitor = monitor;
    if (!monitor)
        return;
    m_strName = monitor->GetName();
    m_strBrand = monitor->GetBrand();
    m_strSerial = monitor->GetSerialNumber();
    m_strDescription = monitor->GetDescription();
    // Every one of the 32 bits is copied, including those with no check box.
    for (int bit = 0; bit < (int)std::size(m_flags); ++bit)
        m_flags[bit] = monitor->TestFlag(bit);
    m_nZones = monitor->GetZoneCount();
    m_nLaps = monitor->GetLapCount();
    m_nMaxRate = monitor->GetMaxHeartRate();
    m_nMinRate = monitor->GetMinHeartRate();
    m_nMaxRecovery = monitor->GetMaxRecovery();
    m_nMinRecovery = monitor->GetMinRecovery();
    m_nLapFormat = monitor->GetLapFormat();
    m_nZoneFormat = monitor->GetZoneFormat();
    m_nInterface = monitor->GetInterfaceType();
}

// Relies on OnOK having already moved the counts, formats and model id from the controls into the
// members.
void DlgEditHeartRateMonitor::StoreRecord()
{
    if (!m_pMonitor)
        return;
    // One zone cannot be switched, which monitors of one zone take as switchable.
    if (m_nZones == 1)
        m_flags[VMonitor::flagSwitchableZones] = TRUE;
    m_pMonitor->SetName(m_strName);
    m_pMonitor->SetBrand(m_strBrand);
    m_pMonitor->SetSerialNumber(m_strSerial);
    m_pMonitor->SetDescription(m_strDescription);
    for (const edit_monitor_detail::FlagBox& box : edit_monitor_detail::kFlagBoxes)
        m_pMonitor->SetFlag(box.bit, m_flags[box.bit]);
    // The WORD casts stay in range because the counts were clamped and range-limited in the dialog
    // and the four limits passed DDV_MinMaxInt.
    m_pMonitor->SetLapCount((WORD)m_nLaps);
    m_pMonitor->SetZoneCount((WORD)m_nZones);
    // Maximum first, then minimum; OnOK has refused a maximum below the minimum only where that
    // function is checked.
    m_pMonitor->SetHeartRateRange((WORD)m_nMaxRate, (WORD)m_nMinRate);
    m_pMonitor->SetRecoveryRange((WORD)m_nMaxRecovery, (WORD)m_nMinRecovery);
    m_pMonitor->SetLapFormat(m_nLapFormat);
    m_pMonitor->SetZoneFormat(m_nZoneFormat);
    m_pMonitor->SetInterfaceType(m_nInterface);
}

// Counts, formats, model and description are not exchanged here; OnInitDialog sets those controls
// and OnOK reads them.
void DlgEditHeartRateMonitor::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MONITOR_DESCRIPTION, m_description);
    DDX_Control(pDX, IDC_MONITOR_ZONES, m_zones);
    DDX_Control(pDX, IDC_MONITOR_LAPS, m_laps);
    DDX_Control(pDX, IDC_MONITOR_LAP_FORMAT, m_lapFormat);
    DDX_Control(pDX, IDC_MONITOR_ZONE_FORMAT, m_zoneFormat);
    DDX_Control(pDX, IDC_MONITOR_INTERFACE, m_interface);
    DDX_Text(pDX, IDC_MONITOR_NAME, m_strName);
    DDX_Text(pDX, IDC_MONITOR_BRAND, m_strBrand);
    DDX_Text(pDX, IDC_MONITOR_SERIAL, m_strSerial);
    for (const edit_monitor_detail::FlagBox& box : edit_monitor_detail::kFlagBoxes)
        DDX_Check(pDX, box.id, m_flags[box.bit]);
    // The limits are stored in 16 bits: a number beyond them is refused, not stored cut short.
    const std::pair<UINT, int*> limits[] = {{IDC_MONITOR_HR_MAX, &m_nMaxRate},
                                            {IDC_MONITOR_HR_MIN, &m_nMinRate},
                                            {IDC_MONITOR_REC_MAX, &m_nMaxRecovery},
                                            {IDC_MONITOR_REC_MIN, &m_nMinRecovery}};
    // Each value is validated right after it is read, so a failing DDV_MinMaxInt stops the
    // exchange at that field.
    for (const auto& [id, value] : limits) {
        DDX_Text(pDX, id, *value);
        DDV_MinMaxInt(pDX, *value, 0, kLargestWordValue);
    }
}

// The base call runs DoDataExchange, which subclasses the controls used below and fills names,
// check boxes and limits.
BOOL DlgEditHeartRateMonitor::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_description.SetNoteFont();
    m_description.SetWindowText(m_strDescription);
    m_helpButton.Attach(this, IDD_EDIT_HEART_RATE_MONITOR);
    // The spin and the range edit each get the same bounds; a missing spin is skipped.
    if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_MONITOR_LAPS_SPIN)))
        spin->SetRange32(0, edit_monitor_detail::kMaxLaps);
    m_laps.SetRange(0, edit_monitor_detail::kMaxLaps);
    m_laps.SetValue(m_nLaps);
    if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_MONITOR_ZONES_SPIN)))
        spin->SetRange32(1, edit_monitor_detail::kMaxZones);
    m_zones.SetRange(1, edit_monitor_detail::kMaxZones, TRUE);
    m_zones.SetValue(m_nZones);
    // Both combos get the names at the same indexes, so a selection index is the format number
    // itself.
    for (int i = 0; i < VMonitor::TimeFormatCount; ++i) {
        m_lapFormat.InsertString(i, VMonitor::GetTimeFormatName(i));
        m_zoneFormat.InsertString(i, VMonitor::GetTimeFormatName(i));
    }
    m_lapFormat.SetCurSel(m_nLapFormat);
    m_zoneFormat.SetCurSel(m_nZoneFormat);
    // Stays disabled until a plug-in answers in CheckInterface.
    GetDlgItem(IDC_MONITOR_CORRECTIONS)->EnableWindow(FALSE);
    VFileDataList& models = Models();
    // With an empty model list the combo stays empty, so OnOK reads no selection and stores
    // interface 0.
    if (models.GetLineCount() == 0) {
        m_interface.EnableWindow(FALSE);
        GetDlgItem(IDC_MONITOR_FRONT_SENSOR)->EnableWindow(FALSE);
    } else {
        // Item data 0 stands for no model; the item data, not the position, carries the id, so the
        // list's order does not matter.
        const int none = m_interface.AddString("<none>");
        m_interface.SetItemData(none, 0);
        if (m_nInterface == 0)
            m_interface.SetCurSel(none);
        for (int line = 0; line < models.GetLineCount(); ++line) {
            const int id = models.GetIntAt(line, edit_monitor_detail::kFieldId);
            const int item = m_interface.AddString(models.GetFieldAt(line, edit_monitor_detail::kFieldName));
            m_interface.SetItemData(item, (DWORD_PTR)id);
            // If no model id matches the stored interface, nothing is selected and OnOK stores 0.
            if (id == m_nInterface && m_nInterface != 0)
                m_interface.SetCurSel(item);
        }
        // A stored model is checked at once, so opening the dialog can already show the error box.
        if (m_nInterface != 0)
            CheckInterface();
        else
            GetDlgItem(IDC_MONITOR_FRONT_SENSOR)->EnableWindow(FALSE);
    }
    // Runs after the check boxes hold their loaded states, which it reads from the controls.
    UpdateDependentControls();
    return TRUE;
}

// Reads the live check states rather than m_flags, so it follows clicks not yet stored. Switchable
// zones only makes sense with more than one zone; StoreRecord sets that flag itself for one zone.
void DlgEditHeartRateMonitor::UpdateDependentControls()
{
    const auto checked = [this](UINT id) { return IsDlgButtonChecked(id) == BST_CHECKED; };
    edit_monitor_detail::EnableAll(this, edit_monitor_detail::kZoneControls, checked(IDC_MONITOR_TARGET_ZONES));
    edit_monitor_detail::EnableAll(this, edit_monitor_detail::kRecoveryControls, checked(IDC_MONITOR_RECOVERY));
    edit_monitor_detail::EnableAll(this, edit_monitor_detail::kZoneTimerControls, checked(IDC_MONITOR_ZONE_TIMERS));
    edit_monitor_detail::EnableAll(this, edit_monitor_detail::kLapControls, checked(IDC_MONITOR_LAP_TIMES));
    GetDlgItem(IDC_MONITOR_SWITCHABLE)->EnableWindow(m_zones.GetValue() > 1);
}

// The base handler runs first so mapped handlers still fire; the dependent controls are then
// recomputed for the four function boxes and for each edit of the zone count.
BOOL DlgEditHeartRateMonitor::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const BOOL handled = CKiroDialog::OnCommand(wParam, lParam);
    const UINT id = LOWORD(wParam);
    const UINT code = HIWORD(wParam);
    if ((code == BN_CLICKED && (id == IDC_MONITOR_TARGET_ZONES || id == IDC_MONITOR_RECOVERY ||
                                id == IDC_MONITOR_ZONE_TIMERS || id == IDC_MONITOR_LAP_TIMES)) ||
        (code == EN_CHANGE && id == IDC_MONITOR_ZONES))
        UpdateDependentControls();
    return handled;
}

void DlgEditHeartRateMonitor::OnInterfaceChanged() { CheckInterface(); }

// The library is loaded only for the question, by its bare name from the plug-in folder.
void DlgEditHeartRateMonitor::CheckInterface()
{
    // Cleared first, so a failed check leaves no revision text from the previous model.
    SetDlgItemText(IDC_MONITOR_VERSION, "");
    const int item = m_interface.GetCurSel();
    // No selection counts as id 0: no library is loaded, no message is shown, and both controls
    // end disabled.
    const int id = item >= 0 ? (int)m_interface.GetItemData(item) : 0;
    BOOL answered = FALSE;
    int error = edit_monitor_detail::kErrorNotLoaded;
    if (id != 0) {
        VFileDataList& models = Models();
        const CString library = models.GetFieldByID(id, edit_monitor_detail::kFieldLibrary);
        if (!library.IsEmpty()) {
            // The module is freed before returning, so only the revision text outlives this call.
            if (HMODULE module = LoadLibraryA(library)) {
                error = edit_monitor_detail::kErrorNoRevision;
                auto getRevision = reinterpret_cast<hrm_plugin::GetRevisionFn>(GetProcAddress(module, "GetRevision"));
                CString text;
                // The text is put into the dialog before FreeLibrary unloads the module.
                if (getRevision && getRevision(&text) == hrm_plugin::kSuccess) {
                    SetDlgItemText(IDC_MONITOR_VERSION, text);
                    answered = TRUE;
                }
                FreeLibrary(module);
            }
        }
        if (!answered) {
            // The message names the model and carries the error number chosen above.
            const CString name = models.GetFieldByID(id, edit_monitor_detail::kFieldName);
            KiroApp().MessageBoxCaptioned(KiroApp().LogResource(0, IDS_DLL_NOT_FOUND, name.GetString(), error),
                                          MB_OK | MB_ICONERROR);
        }
    }
    GetDlgItem(IDC_MONITOR_CORRECTIONS)->EnableWindow(answered);
    GetDlgItem(IDC_MONITOR_FRONT_SENSOR)->EnableWindow(answered);
}

// The corrections dialog gets the monitor pointer itself, not the member copies, so its changes do
// not wait for this dialog's OK.
void DlgEditHeartRateMonitor::OnCorrections()
{
    DlgMonitorCorrectionSizes corrections(this);
    corrections.m_pMonitor = m_pMonitor;
    corrections.m_pBikes = m_pBikes;
    corrections.DoModal();
}

// Checks in order: name, brand, description, and then the two ranges. The first failure focuses
// its control and keeps the dialog open. The checks read the controls directly because the
// exchange has not run yet.
void DlgEditHeartRateMonitor::OnOK()
{
    CString text;
    GetDlgItemText(IDC_MONITOR_NAME, text);
    if (text.IsEmpty()) {
        KiroApp().MessageBox1(IDS_MONITOR_MUST_HAVE, "model name", MB_OK | MB_ICONWARNING);
        FocusItem(IDC_MONITOR_NAME);
        return;
    }
    GetDlgItemText(IDC_MONITOR_BRAND, text);
    if (text.IsEmpty()) {
        KiroApp().MessageBox1(IDS_MONITOR_MUST_HAVE, "brand name", MB_OK | MB_ICONWARNING);
        FocusItem(IDC_MONITOR_BRAND);
        return;
    }
    CString description;
    m_description.GetWindowText(description);
    // The "don't tell again" bit is masked off before the answer is compared with IDNO.
    if (description.IsEmpty() &&
        (KiroApp().ConfirmNoText(IDD_EDIT_HEART_RATE_MONITOR, "description", FALSE) & ~(int)MB_DONT_TELL_AGAIN) == IDNO) {
        m_description.SetFocus();
        return;
    }
    // Reads unsigned numbers; for example, a maximum of 180 against a minimum of 200 is refused
    // below.
    const auto number = [this](UINT id) { return (int)GetDlgItemInt(id, nullptr, FALSE); };
    if (IsDlgButtonChecked(IDC_MONITOR_TARGET_ZONES) == BST_CHECKED && number(IDC_MONITOR_HR_MAX) < number(IDC_MONITOR_HR_MIN)) {
        KiroApp().MessageBox1(IDS_MONITOR_HR_RANGE, "", MB_OK | MB_ICONWARNING);
        FocusItem(IDC_MONITOR_HR_MAX);
        return;
    }
    if (IsDlgButtonChecked(IDC_MONITOR_RECOVERY) == BST_CHECKED &&
        number(IDC_MONITOR_REC_MAX) < number(IDC_MONITOR_REC_MIN)) {
        KiroApp().MessageBox1(IDS_MONITOR_RECOVERY_RANGE, "", MB_OK | MB_ICONWARNING);
        FocusItem(IDC_MONITOR_REC_MAX);
        return;
    }
    // With no selection the loaded format is kept.
    if (m_lapFormat.GetCurSel() >= 0)
        m_nLapFormat = m_lapFormat.GetCurSel();
    if (m_zoneFormat.GetCurSel() >= 0)
        m_nZoneFormat = m_zoneFormat.GetCurSel();
    m_nInterface = m_interface.GetCurSel() >= 0 ? (int)m_interface.GetItemData(m_interface.GetCurSel()) : 0;
    // Floors the counts; for example, a zone value of 0 is stored as 1.
    m_nZones = std::max(m_zones.GetValue(), 1);
    m_nLaps = std::max(m_laps.GetValue(), 0);
    m_strDescription = description;
    // The base OnOK runs the exchange, where the four limits can still be refused and the dialog
    // kept open.
    CKiroDialog::OnOK();
}
