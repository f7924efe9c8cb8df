// The scripted test driver. A test says what happens when a dialog (by resource id), a property
// sheet, a message box or a common dialog appears; modal runs then complete synchronously, without
// an event loop or a display. The "user" actions of a script fire the notifications a user's
// action would, in the Windows order. An unexpected dialog or box fails the test; every message
// box shown is recorded.
//
//     AfxTestDriver driver;
//     driver.OnDialog(272).SetText(1231, "12.5").Check(1137).Click(IDOK);
//     driver.OnMessageBox().Answer(IDYES);
//     EXPECT_EQ(dlg.DoModal(), IDOK);
//     EXPECT_EQ(driver.MessageBoxes().size(), 1u);
//
// A command is run as a user runs it: chosen in the frame's real menu bar by the item's texts as
// the menu resource writes them, with the mouse or with Alt and the underlined letters. The item
// must be there and enabled, or the test fails.
//
//     driver.OnDialog(IDD_REPORT_OPTIONS).Click(IDOK);
//     driver.ChooseMenu(frame, {"&Reports", "&Entry reports", "&Short biking report..."});
//     driver.ChooseMenu(frame, {"&File", "&New"}, AfxMenuInput::Keys);   // Alt+F, N
//
// Keys reach the application as a user's key presses do, through the window system's path: the
// open pop-up menu, else the focused widget of the active window, after the shortcuts
// (accelerators, the menu bar's Alt+letter, the mnemonics of labels and buttons) had their turn.
//
//     driver.KeyClick("Alt+M, O");       // Manage > Objects
//     driver.KeyClicks("Red bike");      // typed where the focus is
//     driver.KeyClick("Ctrl+Tab");       // the next page of a property sheet
//     driver.KeyClick("Shift+F10");      // the focused window's pop-up menu
//
// Dialog scripts have the same steps (KeyClick, KeyClicks) for keys inside a running dialog.
#pragma once

#include <deque>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "gui/afxhooks.h"
#include "gui/afxwnd.h"

class QImage;
class QLabel;
class QPrinter;
class AfxTestDriver;

// What a script reads in the window that is running (a dialog, or a sheet and its active page).
class AfxDialogView {
public:
    AfxDialogView(AfxTestDriver* driver, CWnd* window) : m_driver(driver), m_window(window) {}

    CWnd* Window() const { return m_window; }
    // A control of the dialog, or of the sheet and then its active page; null (and a failure) when
    // there is none.
    CWnd* Control(UINT id) const;
    bool HasControl(UINT id) const;
    // The caption as the title bar shows it.
    CString Caption() const;
    CString Text(UINT id) const;
    bool IsEnabled(UINT id) const;
    bool IsVisible(UINT id) const;
    int Checked(UINT id) const;
    // Combo box and list box items; the current selection (-1 none).
    std::vector<CString> Items(UINT id) const;
    int Selection(UINT id) const;
    // List control: rows (texts asked as Windows would), selected rows, column titles.
    int RowCount(UINT id) const;
    CString RowText(UINT id, int row, int column) const;
    std::vector<CString> Row(UINT id, int row) const;
    std::vector<int> SelectedRows(UINT id) const;
    std::vector<CString> Columns(UINT id) const;
    // Tab control texts (a sheet's tabs with id AFX_IDC_TAB_CONTROL) and a sheet's active page.
    std::vector<CString> TabTexts(UINT id) const;
    int ActivePage() const;
    // The text colour a static asks for (its parent's WM_CTLCOLORSTATIC answer); where that would
    // hardly show on its ground, it is drawn in a readable form (AfxReadableTextColor).
    COLORREF TextColor(UINT id) const;
    // The tree's item texts in depth-first order, indented by two blanks per level.
    std::vector<CString> TreeItems(UINT id) const;
    // The tooltip that shows while the mouse rests at a client point of a control, as the user
    // reads it (empty: none).
    CString ToolTip(UINT id, int x, int y) const;
    QImage Render() const;

private:
    AfxTestDriver* m_driver;
    CWnd* m_window;
};

