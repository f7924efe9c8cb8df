// "General" of the sub-report sheet: the sub-report template's name, the leading text its parent
// writes above it with its alignment and style, the blank lines, the indent, the notes and the
// background colouring rules where its parent may use them.
#pragma once

#include "ui/CKiroDialog.h"
#include "ui/CKiroHelpButton.h"

class CDocument;
class VColumnReport;
class VReportSubdata;

class DlgPageReportSubreport : public CKiroPropertyPage {
public:
    DlgPageReportSubreport();

    // Set by the sheet.
    CDocument* m_pDoc = nullptr;
    VColumnReport* m_pReport = nullptr;
    VReportSubdata* m_pSubdata = nullptr;
    int m_nMaxIndent = 4;
    int m_nRuleSport = 0;
    BOOL m_bRulesAllowed = FALSE;
    // In and out: the parent applies the sub-report's background colouring rules.
    BOOL m_bUseRules = FALSE;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    afx_msg void OnTextChange();
    afx_msg void OnNoRulesClicked();
    afx_msg void OnRules();
    afx_msg void OnDeleteRules();
    DECLARE_MESSAGE_MAP()

private:
    BOOL IsHtml() const;
    void UpdateRuleButtons();
    void UpdateTextControls();

    CKiroHelpButton m_help;
};
