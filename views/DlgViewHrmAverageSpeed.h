// "Average heart rate vs. average speed": for one sport, the ratio of each training day's average
// heart rate to its average speed, one line per year over the days of a year, with the chart's
// mean line and trend curve on request. The selected entries count.
#pragma once

#include <vector>

#include "gui/afxcmn.h"
#include "ui/CRangeEdit.h"
#include "ui/DlgViewGraph.h"

class CDocument;
class VEntryList;
class VEntryOptionList;
class VSetup;
class VValueList;

class DlgViewHrmAverageSpeed : public DlgViewGraph {
public:
    static constexpr WORD kStoreKey = 3005;
    static constexpr int kSports = 14;
    static constexpr int kDays = 366;

    explicit DlgViewHrmAverageSpeed(CWnd* parent = nullptr);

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
    int GetShowFlags() const { return m_nShow; }
    int GetFirstYear() const { return m_nFirstYear; }
    int GetYearCount() const { return m_nYears; }
    // The years drawn, in the order their first entry came in the list.
    const std::vector<int>& GetYears() const { return m_years; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnTabChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSelect();
    afx_msg void OnTrend();
    afx_msg void OnMean();
    afx_msg void OnOrderChange();
    DECLARE_MESSAGE_MAP()

private:
    VEntryList* SportList() const;
    void LoadSport(int defaultShow);
    void SaveSport();
    void ShowBoxes();
    int CurveOrder() const;
    int Fill();
    void Update();
    void ScaleAxis();
    void Draw();

    CTabCtrl m_tabs;
    CRangeEdit m_order;
    int m_nSport = 1;
    int m_nShow = ShowNothing;
    int m_nFirstYear = 0;
    int m_nYears = 0;
    BOOL m_bMetric = TRUE;
    BOOL m_bInitialised = FALSE;
    // Year by year, the day's ratio at (year - first year) x 366 + day of the year.
    std::vector<float> m_ratios;
    std::vector<int> m_years;
};
