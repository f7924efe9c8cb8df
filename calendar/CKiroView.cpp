// The calendar view's life cycle, its timer, and what the user does in it: keys, mouse clicks,
// the wheel, the month, day and bookmark commands and the two pop-up menus. The drawing and the
// printing are in KiroViewPrint.cpp.
#include "calendar/CKiroView.h"

#include <algorithm>

#include "app/CKiroApp.h"
#include "document/CKiroDoc.h"
#include "app/CMainFrame.h"
#include "calendar/CalendarFill.h"
#include "calendar/CalendarIds.h"
#include "core/KiroServices.h"
#include "equipment/VMaintenance.h"
#include "newmenu/NewMenu.h"
#include "res/ui/KiroResourceIds.h"
#include "views/DlgCtrlViewOptions.h"
#include "views/DlgGotoDate.h"

// Lets MFC's document template create the view at run time; it pairs with the DECLARE_DYNCREATE in
// the class.
IMPLEMENT_DYNCREATE(CKiroView, CView)

namespace kiro_view_detail {

// The character codes of the keys the view answers.
constexpr UINT kCtrlF = 6;
// In WM_CHAR, Ctrl plus a letter arrives as the letter's place in the alphabet, so Ctrl+F is 6,
// Ctrl+L is 12 and Ctrl+T is 20. The plain letters are matched separately in OnChar.
constexpr UINT kCtrlL = 12;
constexpr UINT kCtrlT = 20;
// The double-click menu waits this long, so the click is over when it opens.
constexpr DWORD kDoubleClickWaitMs = 200;
// The double-click menu opens this many pixels right of and below the click. The offset is added
// in client coordinates, before TrackPopup converts the point to screen coordinates.
constexpr int kDoubleClickMenuOffset = 5;
// The recent-report items of the right-click menu.
constexpr int kRecentTextLimit = 56;

// Compares year and month, so the same month number in different years counts as a different
// month. MoveDays and GoToBookmark use it to choose between moving the selection only and
// refilling the page.
BOOL IsSameMonth(const VDate& a, const VDate& b) { return a.GetYear() == b.GetYear() && a.GetMonth() == b.GetMonth(); }

} // namespace kiro_view_detail

using namespace kiro_view_detail;

// Print preview goes straight to CView's handler, while printing goes to OnPrintCalendar. The
// record items and recent reports use ranges, so one handler gets the command id and derives the
// list index from it.
BEGIN_MESSAGE_MAP(CKiroView, CView)
    ON_WM_CHAR()
    ON_WM_SIZE()
    ON_WM_LBUTTONDOWN()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_RBUTTONDOWN()
    ON_WM_CONTEXTMENU()
    ON_WM_MOUSEWHEEL()
    ON_WM_TIMER()
    ON_COMMAND(ID_VIEW_NEXT_MONTH, OnNextMonth)
    ON_COMMAND(ID_VIEW_PREVIOUS_MONTH, OnPreviousMonth)
    ON_COMMAND(ID_VIEW_TODAY, OnToday)
    ON_COMMAND(ID_VIEW_START_DATE, OnStartDate)
    ON_COMMAND(ID_VIEW_DAY_BACK, OnDayBack)
    ON_COMMAND(ID_VIEW_WEEK_BACK, OnWeekBack)
    ON_COMMAND(ID_VIEW_DAY_FORWARD, OnDayForward)
    ON_COMMAND(ID_VIEW_WEEK_FORWARD, OnWeekForward)
    ON_COMMAND(ID_VIEW_TOGGLE_BOOKMARK, OnToggleBookmark)
    ON_COMMAND(ID_VIEW_NEXT_BOOKMARK, OnNextBookmark)
    ON_COMMAND(ID_VIEW_PREVIOUS_BOOKMARK, OnPreviousBookmark)
    ON_COMMAND(ID_VIEW_CLEAR_BOOKMARKS, OnClearBookmarks)
    ON_COMMAND(ID_VIEW_GOTO_DATE, OnGotoDate)
    ON_COMMAND(ID_VIEW_OPTIONS, OnViewOptions)
    ON_UPDATE_COMMAND_UI(ID_VIEW_NEXT_BOOKMARK, OnUpdateBookmarkCommand)
    ON_UPDATE_COMMAND_UI(ID_VIEW_PREVIOUS_BOOKMARK, OnUpdateBookmarkCommand)
    ON_UPDATE_COMMAND_UI(ID_VIEW_CLEAR_BOOKMARKS, OnUpdateBookmarkCommand)
    ON_COMMAND(ID_FILE_PRINT, OnPrintCalendar)
    ON_COMMAND(ID_FILE_PRINT_PREVIEW, CView::OnFilePrintPreview)
    ON_COMMAND_RANGE(ID_REPORT_RECENT_FIRST, ID_REPORT_RECENT_LAST, OnRecentReport)
    ON_COMMAND_RANGE(ID_EDIT_RECORD_FIRST, ID_EDIT_RECORD_LAST, OnEditRecord)
    ON_COMMAND(ID_DATA_DAILY_FEELING, OnDailyFeeling)
    ON_UPDATE_COMMAND_UI_RANGE(ID_EDIT_RECORD_FIRST, ID_EDIT_RECORD_LAST, OnUpdateEditRecord)
