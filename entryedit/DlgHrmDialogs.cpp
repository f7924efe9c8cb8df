/*
 * Three modal dialogs over a heart-rate recording, each filled through public members the caller
 * sets before DoModal. The swap-time dialog edits a private copy of the recording's swap list,
 * kept sorted by time, and writes it back on OK only when no two neighbouring swaps name the same
 * zone. The confirm dialog lists the laps, preselects the suggested one, and returns the chosen
 * lap with the recovery computed for it. The checker shows four fixed rows comparing the entry's
 * zone times and average heart rate with the goals of a training type.
 */
#include "entryedit/DlgHrmDialogs.h"

#include <cmath>

#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "entryedit/EntryEditIds.h"
#include "equipment/VTraining.h"
#include "log/VEntry.h"
#include "log/VHrAnalysis.h"
#include "log/VHrExtMonitorData.h"
#include "ui/UiStringIds.h"

namespace hrm_dialogs_detail {

// Column tables end with the null row. The order here matches the subitem cases of OnSwapText.
const ListColumnInfo kSwapColumns[] = {
    {"#", LVCFMT_LEFT, 25, "Indeks number"},
    {"Time", LVCFMT_LEFT, 60, "Time from start"},
    {"Zone", LVCFMT_RIGHT, 50, "New target zone index"},
    {"Limits", LVCFMT_LEFT, 60, "Target zone limits"},
    {nullptr, 0, 0, nullptr},
};

// Order matches the subitem cases 0 to 5 of OnLapText.
const ListColumnInfo kLapColumns[] = {
    {"#", LVCFMT_LEFT, 40, "Laptime number"},
    {"Time", LVCFMT_LEFT, 60, "Time from start"},
    {"Lap time", LVCFMT_LEFT, 60, "Time since last laptime"},
    {"Heart rate", LVCFMT_RIGHT, 60, "Heart rate at laptime"},
    {"Recovery", LVCFMT_RIGHT, 60, "Recovery based on this laptime"},
    {"Time left", LVCFMT_LEFT, 60, "Time left to end of training"},
    {nullptr, 0, 0, nullptr},
};

// Order matches the columns 0 to 4 of CellText.
const ListColumnInfo kCheckColumns[] = {
    {"Data field", LVCFMT_LEFT, 95, "The type of data checked"},
    {"Data", LVCFMT_RIGHT, 60, "Data from the training"},
    {"Data %", LVCFMT_RIGHT, 50, "Data in percentage"},
    {"Goal %", LVCFMT_RIGHT, 80, "Desired goal from the training type"},
    {"Status", LVCFMT_LEFT, 80, "Goal reached or not"},
    {nullptr, 0, 0, nullptr},
};

// The checker's rows in the order of the goal kinds, with their images.
const int kCheckImages[] = {1, 3, 2, 0};
// Width of each image in the IDB_HRM_CHECKER strip loaded by DlgHrmChecker::OnInitDialog.
constexpr int kCheckImageWidth = 12;

// The heart rate at a lap time minus the one the recovery time later; none when the recording
// ends before.
bool RecoveryAt(const VHrExtMonitorData& data, float lapTime, int recoveryTime, int* recovery)
{
    // A negative rate at the later time means the recording ends before it. Example: 170 at the
    // lap and 120 sixty seconds later give a recovery of 50.
    const int later = VHrAnalysis::GetHeartRateAt(data, lapTime + (float)recoveryTime);
    if (later < 0)
        return false;
    *recovery = VHrAnalysis::GetHeartRateAt(data, lapTime) - later;
    return true;
}

} // namespace hrm_dialogs_detail

using namespace hrm_dialogs_detail;

// ---- swap times

IMPLEMENT_DYNAMIC(DlgMonitorSwaptimes, CDialog)

BEGIN_MESSAGE_MAP(DlgMonitorSwaptimes, CDialog)
    ON_BN_CLICKED(IDC_SWAP_NEW, OnNew)
    ON_BN_CLICKED(IDC_SWAP_EDIT, OnEdit)
    ON_BN_CLICKED(IDC_SWAP_DELETE, OnDelete)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_SWAP_LIST, OnSwapText)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_SWAP_LIST, OnSwapChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_SWAP_LIST, OnSwapDoubleClick)
END_MESSAGE_MAP()

DlgMonitorSwaptimes::DlgMonitorSwaptimes(CWnd* parent) : CDialog(IDD_MONITOR_SWAPTIMES, parent) {}

