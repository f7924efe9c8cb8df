// The list control (report view) and its header on a QTreeWidget. Selection and focus changes are
// reported as LVN_ITEMCHANGED once per changed item, losers before gainers, after the whole user
// action (a click changes selection and focus through several Qt signals) or after the program's
// SetItemState; filling, deleting and sorting report nothing, as on Windows.
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QScrollBar>
#include <algorithm>
#include <iterator>
#include <utility>
#include <vector>

#include "gui/afxcmn.h"
#include "gui/afxwidgets.h"

using namespace afxgui;

// Presents a Windows-style report list control and its column header on top of a QTreeWidget,
// turning CListCtrl and CHeaderCtrl calls into operations on a ListView, its HeaderView and
// ListItem rows. Each row keeps its program data, image, indent, callback-text flag and last
// reported state in item data roles. SyncSelectionState compares that stored state with Qt's live
// selection, focus and check to produce LVN_ITEMCHANGED. Changes the program makes run inside
// ProgramChange scopes and user input inside UserInput scopes, and the Qt signal handlers check
// both before reporting anything. Column widths combine the widths the program gave with room
// WidenCutColumns adds from measured titles and cells; TextsChanged marks those measurements stale
// and the next paint applies them.
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)
IMPLEMENT_DYNAMIC(CHeaderCtrl, CWnd)

namespace afxgui {

// A stable merge sort that stays inside the array whatever the comparison answers (the program's
// comparisons are not always consistent orders).
template <typename T, typename Less>
static void StableMergeSort(std::vector<T>& v, Less less)
{
    std::vector<T> tmp(v.size());
    // Bottom-up merging: runs of width 1, 2, 4 and so on are merged pairwise into tmp, which then
    // becomes v. For five items, width 1 merges 0–1 and 2–3 and copies item 4 alone; width 2
    // merges 0–3 and copies 4; width 4 merges 0–3 with 4; width 8 ends the loop. Fewer than two
    // items never enter it.
    for (size_t width = 1; width < v.size(); width *= 2) {
        for (size_t lo = 0; lo < v.size(); lo += 2 * width) {
            size_t mid = std::min(lo + width, v.size()), hi = std::min(lo + 2 * width, v.size());
            size_t a = lo, b = mid, o = lo;
            // A tie takes from the left run, since less(b, a) is false, so equal items keep their
            // order. Whatever less answers, each step takes one element from one run, so every
            // index stays inside lo to hi.
            while (a < mid && b < hi)
                tmp[o++] = less(v[b], v[a]) ? v[b++] : v[a++];
            while (a < mid)
                tmp[o++] = v[a++];
            while (b < hi)
                tmp[o++] = v[b++];
        }
        // Every slot of tmp was written in this pass, so after the swap the old contents left in
        // tmp serve only as scratch for the next pass.
        v.swap(tmp);
    }
}

// Gives null when the widget is not a ListView, which ListItem::data treats as an item with no
// list to ask.
static ListView* ListOf(const QWidget* w) { return dynamic_cast<ListView*>(const_cast<QWidget*>(w)); }

static CImageList* ImageListOf(const QWidget* list, int type)
{
    // Image lists are kept as untyped pointer properties on the list widget. Any type other than
    // LVSIL_STATE and LVSIL_NORMAL reads the small list, and a list never set reads as null.
    return reinterpret_cast<CImageList*>(list->property(type == LVSIL_STATE ? "afxStateImages" : type == LVSIL_NORMAL ? "afxNormalImages" : "afxSmallImages").value<void*>());
}

static UINT CurrentState(ListView* view, QTreeWidgetItem* item)
{
    // Builds the state as notifications see it: selection from Qt's selection, focus from Qt's
    // current item, and, with check boxes, state image index 2 for checked and 1 otherwise.
    // Without check boxes the state-image bits stay 0.
    UINT state = 0;
    if (item->isSelected())
        state |= LVIS_SELECTED;
    if (view->currentItem() == item)
        state |= LVIS_FOCUSED;
    if (view->checkBoxes)
        state |= INDEXTOSTATEIMAGEMASK(item->checkState(0) == Qt::Checked ? 2 : 1);
    return state;
}

// Per-paint custom-draw answer of the parent (CDDS_PREPAINT), and the row colours it gave.
struct CustomDrawState {
    LRESULT prepaint = CDRF_DODEFAULT;
};

// Paints each cell. It moves the first cell's content right by the row's indent and, when the
// parent asked for item notifications at prepaint, lets the parent choose text and background
// colours per cell.
class ListDelegate : public QStyledItemDelegate {
public:
    explicit ListDelegate(ListView* view) : QStyledItemDelegate(view), m_view(view) {}
    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QStyleOptionViewItem opt = option;
        QTreeWidgetItem* item = m_view->itemFromIndex(index);
        // Only the first column carries the indent; the other cells keep their full rectangle.
        if (index.column() == 0)
            opt.rect.setLeft(opt.rect.left() + IndentOf(index));
        // ListView::paintEvent stores the prepaint answer on the list just before Qt paints, so
        // the parent's wish applies to that paint only.
        if (item && (m_view->property("afxCustomDraw").toLongLong() & CDRF_NOTIFYITEMDRAW)) {
            NMLVCUSTOMDRAW cd = {};
            cd.nmcd.dwDrawStage = CDDS_ITEMPREPAINT;
            // dwItemSpec is the row index. rc turns Qt's inclusive rectangle into Windows'
            // exclusive right and bottom, so a 20-pixel-wide cell starting at x 10 has right 30.
            cd.nmcd.dwItemSpec = (DWORD_PTR)m_view->indexOfTopLevelItem(item);
            cd.nmcd.lItemlParam = (LPARAM)item->data(0, RoleItemData).toULongLong();
            cd.nmcd.rc = {opt.rect.left(), opt.rect.top(), opt.rect.right() + 1, opt.rect.bottom() + 1};
            // One notification goes out per cell with its sub-item set, so a handler can colour
            // columns differently.
            cd.iSubItem = index.column();
            cd.clrText = CLR_DEFAULT;
            cd.clrTextBk = CLR_DEFAULT;
            Guard([&] { SendNotify(m_view, &cd.nmcd.hdr, NM_CUSTOMDRAW); });
            // Colours left at CLR_DEFAULT change nothing, and selected cells keep the style's
            // highlight colours whatever the parent answers.
            if (cd.clrText != CLR_DEFAULT && !(opt.state & QStyle::State_Selected))
                opt.palette.setColor(QPalette::Text, AfxColorToQt(cd.clrText));
            if (cd.clrTextBk != CLR_DEFAULT && !(opt.state & QStyle::State_Selected))
                opt.backgroundBrush = QBrush(AfxColorToQt(cd.clrTextBk));
        }
        QStyledItemDelegate::paint(painter, opt, index);
    }
    // An indented first cell needs its indent beside its text, as it is painted.
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        // resizeColumnToContents measures through these hints, so an auto-sized first column
        // leaves room for the indent as well as the text.
        if (index.column() == 0)
            size.rwidth() += IndentOf(index);
        return size;
    }

private:
    // Indent in pixels is the item's indent level times the small image width, or times 16 without
    // a small image list; level 2 with 20-pixel images gives 40. A missing or non-positive level
    // gives 0.
    int IndentOf(const QModelIndex& index) const
    {
        QTreeWidgetItem* item = m_view->itemFromIndex(index);
        const int indent = item ? item->data(0, RoleIndent).toInt() : 0;
        if (indent <= 0)
            return 0;
        CImageList* images = ImageListOf(m_view, LVSIL_SMALL);
        return indent * (images ? images->GetImageSize().cx : 16);
    }

    // The list whose items and properties the delegate reads; it is also the delegate's Qt parent.
    ListView* m_view;
};

// As wide as the columns the program gave, each at least as wide as its title and its cells of
// normal length: a longer text never widens the list or its window (a note may be longer than any
// screen is wide). The room a list has beside its columns shows more of its cells.
QSize ListView::sizeHint() const
{
    QSize size = QTreeWidget::sizeHint();
    // ColumnsWidth(true) counts cell texts only up to NormalTextWidth, which is what keeps one
    // long text from growing the hint.
    size.setWidth(std::max(size.width(), ViewWidthFor(this, ColumnsWidth(true))));
    return size;
}

// A dialog's grid shares its room by the stretch of its columns, not by what they ask for: the
// list takes the width of its columns and their titles as its least, but never makes room for
// its cells that way. Taken as the list is first shown, it stays: a column the user or the program
// widens later widens no open window.
QSize ListView::minimumSizeHint() const
{
    QSize size = QTreeWidget::minimumSizeHint();
    // Before the first show m_leastWidth is negative, so the width is computed fresh from given
    // widths and titles; afterwards the cached value is used.
    size.setWidth(std::max(size.width(), m_leastWidth >= 0 ? m_leastWidth : ViewWidthFor(this, ColumnsWidth(false))));
    return size;
}

