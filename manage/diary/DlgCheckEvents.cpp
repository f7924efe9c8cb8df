/*
 * Lists the selected events with callback text and a status picture, and keeps one XChoice per
 * listed event holding the status and reminder the user picked. The radio buttons and the notify
 * box edit the choice of the focused row, and ShowEvent puts that choice back on the controls
 * whenever the focus moves. OnOK matches each choice to its event by id and writes only those that
 * differ; OnCancel counts the same differences and asks before dropping them. The editor run from
 * "&Edit event..." writes the event itself, so its result is copied into the choice afterwards.
 */
#include "manage/diary/DlgCheckEvents.h"

#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "log/VEvent.h"
#include "manage/diary/DlgCtrlEvent.h"
#include "manage/diary/DlgEditEvent.h"
#include "manage/diary/EventIds.h"

namespace check_events_detail {

const ListColumnInfo kReminderColumns[] = {
    {"Date", LVCFMT_LEFT, 90, "The date for the event"},
    {"Event", LVCFMT_LEFT, 120, "The event's name"},
    {"Status", LVCFMT_LEFT, 70, "The original commitment status"},
    {nullptr, 0, 0, nullptr},
};

// The controls that only make sense for a focused row; UpdateButtons enables or disables all of
// them together.
const UINT kEventControls[] = {IDC_EVENT_COMMITTED, IDC_EVENT_UNDECIDED, IDC_EVENT_RENOUNCED,
                               IDC_EVENT_NONE,      IDC_EVENT_NOTIFY,    IDC_EVENTS_EDIT};

} // namespace check_events_detail

using namespace check_events_detail;

BEGIN_MESSAGE_MAP(DlgCheckEvents, CKiroDialog)
    ON_CONTROL_RANGE(BN_CLICKED, IDC_EVENT_COMMITTED, IDC_EVENT_NONE, OnStatusChoice)
    ON_BN_CLICKED(IDC_EVENT_NOTIFY, OnNotifyChoice)
    ON_BN_CLICKED(IDC_EVENTS_EDIT, OnEditEvent)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_EVENTS_LIST, OnRowText)
    ON_NOTIFY(LVN_ITEMCHANGED, IDC_EVENTS_LIST, OnRowChanged)
    ON_NOTIFY(NM_DBLCLK, IDC_EVENTS_LIST, OnRowDoubleClick)
    ON_NOTIFY(LVN_COLUMNCLICK, IDC_EVENTS_LIST, OnColumnClick)
END_MESSAGE_MAP()

DlgCheckEvents::DlgCheckEvents(CWnd* parent) : CKiroDialog(IDD_CHECK_EVENTS, parent) {}

void DlgCheckEvents::DoDataExchange(CDataExchange* pDX)
{
    CKiroDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_EVENTS_LIST, m_list);
}

BOOL DlgCheckEvents::OnInitDialog()
{
    CKiroDialog::OnInitDialog();
    try {
        // The bitmap is cut into pictures kEventStatusImageWidth pixels wide, and a row's picture
        // index is its event's status, so the bitmap's order must follow the status values; white
        // is the mask colour.
        m_images.Create(IDB_EVENT_STATUS, kEventStatusImageWidth, 1, RGB(255, 255, 255));
        m_list.SetImageList(&m_images, LVSIL_SMALL);
    } catch (CResourceException* missing) {
        missing->Delete();   // rows without pictures rather than no reminder
    }
    m_list.SetupColumns(kReminderColumns, nullptr, 0, 0);
    FillList();
    UpdateButtons();
    ShowEvent();
    return TRUE;
}

void DlgCheckEvents::FillList()
{
    m_list.DeleteAllItems();
    // Clearing the choices together with the rows keeps m_choices in step with what is listed.
    m_choices.clear();
    if (!m_pEvents)
        return;
    int row = 0;
    for (POSITION pos = m_pEvents->GetHeadPosition(); pos;) {
        VEvent* event = VEventList::EventAt(m_pEvents->GetNext(pos));
        if (!event->IsSelected())
            continue;
        // Each row carries its event pointer as item data. The texts are asked for later through
        // OnRowText, while the status picture is fixed here.
        m_list.InsertItem(LVIF_TEXT | LVIF_PARAM | LVIF_IMAGE, row++, LPSTR_TEXTCALLBACK, 0, 0, event->GetStatus(),
                          (LPARAM)event);
        // A new choice starts from the event's status but with notify 1, whatever the event holds,
        // so an event whose reminder is off counts as differing until its box is unticked.
        m_choices.push_back({event->GetID(), event->GetStatus(), 1});
    }
    SortRows();
}

void DlgCheckEvents::SortRows() { m_list.SortItems(CompareRows, &m_sort); }

int CALLBACK DlgCheckEvents::CompareRows(LPARAM first, LPARAM second, LPARAM info)
{
    const auto* sort = reinterpret_cast<const ListSortInfo*>(info);
    // The descending order is the ascending one with its sign flipped.
    const int order = DlgCtrlEvent::CompareEvents(*reinterpret_cast<const VEvent*>(first),
                                                  *reinterpret_cast<const VEvent*>(second), sort->column);
    return sort->ascending ? order : -order;
}

// A linear search by id. With no focused event it finds nothing, so every caller does nothing.
DlgCheckEvents::XChoice* DlgCheckEvents::FindChoice(const VEvent* event)
{
    for (XChoice& choice : m_choices)
        if (event && choice.id == event->GetID())
            return &choice;
    return nullptr;
}

