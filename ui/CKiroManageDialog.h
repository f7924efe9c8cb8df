// The base of the program's manage dialogs: the records of one document list in a sorting list
// (texts on demand, a small image per row), the count label (control 1000 where the dialog has
// one, underlined, in the highlight-text colour), the buttons "&Create..." (1032), "C&opy..."
// (1120), "&Edit..." (1121) and "&Delete..." (1039) with the Insert and Delete keys and the
// double click, and the dialog's state in the document's value store.
//
// What every manager shares happens here; what one manager does differently is a field of its
// ManageSetup or one of the virtual functions below:
//   - the record class, its editor and its list: NewRecord, RunEditor (required);
//   - the rows: IsShown, RowImage, RowText (required), CompareRows (required), and
//     CompareFixedOrder for an order that holds in both directions;
//   - inserting, repositioning, deleting: InsertRecord, RepositionRecord, ConfirmDelete,
//     DeleteRecord, and the hooks OnInserted, OnEdited, OnDeleted;
//   - the count line: CountText (by default as the setup's count fields say);
//   - the buttons: UpdateButtons (call the base first), CanCreate.
//
// What the equipment managers share besides, switched on by fields of ManageSetup:
//   - the view-all check box (viewAllId, kept under items.viewAllItem): while it is clear, the
//     records that IsRecordEnabled calls disabled are not shown;
//   - the count over all records with the selected record's name (countNamesSelection), blue
//     while that record is disabled;
//   - the status column (statusColumn): a double click there flips SetRecordEnabled, touches the
//     record and, when it was just disabled while attached (AttachedTo names the holder), tells
//     message 20050 with StatusNoun;
//   - attachable records (attachable): deleting one that is attached is refused under enforced
//     integrity (20063), else asks DetachQuestion and, on Yes, Detach clears the attachment; a
//     free one asks 20005. Every deleted record leaves the maintenance types of maintObjectKind
//     (m_pMaintTypes) and the equipment attached to it through equipmentKind (m_pEquipment),
//     and its id goes to the opener's m_pDeletedIds.
//   - the entries-changed flag, which managers set when their usage editors ran the entry
//     selection (SetEntriesChanged); the opener then restores the biking entries' marks.
//   - several rows per record (partRows): one per part RowParts names (a cyclo-computer on
//     each bike that carries it); the selection is then a record with one of its parts.
//   - a chooser (listCommands off): the Insert and Delete keys and the double click, which
//     would manage the records behind the chooser's back, do nothing.
//
// A new record or a copy belongs to the dialog until its list takes it: Cancel in the editor
// deletes it. Record changes stay in the lists however the dialog ends; the modified flag tells
// the opener that there were some.
#pragma once

#include <memory>
#include <vector>

#include "ui/CKiroDialog.h"
#include "ui/CKiroListCtrl.h"
#include "ui/CLabel.h"

class CObject;
class CWordArray;
class VBase;
class VBaseList;
class VEquipmentList;
class VEquipmentTypeList;
class VMaintTypeList;
class VSetup;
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
    WORD viewAllItem = 4;              // BOOL: the view-all box (only with ManageSetup::viewAllId)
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
    // What the count line's %s takes for exactly one record and for any other number.
    const char* countSingular = "";
    const char* countPlural = "s";
    BOOL countOutOf = TRUE;
    // TRUE: Edit runs the editor on a working copy (NewRecord from the record, with its id),
    // which the record takes (TakeEdited) only after OK; FALSE: on the record itself.
    BOOL editCopy = FALSE;
    // TRUE: the count line's number is of every record of the list (with countFormat, never
    // "out of"), followed while a record is selected by ", \"its name\" selected", in blue while
    // that record is disabled.
    BOOL countNamesSelection = FALSE;
    // The view-all check box (0: none); it starts checked.
    UINT viewAllId = 0;
    // The column whose double click enables or disables the record (-1: none).
    int statusColumn = -1;
    // Records another record may hold (a wheel on a bike): see Delete.
    BOOL attachable = FALSE;
    // The object kind under which the maintenance types name the records (-1: none).
    int maintObjectKind = -1;
    // The object kind under which equipment attaches to the records (-1: none).
    int equipmentKind = -1;
    // The view-all flag before anything is stored; TRUE: the box reads the other way round
    // ("View only active ..." is checked while the flag is clear).
    BOOL viewAllDefault = TRUE;
    BOOL viewAllBoxInverted = FALSE;
    // FALSE: an edited record keeps its revision stamp.
    BOOL touchEdited = TRUE;
    // TRUE: a record shows as the rows RowParts gives, each naming a part of its own.
    BOOL partRows = FALSE;
    // Delete takes every selected row's record (the question is asked once), not only the
    // selected record.
    BOOL deleteSelectedRows = FALSE;
    // Edit runs the editor on every selected row's record in turn, top row first; a Cancel skips
    // that record only.
    BOOL editSelectedRows = FALSE;
    // The selected record follows the focused row even while no row is selected, so that Delete
    // stays at hand (with deleteSelectedRows it then deletes nothing).
    BOOL selectionFollowsFocus = FALSE;
    // The Insert key creates a record even while CanCreate says no.
    BOOL insertAlwaysCreates = FALSE;
    // FALSE for a chooser on this base, which picks a record rather than managing the list: the
    // list's keys and double click run nothing there (its buttons are its own resource's).
    BOOL listCommands = TRUE;
};

