// The scripted test driver: user actions on the Qt widgets, answers to boxes and common dialogs,
// and the fake clock's timers.
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QHelpEvent>
#include <QImage>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QSlider>
#include <QTabBar>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolTip>
#include <QWindow>
#include <QtTest/QTest>
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "afx/CFile.h"
#include "afx/afx_clock.h"
#include "afx/afx_text.h"
#include "gui/afxdlgs.h"
#include "gui/afxsheet.h"
#include "gui/afxtestdriver.h"
#include "gui/afxmenu.h"
#include "gui/afxwidgets.h"

using namespace afxgui;

namespace {

// The driver now installed: set by the constructor, cleared by the destructor, and read by the
// static message box and help handlers and the queued box answerer, which get no driver argument.
AfxTestDriver* g_driver = nullptr;

// A function-local static, so a handler set by SetFailureHandler outlives any single driver; while
// it is empty, Fail prints to stderr instead.
std::function<void(const std::string&)>& FailureHandler()
{
    static std::function<void(const std::string&)> handler;
    return handler;
}

// Names a window in failure messages: a sheet by its title, a dialog by its template id, anything
// else just as "window".
std::string Describe(CWnd* window)
{
    if (auto* sheet = dynamic_cast<CPropertySheet*>(window))
        return "sheet \"" + std::string(sheet->GetTitle().GetString()) + "\"";
    if (auto* dlg = dynamic_cast<CDialog*>(window))
        return "dialog " + std::to_string(dlg->m_nIDTemplate);
    return "window";
}

// A dialog whose window handle is gone also counts as ended; any other window never ends here, so
// RunSteps keeps running its steps.
bool HasEnded(CWnd* window)
{
    if (auto* sheet = dynamic_cast<CPropertySheet*>(window))
        return sheet->HasEnded();
    if (auto* dlg = dynamic_cast<CDialog*>(window))
        return dlg->HasEnded() || !dlg->GetSafeHwnd();
    return false;
}

// Only sheets and dialogs can be ended; any other window is left as it is.
void EndWindow(CWnd* window, int result)
{
    if (auto* sheet = dynamic_cast<CPropertySheet*>(window))
        sheet->EndDialog(result);
    else if (auto* dlg = dynamic_cast<CDialog*>(window))
        dlg->EndDialog(result);
}

// For a sheet, the ids of its own buttons and its tab control are looked up on the sheet; every
// other id is looked up on the active page only, so controls on pages not shown are not found.
// Null when the window or its handle is missing.
CWnd* FindControl(CWnd* window, UINT id)
{
    if (!window || !window->GetSafeHwnd())
        return nullptr;
    if (auto* sheet = dynamic_cast<CPropertySheet*>(window)) {
        for (UINT own : {(UINT)IDOK, (UINT)IDCANCEL, (UINT)ID_APPLY_NOW, (UINT)IDHELP, (UINT)ID_WIZBACK, (UINT)ID_WIZNEXT,
                         (UINT)ID_WIZFINISH, (UINT)AFX_IDC_TAB_CONTROL}) {
            if (own == id)
                return sheet->GetDlgItem((int)id);
        }
        CPropertyPage* page = sheet->GetActivePage();
        return page && page->GetSafeHwnd() ? page->GetDlgItem((int)id) : nullptr;
    }
    return window->GetDlgItem((int)id);
}

// The walk up parentWidget from the active window finds the window itself or a pop-up it owns;
// only when neither is active does the top-level window get activated, both through the window and
// through QApplication, so the change holds at once.
void Activate(CWnd* window)
{
    QWidget* w = window ? window->GetWidget() : nullptr;
    if (!w)
        return;
    QWidget* top = w->window();
    // The window or a pop-up it owns (a drop-down tree) keeps the activation it has.
    for (QWidget* active = QApplication::activeWindow(); active; active = active->parentWidget()) {
        if (active == top)
            return;
    }
    top->activateWindow();
    QApplication::setActiveWindow(top);
}

// The message goes through a fixed 512-byte buffer, so a longer one is cut. Positional conversions
// let a format name the string before the number, as the usable-control failures below do.
std::string Format(const char* fmt, UINT a, const char* b = "")
{
    char buf[512];
    std::snprintf(buf, sizeof(buf), fmt, a, b);
    return buf;
}

// Letters and digits have the same codes in both key sets, so an offset works, e.g. 'C' gives
// Key_A + 2; F1 to F12 likewise. Returns 0 for a key not listed, which the Key step reports as a
// failure.
int QtKeyOf(UINT vk)
{
    if (vk >= 'A' && vk <= 'Z')
        return Qt::Key_A + (int)(vk - 'A');
    if (vk >= '0' && vk <= '9')
        return Qt::Key_0 + (int)(vk - '0');
    if (vk >= VK_F1 && vk <= VK_F12)
        return Qt::Key_F1 + (int)(vk - VK_F1);
    switch (vk) {
    case VK_SPACE: return Qt::Key_Space;
    case VK_INSERT: return Qt::Key_Insert;
    case VK_DELETE: return Qt::Key_Delete;
    case VK_RETURN: return Qt::Key_Return;
    case VK_ESCAPE: return Qt::Key_Escape;
    case VK_TAB: return Qt::Key_Tab;
    case VK_BACK: return Qt::Key_Backspace;
    case VK_UP: return Qt::Key_Up;
    case VK_DOWN: return Qt::Key_Down;
    case VK_LEFT: return Qt::Key_Left;
    case VK_RIGHT: return Qt::Key_Right;
    case VK_HOME: return Qt::Key_Home;
    case VK_END: return Qt::Key_End;
    case VK_PRIOR: return Qt::Key_PageUp;
    case VK_NEXT: return Qt::Key_PageDown;
    default: return 0;
    }
}

// A key pressed and let go with its modifiers; a key that types a character carries it as its text.
void SendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QString text = QString())
{
    if (!target)
        return;
    // A space press carries " " as its text so a text widget types it; other keys keep the text
    // the caller gave, none by default.
    if (key == Qt::Key_Space && text.isEmpty())
        text = QStringLiteral(" ");
    // Both events go through sendEvent, so the widget has handled the press and the release before
    // SendKey returns.
    QKeyEvent press(QEvent::KeyPress, key, modifiers, text);
    QCoreApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers, text);
    QCoreApplication::sendEvent(target, &release);
}

// The widget that takes the mouse at a client point of a control (an item view's viewport, a
// header, the client area of a window that draws itself ...) and the point in its coordinates.
QWidget* MouseTarget(QWidget* control, QPoint client, QPoint* local)
{
    // childAt finds the child under the point; without one the surface itself takes the mouse. The
    // point is then mapped into the target's own coordinates for the events.
    QWidget* surface = ClientSurface(control);
    QWidget* child = surface->childAt(client);
    QWidget* target = child ? child : surface;
    *local = target->mapFrom(surface, client);
    return target;
}

// The mouse moved to a client point of a control: the widget under it, the point there.
QWidget* PointMouseAt(CWnd* control, int x, int y, QPoint* local)
{
    QWidget* target = MouseTarget(control->GetWidget(), QPoint(x, y), local);
    // The real cursor moves to the same global point, so code that reads QCursor::pos sees the
    // mouse where the events say it is.
    QCursor::setPos(target->mapToGlobal(*local));
    return target;
}

QMouseEvent MouseEvent(QEvent::Type type, QWidget* target, QPoint local, Qt::MouseButton button,
                       Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The global position is derived from the local one, so a handler reading either gets the same
    // place.
    return QMouseEvent(type, QPointF(local), QPointF(target->mapToGlobal(local)), button, buttons, modifiers);
}

// The left button goes down at a point of the widget, the mouse moves through the points and the
// button comes up at the last. The events a drag detection may take are posted before the button
// goes down and delivered after it, as a user's come in order.
void PressLeftButton(QWidget* target, QPoint at, const std::vector<QPoint>& moves, QPoint release,
                     Qt::KeyboardModifiers modifiers)
{
    // Moves and the release go into the queue before the press is sent directly. Whatever the
    // press handler leaves unread is then flushed in order, the moves before the release, so the
    // widget always sees press, moves, release. ClickAt passes no moves, so only the release is
    // queued.
    for (QPoint p : moves)
        QCoreApplication::postEvent(target, new QMouseEvent(MouseEvent(QEvent::MouseMove, target, p, Qt::NoButton,
                                                                       Qt::LeftButton, modifiers)));
    QCoreApplication::postEvent(target, new QMouseEvent(MouseEvent(QEvent::MouseButtonRelease, target, release,
                                                                   Qt::LeftButton, Qt::NoButton, modifiers)));
    QMouseEvent press = MouseEvent(QEvent::MouseButtonPress, target, at, Qt::LeftButton, Qt::LeftButton, modifiers);
    QCoreApplication::sendEvent(target, &press);
    QCoreApplication::sendPostedEvents(target, QEvent::MouseMove);
    QCoreApplication::sendPostedEvents(target, QEvent::MouseButtonRelease);
}