int DlgCheckEvents::CountChoices() const
{
    int count = 0;
    for (const XChoice& choice : m_choices) {
        // Each event is looked up again by id, so a choice whose event is no longer in the list is
        // not counted.
        const VEvent* event = m_pEvents ? m_pEvents->GetByID(choice.id) : nullptr;
        if (event && (choice.status != event->GetStatus() || choice.notify != (event->GetNotify() ? 1 : 0)))
            ++count;
    }
    return count;
}

void DlgCheckEvents::ShowEvent()
{
    const XChoice* choice = FindChoice(m_pFocused);
    if (!choice)
        return;
    SetDlgItemText(IDC_EVENT_NOTES, m_pFocused->GetNotes());
    // The radio ids must run consecutively from IDC_EVENT_COMMITTED in status order: status 2
    // ticks the third button of the range.
    CheckRadioButton(IDC_EVENT_COMMITTED, IDC_EVENT_NONE, IDC_EVENT_COMMITTED + choice->status);
    CheckDlgButton(IDC_EVENT_NOTIFY, choice->notify ? BST_CHECKED : BST_UNCHECKED);
}

void DlgCheckEvents::UpdateButtons()
{
    if (CWnd* ok = GetDlgItem(IDOK))
        ok->EnableWindow(CountChoices() > 0 || m_bChanged);
    for (UINT id : kEventControls)
        if (CWnd* control = GetDlgItem(id))
            control->EnableWindow(m_pFocused != nullptr);
}

void DlgCheckEvents::OnRowText(NMHDR* header, LRESULT* result)
{
    *result = 0;
    auto* info = reinterpret_cast<NMLVDISPINFO*>(header);
    const auto* event = reinterpret_cast<const VEvent*>(info->item.lParam);
    // iSubItem picks the column. The string goes through KeepDisplayText because pszText must
    // point at memory that outlives this handler.
    if ((info->item.mask & LVIF_TEXT) && event)
        info->item.pszText =
            m_list.KeepDisplayText(DlgCtrlEvent::EventText(*event, info->item.iSubItem, KiroApp().GetSetup()));
}

void DlgCheckEvents::OnRowChanged(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_list.TrackSelection(reinterpret_cast<NMLISTVIEW*>(header));
    if (m_list.IsSelecting())
        return;
    m_pFocused = static_cast<VEvent*>(m_list.GetFocusedObject());
    ShowEvent();
    UpdateButtons();
}

void DlgCheckEvents::OnRowDoubleClick(NMHDR*, LRESULT* result)
{
    *result = 0;
    OnEditEvent();
}

void DlgCheckEvents::OnColumnClick(NMHDR* header, LRESULT* result)
{
    *result = 0;
    m_sort.Click(reinterpret_cast<NMLISTVIEW*>(header)->iSubItem);
    SortRows();
}

void DlgCheckEvents::OnStatusChoice(UINT id)
{
    if (XChoice* choice = FindChoice(m_pFocused)) {
        // The status is the button's offset from IDC_EVENT_COMMITTED, the reverse of the check in
        // ShowEvent.
        choice->status = (int)(id - IDC_EVENT_COMMITTED);
        UpdateButtons();
    }
}

void DlgCheckEvents::OnNotifyChoice()
{
    if (XChoice* choice = FindChoice(m_pFocused)) {
        choice->notify = IsDlgButtonChecked(IDC_EVENT_NOTIFY) == BST_CHECKED ? 1 : 0;
        UpdateButtons();
    }
}

// What the editor wrote becomes the choice shown, so that OK does not set it back.
void DlgCheckEvents::OnEditEvent()
{
    VEvent* event = m_pFocused;
    if (!event || !m_pEvents)
        return;
    DlgEditEvent editor(this);
    editor.m_pEvents = m_pEvents;
    editor.m_bWarnEmptyNotes = KiroApp().GetSetup()->IsOption(VSetup::OptNoviceUser);
    editor.SetEvent(event);
    if (editor.DoModal() != IDOK)
        return;
    m_bChanged = TRUE;
    // The editor has already changed the event, so it is touched and repositioned in its list now
    // rather than at OK.
    event->Touch();
    m_pEvents->Reposition(event);
    if (XChoice* choice = FindChoice(event)) {
        choice->status = event->GetStatus();
        choice->notify = event->GetNotify() ? 1 : 0;
    }
    const int row = m_list.FindItemByData(event);
    if (row >= 0)
        m_list.SetItem(row, 0, LVIF_IMAGE, nullptr, event->GetStatus(), 0, 0, 0);
    SortRows();
    m_list.Invalidate();
    ShowEvent();
    UpdateButtons();
}

void DlgCheckEvents::OnOK()
{
    for (const XChoice& choice : m_choices) {
        VEvent* event = m_pEvents ? m_pEvents->GetByID(choice.id) : nullptr;
        // A choice equal to its event writes nothing and leaves the changed flag as it is.
        if (!event || (choice.status == event->GetStatus() && choice.notify == (event->GetNotify() ? 1 : 0)))
            continue;
        event->SetStatus(choice.status);
        event->SetNotify((BYTE)choice.notify);
        event->Touch();
        m_bChanged = TRUE;
    }
    EndDialog(IDOK);
}

void DlgCheckEvents::OnCancel()
{
    // For example, two events given a new status give a count of 2, shown in the question. No, the
    // default button, keeps the dialog open.
    const int count = CountChoices();
    if (count > 0) {
        CString number;
        number.Format("%d", count);
        if (KiroApp().MessageBox1(IDS_EVENTS_NOT_UPDATED, number, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) == IDNO)
            return;
    }
    EndDialog(IDCANCEL);
}
