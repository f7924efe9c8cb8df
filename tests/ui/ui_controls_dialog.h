// A dialog that holds one of each of the program's own controls, for the control tests: a
// modeless window whose controls the tests drive with the scripted driver.
#pragma once

#include <gtest/gtest.h>

#include "gui/afxtestdriver.h"
#include "gui/afxwin.h"
#include "ui/CColorButton.h"
#include "ui/CComboColorPicker.h"
#include "ui/CImageListBox.h"
#include "ui/CMultiColumnComboBox.h"
#include "ui/CRangeEdit.h"
#include "ui/CTimeEdit.h"
#include "ui/KiroDateTimeCtrl.h"

enum : UINT {
    IDD_UI_CONTROLS = 9960,
    IDC_UI_RANGE = 1001,
    IDC_UI_TIME = 1002,
    IDC_UI_DATE = 1003,
    IDC_UI_BUTTON = 1004,
    IDC_UI_COLORS = 1005,
    IDC_UI_IMAGES = 1006,
    IDC_UI_COLUMNS = 1007,
    IDC_UI_SORTED_COLUMNS = 1008,
    IDC_UI_OTHER = 1009,
};

class CUiControlsDlg : public CDialog {
public:
    CUiControlsDlg() : CDialog(IDD_UI_CONTROLS) {}

    CRangeEdit m_range;
    CTimeEdit m_time;
    KiroDateTimeCtrl m_date;
    CColorButton m_button;
    CComboColorPicker m_colors;
    CImageListBox m_images;
    CMultiColumnComboBox m_columns;
    CMultiColumnComboBox m_sortedColumns;

    void DoDataExchange(CDataExchange* pDX) override;
};

// A test on the controls dialog, shown as a modeless window, and the driver that acts on it.
template <class Dialog = CUiControlsDlg>
class UiControlsTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(m_dlg.Create(IDD_UI_CONTROLS));
        m_dlg.ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        if (m_dlg.GetSafeHwnd())
            m_dlg.DestroyWindow();
    }
    AfxDialogScript Act() { return m_driver.Act(&m_dlg); }

    AfxTestDriver m_driver;
    Dialog m_dlg;
};
