/*
 * Shows the due maintenance schedules in a callback-text list and lets the user mark the done ones
 * by clicking their Status cell. FillList builds one XViewSched per due schedule. m_rows owns
 * these records, and the list keeps them as item data for its texts, sorting and clicks.
 * m_pSelected points into m_rows and is reset on every refill. OnNotify routes the list's
 * notifications: header clicks re-sort with m_sort, while selection changes and clicks update
 * m_pSelected and the buttons. The sort and column widths are restored at start and stored on OK.
 */
#include "manage/equipment/DlgViewScheduleMaintenance.h"

#include "document/CKiroDoc.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "core/VValueList.h"
#include "equipment/VMaintSchedule.h"
#include "equipment/VMaintenance.h"
#include "manage/equipment/EquipmentRows.h"
#include "manage/equipment/MaintObjectLists.h"
#include "manage/equipment/SchedulingIds.h"
#include "ui/DlgViewTextStrings.h"

namespace view_schedule_detail {

// The order matches kColumns, and colStatus must stay equal to kStatusColumn (6) for a click to
// mark a row.
enum Column : int { colDate, colName, colType, colMaintType, colObject, colData, colStatus };

const ListColumnInfo kColumns[] = {
    {"Date", LVCFMT_LEFT, 70, "When the it should have been done"},
    {"Name", LVCFMT_LEFT, 80, "The name of the scheduled maintenance"},
    {"Scheduling type", LVCFMT_LEFT, 100, "Type of scheduling"},
    {"Maintenance type", LVCFMT_LEFT, 100, "The maintenance type to perform"},
    {"Object", LVCFMT_LEFT, 115, "The object to perform the maintenance on"},
    {"Data", LVCFMT_LEFT, 65, "Distance/time data"},
    {"Status", LVCFMT_LEFT, 65, "Done/Not Done status"},
    {nullptr, 0, -1, nullptr},
};

// The value list key under which the sort direction, the sort column and the column widths are
// kept, with the item numbers of the first two.
constexpr WORD kStoreKey = 1015;
constexpr WORD kItemAscending = 1;
constexpr WORD kItemColumn = 2;

// The "View..." lines' columns, in dialog units.
constexpr int kViewTabStops[] = {50, 75, 100};

// A raised warning marks a pre-warned row: its date shows as "--", its status as "Soon", and it
// cannot be marked.
BOOL IsSoon(const VMaintSchedule& schedule) { return schedule.IsWarningRaised(); }

// Done before (its flag) or marked done now.
BOOL IsMarkedRow(const VMaintSchedule& schedule)
{
    return schedule.TestFlag(VMaintSchedule::flagDone) || schedule.IsMarked();
}

BOOL IsDateType(int type)
{
    return type == VMaintSchedule::typeAtDate || type == VMaintSchedule::typeAtDateRepeat;
}

BOOL IsDistanceType(int type)
{
    return type == VMaintSchedule::typeAtDistance || type == VMaintSchedule::typeAtDistanceRepeat;
}

BOOL IsTimeType(int type)
{
    return type == VMaintSchedule::typeAtTime || type == VMaintSchedule::typeAtTimeRepeat;
}

// Both return an empty name when the record is missing, so rows whose type or object is gone show
// and sort as blank.
CString ObjectName(const VBaseName* object) { return object ? object->GetName() : CString(); }

CString TypeName(const VMaintType* type) { return type ? type->GetName() : CString(); }

} // namespace view_schedule_detail

namespace vsd = view_schedule_detail;

struct DlgViewScheduleMaintenance::SortContext : ListSortInfo {};

BEGIN_MESSAGE_MAP(DlgViewScheduleMaintenance, CKiroDialog)
    ON_BN_CLICKED(IDC_VIEW_SCHEDULE_VIEW, OnView)
END_MESSAGE_MAP()

DlgViewScheduleMaintenance::DlgViewScheduleMaintenance(CWnd* parent)
    : CKiroDialog(IDD_VIEW_SCHEDULE_MAINTENANCE, parent)
{
}

DlgViewScheduleMaintenance::~DlgViewScheduleMaintenance() = default;

