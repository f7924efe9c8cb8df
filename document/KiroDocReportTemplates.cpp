// "&Report templates...": the templates manager with the template editor, and the choice of one
// text that the manager asks of the document.
#include "document/CKiroDoc.h"
#include "report/edit/DlgCtrlReportTemplates.h"
#include "res/ui/KiroResourceIds.h"
#include "select/DlgSelectOnString.h"

void CKiroDoc::OnManageReportTemplates()
{
    DlgCtrlReportTemplates dialog;
    XCommandRun run;
    RunCommand(ID_MANAGE_REPORT_TEMPLATES, run, [&] {
        dialog.m_pDoc = this;
        dialog.m_pfnCreateReport = &CKiroDoc::OnCreateReportFromTemplate;
        run.result = dialog.DoModal();
        run.bModified = dialog.m_bModified;
    });
}

int CKiroDoc::SelectOnStrings(CDocument* document, const char* const* texts, LPCTSTR caption)
{
    if (!DocumentOf(document, "SelectOnStrings"))
        return -1;
    DlgSelectOnString dialog;
    dialog.m_ppStrings = texts;
    dialog.m_pszName = caption;
    dialog.m_bSelectOnPrefix = FALSE;
    if (dialog.DoModal() != IDOK || dialog.m_nCount < 1)
        return -1;
    return dialog.m_pIndexes[0];
}
