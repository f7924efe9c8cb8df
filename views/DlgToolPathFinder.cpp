/*
 * A dialog that finds the trails ridden with chosen bikes whose skill level, distance, gained
 * altitude and time fall in set ranges, lists them in a sortable table, shows statistics for one
 * and runs a report on them. OnInitDialog loads every range, flag and sort from the value store,
 * and OnOK writes them back. OnFind goes through ReadCriteria (chosen bikes, ranges, checks), then
 * FindTrails (check boxes, units, FindPathTrails filling m_found), then FillFoundList. The found
 * list stores only addresses of the rows that m_found holds, so each clearing of m_found is
 * followed by a refill of the list.
 */
#include "views/DlgToolPathFinder.h"

#include <cstring>

#include "core/KiroMath.h"
#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "core/VValueList.h"
#include "equipment/VBike.h"
#include "equipment/VTrail.h"
#include "log/VEntry.h"
#include "log/VEntryList.h"
#include "report/engine/VReportList.h"
#include "report/engine/report_scope.h"
#include "ui/CKiroDialog.h"
#include "ui/DlgViewTextStrings.h"
#include "ui/UiStringIds.h"
#include "views/PathFinderIds.h"

namespace path_finder_dialog_detail {

// The column order must follow the PathBike enum below, whose last member is the count used to
// check a stored sort column.
const ListColumnInfo kPathBikeColumns[] = {
    {"Name", LVCFMT_LEFT, 150, "The name of the object"},
    {"Created", LVCFMT_LEFT, 80, "The creation date for the object"},
    {nullptr, 0, -1, nullptr},
};
// Name, distance and creation date of a found trail, in the order of the PathFound enum.
const ListColumnInfo kPathFoundColumns[] = {
    {"Name", LVCFMT_LEFT, 190, "The name of the object"},
    {"Distance", LVCFMT_RIGHT, 60, "The trails distance"},
    {"Created", LVCFMT_LEFT, 80, "The creation date for the object"},
    {nullptr, 0, -1, nullptr},
};
// PathFoundColumns (3) and PathBikeColumns (2) are the column counts, not columns; OnInitDialog
// resets a stored sort column outside 0 to count minus one.
enum : int { PathFoundName, PathFoundDistance, PathFoundCreated, PathFoundColumns };
enum : int { PathBikeName, PathBikeCreated, PathBikeColumns };

// Skill levels run from 1 to 9 for both the spin buttons and the edits; the stored defaults take
// the two ends, so a first search spans every level.
constexpr int kPathMinSkill = 1;
constexpr int kPathMaxSkill = 9;
// Each of the four numeric edits takes up to 9 whole digits and 1 decimal.
constexpr int kPathWholeDigits = 9;
constexpr int kPathDecimals = 1;
constexpr UINT kPathNumericFlags = 0xE000;
// Fallback ranges when the store holds no value: altitude 100 to 1000 and distance 10 to 100, in
// the units whose names OnInitDialog shows next to the fields.
constexpr float kPathDefaultAltitudeMax = 1000;
constexpr float kPathDefaultAltitudeMin = 100;
constexpr float kPathDefaultDistanceMax = 100;
constexpr float kPathDefaultDistanceMin = 10;
constexpr float kPathDefaultTimeMax = 3600;
constexpr float kPathDefaultTimeMin = 360;
const char* const kPathTimeFormat = "hh:mm:ss";
// Tab stops of the info dialog, lining up the Min, Avg and Max columns after the label.
const int kPathInfoTabStops[] = {100, 140, 180};

// The caption of a control without its mnemonic mark.
CString PathCaptionOf(CWnd* dialog, UINT id)
{
    // Used for warning texts, so a caption such as "&Time" turns into "Time".
    CString caption;
    dialog->GetDlgItemText(id, caption);
    caption.Remove('&');
    return caption;
}

// min, avg and max of a time kind: "%s\t%s\t%s".
CString PathTimeLine(const char* title, const VPathFinder& statistics, int kind)
{
    // The title and the minimum go through Format, then the average and the maximum are appended,
    // each after a tab.
    CString line;
    line.Format("%s\t%s\t", title, (LPCTSTR)FormatTime(statistics.GetValue(kind, VPathFinder::StatMinimum), FALSE, TRUE));
    line += FormatTime(statistics.GetValue(kind, VPathFinder::StatAverage), FALSE, TRUE);
    line += "\t";
    line += FormatTime(statistics.GetValue(kind, VPathFinder::StatMaximum), FALSE, TRUE);
    return line;
}

// The format must hold exactly three floating conversions; the values are cast to double because
// they pass through a variable argument list.
CString PathValueLine(const char* format, const VPathFinder& statistics, int kind)
{
    CString line;
    line.Format(format, (double)statistics.GetValue(kind, VPathFinder::StatMinimum),
                (double)statistics.GetValue(kind, VPathFinder::StatAverage),
                (double)statistics.GetValue(kind, VPathFinder::StatMaximum));
    return line;
}

} // namespace path_finder_dialog_detail

