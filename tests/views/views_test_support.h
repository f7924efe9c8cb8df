// Shared set-up of the graph views' tests: the program's strings and dialogs, the scripted driver,
// a temporary folder, the settings and a trail section list to draw from.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/VSetup.h"
#include "equipment/VTrailSection.h"
#include "gui/afxtestdriver.h"
#include "res/strings/KiroStrings.h"
#include "res/ui/KiroUiResources.h"
#include "tests/core/core_test_support.h"
#include "tests/equipment/equipment_test_support.h"
#include "ui/DlgPrintGraph.h"
#include "views/DlgViewTrailMap.h"
#include "views/ViewIds.h"

namespace views_test {

using equipment_test::OwningList;

class ViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        KiroLoadStrings();
        KiroLoadUiResources();
        m_folder = core_test::TempFolder(testing::UnitTest::GetInstance()->current_test_info()->name());
        AfxGetProfileStore().SetFilePath(Path("profile.ini").c_str());
    }
    void TearDown() override
    {
        AfxGetProfileStore().SetFilePath(nullptr);
        core_test::RemoveTempFolders();
    }

    std::string Path(const char* name) const { return m_folder + "/" + name; }
    static std::string ReadFile(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    // A section of the list with its points (distance, altitude) in its own units.
    VTrailSection* AddSection(const char* name, const std::vector<std::pair<float, float>>& points, BOOL km = TRUE,
                              BOOL metres = TRUE)
    {
        return equipment_test::AddTrailSection(m_sections, name, points, km, metres);
    }

    AfxTestDriver m_driver;
    VSetup m_setup;
    OwningList<VTrailSectionList> m_sections;
    std::string m_folder;
};

// The chart's model inside a running view.
inline const ChartModel& ModelOf(DlgViewGraph& view) { return *view.GetGraph().GetModel(); }

}   // namespace views_test
