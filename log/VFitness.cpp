/*
 * Fitness records hold dated body measurements: resting rate, weight, nine body sizes, anaerobic
 * threshold, VO2 max, body fat, blood pressure, cholesterol and HDL level, with one unit flag for
 * weight and one for sizes. Reading a value in other units goes through a shared factor that is 1
 * when stored and wanted units agree. ConvertUnits rewrites the stored values and then the flags.
 * The list converts all its records and reports which fields or kinds of values any record holds.
 * VFitnessStatistics keeps minimum, maximum, sum and count per statistic in its own units and is
 * fed one record at a time by AddRecord.
 */
#include "log/VFitness.h"

#include <iterator>
#include <memory>

#include "afx/CArchive.h"
#include "core/Import3x.h"
#include "core/Import3xRecords.h"
#include "core/VSetup.h"
#include "core/VXmlWriter.h"

IMPLEMENT_SERIAL(VFitness, VBaseDate, 1)
IMPLEMENT_SERIAL(VFitnessList, VBaseDateList, 1)

namespace fitness_detail {

// One factor for each direction, for weights and for sizes.
constexpr double kPoundsToKg = 0.45359236;
constexpr double kKgToPounds = 2.2046225;
constexpr double kInchesToCm = 2.54;
constexpr double kCmToInches = 0.39370078;

// The factor from the stored unit to the wanted one; 1 when they are the same. Any flag that is
// not 0 means metric.
double UnitFactor(int storedMetric, int wantedMetric, double toMetric, double toImperial)
{
    // Negating both sides makes any nonzero flag compare equal, so stored 1 with wanted 2 both
    // count as metric and give 1. Example: stored 0 and wanted 1 for weight give kPoundsToKg, so
    // 150 lb becomes about 68.04 kg.
    if (!storedMetric == !wantedMetric)
        return 1;
    return wantedMetric ? toMetric : toImperial;
}

double WeightFactor(int storedMetric, int wantedMetric)
{
    return UnitFactor(storedMetric, wantedMetric, kPoundsToKg, kKgToPounds);
}

double WidthFactor(int storedMetric, int wantedMetric)
{
    return UnitFactor(storedMetric, wantedMetric, kInchesToCm, kCmToInches);
}

// With a factor of exactly 1 the value comes back unchanged rather than passing through double.
float Scaled(float value, double factor) { return factor == 1 ? value : (float)(value * factor); }

bool IsBodySize(int index) { return index >= 0 && index < VFitness::BodySizes; }

} // namespace fitness_detail

// ---- VFitness

float VFitness::GetFieldValue(int field, BOOL second, BOOL metricWeight, BOOL metricWidth) const
{
    switch (field) {
    // Unpaired fields give 0 for the second value. Blood pressure gives diastolic first and
    // systolic second, and the paired sizes give left first and right second. Weight and sizes
    // come in the units asked for.
    case FieldRestingRate: return second ? 0 : m_wRestingRate;
    case FieldWeight: return second ? 0 : GetWeight(metricWeight);
    case FieldAnaerobicThreshold: return second ? 0 : m_wAnaerobicThreshold;
    case FieldVO2Max: return second ? 0 : m_fVO2Max;
    case FieldBodyFat: return second ? 0 : m_fBodyFat;
    case FieldBloodPressure: return second ? m_wSystolic : m_wDiastolic;
    case FieldCholesterol: return second ? 0 : m_fCholesterol;
    case FieldArms: return GetSize(second ? SizeRightArm : SizeLeftArm, metricWidth);
    case FieldThighs: return GetSize(second ? SizeRightThigh : SizeLeftThigh, metricWidth);
    case FieldCalves: return GetSize(second ? SizeRightCalf : SizeLeftCalf, metricWidth);
    case FieldChest: return second ? 0 : GetSize(SizeChest, metricWidth);
    case FieldWaist: return second ? 0 : GetSize(SizeWaist, metricWidth);
    case FieldHip: return second ? 0 : GetSize(SizeHip, metricWidth);
    default: return 0;
    }
}

