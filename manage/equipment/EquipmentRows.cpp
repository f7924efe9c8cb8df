/*
 * Implements the shared row helpers: byte-wise ordering of names, the kind and scheduling-type
 * texts read from string tables with an empty default, and two lookups that map a kind number to
 * an object list. Callers must check the null that each lookup gives for a kind it does not know.
 */
#include "manage/equipment/EquipmentRows.h"

#include <cstring>

#include "core/VStringTbl.h"
#include "core/VStringTblIds.h"
#include "equipment/VBike.h"
#include "equipment/VEquipment.h"
#include "equipment/VMaintenance.h"
#include "equipment/VTire.h"
#include "equipment/VWheel.h"

namespace equipment_rows {

// A null pointer becomes an empty string, so null and "" compare equal and both sort before any
// other name.
int CompareNames(LPCTSTR first, LPCTSTR second) { return std::strcmp(first ? first : "", second ? second : ""); }

CString KindText(int kind) { return VStringTbl::ItemText(IDS_TBL_EQUIPMENT_TYPES, kind, ""); }

int CompareKinds(const VEquipmentType* first, const VEquipmentType* second)
{
    // Equal kinds return 0 without reading the table. Two different kinds are ordered by their
    // table texts, not their numbers, so bike (0) against tire (2) follows the texts' byte order.
    if (!first || !second || first->GetObjectKind() == second->GetObjectKind())
        return 0;
    return CompareNames(KindText(first->GetObjectKind()), KindText(second->GetObjectKind()));
}

CString SchedulingTypeText(int type) { return VStringTbl::ItemText(IDS_TBL_MAINT_INTERVAL_KINDS, type, ""); }

const VBaseName* MaintObjectOf(VBaseList* const* listsByKind, int kind, WORD id)
{
    // Only kinds 1 to MaintKindEquipment index the array, so general maintenance (0) and any
    // out-of-range kind never read it.
    const VBaseList* list = kind > MaintKindGeneral && kind <= MaintKindEquipment ? listsByKind[kind] : nullptr;
    return list ? dynamic_cast<const VBaseName*>(list->FindByID(id)) : nullptr;
}

VBaseList* ObjectsOfKind(int kind, VBikeList* bikes, VWheelList* wheels, VTireList* tires)
{
    // Any value other than the three equipment kinds yields null.
    switch (kind) {
    case VEquipmentType::kindBike: return bikes;
    case VEquipmentType::kindWheel: return wheels;
    case VEquipmentType::kindTire: return tires;
    default: return nullptr;
    }
}

} // namespace equipment_rows
