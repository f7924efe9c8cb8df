// "Puncture": while a ride is created, the user says that the front or the back tire went flat
// and at which odometer reading. The page only checks the readings against the ride's ODO range
// and hands them to the manager, which records the punctures after OK.
#pragma once

#include "amsedit/AMSEdit.h"
#include "entryedit/DlgSheetEntry.h"
#include "entryedit/EntryPageIds.h"
#include "ui/CKiroHelpButton.h"

class VComputer;
class VEntryBiking;

// What the page hands to the manager (written on leaving) and what it is told.
struct XPunctureHandOver {
    BOOL frontPunctured = FALSE;
    BOOL backPunctured = FALSE;
    float frontOdo = 0;   // -1 when the box is not ticked
    float backOdo = 0;
    BOOL frontOffered = TRUE;   // FALSE disables the box
    BOOL backOffered = TRUE;
    VEntryBiking* entry = nullptr;
};

class DlgPageEntryPuncture : public CEntryPropertyPage {
    DECLARE_DYNAMIC(DlgPageEntryPuncture)
public:
    DlgPageEntryPuncture();

    // Set by the sheet before the run (not owned).
    XPunctureHandOver* m_pHandOver = nullptr;
    VComputer* const* m_ppComputer = nullptr;   // the sheet's cyclo-computer of the chosen bike

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnFrontTicked();
    afx_msg void OnBackTicked();
    DECLARE_MESSAGE_MAP()

private:
    // The reading of a field: 0 or less stands for the ODO after the ride. FALSE outside the range.
    BOOL ReadOdo(CAMSNumericEdit& field, float* odo) const;
    void ApplyTicks();

    CAMSNumericEdit m_frontOdo;
    CAMSNumericEdit m_backOdo;
    BOOL m_bFrontTicked = FALSE;
    BOOL m_bBackTicked = FALSE;
    CKiroHelpButton m_helpButton;
};
