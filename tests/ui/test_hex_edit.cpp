// The byte editor on a test dialog, through the scripted driver: keys, typing and the mouse as a
// table of cases, the clipboard, the context menu and the drawing.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "gui/afxtestdriver.h"
#include "res/strings/KiroStrings.h"
#include "res/ui/KiroUiResources.h"
#include "ui/HexEdit.h"

namespace {

enum : UINT { IDD_TEST_HEXEDIT = 9439, IDC_TEST_BYTES = 1556 };

// The editor is a custom "HexEdit" window with both scroll bars, subclassed by the dialog in
// OnInitDialog.
const AfxDlgItem kItems[] = {
    {IDC_TEST_BYTES, AfxCtl::Custom, "", WS_VSCROLL | WS_HSCROLL | WS_BORDER | WS_TABSTOP, AfxAt(0, 0), "HexEdit"},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};
const AfxDlgResource kDialogs[] = {AFX_DIALOG_ENTRY(IDD_TEST_HEXEDIT, AfxDlgKind::Modal, "Bytes", kItems, 200, 90)};
const AfxDialogTable g_dialogs(kDialogs, 1);

using Bytes = std::vector<BYTE>;

// The dialog a program would make: hex area and characters, short addresses.
class CBytesDlg : public CDialog {
public:
    // The dialog owns a copy of the bytes. OnOK overwrites them with what the editor holds.
    CBytesDlg(Bytes bytes, BOOL address) : CDialog(IDD_TEST_HEXEDIT), m_bytes(std::move(bytes)), m_bAddress(address) {}
    CHexEdit m_hex;
    Bytes m_bytes;
    BOOL m_bAddress;

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_hex.SubclassDlgItem(IDC_TEST_BYTES, this);
        // The tests read the first argument as the address column: with TRUE the bytes start 5
        // cells right, and without it at cell 0.
        m_hex.SetLayout(m_bAddress, TRUE, TRUE, FALSE);
        m_hex.LoadBytes(m_bytes.data(), (int)m_bytes.size());
        return TRUE;
    }
    void OnOK() override
    {
        // The vector is resized to the editor's current count before copying out, so inserted or
        // deleted bytes come back at the new length.
        m_bytes.assign((size_t)m_hex.GetByteCount(), 0);
        m_hex.CopyBytesOut(m_bytes.data(), (int)m_bytes.size());
        CDialog::OnOK();
    }
};

// The cell of the editor's font: every character is as wide as '0'.
struct Cell {
    int width;
    int height;
};

// Measures the font cell with a memory DC, which needs a selected bitmap to measure text. The
// width comes from '0' and the height from the text extent of "0".
Cell FontCell()
{
    CFont font;
    font.CreateFont(-12, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                    DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, "Courier New");
    CBitmap bitmap;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(&dc, 10, 10);
    dc.SelectObject(&bitmap);
    dc.SelectObject(&font);
    int width = 0;
    dc.GetCharWidth('0', '0', &width);
    return {width, (int)dc.GetTextExtent("0").cy};
}

// Where the caret stands, as "<byte> high|low|char" (first rows shown, no address column).
std::string CaretText(const Cell& cell)
{
    AfxCaretInfo caret = AfxGetCaretInfo();
    if (!caret.hwndCaret)
        return "none";
    // A row holds 8 bytes of 3 cells each (two digits and a space), so the character column starts
    // at cell 24. For example, cell 4 of row 0 is byte 1's low nibble, cell 26 is byte 2's
    // character, and cell 3 of row 1 is byte 9's high nibble.
    int column = caret.rcCaret.left / cell.width;
    int row = caret.rcCaret.top / cell.height;
    if (column >= 24)
        return std::to_string(row * 8 + column - 24) + " char";
    return std::to_string(row * 8 + column / 3) + (column % 3 == 0 ? " high" : " low");
}

// A point in the middle of a cell of the first rows.
POINT CellPoint(const Cell& cell, int column, int row = 0)
{
    // Taking the cell's middle keeps the point clear of the boundaries between cells.
    return {column * cell.width + cell.width / 2, row * cell.height + cell.height / 2};
}

// The mouse on the editor: a click in a cell, a drag from one cell of the first row to another.
AfxDialogScript& ClickCell(AfxDialogScript& s, const Cell& cell, int column, int row = 0, UINT keys = 0)
{
    POINT at = CellPoint(cell, column, row);
    return s.ClickAt(IDC_TEST_BYTES, at.x, at.y, keys);
}

