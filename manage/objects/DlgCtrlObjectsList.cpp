// The objects manager's window: the type chooser, the list with its columns, counts and sort,
// the buttons, and what each of them does with the current list.
#include <algorithm>
#include <cstring>
#include <iterator>
#include <memory>
#include <typeinfo>

#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "core/VKiroObjectList.h"
#include "core/VKiroProperty.h"
#include "core/VRating.h"
#include "core/VSetup.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "core/VValueList.h"
#include "equipment/VBike.h"
#include "equipment/VMaintenance.h"
#include "equipment/VShoe.h"
#include "equipment/VTrail.h"
#include "equipment/VTraining.h"
#include "equipment/VUserObject.h"
#include "equipment/VWeather.h"
#include "log/VEntry.h"
#include "log/VEntryOptions.h"
#include "log/VUserSport.h"
#include "manage/objects/DlgApplyObjectProperty.h"
#include "manage/objects/DlgCtrlAttachment.h"
#include "manage/objects/DlgCtrlObjects.h"
#include "manage/objects/DlgCtrlUserObjects.h"
#include "manage/objects/DlgDeleteObject.h"
#include "manage/objects/DlgSheetProperty.h"
#include "manage/objects/ObjectManagerIds.h"
#include "manage/objects/ObjectSheetIds.h"
#include "manage/objects/ObjectTypeText.h"
#include "select/DlgSelectOnObject.h"
#include "select/SelectCriteriaIds.h"

namespace objects_list_detail {

// The dialog's items under its value-store key.
constexpr WORD kObjectsManagerKey = 1000;
// Items stored under kObjectsManagerKey. SaveState here writes 1, 2 and 5; 4, 6 and 7 are handed
// to the base through ManagerSetup.
enum : WORD {
    itemObjectsType = 1,
    itemObjectsSport = 2,
    itemObjectsSelected = 4,
    itemObjectsPropertyFilter = 5,
    itemObjectsAscending = 6,
    itemObjectsColumn = 7,
};

// Sports 6 to 14 are user sports, whose definitions come from their user entry lists.
constexpr int kManagerFirstUserSport = 6;
constexpr int kManagerLastSport = 14;
// A user sport whose object type is this value defines no user object type and gets no type row.
constexpr WORD kManagerNoUserType = 999;
// Every box of "Apply object properties" with the active periods: what a new object receives.
constexpr WORD kManagerApplyAll = 0x1FF;
constexpr int kManagerImageWidth = 12;
constexpr int kManagerImageGrowth = 14;
constexpr COLORREF kManagerApplyColor = RGB(255, 0, 0);

// The full table; without priority order the Priority column is left out.
const ListColumnInfo kManagerColumns[] = {
    {"Name", LVCFMT_LEFT, 195, "The name of the object"},
    {"Priority", LVCFMT_LEFT, 60, "Sort order priority"},
    {"Created", LVCFMT_LEFT, 80, "The creation date for the object"},
    {"Status", LVCFMT_LEFT, 60, "The object enable status"},
    {"Count", LVCFMT_RIGHT, 60, "Reference count"},
    {"Last used", LVCFMT_LEFT, 80, "When the object was last used"},
    {"Att.", LVCFMT_RIGHT, 60, "No. of attached files"},
    {nullptr, 0, 0, nullptr},
};
// The seven real columns; the terminating row of kManagerColumns is not counted, and BuildColumns
// appends its own.
constexpr int kManagerColumnCount = 7;
// Indexed by GetStatus; any other value shows an empty cell.
const LPCTSTR kManagerStates[] = {"Usable", "Disabled", "Unusable"};

bool IsUserObjectType(int type) { return type >= ObjectTypeFirstUser && type <= ObjectTypeLastUser; }

} // namespace objects_list_detail

using namespace objects_list_detail;

BEGIN_MESSAGE_MAP(DlgCtrlObjects, CKiroManageDialog)
    ON_CBN_SELCHANGE(IDC_OBJECTS_TYPE, OnTypeChanged)
    ON_NOTIFY(NM_RCLICK, IDC_OBJECTS_LIST, OnRightClick)
    ON_NOTIFY(NM_CUSTOMDRAW, IDC_OBJECTS_LIST, OnListCustomDraw)
    ON_BN_CLICKED(IDC_OBJECTS_USE_AS_DEFAULT, OnUseAsDefault)
    ON_BN_CLICKED(IDC_OBJECTS_CLEAR_DEFAULT, OnClearDefault)
    ON_BN_CLICKED(IDC_OBJECTS_DEFAULT_PROPERTY, OnDefaultProperty)
    ON_BN_CLICKED(IDC_OBJECTS_APPLY_PROPERTY, OnApplyDefaultProperty)
    ON_BN_CLICKED(IDC_OBJECTS_ATTACHMENTS, OnAttachments)
    ON_BN_CLICKED(IDC_OBJECTS_USER_TYPES, OnUserObjects)
    ON_BN_CLICKED(IDC_OBJECTS_USE_PRIORITY, OnUsePriority)
    ON_BN_CLICKED(IDC_OBJECTS_PROPERTY_FILTER, OnUsePropertyFilters)
    ON_BN_CLICKED(IDC_OBJECTS_HELP, OnHelpButton)
