// Property sheets and pages on a tab bar and a page stack, with the wizard's Back/Next/Finish.
#include <QApplication>
#include <QBoxLayout>
#include <QDialog>
#include <QFrame>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <algorithm>
#include <memory>
#include <optional>

#include "gui/afxhooks.h"
#include "gui/afxsheet.h"
#include "gui/afxwidgets.h"

using namespace afxgui;

IMPLEMENT_DYNCREATE(CPropertyPage, CDialog)
IMPLEMENT_DYNAMIC(CPropertySheet, CWnd)

// ---- CPropertyPage

CPropertyPage::CPropertyPage() { std::memset(&m_psp, 0, sizeof(m_psp)); }

CPropertyPage::CPropertyPage(UINT nIDTemplate, UINT nIDCaption) : CDialog(nIDTemplate)
{
    std::memset(&m_psp, 0, sizeof(m_psp));
    m_psp.dwSize = sizeof(m_psp);
    m_psp.nIDTemplate = nIDTemplate;
    if (nIDCaption && m_strCaption.LoadString(nIDCaption))
        m_psp.dwFlags |= PSP_USETITLE;
}

CPropertyPage::~CPropertyPage() = default;

CString CPropertyPage::GetCaption() const
{
    if ((m_psp.dwFlags & PSP_USETITLE) && !m_strCaption.IsEmpty())
        return m_strCaption;
    const AfxDlgResource* res = AfxFindDialogResource(m_nIDTemplate);
    return CString(res && res->caption ? res->caption : "");
}

BOOL CPropertyPage::OnInitDialog() { return CDialog::OnInitDialog(); }

// The first activation follows OnInitDialog, which already loaded the controls.
BOOL CPropertyPage::OnSetActive()
{
    if (m_bFirstSetActive)
        m_bFirstSetActive = FALSE;
    else
        UpdateData(FALSE);
    return TRUE;
}

BOOL CPropertyPage::OnKillActive() { return UpdateData(TRUE); }
void CPropertyPage::OnOK() {}
void CPropertyPage::OnCancel() {}

BOOL CPropertyPage::OnApply()
{
    OnOK();
    return TRUE;
}

void CPropertyPage::OnReset() { OnCancel(); }
BOOL CPropertyPage::OnQueryCancel() { return TRUE; }
LRESULT CPropertyPage::OnWizardBack() { return 0; }
LRESULT CPropertyPage::OnWizardNext() { return 0; }
BOOL CPropertyPage::OnWizardFinish() { return TRUE; }

void CPropertyPage::SetModified(BOOL bChanged)
{
    if (CWnd* sheet = GetParent())
        sheet->SendMessage(bChanged ? PSM_CHANGED : PSM_UNCHANGED, (WPARAM)m_hWnd);
}

void CPropertyPage::CancelToClose()
{
    if (CWnd* sheet = GetParent()) {
        if (CWnd* ok = sheet->GetDlgItem(IDOK))
            ok->SetWindowText("Close");
        if (CWnd* cancel = sheet->GetDlgItem(IDCANCEL))
            cancel->EnableWindow(FALSE);
    }
}

BOOL CPropertyPage::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    CWnd* sheet = GetParent();
    if (!sheet || hdr->hwndFrom != sheet->m_hWnd)
        return CDialog::OnNotify(wParam, lParam, pResult);
    switch (hdr->code) {
    case PSN_SETACTIVE: *pResult = OnSetActive() ? 0 : -1; return TRUE;
    case PSN_KILLACTIVE: *pResult = OnKillActive() ? FALSE : TRUE; return TRUE;
    case PSN_APPLY: *pResult = OnApply() ? PSNRET_NOERROR : PSNRET_INVALID_NOCHANGEPAGE; return TRUE;
    case PSN_RESET: OnReset(); *pResult = 0; return TRUE;
    case PSN_QUERYCANCEL: *pResult = OnQueryCancel() ? FALSE : TRUE; return TRUE;
    case PSN_WIZBACK: *pResult = OnWizardBack(); return TRUE;
    case PSN_WIZNEXT: *pResult = OnWizardNext(); return TRUE;
    case PSN_WIZFINISH: *pResult = OnWizardFinish() ? FALSE : TRUE; return TRUE;
    case PSN_HELP: SendMessage(WM_COMMAND, ID_HELP); *pResult = 0; return TRUE;
    default: return CDialog::OnNotify(wParam, lParam, pResult);
    }
}

