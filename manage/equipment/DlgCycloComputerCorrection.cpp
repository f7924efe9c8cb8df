/*
 * Works out the circumference setting a cyclo-computer needs. The user enters a measured distance,
 * the distance the computer displayed over it, and the current setting. Recompute turns these into
 * the percentage error and the corrected setting, which it keeps in m_fCorrect for the opener. It
 * runs once at the end of OnInitDialog and again whenever one of the three edits loses focus. That
 * happens only while m_bInitialised is set, from the end of OnInitDialog until OnDestroy, so focus
 * messages during setup or teardown never read the edits.
 */
#include "manage/equipment/DlgCycloComputerCorrection.h"

#include <cmath>

#include "core/VFormat.h"
#include "core/VSetup.h"
#include "manage/equipment/ComputerIds.h"

namespace computer_correction_detail {

constexpr int kWholeDigits = 9;
constexpr int kDistanceDecimals = 3;
constexpr int kSettingDecimals = 1;
constexpr UINT kNumericFlags = 0xE000;
// Below this either distance says nothing (and would divide by zero).
constexpr double kLeastDistance = 0.1;

// Caps each edit at nine whole digits and the given number of decimals; the three edits get these
// limits before the base dialog initialisation runs.
void SetupEdit(CAMSNumericEdit& edit, int decimals)
{
    edit.SetMaxWholeDigits(kWholeDigits);
    edit.SetMaxDecimalPlaces(decimals);
    edit.ModifyFlags(kNumericFlags, 0);
}

} // namespace computer_correction_detail

BEGIN_MESSAGE_MAP(DlgCycloComputerCorrection, CKiroDialog)
    ON_WM_DESTROY()
END_MESSAGE_MAP()

DlgCycloComputerCorrection::DlgCycloComputerCorrection(CWnd* parent) : CKiroDialog(IDD_COMPUTER_CORRECTION, parent) {}

void DlgCycloComputerCorrection::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_CORRECTION_MEASURED, m_measured);
    DDX_Control(pDX, IDC_CORRECTION_DISPLAYED, m_displayed);
    DDX_Control(pDX, IDC_CORRECTION_CURRENT, m_currentEdit);
}

BOOL DlgCycloComputerCorrection::OnInitDialog()
{
    computer_correction_detail::SetupEdit(m_measured, computer_correction_detail::kDistanceDecimals);
    computer_correction_detail::SetupEdit(m_displayed, computer_correction_detail::kDistanceDecimals);
    computer_correction_detail::SetupEdit(m_currentEdit, computer_correction_detail::kSettingDecimals);
    CKiroDialog::OnInitDialog();
    const CString unit = m_pSetup ? m_pSetup->GetUnitName(0) : "";
    SetDlgItemText(IDC_CORRECTION_UNIT, unit);
    SetDlgItemText(IDC_CORRECTION_UNIT2, unit);
    // With both distances at 1 the ratio is 1, so the first Recompute gives back the current
    // setting rounded up.
    m_measured.SetDouble(1);
    m_displayed.SetDouble(1);
    m_currentEdit.SetDouble(m_fCurrent);
    m_currentEdit.SetWindowText(FormatNumber(m_fCurrent, 0, FALSE));
    Recompute();
    m_bInitialised = TRUE;
    return TRUE;
}

BOOL DlgCycloComputerCorrection::OnCommand(WPARAM wParam, LPARAM lParam)
{
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == EN_KILLFOCUS && m_bInitialised &&
        (id == IDC_CORRECTION_MEASURED || id == IDC_CORRECTION_DISPLAYED || id == IDC_CORRECTION_CURRENT))
        Recompute();
    return CKiroDialog::OnCommand(wParam, lParam);
}

void DlgCycloComputerCorrection::OnDestroy()
{
    m_bInitialised = FALSE;
    CKiroDialog::OnDestroy();
}

void DlgCycloComputerCorrection::Recompute()
{
    const double measured = m_measured.GetDouble();
    const double displayed = m_displayed.GetDouble();
    // If either distance is below 0.1, the error and result texts stay as they were, and
    // m_fCorrect keeps its last value (1.0 before any valid pair).
    if (displayed < computer_correction_detail::kLeastDistance || measured < computer_correction_detail::kLeastDistance)
        return;
    const double current = m_currentEdit.GetDouble();
    // The error is a percentage of the measured distance: measured 10, displayed 9.5 gives 0.5 *
    // 100 / 10 = 5.0.
    SetDlgItemText(IDC_CORRECTION_ERROR, FormatNumber((float)((measured - displayed) * 100 / measured), 1, FALSE));
    // The result is always rounded up: current 2100, measured 10, displayed 9.5 gives 2210.53,
    // stored as 2211.
    m_fCorrect = (float)std::ceil(current * measured / displayed);
    SetDlgItemText(IDC_CORRECTION_RESULT, FormatNumber(m_fCorrect, 0, FALSE));
}
