/*
 * Keeps a named set of record ids as a bitmap of 16-bit words and moves it to and from the
 * selection flags of record lists. A regular group is filled by TakeSelection,
 * AddEntriesUsingObject or SetMember, and applied by SelectMembers. A rule-based group rebuilds
 * its bitmap from its owned rule list in RunRules, or adds single entries in ApplyRulesTo. The
 * flag word decides what Serialize writes: the bitmap only for regular groups and the rule list
 * only for rule-based ones. A loaded rule-based group is marked pending until its rules run.
 */
#include "log/VSelectGroup.h"

#include <algorithm>
#include <bit>

#include "core/Import3x.h"
#include "core/VRevisionLevel.h"
#include "core/VXmlWriter.h"
#include "log/VEntryList.h"

IMPLEMENT_SERIAL(VSelectGroup, VBaseName, 1)
IMPLEMENT_SERIAL(VSelectData, VSelectGroup, 1)

namespace selectgroup_detail {

// Bits 0 and 2, so a new default group has flags 5.
constexpr WORD kFlagsActiveRegular = (1 << VSelectGroup::flagActive) | (1 << VSelectGroup::flagRegular);
// Files before this revision kept garbage above the first three flag bits.
constexpr WORD kRevisionFullFlags = 105;
constexpr WORD kStoredFlagsBefore105 = 0x0007;
// A 3.x group knew only the active and default flags.
constexpr WORD kFlags3x = 0x0003;
// A group made for a list whose highest id is 0 has room for ids up to 255.
constexpr size_t kDefaultWords = 16;
// Growth rounds up in steps of this many words, e.g. a 7-word bitmap that needs 13 words becomes
// 15 words.
constexpr size_t kGrowStep = 4;
// The XML export lists members below this id.
constexpr WORD kXmlIdLimit = 32000;

} // namespace selectgroup_detail

// ---- VSelectGroup

VSelectGroup::VSelectGroup() : m_wFlags(selectgroup_detail::kFlagsActiveRegular) {}

VSelectGroup::VSelectGroup(WORD highestId) : VSelectGroup()
{
    // Id 100 lies in word 6, so seven words hold ids 0 to 111; highest id 0 takes the 16-word
    // default instead.
    m_bitmap.assign(highestId == 0 ? selectgroup_detail::kDefaultWords : WordOf(highestId) + 1, 0);
}

VSelectGroup::VSelectGroup(int ruleKind) : m_pRules(new VRuleSetList(ruleKind)), m_wFlags(1 << flagRuleBased) {}

VSelectGroup::~VSelectGroup() { delete m_pRules; }

// ---- the member bitmap

BOOL VSelectGroup::IsMember(WORD id) const
{
    return WordOf(id) < m_bitmap.size() && (m_bitmap[WordOf(id)] & BitOf(id)) != 0;
}

void VSelectGroup::SetMember(BOOL on, WORD id)
{
    // Refusing id 0 here keeps it out of the members set through this method; even clearing it is
    // skipped.
    if (id == 0)
        return;
    // The bitmap grows even when the bit is being cleared, so clearing id 200 in a 7-word bitmap
    // still grows it to 15 words.
    Grow(id);
    if (on)
        m_bitmap[WordOf(id)] |= BitOf(id);
    else
        m_bitmap[WordOf(id)] &= (WORD)~BitOf(id);
}

void VSelectGroup::ClearMember(WORD id)
{
    if (WordOf(id) >= m_bitmap.size())
        return;
    m_bitmap[WordOf(id)] &= (WORD)~BitOf(id);
    // Unlike SetMember, a clear inside the bitmap stamps the group, whether or not the bit was
    // set.
    Touch();
}

void VSelectGroup::ClearAll() { std::fill(m_bitmap.begin(), m_bitmap.end(), 0); }

void VSelectGroup::Grow(WORD id)
{
    size_t length = m_bitmap.size();
    while (length < WordOf(id) + 1)
        length += selectgroup_detail::kGrowStep;
    if (length > m_bitmap.size())
        m_bitmap.resize(length, 0);
}

WORD VSelectGroup::GetWord(int index) const
{
    return index >= 0 && (size_t)index < m_bitmap.size() ? m_bitmap[index] : 0;
}

