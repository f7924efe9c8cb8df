/*
 * Fills the training-entries sub-report inside a parent report. RunForPeriod and RunForTrail each
 * hand RunEntries a collection step, which gathers matching entries of the document into m_merged
 * and feeds each one into m_statistics. RunEntries then writes the entry table, or a no-entries
 * line when nothing was gathered. The base short training report writes its own cells first, and
 * WriteEntryCell adds this sub-report's columns. The difference and percent columns compare each
 * entry with the averages in m_statistics, so the collection has to finish before the table is
 * written, and RunEntries keeps that order.
 */
#include "report/sub/VSubReportEntries.h"

#include "document/CKiroDoc.h"
#include "core/VFormat.h"
#include "core/VKiroObject.h"
#include "log/VEntryWeight.h"
#include "report/engine/VReportFactory.h"
#include "report/entry/EntryReportSupport.h"
#include "report/sub/VPeriodSubreport.h"
#include "report/sub/VSubReportEntryColumns.h"

IMPLEMENT_SERIAL(VSubReportEntries, VShortTrainingReport, 1)

namespace entries_subreport_detail {

// Registers type 510 with the factory; its columns come from the catalogue shared by the entry
// sub-reports.
const VReportTypeRegistration g_registration(VSubReportEntries::kType, RUNTIME_CLASS(VSubReportEntries),
                                             kEntrySubreportCatalogue);

// Ids of catalogue columns that WriteEntryCell fills itself once the base has refused them; for
// any other id it answers FALSE.
enum Column : int {
    idTraining = 162,
    idObject = 271,
    idExerciseDiff = 366,
    idExercisePercent = 367,
    idTotalDiff = 368,
    idTotalPercent = 369,
    idDistancePercent = 370,
};

// Cell text used when no training, object or average is there to show.
const CString kNotAvailable = "n/a";

} // namespace entries_subreport_detail

namespace esd = entries_subreport_detail;

VSubReportEntries::VSubReportEntries() : VSubreport(kType) {}

void VSubReportEntries::RunForPeriod(VReport& parent, const VDate& start)
{
    // Sport type 0 makes RunEntries leave the sport index alone, as a period spans all sports.
    RunEntries(parent, 0, [&] { return CollectPeriod(start); });
}

void VSubReportEntries::RunForTrail(VReport& parent, int sportType, WORD trailId, BOOL selectedOnly)
{
    RunEntries(parent, sportType, [&] { return CollectTrail(sportType, trailId, selectedOnly); });
}

template <class Collect>
void VSubReportEntries::RunEntries(VReport& parent, int sportType, Collect&& collect)
{
    RunInParent(parent, [&] {
        // No file of its own is opened, so the attach takes the place of the opening: the units
        // of the parent's settings, fresh running totals in them.
        TakeUnitsFromSettings();
        m_fReference = kNoReference;
        m_bJoin = 0;
        ResetSummary(m_runningTotals);
        m_runningTotals.EnableStatistics(FALSE);
        // The list only borrows the document's entries, and a failed run leaves none behind.
        m_merged.RemoveAll();
        entry_report::XListEmptier merged(m_merged, entry_report::XListEmptier::sharedEntries);
        // With nothing collected, the no-entries line is written only when the placement has
        // leading text; otherwise the run writes nothing at all.
        if (collect() <= 0) {
            if (!GetPlacement().GetLeadingText().IsEmpty())
                WriteNoEntries("training", TRUE);
            return;
        }
        SetTotalsShown(FALSE);
        // Only a trail run names a sport, and the table then uses that sport's index.
        if (sportType != 0)
            SetSportIndex(sportType);
        WriteEntryTable();
    });
}

