/*
 * Edits one rule whose criterion is a list of bound pairs (dates, times or values) or of text
 * expressions. The list holds one row per rule item, with the item's index as its item data, and
 * draws its text on demand through OnGetDispInfo, so FillList only inserts placeholder rows.
 * Create, Copy, Edit and a double click all go through EditItem, which opens the criterion's
 * select-on dialog and writes the result straight into the rule; after a success the list, buttons
 * and status count are refreshed. OnOK checks the rule and stores its remaining settings.
 */
#include "select/DlgRuleRange.h"

#include "core/KiroServices.h"
#include "core/VRegExp.h"
#include "core/VSetup.h"
#include "log/VRule.h"
#include "log/VRuleStringIds.h"
#include "select/DlgSelectOnDate.h"
#include "select/DlgSelectOnText.h"
#include "select/DlgSelectOnTime.h"
#include "select/DlgSelectOnValue.h"
#include "select/RuleEditorIds.h"

IMPLEMENT_DYNAMIC(DlgRuleRange, DlgRuleEditor)

BEGIN_MESSAGE_MAP(DlgRuleRange, DlgRuleEditor)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_RULE_RANGE_LIST, OnGetDispInfo)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_RULE_RANGE_LIST, OnItemChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_RULE_RANGE_LIST, OnDoubleClick)
    ON_BN_CLICKED(IDC_RULE_CREATE, OnCreate)
    ON_BN_CLICKED(IDC_RULE_COPY, OnCopy)
    ON_BN_CLICKED(IDC_RULE_EDIT, OnEdit)
    ON_BN_CLICKED(IDC_RULE_DELETE, OnDelete)
END_MESSAGE_MAP()

namespace rule_range_detail {

// Each column table ends with a row whose name is null; OnInitDialog picks the two-column text
// table when IsText holds and the three-column range table otherwise.
const ListColumnInfo kRangeColumns[] = {
    {"#", LVCFMT_LEFT, 40, "Sequent number"},
    {"Range from", LVCFMT_RIGHT, 80, "The range's start value"},
    {"Range to", LVCFMT_RIGHT, 80, "The range's end value"},
    {nullptr, 0, 0, nullptr},
};
const ListColumnInfo kTextColumns[] = {
    {"#", LVCFMT_LEFT, 40, "Sequent number"},
    {"Text expr.", LVCFMT_RIGHT, 160, "The range's end value"},
    {nullptr, 0, 0, nullptr},
};

// What "Select on" asks of a value criterion: the unit kind (-1: no unit), the limits and the
// decimals.
struct ValueParameters {
    int criterion;
    int unitKind;
    float low;
    float high;
    int decimals;
};
// One row per value criterion that EditValue can edit; EditItem's default branch opens the value
// dialog only when ValueParametersOf finds the criterion here, so a criterion without a row gets
// no editor and its commands do nothing. A unit kind of -1 means the dialog shows no unit.
const ValueParameters kValueParameters[] = {
    {VRule::critHrmAboveZones, -1, 0, 100, 1},
    {VRule::critHrmInZones, -1, 0, 100, 1},
    {VRule::critHrmBelowZones, -1, 0, 100, 1},
    {VRule::critAverageHeartRates, -1, 0, 250, 0},
    {VRule::critDistances, VSetup::UnitDistance, 0, -1, 1},
    {VRule::critOdoDistances, VSetup::UnitDistance, 0, -1, 1},
    {VRule::critAverageSpeeds, VSetup::UnitSpeed, 0, 100, 1},
    {VRule::critAltitudes, VSetup::UnitHeight, 0, -1, 1},
    {VRule::critTemperatures, VSetup::UnitTemperature, 0, -1, 1},
    {VRule::critCalories, VSetup::UnitCalories, 0, -1, 1},
    {VRule::critRacePositions, -1, 1, 9999, 0},
    {VRule::critRatingValues, -1, 1, 10, 1},
    {VRule::critTrailSkills, -1, 1, 9, 0},
    {VRule::critRecoveryRate, -1, -60, 99, 0},
    {VRule::critRecoveryTime, -1, 0, 360, 0},
    {VRule::critHeartRatePerSpeed, -1, 0, 40, 5},
    {VRule::critTemperatureDiff, VSetup::UnitTemperature, -100, 100, 1},
};

// Linear search; returns a pointer into the static table, or null when the criterion has no row.
const ValueParameters* ValueParametersOf(int criterion)
{
    for (const ValueParameters& row : kValueParameters)
        if (row.criterion == criterion)
            return &row;
    return nullptr;
}

} // namespace rule_range_detail

namespace rrd = rule_range_detail;

DlgRuleRange::DlgRuleRange(CWnd* parent) : DlgRuleEditor(IDD_RULE_RANGE, IDC_RULE_RADIO_1, TRUE, parent) {}

void DlgRuleRange::DoDataExchange(CDataExchange* pDX)
{
    DlgRuleEditor::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RULE_RANGE_LIST, m_list);
    DDX_Control(pDX, IDC_RULE_STATUS, m_status);
}

BOOL DlgRuleRange::IsText() const { return m_pRule->GetCriterion() == VRule::critTexts; }

