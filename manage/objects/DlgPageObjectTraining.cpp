/*
 * Edits two object types on two pages: a training with its target zones, and a weightlifting type.
 * On the training page, the fields reach the training only when the page is left, and OnKillActive
 * refuses to let it go while the goal shares are invalid. Zone edits, by contrast, change the
 * training's zone array at once. The zone list shows zone pointers as item data, with its text
 * given by callback. FillList rebuilds the list after every change and resets m_pZone and m_nZone.
 * UpdateButtons derives every button state from m_pZone, m_nZone, m_bEditMode, m_bLowSet and
 * m_bHighSet. The weightlifting page refuses to be left while a maximum count is below its
 * minimum.
 */
#include "manage/objects/DlgPageObjectTraining.h"

#include <algorithm>
#include <climits>

#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "equipment/VTraining.h"
#include "gui/afxcmn.h"
#include "log/VPersonal.h"
#include "manage/objects/ObjectPageFields.h"
#include "manage/objects/ObjectPageIds.h"
#include "manage/objects/ObjectStringIds.h"
#include "ui/UiStringIds.h"
#include "views/DlgTargetZoneAdvisor.h"

IMPLEMENT_DYNCREATE(DlgPageObjectTraining, CKiroPropertyPage)
IMPLEMENT_DYNCREATE(DlgPageObjectWeightlifting, CKiroPropertyPage)

BEGIN_MESSAGE_MAP(DlgPageObjectTraining, CKiroPropertyPage)
    ON_BN_CLICKED(IDC_TRAINING_NO_GOALS, OnGoalSwitch)
    ON_CONTROL_RANGE(EN_CHANGE, IDC_TRAINING_LOW, IDC_TRAINING_HIGH, OnLimitChanged)
    ON_BN_CLICKED(IDC_TRAINING_ADD, OnAddOrUpdate)
    ON_BN_CLICKED(IDC_TRAINING_EDIT, OnEdit)
    ON_BN_CLICKED(IDC_TRAINING_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_TRAINING_MOVE_UP, OnMoveUp)
    ON_BN_CLICKED(IDC_TRAINING_MOVE_DOWN, OnMoveDown)
    ON_BN_CLICKED(IDC_TRAINING_TODAY_FROM, OnTodayFrom)
    ON_BN_CLICKED(IDC_TRAINING_TODAY_TO, OnTodayTo)
    ON_BN_CLICKED(IDC_TRAINING_ADVISOR, OnAdvisor)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_TRAINING_ZONES, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_TRAINING_ZONES, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_TRAINING_ZONES, OnDoubleClick)
END_MESSAGE_MAP()

BEGIN_MESSAGE_MAP(DlgPageObjectWeightlifting, CKiroPropertyPage)
    ON_BN_CLICKED(IDC_WEIGHT_NOT_USED, OnWeightSwitch)
END_MESSAGE_MAP()