// The list control's click notifications, as ListView sends them for the mouse.
LRESULT SendRowActivate(ListView* view, UINT code, int row)
{
    // Zero-initialised, so a negative row gives iItem -1 with lParam 0 and no action point.
    NMITEMACTIVATE nm = {};
    nm.iItem = row;
    QTreeWidgetItem* item = row >= 0 ? view->topLevelItem(row) : nullptr;
    // lParam carries the value the program stored with the row under RoleItemData.
    nm.lParam = item ? (LPARAM)item->data(0, RoleItemData).toULongLong() : 0;
    if (item) {
        QRect r = view->visualItemRect(item);
        // The row's centre is mapped from the viewport into the list control's own coordinates,
        // the point a click there would report.
        QPoint p = view->viewport()->mapTo(view, r.center());
        nm.ptAction = {p.x(), p.y()};
    }
    // The parent's answer to the notification is passed back; RightClickRow uses it to see whether
    // the parent handled a right click.
    return SendNotify(view, &nm.hdr, code);
}

}   // namespace

// ---- the view

CWnd* AfxDialogView::Control(UINT id) const
{
    // Every query that names a control goes through here: a missing control becomes a failure
    // naming the window and returns null, which the callers turn into an empty or zero answer.
    CWnd* c = FindControl(m_window, id);
    if (!c)
        m_driver->Fail(Format("control %u not found in ", id) + Describe(m_window));
    return c;
}

// Unlike Control, a missing control is not a failure here, so a script can test whether a control
// is present.
bool AfxDialogView::HasControl(UINT id) const { return FindControl(m_window, id) != nullptr; }

CString AfxDialogView::Caption() const
{
    CString text;
    if (!m_window)
        return text;
    // The title bar's text, as the window system got it from Qt.
    if (QWidget* w = m_window->GetWidget(); w && w->windowHandle())
        return FromQt(w->windowHandle()->title());
    m_window->GetWindowText(text);
    return text;
}

CString AfxDialogView::Text(UINT id) const
{
    CString text;
    if (CWnd* c = Control(id))
        c->GetWindowText(text);
    return text;
}

bool AfxDialogView::IsEnabled(UINT id) const
{
    CWnd* c = Control(id);
    // A missing control reads as disabled, after Control has reported it.
    return c && c->IsWindowEnabled();
}

bool AfxDialogView::IsVisible(UINT id) const
{
    CWnd* c = Control(id);
    return c && c->IsWindowVisible();
}

int AfxDialogView::Checked(UINT id) const
{
    CWnd* c = Control(id);
    // The check state as the button answers BM_GETCHECK; 0 for a missing control.
    return c ? (int)c->SendMessage(BM_GETCHECK) : 0;
}

std::vector<CString> AfxDialogView::Items(UINT id) const
{
    std::vector<CString> out;
    CWnd* c = Control(id);
    QWidget* w = c ? c->GetWidget() : nullptr;
    // Only combo boxes and list boxes yield items; any other kind gives an empty vector without a
    // failure.
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        for (int i = 0; i < combo->count(); ++i)
            out.push_back(FromQt(combo->itemText(i)));
    } else if (auto* list = qobject_cast<QListWidget*>(w)) {
        for (int i = 0; i < list->count(); ++i)
            out.push_back(FromQt(list->item(i)->text()));
    }
    return out;
}

int AfxDialogView::Selection(UINT id) const
{
    CWnd* c = Control(id);
    QWidget* w = c ? c->GetWidget() : nullptr;
    // Combo and list boxes answer through their own selection messages, a list control with its
    // first selected row, a tab control with its current tab; any other kind gives -1.
    if (qobject_cast<QComboBox*>(w))
        return (int)c->SendMessage(CB_GETCURSEL);
    if (qobject_cast<QListWidget*>(w))
        return (int)c->SendMessage(LB_GETCURSEL);
    if (auto* list = dynamic_cast<CListCtrl*>(c))
        return list->GetNextItem(-1, LVNI_SELECTED);
    if (auto* tabs = dynamic_cast<CTabCtrl*>(c))
        return tabs->GetCurSel();
    return -1;
}

int AfxDialogView::RowCount(UINT id) const
{
    auto* list = dynamic_cast<CListCtrl*>(Control(id));
    return list ? list->GetItemCount() : 0;
}

CString AfxDialogView::RowText(UINT id, int row, int column) const
{
    auto* list = dynamic_cast<CListCtrl*>(Control(id));
    return list ? list->GetItemText(row, column) : CString();
}

std::vector<CString> AfxDialogView::Row(UINT id, int row) const
{
    std::vector<CString> out;
    auto* list = dynamic_cast<CListCtrl*>(Control(id));
    if (!list)
        return out;
    CHeaderCtrl* header = list->GetHeaderCtrl();
    // The column count comes from the header; a list without a header is read as one column.
    int columns = header ? header->GetItemCount() : 1;
    for (int c = 0; c < columns; ++c)
        out.push_back(list->GetItemText(row, c));
    return out;
}

std::vector<int> AfxDialogView::SelectedRows(UINT id) const
{
    std::vector<int> out;
    auto* list = dynamic_cast<CListCtrl*>(Control(id));
    // GetNextItem from -1 finds the first selected row, then each next one after i, until it
    // answers -1.
    for (int i = list ? list->GetNextItem(-1, LVNI_SELECTED) : -1; i >= 0; i = list->GetNextItem(i, LVNI_SELECTED))
        out.push_back(i);
    return out;
}

std::vector<CString> AfxDialogView::Columns(UINT id) const
{
    std::vector<CString> out;
    auto* list = dynamic_cast<CListCtrl*>(Control(id));
    if (!list || !list->GetHeaderCtrl())
        return out;
    for (int c = 0; c < list->GetHeaderCtrl()->GetItemCount(); ++c) {
        // Each column's text is read into a zeroed 256-byte buffer capped by cchTextMax, so a
        // column that gives no text yields an empty string.
        char text[256] = {0};
        LVCOLUMN col = {};
        col.mask = LVCF_TEXT;
        col.pszText = text;
        col.cchTextMax = (int)sizeof(text);
        list->GetColumn(c, &col);
        out.emplace_back(text);
    }
    return out;
}

std::vector<CString> AfxDialogView::TabTexts(UINT id) const
{
    std::vector<CString> out;
    CWnd* c = Control(id);
    // Only a QTabBar widget yields texts; any other kind gives an empty vector.
    if (auto* tabs = qobject_cast<QTabBar*>(c ? c->GetWidget() : nullptr)) {
        for (int i = 0; i < tabs->count(); ++i)
            out.push_back(FromQt(tabs->tabText(i)));
    }
    return out;
}

int AfxDialogView::ActivePage() const
{
    auto* sheet = dynamic_cast<CPropertySheet*>(m_window);
    // -1 when the view's window is not a property sheet.
    return sheet ? sheet->GetActiveIndex() : -1;
}

COLORREF AfxDialogView::TextColor(UINT id) const
{
    CWnd* c = Control(id);
    CWnd* parent = c ? c->GetParent() : nullptr;
    if (!parent)
        return 0;
    // The DC starts with the control's palette text colour, the parent's WM_CTLCOLORSTATIC handler
    // may change it with SetTextColor, and whatever the DC then holds is returned. A parent that
    // ignores the message therefore yields the palette colour; a missing control or parent yields
    // 0.
    CDC dc;
    dc.SetTextColor(AfxColorFromQt(c->GetWidget()->palette().color(QPalette::WindowText)));
    parent->SendMessage(WM_CTLCOLORSTATIC, (WPARAM)&dc, (LPARAM)c->m_hWnd);
    return dc.GetTextColor();
}

std::vector<CString> AfxDialogView::TreeItems(UINT id) const
{
    auto* tree = dynamic_cast<CTreeCtrl*>(Control(id));
    return tree ? AfxTreeItemTexts(tree) : std::vector<CString>();
}

std::vector<CString> AfxTreeItemTexts(CTreeCtrl* tree)
{
    std::vector<CString> out;
    // A depth-first walk: each item, then its children one level deeper, then its next sibling.
    // Each line is indented two spaces per level, e.g. a grandchild's text starts with four
    // spaces.
    std::function<void(HTREEITEM, int)> walk = [&](HTREEITEM item, int depth) {
        for (; item; item = tree->GetNextSiblingItem(item)) {
            out.push_back(CString(' ', depth * 2) + tree->GetItemText(item));
            walk(tree->GetChildItem(item), depth + 1);
        }
    };
    walk(tree->GetRootItem(), 0);
    return out;
}

CString AfxDialogView::ToolTip(UINT id, int x, int y) const
{
    CWnd* c = Control(id);
    if (!c || !c->GetWidget())
        return CString();
    // Qt hides a tip only after a while: the one shown before goes at once.
    auto hideTip = [] {
        // Qt's tip is a top-level label found by this object name, so the tips are found without
        // any reference to them.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("qtooltip_label"))
                w->hide();
    };
    // The tip is hidden before the request, so one still up from an earlier call is not read as
    // this answer, and after it, so none is left for the next.
    hideTip();
    QPoint local;
    QWidget* target = MouseTarget(c->GetWidget(), QPoint(x, y), &local);
    // The text is read right after the event returns, so only a tip shown while the event was
    // handled counts; an empty string means no tip.
    QHelpEvent e(QEvent::ToolTip, local, target->mapToGlobal(local));
    QCoreApplication::sendEvent(target, &e);
    CString text;
    if (QToolTip::isVisible())
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == QLatin1String("qtooltip_label") && w->isVisible())
                text = AfxShownText(qobject_cast<QLabel*>(w));
    hideTip();
    return text;
}