END_MESSAGE_MAP()

const ManageSetup& DlgCtrlObjects::ManagerSetup()
{
    // Built once, on the first call; the function-local static keeps the returned reference valid
    // for every dialog.
    static const ManageSetup setup = [] {
        ManageSetup s;
        s.listId = IDC_OBJECTS_LIST;
        s.columns = kManagerColumns;
        s.storeKey = kObjectsManagerKey;
        // The items the base stores by itself; a zero ends the list.
        s.items = {itemObjectsSelected, itemObjectsAscending, itemObjectsColumn, 0};
        s.imageBitmap = IDB_OBJECT_SPORTS;
        s.imageWidth = kManagerImageWidth;
        s.imageGrowth = kManagerImageGrowth;
        s.countFormat = "%d object%s";
        s.countOutOf = FALSE;
        s.editCopy = TRUE;
        return s;
    }();
    return setup;
}

void DlgCtrlObjects::DoDataExchange(CDataExchange* pDX)
{
    CKiroManageDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OBJECTS_TYPE, m_types);
    DDX_Control(pDX, IDC_OBJECTS_DEFAULT_LABEL, m_defaultLabel);
    DDX_Control(pDX, IDC_OBJECTS_APPLY_PROPERTY, m_applyButton);
}

// ---- the type chooser

std::vector<DlgCtrlObjects::TypeRow> DlgCtrlObjects::BuildTypeRows()
{
    // A sport is hidden only when its entry options exist and carry the disabled flag; a sport
    // without options stays visible.
    auto hidden = [this](int sport) {
        const VEntryOptions* options = m_pEntryOptions ? m_pEntryOptions->GetByID((WORD)sport) : nullptr;
        return options && options->TestFlag(VEntryOptions::FlagDisabled);
    };
    // A user sport counts as defined only from slot 6 on, with a user entry list whose icon is 0
    // or more.
    auto userSport = [this](int sport) -> const VUserSport* {
        auto* entries = dynamic_cast<VEntryUserList*>(sport >= kManagerFirstUserSport ? m_pEntryLists[sport] : nullptr);
        return entries && entries->GetSport().GetIcon() >= 0 ? &entries->GetSport() : nullptr;
    };
    VStringTbl typeNames(IDS_TBL_OBJECT_KINDS);
    auto typeText = [&](int type) {
        LPCTSTR text = typeNames.GetItem(type);
        return CString(text ? text : "");
    };

    std::vector<TypeRow> rows;
    auto add = [&](int type, int sport, const CString& text) {
        // Packs the type into the high 16 bits and the sport into the low 16: type 7 with sport 3
        // gives 0x00070003.
        rows.push_back({text, ((DWORD)type << 16) | (DWORD)sport});
    };
    // Walks sports from biking to 14, leaving out the excluded ones. A built-in sport below 6
    // needs only to be visible, while a user sport needs a definition with the given field flag.
    auto addPerSport = [&](int type, std::initializer_list<int> excluded, int userField) {
        for (int sport = VEntry::SportBiking; sport <= kManagerLastSport; ++sport) {
            if (std::find(excluded.begin(), excluded.end(), sport) != excluded.end())
                continue;
            if (sport < kManagerFirstUserSport) {
                if (!hidden(sport))
                    add(type, sport, typeText(type) + ": " + GetSportTypeName(sport, TRUE));
                continue;
            }
            // A free user-sport slot between defined ones hides nothing after it.
            const VUserSport* definition = userSport(sport);
            if (definition && definition->TestFlag(userField))
                add(type, sport, typeText(type) + ": " + definition->GetName());
        }
    };
    // Types are visited in their numeric order from bike to ski, so the rows keep that order; the
    // user types follow, one row per defining user sport.
    for (int type = ObjectTypeBike; type <= ObjectTypeSki; ++type) {
        switch (type) {
        case ObjectTypeBike:
        case ObjectTypeShoe:
        case ObjectTypeSki: {
            // Bikes, shoes and skis keep one list across sports, so their row carries sport 0. It
            // is left out only when the sport the type belongs to is hidden.
            const int sport = type == ObjectTypeBike ? VEntry::SportBiking
                              : type == ObjectTypeShoe ? VEntry::SportRunning
                                                       : VEntry::SportSkiing;
            if (!hidden(sport))
                add(type, 0, typeText(type));
            break;
        }
        case ObjectTypeRating:
        // Ratings and weather always get a row, whatever sports are hidden.
        case ObjectTypeWeather: add(type, 0, typeText(type)); break;
        case ObjectTypeTrail:
            addPerSport(type, {VEntry::SportSwimming, VEntry::SportWeight}, VUserSport::fieldTrail);
            break;
        case ObjectTypeTraining: addPerSport(type, {}, VUserSport::fieldTraining); break;
        case ObjectTypeRoadCondition:
            addPerSport(type, {VEntry::SportSkiing, VEntry::SportSwimming, VEntry::SportWeight},
                        VUserSport::fieldRoadCondition);
            break;
        default: break;
        }
    }
    // One row for each defined user sport that names a user object type.
    for (int sport = kManagerFirstUserSport; sport <= kManagerLastSport; ++sport) {
        const VUserSport* definition = userSport(sport);
        if (!definition || definition->GetObjectType() == kManagerNoUserType)
            continue;
        const int type = definition->GetObjectType();
        // Without a user object list the row text starts with an empty name.
        const CString name = m_pUserObjects ? m_pUserObjects->GetTypeName(type) : CString();
        add(type, sport, name + ": " + definition->GetName());
    }
    return rows;
}

