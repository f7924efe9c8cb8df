/*
 * Keeps one owned record per registered control, keyed by the control's window handle, and turns
 * the dialog's messages into placing, showing and hiding one balloon window. RelayEvent hides the
 * balloon on a key or click, and on a mouse move onto a registered control copies that control's
 * text and colour and calls ShowAt. ShowAt only moves the hidden window and starts the display and
 * delay timers; OnTimer shows it when the delay ends while the cursor is still over
 * m_hCurrentTool, and hides it when the display time ends. OnCreate builds the ellipse and pointer
 * regions and the font that OnPaint uses.
 */
#include "ui/CToolTipWnd.h"

namespace balloon_detail {

// The body starts this far right of the window's edge; the pointer fills the gap.
constexpr int kPointerWidth = 10;
// The pointer's tip sits on the left edge kPointerRise above the middle, and its base stands at x
// = 15, kPointerHalfBase either side of the middle: with the 80-pixel height, tip (0, 30) and base
// (15, 35) to (15, 45).
constexpr int kPointerReach = 15;
constexpr int kPointerHalfBase = 5;
constexpr int kPointerRise = 10;
// The largest axis-aligned square shape in an ellipse has half-sides of half-axis / sqrt 2: a 150
// by 80 body gives a = 53 and b = 28.
constexpr double kSqrt2 = 1.41421;
constexpr UINT kHashSize = 10;
const char kRegionError[] = "ERROR in Combining Region";

} // namespace balloon_detail

using namespace balloon_detail;

IMPLEMENT_DYNAMIC(CToolTipWnd, CWnd)

BEGIN_MESSAGE_MAP(CToolTipWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_PAINT()
    ON_WM_TIMER()
END_MESSAGE_MAP()

CToolTipWnd::CToolTipWnd() : m_strClassName(AfxRegisterWndClass(0)) { m_tools.InitHashTable(kHashSize); }

CToolTipWnd::~CToolTipWnd()
{
    // Timers stop before the records go, so no timer message arrives for a half-destroyed balloon.
    StopTimers();
    POSITION pos = m_tools.GetStartPosition();
    while (pos) {
        void* control = nullptr;
        void* record = nullptr;
        m_tools.GetNextAssoc(pos, control, record);
        // The map owns its records: each was made with new in AddTool.
        delete static_cast<ToolTipRecord*>(record);
    }
    m_tools.RemoveAll();
}

BOOL CToolTipWnd::Create(CWnd* pOwner)
{
    m_hOwner = pOwner ? pOwner->GetSafeHwnd() : nullptr;
    // The window starts hidden, at the corner, with the fixed size; OnCreate cuts it to shape.
    return CreateEx(0, m_strClassName, "", WS_POPUP, 0, 0, m_nWidth, m_nHeight, m_hOwner, nullptr);
}

BOOL CToolTipWnd::CombineShape(CRgn& shape)
{
    // Called again on every paint, so the shape is rebuilt each time from the body and the
    // pointer.
    shape.DeleteObject();
    shape.CreateRectRgn(0, 0, 0, 0);
    return shape.CombineRgn(&m_rgnBody, &m_rgnPointer, RGN_OR) != ERROR;
}

int CToolTipWnd::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    if (CWnd::OnCreate(lpCreateStruct) == -1)
        return -1;
    CRect client;
    GetClientRect(&client);
    CRect body = client;
    body.left += kPointerWidth;
    // The text stands in the rectangle inscribed in the ellipse.
    const int w = body.Width(), h = body.Height();
    // With the 150 by 80 body this gives a = 53 and b = 28, so the text stands in (32, 12, 138,
    // 68), shifted right by the pointer's width.
    const int a = (int)(w / 2.0 / kSqrt2), b = (int)(h / 2.0 / kSqrt2);
    m_rectText = CRect(w / 2 - a + kPointerWidth, h / 2 - b, w / 2 + a + kPointerWidth, h / 2 + b);

    m_rgnBody.CreateEllipticRgnIndirect(&body);
    const POINT pointer[3] = {{client.left, client.bottom / 2 - kPointerRise},
                              {client.left + kPointerReach, client.bottom / 2 - kPointerHalfBase},
                              {client.left + kPointerReach, client.bottom / 2 + kPointerHalfBase}};
    m_rgnPointer.CreatePolygonRgn(pointer, 3, ALTERNATE);
    if (!CombineShape(m_rgnShape)) {
        AfxMessageBox(kRegionError, MB_OK);
        return -1;
    }
    // The window is cut to the outline of body and pointer.
    SetWindowRgn((HRGN)m_rgnShape, TRUE);
    m_font.CreateFont(m_nFontHeight, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, m_strFontFace);
    return 0;
}

