// "Cyclo-computer": the readings of a ride's cyclo-computer (odometer before and after, maximum
// speed, gained altitude, cadences), or that none was used. For a new ride the odometer readings
// are estimated from earlier rides, the factor between the wheel's circumference and the one set
// in the computer is shown and stored, and a trip counter that was not reset after the previous
// ride is caught. The readings are checked against each other and the earlier rides when the
// page is left, and only then written into the entry.
#pragma once

#include "amsedit/AMSEdit.h"
#include "entryedit/DlgSheetEntry.h"
#include "ui/CKiroHelpButton.h"

class CKiroDoc;
class VBike;
class VComputer;
class VEntryBiking;
class VWheel;

class DlgPageEntryComputer : public CEntryPropertyPage {
    DECLARE_DYNAMIC(DlgPageEntryComputer)
public:
    DlgPageEntryComputer();

    // Set by the sheet before the run (not owned).
    CKiroDoc* m_pDoc = nullptr;
    VEntryBiking* m_pEntry = nullptr;
    XEntrySheetValues* m_pShared = nullptr;   // the computer of the chosen bike; take-altitude flag

    // The whole digits an odometer of this largest value shows: the integer part of its log10,
    // 1 to 9 (9 for a largest value of 0 or less, which has no logarithm).
    static int OdoWholeDigits(float maxOdo);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnNotUsedClicked();
    afx_msg void OnOdoBeforeLeft();
    afx_msg void OnOdoAfterEntered();
    afx_msg void OnOdoAfterLeft();
    afx_msg void OnAltitudeChanged();
    DECLARE_MESSAGE_MAP()

private:
    VComputer* Computer() const { return m_pShared ? m_pShared->computer : nullptr; }
    BOOL Option(int bit) const;
    // The wheel the computer's sensor sits on: the front one with a front sensor, else the back.
    VWheel* SensorWheel(const VBike* bike) const;
    void FillFields();
    void ShowCorrection();
    void EnableFields();
    void EnableRange(UINT first, UINT last, BOOL enable);
    void EstimateOdo();
    void ShowOdoDifference();
    // Asks about an abnormal cadence; FALSE when the user keeps the page.
    BOOL CheckCadence(UINT id, LPCTSTR what, int* cadence);
    BOOL CheckGainedAltitude();
    void StoreCorrectionFactor();
    void CheckComputerReset();

    BOOL m_bEstimate = TRUE;   // estimate the readings at every activation until ODO after is typed
    BOOL m_bFilling = FALSE;
    double m_fOdoAfterOnFocus = 0;

    CAMSNumericEdit m_odoBefore, m_odoAfter, m_maxSpeed, m_altitude;
    CKiroHelpButton m_helpButton;
};
