/*
 * Shows a byte buffer as rows of an address, hex cells and printable characters, and lets the user
 * move a caret, select, type over, insert and delete bytes, and exchange them through the
 * clipboard. LoadBytes resets the position, selection and top row and marks the layout stale. The
 * next paint measures the font in Layout, sizes the scroll bars and draws off screen before
 * copying to the window. The key, mouse and scroll handlers share m_nPosition (the byte under the
 * caret), m_nTop (the first shown byte), m_nEditMode (nibble or character column) and
 * m_nSelStart/m_nSelEnd (-1 for none), and most of them end in PlaceCaret. Edits go through
 * EraseRange and InsertBytes, which drop the selection and mark the layout stale.
 */
#include "ui/HexEdit.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "afx/afx_text.h"

IMPLEMENT_DYNAMIC(CHexEdit, CEdit)

BEGIN_MESSAGE_MAP(CHexEdit, CWnd)
    ON_WM_PAINT()
    ON_WM_ERASEBKGND()
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
    ON_WM_SIZE()
    ON_WM_VSCROLL()
    ON_WM_HSCROLL()
    ON_WM_GETDLGCODE()
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_LBUTTONDBLCLK()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_CONTEXTMENU()
    ON_COMMAND(ID_EDIT_CLEAR, OnEditClear)
    ON_COMMAND(ID_EDIT_COPY, OnEditCopy)
    ON_COMMAND(ID_EDIT_CUT, OnEditCut)
    ON_COMMAND(ID_EDIT_PASTE, OnEditPaste)
    ON_COMMAND(ID_EDIT_SELECT_ALL, OnEditSelectAll)
    ON_COMMAND(ID_EDIT_UNDO, OnEditUndo)
END_MESSAGE_MAP()

namespace {

// Indexed by a nibble value from 0 to 15 to give its upper-case hex digit; ByteCells looks up both
// nibbles of a byte here.
const char kHexDigits[] = "0123456789ABCDEF";
// The character codes WM_CHAR delivers for Ctrl with C, V, X and Z; OnChar takes them as the
// clipboard shortcuts.
constexpr char kControlC = 3;
constexpr char kControlV = 22;
constexpr char kControlX = 24;
constexpr char kControlZ = 26;

// Registered on the first call and kept in the static, so Copy, Paste and the context menu all use
// the same format id for the raw bytes beside CF_TEXT.
UINT BinaryDataFormat()
{
    static const UINT format = RegisterClipboardFormat("BinaryData");
    return format;
}

// Bytes that are not printable show as '.' in the character column and in text copied from it.
char Printable(BYTE b) { return AfxIsPrint(b) ? (char)b : '.'; }

// A block of global memory holding the bytes; null when it cannot be had.
HGLOBAL BlockOf(const void* bytes, size_t size)
{
    // Moveable memory must be locked before it can be written; when the lock fails the block is
    // freed, so the caller gets null and holds nothing.
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    void* p = block ? GlobalLock(block) : nullptr;
    if (!p) {
        if (block)
            GlobalFree(block);
        return nullptr;
    }
    std::memcpy(p, bytes, size);
    GlobalUnlock(block);
    return block;
}

}   // namespace

CHexEdit::CHexEdit()
{
    // A fixed-pitch font 12 logical units high, so every cell has the same width and pixel
    // positions turn into cell numbers by dividing by one character width.
    m_font.CreateFont(-12, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                      CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, "Courier New");
}

CHexEdit::~CHexEdit() = default;

BOOL CHexEdit::Create(LPCTSTR, LPCTSTR lpszWindowName, DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID,
                      void* pContext)
{
    // The window class name passed in is not used: the class asks for double clicks and an I-beam
    // cursor, and both scroll bars are added to the given style.
    LPCTSTR windowClass = AfxRegisterWndClass(CS_DBLCLKS, LoadCursor(nullptr, IDC_IBEAM));
    if (!CWnd::Create(windowClass, lpszWindowName, dwStyle | WS_VSCROLL | WS_HSCROLL, rect, pParentWnd, nID, pContext))
        return FALSE;
    SetFont(&m_font);
    return TRUE;
}

BOOL CHexEdit::PreCreateWindow(CREATESTRUCT& cs)
{
    // Both scroll bars are part of the style whichever way the window is made, as in Create.
    cs.style |= WS_VSCROLL | WS_HSCROLL;
    return CEdit::PreCreateWindow(cs);
}

void CHexEdit::SetLayout(BOOL bShowAddress, BOOL bShowHex, BOOL bShowCharacters, BOOL bWideAddress)
{
    m_bShowAddress = bShowAddress;
    m_bShowHex = bShowHex;
    m_bShowCharacters = bShowCharacters;
    m_bWideAddress = bWideAddress;
    // Only marks the layout stale; the new columns take effect at the next paint, which calls
    // Layout.
    m_bLayoutStale = TRUE;
}

void CHexEdit::LoadBytes(const BYTE* pBytes, int nCount)
{
    // A negative count is taken as zero.
    m_data.assign(pBytes, pBytes + std::max(nCount, 0));
    m_bHasData = TRUE;
    // Everything position-related goes back to the start: no selection, the caret on byte 0's high
    // nibble, the first row at the top.
    m_nSelStart = m_nSelEnd = -1;
    m_nPosition = 0;
    m_nEditMode = ModeHigh;
    m_nTop = 0;
    m_caretPoint = CPoint(0, 0);
    m_bLayoutStale = TRUE;
    // Clearing this lets the next paint put the caret on the first byte once more.
    m_bCaretStarted = FALSE;
    if (GetSafeHwnd())
        Redraw();
}

