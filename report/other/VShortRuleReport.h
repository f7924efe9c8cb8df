// The select rule report (type 47, "Select rule report"): for each chosen rule-driven select
// group a short header and a table of its rules (number, type, action, status, notes), each rule
// optionally followed by the values of its criterion, and each rule set closed by its default
// action.
#pragma once

#include "afx/afx_coll.h"
#include "report/engine/VColumnReport.h"

class CKiroDoc;
class VRule;
class VRuleSetList;
class VSelectGroup;

class VShortRuleReport : public VColumnReport {
    DECLARE_SERIAL(VShortRuleReport)
public:
    static constexpr int kType = 47;
    // The record kind of OnDeleteObject whose ids are select groups.
    static constexpr int kSelectGroupKind = 108;
    // A listed group without rules (id: the group id).
    static constexpr int codeNoRules = 15006;
    enum MissingObject : int {
        missingDocument = 15008,
        notAGroup = 15009,
        notAColumn = 15010,
        missingListDocument = 15002,
        notARecord = 15003,
    };

    VShortRuleReport();
    VShortRuleReport(const VShortRuleReport& other);
    ~VShortRuleReport() override = default;

    CWordArray& GetGroupIds() { return m_groupIds; }
    BOOL IsCriterionDetails() const { return m_nCriterionDetails != 0; }
    void SetCriterionDetails(BOOL on) { m_nCriterionDetails = on ? 1 : 0; }

    void CopyFrom(const VReport& other) override;
    BOOL Run(LPCTSTR fileName) override;
    // A deleted select group leaves the ids.
    BOOL OnDeleteObject(int kind, WORD id) override;
    int CountGroupRefs(int kind, WORD id) const override;
    void ClearObjectRefs() override { m_groupIds.RemoveAll(); }
    void Serialize(CArchive& ar) override;

private:
    enum class Details { none, list, classes, ranges, texts };

    void WriteGroups(CKiroDoc& document);
    void WriteGroupHeader(const VSelectGroup& group, BOOL first);
    void WriteRuleTable(CKiroDoc& document, VRuleSetList& sets);
    void WriteRule(CKiroDoc& document, const VRule& rule, int set, int index);
    void WriteDefaultAction(int action);
    // Detail rows: blank cells before the rule-type column, the text across the rest.
    void WriteDetailRow(const CString& text);
    void WriteListDetails(CKiroDoc& document, const VRule& rule);
    void WriteClassDetails(const VRule& rule);
    void WriteRangeDetails(const VRule& rule);
    void WriteTextDetails(const VRule& rule);
    // A copy of the column widened over every column after it.
    VColumn MergeColumns(int index) const;
    const VColumn& ColumnOf(int index) const;

    CWordArray m_groupIds;
    int m_nCriterionDetails = 1;
    // ---- during a run: the column of the rule type, for the detail rows
    int m_nTypeColumn = -1;
};
