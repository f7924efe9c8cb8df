/*
 * Edits the heart-rate recording of one entry, built from parts: the recording stored with the
 * entry or each file downloaded from the monitor. The parts stay sorted by start time, and every
 * refresh rebuilds m_working from them in that order, which the sample list and the other dialogs
 * read. Sample edits go into the part holding the sample, and swap times are kept in m_savedSwaps
 * and set into m_working whenever they are used. On OK with changes, the recording may be cut at a
 * lap, and m_working is then copied into the entry's recording.
 */
#include "entryedit/DlgMonitorData.h"

#include "calendar/CalendarIds.h"
#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "entryedit/DlgHrmDialogs.h"
#include "entryedit/DlgViewHrmSamples.h"
#include "equipment/VMonitor.h"
#include "equipment/VTraining.h"
#include "log/VEntry.h"
#include "log/VEntryList.h"
#include "log/VHrAnalysis.h"
#include "ui/DlgViewTextStrings.h"

namespace monitor_data_detail {

// The value-store key of the sample list's column widths.
constexpr WORD kStoreKey = 2005;

// The order matches the subitem cases of OnSampleText; the widths are kept in m_pValues under
// kStoreKey.
const ListColumnInfo kSampleColumns[] = {
    {"#", LVCFMT_LEFT, 40, "Data index"},
    {"Time", LVCFMT_LEFT, 55, "Time from start"},
    {"HR", LVCFMT_RIGHT, 30, "Heart rate"},
    {"Dst", LVCFMT_RIGHT, 50, "Distance from start"},
    {"Alt", LVCFMT_RIGHT, 50, "Altitude"},
    {"Cad", LVCFMT_RIGHT, 40, "Cadence"},
    {"Power", LVCFMT_RIGHT, 50, "Power"},
    {nullptr, 0, 0, nullptr},
};

// The second target zone must have both limits for swap times to mean anything.
constexpr int kSwapZone = 1;

} // namespace monitor_data_detail

using namespace monitor_data_detail;

IMPLEMENT_DYNAMIC(DlgMonitorData, CDialog)

BEGIN_MESSAGE_MAP(DlgMonitorData, CDialog)
    ON_WM_DESTROY()
    ON_BN_CLICKED(IDC_MONDATA_DOWNLOAD, OnDownload)
    ON_BN_CLICKED(IDC_MONDATA_EDIT, OnEdit)
    ON_BN_CLICKED(IDC_MONDATA_CLEAR, OnClear)
    ON_BN_CLICKED(IDC_MONDATA_VIEW, OnView)
    ON_BN_CLICKED(IDC_MONDATA_FILES, OnFileList)
    ON_BN_CLICKED(IDC_MONDATA_SWAPTIMES, OnSwaptimes)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_MONDATA_SAMPLES, OnSampleText)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_MONDATA_SAMPLES, OnSampleChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_MONDATA_SAMPLES, OnSampleDoubleClick)
END_MESSAGE_MAP()

DlgMonitorData::DlgMonitorData(CWnd* parent) : CDialog(IDD_MONITOR_DATA, parent) {}

DlgMonitorData::~DlgMonitorData() = default;

void DlgMonitorData::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MONDATA_SAMPLES, m_samples);
    DDX_Control(pDX, IDC_MONDATA_STATUS, m_status);
}

// A stored recording becomes the single first part, and its correction, flags, swap list and
// revision are kept for later downloads and for OK. Without one, the dialog starts a download at
// once.
BOOL DlgMonitorData::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_helpButton.Attach(this, IDD_MONITOR_DATA);
    m_samples.SetupColumns(kSampleColumns, m_pValues, kStoreKey, LIST_WIDTH_KEY);
    m_status.SetFontUnderline(TRUE).SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    if (m_pEntry->TestFlag(VEntry::FlagHrmRecording)) {
        // Monitor files still to be read are read first, so the list shows their samples.
        m_pEntry->GetHrmData(TRUE);
        const VHrExtMonitorData& stored = m_pEntry->GetHrmRecording();
        m_bHasData = TRUE;
        auto part = std::make_unique<VHrExtMonitorData>();
        part->CopyFrom(stored);
        m_parts.push_back(std::move(part));
        m_fCorrection = stored.GetCorrectionFactor();
        m_working.TakeFlags(stored);
        m_savedSwaps.Copy(stored.GetSwapList());
        m_savedRevision = stored.GetRevision();
        Refresh();
    } else {
        Refresh();
        OnDownload();
    }
    return TRUE;
}

