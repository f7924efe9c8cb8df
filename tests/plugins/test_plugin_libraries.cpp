// The five built plug-ins, each loaded by the name the monitor model list gives it: the frame's
// calls straight through the exports, files read through the program's binding, and the
// interactive import with its file and data-options dialogs answered by the test driver.
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "core/VFileDataList.h"
#include "gui/afxtestdriver.h"
#include "hrm_reader_test_support.h"
#include "log/HrmPluginInterface.h"
#include "log/VHrExtMonitorData.h"
#include "tests/core/core_test_support.h"
#include "win/win_folders.h"
#include "win/win_library.h"

namespace {

using namespace hrm_reader_test;

// The monitor model list as the program's data folder holds it: id; name; library; profile
// section; -; version.
const char kMonitorModels[] = "999;Generic monitor;hrxgeneric.dll;Generic HRM;;100\n"
                              "10;Polar XTrainer Plus;hrxsXtrPlus.dll;Polar XTrainer Plus;;100\n"
                              "1;Polar S710;hrxs710.dll;Polar S710;;200\n"
                              "3;Polar S810;hrxs810.dll;Polar S810;;100\n"
                              "2;Polar S725;hrxs725.dll;Polar S725;;100\n";

// One row per built library, checked against its model-list entry, its texts, its fixture and its
// dialog.
struct PluginCase {
    // The id in the first column of kMonitorModels; the same number is passed to InitDll.
    int model;
    const char* library;
    int version;
    const char* revision;
    const char* fixture;
    // Expected sample and lap counts once the distance and laps flags are set on the recording.
    int samples;
    int laps;
    // Resource id of the library's data-options dialog, which the test driver waits for.
    UINT dialog;
    const char* caption;
    // Expected text of control 2005, its lines joined by CR LF.
    const char* info;
    std::vector<UINT> boxes;         // the channel boxes of its dialog
    std::vector<UINT> enabledBoxes;  // those the fixture's channels enable
    const char* otherModelsFile;     // a file this library refuses
    // The generic library reports 100 for a Polar file, the number its reader throws for a file
    // without a version line; each Polar library returns -4 and 103 instead.
    int refusal;                     // LoadDataFromFile's result for it
    int refusalCode;
};

void PrintTo(const PluginCase& plugin, std::ostream* os) { *os << plugin.library; }

// The S810 fixture enables none of the channel boxes, and only the generic library's dialog has
// box 8000.
const PluginCase kPlugins[] = {
    {999, "hrxgeneric.dll", 100, "Generic file interface, rev 1.0.0", "generic_full.hrm", 4, 2, 8000,
     "Generic HRM file interface",
     "Samling interval = 2 seconds\r\nSample count = 4\r\nStart time = 24 .12. 2006 8:05:30",
     {2001, 2002, 2003, 2004, 8000}, {2001, 2002, 2003, 2004, 8000}, "polar_s710.hrm", -1, 100},
    {10, "hrxsXtrPlus.dll", 100, "Polar Xtrainer+ file interface, rev 1.0.0", "polar_xtrainer.hrm", 5, 0, 6000,
     "Polar Xtrainer Plus HRM file interface",
     "Samling interval = 5 seconds\r\nSample count = 5\r\nStart time = 20050315 18:00:00.0", {2001, 2002, 2003},
     {2001, 2002, 2003}, "polar_s710.hrm", -4, 103},
    {1, "hrxs710.dll", 200, "Polar S-710 file interface, rev 2.0.0", "polar_s710.hrm", 5, 2, 2000,
     "Polar S 710 HRM file interface",
     "Samling interval = 15 seconds\r\nSample count = 5\r\nStart time = 20040602 10:15:30.0",
     {2001, 2002, 2003, 2004}, {2001, 2002, 2003}, "polar_s725.hrm", -4, 103},
    {3, "hrxs810.dll", 100, "Polar S-810 file interface, rev 1.0.0", "polar_s810.hrm", 5, 1, 7000,
     "Polar S 810 HRM file interface",
     "Samling interval = 1 seconds\r\nSample count = 5\r\nStart time = 20070110 12:00:00.0",
     {2001, 2002, 2003, 2004}, {}, "polar_s710.hrm", -4, 103},
    {2, "hrxs725.dll", 100, "Polar S-725 file interface, rev 1.0.0", "polar_s725.hrm", 4, 1, 5000,
     "Polar S 725 HRM file interface",
     "Samling interval = 3 seconds\r\nSample count = 4\r\nStart time = 20060801 07:45:00.0",
     {2001, 2002, 2003, 2004}, {2001, 2002, 2003, 2004}, "polar_s710.hrm", -4, 103},
};

// The nine exports of a loaded library.
struct Exports {
    // All nine exports are looked up by name at once; each lookup is checked where it is made and
    // names the missing export.
    explicit Exports(HMODULE module)
        : getRevision(Find<hrm_plugin::GetRevisionFn>(module, "GetRevision")),
          getDllVersion(Find<hrm_plugin::GetDllVersionFn>(module, "GetDllVersion")),
          initDll(Find<hrm_plugin::InitDllFn>(module, "InitDll")),
          setFlags(Find<hrm_plugin::SetFlagsFn>(module, "SetFlags")),
          setDefaultPath(Find<hrm_plugin::SetDefaultPathFn>(module, "SetDefaultPath")),
          getMonitorData(Find<hrm_plugin::GetMonitorDataFn>(module, "GetMonitorData")),
          getDatapathName(Find<hrm_plugin::GetDatapathNameFn>(module, "GetDatapathName")),
          loadDataFromFile(Find<hrm_plugin::LoadDataFromFileFn>(module, "LoadDataFromFile")),
          getDllError(Find<hrm_plugin::GetDllErrorFn>(module, "GetDllError"))
    {
    }
    template <class Fn>
    static Fn Find(HMODULE module, const char* name)
    {
        // The generic pointer from GetProcAddress is cast to the typed signature, which must match
        // the export's real one.
        auto function = reinterpret_cast<Fn>(GetProcAddress(module, name));
        EXPECT_NE(function, nullptr) << name;
        return function;
    }
    // Wraps the path in a CString, since the library takes pointers to the path and to the
    // recording it fills.
    int Load(const std::string& path, VHrMonitorData& io) const
    {
        CString text(path.c_str());
        return loadDataFromFile(&text, &io);
    }

