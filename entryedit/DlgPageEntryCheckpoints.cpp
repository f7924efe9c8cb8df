/*
 * Runs the checkpoint page of the entry sheet. It lists the entry's checkpoints with passing time,
 * distance and altitude, and edits the one focused in the list (m_pCurrent) in three fields, which
 * are stored back when the focus moves or the page is left. An entry without checkpoints takes the
 * trail's on activation and, given a lap recording, matches laps to them by distance. m_lapTable
 * holds, per lap, the checkpoint given that lap's time; the context menu, the Laptime chooser,
 * Suggest, Synchronize and Reset all rewrite it, and each activation checks it again. Leaving
 * requires the fields to store and the passing times to rise.
 */
#include "entryedit/DlgPageEntryCheckpoints.h"

#include <cmath>

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "core/VTimeParser.h"
#include "entryedit/CheckpointIds.h"
#include "entryedit/DlgCheckpointSuggest.h"
#include "equipment/VCheckPointStat.h"
#include "equipment/VTrail.h"
#include "log/VEntry.h"
#include "log/VEntryOptions.h"
#include "log/VHrAnalysis.h"
#include "log/VHrExtMonitorData.h"
#include "select/DlgSelectOnString.h"
#include "ui/UiStringIds.h"

IMPLEMENT_DYNAMIC(DlgPageEntryCheckpoints, CEntryPropertyPage)

BEGIN_MESSAGE_MAP(DlgPageEntryCheckpoints, CEntryPropertyPage)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_CHECKPOINTS_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_CHECKPOINTS_LIST, OnItemChanged)
    ON_NOTIFY(NM_RCLICK, IDC_CHECKPOINTS_LIST, OnRightClick)
    ON_BN_CLICKED(IDC_CHECKPOINTS_LAPTIME, OnSelectLaptime)
    ON_BN_CLICKED(IDC_CHECKPOINTS_SYNCHRONIZE, OnSynchronize)
    ON_BN_CLICKED(IDC_CHECKPOINTS_SUGGEST, OnSuggest)
    ON_BN_CLICKED(IDC_CHECKPOINTS_RESET, OnReset)
    ON_EN_KILLFOCUS(IDC_CHECKPOINTS_TIME, OnTimeLeft)
END_MESSAGE_MAP()

namespace checkpoints_page_detail {

// Used by TrailLengthKm to turn a trail length kept in miles into km.
constexpr float kKmPerMile = 1.609344f;
constexpr float kMetresPerFoot = 0.3048f;
constexpr float kFeetPerMetre = 3.2808399f;
// Laps read as split distances whose sum lies more than this many percent above the entry's
// distance are cumulative after all.
constexpr float kSplitSumTolerance = 2.0f;
// A lap matches a checkpoint when its distance lies within this fraction of the checkpoint's; at
// 0.05 a 10 km checkpoint accepts laps from 9.5 to 10.5 km.
constexpr float kDefaultGamma = 0.05f;
constexpr UINT kNumericFlags = 0xE000;
// Unit kinds of the settings.
constexpr int kUnitDistance = 0;
constexpr int kUnitHeight = 1;

// The row with zero width ends the table and stops the header tip loop in OnInitDialog.
const ListColumnInfo kColumns[] = {
    {"#", LVCFMT_LEFT, 20, "Checkpoint number"},
    {"Name", LVCFMT_LEFT, 120, "The checkpoint name"},
    {"Dst.", LVCFMT_RIGHT, 55, "Distance from start"},
    {"Alt.", LVCFMT_RIGHT, 55, "Altitude"},
    {"Time", LVCFMT_RIGHT, 80, "Passing time"},
    {nullptr, 0, 0, nullptr},
};

// Gives the checkpoint stored at a position of a checkpoint list.
VTrailCheckPoint* At(POSITION pos, const CObList& list) { return VTrail::CheckPointAt(list.GetAt(pos)); }

} // namespace checkpoints_page_detail

namespace cpd = checkpoints_page_detail;

