// "View summary by bike": the selected rides summed per bike, one bar per bike that has a value,
// or a sortable table of every bike with its share of the total. A bike clicked in the table is
// marked in the graph.
#pragma once

#include <memory>
#include <vector>

#include "log/VEntryBiking.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CLabel.h"
#include "ui/DlgViewGraph.h"

class CDocument;
class VBike;
class VBikeList;
class VSetup;
class VValueList;

class DlgViewSummaryByBike : public DlgViewGraph {
public:
    static constexpr WORD kStoreKey = 3004;
    enum Value : int { ValueDistance, ValueOdo, ValueExercise, ValueTotalTime, ValueAltitude, ValueCalories, ValueCount };
    enum Tab : int { TabGraph, TabTable };

    explicit DlgViewSummaryByBike(CWnd* parent = nullptr);
    ~DlgViewSummaryByBike() override;

    // ---- inputs the opener sets (borrowed)
    VBikeList* m_pBikes = nullptr;
    VEntryBikingList* m_pEntries = nullptr;
    VValueList* m_pValues = nullptr;
    VSetup* m_pSetup = nullptr;
    BOOL* m_pRestoreFlag = nullptr;   // the cycling selection's: the view sets it on a new selection
    CDocument* m_pDocument = nullptr;
    int (*m_pfnSelectEntries)(CDocument* document, int sportType, BOOL lockSport) = nullptr;

    BOOL OnInitDialog() override;

    int GetValue() const { return m_nValue; }
    int GetTab() const { return m_nTab; }
    WORD GetSelectedBike() const { return m_wSelectedBike; }

    // One row of the table.
    struct XSumData {
        const VBike* bike = nullptr;
        float value = 0;
        float percent = 0;
    };

    // Where a bike type goes in the table's type order: the type names alphabetically,
    // "undefined" (type 0) and unknown types last.
    static int TypeRank(int bikeType);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnTabChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnSelect();
    afx_msg void OnValueButton(UINT id);
    afx_msg void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnTableClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnHeaderClick(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // Sums the selected rides per bike; returns how many were added.
    int Fill();
    void Update();
    void Draw();
    void BuildTable();
    void SortTable();
    // A bike's sum by the current value, in the user's units (times in seconds).
    float SummaryValue(size_t bike) const;
    BOOL IsTimeValue() const { return m_nValue == ValueExercise || m_nValue == ValueTotalTime; }
    // The value as the table and the total show it: times as hours:minutes:seconds, the others
    // with two decimals and, where the value has one, the unit.
    CString FormatValue(float value) const;
    static int CALLBACK CompareRows(LPARAM a, LPARAM b, LPARAM info);

    CTabCtrl m_tabs;
    CKiroListCtrl m_table;
    CLabel m_totalLabel;
    int m_nValue = ValueExercise;
    int m_nTab = TabGraph;
    WORD m_wSelectedBike = 0;
    ListSortInfo m_sort;
    std::vector<const VBike*> m_bikes;                         // the bikes when the view opened
    std::vector<std::unique_ptr<VEntryBiking>> m_summaries;    // one per bike
    std::vector<int> m_counts;                                 // rides added per bike
    std::vector<int> m_included;                               // drawn: a value above 0
    std::vector<std::unique_ptr<XSumData>> m_rows;
};