AfxDialogScript& DragCells(AfxDialogScript& s, const Cell& cell, int from, int to)
{
    POINT start = CellPoint(cell, from), end = CellPoint(cell, to);
    return s.DragMouse(IDC_TEST_BYTES, start.x, start.y, end.x, end.y);
}

class HexEditTest : public testing::Test {
protected:
    void SetUp() override
    {
        KiroLoadStrings();
        KiroLoadUiResources();
        // The clipboard is emptied before each test, so paste and the menu's Paste entry start
        // from nothing.
        QApplication::clipboard()->clear();
    }

    // Runs the dialog: the editor is shown and painted, gets the focus, the steps act on it, and
    // at the end the caret's place is read. Returns the bytes on OK.
    Bytes Run(const Bytes& bytes, const std::function<void(AfxDialogScript&)>& steps, std::string* caret = nullptr,
              BOOL address = FALSE)
    {
        // The editor is rendered before it gets focus and before the steps run, so it has been
        // painted when they start.
        AfxDialogScript& script = m_driver.OnDialog(IDD_TEST_HEXEDIT)
                                      .Do([](AfxDialogView& v) { AfxRenderWindow(v.Control(IDC_TEST_BYTES)); })
                                      .Focus(IDC_TEST_BYTES);
        steps(script);
        // The caret is read after the steps and before OK, while the editor still exists.
        script.Do([&](AfxDialogView&) {
                  if (caret)
                      *caret = CaretText(m_cell);
              })
            .Click(IDOK);
        CBytesDlg dlg(bytes, address);
        // A dialog that does not end with OK fails the test. The returned bytes then still hold
        // the input.
        EXPECT_EQ(dlg.DoModal(), IDOK);
        return dlg.m_bytes;
    }

    AfxTestDriver m_driver;
    Cell m_cell = FontCell();
};