int CHexEdit::CopyBytesOut(BYTE* pBuffer, int nCapacity) const
{
    // Copies at most nCapacity bytes but returns the full length, so a caller can tell from the
    // result whether its buffer held everything.
    int n = std::min(std::max(nCapacity, 0), Length());
    std::copy_n(m_data.begin(), n, pBuffer);
    return Length();
}

// ---- layout and painting

void CHexEdit::Layout(CDC* pDC)
{
    int width = 0;
    // The width of '0' stands for every cell since the font is fixed-pitch; both measures are kept
    // at 1 or more because later code divides by them.
    pDC->GetCharWidth('0', '0', &width);
    m_nCharWidth = std::max(width, 1);
    m_nLineHeight = std::max((int)pDC->GetTextExtent("0").cy, 1);
    // The address takes 8 or 4 hex digits plus one blank cell before the hex column.
    int addressCells = m_bShowAddress ? (m_bWideAddress ? 9 : 5) : 0;
    m_nAddressStart = 0;
    m_nHexStart = m_nCharWidth * addressCells;
    // Each byte takes three cells in the hex column, two digits and a space; with 16 bytes to a
    // row and a 7-pixel character the characters start 336 pixels after the hex start.
    m_nCharStart = m_nHexStart + (m_bShowHex ? m_nBytesPerRow * 3 * m_nCharWidth : 0);

    CRect client;
    GetClientRect(&client);
    // Rows that fit whole in the client height; when the data is shorter than that, the count is
    // taken from the data's own rows instead.
    m_nRowsPerPage = client.Height() / m_nLineHeight;
    m_bPartialPage = FALSE;
    if (m_nRowsPerPage * m_nBytesPerRow > Length()) {
        m_nRowsPerPage = (Length() + m_nBytesPerRow / 2) / m_nBytesPerRow;
        if (Length() % m_nBytesPerRow != 0) {
            // Records that the last row is short; Ctrl+End then scrolls to row 0 instead of
            // computing a top row.
            m_bPartialPage = TRUE;
            ++m_nRowsPerPage;
        }
    }
    m_bLayoutStale = FALSE;
    // The scroll ranges depend on the measurements just taken, so they are refreshed after them.
    RefreshScrollBars();
}

void CHexEdit::RefreshScrollBars()
{
    // The vertical bar counts rows: its position is m_nTop divided by the row width and its page
    // is the rows a screen shows; SIF_DISABLENOSCROLL keeps the bar shown but disabled when all
    // rows fit.
    SCROLLINFO si = {sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL, 0,
                     Length() / m_nBytesPerRow - 1, (UINT)std::max(m_nRowsPerPage, 0), m_nTop / m_nBytesPerRow, 0};
    SetScrollInfo(SB_VERT, &si);
    if ((int)si.nPage < si.nMax)
        EnableScrollBar(SB_VERT, ESB_ENABLE_BOTH);
    // The horizontal range is the pixel width of every shown column, address digits, three cells
    // per hex byte and one per character.
    int digits = m_bShowAddress ? (m_bWideAddress ? 8 : 4) : 0;
    int cells = digits + (m_bShowHex ? 3 * m_nBytesPerRow : 0) + (m_bShowCharacters ? m_nBytesPerRow : 0);
    SCROLLINFO horizontal = {sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS | SIF_DISABLENOSCROLL, 0,
                             cells * m_nCharWidth, 1, 0, 0};
    SetScrollInfo(SB_HORZ, &horizontal);
}

void CHexEdit::OnPaint()
{
    // Drawn into a memory bitmap and copied in one BitBlt, which together with skipping the erase
    // keeps the rows from flickering.
    CPaintDC dc(this);
    CRect client;
    GetClientRect(&client);
    CDC memory;
    memory.CreateCompatibleDC(&dc);
    CBitmap bitmap;
    bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height());
    CBitmap* oldBitmap = memory.SelectObject(&bitmap);
    memory.FillSolidRect(&client, RGB(255, 255, 255));
    CFont* oldFont = memory.SelectObject(&m_font);
    // Layout needs a DC with the control's font selected to measure it, which is why it runs here
    // rather than where the layout was marked stale.
    if (m_bLayoutStale)
        Layout(&memory);
    if (HasBytes())
        PaintRows(&memory, client.Height() / m_nLineHeight * m_nLineHeight);
    dc.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
    memory.SelectObject(oldFont);
    memory.SelectObject(oldBitmap);

    // The frame paint that put the caret on the first byte has no counterpart here: the first
    // paint of loaded bytes does it, once, so that later paints never move the caret back.
    if (HasBytes() && !m_bCaretStarted) {
        m_bCaretStarted = TRUE;
        m_nPosition = 0;
        // A caret is only created when the control has the focus and nothing is selected;
        // PlaceCaret then shows it if byte 0 is on screen.
        if (GetFocus() == this && !HasSelection())
            MakeCellCaret();
        PlaceCaret(0);
    }
}

