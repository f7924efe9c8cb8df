// "Override data": the value overrides of a value-override rule: for up to five entry values
// (exercise and total time, distance, altitude, calories) the replacement the rule applies to the
// entries it accepts, as an absolute value, a percentage, or an amount added or subtracted.
//
// The opener copies the rule's overrides into m_overrides, runs the dialog and, after IDOK with
// m_bModified, copies them back into the rule. OK and Cancel check nothing more.
#pragma once

#include "afx/afx_coll.h"
#include "amsedit/AMSEdit.h"
#include "log/VOverride.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CTimeEdit.h"

class VValueList;

class DlgRuleOverrideData : public CKiroDialog {
    DECLARE_DYNAMIC(DlgRuleOverrideData)
public:
    explicit DlgRuleOverrideData(CWnd* parent = nullptr);

    // Input and result.
    CArray<VOverride> m_overrides;
    // The list's column widths are read from it (never written).
    VValueList* m_pValueList = nullptr;
    // Set by every Add and Delete.
    BOOL m_bModified = FALSE;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnDoubleClick(NMHDR* header, LRESULT* result);
    afx_msg void OnTypeChanged();
    afx_msg void OnValueKind(UINT id);
    afx_msg void OnAdd();
    afx_msg void OnEdit();
    afx_msg void OnDelete();
    DECLARE_MESSAGE_MAP()

private:
    void FillList();
    void UpdateButtons();
    void UpdateFields();
    // The override of the fields; FALSE after the message, with the focus on the field to mend.
    BOOL BuildOverride(VOverride& result);
    CString ValueText(const VOverride& item) const;

    CKiroListCtrl m_list;
    CComboBox m_types;
    CAMSNumericEdit m_value;
    CTimeEdit m_time;
    CKiroHelpButton m_helpButton;
    int m_nSelected = -1;
    int m_nType = VOverride::valueNone;
    BOOL m_bUnits = FALSE;
    BOOL m_bEditing = FALSE;
};
