// "Cyclo-computer reset": the ride's distance looks like the trip counter still held the previous
// ride, so the user is told what the distance and the exercise time should have been and chooses
// which of them to correct. The dialog changes nothing itself: on IDOK the caller takes the
// expected values the user ticked.
#pragma once

#include "gui/afxwin.h"
#include "ui/CLabel.h"

class VComputer;
class VEntryBiking;

class DlgComputerReset : public CDialog {
public:
    explicit DlgComputerReset(CWnd* parent = nullptr);

    // Set by the caller (not owned).
    const VEntryBiking* m_pEntry = nullptr;
    const VComputer* m_pComputer = nullptr;
    float m_fDistance = 0;   // the distance the ride should have had, in its own unit
    float m_fTime = 0;       // the exercise time it should have had, in seconds
    // The user's choices, read after IDOK.
    BOOL m_bCorrectDistance = TRUE;
    BOOL m_bCorrectTime = TRUE;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CLabel m_text;
};
