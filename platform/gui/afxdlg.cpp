// CDialog: modal and modeless runs of a dialog built from its resource table, and the class
// library's data exchange with its failure messages.
#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <cfloat>
#include <optional>

#include "afx/afx_exceptions.h"
#include "afx/afx_text.h"
#include "gui/afxcmn.h"
#include "gui/afxctrl.h"
#include "gui/afxdlg.h"
#include "gui/afxhooks.h"
#include "gui/afxwidgets.h"

using namespace afxgui;

// Runs dialogs built from registered resource tables. CreateDialogWindow makes a DialogWidget with
// its controls and registers it as a window, RunInitDialog sends WM_INITDIALOG, and DoModal then
// hands the loop to the installed UI hooks or runs QDialog::exec, while Create shows a modeless
// dialog only when its resource has WS_VISIBLE. EndDialog records the result and either ends the
// modal loop or hides a modeless dialog; after the loop the window is destroyed and the earlier
// active window and focus come back. Data exchange moves values between members and controls by id
// in either direction; a bad value shows a message box, focuses the failing control and throws a
// user exception.
IMPLEMENT_DYNAMIC(CDialog, CWnd)

BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, OnOK)
    ON_COMMAND(IDCANCEL, OnCancel)
    ON_WM_HELPINFO()
END_MESSAGE_MAP()

CDialog::CDialog() = default;

// The help id starts out equal to the template id.
CDialog::CDialog(UINT nIDTemplate, CWnd* pParentWnd)
    : m_nIDHelp(nIDTemplate), m_nIDTemplate(nIDTemplate), m_pParentWnd(pParentWnd)
{
}

// Destroying the object also destroys its window, sending WM_DESTROY first.
CDialog::~CDialog() { DestroyDialogWindow(); }

BOOL CDialog::CreateDialogWindow(CWnd* pParentWnd, bool asChild)
{
    // An id with no registered resource fails before any widget is made.
    const AfxDlgResource* res = AfxFindDialogResource(m_nIDTemplate);
    if (!res) {
        TRACE("dialog resource %u is not registered\n", m_nIDTemplate);
        return FALSE;
    }
    QWidget* parentWidget = pParentWnd ? pParentWnd->GetWidget() : nullptr;
    // A child page is parented to the parent widget itself, and a top-level dialog to the parent's
    // top-level window; with no parent it is an ownerless top-level window.
    auto* w = new DialogWidget(asChild ? parentWidget : (parentWidget ? parentWidget->window() : nullptr));
    w->isChildPage = asChild;
    // Qt::Widget embeds the page in its parent instead of making a separate window.
    if (asChild)
        w->setWindowFlags(Qt::Widget);
    w->setProperty("afxCreatedBy", QVariant::fromValue<void*>(this));
    // The resource's style is kept, and a top-level dialog always gets a popup frame with caption,
    // system menu and modal frame, whatever the resource says.
    DWORD style = res->style | (asChild ? WS_CHILD : (WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME));
    AfxWndInfo& info = Register(w, asChild && pParentWnd ? pParentWnd->m_hWnd : nullptr, 0, style, 0, false, AfxCtl::Custom);
    // A top-level dialog has no parent handle, so its parent is recorded only as its owner.
    if (!asChild && pParentWnd)
        info.hwndOwner = pParentWnd->m_hWnd;
    AttachWidget(w, FALSE);
    // The caption goes both to the window text and to the Qt title, with an empty string when the
    // resource has none.
    SetWidgetText(w, res->caption ? res->caption : "");
    SetWindowTitle(w, ToQt(res->caption ? res->caption : ""));
    BuildDialogControls(*res, w);
    return TRUE;
}

BOOL CDialog::RunInitDialog()
{
    // WM_INITDIALOG carries the first tab-stop control; the result says whether that control
    // should get the focus.
    CWnd* first = GetNextDlgTabItem(nullptr);
    BOOL setFocus = (BOOL)SendMessage(WM_INITDIALOG, (WPARAM)(first ? first->m_hWnd : nullptr), 0);
    // Messages posted during OnInitDialog are handled before the dialog is shown, so it first
    // appears in the state they leave.
    AfxPumpPostedMessages();
    return setFocus;
}

