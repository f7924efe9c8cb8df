#include "manage/diary/DlgPageGoalMisc.h"

#include "calendar/CalendarIds.h"
#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "log/VGoal.h"
#include "log/VSelectList.h"
#include "manage/diary/GoalIds.h"

namespace goal_misc_detail {

// Width in pixels of each marker picture cut from the calendar goals bitmap.
constexpr int kMarkerWidth = 14;
// Markers 0 to 11; a stored icon of 12 or more is shown as marker 0.
constexpr int kMarkers = 12;

BOOL HasMarkerKind(int kind)
{
    return kind == VGoal::kindWeeklyDistance || kind == VGoal::kindWeeklyExerciseTime ||
           kind == VGoal::kindWeeklyCalories;
}

BOOL ListsEntriesKind(int kind)
{
    return kind == VGoal::kindDistance || kind == VGoal::kindExerciseTime || kind == VGoal::kindAltitude ||
           kind == VGoal::kindLongTrainings;
}

} // namespace goal_misc_detail

namespace gmd = goal_misc_detail;

BEGIN_MESSAGE_MAP(DlgPageGoalMisc, CKiroPropertyPage)
    ON_CBN_SELCHANGE(IDC_GOALMISC_GROUP, OnGroupChange)
END_MESSAGE_MAP()

DlgPageGoalMisc::DlgPageGoalMisc() : CKiroPropertyPage(IDD_GOAL_PAGE_MISC) {}

void DlgPageGoalMisc::DoDataExchange(CDataExchange* pDX)
{
    CKiroPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GOALMISC_GROUP, m_groups);
    DDX_Control(pDX, IDC_GOALMISC_MARKERS, m_markers);
    DDX_Control(pDX, IDC_GOALMISC_DESCRIPTION, m_description);
}

BOOL DlgPageGoalMisc::HasMarker() const { return m_pGoal && gmd::HasMarkerKind(m_pGoal->GetTagId()); }

BOOL DlgPageGoalMisc::IsTicked(UINT id) const
{
    const CWnd* box = GetDlgItem(id);
    // Because a hidden box reads as unticked, the list-entries flag is cleared whenever the goal's
    // kind hides that box.
    return box && (box->GetStyle() & WS_VISIBLE) && box->IsWindowEnabled() && IsDlgButtonChecked(id) == BST_CHECKED;
}

