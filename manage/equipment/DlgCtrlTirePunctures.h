// "Tire punctures": the punctures of one tire in the order they were recorded, each with the date
// of its ride and the odometer reading. A new puncture is chosen among the rides that used the
// tire; the changes go into the tire at once and IsModified tells the tire manager.
#pragma once

#include "ui/CKiroDialog.h"
#include "ui/CKiroListCtrl.h"

class VBikeList;
class VEntryBikingList;
class VFailure;
class VSetup;
class VTire;
class VTrailList;

class DlgCtrlTirePunctures : public CKiroDialog {
public:
    explicit DlgCtrlTirePunctures(CWnd* parent = nullptr);

    // ---- inputs, borrowed for the run
    VTire* m_pTire = nullptr;
    VEntryBikingList* m_pBikingEntries = nullptr;
    VBikeList* m_pBikes = nullptr;
    VTrailList* m_pTrails = nullptr;
    VSetup* m_pSetup = nullptr;

    BOOL IsModified() const { return m_bModified; }

    BOOL OnInitDialog() override;

    // The puncture through the ride choice (when it has no ride yet) and "Puncture information";
    // TRUE when both ended with OK and the puncture took the answers.
    BOOL EditPuncture(VFailure& puncture);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnAdd();
    afx_msg void OnEdit();
    afx_msg void OnDelete();
    DECLARE_MESSAGE_MAP()

private:
    void FillList();
    void UpdateButtons();
    // The index of the focused row's puncture (its item data); -1 for none.
    int FocusedPuncture() const;
    CString RowText(int index, int column) const;

    CKiroListCtrl m_list;
    BOOL m_bModified = FALSE;
};