// The steps for one appearance of a dialog or sheet. Each step acts like a user: it focuses the
// control first (so the previous one gets its kill-focus notification) and fails the test when
// the control is missing, hidden or disabled.
class AfxDialogScript {
public:
    using Step = std::function<void(AfxDialogView&)>;

    AfxDialogScript& SetText(UINT id, const char* text);
    // Types the characters one key at a time where the control's focus is, as a user would
    // (upper case with Shift; '\b', '\t', '\r' and '\x1b' are Backspace, Tab, Enter and Escape).
    AfxDialogScript& Type(UINT id, const char* text);
    AfxDialogScript& Click(UINT id);
    // A check box clicked until it shows the state; a radio button clicked.
    AfxDialogScript& Check(UINT id, int state = BST_CHECKED);
    // Combo box, list box, list control (first column), tab control or tree item by its text.
    AfxDialogScript& Select(UINT id, const char* text);
    AfxDialogScript& SelectData(UINT id, DWORD_PTR data);
    AfxDialogScript& SelectIndex(UINT id, int index);
    // List control rows: a left click, a double click (also of a list box's row), a right click
    // (and the pop-up menu's command, 0 = dismiss the menu), the check box of a row. As the press
    // of the window system, a click chooses no row of a list control when the control that was
    // left takes the focus back.
    AfxDialogScript& ClickRow(UINT id, int row);
    AfxDialogScript& DoubleClickRow(UINT id, int row);
    AfxDialogScript& RightClickRow(UINT id, int row, UINT menuCommand = 0);
    AfxDialogScript& CheckRow(UINT id, int row, bool checked = true);
    AfxDialogScript& HeaderClick(UINT id, int column);
    // A list control column's divider dragged until the column has the width (the header may
    // refuse it).
    AfxDialogScript& ResizeColumn(UINT id, int column, int width);
    // The mouse at client points of a control (the cursor goes there too): moved there, a click of
    // the left button with MK_SHIFT or MK_CONTROL held, and a drag (the button goes down at the
    // first point, the mouse moves past the drag distance to the second, the button comes up there).
    AfxDialogScript& MoveMouse(UINT id, int x, int y);
    AfxDialogScript& ClickAt(UINT id, int x, int y, UINT keys = 0);
    AfxDialogScript& DragMouse(UINT id, int fromX, int fromY, int toX, int toY);
    // A key on a control: VK_SPACE, VK_INSERT, VK_DELETE, VK_F2 ...
    AfxDialogScript& Key(UINT id, UINT vk);
    // Keys with their modifiers, as Qt writes them ("Shift+Right", "Ctrl+End", "Insert"), one
    // after the other when separated by ", ".
    AfxDialogScript& Keys(UINT id, const char* keys);
    AfxDialogScript& SelectTab(UINT id, int index);
    AfxDialogScript& SelectPage(int index);
    AfxDialogScript& SetDate(UINT id, int year, int month, int day);
    // Drops the list of a combo box or the month calendar of a date picker down.
    AfxDialogScript& DropDown(UINT id);
    AfxDialogScript& Spin(UINT id, int steps);
    AfxDialogScript& Slide(UINT id, int pos);
    AfxDialogScript& Focus(UINT id);
    // The keys of the dialog manager, the title-bar close and F1.
    AfxDialogScript& Enter();
    AfxDialogScript& Escape();
    AfxDialogScript& CloseBox();
    AfxDialogScript& Help();
    // Ends the dialog at once with the result (no OnOK, no data exchange): a stand-in answer.
    AfxDialogScript& Answer(int result);
    AfxDialogScript& AdvanceClock(DWORD milliseconds);
    // Keys and typed text as the user presses them, to whatever has the focus (see the driver's
    // KeyClick and KeyClicks).
    AfxDialogScript& KeyClick(const char* keys);
    AfxDialogScript& KeyClicks(const char* text);
    // Checks and any other action inside the running dialog.
    AfxDialogScript& Do(Step step);

private:
    friend class AfxTestDriver;
    AfxDialogScript& Add(const std::string& what, Step step);
    AfxTestDriver* m_driver = nullptr;
    UINT m_nID = 0;
    bool m_bSheet = false;
    CString m_sheetCaption;
    CWnd* m_immediate = nullptr;   // a script that acts on a window at once (modeless windows)
    std::vector<std::pair<std::string, Step>> m_steps;
};

