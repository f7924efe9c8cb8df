/*
 * Creates or edits one user-defined value definition: name, description, type, the sports that use
 * it, options, limits, warning limits, default, unit and decimals. It can also convert the entries
 * already recorded for a stored value between percent and a number type. OnInitDialog fills the
 * controls from m_pValue. The option handlers cache their boxes in m_bLimits, m_bUnit, m_bDefault
 * and m_bWarnings and enable the matching fields, and UpdateControls reapplies the type's rules
 * after each type change. OnOK checks the name, type, sports and numbers, the latter through
 * CheckNumbers, then writes them all to m_pValue; after a conversion only OK can close the dialog.
 */
#include "manage/objects/DlgEditUserValue.h"

#include <algorithm>

#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "gui/afxcmn.h"
#include "log/VUserValue.h"
#include "manage/objects/DlgEditValue.h"
#include "manage/objects/UserDefinedIds.h"
#include "ui/UiStringIds.h"

// Each option box, the type list, the decimals edit and the Convert button have handlers; name,
// description, unit and the numbers are read at OK.
BEGIN_MESSAGE_MAP(DlgEditUserValue, CKiroDialog)
    ON_BN_CLICKED(IDC_USER_VALUE_LIMITS, OnLimits)
    ON_BN_CLICKED(IDC_USER_VALUE_USE_UNIT, OnUnit)
    ON_BN_CLICKED(IDC_USER_VALUE_USE_DEFAULT, OnDefault)
    ON_BN_CLICKED(IDC_USER_VALUE_WARNINGS, OnWarningLimits)
    ON_CBN_SELCHANGE(IDC_USER_VALUE_TYPE, OnTypeChanged)
    ON_EN_CHANGE(IDC_USER_VALUE_DECIMALS, OnDecimalsChanged)
    ON_BN_CLICKED(IDC_USER_VALUE_CONVERT, OnConvert)
END_MESSAGE_MAP()

namespace user_value_editor_detail {

using Type = VUserTypedValue::Type;

// The type choices in the order the combo box lists them.
const Type kTypeRows[] = {VUserTypedValue::typePercent, VUserTypedValue::typeFloat, VUserTypedValue::typeInteger,
                          VUserTypedValue::typeBoolean};
// Percents are stored as fractions and shown scaled; e.g. a stored default of 0.25 shows as 25,
// and 25 typed is stored as 0.25.
constexpr int kPercentScale = 100;
// The numeric edits hold at most this many whole digits.
constexpr int kWholeDigits = 9;

// What a boolean has no use for; "Disabled" and "Use warning limits" stay.
const UINT kNumericControls[] = {
    IDC_USER_VALUE_REQUIRED,        IDC_USER_VALUE_LIMITS,     IDC_USER_VALUE_USE_UNIT,
    IDC_USER_VALUE_USE_DEFAULT,     IDC_USER_VALUE_MAX_LABEL,  IDC_USER_VALUE_MAX,
    IDC_USER_VALUE_MIN_LABEL,       IDC_USER_VALUE_MIN,        IDC_USER_VALUE_WARN_UPPER_LABEL,
    IDC_USER_VALUE_WARN_UPPER,      IDC_USER_VALUE_WARN_LOWER_LABEL, IDC_USER_VALUE_WARN_LOWER,
    IDC_USER_VALUE_DEFAULT_LABEL,   IDC_USER_VALUE_DEFAULT,    IDC_USER_VALUE_DECIMALS_LABEL,
    IDC_USER_VALUE_DECIMALS,        IDC_USER_VALUE_DECIMALS_SPIN, IDC_USER_VALUE_UNIT_LABEL,
    IDC_USER_VALUE_UNIT,
};

// Only integer and float count; the recorded-value checks and conversion to percent apply to these
// two.
BOOL IsNumberType(WORD type) { return type == VUserTypedValue::typeInteger || type == VUserTypedValue::typeFloat; }

// Shared by the percent check in OnOK and the limits check in CheckNumbers.
void DefaultOutOfRange()
{
    AfxMessageBox(KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_ERROR_TEXT, "Default value out of range"), MB_ICONWARNING);
}

} // namespace user_value_editor_detail

namespace uved = user_value_editor_detail;

DlgEditUserValue::DlgEditUserValue(CWnd* parent) : CKiroDialog(IDD_USER_VALUE, parent) {}

