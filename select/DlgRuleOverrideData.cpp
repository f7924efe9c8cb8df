/*
 * Edits m_overrides, a copy of a rule's overrides, in a list with editing fields below it. The
 * list rows hold indexes into m_overrides and get their text from OnGetDispInfo, and selecting a
 * row sets m_nSelected. The type box and the value-kind radios decide through UpdateFields which
 * fields are enabled and shown. OnAdd builds an override with BuildOverride and either appends it,
 * refusing a type already present, or replaces the row OnEdit loaded. OnDelete removes the
 * selected row. Each change sets m_bModified, which the rule editor checks after IDOK before it
 * copies the list back.
 */
#include "select/DlgRuleOverrideData.h"

#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "log/VRule.h"
#include "select/DlgSelectRange.h"
#include "select/RuleEditorIds.h"
#include "ui/UiStringIds.h"

IMPLEMENT_DYNAMIC(DlgRuleOverrideData, CKiroDialog)

BEGIN_MESSAGE_MAP(DlgRuleOverrideData, CKiroDialog)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_OVERRIDE_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_OVERRIDE_LIST, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_OVERRIDE_LIST, OnDoubleClick)
    ON_CBN_SELCHANGE(IDC_OVERRIDE_TYPE, OnTypeChanged)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_OVERRIDE_PERCENTAGE, IDC_OVERRIDE_SUBTRACT, OnValueKind)
    ON_BN_CLICKED(IDC_OVERRIDE_ADD, OnAdd)
    ON_BN_CLICKED(IDC_RULE_EDIT, OnEdit)
    ON_BN_CLICKED(IDC_RULE_DELETE, OnDelete)
END_MESSAGE_MAP()

namespace override_data_detail {

// The key under which this list's column widths are stored in the value store.
constexpr WORD kColumnKey = 2003;
enum : int { colData, colValue };
const ListColumnInfo kColumns[] = {
    {"Data", LVCFMT_LEFT, 100, "Type of data to override"},
    {"Value", LVCFMT_RIGHT, 100, "The new value"},
    {nullptr, 0, 0, nullptr},
};

// All of these are enabled only once a type is chosen.
const UINT kFieldControls[] = {
    IDC_OVERRIDE_VALUE,      IDC_OVERRIDE_TIME,       IDC_OVERRIDE_METRIC,  IDC_OVERRIDE_NON_METRIC,
    IDC_OVERRIDE_PERCENTAGE, IDC_OVERRIDE_ABSOLUTE,   IDC_OVERRIDE_ADD_TO,  IDC_OVERRIDE_SUBTRACT,
};

// Times use the time control rather than the number field, unless they are given as a percentage.
bool IsTime(int type) { return type == VOverride::valueExerciseTime || type == VOverride::valueTotalTime; }

// The unit kind of the value types measured in units; -1 for the times.
int UnitKindOf(int type)
{
    switch (type) {
    case VOverride::valueDistance: return VSetup::UnitDistance;
    case VOverride::valueAltitude: return VSetup::UnitHeight;
    case VOverride::valueCalories: return VSetup::UnitCalories;
    default: return -1;
    }
}

} // namespace override_data_detail

namespace odd = override_data_detail;

DlgRuleOverrideData::DlgRuleOverrideData(CWnd* parent) : CKiroDialog(IDD_RULE_OVERRIDE_DATA, parent) {}

void DlgRuleOverrideData::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_OVERRIDE_LIST, m_list);
    DDX_Control(pDX, IDC_OVERRIDE_TYPE, m_types);
    DDX_Control(pDX, IDC_OVERRIDE_VALUE, m_value);
    DDX_Control(pDX, IDC_OVERRIDE_TIME, m_time);
}

BOOL DlgRuleOverrideData::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_helpButton.Attach(this, IDD_RULE_OVERRIDE_DATA);
    DlgSelectRange::SetUpNumber(m_value, 1, 0);
    SetDlgItemText(IDC_OVERRIDE_METRIC, VSetup::GetUnitNameFor(VSetup::UnitDistance, TRUE));
    SetDlgItemText(IDC_OVERRIDE_NON_METRIC, VSetup::GetUnitNameFor(VSetup::UnitDistance, FALSE));
    // A fresh dialog starts at Absolute in metric units.
    CheckRadioButton(IDC_OVERRIDE_PERCENTAGE, IDC_OVERRIDE_SUBTRACT, IDC_OVERRIDE_ABSOLUTE);
    CheckRadioButton(IDC_OVERRIDE_METRIC, IDC_OVERRIDE_NON_METRIC, IDC_OVERRIDE_METRIC);
    // OnTypeChanged and OnEdit treat a box index and a type value as the same number, so the
    // strings must go in type order from valueExerciseTime.
    for (int type = VOverride::valueExerciseTime; type <= VOverride::valueCalories; ++type)
        m_types.AddString(VStringTbl::ItemText(IDS_TBL_OVERRIDE_VALUES, type, ""));
    m_list.SetupColumns(odd::kColumns, m_pValueList, odd::kColumnKey, LIST_WIDTH_KEY);
    FillList();
    UpdateFields();
    UpdateButtons();
    return TRUE;
}

