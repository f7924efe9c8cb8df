// The calendar view of a database window: one month of the database as a page of day cells with
// the training entries and marks of each day, a header line with the month and the titles, and
// printing of a range of months, one landscape page each. The user moves through days and months
// with keys, the mouse and the wheel, sets bookmarks and reaches the records of a day through the
// pop-up menus. Every change of the selected date goes to the document as its current date.
#pragma once

#include <memory>
#include <vector>

#include "calendar/CCalendarPage.h"
#include "document/VViewOption.h"
#include "core/VDate.h"
#include "gui/afxwin.h"

class CKiroDoc;

class CKiroView : public CView {
    DECLARE_DYNCREATE(CKiroView)
public:
    // The autosave check runs once a minute.
    static constexpr UINT_PTR kAutosaveTimer = 1;
    static constexpr UINT kAutosaveInterval = 60000;
    // The right-click menu lists at most this many records of the day.
    static constexpr int kMaxPopupRecords = 20;

    // What a record item of the right-click menu stands for.
    enum RecordKind : int {
        RecordEntry = 1,
        RecordNote = 2,
        RecordEvent = 3,
        RecordAccount = 4,
        RecordFitness = 5,
        RecordMaintenance = 6,
    };
    struct XPopupRecord {
        int kind;
        int sport;   // training entries only
        int id;
    };

    CKiroView();
    ~CKiroView() override;

    CKiroDoc* GetDocument() const;
    // The selected date; its month is the month shown.
    const VDate& GetDate() const { return m_date; }
    const CCalendarMonth& GetPage() const { return m_page; }
    BOOL IsPreservingScaling() const { return m_bPreserveScaling; }
    const std::vector<XPopupRecord>& GetPopupRecords() const { return m_popupRecords; }
    // The record of a record item of the right-click menu; null for another id.
    const XPopupRecord* PopupRecord(UINT id) const;

    void OnDraw(CDC* pDC) override;
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender, LPARAM lHint, CObject* pHint) override;
    void OnActivateView(BOOL bActivate, CView* pActivateView, CView* pDeactiveView) override;
    void OnPrepareDC(CDC* pDC, CPrintInfo* pInfo = nullptr) override;
    BOOL OnPreparePrinting(CPrintInfo* pInfo) override;
    void OnPrint(CDC* pDC, CPrintInfo* pInfo) override;

    // ---- operations
    // The date becomes the view's date: its month is filled, its day selected and the view
    // repainted.
    void GoToDate(const VDate& date);
    // Days forward (or back); within the month only the selection moves.
    void MoveDays(int days);
    void GoToBookmark(BOOL forward);
    // The page of the view's month from the printer view option (printing) or the current one.
    void FillMonth(BOOL printing);
    // The four fonts from the printer or the current view option; the page gets fonts 1 to 3.
    void CreateFonts(BOOL printing);
    void LayoutPage();
    // Appends the records of the date to the menu and lists them (alone) in the pop-up record
    // table; returns the number of record items.
    int CreateDateObjectMenu(CMenu* menu, const VDate& date);
    // Appends the recently run report templates to the menu, after a separator.
    void AddRecentReports(CMenu* menu);

    // ---- messages and commands
    afx_msg void OnChar(UINT nChar, UINT nRepCnt, UINT nFlags);
    afx_msg void OnSize(UINT nType, int cx, int cy);
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point);
    afx_msg void OnLButtonDblClk(UINT nFlags, CPoint point);
    afx_msg void OnRButtonDown(UINT nFlags, CPoint point);
    // Shift+F10 and the Menu key: the right-click menu at the selected day.
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
    afx_msg BOOL OnMouseWheel(UINT nFlags, short zDelta, CPoint point);
    afx_msg void OnTimer(UINT_PTR nIDEvent);
    afx_msg void OnNextMonth();
    afx_msg void OnPreviousMonth();
    afx_msg void OnToday();
    afx_msg void OnStartDate();
    afx_msg void OnGotoDate();
    afx_msg void OnViewOptions();
    afx_msg void OnDayBack();
    afx_msg void OnWeekBack();
    afx_msg void OnDayForward();
    afx_msg void OnWeekForward();
    afx_msg void OnRecentReport(UINT commandId);
    afx_msg void OnEditRecord(UINT id);
    afx_msg void OnDailyFeeling();
    afx_msg void OnUpdateEditRecord(CCmdUI* pCmdUI);
    afx_msg void OnToggleBookmark();
    afx_msg void OnNextBookmark();
    afx_msg void OnPreviousBookmark();
    afx_msg void OnClearBookmarks();
    afx_msg void OnUpdateBookmarkCommand(CCmdUI* pCmdUI);
    afx_msg void OnPrintCalendar();

    DECLARE_MESSAGE_MAP()

private:
    // The month printed on page 1, 2 ... of a print run that starts with the month of first.
    static VDate GetPrintMonth(const VDate& first, int page);
    // The current (or printer) view option; a database without options gets the defaults.
    VViewOption& CurrentOption();
    VViewOption& PrinterOption();
    // The selection moves to a day of the shown month at once, repainting only two cells.
    void MoveSelectionTo(const VDate& date);
    // Another month, or the same one filled anew; the document takes the date.
    void ShowMonthOf(const VDate& date);
    void CreateDrawingObjects();
    // A header text, with its shadow on the screen.
    void DrawHeaderText(CDC* pDC, const CString& text, int x, int y);
    void RepaintDay(const CCalendarDay& day);
    // Adds a record item (after a separator, when none precedes the group yet) while there is
    // room; FALSE once the menu is full.
    BOOL AddRecordItem(CMenu* menu, const CString& text, const XPopupRecord& record, BOOL& separated);
    // A record item for each of the list's records on the date: the prefix followed by the
    // record's date in the format; the record's id completes its table entry.
    void AddDatedRecords(CMenu* menu, const VBaseDateList& list, const VDate& date, const CString& prefix,
                         XPopupRecord record, LPCTSTR dateFormat, BOOL& separated);
    void TrackPopup(UINT menuId, CPoint point, const VDate* date);

    BOOL m_bFirstUpdateDone = FALSE;
    BOOL m_bActivatedOnce = FALSE;
    VDate m_date;
    VDate m_startDate;
    CCalendarMonth m_page;
    std::vector<XPopupRecord> m_popupRecords;

    // ---- drawing and printing
    CRect m_rectClient;
    std::unique_ptr<CFont> m_fonts[VViewOption::kFonts];
    CPen m_gridPen;
    CBrush m_brushes[3];
    int m_nTopMargin = -1;
    int m_iSpaceBelow = -1;
    int m_nPrintPages = 1;
    BOOL m_bPreserveScaling = FALSE;
    VViewOption m_defaultOption;
};
