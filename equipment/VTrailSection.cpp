/*
 * Implements trail sections, their point profiles and the topographies that chain sections into
 * trails. A section stores its name, use count, side-file name and attachments in the database
 * archive, then its profile either inline or in a separate archive file resolved against the
 * database directory. m_bModified, m_nSideFileError and m_strSideFileAt together decide whether
 * that file is read, written, copied to a new place or skipped. Points stay sorted by distance and
 * unique because InsertPoint and UpdatePoint both pass through CheckPoint. The list keeps use
 * counts in step with topographies, which look each id up in the list and convert units section by
 * section.
 */
#include "equipment/VTrailSection.h"

#include <unordered_map>

#include "afx/CArchive.h"
#include "afx/CFile.h"
#include "afx/afx_msgbox.h"
#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "core/VRegExp.h"
#include "core/VRevisionLevel.h"
#include "core/VSetup.h"
#include "equipment/TrailUnits.h"
#include "equipment/VTrail.h"

IMPLEMENT_SERIAL(VTrailPoint, CObject, 1)
IMPLEMENT_SERIAL(VTrailSection, VBaseName, 1)
IMPLEMENT_SERIAL(VTrailSectionList, VBaseNameList, 1)
IMPLEMENT_SERIAL(VTrailTopography, VRevision, 1)

namespace section_detail {

// Files before this revision hold no attachments of a section.
constexpr WORD kRevisionAttachments = 120;
// The archive buffer of a side file.
constexpr int kSideFileBuffer = 256;
// A section's point array grows 100 elements at a time instead of one by one.
constexpr INT_PTR kPointGrowth = 100;
// Start values of the altitude search: an altitude replaces kNoHighest only if it is strictly
// above -1, and kNoLowest only if it is strictly below 9.0e10.
constexpr float kNoHighest = -1.0f;
constexpr float kNoLowest = 9.0e10f;
// Something, a separator, something, a dot and something at the end: a name that already says
// where it lies and what it is.
constexpr const char* kSideFileWithExtension = ".+[\\/]+.+\\..+$";

} // namespace section_detail

// ---- VTrailPoint

void VTrailPoint::Serialize(CArchive& ar)
{
    // Two floats, distance first, in both directions; this order is a point's whole stored form,
    // in the database and in a side file alike.
    AfxExchange(ar, m_fDistance);
    AfxExchange(ar, m_fAltitude);
}

// With this specialization CArray<VTrailPoint>::Serialize hands each point to its own Serialize,
// with no class information per element.
template <>
void SerializeElements<VTrailPoint>(CArchive& ar, VTrailPoint* points, INT_PTR count)
{
    for (INT_PTR i = 0; i < count; ++i)
        points[i].Serialize(ar);
}

// ---- VTrailSection

VTrailSection::VTrailSection() { m_points.SetSize(0, section_detail::kPointGrowth); }

// A self-copy returns before anything is flagged. m_bModified is set directly instead of through
// MarkChanged, so a copied side-file error is kept and the copy is not retried until its profile
// changes.
void VTrailSection::Assign(const VTrailSection& other)
{
    if (this == &other)
        return;
    SetName(other.GetName());
    m_nDistanceUnit = other.m_nDistanceUnit;
    m_nAltitudeUnit = other.m_nAltitudeUnit;
    m_nUseCount = other.m_nUseCount;
    m_strText = other.m_strText;
    m_attachments.CopyFrom(other.m_attachments);
    m_strStartLocation = other.m_strStartLocation;
    m_strEndLocation = other.m_strEndLocation;
    m_points.Copy(other.m_points);
    m_strSideFile = other.m_strSideFile;
    m_nSideFileError = other.m_nSideFileError;
    m_strSideFileAt = other.m_strSideFileAt;
    m_bModified = TRUE;
}

