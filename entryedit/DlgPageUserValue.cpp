/*
 * Shows and edits the entry's user values for one sport. FillList pairs each definition in
 * m_pDefinitions that the sport uses with the index of its stored reference in m_pReferences (-1
 * when there is none); these rows are owned by m_rows, and the list control points at them. Edit
 * puts the page into an editing state with the list disabled. Update checks the typed value, adds
 * or replaces the reference and rebuilds the rows; Cancel leaves the editing state and, once no
 * required value is missing, lets the sheet's OK button be enabled. The page can't be left while a
 * value is being edited.
 */
#include "entryedit/DlgPageUserValue.h"

#include <algorithm>
#include <cmath>

#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "core/VFormat.h"
#include "log/VUserValue.h"

IMPLEMENT_DYNAMIC(DlgPageUserValue, CPropertyPage)

BEGIN_MESSAGE_MAP(DlgPageUserValue, CPropertyPage)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_USERVAL_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_USERVAL_LIST, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_USERVAL_LIST, OnDoubleClick)
    ON_BN_CLICKED(IDC_USERVAL_EDIT, OnEdit)
    ON_BN_CLICKED(IDC_USERVAL_UPDATE, OnUpdate)
    ON_BN_CLICKED(IDC_USERVAL_CANCEL_EDIT, OnCancelEdit)
    ON_BN_CLICKED(IDC_USERVAL_DELETE, OnDelete)
END_MESSAGE_MAP()

namespace user_value_page_detail {

// The column widths in the value store.
constexpr WORD kUserValueWidthKey = 2006;
// Subitem numbers, in the order of kUserValueColumns.
enum : int { colValueName, colValueType, colValueValue, colValueDescription };

const ListColumnInfo kUserValueColumns[] = {
    {"Name", LVCFMT_LEFT, 80, "The name of the information"},
    {"Type", LVCFMT_LEFT, 50, "Type of variable"},
    {"Value", LVCFMT_RIGHT, 80, "The current value for the information"},
    {"Description", LVCFMT_LEFT, 140, "Description text"},
    {nullptr, 0, 0, nullptr},
};

// The controls of the number types, then those of the boolean.
const UINT kNumberControls[] = {IDC_USERVAL_VALUE_LABEL, IDC_USERVAL_VALUE, IDC_USERVAL_UNIT};
const UINT kBooleanControls[] = {IDC_USERVAL_BOOL_GROUP, IDC_USERVAL_ON, IDC_USERVAL_OFF};

// The whole digits of a limit: a limit whose integer part is 0 still needs one.
int WholeDigits(double limit)
{
    // Counts the digits of the integer part with log10: 250 gives trunc(2.39 + 1) = 3, -1234 gives
    // 4, and 0.5 falls to the minimum of 1.
    const double whole = std::fabs(std::trunc(limit));
    return whole < 1 ? 1 : (int)std::trunc(std::log10(whole) + 1);
}

} // namespace user_value_page_detail

using namespace user_value_page_detail;

DlgPageUserValue::DlgPageUserValue()
    : CPropertyPage(IDD_ENTRY_USER_VALUES, 0), m_value(CAMSNumericEdit::kMaxWholeDigits, 4)
{
}

DlgPageUserValue::~DlgPageUserValue() = default;

void DlgPageUserValue::DoDataExchange(CDataExchange* pDX)
{
    CPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_USERVAL_VALUE, m_value);
    DDX_Control(pDX, IDC_USERVAL_LIST, m_list);
}

BOOL DlgPageUserValue::OnInitDialog()
{
    CPropertyPage::OnInitDialog();
    m_list.SetupColumns(kUserValueColumns, m_pStore, kUserValueWidthKey, LIST_WIDTH_KEY);
    m_value.ModifyFlags(CAMSNumericEdit::PadWithZerosWhenSet | CAMSNumericEdit::PadWithZerosWhenLeft, 0);
    return TRUE;
}

// Searches from the end, so when ids repeat the last reference wins; -1 means the value has none.
int DlgPageUserValue::FindReference(WORD id) const
{
    for (INT_PTR i = m_pReferences->GetSize() - 1; i >= 0; --i)
        if ((*m_pReferences)[i].GetId() == id)
            return (int)i;
    return -1;
}

BOOL DlgPageUserValue::IsListed(const VUserValue& value, int index) const
{
    // A definition the sport uses is listed if it has a stored reference or isn't disabled, so a
    // disabled one still shows while it holds a value.
    return value.IsUsedBySport(m_nSport) && (index >= 0 || !value.TestOption(VUserValue::optDisabled));
}

