/*
 * Edits one maintenance entry: the moment it is for, the kind and object it concerns, the
 * maintenance types it records, the odometer reading, the time used, the cost and the description.
 * The caller supplies the entry and the lists (types, objects per kind, rides, entries, account
 * classes, groups, setup). OnInitDialog fills kinds, types and objects. A change of kind refills
 * objects and then types, because which types are offered can depend on the chosen object. A type
 * is marked by its own selected flag in the shared type list. m_rows holds the offered subset with
 * its account class and distance, and the list view draws its rows from m_rows by callback. OnOK
 * checks the input and writes it into the entry, leaving the cost and the add-account choice in
 * members.
 */
#include "manage/equipment/DlgEditMaintenanceEntry.h"

#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "core/VKiroObject.h"
#include "core/VSetup.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "equipment/VBike.h"
#include "equipment/VComputer.h"
#include "equipment/VMaintenance.h"
#include "equipment/VTire.h"
#include "equipment/VWheel.h"
#include "log/VAccount.h"
#include "log/VEntryBiking.h"
#include "log/VSelectList.h"
#include "manage/equipment/DlgEditMaintenanceType.h"
#include "manage/equipment/MaintEntryIds.h"
#include "manage/equipment/MonitorIds.h"
#include "select/DiaryRecordEdit.h"
#include "select/DlgAddToSelectGroups.h"
#include "select/SelectOnStringIds.h"
#include "ui/UiStringIds.h"
#include "win/win_regional.h"

namespace edit_maint_entry_detail {

// Order matches kTypeColumns; TypeText switches on the sub-item index against these values.
enum TypeColumn : int { colUse, colName, colClass, colDistance, colNotes };

// The final null row ends the table.
const ListColumnInfo kTypeColumns[] = {
    {"Use", LVCFMT_RIGHT, 40, "Maintenance type in use ('*' indicate that it is in use for this entry)"},
    {"Name", LVCFMT_LEFT, 180, "The name of the maintenance type"},
    {"Acc. class", LVCFMT_LEFT, 80, "Associated account class, if any"},
    {"Dst", LVCFMT_RIGHT, 60, "Distance since last service"},
    {"Notes", LVCFMT_LEFT, 140, "Maintenance type description"},
    {nullptr, 0, -1, nullptr},
};

// The type list's column widths are kept under this key.
constexpr WORD kTypeListKey = 1024;
constexpr int kDefaultCurrencyDigits = 2;
// The longest currency text the cost's label shows.
constexpr int kCurrencyLabelLength = 15;
// The object box drops down this much wider than it is (per cent).
constexpr int kDroppedWidthPercent = 150;

} // namespace edit_maint_entry_detail

using namespace edit_maint_entry_detail;

// Type list rows are drawn through LVN_GETDISPINFO and toggled by double-click or the space key.
BEGIN_MESSAGE_MAP(DlgEditMaintenanceEntry, CKiroDialog)
    ON_CBN_SELCHANGE(IDC_MAINT_ENTRY_KIND, OnKindChanged)
    ON_CBN_SELCHANGE(IDC_MAINT_ENTRY_OBJECT, OnObjectChanged)
    ON_EN_SETFOCUS(IDC_MAINT_ENTRY_ODO, OnOdoFocus)
    ON_NOTIFY(NM_KILLFOCUS, IDC_MAINT_ENTRY_DATE, OnDateKillFocus)
    ON_BN_CLICKED(IDC_MAINT_ENTRY_CREATE_TYPE, OnCreateType)
    ON_BN_CLICKED(IDC_MAINT_ENTRY_GROUPS, OnAddToSelectGroups)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_MAINT_ENTRY_TYPES, OnTypesDispInfo)
    ON_NOTIFY(NM_DBLCLK, IDC_MAINT_ENTRY_TYPES, OnTypesDoubleClick)
    ON_NOTIFY(LVN_KEYDOWN, IDC_MAINT_ENTRY_TYPES, OnTypesKeyDown)
END_MESSAGE_MAP()

