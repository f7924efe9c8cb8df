// "Trail sections": the manager of the pieces of road trails are composed of, each with its
// altitude profile. Sections are created and edited in the section editor (an edit works on a
// copy the section takes after OK, and a name another section has sends the user back to the
// editor); a section that a composed trail uses cannot be deleted. The ids of deleted sections
// reach the report templates when the dialog goes, however it is closed.
#pragma once

#include "afx/afx_coll.h"
#include "ui/CAttachmentMenu.h"
#include "ui/CKiroManageDialog.h"

class CKiroDoc;
class VMonitorList;
class VReportList;
class VTrailSection;
class VTrailSectionList;

class DlgCtrlTrailSections : public CKiroManageDialog {
public:
    explicit DlgCtrlTrailSections(CWnd* parent = nullptr);

    // ---- inputs, borrowed for the run (the value store and the settings are the base's)
    VTrailSectionList* m_pSections = nullptr;
    VMonitorList* m_pMonitors = nullptr;
    VReportList* m_pReports = nullptr;

    // Every input from the document.
    void SetDocument(CKiroDoc* doc);

    BOOL OnInitDialog() override;

protected:
    VBaseList* GetManagedList() const override;
    // A new section has the settings' units; a copy is the section's working copy.
    VBase* NewRecord(const VBase* source) override;
    // The editor, again and again while the name is another section's.
    BOOL RunEditor(VBase& record, BOOL isNew) override;
    void TakeEdited(VBase& record, const VBase& copy) override;
    CString RowText(const VBase& record, int column) const override;
    int CompareRows(const VBase& first, const VBase& second, int column) const override;
    // A section in use is refused (20058); any other goes without a question.
    BOOL ConfirmDelete(VBase& record) override;
    CString CountText() const override;
    void UpdateButtons() override;

    afx_msg void OnViewSection();
    afx_msg void OnRightClick(NMHDR* header, LRESULT* result);
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    static const ManageSetup& ManagerSetup();
    VTrailSection* SelectedSection() const;
    // Tells the report templates about the sections deleted so far, once.
    void ReportDeletions();

    // The base hands the ids of the deleted sections here.
    CWordArray m_deletedIds;
    CAttachmentMenu m_attachmentMenu;
};
