// The screens of the tests (tests/screens.json: the 1920 x 1080 desktop and an 800 x 600 small
// screen beside it) and what a test needs to open its windows on the small one: a window owns the
// windows it opens on its own screen, so a test puts the owner there and reads where the windows
// it opens lie.
#pragma once

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <memory>
#include <string>

#include "gui/afxsheet.h"
#include "gui/afxtestdriver.h"
#include "gui/afxwin.h"

namespace screen_test {

inline QScreen* SmallScreen()
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String("small"))
            return screen;
    return nullptr;
}

// Puts a top-level window on the small screen, at its top left corner, no larger than it.
inline void MoveToSmallScreen(CWnd* window)
{
    QScreen* small = SmallScreen();
    QWidget* w = window ? window->GetWidget() : nullptr;
    ASSERT_TRUE(small && w) << "no small screen or no window";
    w->setScreen(small);
    const QRect area = small->availableGeometry();
    w->setGeometry(QRect(area.topLeft(), w->size().boundedTo(area.size())));
}

// A plain window on the small screen that stands in as the program's main window while it lives,
// so that dialogs and sheets without an owner of their own open on the small screen.
class SmallScreenOwner {
public:
    SmallScreenOwner()
    {
        m_window.CreateEx(0, nullptr, "Small screen", WS_POPUP, CRect(0, 0, 200, 100), nullptr, 0);
        MoveToSmallScreen(&m_window);
        m_window.ShowWindow(SW_SHOW);
        m_old = AfxGetMainWnd();
        AfxSetMainWnd(&m_window);
        EXPECT_EQ(AfxGetMainWnd(), &m_window) << "the program's main window owns the windows: put it on the small screen";
    }
    ~SmallScreenOwner()
    {
        AfxSetMainWnd(m_old);
        m_window.DestroyWindow();
    }
    SmallScreenOwner(const SmallScreenOwner&) = delete;
    SmallScreenOwner& operator=(const SmallScreenOwner&) = delete;

    CWnd* Window() { return &m_window; }

private:
    CWnd m_window;
    CWnd* m_old = nullptr;
};

inline QScreen* Desktop()
{
    for (QScreen* screen : QGuiApplication::screens())
        if (screen->name() == QLatin1String("desktop"))
            return screen;
    return nullptr;
}

// Whether a top-level window lies, frame and all, inside a screen's work area.
inline ::testing::AssertionResult InsideScreen(CWnd* window, QScreen* screen)
{
    QWidget* w = window ? window->GetWidget() : nullptr;
    if (!screen || !w)
        return ::testing::AssertionFailure() << "no screen or no window";
    const QRect area = screen->availableGeometry();
    const QRect place = w->frameGeometry();
    if (area.contains(place))
        return ::testing::AssertionSuccess();
    auto text = [](const QRect& r) {
        return std::to_string(r.width()) + " x " + std::to_string(r.height()) + " at " + std::to_string(r.x()) + ", " +
               std::to_string(r.y());
    };
    return ::testing::AssertionFailure() << "the window, " << text(place) << ", reaches past the work area " << text(area);
}

inline ::testing::AssertionResult InsideSmallScreen(CWnd* window) { return InsideScreen(window, SmallScreen()); }

// Whether a control shows whole where its window shows: inside the window and not hidden by a
// scrolled part of it, so that a user reaches it as it is.
inline ::testing::AssertionResult ShowsWhole(CWnd* window, UINT id)
{
    CWnd* control = window ? window->GetDlgItem(id) : nullptr;
    QWidget* top = window ? window->GetWidget() : nullptr;
    QWidget* w = control ? control->GetWidget() : nullptr;
    if (!w || !top)
        return ::testing::AssertionFailure() << "no control " << id;
    if (!w->isVisibleTo(top))
        return ::testing::AssertionFailure() << "control " << id << " is hidden";
    // Each widget between the control and the window clips it to its own rectangle.
    for (QWidget* holder = w->parentWidget(); holder; holder = holder->parentWidget()) {
        const QRect inHolder(w->mapTo(holder, QPoint(0, 0)), w->size());
        if (!holder->rect().contains(inHolder))
            return ::testing::AssertionFailure() << "control " << id << " is cut by " << holder->metaObject()->className();
        if (holder == top)
            break;
    }
    return ::testing::AssertionSuccess();
}

// On a screen with room for it a window shows all it holds at once: nothing of it scrolls, no
// control is cut, and it lies inside the screen's work area. A sheet shows so each of its pages,
// as each is first shown and again once every other one was shown (a page made later must not
// leave the others scrolling).
inline void ExpectShowsWhole(CWnd* window, QScreen* screen, const std::string& name)
{
    auto whole = [&](const std::string& where) {
        for (const std::string& fault : AfxUnseenPartFaults(window))
            ADD_FAILURE() << name << " " << where << ": " << fault;
        EXPECT_TRUE(InsideScreen(window, screen)) << name << " " << where;
    };
    whole("as it opens");
    auto* sheet = dynamic_cast<CPropertySheet*>(window);
    if (!sheet)
        return;
    for (const char* round : {"first shown", "shown again"})
        for (int i = 0; i < sheet->GetPageCount(); ++i)
            if (sheet->SetActivePage(i) && sheet->GetActiveIndex() == i)
                whole("page " + std::to_string(i) + " " + round);
}

} // namespace screen_test
