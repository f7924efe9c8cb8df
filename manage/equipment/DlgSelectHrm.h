// "Select heart rate monitor": the monitor a cyclo-computer is linked to, chosen among all
// monitors (disabled ones too), or made here with "&Create...". The opener sets the lists and
// reads GetChosenID after OK (0 when no monitor had the focus) and IsCreated however it ended.
#pragma once

#include "manage/equipment/DlgMonitorList.h"

class VSetup;

class DlgSelectHrm : public DlgMonitorList {
public:
    explicit DlgSelectHrm(CWnd* parent = nullptr);

    WORD GetChosenID() const { return m_wChosen; }
    // A monitor was made here (and is in the list).
    BOOL IsCreated() const { return IsModified(); }

protected:
    void OnOK() override;

private:
    WORD m_wChosen = 0;
};
