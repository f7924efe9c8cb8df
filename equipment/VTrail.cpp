/*
 * Converts, compares, copies and stores trails and their checkpoints, each with its own unit
 * flags, and reads them from archives and 3.x files or writes them as XML. A trail owns the
 * checkpoint objects in its CObList: it deletes them on destruction and before it copies another
 * trail's. Stored values stay in the unit their flags name; the getters convert on the way out,
 * while SetUnits rewrites the stored values and then the flags. The trail's topography is stored
 * only when the composed flag is set.
 */
#include "equipment/VTrail.h"

#include <memory>

#include "afx/CArchive.h"
#include "core/Import3xRecords.h"
#include "core/KiroOwnedObjects.h"
#include "core/VRevisionLevel.h"
#include "core/VSetup.h"
#include "core/VXmlWriter.h"
#include "equipment/TrailUnits.h"

IMPLEMENT_SERIAL(VTrailCheckPoint, CObject, 1)
IMPLEMENT_SERIAL(VTrail, VKiroObject, 1)
IMPLEMENT_SERIAL(VTrailList, VKiroObjectList, 1)

namespace trail_detail {

// Files before this revision know neither "start equals end" nor composed trails.
constexpr WORD kRevisionComposed = 106;
// Keeps bits 0 to 5, clearing the start-equals-end and composed bits that older files do not
// define.
constexpr BYTE kFlagsBeforeComposed = 0x3f;
// A new trail counts both wheels and is in kilometres and metres.
constexpr BYTE kDefaultTrailFlags = (1u << VTrail::flagFrontWheel) | (1u << VTrail::flagBackWheel) |
                                    (1u << VTrail::flagLengthKm) | (1u << VTrail::flagAltitudeMetres);
constexpr WORD kLowestLevel = 1;
constexpr WORD kHighestLevel = 9;
// Growth block of the checkpoint list.
constexpr INT_PTR kCheckPointBlock = 10;
constexpr int kSportBiking = 1;
constexpr int kSportRunning = 2;
constexpr int kSportSkiing = 3;

// Bits outside 0 to 7 read as clear.
BOOL TestBit(BYTE flags, int bit) { return bit >= 0 && bit < 8 && (flags & (1u << bit)) != 0; }

void SetBit(BYTE& flags, int bit, BOOL on)
{
    // Out-of-range bits are ignored, so a bad bit number never alters the byte.
    if (bit < 0 || bit >= 8)
        return;
    if (on)
        flags |= (BYTE)(1u << bit);
    else
        flags &= (BYTE)~(1u << bit);
}

// The conversion is done in double and then narrowed to float.
float Converted(float value, double factor) { return (float)(value * factor); }

} // namespace trail_detail

// ---- VTrailCheckPoint

BOOL VTrailCheckPoint::TestFlag(int bit) const { return trail_detail::TestBit(m_bFlags, bit); }

void VTrailCheckPoint::SetFlag(int bit, BOOL on) { trail_detail::SetBit(m_bFlags, bit, on); }

BOOL VTrailCheckPoint::IsMetric(int which) const
{
    // Only the two known kinds have a flag; any other kind reports metric.
    if (which == whichDistance || which == whichAltitude)
        return TestFlag(which);
    return TRUE;
}

void VTrailCheckPoint::SetMetric(BOOL on, int which)
{
    if (which == whichDistance || which == whichAltitude)
        SetFlag(which, on);
}

float VTrailCheckPoint::GetDistance(BOOL km) const
{
    return trail_detail::Converted(m_fDistance, trail_units::DistanceFactor(TestFlag(flagDistanceKm), km));
}

float VTrailCheckPoint::GetAltitude(BOOL metres) const
{
    return trail_detail::Converted(m_fAltitude, trail_units::AltitudeFactor(TestFlag(flagAltitudeMetres), metres));
}

void VTrailCheckPoint::SetUnits(BOOL km, BOOL metres)
{
    // Each value is converted while its old flag still names the stored unit; setting the flag
    // first would make the factor see no change.
    m_fDistance = GetDistance(km);
    SetFlag(flagDistanceKm, km);
    m_fAltitude = GetAltitude(metres);
    SetFlag(flagAltitudeMetres, metres);
}

LPCTSTR VTrailCheckPoint::GetUnitName(int kind) const
{
    BOOL metric = TRUE;
    // Kinds other than distance and height are named as metric.
    if (kind == VSetup::UnitDistance)
        metric = TestFlag(flagDistanceKm);
    else if (kind == VSetup::UnitHeight)
        metric = TestFlag(flagAltitudeMetres);
    return VSetup::GetUnitNameFor(kind, metric);
}

// The time comes before the altitude in the file.
void VTrailCheckPoint::Serialize(CArchive& ar)
{
    // Stores and loads must keep this exact field order.
    if (ar.IsStoring())
        ar << m_bFlags << m_strName << m_fDistance << m_fTime << m_fAltitude;
    else
        ar >> m_bFlags >> m_strName >> m_fDistance >> m_fTime >> m_fAltitude;
}

