/*
 * Implements a heart-rate zone record (its limits, the time spent over, in and under the zone, a
 * count and a validity period) and VHrmArray, a set that owns its zones through pointers. The set
 * deep-copies on Copy, merges equal zones in AddFrom by adding their times and counts, and deletes
 * whatever it removes. Both types are stored through the archive. Older revisions lack the zone's
 * flag and period, and the loaders fill these in with defaults.
 */
#include "log/VHrmData.h"

#include "afx/CArchive.h"
#include "core/VRevisionLevel.h"

IMPLEMENT_SERIAL(VHrmData, CObject, 1)
IMPLEMENT_SERIAL(VHrmArray, CObArray, 1)

namespace hrmzone_detail {

// Zones carry their validity flag and period from this revision on.
constexpr WORD kRevisionValidity = 155;
// The shortest stored zone: a back-reference tag (refused, but it bounds the count).
constexpr UINT kMinStoredZoneSize = 2;

const VDate& FirstValidDay()
{
    // Built on first use; together with LastValidDay it gives the period a zone holds when none is
    // stored.
    static const VDate day(1, 1, 1990);
    return day;
}

const VDate& LastValidDay()
{
    static const VDate day(31, 12, 2062);
    return day;
}

} // namespace hrmzone_detail

// ---- VHrmData

VHrmData::VHrmData()
{
    ResetPeriod();
}

void VHrmData::ResetPeriod()
{
    m_validFrom = hrmzone_detail::FirstValidDay();
    m_validTo = hrmzone_detail::LastValidDay();
}

void VHrmData::Reset()
{
    m_wUpper = m_wLower = 0;
    m_fOver = m_fIn = m_fUnder = 0;
    ResetPeriod();
    // A reset zone counts as one, and Accumulate adds counts, so merging two reset zones gives 2.
    m_nCount = 1;
}

void VHrmData::SetLimits(WORD upper, WORD lower)
{
    m_wUpper = upper;
    m_wLower = lower;
}

void VHrmData::Accumulate(const VHrmData& other)
{
    m_fOver += other.m_fOver;
    m_fIn += other.m_fIn;
    m_fUnder += other.m_fUnder;
    m_nCount += other.m_nCount;
}

void VHrmData::Serialize(CArchive& ar)
{
    // The period is written only when the validity flag is set, and it is read back under the same
    // test.
    if (ar.IsStoring()) {
        ar << m_bValidity << m_wUpper << m_wLower << m_fOver << m_fIn << m_fUnder;
        if (m_bValidity)
            ar << m_validFrom << m_validTo;
        return;
    }
    const bool hasValidity = VRevisionLevel::GetRevision(ar) >= hrmzone_detail::kRevisionValidity;
    if (hasValidity)
        ar >> m_bValidity;
    ar >> m_wUpper >> m_wLower >> m_fOver >> m_fIn >> m_fUnder;
    // Before revision 155 the flag is not read and keeps its value, which VHrmArray::Serialize
    // sets afterwards; the period falls back to the full default range.
    if (hasValidity && m_bValidity)
        ar >> m_validFrom >> m_validTo;
    else
        ResetPeriod();
}

// ---- VHrmArray

void VHrmArray::Copy(const VHrmArray& other)
{
    // Without this check, RemoveAllZones would delete the source's own zones before they could be
    // copied.
    if (this == &other)
        return;
    RemoveAllZones();
    for (INT_PTR i = 0; i < other.GetSize(); ++i)
        Add(new VHrmData(*other.GetAt(i)));
    m_wValue = other.m_wValue;
    m_bDefaultFlag = other.m_bDefaultFlag;
}

INT_PTR VHrmArray::AddFrom(const VHrmArray& other)
{
    for (INT_PTR i = 0; i < other.GetSize(); ++i) {
        const VHrmData& zone = *other.GetAt(i);
        // An equal zone already in the set absorbs the other's times and count; otherwise a copy
        // is added, so the other set keeps its own zones. The result is the other set's size, not
        // the number of zones added.
        INT_PTR index = FindZone(zone);
        if (index >= 0)
            GetAt(index)->Accumulate(zone);
        else
            Add(new VHrmData(zone));
    }
    return other.GetSize();
}

