// Inside the window layer: the Qt widgets behind the controls, where a control needs more than the
// stock widget gives (owner drawing, Windows check cycles, the list control's callback texts, the
// up-down control). Not for program code.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QTreeWidget>

#include <vector>

#include "gui/afximpl.h"

namespace afxgui {

// Item data roles shared by the item widgets.
enum ItemRole {
    RoleItemData = Qt::UserRole + 1,    // DWORD_PTR item data (lParam)
    RoleCallbackText = Qt::UserRole + 2, // column text comes from LVN_GETDISPINFO / TVN_GETDISPINFO
    RoleImage = Qt::UserRole + 3,        // image index
    RoleState = Qt::UserRole + 4,        // the LVIS_ state last notified
    RoleSelectedImage = Qt::UserRole + 5,
    RoleIndent = Qt::UserRole + 6,
    RoleItemHeight = Qt::UserRole + 7,
    RoleEnabled = Qt::UserRole + 8,
};

class PushButton : public QPushButton {
public:
    explicit PushButton(QWidget* parent) : QPushButton(parent) {}
    bool ownerDraw = false;

protected:
    void paintEvent(QPaintEvent* e) override;
    bool event(QEvent* e) override;
};

// Windows' auto three-state box cycles unchecked, checked, indeterminate. A focused box shows the
// style's focus mark however the focus came (styles otherwise keep it for a Tab press).
class CheckBox : public QCheckBox {
public:
    explicit CheckBox(QWidget* parent) : QCheckBox(parent) {}

protected:
    void nextCheckState() override;
    bool event(QEvent* e) override;
    void initStyleOption(QStyleOptionButton* option) const override;
};

// An auto radio button checks itself and unchecks the others of its group (WS_GROUP bounds). The
// arrow keys move the focus within the group and choose the automatic radio button they reach, as
// the dialog manager does. A focused button shows the style's focus mark, as a check box does.
class RadioButton : public QRadioButton {
public:
    explicit RadioButton(QWidget* parent) : QRadioButton(parent) { setAutoExclusive(false); }

protected:
    void nextCheckState() override;
    bool event(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void initStyleOption(QStyleOptionButton* option) const override;
};

class Label : public QLabel {
public:
    // A static shows its text as written, never as markup (its "&" mnemonic aside).
    explicit Label(QWidget* parent) : QLabel(parent) { setTextFormat(Qt::PlainText); }
    // Qt measures a wrapping text on the screen's metrics but breaks its lines as it paints, which
    // may take a pixel more (around a mnemonic's underline): the label asks for that room, so a text
    // measured to fit one line is painted on one line.
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    int heightForWidth(int width) const override;

protected:
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
};

// A multi-line edit passes Enter to the dialog unless it has ES_WANTRETURN.
class PlainTextEdit : public QPlainTextEdit {
public:
    explicit PlainTextEdit(QWidget* parent) : QPlainTextEdit(parent) { setTabChangesFocus(true); }

protected:
    void keyPressEvent(QKeyEvent* e) override;
};

class ComboBox : public QComboBox {
public:
    explicit ComboBox(QWidget* parent) : QComboBox(parent) {}
    // An owner-drawn box tells its parent about every item that goes with it (WM_DELETEITEM).
    ~ComboBox() override;
    int lastNotified = -1;   // the selection the parent last heard of
    int droppedWidth = 0;

