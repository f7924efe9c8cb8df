// The tool bar and the status bar of a frame.
#include <QAction>
#include <QLabel>
#include <QPixmap>
#include <QStatusBar>
#include <QToolBar>

#include "gui/afxframe.h"
#include "gui/afximpl.h"

using namespace afxgui;

IMPLEMENT_DYNAMIC(CControlBar, CWnd)
IMPLEMENT_DYNAMIC(CToolBar, CControlBar)
IMPLEMENT_DYNAMIC(CStatusBar, CControlBar)

namespace {

// The frame that shows a bar's prompts (the bar's own frame, or the main frame above it).
CFrameWnd* PromptFrameOf(HWND bar)
{
    // The bar is looked up by its handle each time, so the caller needs no pointer to the bar
    // object; with no object for the handle there is no frame and no prompt is shown.
    CWnd* wnd = CWnd::FromHandlePermanent(bar);
    return wnd ? wnd->GetParentFrame() : nullptr;
}

// A tool bar that puts the idle prompt back when the mouse leaves it (fly-by prompts).
class ToolBarWidget : public QToolBar {
public:
    explicit ToolBarWidget(QWidget* parent) : QToolBar(parent) {}

protected:
    // Hovering a button puts that command's prompt in the frame's message pane (see the hovered
    // connection in SetButtons); leaving the bar puts the idle message back, but only while the
    // bar's registered style still has CBRS_FLYBY.
    void leaveEvent(QEvent* e) override
    {
        QToolBar::leaveEvent(e);
        AfxWndInfo* info = InfoOf(this);
        if (!info || !(info->style & CBRS_FLYBY))
            return;
        if (CFrameWnd* frame = PromptFrameOf(HandleOf(this)))
            Guard([&] { frame->SetMessageText(AFX_IDS_IDLEMESSAGE); });
    }
};

// "prompt\ntooltip": the part of a command string before or after the line break.
CString CommandStringPart(UINT id, bool tooltip)
{
    // Example: a string "Open a file\nOpen" gives the prompt "Open a file" and the tooltip "Open".
    // A string without a line break is all prompt and has no tooltip. A missing string gives an
    // empty text for both parts.
    CString text;
    if (!text.LoadString(id))
        return CString();
    int nl = text.Find('\n');
    if (nl < 0)
        return tooltip ? CString() : text;
    return tooltip ? text.Mid(nl + 1) : text.Left(nl);
}

// The update query of a tool bar button.
class ToolCmdUI : public CCmdUI {
public:
    // Each query is made for one button, and OnUpdateCmdUI sets the action before DoUpdate runs.
    // Enabling and checking are passed on to the QAction, so the button follows the update
    // handler.
    QAction* action = nullptr;
    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        action->setEnabled(bOn != FALSE);
    }
    void SetCheck(int nCheck) override
    {
        CCmdUI::SetCheck(nCheck);
        // The action becomes checkable the first time a handler checks it, and it stays checkable
        // afterwards.
        action->setCheckable(true);
        action->setChecked(nCheck != 0);
    }
    // Update handlers cannot change a button's text: its text comes only from ApplyImagesAndTips.
    void SetText(LPCTSTR) override {}
};

// The update query of a status bar pane: disabled panes show no text.
class StatusCmdUI : public CCmdUI {
public:
    CStatusBar* bar = nullptr;
    void Enable(BOOL bOn) override
    {
        CCmdUI::Enable(bOn);
        // The disabled bit is cleared first and set again only when the pane is off. SetPaneStyle
        // keeps the pane's stretch bit, and ShowPane then blanks or restores the pane's text.
        UINT style = bar->GetPaneStyle((int)m_nIndex) & ~(UINT)SBPS_DISABLED;
        bar->SetPaneStyle((int)m_nIndex, bOn ? style : style | SBPS_DISABLED);
    }
    void SetCheck(int nCheck) override
    {
        CCmdUI::SetCheck(nCheck);
        // A checked pane is drawn raised (SBPS_POPOUT). An unchecked pane goes back to sunken.
        UINT style = bar->GetPaneStyle((int)m_nIndex) & ~(UINT)SBPS_POPOUT;
        bar->SetPaneStyle((int)m_nIndex, nCheck ? style | SBPS_POPOUT : style);
    }
    void SetText(LPCTSTR lpszText) override { bar->SetPaneText((int)m_nIndex, lpszText); }
};

}   // namespace

