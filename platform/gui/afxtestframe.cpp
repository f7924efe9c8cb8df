// The test driver's steps for frames, views and the application: commands through the routing,
// menu items as the user sees them, prompts, accelerators, idle time and print previews.
#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QPrinter>
#include <QUrl>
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

}   // namespace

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
