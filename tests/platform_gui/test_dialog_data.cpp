// Dialogs from resource tables: data exchange both ways, the class library's validation messages,
// and the dialog manager's keys.
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include <QImage>
#include <QLabel>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include "gui/afxtestdriver.h"
#include "gui/afxwin.h"
#include "tests/platform_gui/test_resources.h"

namespace {

// A dialog with one control of each kind its data exchange covers; the list rows give their
// texts through LVN_GETDISPINFO.
class CValuesDlg : public CDialog {
public:
    // The dialog's controls come from the IDD_TEST_VALUES resource, and the test driver matches
    // its scripts to the dialog by this same ID.
    CValuesDlg() : CDialog(IDD_TEST_VALUES) {}

    // These starting values are what the dialog shows when it opens, and each test checks them
    // against the controls or against what a cancelled exchange leaves unchanged.
    int m_nCount = 5;
    double m_dDistance = 12.5;
    CString m_strName = "Road";
    int m_nRemember = 1;
    // A three-state check box takes 2 as indeterminate, so the box opens in its third state.
    int m_nThree = 2;
    // DDX_Radio counts buttons from the first of the group: 0 Metric, 1 Imperial, 2 Nautical, so 1
    // opens with Imperial chosen.
    int m_nUnits = 1;
    // The bike combo is not sorted, so index 1 is the second string added, "Tourer".
    int m_nBike = 1;
    CString m_strWeather = "Sunny";
    // This stays -1 until an OK exchange reads the list's selection; it is also -1 if no row is
    // selected then.
    int m_nSelectedRow = -1;
    // DDX_Control attaches this to the list window on the first exchange, and it lets go again
    // when the dialog's window is destroyed.
    CListCtrl m_list;

protected:
    // The combos are filled before the base call because that call runs the loading exchange;
    // without the items, DDX_CBIndex and DDX_CBString would find no entry for index 1 or "Sunny".
    // The list's columns come after it, since m_list is attached only during that exchange.
    BOOL OnInitDialog() override
    {
        auto* bikes = static_cast<CComboBox*>(GetDlgItem(IDC_BIKE));
        for (const char* bike : {"Racer", "Tourer", "Mountain"})
            bikes->AddString(bike);
        auto* weather = static_cast<CComboBox*>(GetDlgItem(IDC_WEATHER));
        for (const char* w : {"Sunny", "Rain", "Cloudy"})
            weather->AddString(w);
        CDialog::OnInitDialog();
        m_list.InsertColumn(0, "Day", LVCFMT_LEFT, 80);
        m_list.InsertColumn(1, "Distance", LVCFMT_RIGHT, 60);
        // Rows use LPSTR_TEXTCALLBACK, so their texts come from OnGetDispInfo; the item data i + 1
        // gives the day numbers 1 to 3.
        for (int i = 0; i < 3; ++i)
            m_list.InsertItem(LVIF_TEXT | LVIF_PARAM, i, LPSTR_TEXTCALLBACK, 0, 0, 0, (LPARAM)(i + 1));
        // Returning TRUE leaves the focus to the dialog manager.
        return TRUE;
    }

    // Each DDV call directly follows the DDX of its own field, so a failed check reports on, and
    // focuses, that field.
    void DoDataExchange(CDataExchange* pDX) override
    {
        DDX_Control(pDX, IDC_ENTRIES, m_list);
        DDX_Text(pDX, IDC_COUNT, m_nCount);
        // Both a parse failure and a value outside 1..99 stop the save exchange here, before any
        // later field is read.
        DDV_MinMaxInt(pDX, m_nCount, 1, 99);
        DDX_Text(pDX, IDC_DISTANCE, m_dDistance);
        DDX_Text(pDX, IDC_NAME, m_strName);
        // On loading, this limits typing to 10 characters; on saving, it refuses any longer text.
        DDV_MaxChars(pDX, m_strName, 10);
        DDX_Check(pDX, IDC_REMEMBER, m_nRemember);
        DDX_Check(pDX, IDC_THREE, m_nThree);
        DDX_Radio(pDX, IDC_METRIC, m_nUnits);
        // DDX_CBIndex exchanges a position and DDX_CBString the text. The weather combo is sorted,
        // so exchanging it by text keeps "Sunny" independent of where sorting puts it.
        DDX_CBIndex(pDX, IDC_BIKE, m_nBike);
        DDX_CBString(pDX, IDC_WEATHER, m_strWeather);
        // The selection is read only when saving. A load has nothing to put into the list's
        // selection.
        if (pDX->m_bSaveAndValidate)
            m_nSelectedRow = m_list.GetNextItem(-1, LVNI_SELECTED);
    }

