// Shared set-up of the rule editors' tests: the program's strings, dialogs and pictures, a profile
// file of the test's own, the scripted driver, and a small database to add bikes, trails of
// several sports and tires to.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document/CKiroDoc.h"
#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "equipment/VBike.h"
#include "equipment/VTire.h"
#include "equipment/VTrail.h"
#include "gui/afxtestdriver.h"
#include "res/strings/KiroStrings.h"
#include "res/ui/KiroUiResources.h"
#include "tests/core/core_test_support.h"
#include "win/CProfileStore.h"

namespace rules_test {

class RuleDialogTest : public testing::Test {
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

    VBike* AddBike(const char* name)
    {
        auto* bike = new VBike(name);
        m_doc.GetBikeList().Insert(bike);
        return bike;
    }
    VTrail* AddTrail(const char* name, int sport)
    {
        auto* trail = new VTrail(name);
        trail->SetSport((WORD)sport);
        m_doc.GetTrailList().Insert(trail);
        return trail;
    }
    VTire* AddTire(const char* name)
    {
        auto* tire = new VTire(name);
        m_doc.GetTireList().Insert(tire);
        return tire;
    }

    // The texts of the message boxes shown so far.
    std::vector<std::string> Boxes() const
    {
        std::vector<std::string> texts;
        for (const AfxShownMessageBox& box : m_driver.MessageBoxes())
            texts.push_back(box.text.GetString());
        return texts;
    }
    // The control that has the focus (0: none).
    static UINT FocusedId()
    {
        CWnd* focus = CWnd::GetFocus();
        return focus ? (UINT)focus->GetDlgCtrlID() : 0;
    }

    AfxTestDriver m_driver;
    CKiroDoc m_doc;
    std::string m_folder;
};

}   // namespace rules_test