END_MESSAGE_MAP()

CKiroView::CKiroView() = default;

CKiroView::~CKiroView() = default;

// The cast is unchecked: the view relies on its document template pairing it with a CKiroDoc.
CKiroDoc* CKiroView::GetDocument() const { return static_cast<CKiroDoc*>(m_pDocument); }

VViewOption& CKiroView::CurrentOption()
{
    // Falls back to the view's own m_defaultOption, so callers always get a reference. Changes
    // made to that fallback stay in this view and never reach the document's list.
    VViewOption* option = GetDocument()->GetViewOptionList().GetCurrentOption();
    return option ? *option : m_defaultOption;
}

// A database that names no printer option prints with the screen's.
VViewOption& CKiroView::PrinterOption()
{
    // With neither a printer option nor a current option, this ends at m_defaultOption through
    // CurrentOption.
    VViewOption* option = GetDocument()->GetViewOptionList().GetPrinterOption();
    return option ? *option : CurrentOption();
}

// ---- life cycle

void CKiroView::OnInitialUpdate()
{
    // The order matters. The fonts and drawing objects exist before the page is filled, the select
    // list is attached before FillMonth, and m_bFirstUpdateDone is set last. Until then, OnUpdate
    // skips refilling and OnSize keeps laying out the page.
    CKiroDoc* doc = GetDocument();
    // A failed timer only shows a message, and the view then never autosaves.
    if (!SetTimer(kAutosaveTimer, kAutosaveInterval))
        AfxMessageBox("Timer setup failed!", MB_OK);
    // Both dates start at the document's current date. m_startDate stays fixed afterwards, and
    // OnStartDate and Ctrl+T return to it.
    m_date = m_startDate = doc->GetCurrentDate();
    doc->PublishSportNames();

    // The database window fills the main window's client area.
    auto* mainFrame = dynamic_cast<CMDIFrameWnd*>(AfxGetMainWnd());
    CFrameWnd* frame = GetParentFrame();
    WINDOWPLACEMENT placement = {};
    placement.length = sizeof placement;
    // This runs only when the main window is an MDI frame with a client window and the placement
    // can be read. For example, a 1000×700 MDI client gives a normal frame rectangle of 996×625 at
    // the origin.
    if (mainFrame && mainFrame->m_hWndMDIClient && frame && frame->GetWindowPlacement(&placement)) {
        CRect client;
        CWnd::FromHandle(mainFrame->m_hWndMDIClient)->GetClientRect(&client);
        placement.rcNormalPosition = CRect(0, 0, client.Width() - 4, client.Height() - 75);
        frame->SetWindowPlacement(&placement);
    }

    CreateFonts(FALSE);
    CreateDrawingObjects();
    m_page.SetSelectList(&doc->GetSelectList());
    GetClientRect(&m_rectClient);
    FillMonth(FALSE);
    m_page.Select(m_date.GetDay());
    m_bFirstUpdateDone = TRUE;
    Invalidate();
}

void CKiroView::OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint)
{
    // Refilled once the database is read.
    if (m_bFirstUpdateDone && !GetDocument()->IsReading()) {
        // The selected day number survives the refill. FillMonth still uses m_date, so the same
        // month is shown again with fresh data.
        int day = m_page.GetSelectedDay();
        FillMonth(FALSE);
        m_page.Select(day);
    }
    CView::OnUpdate(pSender, lHint, pHint);
}

