// "Spoke length calculator": a wheel's rim, hub and spoke data, and the spoke lengths of both
// sides worked out from them. The dialog works on a copy of the wheel: "&Update" takes the fields
// into the copy and shows the lengths; OK gives the wheel the copy (so values typed after the
// last "&Update" are not kept) and sets the changed flag; Cancel changes nothing.
#pragma once

#include "amsedit/AMSEdit.h"
#include "equipment/VWheel.h"
#include "ui/CKiroDialog.h"
#include "ui/CRangeEdit.h"

class DlgSpokeLengthCalculator : public CKiroDialog {
public:
    static constexpr int kMaxCross = 6;
    static constexpr int kMinSpokes = 2;
    static constexpr int kMaxSpokes = 96;

    explicit DlgSpokeLengthCalculator(CWnd* parent = nullptr);

    // The caller's wheel, set before the run.
    VWheel* m_pWheel = nullptr;
    // After the run: OK gave the wheel the dialog's data.
    BOOL IsChanged() const { return m_bChanged; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnUpdate();
    afx_msg void OnSpokeSpin(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    // Both lengths from the working copy, "%5.1f".
    void ShowSpokeLengths();
    void ShowPicture(UINT bitmap);

    VWheel m_work;
    BOOL m_bChanged = FALSE;
    CAMSNumericEdit m_rim;
    CAMSNumericEdit m_hubLeft;
    CAMSNumericEdit m_hubRight;
    CAMSNumericEdit m_flangeLeft;
    CAMSNumericEdit m_flangeRight;
    CAMSNumericEdit m_hole;
    CRangeEdit m_cross;
    CRangeEdit m_spokes;
    CBitmap m_picture;
};
