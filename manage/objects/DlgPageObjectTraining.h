// The training-type pages of the object editor. For the endurance sports: the heart rate a type
// expects (recovery time, average rate and its allowed deviation), the goals for the share of
// time over, within and under the target zone, and the dated list of target zones, which the
// target zone advisor can propose. For weight lifting: the weight range and the ranges of sets
// and repetitions. Both refuse to be left while their values contradict each other.
#pragma once

#include "amsedit/AMSEdit.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CRangeEdit.h"
#include "ui/KiroDateTimeCtrl.h"

class VHrmData;
class VPersonal;
class VSetup;
class VTraining;
class VValueList;
class VWeightTraining;

class DlgPageObjectTraining : public CKiroPropertyPage {
    DECLARE_DYNCREATE(DlgPageObjectTraining)
public:
    DlgPageObjectTraining();

    // Set by the sheet builder before the sheet opens (borrowed); the personal information may be
    // missing, and then the advisor cannot run.
    VTraining* m_pTraining = nullptr;
    const VPersonal* m_pPersonal = nullptr;
    VValueList* m_pValues = nullptr;
    VSetup* m_pSetup = nullptr;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnGoalSwitch();
    afx_msg void OnLimitChanged(UINT id);
    afx_msg void OnAddOrUpdate();
    afx_msg void OnEdit();
    afx_msg void OnDelete();
    afx_msg void OnMoveUp();
    afx_msg void OnMoveDown();
    afx_msg void OnTodayFrom();
    afx_msg void OnTodayTo();
    afx_msg void OnAdvisor();
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnDoubleClick(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    static constexpr int kGoalRows = 3;

    // Lists the zones in their order; no zone stays selected.
    void FillList();
    void UpdateButtons();
    // The goal fields are locked while the goals are disabled.
    void ApplyGoalSwitch();
    BOOL GoalsDisabled() const;
    // The goal shares: a maximum below its minimum, or minimums that leave no time; FALSE after
    // the message, with the focus on the field to mend.
    BOOL CheckGoals();
    // A limit field's number; FALSE after the message when it holds none.
    BOOL ReadLimit(UINT id, WORD& limit);
    void MoveZone(int direction);
    void ClearLimits();

    VHrmData* m_pZone = nullptr;   // the selected zone (the row's own, never one of equal limits)
    int m_nZone = -1;
    BOOL m_bEditMode = FALSE;
    BOOL m_bLowSet = FALSE;
    BOOL m_bHighSet = FALSE;
    CAMSNumericEdit m_deviation;
    CAMSNumericEdit m_goals[kGoalRows][2];   // minimum and maximum of over, within and under
    CKiroListCtrl m_zoneList;
    KiroDateTimeCtrl m_from;
    KiroDateTimeCtrl m_to;
    CBitmapButton m_todayFrom;
    CBitmapButton m_todayTo;
};

class DlgPageObjectWeightlifting : public CKiroPropertyPage {
    DECLARE_DYNCREATE(DlgPageObjectWeightlifting)
public:
    static constexpr int kMaxCount = 300;

    DlgPageObjectWeightlifting();

    // The weight-training type the page edits (borrowed); the sheet builder sets it.
    VWeightTraining* m_pType = nullptr;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnWeightSwitch();
    DECLARE_MESSAGE_MAP()

private:
    // The weight fields are locked while the weights are not in use.
    void ApplyWeightSwitch();

    CAMSNumericEdit m_maxWeight;
    CAMSNumericEdit m_minWeight;
    CRangeEdit m_maxSets;
    CRangeEdit m_maxReps;
    CRangeEdit m_minSets;
    CRangeEdit m_minReps;
};