void CKiroView::OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView)
{
    // The name pane is set on deactivation as well as activation, before the early return.
    CView::OnActivateView(bActivate, pActivateView, pDeactiveView);
    CKiroDoc* doc = GetDocument();
    if (auto* mainFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
        mainFrame->SetNamePane(&CurrentOption());
    if (!bActivate)
        return;
    doc->PublishSportNames();
    doc->UpdateSelectCountPane();
    doc->UpdateModePane();
    // The startup checks run on the first activation of this view only. Later activations just
    // refresh the panes.
    if (!m_bActivatedOnce) {
        m_bActivatedOnce = TRUE;
        doc->RunStartupChecks();
    }
}

// Timer ids other than kAutosaveTimer are ignored. The timer fires every kAutosaveInterval, 60000
// ms.
void CKiroView::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == kAutosaveTimer)
        GetDocument()->Autosave();
}

void CKiroView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // Once OnInitialUpdate has finished, a resize no longer updates m_rectClient or calls
    // LayoutPage here.
    if (!m_bFirstUpdateDone) {
        GetClientRect(&m_rectClient);
        LayoutPage();
    }
}

void CKiroView::FillMonth(BOOL printing)
{
    FillCalendarMonth(m_page, *GetDocument(), printing ? PrinterOption() : CurrentOption(), m_date);
}

// ---- moving through the calendar

void CKiroView::GoToDate(const VDate& date)
{
    // GoToDate leaves the document's current date alone. Callers that must publish the date call
    // SetCurrentDate afterwards, as ShowMonthOf, OnToday and OnStartDate do.
    m_date = date;
    FillMonth(FALSE);
    m_page.Select(date.GetDay());
    Invalidate();
}

void CKiroView::MoveSelectionTo(const VDate& date)
{
    // Drawing happens at once on a client DC prepared like OnDraw's DC. Only the day number of the
    // date is used, so the date must lie in the month the page shows.
    CClientDC dc(this);
    OnPrepareDC(&dc);
    m_page.MoveSelection(&dc, date.GetDay(), FALSE);
    m_date = date;
}

void CKiroView::ShowMonthOf(const VDate& date)
{
    GoToDate(date);
    GetDocument()->SetCurrentDate(m_date);
}

void CKiroView::MoveDays(int days)
{
    // For example, on the 30th of a 31-day month, +1 gives the 31st: same month, so only the
    // selection moves. From the 31st, +1 gives the 1st of the next month, so GoToDate refills the
    // page.
    VDate date = m_date;
    date.AddDays(days);
    if (IsSameMonth(date, m_date))
        MoveSelectionTo(date);
    else
        GoToDate(date);
    GetDocument()->SetCurrentDate(m_date);
}

void CKiroView::OnNextMonth()
{
    // This steps one day at a time until the month changes, so the result is always the 1st of the
    // next month, after at most 31 steps.
    VDate date = m_date;
    while (IsSameMonth(date, m_date))
        date.AddDays(1);
    ShowMonthOf(date);
}

void CKiroView::OnPreviousMonth()
{
    // Stepping back until the month changes lands on the last day of the previous month. For
    // example, going back from the 15th selects the previous month's final day.
    VDate date = m_date;
    while (IsSameMonth(date, m_date))
        date.SubtractDays(1);
    ShowMonthOf(date);
}

void CKiroView::OnToday()
{
    GoToDate(VDate::Today());
    GetDocument()->SetCurrentDate(m_date);
}

void CKiroView::OnStartDate()
{
    GoToDate(m_startDate);
    GetDocument()->SetCurrentDate(m_date);
}

void CKiroView::OnGotoDate()
{
    CKiroDoc* doc = GetDocument();
    DlgGotoDate dialog(this);
    // The dialog gets the span of the database's entries and the selected date. On OK, ShowMonthOf
    // shows the month and sets the document's date.
    dialog.m_firstDate = doc->GetFirstEntryDate();
    dialog.m_lastDate = doc->GetLastEntryDate();
    dialog.m_date = m_date;
    if (dialog.DoModal() == IDOK)
        ShowMonthOf(dialog.m_date);
}

