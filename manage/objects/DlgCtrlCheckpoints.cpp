/*
 * Shows a trail's checkpoints in a list control that asks for its text on demand, and lets the
 * user create, edit and delete them through a modal editor. Every change goes straight into the
 * borrowed m_pCheckPoints list, which InsertInOrder keeps ordered by distance in one common unit.
 * After each change FillList rebuilds the rows from that list and selects the checkpoint again,
 * and UpdateButtons enables or disables Edit and Delete from m_pSelected. The editor checks the
 * name, checks that the distance is above zero, and converts that distance into the trail's unit
 * before comparing it with the trail length.
 */
#include "manage/objects/DlgCtrlCheckpoints.h"

#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "equipment/TrailUnits.h"
#include "equipment/VTrail.h"
#include "manage/objects/ObjectPageFields.h"
#include "manage/objects/ObjectSheetIds.h"
#include "select/SelectGroupIds.h"

// Header clicks arrive with control id 0, so OnHeaderClick accepts only those whose sender is this
// list's own header.
BEGIN_MESSAGE_MAP(DlgCtrlCheckpoints, CKiroDialog)
    ON_BN_CLICKED(IDC_CHECKPOINT_CREATE, OnCreate)
    ON_BN_CLICKED(IDC_CHECKPOINT_EDIT, OnEdit)
    ON_BN_CLICKED(IDC_CHECKPOINT_DELETE, OnDelete)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_CHECKPOINT_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_CHECKPOINT_LIST, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_CHECKPOINT_LIST, OnDoubleClick)
    ON_NOTIFY(LVN_KEYDOWN, IDC_CHECKPOINT_LIST, OnListKey)
    ON_NOTIFY(HDN_ITEMCLICK, 0, OnHeaderClick)
END_MESSAGE_MAP()

namespace checkpoints_detail {

// These indices follow the row order of kCheckpointColumns and are the subitem numbers that
// OnGetDispInfo and CompareCheckPoints switch on.
enum Column : int { colName, colDistance, colAltitude };

// The all-null row ends the table.
const ListColumnInfo kCheckpointColumns[] = {
    {"Name", LVCFMT_LEFT, 170, "The checkpoint's name (or location)"},
    {"Distance", LVCFMT_RIGHT, 75, "Length from start to the checkpoint"},
    {"Altitude", LVCFMT_RIGHT, 75, "The checkpoint's height above sea level"},
    {nullptr, 0, 0, nullptr},
};

VTrailCheckPoint* CheckPointAt(POSITION pos, CObList& list) { return VTrail::CheckPointAt(list.GetAt(pos)); }

} // namespace checkpoints_detail

using namespace checkpoints_detail;

DlgCtrlCheckpoints::DlgCtrlCheckpoints(CWnd* parent) : CKiroDialog(IDD_TRAIL_CHECKPOINTS, parent) {}

void DlgCtrlCheckpoints::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CHECKPOINT_LIST, m_list);
    DDX_Control(pDX, IDC_CHECKPOINT_COUNT, m_count);
}

// With no settings both unit helpers return TRUE, the same result as a unit setting equal to 1.
BOOL DlgCtrlCheckpoints::UnitKm() const { return !m_pSetup || m_pSetup->GetUnit(VSetup::UnitDistance) == 1; }

BOOL DlgCtrlCheckpoints::UnitMetres() const { return !m_pSetup || m_pSetup->GetUnit(VSetup::UnitHeight) == 1; }

// The trail name, when given, is appended to the dialog's caption; the list gets its columns
// before FillList adds rows.
BOOL DlgCtrlCheckpoints::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    if (!m_strTrailName.IsEmpty()) {
        CString caption;
        GetWindowText(caption);
        SetWindowText(caption + ": " + m_strTrailName);
    }
    m_list.SetupColumns(kCheckpointColumns, nullptr, 0, LIST_WIDTH_KEY);
    FillList();
    UpdateButtons();
    m_count.SetFontUnderline(TRUE).SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    return TRUE;
}

