// Windows the program draws itself and the input they get: window scroll bars, the caret, drag
// detection, the key state of the message, the keys a dialog control asks for, pop-up controls
// that notify their owner, a window taking a control's place, the tree's expansion rules and the
// shell's file icons.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QScrollBar>
#include <QAbstractScrollArea>
#include <filesystem>
#include <string>
#include <vector>

#include "gui/afxtestdriver.h"
#include "gui/afxwin.h"

namespace {

// Every test finds the dialog and its controls by these ids, through the driver's calls and
// through GetDlgItem.
enum : UINT {
    IDD_TEST_INPUT = 9800,
    IDC_INPUT_FIRST = 1801,
    IDC_INPUT_PLACE = 1802,
    IDC_INPUT_LAST = 1803,
    IDC_INPUT_AREA = 1804,
    IDC_INPUT_TREE = 1805,
};

// The order here is the tab order the replacement test relies on: first edit, then the drop-down
// list, then the last edit. The area needs WS_VSCROLL for the scroll-bar test, and the tree needs
// TVS_SINGLEEXPAND for the single-expand test.
const AfxDlgItem kInputItems[] = {
    {IDC_INPUT_FIRST, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Place:", 0, AfxAt(1, 0)},
    {IDC_INPUT_PLACE, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(1, 1)},
    {IDC_INPUT_LAST, AfxCtl::Edit, "", 0, AfxAt(2, 1)},
    {IDC_INPUT_AREA, AfxCtl::Custom, "", WS_VSCROLL | WS_BORDER | WS_TABSTOP, AfxAt(3, 0, 2), "TestInputArea"},
    {IDC_INPUT_TREE, AfxCtl::TreeView, "", TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SINGLEEXPAND, AfxAt(4, 0, 2)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};
const AfxDlgResource kInputDialogs[] = {AFX_DIALOG_ENTRY(IDD_TEST_INPUT, AfxDlgKind::Modal, "Input", kInputItems)};
// The count passed must match the length of kInputDialogs, which holds a single entry.
const AfxDialogTable g_inputDialogs(kInputDialogs, 1);

// The drawing area: it logs the input it gets.
class CInputArea : public CWnd {
public:
    std::vector<std::string> log;
    // Returned for WM_GETDLGCODE. With 0 the dialog keeps Escape, Tab and Enter for itself; with
    // DLGC_WANTALLKEYS they reach the area instead.
    UINT dlgCode = 0;

    // Shift is read twice: once from the key state at the time of the message (" shift") and once
    // from nFlags (" mk"). A driver click with MK_SHIFT therefore logs "down 20,9 shift mk".
    afx_msg void OnLButtonDown(UINT nFlags, CPoint point)
    {
        bool shift = GetKeyState(VK_SHIFT) < 0;
        CPoint screen = point;
        ClientToScreen(&screen);
        // For a plain click, DragDetect takes the release, so the expected log has no "up" after
        // the two clicks. For a drag it returns true, and the move and the release still reach the
        // handlers below.
        bool drag = DragDetect(screen);
        log.push_back("down " + std::to_string(point.x) + "," + std::to_string(point.y) + (shift ? " shift" : "") +
                      (drag ? " drag" : "") + ((nFlags & MK_SHIFT) ? " mk" : ""));
    }
    // Moves are logged only with the left button down, so a drag adds "move 60,30" while plain
    // hovering adds nothing.
    afx_msg void OnMouseMove(UINT nFlags, CPoint point)
    {
        if (nFlags & MK_LBUTTON)
            log.push_back("move " + std::to_string(point.x) + "," + std::to_string(point.y));
    }
    afx_msg void OnLButtonUp(UINT, CPoint) { log.push_back("up"); }
    // The virtual-key code is logged with the modifiers held at that moment. For example, Ctrl+End
    // logs "key 35 ctrl" and Shift pressed alone logs "key 16 shift".
    afx_msg void OnKeyDown(UINT nChar, UINT, UINT)
    {
        log.push_back("key " + std::to_string(nChar) + (GetKeyState(VK_SHIFT) < 0 ? " shift" : "") +
                      (GetKeyState(VK_CONTROL) < 0 ? " ctrl" : ""));
    }
    // Typing 'a' logs "key 65" from OnKeyDown and then "char 97" from here.
    afx_msg void OnChar(UINT nChar, UINT, UINT) { log.push_back("char " + std::to_string(nChar)); }
    afx_msg UINT OnGetDlgCode() { return dlgCode; }
    // A menu asked for from the keyboard (Shift+F10 or the Menu key) arrives at -1,-1 rather than
    // at a screen point.
    afx_msg void OnContextMenu(CWnd*, CPoint point)
    {
        log.push_back("menu " + std::to_string(point.x) + "," + std::to_string(point.y));
    }
    // Only page-down moves the position, by 10 from wherever it is. Line-down (code 1) therefore
    // leaves the bar at 10, and each action is followed by SB_ENDSCROLL (code 8).
    afx_msg void OnVScroll(UINT nSBCode, UINT nPos, CScrollBar*)
    {
        log.push_back("scroll " + std::to_string(nSBCode) + " " + std::to_string(nPos));
        if (nSBCode == SB_PAGEDOWN)
            SetScrollPos(SB_VERT, GetScrollPos(SB_VERT) + 10);
    }
    DECLARE_MESSAGE_MAP()
};

// A handler with no entry in this map is never called, and its lines would be missing from the
// log.
BEGIN_MESSAGE_MAP(CInputArea, CWnd)
    ON_WM_LBUTTONDOWN()
    ON_WM_MOUSEMOVE()
    ON_WM_LBUTTONUP()
    ON_WM_KEYDOWN()
    ON_WM_CHAR()
    ON_WM_GETDLGCODE()
    ON_WM_VSCROLL()
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

class CInputDlg : public CDialog {
public:
    CInputDlg() : CDialog(IDD_TEST_INPUT) {}
    // DoDataExchange attaches this object to the custom control, so its message map handles that
    // control's input and the tests read its log through dlg.area.
    CInputArea area;
    // Created only by the pop-up test. OnNotify compares its window handle with the sender to
    // label notifications "popup" rather than "tree".
    CTreeCtrl popup;
    // Notifications and context-menu requests the dialog receives, as text in the order they
    // arrived.
    std::vector<std::string> notes;
    // An optional hook that runs after the base OnInitDialog.
    std::function<void(CInputDlg&)> init;

    CTreeCtrl* Tree() { return static_cast<CTreeCtrl*>(GetDlgItem(IDC_INPUT_TREE)); }
    // The base runs first, so the controls and the area's attachment exist before init sees them.
    // Returning TRUE leaves the choice of focus to the dialog.
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        if (init)
            init(*this);
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_INPUT_AREA, area); }
    // Four notification codes get names and every other code is ignored. The sender is taken from
    // hwndFrom, so a tree expansion is logged as "tree expanded Folder open".
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        auto* hdr = reinterpret_cast<NMHDR*>(lParam);
        const char* name = hdr->code == TVN_SELCHANGED ? "selchanged" : hdr->code == NM_SETFOCUS ? "setfocus"
                         : hdr->code == NM_KILLFOCUS ? "killfocus" : hdr->code == TVN_ITEMEXPANDED ? "expanded" : nullptr;
        if (name) {
            std::string from = hdr->hwndFrom == popup.GetSafeHwnd() ? "popup " : "tree ";
            std::string item;
            // Only TVN_ITEMEXPANDED carries an NMTREEVIEW, so only in that case is lParam read as
            // one. The new state decides between "open" and "closed".
            if (hdr->code == TVN_ITEMEXPANDED) {
                auto* nm = reinterpret_cast<NMTREEVIEW*>(lParam);
                item = std::string(" ") + Tree()->GetItemText(nm->itemNew.hItem).GetString() +
                       ((nm->itemNew.state & TVIS_EXPANDED) ? " open" : " closed");
            }
            notes.push_back(from + name + item);
        }
        // Every notification is passed on, whether it was logged or not, so the base's handling is
        // unchanged.
        return CDialog::OnNotify(wParam, lParam, pResult);
    }
    // When a focused control has no menu handler of its own, the request comes up to the dialog.
    // pWnd names that control, giving for example "menu of" the tree's id "at -1,-1".
    afx_msg void OnContextMenu(CWnd* pWnd, CPoint point)
    {
        notes.push_back("menu of " + std::to_string(pWnd ? pWnd->GetDlgCtrlID() : 0) + " at " + std::to_string(point.x) +
                        "," + std::to_string(point.y));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CInputDlg, CDialog)
    ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

// Runs the dialog: the checks act on it while it runs, then OK ends it.
void WithInputDialog(const std::function<void(CInputDlg&, AfxDialogView&)>& checks)
{
    // The script has to be registered before DoModal, because DoModal blocks until the dialog
    // ends. The driver runs the checks while the dialog is up and then clicks OK.
    AfxTestDriver driver;
    driver.OnDialog(IDD_TEST_INPUT).Do([&](AfxDialogView& v) { checks(*static_cast<CInputDlg*>(v.Window()), v); }).Click(IDOK);
    CInputDlg dlg;
    dlg.DoModal();
}

// The bar gets a range of 0 to 100, a page of 10 and a position of 0. The Qt bar's value follows
// only what the window sets, so a line step leaves it at 10 rather than 11.
TEST(Input, WindowScrollBarsSendScrollMessagesAndKeepTheWindowsPosition)
{
    WithInputDialog([](CInputDlg& dlg, AfxDialogView&) {
        auto* area = qobject_cast<QAbstractScrollArea*>(dlg.area.GetWidget());
        ASSERT_NE(area, nullptr);
        // The fields in order are cbSize, fMask, nMin 0, nMax 100, nPage 10, nPos 0 and nTrackPos
        // 0.
        SCROLLINFO si = {sizeof(SCROLLINFO), SIF_RANGE | SIF_PAGE | SIF_POS, 0, 100, 10, 0, 0};
        dlg.area.SetScrollInfo(SB_VERT, &si);
        // The client area is the part inside the frame and beside the bar.
        CRect client;
        dlg.area.GetClientRect(&client);
        EXPECT_EQ(client.Width(), area->viewport()->width());
        // This holds only if the client width is at most the widget's width minus the bar's width.
        EXPECT_LT(client.Width(), area->width() - area->verticalScrollBar()->width() + 1);

        area->verticalScrollBar()->triggerAction(QAbstractSlider::SliderPageStepAdd);
        EXPECT_EQ(area->verticalScrollBar()->value(), 10);
        area->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        EXPECT_EQ(area->verticalScrollBar()->value(), 10);   // the window did not move it
        EXPECT_EQ(dlg.area.log, (std::vector<std::string>{"scroll 3 10", "scroll 8 0", "scroll 1 11", "scroll 8 0"}));
    });
}

TEST(Input, MouseClicksAndDragsComeInClientCoordinatesWithTheirKeyState)
{
    AfxTestDriver driver;
    driver.OnDialog(IDD_TEST_INPUT)
        .ClickAt(IDC_INPUT_AREA, 12, 7)
        .ClickAt(IDC_INPUT_AREA, 20, 9, MK_SHIFT)
        .DragMouse(IDC_INPUT_AREA, 5, 5, 60, 30)
        .Do([](AfxDialogView& v) {
            auto& area = static_cast<CInputDlg*>(v.Window())->area;
            // The drag detection takes the button's release of a click, as on Windows.
            EXPECT_EQ(area.log, (std::vector<std::string>{"down 12,7", "down 20,9 shift mk", "down 5,5 drag", "move 60,30",
                                                          "up"}));
            // Sent by the program, the message has no button behind it to drag with.
            area.log.clear();
            // A message sent by the program has no real button behind it. DragDetect therefore
            // reports no drag, and nFlags of 0 adds no " mk".
            area.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(3, 3));
            EXPECT_EQ(area.log, (std::vector<std::string>{"down 3,3"}));
        })
        .Click(IDOK);
    CInputDlg dlg;
    dlg.DoModal();
}

