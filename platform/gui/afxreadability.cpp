// Reads a window as a user sees it: whether each control's text has room and stands out from what
// it is drawn on. Texts are measured with the controls' own fonts and styles; colours are read
// from the window's picture, so a text the program draws itself (owner-drawn headers, coloured
// labels) counts as much as one Qt draws.
#include <QAbstractItemView>
#include <QCoreApplication>
#include <QGroupBox>
#include <QHash>
#include <QHeaderView>
#include <QImage>
#include <QListWidget>
#include <QPainter>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOption>
#include <QTabBar>
#include <QToolButton>
#include <QTreeWidget>
#include <algorithm>
#include <utility>

#include "gui/afxtestdriver.h"
#include "gui/afxwidgets.h"

using namespace afxgui;

namespace {

// Pixels of a box's edge that its frame or a section divider may take.
constexpr int kEdgeInset = 3;

std::string Quoted(const QString& text) { return "\"" + text.toStdString() + "\""; }

// The text a user reads on a control, chosen by its Qt class: a label showing a pixmap gives an
// empty text, so it is neither measured nor read for colour; a combo box gives its current text;
// any other class gives an empty text, which makes CheckText skip it.
QString TextOf(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->pixmap().isNull() ? l->text() : QString();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return b->text();
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return g->title();
    if (auto* c = qobject_cast<QComboBox*>(w))
        return c->currentText();
    return QString();
}

// Names a control in a message: its Qt class name, its id from InfoOf (0 when it has no info),
// then its shown text in quotes with mnemonics stripped, when that text is not empty.
std::string Describe(QWidget* w)
{
    AfxWndInfo* info = InfoOf(w);
    std::string out = std::string(w->metaObject()->className()) + " " + std::to_string(info ? (int)info->id : 0);
    QString text = StripMnemonics(TextOf(w));
    if (!text.isEmpty())
        out += " " + Quoted(text);
    return out;
}

// The dialog table a control came from and its item there; nulls for controls of no table.
std::pair<const AfxDlgResource*, const AfxDlgItem*> ItemOf(QWidget* w)
{
    // The "afxOrder" property holds the control's index in its dialog table; a control without it
    // came from no table.
    QVariant order = w->property("afxOrder");
    if (!order.isValid())
        return {nullptr, nullptr};
    // Only the nearest ancestor carrying the table property is tried; an index outside that
    // table's count yields nulls rather than reading past its items.
    for (QWidget* p = w->parentWidget(); p; p = p->parentWidget()) {
        QVariant res = p->property(kDialogResourceProperty);
        if (!res.isValid())
            continue;
        const auto* table = static_cast<const AfxDlgResource*>(res.value<void*>());
        int index = order.toInt();
        if (table && index >= 0 && index < table->count)
            return {table, &table->items[index]};
        break;
    }
    return {nullptr, nullptr};
}

// Two items of a table that share cells of one grid (a group box drawn round others, alternatives
// in one place), or a group box and the controls in it.
bool PlacedTogether(const AfxDlgItem& a, const AfxDlgItem& b)
{
    const AfxGridPlace& p = a.place;
    const AfxGridPlace& q = b.place;
    // A group box and any item whose place names the box's id as its group belong together,
    // whatever cells they take.
    if ((a.kind == AfxCtl::GroupBox && q.group == a.id) || (b.kind == AfxCtl::GroupBox && p.group == b.id))
        return true;
    auto inBand = [](const AfxGridPlace& g) { return g.row == AFX_ROW_BUTTONS || g.col == AFX_COL_BUTTONS; };
    // Items in the bottom band or the right button column, or in different grids, never share
    // cells.
    if (inBand(p) || inBand(q) || p.group != q.group)
        return false;
    // Row and column ranges are half-open: an item at row 1 with span 2 takes rows 1 and 2, so it
    // meets an item at row 2 but not one at row 3.
    return p.row < q.row + q.rowSpan && q.row < p.row + p.rowSpan && p.col < q.col + q.colSpan && q.col < p.col + p.colSpan;
}

// How far the most distinct pixel of the area stands out from the area's commonest colour (its
// ground); 1 when the area is of one colour.
double InkContrast(const QImage& image, const QRect& area)
{
    // Only the part of the area inside the grabbed picture is read; an area wholly outside it
    // reads as 1, as an area of one colour does.
    const QRect r = area & image.rect();
    if (r.isEmpty())
        return 1;
    QHash<QRgb, int> counts;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            ++counts[image.pixel(x, y) & 0xFFFFFF];
    // The ground is the commonest colour; on a tie the strict comparison keeps whichever QHash
    // yields first, and that order is not fixed.
    QRgb ground = 0;
    int most = -1;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        if (it.value() > most) {
            most = it.value();
            ground = it.key();
        }
    // Repacks Qt's RGB value as a COLORREF for AfxContrastRatio.
    auto ref = [](QRgb c) { return RGB(qRed(c), qGreen(c), qBlue(c)); };
    double best = 1;
    // The result is the highest ratio of any colour against the ground, starting from 1. A handful
    // of dark pixels on white lifts the whole area to the ratio of the darkest one, however few
    // there are.
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        best = std::max(best, AfxContrastRatio(ref(it.key()), ref(ground)));
    return best;
}

// Every colour check reads the one picture grabbed in the constructor, so the window must be laid
// out and painted before a Reader is made. Faults appends to m_faults without clearing it, so each
// Reader is read once.
class Reader {
public:
    // m_scratch is a one-pixel paint device: LabelText uses only the rectangle drawText reports,
    // never the pixels.
    explicit Reader(QWidget* top) : m_top(top), m_image(top->grab().toImage()), m_scratch(1, 1, QImage::Format_RGB32) {}

