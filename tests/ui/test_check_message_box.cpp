// The message box with a check box, answered through the scripted driver: its button sets, the
// check-box bits of the result, Escape and the title-bar close, the default button and help.
#include <gtest/gtest.h>

#include <QLabel>
#include <vector>

#include "afx/afx_resource.h"
#include "gui/afxtestdriver.h"
#include "res/strings/KiroStrings.h"
#include "res/ui/KiroUiResources.h"
#include "tests/support/fifo_watch.h"
#include "ui/CheckMessageBox.h"
#include "win/win_shell.h"

namespace {

// Strings and UI resources are loaded before each test, before any box is shown; m_driver answers
// each box by the script queued for it.
class CheckMessageBoxTest : public testing::Test {
protected:
    void SetUp() override
    {
        KiroLoadStrings();
        KiroLoadUiResources();
    }
    int Show(UINT type, const char* text = "Delete the bike?", UINT help = 0)
    {
        // Each call runs the box modally and is answered by the script queued just before it with
        // OnBox, so OnBox must come first.
        return CheckMessageBox(nullptr, text, "Kiro test", type, help);
    }
    // Queues a script for the next dialog that uses the check-box template.
    AfxDialogScript& OnBox() { return m_driver.OnDialog(IDD_CHECK_MESSAGE_BOX); }

    AfxTestDriver m_driver;
};

// The push buttons of a box, read in the order of their ids given.
std::vector<int> ButtonsShown(AfxDialogView& v)
{
    std::vector<int> shown;
    // Only controls that exist are listed, in this fixed id order and not in screen order, which
    // is why Cancel comes before Yes in the expected lists.
    for (int id : {IDOK, IDCANCEL, IDABORT, IDRETRY, IDIGNORE, IDYES, IDNO, IDCONTINUEBOX, IDYESTOALL, IDNOTOALL,
                   (int)IDC_CHECKBOX_HELP})
        if (v.Window()->GetDlgItem(id))
            shown.push_back(id);
    return shown;
}

TEST_F(CheckMessageBoxTest, ButtonSetsOfTheTypeBits)
{
    struct Case {
        UINT type;
        std::vector<int> buttons;
    };
    // Types 6 and 7 fall back to a single OK button, and adding the to-all bits to OK/Cancel adds
    // no buttons.
    const Case cases[] = {
        {MB_OK, {IDOK}},
        {MB_OKCANCEL, {IDOK, IDCANCEL}},
        {MB_ABORTRETRYIGNORE, {IDABORT, IDRETRY, IDIGNORE}},
        {MB_YESNOCANCEL, {IDCANCEL, IDYES, IDNO}},
        {MB_YESNO, {IDYES, IDNO}},
        {MB_RETRYCANCEL, {IDCANCEL, IDRETRY}},
        {6, {IDOK}},
        {7, {IDOK}},
        {MB_CONTINUEABORT, {IDABORT, IDCONTINUEBOX}},
        {MB_YESNO | MB_YESTOALL | MB_NOTOALL, {IDYES, IDNO, IDYESTOALL, IDNOTOALL}},
        {MB_YESNOCANCEL | MB_YESTOALL, {IDCANCEL, IDYES, IDNO, IDYESTOALL}},
        {MB_OKCANCEL | MB_YESTOALL | MB_NOTOALL, {IDOK, IDCANCEL}},   // only with Yes and No
        {MB_OK | MB_HELP, {IDOK, (int)IDC_CHECKBOX_HELP}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The first listed button is clicked, skipping Cancel; for MB_YESNOCANCEL the list is
        // {IDCANCEL, IDYES, IDNO}, so IDYES is clicked and must be the result.
        int first = c.buttons.front() == IDCANCEL ? c.buttons[1] : c.buttons.front();
        OnBox().Do([&](AfxDialogView& v) { EXPECT_EQ(ButtonsShown(v), c.buttons); }).Click((UINT)first);
        EXPECT_EQ(Show(c.type), first);
    }
}

TEST_F(CheckMessageBoxTest, ButtonTextsInTheirOrder)
{
    OnBox()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDYES), "&Yes");
            EXPECT_EQ(v.Text(IDYESTOALL), "Yes to &All");
            EXPECT_EQ(v.Text(IDNO), "&No");
            EXPECT_EQ(v.Text(IDNOTOALL), "No to A&ll");
            EXPECT_EQ(v.Text(IDCANCEL), "Cancel");
            EXPECT_EQ(v.Text(IDC_CHECKBOX_TEXT), "Delete the bike?");
            // This type has none of the don't-tell or don't-ask bits, and the box shows no check
            // box at all.
            EXPECT_FALSE(v.HasControl(IDC_CHECKBOX_CHECK));
            EXPECT_EQ(v.Caption(), "Kiro test");
        })
        .Click(IDYESTOALL);
    EXPECT_EQ(Show(MB_YESNOCANCEL | MB_YESTOALL | MB_NOTOALL), IDYESTOALL);

    OnBox().Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDCONTINUEBOX), "&Continue"); }).Click(IDCONTINUEBOX);
    EXPECT_EQ(Show(MB_CONTINUEABORT), IDCONTINUEBOX);
}