BOOL AfxLoadToolBarImages(UINT nIDResource, std::map<UINT, QPixmap>& images)
{
    // Cells are cut from the strip in table order, and separators do not use up a cell. Example:
    // commands {A, separator, B} with cx 16 and a strip 32 wide give A the pixels 0..15 and B the
    // pixels 16..31. With a strip 24 wide, B gets no entry, because (1+1)*16 = 32 > 24.
    const AfxToolBarResource* res = AfxFindToolBarResource(nIDResource);
    if (!res || !AfxHasImage(nIDResource))
        return FALSE;
    QPixmap strip = AfxLoadImage(nIDResource);
    int cell = 0;
    for (int i = 0; i < res->count; ++i) {
        if (res->commands[i] == ID_SEPARATOR)
            continue;
        if ((cell + 1) * res->cx <= strip.width())
            images[res->commands[i]] = strip.copy(cell * res->cx, 0, res->cx, res->cy);
        ++cell;
    }
    return TRUE;
}

// ---- CControlBar

CControlBar::CControlBar() = default;

CControlBar::~CControlBar()
{
    // The bar leaves its frame's list before it goes away, so the frame never keeps a pointer to a
    // destroyed bar. DestroyWindow does the same for a bar that is destroyed earlier.
    if (m_pDockSite)
        m_pDockSite->RemoveControlBar(this);
}

void CControlBar::SetBarStyle(DWORD dwStyle)
{
    m_dwStyle = dwStyle;
    // Only the CBRS_ALL bits are replaced in the registered style, so the window bits kept there
    // stay as they are. The fly-by checks read this registered style, not m_dwStyle.
    if (AfxWndInfo* info = InfoOf(m_hWnd))
        info->style = (info->style & ~(DWORD)CBRS_ALL) | (dwStyle & CBRS_ALL);
}

void CControlBar::EnableDocking(DWORD dwDockStyle) { m_dwDockStyle = dwDockStyle; }

BOOL CControlBar::DestroyWindow()
{
    if (m_pDockSite)
        m_pDockSite->RemoveControlBar(this);
    return CWnd::DestroyWindow();
}

BOOL CControlBar::CreateBar(QWidget* widget, CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    auto* frame = dynamic_cast<CFrameWnd*>(pParentWnd);
    // The caller created the widget with new and hands it over here, so on failure the widget is
    // deleted here and nothing leaks.
    if (!frame || !frame->GetWidget()) {
        delete widget;
        return FALSE;
    }
    widget->setProperty("afxCreatedBy", QVariant::fromValue<void*>(this));
    Register(widget, frame->m_hWnd, nID, dwStyle, 0, false, AfxCtl::Custom);
    AttachWidget(widget, FALSE);
    // From here on, m_dwStyle holds only the bar bits. Visibility comes from WS_VISIBLE in the
    // style passed in, after the frame has added the bar to its list.
    m_dwStyle = dwStyle & CBRS_ALL;
    frame->AddControlBar(this);
    widget->setVisible((dwStyle & WS_VISIBLE) != 0);
    return TRUE;
}

// ---- CToolBar

struct CToolBar::Buttons {
    struct Button {
        UINT id;
        UINT style;
        QAction* action;   // null for a separator
    };
    std::vector<Button> items;
    QSize image{16, 15};
    QPixmap strip;
};

CToolBar::CToolBar() : m_buttons(std::make_unique<Buttons>()) {}
CToolBar::~CToolBar() = default;

