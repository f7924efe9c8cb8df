#include "core/VBaseList.h"

#include <algorithm>
#include <bitset>
#include <cmath>
#include <vector>

#include "afx/CArchive.h"
#include "core/CWaitProgress.h"
#include "core/Import3x.h"
#include "core/KiroServices.h"
#include "core/KiroStringIds.h"
#include "core/VFormat.h"
#include "core/VRevisionLevel.h"
#include "core/VXmlWriter.h"

IMPLEMENT_SERIAL(VBaseList, CObList, 1)
IMPLEMENT_SERIAL(VBaseNameList, VBaseList, 1)
IMPLEMENT_SERIAL(VBaseDateList, VBaseList, 1)

namespace vbaselist_detail {

constexpr WORD kMaxID = 0xFFFF;
// Files up to this revision keep a string and a byte around the reserved word.
constexpr WORD kRevisionOldListHeader = 100;
// Lists longer than this show their XML progress on the wait window, every tenth record.
constexpr int kProgressThreshold = 100;
constexpr int kProgressStep = 10;
// The smallest stored record: its object tag.
constexpr UINT kMinStoredRecordSize = 2;

} // namespace vbaselist_detail

// ---- VBaseList

VBaseList::VBaseList() : m_created(VDate::Today()), m_changed(m_created), m_pRecordClass(RUNTIME_CLASS(VBase)) {}

void VBaseList::SetLastID(WORD id)
{
    m_wLastID = id;
    m_wLastIDCheck = id;
}

void VBaseList::ReportIDFailure(LPCTSTR routine) const
{
    CString text = KiroApp().LogResource(LOG_FATAL, IDS_INVALID_DATA, routine, (int)m_wLastID);
    InternalError(m_strListName, text, FALSE);
}

void VBaseList::CheckLastID(LPCTSTR routine) const
{
    if (m_wLastID != m_wLastIDCheck)
        ReportIDFailure(routine);
}

// One past the highest id handed out, skipping ids that loaded records already hold; once the
// ids above it are used up, the lowest free id. 0 when every id is in use.
WORD VBaseList::NextFreeID() const
{
    if (m_wLastID < vbaselist_detail::kMaxID && !ContainsID((WORD)(m_wLastID + 1)))
        return (WORD)(m_wLastID + 1);
    std::vector<bool> used(vbaselist_detail::kMaxID + 1);
    for (POSITION pos = GetHeadPosition(); pos;)
        used[RecordAt(GetNext(pos))->GetID()] = true;
    for (DWORD id = (DWORD)m_wLastID + 1; id <= vbaselist_detail::kMaxID; ++id)
        if (!used[id])
            return (WORD)id;
    for (DWORD id = 1; id <= m_wLastID; ++id)
        if (!used[id])
            return (WORD)id;
    return 0;
}

WORD VBaseList::CheckAndSetID(VBase* record)
{
    WORD id = record->GetID();
    if (id != 0 && !ContainsID(id)) {
        // A kept id above the counter raises it, so that it is never handed out again.
        if (id > m_wLastID)
            SetLastID(id);
        return id;
    }
    CheckLastID("VBaseList::CheckAndSetID");
    id = NextFreeID();
    if (id == 0) {
        // Every id is taken: the list cannot keep its records apart any more.
        ReportIDFailure("VBaseList::CheckAndSetID");
        return 0;
    }
    record->SetID(id);
    SetLastID(std::max(m_wLastID, id));
    Touch();
    return id;
}

void VBaseList::Touch()
{
    m_changed = VDate::Today();
    // The count comes from the file and may stand at the top of its range: it wraps round.
    m_nChangeCount = (int)((unsigned)m_nChangeCount + 1u);
}

BOOL VBaseList::Remove(VBase* record)
{
    POSITION pos = Find(record);
    if (!pos)
        return FALSE;
    RemoveAt(pos);
    ++m_nReleases;
    Touch();
    return TRUE;
}