void DlgMonitorSwaptimes::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SWAP_LIST, m_list);
    DDX_Control(pDX, IDC_SWAP_TIME, m_time);
    DDX_Control(pDX, IDC_SWAP_ZONE, m_zone);
}

// The dialog works on m_swaps, a copy, so the recording only changes in OnOK. Zones are read until
// GetTargetZone fails, and those with a limit of 0 or less are skipped; each combo item keeps its
// zone index as data. Example: if zone 0 has a 0 limit, zone 1 appears first as "Zone 2 (...)".
BOOL DlgMonitorSwaptimes::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_helpButton.Attach(this, IDD_MONITOR_SWAPTIMES);
    m_time.SetFormat("hh:mm:ss");
    m_swaps.Copy(m_pData->GetSwapList());
    int lower = 0, upper = 0;
    for (int zone = 0; VHrAnalysis::GetTargetZone(*m_pData, zone, lower, upper); ++zone) {
        if (lower <= 0 || upper <= 0)
            continue;
        CString text;
        text.Format("Zone %d (%d - %d)", zone + 1, lower, upper);
        m_zone.SetItemData(m_zone.AddString(text), (DWORD_PTR)zone);
    }
    m_list.SetupColumns(kSwapColumns, nullptr, 0, 0);
    FillList();
    EnableButtons();
    return TRUE;
}

BOOL DlgMonitorSwaptimes::PreTranslateMessage(MSG* pMsg)
{
    // Insert and Delete on the list act as New and Delete, but only outside edit mode and never
    // for a linked recording; other messages go to the base class.
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_list.GetSafeHwnd() && !m_bEditMode) {
        if (pMsg->wParam == VK_INSERT && !m_bLinked) {
            OnNew();
            return TRUE;
        }
        if (pMsg->wParam == VK_DELETE && m_nSelected >= 0 && !m_bLinked) {
            OnDelete();
            return TRUE;
        }
    }
    return CDialog::PreTranslateMessage(pMsg);
}

// Each list item's data is its index in m_swaps and its text comes by callback. The old selection
// is chosen again by index, and m_nSelected falls to -1 when no item has it.
void DlgMonitorSwaptimes::FillList()
{
    m_list.DeleteAllItems();
    for (int i = 0; i < (int)m_swaps.GetSize(); ++i)
        m_list.SetItemData(m_list.InsertItem(i, LPSTR_TEXTCALLBACK), (DWORD_PTR)i);
    if (m_nSelected >= 0 && m_list.SelectItemByData((const void*)(INT_PTR)m_nSelected) < 0)
        m_nSelected = -1;
}

// Edit doubles as Update in edit mode. The list is disabled while editing so the selection cannot
// move under the edit, and OK needs a change and no edit in progress.
void DlgMonitorSwaptimes::EnableButtons()
{
    GetDlgItem(IDC_SWAP_NEW)->EnableWindow(!m_bEditMode && !m_bLinked);
    GetDlgItem(IDC_SWAP_EDIT)->EnableWindow(m_bEditMode ? !m_bLinked : m_nSelected >= 0);
    GetDlgItem(IDC_SWAP_DELETE)->EnableWindow(m_nSelected >= 0 && !m_bEditMode && !m_bLinked);
    GetDlgItem(IDOK)->EnableWindow(m_bChanged && !m_bEditMode);
    m_list.EnableWindow(!m_bEditMode);
}

void DlgMonitorSwaptimes::EnterEditMode()
{
    SetDlgItemText(IDC_SWAP_EDIT, "&Update");
    m_bEditMode = TRUE;
    EnableButtons();
    m_time.SetFocus();
}

void DlgMonitorSwaptimes::LeaveEditMode()
{
    SetDlgItemText(IDC_SWAP_EDIT, "&Edit");
    m_bEditMode = FALSE;
    // Cleared so the next Update inserts a new swap instead of replacing one.
    m_bEditingExisting = FALSE;
    EnableButtons();
}

void DlgMonitorSwaptimes::OnNew()
{
    // Only the time is reset; the zone combo keeps its last choice.
    m_time.SetTime(0);
    EnterEditMode();
}

void DlgMonitorSwaptimes::OnEdit()
{
    // In edit mode the button is Update: the list refreshes only when the swap was stored, else
    // edit mode stays on.
    if (m_bEditMode) {
        if (StoreSwap()) {
            LeaveEditMode();
            FillList();
            EnableButtons();
        }
        return;
    }
    if (m_nSelected < 0)
        return;
    const VHrmSwapData& swap = m_swaps[m_nSelected];
    m_time.SetTime(swap.GetTime());
    // The choice is the zone itself, not its place in the combo: zones with a 0 limit are left out.
    m_zone.SetCurSel(-1);
    for (int i = 0; i < m_zone.GetCount(); ++i)
        if (m_zone.GetItemData(i) == (DWORD_PTR)swap.GetZone())
            m_zone.SetCurSel(i);
    m_bEditingExisting = TRUE;
    EnterEditMode();
}