DlgEditMaintenanceEntry::DlgEditMaintenanceEntry(CWnd* parent) : CKiroDialog(IDD_EDIT_MAINT_ENTRY, parent) {}

DlgEditMaintenanceEntry::~DlgEditMaintenanceEntry() = default;

// Only the add-account box is exchanged as a value; the other controls are read directly in OnOK.
void DlgEditMaintenanceEntry::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_MAINT_ENTRY_DATE, m_datePicker);
    DDX_Control(pDX, IDC_MAINT_ENTRY_TIME, m_time);
    DDX_Control(pDX, IDC_MAINT_ENTRY_USED_TIME, m_usedTime);
    DDX_Control(pDX, IDC_MAINT_ENTRY_KIND, m_kinds);
    DDX_Control(pDX, IDC_MAINT_ENTRY_OBJECT, m_objects);
    DDX_Control(pDX, IDC_MAINT_ENTRY_TYPES, m_types);
    DDX_Control(pDX, IDC_MAINT_ENTRY_TYPES_COUNT, m_typesCount);
    DDX_Control(pDX, IDC_MAINT_ENTRY_ASSOCIATIONS, m_associations);
    DDX_Control(pDX, IDC_MAINT_ENTRY_ODO, m_odo);
    DDX_Control(pDX, IDC_MAINT_ENTRY_COST, m_cost);
    DDX_Control(pDX, IDC_MAINT_ENTRY_DESCRIPTION, m_description);
    DDX_Check(pDX, IDC_MAINT_ENTRY_ADD_ACCOUNT, m_bAddAccount);
}

// Without a setup, distances count as metric; this decides the odometer units read, stored and
// used for distances.
BOOL DlgEditMaintenanceEntry::IsMetric() const { return !m_pSetup || m_pSetup->GetUnit(VSetup::UnitDistance); }

