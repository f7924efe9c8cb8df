/*
 * Implements training types for the heart-rate sports and for weight lifting, and the list that
 * holds them. Each type copies, serializes in a fixed field order, exports its values to XML and
 * imports a 3.x record. The list's 3.x import reads a kind word per record and picks the class
 * from it before handing the record to that class. VTraining checks values against its goal ranges
 * and counts zones valid on a date. VWeightTraining keeps its weights in one unit and converts
 * them on request, or for every weight-lifting entry through the list.
 */
#include "equipment/VTraining.h"

#include <cmath>
#include <memory>

#include "afx/CArchive.h"
#include "core/Import3xRecords.h"
#include "core/VXmlWriter.h"

IMPLEMENT_SERIAL(VTraining, VKiroObject, 1)
IMPLEMENT_SERIAL(VWeightTraining, VKiroObject, 1)
IMPLEMENT_SERIAL(VTrainingList, VKiroObjectList, 1)

namespace training_detail {

constexpr float kKgPerPound = 0.45359236f;
constexpr float kPoundsPerKg = 2.2046225f;
// The 3.x kind word of a weight-training type.
constexpr WORD kKindWeightTraining3x = 1;

// A 3.x number held as a float, truncated to an int; a value no int holds (a damaged file)
// reads as 0.
int TruncateToInt(float value)
{
    // Below the int limit of about 2.147e9, and NaN or infinity fail isfinite, so the cast is
    // always defined. Example: 3.9 gives 3 and -2.5 gives -2.
    return std::isfinite(value) && std::fabs(value) < 2.0e9f ? (int)value : 0;
}

} // namespace training_detail

// ---- VTraining

VTraining::VTraining(int sport) : VKiroObject(sport)
{
    // Set after the base constructor has run.
    SetObjectType(ObjectTypeTraining);
}

VTraining::VTraining(LPCTSTR name) : VKiroObject(name)
{
    SetObjectType(ObjectTypeTraining);
}

VTraining::VTraining(const VTraining& other)
    : VKiroObject(other), m_nRecoveryTime(other.m_nRecoveryTime), m_nAverageRate(other.m_nAverageRate),
      m_fDeviation(other.m_fDeviation), m_bZoneGoalDisabled(other.m_bZoneGoalDisabled), m_fMaxOver(other.m_fMaxOver),
      m_fMinOver(other.m_fMinOver), m_fMaxIn(other.m_fMaxIn), m_fMinIn(other.m_fMinIn), m_fMaxUnder(other.m_fMaxUnder),
      m_fMinUnder(other.m_fMinUnder)
{
    // Zones go through the zone list's Copy, as in Copy() below.
    m_zones.Copy(other.m_zones);
}

void VTraining::Copy(const VKiroObject& object)
{
    // A reference dynamic_cast throws std::bad_cast when the object is not a VTraining.
    const VTraining& other = dynamic_cast<const VTraining&>(object);
    if (this == &other)
        return;
    VKiroObject::Copy(other);
    m_nRecoveryTime = other.m_nRecoveryTime;
    m_nAverageRate = other.m_nAverageRate;
    m_fDeviation = other.m_fDeviation;
    m_zones.Copy(other.m_zones);
    m_bZoneGoalDisabled = other.m_bZoneGoalDisabled;
    m_fMaxOver = other.m_fMaxOver;
    m_fMinOver = other.m_fMinOver;
    m_fMaxIn = other.m_fMaxIn;
    m_fMinIn = other.m_fMinIn;
    m_fMaxUnder = other.m_fMaxUnder;
    m_fMinUnder = other.m_fMinUnder;
}

BOOL VTraining::HasZoneValues() const
{
    for (INT_PTR i = 0; i < m_zones.GetSize(); ++i) {
        const VHrmData& zone = *m_zones.GetAt(i);
        const WORD lower = zone.GetLimit(TRUE);
        // A zone counts only with a positive lower limit and an upper limit strictly above it; a
        // zone of 0..0 or 140..120 does not.
        if (lower > 0 && zone.GetLimit(FALSE) > lower)
            return TRUE;
    }
    return FALSE;
}