QToolBar* CToolBar::Bar() const { return qobject_cast<QToolBar*>(GetWidget()); }

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, CRect(), nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, CRect, UINT nID)
{
    // A bar is created only once: a second call fails when a handle already exists. The object
    // name carries the id, for example "afxToolBar59392" for AFX_IDW_TOOLBAR.
    if (!pParentWnd || !pParentWnd->GetWidget() || m_hWnd)
        return FALSE;
    auto* bar = new ToolBarWidget(pParentWnd->GetWidget());
    bar->setMovable(false);
    bar->setFloatable(false);
    bar->setObjectName(QStringLiteral("afxToolBar%1").arg(nID));
    bar->setIconSize(m_buttons->image);
    return CreateBar(bar, pParentWnd, dwStyle, nID);
}

BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    const AfxToolBarResource* res = AfxFindToolBarResource(nIDResource);
    if (!res || !Bar())
        return FALSE;
    // The cell size is taken from the table before SetButtons runs, because ApplyImagesAndTips
    // cuts the strip by that size. Without an image of the same id, the strip is empty and every
    // button shows text.
    m_buttons->image = QSize(res->cx, res->cy);
    Bar()->setIconSize(m_buttons->image);
    m_buttons->strip = AfxHasImage(nIDResource) ? AfxLoadImage(nIDResource) : QPixmap();
    return SetButtons(res->commands, res->count);
}

BOOL CToolBar::LoadToolBar(LPCTSTR lpszResourceName)
{
    // An integer resource id comes in the pointer's value, below 0x10000. A resource given by name
    // is not supported here, and the call returns FALSE.
    ULONG_PTR id = (ULONG_PTR)lpszResourceName;
    return id < 0x10000 ? LoadToolBar((UINT)id) : FALSE;
}

BOOL CToolBar::LoadBitmap(UINT nIDResource)
{
    if (!AfxHasImage(nIDResource))
        return FALSE;
    // The buttons stay as they are. Only their images and tooltips are cut again from the new
    // strip.
    m_buttons->strip = AfxLoadImage(nIDResource);
    ApplyImagesAndTips();
    return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    QToolBar* bar = Bar();
    if (!bar)
        return FALSE;
    // The Qt actions and the item list are rebuilt together, one action per item, separators
    // included. GetItemRect depends on this when it indexes bar->actions() with an item index. A
    // null array gives nIDCount separators.
    bar->clear();
    m_buttons->items.clear();
    HWND self = m_hWnd;
    for (int i = 0; i < nIDCount; ++i) {
        UINT id = lpIDArray ? lpIDArray[i] : ID_SEPARATOR;
        if (id == ID_SEPARATOR) {
            bar->addSeparator();
            m_buttons->items.push_back({id, TBBS_SEPARATOR, nullptr});
            continue;
        }
        QAction* action = bar->addAction(QString());
        action->setData(id);
        // The button's command goes to the bar's owner, the frame, and through its routing.
        QObject::connect(action, &QAction::triggered, [self, id] {
            CWnd* owner = CWnd::FromHandlePermanent(self) ? CWnd::FromHandlePermanent(self)->GetOwner() : nullptr;
            if (owner)
                Guard([&] { owner->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); });
        });
        QObject::connect(action, &QAction::hovered, [self, id] {
            AfxWndInfo* info = InfoOf(self);
            CFrameWnd* frame = PromptFrameOf(self);
            if (info && (info->style & CBRS_FLYBY) && frame)
                Guard([&] { frame->SetMessageText(id); });
        });
        m_buttons->items.push_back({id, TBBS_BUTTON, action});
    }
    ApplyImagesAndTips();
    return TRUE;
}

