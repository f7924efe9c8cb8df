// The two text dialogs: "Text", which edits a text of several lines, and the read-only list of
// text lines.
#include "tests/ui/ui_test_support.h"
#include "ui/DlgText.h"
#include "ui/DlgViewTextStrings.h"

namespace {

// The fixture takes its set-up from UiTest: the program's strings and UI resources, and a profile
// file in a fresh temporary folder.
class TextDialogsTest : public ui_test::UiTest {};

TEST_F(TextDialogsTest, TheTextIsTakenOnlyOnOkAndTheCaptionReplacesTextWhenGiven)
{
    // The empty caption checks the default title "Text"; the other checks that a given caption
    // replaces it. Both runs end with Cancel.
    for (const char* caption : {"", "Attachment note"}) {
        DlgText dialog;
        dialog.m_strText = "First line";
        dialog.m_strCaption = caption;
        // The script must be registered before DoModal, because the driver plays it when a dialog
        // with this template opens.
        m_driver.OnDialog(IDD_TEXT)
            .Do([&](AfxDialogView& v) {
                EXPECT_EQ(v.Caption(), *caption ? caption : "Text");
                EXPECT_EQ(v.Text(IDC_TEXT_EDIT), "First line");
            })
            .SetText(IDC_TEXT_EDIT, "Cancelled")
            .Click(IDCANCEL);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        // The edit held "Cancelled", but Cancel leaves m_strText as it was before the dialog.
        EXPECT_EQ(dialog.m_strText, "First line");
    }
    DlgText dialog;
    m_driver.OnDialog(IDD_TEXT).SetText(IDC_TEXT_EDIT, "One\r\nTwo").Click(IDOK);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    // The CR LF line break comes back exactly as typed.
    EXPECT_EQ(dialog.m_strText, "One\r\nTwo");
}

TEST_F(TextDialogsTest, TheLinesShowInTheirOrderUnderTheLabel)
{
    DlgViewTextStrings viewer;
    viewer.m_strCaption = "Filenames";
    viewer.m_strLabel = "Files:";
    for (const char* line : {"zeta.hrm", "alpha.hrm", "Date\tFile"})
        viewer.m_lines.Add(line);
    m_driver.OnDialog(IDD_VIEW_TEXT_STRINGS)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Filenames");
            EXPECT_EQ(v.Text(IDC_VIEW_TEXT_LABEL), "Files:");
            // The lines come back in insertion order, not sorted ("zeta" before "alpha"), and a
            // tab inside a line is kept.
            EXPECT_EQ(v.Items(IDC_VIEW_TEXT_LIST), (std::vector<CString>{"zeta.hrm", "alpha.hrm", "Date\tFile"}));
        })
        .Click(IDOK);
    EXPECT_EQ(viewer.DoModal(), IDOK);
}

} // namespace