// ---- CPropertySheet

namespace {

// A page follows the tab row in the tab order, as on Windows: Tab goes from the tab row into the
// page, from the page's last control on to the buttons, and from the last button back to the
// tab row. A page made on its first activation would otherwise come after the buttons.
void ChainAfterTabRow(QTabBar* tabs, QWidget* page)
{
    if (!tabs || !page)
        return;
    std::vector<QWidget*> parts;
    for (QWidget* w = tabs->nextInFocusChain(); w != tabs; w = w->nextInFocusChain()) {
        // The parts of a compound control go with it.
        bool inPart = std::any_of(parts.begin(), parts.end(), [w](QWidget* part) { return part->isAncestorOf(w); });
        if (page->isAncestorOf(w) && w->focusPolicy() != Qt::NoFocus && !inPart)
            parts.push_back(w);
    }
    QWidget* previous = tabs;
    for (QWidget* part : parts) {
        QWidget::setTabOrder(previous, part);
        previous = part;
    }
}

}   // namespace

BEGIN_MESSAGE_MAP(CPropertySheet, CWnd)
END_MESSAGE_MAP()

CPropertySheet::CPropertySheet() { CommonConstruct(nullptr, 0); }

CPropertySheet::CPropertySheet(UINT nIDCaption, CWnd* pParentWnd, UINT iSelectPage)
{
    m_strCaption.LoadString(nIDCaption);
    CommonConstruct(pParentWnd, iSelectPage);
}

CPropertySheet::CPropertySheet(LPCTSTR pszCaption, CWnd* pParentWnd, UINT iSelectPage) : m_strCaption(pszCaption)
{
    CommonConstruct(pParentWnd, iSelectPage);
}

void CPropertySheet::CommonConstruct(CWnd* pParentWnd, UINT iSelectPage)
{
    std::memset(&m_psh, 0, sizeof(m_psh));
    m_psh.dwSize = sizeof(m_psh);
    m_psh.dwFlags = PSH_PROPSHEETPAGE | PSH_HASHELP;
    m_psh.nStartPage = iSelectPage;
    m_pParentWnd = pParentWnd;
}

CPropertySheet::~CPropertySheet() { DestroySheetWindow(); }

void CPropertySheet::AddPage(CPropertyPage* pPage)
{
    m_pages.push_back(pPage);
    if (QWidget* w = GetWidget()) {
        // Added while the sheet is shown: a tab for it now, the window on activation.
        if (auto* tabs = w->findChild<QTabBar*>()) {
            ProgramChange change(tabs);
            tabs->addTab(ToQt(pPage->GetCaption()));
        }
    }
}

void CPropertySheet::RemovePage(CPropertyPage* pPage) { RemovePage(GetPageIndex(pPage)); }

void CPropertySheet::RemovePage(int nPage)
{
    if (nPage < 0 || nPage >= (int)m_pages.size())
        return;
    CPropertyPage* page = m_pages[(size_t)nPage];
    if (GetWidget() && nPage == m_nCurPage)
        ChangePage(nPage + 1 < (int)m_pages.size() ? nPage + 1 : nPage - 1, 0);
    m_pages.erase(m_pages.begin() + nPage);
    if (m_nCurPage > nPage)
        --m_nCurPage;
    if (QWidget* w = GetWidget()) {
        if (auto* tabs = w->findChild<QTabBar*>()) {
            ProgramChange change(tabs);
            tabs->removeTab(nPage);
            tabs->setCurrentIndex(m_nCurPage);
            tabs->setProperty("afxCurSel", m_nCurPage);
        }
    }
    page->DestroyDialogWindow();
}

int CPropertySheet::GetPageCount() const { return (int)m_pages.size(); }
CPropertyPage* CPropertySheet::GetPage(int nPage) const
{
    return nPage >= 0 && nPage < (int)m_pages.size() ? m_pages[(size_t)nPage] : nullptr;
}