// With hex true the result is three cells, two upper-case digits and a space, so 0x3A gives "3A ";
// with hex false it is the single printable character.
CString CHexEdit::ByteCells(int index, bool hex) const
{
    BYTE b = m_data[(size_t)index];
    if (!hex)
        return CString(Printable(b), 1);
    char cells[4] = {kHexDigits[b >> 4], kHexDigits[b & 0x0F], ' ', 0};
    return CString(cells);
}

void CHexEdit::DrawCells(CDC* pDC, int x, int y, const CString& cells, COLORREF text, COLORREF back)
{
    pDC->SetTextColor(text);
    pDC->SetBkColor(back);
    // The rectangle is filled first so the background covers the whole cell, then the text is
    // drawn without prefix processing so '&' shows as itself.
    CRect r(x, y, x + cells.GetLength() * m_nCharWidth, y + m_nLineHeight);
    pDC->FillSolidRect(&r, back);
    pDC->DrawText(cells, &r, DT_SINGLELINE | DT_NOPREFIX);
}

void CHexEdit::PaintRows(CDC* pDC, int visibleHeight)
{
    const COLORREF black = RGB(0, 0, 0), white = RGB(255, 255, 255);
    // Selection bounds in either order; the highlighted bytes run from selFirst up to but not
    // including selLast.
    int selFirst = std::min(m_nSelStart, m_nSelEnd), selLast = std::max(m_nSelStart, m_nSelEnd);
    // A selection shows only in the area the caret is in.
    bool hexSelection = HasSelection() && (m_nEditMode == ModeHigh || m_nEditMode == ModeLow);
    bool charSelection = HasSelection() && m_nEditMode == ModeCharacter;
    // Picks one byte's colours: the system highlight colours inside the selection, other colours
    // before and after it.
    auto colours = [&](int index, COLORREF& text, COLORREF& back) {
        if (index < selFirst) {
            text = black;
            back = white;
        } else if (index < selLast) {
            text = GetSysColor(COLOR_HIGHLIGHTTEXT);
            back = GetSysColor(COLOR_HIGHLIGHT);
        } else {
            text = GetSysColor(COLOR_WINDOWTEXT);
            back = GetSysColor(COLOR_WINDOW);
        }
    };
    // rowStart walks the data one row at a time from m_nTop; the loop stops at the painted height
    // or the end of the data, whichever comes first.
    for (int y = 0, rowStart = m_nTop; y < visibleHeight && rowStart < Length(); y += m_nLineHeight, rowStart += m_nBytesPerRow) {
        int rowEnd = std::min(rowStart + m_nBytesPerRow, Length());
        if (m_bShowAddress) {
            CString address;
            // The offset of the row's first byte, in 8 or 4 hex digits.
            address.Format(m_bWideAddress ? "%08lX" : "%04lX", (LONG)rowStart);
            DrawCells(pDC, m_nAddressStart, y, address, black, white);
        }
        if (m_bShowHex) {
            // Without a selection in this column a row is drawn as one string; a short last row is
            // padded with three blanks per missing byte so the row keeps its width.
            if (!hexSelection) {
                CString cells;
                for (int i = rowStart; i < rowStart + m_nBytesPerRow; ++i)
                    cells += i < rowEnd ? ByteCells(i, true) : CString("   ");
                DrawCells(pDC, m_nHexStart, y, cells, black, white);
            } else {
                // With a selection each byte is drawn on its own so it can take its own colours,
                // three cells to the right of the byte before it.
                for (int i = rowStart; i < rowEnd; ++i) {
                    COLORREF text, back;
                    colours(i, text, back);
                    DrawCells(pDC, m_nHexStart + (i - rowStart) * 3 * m_nCharWidth, y, ByteCells(i, true), text, back);
                }
            }
        }
        if (m_bShowCharacters) {
            if (!charSelection) {
                CString cells;
                for (int i = rowStart; i < rowEnd; ++i)
                    cells += ByteCells(i, false);
                DrawCells(pDC, m_nCharStart, y, cells, black, white);
            } else {
                for (int i = rowStart; i < rowEnd; ++i) {
                    COLORREF text, back;
                    colours(i, text, back);
                    DrawCells(pDC, m_nCharStart + (i - rowStart) * m_nCharWidth, y, ByteCells(i, false), text, back);
                }
            }
        }
    }
}

// Painting covers the whole client area with its own white fill, so the erase is skipped.
BOOL CHexEdit::OnEraseBkgnd(CDC*) { return TRUE; }

// A size change does not mark the layout stale, so the rows per page and the scroll bars stay as
// last computed.
void CHexEdit::OnSize(UINT, int, int) { Default(); }

// Invalidates the whole window and paints it at once instead of waiting for a later paint message.
void CHexEdit::Redraw() { RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_UPDATENOW); }

// ---- the caret

void CHexEdit::MakeAddressCaret() { CreateSolidCaret(m_nCharWidth * (m_bWideAddress ? 8 : 4), m_nLineHeight); }

// A caret one cell wide and one line high, the block that covers one hex digit or one character.
void CHexEdit::MakeCellCaret() { CreateSolidCaret(m_nCharWidth, m_nLineHeight); }

void CHexEdit::MakeCaretFor(CPoint point)
{
    // A caret at x 0 sits on the address column, 8 or 4 cells wide, when addresses are shown.
    if (point.x == 0 && m_bShowAddress)
        MakeAddressCaret();
    else
        MakeCellCaret();
}

