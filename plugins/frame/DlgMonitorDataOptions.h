// The data-options dialog of an interactive import: what the file holds, which channels are
// taken over and whether the samples are kept in the database file. A channel the file does not
// hold can be neither chosen nor shown as ticked.
#pragma once

#include "gui/afxwin.h"
#include "plugins/frame/MonitorDataOptions.h"

class DlgMonitorDataOptions : public CDialog {
public:
    // The dialog's resource and the number of channel boxes it has (the first of distance,
    // altitude, cadence, power, temperature).
    DlgMonitorDataOptions(UINT nIDTemplate, int channelBoxes);

    // 1 when the file holds the channel; the box states after OK.
    int m_nDistance = 0;
    int m_nAltitude = 0;
    int m_nCadence = 0;
    int m_nPower = 0;
    CString m_strInfo;
    int m_nSaveInDatabase = 0;
    int m_nTemperature = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnInitDialog() override;
    // Cancel, Escape and the close box ask first.
    void OnCancel() override;

private:
    int& ChannelMember(int box);

    int m_nChannelBoxes;
};

// Asks through the dialog; the save-in-database box starts as the library's option.
class CDataOptionsDialogPrompt : public VDataOptionsPrompt {
public:
    CDataOptionsDialogPrompt(UINT nIDTemplate, int channelBoxes, int saveInDatabase)
        : m_nIDTemplate(nIDTemplate), m_nChannelBoxes(channelBoxes), m_nSaveInDatabase(saveInDatabase)
    {
    }
    BOOL AskDataOptions(VDataOptions& options) override;

private:
    UINT m_nIDTemplate;
    int m_nChannelBoxes;
    int m_nSaveInDatabase;
};
