// "Checkpoints": the passing times, distances and altitudes at the checkpoints of the entry's
// trail. An entry without checkpoints takes copies of the trail's, and with a recording that has
// laps the laps whose distance lies near a checkpoint give it its passing time. The user edits
// the values, gives a checkpoint a lap's time from the list's pop-up menu or the lap-time chooser,
// lets earlier rides on the trail suggest which lap marks which checkpoint, brings the list in
// line with the trail's or clears every time.
#pragma once

#include <vector>

#include "amsedit/AMSEdit.h"
#include "entryedit/DlgSheetEntry.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CLabel.h"
#include "ui/CTimeEdit.h"

class CKiroDoc;
class VEntry;
class VHrExtMonitorData;
class VTrail;
class VTrailCheckPoint;

class DlgPageEntryCheckpoints : public CEntryPropertyPage {
    DECLARE_DYNAMIC(DlgPageEntryCheckpoints)
public:
    DlgPageEntryCheckpoints();
    ~DlgPageEntryCheckpoints() override;

    // Set by the sheet before the run.
    CKiroDoc* m_pDoc = nullptr;
    int m_nSport = 1;
    VEntry* m_pEntry = nullptr;

    BOOL OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo) override;
    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnQueryCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnRightClick(NMHDR* header, LRESULT* result);
    afx_msg void OnSelectLaptime();
    afx_msg void OnSynchronize();
    afx_msg void OnSuggest();
    afx_msg void OnReset();
    afx_msg void OnTimeLeft();
    DECLARE_MESSAGE_MAP()

private:
    BOOL ProtectedCheckpoints() const;
    // The recording with laps (flag 32, or 37 when the laps are to be corrected), or null.
    VHrExtMonitorData* LapRecording(BOOL correctedToo) const;
    float TrailLengthKm() const;

    void FillCheckpointList();
    void ShowCheckpoint();
    BOOL StoreCheckpointFields();
    void EnableLapButton();
    void ShowCheckpointCount();
    void AssignLapsByDistance();
    // Empties the slots when the entry lost its checkpoints, and sizes the table to the laps.
    void RebuildLapTable();
    // The lap's time for the current checkpoint; the lap menu takes the checkpoint from every
    // other lap, the lap-time chooser leaves them.
    void SetLapCheckpoint(int lap, BOOL fromOtherLaps);
    void UnassignSameDistance(int lap);
    BOOL CheckPassingTimes();
    // "<number><separator><lap time><separator><checkpoint of the lap>".
    CString LapText(const VHrExtMonitorData& data, int lap, LPCTSTR separator) const;

    VTrail* m_pTrail = nullptr;
    VTrailCheckPoint* m_pCurrent = nullptr;
    BOOL m_bCancelling = FALSE;
    // One slot per lap of the recording: the checkpoint the lap was given to, or null.
    std::vector<VTrailCheckPoint*> m_lapTable;
    BOOL m_bHasLapTable = FALSE;
    UINT m_nLastMenuId = 0;

    CKiroListCtrl m_list;
    CTimeEdit m_time;
    CAMSNumericEdit m_distance, m_altitude;
    CLabel m_count;
    CKiroHelpButton m_helpButton;
};
