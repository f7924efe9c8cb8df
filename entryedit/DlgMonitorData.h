// "Heart rate monitor data": the heart-rate recording of one training entry as a list of samples.
// Recordings come in through the monitor plug-ins; a training may consist of several, kept as
// parts in the order of their start and shown merged. Samples can be edited, the data cleared,
// the monitor files listed and the target-zone swap times edited. Nothing reaches the entry
// before OK.
#pragma once

#include <memory>
#include <vector>

#include "amsedit/AMSEdit.h"
#include "entryedit/EntryHrmIds.h"
#include "log/VHrExtMonitorData.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CLabel.h"

class VEntry;
class VEntryList;
class VMonitor;
class VTraining;
class VValueList;

class DlgMonitorData : public CDialog {
    DECLARE_DYNAMIC(DlgMonitorData)
public:
    explicit DlgMonitorData(CWnd* parent = nullptr);
    ~DlgMonitorData() override;

    // Set by the caller.
    VEntry* m_pEntry = nullptr;
    VTraining* m_pTraining = nullptr;
    VMonitor* m_pMonitor = nullptr;
    VEntryList* const* m_ppEntryLists = nullptr;   // by sport, 1 to m_nEntryLists - 1
    int m_nEntryLists = 0;
    VValueList* m_pValues = nullptr;
    BOOL m_bLinkFiles = FALSE;   // the sport's "Use link to external HRM files"

    // Set when OK replaced the entry's heart-rate data.
    BOOL m_bDataChanged = FALSE;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnDestroy();
    afx_msg void OnDownload();
    afx_msg void OnEdit();
    afx_msg void OnClear();
    afx_msg void OnView();
    afx_msg void OnFileList();
    afx_msg void OnSwaptimes();
    afx_msg void OnSampleText(NMHDR* header, LRESULT* result);
    afx_msg void OnSampleChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnSampleDoubleClick(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void FillSampleList();
    void ShowStatus();
    void EnableButtons();
    void Refresh();
    void DeleteParts();
    // FALSE (and the recording stays the caller's) when a part with the same start is loaded.
    BOOL AddPart(std::unique_ptr<VHrExtMonitorData>& part);
    BOOL IsFileUsedByEntries(const CString& file) const;
    BOOL IsLinked() const;
    void CheckEndOfTraining();

    std::vector<std::unique_ptr<VHrExtMonitorData>> m_parts;
    VHrExtMonitorData m_working;
    CArray<VHrmSwapData, const VHrmSwapData&> m_savedSwaps;
    VRevision m_savedRevision;
    BOOL m_bHasData = FALSE;
    int m_nSelected = -1;
    float m_fCorrection = 1.0f;

    CKiroListCtrl m_samples;
    CLabel m_status;
    CKiroHelpButton m_helpButton;
};

// One sample of a recording for editing; the caller fills and reads the values.
class DlgEditHrmSample : public CDialog {
    DECLARE_DYNAMIC(DlgEditHrmSample)
public:
    explicit DlgEditHrmSample(CWnd* parent = nullptr);

    int m_nSample = 0;   // shown in the caption
    int m_nHeartRate = 0;
    int m_nAltitude = 0;
    int m_nCadence = 0;
    float m_fDistance = 0;
    float m_fPower = 0;
    float m_fTemperature = 0;
    BOOL m_bDistance = FALSE, m_bAltitude = FALSE, m_bCadence = FALSE, m_bPower = FALSE, m_bTemperature = FALSE;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    CAMSNumericEdit m_distance, m_power, m_temperature;
    CKiroHelpButton m_helpButton;
};