void DlgEditUserValue::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_USER_VALUE_TYPE, m_type);
    DDX_Control(pDX, IDC_USER_VALUE_SPORTS, m_sports);
    DDX_Control(pDX, IDC_USER_VALUE_DECIMALS, m_decimals);
    DDX_Control(pDX, IDC_USER_VALUE_MAX, m_maximum);
    DDX_Control(pDX, IDC_USER_VALUE_MIN, m_minimum);
    DDX_Control(pDX, IDC_USER_VALUE_WARN_UPPER, m_warnUpper);
    DDX_Control(pDX, IDC_USER_VALUE_WARN_LOWER, m_warnLower);
    DDX_Control(pDX, IDC_USER_VALUE_DEFAULT, m_default);
}

BOOL DlgEditUserValue::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_helpButton.Attach(this, IDD_USER_VALUE);
    // m_pValue is dereferenced unchecked, so it must be set before the dialog opens.
    VUserValue& value = *m_pValue;
    CString caption;
    GetWindowText(caption);
    // An ID of 0 marks a value not yet stored, giving "Create ..." instead of "Edit ...".
    SetWindowText((value.GetID() ? "Edit " : "Create ") + caption);
    SetDlgItemText(IDC_USER_VALUE_NAME, value.GetName());
    SetDlgItemText(IDC_USER_VALUE_DESCRIPTION, value.GetDescription());

    m_wType = value.GetValueType();
    // Each row's item data holds its type, so OnTypeChanged and OnConvert work from the data
    // rather than the row; a stored type missing from kTypeRows leaves nothing selected.
    for (uved::Type type : uved::kTypeRows) {
        const int row = m_type.AddString(VUserValue::TypeNameOf(type));
        m_type.SetItemData(row, type);
        if (type == m_wType)
            m_type.SetCurSel(row);
    }
    // An existing value changes its type only through the conversion.
    m_type.EnableWindow(value.GetID() == 0);

    // Listing stops at the first sport without a name, so m_nListedSports counts only the leading
    // named sports, and row r always stands for sport FirstSport + r in OnOK.
    m_sports.SetCheckStyle(BS_AUTOCHECKBOX);
    for (int sport = VUserValue::FirstSport; sport <= VUserValue::LastSport; ++sport) {
        if (sport >= (int)m_sportNames.size() || m_sportNames[sport].IsEmpty())
            break;
        m_sports.AddString(m_sportNames[sport]);
        m_sports.SetCheck(m_nListedSports++, value.IsUsedBySport(sport) ? BST_CHECKED : BST_UNCHECKED);
    }

    // Pairs each option box with its option bit for loading; OnOK stores the bits one by one.
    const std::pair<UINT, int> options[] = {
        {IDC_USER_VALUE_REQUIRED, VUserValue::optRequired},     {IDC_USER_VALUE_LIMITS, VUserValue::optLimits},
        {IDC_USER_VALUE_USE_UNIT, VUserValue::optUnit},         {IDC_USER_VALUE_USE_DEFAULT, VUserValue::optDefault},
        {IDC_USER_VALUE_DISABLED, VUserValue::optDisabled},     {IDC_USER_VALUE_WARNINGS, VUserValue::optWarningLimits},
    };
    for (const auto& [id, bit] : options)
        CheckDlgButton(id, value.TestOption(bit) ? BST_CHECKED : BST_UNCHECKED);

    // Only a float keeps decimals, clamped to 0..kMaxDecimals; every other type starts at 0.
    m_nDecimals = m_wType == VUserTypedValue::typeFloat ? std::clamp(value.GetDecimals(), 0, kMaxDecimals) : 0;
    for (CAMSNumericEdit* edit : {&m_maximum, &m_minimum, &m_warnUpper, &m_warnLower, &m_default})
        edit->SetMaxWholeDigits(uved::kWholeDigits);
    // The precision is applied before the numbers are set, so they show at the places the type
    // allows.
    ApplyDecimals();
    // Groups whose option is off leave their edits empty.
    if (value.TestOption(VUserValue::optLimits)) {
        m_maximum.SetDouble(value.GetMaximum());
        m_minimum.SetDouble(value.GetMinimum());
    }
    if (value.TestOption(VUserValue::optWarningLimits)) {
        m_warnUpper.SetDouble(value.GetWarningUpper());
        m_warnLower.SetDouble(value.GetWarningLower());
    }
    if (value.TestOption(VUserValue::optDefault)) {
        const double fallback = value.GetDefaultValue();
        m_default.SetDouble(m_wType == VUserTypedValue::typePercent ? fallback * uved::kPercentScale : fallback);
    }
    if (value.TestOption(VUserValue::optUnit))
        SetDlgItemText(IDC_USER_VALUE_UNIT, value.GetUnit());
    // The handlers set the cached flags and enable each group to match its box.
    OnLimits();
    OnUnit();
    OnDefault();
    OnWarningLimits();

    // The spin control and the edit share the range 0..kMaxDecimals and both start at m_nDecimals.
    auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_USER_VALUE_DECIMALS_SPIN));
    spin->SetRange32(0, kMaxDecimals);
    spin->SetPos32(m_nDecimals);
    m_decimals.SetRange(0, kMaxDecimals);
    m_decimals.SetValue(m_nDecimals);
    // Run last so a boolean's controls end up disabled after the handlers above enabled them.
    UpdateControls();
    return TRUE;
}