// The first pass takes a row of the type whose sport is 0 or equal: a bike row with sport 0
// matches any sport, while a trail row must match its sport. The second pass is for user types
// only and takes their first row whatever its sport.
int DlgCtrlObjects::FindTypeRow(const std::vector<TypeRow>& rows, int objectType, int sport)
{
    for (size_t i = 0; i < rows.size(); ++i)
        if (rows[i].Type() == objectType && (rows[i].Sport() == 0 || rows[i].Sport() == sport))
            return (int)i;
    if (IsUserObjectType(objectType))
        for (size_t i = 0; i < rows.size(); ++i)
            if (rows[i].Type() == objectType)
                return (int)i;
    return -1;
}

// An empty row list leaves the pair as it is. Otherwise an unmatched pair falls back to row 0, and
// a match on a sport-less row sets the sport to 0, so the pair always names an existing row.
void DlgCtrlObjects::SettleType(const std::vector<TypeRow>& rows)
{
    if (rows.empty())
        return;
    int index = FindTypeRow(rows, m_nType, m_nSport);
    if (index < 0)
        index = 0;
    m_nType = rows[(size_t)index].Type();
    m_nSport = rows[(size_t)index].Sport();
}

void DlgCtrlObjects::FillTypeCombo()
{
    m_types.ResetContent();
    // The rows are rebuilt on each call, so changed user types and sports appear.
    const std::vector<TypeRow> rows = BuildTypeRows();
    SettleType(rows);
    for (const TypeRow& row : rows) {
        const int index = m_types.AddString(row.text);
        m_types.SetItemData(index, row.data);
        // SettleType has made the pair equal to one row's pair, so exactly that row gets selected.
        if (row.Type() == m_nType && row.Sport() == m_nSport)
            m_types.SetCurSel(index);
    }
}

void DlgCtrlObjects::OnTypeChanged()
{
    const int index = m_types.GetCurSel();
    if (index == CB_ERR)
        return;
    // The pair is read back from the item data, never from the text.
    const TypeRow row{CString(), (DWORD)m_types.GetItemData(index)};
    m_nType = row.Type();
    m_nSport = row.Sport();
    // The old selection belongs to another view; the recount flag makes Refill count the new
    // type's uses, and the columns are rebuilt first because the priority order may differ.
    SetSelected(nullptr);
    m_bRecount = TRUE;
    BuildColumns();
    Refill();
    if (VKiroObjectList* list = GetList())
        CheckDlgButton(IDC_OBJECTS_USE_PRIORITY, list->IsPriorityOrder() ? BST_CHECKED : BST_UNCHECKED);
}

// ---- opening and closing

