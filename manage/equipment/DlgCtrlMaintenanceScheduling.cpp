/*
 * Manages the document's maintenance schedules in a list dialog built on the manage-dialog base.
 * SetDocument borrows the schedule list, the object lists, the settings and the value store from
 * the document. The base then calls RowText, CompareRows and RowImage to fill and sort the rows,
 * and NewRecord, RunEditor and OnInserted to create and edit records. Each schedule's due state is
 * recomputed from every sport's entry list before the editor opens and again after OK. Purge and
 * Check act on the whole list, and OnOK warns when none of the automatic schedule checks is set.
 */
#include "manage/equipment/DlgCtrlMaintenanceScheduling.h"

#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "equipment/VComputer.h"
#include "equipment/VMaintSchedule.h"
#include "equipment/VWheel.h"
#include "manage/equipment/DlgEditMaintenanceScheduling.h"
#include "manage/equipment/EquipmentRows.h"
#include "manage/equipment/MaintObjectLists.h"
#include "manage/equipment/MonitorIds.h"
#include "manage/equipment/SchedulingIds.h"

namespace ctrl_scheduling_detail {

// Column indexes in kColumns order; RowText and CompareRows switch on them, so both must stay in
// step with the table.
enum Column : int { colName, colObject, colType };

// Title, alignment, width and tooltip of each column; the table closes with a null-titled entry.
const ListColumnInfo kColumns[] = {
    {"Name", LVCFMT_LEFT, 180, "The name of the maintenance scheduling object"},
    {"Object", LVCFMT_LEFT, 180, "The object to perform the maintenance on"},
    {"Type", LVCFMT_LEFT, 130, "Scheduling type"},
    {nullptr, 0, -1, nullptr},
};

// Key under which this manager's state sits in the value store; it differs from the types
// manager's 1008 and the tire manager's 1004.
constexpr WORD kStoreKey = 1014;

// Built once by the static lambda on first call and shared by every instance of the dialog.
const ManageSetup& SchedulingSetup()
{
    static const ManageSetup setup = [] {
        ManageSetup s;
        s.listId = IDC_SCHEDULING_LIST;
        s.columns = kColumns;
        s.storeKey = kStoreKey;
        // Rows first come sorted by the watched object's name, descending.
        s.defaultSort.column = colObject;
        s.defaultSort.ascending = FALSE;
        // RowImage returns the schedule's object kind, so the bitmap's images go by kind.
        s.imageBitmap = IDB_MAINTENANCE_KINDS;
        // The editor's OK is no change of the schedule's own record.
        s.touchEdited = FALSE;
        return s;
    }();
    return setup;
}

} // namespace ctrl_scheduling_detail

namespace csd = ctrl_scheduling_detail;

// Only this manager's Purge and Check buttons are routed here; other messages go on to the base's
// map.
BEGIN_MESSAGE_MAP(DlgCtrlMaintenanceScheduling, CKiroManageDialog)
    ON_BN_CLICKED(IDC_SCHEDULING_PURGE, OnPurge)
    ON_BN_CLICKED(IDC_SCHEDULING_CHECK, OnCheck)
END_MESSAGE_MAP()

DlgCtrlMaintenanceScheduling::DlgCtrlMaintenanceScheduling(CWnd* parent)
    : CKiroManageDialog(IDD_MAINT_SCHEDULING, csd::SchedulingSetup(), parent)
{
}

// Must run before the dialog opens, since every pointer set here points into doc; the calendar
// date is copied at this moment and later changes do not reach it.
void DlgCtrlMaintenanceScheduling::SetDocument(CKiroDoc* doc)
{
    m_pDoc = doc;
    // The same document, passed as a CDocument to the check function behind Check.
    m_pCheckDocument = doc;
    m_pSchedules = &doc->GetMaintScheduleList();
    m_pMaintTypes = &doc->GetMaintTypeList();
    // Fills one list per maintenance object kind for ObjectOf and the editor.
    GetMaintObjectLists(*doc, m_pObjectLists);
    m_pValues = &doc->GetValueList();
    m_pSetup = &doc->GetSetup();
    m_dateCurrent = doc->GetCurrentDate();
}

VBaseList* DlgCtrlMaintenanceScheduling::GetManagedList() const { return m_pSchedules; }

