// Property sheets and pages, tabbed and in wizard mode. The sheet talks to its pages with the
// PSN_ notifications in the Windows order; a page is created (its OnInitDialog runs) when it is
// first shown, while the sheet is sized to its largest page from the start.
#pragma once

#include <vector>

#include "gui/afxcmn.h"
#include "gui/afxdlg.h"

#define PSH_DEFAULT 0x00000000
#define PSH_PROPTITLE 0x00000001
#define PSH_USEHICON 0x00000002
#define PSH_PROPSHEETPAGE 0x00000008
#define PSH_WIZARD 0x00000020
#define PSH_NOAPPLYNOW 0x00000080
#define PSH_HASHELP 0x00000200
#define PSP_DEFAULT 0x00000000
#define PSP_USETITLE 0x00000008
#define PSP_HASHELP 0x00000020

struct PROPSHEETHEADER {
    DWORD dwSize;
    DWORD dwFlags;
    HWND hwndParent;
    HINSTANCE hInstance;
    LPCSTR pszCaption;
    UINT nPages;
    UINT nStartPage;
};

struct PROPSHEETPAGE {
    DWORD dwSize;
    DWORD dwFlags;
    HINSTANCE hInstance;
    UINT nIDTemplate;
    LPCSTR pszTitle;
    LPARAM lParam;
};

class CPropertySheet;

class CPropertyPage : public CDialog {
    DECLARE_DYNCREATE(CPropertyPage)
public:
    CPropertyPage();
    explicit CPropertyPage(UINT nIDTemplate, UINT nIDCaption = 0);
    ~CPropertyPage() override;

    virtual BOOL OnSetActive();
    virtual BOOL OnKillActive();
    void OnOK() override;
    void OnCancel() override;
    virtual BOOL OnApply();
    virtual void OnReset();
    virtual BOOL OnQueryCancel();
    // 0 = the adjacent page, -1 = stay, a page's template id = go there.
    virtual LRESULT OnWizardBack();
    virtual LRESULT OnWizardNext();
    virtual BOOL OnWizardFinish();

    void SetModified(BOOL bChanged = TRUE);
    void CancelToClose();
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    CString GetCaption() const;

    PROPSHEETPAGE m_psp;
    CString m_strCaption;

protected:
    BOOL OnInitDialog() override;
    BOOL m_bFirstSetActive = TRUE;
    // OnInitDialog answered FALSE: the page put the focus where it wants it.
    BOOL m_bPlacedFocus = FALSE;
    friend class CPropertySheet;
};

class CPropertySheet : public CWnd {
    DECLARE_DYNAMIC(CPropertySheet)
public:
    CPropertySheet();
    explicit CPropertySheet(UINT nIDCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    explicit CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd = nullptr, UINT iSelectPage = 0);
    ~CPropertySheet() override;

    void AddPage(CPropertyPage* pPage);
    void RemovePage(CPropertyPage* pPage);
    void RemovePage(int nPage);
    int GetPageCount() const;
    CPropertyPage* GetPage(int nPage) const;
    int GetPageIndex(CPropertyPage* pPage) const;
    CPropertyPage* GetActivePage() const;
    int GetActiveIndex() const;
    BOOL SetActivePage(int nPage);
    BOOL SetActivePage(CPropertyPage* pPage);
    void SetTitle(LPCTSTR lpszText, UINT nStyle = 0);
    CString GetTitle() const { return m_strCaption; }
    void SetWizardMode();
    void SetWizardButtons(DWORD dwFlags);
    void SetFinishText(LPCTSTR lpszText);
    BOOL PressButton(int nButton);
    void EnableStackedTabs(BOOL bStacked);
    CTabCtrl* GetTabControl() const;
    void EndDialog(int nEndID);

    virtual INT_PTR DoModal();
    virtual BOOL OnInitDialog();
    // The sheet's keys come before the page's controls see them: Ctrl+Tab and Ctrl+Page Down
    // show the next page, Ctrl+Shift+Tab and Ctrl+Page Up the previous one.
    BOOL PreTranslateMessage(MSG* pMsg) override;
    BOOL IsWizard() const { return (m_psh.dwFlags & PSH_WIZARD) != 0; }
    // The wizard buttons as the last PSM_SETWIZBUTTONS set them.
    DWORD GetWizardButtons() const { return m_dwWizButtons; }
    BOOL HasEnded() const { return m_bEnded; }

    PROPSHEETHEADER m_psh;

    DECLARE_MESSAGE_MAP()

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void CommonConstruct(CWnd* pParentWnd, UINT iSelectPage);
    BOOL CreateSheetWindow();
    void DestroySheetWindow();
    // Creates a page on its first activation.
    BOOL EnsurePageCreated(int index);
    LRESULT NotifyPage(CPropertyPage* page, UINT code);
    // Leaves the current page (PSN_KILLACTIVE) and shows another (PSN_SETACTIVE); FALSE when one
    // of them refused. With wrap, a refusing page passes the turn on in the direction, round the
    // ends.
    BOOL ChangePage(int newIndex, int direction, bool wrap = false);
    BOOL ShowPage(int index);
    // Gives the page area the size of the largest page, once, before the sheet shows.
    void SizeForLargestPage();
    // Widens the shown sheet, within its work area, for a page it cannot show whole.
    void GrowForPage(int index);
    // The focus on a page that was just shown: its first tab stop, or where the page put it when
    // it was created. On a change of page the tab row keeps the focus when it has it.
    void FocusPage(int index, bool keepTabRow);
    void OnOkButton(bool closeAfterwards);
    void OnCancelButton();
    void OnWizardStep(int direction);
    void OnFinishButton();
    void OnHelpButton();
    void UpdateButtons();

    std::vector<CPropertyPage*> m_pages;
    CString m_strCaption;
    CWnd* m_pParentWnd = nullptr;
    int m_nCurPage = -1;
    DWORD m_dwWizButtons = PSWIZB_BACK | PSWIZB_NEXT;
    CString m_strFinishText;
    BOOL m_bModified = FALSE;
    BOOL m_bEnded = FALSE;
    friend class CPropertyPage;
};