void ListView::showEvent(QShowEvent* e)
{
    QTreeWidget::showEvent(e);
    // Records the least width only once, from widths and titles at first show, so later column
    // changes do not grow the dialog.
    if (m_leastWidth < 0)
        m_leastWidth = ViewWidthFor(this, ColumnsWidth(false));
}

// Sums, over columns that are shown and wider than 0, the largest of the width the program gave,
// the title's need and, with withCells, the widest measured cell capped at NormalTextWidth. A
// column given 80, whose title needs 60 and a cell 300 under a normal width of 200, counts 200
// with cells and 80 without.
int ListView::ColumnsWidth(bool withCells) const
{
    const std::vector<int>& titles = TitleNeeds();
    const std::vector<int>* cells = withCells ? &CellNeeds() : nullptr;
    const int normal = NormalTextWidth(this);
    int wanted = 0;
    for (int c = 0; c < header()->count(); ++c) {
        if (header()->isSectionHidden(c) || header()->sectionSize(c) <= 0)
            continue;
        const int given = GivenWidth(c);
        const int title = c < (int)titles.size() ? titles[(size_t)c] : 0;
        const int cell = cells && c < (int)cells->size() ? std::min((*cells)[(size_t)c], normal) : 0;
        wanted += std::max({given, title, cell});
    }
    return wanted;
}

// Title widths are cached until TextsChanged clears m_titlesKnown or the column count changes.
// With the header hidden every need is 0, so titles never widen a column.
const std::vector<int>& ListView::TitleNeeds() const
{
    if (m_titlesKnown && (int)m_titles.size() == columnCount())
        return m_titles;
    m_titles.assign((size_t)columnCount(), 0);
    auto* h = static_cast<HeaderView*>(header());
    if (!isHeaderHidden())
        for (int c = 0; c < columnCount(); ++c)
            m_titles[(size_t)c] = h->TitleNeed(c);
    m_titlesKnown = true;
    return m_titles;
}

// How many rows, spread evenly over a long list, are measured besides the rows in view: enough to
// meet the usual widths of a column's texts, few enough that a refill of thousands of rows costs
// little more than the rows it shows.
constexpr int kMeasuredRows = 100;

// Cell widths are cached like titles and hold the widest size hint found per column over a sample
// of rows. Each call after a change costs one measuring pass.
const std::vector<int>& ListView::CellNeeds() const
{
    if (m_cellsKnown && (int)m_cells.size() == columnCount())
        return m_cells;
    const int columns = columnCount();
    m_cells.assign((size_t)columns, 0);
    QAbstractItemModel* m = model();
    auto measure = [&](int row) {
        for (int c = 0; c < columns; ++c)
            m_cells[(size_t)c] = std::max(m_cells[(size_t)c], sizeHintForIndex(m->index(row, c)).width());
    };
    // With widenColumns false no row is measured and every need stays 0, so cells neither widen
    // columns nor grow the hint.
    const int rows = widenColumns ? topLevelItemCount() : 0;
    // step is the ceiling of rows / kMeasuredRows. 2500 rows give step 25 and measure rows 0, 25,
    // …, 2475, which is 100 rows. 100 rows or fewer give step 1, so every row is measured.
    const int step = std::max(1, (rows + kMeasuredRows - 1) / kMeasuredRows);
    for (int row = 0; row < rows; row += step)
        measure(row);
    // When sampling skipped rows, the rows now in view are measured too. This runs from the row at
    // the viewport's top until a row starts below its bottom, so the rows the user sees always
    // count.
    if (step > 1) {
        const QModelIndex first = indexAt(QPoint(0, 0));
        for (int row = first.isValid() ? first.row() : 0; row < rows; ++row) {
            if (visualRect(m->index(row, 0)).top() >= viewport()->height())
                break;
            measure(row);
        }
    }
    m_cellsKnown = true;
    return m_cells;
}

// The width without the room WidenCutColumns added: a column widened from 80 by 30 reports 80.
// Columns beyond m_added have nothing added.
int ListView::GivenWidth(int column) const
{
    return header()->sectionSize(column) - (column < (int)m_added.size() ? m_added[(size_t)column] : 0);
}

// Called whenever something shown may have changed width. Title needs are dropped every time. When
// cell needs are already stale and a widening is already due, nothing more is needed, so a burst
// of row inserts costs one geometry update.
void ListView::TextsChanged()
{
    m_titlesKnown = false;
    if (!m_cellsKnown && m_widenDue)
        return;
    m_cellsKnown = false;
    m_widenDue = true;
    // The widening itself waits for the next paint, when the viewport's width is known.
    updateGeometry();
    viewport()->update();
}

// Spends the viewport's free width on columns whose title or cells need more than they have,
// smallest shortfall first, so as many columns as possible are shown whole.
void ListView::WidenCutColumns()
{
    m_widenDue = false;
    // header()->length() is the sum of the section widths; with no free width no column grows.
    int room = viewport()->width() - header()->length();
    if (room <= 0)
        return;
    const std::vector<int>& titles = TitleNeeds();
    const std::vector<int>& cells = CellNeeds();
    std::vector<std::pair<int, int>> shortfalls;   // (how much more, column)
    for (int c = 0; c < header()->count() && c < (int)cells.size() && c < (int)titles.size(); ++c) {
        const int width = header()->sectionSize(c);
        const int need = std::max(titles[(size_t)c], cells[(size_t)c]);
        if (!header()->isSectionHidden(c) && width > 0 && need > width)
            shortfalls.emplace_back(need - width, c);
    }
    // Pairs sort by shortfall, then by column. With 50 free pixels and shortfalls (10, column 2),
    // (30, column 0), (40, column 1), column 2 gets 10, column 0 gets 30 and column 1 the last 10;
    // room is then 0 and the loop stops.
    std::sort(shortfalls.begin(), shortfalls.end());
    // Marks the header's resizes as the program's, so the header resize handler below sends no
    // HDN_ITEMCHANGING for them.
    ProgramChange change(header());
    // m_added may have been cleared by a change in column count, so it must cover every column
    // before it is indexed.
    m_added.resize((size_t)header()->count(), 0);
    for (const auto& [more, column] : shortfalls) {
        const int added = std::min(more, room);
        if (added <= 0)
            break;
        // The resize counts as a width given (it clears the room taken); the room is then noted.
        const int taken = m_added[(size_t)column];
        header()->resizeSection(column, header()->sectionSize(column) + added);
        m_added[(size_t)column] = taken + added;
        room -= added;
    }
}

// Sets up a flat, row-selecting, multi-select tree as the report view, registers the header as a
// window of its own, and wires Qt's signals to state reporting, measurement and header
// notifications.
ListView::ListView(QWidget* parent) : QTreeWidget(parent)
{
    // HeaderView supplies owner drawing, title measuring and the header's click notifications.
    setHeader(new HeaderView(this));
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);
    setAllColumnsShowFocus(true);
    setSortingEnabled(false);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    // Starts with no columns; CListCtrl::InsertColumn adds them.
    setColumnCount(0);
    setItemDelegate(new ListDelegate(this));
    header()->setStretchLastSection(false);
    // A column is as wide as the program says, narrow ones too.
    header()->setMinimumSectionSize(0);
    header()->setSectionsMovable(false);
    header()->setSectionsClickable(true);
    setHeaderLabels({});
    // Gives the header a handle of its own. DefWindowProc compares hwndFrom with that handle to
    // recognise the header's notifications.
    Register(header(), HandleOf(this), 0, WS_CHILD | WS_VISIBLE, 0, true, AfxCtl::Custom);
    // Reports a change at once only when neither the program nor user input is making it. The
    // program's changes are reported, if at all, by its own calls such as SetItemState. Changes
    // during user input wait for a later SyncSelectionState(true), such as the one WM_KICKIDLE
    // with wParam 1 makes.
    auto changed = [this] {
        if (IsProgramChange(this) || InUserInput(this))
            return;
        Guard([this] { SyncSelectionState(true); });
    };
    connect(selectionModel(), &QItemSelectionModel::selectionChanged, this, changed);
    connect(selectionModel(), &QItemSelectionModel::currentChanged, this, changed);
    // A check changes the state-image bits, so with check boxes any change in column 0 runs the
    // same check. One that leaves the state as it was reports nothing.
    connect(this, &QTreeWidget::itemChanged, this, [this, changed](QTreeWidgetItem*, int column) {
        if (column == 0 && checkBoxes)
            changed();
    });
    // The width the list asks for follows its columns and what they hold.
    connect(header(), &QHeaderView::sectionCountChanged, this, [this] {
        // Column indices may have shifted, so the room added per column is forgotten and every
        // width counts as given.
        m_added.clear();
        updateGeometry();
    });
    connect(header(), &QHeaderView::sectionResized, this, [this](int section) {
        // A width the program or the user gives is the column's own, room taken before or not.
        if (section < (int)m_added.size())
            m_added[(size_t)section] = 0;
        updateGeometry();
    });
    QAbstractItemModel* items = model();
    connect(items, &QAbstractItemModel::rowsInserted, this, [this] { TextsChanged(); });
    connect(items, &QAbstractItemModel::columnsInserted, this, [this] { TextsChanged(); });
    // The list keeps each item's notified state in its data too: only what is shown counts.
    connect(items, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex&, const QModelIndex&, const QList<int>& roles) {
                // RoleState is left out because SyncSelectionState writes it on every state
                // change, and that must not restart the measuring. An empty role list means any
                // role may have changed.
                const int shown[] = {Qt::DisplayRole, Qt::DecorationRole, Qt::CheckStateRole, RoleImage, RoleIndent};
                if (roles.isEmpty() || std::any_of(std::begin(shown), std::end(shown), [&](int r) { return roles.contains(r); }))
                    TextsChanged();
            });
    connect(items, &QAbstractItemModel::headerDataChanged, this, [this] { TextsChanged(); });
    connect(items, &QAbstractItemModel::modelReset, this, [this] { TextsChanged(); });
    // A user's drag of a column edge becomes HDN_ITEMCHANGING and then HDN_ITEMCHANGED to the
    // parent. Resizes the program makes are skipped, including the restore below.
    connect(header(), &QHeaderView::sectionResized, this, [this](int section, int oldSize, int newSize) {
        if (IsProgramChange(this) || IsProgramChange(header()))
            return;
        Guard([&] {
            HDITEM item = {};
            item.mask = HDI_WIDTH;
            item.cxy = newSize;
            NMHEADER nm = {};
            nm.iItem = section;
            nm.pitem = &item;
            // A non-zero answer vetoes the new width. The old width is restored under
            // ProgramChange so this handler does not notify again for it.
            if (SendNotify(header(), &nm.hdr, HDN_ITEMCHANGING) != 0) {
                ProgramChange change(header());
                header()->resizeSection(section, oldSize);
                return;
            }
            NMHEADER done = nm;
            SendNotify(header(), &done.hdr, HDN_ITEMCHANGED);
            // Tells HeaderView::mouseReleaseEvent that this press dragged an edge, so the release
            // sends HDN_ENDTRACK instead of a click.
            header()->setProperty("afxTracked", true);
        });
    });
}

