// "Cyclo-computer correction": the circumference to set in a cyclo-computer, from a distance
// measured and the distance the computer displayed over it with the current setting. The opener
// sets the settings and the current setting and, after "Apply", reads GetCorrectSetting.
#pragma once

#include "amsedit/AMSEdit.h"
#include "ui/CKiroDialog.h"

class VSetup;

class DlgCycloComputerCorrection : public CKiroDialog {
public:
    explicit DlgCycloComputerCorrection(CWnd* parent = nullptr);

    VSetup* m_pSetup = nullptr;
    float m_fCurrent = 1.0f;

    // The setting that makes the displayed distance the measured one; 1.0 until both distances
    // were at least 0.1.
    float GetCorrectSetting() const { return m_fCorrect; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    void Recompute();

    float m_fCorrect = 1.0f;
    BOOL m_bInitialised = FALSE;
    CAMSNumericEdit m_measured;
    CAMSNumericEdit m_displayed;
    CAMSNumericEdit m_currentEdit;
};
