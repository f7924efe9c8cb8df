// Free-form equipment: items attached to bikes, wheels or tires and counted as used by every
// biking entry ridden with the object they are attached to. An equipment type says which kind of
// object its items attach to and how many items of the type one object may carry. An item may
// be attached conditionally (the user is asked, when a ride is saved, whether it was used) and
// may own value-override rules that change the entry values counted for it.
#pragma once

#include "afx/afx_coll.h"
#include "equipment/VUsageObject.h"

class CFile;
class VEntry;
class VEntryBiking;
class VRuleSetList;
class VWheelList;
class VXmlWriter;

class VEquipmentType : public VBaseName {
    DECLARE_SERIAL(VEquipmentType)
public:
    // The kinds of object a type's items attach to (string table 24022); the marking pass also
    // knows any kind.
    enum ObjectKind : int { kindBike = 0, kindWheel = 1, kindTire = 2, kindAny = 999 };

    VEquipmentType() = default;
    explicit VEquipmentType(LPCTSTR name) : VBaseName(name) {}
    VEquipmentType(const VEquipmentType& other) = default;
    ~VEquipmentType() override = default;

    int GetObjectKind() const { return m_nObjectKind; }
    void SetObjectKind(int kind) { m_nObjectKind = kind; }
    // The most items of the type one object may carry at a time.
    int GetMaxCount() const { return m_nMaxCount; }
    void SetMaxCount(int count) { m_nMaxCount = count; }
    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& description) { m_strDescription = description; }

    // While a marking pass runs, the selection flag byte counts the items of the type marked for
    // the entry.
    BYTE GetMarkedCount() const { return (BYTE)GetFlagValue(); }
    void CountMarked() { SetSelected((BYTE)(GetMarkedCount() + 1)); }

    void Serialize(CArchive& ar) override;
    // The whole 3.x type: the named base, the object kind and the maximum count.
    void Import3x(CFile& file) override;
    void ExportXml(VXmlWriter& writer) const override;

private:
    CString m_strDescription;
    int m_nObjectKind = kindBike;
    int m_nMaxCount = 1;
};

class VEquipmentTypeList : public VBaseNameList {
    DECLARE_SERIAL(VEquipmentTypeList)
public:
    VEquipmentTypeList();
    ~VEquipmentTypeList() override = default;

    VEquipmentType* GetByID(WORD id) const { return static_cast<VEquipmentType*>(FindByID(id)); }
    static VEquipmentType* TypeAt(const CObject* element) { return static_cast<VEquipmentType*>(RecordAt(element)); }

    // Sets every type's marked count to 0.
    void ResetCounters() { SelectAll(0); }

    // The list header, a signed 16-bit count and the types in name order.
    void Import3x(CFile& file) override;
    void ExportXml(VXmlWriter& writer, CWaitProgress* wait) const override;
};

class VEquipment : public VUsageObject {
    DECLARE_SERIAL(VEquipment)
public:
    // Bits of an attachment's flag byte.
    enum AttachFlag : int {
        attachConditional = 0,   // the user is asked whether the item was used
        attachDefaultOn = 1,     // the preset answer of that question
    };

    // Enabled, attached to only one object, no type, attachments or rules.
    VEquipment() = default;
    explicit VEquipment(LPCTSTR name) : VUsageObject(name) {}
    // A new item like the other: the name, type, switches, description and a copy of the rules;
    // no id, usage or attachments.
    VEquipment(const VEquipment& other);
    VEquipment& operator=(const VEquipment&) = delete;
    ~VEquipment() override;

    // ---- attachments, in attach order
    // The index of the object, or -1.
    int FindObject(WORD id) const;
    // The index of the object, appended (with flag byte 0) when it was not attached.
    int AttachObject(WORD id);
    // FALSE when the object was not attached.
    BOOL DetachObject(WORD id);
    // Returns the number of attachments cleared.
    int DetachAllObjects();
    int GetObjectCount() const { return (int)m_attachedIds.GetSize(); }
    // 0 for an index outside the attachments.
    WORD GetObjectID(int index) const;
    // FALSE for an index outside the attachments.
    BOOL TestObjectFlag(int index, int bit) const;
    // Nothing for an index outside the attachments.
    void SetObjectFlag(int index, int bit, BOOL on);

    // ---- value-override rules
    // Null when the item has none.
    VRuleSetList* GetRuleSetList() const { return m_pRules; }
    // A copy of the given rules, or (null) none.
    void SetRuleSetList(const VRuleSetList* rules);