BOOL VBaseList::Delete(VBase* record)
{
    if (!Remove(record))
        return FALSE;
    delete record;
    Touch();
    return TRUE;
}

VBase* VBaseList::FindByID(WORD id) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        VBase* record = RecordAt(GetNext(pos));
        if (record->GetID() == id)
            return record;
    }
    return nullptr;
}

int VBaseList::SelectAll(BYTE value)
{
    for (POSITION pos = GetHeadPosition(); pos;)
        RecordAt(GetNext(pos))->SetSelected(value);
    return (int)GetCount();
}

int VBaseList::CountSelected(BYTE value) const
{
    int count = 0;
    for (POSITION pos = GetHeadPosition(); pos;)
        if (RecordAt(GetNext(pos))->GetFlagValue() == (signed char)value)
            ++count;
    return count;
}

void VBaseList::DeleteAll()
{
    while (!IsEmpty())
        delete RemoveHead();
    ++m_nReleases;
    Touch();
}

BOOL VBaseList::Contains(const VBase* record) const
{
    for (POSITION pos = GetHeadPosition(); pos;)
        if (RecordAt(GetNext(pos))->IsSameObject(*record))
            return TRUE;
    return FALSE;
}

int VBaseList::GetSelectedIDs(CWordArray& ids, BOOL set, BYTE value)
{
    // Sized once for every record and cut to the marked ones after one pass: the stored growth
    // step (20) would copy the ids of a long list over and over, and every report that keeps the
    // marks takes them.
    ids.SetSize(GetCount());
    INT_PTR next = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VBase* record = RecordAt(GetNext(pos));
        if (record->IsSelected())
            ids[next++] = record->GetID();
        if (set)
            record->SetSelected(value);
    }
    ids.SetSize(next);
    return (int)next;
}

namespace vbaselist_detail {

// Calls each(record, named) for every record in list order, named for the first record of each
// id the array names. One pass over the ids and one over the list: the marks of twenty years'
// entries come back after every report that keeps them, and looking each id up in turn would be
// quadratic.
template <class Each>
void VisitByIDs(const VBaseList& list, const CWordArray& ids, Each each)
{
    std::bitset<kMaxID + 1> wanted, named;
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        wanted.set(ids[i]);
    wanted.reset(0);
    for (POSITION pos = list.GetHeadPosition(); pos;) {
        VBase* record = VBaseList::RecordAt(list.GetNext(pos));
        const WORD id = record->GetID();
        const bool name = wanted.test(id) && !named.test(id);
        if (name)
            named.set(id);
        each(record, name);
    }
}

} // namespace vbaselist_detail

int VBaseList::SelectByIDs(const CWordArray& ids)
{
    // As a lookup by id would, only the first record of an id is marked, and an id named twice
    // counts twice.
    int count = 0;
    std::bitset<vbaselist_detail::kMaxID + 1> marked;
    vbaselist_detail::VisitByIDs(*this, ids, [&marked](VBase* record, bool named) {
        record->SetSelected(named ? 1 : 0);
        if (named)
            marked.set(record->GetID());
    });
    for (INT_PTR i = 0; i < ids.GetSize(); ++i)
        count += marked.test(ids[i]) ? 1 : 0;
    return count;
}

std::vector<VBase*> VBaseList::FindByIDs(const CWordArray& ids) const
{
    std::vector<VBase*> found;
    found.reserve((size_t)ids.GetSize());
    vbaselist_detail::VisitByIDs(*this, ids, [&found](VBase* record, bool named) {
        if (named)
            found.push_back(record);
    });
    return found;
}

