// "Training time: %d": the exercise or total time of several sports in one year, one line per
// included sport that has entries, per month or per week of the year or of one quarter, and a
// list with one row per period and one column per included sport. Every entry of the year of an
// included sport counts; there is no selection and no view style.
#pragma once

#include <array>
#include <memory>
#include <vector>

#include "log/VPeriodTotals.h"
#include "ui/CKiroListCtrl.h"
#include "ui/DlgViewGraph.h"
#include "views/ViewSports.h"

class VEntryList;
class VEntryOptionList;
class VSetup;
class VValueList;

class DlgViewTrainingTime : public DlgViewGraph {
public:
    static constexpr WORD kStoreKey = 3006;
    static constexpr int kSports = 14;
    // The ranges, as string table 24027 orders them.
    enum Range : int { RangeMonthly, RangeWeekly, RangeQuarter1, RangeQuarter2, RangeQuarter3, RangeQuarter4 };

    explicit DlgViewTrainingTime(CWnd* parent = nullptr);

    // ---- inputs the opener sets (borrowed)
    VEntryList* const* m_pEntryLists = nullptr;   // indexed by sport 1 to 14
    VEntryOptionList* m_pEntryOptions = nullptr;
    VValueList* m_pValues = nullptr;
    VSetup* m_pSetup = nullptr;

    BOOL OnInitDialog() override;

    int GetYear() const { return m_nYear; }
    int GetRange() const { return m_nRange; }
    BOOL IsExerciseTime() const { return m_bExercise; }
    // The sports that had entries at the last filling, in the order of their series.
    const std::vector<int>& GetDrawnSports() const { return m_drawn; }

    // One row of the list: the period's number (week number or month 1-12), the period index of
    // each sport's cell (-1 for a sport not shown) and the entries of the period over the
    // sports shown.
    struct XTimeData {
        BOOL weekly = TRUE;
        int period = 0;
        std::array<int, kSports + 1> index{};
        int count = 0;
    };

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnIncludeChange();
    afx_msg void OnRangeChange();
    afx_msg void OnTimeButton(UINT id);
    afx_msg void OnGotoYear();
    afx_msg void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsWeekly() const { return m_nRange != RangeMonthly; }
    BOOL IsIncluded(int tableIndex) const;
    // The range's first and last date in the shown year.
    void GetRangeDates(VDate& first, VDate& last) const;
    // The periods drawn and listed: 12 months, or the weeks from the range's first date on.
    int PeriodCount() const;
    // The period index of the range's first date.
    int FirstPeriod() const;
    void FillRangeCombo();
    void SetCaption();
    void SetUpColumns();
    // Returns the number of included sports with entries in the year.
    int Fill();
    void Update();
    void Draw();
    // Builds the rows of the drawn periods and lists them.
    void FillRows();
    // Lists the rows as they are (under columns that may have changed).
    void ShowRows();
    float PeriodHours(int sport, int period) const;

    CCheckListBox m_include;
    CKiroListCtrl m_list;
    std::vector<XViewSport> m_sports;   // the included-sports table
    int m_nRange = RangeMonthly;
    int m_nYear = 0;
    int m_nFirstYear = 9999;
    int m_nLastYear = 0;
    BOOL m_bExercise = TRUE;
    std::array<VPeriodTotals, kSports + 1> m_totals;   // by sport number
    std::vector<int> m_drawn;
    std::vector<int> m_columnSports;   // the sport of each sport column, in column order
    std::vector<std::unique_ptr<XTimeData>> m_rows;
};
