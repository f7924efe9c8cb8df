// "HTML page setup": the page look of an HTML report (text and background colour or picture, and
// the fonts the page asks for, in order) and, for the templates that colour their rows, the
// template's formatting rules. The dialog works on copies: the caller copies the settings and
// the rules in, and after OK takes back what the dialog holds (see TakeRules); Cancel leaves the
// template as it was.
#pragma once

#include <memory>

#include "report/engine/VHtmlBody.h"
#include "ui/CComboColorPicker.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroListCtrl.h"

class CDocument;
class VRuleSetList;

class DlgHtmlSetup : public CKiroDialog {
    DECLARE_DYNAMIC(DlgHtmlSetup)
public:
    // The rule policy editor on a rule list: 1 changed, 0 not, -1 no editor for the document.
    using EditRulesCallback = int (*)(CDocument* document, VRuleSetList* rules, int kind, int presetSport,
                                      LPCTSTR captionSuffix);

    explicit DlgHtmlSetup(CWnd* parent = nullptr);
    ~DlgHtmlSetup() override;

    // ---- in, set before the run
    VHtmlBody m_body;                          // in and out
    const VHtmlBody* m_pDefault = nullptr;     // the default template's; offers "&Use default setting"
    CDocument* m_pDoc = nullptr;
    EditRulesCallback m_pEditRules = nullptr;
    BOOL m_bRulesAllowed = FALSE;
    int m_nRuleSport = 0;                      // the sport of new rule sets
    // ---- in and out: "&Show HTML formatting info in report" (template flag 20)
    BOOL m_bShowInfo = FALSE;
    // ---- out
    BOOL m_bRulesChanged = FALSE;

    // The dialog edits a copy of the template's rule list (null: none).
    void SetRules(const VRuleSetList* rules);
    const VRuleSetList* GetRules() const { return m_pRules.get(); }
    // After OK: the rule list the template is to have (null: none); the caller owns it.
    VRuleSetList* TakeRules() { return m_pRules.release(); }

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    afx_msg void OnBackgroundKind();
    afx_msg void OnBrowse();
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnAddFont();
    afx_msg void OnDeleteFont();
    afx_msg void OnMoveUp();
    afx_msg void OnMoveDown();
    afx_msg void OnUseDefault();
    afx_msg void OnRules();
    afx_msg void OnDeleteRules();
    DECLARE_MESSAGE_MAP()

private:
    void ShowSettings();
    void EnableBackground();
    void FillFonts();
    void UpdateButtons();
    void MoveFont(int step);
    BOOL HasFontOfKind(BYTE kind) const;
    // Asks 20148 for the missing pitch; FALSE when the user keeps the dialog open.
    BOOL ConfirmPitch(BYTE kind, LPCTSTR name) const;

    std::unique_ptr<VRuleSetList> m_pRules;
    int m_nSelected = -1;
    CComboColorPicker m_textColor;
    CComboColorPicker m_backColor;
    CKiroListCtrl m_fonts;
    CKiroHelpButton m_help;
};