// GetDlgItem's result is used directly, so every id must exist in the template.
void DlgEditUserValue::EnableItems(std::initializer_list<UINT> ids, BOOL enable)
{
    for (UINT id : ids)
        GetDlgItem(id)->EnableWindow(enable);
}

// Disables the numeric controls for a boolean; other types rerun the option handlers so controls
// follow their boxes again. Decimals are then enabled for a float only, the percent boxes are
// disabled, the precision is reread and Convert is refreshed.
void DlgEditUserValue::UpdateControls()
{
    const BOOL boolean = m_wType == VUserTypedValue::typeBoolean;
    for (UINT id : uved::kNumericControls)
        GetDlgItem(id)->EnableWindow(!boolean);
    if (!boolean) {
        OnLimits();
        OnUnit();
        OnDefault();
        OnWarningLimits();
    }
    UpdateDecimalControls();
    if (m_wType == VUserTypedValue::typePercent)
        EnableItems({IDC_USER_VALUE_LIMITS, IDC_USER_VALUE_USE_UNIT}, FALSE);
    // A boolean takes 0 decimals; otherwise the edit's value is used, with a negative read as 0.
    m_nDecimals = boolean ? 0 : std::max(m_decimals.GetValue(), 0);
    ApplyDecimals();
    UpdateConvertButton();
}

void DlgEditUserValue::UpdateDecimalControls()
{
    EnableItems({IDC_USER_VALUE_DECIMALS_LABEL, IDC_USER_VALUE_DECIMALS, IDC_USER_VALUE_DECIMALS_SPIN},
                m_wType == VUserTypedValue::typeFloat);
}

void DlgEditUserValue::ApplyDecimals()
{
    for (CAMSNumericEdit* edit : {&m_maximum, &m_minimum, &m_warnUpper, &m_warnLower, &m_default})
        edit->SetMaxDecimalPlaces(m_nDecimals);
}

// Convert needs no earlier conversion, entry lists, a stored value (ID not 0), and either a
// percent or a number with limits checked, since converting to percent uses the minimum and
// maximum as its range.
void DlgEditUserValue::UpdateConvertButton()
{
    const BOOL convertible = m_wType == VUserTypedValue::typePercent || (uved::IsNumberType(m_wType) && m_bLimits);
    GetDlgItem(IDC_USER_VALUE_CONVERT)
        ->EnableWindow(!m_bConverted && m_pEntryLists && m_pValue->GetID() != 0 && convertible);
}

// Each option handler caches its box for OnOK and CheckNumbers and enables the group's fields.
void DlgEditUserValue::OnLimits()
{
    m_bLimits = IsChecked(IDC_USER_VALUE_LIMITS);
    EnableItems({IDC_USER_VALUE_MAX_LABEL, IDC_USER_VALUE_MAX, IDC_USER_VALUE_MIN_LABEL, IDC_USER_VALUE_MIN}, m_bLimits);
    UpdateConvertButton();
}

void DlgEditUserValue::OnUnit()
{
    m_bUnit = IsChecked(IDC_USER_VALUE_USE_UNIT);
    EnableItems({IDC_USER_VALUE_UNIT_LABEL, IDC_USER_VALUE_UNIT}, m_bUnit);
}

void DlgEditUserValue::OnDefault()
{
    m_bDefault = IsChecked(IDC_USER_VALUE_USE_DEFAULT);
    EnableItems({IDC_USER_VALUE_DEFAULT_LABEL, IDC_USER_VALUE_DEFAULT}, m_bDefault);
}

