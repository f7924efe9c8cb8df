// "PathFinder": finds the trails that suit a ride (skill level, and rides on chosen bikes whose
// distance, time and gained altitude lie in given ranges), shows them with the statistics of
// their rides, and runs the pathfinder report on them. The bikes are chosen by their records'
// selection flags (the tick list turns them), so the choice stays with the database. The criteria live in the value store
// (key 1024), written by "Close".
#pragma once

#include <memory>
#include <vector>

#include "amsedit/AMSEdit.h"
#include "equipment/VPathFinder.h"
#include "gui/afxwin.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CKiroTickListCtrl.h"
#include "ui/CRangeEdit.h"
#include "ui/CTimeEdit.h"
#include "ui/KiroDocServices.h"

class VBikeList;
class VEntryList;
class VReportList;
class VSetup;
class VTrailList;
class VValueList;

class DlgToolPathFinder : public CDialog {
public:
    static constexpr int kReportType = 58;

    explicit DlgToolPathFinder(CWnd* parent = nullptr);
    ~DlgToolPathFinder() override;

    // ---- inputs (borrowed)
    VEntryList* m_pBikingEntries = nullptr;
    VBikeList* m_pBikes = nullptr;
    VTrailList* m_pTrails = nullptr;
    VReportList* m_pReports = nullptr;
    VValueList* m_pValues = nullptr;
    VSetup* m_pSetup = nullptr;
    CreateReportFn m_pfnCreateReport = nullptr;
    SelectEntriesFn m_pfnSelectEntries = nullptr;
    CDocument* m_pDocument = nullptr;

    // The rows of the last search, in the trail list's order.
    const std::vector<std::unique_ptr<FoundTrail>>& GetFoundTrails() const { return m_found; }

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnBikeChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnFoundChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnFoundDoubleClick(NMHDR* header, LRESULT* result);
    afx_msg void OnHeaderClick(NMHDR* header, LRESULT* result);
    afx_msg void OnSelect();
    afx_msg void OnFind();
    afx_msg void OnViewInfo();
    afx_msg void OnReport();
    DECLARE_MESSAGE_MAP()

private:
    void FillBikeList();
    void FillFoundList();
    // The criteria as the fields show them; FALSE, with the message shown and the field
    // focused, at the first one that cannot be searched for.
    BOOL ReadCriteria(VPathCriteria& criteria);
    // The two available times; FALSE, with the message shown and the field focused, when one
    // cannot be read.
    BOOL ReadTimes(float* maxTime, float* minTime);
    // The search with the criteria; the check boxes and the time kind become the stored state.
    int FindTrails(VPathCriteria& criteria);
    void ShowTrailInfo();
    CString FoundText(const FoundTrail& row, int column) const;
    static int CALLBACK CompareFound(LPARAM left, LPARAM right, LPARAM info);

    std::vector<std::unique_ptr<FoundTrail>> m_found;
    // The stored state of the check boxes and the time kind, as the last search (or the opening)
    // took it.
    BOOL m_bExerciseTime = FALSE;
    BOOL m_bSelectedOnly = FALSE;
    BOOL m_bObjectProperties = FALSE;
    ListSortInfo m_bikeSort;
    ListSortInfo m_foundSort;

    CKiroTickListCtrl m_bikes;
    CKiroListCtrl m_foundList;
    CRangeEdit m_skillMax;
    CRangeEdit m_skillMin;
    CAMSNumericEdit m_altitudeMax;
    CAMSNumericEdit m_altitudeMin;
    CAMSNumericEdit m_distanceMax;
    CAMSNumericEdit m_distanceMin;
    CTimeEdit m_timeMax;
    CTimeEdit m_timeMin;
};