    hrm_plugin::GetRevisionFn getRevision;
    hrm_plugin::GetDllVersionFn getDllVersion;
    hrm_plugin::InitDllFn initDll;
    hrm_plugin::SetFlagsFn setFlags;
    hrm_plugin::SetDefaultPathFn setDefaultPath;
    hrm_plugin::GetMonitorDataFn getMonitorData;
    hrm_plugin::GetDatapathNameFn getDatapathName;
    hrm_plugin::LoadDataFromFileFn loadDataFromFile;
    hrm_plugin::GetDllErrorFn getDllError;
};

class PluginLibraries : public core_test::CoreTest, public testing::WithParamInterface<PluginCase> {
protected:
    void SetUp() override
    {
        CoreTest::SetUp();
        // The LoadLibraryA calls in these tests pass bare file names once this folder is set.
        AfxSetPluginFolder(KIRO_PLUGIN_FOLDER);
        m_folder = core_test::TempFolder("plugins");
        const std::string list = m_folder + "/hrms.dat";
        std::ofstream(list, std::ios::binary) << kMonitorModels;
        m_models.Load(list.c_str());
        // Recordings given a model id find their library through this list, as written above.
        KiroSetMonitorModelList(&m_models);
    }
    void TearDown() override
    {
        // The list is cleared before the fixture, and m_models with it, is destroyed.
        KiroSetMonitorModelList(nullptr);
        AfxSetPluginFolder(nullptr);
        CoreTest::TearDown();
    }

    // A copy of a fixture under another name (CR LF line ends when asked).
    std::string CopyOf(const char* fixture, const std::string& name, LineEnds ends = LineEnds::lf) const
    {
        // Copies go into the per-test folder, so each test may name its files freely.
        const std::string path = m_folder + "/" + name;
        std::ofstream(path, std::ios::binary) << WithLineEnds(ReadFixture(fixture), ends);
        return path;
    }

