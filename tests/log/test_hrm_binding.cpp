/*
 * Tests how a heart-rate recording binds to a monitor plug-in library, reads samples through it
 * and reloads them from linked files. Each test steers the plug-in through the fixture's `control`
 * block, which holds the version, init count, chosen file, results and error number. The fixture
 * also records every message box shown and serves queued answers to them. Loading checks the
 * plug-in version and calls its initialiser, and reads fill, correct and stamp the recording.
 * Reloads join every file in order and keep the header when one file fails. Each failed step must
 * show exactly one box, or none when silenced or non-interactive.
 */
#include <gtest/gtest.h>

#include "afx/afx_msgbox.h"
#include "core/KiroServices.h"
#include "hrm_test_support.h"

namespace {

using namespace hrm_test;
using Flag = VHrMonitorData::Flag;

class HrmPluginTest : public HrmBindingTest {};

TEST_F(HrmPluginTest, BindingChecksTheVersionAndInitialisesTheModel)
{
    VHrExtMonitorData recording;
    // Model 999 binds hrmtest.dll, whose version matches the one the host expects, so loading
    // returns 1 and calls the initialiser once.
    EXPECT_EQ(recording.LoadPlugin(999, nullptr), 1);
    EXPECT_TRUE(recording.IsPluginLoaded());
    EXPECT_EQ(recording.GetPluginFileName(), CString("hrmtest.dll"));
    EXPECT_EQ(control->initCalls, 1);

    // A bound plug-in is initialised again on every bind; its version was checked at loading.
    control->version = 101;
    // The version now differs, but rebinding an already loaded plug-in does not check it again, so
    // the call succeeds without any box.
    EXPECT_EQ(recording.LoadPlugin(999, nullptr), 1);
    EXPECT_EQ(control->initCalls, 2);
    EXPECT_TRUE(ShownBoxes().empty());

    recording.UnloadPlugin();
    EXPECT_FALSE(recording.IsPluginLoaded());
    // Once unloaded, the next load reads the version afresh and refuses 101 against the expected
    // 100, returning 0 and showing one warning.
    EXPECT_EQ(recording.LoadPlugin(999, nullptr), 0);
    EXPECT_FALSE(recording.IsPluginLoaded());
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].text, "Error: Wrong version of the DLL file hrmtest.dll.\nExpected version 100, found version 101.");
    EXPECT_EQ(ShownBoxes()[0].type, MB_ICONWARNING);
}

TEST_F(HrmPluginTest, LoadFailuresAreReportedAndLeaveNothingBound)
{
    // Each model id is paired with the one message its failed load must show, covering lookup,
    // missing file or functions, version and initialisation failures.
    const std::pair<int, const char*> cases[] = {
        {997, "Could not find DLL name object"},
        {996, "Error: The DLL file for the monitor '../plugins/hrmtest.dll' could not be found\nor did not contain the "
              "proper functions\n(error: 1)"},
        {995, "Error: The DLL file for the monitor 'hrmmissing.dll' could not be found\nor did not contain the proper "
              "functions\n(error: 1)"},
        {1234, "Could not find DLL name object"},
        {998, "Error: Wrong version of the DLL file hrmtest.dll.\nExpected version 99, found version 100."},
        {993, "Error: The DLL file for the monitor 'hrmtestversion.dll' could not be found\nor did not contain the "
              "proper functions\n(error: 3)"},
        {10, "Error: Could not initialize the DLL."},
    };
    for (const auto& [model, message] : cases) {
        // Boxes are cleared for each case, so every failure must produce exactly one box of its
        // own.
        ShownBoxes().clear();
        VHrExtMonitorData recording;
        EXPECT_EQ(recording.LoadPlugin(model, nullptr), 0) << model;
        EXPECT_FALSE(recording.IsPluginLoaded()) << model;
        ASSERT_EQ(ShownBoxes().size(), 1u) << model;
        EXPECT_EQ(ShownBoxes()[0].text, message) << model;
    }
    // No case in the table leaves an initialisation counted.
    EXPECT_EQ(control->initCalls, 0);
}