void DlgViewScheduleMaintenance::SetDocument(CKiroDoc* doc)
{
    // doc must not be null. The pointers taken refer into the document, which must outlive the
    // run.
    m_pSchedules = &doc->GetMaintScheduleList();
    m_pMaintTypes = &doc->GetMaintTypeList();
    GetMaintObjectLists(*doc, m_pObjectLists);
    m_pValues = &doc->GetValueList();
    m_pSetup = &doc->GetSetup();
}

void DlgViewScheduleMaintenance::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VIEW_SCHEDULE_LIST, m_list);
    DDX_Check(pDX, IDC_VIEW_SCHEDULE_ADD_RECORDS, m_bAddRecords);
}

BOOL DlgViewScheduleMaintenance::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    if (m_pValues) {
        // The saved sort is read before the list fills; it defaults to ascending by date.
        m_sort.ascending = m_pValues->GetBool(vsd::kStoreKey, vsd::kItemAscending, TRUE) ? TRUE : FALSE;
        m_sort.column = m_pValues->GetInt(vsd::kStoreKey, vsd::kItemColumn, vsd::colDate);
    }
    m_list.SetupColumns(vsd::kColumns, m_pValues, vsd::kStoreKey, LIST_WIDTH_KEY);
    FillList();
    UpdateButtons();
    return TRUE;
}

// ---- rows

void DlgViewScheduleMaintenance::FillList()
{
    m_list.DeleteAllItems();
    // m_pSelected is cleared before m_rows frees the records it may point to.
    m_pSelected = nullptr;
    m_rows.clear();
    for (POSITION pos = m_pSchedules ? m_pSchedules->GetHeadPosition() : nullptr; pos;) {
        VMaintSchedule* schedule = VMaintScheduleList::ScheduleAt(m_pSchedules->GetNext(pos));
        // Only schedules that report being due are listed.
        if (!schedule->IsDue())
            continue;
        auto row = std::make_unique<XViewSched>();
        row->schedule = schedule;
        row->type = m_pMaintTypes ? m_pMaintTypes->GetByID(schedule->GetMaintTypeID()) : nullptr;
        row->object = equipment_rows::MaintObjectOf(m_pObjectLists, schedule->GetObjectKind(), schedule->GetObjectID());
        // The text is left to LVN_GETDISPINFO, and the item data is the row record. Its address
        // stays valid after the unique_ptr moves into m_rows.
        m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, (int)m_rows.size(), LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)row.get());
        m_rows.push_back(std::move(row));
    }
    SortRows();
}

CString DlgViewScheduleMaintenance::DateText(const VDate& date) const
{
    if (date.IsNoDate())
        return CString();
    return date.Format(m_pSetup ? m_pSetup->GetDateFormatString().GetString() : nullptr);
}

CString DlgViewScheduleMaintenance::RowText(const XViewSched& row, int column) const
{
    using namespace view_schedule_detail;
    const VMaintSchedule& schedule = *row.schedule;
    const int type = schedule.GetType();
    CString text;
    switch (column) {
    case colDate: return IsSoon(schedule) ? CString("--") : DateText(schedule.GetDueDate());
    case colName: return schedule.GetName();
    case colType: return equipment_rows::SchedulingTypeText(type);
    case colMaintType: return TypeName(row.type);
    case colObject: return ObjectName(row.object);
    case colData:
        if (IsDateType(type)) {
            // Date schedules show their count negated, so a count of -3 reads "3 days".
            text.Format("%d days", -schedule.GetCount());
        } else if (IsDistanceType(type)) {
            text = FormatNumber(schedule.GetRunningTotal(), 1, FALSE);
            text += " ";
            // The unit name follows the schedule's own km flag.
            text += VSetup::GetUnitNameFor(VSetup::UnitDistance, schedule.TestFlag(VMaintSchedule::flagKm));
        } else if (IsTimeType(type)) {
            text = FormatTime(schedule.GetRunningTotal(), TRUE, TRUE);
        }
        return text;
    case colStatus:
        // Soon is checked first, so a pre-warned row never reads Done, even with its done flag
        // set.
        if (IsSoon(schedule))
            return "Soon";
        if (IsMarkedRow(schedule))
            return "Done";
        return schedule.IsDue() ? "Not done" : "";
    default: return text;
    }
}