// One row of a manager whose records show as several rows (ManageSetup::partRows): the record,
// the part the row stands for (null for the record's row without part) and a count the manager
// works out once per fill.
struct ManageRow {
    VBase* record = nullptr;
    CObject* part = nullptr;
    int count = 0;
};

class CKiroManageDialog : public CKiroDialog {
    DECLARE_DYNAMIC(CKiroManageDialog)
public:
    CKiroManageDialog(UINT templateId, const ManageSetup& setup, CWnd* parent = nullptr);
    ~CKiroManageDialog() override;

    // Borrowed for the run: the document's value store (may be absent: nothing is kept).
    VValueList* m_pValues = nullptr;
    // The settings (enforced integrity for attachable records).
    VSetup* m_pSetup = nullptr;
    // Where deleted records are taken out of the maintenance types (with maintObjectKind).
    VMaintTypeList* m_pMaintTypes = nullptr;
    // Where deleted records are taken off the equipment attached to them (with equipmentKind).
    VEquipmentList* m_pEquipment = nullptr;
    VEquipmentTypeList* m_pEquipmentTypes = nullptr;
    // The opener's array that receives the ids of the deleted records (may be absent).
    CWordArray* m_pDeletedIds = nullptr;

    // TRUE once a record was added, changed or deleted.
    BOOL IsModified() const { return m_bModified; }
    // TRUE once the entry selection ran and may have changed the biking entries' marks.
    BOOL AreEntriesChanged() const { return m_bEntriesChanged; }
    BOOL IsViewAll() const { return m_bViewAll; }
    // The selected record (the focused row while a row is selected), null for none.
    VBase* GetSelected() const { return m_pSelected; }
    // With part rows, the part of the selected row (null for the row without part).
    CObject* GetSelectedPart() const { return m_pSelectedPart; }

    BOOL OnInitDialog() override;

    // The commands, as the buttons and keys run them.
    void Create();
    void Copy();
    void Edit();
    // Asks (ConfirmDelete), then takes the record (or every selected row's record, with
    // deleteSelectedRows) out of the maintenance types, hands its id to the opener and deletes it.
    void Delete();
    // The status column's double click on the selected record.
    void ToggleEnabled();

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
    // The columns the dialog opens with; default: the setup's.
    virtual const ListColumnInfo* GetColumns() const { return m_setup.columns; }
    // The order of two records by a column when ascending: below 0, 0 or above 0. Equal rows keep
    // the list's own order, whatever the direction.
    virtual int CompareRows(const VBase& first, const VBase& second, int column) const = 0;
    // An order by the column that the direction does not turn round, asked before CompareRows
    // (a row with a referenced record before one without); 0 leaves it to CompareRows.
    virtual int CompareFixedOrder(const VBase&, const VBase&, int) const { return 0; }
    // ---- part rows (ManageSetup::partRows)
    // Appends the rows of the record, in their order; a record without rows is not shown.
    virtual void RowParts(VBase& record, std::vector<ManageRow>& rows) const { rows.push_back({&record}); }
    virtual CString PartRowText(const ManageRow& row, int column) const { return RowText(*row.record, column); }
    virtual int ComparePartRows(const ManageRow& first, const ManageRow& second, int column) const
    {
        return CompareRows(*first.record, *second.record, column);
    }
    // The copy that Edit runs the editor on (ManageSetup::editCopy); default: NewRecord(&record).
    virtual VBase* NewWorkingCopy(const VBase& record) { return NewRecord(&record); }

