// "Group report": the first page of a group report template. Its name, whether the batch stops at
// the first failing report, the index file, and how each report's file is named: by the name last
// used with its template, or from a pattern with one number in it.
#pragma once

#include "ui/CKiroDialog.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CToolTipWnd.h"

class VGroupReport;
class VReportList;

class DlgPageReportGroup : public CKiroPropertyPage {
    DECLARE_DYNCREATE(DlgPageReportGroup)
public:
    DlgPageReportGroup();

    // Set by the sheet before it opens (borrowed).
    VGroupReport* m_pReport = nullptr;
    VReportList* m_pReportList = nullptr;

    // 0 when the file-name pattern is accepted, else the number of the rule that refuses it: 1
    // for two numbers, 5 to 9 for the first of those rules that matches (a second conversion, a
    // leading or trailing slash or backslash, a drive, a conversion other than a number), 10
    // when none does. A pattern the group run could not use is never accepted.
    static int CheckPattern(const CString& pattern);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL PreTranslateMessage(MSG* pMsg) override;

protected:
    afx_msg void OnChoiceChanged();
    DECLARE_MESSAGE_MAP()

private:
    void ApplyEnableRules();

    CKiroHelpButton m_help;
    CToolTipWnd m_tip;
};
