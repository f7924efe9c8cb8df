// The period and maintenance sub-report templates in the database file: each class reads back
// with its own settings and to the same bytes; the fitness sub-report stores no date ranges.
#include "report/sub/VSubReportAccount.h"
#include "report/sub/VSubReportDiaryNotes.h"
#include "report/sub/VSubReportEntries.h"
#include "report/sub/VSubReportMaintenance.h"
#include "tests/report_sub/period_subreport_test_support.h"

using namespace period_subreport_test;

namespace {

// Adds nothing to PeriodSubreportTest; its tests use the base fixture's m_doc and AddTemplate.
class PeriodSubreportStorageTest : public PeriodSubreportTest {};

TEST_F(PeriodSubreportStorageTest, DatabaseWithATemplateOfEachClassRoundTrips)
{
    // Entries is the only template given four columns; every other one gets three, which the
    // reread loop checks as 3 + (subreport == &entries).
    VSubReportEntries& entries = AddTemplate<VSubReportEntries>({201, 162, 366, 370}, "Training");
    entries.SetSportMode(VEntry::SportRunning, VShortTrainingReport::modeNone);
    entries.SetSportGroup(VEntry::SportSkiing, 3);
    VSubReportAccount& account = AddTemplate<VSubReportAccount>({23, 209, 210}, "Account");
    account.GetClassIds().Add(4);
    // The from-date and to-date are set, but after reloading only the to-date and the all-dates
    // switch are checked.
    account.SetDateRange(VDate(1, 3, 2021), VDate(7, 3, 2021));
    account.SetAllDates(FALSE);
    VSubReportFitness& fitness = AddTemplate<VSubReportFitness>({23, 212, 601}, "Fitness");
    // A date range is added here so that its absence after reloading shows the fitness record
    // stores no date arrays.
    fitness.GetDateRanges().Add(VDate(1, 3, 2021), VDate(7, 3, 2021));
    VSubReportGeneralNotes& notes = AddTemplate<VSubReportGeneralNotes>({23, 304, 200}, "Notes");
    notes.GetRangeStarts().Add(VDate(1, 1, 2020));
    notes.GetRangeEnds().Add(VDate(31, 12, 2020));
    // Order matters: templates[7] is the weekly maintenance template, whose indent is set below
    // and checked after reloading.
    std::vector<VReport*> templates{
        &entries,
        &account,
        &fitness,
        &notes,
        &AddTemplate<VSubReportWeeklyEvents>({23, 274, 273}, "Events"),
        &AddTemplate<VSubReportMaintenances>({310, 140, 23}, "Since"),
        &AddTemplate<VSubReportMaintEntries>({23, 205, 271}, "Entries"),
        &AddTemplate<VSubReportWeeklyMaintenance>({23, 310, 355}, "Maintenance"),
    };
    // A non-default indent of 6, so the placement's indent must be written and read, not just
    // rebuilt from defaults.
    templates[7]->GetSubdata()->SetIndent(6);
    auto* report = new EntryReport({VReport::flagHtml}, "Weekly");
    for (VReport* subreport : templates)
        report->SubreportField(1000, *subreport);
    VReportList& list = m_doc.GetReportTemplateList();
    list.Insert(report);
    // Eight templates, each referenced by one field of the report, give a count of 8.
    EXPECT_EQ(list.RecountSubreportRefs(), 8);

    // The document is saved to memory and loaded into a fresh document, so every value checked
    // below comes only from the saved bytes.
    const std::vector<BYTE> saved = doc_test::SaveToBytes(m_doc);
    CKiroDoc reread;
    doc_test::LoadFromBytes(reread, saved);
    VReportList& rereadList = reread.GetReportTemplateList();
    for (VReport* subreport : templates) {
        // FindReportById returns a const pointer; GetSubdata is called on it through the cast.
        auto* loaded = const_cast<VReport*>(rereadList.FindReportById(subreport->GetID()));
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->GetRuntimeClass(), subreport->GetRuntimeClass());
        EXPECT_EQ(loaded->GetReportType(), subreport->GetReportType());
        // For entries the bool adds 1, giving 4; for the others it adds 0, giving 3.
        EXPECT_EQ(loaded->GetColumnCount(), 3 + (subreport == &entries)) << loaded->GetName().GetString();
        EXPECT_EQ(loaded->GetSubdata()->GetLeadingText(), subreport->GetSubdata()->GetLeadingText());
    }
    // Saving the reread document must give byte for byte what was loaded, so nothing is lost or
    // reordered on either pass.
    EXPECT_EQ(doc_test::SaveToBytes(reread), saved);