int DlgViewScheduleMaintenance::CompareRows(const XViewSched& a, const XViewSched& b, int column)
{
    using namespace view_schedule_detail;
    const VMaintSchedule& first = *a.schedule;
    const VMaintSchedule& second = *b.schedule;
    switch (column) {
    case colDate: return ListOrder(first.GetDueDate(), second.GetDueDate(), 1);
    case colName: return equipment_rows::CompareNames(first.GetName(), second.GetName());
    case colType: return ListOrder(first.GetType(), second.GetType(), 1);
    case colMaintType: return equipment_rows::CompareNames(TypeName(a.type), TypeName(b.type));
    case colObject: return equipment_rows::CompareNames(ObjectName(a.object), ObjectName(b.object));
    case colData: {
        // Mixed rows compare the days of the one with the total of the other, as they stand.
        const auto value = [](const VMaintSchedule& s) {
            return IsDateType(s.GetType()) ? (double)s.GetCount() : (double)s.GetRunningTotal();
        };
        return ListOrder(value(first), value(second), 1);
    }
    // Status sorts only marked against unmarked, so Soon and Not done rows tie.
    case colStatus: return ListOrder(IsMarkedRow(first) ? 1 : 0, IsMarkedRow(second) ? 1 : 0, 1);
    default: return 0;
    }
}

int CALLBACK DlgViewScheduleMaintenance::CompareItems(LPARAM first, LPARAM second, LPARAM context)
{
    const auto* sort = reinterpret_cast<const SortContext*>(context);
    // The row order is compared against 0 with direction 1, or -1 for a descending sort, which
    // turns the order round.
    const int order = CompareRows(*reinterpret_cast<const XViewSched*>(first),
                                  *reinterpret_cast<const XViewSched*>(second), sort->column);
    return ListOrder(order, 0, sort->ascending ? 1 : -1);
}

void DlgViewScheduleMaintenance::SortRows()
{
    SortContext context;
    // The context is a copy of m_sort on the stack. This is enough because SortItems calls back
    // only while it runs.
    static_cast<ListSortInfo&>(context) = m_sort;
    m_list.SortItems(CompareItems, &context);
}

void DlgViewScheduleMaintenance::UpdateButtons()
{
    // Marks are counted over every row, including marks set before the dialog opened. Both OK and
    // the add-records box need at least one.
    m_nMarked = 0;
    for (const auto& row : m_rows)
        if (vsd::IsMarkedRow(*row->schedule))
            ++m_nMarked;
    GetDlgItem(IDC_VIEW_SCHEDULE_ADD_RECORDS)->EnableWindow(m_nMarked > 0);
    GetDlgItem(IDOK)->EnableWindow(m_nMarked > 0);
    GetDlgItem(IDC_VIEW_SCHEDULE_VIEW)->EnableWindow(m_pSelected != nullptr);
}

// ---- the list's notifications

BOOL DlgViewScheduleMaintenance::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    int sortColumn = -1;
    // Header clicks are taken first; one that names no column is swallowed without sorting.
    if (m_list.IsHeaderClick(header, &sortColumn)) {
        if (sortColumn >= 0) {
            m_sort.Click(sortColumn);
            SortRows();
        }
        *pResult = 0;
        return TRUE;
    }
    // Only the list's own notifications are handled here; everything else goes to the base.
    if (m_list.GetSafeHwnd() && header->hwndFrom == m_list.GetSafeHwnd()) {
        switch (header->code) {
        case LVN_GETDISPINFO: {
            auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
            if ((info->item.mask & LVIF_TEXT) && info->item.lParam)
                info->item.pszText = m_list.KeepDisplayText(
                    RowText(*reinterpret_cast<const XViewSched*>(info->item.lParam), info->item.iSubItem));
            *pResult = 0;
            return TRUE;
        }
        case LVN_ITEMCHANGED:
            // The keys move the selection too, so that "View..." follows them.
            m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
            if (!m_list.IsSelecting()) {
                // The focused row stands for the selection. With nothing selected, View is
                // disabled.
                m_pSelected = m_list.GetSelectedCount() > 0 ? static_cast<XViewSched*>(m_list.GetFocusedObject()) : nullptr;
                UpdateButtons();
            }
            *pResult = 0;
            return TRUE;
        case NM_CLICK:
            OnClick(reinterpret_cast<NMITEMACTIVATE*>(header));
            *pResult = 0;
            return TRUE;
        default:
            break;
        }
    }
    return CKiroDialog::OnNotify(wParam, lParam, pResult);
}

