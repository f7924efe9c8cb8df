// "Gearing chart calculator": for one bike and the wheel mounted at its back, every pair of
// chainwheel and cog as the distance per crank revolution, the gear index or the speed at a
// cadence, in a table and a graph. The bike's chainwheels, the wheel's cogs and size and its hub
// gearing can be edited from here. The caller hands it the bikes, the wheels, the settings and
// the document's automatic maintenance-entry function, and marks the database changed when
// m_bModified is set afterwards.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "chart/Graph.h"
#include "gui/afxwin.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CMultiColumnComboBox.h"
#include "ui/CRangeEdit.h"
#include "ui/KiroDocServices.h"

class VBike;
class VBikeList;
class VSetup;
class VWheel;
class VWheelList;

class DlgToolGearingCalculator : public CDialog {
public:
    enum Mode : int { ModeDistance = 0, ModeGearIndex = 1, ModeSpeed = 2 };
    // The images of the bike rows (bitmap 279): gearing incomplete or complete.
    enum : int { imageIncomplete = 0, imageComplete = 1 };
    static constexpr int kMinCadence = 10;
    static constexpr int kMaxCadence = 160;
    static constexpr int kDefaultCadence = 90;

    explicit DlgToolGearingCalculator(CWnd* parent = nullptr);
    ~DlgToolGearingCalculator() override;

    // ---- inputs (borrowed)
    VBikeList* m_pBikes = nullptr;
    VWheelList* m_pWheels = nullptr;
    VSetup* m_pSetup = nullptr;
    AutomaticEventsFn m_pfnAutomaticEvents = nullptr;
    CDocument* m_pDocument = nullptr;
    // After the run: a bike's or a wheel's gearing was changed.
    BOOL m_bModified = FALSE;

    // The value of a chainwheel and a cog (teeth) in the mode: wheel size x hub ratio x
    // chainwheel / cog per revolution, chainwheel x hub ratio / cog as the gear index, or the
    // speed at the cadence in km/h (mph when not metric) for a size in centimetres; empty for a
    // cog without teeth. Single precision, as the table and the graph show it.
    static std::optional<float> GearValue(int mode, float wheelSize, float hubRatio, int chainwheel, int cog,
                                          int cadence, BOOL metricSpeed);
    // The text of a value in the mode: one, four or two decimals; "n/a" when empty.
    static CString FormatGearValue(int mode, const std::optional<float>& value);

    VBike* GetBikeInUse() const { return m_pBikeInUse; }
    float GetHubRatio() const { return m_fHubRatio; }
    CGraph& GetGraph() { return m_graph; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnBikeChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnBikeDoubleClick(NMHDR* header, LRESULT* result);
    afx_msg void OnUseBike();
    afx_msg void OnHubGearChanged();
    afx_msg void OnModeDistance();
    afx_msg void OnModeGearIndex();
    afx_msg void OnModeSpeed();
    afx_msg void OnCadenceChanged();
    afx_msg void OnHighLow();
    afx_msg void OnBikeData();
    afx_msg void OnWheelData();
    afx_msg void OnHubData();
    DECLARE_MESSAGE_MAP()

private:
    // A row of the bike list: the bike and its back wheel (null when its id finds none).
    struct XBikeData {
        VBike* pBike;
        VWheel* pWheel;
    };

    void FillBikeList();
    void FillHubGearList();
    void UpdateButtons();
    void SetUpChartColumns();
    void FillChartRows();
    void DrawGraph();
    // The graph and the table after a value changed.
    void ShowValues();
    void SetMode(int mode);
    VWheel* SelectedWheel() const;
    int Cadence() const;
    std::optional<float> ValueAt(int chainwheel, int cog) const;
    CString BikeText(const XBikeData& row, int column) const;

    std::vector<std::unique_ptr<XBikeData>> m_rows;
    VBike* m_pSelectedBike = nullptr;
    VBike* m_pBikeInUse = nullptr;
    VWheel* m_pWheelInUse = nullptr;
    BOOL m_bHighLow = FALSE;
    int m_nMode = ModeDistance;
    float m_fHubRatio = 1.0f;

    CKiroListCtrl m_bikes;
    CKiroListCtrl m_table;
    CGraph m_graph;
    CMultiColumnComboBox m_hubGears;
    CRangeEdit m_cadence;
    CImageList m_images;
};
