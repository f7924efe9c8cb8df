// The mouse as the program sees it (moves and clicks through PreTranslateMessage with the
// cursor's screen point), tooltips of windows that answer OnToolHitTest, a list control's header
// as the program drives and draws it, the paint DC of a list below its header, the font a static
// takes from its colour answer, and window classes of AfxRegisterWndClass.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QImage>
#include <QWidget>
#include <QtTest/QTest>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "gui/afxtestdriver.h"
#include "gui/afxwin.h"
#include "tests/platform_gui/test_resources.h"

namespace {

// An edit that names one tool for its left half: a callback text or a text of its own.
class CTipEdit : public CEdit {
public:
    // A point in the left half names tool 7 with the left half as its rect. A point at or past the
    // middle returns -1, meaning no tool.
    INT_PTR OnToolHitTest(CPoint point, TOOLINFO* pTI) const override
    {
        CRect client;
        GetClientRect(&client);
        if (point.x >= client.Width() / 2)
            return -1;
        pTI->hwnd = m_hWnd;
        pTI->uId = 7;
        pTI->rect = CRect(0, 0, client.Width() / 2, client.Height());
        // LPSTR_TEXTCALLBACK makes the tooltip ask for its text through TTN_NEEDTEXT. Otherwise
        // the text is given here.
        pTI->lpszText = m_bCallback ? LPSTR_TEXTCALLBACK : strdup("Own text");
        return 7;
    }
    BOOL m_bCallback = TRUE;
    UINT_PTR m_askedId = 0;

protected:
    // The range 0 to 0xFFFF catches the request for any tool ID, including 7. Returning TRUE marks
    // it handled, with szText filled in.
    afx_msg BOOL OnNeedText(UINT, NMHDR* pNMHDR, LRESULT* pResult)
    {
        m_askedId = pNMHDR->idFrom;
        std::strcpy(reinterpret_cast<TOOLTIPTEXT*>(pNMHDR)->szText, "Asked text");
        *pResult = 0;
        return TRUE;
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTipEdit, CEdit)
    ON_NOTIFY_EX_RANGE(TTN_NEEDTEXT, 0, 0xFFFF, OnNeedText)
END_MESSAGE_MAP()

// A list that paints a mark at the top left of its client area below the header.
class CMarkedList : public CListCtrl {
protected:
    afx_msg void OnPaint()
    {
        // Default lets the list paint first. The mark is then drawn on top, just below the
        // header's bottom edge.
        Default();
        CPaintDC dc(this);
        CRect header;
        GetHeaderCtrl()->GetWindowRect(&header);
        // The header's window rect is in screen coordinates. It is turned into list client
        // coordinates so the mark lines up with the header.
        ScreenToClient(&header);
        dc.FillSolidRect(header.left, header.bottom, 6, 6, RGB(255, 0, 0));
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMarkedList, CListCtrl)
    ON_WM_PAINT()
END_MESSAGE_MAP()

class CMouseDialog : public CDialog {
public:
    CMouseDialog() : CDialog(IDD_TEST_VALUES) {}
    // Columns are 10 and 100 pixels wide for the resize test. The font height of -20 asks for a
    // 20-pixel character height, which the static test reads back as pixelSize 20.
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_tipEdit.EnableToolTips(TRUE);
        m_list.InsertColumn(0, "Narrow", LVCFMT_LEFT, 10);
        m_list.InsertColumn(1, "Wide", LVCFMT_LEFT, 100);
        m_list.InsertItem(0, "Row");
        m_bold.CreateFont(-20, 0, 0, 0, FW_BOLD, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                          CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, "DejaVu Sans");
        return TRUE;
    }
    BOOL PreTranslateMessage(MSG* pMsg) override
    {
        // Only mouse moves and left presses are recorded, copied before the base class translates
        // the message.
        if (pMsg->message == WM_MOUSEMOVE || pMsg->message == WM_LBUTTONDOWN)
            m_mouse.push_back(*pMsg);
        return CDialog::PreTranslateMessage(pMsg);
    }

