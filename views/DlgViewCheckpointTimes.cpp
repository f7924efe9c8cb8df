/*
 * Builds the checkpoint-times chart from three choices: a sport tab, one of that sport's trails,
 * and which entries count. There is a tab for each sport whose checkpoint flag is set, and the
 * combo lists only that sport's trails that some entry with passing times used. OnInitDialog
 * restores the sport, the two check boxes and the sport's trail from the value store. Each handler
 * changes one choice and calls Update, which runs Fill to rebuild m_candidates from the current
 * sport's list, scales the axis in minutes and runs Draw. A sport's trail is stored when its tab
 * is left and on OK, so each sport reopens on its own trail.
 */
#include "views/DlgViewCheckpointTimes.h"

#include <algorithm>

#include "core/VValueList.h"
#include "equipment/VTrail.h"
#include "gui/afxdlg.h"
#include "log/VEntryList.h"
#include "views/StatViewIds.h"
#include "views/ViewSports.h"

namespace view_checkpoint_times_detail {

constexpr WORD kCheckpointItemSport = 1;
constexpr WORD kCheckpointItemViewAll = 2;
constexpr WORD kCheckpointItemSingleEot = 3;
// Each sport's trail has its own item, 100 + sport, so sport 3 uses 103 and never meets items 1 to
// 3.
constexpr WORD kCheckpointItemTrail = 100;   // + sport
// The three series hold the maximum, the minimum and the average, in the order Draw writes them.
constexpr short kCheckpointSeries = 3;
// All stored times are seconds; 540 shows as 9 minutes.
constexpr float kCheckpointSecondsPerMinute = 60;
// A candidate's smallest time until one was taken.
constexpr float kCheckpointNoTime = 1.0e32f;

} // namespace view_checkpoint_times_detail

using namespace view_checkpoint_times_detail;

BEGIN_MESSAGE_MAP(DlgViewCheckpointTimes, DlgViewGraph)
    ON_NOTIFY(TCN_SELCHANGE, IDC_CHECKPOINT_TIMES_TABS, OnTabChange)
    ON_CBN_SELCHANGE(IDC_CHECKPOINT_TIMES_TRAIL, OnTrailChange)
    ON_BN_CLICKED(IDC_CHECKPOINT_TIMES_VIEW_ALL, OnViewAll)
    ON_BN_CLICKED(IDC_CHECKPOINT_TIMES_SINGLE_EOT, OnSingleEot)
    ON_BN_CLICKED(IDC_CHECKPOINT_TIMES_SELECT, OnSelect)
END_MESSAGE_MAP()

DlgViewCheckpointTimes::DlgViewCheckpointTimes(CWnd* parent) : DlgViewGraph(IDD_VIEW_CHECKPOINT_TIMES, parent) {}

void DlgViewCheckpointTimes::DoDataExchange(CDataExchange* pDX)
{
    DlgViewGraph::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CHECKPOINT_TIMES_TABS, m_tabs);
    DDX_Control(pDX, IDC_CHECKPOINT_TIMES_TRAIL, m_trailCombo);
    DDX_Control(pDX, IDC_CHECKPOINT_TIMES_COUNT, m_count);
}

BOOL DlgViewCheckpointTimes::OnInitDialog()
{
    DlgViewGraph::OnInitDialog();
    m_help.Attach(this, IDD_VIEW_CHECKPOINT_TIMES);
    if (m_pValues) {
        // Values missing from the store give sport 1 with both boxes checked.
        m_nSport = m_pValues->GetInt(kStoreKey, kCheckpointItemSport, 1);
        m_bViewAll = m_pValues->GetBool(kStoreKey, kCheckpointItemViewAll, TRUE) ? TRUE : FALSE;
        m_bSingleEot = m_pValues->GetBool(kStoreKey, kCheckpointItemSingleEot, TRUE) ? TRUE : FALSE;
    }
    int tabs = 0;
    int firstSport = 0;
    for (int sport = 1; sport <= kSports; ++sport) {
        if (!HasCheckpoints(sport))
            continue;
        // The tab's lParam carries the sport number, so OnTabChange reads the sport straight from
        // the tab.
        m_tabs.InsertItem(TCIF_TEXT | TCIF_PARAM, tabs, ViewSportName(m_pEntryLists, sport), 0, sport);
        if (sport == m_nSport)
            m_tabs.SetCurSel(tabs);
        // firstSport keeps the sport of tab 0 as the fallback below.
        if (tabs++ == 0)
            firstSport = sport;
    }
    // A stored sport without checkpoints got no tab, so the view opens on tab 0; with no tab at
    // all firstSport is 0 and m_nSport stays as stored.
    if (!HasCheckpoints(m_nSport) && firstSport) {
        m_nSport = firstSport;
        m_tabs.SetCurSel(0);
    }
    // The trail is the one last shown for the sport the view opens on.
    m_pTrail = StoredTrail(m_nSport);
    CheckDlgButton(IDC_CHECKPOINT_TIMES_VIEW_ALL, m_bViewAll ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_CHECKPOINT_TIMES_SINGLE_EOT, m_bSingleEot ? BST_CHECKED : BST_UNCHECKED);
    // The selection only counts when "view all" is cleared, so the button is enabled only then.
    GetDlgItem(IDC_CHECKPOINT_TIMES_SELECT)->EnableWindow(!m_bViewAll);
    // Marks must be counted before the combo is filled, because the combo lists only trails with a
    // positive mark.
    CountTrailUses();
    FillTrailCombo();
    m_graph.SetSeriesCount(kCheckpointSeries);
    m_graph.SetChartSetting(46, 1);
    m_graph.SetYAxisScaleMode(2);
    m_graph.SetChartSetting(58, 2);
    m_graph.SetLeftTitle("Minutes");
    Update();
    return TRUE;
}

