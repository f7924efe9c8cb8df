/*
 * Builds the three-page property sheet that edits one view option in place: name and notes, a page
 * of flag boxes with the bar height and fonts, and per-sport settings switched by tabs. Each page
 * writes its controls back into the shared option in OnKillActive, so values reach the option as
 * pages are left. A page that returns FALSE keeps the sheet on it. The entries page also writes
 * the shown sport on each tab change, and it writes the group as soon as it changes. The
 * constructor hands every page the option before the pages exist.
 */
#include "views/DlgSheetViewOption.h"

#include <iterator>

#include "document/VViewOption.h"
#include "core/KiroServices.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "log/VEntryOptions.h"
#include "log/VSelectGroup.h"
#include "log/VSelectList.h"
#include "log/VUserSport.h"
#include "ui/UiStringIds.h"
#include "views/DlgChangeFonts.h"
#include "ui/KiroGallerySheet.h"
#include "views/ViewOptionIds.h"

namespace view_option_sheet_detail {

// The range shared by the bar-height field and its spin; OnKillActive ignores a value below the
// minimum.
constexpr int kMinBarHeight = 3;
constexpr int kMaxBarHeight = 12;
// Sports 1 to kBuiltInSports are built in, while sports kFirstUserSport to kLastSport index
// m_context.userSports from 0.
constexpr int kBuiltInSports = 5;
constexpr int kWeightLifting = 5;
constexpr int kFirstUserSport = 6;
constexpr int kLastSport = 14;

struct FlagBox {
    UINT id;
    int bit;
};

// The "Data" page's boxes, one per flag bit of the option.
constexpr FlagBox kFlagBoxes[] = {
    {IDC_VIEWOPT_RED_HOLIDAYS, VViewOption::FlagRedHolidays},
    {IDC_VIEWOPT_SAVE_DATE, VViewOption::FlagSaveViewDate},
    {IDC_VIEWOPT_EASTER, VViewOption::FlagMarkEaster},
    {IDC_VIEWOPT_BIRTHDAY, VViewOption::FlagMarkBirthday},
    {IDC_VIEWOPT_SELECTED_ONLY, VViewOption::FlagSelectedOnly},
    {IDC_VIEWOPT_TRAINING_BARS, VViewOption::FlagTrainingBars},
    {IDC_VIEWOPT_FEELINGS, VViewOption::FlagDailyFeelings},
    {IDC_VIEWOPT_FEELINGS_SPAN, VViewOption::FlagFeelingsSpanMonths},
    {IDC_VIEWOPT_ACCOUNTS, VViewOption::FlagMarkAccounts},
    {IDC_VIEWOPT_MAINTENANCES, VViewOption::FlagMarkMaintenance},
    {IDC_VIEWOPT_ENTRIES, VViewOption::FlagViewEntries},
    {IDC_VIEWOPT_FITNESS, VViewOption::FlagMarkFitness},
    {IDC_VIEWOPT_EVENTS, VViewOption::FlagMarkEvents},
    {IDC_VIEWOPT_NOTES_MARK, VViewOption::FlagMarkNotes},
    {IDC_VIEWOPT_GOALS, VViewOption::FlagMarkGoals},
    {IDC_VIEWOPT_WEEKLY, VViewOption::FlagWeeklySummary},
    {IDC_VIEWOPT_WEEKLY_SPAN, VViewOption::FlagSummarySpanMonths},
    {IDC_VIEWOPT_SUMMARY_LINE, VViewOption::FlagSummaryLine},
    {IDC_VIEWOPT_EDIT_ENTRIES, VViewOption::FlagEditEntries},
};

// The value buttons in the order of the option's value kinds.
constexpr UINT kValueButtons[] = {IDC_VIEWOPT_EXERCISE_TIME, IDC_VIEWOPT_TOTAL_TIME, IDC_VIEWOPT_DISTANCE,
                                  IDC_VIEWOPT_AVERAGE_SPEED, IDC_VIEWOPT_CALORIES,  IDC_VIEWOPT_NOTHING};

// The offered time formats. Each combo item's data is the code the parser gives for its text, and
// ShowSport matches the option's stored code against that data.
constexpr LPCTSTR kTimeFormats[] = {"hh:mm:ss", "hh:mm", "mmm"};

// Turns a format text into the code the option stores, by way of the parser.
WORD TimeFormatCode(LPCTSTR format)
{
    VTimeParser parser;
    parser.SetFormat(format);
    return parser.GetFormatCode();
}

} // namespace view_option_sheet_detail

