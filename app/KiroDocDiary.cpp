// The diary's commands: "&Events..." with the reminder the event check runs, "Hol&idays...", and
// the calendar's edit of one event.
#include "app/CKiroDoc.h"
#include "log/VEvent.h"
#include "manage/diary/DlgCheckEvents.h"
#include "manage/diary/DlgCtrlEvent.h"
#include "manage/diary/DlgCtrlHolidays.h"
#include "manage/diary/DlgEditEvent.h"
#include "res/ui/KiroResourceIds.h"

void CKiroDoc::OnDataEvents()
{
    DlgCtrlEvent dialog;
    XCommandRun run;
    // The dialog lives outside the lambda. The lambda puts the dialog's result and whether it
    // changed the events into run, for RunCommand to act on.
    RunCommand(ID_DATA_EVENTS, run, [&] {
        dialog.m_pEvents = &m_events;
        dialog.m_pValues = &m_values;
        dialog.m_pSetup = &m_setup;
        dialog.m_dateCalendar = m_dateCurrent;
        // The event dialog gets both the check method and this document, so it can run
        // CheckForEvents on it.
        dialog.m_pfnCheck = &CKiroDoc::CheckForEvents;
        dialog.m_pDocument = this;
        run.result = dialog.DoModal();
        run.bModified = dialog.IsModified();
    });
}

void CKiroDoc::OnManageHolidays()
{
    DlgCtrlHolidays dialog;
    XCommandRun run;
    // Holidays follow the same pattern as events, with no check callback.
    RunCommand(ID_MANAGE_HOLIDAYS, run, [&] {
        dialog.m_pHolidays = &m_holidays;
        dialog.m_pValues = &m_values;
        dialog.m_pSetup = &m_setup;
        dialog.m_dateCalendar = m_dateCurrent;
        run.result = dialog.DoModal();
        run.bModified = dialog.IsModified();
    });
}

BOOL CKiroDoc::OfferDueEvents()
{
    // The result of DoModal is not used. Only whether the dialog changed the events is returned.
    DlgCheckEvents dialog;
    dialog.m_pEvents = &m_events;
    dialog.DoModal();
    return dialog.IsChanged();
}

BOOL CKiroDoc::EditEvent(WORD eventId)
{
    // An unknown id returns FALSE without opening the editor.
    VEvent* event = m_events.GetByID(eventId);
    if (!event)
        return FALSE;
    DlgEditEvent editor;
    editor.m_pEvents = &m_events;
    // Novice users are warned when an event's notes are empty.
    editor.m_bWarnEmptyNotes = m_setup.IsOption(VSetup::OptNoviceUser);
    // The date is locked because the calendar opens this editor for an event on a day it already
    // shows.
    editor.m_bDateLocked = TRUE;
    editor.SetEvent(event);
    // Only OK stamps the event, marks the document modified and redraws every view.
    if (editor.DoModal() != IDOK)
        return FALSE;
    event->Touch();
    SetModified();
    UpdateAllViews(nullptr);
    return TRUE;
}
