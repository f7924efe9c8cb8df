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
#include "manage/objects/DlgCtrlObjects.h"
#include "manage/objects/DlgSheetProperty.h"
#include "manage/objects/ObjectManagerIds.h"
#include "manage/objects/ObjectSheetIds.h"
#include "select/DlgSelectOnObject.h"
#include "select/SelectCriteriaIds.h"

namespace objects_list_detail {

// The dialog's items under its value-store key.
constexpr WORD kObjectsManagerKey = 1000;
enum : WORD {
    itemObjectsType = 1,
    itemObjectsSport = 2,
    itemObjectsSelected = 4,
    itemObjectsPropertyFilter = 5,
    itemObjectsAscending = 6,
    itemObjectsColumn = 7,
};

constexpr int kManagerFirstUserSport = 6;
constexpr int kManagerLastSport = 14;
constexpr WORD kManagerNoUserType = 999;
// Every box of "Apply object properties" with the active periods: what a new object receives.
constexpr WORD kManagerApplyAll = 0x1FF;
constexpr int kManagerImageWidth = 12;
constexpr int kManagerImageGrowth = 14;
constexpr COLORREF kManagerApplyColor = RGB(255, 0, 0);

const ListColumnInfo kManagerColumns[] = {
    {"Name", LVCFMT_LEFT, 195, "The name of the object"},
    {"Priority", LVCFMT_LEFT, 60, "Sort order priority"},
    {"Created", LVCFMT_LEFT, 80, "The creation date for the object"},
    {"Status", LVCFMT_LEFT, 60, "The object enable status"},
    {"Count", LVCFMT_RIGHT, 60, "Reference count"},
    {"Last used", LVCFMT_LEFT, 80, "When the object was last used"},
    {"Att.", LVCFMT_RIGHT, 60, "No. of attached files"},
};
const LPCTSTR kManagerStates[] = {"Usable", "Disabled", "Unusable"};

template <typename T>
int ManagerOrder(const T& a, const T& b, int direction)
{
    return a == b ? 0 : (a < b ? -direction : direction);
}

bool IsUserObjectType(int type) { return type >= ObjectTypeFirstUser && type <= ObjectTypeLastUser; }

} // namespace objects_list_detail

using namespace objects_list_detail;

BEGIN_MESSAGE_MAP(DlgCtrlObjects, CKiroDialog)
    ON_CBN_SELCHANGE(IDC_OBJECTS_TYPE, OnTypeChanged)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_OBJECTS_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_OBJECTS_LIST, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_OBJECTS_LIST, OnDoubleClick)
    ON_NOTIFY(NM_RCLICK, IDC_OBJECTS_LIST, OnRightClick)
    ON_NOTIFY(HDN_ITEMCLICK, 0, OnHeaderClick)
    ON_BN_CLICKED(IDC_OBJECTS_CREATE, OnCreate)
    ON_BN_CLICKED(IDC_OBJECTS_COPY, OnCopy)
    ON_BN_CLICKED(IDC_OBJECTS_EDIT, OnEdit)
    ON_BN_CLICKED(IDC_OBJECTS_DELETE, OnDelete)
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

void DlgCtrlObjects::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OBJECTS_TYPE, m_types);
    DDX_Control(pDX, IDC_OBJECTS_LIST, m_list);
    DDX_Control(pDX, IDC_OBJECTS_COUNT, m_count);
    DDX_Control(pDX, IDC_OBJECTS_DEFAULT_LABEL, m_defaultLabel);
    DDX_Control(pDX, IDC_OBJECTS_APPLY_PROPERTY, m_applyButton);
}

// ---- the type chooser

