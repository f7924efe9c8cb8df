/*
 * Shared set-up of the UI tests: loads the program's strings and UI resources, points the profile
 * store at a profile.ini in a fresh temporary folder, and removes that folder afterwards. It also
 * holds the four test dialogs' resources. The helpers run a dialog under a script that always ends
 * with Cancel, and find the bounding box of coloured or dark pixels in a rendered image.
 */
#include "tests/ui/ui_test_support.h"

#include <cstdlib>
#include <filesystem>

#include "res/strings/KiroStrings.h"
#include "res/ui/KiroUiResources.h"
#include "win/CProfileStore.h"

namespace ui_test {

namespace {

const AfxDlgItem kListItems[] = {
    {IDC_LIST, AfxCtl::ListView, "", LVS_SHOWSELALWAYS, AfxAt(0, 0)},
    {IDC_OBJECT_LIST, AfxCtl::ListView, "", LVS_SHOWSELALWAYS, AfxAt(1, 0)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

const AfxDlgItem kFieldItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Date:", 0, AfxAt(0, 0)},
    {IDC_DATE, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDC_WEEKDAY, AfxCtl::Label, "(weekday)", 0, AfxAt(0, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Text:", 0, AfxAt(1, 0)},
    {IDC_TEXT, AfxCtl::Edit, "", 0, AfxAt(1, 1, 2)},
    {IDC_LABEL, AfxCtl::Label, "Status of the record", 0, AfxAt(2, 0, 3)},
    {IDC_STATIC, AfxCtl::Label, "&Bike:", 0, AfxAt(3, 0)},
    {IDC_OBJECTS, AfxCtl::Combo, "", CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS, AfxAt(3, 1, 2)},
    {IDC_STATIC, AfxCtl::Label, "&Notes:", 0, AfxAt(4, 0)},
    {IDC_NOTE, AfxCtl::Edit, "", ES_MULTILINE | ES_WANTRETURN, AfxAt(4, 1, 2)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

const AfxDlgItem kBalloonItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&First:", 0, AfxAt(0, 0)},
    {IDC_TOOL_FIRST, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Second:", 0, AfxAt(1, 0)},
    {IDC_TOOL_SECOND, AfxCtl::Edit, "", 0, AfxAt(1, 1)},
    {IDC_STATIC, AfxCtl::Label, "&Other:", 0, AfxAt(2, 0)},
    {IDC_NO_TOOL, AfxCtl::Edit, "", 0, AfxAt(2, 1)},
    {IDOK, AfxCtl::DefButton, "OK", 0, AfxButtonRow()},
    {IDCANCEL, AfxCtl::Button, "Cancel", 0, AfxButtonRow()},
};

const AfxDlgItem kPageItems[] = {
    {IDC_STATIC, AfxCtl::Label, "&Name:", 0, AfxAt(0, 0)},
    {IDC_PAGE_NAME, AfxCtl::Edit, "", 0, AfxAt(0, 1)},
};

const AfxDlgResource kDialogs[] = {
    AFX_DIALOG_ENTRY(IDD_LIST_TEST, AfxDlgKind::Modal, "Lists", kListItems, 240, 200),
    AFX_DIALOG_ENTRY(IDD_FIELDS_TEST, AfxDlgKind::Modal, "Fields", kFieldItems),
    AFX_DIALOG_ENTRY(IDD_BALLOON_TEST, AfxDlgKind::Modal, "Balloons", kBalloonItems),
    AFX_DIALOG_ENTRY(IDD_PAGE_TEST, AfxDlgKind::Page, "Page", kPageItems),
};
// The count comes from the array's size, so adding an entry to kDialogs needs no other change.
const AfxDialogTable g_testDialogs(kDialogs, (int)(sizeof(kDialogs) / sizeof(kDialogs[0])));

}   // namespace

void UiTest::SetUp()
{
    KiroLoadStrings();
    KiroLoadUiResources();
    // mkdtemp replaces the XXXXXX in place, so afterwards pattern holds the real folder's path. It
    // returns null on failure, and the ASSERT then stops SetUp.
    char pattern[] = "/tmp/kiro-ui-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    m_folder = pattern;
    AfxGetProfileStore().SetFilePath((m_folder + "/profile.ini").c_str());
}

void UiTest::TearDown()
{
    // The store is detached from the file before the folder and its profile.ini are removed.
    AfxGetProfileStore().SetFilePath(nullptr);
    std::filesystem::remove_all(m_folder);
}

void UiTest::SetProfile(LPCTSTR section, LPCTSTR key, LPCTSTR value)
{
    ASSERT_TRUE(AfxGetProfileStore().WriteProfileString(section, key, value));
}

void RunDialog(AfxTestDriver& driver, CDialog& dialog, const std::function<void(AfxDialogScript&)>& script)
{
    // The steps are registered against the dialog's template id before DoModal, because the driver
    // plays them once that dialog opens. Cancel is appended after the caller's steps so the dialog
    // always closes; DoModal's result is ignored.
    AfxDialogScript& steps = driver.OnDialog(dialog.m_nIDTemplate);
    script(steps);
    steps.Click(IDCANCEL);
    dialog.DoModal();
}

QRect PixelBox(const QImage& image, const QRect& area, const std::function<bool(QColor)>& wanted)
{
    QRect box;
    // The area is clipped to the image first, so pixelColor never reads outside it. The box starts
    // empty and grows by the union of 1×1 rects. For example, hits at (3,5) and (7,2) give
    // QRect(3,2,5,4).
    QRect bounded = area.intersected(image.rect());
    for (int y = bounded.top(); y <= bounded.bottom(); ++y)
        for (int x = bounded.left(); x <= bounded.right(); ++x)
            if (wanted(image.pixelColor(x, y)))
                box |= QRect(x, y, 1, 1);
    return box;
}

bool IsNear(QColor pixel, COLORREF color, int tolerance)
{
    // Each channel is compared on its own. With the default tolerance of 40, RGB(200,0,0) accepts
    // the pixel (230,30,10) but rejects (245,0,0).
    QColor c = AfxColorToQt(color);
    return std::abs(pixel.red() - c.red()) <= tolerance && std::abs(pixel.green() - c.green()) <= tolerance &&
           std::abs(pixel.blue() - c.blue()) <= tolerance;
}

// All three channels must be strictly below 110, so a pixel of (110,0,0) is not dark.
bool IsDark(QColor pixel) { return pixel.red() < 110 && pixel.green() < 110 && pixel.blue() < 110; }

}   // namespace ui_test