void DlgEditUserValue::OnWarningLimits()
{
    m_bWarnings = IsChecked(IDC_USER_VALUE_WARNINGS);
    EnableItems({IDC_USER_VALUE_WARN_UPPER_LABEL, IDC_USER_VALUE_WARN_UPPER, IDC_USER_VALUE_WARN_LOWER_LABEL,
                 IDC_USER_VALUE_WARN_LOWER},
                m_bWarnings);
}

void DlgEditUserValue::OnTypeChanged()
{
    const int row = m_type.GetCurSel();
    // With nothing selected, the warning shows and m_wType keeps its previous type.
    if (row < 0) {
        KiroApp().MessageBox1(IDS_USER_VALUE_UNKNOWN_TYPE, "", MB_ICONWARNING);
        GotoDlgCtrl(&m_type);
        return;
    }
    m_wType = (WORD)m_type.GetItemData(row);
    UpdateControls();
}

// The up-down control and typing alike set the decimals the numeric edits take.
void DlgEditUserValue::OnDecimalsChanged()
{
    // Returns while m_decimals has no window attached, as when the notification comes before
    // DDX_Control binds it.
    if (!m_decimals.GetSafeHwnd())
        return;
    // E.g. a typed -2 becomes 0.
    m_nDecimals = std::clamp(m_decimals.GetValue(), 0, kMaxDecimals);
    ApplyDecimals();
}

// Integers are truncated by the cast, e.g. 12.7 gives "12"; other types use the current decimals,
// e.g. 3.14159 at 2 gives "3.14".
CString DlgEditUserValue::RecordedText(double value) const
{
    CString text;
    if (m_wType == VUserTypedValue::typeInteger)
        text.Format("%d", (int)value);
    else
        text.Format("%.*f", m_nDecimals, value);
    return text;
}

// Reads only the groups whose option is on into the out parameters; each failure warns, focuses
// the field and returns FALSE. fallback is read here only for non-percent types, since OnOK
// already fills it for a percent.
BOOL DlgEditUserValue::CheckNumbers(double& maximum, double& minimum, double& upper, double& lower, double& fallback)
{
    if (m_bLimits) {
        maximum = m_maximum.GetDouble();
        minimum = m_minimum.GetDouble();
        if (minimum > maximum) {
            KiroApp().MessageBox1(IDS_MAX_BELOW_MIN, "Value limits", MB_ICONWARNING);
            GotoDlgCtrl(&m_maximum);
            return FALSE;
        }
        // For a number with recorded values, limits that would leave some of them outside need a
        // Yes, with the maximum checked first; e.g. highest 80 and maximum 70 asks about the
        // maximum.
        if (m_bRecorded && uved::IsNumberType(m_wType)) {
            const BOOL maximumCuts = maximum < m_fHighest;
            if (maximumCuts || minimum > m_fLowest) {
                const CString question =
                    maximumCuts ? KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_USER_VALUE_CUTS_RECORDED, "maximum", "low",
                                                        "highest", RecordedText(m_fHighest).GetString())
                                : KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_USER_VALUE_CUTS_RECORDED, "minimum", "high",
                                                        "lowest", RecordedText(m_fLowest).GetString());
                if (AfxMessageBox(question, MB_YESNO | MB_ICONWARNING) != IDYES) {
                    GotoDlgCtrl(maximumCuts ? &m_maximum : &m_minimum);
                    return FALSE;
                }
            }
        }
    }
    if (m_bWarnings) {
        upper = m_warnUpper.GetDouble();
        lower = m_warnLower.GetDouble();
        if (lower > upper) {
            KiroApp().MessageBox1(IDS_MAX_BELOW_MIN, "Warning limits", MB_ICONWARNING);
            GotoDlgCtrl(&m_warnUpper);
            return FALSE;
        }
    }
    if (m_bDefault && m_wType != VUserTypedValue::typePercent) {
        fallback = m_default.GetDouble();
        // With limits on, the default must lie within them; e.g. limits 0 to 10 reject a default
        // of 12.
        if (m_bLimits && (fallback < minimum || fallback > maximum)) {
            uved::DefaultOutOfRange();
            GotoDlgCtrl(&m_default);
            return FALSE;
        }
    }
    return TRUE;
}

