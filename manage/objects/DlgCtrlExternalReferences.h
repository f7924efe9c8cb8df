// "External references": every file outside the database that a record names (the monitor files
// of heart-rate recordings, the attachments of entries, catalogue objects and trail sections,
// the side files of trail sections, the background pictures of HTML report templates) in one
// list, with whether each file is there. The user changes one reference, replaces the beginning
// of many paths at once, or deletes references. Changes go into the records at once; the dialog
// tells its opener afterwards whether there were any, and whether monitor file names changed,
// which the database must be saved and opened again to read.
#pragma once

#include <memory>
#include <vector>

#include "core/VDate.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroHelpButton.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CLabel.h"

class CKiroDoc;
class VObjectAttachmentList;

// One row of the list: a reference and the record that holds it.
struct ExtRefInfo {
    enum Kind : int {
        KindHrm = 0,              // monitor file index of an entry's recording
        KindEntryFile = 1,        // attachment index of an entry
        KindObject = 2,           // attachment index of a catalogue object
        KindSectionData = 3,      // a trail section's side file
        KindSection = 4,          // attachment index of a trail section
        KindReportBackground = 5, // an HTML template's background picture
    };
    int kind = KindHrm;
    int index = 0;
    int exists = 0;
    VDate date = VDate(1, 1, 1970);
    CString path;
    CString info;
    CObject* owner = nullptr;
};

class DlgCtrlExternalReferences : public CKiroDialog {
public:
    // What reading or changing a reference's path gives when its owner cannot hold it.
    enum : int { FailWrongOwner = -1, FailNoRecording = -2, FailUnknownKind = -100 };

    explicit DlgCtrlExternalReferences(CKiroDoc* document, CWnd* parent = nullptr);
    ~DlgCtrlExternalReferences() override;

    BOOL IsChanged() const { return m_bChanged; }
    BOOL AreHrmFilesChanged() const { return m_bHrmFilesChanged; }

    // The path with its first length-of-old characters replaced by the new beginning.
    static CString ReplacePrefix(const CString& path, const CString& oldPath, const CString& newPath);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    afx_msg void OnEdit();
    afx_msg void OnFindReplace();
    afx_msg void OnDelete();
    afx_msg void OnMissingOnly();
    afx_msg void OnDestroy();
    DECLARE_MESSAGE_MAP()

private:
    struct SortContext;
    static int CALLBACK CompareRows(LPARAM first, LPARAM second, LPARAM context);

    void RefreshList();
    void CollectEntryReferences();
    void CollectObjectReferences(const CObList& objects);
    void CollectTrailSectionReferences();
    void CollectReportReferences();
    void CollectAttachments(const VObjectAttachmentList& attachments, int kind, const VDate& date,
                            const CString& info, CObject* owner);
    // A row for the reference, unless only missing files are shown and its file is there.
    void AddReference(int kind, int index, const VDate& date, const CString& path, const CString& info,
                      CObject* owner);
    void SortRows();
    void UpdateButtons();
    void UpdateLabel();
    // After a change: the list anew, the buttons and the label.
    void ShowChange();
    void RecordChange(const ExtRefInfo& reference);
    // The attachment list of an entry's, object's or section's attachment row; null for another
    // row or an owner of the wrong kind.
    static VObjectAttachmentList* AttachmentsOf(const ExtRefInfo& reference);
    // The reference's path as its owner keeps it now; 0 or a failure number.
    int ReadPath(const ExtRefInfo& reference, CString& path) const;
    // TRUE when the reference's path began with old and was changed.
    BOOL ApplyReplacement(const ExtRefInfo& reference, const CString& oldPath, const CString& newPath,
                          BOOL replaceWhole);
    int ReplaceInList(const CString& oldPath, const CString& newPath, BOOL selectedOnly);
    // Removes the reference from its owner; 0 or a failure number.
    int DeleteReference(const ExtRefInfo& reference);
    std::vector<ExtRefInfo*> SelectedRows() const;
    CString KindText(int kind) const;

    CKiroDoc* m_pDocument;
    std::vector<std::unique_ptr<ExtRefInfo>> m_rows;
    ExtRefInfo* m_pCurrent = nullptr;
    int m_nMissing = 0;
    BOOL m_bMissingOnly = FALSE;
    ListSortInfo m_sort;
    // Each changed owner once, touched when the dialog goes.
    std::vector<CObject*> m_changedOwners;
    BOOL m_bChanged = FALSE;
    BOOL m_bHrmFilesChanged = FALSE;
    CString m_strDatabaseFolder;

    CKiroListCtrl m_list;
    CLabel m_count;
    CKiroHelpButton m_help;
};