using namespace view_option_sheet_detail;

// ---- "Name"

DlgPageViewoptionName::DlgPageViewoptionName() : CKiroPropertyPage(IDD_VIEWOPT_NAME) {}

BOOL DlgPageViewoptionName::OnInitDialog()
{
    CKiroPropertyPage::OnInitDialog();
    m_help.Attach(this, IDD_VIEWOPT_NAME);
    SetDlgItemText(IDC_VIEWOPT_NAME, m_pOption->GetName());
    SetDlgItemText(IDC_VIEWOPT_NOTES, m_pOption->GetNotes());
    return TRUE;
}

// The name must not be empty and must not be used by another option of m_pList. On failure the
// warning's insert is either "view name" or the taken name, and FALSE keeps the page active. Name
// and notes are written only after the check passes.
BOOL DlgPageViewoptionName::OnKillActive()
{
    CString name;
    GetDlgItemText(IDC_VIEWOPT_NAME, name);
    UINT message = 0;
    CString insert = "view name";
    if (name.IsEmpty()) {
        message = IDS_MUST_HAVE_NAME;
    } else if (m_pList && m_pList->IsNameUsed(m_pOption->GetID(), name, FALSE)) {
        message = IDS_NAME_NOT_UNIQUE;
        insert = name;
    }
    if (message) {
        KiroApp().MessageBox1(message, insert, MB_OK | MB_ICONWARNING);
        FocusItem(IDC_VIEWOPT_NAME);
        return FALSE;
    }
    CString notes;
    GetDlgItemText(IDC_VIEWOPT_NOTES, notes);
    m_pOption->SetName(name);
    m_pOption->SetNotes(notes);
    return CKiroPropertyPage::OnKillActive();
}

// ---- "Data"

BEGIN_MESSAGE_MAP(DlgPageViewoptionView, CKiroPropertyPage)
    ON_BN_CLICKED(IDC_VIEWOPT_FONTS, OnFonts)
END_MESSAGE_MAP()

DlgPageViewoptionView::DlgPageViewoptionView() : CKiroPropertyPage(IDD_VIEWOPT_DATA) {}

void DlgPageViewoptionView::DoDataExchange(CDataExchange* pDX)
{
    CKiroPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VIEWOPT_BAR_HEIGHT, m_barHeight);
}

BOOL DlgPageViewoptionView::OnInitDialog()
{
    CKiroPropertyPage::OnInitDialog();
    m_help.Attach(this, IDD_VIEWOPT_DATA);
    // Each box shows its own flag bit of the option.
    for (const FlagBox& box : kFlagBoxes)
        CheckDlgButton(box.id, m_pOption->IsFlag(box.bit) ? BST_CHECKED : BST_UNCHECKED);
    // The edit and the spin get the same bounds.
    m_barHeight.SetRange(kMinBarHeight, kMaxBarHeight, TRUE);
    m_barHeight.SetValue(m_pOption->GetBarHeight());
    if (auto* spin = static_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_VIEWOPT_BAR_SPIN)))
        spin->SetRange(kMinBarHeight, kMaxBarHeight);
    UpdateDependents();
    return TRUE;
}

