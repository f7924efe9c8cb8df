/*
 * Manages equipment types in a CKiroManageDialog list, showing each type's name, the object kind
 * it attaches to, its maximum simultaneous attachment count and its creation date. The kind also
 * picks the row image from the same bitmap the items use. DlgCtrlEquipment opens it with the type,
 * equipment, value and setup lists, and refills its own rows when this dialog reports a change.
 * The editor also receives the equipment list. Deletion is refused outright while any item has the
 * type.
 */
#include "manage/equipment/DlgCtrlEquipmentTypes.h"

#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "equipment/VEquipment.h"
#include "manage/equipment/DlgEditEquipmentType.h"
#include "manage/equipment/EquipmentIds.h"
#include "manage/equipment/EquipmentRows.h"
#include "ui/UiStringIds.h"

namespace ctrl_equipment_types_detail {

// Unlike the item list, there is no status column. Row order follows the Column enum used by the
// switches.
const ListColumnInfo kColumns[] = {
    {"Name", LVCFMT_LEFT, 150, "The name of the equipment type"},
    {"Attached to", LVCFMT_LEFT, 60, "What the equipment type attaches to"},
    {"Count", LVCFMT_LEFT, 40, "Maximum simultaneous attachment count"},
    {"Created", LVCFMT_LEFT, 70, "The creation date for the equipment type"},
    {nullptr, 0, -1, nullptr},
};

// This key keeps the type manager's stored state apart from the equipment manager's key 1005.
constexpr WORD kStoreKey = 1006;

const ManageSetup& TypesSetup()
{
    static const ManageSetup setup = [] {
        ManageSetup s;
        // The same control id as the item manager's list; each dialog template carries its own
        // control.
        s.listId = IDC_EQUIPMENT_ITEMS;
        s.columns = kColumns;
        s.storeKey = kStoreKey;
        s.imageBitmap = IDB_EQUIPMENT_KINDS;
        s.imageGrowth = 3;
        s.countFormat = "%d equipment type%s";
        s.countNamesSelection = TRUE;
        return s;
    }();
    return setup;
}

} // namespace ctrl_equipment_types_detail

DlgCtrlEquipmentTypes::DlgCtrlEquipmentTypes(CWnd* parent)
    : CKiroManageDialog(IDD_EQUIPMENT_TYPES, ctrl_equipment_types_detail::TypesSetup(), parent)
{
}

VBaseList* DlgCtrlEquipmentTypes::GetManagedList() const { return m_pTypes; }

VBase* DlgCtrlEquipmentTypes::NewRecord(const VBase* source)
{
    return source ? new VEquipmentType(static_cast<const VEquipmentType&>(*source)) : new VEquipmentType();
}

int DlgCtrlEquipmentTypes::RowImage(const VBase& record) const
{
    // The object kind is used directly as the image index, with no fallback.
    return static_cast<const VEquipmentType&>(record).GetObjectKind();
}

CString DlgCtrlEquipmentTypes::RowText(const VBase& record, int column) const
{
    const auto& type = static_cast<const VEquipmentType&>(record);
    CString text;
    switch (column) {
    case colName: return type.GetName();
    case colKind: return equipment_rows::KindText(type.GetObjectKind());
    case colCount: text.Format("%d", type.GetMaxCount()); return text;
    case colCreated: return type.GetCreated().Format(m_pSetup ? m_pSetup->GetDateFormatString().GetString() : nullptr);
    default: return text;
    }
}

int DlgCtrlEquipmentTypes::CompareRows(const VBase& first, const VBase& second, int column) const
{
    const auto& a = static_cast<const VEquipmentType&>(first);
    const auto& b = static_cast<const VEquipmentType&>(second);
    switch (column) {
    case colName: return equipment_rows::CompareNames(a.GetName(), b.GetName());
    case colKind: return equipment_rows::CompareKinds(&a, &b);
    case colCount: return ListOrder(a.GetMaxCount(), b.GetMaxCount(), 1);
    case colCreated: return ListOrder(a.GetCreated(), b.GetCreated(), 1);
    default: return 0;
    }
}

BOOL DlgCtrlEquipmentTypes::RunEditor(VBase& record, BOOL)
{
    // The editor gets both lists. StoreRecord runs only after OK, so a cancel leaves the type
    // unchanged.
    DlgEditEquipmentType editor(this);
    editor.m_pTypes = m_pTypes;
    editor.m_pEquipment = m_pEquipment;
    editor.LoadRecord(&static_cast<VEquipmentType&>(record));
    if (editor.DoModal() != IDOK)
        return FALSE;
    editor.StoreRecord();
    return TRUE;
}

// A type that items have stays; nothing is asked then.
BOOL DlgCtrlEquipmentTypes::ConfirmDelete(VBase& record)
{
    const auto& type = static_cast<const VEquipmentType&>(record);
    // Any item of this type blocks deletion with a warning. Otherwise the base's own confirmation
    // decides.
    if (m_pEquipment && m_pEquipment->CountOfType(type.GetID()) > 0) {
        KiroApp().MessageBox2(IDS_IN_USE, DeleteNoun(), type.GetName(), MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    return CKiroManageDialog::ConfirmDelete(record);
}