// A pre-warned schedule is not due yet: it cannot be marked done.
void DlgViewScheduleMaintenance::OnClick(const NMITEMACTIVATE* click)
{
    // A click on empty space, or while a selection is still being built, clears the selected row.
    if (click->iItem < 0 || m_list.IsSelecting()) {
        m_pSelected = nullptr;
    } else {
        m_pSelected = reinterpret_cast<XViewSched*>(m_list.GetItemData(click->iItem));
        // Clicking the Status cell toggles the mark. Invalidate repaints the list, since its texts
        // come by callback.
        if (m_pSelected && click->iSubItem == kStatusColumn && !vsd::IsSoon(*m_pSelected->schedule)) {
            m_pSelected->schedule->ToggleMarked();
            m_list.Invalidate();
        }
    }
    UpdateButtons();
}

void DlgViewScheduleMaintenance::OnView()
{
    if (!m_pSelected)
        return;
    const VMaintSchedule& schedule = *m_pSelected->schedule;
    DlgViewTextStrings viewer(this);
    viewer.m_strCaption = "Schedule maintenance entry data";
    viewer.m_tabStops.assign(std::begin(vsd::kViewTabStops), std::end(vsd::kViewTabStops));
    // Each line is a label and a value split by a tab, and kViewTabStops sets where the values
    // start.
    const auto line = [&viewer](LPCTSTR format, const CString& value) {
        CString text;
        text.Format(format, value.GetString());
        viewer.m_lines.Add(text);
    };
    line("Name:\t%s", schedule.GetName());
    line("Type:\t%s", equipment_rows::SchedulingTypeText(schedule.GetType()));
    line("Created:\t%s", DateText(schedule.GetCreated()));
    line("Modified:\t%s", DateText(schedule.GetUpdated()));
    viewer.m_lines.Add("");
    // A pre-warned schedule shows "Pre-warning" in place of its execution date.
    if (vsd::IsSoon(schedule))
        viewer.m_lines.Add("Pre-warning");
    else
        line("Exec. date:\t%s", DateText(schedule.GetDueDate()));
    line("Maint. type:\t%s", vsd::TypeName(m_pSelected->type));
    line("Maint. desc.:\t%s", m_pSelected->type ? m_pSelected->type->GetDescription() : CString());
    line("Object:\t%s", vsd::ObjectName(m_pSelected->object));
    viewer.DoModal();
}

// ---- closing

void DlgViewScheduleMaintenance::SaveState()
{
    if (!m_pValues)
        return;
    // This runs only from OnOK, so a cancelled run keeps the previous sort and widths.
    m_pValues->SetBool(vsd::kStoreKey, vsd::kItemAscending, m_sort.ascending);
    m_pValues->SetInt(vsd::kStoreKey, vsd::kItemColumn, m_sort.column);
    m_list.SaveColumnWidths(m_pValues, vsd::kStoreKey, LIST_WIDTH_KEY);
}

void DlgViewScheduleMaintenance::OnOK()
{
    // The count is refreshed, and with no marks the add-records box is unticked before the base
    // OnOK, so a tick without marks is not carried out of the dialog.
    UpdateButtons();
    if (m_nMarked == 0)
        CheckDlgButton(IDC_VIEW_SCHEDULE_ADD_RECORDS, BST_UNCHECKED);
    SaveState();
    CKiroDialog::OnOK();
}

// Nothing the user marked is recorded.
void DlgViewScheduleMaintenance::OnCancel()
{
    for (const auto& row : m_rows)
        row->schedule->ClearMarked();
    CKiroDialog::OnCancel();
}
