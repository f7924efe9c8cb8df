// The calendar's month page: 6 week rows of 7 day cells, the week cells of the optional eighth
// column and the month's totals per sport for the summary line. Each cell sums the counted
// training entries of its day (or week) per sport. The view refills the page from the document
// whenever the month, the view option or the data change (CalendarFill.h), lays it out in its
// client area and draws it on the screen or a printer. Filling and hit-testing need no window.
#pragma once

#include <memory>

#include "afx/CString.h"
#include "core/VDate.h"
#include "core/VStringTbl.h"
#include "gui/afxcmn.h"
#include "gui/afxgdi.h"
#include "log/VEntrySummary.h"

class VBaseDateList;
class VDailyFeelingList;
class VEntryList;
class VSelectGroup;
class VSelectList;
class VViewOption;

// What the cells of one drawing share: the device, the drawing objects, the measured columns and
// the picture strips. The page makes one for every draw.
struct XCalendarDrawContext {
    CDC* dc = nullptr;
    BOOL printing = FALSE;
    CFont* datesFont = nullptr;
    CFont* dataFont = nullptr;
    CPen* gridPen = nullptr;
    CBrush* otherMonthBrush = nullptr;
    CBrush* dayBrush = nullptr;
    COLORREF dayNumberColour = 0;
    COLORREF weekTitleColour = 0;
    COLORREF redDayColour = 0;
    // Offsets from one pixel right of a cell's left edge: the right edge of a value and of the
    // entry count.
    int valueColumn = 0;
    int countColumn = 0;
    int countHeight = 0;
    VViewOption* option = nullptr;
    CImageList* sportIcons = nullptr;
    CImageList* markIcons = nullptr;
    CImageList* goalIcons = nullptr;
    // Picture of each sport 0 to 14 in the sport strip; below 0 for none.
    const int* sportIconOf = nullptr;
};

// What day cells and week cells share: the totals per sport, the units they are written in, the
// training-time bar's scale and the daily-feeling bar.
class CCalendarCell {
public:
    static constexpr int kSports = 14;
    static constexpr int kNoFeeling = -1;

    CCalendarCell();
    virtual ~CCalendarCell() = default;
    CCalendarCell(const CCalendarCell&) = delete;
    CCalendarCell& operator=(const CCalendarCell&) = delete;

    // Adds the entry to the total of its sport (1 to 14; others are passed over).
    void AddEntry(const VEntry& entry);
    // The unit selectors (1 metric) of the values written; also the totals' unit flags.
    void SetUnits(int distance, int speed, int calories);
    // Sport index 0 to 13.
    VEntrySummary& GetSummary(int index) { return m_summaries[index]; }
    const VEntrySummary& GetSummary(int index) const { return m_summaries[index]; }
    // The exercise time of all sports.
    float GetExerciseTime() const;

    const CRect& GetRect() const { return m_rect; }
    void SetRect(const CRect& rect) { m_rect = rect; }
    float GetBarScale() const { return m_fBarScale; }
    void SetBarScale(float scale) { m_fBarScale = scale; }
    int GetFeeling() const { return m_nFeeling; }
    void SetFeeling(int percent) { m_nFeeling = percent; }

protected:
    void ClearTotals();
    // The sport lines, the training-time bars, the daily-feeling bar and the overflow sign
    // under a title of the given size at the cell's top left.
    void DrawContent(const XCalendarDrawContext& ctx, CSize titleSize) const;
    // Fills (on the screen) and frames the cell.
    void DrawBackground(const XCalendarDrawContext& ctx, CBrush* screenBrush) const;
    // The title (on the screen over its background, CLR_NONE for none) at the cell's top left
    // when it fits; FALSE when the cell is too small for it.
    BOOL DrawTitle(const XCalendarDrawContext& ctx, const CString& title, COLORREF colour, COLORREF background,
                   CSize& size) const;

    CRect m_rect;

private:
    // At least one entry of the sport (1 to 14) was counted.
    BOOL HasEntries(int sport) const;
    // The sport's value in the option's value kind; FALSE for a sport that is not written.
    BOOL FormatValue(const XCalendarDrawContext& ctx, int sport, CString& text) const;
    // Returns the y below the last line written; full is set when a sport did not fit.
    int DrawSportLines(const XCalendarDrawContext& ctx, int y, int titleHeight, BOOL& full) const;
    void DrawBars(const XCalendarDrawContext& ctx, int y) const;
    void DrawFeeling(const XCalendarDrawContext& ctx, int titleHeight) const;

    VEntrySummary m_summaries[kSports];
    float m_fBarScale = 0;
    int m_nDistanceUnit = 1;
    int m_nSpeedUnit = 1;
    int m_nCaloriesUnit = 1;
    int m_nFeeling = kNoFeeling;
};