namespace training_page_detail {

// One row of goal shares: its name in the messages, its two fields and the type's members.
struct GoalRow {
    const char* name;
    UINT minId;
    UINT maxId;
    float (VTraining::*getMin)() const;
    void (VTraining::*setMin)(float);
    float (VTraining::*getMax)() const;
    void (VTraining::*setMax)(float);
};

// The row order here is the row order of m_goals; in each row, index 0 is the minimum field and
// index 1 the maximum.
const GoalRow kGoalTable[] = {
    {"Time over", IDC_TRAINING_MIN_OVER, IDC_TRAINING_MAX_OVER, &VTraining::GetMinOverZone,
     &VTraining::SetMinOverZone, &VTraining::GetMaxOverZone, &VTraining::SetMaxOverZone},
    {"Time within", IDC_TRAINING_MIN_WITHIN, IDC_TRAINING_MAX_WITHIN, &VTraining::GetMinInZone,
     &VTraining::SetMinInZone, &VTraining::GetMaxInZone, &VTraining::SetMaxInZone},
    {"Time under", IDC_TRAINING_MIN_UNDER, IDC_TRAINING_MAX_UNDER, &VTraining::GetMinUnderZone,
     &VTraining::SetMinUnderZone, &VTraining::GetMaxUnderZone, &VTraining::SetMaxUnderZone},
};

// The goal fields and their labels, which "Disable target zone goals" locks.
const int kGoalControls[] = {
    IDC_TRAINING_MIN_LABEL, IDC_TRAINING_MAX_LABEL, IDC_TRAINING_OVER_LABEL, IDC_TRAINING_MIN_OVER,
    IDC_TRAINING_MAX_OVER, IDC_TRAINING_WITHIN_LABEL, IDC_TRAINING_MIN_WITHIN, IDC_TRAINING_MAX_WITHIN,
    IDC_TRAINING_UNDER_LABEL, IDC_TRAINING_MIN_UNDER, IDC_TRAINING_MAX_UNDER, 0,
};

// The minimum shares must leave some of the training time free.
constexpr double kAllTheTime = 100.0;

// The null entry ends the table. The column order is the sub-item order that the switch in
// OnGetDispInfo uses.
const ListColumnInfo kZoneColumns[] = {
    {"Low TZ", LVCFMT_LEFT, 60, "Low target zone"},
    {"High TZ", LVCFMT_LEFT, 60, "High target zone"},
    {"From", LVCFMT_LEFT, 75, "Valid from date"},
    {"To", LVCFMT_LEFT, 75, "Valid to date"},
    {nullptr, 0, -1, nullptr},
};

// What "Weights not in use" locks.
const int kWeightControls[] = {
    IDC_WEIGHT_MAX_LABEL, IDC_WEIGHT_MIN, IDC_WEIGHT_MAX_UNIT, IDC_WEIGHT_MIN_LABEL, IDC_WEIGHT_MAX, IDC_WEIGHT_MIN_UNIT, 0,
};

// An emptied count field counts as the lowest it takes.
int CountOf(const CRangeEdit& edit) { return std::max(edit.GetValue(), edit.GetMinimum()); }

} // namespace training_page_detail

using namespace training_page_detail;

// ---- DlgPageObjectTraining

DlgPageObjectTraining::DlgPageObjectTraining() : CKiroPropertyPage(IDD_OBJECT_TRAINING) {}

void DlgPageObjectTraining::DoDataExchange(CDataExchange* pDX)
{
    CKiroPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TRAINING_DEVIATION, m_deviation);
    for (int row = 0; row < kGoalRows; ++row) {
        DDX_Control(pDX, kGoalTable[row].minId, m_goals[row][0]);
        DDX_Control(pDX, kGoalTable[row].maxId, m_goals[row][1]);
    }
    DDX_Control(pDX, IDC_TRAINING_ZONES, m_zoneList);
    DDX_Control(pDX, IDC_TRAINING_FROM, m_from);
    DDX_Control(pDX, IDC_TRAINING_TO, m_to);
}

BOOL DlgPageObjectTraining::OnInitDialog()
{
    CKiroPropertyPage::OnInitDialog();
    // The two today buttons are subclassed into bitmap buttons, each with up, down and focus
    // images.
    m_todayFrom.SubclassDlgItem(IDC_TRAINING_TODAY_FROM, this);
    m_todayFrom.LoadBitmaps(IDB_TODAY_UP, IDB_TODAY_DOWN, IDB_TODAY_FOCUS);
    m_todayTo.SubclassDlgItem(IDC_TRAINING_TODAY_TO, this);
    m_todayTo.LoadBitmaps(IDB_TODAY_UP, IDB_TODAY_DOWN, IDB_TODAY_FOCUS);
    m_from.SetDisplayFormat(KiroDateTimeCtrl::PartsAll);
    m_to.SetDisplayFormat(KiroDateTimeCtrl::PartsAll);
    // A zone added without touching the pickers is valid for as long as a new zone is.
    const VHrmData fresh;
    m_from.SetDate(fresh.GetValidFrom());
    m_to.SetDate(fresh.GetValidTo());
    SetUpDecimalField(m_deviation);
    for (auto& row : m_goals) {
        SetUpDecimalField(row[0]);
        SetUpDecimalField(row[1]);
    }
    m_zoneList.SetupColumns(kZoneColumns, nullptr, 0, LIST_WIDTH_KEY);
    // No limit has been typed yet, so m_bLowSet and m_bHighSet are false and UpdateButtons leaves
    // Add disabled.
    FillList();
    UpdateButtons();
    return TRUE;
}

