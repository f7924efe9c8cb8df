// "Target zone advisor": proposes the heart-rate limits of a training type's target zones. It
// lists load percentages from 100 % down with the heart rate each gives by three rules (age
// adjusted, resting-rate adjusted, Karvonen), marks the rows nearest to the chosen zone's limits
// by the rule in use, and sets a limit to the rate of the focused row or adds a zone. The caller
// hands it a copy of the zones, the personal record and the value store, and takes the zones back
// after OK when it reports a change.
#pragma once

#include "gui/afxwin.h"
#include "log/VHrmData.h"
#include "ui/CColorButton.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CRangeEdit.h"

class VPersonal;
class VValueList;

class DlgTargetZoneAdvisor : public CDialog {
public:
    // The rules, which are also the columns that show them.
    enum Method : int { MethodAge = 1, MethodRestingRate = 2, MethodKarvonen = 3 };
    // Row marks: images of the strip.
    enum Mark : int { MarkNone = 0, MarkUpper = 1, MarkLower = 2, MarkBoth = 3 };

    static constexpr float kDefaultStep = 2.5f;
    static constexpr float kMinStep = 1.0f;
    static constexpr float kMaxStep = 10.0f;
    static constexpr float kStepChange = 0.5f;
    static constexpr float kLowestLoad = 25.0f;

    explicit DlgTargetZoneAdvisor(CWnd* parent = nullptr);

    // Deep copies of the zones to work on.
    void SetZones(const VHrmArray& zones) { m_zones.Copy(zones); }
    void SetPersonal(const VPersonal* personal) { m_pPersonal = personal; }
    void SetValueList(VValueList* values) { m_pValues = values; }
    // After the run: the zones as edited, and whether any of them changed.
    const VHrmArray& GetZones() const { return m_zones; }
    BOOL IsChanged() const { return m_bChanged; }

    // The heart rate of the load percentage by the method, truncated; 0 for an unknown method.
    int RateForLoad(double percent, int method) const;
    // The load percentage of the heart rate by the method; 0 for an unknown method.
    double LoadForRate(int rate, int method) const;

    BOOL OnInitDialog() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnHeaderClick(NMHDR* header, LRESULT* result);
    afx_msg void OnRateChanged();
    afx_msg void OnZoneChanged();
    afx_msg void OnStepSpin(NMHDR* header, LRESULT* result);
    afx_msg void OnSetHigh();
    afx_msg void OnSetLow();
    afx_msg void OnAddZone();
    DECLARE_MESSAGE_MAP()

private:
    // Rebuilds the load table and finds its marks for the current zone.
    void FillRateList();
    // The row nearest to the limit whose load lies within a tenth of the step of it; -1 for none.
    int FindMarkRow(WORD limit) const;
    void FillZoneList();
    void UpdateSetButtons();
    void ShowStep();
    // The current zone's limit (upper or lower) becomes the rate of the chosen percentage.
    void SetLimit(BOOL lower);
    // The rows' loads: 100 % down by the step while at least 25 %.
    int RowCount() const;
    float RowLoad(int row) const { return 100.0f - (float)row * m_fStep; }
    int MaxRate() const;
    int RestRate() const;
    int Age() const;

    VHrmArray m_zones;
    const VPersonal* m_pPersonal = nullptr;
    VValueList* m_pValues = nullptr;
    float m_fStep = kDefaultStep;
    int m_nMethod = MethodAge;
    int m_nZone = -1;
    int m_nFocusedRow = -1;
    double m_dChosenLoad = 0;
    int m_nUpperMark = -1;
    int m_nLowerMark = -1;
    BOOL m_bChanged = FALSE;
    BOOL m_bInitialised = FALSE;

    CRangeEdit m_maxRate;
    CRangeEdit m_restRate;
    CKiroListCtrl m_loads;
    CListBox m_zoneList;
    CColorButton m_setHigh;
    CColorButton m_setLow;
    CImageList m_marks;
};
