// "Checkpoint passing times": for one trail of one sport, the slowest, the fastest and the mean
// passing time at each of the trail's checkpoints (and the end of the trail), in minutes, over
// the entries that ran it: all of them, or only the selected ones.
#pragma once

#include "equipment/VCheckPoint.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CLabel.h"
#include "ui/DlgViewGraph.h"

class CDocument;
class VEntryList;
class VTrail;
class VTrailList;
class VValueList;

class DlgViewCheckpointTimes : public DlgViewGraph {
public:
    static constexpr WORD kStoreKey = 3008;
    static constexpr int kSports = 14;

    explicit DlgViewCheckpointTimes(CWnd* parent = nullptr);

    // ---- inputs the opener sets (borrowed)
    VEntryList* const* m_pEntryLists = nullptr;   // indexed by sport 1 to 14
    VTrailList* m_pTrails = nullptr;
    VValueList* m_pValues = nullptr;
    const BOOL* m_pCheckpointFlags = nullptr;      // sport n at n - 1: its entries have passing times
    BOOL* m_pRestoreFlags = nullptr;               // indexed by sport: the view sets 1 on a new selection
    CDocument* m_pDocument = nullptr;
    int (*m_pfnSelectEntries)(CDocument* document, int sportType, BOOL lockSport) = nullptr;

    BOOL OnInitDialog() override;

    int GetSport() const { return m_nSport; }
    const VTrail* GetTrail() const { return m_pTrail; }
    int GetEntriesIncluded() const { return m_nEntries; }
    const VCheckPointList& GetCandidates() const { return m_candidates; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnTabChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnTrailChange();
    afx_msg void OnViewAll();
    afx_msg void OnSingleEot();
    afx_msg void OnSelect();
    DECLARE_MESSAGE_MAP()

private:
    BOOL HasCheckpoints(int sport) const;
    // The sport's last trail as stored; null for none or a trail that no longer exists.
    VTrail* StoredTrail(int sport) const;
    void StoreTrail(int sport);
    void CountTrailUses();
    void FillTrailCombo();
    // Returns the number of candidates with a time.
    int Fill();
    void Update();
    void Draw();

    CTabCtrl m_tabs;
    CComboBox m_trailCombo;
    CLabel m_count;
    CKiroHelpButton m_help;
    int m_nSport = 1;
    VTrail* m_pTrail = nullptr;
    BOOL m_bViewAll = TRUE;
    BOOL m_bSingleEot = TRUE;
    int m_nEntries = 0;
    VCheckPointList m_candidates;
};
