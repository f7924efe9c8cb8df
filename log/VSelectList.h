// The owning list of select groups, in name order. The document keeps one of training-entry
// groups (VSelectGroup), which also remembers per sport the group that was current when the
// selection dialog was last closed, and one of diary-record groups (VSelectData).
#pragma once

#include "core/VBaseList.h"
#include "log/VSelectGroup.h"

class VSelectList : public VBaseNameList {
    DECLARE_SERIAL(VSelectList)
public:
    // Sport-group slots are addressed by the sport type; the file holds slots 0 to 13, so the
    // slot of sport type 14 lives only for the session.
    static constexpr int StoredSportSlots = 14;
    static constexpr int SportSlots = 15;

    VSelectList();
    ~VSelectList() override = default;

    VSelectGroup* GetByID(WORD id) const { return static_cast<VSelectGroup*>(FindByID(id)); }
    static VSelectGroup* GroupAt(const CObject* element) { return static_cast<VSelectGroup*>(RecordAt(element)); }

    // The group that was current for the sport; 0 for none and for a sport type without a slot.
    WORD GetSportGroup(int sportType) const;
    void SetSportGroup(int sportType, WORD groupId);

    // Removes a deleted entry from every group of its sport.
    void RemoveEntryFromGroups(WORD id, int sportType);
    // Removes a deleted object from the rules of every rule-based group; returns the number of
    // rules changed.
    int RemoveObjectFromRules(WORD objectId, int objectKind);
    // The first group of the sport (of the record kind) with exactly this name; null when none.
    VSelectGroup* FindByNameAndSport(LPCTSTR name, int sportType) const;
    VSelectData* FindByNameAndKind(LPCTSTR name, int recordKind) const;

    // ---- diary-record groups of one record kind
    // Selects exactly the default groups; returns their number.
    int SelectDefaultGroups(int recordKind);
    int CountGroupsOfKind(int recordKind) const;
    // Selects exactly the groups the record belongs to; returns their number.
    int SelectGroupsOf(WORD recordId, int recordKind);
    // Adds the record to the selected groups and, with remove, takes it out of the others.
    // Returns the number of groups it was added to.
    int UpdateMembership(WORD recordId, int recordKind, BOOL remove);

    // The groups, then the slot count and the stored sport-group slots. A slot count above the
    // stored slots is a damaged file (bad index).
    void Serialize(CArchive& ar) override;
    // The 3.x list: the header, five sport-group slots and the groups.
    void Import3x(CFile& file) override;
    // "select-groups" around the groups.
    void ExportXml(VXmlWriter& writer, CWaitProgress* wait) const override;

private:
    // The diary-record groups of the kind, in list order.
    template <class Visit>
    void ForEachOfKind(int recordKind, Visit visit) const;

    WORD m_wSportGroups[SportSlots] = {};
};
