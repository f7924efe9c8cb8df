// The trail section sub-report inside a full report: the sections of a composed trail walked in
// order and direction, junctions written twice, unknown sections passed over, the climb of every
// rise, and the units of the settings.
#include "tests/report_sub/trail_file_test_support.h"

using namespace trail_file_test;

namespace {

class TrailSectionSubreportTest : public TrailFileTest {
protected:
    // A section of points {km, metres} in the document's list; returns its id.
    WORD AddSection(const CString& name, std::initializer_list<std::pair<float, float>> points)
    {
        auto* section = new VTrailSection;
        section->SetName(name);
        for (const auto& [km, metres] : points)
            section->GetPoints().Add(VTrailPoint(km, metres));
        return m_doc.GetTrailSectionList().Insert(section);
    }
    VSubReportTrailSection& AddProfileTemplate()
    {
        return AddTemplate<VSubReportTrailSection>({355, 140, 317, 148, 321, 153, 326});
    }
    std::vector<std::string> Rows(const VReport& subreport, const VTrailTopography& topography)
    {
        const std::vector<std::string> lines = RunField(1015, subreport, Pass{nullptr, nullptr, nullptr, &topography});
        EXPECT_GE(lines.size(), 5u);
        return lines.size() < 5 ? lines : std::vector<std::string>(lines.begin() + 3, lines.end() - 1);
    }
};

TEST_F(TrailSectionSubreportTest, ComposedTrailInTextAndHtml)
{
    // Down and up again within the first section: both rises count.
    const WORD first = AddSection("Valley", {{0, 100}, {1, 130}, {2, 110}, {2.5f, 125}});
    const WORD second = AddSection("Ridge", {{0, 125}, {1.5f, 140}});
    const WORD third = AddSection("Descent", {{0, 150}, {1, 160}, {2, 140}});
    VTrailTopography topography;
    topography.AddSection(first, 1, -1);
    topography.AddSection(999, 1, -1);   // not in the document
    topography.AddSection(second, 1, -1);
    topography.AddSection(third, 0, -1);
    VSubReportTrailSection& profile = AddProfileTemplate();
    profile.GetSubdata()->SetLeadingText("Profile");
    PassReport report(VSubReportCheckpoints::kTrailReportType, {VReport::flagAppend}, "Trails");
    report.Field(VFullReport::idStaticText, "Composed trail");
    report.SubreportField(1015, profile);
    report.passes = {Pass{nullptr, nullptr, nullptr, &topography}};
    ExpectFiles(report, "sub_trail_sections");
}

TEST_F(TrailSectionSubreportTest, BackwardSectionCountsOnFromTheTrailWalked)
{
    const WORD flat = AddSection("Flat", {{0, 10}, {3, 10}});
    const WORD back = AddSection("Back", {{0, 40}, {1, 30}, {2, 20}});
    VTrailTopography topography;
    topography.AddSection(flat, 1, -1);
    topography.AddSection(back, 0, -1);
    VSubReportTrailSection& profile = AddTemplate<VSubReportTrailSection>({140, 148, 153, 317});
    // Its points 2, 1 and 0 at 3, 4 and 5 km; the first row has no step. A section's climb
    // starts from its own first point: the step at the junction is no rise walked.
    EXPECT_EQ(Rows(profile, topography), (std::vector<std::string>{"    0.00     10.0     0.0       --",
                                                                   "    3.00     10.0     0.0       3.00",
                                                                   "    3.00     20.0     0.0       0.00",
                                                                   "    4.00     30.0     10.0      1.00",
                                                                   "    5.00     40.0     20.0      1.00"}));
}

TEST_F(TrailSectionSubreportTest, SettingsUnitsConvertAndKeepTheGrade)
{
    const WORD metric = AddSection("Metric", {{0, 100}, {2, 160}});
    auto* imperial = new VTrailSection;
    imperial->SetName("Imperial");
    imperial->SetDistanceUnit(FALSE);
    imperial->SetAltitudeUnit(FALSE);
    imperial->GetPoints().Add(VTrailPoint(0, 100));
    imperial->GetPoints().Add(VTrailPoint(1, 400));
    const WORD feet = m_doc.GetTrailSectionList().Insert(imperial);
    VTrailTopography topography;
    topography.AddSection(metric, 1, -1);
    topography.AddSection(feet, 1, -1);
    VSubReportTrailSection& profile = AddTemplate<VSubReportTrailSection>({140, 148, 326});
    // 60 m over 2 km is a 3 % grade; 300 ft over a mile 5.7 %.
    EXPECT_EQ(Rows(profile, topography), (std::vector<std::string>{"    0.00     100.0    n/a",
                                                                   "    2.00     160.0    3.0 %",
                                                                   "    2.00     30.5     n/a",
                                                                   "    3.61     121.9    5.7 %"}));
    m_doc.GetSetup().SetUnit(VSetup::UnitDistance, 0);
    m_doc.GetSetup().SetUnit(VSetup::UnitHeight, 0);
    EXPECT_EQ(Rows(profile, topography), (std::vector<std::string>{"    0.00     328.1    n/a",
                                                                   "    1.24     524.9    3.0 %",
                                                                   "    1.24     100.0    n/a",
                                                                   "    2.24     400.0    5.7 %"}));
}

TEST_F(TrailSectionSubreportTest, WithoutSectionsNothingButTheLeadingText)
{
    VSubReportTrailSection& profile = AddProfileTemplate();
    profile.GetSubdata()->SetLeadingText("Profile");
    VTrailTopography empty;
    EXPECT_EQ(RunField(1015, profile, Pass{nullptr, nullptr, nullptr, &empty}),
              (std::vector<std::string>{"Profile", ""}));
    // Sections the document does not hold leave the frame of an empty table.
    VTrailTopography unknown;
    unknown.AddSection(999, 1, -1);
    const std::vector<std::string> frame = RunField(1015, profile, Pass{nullptr, nullptr, nullptr, &unknown});
    ASSERT_EQ(frame.size(), 4u);
    EXPECT_EQ(frame[0], "Profile");
    EXPECT_EQ(frame[3].find_first_not_of(' '), frame[3].find('='));
}

} // namespace
