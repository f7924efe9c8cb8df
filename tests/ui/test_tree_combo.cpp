// The tree combo box on a test dialog's placeholder combo box, through the scripted driver: its
// paths, its place in the dialog, where the tree opens, how it closes and what the parent hears.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCursor>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTreeWidget>
#include <functional>
#include <string>
#include <vector>

#include "gui/afxtestdriver.h"
#include "res/strings/KiroStrings.h"
#include "res/ui/KiroUiResources.h"
#include "ui/TreeCombo.h"

namespace {

// Ids of a dialog that exists only in this test. The dialog is built from kItems through
// g_dialogs.
enum : UINT { IDD_TEST_FOLDER = 9310, IDC_TEST_NAME = 1583, IDC_TEST_FOLDER = 1584, IDC_TEST_NOTE = 1585 };

// The tree combo's placeholder sits in row 1, between the name and note edits. This lets the
// layout test check that the tree combo takes the placeholder's tab place and grid cell.
const AfxDlgItem kItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_TEST_NAME, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "Su&b-folder:", 0, AfxAt(1, 0)},
    {IDC_TEST_FOLDER, AfxCtl::Combo, "", CBS_DROPDOWNLIST, AfxAt(1, 1)},
    {IDC_STATIC, AfxCtl::Label, "N&ote:", 0, AfxAt(2, 0)},
    {IDC_TEST_NOTE, AfxCtl::Edit, "", 0, AfxAt(2, 1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};
const AfxDlgResource kDialogs[] = {AFX_DIALOG_ENTRY(IDD_TEST_FOLDER, AfxDlgKind::Modal, "Folder", kItems, 160, 0)};
const AfxDialogTable g_dialogs(kDialogs, 1);

// A test dialog around the tree combo. It records the combo's notification codes by name in heard
// and keeps the chosen item and its data when OK is pressed.
class CFolderDlg : public CDialog {
public:
    CFolderDlg() : CDialog(IDD_TEST_FOLDER) {}
    CTreeCombo m_folder;
    std::vector<std::string> heard;
    HTREEITEM m_chosen = nullptr;
    DWORD_PTR m_chosenData = 0;

    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // From here the item with id IDC_TEST_FOLDER is m_folder itself, as the layout test checks
        // with GetDlgItem.
        EXPECT_TRUE(m_folder.CreateFromCombo(IDC_TEST_FOLDER, this));
        // The items get data 1, 2 and 3 in order. So a chosen data of 1 means Reports/Bikes, 2
        // means Reports/Runs and 3 means Templates.
        DWORD_PTR data = 1;
        for (const char* path : {"Reports/Bikes", "Reports/Runs", "Templates"})
            EXPECT_EQ(m_folder.SetItemData(m_folder.AddString(path), data++), 0);
        m_folder.SelectString("Reports/Bikes");
        // Any codes the initial selection sent are dropped, so each test sees only the codes from
        // its own steps.
        heard.clear();
        return TRUE;
    }
    void OnOK() override
    {
        // The choice is read before CDialog::OnOK ends the dialog, because Run reads m_chosenData
        // after DoModal returns. With no selection the data is 0.
        m_chosen = m_folder.GetCurSel();
        m_chosenData = m_chosen ? m_folder.GetItemData(m_chosen) : 0;
        CDialog::OnOK();
    }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override
    {
        // Both the id and the window must match, so only the tree combo's notifications are
        // recorded.
        if (LOWORD(wParam) == IDC_TEST_FOLDER && (HWND)lParam == m_folder.m_hWnd) {
            static const std::pair<UINT, const char*> names[] = {
                {CBN_SELCHANGE, "selchange"}, {CBN_DBLCLK, "dblclk"}, {CBN_SETFOCUS, "setfocus"},
                {CBN_KILLFOCUS, "killfocus"}, {CBN_DROPDOWN, "dropdown"}, {CBN_SELENDOK, "selendok"},
                {CBN_SELENDCANCEL, "selendcancel"}};
            // A code that is not in the table is ignored. Every message still goes on to
            // CDialog::OnCommand.
            for (const auto& [code, name] : names)
                if (code == HIWORD(wParam))
                    heard.push_back(name);
        }
        return CDialog::OnCommand(wParam, lParam);
    }

    // The text part shows the selected item's own name, such as "Bikes", and not its path.
    CString Text() const
    {
        CString text;
        m_folder.GetDlgItem(IDC_TREECOMBO_TEXT)->GetWindowText(text);
        return text;
    }
    CWnd* Button() const { return m_folder.GetDlgItem(IDC_TREECOMBO_BUTTON); }
    CWnd* TextPart() const { return m_folder.GetDlgItem(IDC_TREECOMBO_TEXT); }
    // The drop-down tree: the dialog's pop-up tree window.
    CTreeCtrl* Tree() const
    {
        // The tree is the one widget among the dialog's descendants that is a top-level window,
        // the pop-up. The result is null when no such widget exists.
        for (QTreeWidget* t : GetWidget()->findChildren<QTreeWidget*>())
            if (t->isWindow())
                return static_cast<CTreeCtrl*>(CWnd::FromHandle(reinterpret_cast<HWND>(t)));
        return nullptr;
    }
    CString Chosen() const
    {
        HTREEITEM item = m_folder.GetCurSel();
        // Only the item's own text is given, such as "Bikes" and not "Reports/Bikes". "(none)"
        // stands for no selection.
        return item ? Tree()->GetItemText(item) : CString("(none)");
    }
};

