// The test driver's steps for frames, views and the application: commands through the routing,
// menu items as the user sees them, prompts, accelerators, idle time and print previews.
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QKeySequence>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPrinter>
#include <QUrl>
#include <QtTest/QTest>
#include <cstdio>
#include <unistd.h>

#include "afx/CFile.h"
#include "gui/afxapp.h"
#include "gui/afximpl.h"
#include "gui/afxtestdriver.h"

using namespace afxgui;

namespace {

QMenu* MenuBarOf(CWnd* frame)
{
    auto* f = dynamic_cast<CFrameWnd*>(frame);
    return f ? reinterpret_cast<QMenu*>(f->GetMenuBar()) : nullptr;
}

// Opens the pop-up that holds the item as a user would (its items update), then finds the item
// again: the update may have replaced it (the recent-file list).
QMenu* OpenPopupOf(CWnd* frame, UINT id, QAction** action)
{
    QMenu* holder = FindMenuItem(MenuBarOf(frame), id, action);
    if (!holder)
        return nullptr;
    InitMenuPopup(holder);
    AfxPumpPostedMessages();
    return FindMenuItem(MenuBarOf(frame), id, action);
}

QString ItemText(QAction* item) { return item->menu() ? item->menu()->title() : item->text(); }

// An item's text in the resource, with or without the shortcut column after its tab.
QAction* ItemNamed(const QList<QAction*>& items, const CString& text)
{
    QString wanted = ToQt(text);
    for (QAction* item : items) {
        if (item->isSeparator() || !item->isVisible())
            continue;
        QString shown = ItemText(item);
        if (shown == wanted || shown.section(QLatin1Char('\t'), 0, 0) == wanted)
            return item;
    }
    return nullptr;
}

// The item's underlined letter as a key name ("F", "1"), empty when it has none.
QString MnemonicOf(QAction* item)
{
    QKeySequence mnemonic = QKeySequence::mnemonic(ItemText(item));
    return mnemonic.isEmpty() ? QString() : QKeySequence(mnemonic[0].key()).toString(QKeySequence::PortableText);
}

// The left button as the window system delivers it: while a pop-up menu is open, it takes the
// mouse (and hands on what falls on the menu bar or on the menu that opened it).
void UserMouse(bool press, QWidget* widget, QPoint pos)
{
    QCursor::setPos(widget->mapToGlobal(pos));   // a menu tells a click from a drag by the cursor
    QWidget* popup = QApplication::activePopupWidget();
    QWidget* target = popup ? popup : widget;
    QPoint at = target->mapFromGlobal(widget->mapToGlobal(pos));
    if (press)
        QTest::mousePress(target, Qt::LeftButton, Qt::NoModifier, at);
    else
        QTest::mouseRelease(target, Qt::LeftButton, Qt::NoModifier, at);
}

void CloseMenus()
{
    for (int guard = 0; guard < 16 && QApplication::activePopupWidget(); ++guard)
        QApplication::activePopupWidget()->close();
}

std::string PathText(const std::vector<CString>& path)
{
    std::string text;
    for (const CString& part : path)
        text += (text.empty() ? "" : " > ") + std::string(part.GetString());
    return text;
}

}   // namespace

void AfxTestDriver::ChooseMenu(CWnd* frame, std::initializer_list<const char*> path, AfxMenuInput input)
{
    ChooseMenu(frame, std::vector<CString>(path.begin(), path.end()), input);
}

void AfxTestDriver::ChooseMenu(CWnd* frame, const std::vector<CString>& path, AfxMenuInput input)
{
    const std::string where = PathText(path);
    auto* main = frame ? qobject_cast<QMainWindow*>(frame->GetWidget()) : nullptr;
    auto* bar = main ? qobject_cast<QMenuBar*>(main->menuWidget()) : nullptr;
    if (!bar || path.size() < 2) {
        Fail("no menu bar item " + where);
        return;
    }
    // The user's click or Alt goes to the frame's window, which becomes the active one.
    if (QApplication::activeWindow() != main) {
        main->activateWindow();
        QApplication::setActiveWindow(main);
    }
    QWidget* holder = bar;
    QList<QAction*> items = bar->actions();
    for (size_t level = 0; level < path.size(); ++level) {
        QAction* item = ItemNamed(items, path[level]);
        bool last = level + 1 == path.size();
        if (!item || last == (item->menu() != nullptr)) {
            CloseMenus();
            Fail((item ? "not a " + std::string(last ? "command" : "sub-menu") : std::string("no")) + " menu item " + where);
            return;
        }
        auto* menu = qobject_cast<QMenu*>(holder);
        if (input == AfxMenuInput::Mouse) {
            QRect place = menu ? menu->actionGeometry(item) : bar->actionGeometry(item);
            if (menu && !menu->rect().contains(place)) {
                // A menu taller than the screen scrolls: the user brings the item into view.
                menu->setActiveAction(item);
                place = menu->actionGeometry(item);
            }
            UserMouse(true, holder, place.center());
            UserMouse(false, holder, place.center());
            // A click on a sub-menu's item opens it once the pop-up delay has passed; the driver
            // does not wait for it.
            if (menu && item->menu() && !item->menu()->isVisible() && item->isEnabled())
                menu->setActiveAction(item);
        } else {
            QString letter = MnemonicOf(item);
            if (!menu) {
                if (letter.isEmpty()) {
                    Fail("the menu bar item of " + where + " has no underlined letter");
                    return;
                }
                KeyClick(("Alt+" + letter).toUtf8().constData());
            } else {
                // Greyed items take no letter: the letter of a greyed item chooses the usable
                // item that has it too.
                int sharing = 0;
                for (QAction* other : items)
                    sharing += !other->isSeparator() && other->isVisible() && other->isEnabled() && MnemonicOf(other) == letter;
                if (!letter.isEmpty() && sharing == (item->isEnabled() ? 1 : 0)) {
                    KeyClick(letter.toUtf8().constData());
                } else if (item->isEnabled()) {
                    // Several items share the letter, or it has none: the arrow keys go to the
                    // item without opening the sub-menus they pass.
                    for (int step = 0; step < (int)items.size() && menu->activeAction() != item; ++step)
                        KeyClick("Down");
                    if (menu->activeAction() == item)
                        KeyClick("Return");
                }
            }
        }
        if (!item->isEnabled()) {
            CloseMenus();
            Fail("disabled menu item " + where);
            return;
        }
        if (last)
            break;
        AfxPumpPostedMessages();
        RethrowPendingException();
        if (!item->menu()->isVisible()) {
            CloseMenus();
            Fail("the pop-up of " + where + " did not open");
            return;
        }
        holder = item->menu();
        items = item->menu()->actions();
    }
    if (QApplication::activePopupWidget()) {
        CloseMenus();
        Fail("the menus stayed open after " + where);
    }
    AfxPumpPostedMessages();
    RethrowPendingException();
}