    // A recording of the model whose samples live in the given files, with every channel.
    static void BindToFiles(VHrExtMonitorData& recording, int model, const std::vector<std::string>& files)
    {
        recording.SetModelID(model);
        // The bits are set directly on the recording; each named file is then read by the model's
        // library in the order added.
        for (int bit : {0, 1, 2, 3, 4, 5, 9, 10, 11, 12, 32})
            recording.SetFlag(bit, TRUE);
        for (const std::string& file : files)
            recording.AddFileName(file.c_str());
    }

private:
    std::string m_folder;
    VFileDataList m_models;
};

TEST_P(PluginLibraries, AnswerTheFrameCallsThroughTheirExports)
{
    const PluginCase& plugin = GetParam();
    HMODULE module = LoadLibraryA(plugin.library);
    ASSERT_NE(module, nullptr);
    const Exports exports(module);

    EXPECT_EQ(exports.getDllVersion(), plugin.version);
    CString revision;
    EXPECT_EQ(exports.getRevision(&revision), 1);
    EXPECT_EQ(revision, CString(plugin.revision));

    // Nothing is read before the library accepts its model.
    VHrMonitorData io;
    // An id 1000 above the library's own is not accepted; until one is, Load and GetMonitorData
    // answer -10.
    EXPECT_EQ(exports.initDll(plugin.model + 1000), 0);
    EXPECT_EQ(exports.Load(FixturePath(plugin.fixture), io), -10);
    EXPECT_EQ(exports.getMonitorData(&io), -10);
    EXPECT_EQ(exports.initDll(plugin.model), 1);
    EXPECT_EQ(exports.setFlags(1, 0), 1);
    CString folder = "/data/monitor";
    EXPECT_EQ(exports.setDefaultPath(&folder), 1);

    // Load returns -1 for an empty path and for a missing file; GetDllError then tells them apart
    // as 1000 and 1001.
    const std::pair<std::string, int> failures[] = {{"", 1000}, {FixturePath("missing.hrm"), 1001}};
    for (const auto& [path, code] : failures) {
        EXPECT_EQ(exports.Load(path, io), -1) << path;
        EXPECT_EQ(exports.getDllError(), code) << path;
    }
    EXPECT_EQ(exports.Load(FixturePath(plugin.otherModelsFile), io), plugin.refusal);
    EXPECT_EQ(exports.getDllError(), plugin.refusalCode);
    // None of the refused loads left samples in the recording.
    EXPECT_EQ(io.GetSampleCount(), 0);

    // The flags stored with the recording decide what is read.
    io.SetFlag(VHrMonitorData::flagDistance, TRUE);
    // The laps flag is set as well so that the laps are read and counted.
    io.SetFlag(VHrMonitorData::flagLaps, TRUE);
    EXPECT_EQ(exports.Load(FixturePath(plugin.fixture), io), 1);
    EXPECT_EQ(io.GetModelID(), plugin.model);
    EXPECT_EQ(io.GetSampleCount(), plugin.samples);
    EXPECT_EQ(io.GetLapCount(), plugin.laps);
    EXPECT_TRUE(io.HasSamples());
    CString path;
    EXPECT_EQ(exports.getDatapathName(&path), 1);
    // GetDatapathName returns the path of the file last loaded.
    EXPECT_EQ(path, CString(FixturePath(plugin.fixture).c_str()));
    FreeLibrary(module);
}

TEST_P(PluginLibraries, ReloadReadsEachFileOfARecordingOnce)
{
    const PluginCase& plugin = GetParam();
    // The same ride twice, once with CR LF line ends: the joined recording holds each file's
    // samples and laps once.
    VHrExtMonitorData recording;
    BindToFiles(recording, plugin.model,
                {CopyOf(plugin.fixture, "first.hrm"), CopyOf(plugin.fixture, "second.hrm", LineEnds::crlf)});
    int dontTell = 0;
    // On failure the message names the index of the file that failed.
    ASSERT_EQ(recording.ReloadFromFiles(&dontTell), 1) << recording.GetFailedFile();
    EXPECT_EQ(recording.GetSampleCount(), 2 * plugin.samples);
    EXPECT_EQ(recording.GetLapCount(), 2 * plugin.laps);
    EXPECT_EQ(recording.GetFileCount(), 2);
    // Heart rate sample number plugin.samples is the first sample of the second file, so it must
    // equal sample 0.
    EXPECT_EQ(recording.GetHeartRate(plugin.samples), recording.GetHeartRate(0));
    EXPECT_TRUE(core_test::ShownBoxes().empty());
    // Reloading leaves no library loaded afterwards.
    EXPECT_FALSE(recording.IsPluginLoaded());
}

TEST_P(PluginLibraries, ReloadStopsAtAFileTheLibraryRefuses)
{
    const PluginCase& plugin = GetParam();
    VHrExtMonitorData recording;
    BindToFiles(recording, plugin.model, {CopyOf(plugin.fixture, "first.hrm"), FixturePath("missing.hrm")});
    int dontTell = 0;
    // The missing second file makes the reload return 1001, the library's number for a missing
    // file.
    EXPECT_EQ(recording.ReloadFromFiles(&dontTell), 1001);
    // File indexes count from zero, so 1 is the missing second file.
    EXPECT_EQ(recording.GetFailedFile(), 1);
    // The first file's samples are not kept when a later file fails.
    EXPECT_EQ(recording.GetSampleCount(), 0);
}

TEST_P(PluginLibraries, InteractiveImportShowsItsDialogsAndTakesTheChoices)
{
    const PluginCase& plugin = GetParam();
    AfxTestDriver driver;
    driver.OnFileDialog().Path(FixturePath(plugin.fixture).c_str());
    AfxDialogScript& script = driver.OnDialog(plugin.dialog).Do([&](AfxDialogView& view) {
            EXPECT_EQ(view.Caption(), CString(plugin.caption));
            EXPECT_EQ(view.Text(2005), CString(plugin.info));
            // ASSERT_EQ inside the lambda ends only the lambda, so the script's later steps still
            // run.
            for (UINT box : {2001u, 2002u, 2003u, 2004u, 8000u}) {
                const bool present = std::count(plugin.boxes.begin(), plugin.boxes.end(), box) > 0;
                ASSERT_EQ(view.HasControl(box), present) << box;
                if (!present)
                    continue;
                const bool enabled = std::count(plugin.enabledBoxes.begin(), plugin.enabledBoxes.end(), box) > 0;
                EXPECT_EQ(view.IsEnabled(box), enabled) << box;
                EXPECT_EQ(view.Checked(box), enabled ? BST_CHECKED : BST_UNCHECKED) << box;
            }
            // The binding asked for the samples in the database file.
            EXPECT_EQ(view.Checked(2006), BST_CHECKED);
        });
    // The user leaves out the distance (where the file has it) and keeps the samples in the file.
    if (std::count(plugin.enabledBoxes.begin(), plugin.enabledBoxes.end(), 2001u) > 0)
        script.Check(2001, BST_UNCHECKED);
    // Unchecking 2006 before OK is what sets flagSamplesInFilesOnly below.
    script.Check(2006, BST_UNCHECKED).Click(IDOK);

    VHrExtMonitorData recording;
    recording.SetCorrectionFactor(1.5f);
    ASSERT_EQ(recording.ReadMonitorData(plugin.model, TRUE, FALSE), 1);
    EXPECT_EQ(recording.GetSampleCount(), plugin.samples);
    EXPECT_EQ(recording.GetFileCount(), 1);
    EXPECT_EQ(recording.GetFileName(0), CString(FixturePath(plugin.fixture).c_str()));
    // Distance is off both where the box was unchecked and where the file had none.
    EXPECT_FALSE(recording.TestFlag(VHrMonitorData::flagDistance));
    const std::pair<UINT, int> kept[] = {{2002, VHrMonitorData::flagAltitude},
                                         {2003, VHrMonitorData::flagCadence},
                                         {2004, VHrMonitorData::flagPower},
                                         {8000, VHrMonitorData::flagTemperature}};
    // Every other channel is kept exactly when its box was enabled, and so left checked.
    for (const auto& [box, flag] : kept)
        EXPECT_EQ(recording.TestFlag(flag), std::count(plugin.enabledBoxes.begin(), plugin.enabledBoxes.end(), box) > 0)
            << box;
    EXPECT_TRUE(recording.TestFlag(VHrMonitorData::flagSamplesInFilesOnly));
    EXPECT_TRUE(recording.TestFlag(VHrMonitorData::flagZones));
    // The caller's factor survived the import.
    EXPECT_FLOAT_EQ(recording.GetCorrectionFactor(), 1.5f);
    EXPECT_TRUE(driver.MessageBoxes().empty());
}

TEST_P(PluginLibraries, CancelInTheDataOptionsAsksAndEndsWithNothingRead)
{
    const PluginCase& plugin = GetParam();
    AfxTestDriver driver;
    driver.OnFileDialog().Path(FixturePath(plugin.fixture).c_str());
    // No keeps the dialog open; Yes ends the import.
    driver.OnDialog(plugin.dialog).Click(IDCANCEL).Do([](AfxDialogView& view) { EXPECT_TRUE(view.IsVisible(IDOK)); }).Escape();
    // Message-box answers are queued and used in order: No first, then Yes.
    driver.OnMessageBox("Do you really want to cancel the operation?").Answer(IDNO);
    driver.OnMessageBox("Do you really want to cancel the operation?").Answer(IDYES);

    VHrExtMonitorData recording;
    // The confirmed cancel returns 0 with no samples and no file names.
    EXPECT_EQ(recording.ReadMonitorData(plugin.model, TRUE, FALSE), 0);
    EXPECT_EQ(recording.GetSampleCount(), 0);
    EXPECT_EQ(recording.GetFileCount(), 0);
    ASSERT_EQ(driver.MessageBoxes().size(), 2u);
    EXPECT_EQ(driver.MessageBoxes()[0].type, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2);
}

INSTANTIATE_TEST_SUITE_P(ByModelList, PluginLibraries, testing::ValuesIn(kPlugins),
                         [](const testing::TestParamInfo<PluginCase>& info) {
                             // Test names are the library's file name up to the dot, for example
                             // "hrxs710".
                             return std::string(info.param.library).substr(0, std::string(info.param.library).find('.'));
                         });

// ---- the calls around an interactive import, on one library

class PolarLibrary : public PluginLibraries {};

TEST_F(PolarLibrary, CancelledFileDialogKeepsTheLastErrorAndTheFactorOfTheCallerSurvives)
{
    HMODULE module = LoadLibraryA("hrxs710.dll");
    ASSERT_NE(module, nullptr);
    const Exports exports(module);
    ASSERT_EQ(exports.initDll(1), 1);
    VHrMonitorData io;
    // The failed load leaves 1001 as the library's last error.
    EXPECT_EQ(exports.Load(FixturePath("missing.hrm"), io), -1);

    AfxTestDriver driver;
    driver.OnFileDialog().Cancel();
    // A cancelled file dialog returns 0 and leaves that last error at 1001.
    EXPECT_EQ(exports.getMonitorData(&io), 0);
    EXPECT_EQ(exports.getDllError(), 1001);

    // "Save data in database file" starts ticked and stays so: the samples are kept.
    driver.OnFileDialog().Path(FixturePath("polar_s710.hrm").c_str());
    // The dialog is only checked and confirmed, so 2006 stays ticked.
    driver.OnDialog(2000).Do([](AfxDialogView& view) { EXPECT_EQ(view.Checked(2006), BST_CHECKED); }).Click(IDOK);
    exports.setFlags(0, 1);
    io.SetCorrectionFactor(0.97f);
    ASSERT_EQ(exports.getMonitorData(&io), 1);
    EXPECT_FALSE(io.TestFlag(VHrMonitorData::flagSamplesInFilesOnly));
    EXPECT_FLOAT_EQ(io.GetCorrectionFactor(), 0.97f);
    EXPECT_FLOAT_EQ(io.GetDistance(4), 0.525f);

    // Without dialogs the library's own factor comes along.
    VHrMonitorData reread;
    // reread starts with its own factor; after Load it holds 0.97, the value io had during the
    // interactive read.
    reread.CopyFlags(io);
    ASSERT_EQ(exports.Load(FixturePath("polar_s710.hrm"), reread), 1);
    EXPECT_FLOAT_EQ(reread.GetCorrectionFactor(), 0.97f);
    FreeLibrary(module);
}

TEST_F(PolarLibrary, LibrariesLoadedTogetherEachAnswerWithTheirOwnTexts)
{
    HMODULE s710 = LoadLibraryA("hrxs710.dll");
    HMODULE s725 = LoadLibraryA("hrxs725.dll");
    ASSERT_TRUE(s710 && s725);
    CString first, second;
    // Each temporary Exports looks up all nine exports again just to make one call.
    Exports(s710).getRevision(&first);
    Exports(s725).getRevision(&second);
    // Two libraries loaded at the same time keep their own revision texts.
    EXPECT_EQ(first, CString("Polar S-710 file interface, rev 2.0.0"));
    EXPECT_EQ(second, CString("Polar S-725 file interface, rev 1.0.0"));
    // The libraries are freed in the reverse order of loading.
    FreeLibrary(s725);
    FreeLibrary(s710);
}

TEST_F(PolarLibrary, ADamagedFileInTheInteractiveImportIsReportedWithItsNumber)
{
    AfxTestDriver driver;
    driver.OnFileDialog().Path(FixturePath("polar_s725.hrm").c_str());
    // The S725 fixture given to the S710 library: 103 is the number in the s710 row's refusalCode,
    // and the message names the library file.
    driver.OnMessageBox("Error: An error occurred in the DLL file hrxs710.dll.\nError code 103");
    VHrExtMonitorData recording;
    // The read returns -3 and keeps no samples.
    EXPECT_EQ(recording.ReadMonitorData(1, TRUE, FALSE), -3);
    EXPECT_EQ(recording.GetSampleCount(), 0);
}

} // namespace
