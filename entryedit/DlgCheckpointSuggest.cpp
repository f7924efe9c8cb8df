/*
 * Matches each lap of the entry's heart-rate recording with a checkpoint of its trail, using
 * statistics gathered from earlier entries on the same trail, and lists the matches. The caller
 * sets m_pSetup, m_pTrail, m_pEntry and m_pEntries before the dialog opens, because OnInitDialog
 * runs the analysis straight away and dereferences them without checks. m_checkpoints, m_times and
 * m_scores are parallel vectors indexed by lap. The list rows carry a lap index as item data, and
 * OnGetDispInfo builds each cell's text from those vectors on demand. OnOK finally copies the
 * chosen times into the entry's checkpoints.
 */
#include "entryedit/DlgCheckpointSuggest.h"

#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "core/VTimeParser.h"
#include "entryedit/CheckpointIds.h"
#include "equipment/VCheckPointStat.h"
#include "equipment/VTrail.h"
#include "equipment/XCheckpointTrace.h"
#include "log/VEntry.h"
#include "log/VHrAnalysis.h"
#include "log/VHrExtMonitorData.h"

BEGIN_MESSAGE_MAP(DlgCheckpointSuggest, CDialog)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_CHECKPOINTS_LIST, OnGetDispInfo)
END_MESSAGE_MAP()

namespace checkpoint_suggest_detail {

// The trace detail level used when the profile names no level.
constexpr int kDefaultTraceLevel = 3;
// The trace of a run appended to an earlier one starts after this many empty lines.
constexpr int kAppendGap = 7;
// The width of the line of '%' characters that opens each trace run.
constexpr int kRuleWidth = 78;

// The zero-width row ends the table; the tooltip loop in OnInitDialog stops on it.
const ListColumnInfo kColumns[] = {
    {"#", LVCFMT_LEFT, 30, "Checkpoint number"},
    {"Name", LVCFMT_LEFT, 120, "The checkpoint name"},
    {"Dst.", LVCFMT_RIGHT, 50, "Distance from start"},
    {"Time", LVCFMT_RIGHT, 60, "Passing time"},
    {"Alt.", LVCFMT_RIGHT, 50, "Altitude"},
    {"d.alt", LVCFMT_RIGHT, 50, "Altitude difference from trail checkpoint"},
    {"Score", LVCFMT_RIGHT, 70, "Score"},
    {nullptr, 0, 0, nullptr},
};

} // namespace checkpoint_suggest_detail

namespace csd = checkpoint_suggest_detail;

DlgCheckpointSuggest::DlgCheckpointSuggest(CWnd* parent) : CDialog(IDD_CHECKPOINT_SUGGEST, parent) {}

CString DlgCheckpointSuggest::LapTimeText(float seconds)
{
    // Truncates to whole seconds, so 3725.9 becomes 3725 and is shown as "01:02:05".
    const int whole = (int)seconds;
    CString text;
    text.Format("%02.2d:%02.2d:%02.2d", whole / 3600, whole / 60 % 60, whole % 60);
    return text;
}

void DlgCheckpointSuggest::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CHECKPOINTS_LIST, m_list);
}

BOOL DlgCheckpointSuggest::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_list.SetupColumns(csd::kColumns, nullptr, 0, 0);
    for (int column = 0; csd::kColumns[column].width > 0; ++column)
        m_list.AddHeaderTip(column, csd::kColumns[column].tooltip);
    // The analysis runs while the dialog opens, so its message boxes appear before the list is
    // shown.
    return AnalyseLaps();
}

void DlgCheckpointSuggest::OpenTrace(XCheckpointTrace& trace) const
{
    auto& app = KiroApp();
    const CString path = app.GetProfileString("Options", "CheckpointFindFile", "");
    // Without a trace file the stream stays closed, and AnalyseLaps then passes no trace to the
    // statistics.
    if (path.IsEmpty())
        return;
    const int mode = (int)app.GetProfileInt("Options", "CheckpointFileMode", 0);
    trace.level = (int)app.GetProfileInt("Options", "CheckpointFileLevel", csd::kDefaultTraceLevel);
    trace.stream.open(path.GetString(), mode != 0 ? afx_ios::out | afx_ios::app : afx_ios::out | afx_ios::trunc);
    if (!trace.stream.is_open())
        return;
    afx_ofstream& out = trace.stream;
    // Only a positive mode writes the gap; a negative mode still appends, but without the blank
    // lines.
    if (mode > 0)
        for (int i = 0; i < csd::kAppendGap; ++i)
            out << "\n";
    out << CString('%', csd::kRuleWidth) << "\n";
    out << "Training date & time : " << m_pEntry->GetDateTime().Format(m_pSetup->GetDisplayDateFormat()) << "\n";
    out << "Trail : " << m_pTrail->GetName() << ", length=" << m_pTrail->GetRawLength() << "\n";
    out << "\n";
    // At level 0 only the header above is written.
    if (!trace.Writes(1))
        return;
    out << "Checkpoints in exercise:\n";
    for (int i = 0; i < m_pData->GetLapCount(); ++i) {
        const float time = m_pData->GetLap(i).GetTime();
        // The relative time is the lap time divided by the exercise time, so 1800 s of a 3600 s
        // ride gives 0.5.
        out << "  Checkpoint " << i + 1 << ": Time=" << LapTimeText(time)
            << ", rel time=" << time / m_pEntry->GetExerciseTime() << "\n";
    }
    out << "\n";
}