float VFitness::GetWeight(BOOL metric) const
{
    // m_fWeight is kept in the unit named by m_bMetricWeight.
    return fitness_detail::Scaled(m_fWeight, fitness_detail::WeightFactor(m_bMetricWeight, metric));
}

// An index outside the body sizes reads 0, and writing to one is ignored.
float VFitness::GetRawSize(int index) const { return fitness_detail::IsBodySize(index) ? m_fSizes[index] : 0; }

void VFitness::SetRawSize(int index, float size)
{
    if (fitness_detail::IsBodySize(index))
        m_fSizes[index] = size;
}

float VFitness::GetSize(int index, BOOL metric) const
{
    return fitness_detail::Scaled(GetRawSize(index), fitness_detail::WidthFactor(m_bMetricWidth, metric));
}

BYTE VFitness::GetUnitFlag(int kind) const
{
    switch (kind) {
    case VSetup::UnitWeight:
        return m_bMetricWeight;
    case VSetup::UnitWidth:
        return m_bMetricWidth;
    default:
        // Kinds other than weight and width have no flag here and report metric.
        return 1;
    }
}

void VFitness::SetUnitFlag(int kind, BYTE metric)
{
    if (kind == VSetup::UnitWeight)
        m_bMetricWeight = metric;
    else if (kind == VSetup::UnitWidth)
        m_bMetricWidth = metric;
}

void VFitness::ConvertUnits(BYTE metricWeight, BYTE metricWidth)
{
    using namespace fitness_detail;
    // The factors come from the old flags, so the flags are updated only after scaling. A second
    // call with the same units then finds a factor of 1 and changes nothing.
    m_fWeight = Scaled(m_fWeight, WeightFactor(m_bMetricWeight, metricWeight));
    double widthFactor = WidthFactor(m_bMetricWidth, metricWidth);
    for (float& size : m_fSizes)
        size = Scaled(size, widthFactor);
    m_bMetricWeight = metricWeight;
    m_bMetricWidth = metricWidth;
}

void VFitness::MarkUsedGroups(CByteArray& switches) const
{
    // The array is grown but never shrunk or cleared, and marks are only ever set, so calling this
    // for several records collects the groups used by any of them.
    if (switches.GetSize() < UsedGroups)
        switches.SetSize(UsedGroups);
    auto mark = [&switches](int group) { switches[group] = 1; };
    if (m_wRestingRate != 0)
        mark(GroupRestingRate);
    if (m_wAnaerobicThreshold != 0)
        mark(GroupAnaerobicThreshold);
    if (m_fWeight > 0)
        mark(GroupWeight);
    if (m_fVO2Max > 0)
        mark(GroupVO2Max);
    if (m_fBodyFat > 0)
        mark(GroupBodyFat);
    // Any one positive size out of the nine marks the sizes group.
    for (float size : m_fSizes)
        if (size > 0)
            mark(GroupSizes);
    if (m_wDiastolic != 0 || m_wSystolic != 0)
        mark(GroupBloodPressure);
    // An HDL level alone also marks the cholesterol group.
    if (m_fCholesterol > 0 || m_fHDLLevel > 0)
        mark(GroupCholesterol);
}

// The stored order is not the declared one; every database file relies on it.
void VFitness::Serialize(CArchive& ar)
{
    VBaseDate::Serialize(ar);
    // The references let the sizes be listed in file order below, with the same names for storing
    // and loading.
    float& rightArm = m_fSizes[SizeRightArm];
    float& rightThigh = m_fSizes[SizeRightThigh];
    float& rightCalf = m_fSizes[SizeRightCalf];
    float& leftArm = m_fSizes[SizeLeftArm];
    float& leftThigh = m_fSizes[SizeLeftThigh];
    float& leftCalf = m_fSizes[SizeLeftCalf];
    float& chest = m_fSizes[SizeChest];
    float& waist = m_fSizes[SizeWaist];
    float& hip = m_fSizes[SizeHip];
    if (ar.IsStoring()) {
        ar << m_wRestingRate << m_fWeight << m_bMetricWeight << m_strNotes;
        // Right sizes come before left ones, the width flag follows the six limb sizes, and the
        // torso sizes come later.
        ar << rightArm << rightThigh << rightCalf << leftArm << leftThigh << leftCalf << m_bMetricWidth;
        ar << m_wAnaerobicThreshold << m_fVO2Max << m_fBodyFat << chest << waist << hip;
        ar << m_wDiastolic << m_wSystolic << m_fCholesterol << m_fHDLLevel;
    } else {
        ar >> m_wRestingRate >> m_fWeight >> m_bMetricWeight >> m_strNotes;
        ar >> rightArm >> rightThigh >> rightCalf >> leftArm >> leftThigh >> leftCalf >> m_bMetricWidth;
        ar >> m_wAnaerobicThreshold >> m_fVO2Max >> m_fBodyFat >> chest >> waist >> hip;
        ar >> m_wDiastolic >> m_wSystolic >> m_fCholesterol >> m_fHDLLevel;
    }
}