void DlgMonitorData::OnDestroy()
{
    // Widths are saved while the list still exists.
    m_samples.SaveColumnWidths(m_pValues, kStoreKey, LIST_WIDTH_KEY);
    CDialog::OnDestroy();
}

void DlgMonitorData::DeleteParts() { m_parts.clear(); }

// TRUE when any part keeps its samples in files only.
BOOL DlgMonitorData::IsLinked() const
{
    for (const auto& part : m_parts)
        if (part->TestFlag(VHrMonitorData::flagSamplesInFilesOnly))
            return TRUE;
    return FALSE;
}

void DlgMonitorData::Refresh()
{
    FillSampleList();
    ShowStatus();
    EnableButtons();
}

// The working set is cleared and rebuilt from the parts on every call, so changes made only in
// m_working are lost here. Each item's data is its sample index, and a selection past the new end
// falls to -1. Without data, the list empties and m_working is left as it was.
void DlgMonitorData::FillSampleList()
{
    m_samples.DeleteAllItems();
    if (!m_bHasData)
        return;
    m_working.ClearData();
    for (const auto& part : m_parts)
        m_working.Append(*part);
    for (int i = 0; i < m_working.GetSampleCount(); ++i)
        m_samples.SetItemData(m_samples.InsertItem(i, LPSTR_TEXTCALLBACK), (DWORD_PTR)i);
    if (m_nSelected >= 0 && m_samples.SelectItemByData((const void*)(INT_PTR)m_nSelected) < 0)
        m_nSelected = -1;
}

// "Corrected" reflects the monitor's present correction for the entry's bike, not the factor
// stored with the recording.
void DlgMonitorData::ShowStatus()
{
    CString text;
    text.Format("%d samples", m_samples.GetItemCount());
    const WORD bike = m_pEntry->GetObjectId(ObjectTypeBike);
    if (m_pMonitor && m_pMonitor->GetCorrection(bike, FALSE) > 0)
        text += ", corrected";
    if (m_working.TestFlag(VHrMonitorData::flagSamplesInFilesOnly)) {
        CString files;
        files.Format(", link to %d file(s)", m_working.GetFileCount());
        text += files;
    }
    m_status.SetText(text);
}

void DlgMonitorData::EnableButtons()
{
    const BOOL linked = m_bHasData && IsLinked();
    int lower = 0, upper = 0;
    // Swap times need zone data and the second target zone with both limits above 0.
    const BOOL swapZone = VHrAnalysis::GetTargetZone(m_working, kSwapZone, lower, upper) && lower > 0 && upper > 0;
    GetDlgItem(IDC_MONDATA_DOWNLOAD)->EnableWindow(m_pMonitor && m_pMonitor->GetInterfaceType() != 0);
    GetDlgItem(IDC_MONDATA_CLEAR)->EnableWindow(m_bHasData);
    GetDlgItem(IDC_MONDATA_VIEW)->EnableWindow(m_bHasData);
    GetDlgItem(IDC_MONDATA_FILES)->EnableWindow(m_bHasData);
    // Sample editing is off for linked recordings, since those samples are read from the files
    // again.
    GetDlgItem(IDC_MONDATA_EDIT)->EnableWindow(m_nSelected >= 0 && !linked);
    GetDlgItem(IDC_MONDATA_SWAPTIMES)
        ->EnableWindow(m_bHasData && m_working.TestFlag(VHrMonitorData::flagZones) && swapZone);
    GetDlgItem(IDOK)->EnableWindow(m_bDataChanged);
}

