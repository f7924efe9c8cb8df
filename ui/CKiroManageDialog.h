// The base of the program's manage dialogs: the records of one document list in a sorting list
// (texts on demand, a small image per row), the count label (control 1000, underlined, in the
// highlight-text colour), the buttons "&Create..." (1032), "C&opy..." (1120), "&Edit..." (1121)
// and "&Delete..." (1039) with the Insert and Delete keys and the double click, and the dialog's
// state in the document's value store.
//
// What every manager shares happens here; what one manager does differently is a field of its
// ManageSetup or one of the virtual functions below:
//   - the record class, its editor and its list: NewRecord, RunEditor (required);
//   - the rows: IsShown, RowImage, RowText (required), CompareRows (required);
//   - inserting, repositioning, deleting: InsertRecord, RepositionRecord, ConfirmDelete,
//     DeleteRecord, and the hooks OnInserted, OnEdited, OnDeleted;
//   - the count line: CountText (by default as the setup's count fields say);
//   - the buttons: UpdateButtons (call the base first), CanCreate.
//
// A new record or a copy belongs to the dialog until its list takes it: Cancel in the editor
// deletes it. Record changes stay in the lists however the dialog ends; the modified flag tells
// the opener that there were some.
#pragma once

#include <memory>

#include "ui/CKiroDialog.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CLabel.h"

class VBase;
class VBaseList;
class VValueList;

enum : UINT {
    IDC_MANAGE_COUNT = 1000,
    IDC_MANAGE_CREATE = 1032,
    IDC_MANAGE_DELETE = 1039,
    IDC_MANAGE_COPY = 1120,
    IDC_MANAGE_EDIT = 1121,
};

// Where a manager keeps its state under its value-store key; an item number 0 keeps nothing.
struct ManageStoreItems {
    WORD selectedItem = 1;             // WORD: the id of the selected record
    WORD ascendingItem = 2;            // BOOL: the sort direction
    WORD columnItem = 3;               // int: the sort column
    int widthItem = LIST_WIDTH_KEY;    // the column widths from here on
};

// When the state items are written.
enum class ManageSaveOn {
    Close,     // only through "Close" (the dialog's OK); Escape and the close box keep the old state
    AnyEnd,    // whenever the dialog goes, however it was closed
    Never,
};

struct ManageSetup {
    UINT listId = 0;
    const ListColumnInfo* columns = nullptr;
    WORD storeKey = 0;                          // 0: nothing is read or written
    ManageStoreItems items;
    ManageSaveOn saveOn = ManageSaveOn::Close;
    ListSortInfo defaultSort;                   // before anything is stored
    // The small images of the rows: a bitmap of images this wide (0 bitmap: no images).
    UINT imageBitmap = 0;
    int imageWidth = 12;
    int imageGrowth = 1;
    // The count line: "%d record%s" with the number of rows shown and "s" unless it is 1, then
    // " out of %d" while the list holds more records (when countOutOf) and ", %d selected" while
    // rows are selected.
    const char* countFormat = "%d record%s";
    BOOL countOutOf = TRUE;
    // TRUE: Edit runs the editor on a working copy (NewRecord from the record, with its id),
    // which the record takes (TakeEdited) only after OK; FALSE: on the record itself.
    BOOL editCopy = FALSE;
};

class CKiroManageDialog : public CKiroDialog {
    DECLARE_DYNAMIC(CKiroManageDialog)
public:
    CKiroManageDialog(UINT templateId, const ManageSetup& setup, CWnd* parent = nullptr);
    ~CKiroManageDialog() override;

    // Borrowed for the run: the document's value store (may be absent: nothing is kept).
    VValueList* m_pValues = nullptr;

    // TRUE once a record was added, changed or deleted.
    BOOL IsModified() const { return m_bModified; }
    // The selected record (the focused row while a row is selected), null for none.
    VBase* GetSelected() const { return m_pSelected; }

    BOOL OnInitDialog() override;

