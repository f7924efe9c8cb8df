/*
 * Holds the maintenance types and the dated maintenance entries, each with its list, and moves
 * them through the archive, the XML export and the 3.x import. A type keeps flag bits, an object
 * kind and the ids of its associated objects. An entry keeps a growable array of type-id slots
 * with a separate used count, where 0 marks an empty slot. The entry list answers history
 * questions by walking from the tail: the last entry of an object with a given type, the entry
 * before a given one, and the distance ridden since. Entries are compacted when stored, so the
 * count written equals the number of non-empty slots.
 */
#include "equipment/VMaintenance.h"

#include <algorithm>
#include <memory>

#include "afx/CArchive.h"
#include "core/Import3x.h"
#include "core/Import3xRecords.h"
#include "core/VXmlWriter.h"
#include "log/VEntryBiking.h"

IMPLEMENT_SERIAL(VMaintType, VBaseName, 1)
IMPLEMENT_SERIAL(VMaintTypeList, VBaseNameList, 1)
IMPLEMENT_SERIAL(VMaintEntry, VBaseDate, 1)
IMPLEMENT_SERIAL(VMaintEntryList, VBaseDateList, 1)

namespace maintenance_detail {

// GetOdo multiplies by one factor or the other, depending on which unit the reading is stored in
// and which unit is asked for.
constexpr double kKmPerMile = 1.609344;
constexpr double kMilesPerKm = 0.6213712;
// The type slots grow by this many at a time.
constexpr int kTypeSlotStep = 4;
// The highest slot index whose count the stored WORD can hold.
constexpr int kMaxTypeIndex = 0xFFFE;

// Turns a flag number into its bit in the byte: bit 2 gives 0x04.
constexpr BYTE FlagMask(int bit) { return (BYTE)(1 << bit); }

} // namespace maintenance_detail

// ---- VMaintType

VMaintType::VMaintType(LPCTSTR name, BOOL isProtected, int objectKind) : VBaseName(name), m_nObjectKind(objectKind)
{
    // The default member initialiser has already set the distance-interval bit; only the protected
    // bit is changed here.
    SetFlag(flagProtected, isProtected);
}

void VMaintType::SetFlag(int bit, BOOL on)
{
    BYTE mask = maintenance_detail::FlagMask(bit);
    // Sets or clears just that one bit and keeps the others: flags 0x02 with bit 0 turned on
    // become 0x03.
    m_bFlags = on ? (BYTE)(m_bFlags | mask) : (BYTE)(m_bFlags & ~mask);
}

BOOL VMaintType::HasObject(WORD id) const
{
    for (INT_PTR i = 0; i < m_objectIds.GetSize(); ++i)
        if (m_objectIds[i] == id)
            return TRUE;
    return FALSE;
}

BOOL VMaintType::AddObject(WORD id)
{
    // Keeping the array free of duplicates means RemoveObject can stop at the first match it
    // finds.
    if (HasObject(id))
        return FALSE;
    m_objectIds.Add(id);
    return TRUE;
}

BOOL VMaintType::RemoveObject(WORD id)
{
    // Searching from the end finds the last occurrence; with no duplicates, that is the only one.
    for (INT_PTR i = m_objectIds.GetSize() - 1; i >= 0; --i) {
        if (m_objectIds[i] == id) {
            m_objectIds.RemoveAt(i);
            return TRUE;
        }
    }
    return FALSE;
}

void VMaintType::Serialize(CArchive& ar)
{
    VBaseName::Serialize(ar);
    // The fields go in the same order in both directions, after the base name part and before the
    // object ids.
    if (ar.IsStoring())
        ar << m_bFlags << m_wAccountClassId << m_nObjectKind << m_strDescription;
    else
        ar >> m_bFlags >> m_wAccountClassId >> m_nObjectKind >> m_strDescription;
    // CWordArray serializes itself in both directions, so this one call either stores or loads the
    // associated ids.
    m_objectIds.Serialize(ar);
}

// The associated objects are not exported.
void VMaintType::ExportXml(VXmlWriter& writer) const
{
    writer.BeginElement("maintenance-type");
    VBaseName::ExportXml(writer);
    writer.WriteShort("account-class-id", m_wAccountClassId);
    writer.WriteInt("object-type", m_nObjectKind);
    writer.WriteText("description", m_strDescription);
    writer.WriteInt("protected", TestFlag(flagProtected));
    writer.WriteInt("show-dst-interval", TestFlag(flagShowDistanceInterval));
    writer.WriteInt("disabled", TestFlag(flagDisabled));
    writer.EndElement();
}

