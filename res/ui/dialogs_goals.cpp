// The goals manager "Goals" (327), the goal sheet's pages "Goal" (328) and "Misc" (331), the
// weekly goal data "Goal data" (481) and "Edit goal data" (482), and the tree's pictures (329),
// drawn in code on white (the transparent colour).
#include <QPainter>
#include <QPixmap>

#include "gui/afxwin.h"
#include "manage/diary/GoalIds.h"
#include "res/ui/KiroUiResources.h"

namespace kiro_ui_goals {

// Describes the goal dialogs as static item tables and paints the goal tree's pictures with Qt.
// Each table lists controls with their ids, captions and styles, and gives each one a grid place.
// That place comes from AfxAt, from AfxIn inside a group box, or from the button column and row
// helpers. kDialogs binds each table to its dialog id, kind and title. DrawGoalTree paints the
// pictures side by side on one white pixmap, kImages names that pixmap as the tree's image with
// white as its key colour, and g_goalArea hands both tables on together.
constexpr DWORD kTreeStyle = TVS_HASBUTTONS | TVS_HASLINES | TVS_LINESATROOT | TVS_SHOWSELALWAYS;
// UDS_AUTOBUDDY makes the spin's buddy the control just before it in the table, which is the count
// edit, and UDS_SETBUDDYINT writes the spin's position into that edit as a number. The spin
// therefore has to stay directly after its edit.
constexpr DWORD kSpinStyle = UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_ALIGNRIGHT;
// The Misc page description edit: Enter starts a new line instead of pressing the default button,
// and the text scrolls vertically as it grows.
constexpr DWORD kNotesStyle = ES_MULTILINE | ES_AUTOVSCROLL | ES_WANTRETURN | WS_VSCROLL;
// Frames (no control has these ids).
constexpr UINT kSourceGroup = 1301;
constexpr UINT kPeriodGroup = 1302;
constexpr UINT kInfoGroup = 1303;
// kSelectGroup is used only on the Misc page; the other three frames belong to the Goal page.
constexpr UINT kSelectGroup = 1304;

// Manager layout: the heading and the count label share row 0, the tree takes row 1 and the
// active-only check box takes row 2. The four buttons stack in the button column, and Close is the
// default button in the button row.
const AfxDlgItem kManagerItems[] = {
    {IDC_STATIC, AfxCtl::Label, "Defined &goals:", 0, AfxAt(0, 0)},
    {IDC_GOALS_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(0, 1)},
    {IDC_GOALS_TREE, AfxCtl::TreeView, "", kTreeStyle, AfxAt(1, 0, 2)},
    {IDC_GOALS_ACTIVE_ONLY, AfxCtl::CheckBox, "&View only active goals", 0, AfxAt(2, 0, 2)},
    {IDC_GOALS_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_GOALS_COPY, AfxCtl::Button, "C&opy...", 0, AfxButtonColumn(1)},
    {IDC_GOALS_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(2)},
    {IDC_GOALS_DELETE, AfxCtl::Button, "&Delete...", 0, AfxButtonColumn(3)},
    {IDOK, AfxCtl::DefButton, "Close", 0, AfxButtonRow()},
};

// The value edit and the time edit share cell (1, 1), and the time edit starts hidden. The count
// row, the align box, both week labels and the weekly-table controls also start hidden, so the
// page first shows a distance in miles with From and To dates. WS_GROUP on the first radio opens
// the Use group and WS_GROUP on the align box closes it, so arrow keys move only among the three
// sources.
const AfxDlgItem kGoalPageItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_GOAL_NAME, AfxCtl::Edit, "", ES_AUTOHSCROLL, AfxAt(0, 1, 3)},
    {IDC_GOAL_VALUE_LABEL, AfxCtl::Label, "&Distance:", 0, AfxAt(1, 0)},
    {IDC_GOAL_VALUE, AfxCtl::Edit, "", ES_RIGHT, AfxAt(1, 1)},
    {IDC_GOAL_TIME, AfxCtl::Edit, "", AFX_HIDDEN, AfxAt(1, 1)},
    {IDC_GOAL_UNIT, AfxCtl::Label, "miles", SS_NOPREFIX, AfxAt(1, 2, 2)},
    {IDC_GOAL_COUNT_LABEL, AfxCtl::Label, "&Count:", AFX_HIDDEN, AfxAt(2, 0)},
    {IDC_GOAL_COUNT, AfxCtl::Edit, "", ES_NUMBER | AFX_HIDDEN, AfxAt(2, 1)},
    {IDC_GOAL_COUNT_SPIN, AfxCtl::Spin, "", kSpinStyle | AFX_HIDDEN, AfxAt(2, 1)},
    {kSourceGroup, AfxCtl::GroupBox, "&Use", 0, AfxAt(3, 0, 4)},
    {IDC_GOAL_SOURCE_FIELD, AfxCtl::Radio, "Distance field", WS_GROUP, AfxIn(kSourceGroup, 0, 0)},
    {IDC_GOAL_SOURCE_ODO, AfxCtl::Radio, "Difference in ODO values", 0, AfxIn(kSourceGroup, 0, 1)},
    {IDC_GOAL_SOURCE_MAXIMUM, AfxCtl::Radio, "Maximum distance", 0, AfxIn(kSourceGroup, 0, 2)},
    {kPeriodGroup, AfxCtl::GroupBox, "Period", 0, AfxAt(4, 0, 4)},
    {IDC_GOAL_ALIGN, AfxCtl::CheckBox, "&Align to begin/end of week", WS_GROUP | AFX_HIDDEN, AfxIn(kPeriodGroup, 0, 0, 4)},
    {IDC_STATIC, AfxCtl::Label, "&From:", 0, AfxIn(kPeriodGroup, 1, 0)},
    {IDC_GOAL_FROM, AfxCtl::DateTime, "", 0, AfxIn(kPeriodGroup, 1, 1)},
    {IDC_GOAL_WEEK_FROM, AfxCtl::Label, "", SS_NOPREFIX | AFX_HIDDEN, AfxIn(kPeriodGroup, 1, 2)},
    {IDC_GOAL_FROM_TO, AfxCtl::Button, "^", 0, AfxIn(kPeriodGroup, 1, 3)},
    {IDC_STATIC, AfxCtl::Label, "&To:", 0, AfxIn(kPeriodGroup, 2, 0)},
    {IDC_GOAL_TO, AfxCtl::DateTime, "", 0, AfxIn(kPeriodGroup, 2, 1)},
    {IDC_GOAL_WEEK_TO, AfxCtl::Label, "", SS_NOPREFIX | AFX_HIDDEN, AfxIn(kPeriodGroup, 2, 2)},
    {IDC_GOAL_TO_FROM, AfxCtl::Button, "v", 0, AfxIn(kPeriodGroup, 2, 3)},
    {IDC_GOAL_USE_TABLE, AfxCtl::CheckBox, "Use &weekly data table", AFX_HIDDEN, AfxIn(kPeriodGroup, 3, 0, 2)},
    {IDC_GOAL_EDIT_TABLE, AfxCtl::Button, "&Edit table...", AFX_HIDDEN, AfxIn(kPeriodGroup, 3, 2, 2)},
    {kInfoGroup, AfxCtl::GroupBox, "Goal information", 0, AfxAt(5, 0, 4)},
    {IDC_STATIC, AfxCtl::Label, "Created:", 0, AfxIn(kInfoGroup, 0, 0)},
    {IDC_GOAL_CREATED, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kInfoGroup, 0, 1)},
    {IDC_STATIC, AfxCtl::Label, "Modified:", 0, AfxIn(kInfoGroup, 1, 0)},
    {IDC_GOAL_MODIFIED, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kInfoGroup, 1, 1)},
    {IDC_STATIC, AfxCtl::Label, "Mod. cnt.:", 0, AfxIn(kInfoGroup, 2, 0)},
    {IDC_GOAL_CHANGES, AfxCtl::Label, "", SS_NOPREFIX, AfxIn(kInfoGroup, 2, 1)},
};