void CKiroView::OnViewOptions()
{
    CKiroDoc* doc = GetDocument();
    DlgCtrlViewOptions dialog(this);
    dialog.m_pOptions = &doc->GetViewOptionList();
    dialog.m_pSetup = &doc->GetSetup();
    dialog.m_context.entryOptions = &doc->GetEntryOptionList();
    dialog.m_context.groups = &doc->GetSelectList();
    // Each of the document's user sport lists hands the dialog a pointer to its sport.
    for (int i = 0; i < CKiroDoc::kUserSports; ++i)
        dialog.m_context.userSports[i] = &doc->GetUserSportList(i).GetSport();
    if (dialog.DoModal() == IDOK) {
        // The option in use may be another one, or have other fonts: the header is measured again.
        m_nTopMargin = -1;
        CreateFonts(FALSE);
        GoToDate(m_date);
        if (auto* mainFrame = dynamic_cast<CMainFrame*>(AfxGetMainWnd()))
            mainFrame->SetNamePane(&CurrentOption());
    }
    // Options added, changed or deleted stay so however the manager was closed.
    if (dialog.IsChanged())
        doc->SetModified();
}

void CKiroView::OnDayBack() { MoveDays(-1); }
// A week here is kDaysPerRow days, one row of the page, so the move crosses into another month
// whenever the result leaves the shown month.
void CKiroView::OnWeekBack() { MoveDays(-CCalendarMonth::kDaysPerRow); }
void CKiroView::OnDayForward() { MoveDays(1); }
void CKiroView::OnWeekForward() { MoveDays(CCalendarMonth::kDaysPerRow); }

void CKiroView::OnChar(UINT nChar, UINT, UINT)
{
    CKiroDoc* doc = GetDocument();
    // "F" and "L" go to the selected cycling entries, when there are any.
    auto bikingSelected = [doc] { return doc->GetBikingEntryList().CountSelected(TRUE) > 0; };
    switch (nChar) {
    // Ctrl+F and Ctrl+L jump to the first and last entry dates whether or not anything is
    // selected.
    case kCtrlF: GoToDate(doc->GetFirstEntryDate()); break;
    case kCtrlL: GoToDate(doc->GetLastEntryDate()); break;
    case kCtrlT: OnStartDate(); break;
    case 'F':
    case 'f':
        if (bikingSelected())
            GoToDate(doc->GetFirstSelectedDate());
        break;
    case 'L':
    case 'l':
        if (bikingSelected())
            GoToDate(doc->GetLastSelectedDate());
        break;
    case 'G':
    // SendMessage routes through the message map to OnGotoDate. When the dialog is cancelled,
    // m_date is unchanged and the SetCurrentDate below repeats the existing date.
    case 'g': SendMessage(WM_COMMAND, ID_VIEW_GOTO_DATE); break;
    case 'N':
    case 'n': OnNextMonth(); break;
    case 'P':
    case 'p': OnPreviousMonth(); break;
    case 'T':
    case 't': OnToday(); break;
    // Unhandled characters return here, so the document's current date is touched only for the
    // keys listed above.
    default: return;
    }
    doc->SetCurrentDate(m_date);
}

BOOL CKiroView::OnMouseWheel(UINT nFlags, short zDelta, CPoint point)
{
    // The wheel moves months only when no modifier key or mouse button is held, which gives nFlags
    // 0. Any negative or zero delta moves to the next month and any positive delta to the previous
    // one, one month per message.
    if (nFlags == 0) {
        if (zDelta <= 0)
            OnNextMonth();
        else
            OnPreviousMonth();
    }
    return CView::OnMouseWheel(nFlags, zDelta, point);
}

void CKiroView::OnLButtonDown(UINT nFlags, CPoint point)
{
    // HitTest gives a positive day number for a day cell. Other parts of the view return zero or
    // less and are ignored.
    int day = m_page.HitTest(point);
    if (day > 0) {
        MoveSelectionTo(VDate(day, m_page.GetMonth(), m_page.GetYear()));
        GetDocument()->SetCurrentDate(m_date);
    }
    CView::OnLButtonDown(nFlags, point);
}

// ---- bookmarks

void CKiroView::RepaintDay(const CCalendarDay& day)
{
    CClientDC dc(this);
    OnPrepareDC(&dc);
    m_page.DrawDay(&dc, day);
}

// The right-click menu's recent-report items carry the place in the recent list.
void CKiroView::OnRecentReport(UINT commandId)
{
    // The index is the item's offset from ID_REPORT_RECENT_FIRST, which matches the i used in
    // AddRecentReports. A zero id in the recent list is skipped.
    const CWordArray& recent = GetDocument()->GetReportTemplateList().GetRecentIds();
    const INT_PTR index = (INT_PTR)(commandId - ID_REPORT_RECENT_FIRST);
    if (index < recent.GetSize() && recent[index] != 0)
        GetDocument()->RunRecentReport(recent[index]);
}