WORD VSelectGroup::GetMemberCount() const
{
    int count = 0;
    for (WORD word : m_bitmap)
        count += std::popcount(word);
    return (WORD)count;
}

void VSelectGroup::SetFlag(int bit, BOOL on)
{
    if (on)
        m_wFlags |= (WORD)(1u << bit);
    else
        m_wFlags &= (WORD)~(1u << bit);
    if (bit == flagRuleBased && on && !m_pRules)
        m_pRules = new VRuleSetList(VRuleSetList::kindSelection);
}

template <class Combine>
void VSelectGroup::CombineWith(const VSelectGroup& other, Combine combine)
{
    // Skips only when both share the same nonzero id; groups whose id is 0 are always combined.
    if (GetID() != 0 && GetID() == other.GetID())
        return;
    // Words past the shorter bitmap are left alone: with 10 own words against 4, And keeps own
    // members from id 64 up, and when the other is longer Or does not take its members beyond the
    // own length.
    size_t common = std::min(m_bitmap.size(), other.m_bitmap.size());
    for (size_t i = 0; i < common; ++i)
        m_bitmap[i] = combine(m_bitmap[i], other.m_bitmap[i]);
}

VSelectGroup& VSelectGroup::And(const VSelectGroup& other)
{
    CombineWith(other, [](WORD own, WORD theirs) { return (WORD)(own & theirs); });
    return *this;
}

VSelectGroup& VSelectGroup::Or(const VSelectGroup& other)
{
    CombineWith(other, [](WORD own, WORD theirs) { return (WORD)(own | theirs); });
    return *this;
}

// ---- the selection flags of a record list

void VSelectGroup::TakeSelection(const VBaseList& records)
{
    if (IsRuleBased())
        return;
    // Every record then writes its own bit, so selected records become members and the rest are
    // cleared; an id beyond the bitmap makes it grow.
    ClearAll();
    for (POSITION pos = records.GetHeadPosition(); pos;) {
        const VBase* record = VBaseList::RecordAt(records.GetNext(pos));
        SetMember(record->IsSelected(), record->GetID());
    }
    Touch();
}

WORD VSelectGroup::SelectMembers(VBaseList& records, BOOL keep)
{
    // With nothing to read, keep FALSE still deselects the whole list, and 0 is returned.
    if (m_bitmap.empty() || records.IsEmpty()) {
        if (!keep)
            records.SelectAll(0);
        return 0;
    }
    WORD count = 0;
    for (POSITION pos = records.GetHeadPosition(); pos;) {
        VBase* record = VBaseList::RecordAt(records.GetNext(pos));
        WORD id = record->GetID();
        // Records beyond the bitmap are not members: they are deselected unless keep is set, and
        // they are never counted.
        if (WordOf(id) >= m_bitmap.size()) {
            if (!keep)
                record->SetSelected(0);
            continue;
        }
        BOOL member = IsMember(id);
        // With keep, non-members keep their flags, so a record already selected and within the
        // bitmap is counted even though it is not a member.
        if (!keep || member)
            record->SetSelected(member ? 1 : 0);
        if (record->IsSelected())
            ++count;
    }
    return count;
}

// ---- rules

BOOL VSelectGroup::ApplyRulesTo(VEntry& entry, const XRuleContext& context)
{
    // The dereference relies on the rule list existing whenever the flag is set, which the rule
    // constructor, SetFlag and loading each provide.
    if (!IsRuleBased() || !m_pRules->IsSelected(entry, context))
        return FALSE;
    SetMember(TRUE, entry.GetID());
    return TRUE;
}

WORD VSelectGroup::RunRules(VEntryList& entries, const XRuleContext& context)
{
    if (!IsRuleBased())
        return 0;
    // Clearing first drops members the rules no longer accept; the rule list's match counts are
    // reset before the pass.
    ClearAll();
    m_pRules->ResetMatchCounts();
    WORD count = 0;
    for (POSITION pos = entries.GetHeadPosition(); pos;) {
        VEntry* entry = VEntryList::EntryAt(entries.GetNext(pos));
        if (m_pRules->IsSelected(*entry, context)) {
            SetMember(TRUE, entry->GetID());
            ++count;
        }
    }
    // The members now match the rules, so the pending mark set on loading is dropped.
    m_bRulesPending = FALSE;
    return count;
}

