// "User-defined information": the user-defined values that apply to the entry's sport with the
// entry's own value of each. A value is edited in place below the list and checked against its
// definition's limits; a new entry cannot leave the page (nor the sheet be accepted) until its
// required values are given.
#pragma once

#include <memory>
#include <vector>

#include "afx/afx_coll.h"
#include "amsedit/AMSEdit.h"
#include "entryedit/EntryPageIds.h"
#include "gui/afxsheet.h"
#include "ui/CKiroListCtrl.h"

class VUserValRef;
class VUserValue;
class VUserValueList;
class VValueList;

// One row: the definition and the index of the entry's value of it (-1 when it has none).
class XValueRef : public CObject {
public:
    VUserValue* value = nullptr;
    int index = -1;
};

class DlgPageUserValue : public CPropertyPage {
    DECLARE_DYNAMIC(DlgPageUserValue)
public:
    DlgPageUserValue();
    ~DlgPageUserValue() override;

    // Set by the sheet before the run (not owned).
    int m_nSport = 1;
    VUserValueList* m_pDefinitions = nullptr;
    CArray<VUserValRef, const VUserValRef&>* m_pReferences = nullptr;
    BOOL m_bStored = FALSE;          // the entry already has an id
    VValueList* m_pStore = nullptr;
    BOOL* m_pOkAllowed = nullptr;    // the sheet's OK-allowed flag, or null

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnDoubleClick(NMHDR* header, LRESULT* result);
    afx_msg void OnEdit();
    afx_msg void OnUpdate();
    afx_msg void OnCancelEdit();
    afx_msg void OnDelete();
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsListed(const VUserValue& value, int index) const;
    int FindReference(WORD id) const;
    void FillList();
    void UpdateButtons();
    void PrepareField(const VUserValue& value);
    // Counts the required values still missing and shows the count; TRUE when none is.
    BOOL CheckRequired();
    void AllowOk();
    CString ValueText(const XValueRef& row) const;

    CAMSNumericEdit m_value;
    CKiroListCtrl m_list;
    XValueRef* m_pSelected = nullptr;
    BOOL m_bEditing = FALSE;
    std::vector<std::unique_ptr<XValueRef>> m_rows;
};
