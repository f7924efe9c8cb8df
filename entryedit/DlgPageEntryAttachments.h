// "Attachments": the files attached to a training entry, each with a note, kept by their path
// below the database folder (or by "../" steps from the folder they share with it) unless the
// user asks for the full path, and opened with the program the desktop has for them.
//
// The page edits the list it is given at once; the sheet hands it the working copy's list, so
// OK keeps the changes and Cancel drops them.
#pragma once

#include <memory>
#include <vector>

#include "entryedit/DlgSheetEntry.h"
#include "entryedit/EntryAttachmentsIds.h"
#include "ui/CAttachmentListCtrl.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CLabel.h"

class VObjectAttachment;
class VObjectAttachmentList;
class VSetup;

class DlgPageEntryAttachments : public CEntryPropertyPage {
    DECLARE_DYNAMIC(DlgPageEntryAttachments)
public:
    DlgPageEntryAttachments();
    ~DlgPageEntryAttachments() override;

    // Set by the sheet before the run.
    VObjectAttachmentList* m_pAttachments = nullptr;
    const VSetup* m_pSetup = nullptr;

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnGetDispInfo(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChanged(NMHDR* header, LRESULT* result);
    afx_msg void OnDoubleClick(NMHDR* header, LRESULT* result);
    afx_msg void OnHeaderClick(NMHDR* header, LRESULT* result);
    afx_msg void OnAdd();
    afx_msg void OnEditNote();
    afx_msg void OnDelete();
    afx_msg void OnView();
    afx_msg void OnAbsolute();
    DECLARE_MESSAGE_MAP()

private:
    void Fill();
    void ShowCount();
    void UpdateButtons();

    VObjectAttachment* m_pSelected = nullptr;
    BOOL m_bAbsolute = FALSE;
    // Deleted attachments stay allocated while the sheet runs: the edit tells the entry's own
    // attachments from new ones by address, so no new one may take the address of a deleted one.
    std::vector<std::unique_ptr<VObjectAttachment>> m_deleted;

    CAttachmentListCtrl m_list;
    CLabel m_count;
    CKiroHelpButton m_helpButton;
};
