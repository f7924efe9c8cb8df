/*
 * Maps every sort key to a number an entry gives (KeyValue), orders a report's criteria by
 * priority and key, and keeps a list of borrowed entries sorted by them. AddEntry walks the list
 * from the head and inserts each new entry before the first one it must precede, so SetCriteria
 * has to run before any entry is added. Criteria are archived field by field through the
 * SerializeElements specialization.
 */
#include "log/VEntrySortedList.h"

namespace sortedlist_detail {

// The value an entry has under a sort key; distances and speeds in km.
double KeyValue(const VEntry& entry, int key)
{
    switch (key) {
    case VSortCriteria::keyExerciseTime: return entry.GetExerciseTime();
    case VSortCriteria::keyTotalTime: return entry.GetTotalTime();
    case VSortCriteria::keyHrmTime: return entry.GetHrmTotalTime();
    case VSortCriteria::keyStartTime: return entry.GetDateTime().GetTime();
    case VSortCriteria::keySleepTime: return entry.GetSleepTime();
    // Day numbers compare unsigned, so an entry without a date sorts after every dated one.
    case VSortCriteria::keyDate: return (DWORD)entry.GetDateTime().GetJulianDay();
    case VSortCriteria::keyDistance: return entry.GetDistance(TRUE);
    case VSortCriteria::keyAverageSpeed: return entry.GetAverageSpeed(TRUE);
    case VSortCriteria::keyAltitude: return entry.GetAltitude(TRUE);
    case VSortCriteria::keyCalories: return entry.GetRawCalories();
    case VSortCriteria::keyRecoveryTime: return entry.GetHrmRecoveryTime();
    case VSortCriteria::keyRecoveryRate: return entry.GetRecoveryRate();
    case VSortCriteria::keyMaxHeartRate: return entry.GetHrmMax();
    case VSortCriteria::keyEndHeartRate: return entry.GetHrmEnd();
    case VSortCriteria::keyAverageHeartRate: return entry.GetHrmAverageRate();
    case VSortCriteria::keyHeartRatePerSpeed: {
        double rate = entry.GetHrmAverageRate();
        double speed = entry.GetAverageSpeed(TRUE);
        // 150 bpm at 12 km/h gives 12.5; an entry missing either value gives 0.
        return rate > 0 && speed > 0 ? rate / speed : 0;
    }
    // The temperatures as stored, in the entry's own unit.
    case VSortCriteria::keyMaxTemperature:
        return entry.GetMaxTemperature(entry.TestFlag(VEntry::FlagMetricTemperature));
    case VSortCriteria::keyMinTemperature:
        return entry.GetMinTemperature(entry.TestFlag(VEntry::FlagMetricTemperature));
    // An unknown key gives 0 for every entry, so it never decides an order.
    default: return 0;
    }
}

} // namespace sortedlist_detail

// ---- VSortCriteria

VSortCriteria& VSortCriteria::operator=(const VSortCriteria& other)
{
    m_nKey = other.m_nKey;
    m_nPriority = other.m_nPriority;
    m_nAscending = other.m_nAscending;
    return *this;
}

bool VSortCriteria::operator==(const VSortCriteria& other) const
{
    return m_nKey == other.m_nKey && m_nPriority == other.m_nPriority && m_nAscending == other.m_nAscending;
}

bool VSortCriteria::operator<(const VSortCriteria& other) const
{
    // A smaller priority number ranks first; equal priorities fall back to the key, and direction
    // plays no part.
    if (m_nPriority != other.m_nPriority)
        return m_nPriority < other.m_nPriority;
    return m_nKey < other.m_nKey;
}

void VSortCriteria::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        // 2 + 4 + 4 bytes, the 10 declared as the minimum stored element size.
        ar << (WORD)m_nKey << m_nPriority << m_nAscending;
        return;
    }
    WORD key;
    ar >> key >> m_nPriority >> m_nAscending;
    // Read as a WORD, then widened into the int key.
    m_nKey = key;
}

template <>
void SerializeElements<VSortCriteria>(CArchive& ar, VSortCriteria* criteria, INT_PTR count)
{
    for (INT_PTR i = 0; i < count; ++i)
        criteria[i].Serialize(ar);
}

// ---- VEntrySortedList: criteria

int VEntrySortedList::SetCriteria(const VSortCriteriaArray& criteria)
{
    // The criteria are appended to any already present; the ordered mark is dropped so that
    // SortCriteria really reorders them.
    m_bCriteriaOrdered = FALSE;
    for (INT_PTR i = 0; i < criteria.GetSize(); ++i)
        if (!AddCriterion(criteria[i]))
            return 0;
    SortCriteria();
    return 1;
}