TEST_F(CheckMessageBoxTest, TickedBoxAddsItsBitToTheResult)
{
    struct Case {
        UINT type;
        bool tick;
        int click;
        int result;
        const char* checkText;
    };
    // A ticked box adds the type's high bit to the clicked id: IDOK (1) under 0x2000030 gives
    // 0x2000001, while the unticked case returns plain IDOK.
    const Case cases[] = {
        {0x2000030, true, IDOK, 0x2000001, "Don't tell me again"},
        {0x2000030, false, IDOK, IDOK, "Don't tell me again"},
        {0x2000034, true, IDYES, 0x2000006, "Don't tell me again"},
        {0x1000004, true, IDNO, 0x1000007, "Don't ask me again"},
        {0x3000004, true, IDYES, 0x1000006, "Don't ask me again"},   // both asked: the ask box and its bit
        {0x2000003, true, IDCANCEL, IDCANCEL, "Don't tell me again"},   // Cancel never reads the box
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        AfxDialogScript& script = OnBox().Do([&](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_CHECKBOX_CHECK), c.checkText);
            // Every box starts unchecked, and only the script's Check ticks it.
            EXPECT_EQ(v.Checked(IDC_CHECKBOX_CHECK), BST_UNCHECKED);
        });
        if (c.tick)
            script.Check(IDC_CHECKBOX_CHECK);
        script.Click((UINT)c.click);
        EXPECT_EQ(Show(c.type), c.result);
    }
}

TEST_F(CheckMessageBoxTest, EscapeAndCloseFollowTheButtonSet)
{
    // OK only: Escape is OK, without the check box's bit.
    OnBox().Check(IDC_CHECKBOX_CHECK).Escape();
    // The box is ticked, but the result is plain IDOK.
    EXPECT_EQ(Show(0x2000030), IDOK);

    // With Cancel: Escape is Cancel.
    OnBox().Escape();
    EXPECT_EQ(Show(MB_YESNOCANCEL), IDCANCEL);

    // Yes/No: Escape and the title-bar close do nothing, the box waits for an answer.
    OnBox().Escape().CloseBox().Check(IDC_CHECKBOX_CHECK).Click(IDYES);
    EXPECT_EQ(Show(0x2000034), 0x2000006);
    // Continue/Abort also ignores Escape.
    OnBox().Escape().Click(IDCONTINUEBOX);
    EXPECT_EQ(Show(MB_CONTINUEABORT), IDCONTINUEBOX);
}

TEST_F(CheckMessageBoxTest, DefaultButtonFromTheTypeOrTheFirst)
{
    struct Case {
        UINT type;
        int result;
    };
    // With four buttons 0x300 selects IDNOTOALL, and with only Yes and No it falls back to the
    // first button, Yes.
    const Case cases[] = {
        {MB_YESNO | MB_DEFBUTTON2, IDNO},
        {MB_YESNOCANCEL | MB_DEFBUTTON3, IDCANCEL},
        {MB_YESNO | MB_YESTOALL | MB_NOTOALL | 0x300, IDNOTOALL},
        {MB_YESNO | 0x300, IDYES},   // beyond the buttons
        {MB_OKCANCEL | 0x700, IDOK},   // not a default-button value
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Enter presses whichever button is the default.
        OnBox().Enter();
        EXPECT_EQ(Show(c.type), c.result);
    }
}