void CKiroView::OnToggleBookmark()
{
    CKiroDoc* doc = GetDocument();
    CArray<VDate>& bookmarks = doc->GetBookmarks();
    // The bookmarks are kept sorted ascending. The scan stops at the first bookmark not earlier
    // than m_date. For example, with bookmarks on the 3rd and the 10th, toggling the 10th removes
    // it, while toggling the 7th inserts it between the two. This means equal dates are never
    // stored twice.
    INT_PTR i = 0;
    while (i < bookmarks.GetSize() && bookmarks[i] < m_date)
        ++i;
    BOOL marked = i >= bookmarks.GetSize() || bookmarks[i] != m_date;
    if (marked)
        bookmarks.InsertAt(i, m_date);
    else
        bookmarks.RemoveAt(i);
    // The day cell's flag and its repaint happen only when the date's day is on the page. The
    // bookmark list changes either way.
    if (CCalendarDay* day = m_page.FindDayCell(m_date.GetDay())) {
        day->SetBookmark(marked);
        RepaintDay(*day);
    }
    // Bookmark changes mark the database as modified only when the setup asks for it.
    if (doc->GetSetup().IsOption(VSetup::OptBookmarksModify))
        doc->SetModified();
}

void CKiroView::GoToBookmark(BOOL forward)
{
    const CArray<VDate>& bookmarks = GetDocument()->GetBookmarks();
    const INT_PTR count = bookmarks.GetSize();
    if (count == 0)
        return;
    // Past the last bookmark the search wraps to the first, and back before the first to the last.
    VDate target = forward ? bookmarks[0] : bookmarks[count - 1];
    if (forward) {
        for (INT_PTR i = 0; i < count; ++i)
            if (bookmarks[i] > m_date) {
                target = bookmarks[i];
                break;
            }
    } else {
        for (INT_PTR i = count - 1; i >= 0; --i)
            if (bookmarks[i] < m_date) {
                target = bookmarks[i];
                break;
            }
    }
    if (IsSameMonth(target, m_date))
        MoveSelectionTo(target);
    else
        GoToDate(target);
}

void CKiroView::OnNextBookmark() { GoToBookmark(TRUE); }
void CKiroView::OnPreviousBookmark() { GoToBookmark(FALSE); }

void CKiroView::OnClearBookmarks()
{
    CKiroDoc* doc = GetDocument();
    // Only users set up as novices are asked to confirm. Everyone else loses all bookmarks at
    // once.
    if (doc->GetSetup().IsOption(VSetup::OptNoviceUser) &&
        KiroApp().MessageBox1(IDS_CONFIRM_DELETE, "bookmarks", MB_YESNO | MB_DEFBUTTON2 | MB_ICONQUESTION) != IDYES)
        return;
    doc->GetBookmarks().RemoveAll();
    if (doc->GetSetup().IsOption(VSetup::OptBookmarksModify))
        doc->SetModified();
    // Refilling the current month repaints every cell, clearing the bookmark marks that were
    // drawn.
    GoToDate(m_date);
}

// Next, previous and clear are disabled while there are no bookmarks.
void CKiroView::OnUpdateBookmarkCommand(CCmdUI* pCmdUI) { pCmdUI->Enable(!GetDocument()->GetBookmarks().IsEmpty()); }

// ---- pop-up menus

void CKiroView::OnRButtonDown(UINT, CPoint point)
{
    int day = m_page.HitTest(point);
    // The date is built even off a day cell, but it is passed on only when the hit test found a
    // day. Otherwise the menu carries no record items.
    VDate date(day, m_page.GetMonth(), m_page.GetYear());
    TrackPopup(IDR_CALENDAR_POPUP, point, day > 0 ? &date : nullptr);
}