TEST_F(HrmPluginTest, DontTellAgainSilencesLaterFailures)
{
    int dontTell = 0;
    // Queues the user's answer to the next box: OK with the don't-tell-again bit ticked.
    BoxAnswers().push_back(IDOK | (int)MB_DONT_TELL_AGAIN);
    VHrExtMonitorData recording;
    // Passing the pointer adds MB_DONT_TELL_AGAIN to the warning's type and stores the user's
    // answer there.
    EXPECT_EQ(recording.LoadPlugin(995, &dontTell), 0);
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].type, MB_ICONWARNING | MB_DONT_TELL_AGAIN);
    EXPECT_EQ(dontTell, IDOK | (int)MB_DONT_TELL_AGAIN);

    // With the bit already stored in dontTell, the same failure returns 0 again but shows no
    // second box.
    EXPECT_EQ(recording.LoadPlugin(995, &dontTell), 0);
    EXPECT_EQ(ShownBoxes().size(), 1u);
}

TEST_F(HrmPluginTest, InteractiveReadFillsCorrectsAndStamps)
{
    // The stored path is handed to the plug-in as its default folder.
    AfxGetProfileStore().WriteProfileString("HrmTest", "Path", "/home/rider/hrm");
    control->chosenFile = WriteText("ride.hrm", "120 1.0\n130 2.0\n").c_str();
    VHrExtMonitorData recording;
    recording.SetCorrectionFactor(0.98f);

    // The interactive read returns 1 and keeps the model. It applies the factor 0.98 to each
    // distance (1.0 gives 0.98, 2.0 gives 1.96), records the chosen file and stamps one revision.
    EXPECT_EQ(recording.ReadMonitorData(999, TRUE, FALSE), 1);
    EXPECT_EQ(control->defaultPath, CString("/home/rider/hrm"));
    EXPECT_EQ(control->saveInDatabase, 1);
    EXPECT_EQ(recording.GetModelID(), 999);
    EXPECT_EQ(HeartRates(recording), (std::vector<int>{120, 130}));
    EXPECT_EQ(Distances(recording), (std::vector<float>{0.98f, 1.96f}));
    EXPECT_EQ(FileNames(recording), (std::vector<std::string>{control->chosenFile.GetString()}));
    EXPECT_FALSE(recording.TestFlag(Flag::flagSamplesInFilesOnly));
    EXPECT_EQ(recording.GetRevision().GetRevisionCount(), 1);
    EXPECT_TRUE(recording.IsPluginLoaded());
    EXPECT_TRUE(ShownBoxes().empty());

    // Keeping only the files clears the plug-in's "Save data in database file".
    VHrExtMonitorData linked;
    // The third argument keeps the samples only in the files, so the recording gets
    // flagSamplesInFilesOnly and the plug-in is told not to save.
    EXPECT_EQ(linked.ReadMonitorData(999, TRUE, TRUE), 1);
    EXPECT_EQ(control->saveInDatabase, 0);
    EXPECT_TRUE(linked.TestFlag(Flag::flagSamplesInFilesOnly));
}

TEST_F(HrmPluginTest, CancelLeavesTheRecordingUntouched)
{
    // A result of 0 from the plug-in's interactive read is taken as the user cancelling.
    control->interactiveResult = 0;
    VHrExtMonitorData recording;
    FillSamples(recording, {100, 110}, {1.0f, 2.0f});
    recording.SetCorrectionFactor(0.5f);

    // Cancel returns 0: the earlier samples stay as they were, the factor 0.5 is never applied and
    // no revision is stamped.
    EXPECT_EQ(recording.ReadMonitorData(999, TRUE, FALSE), 0);
    EXPECT_EQ(HeartRates(recording), (std::vector<int>{100, 110}));
    EXPECT_EQ(Distances(recording), (std::vector<float>{1.0f, 2.0f}));
    EXPECT_EQ(recording.GetRevision().GetRevisionCount(), 0);
    EXPECT_TRUE(ShownBoxes().empty());
}

