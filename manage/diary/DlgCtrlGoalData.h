// "Goal data": the weekly data table of a goal, periods of whole weeks each with its own target,
// edited in a working copy that replaces the goal's table after OK. "Edit goal data"
// (DlgEditGoalData) edits one period. The goal page hands it the goal, whose dates it has just
// stored, and the settings.
#pragma once

#include "log/VGoal.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CLabel.h"

class VSetup;

class DlgCtrlGoalData : public CKiroDialog {
public:
    explicit DlgCtrlGoalData(CWnd* parent = nullptr);

    // ---- inputs, borrowed for the run
    VGoal* m_pGoal = nullptr;
    VSetup* m_pSetup = nullptr;

    // The period Create proposes: the first gap of more than one day between neighbouring
    // periods, else the goal's own period.
    static void FindGap(const VWeeklyGoalArray& table, const VGoal& goal, VDate& from, VDate& to);
    // Index -1 inserts the period in from-date order, refusing one that overlaps a period of the
    // table; an index inside the table replaces that period, which goes to its place by the same
    // rule (without itself) and stays as it was when the new dates overlap another period.
    // FALSE when nothing changed.
    static BOOL StoreData(VWeeklyGoalArray& table, const VWeeklyGoalData& period, int index);

    // Runs the period editor on the period; TRUE for OK.
    BOOL EditData(VWeeklyGoalData& period);
    // StoreData on the working copy; sets the changed flag.
    BOOL StoreData(const VWeeklyGoalData& period, int index);
    const VWeeklyGoalArray& GetWorkingCopy() const { return m_table; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnCreate();
    afx_msg void OnCopy();
    afx_msg void OnEdit();
    afx_msg void OnDelete();
    DECLARE_MESSAGE_MAP()

private:
    void FillList();
    void UpdateButtons();
    CString RowText(int index, int column) const;
    // Edits the period and adds it (Create and Copy); the routine names a failure.
    void AddPeriod(VWeeklyGoalData period, LPCTSTR routine);
    void ReportFailure(LPCTSTR routine, LPCTSTR what);

    VWeeklyGoalArray m_table;
    BOOL m_bChanged = FALSE;
    int m_nFocused = -1;
    int m_nValueKind = 1;
    CKiroListCtrl m_list;
    CLabel m_count;
};