// The walk calls take for each entry it accepts. Each accepted entry goes into the statistics and
// into a temporary one-sport list, which is then appended to m_merged. The return is the count
// from this one list; for example, 3 biking and 2 running entries give calls returning 3 and 2,
// and CollectPeriod answers 5.
template <class Walk>
int VSubReportEntries::TakeEntries(VEntryList& entries, Walk&& walk)
{
    // Sharing the entries through a list of one sport keeps their ids: the merged list holds
    // entries of several sports, whose ids repeat across the sports.
    VEntryList taken;
    // The temporary list is emptied on return, after m_merged has received its entries.
    entry_report::XListEmptier emptier(taken, entry_report::XListEmptier::sharedEntries);
    walk([&](VEntry& entry) {
        m_statistics.Add(entry);
        taken.Insert(&entry);
    });
    m_merged.AddFromList(&taken, FALSE);
    return (int)taken.GetCount();
}

int VSubReportEntries::CollectPeriod(const VDate& start)
{
    CKiroDoc& document = entry_report::KiroDocumentOf(*this, missingPeriodDocument);
    // The statistics are reset once before the sport loop, so the averages span the entries of
    // every sport in the period.
    ResetSummary(m_statistics);
    m_statistics.EnableStatistics(TRUE);
    // The period's end comes from the parent's type, with wrongParent as the failure id.
    const VDate end = period_subreport::PeriodEnd(GetParentType(), start, wrongParent);
    int count = 0;
    for (int sport = VEntry::SportBiking; sport <= kSports; ++sport) {
        VEntryList* entries = document.GetEntryList(sport);
        // Sports without a list, or with an empty one, add nothing.
        if (!entries || entries->IsEmpty())
            continue;
        count += TakeEntries(*entries, [&](auto&& take) {
            // Walks from the position found for the start date at midnight. The break at the first
            // entry after the end relies on the list being in date order.
            for (POSITION pos = entries->FindPositionByDate(VDateTime(start, 0), TRUE); pos;) {
                VEntry& entry = *static_cast<VEntry*>(entries->GetNext(pos));
                if (entry.GetDateTime().IsAfter(end))
                    break;
                take(entry);
            }
        });
    }
    return count;
}

int VSubReportEntries::CollectTrail(int sportType, WORD trailId, BOOL selectedOnly)
{
    CKiroDoc& document = entry_report::KiroDocumentOf(*this, missingTrailDocument);
    VEntryList* entries = document.GetEntryList(sportType);
    // Unlike a period run, a sport without entries answers 0 before the statistics are reset.
    if (!entries || entries->IsEmpty())
        return 0;
    ResetSummary(m_statistics);
    m_statistics.EnableStatistics(TRUE);
    return TakeEntries(*entries, [&](auto&& take) {
        for (POSITION pos = entries->GetHeadPosition(); pos;) {
            VEntry& entry = *static_cast<VEntry*>(entries->GetNext(pos));
            // Every entry of the list is checked. For example, with selectedOnly set, an
            // unselected entry on the trail is skipped, and so is a selected entry on another
            // trail.
            if ((selectedOnly && !entry.IsSelected()) || entry.GetObjectId(ObjectTypeTrail) != trailId)
                continue;
            take(entry);
        }
    });
}

void VSubReportEntries::WriteEntryTable()
{
    VShortTrainingReport::WriteEntryTable();
    // In HTML output a paragraph break follows the table.
    if (IsHtmlOutput())
        Write("<P>\n");
}

