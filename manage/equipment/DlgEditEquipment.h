// "Equipment information": one equipment item's name, type, description, status, whether it may
// be attached to one object only, and its value-override rules. LoadRecord before the run,
// StoreRecord after OK. The rules are edited on a working list that the item takes over only
// when StoreRecord runs, so Cancel keeps the item's rules whatever was done to them here.
#pragma once

#include "log/VRuleSet.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroNoteEdit.h"

class CKiroDoc;
class VEquipment;
class VEquipmentType;
class VEquipmentTypeList;

class DlgEditEquipment : public CKiroDialog {
public:
    explicit DlgEditEquipment(CWnd* parent = nullptr);

    // The document (for the rule policy editor; without one the rules cannot be edited) and the
    // types the item may have.
    CKiroDoc* m_pDocument = nullptr;
    VEquipmentTypeList* m_pTypes = nullptr;

    void LoadRecord(VEquipment* item);
    // Name, description, type, status, single attachment and (when they were edited or deleted)
    // the rules into the item; a type of another object kind, agreed to on OK, detaches it.
    void StoreRecord();

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnEditRules();
    afx_msg void OnDeleteRules();
    DECLARE_MESSAGE_MAP()

private:
    void UpdateRuleButtons();
    // Asks before the type change clears the item's attachments; FALSE when the user declines.
    BOOL ConfirmKindChange(const VEquipmentType& chosen);

    VEquipment* m_pItem = nullptr;
    CString m_strName;
    CString m_strDescription;
    BOOL m_bDisabled = FALSE;
    BOOL m_bSingleAttach = TRUE;
    WORD m_wTypeId = 0;
    VRuleSetList m_rules{VRuleSetList::kindOverride};
    // The last thing done to the working rules: edited (the item takes them) or deleted (the
    // item drops its own).
    BOOL m_bRulesChanged = FALSE;
    BOOL m_bRulesDeleted = FALSE;
    // The attachment ids name objects of the old type's kind, so a type of another kind takes
    // them away.
    BOOL m_bDetach = FALSE;

    CComboBox m_type;
    CKiroNoteEdit m_description;
};
