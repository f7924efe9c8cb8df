// Input services that Qt widgets do not give a window of their own: the caret and the drag
// detection of a button-down.
#include <QApplication>
#include <QEventLoop>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QStyleHints>
#include <QTimer>
#include <memory>
#include <vector>

#include "afx/afx_clock.h"
#include "gui/afximpl.h"

using namespace afxgui;

// ---- the caret

namespace {

// The block inverts what the window drew under it.
class CaretWidget : public QWidget {
public:
    // The block is a child of the window's client surface, lets the mouse through and never takes
    // the focus, so clicks and keys still reach the window under it.
    explicit CaretWidget(QWidget* surface) : QWidget(surface)
    {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setFocusPolicy(Qt::NoFocus);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        // With this mode the fill colour is not drawn: each pixel under the block becomes the
        // inverse of what the window painted there.
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.fillRect(rect(), Qt::black);
    }
};

// A single caret is shared by every window through TheCaret. A hideCount of 1 means a new caret
// stays hidden until its first ShowCaret.
struct Caret {
    QPointer<QWidget> owner;
    QPointer<CaretWidget> block;
    QPoint pos;
    int hideCount = 1;
    bool blinkOn = true;
    std::unique_ptr<QTimer> blink;

    // The block shows only while its owner widget is alive, every HideCaret has been matched by a
    // ShowCaret, and the blink phase is on.
    void Update()
    {
        if (block)
            block->setVisible(owner && hideCount == 0 && blinkOn);
    }
};

Caret& TheCaret()
{
    static Caret caret;
    return caret;
}

void RemoveCaret()
{
    Caret& c = TheCaret();
    c.blink.reset();
    delete c.block.data();
    c.block = nullptr;
    c.owner = nullptr;
    // pos is kept, so a caret created later appears where SetCaretPos last put it.
    c.hideCount = 1;
}

bool OwnsCaret(const CWnd* wnd)
{
    Caret& c = TheCaret();
    // Widgets are compared rather than objects, so a temporary wrapper of the owner's widget
    // counts as the owner too.
    return c.owner && wnd->GetWidget() == c.owner.data();
}

}   // namespace

// A size of 0 takes the border width, as on Windows.
void CWnd::CreateSolidCaret(int nWidth, int nHeight)
{
    QWidget* w = GetWidget();
    if (!w)
        return;
    RemoveCaret();
    Caret& c = TheCaret();
    c.owner = w;
    c.block = new CaretWidget(ClientSurface(w));
    // A width or height of 0 or less becomes 1 pixel: CreateSolidCaret(0, 16) gives a 1×16 block
    // at the stored position.
    c.block->setGeometry(c.pos.x(), c.pos.y(), nWidth > 0 ? nWidth : 1, nHeight > 0 ? nHeight : 1);
    c.blinkOn = true;
    // The caret blinks on the real clock only: tests see it steady.
    int flash = QGuiApplication::styleHints()->cursorFlashTime();
    if (!AfxClockIsFake() && flash > 0) {
        c.blink = std::make_unique<QTimer>();
        // The block toggles every half flash time, so a 1000 ms flash time makes one on/off cycle
        // each second.
        c.blink->setInterval(flash / 2);
        QObject::connect(c.blink.get(), &QTimer::timeout, [] {
            Caret& caret = TheCaret();
            caret.blinkOn = !caret.blinkOn;
            caret.Update();
        });
        c.blink->start();
    }
    c.Update();
}

void CWnd::ShowCaret()
{
    Caret& c = TheCaret();
    if (!OwnsCaret(this))
        return;
    // The count stops at 0, so extra ShowCaret calls are not saved up, while two HideCaret calls
    // need two ShowCaret calls.
    if (c.hideCount > 0)
        --c.hideCount;
    // Restarting the blink phase makes the caret appear at once instead of waiting for the next
    // toggle.
    c.blinkOn = true;
    c.Update();
}

void CWnd::HideCaret()
{
    Caret& c = TheCaret();
    if (!OwnsCaret(this))
        return;
    ++c.hideCount;
    c.Update();
}

void CWnd::SetCaretPos(POINT point)
{
    Caret& c = TheCaret();
    c.pos = QPoint(point.x, point.y);
    if (c.block)
        c.block->move(c.pos);
}