struct AfxShownMessageBox {
    CString text;
    CString caption;
    UINT type;
    UINT helpId;
    int answer;
};

// A file dialog that was shown: its title, whether it saves (the "Save" button of a save dialog)
// and its OFN_* flags.
struct AfxShownFileDialog {
    CString title;
    bool save;
    DWORD flags;
};

class AfxMessageBoxScript {
public:
    AfxMessageBoxScript& Answer(int result)
    {
        m_answer = result;
        return *this;
    }
    // The box shows as the layer's real one, run modally: as on the desktop it takes the
    // activation and the focus from the window below while it is up, and gives them back when
    // the answer's button (the default one without an answer) is clicked in it.
    AfxMessageBoxScript& Modal()
    {
        m_modal = true;
        return *this;
    }

private:
    friend class AfxTestDriver;
    CString m_expected;   // empty: any text
    int m_answer = 0;     // 0: the box's default button
    bool m_modal = false;
};

class AfxCommonDialogScript {
public:
    // File dialog: the chosen path. Print dialog and print preview: the PDF file the pages go to.
    AfxCommonDialogScript& Path(const char* path)
    {
        m_path = path;
        return *this;
    }
    // Font dialog: the face and, for the full form, the size in tenths of a point.
    AfxCommonDialogScript& Face(const char* face, int pointSizeTenths = 0)
    {
        m_face = face;
        m_size = pointSizeTenths;
        return *this;
    }
    AfxCommonDialogScript& Color(COLORREF color)
    {
        m_color = color;
        return *this;
    }
    AfxCommonDialogScript& Cancel()
    {
        m_cancel = true;
        return *this;
    }

private:
    friend class AfxTestDriver;
    enum Kind { File, Font, Colour, Print, Menu, Preview } m_kind = File;
    CString m_path;
    CString m_face;
    int m_size = 0;
    COLORREF m_color = 0;
    UINT m_command = 0;
    bool m_cancel = false;
};

// A menu item as the user would see it once its pop-up opened.
struct AfxMenuItemState {
    bool found = false;
    bool enabled = false;
    bool checked = false;
    CString text;
};

// An item of a pop-up menu that was shown (separators and sub-menus have id 0; separators no text).
struct AfxShownMenuItem {
    UINT id;
    CString text;
    bool enabled;
    bool checked = false;
};

// How ChooseMenu reaches an item: clicks of the mouse on the menu bar, on each sub-menu on the
// way and on the item; or Alt with the underlined letter of the menu bar's pop-up, then each
// item's letter (where several usable items of a pop-up share the letter, or an item has none, the
// arrow keys go to it and Enter chooses it).
enum class AfxMenuInput { Mouse, Keys };

class AfxTestDriver : public AfxUiHooks {
public:
    // Installs the hooks, the message-box recorder, the help recorder and (unless the test set
    // one already) a fake clock that stands still.
    AfxTestDriver();
    // Fails the test for every expectation that no dialog or box used, and restores the hooks.
    ~AfxTestDriver() override;
    AfxTestDriver(const AfxTestDriver&) = delete;
    AfxTestDriver& operator=(const AfxTestDriver&) = delete;

    // The next appearance of the dialog with this resource id.
    AfxDialogScript& OnDialog(UINT nIDTemplate);
    // The next property sheet (any caption when none is given).
    AfxDialogScript& OnSheet(const char* caption = nullptr);
    // The next message box (any text when none is given; otherwise the text must match).
    AfxMessageBoxScript& OnMessageBox(const char* expectedText = nullptr);
    AfxCommonDialogScript& OnFileDialog();
    AfxCommonDialogScript& OnFontDialog();
    AfxCommonDialogScript& OnColorDialog();
    AfxCommonDialogScript& OnPrintDialog();
    // The next pop-up menu: the command to choose (0 dismisses it).
    void OnPopupMenu(UINT command);
    // Acts on a window that is already open (a modeless window): each step runs at once.
    AfxDialogScript Act(CWnd* window);

