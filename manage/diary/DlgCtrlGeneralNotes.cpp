/*
 * Lists the diary's general notes under three fixed columns (date, type and text). New notes start
 * on today, or on the calendar date with the option. EditNote marks the note's select groups, runs
 * the editor, and hands EditorDone whether the groups changed. Dates sort by date and time; type
 * and text sort by the text the row shows. Deleting asks first, with No as the default button.
 */
#include "manage/diary/DlgCtrlGeneralNotes.h"

#include <cstring>

#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "log/VGeneralNote.h"
#include "log/VSelectList.h"
#include "manage/diary/DlgEditGeneralNote.h"
#include "manage/diary/GeneralNoteIds.h"
#include "select/DlgSelectDiaryRecords.h"
#include "ui/UiStringIds.h"

namespace ctrl_notes_detail {

// The base's store key for this manager.
constexpr WORD kGeneralNotesKey = 1017;

const ListColumnInfo kNoteColumns[] = {
    {"Date", LVCFMT_LEFT, 80, "The date"},
    {"Type", LVCFMT_LEFT, 80, "Type of note"},
    {"Text", LVCFMT_LEFT, 245, "The text"},
    {nullptr, 0, 0, nullptr},
};

// The order of kNoteColumns; RowText and CompareRows switch on these.
enum : int { colNoteDate, colNoteType, colNoteText };

const VGeneralNote& NoteOf(const VBase& record) { return static_cast<const VGeneralNote&>(record); }

} // namespace ctrl_notes_detail

using namespace ctrl_notes_detail;

BEGIN_MESSAGE_MAP(DlgCtrlGeneralNotes, CDiaryRecordManager)
    ON_BN_CLICKED(IDC_GENERAL_NOTES_SELECT, OnSelect)
END_MESSAGE_MAP()

const ManageSetup& DlgCtrlGeneralNotes::ManagerSetup()
{
    static const ManageSetup setup = [] {
        ManageSetup s;
        s.listId = IDC_GENERAL_NOTES_LIST;
        s.columns = kNoteColumns;
        s.storeKey = kGeneralNotesKey;
        // Newest first until the user sorts otherwise.
        s.defaultSort = {colNoteDate, FALSE};
        s.countFormat = "%d general note%s shown";
        s.deleteSelectedRows = TRUE;
        // The base's selection handling follows the focus for this list.
        s.selectionFollowsFocus = TRUE;
        return s;
    }();
    return setup;
}

DlgCtrlGeneralNotes::DlgCtrlGeneralNotes(CWnd* parent)
    : CDiaryRecordManager(IDD_GENERAL_NOTES, ManagerSetup(), VSelectData::kindGeneralNote, VSetup::OptDateGeneralNotes,
                          parent)
{
}

VBaseList* DlgCtrlGeneralNotes::GetManagedList() const { return m_pNotes; }

VBase* DlgCtrlGeneralNotes::NewRecord(const VBase* source)
{
    const BOOL calendarDate = TakesCalendarDate();
    if (source) {
        // A copy keeps its type and text and moves to the calendar date only with the option.
        auto* copy = new VGeneralNote(NoteOf(*source));
        if (calendarDate)
            copy->SetDate(m_dateCalendar);
        return copy;
    }
    auto* note = new VGeneralNote;
    note->SetDateTime(VDateTime(calendarDate ? m_dateCalendar : VDate::Today(), 0));
    return note;
}

BOOL DlgCtrlGeneralNotes::EditNote(VGeneralNote& note)
{
    // Marked before the editor opens, so it shows the groups the note belongs to.
    MarkGroups(note);
    DlgEditGeneralNote editor(this);
    editor.m_pGroups = m_pGroups;
    editor.SetNote(&note);
    const BOOL ok = editor.DoModal() == IDOK;
    EditorDone(editor.AreGroupsChanged());
    return ok;
}

BOOL DlgCtrlGeneralNotes::RunEditor(VBase& record, BOOL) { return EditNote(static_cast<VGeneralNote&>(record)); }

CString DlgCtrlGeneralNotes::RowText(const VBase& record, int column) const
{
    const VGeneralNote& note = NoteOf(record);
    switch (column) {
    case colNoteDate:
        return note.GetDateTime().GetDate().Format(m_pSetup ? m_pSetup->GetDateFormatString() : CString("%D.%M.%Y"));
    case colNoteType: return VStringTbl::ItemText(IDS_TBL_NOTE_TYPES, note.GetType(), "");
    case colNoteText: return note.GetText();
    default: return CString();
    }
}

// Types go by their texts ("Accident" before "General" before "Health"), not their numbers.
int DlgCtrlGeneralNotes::CompareRows(const VBase& first, const VBase& second, int column) const
{
    if (column == colNoteDate)
        return ListOrder(NoteOf(first).GetDateTime(), NoteOf(second).GetDateTime(), 1);
    // Comparing the shown texts is what puts types in alphabetical order. Each comparison builds
    // both strings, and strcmp puts upper case before lower case. Two columns outside the table
    // both give empty text and compare equal.
    const int order = std::strcmp(RowText(first, column).GetString(), RowText(second, column).GetString());
    return (order > 0) - (order < 0);
}

BOOL DlgCtrlGeneralNotes::ConfirmDelete(VBase&)
{
    // MB_DEFBUTTON2 makes No the default, so Enter alone never deletes. Only Yes deletes, and the
    // question does not depend on the record.
    return KiroApp().MessageBox1(IDS_CONFIRM_DELETE, DeleteNoun(), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) ==
           IDYES;
}

void DlgCtrlGeneralNotes::UpdateButtons()
{
    CDiaryRecordManager::UpdateButtons();
    // Unlike the event list, Copy and Edit also allow a focused note with no row selected, because
    // the count only has to be at most 1.
    const BOOL single = GetSelected() && GetList().GetSelectedCount() <= 1;
    for (UINT id : {IDC_GENERAL_NOTES_COPY, IDC_GENERAL_NOTES_EDIT})
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(single);
}

void DlgCtrlGeneralNotes::OnSelect()
{
    DlgSelectGeneralNotes selector(this);
    selector.m_pNotes = m_pNotes;
    RunSelector(selector);
}
