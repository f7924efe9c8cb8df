// "Heart rate monitors", "Select heart rate monitor", "Heart rate monitor information" and "Heart
// rate monitor correction sizes": the default monitor, deleting a linked one, the chooser's
// result, the editor's defaults, checks and plug-in question, and the corrections.
#include <filesystem>
#include <fstream>

#include "core/VFileDataList.h"
#include "equipment/VTraining.h"
#include "log/VEntryRunning.h"
#include "manage/equipment/ComputerIds.h"
#include "manage/equipment/DlgCtrlHeartRateMonitor.h"
#include "manage/equipment/DlgEditHeartRateMonitor.h"
#include "manage/equipment/DlgSelectHrm.h"
#include "manage/equipment/MonitorIds.h"
#include "manage/equipment/UsageIds.h"
#include "tests/core/core_test_support.h"
#include "tests/manage_equipment/equipment_test_support.h"
#include "win/win_folders.h"

using namespace equipment_test;

namespace {

// Adds running entries and training types to the base fixture. TearDown deletes both before the
// base TearDown.
class MonitorManagerTest : public EquipmentTest {
protected:
    void TearDown() override
    {
        m_trainings.DeleteAll();
        m_runs.DeleteAll();
        EquipmentTest::TearDown();
    }
    // Besides the lists, m_pfnSelectEntries is pointed at ScriptedSelection::Select, so the usage
    // test decides which entries count as chosen through ScriptedSelection::run.
    INT_PTR Run(DlgCtrlHeartRateMonitor& manager, const std::function<void(AfxDialogScript&)>& steps)
    {
        manager.m_pBikes = &m_bikes;
        manager.m_pTrails = &m_trails;
        manager.m_pEntryLists[VEntry::SportBiking] = &m_rides;
        manager.m_pEntryLists[VEntry::SportRunning] = &m_runs;
        manager.m_pMonitors = &m_monitors;
        manager.m_pComputers = &m_computers;
        manager.m_pTrainings = &m_trainings;
        manager.m_pMaintTypes = &m_maintTypes;
        manager.m_pValues = &m_values;
        manager.m_pSetup = &m_setup;
        manager.m_pDeletedIds = &m_deleted;
        manager.m_pfnSelectEntries = &ScriptedSelection::Select;
        AfxDialogScript& script = m_driver.OnDialog(IDD_HEART_RATE_MONITORS);
        steps(script);
        script.Click(IDOK);
        return manager.DoModal();
    }
    VMonitor* AddMonitor(LPCTSTR name)
    {
        auto* monitor = new VMonitor(name);
        monitor->SetBrand("Polar");
        monitor->SetDescription("Chest strap");
        m_monitors.Insert(monitor);
        return monitor;
    }
    // A cyclo-computer "Sigma" linked to the monitor.
    VComputer* AddComputerOn(WORD monitorId)
    {
        auto* computer = new VComputer;
        computer->SetName("Sigma");
        computer->SetMonitorID(monitorId);
        m_computers.Insert(computer);
        return computer;
    }
    // The editor's next run with a name, brand and description filled in.
    AfxDialogScript& NamedEditor(const char* name)
    {
        return m_driver.OnDialog(IDD_EDIT_HEART_RATE_MONITOR)
            .SetText(IDC_MONITOR_NAME, name)
            .SetText(IDC_MONITOR_BRAND, "Polar")
            .SetText(IDC_MONITOR_DESCRIPTION, "Chest strap");
    }