void CHexEdit::PlaceCaret(int nPosition)
{
    // Position to pixel: row and column are taken relative to m_nTop, each hex byte is three
    // cells, and the low nibble is one cell right; position 37 with m_nTop 16 and 16 bytes a row
    // gives row 1, column 5, and in ModeLow x lies 16 cells past the hex start.
    int row = (nPosition - m_nTop) / m_nBytesPerRow;
    int column = (nPosition - m_nTop) % m_nBytesPerRow;
    int x = 0;
    switch (m_nEditMode) {
    case ModeCharacter: x = m_nCharStart + column * m_nCharWidth; break;
    case ModeHigh: x = m_nHexStart + 3 * column * m_nCharWidth; break;
    case ModeLow: x = m_nHexStart + 3 * column * m_nCharWidth + m_nCharWidth; break;
    default: x = 0; break;
    }
    m_caretPoint = CPoint(x, row * m_nLineHeight);
    CRect client;
    GetClientRect(&client);
    // The caret is only moved and shown when its byte is on screen; a position above m_nTop or
    // below the last visible line leaves it where it was.
    if (nPosition >= m_nTop && client.PtInRect(m_caretPoint)) {
        SetCaretPos(m_caretPoint);
        ShowCaret();
    }
}

void CHexEdit::SetSelection(int nStart, int nEnd)
{
    // The caret is destroyed and remade around the repaint at its last point; passing -1, -1
    // clears the selection.
    DestroyCaret();
    m_nSelStart = nStart;
    m_nSelEnd = nEnd;
    Redraw();
    MakeCaretFor(m_caretPoint);
    SetCaretPos(m_caretPoint);
    ShowCaret();
}

void CHexEdit::OrderSelection()
{
    // Copy, Paste and clearing all work upward from m_nSelStart, so they order the selection
    // first; one made by Shift+Left or by dragging up has its start above its end.
    if (m_nSelStart > m_nSelEnd)
        std::swap(m_nSelStart, m_nSelEnd);
}

// While there are bytes the position is on one of them.
void CHexEdit::ClampPosition() { m_nPosition = std::clamp(m_nPosition, 0, std::max(Length() - 1, 0)); }

void CHexEdit::StepCaret(int dx, int dy)
{
    // In the hex column a step right goes from the high to the low nibble of the same byte, and
    // the next step to the following byte's high nibble; left goes back the same way. dx and dy
    // are -1, 0 or 1, and (0, 0) only checks the view and places the caret.
    switch (m_nEditMode) {
    case ModeCharacter: m_nPosition += dx + dy * m_nBytesPerRow; break;
    case ModeHigh:
        if (dx != 0)
            m_nEditMode = ModeLow;
        if (dx == -1)
            --m_nPosition;
        m_nPosition += dy * m_nBytesPerRow;
        break;
    case ModeLow:
        if (dx != 0)
            m_nEditMode = ModeHigh;
        if (dx == 1)
            ++m_nPosition;
        m_nPosition += dy * m_nBytesPerRow;
        break;
    default: return;
    }
    // A step past the last byte is undone, so Down on the last row leaves the position where it
    // was.
    if (m_nPosition < 0)
        m_nPosition = 0;
    if (m_nPosition >= Length())
        m_nPosition -= dx + dy * m_nBytesPerRow;   // the nibble change stays
    ClampPosition();
    // Tells OnVScroll the position is already set, so scrolling keeps the caret on its byte rather
    // than moving it along with the view.
    m_bKeepPosition = TRUE;
    // One row of scrolling is enough, since a single step moves the position by at most one row.
    if (m_nPosition < m_nTop)
        OnVScroll(SB_LINEUP, 0, nullptr);
    if (m_nPosition >= m_nTop + m_nRowsPerPage * m_nBytesPerRow)
        OnVScroll(SB_LINEDOWN, 0, nullptr);
    m_bKeepPosition = FALSE;
    PlaceCaret(m_nPosition);
}

// ---- scrolling

void CHexEdit::OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
{
    if (!HasBytes())
        return;
    // The number of bytes a screen shows.
    const int page = m_nRowsPerPage * m_nBytesPerRow;
    const int oldTop = m_nTop;
    const int oldPosition = m_nPosition;
    switch (nSBCode) {
    case SB_LINEUP:
        if (m_nTop > 0 && m_nTop >= m_nBytesPerRow)
            m_nTop -= m_nBytesPerRow;
        break;
    case SB_LINEDOWN:
        // The view moves down only while a full page still lies below the top.
        if (m_nTop < Length() - page)
            m_nTop += m_nBytesPerRow;
        break;
    case SB_PAGEUP:
        if (m_nTop > 0) {
            m_nTop -= page;
            // Keys take the position along themselves; a bar's page moves it with the view below.
            if (m_bKeepPosition && m_nPosition > page)
                m_nPosition -= page;
            m_nTop = std::max(m_nTop, 0);
        }
        break;
    case SB_PAGEDOWN:
        if (m_nTop < Length() - page) {
            m_nTop += page;
            if (m_bKeepPosition && m_nPosition + page < Length())
                m_nPosition += page;
            m_nTop = std::min(m_nTop, Length() - page);
        }
        break;
    // The thumb position is a row number, turned here into a byte offset; Ctrl+Home and Ctrl+End
    // come through this case with their own row.
    case SB_THUMBTRACK: m_nTop = (int)nPos * m_nBytesPerRow; break;
    default: break;
    }
    if (m_nTop != oldTop || m_nPosition != oldPosition)
        Redraw();
    // The bar counts rows, so the byte offset is divided back into one.
    SetScrollPos(SB_VERT, m_nTop / m_nBytesPerRow);
    // When the bar scrolled, the caret keeps its place on the screen: the position moves by as
    // many bytes as the view did and is then clamped into the data.
    if (!m_bKeepPosition) {
        m_nPosition += m_nTop - oldTop;
        ClampPosition();
    }
    PlaceCaret(m_nPosition);
}