std::vector<DlgCtrlObjects::TypeRow> DlgCtrlObjects::BuildTypeRows()
{
    auto hidden = [this](int sport) {
        const VEntryOptions* options = m_pEntryOptions ? m_pEntryOptions->GetByID((WORD)sport) : nullptr;
        return options && options->TestFlag(VEntryOptions::FlagDisabled);
    };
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
        rows.push_back({text, ((DWORD)type << 16) | (DWORD)sport});
    };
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
    for (int type = ObjectTypeBike; type <= ObjectTypeSki; ++type) {
        switch (type) {
        case ObjectTypeBike:
        case ObjectTypeShoe:
        case ObjectTypeSki: {
            const int sport = type == ObjectTypeBike ? VEntry::SportBiking
                              : type == ObjectTypeShoe ? VEntry::SportRunning
                                                       : VEntry::SportSkiing;
            if (!hidden(sport))
                add(type, 0, typeText(type));
            break;
        }
        case ObjectTypeRating:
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
    for (int sport = kManagerFirstUserSport; sport <= kManagerLastSport; ++sport) {
        const VUserSport* definition = userSport(sport);
        if (!definition || definition->GetObjectType() == kManagerNoUserType)
            continue;
        const int type = definition->GetObjectType();
        const CString name = m_pUserObjects ? m_pUserObjects->GetTypeName(type) : CString();
        add(type, sport, name + ": " + definition->GetName());
    }
    return rows;
}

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

void DlgCtrlObjects::FillTypeCombo()
{
    m_types.ResetContent();
    const std::vector<TypeRow> rows = BuildTypeRows();
    for (const TypeRow& row : rows)
        m_types.SetItemData(m_types.AddString(row.text), row.data);
    if (rows.empty())
        return;
    int index = FindTypeRow(rows, m_nType, m_nSport);
    if (index < 0)
        index = 0;
    m_types.SetCurSel(index);
    m_nType = rows[index].Type();
    m_nSport = rows[index].Sport();
}

void DlgCtrlObjects::OnTypeChanged()
{
    const int index = m_types.GetCurSel();
    if (index == CB_ERR)
        return;
    const DWORD data = (DWORD)m_types.GetItemData(index);
    m_nType = (int)(data >> 16);
    m_nSport = (int)(data & 0xFFFF);
    m_pSelected = nullptr;
    m_bRecount = TRUE;
    BuildColumns();
    FillList();
    if (VKiroObjectList* list = GetList())
        CheckDlgButton(IDC_OBJECTS_USE_PRIORITY, list->IsPriorityOrder() ? BST_CHECKED : BST_UNCHECKED);
}

// ---- opening and closing

BOOL DlgCtrlObjects::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_images.Create(IDB_OBJECT_SPORTS, kManagerImageWidth, kManagerImageGrowth, RGB(255, 255, 255));
    m_list.SetImageList(&m_images, LVSIL_SMALL);
    if (!m_bPresetType && m_pValues) {
        m_nType = m_pValues->GetInt(kObjectsManagerKey, itemObjectsType, ObjectTypeBike);
        m_nSport = m_pValues->GetInt(kObjectsManagerKey, itemObjectsSport, VEntry::SportBiking);
    }
    m_bPropertyFilter = m_pValues ? m_pValues->GetBool(kObjectsManagerKey, itemObjectsPropertyFilter, FALSE) : FALSE;
    CheckDlgButton(IDC_OBJECTS_PROPERTY_FILTER, m_bPropertyFilter ? BST_CHECKED : BST_UNCHECKED);
    FillTypeCombo();
    VKiroObjectList* list = GetList();
    if (!list)
        return TRUE;
    BuildColumns();
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHTTEXT);
    m_count.SetFontUnderline(TRUE).SetTextColor(highlight);
    m_defaultLabel.SetTextColor(highlight);
    m_applyButton.SetTextColor(kManagerApplyColor);
    if (!m_bPresetType && m_pValues) {
        m_sort.ascending = m_pValues->GetBool(kObjectsManagerKey, itemObjectsAscending, TRUE);
        m_sort.column = m_pValues->GetInt(kObjectsManagerKey, itemObjectsColumn, colName);
        m_pSelected = list->GetByID(m_pValues->GetWord(kObjectsManagerKey, itemObjectsSelected, 0));
    }
    FillList();
    CheckDlgButton(IDC_OBJECTS_USE_PRIORITY, list->IsPriorityOrder() ? BST_CHECKED : BST_UNCHECKED);
    if (m_pSetup)
        m_attachmentMenu.SetBaseDirectory(*m_pSetup);
    return TRUE;
}

void DlgCtrlObjects::OnOK()
{
    if (!m_bPresetType && m_pValues) {
        m_pValues->SetBool(kObjectsManagerKey, itemObjectsAscending, m_sort.ascending);
        m_pValues->SetInt(kObjectsManagerKey, itemObjectsColumn, m_sort.column);
        m_pValues->SetInt(kObjectsManagerKey, itemObjectsType, m_nType);
        m_pValues->SetInt(kObjectsManagerKey, itemObjectsSport, m_nSport);
        m_pValues->SetWord(kObjectsManagerKey, itemObjectsSelected, m_pSelected ? m_pSelected->GetID() : (WORD)0);
        m_pValues->SetBool(kObjectsManagerKey, itemObjectsPropertyFilter, m_bPropertyFilter);
    }
    EndDialog(IDOK);
}

