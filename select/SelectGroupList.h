// The select-group list of the training entry selection and of the diary record selectors: the
// rows (name, member count, flags and creation date), their texts and their order, and the
// question before a group is deleted.
#pragma once

#include "ui/CKiroListCtrl.h"

class VSelectGroup;
class VSetup;

namespace select_group_list {

enum Column : int { colName, colCount, colFlags, colCreated };

// The columns of a list of diary-record groups (the record selectors, adding a record to groups).
extern const ListColumnInfo kDiaryGroupColumns[];

// "A" active, "D" default, "x" archived, "!" rules not yet run.
CString FlagText(const VSelectGroup& group);
CString CellText(const VSelectGroup& group, int column, const VSetup& setup);
// The comparison of CKiroListCtrl::SortItems; the info is a ListSortInfo. Names and flags as
// text, counts as numbers, creation dates as dates.
int CALLBACK Compare(LPARAM left, LPARAM right, LPARAM info);

// Whether the group may go, with its number of uses: one in use is refused while the database
// integrity is enforced (20063), else the user is asked (20007 in use, 20005 not).
BOOL AskDelete(const VSelectGroup& group, int uses, const VSetup& setup);

} // namespace select_group_list
