// "HRM data": the monitor of a training, its heart-rate figures (recovery time and rate, average,
// maximum and end heart rate) and the entry's target zones with the time over, in and under each.
// The zones change in the entry at once; the figures reach it when the page is left. The monitor
// data dialog it opens brings recordings in and can rebuild the zones from them.
#pragma once

#include "entryedit/DlgSheetEntry.h"
#include "entryedit/EntryHrmIds.h"
#include "core/VTimeParser.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CLabel.h"
#include "ui/CRangeEdit.h"
#include "ui/CTimeEdit.h"
#include "ui/CToolTipWnd.h"

class CKiroDoc;
class VEntry;
class VHrmData;
class VMonitor;
class VTraining;

class DlgPageEntryHrm : public CEntryPropertyPage {
    DECLARE_DYNAMIC(DlgPageEntryHrm)
public:
    DlgPageEntryHrm();
    ~DlgPageEntryHrm() override;

    // Set by the sheet before the run.
    CKiroDoc* m_pDoc = nullptr;
    int m_nSport = 0;
    VEntry* m_pEntry = nullptr;
    XEntrySheetValues* m_pShared = nullptr;

    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnMonitorChange();
    afx_msg void OnUpdateZone();
    afx_msg void OnAddZone();
    afx_msg void OnReset();
    afx_msg void OnMonitorData();
    afx_msg void OnHiddenButton() {}
    afx_msg void OnZoneChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnZoneText(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void SelectMonitor(VMonitor* monitor);
    int LoadZonesFromTrainingType(int count);
    // The zone edits into the zone (the current one for null); FALSE after a message.
    BOOL ReadZoneFromFields(VHrmData* zone);
    // With force the edits are refilled even when the zone is current already.
    void ShowZone(int index, BOOL force = FALSE);
    void FillZoneList();
    void EnableControls();
    void ShowSampleCount();
    void EnableRange(int first, int last, BOOL on);
    BOOL MonitorFlag(int bit) const;
    VTraining* FindTraining() const;
    // Message, focus and refusal of the page.
    BOOL Refuse(UINT stringId, LPCTSTR insert, UINT field);

    VMonitor* m_pMonitor = nullptr;
    VTraining* m_pTraining = nullptr;
    int m_nRecoveryTime = 0;
    int m_nRecoveryRate = 0;
    int m_nAverage = 0;
    int m_nMax = 0;
    int m_nEnd = 0;
    int m_nCurrentZone = -1;
    WORD m_wLastTraining = 0;
    BOOL m_bNoMonitorYet = TRUE;
    VTimeParser m_parser;

    CComboBox m_monitor;
    CLabel m_zoneCount;
    CKiroListCtrl m_zones;
    CTimeEdit m_over, m_in, m_under;
    CRangeEdit m_low, m_high;
    CToolTipWnd m_balloon;
    CKiroHelpButton m_helpButton;
};