DlgPageEntryCheckpoints::DlgPageEntryCheckpoints() : CEntryPropertyPage(IDD_ENTRY_CHECKPOINTS) {}

DlgPageEntryCheckpoints::~DlgPageEntryCheckpoints() = default;

void DlgPageEntryCheckpoints::DoDataExchange(CDataExchange* pDX)
{
    CEntryPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CHECKPOINTS_LIST, m_list);
    DDX_Control(pDX, IDC_CHECKPOINTS_TIME, m_time);
    DDX_Control(pDX, IDC_CHECKPOINTS_DISTANCE, m_distance);
    DDX_Control(pDX, IDC_CHECKPOINTS_ALTITUDE, m_altitude);
    DDX_Control(pDX, IDC_CHECKPOINTS_COUNT, m_count);
}

// A sport without entry options leaves checkpoints unprotected; when protected, only the passing
// time can be edited.
BOOL DlgPageEntryCheckpoints::ProtectedCheckpoints() const
{
    const VEntryOptions* options = m_pDoc->GetEntryOptionList().GetByID((WORD)m_nSport);
    return options && options->TestFlag(VEntryOptions::FlagProtectCheckpoints);
}

// Gives the entry's recording only when it has laps and is flagged as having them; with
// correctedToo, a recording flagged for corrected lap distances counts as well.
VHrExtMonitorData* DlgPageEntryCheckpoints::LapRecording(BOOL correctedToo) const
{
    VHrExtMonitorData* data = m_pEntry->GetHrmData(FALSE);
    if (!data || data->GetLapCount() == 0)
        return nullptr;
    const BOOL laps = data->TestFlag(VHrMonitorData::flagLaps) ||
                      (correctedToo && data->TestFlag(VHrMonitorData::flagCorrectLapDistances));
    return laps ? data : nullptr;
}

// The trail keeps its length in its own unit; a length of 6.2 miles gives about 9.98 km.
float DlgPageEntryCheckpoints::TrailLengthKm() const
{
    const float length = m_pTrail->GetRawLength();
    return m_pTrail->IsMetricLength() ? length : length * cpd::kKmPerMile;
}

BOOL DlgPageEntryCheckpoints::OnInitDialog()
{
    CEntryPropertyPage::OnInitDialog();
    m_helpButton.Attach(this, IDD_ENTRY_CHECKPOINTS);
    m_count.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    m_list.SetupColumns(cpd::kColumns, nullptr, 0, 0);
    for (int column = 0; cpd::kColumns[column].width > 0; ++column)
        m_list.AddHeaderTip(column, cpd::kColumns[column].tooltip);
    m_time.SetFormat("hh:mm:ss");
    // Two decimals for distance and one for altitude, as the list shows them.
    const std::pair<CAMSNumericEdit*, int> numerics[] = {{&m_distance, 2}, {&m_altitude, 1}};
    for (auto [edit, decimals] : numerics) {
        edit->SetMaxWholeDigits(CAMSNumericEdit::kMaxWholeDigits);
        edit->SetMaxDecimalPlaces(decimals);
        edit->ModifyFlags(cpd::kNumericFlags, 0);
    }
    // Under protection the labels and units are disabled with the fields, and ShowCheckpoint
    // leaves them so.
    if (ProtectedCheckpoints()) {
        for (UINT id : {IDC_CHECKPOINTS_DISTANCE_LABEL, IDC_CHECKPOINTS_DISTANCE, IDC_CHECKPOINTS_DISTANCE_UNIT,
                        IDC_CHECKPOINTS_ALTITUDE_LABEL, IDC_CHECKPOINTS_ALTITUDE, IDC_CHECKPOINTS_ALTITUDE_UNIT})
            GetDlgItem(id)->EnableWindow(FALSE);
    }
    FillCheckpointList();
    return TRUE;
}