// With code 0, Backspace reaches the area but the dialog takes Escape and cancels, giving
// IDCANCEL. With DLGC_WANTALLKEYS, Escape, Shift+Tab and Enter all reach the area and the dialog
// stays open until OK.
TEST(Input, DialogKeysGoToAControlOnlyWhenItAsksForThem)
{
    struct Case {
        UINT dlgCode;
        std::vector<std::string> log;
        int result;
    };
    const Case cases[] = {
        {0, {"key 8", "char 8"}, IDCANCEL},
        {DLGC_WANTALLKEYS, {"key 8", "char 8", "key 27", "char 27", "key 9 shift", "char 9", "key 13", "char 13"}, IDOK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dlgCode);
        AfxTestDriver driver;
        CInputDlg* shown = nullptr;
        auto& script = driver.OnDialog(IDD_TEST_INPUT).Do([&](AfxDialogView& v) {
            shown = static_cast<CInputDlg*>(v.Window());
            shown->area.dlgCode = c.dlgCode;
        });
        script.Key(IDC_INPUT_AREA, VK_BACK).Key(IDC_INPUT_AREA, VK_ESCAPE);
        // The remaining steps are added only when the dialog is meant to survive Escape. In the
        // first case it has already closed by then.
        if (c.result == IDOK)
            script.Keys(IDC_INPUT_AREA, "Shift+Tab").Key(IDC_INPUT_AREA, VK_RETURN).Click(IDOK);
        CInputDlg dlg;
        EXPECT_EQ(dlg.DoModal(), c.result);
        EXPECT_EQ(dlg.area.log, c.log);
    }
}

