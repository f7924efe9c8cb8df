/*
 * Writes the fitness column report and the shared body used by its sub-report. Run binds the
 * document's fitness and select lists and the unit settings, opens the output, then runs three
 * steps inside a kept-selection scope. SelectRecords marks the records, CollectStatistics averages
 * the marked ones, and WriteBody writes a row per marked record. Value columns 211-228 and
 * difference columns 600-617 both index kValues by their offset, and ValueText turns the record
 * and the averages into cell text. The sub-report type shares the body and does not store date
 * ranges.
 */
#include "report/entry/VFitnessColumnReport.h"

#include "document/CKiroDoc.h"
#include "core/VFormat.h"
#include "report/engine/VEntryColumnReport.h"
#include "report/engine/VReportFactory.h"
#include "report/engine/report_scope.h"

// Serial with schema 1, so archives can create the report.
IMPLEMENT_SERIAL(VFitnessColumnReport, VColumnReport, 1)

namespace fitness_report_detail {

// The catalogue ends with an all-zero row. Ids 211-228 and 600-617 are ValueText's value and
// difference columns; 205, 200 and 355 are the time, notes and counter columns.
const VCatalogueColumn kColumns[] = {
    {23, "Short date", "Date", 10, 0x01},
    {24, "Long date", "Date", 18, 0x01},
    {25, "Week number", "Week", 4, 0x01},
    {29, "Weekday", "Day", 9, 0x01},
    {205, "Time", nullptr, 8, 0x01},
    {211, "Resting rate", "Rest", 5, 0x01},
    {212, "Body weight", "Weight", 6, 0x01},
    {213, "Chest size", "Chest", 6, 0x01},
    {214, "Waist size", "Waist", 6, 0x01},
    {215, "Hip size", "Hip", 6, 0x01},
    {216, "Arm size, left", "L.arm", 6, 0x01},
    {217, "Arm size, right", "R.arm", 6, 0x01},
    {218, "Thigh size, left", "L.thigh", 7, 0x01},
    {219, "Thigh size, right", "R.thigh", 7, 0x01},
    {220, "Calf size, left", "L.calf", 6, 0x01},
    {221, "Calf size, right", "R.calf", 6, 0x01},
    {222, "AT", nullptr, 4, 0x01},
    {223, "Max VO2", "VO2", 5, 0x01},
    {224, "% body fat", "Fat", 5, 0x01},
    {225, "Diastolic", "Dia.", 4, 0x01},
    {226, "Systolic", "Sys.", 4, 0x01},
    {227, "Total cholesterol", "Chol.", 5, 0x01},
    {228, "HDL level", "HDL", 5, 0x01},
    {600, "d. Resting rate", "d.Rest", 6, 0x01},
    {601, "d. Body weight", "d.Weight", 8, 0x01},
    {602, "d. Chest size", "d.Chest", 7, 0x01},
    {603, "d. Waist size", "d.Waist", 7, 0x01},
    {604, "d. Hip size", "d.Hip", 7, 0x01},
    {605, "d. Arm size, left", "d.L.arm", 7, 0x01},
    {606, "d. Arm size, right", "d.R.arm", 7, 0x01},
    {607, "d. Thigh size, left", "d.L.thigh", 9, 0x01},
    {608, "d. Thigh size, right", "d.R.thigh", 9, 0x01},
    {609, "d. Calf size, left", "d.L.calf", 8, 0x01},
    {610, "d. Calf size, right", "d.R.calf", 8, 0x01},
    {611, "d. AT", nullptr, 5, 0x01},
    {612, "d. Max VO2", "d.VO2", 6, 0x01},
    {613, "d. % body fat", "d.Fat", 6, 0x01},
    {614, "d. Diastolic", "d.Dia.", 6, 0x01},
    {615, "d. Systolic", "d.Sys.", 6, 0x01},
    {616, "d. Total cholesterol", "d.Chol.", 7, 0x01},
    {617, "d. HDL level", "d.HDL", 6, 0x01},
    {200, "Description", nullptr, 24, 0x01},
    {355, "# Counter", "#", 4, 0x01},
    {0, nullptr, nullptr, 0, 0},
};

// Registers the report type together with its class and its column catalogue.
const VReportTypeRegistration g_registration(VFitnessColumnReport::kType, RUNTIME_CLASS(VFitnessColumnReport),
                                             kColumns);

// What a value column shows, in the order of the columns 211-228.
enum Kind : int { kindCount, kindWeight, kindSize, kindDecimal };
// Says which statistic a column reads and how its value is taken and formatted.
struct XValue {
    int statistic;
    Kind kind;
    int size;   // the body size of kindSize
};
// Indexed by column id minus 211 or minus 600, so 214 and 603 both land on entry 3, the waist.
const XValue kValues[] = {
    {VFitnessStatistics::StatRestingRate, kindCount, 0},
    {VFitnessStatistics::StatWeight, kindWeight, 0},
    {VFitnessStatistics::StatChest, kindSize, VFitness::SizeChest},
    {VFitnessStatistics::StatWaist, kindSize, VFitness::SizeWaist},
    {VFitnessStatistics::StatHip, kindSize, VFitness::SizeHip},
    {VFitnessStatistics::StatLeftArm, kindSize, VFitness::SizeLeftArm},
    {VFitnessStatistics::StatRightArm, kindSize, VFitness::SizeRightArm},
    {VFitnessStatistics::StatLeftThigh, kindSize, VFitness::SizeLeftThigh},
    {VFitnessStatistics::StatRightThigh, kindSize, VFitness::SizeRightThigh},
    {VFitnessStatistics::StatLeftCalf, kindSize, VFitness::SizeLeftCalf},
    {VFitnessStatistics::StatRightCalf, kindSize, VFitness::SizeRightCalf},
    {VFitnessStatistics::StatAnaerobicThreshold, kindCount, 0},
    {VFitnessStatistics::StatVO2Max, kindDecimal, 0},
    {VFitnessStatistics::StatBodyFat, kindDecimal, 0},
    {VFitnessStatistics::StatDiastolic, kindCount, 0},
    {VFitnessStatistics::StatSystolic, kindCount, 0},
    {VFitnessStatistics::StatCholesterol, kindDecimal, 0},
    {VFitnessStatistics::StatHDLLevel, kindDecimal, 0},
};
// Keeps the table at 228 - 211 + 1 = 18 entries, one per value column.
static_assert(std::size(kValues) == VFitnessColumnReport::idLastValue - VFitnessColumnReport::idFirstValue + 1);

} // namespace fitness_report_detail