    WORD GetType() const { return m_wTypeId; }
    void SetType(WORD typeId) { m_wTypeId = typeId; }
    BOOL IsActive() const override { return m_bEnabled; }
    BYTE IsEnabled() const { return m_bEnabled; }
    void SetEnabled(BYTE enabled) { m_bEnabled = enabled; }
    BYTE IsSingleAttach() const { return m_bSingleAttach; }
    void SetSingleAttach(BYTE single) { m_bSingleAttach = single; }
    const CString& GetDescription() const { return m_strDescription; }
    void SetDescription(const CString& description) { m_strDescription = description; }

    void Serialize(CArchive& ar) override;
    void ExportXml(VXmlWriter& writer) const override;
    // The 3.x item: one attachment, which may be conditional, or none where the file names object 0.
    virtual void ImportObject3x(CFile& file);

private:
    WORD m_wTypeId = 0;
    CWordArray m_attachedIds;
    CByteArray m_attachFlags;   // parallel to m_attachedIds
    BYTE m_bEnabled = 1;
    BYTE m_bSingleAttach = 1;
    CString m_strDescription;
    VRuleSetList* m_pRules = nullptr;   // owned, kind 2
};

class VEquipmentList : public VUsageObjectList {
    DECLARE_SERIAL(VEquipmentList)
public:
    VEquipmentList();
    ~VEquipmentList() override = default;

    VEquipment* GetByID(WORD id) const { return static_cast<VEquipment*>(FindByID(id)); }
    static VEquipment* EquipmentAt(const CObject* element) { return static_cast<VEquipment*>(RecordAt(element)); }

    void ExportXml(VXmlWriter& writer, CWaitProgress* wait) const override;
    // The list header, a signed 16-bit count and the items, appended as read.
    virtual void ImportList3x(CFile& file);
    // The items whose usage holds the entry.
    virtual int CountUsedBy(const VEntry& entry) const;
    // Clears the entry on every item, before an edited ride is marked again or when it is
    // deleted. Returns FALSE.
    virtual BOOL UnmarkEntry(const VEntry& entry, VEquipmentTypeList* typeList);

    // ---- the marking pass of a saved biking entry
    // Marks (or, with flag FALSE, clears) the entry on the items attached to the object through
    // a type of that kind (999: any kind). Conditional attachments are collected instead of
    // marked, except for kind 999. Returns the number collected.
    int MarkAttached(BOOL flag, int kind, WORD objectId, WORD entryId);
    // Marks the entry on the items of its bike, of the wheels that it used and of its tires.
    // Returns the number of conditional items collected, which the entry editor then asks about.
    int MarkEntry(const VEntryBiking& entry, VEquipmentTypeList* typeList, const VWheelList* wheelList);
    // The conditionally attached items the last pass did not mark (not owned).
    CObList& GetConditionalItems() { return m_conditionalItems; }
    // The ids the last pass marked; the entry editor appends the conditional items confirmed.
    CWordArray& GetMarkedIDs() { return m_markedIds; }

    // ---- counts
    int CountOfType(WORD typeId) const;
    // The items of the type attached to the object (only the selected ones when asked).
    int CountAttached(WORD typeId, WORD objectId, BOOL selectedOnly) const;

    // A deleted object (of a reference kind) leaves the items' rules. Returns the rules changed.
    int RemoveRuleReferences(WORD objectId, int kind);
    // A deleted bike, wheel or tire (an object kind of the types) leaves the items attached to
    // it through a type of that kind; an object of another kind may have the same id. Returns
    // the items detached.
    int DetachDeletedObject(int kind, WORD objectId, const VEquipmentTypeList& types);
    // The items of the type that are attached to anything.
    int CountAttachedOfType(WORD typeId) const;
    // A type that now attaches to another kind of object leaves its items' ids pointing at
    // objects of the old kind: the items are detached. Returns the items detached.
    int DetachAllOfType(WORD typeId);
    // Attachments to a bike, wheel or tire that its list no longer holds are dropped and logged
    // (files written before deletions detached the items keep them). The items of an unknown
    // type or kind keep theirs: nothing tells which list their ids name. Nothing is touched.
    // Returns the attachments dropped.
    int DropMissingAttachments(const VEquipmentTypeList& types, const VBaseList& bikes, const VBaseList& wheels,
                               const VBaseList& tires);

private:
    VEquipmentTypeList* m_pTypeList = nullptr;   // not owned
    CObList m_conditionalItems;                  // of VEquipment, not owned
    CWordArray m_markedIds;
};