// Reads the time and zone, giving a message and focus on the first one that fails. An edited swap
// is removed first, then the new one goes after every swap whose time is not later: times 60, 120,
// 120 and a new 120 give position 3.
BOOL DlgMonitorSwaptimes::StoreSwap()
{
    float seconds = 0;
    if (!m_time.GetTime(&seconds)) {
        KiroApp().MessageBox1(IDS_ERROR_READING_TIME, "swaptime", MB_ICONERROR);
        m_time.SetFocus();
        return FALSE;
    }
    const int choice = m_zone.GetCurSel();
    if (choice == CB_ERR) {
        KiroApp().MessageBox1(IDS_AT_LEAST_ONE, "target zone", MB_ICONWARNING);
        m_zone.SetFocus();
        return FALSE;
    }
    const VHrmSwapData swap(seconds, (WORD)m_zone.GetItemData(choice));
    if (m_bEditingExisting && m_nSelected >= 0) {
        m_swaps.RemoveAt(m_nSelected);
        // Indices shift with the removal and insertion, so the old selection no longer names this
        // swap.
        m_nSelected = -1;
    }
    INT_PTR at = 0;
    while (at < m_swaps.GetSize() && m_swaps[at].GetTime() <= seconds)
        ++at;
    m_swaps.InsertAt(at, swap);
    m_bChanged = TRUE;
    return TRUE;
}

void DlgMonitorSwaptimes::OnDelete()
{
    if (m_nSelected < 0)
        return;
    // Removal shifts the later swaps down one, so the selection is cleared and the list rebuilt.
    m_swaps.RemoveAt(m_nSelected);
    m_bChanged = TRUE;
    m_nSelected = -1;
    FillList();
    EnableButtons();
}

// Column 0 is the list position and column 2 the zone, both counted from 1. Limits are looked up
// in the recording at draw time, and "Error" shows when that zone is not found.
void DlgMonitorSwaptimes::OnSwapText(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    const INT_PTR index = (INT_PTR)info->item.lParam;
    if (!(info->item.mask & LVIF_TEXT) || index < 0 || index >= m_swaps.GetSize())
        return;
    const VHrmSwapData& swap = m_swaps[index];
    CString text;
    switch (info->item.iSubItem) {
    case 0: text.Format("%d", (int)index + 1); break;
    case 1: text = FormatTime(swap.GetTime(), TRUE, TRUE); break;
    case 2: text.Format("%d", swap.GetZone() + 1); break;
    case 3: {
        int lower = 0, upper = 0;
        if (VHrAnalysis::GetTargetZone(*m_pData, swap.GetZone(), lower, upper))
            text.Format("%d - %d", lower, upper);
        else
            text = "Error";
        break;
    }
    default: break;
    }
    info->item.pszText = m_list.KeepDisplayText(text);
}

void DlgMonitorSwaptimes::OnSwapChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    // Notifications that arrive while the list reports a selection in progress are skipped; the
    // selection is read once it is done, from the focused item's data.
    if (m_list.IsSelecting())
        return;
    m_nSelected = m_list.GetSelectedCount() > 0 && m_list.GetFocusItem() >= 0
                      ? (int)(INT_PTR)m_list.GetFocusedObject()
                      : -1;
    EnableButtons();
}

void DlgMonitorSwaptimes::OnSwapDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (m_nSelected >= 0 && !m_bEditMode)
        OnEdit();
}

void DlgMonitorSwaptimes::OnOK()
{
    // In edit mode OK (also Enter) is ignored, so an unstored edit cannot close the dialog.
    if (m_bEditMode)
        return;
    if (m_bChanged) {
        // Two neighbouring swaps in one zone stop the OK with a warning naming the later one from
        // 1: zones 2, 3, 3 stop at i = 2 and show 3. The dialog stays open.
        for (INT_PTR i = 1; i < m_swaps.GetSize(); ++i) {
            if (m_swaps[i].GetZone() != m_swaps[i - 1].GetZone())
                continue;
            CString text;
            CString format;
            format.LoadString(IDS_ILLEGAL_SWAPTIME);
            text.Format(format, (int)i + 1);
            AfxMessageBox(text, MB_ICONWARNING);
            return;
        }
        m_pData->SetSwapList(m_swaps);
    }
    EndDialog(IDOK);
}

