// "Cyclo-computer information": one cyclo-computer's names, the functions it shows, its time
// format and largest odometer value, whether rides are corrected for its circumference settings
// (edited in "Computer sizes" at once), and the heart-rate monitor linked to it, chosen in
// "Select heart rate monitor" (where a new monitor may be made). LoadRecord before the run,
// StoreRecord after OK.
#pragma once

#include "ui/CKiroDialog.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroNoteEdit.h"
#include "ui/CLabel.h"

class VBikeList;
class VComputer;
class VComputerList;
class VMonitorList;
class VSetup;

class DlgEditCycloComputer : public CKiroDialog {
public:
    explicit DlgEditCycloComputer(CWnd* parent = nullptr);

    // Borrowed for the run.
    VComputerList* m_pComputers = nullptr;
    VBikeList* m_pBikes = nullptr;
    VMonitorList* m_pMonitors = nullptr;
    VSetup* m_pSetup = nullptr;

    void LoadRecord(VComputer* computer);
    void StoreRecord();

    // A monitor was made in the chooser, or the sizes changed: the database changed whatever
    // button closes the editor.
    BOOL IsOtherDataChanged() const { return m_bOtherChanged; }
    BOOL AreSizesChanged() const { return m_bSizesChanged; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnTripTime();
    afx_msg void OnOdometer();
    afx_msg void OnTripDistance();
    afx_msg void OnAttachMonitor();
    afx_msg void OnClearMonitor();
    afx_msg void OnSizes();
    DECLARE_MESSAGE_MAP()

private:
    void UpdateMonitorLabel();
    void UpdateControls();
    void UpdateSizeCount();

    VComputer* m_pComputer = nullptr;
    CString m_strName;
    CString m_strBrand;
    CString m_strModel;
    CString m_strSerial;
    CString m_strDescription;
    // One per flag bit 0 to 15 (9 to 11 unused).
    BOOL m_flags[16] = {};
    int m_nTimeFormat = 0;
    float m_fMaxOdo = 10000;
    WORD m_wMonitorId = 0;
    BOOL m_bOtherChanged = FALSE;
    BOOL m_bSizesChanged = FALSE;

    CKiroNoteEdit m_description;
    CLabel m_monitorLabel;
    CComboBox m_timeFormat;
    CComboBox m_maxOdo;
    CKiroHelpButton m_helpButton;
};