    std::vector<std::string> Faults()
    {
        std::vector<QWidget*> controls;
        // findChildren reaches every descendant, so controls inside group boxes and pages count. A
        // control is taken only when it has afx info marking it a control, is visible relative to
        // the window (a hidden ancestor excludes it) and has a non-empty size.
        for (QWidget* w : m_top->findChildren<QWidget*>()) {
            AfxWndInfo* info = InfoOf(w);
            if (info && info->isControl && w->isVisibleTo(m_top) && !w->size().isEmpty())
                controls.push_back(w);
        }
        for (QWidget* w : controls) {
            const QRect place = Place(w);
            // A control reaching past the window is reported and still goes through the other
            // checks.
            if (!m_top->rect().contains(place))
                Add(w, "lies outside the window");
            CheckText(w);
            // A QHeaderView is also a QAbstractItemView, so a header goes through CheckRows as
            // well as CheckHeader.
            if (auto* view = qobject_cast<QAbstractItemView*>(w))
                CheckRows(w, view);
            if (auto* header = qobject_cast<QHeaderView*>(w))
                CheckHeader(w, header);
            if (auto* tabs = qobject_cast<QTabBar*>(w))
                CheckTabs(w, tabs);
        }
        // Overlaps are checked only after every single-control check, so their messages come last.
        CheckOverlaps(controls);
        return m_faults;
    }

private:
    // Both give rectangles in the window's coordinates, the coordinates of m_image: Place gives a
    // control's whole rectangle, InTop moves a rectangle given in a widget's own coordinates.
    QRect Place(QWidget* w) const { return QRect(w->mapTo(m_top, QPoint(0, 0)), w->size()); }
    QRect InTop(QWidget* w, const QRect& r) const { return r.translated(w->mapTo(m_top, QPoint(0, 0))); }

    void Add(QWidget* w, const std::string& what) { m_faults.push_back(Describe(w) + ": " + what); }

    void Contrast(QWidget* w, const QRect& area, const std::string& what)
    {
        // Disabled controls are not judged for contrast.
        if (!w->isEnabled())
            return;
        double ratio = InkContrast(m_image, area);
        // The ratio is printed by std::to_string and cut to four characters: 3.456789 prints as
        // "3.45", and 10.5 as "10.5".
        if (ratio < AFX_MIN_TEXT_CONTRAST)
            Add(w, what + " stands out only " + std::to_string(ratio).substr(0, 4) + ":1 from its ground");
    }

