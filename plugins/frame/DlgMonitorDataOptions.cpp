/*
 * Runs the data-options dialog of an interactive import. CDataOptionsDialogPrompt copies the
 * reader's channel options and the library's save-in-database option into a DlgMonitorDataOptions
 * and formats the file information. It then shows the dialog modally and, on OK, writes the box
 * states back into the options. DoDataExchange moves values between members and controls, and
 * OnInitDialog disables the box of each channel the file does not hold. Only the first
 * m_nChannelBoxes of the five channels have boxes.
 */
#include "plugins/frame/DlgMonitorDataOptions.h"

#include <algorithm>

#include "plugins/frame/PluginResource.h"

namespace data_options_detail {

// The channel boxes in table order.
constexpr UINT kChannelBoxIds[] = {IDC_DISTANCE_BOX, IDC_ALTITUDE_BOX, IDC_CADENCE_BOX, IDC_POWER_BOX, IDC_TEMPERATURE_BOX};
constexpr int kChannelBoxCount = (int)(sizeof kChannelBoxIds / sizeof kChannelBoxIds[0]);

} // namespace data_options_detail

// The count is clamped to the five known boxes, so ChannelMember and kChannelBoxIds are never
// indexed past their end: 7 gives 5 and -1 gives 0.
DlgMonitorDataOptions::DlgMonitorDataOptions(UINT nIDTemplate, int channelBoxes)
    : CDialog(nIDTemplate), m_nChannelBoxes(std::clamp(channelBoxes, 0, data_options_detail::kChannelBoxCount))
{
}

// The order matches kChannelBoxIds; box must be 0 to 4, which the callers keep by looping below
// m_nChannelBoxes.
int& DlgMonitorDataOptions::ChannelMember(int box)
{
    int* const members[] = {&m_nDistance, &m_nAltitude, &m_nCadence, &m_nPower, &m_nTemperature};
    return *members[box];
}

void DlgMonitorDataOptions::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    // Only the boxes this dialog has are exchanged: with three boxes, power and temperature keep
    // their member values.
    for (int box = 0; box < m_nChannelBoxes; ++box)
        DDX_Check(pDX, data_options_detail::kChannelBoxIds[box], ChannelMember(box));
    DDX_Text(pDX, IDC_DATA_INFO, m_strInfo);
    DDX_Check(pDX, IDC_SAVE_IN_DATABASE, m_nSaveInDatabase);
}

BOOL DlgMonitorDataOptions::OnInitDialog()
{
    CDialog::OnInitDialog();
    // This runs after the base class has shown the members, so a box stays enabled only when its
    // member is 1, that is, when the file holds the channel.
    for (int box = 0; box < m_nChannelBoxes; ++box)
        GetDlgItem(data_options_detail::kChannelBoxIds[box])->EnableWindow(ChannelMember(box) == 1);
    return TRUE;
}

void DlgMonitorDataOptions::OnCancel()
{
    CString question;
    question.LoadString(IDS_CANCEL_QUESTION);
    // No is the default button, and only Yes closes the dialog; otherwise it stays open.
    if (AfxMessageBox(question, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDYES)
        CDialog::OnCancel();
}

BOOL CDataOptionsDialogPrompt::AskDataOptions(VDataOptions& options)
{
    DlgMonitorDataOptions dlg(m_nIDTemplate, m_nChannelBoxes);
    dlg.m_nDistance = options.distance;
    dlg.m_nAltitude = options.altitude;
    dlg.m_nCadence = options.cadence;
    dlg.m_nPower = options.power;
    dlg.m_nTemperature = options.temperature;
    dlg.m_nSaveInDatabase = m_nSaveInDatabase;
    CString format;
    format.LoadString(IDS_DATA_INFO);
    // The arguments follow the order of the IDS_DATA_INFO format: interval, sample count, start
    // date, start time.
    dlg.m_strInfo.Format(format, options.intervalSeconds, options.sampleCount, options.startDate, options.startTime);
    if (dlg.DoModal() != IDOK)
        return FALSE;
    // A channel without a box in this dialog is not taken over.
    const int* const chosen[] = {&dlg.m_nDistance, &dlg.m_nAltitude, &dlg.m_nCadence, &dlg.m_nPower, &dlg.m_nTemperature};
    int* const answers[] = {&options.distance, &options.altitude, &options.cadence, &options.power, &options.temperature};
    for (int box = 0; box < data_options_detail::kChannelBoxCount; ++box)
        *answers[box] = box < m_nChannelBoxes ? *chosen[box] : 0;
    options.saveInDatabase = dlg.m_nSaveInDatabase;
    return TRUE;
}