BOOL DlgPageEntryCheckpoints::OnSetActive()
{
    // The trail is looked up on every activation, since it may differ from the one found last
    // time.
    m_pTrail = m_pDoc->GetTrailList().GetByID(m_pEntry->GetObjectId(ObjectTypeTrail));
    RebuildLapTable();
    const BOOL trailHas = m_pTrail && !m_pTrail->GetCheckPoints().IsEmpty();
    GetDlgItem(IDC_CHECKPOINTS_SYNCHRONIZE)
        ->EnableWindow(trailHas && !m_pTrail->HasSameCheckPoints(m_pEntry->GetCheckPoints()));
    // Suggest is offered only for an entry whose ID is 0.
    GetDlgItem(IDC_CHECKPOINTS_SUGGEST)->EnableWindow(trailHas && m_pEntry->GetID() == 0);
    // Returning FALSE after the warning keeps the page from being shown.
    if (!trailHas && !m_pEntry->HasCheckPoints()) {
        KiroApp().MessageBox1(IDS_NO_CHECKPOINTS, "", MB_ICONWARNING);
        return FALSE;
    }
    // The trail's checkpoints are copied in with its length in km; laps are matched only when a
    // recording exists, and the Laptime button appears only if the matching built a lap table.
    if (!m_pEntry->HasCheckPoints()) {
        m_pEntry->SetCheckpoints(m_pTrail->GetCheckPoints(), TrailLengthKm());
        if (m_pEntry->GetHrmData(FALSE))
            AssignLapsByDistance();
        if (m_bHasLapTable)
            GetDlgItem(IDC_CHECKPOINTS_LAPTIME)->ShowWindow(SW_SHOW);
    }
    FillCheckpointList();
    EnableLapButton();
    ShowCheckpointCount();
    // The unit captions come from the first checkpoint; the init-statement keeps the list local to
    // this test.
    if (const CObList& points = m_pEntry->GetCheckPoints(); !points.IsEmpty()) {
        const VTrailCheckPoint* first = VTrail::CheckPointAt(points.GetHead());
        SetDlgItemText(IDC_CHECKPOINTS_DISTANCE_UNIT, first->GetUnitName(cpd::kUnitDistance));
        SetDlgItemText(IDC_CHECKPOINTS_ALTITUDE_UNIT, first->GetUnitName(cpd::kUnitHeight));
    }
    return CEntryPropertyPage::OnSetActive();
}

// ---- the list and the fields

void DlgPageEntryCheckpoints::FillCheckpointList()
{
    // No row is focused after the rebuild, so the fields show zeros and are disabled.
    m_list.DeleteAllItems();
    m_pCurrent = nullptr;
    int index = 0;
    const CObList& points = m_pEntry->GetCheckPoints();
    for (POSITION pos = points.GetHeadPosition(); pos; points.GetNext(pos)) {
        const int item = m_list.InsertItem(index++, LPSTR_TEXTCALLBACK);
        m_list.SetItemData(item, (DWORD_PTR)cpd::At(pos, points));
    }
    ShowCheckpoint();
}

void DlgPageEntryCheckpoints::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    if (!(info->item.mask & LVIF_TEXT))
        return;
    // The checkpoint comes from lParam when the notification carries it, else from the item data
    // set in FillCheckpointList.
    const auto* point = reinterpret_cast<const VTrailCheckPoint*>(info->item.lParam
                                                                       ? info->item.lParam
                                                                       : m_list.GetItemData(info->item.iItem));
    CString text;
    switch (info->item.iSubItem) {
    // Rows are numbered from 1; any column past the altitude shows the passing time.
    case 0: text.Format("%d", info->item.iItem + 1); break;
    case 1: text = point->GetName(); break;
    case 2: text.Format("%.2f", point->GetRawDistance()); break;
    case 3: text.Format("%.1f", point->GetRawAltitude()); break;
    default: {
        VTimeParser parser;
        parser.SetSeconds(point->GetTime());
        text = parser.Format();
    }
    }
    // The control reads pszText after this handler returns, so the text must outlive the local
    // CString.
    info->item.pszText = m_list.KeepDisplayText(text);
}