int VSubReportEntries::WriteEntryCell(VEntry& entry, int index)
{
    // Columns the base writes are done; only the ids it refuses reach the switch.
    if (VShortTrainingReport::WriteEntryCell(entry, index))
        return TRUE;
    // Called only for its check, with missingCellDocument as the failure id; the document it
    // returns is not kept.
    entry_report::KiroDocumentOf(*this, missingCellDocument);
    const VColumn& column = ColumnForCell(index, missingColumn);
    CString text;
    int code;
    switch (column.GetId()) {
    case esd::idTraining:
        code = codeTrainingCell;
        text = TrainingText(entry);
        break;
    case esd::idObject:
        code = codeObjectCell;
        text = ObjectText(entry);
        break;
    case esd::idExerciseDiff:
        code = codeExerciseDiffCell;
        text = DifferenceText(entry.GetExerciseTime(), VEntrySummary::statExerciseTime);
        break;
    case esd::idExercisePercent:
        code = codeExercisePercentCell;
        text = PercentText(entry.GetExerciseTime(), VEntrySummary::statExerciseTime);
        break;
    case esd::idTotalDiff:
        code = codeTotalDiffCell;
        text = DifferenceText(entry.GetTotalTime(), VEntrySummary::statTotalTime);
        break;
    case esd::idTotalPercent:
        code = codeTotalPercentCell;
        text = PercentText(entry.GetTotalTime(), VEntrySummary::statTotalTime);
        break;
    case esd::idDistancePercent:
        code = codeDistancePercentCell;
        // In the units the statistics keep the average in.
        text = PercentText(entry.GetDistance(m_nDistanceUnit), VEntrySummary::statDistance);
        break;
    default:
        return FALSE;
    }
    // A refused cell throws the code of its column, with the column index as the extra value.
    if (!WriteCell(column, text))
        throw VReportException(code, index);
    return TRUE;
}

CString VSubReportEntries::TrainingText(VEntry& entry) const
{
    // A weight entry shows its number of workouts, e.g. "3 workouts". A weight-sport entry that is
    // not a VEntryWeight stops the report with notAWeightEntry.
    if (entry.GetSportType() == VEntry::SportWeight) {
        auto* weight = dynamic_cast<VEntryWeight*>(&entry);
        if (!weight)
            throw VReportException(VReportException::codeMissingObject, notAWeightEntry);
        CString text;
        text.Format("%d workouts", (int)weight->GetWorkouts().GetCount());
        return text;
    }
    const WORD id = entry.GetObjectId(ObjectTypeTraining);
    // Id 0 is not looked up; it and an id with no object both show "n/a".
    const VKiroObject* training = id != 0 ? GetDocument()->FindObject(ObjectTypeTraining, id) : nullptr;
    return training ? training->GetName() : esd::kNotAvailable;
}

CString VSubReportEntries::ObjectText(VEntry& entry) const
{
    int kind;
    // Biking maps to bikes, running to shoes and skiing to skis; any other sport has no object
    // column text.
    switch (entry.GetSportType()) {
    case VEntry::SportBiking: kind = ObjectTypeBike; break;
    case VEntry::SportRunning: kind = ObjectTypeShoe; break;
    case VEntry::SportSkiing: kind = ObjectTypeSki; break;
    default: return esd::kNotAvailable;
    }
    const VKiroObject* object = GetDocument()->FindObject(kind, entry.GetObjectId(kind));
    return object ? object->GetName() : esd::kNotAvailable;
}

CString VSubReportEntries::DifferenceText(float value, int statistic) const
{
    const float difference = value - m_statistics.GetStatistic(statistic, VEntrySummary::kindAverage);
    // Only a positive difference gets a '+'. For example, a value of 50 against an average of 40
    // gives '+' followed by the formatted 10; a value of 30 gives the formatted -10 with no '+'.
    CString text = difference > 0 ? "+" : "";
    return text + FormatTime(difference, FALSE, TRUE);
}

CString VSubReportEntries::PercentText(float value, int statistic) const
{
    // Entries without the value leave no average to compare with.
    const float average = m_statistics.GetStatistic(statistic, VEntrySummary::kindAverage);
    if (average == 0)
        return esd::kNotAvailable;
    CString text;
    // The difference relative to the average: with an average of 40 and a value of 50, 100 / 40 *
    // 10 = 25, written "25 %"; a value of 30 gives -25.
    text.Format("%s %%", (LPCTSTR)FormatNumber(100 / average * (value - average), -1, FALSE));
    return text;
}