BOOL DlgPageObjectTraining::OnSetActive()
{
    CKiroPropertyPage::OnSetActive();
    if (!m_pTraining)
        return TRUE;
    // The value goes in as signed (TRUE), so a negative stored value shows with its sign despite
    // the UINT cast.
    SetDlgItemInt(IDC_TRAINING_RECOVERY, (UINT)m_pTraining->GetRecoveryTime(), TRUE);
    SetDlgItemInt(IDC_TRAINING_AVERAGE, (UINT)m_pTraining->GetAverageRate(), TRUE);
    m_deviation.SetDouble(m_pTraining->GetDeviation());
    CheckDlgButton(IDC_TRAINING_NO_GOALS, m_pTraining->IsZoneGoalDisabled() ? BST_CHECKED : BST_UNCHECKED);
    // The lock follows the box just set. The stored shares are shown below even while they are
    // locked.
    ApplyGoalSwitch();
    for (int row = 0; row < kGoalRows; ++row) {
        const GoalRow& goal = kGoalTable[row];
        m_goals[row][0].SetDouble((m_pTraining->*goal.getMin)());
        m_goals[row][1].SetDouble((m_pTraining->*goal.getMax)());
    }
    return TRUE;
}

// This reads the check box, not the stored flag, so a click not yet saved counts.
BOOL DlgPageObjectTraining::GoalsDisabled() const { return IsDlgButtonChecked(IDC_TRAINING_NO_GOALS) == BST_CHECKED; }

void DlgPageObjectTraining::ApplyGoalSwitch()
{
    EnableDlgItemRange(this, kGoalControls, IDC_TRAINING_MIN_LABEL, IDC_TRAINING_MAX_UNDER, !GoalsDisabled());
}

void DlgPageObjectTraining::OnGoalSwitch() { ApplyGoalSwitch(); }

// The first row whose maximum is below its minimum is reported by name, and its minimum field gets
// focus. After that, the minimums must add up to less than 100: 30 + 40 + 30 is refused, 30 + 40 +
// 29.9 passes. Maximums are not summed.
BOOL DlgPageObjectTraining::CheckGoals()
{
    double minimums = 0;
    for (int row = 0; row < kGoalRows; ++row) {
        const double minimum = m_goals[row][0].GetDouble();
        if (m_goals[row][1].GetDouble() < minimum) {
            KiroApp().MessageBox1(IDS_MAX_BELOW_MIN, kGoalTable[row].name, MB_ICONWARNING);
            FocusItem(kGoalTable[row].minId);
            return FALSE;
        }
        minimums += minimum;
    }
    if (minimums >= kAllTheTime) {
        KiroApp().MessageBox1(IDS_MIN_SHARES_TOO_HIGH, "", MB_ICONWARNING);
        FocusItem(IDC_TRAINING_MIN_OVER);
        return FALSE;
    }
    return TRUE;
}

BOOL DlgPageObjectTraining::OnKillActive()
{
    CKiroPropertyPage::OnKillActive();
    if (!m_pTraining)
        return TRUE;
    const BOOL goalsDisabled = GoalsDisabled();
    // Every check runs before any setter, so a refused leave changes nothing in the training.
    if (!goalsDisabled && !CheckGoals())
        return FALSE;
    // The type keeps both in an int; an emptied field stores 0.
    int recovery = 0, average = 0;
    // Any int is accepted; ReadFieldInRange's own refusal also keeps the page open.
    if (!ReadFieldInRange(IDC_TRAINING_RECOVERY, "Recovery time", INT_MIN, INT_MAX, &recovery) ||
        !ReadFieldInRange(IDC_TRAINING_AVERAGE, "Average rate", INT_MIN, INT_MAX, &average))
        return FALSE;
    m_pTraining->SetRecoveryTime(recovery);
    m_pTraining->SetAverageRate(average);
    m_pTraining->SetDeviation((float)m_deviation.GetDouble());
    m_pTraining->SetZoneGoalDisabled(goalsDisabled ? 1 : 0);
    // Disabled goals keep the shares stored before.
    if (!goalsDisabled) {
        for (int row = 0; row < kGoalRows; ++row) {
            const GoalRow& goal = kGoalTable[row];
            (m_pTraining->*goal.setMin)((float)m_goals[row][0].GetDouble());
            (m_pTraining->*goal.setMax)((float)m_goals[row][1].GetDouble());
        }
    }
    return TRUE;
}

