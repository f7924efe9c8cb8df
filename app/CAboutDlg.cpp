#include "app/CAboutDlg.h"

#include "res/ui/KiroResourceIds.h"

namespace about_detail {

constexpr int kReleaseDay = 21, kReleaseMonth = 6, kReleaseYear = 2018;
// The copyright text holds the year's place as "????".
constexpr int kYearDigits = 4;

} // namespace about_detail

using namespace about_detail;

CAboutDlg::CAboutDlg() : CDialog(IDD_ABOUTBOX), m_dateRelease(kReleaseDay, kReleaseMonth, kReleaseYear) {}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();

    CString format, text;
    GetDlgItemText(IDC_ABOUT_VERSION, format);
    // The control's resource text is the format string, and its placeholders take the minor and
    // build numbers.
    text.Format(format, kVersionMinor, kVersionBuild);
    SetDlgItemText(IDC_ABOUT_VERSION, text);

    SetDlgItemText(IDC_ABOUT_RELEASED, "Released " + m_dateRelease.Format("%d. %B %Y"));

    GetDlgItemText(IDC_ABOUT_COPYRIGHT, text);
    int place = text.Find('?');
    if (place >= 0) {
        CString year;
        year.Format("%4.4d", m_dateRelease.GetYear());
        // Replaces the four characters from the first '?' with the year padded to four digits, so
        // 987 becomes "0987".
        text = text.Left(place) + year + text.Mid(place + kYearDigits);
        SetDlgItemText(IDC_ABOUT_COPYRIGHT, text);
    }
    return TRUE;
}
