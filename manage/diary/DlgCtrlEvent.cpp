/*
 * Supplies the event-specific parts of a list manager whose list handling lives in
 * CKiroManageDialog: a setup built once (columns, store key, default sort, status images, count
 * text), row texts, row order, row images and new records. New events start on today, or on the
 * calendar date when that option is set, and take the list's default days-before before the event
 * editor runs modally on them. The right-click pop-up's command range becomes a status number
 * through SetFocusedStatus, which marks the dialog modified and refills the list. "Check" calls
 * the document's check function and then refills, because the reminder may have changed events.
 */
#include "manage/diary/DlgCtrlEvent.h"

#include <cstring>

#include "core/VSetup.h"
#include "log/VEvent.h"
#include "manage/diary/DlgEditEvent.h"
#include "manage/diary/EventIds.h"

namespace ctrl_event_detail {

// The key under which the base keeps this manager's stored values; the fitness and general-note
// managers use 1016 and 1017.
constexpr WORD kEventsKey = 1012;

// The null entry ends the table. Columns 0 to 2 are the cases of EventText and CompareEvents, so a
// new column needs a case in both.
const ListColumnInfo kEventColumns[] = {
    {"Date", LVCFMT_LEFT, 90, "The event's date"},
    {"Title", LVCFMT_LEFT, 140, "The event's title"},
    {"Commitment", LVCFMT_LEFT, 90, "Commitment status for the event"},
    {nullptr, 0, 0, nullptr},
};

// The cast is unchecked, so it relies on every record handed in by the base being a VEvent.
const VEvent& EventOf(const VBase& record) { return static_cast<const VEvent&>(record); }

} // namespace ctrl_event_detail

using namespace ctrl_event_detail;

BEGIN_MESSAGE_MAP(DlgCtrlEvent, CKiroManageDialog)
    ON_BN_CLICKED(IDC_EVENTS_CHECK, OnCheck)
    ON_NOTIFY(NM_RCLICK, IDC_EVENTS_LIST, OnRightClick)
    ON_COMMAND_RANGE(ID_EVENT_STATUS_COMMITTED, ID_EVENT_STATUS_NONE, OnStatusCommand)
END_MESSAGE_MAP()

const ManageSetup& DlgCtrlEvent::ManagerSetup()
{
    // Built on the first call and kept until the program ends, so the reference the base holds
    // stays valid for every dialog.
    static const ManageSetup setup = [] {
        ManageSetup s;
        s.listId = IDC_EVENTS_LIST;
        s.columns = kEventColumns;
        s.storeKey = kEventsKey;
        // Newest first until the user sorts otherwise.
        s.defaultSort = {0, FALSE};
        s.imageBitmap = IDB_EVENT_STATUS;
        s.imageWidth = kEventStatusImageWidth;
        s.countFormat = "%d event%s";
        // Every event is listed.
        s.countOutOf = FALSE;
        // Every selected event goes, not only the focused one.
        s.deleteSelectedRows = TRUE;
        return s;
    }();
    return setup;
}

// ManagerSetup is static, so it can run before the base is constructed.
DlgCtrlEvent::DlgCtrlEvent(CWnd* parent) : CKiroManageDialog(IDD_EVENTS, ManagerSetup(), parent) {}

CString DlgCtrlEvent::EventText(const VEvent& event, int column, const VSetup* setup)
{
    switch (column) {
    // Without settings the date falls back to "%D.%M.%Y".
    case 0: return event.GetDateTime().GetDate().Format(setup ? setup->GetDateFormatString() : CString("%D.%M.%Y"));
    case 1: return event.GetTitle();
    case 2: return event.GetCommitmentText();
    default: return CString();
    }
}

int DlgCtrlEvent::CompareEvents(const VEvent& first, const VEvent& second, int column)
{
    switch (column) {
    case 0: return ListOrder(first.GetDateTime(), second.GetDateTime(), 1);
    case 1: {
        // strcmp compares bytes, so upper case sorts before lower case. Its result is reduced to
        // -1, 0 or 1; for example, "Race" against "Camp" gives 1.
        const int order = std::strcmp(first.GetTitle().GetString(), second.GetTitle().GetString());
        return (order > 0) - (order < 0);
    }
    // Statuses sort by their numbers, not by the commitment texts of column 2.
    case 2: return ListOrder(first.GetStatus(), second.GetStatus(), 1);
    default: return 0;
    }
}