    // A reference dynamic_cast throws std::bad_cast if the reloaded template is of another class,
    // which fails the test.
    const auto& loadedEntries = dynamic_cast<const VSubReportEntries&>(*rereadList.FindReportById(entries.GetID()));
    EXPECT_EQ(loadedEntries.GetSportMode(VEntry::SportRunning), VShortTrainingReport::modeNone);
    EXPECT_EQ(loadedEntries.GetSportGroup(VEntry::SportSkiing), 3);
    const auto& loadedAccount = dynamic_cast<const VSubReportAccount&>(*rereadList.FindReportById(account.GetID()));
    ASSERT_EQ(loadedAccount.GetClassIds().GetSize(), 1);
    EXPECT_EQ(loadedAccount.GetClassIds()[0], 4);
    EXPECT_EQ(loadedAccount.GetToDate(), VDate(7, 3, 2021));
    EXPECT_FALSE(loadedAccount.IsAllDates());
    const auto& loadedFitness = dynamic_cast<const VSubReportFitness&>(*rereadList.FindReportById(fitness.GetID()));
    EXPECT_TRUE(loadedFitness.GetDateRanges().IsEmpty()) << "no date arrays in its record";
    auto& loadedNotes = dynamic_cast<VSubReportGeneralNotes&>(*rereadList.FindReportById(notes.GetID()));
    ASSERT_EQ(loadedNotes.GetRangeEnds().GetSize(), 1);
    EXPECT_EQ(loadedNotes.GetRangeEnds()[0], VDate(31, 12, 2020));
    // The indent of 6 set before saving must survive the round trip.
    EXPECT_EQ(const_cast<VReport*>(rereadList.FindReportById(templates[7]->GetID()))->GetSubdata()->GetIndent(), 6);
}

// Both the copy constructor and CopyFrom must carry the class's own range arrays and its
// placement.
TEST_F(PeriodSubreportStorageTest, CopiesKeepTheSettingsOfTheirClass)
{
    VSubReportGeneralNotes notes;
    notes.GetRangeStarts().Add(VDate(1, 1, 2020));
    notes.GetRangeEnds().Add(VDate(2, 1, 2020));
    notes.GetSubdata()->SetLeadingText("Notes");
    VSubReportGeneralNotes copy(notes);
    EXPECT_EQ(copy.GetRangeStarts().GetSize(), 1);
    VSubReportGeneralNotes other;
    other.CopyFrom(notes);
    EXPECT_EQ(other.GetRangeEnds().GetSize(), 1);
    // The leading text set through GetSubdata reads back through GetPlacement on the copy.
    EXPECT_EQ(other.GetPlacement().GetLeadingText(), "Notes");
    EXPECT_EQ(other.GetReportType(), VSubReportGeneralNotes::kType);

    // Each of the eight type numbers must make the factory create a report of that type and find a
    // column catalogue for it.
    for (int type : {510, 523, 513, 511, 525, 504, 524, 512}) {
        std::unique_ptr<VReport> created(VReportFactory::CreateReport(type));
        ASSERT_NE(created, nullptr) << type;
        EXPECT_EQ(created->GetReportType(), type);
        EXPECT_NE(VReportFactory::GetColumnCatalogue(type), nullptr) << type;
    }
}

} // namespace