BOOL DlgCtrlObjects::OnInitDialog()
{
    // The type must be settled and the use counts marked before the base lists the objects.
    VValueList* values = m_pValues;
    if (!m_bPresetType && values) {
        m_nType = values->GetInt(kObjectsManagerKey, itemObjectsType, ObjectTypeBike);
        m_nSport = values->GetInt(kObjectsManagerKey, itemObjectsSport, VEntry::SportBiking);
    }
    // The property filter is read even for a preset type, whenever a value store exists.
    m_bPropertyFilter = values ? values->GetBool(kObjectsManagerKey, itemObjectsPropertyFilter, FALSE) : FALSE;
    SettleType(BuildTypeRows());
    VKiroObjectList* list = GetList();
    if (list)
        Refill();   // the use counts, before the base lists the objects
    // A caller that fixes the type keeps the sort and selection of the last Close as they are.
    if (m_bPresetType)
        m_pValues = nullptr;
    // With a preset type, m_pValues is null for the base's setup, so it reads no stored sort or
    // selection.
    CKiroManageDialog::OnInitDialog();
    // Restored right away, so the rest of the dialog reads the value store again.
    m_pValues = values;
    if (!list) {
        GetList();   // tells and ends the dialog, now that there is one
        return TRUE;
    }
    // The chooser is filled only once the list is known to exist.
    FillTypeCombo();
    CheckDlgButton(IDC_OBJECTS_PROPERTY_FILTER, m_bPropertyFilter ? BST_CHECKED : BST_UNCHECKED);
    m_defaultLabel.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    m_applyButton.SetTextColor(kManagerApplyColor);
    BuildColumns();
    // The first Refill cleared the recount flag, so this one only lists the rows under the new
    // columns.
    Refill();
    CheckDlgButton(IDC_OBJECTS_USE_PRIORITY, list->IsPriorityOrder() ? BST_CHECKED : BST_UNCHECKED);
    if (m_pSetup)
        m_attachmentMenu.SetBaseDirectory(*m_pSetup);
    return TRUE;
}

void DlgCtrlObjects::SaveState()
{
    // A preset type writes nothing, not even the base's sort and selection, so stored state comes
    // only from runs with a free choice of type.
    if (m_bPresetType || !m_pValues)
        return;
    CKiroManageDialog::SaveState();
    m_pValues->SetInt(kObjectsManagerKey, itemObjectsType, m_nType);
    m_pValues->SetInt(kObjectsManagerKey, itemObjectsSport, m_nSport);
    m_pValues->SetBool(kObjectsManagerKey, itemObjectsPropertyFilter, m_bPropertyFilter);
}

void DlgCtrlObjects::OnHelpButton() { WinHelp(HID_BASE_RESOURCE + IDD_OBJECTS, HELP_CONTEXT); }

// ---- the list

VKiroObjectList* DlgCtrlObjects::ListOfType(int objectType) const
{
    switch (objectType) {
    case ObjectTypeBike: return m_pBikes;
    case ObjectTypeTrail: return m_pTrails;
    case ObjectTypeTraining: return m_pTrainings;
    case ObjectTypeRating: return m_pRatings;
    case ObjectTypeWeather: return m_pWeather;
    case ObjectTypeRoadCondition: return m_pRoadConditions;
    case ObjectTypeShoe: return m_pShoes;
    case ObjectTypeSki: return m_pSkis;
    // All user types share m_pUserObjects; IsShown keeps just the current one.
    default: return IsUserObjectType(objectType) ? m_pUserObjects : nullptr;
    }
}

VBaseList* DlgCtrlObjects::GetManagedList() const { return ListOfType(m_nType); }

void DlgCtrlObjects::BuildColumns()
{
    VKiroObjectList* list = GetList();
    if (!list)
        return;
    // The Priority column appears only in priority order. LogicalColumn then maps the shown
    // columns back: without priority, shown column 2 stands for colStatus (3).
    m_bPriorityShown = list->IsPriorityOrder() != 0;
    std::vector<ListColumnInfo> columns;
    for (int column = colName; column < kManagerColumnCount; ++column)
        if (column != colPriority || m_bPriorityShown)
            columns.push_back(kManagerColumns[column]);
    // The terminating row that SetupColumns expects.
    columns.push_back({nullptr, 0, 0, nullptr});
    SetupColumns(columns.data());
}

int DlgCtrlObjects::CountUse(const VKiroObject& object, WORD mask) const
{
    int count = 0;
    // Sums CountObjectUse over each sport whose bit is set and whose entry list exists, counting
    // for the current type: mask 0x000E counts sports 1 to 3.
    for (int sport = VEntry::SportBiking; sport <= kManagerLastSport; ++sport)
        if ((mask & (1u << sport)) && m_pEntryLists[sport])
            count += m_pEntryLists[sport]->CountObjectUse(m_nType, object.GetID(), FALSE);
    return count;
}

void DlgCtrlObjects::Refill()
{
    VKiroObjectList* list = GetList();
    if (!list)
        return;
    // Counting runs only when the flag is set. The result goes into each object's mark, which the
    // Count column shows and sorts by; for per-sport types only the current sport's objects are
    // marked.
    if (m_bRecount) {
        for (POSITION pos = list->GetHeadPosition(); pos;) {
            VKiroObject* object = VKiroObjectList::ObjectAt(list->GetNext(pos));
            if (!m_bPerSport || object->GetSport() == m_nSport)
                object->SetMark(CountUse(*object, m_wUseCountMask));
        }
        m_bRecount = FALSE;
    }
    // Without a window only the marks are set.
    if (!GetSafeHwnd())
        return;
    FillList();
    UpdateButtons();
}