VBaseList* DlgCtrlEvent::GetManagedList() const { return m_pEvents; }

VBase* DlgCtrlEvent::NewRecord(const VBase* source)
{
    // A copy keeps everything of its source, its date included.
    if (source)
        return new VEvent(EventOf(*source));
    auto* event = new VEvent;
    VDate date = VDate::Today();
    // The time is always 0, and the date is the calendar's only when the settings ask for it.
    if (m_pSetup && m_pSetup->IsOption(VSetup::OptDateEvents))
        date = m_dateCalendar;
    event->SetDateTime(VDateTime(date, 0));
    if (m_pEvents)
        event->SetDaysBefore(m_pEvents->GetDefaultDaysBefore());
    return event;
}

BOOL DlgCtrlEvent::RunEditor(VBase& record, BOOL)
{
    DlgEditEvent editor(this);
    editor.m_pEvents = m_pEvents;
    // The editor warns about empty notes only for novice users.
    editor.m_bWarnEmptyNotes = m_pSetup && m_pSetup->IsOption(VSetup::OptNoviceUser);
    editor.SetEvent(&static_cast<VEvent&>(record));
    return editor.DoModal() == IDOK;
}

CString DlgCtrlEvent::RowText(const VBase& record, int column) const
{
    return EventText(EventOf(record), column, m_pSetup);
}

int DlgCtrlEvent::CompareRows(const VBase& first, const VBase& second, int column) const
{
    return CompareEvents(EventOf(first), EventOf(second), column);
}

int DlgCtrlEvent::RowImage(const VBase& record) const { return EventOf(record).GetStatus(); }

void DlgCtrlEvent::InsertRecord(VBase& record)
{
    // The base inserts only when the list does not already hold this very record under its ID.
    // With no list, nothing is inserted.
    if (m_pEvents && m_pEvents->FindByID(record.GetID()) != &record)
        CKiroManageDialog::InsertRecord(record);
}

void DlgCtrlEvent::UpdateButtons()
{
    CKiroManageDialog::UpdateButtons();
    // Copy and Edit need a focused event and exactly one selected row; Check needs at least one
    // record.
    const BOOL single = GetSelected() && GetList().GetSelectedCount() == 1;
    for (UINT id : {IDC_EVENTS_COPY, IDC_EVENTS_EDIT})
        if (CWnd* button = GetDlgItem(id))
            button->EnableWindow(single);
    if (CWnd* check = GetDlgItem(IDC_EVENTS_CHECK))
        check->EnableWindow(GetRecordCount() > 0);
}

void DlgCtrlEvent::OnCheck()
{
    // TRUE asks the check to tell the user when nothing is due. Its result is ignored, and the
    // list is refilled either way.
    if (m_pfnCheck)
        m_pfnCheck(m_pDocument, TRUE);
    FillList();
    UpdateButtons();
}

void DlgCtrlEvent::OnRightClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    // Without a selected event there is nothing for a status to go to, so no pop-up appears.
    if (!GetSelected())
        return;
    CMenu menu;
    if (!menu.LoadMenu(IDR_EVENT_STATUS_POPUP))
        return;
    CPoint point;
    GetCursorPos(&point);
    menu.GetSubMenu(0)->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

// The offset from the first command is the status: ID_EVENT_STATUS_COMMITTED gives 0, and each
// following ID up to ID_EVENT_STATUS_NONE gives the next number. This needs the IDs to be
// consecutive and in status order.
void DlgCtrlEvent::OnStatusCommand(UINT id) { SetFocusedStatus((int)(id - ID_EVENT_STATUS_COMMITTED)); }

void DlgCtrlEvent::SetFocusedStatus(int status)
{
    auto* event = static_cast<VEvent*>(GetSelected());
    // An unchanged status returns before Touch, so the modified flag stays as it was.
    if (!event || event->GetStatus() == status)
        return;
    event->SetStatus(status);
    event->Touch();
    SetModified();
    // The refill redraws the status image and column, and may move the row if the list is sorted
    // by status.
    FillList();
    UpdateButtons();
}
