// Top-level windows and the work area of their screen: a window never grows larger than the work
// area and shows inside it. A dialog whose least size the work area cannot hold shows its body in
// a scroll area, its buttons beside it, so they stay in reach on a small screen.
#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>

#include "gui/afxwidgets.h"

namespace afxgui {

namespace {

// The parent layout and the index of the layout named name in the window's own layouts (not
// those of the widgets in it, such as the pages of a sheet).
bool FindLayout(QLayout* layout, const QString& name, QLayout** parent, int* index)
{
    for (int i = 0; layout && i < layout->count(); ++i) {
        QLayout* child = layout->itemAt(i)->layout();
        if (!child)
            continue;
        if (child->objectName() == name) {
            *parent = layout;
            *index = i;
            return true;
        }
        if (FindLayout(child, name, parent, index))
            return true;
    }
    return false;
}

// The body of a dialog built from its table goes into a scroll area in its place.
bool ScrollBody(QWidget* window)
{
    QLayout* parent = nullptr;
    int index = -1;
    if (!FindLayout(window->layout(), QString::fromLatin1(kDialogBodyLayout), &parent, &index))
        return false;
    auto* box = qobject_cast<QBoxLayout*>(parent);
    if (!box)
        return false;
    const int stretch = box->stretch(index);
    QLayout* body = box->takeAt(index)->layout();
    // Made inside the window, so that the controls moved into it keep their places in the
    // window's tab order (moved through a window of their own, Qt would chain them after the
    // buttons).
    auto* content = new QWidget(window);
    auto* holder = new QVBoxLayout(content);
    holder->setContentsMargins(0, 0, 0, 0);
    holder->addLayout(body);
    // The least size the table gave the dialog is now the body's, which scrolls.
    const QVariant table = window->property(kDialogResourceProperty);
    if (const auto* res = table.isValid() ? static_cast<const AfxDlgResource*>(table.value<void*>()) : nullptr;
        res && (res->cx > 0 || res->cy > 0)) {
        content->setMinimumSize(DialogUnitsToPixels(window, res->cx, res->cy));
        window->setMinimumSize(0, 0);
    }
    auto* area = new FittingScrollArea(window);
    area->setWidget(content);
    box->insertWidget(index, area, stretch);
    return true;
}

// Scrolls the area the least that shows the control whole; of a control larger than the view, its
// start shows.
void ShowWhole(QScrollArea* area, QWidget* control)
{
    const QRect place(control->mapTo(area->widget(), QPoint(0, 0)), control->size());
    const QRect seen(-area->widget()->pos(), area->viewport()->size());
    auto scroll = [](QScrollBar* bar, int start, int length, int seenStart, int seenLength) {
        if (start < seenStart || length > seenLength)
            bar->setValue(start);
        else if (start + length > seenStart + seenLength)
            bar->setValue(start + length - seenLength);
    };
    scroll(area->horizontalScrollBar(), place.left(), place.width(), seen.left(), seen.width());
    scroll(area->verticalScrollBar(), place.top(), place.height(), seen.top(), seen.height());
}

// A control the keyboard or the program gives the focus to scrolls into view. A mouse press moves
// nothing: what the user pressed stays under the mouse until the button comes up, or the release
// misses it. Nor does the focus that comes back to where it was as the window is activated again
// or a pop-up closes (the user may have scrolled away from it meanwhile).
class FocusFollower : public QObject {
public:
    explicit FocusFollower(FittingScrollArea* area) : QObject(area), m_area(area) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override
    {
        if (e->type() != QEvent::FocusIn || !watched->isWidgetType())
            return false;
        auto* control = static_cast<QWidget*>(watched);
        QWidget* content = m_area->widget();
        if (!content || !content->isAncestorOf(control))
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
        const bool back = (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) && control == m_last;
        if (reason != Qt::MouseFocusReason && reason != Qt::MenuBarFocusReason && !back)
            ShowWhole(m_area, control);
        m_last = control;
        return false;
    }

private:
    FittingScrollArea* m_area;
    QPointer<QWidget> m_last;
};

}   // namespace

QSize FittingScrollArea::sizeHint() const
{
    if (m_preferred.isValid())
        return m_preferred;
    QWidget* content = widget();
    return content ? content->sizeHint().expandedTo(content->minimumSizeHint()).expandedTo(content->minimumSize())
                   : QScrollArea::sizeHint();
}

QSize FittingScrollArea::minimumSizeHint() const
{
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    return QSize(3 * bar, 3 * bar);
}

FittingScrollArea::FittingScrollArea(QWidget* parent) : QScrollArea(parent)
{
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    // Neither a tab stop of its own nor a step in the tab order of the window.
    setFocusPolicy(Qt::NoFocus);
    // The dialog's own ground shows through, as without the scroll area.
    viewport()->setAutoFillBackground(false);
    qApp->installEventFilter(new FocusFollower(this));
}

// Tab and Shift+Tab move the focus as in the window; the focus they give shows as any other does.
bool FittingScrollArea::focusNextPrevChild(bool next) { return QWidget::focusNextPrevChild(next); }

// The keys go on to the window as they would without the scroll area (Enter, Escape, the arrows
// of a radio group); the bars scroll with the mouse and as the focus moves.
void FittingScrollArea::keyPressEvent(QKeyEvent* e) { e->ignore(); }

QRect WorkAreaFor(const QWidget* window, const QWidget* owner)
{
    if (!owner && window)
        owner = window->parentWidget();
    // A window nobody owns opens where the program's main window is, as its safe owner.
    if (!owner) {
        CWnd* main = AfxGetMainWnd();
        owner = main && main->GetWidget() != window ? main->GetWidget() : nullptr;
    }
    QScreen* screen = owner ? owner->window()->screen() : window ? window->screen() : nullptr;
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

QSize WindowFrameExtra(const QWidget* window)
{
    if (!window->isWindow())
        return QSize(0, 0);
    return (window->frameGeometry().size() - window->geometry().size()).expandedTo(QSize(0, 0));
}

QSize RoomInWorkArea(const QWidget* window, const QWidget* owner)
{
    return (WorkAreaFor(window, owner).size() - WindowFrameExtra(window)).expandedTo(QSize(1, 1));
}

QSize BoundedToWorkArea(const QWidget* window, const QSize& size)
{
    if (!window->isWindow() || (window->windowType() != Qt::Window && window->windowType() != Qt::Dialog))
        return size;
    return size.boundedTo(RoomInWorkArea(window));
}

void FitToWorkArea(QWidget* window, bool preferredSize, const QWidget* owner)
{
    const QSize room = RoomInWorkArea(window, owner);
    QLayout* layout = window->layout();
    if (layout)
        layout->activate();
    auto least = [window] { return window->minimumSize().expandedTo(window->layout() ? window->minimumSizeHint() : QSize()); };
    if ((least().width() > room.width() || least().height() > room.height()) && ScrollBody(window))
        layout->activate();
    QSize size = window->size();
    if (preferredSize) {
        size = window->sizeHint().expandedTo(least());
        if (layout && layout->hasHeightForWidth())
            size.setHeight(std::max(size.height(), layout->totalHeightForWidth(size.width())));
        // A scrolled part keeps its bar beside what it shows.
        if (auto* scrolled = window->findChild<FittingScrollArea*>(); scrolled && scrolled->window() == window) {
            const int bar = window->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, window);
            if (size.width() > room.width())
                size.rheight() += bar;
            if (size.height() > room.height())
                size.rwidth() += bar;
        }
    }
    size = size.boundedTo(room).expandedTo(window->minimumSize().boundedTo(room));
    if (size != window->size())
        window->resize(size.boundedTo(window->maximumSize()));
    PlaceInWorkArea(window, owner);
}

void PlaceInWorkArea(QWidget* window, const QWidget* owner)
{
    const QRect area = WorkAreaFor(window, owner);
    const QRect place = window->frameGeometry();
    const int x = std::clamp(place.x(), area.left(), std::max(area.left(), area.right() + 1 - place.width()));
    const int y = std::clamp(place.y(), area.top(), std::max(area.top(), area.bottom() + 1 - place.height()));
    if (x != place.x() || y != place.y()) {
        // Moved by the layer, not by the program: the dialog still centres on its owner as it shows.
        const bool moved = window->testAttribute(Qt::WA_Moved);
        window->move(x, y);
        window->setAttribute(Qt::WA_Moved, moved);
    }
}

// The screen a place belongs to is the one that holds most of it; a place no screen shows (a
// monitor since unplugged) belongs to the screen nearest to it.
QRect WorkAreaNearest(const QRect& place)
{
    const QRect probe(place.topLeft(), place.size().expandedTo(QSize(1, 1)));
    QScreen* best = nullptr;
    qint64 bestShare = -1, bestDistance = 0;
    for (QScreen* screen : QGuiApplication::screens()) {
        const QRect g = screen->geometry();
        const QRect common = g.intersected(probe);
        const qint64 share = common.isEmpty() ? 0 : qint64(common.width()) * common.height();
        const qint64 dx = std::max({0, g.left() - probe.right(), probe.left() - g.right()});
        const qint64 dy = std::max({0, g.top() - probe.bottom(), probe.top() - g.bottom()});
        const qint64 distance = dx * dx + dy * dy;
        if (share > bestShare || (share == bestShare && distance < bestDistance)) {
            best = screen;
            bestShare = share;
            bestDistance = distance;
        }
    }
    return best ? best->availableGeometry() : QRect(0, 0, 1024, 768);
}

QRect FittedToDesktop(const QWidget* window, const QRect& place)
{
    if (!window->isWindow() || window->windowType() != Qt::Window)
        return place;
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->availableGeometry().contains(place))
            return place;
    const QRect area = WorkAreaNearest(place);
    const QSize size = place.size().boundedTo(area.size());
    const int x = std::clamp(place.x(), area.left(), area.right() + 1 - size.width());
    const int y = std::clamp(place.y(), area.top(), area.bottom() + 1 - size.height());
    return QRect(QPoint(x, y), size);
}

}   // namespace afxgui
