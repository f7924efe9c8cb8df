/*
 * Shows the wait window as a modeless dialog above every other window and fills its three lines.
 * After each text change except SetFirstLine it lets messages through for kRepaintMs. Open creates
 * one only while a main window exists. SetText and NextStep record the current text. SetStepTable
 * loads a string list whose items NextStep puts, one at a time, on a chosen line. The destructor
 * removes a window that is still open.
 */
#include "app/DlgWait.h"

#include "app/CKiroApp.h"
#include "res/ui/KiroResourceIds.h"

namespace dlg_wait_detail {

const UINT kLineIds[DlgWait::kLines] = {IDC_WAIT_LINE0, IDC_WAIT_LINE1, IDC_WAIT_LINE2};
// Long enough for the windows to repaint after a change.
constexpr DWORD kRepaintMs = 50;

} // namespace dlg_wait_detail

using namespace dlg_wait_detail;

DlgWait::DlgWait() = default;

DlgWait::~DlgWait()
{
    // A DlgWait that was never created, or whose creation failed, has no window to destroy.
    if (m_hWnd)
        DestroyWindow();
}

std::unique_ptr<DlgWait> DlgWait::Open(LPCTSTR caption, LPCTSTR firstLine)
{
    if (!AfxGetMainWnd())
        return nullptr;
    auto wait = std::make_unique<DlgWait>();
    // The caption must be stored before Create, because OnInitDialog reads it.
    wait->SetMessage(caption);
    if (!wait->Create())
        return nullptr;
    wait->SetText(firstLine, 0);
    return wait;
}

BOOL DlgWait::Create()
{
    if (!CDialog::Create(IDD_WAIT, nullptr))
        return FALSE;
    // The style and the SetWindowPos call both put the window above all others, including windows
    // that are already topmost.
    ModifyStyleEx(0, WS_EX_TOPMOST);
    ShowWindow(SW_SHOW);
    SetWindowPos(&wndTopMost, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    CKiroApp::Wait(kRepaintMs, TRUE);
    return TRUE;
}

BOOL DlgWait::OnInitDialog()
{
    CDialog::OnInitDialog();
    SetWindowText(m_strMessage);
    for (UINT id : kLineIds)
        SetDlgItemText(id, "");
    return TRUE;
}

void DlgWait::ShowLine(int line, LPCTSTR text)
{
    // Lines outside 0 to 2, and calls made before the window exists, change nothing on screen.
    if (m_hWnd && line >= 0 && line < kLines)
        SetDlgItemText(kLineIds[line], text);
}

void DlgWait::SetText(LPCTSTR text, int line)
{
    m_strCurrent = text;
    ShowLine(line, text);
    CKiroApp::Wait(kRepaintMs, TRUE);
}

DlgWait* DlgWait::SetStepTable(int line, UINT stringId)
{
    // A missing list leaves the steps there were.
    VStringTbl probe;
    // The list is first loaded into a throwaway table, so a failed load leaves m_steps, the step
    // line and the count as they were.
    if (!probe.Load(stringId))
        return nullptr;
    m_steps.Load(stringId);
    m_nStepLine = line;
    m_nStepCount = 0;
    return this;
}

void DlgWait::NextStep()
{
    // Before any SetStepTable the step line is -1, so no item is read. An item that comes back
    // null leaves the line and the current text unchanged.
    LPCTSTR step = m_nStepLine >= 0 ? m_steps.GetItem(m_nStepCount) : nullptr;
    if (step) {
        m_strCurrent = step;
        ShowLine(m_nStepLine, m_strCurrent);
    }
    // The count moves on even when nothing is shown, so each NextStep stays tied to one item of
    // the list.
    ++m_nStepCount;
    CKiroApp::Wait(kRepaintMs, TRUE);
}

void DlgWait::SetFirstLine(LPCTSTR text) { ShowLine(0, text); }