void CToolTipWnd::OnPaint()
{
    CPaintDC dc(this);
    if (!CombineShape(m_rgnShape)) {
        AfxMessageBox(kRegionError, MB_OK);
        return;
    }
    CBrush fill(m_crFill);
    CBrush frame(m_crFrame);
    dc.FillRgn(&m_rgnShape, &fill);
    dc.FrameRgn(&m_rgnShape, &frame, 2, 1);
    dc.SetBkMode(TRANSPARENT);
    dc.SetTextColor(m_crText);
    CFont* oldFont = dc.SelectObject(&m_font);
    CRect text = m_rectText;
    // Text that fits on one line is centred in both directions; longer text wraps from the top of
    // the text rectangle.
    if (dc.GetTextExtent(m_strText).cx < text.Width())
        dc.DrawText(m_strText, &text, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    else
        dc.DrawText(m_strText, &text, DT_CENTER | DT_WORDBREAK);
    dc.SelectObject(oldFont);
}

void CToolTipWnd::AddTool(CWnd* pControl, const CString& text, COLORREF textColor, int displayTime, int showDelay)
{
    if (!pControl || !pControl->GetSafeHwnd())
        return;
    void* old = nullptr;
    // Keyed by the window handle, so registering a control again replaces its record and frees the
    // old one.
    if (m_tools.Lookup(pControl->m_hWnd, old))
        delete static_cast<ToolTipRecord*>(old);
    auto* record = new ToolTipRecord;
    record->text = text;
    record->color = textColor;
    // Only a negative value takes the default; zero stays zero, and ShowAt then starts no timer
    // for it.
    record->displayTime = displayTime < 0 ? m_nDefaultDisplayTime : displayTime;
    record->showDelay = showDelay < 0 ? m_nDefaultDelay : showDelay;
    m_tools.SetAt(pControl->m_hWnd, record);
}

void CToolTipWnd::RelayEvent(MSG* pMsg)
{
    if (!pMsg || !GetSafeHwnd())
        return;
    switch (pMsg->message) {
    // Any key or click hides the balloon at once.
    case WM_KEYDOWN:
    case WM_LBUTTONDOWN:
    case WM_RBUTTONDOWN:
    case WM_NCLBUTTONDOWN:
    case WM_NCRBUTTONDOWN:
        Hide();
        return;
    case WM_MOUSEMOVE:
    case WM_NCMOUSEMOVE:
        break;
    default:
        return;
    }
    // No balloon while no window has the focus.
    if (!CWnd::GetFocus())
        return;
    void* record = nullptr;
    const BOOL isTool = m_tools.Lookup(pMsg->hwnd, record);
    if (m_hCurrentTool) {
        // Moving inside the control leaves the balloon where it was placed.
        CRect tool;
        // For a destroyed control the rectangle stays empty, so the point falls outside it and the
        // balloon hides.
        if (CWnd* current = ::IsWindow(m_hCurrentTool) ? CWnd::FromHandle(m_hCurrentTool) : nullptr)
            current->GetWindowRect(&tool);
        if (tool.PtInRect(pMsg->pt))
            return;
        Hide();
        m_hCurrentTool = nullptr;
        // A move from one registered control straight onto another shows the other's balloon
        // without a second pass.
        if (!isTool)
            return;
    } else if (!isTool) {
        return;
    }
    const auto* tip = static_cast<const ToolTipRecord*>(record);
    m_crText = tip->color;
    m_strText = tip->text;
    ShowAt(pMsg->pt.x, pMsg->pt.y, tip->displayTime, tip->showDelay);
    // Remembered so that later moves within the same control, and the delay's check, refer to it.
    m_hCurrentTool = pMsg->hwnd;
}

BOOL CToolTipWnd::PreTranslateMessage(MSG* pMsg)
{
    // Messages that reach the balloon window itself pass through the same relay.
    RelayEvent(pMsg);
    return CWnd::PreTranslateMessage(pMsg);
}

void CToolTipWnd::ShowAt(int x, int y, int displayTime, int delay)
{
    x = std::max(x, 0);
    y = std::max(y, 0);
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN), screenHeight = GetSystemMetrics(SM_CYSCREEN);
    // Kept on the screen: on a 1920 by 1080 screen a point (1900, 1050) becomes (1760, 1000) for
    // the 160 by 80 balloon.
    if (y + m_nHeight > screenHeight)
        y = screenHeight - m_nHeight;
    if (x + m_nWidth > screenWidth)
        x = screenWidth - m_nWidth;
    // Moved and raised without showing or taking activation; showing waits for the delay timer.
    SetWindowPos(&wndTop, x, y, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE);
    // A new placement restarts both times from now.
    StopTimers();
    if (displayTime > 0)
        m_nDisplayTimer = SetTimer(DisplayTimer, (UINT)displayTime * 1000u, nullptr);
    if (delay > 0)
        m_nDelayTimer = SetTimer(DelayTimer, (UINT)delay, nullptr);
}

void CToolTipWnd::Hide()
{
    if (!IsWindowVisible())
        return;
    ShowWindow(SW_HIDE);
    StopTimers();
}

void CToolTipWnd::StopTimers()
{
    if (m_nDisplayTimer)
        KillTimer(m_nDisplayTimer);
    if (m_nDelayTimer)
        KillTimer(m_nDelayTimer);
    // Zero marks a timer as not running.
    m_nDisplayTimer = m_nDelayTimer = 0;
}

void CToolTipWnd::OnTimer(UINT_PTR nIDEvent)
{
    if (nIDEvent == DisplayTimer) {
        StopTimers();
        ShowWindow(SW_HIDE);
    } else if (nIDEvent == DelayTimer) {
        // The balloon belongs to the control it was placed for: it shows only while the mouse is
        // still there, and the delay ends either way.
        KillTimer(DelayTimer);
        m_nDelayTimer = 0;
        POINT cursor;
        GetCursorPos(&cursor);
        CWnd* under = CWnd::WindowFromPoint(cursor);
        // The mouse may have left during the delay; then the balloon stays hidden.
        if (m_hCurrentTool && under && under->m_hWnd == m_hCurrentTool)
            ShowWindow(SW_SHOWNOACTIVATE);
    }
    CWnd::OnTimer(nIDEvent);
}
