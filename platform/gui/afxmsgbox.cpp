// Message boxes, help, the main window and the user-interface hooks. Every box of the program goes
// through AfxShowMessageBox; the layer serves it with a Qt box (installed when the library loads,
// also as the box of CException::ReportError) and a test driver replaces it with its answers.
#include <QAbstractButton>
#include <QApplication>
#include <QCoreApplication>
#include <QCloseEvent>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QScrollArea>
#include <QStyle>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

#include "afx/afx_exceptions.h"
#include "afx/afx_resource.h"
#include "gui/afxapp.h"
#include "gui/afxhooks.h"
#include "gui/afximpl.h"
#include "gui/afxwidgets.h"

using namespace afxgui;

// ---- hooks

static AfxUiHooks* g_uiHooks = nullptr;

AfxUiHooks* AfxSetUiHooks(AfxUiHooks* hooks)
{
    AfxUiHooks* old = g_uiHooks;
    g_uiHooks = hooks;
    return old;
}

AfxUiHooks* AfxGetUiHooks() { return g_uiHooks; }

UINT AfxTrackPopupMenu(QMenu* menu, const QPoint& screenPos)
{
    if (!menu)
        return 0;
    if (g_uiHooks)
        return g_uiHooks->RunPopupMenu(menu);
    QAction* chosen = menu->exec(screenPos);
    return chosen ? chosen->data().toUInt() : 0;
}

// ---- main window

static CWnd* g_mainWnd = nullptr;

// The application's main window (CWinApp::m_pMainWnd) when it has one, else the one set here.
CWnd* AfxGetMainWnd()
{
    if (CWinApp* app = AfxGetApp(); app && app->m_pMainWnd)
        return app->m_pMainWnd;
    return g_mainWnd;
}

void AfxSetMainWnd(CWnd* pWnd) { g_mainWnd = pWnd; }

// The window the user works in: the program's active window (one of the layer's or a Qt dialog
// such as a box), else its main window.
QWidget* afxgui::SafeOwnerWidget()
{
    if (QWidget* active = QApplication::activeWindow(); active && active->isVisible() && active->windowType() != Qt::Popup)
        return active;
    CWnd* main = AfxGetMainWnd();
    return main ? main->GetWidget() : nullptr;
}

CWnd* CWnd::GetSafeOwner()
{
    QWidget* owner = SafeOwnerWidget();
    return owner && InfoOf(owner) ? FromHandle(HandleOf(owner)) : AfxGetMainWnd();
}

// ---- message boxes

CString AfxGetAppTitle()
{
    CString title;
    if (title.LoadString(AFX_IDS_APP_TITLE) && !title.IsEmpty())
        return title;
    if (QCoreApplication::instance())
        return FromQt(QFileInfo(QCoreApplication::applicationFilePath()).baseName());
    return CString("Error");
}

void MessageBeep(UINT type)
{
    if (AfxUiHooks* hooks = AfxGetUiHooks())
        hooks->Beep(type);
    else
        QApplication::beep();
}

int AfxMessageBox(LPCTSTR lpszText, UINT nType, UINT nIDHelp)
{
    return AfxShowMessageBox(lpszText, AfxGetAppTitle(), nType, nIDHelp);
}

int AfxMessageBox(UINT nIDPrompt, UINT nType, UINT nIDHelp)
{
    CString text;
    text.LoadString(nIDPrompt);
    return AfxMessageBox(text, nType, nIDHelp == (UINT)-1 ? nIDPrompt : nIDHelp);
}

