// The list of a record's file attachments, as the entry sheet's Attachments page and the
// attachments manager show it: the stored path, the creation date and the note, sorted by a
// header click (a new column ascending, the same one the other way round), with the count line,
// the path rule and the commands both owners offer. Its owner answers LVN_GETDISPINFO with
// GetDispInfo and HDN_ITEMCLICK with SortByHeader.
#pragma once

#include <memory>

#include "ui/CKiroListCtrl.h"

class VObjectAttachment;
class VObjectAttachmentList;

class CAttachmentListCtrl : public CKiroListCtrl {
    DECLARE_DYNAMIC(CAttachmentListCtrl)
public:
    CAttachmentListCtrl() = default;

    // The columns; dates are shown in the format given.
    void SetupAttachmentColumns(const CString& dateFormat);
    // One row per attachment, in the sort order, the kept one selected again. Returns the kept
    // attachment, or null when the list no longer holds it.
    VObjectAttachment* Fill(VObjectAttachmentList& attachments, VObjectAttachment* kept);
    void GetDispInfo(NMHDR* header);
    void SortByHeader(NMHDR* header);
    // The focused row's attachment while a row is selected; null otherwise.
    VObjectAttachment* GetSelectedAttachment() const;

    // "%d attachment%s".
    static CString CountText(int count);

    // ---- paths
    // The file dialog's filters; they match whatever the letter case of the file names.
    static const char kFileFilter[];
    // How a chosen file is stored for the database folder (which ends with its separator): by its
    // path below the folder, by "../" steps from the folder both share, or in full when asked
    // (absolute) or when the two share nothing below the root.
    static CString StoredPath(const CString& databaseFolder, const CString& file, BOOL absolute);
    // The file a stored path names: a full path as it stands, any other below the database
    // folder; backslashes read as separators.
    static CString FullPath(const CString& databaseFolder, const CString& stored);
    // An existing file (not a folder) under a native absolute path; a stored drive-letter path
    // names no file here.
    static BOOL IsFileThere(const CString& path);

    // ---- the commands
    // "Attach file" in the folder, then the note (a cancelled note leaves it empty): the new
    // attachment of the chosen file, stored for the folder; null when no file was chosen.
    static std::unique_ptr<VObjectAttachment> ChooseFile(CWnd* parent, const CString& folder, BOOL absolute);
    // Asks for the attachment's note in the "Description" text dialog and redraws its row; FALSE
    // when the user cancelled.
    BOOL EditNote(CWnd* parent, VObjectAttachment& attachment);
    // "Do you want to delete the attachment?"
    static BOOL ConfirmDelete();
    // Opens the file with the desktop's program and counts the opening; a missing file is
    // reported (20109).
    static void View(VObjectAttachment& attachment, const CString& databaseFolder);

private:
    static BOOL AskNote(CWnd* parent, CString& note);
    static int CALLBACK Compare(LPARAM left, LPARAM right, LPARAM info);

    CString m_strDateFormat;
    ListSortInfo m_sort;
};