// Each typed character produces a key-down with its virtual-key code followed by a char; 'B' logs
// "key 66 shift" and then "char 66". Keys sends key-downs only, so End and Right produce no char.
TEST(Input, TypedTextAndKeysWithModifiers)
{
    AfxTestDriver driver;
    driver.OnDialog(IDD_TEST_INPUT)
        .Do([](AfxDialogView& v) { static_cast<CInputDlg*>(v.Window())->area.dlgCode = DLGC_WANTALLKEYS; })
        .Type(IDC_INPUT_AREA, "aB\t\r\x1b\b")
        .Keys(IDC_INPUT_AREA, "Ctrl+End, Shift+Right")
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(static_cast<CInputDlg*>(v.Window())->area.log,
                      (std::vector<std::string>{"key 65", "char 97", "key 66 shift", "char 66", "key 9", "char 9",
                                                "key 13", "char 13", "key 27", "char 27", "key 8", "char 8",
                                                "key 35 ctrl", "key 39 shift"}));
        })
        .Click(IDOK);
    CInputDlg dlg;
    dlg.DoModal();
}

TEST(Input, MenuKeysAskTheFocusedWindowForItsMenuAtNoPoint)
{
    AfxTestDriver driver;
    // Shift+F10 logs Shift's own key-down before the menu request. The Menu key logs only the
    // request.
    driver.OnDialog(IDD_TEST_INPUT)
        .Focus(IDC_INPUT_AREA)
        .KeyClick("Shift+F10, Menu")
        .Focus(IDC_INPUT_TREE)   // it has no menu: its parent answers
        .KeyClick("Menu")
        .Do([](AfxDialogView& v) {
            auto* dlg = static_cast<CInputDlg*>(v.Window());
            // Shift goes down as a key of its own first, as on Windows.
            EXPECT_EQ(dlg->area.log, (std::vector<std::string>{"key 16 shift", "menu -1,-1", "menu -1,-1"}));
            // notes.back() is used because the tree's focus notifications come earlier in notes.
            EXPECT_EQ(dlg->notes.back(), "menu of " + std::to_string(IDC_INPUT_TREE) + " at -1,-1");
        })
        .Click(IDOK);
    CInputDlg dlg;
    dlg.DoModal();
}