void VFitness::Import3x(CFile& file)
{
    // The fields are read in the same order Serialize uses.
    VBaseDate::Import3x(file);
    Read3x(file, m_wRestingRate);
    Read3x(file, m_fWeight);
    Read3x(file, m_bMetricWeight);
    m_strNotes = Read3xString(file);
    for (int index : {SizeRightArm, SizeRightThigh, SizeRightCalf, SizeLeftArm, SizeLeftThigh, SizeLeftCalf})
        Read3x(file, m_fSizes[index]);
    Read3x(file, m_bMetricWidth);
    Read3x(file, m_wAnaerobicThreshold);
    Read3x(file, m_fVO2Max);
    Read3x(file, m_fBodyFat);
    for (int index : {SizeChest, SizeWaist, SizeHip})
        Read3x(file, m_fSizes[index]);
    Read3x(file, m_wDiastolic);
    Read3x(file, m_wSystolic);
    Read3x(file, m_fCholesterol);
    Read3x(file, m_fHDLLevel);
}

// The element holds the measurements only: no id, stamp or date.
void VFitness::ExportXml(VXmlWriter& writer) const
{
    // Values are written raw in their stored units; the two unit flags near the end tell which
    // units those are.
    writer.BeginElement("fitness-entry");
    writer.WriteShort("resting-rate", m_wRestingRate);
    writer.WriteFloat("weight", m_fWeight);
    writer.WriteFloat("chest-size", m_fSizes[SizeChest]);
    writer.WriteFloat("waist-size", m_fSizes[SizeWaist]);
    writer.WriteFloat("hip-size", m_fSizes[SizeHip]);
    writer.WriteFloat("right-arm", m_fSizes[SizeRightArm]);
    writer.WriteFloat("right-thight", m_fSizes[SizeRightThigh]);
    writer.WriteFloat("right-calf", m_fSizes[SizeRightCalf]);
    writer.WriteFloat("left-arm", m_fSizes[SizeLeftArm]);
    writer.WriteFloat("left-thight", m_fSizes[SizeLeftThigh]);
    writer.WriteFloat("left-calf", m_fSizes[SizeLeftCalf]);
    writer.WriteShort("at", m_wAnaerobicThreshold);
    writer.WriteFloat("vo2-max", m_fVO2Max);
    writer.WriteFloat("body-fat", m_fBodyFat);
    writer.WriteShort("diastolic", m_wDiastolic);
    writer.WriteShort("systolic", m_wSystolic);
    writer.WriteFloat("cholesterol", m_fCholesterol);
    writer.WriteFloat("HDL-level", m_fHDLLevel);
    writer.WriteInt("metric-weight", m_bMetricWeight);
    writer.WriteInt("metric-width", m_bMetricWidth);
    writer.WriteText("notes", m_strNotes);
    writer.EndElement();
}

// ---- VFitnessList

VFitnessList::VFitnessList()
{
    SetRecordClass(RUNTIME_CLASS(VFitness));
    SetListName("Fitness entries");
}

void VFitnessList::ConvertUnits(BYTE metricWeight, BYTE metricWidth)
{
    for (POSITION pos = GetHeadPosition(); pos;)
        FitnessAt(GetNext(pos))->ConvertUnits(metricWeight, metricWidth);
}

