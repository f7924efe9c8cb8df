/*
 * Implements the catalogue list's two orders, its sport bookkeeping and its storage. Insert places
 * each record by name through the base list or, with priority order on, by scanning for the first
 * object that should follow it; SetPriorityOrder empties the list and reinserts everything through
 * Insert under the new rule. The sport numbers form a 0-terminated run in m_nSports. The defaults
 * are either one id per sport 1 to 14 or, without defaults per sport, one id written into every
 * slot. Serialize reads the fields in the order it writes them.
 */
#include "core/VKiroObjectList.h"

#include <memory>

#include "afx/CArchive.h"
#include "core/Import3xRecords.h"
#include "core/VEntryObjectUse.h"
#include "core/VRevisionLevel.h"
#include "core/VXmlWriter.h"

IMPLEMENT_SERIAL(VKiroObjectList, VBaseNameList, 1)

namespace kiroobjectlist_detail {

// The database revision from which the lists store their priority-order flag.
constexpr WORD kRevisionPriorityOrder = 154;

// The priority order's key: priority, then the name in the locale's collation.
int ComparePriorityAndName(const VKiroObject& a, const VKiroObject& b)
{
    // Priorities decide first, by number: priority 10 sorts before 50 whatever the names are.
    if (a.GetPriority() != b.GetPriority())
        return a.GetPriority() < b.GetPriority() ? -1 : 1;
    // Only on equal priority do the names decide, through CString::Collate, so the result follows
    // the current locale.
    return a.GetName().Collate(b.GetName());
}

// A count of defaults read from a file that the list cannot hold is a damaged file.
bool IsDefaultCountValid(int count) { return count >= 0 && count <= VKiroObjectList::DefaultCount; }

} // namespace kiroobjectlist_detail

VKiroObjectList::VKiroObjectList() { SetRecordClass(RUNTIME_CLASS(VKiroObject)); }

// Equal keys keep their order of arrival, as in the name order.
WORD VKiroObjectList::Insert(VBaseName* record)
{
    if (!m_bPriorityOrder)
        return VBaseNameList::Insert(record);
    WORD id = CheckAndSetID(record);
    const VKiroObject& object = *static_cast<VKiroObject*>(record);
    for (POSITION pos = GetHeadPosition(); pos; GetNext(pos)) {
        int order = kiroobjectlist_detail::ComparePriorityAndName(object, *ObjectAt(GetAt(pos)));
        // The record goes before the first object it strictly precedes, or strictly follows when
        // descending; an equal key never stops the scan, so the record lands after its equals.
        if (IsSortAscending() ? order < 0 : order > 0) {
            InsertBefore(pos, record);
            return id;
        }
    }
    // No object should follow it, which includes an empty list, so the record goes last.
    AddTail(record);
    return id;
}

void VKiroObjectList::SetPriorityOrder(BYTE priorityOrder)
{
    // The records are moved, not deleted, into a temporary list so that Insert can place each one
    // again; the flag changes in between so that the reinsertion uses the new rule.
    CObList objects;
    while (!IsEmpty())
        objects.AddTail(RemoveHead());
    m_bPriorityOrder = priorityOrder;
    while (!objects.IsEmpty())
        Insert(ObjectAt(objects.RemoveHead()));
}

int VKiroObjectList::DeleteBySport(WORD sport, CWordArray* ids)
{
    if (ids)
        ids->RemoveAll();
    int deleted = 0;
    // GetNext advances pos before the object is deleted, so the loop never steps from a removed
    // element.
    for (POSITION pos = GetHeadPosition(); pos;) {
        VKiroObject* object = ObjectAt(GetNext(pos));
        if (object->GetSport() != sport)
            continue;
        if (ids)
            ids->Add(object->GetID());
        VBaseList::Delete(object);
        ++deleted;
    }
    return deleted;
}

int VKiroObjectList::SelectBySport(WORD sport)
{
    int selected = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VKiroObject* object = ObjectAt(GetNext(pos));
        bool ofSport = object->GetSport() == sport;
        object->SetSelected(ofSport ? 1 : 0);
        selected += ofSport ? 1 : 0;
    }
    return selected;
}

int VKiroObjectList::CountBySport(WORD sport) const
{
    int count = 0;
    for (POSITION pos = GetHeadPosition(); pos;)
        if (ObjectAt(GetNext(pos))->GetSport() == sport)
            ++count;
    return count;
}

BOOL VKiroObjectList::UpdateLastUse(VBaseDateList* entryList, BOOL reset)
{
    auto* entries = dynamic_cast<VEntryObjectUse*>(entryList);
    // With defaults per sport, a training list whose sport is missing from m_nSports is skipped
    // without touching any object.
    if (!entries || (m_bPerSport && !HasSport(entries->GetSportType())))
        return FALSE;
    BOOL updated = FALSE;
    // Every object is updated even after the first TRUE; the result is TRUE when any object
    // reported an update.
    for (POSITION pos = GetHeadPosition(); pos;)
        if (ObjectAt(GetNext(pos))->UpdateLastUse(entryList, reset))
            updated = TRUE;
    return updated;
}

