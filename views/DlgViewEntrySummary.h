// "Entry summary": how the counted entries of one sport spread over consecutive ranges of one
// quantity (start time of day, distance, exercise or total time, altitude, calories): one point
// per range, the ranges from a style of the entry-summary kind or spread over the largest value
// (hourly for the start time). Its value buttons are the quantities 0 to 5.
#pragma once

#include <vector>

#include "views/DlgViewEntries.h"

class DlgViewEntrySummary : public DlgViewEntries {
public:
    static constexpr WORD kStoreKey = 3010;
    // The open upper end of the last default range.
    static constexpr float kOpenEnd = 1e10f;

    explicit DlgViewEntrySummary(CWnd* parent = nullptr);

    BOOL OnInitDialog() override;

    int GetGallery() const { return m_nGallery; }
    const std::vector<float>& GetBounds() const { return m_bounds; }
    const std::vector<int>& GetCounts() const { return m_counts; }

    // The default upper bounds for the quantity over the largest value (its own units; times in
    // seconds), the open end last.
    static std::vector<float> DefaultBounds(int quantity, float largest);
    // A range's label from its lower and upper end.
    static CString RangeLabel(int quantity, float lower, float upper);

protected:
    int GetViewKind() const override;
    WORD GetStoreKey() const override { return kStoreKey; }
    UINT GetViewStylesButton() const override;
    void LoadSportSettings(int sport) override;
    void SaveSportSettings(int sport) override;
    void ApplyStyleSettings(const VEntryViewData& style) override;
    std::vector<XValueButton> GetValueButtons() const override;
    BOOL IsValueOffered(int code) const override;
    int StyleValueCode(int code) const override;
    BOOL UserSportsNeedOptions() const override { return FALSE; }
    void CountingChanged() override { m_bStyleRanges = FALSE; }
    std::unique_ptr<VEntryViewData> NewStyleTemplate() const override;
    void SetUpViewChart() override;
    int Fill() override;
    void Draw() override;

    afx_msg void OnGallery(UINT id);
    afx_msg void OnIgnoreZero();
    afx_msg void OnShowMean();
    DECLARE_MESSAGE_MAP()

private:
    // The quantity of an entry in the user's units.
    float Quantity(const VEntry& entry) const;
    void ShowSwitches();

    int m_nGallery = VEntryViewData::GalleryBars;
    BOOL m_bIgnoreZero = FALSE;
    BOOL m_bShowMean = FALSE;
    // The bounds came with the style shown and stay until the counting changes.
    BOOL m_bStyleRanges = FALSE;
    std::vector<float> m_bounds;
    std::vector<int> m_counts;
};
