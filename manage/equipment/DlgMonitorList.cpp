/*
 * Supplies the CKiroManageDialog hooks for a list of heart rate monitors: the managed list, new
 * and copied records, the editor, row texts, sorting and the disabled state. The editor gets the
 * bikes, then reads and writes the record through LoadRecord and StoreRecord.
 */
#include "manage/equipment/DlgMonitorList.h"

#include "core/VSetup.h"
#include "equipment/VMonitor.h"
#include "manage/equipment/DlgEditHeartRateMonitor.h"
#include "manage/equipment/EquipmentRows.h"

namespace monitor_list_detail {

enum Column : int { colName, colBrand, colCreated };

} // namespace monitor_list_detail

DlgMonitorList::DlgMonitorList(UINT templateId, const ManageSetup& setup, CWnd* parent)
    : CKiroManageDialog(templateId, setup, parent)
{
}

VBaseList* DlgMonitorList::GetManagedList() const { return m_pMonitors; }

VBase* DlgMonitorList::NewRecord(const VBase* source)
{
    // When a source record is given, the new monitor is a copy of it. Otherwise it is a blank
    // monitor.
    return source ? new VMonitor(static_cast<const VMonitor&>(*source)) : new VMonitor();
}

BOOL DlgMonitorList::RunEditor(VBase& record, BOOL)
{
    DlgEditHeartRateMonitor editor(this);
    editor.m_pBikes = m_pBikes;
    editor.LoadRecord(&static_cast<VMonitor&>(record));
    // StoreRecord writes the editor's fields into the record only after OK. FALSE reports that the
    // edit was cancelled.
    if (editor.DoModal() != IDOK)
        return FALSE;
    editor.StoreRecord();
    return TRUE;
}

BOOL DlgMonitorList::IsRecordEnabled(const VBase& record) const
{
    // A monitor with flagDisabled set reports FALSE.
    return !static_cast<const VMonitor&>(record).TestFlag(VMonitor::flagDisabled);
}

CString DlgMonitorList::RowText(const VBase& record, int column) const
{
    const auto& monitor = static_cast<const VMonitor&>(record);
    switch (column) {
    case monitor_list_detail::colName: return monitor.GetName();
    case monitor_list_detail::colBrand: return monitor.GetBrand();
    // Without m_pSetup, the date is formatted with a null format string.
    case monitor_list_detail::colCreated: return monitor.GetCreated().Format(m_pSetup ? m_pSetup->GetDateFormatString().GetString() : nullptr);
    default: return CString();
    }
}

int DlgMonitorList::CompareRows(const VBase& first, const VBase& second, int column) const
{
    const auto& a = static_cast<const VMonitor&>(first);
    const auto& b = static_cast<const VMonitor&>(second);
    switch (column) {
    // Names and brands compare through equipment_rows::CompareNames, and unknown columns compare
    // as equal.
    case monitor_list_detail::colName: return equipment_rows::CompareNames(a.GetName(), b.GetName());
    case monitor_list_detail::colBrand: return equipment_rows::CompareNames(a.GetBrand(), b.GetBrand());
    case monitor_list_detail::colCreated: return ListOrder(a.GetCreated(), b.GetCreated(), 1);
    default: return 0;
    }
}