BOOL DlgEditMaintenanceEntry::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_description.SetNoteFont();
    m_help.Attach(this, IDD_EDIT_MAINT_ENTRY);

    // Set when at least one bike type asks for its distance interval to be shown.
    m_bDistanceTypes = FALSE;
    for (POSITION pos = m_pTypes ? m_pTypes->GetHeadPosition() : nullptr; pos;) {
        const VMaintType* type = VMaintTypeList::TypeAt(m_pTypes->GetNext(pos));
        if (type->GetObjectKind() == MaintKindBike && type->TestFlag(VMaintType::flagShowDistanceInterval))
            m_bDistanceTypes = TRUE;
    }

    CRect box;
    m_objects.GetWindowRect(&box);
    // For example, a 200-pixel-wide box drops down 300 pixels wide.
    m_objects.SetDroppedWidth(box.Width() * kDroppedWidthPercent / 100);
    m_typesCount.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    for (CAMSNumericEdit* number : {&m_odo, &m_cost})
        number->ModifyFlags(CAMSNumericEdit::PadWithZerosWhenSet | CAMSNumericEdit::PadWithZerosWhenLeft, 0);
    m_odo.SetMaxDecimalPlaces(1);
    m_cost.SetMaxDecimalPlaces(AfxGetCurrencyDigits(kDefaultCurrencyDigits));
    // Without the 24-hour option the clock is limited to 12 hours in 12-hour mode; the time-used
    // field gets the format but no clock limit.
    const BOOL hours24 = m_pSetup && m_pSetup->IsOption(VSetup::Opt24HourClock);
    m_time.SetFormat("hh:mm");
    m_time.SetMaxHours(hours24 ? 24.0f : 12.0f);
    m_time.Set12Hour(hours24 ? 0 : 1);
    m_usedTime.SetFormat("hh:mm");

    // CImageList::Create throws CResourceException when the bitmap is missing; each image is 12
    // pixels wide and is picked by object kind in FillTypes.
    try {
        m_images.Create(IDB_MAINTENANCE_KINDS, 12, 1, RGB(255, 255, 255));
        m_types.SetImageList(&m_images, LVSIL_SMALL);
    } catch (CResourceException* missing) {
        missing->Delete();   // rows without pictures rather than no dialog
    }
    // The associations label is shown only when types can be tied to objects.
    const BOOL associations = m_pSetup && m_pSetup->IsOption(VSetup::OptTypeAssociations);
    m_associations.ShowWindow(associations ? SW_SHOW : SW_HIDE);
    if (associations)
        m_associations.SetBkColor(GetSysColor(COLOR_INFOBK)).SetTextColor(GetSysColor(COLOR_INFOTEXT));

    // An entry with id 0 counts as new, which enables the odometer suggestion and the account
    // choice and limits type offering.
    m_bEntryExists = m_pEntry && m_pEntry->GetID() != 0;
    // With no entry the current moment is used.
    m_dateTime = m_pEntry ? m_pEntry->GetDateTime() : VDateTime::Now();
    m_datePicker.SetDisplayFormat(KiroDateTimeCtrl::PartsAll);
    m_datePicker.SetDate(m_dateTime.GetDate());
    // The moment an entry is made for (a schedule's check) shows as well as an entry's own.
    m_time.SetTime(m_dateTime.GetTime());
    // A new entry leaves odometer, description and time used empty.
    if (m_bEntryExists) {
        m_odo.SetDouble(m_pEntry->GetOdo(IsMetric()));
        m_description.SetWindowText(m_pEntry->GetDescription());
        m_usedTime.SetTime(m_pEntry->GetTime());
    }
    // m_fAmount is whatever the caller set before the dialog ran.
    m_cost.SetDouble(m_fAmount);

    // Kind comes from the entry, else bike; the object is looked up in that kind's list by the
    // entry's object id.
    m_nKind = m_pEntry ? m_pEntry->GetObjectKind() : MaintKindBike;
    m_pObject = nullptr;
    if (VBaseList* objects = ObjectsOfKind(m_nKind))
        m_pObject = objects->FindByID(m_pEntry->GetObjectID());

    VStringTbl kinds(IDS_TBL_MAINT_OBJECT_KINDS);
    // Each item's data is its kind, so a selection maps back to a kind whatever the combo's order;
    // a missing table text gives an empty item.
    for (int kind = MaintKindBike; kind < kKinds; ++kind) {
        const int item = m_kinds.AddString(kinds.GetItem(kind) ? kinds.GetItem(kind) : "");
        m_kinds.SetItemData(item, kind);
        if (kind == m_nKind)
            m_kinds.SetCurSel(item);
    }

    UpdateGroupsCount();
    // All marks are cleared first, so FillTypes(TRUE) leaves exactly the entry's own offered types
    // marked.
    if (m_pTypes)
        m_pTypes->SelectAll(FALSE);
    m_types.SetupColumns(kTypeColumns, m_pValues, kTypeListKey, LIST_WIDTH_KEY);
    // Runs with m_pObject already found, so association filtering and distances use the entry's
    // object.
    FillTypes(TRUE);
    FillObjects();
    UpdateAccountControls();
    UpdateTypeControls();
    SetDlgItemText(IDC_MAINT_ENTRY_ODO_UNIT, m_pSetup ? m_pSetup->GetUnitName(VSetup::UnitDistance) : "km");
    // The currency symbol is cut to fit the label.
    SetDlgItemText(IDC_MAINT_ENTRY_CURRENCY, AfxGetCurrencySymbol("").CharLeft(kCurrencyLabelLength));
    // Both flags are raised only now, so focus events during setup neither fill the odometer nor
    // overwrite m_dateTime.
    m_bOdoFilling = TRUE;
    m_bDateHandling = TRUE;
    // A locked date returns what LockDate returns in place of TRUE.
    if (m_bDateLocked)
        return diary_record_edit::LockDate(*this, m_datePicker);
    return TRUE;
}

// ---- objects

VBaseList* DlgEditMaintenanceEntry::ObjectsOfKind(int kind) const
{
    // General and out-of-range kinds have no object list and give null; for example, kind kKinds
    // gives null.
    return kind > MaintKindGeneral && kind < kKinds ? m_pObjectLists[kind] : nullptr;
}