void CDialog::DestroyDialogWindow()
{
    QWidget* w = GetWidget();
    if (!w)
        return;
    // WM_DESTROY goes out while the window is still attached so handlers can reach it; Detach
    // comes before the delete so the object no longer refers to the freed widget.
    SendMessage(WM_DESTROY);
    Detach();
    delete w;
}

// Shows the window and makes it the active one, so that focus changes take effect at once (also
// on the offscreen platform of the tests).
static void ShowActive(QWidget* w)
{
    w->show();
    w->activateWindow();
    QApplication::setActiveWindow(w);
}

static void FocusFirst(CDialog* dlg, BOOL initialFocus)
{
    // A FALSE result of WM_INITDIALOG means the handler placed the focus itself, so it is left
    // where it is.
    if (!initialFocus)
        return;
    if (CWnd* first = dlg->GetNextDlgTabItem(nullptr))
        dlg->GotoDlgCtrl(first);
}

ModalActivation::ModalActivation()
{
    // Built at the start of DoModal, before the dialog exists, so Restore has the window that was
    // active before it.
    QWidget* active = QApplication::activeWindow();
    // A pop-up menu that has closed is no window to go back to.
    if (active && active->isVisible() && active->windowType() != Qt::Popup) {
        m_active = active;
        m_focus = QApplication::focusWidget();
    }
}

void ModalActivation::Restore() const
{
    if (!m_active || !m_active->isVisible())
        return;
    // The window is activated again only if some other window is active now.
    if (QApplication::activeWindow() != m_active) {
        m_active->activateWindow();
        QApplication::setActiveWindow(m_active);
    }
    QWidget* focus = QApplication::focusWidget();
    bool lost = !focus || focus->window() != m_active;
    // Focus is moved back only if it is not already inside the restored window and the remembered
    // widget still belongs to it and is visible.
    if (lost && m_focus && m_focus->window() == m_active && m_focus->isVisible())
        m_focus->setFocus(Qt::ActiveWindowFocusReason);
}

INT_PTR CDialog::DoModal()
{
    ModalActivation activation;
    // With no parent, the main window owns the modal dialog.
    CWnd* owner = m_pParentWnd ? m_pParentWnd : AfxGetMainWnd();
    if (!CreateDialogWindow(owner, false))
        return -1;
    auto* w = static_cast<QDialog*>(GetWidget());
    // Application modality blocks input to every other window while the dialog runs.
    w->setWindowModality(Qt::ApplicationModal);
    m_bEnded = FALSE;
    m_bInModalLoop = TRUE;
    m_nModalResult = -1;
    BOOL initialFocus = RunInitDialog();
    // An EndDialog called during OnInitDialog skips showing and the loop; the result it recorded
    // is returned.
    if (!m_bEnded) {
        if (AfxUiHooks* hooks = AfxGetUiHooks()) {
            ShowActive(w);
            FocusFirst(this, initialFocus);
            hooks->RunModal(this);
            // If the hook's loop returns without EndDialog, the dialog ends as cancelled.
            if (!m_bEnded)
                EndDialog(IDCANCEL);
        } else {
            // Focus is set before exec because exec does not return until the dialog has closed.
            FocusFirst(this, initialFocus);
            w->exec();
        }
    }
    m_bInModalLoop = FALSE;
    // The result is read before the window is destroyed, and the old active window is restored
    // only after that.
    INT_PTR result = m_nModalResult;
    DestroyDialogWindow();
    activation.Restore();
    return result;
}

BOOL CDialog::Create(UINT nIDTemplate, CWnd* pParentWnd)
{
    m_nIDTemplate = nIDTemplate;
    // A help id set by the constructor is kept; only 0 takes the template id.
    if (m_nIDHelp == 0)
        m_nIDHelp = nIDTemplate;
    m_pParentWnd = pParentWnd;
    if (!CreateDialogWindow(pParentWnd ? pParentWnd : AfxGetMainWnd(), false))
        return FALSE;
    m_bEnded = FALSE;
    BOOL initialFocus = RunInitDialog();
    const AfxDlgResource* res = AfxFindDialogResource(m_nIDTemplate);
    // The resource is looked up again since CreateDialogWindow does not keep it; without
    // WS_VISIBLE the caller has to show the dialog.
    if (res && (res->style & WS_VISIBLE) && GetWidget()) {
        GetWidget()->show();
        FocusFirst(this, initialFocus);
    }
    return TRUE;
}

