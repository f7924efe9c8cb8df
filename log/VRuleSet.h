// Rule sets and rule-set lists. A rule set holds rules in evaluation order: the first enabled rule
// that matches decides by its action, otherwise the set's default action does. A rule-set list
// holds the sets of one kind and is what records own and callers run:
//   kind 1, selection: whether an entry belongs to a rule-based select group;
//   kind 2, value overrides: a copy of an entry with some values replaced, so that equipment and
//           maintenance can count part of a ride;
//   kind 3, a value per entry: the colour and text style of report rows.
// The list consults its sets in order; a "Continue" passes the decision on to the next set.
#pragma once

#include <vector>

#include "afx/afx_coll.h"
#include "core/VBase.h"
#include "log/VRule.h"

class VBaseList;
class VEntry;

// A finding of VRuleSetList::Check: the message's string id, its text and the icon of its box.
struct XRuleFinding {
    UINT messageId;
    CString text;
    UINT icon;
};

class VRuleSet : public CObject {
    DECLARE_SERIAL(VRuleSet)
public:
    VRuleSet() = default;
    VRuleSet(int kind, int sportType) : m_nSportType(sportType), m_nKind(kind) {}
    // Deep copies of the rules; rules of a kind other than 0 to 3 are not copied.
    VRuleSet(const VRuleSet& other);
    VRuleSet& operator=(const VRuleSet&) = delete;
    ~VRuleSet() override;

    // The action of the first enabled rule of kind 1 to 3 that matches (its value word goes to
    // valueOut when given), else the default action.
    int Evaluate(VEntry& entry, const XRuleContext& context, int* valueOut);
    // Applies the overrides of the matching value-override rules to the copy, reading the
    // entry's values. TRUE when some override was applied.
    BOOL ApplyOverrides(VEntry& copy, VEntry& entry, const XRuleContext& context);

    void ResetMatchCounts();
    // The number of rules that lost the id.
    int RemoveObjectId(WORD id, int objectKind);

    int GetCount() const { return (int)m_rules.GetCount(); }
    // Null for an index out of range.
    VRule* GetRule(int index) const;
    // Index 0 puts the rule first, -1 or the count last, another index before the rule there.
    // FALSE (the caller keeps the rule) for an index beyond the count.
    BOOL InsertRule(int index, VRule* rule);
    // Takes the rule out without deleting it; null for an index out of range.
    VRule* DetachRule(int index);
    BOOL DeleteRule(int index);
    // One place up or down; FALSE when that leaves the set.
    BOOL MoveRule(int index, BOOL up);

    int GetSportType() const { return m_nSportType; }
    int GetKind() const { return m_nKind; }
    int GetDefaultAction() const { return m_nDefaultAction; }
    void SetDefaultAction(int action) { m_nDefaultAction = action; }

    void Serialize(CArchive& ar) override;

private:
    static VRuleEntry* EvaluatedRule(CObject* element);
    // Applies one rule's overrides; TRUE when some override was applied.
    static BOOL ApplyRuleOverrides(const VRuleEntry& rule, VEntry& copy, VEntry& entry);
    void DeleteRules();

    CObList m_rules{10};   // of VRule and VRuleEntry, owned
    int m_nSportType = 0;
    int m_nKind = 0;
    int m_nDefaultAction = VRule::actionDrop;
};

class VRuleSetList : public VBaseName {
    DECLARE_SERIAL(VRuleSetList)
public:
    enum Kind : int { kindSelection = 1, kindOverride = 2, kindValue = 3 };

    // Kind 0: a list about to be read from a file.
    VRuleSetList() = default;
    explicit VRuleSetList(int kind) : m_nKind(kind) {}
    // The name, the kind and deep copies of the sets; id 0.
    VRuleSetList(const VRuleSetList& other);
    VRuleSetList& operator=(const VRuleSetList&) = delete;
    ~VRuleSetList() override;

    // Whether the selection sets accept the entry.
    BOOL IsSelected(VEntry& entry, const XRuleContext& context);
    // A new entry of the entry's class with its values and id and the overrides applied; null for
    // a sport without an entry class of its own (the caller then uses the entry). The caller owns
    // the copy.
    VEntry* MakeOverriddenCopy(VEntry& entry, const XRuleContext& context);
    // The value word of the first value set of the entry's sport that accepts it, else the
    // default value.
    int GetRuleValue(VEntry& entry, const XRuleContext& context, int defaultValue);

    void ResetMatchCounts();
    // The number of rules that lost the id.
    int RemoveObjectId(WORD id, int objectKind);

    int GetCount() const { return (int)m_sets.GetCount(); }
    // Null for an index out of range.
    VRuleSet* GetRuleSet(int index) const;
    // Appends the set, which the list then owns.
    void AddRuleSet(VRuleSet* set) { m_sets.AddTail(set); }
    BOOL DeleteRuleSet(int index);
    // The other's name and kind and deep copies of its sets in place of the own.
    void Copy(const VRuleSetList& other);
    // Replaces an owned, optional list with a copy of the source (null deletes it): the override
    // rules that equipment and maintenance schedules carry.
    static void AssignOwned(VRuleSetList*& owned, const VRuleSetList* source);

    int GetKind() const { return m_nKind; }

    // The catalogue object types whose lists the blocking test looks at: bikes to skis.
    static constexpr int CheckedObjectTypes = 8;
    // The rules that cannot work, in this order: selection sets whose rules leave no catalogue
    // object of a type selectable (20166; catalogues[t] is the list of object type t, null to
    // skip it; the lists' selection flags are as before on return), no enabled rule at all
    // (20159), sets that accept nothing (20162), selection sets whose last enabled rule does
    // what the default does (20160), a last selection set that passes the decision on (20185).
    // Every finding, or only the first.
    std::vector<XRuleFinding> Check(VBaseList* const catalogues[CheckedObjectTypes], BOOL all) const;

    void Serialize(CArchive& ar) override;

private:
    // The blocking test of one object type over every set; FALSE to stop the check.
    BOOL CheckBlocked(int objectType, VBaseList& objects, BOOL all, std::vector<XRuleFinding>& findings) const;
    static VRuleSet* SetAt(const CObject* element) { return static_cast<VRuleSet*>(const_cast<CObject*>(element)); }
    // The decision of a set for the entry: TRUE or FALSE, or no decision (the next set decides).
    enum class Decision { accept, reject, pass };
    static Decision Decide(const VRuleSet& set, int action);
    void DeleteSets();

    CObList m_sets{10};   // of VRuleSet, owned
    int m_nKind = 0;
};
