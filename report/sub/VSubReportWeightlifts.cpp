/*
 * Writes one row per exercise line of a weightlifting entry. Run points at the entry's workout
 * list and reads two weight units: the one from the settings and the one the entry is stored in.
 * Inside WriteTable it walks the list, counts each row and has WriteRowCells ask CellOf for every
 * column id. CellOf formats one cell per catalogue id and converts the weight when the two units
 * differ.
 */
#include "report/sub/VSubReportWeightlifts.h"

#include "document/CKiroDoc.h"
#include "core/VFormat.h"
#include "core/VKiroObject.h"
#include "report/engine/VReportFactory.h"
#include "report/entry/EntryReportSupport.h"

IMPLEMENT_SERIAL(VSubReportWeightlifts, VColumnReport, 1)

namespace weightlifts_detail {

// The ids in the first field are the cases CellOf serves. The table ends with an all-zero row.
const VCatalogueColumn kCatalogue[] = {
    {162, "Training", nullptr, 12, 0x01},
    {102, "Set time", nullptr, 8, 0x01},
    {212, "Weight", nullptr, 6, 0x01},
    {308, "Sets", nullptr, 5, 0x01},
    {309, "Repetitions", "Reps.", 5, 0x01},
    {355, "# Counter", "#", 2, 0x01},
    {0, nullptr, nullptr, 0, 0},
};

const VReportTypeRegistration g_registration(VSubReportWeightlifts::kType, RUNTIME_CLASS(VSubReportWeightlifts),
                                             kCatalogue);

constexpr double kKilogramsPerPound = 0.45359236;
constexpr double kPoundsPerKilogram = 2.2046225;


} // namespace weightlifts_detail

namespace wld = weightlifts_detail;

VSubReportWeightlifts::VSubReportWeightlifts() : VSubreport(kType) {}

void VSubReportWeightlifts::Run(VReport& parent, const VEntryWeight& entry)
{
    RunInParent(parent, [&] {
        m_pWorkouts = &entry.GetWorkouts();
        m_nWeightUnit = m_setup.GetUnit(VSetup::UnitWeight);
        // The entry's unit is mapped to the settings' encoding (1 kilograms, 0 pounds), so CellOf
        // can compare the two directly.
        m_nEntryWeightUnit = entry.IsMetric(VSetup::UnitWeight) ? 1 : 0;
        WriteTable([&] {
            for (POSITION pos = m_pWorkouts->GetHeadPosition(); pos;) {
                // DYNAMIC_DOWNCAST gives null for an element that is not a VSingleWorkout, and the
                // whole run then fails with missingLine.
                const auto* line = DYNAMIC_DOWNCAST(VSingleWorkout, m_pWorkouts->GetNext(pos));
                if (!line)
                    throw VReportException(VReportException::codeMissingObject, missingLine);
                // The row is counted before its cells are written, so the counter cell shows a
                // count that includes this row.
                CountRow();
                WriteRowCells(codeUnknownColumn, [&](int id) { return CellOf(id, *line); });
            }
        });
    });
}

VSubreportCell VSubReportWeightlifts::CellOf(int id, const VSingleWorkout& line)
{
    switch (id) {
    case 102:
        return {FormatTime(line.GetTime(), FALSE, TRUE), codeTimeCell};
    case 162: {
        CKiroDoc& document = entry_report::KiroDocumentOf(*this, missingDocument);
        const VKiroObject* training = document.FindObject(ObjectTypeTraining, line.GetTypeId());
        // An unknown training type stops the run, unlike the blank cell of the user-value report.
        if (!training)
            throw VReportException(VReportException::codeMissingObject, missingTraining);
        return {training->GetName(), codeTrainingCell};
    }
    case 212: {
        double weight = line.GetWeight();
        if (m_nWeightUnit != m_nEntryWeightUnit)
            weight *= m_nWeightUnit ? wld::kKilogramsPerPound : wld::kPoundsPerKilogram;
        return {FormatNumber((float)weight, -1, FALSE), codeWeightCell};
    }
    case 308:
        return {FormatInt(line.GetSets()), codeSetsCell};
    case 309:
        return {FormatInt(line.GetReps()), codeRepetitionsCell};
    case 355:
        return {FormatInt(GetRowCount()), codeCounterCell};
    default:
        // An empty cell for any other id. For these, Run passes codeUnknownColumn to
        // WriteRowCells.
        return {};
    }
}
