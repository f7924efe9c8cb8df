// "Weekly view": one year of the chosen sport week by week: the chosen value of the counted
// entries per week as a graph, and every value per week in a list that ends with the year's
// total. The weeks are the user's; the first one holds 1 January.
#pragma once

#include "log/VPeriodTotals.h"
#include "ui/CKiroListCtrl.h"
#include "views/DlgViewEntries.h"

class DlgViewWeekly : public DlgViewEntries {
public:
    static constexpr WORD kStoreKey = 3002;
    // Weeks that may start in or before a year: it has at most 54 of them.
    static constexpr int kWeeks = 56;

    explicit DlgViewWeekly(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

    int GetYear() const { return m_nYear; }
    int GetGallery() const { return m_nGallery; }
    // The weeks of the shown year that the list shows (weeks starting in or before it).
    int GetWeekRows() const;

protected:
    int GetViewKind() const override;
    WORD GetStoreKey() const override { return kStoreKey; }
    UINT GetViewStylesButton() const override;
    void LoadSportSettings(int sport) override;
    void SaveSportSettings(int sport) override;
    void ApplyStyleSettings(const VEntryViewData& style) override;
    void SetUpViewChart() override;
    void SetUpViewControls() override;
    int Fill() override;
    void Draw() override;

    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnGallery(UINT id);
    afx_msg void OnGotoYear();
    afx_msg void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // The row's value by the current value code, as drawn (times in hours).
    float RowValue(const VEntrySummary& row) const;
    int RowCount(const VEntrySummary& row) const;
    // The years of the current sport's first and last entry; 0 and 0 without entries.
    void GetYearBounds(int& first, int& last) const;
    void FillList();
    CString CellText(const VEntrySummary& row, int week, int column) const;

    CKiroListCtrl m_list;
    int m_nYear = -1;
    int m_nGallery = VEntryViewData::Gallery3DBars;
    VPeriodTotals m_weeks;
    VEntrySummary m_total;
};