BOOL VKiroObjectList::HasSport(int sport) const
{
    for (int slot : m_nSports)
        if (slot == sport)
            return TRUE;
    return FALSE;
}

BOOL VKiroObjectList::SetSport(int sport, BOOL add)
{
    int index = 0;
    // The walk stops at the sport itself or at the 0 that ends the run. Example: with slots {3, 5,
    // 0, …}, adding 7 stops at index 2, writes 7 there and a new end mark at index 3.
    while (index < SportSlots && m_nSports[index] != 0 && m_nSports[index] != sport)
        ++index;
    bool present = index < SportSlots && m_nSports[index] == sport;
    if (add) {
        if (present)
            return TRUE;
        // At index 14 no slot would be left for the end mark, so the run holds at most 14 sports.
        if (index >= DefaultCount)
            return FALSE;
        m_nSports[index] = sport;
        m_nSports[index + 1] = 0;
        return TRUE;
    }
    if (present) {
        // Removing shifts the later numbers left so that the run stays unbroken: removing 3 from
        // {3, 5, 0} gives {5, 0, 0}. Removing an absent sport still returns TRUE.
        for (int later = index; later + 1 < SportSlots; ++later)
            m_nSports[later] = m_nSports[later + 1];
        m_nSports[SportSlots - 1] = 0;
    }
    return TRUE;
}

WORD VKiroObjectList::GetDefault(int sport) const
{
    // Without defaults per sport, SetDefault writes every slot, so slot 0 stands for all sports.
    if (!m_bPerSport)
        return m_wDefaults[0];
    return sport >= 1 && sport <= DefaultCount ? m_wDefaults[sport - 1] : 0;
}

void VKiroObjectList::SetDefault(int sport, WORD id)
{
    if (!m_bPerSport) {
        for (WORD& entry : m_wDefaults)
            entry = id;
    } else if (sport >= 1 && sport <= DefaultCount) {
        m_wDefaults[sport - 1] = id;
    }
}

BOOL VKiroObjectList::HasDefault(int sport) const
{
    if (m_bPerSport)
        return GetDefault(sport) != 0;
    // Any non-zero slot counts, whatever sport is asked for.
    for (WORD entry : m_wDefaults)
        if (entry != 0)
            return TRUE;
    return FALSE;
}

void VKiroObjectList::Serialize(CArchive& ar)
{
    VBaseNameList::Serialize(ar);
    if (ar.IsStoring()) {
        // The count goes first so that the reader can check it. The layout is the count, 14
        // defaults, the per-sport flag, 15 sport words and the priority-order flag.
        ar << (int)DefaultCount;
        for (WORD entry : m_wDefaults)
            ar << entry;
        ar << m_bPerSport;
        for (int sport : m_nSports)
            ar << (WORD)sport;
        ar << m_bPriorityOrder;
        return;
    }
    int count;
    ar >> count;
    if (!kiroobjectlist_detail::IsDefaultCountValid(count))
        ar.ThrowException(CArchiveException::badIndex);
    for (int i = 0; i < count; ++i)
        ar >> m_wDefaults[i];
    ar >> m_bPerSport;
    // One sport word more than the defaults is read, for the end mark. Count is at most 14, so
    // index 14 is the last slot written; defaults beyond count keep their current values.
    for (int i = 0; i <= count; ++i) {
        WORD sport;
        ar >> sport;
        m_nSports[i] = sport;
    }
    // Files older than this revision lack the flag, and the list keeps the order flag it already
    // had.
    if (VRevisionLevel::GetRevision(ar) >= kiroobjectlist_detail::kRevisionPriorityOrder)
        ar >> m_bPriorityOrder;
}

void VKiroObjectList::Import3x(CFile& file)
{
    VBaseNameList::Import3x(file);
    // A count below 1 holds no defaults.
    short count = Read3xValue<short>(file);
    // Only counts above 14 are refused.
    if (count > DefaultCount)
        AfxThrowArchiveException(CArchiveException::badIndex);
    for (int i = 0; i < count; ++i)
        Read3x(file, m_wDefaults[i]);
}

void VKiroObjectList::ImportObjects3x(CFile& file, const CRuntimeClass* objectClass)
{
    Import3x(file);
    short count = Read3xValue<short>(file);
    // Reading stops early when the file has no data left, even if the count promised more.
    for (int i = 0; i < count && Is3xDataLeft(file); ++i) {
        // The unique_ptr frees the new object if its reader throws; the list takes ownership only
        // at Insert.
        std::unique_ptr<VKiroObject> object(static_cast<VKiroObject*>(objectClass->CreateObject()));
        object->ImportObject3x(file);
        Insert(object.release());
    }
}

void VKiroObjectList::ExportXmlElement(LPCTSTR element, VXmlWriter& writer, CWaitProgress* wait) const
{
    writer.BeginElement(element);
    VBaseNameList::ExportXml(writer, wait);
    writer.EndElement();
}