BOOL CDialog::OnInitDialog()
{
    // The default initialisation fills the controls from the members.
    UpdateData(FALSE);
    return TRUE;
}

void CDialog::OnOK()
{
    if (!UpdateData(TRUE))
        return;   // the failing field has the focus; the dialog stays open
    EndDialog(IDOK);
}

void CDialog::OnCancel() { EndDialog(IDCANCEL); }

void CDialog::EndDialog(int nResult)
{
    // m_bEnded lets DoModal see an end that came during WM_INITDIALOG or inside the hook's loop.
    m_bEnded = TRUE;
    m_nModalResult = nResult;
    if (m_bInModalLoop)
        EndModalLoop(nResult);
    else if (QWidget* w = GetWidget())
        w->hide();
}

void CDialog::GotoDlgCtrl(CWnd* pWndCtrl)
{
    if (!pWndCtrl)
        return;
    pWndCtrl->SetFocus();
    // As the dialog manager does, an edit that gets the focus this way shows its text selected.
    if (auto* line = qobject_cast<QLineEdit*>(pWndCtrl->GetWidget()))
        line->selectAll();
    else if (auto* multi = qobject_cast<QPlainTextEdit*>(pWndCtrl->GetWidget()))
        multi->selectAll();
}

void CDialog::NextDlgCtrl() const
{
    // GotoDlgCtrl is not const, hence the cast; it changes focus and selection but no member of
    // the dialog.
    if (CWnd* next = GetNextDlgTabItem(GetFocus()))
        const_cast<CDialog*>(this)->GotoDlgCtrl(next);
}

void CDialog::PrevDlgCtrl() const
{
    if (CWnd* prev = GetNextDlgTabItem(GetFocus(), TRUE))
        const_cast<CDialog*>(this)->GotoDlgCtrl(prev);
}

void CDialog::SetDefID(UINT nID) { SendMessage(DM_SETDEFID, nID); }
// DM_GETDEFID is answered by DefWindowProc below.
DWORD CDialog::GetDefID() const { return (DWORD)const_cast<CDialog*>(this)->SendMessage(DM_GETDEFID); }

// FALSE lets every message go on to its control without the dialog taking it first.
BOOL CDialog::PreTranslateMessage(MSG*) { return FALSE; }

// A dialog's unhandled commands go on to its owner (a frame or a view routes them further).
BOOL CDialog::OnCmdMsg(UINT nID, int nCode, void* pExtra, AFX_CMDHANDLERINFO* pHandlerInfo)
{
    // The dialog's own leave is a plain command for IDOK or IDCANCEL on a live window, not a query
    // that carries handler info.
    const bool ownLeave = !pHandlerInfo && (UINT)nCode == CN_COMMAND && (nID == IDOK || nID == IDCANCEL) && GetSafeHwnd();
    // OK chosen from the keyboard leaves the control with the focus as a click on OK would, and
    // does not run when that control refuses what it holds.
    std::optional<ButtonCommandLeave> toOk;
    if (ownLeave && nID == IDOK) {
        toOk.emplace(this, IDOK);
        if (toOk->Refused())
            return TRUE;
    }
    // OK and Cancel are the dialog's own leave: the messages they show and the focus they move
    // are no leave of a control.
    std::optional<AfxLeaveCheckScope> leaving;
    if (ownLeave)
        leaving.emplace(this);
    if (CWnd::OnCmdMsg(nID, nCode, pExtra, pHandlerInfo))
        return TRUE;
    // Only command and update-UI notifications go on to the owner; id 0 and ids from 0xF000 up
    // stay here.
    if (((UINT)nCode != CN_COMMAND && (UINT)nCode != CN_UPDATE_COMMAND_UI) || nID >= 0xF000 || nID == 0)
        return FALSE;
    CWnd* owner = GetOwner();
    // No routing to itself or to one of its own child windows, so the command never goes back into
    // this dialog's tree.
    if (!owner || owner == this || IsChild(owner))
        return FALSE;
    return owner->OnCmdMsg(nID, nCode, pExtra, pHandlerInfo);
}

BOOL CDialog::OnHelpInfo(HELPINFO*)
{
    // The help context is HID_BASE_RESOURCE plus the help id; with id 0 no help is shown, yet the
    // message still counts as handled.
    if (m_nIDHelp)
        WinHelp(HID_BASE_RESOURCE + m_nIDHelp, HELP_CONTEXT);
    return TRUE;
}

