// "Default report file extensions": the extension the report creation appends to a new report
// file of each output kind (paged, continuous, HTML, delimited). The dialog edits a copy and
// writes the four back into the caller's settings on OK; an extension is letters, digits and
// underscores, typed after "&Edit" and taken by "&Update", and OK waits until it is taken.
#pragma once

#include "afx/afx_coll.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroListCtrl.h"

class VSetup;

class DlgReportFileExtensions : public CKiroDialog {
public:
    static constexpr int kOutputKinds = 4;

    DlgReportFileExtensions();

    // Set by the caller.
    VSetup* m_pSetup = nullptr;

    BOOL OnInitDialog() override;
    void OnOK() override;

    // TRUE when the text may be a file extension; logs and accepts when the pattern itself fails.
    static BOOL IsValidExtension(LPCTSTR text);

protected:
    afx_msg void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnEdit();
    afx_msg void OnHelpButton();
    DECLARE_MESSAGE_MAP()

private:
    void FillList();
    void EnableButtons();
    void BeginEdit();
    void EndEdit();

    CKiroListCtrl m_list;
    CStringArray m_extensions;
    int m_nSelected = -1;
    BOOL m_bEditing = FALSE;
};