void VMaintType::ImportObject3x(CFile& file)
{
    VBaseName::Import3x(file);
    // Each 3.x flag is a whole WORD, and any nonzero value means set. The disabled bit is not in
    // the 3.x form, so it keeps its current value.
    SetFlag(flagProtected, Read3xValue<WORD>(file) != 0);
    SetFlag(flagShowDistanceInterval, Read3xValue<WORD>(file) != 0);
    Read3x(file, m_wAccountClassId);
    m_nObjectKind = Read3xValue<short>(file);
    Read3xText(file, m_strDescription);
}

// ---- VMaintTypeList

VMaintTypeList::VMaintTypeList()
{
    SetRecordClass(RUNTIME_CLASS(VMaintType));
    SetListName("Maintenance types");
}

// Only types of the matching object kind are touched, because object ids repeat across kinds. Each
// type removes the id at most once.
int VMaintTypeList::RemoveObjectAll(WORD objectId, int objectKind)
{
    int removed = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VMaintType* type = TypeAt(GetNext(pos));
        if (type->GetObjectKind() == objectKind && type->RemoveObject(objectId))
            ++removed;
    }
    return removed;
}

BOOL VMaintTypeList::IsNameTaken(const VMaintType& type, const CString& name) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        const VMaintType* other = TypeAt(GetNext(pos));
        bool sameKind = other->GetObjectKind() == type.GetObjectKind();
        // The id check stops a type from clashing with itself when it is renamed to its own name.
        if (other->GetID() != type.GetID() && sameKind && other->GetName() == name)
            return TRUE;
    }
    return FALSE;
}

void VMaintTypeList::ExportXml(VXmlWriter& writer, CWaitProgress* wait) const
{
    writer.BeginElement("maintenance-types");
    VBaseNameList::ExportXml(writer, wait);
    writer.EndElement();
}

void VMaintTypeList::ImportList3x(CFile& file)
{
    Import3x(file);
    WORD count = Read3xValue<WORD>(file);
    // Stops early if the file runs out before the count is reached; the types read so far stay in
    // the list.
    for (WORD i = 0; i < count && Is3xDataLeft(file); ++i) {
        // The unique_ptr owns the type until Insert takes the raw pointer, so an exception inside
        // ImportObject3x frees it.
        auto type = std::make_unique<VMaintType>();
        type->ImportObject3x(file);
        Insert(type.release());
    }
}

// ---- VMaintEntry

VMaintEntry::VMaintEntry(const VMaintEntry& other)
    : VBaseDate(other),
      m_nObjectKind(other.m_nObjectKind),
      m_wTypeCount(other.m_wTypeCount),
      m_typeIds(other.m_typeIds),
      m_wObjectId(other.m_wObjectId)
{
    // The account record stays with the entry it was made for: a copy that named it too would
    // rewrite the original's cost when its own was updated.
}

// Slots at or beyond the count read as 0 even when the capacity holds them, so leftover ids past
// the count never show.
WORD VMaintEntry::GetTypeID(int index) const { return index >= 0 && index < m_wTypeCount ? m_typeIds[index] : 0; }

void VMaintEntry::SetTypeID(WORD id, int index)
{
    using namespace maintenance_detail;
    // An index past kMaxTypeIndex would make index + 1 overflow the WORD count.
    if (index < 0 || index > kMaxTypeIndex)
        return;
    // The capacity rounds up to the next multiple of four: index 5 with 4 slots grows to (5 / 4 +
    // 1) * 4 = 8 slots, and the new slots are 0.
    if (index >= GetTypeCapacity())
        m_typeIds.resize((size_t)(index / kTypeSlotStep + 1) * kTypeSlotStep, 0);
    m_typeIds[index] = id;
    // Writing index 5 with a count of 2 raises the count to 6; slots 2 to 4 stay 0, which means
    // empty.
    if (index >= m_wTypeCount)
        m_wTypeCount = (WORD)(index + 1);
}

void VMaintEntry::ClearTypes()
{
    // The capacity is kept. Because every slot is zeroed, a later rise in the count can only
    // reveal empty slots.
    std::fill(m_typeIds.begin(), m_typeIds.end(), 0);
    m_wTypeCount = 0;
}