TEST_F(HrmPluginTest, FailedReadShowsThePluginsErrorNumber)
{
    // A negative result makes the binding fetch the plug-in's error number and show it in an error
    // box.
    control->interactiveResult = -1;
    control->errorNumber = 4711;
    VHrExtMonitorData recording;
    EXPECT_EQ(recording.ReadMonitorData(999, TRUE, FALSE), -1);
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].text, "Error: An error occurred in the DLL file hrmtest.dll.\nError code 4711");
    EXPECT_EQ(ShownBoxes()[0].type, MB_ICONERROR);

    ShownBoxes().clear();
    // With the second argument FALSE the same failure still returns -1, but silently, and still
    // stamps nothing.
    EXPECT_EQ(recording.ReadMonitorData(999, FALSE, FALSE), -1);
    EXPECT_TRUE(ShownBoxes().empty());
    EXPECT_EQ(recording.GetRevision().GetRevisionCount(), 0);
}

TEST_F(HrmPluginTest, PluginWithoutReadersFailsBothReads)
{
    VHrExtMonitorData recording;
    // Model 994's library loads but lacks the read functions, so the interactive read fails with
    // error 3 and returns 0.
    EXPECT_EQ(recording.ReadMonitorData(994, TRUE, FALSE), 0);
    ASSERT_EQ(ShownBoxes().size(), 1u);
    EXPECT_EQ(ShownBoxes()[0].text, "Error: The DLL file for the monitor 'hrmtestinit.dll' could not be found\nor did "
                                     "not contain the proper functions\n(error: 3)");

    VHrExtMonitorData linked;
    linked.SetModelID(994);
    linked.AddFileName("ride.hrm");
    // Reloading through the same library returns -1, unlike the 0 of the interactive read.
    EXPECT_EQ(linked.ReloadFromFiles(nullptr), -1);
}

TEST_F(HrmPluginTest, ReloadJoinsEveryFileOnce)
{
    VHrExtMonitorData recording;
    // The second file starts at distance 1.5 although the first ends at 2.0, and the first holds a
    // lap line, so the joining and the lap count can be checked.
    BindToFiles(recording, {WriteText("a.hrm", "120 1.0\n130 2.0\nlap 5 2.0\n"), WriteText("b.hrm", "140 1.5\n150 3.0\n"),
                            WriteText("c.hrm", "160 0.5\n")});
    recording.SetCorrectionFactor(0.5f);
    recording.GetRevision().Touch();
    const DWORD flags[] = {recording.GetFlagWord(0), recording.GetFlagWord(1)};

    // Each file's distances are offset by the previous file's last distance before the 0.5 factor
    // is applied. b's 1.5 and 3.0 become 3.5 and 5.0, then 1.75 and 2.5; c's 0.5 becomes 5.5, then
    // 2.75.
    EXPECT_EQ(recording.ReloadFromFiles(nullptr), 1);
    EXPECT_EQ(recording.GetFailedFile(), -1);
    EXPECT_EQ(HeartRates(recording), (std::vector<int>{120, 130, 140, 150, 160}));
    EXPECT_EQ(Distances(recording), (std::vector<float>{0.5f, 1.0f, 1.75f, 2.5f, 2.75f}));
    EXPECT_EQ(recording.GetDuration(), 25.0f);
    EXPECT_EQ(recording.GetLapCount(), 1);
    EXPECT_EQ(FileNames(recording).size(), 3u);
    EXPECT_FLOAT_EQ(recording.GetCorrectionFactor(), 0.5f);
    // The reload leaves the flag words, the revision count and the file list as they were, and
    // unloads the plug-in when done.
    EXPECT_EQ(recording.GetFlagWord(0), flags[0]);
    EXPECT_EQ(recording.GetFlagWord(1), flags[1]);
    EXPECT_EQ(recording.GetRevision().GetRevisionCount(), 1);
    EXPECT_FALSE(recording.IsPluginLoaded());
}