// The bar and selection controls follow the entries box, and each span box follows its own summary
// box.
void DlgPageViewoptionView::UpdateDependents()
{
    const BOOL entries = IsDlgButtonChecked(IDC_VIEWOPT_ENTRIES) == BST_CHECKED;
    for (UINT id : {IDC_VIEWOPT_SELECTED_ONLY, IDC_VIEWOPT_TRAINING_BARS, IDC_VIEWOPT_BAR_LABEL, IDC_VIEWOPT_BAR_HEIGHT,
                    IDC_VIEWOPT_BAR_SPIN, IDC_VIEWOPT_BAR_UNIT})
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(entries);
    GetDlgItem(IDC_VIEWOPT_WEEKLY_SPAN)->EnableWindow(IsDlgButtonChecked(IDC_VIEWOPT_WEEKLY) == BST_CHECKED);
    GetDlgItem(IDC_VIEWOPT_FEELINGS_SPAN)->EnableWindow(IsDlgButtonChecked(IDC_VIEWOPT_FEELINGS) == BST_CHECKED);
}

BOOL DlgPageViewoptionView::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    // Catches clicks on the three controlling boxes before normal routing, so their dependents
    // change at once.
    if (HIWORD(wParam) == BN_CLICKED &&
        (id == IDC_VIEWOPT_ENTRIES || id == IDC_VIEWOPT_WEEKLY || id == IDC_VIEWOPT_FEELINGS))
        UpdateDependents();
    return CKiroPropertyPage::OnCommand(wParam, lParam);
}

void DlgPageViewoptionView::OnFonts()
{
    // The fonts are edited straight in the option's font set; the flag only records that the fonts
    // dialog reported a change.
    DlgChangeFonts fonts(m_pOption->GetFonts(), this);
    fonts.DoModal();
    if (fonts.IsChanged())
        m_bFontsChanged = TRUE;
}

BOOL DlgPageViewoptionView::OnKillActive()
{
    // Every flag box is written back, checked or not.
    for (const FlagBox& box : kFlagBoxes)
        m_pOption->SetFlag(box.bit, IsDlgButtonChecked(box.id) == BST_CHECKED);
    // An emptied field keeps the height.
    if (m_barHeight.GetValue() >= kMinBarHeight)
        m_pOption->SetBarHeight(m_barHeight.GetValue());
    return CKiroPropertyPage::OnKillActive();
}

// ---- "Entries"

BEGIN_MESSAGE_MAP(DlgPageViewoptionEntries, CKiroPropertyPage)
    ON_NOTIFY(TCN_SELCHANGE, IDC_VIEWOPT_SPORTS, OnTabChange)
    ON_CBN_SELCHANGE(IDC_VIEWOPT_GROUP, OnGroupChange)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_VIEWOPT_EXERCISE_TIME, IDC_VIEWOPT_NOTHING, OnValueClick)
END_MESSAGE_MAP()

DlgPageViewoptionEntries::DlgPageViewoptionEntries() : CKiroPropertyPage(IDD_VIEWOPT_ENTRIES) {}

void DlgPageViewoptionEntries::DoDataExchange(CDataExchange* pDX)
{
    CKiroPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_VIEWOPT_SPORTS, m_tabs);
    DDX_Control(pDX, IDC_VIEWOPT_GROUP, m_groups);
    DDX_Control(pDX, IDC_VIEWOPT_TIME_FORMAT, m_timeFormats);
    DDX_Control(pDX, IDC_VIEWOPT_COLOR, m_color);
}

BOOL DlgPageViewoptionEntries::OnInitDialog()
{
    CKiroPropertyPage::OnInitDialog();
    m_help.Attach(this, IDD_VIEWOPT_ENTRIES);
    for (LPCTSTR format : kTimeFormats) {
        const int item = m_timeFormats.AddString(format);
        m_timeFormats.SetItemData(item, TimeFormatCode(format));
    }
    FillTabs();
    // Cycling, unless it is switched off.
    m_tabs.SetCurSel(0);
    // With no tab at all, sport 1 is shown.
    ShowSport(m_tabSports.empty() ? 1 : m_tabSports.front());
    return TRUE;
}

