/*
 * Collects a time range, or a single time, in seconds for a selection criterion, and can also ask
 * whether the exercise time or the total time is meant. OnInitDialog applies the public members:
 * caption, field choice, edit formats, start values and single mode. OnMaxFocus copies the minimum
 * into an untouched maximum. OnOK reads the edits through ReadTime and checks their order, and
 * only then writes m_fMin, m_fMax and m_bExerciseTime.
 */
#include "select/DlgSelectOnTime.h"

#include "core/KiroServices.h"
#include "select/SelectCriteriaIds.h"
#include "ui/UiStringIds.h"

IMPLEMENT_DYNAMIC(DlgSelectOnTime, CKiroDialog)

BEGIN_MESSAGE_MAP(DlgSelectOnTime, CKiroDialog)
    ON_EN_SETFOCUS(IDC_TIME_MAX, OnMaxFocus)
END_MESSAGE_MAP()

DlgSelectOnTime::DlgSelectOnTime(CWnd* parent) : CKiroDialog(IDD_SELECT_ON_TIME, parent) {}

void DlgSelectOnTime::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_TIME_MIN, m_min);
    DDX_Control(pDX, IDC_TIME_MAX, m_max);
}

BOOL DlgSelectOnTime::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    if (m_pszCaption)
        SetWindowText(m_pszCaption);
    if (m_bOfferField)
        CheckRadioButton(IDC_TIME_EXERCISE, IDC_TIME_TOTAL, IDC_TIME_EXERCISE);
    else
        for (UINT id : {IDC_TIME_FIELD_GROUP, IDC_TIME_EXERCISE, IDC_TIME_TOTAL})
            GetDlgItem(id)->EnableWindow(FALSE);
    // Both edits get the same format. Clock times take 12-hour entry capped at 12 hours unless
    // m_b24Hour is set; durations also carry seconds.
    for (CTimeEdit* edit : {&m_min, &m_max}) {
        if (m_bClock) {
            edit->SetFormat("hh:mm");
            if (!m_b24Hour) {
                edit->SetMaxHours(12);
                edit->Set12Hour(TRUE);
            }
        } else {
            edit->SetFormat("hh:mm:ss");
        }
    }
    if (m_bHaveValues) {
        m_min.SetTime(m_fMin);
        m_max.SetTime(m_fMax);
    }
    if (m_bSingle)
        for (UINT id : {IDC_TIME_MAX_LABEL, IDC_TIME_MAX})
            GetDlgItem(id)->ShowWindow(SW_HIDE);
    return TRUE;
}

// Until the user types a maximum of his own, it starts from the minimum.
void DlgSelectOnTime::OnMaxFocus()
{
    // No prefill when start values were given, while a prefill is under way (so the SetFocus below
    // starts no second round), or once the user has edited the maximum.
    if (m_bHaveValues || m_bPrefilling || !m_max.IsUntouched())
        return;
    float seconds = 0;
    // A minimum that cannot be read leaves the maximum as it is.
    if (!m_min.GetTime(&seconds))
        return;
    m_bPrefilling = TRUE;
    m_max.SetTime(seconds);
    m_max.SetFocus();
    m_bPrefilling = FALSE;
}

BOOL DlgSelectOnTime::ReadTime(CTimeEdit& edit, UINT id, LPCTSTR which, float& seconds)
{
    // A negative time counts as unreadable. The warning names the field by which, and the focus
    // goes to the failing edit.
    if (edit.GetTime(&seconds) && seconds >= 0)
        return TRUE;
    KiroApp().MessageBox1(IDS_ERROR_READING_TIME, which, MB_ICONWARNING);
    FocusItem(id);
    return FALSE;
}

void DlgSelectOnTime::OnOK()
{
    float minimum = 0, maximum = 0;
    if (!ReadTime(m_min, IDC_TIME_MIN, "minimum", minimum))
        return;
    // In single mode the maximum is neither read nor checked, so m_fMax comes back as 0. Equal
    // minimum and maximum pass the check.
    if (!m_bSingle) {
        if (!ReadTime(m_max, IDC_TIME_MAX, "maximum", maximum))
            return;
        if (minimum > maximum) {
            KiroApp().MessageBox1(IDS_MAX_BELOW_MIN, "Time", MB_ICONINFORMATION);
            FocusItem(IDC_TIME_MAX);
            return;
        }
    }
    m_fMin = minimum;
    m_fMax = maximum;
    // When the field choice was not offered, m_bExerciseTime keeps the value it had before the
    // dialog.
    if (m_bOfferField)
        m_bExerciseTime = IsDlgButtonChecked(IDC_TIME_EXERCISE) == BST_CHECKED;
    EndDialog(IDOK);
}