void CHexEdit::OnHScroll(UINT, UINT, CScrollBar*) {}

// ---- focus and keys

UINT CHexEdit::OnGetDlgCode() { return DLGC_WANTALLKEYS; }

void CHexEdit::OnSetFocus(CWnd*)
{
    // The caret is destroyed when the focus leaves, so it has to be made anew on each return, and
    // only when nothing is selected.
    if (HasBytes() && !HasSelection()) {
        MakeCaretFor(m_caretPoint);
        SetCaretPos(m_caretPoint);
        ShowCaret();
    }
    Default();
}

void CHexEdit::OnKillFocus(CWnd*)
{
    // A caret belongs to one window at a time, so it is given up with the focus.
    DestroyCaret();
    Default();
}

// A key that moves with Shift held: the selection runs from where it started to the position
// (to the byte behind it in the hex area, for the keys that move forward).
void CHexEdit::SelectionKey(bool shift, int extra)
{
    if (!shift)
        return;
    // Shift+Right from byte 5 in the hex column moves to its low nibble and sets the end to 6, so
    // byte 5 is inside the selection.
    m_nSelEnd = m_nPosition + extra;
    Redraw();
}

void CHexEdit::ScrollKey(UINT nSBCode, bool shift)
{
    // The view scrolls first; StepCaret(0, 0) then places the caret for the new position.
    OnVScroll(nSBCode, 0, nullptr);
    StepCaret(0, 0);
    SelectionKey(shift, 0);
}

void CHexEdit::OnKeyDown(UINT nChar, UINT, UINT)
{
    if (!HasBytes())
        return;
    // Key moves set the position themselves, so OnVScroll is told to leave it alone until the
    // handler ends and the old value comes back.
    const BOOL keep = m_bKeepPosition;
    m_bKeepPosition = TRUE;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const bool moves = nChar == VK_PRIOR || nChar == VK_NEXT || nChar == VK_END || nChar == VK_HOME ||
                       nChar == VK_LEFT || nChar == VK_UP || nChar == VK_RIGHT || nChar == VK_DOWN;
    // A move without Shift drops any selection; with Shift the position before the move becomes
    // the anchor when nothing is selected yet.
    if (moves) {
        if (!shift)
            SetSelection(-1, -1);
        else if (!HasSelection())
            m_nSelStart = m_nPosition;   // the anchor
    }
    // In the hex column the forward keys end the selection one byte past the position so that the
    // byte under the caret is included.
    const int forward = (m_nEditMode == ModeHigh || m_nEditMode == ModeLow) ? 1 : 0;
    switch (nChar) {
    case VK_TAB:
        // Tab switches the column the caret is in; StepCaret then places the caret there on the
        // same byte.
        m_nEditMode = m_nEditMode <= ModeCharacter ? ModeHigh : ModeCharacter;
        StepCaret(0, 0);
        break;
    case VK_PRIOR: ScrollKey(SB_PAGEUP, shift); break;
    case VK_NEXT: ScrollKey(SB_PAGEDOWN, shift); break;
    case VK_END:
        if (ctrl) {
            m_nPosition = Length() - 1;
            // The top row for the last screen: whole rows of data less a screen's rows, so 160
            // bytes at 16 a row with 6 rows a screen gives row 4.
            int row = m_bPartialPage ? 0 : (Length() + m_nBytesPerRow / 2) / m_nBytesPerRow - m_nRowsPerPage;
            OnVScroll(SB_THUMBTRACK, (UINT)row, nullptr);
        } else {
            // The position's column in its row, kept within 0 to the row width less one; End goes
            // to the row's last byte or the data's last, so position 21 with m_nTop 0 and 16 bytes
            // a row goes to 31.
            int column = ((m_nPosition - m_nTop) % m_nBytesPerRow + m_nBytesPerRow) % m_nBytesPerRow;
            m_nPosition = std::min(m_nPosition - column + m_nBytesPerRow - 1, Length() - 1);
        }
        ClampPosition();
        StepCaret(0, 0);
        SelectionKey(shift, 0);
        break;
    case VK_HOME:
        if (ctrl) {
            OnVScroll(SB_THUMBTRACK, 0, nullptr);
            m_nPosition = 0;
        } else {
            // Home goes back by the same column to the row's first byte.
            m_nPosition -= ((m_nPosition - m_nTop) % m_nBytesPerRow + m_nBytesPerRow) % m_nBytesPerRow;
        }
        ClampPosition();
        StepCaret(0, 0);
        SelectionKey(shift, 0);
        break;
    case VK_LEFT:
        StepCaret(-1, 0);
        SelectionKey(shift, 0);
        break;
    case VK_UP:
        StepCaret(0, -1);
        SelectionKey(shift, 0);
        break;
    case VK_RIGHT:
        StepCaret(1, 0);
        SelectionKey(shift, forward);
        break;
    case VK_DOWN:
        StepCaret(0, 1);
        SelectionKey(shift, forward);
        break;
    case VK_INSERT:
        // Inserts zero bytes at the position, as many as m_nSelEnd minus m_nSelStart when that is
        // above 0, otherwise one.
        InsertZeroBytes(m_nPosition, std::max(m_nSelEnd - m_nSelStart, 1));
        Redraw();
        break;
    case VK_DELETE:
        if (HasSelection()) {
            OnEditClear();
        } else if (m_nPosition < Length()) {
            // Without a selection Delete erases the byte under the caret.
            EraseRange(m_nPosition, m_nPosition + 1);
            Redraw();
        }
        break;
    default: break;
    }
    m_bKeepPosition = keep;
}