void DlgPageEntryCheckpoints::ShowCheckpoint()
{
    m_time.SetTime(m_pCurrent ? m_pCurrent->GetTime() : 0);
    m_distance.SetDouble(m_pCurrent ? m_pCurrent->GetRawDistance() : 0);
    m_altitude.SetDouble(m_pCurrent ? m_pCurrent->GetRawAltitude() : 0);
    // The fields belong to the checkpoint chosen; without one, what they took would go nowhere.
    const BOOL chosen = m_pCurrent != nullptr;
    m_time.EnableWindow(chosen);
    // Under protection, distance and altitude stay disabled whatever is chosen.
    if (!ProtectedCheckpoints()) {
        m_distance.EnableWindow(chosen);
        m_altitude.EnableWindow(chosen);
    }
}

// TRUE when no checkpoint is chosen. The time is stored first and, under protection, alone. A bad
// field warns, takes the focus and gives FALSE, while values stored before it stay: a negative
// altitude leaves the new time and distance in place.
BOOL DlgPageEntryCheckpoints::StoreCheckpointFields()
{
    if (!m_pCurrent)
        return TRUE;
    auto& app = KiroApp();
    float seconds = 0;
    if (!m_time.GetTime(&seconds)) {
        app.MessageBox1(IDS_ERROR_READING_TIME, "passing", MB_ICONWARNING);
        m_time.SetFocus();
        return FALSE;
    }
    m_pCurrent->SetTime(seconds);
    if (ProtectedCheckpoints())
        return TRUE;
    const double distance = m_distance.GetDouble();
    if (distance < 0) {
        app.MessageBox1(IDS_INVALID_VALUE, "", MB_ICONWARNING);
        m_distance.SetFocus();
        return FALSE;
    }
    m_pCurrent->SetDistance((float)distance);
    const double altitude = m_altitude.GetDouble();
    if (altitude < 0) {
        app.MessageBox1(IDS_INVALID_VALUE, "", MB_ICONWARNING);
        m_altitude.SetFocus();
        return FALSE;
    }
    m_pCurrent->SetAltitude((float)altitude);
    return TRUE;
}

void DlgPageEntryCheckpoints::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    if (m_list.IsSelecting())
        return;
    // A notification that leaves the same checkpoint focused changes nothing.
    auto* focused = static_cast<VTrailCheckPoint*>(m_list.GetFocusedObject());
    if (focused == m_pCurrent)
        return;
    if (!StoreCheckpointFields()) {
        // The checkpoint keeps its row and what was typed for it, with the focus in the field to
        // mend.
        m_list.SelectItemByData(m_pCurrent);
        return;
    }
    m_pCurrent = focused;
    // The rows draw their text by callback, so a redraw shows the values just stored.
    m_list.RedrawWindow();
    EnableLapButton();
    ShowCheckpoint();
}

// The button is shown only once a lap table exists, so without one it is left alone.
void DlgPageEntryCheckpoints::EnableLapButton()
{
    if (!m_bHasLapTable)
        return;
    GetDlgItem(IDC_CHECKPOINTS_LAPTIME)->EnableWindow(m_pCurrent != nullptr);
}

void DlgPageEntryCheckpoints::ShowCheckpointCount()
{
    const int count = (int)m_pEntry->GetCheckPoints().GetCount();
    CString text;
    text.Format("%d checkpoint%s in list", count, count == 1 ? "" : "s");
    m_count.SetText(text);
}

// No warning when the time reads, or when AfxLeaveCheckDue finds no check due for the field.
void DlgPageEntryCheckpoints::OnTimeLeft()
{
    float seconds = 0;
    if (m_time.GetTime(&seconds) || !AfxLeaveCheckDue(&m_time))
        return;
    KiroApp().MessageBox1(IDS_ERROR_READING_TIME, "passing", MB_ICONWARNING);
    m_time.SetFocus();
}

// ---- laps

