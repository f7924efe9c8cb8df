#include "views/DlgViewRecords.h"

#include "select/DlgSelectRecords.h"

BOOL DlgViewRecords::RunSelector(DlgSelectRecords& selector)
{
    selector.m_pSelectList = m_pSelectGroups;
    selector.m_pReportList = m_pReports;
    selector.m_pValueList = m_pValues;
    selector.m_pSetup = m_pSetup;
    const INT_PTR result = selector.DoModal();
    // Groups made or deleted in the selector stand after Cancel too.
    if (selector.m_bModified)
        m_bModified = TRUE;
    return result == IDOK;
}
