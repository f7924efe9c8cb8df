/*
 * Edits the bytes of the caller's CByteArray in a hex edit control. OnInitDialog loads the array's
 * bytes into the control, and OnOK writes the control's bytes back. Neither step touches an array
 * when m_pEscape is null.
 */
#include "report/edit/DlgReportPageEscSequence.h"

#include "report/edit/ReportPageIds.h"

IMPLEMENT_DYNAMIC(DlgReportPageEscSequence, CDialog)

DlgReportPageEscSequence::DlgReportPageEscSequence(CWnd* parent) : CDialog(IDD_REPORT_PAGE_ESCAPE, parent) {}

BOOL DlgReportPageEscSequence::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_help.Attach(this, IDD_REPORT_PAGE_ESCAPE);
    m_bytes.SubclassDlgItem(IDC_ESCAPE_BYTES, this);
    m_bytes.SetLayout(FALSE, TRUE, TRUE, FALSE);
    if (m_pEscape)
        m_bytes.LoadBytes(m_pEscape->GetData(), (int)m_pEscape->GetSize());
    return TRUE;
}

void DlgReportPageEscSequence::OnOK()
{
    if (m_pEscape) {
        const int count = m_bytes.GetByteCount();
        // A count of zero or less empties the array instead of resizing it.
        if (count <= 0) {
            m_pEscape->RemoveAll();
        } else {
            m_pEscape->SetSize(count);
            m_bytes.CopyBytesOut(m_pEscape->GetData(), count);
        }
    }
    CDialog::OnOK();
}
