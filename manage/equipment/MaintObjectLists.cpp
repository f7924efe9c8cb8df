/*
 * Fills the kind-indexed array that MaintObjectOf reads, pointing each slot at the document's own
 * list for that object kind.
 */
#include "manage/equipment/MaintObjectLists.h"

#include "document/CKiroDoc.h"
#include "equipment/VMaintenance.h"

void GetMaintObjectLists(CKiroDoc& doc, VBaseList* (&lists)[kMaintObjectKinds])
{
    // General maintenance names no object, so its slot stays null.
    lists[MaintKindGeneral] = nullptr;
    lists[MaintKindBike] = &doc.GetBikeList();
    lists[MaintKindWheel] = &doc.GetWheelList();
    lists[MaintKindTire] = &doc.GetTireList();
    lists[MaintKindComputer] = &doc.GetComputerList();
    lists[MaintKindMonitor] = &doc.GetMonitorList();
    lists[MaintKindSki] = &doc.GetSkiList();
    lists[MaintKindEquipment] = &doc.GetEquipmentList();
}