    VTrainingList m_trainings;
    VEntryRunningList m_runs;
};

TEST_F(MonitorManagerTest, TheFirstMonitorBecomesTheDefaultAndTheDefaultStaysEnabled)
{
    // A training type without target zone values makes the manager show the note queued next.
    m_trainings.Insert(new VTraining("Intervals"));   // no zone values
    m_driver.OnMessageBox("One or more training types do not have\ndefault target zone values. You should add this\n"
                          "information to the training types.");
    // Shown when the user tries to disable the default monitor. The disabling is undone.
    m_driver.OnMessageBox("Error: You have tried to disable the default heart rate monitor.\nDisabling removed.");
    DlgCtrlHeartRateMonitor manager;
    Run(manager, [this](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_MONITORS_DEFAULT), "(none defined)");
            EXPECT_FALSE(v.IsEnabled(IDC_MONITORS_CLEAR_DEFAULT));
        });
        s.Click(IDC_MANAGE_CREATE);
        // The first monitor made becomes the default on its own.
        NamedEditor("RS800").Click(IDOK);
        s.Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_MONITORS_DEFAULT), "RS800");
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "1 monitor");
        });
        // A copy is not the default, and may be disabled.
        s.Select(IDC_MONITORS_LIST, "RS800").Click(IDC_MANAGE_COPY);
        NamedEditor("RS400").Check(IDC_MONITOR_DISABLED).Click(IDOK);
        s.Select(IDC_MONITORS_LIST, "RS400").Do([](AfxDialogView& v) {
            // "Use as default" is off for a disabled monitor and, just below, for the monitor that
            // already is the default.
            EXPECT_FALSE(v.IsEnabled(IDC_MONITORS_USE_DEFAULT));
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "2 monitors, \"RS400\" selected");
        });
        s.Select(IDC_MONITORS_LIST, "RS800").Do([](AfxDialogView& v) { EXPECT_FALSE(v.IsEnabled(IDC_MONITORS_USE_DEFAULT)); });
        s.Click(IDC_MANAGE_EDIT);
        // Disabling the default brings the error and the flag is cleared, as checked on RS800
        // afterwards.
        m_driver.OnDialog(IDD_EDIT_HEART_RATE_MONITOR).Check(IDC_MONITOR_DISABLED).Click(IDOK);
    });
    VMonitor* first = m_monitors.FindByName("RS800") ? static_cast<VMonitor*>(m_monitors.FindByName("RS800")) : nullptr;
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(m_monitors.GetDefaultMonitor(), first->GetID());
    EXPECT_FALSE(first->TestFlag(VMonitor::flagDisabled));
    EXPECT_TRUE(static_cast<VMonitor*>(m_monitors.FindByName("RS400"))->TestFlag(VMonitor::flagDisabled));
    EXPECT_EQ(m_driver.MessageBoxes().size(), 2u);
    // The default's ID is also written to the value list under 1002, slot 1.
    EXPECT_EQ(m_values.GetWord(1002, 1, 0), first->GetID());
    EXPECT_TRUE(manager.IsModified());
}

TEST_F(MonitorManagerTest, DeletingTheDefaultLeavesNoneAndALinkedMonitorIsRefusedUnderIntegrity)
{
    VMonitor* polar = AddMonitor("RS800");
    const WORD id = polar->GetID();
    AddMonitor("RS400");
    m_monitors.SetDefaultMonitor(id);
    VComputer* computer = AddComputerOn(id);

    // With integrity enforced, a monitor linked to a computer cannot be deleted, and the refusal
    // is the only message.
    m_setup.SetOption(VSetup::OptEnforceIntegrity, TRUE);
    m_driver.OnMessageBox("Unable to delete the selected heart rate monitor 'RS800'\ndue to enforced database integrity.");
    DlgCtrlHeartRateMonitor refused;
    Run(refused, [](AfxDialogScript& s) { s.Select(IDC_MONITORS_LIST, "RS800").Click(IDC_MANAGE_DELETE); });
    EXPECT_EQ(m_monitors.GetCount(), 2);

    m_setup.SetOption(VSetup::OptEnforceIntegrity, FALSE);
    m_driver.OnMessageBox("Do you want to delete\nthe selected heart rate monitor?").Answer(IDYES);
    DlgCtrlHeartRateMonitor manager;
    Run(manager, [](AfxDialogScript& s) {
        // The Delete key deletes like the button, after the confirmation. Deleting the default
        // leaves none.
        s.Select(IDC_MONITORS_LIST, "RS800").Key(IDC_MONITORS_LIST, VK_DELETE).Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_MONITORS_DEFAULT), "(none defined)");
            EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "1 monitor");
        });
        s.Select(IDC_MONITORS_LIST, "RS400").Click(IDC_MONITORS_USE_DEFAULT).Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_MONITORS_DEFAULT), "RS400");
            EXPECT_FALSE(v.IsEnabled(IDC_MONITORS_USE_DEFAULT));
        });
        // Clearing the default sets it to 0 though RS400 had just been made default.
        s.Click(IDC_MONITORS_CLEAR_DEFAULT);
    });
    EXPECT_EQ(m_monitors.GetDefaultMonitor(), 0);
    // Deleting the monitor unlinks the computer (monitor ID 0), and the ID is recorded as deleted.
    EXPECT_EQ(computer->GetMonitorID(), 0);
    ASSERT_EQ(m_deleted.GetSize(), 1);
    EXPECT_EQ(m_deleted[0], id);
}