void CHexEdit::OnChar(UINT nChar, UINT, UINT)
{
    // Tab is handled as a key in OnKeyDown, so its character is ignored here.
    if (!HasBytes() || nChar == '\t')
        return;
    // With Ctrl held the clipboard shortcuts are taken; Ctrl+Z does nothing, and any other
    // character goes on to the typing below.
    if (GetKeyState(VK_CONTROL) < 0) {
        switch (nChar) {
        case kControlC:
            if (HasSelection())
                Copy();
            return;
        case kControlV: Paste(); return;
        case kControlX:
            if (HasSelection())
                OnEditCut();
            return;
        case kControlZ: return;
        default: break;
        }
    }
    // Backspace erases the byte before the caret and moves onto the byte that takes its place.
    if (nChar == '\b') {
        if (m_nPosition > 0) {
            --m_nPosition;
            EraseRange(m_nPosition, m_nPosition + 1);
            PlaceCaret(m_nPosition);
            Redraw();
        }
        return;
    }
    // Typing writes over bytes in place and never inserts; it drops any selection first.
    SetSelection(-1, -1);
    if (m_nPosition >= Length())
        return;   // no bytes to write on
    BYTE& b = m_data[(size_t)m_nPosition];
    switch (m_nEditMode) {
    case ModeCharacter: {
        // The character's byte in the program's 8-bit character set.
        const char16_t unit = (char16_t)nChar;
        std::string byte;
        // A character is only taken when it is one UTF-16 unit that maps to exactly one byte; any
        // other is dropped.
        if (nChar > 0xFFFF || !AfxUtf8ToCp1252(AfxUtf16ToUtf8(&unit, 1).view(), byte) || byte.size() != 1)
            return;
        b = (BYTE)byte[0];
        StepCaret(1, 0);
        break;
    }
    case ModeHigh:
    case ModeLow: {
        // Only digits and lower-case a to f are hex input: 'c' on the high nibble of 0x35 gives
        // 0xC5, and the caret steps to the low nibble.
        int value = nChar >= '0' && nChar <= '9' ? (int)(nChar - '0') : nChar >= 'a' && nChar <= 'f' ? (int)(nChar - 'a' + 10) : -1;
        if (value < 0)
            return;
        b = m_nEditMode == ModeHigh ? (BYTE)((value << 4) | (b & 0x0F)) : (BYTE)((b & 0xF0) | value);
        StepCaret(1, 0);
        break;
    }
    default: return;
    }
    Redraw();
}

// ---- changing the bytes

void CHexEdit::EraseRange(int nFrom, int nTo)
{
    // Both bounds are clamped into the data with nTo at least nFrom, so out-of-range or reversed
    // arguments erase less or nothing.
    nFrom = std::clamp(nFrom, 0, Length());
    nTo = std::clamp(nTo, nFrom, Length());
    m_data.erase(m_data.begin() + nFrom, m_data.begin() + nTo);
    SetSelection(-1, -1);
    // A position that fell off the end moves to the new last byte, or to 0 when the data is now
    // empty.
    if (m_nPosition >= Length()) {
        m_nPosition = std::max(Length() - 1, 0);
        PlaceCaret(m_nPosition);
    }
    // The row count can change with the length, so the next paint measures the layout again.
    m_bLayoutStale = TRUE;
}

void CHexEdit::InsertBytes(int nAt, const BYTE* pBytes, int nCount)
{
    // An nAt past the end appends.
    nAt = std::clamp(nAt, 0, Length());
    m_data.insert(m_data.begin() + nAt, pBytes, pBytes + nCount);
    SetSelection(-1, -1);
    m_bLayoutStale = TRUE;
}

void CHexEdit::InsertZeroBytes(int nAt, int nCount)
{
    // A negative count inserts nothing.
    std::vector<BYTE> zeros((size_t)std::max(nCount, 0), 0);
    InsertBytes(nAt, zeros.data(), (int)zeros.size());
}

void CHexEdit::ClearSelectedBytes()
{
    OrderSelection();
    // After ordering, the caret goes to the selection's first byte, which after the erase is the
    // byte that followed the selection.
    m_nPosition = m_nSelStart;
    EraseRange(m_nSelStart, m_nSelEnd);
    ClampPosition();
    PlaceCaret(m_nPosition);
    Redraw();
}

