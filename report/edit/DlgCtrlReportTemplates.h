// "Report templates": every report template of the database in a tree by category and type, with
// the user's sub-folders below a type. The user creates, copies, edits and deletes templates and
// sub-folders, carries templates between databases and starts a report from the chosen one. New
// templates come from the report-type factory (AllocateReport), and every template is edited in
// the template editor sheet (EditReport), on a working copy that the template takes over after OK.
#pragma once

#include <memory>
#include <vector>

#include "afx/afx_coll.h"
#include "core/VTreeState.h"
#include "gui/afxcmn.h"
#include "gui/afxctrl.h"
#include "ui/CKiroDialog.h"
#include "ui/CLabel.h"

class CDocument;
class CKiroDoc;
class VReport;
class VReportList;
class VSetup;
class VValueList;

class DlgCtrlReportTemplates : public CKiroDialog {
public:
    // Opens the report creation for a type with a template chosen (0: none).
    using CreateReportCallback = void (*)(CDocument* document, int type, WORD templateId);

    explicit DlgCtrlReportTemplates(CWnd* parent = nullptr);
    ~DlgCtrlReportTemplates() override;

    // Set by the caller.
    CDocument* m_pDoc = nullptr;
    CreateReportCallback m_pfnCreateReport = nullptr;
    // Read by the caller: something in the database changed.
    int m_bModified = 0;

    // One tree item's record: a category, a type, a template or a sub-folder.
    struct XReportRef : VTreeItemData {
        VReport* pReport = nullptr;
        int nType = 903;
        int nKey = -1;
        int bFolder = 0;
    };

    // A new template of the current type's class, a copy of the source when given; null, after a
    // message, for a type without a class or a source of another type.
    VReport* AllocateReport(const VReport* source);
    // The template editor sheet of the template's type; TRUE for OK. Throws an int when the
    // template is not of the class its pages need.
    BOOL EditReport(VReport* report);

    // One entry of the static category tree.
    struct XCategory;

    int GetCurrentType() const { return m_nCurType; }
    VReport* GetCurrent() const { return m_pCurrent; }
    void SetCurrentType(int type) { m_nCurType = type; }

    BOOL OnInitDialog() override;

protected:
    afx_msg void OnCreate();
    afx_msg void OnCopy();
    afx_msg void OnEdit();
    afx_msg void OnDelete();
    afx_msg void OnCreateReport();
    afx_msg void OnImportExport();
    afx_msg void OnDefaults();
    afx_msg void OnApplyDefaults();
    afx_msg void OnInfo();
    afx_msg void OnHelpButton();
    afx_msg void OnDestroy();
    afx_msg void OnSelChanged(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnDoubleClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnKeyDown(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg void OnRightClick(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    CKiroDoc* Doc() const;
    void RebuildTree(BOOL saveState);
    void AddCategory(const XCategory* entries, HTREEITEM parent);
    void AddTemplates(int type, WORD folderId, HTREEITEM parent);
    HTREEITEM InsertNode(std::unique_ptr<XReportRef> node, HTREEITEM parent, int image, BOOL templateNode);
    void SaveTreeState();
    void UpdateStatus();
    void UpdateButtons();
    // The editor with its type-cast errors reported; FALSE for Cancel and for such an error.
    BOOL RunEditor(VReport* report);
    // The user sport a new template of a user-sport type covers; FALSE when none can be chosen.
    BOOL ChooseUserSport(VReport& report);
    BOOL EditSubFolder(VReport& folder, BOOL* nameChanged);
    void CreateSubFolder();
    void InsertAndShow(VReport* report);
    void ToggleMark();
    void RemoveItem(HTREEITEM item);

    VReportList* m_pReports = nullptr;
    VSetup* m_pSetup = nullptr;
    VValueList* m_pValues = nullptr;
    int m_nCurType = 903;
    VReport* m_pCurrent = nullptr;
    BOOL m_bCurrentIsFolder = FALSE;
    int m_bBusy = 0;
    // A rebuild placed the current template again.
    BOOL m_bCurrentPlaced = FALSE;
    // A rebuild keeps the current type although no template of it is current (a new sub-folder).
    BOOL m_bKeepTypeWithoutTemplate = FALSE;
    CTreeCtrl m_tree;
    CLabel m_status;
    CBitmapButton m_info;
    CImageList m_images;
    std::vector<std::unique_ptr<XReportRef>> m_staticNodes;
    std::vector<std::unique_ptr<XReportRef>> m_templateNodes;
    static constexpr int kTextBuffers = 3;
    CString m_texts[kTextBuffers];
    int m_nNextText = 0;
    CString m_userSportNames[9];
};