void VTrailSection::SetDistanceUnit(BOOL km)
{
    // Both sides are negated, so they compare as booleans: any non-zero km matches a stored unit
    // of 1, and an unchanged unit converts nothing.
    if (!km == !m_nDistanceUnit)
        return;
    // Called with the old unit first and the new unit second, the same order GetLength uses
    // (section unit, wanted unit).
    const double factor = trail_units::DistanceFactor(!km, km);
    for (INT_PTR i = 0; i < m_points.GetSize(); ++i)
        m_points[i].SetDistance((float)(m_points[i].GetDistance() * factor));
    // Stored as exactly 0 or 1, whatever non-zero BOOL came in.
    m_nDistanceUnit = km ? 1 : 0;
    // Also clears any side-file error, so the converted profile is written at the next save.
    MarkChanged();
}

void VTrailSection::SetAltitudeUnit(BOOL metres)
{
    if (!metres == !m_nAltitudeUnit)
        return;
    const double factor = trail_units::ProfileAltitudeFactor(!metres, metres);
    for (INT_PTR i = 0; i < m_points.GetSize(); ++i)
        m_points[i].SetAltitude((float)(m_points[i].GetAltitude() * factor));
    m_nAltitudeUnit = metres ? 1 : 0;
    MarkChanged();
}

int VTrailSection::AddUse(BOOL up)
{
    // There is no lower bound: more releases than uses give a negative count, until
    // RecountUseCounts sets it again from the trails.
    m_nUseCount += up ? 1 : -1;
    return m_nUseCount;
}

BOOL VTrailSection::SetSideFileName(const CString& name)
{
    // Without the change mark the next save would store the new name but write the profile
    // nowhere, and it would be gone at the next load.
    if (name != m_strSideFile)
        MarkChanged();
    // Assigned even when unchanged; TRUE is returned in every case.
    m_strSideFile = name;
    return TRUE;
}

CString VTrailSection::WithSideFileExtension(const CString& name)
{
    VRegExp pattern;
    // An empty name is returned as it is. If the pattern fails to compile, the extension is
    // appended. For example, "maps\\hill.tsd" is kept, while "hill" and "hill.tsd" have no
    // separator and become "hill.tsd" and "hill.tsd.tsd".
    if (name.IsEmpty() || (pattern.Compile(section_detail::kSideFileWithExtension) && pattern.Match(name)))
        return name;
    return name + ".tsd";
}

BOOL VTrailSection::ReadSideFileNow()
{
    // With no side-file name, FALSE comes back and m_nSideFileError is left untouched.
    if (m_strSideFile.IsEmpty())
        return FALSE;
    // If an earlier failure is still recorded, this does nothing, and the result stays FALSE.
    ExchangeSideFile(FALSE);
    return m_nSideFileError == 0;
}

CString VTrailSection::GetSideFilePath() const
{
    // Recomputed on every call, so a new database directory gives a new path. FollowDatabase
    // detects a move by comparing this path with m_strSideFileAt.
    return AfxPathResolve(KiroApp().GetSetup()->GetDatabaseDirectory(), m_strSideFile);
}

void VTrailSection::SetProfileModified(BOOL modified)
{
    if (modified)
        MarkChanged();
    else
        m_bModified = FALSE;
}

void VTrailSection::MarkChanged()
{
    m_bModified = TRUE;
    // Clearing the error is what lets ExchangeSideFile try the side file again.
    m_nSideFileError = 0;
}

void VTrailSection::Serialize(CArchive& ar)
{
    // Touch runs before the base class stores its data, so whatever it updates goes out with this
    // save.
    if (ar.IsStoring() && m_bModified)
        Touch();
    VBaseName::Serialize(ar);
    AfxExchange(ar, m_nUseCount);
    AfxExchange(ar, m_strSideFile);
    // Attachments are always written, but read only from files of revision 120 or later; older
    // files leave the list as it is.
    if (ar.IsStoring() || VRevisionLevel::GetRevision(ar) >= section_detail::kRevisionAttachments)
        m_attachments.Serialize(ar);
    // A profile with a side-file name never enters the database archive. When loading, it is read
    // from the side file. When storing, it is written there only if modified; otherwise
    // FollowDatabase copies it when the database has moved.
    if (m_strSideFile.IsEmpty())
        SerializeProfile(ar);
    else if (ar.IsLoading() || m_bModified)
        ExchangeSideFile(ar.IsStoring());
    else
        FollowDatabase();
}