    // ---- frames, views and the application
    // Chooses an item of the frame's real menu bar by its path of texts as the menu resource
    // writes them ("&Reports", "&Entry reports", "&Short biking report..."; an item's text may
    // leave out its "\t" part). Each pop-up updates its items as it opens. The item's command
    // reaches the frame as WM_COMMAND and runs; what it posted is delivered. A missing or
    // disabled item fails the test (a disabled one is still clicked or keyed, as a user would,
    // and nothing comes of it); the menus are closed.
    void ChooseMenu(CWnd* frame, std::initializer_list<const char*> path, AfxMenuInput input = AfxMenuInput::Mouse);
    void ChooseMenu(CWnd* frame, const std::vector<CString>& path, AfxMenuInput input = AfxMenuInput::Mouse);
    // Keys as Qt writes them, pressed and let go one after the other ("Alt+F, N", "Ctrl+Tab",
    // "Shift+F10", "Menu", "Return"), as the window system delivers them (see the head of this
    // file). Without an active window the application's main window takes them, as the desktop
    // activates it when it first shows. What the keys posted is delivered.
    void KeyClick(const char* keys);
    // Text typed one key at a time where the focus is (upper case with Shift; "\b", "\t", "\r"
    // and "\x1b" are Backspace, Tab, Enter and Escape).
    void KeyClicks(const char* text);
    // The commands that frames carried out from menus, accelerators, tool bar buttons and
    // SendCommand, in order. While catching, they are recorded and not carried out (a test of
    // what each menu item sends).
    const std::vector<UINT>& Commands() const { return m_commands; }
    void ClearCommands() { m_commands.clear(); }
    void CatchCommands(bool catching) { m_bCatchCommands = catching; }
    // Sends a command as a menu item would (a frame routes it: active view, document, frames,
    // application) and delivers what the handlers posted.
    void SendCommand(CWnd* window, UINT id);
    // An item of the frame's menu bar after the update that opening its pop-up runs.
    AfxMenuItemState MenuItem(CWnd* frame, UINT id);
    // The texts of the pop-up that holds the item, after that update (separators are empty).
    std::vector<CString> MenuTexts(CWnd* frame, UINT id);
    // Points at a menu item: the frame shows the item's prompt.
    void HoverMenuItem(CWnd* frame, UINT id);
    // An accelerator of the frame, as Qt writes keys ("Ctrl+P", "F2", "Shift+F2").
    void PressKeys(CWnd* frame, const char* keys);
    // The application's idle time: tool bar buttons and status panes take their states.
    void Idle();
    // Files dropped on a window (a frame that accepts them opens each as a document).
    void DropFiles(CWnd* window, const std::vector<CString>& paths);
    // The next print preview: its pages go to the PDF file of Path (a scratch file without one),
    // or, with Cancel, the preview closes without drawing.
    AfxCommonDialogScript& OnPrintPreview();

    const std::vector<AfxShownMessageBox>& MessageBoxes() const { return m_boxes; }
    const std::vector<AfxShownFileDialog>& FileDialogs() const { return m_fileDialogs; }
    // The sounds (MessageBeep types) in the order they came.
    const std::vector<UINT>& Beeps() const { return m_beeps; }
    void ClearBeeps() { m_beeps.clear(); }
    // The items of every pop-up menu shown, top level, in the order the menus came.
    const std::vector<std::vector<AfxShownMenuItem>>& PopupMenus() const { return m_menus; }
    const std::vector<std::pair<DWORD_PTR, UINT>>& HelpCalls() const { return m_helpCalls; }
    std::vector<UINT> DialogsRun() const { return m_dialogsRun; }
    // Moves the fake clock on, firing the window timers in due order on the way.
    void AdvanceClock(DWORD milliseconds);
    // Failures go here (the test support installs one that fails the running test); without one
    // they are written to stderr and kept.
    static void SetFailureHandler(std::function<void(const std::string&)> handler);
    const std::vector<std::string>& Failures() const { return m_failures; }
    void Fail(const std::string& message);