CPoint CWnd::GetCaretPos()
{
    const Caret& c = TheCaret();
    return CPoint(c.pos.x(), c.pos.y());
}

BOOL DestroyCaret()
{
    // TRUE only while an owner is set and its widget still exists (the QPointer clears when the
    // widget is destroyed).
    bool had = TheCaret().owner != nullptr;
    RemoveCaret();
    return had;
}

AfxCaretInfo AfxGetCaretInfo()
{
    const Caret& c = TheCaret();
    AfxCaretInfo info = {nullptr, {0, 0, 0, 0}, FALSE};
    if (!c.owner || !c.block)
        return info;
    QRect r = c.block->geometry();
    info.hwndCaret = HandleOf(c.owner.data());
    info.rcCaret = {r.left(), r.top(), r.left() + r.width(), r.top() + r.height()};
    // Reports the hide count only; the blink phase does not make the caret invisible here.
    info.bVisible = c.hideCount == 0;
    return info;
}

// ---- drag detection

namespace {

// Takes the application's mouse events (and Escape) until one decides.
class DragTracker : public QObject {
public:
    DragTracker(QWidget* window, QPoint start) : m_window(window), m_start(start) {}

    // A nested event loop runs with an application-wide filter until End quits it, and the result
    // is read afterwards.
    bool Run()
    {
        qApp->installEventFilter(this);
        m_loop.exec();
        qApp->removeEventFilter(this);
        // Input that came after the decision waits until the button-down is handled.
        for (auto& [receiver, event] : m_held) {
            if (receiver)
                QCoreApplication::postEvent(receiver, event.release());
        }
        return m_dragged;
    }

protected:
    bool eventFilter(QObject* receiver, QEvent* event) override
    {
        // Between End and the removal of the filter, input events are cloned and swallowed; other
        // events pass through.
        if (m_ended) {
            if (!dynamic_cast<QInputEvent*>(event))
                return false;
            m_held.emplace_back(receiver, std::unique_ptr<QEvent>(event->clone()));
            return true;
        }
        switch (event->type()) {
        case QEvent::MouseMove: {
            // Only a move with the button down drags; the platform's moves for the cursor put
            // somewhere (the test driver's mouse steps) come without it.
            auto* move = static_cast<QMouseEvent*>(event);
            QPoint at = move->globalPosition().toPoint();
            bool left = move->buttons() & Qt::LeftButton;
            // With a start distance of 4, a press at (100,100) and a move to (103,102) gives 3 + 2
            // = 5, which is a drag.
            if (left && (at - m_start).manhattanLength() >= QApplication::startDragDistance())
                End(true);
            return true;
        }
        case QEvent::MouseButtonRelease:
            End(false);
            return true;
        // Further presses are swallowed without deciding the outcome.
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            return true;
        case QEvent::KeyPress:
            if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
                End(false);
                return true;
            }
            return false;
        // Losing the activation ends the tracking as no drag but still lets the event through.
        case QEvent::ApplicationDeactivate:
            End(false);
            return false;
        default:
            // Once the window is destroyed, any other event ends the tracking.
            if (!m_window)
                End(false);
            return false;
        }
    }

private:
    void End(bool dragged)
    {
        m_dragged = dragged;
        m_ended = true;
        m_loop.quit();
    }

    QPointer<QWidget> m_window;
    QPoint m_start;
    QEventLoop m_loop;
    bool m_dragged = false;
    bool m_ended = false;
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> m_held;
};

}   // namespace

BOOL CWnd::DragDetect(POINT pt) const
{
    QWidget* w = GetWidget();
    CurrentMessage* cur = TopMessage();
    // Only a message that came from a left-button press event can start tracking; a sent message
    // or another button returns FALSE at once. pt is compared with the screen positions of the
    // moves.
    bool leftDown = cur && cur->event && cur->event->type() == QEvent::MouseButtonPress &&
                    static_cast<QMouseEvent*>(cur->event)->button() == Qt::LeftButton;
    if (!w || !leftDown)
        return FALSE;
    DragTracker tracker(w, QPoint(pt.x, pt.y));
    return tracker.Run();
}
