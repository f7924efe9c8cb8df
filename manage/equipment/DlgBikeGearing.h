// "Bike gearing information": the number of a bike's chainwheels and the teeth of each. The
// caller sets the bike, runs the dialog and reads whether the bike was changed; the bike takes
// the edited gearing only on OK, and Cancel after a change asks first.
#pragma once

#include <vector>

#include "gui/afxwin.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CRangeEdit.h"

class VBike;

class DlgBikeGearing : public CDialog {
public:
    static constexpr int kMaxChainwheels = 20;
    static constexpr int kMaxTeeth = 200;

    explicit DlgBikeGearing(CWnd* parent = nullptr);

    void SetBike(VBike* bike) { m_pBike = bike; }
    // After the run: whether OK wrote a changed gearing into the bike.
    BOOL IsModified() const { return m_bModified; }

    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnCountChanged();
    afx_msg void OnSizeChanged();
    afx_msg void OnUpdate();
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    // One row per chainwheel shown; the selected row again when it is still there.
    void FillList();
    // The size field follows the selected row: its size, or 1 and disabled without one.
    void ShowSelectedSize();

    VBike* m_pBike = nullptr;
    BOOL m_bModified = FALSE;
    // Sizes beyond the number shown are kept, so that raising the number again shows them.
    std::vector<WORD> m_sizes;
    int m_nShown = -1;   // -1 until the dialog is set up
    int m_nSelected = -1;
    BOOL m_bChanged = FALSE;
    CRangeEdit m_countEdit;
    CRangeEdit m_sizeEdit;
    CKiroListCtrl m_list;
};