// Each row holds only the checkpoint pointer as item data and LPSTR_TEXTCALLBACK as its text, so
// the list asks OnGetDispInfo for every cell and always shows the checkpoint's current values.
void DlgCtrlCheckpoints::FillList()
{
    m_list.DeleteAllItems();
    int count = 0;
    if (m_pCheckPoints) {
        for (POSITION pos = m_pCheckPoints->GetHeadPosition(); pos; ++count) {
            VTrailCheckPoint* checkPoint = VTrail::CheckPointAt(m_pCheckPoints->GetNext(pos));
            m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, count, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)checkPoint);
        }
    }
    // &m_sort reaches CompareCheckPoints as its info argument, so a rebuilt list keeps the order
    // the user last chose by header click.
    m_list.SortItems(CompareCheckPoints, &m_sort);
    // The selected checkpoint may have been replaced: the last one at its distance takes its place.
    VTrailCheckPoint* reselect = nullptr;
    if (m_pSelected && m_pCheckPoints) {
        for (POSITION pos = m_pCheckPoints->GetHeadPosition(); pos;) {
            VTrailCheckPoint* checkPoint = VTrail::CheckPointAt(m_pCheckPoints->GetNext(pos));
            if (checkPoint->IsSameDistance(*m_pSelected))
                reselect = checkPoint;
        }
    }
    // If SelectItemByData finds no row (a result below 0), the selection is cleared. OnDelete sets
    // m_pSelected to null before calling here, so the scan above never reads a freed checkpoint.
    m_pSelected = reselect && m_list.SelectItemByData(reselect) >= 0 ? reselect : nullptr;
    CString text;
    // For example, a count of 1 gives "1 checkpoint" and a count of 3 gives "3 checkpoints".
    text.Format("%d checkpoint%s", count, count == 1 ? "" : "s");
    m_count.SetText(text);
}

void DlgCtrlCheckpoints::UpdateButtons()
{
    GetDlgItem(IDC_CHECKPOINT_EDIT)->EnableWindow(m_pSelected != nullptr);
    GetDlgItem(IDC_CHECKPOINT_DELETE)->EnableWindow(m_pSelected != nullptr);
}

// Each LPARAM is a checkpoint pointer taken from item data. Distance and altitude are compared
// through GetDistance(TRUE) and GetAltitude(TRUE), one unit for all, so checkpoints that keep
// their own numbers in different units still sort by real position. m_sort starts as {1, TRUE},
// which means ascending by colDistance. The name column and any unknown column fall to the default
// case.
int CALLBACK DlgCtrlCheckpoints::CompareCheckPoints(LPARAM left, LPARAM right, LPARAM info)
{
    const auto* a = reinterpret_cast<const VTrailCheckPoint*>(left);
    const auto* b = reinterpret_cast<const VTrailCheckPoint*>(right);
    const auto* sort = reinterpret_cast<const ListSortInfo*>(info);
    switch (sort->column) {
    case colDistance:
        return ListOrder(a->GetDistance(TRUE), b->GetDistance(TRUE), sort->ascending ? 1 : -1);
    case colAltitude:
        return ListOrder(a->GetAltitude(TRUE), b->GetAltitude(TRUE), sort->ascending ? 1 : -1);
    default:
        return ListOrder(a->GetName(), b->GetName(), sort->ascending ? 1 : -1);
    }
}

// The distance and altitude cells follow the settings' units, so they can differ from the units
// the editor shows for the same checkpoint.
void DlgCtrlCheckpoints::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    const auto* checkPoint = reinterpret_cast<const VTrailCheckPoint*>(info->item.lParam);
    // Requests that want no text, and items without a checkpoint pointer, are left unchanged.
    if (!(info->item.mask & LVIF_TEXT) || !checkPoint)
        return;
    CString text;
    switch (info->item.iSubItem) {
    case colDistance: text = FormatNumber(checkPoint->GetDistance(UnitKm()), -2, FALSE); break;
    case colAltitude: text = FormatNumber(checkPoint->GetAltitude(UnitMetres()), -1, FALSE); break;
    default: text = checkPoint->GetName(); break;
    }
    // The text pointer is read by the list after this handler returns, so it comes from
    // m_list.KeepDisplayText and not from the local CString.
    info->item.pszText = m_list.KeepDisplayText(text);
}

