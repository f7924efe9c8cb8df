/*
 * Checks the heart-rate monitor class and its list through their public calls. It covers
 * wheel-size corrections kept under a number and turned into a factor by the current size, and
 * storing and loading, including shorter records read at older revisions. It also covers copying
 * and writing back, the time-format texts and default flags, list queries that count or strip
 * corrections by speed sensor, XML export, and import of the 3x list layout. Each test builds its
 * own monitors and checks them only through getters after the step under test.
 */
#include "equipment/VMonitor.h"
#include "equipment_test_support.h"

using namespace equipment_test;

namespace {

class MonitorTest : public CoreTest {};

// Builds a heap monitor for the list tests, which hand it straight to a list's Insert and never
// delete it themselves. With the default current size of 0, GetCorrection with FALSE has no factor
// to give.
VMonitor* NewMonitor(LPCTSTR name, float currentSize = 0)
{
    auto* monitor = new VMonitor(name);
    monitor->SetCurrentSize(currentSize);
    return monitor;
}

TEST_F(MonitorTest, CorrectionLookup)
{
    VMonitor monitor("S710");
    monitor.SetCorrection(4, 2080.0f);
    // Without a current size there is no factor, but the raw size is there.
    EXPECT_EQ(monitor.GetCorrection(4, FALSE), -1.0f);
    // TRUE asks for the stored size itself, so it answers even while no factor can be formed.
    EXPECT_EQ(monitor.GetCorrection(4, TRUE), 2080.0f);
    monitor.SetCurrentSize(2100.0f);
    // With a current size set, FALSE divides the stored size by it: 2080 / 2100 gives about
    // 0.9905.
    EXPECT_FLOAT_EQ(monitor.GetCorrection(4, FALSE), 2080.0f / 2100.0f);
    // An index with nothing stored gives -1, the same value as a missing current size.
    EXPECT_EQ(monitor.GetCorrection(5, FALSE), -1.0f);

    // A stored 0 still counts as a correction; -1 is the value that removes one, as the next lines
    // show.
    monitor.SetCorrection(4, 0.0f);
    EXPECT_TRUE(monitor.HasCorrection(4));
    EXPECT_EQ(monitor.GetCorrection(4, TRUE), 0.0f);
    monitor.SetCorrection(4, -1.0f);
    EXPECT_FALSE(monitor.HasCorrection(4));
}

TEST_F(MonitorTest, RoundTripAndOlderRevisions)
{
    VMonitor monitor("S710");
    monitor.SetBrand("Polar");
    monitor.SetSerialNumber("123");
    monitor.SetDescription("Wrist");
    monitor.SetFlag(VMonitor::flagZoneTimers, TRUE);
    monitor.SetInterfaceType(1);
    monitor.SetLapCount(99);
    monitor.SetZoneCount(3);
    monitor.SetHeartRateRange(200, 40);
    monitor.SetRecoveryRange(120, 10);
    monitor.SetLapFormat(3);
    monitor.SetZoneFormat(1);
    monitor.SetCurrentSize(2100.0f);
    monitor.SetCorrection(4, 2080.0f);
    monitor.SetCorrection(9, 2050.0f);
    // The whole record is stored once; the older-revision loads below are cut from these same
    // bytes.
    const std::vector<BYTE> bytes = StoreBytes(monitor);

    VMonitor loaded;
    LoadBytes(loaded, bytes);
    EXPECT_EQ(loaded.GetName(), "S710");
    EXPECT_EQ(loaded.GetSerialNumber(), "123");
    EXPECT_EQ(loaded.GetFlags(), monitor.GetFlags());
    EXPECT_EQ(loaded.GetInterfaceType(), 1);
    EXPECT_EQ(loaded.GetLapCount(), 99);
    EXPECT_EQ(loaded.GetMinHeartRate(), 40);
    EXPECT_EQ(loaded.GetMaxRecovery(), 120);
    // Lap format 3 and zone format 1 come back as texts, matching the table in
    // TimeFormatsAndFlags: index 3 is "hh:mm:s0" and index 1 is "hh:mm". TRUE picks the lap
    // format.
    EXPECT_STREQ(loaded.GetTimeFormat(TRUE), "hh:mm:s0");
    EXPECT_STREQ(loaded.GetTimeFormat(FALSE), "hh:mm");
    EXPECT_EQ(loaded.GetCorrection(9, TRUE), 2050.0f);
    // The factor is formed again after loading, so both the current size and the correction must
    // survive the round trip.
    EXPECT_FLOAT_EQ(loaded.GetCorrection(4, FALSE), 2080.0f / 2100.0f);

    // Revision 119 holds no sizes, 114 not even the interface type.
    std::vector<BYTE> older = std::vector<BYTE>(bytes.begin(), bytes.end() - (4 + 2 + 2 * 6));
    VMonitor at119;
    LoadBytes(at119, older, 119);
    EXPECT_EQ(at119.GetInterfaceType(), 1);
    // With nothing read for the sizes, the current size stays 0 and no correction is present.
    EXPECT_EQ(at119.GetCurrentSize(), 0.0f);
    EXPECT_FALSE(at119.HasCorrection(4));
    // Four more bytes off the end remove the interface type, which a load at revision 114 does not
    // read; it stays 0, while fields stored earlier, such as the zone count, still load.
    older.resize(older.size() - 4);
    VMonitor at114;
    LoadBytes(at114, older, 114);
    EXPECT_EQ(at114.GetInterfaceType(), 0);
    EXPECT_EQ(at114.GetZoneCount(), 3);
}

TEST_F(MonitorTest, CopiesCarryEveryField)
{
    VMonitor monitor("S710");
    monitor.SetCorrection(4, 2080.0f);
    monitor.SetCurrentSize(2100.0f);
    monitor.SetInterfaceType(1);
    VMonitor copy(monitor);
    // The copy reports id 0 here; the source was never given an id either, so this shows only the
    // starting value.
    EXPECT_EQ(copy.GetID(), 0);
    EXPECT_EQ(copy.GetCorrection(4, TRUE), 2080.0f);
    EXPECT_EQ(copy.GetInterfaceType(), 1);

    // Editing the working copy and writing it back: a deleted correction is gone, the id stays.
    monitor.SetID(7);
    copy.SetCorrection(4, -1.0f);
    copy.SetCorrection(5, 2000.0f);
    copy.SetName("S725");
    // CopyValues writes the edited copy back into the original. The corrections follow the copy as
    // a whole, so index 4, removed in the copy, vanishes and index 5 appears. The target keeps its
    // own id 7 although the copy's id is 0.
    monitor.CopyValues(copy);
    EXPECT_EQ(monitor.GetID(), 7);
    EXPECT_EQ(monitor.GetName(), "S725");
    EXPECT_FALSE(monitor.HasCorrection(4));
    EXPECT_EQ(monitor.GetCorrection(5, TRUE), 2000.0f);
}

TEST_F(MonitorTest, TimeFormatsAndFlags)
{
    const char* names[] = {"hh:mm:ss", "hh:mm", "mmm", "hh:mm:s0"};
    // Each index below TimeFormatCount maps to its text in this order.
    for (int i = 0; i < VMonitor::TimeFormatCount; ++i)
        EXPECT_STREQ(VMonitor::GetTimeFormatName(i), names[i]);
    // A format index from a damaged file does not read beyond the texts.
    EXPECT_STREQ(VMonitor::GetTimeFormatName(0xFFFF), "hh:mm:ss");

    VMonitor monitor;
    // A default-built monitor starts with switchable zones on, no laps, one zone and a heart-rate
    // ceiling of 300.
    EXPECT_TRUE(monitor.TestFlag(VMonitor::flagSwitchableZones));
    EXPECT_EQ(monitor.GetLapCount(), 0);
    EXPECT_EQ(monitor.GetZoneCount(), 1);
    EXPECT_EQ(monitor.GetMaxHeartRate(), 300);
    monitor.SetFlag(VMonitor::flagEmbedded, TRUE);
    EXPECT_TRUE(monitor.TestFlag(VMonitor::flagEmbedded));
    // Setting the embedded flag makes the flag value negative, so that flag occupies the sign bit.
    EXPECT_LT(monitor.GetFlags(), 0);
}

TEST_F(MonitorTest, ListCorrectionsBySensor)
{
    OwningList<VMonitorList> monitors;
    VMonitor* front = NewMonitor("Front", 2100.0f);
    front->SetFlag(VMonitor::flagFrontSpeedSensor, TRUE);
    front->SetCorrection(4, 2080.0f);
    VMonitor* rear = NewMonitor("Rear");
    rear->SetCorrection(4, 2050.0f);
    VMonitor* other = NewMonitor("Other");
    other->SetCorrection(5, 2050.0f);
    for (VMonitor* monitor : {front, rear, other})
        monitors.Insert(monitor);

    CWordArray ids;
    // Index 4 is held by Front and Rear, so two are counted and their ids go into ids; Other holds
    // only index 5.
    EXPECT_EQ(monitors.CountWithCorrection(4, VMonitorList::sensorAny, &ids), 2);
    EXPECT_EQ(ids.GetSize(), 2);
    // The front filter keeps monitors with flagFrontSpeedSensor set, which is Front alone; the
    // not-front filter keeps Rear.
    EXPECT_EQ(monitors.CountWithCorrection(4, VMonitorList::sensorFront, nullptr), 1);
    EXPECT_EQ(monitors.CountWithCorrection(4, VMonitorList::sensorNotFront, nullptr), 1);

    // Also from a monitor without a current size.
    EXPECT_EQ(monitors.RemoveBikeCorrections(4), 2);
    EXPECT_FALSE(rear->HasCorrection(4));
    EXPECT_TRUE(other->HasCorrection(5));
}

TEST_F(MonitorTest, ListRoundTripAndXml)
{
    OwningList<VMonitorList> monitors;
    VMonitor* monitor = NewMonitor("S710");
    monitor->SetBrand("Polar");
    monitor->SetFlag(VMonitor::flagTargetZones, TRUE);
    monitors.Insert(monitor);
    // The default monitor is stored with the list and must come back under the same id.
    monitors.SetDefaultMonitor(monitor->GetID());

    OwningList<VMonitorList> loaded;
    LoadBytes(loaded, StoreBytes(monitors));
    EXPECT_EQ(loaded.GetDefaultMonitor(), monitor->GetID());
    ASSERT_NE(loaded.GetByID(monitor->GetID()), nullptr);
    EXPECT_EQ(loaded.GetByID(monitor->GetID())->GetBrand(), "Polar");

    // The created and updated entries both carry the test's today. The serial number and
    // description are written even when empty, and the three flags shown are written as 0 or 1.
    const std::string xml = XmlOf([&](VXmlWriter& writer) { monitor->ExportXml(writer); });
    const std::string expected = "<hrm>\r\n"
                                 "  <id>1</id>\r\n"
                                 "  <created>2018-06-21</created>\r\n"
                                 "  <updated>2018-06-21</updated>\r\n"
                                 "  <name>S710</name>\r\n"
                                 "  <brand>Polar</brand>\r\n"
                                 "  <serial-number></serial-number>\r\n"
                                 "  <description></description>\r\n"
                                 "  <flag-target-zones>1</flag-target-zones>\r\n"
                                 "  <flag-zone-timers>0</flag-zone-timers>\r\n"
                                 "  <flag-recovery>0</flag-recovery>\r\n"
                                 "</hrm>\r\n";
    EXPECT_EQ(xml, expected);
}

TEST_F(MonitorTest, Reads3xMonitors)
{
    ByteWriter bytes;
    Put3xListHeader(bytes);
    bytes.Put<short>(1);
    Put3xNamedRecord(bytes, 3, "XTrainer");
    Put3xText(bytes, "Polar");
    Put3xText(bytes, "");
    // These five flag bytes must yield exactly bits 0, 2, 4 and 8 in the flags checked below.
    for (BYTE flag : {1, 0, 1, 0, 7})
        bytes.Put<BYTE>(flag);
    // Of these words the checks below read 3 as the zone count, 210 as the highest heart rate and
    // the last, 20, as the lowest recovery.
    bytes.Put<WORD>(3).Put<WORD>(210).Put<WORD>(50).Put<WORD>(240).Put<WORD>(20);
    // The checks below expect the lap time format at index 2, "mmm", and a lap count of 1.
    bytes.Put<short>(2).Put<short>(1);
    CMemFile file(bytes.Bytes());
    OwningList<VMonitorList> monitors;
    monitors.ImportList3x(file);

    VMonitor* monitor = monitors.GetByID(3);
    ASSERT_NE(monitor, nullptr);
    EXPECT_EQ(monitor->GetBrand(), "Polar");
    EXPECT_EQ(monitor->GetSerialNumber(), "");
    EXPECT_EQ(monitor->GetFlags(), (1 << 0) | (1 << 2) | (1 << 4) | (1 << 8));
    EXPECT_EQ(monitor->GetZoneCount(), 3);
    EXPECT_EQ(monitor->GetMaxHeartRate(), 210);
    EXPECT_EQ(monitor->GetMinRecovery(), 20);
    EXPECT_STREQ(monitor->GetTimeFormat(TRUE), "mmm");
    EXPECT_EQ(monitor->GetLapCount(), 1);
    EXPECT_EQ(monitor->GetDescription(), "");
}

} // namespace
