/*
 * Fills the race fields from the entry's result on each activation and keeps a copy of the result
 * as the page first found it, for the Original column and for Restore. The starters count decides
 * whether the other result fields are enabled. On leaving with starters above zero, it checks
 * finishers, position and winning time against the starters and the entry's exercise time. It then
 * creates the entry's result if there is none and writes all five values. With zero starters the
 * entry's result is left untouched. Delete clears the result and the fields; Restore puts the kept
 * values back.
 */
#include "entryedit/DlgPageEntryRacedata.h"

#include "calendar/CalendarIds.h"
#include "core/KiroServices.h"
#include "core/VFormat.h"
#include "entryedit/EntryEditIds.h"
#include "log/VEntry.h"
#include "ui/UiStringIds.h"

IMPLEMENT_DYNAMIC(DlgPageEntryRacedata, CEntryPropertyPage)

BEGIN_MESSAGE_MAP(DlgPageEntryRacedata, CEntryPropertyPage)
    ON_EN_CHANGE(IDC_RACE_STARTERS, OnStartersChange)
    ON_EN_SETFOCUS(IDC_RACE_FINISHERS, OnFinishersFocus)
    ON_BN_CLICKED(IDC_RACE_DELETE, OnDelete)
    ON_BN_CLICKED(IDC_RACE_RESTORE, OnRestore)
END_MESSAGE_MAP()

namespace entry_race_page_detail {

// The fields that mean something only when there were starters.
const UINT kStarterFields[] = {IDC_RACE_FINISHERS, IDC_RACE_DROPPED, IDC_RACE_POSITION, IDC_RACE_WINNING};

} // namespace entry_race_page_detail

using namespace entry_race_page_detail;

DlgPageEntryRacedata::DlgPageEntryRacedata() : CEntryPropertyPage(IDD_ENTRY_RACE) {}

DlgPageEntryRacedata::~DlgPageEntryRacedata() = default;

void DlgPageEntryRacedata::DoDataExchange(CDataExchange* pDX)
{
    CEntryPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_RACE_MY_TIME, m_myTime);
    DDX_Control(pDX, IDC_RACE_WINNING, m_winningTime);
}

BOOL DlgPageEntryRacedata::OnInitDialog()
{
    CEntryPropertyPage::OnInitDialog();
    m_helpButton.Attach(this, IDD_ENTRY_RACE);
    // Copied once, at dialog creation, so Restore and the Original column always show the values
    // the page first found.
    if (const VEntryResult* result = m_pEntry->GetResult())
        m_pKept = std::make_unique<VEntryResult>(*result);
    return TRUE;
}

void DlgPageEntryRacedata::ShowResult(const VEntryResult& result)
{
    SetDlgItemInt(IDC_RACE_STARTERS, result.GetStarters(), TRUE);
    SetDlgItemInt(IDC_RACE_FINISHERS, result.GetFinishers(), TRUE);
    SetDlgItemInt(IDC_RACE_POSITION, result.GetPosition(), TRUE);
    CheckDlgButton(IDC_RACE_DROPPED, result.IsDroppedOut() ? BST_CHECKED : BST_UNCHECKED);
    m_winningTime.SetTime(result.GetWinningTime());
}

void DlgPageEntryRacedata::ApplyStartersRule()
{
    long long starters = 0;
    ReadWholeNumber(IDC_RACE_STARTERS, &starters);
    // Any nonzero starters value enables the four dependent fields; 0 disables them.
    for (UINT id : kStarterFields)
        GetDlgItem(id)->EnableWindow(starters != 0);
}

void DlgPageEntryRacedata::UpdateButtons()
{
    GetDlgItem(IDC_RACE_DELETE)->EnableWindow(m_pEntry->GetResult() != nullptr);
    GetDlgItem(IDC_RACE_RESTORE)->EnableWindow(m_pKept != nullptr);
}

BOOL DlgPageEntryRacedata::OnSetActive()
{
    if (const VEntryResult* result = m_pEntry->GetResult())
        ShowResult(*result);
    // Without a kept result only the starters cell reads n/a; the other Original cells keep their
    // dialog text.
    if (m_pKept) {
        SetDlgItemInt(IDC_RACE_ORIGINAL_STARTERS, m_pKept->GetStarters(), TRUE);
        SetDlgItemInt(IDC_RACE_ORIGINAL_FINISHERS, m_pKept->GetFinishers(), TRUE);
        SetDlgItemText(IDC_RACE_ORIGINAL_DROPPED, m_pKept->IsDroppedOut() ? "Yes" : "No");
        SetDlgItemInt(IDC_RACE_ORIGINAL_POSITION, m_pKept->GetPosition(), TRUE);
        SetDlgItemText(IDC_RACE_ORIGINAL_WINNING, FormatTime(m_pKept->GetWinningTime(), TRUE, TRUE));
    } else {
        SetDlgItemText(IDC_RACE_ORIGINAL_STARTERS, "n/a");
    }
    // The user's own time is shown for comparison only; OnKillActive never reads it back.
    m_myTime.SetTime(m_pEntry->GetExerciseTime());
    UpdateButtons();
    ApplyStartersRule();
    return CEntryPropertyPage::OnSetActive();
}