void DlgViewCheckpointTimes::OnOK()
{
    if (m_pValues) {
        // Only the current sport's trail is written here; the trails of the other sports were
        // written when their tabs were left.
        StoreTrail(m_nSport);
        m_pValues->SetInt(kStoreKey, kCheckpointItemSport, m_nSport);
        m_pValues->SetBool(kStoreKey, kCheckpointItemViewAll, m_bViewAll);
        m_pValues->SetBool(kStoreKey, kCheckpointItemSingleEot, m_bSingleEot);
    }
    EndDialog(IDOK);
}

// ---- sports and trails

BOOL DlgViewCheckpointTimes::HasCheckpoints(int sport) const
{
    // The flag array starts at index 0 while sports start at 1; a missing array or an out-of-range
    // sport gives FALSE.
    return m_pCheckpointFlags && sport >= 1 && sport <= kSports && m_pCheckpointFlags[sport - 1];
}

VTrail* DlgViewCheckpointTimes::StoredTrail(int sport) const
{
    // Item value 0 stands for no trail and skips the lookup.
    const WORD id = m_pValues ? m_pValues->GetWord(kStoreKey, (WORD)(kCheckpointItemTrail + sport), 0) : 0;
    return id && m_pTrails ? m_pTrails->GetByID(id) : nullptr;
}

void DlgViewCheckpointTimes::StoreTrail(int sport)
{
    if (m_pValues)
        m_pValues->SetWord(kStoreKey, (WORD)(kCheckpointItemTrail + sport), m_pTrail ? m_pTrail->GetID() : 0);
}

void DlgViewCheckpointTimes::CountTrailUses()
{
    if (!m_pTrails)
        return;
    // Every mark is reset first so counts from an earlier call are not added to.
    for (POSITION pos = m_pTrails->GetHeadPosition(); pos;)
        VTrailList::TrailAt(m_pTrails->GetNext(pos))->SetMark(0);
    for (int sport = 1; sport <= kSports && m_pEntryLists; ++sport) {
        if (!HasCheckpoints(sport) || !m_pEntryLists[sport])
            continue;
        const VEntryList& entries = *m_pEntryLists[sport];
        for (POSITION pos = entries.GetHeadPosition(); pos;) {
            VEntry* entry = VEntryList::EntryAt(entries.GetNext(pos));
            if (!entry->HasCheckPoints())
                continue;
            // Each entry with passing times adds one to its trail's mark; an id without a trail in
            // the list is skipped.
            if (VTrail* trail = m_pTrails->GetByID(entry->GetObjectId(ObjectTypeTrail)))
                trail->SetMark(trail->GetMark() + 1);
        }
    }
}

void DlgViewCheckpointTimes::FillTrailCombo()
{
    m_trailCombo.ResetContent();
    for (POSITION pos = m_pTrails ? m_pTrails->GetHeadPosition() : nullptr; pos;) {
        VTrail* trail = VTrailList::TrailAt(m_pTrails->GetNext(pos));
        // Only trails of the current sport with at least one counted use are listed.
        if (trail->GetSport() != m_nSport || trail->GetMark() <= 0)
            continue;
        const int item = m_trailCombo.AddString(trail->GetName());
        m_trailCombo.SetItemDataPtr(item, trail);
        // When m_pTrail is null or not listed, the combo is left with no selection and Fill draws
        // nothing.
        if (trail == m_pTrail)
            m_trailCombo.SetCurSel(item);
    }
}

// ---- handlers

void DlgViewCheckpointTimes::OnTabChange(NMHDR*, LRESULT* pResult)
{
    *pResult = 0;
    TCITEM item = {};
    item.mask = TCIF_PARAM;
    if (!m_tabs.GetItem(m_tabs.GetCurSel(), &item))
        return;
    // StoreTrail writes under m_nSport, so it must run before the sport changes.
    StoreTrail(m_nSport);
    m_nSport = (int)item.lParam;
    m_pTrail = StoredTrail(m_nSport);
    FillTrailCombo();
    Update();
}

void DlgViewCheckpointTimes::OnTrailChange()
{
    const int item = m_trailCombo.GetCurSel();
    if (item == CB_ERR)
        return;
    m_pTrail = static_cast<VTrail*>(m_trailCombo.GetItemDataPtr(item));
    Update();
}

