// Shared set-up of the tests of the option sheets, the measuring units and the information
// dialogs: the program started with an empty new database in its window, whose report folder
// exists, and the commands sent as the menu sends them.
#pragma once

#include <filesystem>
#include <vector>

#include "document/CKiroDoc.h"
#include "app/OptionsIds.h"
#include "gui/afxsheet.h"
#include "res/ui/KiroResourceIds.h"
#include "tests/support/app_test_support.h"
#include "tests/support/document_test_support.h"

namespace options_test {

class OptionsCommandTest : public app_test::AppTest {
protected:
    void SetUp() override
    {
        AppTest::SetUp();
        StartWithEmptyDatabase();
        if (HasFatalFailure())
            return;
        m_doc = dynamic_cast<CKiroDoc*>(Frame()->MDIGetActive()->GetActiveDocument());
        ASSERT_NE(m_doc, nullptr);
        m_doc->GetSetup().GetReportDirectory() = Folder("reports");
    }

    // A folder of the test's own, with the separator at its end.
    CString Folder(const char* name) const
    {
        std::filesystem::create_directories(Path(name).GetString());
        return Path(name) + "/";
    }
    // The settings as stored, without their stamp: what the user's choices changed.
    static std::vector<BYTE> SettingsOf(const VSetup& setup)
    {
        VSetup copy;
        copy = setup;
        return doc_test::Stored(copy);
    }
    void RunCommand(UINT id) { m_driver->SendCommand(Frame(), id); }
    // The control of the running dialog or sheet page as its program class.
    template <class T>
    static T* ControlAs(AfxDialogView& v, UINT id)
    {
        return dynamic_cast<T*>(CWnd::FromHandle(v.Control(id)->m_hWnd));
    }

    CKiroDoc* m_doc = nullptr;
};

} // namespace options_test