// The calendar check box starts disabled, and the marker list and its label start hidden.
// LBS_OWNERDRAWFIXED means the owner paints each marker item at one fixed height, and LBS_NOTIFY
// sends the list's selection changes to the dialog.
const AfxDlgItem kMiscPageItems[] = {
    {kSelectGroup, AfxCtl::GroupBox, "&Associated select group", 0, AfxAt(0, 0, 2)},
    {IDC_GOALMISC_GROUP, AfxCtl::Combo, "", CBS_DROPDOWNLIST | WS_VSCROLL, AfxIn(kSelectGroup, 0, 0)},
    {IDC_GOALMISC_ANALYSE, AfxCtl::CheckBox, "Use when &analysing goal", 0, AfxIn(kSelectGroup, 1, 0)},
    {IDC_GOALMISC_CALENDAR, AfxCtl::CheckBox, "Use in &calendar view", 0, AfxIn(kSelectGroup, 2, 0)},
    {IDC_GOALMISC_LIST_ENTRIES, AfxCtl::CheckBox, "&Show each training entry in the analyse report", 0, AfxAt(1, 0, 2)},
    {IDC_GOALMISC_SHOW_IN_CALENDAR, AfxCtl::CheckBox, "Show goal in the calendar view", WS_DISABLED, AfxAt(2, 0, 2)},
    {IDC_GOALMISC_MARKER_LABEL, AfxCtl::Label, "&Marker:", AFX_HIDDEN, AfxAt(3, 0)},
    {IDC_GOALMISC_MARKERS, AfxCtl::ListBox, "", LBS_OWNERDRAWFIXED | LBS_NOTIFY | WS_VSCROLL | AFX_HIDDEN, AfxAt(3, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Description:", 0, AfxAt(4, 0, 2)},
    {IDC_GOALMISC_DESCRIPTION, AfxCtl::Edit, "", kNotesStyle, AfxAt(5, 0, 2)},
};

// A single-selection list of dates and required data whose column headers do not sort when
// clicked, with the Create, Edit, Copy and Delete buttons and both OK and Cancel.
const AfxDlgItem kDataItems[] = {
    {IDC_STATIC, AfxCtl::Label, "D&ates and required data:", 0, AfxAt(0, 0)},
    {IDC_GOALDATA_COUNT, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(0, 1)},
    {IDC_GOALDATA_LIST, AfxCtl::ListView, "", LVS_SINGLESEL | LVS_SHOWSELALWAYS | LVS_NOSORTHEADER, AfxAt(1, 0, 2)},
    {IDC_GOALDATA_CREATE, AfxCtl::Button, "&Create...", 0, AfxButtonColumn(0)},
    {IDC_GOALDATA_EDIT, AfxCtl::Button, "&Edit...", 0, AfxButtonColumn(1)},
    {IDC_GOALDATA_COPY, AfxCtl::Button, "C&opy...", 0, AfxButtonColumn(2)},
    {IDC_GOALDATA_DELETE, AfxCtl::Button, "&Delete", 0, AfxButtonColumn(3)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The value edit, the time edit and the unit label all start hidden, and the two edits share cell
// (2, 1), so showing both at once would make them overlap.
const AfxDlgItem kEditDataItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&From:", 0, AfxAt(0, 0)},
    {IDC_GOALDATA_FROM, AfxCtl::DateTime, "", 0, AfxAt(0, 1)},
    {IDC_GOALDATA_FROM_DAY, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(0, 2)},
    {IDC_STATIC, AfxCtl::Label, "&To:", 0, AfxAt(1, 0)},
    {IDC_GOALDATA_TO, AfxCtl::DateTime, "", 0, AfxAt(1, 1)},
    {IDC_GOALDATA_TO_DAY, AfxCtl::Label, "", SS_NOPREFIX, AfxAt(1, 2)},
    {IDC_STATIC, AfxCtl::Label, "Required &data:", 0, AfxAt(2, 0)},
    {IDC_GOALDATA_VALUE, AfxCtl::Edit, "", ES_RIGHT | AFX_HIDDEN, AfxAt(2, 1)},
    {IDC_GOALDATA_TIME, AfxCtl::Edit, "", AFX_HIDDEN, AfxAt(2, 1)},
    {IDC_GOALDATA_UNIT, AfxCtl::Label, "", SS_NOPREFIX | AFX_HIDDEN, AfxAt(2, 2)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

// The two Page entries are the Goal and Misc pages of the goal sheet; the other three open as
// modal dialogs.
const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_GOALS, AfxDlgKind::Modal, "Goals", kManagerItems),
    AFX_DIALOG_ENTRY(IDD_GOAL_PAGE_NAME, AfxDlgKind::Page, "Goal", kGoalPageItems),
    AFX_DIALOG_ENTRY(IDD_GOAL_PAGE_MISC, AfxDlgKind::Page, "Misc", kMiscPageItems),
    AFX_DIALOG_ENTRY(IDD_GOAL_DATA, AfxDlgKind::Modal, "Goal data", kDataItems),
    AFX_DIALOG_ENTRY(IDD_EDIT_GOAL_DATA, AfxDlgKind::Modal, "Edit goal data", kEditDataItems),
};

// ---- the tree's pictures: 1 a red folder (sports), 2 a yellow folder (kinds), then by the goal's
// kind 4 a bike over a ruler, 5 a stopwatch, 6 a mountain, 7 "Cal"; 0 and 3 stay empty.

constexpr int kSize = 16;
// Eight 16-pixel cells make a strip 128 by 16. Picture n covers x from n * 16 to n * 16 + 15; for
// example, the mountain at index 6 covers 96 to 111.
constexpr int kPictures = 8;

// Draws a folder in the cell that starts at x: a 13 by 9 body with a 5 by 2 tab at its top left.
// Coordinates end in .5 so that one-pixel lines fall on pixel centres under antialiasing.
void DrawFolder(QPainter& p, int x, QColor colour)
{
    // darker(150) divides the colour's brightness by 1.5, so the outline is a deeper shade of the
    // fill.
    p.setPen(colour.darker(150));
    p.setBrush(colour);
    p.drawRect(QRectF(x + 1.5, 4.5, 13, 9));
    // The tab is drawn after the body, and its bottom edge at y 4.5 lies on the body's top edge.
    p.drawRect(QRectF(x + 1.5, 2.5, 5, 2));
}

// Distance picture: two wheels joined by a frame, with a yellow ruler below them.
void DrawBikeOverRuler(QPainter& p, int x)
{
    // The painter still holds the second folder's yellow brush, so the brush is cleared here to
    // keep the wheels as rings.
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(0, 0, 168), 1.2));
    // The rear wheel is centred at (x + 3.5, 6.5) and the front wheel at (x + 12.5, 6.5); the
    // frame lines below start and end at these hubs.
    p.drawEllipse(QRectF(x + 1, 4, 5, 5));
    p.drawEllipse(QRectF(x + 10, 4, 5, 5));
    p.setPen(QPen(Qt::black, 1));
    // The frame runs from the rear hub up to the seat at (x + 6, 2.5), then along the top tube to
    // x + 11 and down the fork to the front hub. A last line runs from the seat down to (x + 8,
    // 6.5).
    p.drawLine(QPointF(x + 3.5, 6.5), QPointF(x + 6, 2.5));
    p.drawLine(QPointF(x + 6, 2.5), QPointF(x + 11, 2.5));
    p.drawLine(QPointF(x + 11, 2.5), QPointF(x + 12.5, 6.5));
    p.drawLine(QPointF(x + 6, 2.5), QPointF(x + 8, 6.5));
    p.setPen(QColor(139, 69, 19));
    p.setBrush(QColor(255, 224, 0));
    // The ruler body runs from y 11.5 to 14.5 across the whole cell.
    p.drawRect(QRectF(x + 0.5, 11.5, 15, 3));
    // tick takes the values 2, 5, 8, 11 and 14, which gives five marks running from the ruler's
    // top edge down to y 13, halfway into it.
    for (int tick = 2; tick < 16; tick += 3)
        p.drawLine(QPointF(x + tick + 0.5, 11.5), QPointF(x + tick + 0.5, 13));
}

// Time picture. The face is filled with grey 250 rather than pure white, because pure white is the
// strip's transparent colour and would make the face see-through.
void DrawStopwatch(QPainter& p, int x)
{
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(250, 250, 250));
    // The face has a diameter of 11 and is centred at (x + 8, 9); both hands below start at that
    // centre.
    p.drawEllipse(QRectF(x + 2.5, 3.5, 11, 11));
    p.setBrush(Qt::black);
    // The crown sits above the face, filled black and still outlined by the black pen set above.
    p.drawRect(QRectF(x + 6.5, 0.5, 3, 2));
    p.setPen(QPen(QColor(200, 0, 0), 1.2));
    // Red hands: one points up to y 5.5 and the other down and right to (x + 10.5, 10.5).
    p.drawLine(QPointF(x + 8, 9), QPointF(x + 8, 5.5));
    p.drawLine(QPointF(x + 8, 9), QPointF(x + 10.5, 10.5));
}