// The items go with the model after this part of the list: they must no longer reach it.
ListView::~ListView() { disconnect(model(), nullptr, this, nullptr); }

// Compares each row's stored RoleState with its live state, stores the live one and, with notify,
// sends LVN_ITEMCHANGED for each changed row. A row that lost selection or focus is a loser even
// if it gained something else; a check change alone counts as a gain.
void ListView::SyncSelectionState(bool notify)
{
    struct Change {
        int index;
        QTreeWidgetItem* item;
        UINT oldState;
        UINT newState;
    };
    std::vector<Change> losers, gainers;
    for (int i = 0; i < topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = topLevelItem(i);
        UINT old = item->data(0, RoleState).toUInt();
        UINT now = CurrentState(this, item);
        if (old == now)
            continue;
        // Stored whether or not notify is set, so changes left unreported by a notify-false call
        // are not reported by a later call either.
        item->setData(0, RoleState, now);
        // Example: clicking row 3 while row 1 is selected and focused takes row 1 from
        // SELECTED|FOCUSED to 0, making it a loser. Row 3 goes from 0 to SELECTED|FOCUSED and is a
        // gainer, so row 1 is reported first.
        bool lost = (old & ~now & (LVIS_SELECTED | LVIS_FOCUSED)) != 0;
        (lost ? losers : gainers).push_back({i, item, old, now});
    }
    if (!notify)
        return;
    // Losers come first and gainers after, each group in row order.
    losers.insert(losers.end(), gainers.begin(), gainers.end());
    for (const Change& c : losers) {
        NMLISTVIEW nm = {};
        nm.iItem = c.index;
        nm.uChanged = LVIF_STATE;
        nm.uOldState = c.oldState;
        nm.uNewState = c.newState;
        // lParam carries the program's item data so a handler can identify the row without its
        // index.
        nm.lParam = (LPARAM)c.item->data(0, RoleItemData).toULongLong();
        SendNotify(this, &nm.hdr, LVN_ITEMCHANGED);
    }
}

// Fills NMITEMACTIVATE for a point in viewport coordinates and returns the parent's answer. Off
// any row iItem is -1 and iSubItem 0. ptAction is converted to the list's own coordinates, which
// include the header.
static LRESULT SendItemActivate(ListView* view, UINT code, QPoint pos)
{
    QTreeWidgetItem* item = view->itemAt(pos);
    NMITEMACTIVATE nm = {};
    nm.iItem = item ? view->indexOfTopLevelItem(item) : -1;
    nm.iSubItem = item ? view->columnAt(pos.x()) : 0;
    QPoint client = view->viewport()->mapTo(view, pos);
    nm.ptAction = {client.x(), client.y()};
    nm.lParam = item ? (LPARAM)item->data(0, RoleItemData).toULongLong() : 0;
    return SendNotify(view, &nm.hdr, code);
}