    // For a row whose item data is n, column 0 shows "Day n" and column 1 shows n × 10 as "n0.0".
    // Row 2 has n = 3 and gives "Day 3" and "30.0".
    afx_msg void OnGetDispInfo(NMHDR* pNMHDR, LRESULT* pResult)
    {
        auto* info = reinterpret_cast<NMLVDISPINFO*>(pNMHDR);
        if (info->item.mask & LVIF_TEXT) {
            m_text.Format(info->item.iSubItem == 0 ? "Day %d" : "%d.0", (int)info->item.lParam * (info->item.iSubItem == 0 ? 1 : 10));
            // The pointer must outlive this handler, so it points into the member m_text rather
            // than a local; it stays valid only until the next notification overwrites it.
            info->item.pszText = const_cast<LPSTR>(m_text.GetString());
        }
        *pResult = 0;
    }

    // Owns the text last handed to the list.
    CString m_text;
    DECLARE_MESSAGE_MAP()
};

// Routes the list's display-info requests from IDC_ENTRIES to OnGetDispInfo.
BEGIN_MESSAGE_MAP(CValuesDlg, CDialog)
    ON_NOTIFY(LVN_GETDISPINFO, IDC_ENTRIES, OnGetDispInfo)
END_MESSAGE_MAP()

TEST(DialogData, ValuesRoundTripThroughDataExchange)
{
    // The driver must exist before DoModal. Its scripts are registered first and run when a dialog
    // with the matching ID appears.
    AfxTestDriver driver;
    driver.OnDialog(IDD_TEST_VALUES)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Caption(), "Values");
            EXPECT_EQ(v.Text(IDC_COUNT), "5");
            EXPECT_EQ(v.Text(IDC_DISTANCE), "12.5");
            EXPECT_EQ(v.Text(IDC_NAME), "Road");
            EXPECT_EQ(v.Checked(IDC_REMEMBER), BST_CHECKED);
            // This comes from m_nThree == 2.
            EXPECT_EQ(v.Checked(IDC_THREE), BST_INDETERMINATE);
            // This comes from m_nUnits == 1, the second button of the group.
            EXPECT_EQ(v.Checked(IDC_IMPERIAL), BST_CHECKED);
            EXPECT_EQ(v.Checked(IDC_METRIC), BST_UNCHECKED);
            EXPECT_EQ(v.Text(IDC_BIKE), "Tourer");
            EXPECT_EQ(v.Text(IDC_WEATHER), "Sunny");
            // The sorted combo box keeps its items in order.
            EXPECT_EQ(v.Items(IDC_WEATHER), (std::vector<CString>{"Cloudy", "Rain", "Sunny"}));
            EXPECT_EQ(v.Row(IDC_ENTRIES, 2), (std::vector<CString>{"Day 3", "30.0"}));
            EXPECT_EQ(v.Columns(IDC_ENTRIES), (std::vector<CString>{"Day", "Distance"}));
        })
        .SetText(IDC_COUNT, "42")
        .SetText(IDC_DISTANCE, " 7.25 ")
        .SetText(IDC_NAME, "Trail")
        .Check(IDC_REMEMBER, BST_UNCHECKED)
        .Check(IDC_THREE, BST_CHECKED)
        .Check(IDC_NAUTICAL)
        .Select(IDC_BIKE, "Mountain")
        .Select(IDC_WEATHER, "Rain")
        .ClickRow(IDC_ENTRIES, 2)
        .Click(IDOK);

    // DoModal runs the script registered above, and returns only after the script clicks OK.
    CValuesDlg dlg;
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_nCount, 42);
    EXPECT_DOUBLE_EQ(dlg.m_dDistance, 7.25);
    EXPECT_EQ(dlg.m_strName, "Trail");
    EXPECT_EQ(dlg.m_nRemember, 0);
    EXPECT_EQ(dlg.m_nThree, 1);
    // Nautical is the third button of the group, so its index is 2.
    EXPECT_EQ(dlg.m_nUnits, 2);
    EXPECT_EQ(dlg.m_nBike, 2);
    EXPECT_EQ(dlg.m_strWeather, "Rain");
    EXPECT_EQ(dlg.m_nSelectedRow, 2);
    // An empty list shows that no validation box appeared on the way.
    EXPECT_TRUE(driver.MessageBoxes().empty());
    // The window is gone; the member control lets go of it.
    EXPECT_EQ(dlg.m_list.GetSafeHwnd(), nullptr);
}

