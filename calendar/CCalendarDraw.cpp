// The drawing of the month page: the weekday row, the day cells with their numbers, marks, sport
// lines, training-time bars and daily-feeling bars, the week cells and the summary line. The same
// drawing serves the screen and the printer; on a printer the selection frame, the bookmark
// background and the screen-only fills are left out.
#include "calendar/CCalendarPage.h"

#include "calendar/CalendarIds.h"
#include "document/VViewOption.h"
#include "core/VFormat.h"
#include "core/VSetup.h"
#include "gui/afxwin.h"

namespace calendar_draw_detail {

// Mask colour of all three picture strips, so the white pixels of their bitmaps are drawn
// transparent.
constexpr COLORREF kWhite = RGB(255, 255, 255);
constexpr COLORREF kBlack = RGB(0, 0, 0);
// Background behind the day number of a bookmarked day. It is used on the screen only.
constexpr COLORREF kBookmarkColour = RGB(0, 224, 224);
constexpr COLORREF kWeekColour = RGB(224, 224, 224);
// Colour of the 2-pixel frame drawn inside the selected day on the screen.
constexpr COLORREF kSelectionColour = RGB(255, 0, 0);
constexpr COLORREF kFeelingColour = RGB(255, 192, 192);

// Picture widths of the three strips.
constexpr int kSportPictureWidth = 12;
constexpr int kMarkPictureWidth = 13;
constexpr int kGoalPictureWidth = 14;
// Mark pictures stand this far apart, from the right edge leftwards.
constexpr int kMarkStep = 13;
// Picture of the mark strip shown right of the title when a cell's sport lines did not all fit.
constexpr int kOverflowPicture = 0;

// The marks in drawing order (from the right edge leftwards) with their pictures.
struct MarkPicture {
    int bit;
    int picture;
};
// The first entry is drawn nearest the right edge. Once the row reaches the day number, the later
// entries are dropped, so earlier entries win the space.
const MarkPicture kMarkPictures[] = {
    {CCalendarDay::MarkEaster, 1},       {CCalendarDay::MarkBirthday, 2},       {CCalendarDay::MarkAccount, 3},
    {CCalendarDay::MarkFitness, 4},      {CCalendarDay::MarkMaintenance, 5},    {CCalendarDay::MarkSchedule, 6},
    {CCalendarDay::MarkEventComing, 10}, {CCalendarDay::MarkEventPast, 11},     {CCalendarDay::MarkEventOpen, 8},
    {CCalendarDay::MarkEventRenounced, 9}, {CCalendarDay::MarkNote, 12},
};

// The sport's total in the option's value kind for the sport, in the page's units; FALSE for a
// sport whose value is not written.
BOOL FormatSportValue(VViewOption& option, int sport, const VEntrySummary& total, const int units[3], CString& text)
{
    // units is read as distance, speed, calories. ValueNothing and any other kind fall to the
    // default and return FALSE, so callers skip the sport.
    switch (option.GetValueKind(sport)) {
    case VViewOption::ValueExerciseTime:
    case VViewOption::ValueTotalTime: {
        // The option owns one time format per sport. It is set to this total and formatted at
        // once.
        VTimeParser& format = option.GetTimeFormat(sport);
        BOOL exercise = option.GetValueKind(sport) == VViewOption::ValueExerciseTime;
        format.SetSeconds(exercise ? total.GetExerciseTime() : total.GetTotalTime());
        text = format.Format();
        return TRUE;
    }
    case VViewOption::ValueDistance: text = FormatNumber(total.GetDistance(units[0]), -1, FALSE); return TRUE;
    case VViewOption::ValueAverageSpeed: text = FormatNumber(total.GetAverageSpeed(units[1]), -1, FALSE); return TRUE;
    case VViewOption::ValueCalories: text = FormatNumber(total.GetCalories(units[2]), 0, FALSE); return TRUE;
    default: return FALSE;
    }
}

// Frames a rectangle with the pen, filled with the brush (null: the device context's own).
void DrawBox(CDC* dc, const CRect& rect, CPen* pen, CBrush* brush)
{
    // Rectangle outlines with the selected pen and fills with the selected brush. The old objects
    // are put back so that callers' temporary pens and brushes, destroyed right after, are not
    // left selected.
    CPen* oldPen = dc->SelectObject(pen);
    // With a null brush nothing is selected, so the fill is whatever brush the device context
    // already holds.
    CBrush* oldBrush = brush ? dc->SelectObject(brush) : nullptr;
    dc->Rectangle(&rect);
    dc->SelectObject(oldPen);
    if (oldBrush)
        dc->SelectObject(oldBrush);
}

} // namespace calendar_draw_detail