CString AfxShownText(const QLabel* label)
{
    if (!label)
        return CString();
    const QString text = label->text();
    // The same choice QLabel makes: RichText, or AutoText when Qt::mightBeRichText finds markup.
    // Rich text gives its plain text, e.g. "<b>Save</b> now" gives "Save now".
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(text));
    return FromQt(rich ? QTextDocumentFragment::fromHtml(text).toPlainText() : text);
}

QImage AfxDialogView::Render() const { return AfxRenderWindow(m_window); }

QImage AfxRenderWindow(CWnd* pWnd)
{
    QWidget* w = pWnd ? pWnd->GetWidget() : nullptr;
    if (!w)
        return QImage();
    // A window takes the size its layout asks for as it would show, within its screen's work
    // area; a child (a view) keeps the size its frame gave.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    if (w->isWindow() && w->layout()) {
        afxgui::FitToWorkArea(w, true);
    } else if (w->isWindow()) {
        w->adjustSize();
    }
    // grab paints the widget into a pixmap, which is returned as an image.
    return w->grab().toImage();
}

// ---- script steps

namespace {

// The control a user can act on: present, shown and enabled.
CWnd* Usable(AfxDialogView& v, AfxTestDriver* driver, UINT id, const char* action)
{
    // Control has already reported a missing control; hidden and disabled controls get their own
    // failures, and each case returns null so the step stops.
    CWnd* c = v.Control(id);
    if (!c)
        return nullptr;
    if (!c->IsWindowVisible()) {
        // The positional format puts the action before the id, e.g. id 5 and "click" give "cannot
        // click control 5: it is hidden".
        driver->Fail(Format("cannot %2$s control %1$u: it is hidden", id, action));
        return nullptr;
    }
    if (!c->IsWindowEnabled()) {
        driver->Fail(Format("cannot %2$s control %1$u: it is disabled", id, action));
        return nullptr;
    }
    return c;
}

// The usable control as the widget kind a step needs; a control of another kind fails the script.
template <class Widget>
Widget* UsableAs(AfxDialogView& v, AfxTestDriver* driver, UINT id, const char* action, const char* kind)
{
    CWnd* c = Usable(v, driver, id, action);
    if (!c)
        return nullptr;
    // A control of the wrong kind gives null after its failure; callers just stop the step.
    auto* widget = dynamic_cast<Widget*>(c->GetWidget());
    if (!widget)
        driver->Fail(Format("control %u is not %s", id, kind));
    return widget;
}

// The dialog is activated first so the focus lands in the active window. SetFocus is called only
// for a widget that takes focus and lacks it, so a control that already has the focus does not
// lose and regain it.
void UserFocus(AfxDialogView& v, CWnd* c)
{
    Activate(v.Window());
    QWidget* w = c->GetWidget();
    if (w && w->focusPolicy() != Qt::NoFocus && QApplication::focusWidget() != w)
        c->SetFocus();
}

// The usable control, given the focus as a user's click or key would.
CWnd* Focused(AfxDialogView& v, AfxTestDriver* driver, UINT id, const char* action)
{
    CWnd* c = Usable(v, driver, id, action);
    if (c)
        UserFocus(v, c);
    return c;
}

// The usable control, given the focus as a click on it would: a tab row takes it only when
// clicks give it (Qt's rows take it from the keyboard alone), so a field left for a tab is not
// left by the click.
CWnd* ClickFocused(AfxDialogView& v, AfxTestDriver* driver, UINT id, const char* action)
{
    CWnd* c = Usable(v, driver, id, action);
    QWidget* w = c ? c->GetWidget() : nullptr;
    // Every control other than a tab bar gets the focus; a tab bar gets it only when its policy
    // includes ClickFocus.
    if (w && (!qobject_cast<QTabBar*>(w) || (w->focusPolicy() & Qt::ClickFocus)))
        UserFocus(v, c);
    return c;
}

void SelectComboIndex(ComboBox* combo, int index)
{
    {
        // The index is set inside the ProgramChange scope; activated, which Qt emits only for a
        // user's choice, is emitted after the scope ends with the chosen index.
        ProgramChange change(combo);
        combo->setCurrentIndex(index);
    }
    emit combo->activated(index);
}

void SelectListBoxRow(ListWidget* list, int row)
{
    {
        ProgramChange change(list);
        // The current row moves with NoUpdate, so the selection is untouched inside the scope; the
        // selection then changes by itself through the selection model, outside it.
        list->setCurrentRow(row, QItemSelectionModel::NoUpdate);
    }
    list->selectionModel()->select(list->model()->index(row, 0), QItemSelectionModel::ClearAndSelect);
}

void ClickListRow(ListView* view, int row)
{
    {
        // The current index and row selection change inside the UserInput scope; NM_CLICK goes to
        // the parent only after the scope ends.
        UserInput input(view);
        QModelIndex index = view->model()->index(row, 0);
        view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    }
    SendRowActivate(view, NM_CLICK, row);
}

// An item's text may hold a "/" itself: each level takes the first child whose text is one or
// more of the path's parts joined again, and the rest of the path must then be found below it.
QTreeWidgetItem* FindTreeItemBelow(QTreeWidget* tree, QTreeWidgetItem* parent, const QStringList& parts, int first)
{
    // All parts are used up, so the item reached is the match. Example: for "a/b/c" with a top
    // item named "a/b", the loop tries "a", then "a/b", which matches, and "c" is looked for below
    // it; if that fails, longer joins and later siblings are tried.
    if (first >= parts.size())
        return parent;
    const int count = parent ? parent->childCount() : tree->topLevelItemCount();
    for (int i = 0; i < count; ++i) {
        QTreeWidgetItem* item = parent ? parent->child(i) : tree->topLevelItem(i);
        const QString text = item->data(0, Qt::DisplayRole).toString();
        QString joined;
        for (int last = first; last < parts.size(); ++last) {
            joined += (last > first ? QStringLiteral("/") : QString()) + parts[last];
            if (text != joined)
                continue;
            if (QTreeWidgetItem* found = FindTreeItemBelow(tree, item, parts, last + 1))
                return found;
        }
    }
    return nullptr;
}

QTreeWidgetItem* FindTreeItem(QTreeWidget* tree, const QString& path)
{
    // A null parent means the search starts at the tree's top-level items.
    return FindTreeItemBelow(tree, nullptr, path.split(QLatin1Char('/')), 0);
}

}   // namespace

AfxDialogScript& AfxDialogScript::Add(const std::string& what, Step step)
{
    // A script from Act runs each step at once on its window, with the same activate, pump and
    // rethrow as RunSteps; a queued script keeps the step with its name until RunModal runs it.
    if (m_immediate) {
        AfxDialogView view(m_driver, m_immediate);
        Activate(m_immediate);
        step(view);
        AfxPumpPostedMessages();
        RethrowPendingException();
        return *this;
    }
    m_steps.emplace_back(what, std::move(step));
    return *this;
}

AfxDialogScript& AfxDialogScript::SetText(UINT id, const char* text)
{
    AfxTestDriver* d = m_driver;
    // The text is copied into the step, so a queued step does not rely on the caller's pointer
    // staying valid.
    std::string t = text ? text : "";
    return Add("SetText", [d, id, t](AfxDialogView& v) {
        CWnd* c = Focused(v, d, id, "type into");
        if (!c)
            return;
        QWidget* w = c->GetWidget();
        QString q = QString::fromStdString(t);
        if (auto* line = qobject_cast<QLineEdit*>(w)) {
            if (line->isReadOnly()) {
                d->Fail(Format("cannot type into control %u: it is read-only", id));
                return;
            }
            {
                // The text is set inside ProgramChange, then textEdited, which Qt emits only for a
                // user's edit, is emitted as typing would.
                ProgramChange change(line);
                line->setText(q);
            }
            // The signal carries line->text() rather than q, so it holds what the edit kept after
            // any length limit or validator.
            emit line->textEdited(line->text());
        } else if (auto* multi = qobject_cast<QPlainTextEdit*>(w)) {
            if (multi->isReadOnly()) {
                d->Fail(Format("cannot type into control %u: it is read-only", id));
                return;
            }
            // Windows line breaks become "\n" before the plain text edit takes the text.
            multi->setPlainText(q.replace(QLatin1String("\r\n"), QLatin1String("\n")));
        } else if (auto* combo = dynamic_cast<ComboBox*>(w); combo && combo->lineEdit()) {
            {
                ProgramChange change(combo);
                combo->setEditText(q);
            }
            emit combo->lineEdit()->textEdited(q);
        } else {
            d->Fail(Format("control %u takes no typed text", id));
        }
    });
}

AfxDialogScript& AfxDialogScript::Click(UINT id)
{
    AfxTestDriver* d = m_driver;
    return Add("Click", [d, id](AfxDialogView& v) {
        CWnd* c = Focused(v, d, id, "click");
        if (!c)
            return;
        QWidget* w = c->GetWidget();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) {
            // The button is clicked only when PressKeptFocus holds; otherwise the step ends
            // without a click and without a failure.
            if (PressKeptFocus(b))
                b->click();
        } else if (auto* l = dynamic_cast<Label*>(w)) {
            AfxWndInfo* info = InfoOf(l);
            // A static control sends STN_CLICKED only with SS_NOTIFY in its style; without it the
            // click does nothing and is not a failure.
            if (info && (info->style & SS_NOTIFY))
                SendCommandNotify(l, STN_CLICKED);
        } else {
            d->Fail(Format("control %u is not a button", id));
        }
    });
}