// One rejected input: the field, the text typed into it, the message box text expected, and the
// help ID the box must carry.
struct BadInput {
    UINT control;
    const char* text;
    const char* message;
    UINT helpId;
};

// gtest prints the parameter with this on failure, as the control and the quoted text.
void PrintTo(const BadInput& bad, std::ostream* os) { *os << bad.control << " \"" << bad.text << "\""; }

class DialogValidation : public testing::TestWithParam<BadInput> {};

// A failed exchange shows the class library's message, focuses the field with its text selected
// and keeps the dialog open; the corrected value then goes through.
TEST_P(DialogValidation, FailureShowsMessageAndKeepsDialogOpen)
{
    const BadInput& bad = GetParam();
    AfxTestDriver driver;
    // The failing OK leaves the dialog open, so the next Do step runs on the same dialog. Cancel
    // then ends it without another exchange.
    driver.OnDialog(IDD_TEST_VALUES)
        .SetText(bad.control, bad.text)
        .Click(IDOK)
        .Do([&bad](AfxDialogView& v) {
            EXPECT_FALSE(static_cast<CDialog*>(v.Window())->HasEnded());
            CWnd* focus = CWnd::GetFocus();
            ASSERT_NE(focus, nullptr);
            EXPECT_EQ(focus->GetDlgCtrlID(), (int)bad.control);
            int start = -1, end = -1;
            static_cast<CEdit*>(v.Control(bad.control))->GetSel(start, end);
            EXPECT_EQ(start, 0);
            // The whole typed text is selected, measured in characters.
            EXPECT_EQ(end, CString(bad.text).CharCount());
        })
        .Click(IDCANCEL);
    // The box shows up during the script's Click(IDOK), so its expectation only has to be
    // registered before DoModal.
    driver.OnMessageBox(bad.message).Answer(IDOK);

    CValuesDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(driver.MessageBoxes().size(), 1u);
    const AfxShownMessageBox& box = driver.MessageBoxes()[0];
    // MB_OK is zero, so this is an OK-only box whose one other flag is the exclamation icon.
    EXPECT_EQ(box.type, (UINT)MB_ICONEXCLAMATION);
    EXPECT_EQ(box.helpId, bad.helpId);
}

// "12x" fails because the whole text must parse. "1,5" fails because a comma is not accepted as
// the decimal point. "0x10" fails because hex is refused.
INSTANTIATE_TEST_SUITE_P(
    Messages, DialogValidation,
    testing::Values(BadInput{IDC_COUNT, "150", "Please enter an integer between 1 and 99.", AFX_IDP_PARSE_INT_RANGE},
                    BadInput{IDC_COUNT, "abc", "Please enter an integer.", AFX_IDP_PARSE_INT},
                    BadInput{IDC_COUNT, "", "Please enter an integer.", AFX_IDP_PARSE_INT},
                    BadInput{IDC_COUNT, "12x", "Please enter an integer.", AFX_IDP_PARSE_INT},
                    BadInput{IDC_DISTANCE, "1,5", "Please enter a number.", AFX_IDP_PARSE_REAL},
                    BadInput{IDC_DISTANCE, "0x10", "Please enter a number.", AFX_IDP_PARSE_REAL}),
    // The field and what was typed into it: Count_12x, Distance_1_5, Count_empty.
    [](const testing::TestParamInfo<BadInput>& info) {
        std::string name = info.param.control == IDC_COUNT ? "Count_" : "Distance_";
        // The cast to unsigned char keeps bytes above 127 in the range std::isalnum accepts.
        for (const char* c = info.param.text; *c; ++c)
            name += std::isalnum((unsigned char)*c) ? *c : '_';
        // An empty text would leave just "Count_", so "empty" is appended.
        return *info.param.text ? name : name + "empty";
    });

// DDV_MaxChars limits typing to the number of characters (not bytes); a longer text that the
// program itself put into the field fails the exchange.
TEST(DialogData, MaxCharsLimitsTypingAndRefusesLongerTexts)
{
    AfxTestDriver driver;
    // The text typed is eleven characters. The limit stops the eleventh, the x, so only the first
    // ten reach the exchange.
    driver.OnDialog(IDD_TEST_VALUES).SetText(IDC_NAME, "Äöüßéèàçñøx").Click(IDOK);
    // SetWindowText goes around the typing limit. "Mountain pass" has 13 characters, so OK fails,
    // the box appears, and the script cancels.
    driver.OnDialog(IDD_TEST_VALUES)
        .Do([](AfxDialogView& v) { v.Control(IDC_NAME)->SetWindowText("Mountain pass"); })
        .Click(IDOK)
        .Click(IDCANCEL);
    // This box has no Answer, so it answers with its default button.
    driver.OnMessageBox("Please enter no more than 10 characters.");

    // The two dialogs take the two scripts in the order they were registered.
    CValuesDlg typed;
    EXPECT_EQ(typed.DoModal(), IDOK);
    EXPECT_EQ(typed.m_strName, "Äöüßéèàçñø");
    CValuesDlg set;
    EXPECT_EQ(set.DoModal(), IDCANCEL);
    ASSERT_EQ(driver.MessageBoxes().size(), 1u);
    EXPECT_EQ(driver.MessageBoxes()[0].helpId, (UINT)AFX_IDP_PARSE_STRING_SIZE);
}