void DlgRuleOverrideData::FillList()
{
    // Refilling drops the list's selection, so m_nSelected is reset to match.
    m_nSelected = -1;
    m_list.DeleteAllItems();
    for (int i = 0; i < (int)m_overrides.GetSize(); ++i)
        m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, i, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)i);
}

CString DlgRuleOverrideData::ValueText(const VOverride& item) const
{
    CString text;
    // A percentage comes first: 15 percent reads "15.0 %". A unit type such as an absolute
    // distance of 12.5 reads "12.50" followed by the metric or non-metric unit name. Anything
    // else, such as the times, goes through FormatTime.
    if (item.TestFlag(VOverride::flagPercentage))
        text.Format("%.1f %%", item.GetValue());
    else if (const int kind = odd::UnitKindOf(item.GetValueId()); kind >= 0)
        text.Format("%.2f %s", item.GetValue(), VSetup::GetUnitNameFor(kind, item.TestFlag(VOverride::flagMetric)));
    else
        text = FormatTime(item.GetValue(), FALSE, TRUE);
    return text;
}

void DlgRuleOverrideData::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    const int index = (int)info->item.lParam;
    // The index is checked against the array before it is used.
    if (!(info->item.mask & LVIF_TEXT) || index < 0 || index >= (int)m_overrides.GetSize())
        return;
    const VOverride& item = m_overrides[index];
    const CString text = info->item.iSubItem == odd::colData
                             ? VStringTbl::ItemText(IDS_TBL_OVERRIDE_VALUES, item.GetValueId(), "")
                             : ValueText(item);
    info->item.pszText = m_list.KeepDisplayText(text);
}

void DlgRuleOverrideData::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    // While m_list reports IsSelecting, the update waits for a later notification.
    if (m_list.IsSelecting())
        return;
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    // The item data, not the row number, gives the override index.
    m_nSelected = row >= 0 ? (int)m_list.GetItemData(row) : -1;
    UpdateButtons();
}

void DlgRuleOverrideData::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (m_nSelected >= 0)
        OnEdit();
}

void DlgRuleOverrideData::UpdateButtons()
{
    // At the MaxOverrides limit Add stays enabled during an edit, because the edit replaces a row
    // rather than appending one.
    GetDlgItem(IDC_OVERRIDE_ADD)->EnableWindow(m_overrides.GetSize() < VRuleEntry::MaxOverrides || m_bEditing);
    // Edit and Delete need a selected row and are off while an edit is pending; the type box is
    // locked too, so an edited override keeps its type.
    const BOOL row = m_nSelected >= 0 && !m_bEditing;
    GetDlgItem(IDC_RULE_EDIT)->EnableWindow(row);
    GetDlgItem(IDC_RULE_DELETE)->EnableWindow(row);
    m_types.EnableWindow(!m_bEditing);
}

void DlgRuleOverrideData::UpdateFields()
{
    // With no type chosen every field is disabled and the rest is skipped.
    const BOOL chosen = m_nType != VOverride::valueNone;
    for (UINT id : odd::kFieldControls)
        GetDlgItem(id)->EnableWindow(chosen);
    if (!chosen)
        return;
    const BOOL percentage = IsDlgButtonChecked(IDC_OVERRIDE_PERCENTAGE) == BST_CHECKED;
    // For example, an absolute exercise time shows the time control, while the same type as a
    // percentage shows the number field.
    const BOOL time = odd::IsTime(m_nType) && !percentage;
    m_time.ShowWindow(time ? SW_SHOW : SW_HIDE);
    m_value.ShowWindow(time ? SW_HIDE : SW_SHOW);
    const int kind = odd::UnitKindOf(m_nType);
    // Unit labels change only for unit types, and the times keep the last labels.
    if (kind >= 0) {
        SetDlgItemText(IDC_OVERRIDE_METRIC, VSetup::GetUnitNameFor(kind, TRUE));
        SetDlgItemText(IDC_OVERRIDE_NON_METRIC, VSetup::GetUnitNameFor(kind, FALSE));
    }
    // The unit choice applies only to an absolute value of a unit type; percentage, add and
    // subtract disable it.
    m_bUnits = kind >= 0 && IsDlgButtonChecked(IDC_OVERRIDE_ABSOLUTE) == BST_CHECKED;
    GetDlgItem(IDC_OVERRIDE_METRIC)->EnableWindow(m_bUnits);
    GetDlgItem(IDC_OVERRIDE_NON_METRIC)->EnableWindow(m_bUnits);
}

void DlgRuleOverrideData::OnTypeChanged()
{
    const int selected = m_types.GetCurSel();
    // The box index becomes the type; with no selection the type is valueNone.
    m_nType = selected >= 0 ? selected : VOverride::valueNone;
    UpdateFields();
}

void DlgRuleOverrideData::OnValueKind(UINT) { UpdateFields(); }

