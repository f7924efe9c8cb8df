// Shared set-up of the controls' tests: the program's strings and pictures, a profile file of
// the test's own, and the test dialogs (resources below 9800, registered by the test program).
#pragma once

#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <QRect>
#include <functional>
#include <string>

#include "gui/afxtestdriver.h"
#include "gui/afxwin.h"

namespace ui_test {

enum : UINT {
    IDD_LIST_TEST = 9701,
    IDD_FIELDS_TEST = 9702,
    IDD_BALLOON_TEST = 9703,
    IDD_PAGE_TEST = 9704,

    IDC_LIST = 1001,
    IDC_OBJECT_LIST = 1002,
    IDC_DATE = 1010,
    IDC_WEEKDAY = 1011,
    IDC_TEXT = 1012,
    IDC_LABEL = 1013,
    IDC_OBJECTS = 1014,
    IDC_NOTE = 1015,
    IDC_TOOL_FIRST = 1020,
    IDC_TOOL_SECOND = 1021,
    IDC_NO_TOOL = 1022,
    IDC_PAGE_NAME = 1030,
};

class UiTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    void SetProfile(LPCTSTR section, LPCTSTR key, LPCTSTR value);

    std::string m_folder;
    AfxTestDriver m_driver;
};

// Runs the dialog with the script's steps, then closes it with Cancel.
void RunDialog(AfxTestDriver& driver, CDialog& dialog, const std::function<void(AfxDialogScript&)>& script);

// The bounding box of the pixels that pass the test; empty when none does.
QRect PixelBox(const QImage& image, const QRect& area, const std::function<bool(QColor)>& wanted);
// A pixel of about this colour (anti-aliased edges differ a little).
bool IsNear(QColor pixel, COLORREF color, int tolerance = 40);
// Dark pixels: text drawn in black or a dark system colour.
bool IsDark(QColor pixel);

}   // namespace ui_test
