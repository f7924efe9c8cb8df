// Helpers of the heart-rate tests: recordings built in a few lines, their samples as vectors, and
// the binding fixture with a plug-in folder of its own, a monitor model list and the test
// plug-in's control block.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/VFileDataList.h"
#include "core/VXmlWriter.h"
#include "hrmtestplugin/hrm_test_control.h"
#include "log/VHrExtMonitorData.h"
#include "tests/core/values_test_support.h"
#include "tests/support/model_test_support.h"
#include "win/win.h"

namespace hrm_test {

using namespace core_test;
using model_test::XmlOf;

inline std::vector<int> HeartRates(const VHrMonitorData& data)
{
    std::vector<int> rates;
    for (int i = 0; i < data.GetSampleCount(); ++i)
        rates.push_back(data.GetHeartRate(i));
    return rates;
}

inline std::vector<float> Distances(const VHrMonitorData& data)
{
    std::vector<float> distances;
    for (int i = 0; i < data.GetSampleCount(); ++i)
        distances.push_back(data.GetDistance(i));
    return distances;
}

inline std::vector<std::string> FileNames(const VHrMonitorData& data)
{
    std::vector<std::string> names;
    for (int i = 0; i < data.GetFileCount(); ++i)
        names.push_back(data.GetFileName(i).GetString());
    return names;
}

// A recording of heart rates and, when given, distances 5 s apart, with its samples present.
inline void FillSamples(VHrMonitorData& data, const std::vector<WORD>& rates, const std::vector<float>& distances = {})
{
    if (!distances.empty())
        data.SetFlag(VHrMonitorData::flagDistance, TRUE);
    data.SetSampleInterval(5);
    for (size_t i = 0; i < rates.size(); ++i)
        data.SetHeartRate((int)i, rates[i]);
    for (size_t i = 0; i < distances.size(); ++i)
        data.SetDistance((int)i, distances[i]);
    data.SetDuration(5.0f * rates.size());
    data.SetSamplesPresent(TRUE);
}

inline std::string WithoutCarriageReturns(std::string text)
{
    std::erase(text, '\r');
    return text;
}

// The monitor model list of the binding tests: id; name; library; profile section; -; version.
inline const char kTestModelList[] =
    "999;Test monitor;hrmtest.dll;HrmTest;;100,0\n"
    "998;Older test monitor;hrmtest.dll;;;99\n"
    "997;No library;;HrmTest;;100\n"
    "996;Library with a path;../plugins/hrmtest.dll;;;100\n"
    "995;Missing library;hrmmissing.dll;;;100\n"
    "994;Without readers;hrmtestinit.dll;;;100\n"
    "993;Without InitDll;hrmtestversion.dll;;;100\n"
    "10;Model the plug-in refuses;hrmtest.dll;;;100\n";

class HrmBindingTest : public CoreTest {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        const std::string plugins = TempFolder("plugins");
        for (const auto& [name, built] : {std::pair{"hrmtest", KIRO_HRMTEST_LIBRARY},
                                          std::pair{"hrmtestinit", KIRO_HRMTESTINIT_LIBRARY},
                                          std::pair{"hrmtestversion", KIRO_HRMTESTVERSION_LIBRARY}})
            std::filesystem::copy_file(built, plugins + "/lib" + name + ".so");
        AfxSetPluginFolder(plugins.c_str());

        m_folder = TempFolder("monitor");
        WriteText("hrms.dat", kTestModelList);
        m_models.Load(Path("hrms.dat").c_str());
        KiroSetMonitorModelList(&m_models);

        // The same library the binding loads: its control block is the one the binding meets.
        m_controlModule = LoadLibraryA("hrmtest.dll");
        ASSERT_NE(m_controlModule, nullptr);
        auto controlBlock = reinterpret_cast<HrmTestControlFn>(GetProcAddress(m_controlModule, "HrmTestControlBlock"));
        ASSERT_NE(controlBlock, nullptr);
        control = controlBlock();
        *control = HrmTestControl();
    }
    void TearDown() override
    {
        if (m_controlModule)
            FreeLibrary(m_controlModule);
        KiroSetMonitorModelList(nullptr);
        AfxSetPluginFolder(nullptr);
        CoreTest::TearDown();
    }

    std::string Path(const std::string& name) const { return m_folder + "/" + name; }
    // A monitor file for the test plug-in: "hr distance" per sample, "lap <s> <distance>" lines.
    std::string WriteText(const std::string& name, const std::string& text) const
    {
        std::ofstream(Path(name), std::ios::binary) << text;
        return Path(name);
    }

    // A recording of the test monitor whose samples live in the given files only.
    void BindToFiles(VHrExtMonitorData& recording, const std::vector<std::string>& files) const
    {
        recording.SetModelID(999);
        for (int bit : {VHrMonitorData::flagDistance, VHrMonitorData::flagDistanceMetric,
                        VHrMonitorData::flagSamplesInFilesOnly, VHrMonitorData::flagLaps})
            recording.SetFlag(bit, TRUE);
        for (const std::string& file : files)
            recording.AddFileName(file.c_str());
    }

    HrmTestControl* control = nullptr;

private:
    std::string m_folder;
    VFileDataList m_models;
    HMODULE m_controlModule = nullptr;
};

} // namespace hrm_test