// A 3.x checkpoint is read as name, distance, time, distance-unit byte, altitude and altitude-unit
// byte; any nonzero unit byte means metric.
void VTrailCheckPoint::Import3x(CFile& file)
{
    Read3xText(file, m_strName);
    Read3x(file, m_fDistance);
    Read3x(file, m_fTime);
    SetFlag(flagDistanceKm, Read3xValue<BYTE>(file) != 0);
    Read3x(file, m_fAltitude);
    SetFlag(flagAltitudeMetres, Read3xValue<BYTE>(file) != 0);
}

void VTrailCheckPoint::ExportXml(VXmlWriter& writer, BOOL withTime) const
{
    writer.BeginElement("checkpoint");
    writer.WriteText("name", m_strName);
    writer.WriteFloat("distance", m_fDistance);
    writer.WriteFloat("altitude", m_fAltitude);
    // Trails write checkpoints without time; passing times of an entry pass TRUE.
    if (withTime)
        writer.WriteFloat("time", m_fTime);
    writer.EndElement();
}

// ---- VTrail

VTrail::VTrail() : m_checkPoints(trail_detail::kCheckPointBlock), m_bFlags(trail_detail::kDefaultTrailFlags)
{
    SetObjectType(ObjectTypeTrail);
}

VTrail::VTrail(LPCTSTR name)
    : VKiroObject(name), m_checkPoints(trail_detail::kCheckPointBlock), m_bFlags(trail_detail::kDefaultTrailFlags)
{
    SetObjectType(ObjectTypeTrail);
}

// The trail owns its checkpoints.
VTrail::~VTrail() { DeleteCheckPoints(); }

BOOL VTrail::TestFlag(int bit) const { return trail_detail::TestBit(m_bFlags, bit); }

void VTrail::SetFlag(int bit, BOOL on) { trail_detail::SetBit(m_bFlags, bit, on); }

float VTrail::GetLength(BOOL km) const
{
    return trail_detail::Converted(m_fLength, trail_units::DistanceFactor(IsMetricLength(), km));
}

float VTrail::GetAccAltitude(BOOL metres) const
{
    return trail_detail::Converted(m_fAccAltitude, trail_units::AltitudeFactor(IsAltitudeMetric(), metres));
}

void VTrail::SetUnits(BOOL km, BOOL metres, BOOL withCheckPoints)
{
    using trail_detail::Converted;
    // The factor is computed from the old flag before the flag is overwritten, as for checkpoints.
    m_fLength = Converted(m_fLength, trail_units::DistanceFactor(IsMetricLength(), km));
    SetFlag(flagLengthKm, km);
    // The maximum, minimum and accumulated altitudes share one factor taken before the altitude
    // flag changes.
    const double altitudeFactor = trail_units::ProfileAltitudeFactor(IsAltitudeMetric(), metres);
    m_fMaxAltitude = Converted(m_fMaxAltitude, altitudeFactor);
    m_fMinAltitude = Converted(m_fMinAltitude, altitudeFactor);
    m_fAccAltitude = Converted(m_fAccAltitude, altitudeFactor);
    SetFlag(flagAltitudeMetres, metres);
    if (withCheckPoints)
        for (POSITION pos = m_checkPoints.GetHeadPosition(); pos;)
            CheckPointAt(m_checkPoints.GetNext(pos))->SetUnits(km, metres);
    // Marks the trail changed.
    Touch();
}

void VTrail::SetLevel(WORD level)
{
    // For example, 0 or 10 leave the current level untouched.
    if (level >= trail_detail::kLowestLevel && level <= trail_detail::kHighestLevel)
        m_wLevel = level;
}

void VTrail::DeleteCheckPoints()
{
    while (!m_checkPoints.IsEmpty())
        delete m_checkPoints.RemoveHead();
}

BOOL VTrail::HasSameCheckPoints(const CObList& checkPoints) const
{
    // Equal counts make both walks end together.
    if (checkPoints.GetCount() != m_checkPoints.GetCount())
        return FALSE;
    // Only stored distances are compared; names, altitudes and times may differ.
    for (POSITION own = m_checkPoints.GetHeadPosition(), theirs = checkPoints.GetHeadPosition(); own && theirs;)
        if (CheckPointAt(m_checkPoints.GetNext(own))->DiffersInDistance(*CheckPointAt(checkPoints.GetNext(theirs))))
            return FALSE;
    return TRUE;
}

void VTrail::Copy(const VKiroObject& object)
{
    const VTrail& other = dynamic_cast<const VTrail&>(object);
    // Without this, DeleteCheckPoints would destroy the source's checkpoints before they were
    // copied.
    if (this == &other)
        return;
    VKiroObject::Copy(other);
    m_strMapReference = other.m_strMapReference;
    m_fMaxAltitude = other.m_fMaxAltitude;
    m_fMinAltitude = other.m_fMinAltitude;
    m_fAccAltitude = other.m_fAccAltitude;
    m_fLength = other.m_fLength;
    m_wLevel = other.m_wLevel;
    m_wRoadCondition = other.m_wRoadCondition;
    m_bFlags = other.m_bFlags;
    // The old checkpoints are freed and each of the other's is copied, so the two trails never
    // share a checkpoint.
    DeleteCheckPoints();
    for (POSITION pos = other.m_checkPoints.GetHeadPosition(); pos;)
        m_checkPoints.AddTail(new VTrailCheckPoint(*CheckPointAt(other.m_checkPoints.GetNext(pos))));
}