    // CBN_DROPDOWN, the list, then WM_CTLCOLORLISTBOX to the box with the list's window.
    void showPopup() override;
    void hidePopup() override;

protected:
    // An owner-drawn box draws its selection field through DrawItem (ODS_COMBOBOXEDIT).
    void paintEvent(QPaintEvent* e) override;
};

class ListWidget : public QListWidget {
public:
    explicit ListWidget(QWidget* parent) : QListWidget(parent) {}
    ~ListWidget() override;
    std::vector<int> tabStops;   // pixels
};

// Routes item painting of owner-drawn boxes to the program's DrawItem/MeasureItem, and draws
// texts with tab stops.
class ItemDelegate : public QStyledItemDelegate {
public:
    ItemDelegate(QWidget* control, UINT ctlType) : QStyledItemDelegate(control), m_control(control), m_ctlType(ctlType) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

private:
    void PaintGreyedTick(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;

    QWidget* m_control;
    UINT m_ctlType;
};

// The width a list or tree asks for to show contents of the given width whole (with its frame
// and a vertical scroll bar), within a bound.
int ViewWidthFor(const QAbstractScrollArea* view, int contents);
// The room a list or tree makes for a text of normal length in a cell or row (a name, a date, a
// number) in the view's font: a window is laid out to show such texts whole, while a longer text
// (a note) may be cut.
int NormalTextWidth(const QWidget* view);

// The list control: a QTreeWidget without root decoration whose callback texts are asked from the
// parent whenever they are shown or read. It asks for the width its columns need for their titles
// and their texts of normal length (within a bound), so the dialog shows them; a longer text may
// be cut.
//
// A column is as wide as the program makes it, and wider where its title or a cell would be cut
// and the list has room beside its columns: each time the texts change, before the list paints,
// the cut columns take that room, the smallest shortfall first. A column of width 0 stays hidden.
class ListView : public QTreeWidget {
public:
    explicit ListView(QWidget* parent);
    ~ListView() override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    void SyncSelectionState(bool notify);   // sends LVN_ITEMCHANGED for every changed item
    bool checkBoxes = false;
    // Off, the cells are never measured: no column widens for them and the list asks no room for
    // them (what a refill costs without it, for the benchmarks).
    bool widenColumns = true;

    // The width each column needs to show its title whole.
    const std::vector<int>& TitleNeeds() const;
    // The width each column needs to show its cells whole, as far as the rows in view and an even
    // sample of the others tell.
    const std::vector<int>& CellNeeds() const;
    // The texts (or the title's drawing) changed: the needs are measured again and the cut
    // columns widened before the next painting.
    void TextsChanged();
    // The width the program or the user gave the column, without the room it took to show its
    // cells.
    int GivenWidth(int column) const;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;

private:
    void WidenCutColumns();
    // What the shown columns take at the widths given them, each at least as wide as its title
    // and, withCells, its cells of normal length.
    int ColumnsWidth(bool withCells) const;

    int m_leastWidth = -1;   // set as the list is first shown
    mutable std::vector<int> m_titles;
    mutable bool m_titlesKnown = false;
    mutable std::vector<int> m_cells;
    mutable bool m_cellsKnown = false;
    bool m_widenDue = true;
    // The room each column took beside the width it was given, which the list does not ask for.
    std::vector<int> m_added;
};

class ListItem : public QTreeWidgetItem {
public:
    ListItem() : QTreeWidgetItem(UserType) {}
    QVariant data(int column, int role) const override;
};

// The header of a list control: owner-drawn sections (HDF_OWNERDRAW) are drawn by the header's
// DrawItem through WM_DRAWITEM to the list control.
class HeaderView : public QHeaderView {
public:
    explicit HeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}
    std::vector<int> formats;   // HDF_ bits per section
    int pressed = -1;