    // The commands, as the buttons and keys run them.
    void Create();
    void Copy();
    void Edit();
    void Delete();

protected:
    // ---- what each manager supplies
    // The list the dialog manages; null shows an empty list.
    virtual VBaseList* GetManagedList() const = 0;
    // A new record of the list's class owned by the caller: a fresh one without source, else a
    // full copy of the source. Null when none can be made (the command then does nothing).
    virtual VBase* NewRecord(const VBase* source) = 0;
    // Runs the record's editor; TRUE when it ended with OK. isNew: a record not yet in the list.
    virtual BOOL RunEditor(VBase& record, BOOL isNew) = 0;
    virtual CString RowText(const VBase& record, int column) const = 0;
    // The order of two records by a column when ascending: below 0, 0 or above 0. Equal rows keep
    // the list's own order, whatever the direction.
    virtual int CompareRows(const VBase& first, const VBase& second, int column) const = 0;

    // ---- what a manager may change
    virtual BOOL IsShown(const VBase&) const { return TRUE; }
    virtual int RowImage(const VBase&) const { return 0; }
    // Default: the list's Insert (name or date order), which gives the record its id.
    virtual void InsertRecord(VBase& record);
    // Default: the list's Reposition after an edit.
    virtual void RepositionRecord(VBase& record);
    // editCopy: the record takes the edited copy (its fields; id and stamps stay its own).
    virtual void TakeEdited(VBase& record, const VBase& copy);
    // Default: 20006 "Do you want to delete\nthe selected %1?" with DeleteNoun (Yes/No).
    virtual BOOL ConfirmDelete(VBase& record);
    virtual CString DeleteNoun() const { return "record"; }
    // Default: the list's Delete, which frees the record.
    virtual void DeleteRecord(VBase& record);
    virtual void OnInserted(VBase&) {}
    virtual void OnEdited(VBase&) {}
    virtual void OnDeleted(WORD) {}
    virtual BOOL CanCreate() const { return TRUE; }
    // A double click on a row (the clicked column known); default: Edit.
    virtual void OnRowDoubleClick(int column);
    virtual CString CountText() const;
    // Copy, Edit and Delete follow the selection; managers with more buttons call this first.
    virtual void UpdateButtons();
    // Writes the state items; managers with items of their own add them after calling this.
    virtual void SaveState();

    // ---- for the managers
    // Rebuilds the rows from the list and selects the selected record again (forgotten when it
    // is not shown); then the count label.
    void FillList();
    void UpdateCountLabel();
    // Columns again (a manager whose columns change), widths from the store.
    void SetupColumns(const ListColumnInfo* columns);
    void SetSelected(VBase* record) { m_pSelected = record; }
    void SetModified() { m_bModified = TRUE; }
    int GetShownCount() const { return m_nShown; }
    // Every record of the managed list, shown or not.
    int GetRecordCount() const;
    const ListSortInfo& GetSort() const { return m_sort; }
    CKiroListCtrl& GetList() { return m_list; }
    const CKiroListCtrl& GetList() const { return m_list; }
    CLabel& GetCountLabel() { return m_count; }
    const ManageSetup& GetSetup() const { return m_setup; }

    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;
    void OnCancel() override;
    afx_msg void OnCreate() { Create(); }
    afx_msg void OnCopy() { Copy(); }
    afx_msg void OnEdit() { Edit(); }
    afx_msg void OnDelete() { Delete(); }
    afx_msg void OnDestroy();
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override;
    DECLARE_MESSAGE_MAP()

private:
    struct SortContext;
    static int CALLBACK CompareItems(LPARAM first, LPARAM second, LPARAM context);

    void SortRows();
    void OnGetDispInfo(NMLVDISPINFO* info);
    void OnItemChanged(NMLISTVIEW* change);
    void OnListKey(WORD key);
    void OnHeaderClick(int column);
    // Inserts an owned new record after OK in its editor; deletes it otherwise.
    void RunNew(std::unique_ptr<VBase> record);
    void SaveOnce();

    ManageSetup m_setup;
    CKiroListCtrl m_list;
    CLabel m_count;
    CImageList m_images;
    ListSortInfo m_sort;
    VBase* m_pSelected = nullptr;
    BOOL m_bModified = FALSE;
    int m_nShown = 0;
    BOOL m_bSaved = FALSE;
};