void DlgPageUserValue::FillList()
{
    // The list items go before the rows they point at, and m_pSelected is cleared because the old
    // rows are destroyed.
    m_list.DeleteAllItems();
    m_rows.clear();
    m_pSelected = nullptr;
    for (POSITION pos = m_pDefinitions->GetHeadPosition(); pos;) {
        VUserValue* value = VUserValueList::ValueAt(m_pDefinitions->GetNext(pos));
        const int index = FindReference(value->GetID());
        if (!IsListed(*value, index))
            continue;
        auto row = std::make_unique<XValueRef>();
        row->value = value;
        row->index = index;
        m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, (int)m_rows.size(), LPSTR_TEXTCALLBACK, 0, 0, 0,
                          reinterpret_cast<LPARAM>(row.get()));
        m_rows.push_back(std::move(row));
    }
}

CString DlgPageUserValue::ValueText(const XValueRef& row) const
{
    // A definition without a reference shows n/a.
    if (row.index < 0)
        return "n/a";
    const VUserTypedValue& typed = (*m_pReferences)[row.index].GetValue();
    CString text;
    switch (typed.wType) {
    // Percentages are stored as fractions: 0.25 shows as 25 %.
    case VUserTypedValue::typePercent: text.Format("%.0f %%", typed.GetFloat() * 100.0); break;
    case VUserTypedValue::typeInteger: text.Format("%d", typed.GetInt()); break;
    case VUserTypedValue::typeFloat: text = FormatNumber(typed.GetFloat(), -row.value->GetDecimals(), FALSE); break;
    case VUserTypedValue::typeBoolean: text = typed.GetShort() ? "On" : "Off"; break;
    default: text = "Err";
    }
    return text;
}

void DlgPageUserValue::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    const auto* row = reinterpret_cast<const XValueRef*>(info->item.lParam);
    if (!(info->item.mask & LVIF_TEXT) || !row)
        return;
    CString text;
    switch (info->item.iSubItem) {
    case colValueName: text = row->value->GetName(); break;
    case colValueType: text = row->value->GetTypeName(); break;
    case colValueValue: text = ValueText(*row); break;
    case colValueDescription: text = row->value->GetDescription(); break;
    default: break;
    }
    info->item.pszText = m_list.KeepDisplayText(text);
}

void DlgPageUserValue::UpdateButtons()
{
    const BOOL selected = m_pSelected != nullptr;
    GetDlgItem(IDC_USERVAL_EDIT)->EnableWindow(selected && !m_bEditing);
    GetDlgItem(IDC_USERVAL_UPDATE)->EnableWindow(m_bEditing);
    GetDlgItem(IDC_USERVAL_CANCEL_EDIT)->EnableWindow(m_bEditing);
    // Delete needs a stored reference, a value that isn't required, and no edit in progress.
    GetDlgItem(IDC_USERVAL_DELETE)->EnableWindow(selected && !m_pSelected->value->TestOption(VUserValue::optRequired) &&
                                                 m_pSelected->index >= 0 && !m_bEditing);
}

void DlgPageUserValue::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    if (m_list.IsSelecting())
        return;
    m_pSelected = m_list.GetFocusItem() >= 0 ? static_cast<XValueRef*>(m_list.GetFocusedObject()) : nullptr;
    UpdateButtons();
}

void DlgPageUserValue::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (m_pSelected && !m_bEditing)
        OnEdit();
}

void DlgPageUserValue::PrepareField(const VUserValue& value)
{
    // Without limits the field takes the most whole digits; with limits it takes those of the
    // wider limit, capped at that maximum: -5..250 gives 3. Decimals are allowed only for float
    // values.
    int digits = CAMSNumericEdit::kMaxWholeDigits;
    if (value.TestOption(VUserValue::optLimits))
        digits = std::min(std::max(WholeDigits(value.GetMinimum()), WholeDigits(value.GetMaximum())),
                          CAMSNumericEdit::kMaxWholeDigits);
    m_value.SetMaxWholeDigits(digits);
    m_value.SetMaxDecimalPlaces(value.GetValueType() == VUserTypedValue::typeFloat ? value.GetDecimals() : 0);
}

