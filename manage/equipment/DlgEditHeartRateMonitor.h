// "Heart rate monitor information": one heart-rate monitor's names, the functions it has, its
// counts, ranges and time formats, the monitor model whose plug-in reads its files (the model
// list "hrms.dat"), and, once that plug-in answers, the wheel sizes of its speed sensor
// ("&Corrections...", which change the monitor at once). LoadRecord before the run,
// StoreRecord after OK.
#pragma once

#include "ui/CKiroDialog.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroNoteEdit.h"
#include "ui/CRangeEdit.h"

class VBikeList;
class VFileDataList;
class VMonitor;

class DlgEditHeartRateMonitor : public CKiroDialog {
public:
    explicit DlgEditHeartRateMonitor(CWnd* parent = nullptr);

    // Borrowed for the run: the bikes of the correction sizes, and the model list (default: the
    // program's).
    VBikeList* m_pBikes = nullptr;
    VFileDataList* m_pModels = nullptr;

    void LoadRecord(VMonitor* monitor);
    void StoreRecord();

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnInterfaceChanged();
    afx_msg void OnCorrections();
    DECLARE_MESSAGE_MAP()

private:
    VFileDataList& Models() const;
    void UpdateDependentControls();
    // Asks the selected model's plug-in for its revision text; enables the corrections after an
    // answer, tells 20193 otherwise.
    void CheckInterface();

    VMonitor* m_pMonitor = nullptr;
    CString m_strName;
    CString m_strBrand;
    CString m_strSerial;
    CString m_strDescription;
    // One per flag bit of the monitor's 32.
    BOOL m_flags[32] = {};
    int m_nZones = 1;
    int m_nLaps = 0;
    int m_nMaxRate = 300;
    int m_nMinRate = 0;
    int m_nMaxRecovery = 300;
    int m_nMinRecovery = 0;
    int m_nLapFormat = 0;
    int m_nZoneFormat = 0;
    int m_nInterface = 0;

    CKiroNoteEdit m_description;
    CRangeEdit m_zones;
    CRangeEdit m_laps;
    CComboBox m_lapFormat;
    CComboBox m_zoneFormat;
    CComboBox m_interface;
    CKiroHelpButton m_helpButton;
};
