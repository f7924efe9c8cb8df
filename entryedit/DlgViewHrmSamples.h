// "Heart rate monitor data": the samples of one heart-rate recording over its time, one tab per
// channel it holds: heart rate (with the target zone as a band), speed, cadence, altitude,
// altitude over distance, power and temperature. Opened with a recording by the training-entry
// manager and the monitor data dialog; keeps no settings and changes nothing in the recording.
#pragma once

#include <vector>

#include "gui/afxcmn.h"
#include "ui/DlgViewGraph.h"

class VHrExtMonitorData;

class DlgViewHrmSamples : public DlgViewGraph {
public:
    enum Kind : int {
        KindHeartRate = 0,
        KindSpeed,
        KindCadence,
        KindAltitude,
        KindAltitudeOverDistance,
        KindPower,
        KindTemperature,
        Kinds
    };

    explicit DlgViewHrmSamples(CWnd* parent = nullptr);

    // ---- input the opener sets (borrowed)
    const VHrExtMonitorData* m_pData = nullptr;

    BOOL OnInitDialog() override;

    int GetKind() const { return m_nKind; }
    // The kinds the recording offers, in tab order.
    static std::vector<int> KindsOf(const VHrExtMonitorData& data);
    // The value the kind draws for sample i.
    static float SampleValue(const VHrExtMonitorData& data, int kind, int sample);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnTabChange(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnIgnoreZero();
    afx_msg void OnZones();
    DECLARE_MESSAGE_MAP()

private:
    void Draw();

    CTabCtrl m_tabs;
    int m_nKind = KindHeartRate;
    BOOL m_bIgnoreZero = TRUE;
    BOOL m_bZones = TRUE;
    // The samples drawn: all of them, or evenly spaced ones of a recording too long for the graph.
    std::vector<int> m_drawn;
};