void DlgPageUserValue::OnEdit()
{
    if (!m_pSelected)
        return;
    const VUserValue& value = *m_pSelected->value;
    const VUserValRef* stored = m_pSelected->index >= 0 ? &(*m_pReferences)[m_pSelected->index] : nullptr;
    const WORD type = value.GetValueType();
    // The list is disabled while editing, so the selected row can't change under the edit.
    m_list.EnableWindow(FALSE);
    m_bEditing = TRUE;
    const BOOL boolean = type == VUserTypedValue::typeBoolean;
    for (UINT id : kNumberControls)
        GetDlgItem(id)->EnableWindow(!boolean);
    for (UINT id : kBooleanControls)
        GetDlgItem(id)->EnableWindow(boolean);

    const double fallback = value.TestOption(VUserValue::optDefault) ? value.GetDefaultValue() : 0;
    BOOL showRange = FALSE;
    if (boolean) {
        // A boolean with no reference starts as On.
        const BOOL on = !stored || stored->GetValue().GetShort() != 0;
        CheckRadioButton(IDC_USERVAL_ON, IDC_USERVAL_OFF, on ? IDC_USERVAL_ON : IDC_USERVAL_OFF);
        GetDlgItem(IDC_USERVAL_ON)->SetFocus();
    } else {
        PrepareField(value);
        // The shown number is the stored value, else the definition's default when it has one,
        // else 0; a percentage is shown times 100, so 0.25 shows as 25.
        double shown = stored ? value.ToDouble(stored->GetValue()) : fallback;
        if (type == VUserTypedValue::typePercent)
            shown *= 100;
        else
            showRange = value.TestOption(VUserValue::optLimits);
        m_value.SetDouble(shown);
        m_value.SetSel(0, -1);
        m_value.SetFocus();
    }
    // The unit label shows the definition's unit, or % for a percentage; OnCancelEdit blanks it
    // again.
    if (value.TestOption(VUserValue::optUnit))
        SetDlgItemText(IDC_USERVAL_UNIT, value.GetUnit());
    else if (type == VUserTypedValue::typePercent)
        SetDlgItemText(IDC_USERVAL_UNIT, "%");
    if (showRange) {
        CString range;
        if (type == VUserTypedValue::typeFloat) {
            const CString low = FormatNumber((float)value.GetMinimum(), value.GetDecimals(), FALSE);
            const CString high = FormatNumber((float)value.GetMaximum(), value.GetDecimals(), FALSE);
            range = low + " - " + high;
        } else {
            range.Format("%d - %d", (int)value.GetMinimum(), (int)value.GetMaximum());
        }
        SetDlgItemText(IDC_USERVAL_RANGE, range);
        GetDlgItem(IDC_USERVAL_RANGE_LABEL)->ShowWindow(SW_SHOW);
        GetDlgItem(IDC_USERVAL_RANGE)->ShowWindow(SW_SHOW);
    }
    UpdateButtons();
}

void DlgPageUserValue::OnUpdate()
{
    if (!m_pSelected || !m_bEditing)
        return;
    const VUserValue& value = *m_pSelected->value;
    const WORD type = value.GetValueType();
    VUserValRef reference;
    // Starts from the stored reference, or from a new one for this id with a zero value.
    if (m_pSelected->index >= 0) {
        reference = (*m_pReferences)[m_pSelected->index];
    } else {
        reference.SetId(value.GetID());
        reference.SetValue(value.FromDouble(0));
    }
    if (type == VUserTypedValue::typeBoolean) {
        reference.SetValue(value.FromDouble(IsDlgButtonChecked(IDC_USERVAL_ON) == BST_CHECKED ? 1 : 0));
    } else {
        double v = m_value.GetDouble();
        int verdict = 0;
        // Limits are checked on the number as typed, which for a percentage is the figure times
        // 100. A percentage must also lie within 0..100, so 150 is too big.
        if (value.TestOption(VUserValue::optLimits)) {
            if (value.GetMinimum() > v)
                verdict = -1;
            else if (value.GetMaximum() < v)
                verdict = 1;
        }
        if (type == VUserTypedValue::typePercent) {
            if (v > 100)
                verdict = 1;
            else if (v < 0)
                verdict = -1;
            // Back to the stored fraction before the warning limits and storage.
            v /= 100;
        }
        // A value outside the limits keeps the edit open and stores nothing.
        if (verdict != 0) {
            AfxMessageBox(KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_ERROR_TEXT,
                                                verdict < 0 ? "Specified value too low" : "Specified value too big"),
                          MB_ICONWARNING);
            m_value.SetFocus();
            return;
        }
        // Warning limits only inform; the value is still stored.
        if (value.TestOption(VUserValue::optWarningLimits)) {
            if (value.GetWarningLower() > v)
                verdict = -1;
            else if (value.GetWarningUpper() < v)
                verdict = 1;
            if (verdict != 0) {
                CString warning;
                warning.Format("The given value is %s", verdict > 0 ? "high" : "low");
                AfxMessageBox(KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_WARNING_TEXT, warning.GetString()),
                              MB_ICONINFORMATION);
            }
        }
        reference.SetValue(value.FromDouble(v));
    }
    // Marks the reference as set, which CheckRequired and OnKillActive look for.
    reference.SetUnset(FALSE);
    // A new reference is appended, so FillList rebuilds the rows to match the new indices.
    if (m_pSelected->index < 0)
        m_pReferences->Add(reference);
    else
        m_pReferences->SetAt(m_pSelected->index, reference);
    OnCancelEdit();
    FillList();
    UpdateButtons();
}

