// "Fitness data": one fitness value of the selected fitness records over the days since the
// first of them, one tab per value some record holds; the paired values (blood pressure, the
// left and right sizes) as a second line; the chart's mean line and trend curve on request.
#pragma once

#include <vector>

#include "ui/CRangeEdit.h"
#include "views/DlgViewRecords.h"

class VFitnessList;

class DlgViewFitness : public DlgViewRecords {
public:
    static constexpr WORD kStoreKey = 3007;

    explicit DlgViewFitness(CWnd* parent = nullptr);

    // ---- inputs the opener sets besides the frame's (borrowed)
    VFitnessList* m_pFitness = nullptr;

    BOOL OnInitDialog() override;

    int GetField() const { return m_nField; }
    int GetShowFlags() const { return m_nShow; }
    // The points of the last filling: day offsets and values.
    const std::vector<float>& GetDays() const { return m_days; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnTabChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSelect();
    afx_msg void OnTrend();
    afx_msg void OnMean();
    afx_msg void OnIgnoreMissing();
    afx_msg void OnOrderChange();
    DECLARE_MESSAGE_MAP()

private:
    void LoadFieldSettings();
    void SaveFieldSettings();
    // The boxes from the show flags; the curve order's controls follow "&Trend".
    void ShowFlagBoxes();
    int CurveOrder() const;
    // The selected records' values of the field; returns the number of points.
    int Fill();
    void Update();
    void Draw();

    CTabCtrl m_tabs;
    CRangeEdit m_order;
    int m_nField = 0;
    int m_nShow = ShowNothing;
    BOOL m_bIgnoreMissing = FALSE;
    BOOL m_bInitialised = FALSE;
    std::vector<float> m_first;
    std::vector<float> m_second;
    std::vector<float> m_days;
    CString m_strFirstDate;
};