void DlgEditUserValue::OnOK()
{
    // Checks run in order: name, unique name, type, at least one sport, the percent default, the
    // numbers and the unit; each failure focuses its control and keeps the dialog open.
    VUserValue& value = *m_pValue;
    CString name;
    GetDlgItemText(IDC_USER_VALUE_NAME, name);
    if (name.IsEmpty()) {
        KiroApp().MessageBox1(IDS_ARGUMENT_MISSING, "name", MB_ICONWARNING);
        FocusItem(IDC_USER_VALUE_NAME);
        return;
    }
    // Another entry with the same nonzero ID is taken as the same value and does not clash, while
    // a new value (ID 0) clashes with any other value of that name.
    for (POSITION pos = m_pValues ? m_pValues->GetHeadPosition() : nullptr; pos;) {
        const VUserValue* other = VUserValueList::ValueAt(m_pValues->GetNext(pos));
        if (other != &value && (value.GetID() == 0 || other->GetID() != value.GetID()) && other->GetName() == name) {
            KiroApp().MessageBox1(IDS_NAME_NOT_UNIQUE, name, MB_ICONWARNING);
            FocusItem(IDC_USER_VALUE_NAME);
            return;
        }
    }
    if (m_wType == VUserTypedValue::typeNone) {
        KiroApp().MessageBox1(IDS_USER_VALUE_UNKNOWN_TYPE, "", MB_ICONWARNING);
        GotoDlgCtrl(&m_type);
        return;
    }
    BOOL anySport = FALSE;
    // At least one listed sport must be checked.
    for (int row = 0; row < m_nListedSports; ++row)
        anySport = anySport || m_sports.GetCheck(row) == BST_CHECKED;
    if (!anySport) {
        KiroApp().MessageBox1(IDS_USER_VALUE_UNKNOWN_TYPE, "", MB_ICONWARNING);
        GotoDlgCtrl(&m_sports);
        return;
    }
    double fallback = 0;
    // A percent default is typed as 0 to 100 and stored as a fraction, e.g. 40 becomes 0.4; limits
    // and unit are switched off here, so neither is checked nor stored.
    if (m_wType == VUserTypedValue::typePercent && m_bDefault) {
        fallback = m_default.GetDouble();
        if (fallback < 0 || fallback > uved::kPercentScale) {
            uved::DefaultOutOfRange();
            GotoDlgCtrl(&m_default);
            return;
        }
        fallback /= uved::kPercentScale;
        m_bLimits = m_bUnit = FALSE;
    }
    double maximum = 0, minimum = 0, upper = 0, lower = 0;
    // CheckNumbers leaves fallback alone for a percent, so the fraction above survives.
    if (!CheckNumbers(maximum, minimum, upper, lower, fallback))
        return;
    CString unit;
    GetDlgItemText(IDC_USER_VALUE_UNIT, unit);
    // An empty unit with the unit option on needs a Yes; No returns to the field.
    if (m_bUnit && unit.IsEmpty() &&
        KiroApp().MessageBox1(IDS_USER_VALUE_FIELD_EMPTY, "Unit", MB_YESNO | MB_ICONQUESTION) != IDYES) {
        FocusItem(IDC_USER_VALUE_UNIT);
        return;
    }

    value.SetName(name);
    value.SetValueType(m_wType);
    for (int row = 0; row < m_nListedSports; ++row)
        value.SetSport(VUserValue::FirstSport + row, m_sports.GetCheck(row) == BST_CHECKED);
    // Groups that are off are not written, so the definition keeps its earlier numbers while their
    // option bit is cleared below.
    if (m_bLimits) {
        value.SetMaximum(maximum);
        value.SetMinimum(minimum);
    }
    if (m_bWarnings) {
        value.SetWarningUpper(upper);
        value.SetWarningLower(lower);
    }
    if (m_bDefault)
        value.SetDefaultValue(fallback);
    if (m_bUnit)
        value.SetUnit(unit);
    value.SetOption(VUserValue::optRequired, IsChecked(IDC_USER_VALUE_REQUIRED));
    value.SetOption(VUserValue::optDisabled, IsChecked(IDC_USER_VALUE_DISABLED));
    value.SetOption(VUserValue::optLimits, m_bLimits);
    value.SetOption(VUserValue::optUnit, m_bUnit);
    value.SetOption(VUserValue::optDefault, m_bDefault);
    value.SetOption(VUserValue::optWarningLimits, m_bWarnings);
    value.SetDecimals(m_wType == VUserTypedValue::typeBoolean ? 0 : std::max(m_decimals.GetValue(), 0));
    CString description;
    GetDlgItemText(IDC_USER_VALUE_DESCRIPTION, description);
    value.SetDescription(description);
    CKiroDialog::OnOK();
}

