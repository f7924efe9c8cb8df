// Readable dialogs: the contrast of two colours and the readable form of a text colour, and what
// the readability check finds (a cut text, controls over each other, a text that hardly shows).
#include <gtest/gtest.h>

#include <QLabel>
#include <QLayout>
#include <QWidget>

#include <algorithm>
#include <string>
#include <vector>

#include "gui/afxtestdriver.h"
#include "gui/afxwin.h"

namespace {

enum : UINT {
    IDD_READ_FAULTS = 9811,
    IDC_READ_CUT = 1703,
    IDC_READ_OVER = 1704,
    IDC_READ_PALE = 1705,
};

const AfxDlgItem kFaults[] = {
    {IDC_READ_CUT, AfxCtl::Label, "A label with a long text", SS_LEFTNOWORDWRAP, AfxAt(0, 0)},
    {IDC_READ_PALE, AfxCtl::Label, "Pale", 0, AfxAt(1, 0)},
};

const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_READ_FAULTS, AfxDlgKind::Modal, "Faults", kFaults),
};
const AfxDialogTable g_dialogs(kDialogs, (int)(sizeof(kDialogs) / sizeof(kDialogs[0])));

bool Mentions(const std::vector<std::string>& faults, const std::string& part)
{
    return std::any_of(faults.begin(), faults.end(), [&part](const std::string& f) { return f.find(part) != std::string::npos; });
}

TEST(Readability, ContrastRunsFromAlikeToBlackOnWhite)
{
    EXPECT_DOUBLE_EQ(AfxContrastRatio(RGB(255, 255, 255), RGB(0, 0, 0)), 21.0);
    EXPECT_DOUBLE_EQ(AfxContrastRatio(RGB(12, 80, 200), RGB(12, 80, 200)), 1.0);
    EXPECT_DOUBLE_EQ(AfxContrastRatio(RGB(0, 0, 0), RGB(128, 128, 128)), AfxContrastRatio(RGB(128, 128, 128), RGB(0, 0, 0)));
}

TEST(Readability, AColourThatHardlyShowsTakesAReadableFormAndOneThatShowsStays)
{
    const COLORREF face = GetSysColor(COLOR_BTNFACE);
    // The highlighted text colour on the face reads in the selection's colour, dark enough.
    const COLORREF status = AfxReadableTextColor(GetSysColor(COLOR_HIGHLIGHTTEXT), face);
    EXPECT_GE(AfxContrastRatio(status, face), 4.5);
    const COLORREF highlight = GetSysColor(COLOR_HIGHLIGHT);
    EXPECT_EQ(GetBValue(status) > GetRValue(status), GetBValue(highlight) > GetRValue(highlight));
    // Pale yellow on white darkens; white on dark blue stays, as it shows.
    EXPECT_GE(AfxContrastRatio(AfxReadableTextColor(RGB(255, 255, 160), RGB(255, 255, 255)), RGB(255, 255, 255)), 4.5);
    EXPECT_EQ(AfxReadableTextColor(RGB(255, 255, 255), RGB(0, 0, 128)), RGB(255, 255, 255));
    EXPECT_EQ(AfxReadableTextColor(RGB(0, 0, 192), face), RGB(0, 0, 192));
    // A pale text on black lightens.
    EXPECT_GE(AfxContrastRatio(AfxReadableTextColor(RGB(40, 40, 60), RGB(0, 0, 0)), RGB(0, 0, 0)), 4.5);
}

TEST(Readability, TheCheckFindsACutTextControlsOverEachOtherAndATextThatHardlyShows)
{
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_READ_FAULTS));
    AfxRenderWindow(&dialog);
    // The program narrows a label, puts a button of its own over it and paints a label white.
    QWidget* cut = dialog.GetDlgItem(IDC_READ_CUT)->GetWidget();
    cut->setFixedWidth(40);
    CButton over;
    ASSERT_TRUE(over.Create("Over", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(2, 2, 200, 24), &dialog, IDC_READ_OVER));
    static_cast<QLabel*>(dialog.GetDlgItem(IDC_READ_PALE)->GetWidget())->setStyleSheet("color: white");
    const std::vector<std::string> faults = AfxReadabilityFaults(&dialog);
    EXPECT_TRUE(Mentions(faults, "\"A label with a long text\": its text is wider than its place"));
    EXPECT_TRUE(Mentions(faults, "lies over"));
    EXPECT_TRUE(Mentions(faults, "\"Pale\": its text stands out only"));
    dialog.DestroyWindow();
}

}   // namespace