AfxDialogScript& AfxDialogScript::Check(UINT id, int state)
{
    AfxTestDriver* d = m_driver;
    return Add("Check", [d, id, state](AfxDialogView& v) {
        CWnd* c = Usable(v, d, id, "check");
        auto* b = c ? qobject_cast<QAbstractButton*>(c->GetWidget()) : nullptr;
        // A missing, hidden or disabled control has already failed in Usable, so only a control
        // that is there but not checkable gets this failure.
        if (!b || !b->isCheckable()) {
            if (c)
                d->Fail(Format("control %u is not a check box or radio button", id));
            return;
        }
        UserFocus(v, c);
        // At most three clicks, enough to pass through every state of a three-state box, stop as
        // soon as BM_GETCHECK matches; a button whose click cannot reach the state, such as a
        // checked radio button asked for unchecked, fails below.
        for (int clicks = 0; clicks < 3 && c->SendMessage(BM_GETCHECK) != state; ++clicks)
            b->click();
        if (c->SendMessage(BM_GETCHECK) != state)
            d->Fail(Format("control %u does not take that check state", id));
    });
}

AfxDialogScript& AfxDialogScript::SelectIndex(UINT id, int index)
{
    AfxTestDriver* d = m_driver;
    return Add("SelectIndex", [d, id, index](AfxDialogView& v) {
        CWnd* c = ClickFocused(v, d, id, "select in");
        if (!c)
            return;
        QWidget* w = c->GetWidget();
        // Each kind takes the index only within its range; an out-of-range index or an unhandled
        // kind falls to the failure, with the index turned to text for the %s.
        if (auto* combo = dynamic_cast<ComboBox*>(w); combo && index >= 0 && index < combo->count())
            SelectComboIndex(combo, index);
        else if (auto* list = dynamic_cast<ListWidget*>(w); list && index >= 0 && index < list->count())
            SelectListBoxRow(list, index);
        else if (auto* view = dynamic_cast<ListView*>(w); view && index >= 0 && index < view->topLevelItemCount())
            ClickListRow(view, index);
        else if (auto* tabs = qobject_cast<QTabBar*>(w); tabs && index >= 0 && index < tabs->count())
            tabs->setCurrentIndex(index);
        else
            d->Fail(Format("control %u has no item %s", id, std::to_string(index).c_str()));
    });
}

AfxDialogScript& AfxDialogScript::Select(UINT id, const char* text)
{
    AfxTestDriver* d = m_driver;
    QString wanted = QString::fromUtf8(text ? text : "");
    return Add("Select", [d, id, wanted](AfxDialogView& v) {
        CWnd* c = ClickFocused(v, d, id, "select in");
        if (!c)
            return;
        QWidget* w = c->GetWidget();
        int index = -1;
        if (auto* combo = dynamic_cast<ComboBox*>(w)) {
            // Combo boxes match with MatchFixedString, ignoring case; list boxes also ignore case,
            // list controls compare the first column exactly, tabs compare with mnemonics
            // stripped, and a tree takes a "/" path.
            index = combo->findText(wanted, Qt::MatchFixedString);
            if (index >= 0)
                SelectComboIndex(combo, index);
        } else if (auto* list = dynamic_cast<ListWidget*>(w)) {
            for (int i = 0; i < list->count() && index < 0; ++i)
                if (list->item(i)->text().compare(wanted, Qt::CaseInsensitive) == 0)
                    index = i;
            if (index >= 0)
                SelectListBoxRow(list, index);
        } else if (auto* view = dynamic_cast<ListView*>(w)) {
            for (int i = 0; i < view->topLevelItemCount() && index < 0; ++i)
                if (view->topLevelItem(i)->data(0, Qt::DisplayRole).toString() == wanted)
                    index = i;
            if (index >= 0)
                ClickListRow(view, index);
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count() && index < 0; ++i)
                if (StripMnemonics(tabs->tabText(i)) == StripMnemonics(wanted))
                    index = i;
            if (index >= 0)
                tabs->setCurrentIndex(index);
        } else if (auto* tree = dynamic_cast<TreeView*>(w)) {
            if (QTreeWidgetItem* item = FindTreeItem(tree, wanted)) {
                // Index 0 only marks the tree item as found for the check below; the tree has no
                // flat index.
                index = 0;
                tree->setCurrentItem(item);
            }
        }
        if (index < 0)
            d->Fail(Format("control %u has no item \"%s\"", id, wanted.toUtf8().constData()));
    });
}

AfxDialogScript& AfxDialogScript::SelectData(UINT id, DWORD_PTR data)
{
    AfxTestDriver* d = m_driver;
    return Add("SelectData", [d, id, data](AfxDialogView& v) {
        CWnd* c = Focused(v, d, id, "select in");
        if (!c)
            return;
        QWidget* w = c->GetWidget();
        int index = -1;
        if (auto* combo = dynamic_cast<ComboBox*>(w)) {
            // The data is stored under RoleItemData as an unsigned 64-bit value, so it is wrapped
            // the same way for findData and compared with toULongLong for list boxes and list
            // controls.
            index = combo->findData(QVariant::fromValue<qulonglong>(data), RoleItemData);
            if (index >= 0)
                SelectComboIndex(combo, index);
        } else if (auto* list = dynamic_cast<ListWidget*>(w)) {
            for (int i = 0; i < list->count() && index < 0; ++i)
                if (list->item(i)->data(RoleItemData).toULongLong() == data)
                    index = i;
            if (index >= 0)
                SelectListBoxRow(list, index);
        } else if (auto* view = dynamic_cast<ListView*>(w)) {
            for (int i = 0; i < view->topLevelItemCount() && index < 0; ++i)
                if (view->topLevelItem(i)->data(0, RoleItemData).toULongLong() == data)
                    index = i;
            if (index >= 0)
                ClickListRow(view, index);
        }
        if (index < 0)
            d->Fail(Format("control %u has no item with that data", id));
    });
}

// A usable list control with the row in range, focused; null with a failure otherwise, or null
// without one when PressKeptFocus says the press chose no row.
static ListView* ListControl(AfxDialogView& v, AfxTestDriver* d, UINT id, int row, const char* action)
{
    CWnd* c = Usable(v, d, id, action);
    auto* view = c ? dynamic_cast<ListView*>(c->GetWidget()) : nullptr;
    if (c && !view)
        d->Fail(Format("control %u is not a list control", id));
    // A row outside 0 to the row count fails, e.g. row 3 in a three-row list.
    if (view && (row < 0 || row >= view->topLevelItemCount())) {
        d->Fail(Format("list control %u has no row %s", id, std::to_string(row).c_str()));
        return nullptr;
    }
    if (!view)
        return nullptr;
    UserFocus(v, c);
    // As the window system's press: no row is chosen when the control that was left took the
    // focus back.
    return PressKeptFocus(view) ? view : nullptr;
}

AfxDialogScript& AfxDialogScript::ClickRow(UINT id, int row)
{
    AfxTestDriver* d = m_driver;
    return Add("ClickRow", [d, id, row](AfxDialogView& v) {
        // The row is clicked only when ListControl accepted the control and the row.
        if (ListView* view = ListControl(v, d, id, row, "click a row of"))
            ClickListRow(view, row);
    });
}

AfxDialogScript& AfxDialogScript::DoubleClickRow(UINT id, int row)
{
    AfxTestDriver* d = m_driver;
    return Add("DoubleClickRow", [d, id, row](AfxDialogView& v) {
        // A list box takes the double click as a selection followed by itemDoubleClicked; every
        // other control goes through ListControl, where a list control gets NM_CLICK and then
        // NM_DBLCLK.
        CWnd* c = v.Control(id);
        if (auto* list = c ? dynamic_cast<ListWidget*>(c->GetWidget()) : nullptr) {
            if (row < 0 || row >= list->count()) {
                d->Fail(Format("control %u has no row %s", id, std::to_string(row).c_str()));
                return;
            }
            SelectListBoxRow(list, row);
            emit list->itemDoubleClicked(list->item(row));
            return;
        }
        if (ListView* view = ListControl(v, d, id, row, "double-click a row of")) {
            ClickListRow(view, row);
            SendRowActivate(view, NM_DBLCLK, row);
        }
    });
}

AfxDialogScript& AfxDialogScript::RightClickRow(UINT id, int row, UINT menuCommand)
{
    AfxTestDriver* d = m_driver;
    return Add("RightClickRow", [d, id, row, menuCommand](AfxDialogView& v) {
        ListView* view = ListControl(v, d, id, row, "right-click a row of");
        if (!view)
            return;
        // The menu answer is queued before the click, so when the right-click handling pops up a
        // menu, RunPopupMenu finds it; with 0 no menu is expected.
        if (menuCommand)
            d->OnPopupMenu(menuCommand);
        {
            // The row becomes current and solely selected inside UserInput before NM_RCLICK, as a
            // right button press selects it.
            UserInput input(view);
            QModelIndex index = view->model()->index(row, 0);
            view->selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
        }
        if (SendRowActivate(view, NM_RCLICK, row) != 0)
            return;   // the parent handled the click itself
        QTreeWidgetItem* item = view->topLevelItem(row);
        QPoint p = view->viewport()->mapToGlobal(view->visualItemRect(item).center());
        // With NM_RCLICK left unhandled, WM_CONTEXTMENU follows at the row's centre in screen
        // coordinates, each packed as a signed 16-bit value into lParam.
        SendWindowMessage(view, WM_CONTEXTMENU, (WPARAM)HandleOf(view), MAKELPARAM((WORD)(short)p.x(), (WORD)(short)p.y()));
    });
}