using namespace path_finder_dialog_detail;

// Both lists share OnGetDispInfo, which tells them apart by idFrom; header clicks are taken with
// id 0 and told apart by header window in OnHeaderClick.
BEGIN_MESSAGE_MAP(DlgToolPathFinder, CDialog)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_PATHFINDER_BIKES, OnGetDispInfo)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_PATHFINDER_FOUND, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_PATHFINDER_BIKES, OnBikeChanged)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_PATHFINDER_FOUND, OnFoundChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_PATHFINDER_FOUND, OnFoundDoubleClick)
    ON_NOTIFY(HDN_ITEMCLICK, 0, OnHeaderClick)
    ON_BN_CLICKED(IDC_PATHFINDER_SELECT, OnSelect)
    ON_BN_CLICKED(IDC_PATHFINDER_FIND, OnFind)
    ON_BN_CLICKED(IDC_PATHFINDER_VIEW_INFO, OnViewInfo)
    ON_BN_CLICKED(IDC_PATHFINDER_REPORT, OnReport)
END_MESSAGE_MAP()

DlgToolPathFinder::DlgToolPathFinder(CWnd* parent) : CDialog(IDD_PATHFINDER, parent) {}

DlgToolPathFinder::~DlgToolPathFinder() = default;

void DlgToolPathFinder::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_PATHFINDER_BIKES, m_bikes);
    DDX_Control(pDX, IDC_PATHFINDER_FOUND, m_foundList);
    DDX_Control(pDX, IDC_PATHFINDER_SKILL_MAX, m_skillMax);
    DDX_Control(pDX, IDC_PATHFINDER_SKILL_MIN, m_skillMin);
    DDX_Control(pDX, IDC_PATHFINDER_ALTITUDE_MAX, m_altitudeMax);
    DDX_Control(pDX, IDC_PATHFINDER_ALTITUDE_MIN, m_altitudeMin);
    DDX_Control(pDX, IDC_PATHFINDER_DISTANCE_MAX, m_distanceMax);
    DDX_Control(pDX, IDC_PATHFINDER_DISTANCE_MIN, m_distanceMin);
    DDX_Control(pDX, IDC_PATHFINDER_TIME_MAX, m_timeMax);
    DDX_Control(pDX, IDC_PATHFINDER_TIME_MIN, m_timeMin);
}

// ---- set-up and closing

