/*
 * Edits a goal's weekly periods on a working copy: OnInitDialog copies the goal's table, and OnOK
 * writes it back only when something changed, while OnCancel asks before dropping changes. Every
 * add or edit goes through StoreData, which keeps the table sorted by from date without overlaps.
 * An edit removes the old period and puts it back if the new one does not fit. The list shows
 * table indices with texts by callback, and m_nFocused follows the focused row from
 * LVN_ITEMCHANGED. Each refill sets m_nFocused to -1, which disables Edit, Copy and Delete until a
 * row gets focus again.
 */
#include "manage/diary/DlgCtrlGoalData.h"

#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "manage/diary/DlgEditGoalData.h"
#include "manage/diary/GoalIds.h"
#include "ui/UiStringIds.h"

namespace goal_data_detail {

// The order of kColumns; RowText switches on these.
enum Column : int { colNumber, colFrom, colTo, colData };

const ListColumnInfo kColumns[] = {
    {"#", LVCFMT_LEFT, 30, "A sequence number"},
    {"From", LVCFMT_LEFT, 70, "From date, including the date"},
    {"To", LVCFMT_LEFT, 70, "To date, including the date"},
    {"Data", LVCFMT_RIGHT, 60, "Required distance, time or calories"},
    {nullptr, 0, -1, nullptr},
};

// Exercise-time and total-time goals take times, calorie goals take calories, and every other kind
// takes a distance.
int ValueKindOf(int goalKind)
{
    switch (goalKind) {
    case VGoal::kindWeeklyExerciseTime:
    case VGoal::kindWeeklyTotalTime: return DlgEditGoalData::valueTime;
    case VGoal::kindWeeklyCalories: return DlgEditGoalData::valueCalories;
    default: return DlgEditGoalData::valueDistance;
    }
}

// Inserts in from-date order before the first period that ends after the new one begins,
// unless that period has begun by the new one's end.
BOOL InsertInOrder(VWeeklyGoalArray& table, const VWeeklyGoalData& period)
{
    // With periods covering days 1 to 7 and 15 to 21, a new period for days 8 to 14 passes the
    // first period and reaches the second. That one starts after day 14, so the new period goes in
    // at index 1. A new period for days 10 to 16 reaches the same period, but day 15 is not after
    // 16, so it is refused.
    for (INT_PTR i = 0; i < table.GetSize(); ++i) {
        if (table[i].GetTo() > period.GetFrom()) {
            if (table[i].GetFrom() > period.GetTo()) {
                table.InsertAt(i, period);
                return TRUE;
            }
            return FALSE;
        }
    }
    table.Add(period);
    return TRUE;
}

} // namespace goal_data_detail

namespace gdd = goal_data_detail;

BEGIN_MESSAGE_MAP(DlgCtrlGoalData, CKiroDialog)
    ON_BN_CLICKED(IDC_GOALDATA_CREATE, OnCreate)
    ON_BN_CLICKED(IDC_GOALDATA_COPY, OnCopy)
    ON_BN_CLICKED(IDC_GOALDATA_EDIT, OnEdit)
    ON_BN_CLICKED(IDC_GOALDATA_DELETE, OnDelete)
END_MESSAGE_MAP()

DlgCtrlGoalData::DlgCtrlGoalData(CWnd* parent) : CKiroDialog(IDD_GOAL_DATA, parent) {}

void DlgCtrlGoalData::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GOALDATA_LIST, m_list);
    DDX_Control(pDX, IDC_GOALDATA_COUNT, m_count);
}

// ---- the table rules

void DlgCtrlGoalData::FindGap(const VWeeklyGoalArray& table, const VGoal& goal, VDate& from, VDate& to)
{
    // Finds the first neighbours more than one day apart: a period ending on day 7 and the next
    // starting on day 15 give days 8 to 14. Periods on days 7 and 8 are one day apart and leave no
    // gap. Gaps before the first or after the last period are not looked for, and without a gap
    // the goal's whole range is proposed.
    for (INT_PTR i = 0; i + 1 < table.GetSize(); ++i) {
        if (table[i + 1].GetFrom().DiffDays(table[i].GetTo()) > 1) {
            from = table[i].GetTo();
            from.AddDays(1);
            to = table[i + 1].GetFrom();
            to.SubtractDays(1);
            return;
        }
    }
    from = goal.GetDateFrom();
    to = goal.GetDateTo();
}