using namespace calendar_draw_detail;

// ---- cells

void CCalendarCell::DrawBackground(const XCalendarDrawContext& ctx, CBrush* screenBrush) const
{
    // On a printer no brush is passed, so the cell takes the device context's current brush.
    DrawBox(ctx.dc, m_rect, ctx.gridPen, ctx.printing ? nullptr : screenBrush);
}

BOOL CCalendarCell::DrawTitle(const XCalendarDrawContext& ctx, const CString& title, COLORREF colour,
                              COLORREF background, CSize& size) const
{
    CDC* dc = ctx.dc;
    dc->SelectObject(ctx.datesFont);
    // The size is handed back even when the title does not fit.
    size = dc->GetTextExtent(title);
    // The title needs 4 pixels across and 2 down besides its text. In a cell 30 wide, a title 26
    // wide gives 30 >= 30, so nothing is drawn and FALSE makes callers skip marks and contents.
    if (size.cx + 4 >= m_rect.Width() || size.cy + 2 >= m_rect.Height())
        return FALSE;
    const int x = m_rect.left + 4;
    const int y = m_rect.top + 3;
    // The background runs 6 pixels past the text's right end; DrawContent places the overflow
    // picture just beyond that point.
    if (background != CLR_NONE && !ctx.printing)
        dc->FillSolidRect(CRect(x, y, x + size.cx + 6, y + size.cy - 1), background);
    dc->SetTextColor(colour);
    dc->TextOut(x, y, title);
    return TRUE;
}

BOOL CCalendarCell::FormatValue(const XCalendarDrawContext& ctx, int sport, CString& text) const
{
    const int units[] = {m_nDistanceUnit, m_nSpeedUnit, m_nCaloriesUnit};
    // Sports count from 1 and summaries from 0, so summary sport - 1 holds the sport's total.
    return FormatSportValue(*ctx.option, sport, m_summaries[sport - 1], units, text);
}

BOOL CCalendarCell::HasEntries(int sport) const { return m_summaries[sport - 1].GetSportCount(sport) > 0; }

int CCalendarCell::DrawSportLines(const XCalendarDrawContext& ctx, int y, int titleHeight, BOOL& full) const
{
    CDC* dc = ctx.dc;
    dc->SelectObject(ctx.dataFont);
    // Right alignment makes each TextOut x the text's right edge, so values and counts line up on
    // their right ends. The old alignment is restored afterwards because DrawTitle writes
    // left-aligned.
    UINT oldAlign = dc->SetTextAlign(TA_RIGHT | TA_TOP);
    for (int sport = 1; sport <= kSports; ++sport) {
        CString value;
        // Sports without counted entries or without a written value take no line and never set
        // full.
        if (!HasEntries(sport) || !FormatValue(ctx, sport, value))
            continue;
        // The room check uses the title's height, while each step below uses the count's height.
        // At the first sport that would pass the bottom, the rest are dropped and full requests
        // the overflow picture.
        if (y + titleHeight > m_rect.bottom) {
            full = TRUE;
            break;
        }
        if (ctx.sportIconOf[sport] >= 0)
            ctx.sportIcons->Draw(dc, ctx.sportIconOf[sport], CPoint(m_rect.left + 4, y - 1), ILD_TRANSPARENT);
        CString count;
        count.Format("(%d)", m_summaries[sport - 1].GetSportCount(sport));
        dc->SetTextColor(ctx.option->GetColour(sport));
        dc->TextOut(m_rect.left + 1 + ctx.valueColumn, y, value);
        dc->TextOut(m_rect.left + 1 + ctx.countColumn, y, count);
        y += ctx.countHeight;
    }
    dc->SetTextAlign(oldAlign);
    return y;
}

