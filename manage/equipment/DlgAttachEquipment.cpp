/*
 * Lets the user attach equipment items to bikes, wheels or tires. The left list shows the
 * equipment, with inactive items hidden unless "view all" is on. The right list shows the objects
 * of the kind the selected item's type names, each with the record it hangs on. A selection change
 * flows from OnNotify to OnEquipmentChanged or OnObjectChanged, then to FillAttached, FindIndex,
 * UpdateConditional and UpdateButtons. m_nIndex is the selected object's slot in the selected
 * item, or -1, and is recomputed after every change of m_pItem or m_pObject. Sort and view
 * settings are read from the value list in OnInitDialog and written back in OnOK.
 */
#include "manage/equipment/DlgAttachEquipment.h"

#include <cstring>

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "core/VValueList.h"
#include "equipment/MaintStringIds.h"
#include "equipment/VBike.h"
#include "equipment/VEquipment.h"
#include "equipment/VTire.h"
#include "equipment/VWheel.h"
#include "manage/equipment/DlgCtrlEquipment.h"
#include "manage/equipment/EquipmentIds.h"
#include "manage/equipment/EquipmentRows.h"

namespace attach_equipment_detail {

// The list ends at the entry with a null name, and the order of the entries must match
// EquipmentColumn, because those values are the subitem numbers used for display and sorting.
const ListColumnInfo kEquipmentColumns[] = {
    {"Name", LVCFMT_LEFT, 210, "The equipment name"},
    {"Created", LVCFMT_LEFT, 70, "The creation date for the equipment"},
    {"Count", LVCFMT_LEFT, 40, "Usage count"},
    {"Att.#", LVCFMT_LEFT, 40, "Attachment count"},
    {"Active", LVCFMT_LEFT, 55, "Active status"},
    {nullptr, 0, -1, nullptr},
};
// Used as the sub-item index in LVN_GETDISPINFO and as the sort column in CompareEquipment.
enum EquipmentColumn : int { eqName, eqCreated, eqCount, eqAttached, eqActive };

// Its order must match ObjectColumn, as with the equipment table.
const ListColumnInfo kObjectColumns[] = {
    {"Name", LVCFMT_LEFT, 200, "The objects name"},
    {"Attached to", LVCFMT_LEFT, 140, "The name of the object this object is attached to"},
    {"Created", LVCFMT_LEFT, 70, "The object's creation date"},
    {nullptr, 0, -1, nullptr},
};
// Sub-item indexes used by CompareObjects and by the display text of the object list.
enum ObjectColumn : int { objName, objParent, objCreated };

// Every setting of this dialog is stored under this one key, and StoreItem tells the settings
// apart.
constexpr WORD kStoreKey = 1009;
// The per-kind flags take itemViewAllKinds + kind, so with kKinds = 3 they use 100, 101 and 102,
// and no other item may fall in that range.
enum StoreItem : WORD {
    itemEquipmentAscending = 1,
    itemEquipmentColumn = 2,
    itemObjectsAscending = 3,
    itemObjectsColumn = 4,
    itemViewAllEquipment = 5,
    itemSelected = 10,
    itemViewAllKinds = 100,   // 100 bikes, 101 wheels, 102 tires
};
// Bounds m_bViewAllKinds, the store loops and IsKnownKind.
constexpr int kKinds = 3;
constexpr int kImageWidth = 12;
constexpr int kImageGrowth = 3;

// A kind of -1, used when there is no type, fails this test, so callers fall back to defaults
// instead of indexing the array.
BOOL IsKnownKind(int kind) { return kind >= 0 && kind < kKinds; }

} // namespace attach_equipment_detail

namespace aed = attach_equipment_detail;

BEGIN_MESSAGE_MAP(DlgAttachEquipment, CKiroDialog)
    ON_BN_CLICKED(IDC_ATTACH_EQ_ATTACH, OnAttach)
    ON_BN_CLICKED(IDC_ATTACH_EQ_CLEAR, OnClear)
    ON_BN_CLICKED(IDC_ATTACH_EQ_CONDITIONAL, OnConditional)
    ON_BN_CLICKED(IDC_ATTACH_EQ_DEFAULT_ON, OnDefaultOn)
    ON_BN_CLICKED(IDC_EQUIPMENT_VIEW_ALL, OnViewAllEquipment)
    ON_BN_CLICKED(IDC_ATTACH_EQ_VIEW_ALL_OBJECTS, OnViewAllObjects)
