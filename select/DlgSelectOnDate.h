// "Select on date": a range of days between two date pickers, with buttons that copy one date
// into the other picker. The members are the initial values and the results; the dialog touches
// no record.
#pragma once

#include "core/VDate.h"
#include "gui/afxctrl.h"
#include "select/SelectOnDateIds.h"
#include "ui/CKiroDialog.h"
#include "ui/CToolTipWnd.h"
#include "ui/KiroDateTimeCtrl.h"

class DlgSelectOnDate : public CKiroDialog {
    DECLARE_DYNAMIC(DlgSelectOnDate)
public:
    explicit DlgSelectOnDate(CWnd* parent = nullptr);

    LPCTSTR m_pszCaption = nullptr;                    // replaces the template's caption
    int m_nDateFormat = KiroDateTimeCtrl::PartsAll;    // the parts both pickers show
    VDate m_dateFrom = VDate(1, 1, 1800);              // up to 1900: the picker keeps today
    VDate m_dateTo = VDate::Today();

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL PreTranslateMessage(MSG* pMsg) override;
    void OnOK() override;
    afx_msg void OnCopyUp();
    afx_msg void OnCopyDown();
    DECLARE_MESSAGE_MAP()

private:
    KiroDateTimeCtrl m_from, m_to;
    CBitmapButton m_up, m_down;
    CToolTipWnd m_balloon;
};