// The base initialization runs first so the controls exist before the caption, columns and list
// are set up; the caption becomes the template's caption plus " - In range of <criterion>".
BOOL DlgRuleRange::OnInitDialog()
{
    DlgRuleEditor::OnInitDialog();
    CString caption, type;
    GetWindowText(caption);
    type.Format("In range of %s", m_pRule->GetCriterionName());
    SetWindowText(caption + " - " + type);
    SetUpRuleControls();
    m_list.SetupColumns(IsText() ? rrd::kTextColumns : rrd::kRangeColumns, nullptr, 0, 0);
    FillList();
    m_status.SetFontUnderline(TRUE).SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    UpdateStatus();
    UpdateControls();
    return TRUE;
}

// Rows get LPSTR_TEXTCALLBACK and their item index as lParam, so every cell is drawn by
// OnGetDispInfo. A selection left beyond the end is dropped: with 3 items and item 2 selected,
// deleting it leaves a count of 2, and 2 >= 2 resets m_nSelected to -1.
void DlgRuleRange::FillList()
{
    m_list.DeleteAllItems();
    const int count = m_pRule->GetItemCount();
    for (int i = 0; i < count; ++i)
        m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, i, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)i);
    if (m_nSelected >= count)
        m_nSelected = -1;
    if (m_nSelected >= 0)
        m_list.SelectItemByData((const void*)(INT_PTR)m_nSelected);
}

void DlgRuleRange::UpdateStatus()
{
    CString text;
    text.Format(IsText() ? "%d text expressions in list" : "%d ranges in list", m_pRule->GetItemCount());
    m_status.SetText(text);
}

// Copy, Edit and Delete need a selected item; OK is enabled only while the rule holds at least one
// item, so an empty list cannot be confirmed.
void DlgRuleRange::UpdateControls()
{
    const BOOL selected = m_nSelected >= 0;
    GetDlgItem(IDC_RULE_COPY)->EnableWindow(selected);
    GetDlgItem(IDC_RULE_EDIT)->EnableWindow(selected);
    GetDlgItem(IDC_RULE_DELETE)->EnableWindow(selected);
    UpdateRuleButtons();
    GetDlgItem(IDOK)->EnableWindow(m_pRule->GetItemCount() > 0);
}

// Column 0 shows the 1-based number from lParam (index 0 shows "1"); the other columns ask the
// rule for the lower bound (column 1) or the upper one, formatted by the settings. Without
// m_pSetup the bound columns stay empty. The list keeps the text so the pointer handed back
// outlives this call.
void DlgRuleRange::OnGetDispInfo(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    if (!(info->item.mask & LVIF_TEXT))
        return;
    const int index = (int)info->item.lParam;
    CString text;
    if (info->item.iSubItem == 0)
        text.Format("%d", index + 1);
    else if (m_pSetup)
        text = m_pRule->GetBoundText(index, info->item.iSubItem == 1, *m_pSetup);
    info->item.pszText = m_list.KeepDisplayText(text);
}

// While the list reports it is still selecting, the change is ignored; afterwards the first
// selected row's item data becomes the selected item index, or -1 when no row is selected.
void DlgRuleRange::OnItemChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    if (m_list.IsSelecting())
        return;
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    m_nSelected = row >= 0 ? (int)m_list.GetItemData(row) : -1;
    UpdateControls();
}

void DlgRuleRange::OnDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    if (m_nSelected >= 0)
        EditItem(m_nSelected);
}

void DlgRuleRange::OnCreate() { EditItem(itemNew); }

void DlgRuleRange::OnCopy()
{
    if (m_nSelected >= 0)
        EditItem(itemCopy);
}

void DlgRuleRange::OnEdit()
{
    if (m_nSelected >= 0)
        EditItem(m_nSelected);
}

void DlgRuleRange::OnDelete()
{
    if (m_nSelected < 0 || !m_pRule->RemoveItem(m_nSelected))
        return;
    FillList();
    UpdateControls();
    UpdateStatus();
}

// The title capitalizes the criterion name's first letter, for example "distances" becomes
// "Distances". For itemNew the source is -1 and the dialog starts empty; for itemCopy it starts
// from the selected item, but item stays negative, so the result is added rather than set. A
// criterion matched by no case and no table row leaves done FALSE.
BOOL DlgRuleRange::EditItem(int item)
{
    // A copy starts from the selected item; an edit from its own.
    const int source = item == itemCopy ? m_nSelected : item;
    CString title = m_pRule->GetCriterionName();
    CString first = title.Left(1);
    first.MakeUpper();
    title = first + title.Mid(1);
    BOOL done = FALSE;
    const int criterion = m_pRule->GetCriterion();
    switch (criterion) {
    case VRule::critDates: done = EditDate(item, source); break;
    case VRule::critStartTimes:
    case VRule::critExerciseTimes:
    case VRule::critTotalTimes:
    case VRule::critHrmTimes:
    case VRule::critSleepTimes: done = EditTime(item, source, title); break;
    case VRule::critTexts: done = EditText(item, source); break;
    default:
        if (rrd::ValueParametersOf(criterion))
            done = EditValue(item, source, title);
        break;
    }
    if (done) {
        FillList();
        UpdateControls();
        UpdateStatus();
    }
    return done;
}