BOOL DlgRuleOverrideData::BuildOverride(VOverride& result)
{
    if (m_nType == VOverride::valueNone) {
        KiroApp().MessageBox1(IDS_UNKNOWN_TYPE, "", MB_OK | MB_ICONWARNING);
        m_types.SetFocus();
        return FALSE;
    }
    const BOOL percentage = IsDlgButtonChecked(IDC_OVERRIDE_PERCENTAGE) == BST_CHECKED;
    result.SetValueId(m_nType);
    result.SetFlag(VOverride::flagPercentage, percentage);
    result.SetFlag(VOverride::flagAdd, IsDlgButtonChecked(IDC_OVERRIDE_ADD_TO) == BST_CHECKED);
    result.SetFlag(VOverride::flagSubtract, IsDlgButtonChecked(IDC_OVERRIDE_SUBTRACT) == BST_CHECKED);
    float value = 0;
    // A time must parse in the time control. A number must be 0 or more, and at most 100 as a
    // percentage: 120 is refused as a percentage but accepted as an absolute value.
    if (odd::IsTime(m_nType) && !percentage) {
        if (!m_time.GetTime(&value)) {
            KiroApp().MessageBox1(IDS_INVALID_VALUE, "", MB_OK | MB_ICONWARNING);
            FocusItem(IDC_OVERRIDE_TIME);
            return FALSE;
        }
    } else {
        value = (float)m_value.GetDouble();
        if (value < 0 || (percentage && value > 100)) {
            KiroApp().MessageBox1(IDS_INVALID_VALUE, "", MB_OK | MB_ICONWARNING);
            FocusItem(IDC_OVERRIDE_VALUE);
            return FALSE;
        }
    }
    result.SetValue(value);
    // The unit system is kept whatever the value kind, so a percentage later turned absolute
    // keeps it.
    if (odd::UnitKindOf(m_nType) >= 0)
        result.SetFlag(VOverride::flagMetric, IsDlgButtonChecked(IDC_OVERRIDE_METRIC) == BST_CHECKED);
    return TRUE;
}

void DlgRuleOverrideData::OnAdd()
{
    VOverride item;
    if (!BuildOverride(item))
        return;
    // An edit with a valid selection overwrites that row in place and leaves edit mode, without
    // the duplicate check.
    if (m_bEditing && m_nSelected >= 0 && m_nSelected < (int)m_overrides.GetSize()) {
        m_overrides[m_nSelected] = item;
        m_bEditing = FALSE;
    } else {
        // A new override whose type is already in the list is refused, and the list is left
        // unchanged.
        for (int i = 0; i < (int)m_overrides.GetSize(); ++i)
            if (m_overrides[i].GetValueId() == item.GetValueId()) {
                KiroApp().MessageBox1(IDS_OVERRIDE_DEFINED, "", MB_OK | MB_ICONWARNING);
                return;
            }
        m_overrides.Add(item);
    }
    m_bModified = TRUE;
    // The refill clears the selection, and the buttons and fields then follow the new state.
    FillList();
    UpdateButtons();
    UpdateFields();
}

void DlgRuleOverrideData::OnEdit()
{
    if (m_nSelected < 0 || m_nSelected >= (int)m_overrides.GetSize())
        return;
    const VOverride& item = m_overrides[m_nSelected];
    m_nType = item.GetValueId();
    // The type doubles as the box index.
    m_types.SetCurSel(m_nType);
    CheckRadioButton(IDC_OVERRIDE_METRIC, IDC_OVERRIDE_NON_METRIC,
                     item.TestFlag(VOverride::flagMetric) ? IDC_OVERRIDE_METRIC : IDC_OVERRIDE_NON_METRIC);
    // The kind is picked in order: percentage, then add, then subtract, otherwise absolute.
    UINT kind = IDC_OVERRIDE_ABSOLUTE;
    if (item.TestFlag(VOverride::flagPercentage))
        kind = IDC_OVERRIDE_PERCENTAGE;
    else if (item.TestFlag(VOverride::flagAdd))
        kind = IDC_OVERRIDE_ADD_TO;
    else if (item.TestFlag(VOverride::flagSubtract))
        kind = IDC_OVERRIDE_SUBTRACT;
    CheckRadioButton(IDC_OVERRIDE_PERCENTAGE, IDC_OVERRIDE_SUBTRACT, kind);
    if (odd::IsTime(m_nType) && !item.TestFlag(VOverride::flagPercentage))
        m_time.SetTime(item.GetValue());
    else
        m_value.SetDouble(item.GetValue());
    // From here on, Add replaces the loaded row instead of appending a new one.
    m_bEditing = TRUE;
    UpdateButtons();
    UpdateFields();
}

void DlgRuleOverrideData::OnDelete()
{
    if (m_nSelected < 0 || m_nSelected >= (int)m_overrides.GetSize())
        return;
    m_overrides.RemoveAt(m_nSelected);
    m_bModified = TRUE;
    // FillList resets m_nSelected, so Edit and Delete turn off until a row is selected again.
    FillList();
    UpdateButtons();
}