END_MESSAGE_MAP()

DlgAttachEquipment::DlgAttachEquipment(CWnd* parent) : CKiroDialog(IDD_ATTACH_EQUIPMENT, parent) {}

DlgAttachEquipment::~DlgAttachEquipment() = default;

// doc must not be null, since every list is taken from it at once. The bike, wheel and tire lists
// feed the object list.
void DlgAttachEquipment::SetDocument(CKiroDoc* doc)
{
    m_pDocument = doc;
    m_pEquipment = &doc->GetEquipmentList();
    m_pTypes = &doc->GetEquipmentTypeList();
    m_pBikes = &doc->GetBikeList();
    m_pWheels = &doc->GetWheelList();
    m_pTires = &doc->GetTireList();
    m_pValues = &doc->GetValueList();
    m_pSetup = &doc->GetSetup();
}

void DlgAttachEquipment::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EQUIPMENT_ITEMS, m_equipment);
    DDX_Control(pDX, IDC_ATTACH_EQ_OBJECTS, m_objects);
    DDX_Control(pDX, IDC_ATTACH_EQ_COUNT, m_equipmentCount);
    DDX_Control(pDX, IDC_ATTACH_EQ_OBJECT_COUNT, m_objectCount);
}

// Saved settings and the saved selection must be in place before FillEquipment runs, because
// FillEquipment drops m_pItem when that item is not shown.
BOOL DlgAttachEquipment::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_objectCount.SetWindowText("");
    try {
        // A missing bitmap throws CResourceException, which is caught below.
        m_images.Create(IDB_EQUIPMENT_KINDS, aed::kImageWidth, aed::kImageGrowth, RGB(255, 255, 255));
        m_equipment.SetImageList(&m_images, LVSIL_SMALL);
    } catch (CResourceException* missing) {
        missing->Delete();   // rows without pictures rather than no dialog
    }
    // An id of 0 means no saved selection, and it is also what a missing value reads as.
    WORD selectedId = 0;
    if (VValueList* store = m_pValues) {
        m_equipmentSort.ascending = store->GetBool(aed::kStoreKey, aed::itemEquipmentAscending, TRUE);
        m_equipmentSort.column = store->GetInt(aed::kStoreKey, aed::itemEquipmentColumn, 0);
        m_objectSort.ascending = store->GetBool(aed::kStoreKey, aed::itemObjectsAscending, TRUE);
        m_objectSort.column = store->GetInt(aed::kStoreKey, aed::itemObjectsColumn, 0);
        m_bViewAllEquipment = store->GetBool(aed::kStoreKey, aed::itemViewAllEquipment, FALSE);
        selectedId = store->GetWord(aed::kStoreKey, aed::itemSelected, 0);
        // Every kind defaults to showing all objects.
        for (int kind = 0; kind < aed::kKinds; ++kind)
            m_bViewAllKinds[kind] = store->GetBool(aed::kStoreKey, (WORD)(aed::itemViewAllKinds + kind), TRUE);
    }
    // The saved id is restored only if that item still exists. A deleted one leaves no selection.
    m_pItem = selectedId && m_pEquipment ? m_pEquipment->GetByID(selectedId) : nullptr;
    m_pType = m_pItem && m_pTypes ? m_pTypes->GetByID(m_pItem->GetType()) : nullptr;
    CheckDlgButton(IDC_ATTACH_EQ_VIEW_ALL_OBJECTS, KindViewAll() ? BST_CHECKED : BST_UNCHECKED);
    // The per-kind view box has nothing to act on without a type, so it stays disabled.
    GetDlgItem(IDC_ATTACH_EQ_VIEW_ALL_OBJECTS)->EnableWindow(m_pType != nullptr);
    CheckDlgButton(IDC_EQUIPMENT_VIEW_ALL, m_bViewAllEquipment ? BST_CHECKED : BST_UNCHECKED);

    m_equipment.SetupColumns(aed::kEquipmentColumns, nullptr, 0, 0);
    m_objects.SetupColumns(aed::kObjectColumns, nullptr, 0, 0);
    // This order matters: FillEquipment may clear m_pItem and m_pType, FillAttached depends on
    // m_pType, and FindIndex needs the m_pObject that FillAttached sets.
    FillEquipment();
    FillAttached();
    m_nIndex = FindIndex();
    UpdateConditional();
    UpdateButtons();
    return TRUE;
}

