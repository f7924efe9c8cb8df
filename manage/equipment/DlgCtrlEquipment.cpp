/*
 * Manages the document's equipment items in a CKiroManageDialog list. Each row shows the item's
 * type, the object kind that type attaches to, the enabled state, the creation date and the usage
 * count, and the type's kind picks the row image. Types are looked up in m_pTypes by the item's
 * type id, and creating is allowed only while that list is non-empty. Deletion looks for an
 * attached object that still exists: under enforced integrity it refuses, otherwise it names the
 * object in the question. The Usage and Types buttons and the row pop-up's two switches edit items
 * directly, then mark the dialog modified and refill the list.
 */
#include "manage/equipment/DlgCtrlEquipment.h"

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "equipment/VBike.h"
#include "equipment/VEquipment.h"
#include "equipment/VTire.h"
#include "equipment/VWheel.h"
#include "log/VEntryBiking.h"
#include "manage/equipment/DlgCtrlEquipmentTypes.h"
#include "manage/equipment/DlgEditEquipment.h"
#include "manage/equipment/DlgEditUsage.h"
#include "manage/equipment/EquipmentIds.h"
#include "manage/equipment/EquipmentRows.h"
#include "ui/UiStringIds.h"

namespace ctrl_equipment_detail {

// Row order follows the private Column enum. The "Attached to" column is colKind and shows the
// type's kind text.
const ListColumnInfo kColumns[] = {
    {"Name", LVCFMT_LEFT, 150, "The name of the equipment"},
    {"Type", LVCFMT_LEFT, 100, "Type of equipment"},
    {"Attached to", LVCFMT_LEFT, 40, "What the equipment is attached to"},
    {"Status", LVCFMT_LEFT, 55, "Enable status"},
    {"Created", LVCFMT_LEFT, 70, "The creation date for the equipment"},
    {"Count", LVCFMT_LEFT, 40, "Reference count"},
    {nullptr, 0, -1, nullptr},
};

// This key differs from the cyclo-computer (1001) and type (1006) managers' keys, so the dialogs
// keep separate stored state.
constexpr WORD kStoreKey = 1005;
// Equals colStatus in the private Column enum; the two must change together.
constexpr int kStatusColumn = 3;

const ManageSetup& EquipmentSetup()
{
    static const ManageSetup setup = [] {
        ManageSetup s;
        s.listId = IDC_EQUIPMENT_ITEMS;
        s.columns = kColumns;
        s.storeKey = kStoreKey;
        s.imageBitmap = IDB_EQUIPMENT_KINDS;
        s.imageGrowth = 3;
        s.countFormat = "%d equipment";
        s.countNamesSelection = TRUE;
        s.viewAllId = IDC_EQUIPMENT_VIEW_ALL;
        s.statusColumn = kStatusColumn;
        return s;
    }();
    return setup;
}

} // namespace ctrl_equipment_detail

BEGIN_MESSAGE_MAP(DlgCtrlEquipment, CKiroManageDialog)
    ON_BN_CLICKED(IDC_EQUIPMENT_USAGE, OnEditUsage)
    ON_BN_CLICKED(IDC_EQUIPMENT_TYPES, OnTypes)
    ON_NOTIFY(NM_RCLICK, IDC_EQUIPMENT_ITEMS, OnRightClick)
    ON_COMMAND(ID_EQUIPMENT_ENABLE, OnEnable)
    ON_COMMAND(ID_EQUIPMENT_SINGLE_ATTACH, OnSingleAttach)
END_MESSAGE_MAP()

DlgCtrlEquipment::DlgCtrlEquipment(CWnd* parent)
    : CKiroManageDialog(IDD_EQUIPMENT, ctrl_equipment_detail::EquipmentSetup(), parent)
{
}

// Unlike the cyclo-computer manager, no automatic-events callback is set. The doc is dereferenced
// unchecked.
void DlgCtrlEquipment::SetDocument(CKiroDoc* doc)
{
    m_pTypes = &doc->GetEquipmentTypeList();
    m_pEquipment = &doc->GetEquipmentList();
    m_pBikes = &doc->GetBikeList();
    m_pTrails = &doc->GetTrailList();
    m_pWheels = &doc->GetWheelList();
    m_pTires = &doc->GetTireList();
    m_pBikingEntries = &doc->GetBikingEntryList();
    m_pValues = &doc->GetValueList();
    m_pSetup = &doc->GetSetup();
    m_pfnSelectEntries = &CKiroDoc::SelectEntries;
    m_pDocument = doc;
}

VBaseList* DlgCtrlEquipment::GetManagedList() const { return m_pEquipment; }

VEquipment* DlgCtrlEquipment::SelectedItem() const { return static_cast<VEquipment*>(GetSelected()); }

