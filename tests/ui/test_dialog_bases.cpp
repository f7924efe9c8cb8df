// The dialog, page and sheet bases: date fields read in any accepted form and shown in the
// user's format, the weekday label, focusing a field after a message, the page's template id,
// the sheet's tab font from the profile and its engraved footer beside the buttons.
#include <QApplication>
#include <QLayout>
#include <QWidget>
#include <functional>

#include "core/KiroServices.h"
#include "core/VDate.h"
#include "core/VSetup.h"
#include "tests/ui/ui_test_support.h"
#include "ui/CKiroDialog.h"
#include "ui/CKiroPropertySheet.h"

using namespace ui_test;

namespace {

// A plain CKiroDialog on the IDD_FIELDS_TEST template, so the tests reach the base's field
// helpers.
class FieldsDialog : public CKiroDialog {
public:
    FieldsDialog() : CKiroDialog(IDD_FIELDS_TEST) {}
};

// Valid only inside a Run callback, while the modal FieldsDialog is open and is the view's window.
FieldsDialog& DialogOf(AfxDialogView& v) { return *static_cast<FieldsDialog*>(v.Window()); }

class DialogBasesTest : public UiTest {
protected:
    void SetUp() override
    {
        UiTest::SetUp();
        // With the century option and the separators '.' and ' ', a date reads as "5. March 2021".
        // The fixture installs the setup after the base SetUp and removes it before the base
        // TearDown.
        m_setup.SetOption(VSetup::OptCentury, TRUE);
        m_setup.SetDateSeparator(0, '.');
        m_setup.SetDateSeparator(1, ' ');
        KiroApp().SetSetup(&m_setup);
    }
    void TearDown() override
    {
        KiroApp().SetSetup(nullptr);
        UiTest::TearDown();
    }
    // The script is queued on the driver before DoModal, because DoModal blocks until the dialog
    // closes. The script runs check once the dialog shows, then clicks Cancel to end the modal
    // loop.
    void Run(const std::function<void(AfxDialogView&)>& check)
    {
        m_driver.OnDialog(IDD_FIELDS_TEST).Do(check).Click(IDCANCEL);
        FieldsDialog dialog;
        dialog.DoModal();
    }