void VBaseList::Serialize(CArchive& ar)
{
    if (ar.IsStoring()) {
        CObList::Serialize(ar);
    } else {
        // A list owns its records: an element that is null or refers back to an object read
        // before (owned elsewhere) is damage, refused by ReadNewObject.
        for (DWORD count = ar.ReadBoundedCount(vbaselist_detail::kMinStoredRecordSize); count > 0; --count)
            AddTail(ar.ReadNewObject(m_pRecordClass));
    }
    CheckLastID("VBaseList::Serialize");

    if (ar.IsStoring()) {
        ar << m_wLastID << m_bSortAscending << m_created << m_changed << m_nChangeCount << m_nIDArraySize
           << m_nIDArrayGrowth << m_wReserved;
        return;
    }
    ar >> m_wLastID >> m_bSortAscending >> m_created >> m_changed >> m_nChangeCount >> m_nIDArraySize >>
        m_nIDArrayGrowth;
    if (VRevisionLevel::GetRevision(ar) > vbaselist_detail::kRevisionOldListHeader) {
        ar >> m_wReserved;
    } else {
        CString dropped;
        BYTE droppedByte;
        ar >> dropped >> m_wReserved >> droppedByte;
    }
    m_wLastIDCheck = m_wLastID;
}

void VBaseList::Import3x(CFile& file)
{
    Skip3x(file, 2);
    Read3x(file, m_wLastID);
    m_wLastIDCheck = m_wLastID;
    Read3x(file, m_bSortAscending);
    Read3x(file, m_created);
    Read3x(file, m_changed);
    Read3x(file, m_nChangeCount);
    CString name = Read3xString(file);
    if (!name.IsEmpty())
        m_strListName = name;
    Read3x(file, m_wReserved);
    Skip3x(file, 1);
}

void VBaseList::ExportXml(VXmlWriter& writer, CWaitProgress* wait) const
{
    int total = (int)GetCount();
    bool showProgress = wait && total > vbaselist_detail::kProgressThreshold;
    int written = 0;
    for (POSITION pos = GetHeadPosition(); pos; ++written) {
        if (showProgress && written % vbaselist_detail::kProgressStep == 0) {
            CString text;
            text.Format("%s: %5d / %d", wait->GetMessage(), written, total);
            wait->ShowProgress(text);
        }
        RecordAt(GetNext(pos))->ExportXml(writer);
    }
}

// ---- VBaseNameList

VBaseNameList::VBaseNameList() { SetRecordClass(RUNTIME_CLASS(VBaseName)); }

WORD VBaseNameList::Insert(VBaseName* record)
{
    WORD id = CheckAndSetID(record);
    // Equal names keep their order of arrival.
    for (POSITION pos = GetHeadPosition(); pos; GetNext(pos)) {
        int order = record->GetName().Collate(NameAt(GetAt(pos))->GetName());
        if (IsSortAscending() ? order < 0 : order > 0) {
            InsertBefore(pos, record);
            return id;
        }
    }
    AddTail(record);
    return id;
}

BOOL VBaseNameList::Reposition(VBaseName* record)
{
    if (!Remove(record))
        return FALSE;
    Insert(record);
    return TRUE;
}

VBaseName* VBaseNameList::FindByName(LPCTSTR name) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        VBaseName* record = NameAt(GetNext(pos));
        if (record->GetName() == name)
            return record;
    }
    return nullptr;
}

BOOL VBaseNameList::IsNameUsed(WORD id, LPCTSTR name, BOOL selectedOnly) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        VBaseName* record = NameAt(GetNext(pos));
        if (record->GetID() != id && (!selectedOnly || record->IsSelected()) && record->GetName() == name)
            return TRUE;
    }
    return FALSE;
}

// ---- VBaseDateList

namespace vbaselist_detail {

// Date order: the date-time, then the creation day; descending lists reverse both.
bool PrecedesByDate(const VBaseDate* a, const VBaseDate* b, bool ascending)
{
    const VDateTime& left = a->GetDateTime();
    const VDateTime& right = b->GetDateTime();
    if (ascending)
        return left < right || (left == right && a->GetCreated() < b->GetCreated());
    return left > right || (left == right && a->GetCreated() > b->GetCreated());
}

} // namespace vbaselist_detail