    // AfxUiHooks
    void RunModal(CWnd* pDialog) override;
    INT_PTR RunFileDialog(CFileDialog* pDialog) override;
    INT_PTR RunFontDialog(CFontDialog* pDialog) override;
    INT_PTR RunColorDialog(CColorDialog* pDialog) override;
    INT_PTR RunPrintDialog(CPrintDialog* pDialog) override;
    UINT RunPopupMenu(QMenu* menu) override;
    void RunPrintPreview(QPrinter* printer, const std::function<void(QPrinter*)>& render) override;
    void Beep(UINT type) override { m_beeps.push_back(type); }
    bool CatchCommand(CWnd* pFrame, UINT nID) override;

private:
    static int MessageBoxHandler(const char* text, const char* caption, UINT type, UINT helpId);
    static void HelpHandler(DWORD_PTR context, UINT command);
    AfxCommonDialogScript& AddCommon(AfxCommonDialogScript::Kind kind);
    AfxCommonDialogScript* NextCommon(AfxCommonDialogScript::Kind kind, const char* what);
    void RunSteps(AfxDialogScript& script, CWnd* window);

    std::deque<std::unique_ptr<AfxDialogScript>> m_dialogs;
    std::deque<std::unique_ptr<AfxMessageBoxScript>> m_messageBoxes;
    std::deque<std::unique_ptr<AfxCommonDialogScript>> m_common;
    std::vector<std::unique_ptr<AfxCommonDialogScript>> m_commonTaken;
    std::vector<AfxShownMessageBox> m_boxes;
    std::vector<AfxShownFileDialog> m_fileDialogs;
    std::vector<std::vector<AfxShownMenuItem>> m_menus;
    std::vector<UINT> m_beeps;
    std::vector<UINT> m_commands;
    bool m_bCatchCommands = false;
    std::vector<std::pair<DWORD_PTR, UINT>> m_helpCalls;
    std::vector<UINT> m_dialogsRun;
    std::vector<std::string> m_failures;
    AfxUiHooks* m_previousHooks;
    AfxMessageBoxHandler m_previousBoxHandler;
    bool m_ownsClock = false;
};

// The window as it looks now (offscreen too).
QImage AfxRenderWindow(CWnd* pWnd);
// The text a label shows as the user reads it: where the label takes its text for rich text, the
// letters the markup leaves (an image is one U+FFFC), else the text itself.
CString AfxShownText(const QLabel* label);
// What keeps a user from reading a window (a dialog, or a sheet with its active page) as it is
// drawn now, one line per fault: a control's text wider than its place (one line) or taller than
// it (wrapping), a tree or list box row cut at the control's edge, a control outside the window,
// two controls over each other where their dialog tables do not place them so, and a text
// (labels, buttons, group titles, combo boxes, tabs, column headers, list and tree rows, selected
// ones too) whose colour stands out less than AFX_MIN_TEXT_CONTRAST from what it is drawn on.
// Disabled controls are left out of the contrast, as their grey is meant to recede.
std::vector<std::string> AfxReadabilityFaults(CWnd* pWnd);
// What of a window (a dialog, or a sheet with its active page) a user does not see at once, one
// line per part: a scrolled part of it whose content is larger than its view, a control cut by
// a window or control that holds it, a tab row that keeps tabs behind its arrows. A window on a
// screen with room for it has none; a small screen may scroll.
std::vector<std::string> AfxUnseenPartFaults(CWnd* pWnd);
// A tree's item texts in depth-first order, indented by two blanks per level (also a pop-up tree
// that is no dialog control).
class CTreeCtrl;
std::vector<CString> AfxTreeItemTexts(CTreeCtrl* tree);
// Makes the printer write a PDF file.
void AfxPrintToPdf(QPrinter* printer, const CString& path);
