/*
 * Builds a popup menu of a record's attachments and remembers, per command id, the resolved path
 * and the attachment, so that a later command can open that file and count the opening.
 * SetBaseDirectory must run before a menu is shown, since every stored name is resolved against
 * that folder. Each new menu clears the two maps first, so OpenAttachment only answers commands of
 * the latest menu. ShowPopupMenu leaves the chosen command to reach the owner window, while
 * ChooseAndOpen asks for it back with TPM_RETURNCMD and opens it itself.
 */
#include "ui/CAttachmentMenu.h"

#include "afx/CFile.h"
#include "app/CKiroApp.h"
#include "core/VObjectAttachment.h"
#include "core/VSetup.h"
#include "win/win_shell.h"

namespace attachment_menu_detail {

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Only an existing regular file under a native absolute path, for which the desktop names a
// program, can be opened; a stored drive-letter path never can.
bool CanOpen(const CString& path)
{
    // The first character must be '/', so a path such as "C:\x.pdf" fails here before the desktop
    // is asked. FindExecutableA reports success with a value above 32.
    if (path.IsEmpty() || path[0] != '/')
        return false;
    // MAX_PATH-sized buffer that receives the program's name; only the success of the lookup is
    // used.
    char program[260];
    return (INT_PTR)FindExecutableA(path, nullptr, program) > 32;
}

} // namespace attachment_menu_detail

using namespace attachment_menu_detail;

// The attachments are not owned, so clearing drops only the pointers and paths.
CAttachmentMenu::~CAttachmentMenu() { Clear(); }

void CAttachmentMenu::Clear()
{
    m_commands.RemoveAll();
    m_attachments.RemoveAll();
}

void CAttachmentMenu::SetBaseDirectory(const VSetup& setup)
{
    const CString& folder = setup.GetDatabaseDirectory();
    // Keeps the text up to and including the last separator, so "/home/u/kiro/" stays as it is and
    // "/home/u/kiro" becomes "/home/u/".
    for (int i = folder.GetLength() - 1; i >= 0; --i) {
        if (IsSeparator(folder[i])) {
            m_strBaseDirectory = folder.Left(i + 1);
            return;
        }
    }
}

CString CAttachmentMenu::GetFullPath(const CString& fileName) const
{
    return AfxPathResolve(m_strBaseDirectory, fileName);
}

UINT CAttachmentMenu::TrackMenu(VObjectAttachmentList& attachments, CWnd* owner, UINT flags)
{
    if (attachments.IsEmpty())
        return 0;
    CMenu menu;
    menu.CreatePopupMenu();
    // Drops the previous menu's ids so that a stale id cannot open a file from an older list.
    Clear();
    UINT id = kFirstCommand;
    // Ids run from 1024 to 1043, which is 20 entries; any attachments beyond the 20th are left out
    // of the menu.
    for (POSITION pos = attachments.GetHeadPosition(); pos && id <= kLastCommand; ++id) {
        VObjectAttachment* attachment = attachments.GetNext(pos);
        CString path = GetFullPath(attachment->GetFileName());
        CString text = path;
        text.Replace("&", "&&");   // a path's '&' is no mnemonic
        menu.AppendMenu(MF_STRING | (CanOpen(path) ? 0 : MF_GRAYED), id, text);
        m_commands[id] = path;
        // Every id up to 1043 fits in a WORD.
        m_attachments[(WORD)id] = attachment;
    }
    CPoint at;
    GetCursorPos(&at);
    // With TPM_RETURNCMD this is the chosen id, or 0 when the menu was dismissed; without it, the
    // command is sent to the owner window.
    return (UINT)menu.TrackPopupMenu(TPM_LEFTBUTTON | flags, at.x, at.y, owner);
}

BOOL CAttachmentMenu::ShowPopupMenu(VObjectAttachmentList& attachments, CWnd* owner)
{
    if (attachments.IsEmpty())
        return FALSE;
    TrackMenu(attachments, owner, 0);
    return TRUE;
}

BOOL CAttachmentMenu::ChooseAndOpen(VObjectAttachmentList& attachments, CWnd* owner)
{
    const UINT command = TrackMenu(attachments, owner, TPM_RETURNCMD);
    if (command == 0)
        return FALSE;
    OpenAttachment(command);
    return TRUE;
}

void CAttachmentMenu::OpenAttachment(UINT commandId)
{
    CString path;
    // Ids that did not come from the latest menu are ignored.
    if (!m_commands.Lookup(commandId, path))
        return;
    CKiroApp* app = KiroGetApp();
    ASSERT(app != nullptr);
    if (app)
        app->ShellOpenFile(path);
    void* attachment = nullptr;
    // Counted whether the desktop could open it or not: the user asked for it.
    if (m_attachments.Lookup((WORD)commandId, attachment))
        static_cast<VObjectAttachment*>(attachment)->IncrementOpenCount();
}