BOOL DlgToolPathFinder::OnInitDialog()
{
    CDialog::OnInitDialog();
    VValueList dummy;
    // With no store, reads go to an empty local list, so every value falls back to its default.
    VValueList& values = m_pValues ? *m_pValues : dummy;
    constexpr WORD key = PATHFINDER_STORE_KEY;
    // Unit labels are set only when a setup is given; otherwise the dialog template's text stays.
    if (m_pSetup) {
        for (UINT id : {IDC_PATHFINDER_ALTITUDE_MAX_UNIT, IDC_PATHFINDER_ALTITUDE_MIN_UNIT})
            SetDlgItemText(id, m_pSetup->GetUnitName(VSetup::UnitHeight));
        for (UINT id : {IDC_PATHFINDER_DISTANCE_MAX_UNIT, IDC_PATHFINDER_DISTANCE_MIN_UNIT})
            SetDlgItemText(id, m_pSetup->GetUnitName(VSetup::UnitDistance));
    }
    m_bikeSort.ascending = values.GetBool(key, PATHFINDER_ITEM_BIKE_ASCENDING, TRUE);
    m_bikeSort.column = values.GetInt(key, PATHFINDER_ITEM_BIKE_COLUMN, 0);
    m_foundSort.ascending = values.GetBool(key, PATHFINDER_ITEM_FOUND_ASCENDING, TRUE);
    m_foundSort.column = values.GetInt(key, PATHFINDER_ITEM_FOUND_COLUMN, 0);
    // A damaged store must not name a column the lists do not have.
    if (m_bikeSort.column < 0 || m_bikeSort.column >= PathBikeColumns)
        m_bikeSort.column = 0;
    if (m_foundSort.column < 0 || m_foundSort.column >= PathFoundColumns)
        m_foundSort.column = 0;

    m_bikes.SetupTicks();
    m_bikes.SetupColumns(kPathBikeColumns, nullptr, 0, 0);
    // FillBikeList sorts by m_bikeSort, so the stored sort has to be read and checked before this
    // call.
    FillBikeList();

    // The spin buttons and the edits get the same range, so neither lets a value outside 1 to 9
    // through.
    for (UINT spin : {IDC_PATHFINDER_SKILL_MAX_SPIN, IDC_PATHFINDER_SKILL_MIN_SPIN})
        static_cast<CSpinButtonCtrl*>(GetDlgItem(spin))->SetRange32(kPathMinSkill, kPathMaxSkill);
    m_skillMax.SetRange(kPathMinSkill, kPathMaxSkill);
    m_skillMin.SetRange(kPathMinSkill, kPathMaxSkill);
    m_skillMax.SetValue(values.GetInt(key, PATHFINDER_ITEM_SKILL_MAX, kPathMaxSkill));
    m_skillMin.SetValue(values.GetInt(key, PATHFINDER_ITEM_SKILL_MIN, kPathMinSkill));
    // Each entry ties an edit to its store item and fallback, so the four decimal fields are set
    // up the same way in one loop.
    const struct {
        CAMSNumericEdit& edit;
        WORD item;
        float fallback;
    } decimals[] = {
        {m_altitudeMax, PATHFINDER_ITEM_ALTITUDE_MAX, kPathDefaultAltitudeMax},
        {m_altitudeMin, PATHFINDER_ITEM_ALTITUDE_MIN, kPathDefaultAltitudeMin},
        {m_distanceMax, PATHFINDER_ITEM_DISTANCE_MAX, kPathDefaultDistanceMax},
        {m_distanceMin, PATHFINDER_ITEM_DISTANCE_MIN, kPathDefaultDistanceMin},
    };
    for (const auto& d : decimals) {
        d.edit.SetMaxWholeDigits(kPathWholeDigits);
        d.edit.SetMaxDecimalPlaces(kPathDecimals);
        d.edit.ModifyFlags(kPathNumericFlags, 0);
        d.edit.SetDouble(values.GetFloat(key, d.item, d.fallback));
    }
    m_timeMax.SetFormat(kPathTimeFormat);
    m_timeMin.SetFormat(kPathTimeFormat);
    m_timeMax.SetTime(values.GetFloat(key, PATHFINDER_ITEM_TIME_MAX, kPathDefaultTimeMax));
    m_timeMin.SetTime(values.GetFloat(key, PATHFINDER_ITEM_TIME_MIN, kPathDefaultTimeMin));

    // The flags are loaded into members and shown in the controls; FindTrails reads them back from
    // the controls at each search.
    m_bExerciseTime = values.GetBool(key, PATHFINDER_ITEM_EXERCISE_TIME, FALSE);
    m_bSelectedOnly = values.GetBool(key, PATHFINDER_ITEM_SELECTED_ONLY, FALSE);
    m_bObjectProperties = values.GetBool(key, PATHFINDER_ITEM_OBJECT_PROPERTIES, FALSE);
    CheckRadioButton(IDC_PATHFINDER_EXERCISE_TIME, IDC_PATHFINDER_TOTAL_TIME,
                     m_bExerciseTime ? IDC_PATHFINDER_EXERCISE_TIME : IDC_PATHFINDER_TOTAL_TIME);
    CheckDlgButton(IDC_PATHFINDER_SELECTED_ONLY, m_bSelectedOnly ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_PATHFINDER_OBJECT_PROPERTIES, m_bObjectProperties ? BST_CHECKED : BST_UNCHECKED);

    // Column widths of the found list come from the store under LIST_WIDTH_KEY and are saved there
    // by OnOK.
    m_foundList.SetupColumns(kPathFoundColumns, m_pValues, key, LIST_WIDTH_KEY);
    FillFoundList();
    // View info needs a focused found row and Report needs a search, so both start disabled.
    GetDlgItem(IDC_PATHFINDER_VIEW_INFO)->EnableWindow(FALSE);
    GetDlgItem(IDC_PATHFINDER_REPORT)->EnableWindow(FALSE);
    return TRUE;
}