WORD VSelectGroup::AddEntriesUsingObject(VEntryList& entries, int objectKind, WORD objectId)
{
    if (IsRuleBased())
        return 0;
    // Existing members stay; the count takes in every matching entry, including ones that already
    // were members, and the group is not stamped.
    WORD count = 0;
    for (POSITION pos = entries.GetHeadPosition(); pos;) {
        VEntry* entry = VEntryList::EntryAt(entries.GetNext(pos));
        if (entry->GetObjectId(objectKind) == objectId) {
            SetMember(TRUE, entry->GetID());
            ++count;
        }
    }
    return count;
}

// ---- storing

void VSelectGroup::ReadBitmap(CArchive& ar)
{
    WORD length;
    ar >> length;
    // The archive is asked for the whole array before the vector is sized from the stored length.
    ar.EnsureAvailable((ULONGLONG)length * sizeof(WORD));
    m_bitmap.assign(length, 0);
    ar.ReadArray(m_bitmap.data(), length);
}

void VSelectGroup::Serialize(CArchive& ar)
{
    VBaseName::Serialize(ar);
    if (ar.IsStoring()) {
        ar << (WORD)m_nSportType << m_wFlags;
        if (TestFlag(flagRegular)) {
            ar << GetBitmapLength();
            ar.WriteArray(m_bitmap.data(), m_bitmap.size());
        }
        ar << m_strDescription;
        if (TestFlag(flagRuleBased))
            m_pRules->Serialize(ar);
        return;
    }

    WORD sportType;
    ar >> sportType >> m_wFlags;
    m_nSportType = sportType;
    if (VRevisionLevel::GetRevision(ar) < selectgroup_detail::kRevisionFullFlags)
        m_wFlags &= selectgroup_detail::kStoredFlagsBefore105;
    m_bitmap.clear();
    if (TestFlag(flagRegular))
        ReadBitmap(ar);
    ar >> m_strDescription;
    // The old list is freed whatever the new flags say, so afterwards only a loaded rule-based
    // group owns one.
    delete m_pRules;
    m_pRules = nullptr;
    if (TestFlag(flagRuleBased)) {
        m_pRules = new VRuleSetList;
        m_pRules->Serialize(ar);
        // Unless the group is also regular, its members were not stored; the pending mark asks for
        // the rules to be run.
        m_bRulesPending = TRUE;
    }
}

void VSelectGroup::Import3x(CFile& file)
{
    VBaseName::Import3x(file);
    m_nSportType = Read3xValue<WORD>(file);
    WORD length = Read3xValue<WORD>(file);
    // A short read leaves the rest of the words 0.
    m_bitmap.assign(length, 0);
    if (length != 0)
        file.Read(m_bitmap.data(), (UINT)(length * sizeof(WORD)));
    m_wFlags = (WORD)((Read3xValue<WORD>(file) & selectgroup_detail::kFlags3x) | (1 << flagRegular));
}

void VSelectGroup::ExportXml(VXmlWriter& writer) const
{
    writer.BeginElement("select-group");
    VBaseName::ExportXml(writer);
    writer.WriteInt("sport-type", m_nSportType);
    writer.WriteText("description", m_strDescription);
    writer.WriteInt("active", TestFlag(flagActive));
    writer.WriteInt("default", TestFlag(flagDefault));
    writer.BeginElement("entries");
    // Seven words give ids 0 to 111; the limit cuts bitmaps longer than 2000 words.
    size_t idCount = std::min<size_t>(m_bitmap.size() * 16, selectgroup_detail::kXmlIdLimit);
    for (size_t id = 0; id < idCount; ++id)
        if (IsMember((WORD)id))
            writer.WriteShort("id", (WORD)id);
    writer.EndElement();
    writer.EndElement();
}

// ---- VSelectData

void VSelectData::Serialize(CArchive& ar)
{
    VSelectGroup::Serialize(ar);
    if (ar.IsStoring())
        ar << m_nRecordKind;
    else
        ar >> m_nRecordKind;
}