BOOL DlgCtrlObjects::IsShown(const VBase& record) const
{
    auto& object = const_cast<VKiroObject&>(static_cast<const VKiroObject&>(record));
    // Three filters: another sport for per-sport types, another user type in the shared list, and,
    // with the property filter on, objects whose active attribute is zero.
    if (m_bPerSport && object.GetSport() != m_nSport)
        return FALSE;
    // The user types share one list.
    if (IsUserObjectType(m_nType) && object.GetObjectType() != m_nType)
        return FALSE;
    return !m_bPropertyFilter || object.GetAttribute(VAttribute::kindActive);
}

int DlgCtrlObjects::RowImage(const VBase& record) const
{
    const int sport = static_cast<const VKiroObject&>(record).GetSport();
    // Built-in sports, including sport 0 of the shared lists, use their number as the image index.
    // User sports use their definition's icon, or 0 when the slot holds no user list.
    if (sport < kManagerFirstUserSport)
        return sport;
    auto* entries = dynamic_cast<VEntryUserList*>(sport <= kManagerLastSport ? m_pEntryLists[sport] : nullptr);
    return entries ? entries->GetSport().GetIcon() : 0;
}

// The default object's row stands out by one image's indent.
void DlgCtrlObjects::ShowDefaultObject()
{
    // A default ID of 0 means no default object.
    const VKiroObjectList* list = ListOfType(m_nType);
    const WORD defaultId = list ? list->GetDefault(m_nSport) : 0;
    const VKiroObject* defaultObject = defaultId ? list->GetByID(defaultId) : nullptr;
    m_defaultLabel.SetText(defaultObject ? "Default object: " + defaultObject->GetName()
                                         : CString("no default object set"));
    CKiroListCtrl& rows = CKiroManageDialog::GetList();
    for (int row = 0; row < rows.GetItemCount(); ++row) {
        LVITEM item = {};
        item.mask = LVIF_INDENT;
        item.iItem = row;
        // The item data holds the object pointer. Every row is reset, so the indent moves along
        // with the default.
        item.iIndent = rows.GetItemData(row) == (DWORD_PTR)defaultObject ? 1 : 0;
        rows.SetItem(&item);
    }
}

CString DlgCtrlObjects::CellText(const VKiroObject& constObject, int column) const
{
    auto& object = const_cast<VKiroObject&>(constObject);   // the status is worked out on asking
    // Without a setup the dates are formatted with a null format string.
    const LPCTSTR dateFormat = m_pSetup ? m_pSetup->GetDateFormatString().GetString() : nullptr;
    CString text;
    switch (column) {
    case colName: return object.GetName();
    case colPriority: text.Format("%d", object.GetPriority()); return text;
    case colCreated: return object.GetCreated().Format(dateFormat);
    case colStatus: {
        const int state = object.GetStatus();
        return state >= 0 && state < (int)std::size(kManagerStates) ? CString(kManagerStates[state]) : CString();
    }
    case colCount: text.Format("%d", object.GetMark()); return text;
    case colLastUsed:
        // A last use in 1899 or earlier shows as Never; OnInserted sets every new object to 1
        // January 1899.
        return object.GetLastUse().GetYear() <= 1899 ? CString("Never") : object.GetLastUse().Format(dateFormat);
    case colAttachments: text.Format("%d", (int)object.GetAttachments().GetCount()); return text;
    default: return text;
    }
}

CString DlgCtrlObjects::RowText(const VBase& record, int column) const
{
    return CellText(static_cast<const VKiroObject&>(record), LogicalColumn(column));
}

int DlgCtrlObjects::CompareRows(const VBase& first, const VBase& second, int column) const
{
    auto& a = const_cast<VKiroObject&>(static_cast<const VKiroObject&>(first));
    auto& b = const_cast<VKiroObject&>(static_cast<const VKiroObject&>(second));
    // The column is mapped to its logical column first. Names compare with strcmp, so case counts;
    // every other column goes through ListOrder.
    switch (LogicalColumn(column)) {
    case colName: return std::strcmp(a.GetName(), b.GetName());
    case colPriority: return ListOrder(a.GetPriority(), b.GetPriority(), 1);
    case colCreated: return ListOrder(a.GetCreated(), b.GetCreated(), 1);
    case colStatus: return ListOrder(a.GetStatus(), b.GetStatus(), 1);
    case colCount: return ListOrder(a.GetMark(), b.GetMark(), 1);
    case colLastUsed: return ListOrder(a.GetLastUse(), b.GetLastUse(), 1);
    case colAttachments: return ListOrder(a.GetAttachments().GetCount(), b.GetAttachments().GetCount(), 1);
    default: return 0;
    }
}

