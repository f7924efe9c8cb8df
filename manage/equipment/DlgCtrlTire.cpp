/*
 * Manages the document's tires on the manage-dialog base. The setup table turns on the base's
 * view-all switch, status column, attach handling and the tire maintenance and equipment kinds.
 * Rows show each tire's type, the wheel holding it and how many biking entries use it, and Detach
 * clears the tire from every wheel that holds it. Three buttons open the usage editor, the
 * punctures list and the tire-types manager with lists borrowed in SetDocument. Each then
 * refreshes the rows or marks the document modified from what that dialog reports. Creating a tire
 * needs at least one tire type.
 */
#include "manage/equipment/DlgCtrlTire.h"

#include "document/CKiroDoc.h"
#include "core/VSetup.h"
#include "equipment/VBike.h"
#include "equipment/VEquipment.h"
#include "equipment/VMaintenance.h"
#include "equipment/VTire.h"
#include "equipment/VWheel.h"
#include "log/VEntryBiking.h"
#include "manage/equipment/DlgCtrlTirePunctures.h"
#include "manage/equipment/DlgCtrlTireTypes.h"
#include "manage/equipment/DlgEditTire.h"
#include "manage/equipment/DlgEditTireUsage.h"
#include "manage/equipment/EquipmentRows.h"
#include "manage/equipment/TireIds.h"
#include "manage/equipment/WheelIds.h"

namespace ctrl_tire_detail {

// Column titles, alignment, widths and tooltips; the order must match the column indexes RowText
// and CompareRows switch on.
const ListColumnInfo kColumns[] = {
    {"Name", LVCFMT_LEFT, 140, "The name of the tire"},
    {"Type", LVCFMT_LEFT, 140, "Type of tire"},
    {"Attached to", LVCFMT_LEFT, 80, "The wheel the tire is attached to"},
    {"Created", LVCFMT_LEFT, 70, "The creation date for the tire"},
    {"Status", LVCFMT_LEFT, 55, "Enable status"},
    {"Count", LVCFMT_LEFT, 40, "Reference count"},
    {nullptr, 0, -1, nullptr},
};

// Value-store key for this manager's saved list state.
constexpr WORD kStoreKey = 1004;
// Index of the Status entry in kColumns, handed to the base.
constexpr int kStatusColumn = 4;

// Built once on first call and shared by every instance of the dialog.
const ManageSetup& TireSetup()
{
    static const ManageSetup setup = [] {
        ManageSetup s;
        s.listId = IDC_TIRES_LIST;
        s.columns = kColumns;
        s.storeKey = kStoreKey;
        s.imageBitmap = IDB_WHEEL_CLASSES;
        s.countFormat = "%d tire%s";
        s.countNamesSelection = TRUE;
        s.viewAllId = IDC_TIRES_VIEW_ALL;
        s.statusColumn = kStatusColumn;
        s.attachable = TRUE;
        s.maintObjectKind = MaintKindTire;
        s.equipmentKind = VEquipmentType::kindTire;
        return s;
    }();
    return setup;
}

} // namespace ctrl_tire_detail


BEGIN_MESSAGE_MAP(DlgCtrlTire, CKiroManageDialog)
    ON_BN_CLICKED(IDC_TIRES_USAGE, OnEditUsage)
    ON_BN_CLICKED(IDC_TIRES_PUNCTURES, OnPunctures)
    ON_BN_CLICKED(IDC_TIRES_TYPES, OnTireTypes)
END_MESSAGE_MAP()

DlgCtrlTire::DlgCtrlTire(CWnd* parent) : CKiroManageDialog(IDD_TIRES, ctrl_tire_detail::TireSetup(), parent) {}

// Must run before the dialog opens; the entry-selection function and the document are only passed
// on to the usage editor.
void DlgCtrlTire::SetDocument(CKiroDoc* doc)
{
    m_pTireTypes = &doc->GetTireTypeList();
    m_pTires = &doc->GetTireList();
    m_pWheels = &doc->GetWheelList();
    m_pBikes = &doc->GetBikeList();
    m_pTrails = &doc->GetTrailList();
    m_pBikingEntries = &doc->GetBikingEntryList();
    m_pMaintTypes = &doc->GetMaintTypeList();
    m_pEquipment = &doc->GetEquipmentList();
    m_pEquipmentTypes = &doc->GetEquipmentTypeList();
    m_pValues = &doc->GetValueList();
    m_pSetup = &doc->GetSetup();
    m_pfnSelectEntries = &CKiroDoc::SelectEntries;
    m_pDocument = doc;
}

