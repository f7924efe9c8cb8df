// Top-level windows and the work area of their screen: a window never grows larger than the work
// area and shows inside it. A dialog whose least size the work area cannot hold shows its body in
// a scroll area, its buttons beside it, so they stay in reach on a small screen.
#include <QApplication>
#include <QKeyEvent>
#include <QLayout>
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
    // The control that takes the focus scrolls into view.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
        if (now && widget() && widget()->isAncestorOf(now))
            ensureWidgetVisible(now);
    });
}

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

}   // namespace afxgui