void VTrailSection::SerializeProfile(CArchive& ar)
{
    // The same field order in the database and in a side file. A section whose profile is never
    // read keeps the default units of 1.
    AfxExchange(ar, m_nDistanceUnit);
    AfxExchange(ar, m_nAltitudeUnit);
    AfxExchange(ar, m_strText);
    AfxExchange(ar, m_strStartLocation);
    AfxExchange(ar, m_strEndLocation);
    m_points.Serialize(ar);
}

void VTrailSection::ExchangeSideFile(BOOL storing)
{
    // A side file that failed is not tried again until the profile changes.
    if (m_nSideFileError != 0)
        return;
    // The path is resolved once and used by both directions.
    const CString path = GetSideFilePath();
    if (storing)
        WriteSideFile(path);
    else
        ReadSideFile(path);
}

// The database is stored elsewhere than the side file was read from (a relative name then means
// another file): an unchanged profile goes there as well, so that the database opens complete from
// its new place. A profile that could not be read has nothing to give there; it is left alone.
void VTrailSection::FollowDatabase()
{
    const CString path = GetSideFilePath();
    // Nothing to follow if the side file was never read, tried or written, or if the database
    // still resolves to the same file.
    if (m_strSideFileAt.IsEmpty() || path == m_strSideFileAt)
        return;
    if (m_nSideFileError != 0) {
        KiroApp().LogResource(LOG_WARNING, IDS_WARNING_TEXT,
                              "side file " + m_strSideFileAt + " could not be read and is not copied to " + path);
        return;
    }
    // On success this moves m_strSideFileAt to the new path, so the next unchanged save does not
    // copy again.
    WriteSideFile(path);
}

// A damaged side file is a damaged database: its archive exception passes on.
void VTrailSection::ReadSideFile(const CString& path)
{
    // Recorded before the open, so that after a failure FollowDatabase sees the place that was
    // tried, together with the error, and warns instead of writing.
    m_strSideFileAt = path;
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::typeBinary)) {
        ReportSideFileFailure(path);
        return;
    }
    CArchive ar(&file, CArchive::load, section_detail::kSideFileBuffer);
    VRevisionLevel level;
    // The side file's own first word is its revision, attached to this archive before the profile
    // is read; WriteSideFile writes that word first.
    level.Attach(ar);
    WORD revision = 0;
    ar >> revision;
    level.SetRevision(revision);
    SerializeProfile(ar);
    ar.Close();
    file.Close();
    // A complete read leaves the profile unchanged, so the next database save does not write it
    // back.
    m_nSideFileError = 0;
    m_bModified = FALSE;
}

// The old side file stays until the new one is complete.
void VTrailSection::WriteSideFile(const CString& path)
{
    CSafeFile file;
    if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeBinary)) {
        ReportSideFileFailure(path);
        return;
    }
    try {
        CArchive ar(&file, CArchive::store, section_detail::kSideFileBuffer);
        // Written with the current revision, and the same value as the leading word that
        // ReadSideFile reads back.
        VRevisionLevel level(VRevisionLevel::CurrentRevision);
        level.Attach(ar);
        ar << (WORD)VRevisionLevel::CurrentRevision;
        SerializeProfile(ar);
        ar.Close();
        file.Close();
    } catch (CException* e) {
        e->Delete();
        ReportSideFileFailure(path);
        return;
    }
    // Only a complete write moves the recorded place and clears the modified mark.
    m_strSideFileAt = path;
    m_nSideFileError = 0;
    m_bModified = FALSE;
}

