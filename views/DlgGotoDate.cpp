#include "views/DlgGotoDate.h"

#include "views/GotoDateIds.h"

IMPLEMENT_DYNAMIC(DlgGotoDate, CDialog)

DlgGotoDate::DlgGotoDate(CWnd* parent) : CDialog(IDD_GOTO_DATE, parent) {}

void DlgGotoDate::DoDataExchange(CDataExchange* pDX)
{
    CDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_GOTO_DATE_PICKER, m_picker);
}

BOOL DlgGotoDate::OnInitDialog()
{
    CDialog::OnInitDialog();
    m_picker.SetDisplayFormat(KiroDateTimeCtrl::PartsAll);
    // SetRange refuses a span that does not end after it starts.
    m_picker.SetRange(m_firstDate, m_lastDate);
    // The picker refuses a date outside its span; a view date beyond the data starts at the
    // nearer end of it instead.
    VDate shown = m_date;
    if (m_firstDate < m_lastDate)
        shown = shown < m_firstDate ? m_firstDate : (m_lastDate < shown ? m_lastDate : shown);
    m_picker.SetDate(shown);
    return TRUE;
}

void DlgGotoDate::OnOK()
{
    m_date = VDate(m_picker.GetDate());
    CDialog::OnOK();
}