    // Where a label's text goes, as the label paints it: Qt breaks the lines of a painted text on
    // the painting's metrics, and a mnemonic's underline changes them; measuring without painting
    // may find room for a line that the painting breaks.
    QRect LabelText(QLabel* l)
    {
        // Flags follow the label: its alignment, word wrap when it wraps, and mnemonic handling
        // only when it has a buddy, the case where QLabel treats & as a mnemonic.
        QPainter painter(&m_scratch);
        painter.setFont(l->font());
        const int flags = (int)l->alignment() | (l->wordWrap() ? Qt::TextWordWrap : 0) | (l->buddy() ? Qt::TextShowMnemonic : 0);
        QRect drawn;
        painter.drawText(l->contentsRect(), flags, l->text(), &drawn);
        return drawn;
    }

    void CheckText(QWidget* w)
    {
        const QString text = TextOf(w);
        // Texts that are empty, or only spaces once mnemonic markers are stripped, are not
        // checked.
        if (StripMnemonics(text).trimmed().isEmpty())
            return;
        const QFontMetrics fm(w->font());
        // TextShowMnemonic keeps the & marker out of the width. The button branch uses this width;
        // the combo branch measures the raw text instead.
        const int width = fm.size(Qt::TextShowMnemonic, text).width();
        if (auto* l = qobject_cast<QLabel*>(w)) {
            const QRect room = l->contentsRect();
            const QRect drawn = LabelText(l);
            // Height is tested first, so a wrapping label that is too narrow is reported as too
            // tall; width is reported only when the height fits.
            if (drawn.height() > room.height())
                Add(w, "its text is taller than its place");
            else if (drawn.width() > room.width())
                Add(w, "its text is wider than its place");
            Contrast(w, InTop(w, l->contentsRect()), "its text");
        } else if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            AfxWndInfo* info = InfoOf(w);
            // Owner-drawn buttons skip both the fit test and the contrast test.
            if (info && info->kind == AfxCtl::OwnerDrawButton)
                return;
            // The option mirrors the button's own painting, so the style's contents rectangle
            // allows for its frame and, for check boxes and radio buttons, their indicator.
            QStyleOptionButton opt;
            opt.initFrom(b);
            opt.text = text;
            opt.icon = b->icon();
            opt.iconSize = b->iconSize();
            QStyle::SubElement part = qobject_cast<QCheckBox*>(w)      ? QStyle::SE_CheckBoxContents
                                      : qobject_cast<QRadioButton*>(w) ? QStyle::SE_RadioButtonContents
                                                                       : QStyle::SE_PushButtonContents;
            const QRect contents = w->style()->subElementRect(part, &opt, w);
            // An icon adds its width plus 4 pixels of spacing: a 60-pixel text with a 16-pixel
            // icon needs 80 pixels of contents.
            const int icon = b->icon().isNull() ? 0 : b->iconSize().width() + 4;
            if (width + icon > contents.width())
                Add(w, "its text does not fit its place");
            Contrast(w, InTop(w, contents), "its text");
        } else if (auto* g = qobject_cast<QGroupBox*>(w)) {
            // The minimum size hint covers both the title and the laid-out controls inside the
            // box.
            if (g->minimumSizeHint().width() > g->width())
                Add(w, "its title or its controls do not fit it");
            QStyleOptionGroupBox opt;
            opt.initFrom(g);
            opt.text = text;
            opt.subControls = QStyle::SC_GroupBoxLabel;
            opt.textAlignment = g->alignment();
            const QRect label = w->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, w);
            Contrast(w, InTop(w, label), "its title");
        } else if (auto* c = qobject_cast<QComboBox*>(w)) {
            QStyleOptionComboBox opt;
            opt.initFrom(c);
            opt.editable = c->isEditable();
            opt.currentText = text;
            opt.frame = c->hasFrame();
            const QRect field = w->style()->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, w);
            // Only non-editable combo boxes are tested for fit; editable ones have only their
            // contrast read.
            if (!c->isEditable() && fm.horizontalAdvance(text) > field.width())
                Add(w, "its text does not fit its place");
            Contrast(w, InTop(w, field), "its text");
        }
    }

    // Rows of trees and list boxes are read whole; a list control's columns lie inside it as it
    // opens, each cell with a text of normal length shows it whole as its delegate paints it (a
    // longer text, such as a note, may be cut; a column of width 0 is hidden), and each cell is
    // read for its colour.
    void CheckRows(QWidget* w, QAbstractItemView* view)
    {
        QAbstractItemModel* model = view->model();
        QWidget* port = view->viewport();
        // Views with no model or an empty viewport are skipped.
        if (!model || port->size().isEmpty())
            return;
        AfxWndInfo* info = InfoOf(w);
        auto* tree = qobject_cast<QTreeView*>(view);
        // Column checks apply only to a ListView control shown as a tree view. The header's length
        // is the sum of its visible sections, so a length above the viewport width means the last
        // columns run past the edge.
        const bool columns = info && info->kind == AfxCtl::ListView && tree;
        if (columns && tree->header()->length() > port->width())
            Add(w, "its columns reach past its edge");
        // One flag per top-level column, so each column reports at most one cut cell, the first
        // one met.
        std::vector<bool> cutReported(columns ? (size_t)model->columnCount() : 0, false);
        const bool wholeRows = info && (info->kind == AfxCtl::TreeView || info->kind == AfxCtl::ListBox ||
                                        info->kind == AfxCtl::CheckListBox);
        // A depth-first walk with an explicit stack, starting at the root. A row's children are
        // pushed only when the row is expanded, so rows in collapsed branches are never read.
        std::vector<QModelIndex> pending = {QModelIndex()};
        while (!pending.empty()) {
            QModelIndex parent = pending.back();
            pending.pop_back();
            for (int row = 0; row < model->rowCount(parent); ++row) {
                for (int column = 0; column < model->columnCount(parent); ++column) {
                    QModelIndex index = model->index(row, column, parent);
                    QRect r = view->visualRect(index);
                    // Hidden cells and cells scrolled out of the viewport are skipped, so only
                    // what shows is judged.
                    if (r.isEmpty() || !r.intersects(port->rect()))
                        continue;
                    QString text = model->data(index, Qt::DisplayRole).toString();
                    if (text.trimmed().isEmpty())
                        continue;
                    if (wholeRows && column == 0) {
                        // The room runs from the cell's left edge to its right edge or the
                        // viewport's, whichever is nearer. A cell from 10 to 209 in a 150-pixel
                        // viewport gives min(210, 150) - 10 = 140.
                        const int room = std::min(r.right() + 1, port->width()) - r.left();
                        if (view->sizeHintForIndex(index).width() > room)
                            Add(w, "its row " + Quoted(text) + " is cut at its edge");
                    }
                    const int need = columns ? view->sizeHintForIndex(index).width() : 0;
                    // A cell counts as cut when its size hint is wider than the cell but no wider
                    // than NormalTextWidth(view), so texts longer than that may be cut without a
                    // report.
                    if (columns && !cutReported[(size_t)column] && need > r.width() && need <= NormalTextWidth(view)) {
                        cutReported[(size_t)column] = true;
                        Add(w, "its column " + Quoted(model->headerData(column, Qt::Horizontal).toString()) + " cuts its cell " +
                                   Quoted(text));
                    }
                    // The colour area is the visible part of the cell, moved right past an icon or
                    // check box plus kEdgeInset, then taken in by one pixel on each side to leave
                    // the cell's border out.
                    QRect textArea = r & port->rect();
                    if (!model->data(index, Qt::DecorationRole).isNull() || model->data(index, Qt::CheckStateRole).isValid())
                        textArea.setLeft(textArea.left() + view->iconSize().width() + kEdgeInset);
                    Contrast(w, InTop(port, textArea.adjusted(1, 1, -1, -1)), "its row " + Quoted(text));
                }
                // Expansion is tested on the column-0 index, the one a tree view expands.
                QModelIndex first = model->index(row, 0, parent);
                if (tree && tree->isExpanded(first))
                    pending.push_back(first);
            }
        }
    }

    void CheckHeader(QWidget* w, QHeaderView* header)
    {
        for (int i = 0; i < header->count(); ++i) {
            if (header->isSectionHidden(i))
                continue;
            // The section's rectangle in viewport coordinates at the header's full height;
            // clipping to the viewport leaves scrolled-out sections empty.
            QRect r(header->sectionViewportPosition(i), 0, header->sectionSize(i), header->height());
            r &= header->viewport()->rect();
            QString text = header->model() ? header->model()->headerData(i, header->orientation()).toString() : QString();
            if (r.isEmpty() || text.trimmed().isEmpty())
                continue;
            // Only the layer's own HeaderView reports the width a title needs, through TitleNeed,
            // so other headers are read only for colour.
            if (auto* own = dynamic_cast<HeaderView*>(header); own && header->sectionSize(i) < own->TitleNeed(i))
                Add(w, "its column title " + Quoted(text) + " is cut");
            // A section of 6 pixels or less would be empty after the inset on both sides.
            if (r.width() <= 2 * kEdgeInset)
                continue;
            Contrast(w, InTop(header->viewport(), r.adjusted(kEdgeInset, kEdgeInset, -kEdgeInset, -kEdgeInset)),
                     "its column " + Quoted(text));
        }
    }

    void CheckTabs(QWidget* w, QTabBar* tabs)
    {
        for (int i = 0; i < tabs->count(); ++i) {
            QRect r = tabs->tabRect(i);
            // Tabs scrolled out of the bar are skipped.
            if (!r.intersects(tabs->rect()))
                continue;
            // The need is the text width plus the style's horizontal tab padding: a 50-pixel text
            // with 24 pixels of padding needs 74.
            const int need = tabs->fontMetrics().size(Qt::TextShowMnemonic, tabs->tabText(i)).width() +
                             w->style()->pixelMetric(QStyle::PM_TabBarTabHSpace, nullptr, w);
            if (r.width() < need)
                Add(w, "its tab " + Quoted(StripMnemonics(tabs->tabText(i))) + " is cut");
            Contrast(w, InTop(w, r.adjusted(kEdgeInset, kEdgeInset, -kEdgeInset, -kEdgeInset)),
                     "its tab " + Quoted(StripMnemonics(tabs->tabText(i))));
        }
    }

    void CheckOverlaps(const std::vector<QWidget*>& controls)
    {
        // Each unordered pair is compared once.
        for (size_t i = 0; i < controls.size(); ++i)
            for (size_t j = i + 1; j < controls.size(); ++j) {
                QWidget* a = controls[i];
                QWidget* b = controls[j];
                // A control and one inside it never count as overlapping, nor do rectangles that
                // merely touch, since QRect's edges are inclusive.
                if (a->isAncestorOf(b) || b->isAncestorOf(a) || !Place(a).intersects(Place(b)))
                    continue;
                auto [table, p] = ItemOf(a);
                auto [otherTable, q] = ItemOf(b);
                // Items of one table that the grid puts together may overlap; between them, only
                // two labels whose painted texts meet are reported.
                if (p && q && table == otherTable && PlacedTogether(*p, *q)) {
                    // Labels their table puts in one place share it: their texts keep apart.
                    auto* la = qobject_cast<QLabel*>(a);
                    auto* lb = qobject_cast<QLabel*>(b);
                    if (la && lb && !TextOf(a).isEmpty() && !TextOf(b).isEmpty() &&
                        InTop(a, LabelText(la)).intersects(InTop(b, LabelText(lb))))
                        Add(a, "its text runs into that of " + Describe(b));
                    continue;
                }
                // Any other overlap is reported once, on the control found earlier by
                // findChildren.
                Add(a, "lies over " + Describe(b));
            }
    }

    // The window being read, its picture grabbed once when the Reader is made, and the messages in
    // the order they are found.
    QWidget* m_top;
    QImage m_image;
    QImage m_scratch;   // where text is measured as it paints
    std::vector<std::string> m_faults;
};

}   // namespace