void DlgMonitorSwaptimes::OnCancel()
{
    // Cancel in edit mode drops the edit only; otherwise changes are confirmed, and m_bChanged is
    // reset so the caller sees no change.
    if (m_bEditMode) {
        LeaveEditMode();
        return;
    }
    if (m_bChanged && KiroApp().MessageBox1(IDS_CANCEL_CHANGES, "swaptime data", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    m_bChanged = FALSE;
    EndDialog(IDCANCEL);
}

// ---- end of the training

IMPLEMENT_DYNAMIC(DlgHrmConfirm, CDialog)

BEGIN_MESSAGE_MAP(DlgHrmConfirm, CDialog)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_CONFIRM_LAPS, OnLapText)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_CONFIRM_LAPS, OnLapChanged)
END_MESSAGE_MAP()

DlgHrmConfirm::DlgHrmConfirm(CWnd* parent) : CDialog(IDD_HRM_CONFIRM, parent) {}

void DlgHrmConfirm::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CONFIRM_LAPS, m_list);
}

BOOL DlgHrmConfirm::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_list.SetupColumns(kLapColumns, nullptr, 0, 0);
    for (int i = 0; i < m_pData->GetLapCount(); ++i)
        m_list.SetItemData(m_list.InsertItem(i, LPSTR_TEXTCALLBACK), (DWORD_PTR)i);
    // When the suggested lap is not in the list, nothing is selected and OK stays disabled.
    m_nSelectedLap = m_list.SelectItemByData((const void*)(INT_PTR)m_nSuggestedLap) >= 0 ? m_nSuggestedLap : -1;
    CString question;
    question.Format("Laptime #%d seems to end the training.\nDo you wish to use this laptime to calculate recovery "
                    "time and end the training at this point?\nYou may choose another laptime to cut from.",
                    m_nSuggestedLap + 1);
    SetDlgItemText(IDC_CONFIRM_QUESTION, question);
    SetDlgItemText(IDC_CONFIRM_DURATION, FormatTime(m_pData->GetDuration(), TRUE, TRUE));
    m_helpButton.Attach(this, IDD_HRM_CONFIRM);
    GetDlgItem(IDOK)->EnableWindow(m_nSelectedLap >= 0);
    return TRUE;
}

void DlgHrmConfirm::OnLapText(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    const int index = (int)info->item.lParam;
    // Lap time is "n/a" for the first lap, recovery is "n/a" when the recording ends before lap
    // time plus recovery time, and time left is the duration minus the lap time.
    if (!(info->item.mask & LVIF_TEXT) || index < 0 || index >= m_pData->GetLapCount())
        return;
    const VHrmLapData& lap = m_pData->GetLap(index);
    CString text;
    int recovery = 0;
    switch (info->item.iSubItem) {
    case 0: text.Format("%d", index + 1); break;
    case 1: text = FormatTime(lap.GetTime(), TRUE, TRUE); break;
    case 2:
        text = index == 0 ? CString("n/a")
                          : FormatTime(lap.GetTime() - m_pData->GetLap(index - 1).GetTime(), TRUE, TRUE);
        break;
    case 3: text.Format("%d", lap.GetHeartRate()); break;
    case 4:
        if (RecoveryAt(*m_pData, lap.GetTime(), m_nRecoveryTime, &recovery))
            text.Format("%d", recovery);
        else
            text = "n/a";
        break;
    case 5: text = FormatTime(m_pData->GetDuration() - lap.GetTime(), TRUE, TRUE); break;
    default: break;
    }
    info->item.pszText = m_list.KeepDisplayText(text);
}

void DlgHrmConfirm::OnLapChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    if (m_list.IsSelecting())
        return;
    m_nSelectedLap = m_list.GetSelectedCount() > 0 && m_list.GetFocusItem() >= 0
                         ? (int)(INT_PTR)m_list.GetFocusedObject()
                         : -1;
    // Without a lap there is nothing to end at.
    GetDlgItem(IDOK)->EnableWindow(m_nSelectedLap >= 0);
}

void DlgHrmConfirm::OnOK()
{
    if (m_nSelectedLap < 0)
        return;
    // A lap other than the suggested one needs a confirmation; No keeps the dialog open.
    if (m_nSelectedLap != m_nSuggestedLap &&
        AfxMessageBox("You have selected a different laptime.\nNote that all data after this point will be "
                                "deleted.\nDo you wish to continue?",
                                MB_YESNO | MB_ICONWARNING) != IDYES)
        return;
    // When the recording ends too early for the recovery, m_nRecovery keeps the value it had.
    RecoveryAt(*m_pData, m_pData->GetLap(m_nSelectedLap).GetTime(), m_nRecoveryTime, &m_nRecovery);
    EndDialog(IDOK);
}