// The profile stays as it is in memory (after a failed read: no points, default units).
void VTrailSection::ReportSideFileFailure(const CString& path)
{
    // LogResource returns the formatted text, and the message box shows that same text.
    const CString text = KiroApp().LogResource(LOG_ERROR, IDS_FAILED_TO_OPEN_FILE, path);
    KiroApp().MessageBoxCaptioned(text, MB_OK | MB_ICONERROR);
    // The string id serves as the error, so any failure leaves a non-zero value.
    m_nSideFileError = IDS_FAILED_TO_OPEN_FILE;
}

// ---- the points

VTrailSection::PointCheck VTrailSection::CheckPoint(float distance, int ignoreIndex) const
{
    // A negative distance is refused before any duplicate is looked for. Duplicates are found by
    // exact float equality, so 2.0 and 2.0001 both fit.
    if (distance < 0)
        return pointNegative;
    for (INT_PTR i = 0; i < m_points.GetSize(); ++i)
        if (i != ignoreIndex && m_points[i].GetDistance() == distance)
            return pointTaken;
    return pointFits;
}

CString VTrailSection::RefusalText(PointCheck check)
{
    switch (check) {
    case pointNegative: return "Check the distance and altitude values";
    case pointTaken: return "Point already exist";
    default: return CString();
    }
}

int VTrailSection::InsertPoint(const VTrailPoint& point, PointCheck* check)
{
    const PointCheck result = CheckPoint(point.GetDistance());
    if (check)
        *check = result;
    if (result != pointFits)
        return -1;
    INT_PTR index = 0;
    // Skips every point at or below the new distance; equal distances were already refused.
    // Example: with points at 0, 2 and 5, distance 3 stops at index 2.
    while (index < m_points.GetSize() && m_points[index].GetDistance() <= point.GetDistance())
        ++index;
    m_points.InsertAt(index, point);
    return (int)index;
}

int VTrailSection::UpdatePoint(int index, const VTrailPoint& point, PointCheck* check)
{
    // An index outside the profile reports pointFits with -1, so a caller can tell it apart from a
    // refused value.
    if (index < 0 || index >= GetPointCount()) {
        if (check)
            *check = pointFits;
        return -1;
    }
    // The point's own index is left out, so it may keep its distance while its altitude changes.
    const PointCheck result = CheckPoint(point.GetDistance(), index);
    if (check)
        *check = result;
    if (result != pointFits)
        return -1;
    // Removed and inserted again so that a moved distance takes its sorted place. The second check
    // in InsertPoint passes, because the same distances remain.
    m_points.RemoveAt(index);
    return InsertPoint(point);
}

void VTrailSection::Reverse()
{
    const INT_PTR count = m_points.GetSize();
    if (count == 0)
        return;
    // The last point lies farthest along. Example: (0,100), (2,150), (5,120) become (0,120),
    // (3,150), (5,100).
    const float length = m_points[count - 1].GetDistance();
    VTrailPointArray reversed;
    reversed.SetSize(count, section_detail::kPointGrowth);
    for (INT_PTR i = 0; i < count; ++i) {
        const VTrailPoint& point = m_points[count - 1 - i];
        reversed[i] = VTrailPoint(length - point.GetDistance(), point.GetAltitude());
    }
    m_points.Copy(reversed);
}

void VTrailSection::StartFromZero()
{
    if (m_points.GetSize() == 0)
        return;
    // The first point has the smallest distance, so the order is kept. Example: 1.5, 3, 7 become
    // 0, 1.5, 5.5.
    const float first = m_points[0].GetDistance();
    for (INT_PTR i = 0; i < m_points.GetSize(); ++i)
        m_points[i].SetDistance(m_points[i].GetDistance() - first);
}

// ---- VTrailSectionList