// ---- the target zones

void DlgPageObjectTraining::FillList()
{
    // The items point into the training's zone array, so the list must be rebuilt after any change
    // to that array. Otherwise a deleted zone would stay as a pointer in an item.
    m_zoneList.DeleteAllItems();
    m_pZone = nullptr;
    m_nZone = -1;
    if (!m_pTraining)
        return;
    const VHrmArray& zones = m_pTraining->GetZones();
    for (INT_PTR i = 0; i < zones.GetSize(); ++i)
        m_zoneList.InsertItem(LVIF_TEXT | LVIF_PARAM, (int)i, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)zones.GetAt(i));
}

// Add needs both limits set to positive numbers. Up needs m_nZone > 0; Down needs m_nZone < count
// − 1, so with 3 zones and m_nZone 2 only Up is enabled. The list is locked during an edit so the
// selection cannot change under the update.
void DlgPageObjectTraining::UpdateButtons()
{
    const int count = m_pTraining ? (int)m_pTraining->GetZones().GetSize() : 0;
    const BOOL selected = m_pZone != nullptr;
    SetDlgItemText(IDC_TRAINING_ADD, m_bEditMode ? "&Update" : "&Add");
    SetDlgItemText(IDC_TRAINING_EDIT, m_bEditMode ? "Cancel edit" : "Edit");
    m_zoneList.EnableWindow(!m_bEditMode);
    GetDlgItem(IDC_TRAINING_ADD)->EnableWindow(m_bLowSet && m_bHighSet);
    GetDlgItem(IDC_TRAINING_EDIT)->EnableWindow(selected || m_bEditMode);
    const BOOL movable = selected && !m_bEditMode;
    GetDlgItem(IDC_TRAINING_DELETE)->EnableWindow(movable);
    GetDlgItem(IDC_TRAINING_MOVE_UP)->EnableWindow(movable && m_nZone > 0);
    GetDlgItem(IDC_TRAINING_MOVE_DOWN)->EnableWindow(movable && m_nZone < count - 1);
}

// Runs on each change of either limit field. The unsigned read makes an empty field, "-5" or "0"
// count as not set.
void DlgPageObjectTraining::OnLimitChanged(UINT id)
{
    BOOL number = FALSE;
    const UINT value = GetDlgItemInt(id, &number, FALSE);
    (id == IDC_TRAINING_LOW ? m_bLowSet : m_bHighSet) = number && value > 0;
    UpdateButtons();
}

// Columns 0 and 1 show GetLimit(TRUE) and GetLimit(FALSE); the dates use the page's setup, falling
// back to the application's.
void DlgPageObjectTraining::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    *result = 0;
    auto* zone = reinterpret_cast<const VHrmData*>(info->item.lParam);
    if (!(info->item.mask & LVIF_TEXT) || !zone)
        return;
    const VSetup* setup = m_pSetup ? m_pSetup : KiroApp().GetSetup();
    CString text;
    switch (info->item.iSubItem) {
    case 0: text.Format("%d", zone->GetLimit(TRUE)); break;
    case 1: text.Format("%d", zone->GetLimit(FALSE)); break;
    case 2: text = zone->GetValidFrom().Format(setup->GetDateFormatString()); break;
    case 3: text = zone->GetValidTo().Format(setup->GetDateFormatString()); break;
    default: return;
    }
    info->item.pszText = m_zoneList.KeepDisplayText(text);
}