// Returns TRUE when there is no type or the kind is unknown, so all objects are shown then.
BOOL DlgAttachEquipment::KindViewAll() const
{
    const int kind = m_pType ? m_pType->GetObjectKind() : -1;
    return aed::IsKnownKind(kind) ? m_bViewAllKinds[kind] : TRUE;
}

// The flag is dropped for an unknown kind, so that case never reaches the store.
void DlgAttachEquipment::SetKindViewAll(BOOL viewAll)
{
    const int kind = m_pType ? m_pType->GetObjectKind() : -1;
    if (aed::IsKnownKind(kind))
        m_bViewAllKinds[kind] = viewAll;
}

// Gives -1 when either side is missing or the object is not among the item's attachments.
int DlgAttachEquipment::FindIndex() const
{
    return m_pItem && m_pObject ? m_pItem->FindObject(m_pObject->GetID()) : -1;
}

// ---- the two lists

void DlgAttachEquipment::FillEquipment()
{
    // Each row carries its VEquipment pointer as lParam. The text is asked for later through
    // LPSTR_TEXTCALLBACK, and the image index is the type's object kind, or 0 without a type.
    m_equipment.DeleteAllItems();
    int shown = 0;
    BOOL selectedShown = FALSE;
    for (POSITION pos = m_pEquipment ? m_pEquipment->GetHeadPosition() : nullptr; pos;) {
        VEquipment* item = VEquipmentList::EquipmentAt(m_pEquipment->GetNext(pos));
        if (!item->IsActive() && !m_bViewAllEquipment)
            continue;
        const VEquipmentType* type = m_pTypes ? m_pTypes->GetByID(item->GetType()) : nullptr;
        m_equipment.InsertItem(LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE, shown++, LPSTR_TEXTCALLBACK, 0, 0,
                               type ? type->GetObjectKind() : 0, (LPARAM)item);
        // Records whether the selected item passed the active filter.
        selectedShown = selectedShown || item == m_pItem;
    }
    m_equipment.SortItems(CompareEquipment, &m_equipmentSort);
    // A hidden or unfound selection clears the item and its type. The object list is not refilled
    // here, so callers must do that, as OnViewAllEquipment does.
    if (!selectedShown || m_equipment.SelectItemByData(m_pItem) < 0) {
        m_pItem = nullptr;
        m_pType = nullptr;
    }
    CString text;
    // For example, "7 equipment". The word does not change for the plural.
    text.Format("%d equipment", shown);
    m_equipmentCount.SetWindowText(text);
}

// The selected item's first attachment is the selected object, listed even when disabled.
void DlgAttachEquipment::FillAttached()
{
    // The list items point into m_rows, so the list is emptied before the rows it points to are
    // freed.
    m_objects.DeleteAllItems();
    m_rows.clear();
    m_pObject = nullptr;
    // Without a type the object list stays empty and there is no selected object.
    if (!m_pType)
        return;
    const int kind = m_pType->GetObjectKind();
    // The list that holds objects of this kind, or null, in which case no rows are added.
    const VBaseList* objects = equipment_rows::ObjectsOfKind(kind, m_pBikes, m_pWheels, m_pTires);
    const BOOL viewAll = KindViewAll();
    // The item's attachment in slot 0 becomes the selected object. The dynamic_cast gives null
    // when the record is not a VBaseName.
    if (m_pItem && objects)
        m_pObject = dynamic_cast<VBaseName*>(objects->FindByID(m_pItem->GetObjectID(0)));
    const XRefAtch* selectedRow = nullptr;
    for (POSITION pos = objects ? objects->GetHeadPosition() : nullptr; pos;) {
        auto* object = static_cast<VBaseName*>(VBaseList::RecordAt(objects->GetNext(pos)));
        // Inactive objects are hidden unless "view all" is on, but the selected object is always
        // kept.
        if (!viewAll && !object->IsActive() && object != m_pObject)
            continue;
        auto row = std::make_unique<XRefAtch>();
        row->object = object;
        // A wheel's parent is the bike that has it as a wheel part, and a tire's parent is the
        // wheel that carries it. Other kinds have no parent.
        if (kind == VEquipmentType::kindWheel && m_pBikes)
            row->parent = m_pBikes->FindByPart(VBikeList::partWheel, object->GetID());
        else if (kind == VEquipmentType::kindTire && m_pWheels)
            row->parent = m_pWheels->FindByTire(object->GetID());
        if (object == m_pObject)
            selectedRow = row.get();
        m_objects.InsertItem(LVIF_TEXT | LVIF_PARAM, (int)m_rows.size(), LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)row.get());
        m_rows.push_back(std::move(row));
    }
    m_objects.SortItems(CompareObjects, &m_objectSort);
    // If the selected object's row is not in the list, nothing is selected.
    if (!selectedRow || m_objects.SelectItemByData(selectedRow) < 0)
        m_pObject = nullptr;
    const int count = (int)m_rows.size();
    CString text;
    // The count is followed by the kind text and "s" unless the count is 1.
    text.Format("%d %s%s", count, equipment_rows::KindText(kind).GetString(), count == 1 ? "" : "s");
    m_objectCount.SetWindowText(text);
}

