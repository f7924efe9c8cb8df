// "Active periods": whether a catalogue object can be chosen for new training entries at all
// ("Disabled"), whether entries can be selected on it ("Selectable"), and the periods of the year
// (by day and month) in which it is offered. The owner hands the page a working copy of the
// object's attribute, whose periods the page edits in place, and the two flags, which it reads
// back after OK.
#pragma once

#include "ui/CKiroDialog.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CLabel.h"
#include "ui/CToolTipWnd.h"

class VAttribute;
class VAttributeDates;
class VDate;

class DlgPageAttributes : public CKiroPropertyPage {
    DECLARE_DYNCREATE(DlgPageAttributes)
public:
    static constexpr int kMaxDateText = 20;

    DlgPageAttributes();

    // The attribute whose periods the page edits (a working copy, borrowed).
    VAttribute* m_pAttribute = nullptr;
    int m_nSelectable = 1;
    int m_nDisabled = 0;

    // The balloon over the two check boxes.
    const CToolTipWnd& GetBalloon() const { return m_balloon; }

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnDisabled();
    afx_msg void OnAdd();
    afx_msg void OnUpdate();
    afx_msg void OnDelete();
    afx_msg void OnClearSelection();
    afx_msg void OnDateLeft(UINT id);
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnDoubleClick(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void FillList();
    void UpdateButtons();
    // The periods are locked while "Disabled" is ticked.
    void EnableControls();
    // Reads one field as a day and month; FALSE after the message, with the focus on the field.
    BOOL ReadDate(UINT id, VDate& date);
    // Both fields, the to date not before the from date; FALSE after the message.
    BOOL ReadDates(VDate& from, VDate& to);
    void ShowDate(UINT id, const VDate& date);

    VAttributeDates* m_pSelected = nullptr;
    BOOL m_bNewPeriod = TRUE;   // the fields describe a period to add
    CString m_strDateFormat;
    CToolTipWnd m_balloon;
    CKiroHelpButton m_helpButton;
    CKiroListCtrl m_list;
    CLabel m_count;
};