BOOL VFitnessList::GetUsedFields(CByteArray& used) const
{
    used.SetSize(VFitness::Fields);
    BOOL any = FALSE;
    for (int field = 0; field < VFitness::Fields; ++field) {
        used[field] = 0;
        // The scan of a field stops at the first record with a positive value for it. For paired
        // fields a positive second value also counts.
        for (POSITION pos = GetHeadPosition(); pos && !used[field];) {
            const VFitness* record = FitnessAt(GetNext(pos));
            // The units play no part in whether a value is there.
            if (record->GetFieldValue(field, FALSE, TRUE, TRUE) > 0 ||
                (VFitness::IsPairedField(field) && record->GetFieldValue(field, TRUE, TRUE, TRUE) > 0))
                used[field] = 1;
        }
        // TRUE as soon as any field is used.
        any = any || used[field];
    }
    return any;
}

BOOL VFitnessList::FindPresentValues(CByteArray& switches) const
{
    // Every switch is cleared first, unlike MarkUsedGroups, which only adds marks.
    switches.SetSize(PresentValues);
    for (INT_PTR i = 0; i < PresentValues; ++i)
        switches[i] = 0;
    BOOL any = FALSE;
    auto mark = [&](int kind, bool present) {
        if (present) {
            switches[kind] = 1;
            any = TRUE;
        }
    };
    for (POSITION pos = GetHeadPosition(); pos;) {
        const VFitness* record = FitnessAt(GetNext(pos));
        auto sizeAbove0 = [record](int index) { return record->GetRawSize(index) > 0; };
        // Weight is checked raw, since only its sign matters. Arms, thighs and calves count when
        // either side is positive.
        mark(PresentRestingRate, record->GetRestingRate() > 0);
        mark(PresentWeight, record->GetRawWeight() > 0);
        mark(PresentAnaerobicThreshold, record->GetAnaerobicThreshold() > 0);
        mark(PresentVO2Max, record->GetVO2Max() > 0);
        mark(PresentBodyFat, record->GetBodyFat() > 0);
        mark(PresentBloodPressure, record->GetDiastolic() > 0 || record->GetSystolic() > 0);
        mark(PresentArms, sizeAbove0(VFitness::SizeLeftArm) || sizeAbove0(VFitness::SizeRightArm));
        mark(PresentThighs, sizeAbove0(VFitness::SizeLeftThigh) || sizeAbove0(VFitness::SizeRightThigh));
        mark(PresentCalves, sizeAbove0(VFitness::SizeLeftCalf) || sizeAbove0(VFitness::SizeRightCalf));
        mark(PresentChest, sizeAbove0(VFitness::SizeChest));
        mark(PresentWaist, sizeAbove0(VFitness::SizeWaist));
        mark(PresentHip, sizeAbove0(VFitness::SizeHip));
    }
    return any;
}

void VFitnessList::Import3x(CFile& file)
{
    VBaseList::Import3x(file);
    WORD count = Read3xValue<WORD>(file);
    for (WORD i = 0; i < count && Is3xDataLeft(file); ++i) {
        auto record = std::make_unique<VFitness>();
        record->Import3x(file);
        AddTail(record.release());
    }
}

void VFitnessList::ExportXml(VXmlWriter& writer, CWaitProgress* wait) const
{
    writer.BeginElement("fitness-entries");
    VBaseDateList::ExportXml(writer, wait);
    writer.EndElement();
}

// ---- VFitnessStatistics

namespace fitness_detail {

bool IsStatistic(int index) { return index >= 0 && index < VFitnessStatistics::Statistics; }

// The body size behind each size statistic, in statistic order from StatChest.
constexpr int kSizeOfStatistic[] = {
    VFitness::SizeChest,    VFitness::SizeWaist,      VFitness::SizeHip,
    VFitness::SizeRightArm, VFitness::SizeLeftArm,    VFitness::SizeRightCalf,
    VFitness::SizeLeftCalf, VFitness::SizeRightThigh, VFitness::SizeLeftThigh,
};
// The table must cover exactly StatChest to StatLeftThigh; the build stops if the enum range and
// the table disagree.
static_assert(std::size(kSizeOfStatistic) == VFitnessStatistics::StatLeftThigh - VFitnessStatistics::StatChest + 1);

} // namespace fitness_detail