void DlgCtrlCheckpoints::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    // While a selection change is still in progress, m_pSelected and the buttons are left alone
    // until it ends.
    if (m_list.IsSelecting())
        return;
    m_pSelected =
        m_list.GetSelectedCount() > 0 ? static_cast<VTrailCheckPoint*>(m_list.GetFocusedObject()) : nullptr;
    UpdateButtons();
}

void DlgCtrlCheckpoints::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    OnEdit();
}

void DlgCtrlCheckpoints::OnListKey(NMHDR* header, LRESULT* result)
{
    *result = 0;
    const WORD key = reinterpret_cast<NMLVKEYDOWN*>(header)->wVKey;
    // Insert always creates a checkpoint; Delete acts only when a checkpoint is selected.
    if (key == VK_INSERT)
        OnCreate();
    else if (key == VK_DELETE && m_pSelected)
        OnDelete();
}

void DlgCtrlCheckpoints::OnHeaderClick(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* click = reinterpret_cast<NMHEADER*>(header);
    // Only clicks with iButton 0 from this list's own header re-sort the list.
    if (click->hdr.hwndFrom != m_list.GetHeaderWnd() || click->iButton != 0)
        return;
    m_sort.Click(click->iItem);
    m_list.SortItems(CompareCheckPoints, &m_sort);
}

// Precondition: m_pCheckPoints is not null and checkpoint is not already in it. OnCreate and
// OnEdit check the list, and OnEdit removes the checkpoint first.
void DlgCtrlCheckpoints::InsertInOrder(VTrailCheckPoint* checkPoint)
{
    // In one unit, as a checkpoint may keep its distance in units of its own; a checkpoint at the
    // distance of another goes after it.
    const float distance = checkPoint->GetDistance(TRUE);
    for (POSITION pos = m_pCheckPoints->GetHeadPosition(); pos; m_pCheckPoints->GetNext(pos)) {
        // The strict > keeps ties in entry order. Example: with distances 5, 10, 10, 15, a new
        // checkpoint at 10 goes before 15, after both existing 10s.
        if (CheckPointAt(pos, *m_pCheckPoints)->GetDistance(TRUE) > distance) {
            m_pCheckPoints->InsertBefore(pos, checkPoint);
            return;
        }
    }
    m_pCheckPoints->AddTail(checkPoint);
}

// The editor gets the checkpoint only to display it, together with the trail length and whether
// the trail unit is km. The checkpoint is written only after OK, and in its own units. Cancel
// leaves it untouched and returns FALSE.
BOOL DlgCtrlCheckpoints::EditCheckPoint(VTrailCheckPoint* checkPoint)
{
    DlgEditCheckpoint editor(this);
    editor.m_pCheckPoint = checkPoint;
    editor.m_fTrailLength = m_fTrailLength;
    editor.m_bTrailLengthKm = UnitKm();
    if (editor.DoModal() != IDOK)
        return FALSE;
    checkPoint->SetName(editor.m_strName);
    checkPoint->SetDistance(editor.m_fDistance);
    checkPoint->SetAltitude(editor.m_fAltitude);
    return TRUE;
}

// A new checkpoint starts in the units the list shows, so the editor offers those units. If the
// editor is cancelled, the checkpoint is deleted here. Once inserted, it belongs to the trail's
// list.
void DlgCtrlCheckpoints::OnCreate()
{
    if (!m_pCheckPoints)
        return;
    auto* checkPoint = new VTrailCheckPoint;
    checkPoint->SetMetric(UnitKm(), VTrailCheckPoint::whichDistance);
    checkPoint->SetMetric(UnitMetres(), VTrailCheckPoint::whichAltitude);
    if (!EditCheckPoint(checkPoint)) {
        delete checkPoint;
        return;
    }
    InsertInOrder(checkPoint);
    m_pSelected = checkPoint;
    FillList();
    UpdateButtons();
}