int VHrmArray::HasSameZones(const VHrmArray& other) const
{
    if (GetSize() != other.GetSize())
        return 0;
    // Zones are compared position by position, so the same zones in another order do not match.
    for (INT_PTR i = 0; i < GetSize(); ++i)
        if (*GetAt(i) != *other.GetAt(i))
            return 0;
    return 1;
}

INT_PTR VHrmArray::FindZone(const VHrmData& zone) const
{
    for (INT_PTR i = 0; i < GetSize(); ++i)
        if (*GetAt(i) == zone)
            return i;
    return -1;
}

INT_PTR VHrmArray::IndexOf(const VHrmData* zone) const
{
    // This matches by address, whereas FindZone compares zone values.
    for (INT_PTR i = 0; i < GetSize(); ++i)
        if (GetAt(i) == zone)
            return i;
    return -1;
}

int VHrmArray::MoveZone(const VHrmData& zone, int direction) { return MoveZoneAt(FindZone(zone), direction); }

int VHrmArray::MoveZoneAt(INT_PTR index, int direction)
{
    if (index < 0 || index >= GetSize() || (direction != -1 && direction != 1))
        return 0;
    // Only the pointers swap. A move off either end, such as index 0 with direction -1, returns 0.
    INT_PTR target = index + direction;
    if (target < 0 || target >= GetSize())
        return 0;
    std::swap(ElementAt(index), ElementAt(target));
    return 1;
}

int VHrmArray::RemoveZone(VHrmData* zone) { return RemoveZoneAt(zone ? FindZone(*zone) : -1); }

int VHrmArray::RemoveZoneAt(INT_PTR index)
{
    if (index < 0 || index >= GetSize())
        return 0;
    // The set owns what it removes: deleting its own element (the one callers pass) never
    // frees an object the set does not own.
    VHrmData* removed = GetAt(index);
    RemoveAt(index);
    delete removed;
    return 1;
}

void VHrmArray::RemoveAllZones()
{
    for (INT_PTR i = GetSize() - 1; i >= 0; --i)
        delete GetAt(i);
    RemoveAll();
    m_wValue = 0xFFFF;
}

float VHrmArray::GetTotalTime(int kind) const
{
    float total = 0;
    for (INT_PTR i = 0; i < GetSize(); ++i) {
        const VHrmData& zone = *GetAt(i);
        switch (kind) {
        case timeOver: total += zone.GetTimeOver(); break;
        case timeIn: total += zone.GetTimeIn(); break;
        case timeUnder: total += zone.GetTimeUnder(); break;
        case timeTotal: total += zone.GetTotal(); break;
        // An unknown kind gives 0 as soon as one zone is seen, and an empty set gives 0 for any
        // kind.
        default: return 0;
        }
    }
    return total;
}

void VHrmArray::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // The count comes first, then each zone through the archive's object operator, then the
        // value word, which is the order loading follows.
        ar.WriteCount((DWORD_PTR)GetSize());
        for (INT_PTR i = 0; i < GetSize(); ++i)
            ar << GetAt(i);
        ar << m_wValue;
        return;
    }
    // Zones held before loading are deleted first, so loading into a filled set does not keep the
    // old ones.
    RemoveAllZones();
    // Each zone is a new object of the set's own: a back-reference would be deleted twice.
    for (DWORD count = ar.ReadBoundedCount(hrmzone_detail::kMinStoredZoneSize); count > 0; --count)
        Add(ar.ReadNewObject(RUNTIME_CLASS(VHrmData)));
    ar >> m_wValue;
    // Zones from before revision 155 read no flag of their own, so each one is given the set's
    // default flag.
    if (VRevisionLevel::GetRevision(ar) < hrmzone_detail::kRevisionValidity)
        for (INT_PTR i = 0; i < GetSize(); ++i)
            GetAt(i)->SetValidityFlag(m_bDefaultFlag);
}