void VFitnessStatistics::AddRecord(const VFitness& record)
{
    using fitness_detail::kSizeOfStatistic;
    // Weight and sizes are converted to the statistics' own units before they are added. Every
    // value is added only when positive, so unmeasured zeros leave no trace.
    AddValue(StatWeight, record.GetWeight(m_bMetricWeight), TRUE);
    AddValue(StatRestingRate, record.GetRestingRate(), TRUE);
    // Statistic StatChest + i draws from size kSizeOfStatistic[i]; for example, StatChest + 3 is
    // the right arm.
    for (int i = 0; i < (int)std::size(kSizeOfStatistic); ++i)
        AddValue(StatChest + i, record.GetSize(kSizeOfStatistic[i], m_bMetricWidth), TRUE);
    AddValue(StatAnaerobicThreshold, record.GetAnaerobicThreshold(), TRUE);
    AddValue(StatVO2Max, record.GetVO2Max(), TRUE);
    AddValue(StatBodyFat, record.GetBodyFat(), TRUE);
    AddValue(StatDiastolic, record.GetDiastolic(), TRUE);
    AddValue(StatSystolic, record.GetSystolic(), TRUE);
    AddValue(StatCholesterol, record.GetCholesterol(), TRUE);
    AddValue(StatHDLLevel, record.GetHDLLevel(), TRUE);
}

void VFitnessStatistics::AddValue(int index, float value, BOOL positiveOnly)
{
    // Indexes out of range are dropped. With positiveOnly, values that are 0, negative or NaN are
    // dropped too, since !(value > 0) is true for NaN.
    if (!fitness_detail::IsStatistic(index) || (positiveOnly && !(value > 0)))
        return;
    if (value > m_fMaximum[index])
        m_fMaximum[index] = value;
    // The first value always becomes the minimum, whatever the array held before.
    if (value < m_fMinimum[index] || m_nCount[index] == 0)
        m_fMinimum[index] = value;
    m_fSum[index] += value;
    ++m_nCount[index];
}

float VFitnessStatistics::GetValue(int index, int kind) const
{
    if (!fitness_detail::IsStatistic(index))
        return 0;
    switch (kind) {
    case ValueMinimum:
        return m_fMinimum[index];
    case ValueAverage:
        // Example: weights 70 and 72 give sum 142, count 2 and average 71; a statistic without
        // values gives 0.
        return m_nCount[index] > 0 ? m_fSum[index] / (float)m_nCount[index] : 0;
    case ValueMaximum:
        return m_fMaximum[index];
    case ValueCount:
        return (float)m_nCount[index];
    default:
        return 0;
    }
}

int VFitnessStatistics::GetCount(int index) const { return fitness_detail::IsStatistic(index) ? m_nCount[index] : 0; }

void VFitnessStatistics::ScaleStatistic(int index, double factor)
{
    // Nothing changes without values or with a factor of 1. The count stays as it is, so scaling
    // the sum scales the average too.
    if (m_nCount[index] == 0 || factor == 1)
        return;
    m_fMaximum[index] = fitness_detail::Scaled(m_fMaximum[index], factor);
    m_fMinimum[index] = fitness_detail::Scaled(m_fMinimum[index], factor);
    m_fSum[index] = fitness_detail::Scaled(m_fSum[index], factor);
}

void VFitnessStatistics::ConvertUnits(BYTE metricWeight, BYTE metricWidth)
{
    using namespace fitness_detail;
    // The factors come from the old flags, which are updated only afterwards, in the same way as
    // in VFitness::ConvertUnits.
    ScaleStatistic(StatWeight, WeightFactor(m_bMetricWeight, metricWeight));
    double widthFactor = WidthFactor(m_bMetricWidth, metricWidth);
    for (int index = StatChest; index <= StatLeftThigh; ++index)
        ScaleStatistic(index, widthFactor);
    m_bMetricWeight = metricWeight;
    m_bMetricWidth = metricWidth;
}