class CCalendarDay : public CCalendarCell {
public:
    enum State : int { StateUnused = 0, StateOtherMonth = 1, StateDay = 2, StateRedDay = 3 };
    // The marks of a day; the mark picture of each is in kMarkPictures.
    enum Mark : int {
        MarkSelected = 0,
        MarkAccount = 1,
        MarkFitness = 2,
        MarkMaintenance = 3,
        MarkSchedule = 4,
        MarkEventOpen = 6,
        MarkEventComing = 7,
        MarkEventPast = 8,
        MarkEventRenounced = 9,
        MarkNote = 10,
        MarkEaster = 15,
        MarkBirthday = 16,
    };
    static constexpr int kGoalMarkers = 12;

    // Totals, bookmark, marks and goal markers cleared; no feeling.
    void Clear();
    int GetIndex() const { return m_nIndex; }
    void SetIndex(int index) { m_nIndex = index; }
    const VDate& GetDate() const { return m_date; }
    void SetDate(const VDate& date) { m_date = date; }
    int GetState() const { return m_nState; }
    void SetState(int state) { m_nState = state; }
    // A day of the shown month.
    BOOL IsOfMonth() const { return m_nState == StateDay || m_nState == StateRedDay; }
    BOOL IsBookmarked() const { return m_bBookmarked; }
    void SetBookmark(BOOL on) { m_bBookmarked = on; }
    BOOL IsMark(int bit) const { return (m_dwMarks >> bit) & 1; }
    void SetMark(int bit, BOOL on);
    BOOL IsGoalMarker(int n) const { return (m_wGoalMarkers >> n) & 1; }
    // Goal markers 0 to 11; others are passed over.
    void SetGoalMarker(int n);
    BOOL HitTest(CPoint point) const { return m_rect.PtInRect(point); }

    void Draw(const XCalendarDrawContext& ctx) const;

private:
    // The marks and goal markers from the right edge leftwards, while they keep clear of the day
    // number.
    void DrawMarks(const XCalendarDrawContext& ctx, int numberWidth) const;

    int m_nIndex = 0;
    VDate m_date;
    WORD m_wGoalMarkers = 0;
    int m_nState = StateUnused;
    BOOL m_bBookmarked = FALSE;
    DWORD m_dwMarks = 0;
};

class CCalendarWeek : public CCalendarCell {
public:
    // Totals cleared, no feeling, no week number.
    void Clear();
    // 0 for a row without a day of the month.
    int GetWeekNumber() const { return m_nWeekNumber; }
    void SetWeekNumber(int number) { m_nWeekNumber = number; }

    void Draw(const XCalendarDrawContext& ctx) const;

private:
    int m_nWeekNumber = 0;
};

class CCalendarMonth {
public:
    static constexpr int kCells = 42;
    static constexpr int kRows = 6;
    static constexpr int kDaysPerRow = 7;
    static constexpr int kSports = CCalendarCell::kSports;
    // Heights of the weekday-name row and the summary line.
    static constexpr int kHeaderHeight = 19;

    CCalendarMonth();
    ~CCalendarMonth();
    CCalendarMonth(const CCalendarMonth&) = delete;
    CCalendarMonth& operator=(const CCalendarMonth&) = delete;

    // ---- filling
    // Every cell unused and cleared, every week cleared, the totals' values cleared (whether a
    // sport shows in the summary line stays), no selection.
    void Clear();
    // The weekly column follows the option's "View weekly summary".
    void SetViewOption(VViewOption* option);
    void SetUnits(int distance, int speed, int calories);
    // The month shown and the week numbers of its rows.
    void SetMonth(int year, int month);
    // Counts the list's entries on the page: in the day cells, the month's totals and the weeks.
    void AddEntryList(VEntryList& list);
    // The sport leaves the summary line.
    void HideSport(int sport);
    // Sets the bit on the day cells of the records of the shown month (only the selected ones
    // when asked).
    void MarkRecords(const VBaseDateList& list, int bit, BOOL selectedOnly);
    void MarkDate(const VDate& date, int bit);
    void SetDailyFeelings(const VDailyFeelingList& list);
    // The bars' full width: the given exercise time, or with 0 the largest of a day; weeks take
    // the largest of a week when that is more.
    void SetScale(float maximum);
    void SetSelectList(VSelectList* list) { m_pSelectList = list; }
    void SetWeekRows(int rows) { m_nWeekRows = rows; }
    void SetMondayFirst(BOOL mondayFirst) { m_bMondayFirst = mondayFirst; }
    // The picture of a sport (0 to 14) in the sport strip; below 0 for none.
    void SetSportIcon(int sport, int icon);