// Each button takes the next cell of the strip; the tooltip is the command string after its "\n".
void CToolBar::ApplyImagesAndTips()
{
    // cell counts only real buttons, so a separator does not shift the images. A button with no
    // cell left shows its tooltip text instead, or its id as a number when it has no string (for
    // example "32771").
    int cell = 0;
    const QSize size = m_buttons->image;
    for (const Buttons::Button& b : m_buttons->items) {
        if (!b.action)
            continue;
        CString tip = CommandStringPart(b.id, true);
        // The tooltip is set only while the bar has CBRS_TOOLTIPS. SetBarStyle calls this method
        // again, so turning the style on or off takes effect at once.
        b.action->setToolTip((m_dwStyle & CBRS_TOOLTIPS) ? PlainToolTip(ToQt(tip)) : QString());
        bool hasImage = (cell + 1) * size.width() <= m_buttons->strip.width();
        if (hasImage)
            b.action->setIcon(QIcon(m_buttons->strip.copy(cell * size.width(), 0, size.width(), size.height())));
        else
            b.action->setText(tip.IsEmpty() ? QString::number(b.id) : ToQt(tip));
        ++cell;
    }
}

void CToolBar::SetSizes(SIZE, SIZE sizeImage)
{
    // The button size is ignored. Only the image size matters, and the strip is cut again at the
    // new size.
    m_buttons->image = QSize(sizeImage.cx, sizeImage.cy);
    if (QToolBar* bar = Bar())
        bar->setIconSize(m_buttons->image);
    ApplyImagesAndTips();
}

void CToolBar::SetBarStyle(DWORD dwStyle)
{
    CControlBar::SetBarStyle(dwStyle);
    ApplyImagesAndTips();
}

int CToolBar::GetCount() const { return (int)m_buttons->items.size(); }

int CToolBar::CommandToIndex(UINT nIDFind) const
{
    // The first item with the id wins. A separator has id 0, so looking up ID_SEPARATOR finds the
    // first separator.
    for (size_t i = 0; i < m_buttons->items.size(); ++i)
        if (m_buttons->items[i].id == nIDFind)
            return (int)i;
    return -1;
}

UINT CToolBar::GetItemID(int nIndex) const
{
    // An index out of range gives ID_SEPARATOR, which is 0.
    return nIndex >= 0 && nIndex < GetCount() ? m_buttons->items[(size_t)nIndex].id : ID_SEPARATOR;
}

void CToolBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    *lpRect = CRect();
    QToolBar* bar = Bar();
    if (!bar || nIndex < 0 || nIndex >= GetCount())
        return;
    QRect r = bar->actionGeometry(bar->actions()[nIndex]);
    *lpRect = CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

UINT CToolBar::GetButtonStyle(int nIndex) const
{
    if (nIndex < 0 || nIndex >= GetCount())
        return 0;
    const Buttons::Button& b = m_buttons->items[(size_t)nIndex];
    // The stored style keeps only the separator, checkbox and group bits. The checked and disabled
    // bits are read from the live QAction, so they show whatever the last update handler set.
    UINT style = b.style;
    if (b.action && b.action->isChecked())
        style |= TBBS_CHECKED;
    if (b.action && !b.action->isEnabled())
        style |= TBBS_DISABLED;
    return style;
}