// A built-in sport is left out when its entry options carry FlagDisabled, and a user sport appears
// only when it exists with an icon of 0 or more. m_tabSports maps each tab index to its sport, and
// the tab's param holds the sport as well.
void DlgPageViewoptionEntries::FillTabs()
{
    m_tabSports.clear();
    VStringTbl sports(IDS_TBL_SPORTS);
    auto add = [this](int sport, LPCTSTR name) {
        m_tabs.InsertItem(TCIF_TEXT | TCIF_PARAM, (int)m_tabSports.size(), name, 0, sport);
        m_tabSports.push_back(sport);
    };
    for (int sport = 1; sport <= kBuiltInSports; ++sport) {
        const VEntryOptions* options = m_context.entryOptions ? m_context.entryOptions->GetByID((WORD)sport) : nullptr;
        if (options && options->TestFlag(VEntryOptions::FlagDisabled))
            continue;
        // The string table counts from 0, so sport 1 reads item 0.
        const LPCTSTR name = sports.GetItem(sport - 1);
        add(sport, name ? name : "");
    }
    for (int sport = kFirstUserSport; sport <= kLastSport; ++sport) {
        const VUserSport* user = m_context.userSports[sport - kFirstUserSport];
        if (user && user->GetIcon() >= 0)
            add(sport, user->GetName());
    }
}

// Every built-in sport has a distance except kWeightLifting; a user sport needs its distance field
// flag.
BOOL DlgPageViewoptionEntries::HasDistance(int sport) const
{
    if (sport <= kBuiltInSports)
        return sport != kWeightLifting;
    const VUserSport* user = m_context.userSports[sport - kFirstUserSport];
    return user && user->TestFlag(VUserSport::fieldDistance);
}

// Shows one sport's settings: a group list headed by "<current selection>" with data 0, the
// distance buttons enabled per HasDistance, the button of the option's value kind, the colour and
// the time format.
void DlgPageViewoptionEntries::ShowSport(int sport)
{
    m_nSport = sport;
    m_groups.ResetContent();
    int item = m_groups.AddString("<current selection>");
    m_groups.SetItemData(item, 0);
    m_groups.SetCurSel(item);
    const WORD chosenGroup = m_pOption->GetSelectGroup(sport);
    if (m_context.groups)
        for (POSITION pos = m_context.groups->GetHeadPosition(); pos;) {
            const auto* group = static_cast<const VSelectGroup*>(VBaseList::RecordAt(m_context.groups->GetNext(pos)));
            if (group->GetSportType() != sport)
                continue;
            item = m_groups.AddString(group->GetName());
            m_groups.SetItemData(item, group->GetID());
            if (group->GetID() == chosenGroup)
                m_groups.SetCurSel(item);
        }

    const BOOL distance = HasDistance(sport);
    GetDlgItem(IDC_VIEWOPT_DISTANCE)->EnableWindow(distance);
    GetDlgItem(IDC_VIEWOPT_AVERAGE_SPEED)->EnableWindow(distance);
    // A kind outside the button table checks no button.
    const int kind = m_pOption->GetValueKind(sport);
    for (int i = 0; i < (int)std::size(kValueButtons); ++i)
        CheckDlgButton(kValueButtons[i], i == kind ? BST_CHECKED : BST_UNCHECKED);
    UpdateTimeFormat();

    m_color.SelectColor(m_pOption->GetColour(sport));
    const WORD code = m_pOption->GetTimeFormat(sport).GetFormatCode();
    // A stored format code that is not in the list leaves the combo without a selection.
    m_timeFormats.SetCurSel(-1);
    for (int i = 0; i < m_timeFormats.GetCount(); ++i)
        if (m_timeFormats.GetItemData(i) == code)
            m_timeFormats.SetCurSel(i);
}