// ---- the mouse

bool CHexEdit::PointToByte(int x, int y, Hit& hit) const
{
    // Before the first Layout the measures are zero, so no point can hit a byte.
    if (m_nLineHeight <= 0 || m_nCharWidth <= 0 || x < 0 || y < 0)
        return false;
    int row = y / m_nLineHeight;
    if (row >= m_nRowsPerPage)
        return false;
    int c = x / m_nCharWidth + 1;   // the cell number, the first cell counting as 1
    int first = m_nTop + row * m_nBytesPerRow;
    // The cell numbers at which the hex and character columns begin.
    int h = m_nHexStart / m_nCharWidth;
    int k = m_nCharStart / m_nCharWidth;
    // Any of the first 8 or 4 cells maps to the row's first byte.
    if (m_bShowAddress && c <= (m_bWideAddress ? 8 : 4)) {
        hit = {first, ModeAddress, 0, row};
    } else if (m_bShowHex && c < h + 3 * m_nBytesPerRow) {
        // r counts from 1 at the first byte's high digit and is stepped down unless a multiple of
        // 3: c = h+1 gives r 0, byte 0's high nibble at cell h; c = h+2 gives r 1, its low nibble
        // at cell h+1; the blank at c = h+3 gives r 3, byte 1's high nibble.
        int r = c - h;
        if (r % 3 != 0)
            --r;
        hit = {first + r / 3, r % 3 == 0 ? ModeHigh : ModeLow, h + r, row};
    } else if (m_bShowCharacters && c > k && c <= k + m_nBytesPerRow) {
        // Character n of the column (cell k + n, counted from 0) is byte first + n.
        int n = c - k - 1;
        hit = {first + n, ModeCharacter, k + n, row};
    } else {
        return false;
    }
    // A point past the data's end, on a short last row, hits nothing.
    return hit.position < Length();
}

void CHexEdit::ApplyHit(const Hit& hit)
{
    m_nPosition = hit.position;
    m_nEditMode = hit.mode;
    if (hit.mode == ModeAddress && m_bShowAddress)
        MakeAddressCaret();
    else
        MakeCellCaret();
    // The caret goes to the hit's cell directly, without PlaceCaret.
    m_caretPoint = CPoint(hit.cell * m_nCharWidth, hit.row * m_nLineHeight);
    SetCaretPos(m_caretPoint);
}

void CHexEdit::OnLButtonDown(UINT nFlags, CPoint point)
{
    SetFocus();
    if (!HasBytes())
        return;
    Hit hit;
    bool onByte = PointToByte(point.x, point.y, hit);
    // Shift+click selects from the current position to the clicked byte; in the hex column the
    // clicked byte itself is included.
    if (nFlags & MK_SHIFT) {
        if (!onByte)
            return;
        m_nSelStart = m_nPosition;
        ApplyHit(hit);
        m_nSelEnd = m_nPosition + ((m_nEditMode == ModeHigh || m_nEditMode == ModeLow) ? 1 : 0);
        Redraw();
    } else {
        if (onByte)
            ApplyHit(hit);
        CPoint screen = point;
        ClientToScreen(&screen);
        // DragDetect waits until the mouse moves far enough or the button comes up; a drag starts
        // a selection at the clicked byte and captures the mouse so moves outside the window still
        // arrive.
        if (DragDetect(screen)) {
            m_nSelStart = m_nSelEnd = m_nPosition;
            SetCapture();
        } else if (HasSelection()) {
            // A plain click clears an old selection.
            SetSelection(-1, -1);
        }
    }
    if (!HasSelection())
        ShowCaret();
}

void CHexEdit::OnMouseMove(UINT nFlags, CPoint point)
{
    // Only a drag that started a selection extends it.
    if (!(nFlags & MK_LBUTTON) || !HasBytes() || !HasSelection())
        return;
    CRect client;
    GetClientRect(&client);
    // Dragging above or below the window scrolls one row per move and takes the point as on the
    // first or last line.
    if (point.y < 0) {
        OnVScroll(SB_LINEUP, 0, nullptr);
        point.y = 0;
    } else if (point.y >= client.bottom) {
        OnVScroll(SB_LINEDOWN, 0, nullptr);
        point.y = client.bottom - 1;
    }
    int oldEnd = m_nSelEnd;
    Hit hit;
    if (PointToByte(point.x, point.y, hit)) {
        m_nPosition = hit.position;
        m_nEditMode = hit.mode;
        m_nSelEnd = m_nPosition + ((m_nEditMode == ModeHigh || m_nEditMode == ModeLow) ? 1 : 0);
    }
    if (HasSelection())
        DestroyCaret();
    if (m_nSelEnd != oldEnd)
        Redraw();
}

void CHexEdit::OnLButtonUp(UINT, CPoint)
{
    // The capture is only released when a selection exists, the case in which a drag took it.
    if (HasSelection())
        ReleaseCapture();
    Default();
}

void CHexEdit::OnLButtonDblClk(UINT, CPoint) {}

// ---- the clipboard and the context menu

