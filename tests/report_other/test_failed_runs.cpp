// A run that fails half-way gives back every selection flag it borrowed: the marks of the records
// stay what the user chose.
#include "equipment/VTrail.h"
#include "log/VEvent.h"
#include "log/VFitness.h"
#include "log/VGeneralNote.h"
#include "report/entry/VAccountColumnReport.h"
#include "report/entry/VFitnessColumnReport.h"
#include "report/other/VBikeReport.h"
#include "report/other/VCheckpointReport.h"
#include "report/other/VEventReport.h"
#include "tests/report_other/object_report_test_support.h"

using namespace object_report_test;

namespace {

// A field or column id no report writes.
constexpr WORD kUnknownId = 999;

// Tests that a report run stopping on an unknown field or column restores the selection marks of
// the records it went over. FullReport adds field 300 and then kUnknownId, and ColumnReport adds
// column 23 and then kUnknownId, so each run fails after it has started. ExpectMarksKept marks one
// record and unmarks the other right before the run, then checks that both marks survive the
// failure.
class FailedRunTest : public ObjectReportTest {
protected:
    template <class List, class Record>
    Record& AddDated(List& list, Record* record, int day)
    {
        // Every record lands in June 2021 on the given day, at time 0.
        record->SetDateTime(VDateTime(VDate(day, 6, 2021), 0));
        list.Insert(record);
        return *record;
    }
    template <class Report>
    Report& FullReport()
    {
        Report& report = AddReport<Report>(kText);
        AddFields(report, {{300, "Name"}, {kUnknownId, "Unknown"}});
        return report;
    }
    template <class Report>
    Report& ColumnReport()
    {
        Report& report = AddReport<Report>(kText);
        report.AddColumn(new VColumn(23, "Date", 10));
        report.AddColumn(new VColumn(kUnknownId, "Unknown", 8));
        return report;
    }
    // The run fails with the code; the two records keep their marks (the first one unmarked).
    void ExpectMarksKept(VReport& report, VBase& unmarked, VBase& marked, int code)
    {
        unmarked.SetSelected(0);
        marked.SetSelected(1);
        // The error text has two spaces after "=", so the code is matched inside that exact text.
        EXPECT_NE(Fails(report).find("Error code =  " + std::to_string(code)), std::string::npos) << report.GetName();
        EXPECT_FALSE(unmarked.IsSelected()) << report.GetReportType();
        EXPECT_TRUE(marked.IsSelected()) << report.GetReportType();
    }
};

TEST_F(FailedRunTest, EveryReportGivesBackTheMarksItBorrowed)
{
    VBike& first = AddBike("Racer");
    VBike& second = AddBike("Tourer");
    ExpectMarksKept(FullReport<VBikeReport>(), first, second, VObjectReport::codeUnknownField);

    VTrail& trail = AddObject<VTrail>(m_doc.GetTrailList(), "Ridge", ObjectTypeTrail);
    trail.SetSport(VEntry::SportBiking);
    VTrail& other = AddObject<VTrail>(m_doc.GetTrailList(), "Shore", ObjectTypeTrail);
    VEntryBiking& ride = AddRide(3);
    ride.SetObjectId(ObjectTypeTrail, trail.GetID());
    auto* passing = new VTrailCheckPoint;
    passing->SetName("Gate");
    ride.GetCheckPoints().AddTail(passing);
    VEntryBiking& idle = AddRide(4);
    VCheckpointReport& checkpoints = FullReport<VCheckpointReport>();
    // The checkpoint report is checked twice: once with the trails' marks and once with the rides'
    // marks.
    ExpectMarksKept(checkpoints, other, trail, VObjectReport::codeUnknownField);
    ExpectMarksKept(checkpoints, idle, ride, VObjectReport::codeUnknownField);

    VEvent& past = AddDated(m_doc.GetEventList(), new VEvent, 1);
    VEvent& coming = AddDated(m_doc.GetEventList(), new VEvent, 2);
    ExpectMarksKept(FullReport<VEventReport>(), past, coming, VEventReport::codeUnknownField);
    VGeneralNote& old = AddDated(m_doc.GetGeneralNoteList(), new VGeneralNote, 1);
    VGeneralNote& recent = AddDated(m_doc.GetGeneralNoteList(), new VGeneralNote, 2);
    ExpectMarksKept(FullReport<VGeneralNoteReport>(), old, recent, VGeneralNoteReport::codeUnknownField);

    VFitness& light = AddDated(m_doc.GetFitnessList(), new VFitness, 1);
    VFitness& heavy = AddDated(m_doc.GetFitnessList(), new VFitness, 2);
    ExpectMarksKept(ColumnReport<VFitnessColumnReport>(), light, heavy, VFitnessColumnReport::codeUnknownColumn);
    // Accounts are added with Add and dated by hand instead of through AddDated.
    auto* cash = new VAccount;
    cash->SetDateTime(VDateTime(VDate(1, 6, 2021), 0));
    m_doc.GetAccountList().Add(cash);
    auto* card = new VAccount;
    card->SetDateTime(VDateTime(VDate(2, 6, 2021), 0));
    m_doc.GetAccountList().Add(card);
    ExpectMarksKept(ColumnReport<VAccountColumnReport>(), *cash, *card, VAccountColumnReport::codeUnknownColumn);
}

} // namespace