// Climb picture: a green outline with two peaks and a snow cap on the higher one.
void DrawMountain(QPainter& p, int x)
{
    p.setPen(QColor(0, 100, 0));
    p.setBrush(QColor(64, 160, 64));
    // The points run left foot, main peak (x + 6.5, 3.5), saddle, lower peak, right foot, and
    // drawPolygon closes the shape back to the first point.
    const QPointF hill[] = {{x + 0.5, 14.5}, {x + 6.5, 3.5}, {x + 9.5, 8.5}, {x + 11.5, 6.5}, {x + 15.5, 14.5}};
    p.drawPolygon(hill, 5);
    // The cap has no outline, so no line is drawn over the green edge. It is again grey 250 rather
    // than white, so it is not keyed out.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250));
    const QPointF snow[] = {{x + 6.5, 3.5}, {x + 8.2, 6.6}, {x + 4.8, 6.6}};
    p.drawPolygon(snow, 3);
}

// Calorie picture: the text Cal in 8-pixel bold red, centred in a band 10 pixels high from y 3 to
// 13.
void DrawCalories(QPainter& p, int x)
{
    QFont font;
    font.setPixelSize(8);
    font.setBold(true);
    p.setFont(font);
    p.setPen(QColor(200, 0, 0));
    // drawText paints with the pen's colour, so the red pen set above is what colours the letters.
    p.drawText(QRectF(x, 3, kSize, 10), Qt::AlignCenter, "Cal");
}