// Decides whether an object appears in the object box for the current kind. A bike with nonzero
// status stays listed only if it is the entry's own object, so an existing entry keeps it. Skis
// are listed only at status 0, and computers and monitors always.
BOOL DlgEditMaintenanceEntry::IsObjectListed(VBase& object) const
{
    const BOOL own = m_pEntry && m_pEntry->GetObjectKind() == m_nKind && object.GetID() == m_pEntry->GetObjectID();
    switch (m_nKind) {
    case MaintKindBike:
        return own || static_cast<VKiroObject&>(object).GetStatus() == 0;
    case MaintKindSki:
        return static_cast<VKiroObject&>(object).GetStatus() == 0;
    case MaintKindComputer:
    case MaintKindMonitor:
        return TRUE;
    default:
        // Wheels and tires that are not disabled, equipment in use.
        return static_cast<VBaseName&>(object).IsActive();
    }
}

CString DlgEditMaintenanceEntry::ObjectText(VBase& object) const
{
    // Builds the object's name, then "  @" and the name of whatever holds it where that holder is
    // found. A wheel also gets its position in parentheses, so a wheel W on bike B at position P
    // shows "W  @B  (P)".
    CString text = static_cast<VBaseName&>(object).GetName();
    // The casts rely on each kind's slot holding the list class of that kind.
    const auto* bikes = static_cast<const VBikeList*>(m_pObjectLists[MaintKindBike]);
    auto carrier = [&text](const VBaseName* holder) {
        if (holder)
            text += "  @" + holder->GetName();
    };
    switch (m_nKind) {
    case MaintKindWheel: {
        const auto& wheel = static_cast<const VWheel&>(object);
        carrier(bikes ? bikes->FindByPart(VBikeList::partWheel, wheel.GetID()) : nullptr);
        text += CString("  (") + wheel.GetPositionName(FALSE) + ")";
        break;
    }
    case MaintKindTire: {
        const auto* wheels = static_cast<const VWheelList*>(m_pObjectLists[MaintKindWheel]);
        carrier(wheels ? wheels->FindByTire(object.GetID()) : nullptr);
        break;
    }
    case MaintKindComputer:
        carrier(bikes ? bikes->FindByPart(VBikeList::partComputer, object.GetID()) : nullptr);
        break;
    case MaintKindMonitor: {
        const auto* computers = static_cast<const VComputerList*>(m_pObjectLists[MaintKindComputer]);
        carrier(computers ? computers->FindByMonitor(object.GetID()) : nullptr);
        break;
    }
    default: break;
    }
    return text;
}

void DlgEditMaintenanceEntry::FillObjects()
{
    VStringTbl kinds(IDS_TBL_MAINT_OBJECT_KINDS);
    const CString kindText = kinds.GetItem(m_nKind) ? kinds.GetItem(m_nKind) : "";
    CString label;
    // A kind text shorter than two characters gives the label "&?:"; the ampersand makes the first
    // character the mnemonic.
    label.Format("&%s:", kindText.CharCount() < 2 ? "?" : kindText.GetString());
    SetDlgItemText(IDC_MAINT_ENTRY_OBJECT_LABEL, label);
    m_objects.ResetContent();
    // The current object is reselected only if it is still listed; otherwise the box has no
    // selection.
    VBaseList* objects = ObjectsOfKind(m_nKind);
    for (POSITION pos = objects ? objects->GetHeadPosition() : nullptr; pos;) {
        VBase* object = VBaseList::RecordAt(objects->GetNext(pos));
        if (!IsObjectListed(*object))
            continue;
        const int item = m_objects.AddString(ObjectText(*object));
        m_objects.SetItemDataPtr(item, object);
        if (object == m_pObject)
            m_objects.SetCurSel(item);
    }
}

// No selection gives a null object, which OnOK refuses.
void DlgEditMaintenanceEntry::TakeObjectChoice()
{
    const int item = m_objects.GetCurSel();
    m_pObject = item < 0 ? nullptr : static_cast<VBase*>(m_objects.GetItemDataPtr(item));
}