AfxDialogScript& AfxDialogScript::CheckRow(UINT id, int row, bool checked)
{
    AfxTestDriver* d = m_driver;
    return Add("CheckRow", [d, id, row, checked](AfxDialogView& v) {
        CWnd* c = Focused(v, d, id, "tick a row of");
        if (!c)
            return;
        QWidget* w = c->GetWidget();
        Qt::CheckState state = checked ? Qt::Checked : Qt::Unchecked;
        // A list control needs checkBoxes on and a row in range; a list box row takes the check
        // state directly; anything else fails.
        if (auto* view = dynamic_cast<ListView*>(w); view && view->checkBoxes && row >= 0 && row < view->topLevelItemCount())
            view->topLevelItem(row)->setCheckState(0, state);
        else if (auto* list = dynamic_cast<ListWidget*>(w); list && row >= 0 && row < list->count())
            list->item(row)->setCheckState(state);
        else
            d->Fail(Format("control %u has no check box in row %s", id, std::to_string(row).c_str()));
    });
}

// The usable list control that has the column; null (and a failure) otherwise.
static ListView* ListColumn(AfxDialogView& v, AfxTestDriver* d, UINT id, int column, const char* action)
{
    CWnd* c = Usable(v, d, id, action);
    auto* view = c ? dynamic_cast<ListView*>(c->GetWidget()) : nullptr;
    // The column must lie within columnCount, e.g. column 2 fails on a two-column list.
    if (!view || column < 0 || column >= view->columnCount()) {
        d->Fail(Format("control %u has no column %s", id, std::to_string(column).c_str()));
        return nullptr;
    }
    return view;
}

AfxDialogScript& AfxDialogScript::HeaderClick(UINT id, int column)
{
    AfxTestDriver* d = m_driver;
    return Add("HeaderClick", [d, id, column](AfxDialogView& v) {
        ListView* view = ListColumn(v, d, id, column, "click the header of");
        if (!view)
            return;
        NMHEADER nm = {};
        nm.iItem = column;
        // iButton 0 is the left button in HDN_ITEMCLICK's convention.
        nm.iButton = 0;
        SendNotify(view->header(), &nm.hdr, HDN_ITEMCLICK);
    });
}

AfxDialogScript& AfxDialogScript::ResizeColumn(UINT id, int column, int width)
{
    AfxTestDriver* d = m_driver;
    return Add("ResizeColumn", [d, id, column, width](AfxDialogView& v) {
        ListView* view = ListColumn(v, d, id, column, "resize a column of");
        if (!view)
            return;
        // The header asks its list (HDN_ITEMCHANGING) while the divider moves, then ends the drag.
        QHeaderView* header = view->header();
        // The section takes the width directly; only HDN_ENDTRACK, with the column in iItem, is
        // then sent through the header.
        header->resizeSection(column, width);
        NMHEADER nm = {};
        nm.iItem = column;
        SendNotify(header, &nm.hdr, HDN_ENDTRACK);
    });
}

AfxDialogScript& AfxDialogScript::MoveMouse(UINT id, int x, int y)
{
    AfxTestDriver* d = m_driver;
    return Add("MoveMouse", [d, id, x, y](AfxDialogView& v) {
        CWnd* c = v.Control(id);
        // Only visibility is checked: a disabled control still gets the move, and no focus
        // changes.
        if (!c || !c->IsWindowVisible()) {
            if (c)
                d->Fail(Format("cannot move the mouse to control %u: it is hidden", id));
            return;
        }
        QPoint local;
        QWidget* target = PointMouseAt(c, x, y, &local);
        QMouseEvent move = MouseEvent(QEvent::MouseMove, target, local, Qt::NoButton, Qt::NoButton);
        QCoreApplication::sendEvent(target, &move);
    });
}

AfxDialogScript& AfxDialogScript::ClickAt(UINT id, int x, int y, UINT keys)
{
    AfxTestDriver* d = m_driver;
    return Add("ClickAt", [d, id, x, y, keys](AfxDialogView& v) {
        CWnd* c = Focused(v, d, id, "click");
        if (!c)
            return;
        Qt::KeyboardModifiers modifiers = Qt::NoModifier;
        // MK_SHIFT and MK_CONTROL become Qt's modifiers; other bits of keys are ignored.
        if (keys & MK_SHIFT)
            modifiers |= Qt::ShiftModifier;
        if (keys & MK_CONTROL)
            modifiers |= Qt::ControlModifier;
        QPoint local;
        QWidget* target = PointMouseAt(c, x, y, &local);
        // Press and release at the same point, with no moves in between.
        PressLeftButton(target, local, {}, local, modifiers);
    });
}

AfxDialogScript& AfxDialogScript::DragMouse(UINT id, int fromX, int fromY, int toX, int toY)
{
    AfxTestDriver* d = m_driver;
    return Add("DragMouse", [d, id, fromX, fromY, toX, toY](AfxDialogView& v) {
        CWnd* c = Focused(v, d, id, "drag in");
        if (!c)
            return;
        QPoint start;
        QWidget* target = PointMouseAt(c, fromX, fromY, &start);
        // The end is given in the control's client coordinates and mapped into the coordinates of
        // the widget found under the start, which takes every event of the drag.
        QPoint end = target->mapFrom(ClientSurface(c->GetWidget()), QPoint(toX, toY));
        // The first move leaves the drag distance (a drag detection takes it), the second arrives.
        PressLeftButton(target, start, {end, end}, end, Qt::NoModifier);
        // The cursor is left at the end point after the release.
        QCursor::setPos(target->mapToGlobal(end));
    });
}

AfxDialogScript& AfxDialogScript::Key(UINT id, UINT vk)
{
    AfxTestDriver* d = m_driver;
    return Add("Key", [d, id, vk](AfxDialogView& v) {
        CWnd* c = Focused(v, d, id, "press a key in");
        if (!c)
            return;
        // QtKeyOf gives 0 for a key it does not map, which fails the step.
        int key = QtKeyOf(vk);
        if (!key) {
            d->Fail(Format("key %u is not known to the driver", vk));
            return;
        }
        SendKey(c->GetWidget(), key);
    });
}

AfxDialogScript& AfxDialogScript::Keys(UINT id, const char* keys)
{
    AfxTestDriver* d = m_driver;
    // The names are parsed when the step is added: "Ctrl+A, Del" splits on ", " into parts, each
    // of which must parse as exactly one combination. A part that does not clears known, while the
    // parts that parsed are still kept.
    std::vector<QKeyCombination> combinations;
    bool known = true;
    for (const QString& part : QString::fromUtf8(keys ? keys : "").split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        QKeySequence sequence = QKeySequence::fromString(part, QKeySequence::PortableText);
        known = known && sequence.count() == 1;
        if (sequence.count() == 1)
            combinations.push_back(sequence[0]);
    }
    return Add("Keys", [d, id, combinations, known](AfxDialogView& v) {
        CWnd* c = Focused(v, d, id, "press keys in");
        if (!c)
            return;
        // An unknown part or an empty list fails, then whatever combinations were parsed are still
        // sent in order.
        if (!known || combinations.empty())
            d->Fail(Format("control %u: the keys are not known to the driver", id));
        for (QKeyCombination key : combinations)
            SendKey(c->GetWidget(), key.key(), key.keyboardModifiers());
    });
}

// The key that types a character: Backspace, Tab, Enter and Escape for their control characters;
// Qt's keys of the other ASCII characters are their upper-case codes.
static int TypedKey(QChar ch)
{
    switch (ch.unicode()) {
    case '\b': return Qt::Key_Backspace;
    case '\t': return Qt::Key_Tab;
    case '\r': return Qt::Key_Return;
    case 0x1B: return Qt::Key_Escape;
    default: break;
    }
    // A letter's key is its upper-case code, so 'a' and 'A' give the same key; a character outside
    // printable ASCII gives Key_unknown, still sent with its text.
    QChar upper = ch.toUpper();
    return upper.unicode() >= 0x20 && upper.unicode() < 0x7F ? upper.unicode() : Qt::Key_unknown;
}

AfxDialogScript& AfxDialogScript::Type(UINT id, const char* text)
{
    AfxTestDriver* d = m_driver;
    QString typed = QString::fromUtf8(text ? text : "");
    return Add("Type", [d, id, typed](AfxDialogView& v) {
        CWnd* c = Focused(v, d, id, "type into");
        if (!c)
            return;
        // The keys go to the part of the control that has the focus (a combo box's edit ...).
        QWidget* control = c->GetWidget();
        QWidget* focus = QApplication::focusWidget();
        // The focus widget gets the keys when it is the control or inside it; otherwise the
        // control itself does.
        QWidget* target = focus && (focus == control || control->isAncestorOf(focus)) ? focus : control;
        for (QChar ch : typed) {
            // An upper-case character goes with Shift; each key carries its character as its text.
            SendKey(target, TypedKey(ch), ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(ch));
            // Posted messages are pumped after each character, so handlers run between keys as
            // they would while typing.
            AfxPumpPostedMessages();
        }
    });
}

