// "Select on wheel": the user picks front or back wheels; each row shows the bike that carries
// the wheel and whether the wheel is enabled.
#pragma once

#include "select/DlgSelectOnRecords.h"

class VBikeList;
class VWheelList;

class DlgSelectOnWheel : public DlgSelectOnRecords {
public:
    explicit DlgSelectOnWheel(CWnd* parent = nullptr);

    // Inputs: the wheels offered and the bikes that carry them.
    VWheelList* m_pWheels = nullptr;
    VBikeList* m_pBikes = nullptr;
    // The wheels listed, front (1) or back (0); the radio buttons change it.
    BOOL m_bFront = TRUE;

    BOOL OnInitDialog() override;

protected:
    void Fill() override;
    afx_msg void OnPosition(UINT id);
    DECLARE_MESSAGE_MAP()
};
