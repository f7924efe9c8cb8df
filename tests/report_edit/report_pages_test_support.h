// Shared set-up of the template editor's page and dialog tests: the program's strings, dialogs
// and pictures, a profile of the test's own, the scripted driver, a small database, and each page
// run in a sheet of its own.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "gui/afxtestdriver.h"
#include "res/strings/KiroStrings.h"
#include "res/ui/KiroUiResources.h"
#include "tests/core/core_test_support.h"
#include "ui/CKiroPropertySheet.h"
#include "win/CProfileStore.h"

namespace report_pages_test {

class ReportPageTest : public testing::Test {
protected:
    void SetUp() override
    {
        KiroLoadStrings();
        KiroLoadUiResources();
        m_folder = core_test::TempFolder(testing::UnitTest::GetInstance()->current_test_info()->name());
        AfxGetProfileStore().SetFilePath((m_folder + "/profile.ini").c_str());
        KiroApp().SetSetup(&m_doc.GetSetup());
    }
    void TearDown() override
    {
        KiroApp().SetSetup(nullptr);
        AfxGetProfileStore().SetFilePath(nullptr);
        core_test::RemoveTempFolders();
    }

    // The page alone in a sheet; the script acts on it and ends the sheet (OK leaves the page).
    INT_PTR RunPage(CPropertyPage& page, const std::function<void(AfxDialogScript&)>& script)
    {
        CKiroPropertySheet sheet("Template");
        sheet.AddPage(&page);
        sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
        script(m_driver.OnSheet("Template"));
        return sheet.DoModal();
    }

    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> texts;
        for (const AfxShownMessageBox& box : m_driver.MessageBoxes())
            texts.push_back(box.text.GetString());
        return texts;
    }
    static UINT FocusedId()
    {
        CWnd* focus = CWnd::GetFocus();
        return focus ? (UINT)focus->GetDlgCtrlID() : 0;
    }

    AfxTestDriver m_driver;
    CKiroDoc m_doc;
    std::string m_folder;
};

} // namespace report_pages_test