void DlgViewCheckpointTimes::OnViewAll()
{
    m_bViewAll = IsDlgButtonChecked(IDC_CHECKPOINT_TIMES_VIEW_ALL) ? TRUE : FALSE;
    GetDlgItem(IDC_CHECKPOINT_TIMES_SELECT)->EnableWindow(!m_bViewAll);
    Update();
}

void DlgViewCheckpointTimes::OnSingleEot()
{
    m_bSingleEot = IsDlgButtonChecked(IDC_CHECKPOINT_TIMES_SINGLE_EOT) ? TRUE : FALSE;
    Update();
}

void DlgViewCheckpointTimes::OnSelect()
{
    // The selection dialog is locked to the current sport; any result but IDOK leaves the view
    // unchanged.
    if (!m_pfnSelectEntries || m_pfnSelectEntries(m_pDocument, m_nSport, TRUE) != IDOK)
        return;
    if (m_pRestoreFlags)
        m_pRestoreFlags[m_nSport] = TRUE;
    Update();
}

// ---- filling and drawing

int DlgViewCheckpointTimes::Fill()
{
    m_candidates.DeleteAll();
    m_nEntries = 0;
    const VEntryList* entries = m_pEntryLists && m_nSport >= 1 && m_nSport <= kSports ? m_pEntryLists[m_nSport] : nullptr;
    if (!m_pTrail || !entries)
        return 0;
    m_candidates.SetTrailId(m_pTrail->GetID());
    // The count AddEntries returns is the one shown in the "training entries included" text.
    m_nEntries = m_candidates.AddEntries(*entries, !m_bViewAll, TRUE, m_bSingleEot);
    // A checkpoint nobody passed with a time has nothing to draw.
    for (POSITION pos = m_candidates.GetHeadPosition(); pos;) {
        // The position is kept before GetNext moves pos on, so the current candidate can be
        // removed while the walk goes on from the next one.
        const POSITION at = pos;
        VCheckPoint* candidate = VCheckPointList::CheckPointAt(m_candidates.GetNext(pos));
        if (candidate->GetMaximum() <= 0) {
            m_candidates.RemoveAt(at);
            // The candidate is deleted after it is unlinked from the list.
            delete candidate;
        }
    }
    return (int)m_candidates.GetCount();
}

void DlgViewCheckpointTimes::Update()
{
    CWaitCursor wait;
    m_graph.SetClearData(CHART_CLEAR_VALUES);
    if (Fill() == 0) {
        m_graph.SetAction(CHART_BLANK);
        m_count.SetText("No data");
        return;
    }
    CString text;
    text.Format("%d training entr%s included", m_nEntries, m_nEntries == 1 ? "y" : "ies");
    m_count.SetText(text);
    float max = 0;
    // min starts at the no-time value so the first candidate's minimum replaces it.
    float min = kCheckpointNoTime;
    for (POSITION pos = m_candidates.GetHeadPosition(); pos;) {
        const VCheckPoint* candidate = VCheckPointList::CheckPointAt(m_candidates.GetNext(pos));
        max = std::max(max, candidate->GetMaximum());
        min = std::min(min, candidate->GetMinimum());
    }
    // Bounds go to the axis in minutes; a maximum of 900 s and a minimum of 300 s give 15 and 5.
    ScaleYAxis(max / kCheckpointSecondsPerMinute, min / kCheckpointSecondsPerMinute);
    Draw();
}

void DlgViewCheckpointTimes::Draw()
{
    m_graph.SetAction(CHART_HOLD);
    // Each series has one point for each candidate.
    m_graph.SetPointCount((short)m_candidates.GetCount());
    m_graph.SetCurrentSeries(1);
    m_graph.SetCurrentPoint(1);
    // Three runs of values, each going on at point 1 of the next series as the control moves on.
    for (int series = 1; series <= kCheckpointSeries; ++series) {
        for (POSITION pos = m_candidates.GetHeadPosition(); pos;) {
            const VCheckPoint* candidate = VCheckPointList::CheckPointAt(m_candidates.GetNext(pos));
            float value = candidate->GetAverage();
            // Series 1 gets the maximum, series 2 the minimum (0 where none was taken), series 3
            // the average.
            if (series == 1)
                value = candidate->GetMaximum();
            else if (series == 2)
                value = candidate->GetMinimum() >= kCheckpointNoTime ? 0 : candidate->GetMinimum();
            m_graph.SetDataValue(value / kCheckpointSecondsPerMinute);
        }
    }
    // Labels start again at point 1 so they line up with the candidates in list order.
    m_graph.SetCurrentPoint(1);
    for (POSITION pos = m_candidates.GetHeadPosition(); pos;)
        m_graph.SetPointLabel(VCheckPointList::CheckPointAt(m_candidates.GetNext(pos))->GetName());
    // The chart is drawn only after every value and label is set under the hold set at the start.
    m_graph.SetAction(CHART_DRAW);
}