void CCalendarCell::DrawBars(const XCalendarDrawContext& ctx, int y) const
{
    const int barHeight = ctx.option->GetBarHeight();
    // Bars need room under the last line for one more line, the bar height and 2 pixels. Without
    // that room, or with training bars off, none are drawn.
    if (!ctx.option->IsFlag(VViewOption::FlagTrainingBars) || m_rect.bottom < y + ctx.countHeight + barHeight + 2)
        return;
    // Without exercise time on the page there is nothing to scale the bars by.
    if (m_fBarScale <= 0)
        return;
    int x = m_rect.left + 4;
    for (int sport = 1; sport <= kSports; ++sport) {
        if (!HasEntries(sport) || ctx.option->GetValueKind(sport) == VViewOption::ValueNothing)
            continue;
        // 1800 against a scale of 3600 in a cell 107 wide gives 1800 × 100 / 3600 = 50. The bars
        // stack from left + 4, so a total no larger than the scale ends by right - 3.
        int width = (int)(m_summaries[sport - 1].GetExerciseTime() * (m_rect.Width() - 7) / m_fBarScale);
        if (width <= 0)
            continue;
        CBrush brush(ctx.option->GetColour(sport));
        DrawBox(ctx.dc, CRect(x, m_rect.bottom - barHeight - 3, x + width, m_rect.bottom - 3), ctx.gridPen, &brush);
        x += width;
    }
}

void CCalendarCell::DrawFeeling(const XCalendarDrawContext& ctx, int titleHeight) const
{
    if (m_nFeeling == kNoFeeling)
        return;
    const int barHeight = ctx.option->GetBarHeight();
    // The percent is taken of the height between title and bar row. Feeling 5, stored as 59, in a
    // cell 80 high with title 16 and bars 6 gives 59 × 54 / 100 = 31.
    int height = m_nFeeling * (m_rect.Height() - titleHeight - barHeight - 4) / 100;
    if (height <= 0)
        return;
    const int bottom = m_rect.bottom - barHeight - 4;
    // A 4-pixel-wide strip, 4 pixels in from the right edge, standing on the top of the bar row.
    ctx.dc->FillSolidRect(CRect(m_rect.right - 8, bottom - height, m_rect.right - 4, bottom), kFeelingColour);
}

void CCalendarCell::DrawContent(const XCalendarDrawContext& ctx, CSize titleSize) const
{
    BOOL full = FALSE;
    int y = DrawSportLines(ctx, m_rect.top + 3 + titleSize.cy, titleSize.cy, full);
    DrawBars(ctx, y);
    DrawFeeling(ctx, titleSize.cy);
    // The overflow picture sits 6 pixels past the title text, level with the mark row.
    if (full)
        ctx.markIcons->Draw(ctx.dc, kOverflowPicture, CPoint(m_rect.left + 4 + titleSize.cx + 6, m_rect.top + 5),
                            ILD_TRANSPARENT);
}

void CCalendarDay::Draw(const XCalendarDrawContext& ctx) const
{
    if (m_nState == StateUnused)
        return;
    if (m_nState == StateOtherMonth) {
        // Other months' days get only a frame and their fill, on paper too: no number, marks or
        // contents.
        DrawBox(ctx.dc, m_rect, ctx.gridPen, ctx.otherMonthBrush);
        return;
    }
    DrawBackground(ctx, ctx.dayBrush);
    // The frame is inset 2 pixels and drawn with a hollow brush so the fill stays visible. It is
    // drawn before the title so the number paints over it.
    if (IsMark(MarkSelected) && !ctx.printing) {
        CPen frame(PS_SOLID, 2, kSelectionColour);
        CBrush hollow;
        hollow.CreateStockObject(NULL_BRUSH);
        DrawBox(ctx.dc, CRect(m_rect.left + 2, m_rect.top + 2, m_rect.right - 1, m_rect.bottom - 1), &frame, &hollow);
    }
    CString number;
    number.Format("%d", m_date.GetDay());
    // A red day is shown in red only while the red-holiday flag is set.
    BOOL red = m_nState == StateRedDay && ctx.option->IsFlag(VViewOption::FlagRedHolidays);
    CSize size;
    if (!DrawTitle(ctx, number, red ? ctx.redDayColour : ctx.dayNumberColour, m_bBookmarked ? kBookmarkColour : CLR_NONE,
                   size))
        return;
    DrawMarks(ctx, size.cx);
    DrawContent(ctx, size);
}

void CCalendarDay::DrawMarks(const XCalendarDrawContext& ctx, int numberWidth) const
{
    // The number starts at left + 4, so limit is its right end. With left 0, right 100 and a
    // number 14 wide, pictures go at 83, 70, 57, 44, 31 and 18; a seventh would start at 5 and
    // stops the row.
    const int limit = m_rect.left + numberWidth + 4;
    const int y = m_rect.top + 5;
    int x = m_rect.right - 17;
    for (const MarkPicture& mark : kMarkPictures) {
        if (!IsMark(mark.bit))
            continue;
        // Return, not continue: after one picture fails to fit, no later mark or goal marker is
        // drawn.
        if (x < limit)
            return;
        ctx.markIcons->Draw(ctx.dc, mark.picture, CPoint(x, y), ILD_TRANSPARENT);
        x -= kMarkStep;
    }
    // Goal markers follow all the marks, each using its own number as its picture in the goal
    // strip.
    for (int n = 0; n < kGoalMarkers; ++n) {
        if (!IsGoalMarker(n))
            continue;
        if (x < limit)
            return;
        ctx.goalIcons->Draw(ctx.dc, n, CPoint(x, y), ILD_TRANSPARENT);
        x -= kMarkStep;
    }
}