TEST_F(MonitorManagerTest, UsageOverSeveralSportsSetsTheirMonitor)
{
    VMonitor* polar = AddMonitor("RS800");
    VEntry* ride = AddRide(1);
    auto* run = new VEntryRunning;
    run->SetDateTime(VDateTime(VDate(2, 6, 2018), 0));
    m_runs.AddEntry(run);
    // Stands in for the entry selection: it marks the ride and the run as chosen and reports OK.
    ScriptedSelection::run = [&](int, BOOL) {
        ride->SetSelected(TRUE);
        run->SetSelected(TRUE);
        return IDOK;
    };
    DlgCtrlHeartRateMonitor manager;
    Run(manager, [this](AfxDialogScript& s) {
        s.Select(IDC_MONITORS_LIST, "RS800").Click(IDC_MONITORS_USAGE);
        m_driver.OnDialog(IDD_EDIT_USAGE)
            .Do([](AfxDialogView& v) { EXPECT_EQ(v.Caption(), "Edit heart rate monitor usage"); })
            .Click(IDC_USAGE_ADD)
            .Click(IDOK);
    });
    // Usage sets the monitor on entries from both sports' lists, so the manager reports changed
    // entries as well as a modified list.
    EXPECT_EQ(ride->GetMonitorId(), polar->GetID());
    EXPECT_EQ(run->GetMonitorId(), polar->GetID());
    EXPECT_TRUE(manager.IsModified());
    EXPECT_TRUE(manager.AreEntriesChanged());
}

TEST_F(MonitorManagerTest, TheChooserReturnsTheFocusedMonitorOrNoneAndMakesOneRowPerCreate)
{
    AddMonitor("RS800")->SetFlag(VMonitor::flagDisabled, TRUE);
    DlgSelectHrm none;
    none.m_pMonitors = &m_monitors;
    none.m_pBikes = &m_bikes;
    none.m_pSetup = &m_setup;
    // Create in the chooser runs the editor queued next, "RS400", and adds one row, so two
    // monitors are listed though RS800 is disabled.
    m_driver.OnDialog(IDD_SELECT_HRM).Click(IDC_MANAGE_CREATE).Do([](AfxDialogView& v) {
        EXPECT_EQ(v.RowCount(IDC_SELECT_HRM_LIST), 2);
        EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "2 monitors");
    }).Click(IDOK);
    NamedEditor("RS400").Click(IDOK);
    ASSERT_EQ(none.DoModal(), IDOK);
    // OK without a selected row returns ID 0. IsCreated reports that a monitor was made, and no
    // default is set.
    EXPECT_EQ(none.GetChosenID(), 0);
    EXPECT_TRUE(none.IsCreated());
    EXPECT_EQ(m_monitors.GetCount(), 2);
    EXPECT_EQ(m_monitors.GetDefaultMonitor(), 0);

    DlgSelectHrm chosen;
    chosen.m_pMonitors = &m_monitors;
    // Only the monitor list is wired here. Choosing RS800 returns its ID though it is disabled.
    m_driver.OnDialog(IDD_SELECT_HRM).Select(IDC_SELECT_HRM_LIST, "RS800").Click(IDOK);
    ASSERT_EQ(chosen.DoModal(), IDOK);
    EXPECT_EQ(chosen.GetChosenID(), m_monitors.FindByName("RS800")->GetID());
    EXPECT_FALSE(chosen.IsCreated());
}

