// "Report": the first page of the template editor for every report type but the group report. It
// edits what every template shares: the name, the output style (paged, continuous, HTML or
// delimited text), the page layout, the header lines, the output options, the sort order, the
// select group that chooses the entries or records, the sub-folder in the template tree and the
// template's own measuring units, and opens the dialogs behind them.
#pragma once

#include "report/edit/DlgHtmlSetup.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroHelpButton.h"
#include "report/edit/ReportLayoutEdits.h"
#include "ui/TreeCombo.h"

class CDocument;
class VColumnReport;
class VReport;
class VReportList;
class VSelectList;

class DlgPageReportFile : public CKiroPropertyPage {
    DECLARE_DYNCREATE(DlgPageReportFile)
public:
    // The output styles in the order of the style box.
    enum Style : int { stylePaged = 0, styleContinuous = 1, styleHtml = 2, styleDelimited = 3 };
    // The select group dialog for a new group: TRUE after OK with its name, notes and whether the
    // user made it rule-based.
    using NewSelectGroupCallback = BOOL (*)(CDocument* document, BOOL allowRules, CString& name, CString& notes,
                                            BOOL& ruleBased);

    DlgPageReportFile();

    // ---- in, set by the sheet before it opens (borrowed)
    CDocument* m_pDoc = nullptr;             // the sorting and information buttons need the program's document
    VReport* m_pReport = nullptr;
    VReportList* m_pReportList = nullptr;
    // The entry select groups, or the record groups for the record report types.
    VSelectList* m_pSelectList = nullptr;
    int m_nSport = 0;                        // 1 to 14, 0 when the type has none
    BOOL m_bMinAvgMax = FALSE;
    BOOL m_bSortOrder = FALSE;
    int* m_pSelectListChanged = nullptr;     // set to 1 when a group was added
    // The dialogs of the selection folder, reached through the document's services.
    NewSelectGroupCallback m_pNewSelectGroup;
    DlgHtmlSetup::EditRulesCallback m_pEditRules;

    // Continuous, else HTML, else delimited, else paged.
    static int StyleOf(const VReport& report);
    // Delimited text is offered to the short entry reports and to a template that has it already.
    static BOOL OffersDelimited(const VReport& report);

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnStyleChanged();
    afx_msg void OnSortKind(UINT id);
    afx_msg void OnSorting();
    afx_msg void OnNewSelectGroup();
    afx_msg void OnIncludeAll();
    afx_msg void OnHtmlSetup();
    afx_msg void OnPageEscape();
    afx_msg void OnUnits();
    afx_msg void OnInfo();
    DECLARE_MESSAGE_MAP()

private:
    // The template as a table that is not a full report (its separator and leading header), or null.
    VColumnReport* PlainColumnReport() const;
    int AddSubFolders(WORD parentId, const CString& parentPath);
    void FillSelectGroups();
    void SelectGroup(WORD id);
    void ApplyIncludeAll();
    void ApplyStyleStates();
    void ShowUnitsLabel();

    CString m_strPageNumbers;
    BOOL m_bIncludeAll = FALSE;
    int m_nRecordKind = 4;
    int m_nFolders = 0;
    CComboBox m_style;
    CComboBox m_groups;
    ReportLayoutEdits m_layout;
    CTreeCombo m_folder;
    CKiroHelpButton m_help;
    CBitmapButton m_info;
};