void DlgPageObjectTraining::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_zoneList.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    // While IsSelecting reports true, the page keeps m_pZone and m_nZone as they were.
    if (m_zoneList.IsSelecting())
        return;
    const BOOL selected = m_zoneList.GetSelectedCount() > 0;
    m_pZone = selected ? static_cast<VHrmData*>(m_zoneList.GetFocusedObject()) : nullptr;
    m_nZone = selected ? m_zoneList.GetFocusItem() : -1;
    UpdateButtons();
}

// A double click acts as the Edit button, so it also cancels an edit that is under way.
void DlgPageObjectTraining::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    OnEdit();
}

// The read is unsigned. Anything not a number is refused, and so is 70000, which is above 65535. A
// 0 passes here, although Add stays disabled for it.
BOOL DlgPageObjectTraining::ReadLimit(UINT id, WORD& limit)
{
    BOOL number = FALSE;
    const UINT value = GetDlgItemInt(id, &number, FALSE);
    // A limit is a 16-bit number: a larger one would wrap round when stored.
    if (!number || value > 0xFFFF) {
        KiroApp().MessageBox1(IDS_INVALID_VALUE, "", MB_ICONWARNING);
        FocusItem(id);
        return FALSE;
    }
    limit = (WORD)value;
    return TRUE;
}

void DlgPageObjectTraining::ClearLimits()
{
    SetDlgItemText(IDC_TRAINING_LOW, "");
    SetDlgItemText(IDC_TRAINING_HIGH, "");
}

// The checks run in this order: both limits, then crossed limits, then dates. Equal limits and a
// single-day range both pass.
void DlgPageObjectTraining::OnAddOrUpdate()
{
    if (!m_pTraining)
        return;
    WORD low = 0, high = 0;
    if (!ReadLimit(IDC_TRAINING_LOW, low) || !ReadLimit(IDC_TRAINING_HIGH, high))
        return;
    if (high < low) {
        KiroApp().MessageBox1(IDS_ZONE_LIMITS_CROSSED, "", MB_ICONWARNING);
        FocusItem(IDC_TRAINING_LOW);
        return;
    }
    const VDate from(m_from.GetDate()), to(m_to.GetDate());
    if (from > to) {
        KiroApp().MessageBox1(IDS_DATE_MISMATCH, "", MB_ICONWARNING);
        GotoDlgCtrl(&m_from);
        return;
    }
    VHrmArray& zones = m_pTraining->GetZones();
    if (m_bEditMode && m_pZone) {
        // An update may give a zone the limits of another: the rows tell them apart.
        m_pZone->SetLimits(high, low);
        m_pZone->SetValidFrom(from);
        m_pZone->SetValidTo(to);
        m_bEditMode = FALSE;
    } else {
        auto zone = std::make_unique<VHrmData>();
        zone->SetLimits(high, low);
        zone->SetValidFrom(from);
        zone->SetValidTo(to);
        // Only a new zone is checked for a duplicate; on refusal the unique_ptr frees it.
        if (zones.FindZone(*zone) >= 0) {
            KiroApp().MessageBox1(IDS_ZONE_EXISTS, "", MB_ICONWARNING);
            FocusItem(IDC_TRAINING_LOW);
            return;
        }
        // AddZone takes over the zone, so the pointer is released only here.
        zones.AddZone(zone.release());
    }
    // Clearing the limits sends EN_CHANGE, which makes OnLimitChanged reset m_bLowSet and
    // m_bHighSet and disable Add.
    ClearLimits();
    FillList();
    UpdateButtons();
    FocusItem(IDC_TRAINING_LOW);
}