// The reverse of ShowSport. With no value button checked, kind 0 is stored, and when several are
// checked the last one wins. With no format selected, the stored format is kept. The group is left
// out because OnGroupChange writes it on every change.
void DlgPageViewoptionEntries::StoreSport(int sport)
{
    int kind = 0;
    for (int i = 0; i < (int)std::size(kValueButtons); ++i)
        if (IsDlgButtonChecked(kValueButtons[i]) == BST_CHECKED)
            kind = i;
    m_pOption->SetValueKind(sport, kind);
    m_pOption->SetColour(sport, m_color.GetSelectedColor());
    const int format = m_timeFormats.GetCurSel();
    if (format >= 0)
        m_pOption->GetTimeFormat(sport).SetFormatCode((WORD)m_timeFormats.GetItemData(format));
}

// The time format applies only to the two time values.
void DlgPageViewoptionEntries::UpdateTimeFormat()
{
    const BOOL time = IsDlgButtonChecked(IDC_VIEWOPT_EXERCISE_TIME) == BST_CHECKED ||
                      IsDlgButtonChecked(IDC_VIEWOPT_TOTAL_TIME) == BST_CHECKED;
    m_timeFormats.EnableWindow(time);
}

void DlgPageViewoptionEntries::OnValueClick(UINT) { UpdateTimeFormat(); }

void DlgPageViewoptionEntries::OnGroupChange()
{
    const int item = m_groups.GetCurSel();
    if (item >= 0)
        m_pOption->SetSelectGroup(m_nSport, (WORD)m_groups.GetItemData(item));
}

void DlgPageViewoptionEntries::OnTabChange(NMHDR*, LRESULT* result)
{
    // TCN_SELCHANGE arrives after the tab has moved, but m_nSport still names the sport being
    // left, so it is stored before the new tab's sport is shown.
    StoreSport(m_nSport);
    const int tab = m_tabs.GetCurSel();
    if (tab >= 0 && tab < (int)m_tabSports.size())
        ShowSport(m_tabSports[tab]);
    *result = 0;
}

BOOL DlgPageViewoptionEntries::OnKillActive()
{
    // The sport on show is stored when the page is left, since otherwise only a tab change stores
    // it.
    StoreSport(m_nSport);
    return CKiroPropertyPage::OnKillActive();
}

// ---- the sheet

DlgSheetViewOption::DlgSheetViewOption(VViewOption* option, const ViewOptionContext& context, CWnd* parent)
    : CKiroPropertySheet("View options", parent)
{
    // All three pages edit the same option object. The name page gets the options list for its
    // name check, and the entries page gets a copy of the context.
    m_pageName.m_pOption = option;
    m_pageName.m_pList = context.options;
    m_pageView.m_pOption = option;
    m_pageEntries.m_pOption = option;
    m_pageEntries.m_context = context;
    AddPage(&m_pageName);
    AddPage(&m_pageView);
    AddPage(&m_pageEntries);
    // The pages have help buttons of their own.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    m_psh.dwFlags &= ~PSH_HASHELP;
}

BOOL DlgSheetViewOption::OnInitDialog()
{
    // Keeps the tabs on a single row.
    EnableStackedTabs(FALSE);
    BOOL result = CKiroPropertySheet::OnInitDialog();
    // The tab font replaces the default only when it could be created.
    if (CreateTabFont(m_fontTab))
        GetTabControl()->SetFont(&m_fontTab);
    return result;
}

namespace view_option_sheet_detail {

// The dialog gallery's sample: a new option of a database without user sports.
void RunGallerySample()
{
    // The option and the list exist only on the stack for the modal run, so nothing the sample
    // edits is kept.
    VViewOption option("Screen");
    VViewOptionList options;
    ViewOptionContext context;
    context.options = &options;
    DlgSheetViewOption sheet(&option, context);
    sheet.DoModal();
}

// Constructed at static initialization with the sample's name and its runner.
const KiroGallerySheet g_gallerySample("View-option", &RunGallerySample);

} // namespace view_option_sheet_detail