void DlgPageEntryCheckpoints::AssignLapsByDistance()
{
    VHrExtMonitorData* data = LapRecording(TRUE);
    if (!data)
        return;
    const float gamma = KiroApp().GetProfileFloat("Options", "CheckpointGamma", cpd::kDefaultGamma);
    const int laps = data->GetLapCount();
    // The entry's checkpoints are new: no slot may keep one of those they replaced.
    m_lapTable.assign(laps, nullptr);
    m_bHasLapTable = TRUE;
    const BOOL km = data->TestFlag(VHrMonitorData::flagDistanceMetric);
    // A second lap shorter than the first suggests split distances. Laps of 2.0, 1.9 and 2.1 km
    // sum to 6.0; with an entry of 6.0 km the excess is 0 % and they stay split, with 5.0 km it is
    // 20 %, above 2, so they count as cumulative.
    BOOL split = laps > 1 && data->GetLap(1).GetDistance() < data->GetLap(0).GetDistance();
    if (split) {
        float sum = 0;
        for (int i = 0; i < laps; ++i)
            sum += data->GetLap(i).GetDistance();
        // An entry without a distance cannot tell: the laps count as cumulative.
        const float entryDistance = m_pEntry->GetDistance(km);
        // Only a sum above the entry's distance counts; any sum below it keeps the laps split.
        if (entryDistance <= 0 || (sum - entryDistance) * 100 / entryDistance > cpd::kSplitSumTolerance)
            split = FALSE;
    }
    const BOOL recordedMetres = data->TestFlag(VHrMonitorData::flagAltitudeMetric);
    const CObList& points = m_pEntry->GetCheckPoints();
    // For each checkpoint the laps are scanned from the first, in the recording's distance unit.
    // Split laps add up, cumulative ones give their distance directly; a lap without distance
    // takes the recording's distance at its time, which split laps then carry on from. The first
    // lap in range gives the checkpoint its time and slot.
    for (POSITION pos = points.GetHeadPosition(); pos; points.GetNext(pos)) {
        VTrailCheckPoint* point = cpd::At(pos, points);
        const float target = point->GetDistance(km);
        float d = 0;
        for (int i = 0; i < laps && i < (int)m_lapTable.size(); ++i) {
            const VHrmLapData& lap = data->GetLap(i);
            if (split && lap.GetDistance() > 0)
                d += lap.GetDistance();
            else
                d = lap.GetDistance();
            if (d <= 0)
                d = VHrAnalysis::GetDistanceAt(*data, lap.GetTime(), km);
            // With target 5 km and gamma 0.05 the range is 0.25 km: a lap at 4.8 km matches, one
            // at 4.7 km does not.
            if (std::fabs(target - d) > std::fabs(target * gamma))
                continue;
            point->SetTime(lap.GetTime());
            m_lapTable[i] = point;
            // Only a checkpoint without altitude takes the lap's, converted when units differ: 100
            // ft becomes 30.48 m for a metric checkpoint.
            if (point->GetRawAltitude() <= 0) {
                float altitude = (float)lap.GetAltitude();
                const BOOL pointMetres = point->IsMetric(VTrailCheckPoint::whichAltitude);
                if (!recordedMetres && pointMetres)
                    altitude *= cpd::kMetresPerFoot;
                else if (recordedMetres && !pointMetres)
                    altitude *= cpd::kFeetPerMetre;
                point->SetAltitude(altitude);
            }
            break;
        }
    }
}

// The General page deletes the entry's checkpoints when the trail changes or is reversed, and
// the HRM page may bring a recording with other laps: a slot must neither point at a checkpoint
// that is gone nor stand for a lap the recording no longer has.
void DlgPageEntryCheckpoints::RebuildLapTable()
{
    // The table is kept only when the entry has checkpoints and the size still equals the lap
    // count; otherwise every slot is cleared, with zero slots when no lap recording exists.
    const VHrExtMonitorData* data = LapRecording(TRUE);
    const size_t laps = data ? (size_t)data->GetLapCount() : 0;
    if (!m_pEntry->HasCheckPoints() || m_lapTable.size() != laps)
        m_lapTable.assign(laps, nullptr);
}

