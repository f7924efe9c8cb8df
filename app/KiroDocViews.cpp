// The graph views over training entries: "&Yearly...", "&Monthly..." and "Week&day...". A
// selection made inside a view lasts only while it is open: the command's row keeps every
// sport's selection and sets back those the view flags.
#include "app/CKiroDoc.h"
#include "res/ui/KiroResourceIds.h"
#include "views/DlgViewMonthly.h"
#include "views/DlgViewYearly.h"

void CKiroDoc::OnViewYearly()
{
    DlgViewYearly view;
    RunEntryView(ID_VIEW_YEARLY, view);
}

void CKiroDoc::OnViewMonthly()
{
    DlgViewMonthly view;
    RunEntryView(ID_VIEW_MONTHLY, view);
}

void CKiroDoc::OnViewWeekday()
{
    DlgViewMonthly view;
    view.m_bWeekday = TRUE;
    RunEntryView(ID_VIEW_WEEKDAY, view);
}

void CKiroDoc::OnUpdateEntryView(CCmdUI* pCmdUI) { pCmdUI->Enable(HasEntries()); }

void CKiroDoc::RunEntryView(UINT commandId, DlgViewEntries& view)
{
    XCommandRun run;
    RunCommand(commandId, run, [&] {
        view.m_pEntryLists = m_pEntryLists;
        view.m_pEntryOptions = &m_entryOptions;
        view.m_pViewStyles = &m_entryViews;
        view.m_pSelectGroups = &m_entryGroups;
        view.m_pRestoreFlags = m_bRestoreSel;
        view.m_pSetup = &m_setup;
        view.m_pValues = &m_values;
        view.m_pDocument = this;
        view.m_pfnSelectEntries = &CKiroDoc::SelectEntries;
        run.result = view.DoModal();
        run.bModified = view.m_bModified;
    });
}