// The dialog manager's part of the default window procedure.
LRESULT CDialog::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        return OnInitDialog();
    case WM_CLOSE:
        // The title-bar close is Cancel.
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return 0;
    case DM_SETDEFID:
        m_nDefID = (UINT)wParam;
        return TRUE;
    case DM_GETDEFID: {
        // An id set with DM_SETDEFID wins; otherwise the first direct child of the DefButton kind,
        // and failing that IDOK, even when no such button exists.
        if (m_nDefID)
            return MAKELONG(m_nDefID, DC_HASDEFID);
        for (QWidget* c : GetWidget()->findChildren<QWidget*>()) {
            AfxWndInfo* info = InfoOf(c);
            if (info && info->hwndParent == m_hWnd && info->kind == AfxCtl::DefButton)
                return MAKELONG(info->id, DC_HASDEFID);
        }
        return MAKELONG(IDOK, DC_HASDEFID);
    }
    default:
        return CWnd::DefWindowProc(message, wParam, lParam);
    }
}

// ---- CWaitCursor

CWaitCursor::CWaitCursor() { QApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
CWaitCursor::~CWaitCursor() { QApplication::restoreOverrideCursor(); }
// Sets the wait cursor again on top of the stack without pushing another one, so the destructor's
// single restore still balances the constructor.
void CWaitCursor::Restore() { QApplication::changeOverrideCursor(QCursor(Qt::WaitCursor)); }

// ---- data exchange

CDataExchange::CDataExchange(CWnd* pDlgWnd, BOOL bSaveAndValidate) : m_bSaveAndValidate(bSaveAndValidate), m_pDlgWnd(pDlgWnd) {}

HWND CDataExchange::PrepareCtrl(int nIDC)
{
    CWnd* control = m_pDlgWnd->GetDlgItem(nIDC);
    if (!control) {
        // A missing control is an error in the exchange code itself, so it throws a not-supported
        // exception and shows no failure message.
        TRACE("data exchange with control %d, which the dialog does not have\n", nIDC);
        AfxThrowNotSupportedException();
    }
    m_hWndLastControl = control->m_hWnd;
    // Reset for each control, so Fail selects the text only when the last control was prepared as
    // an edit.
    m_bEditLastControl = FALSE;
    return m_hWndLastControl;
}

HWND CDataExchange::PrepareEditCtrl(int nIDC)
{
    HWND h = PrepareCtrl(nIDC);
    m_bEditLastControl = TRUE;
    return h;
}

void CDataExchange::Fail()
{
    // The focus moves only while saving; in both directions the user exception is thrown.
    if (m_bSaveAndValidate && m_hWndLastControl) {
        CWnd* control = CWnd::FromHandle(m_hWndLastControl);
        if (control) {
            control->SetFocus();
            if (m_bEditLastControl)
                control->SendMessage(EM_SETSEL, 0, -1);
        }
    }
    AfxThrowUserException();
}

// The failure box of data exchange: exclamation icon, the message's id as help id.
static void DdxFailMessage(CDataExchange* pDX, UINT nIDPrompt, LPCTSTR arg1 = nullptr, LPCTSTR arg2 = nullptr)
{
    CString text;
    if (arg2)
        AfxFormatString2(text, nIDPrompt, arg1, arg2);
    else if (arg1)
        AfxFormatString1(text, nIDPrompt, arg1);
    else
        text.LoadString(nIDPrompt);
    // The prompt's id doubles as the help id of the message box.
    AfxMessageBox(text, MB_ICONEXCLAMATION, nIDPrompt);
    pDX->Fail();
}

void DDX_Control(CDataExchange* pDX, int nIDC, CWnd& rControl)
{
    // An object that is already attached is left alone, so only the first exchange subclasses the
    // control.
    if (rControl.m_hWnd == nullptr) {
        HWND h = pDX->PrepareCtrl(nIDC);
        if (!rControl.SubclassWindow(h)) {
            TRACE("control %d is already attached to another object\n", nIDC);
            AfxThrowNotSupportedException();
        }
    }
}

void DDX_Text(CDataExchange* pDX, int nIDC, CString& value)
{
    HWND h = pDX->PrepareEditCtrl(nIDC);
    CWnd* c = CWnd::FromHandle(h);
    if (pDX->m_bSaveAndValidate)
        c->GetWindowText(value);
    else
        c->SetWindowText(value);
}

void DDX_Text(CDataExchange* pDX, int nIDC, LPTSTR value, int nMaxLen)
{
    HWND h = pDX->PrepareEditCtrl(nIDC);
    CWnd* c = CWnd::FromHandle(h);
    if (pDX->m_bSaveAndValidate)
        c->GetWindowText(value, nMaxLen);
    else
        c->SetWindowText(value);
}

// The class library's integer reading: blanks and tabs around the number are allowed, the whole
// rest must be the number, and a result of 0 must be written starting with '0'.
static bool ParseDdxInteger(const CString& text, bool allowSign, long long minValue, long long maxValue, long long& out)
{
    const char* p = text.GetString();
    while (*p == ' ' || *p == '\t')
        ++p;
    const char* start = p;
    bool negative = false;
    // Only a '-' is refused for unsigned values, so "+5" still reads as 5.
    if (*p == '-' || *p == '+') {
        if (!allowSign && *p == '-')
            return false;
        negative = *p == '-';
        ++p;
    }
    if (!AfxIsDigit((unsigned char)*p))
        return false;
    long long v = 0;
    while (AfxIsDigit((unsigned char)*p)) {
        v = v * 10 + (*p - '0');
        // Digits may reach maxValue plus one so the magnitude of the minimum can be read: "-32768"
        // for short reaches 32768 and is negated, while "32768" passes here and fails the range
        // check below.
        if (v > maxValue + 1)
            return false;
        ++p;
    }
    while (*p == ' ' || *p == '\t')
        ++p;
    if (*p != 0)
        return false;
    if (negative)
        v = -v;
    // A zero must be written from a '0': "0" and "007" pass, but "-0" and "+0" fail because start
    // points at the sign.
    if (v == 0 && *start != '0')
        return false;
    if (v < minValue || v > maxValue)
        return false;
    out = v;
    return true;
}

template <typename T>
static void DdxInteger(CDataExchange* pDX, int nIDC, T& value, bool isSigned)
{
    HWND h = pDX->PrepareEditCtrl(nIDC);
    CWnd* c = CWnd::FromHandle(h);
    // Loading writes the value with %d or %u; saving reads it back within the range of T.
    if (!pDX->m_bSaveAndValidate) {
        CString text;
        if (isSigned)
            text.Format("%d", (int)value);
        else
            text.Format("%u", (unsigned)value);
        c->SetWindowText(text);
        return;
    }
    CString text;
    c->GetWindowText(text);
    long long v = 0;
    long long lo = isSigned ? (long long)std::numeric_limits<T>::min() : 0;
    long long hi = (long long)std::numeric_limits<T>::max();
    if (!ParseDdxInteger(text, isSigned, lo, hi, v))
        DdxFailMessage(pDX, isSigned ? AFX_IDP_PARSE_INT : AFX_IDP_PARSE_UINT);
    value = (T)v;
}

void DDX_Text(CDataExchange* pDX, int nIDC, int& value) { DdxInteger(pDX, nIDC, value, true); }
void DDX_Text(CDataExchange* pDX, int nIDC, UINT& value) { DdxInteger(pDX, nIDC, value, false); }
void DDX_Text(CDataExchange* pDX, int nIDC, short& value) { DdxInteger(pDX, nIDC, value, true); }

template <typename T>
static void DdxFloat(CDataExchange* pDX, int nIDC, T& value, int digits)
{
    HWND h = pDX->PrepareEditCtrl(nIDC);
    CWnd* c = CWnd::FromHandle(h);
    if (!pDX->m_bSaveAndValidate) {
        CString text;
        // FLT_DIG or DBL_DIG significant digits hide binary noise: 0.1f widened to double is
        // 0.100000001490116..., which %.6g writes as 0.1.
        text.Format("%.*g", digits, (double)value);
        c->SetWindowText(text);
        return;
    }
    CString text;
    c->GetWindowText(text);
    double v = 0;
    if (!AfxParseDouble(text, v))
        DdxFailMessage(pDX, AFX_IDP_PARSE_REAL);
    value = (T)v;
}

void DDX_Text(CDataExchange* pDX, int nIDC, float& value) { DdxFloat(pDX, nIDC, value, FLT_DIG); }
void DDX_Text(CDataExchange* pDX, int nIDC, double& value) { DdxFloat(pDX, nIDC, value, DBL_DIG); }

void DDX_Check(CDataExchange* pDX, int nIDC, int& value)
{
    CWnd* c = CWnd::FromHandle(pDX->PrepareCtrl(nIDC));
    if (pDX->m_bSaveAndValidate)
        value = (int)c->SendMessage(BM_GETCHECK);
    else
        c->SendMessage(BM_SETCHECK, (WPARAM)value);
}

// The radio buttons of the group that starts at the control (it must have WS_GROUP), up to the
// next control that starts a group.
static std::vector<CWnd*> RadioGroup(CDataExchange* pDX, int nIDC)
{
    std::vector<CWnd*> radios;
    CWnd* first = CWnd::FromHandle(pDX->PrepareCtrl(nIDC));
    // The group ends at the first later sibling that has WS_GROUP or no window info; other kinds
    // of control inside the group are skipped without ending it, so an index counts only radios.
    for (CWnd* w = first; w; w = w->GetWindow(GW_HWNDNEXT)) {
        AfxWndInfo* info = InfoOf(w->m_hWnd);
        if (w != first && (!info || (info->style & WS_GROUP)))
            break;
        if (info && info->kind == AfxCtl::Radio)
            radios.push_back(w);
    }
    return radios;
}

void DDX_Radio(CDataExchange* pDX, int nIDC, int& value)
{
    std::vector<CWnd*> radios = RadioGroup(pDX, nIDC);
    if (pDX->m_bSaveAndValidate) {
        // -1 when no radio is checked.
        value = -1;
        for (size_t i = 0; i < radios.size(); ++i) {
            if (radios[i]->SendMessage(BM_GETCHECK) == BST_CHECKED) {
                value = (int)i;
                break;
            }
        }
        return;
    }
    // A value outside the group's indices unchecks every radio.
    for (size_t i = 0; i < radios.size(); ++i)
        radios[i]->SendMessage(BM_SETCHECK, (int)i == value ? BST_CHECKED : BST_UNCHECKED);
}

void DDX_CBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    CWnd* c = CWnd::FromHandle(pDX->PrepareCtrl(nIDC));
    if (pDX->m_bSaveAndValidate)
        index = (int)c->SendMessage(CB_GETCURSEL);
    else
        c->SendMessage(CB_SETCURSEL, (WPARAM)index);
}