int CPropertySheet::GetPageIndex(CPropertyPage* pPage) const
{
    for (size_t i = 0; i < m_pages.size(); ++i) {
        if (m_pages[i] == pPage)
            return (int)i;
    }
    return -1;
}

CPropertyPage* CPropertySheet::GetActivePage() const
{
    return GetWidget() ? GetPage(m_nCurPage) : GetPage((int)m_psh.nStartPage);
}

int CPropertySheet::GetActiveIndex() const { return GetWidget() ? m_nCurPage : (int)m_psh.nStartPage; }

BOOL CPropertySheet::SetActivePage(int nPage)
{
    if (nPage < 0 || nPage >= (int)m_pages.size())
        return FALSE;
    if (!GetWidget()) {
        m_psh.nStartPage = (UINT)nPage;
        return TRUE;
    }
    return ChangePage(nPage, nPage >= m_nCurPage ? 1 : -1);
}

BOOL CPropertySheet::SetActivePage(CPropertyPage* pPage) { return SetActivePage(GetPageIndex(pPage)); }

void CPropertySheet::SetTitle(LPCTSTR lpszText, UINT nStyle)
{
    m_strCaption = lpszText;
    if (nStyle & PSH_PROPTITLE)
        m_psh.dwFlags |= PSH_PROPTITLE;
    if (QWidget* w = GetWidget()) {
        CString title = (m_psh.dwFlags & PSH_PROPTITLE) ? CString("Properties for ") + m_strCaption : m_strCaption;
        SetWindowTitle(w, ToQt(title));
    }
}

void CPropertySheet::SetWizardMode() { m_psh.dwFlags |= PSH_WIZARD; }
void CPropertySheet::SetWizardButtons(DWORD dwFlags) { PostMessage(PSM_SETWIZBUTTONS, 0, (LPARAM)dwFlags); }

void CPropertySheet::SetFinishText(LPCTSTR lpszText)
{
    m_strFinishText = lpszText;
    SendMessage(PSM_SETFINISHTEXT, 0, (LPARAM)lpszText);
}

BOOL CPropertySheet::PressButton(int nButton) { return PostMessage(PSM_PRESSBUTTON, (WPARAM)nButton); }
void CPropertySheet::EnableStackedTabs(BOOL) {}   // one row of tabs with scroll arrows

CTabCtrl* CPropertySheet::GetTabControl() const
{
    CWnd* tab = GetDlgItem(AFX_IDC_TAB_CONTROL);
    return static_cast<CTabCtrl*>(tab);
}

void CPropertySheet::EndDialog(int nEndID)
{
    m_bEnded = TRUE;
    m_nModalResult = nEndID;
    if (m_bInModalLoop)
        EndModalLoop(nEndID);
}

// Buttons of the sheet: (id, caption) in their order at the right of the band.
struct SheetButton {
    UINT id;
    const char* text;
};

