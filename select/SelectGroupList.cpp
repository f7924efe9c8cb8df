/*
 * Helpers shared by the select-group lists. CellText gives each cell's text and Compare orders
 * rows for SortItems, with each row's lParam a VSelectGroup pointer; both switch on the header's
 * Column values. AskDelete decides whether a group may be deleted, either refusing outright or
 * asking the user.
 */
#include "select/SelectGroupList.h"

#include <cstring>

#include "core/KiroServices.h"
#include "core/VSetup.h"
#include "log/VSelectGroup.h"
#include "ui/UiStringIds.h"

namespace select_group_list {

// The all-null row ends the table.
const ListColumnInfo kDiaryGroupColumns[] = {
    {"Name", LVCFMT_LEFT, 170, "The name of the select group"},
    {"Count", LVCFMT_LEFT, 50, "No. of records in the group"},
    {"Flags", LVCFMT_LEFT, 40, "A: Active, D: Default"},
    {"Created", LVCFMT_LEFT, 75, "Creation date"},
    {nullptr, 0, 0, nullptr},
};

// Letters are appended in a fixed order, so an active default group with rules pending gives
// "AD!".
CString FlagText(const VSelectGroup& group)
{
    CString text;
    if (group.TestFlag(VSelectGroup::flagActive))
        text += "A";
    if (group.TestFlag(VSelectGroup::flagDefault))
        text += "D";
    if (group.TestFlag(VSelectGroup::flagArchived))
        text += "x";
    if (group.AreRulesPending())
        text += "!";
    return text;
}

CString CellText(const VSelectGroup& group, int column, const VSetup& setup)
{
    CString text;
    switch (column) {
    case colName: text = group.GetName(); break;
    case colCount: text.Format("%d", (int)group.GetMemberCount()); break;
    case colFlags: text = FlagText(group); break;
    case colCreated: text = group.GetCreated().Format(setup.GetDateFormatString()); break;
    default: break;
    }
    return text;
}

int CALLBACK Compare(LPARAM left, LPARAM right, LPARAM infoParam)
{
    const auto* info = reinterpret_cast<const ListSortInfo*>(infoParam);
    const auto* a = reinterpret_cast<const VSelectGroup*>(left);
    const auto* b = reinterpret_cast<const VSelectGroup*>(right);
    const int direction = info->ascending ? 1 : -1;
    switch (info->column) {
    // strcmp compares names byte by byte, case-sensitively; its sign is ordered against 0.
    case colName: return ListOrder(std::strcmp(a->GetName(), b->GetName()), 0, direction);
    case colCount: return ListOrder(a->GetMemberCount(), b->GetMemberCount(), direction);
    // Flags compare as text: "A" comes before "AD", and "AD" before "D".
    case colFlags: return ListOrder(std::strcmp(FlagText(*a), FlagText(*b)), 0, direction);
    case colCreated: return ListOrder(a->GetCreated(), b->GetCreated(), direction);
    default: return 0;
    }
}

BOOL AskDelete(const VSelectGroup& group, int uses, const VSetup& setup)
{
    // Refused without asking only when the group is in use and integrity is enforced.
    if (uses > 0 && setup.IsOption(VSetup::OptEnforceIntegrity)) {
        KiroApp().MessageBox2(IDS_DELETE_OBJECT_INTEGRITY, "select group", group.GetName(), MB_OK | MB_ICONERROR);
        return FALSE;
    }
    // TRUE only on a yes; a group in use gets the in-use question instead of the plain one.
    return KiroApp().MessageBox1(uses > 0 ? IDS_DELETE_IN_USE : IDS_CONFIRM_DELETE, "select group",
                                 MB_YESNO | MB_ICONQUESTION) == IDYES;
}

} // namespace select_group_list
