/*
 * Manages the document's maintenance types in a tabbed list on the manage-dialog base. Each tab is
 * one maintenance object kind, and IsShown admits only the types of the current kind into the
 * rows. The tab is read from the value store before the base initializes and written back in
 * SaveState. Protected types are marked, and Edit, Delete and double-click are withheld for them.
 * Deleting a type that maintenance entries name asks again, or is refused when integrity is
 * enforced.
 */
#include "manage/equipment/DlgCtrlMaintenanceTypes.h"

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "core/VValueList.h"
#include "equipment/VMaintenance.h"
#include "log/VAccount.h"
#include "manage/equipment/DlgEditMaintenanceType.h"
#include "manage/equipment/EquipmentRows.h"
#include "manage/equipment/MaintObjectLists.h"
#include "manage/equipment/MaintTypeIds.h"
#include "manage/equipment/MonitorIds.h"
#include "ui/UiStringIds.h"

namespace ctrl_maint_types_detail {

// Column indexes in kColumns order, used by RowText and CompareRows.
enum Column : int { colName, colStatus, colClass, colAssociations, colCreated, colCount };

const ListColumnInfo kColumns[] = {
    {"Name", LVCFMT_LEFT, 170, "The name of the maintenance type"},
    {"Status", LVCFMT_RIGHT, 60, "Enable/protected/usable status"},
    {"Account Class", LVCFMT_LEFT, 105, "Name of associated account class"},
    {"Ass.count", LVCFMT_LEFT, 50, "Number of object associations"},
    {"Created", LVCFMT_LEFT, 70, "The creation date for the maintenance type"},
    {"Count", LVCFMT_LEFT, 40, "Reference count"},
    {nullptr, 0, -1, nullptr},
};

// Value-store key shared with the base's saved state; kItemTab is the item under it that holds the
// last tab.
constexpr WORD kStoreKey = 1008;
constexpr WORD kItemTab = 10;

// Built once on first call; unlike the schedule manager it sets no default sort.
const ManageSetup& TypesSetup()
{
    static const ManageSetup setup = [] {
        ManageSetup s;
        s.listId = IDC_MAINT_TYPES_LIST;
        s.columns = kColumns;
        s.storeKey = kStoreKey;
        s.imageBitmap = IDB_MAINTENANCE_KINDS;
        return s;
    }();
    return setup;
}

// The status column's order: disabled, protected, usable.
int StatusRank(const VMaintType& type)
{
    // Protected takes precedence over disabled, so a type with both flags ranks 1 and shows
    // "Protected".
    if (type.TestFlag(VMaintType::flagProtected))
        return 1;
    return type.TestFlag(VMaintType::flagDisabled) ? 0 : 2;
}

const char* StatusText(const VMaintType& type)
{
    // Indexed by StatusRank, so this order (0 disabled, 1 protected, 2 usable) must match it.
    static const char* const kTexts[] = {"Disabled", "Protected", "Usable"};
    return kTexts[StatusRank(type)];
}

} // namespace ctrl_maint_types_detail

BEGIN_MESSAGE_MAP(DlgCtrlMaintenanceTypes, CKiroManageDialog)
    ON_NOTIFY(TCN_SELCHANGE, IDC_MAINT_TYPES_TABS, OnTabChanged)
END_MESSAGE_MAP()

DlgCtrlMaintenanceTypes::DlgCtrlMaintenanceTypes(CWnd* parent)
    : CKiroManageDialog(IDD_MAINT_TYPES, ctrl_maint_types_detail::TypesSetup(), parent)
{
}

void DlgCtrlMaintenanceTypes::SetDocument(CKiroDoc* doc)
{
    // The type list goes into the base's m_pMaintTypes, which GetManagedList returns.
    m_pMaintTypes = &doc->GetMaintTypeList();
    m_pEntries = &doc->GetMaintEntryList();
    m_pAccountClasses = &doc->GetAccountClassList();
    m_pValues = &doc->GetValueList();
    m_pSetup = &doc->GetSetup();
    GetMaintObjectLists(*doc, m_pObjectLists);
}

void DlgCtrlMaintenanceTypes::DoDataExchange(CDataExchange* pDX)
{
    CKiroManageDialog::DoDataExchange(pDX);
    // Binds m_tabs, which OnInitDialog and OnTabChanged use.
    DDX_Control(pDX, IDC_MAINT_TYPES_TABS, m_tabs);
}