VBaseList* DlgCtrlTire::GetManagedList() const { return m_pTires; }

VTire* DlgCtrlTire::SelectedTire() const { return static_cast<VTire*>(GetSelected()); }

VWheel* DlgCtrlTire::WheelOf(const VTire& tire) const
{
    // The first wheel that holds the tire, or null without a wheel list.
    return m_pWheels ? m_pWheels->FindByTire(tire.GetID()) : nullptr;
}

int DlgCtrlTire::UseCount(const VTire& tire) const
{
    // Number of biking entries that use the tire; 0 without an entry list.
    return m_pBikingEntries ? m_pBikingEntries->CountTireUse(tire.GetID()) : 0;
}

CString DlgCtrlTire::TypeName(const VTire& tire) const
{
    return m_pTireTypes ? m_pTireTypes->GetByID(tire.GetTypeID())->GetName() : CString();
}

// ---- rows

// A copy is a new tire of the same kind: it had no punctures yet.
VBase* DlgCtrlTire::NewRecord(const VBase* source)
{
    return source ? new VTire(static_cast<const VTire&>(*source)) : new VTire();
}

int DlgCtrlTire::RowImage(const VBase& record) const
{
    // Without a type list every row gets image 0; otherwise the image is the tire type's class.
    if (!m_pTireTypes)
        return 0;
    return m_pTireTypes->GetByID(static_cast<const VTire&>(record).GetTypeID())->GetClass();
}

CString DlgCtrlTire::RowText(const VBase& record, int column) const
{
    const auto& tire = static_cast<const VTire&>(record);
    CString text;
    switch (column) {
    case colName: return tire.GetName();
    case colType: return TypeName(tire);
    case colWheel: {
        const VWheel* wheel = WheelOf(tire);
        return wheel ? wheel->GetName() : CString();
    }
    case colCreated: return tire.GetCreated().Format(m_pSetup ? m_pSetup->GetDateFormatString().GetString() : nullptr);
    case colStatus: return tire.IsActive() ? "Enabled" : "Disabled";
    case colCount: text.Format("%d", UseCount(tire)); return text;
    default: return text;
    }
}

// For Type and Wheel, a tire that has one ranks before one that has not. Example: a tire on a
// wheel against a loose tire gives -1, and the reverse gives 1. Equal presence and every other
// column give 0, leaving the order to CompareRows.
int DlgCtrlTire::CompareFixedOrder(const VBase& first, const VBase& second, int column) const
{
    const auto& a = static_cast<const VTire&>(first);
    const auto& b = static_cast<const VTire&>(second);
    BOOL hasA = FALSE;
    BOOL hasB = FALSE;
    if (column == colType) {
        hasA = a.GetTypeID() != 0;
        hasB = b.GetTypeID() != 0;
    } else if (column == colWheel) {
        hasA = WheelOf(a) != nullptr;
        hasB = WheelOf(b) != nullptr;
    } else {
        return 0;
    }
    return hasA == hasB ? 0 : (hasA ? -1 : 1);
}

int DlgCtrlTire::CompareRows(const VBase& first, const VBase& second, int column) const
{
    const auto& a = static_cast<const VTire&>(first);
    const auto& b = static_cast<const VTire&>(second);
    switch (column) {
    case colName: return equipment_rows::CompareNames(a.GetName(), b.GetName());
    case colType: return equipment_rows::CompareNames(TypeName(a), TypeName(b));
    case colWheel: {
        const VWheel* wheelA = WheelOf(a);
        const VWheel* wheelB = WheelOf(b);
        // If either tire has no wheel the result is 0; CompareFixedOrder already separates those
        // rows.
        return wheelA && wheelB ? equipment_rows::CompareNames(wheelA->GetName(), wheelB->GetName()) : 0;
    }
    case colCreated: return ListOrder(a.GetCreated(), b.GetCreated(), 1);
    case colStatus: return ListOrder(a.IsActive(), b.IsActive(), 1);
    case colCount: return ListOrder(UseCount(a), UseCount(b), 1);
    default: return 0;
    }
}

