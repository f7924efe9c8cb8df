// "Misc": the goal sheet's page of the associated select group and its uses, the calendar marker
// of the weekly goals, the analysis report's entry list and the description. It edits the goal
// it is given and writes into it when it is left.
#pragma once

#include "gui/afxwin.h"
#include "ui/CImageListBox.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroNoteEdit.h"

class VGoal;
class VSelectList;

class DlgPageGoalMisc : public CKiroPropertyPage {
public:
    DlgPageGoalMisc();

    void SetGoal(VGoal* goal) { m_pGoal = goal; }
    // ---- inputs, set by the sheet's builder
    VSelectList* m_pSelectList = nullptr;
    int m_nSport = 1;

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnGroupChange();
    DECLARE_MESSAGE_MAP()

private:
    BOOL HasMarker() const;
    // The box counts only while it is shown, enabled and checked.
    BOOL IsTicked(UINT id) const;

    VGoal* m_pGoal = nullptr;
    WORD m_wGroup = 0;
    CComboBox m_groups;
    CImageListBox m_markers;
    CImageList m_markerImages;
    CKiroNoteEdit m_description;
};