namespace fcd = fitness_report_detail;

// The sub-report's type, 513, is distinct from this one, and code checks m_nType to tell them
// apart.
VFitnessColumnReport::VFitnessColumnReport() { m_nType = kType; }

VFitnessColumnReport::VFitnessColumnReport(const VFitnessColumnReport& other) : VColumnReport(other)
{
    // The run state is rebuilt by each run, so only the stored ranges need copying.
    m_ranges.Copy(other.m_ranges);
}

void VFitnessColumnReport::CopyFrom(const VReport& other)
{
    VColumnReport::CopyFrom(other);
    // Ranges are copied only from another fitness report, and never from itself.
    if (const auto* fitness = dynamic_cast<const VFitnessColumnReport*>(&other); fitness && fitness != this)
        m_ranges.Copy(fitness->m_ranges);
}

void VFitnessColumnReport::Serialize(CArchive& ar)
{
    VColumnReport::Serialize(ar);
    // The sub-report stores no ranges, so loading must skip them as well.
    if (m_nType != kSubreportType)
        m_ranges.Serialize(ar);
}

// ---- the run

BOOL VFitnessColumnReport::Run(LPCTSTR fileName)
{
    if (GetColumnCount() < 1 || !m_pDocument)
        throw VReportException(codeNoColumns, 0);
    auto* document = dynamic_cast<CKiroDoc*>(m_pDocument);
    if (!document)
        throw VReportException(VReportException::codeMissingObject, missingDocument);
    BindList(*document);
    if (!VColumnReport::Run(fileName))
        return FALSE;
    {
        VKeptSelection kept(*m_pRecords);
        // The order is fixed: statistics count only marked records, and the difference cells need
        // those averages.
        SelectRecords();
        CollectStatistics();
        WriteBody();
    }
    Close(FALSE);
    return TRUE;
}

void VFitnessColumnReport::BindList(CKiroDoc& document)
{
    m_pRecords = &document.GetFitnessList();
    m_pGroups = &document.GetSelectDataList();
    // Any non-zero unit setting is stored as 1; both values go to the statistics and to ValueText.
    m_bMetricWeight = m_setup.GetUnit(VSetup::UnitWeight) ? 1 : 0;
    m_bMetricWidth = m_setup.GetUnit(VSetup::UnitWidth) ? 1 : 0;
    m_b24Hours = m_setup.IsOption(VSetup::Opt24HourClock);
}

void VFitnessColumnReport::SelectRecords()
{
    if (!m_pGroups)
        throw VReportException(VReportException::codeMissingObject, missingSelectDocument);
    // The sub-report reports on its parent's records, never on a group.
    VSelectGroup* group = m_nType == kType && GetSelectGroup() != 0 ? m_pGroups->GetByID(GetSelectGroup()) : nullptr;
    m_ranges.SelectRecords<VFitness>(*m_pRecords, group, notAFitnessRecord);
}

void VFitnessColumnReport::CollectStatistics()
{
    // Resets the totals of a previous run. The units are set before any record is added, so the
    // averages are in the report's units.
    m_statistics = VFitnessStatistics();
    m_statistics.ConvertUnits(m_bMetricWeight, m_bMetricWidth);
    for (POSITION pos = m_pRecords->GetHeadPosition(); pos;) {
        const VFitness& record = *VFitnessList::FitnessAt(m_pRecords->GetNext(pos));
        if (record.IsSelected())
            m_statistics.AddRecord(record);
    }
}

