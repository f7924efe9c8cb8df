// The entry report templates as records: their classes by report type, their stored settings in
// the template list, older and damaged files, and what the template list changes in them.
#include <memory>
#include <typeinfo>

#include "report/engine/VReportFactory.h"
#include "report/entry/VBikeUsageReports.h"
#include "report/entry/VHrmUsageReport.h"
#include "report/entry/VRaceBikingReport.h"
#include "report/entry/VShortSportReports.h"
#include "report/entry/VShortTrainingReport.h"
#include "report/entry/VShortUserReport.h"
#include "tests/equipment/equipment_test_support.h"
#include "tests/report_engine/report_test_support.h"
#include "tests/report_entry/report_entry_test_support.h"

using namespace report_entry_test;
using equipment_test::OwningList;

namespace {

// Returns the first report of the type, cast to Report. It is null if no report has that type, or
// if the first one of that type is of another class.
template <class Report>
Report* Find(VReportList& templates, int type)
{
    for (POSITION pos = templates.GetHeadPosition(); pos;) {
        VReport* report = VReportList::ReportAt(templates.GetNext(pos));
        if (report->GetReportType() == type)
            return dynamic_cast<Report*>(report);
    }
    return nullptr;
}

class EntryReportStorageTest : public EntryReportTest {};

TEST_F(EntryReportStorageTest, EveryTypeHasItsClassAndSport)
{
    // The class each report type is made as, and the sport number it starts with; three types
    // start with sport 0.
    const struct {
        int type;
        const char* className;
        int sport;
    } kTypes[] = {
        {5, "VShortBikingReport", 1},     {6, "VRaceBikingReport", 1},      {8, "VShortRunningReport", 2},
        {10, "VShortSkiingReport", 3},    {12, "VShortSwimmingReport", 4},  {25, "VComputerUsageReport", 1},
        {26, "VEquipmentUsageReport", 1}, {27, "VTireUsageReport", 1},      {28, "VWheelUsageReport", 1},
        {29, "VHrmUsageReport", 0},       {31, "VShortTrainingReport", 0},  {32, "VShortUserReport", 0},
        {34, "VShortWeightliftingReport", 5},
    };
    for (const auto& expected : kTypes) {
        // unique_ptr deletes each factory-made report at the end of its loop pass.
        std::unique_ptr<VReport> report(VReportFactory::CreateReport(expected.type));
        ASSERT_NE(report, nullptr) << expected.type;
        // The MFC runtime class name shows which class the factory actually built for the type.
        EXPECT_STREQ(report->GetRuntimeClass()->m_lpszClassName, expected.className);
        EXPECT_EQ(report->GetReportType(), expected.type);
        EXPECT_EQ(report->GetSportType(), expected.sport) << expected.type;
    }
}

// A template of each kind with settings of its own reads back as written, and writes the same
// bytes again.
TEST_F(EntryReportStorageTest, TheTemplatesSettingsRoundTrip)
{
    OwningList<VReportList> templates;
    auto* user = new VShortUserReport;
    user->SetName("Paddling");
    // The sport is set to 9 and is checked to read back as 9 after loading.
    user->SetSportType(9);
    AddColumns(*user, {{140, "Distance", 8}});
    templates.Insert(user);
    auto* equipment = new VEquipmentUsageReport;
    equipment->SetName("Lights");
    // Only status is cleared; optionType is never touched here, yet it reads back set, so it
    // starts set.
    equipment->SetOption(VEquipmentUsageReport::optionStatus, FALSE);
    equipment->GetChosenIds().Add(4);
    equipment->GetChosenIds().Add(5);
    templates.Insert(equipment);
    auto* monitors = new VHrmUsageReport;
    monitors->SetName("Monitors");
    monitors->GetChosenIds().Add(2);
    monitors->AddPeriod(VDate(1, 6, 2018), VDate(5, 6, 2018));
    templates.Insert(monitors);
    auto* training = new VShortTrainingReport;
    training->SetName("Training");
    // Sport 1 is left as it was and reads back as modeGroup, so modeGroup is its starting mode.
    training->SetSportMode(2, VShortTrainingReport::modeNone);
    training->SetSportGroup(14, 6);
    templates.Insert(training);
    auto* tires = new VTireUsageReport;
    tires->SetName("Tires");
    tires->GetChosenIds().Add(7);
    templates.Insert(tires);

    // Store, load, and store again: equal counts and identical bytes show every kind keeps all of
    // its settings.
    const std::vector<BYTE> bytes = core_test::StoreBytes(templates);
    OwningList<VReportList> loaded;
    core_test::LoadBytes(loaded, bytes);
    ASSERT_EQ(loaded.GetCount(), templates.GetCount());
    EXPECT_EQ(core_test::StoreBytes(loaded), bytes);

    const auto* paddling = Find<VShortUserReport>(loaded, 32);
    ASSERT_NE(paddling, nullptr);
    EXPECT_EQ(paddling->GetSportType(), 9);
    EXPECT_EQ(paddling->GetColumnCount(), 1);
    const auto* lights = Find<VEquipmentUsageReport>(loaded, 26);
    ASSERT_NE(lights, nullptr);
    EXPECT_TRUE(lights->IsOptionSet(VEquipmentUsageReport::optionType));
    EXPECT_FALSE(lights->IsOptionSet(VEquipmentUsageReport::optionStatus));
    ASSERT_EQ(lights->GetChosenIds().GetSize(), 2);
    EXPECT_EQ(lights->GetChosenIds()[1], 5);
    const auto* periods = Find<VHrmUsageReport>(loaded, 29);
    ASSERT_NE(periods, nullptr);
    ASSERT_EQ(periods->GetPeriodCount(), 1);
    EXPECT_EQ(periods->GetPeriodEnd(0), VDate(5, 6, 2018));
    const auto* modes = Find<VShortTrainingReport>(loaded, 31);
    ASSERT_NE(modes, nullptr);
    EXPECT_EQ(modes->GetSportMode(1), VShortTrainingReport::modeGroup);
    EXPECT_EQ(modes->GetSportMode(2), VShortTrainingReport::modeNone);
    EXPECT_EQ(modes->GetSportGroup(14), 6);
}

// The copy of a template keeps its own settings.
TEST_F(EntryReportStorageTest, CopiesKeepTheSettingsOfTheirKind)
{
    VEquipmentUsageReport equipment;
    equipment.SetOption(VEquipmentUsageReport::optionNoOverrides, FALSE);
    equipment.GetChosenIds().Add(3);
    // The copy constructor keeps both the cleared option and the chosen id; the other two kinds
    // are copied with CopyFrom.
    VEquipmentUsageReport equipmentCopy(equipment);
    EXPECT_FALSE(equipmentCopy.IsOptionSet(VEquipmentUsageReport::optionNoOverrides));
    EXPECT_EQ(equipmentCopy.GetChosenIds().GetSize(), 1);

    VShortTrainingReport training;
    training.SetSportMode(3, VShortTrainingReport::modeAll);
    VShortTrainingReport trainingCopy;
    trainingCopy.CopyFrom(training);
    EXPECT_EQ(trainingCopy.GetSportMode(3), VShortTrainingReport::modeAll);

    VShortUserReport user;
    user.SetSportType(8);
    VShortUserReport userCopy;
    userCopy.CopyFrom(user);
    EXPECT_EQ(userCopy.GetSportType(), 8);
}

// A file of revision 113 held modes that meant nothing yet: every sport takes all its entries.
TEST_F(EntryReportStorageTest, ModesOfRevision113ReadAsAllEntries)
{
    VShortTrainingReport training;
    training.SetName("Training");
    training.SetSportMode(2, VShortTrainingReport::modeNone);
    training.SetSportGroup(3, 4);
    const std::vector<BYTE> current = core_test::StoreBytes(training);
    // The current record must start with the current header, so the older file can be built as a
    // revision-113 header followed by the current body.
    const std::vector<BYTE> header = report_test::ReportBytes(training, VRevisionLevel::CurrentRevision);
    ASSERT_EQ(std::vector<BYTE>(current.begin(), current.begin() + (std::ptrdiff_t)header.size()), header);
    std::vector<BYTE> old = report_test::ReportBytes(training, 113);
    old.insert(old.end(), current.begin() + (std::ptrdiff_t)header.size(), current.end());

    VShortTrainingReport loaded;
    // Although sport 2 was stored as modeNone, every sport from 1 to kSports reads as modeAll at
    // revision 113, while the select group of sport 3 is kept as 4.
    report_test::LoadAll(loaded, old, 113);
    for (int sport = 1; sport <= VShortTrainingReport::kSports; ++sport)
        EXPECT_EQ(loaded.GetSportMode(sport), VShortTrainingReport::modeAll) << sport;
    EXPECT_EQ(loaded.GetSportGroup(3), 4);
}

TEST_F(EntryReportStorageTest, MoreThanFourteenSportsIsADamagedFile)
{
    VShortTrainingReport training;
    std::vector<BYTE> bytes = core_test::StoreBytes(training);
    // The byte holding the sport count sits before kSports entries of 6 bytes each and 4 more
    // bytes at the end. Changing it to 15 makes the load fail with badIndex.
    const size_t count = bytes.size() - VShortTrainingReport::kSports * 6 - 4;
    ASSERT_EQ(bytes[count], VShortTrainingReport::kSports);
    bytes[count] = 15;
    VShortTrainingReport loaded;
    EXPECT_EQ(report_test::RefusalCause(loaded, bytes), CArchiveException::badIndex);
}

// Periods came with revision 150; starts and ends of different numbers are a damaged file.
TEST_F(EntryReportStorageTest, MonitorPeriodsByRevision)
{
    VHrmUsageReport monitors;
    std::vector<BYTE> bytes = core_test::StoreBytes(monitors);
    const size_t withoutPeriods = bytes.size();
    // Two empty period arrays.
    bytes.resize(bytes.size() - 4);
    VHrmUsageReport old;
    old.AddPeriod(VDate(1, 1, 2018), VDate(2, 1, 2018));
    // At revision 149 no periods are read. The period added before loading is gone afterwards, so
    // loading replaces the periods rather than adding to them.
    report_test::LoadAll(old, bytes, 149);
    EXPECT_EQ(old.GetPeriodCount(), 0);

    monitors.AddPeriod(VDate(1, 6, 2018), VDate(5, 6, 2018));
    bytes = core_test::StoreBytes(monitors);
    // The ends' count, then the one end.
    const size_t dateBytes = (bytes.size() - withoutPeriods) / 2;
    bytes.resize(bytes.size() - dateBytes - 2);
    // Cuts off the one end and the 2-byte ends count, then writes a count of 0. That leaves one
    // start against zero ends, which the load refuses.
    bytes.push_back(0);
    bytes.push_back(0);
    VHrmUsageReport damaged;
    EXPECT_EQ(report_test::RefusalCause(damaged, bytes), CArchiveException::badIndex);
}

TEST_F(EntryReportStorageTest, AShorterOptionArrayGetsTheMissingOptionsSet)
{
    VEquipmentUsageReport equipment;
    for (int option = 0; option < VEquipmentUsageReport::optionCount; ++option)
        equipment.SetOption(option, FALSE);
    std::vector<BYTE> bytes = core_test::StoreBytes(equipment);
    // The count of four bytes becomes two.
    bytes.resize(bytes.size() - 2);
    // After shortening, this byte is the option count, now set to 2.
    bytes[bytes.size() - 4] = 2;
    VEquipmentUsageReport loaded;
    report_test::LoadAll(loaded, bytes, VRevisionLevel::CurrentRevision);
    // Status keeps its stored FALSE, while attachedTo and noOverrides, which the two-entry array
    // no longer holds, come back set even though all options were cleared before storing.
    EXPECT_FALSE(loaded.IsOptionSet(VEquipmentUsageReport::optionStatus));
    EXPECT_TRUE(loaded.IsOptionSet(VEquipmentUsageReport::optionAttachedTo));
    EXPECT_TRUE(loaded.IsOptionSet(VEquipmentUsageReport::optionNoOverrides));
}

// The template list finds the select groups of the short training report's sports.
TEST_F(EntryReportStorageTest, ADeletedSelectGroupLeavesTheSportsOfTheShortTrainingReport)
{
    OwningList<VReportList> templates;
    auto* training = new VShortTrainingReport;
    training->SetName("Training");
    training->SetSportGroup(2, 5);
    training->SetSportGroup(7, 5);
    training->SetSportGroup(8, 6);
    templates.Insert(training);
    // Sports 2 and 7 use group 5 and sport 8 uses group 6, so two uses of group 5 are found, and
    // deleting that group changes two sports.
    EXPECT_EQ(templates.IsSelectGroupInUse(5, VReportList::groupAny), 2);
    EXPECT_EQ(templates.OnDeleteSelectGroup(5), 2);
    // Deleting the group resets the sport's group to 0 but leaves its mode at modeGroup; sport 8's
    // group 6 is untouched.
    EXPECT_EQ(training->GetSportGroup(2), 0);
    EXPECT_EQ(training->GetSportGroup(8), 6);
    EXPECT_EQ(training->GetSportMode(2), VShortTrainingReport::modeGroup);
}

} // namespace
