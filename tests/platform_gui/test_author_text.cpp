// Texts the program hands the window layer show as written, as on Windows: a static, a list
// cell, a caption, a tip and a message box never read a name that looks like markup as rich text,
// so a name such as <img src=FILE> opens no file (a named pipe would hang the program).
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWindow>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/afxtestdriver.h"
#include "gui/afxwin.h"
#include "tests/platform_gui/test_resources.h"
#include "tests/support/fifo_watch.h"

namespace {

// An edit that names itself as a tool with a text of its own.
class CNamedTipEdit : public CEdit {
public:
    INT_PTR OnToolHitTest(CPoint, TOOLINFO* pTI) const override
    {
        CRect client;
        GetClientRect(&client);
        pTI->hwnd = m_hWnd;
        pTI->uId = 1;
        pTI->rect = client;
        pTI->lpszText = strdup(m_tip);
        return 1;
    }
    CString m_tip;
};

class CTextsDialog : public CDialog {
public:
    CTextsDialog() : CDialog(IDD_TEST_CONTROLS) {}
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_edit.SubclassDlgItem(IDC_SPIN_EDIT, this);
        m_edit.EnableToolTips(TRUE);
        m_tips.Create(this);
        static_cast<CListCtrl*>(GetDlgItem(IDC_LIST))->InsertColumn(0, "Name", LVCFMT_LEFT, 200);
        return TRUE;
    }
    CNamedTipEdit m_edit;
    CToolTipCtrl m_tips;
};

CTextsDialog& DialogOf(AfxDialogView& v) { return *static_cast<CTextsDialog*>(v.Window()); }

class AuthorText : public testing::Test {
protected:
    void SetUp() override
    {
        m_pipe = std::make_unique<test_support::FifoWatch>();
        ASSERT_TRUE(m_pipe->Made());
    }
    // Names that markup would change: an image that names the pipe, bold letters, and a title's
    // modified mark over two lines with blanks that count.
    std::vector<CString> Texts() const
    {
        return {CString("<img src=") + m_pipe->Path().c_str() + ">", "<b>x</b>", "<b>Plan</b> [*]\nsecond  line"};
    }

    std::unique_ptr<test_support::FifoWatch> m_pipe;
};

struct Place {
    const char* name;
    // Puts the text there and gives back what the user reads.
    std::function<CString(AfxDialogView&, const CString&)> show;
};

TEST_F(AuthorText, EveryPlaceOfADialogShowsTheTextAsWritten)
{
    const Place places[] = {
        {"static",
         [](AfxDialogView& v, const CString& text) {
             v.Window()->SetDlgItemText(IDC_STATUS, text);
             auto* label = qobject_cast<QLabel*>(v.Control(IDC_STATUS)->GetWidget());
             label->adjustSize();   // laid out, as showing it does
             return AfxShownText(label);
         }},
        {"list cell",
         [](AfxDialogView& v, const CString& text) {
             auto* list = static_cast<CListCtrl*>(v.Control(IDC_LIST));
             list->DeleteAllItems();
             list->InsertItem(0, text);
             return v.RowText(IDC_LIST, 0, 0);
         }},
        {"caption",
         [](AfxDialogView& v, const CString& text) {
             v.Window()->SetWindowText(text);
             CString kept;
             v.Window()->GetWindowText(kept);
             EXPECT_EQ(kept, text) << "the program reads its caption back";
             return v.Caption();
         }},
        {"tip of a window's tool",
         [](AfxDialogView& v, const CString& text) {
             DialogOf(v).m_edit.m_tip = text;
             return v.ToolTip(IDC_SPIN_EDIT, 3, 3);
         }},
        {"tool tip control",
         [](AfxDialogView& v, const CString& text) {
             CTextsDialog& d = DialogOf(v);
             d.m_tips.DelTool(d.GetDlgItem(IDC_KIND));
             d.m_tips.AddTool(d.GetDlgItem(IDC_KIND), text);
             return v.ToolTip(IDC_KIND, 3, 3);
         }},
    };
    AfxTestDriver driver;
    driver.OnDialog(IDD_TEST_CONTROLS)
        .Do([&](AfxDialogView& v) {
            for (const Place& place : places)
                for (const CString& text : Texts())
                    EXPECT_EQ(place.show(v, text), text) << place.name;
            EXPECT_FALSE(m_pipe->Opened());
        })
        .Click(IDOK);
    CTextsDialog dialog;
    dialog.DoModal();
}

// A sheet's title is a caption too, and the box the layer shows (the test driver stands aside)
// shows its text and caption as written.
TEST_F(AuthorText, ASheetTitleAndARealMessageBoxShowTheTextAsWritten)
{
    for (const CString& text : Texts()) {
        {
            AfxTestDriver driver;
            CPropertySheet sheet(text);
            CPropertyPage page(IDD_TEST_PAGE_SUMMARY);
            sheet.AddPage(&page);
            driver.OnSheet().Do([&](AfxDialogView& v) { EXPECT_EQ(v.Caption(), text); }).Click(IDOK);
            sheet.DoModal();
        }
        CString shown, caption;
        QTimer::singleShot(0, [&] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            shown = AfxShownText(box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")));
            caption = box->windowHandle() ? box->windowHandle()->title().toUtf8().constData() : "";
            for (QAbstractButton* b : box->findChildren<QAbstractButton*>())
                b->click();
        });
        AfxShowMessageBox("Delete \"" + text + "\"?", text, MB_OK, 0);
        EXPECT_EQ(shown, "Delete \"" + text + "\"?");
        EXPECT_EQ(caption, text);
    }
    EXPECT_FALSE(m_pipe->Opened());
}

}   // namespace