void CToolBar::SetButtonStyle(int nIndex, UINT nStyle)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    Buttons::Button& b = m_buttons->items[(size_t)nIndex];
    // The checked and disabled states are not stored but passed to the action. Example:
    // TBBS_CHECKED alone makes the button checkable and checked, and leaves it enabled.
    b.style = nStyle & (TBBS_SEPARATOR | TBBS_CHECKBOX | TBBS_GROUP);
    if (!b.action)
        return;
    b.action->setCheckable((nStyle & (TBBS_CHECKBOX | TBBS_CHECKED)) != 0);
    b.action->setChecked((nStyle & TBBS_CHECKED) != 0);
    b.action->setEnabled(!(nStyle & TBBS_DISABLED));
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    for (size_t i = 0; i < m_buttons->items.size(); ++i) {
        const Buttons::Button& b = m_buttons->items[i];
        if (!b.action)
            continue;
        // A query is made only for buttons. m_nIndexMax still counts every item, separators
        // included, so it matches GetCount.
        ToolCmdUI state;
        state.action = b.action;
        state.m_nID = b.id;
        state.m_nIndex = (UINT)i;
        state.m_nIndexMax = (UINT)m_buttons->items.size();
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

// ---- CStatusBar

struct CStatusBar::Panes {
    struct Pane {
        UINT id;
        UINT style;
        int width;
        CString text;
        QLabel* label;
    };
    std::vector<Pane> items;
};

CStatusBar::CStatusBar() : m_panes(std::make_unique<Panes>()) {}
CStatusBar::~CStatusBar() = default;

QStatusBar* CStatusBar::Bar() const { return qobject_cast<QStatusBar*>(GetWidget()); }

BOOL CStatusBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID) { return CreateEx(pParentWnd, 0, dwStyle, nID); }

BOOL CStatusBar::CreateEx(CWnd* pParentWnd, DWORD, DWORD dwStyle, UINT nID)
{
    if (!pParentWnd || !pParentWnd->GetWidget() || m_hWnd)
        return FALSE;
    auto* bar = new QStatusBar(pParentWnd->GetWidget());
    bar->setSizeGripEnabled(false);
    return CreateBar(bar, pParentWnd, dwStyle, nID);
}

// As in the class library, a missing indicator string fails the call; the panes are made all the same.
BOOL CStatusBar::SetIndicators(const UINT* lpIDArray, int nIDCount)
{
    QStatusBar* bar = Bar();
    if (!bar)
        return FALSE;
    // The old labels are deleted before the list is cleared, so calling this again replaces the
    // panes instead of adding more.
    for (Panes::Pane& p : m_panes->items)
        delete p.label;
    m_panes->items.clear();
    BOOL allFound = TRUE;
    for (int i = 0; i < nIDCount; ++i) {
        UINT id = lpIDArray ? lpIDArray[i] : ID_SEPARATOR;
        // Every pane gets a label, separators included. The separator's label gets stretch factor
        // 1 on the left. Indicator labels are permanent widgets on the right, with a fixed width
        // measured from their string.
        Panes::Pane pane = {id, SBPS_NORMAL, 0, CString(), new QLabel(bar)};
        pane.label->setTextFormat(Qt::PlainText);
        pane.label->setContentsMargins(2, 0, 2, 0);
        if (id == ID_SEPARATOR) {
            pane.style = SBPS_NOBORDERS | SBPS_STRETCH;
            bar->addWidget(pane.label, 1);
        } else {
            if (!pane.text.LoadString(id))
                allFound = FALSE;
            pane.width = pane.label->fontMetrics().horizontalAdvance(ToQt(pane.text));
            bar->addPermanentWidget(pane.label, 0);
        }
        m_panes->items.push_back(pane);
        // ShowPane reads the pane from the list, so it can run only after push_back.
        ShowPane(i);
    }
    return allFound;
}

void CStatusBar::ShowPane(int nIndex)
{
    const Panes::Pane& pane = m_panes->items[(size_t)nIndex];
    QLabel* label = pane.label;
    // A disabled pane shows nothing, but it keeps its stored text, so enabling it again brings the
    // text back.
    label->setText((pane.style & SBPS_DISABLED) ? QString() : ToQt(pane.text));
    if (pane.style & SBPS_NOBORDERS)
        label->setFrameStyle(QFrame::NoFrame);
    else
        label->setFrameStyle(QFrame::Panel | ((pane.style & SBPS_POPOUT) ? QFrame::Raised : QFrame::Sunken));
    if (pane.style & SBPS_STRETCH) {
        // It takes the room the other panes leave and cuts a longer text (a command's prompt), as
        // on Windows: a text never widens the bar and with it the frame.
        label->setSizePolicy(QSizePolicy::Ignored, label->sizePolicy().verticalPolicy());
        label->setMinimumWidth(pane.width);
        label->setMaximumWidth(QWIDGETSIZE_MAX);
    } else {
        QMargins m = label->contentsMargins();
        // Example: a text 40 pixels wide, the 2 + 2 margins and a frame width of 1 give a fixed
        // width of 40 + 4 + 2 = 46 pixels.
        label->setFixedWidth(pane.width + m.left() + m.right() + 2 * label->frameWidth());
    }
}