// A missing settings object counts as checking off, so the warnings in OnInserted and OnOK still
// appear.
BOOL DlgCtrlMaintenanceScheduling::IsCheckingOn() const
{
    return m_pSetup && (m_pSetup->IsOption(VSetup::OptCheckScheduleOnLoad) ||
                        m_pSetup->IsOption(VSetup::OptCheckScheduleOnAdd) ||
                        m_pSetup->IsOption(VSetup::OptCheckScheduleOnSave));
}

const VBaseName* DlgCtrlMaintenanceScheduling::ObjectOf(const VMaintSchedule& schedule) const
{
    return equipment_rows::MaintObjectOf(m_pObjectLists, schedule.GetObjectKind(), schedule.GetObjectID());
}

// ---- rows

int DlgCtrlMaintenanceScheduling::RowImage(const VBase& record) const
{
    // The object kind doubles as the index into the maintenance-kinds bitmap.
    return static_cast<const VMaintSchedule&>(record).GetObjectKind();
}

CString DlgCtrlMaintenanceScheduling::RowText(const VBase& record, int column) const
{
    const auto& schedule = static_cast<const VMaintSchedule&>(record);
    switch (column) {
    case csd::colName: return schedule.GetName();
    case csd::colObject: {
        const VBaseName* object = ObjectOf(schedule);
        // A schedule whose object no longer exists shows an empty cell.
        return object ? object->GetName() : CString();
    }
    case csd::colType: return equipment_rows::SchedulingTypeText(schedule.GetType());
    default: return CString();
    }
}

// An object that is gone sorts as an empty name.
int DlgCtrlMaintenanceScheduling::CompareRows(const VBase& first, const VBase& second, int column) const
{
    const auto& a = static_cast<const VMaintSchedule&>(first);
    const auto& b = static_cast<const VMaintSchedule&>(second);
    switch (column) {
    case csd::colName: return equipment_rows::CompareNames(a.GetName(), b.GetName());
    // Object and Type compare the displayed text, so the sort order matches what the rows show.
    case csd::colObject: return equipment_rows::CompareNames(RowText(a, column), RowText(b, column));
    case csd::colType: return equipment_rows::CompareNames(RowText(a, column), RowText(b, column));
    default: return 0;
    }
}

// Example: with 3 schedules and 2 selected the text is "3 maintenance scheduling entries, 2
// selected"; with 1 schedule and none selected it is "1 maintenance scheduling entry".
CString DlgCtrlMaintenanceScheduling::CountText() const
{
    const int count = GetRecordCount();
    CString text;
    text.Format("%d maintenance scheduling entr%s", count, count == 1 ? "y" : "ies");
    const int selected = GetList().GetSelectedCount();
    if (selected > 0) {
        CString chosen;
        chosen.Format(", %d selected", selected);
        text += chosen;
    }
    return text;
}

// Copy and Edit take one schedule: not while several rows are selected.
void DlgCtrlMaintenanceScheduling::UpdateButtons()
{
    CKiroManageDialog::UpdateButtons();
    const BOOL single = GetSelected() && GetList().GetSelectedCount() <= 1;
    GetDlgItem(IDC_MANAGE_COPY)->EnableWindow(single);
    GetDlgItem(IDC_MANAGE_EDIT)->EnableWindow(single);
    // Purge and Check stay disabled on an empty list.
    const BOOL any = GetRecordCount() > 0;
    GetDlgItem(IDC_SCHEDULING_PURGE)->EnableWindow(any);
    GetDlgItem(IDC_SCHEDULING_CHECK)->EnableWindow(any);
}

// ---- creating and editing

// With the settings' choice a new schedule (and a copy) starts on the calendar's day.
VBase* DlgCtrlMaintenanceScheduling::NewRecord(const VBase* source)
{
    // OnInserted reads this flag to skip its note about checking after a copy.
    m_bCopying = source != nullptr;
    auto* schedule = source ? new VMaintSchedule(static_cast<const VMaintSchedule&>(*source)) : new VMaintSchedule;
    // The start gets the stored calendar date with a zero time part.
    if (m_pSetup && m_pSetup->IsOption(VSetup::OptDateSchedules))
        schedule->SetStart(VDateTime(m_dateCurrent, 0));
    return schedule;
}