// A new monitor has one target zone and no lap times, in the editor, after its OK and in the file.
TEST_F(MonitorManagerTest, ANewMonitorHasOneZoneAndNoLaps)
{
    DlgCtrlHeartRateMonitor manager;
    Run(manager, [this](AfxDialogScript& s) {
        s.Click(IDC_MANAGE_CREATE);
        NamedEditor("RS800")
            .Do([](AfxDialogView& v) {
                EXPECT_EQ(v.Text(IDC_MONITOR_ZONES), "1");
                EXPECT_EQ(v.Text(IDC_MONITOR_LAPS), "0");
            })
            .Click(IDOK);
    });
    auto* made = static_cast<VMonitor*>(m_monitors.FindByName("RS800"));
    ASSERT_NE(made, nullptr);
    VMonitor stored;
    // The monitor is stored to bytes and loaded back into a fresh one, so both the live object and
    // the file form must hold one zone and no laps.
    core_test::LoadBytes(stored, core_test::StoreBytes(*made));
    for (const VMonitor* monitor : {made, &stored}) {
        EXPECT_EQ(monitor->GetZoneCount(), 1);
        EXPECT_EQ(monitor->GetLapCount(), 0);
    }
}

// The chooser only picks or makes a monitor: its list takes neither the manager's keys nor its
// double click (the manager's own Delete key is tested with the default above).
TEST_F(MonitorManagerTest, TheChoosersListNeitherDeletesNorEditsNorCreates)
{
    VMonitor* polar = AddMonitor("RS800");
    const WORD id = polar->GetID();
    m_monitors.SetDefaultMonitor(id);
    VComputer* computer = AddComputerOn(id);
    m_setup.SetOption(VSetup::OptEnforceIntegrity, TRUE);

    DlgSelectHrm chooser;
    chooser.m_pMonitors = &m_monitors;
    chooser.m_pBikes = &m_bikes;
    chooser.m_pSetup = &m_setup;
    // Delete, Insert and a double click in the chooser's list change nothing. Had Delete reached a
    // delete, the enforced integrity would have shown a refusal, but no box appears.
    m_driver.OnDialog(IDD_SELECT_HRM)
        .Select(IDC_SELECT_HRM_LIST, "RS800")
        .Key(IDC_SELECT_HRM_LIST, VK_DELETE)
        .Key(IDC_SELECT_HRM_LIST, VK_INSERT)
        .DoubleClickRow(IDC_SELECT_HRM_LIST, 0)
        .Do([](AfxDialogView& v) { EXPECT_EQ(v.Text(IDC_MANAGE_COUNT), "1 monitor, \"RS800\" selected"); })
        .Click(IDOK);
    ASSERT_EQ(chooser.DoModal(), IDOK);
    EXPECT_EQ(chooser.GetChosenID(), id);
    EXPECT_FALSE(chooser.IsCreated());
    ASSERT_EQ(m_monitors.GetCount(), 1);
    EXPECT_EQ(m_monitors.GetDefaultMonitor(), id);
    EXPECT_EQ(computer->GetMonitorID(), id);
    EXPECT_TRUE(m_driver.MessageBoxes().empty());
}

// The editor on a model list of its own, with the test plug-ins in a plug-in folder.
class MonitorEditorTest : public MonitorManagerTest {
protected:
    // Copies the two test plug-in libraries into a temporary plug-in folder and points the program
    // at it. TearDown clears the folder before the base TearDown.
    void SetUp() override
    {
        MonitorManagerTest::SetUp();
        const std::string plugins = core_test::TempFolder("plugins");
        std::filesystem::copy_file(KIRO_HRMTEST_LIBRARY, plugins + "/libhrmtest.so");
        std::filesystem::copy_file(KIRO_HRMTESTVERSION_LIBRARY, plugins + "/libhrmtestversion.so");
        AfxSetPluginFolder(plugins.c_str());
    }
    void TearDown() override
    {
        AfxSetPluginFolder(nullptr);
        MonitorManagerTest::TearDown();
    }
    // Writes the given lines to a temporary models file and loads it into m_models. With no lines,
    // no model can be chosen, so the interface box stays disabled.
    void LoadModels(const char* lines)
    {
        const std::string path = core_test::TempFolder("models") + "/hrms.dat";
        std::ofstream(path) << lines;
        m_models.Load(path.c_str());
    }
    // The record is written back only on IDOK, so a cancelled editor leaves the monitor as it was.
    INT_PTR RunEditor(VMonitor& monitor)
    {
        DlgEditHeartRateMonitor editor;
        editor.m_pBikes = &m_bikes;
        editor.m_pModels = &m_models;
        editor.LoadRecord(&monitor);
        const INT_PTR result = editor.DoModal();
        if (result == IDOK)
            editor.StoreRecord();
        return result;
    }