void DlgToolPathFinder::OnOK()
{
    // Times are read first; if either is rejected, the dialog stays open and nothing is stored.
    float maxTime = 0, minTime = 0;
    if (!ReadTimes(&maxTime, &minTime))
        return;
    if (m_pValues) {
        constexpr WORD key = PATHFINDER_STORE_KEY;
        m_pValues->SetInt(key, PATHFINDER_ITEM_SKILL_MAX, m_skillMax.GetValue());
        m_pValues->SetInt(key, PATHFINDER_ITEM_SKILL_MIN, m_skillMin.GetValue());
        m_pValues->SetFloat(key, PATHFINDER_ITEM_ALTITUDE_MAX, (float)m_altitudeMax.GetDouble());
        m_pValues->SetFloat(key, PATHFINDER_ITEM_ALTITUDE_MIN, (float)m_altitudeMin.GetDouble());
        m_pValues->SetFloat(key, PATHFINDER_ITEM_DISTANCE_MAX, (float)m_distanceMax.GetDouble());
        m_pValues->SetFloat(key, PATHFINDER_ITEM_DISTANCE_MIN, (float)m_distanceMin.GetDouble());
        m_pValues->SetFloat(key, PATHFINDER_ITEM_TIME_MAX, maxTime);
        m_pValues->SetFloat(key, PATHFINDER_ITEM_TIME_MIN, minTime);
        // These three flags are the ones last read by a search, or the ones loaded at start when
        // no search ran.
        m_pValues->SetBool(key, PATHFINDER_ITEM_EXERCISE_TIME, m_bExerciseTime);
        m_pValues->SetBool(key, PATHFINDER_ITEM_SELECTED_ONLY, m_bSelectedOnly);
        m_pValues->SetBool(key, PATHFINDER_ITEM_OBJECT_PROPERTIES, m_bObjectProperties);
        m_pValues->SetBool(key, PATHFINDER_ITEM_BIKE_ASCENDING, m_bikeSort.ascending);
        m_pValues->SetInt(key, PATHFINDER_ITEM_BIKE_COLUMN, m_bikeSort.column);
        m_pValues->SetBool(key, PATHFINDER_ITEM_FOUND_ASCENDING, m_foundSort.ascending);
        m_pValues->SetInt(key, PATHFINDER_ITEM_FOUND_COLUMN, m_foundSort.column);
        m_foundList.SaveColumnWidths(m_pValues, key, LIST_WIDTH_KEY);
    }
    CDialog::OnOK();
}

// ---- the lists

void DlgToolPathFinder::FillBikeList()
{
    // Rows go in the document's order with the bike as item data, then the stored sort is applied;
    // the count shown is the number of bikes inserted.
    m_bikes.DeleteAllItems();
    int row = 0;
    if (m_pBikes)
        for (POSITION pos = m_pBikes->GetHeadPosition(); pos;)
            m_bikes.InsertRecord(row++, VBikeList::BikeAt(m_pBikes->GetNext(pos)));
    m_bikes.SortItems(CKiroTickListCtrl::CompareRecords, &m_bikeSort);
    CString count;
    count.Format("%d bike(s)", row);
    SetDlgItemText(IDC_PATHFINDER_BIKE_COUNT, count);
}