int VMaintEntry::CountTypes() const
{
    return (int)std::count_if(m_typeIds.begin(), m_typeIds.begin() + m_wTypeCount, [](WORD id) { return id != 0; });
}

BOOL VMaintEntry::HasType(WORD typeId) const
{
    auto used = m_typeIds.begin() + m_wTypeCount;
    // A typeId of 0 is rejected first, because empty slots hold 0 and would otherwise match it.
    return typeId != 0 && std::find(m_typeIds.begin(), used, typeId) != used;
}

float VMaintEntry::GetOdo(BOOL km) const
{
    // The negations compare the two values as booleans, so any nonzero m_bMetric counts as metric.
    if (!m_bMetric == !km)
        return m_fOdo;
    // Example: 10 stored in km with miles asked for gives 10 * 0.6213712 = 6.21.
    return (float)(m_fOdo * (km ? maintenance_detail::kKmPerMile : maintenance_detail::kMilesPerKm));
}

void VMaintEntry::CompactTypes()
{
    // std::remove moves the non-zero ids to the front and keeps their order: slots 3,0,5,0 with a
    // count of 4 become 3,5 with a count of 2.
    auto used = std::remove(m_typeIds.begin(), m_typeIds.begin() + m_wTypeCount, (WORD)0);
    // The tail is zeroed, including any slots beyond the old count, so nothing past the new count
    // holds an old id.
    std::fill(used, m_typeIds.end(), 0);
    m_wTypeCount = (WORD)(used - m_typeIds.begin());
}

// Only a bike's service keeps the odometer reading.
void VMaintEntry::Serialize(CArchive& ar)
{
    VBaseDate::Serialize(ar);
    if (ar.IsStoring()) {
        // Storing changes the entry in memory, not only what is written.
        CompactTypes();
        // The kind is written as a WORD and read back into a WORD, so both sides must keep that
        // width.
        ar << (WORD)m_nObjectKind << m_wTypeCount;
        ar.WriteArray(m_typeIds.data(), m_wTypeCount);
        ar << m_wObjectId << m_fTime << m_wAccountId << m_strDescription;
        // Loading applies the same kind test, so the reads mirror the writes. For other kinds,
        // loading leaves the odometer and metric values as they are.
        if (m_nObjectKind == MaintKindBike)
            ar << m_fOdo << m_bMetric;
        return;
    }
    WORD kind;
    ar >> kind >> m_wTypeCount;
    m_nObjectKind = kind;
    // The archive is asked for the slot bytes before anything is allocated, so a count from a
    // short archive is checked before memory is set aside.
    ar.EnsureAvailable((ULONGLONG)m_wTypeCount * sizeof(WORD));
    // After loading, the capacity equals the count exactly.
    m_typeIds.assign(m_wTypeCount, 0);
    ar.ReadArray(m_typeIds.data(), m_typeIds.size());
    ar >> m_wObjectId >> m_fTime >> m_wAccountId >> m_strDescription;
    if (m_nObjectKind == MaintKindBike)
        ar >> m_fOdo >> m_bMetric;
}

void VMaintEntry::ExportXml(VXmlWriter& writer) const
{
    writer.BeginElement("maintenance-entry");
    VBaseDate::ExportXml(writer);
    writer.WriteInt("object-type", m_nObjectKind);
    writer.WriteShort("object-id", m_wObjectId);
    writer.WriteText("description", m_strDescription);
    // The odometer and the metric flag are exported for every kind, although the archive stores
    // them only for a bike.
    writer.WriteFloat("odo", m_fOdo);
    writer.WriteFloat("time", m_fTime);
    writer.WriteInt("metric", m_bMetric);
    writer.WriteShort("account-id", m_wAccountId);
    writer.BeginElement("types");
    // Only the slots within the count are written; an empty slot inside the count appears as 0.
    for (int i = 0; i < m_wTypeCount; ++i)
        writer.WriteShort("id", m_typeIds[i]);
    writer.EndElement();
    writer.EndElement();
}

