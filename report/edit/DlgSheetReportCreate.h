// "Create report": before a report is written the user chooses the template and the output file
// on the "File" page and, for a report on one sport's entries, the entries on the "Entries"
// page. The caller sets the pages' inputs, runs the sheet and, after OK, marks the entries, writes
// the file and gives the sport its marks back from the saved ids.
#pragma once

#include "report/edit/ReportCreateIds.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CKiroPropertySheet.h"
#include "ui/CLabel.h"

class CDocument;
class VEntryList;
class VReport;
class VReportList;
class VSelectGroup;
class VSelectList;
class VSetup;

// The template list, the output file and "&View file".
class DlgPageReportCreateFile : public CPropertyPage {
    DECLARE_DYNCREATE(DlgPageReportCreateFile)
public:
    DlgPageReportCreateFile();

    // ---- in, set before the run (not owned)
    VReportList* m_pReports = nullptr;
    int m_nType = 903;                // the templates offered are of this type
    VSetup* m_pSetup = nullptr;
    // The chosen template, shared with the Entries page; the caller may preset it.
    VReport** m_ppTemplate = nullptr;

    // ---- out
    CString m_strFile;
    BOOL m_bViewFile = FALSE;

    // Extension and full path for the name the page was left with (see OnOK).
    static CString CompleteFileName(const CString& name, const VSetup& setup, int outputKind);
    // The two characters typed into an empty name stand for a file of the report directory.
    // Returns FALSE when the text is to stay as typed.
    static BOOL ExpandShortName(const CString& typed, const CString& directory, CString& expanded);

    BOOL OnInitDialog() override;
    BOOL OnKillActive() override;
    void OnOK() override;

    static int CALLBACK CompareTemplates(LPARAM left, LPARAM right, LPARAM info);
    // Data items of the template as the list shows them (templates of a group report).
    static int ItemCount(const VReport& report);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnHeaderClick(NMHDR* header, LRESULT* result);
    afx_msg void OnFileSelChange();
    afx_msg void OnFileEditChange();
    afx_msg void OnBrowse();
    afx_msg void OnClearStack();
    DECLARE_MESSAGE_MAP()

private:
    VReport* Chosen() const { return m_ppTemplate ? *m_ppTemplate : nullptr; }
    void FillTemplates();
    void FillFileStack();
    void EnableControls();
    // The file controls work for the chosen template.
    BOOL IsUsable() const;
    void HandleTypedName();

    ListSortInfo m_sort;
    BOOL m_bNameGiven = FALSE;
    BOOL m_bDirectoryExists = FALSE;
    CImageList m_images;
    CKiroListCtrl m_list;
    CComboBox m_combo;
    CLabel m_status;
};

// The entries of the template's sport: a select group, the entry selection or every entry.
class DlgPageReportCreateEntries : public CPropertyPage {
    DECLARE_DYNCREATE(DlgPageReportCreateEntries)
public:
    using SelectEntriesCallback = int (*)(CDocument* document, int sport, BOOL lockSport);

    DlgPageReportCreateEntries();

    // ---- in, set before the run (not owned)
    VSelectList* m_pSelectList = nullptr;
    VSetup* m_pSetup = nullptr;
    int m_nCallerSport = 0;            // 0: the chosen template's sport
    VReport** m_ppTemplate = nullptr;  // the File page's
    VEntryList* const* m_pEntryLists = nullptr;   // indexed by sport, 1 to 14
    // Receives the ids of the entries that were marked before the page changed a mark.
    CWordArray* m_pSavedIds = nullptr;
    SelectEntriesCallback m_pSelectEntries = nullptr;
    CDocument* m_pDocument = nullptr;

    // ---- out
    VSelectGroup* m_pGroup = nullptr;
    BOOL m_bChosenByUser = FALSE;
    // The marks of the sport's entries differ from the saved ones.
    BOOL m_bMarksChanged = FALSE;
    BOOL m_bSelectAll = FALSE;
    int m_nSport = 0;
    int m_nSavedSport = 0;

    BOOL OnInitDialog() override;
    BOOL OnSetActive() override;
    void OnOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnHeaderClick(NMHDR* header, LRESULT* result);
    afx_msg void OnSelectEntries();
    afx_msg void OnSelectAll();
    afx_msg void OnTemplateDefault();
    DECLARE_MESSAGE_MAP()

private:
    VReport* Chosen() const { return m_ppTemplate ? *m_ppTemplate : nullptr; }
    VEntryList* SportEntries() const;
    void SaveMarks();
    void FillGroups();
    void UpdateStatus();
    void UpdateButtons();
    void ApplyTemplateDefault();
    void UpdateMarksChanged();

    ListSortInfo m_sort;
    WORD m_wDefaultApplied = 0;
    CImageList m_images;
    CKiroListCtrl m_list;
    CLabel m_status;
};

class DlgSheetReportCreate : public CKiroPropertySheet {
    DECLARE_DYNAMIC(DlgSheetReportCreate)
public:
    // The Entries page joins for a report on one sport's entries.
    explicit DlgSheetReportCreate(BOOL withEntries, CWnd* parent = nullptr, UINT firstPage = 0);

    // Before the run: the type whose name follows the caption (-1: none).
    void SetReportType(int type) { m_nReportType = type; }

    BOOL OnInitDialog() override;

    DlgPageReportCreateFile m_pageFile;
    DlgPageReportCreateEntries m_pageEntries;

private:
    int m_nReportType = -1;
    CFont m_fontTab;
};