void AfxPrintToPdf(QPrinter* printer, const CString& path)
{
    if (!printer)
        return;
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(ToQt(path));
}

void AfxTestDriver::SendCommand(CWnd* window, UINT id)
{
    if (!window || !window->GetSafeHwnd()) {
        Fail("command " + std::to_string(id) + " sent to no window");
        return;
    }
    window->SendMessage(WM_COMMAND, MAKEWPARAM(id, 0), 0);
    AfxPumpPostedMessages();
    RethrowPendingException();
}

AfxMenuItemState AfxTestDriver::MenuItem(CWnd* frame, UINT id)
{
    AfxMenuItemState state;
    QAction* action = nullptr;
    if (!OpenPopupOf(frame, id, &action) || !action)
        return state;
    RethrowPendingException();
    state.found = true;
    state.enabled = action->isEnabled();
    state.checked = action->isChecked();
    state.text = FromQt(action->text());
    return state;
}

std::vector<CString> AfxTestDriver::MenuTexts(CWnd* frame, UINT id)
{
    std::vector<CString> texts;
    QAction* action = nullptr;
    QMenu* popup = OpenPopupOf(frame, id, &action);
    RethrowPendingException();
    if (!popup) {
        Fail("the menu has no item " + std::to_string(id));
        return texts;
    }
    for (QAction* a : popup->actions())
        texts.push_back(a->isSeparator() ? CString() : FromQt(a->menu() ? a->menu()->title() : a->text()));
    return texts;
}

void AfxTestDriver::HoverMenuItem(CWnd* frame, UINT id)
{
    QAction* action = nullptr;
    if (!FindMenuItem(MenuBarOf(frame), id, &action) || !action) {
        Fail("the menu has no item " + std::to_string(id));
        return;
    }
    action->hover();
    AfxPumpPostedMessages();
    RethrowPendingException();
}

void AfxTestDriver::PressKeys(CWnd* frame, const char* keys)
{
    QWidget* w = frame ? frame->GetWidget() : nullptr;
    QKeySequence sequence(QString::fromUtf8(keys));
    for (QAction* a : w ? w->actions() : QList<QAction*>()) {
        if (a->shortcut() == sequence && a->isEnabled()) {
            a->trigger();
            AfxPumpPostedMessages();
            RethrowPendingException();
            return;
        }
    }
    Fail(std::string("no accelerator ") + keys);
}

void AfxTestDriver::Idle()
{
    if (CWinApp* app = AfxGetApp()) {
        for (LONG count = 0; app->OnIdle(count); ++count) {
        }
    }
    AfxPumpPostedMessages();
    RethrowPendingException();
}

void AfxTestDriver::DropFiles(CWnd* window, const std::vector<CString>& paths)
{
    QWidget* w = window ? window->GetWidget() : nullptr;
    if (!w || !w->acceptDrops()) {
        Fail("the window takes no dropped files");
        return;
    }
    QList<QUrl> urls;
    for (const CString& path : paths)
        urls.append(QUrl::fromLocalFile(ToQt(path)));
    DropUrls(w, urls, QPoint(0, 0));
    AfxPumpPostedMessages();
    RethrowPendingException();
}

AfxCommonDialogScript& AfxTestDriver::OnPrintPreview() { return AddCommon(AfxCommonDialogScript::Preview); }

void AfxTestDriver::RunPrintPreview(QPrinter* printer, const std::function<void(QPrinter*)>& render)
{
    AfxCommonDialogScript* s = NextCommon(AfxCommonDialogScript::Preview, "print preview");
    if (!s || s->m_cancel || !printer)
        return;
    CString path = s->m_path;
    bool scratch = path.IsEmpty();
    if (scratch)
        path.Format("%s/afx-preview-%d.pdf", AfxGetTempFolder().GetString(), (int)getpid());
    AfxPrintToPdf(printer, path);
    render(printer);
    if (scratch)
        std::remove(path.GetString());
}
