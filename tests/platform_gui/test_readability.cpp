// Readable dialogs: the contrast of two colours and the readable form of a text colour; what the
// readability check finds (a cut text, controls over each other, a text that hardly shows); a
// field's caption that keeps its line at the size its dialog asks for; a column of a hidden
// alternative that does not widen its neighbours; and a list whose columns widen for what they hold
// where it has room, where a long text may stay cut.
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
    IDD_READ_CAPTIONS = 9810,
    IDD_READ_FAULTS = 9811,
    IDD_READ_HIDDEN = 9812,
    IDD_READ_COLUMNS = 9815,
    IDC_READ_NAME = 1701,
    IDC_READ_CUT = 1703,
    IDC_READ_OVER = 1704,
    IDC_READ_PALE = 1705,
    IDC_READ_LIST = 1706,
    IDC_READ_SHOWN = 1707,
    IDC_READ_HIDDEN = 1708,
    IDC_READ_BUTTON = 1709,
};

// A caption whose mnemonic makes Qt paint it a pixel wider than it measures it, alone in its
// column, which is as wide as the caption asks.
const AfxDlgItem kCaptions[] = {
    {IDC_STATIC, AfxCtl::Label, "&File name:", 0, AfxAt(0, 0)},
    {IDC_READ_NAME, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
};

const AfxDlgItem kFaults[] = {
    {IDC_READ_CUT, AfxCtl::Label, "A label with a long text", SS_LEFTNOWORDWRAP, AfxAt(0, 0)},
    {IDC_READ_PALE, AfxCtl::Label, "Pale", 0, AfxAt(1, 0)},
};

// A list and a button share a column; the edit beside the button shows only in some uses.
const AfxDlgItem kHidden[] = {
    {IDC_READ_LIST, AfxCtl::ListBox, "", 0, AfxAt(0, 0, 1, 2)},
    {IDC_READ_BUTTON, AfxCtl::Button, ">", 0, AfxAt(0, 1)},
    {IDC_READ_HIDDEN, AfxCtl::Edit, "", AFX_HIDDEN, AfxAt(1, 1)},
    {IDC_READ_SHOWN, AfxCtl::ListBox, "", 0, AfxAt(0, 2, 1, 2)},
};

const AfxDlgItem kColumns[] = {
    {IDC_READ_LIST, AfxCtl::ListView, "", LVS_REPORT, AfxAt(0, 0)},
};

const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_READ_CAPTIONS, AfxDlgKind::Modal, "Captions", kCaptions),
    AFX_DIALOG_ENTRY(IDD_READ_FAULTS, AfxDlgKind::Modal, "Faults", kFaults),
    AFX_DIALOG_ENTRY(IDD_READ_HIDDEN, AfxDlgKind::Modal, "Hidden", kHidden),
    AFX_DIALOG_ENTRY(IDD_READ_COLUMNS, AfxDlgKind::Modal, "Columns", kColumns),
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

TEST(Readability, AFieldsCaptionKeepsOneLineAtTheSizeItsDialogAsksFor)
{
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_READ_CAPTIONS));
    for (const std::string& fault : AfxReadabilityFaults(&dialog))
        ADD_FAILURE() << fault;
    dialog.DestroyWindow();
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

TEST(Readability, AControlMadeHiddenDoesNotWidenTheControlsOfItsColumn)
{
    CDialog dialog;
    ASSERT_TRUE(dialog.Create(IDD_READ_HIDDEN));
    AfxRenderWindow(&dialog);
    // The button keeps its own width; the lists share the room.
    QWidget* button = dialog.GetDlgItem(IDC_READ_BUTTON)->GetWidget();
    EXPECT_EQ(button->width(), button->sizeHint().width());
    dialog.GetWidget()->resize(dialog.GetWidget()->width() + 200, dialog.GetWidget()->height());
    dialog.GetWidget()->layout()->activate();
    EXPECT_EQ(button->width(), button->sizeHint().width());
    dialog.DestroyWindow();
}

// A list filled with columns narrower than their titles and cells; one column is hidden, one is
// wider than it needs.
class CColumnsDlg : public CDialog {
public:
    CColumnsDlg() : CDialog(IDD_READ_COLUMNS) {}
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        m_list.SubclassDlgItem(IDC_READ_LIST, this);
        m_list.InsertColumn(0, "Bike", LVCFMT_LEFT, 40);
        m_list.InsertColumn(1, "%", LVCFMT_RIGHT, 12);
        m_list.InsertColumn(2, "Hidden", LVCFMT_LEFT, 0);
        m_list.InsertColumn(3, "Creation date", LVCFMT_LEFT, 30);
        m_list.InsertColumn(4, "Notes", LVCFMT_LEFT, 300);
        const char* rows[][5] = {{"Road bike Aluminium", "100.0", "kept out of sight", "29.12.2025", "short"},
                                 {"Tourer", "7.5", "", "1.1.2006", ""}};
        for (int row = 0; row < 2; ++row) {
            m_list.InsertItem(row, rows[row][0]);
            for (int column = 1; column < 5; ++column)
                m_list.SetItemText(row, column, rows[row][column]);
        }
        return TRUE;
    }
    CListCtrl m_list;
};

TEST(Readability, AListWidensTheColumnsThatCutWhatTheyHoldAndTheCheckFindsTheCutOnes)
{
    CColumnsDlg dialog;
    ASSERT_TRUE(dialog.Create(IDD_READ_COLUMNS));
    for (const std::string& fault : AfxReadabilityFaults(&dialog))
        ADD_FAILURE() << fault;
    CListCtrl& list = dialog.m_list;
    EXPECT_GT(list.GetColumnWidth(0), 40);
    EXPECT_GT(list.GetColumnWidth(1), 12);
    EXPECT_EQ(list.GetColumnWidth(2), 0);
    EXPECT_GT(list.GetColumnWidth(3), 30);
    EXPECT_EQ(list.GetColumnWidth(4), 300);

    // Narrowed by the program after it showed them, the columns cut their texts and titles.
    list.SetColumnWidth(0, 40);
    list.SetColumnWidth(3, 30);
    const std::vector<std::string> faults = AfxReadabilityFaults(&dialog);
    EXPECT_TRUE(Mentions(faults, "its column \"Bike\" cuts its cell \"Road bike Aluminium\""));
    EXPECT_TRUE(Mentions(faults, "its column title \"Creation date\" is cut"));
    EXPECT_FALSE(Mentions(faults, "\"Hidden\""));

    // Texts the program changes take the room again.
    list.SetItemText(1, 0, "Touring bike");
    EXPECT_TRUE(AfxReadabilityFaults(&dialog).empty());

    // A note longer than any list is wide may stay cut.
    list.SetItemText(1, 4, CString('x', 960));
    for (const std::string& fault : AfxReadabilityFaults(&dialog))
        ADD_FAILURE() << fault;
    dialog.DestroyWindow();
}

}   // namespace