std::vector<std::string> AfxReadabilityFaults(CWnd* pWnd)
{
    // A null pointer, or a window with no widget, gives the single message "no window".
    QWidget* w = pWnd ? pWnd->GetWidget() : nullptr;
    if (!w)
        return {"no window"};
    // As the window shows: at the size its layout asks for, once its first painting (where the
    // program picks the colours and fonts of its labels) had its effect on the layout.
    AfxRenderWindow(pWnd);
    // Pending layout requests are handled now, so the geometries are final before the picture is
    // grabbed.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    std::vector<std::string> faults = Reader(w).Faults();
    // Each message is prefixed by the window's title in quotes, with mnemonics stripped.
    std::string name = "\"" + StripMnemonics(WindowTitleOf(w)).toStdString() + "\": ";
    for (std::string& fault : faults)
        fault = name + fault;
    return faults;
}

// Lists what a user cannot see without scrolling: scrolled parts whose content outgrows their
// view, controls clipped by an enclosing widget, and tab bars that show scroll arrows.
std::vector<std::string> AfxUnseenPartFaults(CWnd* pWnd)
{
    QWidget* top = pWnd ? pWnd->GetWidget() : nullptr;
    if (!top)
        return {"no window"};
    AfxRenderWindow(pWnd);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    std::vector<std::string> faults;
    auto size = [](const QSize& s) { return std::to_string(s.width()) + " x " + std::to_string(s.height()); };
    for (QScrollArea* area : top->findChildren<QScrollArea*>()) {
        QWidget* content = area->widget();
        // Scroll areas belonging to another top-level window, or hidden relative to this one, are
        // skipped.
        if (!content || area->window() != top || !area->isVisibleTo(top))
            continue;
        const QSize view = area->viewport()->size();
        if (content->width() > view.width() || content->height() > view.height())
            faults.push_back("its scrolled part shows " + size(view) + " of " + size(content->size()));
    }
    for (QWidget* w : top->findChildren<QWidget*>()) {
        AfxWndInfo* info = InfoOf(w);
        if (!info || !info->isControl || !w->isVisibleTo(top) || w->size().isEmpty())
            continue;
        // Each widget between the control and the window clips it to its own rectangle.
        for (QWidget* holder = w->parentWidget(); holder; holder = holder->parentWidget()) {
            // The first enclosing widget that fails to contain the control is named and the walk
            // stops there, so each control gets at most one such message; the walk also stops at
            // the window itself.
            if (!holder->rect().contains(QRect(w->mapTo(holder, QPoint(0, 0)), w->size()))) {
                auto* area = qobject_cast<QAbstractScrollArea*>(holder->parentWidget());
                // The clipping widget is named by its afx description when it has info, as "the
                // view of a scrolled part" when it is a scroll area's viewport, and otherwise by
                // its Qt class name.
                const std::string by = InfoOf(holder)                      ? Describe(holder)
                                       : area && area->viewport() == holder ? "the view of a scrolled part"
                                                                            : holder->metaObject()->className();
                faults.push_back(Describe(w) + ": is cut by " + by);
                break;
            }
            if (holder == top)
                break;
        }
        if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            // A QTabBar shows its scroll buttons, child QToolButtons, when its tabs do not fit;
            // any visible one means some tabs are out of sight.
            const auto arrows = tabs->findChildren<QToolButton*>();
            if (std::any_of(arrows.begin(), arrows.end(), [top](QToolButton* b) { return b->isVisibleTo(top); }))
                faults.push_back(Describe(w) + ": keeps tabs behind its arrows");
        }
    }
    std::string name = "\"" + StripMnemonics(WindowTitleOf(top)).toStdString() + "\": ";
    for (std::string& fault : faults)
        fault = name + fault;
    return faults;
}