// Both lParams are VEquipment pointers, and direction is +1 or -1 according to the sort order.
int CALLBACK DlgAttachEquipment::CompareEquipment(LPARAM first, LPARAM second, LPARAM infoParam)
{
    const auto* info = reinterpret_cast<const ListSortInfo*>(infoParam);
    const auto* a = reinterpret_cast<const VEquipment*>(first);
    const auto* b = reinterpret_cast<const VEquipment*>(second);
    const int direction = info->ascending ? 1 : -1;
    switch (info->column) {
    // The name comparison is reduced to a signed result, then ordered against 0 so the direction
    // can flip it.
    case aed::eqName: return ListOrder(equipment_rows::CompareNames(a->GetName(), b->GetName()), 0, direction);
    case aed::eqCreated: return ListOrder(a->GetCreated(), b->GetCreated(), direction);
    case aed::eqCount: return ListOrder(a->GetUsage().GetCount(), b->GetUsage().GetCount(), direction);
    case aed::eqAttached: return ListOrder(a->GetObjectCount(), b->GetObjectCount(), direction);
    case aed::eqActive: return ListOrder(a->IsActive(), b->IsActive(), direction);
    default: return 0;
    }
}

// Both lParams are XRefAtch rows owned by m_rows.
int CALLBACK DlgAttachEquipment::CompareObjects(LPARAM first, LPARAM second, LPARAM infoParam)
{
    const auto* info = reinterpret_cast<const ListSortInfo*>(infoParam);
    const auto* a = reinterpret_cast<const XRefAtch*>(first);
    const auto* b = reinterpret_cast<const XRefAtch*>(second);
    const int direction = info->ascending ? 1 : -1;
    switch (info->column) {
    case aed::objName:
        return ListOrder(equipment_rows::CompareNames(a->object->GetName(), b->object->GetName()), 0, direction);
    case aed::objParent:
        // When either row lacks a parent, only presence is compared, so two parentless rows tie.
        if (!a->parent || !b->parent)
            return ListOrder(a->parent != nullptr, b->parent != nullptr, direction);
        return ListOrder(equipment_rows::CompareNames(a->parent->GetName(), b->parent->GetName()), 0, direction);
    case aed::objCreated: return ListOrder(a->object->GetCreated(), b->object->GetCreated(), direction);
    default: return 0;
    }
}