// Walks every entry list from sport 1, skipping entries marked without HRM data or without a
// recording, and compares each file name as an exact string.
BOOL DlgMonitorData::IsFileUsedByEntries(const CString& file) const
{
    for (int sport = 1; sport < m_nEntryLists; ++sport) {
        const VEntryList* list = m_ppEntryLists ? m_ppEntryLists[sport] : nullptr;
        for (POSITION pos = list ? list->GetHeadPosition() : nullptr; pos;) {
            const VEntry* entry = VEntryList::EntryAt(list->GetNext(pos));
            if (entry->TestFlag(VEntry::FlagNoHrmData) || !entry->TestFlag(VEntry::FlagHrmRecording))
                continue;
            const VHrExtMonitorData& recording = entry->GetHrmRecording();
            for (int i = 0; i < recording.GetFileCount(); ++i)
                if (recording.GetFileName(i) == file)
                    return TRUE;
        }
    }
    return FALSE;
}

// Inserts the part before the first part that starts later, keeping the list sorted: starts 10:00
// and 12:00 take 11:00 between them. An equal start returns FALSE and leaves the part with the
// caller.
BOOL DlgMonitorData::AddPart(std::unique_ptr<VHrExtMonitorData>& part)
{
    auto at = m_parts.begin();
    for (; at != m_parts.end(); ++at) {
        if ((*at)->GetStart() == part->GetStart())
            return FALSE;
        if ((*at)->GetStart() > part->GetStart())
            break;
    }
    m_parts.insert(at, std::move(part));
    return TRUE;
}

void DlgMonitorData::OnDownload()
{
    // If the user keeps the current data, the download is added to it as another part.
    if (m_bHasData && KiroApp().MessageBox1(IDS_CONFIRM_DELETE, "current data", MB_YESNO | MB_ICONQUESTION) == IDYES) {
        DeleteParts();
        m_working.ClearData();
        m_bHasData = FALSE;
        m_bDataChanged = TRUE;
        m_nSelected = -1;
        Refresh();
    }
    if (!m_pMonitor || m_pMonitor->GetInterfaceType() == 0)
        return;
    // A saved entry with a recording reuses its stored factor so new parts match it; otherwise the
    // monitor's correction for the bike applies.
    const float correction = m_pEntry->GetID() != 0 && m_pEntry->TestFlag(VEntry::FlagHrmRecording)
                                 ? m_fCorrection
                                 : m_pMonitor->GetCorrection(m_pEntry->GetObjectId(ObjectTypeBike), FALSE);
    // Once any part is linked, new parts are linked too.
    const BOOL link = m_bLinkFiles || (m_bHasData && IsLinked());
    auto part = std::make_unique<VHrExtMonitorData>();
    part->SetCorrectionFactor(correction);
    // Any result other than 1 ends the download without a message; data cleared above stays
    // cleared.
    if (part->ReadMonitorData(m_pMonitor->GetInterfaceType(), TRUE, link) != 1)
        return;
    const CString file = part->GetFileName(0);
    if (IsFileUsedByEntries(file)) {
        AfxMessageBox("Fil allerede i bruk fra f\xC3\xB8r", MB_OK);
        return;
    }
    if (!AddPart(part)) {
        KiroApp().MessageBox1(IDS_HRM_FILE_LOADED, file, MB_ICONWARNING);
        return;
    }
    m_bHasData = TRUE;
    m_bDataChanged = TRUE;
    Refresh();
}