    CTipEdit m_tipEdit;
    CMarkedList m_list;
    CFont m_bold;
    std::vector<MSG> m_mouse;
    std::vector<UINT> m_headerCodes;
    // When set, OnNotify refuses width changes of column 0.
    BOOL m_bRefuseFirstColumn = FALSE;

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_NAME, m_tipEdit);
        DDX_Control(pDX, IDC_ENTRIES, m_list);
    }
    afx_msg HBRUSH OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor)
    {
        // For statics the bold font is selected into the DC. The label's widget font reflects it
        // once it has painted.
        if (nCtlColor == CTLCOLOR_STATIC)
            pDC->SelectObject(&m_bold);
        return CDialog::OnCtlColor(pDC, pWnd, nCtlColor);
    }
    // Runs before the message map and records each ITEMCHANGING and ENDTRACK. Returning TRUE with
    // a result of 1 for column 0 refuses the change, leaving its width at 10.
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* pResult) override
    {
        auto* hdr = reinterpret_cast<NMHEADER*>(lParam);
        if (hdr->hdr.code == HDN_ITEMCHANGING || hdr->hdr.code == HDN_ENDTRACK) {
            m_headerCodes.push_back(hdr->hdr.code);
            if (hdr->hdr.code == HDN_ITEMCHANGING && m_bRefuseFirstColumn && hdr->iItem == 0) {
                *pResult = 1;
                return TRUE;
            }
        }
        return CDialog::OnNotify(wParam, lParam, pResult);
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CMouseDialog, CDialog)
    ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CMouseDialog& DialogOf(AfxDialogView& v) { return *static_cast<CMouseDialog*>(v.Window()); }

// An edit that, while it holds, takes the focus back whenever it is left, as a field refusing
// what it holds does.
class CHoldingEdit : public CEdit {
public:
    BOOL m_bHold = TRUE;

protected:
    afx_msg void OnKillFocus(CWnd* pNewWnd)
    {
        // The base handler runs first. While m_bHold is set, the edit then takes the focus
        // straight back.
        CEdit::OnKillFocus(pNewWnd);
        if (m_bHold)
            SetFocus();
    }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CHoldingEdit, CEdit)
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

class CHoldingDialog : public CDialog {
public:
    CHoldingDialog() : CDialog(IDD_TEST_VALUES) {}
    CHoldingEdit m_count;

protected:
    // Only IDC_COUNT is bound, so this dialog reuses IDD_TEST_VALUES with the holding edit in that
    // field.
    void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_COUNT, m_count); }
};

TEST(MouseAndTips, MovesAndClicksPassThePreTranslationWithTheCursorsScreenPoint)
{
    AfxTestDriver driver;
    driver.OnDialog(IDD_TEST_VALUES)
        .MoveMouse(IDC_COUNT, 5, 4)
        .ClickAt(IDC_DISTANCE, 6, 3)
        .Do([](AfxDialogView& v) {
            CMouseDialog& d = DialogOf(v);
            ASSERT_GE(d.m_mouse.size(), 2u);
            // The first recorded message is the move. Its pt is in screen coordinates, while
            // lParam keeps client coordinates, with x in the low word and y in the high word.
            const MSG& move = d.m_mouse.front();
            CPoint screen(5, 4);
            v.Control(IDC_COUNT)->ClientToScreen(&screen);
            EXPECT_EQ(move.hwnd, v.Control(IDC_COUNT)->m_hWnd);
            EXPECT_EQ(CPoint(move.pt), screen);
            EXPECT_EQ(move.lParam, MAKELPARAM(5, 4));
            POINT cursor;
            GetCursorPos(&cursor);
            CPoint clicked(6, 3);
            v.Control(IDC_DISTANCE)->ClientToScreen(&clicked);
            // The driver leaves the cursor at the screen point of the click.
            EXPECT_EQ(CPoint(cursor), clicked);
            EXPECT_EQ(d.m_mouse.back().message, (UINT)WM_LBUTTONDOWN);
            EXPECT_EQ(d.m_mouse.back().hwnd, v.Control(IDC_DISTANCE)->m_hWnd);
            EXPECT_EQ(CWnd::WindowFromPoint(clicked), v.Control(IDC_DISTANCE));
            EXPECT_EQ(CWnd::GetFocus(), v.Control(IDC_DISTANCE));
        })
        .Click(IDCANCEL);
    CMouseDialog dialog;
    dialog.DoModal();
}