VBaseDateList::VBaseDateList() { SetRecordClass(RUNTIME_CLASS(VBaseDate)); }

WORD VBaseDateList::Insert(VBaseDate* record)
{
    const WORD id = CheckAndSetID(record);
    LinkInOrder(record, GetHeadPosition());
    return id;
}

POSITION VBaseDateList::LinkInOrder(VBaseDate* record, POSITION from)
{
    for (POSITION pos = from; pos; GetNext(pos))
        if (vbaselist_detail::PrecedesByDate(record, DateAt(GetAt(pos)), IsSortAscending()))
            return InsertBefore(pos, record);
    return AddTail(record);
}

void VBaseDateList::AddFromList(VBaseDateList* list, BOOL selectedOnly)
{
    // Each record goes before the first record it precedes, as Insert puts it. Every record
    // before the one linked last is one that the last does not precede; when the next record does
    // not precede the last either, it precedes none of them (the order is a strict weak one), so
    // the search starts after the last. A list in date order is so merged in one pass, not
    // searched from the head for every record. A time that is no number compares with nothing:
    // its record is searched from the head.
    const bool ascending = IsSortAscending() != 0;
    const auto ordered = [](const VBaseDate* record) { return !std::isnan(record->GetDateTime().GetTime()); };
    POSITION last = nullptr;
    for (POSITION pos = list->GetHeadPosition(); pos;) {
        VBaseDate* record = DateAt(list->GetNext(pos));
        if (selectedOnly && !record->IsSelected())
            continue;
        POSITION from = GetHeadPosition();
        if (last) {
            const VBaseDate* previous = DateAt(GetAt(last));
            if (ordered(record) && ordered(previous) && !vbaselist_detail::PrecedesByDate(record, previous, ascending)) {
                from = last;
                GetNext(from);
            }
        }
        last = LinkInOrder(record, from);
    }
}

BOOL VBaseDateList::Reposition(VBaseDate* record)
{
    if (!Remove(record))
        return FALSE;
    Insert(record);
    return TRUE;
}

VBaseDate* VBaseDateList::GetFirstSelected(BOOL fromHead) const
{
    for (POSITION pos = fromHead ? GetHeadPosition() : GetTailPosition(); pos;) {
        VBaseDate* record = DateAt(fromHead ? GetNext(pos) : GetPrev(pos));
        if (record->IsSelected())
            return record;
    }
    return nullptr;
}

const VDateTime& VBaseDateList::GetLimitDate(BOOL earliest, BOOL selectedOnly) const
{
    static VDateTime shared;
    const VDateTime* limit = nullptr;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VBaseDate* record = DateAt(GetNext(pos));
        if (selectedOnly && !record->IsSelected())
            continue;
        const VDateTime& moment = record->GetDateTime();
        if (!limit || (earliest ? moment < *limit : moment > *limit))
            limit = &moment;
    }
    shared = limit ? *limit : VDateTime(VDate::Today(), 0);
    return shared;
}

POSITION VBaseDateList::FindPositionByDate(const VDateTime& dateTime, BOOL forward) const
{
    if (forward) {
        for (POSITION pos = GetHeadPosition(); pos; GetNext(pos))
            if (DateAt(GetAt(pos))->GetDateTime() >= dateTime)
                return pos;
    } else {
        for (POSITION pos = GetTailPosition(); pos; GetPrev(pos))
            if (DateAt(GetAt(pos))->GetDateTime() < dateTime)
                return pos;
    }
    return nullptr;
}

POSITION VBaseDateList::FindFirstOnDate(const VDate& date) const
{
    for (POSITION pos = GetHeadPosition(); pos; GetNext(pos)) {
        const VDateTime& moment = DateAt(GetAt(pos))->GetDateTime();
        if (moment.IsSameDay(date))
            return pos;
        if (moment.IsAfter(date))
            break;
    }
    return nullptr;
}