// The rows show the types of the tab last shown.
BOOL DlgCtrlMaintenanceTypes::OnInitDialog()
{
    // Read before the base's OnInitDialog so the first fill, through IsShown, already filters by
    // the stored kind.
    if (m_pValues)
        m_nKind = m_pValues->GetWord(ctrl_maint_types_detail::kStoreKey, ctrl_maint_types_detail::kItemTab, (WORD)m_nKind);
    // A stored value outside 0 to 7 falls back to General.
    if (m_nKind < 0 || m_nKind >= kKinds)
        m_nKind = MaintKindGeneral;
    CKiroManageDialog::OnInitDialog();
    VStringTbl kinds(IDS_TBL_MAINT_OBJECT_KINDS);
    for (int kind = 0; kind < kKinds; ++kind) {
        // A missing table entry gives an empty tab title; each tab's lParam is its kind.
        const CString name = kinds.GetItem(kind) ? kinds.GetItem(kind) : "";
        m_tabs.InsertItem(TCIF_TEXT | TCIF_PARAM, kind, name, 0, kind);
    }
    m_tabs.SetCurSel(m_nKind);
    return TRUE;
}

void DlgCtrlMaintenanceTypes::OnTabChanged(NMHDR*, LRESULT* result)
{
    // GetCurSel returns -1 when no tab is selected, which falls back to General.
    const int tab = m_tabs.GetCurSel();
    m_nKind = tab >= 0 ? tab : MaintKindGeneral;
    // The rows are refilled for the new kind before the buttons follow the new selection.
    FillList();
    UpdateButtons();
    *result = 0;
}

void DlgCtrlMaintenanceTypes::SaveState()
{
    CKiroManageDialog::SaveState();
    // Stores the current tab under kItemTab for the next OnInitDialog.
    if (m_pValues)
        m_pValues->SetWord(ctrl_maint_types_detail::kStoreKey, ctrl_maint_types_detail::kItemTab, (WORD)m_nKind);
}

VBaseList* DlgCtrlMaintenanceTypes::GetManagedList() const { return m_pMaintTypes; }

BOOL DlgCtrlMaintenanceTypes::IsShown(const VBase& record) const
{
    return static_cast<const VMaintType&>(record).GetObjectKind() == m_nKind;
}

BOOL DlgCtrlMaintenanceTypes::IsMarkedSelection(const VBase& record) const
{
    return static_cast<const VMaintType&>(record).TestFlag(VMaintType::flagProtected);
}

// FALSE with no selection or with a protected type selected.
BOOL DlgCtrlMaintenanceTypes::IsSelectedChangeable() const
{
    const auto* type = static_cast<const VMaintType*>(GetSelected());
    return type && !type->TestFlag(VMaintType::flagProtected);
}

int DlgCtrlMaintenanceTypes::EntryCount(const VBase& type) const
{
    // Counts the maintenance entries that name the type; 0 without an entry list.
    return m_pEntries ? m_pEntries->CountByType(static_cast<const VMaintType&>(type)) : 0;
}

CString DlgCtrlMaintenanceTypes::AccountClassName(const VBase& record) const
{
    // A class id of 0 gives an empty name.
    const WORD id = static_cast<const VMaintType&>(record).GetAccountClassID();
    return id && m_pAccountClasses ? m_pAccountClasses->GetByID(id)->GetName() : CString();
}

// ---- rows

CString DlgCtrlMaintenanceTypes::RowText(const VBase& record, int column) const
{
    using namespace ctrl_maint_types_detail;
    const auto& type = static_cast<const VMaintType&>(record);
    CString text;
    switch (column) {
    case colName: return type.GetName();
    case colStatus: return StatusText(type);
    case colClass: return AccountClassName(type);
    // The number of object ids the type is associated with.
    case colAssociations: text.Format("%d", (int)type.GetObjectIDs().GetSize()); return text;
    // Uses the settings' date format, or null when there are no settings.
    case colCreated: return type.GetCreated().Format(m_pSetup ? m_pSetup->GetDateFormatString().GetString() : nullptr);
    case colCount: text.Format("%d", EntryCount(type)); return text;
    default: return text;
    }
}

// Treats every pair as equal for every column, so ordering is left entirely to CompareRows.
int DlgCtrlMaintenanceTypes::CompareFixedOrder(const VBase&, const VBase&, int) const { return 0; }

