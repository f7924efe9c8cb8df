// The default template (type 900) and what it hands on: "Default report template settings" edits
// it, "Apply default" chooses which of its settings go onto the marked templates
// (ApplyReportDefaults does the copying), and "Report template info: " shows a template's
// history.
#pragma once

#include "ui/CKiroDialog.h"
#include "report/edit/ReportLayoutEdits.h"

class CDocument;
class VReport;
class VReportList;
class VSetup;
class VValueList;

// The groups of the default template's settings that "&Apply defaults..." copies.
struct ReportDefaultChoice {
    BOOL header = FALSE;     // flags 5, 6 and 12
    BOOL layout = FALSE;     // lines per page, top margin, line length, left margin
    BOOL defaults = FALSE;   // flags 0 and 1
    BOOL sortOrder = FALSE;  // flag 7
    BOOL html = FALSE;       // the HTML page settings
};

// Copies the chosen settings onto every marked template of the list that is not the default
// template and has the default's style (HTML and continuous flags alike); returns how many
// templates took them. Templates of another style are passed over.
int ApplyReportDefaults(const VReport& defaults, const ReportDefaultChoice& choice, VReportList& templates);

// "Paged", "Continuous", "HTML" by the template's flags (delimited counts as paged here).
LPCTSTR ReportStyleName(const VReport& report);

class DlgDefaultReport : public CDialog {
    DECLARE_DYNAMIC(DlgDefaultReport)
public:
    explicit DlgDefaultReport(CWnd* parent = nullptr);

    // The working template of type 900 (borrowed); the dialog changes it, the caller keeps or
    // deletes it.
    VReport* m_pReport = nullptr;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnStyleChanged();
    afx_msg void OnHtmlSetup();
    afx_msg void OnPageEscape();
    afx_msg void OnHelpButton();
    DECLARE_MESSAGE_MAP()

private:
    void EnableByStyle();

    CComboBox m_style;
    ReportLayoutEdits m_layout;
};

class DlgApplyReportDefaults : public CDialog {
    DECLARE_DYNAMIC(DlgApplyReportDefaults)
public:
    explicit DlgApplyReportDefaults(CWnd* parent = nullptr);

    // In: the default template (borrowed). Out: the boxes ticked.
    const VReport* m_pDefault = nullptr;
    ReportDefaultChoice m_choice;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnChoiceChanged(UINT id);
    DECLARE_MESSAGE_MAP()
};

class DlgReportInfo : public CDialog {
    DECLARE_DYNAMIC(DlgReportInfo)
public:
    explicit DlgReportInfo(CWnd* parent = nullptr);

    // Set by the caller (borrowed).
    const VReport* m_pReport = nullptr;
    const VSetup* m_pSetup = nullptr;

    BOOL OnInitDialog() override;
};
