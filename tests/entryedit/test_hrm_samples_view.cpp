// "Heart rate monitor data", the graph of one recording's samples: a tab per channel it holds,
// the speed from the distances, the target zone as a band, the axis of a curve without values
// above 0, and a recording longer than the graph's point count.
#include <gtest/gtest.h>

#include <functional>

#include "chart/ChartModel.h"
#include "entryedit/DlgViewHrmSamples.h"
#include "entryedit/EntryHrmIds.h"
#include "gui/afxtestdriver.h"
#include "log/VHrExtMonitorData.h"
#include "res/strings/KiroStrings.h"
#include "res/ui/KiroUiResources.h"

namespace {

class HrmSamplesViewTest : public testing::Test {
protected:
    void SetUp() override
    {
        KiroLoadStrings();
        KiroLoadUiResources();
    }
    // A recording of count samples every interval seconds, with the channels of the flags.
    static void Record(VHrExtMonitorData& data, int count, int interval, std::initializer_list<int> channels,
                       const std::function<void(VHrExtMonitorData&, int)>& sample)
    {
        for (int flag : channels)
            data.SetFlag(flag, TRUE);
        data.SetSampleInterval(interval);
        data.SetSampleCount(count);
        for (int i = 0; i < count; ++i)
            sample(data, i);
    }
    void Show(const VHrExtMonitorData& data, const std::function<void(AfxDialogScript&)>& steps)
    {
        AfxDialogScript& script = m_driver.OnDialog(IDD_VIEW_HRM_SAMPLES);
        steps(script);
        script.Click(IDOK);
        DlgViewHrmSamples view;
        view.m_pData = &data;
        view.DoModal();
        EXPECT_EQ(m_driver.DialogsRun().back(), (UINT)IDD_VIEW_HRM_SAMPLES);
    }
    static const ChartModel& Model(AfxDialogView& v)
    {
        return *dynamic_cast<DlgViewHrmSamples*>(v.Window())->GetGraph().GetModel();
    }

    AfxTestDriver m_driver;
};

TEST_F(HrmSamplesViewTest, TabsFollowTheChannelsTheZoneIsABandAndSpeedComesFromTheDistances)
{
    VHrExtMonitorData data;
    // 5-second samples 0.01 km apart.
    Record(data, 4, 5, {VHrMonitorData::flagDistance, VHrMonitorData::flagAltitude}, [](VHrExtMonitorData& d, int i) {
        d.SetHeartRate(i, (WORD)(120 + i));
        d.SetDistance(i, 0.01f * (float)(i + 1));
        d.SetAltitude(i, 200 + 10 * i);
    });
    data.SetFlag(VHrMonitorData::flagZones, TRUE);
    data.SetListSize(VHrMonitorData::listZoneLimits, 1);
    data.SetZoneLimit(0, 110, FALSE);
    data.SetZoneLimit(0, 130, TRUE);
    Show(data, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            const ChartModel& m = Model(v);
            EXPECT_EQ(v.Caption(), "Heart rate monitor data");
            EXPECT_EQ(v.TabTexts(IDC_HRM_SAMPLES_TABS), (std::vector<CString>{"Heart rate", "Speed", "Altitude", "Alt/Dst"}));
            ASSERT_EQ(m.PointCount(), 4);
            EXPECT_FLOAT_EQ(m.Value(1, 4).value_or(-1), 123);
            EXPECT_EQ(m.Label(1), "00:00:00");
            EXPECT_EQ(m.Label(4), "00:00:15");
            EXPECT_EQ(m.GetSetting(148), 3);
            EXPECT_EQ(m.GetSetting(146), 110);
            EXPECT_EQ(m.GetSetting(150), 130);
            EXPECT_EQ(m.GetSetting(39), 14);
            EXPECT_EQ(m.GetSetting(38), 12);
            EXPECT_EQ(m.GetSetting(155), 1);
            EXPECT_TRUE(v.IsVisible(IDC_HRM_SAMPLES_ZONES));
        });
        s.Check(IDC_HRM_SAMPLES_ZONES, BST_UNCHECKED).Do([](AfxDialogView& v) { EXPECT_EQ(Model(v).GetSetting(148), 0); });
        s.Check(IDC_HRM_SAMPLES_ZONES).SelectTab(IDC_HRM_SAMPLES_TABS, 1).Do([](AfxDialogView& v) {
            const ChartModel& m = Model(v);
            // The first sample's distance over one interval, as every later step.
            for (int point = 1; point <= 4; ++point)
                EXPECT_NEAR(m.Value(1, point).value_or(-1), 7.2, 1e-3) << point;
            EXPECT_EQ(m.GetSetting(148), 0);
            EXPECT_FALSE(v.IsVisible(IDC_HRM_SAMPLES_ZONES));
        });
        s.SelectTab(IDC_HRM_SAMPLES_TABS, 3).Do([](AfxDialogView& v) {
            const ChartModel& m = Model(v);
            EXPECT_FLOAT_EQ(m.XValue(2).value_or(-1), 0.02f);
            EXPECT_FLOAT_EQ(m.Value(1, 2).value_or(-1), 210);
        });
        s.Check(IDC_HRM_SAMPLES_IGNORE_ZERO, BST_UNCHECKED).Do([](AfxDialogView& v) { EXPECT_EQ(Model(v).GetSetting(155), 0); });
    });
}

TEST_F(HrmSamplesViewTest, NoSpeedWithoutIntervalAZeroCurveOnZeroToOneAndLongRecordingsThinnedOut)
{
    VHrExtMonitorData still;
    Record(still, 3, 0, {VHrMonitorData::flagDistance}, [](VHrExtMonitorData& d, int i) { d.SetDistance(i, (float)i); });
    Show(still, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            const ChartModel& m = Model(v);
            EXPECT_EQ(v.TabTexts(IDC_HRM_SAMPLES_TABS), std::vector<CString>{"Heart rate"});
            // Every heart rate is 0: the axis runs from 0 to 1.
            EXPECT_EQ(m.YAxisMin(), 0);
            EXPECT_EQ(m.YAxisMax(), 1);
            EXPECT_EQ(m.GetSetting(148), 0);   // no zone
        });
    });

    // The graph counts its points in 16 bits: 40 000 samples are drawn from 32 767, the first
    // and the last among them.
    VHrExtMonitorData longRide;
    Record(longRide, 40000, 1, {}, [](VHrExtMonitorData& d, int i) { d.SetHeartRate(i, (WORD)(100 + i % 50)); });
    longRide.SetHeartRate(39999, 199);
    Show(longRide, [](AfxDialogScript& s) {
        s.Do([](AfxDialogView& v) {
            const ChartModel& m = Model(v);
            ASSERT_EQ(m.PointCount(), 32767);
            EXPECT_FLOAT_EQ(m.Value(1, 1).value_or(-1), 100);
            EXPECT_FLOAT_EQ(m.Value(1, 32767).value_or(-1), 199);
            EXPECT_EQ(m.Label(32767), "11:06:39");
            EXPECT_EQ(m.LabelStep(), 3276);
            EXPECT_EQ(m.YAxisMax(), 200);
        });
    });
}

}   // namespace