BOOL CPropertySheet::CreateSheetWindow()
{
    CWnd* owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    QWidget* ownerWidget = owner ? owner->GetWidget() : nullptr;
    auto* w = new DialogWidget(ownerWidget ? ownerWidget->window() : nullptr);
    w->setProperty("afxCreatedBy", QVariant::fromValue<void*>(this));
    AfxWndInfo& info = Register(w, nullptr, 0, WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, 0, false, AfxCtl::Custom);
    info.hwndOwner = owner ? owner->m_hWnd : nullptr;
    AttachWidget(w, FALSE);
    SetTitle(m_strCaption);
    HWND sheet = m_hWnd;
    int order = 0;
    auto addControl = [&](QWidget* c, UINT id, AfxCtl kind, DWORD style) {
        c->setProperty("afxOrder", order++);
        Register(c, sheet, id, style | WS_CHILD | WS_VISIBLE, 0, true, kind);
    };

    auto* layout = new QVBoxLayout(w);
    auto* tabs = static_cast<QTabBar*>(CreateControl(AfxCtl::Tab, WS_TABSTOP, "", nullptr, w));
    addControl(tabs, AFX_IDC_TAB_CONTROL, AfxCtl::Tab, WS_TABSTOP);
    layout->addWidget(tabs);
    // The pages scroll where the sheet's screen is too small for them.
    auto* pageArea = new FittingScrollArea(w);
    pageArea->setObjectName(QStringLiteral("afxPageArea"));
    auto* stack = new QStackedWidget;
    stack->setObjectName(QStringLiteral("afxPages"));
    pageArea->setWidget(stack);
    layout->addWidget(pageArea, 1);
    if (IsWizard()) {
        tabs->hide();
        auto* line = new QFrame(w);
        line->setFrameStyle(QFrame::HLine | QFrame::Sunken);
        layout->addWidget(line);
    }
    {
        ProgramChange change(tabs);
        for (CPropertyPage* page : m_pages)
            tabs->addTab(ToQt(page->GetCaption()));
    }

    std::vector<SheetButton> buttons;
    if (IsWizard()) {
        buttons = {{ID_WIZBACK, "< &Back"}, {ID_WIZNEXT, "&Next >"}, {ID_WIZFINISH, "Finish"}, {IDCANCEL, "Cancel"}};
    } else {
        buttons = {{IDOK, "OK"}, {IDCANCEL, "Cancel"}};
        if (!(m_psh.dwFlags & PSH_NOAPPLYNOW))
            buttons.push_back({ID_APPLY_NOW, "&Apply"});
    }
    if (m_psh.dwFlags & PSH_HASHELP)
        buttons.push_back({IDHELP, "Help"});
    auto* band = new QHBoxLayout;
    band->addStretch(1);
    for (const SheetButton& b : buttons) {
        AfxCtl kind = (b.id == IDOK || b.id == ID_WIZNEXT) ? AfxCtl::DefButton : AfxCtl::Button;
        QWidget* button = CreateControl(kind, WS_TABSTOP, b.text, nullptr, w);
        addControl(button, b.id, kind, WS_TABSTOP | (kind == AfxCtl::DefButton ? BS_DEFPUSHBUTTON : 0));
        SetWidgetText(button, b.text);
        band->addWidget(button);
    }
    layout->addLayout(band);
    if (CWnd* apply = GetDlgItem(ID_APPLY_NOW))
        apply->EnableWindow(FALSE);
    return TRUE;
}

namespace {

// What a page needs where the page area is width wide: its least size (less makes it scroll), or
// with preferred the size it asks for; each as tall as its wrapped texts are at that width.
QSize PageSize(QWidget* page, int width, bool preferred)
{
    QSize size = page->minimumSizeHint().expandedTo(page->minimumSize());
    if (preferred)
        size = size.expandedTo(page->sizeHint());
    if (page->hasHeightForWidth())
        size.setHeight(std::max(size.height(), page->heightForWidth(std::max(width, size.width()))));
    return size;
}

// A made page's layout measures again what the program put into its controls.
void Remeasure(QWidget* page)
{
    if (QLayout* layout = page->layout()) {
        layout->invalidate();
        layout->activate();
    }
}

}   // namespace

// Measured once before the sheet shows: a page already made (the first one shown) as the program
// filled it, each other one as its table lays it out. A page made later that needs more room
// than its table said widens the sheet as it shows (GrowForPage).
void CPropertySheet::SizeForLargestPage()
{
    std::vector<QWidget*> pages;
    std::vector<std::unique_ptr<DialogWidget>> probes;
    for (CPropertyPage* page : m_pages) {
        if (QWidget* made = page->GetWidget()) {
            Remeasure(made);
            pages.push_back(made);
        } else if (const AfxDlgResource* res = AfxFindDialogResource(page->m_nIDTemplate)) {
            probes.push_back(std::make_unique<DialogWidget>(nullptr));
            BuildDialogControls(*res, probes.back().get());
            pages.push_back(probes.back().get());
        }
    }
    // As wide as the widest page asks, and as tall as the tallest page is at that width.
    QSize largest(0, 0);
    for (QWidget* page : pages)
        largest = largest.expandedTo(PageSize(page, 0, true));
    for (QWidget* page : pages)
        largest = largest.expandedTo(PageSize(page, largest.width(), true));
    if (auto* pageArea = GetWidget()->findChild<FittingScrollArea*>(QStringLiteral("afxPageArea")))
        pageArea->SetPreferredSize(largest);
}