CString DlgCtrlObjects::CountText() const
{
    const int rows = GetShownCount();
    CString text;
    // For example: "2 objects, trail "Loop" selected", with the type's singular name in lower
    // case.
    text.Format("%d object%s", rows, rows == 1 ? "" : "s");
    if (const VKiroObject* selected = SelectedObject()) {
        CString type = ObjectTypeSingular(selected->GetObjectType(), m_pUserObjects);
        type.MakeLower();
        text += ", " + type + " \"" + selected->GetName() + "\" selected";
    }
    return text;
}

void DlgCtrlObjects::UpdateButtons()
{
    // Runs after every refill by the base, so the default object's label and indent are redrawn
    // here.
    CKiroManageDialog::UpdateButtons();
    const VKiroObjectList* list = ListOfType(m_nType);
    if (!list)
        return;
    const VKiroObject* selected = SelectedObject();
    const BOOL weight = m_nSport == VEntry::SportWeight;
    auto enable = [this](UINT id, BOOL on) {
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(on);
    };
    // Attachments need a selection and a database directory. In the weight sport every
    // default-related button except Clear is off.
    enable(IDC_OBJECTS_ATTACHMENTS, selected && m_pSetup && !m_pSetup->GetDatabaseDirectory().IsEmpty());
    enable(IDC_OBJECTS_APPLY_PROPERTY, !weight && FindDefaultProperty() != nullptr);
    // Off when the selected object already is the default.
    enable(IDC_OBJECTS_USE_AS_DEFAULT, selected && !weight && list->GetDefault(m_nSport) != selected->GetID());
    enable(IDC_OBJECTS_CLEAR_DEFAULT, list->HasDefault(m_nSport));
    enable(IDC_OBJECTS_DEFAULT_PROPERTY, !weight);
    ShowDefaultObject();
}

// Each row in its object's colour.
void DlgCtrlObjects::OnListCustomDraw(NMHDR* header, LRESULT* result) { CKiroObjectListCtrl::DrawInObjectColours(header, result); }

// The dialog's own commands use ids among 1024 to 1043, so the menu opens the chosen file itself.
void DlgCtrlObjects::OnRightClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    // Opens the chooser only when an object is selected; a click on empty space does nothing.
    if (VKiroObject* selected = SelectedObject())
        m_attachmentMenu.ChooseAndOpen(selected->GetAttachments(), this);
}

void DlgCtrlObjects::OnUsePriority()
{
    VKiroObjectList* list = GetList();
    if (!list)
        return;
    // Switching the order adds or removes the Priority column, so the columns are rebuilt before
    // the refill.
    list->SetPriorityOrder(IsDlgButtonChecked(IDC_OBJECTS_USE_PRIORITY) == BST_CHECKED);
    m_bChanged = TRUE;
    BuildColumns();
    Refill();
}

void DlgCtrlObjects::OnUsePropertyFilters()
{
    // The filter is only a view setting, so it leaves the changed flag alone; SaveState stores it.
    m_bPropertyFilter = IsDlgButtonChecked(IDC_OBJECTS_PROPERTY_FILTER) == BST_CHECKED;
    Refill();
}

// ---- objects

VDefaultProperty* DlgCtrlObjects::FindDefaultProperty() const
{
    if (!m_pDefaultProperties)
        return nullptr;
    for (POSITION pos = m_pDefaultProperties->GetHeadPosition(); pos;) {
        auto* record = dynamic_cast<VDefaultProperty*>(m_pDefaultProperties->GetNext(pos));
        // Needs the same type and sport. After SettleType the sport is 0 for the types whose row
        // has none.
        if (record && record->GetObjectType() == m_nType && record->GetSport() == m_nSport)
            return record;
    }
    return nullptr;
}

BOOL DlgCtrlObjects::CopyObject(VKiroObject& target, const VKiroObject& source)
{
    // A bad_cast from Copy is shown as an error box and gives FALSE; the composition is then not
    // carried.
    try {
        target.Copy(source);
        CarryComposition(target, source);
        return TRUE;
    } catch (const std::bad_cast& mismatch) {
        CString format;
        format.LoadString(IDS_FAILED_TO);
        CString text;
        text.Format(format, mismatch.what());
        KiroApp().MessageBoxAsk(text, MB_OK | MB_ICONERROR);
        return FALSE;
    }
}