// LVN_KEYDOWN goes to the parent before Qt handles the key, and only for the mapped keys and
// letters; other keys are handled without it. The UserInput scope holds back selection reports for
// the whole key press.
void ListView::keyPressEvent(QKeyEvent* e)
{
    UserInput input(this);
    NMLVKEYDOWN nm = {};
    int key = e->key();
    nm.wVKey = key == Qt::Key_Space ? VK_SPACE : key == Qt::Key_Insert ? VK_INSERT : key == Qt::Key_Delete ? VK_DELETE
             : key == Qt::Key_F2 ? VK_F2 : key == Qt::Key_Return ? VK_RETURN : key == Qt::Key_Up ? VK_UP
             : key == Qt::Key_Down ? VK_DOWN : key == Qt::Key_Home ? VK_HOME : key == Qt::Key_End ? VK_END : 0;
    // Qt's letter keys are consecutive, like the virtual-key codes, so Qt::Key_C gives 'C'.
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        nm.wVKey = (WORD)('A' + key - Qt::Key_A);
    if (nm.wVKey)
        Guard([&] { SendNotify(this, &nm.hdr, LVN_KEYDOWN); });
    // With check boxes, Space toggles the focused row's check and stops there, so Qt does not also
    // change the selection with it.
    if (key == Qt::Key_Space && checkBoxes && currentItem()) {
        QTreeWidgetItem* item = currentItem();
        item->setCheckState(0, item->checkState(0) == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        return;
    }
    QTreeWidget::keyPressEvent(e);
}

// The press's selection and focus changes are not reported by the signal handler; a later
// SyncSelectionState(true) reports them together.
void ListView::mousePressEvent(QMouseEvent* e)
{
    UserInput input(this);
    QTreeWidget::mousePressEvent(e);
}

void ListView::mouseReleaseEvent(QMouseEvent* e)
{
    {
        // The scope ends before the notifications, so the parent gets NM_CLICK after Qt has
        // applied the click's selection.
        UserInput input(this);
        QTreeWidget::mouseReleaseEvent(e);
    }
    QPoint pos = e->position().toPoint();
    Guard([&] {
        // A left release sends NM_CLICK. A right release sends NM_RCLICK and, when that is
        // answered with 0, WM_CONTEXTMENU with the list's handle and the screen point. Each
        // coordinate is packed as a signed 16-bit value so negative screen positions keep their
        // sign.
        if (e->button() == Qt::LeftButton) {
            SendItemActivate(this, NM_CLICK, pos);
        } else if (e->button() == Qt::RightButton && SendItemActivate(this, NM_RCLICK, pos) == 0) {
            QPoint global = viewport()->mapToGlobal(pos);
            SendWindowMessage(this, WM_CONTEXTMENU, (WPARAM)HandleOf(this),
                              MAKELPARAM((WORD)(short)global.x(), (WORD)(short)global.y()));
        }
    });
}

void ListView::mouseDoubleClickEvent(QMouseEvent* e)
{
    {
        UserInput input(this);
        QTreeWidget::mouseDoubleClickEvent(e);
    }
    QPoint pos = e->position().toPoint();
    // A right double-click sends NM_RDBLCLK; every other button sends NM_DBLCLK.
    Guard([&] { SendItemActivate(this, e->button() == Qt::RightButton ? NM_RDBLCLK : NM_DBLCLK, pos); });
}

// Qt makes the first row current when a view without a current row gets the focus; a Windows
// list leaves its items alone.
void ListView::focusInEvent(QFocusEvent* e)
{
    bool hadCurrent = currentIndex().isValid();
    {
        ProgramChange change(this);
        QTreeWidget::focusInEvent(e);
        // Only a current row that Qt made during this focus-in is removed, and NoUpdate keeps the
        // selection. ProgramChange keeps both changes out of the reports.
        if (!hadCurrent && currentIndex().isValid())
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
    }
}

void ListView::resizeEvent(QResizeEvent* e)
{
    QTreeWidget::resizeEvent(e);
    // Only growing can free room for cut columns. Shrinking leaves the added room in place until
    // something else changes a width.
    if (e->size().width() > e->oldSize().width())
        m_widenDue = true;
}

void ListView::paintEvent(QPaintEvent* e)
{
    // Widening waits for a viewport with a size; until then m_widenDue stays set and a later paint
    // does it.
    if (m_widenDue && !viewport()->size().isEmpty())
        WidenCutColumns();
    NMCUSTOMDRAW cd = {};
    cd.dwDrawStage = CDDS_PREPAINT;
    LRESULT answer = 0;
    // Asks the parent once per paint for its custom-draw wishes. The answer is stored where
    // ListDelegate reads it for each cell of this paint.
    Guard([&] { answer = SendNotify(this, &cd.hdr, NM_CUSTOMDRAW); });
    setProperty("afxCustomDraw", (qlonglong)answer);
    QTreeWidget::paintEvent(e);
}

// A sub-item whose text was never set is asked for, like the item, when the item's text is a
// callback (the program's lists give every column that way).
static bool IsCallbackText(const QTreeWidgetItem* item, int column)
{
    // Reads through QTreeWidgetItem::data so ListItem::data's callback lookup does not recurse. A
    // sub-item counts as a callback when it is flagged itself, or when column 0 is a callback and
    // the sub-item has no display value at all.
    if (item->QTreeWidgetItem::data(column, RoleCallbackText).toBool())
        return true;
    return column > 0 && item->QTreeWidgetItem::data(0, RoleCallbackText).toBool() &&
           !item->QTreeWidgetItem::data(column, Qt::DisplayRole).isValid();
}

// Callback texts are fetched from the parent with LVN_GETDISPINFO on every read, and the first
// column's icon comes from the small image list. Every other role returns Qt's stored data.
QVariant ListItem::data(int column, int role) const
{
    if (role == Qt::DisplayRole && IsCallbackText(this, column)) {
        ListView* view = ListOf(treeWidget());
        // An item not in a ListView has no parent to ask, so it shows empty.
        if (!view)
            return QString();
        // The handler may copy into this 260-byte buffer or point pszText at its own text; either
        // way the text is read as UTF-8 after the call. A null pointer or LPSTR_TEXTCALLBACK left
        // behind gives an empty text.
        char buffer[260] = {0};
        NMLVDISPINFO di = {};
        di.item.mask = LVIF_TEXT;
        di.item.iItem = view->indexOfTopLevelItem(const_cast<ListItem*>(this));
        di.item.iSubItem = column;
        di.item.pszText = buffer;
        di.item.cchTextMax = (int)sizeof(buffer);
        di.item.lParam = (LPARAM)QTreeWidgetItem::data(0, RoleItemData).toULongLong();
        Guard([&] { SendNotify(view, &di.hdr, LVN_GETDISPINFO); });
        return di.item.pszText && di.item.pszText != LPSTR_TEXTCALLBACK ? QString::fromUtf8(di.item.pszText) : QString();
    }
    // Only column 0 has an icon, taken at the RoleImage index from the small image list. No list,
    // no index or a negative index shows none.
    if (role == Qt::DecorationRole && column == 0) {
        QVariant image = QTreeWidgetItem::data(0, RoleImage);
        CImageList* images = treeWidget() ? ImageListOf(treeWidget(), LVSIL_SMALL) : nullptr;
        if (images && image.isValid() && image.toInt() >= 0)
            return images->GetIcon(image.toInt());
        return QVariant();
    }
    return QTreeWidgetItem::data(column, role);
}

// ---- the header

void HeaderView::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const
{
    // Sections without HDF_OWNERDRAW are painted by Qt. An owner-drawn section gets the style's
    // frame without text, then SendDrawItem with ODT_HEADER, the section and its rectangle.
    int format = logicalIndex < (int)formats.size() ? formats[(size_t)logicalIndex] : 0;
    if (!(format & HDF_OWNERDRAW)) {
        QHeaderView::paintSection(painter, rect, logicalIndex);
        return;
    }
    painter->save();
    // The frame as the style draws it, then the owner's content.
    QStyleOptionHeader opt;
    initStyleOption(&opt);
    opt.rect = rect;
    opt.section = logicalIndex;
    opt.text.clear();
    // The style leaves an empty clip region behind when the painter had none.
    painter->save();
    style()->drawControl(QStyle::CE_Header, &opt, painter, this);
    painter->restore();
    // ODS_SELECTED is set while the mouse is held on this section, as recorded by mousePressEvent.
    UINT state = pressed == logicalIndex ? ODS_SELECTED : 0;
    SendDrawItem(const_cast<HeaderView*>(this), painter, ODT_HEADER, (UINT)logicalIndex, ODA_DRAWENTIRE, state, rect, 0);
    painter->restore();
}

// The width a section's title needs. A blank title needs 0. For an owner-drawn section it is the
// parent's WM_MEASUREITEM answer when that is above 0; otherwise it is Qt's width from the
// section's contents.
int HeaderView::TitleNeed(int section) const
{
    auto* view = dynamic_cast<QTreeWidget*>(parentWidget());
    const QString title = view && view->headerItem() ? view->headerItem()->text(section) : QString();
    if (title.trimmed().isEmpty())
        return 0;
    const int format = section < (int)formats.size() ? formats[(size_t)section] : 0;
    AfxWndInfo* info = InfoOf(this);
    if ((format & HDF_OWNERDRAW) && info && info->hwndParent) {
        // The header's height goes in as the item height. itemWidth starts at 0, so an unanswered
        // message falls back to Qt's measure.
        MEASUREITEMSTRUCT mis = {ODT_HEADER, info->id, (UINT)section, 0, (UINT)height(), 0};
        Guard([&] { SendWindowMessage(WidgetOf(info->hwndParent), WM_MEASUREITEM, info->id, (LPARAM)&mis); });
        if (mis.itemWidth > 0)
            return (int)mis.itemWidth;
    }
    return sectionSizeFromContents(section).width();
}

void HeaderView::mousePressEvent(QMouseEvent* e)
{
    // Remembers the pressed section for the pressed look and for matching a click. It also clears
    // the drag flag that the list's resize handler sets.
    pressed = logicalIndexAt(e->position().toPoint());
    setProperty("afxTracked", false);
    QHeaderView::mousePressEvent(e);
}

void HeaderView::mouseReleaseEvent(QMouseEvent* e)
{
    // The section is read at the release point before Qt handles the release.
    int section = logicalIndexAt(e->position().toPoint());
    bool tracked = property("afxTracked").toBool();
    QHeaderView::mouseReleaseEvent(e);
    // pressed is cleared and a repaint is scheduled, so the next paint shows the owner-drawn
    // section without ODS_SELECTED.
    int wasPressed = pressed;
    pressed = -1;
    viewport()->update();
    Guard([&] {
        // A press that dragged an edge ends with HDN_ENDTRACK for the pressed section. Otherwise a
        // release on the section that was pressed is a click, with iButton 1 for the right button.
        // A release on another section sends nothing.
        if (tracked) {
            NMHEADER nm = {};
            nm.iItem = wasPressed;
            SendNotify(this, &nm.hdr, HDN_ENDTRACK);
        } else if (section >= 0 && section == wasPressed) {
            NMHEADER nm = {};
            nm.iItem = section;
            nm.iButton = e->button() == Qt::RightButton ? 1 : 0;
            SendNotify(this, &nm.hdr, HDN_ITEMCLICK);
        }
    });
}

}   // namespace afxgui

// ---- CHeaderCtrl

static HeaderView* HeaderOf(const CWnd* w) { return dynamic_cast<HeaderView*>(w->GetWidget()); }

// -1 when the control has no header widget.
int CHeaderCtrl::GetItemCount() const
{
    HeaderView* h = HeaderOf(this);
    return h ? h->count() : -1;
}

BOOL CHeaderCtrl::GetItem(int nPos, HDITEM* p) const
{
    HeaderView* h = HeaderOf(this);
    if (!h || nPos < 0 || nPos >= h->count())
        return FALSE;
    if (p->mask & HDI_WIDTH)
        p->cxy = h->sectionSize(nPos);
    // HDF_STRING is always reported because titles are always text; SetItem strips it before
    // storing.
    if (p->mask & HDI_FORMAT)
        p->fmt = (nPos < (int)h->formats.size() ? h->formats[(size_t)nPos] : 0) | HDF_STRING;
    // Copies at most cchTextMax - 1 bytes of the UTF-8 title and terminates it; a size of 0 writes
    // nothing.
    if ((p->mask & HDI_TEXT) && p->pszText && p->cchTextMax > 0) {
        auto* view = dynamic_cast<QTreeWidget*>(h->parentWidget());
        QByteArray t = view && view->headerItem() ? view->headerItem()->text(nPos).toUtf8() : QByteArray();
        int n = std::min((int)t.size(), p->cchTextMax - 1);
        std::memcpy(p->pszText, t.constData(), (size_t)n);
        p->pszText[n] = 0;
    }
    return TRUE;
}

