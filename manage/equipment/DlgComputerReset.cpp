/*
 * Tells the user that the ride's distance and exercise time look wrong and shows the values they
 * should have had. Both times are formatted in the computer's time format by ComputerTime. The two
 * check boxes exchange their states with m_bCorrectDistance and m_bCorrectTime through DDX.
 */
#include "manage/equipment/DlgComputerReset.h"

#include "core/VTimeParser.h"
#include "equipment/VComputer.h"
#include "log/VEntryBiking.h"
#include "manage/equipment/ComputerResetIds.h"

namespace computer_reset_detail {

// A duration as the cyclo-computer shows it.
CString ComputerTime(const VComputer& computer, float seconds)
{
    VTimeParser parser;
    parser.SetFormat(computer.GetTimeFormat());
    parser.SetSeconds(seconds);
    return parser.Format();
}

} // namespace computer_reset_detail

DlgComputerReset::DlgComputerReset(CWnd* parent) : CDialog(IDD_COMPUTER_RESET, parent) {}

void DlgComputerReset::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_COMPUTER_RESET_TEXT, m_text);
    DDX_Check(pDX, IDC_COMPUTER_RESET_DISTANCE, m_bCorrectDistance);
    DDX_Check(pDX, IDC_COMPUTER_RESET_TIME, m_bCorrectTime);
}

BOOL DlgComputerReset::OnInitDialog()
{
    using computer_reset_detail::ComputerTime;
    CDialog::OnInitDialog();
    m_text.SetTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT));
    // Without an entry and a computer, the text stays as the template has it.
    if (m_pEntry && m_pComputer) {
        CString distance, expected;
        // Both distances are shown to two decimals, so 12.345 reads "12.35".
        distance.Format("%.2f", m_pEntry->GetRawDistance());
        expected.Format("%.2f", m_fDistance);
        CString text;
        text.Format("Seems like you have forgotten to reset your cyclo-computer \"%s\"before this training\n"
                    "The training distance is %s but should have been %s and the training time is %s but should "
                    "have been %s.\nDo you want to change the values?",
                    m_pComputer->GetName().GetString(), distance.GetString(), expected.GetString(),
                    ComputerTime(*m_pComputer, m_pEntry->GetExerciseTime()).GetString(),
                    ComputerTime(*m_pComputer, m_fTime).GetString());
        m_text.SetText(text);
    }
    return TRUE;
}
