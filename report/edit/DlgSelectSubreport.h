// "Sub-reports": the sub-report templates of one type, which a field of a full report runs. The
// user chooses one for the field, or creates, copies, edits and deletes them; the editor is a
// sheet of the sub-report's general page and its columns. A template that any field names, or
// that a stored full report names, cannot be deleted here.
#pragma once

#include "report/engine/VColumnCatalogue.h"
#include "ui/CKiroManageDialog.h"

class CDocument;
class VReport;
class VReportList;

class DlgSelectSubreport : public CKiroManageDialog {
public:
    explicit DlgSelectSubreport(CWnd* parent = nullptr);

    // Set by the caller.
    int m_nType = 903;
    // The full report being edited (a working copy, not in the list).
    VReport* m_pParent = nullptr;
    VReportList* m_pReportList = nullptr;
    CDocument* m_pDoc = nullptr;
    // The Columns page's table and the kinds its rows are offered with.
    const VCatalogueColumn* m_pColumnDefs = nullptr;
    int m_nKinds = 1;
    // The field's leading text: a sub-report created here starts with it.
    CString m_strLeadingText;
    // In and out: whether the parent applies the sub-report's background colouring rules.
    int m_bUseRules = 0;
    // Set to 1 after an edit ended with OK.
    int* m_pChanged = nullptr;
    // In: the field's template (null for none); out after OK: the chosen template.
    VReport* m_pChosen = nullptr;

    // A new sub-report template of the dialog's type, a copy of the source when given (referenced
    // by no field); null, after a message, for a type without a class.
    VReport* AllocateReport(const VReport* source);
    // The sheet of the template's general page and columns; TRUE for OK. A template in the list
    // is edited on a working copy that it takes over after OK; a new one is edited itself.
    BOOL EditSubreport(VReport& subreport, BOOL newForField);
    // Whether the parent may use the sub-report's background colouring rules, and their sport.
    static BOOL RulesAllowed(int parentType, int subreportType, int* ruleSport);

    BOOL OnInitDialog() override;

protected:
    VBaseList* GetManagedList() const override;
    VBase* NewRecord(const VBase* source) override;
    BOOL RunEditor(VBase& record, BOOL isNew) override;
    CString RowText(const VBase& record, int column) const override;
    int CompareRows(const VBase& first, const VBase& second, int column) const override;
    BOOL IsShown(const VBase& record) const override;
    BOOL ConfirmDelete(VBase& record) override;
    CString DeleteNoun() const override { return "sub-report template"; }
    void OnInserted(VBase& record) override;
    void OnRowDoubleClick(int column) override;
    CString CountText() const override;
    void UpdateButtons() override;
    void OnOK() override;

private:
    // Some stored template's field names the template.
    BOOL IsNamedByStoredField(const VReport& subreport) const;

    // The template being edited as new is a copy (which keeps its source's leading text).
    BOOL m_bCopying = FALSE;
};