static void DdxComboString(CDataExchange* pDX, int nIDC, CString& value, UINT findMessage)
{
    CWnd* c = CWnd::FromHandle(pDX->PrepareCtrl(nIDC));
    AfxWndInfo* info = InfoOf(c->m_hWnd);
    // The combo-type bits of the style tell a drop list, which cannot show text that is not in its
    // list.
    bool dropList = info && (info->style & 3) == CBS_DROPDOWNLIST;
    if (pDX->m_bSaveAndValidate) {
        c->GetWindowText(value);
        return;
    }
    // The search starts at the beginning of the list; with no match an editable combo shows the
    // text as given, and a drop list is left with no selection.
    int index = (int)c->SendMessage(findMessage, (WPARAM)-1, (LPARAM)value.GetString());
    if (index != CB_ERR)
        c->SendMessage(CB_SETCURSEL, (WPARAM)index);
    else if (!dropList)
        c->SetWindowText(value);
    else
        c->SendMessage(CB_SETCURSEL, (WPARAM)-1);
}

void DDX_CBString(CDataExchange* pDX, int nIDC, CString& value) { DdxComboString(pDX, nIDC, value, CB_FINDSTRING); }
void DDX_CBStringExact(CDataExchange* pDX, int nIDC, CString& value) { DdxComboString(pDX, nIDC, value, CB_FINDSTRINGEXACT); }

