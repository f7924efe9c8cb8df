// "View average speed": for one sport and one year, the mean average speed of each of the
// user's weeks of a quarter or of the whole year as bars, or the average speed of every training
// day as a line. The selected entries count; "&Select..." changes the selection while the view
// is open.
#pragma once

#include <vector>

#include "core/VDate.h"
#include "gui/afxcmn.h"
#include "ui/DlgViewGraph.h"

class CDocument;
class VEntryList;
class VEntryOptionList;
class VSetup;
class VValueList;

class DlgViewAverageSpeed : public DlgViewGraph {
public:
    static constexpr WORD kStoreKey = 3009;
    static constexpr int kSports = 14;
    enum ViewType : int { ViewWeekly = 0, ViewSingle = 1 };
    // The quarters 0 to 3, then the whole year.
    enum Range : int { RangeAllWeeks = 4 };
    // A week slot runs up to 55 (a late-December day of the next year's first week, after the
    // previous year's week 53 on 1 January); the weekly arrays hold every one of them whatever
    // the size of the entry lists.
    static constexpr int kWeekSlots = 56;

    explicit DlgViewAverageSpeed(CWnd* parent = nullptr);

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
    int GetViewType() const { return m_nViewType; }
    int GetRange() const { return m_nRange; }
    const VDate& GetRangeStart() const { return m_start; }
    const VDate& GetRangeEnd() const { return m_end; }
    int GetSlotCapacity() const { return (int)m_values.size(); }

    // The slot of a date in the weekly arrays: its week number, the weeks of late December that
    // belong to the next year counted on from the year's last week, and one more throughout when
    // 1 January belongs to the previous year's last week. Filling and drawing share it, so a bar
    // shows the days of the week it is labelled with.
    static int WeekSlot(const VDate& date);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnTabChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnViewType(UINT id);
    afx_msg void OnRange(UINT id);
    afx_msg void OnSelect();
    afx_msg void OnGotoYear();
    DECLARE_MESSAGE_MAP()

private:
    VEntryList* SportList() const;
    void LoadSport();
    void SaveSport();
    void ComputeRangeDates();
    // The years of the first and last selected entry of the sport; -1 for none.
    void GetSelectedYears(int& first, int& last) const;
    void EnableControls();
    int Fill();
    void Update();
    void Draw();

    CTabCtrl m_tabs;
    int m_nSport = 1;
    int m_nViewType = ViewWeekly;
    int m_nRange = RangeAllWeeks;
    int m_nYear = -1;
    VDate m_start;
    VDate m_end;
    BOOL m_bMetric = TRUE;
    std::vector<float> m_values;
    // Weekly: the entries of each slot; single: each point's day offset.
    std::vector<int> m_counts;
    int m_nPoints = 0;
};