VKiroObject* DlgCtrlObjects::CreateObject(const VKiroObject* source)
{
    VKiroObject* object = nullptr;
    // Metric whenever there is no setup.
    const BOOL metricDistance = m_pSetup ? m_pSetup->GetUnit(0) : TRUE;
    const BOOL metricHeight = m_pSetup ? m_pSetup->GetUnit(1) : TRUE;
    switch (m_nType) {
    case ObjectTypeBike: object = new VBike; break;
    case ObjectTypeTrail: {
        auto* trail = new VTrail;
        trail->SetFlag(VTrail::flagLengthKm, metricDistance);
        trail->SetFlag(VTrail::flagAltitudeMetres, metricHeight);
        object = trail;
        break;
    }
    case ObjectTypeTraining:
        if (m_nSport == VEntry::SportWeight) {
            auto* weight = new VWeightTraining;
            weight->SetMetric(m_pSetup ? m_pSetup->GetUnit(4) : TRUE);
            object = weight;
        } else {
            object = new VTraining;
        }
        break;
    case ObjectTypeRating: object = new VRating; break;
    case ObjectTypeWeather: object = new VWeather; break;
    case ObjectTypeRoadCondition: object = new VRoadCondition; break;
    case ObjectTypeShoe: object = new VShoe; break;
    case ObjectTypeSki: object = new VSki; break;
    // Any type the switch does not name, that is each user type, becomes a VUserObject carrying
    // the type.
    default:
        object = new VUserObject;
        object->SetObjectType(m_nType);
        break;
    }
    // Only per-sport types get the sport; the other objects keep the one they are made with.
    if (m_bPerSport)
        object->SetSport((WORD)m_nSport);
    // A failed copy leaves the object as made, and it is returned anyway.
    if (source)
        CopyObject(*object, *source);
    return object;
}

VBase* DlgCtrlObjects::NewRecord(const VBase* source)
{
    VKiroObject* object = CreateObject(static_cast<const VKiroObject*>(source));
    // Only a fresh object receives the default properties, with every box; a copy keeps the
    // source's values.
    if (!source)
        if (VDefaultProperty* defaults = FindDefaultProperty())
            object->ApplyDefaultProperty(*defaults, kManagerApplyAll);
    return object;
}

BOOL DlgCtrlObjects::RunEditor(VBase& record, BOOL isNew)
{
    auto& object = static_cast<VKiroObject&>(record);
    // A new object is edited in place, since it is not stored yet.
    if (isNew)
        return EditObject(&object, 0) == IDOK;
    VKiroObject* stored = SelectedObject();
    if (!stored)
        return FALSE;
    // The working copy takes the stored object's revision first. After OK the stored object takes
    // the copy at once, and a type mismatch counts as cancelled.
    object.CopyRevision(*stored);
    if (EditObject(&object, 1) != IDOK || !CopyObject(*stored, object))
        return FALSE;
    // Carries the attachments' creation history over from the working copy.
    stored->GetAttachments().KeepHistoryOf(object.GetAttachments());
    return TRUE;
}

VBase* DlgCtrlObjects::NewWorkingCopy(const VBase& record)
{
    // With a source, NewRecord applies no defaults, so the copy keeps the stored values.
    VBase* copy = NewRecord(&record);
    // The sheet shows when each attachment was created.
    static_cast<VKiroObject*>(copy)->GetAttachments().KeepHistoryOf(
        static_cast<const VKiroObject&>(record).GetAttachments());
    return copy;
}

void DlgCtrlObjects::AfterStore(VKiroObject& object)
{
    // The gearing dialog's change leads to the automatic maintenance entry once the bike stays.
    if (m_bGearingChanged && m_nType == ObjectTypeBike && m_pfnAutomaticEvents)
        m_pfnAutomaticEvents(m_pDocument, kGearingEvent, &object, MaintKindBike, nullptr);
    // Cleared after every store, so a single gearing change raises at most one event.
    m_bGearingChanged = FALSE;
}

// A new object, and a copy above all, starts unused.
void DlgCtrlObjects::OnInserted(VBase& record)
{
    auto& object = static_cast<VKiroObject&>(record);
    // A zero count and a last use in 1899, which the Last used column shows as Never.
    object.SetMark(0);
    object.SetLastUse(VDateTime(1, 1, 1899));
    SetSelected(&object);
    AfterStore(object);
}

void DlgCtrlObjects::OnEdited(VBase& record) { AfterStore(static_cast<VKiroObject&>(record)); }

BOOL DlgCtrlObjects::ConfirmDelete(VBase& record)
{
    // Returns FALSE in every case, so the base never removes the record itself. After a deletion
    // the selection is cleared and the rows are listed again without a recount.
    if (DlgDeleteObject::DeleteObject(*this, static_cast<VKiroObject&>(record))) {
        SetSelected(nullptr);
        m_bChanged = TRUE;
        Refill();
    }
    return FALSE;
}