// Removing and reinserting the same object lets a changed distance move it to its new place, and
// keeps m_pSelected valid for FillList to select again.
void DlgCtrlCheckpoints::OnEdit()
{
    if (!m_pSelected || !m_pCheckPoints || !EditCheckPoint(m_pSelected))
        return;
    if (POSITION pos = m_pCheckPoints->Find(m_pSelected))
        m_pCheckPoints->RemoveAt(pos);
    InsertInOrder(m_pSelected);
    FillList();
    UpdateButtons();
}

// The checkpoint is taken out of the list and freed. m_pSelected is cleared before FillList so
// that FillList never compares against freed memory.
void DlgCtrlCheckpoints::OnDelete()
{
    if (!m_pSelected || !m_pCheckPoints)
        return;
    if (POSITION pos = m_pCheckPoints->Find(m_pSelected))
        m_pCheckPoints->RemoveAt(pos);
    delete m_pSelected;
    m_pSelected = nullptr;
    FillList();
    UpdateButtons();
}

// ---- DlgEditCheckpoint

DlgEditCheckpoint::DlgEditCheckpoint(CWnd* parent) : CKiroDialog(IDD_EDIT_CHECKPOINT, parent) {}

void DlgEditCheckpoint::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CHECKPOINT_DISTANCE, m_distance);
    DDX_Control(pDX, IDC_CHECKPOINT_ALTITUDE, m_altitude);
    DDX_Control(pDX, IDC_CHECKPOINT_DISTANCE_UNIT, m_distanceUnit);
    DDX_Control(pDX, IDC_CHECKPOINT_ALTITUDE_UNIT, m_altitudeUnit);
}

// The fields show the checkpoint's raw numbers, in its own units, labelled with its own unit
// names; these are the units OnOK hands back. Without a checkpoint the fields stay empty.
BOOL DlgEditCheckpoint::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    SetUpDecimalField(m_distance, 2);
    SetUpDecimalField(m_altitude, 1);
    if (m_pCheckPoint) {
        SetDlgItemText(IDC_CHECKPOINT_NAME, m_pCheckPoint->GetName());
        m_distance.SetDouble(m_pCheckPoint->GetRawDistance());
        m_altitude.SetDouble(m_pCheckPoint->GetRawAltitude());
        m_distanceUnit.SetFontItalic(TRUE).SetText(m_pCheckPoint->GetUnitName(VSetup::UnitDistance));
        m_altitudeUnit.SetFontItalic(TRUE).SetText(m_pCheckPoint->GetUnitName(VSetup::UnitHeight));
    }
    return TRUE;
}

// The checks run in order: name, then distance above zero, then distance within the trail length.
// The first that fails warns, focuses its field and keeps the dialog open. Results are stored only
// after all checks pass.
void DlgEditCheckpoint::OnOK()
{
    CString name;
    GetDlgItemText(IDC_CHECKPOINT_NAME, name);
    const float distance = (float)m_distance.GetDouble();
    if (name.IsEmpty()) {
        KiroApp().MessageBox1(IDS_MUST_HAVE_NAME, "checkpoint", MB_ICONWARNING);
        FocusItem(IDC_CHECKPOINT_NAME);
        return;
    }
    if (distance <= 0) {
        KiroApp().MessageBox1(IDS_CHECKPOINT_NOT_AFTER_START, "", MB_ICONWARNING);
        FocusItem(IDC_CHECKPOINT_DISTANCE);
        return;
    }
    // The checkpoint keeps its own distance unit, which need not be the trail's.
    const BOOL checkPointKm = !m_pCheckPoint || m_pCheckPoint->IsMetric(VTrailCheckPoint::whichDistance);
    const double inTrailUnit = distance * trail_units::DistanceFactor(checkPointKm, m_bTrailLengthKm);
    // A trail length of 0 or less turns off the end-of-trail check.
    if (m_fTrailLength > 0 && inTrailUnit > m_fTrailLength) {
        KiroApp().MessageBox1(IDS_CHECKPOINT_BEYOND_END, "", MB_ICONWARNING);
        FocusItem(IDC_CHECKPOINT_DISTANCE);
        return;
    }
    m_strName = name;
    m_fDistance = distance;
    // The altitude is taken as entered, without any check.
    m_fAltitude = (float)m_altitude.GetDouble();
    CKiroDialog::OnOK();
}