void DlgToolPathFinder::FillFoundList()
{
    m_foundList.DeleteAllItems();
    int row = 0;
    for (const auto& found : m_found)
        m_foundList.InsertItem(LVIF_TEXT | LVIF_PARAM, row++, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)found.get());
    m_foundList.SortItems(&DlgToolPathFinder::CompareFound, &m_foundSort);
    CString count;
    count.Format("%d trail(s) found", row);
    SetDlgItemText(IDC_PATHFINDER_TRAIL_COUNT, count);
}

CString DlgToolPathFinder::FoundText(const FoundTrail& row, int column) const
{
    const VTrail& trail = *row.GetTrail();
    switch (column) {
    case PathFoundName: return trail.GetName();
    case PathFoundDistance: {
        CString text;
        // Two decimals, as GetLength(TRUE) gives it.
        text.Format("%.2f", (double)trail.GetLength(TRUE));
        return text;
    }
    case PathFoundCreated: return CKiroTickListCtrl::RecordText(trail, CKiroTickListCtrl::sortCreated, m_pSetup);
    default: return CString();
    }
}

int CALLBACK DlgToolPathFinder::CompareFound(LPARAM left, LPARAM right, LPARAM infoParam)
{
    const auto* info = reinterpret_cast<const ListSortInfo*>(infoParam);
    const VTrail& a = *reinterpret_cast<const FoundTrail*>(left)->GetTrail();
    const VTrail& b = *reinterpret_cast<const FoundTrail*>(right)->GetTrail();
    // direction turns the order around for a descending sort; every column but distance and date
    // orders by name.
    const int direction = info->ascending ? 1 : -1;
    switch (info->column) {
    case PathFoundDistance: return ListOrder(a.GetLength(TRUE), b.GetLength(TRUE), direction);
    case PathFoundCreated: return ListOrder(a.GetCreated(), b.GetCreated(), direction);
    // The result of strcmp is compared against 0, so only its sign decides the order of two names.
    default: return ListOrder(std::strcmp(a.GetName(), b.GetName()), 0, direction);
    }
}

// ---- the search

BOOL DlgToolPathFinder::ReadCriteria(VPathCriteria& criteria)
{
    // The chosen bikes in the order of the document's list.
    criteria.bikeIds.clear();
    if (m_pBikes) {
        // Room for every bike in the document, so the pushes below never reallocate.
        criteria.bikeIds.reserve((size_t)m_pBikes->GetCount() + 1);
        for (POSITION pos = m_pBikes->GetHeadPosition(); pos;) {
            const VBike* bike = VBikeList::BikeAt(m_pBikes->GetNext(pos));
            if (bike->IsSelected())
                criteria.bikeIds.push_back(bike->GetID());
        }
    }
    // All values are copied first and checked afterwards; equal minimum and maximum pass.
    criteria.maxLevel = m_skillMax.GetValue();
    criteria.minLevel = m_skillMin.GetValue();
    criteria.maxDistance = (float)m_distanceMax.GetDouble();
    criteria.minDistance = (float)m_distanceMin.GetDouble();
    criteria.maxAltitude = (float)m_altitudeMax.GetDouble();
    criteria.minAltitude = (float)m_altitudeMin.GetDouble();

    // Shows the warning with its insert, puts the focus on the field at fault and returns FALSE,
    // so each check can end ReadCriteria in one statement.
    const auto refuse = [this](UINT message, LPCTSTR insert, UINT focus) {
        KiroApp().MessageBox1(message, insert, MB_OK | MB_ICONWARNING);
        GetDlgItem(focus)->SetFocus();
        return FALSE;
    };
    // Checks run in this order, and the first failing one alone is reported.
    if (criteria.bikeIds.empty())
        return refuse(IDS_PATHFINDER_NONE_CHOSEN, "bikes", IDC_PATHFINDER_BIKES);
    if (criteria.minLevel > criteria.maxLevel)
        return refuse(IDS_MAX_BELOW_MIN, "Skill level", IDC_PATHFINDER_SKILL_MAX);
    if (criteria.maxDistance < criteria.minDistance)
        return refuse(IDS_MAX_BELOW_MIN, "Distance", IDC_PATHFINDER_DISTANCE_MAX);
    if (criteria.maxAltitude < criteria.minAltitude)
        return refuse(IDS_MAX_BELOW_MIN, "Gained altitude", IDC_PATHFINDER_ALTITUDE_MAX);
    // ReadTimes handles a rejected time itself; here it only ends the reading.
    if (!ReadTimes(&criteria.maxTime, &criteria.minTime))
        return FALSE;
    if (criteria.minTime > criteria.maxTime)
        return refuse(IDS_MAX_BELOW_MIN, PathCaptionOf(this, IDC_PATHFINDER_TIME_GROUP), IDC_PATHFINDER_TIME_MAX);
    return TRUE;
}