void DlgPageUserValue::AllowOk()
{
    // Without a flag, the page has no say over OK.
    if (!m_pOkAllowed)
        return;
    *m_pOkAllowed = TRUE;
    if (CWnd* ok = GetParent()->GetDlgItem(IDOK))
        ok->EnableWindow(TRUE);
}

BOOL DlgPageUserValue::CheckRequired()
{
    int missing = 0;
    // Counts required rows with no reference or an unset one. The message appears only when
    // m_bStored is false, but the result counts either way.
    for (const auto& row : m_rows)
        if (row->value->TestOption(VUserValue::optRequired) &&
            (row->index < 0 || (*m_pReferences)[row->index].IsUnset()))
            ++missing;
    CString text;
    if (!m_bStored && missing > 0)
        text.Format("Missing required information (%d)", missing);
    SetDlgItemText(IDC_USERVAL_MISSING, text);
    return missing == 0;
}

void DlgPageUserValue::OnCancelEdit()
{
    for (UINT id : kNumberControls)
        GetDlgItem(id)->EnableWindow(FALSE);
    for (UINT id : kBooleanControls)
        GetDlgItem(id)->EnableWindow(FALSE);
    SetDlgItemText(IDC_USERVAL_UNIT, "");
    GetDlgItem(IDC_USERVAL_RANGE_LABEL)->ShowWindow(SW_HIDE);
    GetDlgItem(IDC_USERVAL_RANGE)->ShowWindow(SW_HIDE);
    m_list.EnableWindow(TRUE);
    m_bEditing = FALSE;
    // Leaving an edit is where OK can become allowed, once CheckRequired finds nothing missing.
    if (m_pOkAllowed && CheckRequired())
        AllowOk();
    UpdateButtons();
    m_list.SetFocus();
}

void DlgPageUserValue::OnDelete()
{
    if (!m_pSelected || m_pSelected->index < 0)
        return;
    // RemoveAt shifts the later references down, so FillList rebuilds the rows' indices.
    m_pReferences->RemoveAt(m_pSelected->index);
    FillList();
    UpdateButtons();
    m_list.SetFocus();
}

BOOL DlgPageUserValue::OnSetActive()
{
    // The list first: the required values are counted over its rows.
    FillList();
    OnCancelEdit();
    return CPropertyPage::OnSetActive();
}

BOOL DlgPageUserValue::OnKillActive()
{
    // Refused outright during an edit, before any required-value check.
    if (m_bEditing) {
        AfxMessageBox(KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_ERROR_TEXT,
                                            "You can't leave this dialog TAB while editing a variable"),
                      MB_ICONWARNING);
        return FALSE;
    }
    // When m_bStored is false, the first required value with no reference, or with an unset one,
    // stops the page, and the message names that value.
    if (!m_bStored) {
        for (const auto& row : m_rows) {
            if (!row->value->TestOption(VUserValue::optRequired))
                continue;
            const char* problem =
                row->index < 0 ? " value" : ((*m_pReferences)[row->index].IsUnset() ? "t been set" : nullptr);
            if (problem) {
                AfxMessageBox(KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_USER_VALUE_MISSING,
                                                    row->value->GetName().GetString(), problem),
                              MB_ICONWARNING);
                return FALSE;
            }
        }
    }
    // Leaving the page allows OK and saves the column widths under the same keys OnInitDialog used
    // to load them.
    AllowOk();
    m_list.SaveColumnWidths(m_pStore, kUserValueWidthKey, LIST_WIDTH_KEY);
    return CPropertyPage::OnKillActive();
}