BOOL CHeaderCtrl::SetItem(int nPos, HDITEM* p)
{
    HeaderView* h = HeaderOf(this);
    if (!h || nPos < 0 || nPos >= h->count())
        return FALSE;
    if (p->mask & HDI_WIDTH) {
        // A width the program sets sends no HDN notifications, and the list's resize handler drops
        // any room it had added to the column.
        ProgramChange change(h);
        h->resizeSection(nPos, p->cxy);
    }
    if (p->mask & HDI_FORMAT) {
        // formats grows with zeros on demand, so sections beyond its end read as format 0.
        if ((int)h->formats.size() <= nPos)
            h->formats.resize((size_t)nPos + 1, 0);
        h->formats[(size_t)nPos] = p->fmt & ~HDF_STRING;
    }
    if ((p->mask & HDI_TEXT) && p->pszText) {
        if (auto* view = dynamic_cast<QTreeWidget*>(h->parentWidget()))
            view->headerItem()->setText(nPos, QString::fromUtf8(p->pszText));
    }
    // An owner-drawn title may need other room than the style's.
    if (auto* list = dynamic_cast<ListView*>(h->parentWidget()); list && (p->mask & HDI_FORMAT))
        list->TextsChanged();
    h->viewport()->update();
    return TRUE;
}

BOOL CHeaderCtrl::GetItemRect(int nIndex, LPRECT lpRect) const
{
    HeaderView* h = HeaderOf(this);
    if (!h || nIndex < 0 || nIndex >= h->count())
        return FALSE;
    // In header coordinates, x follows horizontal scrolling through sectionViewportPosition, and
    // the rectangle spans the header's full height.
    int x = h->sectionViewportPosition(nIndex);
    *lpRect = {x, 0, x + h->sectionSize(nIndex), h->height()};
    return TRUE;
}

void CHeaderCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

// WM_DRAWITEM and WM_MEASUREITEM reflected to the header go to DrawItem and MeasureItem and count
// as handled, leaving pResult untouched. Anything else gets CWnd's handling.
BOOL CHeaderCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (message == WM_DRAWITEM) {
        DrawItem(reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
        return TRUE;
    }
    if (message == WM_MEASUREITEM) {
        MeasureItem(reinterpret_cast<LPMEASUREITEMSTRUCT>(lParam));
        return TRUE;
    }
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

void CHeaderCtrl::MeasureItem(LPMEASUREITEMSTRUCT) {}

// ---- CListCtrl

static ListView* ViewOf(const CListCtrl* c) { return dynamic_cast<ListView*>(c->GetWidget()); }

BOOL CListCtrl::Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID)
{
    return CWnd::Create(WC_LISTVIEW, "", dwStyle, rect, pParentWnd, nID);
}

CHeaderCtrl* CListCtrl::GetHeaderCtrl() const
{
    ListView* v = ViewOf(this);
    // Wraps the header's handle; nullptr when the list has no widget.
    return v ? static_cast<CHeaderCtrl*>(CWnd::FromHandle(HandleOf(v->header()))) : nullptr;
}

