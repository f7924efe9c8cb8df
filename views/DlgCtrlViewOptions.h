// "View options": the manager of the database's view options. It creates, copies, edits and
// deletes options through the sheet "View options", names the default and the printer option,
// and on OK makes the chosen option the one the calendar shows.
#pragma once

#include "ui/CKiroManageDialog.h"
#include "views/DlgSheetViewOption.h"

class VSetup;
class VViewOption;
class VViewOptionList;

class DlgCtrlViewOptions : public CKiroManageDialog {
public:
    explicit DlgCtrlViewOptions(CWnd* parent = nullptr);

    VViewOptionList* m_pOptions = nullptr;
    // The lists the sheet's pages read (the name check takes m_pOptions).
    ViewOptionContext m_context;

    // Set when an option was added, changed, deleted or given a role, or another one was put in
    // use; the opener marks the database modified after OK and after Cancel alike.
    BOOL IsChanged() const { return IsModified(); }
    // The calendar recomputes its days: another option is in use or an option's fonts changed.
    BOOL IsRedraw() const { return m_bRedraw; }
    VViewOption* GetChosen() const;

    BOOL OnInitDialog() override;

protected:
    VBaseList* GetManagedList() const override;
    VBase* NewRecord(const VBase* source) override;
    BOOL RunEditor(VBase& record, BOOL isNew) override;
    CString RowText(const VBase& record, int column) const override;
    // The list's own order.
    int CompareRows(const VBase&, const VBase&, int) const override { return 0; }
    void TakeEdited(VBase& record, const VBase& copy) override;
    BOOL ConfirmDelete(VBase& record) override;
    void DeleteRecord(VBase& record) override;
    void OnRowDoubleClick(int column) override;
    void UpdateButtons() override;
    void OnOK() override;

    afx_msg void OnDefault();
    afx_msg void OnPrinter();
    DECLARE_MESSAGE_MAP()

private:
    // A role moves to the chosen option; clicking the option that holds it keeps it there.
    void GiveRole(BOOL printer);

    WORD m_wOpeningId = 0;
    BOOL m_bRedraw = FALSE;
};