// The && stops at a rejected maximum, so the minimum is not read then.
BOOL DlgToolPathFinder::ReadTimes(float* maxTime, float* minTime)
{
    const DialogFieldTools fields;
    return fields.ReadTimeField(this, m_timeMax, IDC_PATHFINDER_TIME_MAX, "maximum", maxTime) &&
           fields.ReadTimeField(this, m_timeMin, IDC_PATHFINDER_TIME_MIN, "minimum", minTime);
}

int DlgToolPathFinder::FindTrails(VPathCriteria& criteria)
{
    // Old results go first, so a search without entries or trails leaves an empty list and returns
    // 0.
    m_found.clear();
    m_bSelectedOnly = IsDlgButtonChecked(IDC_PATHFINDER_SELECTED_ONLY) == BST_CHECKED;
    m_bObjectProperties = IsDlgButtonChecked(IDC_PATHFINDER_OBJECT_PROPERTIES) == BST_CHECKED;
    m_bExerciseTime = IsDlgButtonChecked(IDC_PATHFINDER_EXERCISE_TIME) == BST_CHECKED;
    criteria.selectedOnly = m_bSelectedOnly;
    criteria.usableToday = m_bObjectProperties;
    criteria.useExerciseTime = m_bExerciseTime;
    criteria.noDroppedOut = IsDlgButtonChecked(IDC_PATHFINDER_NO_DROPPED_OUT) == BST_CHECKED;
    // Without a setup both distance and height count as metric.
    criteria.metricDistance = !m_pSetup || m_pSetup->GetUnit(VSetup::UnitDistance);
    criteria.metricHeight = !m_pSetup || m_pSetup->GetUnit(VSetup::UnitHeight);
    // Values are truncated to whole numbers for the log line only.
    KiroApp().Log(LOG_DEBUG, "Searching: skill: %d -> %d, time: %d -> %d\ndst: %d -> %d, alt: %d -> %d",
                  criteria.minLevel, criteria.maxLevel, KiroTruncToInt(criteria.minTime),
                  KiroTruncToInt(criteria.maxTime), KiroTruncToInt(criteria.minDistance),
                  KiroTruncToInt(criteria.maxDistance), KiroTruncToInt(criteria.minAltitude),
                  KiroTruncToInt(criteria.maxAltitude));
    if (!m_pBikingEntries || !m_pTrails)
        return 0;
    return FindPathTrails(*m_pBikingEntries, *m_pTrails, criteria, m_found);
}

void DlgToolPathFinder::OnFind()
{
    VPathCriteria criteria;
    if (!ReadCriteria(criteria))
        return;
    {
        // The wait cursor lasts for the search and the refill alone.
        CWaitCursor wait;
        FindTrails(criteria);
        FillFoundList();
    }
    // The refilled list has no focused row, so View info waits for OnFoundChanged.
    GetDlgItem(IDC_PATHFINDER_VIEW_INFO)->EnableWindow(FALSE);
    // Report needs at least one found trail and at least one report of kReportType.
    const BOOL templates = m_pReports && m_pReports->GetTypeCount(kReportType) > 0;
    GetDlgItem(IDC_PATHFINDER_REPORT)->EnableWindow(!m_found.empty() && templates);
}

// ---- notifications