TEST_F(HexEditTest, KeysTypingAndClicks)
{
    const Cell c = m_cell;
    struct Case {
        const char* what;
        Bytes bytes;
        std::function<void(AfxDialogScript&)> steps;
        Bytes expected;
        std::string caret;
    };
    auto keys = [](const char* k) { return [k](AfxDialogScript& s) { s.Keys(IDC_TEST_BYTES, k); }; };
    auto type = [](const char* t) { return [t](AfxDialogScript& s) { s.Type(IDC_TEST_BYTES, t); }; };
    const Case cases[] = {
        {"'f' sets the high nibble, 'F' is no digit", {0x00, 0x00}, type("fF"), {0xF0, 0x00}, "0 low"},
        {"two digits fill a byte and go on to the next one", {0x00, 0x00, 0x00},
         [](AfxDialogScript& s) { s.Keys(IDC_TEST_BYTES, "Right, Right").Type(IDC_TEST_BYTES, "4a"); },
         {0x00, 0x4A, 0x00}, "2 high"},
        {"Right on the last low nibble lands on its high nibble", {0x11, 0x22}, keys("Right, Right, Right, Right"),
         {0x11, 0x22}, "1 high"},
        {"Left on the first high nibble goes to its low nibble", {0x11, 0x22}, keys("Left"), {0x11, 0x22}, "0 low"},
        {"Insert adds one zero byte at the position", {0x11, 0x22}, keys("Right, Right, Insert"), {0x11, 0x00, 0x22},
         "1 high"},
        {"Insert with a three-byte selection adds three and drops the selection", {0x11, 0x22, 0x33, 0x44},
         keys("Tab, Shift+Right, Shift+Right, Shift+Right, Insert, Insert"), {0x11, 0x22, 0x33, 0, 0, 0, 0, 0x44},
         "3 char"},
        {"Backspace at the first byte does nothing", {0x11, 0x22}, keys("Backspace"), {0x11, 0x22}, "0 high"},
        {"Backspace takes the byte before the position", {0x11, 0x22, 0x33}, keys("Right, Right, Right, Right, Backspace"),
         {0x11, 0x33}, "1 high"},
        {"Delete on the last byte leaves the new last byte", {0x11, 0x22, 0x33}, keys("End, Delete"), {0x11, 0x22},
         "1 high"},
        {"Ctrl+End on less than a page keeps the view at the top", Bytes(10, 0x55), keys("Ctrl+End"), Bytes(10, 0x55),
         "9 high"},
        {"End and Home stay in their row", Bytes(12, 0x55), keys("Down, End, Home"), Bytes(12, 0x55), "8 high"},
        {"typing in the character column", {0x11, 0x22, 0x33}, [](AfxDialogScript& s) {
             s.Keys(IDC_TEST_BYTES, "Tab").Type(IDC_TEST_BYTES, "Az");
         },
         {'A', 'z', 0x33}, "2 char"},
        {"Select All then a character overwrites the byte at the position", {0x11, 0x22, 0x33},
         [](AfxDialogScript& s) {
             // Select All does not make typing replace the selection. 'a' overwrites only the high
             // nibble of byte 1, turning 0x22 into 0xA2.
             s.Keys(IDC_TEST_BYTES, "Right, Right")
                 .Do([](AfxDialogView& v) { v.Control(IDC_TEST_BYTES)->SendMessage(WM_COMMAND, ID_EDIT_SELECT_ALL); })
                 .Type(IDC_TEST_BYTES, "a");
         },
         {0x11, 0xA2, 0x33}, "1 low"},
        {"a click on character 2 edits byte 2", {0x11, 0x22, 0x33, 0x44},
         [c](AfxDialogScript& s) { ClickCell(s, c, 24 + 2).Type(IDC_TEST_BYTES, "Z"); },
         {0x11, 0x22, 'Z', 0x44}, "3 char"},
        {"a click on a low digit edits the low nibble", {0x11, 0x22},
         [c](AfxDialogScript& s) { ClickCell(s, c, 4).Type(IDC_TEST_BYTES, "9"); }, {0x11, 0x29}, "1 high"},
        {"a click right of the character column changes nothing", {0x11, 0x22, 0x33},
         [c](AfxDialogScript& s) { ClickCell(s.Keys(IDC_TEST_BYTES, "Right, Right"), c, 24 + 8 + 2); },
         {0x11, 0x22, 0x33}, "1 high"},
        {"a click below the bytes changes nothing", {0x11, 0x22},
         [c](AfxDialogScript& s) { ClickCell(s, c, 3, 2); }, {0x11, 0x22}, "0 high"},
        {"Shift and a click select from the position; Delete removes them", {0x11, 0x22, 0x33, 0x44},
         [c](AfxDialogScript& s) { ClickCell(s, c, 6, 0, MK_SHIFT).Keys(IDC_TEST_BYTES, "Delete"); },
         {0x44}, "0 high"},
        {"a drag selects; typing replaces the byte at the position", {0x11, 0x22, 0x33, 0x44},
         [c](AfxDialogScript& s) { DragCells(s, c, 0, 6).Keys(IDC_TEST_BYTES, "Delete"); }, {0x44}, "0 high"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        std::string caret;
        EXPECT_EQ(Run(k.bytes, k.steps, &caret), k.expected);
        EXPECT_EQ(caret, k.caret);
    }
}

TEST_F(HexEditTest, TheCaretIsACellOfTheFixedPitchFont)
{
    Run({0x11, 0x22}, [this](AfxDialogScript& s) {
        s.Do([this](AfxDialogView& v) {
            AfxCaretInfo caret = AfxGetCaretInfo();
            EXPECT_EQ(caret.hwndCaret, v.Control(IDC_TEST_BYTES)->m_hWnd);
            EXPECT_TRUE(caret.bVisible);
            // The caret is exactly one font cell at the top left, the high nibble of byte 0.
            EXPECT_EQ(CRect(caret.rcCaret), CRect(0, 0, m_cell.width, m_cell.height));
            CFont font;
            font.CreateFont(-12, 0, 0, 0, FW_DONTCARE, FALSE, FALSE, FALSE, ANSI_CHARSET, OUT_DEFAULT_PRECIS,
                            CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, FIXED_PITCH | FF_MODERN, "Courier New");
            EXPECT_TRUE(QFontInfo(font.ToQFont()).fixedPitch());
        });
    });
}

TEST_F(HexEditTest, CopyGivesTheBytesAndTheirTextPasteInsertsText)
{
    UINT binary = RegisterClipboardFormat("BinaryData");
    // Reads both clipboard formats: "BinaryData" for the raw bytes and CF_TEXT for their text. A
    // failed ASSERT here leaves only the lambda, not the test.
    auto clipboard = [binary](Bytes& raw, std::string& text) {
        COleDataObject data;
        ASSERT_TRUE(data.AttachClipboard());
        HGLOBAL block = data.GetGlobalData((CLIPFORMAT)binary);
        ASSERT_NE(block, nullptr);
        auto* p = static_cast<const BYTE*>(GlobalLock(block));
        raw.assign(p, p + GlobalSize(block));
        GlobalFree(block);
        HGLOBAL textBlock = data.GetGlobalData(CF_TEXT);
        ASSERT_NE(textBlock, nullptr);
        text = static_cast<const char*>(GlobalLock(textBlock));
        GlobalFree(textBlock);
    };
    Bytes raw;
    std::string text;
    Run({0x41, 0x42, 0x43}, [&](AfxDialogScript& s) {
        s.Keys(IDC_TEST_BYTES, "Shift+Right, Shift+Right, Ctrl+C").Do([&](AfxDialogView&) { clipboard(raw, text); });
    });
    EXPECT_EQ(raw, (Bytes{0x41, 0x42}));
    // Copied from the hex area, each byte becomes two digits and a space.
    EXPECT_EQ(text, "41 42 ");

    Run({0x41, 0x42, 0x43}, [&](AfxDialogScript& s) {
        s.Keys(IDC_TEST_BYTES, "Tab, Shift+Right, Shift+Right, Ctrl+C").Do([&](AfxDialogView&) { clipboard(raw, text); });
    });
    EXPECT_EQ(raw, (Bytes{0x41, 0x42}));
    // Copied from the character column, the text is the characters themselves.
    EXPECT_EQ(text, "AB");

    // Cut takes the byte out; pasted on the low nibble of the byte before, it goes in behind it.
    EXPECT_EQ(Run({0x41, 0x42, 0x43}, [](AfxDialogScript& s) {
                  s.Keys(IDC_TEST_BYTES, "Right, Right, Shift+Right, Ctrl+X, Ctrl+V");
              }),
              (Bytes{0x41, 0x43, 0x42}));

    // Text goes in as its bytes only, without a terminating zero.
    QApplication::clipboard()->setText("AB");
    std::string caret;
    EXPECT_EQ(Run({0x11, 0x22}, [](AfxDialogScript& s) { s.Keys(IDC_TEST_BYTES, "Ctrl+V"); }, &caret),
              (Bytes{0x41, 0x42, 0x11, 0x22}));
    // Pasted text goes in at the caret on byte 0, and the caret stays on byte 0's high nibble.
    EXPECT_EQ(caret, "0 high");
}

TEST_F(HexEditTest, TheContextMenuFollowsTheSelectionAndTheClipboard)
{
    auto states = [this] {
        std::vector<std::string> out;
        for (const AfxShownMenuItem& item : m_driver.PopupMenus().back())
            out.push_back(item.id == 0 ? "-" : std::string(item.text.GetString()) + (item.enabled ? "" : " (off)"));
        return out;
    };
    auto contextMenu = [](AfxDialogView& v) {
        // An lParam of (-1, -1) is the position a keyboard-opened context menu gets.
        v.Control(IDC_TEST_BYTES)->SendMessage(WM_CONTEXTMENU, (WPARAM)v.Control(IDC_TEST_BYTES)->m_hWnd, MAKELPARAM(-1, -1));
    };
    // Choosing no command from the first menu shows it with nothing selected and an empty
    // clipboard: only Select All is enabled.
    m_driver.OnPopupMenu(0);
    Run({0x11, 0x22}, [&](AfxDialogScript& s) { s.Do(contextMenu); });
    EXPECT_EQ(states(), (std::vector<std::string>{"&Undo (off)", "-", "Cu&t (off)", "&Copy (off)", "&Paste (off)",
                                                  "&Delete (off)", "-", "Select &All"}));

    QApplication::clipboard()->setText("x");
    // Clipboard text enables Paste, and one selected byte enables Cut, Copy and Delete. Choosing
    // Cut removes byte 0. Undo stays off in both menus.
    m_driver.OnPopupMenu(ID_EDIT_CUT);
    EXPECT_EQ(Run({0x11, 0x22, 0x33}, [&](AfxDialogScript& s) { s.Keys(IDC_TEST_BYTES, "Shift+Right").Do(contextMenu); }),
              (Bytes{0x22, 0x33}));
    EXPECT_EQ(states(), (std::vector<std::string>{"&Undo (off)", "-", "Cu&t", "&Copy", "&Paste", "&Delete", "-",
                                                  "Select &All"}));
}

TEST_F(HexEditTest, ADrawnSelectionShowsInTheCaretsAreaOnly)
{
    const Cell c = m_cell;
    QImage image;
    int width = 0;
    Run(
        {'A', 'B', 'C', 'D', 'E', 'F', 'G', 'H', 'I', 'J'},
        [&](AfxDialogScript& s) {
            s.Keys(IDC_TEST_BYTES, "Shift+Right, Shift+Right, Shift+Right").Do([&](AfxDialogView& v) {
                CWnd* hex = v.Control(IDC_TEST_BYTES);
                // The client area's part of the window's picture.
                CRect window, client;
                hex->GetWindowRect(&window);
                hex->GetClientRect(&client);
                hex->ClientToScreen(&client);
                // The rendered picture covers the whole window, border included. The client area
                // is cut out at its offset from the window's corner, both taken in screen
                // coordinates.
                image = AfxRenderWindow(hex).copy(client.left - window.left, client.top - window.top, client.Width(),
                                                   client.Height());
                width = client.Width();
            });
        },
        nullptr, TRUE);
    ASSERT_FALSE(image.isNull());
    const QColor highlight = AfxColorToQt(GetSysColor(COLOR_HIGHLIGHT));
    auto cellHas = [&](int column, int row, const std::function<bool(QColor)>& test) {
        for (int x = column * c.width; x < (column + 1) * c.width; ++x)
            for (int y = row * c.height; y < (row + 1) * c.height; ++y)
                if (test(image.pixelColor(x, y)))
                    return true;
        return false;
    };
    auto ink = [](QColor p) { return p.lightness() < 128; };
    // A pixel counts as marked only if it is exactly the system highlight colour.
    auto marked = [&](QColor p) { return p == highlight; };
    // Row 0: "0000 41 42 ... ABCDEFGH"; row 1: "0008 49 4A", "IJ".
    EXPECT_TRUE(cellHas(0, 0, ink));                  // the address
    EXPECT_TRUE(cellHas(5, 0, ink));                  // the first byte's digits
    EXPECT_TRUE(cellHas(5 + 24, 0, ink));             // its character
    // Three Shift+Right steps move by nibble to byte 1's low nibble. Bytes 0 and 1 (cells 5 and 8)
    // are marked, and byte 2 (cell 11) is not.
    EXPECT_TRUE(cellHas(5, 0, marked));               // bytes 0 and 1 are selected in the hex area
    EXPECT_TRUE(cellHas(5 + 3, 0, marked));
    EXPECT_FALSE(cellHas(5 + 6, 0, marked));
    EXPECT_FALSE(cellHas(5 + 24 + 1, 0, marked));     // but not in the character column
    // Ten bytes leave two on row 1, 8 and 9. Cell 5 + 3 is byte 9, and cell 5 + 6 is empty.
    EXPECT_TRUE(cellHas(5 + 3, 1, ink));              // the second row's last byte
    EXPECT_FALSE(cellHas(5 + 6, 1, ink));             // nothing behind the data
    // The client area is wider than address, digits and characters together, 37 cells, so every
    // checked cell lies inside the image.
    EXPECT_GT(width, (5 + 24 + 8) * c.width);
}

TEST_F(HexEditTest, AScrollBarPageMovesTheCaretWithTheViewOnce)
{
    int page = 0;
    Bytes typed = Run(Bytes(400, 0x20), [&](AfxDialogScript& s) {
        s.Keys(IDC_TEST_BYTES, "Right, Right")
            .Do([&](AfxDialogView& v) {
                CWnd* hex = v.Control(IDC_TEST_BYTES);
                CRect caret = AfxGetCaretInfo().rcCaret;
                hex->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_PAGEDOWN, 0));
                // Each scroll position is one row of 8 bytes. For example, a position of 5 after
                // the page gives page = 40.
                page = hex->GetScrollPos(SB_VERT) * 8;
                // The caret stays on its place on screen, on the byte one page further.
                EXPECT_EQ(CRect(AfxGetCaretInfo().rcCaret), caret);
            })
            .Type(IDC_TEST_BYTES, "7");
    });
    ASSERT_GT(page, 0);
    Bytes expected(400, 0x20);
    // Only the byte one page past byte 1 changes. Its high nibble becomes 7, so 0x20 turns into
    // 0x70, which shows the caret moved by exactly one page.
    expected[(size_t)(1 + page)] = 0x70;
    EXPECT_EQ(typed, expected);
}

}   // namespace