// Steps run in order: the object is dropped, the objects are refilled with none selected, all
// marks are cleared, the now empty choice is taken, and the types are refilled. The odometer is
// then zeroed and its suggestion armed again for the new kind.
void DlgEditMaintenanceEntry::OnKindChanged()
{
    const int item = m_kinds.GetCurSel();
    if (item < 0)
        return;
    m_nKind = (int)m_kinds.GetItemData(item);
    m_pObject = nullptr;
    FillObjects();
    if (m_pTypes)
        m_pTypes->SelectAll(FALSE);
    TakeObjectChoice();
    FillTypes(FALSE);
    UpdateAccountControls();
    UpdateTypeControls();
    m_odo.SetDouble(0);
    m_bOdoFilling = TRUE;
}

// Types depend on the object only when associations are on, so otherwise nothing needs refilling.
void DlgEditMaintenanceEntry::OnObjectChanged()
{
    TakeObjectChoice();
    if (m_pSetup && m_pSetup->IsOption(VSetup::OptTypeAssociations)) {
        FillTypes(FALSE);
        UpdateAccountControls();
        UpdateTypeControls();
    }
}

// ---- types

BOOL DlgEditMaintenanceEntry::IsTypeOffered(const VMaintType& type) const
{
    // Without associations every type of a fitting kind is offered.
    if (!m_pSetup || !m_pSetup->IsOption(VSetup::OptTypeAssociations))
        return TRUE;
    // A type tied to no objects fits any object; otherwise it must name the chosen one.
    if (type.GetObjectIDs().GetSize() == 0 || (m_pObject && type.HasObject(m_pObject->GetID())))
        return TRUE;
    // An existing entry keeps offering types it already records, even where they no longer fit.
    return m_bEntryExists && m_pEntry->HasType(type.GetID());
}

// Rebuilds m_rows and the list. With initial set, the entry's types are marked. A type that is not
// offered is unmarked, so OnOK cannot save it. A disabled type is shown only while it is marked.
void DlgEditMaintenanceEntry::FillTypes(BOOL initial)
{
    m_types.DeleteAllItems();
    m_rows.clear();
    // Distances since the last service are computed only for a chosen bike.
    const BOOL bikeChosen = m_nKind == MaintKindBike && m_pObject;
    for (POSITION pos = m_pTypes ? m_pTypes->GetHeadPosition() : nullptr; pos;) {
        VMaintType* type = VMaintTypeList::TypeAt(m_pTypes->GetNext(pos));
        // General types are offered for every kind.
        if (type->GetObjectKind() != m_nKind && type->GetObjectKind() != MaintKindGeneral)
            continue;
        if (initial && m_pEntry && m_pEntry->HasType(type->GetID()))
            type->SetSelected(TRUE);
        if (!IsTypeOffered(*type)) {
            type->SetSelected(FALSE);
            continue;
        }
        if (type->TestFlag(VMaintType::flagDisabled) && !type->IsSelected())
            continue;
        XUsableType row;
        row.type = type;
        if (type->GetAccountClassID() && m_pAccountClasses)
            row.accountClass = static_cast<VAccountClass*>(m_pAccountClasses->FindByID(type->GetAccountClassID()));
        // The distance is computed only for types that ask for it and only when the entry and ride
        // lists are present.
        if (bikeChosen && type->TestFlag(VMaintType::flagShowDistanceInterval) && m_pEntries && m_pRides)
            row.distance = m_pEntries->GetDistanceSince(m_pObject->GetID(), type->GetID(), *m_pRides, IsMetric());
        m_rows.push_back(row);
    }
    int firstMarked = -1;
    for (size_t i = 0; i < m_rows.size(); ++i) {
        // Item text comes by callback, the image is the type's object kind, and lParam is the row
        // index into m_rows.
        m_types.InsertItem(LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE, (int)i, LPSTR_TEXTCALLBACK, 0, 0,
                           m_rows[i].type->GetObjectKind(), (LPARAM)i);
        if (firstMarked < 0 && m_rows[i].type->IsSelected())
            firstMarked = (int)i;
    }
    // Only the first fill scrolls to the first marked type.
    if (initial && firstMarked >= 0)
        m_types.EnsureVisible(firstMarked, FALSE);
    UpdateTypesCount();
}

