// "Internal hub gearing": the gear ratios of a back wheel's internal gear hub, either of a hub
// of the hub list "ihd.dat" (taken over from the file when chosen) or "<user-defined>". The
// caller sets the hub id and the ratios, runs it and on OK takes both back.
#pragma once

#include "afx/afx_coll.h"
#include "amsedit/AMSEdit.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CRangeEdit.h"

class VFileDataList;

class DlgInternalGearing : public CDialog {
public:
    static constexpr int kMinGears = 2;
    static constexpr int kMaxGears = 30;

    explicit DlgInternalGearing(CWnd* parent = nullptr);

    // In and out: the hub's id in the hub list, 0 for a user-defined hub (or none), and its
    // ratios, gear 1 first.
    WORD m_wHubId = 0;
    CArray<float> m_ratios;
    // The hub list; the application's by default.
    VFileDataList* m_pHubs = nullptr;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnCountKillFocus();
    afx_msg void OnRatioKillFocus();
    afx_msg void OnClear();
    afx_msg void OnHubChanged();
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kNoGearShown = -10;

    VFileDataList& Hubs() const;
    void FillHubs();
    void FillList();
    // Takes the hub's gears from its line of the hub list.
    void LoadHub(WORD hubId);

    int m_nSelected = -1;
    CComboBox m_hubs;
    CRangeEdit m_count;
    CAMSNumericEdit m_ratio;
    CKiroListCtrl m_list;
    CKiroHelpButton m_help;
};