void CHexEdit::Copy()
{
    OrderSelection();
    int n = m_nSelEnd - m_nSelStart;
    if (n <= 0)
        return;
    // Both forms go on the clipboard: the raw bytes under the registered format and text taken
    // from the column the caret is in, so bytes 0x41 0x42 copied from the hex column give the text
    // "41 42 ".
    bool characters = m_nEditMode == ModeCharacter;
    std::string text;
    for (int i = m_nSelStart; i < m_nSelEnd; ++i)
        text += ByteCells(i, !characters).str();
    HGLOBAL raw = BlockOf(m_data.data() + m_nSelStart, (size_t)n);
    // The text block includes its terminating zero.
    HGLOBAL textBlock = BlockOf(text.c_str(), text.size() + 1);
    // When either block cannot be had nothing goes on the clipboard and the other block is freed.
    if (!raw || !textBlock) {
        if (raw)
            GlobalFree(raw);
        if (textBlock)
            GlobalFree(textBlock);
        return;
    }
    auto* source = new COleDataSource;   // the clipboard takes it
    source->CacheGlobalData((CLIPFORMAT)BinaryDataFormat(), raw);
    source->CacheGlobalData(CF_TEXT, textBlock);
    source->SetClipboard();
}

void CHexEdit::Paste()
{
    COleDataObject clipboard;
    if (!clipboard.AttachClipboard())
        return;
    std::string bytes;
    // The raw format comes first so the bytes come back exactly as copied; text is the fallback.
    if (HGLOBAL block = clipboard.GetGlobalData((CLIPFORMAT)BinaryDataFormat())) {
        bytes.assign(static_cast<const char*>(GlobalLock(block)), GlobalSize(block));
        GlobalFree(block);
    } else if (HGLOBAL text = clipboard.GetGlobalData(CF_TEXT)) {
        // The text's bytes only: its terminating zero is no part of it. Text goes in as the
        // program's 8-bit characters where it can.
        std::string utf8(static_cast<const char*>(GlobalLock(text)), GlobalSize(text));
        GlobalFree(text);
        utf8.resize(std::strlen(utf8.c_str()));
        // Text that does not convert goes in as its UTF-8 bytes.
        if (!AfxUtf8ToCp1252(utf8, bytes))
            bytes = utf8;
    } else {
        return;
    }
    const int before = m_nPosition;
    // Without a selection the bytes go in before the caret's byte, or after it when the caret is
    // on the low nibble; a selection is replaced instead.
    int at = m_nPosition + (m_nEditMode == ModeLow ? 1 : 0);
    if (HasSelection()) {
        OrderSelection();
        at = m_nSelStart;
        EraseRange(m_nSelStart, m_nSelEnd);
    }
    InsertBytes(at, reinterpret_cast<const BYTE*>(bytes.data()), (int)bytes.size());
    // The caret returns to its old position number, not to the end of the pasted bytes.
    m_nPosition = before;
    ClampPosition();
    PlaceCaret(m_nPosition);
    Redraw();
}

void CHexEdit::OnContextMenu(CWnd*, CPoint point)
{
    // A point of (-1, -1) means the menu was asked for from the keyboard, so it opens near the
    // window's top left corner.
    if (point.x == -1 && point.y == -1) {
        CRect window;
        GetWindowRect(&window);
        point = CPoint(window.left + 5, window.top + 5);
    }
    CMenu menu;
    if (!menu.LoadMenu(IDR_HEXEDIT_MENU))
        return;
    CMenu* popup = menu.GetSubMenu(0);
    if (!popup)
        return;
    const UINT selection = HasSelection() ? MF_ENABLED : MF_GRAYED;
    // Undo is always greyed; cut, copy and delete need a selection.
    popup->EnableMenuItem(ID_EDIT_UNDO, MF_BYCOMMAND | MF_GRAYED);
    popup->EnableMenuItem(ID_EDIT_CUT, MF_BYCOMMAND | selection);
    popup->EnableMenuItem(ID_EDIT_COPY, MF_BYCOMMAND | selection);
    popup->EnableMenuItem(ID_EDIT_CLEAR, MF_BYCOMMAND | selection);
    COleDataObject clipboard;
    bool pasteable = !clipboard.AttachClipboard() || clipboard.IsDataAvailable(CF_TEXT) ||
                     clipboard.IsDataAvailable((CLIPFORMAT)BinaryDataFormat());
    popup->EnableMenuItem(ID_EDIT_PASTE, MF_BYCOMMAND | (pasteable ? MF_ENABLED : MF_GRAYED));
    popup->EnableMenuItem(ID_EDIT_SELECT_ALL, MF_BYCOMMAND | MF_ENABLED);
    popup->TrackPopupMenu(TPM_LEFTALIGN | TPM_RIGHTBUTTON, point.x, point.y, this);
}

void CHexEdit::OnEditClear()
{
    if (HasSelection())
        ClearSelectedBytes();
}

void CHexEdit::OnEditCopy()
{
    if (HasSelection())
        Copy();
}

void CHexEdit::OnEditCut()
{
    if (!HasSelection())
        return;
    Copy();
    ClearSelectedBytes();
}

void CHexEdit::OnEditPaste() { Paste(); }

void CHexEdit::OnEditSelectAll()
{
    m_nSelStart = 0;
    // The end is exclusive, so 0 to Length covers every byte; the caret is hidden as for any
    // selection.
    m_nSelEnd = Length();
    DestroyCaret();
    Redraw();
}

void CHexEdit::OnEditUndo() {}