CString DlgEditMaintenanceEntry::TypeText(const XUsableType& row, int column) const
{
    switch (column) {
    case colUse: return row.type->IsSelected() ? "*" : " ";
    case colName: return row.type->GetName();
    case colClass: return row.accountClass ? row.accountClass->GetName() : CString();
    // A distance of 0 or less shows as blank.
    case colDistance: return row.distance > 0 ? FormatNumber(row.distance, -1, FALSE) : CString();
    case colNotes: return row.type->GetDescription();
    default: return CString();
    }
}

void DlgEditMaintenanceEntry::OnTypesDispInfo(NMHDR* header, LRESULT* result)
{
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    // The index is checked because m_rows can be rebuilt while the list still asks for text.
    const size_t index = (size_t)info->item.lParam;
    if ((info->item.mask & LVIF_TEXT) && index < m_rows.size())
        info->item.pszText = m_types.KeepDisplayText(TypeText(m_rows[index], info->item.iSubItem));
    *result = 0;
}

int DlgEditMaintenanceEntry::CountMarkedTypes() const
{
    int marked = 0;
    for (const XUsableType& row : m_rows)
        marked += row.type->IsSelected() ? 1 : 0;
    return marked;
}

// The mark lives on the type itself, so a later FillTypes(FALSE) keeps it unless the type stops
// being offered.
void DlgEditMaintenanceEntry::ToggleFocusedType()
{
    const int item = m_types.GetNextItem(-1, LVNI_FOCUSED);
    if (item < 0)
        return;
    const size_t index = (size_t)m_types.GetItemData(item);
    if (index >= m_rows.size())
        return;
    m_rows[index].type->ToggleSelected();
    // The redraw makes the "*" in the Use column follow the toggle at once.
    m_types.RedrawItems(item, item);
    m_types.Invalidate();
    UpdateAccountControls();
    UpdateTypeControls();
    UpdateTypesCount();
}

void DlgEditMaintenanceEntry::OnTypesDoubleClick(NMHDR*, LRESULT* result)
{
    ToggleFocusedType();
    *result = 0;
}

void DlgEditMaintenanceEntry::OnTypesKeyDown(NMHDR* header, LRESULT* result)
{
    // The space key toggles like a double-click.
    if (reinterpret_cast<NMLVKEYDOWN*>(header)->wVKey == VK_SPACE)
        ToggleFocusedType();
    *result = 0;
}

void DlgEditMaintenanceEntry::UpdateTypesCount()
{
    CString text;
    // For example: "12 maintenance types, 3 selected"; with none marked the suffix is left off.
    text.Format("%d maintenance types", (int)m_rows.size());
    if (const int marked = CountMarkedTypes()) {
        CString selected;
        selected.Format(", %d selected", marked);
        text += selected;
    }
    m_typesCount.SetText(text);
}

void DlgEditMaintenanceEntry::UpdateTypeControls()
{
    // Description needs at least one marked type; the odometer also needs a bike.
    const BOOL marked = CountMarkedTypes() > 0;
    m_description.EnableWindow(marked);
    m_odo.EnableWindow(marked && m_nKind == MaintKindBike);
}

