/*
 * Edits a report template's notes text and the three flags that decide whether the report writes
 * the notes, whether before or after the report, and whether with separating rules. OnInitDialog
 * sets the check boxes from the flags once. OnSetActive reloads the text each time the page shows,
 * and edits keep m_strNotes current. OnKillActive writes the text and the flags back.
 * ApplyNotesRule runs after each of these changes so the options follow the text and the include
 * box.
 */
#include "report/edit/DlgPageReportNotes.h"

#include "report/edit/ReportPageIds.h"
#include "report/engine/VReport.h"

IMPLEMENT_DYNCREATE(DlgPageReportNotes, CKiroPropertyPage)

BEGIN_MESSAGE_MAP(DlgPageReportNotes, CKiroPropertyPage)
    ON_EN_CHANGE(IDC_NOTES_EDIT, OnNotesChanged)
    ON_BN_CLICKED(IDC_NOTES_INCLUDE, OnInclude)
END_MESSAGE_MAP()

DlgPageReportNotes::DlgPageReportNotes() : CKiroPropertyPage(IDD_REPORT_PAGE_NOTES) {}

void DlgPageReportNotes::DoDataExchange(CDataExchange* pDX)
{
    CKiroPropertyPage::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_NOTES_EDIT, m_notes);
}

BOOL DlgPageReportNotes::OnInitDialog()
{
    CKiroPropertyPage::OnInitDialog();
    m_notes.SetNoteFont();
    m_help.Attach(this, GetTemplateId());
    // OnNotesChanged ignores change notifications from the edit that arrive before this point,
    // such as during the font change above.
    m_bReady = TRUE;
    if (!m_pReport)
        return TRUE;
    CheckDlgButton(IDC_NOTES_SEPARATE, m_pReport->IsFlagSet(VReport::flagNotesRules));
    // Notes left out of the report still offer "before" as the place to put them.
    const BOOL included = m_pReport->IsFlagSet(VReport::flagNotes);
    CheckDlgButton(IDC_NOTES_INCLUDE, included);
    const BOOL before = !included || m_pReport->IsFlagSet(VReport::flagNotesBefore);
    CheckRadioButton(IDC_NOTES_BEFORE, IDC_NOTES_AFTER, before ? IDC_NOTES_BEFORE : IDC_NOTES_AFTER);
    return TRUE;
}

BOOL DlgPageReportNotes::OnSetActive()
{
    CKiroPropertyPage::OnSetActive();
    if (!m_pReport)
        return TRUE;
    // The text is read from the report on every activation, not only at creation, so the edit
    // shows what the report holds when the page comes back.
    m_strNotes = m_pReport->GetNotes();
    m_notes.SetWindowText(m_strNotes);
    ApplyNotesRule();
    // Puts the caret at the start with nothing selected, instead of leaving the whole text
    // selected.
    m_notes.SetSel(0, 0);
    return TRUE;
}

void DlgPageReportNotes::ApplyNotesRule()
{
    const BOOL hasNotes = !m_strNotes.IsEmpty();
    GetDlgItem(IDC_NOTES_INCLUDE)->EnableWindow(hasNotes);
    // Either an unchecked or a disabled include box leaves the three options disabled; e.g. empty
    // text disables the box and the options even while the box stays checked.
    const BOOL include = hasNotes && IsDlgButtonChecked(IDC_NOTES_INCLUDE);
    for (UINT id : {IDC_NOTES_BEFORE, IDC_NOTES_AFTER, IDC_NOTES_SEPARATE})
        GetDlgItem(id)->EnableWindow(include);
}

void DlgPageReportNotes::OnNotesChanged()
{
    if (!m_bReady)
        return;
    m_notes.GetWindowText(m_strNotes);
    ApplyNotesRule();
}

void DlgPageReportNotes::OnInclude() { ApplyNotesRule(); }

BOOL DlgPageReportNotes::OnKillActive()
{
    if (!CKiroPropertyPage::OnKillActive())
        return FALSE;
    if (!m_pReport)
        return TRUE;
    m_pReport->SetNotes(m_strNotes);
    if (IsDlgButtonChecked(IDC_NOTES_INCLUDE)) {
        m_pReport->SetFlag(VReport::flagNotes, TRUE);
        // flagNotesBefore is only written while notes are included.
        m_pReport->SetFlag(VReport::flagNotesBefore, IsDlgButtonChecked(IDC_NOTES_BEFORE));
    } else {
        // The position stays as it was for when the notes are included again.
        m_pReport->SetFlag(VReport::flagNotes, FALSE);
    }
    // The rules flag is saved from its box whether or not notes are included.
    m_pReport->SetFlag(VReport::flagNotesRules, IsDlgButtonChecked(IDC_NOTES_SEPARATE));
    return TRUE;
}