    VFileDataList m_models;
};

TEST_F(MonitorEditorTest, ANewMonitorsDefaultsWithoutModelsAndTheChecksOfOk)
{
    LoadModels("");
    VMonitor monitor;
    const char* const rateMessage = "Maximum heart rate is lower than minimum heart rate.\nPlease correct.";
    // The four refusals come in the order of the OK clicks below: name, brand, heart-rate range,
    // then recovery range.
    m_driver.OnMessageBox("The monitor must have a model name.");
    m_driver.OnMessageBox("The monitor must have a brand name.");
    m_driver.OnMessageBox(rateMessage);
    m_driver.OnMessageBox("Maximum recovery time is lower than minimum recovery time.\nPlease correct.");
    m_driver.OnDialog(IDD_EDIT_HEART_RATE_MONITOR)
        .Do([](AfxDialogView& v) {
            EXPECT_EQ(v.Text(IDC_MONITOR_ZONES), "1");
            EXPECT_EQ(v.Text(IDC_MONITOR_HR_MAX), "300");
            EXPECT_EQ(v.Text(IDC_MONITOR_HR_MIN), "0");
            EXPECT_EQ(v.Text(IDC_MONITOR_REC_MAX), "300");
            // With one zone, "switchable" is checked and disabled. It is enabled once 50 zones are
            // set.
            EXPECT_EQ(v.Checked(IDC_MONITOR_SWITCHABLE), BST_CHECKED);
            EXPECT_FALSE(v.IsEnabled(IDC_MONITOR_SWITCHABLE));
            EXPECT_EQ(v.Text(IDC_MONITOR_LAP_FORMAT), "hh:mm:ss");
            EXPECT_EQ(v.Text(IDC_MONITOR_ZONE_FORMAT), "hh:mm:ss");
            EXPECT_FALSE(v.IsEnabled(IDC_MONITOR_INTERFACE));
            EXPECT_FALSE(v.IsEnabled(IDC_MONITOR_CORRECTIONS));
            EXPECT_FALSE(v.IsEnabled(IDC_MONITOR_HR_MAX));
        })
        .Click(IDOK)
        .SetText(IDC_MONITOR_NAME, "RS800")
        .Click(IDOK)
        .SetText(IDC_MONITOR_BRAND, "Polar")
        .SetText(IDC_MONITOR_DESCRIPTION, "Chest strap")
        // The ranges are checked only for the functions the monitor has.
        .Check(IDC_MONITOR_TARGET_ZONES)
        .SetText(IDC_MONITOR_HR_MAX, "100")
        .SetText(IDC_MONITOR_HR_MIN, "120")
        .Click(IDOK)
        .SetText(IDC_MONITOR_HR_MIN, "60")
        .Check(IDC_MONITOR_RECOVERY)
        .SetText(IDC_MONITOR_REC_MAX, "10")
        .SetText(IDC_MONITOR_REC_MIN, "20")
        .Click(IDOK)
        .SetText(IDC_MONITOR_REC_MIN, "5")
        // Zones beyond 50 are refused; laps may be none.
        .SetText(IDC_MONITOR_ZONES, "50")
        .SetText(IDC_MONITOR_ZONES, "60")
        .Do([](AfxDialogView& v) {
            // Entering 60 leaves the field at 50, the highest accepted.
            EXPECT_EQ(v.Text(IDC_MONITOR_ZONES), "50");
            EXPECT_TRUE(v.IsEnabled(IDC_MONITOR_SWITCHABLE));
        })
        .Check(IDC_MONITOR_LAP_TIMES)
        .SetText(IDC_MONITOR_LAPS, "0")
        .Click(IDOK);
    ASSERT_EQ(RunEditor(monitor), IDOK);
    EXPECT_EQ(m_driver.MessageBoxes().size(), 4u);
    EXPECT_EQ(monitor.GetZoneCount(), 50);
    EXPECT_EQ(monitor.GetLapCount(), 0);
    EXPECT_EQ(monitor.GetMaxHeartRate(), 100);
    EXPECT_EQ(monitor.GetMinHeartRate(), 60);
    EXPECT_EQ(monitor.GetMinRecovery(), 5);
    EXPECT_EQ(monitor.GetInterfaceType(), 0);
}