void DlgToolPathFinder::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    // Only text requests are answered; the list keeps whatever else it asked for.
    if (!(info->item.mask & LVIF_TEXT))
        return;
    const int column = info->item.iSubItem;
    if (header->idFrom == IDC_PATHFINDER_BIKES) {
        const auto* bike = reinterpret_cast<const VBase*>(info->item.lParam);
        // Bike rows carry a record; the Created column shows its date, any other column its name.
        const int kind = column == PathBikeCreated ? CKiroTickListCtrl::sortCreated : CKiroTickListCtrl::sortName;
        info->item.pszText = m_bikes.KeepDisplayText(CKiroTickListCtrl::RecordText(*bike, kind, m_pSetup));
        return;
    }
    info->item.pszText = m_foundList.KeepDisplayText(FoundText(*reinterpret_cast<const FoundTrail*>(info->item.lParam), column));
}

void DlgToolPathFinder::OnBikeChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_bikes.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
}

void DlgToolPathFinder::OnFoundChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_foundList.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    // While TrackSelection reports a selection in progress, the button is left as it is.
    if (m_foundList.IsSelecting())
        return;
    GetDlgItem(IDC_PATHFINDER_VIEW_INFO)->EnableWindow(m_foundList.GetFocusItem() >= 0);
}

void DlgToolPathFinder::OnFoundDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    ShowTrailInfo();
}

void DlgToolPathFinder::OnHeaderClick(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* click = reinterpret_cast<NMHEADER*>(header);
    // Only iButton 0 sorts; clicks with other buttons are ignored.
    if (click->iButton != 0)
        return;
    if (click->hdr.hwndFrom == m_bikes.GetHeaderWnd()) {
        // Click updates the sort state for that column, and the list is sorted again with it.
        m_bikeSort.Click(click->iItem);
        m_bikes.SortItems(CKiroTickListCtrl::CompareRecords, &m_bikeSort);
    } else if (click->hdr.hwndFrom == m_foundList.GetHeaderWnd()) {
        m_foundSort.Click(click->iItem);
        m_foundList.SortItems(&DlgToolPathFinder::CompareFound, &m_foundSort);
    }
}

void DlgToolPathFinder::OnSelect()
{
    // Passes the document, the biking sport and TRUE to the select-entries function, when the
    // caller gave one.
    if (m_pfnSelectEntries)
        m_pfnSelectEntries(m_pDocument, VEntry::SportBiking, TRUE);
}

void DlgToolPathFinder::OnViewInfo() { ShowTrailInfo(); }

void DlgToolPathFinder::ShowTrailInfo()
{
    const auto* row = static_cast<const FoundTrail*>(m_foundList.GetFocusedObject());
    // Both a focused index and its object are needed; either one missing shows nothing.
    if (m_foundList.GetFocusItem() < 0 || !row)
        return;
    const VPathFinder& statistics = row->GetStatistics();
    DlgViewTextStrings info(this);
    info.m_strCaption = "Trail info";
    info.m_strLabel = "&Trail info:";
    // The tab stops line up the rows below: name, column titles, two value lines, two time lines
    // and the entry count.
    info.m_tabStops.assign(std::begin(kPathInfoTabStops), std::end(kPathInfoTabStops));
    info.m_lines.Add(row->GetTrail()->GetName());
    info.m_lines.Add("\tMin\tAvg\tMax");
    info.m_lines.Add(PathValueLine("Distances:\t%5.1f\t%5.1f\t%5.1f", statistics, VPathFinder::KindDistance));
    info.m_lines.Add(PathValueLine("Gained alt.:\t%5.1f\t%5.1f\t%5.1f", statistics, VPathFinder::KindAltitude));
    info.m_lines.Add(PathTimeLine("Exercise time:", statistics, VPathFinder::KindExerciseTime));
    info.m_lines.Add(PathTimeLine("Total time:", statistics, VPathFinder::KindTotalTime));
    CString count;
    count.Format("Entries found:\t%d", statistics.GetCount());
    info.m_lines.Add(count);
    info.DoModal();
}

void DlgToolPathFinder::OnReport()
{
    if (!m_pTrails || !m_pfnCreateReport || m_found.empty())
        return;
    // The report runs on the marked trails: the found ones, for as long as it runs, whatever
    // becomes of it.
    VKeptSelection marks(*m_pTrails, TRUE, 0);
    // Each found trail is marked with SetSelected(1) while marks is alive, so the report created
    // next runs on them.
    for (const auto& found : m_found)
        found->GetTrail()->SetSelected(1);
    m_pfnCreateReport(m_pDocument, kReportType, 0);
}