BOOL DlgCheckpointSuggest::AnalyseLaps()
{
    m_pData = m_pEntry->GetHrmData(FALSE);
    if (!m_pData) {
        AfxMessageBox("No HRM data available", MB_OK);
        return FALSE;
    }
    if (!m_pData->TestFlag(VHrMonitorData::flagLaps)) {
        AfxMessageBox("No laptime data found in HRM data", MB_OK);
        return FALSE;
    }
    VCheckPointStatList statistics;
    statistics.CollectEntries(*m_pEntries, m_pTrail->GetID());
    // With fewer than kLeastTrainings (4) earlier rides the vectors are not filled, so GetLapCount
    // reports only what an earlier run left, which is nothing on the first run.
    if (statistics.GetTrainingsUsed() < kLeastTrainings) {
        AfxMessageBox("Not enough training entries found using the same trail to make suggestions", MB_OK);
        return FALSE;
    }
    const int laps = m_pData->GetLapCount();
    // Every lap gets a slot marked "none", so the indices stay equal to lap numbers even when a
    // lap finds no match.
    m_checkpoints.assign(laps, nullptr);
    m_times.assign(laps, -1);
    m_scores.assign(laps, -1);

    XCheckpointTrace trace;
    OpenTrace(trace);
    XCheckpointTrace* tracing = trace.stream.is_open() ? &trace : nullptr;
    const float exerciseTime = m_pEntry->GetExerciseTime();
    const CObList& points = m_pEntry->GetCheckPoints();
    for (int i = 0; i < laps; ++i) {
        const float time = m_pData->GetLap(i).GetTime();
        if (tracing)
            trace.stream << "Checking lap " << i + 1 << ", time=" << LapTimeText(time) << "\n";
        // A lap with no fitting statistic keeps its "none" slot.
        VCheckPointStat* best = statistics.FindBestCheckPoint(tracing, time, exerciseTime, FALSE);
        if (!best)
            continue;
        best->SetUsed(1);
        VTrailCheckPoint* point = nullptr;
        // The entry's checkpoint is found by name; the first one with an equal name is used. If no
        // name matches, the lap is skipped, although the statistic has already been marked as
        // used.
        for (POSITION pos = points.GetHeadPosition(); pos && !point;) {
            VTrailCheckPoint* candidate = VTrail::CheckPointAt(points.GetNext(pos));
            if (candidate->GetName() == best->GetName())
                point = candidate;
        }
        if (!point)
            continue;
        // A checkpoint marks one lap only: the last one it fits.
        for (int earlier = 0; earlier < i; ++earlier) {
            // Example: if laps 2 and 5 both fit the checkpoint "Top", lap 2 is cleared here and
            // lap 5 keeps it.
            if (m_checkpoints[earlier] != point)
                continue;
            m_checkpoints[earlier] = nullptr;
            m_times[earlier] = m_scores[earlier] = -1;
            if (trace.Writes(3))
                trace.stream << "  Old checkpoint removed from list at index " << earlier << "\n";
        }
        m_checkpoints[i] = point;
        m_times[i] = time;
        m_scores[i] = best->GetScore();
    }
    // When no lap found a checkpoint, no message appears, yet the method still returns TRUE and
    // the list stays empty.
    int found = 0;
    for (const VTrailCheckPoint* point : m_checkpoints)
        found += point != nullptr;
    if (found > 0) {
        FillList();
        CString text;
        text.Format("%d checkpoints found", found);
        AfxMessageBox(text, MB_OK);
    }
    trace.stream.close();
    return TRUE;
}

void DlgCheckpointSuggest::FillList()
{
    m_list.DeleteAllItems();
    int row = 0;
    for (int lap = 0; lap < (int)m_checkpoints.size(); ++lap) {
        if (!m_checkpoints[lap])
            continue;
        // Only matched laps get rows, so a row's position differs from its lap whenever an earlier
        // lap found nothing; the item data keeps the lap index.
        const int item = m_list.InsertItem(row++, LPSTR_TEXTCALLBACK);
        m_list.SetItemData(item, (DWORD_PTR)lap);
    }
}

void DlgCheckpointSuggest::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    if (!(info->item.mask & LVIF_TEXT))
        return;
    const int lap = (int)m_list.GetItemData(info->item.iItem);
    const VTrailCheckPoint* point = m_checkpoints[(size_t)lap];
    const float time = m_times[(size_t)lap];
    const BOOL altitudes = m_pData->TestFlag(VHrMonitorData::flagAltitude);
    // The altitude is read from the recording at the lap's time, and only when the recording has
    // altitudes.
    const int altitude = altitudes ? VHrAnalysis::GetAltitudeAt(*m_pData, time) : 0;
    CString text;
    switch (info->item.iSubItem) {
    // This column numbers the rows (position + 1), not the laps.
    case 0: text.Format("%d", info->item.iItem + 1); break;
    case 1: text = point->GetName(); break;
    case 2: text.Format("%.2f", point->GetRawDistance()); break;
    case 3: {
        VTimeParser parser;
        parser.SetSeconds(time);
        text = parser.Format();
        break;
    }
    case 4:
        text = "n/a";
        if (altitudes)
            text.Format("%d", altitude);
        break;
    case 5:
        text = "n/a";
        if (altitudes)
            text.Format("%+d", (int)(altitude - point->GetRawAltitude()));
        break;
    // The score is shown as (1 − score) in percent, so a score of 0.25 shows " 75.000 %".
    default: text.Format("%7.3f %%", (1 - m_scores[(size_t)lap]) * 100); break;
    }
    info->item.pszText = m_list.KeepDisplayText(text);
}

void DlgCheckpointSuggest::OnOK()
{
    // Only laps that have a checkpoint and a positive time write, in lap order.
    for (size_t lap = 0; lap < m_checkpoints.size(); ++lap)
        if (m_checkpoints[lap] && m_times[lap] > 0)
            m_checkpoints[lap]->SetTime(m_times[lap]);
    CDialog::OnOK();
}
