// A list whose rows are records ticked by their selection flag (VBase::IsSelected): the lists where
// the user ticks the records a rule, a report or a training entry refers to. Each row shows a
// tick box (bitmap 279) and holds its record as item data; a click on a row, or Space on the
// focused row, turns the record's flag and the row's box.
//
// The owner hears of each turn through WM_NOTIFY from the list's control id:
//     ON_NOTIFY(TLN_TICKING, IDC_X, OnTicking)   // *pResult = 1 keeps the tick as it is
//     ON_NOTIFY(TLN_TICKED, IDC_X, OnTicked)     // the flag has turned: counts, buttons
// Both carry an NMLISTVIEW with the row (iItem) and the record (lParam). The list still sends the
// owner its NM_CLICK and LVN_KEYDOWN.
//
// The records' flags are the dialog's working state: an owner that sets them for its own use
// saves the list's selected ids first and sets them back when it ends (VBaseList::GetSelectedIDs,
// VBaseList::SelectByIDs).
#pragma once

#include "ui/CKiroListCtrl.h"

class VBase;
class VBaseList;
class VSetup;

enum : UINT {
    TLN_TICKING = 0U - 1880U,
    TLN_TICKED = 0U - 1881U,
};

class CKiroTickListCtrl : public CKiroListCtrl {
    DECLARE_DYNAMIC(CKiroTickListCtrl)
public:
    // The pictures of the bitmap: an empty box, a ticked box, and a crossed-out box for a row the
    // owner does not let the user tick.
    enum : int { imageUnticked = 0, imageTicked = 1, imageNoTick = 2 };
    // The columns of the record comparison.
    enum : int { sortName = 0, sortCreated = 1, sortStatus = 2, sortSport = 3 };

    CKiroTickListCtrl() = default;

    // Makes the tick pictures the list's small images; once the control is attached.
    void SetupTicks();
    // A row for the record at the index, with the box of its flag (or the image given); the
    // text comes through LVN_GETDISPINFO. Returns the row's index.
    int InsertRecord(int row, VBase* record, int image = -1);
    // The box of the row's record anew, after its flag changed elsewhere.
    void UpdateTick(int row);
    // Turns the tick of the row's record, asking the owner first; FALSE when it refused or the
    // row holds no record.
    BOOL ToggleRow(int row);

    static int TickImage(const VBase& record);
    // "%d selected out of %d": the selected records of the list and all its records.
    static CString CountText(const VBaseList& list);
    // The order of two rows' records for SortItems (the info is a ListSortInfo): by name
    // (byte-wise), creation date, status number (0 usable, 1 disabled, 2 unusable) or sport name;
    // status and sport only for catalogue objects, other records are equal there.
    static int CALLBACK CompareRecords(LPARAM left, LPARAM right, LPARAM info);
    // The text of a record in the column of the comparison: its name, its creation date in the
    // settings' date format, "Enabled", "Disabled" or "Unusable", or its sport's name (the last
    // two only for catalogue objects).
    static CString RecordText(const VBase& record, int column, const VSetup* setup);

protected:
    afx_msg BOOL OnClick(NMHDR* pNMHDR, LRESULT* pResult);
    afx_msg BOOL OnKeyDown(NMHDR* pNMHDR, LRESULT* pResult);
    DECLARE_MESSAGE_MAP()

private:
    // Sends a tick notification to the owner; its result.
    LRESULT NotifyOwner(UINT code, int row, VBase* record);

    CImageList m_ticks;
};
