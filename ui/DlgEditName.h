// The name editor: the name and description of a record that has nothing else, such as a
// sub-folder of the report templates. The caller names the kind of record, sets the texts and
// reads them back after OK; the dialog changes no record itself.
#pragma once

#include "ui/CKiroDialog.h"
#include "ui/CKiroNoteEdit.h"

enum : UINT {
    IDD_EDIT_NAME = 304,
    IDC_EDIT_NAME_LABEL = 1000,
    IDC_EDIT_NAME_NAME = 1110,
    IDC_EDIT_NAME_DESCRIPTION = 1154,
};

class DlgEditName : public CKiroDialog {
public:
    explicit DlgEditName(CWnd* parent = nullptr);

    // In and out.
    CString m_strName;
    CString m_strDescription;
    // The kind of record, as the label shows it ("Report sub-folder").
    CString m_strKind;
    // Ask before an empty description is kept.
    BOOL m_bWarnEmptyDescription = TRUE;

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    CKiroNoteEdit m_description;
};
