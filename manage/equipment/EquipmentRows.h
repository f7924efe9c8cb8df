// Texts and orders that the equipment dialogs' rows share.
#pragma once

#include "afx/CString.h"
#include "core/VBaseList.h"

class VBikeList;
class VEquipmentType;
class VTireList;
class VWheelList;

namespace equipment_rows {

// Byte-wise order of two names, a missing one counting as empty: below 0, 0 or above 0.
int CompareNames(LPCTSTR first, LPCTSTR second);

// ---- the kinds of object equipment attaches to (0 bike, 1 wheel, 2 tire)
// "bike", "wheel" or "tire"; empty for another kind.
CString KindText(int kind);
// Two types by the texts of their kinds; a missing type or the same kind is equal.
int CompareKinds(const VEquipmentType* first, const VEquipmentType* second);
// The list of the objects of the kind; null for another kind.
VBaseList* ObjectsOfKind(int kind, VBikeList* bikes, VWheelList* wheels, VTireList* tires);

// ---- maintenance schedules
// The text of a scheduling type ("At distance, repeat"); empty for a type the table lacks.
CString SchedulingTypeText(int type);
// The object of the maintenance object kind (1 bikes ... 7 equipment) with the id, in the lists
// by kind; null for general maintenance or an object that is gone.
const VBaseName* MaintObjectOf(VBaseList* const* listsByKind, int kind, WORD id);

// ---- list and combo boxes of named records
// Fills the box with the names of the list's records that shown(VBaseName&) lets pass,
// in the list's order, each item carrying its record. Returns how many.
template <class Box, class Shown>
int FillNameBox(Box& box, const VBaseList* list, Shown shown)
{
    box.ResetContent();
    int count = 0;
    for (POSITION pos = list ? list->GetHeadPosition() : nullptr; pos;) {
        auto* record = static_cast<VBaseName*>(VBaseList::RecordAt(list->GetNext(pos)));
        if (!shown(*record))
            continue;
        box.SetItemDataPtr(box.AddString(record->GetName()), record);
        ++count;
    }
    return count;
}

template <class Box>
int FillNameBox(Box& box, const VBaseList* list)
{
    return FillNameBox(box, list, [](VBaseName&) { return true; });
}

// Selects the item that carries the record (none for null or a record the box does not hold).
template <class Box>
void SelectBoxData(Box& box, const void* record)
{
    for (int i = 0; record && i < box.GetCount(); ++i) {
        if (box.GetItemDataPtr(i) == record) {
            box.SetCurSel(i);
            return;
        }
    }
    box.SetCurSel(-1);
}

// The record the box's selected item carries; null for none.
template <class Box>
void* ChosenBoxData(const Box& box)
{
    const int item = box.GetCurSel();
    return item < 0 ? nullptr : box.GetItemDataPtr(item);
}

} // namespace equipment_rows