TEST_F(HrmPluginTest, FailedReloadKeepsTheHeader)
{
    struct Case {
        const char* second;   // the second file's text; null: the file is missing
        int result;
    };
    // A missing file stops the reload with the plug-in's error number; a file it cannot parse
    // is skipped, and the reload goes on.
    for (const Case& c : {Case{nullptr, 1001}, Case{"bad\n", -4}}) {
        // Path yields a file name that is never written, so the second file is missing.
        const std::string second = c.second ? WriteText("b.hrm", c.second) : Path("missing.hrm");
        VHrExtMonitorData recording;
        BindToFiles(recording, {WriteText("a.hrm", "120 1.0\n"), second, WriteText("c.hrm", "160 0.5\n")});
        recording.SetFlag(Flag::flagCutAtEnd, TRUE);
        recording.SetCut(2, 0, 10.0f);
        recording.SetCorrectionFactor(0.5f);
        const std::vector<std::string> files = FileNames(recording);
        const DWORD low = recording.GetFlagWord(0);

        EXPECT_EQ(recording.ReloadFromFiles(nullptr), c.result);
        // In both cases the second file, index 1, is reported as the failed one.
        EXPECT_EQ(recording.GetFailedFile(), 1);
        EXPECT_EQ(recording.GetModelID(), 999);
        EXPECT_EQ(FileNames(recording), files);
        EXPECT_EQ(recording.GetFlagWord(0), low);
        EXPECT_FLOAT_EQ(recording.GetCorrectionFactor(), 0.5f);
        // The cut values, files and header flags survive, while every sample read before the
        // failure is dropped.
        EXPECT_EQ(recording.GetCutSampleCount(), 2);
        EXPECT_EQ(recording.GetCutDuration(), 10.0f);
        EXPECT_FALSE(recording.HasSamples());
        EXPECT_EQ(recording.GetSampleCount(), 0);
        EXPECT_FALSE(recording.IsPluginLoaded());
    }
}

TEST_F(HrmPluginTest, ReloadReappliesTheEndOfTrainingCut)
{
    VHrExtMonitorData recording;
    BindToFiles(recording, {WriteText("a.hrm", "120 1.0\n130 2.0\nlap 5 2.0\n"), WriteText("b.hrm", "140 1.5\n150 3.0\nlap 3 1.0\n")});
    recording.SetFlag(Flag::flagCutAtEnd, TRUE);
    // The cut keeps 3 samples, 1 lap and 12.0 of duration; the reload joins five samples and two
    // laps, then cuts them back to this.
    recording.SetCut(3, 1, 12.0f);

    EXPECT_EQ(recording.ReloadFromFiles(nullptr), 1);
    EXPECT_EQ(HeartRates(recording), (std::vector<int>{120, 130, 140}));
    EXPECT_EQ(recording.GetLapCount(), 1);
    EXPECT_EQ(recording.GetDuration(), 12.0f);
    EXPECT_EQ(recording.GetCutSampleCount(), 3);
}

TEST_F(HrmPluginTest, ReloadWithoutFilesReadsNothing)
{
    VHrExtMonitorData recording;
    recording.SetModelID(995);
    // With no file names the reload returns 0 without loading 995's library, so none of that
    // library's load warnings appear.
    EXPECT_EQ(recording.ReloadFromFiles(nullptr), 0);
    EXPECT_TRUE(ShownBoxes().empty());
}

TEST_F(HrmPluginTest, ExportReadsLinkedSamplesIntoACopy)
{
    VHrExtMonitorData recording;
    BindToFiles(recording, {WriteText("a.hrm", "120 1.0\n130 2.0\n")});
    // Export reads the linked files into a copy and writes the copy's samples; the recording
    // itself is left with no samples.
    const std::string xml = WithoutCarriageReturns(XmlOf([&](VXmlWriter& writer) { recording.ExportXml(writer); }));
    EXPECT_NE(xml.find("  <heart-beats>120 130</heart-beats>\n"), std::string::npos) << xml;
    EXPECT_NE(xml.find("  <distance>1.000000 2.000000</distance>\n"), std::string::npos) << xml;
    EXPECT_FALSE(recording.HasSamples());
    EXPECT_EQ(recording.GetSampleCount(), 0);

    // Files that cannot be read: no element at all.
    VHrExtMonitorData missing;
    BindToFiles(missing, {Path("gone.hrm")});
    // A linked file that cannot be read makes the export write nothing, not even the monitor-data
    // element.
    EXPECT_EQ(XmlOf([&](VXmlWriter& writer) { missing.ExportXml(writer); }), "");
}

} // namespace