// The pages are made as they are first shown, so what the program puts into one (a list's
// columns, a row of tabs, a longer text) is known only then; a page may also change as it is
// activated. A page the sheet cannot show whole (it would scroll, or a row of tabs on it would
// keep tabs behind its arrows) widens the sheet to the size the page asks for, centred where it
// was and inside its work area, and the sheet keeps that size from then on. Where the work area
// cannot hold the page even so, the sheet keeps its size and the page scrolls.
void CPropertySheet::GrowForPage(int index)
{
    QWidget* w = GetWidget();
    CPropertyPage* page = GetPage(index);
    QWidget* made = page ? page->GetWidget() : nullptr;
    auto* pageArea = w->findChild<FittingScrollArea*>(QStringLiteral("afxPageArea"));
    if (!made || !pageArea || !w->isVisible())
        return;
    // The page as the page area lays it out now.
    if (QLayout* stack = pageArea->widget()->layout())
        stack->activate();
    Remeasure(made);
    const QSize shown = pageArea->size();
    const QSize least = PageSize(made, shown.width(), false);
    int hiddenTabs = 0;
    for (QTabBar* tabs : made->findChildren<QTabBar*>())
        if (tabs->isVisibleTo(made))
            hiddenTabs = std::max(hiddenTabs, tabs->sizeHint().width() - tabs->width());
    if (least.width() <= shown.width() && least.height() <= shown.height() && hiddenTabs == 0)
        return;
    // The tab row, the buttons and the margins keep their room round the page area.
    const QSize around = w->size() - shown;
    const QSize room = RoomInWorkArea(w) - around;
    const int width = std::min(std::max(PageSize(made, shown.width(), true).width(), shown.width() + hiddenTabs), room.width());
    const QSize leastThere = PageSize(made, width, false);
    if (leastThere.width() > room.width() || leastThere.height() > room.height())
        return;
    const int height = std::min(std::max(PageSize(made, width, true).height(), shown.height()), room.height());
    const QSize size = QSize(width, height) + around;
    const QPoint centre = w->geometry().center();
    w->setFixedSize(size);
    QRect place(QPoint(0, 0), size);
    place.moveCenter(centre);
    // Moved by the frame's corner, as the window system places it.
    w->move(place.topLeft() - (w->geometry().topLeft() - w->pos()));
    PlaceInWorkArea(w);
    if (QLayout* layout = w->layout())
        layout->activate();
}

void CPropertySheet::DestroySheetWindow()
{
    QWidget* w = GetWidget();
    if (!w)
        return;
    for (CPropertyPage* page : m_pages)
        page->DestroyDialogWindow();
    SendMessage(WM_DESTROY);
    Detach();
    delete w;
    m_nCurPage = -1;
}