// As on Windows, a button pressed while the control that was left takes the focus back is not
// clicked, whether the press comes from the driver or as the desktop's mouse event; once the
// control lets the focus go the same press clicks.
TEST(MouseAndTips, AButtonIsNotClickedWhenTheControlLeftTakesTheFocusBack)
{
    // The driver's Click(IDOK) is swallowed because the count field takes the focus back, and the
    // dialog stays visible. A Qt mouse click behaves the same. Once m_bHold is cleared, the same
    // click ends the dialog with IDOK.
    AfxTestDriver driver;
    driver.OnDialog(IDD_TEST_VALUES)
        .Focus(IDC_COUNT)
        .Click(IDOK)
        .Do([](AfxDialogView& v) {
            EXPECT_TRUE(v.Window()->IsWindowVisible());
            EXPECT_EQ(CWnd::GetFocus(), v.Control(IDC_COUNT));
            QTest::mouseClick(v.Control(IDOK)->GetWidget(), Qt::LeftButton);
            EXPECT_TRUE(v.Window()->IsWindowVisible());
            EXPECT_EQ(CWnd::GetFocus(), v.Control(IDC_COUNT));
            static_cast<CHoldingDialog*>(v.Window())->m_count.m_bHold = FALSE;
            QTest::mouseClick(v.Control(IDOK)->GetWidget(), Qt::LeftButton);
        });
    CHoldingDialog dialog;
    EXPECT_EQ(dialog.DoModal(), IDOK);
}

TEST(MouseAndTips, AWindowWithToolTipsNamesItsToolAndItsTextComesFromTheToolOrItsAnswer)
{
    AfxTestDriver driver;
    driver.OnDialog(IDD_TEST_VALUES)
        .Do([](AfxDialogView& v) {
            CMouseDialog& d = DialogOf(v);
            // Point (3, 3) is in the left half and the callback is on, so the text comes from
            // OnNeedText for tool 7.
            EXPECT_EQ(v.ToolTip(IDC_NAME, 3, 3), "Asked text");
            EXPECT_EQ(d.m_tipEdit.m_askedId, 7u);
            CRect client;
            d.m_tipEdit.GetClientRect(&client);
            // A point 3 pixels from the right edge is in the right half, where the hit test names
            // no tool.
            EXPECT_EQ(v.ToolTip(IDC_NAME, client.right - 3, 3), "");
            d.m_tipEdit.m_bCallback = FALSE;
            EXPECT_EQ(v.ToolTip(IDC_NAME, 3, 3), "Own text");
            // Once tooltips are disabled, even the left half shows no text.
            d.m_tipEdit.EnableToolTips(FALSE);
            EXPECT_EQ(v.ToolTip(IDC_NAME, 3, 3), "");
        })
        .Click(IDCANCEL);
    CMouseDialog dialog;
    dialog.DoModal();
}

TEST(MouseAndTips, AHeaderDividerAsksTheListAndEndsItsDragNarrowColumnsStay)
{
    AfxTestDriver driver;
    driver.OnDialog(IDD_TEST_VALUES)
        .Do([](AfxDialogView& v) {
            auto& d = DialogOf(v);
            EXPECT_EQ(d.m_list.GetColumnWidth(0), 10);
            // The flag is set before the drags, so column 0's resize to 80 is refused while column
            // 1 takes 40. Each drag still reports ITEMCHANGING and then ENDTRACK.
            d.m_bRefuseFirstColumn = TRUE;
        })
        .ResizeColumn(IDC_ENTRIES, 0, 80)
        .ResizeColumn(IDC_ENTRIES, 1, 40)
        .Do([](AfxDialogView& v) {
            auto& d = DialogOf(v);
            EXPECT_EQ(d.m_list.GetColumnWidth(0), 10);
            EXPECT_EQ(d.m_list.GetColumnWidth(1), 40);
            EXPECT_EQ(d.m_headerCodes, (std::vector<UINT>{HDN_ITEMCHANGING, HDN_ENDTRACK, HDN_ITEMCHANGING, HDN_ENDTRACK}));
        })
        .Click(IDCANCEL);
    CMouseDialog dialog;
    dialog.DoModal();
}

