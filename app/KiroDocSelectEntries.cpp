// "&Select training entries...": the training entry selection, which the managers also open
// through their callback.
#include <algorithm>
#include <iterator>

#include "app/CKiroDoc.h"
#include "select/DlgSelectEntries.h"

int CKiroDoc::SelectEntries(CDocument* document, int sportType, BOOL lockSport)
{
    // DocumentOf returns null when the document is not a CKiroDoc, and then the function returns
    // -1 without opening a dialog.
    CKiroDoc* doc = DocumentOf(document, "SelectEntries");
    if (!doc)
        return -1;
    DlgSelectEntries dialog;
    dialog.m_pDoc = doc;
    dialog.m_nSport = sportType;
    dialog.m_bLockSport = lockSport;
    dialog.m_bAndMode = FALSE;
    // The per-sport counts are copied in, and copied back after the dialog whether it ended with
    // OK or Cancel.
    std::copy(std::begin(doc->m_wSelCount), std::end(doc->m_wSelCount), dialog.m_aCounts);
    const int result = (int)dialog.DoModal();
    std::copy(std::begin(dialog.m_aCounts), std::end(dialog.m_aCounts), doc->m_wSelCount);
    // The selection dates and the count pane are refreshed on every return, not only after OK.
    doc->UpdateSelectionDates();
    if (dialog.m_bModified)
        doc->SetModifiedAndRedraw(FALSE);
    doc->UpdateSelectCountPane();
    return result;
}

void CKiroDoc::OnSelectEntries()
{
    // Only OK redraws the views, starting from biking without locking the sport.
    if (SelectEntries(this, VEntry::SportBiking, FALSE) == IDOK)
        UpdateAllViews(nullptr);
}

void CKiroDoc::OnUpdateSelectEntries(CCmdUI* pCmdUI) { pCmdUI->Enable(HasEntries()); }