// The loop finds the list a notification belongs to. A click on a column header re-sorts that
// list, and notifications from the list itself supply text, follow the selection or open the
// editor.
BOOL DlgAttachEquipment::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* header = reinterpret_cast<NMHDR*>(lParam);
    for (CKiroListCtrl* list : {&m_equipment, &m_objects}) {
        // A list with no window yet cannot match any sender.
        if (!list->GetSafeHwnd())
            continue;
        const BOOL equipment = list == &m_equipment;
        // Both the ANSI and the wide header-click codes are accepted.
        if (header->hwndFrom == list->GetHeaderWnd() && (header->code == HDN_ITEMCLICKA || header->code == HDN_ITEMCLICKW)) {
            auto* click = reinterpret_cast<NMHEADER*>(header);
            // Only the left button re-sorts. Other buttons are still treated as handled.
            if (click->iButton == 0) {
                ListSortInfo& sort = equipment ? m_equipmentSort : m_objectSort;
                sort.Click(click->iItem);
                list->SortItems(equipment ? CompareEquipment : CompareObjects, &sort);
            }
            *pResult = 0;
            return TRUE;
        }
        if (header->hwndFrom != list->GetSafeHwnd())
            continue;
        switch (header->code) {
        case LVN_GETDISPINFO: {
            auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
            // Only text requests that carry a record are answered.
            if (!(info->item.mask & LVIF_TEXT) || !info->item.lParam)
                break;
            CString text;
            const VBase* record = nullptr;
            if (equipment) {
                const auto* item = reinterpret_cast<const VEquipment*>(info->item.lParam);
                record = item;
                switch (info->item.iSubItem) {
                case aed::eqName: text = item->GetName(); break;
                case aed::eqCount: text.Format("%d", (int)item->GetUsage().GetCount()); break;
                case aed::eqAttached: text.Format("%d", item->GetObjectCount()); break;
                case aed::eqActive: text = item->IsActive() ? "Enabled" : "Disabled"; break;
                default: break;
                }
            } else {
                const auto* row = reinterpret_cast<const XRefAtch*>(info->item.lParam);
                record = row->object;
                if (info->item.iSubItem == aed::objName)
                    text = row->object->GetName();
                else if (info->item.iSubItem == aed::objParent && row->parent)
                    text = row->parent->GetName();
            }
            // Both lists show the created date the same way, so it is formatted once from the
            // record found above.
            const int createdColumn = equipment ? (int)aed::eqCreated : (int)aed::objCreated;
            if (info->item.iSubItem == createdColumn)
                text = record->GetCreated().Format(m_pSetup ? m_pSetup->GetDateFormatString().GetString() : nullptr);
            info->item.pszText = list->KeepDisplayText(text);
            break;
        }
        case LVN_ITEMCHANGED:
            list->TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
            if (!list->IsSelecting()) {
                if (equipment)
                    OnEquipmentChanged();
                else
                    OnObjectChanged();
            }
            break;
        case NM_DBLCLK:
            // The editor's result says whether the item changed. Only then is the row refreshed
            // and the object side rebuilt.
            if (equipment && m_pItem &&
                DlgCtrlEquipment::RunEquipmentEditor(this, m_pDocument, m_pTypes, *m_pItem)) {
                m_bModified = TRUE;
                // A new type may attach to another kind of object (and took the attachments
                // along): the objects offered and the attachment count follow it.
                const int row = m_equipment.FindItemByData(m_pItem);
                if (row >= 0)
                    m_equipment.Update(row);
                OnEquipmentChanged();
            }
            break;
        // Codes this dialog does not handle go to the base class. Handled ones return TRUE with a
        // result of 0.
        default: return CKiroDialog::OnNotify(wParam, lParam, pResult);
        }
        *pResult = 0;
        return TRUE;
    }
    return CKiroDialog::OnNotify(wParam, lParam, pResult);
}

// The item comes from the focused row, but only while some row is selected. It then runs the same
// chain as OnInitDialog, without refilling the equipment list.
void DlgAttachEquipment::OnEquipmentChanged()
{
    m_pItem = m_equipment.GetSelectedCount() > 0 ? static_cast<VEquipment*>(m_equipment.GetFocusedObject()) : nullptr;
    m_pType = m_pItem && m_pTypes ? m_pTypes->GetByID(m_pItem->GetType()) : nullptr;
    CheckDlgButton(IDC_ATTACH_EQ_VIEW_ALL_OBJECTS, KindViewAll() ? BST_CHECKED : BST_UNCHECKED);
    GetDlgItem(IDC_ATTACH_EQ_VIEW_ALL_OBJECTS)->EnableWindow(m_pType != nullptr);
    FillAttached();
    m_nIndex = FindIndex();
    UpdateConditional();
    UpdateButtons();
}

// Only the object side changes, so the object list is not refilled.
void DlgAttachEquipment::OnObjectChanged()
{
    const auto* row = m_objects.GetSelectedCount() > 0 ? static_cast<const XRefAtch*>(m_objects.GetFocusedObject())
                                                       : nullptr;
    m_pObject = row ? row->object : nullptr;
    m_nIndex = FindIndex();
    UpdateConditional();
    UpdateButtons();
}

// ---- the boxes and buttons