TEST(DialogKeys, EscapeCancelsAndEnterPressesTheDefaultButton)
{
    AfxTestDriver driver;
    // Escape and the close box end with IDCANCEL, which skips the save exchange. Enter presses the
    // default OK, which runs the exchange.
    driver.OnDialog(IDD_TEST_VALUES).SetText(IDC_COUNT, "7").Escape();
    driver.OnDialog(IDD_TEST_VALUES).SetText(IDC_COUNT, "8").Enter();
    driver.OnDialog(IDD_TEST_VALUES).SetText(IDC_COUNT, "9").CloseBox();

    CValuesDlg escaped;
    EXPECT_EQ(escaped.DoModal(), IDCANCEL);
    // The typed 7 never reached the member; 5 is its starting value.
    EXPECT_EQ(escaped.m_nCount, 5);
    CValuesDlg entered;
    EXPECT_EQ(entered.DoModal(), IDOK);
    EXPECT_EQ(entered.m_nCount, 8);
    CValuesDlg closed;
    EXPECT_EQ(closed.DoModal(), IDCANCEL);
}

TEST(DialogKeys, EnterOnAFocusedButtonPressesThatButton)
{
    AfxTestDriver driver;
    // With the focus on Cancel, Enter presses that button rather than the default OK.
    driver.OnDialog(IDD_TEST_VALUES).Focus(IDCANCEL).Enter();
    CValuesDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST(DialogKeys, AnAltLetterThatNamesNoControlTypesNothing)
{
    AfxTestDriver driver;
    // Alt+E matches no mnemonic. No "e" is typed and the focus stays in the name field, so "dge"
    // continues the word to "Bridge". Alt+S in the combo likewise leaves its text alone.
    driver.OnDialog(IDD_TEST_VALUES)
        .SetText(IDC_NAME, "")
        .Type(IDC_NAME, "Bri")
        .KeyClick("Alt+E")
        .KeyClicks("dge")
        .Focus(IDC_WEATHER)
        .KeyClick("Alt+S")
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_NAME), "Bridge");
            EXPECT_EQ(v.Text(IDC_WEATHER), "Sunny");
        })
        .Click(IDOK);
    CValuesDlg dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.m_strName, "Bridge");
}

TEST(DialogKeys, ArrowKeysInARadioGroupChooseTheButtonTheyReach)
{
    struct Case {
        const char* keys;
        UINT focus;
        int units;
    };
    // Imperial is chosen at the start; the group is Metric, Imperial, Nautical and wraps around.
    const Case cases[] = {
        {"Down", IDC_NAUTICAL, 2},
        {"Down, Right", IDC_METRIC, 0},
        {"Up", IDC_METRIC, 0},
        {"Left, Left", IDC_NAUTICAL, 2},
    };
    // Each case gets its own driver and dialog, so every case starts from Imperial.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        AfxTestDriver driver;
        driver.OnDialog(IDD_TEST_VALUES)
            .Focus(IDC_IMPERIAL)
            .KeyClick(c.keys)
            .Do([&](AfxDialogView& v) {
                CWnd* focus = CWnd::GetFocus();
                // A missing focus compares as 0, so the check fails instead of dereferencing null.
                EXPECT_EQ(focus ? focus->GetDlgCtrlID() : 0, (int)c.focus);
                for (UINT radio : {IDC_METRIC, IDC_IMPERIAL, IDC_NAUTICAL})
                    EXPECT_EQ(v.Checked(radio), radio == c.focus ? BST_CHECKED : BST_UNCHECKED) << radio;
            })
            .Click(IDOK);
        CValuesDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDOK);
        // The checked button's position in the group becomes m_nUnits.
        EXPECT_EQ(dlg.m_nUnits, c.units);
    }
}