    VSetup m_setup;
};

TEST_F(DialogBasesTest, DateFieldsTakeAnyFormOfADateAndShowItInTheUsersFormat)
{
    // The date every read starts from. A failed or empty read must leave it unchanged.
    const VDate untouched(7, 7, 2007);
    struct Case {
        int monthStyle;
        const char* typed;
        BOOL result;
        const char* shown;
        VDate date;
    };
    const Case cases[] = {
        {0, "", TRUE, "", untouched},
        {0, "31.4.2021", FALSE, "31.4.2021", untouched},
        {0, "29.2.2021", FALSE, "29.2.2021", untouched},
        {0, "5.13.2021", FALSE, "5.13.2021", untouched},
        {0, "1.1.1900", FALSE, "1.1.1900", untouched},
        {0, "Easter", FALSE, "Easter", untouched},
        {0, "29.2.2024", TRUE, "29. February 2024", VDate(29, 2, 2024)},
        {0, "5/3/2021", TRUE, "5. March 2021", VDate(5, 3, 2021)},
        {0, "5 mar 2021", TRUE, "5. March 2021", VDate(5, 3, 2021)},
        {1, "5-3-2021", TRUE, "5. Mar 2021", VDate(5, 3, 2021)},
        {2, "5 march 2021", TRUE, "5.03 2021", VDate(5, 3, 2021)},
    };
    for (const Case& c : cases) {
        m_setup.SetMonthFormat(c.monthStyle);
        // The date formats are rebuilt from the settings after each month-style change and before
        // the dialog opens.
        m_setup.BuildDateFormats();
        Run([&](AfxDialogView& v) {
            VDate date = untouched;
            v.Window()->SetDlgItemText(IDC_DATE, c.typed);
            // A rejected input is left in the field exactly as typed. Rejections include 31 April,
            // 29 February 2021 (not a leap year), month 13, the year 1900 and plain text. An empty
            // field succeeds without touching the date.
            EXPECT_EQ(DialogOf(v).ReadDateField(IDC_DATE, &date), c.result) << c.typed;
            EXPECT_EQ(v.Text(IDC_DATE), c.shown) << c.typed;
            EXPECT_TRUE(date == c.date) << c.typed;
            // Without a date to fill only the field changes.
            v.Window()->SetDlgItemText(IDC_DATE, c.typed);
            // With a null output pointer the result is the same as with one, so the read still
            // validates and reformats the field.
            EXPECT_EQ(DialogOf(v).ReadDateField(IDC_DATE, nullptr), c.result) << c.typed;
        });
    }
}

// Empty text, 31 February and words all leave the label at "(weekday)". 1 January 2024 is a
// Monday, and 7 January, typed with a month name, is a Sunday.
TEST_F(DialogBasesTest, TheWeekdayLabelNamesTheDaysOfDatesAndStaysForAnythingElse)
{
    Run([](AfxDialogView& v) {
        FieldsDialog& d = DialogOf(v);
        for (const char* notADate : {"", "31.2.2024", "soon"}) {
            d.SetDlgItemText(IDC_DATE, notADate);
            d.ShowWeekday(IDC_DATE, IDC_WEEKDAY);
            EXPECT_EQ(v.Text(IDC_WEEKDAY), "(weekday)") << notADate;
        }
        d.SetDlgItemText(IDC_DATE, "1.1.2024");
        d.ShowWeekday(IDC_DATE, IDC_WEEKDAY);
        EXPECT_EQ(v.Text(IDC_WEEKDAY), "Monday");
        d.SetDlgItemText(IDC_DATE, "7 jan 2024");
        d.ShowWeekday(IDC_DATE, IDC_WEEKDAY);
        EXPECT_EQ(v.Text(IDC_WEEKDAY), "Sunday");
    });
}

TEST_F(DialogBasesTest, FocusingAFieldSelectsAllOrPutsTheCaretAtTheStart)
{
    Run([](AfxDialogView& v) {
        FieldsDialog& d = DialogOf(v);
        auto* text = static_cast<CEdit*>(d.GetDlgItem(IDC_TEXT));
        d.SetDlgItemText(IDC_TEXT, "Hill repeats");
        // With FALSE the caret sits at position 0 and nothing is selected.
        d.FocusItem(IDC_TEXT, FALSE);
        int start = -1, end = -1;
        text->GetSel(start, end);
        EXPECT_EQ(start, 0);
        EXPECT_EQ(end, 0);
        EXPECT_EQ(CWnd::GetFocus(), text);
        // Focus first moves away to the date field, so the next call focuses the text field
        // afresh.
        d.FocusItem(IDC_DATE);
        d.FocusItem(IDC_TEXT, TRUE);
        text->GetSel(start, end);
        EXPECT_EQ(start, 0);
        // With TRUE the whole text is selected: "Hill repeats" is 12 characters, so the selection
        // runs from 0 to 12.
        EXPECT_EQ(end, 12);
        EXPECT_EQ(CWnd::GetFocus(), text);
    });
}

TEST_F(DialogBasesTest, APageKnowsItsTemplateAndIsMadeByItsRunTimeClass)
{
    CKiroPropertyPage page(IDD_PAGE_TEST);
    EXPECT_EQ(page.GetTemplateId(), (UINT)IDD_PAGE_TEST);
    // Dynamic creation uses the default constructor, which leaves the template id at 0.
    std::unique_ptr<CObject> made(RUNTIME_CLASS(CKiroPropertyPage)->CreateObject());
    ASSERT_TRUE(made && made->IsKindOf(RUNTIME_CLASS(CKiroPropertyPage)));
    EXPECT_EQ(static_cast<CKiroPropertyPage*>(made.get())->GetTemplateId(), 0u);
    EXPECT_STREQ(RUNTIME_CLASS(CKiroPropertySheet)->m_lpszClassName, "CKiroPropertySheet");
}

// With no profile entries the sheet takes "MS Sans Serif" at size 8. Profile values read at
// construction replace both.
TEST_F(DialogBasesTest, TheTabFontComesFromTheProfileWithItsDefaults)
{
    CKiroPropertySheet defaults("Sheet");
    EXPECT_EQ(defaults.m_strTabFontName, "MS Sans Serif");
    EXPECT_EQ(defaults.m_nTabFontSize, 8);

    SetProfile("Settings", "TabFontName", "DejaVu Serif");
    SetProfile("Settings", "TabFontSize", "11");
    CKiroPropertySheet chosen("Sheet");
    EXPECT_EQ(chosen.m_strTabFontName, "DejaVu Serif");
    EXPECT_EQ(chosen.m_nTabFontSize, 11);
    CFont font;
    ASSERT_TRUE(chosen.CreateTabFont(font));
    LOGFONT lf;
    font.GetLogFont(&lf);
    // A size of 11 becomes lfHeight -11, a character height rather than a cell height, and the tab
    // font is bold.
    EXPECT_EQ(lf.lfHeight, -11);
    EXPECT_EQ(lf.lfWeight, FW_BOLD);
    EXPECT_STREQ(lf.lfFaceName, "DejaVu Serif");
}

// The footer's pixels (the shadow-coloured text) in the sheet's button band.
struct Footer {
    QRect text;        // where the engraved text shows
    CRect reference;   // the button the footer ends at, in sheet client coordinates
    CRect tabs;        // the tab control, in sheet client coordinates
};

// The engraved text shows in the shadow colour, made to stand out from the face; it is looked for
// in the button band left of the first button that shows.
Footer FooterOf(CPropertySheet& sheet, UINT referenceId, UINT firstShownId)
{
    Footer footer;
    // Both rectangles are converted to the sheet's client coordinates, the same origin as the
    // grabbed image, so pixel positions compare directly.
    sheet.GetDlgItem((int)referenceId)->GetWindowRect(&footer.reference);
    sheet.ScreenToClient(&footer.reference);
    sheet.GetTabControl()->GetWindowRect(&footer.tabs);
    sheet.ScreenToClient(&footer.tabs);
    CRect first;
    sheet.GetDlgItem((int)firstShownId)->GetWindowRect(&first);
    sheet.ScreenToClient(&first);
    QImage image = sheet.GetWidget()->grab().toImage();
    // The band spans the reference button's rows, from x = 0 up to the left edge of the first
    // visible button.
    QRect band(0, footer.reference.top, first.left, footer.reference.Height());
    const COLORREF shadow = AfxReadableTextColor(GetSysColor(COLOR_BTNSHADOW), GetSysColor(COLOR_BTNFACE));
    // The footer is the area in the band whose pixels lie within 24 of the shadow colour. Other
    // pixels in the band do not count.
    footer.text = PixelBox(image, band, [shadow](QColor c) { return IsNear(c, shadow, 24); });
    return footer;
}

// Widens the sheet by some pixels (a sheet keeps its size otherwise); the buttons stay at the right.
void Widen(CPropertySheet& sheet, int pixels)
{
    QWidget* w = sheet.GetWidget();
    // The sheet's width limits are lifted first, or the resize would be held at the sheet's fixed
    // size.
    w->setMinimumWidth(0);
    w->setMaximumWidth(QWIDGETSIZE_MAX);
    w->resize(w->width() + pixels, w->height());
    // The layout is activated at once, so the buttons are already moved when a grab follows.
    w->layout()->activate();
}

class SheetFooterTest : public DialogBasesTest {
protected:
    // The sheet and its page live on this stack frame for the whole of DoModal. PSH_NOAPPLYNOW and
    // wizard mode are set before DoModal so they take effect when the sheet is built.
    void RunSheet(bool wizard, const std::function<void(CKiroPropertySheet&)>& check)
    {
        CKiroPropertySheet sheet("Options");
        CKiroPropertyPage page(IDD_PAGE_TEST);
        sheet.AddPage(&page);
        sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
        if (wizard)
            sheet.SetWizardMode();
        m_driver.OnSheet("Options").Do([&](AfxDialogView&) { check(sheet); }).Click(IDCANCEL);
        sheet.DoModal();
    }
};

TEST_F(SheetFooterTest, ATabbedSheetShowsTheFooterFromTheTabsLeftEdgeToOK)
{
    RunSheet(false, [](CKiroPropertySheet& sheet) {
        Widen(sheet, 200);
        Footer footer = FooterOf(sheet, IDOK, IDOK);
        ASSERT_FALSE(footer.text.isEmpty());
        // In a tabbed sheet the footer starts within 2 pixels of the tab control's left edge and
        // is more than 40 pixels wide.
        EXPECT_NEAR(footer.text.left(), footer.tabs.left, 2);
        EXPECT_GT(footer.text.width(), 40);
        // It reads: its darkest pixels stand out from the face.
        const QImage image = sheet.GetWidget()->grab().toImage();
        // Scans the footer box for its darkest grey. That value must still reach
        // AFX_MIN_TEXT_CONTRAST against the button face.
        int darkest = 255;
        for (int y = footer.text.top(); y <= footer.text.bottom(); ++y)
            for (int x = footer.text.left(); x <= footer.text.right(); ++x)
                darkest = std::min(darkest, qGray(image.pixel(x, y)));
        EXPECT_GE(AfxContrastRatio(RGB(darkest, darkest, darkest), GetSysColor(COLOR_BTNFACE)), AFX_MIN_TEXT_CONTRAST);
    });
}

TEST_F(SheetFooterTest, AWizardShowsTheFooterFourteenPixelsFromItsEdge)
{
    RunSheet(true, [](CKiroPropertySheet& sheet) {
        Widen(sheet, 200);
        CRect edge;
        // The window rectangle taken into client coordinates puts the frame on the left, so the 14
        // pixels count from the window's outer edge.
        sheet.GetWindowRect(&edge);
        sheet.ScreenToClient(&edge);
        Footer footer = FooterOf(sheet, ID_WIZBACK, ID_WIZBACK);
        ASSERT_FALSE(footer.text.isEmpty());
        EXPECT_NEAR(footer.text.left(), edge.left + 14, 2);
    });
}

TEST_F(SheetFooterTest, TheFooterIsCutAtTheOKButton)
{
    RunSheet(false, [](CKiroPropertySheet& sheet) {
        Widen(sheet, 200);
        Footer whole = FooterOf(sheet, IDOK, IDOK);
        ASSERT_FALSE(whole.text.isEmpty());
        // OK moves into the middle of the text; without OK in the way the text shows up to
        // where OK stands.
        Widen(sheet, whole.text.left() + whole.text.width() / 2 - whole.reference.left);
        // OK is hidden so its pixels cannot cover the text. The search band then ends at Cancel,
        // but the cut is still measured against OK's place.
        sheet.GetDlgItem(IDOK)->ShowWindow(SW_HIDE);
        Footer cut = FooterOf(sheet, IDOK, IDCANCEL);
        ASSERT_FALSE(cut.text.isEmpty());
        ASSERT_LT(cut.reference.left, whole.text.right());
        EXPECT_LT(cut.text.right(), cut.reference.left);
        // The text stops before OK's left edge, but by no more than 12 pixels, so it is clipped
        // there rather than ending early.
        EXPECT_GE(cut.text.right(), cut.reference.left - 12);
    });
}

}   // namespace