// The limits are 16-bit fields: a number beyond them is refused rather than stored cut short;
// the highest they hold is kept, in the monitor and in the file.
TEST_F(MonitorEditorTest, LimitsBeyondTheirFieldAreRefused)
{
    LoadModels("");
    // Pairs the function checkbox with its limit field and the getter that reads the stored value
    // back through a member-function pointer.
    struct Case {
        UINT box;
        UINT edit;
        WORD (VMonitor::*get)() const;
    };
    for (Case c : {Case{IDC_MONITOR_TARGET_ZONES, IDC_MONITOR_HR_MAX, &VMonitor::GetMaxHeartRate},
                   Case{IDC_MONITOR_RECOVERY, IDC_MONITOR_REC_MAX, &VMonitor::GetMaxRecovery}}) {
        SCOPED_TRACE(c.edit);
        VMonitor monitor("RS800");
        monitor.SetBrand("Polar");
        monitor.SetDescription("Chest strap");
        // 70000 does not fit in 16 bits and is refused with this message. Focus goes back to the
        // field, and 65535 is then taken.
        m_driver.OnMessageBox("Please enter an integer between 0 and 65535.");
        UINT focused = 0;
        m_driver.OnDialog(IDD_EDIT_HEART_RATE_MONITOR)
            .Check(c.box)
            .SetText(c.edit, "70000")
            .Click(IDOK)
            .Do([&focused](AfxDialogView&) { focused = FocusedId(); })
            .SetText(c.edit, "65535")
            .Click(IDOK);
        ASSERT_EQ(RunEditor(monitor), IDOK);
        EXPECT_EQ(focused, c.edit);
        VMonitor stored;
        core_test::LoadBytes(stored, core_test::StoreBytes(monitor));
        EXPECT_EQ((monitor.*c.get)(), 65535);
        EXPECT_EQ((stored.*c.get)(), 65535);
    }
}

TEST_F(MonitorEditorTest, TheModelsPluginIsAskedForItsRevisionBeforeTheCorrectionsOpen)
{
    // Four models on the same interface pattern. One has a working library, one a library that has
    // no revision function, one names a library that is absent, and one names none.
    LoadModels("999;Test monitor;hrmtest.dll;;;100\n"
               "993;Without revision;hrmtestversion.dll;;;100\n"
               "995;Missing library;hrmmissing.dll;;;100\n"
               "997;No library;;;;100\n");
    struct Case {
        const char* model;
        int error;   // 0: the revision shows
    };
    // Error 3 for the library without a revision, error 1 for a missing or unnamed library. In
    // error cases the version text stays empty, and Corrections and the front sensor stay
    // disabled.
    for (const Case& c : {Case{"Test monitor", 0}, Case{"Without revision", 3}, Case{"Missing library", 1},
                          Case{"No library", 1}}) {
        SCOPED_TRACE(c.model);
        VMonitor monitor("RS800");
        monitor.SetBrand("Polar");
        monitor.SetDescription("Chest strap");
        if (c.error) {
            CString text;
            text.Format("Error: The DLL file for the monitor '%s' could not be found\nor did not contain the proper "
                        "functions\n(error: %d)",
                        c.model, c.error);
            m_driver.OnMessageBox(text);
        }
        m_driver.OnDialog(IDD_EDIT_HEART_RATE_MONITOR)
            .Select(IDC_MONITOR_INTERFACE, c.model)
            .Do([&](AfxDialogView& v) {
                EXPECT_EQ(v.Text(IDC_MONITOR_VERSION), c.error ? "" : "Test file interface, rev 1.0.0");
                EXPECT_EQ(v.IsEnabled(IDC_MONITOR_CORRECTIONS), c.error == 0);
                EXPECT_EQ(v.IsEnabled(IDC_MONITOR_FRONT_SENSOR), c.error == 0);
            })
            .Click(IDOK);
        ASSERT_EQ(RunEditor(monitor), IDOK);
        // The chosen model is stored even when its library failed.
        EXPECT_NE(monitor.GetInterfaceType(), 0);
    }
}