int VTraining::CheckZoneGoal(float value, int kind) const
{
    float minimum, maximum;
    switch (kind) {
    case goalOver:
        minimum = m_fMinOver;
        maximum = m_fMaxOver;
        break;
    case goalWithin:
        minimum = m_fMinIn;
        maximum = m_fMaxIn;
        break;
    case goalUnder:
        minimum = m_fMinUnder;
        maximum = m_fMaxUnder;
        break;
    case goalAverage:
        // The average goal is symmetric around 0: with deviation 5, -6 gives -1 and 5 gives 0.
        minimum = -m_fDeviation;
        maximum = m_fDeviation;
        break;
    default:
        return 0;
    }
    // Both bounds are inclusive. An unknown kind gives 0, the same as a value within range.
    if (value < minimum)
        return -1;
    return value > maximum ? 1 : 0;
}

int VTraining::CountZonesValidOn(const VDate& date) const
{
    int count = 0;
    for (INT_PTR i = 0; i < m_zones.GetSize(); ++i)
        if (m_zones.GetAt(i)->IsValidOn(date))
            ++count;
    return count;
}

void VTraining::Serialize(CArchive& ar)
{
    VKiroObject::Serialize(ar);
    if (ar.IsStoring()) {
        // The load branch must read these in the same order; the zones follow the scalars.
        ar << m_nRecoveryTime << m_nAverageRate << m_fDeviation << m_bZoneGoalDisabled;
        ar << m_fMaxOver << m_fMinOver << m_fMaxIn << m_fMinIn << m_fMaxUnder << m_fMinUnder;
    } else {
        ar >> m_nRecoveryTime >> m_nAverageRate >> m_fDeviation >> m_bZoneGoalDisabled;
        ar >> m_fMaxOver >> m_fMinOver >> m_fMaxIn >> m_fMinIn >> m_fMaxUnder >> m_fMinUnder;
    }
    m_zones.Serialize(ar);
}

// The target zones and the zone goals switch are not exported.
void VTraining::ExportXml(VXmlWriter& writer) const
{
    writer.BeginElement("training-type");
    VKiroObject::ExportXml(writer);
    writer.WriteInt("recovery-time", m_nRecoveryTime);
    writer.WriteInt("avarage-rate", m_nAverageRate);
    writer.WriteFloat("deviation", m_fDeviation);
    writer.WriteFloat("max-over-zone", m_fMaxOver);
    writer.WriteFloat("min-over-zone", m_fMinOver);
    writer.WriteFloat("max-in-zone", m_fMaxIn);
    writer.WriteFloat("min-in-zone", m_fMinIn);
    writer.WriteFloat("max-under-zone", m_fMaxUnder);
    writer.WriteFloat("min-under-zone", m_fMinUnder);
    writer.EndElement();
}

void VTraining::ImportObject3x(CFile& file)
{
    VKiroObject::ImportObject3x(file);
    // The 3.x record order: average rate as a float, deviation, upper then lower zone limit,
    // recovery time, goals switch and then the six goals.
    m_nAverageRate = training_detail::TruncateToInt(Read3xValue<float>(file));
    Read3x(file, m_fDeviation);
    const WORD upper = Read3xValue<WORD>(file);
    const WORD lower = Read3xValue<WORD>(file);
    // A zone is added only when both limits are non-zero.
    if (upper != 0 && lower != 0) {
        auto* zone = new VHrmData;
        zone->SetLimits(upper, lower);
        m_zones.AddZone(zone);
    }
    m_nRecoveryTime = Read3xValue<WORD>(file);
    Read3x(file, m_bZoneGoalDisabled);
    // With goals disabled the record ends here, and the six goal values keep what they held.
    if (m_bZoneGoalDisabled)
        return;
    for (float* goal : {&m_fMaxOver, &m_fMinOver, &m_fMaxIn, &m_fMinIn, &m_fMaxUnder, &m_fMinUnder})
        Read3x(file, *goal);
}

// ---- VWeightTraining

VWeightTraining::VWeightTraining() : VKiroObject(SportWeightLifting)
{
    SetObjectType(ObjectTypeTraining);
}

void VWeightTraining::Copy(const VKiroObject& object)
{
    // Throws std::bad_cast unless the object is a VWeightTraining.
    const VWeightTraining& other = dynamic_cast<const VWeightTraining&>(object);
    if (this == &other)
        return;
    VKiroObject::Copy(other);
    m_bUseWeight = other.m_bUseWeight;
    m_fMinWeight = other.m_fMinWeight;
    m_fMaxWeight = other.m_fMaxWeight;
    m_bMetric = other.m_bMetric;
    m_nMinSets = other.m_nMinSets;
    m_nMaxSets = other.m_nMaxSets;
    m_nMinReps = other.m_nMinReps;
    m_nMaxReps = other.m_nMaxReps;
}