// How many pixels of a box's focus mark place (the style's focus rectangle, its indicator left
// out, which shows the check) differ between two pictures of it.
int FocusMarkChange(QWidget* box, const QImage& before, const QImage& after)
{
    // Anything that is not a radio button is measured as a check box.
    const bool radio = qobject_cast<QRadioButton*>(box) != nullptr;
    QStyleOptionButton opt;
    // The option is filled from the widget's own state and text, so the style computes the same
    // rectangles it uses when painting that widget.
    opt.initFrom(box);
    opt.text = static_cast<QAbstractButton*>(box)->text();
    const QRect mark = box->style()->subElementRect(radio ? QStyle::SE_RadioButtonFocusRect : QStyle::SE_CheckBoxFocusRect, &opt, box);
    const QRect indicator = box->style()->subElementRect(radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &opt, box);
    int changed = 0;
    // The focus rectangle can extend past the grabbed image, so points outside it are skipped.
    // Points in the indicator are skipped too, because a change of check state repaints it.
    for (int y = mark.top(); y <= mark.bottom(); ++y)
        for (int x = mark.left(); x <= mark.right(); ++x)
            if (before.rect().contains(x, y) && !indicator.contains(x, y) && before.pixel(x, y) != after.pixel(x, y))
                ++changed;
    // A result of 0 means the focus mark area did not change between the pictures.
    return changed;
}

// A keyboard user sees which radio button or check box the keys reached: it shows the style's
// focus mark, whether Tab, an arrow key of its group or its mnemonic took the focus there.
TEST(DialogKeys, TheRadioButtonOrCheckBoxTheKeysReachShowsTheFocusMark)
{
    struct Case {
        UINT start;
        const char* keys;
        UINT reached;
    };
    // The cases reach a box three ways. Arrows move within the radio group, Tab and Shift+Tab move
    // between the two check boxes, and Alt+T is the mnemonic of IDC_THREE.
    const Case cases[] = {
        {IDC_IMPERIAL, "Down", IDC_NAUTICAL},
        {IDC_IMPERIAL, "Up", IDC_METRIC},
        {IDC_REMEMBER, "Tab", IDC_THREE},
        {IDC_THREE, "Shift+Tab", IDC_REMEMBER},
        {IDC_NAME, "Alt+T", IDC_THREE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        AfxTestDriver driver;
        QImage before;
        driver.OnDialog(IDD_TEST_VALUES)
            .Focus(c.start)
            .Do([&](AfxDialogView& v) { before = v.Control(c.reached)->GetWidget()->grab().toImage(); })
            .KeyClick(c.keys)
            .Do([&](AfxDialogView& v) {
                CWnd* focus = CWnd::GetFocus();
                // Inside the lambda, the ASSERT returns only from this step. A wrong focus skips
                // the pixel check, and the dialog still gets cancelled.
                ASSERT_EQ(focus ? focus->GetDlgCtrlID() : 0, (int)c.reached);
                QWidget* box = v.Control(c.reached)->GetWidget();
                EXPECT_GT(FocusMarkChange(box, before, box->grab().toImage()), 0);
            })
            .Click(IDCANCEL);
        CValuesDlg dlg;
        EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    }
}

TEST(DialogLayout, HelpButtonSitsBottomLeftAndLabelsNameTheirFields)
{
    AfxTestDriver driver;
    driver.OnDialog(IDD_TEST_VALUES)
        .Do([](AfxDialogView& v) {
            CRect help, ok, cancel, count;
            v.Control(IDC_HELP)->GetWindowRect(&help);
            v.Control(IDOK)->GetWindowRect(&ok);
            v.Control(IDCANCEL)->GetWindowRect(&cancel);
            v.Control(IDC_COUNT)->GetWindowRect(&count);
            // Help, OK and Cancel run left to right on one row below the fields. OK's right edge
            // may touch Cancel's left edge.
            EXPECT_LT(help.right, ok.left);
            EXPECT_LT(ok.right, cancel.left + 1);
            EXPECT_EQ(help.top, ok.top);
            EXPECT_GT(ok.top, count.bottom);
            EXPECT_FALSE(v.Control(IDC_COUNT)->GetWidget()->size().isEmpty());
            // The label left of a field names it: its mnemonic focuses the field.
            QWidget* countField = v.Control(IDC_COUNT)->GetWidget();
            const auto labels = v.Window()->GetWidget()->findChildren<QLabel*>();
            // A label's buddy is the widget its mnemonic focuses, so some label must point at the
            // count field.
            EXPECT_TRUE(std::any_of(labels.begin(), labels.end(), [countField](QLabel* l) { return l->buddy() == countField; }));
        })
        .Click(IDCANCEL);
    CValuesDlg dlg;
    // The result is not checked; the script only cancels.
    dlg.DoModal();
}

}   // namespace
