// "View monthly": the chosen value of the counted entries totalled per calendar month, or, as the
// weekday view, per day of the user's week; summed over all years in one series or one series
// per year, drawn as lines, bars or 3D bars. The two modes keep their own settings per sport
// and share the current sport.
#pragma once

#include <vector>

#include "views/DlgViewEntries.h"

class DlgViewMonthly : public DlgViewEntries {
public:
    static constexpr WORD kStoreKey = 3001;

    explicit DlgViewMonthly(CWnd* parent = nullptr);

    // Set by the opener: the weekday view.
    BOOL m_bWeekday = FALSE;

    BOOL OnInitDialog() override;

    int GetGallery() const { return m_nGallery; }
    BOOL IsShowYearly() const { return m_bShowYearly; }
    // How often the tables were filled from the entries.
    int GetFillCount() const { return m_nFills; }

protected:
    int GetViewKind() const override;
    WORD GetStoreKey() const override { return kStoreKey; }
    WORD GetStyleItem() const override;
    UINT GetViewStylesButton() const override;
    void LoadSportSettings(int sport) override;
    void SaveSportSettings(int sport) override;
    void ApplyStyleSettings(const VEntryViewData& style) override;
    void SetUpViewChart() override;
    int Fill() override;
    void Draw() override;
    CString EntryCountText(int count) const override;

    afx_msg void OnGallery(UINT id);
    afx_msg void OnShowYearly();
    DECLARE_MESSAGE_MAP()

private:
    int GetPointCount() const { return m_bWeekday ? 7 : 12; }
    // The position of the entry's date: its month, or its day in the user's week.
    int PositionOf(const VDate& date) const;
    // The first item of the sport's settings in this mode.
    WORD ItemBase(int sport) const { return (WORD)(m_bWeekday ? 1000 + sport : sport); }
    void ShowGallery();

    int m_nGallery = VEntryViewData::Gallery3DBars;
    BOOL m_bShowYearly = TRUE;
    std::vector<float> m_values;   // a row of 12 months or 7 days per series
    std::vector<int> m_years;
    int m_nFills = 0;
};