TEST(Input, TheCaretShowsAtCountZeroAndInvertsTheWindowUnderIt)
{
    WithInputDialog([](CInputDlg& dlg, AfxDialogView&) {
        CWnd& area = dlg.area;
        // The caret is 4 wide and 10 high, so at position (20,5) it covers the rectangle from 20,5
        // to 24,15.
        area.CreateSolidCaret(4, 10);
        EXPECT_EQ(AfxGetCaretInfo().hwndCaret, area.m_hWnd);
        EXPECT_FALSE(AfxGetCaretInfo().bVisible);   // a new caret is hidden
        CWnd::SetCaretPos(CPoint(20, 5));
        area.ShowCaret();
        EXPECT_TRUE(AfxGetCaretInfo().bVisible);
        EXPECT_EQ(CRect(AfxGetCaretInfo().rcCaret), CRect(20, 5, 24, 15));
        EXPECT_EQ(CWnd::GetCaretPos(), CPoint(20, 5));

        // The caret block shows the area's background inverted.
        QImage image = AfxRenderWindow(&area);
        QWidget* client = qobject_cast<QAbstractScrollArea*>(area.GetWidget())->viewport();
        // 21,8 lies inside the caret and 30,8 lies past its right edge at 24. Both points are
        // mapped into the widget's coordinates because the image renders the whole widget.
        QPoint inside = client->mapTo(area.GetWidget(), QPoint(21, 8));
        QPoint beside = client->mapTo(area.GetWidget(), QPoint(30, 8));
        QColor under = image.pixelColor(beside);
        QColor caret = image.pixelColor(inside);
        EXPECT_EQ(caret.red(), 255 - under.red());
        EXPECT_EQ(caret.green(), 255 - under.green());

        // Hides count; another window cannot show or hide it.
        area.HideCaret();
        // Two hides need two shows, so after one show the caret stays hidden. A show from the
        // first edit, which does not own the caret, also leaves it hidden.
        area.HideCaret();
        area.ShowCaret();
        EXPECT_FALSE(AfxGetCaretInfo().bVisible);
        dlg.GetDlgItem(IDC_INPUT_FIRST)->ShowCaret();
        EXPECT_FALSE(AfxGetCaretInfo().bVisible);
        area.ShowCaret();
        EXPECT_TRUE(AfxGetCaretInfo().bVisible);
        EXPECT_TRUE(DestroyCaret());
        EXPECT_EQ(AfxGetCaretInfo().hwndCaret, nullptr);
        // With no caret left, a second DestroyCaret fails.
        EXPECT_FALSE(DestroyCaret());
    });
}