void CCalendarWeek::Draw(const XCalendarDrawContext& ctx) const
{
    // Rows that SetMonth gave no week number are not drawn at all.
    if (m_nWeekNumber <= 0)
        return;
    // DrawBox puts the old brush back before this temporary is destroyed.
    CBrush weekBrush(kWeekColour);
    DrawBackground(ctx, &weekBrush);
    CString title;
    title.Format("Week %d", m_nWeekNumber);
    CSize size;
    if (DrawTitle(ctx, title, ctx.weekTitleColour, CLR_NONE, size))
        DrawContent(ctx, size);
}

// ---- the page

void CCalendarMonth::SetFonts(CFont* dayNames, CFont* dates, CFont* data)
{
    // Only the pointers are kept; the page never deletes them, so the fonts must outlive every
    // draw.
    m_pDayNamesFont = dayNames;
    m_pDatesFont = dates;
    m_pDataFont = data;
}

void CCalendarMonth::SetBrushes(CBrush* header, CBrush* days, CBrush* otherMonth)
{
    m_pHeaderBrush = header;
    m_pDayBrush = days;
    m_pOtherMonthBrush = otherMonth;
}

void CCalendarMonth::SetColours(COLORREF dayNumbers, COLORREF weekTitles, COLORREF redDays)
{
    m_crDayNumbers = dayNumbers;
    m_crWeekTitles = weekTitles;
    m_crRedDays = redDays;
}

void CCalendarMonth::LoadPictures()
{
    // The strips are loaded once, at the first draw; the sport strip stands for all three.
    if (m_pSportPictures)
        return;
    m_pSportPictures = std::make_unique<CImageList>();
    m_pSportPictures->Create(IDB_CALENDAR_SPORTS, kSportPictureWidth, 0, kWhite);
    m_pMarkPictures = std::make_unique<CImageList>();
    m_pMarkPictures->Create(IDB_CALENDAR_MARKS, kMarkPictureWidth, 0, kWhite);
    m_pGoalPictures = std::make_unique<CImageList>();
    m_pGoalPictures->Create(IDB_CALENDAR_GOALS, kGoalPictureWidth, 0, kWhite);
}

XCalendarDrawContext CCalendarMonth::MakeDrawContext(CDC* pDC)
{
    LoadPictures();
    XCalendarDrawContext ctx;
    ctx.dc = pDC;
    ctx.printing = pDC->IsPrinting();
    ctx.datesFont = m_pDatesFont;
    ctx.dataFont = m_pDataFont;
    ctx.gridPen = m_pGridPen;
    ctx.otherMonthBrush = m_pOtherMonthBrush;
    ctx.dayBrush = m_pDayBrush;
    ctx.dayNumberColour = m_crDayNumbers;
    ctx.weekTitleColour = m_crWeekTitles;
    ctx.redDayColour = m_crRedDays;
    ctx.option = m_pOption;
    ctx.sportIcons = m_pSportPictures.get();
    ctx.markIcons = m_pMarkPictures.get();
    ctx.goalIcons = m_pGoalPictures.get();
    // This points into the page's own array, so the context is valid only while the page lives.
    ctx.sportIconOf = m_sportIcons;
    // The columns follow the training-data font, measured at every draw.
    pDC->SelectObject(m_pDataFont);
    int width = pDC->GetTextExtent(" 999:99:99").cx;
    CSize count = pDC->GetTextExtent("(99)");
    // With " 999:99:99" 60 wide and "(99)" 20 wide, values end 78 pixels (60 + 6 + 12) right of
    // left + 1, and counts end at 98.
    ctx.valueColumn = width + width / 10 + 12;
    ctx.countColumn = ctx.valueColumn + count.cx;
    ctx.countHeight = count.cy;
    return ctx;
}