void CPropertySheet::FocusPage(int index, bool keepTabRow)
{
    CPropertyPage* page = GetPage(index);
    QWidget* pageWidget = page ? page->GetWidget() : nullptr;
    auto* tabs = GetWidget()->findChild<QTabBar*>();
    if (!pageWidget || (keepTabRow && tabs && tabs->hasFocus()))
        return;
    if (page->m_bPlacedFocus) {
        page->m_bPlacedFocus = FALSE;
        QWidget* placed = pageWidget->focusWidget();
        if (placed && pageWidget->isAncestorOf(placed)) {
            placed->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
    if (CWnd* first = page->GetNextDlgTabItem(nullptr))
        page->GotoDlgCtrl(first);
}

BOOL CPropertySheet::EnsurePageCreated(int index)
{
    CPropertyPage* page = GetPage(index);
    if (!page)
        return FALSE;
    if (page->GetWidget())
        return TRUE;
    if (!page->CreateDialogWindow(this, true))
        return FALSE;
    auto* stack = GetWidget()->findChild<QStackedWidget*>(QStringLiteral("afxPages"));
    stack->addWidget(page->GetWidget());
    ChainAfterTabRow(GetWidget()->findChild<QTabBar*>(), page->GetWidget());
    page->m_bFirstSetActive = TRUE;
    page->m_bPlacedFocus = !page->RunInitDialog();
    return TRUE;
}

LRESULT CPropertySheet::NotifyPage(CPropertyPage* page, UINT code)
{
    if (!page || !page->GetWidget())
        return 0;
    NMHDR hdr = {m_hWnd, 0, code};
    // Leaving, applying and cancelling are the sheet's own checks: the messages they show and the
    // focus they move are no leave of a page's control.
    std::optional<AfxLeaveCheckScope> checking;
    if (code != PSN_SETACTIVE && code != PSN_HELP)
        checking.emplace(this);
    return page->SendMessage(WM_NOTIFY, 0, (LPARAM)&hdr);
}

BOOL CPropertySheet::ShowPage(int index)
{
    auto* stack = GetWidget()->findChild<QStackedWidget*>(QStringLiteral("afxPages"));
    auto* tabs = GetWidget()->findChild<QTabBar*>();
    m_nCurPage = index;
    stack->setCurrentWidget(GetPage(index)->GetWidget());
    {
        ProgramChange change(tabs);
        tabs->setCurrentIndex(index);
        tabs->setProperty("afxCurSel", index);
    }
    return TRUE;
}

BOOL CPropertySheet::ChangePage(int newIndex, int direction, bool wrap)
{
    const int count = (int)m_pages.size();
    if (newIndex < 0 || newIndex >= count)
        return FALSE;
    if (m_nCurPage >= 0 && newIndex != m_nCurPage && NotifyPage(GetPage(m_nCurPage), PSN_KILLACTIVE) != 0)
        return FALSE;
    // The page let go: the focus leaving its controls for the other page (or back, should that one
    // refuse to show) is the sheet's own move, no leave of a control to check again.
    AfxLeaveCheckScope changing(this);
    // A page that refuses PSN_SETACTIVE is skipped in the same direction: in a wizard up to its
    // ends, by the keyboard's page moves round the tabs up to the page they left (otherwise a
    // refusing neighbour would hold the keyboard on one page for good). A tab clicked stays.
    for (int index = newIndex, tried = 0; tried < count; index += direction, ++tried) {
        if (wrap)
            index = (index % count + count) % count;
        if (index < 0 || index >= count || (wrap && index == m_nCurPage))
            break;
        if (!EnsurePageCreated(index))
            return FALSE;
        if (NotifyPage(GetPage(index), PSN_SETACTIVE) != -1) {
            ShowPage(index);
            GrowForPage(index);
            if (GetWidget()->isVisible())
                FocusPage(index, true);
            UpdateButtons();
            return TRUE;
        }
        if ((!IsWizard() && !wrap) || direction == 0)
            break;
    }
    if (m_nCurPage >= 0)
        ShowPage(m_nCurPage);
    return FALSE;
}

void CPropertySheet::UpdateButtons()
{
    if (!IsWizard())
        return;
    CWnd* back = GetDlgItem(ID_WIZBACK);
    CWnd* next = GetDlgItem(ID_WIZNEXT);
    CWnd* finish = GetDlgItem(ID_WIZFINISH);
    if (!back || !next || !finish)
        return;
    bool showFinish = (m_dwWizButtons & (PSWIZB_FINISH | PSWIZB_DISABLEDFINISH)) != 0 || !m_strFinishText.IsEmpty();
    back->EnableWindow((m_dwWizButtons & PSWIZB_BACK) != 0);
    next->ShowWindow(showFinish ? SW_HIDE : SW_SHOW);
    next->EnableWindow((m_dwWizButtons & PSWIZB_NEXT) != 0);
    finish->ShowWindow(showFinish ? SW_SHOW : SW_HIDE);
    finish->EnableWindow((m_dwWizButtons & PSWIZB_FINISH) != 0);
}

BOOL CPropertySheet::OnInitDialog() { return TRUE; }

INT_PTR CPropertySheet::DoModal()
{
    ModalActivation activation;
    if (m_pages.empty() || !CreateSheetWindow())
        return -1;
    auto* w = static_cast<QDialog*>(GetWidget());
    w->setWindowModality(Qt::ApplicationModal);
    m_bEnded = FALSE;
    m_bInModalLoop = TRUE;
    m_nModalResult = -1;
    m_dwWizButtons = PSWIZB_BACK | PSWIZB_NEXT;
    OnInitDialog();
    int start = std::min((int)m_psh.nStartPage, (int)m_pages.size() - 1);
    if (!ChangePage(start, 1) && m_nCurPage < 0)
        ChangePage(0, 1);
    UpdateButtons();
    AfxPumpPostedMessages();
    if (!m_bEnded) {
        SizeForLargestPage();
        // The page's controls could not take the focus while the sheet was hidden.
        w->show();
        // As on Windows, the sheet keeps that size as its pages show, unless one needs more.
        w->setFixedSize(w->size());
        w->activateWindow();
        QApplication::setActiveWindow(w);
        FocusPage(m_nCurPage, false);
        if (AfxUiHooks* hooks = AfxGetUiHooks()) {
            hooks->RunModal(this);
            if (!m_bEnded)
                EndDialog(IDCANCEL);
        } else {
            w->exec();
        }
    }
    m_bInModalLoop = FALSE;
    INT_PTR result = m_nModalResult;
    DestroySheetWindow();
    activation.Restore();
    return result;
}

BOOL CPropertySheet::PreTranslateMessage(MSG* pMsg)
{
    int count = GetPageCount();
    if (pMsg->message == WM_KEYDOWN && GetKeyState(VK_CONTROL) < 0 && !IsWizard() && count > 1 && m_nCurPage >= 0) {
        int step = 0;
        if (pMsg->wParam == VK_TAB)
            step = GetKeyState(VK_SHIFT) < 0 ? -1 : 1;
        else if (pMsg->wParam == VK_NEXT)
            step = 1;
        else if (pMsg->wParam == VK_PRIOR)
            step = -1;
        if (step != 0) {
            // From the last page on to the first and back, as the tab row's own keys; a page
            // that refuses to be left keeps the sheet where it is.
            ChangePage((m_nCurPage + step + count) % count, step, true);
            return TRUE;
        }
    }
    return CWnd::PreTranslateMessage(pMsg);
}

void CPropertySheet::OnOkButton(bool closeAfterwards)
{
    // Chosen from the keyboard, the button leaves the page's control as a click on it would.
    ButtonCommandLeave toButton(this, closeAfterwards ? IDOK : ID_APPLY_NOW);
    if (toButton.Refused())
        return;
    AfxLeaveCheckScope checking(this);
    if (NotifyPage(GetActivePage(), PSN_KILLACTIVE) != 0)
        return;   // the page keeps the focus on its bad field
    // Every page that was created applies; a refusal shows that page and keeps the sheet open.
    for (int i = 0; i < (int)m_pages.size(); ++i) {
        CPropertyPage* page = m_pages[(size_t)i];
        if (!page->GetWidget())
            continue;
        LRESULT r = NotifyPage(page, PSN_APPLY);
        if (r == PSNRET_INVALID_NOCHANGEPAGE)
            return;
        if (r == PSNRET_INVALID) {
            ChangePage(i, 0);
            return;
        }
    }
    m_bModified = FALSE;
    if (CWnd* apply = GetDlgItem(ID_APPLY_NOW))
        apply->EnableWindow(FALSE);
    if (closeAfterwards)
        EndDialog(IDOK);
}

void CPropertySheet::OnCancelButton()
{
    if (NotifyPage(GetActivePage(), PSN_QUERYCANCEL) != 0)
        return;
    for (CPropertyPage* page : m_pages) {
        if (page->GetWidget())
            NotifyPage(page, PSN_RESET);
    }
    EndDialog(IDCANCEL);
}

void CPropertySheet::OnWizardStep(int direction)
{
    CPropertyPage* page = GetActivePage();
    LRESULT r = NotifyPage(page, direction > 0 ? PSN_WIZNEXT : PSN_WIZBACK);
    if (r == -1)
        return;
    int target = m_nCurPage + direction;
    if (r != 0) {
        // The page named the next one by its template id.
        target = -1;
        for (size_t i = 0; i < m_pages.size(); ++i) {
            if (m_pages[i]->m_nIDTemplate == (UINT)r)
                target = (int)i;
        }
        if (target < 0)
            return;
    }
    ChangePage(target, direction);
}

void CPropertySheet::OnFinishButton()
{
    if (NotifyPage(GetActivePage(), PSN_WIZFINISH) != 0)
        return;
    EndDialog(ID_WIZFINISH);
}

void CPropertySheet::OnHelpButton() { NotifyPage(GetActivePage(), PSN_HELP); }

BOOL CPropertySheet::OnCommand(WPARAM wParam, LPARAM lParam)
{
    if (CWnd::OnCommand(wParam, lParam))
        return TRUE;
    if (HIWORD(wParam) != BN_CLICKED)
        return FALSE;
    switch (LOWORD(wParam)) {
    case IDOK: OnOkButton(true); return TRUE;
    case IDCANCEL: OnCancelButton(); return TRUE;
    case ID_APPLY_NOW: OnOkButton(false); return TRUE;
    case ID_WIZBACK: OnWizardStep(-1); return TRUE;
    case ID_WIZNEXT: OnWizardStep(+1); return TRUE;
    case ID_WIZFINISH: OnFinishButton(); return TRUE;
    case IDHELP: OnHelpButton(); return TRUE;
    default: return FALSE;
    }
}

BOOL CPropertySheet::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult)
{
    if (CWnd::OnNotify(wParam, lParam, pResult))
        return TRUE;
    auto* hdr = reinterpret_cast<NMHDR*>(lParam);
    if (hdr->idFrom != AFX_IDC_TAB_CONTROL)
        return FALSE;
    if (hdr->code == TCN_SELCHANGING) {
        // The current page may refuse to be left.
        *pResult = NotifyPage(GetActivePage(), PSN_KILLACTIVE) != 0;
        return TRUE;
    }
    if (hdr->code == TCN_SELCHANGE) {
        auto* tabs = GetWidget()->findChild<QTabBar*>();
        int wanted = tabs->currentIndex();
        int old = m_nCurPage;
        m_nCurPage = -1;   // already left
        if (!ChangePage(wanted, 0)) {
            m_nCurPage = old;
            NotifyPage(GetPage(old), PSN_SETACTIVE);
            ShowPage(old);
        }
        return TRUE;
    }
    return FALSE;
}

LRESULT CPropertySheet::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case PSM_SETWIZBUTTONS:
        m_dwWizButtons = (DWORD)lParam;
        UpdateButtons();
        return 0;
    case PSM_SETFINISHTEXT:
        if (CWnd* finish = GetDlgItem(ID_WIZFINISH))
            finish->SetWindowText(reinterpret_cast<LPCTSTR>(lParam));
        UpdateButtons();
        return 0;
    case PSM_PRESSBUTTON: {
        static const UINT ids[] = {ID_WIZBACK, ID_WIZNEXT, ID_WIZFINISH, IDOK, ID_APPLY_NOW, IDCANCEL, IDHELP};
        if (wParam < _countof(ids))
            SendMessage(WM_COMMAND, MAKEWPARAM(ids[wParam], BN_CLICKED));
        return 0;
    }
    case PSM_CHANGED:
    case PSM_UNCHANGED:
        m_bModified = message == PSM_CHANGED;
        if (CWnd* apply = GetDlgItem(ID_APPLY_NOW))
            apply->EnableWindow(m_bModified);
        return 0;
    case PSM_SETCURSEL:
        return SetActivePage((int)wParam);
    case PSM_GETCURRENTPAGEHWND:
        return (LRESULT)(GetActivePage() ? GetActivePage()->m_hWnd : nullptr);
    case DM_GETDEFID:
        if (IsWizard()) {
            CWnd* finish = GetDlgItem(ID_WIZFINISH);
            return MAKELONG(finish && finish->IsWindowVisible() ? ID_WIZFINISH : ID_WIZNEXT, DC_HASDEFID);
        }
        return MAKELONG(IDOK, DC_HASDEFID);
    case WM_CLOSE:
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED));
        return 0;
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}