// Once the entries are converted, the definition must follow them: only OK ends the editor.
void DlgEditUserValue::OnCancel()
{
    // Escape also arrives here, so disabling the Cancel button alone would not block closing after
    // a conversion.
    if (!m_bConverted)
        CKiroDialog::OnCancel();
}

void DlgEditUserValue::OnConvert()
{
    // A percent converts to float, an integer or float converts to percent, and any other type
    // returns at once.
    WORD target = 0;
    if (m_wType == VUserTypedValue::typePercent) {
        if (AfxMessageBox("OK to convert % to float value?", MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        target = VUserTypedValue::typeFloat;
    } else if (uved::IsNumberType(m_wType)) {
        // Equal limits leave no range to take the fraction of.
        if (m_minimum.GetDouble() >= m_maximum.GetDouble()) {
            KiroApp().MessageBox1(IDS_MAX_BELOW_MIN, "Value limits", MB_ICONWARNING);
            GotoDlgCtrl(&m_maximum);
            return;
        }
        if (AfxMessageBox("OK to convert value to %?", MB_YESNO | MB_ICONQUESTION) != IDYES)
            return;
        target = VUserTypedValue::typePercent;
    } else {
        return;
    }
    // A negative count means the conversion was aborted, and nothing in the dialog changes.
    const int converted = ConvertEntries(target);
    if (converted < 0)
        return;
    // The target's row is found by item data, as in OnInitDialog.
    for (int row = 0; row < m_type.GetCount(); ++row)
        if (m_type.GetItemData(row) == target)
            m_type.SetCurSel(row);
    m_wType = target;
    // The flag keeps Convert disabled through UpdateConvertButton and makes OnCancel ignore
    // closing.
    m_bConverted = TRUE;
    UpdateDecimalControls();
    UpdateControls();
    GetDlgItem(IDCANCEL)->EnableWindow(FALSE);
    GetDlgItem(IDC_USER_VALUE_CONVERT)->EnableWindow(FALSE);
    CString done;
    done.Format("%d training entries updated", converted);
    AfxMessageBox(done, MB_OK);
}

// Returns the number of converted entries or -1 if the limits dialog is cancelled. It also sets
// the limits option, the decimals and the limit fields to match the new type, both on m_pValue and
// in the controls.
int DlgEditUserValue::ConvertEntries(WORD target)
{
    VUserValue& value = *m_pValue;
    int converted = 0;
    if (target == VUserTypedValue::typeFloat) {
        // The new limits are asked for in a nested dialog with its range set to 0 to 100.
        DlgEditTwoValues limits(this);
        limits.SetCaption("Limits");
        limits.SetInfoText("You must specify the upper and lower limit");
        limits.SetRange(0, uved::kPercentScale);
        if (limits.DoModal() != IDOK) {
            AfxMessageBox("Converting aborted", MB_OK);
            return -1;
        }
        // Passes 0 and 1 with the chosen lower and upper limits; the new float gets limits checked
        // and 1 decimal, and its limit edits show the chosen values.
        converted = VUserValueRecords::Convert(m_pEntryLists, value, target, 0, 1, limits.GetLower(), limits.GetUpper());
        value.SetOption(VUserValue::optLimits, TRUE);
        CheckDlgButton(IDC_USER_VALUE_LIMITS, BST_CHECKED);
        m_decimals.SetValue(1);
        m_nDecimals = 1;
        ApplyDecimals();
        m_maximum.SetDouble(limits.GetUpper());
        m_minimum.SetDouble(limits.GetLower());
    } else {
        // Passes the current minimum and maximum with 0 and 1; the new percent drops the limits
        // and unit options and takes 0 decimals, which UpdateControls applies afterwards.
        converted = VUserValueRecords::Convert(m_pEntryLists, value, target, m_minimum.GetDouble(),
                                               m_maximum.GetDouble(), 0, 1);
        value.SetOption(VUserValue::optLimits, FALSE);
        value.SetOption(VUserValue::optUnit, FALSE);
        CheckDlgButton(IDC_USER_VALUE_LIMITS, BST_UNCHECKED);
        CheckDlgButton(IDC_USER_VALUE_USE_UNIT, BST_UNCHECKED);
        m_decimals.SetValue(0);
        m_nDecimals = 0;
    }
    return converted;
}