VTrailSectionList::VTrailSectionList() { SetRecordClass(RUNTIME_CLASS(VTrailSection)); }

BOOL VTrailSectionList::IsNameTaken(const VTrailSection& section, BOOL includeSelf) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        const VTrailSection* other = SectionAt(GetNext(pos));
        // A section with id 0 is never skipped, so an unsaved section is compared with every
        // entry.
        if (!includeSelf && section.GetID() != 0 && other->GetID() == section.GetID())
            continue;
        if (other->GetName().Compare(section.GetName()) == 0)
            return TRUE;
    }
    return FALSE;
}

int VTrailSectionList::AdjustUseCounts(const VTrailTopography& topography, BOOL up)
{
    int adjusted = 0;
    for (int i = 0; i < topography.GetSectionCount(); ++i) {
        // Ids the list does not hold are skipped. A section listed twice is adjusted twice and
        // counted twice.
        if (VTrailSection* section = GetByID(topography.GetSectionID(i))) {
            section->AddUse(up);
            ++adjusted;
        }
    }
    return adjusted;
}

void VTrailSectionList::RecountUseCounts(const VTrailList& trails)
{
    // First counts each id over every trail's composition, repeats included; then writes the
    // counts to the sections.
    std::unordered_map<WORD, int> uses;
    for (POSITION pos = trails.GetHeadPosition(); pos;) {
        const VTrailTopography& topography = VTrailList::TrailAt(trails.GetNext(pos))->GetTopography();
        for (int i = 0; i < topography.GetSectionCount(); ++i)
            ++uses[topography.GetSectionID(i)];
    }
    for (POSITION pos = GetHeadPosition(); pos;) {
        VTrailSection* section = SectionAt(GetNext(pos));
        const auto found = uses.find(section->GetID());
        // Set through friend access, with no change mark; sections no trail lists get 0.
        section->m_nUseCount = found == uses.end() ? 0 : found->second;
    }
}

// ---- VTrailTopography

void VTrailTopography::Assign(const VTrailTopography& other)
{
    m_sectionIDs.Copy(other.m_sectionIDs);
    m_directions.Copy(other.m_directions);
}

BOOL VTrailTopography::AddSection(WORD id, BYTE direction, int position)
{
    // Any non-negative position is refused before either array changes.
    if (position >= 0)
        return FALSE;
    m_sectionIDs.Add(id);
    m_directions.Add(direction);
    return TRUE;
}

BOOL VTrailTopography::RemoveSection(int index)
{
    if (!IsIndex(index))
        return FALSE;
    m_sectionIDs.RemoveAt(index);
    m_directions.RemoveAt(index);
    return TRUE;
}

BOOL VTrailTopography::MoveSection(int index, BOOL up)
{
    // Example: index 2 moved up targets 1. Removing then inserting swaps the two neighbours in
    // both parallel arrays.
    const int target = up ? index - 1 : index + 1;
    if (!IsIndex(index) || !IsIndex(target))
        return FALSE;
    const WORD id = m_sectionIDs[index];
    const BYTE direction = m_directions[index];
    m_sectionIDs.RemoveAt(index);
    m_directions.RemoveAt(index);
    m_sectionIDs.InsertAt(target, id);
    m_directions.InsertAt(target, direction);
    return TRUE;
}

WORD VTrailTopography::GetSectionID(int index) const { return IsIndex(index) ? m_sectionIDs[index] : WORD(0); }

BYTE VTrailTopography::GetSectionDirection(int index) const { return IsIndex(index) ? m_directions[index] : BYTE(1); }

BOOL VTrailTopography::SetSectionDirection(int index, BYTE direction)
{
    if (!IsIndex(index))
        return FALSE;
    m_directions[index] = direction;
    return TRUE;
}

