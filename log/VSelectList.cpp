/*
 * Holds select groups along with per-sport remembered group ids, and runs list-wide updates over
 * the groups. Training-entry lookups test the sport type of every group. The diary-record
 * operations go through ForEachOfKind, which passes on only VSelectData groups of the asked kind.
 * The selection flags of those groups carry the choice between calls: SelectGroupsOf or
 * SelectDefaultGroups set them, and UpdateMembership reads them to decide where the record goes.
 */
#include "log/VSelectList.h"

#include <algorithm>
#include <memory>

#include "core/Import3x.h"
#include "core/Import3xRecords.h"
#include "core/VXmlWriter.h"

IMPLEMENT_SERIAL(VSelectList, VBaseNameList, 1)

namespace selectlist_detail {

// The 3.x list kept the slots of the five built-in sports' ids 0 to 4.
constexpr int kSportSlots3x = 5;

} // namespace selectlist_detail

VSelectList::VSelectList() { SetRecordClass(RUNTIME_CLASS(VSelectGroup)); }

WORD VSelectList::GetSportGroup(int sportType) const
{
    // Out-of-range sport types read as 0, the same as no group.
    return sportType >= 0 && sportType < SportSlots ? m_wSportGroups[sportType] : 0;
}

void VSelectList::SetSportGroup(int sportType, WORD groupId)
{
    if (sportType >= 0 && sportType < SportSlots)
        m_wSportGroups[sportType] = groupId;
}

void VSelectList::RemoveEntryFromGroups(WORD id, int sportType)
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        VSelectGroup* group = GroupAt(GetNext(pos));
        // ClearMember stamps each group of the sport whose bitmap reaches the id, even where the
        // id was not a member.
        if (group->GetSportType() == sportType)
            group->ClearMember(id);
    }
}

int VSelectList::RemoveObjectFromRules(WORD objectId, int objectKind)
{
    int changed = 0;
    for (POSITION pos = GetHeadPosition(); pos;) {
        VSelectGroup* group = GroupAt(GetNext(pos));
        // Both tests are made, since clearing the rule-based flag with SetFlag leaves the rule
        // list in place.
        if (group->TestFlag(VSelectGroup::flagRuleBased) && group->GetRuleList())
            changed += group->GetRuleList()->RemoveObjectId(objectId, objectKind);
    }
    return changed;
}

VSelectGroup* VSelectList::FindByNameAndSport(LPCTSTR name, int sportType) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        VSelectGroup* group = GroupAt(GetNext(pos));
        if (group->GetSportType() == sportType && group->GetName() == name)
            return group;
    }
    return nullptr;
}

template <class Visit>
void VSelectList::ForEachOfKind(int recordKind, Visit visit) const
{
    for (POSITION pos = GetHeadPosition(); pos;) {
        // The cast drops plain VSelectGroup elements, so training-entry groups never reach the
        // visitor.
        auto* group = dynamic_cast<VSelectData*>(GroupAt(GetNext(pos)));
        if (group && group->GetRecordKind() == recordKind)
            visit(*group);
    }
}

VSelectData* VSelectList::FindByNameAndKind(LPCTSTR name, int recordKind) const
{
    VSelectData* found = nullptr;
    ForEachOfKind(recordKind, [&](VSelectData& group) {
        // The walk does not stop at a match; the test on found keeps the first group in list
        // order.
        if (!found && group.GetName() == name)
            found = &group;
    });
    return found;
}

int VSelectList::SelectDefaultGroups(int recordKind)
{
    int selected = 0;
    ForEachOfKind(recordKind, [&](VSelectData& group) {
        // Every group of the kind gets its flag set or cleared, so groups selected earlier are
        // deselected.
        group.SetSelected(group.TestFlag(VSelectGroup::flagDefault) ? 1 : 0);
        selected += group.IsSelected() ? 1 : 0;
    });
    return selected;
}

int VSelectList::CountGroupsOfKind(int recordKind) const
{
    int count = 0;
    ForEachOfKind(recordKind, [&](VSelectData&) { ++count; });
    return count;
}

int VSelectList::SelectGroupsOf(WORD recordId, int recordKind)
{
    int selected = 0;
    ForEachOfKind(recordKind, [&](VSelectData& group) {
        group.SetSelected(group.IsMember(recordId) ? 1 : 0);
        selected += group.IsSelected() ? 1 : 0;
    });
    return selected;
}

int VSelectList::UpdateMembership(WORD recordId, int recordKind, BOOL remove)
{
    int added = 0;
    ForEachOfKind(recordKind, [&](VSelectData& group) {
        // Added members are not stamped, while removals through ClearMember are; with remove
        // FALSE, unselected groups keep the record.
        if (group.IsSelected()) {
            group.SetMember(TRUE, recordId);
            ++added;
        } else if (remove && group.IsMember(recordId)) {
            group.ClearMember(recordId);
        }
    });
    return added;
}

void VSelectList::Serialize(CArchive& ar)
{
    VBaseNameList::Serialize(ar);
    if (ar.IsStoring()) {
        ar << (WORD)StoredSportSlots;
        ar.WriteArray(m_wSportGroups, StoredSportSlots);
        return;
    }
    WORD count;
    ar >> count;
    // A count of 0 to 14 is accepted; slots the file lacks stay 0 after the fill, and slot 14 is
    // always zeroed on load.
    if (count > StoredSportSlots)
        ar.ThrowException(CArchiveException::badIndex);
    std::fill(std::begin(m_wSportGroups), std::end(m_wSportGroups), 0);
    ar.ReadArray(m_wSportGroups, count);
}

void VSelectList::Import3x(CFile& file)
{
    VBaseList::Import3x(file);
    std::fill(std::begin(m_wSportGroups), std::end(m_wSportGroups), 0);
    for (int slot = 0; slot < selectlist_detail::kSportSlots3x; ++slot)
        m_wSportGroups[slot] = Read3xValue<WORD>(file);
    WORD count = Read3xValue<WORD>(file);
    // Reading stops early when the file runs out, so fewer groups than the count may be read.
    for (int i = 0; i < count && Is3xDataLeft(file); ++i) {
        // The group is held by unique_ptr while it reads, so a throwing import frees it; the list
        // receives the raw pointer only afterwards.
        auto group = std::make_unique<VSelectGroup>();
        group->Import3x(file);
        Insert(group.release());
    }
}

void VSelectList::ExportXml(VXmlWriter& writer, CWaitProgress* wait) const
{
    writer.BeginElement("select-groups");
    VBaseNameList::ExportXml(writer, wait);
    writer.EndElement();
}