void VTrail::Serialize(CArchive& ar)
{
    VKiroObject::Serialize(ar);
    if (ar.IsStoring()) {
        // Checkpoints come before the flags in both directions.
        m_checkPoints.Serialize(ar);
        ar << m_bFlags << m_strMapReference << m_fMaxAltitude << m_fMinAltitude << m_fAccAltitude << m_fLength;
        ar << m_wLevel << m_wRoadCondition;
    } else {
        KiroReadOwnedObjects(ar, m_checkPoints, RUNTIME_CLASS(VTrailCheckPoint));
        ar >> m_bFlags >> m_strMapReference >> m_fMaxAltitude >> m_fMinAltitude >> m_fAccAltitude >> m_fLength;
        ar >> m_wLevel >> m_wRoadCondition;
        // Older files may hold anything in the two upper bits; clearing them keeps such a trail
        // uncomposed, so no topography is read.
        if (VRevisionLevel::GetRevision(ar) < trail_detail::kRevisionComposed)
            m_bFlags &= trail_detail::kFlagsBeforeComposed;
    }
    // The flags are already loaded here, so load and store agree on whether a topography follows.
    if (IsComposed())
        m_topography.Serialize(ar);
}

void VTrail::ExportXml(VXmlWriter& writer) const
{
    writer.BeginElement("trail");
    VKiroObject::ExportXml(writer);
    writer.WriteFloat("max-altitude", m_fMaxAltitude);
    writer.WriteFloat("min-altitude", m_fMinAltitude);
    writer.WriteFloat("acc-altitude", m_fAccAltitude);
    writer.WriteFloat("length", m_fLength);
    writer.WriteShort("level", m_wLevel);
    writer.WriteShort("def-road-cond", m_wRoadCondition);
    if (!m_checkPoints.IsEmpty()) {
        writer.BeginElement("checkpoints");
        for (POSITION pos = m_checkPoints.GetHeadPosition(); pos;)
            CheckPointAt(m_checkPoints.GetNext(pos))->ExportXml(writer, FALSE);
        writer.EndElement();
    }
    writer.EndElement();
}

void VTrail::ImportObject3x(CFile& file)
{
    VKiroObject::ImportObject3x(file);
    // The loop stops at the stated count or when the file runs out.
    const WORD count = Read3xValue<WORD>(file);
    for (WORD i = 0; i < count && Is3xDataLeft(file); ++i) {
        // Held by unique_ptr until added, so a throw inside Import3x frees the checkpoint.
        auto checkPoint = std::make_unique<VTrailCheckPoint>();
        checkPoint->Import3x(file);
        m_checkPoints.AddTail(checkPoint.release());
    }
    Read3xText(file, m_strMapReference);
    Read3x(file, m_fMaxAltitude);
    Read3x(file, m_fMinAltitude);
    Read3x(file, m_fAccAltitude);
    Read3x(file, m_fLength);
    Read3x(file, m_wLevel);
    const BYTE multipleStage = Read3xValue<BYTE>(file);
    const BYTE lengthKm = Read3xValue<BYTE>(file);
    const BYTE altitudeMetres = Read3xValue<BYTE>(file);
    Read3x(file, m_wRoadCondition);
    // The flags byte is read whole, and the three separate bytes read before it then override bits
    // 3, 4 and 5, so these SetFlag calls must come after it.
    Read3x(file, m_bFlags);
    SetFlag(flagMultipleStage, multipleStage != 0);
    SetFlag(flagLengthKm, lengthKm != 0);
    SetFlag(flagAltitudeMetres, altitudeMetres != 0);
}

// ---- VTrailList

VTrailList::VTrailList()
{
    SetRecordClass(RUNTIME_CLASS(VTrail));
    SetItemLabel("trail");
    // Trails are offered for biking, running and skiing.
    for (int sport : {trail_detail::kSportBiking, trail_detail::kSportRunning, trail_detail::kSportSkiing})
        SetSport(sport, TRUE);
}

int VTrailList::SetUnitsAll(BOOL km, BOOL metres)
{
    int changed = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VTrail* trail = TrailAt(GetNext(pos));
        // Negation compares truth values only: km = 2 on a kilometre trail gives !1 == !2, so
        // nothing is converted.
        if (!trail->IsMetricLength() != !km || !trail->IsAltitudeMetric() != !metres) {
            trail->SetUnits(km, metres, TRUE);
            ++changed;
        }
    }
    return changed;
}

void VTrailList::ExportXml(VXmlWriter& writer, CWaitProgress* wait) const { ExportXmlElement("trails", writer, wait); }

// Each record is read by VTrail::ImportObject3x.
void VTrailList::ImportList3x(CFile& file) { ImportObjects3x(file, RUNTIME_CLASS(VTrail)); }
