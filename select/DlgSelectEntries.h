// "Training entry selection": one tab per sport, where the user builds the selection of training
// entries that reports, views and updates work on, loads and keeps it in select groups, and keeps
// or cancels the whole choice. The state and the operations are the window-free VEntrySelection;
// the dialog shows them.
#pragma once

#include <memory>

#include "gui/afxcmn.h"
#include "select/SelectEntriesIds.h"
#include "select/CSelectGroupsDialog.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CLabel.h"
#include "ui/CToolTipWnd.h"

namespace entry_criteria {
struct XCatalogue;
}
class CKiroDoc;
class VEntrySelection;
class VRecordSelection;
class VSelectList;
class VSetup;
class VSelectGroup;

class DlgSelectEntries : public CSelectGroupsDialog {
    DECLARE_DYNAMIC(DlgSelectEntries)
public:
    static constexpr int kSlots = 15;
    static constexpr int kCriterionButtons = 18;

    // Loads the pictures of the criterion buttons (a missing one throws CResourceException*).
    explicit DlgSelectEntries(CWnd* parent = nullptr);
    ~DlgSelectEntries() override;

    CKiroDoc* m_pDoc = nullptr;
    int m_nSport = 1;              // the sport shown first
    BOOL m_bLockSport = FALSE;     // its tab is chosen and the tabs disabled
    BOOL m_bAndMode = FALSE;       // the mode the dialog starts in
    WORD m_aCounts[kSlots] = {};   // selected entries per list slot, in and out
    BOOL m_bModified = FALSE;      // result: select groups changed

    // The picture a criterion button shows (its normal state).
    UINT GetButtonBitmap(UINT control) const;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    VRecordSelection& Working() override;
    VSelectList& GroupList() override;
    const VSetup& Settings() const override;
    bool Lists(const VSelectGroup& group) const override;
    int GroupImage(const VSelectGroup& group) const override;
    void SelectionChanged() override { SmallRefresh(); }
    void GroupsChanged(BOOL focus) override;
    afx_msg void OnTabChange(NMHDR* header, LRESULT* result);
    afx_msg void OnSelectAll();
    afx_msg void OnClear();
    afx_msg void OnInvert();
    afx_msg void OnSelectIndividual();
    afx_msg void OnDeselectIndividual();
    afx_msg void OnReset();
    afx_msg void OnOrMode();
    afx_msg void OnAndMode();
    afx_msg void OnCreateGroup();
    afx_msg void OnEditGroup();
    afx_msg void OnDeleteGroup();
    afx_msg void OnGroupRightClick(NMHDR* header, LRESULT* result);
    // The commands of the group list's pop-up.
    afx_msg void OnGroupCommand(UINT id);
    afx_msg void OnCriterion(UINT control);
    afx_msg void OnSpecialSelection();
    // The commands of the special selection's pop-up.
    afx_msg void OnSpecialCommand(UINT id);
    DECLARE_MESSAGE_MAP()

private:
    void BuildTabs();
    void FullRefresh();
    void SmallRefresh();
    void RefreshCount();
    void UpdateButtons(BOOL focus);
    void UpdateCurrentLabel();
    void UpdateBitmaps();
    void SetButtonBitmap(int button, UINT bitmap);
    // What the document holds that the availability of the criteria depends on.
    entry_criteria::XCatalogue Catalogue() const;
    // The criterion dialogs; TRUE when the selection was combined with the result.
    BOOL SelectOnText();
    BOOL SelectOnEquipment();
    BOOL SelectOnWheel();
    BOOL SelectOnTire();
    BOOL SelectOnObject(int criterion);
    BOOL SelectOnValue(int criterion);
    BOOL SelectOnTime();
    BOOL SelectOnDate();
    BOOL SelectOnDistance();
    BOOL SelectOnWeekday();
    BOOL SelectOnTemperature();
    BOOL SelectOnHrm();
    // Picks entries of the shown sport and sets (or clears) their flags.
    void PickIndividual(BOOL select);
    // ---- the group commands
    // A new group: its name and notes, rule-based when chosen; null when cancelled.
    BOOL AskNewGroup(CString& name, CString& notes, BOOL& ruleBased);
    // Inserts a new group of the shown sport and refreshes the list.
    void InsertGroup(VSelectGroup* group, const CString& name, const CString& notes);
    // The rule commands on a rule-driven group: edit on a copy, run, and copy as a new group.
    void EditRules(VSelectGroup& group);
    void RunRules(VSelectGroup& group);
    void CopyRuleGroup();

    std::unique_ptr<VEntrySelection> m_pSelection;
    CString m_strCaption;
    CTabCtrl m_tabs;
    CLabel m_currentLabel;
    CLabel m_firstDate;
    CLabel m_lastDate;
    CToolTipWnd m_tooltip;
    CImageList m_groupImages;
    CBitmapButton m_buttons[kCriterionButtons];
    UINT m_loaded[kCriterionButtons] = {};
};