// The sample's values and channel flags go to the sample dialog, and the result is written into
// the part that holds the sample. Example: parts of 300 and 200 samples and index 350 give the
// second part, position 50.
void DlgMonitorData::OnEdit()
{
    if (m_nSelected < 0 || m_nSelected >= m_working.GetSampleCount())
        return;
    const int index = m_nSelected;
    DlgEditHrmSample dialog(this);
    dialog.m_nSample = index + 1;
    dialog.m_nHeartRate = m_working.GetHeartRate(index);
    dialog.m_fDistance = m_working.GetDistance(index);
    dialog.m_nAltitude = m_working.GetAltitude(index);
    dialog.m_nCadence = m_working.GetCadence(index);
    dialog.m_fPower = m_working.GetPower(index);
    dialog.m_fTemperature = m_working.GetTemperature(index);
    dialog.m_bDistance = m_working.TestFlag(VHrMonitorData::flagDistance);
    dialog.m_bCadence = m_working.TestFlag(VHrMonitorData::flagCadence);
    dialog.m_bAltitude = m_working.TestFlag(VHrMonitorData::flagAltitude);
    dialog.m_bPower = m_working.TestFlag(VHrMonitorData::flagPower);
    dialog.m_bTemperature = m_working.TestFlag(VHrMonitorData::flagTemperature);
    if (dialog.DoModal() != IDOK)
        return;
    // The working set is rebuilt from the parts, so the sample changes in the part that holds it.
    int first = 0;
    for (const auto& part : m_parts) {
        const int count = part->GetSampleCount();
        if (index < first + count) {
            const int at = index - first;
            part->SetHeartRate(at, (WORD)dialog.m_nHeartRate);
            part->SetDistance(at, dialog.m_fDistance);
            part->SetAltitude(at, dialog.m_nAltitude);
            part->SetCadence(at, (WORD)dialog.m_nCadence);
            part->SetPower(at, dialog.m_fPower);
            part->SetTemperature(at, dialog.m_fTemperature);
            break;
        }
        first += count;
    }
    m_bDataChanged = TRUE;
    Refresh();
}

void DlgMonitorData::OnClear()
{
    const UINT ask = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
    // MB_DEFBUTTON2 makes No the default answer.
    if (KiroApp().MessageBox1(IDS_CONFIRM_DELETE, "loaded HR monitor data", ask) != IDYES)
        return;
    DeleteParts();
    m_working.ClearData();
    m_bDataChanged = TRUE;
    m_bHasData = FALSE;
    m_nSelected = -1;
    Refresh();
}

void DlgMonitorData::OnView()
{
    DlgViewHrmSamples view(this);
    // The viewer reads the combined samples of all parts.
    view.m_pData = &m_working;
    view.DoModal();
}

void DlgMonitorData::OnFileList()
{
    DlgViewTextStrings dialog(this);
    dialog.m_strCaption = "Loaded HRM files";
    dialog.m_strLabel = "Filenames";
    for (int i = 0; i < m_working.GetFileCount(); ++i) {
        CString line;
        line.Format("%d: %s", i + 1, m_working.GetFileName(i).GetString());
        dialog.m_lines.Add(line);
    }
    dialog.DoModal();
}

void DlgMonitorData::OnSwaptimes()
{
    // The swap dialog reads and writes m_working, which loses its swap list on rebuilds, so the
    // kept list is set first and, after a change, copied back.
    m_working.SetSwapList(m_savedSwaps);
    DlgMonitorSwaptimes dialog(this);
    dialog.m_pData = &m_working;
    dialog.m_bLinked = m_working.TestFlag(VHrMonitorData::flagSamplesInFilesOnly);
    dialog.DoModal();
    if (!dialog.m_bChanged)
        return;
    m_bDataChanged = TRUE;
    m_savedSwaps.Copy(m_working.GetSwapList());
    EnableButtons();
}