// The DC of an owner-drawn header item draws where the item is.
class CFilledHeader : public CHeaderCtrl {
public:
    // The item rect comes in the DC's coordinates, so filling it colours exactly the owner-drawn
    // item.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override
    {
        CDC::FromHandle(lpDrawItemStruct->hDC)->FillSolidRect(&lpDrawItemStruct->rcItem, RGB(0, 160, 0));
    }
};

TEST(MouseAndTips, ListsPaintBelowTheirHeaderAndOwnerDrawnHeaderItemsShow)
{
    AfxTestDriver driver;
    // Declared outside the lambda, which captures it by reference, so it stays alive while the
    // dialog runs.
    CFilledHeader header;
    driver.OnDialog(IDD_TEST_VALUES)
        .Do([&](AfxDialogView& v) {
            auto& d = DialogOf(v);
            // Subclassing the list's header makes CFilledHeader's DrawItem serve it.
            header.SubclassWindow(d.m_list.GetHeaderCtrl()->m_hWnd);
            HDITEM item = {};
            item.mask = HDI_FORMAT;
            header.GetItem(1, &item);
            // Only item 1 is made owner-drawn; the other items keep their own drawing.
            item.fmt |= HDF_OWNERDRAW;
            header.SetItem(1, &item);
            // grab renders the list, including the header and the red mark from OnPaint.
            QImage image = d.m_list.GetWidget()->grab().toImage();
            CRect bar;
            header.GetWindowRect(&bar);
            d.m_list.ScreenToClient(&bar);
            // The mark is 6×6 at the header's bottom, so 2 pixels below it is red and 3 pixels
            // above it, inside the header, is not.
            EXPECT_EQ(image.pixelColor(bar.left + 2, bar.bottom + 2), QColor(255, 0, 0));
            EXPECT_NE(image.pixelColor(bar.left + 2, bar.bottom - 3), QColor(255, 0, 0));
            CRect second;
            header.GetItemRect(1, &second);
            // The item rect is relative to the header, so the header's offset in the list is added
            // to reach its centre.
            EXPECT_EQ(image.pixelColor(bar.left + second.CenterPoint().x, bar.top + second.CenterPoint().y), QColor(0, 160, 0));
        })
        .Click(IDCANCEL);
    CMouseDialog dialog;
    dialog.DoModal();
}

TEST(MouseAndTips, AStaticTakesTheFontItsColourAnswerSelects)
{
    AfxTestDriver driver;
    driver.OnDialog(IDD_TEST_VALUES)
        .Do([](AfxDialogView& v) {
            CWnd* label = v.Window()->GetDlgItem(IDC_STATIC);
            ASSERT_NE(label, nullptr);
            // grab forces a paint, which runs OnCtlColor and selects the bold font for the static.
            label->GetWidget()->grab();
            EXPECT_EQ(label->GetWidget()->font().pixelSize(), 20);
            EXPECT_TRUE(label->GetWidget()->font().bold());
        })
        .Click(IDCANCEL);
    CMouseDialog dialog;
    dialog.DoModal();
}

TEST(MouseAndTips, ARegisteredWindowClassMakesAPlainWindow)
{
    // EXPECT_EQ compares the pointers, so the same style must return the very same name.
    // EXPECT_STRNE compares the text of a different style's name.
    LPCTSTR name = AfxRegisterWndClass(0);
    EXPECT_EQ(name, AfxRegisterWndClass(0));
    EXPECT_STRNE(name, AfxRegisterWndClass(1));
    CWnd popup;
    ASSERT_TRUE(popup.CreateEx(0, name, "", WS_POPUP, 10, 20, 160, 80, nullptr, nullptr));
    CRect rect;
    popup.GetWindowRect(&rect);
    EXPECT_EQ(rect.Width(), 160);
    // The style has no WS_VISIBLE, so the created popup stays hidden.
    EXPECT_FALSE(popup.IsWindowVisible());
    popup.DestroyWindow();
}

}   // namespace
