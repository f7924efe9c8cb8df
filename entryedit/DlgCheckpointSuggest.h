// "Checkpoint suggestion": which lap of a new ride's recording marks which checkpoint of its
// trail. Each lap's time, relative to the ride's exercise time, is matched with the checkpoint
// whose average relative passing time in earlier rides on the trail lies closest; a checkpoint
// goes to the last lap that matches it. "Use checkpoint times" writes the laps' times into the
// entry's checkpoints; the caller then reads which lap went to which checkpoint.
//
// With "CheckpointFindFile" in the profile's "Options" the analysis is traced to that file
// ("CheckpointFileMode" 0 overwrites it, anything else appends; "CheckpointFileLevel" the detail,
// 3 by default).
#pragma once

#include <vector>

#include "gui/afxwin.h"
#include "ui/CKiroListCtrl.h"

class VEntry;
class VEntryList;
class VHrExtMonitorData;
class VSetup;
class VTrail;
class VTrailCheckPoint;
struct XCheckpointTrace;

class DlgCheckpointSuggest : public CDialog {
public:
    // The fewest earlier rides on the trail that give suggestions.
    static constexpr int kLeastTrainings = 4;

    explicit DlgCheckpointSuggest(CWnd* parent = nullptr);

    // Set by the caller (not owned).
    VSetup* m_pSetup = nullptr;
    const VTrail* m_pTrail = nullptr;
    VEntry* m_pEntry = nullptr;
    const VEntryList* m_pEntries = nullptr;

    // After the run: the laps of the recording and the checkpoint of the entry each lap marks.
    int GetLapCount() const { return (int)m_checkpoints.size(); }
    VTrailCheckPoint* GetLapCheckpoint(int lap) const { return m_checkpoints[(size_t)lap]; }

    // A lap's time as the lists and the trace show it: "hh:mm:ss".
    static CString LapTimeText(float seconds);

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    BOOL AnalyseLaps();
    void OpenTrace(XCheckpointTrace& trace) const;
    void FillList();

    VHrExtMonitorData* m_pData = nullptr;
    // Per lap: the checkpoint it marks (null none), its suggested time and its score (-1 none).
    std::vector<VTrailCheckPoint*> m_checkpoints;
    std::vector<float> m_times;
    std::vector<float> m_scores;

    CKiroListCtrl m_list;
};