BOOL DlgCtrlObjects::PreTranslateMessage(MSG* pMsg)
{
    if (pMsg->message == WM_KEYDOWN && pMsg->hwnd == m_list.GetSafeHwnd()) {
        if (pMsg->wParam == VK_INSERT) {
            OnCreate();
            return TRUE;
        }
        if (pMsg->wParam == VK_DELETE) {
            if (m_pSelected)
                OnDelete();
            return TRUE;
        }
    }
    return CKiroDialog::PreTranslateMessage(pMsg);
}

void DlgCtrlObjects::OnHelpButton() { WinHelp(HID_BASE_RESOURCE + IDD_OBJECTS, HELP_CONTEXT); }

// ---- the list

int DlgCtrlObjects::LogicalColumn(int shown, BOOL priorityShown) { return shown > 0 && !priorityShown ? shown + 1 : shown; }

void DlgCtrlObjects::BuildColumns()
{
    VKiroObjectList* list = GetList();
    if (!list)
        return;
    m_sort.priorityShown = list->IsPriorityOrder() != 0;
    std::vector<ListColumnInfo> columns;
    for (int column = colName; column < (int)std::size(kManagerColumns); ++column)
        if (column != colPriority || m_sort.priorityShown)
            columns.push_back(kManagerColumns[column]);
    columns.push_back({nullptr, 0, 0, nullptr});
    m_list.SetupColumns(columns.data(), nullptr, kObjectsManagerKey, LIST_WIDTH_KEY);
}

int DlgCtrlObjects::CountUse(const VKiroObject& object, WORD mask)
{
    int count = 0;
    for (int sport = VEntry::SportBiking; sport <= kManagerLastSport; ++sport)
        if ((mask & (1u << sport)) && m_pEntryLists[sport])
            count += m_pEntryLists[sport]->CountObjectUse(m_nType, object.GetID(), FALSE);
    return count;
}

void DlgCtrlObjects::FillList()
{
    VKiroObjectList* list = GetList();
    if (!list)
        return;
    const WORD defaultId = list->GetDefault(m_nSport);
    const VKiroObject* defaultObject = defaultId ? list->GetByID(defaultId) : nullptr;
    m_defaultLabel.SetText(defaultObject ? "Default object: " + defaultObject->GetName()
                                         : CString("no default object set"));

    m_list.DeleteAllItems();
    m_nRows = 0;
    for (POSITION pos = list->GetHeadPosition(); pos;) {
        VKiroObject* object = VKiroObjectList::ObjectAt(list->GetNext(pos));
        if (m_bPerSport && object->GetSport() != m_nSport)
            continue;
        // The user types share one list.
        if (IsUserObjectType(m_nType) && object->GetObjectType() != m_nType)
            continue;
        if (m_bRecount)
            object->SetMark(CountUse(*object, m_wUseCountMask));
        if (m_bPropertyFilter && !object->GetAttribute(VAttribute::kindActive))
            continue;
        int image = object->GetSport();
        if (image >= kManagerFirstUserSport) {
            auto* entries = dynamic_cast<VEntryUserList*>(m_pEntryLists[image]);
            image = entries ? entries->GetSport().GetIcon() : 0;
        }
        LVITEM item = {};
        item.mask = LVIF_TEXT | LVIF_IMAGE | LVIF_PARAM | LVIF_INDENT;
        item.iItem = m_nRows++;
        item.pszText = LPSTR_TEXTCALLBACK;
        item.iImage = image;
        item.iIndent = object == defaultObject ? 1 : 0;
        item.lParam = reinterpret_cast<LPARAM>(object);
        m_list.InsertItem(&item);
    }
    m_list.SortItems(CompareObjects, &m_sort);
    if (m_pSelected && m_list.SelectItemByData(m_pSelected) < 0)
        m_pSelected = nullptr;
    UpdateCountLabel();
    UpdateButtons();
    m_bRecount = FALSE;
}

CString DlgCtrlObjects::CellText(VKiroObject& object, int column) const
{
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
    case colLastUsed: return object.GetLastUse().GetYear() <= 1899 ? CString("Never") : object.GetLastUse().Format(dateFormat);
    case colAttachments: text.Format("%d", (int)object.GetAttachments().GetCount()); return text;
    default: return text;
    }
}

void DlgCtrlObjects::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    auto* object = reinterpret_cast<VKiroObject*>(info->item.lParam);
    if ((info->item.mask & LVIF_TEXT) && object)
        info->item.pszText =
            m_list.KeepDisplayText(CellText(*object, LogicalColumn(info->item.iSubItem, m_sort.priorityShown)));
}

