// Select groups: named, stored sets of record ids. A group of training entries belongs to one
// sport; a group of other records (VSelectData) to one kind of diary record. A regular group keeps
// its members as a stored bitmap of ids; a rule-based group owns a selection rule-set list and
// computes its members from the entries of its sport.
//
// The selection flag of every record is the working set: a group is applied by setting the flags
// from its members and filled by reading them.
#pragma once

#include <vector>

#include "core/VBaseList.h"
#include "log/VRuleSet.h"

class VEntry;
class VEntryList;

class VSelectGroup : public VBaseName {
    DECLARE_SERIAL(VSelectGroup)
public:
    // Flag bits.
    enum Flag : int {
        flagActive = 0,     // offered where records are added to groups
        flagDefault = 1,    // pre-selected for new records
        flagRegular = 2,    // the member bitmap is stored
        flagArchived = 3,   // hidden by the selection dialog's filter
        flagRuleBased = 4,  // the rule list exists and is stored
    };

    // An active regular group of biking entries without a bitmap.
    VSelectGroup();
    // As the default, with an empty bitmap that holds every id up to highestId.
    explicit VSelectGroup(WORD highestId);
    // A rule-based group (neither active, default nor regular) with an empty rule list of the
    // kind.
    explicit VSelectGroup(int ruleKind);
    VSelectGroup(const VSelectGroup&) = delete;
    VSelectGroup& operator=(const VSelectGroup&) = delete;
    ~VSelectGroup() override;

    // ---- the member bitmap (ids are record ids; id 0 is never a member)
    // FALSE for an id beyond the bitmap.
    BOOL IsMember(WORD id) const;
    // Grows the bitmap when the id lies beyond it. Does not stamp the group.
    void SetMember(BOOL on, WORD id);
    // Only inside the bitmap; stamps the group.
    void ClearMember(WORD id);
    void ClearAll();
    // Makes room for the id, in steps of four words.
    void Grow(WORD id);
    // 0 for an index beyond the bitmap.
    WORD GetWord(int index) const;
    WORD GetMemberCount() const;
    WORD GetBitmapLength() const { return (WORD)m_bitmap.size(); }

    BOOL TestFlag(int bit) const { return (m_wFlags >> bit) & 1; }
    // Making a group rule-based gives it an empty selection rule list when it has none.
    void SetFlag(int bit, BOOL on);

    // Own words AND (OR) the other's, over the shorter of the two bitmaps. Nothing happens when
    // both are the same group.
    VSelectGroup& And(const VSelectGroup& other);
    VSelectGroup& Or(const VSelectGroup& other);

    // ---- the selection flags of a record list
    // The members become the selected records of the list. Not for a rule-based group.
    void TakeSelection(const VBaseList& records);
    // Keep FALSE selects exactly the members; keep TRUE adds them to the selected records.
    // Returns the number of selected members.
    WORD SelectMembers(VBaseList& records, BOOL keep);

    // ---- rules (rule-based groups only)
    // Adds the entry when the rules accept it; a rejected entry is not removed.
    BOOL ApplyRulesTo(VEntry& entry, const XRuleContext& context);
    // Recomputes the members from the entries of the list; returns their number.
    WORD RunRules(VEntryList& entries, const XRuleContext& context);
    // Not for a rule-based group: adds every entry that names the object; returns their number.
    WORD AddEntriesUsingObject(VEntryList& entries, int objectKind, WORD objectId);

    int GetSportType() const { return m_nSportType; }
    void SetSportType(int sportType) { m_nSportType = sportType; }
    VRuleSetList* GetRuleList() const { return m_pRules; }
    CString& GetDescription() { return m_strDescription; }
    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& description) { m_strDescription = description; }
    // Set while the members are not yet computed from the (loaded or edited) rules.
    BOOL AreRulesPending() const { return m_bRulesPending; }
    void SetRulesPending(BOOL pending) { m_bRulesPending = pending; }

    void Serialize(CArchive& ar) override;
    // The 3.x group: every 3.x group becomes a regular group.
    void Import3x(CFile& file) override;
    void ExportXml(VXmlWriter& writer) const override;

private:
    // Id n is bit n % 16 of word n / 16.
    static size_t WordOf(WORD id) { return id / 16; }
    static WORD BitOf(WORD id) { return (WORD)(1u << (id % 16)); }
    bool IsRuleBased() const { return TestFlag(flagRuleBased); }
    void ReadBitmap(CArchive& ar);
    template <class Combine>
    void CombineWith(const VSelectGroup& other, Combine combine);

    int m_nSportType = 1;
    VRuleSetList* m_pRules = nullptr;   // owned
    std::vector<WORD> m_bitmap;
    WORD m_wFlags;
    CString m_strDescription;
    BOOL m_bRulesPending = FALSE;       // never stored
};

// A select group of diary records of one kind.
class VSelectData : public VSelectGroup {
    DECLARE_SERIAL(VSelectData)
public:
    // Record kinds.
    enum RecordKind : int { kindAccount = 0, kindFitness = 1, kindMaintenance = 2, kindGeneralNote = 3 };

    VSelectData() { SetSportType(0); }
    explicit VSelectData(int recordKind) : m_nRecordKind(recordKind) { SetSportType(0); }
    ~VSelectData() override = default;

    VSelectData& And(const VSelectData& other)
    {
        VSelectGroup::And(other);
        return *this;
    }
    VSelectData& Or(const VSelectData& other)
    {
        VSelectGroup::Or(other);
        return *this;
    }

    int GetRecordKind() const { return m_nRecordKind; }

    void Serialize(CArchive& ar) override;

private:
    int m_nRecordKind = kindAccount;
};