// Clears the due state and then passes entries to the schedule's own ComputeDue. The biking
// entries go first, with the watched wheel or computer as the usage object. Each other non-empty
// sport list follows, without one. Without a document the schedule keeps only the reset state.
void DlgCtrlMaintenanceScheduling::ComputeDue(VMaintSchedule& schedule)
{
    schedule.ResetDue();
    if (!m_pDoc)
        return;
    XRuleContext rules = m_pDoc->GetRuleContext();
    XEquipmentLists equipment = m_pDoc->GetEquipmentContext();
    const VUsageObject* usage = nullptr;
    // Only wheel and computer schedules get a usage object; every other kind passes null.
    if (schedule.GetObjectKind() == MaintKindWheel)
        usage = m_pDoc->GetWheelList().GetByID(schedule.GetObjectID());
    else if (schedule.GetObjectKind() == MaintKindComputer)
        usage = m_pDoc->GetComputerList().GetByID(schedule.GetObjectID());
    schedule.ComputeDue(m_pDoc->GetBikingEntryList(), usage, &equipment, rules);
    // Sports from SportRunning up to, but not including, kSportTypes; the biking entries were
    // already passed above.
    for (int sport = VEntry::SportRunning; sport < CKiroDoc::kSportTypes; ++sport) {
        VEntryList* entries = m_pDoc->GetEntryList(sport);
        if (entries && !entries->IsEmpty())
            schedule.ComputeDue(*entries, nullptr, &equipment, rules);
    }
}

BOOL DlgCtrlMaintenanceScheduling::RunEditor(VBase& record, BOOL)
{
    auto& schedule = static_cast<VMaintSchedule&>(record);
    DlgEditMaintenanceScheduling editor(this);
    if (m_pDoc)
        editor.SetDocument(m_pDoc);
    // The editor shows the schedule's "Next at" and "Missing" from its state.
    ComputeDue(schedule);
    editor.LoadSchedule(&schedule);
    // Cancel returns FALSE, so the schedule's own record is not treated as changed.
    if (editor.DoModal() != IDOK) {
        // A maintenance type made from the editor stays.
        if (editor.AreTypesChanged())
            SetModified();
        return FALSE;
    }
    // OK copies the editor's fields into the schedule and marks the document changed.
    editor.StoreSchedule();
    SetModified();
    // The question is asked only for a stored schedule (nonzero id) that is flagged done; Yes
    // clears the done flag.
    if (schedule.GetID() && schedule.TestFlag(VMaintSchedule::flagDone) &&
        KiroApp().MessageBox1(IDS_SCHEDULE_MARK_UNDONE, "", MB_YESNO | MB_ICONQUESTION) == IDYES)
        schedule.SetFlag(VMaintSchedule::flagDone, FALSE);
    // What the calendar and the offer read follows the edit at once.
    ComputeDue(schedule);
    return TRUE;
}

void DlgCtrlMaintenanceScheduling::OnInserted(VBase&)
{
    // Warns only when the first schedule in the list was created from scratch and no automatic
    // check option is on.
    if (!m_bCopying && GetRecordCount() == 1 && !IsCheckingOn())
        KiroApp().MessageBox1(IDS_SCHEDULE_CHECKING_OFF, "", MB_OK | MB_ICONWARNING);
}

// ---- the manager's own buttons

void DlgCtrlMaintenanceScheduling::Purge()
{
    if (!m_pSchedules)
        return;
    // The selection is kept by id, because RemoveCompleted may delete the selected record; it is
    // looked up again by that id afterwards.
    const WORD selectedId = GetSelected() ? GetSelected()->GetID() : 0;
    // 0: the list's own number of days.
    if (m_pSchedules->RemoveCompleted(0) > 0)
        SetModified();
    SetSelected(selectedId ? m_pSchedules->GetByID(selectedId) : nullptr);
    // The rows are refilled before the buttons, so UpdateButtons sees the new record count.
    FillList();
    UpdateButtons();
}

void DlgCtrlMaintenanceScheduling::Check()
{
    // An empty function object skips the check; otherwise it runs on the document with every other
    // argument zero or null.
    if (m_checkMaintenanceList)
        m_checkMaintenanceList(m_pCheckDocument, 0, nullptr, FALSE, nullptr, 0);
}

void DlgCtrlMaintenanceScheduling::OnOK()
{
    // Closing with schedules but no automatic check option shows the warning and then closes
    // anyway.
    if (GetRecordCount() > 0 && !IsCheckingOn())
        KiroApp().MessageBox1(IDS_SCHEDULE_CHECKING_OFF, "", MB_OK);
    CKiroManageDialog::OnOK();
}