int CALLBACK DlgCtrlObjects::CompareObjects(LPARAM left, LPARAM right, LPARAM infoParam)
{
    const auto* info = reinterpret_cast<const SortInfo*>(infoParam);
    auto* a = reinterpret_cast<VKiroObject*>(left);
    auto* b = reinterpret_cast<VKiroObject*>(right);
    const int direction = info->ascending ? 1 : -1;
    switch (LogicalColumn(info->column, info->priorityShown)) {
    case colName: return ManagerOrder(std::strcmp(a->GetName(), b->GetName()), 0, direction);
    case colPriority: return ManagerOrder(a->GetPriority(), b->GetPriority(), direction);
    case colCreated: return ManagerOrder(a->GetCreated(), b->GetCreated(), direction);
    case colStatus: return ManagerOrder(a->GetStatus(), b->GetStatus(), direction);
    case colCount: return ManagerOrder(a->GetMark(), b->GetMark(), direction);
    case colLastUsed:
        return a->GetLastUse() == b->GetLastUse() ? 0 : (a->GetLastUse() < b->GetLastUse() ? -direction : direction);
    case colAttachments:
        return ManagerOrder(a->GetAttachments().GetCount(), b->GetAttachments().GetCount(), direction);
    default: return 0;
    }
}

void DlgCtrlObjects::OnHeaderClick(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* click = reinterpret_cast<NMHEADER*>(header);
    if (click->iButton != 0)
        return;
    m_sort.ascending = click->iItem != m_sort.column ? TRUE : !m_sort.ascending;
    m_sort.column = click->iItem;
    m_list.SortItems(CompareObjects, &m_sort);
}

CString DlgCtrlObjects::CountText() const
{
    CString text;
    text.Format("%d object%s", m_nRows, m_nRows == 1 ? "" : "s");
    if (m_pSelected) {
        CString type = IsUserObjectType(m_pSelected->GetObjectType()) && m_pUserObjects
                           ? m_pUserObjects->GetTypeName(m_pSelected->GetObjectType())
                           : m_pSelected->GetTypeName();
        type.MakeLower();
        text += ", " + type + " \"" + m_pSelected->GetName() + "\" selected";
    }
    return text;
}

void DlgCtrlObjects::UpdateCountLabel() { m_count.SetText(CountText()); }

void DlgCtrlObjects::UpdateButtons()
{
    VKiroObjectList* list = GetList();
    if (!list)
        return;
    const BOOL selected = m_pSelected != nullptr;
    const BOOL weight = m_nSport == VEntry::SportWeight;
    auto enable = [this](UINT id, BOOL on) { GetDlgItem(id)->EnableWindow(on); };
    enable(IDC_OBJECTS_COPY, selected);
    enable(IDC_OBJECTS_EDIT, selected);
    enable(IDC_OBJECTS_DELETE, selected);
    enable(IDC_OBJECTS_ATTACHMENTS, selected && m_pSetup && !m_pSetup->GetDatabaseDirectory().IsEmpty());
    enable(IDC_OBJECTS_APPLY_PROPERTY, !weight && FindDefaultProperty() != nullptr);
    enable(IDC_OBJECTS_USE_AS_DEFAULT, selected && !weight && list->GetDefault(m_nSport) != m_pSelected->GetID());
    enable(IDC_OBJECTS_CLEAR_DEFAULT, list->HasDefault(m_nSport));
    enable(IDC_OBJECTS_DEFAULT_PROPERTY, !weight);
}

void DlgCtrlObjects::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    if (m_list.IsSelecting())
        return;
    m_pSelected = m_list.GetSelectedCount() > 0 ? m_list.GetFocusedKiroObject() : nullptr;
    UpdateCountLabel();
    UpdateButtons();
}

void DlgCtrlObjects::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (m_pSelected)
        OnEdit();
}

// The dialog's own commands use ids among 1024 to 1043, so the menu opens the chosen file itself.
void DlgCtrlObjects::OnRightClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (m_pSelected)
        m_attachmentMenu.ChooseAndOpen(m_pSelected->GetAttachments(), this);
}

void DlgCtrlObjects::OnUsePriority()
{
    VKiroObjectList* list = GetList();
    if (!list)
        return;
    list->SetPriorityOrder(IsDlgButtonChecked(IDC_OBJECTS_USE_PRIORITY) == BST_CHECKED);
    m_bChanged = TRUE;
    BuildColumns();
    FillList();
}

void DlgCtrlObjects::OnUsePropertyFilters()
{
    m_bPropertyFilter = IsDlgButtonChecked(IDC_OBJECTS_PROPERTY_FILTER) == BST_CHECKED;
    FillList();
}