// Lap number from 1, the lap time and the assigned checkpoint's name or the not-used mark, joined
// by the separator.
CString DlgPageEntryCheckpoints::LapText(const VHrExtMonitorData& data, int lap, LPCTSTR separator) const
{
    const CString time = DlgCheckpointSuggest::LapTimeText(data.GetLap(lap).GetTime());
    CString text;
    text.Format("%d%s%s%s%s", lap + 1, separator, time.GetString(), separator,
                m_lapTable[lap] ? m_lapTable[lap]->GetName().GetString() : "-- not used --");
    return text;
}

void DlgPageEntryCheckpoints::OnRightClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    const VHrExtMonitorData* data = LapRecording(FALSE);
    if (!m_bHasLapTable || !data || !m_pCurrent)
        return;
    CMenu menu;
    if (!menu.LoadMenu(IDR_CHECKPOINT_LAPS))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    // The resource menu's first item is removed, then one item per lap is appended from
    // ID_CHECKPOINT_LAP_FIRST; m_nLastMenuId ends on the last ID so OnCmdMsg knows the range.
    popup->DeleteMenu(0, MF_BYPOSITION);
    m_nLastMenuId = ID_CHECKPOINT_LAP_FIRST;
    for (int i = 0; i < (int)m_lapTable.size() && i < data->GetLapCount(); ++i) {
        m_nLastMenuId = ID_CHECKPOINT_LAP_FIRST + i;
        popup->AppendMenu(MF_STRING, m_nLastMenuId, LapText(*data, i, ": "));
    }
    CPoint point;
    GetCursorPos(&point);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, point.x, point.y, this);
}

BOOL DlgPageEntryCheckpoints::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // IDs outside the last lap menu go to the base class; inside it, only a CN_COMMAND that is not
    // a handler query assigns the lap, and every such ID counts as handled.
    if (m_nLastMenuId == 0 || nID < ID_CHECKPOINT_LAP_FIRST || nID > m_nLastMenuId)
        return CEntryPropertyPage::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
    if (nCode == CN_COMMAND && !pHandlerInfo)
        SetLapCheckpoint((int)(nID - ID_CHECKPOINT_LAP_FIRST), TRUE);
    return TRUE;
}

// With fromOtherLaps the checkpoint first leaves any other lap, so it keeps a single one. A lap
// index outside the recording or the table is reported as an internal error.
void DlgPageEntryCheckpoints::SetLapCheckpoint(int lap, BOOL fromOtherLaps)
{
    const VHrExtMonitorData* data = m_pEntry->GetHrmData(FALSE);
    if (!data || lap < 0 || lap >= data->GetLapCount() || lap >= (int)m_lapTable.size()) {
        InternalError("DlgPageEntryCheckpoints", "Invalid index", TRUE);
        return;
    }
    if (!m_pCurrent)
        return;
    m_pCurrent->SetTime(data->GetLap(lap).GetTime());
    if (fromOtherLaps)
        for (VTrailCheckPoint*& slot : m_lapTable)
            if (slot == m_pCurrent)
                slot = nullptr;
    m_lapTable[lap] = m_pCurrent;
    UnassignSameDistance(lap);
    FillCheckpointList();
    EnableLapButton();
    ShowCheckpoint();
}

void DlgPageEntryCheckpoints::UnassignSameDistance(int lap)
{
    // Any other slot holding a checkpoint at exactly the same raw distance is cleared, which
    // includes another slot holding this same checkpoint.
    const VTrailCheckPoint* taken = m_lapTable[lap];
    for (int i = 0; i < (int)m_lapTable.size(); ++i)
        if (i != lap && m_lapTable[i] && m_lapTable[i]->GetRawDistance() == taken->GetRawDistance())
            m_lapTable[i] = nullptr;
}