int VEntrySortedList::AddCriterion(const VSortCriteria& criterion)
{
    // Equality covers key, priority and direction, so the same key with another priority is still
    // accepted.
    if (criterion.GetKey() == VSortCriteria::keyUndefined || FindCriterion(criterion) >= 0)
        return 0;
    m_criteria.Add(criterion);
    m_bCriteriaOrdered = FALSE;
    return 1;
}

int VEntrySortedList::FindCriterion(const VSortCriteria& criterion) const
{
    for (INT_PTR i = 0; i < m_criteria.GetSize(); ++i)
        if (m_criteria[i] == criterion)
            return (int)i;
    return -1;
}

const VSortCriteria* VEntrySortedList::GetCriterion(int i) const
{
    static VSortCriteria shared;
    if (i < 0 || i >= m_criteria.GetSize())
        return nullptr;
    shared = m_criteria[i];
    return &shared;
}

// Insertion before the first criterion that ranks after the new one keeps equal criteria in
// their order.
void VEntrySortedList::SortCriteria()
{
    if (m_bCriteriaOrdered)
        return;
    VSortCriteriaArray ordered;
    for (INT_PTR i = 0; i < m_criteria.GetSize(); ++i) {
        INT_PTR place = 0;
        // Keys 7, 4, 6 with priorities 2, 1, 2: 7 alone, 4 goes before it, 6 passes 4 and goes
        // before 7, giving 4, 6, 7.
        while (place < ordered.GetSize() && !(m_criteria[i] < ordered[place]))
            ++place;
        ordered.InsertAt(place, m_criteria[i]);
    }
    m_criteria.Copy(ordered);
    m_bCriteriaOrdered = TRUE;
}

// ---- VEntrySortedList: entries

int VEntrySortedList::AddEntries(const VEntryList& entries, BOOL selectedOnly)
{
    int taken = 0;
    for (POSITION pos = entries.GetHeadPosition(); pos;) {
        VEntry* entry = EntryAt(entries.GetNext(pos));
        if (!selectedOnly || entry->IsSelected())
            taken += AddEntry(entry);
    }
    return taken;
}

WORD VEntrySortedList::AddEntry(VEntry* entry)
{
    // With no criteria every entry is refused, so criteria must be set first.
    if (m_criteria.IsEmpty() || Contains(*entry))
        return 0;
    // The first entry taken fixes the sport; later entries of another sport are refused.
    if (m_nSport == 0)
        m_nSport = entry->GetSportType();
    if (entry->GetSportType() != m_nSport)
        return 0;
    if (IsEmpty()) {
        AddHead(entry);
        return 1;
    }
    // Compare reads the criteria in array order, the first unequal one deciding, so they are
    // ordered before the scan.
    SortCriteria();
    for (POSITION pos = GetHeadPosition(); pos; GetNext(pos)) {
        // Ascending distances 5, 10 and a new 7: not before 5, before 10, so it lands between
        // them.
        if (Compare(*EntryAt(GetAt(pos)), *entry)) {
            InsertBefore(pos, entry);
            return 1;
        }
    }
    // An entry that precedes none goes last, after its equals.
    AddTail(entry);
    return 1;
}

// Two entries may start at the same second (a ride split in two, an import): only the same entry
// twice would count it twice in a report.
bool VEntrySortedList::Contains(const VEntry& entry) const
{
    for (POSITION pos = GetHeadPosition(); pos;)
        if (EntryAt(GetNext(pos)) == &entry)
            return true;
    return false;
}

// Ties under every criterion put the new entry after the existing one, so that entries offered in
// date order keep it among equals.
bool VEntrySortedList::Compare(const VEntry& existing, const VEntry& added) const
{
    for (INT_PTR i = 0; i < m_criteria.GetSize(); ++i) {
        const VSortCriteria& criterion = m_criteria[i];
        int key = criterion.GetKey();
        // A criterion with a key out of range ends the comparison with "not before", sending the
        // entry further on.
        if (key < VSortCriteria::keyExerciseTime || key > VSortCriteria::keyLast)
            return false;
        double old = sortedlist_detail::KeyValue(existing, key);
        double value = sortedlist_detail::KeyValue(added, key);
        if (value == old)
            continue;
        // Ascending puts a smaller new value first, descending a larger one.
        return criterion.IsAscending() ? value < old : value > old;
    }
    return false;
}