// A right click has shown its menu already; the keyboard's request (-1, -1) shows it at the
// selected day, with that day's records.
void CKiroView::OnContextMenu(CWnd*, CPoint point)
{
    if (point.x != -1 || point.y != -1)
        return;
    int day = m_page.GetSelectedDay();
    CCalendarDay* cell = day > 0 ? m_page.FindDayCell(day) : nullptr;
    CRect client;
    GetClientRect(&client);
    // The point stays in client coordinates; TrackPopup converts it. With no selected day, the
    // menu opens at the centre of the view without records.
    CPoint at = cell ? cell->GetRect().CenterPoint() : client.CenterPoint();
    VDate date(day, m_page.GetMonth(), m_page.GetYear());
    TrackPopup(IDR_CALENDAR_POPUP, at, cell ? &date : nullptr);
}

void CKiroView::OnLButtonDblClk(UINT, CPoint point)
{
    if (m_page.HitTest(point) <= 0)
        return;
    // The double-click menu never lists records. It passes no date and is not IDR_CALENDAR_POPUP,
    // so m_popupRecords keeps the table of the last right-click menu.
    CKiroApp::Wait(kDoubleClickWaitMs, TRUE);
    TrackPopup(IDR_CALENDAR_DAY_POPUP, point + CSize(kDoubleClickMenuOffset, kDoubleClickMenuOffset), nullptr);
}

// The right-click menu (with the records of the date, when one is given) or the double-click
// menu, tracked with the left button for the main frame.
void CKiroView::TrackPopup(UINT menuId, CPoint point, const VDate* date)
{
    CNewMenu menu;
    if (!menu.LoadMenu(menuId))
        return;
    CMainFrame::LoadToolBarImages(menu);
    CMenu* popup = menu.GetSubMenu(0);
    if (menuId == IDR_CALENDAR_POPUP) {
        // The record table is rebuilt or emptied each time this menu opens, so the ids
        // ID_EDIT_RECORD_FIRST plus i always refer to the items of the menu now shown.
        if (date)
            CreateDateObjectMenu(popup, *date);
        else
            m_popupRecords.clear();
        if (GetDocument()->GetSetup().IsOption(VSetup::OptMruInPopupMenu))
            AddRecentReports(popup);
    }
    ClientToScreen(&point);
    // Without TPM_RETURNCMD, the chosen item is sent as WM_COMMAND to the main window. The frame's
    // command routing then brings it to this view's message map.
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_LEFTBUTTON, point.x, point.y, AfxGetMainWnd());
}

BOOL CKiroView::AddRecordItem(CMenu* menu, const CString& text, const XPopupRecord& record, BOOL& separated)
{
    // The item's id is ID_EDIT_RECORD_FIRST plus the table size before push_back, so the id offset
    // and the vector index agree. The 21st item is refused.
    if ((int)m_popupRecords.size() >= kMaxPopupRecords)
        return FALSE;
    if (!separated) {
        menu->AppendMenu(MF_SEPARATOR);
        separated = TRUE;
    }
    menu->AppendMenu(MF_STRING, ID_EDIT_RECORD_FIRST + m_popupRecords.size(), text);
    m_popupRecords.push_back(record);
    return TRUE;
}

void CKiroView::AddDatedRecords(CMenu* menu, const VBaseDateList& list, const VDate& date, const CString& prefix,
                                XPopupRecord record, LPCTSTR dateFormat, BOOL& separated)
{
    // The walk starts at the first record on the date and stops at the first record on another
    // day. The record is taken by value, so each item's table entry gets its own id. A full menu
    // ends this list, and the later lists' calls add nothing.
    for (POSITION pos = list.FindFirstOnDate(date); pos;) {
        const VBaseDate* dated = VBaseDateList::DateAt(list.GetNext(pos));
        if (!dated->GetDateTime().IsSameDay(date))
            break;
        record.id = dated->GetID();
        if (!AddRecordItem(menu, prefix + dated->GetDateTime().Format(dateFormat), record, separated))
            return;
    }
}