void CCalendarMonth::Draw(CDC* pDC)
{
    // Nothing is drawn before rows are set or without a view option.
    if (m_nWeekRows <= 0 || !m_pOption)
        return;
    // SaveDC and RestoreDC undo the font, colours, alignment and mode set below, leaving the
    // caller's context as it was.
    int saved = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    XCalendarDrawContext ctx = MakeDrawContext(pDC);
    DrawHeader(pDC);
    for (int i = 0; i < kCells; ++i)
        m_days[i].Draw(ctx);
    for (int row = 0; m_bWeeklyColumn && row < m_nWeekRows; ++row)
        m_weeks[row].Draw(ctx);
    if (m_pOption->IsFlag(VViewOption::FlagViewEntries) && m_pOption->IsFlag(VViewOption::FlagSummaryLine))
        DrawSummaryLine(ctx);
    pDC->RestoreDC(saved);
}

void CCalendarMonth::DrawDay(CDC* pDC, const CCalendarDay& day)
{
    if (!m_pOption)
        return;
    int saved = pDC->SaveDC();
    pDC->SetBkMode(TRANSPARENT);
    day.Draw(MakeDrawContext(pDC));
    pDC->RestoreDC(saved);
}

void CCalendarMonth::DrawHeader(CDC* pDC)
{
    DrawBox(pDC, m_rectHeader, m_pGridPen, m_pHeaderBrush);
    const int columns = ColumnCount();
    CPen* oldPen = pDC->SelectObject(m_pGridPen);
    for (int column = 0; column < columns; ++column) {
        int x = m_rectHeader.left + column * m_nColumnWidth;
        pDC->MoveTo(x, m_rectHeader.top);
        pDC->LineTo(x, m_rectHeader.bottom);
    }
    pDC->SelectObject(oldPen);

    pDC->SelectObject(m_pDayNamesFont);
    pDC->SetTextColor(kBlack);
    UINT oldAlign = pDC->SetTextAlign(TA_CENTER | TA_TOP);
    const int y = m_rectHeader.top + 1;
    auto centre = [&](int column) { return m_rectHeader.left + column * m_nColumnWidth + m_nColumnWidth / 2; };
    // The names run from Monday; a week from Sunday starts with the last of them.
    const int firstName = m_bMondayFirst ? 0 : kDaysPerRow - 1;
    // With Sunday first, column 0 shows name 6 and column 1 shows (6 + 1) % 7 = 0. A name the
    // table lacks leaves its column empty.
    for (int column = 0; column < kDaysPerRow; ++column)
        if (LPCTSTR name = m_weekdayNames.GetItem((firstName + column) % kDaysPerRow))
            pDC->TextOut(centre(column), y, name);
    if (m_bWeeklyColumn)
        pDC->TextOut(centre(kDaysPerRow), y, "Weekly");
    pDC->SetTextAlign(oldAlign);
}

CString CCalendarMonth::GetSportName(int sport) const
{
    // User sports take the names AddEntryList stored from their lists.
    if (sport >= VEntry::SportFirstUser)
        return m_userSportNames[sport - VEntry::SportFirstUser];
    return m_totals[sport - 1].GetSportName();
}

void CCalendarMonth::DrawSummaryLine(const XCalendarDrawContext& ctx)
{
    CDC* dc = ctx.dc;
    DrawBox(dc, m_rectSummary, m_pGridPen, ctx.printing ? nullptr : m_pDayBrush);
    dc->SelectObject(m_pDataFont);
    const int units[] = {m_nDistanceUnit, m_nSpeedUnit, m_nCaloriesUnit};
    int x = m_rectSummary.left + 5;
    const int y = m_rectSummary.top + 1;
    // Sports go in number order: only those selected for the summary line and with a written
    // value.
    for (int sport = 1; sport <= kSports; ++sport) {
        const VEntrySummary& total = m_totals[sport - 1];
        CString value;
        if (!total.IsSelected() || !FormatSportValue(*m_pOption, sport, total, units, value))
            continue;
        if (m_pOption->GetValueKind(sport) == VViewOption::ValueDistance)
            value += CString(" ") + VSetup::GetUnitNameFor(VSetup::UnitDistance, m_nDistanceUnit);
        CString text;
        text.Format("%s: %s (%d)", GetSportName(sport).GetString(), value.GetString(), total.GetSportCount(sport));
        int width = dc->GetTextExtent(text).cx;
        // The first text that does not fit ends the line, so later sports are left out even when
        // shorter.
        if (x + width > m_rectSummary.right)
            break;
        dc->SetTextColor(m_pOption->GetColour(sport));
        dc->TextOut(x, y, text);
        x += width + 10;
    }
}