BOOL DlgCtrlGoalData::StoreData(VWeeklyGoalArray& table, const VWeeklyGoalData& period, int index)
{
    // A negative index means add. An index past the end fails without changing the table.
    if (index < 0)
        return gdd::InsertInOrder(table, period);
    if (index >= table.GetSize())
        return FALSE;
    // A period moved past its neighbours would leave the table out of order or overlapping,
    // which the weekly reports and the next insertion misread.
    const VWeeklyGoalData old = table[index];
    // Removed first, so the new period is not measured against its own old range. On failure the
    // old one goes back at the same index, leaving the table as it was.
    table.RemoveAt(index);
    if (gdd::InsertInOrder(table, period))
        return TRUE;
    table.InsertAt(index, old);
    return FALSE;
}

BOOL DlgCtrlGoalData::StoreData(const VWeeklyGoalData& period, int index)
{
    // Only a stored period marks the table as changed.
    if (!StoreData(m_table, period, index))
        return FALSE;
    m_bChanged = TRUE;
    return TRUE;
}

// ---- the dialog

BOOL DlgCtrlGoalData::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    // Without a goal the table stays empty and the value kind keeps its default.
    if (m_pGoal) {
        m_nValueKind = gdd::ValueKindOf(m_pGoal->GetTagId());
        m_table.Copy(m_pGoal->GetWeeklyData());
    }
    m_list.SetupColumns(gdd::kColumns, nullptr, 0, 0);
    FillList();
    m_count.SetFontUnderline(TRUE).SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    return TRUE;
}

CString DlgCtrlGoalData::RowText(int index, int column) const
{
    // The item's lParam is its table index, so any index outside the table gets empty text.
    if (index < 0 || index >= m_table.GetSize())
        return CString();
    const VWeeklyGoalData& period = m_table[index];
    const CString format = m_pSetup ? m_pSetup->GetDateFormatString() : CString("%D.%M.%Y");
    CString text;
    switch (column) {
    // Numbers start at 1.
    case gdd::colNumber: text.Format("%d", index + 1); return text;
    case gdd::colFrom: return period.GetFrom().Format(format);
    case gdd::colTo: return period.GetTo().Format(format);
    case gdd::colData:
        // Time goals show a time, and every other kind shows a number.
        if (m_nValueKind == DlgEditGoalData::valueTime)
            return FormatTime(period.GetValue(), TRUE, TRUE);
        return FormatNumber(period.GetValue(), -2, FALSE);
    default: return text;
    }
}

void DlgCtrlGoalData::FillList()
{
    m_list.DeleteAllItems();
    for (INT_PTR i = 0; i < m_table.GetSize(); ++i)
        m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, (int)i, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)i);
    m_nFocused = -1;
    CString text;
    // "1 entry" or "3 entries".
    text.Format(m_list.GetItemCount() == 1 ? "%d entry" : "%d entries", m_list.GetItemCount());
    m_count.SetText(text);
    UpdateButtons();
}

void DlgCtrlGoalData::UpdateButtons()
{
    for (UINT id : {IDC_GOALDATA_EDIT, IDC_GOALDATA_COPY, IDC_GOALDATA_DELETE})
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(m_nFocused >= 0);
}

BOOL DlgCtrlGoalData::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // Only the goal list's notifications are handled here; every other one goes straight to the
    // base.
    if (header->idFrom == IDC_GOALDATA_LIST) {
        switch (header->code) {
        case LVN_GETDISPINFO: {
            auto* info = reinterpret_cast<NMLVDISPINFO*>(lParam);
            if (info->item.mask & LVIF_TEXT)
                info->item.pszText = m_list.KeepDisplayText(RowText((int)info->item.lParam, info->item.iSubItem));
            *pResult = 0;
            return TRUE;
        }
        case LVN_ITEMCHANGED: {
            const auto* change = reinterpret_cast<const NMLISTVIEW*>(lParam);
            m_list.TrackSelection(change);
            // Losing focus clears the index only if it still names this item, since the gaining
            // and losing notifications can come in either order.
            if (change->uNewState & LVIS_FOCUSED)
                m_nFocused = (int)change->lParam;
            else if ((change->uOldState & LVIS_FOCUSED) && m_nFocused == (int)change->lParam)
                m_nFocused = -1;
            UpdateButtons();
            break;
        }
        case LVN_KEYDOWN: {
            const WORD key = reinterpret_cast<const NMLVKEYDOWN*>(lParam)->wVKey;
            // Insert always adds; Delete needs a focused row.
            if (key == VK_INSERT)
                OnCreate();
            else if (key == VK_DELETE && m_nFocused >= 0)
                OnDelete();
            break;
        }
        case NM_DBLCLK:
            if (m_nFocused >= 0)
                OnEdit();
            break;
        default: break;
        }
    }
    return CKiroDialog::OnNotify(wParam, lParam, pResult);
}