void DlgPageEntryRacedata::OnStartersChange() { ApplyStartersRule(); }

void DlgPageEntryRacedata::OnFinishersFocus()
{
    // Acts only on the first focus during the page's life, so later visits never overwrite the
    // finishers.
    if (!m_bFirstFinishersFocus)
        return;
    m_bFirstFinishersFocus = FALSE;
    // A number of finishers already given is the user's; only an empty or 0 field takes the
    // starters.
    long long finishers = 0;
    if (!ReadWholeNumber(IDC_RACE_FINISHERS, &finishers) || finishers != 0)
        return;
    // With 120 starters and finishers 0, the field becomes 120 and is selected whole, so typing
    // replaces it.
    SetDlgItemInt(IDC_RACE_FINISHERS, GetDlgItemInt(IDC_RACE_STARTERS, nullptr, TRUE), TRUE);
    static_cast<CEdit*>(GetDlgItem(IDC_RACE_FINISHERS))->SetSel(0, -1);
}

BOOL DlgPageEntryRacedata::Refuse(int field)
{
    FocusItem(field);
    return FALSE;
}

BOOL DlgPageEntryRacedata::OnKillActive()
{
    // Finishers and position are kept below the starters, so the starters bound all three.
    int starters = 0;
    // The upper bound is the most the WORD cast below can hold.
    if (!ReadFieldInRange(IDC_RACE_STARTERS, "Number of starters", 0, kLargestWordValue, &starters))
        return FALSE;
    if (starters <= 0)
        return CEntryPropertyPage::OnKillActive();
    // A number no int holds reads beyond the starters, and is refused with them.
    long long finishers = 0, position = 0;
    ReadWholeNumber(IDC_RACE_FINISHERS, &finishers);
    const BOOL dropped = IsDlgButtonChecked(IDC_RACE_DROPPED) == BST_CHECKED;
    // A dropped-out rider has no position: it stays 0, passes the finishers check and skips the
    // positive check.
    if (!dropped)
        ReadWholeNumber(IDC_RACE_POSITION, &position);
    float winning = 0;
    if (!m_winningTime.GetTime(&winning)) {
        KiroApp().MessageBox1(IDS_ERROR_READING_TIME, "winning", MB_ICONWARNING);
        return Refuse(IDC_RACE_WINNING);
    }
    // Example: 50 starters with 60 finishers is refused here; 50 finishers with position 51 is
    // refused at the next check.
    if (starters < finishers) {
        KiroApp().MessageBox2(IDS_OUT_OF_RANGE, "Number of finishers", "1 and number of starters", MB_ICONWARNING);
        return Refuse(IDC_RACE_FINISHERS);
    }
    if (position > finishers) {
        AfxMessageBox(IDS_INVALID_VALUE, MB_ICONWARNING);
        return Refuse(IDC_RACE_POSITION);
    }
    // The winning time may not exceed the user's own exercise time.
    if (m_pEntry->GetExerciseTime() < winning) {
        KiroApp().MessageBox1(IDS_ERROR_READING_TIME, "winning", MB_ICONWARNING);
        return Refuse(IDC_RACE_WINNING);
    }
    if (!dropped && position < 1) {
        KiroApp().MessageBox1(IDS_MUST_BE_POSITIVE, "My position", MB_ICONWARNING);
        return Refuse(IDC_RACE_POSITION);
    }
    // A new result is made only after every check has passed, and it is handed to the entry
    // through SetResult.
    VEntryResult* result = m_pEntry->GetResult();
    if (!result) {
        result = new VEntryResult;
        m_pEntry->SetResult(result);
    }
    // By now 0 <= position <= finishers <= starters <= kLargestWordValue, so the WORD casts keep
    // every value.
    result->SetStarters((WORD)starters);
    result->SetFinishers((WORD)finishers);
    result->SetPosition((WORD)position);
    result->SetWinningTime(winning);
    result->SetDroppedOut(dropped ? 1 : 0);
    return CEntryPropertyPage::OnKillActive();
}

void DlgPageEntryRacedata::OnDelete()
{
    if (KiroApp().MessageBox1(IDS_CONFIRM_DELETE, "race data", MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return;
    // The kept copy stays, so Restore remains available after a delete.
    m_pEntry->SetResult(nullptr);
    // Leaving the page with starters would make a new result of the fields: they go too.
    for (UINT id : {IDC_RACE_STARTERS, IDC_RACE_FINISHERS, IDC_RACE_POSITION})
        SetDlgItemText(id, "");
    CheckDlgButton(IDC_RACE_DROPPED, BST_UNCHECKED);
    m_winningTime.SetTime(0);
    ApplyStartersRule();
    UpdateButtons();
}

void DlgPageEntryRacedata::OnRestore()
{
    if (!m_pKept)
        return;
    // Restore writes into an existing result only; after Delete it just refills the fields, and
    // leaving the page with starters then builds a new result from them.
    if (VEntryResult* result = m_pEntry->GetResult())
        result->Copy(*m_pKept);
    ShowResult(*m_pKept);
    ApplyStartersRule();
}