void DlgMonitorData::OnSampleText(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    const int index = (int)info->item.lParam;
    if (!(info->item.mask & LVIF_TEXT) || index < 0 || index >= m_working.GetSampleCount())
        return;
    CString text;
    switch (info->item.iSubItem) {
    case 0: text.Format("%d", index + 1); break;
    // Time from start is index times the sample interval: index 12 at 5 s gives 60 s.
    case 1: text = FormatTime(index * m_working.GetSampleInterval(), TRUE, TRUE); break;
    case 2: text.Format("%d", m_working.GetHeartRate(index)); break;
    case 3: text.Format("%.2f", m_working.GetDistance(index)); break;
    case 4: text.Format("%d", m_working.GetAltitude(index)); break;
    case 5: text.Format("%d", m_working.GetCadence(index)); break;
    case 6: text.Format("%.1f", m_working.GetPower(index)); break;
    default: break;
    }
    info->item.pszText = m_samples.KeepDisplayText(text);
}

void DlgMonitorData::OnSampleChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_samples.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    if (m_samples.IsSelecting())
        return;
    m_nSelected = m_samples.GetSelectedCount() > 0 && m_samples.GetFocusItem() >= 0
                      ? (int)(INT_PTR)m_samples.GetFocusedObject()
                      : -1;
    EnableButtons();
}

void DlgMonitorData::OnSampleDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    // As "Edit...": the samples of a recording kept in linked files are read from those files
    // again, so an edit of them would be lost.
    if (m_nSelected >= 0 && GetDlgItem(IDC_MONDATA_EDIT)->IsWindowEnabled())
        OnEdit();
}

// Runs only with a training, the cut flag and at least one lap. The suggestion is the last lap not
// at the very end: laps at 600, 1200 and 1800 s with a duration of 1800 s suggest lap index 1.
// When one is confirmed, its recovery becomes the rest heart rate and the recording is cut there.
void DlgMonitorData::CheckEndOfTraining()
{
    if (!m_pTraining || !m_working.TestFlag(VHrMonitorData::flagEndOfTrainingCut) || m_working.GetLapCount() == 0)
        return;
    int suggested = -1;
    for (int lap = m_working.GetLapCount() - 1; lap >= 0; --lap)
        if (m_working.GetLap(lap).GetTime() != m_working.GetDuration()) {
            suggested = lap;
            break;
        }
    if (suggested < 0)
        return;
    DlgHrmConfirm dialog(this);
    dialog.m_nSuggestedLap = suggested;
    dialog.m_pData = &m_working;
    dialog.m_nRecoveryTime = m_pTraining->GetRecoveryTime();
    if (dialog.DoModal() != IDOK || dialog.m_nSelectedLap < 0)
        return;
    m_working.SetRestHeartRate(dialog.m_nRecovery);
    m_working.SetFlag(VHrMonitorData::flagRestHeartRate, TRUE);
    VHrAnalysis::CutAtLap(m_working, dialog.m_nSelectedLap);
    m_working.SetFlag(VHrMonitorData::flagCutAtEnd, TRUE);
}

// Without changes the entry is left as it was. Otherwise the old recording is cleared, and one is
// written only when data remains, with a touched revision and the kept swap list; clearing all
// data leaves the entry without a recording.
void DlgMonitorData::OnOK()
{
    if (m_bDataChanged) {
        if (m_pMonitor && m_pMonitor->TestFlag(VMonitor::flagStopAtLastLap))
            CheckEndOfTraining();
        VHrExtMonitorData& recording = m_pEntry->GetHrmRecording();
        if (m_pEntry->TestFlag(VEntry::FlagHrmRecording)) {
            recording.ClearData();
            m_pEntry->SetFlag(VEntry::FlagHrmRecording, FALSE);
        }
        if (m_bHasData) {
            m_savedRevision.Touch();
            m_working.GetRevision() = m_savedRevision;
            m_pEntry->SetFlag(VEntry::FlagHrmRecording, TRUE);
            // What the dialog brings is read; an earlier failure no longer applies.
            m_pEntry->SetFlag(VEntry::FlagHrmLoadFailed, FALSE);
            m_working.SetSwapList(m_savedSwaps);
            recording.CopyFrom(m_working);
        }
    }
    EndDialog(IDOK);
}