BOOL DlgCtrlGoalData::EditData(VWeeklyGoalData& period)
{
    // The editor is bounded by the goal's dates and uses its metric flag. The caller's period
    // changes only on OK.
    if (!m_pGoal)
        return FALSE;
    DlgEditGoalData editor(this);
    editor.m_period = period;
    editor.m_nValueKind = m_nValueKind;
    editor.m_dateFirst = m_pGoal->GetDateFrom();
    editor.m_dateLast = m_pGoal->GetDateTo();
    editor.m_pSetup = m_pSetup;
    editor.m_bMetric = m_pGoal->TestFlag(VGoal::flagMetric);
    if (editor.DoModal() != IDOK)
        return FALSE;
    period = editor.m_period;
    return TRUE;
}

void DlgCtrlGoalData::ReportFailure(LPCTSTR routine, LPCTSTR what)
{
    // The error is logged and shown to the user.
    const CString text = KiroApp().LogResource(LOG_ERROR, IDS_ERROR_IN_ROUTINE, "DlgCtrlGoalData", routine, what);
    KiroApp().MessageBoxCaptioned(text, MB_OK | MB_ICONERROR);
}

// The period is passed by value, so the editor never changes the table entry it came from. A copy
// left unchanged overlaps its source, so the insert refuses it and the failure message shows.
void DlgCtrlGoalData::AddPeriod(VWeeklyGoalData period, LPCTSTR routine)
{
    if (!EditData(period))
        return;
    if (!StoreData(period, -1)) {
        ReportFailure(routine, "Could not add data");
        return;
    }
    FillList();
}

void DlgCtrlGoalData::OnCreate()
{
    if (!m_pGoal)
        return;
    VDate from, to;
    FindGap(m_table, *m_pGoal, from, to);
    // The proposal uses the gap or the goal's range, with the goal's own value.
    AddPeriod(VWeeklyGoalData(from, to, m_pGoal->GetRawValue()), "OnCreate");
}

void DlgCtrlGoalData::OnCopy()
{
    if (m_nFocused >= 0 && m_nFocused < m_table.GetSize())
        AddPeriod(m_table[m_nFocused], "OnCopy");
}

void DlgCtrlGoalData::OnEdit()
{
    if (m_nFocused < 0 || m_nFocused >= m_table.GetSize())
        return;
    const int index = m_nFocused;
    VWeeklyGoalData period = m_table[index];
    if (!EditData(period))
        return;
    if (!StoreData(period, index)) {
        ReportFailure("OnEdit", "Could not replace data");
        return;
    }
    FillList();
}

void DlgCtrlGoalData::OnDelete()
{
    if (m_nFocused < 0 || m_nFocused >= m_table.GetSize())
        return;
    // Deleting asks for no confirmation; the change is kept only through OK.
    m_table.RemoveAt(m_nFocused);
    m_bChanged = TRUE;
    FillList();
}

void DlgCtrlGoalData::OnOK()
{
    // Without changes the goal's table is left untouched.
    if (m_bChanged && m_pGoal)
        m_pGoal->GetWeeklyData().Copy(m_table);
    EndDialog(IDOK);
}

void DlgCtrlGoalData::OnCancel()
{
    // The question comes only when the table changed, and any answer but Yes keeps the dialog
    // open.
    if (m_bChanged &&
        KiroApp().MessageBox1(IDS_CANCEL_CHANGES, "goal data", MB_YESNO | MB_ICONQUESTION) != IDYES)
        return;
    EndDialog(IDCANCEL);
}