TEST_F(CheckMessageBoxTest, HelpButtonAsksForTheContextAndKeepsTheBoxOpen)
{
    // The help click leaves the box open, and only the second click closes it.
    OnBox().Click(IDC_CHECKBOX_HELP).Click(IDOK);
    EXPECT_EQ(Show(MB_OK | MB_HELP, "Text", 0x20123), IDOK);
    OnBox().Click(IDC_CHECKBOX_HELP).Click(IDOK);
    EXPECT_EQ(Show(MB_OK | MB_HELP, "Text", 0), IDOK);
    // A nonzero context is passed with HELP_CONTEXT, and a zero context gives HELP_PARTIALKEY with
    // 0, in the order the boxes were shown.
    const std::vector<std::pair<DWORD_PTR, UINT>> expected = {{0x20123, HELP_CONTEXT}, {0, HELP_PARTIALKEY}};
    EXPECT_EQ(m_driver.HelpCalls(), expected);
}

TEST_F(CheckMessageBoxTest, ButtonTextsComeFromTheStringsUnlessEnglishIsAsked)
{
    // The test shows that offset 6 supplies the Yes text and offset 10 the don't-tell text; No has
    // no entry, so it keeps its built-in text.
    const AfxStringEntry texts[] = {{IDS_CHECKBOX_FIRST_TEXT + 6, "&Ja"}, {IDS_CHECKBOX_FIRST_TEXT + 10, "Nicht mehr sagen"}};
    AfxStringTableRegistrar registration(AfxGetInstanceHandle(), texts);
    OnBox()
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDYES), "&Ja");
            EXPECT_EQ(v.Text(IDNO), "&No");
            EXPECT_EQ(v.Text(IDC_CHECKBOX_CHECK), "Nicht mehr sagen");
        })
        .Click(IDYES);
    Show(MB_YESNO | MB_DONT_TELL_AGAIN);
    // MB_ENGLISHTEXTS ignores the registered strings: Yes shows in English although "&Ja" is still
    // registered.
    OnBox().Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDYES), "&Yes"); }).Click(IDYES);
    Show(MB_YESNO | MB_ENGLISHTEXTS);
}

TEST_F(CheckMessageBoxTest, CaptionFallsBackOnTheApplicationTitle)
{
    // Both an empty caption and a null caption fall back on the application title.
    OnBox().Do([](AfxDialogView& v) { EXPECT_EQ(v.Caption(), "Kirovane"); }).Click(IDOK);
    CheckMessageBox(nullptr, "Text", "", MB_OK, 0);
    OnBox().Do([](AfxDialogView& v) { EXPECT_EQ(v.Caption(), "Kirovane"); }).Click(IDOK);
    CheckMessageBox(nullptr, "Text", nullptr, MB_OK | MB_ICONINFORMATION, 0);
}

TEST_F(CheckMessageBoxTest, ErrorThatHaltsEverythingUsesThePlainBox)
{
    // A halting error goes to the plain message box: the driver's message-box answer is used, no
    // dialog runs, the caption is passed on, and the don't-tell bit adds nothing to the result.
    m_driver.OnMessageBox("Disk full").Answer(IDOK);
    EXPECT_EQ(Show(MB_OK | MB_ICONHAND | MB_SYSTEMMODAL | MB_DONT_TELL_AGAIN, "Disk full"), IDOK);
    ASSERT_EQ(m_driver.MessageBoxes().size(), 1u);
    EXPECT_EQ(m_driver.MessageBoxes()[0].caption, "Kiro test");
    EXPECT_TRUE(m_driver.DialogsRun().empty());
}

// The box quotes names (of bikes, goals, files): one that looks like markup shows as written, in
// the text and in the caption, and opens nothing it names.
TEST_F(CheckMessageBoxTest, TextAndCaptionShowAsWritten)
{
    // FifoWatch reports whether anything opened its path, so a label that loaded the image tag
    // naming it would show up as an open.
    test_support::FifoWatch pipe;
    ASSERT_TRUE(pipe.Made());
    for (const CString& name : {CString("<img src=") + pipe.Path().c_str() + ">", CString("<b>x</b> [*]")}) {
        const CString text = "Delete \"" + name + "\"?";
        OnBox()
            .Do([&](AfxDialogView& v) {
                // The label's shown text must equal the raw string, tags included.
                EXPECT_EQ(AfxShownText(qobject_cast<QLabel*>(v.Control(IDC_CHECKBOX_TEXT)->GetWidget())), text);
                EXPECT_EQ(v.Caption(), name);
            })
            .Click(IDYES);
        EXPECT_EQ(CheckMessageBox(nullptr, text, name, MB_YESNO | MB_DONT_ASK_AGAIN, 0), IDYES);
    }
    // The check comes after both boxes, so it covers both names.
    EXPECT_FALSE(pipe.Opened());
}

}   // namespace
