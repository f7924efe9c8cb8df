// The "Database Wizard" of a new database: an empty database, one set up step by step, or an
// import of a 3.x database. The pages only fill the answers the document gives them; the
// document acts on them after "Finish".
#pragma once

#include <array>

#include "gui/afxwin.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroPropertySheet.h"

class DlgSheetDatabaseWizard : public CKiroPropertySheet {
public:
    explicit DlgSheetDatabaseWizard(LPCTSTR caption, CWnd* parent = nullptr, UINT firstPage = 0);

    // Whether the sheet shows a Help button (set before DoModal).
    void SetHelp(BOOL help);

    BOOL OnInitDialog() override;

protected:
    afx_msg void OnHelp();
    DECLARE_MESSAGE_MAP()

private:
    BOOL m_bInitialised = FALSE;
    BOOL m_bHelp = FALSE;
    CFont m_fontTab;
};

// The first page: what to do.
class DlgPageDocwizNew : public CKiroPropertyPage {
public:
    DlgPageDocwizNew();

    // 0 an empty database, 1 the setup wizard, 2 an import of a 3.x database.
    int* m_pChoice = nullptr;

    BOOL OnSetActive() override;

protected:
    afx_msg void OnChoose();
    DECLARE_MESSAGE_MAP()

private:
    // Next for the setup wizard; the other choices end here.
    void ShowButtons();
};

// A yes-or-no question with its explanation (database integrity, backup mode).
class DlgPageDocwizSetting : public CKiroPropertyPage {
public:
    DlgPageDocwizSetting();

    // The explanation's string id and the answer (1 yes, 0 no).
    UINT m_nTextId = 0;
    int* m_pAnswer = nullptr;
    int m_nWizardButtons = PSWIZB_BACK | PSWIZB_NEXT;

    BOOL OnSetActive() override;

protected:
    afx_msg void OnYes();
    afx_msg void OnNo();
    DECLARE_MESSAGE_MAP()
};

// The last page: the units and the default records of the new database (1 yes, 0 no each).
class DlgPageDocwizGeneral : public CKiroPropertyPage {
public:
    DlgPageDocwizGeneral();

    int* m_pMetric = nullptr;
    int* m_pRatings = nullptr;
    int* m_pMaintTypes = nullptr;
    int* m_pAccountClasses = nullptr;
    int* m_pStdReports = nullptr;
    int* m_pKiro3Reports = nullptr;

    BOOL OnSetActive() override;

protected:
    afx_msg void OnClickUnits();
    afx_msg void OnClickCheck();
    DECLARE_MESSAGE_MAP()

private:
    struct XCheck {
        UINT id;
        int* value;
    };
    std::array<XCheck, 5> Checks() const;
};