// Inserts by moving every column right of nCol one place right, copying titles, alignments,
// formats, widths and cell texts, then clearing the freed column. An nCol below 0 or past the end
// appends.
int CListCtrl::InsertColumn(int nCol, const LVCOLUMN* p)
{
    ListView* v = ViewOf(this);
    if (!v)
        return -1;
    // Both scopes keep the list's and the header's handlers from reporting the many resizes and
    // item edits made here.
    ProgramChange change(v);
    ProgramChange headerChange(v->header());
    int count = v->columnCount();
    if (nCol < 0 || nCol > count)
        nCol = count;
    QTreeWidgetItem* head = v->headerItem();
    // Shift the texts and formats right of the new column.
    v->setColumnCount(count + 1);
    auto* h = static_cast<HeaderView*>(v->header());
    if ((int)h->formats.size() < count + 1)
        h->formats.resize((size_t)count + 1, 0);
    // Copies run from the end so nothing is overwritten before it moves. With three columns and
    // nCol 1, column 3 takes column 2, then column 2 takes column 1.
    for (int c = count; c > nCol; --c) {
        head->setText(c, head->text(c - 1));
        head->setTextAlignment(c, Qt::Alignment(head->textAlignment(c - 1)));
        h->formats[(size_t)c] = h->formats[(size_t)c - 1];
        h->resizeSection(c, h->sectionSize(c - 1));
        for (int i = 0; i < v->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = v->topLevelItem(i);
            item->setData(c, Qt::DisplayRole, item->QTreeWidgetItem::data(c - 1, Qt::DisplayRole));
            item->setData(c, RoleCallbackText, item->QTreeWidgetItem::data(c - 1, RoleCallbackText));
            item->setTextAlignment(c, Qt::Alignment(item->textAlignment(c - 1)));
        }
    }
    // Alignment uses the justify bits: LVCFMT_RIGHT aligns right, LVCFMT_CENTER centres, and
    // anything else aligns left.
    int fmt = (p->mask & LVCF_FMT) ? p->fmt : LVCFMT_LEFT;
    Qt::Alignment align = (fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_RIGHT ? Qt::AlignRight : (fmt & LVCFMT_JUSTIFYMASK) == LVCFMT_CENTER ? Qt::AlignHCenter : Qt::AlignLeft;
    head->setText(nCol, (p->mask & LVCF_TEXT) && p->pszText ? QString::fromUtf8(p->pszText) : QString());
    head->setTextAlignment(nCol, align | Qt::AlignVCenter);
    h->formats[(size_t)nCol] = fmt == LVCFMT_RIGHT ? HDF_RIGHT : fmt == LVCFMT_CENTER ? HDF_CENTER : HDF_LEFT;
    for (int i = 0; i < v->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = v->topLevelItem(i);
        item->setData(nCol, Qt::DisplayRole, QVariant());
        item->setData(nCol, RoleCallbackText, QVariant());
        item->setTextAlignment(nCol, align | Qt::AlignVCenter);
    }
    // A column given no width, or a negative one, is 100 pixels wide.
    h->resizeSection(nCol, (p->mask & LVCF_WIDTH) && p->cx >= 0 ? p->cx : 100);
    return nCol;
}

int CListCtrl::InsertColumn(int nCol, LPCTSTR heading, int nFormat, int nWidth, int nSubItem)
{
    LVCOLUMN col = {};
    // LVCF_WIDTH is set only for nWidth >= 0, so a negative width gets the default 100.
    col.mask = LVCF_TEXT | LVCF_FMT | (nWidth >= 0 ? LVCF_WIDTH : 0) | (nSubItem >= 0 ? LVCF_SUBITEM : 0);
    col.fmt = nFormat;
    col.cx = nWidth;
    col.pszText = const_cast<LPSTR>(heading);
    col.iSubItem = nSubItem;
    return InsertColumn(nCol, &col);
}

// Moves every column right of nCol one place left, the reverse of InsertColumn, then drops the
// last column and its format. Deleting column 1 of 4 copies 2 into 1 and 3 into 2, then removes 3.
BOOL CListCtrl::DeleteColumn(int nCol)
{
    ListView* v = ViewOf(this);
    if (!v || nCol < 0 || nCol >= v->columnCount())
        return FALSE;
    ProgramChange change(v);
    ProgramChange headerChange(v->header());
    auto* h = static_cast<HeaderView*>(v->header());
    QTreeWidgetItem* head = v->headerItem();
    int count = v->columnCount();
    for (int c = nCol; c + 1 < count; ++c) {
        head->setText(c, head->text(c + 1));
        head->setTextAlignment(c, Qt::Alignment(head->textAlignment(c + 1)));
        if (c + 1 < (int)h->formats.size())
            h->formats[(size_t)c] = h->formats[(size_t)c + 1];
        h->resizeSection(c, h->sectionSize(c + 1));
        for (int i = 0; i < v->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = v->topLevelItem(i);
            item->setData(c, Qt::DisplayRole, item->QTreeWidgetItem::data(c + 1, Qt::DisplayRole));
            item->setData(c, RoleCallbackText, item->QTreeWidgetItem::data(c + 1, RoleCallbackText));
            item->setTextAlignment(c, Qt::Alignment(item->textAlignment(c + 1)));
        }
    }
    v->setColumnCount(count - 1);
    if ((int)h->formats.size() > count - 1)
        h->formats.resize((size_t)std::max(0, count - 1));
    return TRUE;
}

// Formats map back to LVCFMT_* by their justify bits; iSubItem is reported as the column's own
// index.
BOOL CListCtrl::GetColumn(int nCol, LVCOLUMN* p) const
{
    ListView* v = ViewOf(this);
    if (!v || nCol < 0 || nCol >= v->columnCount())
        return FALSE;
    auto* h = static_cast<HeaderView*>(v->header());
    if (p->mask & LVCF_WIDTH)
        p->cx = h->sectionSize(nCol);
    if (p->mask & LVCF_FMT) {
        int f = nCol < (int)h->formats.size() ? h->formats[(size_t)nCol] : 0;
        p->fmt = (f & HDF_JUSTIFYMASK) == HDF_RIGHT ? LVCFMT_RIGHT : (f & HDF_JUSTIFYMASK) == HDF_CENTER ? LVCFMT_CENTER : LVCFMT_LEFT;
    }
    if ((p->mask & LVCF_TEXT) && p->pszText && p->cchTextMax > 0) {
        QByteArray t = v->headerItem()->text(nCol).toUtf8();
        int n = std::min((int)t.size(), p->cchTextMax - 1);
        std::memcpy(p->pszText, t.constData(), (size_t)n);
        p->pszText[n] = 0;
    }
    if (p->mask & LVCF_SUBITEM)
        p->iSubItem = nCol;
    return TRUE;
}

// Only width and title are applied. The width goes through SetColumnWidth, so it counts as the
// program's.
BOOL CListCtrl::SetColumn(int nCol, const LVCOLUMN* p)
{
    ListView* v = ViewOf(this);
    if (!v || nCol < 0 || nCol >= v->columnCount())
        return FALSE;
    if (p->mask & LVCF_WIDTH)
        SetColumnWidth(nCol, p->cx);
    if ((p->mask & LVCF_TEXT) && p->pszText)
        v->headerItem()->setText(nCol, QString::fromUtf8(p->pszText));
    return TRUE;
}

int CListCtrl::GetColumnWidth(int nCol) const
{
    ListView* v = ViewOf(this);
    return v && nCol >= 0 && nCol < v->columnCount() ? v->header()->sectionSize(nCol) : 0;
}

// The width as the program or the user set it, without the room the list added to show cut texts.
int CListCtrl::GetColumnGivenWidth(int nCol) const
{
    ListView* v = ViewOf(this);
    return v && nCol >= 0 && nCol < v->columnCount() ? v->GivenWidth(nCol) : 0;
}

// Both auto-size values use Qt's resizeColumnToContents, which measures through the delegate's
// hints, indent included. Either way the new width counts as given and sends no header
// notification.
BOOL CListCtrl::SetColumnWidth(int nCol, int cx)
{
    ListView* v = ViewOf(this);
    if (!v || nCol < 0 || nCol >= v->columnCount())
        return FALSE;
    ProgramChange change(v->header());
    if (cx == LVSCW_AUTOSIZE || cx == LVSCW_AUTOSIZE_USEHEADER)
        v->resizeColumnToContents(nCol);
    else
        v->header()->resizeSection(nCol, cx);
    return TRUE;
}

// Creates a ListItem at iItem, or at the end when iItem is out of range, and takes sub-item 0's
// fields from the mask. Only sub-item 0 can be inserted; any other gives -1.
int CListCtrl::InsertItem(const LVITEM* p)
{
    ListView* v = ViewOf(this);
    if (!v || p->iSubItem != 0)
        return -1;
    ProgramChange change(v);
    int index = p->iItem < 0 || p->iItem > v->topLevelItemCount() ? v->topLevelItemCount() : p->iItem;
    auto* item = new ListItem;
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable | (v->checkBoxes ? Qt::ItemIsUserCheckable : Qt::NoItemFlags));
    auto* h = static_cast<HeaderView*>(v->header());
    // Each cell takes the alignment of its column's header format.
    for (int c = 0; c < v->columnCount(); ++c) {
        int f = c < (int)h->formats.size() ? h->formats[(size_t)c] : 0;
        item->setTextAlignment(c, ((f & HDF_JUSTIFYMASK) == HDF_RIGHT ? Qt::AlignRight : (f & HDF_JUSTIFYMASK) == HDF_CENTER ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    }
    if (p->mask & LVIF_TEXT) {
        // A callback text is only flagged; ListItem::data asks the parent for it on each read.
        if (p->pszText == LPSTR_TEXTCALLBACK)
            item->setData(0, RoleCallbackText, true);
        else
            item->setData(0, Qt::DisplayRole, QString::fromUtf8(p->pszText ? p->pszText : ""));
    }
    // Item data is set even without LVIF_PARAM, as 0.
    item->setData(0, RoleItemData, QVariant::fromValue<qulonglong>((p->mask & LVIF_PARAM) ? (qulonglong)p->lParam : 0));
    if (p->mask & LVIF_IMAGE)
        item->setData(0, RoleImage, p->iImage);
    if (p->mask & LVIF_INDENT)
        item->setData(0, RoleIndent, p->iIndent);
    if (v->checkBoxes)
        item->setCheckState(0, Qt::Unchecked);
    v->insertTopLevelItem(index, item);
    // At insertion only the selected and focused bits of the state are applied.
    if ((p->mask & LVIF_STATE) && (p->stateMask & p->state & (LVIS_SELECTED | LVIS_FOCUSED))) {
        if (p->state & p->stateMask & LVIS_SELECTED)
            item->setSelected(true);
        if (p->state & p->stateMask & LVIS_FOCUSED)
            v->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
    }
    // The new row's state is stored as already reported, so inserting reports nothing later.
    item->setData(0, RoleState, CurrentState(v, item));
    return index;
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem) { return InsertItem(LVIF_TEXT, nItem, lpszItem, 0, 0, 0, 0); }

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
{
    return InsertItem(LVIF_TEXT | LVIF_IMAGE, nItem, lpszItem, 0, 0, nImage, 0);
}

int CListCtrl::InsertItem(UINT nMask, int nItem, LPCTSTR lpszItem, UINT nState, UINT nStateMask, int nImage, LPARAM lParam)
{
    LVITEM item = {};
    item.mask = nMask;
    item.iItem = nItem;
    item.pszText = const_cast<LPSTR>(lpszItem);
    item.state = nState;
    item.stateMask = nStateMask;
    item.iImage = nImage;
    item.lParam = lParam;
    return InsertItem(&item);
}

BOOL CListCtrl::SetItem(const LVITEM* p)
{
    ListView* v = ViewOf(this);
    // With no columns, sub-item 0 is still accepted.
    if (!v || p->iItem < 0 || p->iItem >= v->topLevelItemCount() || p->iSubItem < 0 || p->iSubItem >= std::max(1, v->columnCount()))
        return FALSE;
    QTreeWidgetItem* item = v->topLevelItem(p->iItem);
    {
        ProgramChange change(v);
        if (p->mask & LVIF_TEXT) {
            // Setting a text clears the callback flag and a callback clears the stored text, so
            // exactly one of them is in force.
            bool callback = p->pszText == LPSTR_TEXTCALLBACK;
            item->setData(p->iSubItem, RoleCallbackText, callback ? QVariant(true) : QVariant());
            item->setData(p->iSubItem, Qt::DisplayRole, callback ? QVariant() : QVariant(QString::fromUtf8(p->pszText ? p->pszText : "")));
        }
        if (p->iSubItem == 0) {
            if (p->mask & LVIF_PARAM)
                item->setData(0, RoleItemData, QVariant::fromValue<qulonglong>((qulonglong)p->lParam));
            if (p->mask & LVIF_IMAGE)
                item->setData(0, RoleImage, p->iImage);
            if (p->mask & LVIF_INDENT)
                item->setData(0, RoleIndent, p->iIndent);
        }
    }
    // State goes through SetItemState after the ProgramChange scope closes, so its changes are
    // reported like the program's other state changes.
    if (p->mask & LVIF_STATE)
        SetItemState(p->iItem, p->state, p->stateMask);
    return TRUE;
}

BOOL CListCtrl::SetItem(int nItem, int nSubItem, UINT nMask, LPCTSTR lpszItem, int nImage, UINT nState, UINT nStateMask, LPARAM lParam)
{
    LVITEM item = {};
    item.mask = nMask;
    item.iItem = nItem;
    item.iSubItem = nSubItem;
    item.pszText = const_cast<LPSTR>(lpszItem);
    item.iImage = nImage;
    item.state = nState;
    item.stateMask = nStateMask;
    item.lParam = lParam;
    return SetItem(&item);
}

// Text is read through item->data, so a callback text is asked from the parent here too. It is
// copied as at most cchTextMax - 1 UTF-8 bytes and terminated. An item without an image reports 0.
BOOL CListCtrl::GetItem(LVITEM* p) const
{
    ListView* v = ViewOf(this);
    if (!v || p->iItem < 0 || p->iItem >= v->topLevelItemCount())
        return FALSE;
    QTreeWidgetItem* item = v->topLevelItem(p->iItem);
    if ((p->mask & LVIF_TEXT) && p->pszText && p->cchTextMax > 0) {
        QByteArray t = item->data(p->iSubItem, Qt::DisplayRole).toString().toUtf8();
        int n = std::min((int)t.size(), p->cchTextMax - 1);
        std::memcpy(p->pszText, t.constData(), (size_t)n);
        p->pszText[n] = 0;
    }
    if (p->mask & LVIF_PARAM)
        p->lParam = (LPARAM)item->data(0, RoleItemData).toULongLong();
    if (p->mask & LVIF_IMAGE)
        p->iImage = item->data(0, RoleImage).isValid() ? item->data(0, RoleImage).toInt() : 0;
    if (p->mask & LVIF_INDENT)
        p->iIndent = item->data(0, RoleIndent).toInt();
    // state holds only the bits that stateMask asks for.
    if (p->mask & LVIF_STATE)
        p->state = CurrentState(v, item) & p->stateMask;
    return TRUE;
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText)
{
    return SetItem(nItem, nSubItem, LVIF_TEXT, lpszText, 0, 0, 0, 0);
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
    ListView* v = ViewOf(this);
    if (!v || nItem < 0 || nItem >= v->topLevelItemCount())
        return CString();
    // A callback text is fetched from the parent here as well.
    return FromQt(v->topLevelItem(nItem)->data(nSubItem, Qt::DisplayRole).toString());
}

// Returns the number of bytes copied; with nLen 0 or less nothing is written.
int CListCtrl::GetItemText(int nItem, int nSubItem, LPTSTR lpszText, int nLen) const
{
    if (nLen <= 0)
        return 0;
    CString t = GetItemText(nItem, nSubItem);
    int n = std::min(t.GetLength(), nLen - 1);
    std::memcpy(lpszText, t.GetString(), (size_t)n);
    lpszText[n] = 0;
    return n;
}

BOOL CListCtrl::SetItemData(int nItem, DWORD_PTR dwData) { return SetItem(nItem, 0, LVIF_PARAM, nullptr, 0, 0, 0, (LPARAM)dwData); }

DWORD_PTR CListCtrl::GetItemData(int nItem) const
{
    ListView* v = ViewOf(this);
    if (!v || nItem < 0 || nItem >= v->topLevelItemCount())
        return 0;
    return (DWORD_PTR)v->topLevelItem(nItem)->data(0, RoleItemData).toULongLong();
}

BOOL CListCtrl::DeleteItem(int nItem)
{
    ListView* v = ViewOf(this);
    if (!v || nItem < 0 || nItem >= v->topLevelItemCount())
        return FALSE;
    {
        ProgramChange change(v);
        // Stored states catch up after the removal, so a move of Qt's current item or selection
        // caused by taking the item goes unreported.
        delete v->takeTopLevelItem(nItem);
        v->SyncSelectionState(false);
    }
    // LVN_DELETEITEM follows the removal and carries the index the item had.
    NMLISTVIEW nm = {};
    nm.iItem = nItem;
    SendNotify(v, &nm.hdr, LVN_DELETEITEM);
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems()
{
    ListView* v = ViewOf(this);
    if (!v)
        return FALSE;
    // clear() removes every item under ProgramChange, so neither state changes nor deletions are
    // reported.
    ProgramChange change(v);
    v->clear();
    return TRUE;
}

int CListCtrl::GetItemCount() const
{
    ListView* v = ViewOf(this);
    return v ? v->topLevelItemCount() : 0;
}

// Scans forward from nItem + 1, so -1 starts at the first row. With LVNI_SELECTED and LVNI_FOCUSED
// both set, a row must be both. Returns -1 when no later row matches.
int CListCtrl::GetNextItem(int nItem, int nFlags) const
{
    ListView* v = ViewOf(this);
    if (!v)
        return -1;
    int count = v->topLevelItemCount();
    for (int i = nItem + 1; i < count; ++i) {
        QTreeWidgetItem* item = v->topLevelItem(i);
        bool ok = true;
        if ((nFlags & LVNI_SELECTED) && !item->isSelected())
            ok = false;
        if ((nFlags & LVNI_FOCUSED) && v->currentItem() != item)
            ok = false;
        if (ok)
            return i;
    }
    return -1;
}

UINT CListCtrl::GetSelectedCount() const
{
    ListView* v = ViewOf(this);
    return v ? (UINT)v->selectedItems().size() : 0;
}

POSITION CListCtrl::GetFirstSelectedItemPosition() const
{
    int i = GetNextItem(-1, LVNI_SELECTED);
    // A POSITION holds the index plus one, so row 0 is not mistaken for the null end marker.
    return i < 0 ? nullptr : reinterpret_cast<POSITION>((INT_PTR)i + 1);
}

int CListCtrl::GetNextSelectedItem(POSITION& pos) const
{
    // Returns the row pos pointed at and moves pos to the next selected row, or to null after the
    // last.
    int i = (int)reinterpret_cast<INT_PTR>(pos) - 1;
    int next = GetNextItem(i, LVNI_SELECTED);
    pos = next < 0 ? nullptr : reinterpret_cast<POSITION>((INT_PTR)next + 1);
    return i;
}

// Applies the masked bits to row nItem, or to every row when nItem is -1, then reports the changes
// that result. With -1 and no rows, nothing changes.
BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
    ListView* v = ViewOf(this);
    if (!v || nItem < -1 || nItem >= v->topLevelItemCount())
        return FALSE;
    {
        ProgramChange change(v);
        int first = nItem < 0 ? 0 : nItem, last = nItem < 0 ? v->topLevelItemCount() - 1 : nItem;
        for (int i = first; i <= last; ++i) {
            QTreeWidgetItem* item = v->topLevelItem(i);
            if (nMask & LVIS_SELECTED) {
                bool select = nState & LVIS_SELECTED;
                // In single selection the other selected rows are deselected first, so at most one
                // row ends up selected.
                if (select && v->selectionMode() == QAbstractItemView::SingleSelection) {
                    for (QTreeWidgetItem* other : v->selectedItems())
                        if (other != item)
                            other->setSelected(false);
                }
                item->setSelected(select);
            }
            if (nMask & LVIS_FOCUSED) {
                // Clearing focus affects only the row that has it; NoUpdate leaves the selection
                // as it is.
                if (nState & LVIS_FOCUSED)
                    v->setCurrentItem(item, 0, QItemSelectionModel::NoUpdate);
                else if (v->currentItem() == item)
                    v->setCurrentItem(nullptr, 0, QItemSelectionModel::NoUpdate);
            }
            // State image index 2 checks the box and any other index unchecks it; without check
            // boxes these bits have no effect.
            if ((nMask & LVIS_STATEIMAGEMASK) && v->checkBoxes)
                item->setCheckState(0, ((nState & LVIS_STATEIMAGEMASK) >> 12) == 2 ? Qt::Checked : Qt::Unchecked);
        }
    }
    // The program's own changes are reported too, as Windows does.
    v->SyncSelectionState(true);
    return TRUE;
}

BOOL CListCtrl::SetItemState(int nItem, LVITEM* pItem) { return SetItemState(nItem, pItem->state, pItem->stateMask); }

UINT CListCtrl::GetItemState(int nItem, UINT nMask) const
{
    ListView* v = ViewOf(this);
    if (!v || nItem < 0 || nItem >= v->topLevelItemCount())
        return 0;
    return CurrentState(v, v->topLevelItem(nItem)) & nMask;
}

// A checked row has state image 2, so 2 - 1 == 1 gives TRUE. An unchecked 1 gives 0. Without check
// boxes the unsigned 0 - 1 is not 1.
BOOL CListCtrl::GetCheck(int nItem) const { return ((GetItemState(nItem, LVIS_STATEIMAGEMASK) >> 12) - 1) == 1; }
BOOL CListCtrl::SetCheck(int nItem, BOOL fCheck) { return SetItemState(nItem, INDEXTOSTATEIMAGEMASK(fCheck ? 2 : 1), LVIS_STATEIMAGEMASK); }

BOOL CListCtrl::EnsureVisible(int nItem, BOOL)
{
    ListView* v = ViewOf(this);
    if (!v || nItem < 0 || nItem >= v->topLevelItemCount())
        return FALSE;
    v->scrollToItem(v->topLevelItem(nItem));
    return TRUE;
}

int CListCtrl::GetTopIndex() const
{
    ListView* v = ViewOf(this);
    if (!v)
        return 0;
    // Takes the row under viewport point (1, 1), the first row at least partly shown; 0 when no
    // row is there.
    QTreeWidgetItem* top = v->itemAt(QPoint(1, 1));
    return top ? v->indexOfTopLevelItem(top) : 0;
}

int CListCtrl::GetCountPerPage() const
{
    ListView* v = ViewOf(this);
    if (!v)
        return 0;
    // Counts whole rows only: a 200-pixel viewport with 18-pixel rows holds 11. An empty list uses
    // the font height plus 4 as the row height.
    int row = v->topLevelItemCount() > 0 ? v->visualItemRect(v->topLevelItem(0)).height() : v->fontMetrics().height() + 4;
    return row > 0 ? v->viewport()->height() / row : 0;
}

// Rectangles in the control's client coordinates (the header counts, as on Windows).
static CRect ToClient(ListView* v, QRect r)
{
    // The viewport's offset within the list, header height included, turns viewport positions into
    // client coordinates; right and bottom are exclusive.
    r.translate(v->viewport()->mapTo(v, QPoint(0, 0)));
    return CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

BOOL CListCtrl::GetItemRect(int nItem, LPRECT lpRect, UINT) const
{
    ListView* v = ViewOf(this);
    if (!v || nItem < 0 || nItem >= v->topLevelItemCount())
        return FALSE;
    // The rectangle spans the widths of all columns, starting from the first column's scrolled
    // position; its vertical extent is the row's.
    QRect r = v->visualItemRect(v->topLevelItem(nItem));
    int width = 0;
    for (int c = 0; c < v->columnCount(); ++c)
        width += v->header()->sectionSize(c);
    r.setLeft(-v->horizontalScrollBar()->value());
    r.setWidth(width);
    *lpRect = ToClient(v, r);
    return TRUE;
}

BOOL CListCtrl::GetSubItemRect(int iItem, int iSubItem, int, CRect& ref) const
{
    ListView* v = ViewOf(this);
    if (!v || iItem < 0 || iItem >= v->topLevelItemCount() || iSubItem < 0 || iSubItem >= v->columnCount())
        return FALSE;
    QRect row = v->visualItemRect(v->topLevelItem(iItem));
    // The column's already-scrolled position in the viewport, combined with the row's top and
    // height.
    QRect r(v->header()->sectionViewportPosition(iSubItem), row.top(), v->header()->sectionSize(iSubItem), row.height());
    ref = ToClient(v, r);
    return TRUE;
}

int CListCtrl::HitTest(CPoint pt, UINT* pFlags) const
{
    ListView* v = ViewOf(this);
    if (!v)
        return -1;
    // pt is in client coordinates. Points outside the viewport, such as on the header, hit no row,
    // and every hit counts as on the label.
    QPoint vp = v->viewport()->mapFrom(v, QPoint(pt.x, pt.y));
    QTreeWidgetItem* item = v->viewport()->rect().contains(vp) ? v->itemAt(vp) : nullptr;
    if (pFlags)
        *pFlags = item ? LVHT_ONITEMLABEL : LVHT_NOWHERE;
    return item ? v->indexOfTopLevelItem(item) : -1;
}

int CListCtrl::SubItemHitTest(LVHITTESTINFO* pInfo)
{
    ListView* v = ViewOf(this);
    pInfo->iItem = HitTest(CPoint(pInfo->pt.x, pInfo->pt.y), &pInfo->flags);
    pInfo->iSubItem = 0;
    if (v && pInfo->iItem >= 0) {
        QPoint vp = v->viewport()->mapFrom(v, QPoint(pInfo->pt.x, pInfo->pt.y));
        // columnAt gives -1 to the right of the last column, which is reported as sub-item 0.
        pInfo->iSubItem = std::max(0, v->columnAt(vp.x()));
    }
    return pInfo->iItem;
}

// The program redraws rows whose texts it changed.
BOOL CListCtrl::RedrawItems(int, int)
{
    if (ListView* v = ViewOf(this)) {
        v->TextsChanged();
        v->viewport()->update();
    }
    return TRUE;
}

BOOL CListCtrl::Update(int nItem) { return RedrawItems(nItem, nItem); }

CImageList* CListCtrl::SetImageList(CImageList* pImageList, int nImageListType)
{
    ListView* v = ViewOf(this);
    if (!v)
        return nullptr;
    // Only the pointer is stored, as a property, so the caller keeps the list; the previous list
    // is returned.
    CImageList* old = ImageListOf(v, nImageListType);
    const char* name = nImageListType == LVSIL_STATE ? "afxStateImages" : nImageListType == LVSIL_NORMAL ? "afxNormalImages" : "afxSmallImages";
    v->setProperty(name, QVariant::fromValue<void*>(pImageList));
    // A new small list sets Qt's icon size to its image size.
    if (pImageList && nImageListType == LVSIL_SMALL) {
        CSize s = pImageList->GetImageSize();
        v->setIconSize(QSize(s.cx, s.cy));
    }
    v->viewport()->update();
    return old;
}

CImageList* CListCtrl::GetImageList(int nImageListType) const
{
    ListView* v = ViewOf(this);
    return v ? ImageListOf(v, nImageListType) : nullptr;
}

DWORD CListCtrl::SetExtendedStyle(DWORD dwNewStyle)
{
    ListView* v = ViewOf(this);
    if (!v)
        return 0;
    // The whole extended style is stored for GetExtendedStyle; only LVS_EX_CHECKBOXES changes
    // behaviour here.
    DWORD old = v->property("afxExStyle").toUInt();
    v->setProperty("afxExStyle", (uint)dwNewStyle);
    bool checks = dwNewStyle & LVS_EX_CHECKBOXES;
    if (checks != v->checkBoxes) {
        ProgramChange change(v);
        v->checkBoxes = checks;
        for (int i = 0; i < v->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = v->topLevelItem(i);
            // Turning boxes on leaves every row unchecked; turning them off removes the check
            // state. Stored states are refreshed so the state-image change is not reported.
            if (checks) {
                item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
                item->setCheckState(0, Qt::Unchecked);
            } else {
                item->setData(0, Qt::CheckStateRole, QVariant());
            }
            item->setData(0, RoleState, CurrentState(v, item));
        }
    }
    return old;
}

DWORD CListCtrl::GetExtendedStyle() const
{
    ListView* v = ViewOf(this);
    return v ? v->property("afxExStyle").toUInt() : 0;
}

// Sorts by calling pfnCompare on two rows' item data with dwData; a result below 0 puts the first
// row before the second, and equal rows keep their order.
BOOL CListCtrl::SortItems(PFNLVCOMPARE pfnCompare, DWORD_PTR dwData)
{
    ListView* v = ViewOf(this);
    if (!v || !pfnCompare)
        return FALSE;
    ProgramChange change(v);
    QTreeWidgetItem* current = v->currentItem();
    // Every state is read before the first item goes: taking the current item moves Qt's current
    // to a neighbour, which may then count as selected.
    std::vector<std::pair<QTreeWidgetItem*, bool>> items;
    for (int i = 0; i < v->topLevelItemCount(); ++i)
        items.emplace_back(v->topLevelItem(i), v->topLevelItem(i)->isSelected());
    // Every row is taken out, then added back in the sorted order.
    while (v->topLevelItemCount() > 0)
        v->takeTopLevelItem(0);
    StableMergeSort(items, [pfnCompare, dwData](const auto& a, const auto& b) {
        return pfnCompare((LPARAM)a.first->data(0, RoleItemData).toULongLong(),
                          (LPARAM)b.first->data(0, RoleItemData).toULongLong(), (LPARAM)dwData) < 0;
    });
    for (auto& [item, selected] : items)
        v->addTopLevelItem(item);
    // Selection is restored after all rows are back, then the current row with NoUpdate.
    for (auto& [item, selected] : items)
        item->setSelected(selected);
    if (current)
        v->setCurrentItem(current, 0, QItemSelectionModel::NoUpdate);
    // Stored states catch up without notifying, so a sort reports nothing.
    v->SyncSelectionState(false);
    return TRUE;
}

void CListCtrl::DrawItem(LPDRAWITEMSTRUCT) {}

BOOL CListCtrl::OnChildNotify(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    return CWnd::OnChildNotify(message, wParam, lParam, pResult);
}

LRESULT CListCtrl::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    ListView* v = ViewOf(this);
    if (!v)
        return CWnd::DefWindowProc(message, wParam, lParam);
    switch (message) {
    // WM_KICKIDLE with wParam 1 reports the state changes gathered since the last report, such as
    // a whole click's. With wParam 2 it applies LVS_SINGLESEL and LVS_NOCOLUMNHEADER from the
    // window style.
    case WM_KICKIDLE:
        if (wParam == 1)
            v->SyncSelectionState(true);
        else if (wParam == 2) {
            AfxWndInfo* info = InfoOf(v);
            v->setSelectionMode(info && (info->style & LVS_SINGLESEL) ? QAbstractItemView::SingleSelection
                                                                     : QAbstractItemView::ExtendedSelection);
            v->setHeaderHidden(info && (info->style & LVS_NOCOLUMNHEADER));
        }
        return 0;
    case WM_NOTIFY: {
        // The header's notifications go on to the list's parent; a click also becomes
        // LVN_COLUMNCLICK.
        auto* hdr = reinterpret_cast<NMHDR*>(lParam);
        AfxWndInfo* info = InfoOf(v);
        // Only notifications from the list's own header are handled. They go on to the list's
        // parent with wParam 0, and its answer, such as an HDN_ITEMCHANGING veto, is returned.
        if (!hdr || hdr->hwndFrom != HandleOf(v->header()) || !info || !info->hwndParent)
            return 0;
        LRESULT result = SendWindowMessage(WidgetOf(info->hwndParent), WM_NOTIFY, 0, lParam);
        // A header click also becomes LVN_COLUMNCLICK, with iItem -1 and iSubItem the clicked
        // column.
        if (hdr->code == HDN_ITEMCLICK) {
            NMLISTVIEW nm = {};
            nm.iItem = -1;
            nm.iSubItem = reinterpret_cast<NMHEADER*>(lParam)->iItem;
            SendNotify(v, &nm.hdr, LVN_COLUMNCLICK);
        }
        return result;
    }
    // wParam carries the caller's data and lParam the comparison function.
    case LVM_SORTITEMS:
        return SortItems(reinterpret_cast<PFNLVCOMPARE>(lParam), (DWORD_PTR)wParam);
    case LVM_GETCOLUMN:
        return GetColumn((int)wParam, reinterpret_cast<LVCOLUMN*>(lParam));
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}