// Null both when no type list is set and when no type has the item's id.
VEquipmentType* DlgCtrlEquipment::TypeOf(const VEquipment& item) const
{
    return m_pTypes ? m_pTypes->GetByID(item.GetType()) : nullptr;
}

// ---- rows

VBase* DlgCtrlEquipment::NewRecord(const VBase* source)
{
    return source ? new VEquipment(static_cast<const VEquipment&>(*source)) : new VEquipment();
}

int DlgCtrlEquipment::RowImage(const VBase& record) const
{
    // The image index is the type's object kind; items without a type get image 0.
    const VEquipmentType* type = TypeOf(static_cast<const VEquipment&>(record));
    return type ? type->GetObjectKind() : 0;
}

CString DlgCtrlEquipment::RowText(const VBase& record, int column) const
{
    const auto& item = static_cast<const VEquipment&>(record);
    const VEquipmentType* type = TypeOf(item);
    CString text;
    switch (column) {
    case colName: return item.GetName();
    case colType: return type ? type->GetName() : CString();
    case colKind: return type ? equipment_rows::KindText(type->GetObjectKind()) : CString();
    case colStatus: return item.IsActive() ? "Enabled" : "Disabled";
    case colCreated: return item.GetCreated().Format(m_pSetup ? m_pSetup->GetDateFormatString().GetString() : nullptr);
    // The usage count is cast so it matches the %d format.
    case colCount: text.Format("%d", (int)item.GetUsage().GetCount()); return text;
    default: return text;
    }
}

int DlgCtrlEquipment::CompareRows(const VBase& first, const VBase& second, int column) const
{
    const auto& a = static_cast<const VEquipment&>(first);
    const auto& b = static_cast<const VEquipment&>(second);
    const VEquipmentType* typeA = TypeOf(a);
    const VEquipmentType* typeB = TypeOf(b);
    switch (column) {
    case colName: return equipment_rows::CompareNames(a.GetName(), b.GetName());
    // Rows of which either has no type are equal.
    case colType: return typeA && typeB ? equipment_rows::CompareNames(typeA->GetName(), typeB->GetName()) : 0;
    // CompareKinds receives the type pointers as they are, null included.
    case colKind: return equipment_rows::CompareKinds(typeA, typeB);
    case colStatus: return ListOrder(a.IsActive(), b.IsActive(), 1);
    case colCreated: return ListOrder(a.GetCreated(), b.GetCreated(), 1);
    case colCount: return ListOrder(a.GetUsage().GetCount(), b.GetUsage().GetCount(), 1);
    default: return 0;
    }
}

// ---- the base's record steps

BOOL DlgCtrlEquipment::RunEquipmentEditor(CWnd* parent, CKiroDoc* doc, VEquipmentTypeList* types, VEquipment& item)
{
    // Static so other dialogs can run the same editor without a manager. StoreRecord runs only
    // after OK, so a cancel leaves the item as it was.
    DlgEditEquipment editor(parent);
    editor.m_pDocument = doc;
    editor.m_pTypes = types;
    editor.LoadRecord(&item);
    if (editor.DoModal() != IDOK)
        return FALSE;
    editor.StoreRecord();
    return TRUE;
}

BOOL DlgCtrlEquipment::RunEditor(VBase& record, BOOL)
{
    return RunEquipmentEditor(this, m_pDocument, m_pTypes, static_cast<VEquipment&>(record));
}

void DlgCtrlEquipment::SetRecordEnabled(VBase& record, BOOL enabled)
{
    // The BOOL becomes the 1/0 that SetEnabled takes.
    static_cast<VEquipment&>(record).SetEnabled(enabled ? 1 : 0);
}

// The attachments live in the item and go with it; the maintenance types keep their lists. Only an
// object that still exists holds the item: ids of gone objects (or of no known kind) hold nothing.
BOOL DlgCtrlEquipment::ConfirmDelete(VBase& record)
{
    // The object list is chosen by the type's kind, and the search stops at the first attached id
    // that still resolves. Example: item ids 4 and 9 on wheels, with wheel 4 gone and wheel 9
    // present, find wheel 9. A record that is not a VBaseName yields null and the search goes on.
    const auto& item = static_cast<const VEquipment&>(record);
    const VEquipmentType* type = TypeOf(item);
    const VBaseList* objects = type ? equipment_rows::ObjectsOfKind(type->GetObjectKind(), m_pBikes, m_pWheels, m_pTires)
                                    : nullptr;
    const VBaseName* object = nullptr;
    for (int index = 0; objects && !object && index < item.GetObjectCount(); ++index)
        object = dynamic_cast<const VBaseName*>(objects->FindByID(item.GetObjectID(index)));
    if (object && m_pSetup && m_pSetup->IsOption(VSetup::OptEnforceIntegrity)) {
        KiroApp().MessageBox2(IDS_DELETE_OBJECT_INTEGRITY, DeleteNoun(), item.GetName(), MB_OK | MB_ICONERROR);
        return FALSE;
    }
    const UINT style = MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2;
    // A live attachment changes the question to name that object instead of the plain delete
    // prompt; both default to No.
    if (object)
        return KiroApp().MessageBox1(IDS_EQUIPMENT_ATTACHED, object->GetName(), style) == IDYES;
    return KiroApp().MessageBox1(IDS_DELETE_SELECTED, DeleteNoun(), style) == IDYES;
}