void DlgCtrlObjects::OnUseAsDefault()
{
    VKiroObjectList* list = GetList();
    VKiroObject* selected = SelectedObject();
    if (!list || !selected)
        return;
    // The default is kept per sport; for the shared lists that sport is 0.
    list->SetDefault(m_nSport, selected->GetID());
    Refill();
    m_bChanged = TRUE;
    CKiroManageDialog::GetList().SetFocus();
}

void DlgCtrlObjects::OnClearDefault()
{
    VKiroObjectList* list = GetList();
    if (!list)
        return;
    // A default of 0 means none.
    list->SetDefault(m_nSport, 0);
    Refill();
    m_bChanged = TRUE;
    CKiroManageDialog::GetList().SetFocus();
}

// ---- default properties

void DlgCtrlObjects::OnDefaultProperty()
{
    VDefaultProperty* record = FindDefaultProperty();
    std::unique_ptr<VDefaultProperty> fresh;
    // A new record lives only in fresh and enters the list only on OK, handed over by release. On
    // Cancel, or without a list, it is freed when the method ends.
    if (!record) {
        fresh = std::make_unique<VDefaultProperty>();
        fresh->SetObjectType(m_nType);
        fresh->SetSport(m_nSport);
        record = fresh.get();
    }
    DlgSheetProperty sheet("Default object properties", this);
    sheet.SetProperty(&record->GetProperty());
    sheet.SetAttribute(&record->GetAttribute());
    if (sheet.DoModal() == IDOK) {
        sheet.StoreDefaultProperty(record);
        if (fresh && m_pDefaultProperties)
            m_pDefaultProperties->AddTail(fresh.release());
        m_bChanged = TRUE;
    }
    // Always run, because the Apply button depends on whether a record now exists.
    UpdateButtons();
}

void DlgCtrlObjects::OnApplyDefaultProperty()
{
    VKiroObjectList* list = GetList();
    VDefaultProperty* record = FindDefaultProperty();
    if (!list || !record)
        return;
    DlgSelectOnObject select(this);
    select.m_pList = list;
    select.m_strName = TypeText();
    select.m_nSport = m_nSport;
    select.m_nAttribute = VAttribute::kindAlways;
    select.m_bShowFilter = TRUE;
    select.m_bAppendName = FALSE;
    select.m_pSetup = m_pSetup;
    select.m_pValueList = m_pValues;
    // Two dialogs in turn: first the objects, then the boxes to apply; cancelling either one, or
    // choosing no objects, changes nothing.
    if (select.DoModal() != IDOK || select.m_nCount == 0)
        return;
    DlgApplyObjectProperty apply(this);
    if (apply.DoModal() != IDOK)
        return;
    // An ID no longer in the list is skipped, but the message still reports every chosen ID.
    for (int i = 0; i < select.m_nCount; ++i)
        if (VKiroObject* object = list->GetByID(select.m_pIds[i]))
            object->ApplyDefaultProperty(*record, apply.GetMask());
    CString count;
    count.Format("%d", select.m_nCount);
    KiroApp().MessageBox1(IDS_DEFAULTS_APPLIED, count, MB_OK | MB_ICONINFORMATION);
    Refill();
    m_bChanged = TRUE;
}

// ---- attachments and user types

void DlgCtrlObjects::OnAttachments()
{
    VKiroObject* selected = SelectedObject();
    if (!selected)
        return;
    DlgCtrlAttachment attachments(this);
    attachments.m_pAttachments = &selected->GetAttachments();
    attachments.m_pSetup = m_pSetup;
    attachments.m_nObjectType = m_nType;
    attachments.m_pUserObjects = m_pUserObjects;
    attachments.m_strBaseFolder = m_attachmentMenu.GetBaseDirectory();
    attachments.DoModal();
    if (!attachments.IsChanged())
        return;
    // Only the selected object's row is redrawn.
    m_bChanged = TRUE;
    CKiroListCtrl& rows = CKiroManageDialog::GetList();
    rows.Update(rows.FindItemByData(selected));
}

void DlgCtrlObjects::OnUserObjects()
{
    DlgCtrlUserObjects userTypes(this);
    userTypes.m_pUserObjects = m_pUserObjects;
    userTypes.m_pValues = m_pValues;
    // Slot i receives user sport 6 + i, when that sport's list is a user list.
    for (int slot = 0; slot < DlgCtrlUserObjects::kUserSports; ++slot)
        if (auto* entries = dynamic_cast<VEntryUserList*>(m_pEntryLists[kManagerFirstUserSport + slot]))
            userTypes.m_pUserSports[slot] = &entries->GetSport();
    userTypes.DoModal();
    if (!userTypes.IsChanged())
        return;
    m_bChanged = TRUE;
    // After a change the type rows are rebuilt, since type names or definitions may differ.
    FillTypeCombo();
    Refill();
}