    // ---- reading
    int GetYear() const { return m_nYear; }
    int GetMonth() const { return m_nMonth; }
    int GetWeekRows() const { return m_nWeekRows; }
    BOOL IsMondayFirst() const { return m_bMondayFirst; }
    BOOL HasWeeklyColumn() const { return m_bWeeklyColumn; }
    CCalendarDay& GetDay(int index) { return m_days[index]; }
    const CCalendarDay& GetDay(int index) const { return m_days[index]; }
    CCalendarWeek& GetWeek(int row) { return m_weeks[row]; }
    const CCalendarWeek& GetWeek(int row) const { return m_weeks[row]; }
    // Sport 1 to 14.
    const VEntrySummary& GetTotal(int sport) const { return m_totals[sport - 1]; }
    // The date lies in the month shown.
    BOOL IsShownMonth(const VDate& date) const { return date.GetYear() == m_nYear && date.GetMonth() == m_nMonth; }
    // The cell of the shown month's day (cells of the month before are passed over); null when
    // there is none.
    CCalendarDay* FindDayCell(int day);
    // The cell of a date of the shown month; null for any other date.
    CCalendarDay* FindDateCell(const VDate& date) { return IsShownMonth(date) ? FindDayCell(date.GetDay()) : nullptr; }
    // The row of the week number; null when no row has it.
    CCalendarWeek* FindWeekRow(int weekNumber);

    // ---- selection and mouse
    // The day of the month becomes the selected cell; 0 (or a day not on the page) selects none.
    void Select(int day);
    // Selects the day and draws the old and the new cell at once; nothing when the day is
    // selected already and force is FALSE.
    void MoveSelection(CDC* pDC, int day, BOOL force);
    // 0 when no day is selected.
    int GetSelectedDay() const;
    // The day of the month under the point; -1 for any other place.
    int HitTest(CPoint point) const;

    // ---- drawing
    void SetFonts(CFont* dayNames, CFont* dates, CFont* data);
    void SetGridPen(CPen* pen) { m_pGridPen = pen; }
    // Brushes of the weekday row, of the days (and summary line) and of the days of other months.
    void SetBrushes(CBrush* header, CBrush* days, CBrush* otherMonth);
    void SetColours(COLORREF dayNumbers, COLORREF weekTitles, COLORREF redDays);
    // Nothing while no row is filled.
    void Layout(const CRect& rect);
    void Draw(CDC* pDC);
    // One day cell drawn again at once (its selection or bookmark changed).
    void DrawDay(CDC* pDC, const CCalendarDay& day);
    const CRect& GetHeaderRect() const { return m_rectHeader; }
    const CRect& GetSummaryRect() const { return m_rectSummary; }
    int GetColumnWidth() const { return m_nColumnWidth; }

private:
    int ColumnCount() const { return m_bWeeklyColumn ? kDaysPerRow + 1 : kDaysPerRow; }
    // The cell after which no entry of the page counts: the last cell of the last row that holds
    // a day of the month.
    int LastCountedCell() const;
    BOOL IsCounted(const VEntry& entry, const VSelectGroup* group) const;
    XCalendarDrawContext MakeDrawContext(CDC* pDC);
    void LoadPictures();
    void DrawHeader(CDC* pDC);
    void DrawSummaryLine(const XCalendarDrawContext& ctx);
    CString GetSportName(int sport) const;

    std::unique_ptr<CCalendarDay[]> m_days;
    std::unique_ptr<CCalendarWeek[]> m_weeks;
    CFont* m_pDayNamesFont = nullptr;
    CFont* m_pDatesFont = nullptr;
    CFont* m_pDataFont = nullptr;
    CPen* m_pGridPen = nullptr;
    CBrush* m_pHeaderBrush = nullptr;
    CBrush* m_pDayBrush = nullptr;
    CBrush* m_pOtherMonthBrush = nullptr;
    COLORREF m_crDayNumbers = 0;
    COLORREF m_crWeekTitles = 0;
    COLORREF m_crRedDays = 0;
    int m_nYear = 0;
    int m_nMonth = 0;
    int m_nWeekRows = 0;
    int m_nSelected = -1;
    int m_nDistanceUnit = 1;
    int m_nSpeedUnit = 1;
    int m_nCaloriesUnit = 1;
    CRect m_rectHeader;
    CRect m_rectSummary;
    int m_nColumnWidth = 0;
    VViewOption* m_pOption = nullptr;
    VSelectList* m_pSelectList = nullptr;
    BOOL m_bWeeklyColumn = FALSE;
    BOOL m_bMondayFirst = TRUE;
    VEntrySummary m_totals[kSports];
    CString m_userSportNames[kSports - 5];
    int m_sportIcons[kSports + 1];
    std::unique_ptr<CImageList> m_pSportPictures;
    std::unique_ptr<CImageList> m_pMarkPictures;
    std::unique_ptr<CImageList> m_pGoalPictures;
    VStringTbl m_weekdayNames;
};