// Only bike attachments may be conditional: a ride names its bike, not always its wheels.
void DlgAttachEquipment::UpdateConditional()
{
    const BOOL bike = m_pType && m_pType->GetObjectKind() == VEquipmentType::kindBike;
    if (bike) {
        // The boxes show the flags stored in the selected object's attachment slot.
        m_bConditional = m_pItem ? m_pItem->TestObjectFlag(m_nIndex, VEquipment::attachConditional) : FALSE;
        m_bDefaultOn = m_pItem ? m_pItem->TestObjectFlag(m_nIndex, VEquipment::attachDefaultOn) : FALSE;
    } else {
        m_bConditional = FALSE;
        m_bDefaultOn = FALSE;
    }
    CheckDlgButton(IDC_ATTACH_EQ_CONDITIONAL, m_bConditional ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_ATTACH_EQ_DEFAULT_ON, m_bDefaultOn ? BST_CHECKED : BST_UNCHECKED);
    GetDlgItem(IDC_ATTACH_EQ_CONDITIONAL)->EnableWindow(bike);
    // "Default on" only means something for a conditional attachment.
    GetDlgItem(IDC_ATTACH_EQ_DEFAULT_ON)->EnableWindow(bike && m_bConditional);
}

// Each side is reduced to true or false before the comparison, so a stored flag of any nonzero
// value matches a checked box.
BOOL DlgAttachEquipment::BoxesDiffer() const
{
    const BOOL conditional = m_pItem && m_pItem->TestObjectFlag(m_nIndex, VEquipment::attachConditional);
    const BOOL defaultOn = m_pItem && m_pItem->TestObjectFlag(m_nIndex, VEquipment::attachDefaultOn);
    return (m_bConditional != 0) != (conditional != 0) || (m_bDefaultOn != 0) != (defaultOn != 0);
}

// A single-attach item can be attached only while it has no attachments, or re-saved when its own
// object's boxes changed. Other items can be attached to a new object while below the type's
// maximum, for example 1 of 2, and re-saved on changed boxes.
void DlgAttachEquipment::UpdateButtons()
{
    BOOL attach = FALSE;
    if (m_pItem && m_pObject) {
        if (m_pItem->IsSingleAttach())
            attach = m_pItem->GetObjectCount() == 0 || (m_nIndex >= 0 && BoxesDiffer());
        else if (m_nIndex < 0)
            attach = m_pType && m_pItem->GetObjectCount() < m_pType->GetMaxCount();
        else
            attach = BoxesDiffer();
    }
    GetDlgItem(IDC_ATTACH_EQ_ATTACH)->EnableWindow(attach);
    if (m_pObject)
        GetDlgItem(IDC_ATTACH_EQ_CONDITIONAL)->EnableWindow(TRUE);
    // Clearing needs an existing attachment.
    GetDlgItem(IDC_ATTACH_EQ_CLEAR)->EnableWindow(m_nIndex >= 0);
}

void DlgAttachEquipment::OnConditional()
{
    m_bConditional = IsDlgButtonChecked(IDC_ATTACH_EQ_CONDITIONAL) == BST_CHECKED;
    UpdateButtons();
    // Unchecking "conditional" leaves "default on" checked but disabled. OnAttach clears it later.
    GetDlgItem(IDC_ATTACH_EQ_DEFAULT_ON)->EnableWindow(m_bConditional);
}

void DlgAttachEquipment::OnDefaultOn()
{
    m_bDefaultOn = IsDlgButtonChecked(IDC_ATTACH_EQ_DEFAULT_ON) == BST_CHECKED;
    UpdateButtons();
}