// An item needs a type, so with no type list or an empty one nothing can be created.
BOOL DlgCtrlEquipment::CanCreate() const { return m_pTypes && !m_pTypes->IsEmpty(); }

// The number of rows shown, whatever the list holds besides.
CString DlgCtrlEquipment::CountText() const
{
    CString text;
    // The format has no plural suffix, unlike the other managers.
    text.Format("%d equipment", GetShownCount());
    if (const VBase* selected = GetSelected())
        text += ", \"" + RecordName(*selected) + "\" selected";
    return text;
}

void DlgCtrlEquipment::UpdateButtons()
{
    CKiroManageDialog::UpdateButtons();
    // Usage needs a selected item and at least one biking entry.
    GetDlgItem(IDC_EQUIPMENT_USAGE)->EnableWindow(SelectedItem() && m_pBikingEntries && !m_pBikingEntries->IsEmpty());
}

// ---- the manager's own buttons

void DlgCtrlEquipment::OnEditUsage()
{
    VEquipment* item = SelectedItem();
    if (!item)
        return;
    DlgEditUsage usage(this);
    usage.m_pSetup = m_pSetup;
    usage.m_strCaption = item->GetName();
    usage.m_pfnSelectEntries = m_pfnSelectEntries;
    usage.m_pDocument = m_pDocument;
    usage.SetObject(&item->GetUsage(), m_pBikingEntries, m_pBikes, m_pTrails);
    usage.DoModal();
    if (usage.IsSelectionUsed())
        SetEntriesChanged();
    if (usage.IsStored()) {
        // Touch runs only here, after a stored usage edit; the pop-up switches never call it.
        item->Touch();
        SetModified();
        FillList();
        UpdateButtons();
    }
}

void DlgCtrlEquipment::OnTypes()
{
    // Opens the type manager on the same type and equipment lists. A change to types alters the
    // names and kinds shown in the rows, so the list is refilled only when that manager reports a
    // change.
    DlgCtrlEquipmentTypes types(this);
    types.m_pTypes = m_pTypes;
    types.m_pEquipment = m_pEquipment;
    types.m_pValues = m_pValues;
    types.m_pSetup = m_pSetup;
    types.DoModal();
    if (!types.IsModified())
        return;
    SetModified();
    FillList();
    UpdateButtons();
}

// ---- the pop-up menu of a row

void DlgCtrlEquipment::OnRightClick(NMHDR*, LRESULT* result)
{
    *result = 1;   // the menu is shown here; no context menu follows
    const VEquipment* item = SelectedItem();
    CMenu menu;
    if (!item || !menu.LoadMenu(IDR_EQUIPMENT_POPUP))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    // The loaded pop-up's first entry is dropped, then the two switches are appended with check
    // marks taken from the item's current flags.
    popup->DeleteMenu(0, MF_BYPOSITION);
    popup->AppendMenu(MF_STRING | (item->IsEnabled() ? MF_CHECKED : MF_UNCHECKED), ID_EQUIPMENT_ENABLE, "Enable");
    popup->AppendMenu(MF_STRING | (item->IsSingleAttach() ? MF_CHECKED : MF_UNCHECKED), ID_EQUIPMENT_SINGLE_ATTACH,
                      "Attach to only one object");
    CPoint point;
    GetCursorPos(&point);
    // Owned by this dialog, so the chosen command reaches OnEnable or OnSingleAttach through the
    // message map.
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, point.x, point.y, this);
}

void DlgCtrlEquipment::OnEnable()
{
    if (VEquipment* item = SelectedItem()) {
        // Toggles between 1 and 0 from the current IsEnabled state.
        item->SetEnabled(item->IsEnabled() ? 0 : 1);
        AfterSwitch();
    }
}

void DlgCtrlEquipment::OnSingleAttach()
{
    if (VEquipment* item = SelectedItem()) {
        item->SetSingleAttach(item->IsSingleAttach() ? 0 : 1);
        AfterSwitch();
    }
}

// Shared tail of both switches: mark modified, rebuild the rows, then refresh the buttons for the
// new state.
void DlgCtrlEquipment::AfterSwitch()
{
    SetModified();
    FillList();
    UpdateButtons();
}