namespace {

struct BoxButton {
    QMessageBox::StandardButton button;
    int result;
};

std::vector<BoxButton> ButtonsOf(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE: return {{QMessageBox::Abort, IDABORT}, {QMessageBox::Retry, IDRETRY}, {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO: return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL: return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default: return {{QMessageBox::Ok, IDOK}};
    }
}

// The answer to Escape and the close button: Cancel when there is one, OK for a lone OK; a box
// with neither (Yes/No, Abort/Retry/Ignore) ignores them.
int EscapeResultOf(UINT type)
{
    switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL: case MB_YESNOCANCEL: case MB_RETRYCANCEL: return IDCANCEL;
    case MB_YESNO: case MB_ABORTRETRYIGNORE: return 0;
    default: return IDOK;
    }
}

class MessageBoxWidget : public QMessageBox {
public:
    bool escapeAllowed = true;
    // The window it belongs to, on whose screen it shows.
    QPointer<QWidget> owner = SafeOwnerWidget();

protected:
    // Qt sizes the box for its text as it shows, bounded in width only: a text taller than the
    // work area of the screen the box shows on (its owner's) scrolls, and the buttons stay in view.
    void showEvent(QShowEvent* e) override
    {
        QMessageBox::showEvent(e);
        const QSize room = RoomInWorkArea(this, owner);
        auto* label = findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (height() > room.height() && label && !qobject_cast<QScrollArea*>(label->parentWidget()->parentWidget())) {
            auto* scroll = new FittingScrollArea(this);
            delete layout()->replaceWidget(label, scroll);
            scroll->setWidget(label);
            const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
            setFixedSize(QSize(width() + bar, room.height()).boundedTo(room));
        }
        // Qt centres a box without a parent on the screen under the mouse, which need not be
        // its owner's.
        const QRect area = WorkAreaFor(this, owner);
        if (QRect place = frameGeometry(); !area.contains(place.center())) {
            place.moveCenter(area.center());
            move(place.topLeft());
        }
        PlaceInWorkArea(this, owner);
    }
    void keyPressEvent(QKeyEvent* e) override
    {
        if (e->key() == Qt::Key_Escape && !escapeAllowed)
            return;
        QMessageBox::keyPressEvent(e);
    }
    void closeEvent(QCloseEvent* e) override
    {
        if (!escapeAllowed)
            e->ignore();
        else
            QMessageBox::closeEvent(e);
    }
};

}   // namespace

int afxgui::ShowQtMessageBox(const char* text, const char* caption, UINT type, UINT helpId)
{
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) {
        TRACE("[%s] %s\n", caption, text);
        return AfxDefaultMessageBoxAnswer(type);
    }
    MessageBoxWidget box;
    SetWindowTitle(&box, QString::fromUtf8(caption));
    // A Windows box shows its text as written, also one that quotes a name looking like markup.
    box.setTextFormat(Qt::PlainText);
    box.setText(QString::fromUtf8(text));
    switch (type & MB_ICONMASK) {
    case MB_ICONHAND: box.setIcon(QMessageBox::Critical); break;
    case MB_ICONQUESTION: box.setIcon(QMessageBox::Question); break;
    case MB_ICONEXCLAMATION: box.setIcon(QMessageBox::Warning); break;
    case MB_ICONASTERISK: box.setIcon(QMessageBox::Information); break;
    default: break;
    }
    std::vector<BoxButton> buttons = ButtonsOf(type);
    for (const BoxButton& b : buttons)
        box.addButton(b.button);
    int defIndex = (int)((type & MB_DEFMASK) >> 8);
    if (defIndex >= (int)buttons.size())
        defIndex = 0;
    box.setDefaultButton(buttons[(size_t)defIndex].button);
    int escape = EscapeResultOf(type);
    box.escapeAllowed = escape != 0;
    if (!box.escapeAllowed)
        box.setWindowFlag(Qt::WindowCloseButtonHint, false);
    QPushButton* help = (type & MB_HELP) ? box.addButton(QMessageBox::Help) : nullptr;
    if (help) {
        // Help shows the topic and leaves the box open.
        help->disconnect();
        QObject::connect(help, &QPushButton::clicked, [helpId] { AfxWinHelp(HID_BASE_RESOURCE + helpId, HELP_CONTEXT); });
    }
    if (type & MB_ICONMASK)
        QApplication::beep();
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    for (const BoxButton& b : buttons) {
        if (clicked && box.standardButton(clicked) == b.button)
            return b.result;
    }
    return escape ? escape : buttons.front().result;
}

namespace {

int ReportErrorBox(const CString& text, UINT type, UINT helpId) { return AfxMessageBox(text, type, helpId); }

// The layer serves the boxes as soon as it is loaded.
const bool g_boxesInstalled = [] {
    AfxSetMessageBoxHandler(&ShowQtMessageBox);
    AfxSetReportErrorHook(&ReportErrorBox);
    return true;
}();

}   // namespace