TEST_F(MonitorEditorTest, CorrectionsChangeTheWorkingCopyOnlyAndNeedACurrentSize)
{
    LoadModels("999;Test monitor;hrmtest.dll;;;100\n");
    VBike* trek = AddBike("Trek");
    VBike* cube = AddBike("Cube");
    VMonitor* polar = AddMonitor("RS800");
    polar->SetInterfaceType(999);
    polar->SetCorrection(trek->GetID(), 2100);
    // Sets the global model list for the manager's editor, and it is reset at the end.
    KiroSetMonitorModelList(&m_models);
    m_driver.OnMessageBox("Error: Circumference size already set for bike Trek.");
    m_driver.OnMessageBox("Illegal size value.\nIt must be 0 or higher.");
    DlgCtrlHeartRateMonitor manager;
    Run(manager, [&](AfxDialogScript& s) {
        s.Select(IDC_MONITORS_LIST, "RS800").Click(IDC_MANAGE_EDIT);
        // The editor opens Corrections and is then cancelled. Everything the corrections run
        // changes is therefore dropped with the editor's working copy.
        m_driver.OnDialog(IDD_EDIT_HEART_RATE_MONITOR).Click(IDC_MONITOR_CORRECTIONS).Click(IDCANCEL);
        m_driver.OnDialog(IDD_MONITOR_CORRECTIONS)
            .Do([](AfxDialogView& v) {
                EXPECT_EQ(v.Caption(), "RS800: Heart rate monitor correction sizes");
                EXPECT_EQ(v.Row(IDC_MONITOR_CORR_LIST, 0), (std::vector<CString>{"Trek", "2100"}));
                // Add is disabled until a bike is chosen.
                EXPECT_FALSE(v.IsEnabled(IDC_MONITOR_CORR_ADD));
            })
            .Select(IDC_MONITOR_CORR_BIKE, "Trek")
            .SetText(IDC_MONITOR_CORR_SIZE, "2000")
            .Click(IDC_MONITOR_CORR_ADD)
            // A size of 0 is kept but not listed, and may be added again.
            .Select(IDC_MONITOR_CORR_BIKE, "Cube")
            .SetText(IDC_MONITOR_CORR_SIZE, "0")
            .Click(IDC_MONITOR_CORR_ADD)
            .SetText(IDC_MONITOR_CORR_SIZE, "2090")
            .Click(IDC_MONITOR_CORR_ADD)
            .Do([](AfxDialogView& v) { EXPECT_EQ(Column(v, IDC_MONITOR_CORR_LIST, 1), (std::vector<CString>{"2090", "2100"})); })
            .Click(IDOK)
            .SetText(IDC_MONITOR_CORR_CURRENT, "2095")
            .Click(IDOK);
    });
    EXPECT_EQ(m_driver.MessageBoxes().size(), 2u);
    // After the cancelled editor, the monitor keeps only Trek's 2100 and a current size of 0.
    EXPECT_FALSE(polar->HasCorrection(cube->GetID()));
    EXPECT_EQ(polar->GetCorrection(trek->GetID(), TRUE), 2100.0f);
    EXPECT_EQ(polar->GetCurrentSize(), 0.0f);
    KiroSetMonitorModelList(nullptr);
}

} // namespace