// Paints the pictures onto one strip in the order of the tree's image indices. Cells 0 and 3 get
// no drawing, stay white and are therefore fully transparent.
QPixmap DrawGoalTree()
{
    QPixmap strip(kSize * kPictures, kSize);
    // Every pixel starts white, so any area a drawer leaves untouched matches the key colour in
    // kImages.
    strip.fill(Qt::white);
    QPainter painter(&strip);
    // Antialiasing is on for every drawer, and the .5 offsets used in them keep one-pixel lines
    // sharp under it.
    painter.setRenderHint(QPainter::Antialiasing);
    DrawFolder(painter, 1 * kSize, QColor(220, 40, 40));
    DrawFolder(painter, 2 * kSize, QColor(240, 200, 40));
    DrawBikeOverRuler(painter, 4 * kSize);
    DrawStopwatch(painter, 5 * kSize);
    DrawMountain(painter, 6 * kSize);
    DrawCalories(painter, 7 * kSize);
    return strip;
}

// The strip comes from calling DrawGoalTree rather than from stored data, and RGB(255, 255, 255)
// is the colour treated as transparent, which matches the white fill.
const AfxImageResource kImages[] = {
    {IDB_GOAL_TREE, nullptr, nullptr, 0, DrawGoalTree, RGB(255, 255, 255)},
};

// Designated initialisers must follow the order in which the members are declared, so images has
// to come before dialogs. The object is built during static initialisation.
const KiroUiArea g_goalArea({.images = kImages, .dialogs = kDialogs});

} // namespace kiro_ui_goals