void VMaintEntry::ImportObject3x(CFile& file)
{
    VBaseDate::Import3x(file);
    Read3x(file, m_wTypeCount);
    // The 3.x capacity is used only to size the slots. When it is smaller than the count, the
    // count is used instead.
    WORD capacity = Read3xValue<WORD>(file);
    m_typeIds.assign(std::max(m_wTypeCount, capacity), 0);
    for (int i = 0; i < m_wTypeCount; ++i)
        Read3x(file, m_typeIds[i]);
    m_nObjectKind = Read3xValue<short>(file);
    Read3x(file, m_wObjectId);
    Read3x(file, m_fOdo);
    // Four bytes between the odometer and the time are passed over unread.
    Skip3x(file, 4);
    Read3x(file, m_fTime);
    Read3x(file, m_bMetric);
    Read3xText(file, m_strDescription);
    Read3x(file, m_wAccountId);
    // The last float is a time of day. It is applied to the date already read by
    // VBaseDate::Import3x and is kept apart from m_fTime.
    VDateTime dateTime = GetDateTime();
    dateTime.SetTime(Read3xValue<float>(file));
    SetDateTime(dateTime);
}

// ---- VMaintEntryList

VMaintEntryList::VMaintEntryList()
{
    SetRecordClass(RUNTIME_CLASS(VMaintEntry));
    SetListName("Maintenances");
}

int VMaintEntryList::CountByType(const VMaintType& type) const
{
    int count = 0;
    for (POSITION pos = GetHeadPosition(); pos;)
        if (EntryAt(GetNext(pos))->HasType(type.GetID()))
            ++count;
    return count;
}

VMaintEntry* VMaintEntryList::FindLast(int objectKind, WORD objectId, WORD typeId) const
{
    // Walks from the tail, so the first match is the one nearest the end of the list.
    for (POSITION pos = GetTailPosition(); pos;) {
        VMaintEntry* entry = EntryAt(GetPrev(pos));
        if (entry->GetObjectKind() == objectKind && entry->GetObjectID() == objectId && entry->HasType(typeId))
            return entry;
    }
    return nullptr;
}

float VMaintEntryList::GetDistanceSince(WORD bikeId, WORD typeId, const VEntryBikingList& rides, BOOL km) const
{
    // With no entry of this type on the bike there is no starting point, so the result is 0.
    const VMaintEntry* last = FindLast(MaintKindBike, bikeId, typeId);
    if (!last)
        return 0;
    // A default ride serves as the accumulator: += adds each matching ride into it, and
    // GetDistance converts the total to the unit asked for.
    VEntryBiking sum;
    for (POSITION pos = rides.GetHeadPosition(); pos;) {
        const VEntryBiking* ride = VEntryBikingList::BikingAt(rides.GetNext(pos));
        // Writing !(a < b) keeps rides at exactly the entry's date-time as well as later ones, and
        // needs only operator<.
        if (ride->GetBikeID() == bikeId && !(ride->GetDateTime() < last->GetDateTime()))
            sum += *ride;
    }
    return sum.GetDistance(km);
}

VMaintEntry* VMaintEntryList::FindPrevious(const VMaintEntry& entry, int typeIndex) const
{
    // An index outside the count gives type 0, which HasType never matches, so the result is then
    // null.
    const WORD typeId = entry.GetTypeID(typeIndex);
    bool passedEntry = false;
    for (POSITION pos = GetTailPosition(); pos;) {
        VMaintEntry* other = EntryAt(GetPrev(pos));
        // Entries from the tail up to and including the given one, matched by id, are skipped;
        // only entries before it in the list can match. If the entry is not in the list at all,
        // the result is null.
        if (!passedEntry)
            passedEntry = other->GetID() == entry.GetID();
        else if (other->GetObjectKind() == entry.GetObjectKind() && other->GetObjectID() == entry.GetObjectID() &&
                 other->HasType(typeId))
            return other;
    }
    return nullptr;
}

void VMaintEntryList::ExportXml(VXmlWriter& writer, CWaitProgress* wait) const
{
    writer.BeginElement("maintenance-entries");
    VBaseDateList::ExportXml(writer, wait);
    writer.EndElement();
}

void VMaintEntryList::ImportList3x(CFile& file)
{
    Import3x(file);
    WORD count = Read3xValue<WORD>(file);
    // Entries go to the tail in file order; unlike the types, they are not placed through Insert.
    for (WORD i = 0; i < count && Is3xDataLeft(file); ++i) {
        auto entry = std::make_unique<VMaintEntry>();
        entry->ImportObject3x(file);
        AddTail(entry.release());
    }
}