// ---- the target-zone checker

IMPLEMENT_DYNAMIC(DlgHrmChecker, CDialog)

BEGIN_MESSAGE_MAP(DlgHrmChecker, CDialog)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_CHECKER_LIST, OnCheckText)
END_MESSAGE_MAP()

DlgHrmChecker::DlgHrmChecker(CWnd* parent) : CDialog(IDD_HRM_CHECKER, parent) {}

void DlgHrmChecker::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CHECKER_LIST, m_list);
}

BOOL DlgHrmChecker::OnInitDialog()
{
    CDialog::OnInitDialog();
    // White is the mask color of the strip. Four fixed rows follow, each with its image from
    // kCheckImages and its text by callback.
    m_images.Create(IDB_HRM_CHECKER, kCheckImageWidth, 0, RGB(255, 255, 255));
    m_list.SetImageList(&m_images, LVSIL_SMALL);
    m_list.SetupColumns(kCheckColumns, nullptr, 0, 0);
    for (int row = 0; row < 4; ++row)
        m_list.SetItemData(m_list.InsertItem(row, LPSTR_TEXTCALLBACK, kCheckImages[row]), (DWORD_PTR)row);
    return TRUE;
}

// Rows 0 to 2 are the time over, within and under the zones, row 3 the average heart rate. Their
// share is the part of the HRM total time, or the average's deviation from the expected one, in
// percent: 30 of 60 minutes give 50.0, and 150 against 140 gives 7.1. Without a share, the percent
// and status columns show "n/a".
CString DlgHrmChecker::CellText(int row, int column) const
{
    // The tables are read once and kept for the life of the program.
    static VStringTbl names(IDS_TBL_ZONE_TIMES);
    static VStringTbl states(IDS_TBL_ZONE_POSITIONS);
    const float times[] = {m_pEntry->GetTimeOverZones(), m_pEntry->GetTimeWithinZones(), m_pEntry->GetTimeUnderZones()};
    const float total = m_pEntry->GetHrmTotalTime();
    const int expected = m_pTraining->GetAverageRate();
    // An expected average of 0 has no share to compare.
    const bool hasShare = row < 3 ? total > 0 : expected != 0;
    const float share = !hasShare ? 0
                        : row < 3 ? times[row] * 100 / total
                                  : (float)(m_pEntry->GetHrmAverageRate() - expected) * 100 / (float)expected;
    CString text;
    switch (column) {
    case 0: {
        LPCTSTR name = names.GetItem(row);
        return name ? CString(name) : CString();
    }
    case 1:
        if (row < 3)
            return FormatTime(times[row], TRUE, TRUE);
        text.Format("%d", m_pEntry->GetHrmAverageRate());
        return text;
    case 2:
        if (!hasShare)
            return "n/a";
        text.Format("%.1f", share);
        return text;
    case 3:
        switch (row) {
        // Column 3 shows the training's goal range for the row; row 3 shows the expected rate with
        // its deviation.
        case 0: text.Format("%5.1f - %5.1f", m_pTraining->GetMinOverZone(), m_pTraining->GetMaxOverZone()); break;
        case 1: text.Format("%5.1f - %5.1f", m_pTraining->GetMinInZone(), m_pTraining->GetMaxInZone()); break;
        case 2: text.Format("%5.1f - %5.1f", m_pTraining->GetMinUnderZone(), m_pTraining->GetMaxUnderZone()); break;
        default: text.Format("%3d \xC2\xB1%5.1f", expected, m_pTraining->GetDeviation()); break;
        }
        return text;
    case 4: {
        if (!hasShare)
            return "n/a";
        // The goal check's result, moved up by one, indexes the state table; a missing item gives
        // an empty cell.
        LPCTSTR state = states.GetItem(m_pTraining->CheckZoneGoal(share, row) + 1);
        return state ? CString(state) : CString();
    }
    default: return text;
    }
}

void DlgHrmChecker::OnCheckText(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    const int row = (int)info->item.lParam;
    // Only rows 0 to 3 exist, and any other data is ignored.
    if (!(info->item.mask & LVIF_TEXT) || row < 0 || row > 3)
        return;
    info->item.pszText = m_list.KeepDisplayText(CellText(row, info->item.iSubItem));
}
