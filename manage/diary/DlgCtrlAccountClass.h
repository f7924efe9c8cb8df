// "Account classes": the manager of the categories that account records are filed under. Its
// opener (the document's "Account c&lasses..." or the account records manager's "C&lasses...")
// hands it the class list, the account list, the settings, the value store and an array that
// receives the id of every class deleted here, runs it and reads the modified flag afterwards.
// A class is active (offered for new records) while its selection flag is set: "Ac&tive" and the
// Space key switch it. A class that account records use, selected or not, cannot be deleted.
#pragma once

#include <unordered_map>

#include "ui/CKiroManageDialog.h"

class VAccountClass;
class VAccountClassList;
class VAccountList;

class DlgCtrlAccountClass : public CKiroManageDialog {
public:
    explicit DlgCtrlAccountClass(CWnd* parent = nullptr);

    // ---- inputs, borrowed for the run (the settings, value store and deleted ids are the base's)
    VAccountClassList* m_pClasses = nullptr;
    VAccountList* m_pAccounts = nullptr;

    // The name editor on the class; TRUE when the class took the edited name and description.
    BOOL EditClass(VAccountClass& accountClass);
    // The number of account records of the class as counted when the dialog opened (0 for a
    // class made since).
    int ReferenceCount(const VBase& accountClass) const;

    BOOL OnInitDialog() override;

protected:
    VBaseList* GetManagedList() const override;
    VBase* NewRecord(const VBase* source) override;
    BOOL RunEditor(VBase& record, BOOL isNew) override;
    CString RowText(const VBase& record, int column) const override;
    int CompareRows(const VBase& first, const VBase& second, int column) const override;
    int RowImage(const VBase& record) const override;
    CString DeleteNoun() const override { return "account class"; }
    BOOL ConfirmDelete(VBase& record) override;
    BOOL IsRecordEnabled(const VBase& record) const override;
    void SetRecordEnabled(VBase& record, BOOL enabled) override;
    CString CountText() const override;
    void UpdateButtons() override;
    void OnListKey(WORD key) override;

    afx_msg void OnActive();
    DECLARE_MESSAGE_MAP()

private:
    static const ManageSetup& ManagerSetup();

    // Counted once per opening; never stored.
    std::unordered_map<WORD, int> m_references;
};