TEST(Input, APopupControlNotifiesItsOwner)
{
    WithInputDialog([](CInputDlg& dlg, AfxDialogView&) {
        // The pop-up is created with the dialog as its owner and id 0. Its notifications still
        // reach the dialog's OnNotify, which labels them by handle.
        ASSERT_TRUE(dlg.popup.CreateEx(0, WC_TREEVIEW, nullptr, WS_POPUP | WS_BORDER | TVS_HASBUTTONS,
                                       CRect(10, 10, 110, 110), &dlg, 0));
        HTREEITEM item = dlg.popup.InsertItem("Folder");
        dlg.popup.ShowWindow(SW_SHOW);
        dlg.popup.SetFocus();
        dlg.popup.SelectItem(item);
        dlg.GetDlgItem(IDC_INPUT_FIRST)->SetFocus();
        EXPECT_EQ(dlg.notes, (std::vector<std::string>{"popup setfocus", "popup selchanged", "popup killfocus"}));
        // Hidden while it is the active window, the pop-up gives the activation back to its owner.
        dlg.notes.clear();
        // Hiding the pop-up while it is focused hands activation back to its owner, and its
        // killfocus is logged.
        dlg.popup.SetFocus();
        dlg.popup.ShowWindow(SW_HIDE);
        EXPECT_EQ(QApplication::activeWindow(), dlg.GetWidget());
        EXPECT_EQ(dlg.notes, (std::vector<std::string>{"popup setfocus", "popup killfocus"}));
    });
}

