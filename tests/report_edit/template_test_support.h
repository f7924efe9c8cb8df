// Shared set-up of the template editor's dialog tests: the program's strings, dialogs and
// pictures, a profile file of the test's own, the scripted driver and a database whose template
// list the pages work on. A page runs in a sheet of its own.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "gui/afxsheet.h"
#include "gui/afxtestdriver.h"
#include "report/engine/VReport.h"
#include "report/engine/VReportFactory.h"
#include "report/engine/VReportList.h"
#include "res/strings/KiroStrings.h"
#include "res/ui/KiroUiResources.h"
#include "tests/core/core_test_support.h"
#include "win/CProfileStore.h"

namespace template_test {

class TemplateDialogTest : public testing::Test {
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

    VReportList& Templates() { return m_doc.GetReportTemplateList(); }
    // A new template of the type, named, in the database's list unless told otherwise.
    template <class T = VReport>
    T* Add(int type, const char* name, bool insert = true)
    {
        VReport* report = VReportFactory::CreateReport(type);
        report->SetName(name);
        if (insert)
            Templates().Insert(report);
        return dynamic_cast<T*>(report);
    }
    static int RunInSheet(CPropertyPage& page)
    {
        CPropertySheet sheet("Template");
        sheet.AddPage(&page);
        return (int)sheet.DoModal();
    }
    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> texts;
        for (const AfxShownMessageBox& box : m_driver.MessageBoxes())
            texts.push_back(box.text.GetString());
        return texts;
    }

    AfxTestDriver m_driver;
    CKiroDoc m_doc;
    std::string m_folder;
};

}   // namespace template_test