// ---- buttons

void DlgPageEntryCheckpoints::OnSelectLaptime()
{
    const VHrExtMonitorData* data = LapRecording(TRUE);
    if (!data || !m_pCurrent)
        return;
    // The chooser takes a null-terminated array of C strings; lines stays alive so the pointers
    // hold through DoModal. The first chosen index is assigned without clearing other laps first.
    std::vector<CString> lines;
    for (int i = 0; i < (int)m_lapTable.size() && i < data->GetLapCount(); ++i)
        lines.push_back(LapText(*data, i, "\t"));
    std::vector<const char*> texts;
    for (const CString& line : lines)
        texts.push_back(line.GetString());
    texts.push_back(nullptr);
    DlgSelectOnString chooser(this);
    chooser.m_ppStrings = texts.data();
    chooser.m_pszName = "Laptimes";
    chooser.m_bSelectOnPrefix = FALSE;
    if (chooser.DoModal() == IDOK && chooser.m_nCount > 0)
        SetLapCheckpoint(chooser.m_pIndexes[0], FALSE);
}

// The trail's order and checkpoints are rebuilt; each one at the same distance as an entry
// checkpoint is replaced by a copy of that one, so its time and values carry over. The copies made
// here are freed after SetCheckpoints.
void DlgPageEntryCheckpoints::OnSynchronize()
{
    if (!m_pTrail)
        return;
    CObList fresh;
    const CObList& trailPoints = m_pTrail->GetCheckPoints();
    const CObList& entryPoints = m_pEntry->GetCheckPoints();
    for (POSITION pos = trailPoints.GetHeadPosition(); pos; trailPoints.GetNext(pos)) {
        auto* copy = new VTrailCheckPoint(*cpd::At(pos, trailPoints));
        for (POSITION e = entryPoints.GetHeadPosition(); e; entryPoints.GetNext(e))
            if (cpd::At(e, entryPoints)->IsSameDistance(*copy)) {
                *copy = *cpd::At(e, entryPoints);
                break;
            }
        fresh.AddTail(copy);
    }
    // The entry's old checkpoints go; the lap table must not point at them any more.
    std::fill(m_lapTable.begin(), m_lapTable.end(), nullptr);
    m_pCurrent = nullptr;
    m_pEntry->SetCheckpoints(fresh, TrailLengthKm());
    for (POSITION pos = fresh.GetHeadPosition(); pos;)
        delete fresh.GetNext(pos);
    // The entry now follows the trail, so synchronizing again is not offered.
    GetDlgItem(IDC_CHECKPOINTS_SYNCHRONIZE)->EnableWindow(FALSE);
    FillCheckpointList();
    ShowCheckpointCount();
}

void DlgPageEntryCheckpoints::OnSuggest()
{
    VHrExtMonitorData* data = m_pEntry->GetHrmData(FALSE);
    if (!data) {
        AfxMessageBox("No HRM data available", MB_OK);
        return;
    }
    if (!data->TestFlag(VHrMonitorData::flagLaps)) {
        AfxMessageBox("No laptime data found in HRM data", MB_OK);
        return;
    }
    // Suggestions need at least kLeastTrainings entries of this sport on the trail; fewer disables
    // Suggest for the rest of the run.
    const VEntryList* entries = m_pDoc->GetEntryList(m_nSport);
    VCheckPointStatList statistics;
    if (!m_pTrail || !entries ||
        statistics.CollectEntries(*entries, m_pTrail->GetID()) < DlgCheckpointSuggest::kLeastTrainings) {
        GetDlgItem(IDC_CHECKPOINTS_SUGGEST)->EnableWindow(FALSE);
        AfxMessageBox("Not enough training entries found using the same trail to make suggestions", MB_OK);
        return;
    }
    DlgCheckpointSuggest suggestion(this);
    suggestion.m_pSetup = &m_pDoc->GetSetup();
    suggestion.m_pTrail = m_pTrail;
    suggestion.m_pEntry = m_pEntry;
    suggestion.m_pEntries = entries;
    if (suggestion.DoModal() != IDOK)
        return;
    // A table is built first if none exists; all slots are then cleared and filled from the
    // suggestion, up to the smaller of the two lap counts.
    if (!m_bHasLapTable) {
        m_lapTable.assign(data->GetLapCount(), nullptr);
        m_bHasLapTable = TRUE;
        GetDlgItem(IDC_CHECKPOINTS_LAPTIME)->ShowWindow(SW_SHOW);
    }
    std::fill(m_lapTable.begin(), m_lapTable.end(), nullptr);
    for (int lap = 0; lap < suggestion.GetLapCount() && lap < (int)m_lapTable.size(); ++lap)
        m_lapTable[lap] = suggestion.GetLapCheckpoint(lap);
    FillCheckpointList();
    EnableLapButton();
    GetDlgItem(IDC_CHECKPOINTS_SUGGEST)->EnableWindow(FALSE);
}

