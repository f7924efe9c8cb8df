// The entry filter of the full entry reports: each condition alone, the equipment condition over
// the document's equipment, and the stored form by revision.
#include <gtest/gtest.h>

#include "core/VObjectAttachment.h"
#include "report/engine/VReportEntryFilter.h"
#include "tests/report_engine/entry_report_test_support.h"
#include "tests/report_engine/report_test_support.h"

namespace {

using namespace entry_report_test;
using Filter = VReportEntryFilter;

class EntryFilterTest : public ReportRunFixture {
protected:
    void SetUp() override
    {
        ReportRunFixture::SetUp();
        // Rides of 10 and 20 km on 4 and 5 June, and a run on 6 June.
        m_plainRide = m_rides.Add(Ride(4, 6, 10));
        m_fullRide = m_rides.Add(Ride(5, 6, 20));
        m_run = m_runs.Add(summary_test::CountedEntry<VEntryRunning>(6, 6));

        // The full ride meets every condition, the plain ride none.
        VEntryBiking& ride = *m_fullRide;
        // Each step below gives the full ride what one filter condition looks for: a check point,
        // heart-rate recording, a result, a temperature, notes, an attachment and used equipment.
        ride.GetCheckPoints().AddTail(new VTrailCheckPoint);
        ride.SetFlag(VEntry::FlagNoHrmData, FALSE);
        ride.SetFlag(VEntry::FlagHrmRecording, TRUE);
        ride.SetResult(new VEntryResult);
        ride.SetFlag(VEntry::FlagNoTemperature, FALSE);
        ride.SetDescription("Windy");
        ride.GetAttachments().AddTail(new VObjectAttachment);
        // The plain ride is marked without temperature, so that condition fails for it too.
        m_plainRide->SetFlag(VEntry::FlagNoTemperature, TRUE);
        auto* rack = new VEquipment;
        rack->SetName("Rack");
        m_document.m_equipment.Insert(rack);
        rack->SetUsage(ride.GetID(), TRUE);
    }
    Owned<VEntryBikingList> m_rides;
    Owned<VEntryRunningList> m_runs;
    VEntryBiking* m_plainRide = nullptr;
    VEntryBiking* m_fullRide = nullptr;
    VEntryRunning* m_run = nullptr;
};

TEST_F(EntryFilterTest, EachConditionAlone)
{
    Filter none;
    none.SetDocument(&m_document);
    for (const VEntry* entry : {(VEntry*)m_plainRide, (VEntry*)m_fullRide, (VEntry*)m_run})
        EXPECT_EQ(none.Test(*entry), 1) << "no condition passes every entry";

    // Each pass sets one condition to 1, the rest keeping their default, and expects the full ride
    // to pass and the plain ride to fail.
    for (int condition = 0; condition < Filter::conditionCount; ++condition) {
        Filter filter;
        filter.SetCondition(condition, 1);
        filter.SetDocument(&m_document);
        EXPECT_EQ(filter.Test(*m_fullRide), 1) << condition;
        EXPECT_EQ(filter.Test(*m_plainRide), 0) << condition;
    }
}

// Only rides can have used equipment: a run is refused even when an item lists its id.
TEST_F(EntryFilterTest, UsedEquipmentAcceptsOnlyRidesThatUsedSome)
{
    Filter filter;
    filter.SetUsedEquipment(1);
    filter.SetDocument(&m_document);
    VEquipment& rack = *m_document.m_equipment.EquipmentAt(m_document.m_equipment.GetHead());
    // The rack now lists the run's id as well, yet the run still fails.
    rack.SetUsage(m_run->GetID(), TRUE);
    EXPECT_EQ(filter.Test(*m_fullRide), 1);
    EXPECT_EQ(filter.Test(*m_run), 0);

    Filter copy(filter);
    EXPECT_EQ(copy.Test(*m_fullRide), 0) << "a copy has no document";
    copy = Filter();
    copy.SetDocument(&m_document);
    copy = filter;
    EXPECT_EQ(copy.Test(*m_fullRide), 1) << "an assignment keeps the document";
}

TEST_F(EntryFilterTest, StoredFormByRevision)
{
    Filter all;
    for (int condition = 0; condition < Filter::conditionCount; ++condition)
        all.SetCondition(condition, 1);
    const std::vector<BYTE> stored = core_test::StoreBytes(all);
    // Eight conditions, each stored as a 4-byte int, give 32 bytes.
    EXPECT_EQ(stored.size(), 8u * 4);

    struct Case {
        WORD revision;
        size_t ints;
        int samples;
        int attachments;
    };
    // Each revision reads its own prefix of those ints: 6 at 114, 7 with the heart-rate samples
    // condition at 119, and 8 with attachments at 120; a condition the revision lacks loads as 0.
    for (const Case& c : {Case{114, 6, 0, 0}, Case{119, 7, 1, 0}, Case{120, 8, 1, 1}}) {
        Filter loaded;
        // The cast turns the byte count c.ints * 4 into a signed iterator offset: 7 ints give 28
        // bytes.
        report_test::LoadAll(loaded, std::vector<BYTE>(stored.begin(), stored.begin() + (long)(c.ints * 4)), c.revision);
        EXPECT_EQ(loaded.GetCondition(Filter::condNotes), 1) << c.revision;
        EXPECT_EQ(loaded.GetCondition(Filter::condHrmSamples), c.samples) << c.revision;
        EXPECT_EQ(loaded.GetCondition(Filter::condAttachments), c.attachments) << c.revision;
    }
}

} // namespace