    // The width a section needs to show its title whole: as the style draws it, or as the owner
    // of an owner-drawn section measures it (WM_MEASUREITEM, ODT_HEADER); 0 without a title.
    int TitleNeed(int section) const;

protected:
    void paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
};

// A tree asks for the width of its widest row, branches closed or open (within a bound), so a
// row a user opens shows whole.
class TreeView : public QTreeWidget {
public:
    explicit TreeView(QWidget* parent);
    ~TreeView() override;
    QSize sizeHint() const override;

protected:
    void SingleExpand(QTreeWidgetItem* now, QTreeWidgetItem* old);
    void focusInEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    // The widest row at its depth, of the first rows in tree order.
    int RowsWidth() const;
    mutable int m_rowsWidth = -1;   // measured again after the rows change
};

class TreeItem : public QTreeWidgetItem {
public:
    TreeItem() : QTreeWidgetItem(UserType) {}
    QVariant data(int column, int role) const override;
};

// The up-down control: two arrow buttons beside its buddy.
class UpDown : public QWidget {
public:
    explicit UpDown(QWidget* parent, bool horizontal);
    int lower = 0;
    int upper = 100;
    int pos = 0;
    QPointer<QWidget> buddy;
    // A user's click on an arrow: UDN_DELTAPOS, then the move, the buddy text and WM_VSCROLL.
    void Step(int delta);
    // With UDS_ARROWKEYS the buddy's arrow keys step the control too.
    void SetBuddy(QWidget* widget);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// A window the program draws itself, with window scroll bars (WS_VSCROLL, WS_HSCROLL): its
// client area is the viewport; the bars show what SetScrollInfo gave them, and a user's action
// on a bar comes to the window as WM_VSCROLL or WM_HSCROLL, after which the bar shows the
// position the program keeps (as a Windows scroll bar moves only when the program moves it).
class ScrollWindow : public QAbstractScrollArea {
public:
    ScrollWindow(QWidget* parent, DWORD style, DWORD exStyle);

protected:
    void scrollContentsBy(int, int) override {}   // the program scrolls its own drawing

private:
    void Scrolled(Qt::Orientation orientation, UINT code);
};

// The dialog window: Enter, Escape and the title-bar close as the Windows dialog manager handles
// them. It shows at the size its layout asks for, within its screen's work area and inside it.
class DialogWidget : public QDialog {
public:
    explicit DialogWidget(QWidget* parent) : QDialog(parent) {}
    bool isChildPage = false;
    void setVisible(bool visible) override;

protected:
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
};

// A frameless scroll area on the window's own ground around a part of a window that may not fit:
// it asks for what its content asks for (or the size it is given), and needs little room itself.
// A control the keyboard or the program gives the focus to scrolls into view, no further than it
// must; a mouse press scrolls nothing.
class FittingScrollArea : public QScrollArea {
public:
    explicit FittingScrollArea(QWidget* parent);
    void SetPreferredSize(const QSize& size) { m_preferred = size; updateGeometry(); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void keyPressEvent(QKeyEvent* e) override;
    bool focusNextPrevChild(bool next) override;

private:
    QSize m_preferred;
};

// A top-level window's rectangle includes its frame (as GetWindowRect reads it); Qt sizes the
// area inside the frame. The frame's share of the size (none for a child).
QSize WindowFrameExtra(const QWidget* window);
// The work area (the available geometry) of the screen a top-level window shows on: that of its
// owner (by default its parent), else of the program's main window, else its own.
QRect WorkAreaFor(const QWidget* window, const QWidget* owner = nullptr);
// The size inside its frame a top-level window may take in its work area.
QSize RoomInWorkArea(const QWidget* window, const QWidget* owner = nullptr);
// A size a top-level window may take: no larger than its work area (frame included). Other
// windows (pop-ups, tips) and children keep the size given.
QSize BoundedToWorkArea(const QWidget* window, const QSize& size);
// Sizes a top-level window for its work area before it shows: at the size its layout asks for
// (preferredSize) or the size it has, no larger than the work area, and places it inside. A
// dialog whose least size the work area cannot hold first puts its body into a scroll area.
void FitToWorkArea(QWidget* window, bool preferredSize, const QWidget* owner = nullptr);
// Moves a top-level window that reaches past its work area inside it.
void PlaceInWorkArea(QWidget* window, const QWidget* owner = nullptr);
// The work area of the screen that holds the most of a place on the desktop, else of the screen
// nearest to it.
QRect WorkAreaNearest(const QRect& place);
// The place (frame included) a frame takes when the program puts it somewhere: the place given
// when it lies inside the work area of a screen, else inside the work area of the nearest screen,
// no larger than it. Other windows (dialogs, pop-ups, tips) keep the place given.
QRect FittedToDesktop(const QWidget* window, const QRect& place);

// Owner drawing: a DRAWITEMSTRUCT for an item, sent to the control's parent.
bool IsOwnerDrawn(const QWidget* control, UINT ctlType);
// WM_DELETEITEM to the parent of an owner-drawn box for each of the items first..last that has
// item data, before they go, so the program can free what the data points to.
void SendDeleteItems(QWidget* control, UINT ctlType, int first, int last);
// WM_COMPAREITEM to the parent of an owner-drawn box: where a new item with the data goes in a
// sorted box without strings (after the items that do not compare greater).
int SortedInsertIndex(QWidget* control, UINT ctlType, int count, const std::function<ULONG_PTR(int)>& dataAt,
                      ULONG_PTR data);
void SendDrawItem(QWidget* control, QPainter* painter, UINT ctlType, UINT itemId, UINT action, UINT state,
                  const QRect& rect, ULONG_PTR itemData);

}   // namespace afxgui