void DlgPageEntryCheckpoints::OnReset()
{
    // A page that refused to be shown can still be sent the click of its default button.
    auto* sheet = dynamic_cast<CPropertySheet*>(GetParent());
    // m_bCancelling is set in OnQueryCancel, so a click arriving while the sheet cancels does
    // nothing.
    if (m_bCancelling || (sheet && sheet->GetActivePage() != this))
        return;
    auto& app = KiroApp();
    const UINT style = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
    if (app.MessageBoxAsk("Are you sure you want to clear all checkpoint times?", style) != IDYES)
        return;
    // An entry whose ID is not 0 needs a second confirmation.
    if (m_pEntry->GetID() != 0 && app.MessageBoxAsk("The checkpoint times in the training will be erased. OK?", style) != IDYES)
        return;
    const CObList& points = m_pEntry->GetCheckPoints();
    for (POSITION pos = points.GetHeadPosition(); pos; points.GetNext(pos))
        cpd::At(pos, points)->SetTime(0);
    // Cleared times leave no lap assigned, and Suggest is offered again.
    std::fill(m_lapTable.begin(), m_lapTable.end(), nullptr);
    GetDlgItem(IDC_CHECKPOINTS_SUGGEST)->EnableWindow(TRUE);
    FillCheckpointList();
}

// ---- leaving

BOOL DlgPageEntryCheckpoints::CheckPassingTimes()
{
    // A zero time asks whether to go on and is skipped. Others must rise strictly, and a zero does
    // not reset the previous one: 600, 0, 540 fails at the third, since 540 is not above 600.
    auto& app = KiroApp();
    int n = 0;
    float previous = 0;
    const CObList& points = m_pEntry->GetCheckPoints();
    for (POSITION pos = points.GetHeadPosition(); pos; points.GetNext(pos)) {
        const VTrailCheckPoint* point = cpd::At(pos, points);
        CString number;
        number.Format("%d", ++n);
        const float time = point->GetTime();
        if (time == 0) {
            if (app.MessageBox2(IDS_PASSING_TIME_ZERO, number, point->GetName(), MB_YESNO | MB_ICONWARNING) != IDYES)
                return FALSE;
            continue;
        }
        if (time <= previous) {
            app.MessageBox2(IDS_PASSING_TIME_LOWER, number, point->GetName(), MB_ICONWARNING);
            return FALSE;
        }
        previous = time;
    }
    return TRUE;
}

// The fields are stored before the check, so the check sees what was typed.
BOOL DlgPageEntryCheckpoints::OnKillActive()
{
    // A field that cannot be stored keeps the page, so what was typed there is not lost.
    if (!StoreCheckpointFields() || !CheckPassingTimes())
        return FALSE;
    return CEntryPropertyPage::OnKillActive();
}

// OnReset ignores clicks once this flag is set.
BOOL DlgPageEntryCheckpoints::OnQueryCancel()
{
    m_bCancelling = TRUE;
    return CEntryPropertyPage::OnQueryCancel();
}
