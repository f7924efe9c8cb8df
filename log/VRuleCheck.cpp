// The consistency check of rule-set lists, which the rule policy editor runs before it accepts
// the rules.
#include "afx/afx_msgbox.h"
#include "core/KiroServices.h"
#include "core/VBaseList.h"
#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "log/VRuleSet.h"
#include "log/VRuleStringIds.h"

namespace rule_check_detail {

// The finding keeps the string id and icon beside the text, formatted through the log resource
// with the one-based set number as its insert.
XRuleFinding Finding(UINT id, UINT icon, int set)
{
    return {id, KiroApp().LogResource(LOG_FORMAT_ONLY, id, set), icon};
}

// A text without inserts, shown as it stands.
XRuleFinding Finding(UINT id, UINT icon)
{
    CString text;
    text.LoadString(id);
    return {id, text, icon};
}

// Whether the rule names the record: its id is in the list, or is not when the rule is negated.
bool Names(const VRule& rule, WORD id) { return (rule.HasId(id) != FALSE) != (rule.IsNegated() != FALSE); }

// FALSE for an empty list as well as for a list with no record marked.
bool AnySelected(const VBaseList& list)
{
    for (POSITION pos = list.GetHeadPosition(); pos;)
        if (VBaseList::RecordAt(list.GetNext(pos))->IsSelected())
            return true;
    return false;
}

} // namespace rule_check_detail

namespace rcd = rule_check_detail;

// The flags are the walk's scratch marks: every object starts selectable, each enabled rule on
// the type drops or takes the objects it names. The user's marks go back on every path.
BOOL VRuleSetList::CheckBlocked(int objectType, VBaseList& objects, BOOL all, std::vector<XRuleFinding>& findings) const
{
    // The walk overwrites the selection flags, so the user's marks are saved here and put back
    // before the function returns, whether or not a set was blocked.
    CWordArray saved;
    objects.GetSelectedIDs(saved, FALSE, 0);
    // An empty catalogue is never reported as blocked, since nothing in it could be reachable.
    const bool hasObjects = !objects.IsEmpty();
    BOOL go = TRUE;
    int j = 0;
    for (POSITION pos = m_sets.GetHeadPosition(); pos && go; ++j) {
        const VRuleSet* set = SetAt(m_sets.GetNext(pos));
        // Each set is judged on its own, starting with every object reachable.
        objects.SelectAll(1);
        int k = 0;
        // The walk stops once nothing is left marked, so k is the number of rules read up to the
        // one that blocked everything: in a set of five whose second rule drops the last marked
        // object, k is 2.
        while (k < set->GetCount() && rcd::AnySelected(objects)) {
            const VRule* rule = set->GetRule(k++);
            // The object type doubles as the criterion code, so catalogue t is tested only by
            // rules of criterion t.
            if (!rule || !rule->IsEnabled() || rule->GetCriterion() != objectType)
                continue;
            // A drop rule clears the marks of the objects it names and any other action sets them,
            // so a later accepting rule can take back objects an earlier drop removed.
            const BYTE value = rule->GetAction() == VRule::actionDrop ? 0 : 1;
            for (POSITION at = objects.GetHeadPosition(); at;) {
                VBase* object = VBaseList::RecordAt(objects.GetNext(at));
                if (rcd::Names(*rule, object->GetID()))
                    object->SetSelected(value);
            }
        }
        if (hasObjects && !rcd::AnySelected(objects)) {
            CString type = VStringTbl::ItemText(IDS_TBL_OBJECT_KINDS, objectType, "");
            type.MakeLower();
            findings.push_back({IDS_RULES_BLOCKED,
                                KiroApp().LogResource(LOG_FORMAT_ONLY, IDS_RULES_BLOCKED, j + 1, (LPCTSTR)type, j + 1, k),
                                MB_ICONERROR});
            // With all FALSE the loop ends after the first blocked set and FALSE tells Check to
            // return at once.
            go = all;
        }
    }
    objects.SelectByIDs(saved);
    return go;
}

std::vector<XRuleFinding> VRuleSetList::Check(VBaseList* const catalogues[CheckedObjectTypes], BOOL all) const
{
    std::vector<XRuleFinding> findings;
    // With all FALSE every check ends at the first finding; with all TRUE the findings add up.
    const auto stop = [&] { return !all && !findings.empty(); };
    const BOOL selection = m_nKind == kindSelection;
    // Only selection lists are checked for blocked catalogues, and a null catalogue slot is
    // skipped.
    if (selection && catalogues)
        for (int t = 0; t < CheckedObjectTypes; ++t)
            if (catalogues[t] && !CheckBlocked(t, *catalogues[t], all, findings))
                return findings;

    bool anyEnabled = false;
    // The scan stops at the first enabled rule in any set; a list with no sets also gets the
    // warning.
    for (POSITION pos = m_sets.GetHeadPosition(); pos && !anyEnabled;) {
        const VRuleSet* set = SetAt(m_sets.GetNext(pos));
        for (int i = 0; i < set->GetCount() && !anyEnabled; ++i)
            anyEnabled = set->GetRule(i)->IsEnabled() != FALSE;
    }
    if (!anyEnabled)
        findings.push_back(rcd::Finding(IDS_RULES_NO_ACTIVE, MB_ICONWARNING));
    if (stop())
        return findings;

    int j = 0;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; ++j) {
        const VRuleSet* set = SetAt(m_sets.GetNext(pos));
        // A set whose default accepts already lets entries through; any other set needs an enabled
        // accepting rule, or it is reported as selecting nothing.
        if (set->GetDefaultAction() == VRule::actionAccept)
            continue;
        bool accepts = false;
        for (int i = 0; i < set->GetCount() && !accepts; ++i) {
            const VRule* rule = set->GetRule(i);
            accepts = rule->IsEnabled() &&
                      (rule->GetAction() == VRule::actionAccept || rule->GetAction() == VRule::actionAcceptContinue);
        }
        if (!accepts) {
            findings.push_back(rcd::Finding(IDS_RULES_SELECT_NONE, MB_ICONWARNING, j + 1));
            if (stop())
                return findings;
        }
    }
    if (!selection)
        return findings;

    j = 0;
    for (POSITION pos = m_sets.GetHeadPosition(); pos; ++j) {
        const VRuleSet* set = SetAt(m_sets.GetNext(pos));
        // Only the last enabled rule is compared with the default, since the loop breaks after it;
        // a set with no enabled rule gives no finding.
        for (int i = set->GetCount() - 1; i >= 0; --i) {
            const VRule* rule = set->GetRule(i);
            if (!rule->IsEnabled())
                continue;
            if (rule->GetAction() == set->GetDefaultAction()) {
                findings.push_back(rcd::Finding(IDS_RULES_LAST_EQUALS_DEFAULT, MB_ICONINFORMATION, j + 1));
                if (stop())
                    return findings;
            }
            break;
        }
    }
    // Only the last set's default action is checked for continue.
    if (!m_sets.IsEmpty() && SetAt(m_sets.GetTail())->GetDefaultAction() == VRule::actionContinue)
        findings.push_back(rcd::Finding(IDS_RULES_LAST_CONTINUE, MB_ICONWARNING));
    return findings;
}