TEST(Input, AWindowPutInAControlsPlaceTakesItsTabPlaceAndLayoutCell)
{
    // Declared outside the lambda, so the window object outlives the dialog's run.
    CWnd replacement;
    WithInputDialog([&](CInputDlg&, AfxDialogView& v) {
        CWnd* place = v.Control(IDC_INPUT_PLACE);
        CWnd* first = v.Control(IDC_INPUT_FIRST);
        CWnd* last = v.Control(IDC_INPUT_LAST);
        CRect r;
        place->GetWindowRect(&r);
        // The box's rectangle is converted to dialog client coordinates, so the new window is
        // created exactly over it, with the same id.
        v.Window()->ScreenToClient(&r);
        ASSERT_TRUE(replacement.CreateEx(0, AfxRegisterWndClass(0, nullptr, (HBRUSH)GetStockObject(WHITE_BRUSH)),
                                         nullptr, WS_CHILD | WS_VISIBLE | WS_TABSTOP, r, v.Window(), IDC_INPUT_PLACE));
        // Placing the window right after the box in z-order gives it the box's tab position. The
        // flags keep its position and size as they are.
        replacement.SetWindowPos(place, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        // This must run before DestroyWindow, while the box still holds its layout cell.
        EXPECT_TRUE(AfxTakeLayoutPlace(&replacement, place));
        place->DestroyWindow();
        EXPECT_EQ(v.Window()->GetDlgItem(IDC_INPUT_PLACE), &replacement);
        EXPECT_EQ(v.Window()->GetNextDlgTabItem(first), &replacement);
        EXPECT_EQ(v.Window()->GetNextDlgTabItem(&replacement), last);

        // Laid out where the box was: in the column of the edits, between them.
        QImage image = v.Render();
        QRect at = replacement.GetWidget()->geometry();
        EXPECT_EQ(at.left(), first->GetWidget()->geometry().left());
        EXPECT_GT(at.top(), first->GetWidget()->geometry().top());
        EXPECT_LT(at.bottom(), last->GetWidget()->geometry().top());
        // The replacement's height may fall up to 4 pixels short of the edit's.
        EXPECT_GE(at.height(), first->GetWidget()->height() - 4);
        // The class's background brush fills it.
        QPoint centre = replacement.GetWidget()->mapTo(v.Window()->GetWidget(), QPoint(at.width() / 2, at.height() / 2));
        EXPECT_EQ(image.pixelColor(centre), QColor(Qt::white));
    });
}

TEST(Input, AnEmptyBoxDropsDownAsHighAsItsVisibleRows)
{
    WithInputDialog([](CInputDlg&, AfxDialogView& v) {
        auto* box = static_cast<CComboBox*>(v.Control(IDC_INPUT_PLACE));
        CRect control, dropped;
        box->GetWindowRect(&control);
        box->GetDroppedControlRect(&dropped);
        EXPECT_EQ(dropped.top, control.top);
        // An empty box still drops down far enough for ten rows of 16 pixels below the control.
        EXPECT_GE(dropped.Height(), control.Height() + 10 * 16);
        box->AddString("one");
        CRect withItem;
        box->GetDroppedControlRect(&withItem);
        // Adding an item leaves the dropped rectangle unchanged.
        EXPECT_EQ(withItem, dropped);
    });
}

// Only the first programmatic expand notifies, and these collapses add no notes. A collapse-reset
// deletes the children and clears TVIS_EXPANDEDONCE, so the next expand notifies again.
TEST(Input, ProgramExpansionsNotifyOnceUntilACollapseReset)
{
    WithInputDialog([](CInputDlg& dlg, AfxDialogView&) {
        CTreeCtrl* tree = dlg.Tree();
        HTREEITEM folder = tree->InsertItem("Folder");
        tree->InsertItem("Child", folder);
        tree->Expand(folder, TVE_EXPAND);
        tree->Expand(folder, TVE_COLLAPSE);
        tree->Expand(folder, TVE_EXPAND);   // expanded once already: no notification
        EXPECT_TRUE(tree->GetItemState(folder, TVIS_EXPANDEDONCE));
        tree->Expand(folder, TVE_COLLAPSE | TVE_COLLAPSERESET);
        EXPECT_EQ(tree->GetChildItem(folder), nullptr);
        EXPECT_FALSE(tree->GetItemState(folder, TVIS_EXPANDEDONCE));
        tree->InsertItem("New", folder);
        tree->Expand(folder, TVE_EXPAND);
        EXPECT_EQ(dlg.notes, (std::vector<std::string>{"tree expanded Folder open", "tree expanded Folder open"}));
    });
}

// Selections come through the driver as a user's would. Selecting A opens it, moving to its child
// keeps it open, and selecting B closes A and opens B.
TEST(Input, SingleExpandOpensTheSelectedItemAndClosesTheOneLeft)
{
    AfxTestDriver driver;
    driver.OnDialog(IDD_TEST_INPUT)
        .Do([](AfxDialogView& v) {
            CTreeCtrl* tree = static_cast<CInputDlg*>(v.Window())->Tree();
            tree->InsertItem("A1", tree->InsertItem("A"));
            tree->InsertItem("B1", tree->InsertItem("B"));
        })
        .Select(IDC_INPUT_TREE, "A")
        .Select(IDC_INPUT_TREE, "A/A1")
        .Select(IDC_INPUT_TREE, "B")
        .Do([](AfxDialogView& v) {
            auto& dlg = *static_cast<CInputDlg*>(v.Window());
            CTreeCtrl* tree = dlg.Tree();
            // The root item is A, the first one inserted, and its next sibling is B.
            HTREEITEM a = tree->GetRootItem();
            EXPECT_FALSE(tree->GetItemState(a, TVIS_EXPANDED));
            EXPECT_TRUE(tree->GetItemState(tree->GetNextSiblingItem(a), TVIS_EXPANDED));
            // Only the expansion notes are kept, because focus and selection notes come between
            // them.
            std::vector<std::string> expansions;
            for (const std::string& note : dlg.notes)
                if (note.find("expanded") != std::string::npos)
                    expansions.push_back(note);
            // Leaving A for its child keeps it open; leaving it for B closes it.
            EXPECT_EQ(expansions, (std::vector<std::string>{"tree expanded A open", "tree expanded A closed",
                                                            "tree expanded B open"}));
        })
        .Click(IDOK);
    CInputDlg dlg;
    dlg.DoModal();
}

TEST(Input, TheShellGivesOneSmallIconPerKindOfFile)
{
    std::filesystem::path root = std::filesystem::temp_directory_path() / "kiro-shell-icons";
    std::filesystem::create_directories(root / "one");
    std::filesystem::create_directories(root / "two");
    SHFILEINFOA one = {}, two = {}, open = {};
    // With SHGFI_SYSICONINDEX the return value is the system image list's handle, and iIcon is an
    // index into that list.
    DWORD_PTR list = SHGetFileInfoA((root / "one").c_str(), 0, &one, sizeof(one), SHGFI_SYSICONINDEX | SHGFI_SMALLICON);
    ASSERT_NE(list, 0u);
    EXPECT_NE(SHGetFileInfoA((root / "two").c_str(), 0, &two, sizeof(two), SHGFI_ICON | SHGFI_SMALLICON), 0u);
    // Two different folders of the same kind share a single icon index.
    EXPECT_EQ(one.iIcon, two.iIcon);
    EXPECT_NE(two.hIcon, nullptr);
    EXPECT_NE(SHGetFileInfoA((root / "two").c_str(), 0, &open, sizeof(open), SHGFI_ICON | SHGFI_OPENICON | SHGFI_SMALLICON), 0u);
    // A folder's open icon has an index of its own, distinct from the closed one.
    EXPECT_NE(open.iIcon, two.iIcon);
    CImageList* images = CImageList::FromHandle((HIMAGELIST)list);
    EXPECT_EQ(images->GetImageSize(), CSize(16, 16));
    // The count must exceed both indices for each of them to name an image in the list.
    EXPECT_GT(images->GetImageCount(), std::max(one.iIcon, open.iIcon));
    // A path that does not exist returns 0.
    EXPECT_EQ(SHGetFileInfoA((root / "missing").c_str(), 0, &one, sizeof(one), SHGFI_ICON | SHGFI_SMALLICON), 0u);
    std::filesystem::remove_all(root);
}

}   // namespace
