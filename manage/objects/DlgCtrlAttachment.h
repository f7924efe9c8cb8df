// "attachment": the files attached to a catalogue object or a trail section, each with a note.
// The user attaches files (kept by their path relative to the database folder unless asked for
// the full path or sharing nothing with it), edits the notes, removes attachments (never the
// files) and opens the files with the program the desktop has for them. The list is edited in
// place; the opener reads the changed flag.
#pragma once

#include "gui/afxwin.h"
#include "ui/CAttachmentListCtrl.h"
#include "ui/CLabel.h"

class VObjectAttachment;
class VObjectAttachmentList;
class VSetup;
class VUserObjectList;

class DlgCtrlAttachment : public CDialog {
public:
    static constexpr int kNoObjectType = 999;

    explicit DlgCtrlAttachment(CWnd* parent = nullptr);

    // ---- inputs, borrowed. The object type names the caption ("Bike attachment"; a user type
    // by the user's name of it, which the user-object list gives); the base folder is the
    // database folder with its last separator, empty for a database never saved.
    VObjectAttachmentList* m_pAttachments = nullptr;
    VSetup* m_pSetup = nullptr;
    int m_nObjectType = kNoObjectType;
    const VUserObjectList* m_pUserObjects = nullptr;
    CString m_strBaseFolder;

    // An attachment was added, deleted or given another note (opening one is no change).
    BOOL IsChanged() const { return m_bChanged; }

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
    afx_msg void OnUseAbsolutePath();
    DECLARE_MESSAGE_MAP()

private:
    // The folder stored paths are relative to (the settings' database folder).
    CString DatabaseFolder() const;
    BOOL CanView(const VObjectAttachment& attachment) const;
    void FillList();
    void UpdateCountLabel();
    void UpdateButtons();

    BOOL m_bChanged = FALSE;
    VObjectAttachment* m_pSelected = nullptr;
    BOOL m_bAbsolutePath = FALSE;

    CAttachmentListCtrl m_list;
    CLabel m_count;
};