// ---- objects

VDefaultProperty* DlgCtrlObjects::FindDefaultProperty()
{
    if (!m_pDefaultProperties)
        return nullptr;
    for (POSITION pos = m_pDefaultProperties->GetHeadPosition(); pos;) {
        auto* record = dynamic_cast<VDefaultProperty*>(m_pDefaultProperties->GetNext(pos));
        if (record && record->GetObjectType() == m_nType && record->GetSport() == m_nSport)
            return record;
    }
    return nullptr;
}

BOOL DlgCtrlObjects::CopyObject(VKiroObject& target, const VKiroObject& source)
{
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
    default:
        object = new VUserObject;
        object->SetObjectType(m_nType);
        break;
    }
    if (m_bPerSport)
        object->SetSport((WORD)m_nSport);
    if (source)
        CopyObject(*object, *source);
    return object;
}

BOOL DlgCtrlObjects::StoreObject(VKiroObject* object)
{
    VKiroObjectList* list = GetList();
    return list && list->Insert(object) != 0;
}

void DlgCtrlObjects::AfterStore(VKiroObject* object)
{
    // The gearing dialog's change leads to the automatic maintenance entry once the bike stays.
    if (m_bGearingChanged && m_nType == ObjectTypeBike && m_pfnAutomaticEvents)
        m_pfnAutomaticEvents(m_pDocument, kGearingEvent, object, MaintKindBike, nullptr);
    m_bGearingChanged = FALSE;
    m_bChanged = TRUE;
    FillList();
}

void DlgCtrlObjects::OnCreate()
{
    VKiroObject* object = CreateObject(nullptr);
    if (VDefaultProperty* defaults = FindDefaultProperty())
        object->ApplyDefaultProperty(*defaults, kManagerApplyAll);
    if (EditObject(object, 0) == IDOK && StoreObject(object)) {
        m_pSelected = object;
        AfterStore(object);
    } else {
        delete object;
    }
}

void DlgCtrlObjects::OnCopy()
{
    if (!m_pSelected)
        return;
    VKiroObject* object = CreateObject(m_pSelected);
    if (EditObject(object, 0) == IDOK) {
        // A copy has not been used yet.
        object->SetMark(0);
        object->SetLastUse(VDateTime(1, 1, 1899));
        if (StoreObject(object)) {
            m_pSelected = object;
            AfterStore(object);
            return;
        }
    }
    delete object;
}

void DlgCtrlObjects::OnEdit()
{
    VKiroObjectList* list = GetList();
    VKiroObject* selected = m_pSelected;
    if (!list || !selected)
        return;
    std::unique_ptr<VKiroObject> copy(CreateObject(selected));
    copy->SetID(selected->GetID());
    copy->CopyRevision(*selected);
    if (EditObject(copy.get(), 1) != IDOK || !CopyObject(*selected, *copy))
        return;
    selected->Touch();
    list->Reposition(selected);
    AfterStore(selected);
}

void DlgCtrlObjects::OnDelete() {}

void DlgCtrlObjects::OnUseAsDefault()
{
    VKiroObjectList* list = GetList();
    if (!list || !m_pSelected)
        return;
    list->SetDefault(m_nSport, m_pSelected->GetID());
    FillList();
    m_bChanged = TRUE;
    m_list.SetFocus();
}

void DlgCtrlObjects::OnClearDefault()
{
    VKiroObjectList* list = GetList();
    if (!list)
        return;
    list->SetDefault(m_nSport, 0);
    FillList();
    m_bChanged = TRUE;
    m_list.SetFocus();
}

// ---- default properties

void DlgCtrlObjects::OnDefaultProperty()
{
    VDefaultProperty* record = FindDefaultProperty();
    std::unique_ptr<VDefaultProperty> fresh;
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
    if (select.DoModal() != IDOK || select.m_nCount == 0)
        return;
    DlgApplyObjectProperty apply(this);
    if (apply.DoModal() != IDOK)
        return;
    for (int i = 0; i < select.m_nCount; ++i)
        if (VKiroObject* object = list->GetByID(select.m_pIds[i]))
            object->ApplyDefaultProperty(*record, apply.GetMask());
    CString count;
    count.Format("%d", select.m_nCount);
    KiroApp().MessageBox1(IDS_DEFAULTS_APPLIED, count, MB_OK | MB_ICONINFORMATION);
    FillList();
    m_bChanged = TRUE;
}

// ---- attachments and user types

void DlgCtrlObjects::OnAttachments() {}

void DlgCtrlObjects::OnUserObjects() {}
