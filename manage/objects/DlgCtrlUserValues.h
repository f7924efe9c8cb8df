// "User-defined variables": the definitions of the user-defined values, created, copied, edited
// and deleted through the value editor, and where an entry uses one. A value that entries use
// cannot be deleted. The selection, the sort and the show-disabled filter are kept under key
// 1040 however the dialog ends.
#pragma once

#include <vector>

#include "ui/CKiroManageDialog.h"

class CKiroDoc;
class VEntryList;
class VSelectList;
class VUserValue;
class VUserValueList;

class DlgCtrlUserValues : public CKiroManageDialog {
    DECLARE_DYNAMIC(DlgCtrlUserValues)
public:
    static constexpr WORD kStoreKey = 1040;
    static constexpr WORD kShowDisabledItem = 10;
    static constexpr int kUserSports = 9;

    explicit DlgCtrlUserValues(CWnd* parent = nullptr);

    // The document's values, entry lists, value store, select groups, settings, sport names and
    // the pictures of its user sports (-1 for a free slot).
    void SetDocument(CKiroDoc* doc);

    // TRUE once the where-used "Select" changed which entries are selected.
    BOOL IsSelectionChanged() const { return m_bSelectionChanged; }

    // The editor on the value; TRUE after OK.
    BOOL EditValue(VUserValue& value);

    BOOL OnInitDialog() override;

protected:
    VBaseList* GetManagedList() const override;
    VBase* NewRecord(const VBase* source) override;
    BOOL RunEditor(VBase& record, BOOL) override { return EditValue(ValueOf(record)); }
    CString RowText(const VBase& record, int column) const override;
    int CompareRows(const VBase& first, const VBase& second, int column) const override;
    BOOL IsSortable(int column) const override;
    BOOL IsShown(const VBase& record) const override;
    int RowImage(const VBase& record) const override;
    BOOL ConfirmDelete(VBase& record) override;
    CString DeleteNoun() const override { return "user-defined information"; }
    void OnInserted(VBase& record) override;
    void UpdateButtons() override;
    void SaveState() override;

    afx_msg void OnWhereUsed();
    afx_msg void OnShowDisabled();
    DECLARE_MESSAGE_MAP()

private:
    static VUserValue& ValueOf(VBase& record);
    static const VUserValue& ValueOf(const VBase& record);

    VUserValueList* m_pUserValues = nullptr;
    VEntryList* const* m_pEntryLists = nullptr;
    VSelectList* m_pGroups = nullptr;
    std::vector<CString> m_sportNames;
    int m_sportIcons[kUserSports] = {};
    BOOL m_bShowDisabled = TRUE;
    BOOL m_bSelectionChanged = FALSE;
    // The record Create made, which becomes the selection once the list takes it.
    const VBase* m_pCreated = nullptr;
};
