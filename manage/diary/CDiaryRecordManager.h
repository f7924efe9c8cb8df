// The base of the managers of dated diary records that belong to select groups (account records,
// general notes): the records of the current selection are listed, new ones may take the
// calendar's date, the editor's caller marks the record's groups before and makes its
// membership follow the marks after OK, and "&Select..." runs the record selector of the kind.
// The managers of account records and fitness entries import delimited files through "Import...".
#pragma once

#include "core/VBase.h"
#include "core/VDate.h"
#include "ui/CKiroManageDialog.h"

class DlgSelectRecords;
class VDelimitedImport;
class VReportList;
class VSelectList;

class CDiaryRecordManager : public CKiroManageDialog {
public:
    // ---- inputs, borrowed for the run (the settings and value store are the base's)
    VSelectList* m_pGroups = nullptr;
    // Only handed on to the selector (a group in use is not deleted lightly).
    VReportList* m_pReports = nullptr;
    // The calendar's current date, which new records take when the settings ask for it.
    VDate m_dateCalendar = VDate::Today();

protected:
    // The record kind of the groups (VSelectData) and the settings' option that gives new records
    // the calendar's date.
    CDiaryRecordManager(UINT templateId, const ManageSetup& setup, int recordKind, int calendarOption,
                        CWnd* parent);

    BOOL IsShown(const VBase& record) const override { return record.IsSelected(); }
    void OnInserted(VBase& record) override { ApplyGroupMarks(record); }
    void OnEdited(VBase& record) override { ApplyGroupMarks(record); }

    // Whether a new record or a copy takes the calendar's date.
    BOOL TakesCalendarDate() const;
    // Marks the groups of the record's kind for the editor about to run.
    void MarkGroups(const VBase& record);
    // After the editor: a group made in it changes the database whatever the editor's end.
    void EditorDone(BOOL groupsChanged);
    // Runs the selector, its opener's inputs given (the selector's own lists are the caller's);
    // after OK the rows follow the new selection.
    void RunSelector(DlgSelectRecords& selector);

    // ---- the delimited import
    // The file dialog (CSV files, the title), a moment for the window to be drawn again, then
    // ImportFile on the chosen file.
    void RunImport(LPCTSTR title);
    virtual int ImportFile(LPCTSTR) { return 0; }
    // The records the list can still take: ids run to 65535.
    int RoomLeft() const { return 0xFFFF - GetRecordCount(); }
    // After the import: the refusal of the whole file, or every line not imported in one list
    // titled as the file dialog, then 26021 with the count and the kind word and, for records
    // that named an unknown bike, 26017. The rows follow the list.
    void ReportImport(const VDelimitedImport& file, LPCTSTR title, int imported, LPCTSTR kindWord,
                      int unknownBikes);

private:
    void ApplyGroupMarks(const VBase& record);

    int m_nRecordKind;
    int m_nCalendarOption;
};