float VTrailTopography::GetLength(BOOL km, const VTrailSectionList& sections) const
{
    double length = 0;
    for (int i = 0; i < GetSectionCount(); ++i) {
        const VTrailSection* section = sections.GetByID(m_sectionIDs[i]);
        // Missing and empty sections add nothing.
        if (!section || section->GetPointCount() == 0)
            continue;
        const VTrailPointArray& points = section->GetPoints();
        // Each section adds its last point's distance, so a profile that does not start at 0 also
        // counts its first distance.
        length += points[points.GetSize() - 1].GetDistance() *
                  trail_units::DistanceFactor(section->IsDistanceMetric(), km);
    }
    return (float)length;
}

float VTrailTopography::GetAltitudeLimit(BOOL metres, BOOL highest, const VTrailSectionList& sections) const
{
    float limit = highest ? section_detail::kNoHighest : section_detail::kNoLowest;
    for (int i = 0; i < GetSectionCount(); ++i) {
        // Directions play no part; every point of every held section is converted and compared.
        const VTrailSection* section = sections.GetByID(m_sectionIDs[i]);
        if (!section)
            continue;
        const double factor = trail_units::ProfileAltitudeFactor(section->IsAltitudeMetric(), metres);
        const VTrailPointArray& points = section->GetPoints();
        for (INT_PTR p = 0; p < points.GetSize(); ++p) {
            const float altitude = (float)(points[p].GetAltitude() * factor);
            if (highest ? altitude > limit : altitude < limit)
                limit = altitude;
        }
    }
    return limit;
}

float VTrailTopography::GetAltitudeGain(float distance, BOOL km, BOOL metres, BOOL forward,
                                        const VTrailSectionList& sections) const
{
    const int count = GetSectionCount();
    double gain = 0;
    double covered = 0;
    // The first section is entered even when the distance is 0. Later sections are entered only
    // while less than the distance is covered.
    for (int k = 0; k < count && (k == 0 || covered < distance); ++k) {
        const int index = forward ? k : count - 1 - k;
        const VTrailSection* section = sections.GetByID(m_sectionIDs[index]);
        if (!section)
            continue;
        const VTrailPointArray& points = section->GetPoints();
        const INT_PTR last = points.GetSize() - 1;
        // A section with fewer than two points has no step and is skipped.
        if (last < 1)
            continue;
        // In point order when the section's direction agrees with the way the trail is walked.
        const bool inOrder = (m_directions[index] != 0) == (forward != 0);
        const double altitudeFactor = trail_units::ProfileAltitudeFactor(section->IsAltitudeMetric(), metres);
        const double distanceFactor = trail_units::DistanceFactor(section->IsDistanceMetric(), km);
        const VTrailPoint* previous = &points[inOrder ? 0 : last];
        // The step that reaches the distance is taken in full. Example, metric in order: (0,100),
        // (1,130), (2,120) with distance 1.5 gains 30, then goes down without gain and stops at 2
        // covered.
        for (INT_PTR step = 1; step <= last && (step == 1 || covered < distance); ++step) {
            const VTrailPoint& point = points[inOrder ? step : last - step];
            if (point.GetAltitude() > previous->GetAltitude())
                gain += (point.GetAltitude() - previous->GetAltitude()) * altitudeFactor;
            // Positive either way, because the points are visited against their order when not
            // inOrder.
            const double run = inOrder ? point.GetDistance() - previous->GetDistance()
                                       : previous->GetDistance() - point.GetDistance();
            covered += run * distanceFactor;
            previous = &point;
        }
    }
    return (float)gain;
}

void VTrailTopography::Serialize(CArchive& ar)
{
    VRevision::Serialize(ar);
    // Ids then directions; load reads them in the same order.
    m_sectionIDs.Serialize(ar);
    m_directions.Serialize(ar);
    // Every id needs its direction.
    if (ar.IsLoading() && m_directions.GetSize() != m_sectionIDs.GetSize())
        AfxThrowArchiveException(CArchiveException::badIndex, ar.m_strFileName);
}
