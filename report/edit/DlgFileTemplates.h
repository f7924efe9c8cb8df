// "Import/Export report templates": lists the database's templates or those of a loaded template
// file; the user marks templates and exports them to a new file, or loads a file and merges
// marked templates into the database (VTemplateFile does the work). The templates manager opens
// it with the database's template list, value store and settings, and reads the changed flag.
#pragma once

#include <memory>

#include "gui/afxcmn.h"
#include "report/edit/VTemplateFile.h"
#include "report/engine/VReportList.h"
#include "ui/CKiroTickListCtrl.h"
#include "ui/CLabel.h"
#include "ui/CToolTipWnd.h"

class VSetup;
class VValueList;

class DlgFileTemplates : public CDialog {
public:
    DlgFileTemplates();
    ~DlgFileTemplates() override;

    // Set by the caller.
    VReportList* m_pReports = nullptr;
    VValueList* m_pValues = nullptr;
    VSetup* m_pSetup = nullptr;
    // Set to 1 when a merge changed the database's list.
    int* m_pChanged = nullptr;

    // The images of the list's rows.
    enum : int {
        imageUnmarked = CKiroTickListCtrl::imageUnticked,
        imageMarked = CKiroTickListCtrl::imageTicked,
        imageNoMerge = CKiroTickListCtrl::imageNoTick,
    };

    BOOL OnInitDialog() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;

protected:
    afx_msg void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnTicking(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnTicked(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnItemChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnHeaderClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnExport();
    afx_msg void OnImport();
    afx_msg void OnMerge();
    afx_msg void OnDatabase();
    afx_msg void OnSelectAll();
    afx_msg void OnClearSelection();
    DECLARE_MESSAGE_MAP()

private:
    // A loaded file's templates, deleted with the list.
    class XFileList : public VReportList {
    public:
        ~XFileList() override { DeleteAll(); }
    };

    static int CALLBACK CompareTemplates(LPARAM left, LPARAM right, LPARAM info);
    // A file template that the database has under its type and name while names must be unique.
    BOOL CannotMerge(const VReport& report) const;
    int ImageOf(const VReport& report) const;
    void FillList();
    void UpdateStatus();
    void EnableButtons();
    // The list anew from the shown templates, with the count and the buttons.
    void Refresh();
    void ShowDatabase();
    void MarkAll(BYTE mark);
    int CountMarked() const;

    VReportList* m_pShown = nullptr;
    std::unique_ptr<XFileList> m_fileList;
    VTemplateFile::SubreportIds m_merged;
    ListSortInfo m_sort;
    CKiroTickListCtrl m_list;
    CLabel m_status;
    CLabel m_source;
    CToolTipWnd m_tips;
};