BOOL DlgPageGoalMisc::OnInitDialog()
{
    CKiroPropertyPage::OnInitDialog();
    m_description.SetNoteFont();
    if (!m_pGoal)
        return TRUE;
    const VGoal& goal = *m_pGoal;
    m_description.SetWindowText(goal.GetDescription());
    const int kind = goal.GetTagId();
    // Weekly total time and weekly calorie goals get no select group: the combo stays empty,
    // m_wGroup stays 0, and OnKillActive then stores group 0 and clears both group flags.
    if (kind == VGoal::kindWeeklyTotalTime || kind == VGoal::kindWeeklyCalories) {
        for (UINT id : {IDC_GOALMISC_GROUP, IDC_GOALMISC_ANALYSE, IDC_GOALMISC_CALENDAR})
            GetDlgItem(id)->EnableWindow(FALSE);
    } else {
        m_groups.SetItemData(m_groups.AddString("<none>"), 0);
        m_groups.SetCurSel(0);
        for (POSITION pos = m_pSelectList ? m_pSelectList->GetHeadPosition() : nullptr; pos;) {
            const VSelectGroup* group = VSelectList::GroupAt(m_pSelectList->GetNext(pos));
            if (group->GetSportType() != m_nSport)
                continue;
            const int item = m_groups.AddString(group->GetName());
            m_groups.SetItemData(item, group->GetID());
            if (group->GetID() == goal.GetSelectGroupId())
                m_groups.SetCurSel(item);
        }
        // Called directly so m_wGroup and the enabled states match the initial selection.
        OnGroupChange();
    }
    if (HasMarker()) {
        GetDlgItem(IDC_GOALMISC_MARKER_LABEL)->ShowWindow(SW_SHOW);
        m_markers.ShowWindow(SW_SHOW);
        try {
            m_markerImages.Create(IDB_CALENDAR_GOALS, gmd::kMarkerWidth, 0, RGB(255, 255, 255));
            m_markers.SetImageList(&m_markerImages);
        } catch (CResourceException* missing) {
            missing->Delete();   // a list without pictures rather than no page
        }
        for (int marker = 0; marker < gmd::kMarkers; ++marker)
            m_markers.AddItem(marker, (DWORD)marker);
        m_markers.SetCurSel(goal.GetIcon() < gmd::kMarkers ? goal.GetIcon() : 0);
        GetDlgItem(IDC_GOALMISC_SHOW_IN_CALENDAR)->EnableWindow(TRUE);
        CheckDlgButton(IDC_GOALMISC_SHOW_IN_CALENDAR, goal.TestFlag(VGoal::flagShowInCalendar) ? BST_CHECKED : BST_UNCHECKED);
    }
    CheckDlgButton(IDC_GOALMISC_ANALYSE, goal.TestFlag(VGoal::flagUseGroupAnalysis) ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_GOALMISC_CALENDAR, goal.TestFlag(VGoal::flagUseGroupCalendar) ? BST_CHECKED : BST_UNCHECKED);
    GetDlgItem(IDC_GOALMISC_LIST_ENTRIES)->ShowWindow(gmd::ListsEntriesKind(kind) ? SW_SHOW : SW_HIDE);
    CheckDlgButton(IDC_GOALMISC_LIST_ENTRIES, goal.TestFlag(VGoal::flagListEntries) ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

void DlgPageGoalMisc::OnGroupChange()
{
    const int item = m_groups.GetCurSel();
    m_wGroup = item >= 0 ? (WORD)m_groups.GetItemData(item) : 0;
    const BOOL chosen = m_wGroup != 0;
    GetDlgItem(IDC_GOALMISC_ANALYSE)->EnableWindow(chosen);
    // The calendar option needs both a chosen group and a marker kind.
    GetDlgItem(IDC_GOALMISC_CALENDAR)->EnableWindow(chosen && HasMarker());
}

BOOL DlgPageGoalMisc::OnKillActive()
{
    if (!m_pGoal)
        return CKiroPropertyPage::OnKillActive();
    VGoal& goal = *m_pGoal;
    if (HasMarker()) {
        const int item = m_markers.GetCurSel();
        if (item >= 0)
            goal.SetIcon((WORD)m_markers.GetItemData(item));
    }
    goal.SetSelectGroupId(m_wGroup);
    // Without a group both group flags are cleared whatever their boxes show.
    if (m_wGroup) {
        goal.SetFlag(VGoal::flagUseGroupAnalysis, IsDlgButtonChecked(IDC_GOALMISC_ANALYSE) == BST_CHECKED);
        goal.SetFlag(VGoal::flagUseGroupCalendar, IsDlgButtonChecked(IDC_GOALMISC_CALENDAR) == BST_CHECKED);
    } else {
        goal.SetFlag(VGoal::flagUseGroupAnalysis, FALSE);
        goal.SetFlag(VGoal::flagUseGroupCalendar, FALSE);
    }
    goal.SetFlag(VGoal::flagListEntries, IsTicked(IDC_GOALMISC_LIST_ENTRIES));
    goal.SetFlag(VGoal::flagShowInCalendar, IsTicked(IDC_GOALMISC_SHOW_IN_CALENDAR));
    CString description;
    m_description.GetWindowText(description);
    // An empty description is accepted only when the user answers Yes; No, the default button,
    // keeps the page with the focus on the description, after the fields above have already been
    // written into the goal.
    if (description.IsEmpty() &&
        KiroApp().MessageBox1(IDS_NO_TEXT_GIVEN, "description", MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) {
        FocusItem(IDC_GOALMISC_DESCRIPTION);
        return FALSE;
    }
    goal.SetDescription(description);
    return CKiroPropertyPage::OnKillActive();
}