// A new entry's cost becomes an account record only where its types name an account class.
void DlgEditMaintenanceEntry::UpdateAccountControls()
{
    // An existing entry never offers a new account record; the box is disabled and its state is
    // left as it is.
    CWnd* addAccount = GetDlgItem(IDC_MAINT_ENTRY_ADD_ACCOUNT);
    if (m_bEntryExists) {
        addAccount->EnableWindow(FALSE);
        return;
    }
    BOOL classed = FALSE;
    for (const XUsableType& row : m_rows)
        if (row.type->IsSelected() && row.accountClass)
            classed = TRUE;
    // Cost and account need a marked type with an account class and the auto-accounting option.
    const BOOL accounting = classed && m_pSetup && m_pSetup->IsOption(VSetup::OptAutoAccounting);
    m_cost.EnableWindow(accounting);
    addAccount->EnableWindow(accounting);
    GetDlgItem(IDC_MAINT_ENTRY_CURRENCY)->EnableWindow(accounting);
    // The box is reset to match on each change, so an earlier uncheck is lost when the marks
    // change.
    CheckDlgButton(IDC_MAINT_ENTRY_ADD_ACCOUNT, accounting ? BST_CHECKED : BST_UNCHECKED);
}

// Opens the type editor on a new type of the current kind. On cancel the unique_ptr frees it; on
// OK the list takes ownership through Insert and m_bChanged tells the caller the type list
// changed.
void DlgEditMaintenanceEntry::OnCreateType()
{
    if (!m_pTypes)
        return;
    auto type = std::make_unique<VMaintType>();
    type->SetObjectKind(m_nKind);
    DlgEditMaintenanceType editor(this);
    editor.m_pObjects = ObjectsOfKind(m_nKind);
    editor.m_pTypes = m_pTypes;
    editor.m_pAccountClasses = m_pAccountClasses;
    editor.m_pSetup = m_pSetup;
    editor.LoadType(type.get());
    if (editor.DoModal() != IDOK)
        return;
    editor.StoreType();
    m_pTypes->Insert(type.release());
    m_bChanged = TRUE;
    FillTypes(FALSE);
    UpdateTypeControls();
}

// ---- groups

void DlgEditMaintenanceEntry::UpdateGroupsCount()
{
    // Counts only maintenance groups that are marked; other groups are ignored.
    int marked = 0;
    for (POSITION pos = m_pGroups ? m_pGroups->GetHeadPosition() : nullptr; pos;) {
        const auto* group = dynamic_cast<const VSelectData*>(VBaseList::RecordAt(m_pGroups->GetNext(pos)));
        if (group && group->GetRecordKind() == VSelectData::kindMaintenance && group->IsSelected())
            ++marked;
    }
    CString text;
    text.Format("%d groups", marked);
    SetDlgItemText(IDC_MAINT_ENTRY_GROUPS_COUNT, text);
}

void DlgEditMaintenanceEntry::OnAddToSelectGroups()
{
    // Changes go straight to the groups, so m_bChanged is raised whenever the group dialog reports
    // one.
    if (DlgAddToSelectGroups::Run(this, m_pGroups, VSelectData::kindMaintenance))
        m_bChanged = TRUE;
    UpdateGroupsCount();
}

// ---- date, time and odometer

void DlgEditMaintenanceEntry::OnDateKillFocus(NMHDR*, LRESULT* result)
{
    // Ignored before initialisation ends and after cancel, so m_dateTime is left alone then.
    if (m_bDateHandling)
        m_dateTime.SetDate(VDate(m_datePicker.GetDate()));
    *result = 0;
}

// A new bike entry offers the reading the bike's odometer had after its last ride before the
// entry's moment.
void DlgEditMaintenanceEntry::OnOdoFocus()
{
    // Suggests a reading once, for a new bike entry with a chosen bike; m_bOdoFilling is cleared
    // after a fill and raised again by a kind change.
    if (!m_bOdoFilling || m_bEntryExists || m_nKind != MaintKindBike || !m_pObject || !m_pRides)
        return;
    float timeOfDay = 0;
    // An unreadable time gives no suggestion.
    if (!m_time.GetTime(&timeOfDay))
        return;
    // The date is re-read because the picker may not have lost focus yet.
    if (m_bDateHandling)
        m_dateTime.SetDate(VDate(m_datePicker.GetDate()));
    const VDateTime moment(m_dateTime.GetDate(), timeOfDay);
    // Asks the rides for the last odometer reading up to this moment for this bike, in the
    // dialog's units.
    const float odo = m_pRides->GetTotalUpTo(moment, m_pObject->GetID(), VEntryBikingList::totalLastOdo, nullptr, IsMetric());
    // No earlier reading (0 or less) leaves the field untouched.
    if (odo <= 0)
        return;
    m_odo.SetDouble(odo);
    // Selecting the whole text lets typing replace the suggestion.
    m_odo.SetSel(0, -1);
    m_bOdoFilling = FALSE;
}

