// The right-click menu that lists the files attached to a record (a catalogue object, a trail
// section) and opens the chosen one with the program the desktop has for it. A dialog embeds one,
// gives it the database folder when it opens, shows it from its record list's right click and
// hands it the menu commands 1024 to 1043. At most 20 attachments appear in one menu.
#pragma once

#include "afx/afx_coll.h"
#include "gui/afxwin.h"

class VObjectAttachment;
class VObjectAttachmentList;
class VSetup;

class CAttachmentMenu {
public:
    static constexpr UINT kFirstCommand = 1024;
    static constexpr UINT kLastCommand = 1043;

    CAttachmentMenu() = default;
    ~CAttachmentMenu();
    CAttachmentMenu(const CAttachmentMenu&) = delete;
    CAttachmentMenu& operator=(const CAttachmentMenu&) = delete;

    // The folder of the settings' database, with its last separator; a folder text without any
    // separator keeps the folder there was.
    void SetBaseDirectory(const VSetup& setup);
    const CString& GetBaseDirectory() const { return m_strBaseDirectory; }
    // The path a stored name stands for: an absolute one as stored, any other in the base folder.
    CString GetFullPath(const CString& fileName) const;
    // Shows the menu of the attachments at the mouse, owned by the window that gets the chosen
    // command; FALSE (and no menu) for an empty list. Files that cannot be opened are greyed.
    BOOL ShowPopupMenu(VObjectAttachmentList& attachments, CWnd* owner);
    // The same menu, whose chosen attachment it opens itself: for a dialog whose own commands
    // share the ids 1024 to 1043. FALSE for an empty list or when nothing was chosen.
    BOOL ChooseAndOpen(VObjectAttachmentList& attachments, CWnd* owner);
    // Opens the attachment of a command of the last menu and counts the opening.
    void OpenAttachment(UINT commandId);

private:
    void Clear();
    // The menu's result (a command with TPM_RETURNCMD); 0 and no menu for an empty list.
    UINT TrackMenu(VObjectAttachmentList& attachments, CWnd* owner, UINT flags);

    CString m_strBaseDirectory;
    CMap<UINT, UINT, CString, LPCTSTR> m_commands;
    CMapWordToPtr m_attachments;   // not owned
};
