/*
 * Asks for a day range in two date pickers and returns it in m_dateFrom and m_dateTo only when OK
 * is pressed with From not after To. OnInitDialog puts the bitmap copy buttons and their balloon
 * tips in place, applies the caption and display format, and loads the initial dates.
 * PreTranslateMessage passes each message to the balloon first so the tips can show.
 */
#include "select/DlgSelectOnDate.h"

#include "core/KiroServices.h"
#include "ui/UiStringIds.h"

IMPLEMENT_DYNAMIC(DlgSelectOnDate, CKiroDialog)

BEGIN_MESSAGE_MAP(DlgSelectOnDate, CKiroDialog)
    ON_BN_CLICKED(IDC_DATE_COPY_UP, OnCopyUp)
    ON_BN_CLICKED(IDC_DATE_COPY_DOWN, OnCopyDown)
END_MESSAGE_MAP()

namespace select_on_date_detail {

// From dates up to this year stand for "no lower limit given": the picker keeps its own date.
constexpr int kLastUnsetYear = 1900;

} // namespace select_on_date_detail

using namespace select_on_date_detail;

DlgSelectOnDate::DlgSelectOnDate(CWnd* parent) : CKiroDialog(IDD_SELECT_ON_DATE, parent) {}

void DlgSelectOnDate::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_DATE_FROM, m_from);
    DDX_Control(pDX, IDC_DATE_TO, m_to);
}

BOOL DlgSelectOnDate::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    m_up.LoadBitmaps(IDB_DATE_UP, IDB_DATE_UP_PRESSED);
    m_up.SubclassDlgItem(IDC_DATE_COPY_UP, this);
    m_up.SizeToContent();
    m_down.LoadBitmaps(IDB_DATE_DOWN, IDB_DATE_DOWN_PRESSED);
    m_down.SubclassDlgItem(IDC_DATE_COPY_DOWN, this);
    m_down.SizeToContent();
    m_balloon.Create(this);
    m_balloon.AddTool(&m_up, "Copy the date in the \"From\" to the \"To\"");
    m_balloon.AddTool(&m_down, "Copy the date in the \"To\" to the \"From\"");
    if (m_pszCaption)
        SetWindowText(m_pszCaption);
    m_from.SetDisplayFormat(m_nDateFormat);
    m_to.SetDisplayFormat(m_nDateFormat);
    // With the default of 1 Jan 1800, the From picker keeps the date it already holds; a From date
    // in 1901 or later is loaded.
    if (m_dateFrom.GetYear() > kLastUnsetYear)
        m_from.SetDate(m_dateFrom);
    m_to.SetDate(m_dateTo);
    return TRUE;
}

BOOL DlgSelectOnDate::PreTranslateMessage(MSG* pMsg)
{
    m_balloon.RelayEvent(pMsg);
    return CKiroDialog::PreTranslateMessage(pMsg);
}

void DlgSelectOnDate::OnCopyUp() { m_from.SetDate(VDate(m_to.GetDate())); }

void DlgSelectOnDate::OnCopyDown() { m_to.SetDate(VDate(m_from.GetDate())); }

void DlgSelectOnDate::OnOK()
{
    const VDate from(m_from.GetDate());
    const VDate to(m_to.GetDate());
    // An inverted range keeps the dialog open and leaves both result members unchanged; equal
    // dates pass and select a single day.
    if (from > to) {
        KiroApp().MessageBox1(IDS_DATE_MISMATCH, "", MB_ICONINFORMATION);
        FocusItem(IDC_DATE_FROM);
        return;
    }
    m_dateFrom = from;
    m_dateTo = to;
    // EndDialog is called directly instead of the base OnOK, so no data exchange runs over the
    // pickers after the results are stored.
    EndDialog(IDOK);
}