int CKiroView::CreateDateObjectMenu(CMenu* menu, const VDate& date)
{
    m_popupRecords.clear();
    CKiroDoc* doc = GetDocument();
    const CString dateOnly = doc->GetSetup().GetDateFormatString();
    const CString withTime = dateOnly + " %%H:%%U";
    BOOL separated = FALSE;
    // Training entries of all sports share one separator group, and they appear only when the
    // current view option allows editing entries.
    if (CurrentOption().IsFlag(VViewOption::FlagEditEntries))
        for (int sport = 1; sport <= CCalendarMonth::kSports; ++sport)
            AddDatedRecords(menu, *doc->GetEntryList(sport), date, "Edit entry: " + doc->GetSportName(sport) + " @ ",
                            {RecordEntry, sport, 0}, withTime, separated);
    // The other records of the day follow one separator of their own.
    separated = FALSE;
    AddDatedRecords(menu, doc->GetGeneralNoteList(), date, "Edit note: ", {RecordNote, 0, 0}, dateOnly, separated);
    AddDatedRecords(menu, doc->GetEventList(), date, "Edit event: ", {RecordEvent, 0, 0}, dateOnly, separated);
    AddDatedRecords(menu, doc->GetAccountList(), date, "Edit account: ", {RecordAccount, 0, 0}, dateOnly, separated);
    AddDatedRecords(menu, doc->GetFitnessList(), date, "Edit fitness: ", {RecordFitness, 0, 0}, dateOnly, separated);
    AddDatedRecords(menu, doc->GetMaintEntryList(), date, "Edit maintenance: ", {RecordMaintenance, 0, 0}, withTime,
                    separated);
    return (int)m_popupRecords.size();
}

// The record items of the right-click menu: training entries open their sheet; events, notes,
// account records, fitness and maintenance entries their editors.
const CKiroView::XPopupRecord* CKiroView::PopupRecord(UINT id) const
{
    // An id below ID_EDIT_RECORD_FIRST wraps to a very large unsigned value, so the same bound
    // check rejects it as well.
    const size_t index = id - ID_EDIT_RECORD_FIRST;
    return index < m_popupRecords.size() ? &m_popupRecords[index] : nullptr;
}

void CKiroView::OnUpdateEditRecord(CCmdUI* pCmdUI)
{
    const XPopupRecord* record = PopupRecord(pCmdUI->m_nID);
    // Items beyond the current table, and records of any other kind, are shown disabled.
    pCmdUI->Enable(record && (record->kind == RecordEntry || record->kind == RecordEvent ||
                              record->kind == RecordNote || record->kind == RecordAccount ||
                              record->kind == RecordFitness || record->kind == RecordMaintenance));
}

void CKiroView::OnEditRecord(UINT id)
{
    const XPopupRecord* record = PopupRecord(id);
    if (!record)
        return;
    switch (record->kind) {
    case RecordEntry:
        // The document editors take 16-bit ids, and a training entry needs its sport as well.
        GetDocument()->EditEntry((WORD)record->id, record->sport);
        break;
    case RecordEvent:
        GetDocument()->EditEvent((WORD)record->id);
        break;
    case RecordNote:
        GetDocument()->EditGeneralNote((WORD)record->id);
        break;
    case RecordAccount:
        GetDocument()->EditAccount((WORD)record->id);
        break;
    case RecordFitness:
        GetDocument()->EditFitness((WORD)record->id);
        break;
    case RecordMaintenance:
        GetDocument()->EditMaintenanceEntry((WORD)record->id);
        break;
    default:
        break;
    }
}

// The daily feeling is edited for the selected date, whatever month the page shows.
void CKiroView::OnDailyFeeling() { GetDocument()->EditDailyFeeling(m_date); }

// "n type: name" for each of the recently run templates.
void CKiroView::AddRecentReports(CMenu* menu)
{
    const VReportList& reports = GetDocument()->GetReportTemplateList();
    BOOL separated = FALSE;
    // A null recent report is skipped, but the numbering keeps its place. The visible numbers can
    // then jump, while the command id still matches OnRecentReport's index.
    for (int i = 0; i < reports.GetRecentSize(); ++i) {
        const VReport* report = reports.GetRecent(i);
        if (!report)
            continue;
        if (!separated) {
            menu->AppendMenu(MF_SEPARATOR);
            separated = TRUE;
        }
        CString type = report->GetTypeName();
        CString name = report->GetName();
        CString text;
        // With the limit of 56, a 10-character type and a 50-character name (60 in all) cut the
        // name to 56 − 1 − 10 = 45 characters followed by "...". A type of 55 characters or more
        // keeps no characters of the name at all.
        if (type.CharCount() + name.CharCount() >= kRecentTextLimit)
            text.Format("%d %s: %s...", i + 1, type.GetString(),
                        name.CharLeft(std::max(0, kRecentTextLimit - 1 - type.CharCount())).GetString());
        else
            text.Format("%d %s: %s", i + 1, type.GetString(), name.GetString());
        menu->AppendMenu(MF_STRING, ID_REPORT_RECENT_FIRST + i, text);
    }
}