void DlgPageObjectTraining::OnEdit()
{
    // A cancel clears the selection and the limits but leaves the date pickers showing the zone's
    // dates.
    if (m_bEditMode) {
        m_bEditMode = FALSE;
        m_zoneList.EnableWindow(TRUE);
        m_zoneList.SetItemState(-1, 0, LVIS_SELECTED);
        m_pZone = nullptr;
        m_nZone = -1;
        ClearLimits();
    } else if (m_pZone) {
        // Setting the limit fields sends EN_CHANGE, which marks both limits as set and enables
        // Update.
        SetDlgItemInt(IDC_TRAINING_LOW, m_pZone->GetLimit(TRUE), FALSE);
        SetDlgItemInt(IDC_TRAINING_HIGH, m_pZone->GetLimit(FALSE), FALSE);
        m_from.SetDate(m_pZone->GetValidFrom());
        m_to.SetDate(m_pZone->GetValidTo());
        m_bEditMode = TRUE;
    } else {
        return;
    }
    UpdateButtons();
    FocusItem(IDC_TRAINING_LOW);
}

void DlgPageObjectTraining::OnDelete()
{
    if (!m_pTraining || !m_pZone || m_bEditMode)
        return;
    // No is the default button.
    if (KiroApp().MessageBox1(IDS_DELETE_SELECTED, "target zone", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    VHrmArray& zones = m_pTraining->GetZones();
    // FillList must follow, or the list would keep the freed zone's pointer.
    zones.RemoveZoneAt(zones.IndexOf(m_pZone));
    FillList();
    UpdateButtons();
}

void DlgPageObjectTraining::MoveZone(int direction)
{
    if (!m_pTraining || !m_pZone || m_bEditMode)
        return;
    VHrmArray& zones = m_pTraining->GetZones();
    // A direction of −1 moves the zone up and +1 moves it down. FillList then resets the selection
    // record, so another move needs a new selection.
    zones.MoveZoneAt(zones.IndexOf(m_pZone), direction);
    FillList();
    UpdateButtons();
}

void DlgPageObjectTraining::OnMoveUp() { MoveZone(-1); }
void DlgPageObjectTraining::OnMoveDown() { MoveZone(1); }
void DlgPageObjectTraining::OnTodayFrom() { m_from.SetDate(VDate::Today()); }
void DlgPageObjectTraining::OnTodayTo() { m_to.SetDate(VDate::Today()); }

void DlgPageObjectTraining::OnAdvisor()
{
    if (!m_pTraining)
        return;
    if (!m_pPersonal) {
        KiroApp().MessageBox1(IDS_NO_PERSONAL_INFO, "", MB_ICONWARNING);
        return;
    }
    DlgTargetZoneAdvisor advisor(this);
    // The advisor gets its own copy of the zones, and the training's zones are replaced only after
    // OK with a change.
    advisor.SetZones(m_pTraining->GetZones());
    advisor.SetPersonal(m_pPersonal);
    advisor.SetValueList(m_pValues);
    if (advisor.DoModal() != IDOK || !advisor.IsChanged())
        return;
    // The zone being edited is gone with the old set.
    m_pTraining->GetZones().Copy(advisor.GetZones());
    m_bEditMode = FALSE;
    FillList();
    UpdateButtons();
}

// ---- DlgPageObjectWeightlifting

DlgPageObjectWeightlifting::DlgPageObjectWeightlifting() : CKiroPropertyPage(IDD_OBJECT_WEIGHT_TRAINING) {}

void DlgPageObjectWeightlifting::DoDataExchange(CDataExchange* pDX)
{
    CKiroPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_WEIGHT_MAX, m_maxWeight);
    DDX_Control(pDX, IDC_WEIGHT_MIN, m_minWeight);
    DDX_Control(pDX, IDC_WEIGHT_MAX_SETS, m_maxSets);
    DDX_Control(pDX, IDC_WEIGHT_MAX_REPS, m_maxReps);
    DDX_Control(pDX, IDC_WEIGHT_MIN_SETS, m_minSets);
    DDX_Control(pDX, IDC_WEIGHT_MIN_REPS, m_minReps);
}

BOOL DlgPageObjectWeightlifting::OnInitDialog()
{
    CKiroPropertyPage::OnInitDialog();
    SetUpDecimalField(m_maxWeight);
    SetUpDecimalField(m_minWeight);
    // Without a type the units default to metric. Both fields share one unit label.
    const BOOL metric = m_pType ? m_pType->IsMetric() : TRUE;
    const LPCTSTR unit = VSetup::GetUnitNameFor(VSetup::UnitWeight, metric);
    SetDlgItemText(IDC_WEIGHT_MAX_UNIT, unit);
    SetDlgItemText(IDC_WEIGHT_MIN_UNIT, unit);
    // The counts range from 1 to kMaxCount in the edits and the spins alike.
    for (CRangeEdit* edit : {&m_maxSets, &m_maxReps, &m_minSets, &m_minReps})
        edit->SetRange(1, kMaxCount, TRUE);
    for (UINT spin : {IDC_WEIGHT_MAX_SETS_SPIN, IDC_WEIGHT_MAX_REPS_SPIN, IDC_WEIGHT_MIN_SETS_SPIN, IDC_WEIGHT_MIN_REPS_SPIN})
        static_cast<CSpinButtonCtrl*>(GetDlgItem(spin))->SetRange32(1, kMaxCount);
    return TRUE;
}

BOOL DlgPageObjectWeightlifting::OnSetActive()
{
    CKiroPropertyPage::OnSetActive();
    if (!m_pType)
        return TRUE;
    // The type's byte is set while its weights are not in use.
    const BOOL notInUse = m_pType->IsWeightUsed() != 0;
    CheckDlgButton(IDC_WEIGHT_NOT_USED, notInUse ? BST_CHECKED : BST_UNCHECKED);
    ApplyWeightSwitch();
    // While the weights are not in use, the weight fields keep whatever they showed before and are
    // not reloaded.
    if (!notInUse) {
        m_minWeight.SetDouble(m_pType->GetMinWeight());
        m_maxWeight.SetDouble(m_pType->GetMaxWeight());
    }
    m_maxSets.SetValue(m_pType->GetMaxSets());
    m_maxReps.SetValue(m_pType->GetMaxRepetitions());
    m_minSets.SetValue(m_pType->GetMinSets());
    m_minReps.SetValue(m_pType->GetMinRepetitions());
    return TRUE;
}

void DlgPageObjectWeightlifting::ApplyWeightSwitch()
{
    const BOOL notInUse = IsDlgButtonChecked(IDC_WEIGHT_NOT_USED) == BST_CHECKED;
    EnableDlgItemRange(this, kWeightControls, IDC_WEIGHT_MAX_LABEL, IDC_WEIGHT_MIN_UNIT, !notInUse);
}

void DlgPageObjectWeightlifting::OnWeightSwitch() { ApplyWeightSwitch(); }

BOOL DlgPageObjectWeightlifting::OnKillActive()
{
    CKiroPropertyPage::OnKillActive();
    if (!m_pType)
        return TRUE;
    const int maxSets = CountOf(m_maxSets), minSets = CountOf(m_minSets);
    const int maxReps = CountOf(m_maxReps), minReps = CountOf(m_minReps);
    // Sets are checked before reps. Focus goes to the minimum sets field even when the reps are
    // refused. The two weights are not compared.
    const char* refused = maxSets < minSets ? "Sets" : maxReps < minReps ? "Reps" : nullptr;
    if (refused) {
        KiroApp().MessageBox1(IDS_MAX_BELOW_MIN, refused, MB_ICONWARNING);
        FocusItem(IDC_WEIGHT_MIN_SETS);
        return FALSE;
    }
    const BOOL notInUse = IsDlgButtonChecked(IDC_WEIGHT_NOT_USED) == BST_CHECKED;
    m_pType->SetWeightUsed(notInUse ? 1 : 0);
    // Weights are stored only while in use, so turning them off keeps the stored weights.
    if (!notInUse) {
        m_pType->SetMinWeight((float)m_minWeight.GetDouble());
        m_pType->SetMaxWeight((float)m_maxWeight.GetDouble());
    }
    m_pType->SetMaxSets(maxSets);
    m_pType->SetMaxRepetitions(maxReps);
    m_pType->SetMinSets(minSets);
    m_pType->SetMinRepetitions(minReps);
    return TRUE;
}