// An item index of 0 or more replaces that range; itemNew and itemCopy append a new one.
BOOL DlgRuleRange::EditDate(int item, int source)
{
    DlgSelectOnDate dialog(this);
    dialog.m_pszCaption = "Date range";
    if (source >= 0) {
        dialog.m_dateFrom = m_pRule->GetDate(source, TRUE);
        dialog.m_dateTo = m_pRule->GetDate(source, FALSE);
    }
    if (dialog.DoModal() != IDOK)
        return FALSE;
    if (item >= 0)
        m_pRule->SetDateRange(dialog.m_dateFrom, dialog.m_dateTo, item);
    else
        m_pRule->AddDateRange(dialog.m_dateFrom, dialog.m_dateTo);
    return TRUE;
}

// The rule gets both the target item and the range the edit started from, plus whether the bounds
// are in the user's unit.
void DlgRuleRange::StoreValues(int item, int source, float low, float high)
{
    m_pRule->StoreValueRange(low, high, item, UserMetric(), source);
}

// The bounds are entered and shown in the settings' unit of the criterion.
BOOL DlgRuleRange::UserMetric() const
{
    // TRUE when the criterion has no unit kind, when there are no settings, or when the settings'
    // GetUnit for that kind is nonzero.
    const int unitKind = VRule::GetUnitKind(m_pRule->GetCriterion());
    return unitKind < 0 || !m_pSetup || m_pSetup->GetUnit(unitKind);
}

// Start times are edited as clock times and the other criteria as durations; the existing bounds
// are read raw with GetValue, with no unit conversion, unlike in EditValue.
BOOL DlgRuleRange::EditTime(int item, int source, const CString& title)
{
    DlgSelectOnTime dialog(this);
    dialog.m_pszCaption = title;
    dialog.m_bOfferField = FALSE;
    dialog.m_bClock = m_pRule->GetCriterion() == VRule::critStartTimes;
    dialog.m_b24Hour = m_pSetup && m_pSetup->IsOption(VSetup::Opt24HourClock);
    if (source >= 0) {
        dialog.m_bHaveValues = TRUE;
        dialog.m_fMin = m_pRule->GetValue(source, TRUE);
        dialog.m_fMax = m_pRule->GetValue(source, FALSE);
    }
    if (dialog.DoModal() != IDOK)
        return FALSE;
    StoreValues(item, source, dialog.m_fMin, dialog.m_fMax);
    return TRUE;
}

// The lookup is dereferenced unchecked; EditItem calls this only after ValueParametersOf found the
// criterion. The existing bounds are read in the same unit that StoreValues writes them in, so
// opening and confirming without changes keeps the values.
BOOL DlgRuleRange::EditValue(int item, int source, const CString& title)
{
    const rrd::ValueParameters& parameters = *rrd::ValueParametersOf(m_pRule->GetCriterion());
    DlgSelectOnValue dialog(this);
    dialog.m_pszName = title;
    dialog.m_bAppendName = FALSE;
    if (parameters.unitKind >= 0 && m_pSetup)
        dialog.m_pszUnit = m_pSetup->GetUnitName(parameters.unitKind);
    dialog.m_fLimitLow = parameters.low;
    dialog.m_fLimitHigh = parameters.high;
    dialog.m_nDecimals = parameters.decimals;
    if (source >= 0) {
        dialog.m_fMin = m_pRule->GetValueIn(source, TRUE, UserMetric());
        dialog.m_fMax = m_pRule->GetValueIn(source, FALSE, UserMetric());
    }
    if (dialog.DoModal() != IDOK)
        return FALSE;
    StoreValues(item, source, dialog.m_fMin, dialog.m_fMax);
    return TRUE;
}

// A text that is no valid expression leaves the rule as it was.
BOOL DlgRuleRange::EditText(int item, int source)
{
    // The dialog starts from the source item's text when copying or editing, and empty for a new
    // item.
    DlgSelectOnText dialog(this);
    if (source >= 0)
        dialog.m_strText = m_pRule->GetText(source);
    if (dialog.DoModal() != IDOK)
        return FALSE;
    // The text is compiled before it is stored, so an expression that fails to compile never
    // reaches the rule; the user sees a warning and the command counts as not done.
    VRegExp expression;
    if (!expression.Compile(dialog.m_strText)) {
        KiroApp().MessageBox1(IDS_RULE_EXPRESSION_ERROR, "", MB_OK | MB_ICONWARNING);
        return FALSE;
    }
    if (item >= 0)
        m_pRule->SetText(dialog.m_strText, item);
    else
        m_pRule->AddText(dialog.m_strText);
    return TRUE;
}

// Ranges and texts are already in the rule; a failed CheckRule keeps the dialog open, and only a
// successful one lets StoreRule write the remaining settings and close with IDOK.
void DlgRuleRange::OnOK()
{
    if (!CheckRule(TRUE))
        return;
    StoreRule();
    EndDialog(IDOK);
}