void DDX_LBIndex(CDataExchange* pDX, int nIDC, int& index)
{
    CWnd* c = CWnd::FromHandle(pDX->PrepareCtrl(nIDC));
    if (pDX->m_bSaveAndValidate)
        index = (int)c->SendMessage(LB_GETCURSEL);
    else
        c->SendMessage(LB_SETCURSEL, (WPARAM)index);
}

void DDX_LBString(CDataExchange* pDX, int nIDC, CString& value)
{
    auto* c = static_cast<CListBox*>(CWnd::FromHandle(pDX->PrepareCtrl(nIDC)));
    if (pDX->m_bSaveAndValidate) {
        int index = c->GetCurSel();
        if (index >= 0)
            c->GetText(index, value);
        else
            value.Empty();
        return;
    }
    // A value that matches no item leaves the list with no selection.
    if (c->SelectString(-1, value) == LB_ERR)
        c->SetCurSel(-1);
}

void DDX_DateTimeCtrl(CDataExchange* pDX, int nIDC, COleDateTime& value)
{
    auto* c = static_cast<CDateTimeCtrl*>(CWnd::FromHandle(pDX->PrepareCtrl(nIDC)));
    if (pDX->m_bSaveAndValidate)
        c->GetTime(value);
    else
        c->SetTime(value);
}

