// "Target zone data": for one sport and one year, the time the heart rate spent above, within
// and under the target zones in each of the user's weeks, as three lines in minutes or as a
// share of the week's recorded zone time, with a trend curve on request.
#pragma once

#include "log/VPeriodTotals.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CRangeEdit.h"
#include "ui/DlgViewGraph.h"

class CDocument;
class VEntryList;
class VEntryOptionList;
class VSetup;
class VValueList;

class DlgViewHrmData : public DlgViewGraph {
public:
    static constexpr WORD kStoreKey = 3011;
    static constexpr int kSports = 14;
    // Weeks that may start in or before a year.
    static constexpr int kWeeks = 56;

    explicit DlgViewHrmData(CWnd* parent = nullptr);

    // ---- inputs the opener sets (borrowed)
    VEntryList* const* m_pEntryLists = nullptr;   // indexed by sport 1 to 14
    VEntryOptionList* m_pEntryOptions = nullptr;
    BOOL* m_pRestoreFlags = nullptr;
    VSetup* m_pSetup = nullptr;
    VValueList* m_pValues = nullptr;
    CDocument* m_pDocument = nullptr;
    int (*m_pfnSelectEntries)(CDocument* document, int sportType, BOOL lockSport) = nullptr;

    BOOL OnInitDialog() override;

    int GetSport() const { return m_nSport; }
    int GetYear() const { return m_nYear; }
    // The weeks drawn at the last update.
    int GetWeekCount() const { return m_nWeeks; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnTabChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSelect();
    afx_msg void OnPrevYear();
    afx_msg void OnNextYear();
    afx_msg void OnGotoYear();
    afx_msg void OnPercent();
    afx_msg void OnTrend();
    afx_msg void OnOrderChange();
    DECLARE_MESSAGE_MAP()

private:
    const VEntryList* SportList() const;
    void LoadSport();
    void SaveSport();
    void CorrectYear();
    void EnableControls();
    int Fill();
    void Update();
    void Draw();

    CTabCtrl m_tabs;
    CRangeEdit m_order;
    CKiroHelpButton m_help;
    int m_nSport = 1;
    int m_nYear = 2001;
    int m_nFirstYear = 0;
    int m_nLastYear = 0;
    BOOL m_bPercent = FALSE;
    BOOL m_bTrend = FALSE;
    BOOL m_bInitialised = FALSE;
    int m_nWeeks = 0;
    VPeriodTotals m_weeks;
};