// The driver's view window is the CFolderDlg that Run or the test created.
CFolderDlg& Dlg(AfxDialogView& v) { return *static_cast<CFolderDlg*>(v.Window()); }

// GetWindowRect gives screen coordinates, so the centre can go straight to QCursor::setPos.
QPoint Centre(CWnd* wnd)
{
    CRect r;
    wnd->GetWindowRect(&r);
    return QPoint(r.CenterPoint().x, r.CenterPoint().y);
}

// A user's click on one of the tree combo's parts: the mouse goes there, the dialog becomes the
// active window again (the tree loses the focus), the part takes the focus and the click comes.
void ClickPart(CFolderDlg& dlg, CWnd* part)
{
    // The cursor is moved onto the part because later checks depend on where the mouse rests, such
    // as Enter while the mouse is on the text.
    QCursor::setPos(Centre(part));
    QApplication::setActiveWindow(dlg.GetWidget());
    // A button takes the focus and then gets click(). Any other part, such as the text, gets a raw
    // left press at its centre, in local coordinates with the matching global point.
    if (auto* button = qobject_cast<QAbstractButton*>(part->GetWidget())) {
        part->SetFocus();
        button->click();
    } else {
        QPoint at(part->GetWidget()->width() / 2, part->GetWidget()->height() / 2);
        QMouseEvent press(QEvent::MouseButtonPress, at, part->GetWidget()->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(part->GetWidget(), &press);
    }
    // Posted messages are delivered before the caller checks the tree's state.
    AfxPumpPostedMessages();
}

void DropDown(CFolderDlg& dlg)
{
    ClickPart(dlg, dlg.Button());
    // ASSERT_TRUE in a void helper returns from it on failure, so the test does not go on with a
    // closed tree.
    ASSERT_TRUE(dlg.Tree()->IsWindowVisible());
}

// A key the user presses in the open tree.
void TreeKey(CFolderDlg& dlg, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    // The key is sent straight to the tree's widget, so it reaches the tree wherever the focus is.
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QCoreApplication::sendEvent(dlg.Tree()->GetWidget(), &press);
    AfxPumpPostedMessages();
}

class TreeComboTest : public testing::Test {
protected:
    void SetUp() override
    {
        KiroLoadStrings();
        KiroLoadUiResources();
        // Each test starts with the cursor at the screen's corner, not on a spot left by an
        // earlier test.
        QCursor::setPos(QPoint(0, 0));
    }
    // Runs the dialog with the steps, then OK; the item data of the chosen item.
    DWORD_PTR Run(const std::function<void(CFolderDlg&)>& steps)
    {
        // The script is registered first and then the dialog is made and run. The steps act while
        // the modal dialog is open, and the closing OK goes through OnOK, which fills
        // m_chosenData.
        m_driver.OnDialog(IDD_TEST_FOLDER).Do([&](AfxDialogView& v) { steps(Dlg(v)); }).Click(IDOK);
        CFolderDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        return dlg.m_chosenData;
    }
    AfxTestDriver m_driver;
};

TEST_F(TreeComboTest, ThePlaceholderIsReplacedInItsTabPlaceAndLayoutCell)
{
    m_driver.OnDialog(IDD_TEST_FOLDER)
        .Do([](AfxDialogView& v) {
            CFolderDlg& dlg = Dlg(v);
            CWnd* name = v.Control(IDC_TEST_NAME);
            CWnd* note = v.Control(IDC_TEST_NOTE);
            // GetDlgItem of the placeholder's id returns the tree combo object itself.
            EXPECT_EQ(dlg.GetDlgItem(IDC_TEST_FOLDER), &dlg.m_folder);
            // In tab order the tree combo stands where the placeholder was: name, then folder,
            // then note.
            EXPECT_EQ(dlg.GetNextDlgTabItem(name), &dlg.m_folder);
            EXPECT_EQ(dlg.GetNextDlgTabItem(&dlg.m_folder), note);
            // The dialog is rendered first so that the geometries below come from a finished
            // layout.
            v.Render();
            QRect at = dlg.m_folder.GetWidget()->geometry();
            EXPECT_EQ(at.left(), name->GetWidget()->geometry().left());
            EXPECT_EQ(at.width(), name->GetWidget()->geometry().width());
            // The combo lies strictly between the rows of the name and note edits.
            EXPECT_GT(at.top(), name->GetWidget()->geometry().bottom());
            EXPECT_LT(at.bottom(), note->GetWidget()->geometry().top());
            // The closed control shows the chosen item's own text; the button stands at its right.
            EXPECT_EQ(dlg.Text(), "Bikes");
            CRect control, button;
            dlg.m_folder.GetWindowRect(&control);
            dlg.Button()->GetWindowRect(&button);
            EXPECT_EQ(button.right, control.right);
        })
        .Keys(IDC_TEST_NAME, "Tab")
        .Do([](AfxDialogView& v) { EXPECT_EQ(CWnd::GetFocus(), Dlg(v).TextPart()); })
        .Click(IDOK);
    CFolderDlg dlg;
    dlg.DoModal();
    // The selection was never changed, so the data is 1, for Reports/Bikes.
    EXPECT_EQ(dlg.m_chosenData, 1u);
}

TEST_F(TreeComboTest, PathsMakeTheirFoldersOnceAndNamesCompareExactly)
{
    Run([](CFolderDlg& dlg) {
        CTreeCombo& folder = dlg.m_folder;
        EXPECT_NE(folder.AddString("A/B"), nullptr);
        HTREEITEM c = folder.AddString("A/C");
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(dlg.Tree()->GetItemText(c), "C");
        // A duplicate path, a path naming an existing folder, and an empty path each return
        // nullptr.
        EXPECT_EQ(folder.AddString("A/B"), nullptr);
        EXPECT_EQ(folder.AddString("A"), nullptr);
        EXPECT_EQ(folder.AddString(""), nullptr);
        // Names compare with case, so "a/B" makes a new root "a" and "A/b" a new child "b".
        EXPECT_NE(folder.AddString("a/B"), nullptr);
        EXPECT_NE(folder.AddString("A/b"), nullptr);
        // Each level of depth adds two spaces of indent. New items come after their existing
        // siblings: "b" after "C", and "a" after "A".
        EXPECT_EQ(AfxTreeItemTexts(dlg.Tree()), (std::vector<CString>{"Reports", "  Bikes", "  Runs", "Templates", "A", "  B",
                                                                "  C", "  b", "a", "  B"}));
        EXPECT_EQ(folder.SelectString("A/C"), c);
        EXPECT_EQ(folder.GetCurSel(), c);
    });
}

TEST_F(TreeComboTest, SelectingAMissingPathKeepsTheSelectionAndEmptiesTheText)
{
    DWORD_PTR chosen = Run([](CFolderDlg& d) {
        // A missing path returns null and leaves the tree's selection on Bikes. Yet the text part
        // is emptied and one selchange is still sent.
        EXPECT_EQ(d.m_folder.SelectString("Reports/Cars"), nullptr);
        EXPECT_EQ(d.Chosen(), "Bikes");
        EXPECT_EQ(d.Text(), "");
        EXPECT_EQ(d.heard, (std::vector<std::string>{"selchange"}));
        d.heard.clear();
        // A found item: the tree's own selection change, then the box's.
        EXPECT_NE(d.m_folder.SelectString("Reports/Runs"), nullptr);
        EXPECT_EQ(d.Text(), "Runs");
        EXPECT_EQ(d.heard, (std::vector<std::string>{"selchange", "selchange"}));
    });
    // The last selection was Reports/Runs, so the data is 2.
    EXPECT_EQ(chosen, 2u);
}

TEST_F(TreeComboTest, TheTreeOpensBelowOrAboveAndEndsAtTheRightEdgeNearTheScreensEdges)
{
    Run([](CFolderDlg& dlg) {
        // The lambda opens the tree and reads both rects while it is open, then closes it with
        // Escape so that the next case starts closed.
        auto dropped = [&dlg](CRect& control, CRect& tree) {
            DropDown(dlg);
            dlg.m_folder.GetWindowRect(&control);
            dlg.Tree()->GetWindowRect(&tree);
            TreeKey(dlg, Qt::Key_Escape);
        };
        CRect control, tree;
        dlg.MoveWindow(20, 20, 400, 200);
        dropped(control, tree);
        EXPECT_EQ(tree.TopLeft(), CPoint(control.left, control.bottom));
        // Far from every screen edge, the tree opens under the control at its left edge and is at
        // least as wide as the control.
        EXPECT_GE(tree.Width(), control.Width());
        // The height is kept to check the opening above, which must use the same height.
        const int dropHeight = tree.Height();

        // Near the bottom of the screen it opens above the control.
        CRect place;
        dlg.GetWindowRect(&place);
        // controlTop is the control's offset inside the dialog window. The move puts the control's
        // bottom 10 pixels above the screen's bottom. For example, with a screen 1080 high,
        // controlTop 60 and a control 24 high, the dialog goes to y 986, so the control spans 1046
        // to 1070 and the tree must open above it.
        int controlTop = control.top - place.top;
        dlg.MoveWindow(20, GetSystemMetrics(SM_CYSCREEN) - controlTop - control.Height() - 10, 400, 200);
        dropped(control, tree);
        EXPECT_EQ(tree.top, control.top - dropHeight);
        EXPECT_EQ(tree.left, control.left);

        // Near the right edge it ends where the control ends.
        dlg.MoveWindow(GetSystemMetrics(SM_CXSCREEN) - 300, 20, 400, 200);
        dropped(control, tree);
        EXPECT_EQ(tree.right, control.right);
        EXPECT_EQ(tree.top, control.bottom);
    });
}

TEST_F(TreeComboTest, EscapeOrAClickOutsideGiveTheChosenItemBack)
{
    DWORD_PTR chosen = Run([](CFolderDlg& d) {
        DropDown(d);
        TreeKey(d, Qt::Key_Down);
        // While the tree is open, the selection follows the browsing.
        EXPECT_EQ(d.Chosen(), "Runs");
        TreeKey(d, Qt::Key_Escape);
        EXPECT_FALSE(d.Tree()->IsWindowVisible());
        // Escape gives back the item chosen before the tree opened.
        EXPECT_EQ(d.Chosen(), "Bikes");
        EXPECT_EQ(d.Text(), "Bikes");

        DropDown(d);
        TreeKey(d, Qt::Key_Down);
        // A click outside is simulated: the cursor goes away from the dialog, the dialog becomes
        // active again, and the note edit takes the focus.
        QCursor::setPos(QPoint(0, 0));
        QApplication::setActiveWindow(d.GetWidget());
        d.GetDlgItem(IDC_TEST_NOTE)->SetFocus();
        EXPECT_FALSE(d.Tree()->IsWindowVisible());
        EXPECT_EQ(d.Chosen(), "Bikes");
        // Closed that way, the next click on the button opens the tree again.
        DropDown(d);
        TreeKey(d, Qt::Key_Escape);
    });
    // Both ways of closing gave Bikes back, so the data is 1.
    EXPECT_EQ(chosen, 1u);
}

TEST_F(TreeComboTest, AClickOnTheButtonOrTheTextTakesTheBrowsedItem)
{
    DWORD_PTR chosen = Run([](CFolderDlg& d) {
        DropDown(d);
        TreeKey(d, Qt::Key_Down);
        // A click on the button while the tree is open takes the browsed item and closes the tree.
        ClickPart(d, d.Button());
        EXPECT_FALSE(d.Tree()->IsWindowVisible());
        EXPECT_EQ(d.Chosen(), "Runs");
        EXPECT_EQ(d.Text(), "Runs");

        ClickPart(d, d.TextPart());   // a click on the text opens the tree like the button
        ASSERT_TRUE(d.Tree()->IsWindowVisible());
        TreeKey(d, Qt::Key_Up);
        // A second click on the text closes the tree and takes the browsed item, which Up moved
        // back to Bikes.
        ClickPart(d, d.TextPart());
        EXPECT_FALSE(d.Tree()->IsWindowVisible());
        EXPECT_EQ(d.Text(), "Bikes");
        // Enter while the mouse rests on the text: closed for good, the next click opens it.
        ClickPart(d, d.TextPart());
        TreeKey(d, Qt::Key_Down);
        // ClickPart left the cursor on the text, so Return is pressed with the mouse resting
        // there.
        TreeKey(d, Qt::Key_Return);
        EXPECT_EQ(d.Text(), "Runs");
        ClickPart(d, d.TextPart());
        EXPECT_TRUE(d.Tree()->IsWindowVisible());
        TreeKey(d, Qt::Key_Escape);
    });
    // The last item taken was Runs, so the data is 2.
    EXPECT_EQ(chosen, 2u);
}

TEST_F(TreeComboTest, TheParentHearsTheCodesInTheirOrder)
{
    struct Case {
        const char* what;
        std::function<void(CFolderDlg&)> close;
        std::vector<std::string> heard;
    };
    // Every case first opens the tree and presses Down, so setfocus, dropdown and selchange lead
    // each list. Escape adds a second selchange, for the selection going back, and selendcancel. A
    // double click adds dblclk before selendok. Tab also moves the focus to the note edit.
    const Case cases[] = {
        {"Enter", [](CFolderDlg& d) { TreeKey(d, Qt::Key_Return); },
         {"setfocus", "dropdown", "selchange", "selendok", "killfocus"}},
        {"Escape", [](CFolderDlg& d) { TreeKey(d, Qt::Key_Escape); },
         {"setfocus", "dropdown", "selchange", "selchange", "selendcancel", "killfocus"}},
        {"a double click",
         [](CFolderDlg& d) {
             QTreeWidget* tree = static_cast<QTreeWidget*>(d.Tree()->GetWidget());
             QPoint at = tree->visualItemRect(tree->currentItem()).center();
             QMouseEvent click(QEvent::MouseButtonDblClick, at, tree->viewport()->mapToGlobal(at), Qt::LeftButton,
                               Qt::LeftButton, Qt::NoModifier);
             QCoreApplication::sendEvent(tree->viewport(), &click);
         },
         {"setfocus", "dropdown", "selchange", "dblclk", "selendok", "killfocus"}},
        {"Tab", [](CFolderDlg& d) {
             TreeKey(d, Qt::Key_Tab);
             EXPECT_EQ(CWnd::GetFocus(), d.GetDlgItem(IDC_TEST_NOTE));
         },
         {"setfocus", "dropdown", "selchange", "selendok", "killfocus"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case runs a new dialog, whose OnInitDialog empties heard.
        Run([&](CFolderDlg& d) {
            DropDown(d);
            TreeKey(d, Qt::Key_Down);
            c.close(d);
            EXPECT_FALSE(d.Tree()->IsWindowVisible());
            EXPECT_EQ(d.heard, c.heard);
        });
    }
}

}   // namespace