// ---- one sample

IMPLEMENT_DYNAMIC(DlgEditHrmSample, CDialog)

DlgEditHrmSample::DlgEditHrmSample(CWnd* parent) : CDialog(IDD_EDIT_HRM_SAMPLE, parent) {}

// Heart rate must be 0–300, altitude −500 to 32000, cadence 0–400. The numeric fields are
// exchanged only for channels the recording has, so absent ones keep the values passed in.
void DlgEditHrmSample::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_SAMPLE_DISTANCE, m_distance);
    DDX_Control(pDX, IDC_SAMPLE_POWER, m_power);
    DDX_Control(pDX, IDC_SAMPLE_TEMPERATURE, m_temperature);
    DDX_Text(pDX, IDC_SAMPLE_HEART_RATE, m_nHeartRate);
    DDV_MinMaxInt(pDX, m_nHeartRate, 0, 300);
    DDX_Text(pDX, IDC_SAMPLE_ALTITUDE, m_nAltitude);
    DDV_MinMaxInt(pDX, m_nAltitude, -500, 32000);
    DDX_Text(pDX, IDC_SAMPLE_CADENCE, m_nCadence);
    DDV_MinMaxInt(pDX, m_nCadence, 0, 400);
    if (m_bDistance)
        DDX_AMSNumeric(pDX, IDC_SAMPLE_DISTANCE, m_fDistance);
    if (m_bPower)
        DDX_AMSNumeric(pDX, IDC_SAMPLE_POWER, m_fPower);
    if (m_bTemperature)
        DDX_AMSNumeric(pDX, IDC_SAMPLE_TEMPERATURE, m_fTemperature);
}

BOOL DlgEditHrmSample::OnInitDialog()
{
    // The numeric edits are set up before the base call, which runs the data exchange. Distance
    // takes two decimals, power and temperature one, and only temperature may be negative.
    for (auto [edit, decimals] : {std::pair{&m_distance, 2}, std::pair{&m_power, 1}, std::pair{&m_temperature, 1}}) {
        edit->SetMaxWholeDigits(9);
        edit->SetMaxDecimalPlaces(decimals);
        edit->AllowNegative(edit == &m_temperature);
        edit->ModifyFlags(0xE000, 0);
    }
    CDialog::OnInitDialog();
    m_helpButton.Attach(this, IDD_EDIT_HRM_SAMPLE);
    CString caption;
    GetWindowText(caption);
    // The caption gets the sample number from 1, as in ": #12".
    if (!caption.IsEmpty()) {
        CString number;
        number.Format(": #%d", m_nSample);
        SetWindowText(caption + number);
    }
    const std::pair<UINT, UINT> kChannels[] = {{IDC_SAMPLE_DISTANCE_LABEL, IDC_SAMPLE_DISTANCE},
                                               {IDC_SAMPLE_ALTITUDE_LABEL, IDC_SAMPLE_ALTITUDE},
                                               {IDC_SAMPLE_CADENCE_LABEL, IDC_SAMPLE_CADENCE},
                                               {IDC_SAMPLE_POWER_LABEL, IDC_SAMPLE_POWER},
                                               {IDC_SAMPLE_TEMPERATURE_LABEL, IDC_SAMPLE_TEMPERATURE}};
    const BOOL present[] = {m_bDistance, m_bAltitude, m_bCadence, m_bPower, m_bTemperature};
    // Each channel's label and field follow its flag; heart rate is always editable.
    for (int i = 0; i < 5; ++i) {
        GetDlgItem(kChannels[i].first)->EnableWindow(present[i]);
        GetDlgItem(kChannels[i].second)->EnableWindow(present[i]);
    }
    return TRUE;
}

void DlgEditHrmSample::OnOK()
{
    // A failed range check leaves the dialog open on the field.
    if (UpdateData(TRUE))
        EndDialog(IDOK);
}
