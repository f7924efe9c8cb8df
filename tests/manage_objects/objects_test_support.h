// Shared set-up of the object pages' tests: the program's strings, dialogs and pictures, a profile
// file of the test's own, the settings (day-month order), the scripted driver, and a sheet that
// runs the pages under test.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>

#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "gui/afxsheet.h"
#include "gui/afxtestdriver.h"
#include "res/strings/KiroStrings.h"
#include "res/ui/KiroUiResources.h"
#include "tests/core/core_test_support.h"
#include "win/CProfileStore.h"

namespace objects_test {

class ObjectPageTest : public testing::Test {
protected:
    void SetUp() override
    {
        KiroLoadStrings();
        KiroLoadUiResources();
        m_folder = core_test::TempFolder(testing::UnitTest::GetInstance()->current_test_info()->name());
        AfxGetProfileStore().SetFilePath((m_folder + "/profile.ini").c_str());
        m_setup.SetDateFormat(VSetup::OrderDayMonthYear);
        m_setup.SetDateSeparator(0, '.');
        m_setup.SetDateSeparator(1, '.');
        m_setup.BuildDateFormats();
        KiroApp().SetSetup(&m_setup);
    }
    void TearDown() override
    {
        KiroApp().SetSetup(nullptr);
        AfxGetProfileStore().SetFilePath(nullptr);
        core_test::RemoveTempFolders();
    }

    // Runs a sheet of the pages, the first one active, with the script's steps; the script ends
    // it (OK or Cancel). Returns the sheet's result.
    INT_PTR RunPages(std::initializer_list<CPropertyPage*> pages, const std::function<void(AfxDialogScript&)>& script)
    {
        CPropertySheet sheet("Pages");
        for (CPropertyPage* page : pages)
            sheet.AddPage(page);
        script(m_driver.OnSheet("Pages"));
        return sheet.DoModal();
    }

    // The next message box, which must show the text, answered with its default button.
    void Box(const char* text) { m_driver.OnMessageBox(text); }

    // The control that has the focus (0: none).
    static UINT FocusedId()
    {
        CWnd* focus = CWnd::GetFocus();
        return focus ? (UINT)focus->GetDlgCtrlID() : 0;
    }
    // The texts of the message boxes shown so far.
    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> texts;
        for (const AfxShownMessageBox& box : m_driver.MessageBoxes())
            texts.push_back(box.text.GetString());
        return texts;
    }

    AfxTestDriver m_driver;
    VSetup m_setup;
    std::string m_folder;
};

}   // namespace objects_test
