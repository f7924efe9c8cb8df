// "Rule policy editor": the one editor of every rule list: the selection rules of a rule-driven
// select group (kind 1), the value overrides of an equipment item or a maintenance schedule
// (kind 2) and the formatting rules of an HTML report or a sub-report's backgrounds (kind 3). It
// shows each rule set and its rules as rows; creates rules through the rule type chooser and the
// rule editors; edits, copies, deletes, moves, enables and disables them; adds and deletes rule
// sets; sets a selection set's default action; and checks the list for rules that cannot work,
// which keeps OK from closing the dialog.
//
// The editor changes the list it is given. Openers hand it a copy and take the copy over only
// after OK with the modified flag, so that Cancel loses every change, as its question says:
//     if (DlgCtrlEntryRules::EditCopy(document, rules, kind, sport, "Override rules"))
//         ... the rules changed: mark the document modified
// A list the opener made for the call (none existed) is dropped again when nothing was taken
// over. Dialogs of folders below this one reach the editor through CKiroDoc::EditRules.
#pragma once

#include <memory>
#include <vector>

#include "core/VBaseList.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CLabel.h"

class CKiroDoc;
class VRule;
class VRuleEntry;
class VRuleSet;
class VRuleSetList;

// A row of the rule list: a rule set (rule index -1) or one of its rules.
struct XRuleRef {
    VRule* rule = nullptr;
    short set = -1;
    short index = -1;
    bool IsSetRow() const { return index < 0; }
};

class DlgCtrlEntryRules : public CDialog {
    DECLARE_DYNAMIC(DlgCtrlEntryRules)
public:
    explicit DlgCtrlEntryRules(CWnd* parent = nullptr);
    ~DlgCtrlEntryRules() override;

    // Inputs, set before DoModal (borrowed): the document (its lists, settings and value store),
    // the rules, their kind (1 selection, 2 value overrides, 3 formatting; every set and rule made
    // here gets it), the sport of new sets and of new reference, range and state rules (0: the
    // sport selector asks, and every criterion is offered), the text after the caption.
    CKiroDoc* m_pDocument = nullptr;
    VRuleSetList* m_pRuleSets = nullptr;
    int m_nRuleKind = 1;
    int m_nPresetSport = 0;
    LPCTSTR m_pszCaptionSuffix = nullptr;
    // Output: set by every change of the list.
    BOOL m_bModified = FALSE;

    // Runs the editor on a copy of the rules; after OK with a change the rules take the copy over
    // and are stamped as changed. TRUE when the rules changed.
    static BOOL EditCopy(CKiroDoc& document, VRuleSetList& rules, int kind, int presetSport, LPCTSTR captionSuffix);

    // The consistency check (VRuleSetList::Check) with a message box per finding; the findings
    // are counted. Without continuing it stops at the first. TRUE when nothing was found or when
    // asked to continue.
    BOOL CheckRuleSets(BOOL continueAfterFinding);
    int GetProblemCount() const { return m_nProblems; }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnDoubleClick(NMHDR* header, LRESULT* result);
    afx_msg void OnListKey(NMHDR* header, LRESULT* result);
    afx_msg void OnCreate();
    afx_msg void OnEdit();
    afx_msg void OnCopy();
    afx_msg void OnDelete();
    afx_msg void OnMoveUp();
    afx_msg void OnMoveDown();
    afx_msg void OnCheck();
    afx_msg void OnDefaultAction(UINT id);
    afx_msg void OnNewRule(UINT id);
    afx_msg void OnNewSet();
    DECLARE_MESSAGE_MAP()

private:
    VRuleSet* CurrentSet() const;
    void FillList();
    void UpdateStatus();
    void UpdateButtons();
    void LoadSelectGroups();
    // The sport chosen in the sport selector; 0 when the user cancelled.
    int AskSport();
    // The rule editor of the criterion on the rule; IDOK, IDCANCEL, or 0 for a code without one.
    INT_PTR RunEditor(VRuleEntry& rule);
    // The records an object or reference rule's ids name.
    VBaseList* ObjectListOf(int criterion);
    // Into the current set after the current rule (at its end on a set row); on failure the rule
    // is deleted after the message.
    BOOL InsertRule(VRuleEntry* rule);
    void EditCurrent(BOOL copy);
    void Move(BOOL up);
    void SetModified();

    std::vector<std::unique_ptr<XRuleRef>> m_rows;
    XRuleRef* m_pCurrent = nullptr;
    int m_nCurrentSport = 0;
    int m_nRuleCount = 0;
    int m_nProblems = 0;
    // The ordinary select groups of the current sport (borrowed records) and the four wheel
    // classes (owned), the records of select-group and wheel-class rules.
    VBaseNameList m_groups;
    BOOL m_bGroupsLoaded = FALSE;
    VBaseNameList m_wheelClasses;
    CKiroListCtrl m_list;
    CImageList m_images;
    CLabel m_status;
    CKiroHelpButton m_helpButton;
};