// ---- closing

void DlgEditMaintenanceEntry::OnOK()
{
    // Without an entry the dialog stays open.
    if (!m_pEntry)
        return;
    // The date is read again in case the picker never lost focus.
    if (m_bDateHandling)
        m_dateTime.SetDate(VDate(m_datePicker.GetDate()));
    if (!diary_record_edit::ConfirmDate(m_dateTime.GetDate(), m_datePicker))
        return;
    float timeOfDay = 0;
    // The time of day is required; a value that cannot be read is refused.
    if (!m_time.GetTime(&timeOfDay)) {
        KiroApp().MessageBox1(IDS_ERROR_READING_TIME, "", MB_OK | MB_ICONWARNING);
        m_time.SetFocus();
        return;
    }
    m_dateTime.SetTime(timeOfDay);
    CString description;
    m_description.GetWindowText(description);
    if (description.IsEmpty() &&
        (KiroApp().ConfirmNoText(IDD_EDIT_MAINT_ENTRY, "description", FALSE) & ~(int)MB_DONT_TELL_AGAIN) == IDNO) {
        m_description.SetFocus();
        return;
    }
    // Reads the add-account box into m_bAddAccount.
    if (!UpdateData(TRUE))
        return;
    float usedTime = 0;
    if (!m_usedTime.GetTime(&usedTime)) {
        KiroApp().MessageBox1(IDS_ERROR_READING_TIME, "used", MB_OK | MB_ICONWARNING);
        m_usedTime.SetFocus();
        return;
    }
    if (!m_pObject) {
        KiroApp().MessageBox1(IDS_SELECT_AT_LEAST_ONE, "", MB_OK | MB_ICONWARNING);
        m_objects.SetFocus();
        return;
    }
    if (CountMarkedTypes() == 0) {
        KiroApp().MessageBox1(IDS_MAINT_TYPE_REQUIRED, "", MB_OK | MB_ICONWARNING);
        m_types.SetFocus();
        return;
    }
    if (m_bEntryExists)
        m_pEntry->Touch();
    // Slots are numbered from 0 in row order. For example, with rows A, B and C and A and C
    // marked, A goes to slot 0 and C to slot 1.
    m_pEntry->ClearTypes();
    int slot = 0;
    for (const XUsableType& row : m_rows)
        if (row.type->IsSelected())
            m_pEntry->SetTypeID(row.type->GetID(), slot++);
    m_pEntry->SetDateTime(m_dateTime);
    m_pEntry->SetObjectKind(m_nKind);
    m_pEntry->SetObjectID(m_pObject->GetID());
    // Stored in the current units; SetMetric records which units they are.
    m_pEntry->SetOdo((float)m_odo.GetDouble());
    m_pEntry->SetMetric(IsMetric() ? 1 : 0);
    m_pEntry->SetTime(usedTime);
    m_pEntry->SetDescription(description);
    // The cost stays in m_fAmount for the caller; a cost of 0 or less turns the account record
    // off.
    m_fAmount = (float)m_cost.GetDouble();
    if (m_fAmount <= 0)
        m_bAddAccount = FALSE;
    // Column widths are saved only on OK.
    m_types.SaveColumnWidths(m_pValues, kTypeListKey, LIST_WIDTH_KEY);
    // UpdateData already ran above, so the dialog ends directly with IDOK.
    EndDialog(IDOK);
}

// Date handling is turned off first so a kill-focus while closing leaves m_dateTime unchanged.
void DlgEditMaintenanceEntry::OnCancel()
{
    m_bDateHandling = FALSE;
    CKiroDialog::OnCancel();
}
