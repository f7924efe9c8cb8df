/*
 * Lists the select groups of one sport that hold a given record, one row per group in the order of
 * the select list. Run first filters the list into a work list of borrowed pointers and then
 * writes a row per kept group inside the parent's run, where CellOf turns each column id into a
 * cell.
 */
#include "report/sub/VSubReportSelectGroup.h"

#include "report/engine/VReportFactory.h"

IMPLEMENT_SERIAL(VSubReportSelectGroup, VColumnReport, 1)

namespace select_group_detail {

const VCatalogueColumn kCatalogue[] = {
    {300, "Name", nullptr, 10, 0x01},
    {203, "Entries", "Count", 6, 0x01},
    {302, "Flags", nullptr, 4, 0x01},
    {200, "Description", nullptr, 12, 0x01},
    {21, "Created", nullptr, 10, 0x01},
    {22, "Modified", nullptr, 10, 0x01},
    {301, "Modification count", "R.cnt.", 6, 0x01},
    {304, "Type", nullptr, 10, 0x01},
    {0, nullptr, nullptr, 0, 0},
};

// Ties type 509 to this class and its catalogue before any report runs.
const VReportTypeRegistration g_registration(VSubReportSelectGroup::kType, RUNTIME_CLASS(VSubReportSelectGroup),
                                             kCatalogue);


} // namespace select_group_detail

namespace sgd = select_group_detail;

VSubReportSelectGroup::VSubReportSelectGroup() : VSubreport(kType) {}

void VSubReportSelectGroup::Run(VReport& parent, const VSelectList& groups, WORD recordId, int sportType)
{
    // The work list only borrows the groups: it is empty again whichever way the run ends.
    struct Release {
        std::vector<const VSelectGroup*>& groups;
        ~Release() { groups.clear(); }
    } release{m_groups};
    // Filtering runs before RunInParent, so an object in the list that is not a group throws
    // before any table is written.
    for (POSITION pos = groups.GetHeadPosition(); pos;) {
        const auto* group = DYNAMIC_DOWNCAST(VSelectGroup, groups.GetNext(pos));
        if (!group)
            throw VReportException(VReportException::codeMissingObject, missingGroup);
        // Both tests must pass: a group of another sport is left out even when it holds the
        // record.
        if (group->GetSportType() == sportType && group->IsMember(recordId))
            m_groups.push_back(group);
    }
    RunInParent(parent, [&] {
        WriteTable([&] {
            for (const VSelectGroup* group : m_groups)
                WriteRowCells(codeUnknownColumn, [&](int id) { return CellOf(id, *group); });
        });
    });
}

VSubreportCell VSubReportSelectGroup::CellOf(int id, const VSelectGroup& group) const
{
    switch (id) {
    case 15:
        return {FormatInt(group.GetID()), codeIdCell};
    case 21:
        return {group.GetCreated().Format(m_setup.GetDateFormatString()), codeCreatedCell};
    case 22:
        return {group.GetUpdated().Format(m_setup.GetDateFormatString()), codeUpdatedCell};
    case 200:
        return {group.GetDescription(), codeDescriptionCell};
    case 203:
        return {FormatInt(group.GetMemberCount()), codeMembersCell};
    case 300:
        return {group.GetName(), codeNameCell};
    case 301:
        return {FormatInt(group.GetRevisionCount()), codeRevisionCell};
    case 302: {
        CString flags;
        // The letters come in this fixed order whatever the bits are: an active, archived group
        // shows "Aa", a group with none of these flags an empty cell.
        const std::pair<int, char> letters[] = {{VSelectGroup::flagActive, 'A'},
                                                {VSelectGroup::flagDefault, 'D'},
                                                {VSelectGroup::flagRegular, 'S'},
                                                {VSelectGroup::flagArchived, 'a'}};
        for (const auto& [bit, letter] : letters)
            if (group.TestFlag(bit))
                flags += letter;
        return {flags, codeFlagsCell};
    }
    case 304:
        // The kind cell has two values only; any group without the rule-based flag reads Static.
        return {group.TestFlag(VSelectGroup::flagRuleBased) ? "Rule based" : "Static", codeKindCell};
    default:
        return {};
    }
}