float VWeightTraining::GetWeight(BOOL metric, BOOL maximum) const
{
    const float stored = maximum ? m_fMaxWeight : m_fMinWeight;
    // Compared as booleans. Example: 100 stored in pounds, asked for metric, gives about 45.36.
    if (!metric == !m_bMetric)
        return stored;
    return stored * (metric ? training_detail::kKgPerPound : training_detail::kPoundsPerKg);
}

void VWeightTraining::SetMetric(BOOL metric)
{
    if (!metric == !m_bMetric)
        return;
    // Both stored weights are converted in place, and Touch marks the object changed.
    const float factor = metric ? training_detail::kKgPerPound : training_detail::kPoundsPerKg;
    m_fMinWeight *= factor;
    m_fMaxWeight *= factor;
    m_bMetric = metric ? 1 : 0;
    Touch();
}

void VWeightTraining::Serialize(CArchive& ar)
{
    VKiroObject::Serialize(ar);
    // The load branch reads the same eight fields in the same order.
    if (ar.IsStoring())
        ar << m_bUseWeight << m_fMinWeight << m_fMaxWeight << m_bMetric << m_nMinSets << m_nMaxSets << m_nMinReps << m_nMaxReps;
    else
        ar >> m_bUseWeight >> m_fMinWeight >> m_fMaxWeight >> m_bMetric >> m_nMinSets >> m_nMaxSets >> m_nMinReps >> m_nMaxReps;
}

void VWeightTraining::ExportXml(VXmlWriter& writer) const
{
    writer.BeginElement("weight-training-type");
    VKiroObject::ExportXml(writer);
    writer.WriteInt("use-weight", m_bUseWeight);
    writer.WriteFloat("min-weight", m_fMinWeight);
    writer.WriteFloat("max-weight", m_fMaxWeight);
    writer.WriteInt("metric", m_bMetric);
    writer.WriteInt("min-sets", m_nMinSets);
    writer.WriteInt("max-sets", m_nMaxSets);
    writer.WriteInt("min-reps", m_nMinReps);
    writer.WriteInt("max-reps", m_nMaxReps);
    writer.EndElement();
}

// The 3.x form has no sets: they keep 1.
void VWeightTraining::ImportObject3x(CFile& file)
{
    VKiroObject::ImportObject3x(file);
    Read3x(file, m_bUseWeight);
    Read3x(file, m_fMinWeight);
    Read3x(file, m_fMaxWeight);
    Read3x(file, m_bMetric);
    // Repetitions are words in the 3.x record.
    m_nMinReps = Read3xValue<WORD>(file);
    m_nMaxReps = Read3xValue<WORD>(file);
}

// ---- VTrainingList

VTrainingList::VTrainingList()
{
    SetItemLabel("training type");
    // Enables sports 1 through SportWeightLifting, so both kinds of training type belong to this
    // list.
    for (int sport = 1; sport <= VWeightTraining::SportWeightLifting; ++sport)
        SetSport(sport, TRUE);
}

void VTrainingList::SetWeightUnits(BOOL metric)
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        VKiroObject* object = ObjectAt(GetNext(pos));
        // Only weight-lifting entries hold weights to convert.
        if (object->GetSport() != VWeightTraining::SportWeightLifting)
            continue;
        // A damaged file may hold a plain training type of that sport; it has no weights.
        if (auto* weightTraining = dynamic_cast<VWeightTraining*>(object))
            weightTraining->SetMetric(metric);
    }
}

void VTrainingList::ExportXml(VXmlWriter& writer, CWaitProgress* wait) const
{
    ExportXmlElement("trainings-types", writer, wait);
}

void VTrainingList::ImportList3x(CFile& file)
{
    Import3x(file);
    // A count of zero or below reads no records; the loop also stops when the file runs out of
    // data.
    short count = Read3xValue<short>(file);
    for (int i = 0; i < count && Is3xDataLeft(file); ++i) {
        const bool weightTraining = Read3xValue<WORD>(file) == training_detail::kKindWeightTraining3x;
        // The unique_ptr frees the new object if ImportObject3x throws; release hands ownership to
        // Insert.
        std::unique_ptr<VKiroObject> object(weightTraining ? static_cast<VKiroObject*>(new VWeightTraining)
                                                           : new VTraining);
        object->ImportObject3x(file);
        Insert(object.release());
    }
}