int CStatusBar::GetCount() const { return (int)m_panes->items.size(); }

int CStatusBar::CommandToIndex(UINT nIDFind) const
{
    for (size_t i = 0; i < m_panes->items.size(); ++i)
        if (m_panes->items[i].id == nIDFind)
            return (int)i;
    return -1;
}

UINT CStatusBar::GetItemID(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes->items[(size_t)nIndex].id : ID_SEPARATOR;
}

void CStatusBar::GetItemRect(int nIndex, LPRECT lpRect) const
{
    *lpRect = CRect();
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    QRect r = m_panes->items[(size_t)nIndex].label->geometry();
    *lpRect = CRect(r.left(), r.top(), r.left() + r.width(), r.top() + r.height());
}

CString CStatusBar::GetPaneText(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes->items[(size_t)nIndex].text : CString();
}

void CStatusBar::GetPaneText(int nIndex, CString& rString) const { rString = GetPaneText(nIndex); }

BOOL CStatusBar::SetPaneText(int nIndex, LPCTSTR lpszNewText, BOOL)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return FALSE;
    // A null text clears the pane. The update flag is ignored, and the pane is redrawn right away.
    m_panes->items[(size_t)nIndex].text = lpszNewText ? lpszNewText : "";
    ShowPane(nIndex);
    return TRUE;
}

void CStatusBar::GetPaneInfo(int nIndex, UINT& nID, UINT& nStyle, int& cxWidth) const
{
    // The outputs are zeroed first, so a bad index returns zeros instead of leaving the caller's
    // values as they were.
    nID = 0;
    nStyle = 0;
    cxWidth = 0;
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    const Panes::Pane& pane = m_panes->items[(size_t)nIndex];
    nID = pane.id;
    nStyle = pane.style;
    cxWidth = pane.width;
}

void CStatusBar::SetPaneInfo(int nIndex, UINT nID, UINT nStyle, int cxWidth)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    Panes::Pane& pane = m_panes->items[(size_t)nIndex];
    pane.id = nID;
    // A pane keeps its place: whether it stretches is fixed when the indicators are set.
    pane.style = (nStyle & ~(UINT)SBPS_STRETCH) | (pane.style & SBPS_STRETCH);
    // A negative width is stored as 0.
    pane.width = std::max(0, cxWidth);
    ShowPane(nIndex);
}

UINT CStatusBar::GetPaneStyle(int nIndex) const
{
    return nIndex >= 0 && nIndex < GetCount() ? m_panes->items[(size_t)nIndex].style : 0;
}

void CStatusBar::SetPaneStyle(int nIndex, UINT nStyle)
{
    if (nIndex < 0 || nIndex >= GetCount())
        return;
    Panes::Pane& pane = m_panes->items[(size_t)nIndex];
    pane.style = (nStyle & ~(UINT)SBPS_STRETCH) | (pane.style & SBPS_STRETCH);
    ShowPane(nIndex);
}

// Panes without an update handler keep their state (the class library never disables them).
void CStatusBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL)
{
    for (int i = 0; i < GetCount(); ++i) {
        UINT id = m_panes->items[(size_t)i].id;
        if (id == ID_SEPARATOR)
            continue;
        StatusCmdUI state;
        state.bar = this;
        state.m_nID = id;
        state.m_nIndex = (UINT)i;
        state.m_nIndexMax = (UINT)GetCount();
        state.DoUpdate(pTarget, FALSE);
    }
}