// ---- the base's record steps

BOOL DlgCtrlTire::RunEditor(VBase& record, BOOL)
{
    auto& tire = static_cast<VTire&>(record);
    DlgEditTire editor(this);
    editor.m_pTireTypes = m_pTireTypes;
    editor.m_pTires = m_pTires;
    editor.LoadRecord(&tire);
    // Cancel leaves the tire unchanged; OK stores the editor's fields into it.
    if (editor.DoModal() != IDOK)
        return FALSE;
    editor.StoreRecord();
    return TRUE;
}

void DlgCtrlTire::SetRecordEnabled(VBase& record, BOOL enabled)
{
    // The flag takes 1 for disabled and 0 for enabled.
    static_cast<VTire&>(record).SetDisabled(enabled ? 0 : 1);
}

CString DlgCtrlTire::AttachedTo(const VBase& record) const
{
    const VWheel* wheel = WheelOf(static_cast<const VTire&>(record));
    return wheel ? wheel->GetName() : CString();
}

UINT DlgCtrlTire::DetachQuestion() const { return IDS_TIRE_ATTACHED; }

// Every wheel that holds the tire lets it go; the wheels keep their stamps.
void DlgCtrlTire::Detach(VBase& record)
{
    if (!m_pWheels)
        return;
    // Repeats until no wheel holds the tire; each pass ends because it clears the tire from the
    // wheel just found.
    while (VWheel* wheel = m_pWheels->FindByTire(record.GetID()))
        wheel->SetTireID(0);
}

// New tires need a tire type, so creation is blocked while the type list is missing or empty.
BOOL DlgCtrlTire::CanCreate() const { return m_pTireTypes && !m_pTireTypes->IsEmpty(); }

void DlgCtrlTire::UpdateButtons()
{
    CKiroManageDialog::UpdateButtons();
    const VTire* tire = SelectedTire();
    // Usage needs a selected tire and at least one biking entry; punctures need the tire to have
    // been used at least once.
    GetDlgItem(IDC_TIRES_USAGE)->EnableWindow(tire && m_pBikingEntries && !m_pBikingEntries->IsEmpty());
    GetDlgItem(IDC_TIRES_PUNCTURES)->EnableWindow(tire && UseCount(*tire) > 0);
}

// ---- the tire's own buttons

void DlgCtrlTire::OnEditUsage()
{
    VTire* tire = SelectedTire();
    if (!tire)
        return;
    DlgEditTireUsage usage(this);
    usage.m_pTire = tire;
    usage.m_pBikingEntries = m_pBikingEntries;
    usage.m_pBikes = m_pBikes;
    usage.m_pWheels = m_pWheels;
    usage.m_pValues = m_pValues;
    usage.m_pSetup = m_pSetup;
    usage.m_pfnSelectEntries = m_pfnSelectEntries;
    usage.m_pDocument = m_pDocument;
    // The result is kept because the selection flag is read whether or not the editor ended with
    // OK.
    const INT_PTR result = usage.DoModal();
    if (usage.IsSelectionUsed())
        SetEntriesChanged();
    // Only OK refreshes the rows and marks the document modified.
    if (result == IDOK) {
        FillList();
        UpdateButtons();
        SetModified();
    }
}

void DlgCtrlTire::OnPunctures()
{
    VTire* tire = SelectedTire();
    if (!tire)
        return;
    DlgCtrlTirePunctures punctures(this);
    punctures.m_pTire = tire;
    punctures.m_pBikingEntries = m_pBikingEntries;
    punctures.m_pBikes = m_pBikes;
    punctures.m_pTrails = m_pTrails;
    punctures.m_pSetup = m_pSetup;
    punctures.DoModal();
    // Only the punctures dialog's modified flag is carried over; the tire list is not refilled.
    if (punctures.IsModified())
        SetModified();
}

void DlgCtrlTire::OnTireTypes()
{
    DlgCtrlTireTypes types(this);
    types.m_pTireTypes = m_pTireTypes;
    types.m_pTires = m_pTires;
    types.m_pSetup = m_pSetup;
    types.DoModal();
    // The list is refreshed only when types changed, because type names and classes feed the Type
    // column and the row images.
    if (!types.IsModified())
        return;
    UpdateButtons();
    FillList();
    SetModified();
}