    // ---- what a manager may change
    // A column whose header clicks are ignored; while the sort column is one, the rows keep the
    // list's order and the header shows no arrow.
    virtual BOOL IsSortable(int) const { return TRUE; }
    virtual BOOL IsShown(const VBase&) const { return TRUE; }
    virtual int RowImage(const VBase&) const { return 0; }
    // Default: the list's Insert (name or date order), which gives the record its id.
    virtual void InsertRecord(VBase& record);
    // Default: the list's Reposition after an edit.
    virtual void RepositionRecord(VBase& record);
    // editCopy: the record takes the edited copy (its fields; id and stamps stay its own).
    virtual void TakeEdited(VBase& record, const VBase& copy);
    // Default: 20006 "Do you want to delete\nthe selected %1?" with DeleteNoun (Yes/No); for
    // attachable records the steps of Delete above.
    virtual BOOL ConfirmDelete(VBase& record);
    virtual CString DeleteNoun() const { return "record"; }
    // ---- enabled state and attachment (view-all box, status column, attachable records)
    // Default: a named record's IsActive.
    virtual BOOL IsRecordEnabled(const VBase& record) const;
    virtual void SetRecordEnabled(VBase&, BOOL) {}
    // The count line turns blue while this record is selected; default: a disabled record where
    // the count names the selection.
    virtual BOOL IsMarkedSelection(const VBase& record) const;
    // The name the count line and the messages give the record; default: a named record's name.
    virtual CString RecordName(const VBase& record) const;
    // The name of the record this one is attached to; empty while it is free.
    virtual CString AttachedTo(const VBase&) const { return CString(); }
    // The question before an attached record is deleted, with the holder's name as %1 (Yes/No,
    // No the default); 0 asks 20005 as for a free record.
    virtual UINT DetachQuestion() const { return 0; }
    // Clears the attachment after Yes to that question.
    virtual void Detach(VBase&) {}
    // The word of message 20050 "Note: %1 is attached to %2."; default: DeleteNoun.
    virtual CString StatusNoun() const { return DeleteNoun(); }
    // Default: the list's Delete, which frees the record.
    virtual void DeleteRecord(VBase& record);
    virtual void OnInserted(VBase&) {}
    virtual void OnEdited(VBase&) {}
    virtual void OnDeleted(WORD) {}
    virtual BOOL CanCreate() const { return TRUE; }
    // A double click on a row (the clicked column known); default: ToggleEnabled in the status
    // column, Edit elsewhere.
    virtual void OnRowDoubleClick(int column);
    // A key in the list; default: Insert creates, Delete deletes the selected record.
    virtual void OnListKey(WORD key);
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
    void SetSelected(VBase* record, CObject* part = nullptr)
    {
        m_pSelected = record;
        m_pSelectedPart = part;
    }
    void SetModified() { m_bModified = TRUE; }
    // After a record selector: groups it changed change the database however it ended; after its
    // OK the rows follow the records' new selection flags.
    void SelectorDone(BOOL ok, BOOL groupsChanged);
    void SetEntriesChanged() { m_bEntriesChanged = TRUE; }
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
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    DECLARE_MESSAGE_MAP()

private:
    struct SortContext;
    static int CALLBACK CompareItems(LPARAM first, LPARAM second, LPARAM context);
    // The row an item's data stands for: a ManageRow with part rows, else the record itself.
    ManageRow RowOf(LPARAM data) const;

    void SortRows();
    void OnGetDispInfo(NMLVDISPINFO* info);
    void OnItemChanged(NMLISTVIEW* change);
    void OnHeaderClick(int column);
    // Inserts an owned new record after OK in its editor; deletes it otherwise.
    void RunNew(std::unique_ptr<VBase> record);
    // The records Delete takes once the question was answered.
    std::vector<VBase*> RecordsToDelete(VBase& asked);
    // The record of every selected row, top row first, each once.
    std::vector<VBase*> SelectedRowRecords() const;
    // Edit of one record; TRUE when it was saved.
    BOOL EditOne(VBase& record);
    void SaveOnce();
    void OnViewAll();

    ManageSetup m_setup;
    CKiroListCtrl m_list;
    CLabel m_count;
    CImageList m_images;
    ListSortInfo m_sort;
    VBase* m_pSelected = nullptr;
    CObject* m_pSelectedPart = nullptr;
    // The rows of the last fill (part rows only); the items point at them.
    std::vector<std::unique_ptr<ManageRow>> m_rows;
    BOOL m_bModified = FALSE;
    BOOL m_bEntriesChanged = FALSE;
    BOOL m_bViewAll = TRUE;
    int m_nShown = 0;
    BOOL m_bSaved = FALSE;
};
