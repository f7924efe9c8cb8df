// Three small dialogs around an entry's heart-rate recording and target zones: the swap times of
// a recording (the moments its monitor switched to another zone), the lap at which the training
// ended, and the check of an entry's zone times and average heart rate against the goals of its
// training type.
#pragma once

#include "entryedit/EntryHrmIds.h"
#include "log/VHrMonitorData.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CTimeEdit.h"

class VEntry;
class VHrExtMonitorData;
class VTraining;

class DlgMonitorSwaptimes : public CDialog {
    DECLARE_DYNAMIC(DlgMonitorSwaptimes)
public:
    explicit DlgMonitorSwaptimes(CWnd* parent = nullptr);

    // Set by the caller.
    VHrExtMonitorData* m_pData = nullptr;
    BOOL m_bLinked = FALSE;   // the samples live in the monitor files only
    // Read by the caller: OK replaced the recording's swap list.
    BOOL m_bChanged = FALSE;

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnNew();
    afx_msg void OnEdit();
    afx_msg void OnDelete();
    afx_msg void OnSwapText(NMHDR* header, LRESULT* result);
    afx_msg void OnSwapChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnSwapDoubleClick(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void FillList();
    void EnableButtons();
    void EnterEditMode();
    void LeaveEditMode();
    // The edits into a swap; FALSE after a message.
    BOOL StoreSwap();

    CArray<VHrmSwapData, const VHrmSwapData&> m_swaps;
    int m_nSelected = -1;
    BOOL m_bEditMode = FALSE;
    BOOL m_bEditingExisting = FALSE;

    CKiroListCtrl m_list;
    CTimeEdit m_time;
    CComboBox m_zone;
    CKiroHelpButton m_helpButton;
};

class DlgHrmConfirm : public CDialog {
    DECLARE_DYNAMIC(DlgHrmConfirm)
public:
    explicit DlgHrmConfirm(CWnd* parent = nullptr);

    // Set by the caller.
    int m_nSuggestedLap = 0;
    VHrExtMonitorData* m_pData = nullptr;
    int m_nRecoveryTime = 0;   // seconds
    // Read by the caller after IDOK.
    int m_nSelectedLap = -1;
    int m_nRecovery = 0;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnLapText(NMHDR* header, LRESULT* result);
    afx_msg void OnLapChanged(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    CKiroListCtrl m_list;
    CKiroHelpButton m_helpButton;
};

class DlgHrmChecker : public CDialog {
    DECLARE_DYNAMIC(DlgHrmChecker)
public:
    explicit DlgHrmChecker(CWnd* parent = nullptr);

    // Set by the caller.
    VEntry* m_pEntry = nullptr;
    VTraining* m_pTraining = nullptr;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnCheckText(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    CString CellText(int row, int column) const;

    CKiroListCtrl m_list;
    CImageList m_images;
};