AfxDialogScript& AfxDialogScript::SelectTab(UINT id, int index) { return SelectIndex(id, index); }
// A sheet's page is chosen by selecting the index in its tab control.
AfxDialogScript& AfxDialogScript::SelectPage(int index) { return SelectIndex(AFX_IDC_TAB_CONTROL, index); }

AfxDialogScript& AfxDialogScript::SetDate(UINT id, int year, int month, int day)
{
    AfxTestDriver* d = m_driver;
    return Add("SetDate", [d, id, year, month, day](AfxDialogView& v) {
        auto* date = UsableAs<QDateEdit>(v, d, id, "set the date of", "a date picker");
        if (!date)
            return;
        // The focus is given only after UsableAs accepted the control.
        UserFocus(v, v.Control(id));
        date->setDate(QDate(year, month, day));
    });
}

AfxDialogScript& AfxDialogScript::DropDown(UINT id)
{
    AfxTestDriver* d = m_driver;
    return Add("DropDown", [d, id](AfxDialogView& v) {
        CWnd* c = Focused(v, d, id, "drop down");
        if (!c)
            return;
        if (auto* combo = dynamic_cast<ComboBox*>(c->GetWidget())) {
            combo->showPopup();
        } else if (auto* date = qobject_cast<QDateEdit*>(c->GetWidget())) {
            // A click on the arrow at the right end.
            QPointF at(date->width() - 4, date->height() / 2);
            // Press and release go straight to the date edit, four pixels in from its right edge
            // at half its height.
            QMouseEvent press(QEvent::MouseButtonPress, at, date->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                              Qt::NoModifier);
            QCoreApplication::sendEvent(date, &press);
            QMouseEvent release(QEvent::MouseButtonRelease, at, date->mapToGlobal(at), Qt::LeftButton, Qt::NoButton,
                                Qt::NoModifier);
            QCoreApplication::sendEvent(date, &release);
        } else {
            d->Fail(Format("control %u has nothing to drop down", id));
        }
    });
}

AfxDialogScript& AfxDialogScript::Spin(UINT id, int steps)
{
    AfxTestDriver* d = m_driver;
    return Add("Spin", [d, id, steps](AfxDialogView& v) {
        auto* spin = UsableAs<UpDown>(v, d, id, "spin", "an up-down control");
        if (!spin)
            return;
        // One step per unit, e.g. -3 gives three Step(-1) calls; 0 does nothing.
        for (int i = 0; i < std::abs(steps); ++i)
            spin->Step(steps > 0 ? 1 : -1);
    });
}

AfxDialogScript& AfxDialogScript::Slide(UINT id, int pos)
{
    AfxTestDriver* d = m_driver;
    return Add("Slide", [d, id, pos](AfxDialogView& v) {
        auto* slider = UsableAs<QSlider>(v, d, id, "move", "a trackbar");
        if (!slider)
            return;
        UserFocus(v, v.Control(id));
        {
            ProgramChange change(slider);
            // The value is set inside ProgramChange; the slider clamps it to its range.
            slider->setValue(pos);
        }
        // sliderMoved carries the value the slider kept, e.g. 150 on a 0 to 100 slider sends 100;
        // sliderReleased ends the move as a released drag would.
        emit slider->sliderMoved(slider->value());
        emit slider->sliderReleased();
    });
}

AfxDialogScript& AfxDialogScript::Focus(UINT id)
{
    AfxTestDriver* d = m_driver;
    return Add("Focus", [d, id](AfxDialogView& v) {
        if (CWnd* c = Usable(v, d, id, "focus"))
            UserFocus(v, c);
    });
}

static QWidget* KeyTarget(AfxDialogView& v)
{
    Activate(v.Window());
    QWidget* focus = QApplication::focusWidget();
    QWidget* w = v.Window()->GetWidget();
    // The focus widget takes the key when it lies inside the view's window; otherwise the window's
    // own widget does.
    return focus && w && w->isAncestorOf(focus) ? focus : w;
}

AfxDialogScript& AfxDialogScript::Enter()
{
    return Add("Enter", [](AfxDialogView& v) { SendKey(KeyTarget(v), Qt::Key_Return); });
}

AfxDialogScript& AfxDialogScript::Escape()
{
    return Add("Escape", [](AfxDialogView& v) { SendKey(KeyTarget(v), Qt::Key_Escape); });
}

AfxDialogScript& AfxDialogScript::Help()
{
    // F1 goes to the focus widget, as the user asking for help.
    return Add("Help", [](AfxDialogView& v) { SendKey(KeyTarget(v), Qt::Key_F1); });
}

AfxDialogScript& AfxDialogScript::CloseBox()
{
    return Add("CloseBox", [](AfxDialogView& v) {
        // close() raises a close event as the title bar's close box would; the window's own
        // handling decides what follows.
        if (QWidget* w = v.Window()->GetWidget())
            w->close();
    });
}

AfxDialogScript& AfxDialogScript::Answer(int result)
{
    // Ends the dialog or sheet with the result without touching any control.
    return Add("Answer", [result](AfxDialogView& v) { EndWindow(v.Window(), result); });
}

AfxDialogScript& AfxDialogScript::AdvanceClock(DWORD milliseconds)
{
    AfxTestDriver* d = m_driver;
    // Timers due within the time run here, between the steps around it.
    return Add("AdvanceClock", [d, milliseconds](AfxDialogView&) { d->AdvanceClock(milliseconds); });
}

AfxDialogScript& AfxDialogScript::KeyClick(const char* keys)
{
    AfxTestDriver* d = m_driver;
    std::string pressed = keys ? keys : "";
    // The keys are copied into the step and go through the window system path below rather than to
    // one control.
    return Add("KeyClick", [d, pressed](AfxDialogView&) { d->KeyClick(pressed.c_str()); });
}

AfxDialogScript& AfxDialogScript::KeyClicks(const char* text)
{
    AfxTestDriver* d = m_driver;
    std::string typed = text ? text : "";
    return Add("KeyClicks", [d, typed](AfxDialogView&) { d->KeyClicks(typed.c_str()); });
}

// Runs the caller's own step with the view like any other step.
AfxDialogScript& AfxDialogScript::Do(Step step) { return Add("Do", std::move(step)); }

// ---- keys through the window system

namespace {

// Where the window system sends a key: the open pop-up menu, else the active window, whose focus
// widget takes it. The offscreen platform activates windows late (a pop-up menu that has closed
// may still become the active window) and not at all before an event loop runs, so a window that
// cannot be the active one gives way to the top modal dialog or the main window, as a desktop
// would have it.
QWindow* KeyWindow()
{
    if (QWidget* popup = QApplication::activePopupWidget())
        return popup->windowHandle();
    QWidget* active = QApplication::activeWindow();
    if (!active || !active->isVisible() || active->windowType() == Qt::Popup) {
        active = QApplication::activeModalWidget();
        CWnd* main = AfxGetMainWnd();
        // The main window stands in only when it is shown.
        if (!active && main && main->GetWidget() && main->GetWidget()->isVisible())
            active = main->GetWidget()->window();
        if (active) {
            active->activateWindow();
            QApplication::setActiveWindow(active);
        }
    }
    // Null when no window qualifies; the callers report that as a failure.
    return active ? active->windowHandle() : nullptr;
}

// A key pressed and let go as the window system delivers it: the shortcuts see the press first,
// then the focus widget (or the open pop-up) gets it; the modifier keys go down before it and
// come up after it. QTest's key functions would run the event loop after each key; this runs
// nothing else in between.
void ClickKey(QWindow* window, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text)
{
    static const std::pair<Qt::KeyboardModifier, Qt::Key> kModifierKeys[] = {
        {Qt::ShiftModifier, Qt::Key_Shift}, {Qt::ControlModifier, Qt::Key_Control}, {Qt::AltModifier, Qt::Key_Alt}};
    // The QPointer turns null when a key destroys the window (a dialog closing on Enter), and
    // every later event checks it first.
    QPointer<QWindow> target(window);
    Qt::KeyboardModifiers held;
    for (const auto& [modifier, modifierKey] : kModifierKeys) {
        if ((modifiers & modifier) && target) {
            // Each modifier press carries the modifiers already down, e.g. Ctrl+Shift+X: Shift
            // down with none held, Control down with Shift, X with both, then Control up with
            // Shift held and Shift up with none.
            qt_handleKeyEvent(target, QEvent::KeyPress, modifierKey, held);
            held |= modifier;
        }
    }
    if (target)
        qt_handleKeyEvent(target, QEvent::KeyPress, key, modifiers, text);
    if (target)
        qt_handleKeyEvent(target, QEvent::KeyRelease, key, modifiers, text);
    for (auto it = std::rbegin(kModifierKeys); it != std::rend(kModifierKeys); ++it) {
        if ((held & it->first) && target) {
            held &= ~it->first;
            qt_handleKeyEvent(target, QEvent::KeyRelease, it->second, held);
        }
    }
    // Posted messages are pumped once the whole key, modifiers included, is done.
    AfxPumpPostedMessages();
}

// The character a key types: a letter in upper case with Shift, the control characters of Enter,
// Tab, Backspace and Escape; none with Ctrl or for keys that type nothing.
QString TextOfKey(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    if (modifiers & Qt::ControlModifier)
        return QString();
    // keyToAscii gives a letter in lower case, e.g. Key_A gives 'a', or 'A' with Shift; 0 for a
    // key that types nothing.
    char ascii = QTest::keyToAscii(key);
    if (!ascii)
        return QString();
    QChar ch = QChar::fromLatin1(ascii);
    return QString(modifiers & Qt::ShiftModifier ? ch.toUpper() : ch);
}

}   // namespace