void VFitnessColumnReport::WriteBody()
{
    {
        // m_bRepeatHeadings is 1 only while the rows are written.
        VReportScopedValue<int> rows(m_bRepeatHeadings, 1);
        WriteHeadings(nullptr);
        const BOOL ascending = IsFlagSet(flagAscending);
        // Ascending walks the list from its head; otherwise it walks from the tail.
        for (POSITION pos = ascending ? m_pRecords->GetHeadPosition() : m_pRecords->GetTailPosition(); pos;) {
            auto* record = dynamic_cast<VFitness*>(ascending ? m_pRecords->GetNext(pos) : m_pRecords->GetPrev(pos));
            // Any list element that is not a fitness record ends the run.
            if (!record)
                throw VReportException(VReportException::codeMissingObject, notAFitnessRecordAtWrite);
            if (record->IsSelected())
                WriteRow(*record);
        }
    }
    if (IsHtmlOutput())
        Write("</TABLE>\n");
    // Passes TRUE for this report and FALSE for the sub-report.
    const BOOL report = m_nType == kType;
    WriteSeparatorLine('=', report, TRUE);
}

void VFitnessColumnReport::WriteRow(VFitness& record)
{
    if (IsHtmlOutput())
        Write("<TR>");
    for (int i = 0; i < GetColumnCount(); ++i) {
        const VColumn* column = GetColumn(i);
        if (!column)
            throw VReportException(VReportException::codeMissingObject, notAColumn, i);
        // Date columns are written by WriteDateCell and skip the rest of the loop.
        if (WriteDateCell(record.GetDateTime(), i))
            continue;
        const WORD id = column->GetId();
        CString text;
        int code;
        if (id == idTime) {
            code = codeTimeCell;
            text = VEntryColumnReport::ClockText(record.GetDateTime().GetTime(), m_b24Hours);
        } else if (id == idNotes) {
            code = codeNotesCell;
            text = record.GetNotes();
        } else if (id == idCounter) {
            code = codeCounterCell;
            // The counter numbers the rows of this run as they are written.
            CountRow();
            text = FormatInt(GetRowCount());
        } else if (!ValueText(record, id, text, code)) {
            // An id that matches no column kind fails, with the id attached.
            throw VReportException(codeUnknownColumn, id);
        }
        if (!WriteCell(*column, text))
            throw VReportException(code, id);
    }
    if (IsHtmlOutput())
        Write("</TR>");
    NewLine(1);
}

BOOL VFitnessColumnReport::ValueText(const VFitness& record, WORD id, CString& text, int& code) const
{
    const BOOL difference = id >= idFirstDifference && id <= idLastDifference;
    if (!difference && (id < idFirstValue || id > idLastValue))
        return FALSE;
    const int place = id - (difference ? idFirstDifference : idFirstValue);
    const fcd::XValue& value = fcd::kValues[place];
    // Id 214 gives place 3 and code 15302 + 6 = 15308; its difference, id 603, gives 15309.
    code = codeFirstValueCell + 2 * place + (difference ? 1 : 0);
    // Weight and sizes in the report's units, as the statistics hold them.
    float number;
    // Weight and sizes are read in the report's units; all other values are read by statistic.
    switch (value.kind) {
    case fcd::kindWeight:
        number = record.GetWeight(m_bMetricWeight);
        break;
    case fcd::kindSize:
        number = record.GetSize(value.size, m_bMetricWidth);
        break;
    default:
        switch (value.statistic) {
        case VFitnessStatistics::StatRestingRate: number = record.GetRestingRate(); break;
        case VFitnessStatistics::StatAnaerobicThreshold: number = record.GetAnaerobicThreshold(); break;
        case VFitnessStatistics::StatDiastolic: number = record.GetDiastolic(); break;
        case VFitnessStatistics::StatSystolic: number = record.GetSystolic(); break;
        case VFitnessStatistics::StatVO2Max: number = record.GetVO2Max(); break;
        case VFitnessStatistics::StatBodyFat: number = record.GetBodyFat(); break;
        case VFitnessStatistics::StatCholesterol: number = record.GetCholesterol(); break;
        default: number = record.GetHDLLevel(); break;
        }
    }
    if (!difference) {
        // Count values are truncated to an int, so 62.9 shows as 62.
        text = value.kind == fcd::kindCount ? FormatInt((int)number) : FormatNumber(number, -1, FALSE);
        return TRUE;
    }
    // A value the record lacks, or that no chosen record has, has no difference.
    if (!(number > 0) || m_statistics.GetCount(value.statistic) == 0) {
        text.Empty();
        return TRUE;
    }
    // A weight of 72.5 against an average of 70 gives a delta of 2.5.
    const float delta = number - m_statistics.GetValue(value.statistic, VFitnessStatistics::ValueAverage);
    text = value.kind == fcd::kindCount ? FormatNumber(delta, 1, TRUE) : FormatNumber(delta, -2, TRUE);
    return TRUE;
}