int DlgCtrlMaintenanceTypes::CompareRows(const VBase& first, const VBase& second, int column) const
{
    using namespace ctrl_maint_types_detail;
    const auto& a = static_cast<const VMaintType&>(first);
    const auto& b = static_cast<const VMaintType&>(second);
    switch (column) {
    case colName: return equipment_rows::CompareNames(a.GetName(), b.GetName());
    // By rank: disabled (0), then protected (1), then usable (2).
    case colStatus: return ListOrder(StatusRank(a), StatusRank(b), 1);
    case colClass:
        // A type without class is equal to every other.
        if (!a.GetAccountClassID() || !b.GetAccountClassID())
            return 0;
        return equipment_rows::CompareNames(AccountClassName(a), AccountClassName(b));
    case colAssociations: return ListOrder(a.GetObjectIDs().GetSize(), b.GetObjectIDs().GetSize(), 1);
    case colCreated: return ListOrder(a.GetCreated(), b.GetCreated(), 1);
    case colCount: return ListOrder(EntryCount(a), EntryCount(b), 1);
    default: return 0;
    }
}

CString DlgCtrlMaintenanceTypes::CountText() const
{
    // Counts only the rows of the current tab. Example: 2 shown with "Chain" selected gives "2
    // maintenance types, "Chain" selected".
    const int rows = GetShownCount();
    CString text;
    text.Format("%d maintenance type%s", rows, rows == 1 ? "" : "s");
    if (const VBase* type = GetSelected())
        text += ", \"" + RecordName(*type) + "\" selected";
    return text;
}

void DlgCtrlMaintenanceTypes::UpdateButtons()
{
    CKiroManageDialog::UpdateButtons();
    // Edit and Delete follow the base's state but are disabled for a protected or missing
    // selection.
    const BOOL changeable = IsSelectedChangeable();
    GetDlgItem(IDC_MANAGE_EDIT)->EnableWindow(changeable);
    GetDlgItem(IDC_MANAGE_DELETE)->EnableWindow(changeable);
}

void DlgCtrlMaintenanceTypes::OnRowDoubleClick(int)
{
    // A double-click on a protected type does nothing.
    if (IsSelectedChangeable())
        Edit();
}

// ---- the base's record steps

VBase* DlgCtrlMaintenanceTypes::NewRecord(const VBase*)
{
    // The source is ignored; the new type takes the current tab's kind, so it appears on the tab
    // it was made from.
    auto* type = new VMaintType();
    type->SetObjectKind(m_nKind);
    return type;
}

BOOL DlgCtrlMaintenanceTypes::RunEditor(VBase& record, BOOL)
{
    auto& type = static_cast<VMaintType&>(record);
    const int kind = type.GetObjectKind();
    DlgEditMaintenanceType editor(this);
    // General (0) and any kind outside the object lists get no objects to associate.
    editor.m_pObjects = kind > MaintKindGeneral && kind < kKinds ? m_pObjectLists[kind] : nullptr;
    editor.m_pTypes = m_pMaintTypes;
    editor.m_pAccountClasses = m_pAccountClasses;
    editor.m_pSetup = m_pSetup;
    editor.LoadType(&type);
    // OK stores the editor's fields and returns TRUE.
    if (editor.DoModal() == IDOK) {
        editor.StoreType();
        return TRUE;
    }
    // The associations were taken when their dialog ended with OK.
    if (editor.AreAssociationsChanged() && type.GetID()) {
        type.Touch();
        SetModified();
    }
    return FALSE;
}

// A built-in type stays; one that entries name is asked about, or kept under enforced integrity.
BOOL DlgCtrlMaintenanceTypes::ConfirmDelete(VBase& record)
{
    // A protected type is refused without any message.
    if (static_cast<const VMaintType&>(record).TestFlag(VMaintType::flagProtected))
        return FALSE;
    UINT question = IDS_DELETE_SELECTED;
    // Entries that name the type change the question to the in-use one, unless enforced integrity
    // refuses the deletion outright with an error.
    if (EntryCount(record) > 0) {
        if (m_pSetup && m_pSetup->IsOption(VSetup::OptEnforceIntegrity)) {
            KiroApp().MessageBox2(IDS_DELETE_OBJECT_INTEGRITY, DeleteNoun(), RecordName(record), MB_OK | MB_ICONERROR);
            return FALSE;
        }
        question = IDS_DELETE_IN_USE;
    }
    return KiroApp().MessageBox1(question, DeleteNoun(), MB_YESNO | MB_ICONQUESTION) == IDYES;
}