void AfxTestDriver::KeyClick(const char* keys)
{
    for (const QString& part : QString::fromUtf8(keys ? keys : "").split(QStringLiteral(", "), Qt::SkipEmptyParts)) {
        QKeySequence sequence = QKeySequence::fromString(part, QKeySequence::PortableText);
        // The first unknown part stops the rest, so later keys are not sent.
        if (sequence.count() != 1 || sequence[0].key() == Qt::Key_unknown) {
            Fail("the key \"" + part.toStdString() + "\" is not known to the driver");
            return;
        }
        // The window is found again for each key, since the key before may have opened or closed
        // one.
        QWindow* window = KeyWindow();
        if (!window) {
            Fail("no window takes the key " + part.toStdString());
            return;
        }
        QKeyCombination key = sequence[0];
        ClickKey(window, key.key(), key.keyboardModifiers(), TextOfKey(key.key(), key.keyboardModifiers()));
        // An exception left by the key's handlers is rethrown here, so it stops the keys after it.
        RethrowPendingException();
    }
}

void AfxTestDriver::KeyClicks(const char* text)
{
    for (QChar ch : QString::fromUtf8(text ? text : "")) {
        QWindow* window = KeyWindow();
        if (!window) {
            Fail("no window takes the typed text");
            return;
        }
        // Each character is a separate key to the window that takes keys at that moment, with
        // Shift for an upper-case one.
        ClickKey(window, (Qt::Key)TypedKey(ch), ch.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(ch));
        RethrowPendingException();
    }
}

bool AfxTestDriver::CatchCommand(CWnd*, UINT nID)
{
    // Every command id is recorded; the answer is m_bCatchCommands whatever the id.
    m_commands.push_back(nID);
    return m_bCatchCommands;
}

// ---- the driver

AfxTestDriver::AfxTestDriver()
{
    // The hooks and box handler in place before are kept so the destructor can put them back.
    m_previousHooks = AfxSetUiHooks(this);
    m_previousBoxHandler = AfxSetMessageBoxHandler(&AfxTestDriver::MessageBoxHandler);
    // The sink's arguments arrive as command then context; HelpHandler takes them the other way
    // round.
    AfxSetHelpSink([](UINT command, DWORD_PTR context) { HelpHandler(context, command); });
    g_driver = this;
    // The clock is faked only when it is not already, and the driver then owns it, so the
    // destructor resets only a clock it set itself.
    if (!AfxClockIsFake()) {
        AfxClockSetFake(1704110400, 0);   // 2024-01-01 12:00 UTC
        m_ownsClock = true;
    }
}

AfxTestDriver::~AfxTestDriver()
{
    // Every expectation still queued at the end is a failure: dialogs and sheets, message boxes,
    // common dialogs and pop-up menus.
    for (const auto& s : m_dialogs)
        Fail(s->m_bSheet ? "a property sheet was expected but did not appear"
                         : Format("dialog %u was expected but did not appear", s->m_nID));
    for (const auto& b : m_messageBoxes)
        Fail("a message box was expected but did not appear: \"" + std::string(b->m_expected.GetString()) + "\"");
    for (const auto& c : m_common)
        Fail(c->m_kind == AfxCommonDialogScript::Menu ? "a pop-up menu was expected but did not appear"
                                                     : "a common dialog was expected but did not appear");
    // The hooks and box handler are restored; the help sink is cleared, not restored.
    AfxSetUiHooks(m_previousHooks);
    AfxSetMessageBoxHandler(m_previousBoxHandler);
    AfxSetHelpSink(nullptr);
    if (m_ownsClock)
        AfxClockReset();
    g_driver = nullptr;
}

void AfxTestDriver::SetFailureHandler(std::function<void(const std::string&)> handler) { FailureHandler() = std::move(handler); }

void AfxTestDriver::Fail(const std::string& message)
{
    // Every failure is recorded even when a handler is set; the handler replaces only the stderr
    // output.
    m_failures.push_back(message);
    if (FailureHandler())
        FailureHandler()(message);
    else
        std::fprintf(stderr, "test driver: %s\n", message.c_str());
}

AfxDialogScript& AfxTestDriver::OnDialog(UINT nIDTemplate)
{
    // The script stays in the driver's queue until RunModal takes it; the reference lets the
    // caller chain its steps.
    m_dialogs.push_back(std::make_unique<AfxDialogScript>());
    m_dialogs.back()->m_driver = this;
    m_dialogs.back()->m_nID = nIDTemplate;
    return *m_dialogs.back();
}

AfxDialogScript& AfxTestDriver::OnSheet(const char* caption)
{
    m_dialogs.push_back(std::make_unique<AfxDialogScript>());
    m_dialogs.back()->m_driver = this;
    m_dialogs.back()->m_bSheet = true;
    // An empty caption matches whichever sheet comes first.
    m_dialogs.back()->m_sheetCaption = caption ? caption : "";
    return *m_dialogs.back();
}

AfxDialogScript AfxTestDriver::Act(CWnd* window)
{
    // Returned by value; m_immediate makes each step run as it is added, so nothing is queued.
    AfxDialogScript script;
    script.m_driver = this;
    script.m_immediate = window;
    return script;
}

AfxMessageBoxScript& AfxTestDriver::OnMessageBox(const char* expectedText)
{
    m_messageBoxes.push_back(std::make_unique<AfxMessageBoxScript>());
    // An empty text accepts whatever box comes; a null pointer counts as empty.
    m_messageBoxes.back()->m_expected = expectedText ? expectedText : "";
    return *m_messageBoxes.back();
}

AfxCommonDialogScript& AfxTestDriver::AddCommon(AfxCommonDialogScript::Kind kind)
{
    m_common.push_back(std::make_unique<AfxCommonDialogScript>());
    m_common.back()->m_kind = kind;
    return *m_common.back();
}

AfxCommonDialogScript& AfxTestDriver::OnFileDialog() { return AddCommon(AfxCommonDialogScript::File); }
AfxCommonDialogScript& AfxTestDriver::OnFontDialog() { return AddCommon(AfxCommonDialogScript::Font); }
AfxCommonDialogScript& AfxTestDriver::OnColorDialog() { return AddCommon(AfxCommonDialogScript::Colour); }
AfxCommonDialogScript& AfxTestDriver::OnPrintDialog() { return AddCommon(AfxCommonDialogScript::Print); }

void AfxTestDriver::OnPopupMenu(UINT command)
{
    AfxCommonDialogScript& s = AddCommon(AfxCommonDialogScript::Menu);
    s.m_command = command;
    // Command 0 queues a cancel: RunPopupMenu then returns 0.
    s.m_cancel = command == 0;
}

AfxCommonDialogScript* AfxTestDriver::NextCommon(AfxCommonDialogScript::Kind kind, const char* what)
{
    // The first script of the kind in the order added is taken and the others stay queued, e.g.
    // with file, menu, file queued a menu takes the second entry. It moves to m_commonTaken so the
    // pointer stays valid after it leaves the queue.
    for (auto it = m_common.begin(); it != m_common.end(); ++it) {
        if ((*it)->m_kind == kind) {
            m_commonTaken.push_back(std::move(*it));
            m_common.erase(it);
            return m_commonTaken.back().get();
        }
    }
    Fail(std::string("unexpected ") + what);
    return nullptr;
}

void AfxTestDriver::AdvanceClock(DWORD milliseconds)
{
    // Example: ticks 1000 and 500 ms give target 1500; a timer due at 1200 moves the clock to
    // 1200, fires and pumps; if the next is due at 1700 the loop stops and the clock moves on by
    // 300. Differences are compared as signed ints, so wrap of the tick count is handled.
    DWORD target = AfxClockTicks() + milliseconds;
    DWORD due = 0;
    while (NextFakeTimerDue(&due) && (int)(due - target) <= 0) {
        DWORD now = AfxClockTicks();
        // A timer already overdue fires without the clock moving backwards.
        if ((int)(due - now) > 0)
            AfxClockAdvance(due - now);
        FireDueTimers();
        AfxPumpPostedMessages();
        RethrowPendingException();
    }
    DWORD now = AfxClockTicks();
    if ((int)(target - now) > 0)
        AfxClockAdvance(target - now);
}

void AfxTestDriver::RunSteps(AfxDialogScript& script, CWnd* window)
{
    for (auto& [what, step] : script.m_steps) {
        // Checked before each step, so a step after the one that ended the dialog fails and the
        // rest are dropped.
        if (HasEnded(window)) {
            Fail(Describe(window) + ": step " + what + " comes after the dialog ended");
            return;
        }
        Activate(window);
        AfxDialogView view(this, window);
        step(view);
        AfxPumpPostedMessages();
        RethrowPendingException();
    }
}