// For a new attachment, the items of the same type already on the object are counted against the
// type's maximum, and conditional ones skip this limit. With a maximum of 1 and one already
// attached, an unconditional attach shows the warning.
void DlgAttachEquipment::OnAttach()
{
    if (!m_pItem || !m_pObject || !m_pType)
        return;
    // An item that goes on one object only is attached to a second one by no box.
    if (m_nIndex < 0 && m_pItem->IsSingleAttach() && m_pItem->GetObjectCount() > 0)
        return;
    if (m_nIndex < 0) {
        // Without an equipment list the count is 0.
        const int attached = m_pEquipment ? m_pEquipment->CountAttached(m_pItem->GetType(), m_pObject->GetID(), FALSE) : 0;
        if (attached >= m_pType->GetMaxCount() && !m_bConditional) {
            CString count;
            count.Format("%d", m_pType->GetMaxCount());
            KiroApp().MessageBox2(IDS_MAX_ATTACHMENT_COUNT, count, m_pObject->GetName(), MB_OK | MB_ICONWARNING);
            return;
        }
        // Gives the new slot, whose flags are set below.
        m_nIndex = m_pItem->AttachObject(m_pObject->GetID());
    } else if (!m_bConditional) {
        // A plain attachment has no preset answer.
        m_bDefaultOn = FALSE;
        CheckDlgButton(IDC_ATTACH_EQ_DEFAULT_ON, BST_UNCHECKED);
    }
    // The flags are written both for a new slot and for an existing one.
    m_pItem->SetObjectFlag(m_nIndex, VEquipment::attachConditional, m_bConditional);
    m_pItem->SetObjectFlag(m_nIndex, VEquipment::attachDefaultOn, m_bDefaultOn);
    m_bModified = TRUE;
    // Refreshes the item's row so its attachment count shows the change.
    const int row = m_equipment.FindItemByData(m_pItem);
    if (row >= 0)
        m_equipment.Update(row);
    UpdateButtons();
}

void DlgAttachEquipment::OnClear()
{
    if (!m_pItem || !m_pObject || m_nIndex < 0)
        return;
    // "No" is the default button, so pressing Enter keeps the attachment.
    if (KiroApp().MessageBox2(IDS_CLEAR_EQUIPMENT_ATTACHMENT, m_pItem->GetName(), m_pObject->GetName(),
                              MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    m_pItem->DetachObject(m_pObject->GetID());
    m_bModified = TRUE;
    // The object row is deselected, and m_pObject and m_nIndex are reset so the buttons turn off.
    const int row = m_objects.GetNextItem(-1, LVNI_SELECTED);
    if (row >= 0)
        m_objects.SetItemState(row, 0, LVIS_SELECTED);
    m_pObject = nullptr;
    m_nIndex = -1;
    const int itemRow = m_equipment.FindItemByData(m_pItem);
    if (itemRow >= 0)
        m_equipment.Update(itemRow);
    UpdateButtons();
}

void DlgAttachEquipment::OnViewAllEquipment()
{
    m_bViewAllEquipment = IsDlgButtonChecked(IDC_EQUIPMENT_VIEW_ALL) == BST_CHECKED;
    // FillEquipment may drop a selection that is now hidden. Comparing with the earlier item shows
    // whether that happened.
    VEquipment* before = m_pItem;
    FillEquipment();
    // A hidden item takes its objects with it.
    if (m_pItem != before)
        OnEquipmentChanged();
}

void DlgAttachEquipment::OnViewAllObjects()
{
    if (!m_pType)
        return;
    // The flag is kept per kind, so showing all tires leaves the bike and wheel views as they
    // were.
    SetKindViewAll(IsDlgButtonChecked(IDC_ATTACH_EQ_VIEW_ALL_OBJECTS) == BST_CHECKED);
    FillAttached();
    m_nIndex = FindIndex();
    UpdateConditional();
    UpdateButtons();
}

// The settings are saved only when the dialog is confirmed.
void DlgAttachEquipment::OnOK()
{
    if (VValueList* store = m_pValues) {
        store->SetBool(aed::kStoreKey, aed::itemEquipmentAscending, m_equipmentSort.ascending);
        store->SetInt(aed::kStoreKey, aed::itemEquipmentColumn, m_equipmentSort.column);
        store->SetBool(aed::kStoreKey, aed::itemObjectsAscending, m_objectSort.ascending);
        store->SetInt(aed::kStoreKey, aed::itemObjectsColumn, m_objectSort.column);
        store->SetBool(aed::kStoreKey, aed::itemViewAllEquipment, m_bViewAllEquipment);
        // Without a selection the stored id is left as it was.
        if (m_pItem)
            store->SetWord(aed::kStoreKey, aed::itemSelected, m_pItem->GetID());
        for (int kind = 0; kind < aed::kKinds; ++kind)
            store->SetBool(aed::kStoreKey, (WORD)(aed::itemViewAllKinds + kind), m_bViewAllKinds[kind]);
    }
    CKiroDialog::OnOK();
}
