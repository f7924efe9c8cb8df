// The texts of the equipment and equipment type managers, the equipment attachments and the
// conditional equipment of a new ride.
#include "entryedit/ConditionalEquipmentIds.h"
#include "manage/equipment/EquipmentIds.h"
#include "res/strings/KiroStrings.h"

namespace {

// Ids come from both ConditionalEquipmentIds.h and EquipmentIds.h. All placeholders are numbered.
// IDS_CLEAR_EQUIPMENT_ATTACHMENT takes two arguments, filling %1 and then %2 in "between %1 and
// %2". IDS_EQUIPMENT_ATTACHED and IDS_EQUIPMENT_KIND_CHANGED take one each, and the other three
// take none.
const AfxStringEntry kEquipmentStrings[] = {
    {IDS_EQUIPMENT_ATTACHED, "The equipment is attached to object '%1'\nThis attachment will be cleared if you delete "
                             "the equipment.\nDo you want to delete the equipment?"},
    {IDS_NO_EQUIPMENT_TYPE, "No equipment type is specified.\nPlease select an equipment type from the list."},
    {IDS_CLEAR_EQUIPMENT_ATTACHMENT, "OK to clear attachment between %1 and %2?"},
    {IDS_EQUIPMENT_TYPE_KIND_CHANGED, "Note: The new equipment type attaches to another kind of object and the "
                                      "equipment is currently attached.\nOK to clear its attachments?"},
    {IDS_EQUIPMENT_KIND_CHANGED, "Note: The object kind has changed and %1 equipment of this type is currently "
                                 "attached.\nOK to clear these attachments?"},
    {IDS_CANCEL_CONDITIONAL, "Note: By canceling this operation, non of the conditional attached equipment will be "
                             "used.\nDo you want to cancel this operation?"},
};

// The array is defined above this object in the same file, so it is in place before this
// constructor runs during static initialization.
const KiroStringArea g_equipmentStringArea(kEquipmentStrings);

} // namespace
