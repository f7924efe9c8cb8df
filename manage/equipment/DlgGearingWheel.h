// "Wheel gearing information": the cogs of a back wheel's cassette (their number and teeth) and
// the wheel size the gearing is worked out with. LoadRecord from the wheel, run, and on OK
// StoreRecord into it.
#pragma once

#include <vector>

#include "amsedit/AMSEdit.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CRangeEdit.h"

class VWheel;

class DlgGearingWheel : public CDialog {
public:
    static constexpr int kMinTeeth = 10;
    static constexpr int kMaxTeeth = 200;

    explicit DlgGearingWheel(CWnd* parent = nullptr);

    void LoadRecord(VWheel* wheel);
    // The number of cogs (the wheel keeps its first sizes when it shrinks), each size from the
    // last to the first, then the wheel size.
    void StoreRecord();

    // ---- what the dialog shows, for its callers and tests
    WORD GetCogCount() const { return (WORD)m_cogs.size(); }
    WORD GetCog(int index) const { return m_cogs[(size_t)index]; }
    float GetWheelSize() const { return m_fWheelSize; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnCountKillFocus();
    afx_msg void OnSizeChanged();
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    static constexpr WORD kNoCog = 32000;

    void FillList();

    VWheel* m_pWheel = nullptr;
    std::vector<WORD> m_cogs;
    float m_fWheelSize = 0;
    WORD m_wSelected = kNoCog;
    CAMSNumericEdit m_wheelSize;
    CRangeEdit m_size;
    CKiroListCtrl m_list;
};