void AfxTestDriver::RunModal(CWnd* pDialog)
{
    auto* sheet = dynamic_cast<CPropertySheet*>(pDialog);
    auto* dlg = dynamic_cast<CDialog*>(pDialog);
    UINT id = dlg ? dlg->m_nIDTemplate : 0;
    // Every modal run is recorded by template id, 0 for a sheet, even when no script expects it.
    m_dialogsRun.push_back(id);
    std::unique_ptr<AfxDialogScript> script;
    for (auto it = m_dialogs.begin(); it != m_dialogs.end(); ++it) {
        // A sheet matches a sheet script whose caption is empty or equals its title; a dialog
        // matches a dialog script with its template id; the first match in queue order wins.
        bool match = sheet ? ((*it)->m_bSheet && ((*it)->m_sheetCaption.IsEmpty() || (*it)->m_sheetCaption == sheet->GetTitle()))
                           : (!(*it)->m_bSheet && (*it)->m_nID == id);
        if (match) {
            script = std::move(*it);
            m_dialogs.erase(it);
            break;
        }
    }
    if (!script) {
        CString caption;
        pDialog->GetWindowText(caption);
        Fail("unexpected " + Describe(pDialog) + " \"" + caption.GetString() + "\"");
        // An unexpected window ends with IDCANCEL so its modal call returns.
        EndWindow(pDialog, IDCANCEL);
        return;
    }
    RunSteps(*script, pDialog);
    if (!HasEnded(pDialog)) {
        Fail(Describe(pDialog) + " was left open by its script");
        // A window the steps left open fails and is ended with IDCANCEL, so the test does not hang
        // in its loop.
        EndWindow(pDialog, IDCANCEL);
    }
}

namespace {

// Clicks the answer in the real box with the text once it is up (the posted call runs in the
// box's own loop), after giving it the activation as the desktop does when the box appears.
void AnswerRealBox(const QString& text, int answer, int triesLeft)
{
    // The queued call runs once an event loop processes events, which the box's own loop does.
    // With no visible box of that text yet it queues itself again, up to triesLeft more times,
    // then fails.
    QMetaObject::invokeMethod(
        qApp,
        [text, answer, triesLeft] {
            QMessageBox* box = nullptr;
            for (QWidget* w : QApplication::topLevelWidgets()) {
                if (auto* candidate = qobject_cast<QMessageBox*>(w); candidate && candidate->isVisible() && candidate->text() == text)
                    box = candidate;
            }
            if (!box) {
                if (triesLeft > 0)
                    AnswerRealBox(text, answer, triesLeft - 1);
                else if (g_driver)
                    g_driver->Fail("message box \"" + text.toStdString() + "\" did not show");
                return;
            }
            box->activateWindow();
            QApplication::setActiveWindow(box);
            static const std::pair<int, QMessageBox::StandardButton> kButtons[] = {
                {IDOK, QMessageBox::Ok},         {IDCANCEL, QMessageBox::Cancel}, {IDYES, QMessageBox::Yes},
                {IDNO, QMessageBox::No},         {IDABORT, QMessageBox::Abort},   {IDRETRY, QMessageBox::Retry},
                {IDIGNORE, QMessageBox::Ignore},
            };
            // The default button is the fallback when the answer has no matching standard button
            // on the box.
            QAbstractButton* button = box->defaultButton();
            for (const auto& [id, standard] : kButtons) {
                if (id == answer && box->button(standard))
                    button = box->button(standard);
            }
            if (button)
                button->click();
        },
        Qt::QueuedConnection);
}

}   // namespace

int AfxTestDriver::MessageBoxHandler(const char* text, const char* caption, UINT type, UINT helpId)
{
    AfxTestDriver* d = g_driver;
    // The answer the box takes by default is also the answer when no driver is installed.
    int answer = AfxDefaultMessageBoxAnswer(type);
    if (!d)
        return answer;
    AfxShownMessageBox shown = {text, caption, type, helpId, answer};
    bool modal = false;
    if (d->m_messageBoxes.empty()) {
        d->Fail(std::string("unexpected message box: \"") + text + "\"");
    } else {
        // Scripts are taken in the order added, whatever their text; one whose text does not match
        // fails but is still used up.
        std::unique_ptr<AfxMessageBoxScript> script = std::move(d->m_messageBoxes.front());
        d->m_messageBoxes.pop_front();
        if (!script->m_expected.IsEmpty() && script->m_expected != text)
            d->Fail(std::string("message box \"") + text + "\" where \"" + script->m_expected.GetString() + "\" was expected");
        if (script->m_answer) {
            // The answer must be one of the box's buttons.
            static const std::vector<int> sets[] = {{IDOK}, {IDOK, IDCANCEL}, {IDABORT, IDRETRY, IDIGNORE},
                                                    {IDYES, IDNO, IDCANCEL}, {IDYES, IDNO}, {IDRETRY, IDCANCEL}};
            // The type's button set picks the allowed answers, e.g. MB_YESNO gives IDYES or IDNO;
            // a set beyond the table is checked as OK only.
            UINT set = type & MB_TYPEMASK;
            const std::vector<int>& buttons = sets[set < 6 ? set : 0];
            if (std::find(buttons.begin(), buttons.end(), script->m_answer) == buttons.end())
                d->Fail(std::string("message box \"") + text + "\" has no button for answer " + std::to_string(script->m_answer));
            else
                answer = script->m_answer;
        }
        modal = script->m_modal;
    }
    shown.answer = answer;
    d->m_boxes.push_back(shown);
    if (modal) {
        // Kept in the order the boxes came, also when another one shows while this is up.
        const size_t index = d->m_boxes.size() - 1;
        // The answer is queued before the real box shows, so it is clicked inside the box's own
        // loop.
        AnswerRealBox(QString::fromUtf8(text), answer, 100);
        answer = ShowQtMessageBox(text, caption, type, helpId);
        // The entry is updated by its index with the real box's answer only while this driver is
        // still the installed one.
        if (g_driver == d)
            d->m_boxes[index].answer = answer;
    }
    return answer;
}

void AfxTestDriver::HelpHandler(DWORD_PTR context, UINT command)
{
    // Help calls are recorded only while a driver is installed.
    if (g_driver)
        g_driver->m_helpCalls.emplace_back(context, command);
}

INT_PTR AfxTestDriver::RunFileDialog(CFileDialog* pDialog)
{
    // The title, whether it saves, and its flags are recorded before the script is looked up, so
    // an unexpected dialog is still recorded.
    m_fileDialogs.push_back({CString(pDialog->m_ofn.lpstrTitle ? pDialog->m_ofn.lpstrTitle : ""),
                             !pDialog->IsOpenDialog(), pDialog->m_ofn.Flags});
    AfxCommonDialogScript* s = NextCommon(AfxCommonDialogScript::File, "file dialog");
    if (!s || s->m_cancel)
        return IDCANCEL;
    CFileStatus status;
    // Existence is checked only for an open dialog with OFN_FILEMUSTEXIST; a missing file fails,
    // but the path is still chosen and IDOK returned.
    if (pDialog->IsOpenDialog() && (pDialog->m_ofn.Flags & OFN_FILEMUSTEXIST) && !CFile::GetStatus(s->m_path, status))
        Fail("file dialog: \"" + std::string(s->m_path.GetString()) + "\" does not exist");
    pDialog->SetChosenPath(s->m_path);
    return IDOK;
}

INT_PTR AfxTestDriver::RunFontDialog(CFontDialog* pDialog)
{
    AfxCommonDialogScript* s = NextCommon(AfxCommonDialogScript::Font, "font dialog");
    if (!s || s->m_cancel)
        return IDCANCEL;
    // A face-only dialog gets size 0.
    pDialog->SetChosenFont(s->m_face, pDialog->IsFaceOnly() ? 0 : s->m_size);
    return IDOK;
}

INT_PTR AfxTestDriver::RunColorDialog(CColorDialog* pDialog)
{
    AfxCommonDialogScript* s = NextCommon(AfxCommonDialogScript::Colour, "colour dialog");
    if (!s || s->m_cancel)
        return IDCANCEL;
    pDialog->SetCurrentColor(s->m_color);
    return IDOK;
}

INT_PTR AfxTestDriver::RunPrintDialog(CPrintDialog* pDialog)
{
    AfxCommonDialogScript* s = NextCommon(AfxCommonDialogScript::Print, "print dialog");
    if (!s || s->m_cancel)
        return IDCANCEL;
    // An empty path answers IDOK without printing anything.
    if (!s->m_path.IsEmpty())
        AfxPrintToPdf(pDialog->GetPrinter(), s->m_path);
    return IDOK;
}

UINT AfxTestDriver::RunPopupMenu(QMenu* menu)
{
    std::vector<AfxShownMenuItem> items;
    // Separators and sub-menus are recorded with command 0; every other item's command is its
    // action's data.
    for (QAction* a : menu->actions())
        items.push_back({a->isSeparator() || a->menu() ? 0u : a->data().toUInt(), FromQt(a->text()), a->isEnabled(),
                         a->isChecked()});
    m_menus.push_back(std::move(items));
    AfxCommonDialogScript* s = NextCommon(AfxCommonDialogScript::Menu, "pop-up menu");
    if (!s || s->m_cancel)
        return 0;
    QAction* action = nullptr;
    FindMenuItem(menu, s->m_command, &action);
    // A command with no action or a disabled one fails and answers 0, as a cancelled menu.
    if (!action || !action->isEnabled()) {
        Fail(Format("pop-up menu has no enabled command %u", s->m_command));
        return 0;
    }
    return s->m_command;
}