void DDX_DateTimeCtrl(CDataExchange* pDX, int nIDC, CTime& value)
{
    auto* c = static_cast<CDateTimeCtrl*>(CWnd::FromHandle(pDX->PrepareCtrl(nIDC)));
    if (pDX->m_bSaveAndValidate)
        c->GetTime(value);
    else
        c->SetTime(&value);
}

void DDX_Slider(CDataExchange* pDX, int nIDC, int& value)
{
    auto* c = static_cast<CSliderCtrl*>(CWnd::FromHandle(pDX->PrepareCtrl(nIDC)));
    if (pDX->m_bSaveAndValidate)
        value = c->GetPos();
    else
        c->SetPos(value);
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int nChars)
{
    if (!pDX->m_bSaveAndValidate) {
        // On loading, the limit goes to the control prepared last, so this has to follow that
        // control's DDX_Text.
        if (pDX->m_hWndLastControl)
            CWnd::FromHandle(pDX->m_hWndLastControl)->SendMessage(EM_LIMITTEXT, (WPARAM)nChars);
        return;
    }
    if (value.CharCount() > nChars) {
        CString n;
        n.Format("%d", nChars);
        DdxFailMessage(pDX, AFX_IDP_PARSE_STRING_SIZE, n);
    }
}

template <typename T>
static void DdvRange(CDataExchange* pDX, T value, T minVal, T maxVal, const char* format, UINT nIDPrompt)
{
    // Nothing is checked while loading; a failure message shows both bounds in the given format.
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString lo, hi;
    lo.Format(format, minVal);
    hi.Format(format, maxVal);
    DdxFailMessage(pDX, nIDPrompt, lo, hi);
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) { DdvRange(pDX, value, minVal, maxVal, "%d", AFX_IDP_PARSE_INT_RANGE); }
void DDV_MinMaxLong(CDataExchange* pDX, LONG value, LONG minVal, LONG maxVal) { DdvRange(pDX, value, minVal, maxVal, "%d", AFX_IDP_PARSE_INT_RANGE); }
// Instantiated for int, so the short values are compared and formatted as int with %d.
void DDV_MinMaxShort(CDataExchange* pDX, short value, short minVal, short maxVal) { DdvRange<int>(pDX, value, minVal, maxVal, "%d", AFX_IDP_PARSE_INT_RANGE); }
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) { DdvRange(pDX, value, minVal, maxVal, "%u", AFX_IDP_PARSE_INT_RANGE); }
void DDV_MinMaxDWord(CDataExchange* pDX, DWORD value, DWORD minVal, DWORD maxVal) { DdvRange(pDX, value, minVal, maxVal, "%u", AFX_IDP_PARSE_INT_RANGE); }

void DDV_MinMaxFloat(CDataExchange* pDX, float const& value, float minVal, float maxVal)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString lo, hi;
    // The bounds are shown with FLT_DIG significant digits, matching how DDX_Text writes a float.
    lo.Format("%.*g", FLT_DIG, (double)minVal);
    hi.Format("%.*g", FLT_DIG, (double)maxVal);
    DdxFailMessage(pDX, AFX_IDP_PARSE_REAL_RANGE, lo, hi);
}

void DDV_MinMaxDouble(CDataExchange* pDX, double const& value, double minVal, double maxVal)
{
    if (!pDX->m_bSaveAndValidate || (value >= minVal && value <= maxVal))
        return;
    CString lo, hi;
    // The bounds are shown with DBL_DIG significant digits, matching how DDX_Text writes a double.
    lo.Format("%.*g", DBL_DIG, minVal);
    hi.Format("%.*g", DBL_DIG, maxVal);
    DdxFailMessage(pDX, AFX_IDP_PARSE_REAL_RANGE, lo, hi);
}
